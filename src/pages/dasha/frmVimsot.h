// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "dashas/VimshottariDasha.h"
#include "pages/dasha/DashaBoxPage.h"

// Vimshottari dasha (Horoscope topic 25): the 120-year cycle that holds the birth, its nine
// mahadashas in nine boxes with their years and dates, and in each box the dates on which
// its nine antardashas begin.
class frmVimsot : public DashaBoxPage {
  Q_OBJECT

 public:
  explicit frmVimsot(QWidget* parent = nullptr);

  void ChangeFont();

  QLabel* Label30;
  // The lord's years and the years word of each box, by the box's lord label.
  QLabel* Label2Val;
  QLabel* Label2ValYear;
  QLabel* Label8Val;
  QLabel* Label8ValYear;
  QLabel* Label11Val;
  QLabel* Label11ValYear;
  QLabel* Label14Val;
  QLabel* Label14ValYear;
  QLabel* Label15Val;
  QLabel* Label15ValYear;
  QLabel* Label18Val;
  QLabel* Label18ValYear;
  QLabel* Label23Val;
  QLabel* Label23ValYear;
  QLabel* Label24Val;
  QLabel* Label24ValYear;
  QLabel* Label27Val;
  QLabel* Label27ValYear;

 private:
  void VimshottariDasha();
  void SetVimsotTexts();
  void SetVimsotColours();
  void ShowAntardashas(const Dashas::DashaBoxes& boxes);

  std::shared_ptr<clsPlanets> chart_;
};
