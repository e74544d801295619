// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/dasha/DashaBoxPage.h"

class clsPlanets;

// Tribhagi dasha (Horoscope topic 27): the mahadasha running at birth and the eight after
// it, each two thirds of its Vimshottari length, in nine boxes with their dates, and in each
// box the dates on which its nine antardashas end.
class frmTribhagi : public DashaBoxPage {
  Q_OBJECT

 public:
  explicit frmTribhagi(QWidget* parent = nullptr);

  void ChangeFont();
  void TriBhagi();
  // The language's short words for years and months.
  QString GetYears() const;
  QString GetMonths() const;

  QLabel* lblTribhagi;

 private:
  void FormLoad();
  void SetTribhagiColours();

  std::shared_ptr<clsPlanets> chart_;
};
