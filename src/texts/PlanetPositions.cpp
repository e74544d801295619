// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/PlanetPositions.h"

#include "engine/planets.h"

namespace PlanetPositions {

Row RowOf(clsPlanets& chart, int body) {
  const double longitude = chart.PlanetLongi(body).value_or(0.0);
  Row row;
  row.name = chart.PlanetNameFull(body);
  row.sign = chart.ConvertToDegNoVal(longitude);
  row.degrees = chart.ConvertValNoDeg(longitude);
  row.nakshatra = chart.NakNamePlanet(body);
  row.nakLord = chart.NakLordName(chart.NakOf(body));
  const std::optional<int> pada = chart.NakPadaPlanet(body);
  row.pada = pada ? QString::number(*pada) : QString();
  // The Lagna has no motion of its own to speak of.
  if (body != 0) row.direction = chart.Direction(body);
  row.state = chart.ExaltClass(body);
  return row;
}

}  // namespace PlanetPositions
