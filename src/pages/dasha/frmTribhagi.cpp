// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/dasha/frmTribhagi.h"

#include <QLabel>
#include <stdexcept>

#include "dashas/DashaCommon.h"
#include "dashas/TribhagiDasha.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"

frmTribhagi::frmTribhagi(QWidget* parent) : DashaBoxPage(QStringLiteral("lblTribhagi"), false, parent) {
  setObjectName(QStringLiteral("frmTribhagi"));
  setWindowTitle(QStringLiteral("Tribhagi"));
  lblTribhagi = Title();
  PageSteps::Run("frmTribhagi", "Tribhagi dasha", [this] { FormLoad(); });
}

void frmTribhagi::FormLoad() {
  chart_ = AppState::Current().CurrentChart;
  ChangeFont();
  SetTribhagiColours();
  if (!chart_) throw std::logic_error("the report has no chart");
  clsPlanets& chart = *chart_;
  lblName->setText(chart.Person().Name());
  lblTribhagi->setText(chart.GetHeadValue(1, "Tribhagi", "Vimsot").ToText());
  SetFromToCaptions(chart);
  TriBhagi();
}

void frmTribhagi::ChangeFont() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : Label4) Functions2::SetSmallFont(label, style);
  Functions2::SetHeadingFont(lblTribhagi, style);
  for (int k = 0; k < 9; ++k) {
    const Box& box = BoxAt(k);
    Functions2::SetSmallBoldFont(box.lord, style);
    Functions2::SetSmallBoldFont(box.fromCaption, style);
    Functions2::SetSmallBoldFont(box.toCaption, style);
  }
}

void frmTribhagi::SetTribhagiColours() { SetHeadColors(Style().Colors); }

void frmTribhagi::TriBhagi() {
  if (!chart_) return;
  clsPlanets& chart = *chart_;
  // Every fill is a step of its own: one that fails leaves its label as it was and the
  // rest of the page still fills.
  Dashas::TribhagiBoxes boxes{};
  bool computed = false;
  PageSteps::Run("frmTribhagi", "Tribhagi periods", [&] {
    boxes = Dashas::TriBhagi(chart.LysPlnt(7), Dashas::BirthMoment(chart));
    computed = true;
  });
  if (!computed) return;
  for (int k = 0; k < 9; ++k) {
    const Dashas::TribhagiBox& maha = boxes[static_cast<size_t>(k)];
    const Box& box = BoxAt(k);
    PageSteps::Run("frmTribhagi", "Tribhagi lord", [&] { box.lord->setText(chart.VimName(maha.Lord)); });
    PageSteps::Run("frmTribhagi", "Tribhagi From", [&] { box.from->setText(Dashas::DateText(maha.From)); });
    PageSteps::Run("frmTribhagi", "Tribhagi To", [&] { box.to->setText(Dashas::DateText(maha.To)); });
    for (int i = 8; i >= 0; --i) {
      const Dashas::TribhagiRow& row = maha.Rows[static_cast<size_t>(i)];
      PageSteps::Run("frmTribhagi", "Tribhagi row date", [&] { RowDate(k, i)->setText(Dashas::DateText(row.End)); });
      PageSteps::Run("frmTribhagi", "Tribhagi row lord", [&] { RowLord(k, i)->setText(chart.VimName(row.Lord)); });
    }
  }
}

QString frmTribhagi::GetYears() const {
  return chart_ ? chart_->GetHeadValue(1, "YearSmall", "Gen").ToText() : QString();
}

QString frmTribhagi::GetMonths() const {
  return chart_ ? chart_->GetHeadValue(1, "MonthSmall", "Gen").ToText() : QString();
}
