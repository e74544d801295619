// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/SarvaAshtakavarga.h"

#include <cstddef>

#include "engine/planets.h"

namespace Ashtakavarga {

namespace {

using BeneficPlaceTable::kContributors;
using BeneficPlaceTable::kTableBodies;

// Builds every table of the page from the signs of the eight contributors. The chart overload of
// SarvaOf only gathers those signs and passes them on, so the calculation itself needs no chart.
// The seven planet tables go through both reductions and get pindas; the Rahu and Lagna tables are
// taken unreduced.
constexpr std::size_t kPlanetTables = 7;
constexpr std::size_t kRahuTable = 7;
constexpr std::size_t kLagnaTable = 8;

}  // namespace

ContributorSigns ContributorSignsOf(const clsPlanets& chart) {
  ContributorSigns signs{};
  for (std::size_t c = 0; c < kContributors.size(); ++c) signs[c] = chart.PlanetRashiNum(kContributors[c]);
  return signs;
}

PlanetSigns PlanetSignsOf(const ContributorSigns& signs) {
  PlanetSigns planets{};
  for (std::size_t c = 0; c < kContributors.size(); ++c) {
    const int body = kContributors[c];
    // Drops the contributor that is not a planet, the Lagna, and moves the others from contributor
    // order to body order.
    if (body >= 1 && body <= 7) planets[static_cast<std::size_t>(body - 1)] = signs[c];
  }
  return planets;
}

SarvaTables SarvaOf(const ContributorSigns& signs) {
  SarvaTables tables;
  const PlanetSigns planetSigns = PlanetSignsOf(signs);
  // Occupancy depends on the chart and not on the table being reduced, so all seven share it.
  const Occupancy occupied = OccupiedSigns(planetSigns);
  for (std::size_t t = 0; t < kPlanetTables; ++t) {
    PlanetTable& planet = tables.planets[t];
    planet.body = kTableBodies[t];
    planet.bindus = BeneficPlaceTable::Table(t, signs);
    planet.trikona = TrikonaReduction(planet.bindus);
    // Takes the Trikona result, not the raw bindus, so these steps must stay in this order.
    planet.ekadhipatya = EkadhipatyaReduction(planet.trikona, occupied);
    planet.pindas = PindasOf(planet.ekadhipatya, planetSigns);
  }
  tables.total = BeneficPlaceTable::SarvaTotal(signs);
  tables.rahu = BeneficPlaceTable::Table(kRahuTable, signs);
  tables.lagna = BeneficPlaceTable::Table(kLagnaTable, signs);
  return tables;
}

SarvaTables SarvaOf(const clsPlanets& chart) { return SarvaOf(ContributorSignsOf(chart)); }

}  // namespace Ashtakavarga
