// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/TextReportPage.h"

// Horoscope topic "Bhava Fala": each house lord, then each body, read by the house it stands in. Written once from the report's chart when it is
// loaded, and shown from its first line.
class frmBhavaFal : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmBhavaFal(QWidget* parent = nullptr);
};
