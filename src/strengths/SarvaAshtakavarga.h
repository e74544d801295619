// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the Sarva Ashtakavarga page shows for one chart: the nine unreduced tables and
// their Sarva total, each planet's table after the two reductions, and its pindas.
#pragma once

#include <array>

#include "strengths/AshtakavargaReductions.h"

class clsPlanets;

namespace Ashtakavarga {

// The signs (1..12) of the eight contributors in BeneficPlaceTable::kContributors order.
using ContributorSigns = std::array<int, 8>;

// One planet's table before and after the reductions, and its pindas.
struct PlanetTable {
  int body = 0;
  SignCounts bindus{};
  SignCounts trikona{};
  SignCounts ekadhipatya{};
  Pindas pindas;
};

struct SarvaTables {
  // Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
  std::array<PlanetTable, 7> planets;
  // Listed beside the planets, neither reduced nor part of the total.
  SignCounts rahu{};
  SignCounts lagna{};
  // The Sarva Ashtakavarga: the seven planets' bindus per sign.
  SignCounts total{};
};

// The contributors' signs in a chart; the Lagna's is the sign of the first cusp.
ContributorSigns ContributorSignsOf(const clsPlanets& chart);
// The seven planets' signs by body number, taken from the contributors' signs.
PlanetSigns PlanetSignsOf(const ContributorSigns& signs);

SarvaTables SarvaOf(const ContributorSigns& signs);
SarvaTables SarvaOf(const clsPlanets& chart);

}  // namespace Ashtakavarga
