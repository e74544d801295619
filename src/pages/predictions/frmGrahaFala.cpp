// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmGrahaFala.h"

#include "pages/common/PageSteps.h"
#include "predictions/GrahaFala.h"
#include "state/AppState.h"

frmGrahaFala::frmGrahaFala(QWidget* parent)
    : TextReportPage(AppState::Exists() ? AppState::Current().Style() : PageStyle(), kHeightMargin, parent) {
  setWindowTitle(QStringLiteral("Graha Fala"));
  // A page that cannot be written is not shown at all: the topic dispatch reports it.
  GrahaFala::Write(PageSteps::Chart(AppState::Exists() ? AppState::Current().CurrentChart : nullptr), *this);
  CaretToStart();
}
