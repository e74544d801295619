// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/strength/BhinnaAshtakPage.h"

// Topic 10 of the Horoscope report, "Bhinnashtakvarga 2": the tables of Venus, Mercury, the
// Moon and the Lagna.
class frmBhinnaAshtak2 : public BhinnaAshtakPage {
  Q_OBJECT

 public:
  explicit frmBhinnaAshtak2(QWidget* parent = nullptr);

  QLabel* lblPlVenHead;
  QLabel* lblPlMercHead;
  QLabel* lblPlMoonHead;
  QLabel* lblPlAscHead;
};
