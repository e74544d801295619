// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PlaceChalitPlanets.h"

#include <array>
#include <functional>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "texts/ChalitPlacement.h"

namespace {

void Place(clsPlanets& chart, Kundali& kundali, const std::function<QString(int)>& name) {
  std::array<double, 12> begins{};
  for (int i = 0; i < 12; ++i) begins[i] = chart.BhavBegin(i);
  std::array<double, 13> longitudes{};
  for (int b = 1; b <= 12; ++b) longitudes[b] = chart.PlanetLongi(b).value_or(0.0);
  const int lagnaSign = chart.PlanetRashiNum(0);
  kundali.setHouseNumber(static_cast<qint16>(lagnaSign));
  for (const ChalitPlacement::Placement& p : ChalitPlacement::Placements(lagnaSign, begins, longitudes)) {
    kundali.PlanetPlace(p.sign, name(p.body));
  }
}

}  // namespace

namespace MiscFunctions {

void PlaceChalitPlanets(clsPlanets& chart, Kundali& kundali) {
  Place(chart, kundali, [&chart](int body) { return chart.PlanetName(body); });
}

void PlaceChalitPlanetsEng(clsPlanets& chart, Kundali& kundali) {
  Place(chart, kundali, [&chart](int body) { return chart.PlanetNameEng(body); });
}

}  // namespace MiscFunctions
