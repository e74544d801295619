// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/dasha/frmPratyan.h"

#include <QLabel>
#include <stdexcept>

#include "dashas/DashaCommon.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "state/AppState.h"

namespace {

OleDate ToOleDate(const QDateTime& moment) {
  const QDate d = moment.date();
  const QTime t = moment.time();
  return OleDate::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

}  // namespace

frmPratyan::frmPratyan(QWidget* parent) : frmPratyan([] { return QDateTime::currentDateTime(); }, parent) {}

frmPratyan::frmPratyan(Clock clock, QWidget* parent)
    : DashaBoxPage(QStringLiteral("Label30"), false, parent), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("frmPratyan"));
  setWindowTitle(QStringLiteral("Pratyantara Dasha"));
  Label30 = Title();
  PageSteps::Run("frmPratyan", "Pratyantara name", [this] {
    chart_ = AppState::Current().CurrentChart;
    if (chart_) lblName->setText(chart_->Person().Name());
  });
  PageSteps::Run("frmPratyan", "Pratyantara fonts", [this] { ChangeFont(); });
  PageSteps::Run("frmPratyan", "Pratyantara colours", [this] { SetPratyanColours(); });
  PageSteps::Run("frmPratyan", "Pratyantara periods", [this] { FindPratyantara(); });
}

void frmPratyan::ChangeFont() { SetVimshottariFonts(Style()); }

void frmPratyan::SetPratyanColours() { SetHeadColors(Style().Colors); }

void frmPratyan::SetPratyanTexts() {
  clsPlanets& chart = *chart_;
  lblName->setText(chart.Person().Name());
  SetFromToCaptions(chart);
  Label30->setText(chart.GetHeadValue(1, "Title", "Pratyan").ToText());
}

void frmPratyan::FindPratyantara() {
  if (!chart_) throw std::logic_error("the report has no chart");
  SetPratyanTexts();
  // The heading is read a second time under the same row's other spelling; the second
  // reading is the one that stays.
  Label30->setText(chart_->GetHeadValue(1, "TITLE", "PRATYAN").ToText());
  const Dashas::DashaBoxes boxes =
      Dashas::FindPratyantara(chart_->LysPlnt(7), Dashas::BirthMoment(*chart_), ToOleDate(clock_()));
  ShowVimshottariBoxes(*chart_, boxes);
}
