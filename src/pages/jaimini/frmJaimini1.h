// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/jaimini/JaiminiPage.h"

// Topic 22 of the Horoscope report, "Jaimini Lagnas": 28 lagnas of the chart, each by the
// name of its sign.
class frmJaimini1 : public JaiminiPage {
  Q_OBJECT

 public:
  explicit frmJaimini1(QWidget* parent = nullptr);

  static constexpr int kRows = 28;

  QLabel* lblJaiminiHead;
  QLabel* lblPNameHead;
  QLabel* lblRashiHead;
  // Row captions (lblJanmaH .. lblSphuH) and values (lblJanmaV .. lblSphuV) in row order.
  QList<QLabel*> Captions;
  QList<QLabel*> Values;
  // The separators: 0 in the head band, 1..28 on the rows.
  QList<QLabel*> lblCol;
  Table table;  // Shape1 ground, Shape2 band
  QLabel* lblSunNote;  // under the table: a date without sunrise or sunset

  // The text key of row 0..27 (CNVT category "JaiminiLagnas").
  static const char* RowKey(int row);

 private:
  void Layout();
  void SetFontsAndHeadings();
  void SetColours();
  void FillCaptions();
  void FillValues();
  void ShowSunNote();
};
