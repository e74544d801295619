// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/ReportPage.h"

// Varshaphala Sahams (Varshaphala topic 5): the 36 sahams of the annual chart, Punya at the
// top and Vittahani at the foot, each with its signification, sign and degrees, and the lord
// of its sign with that lord's dignity.
class frmVarSaham : public ReportPage {
  Q_OBJECT

 public:
  explicit frmVarSaham(QWidget* parent = nullptr);

  QLabel* lblSahamTabHead;
  QLabel* lblSahamHead;
  QLabel* lblSahamSigHead;
  QLabel* lblDegHead;
  QLabel* lblLordHead;
  QLabel* lblDigHead;
  QLabel* lblSunNote;  // under the table: a year's date without sunrise or sunset
  // Row n (1..36): name at n - 1, lord at n + 35, dignity at n + 71.
  std::array<QLabel*, 108> lblSahamName{};
  // Row n: the sign at n + 35, the degrees within it at 36 - n.
  std::array<QLabel*, 72> lblSahamDeg{};
  // Row n: the signification at 36 - n.
  std::array<QLabel*, 36> lblSahamSig{};
  PageShape* Shape1;
  PageShape* Shape2;

 private:
  void Layout();
  void FillSahams();
  void SetFontsAndTitles();
  void SetColours();
};
