// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/BhavaFala.h"

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/TextPageSink.h"
#include "texts/BhavaResultKeys.h"
#include "texts/PageTexts.h"

namespace BhavaFala {

// Writes a page of readings by whole-sign house, with Write using HouseOfSign for lords and bodies
// alike. Body 0 of the chart is the Lagna, whose own sign gives house 1; with the Lagna in sign
// 10, sign 2 gives 2 - 10 + 1 = -7, wrapped to house 5.
int HouseOfSign(const clsPlanets& chart, int sign) { return Functions::WrapSign(sign - chart.Sign(0) + 1); }

void Write(clsPlanets& chart, TextPageSink& sink) {
  TextPage::PutTitle(sink, Functions2::GenText(QStringLiteral("BhavaFal"), chart));
  const int lagnaSign = chart.Sign(0);
  for (int house = 1; house <= 12; ++house) {
    // The reverse count: Lagna sign 10 and house 5 give 14, wrapped to sign 2. A sign without a
    // lord falls back to body 0.
    const std::optional<int> lord = clsPlanets::SignLord(Functions::WrapSign(lagnaSign + house - 1));
    // A lord on a sign's first degree stands in that sign alone, so each lord is read once.
    const int lordHouse = HouseOfSign(chart, chart.Sign(lord.value_or(0)));
    TextPage::PutHead(sink, chart.GetHeadValue(1, house, QStringLiteral("BhavaLordHead")).ToText());
    TextPage::PutText(sink, chart.GetHeadValue(9, lordHouse, BhavaResultKeys::LordInHouseCategory(house)).ToText());
  }
  TextPage::PutHead(sink, Functions::NewLines(1) + Functions2::GenText(QStringLiteral("PlaInHouseRes"), chart) +
                              Functions::NewLines(2));
  for (int body = 1; body <= static_cast<int>(BhavaResultKeys::kBodies.size()); ++body) {
    TextPage::PutHead(sink, chart.PlanetNameFull(body));
    const QString category = BhavaResultKeys::PlanetInHouseCategory(HouseOfSign(chart, chart.Sign(body)));
    // Here the category carries the house and the key the body, the other way round from the
    // lords' texts.
    TextPage::PutText(sink, chart.GetHeadValue(9, BhavaResultKeys::BodyAbbreviation(body), category).ToText());
  }
}

}  // namespace BhavaFala
