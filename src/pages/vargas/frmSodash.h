// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/common/ReportPage.h"
#include "pages/common/SharedTopicPage.h"

class Kundali;
class QFrame;
class QLabel;

// The one window behind the four Horoscope topics "Shodash Kundlis-1" to "-4": four
// divisional charts of the report's chart in two rows of two, each under its caption and a
// line that says what the division is read for. Page p shows the vargas 4p - 3 to 4p of the
// chart's varga table (D1 .. D60); it is filled afresh each time one of its topics is shown
// or printed.
class frmSodash : public ReportPage, public SharedTopicPage {
  Q_OBJECT

 public:
  static constexpr int kPages = 4;

  explicit frmSodash(QWidget* parent = nullptr);

  // Fills the window with page 1..4 and shows it; any other page changes nothing.
  void MakePage(int page) override;

  // The text head of a varga's caption and description, by page 1..4 and position 0..3
  // (top left, top right, bottom left, bottom right); empty outside.
  static QString VargaHead(int page, int position);

  QFrame* fraLTop;
  QFrame* fraRTop;
  QFrame* fraLBottom;
  QFrame* fraRBottom;
  Kundali* kunLTop;
  Kundali* kunRTop;
  Kundali* kunLBottom;
  Kundali* kunRBottom;
  QLabel* lblLTop;
  QLabel* lblRTop;
  QLabel* lblLBottom;
  QLabel* lblRBottom;
  QLabel* lblLTopDes;
  QLabel* lblRTopDes;
  QLabel* lblLBottomDes;
  QLabel* lblRBottomDes;

  // In position order: top left, top right, bottom left, bottom right.
  QList<Kundali*> Charts() const { return {kunLTop, kunRTop, kunLBottom, kunRBottom}; }
  QList<QLabel*> Captions() const { return {lblLTop, lblRTop, lblLBottom, lblRBottom}; }
  QList<QLabel*> Descriptions() const { return {lblLTopDes, lblRTopDes, lblLBottomDes, lblRBottomDes}; }

 private:
  void Layout();
  void Form_Load();
  void SetSodashCaptions(int page);
  void SetSodashFonts();
  void SetSodashColours();
};
