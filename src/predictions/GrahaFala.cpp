// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/GrahaFala.h"

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/TextPageSink.h"
#include "texts/BhavaResultKeys.h"
#include "texts/PageTexts.h"

namespace GrahaFala {

void Write(clsPlanets& chart, TextPageSink& sink) {
  TextPage::PutTitle(sink, Functions2::GenText(QStringLiteral("Grahafal"), chart));
  TextPage::PutHead(sink, Functions2::GenText(QStringLiteral("AscResult"), chart));
  // The Lagna is read by its sign as every body is: a Lagna on a sign's first degree is in
  // that sign.
  TextPage::PutText(sink, chart.GetHeadValue(9, chart.Sign(0), BhavaResultKeys::kLagnaBySign).ToText());
  TextPage::PutHead(sink, Functions2::GenText(QStringLiteral("PlanetsInSigns"), chart) + Functions::NewLines(1));
  for (int body = 1; body <= static_cast<int>(BhavaResultKeys::kBodies.size()); ++body) {
    TextPage::PutHead(sink, chart.PlanetNameFull(body));
    const QString head = BhavaResultKeys::BodyInSignHead(body, chart.Sign(body));
    TextPage::PutText(sink, chart.GetHeadValue(9, head, BhavaResultKeys::kBodyBySign).ToText());
  }
}

}  // namespace GrahaFala
