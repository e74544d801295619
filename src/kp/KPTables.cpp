// SPDX-License-Identifier: GPL-3.0-or-later
#include "kp/KPTables.h"

#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "kp/KPSystem.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"

namespace KPTables {

namespace {
// Sorts the calculator's answers into lists, chart placements and display values. Nothing is
// stored here, but the calculator is taken by non-const reference because asking it fills its
// tables. The graded lists first ask whether a planet signifies a house, then band its score.
constexpr int kLagna = 0, kMoon = 7;
constexpr int kSignificators = 9;  // Sun .. Ketu
constexpr int kBodies = 12;        // Sun .. Pluto
}  // namespace

Band BandOfScore(int score) {
  // A score of 0 also lands in Weak, so callers must first rule out planets that pass no test.
  if (score <= 7) return Weak;
  if (score <= 14) return Moderate;
  if (score <= 21) return Strong;
  return VeryStrong;
}

Lists SignificatorsOfHouse(clsKPSystem& kp, int house) {
  Lists lists;
  for (int planet = 1; planet <= kSignificators; ++planet) {
    if (kp.PlanetIsSignificator(planet, house)) lists[BandOfScore(kp.PlanetSignifScore(planet, house))].push_back(planet);
  }
  return lists;
}

Lists HousesOfPlanet(clsKPSystem& kp, int planet) {
  Lists lists;
  // A cusp without a sub lord signifies nothing.
  if (planet < 1 || planet > kSignificators) return lists;
  for (int house = 1; house <= 12; ++house) {
    if (kp.PlanetIsSignificator(planet, house)) lists[BandOfScore(kp.PlanetSignifScore(planet, house))].push_back(house);
  }
  return lists;
}

Lists TestsOfHouse(clsKPSystem& kp, int house) {
  Lists lists;
  for (int planet = 1; planet <= kSignificators; ++planet) {
    // The tests are independent, so one planet can appear in several lists, unlike in
    // SignificatorsOfHouse.
    if (kp.FindSignifCuspLord(house, planet)) lists[0].push_back(planet);
    if (kp.FindSignIfOccup(house, planet)) lists[1].push_back(planet);
    if (kp.FindSignIfNakCusp(house, planet)) lists[2].push_back(planet);
    if (kp.FindSignIfNakOccup(house, planet)) lists[3].push_back(planet);
  }
  return lists;
}

QString FullLongitude(double longitude) {
  // The remainder is taken after rounding, so 359.99999 becomes 1296000 seconds and then 0, not
  // 360:00:00.
  const int seconds = Numeric::ToInt32(longitude * 3600.0) % (360 * 3600);
  return QString::number(seconds / 3600) + u':' + Functions::PadTwoDigits(seconds / 60 % 60) + u':' +
         Functions::PadTwoDigits(seconds % 60);
}

YearsMonthsDays SplitYears(double years) {
  // The months keep their fraction for the days: 2.6875 years leaves 8.25 months, and the 0.25
  // gives 7.5, cut to 7 days.
  const double months = Functions::FractionPart(years) * 12.0;
  return {static_cast<int>(std::floor(years)), static_cast<int>(std::trunc(months)),
          static_cast<int>(std::floor(Functions::FractionPart(months) * 30.0))};
}

RulingPlanets RulingPlanetsOf(const clsPlanets& chart, clsKPSystem& kp) {
  // The values are matched to the fields by position, and all are ints, so a swapped pair would
  // still compile.
  return {clsShadBala(chart).DayLord(), kp.SignLord(kLagna),    kp.NakOf(kLagna), kp.SubLord(kLagna),
          kp.SignLord(kMoon),   kp.StarLord(kMoon),     kp.SubLord(kMoon)};
}

std::vector<Placement> LagnaChart(clsKPSystem& kp) {
  std::vector<Placement> placements;
  for (int body = 0; body <= kBodies; ++body) placements.push_back({kp.Sign(body), body});
  return placements;
}

std::vector<Placement> ChalitChart(clsKPSystem& kp) {
  const int lagnaSign = kp.Sign(kLagna);
  std::vector<Placement> placements{{lagnaSign, kLagna}};
  for (int body = 1; body <= kBodies; ++body) {
    for (int house = 1; house <= 12; ++house) {
      // The search goes on after a match so that a body on a cusp enters both houses. With the
      // Lagna in sign 11, house 4 gives 14, which wraps to sign 2.
      if (kp.PlanetInBhava(body, house)) placements.push_back({Functions::WrapSign(lagnaSign + house - 1), body});
    }
  }
  return placements;
}

}  // namespace KPTables
