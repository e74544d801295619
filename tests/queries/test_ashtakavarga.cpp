// SPDX-License-Identifier: GPL-3.0-or-later
// The Bhinna Ashtakavarga tables and their totals.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/planets.h"
#include "platform/Numeric.h"
#include "support/ChartFixture.h"

namespace {

// Body of each table, and the bindus it always holds.
constexpr int kTableBodies[9] = {1, 7, 4, 2, 5, 3, 6, 8, 0};
constexpr int kTableBindus[9] = {48, 49, 39, 54, 56, 52, 39, 44, 49};

int TableBindus(const clsPlanets& chart, int body) {
  int sum = 0;
  for (int sign = 1; sign <= 12; ++sign) sum += chart.AshVarga(body, sign);
  return sum;
}

TEST(Ashtakavarga, EveryChartHoldsTheSameBinduCounts) {
  ChartFixture f;
  const ChartPositions charts[] = {
      ChartFixture::Positions(0, {}),
      ChartFixture::Positions(100, {{1, 10}, {2, 40}, {3, 75}, {4, 200}, {5, 290}, {6, 359.9}, {7, 123}, {8, 17}}),
      ChartFixture::Positions(330, {{1, 300}, {2, 310}, {3, 280}, {4, 15}, {5, 150}, {6, 60}, {7, 333}, {8, 250}}),
  };
  for (const ChartPositions& p : charts) {
    clsPlanets& chart = f.Cast(p);
    chart.AshTable();
    int total = 0;
    for (int t = 0; t < 9; ++t) EXPECT_EQ(TableBindus(chart, kTableBodies[t]), kTableBindus[t]) << kTableBodies[t];
    for (int sign = 1; sign <= 12; ++sign) {
      int planets = 0;
      for (int body = 1; body <= 7; ++body) planets += chart.AshVarga(body, sign);
      EXPECT_EQ(chart.AshTotal(sign), planets) << sign;  // Rahu's and the Lagna's tables left out
      total += chart.AshTotal(sign);
      EXPECT_EQ(chart.Ashtak(sign), 0) << sign;
    }
    EXPECT_EQ(total, 337);
    for (int sign = 0; sign <= 13; ++sign) {
      EXPECT_EQ(chart.AshVarga(9, sign), 0);
      EXPECT_EQ(chart.AshVarga(10, sign), 0);
    }
    for (int body = 0; body <= 10; ++body) {
      EXPECT_EQ(chart.AshVarga(body, 0), 0);
      EXPECT_EQ(chart.AshVarga(body, 13), 0);
    }
    EXPECT_EQ(chart.AshTotal(0), 0);
    EXPECT_EQ(chart.AshTotal(13), 0);
  }
}

TEST(Ashtakavarga, PlacesAreCountedFromEachContributorsSign) {
  ChartFixture f;
  // The seven planets in Aries: the Sun's table gives Aries the Sun's, Mars's and Saturn's
  // own-sign bindus, and its 10th and 11th signs those of six and seven contributors.
  clsPlanets& aries = f.Cast(0, {});
  aries.AshTable();
  EXPECT_EQ(aries.AshVarga(1, 1), 3);
  EXPECT_EQ(aries.AshVarga(1, 10), 6);
  EXPECT_EQ(aries.AshVarga(1, 11), 7);
  EXPECT_EQ(aries.AshVarga(1, 12), 3);

  // All in Leo: the same counts five signs on.
  clsPlanets& leo = f.Cast(125, {{1, 125}, {2, 125}, {3, 125}, {4, 125}, {5, 125}, {6, 125}, {7, 125}});
  leo.AshTable();
  EXPECT_EQ(leo.AshVarga(1, 5), 3);
  EXPECT_EQ(leo.AshVarga(1, 2), 6);
  EXPECT_EQ(leo.AshVarga(1, 3), 7);

  // The planets in Aries and the Lagna in Cancer: Aries is the Lagna's 10th, which adds the
  // Lagna's bindu to the Sun's table.
  clsPlanets& cancer = f.Cast(95, {});
  cancer.AshTable();
  EXPECT_EQ(cancer.AshVarga(1, 1), 4);
}

TEST(Ashtakavarga, AshCompAddsOneContributor) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(0, {});
  chart.AshComp({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12);
  EXPECT_EQ(chart.Ashtak(1), 1);
  chart.AshComp({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1);
  EXPECT_EQ(chart.Ashtak(12), 1);
  // Only a flag of 1 counts, and nothing is cleared.
  chart.AshComp({2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11);
  EXPECT_EQ(chart.Ashtak(11), 0);
  EXPECT_EQ(chart.Ashtak(12), 1);
  EXPECT_EQ(chart.Ashtak(1), 2);
  EXPECT_THROW(chart.AshComp({1}, 0), std::out_of_range);
  EXPECT_THROW(chart.AshComp({1}, 13), std::out_of_range);

  // Left holding counts by a page, the scratch table is cleared by AshTable before it
  // builds, and left empty after.
  chart.AshTable();
  const int mercury[8][12] = {
      {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0},
      {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0}, {1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1},
      {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0},
      {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0}, {1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0}};
  // Mercury's table again, as the prediction page builds it right after AshTable.
  clsPlanets& other = f.Cast(200, {{1, 40}, {2, 70}, {3, 100}, {4, 130}, {5, 160}, {6, 190}, {7, 220}});
  other.setAshtak(5, 3);
  other.AshTable();
  const int contributors[8] = {1, 7, 4, 2, 5, 3, 6, 0};
  for (int c = 0; c < 8; ++c) {
    std::array<int, 12> flags{};
    for (int k = 0; k < 12; ++k) flags[static_cast<size_t>(k)] = mercury[c][k];
    other.AshComp(flags, other.PlanetRashiNum(contributors[c]));
  }
  for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(other.Ashtak(sign), other.AshVarga(2, sign)) << sign;
}

TEST(Ashtakavarga, RebuildingChangesNothing) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(45, {{1, 10}, {2, 40}, {3, 75}, {4, 200}, {5, 290}, {6, 359.9}, {7, 123}});
  chart.AshTable();
  int first[13][14];
  for (int body = 0; body <= 10; ++body) {
    for (int sign = 0; sign <= 13; ++sign) first[body][sign] = chart.AshVarga(body, sign);
  }
  int totals[14];
  for (int sign = 0; sign <= 13; ++sign) totals[sign] = chart.AshTotal(sign);
  chart.AshTable();
  for (int body = 0; body <= 10; ++body) {
    for (int sign = 0; sign <= 13; ++sign) EXPECT_EQ(chart.AshVarga(body, sign), first[body][sign]);
  }
  for (int sign = 0; sign <= 13; ++sign) EXPECT_EQ(chart.AshTotal(sign), totals[sign]);
}

TEST(Ashtakavarga, AccessorsStoreSixteenBitCounts) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(0, {});
  chart.setAshtak(0, 2.5);
  chart.setAshTotal(13, 3.5);
  chart.setAshVarga(10, 13, -1.5);
  EXPECT_EQ(chart.Ashtak(0), 2);
  EXPECT_EQ(chart.AshTotal(13), 4);
  EXPECT_EQ(chart.AshVarga(10, 13), -2);
  EXPECT_THROW(chart.setAshtak(1, 40000), OverflowError);
  EXPECT_THROW(chart.Ashtak(13), std::out_of_range);
  EXPECT_THROW(chart.AshTotal(-1), std::out_of_range);
  EXPECT_THROW(chart.AshVarga(11, 1), std::out_of_range);
  EXPECT_THROW(chart.setAshVarga(0, 14, 1), std::out_of_range);
}

}  // namespace
