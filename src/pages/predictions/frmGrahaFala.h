// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/TextReportPage.h"

// Horoscope topic "Graha Fala": the Lagna and each body, Sun to Pluto, read by sign. Written once from the report's chart when it is
// loaded, and shown from its first line.
class frmGrahaFala : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmGrahaFala(QWidget* parent = nullptr);
};
