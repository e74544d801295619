// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/dasha/frmVimsot.h"

#include <QLabel>
#include <stdexcept>

#include "dashas/DashaCommon.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"

frmVimsot::frmVimsot(QWidget* parent) : DashaBoxPage(QStringLiteral("Label30"), true, parent) {
  setObjectName(QStringLiteral("frmVimsot"));
  setWindowTitle(QStringLiteral("Vimshottari Dasha"));
  Label30 = Title();
  QLabel** years[9][2] = {{&Label2Val, &Label2ValYear},   {&Label8Val, &Label8ValYear},
                          {&Label11Val, &Label11ValYear}, {&Label14Val, &Label14ValYear},
                          {&Label15Val, &Label15ValYear}, {&Label18Val, &Label18ValYear},
                          {&Label23Val, &Label23ValYear}, {&Label24Val, &Label24ValYear},
                          {&Label27Val, &Label27ValYear}};
  for (int k = 0; k < 9; ++k) {
    *years[k][0] = BoxAt(k).years;
    *years[k][1] = BoxAt(k).yearsText;
  }
  // The build has no guard of its own: a failure ends it where it happens, and what was
  // filled by then stays on the page.
  PageSteps::Run("frmVimsot", "Vimshottari dasha", [this] { VimshottariDasha(); });
}

void frmVimsot::VimshottariDasha() {
  chart_ = AppState::Current().CurrentChart;
  ChangeFont();
  SetVimsotColours();
  if (!chart_) throw std::logic_error("the report has no chart");
  SetVimsotTexts();
  const Dashas::DashaBoxes boxes = Dashas::VimshottariDasha(chart_->LysPlnt(7), Dashas::BirthMoment(*chart_));
  ShowAntardashas(boxes);
}

void frmVimsot::ChangeFont() {
  const PageStyle& style = Style();
  SetVimshottariFonts(style);
  for (int k = 0; k < 9; ++k) {
    const Box& box = BoxAt(k);
    Functions2::SetEnglishFont(box.years, style);
    Functions2::SetEnglishFont(box.from, style);
    Functions2::SetEnglishFont(box.to, style);
    Functions2::SetNormalFont(box.yearsText, style);
  }
}

void frmVimsot::SetVimsotColours() { SetHeadColors(Style().Colors); }

void frmVimsot::SetVimsotTexts() {
  clsPlanets& chart = *chart_;
  Label30->setText(chart.GetHeadValue(1, "Title", "VimSot").ToText());
  lblName->setText(chart.Person().Name());
  SetFromToCaptions(chart);
}

void frmVimsot::ShowAntardashas(const Dashas::DashaBoxes& boxes) {
  clsPlanets& chart = *chart_;
  ShowVimshottariBoxes(chart, boxes);
  for (int k = 0; k < 9; ++k) {
    const Box& box = BoxAt(k);
    // The first box too shows the lord's full years, not the balance.
    const int lord = boxes[static_cast<size_t>(k)].Period.Lord;
    box.years->setText(QString::number(clsPlanets::GetVimSotPeriods(lord).value_or(0)));
    // Asked for in each box, as a missing text is reported at each asking.
    box.yearsText->setText(chart.GetHeadValue(1, "Years", "Gen").ToText());
  }
}
