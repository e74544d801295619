// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmBhavaFal.h"

#include "pages/common/PageSteps.h"
#include "predictions/BhavaFala.h"
#include "state/AppState.h"

// This page leaves 500 twips below its text, not 400.
frmBhavaFal::frmBhavaFal(QWidget* parent)
    : TextReportPage(AppState::Exists() ? AppState::Current().Style() : PageStyle(), 500, parent) {
  setWindowTitle(QStringLiteral("Bhava Fala"));
  // A page that cannot be written is not shown at all: the topic dispatch reports it.
  BhavaFala::Write(PageSteps::Chart(AppState::Exists() ? AppState::Current().CurrentChart : nullptr), *this);
  CaretToStart();
}
