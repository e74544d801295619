// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/TextReportPage.h"

// Horoscope topic "Results For Birth Nakshatra": the native's nakshatra read by sex, then each graha by its nakshatra and quarter. Written once from the report's chart when it is
// loaded, and shown from its first line.
class frmNakshatra : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmNakshatra(QWidget* parent = nullptr);
};
