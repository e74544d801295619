// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmNakshatra.h"

#include "pages/common/PageSteps.h"
#include "predictions/NakshatraResults.h"
#include "state/AppState.h"

frmNakshatra::frmNakshatra(QWidget* parent)
    : TextReportPage(AppState::Exists() ? AppState::Current().Style() : PageStyle(), kHeightMargin, parent) {
  setWindowTitle(QStringLiteral("Results For Birth Nakshatra"));
  // A page that cannot be written is not shown at all: the topic dispatch reports it.
  NakshatraResults::Write(PageSteps::Chart(AppState::Exists() ? AppState::Current().CurrentChart : nullptr), *this);
  CaretToStart();
}
