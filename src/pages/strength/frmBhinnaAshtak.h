// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/strength/BhinnaAshtakPage.h"

// Topic 9 of the Horoscope report, "Bhinnashtakvarga 1": the tables of Saturn, Jupiter,
// Mars and the Sun.
class frmBhinnaAshtak : public BhinnaAshtakPage {
  Q_OBJECT

 public:
  explicit frmBhinnaAshtak(QWidget* parent = nullptr);

  QLabel* lblSaturnHead;
  QLabel* lblJupHead;
  QLabel* lblMarsHead;
  QLabel* lblSunHead;
};
