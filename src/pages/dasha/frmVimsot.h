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
  // The lord's years and the years word of each box, first box first.
  std::array<QLabel*, 9> YearsLabels() const;
  std::array<QLabel*, 9> YearsTextLabels() const;

 private:
  void VimshottariDasha();
  void SetVimsotTexts();
  void SetVimsotColours();
  void FillMahadashaFrames(const Dashas::DashaBoxes& boxes);
  void ShowAntardashas(const Dashas::DashaBoxes& boxes);
  void FillAntardashaRows(int k, const Dashas::DashaTable& rows);

  std::shared_ptr<clsPlanets> chart_;
};
