// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "dashas/YoginiDasha.h"
#include "pages/common/ReportPage.h"

class PageShape;
class QLabel;
class clsPlanets;

// Yogini and Shat Trimsha dashas (Horoscope topic 28): two tables side by side, sixteen
// periods each (two cycles of eight, the period running at birth first), with three note
// lines under them.
class frmYogini : public ReportPage {
  Q_OBJECT

 public:
  explicit frmYogini(QWidget* parent = nullptr);

  // The language's word shown after a span of that many years: "yr" after 1, "yrs" after more.
  QString GetYears(int years) const { return years == 1 ? yearWordOne_ : yearWord_; }

  void YoginiDashaJanm();
  void ShatTrimshaDasha();

  QLabel* lblYogini;
  QLabel* lblShatTrimsha;
  // Column heads: Yogini name, lord, span, end; Shat Trimsha lord, span, end.
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label22;
  QLabel* Label20;
  QLabel* Label19;
  // The three note lines.
  QLabel* Label17;
  QLabel* Label18;
  QLabel* Label21;
  // Rows: Yogini at 0..15 in time order, Shat Trimsha at 31 down to 16 in time order.
  std::array<QLabel*, 16> Label10{};
  std::array<QLabel*, 32> Label11{};
  std::array<QLabel*, 32> Label12{};
  std::array<QLabel*, 32> Label12Val{};
  std::array<QLabel*, 32> Label13{};
  // The symbol's circle (the page head's), the heading bands, the bands between the two
  // cycles and the table bodies (first and second cycle).
  PageShape* Shape11;
  PageShape* Shape3;
  PageShape* Shape7;
  PageShape* Shape9;
  PageShape* Shape10;
  PageShape* Shape1;
  PageShape* Shape2;
  PageShape* Shape8;
  PageShape* Shape6;

 private:
  void Layout();
  void LoadYoginiNames();
  void SetYoginiCaptions();
  void SetYoginiColours();
  void FillRow(int index, const Dashas::YoginiRow& row, bool withName);

  std::shared_ptr<clsPlanets> chart_;
  std::array<QString, 8> names_;
  std::array<QString, 8> lords_;
  QString yearWord_;
  QString yearWordOne_;
};
