// SPDX-License-Identifier: GPL-3.0-or-later
// The Ashtakavarga tables of a chart, their Trikona and Ekadhipatya reductions and the
// pindas, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "queries/BeneficPlaceTable.h"
#include "strengths/AshtakavargaReductions.h"
#include "strengths/SarvaAshtakavarga.h"
#include "support/ChartFixture.h"

namespace {

using namespace Ashtakavarga;

int Sum(const SignCounts& counts) {
  int sum = 0;
  for (int c : counts) sum += c;
  return sum;
}

TEST(BeneficPlaces, ContributorInPiscesReachesRoundToAriesAndAquarius) {
  BeneficPlaceTable::Mask houses2and12{};
  houses2and12[1] = 1;
  houses2and12[11] = 1;
  const SignCounts marks = BeneficPlaceTable::Places(houses2and12, 12);
  EXPECT_EQ(marks[0], 1);   // Aries
  EXPECT_EQ(marks[10], 1);  // Aquarius
  EXPECT_EQ(Sum(marks), 2);
  // A flag must be exactly 1, and a sign outside 1..12 marks nothing.
  EXPECT_EQ(Sum(BeneficPlaceTable::Places({2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1)), 1);
  EXPECT_EQ(Sum(BeneficPlaceTable::Places(houses2and12, 0)), 0);
  EXPECT_EQ(Sum(BeneficPlaceTable::Places(houses2and12, 13)), 0);

  // Saturn's mask in Saturn's own table: houses 3, 5, 6 and 11.
  const auto saturn = BeneficPlaceTable::MaskOf(6, 6);
  ASSERT_TRUE(saturn.has_value());
  EXPECT_EQ(*saturn, (BeneficPlaceTable::Mask{0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0}));
  EXPECT_FALSE(BeneficPlaceTable::MaskOf(9, 1).has_value());  // Ketu has no table
  EXPECT_FALSE(BeneficPlaceTable::MaskOf(1, 8).has_value());  // Rahu gives nothing
}

// Random charts keep every table's bindus, whatever the positions; the chart's own builder
// reads the same masks and agrees sign for sign.
TEST(BeneficPlaces, FiftyRandomChartsHoldTheFixedBindus) {
  std::mt19937 random(20261212);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  ChartFixture f;
  for (int n = 0; n < 50; ++n) {
    ChartPositions positions = ChartFixture::Positions(longitude(random), {});
    for (int body = 1; body <= 9; ++body) positions.bodies[static_cast<std::size_t>(body)] = longitude(random);
    clsPlanets& chart = f.Cast(positions);
    const SarvaTables tables = SarvaOf(chart);
    for (std::size_t t = 0; t < 7; ++t) {
      EXPECT_EQ(Sum(tables.planets[t].bindus), BeneficPlaceTable::kTableBindus[t]) << "chart " << n << " table " << t;
    }
    EXPECT_EQ(Sum(tables.rahu), 44) << n;
    EXPECT_EQ(Sum(tables.lagna), 49) << n;
    EXPECT_EQ(Sum(tables.total), BeneficPlaceTable::kSarvaBindus) << n;

    chart.AshTable();
    for (int sign = 1; sign <= 12; ++sign) {
      const std::size_t s = static_cast<std::size_t>(sign - 1);
      for (const PlanetTable& planet : tables.planets) {
        EXPECT_EQ(chart.AshVarga(planet.body, sign), planet.bindus[s]) << n << " body " << planet.body;
        // A reduction only ever takes bindus away.
        EXPECT_LE(planet.trikona[s], planet.bindus[s]);
        EXPECT_LE(planet.ekadhipatya[s], planet.trikona[s]);
      }
      EXPECT_EQ(chart.AshVarga(8, sign), tables.rahu[s]);
      EXPECT_EQ(chart.AshVarga(0, sign), tables.lagna[s]);
      EXPECT_EQ(chart.Ashtak(sign), 0);
    }
  }
}

TEST(Trikona, TrinesByTheirCounts) {
  const struct {
    std::array<int, 3> counts, expected;
    TrikonaRule rule;
  } cases[] = {
      {{4, 4, 4}, {0, 0, 0}, TrikonaRule::RemoveAll},
      {{0, 0, 0}, {0, 0, 0}, TrikonaRule::RemoveAll},
      {{5, 3, 4}, {2, 0, 1}, TrikonaRule::SubtractLeast},
      {{3, 3, 6}, {0, 0, 3}, TrikonaRule::SubtractLeast},
      {{0, 3, 5}, {0, 3, 5}, TrikonaRule::Keep},
      {{3, 5, 0}, {3, 5, 0}, TrikonaRule::Keep},
      // Equal counts beside empty signs: one empty sign keeps the trine, two clear it.
      {{0, 3, 3}, {0, 3, 3}, TrikonaRule::Keep},
      {{3, 0, 3}, {3, 0, 3}, TrikonaRule::Keep},
      {{0, 0, 5}, {0, 0, 0}, TrikonaRule::RemoveAll},
      {{5, 0, 0}, {0, 0, 0}, TrikonaRule::RemoveAll},
  };
  for (const auto& c : cases) {
    const auto [a, b, v] = c.counts;
    EXPECT_EQ(ChooseTrikonaRule(a, b, v), c.rule) << a << b << v;
    EXPECT_EQ(ApplyTrikonaRule(ChooseTrikonaRule(a, b, v), a, b, v), c.expected) << a << b << v;
  }
}

TEST(Trikona, ReducesEachTrineOfTheTable) {
  // Trines 1-5-9 (5, 3, 4), 2-6-10 (0, 3, 5), 3-7-11 (4, 4, 4), 4-8-12 (0, 0, 5).
  const SignCounts table = {5, 0, 4, 0, 3, 3, 4, 0, 4, 5, 4, 5};
  const SignCounts reduced = {2, 0, 0, 0, 0, 3, 0, 0, 1, 5, 0, 0};
  EXPECT_EQ(TrikonaReduction(table), reduced);
}

TEST(Ekadhipatya, PairsByOccupation) {
  const struct {
    bool p, q;
    int a, b;
    int newA, newB;
  } cases[] = {
      {true, true, 5, 3, 5, 3},
      {false, false, 4, 4, 0, 0},
      {false, false, 5, 3, 2, 0},
      {false, false, 3, 5, 0, 2},
      {true, false, 5, 3, 5, 0},
      {true, false, 3, 3, 3, 0},
      {true, false, 3, 5, 3, 2},
      {false, true, 3, 5, 0, 5},
      {false, true, 3, 3, 0, 3},
      {false, true, 5, 3, 3, 3},
      // An empty sign leaves the pair alone, however the signs are occupied.
      {false, false, 5, 0, 5, 0},
      {true, false, 0, 4, 0, 4},
      {false, true, 5, 0, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReduceSignPair(c.a, c.b, c.p, c.q), std::pair(c.newA, c.newB))
        << "P " << c.p << " Q " << c.q << " (" << c.a << ", " << c.b << ")";
  }
}

TEST(Ekadhipatya, WorksOnTheLordsPairsAndCopiesCancerAndLeo) {
  // Every pair unoccupied with (4, 2) in sign order of the pair; Cancer and Leo hold 6 and 7.
  SignCounts trikona{};
  const std::pair<int, int> pairs[] = {{1, 8}, {2, 7}, {3, 6}, {9, 12}, {10, 11}};
  for (const auto& [p, q] : pairs) {
    trikona[static_cast<std::size_t>(p - 1)] = 4;
    trikona[static_cast<std::size_t>(q - 1)] = 2;
  }
  trikona[3] = 6;
  trikona[4] = 7;
  SignCounts expected{};
  for (const auto& [p, q] : pairs) expected[static_cast<std::size_t>(p - 1)] = 2;
  expected[3] = 6;
  expected[4] = 7;
  EXPECT_EQ(EkadhipatyaReduction(trikona, Occupancy{}), expected);

  // Scorpio occupied: Mars's pair keeps the occupied sign and reduces the other.
  Occupancy scorpio{};
  scorpio[7] = true;
  const SignCounts reduced = EkadhipatyaReduction(trikona, scorpio);
  EXPECT_EQ(reduced[0], 2);  // Aries (4) over Scorpio (2): the first sign drops to 2
  EXPECT_EQ(reduced[7], 2);
}

TEST(Ekadhipatya, OnlyTheSevenPlanetsOccupy) {
  // The Lagna in Scorpio and the planets in Aries: only Aries counts as occupied.
  const ContributorSigns signs = {1, 1, 1, 1, 1, 1, 1, 8};
  const Occupancy occupied = OccupiedSigns(PlanetSignsOf(signs));
  EXPECT_TRUE(occupied[0]);
  EXPECT_FALSE(occupied[7]);
  EXPECT_EQ(std::count(occupied.begin(), occupied.end(), true), 1);

  // Rahu is no contributor at all: a chart with Rahu alone in Scorpio reads no sign there.
  ChartFixture f;
  const clsPlanets& chart = f.Cast(0, {{8, 215.0}});
  const Occupancy fromChart = OccupiedSigns(PlanetSignsOf(ContributorSignsOf(chart)));
  EXPECT_FALSE(fromChart[7]);
  EXPECT_TRUE(fromChart[0]);
}

TEST(Pindas, WeighBindusByPlanetAndBySign) {
  SignCounts aries{};
  aries[0] = 3;
  // Sun (1) and Moon (7) in Aries, the others where Aries' bindus do not reach them.
  const PlanetSigns signs = {1, 2, 3, 4, 5, 6, 1};
  EXPECT_EQ(PindasOf(aries, signs), (Pindas{30, 21, 51}));

  // Jupiter (weight 10) in Pisces (weight 12), everything else empty.
  SignCounts pisces{};
  pisces[11] = 2;
  EXPECT_EQ(PindasOf(pisces, {1, 1, 1, 1, 12, 1, 1}), (Pindas{20, 24, 44}));
  // Each planet with its own weight: all seven in Pisces.
  EXPECT_EQ(GrahaPinda(pisces, {12, 12, 12, 12, 12, 12, 12}), 2 * (5 + 5 + 7 + 8 + 10 + 5 + 5));
}

TEST(Sarva, ReductionsAndPindasFollowTheChartsSigns) {
  // Every contributor in Aries: the Sun's table is its masks' houses counted from Aries.
  const SarvaTables tables = SarvaOf(ContributorSigns{1, 1, 1, 1, 1, 1, 1, 1});
  const PlanetTable& sun = tables.planets[0];
  EXPECT_EQ(sun.body, 1);
  EXPECT_EQ(sun.bindus, (SignCounts{3, 3, 3, 4, 2, 5, 4, 3, 5, 6, 7, 3}));
  EXPECT_EQ(sun.trikona, (SignCounts{1, 0, 0, 1, 0, 2, 1, 0, 3, 3, 4, 0}));
  // Only Saturn's pair (3, 4) is left to reduce: neither sign is occupied.
  EXPECT_EQ(sun.ekadhipatya, (SignCounts{1, 0, 0, 1, 0, 2, 1, 0, 3, 0, 1, 0}));
  // All seven planets on Aries' one bindu; the signs weighted 7, 4, 5, 7, 9 and 11.
  EXPECT_EQ(sun.pindas, (Pindas{45, 7 + 4 + 10 + 7 + 27 + 11, 45 + 66}));
  EXPECT_EQ(tables.planets[6].body, 6);
}

}  // namespace
