// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "texts/ChalitPlacement.h"

namespace {

std::array<double, 12> Begins(double first) {
  std::array<double, 12> b{};
  for (int i = 0; i < 12; ++i) b[i] = std::fmod(first + 30.0 * i, 360.0);
  return b;
}

TEST(ChalitPlacement, SpansCutAtTheStartOfHouseOne) {
  const auto begins = Begins(15);  // house 1 from 15, house 12 from 345
  const struct { double longitude; int house; } cases[] = {
      {14.9, 12},   // just below house 1: a full turn later, in house 12
      {15.0, 1},    // on the start of house 1
      {29.0, 1},
      {45.0, 1},    // on the start of house 2: both spans hold it, the lower house shows it
      {45.1, 2},
      {200.0, 7},
      {345.0, 11},  // on the start of house 12: house 12 takes only what lies above it
      {345.1, 12},
      {359.99, 12},
      {0.0, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ChalitPlacement::HouseOf(begins, c.longitude), c.house) << c.longitude;
}

TEST(ChalitPlacement, HousesThatStraddleZeroAries) {
  const auto begins = Begins(350);  // 350, 20, 50, ... 320
  EXPECT_EQ(ChalitPlacement::HouseOf(begins, 10.0), 1);   // unrolled to 370, between 350 and 380
  EXPECT_EQ(ChalitPlacement::HouseOf(begins, 355.0), 1);
  EXPECT_EQ(ChalitPlacement::HouseOf(begins, 20.5), 2);
  EXPECT_EQ(ChalitPlacement::HouseOf(begins, 330.0), 12);
  EXPECT_EQ(ChalitPlacement::HouseOf(begins, 349.9), 12);
  // Uneven houses, as real cusps give them, with house 7 across 0 degrees.
  const std::array<double, 12> uneven{172.5, 195.0, 224.0, 258.0, 292.0, 321.0,
                                      352.5, 15.0, 44.0, 78.0, 112.0, 141.0};
  EXPECT_EQ(ChalitPlacement::HouseOf(uneven, 359.0), 7);
  EXPECT_EQ(ChalitPlacement::HouseOf(uneven, 5.0), 7);
  EXPECT_EQ(ChalitPlacement::HouseOf(uneven, 16.0), 8);
  EXPECT_EQ(ChalitPlacement::HouseOf(uneven, 170.0), 12);
}

TEST(ChalitPlacement, LagnaFirstThenEveryBodyInBodyOrder) {
  // Lagna in Aquarius (11), houses from 315 + 30 i: house 1 spans 315 to 345.
  const std::array<double, 13> longitudes{320.0, 314.9, 315.0, 345.0, 345.1, 10.0, 16.0,
                                          100.0, 200.0, 20.0,  285.0, 285.5, 300.0};
  const std::vector<ChalitPlacement::Placement> expected{
      {11, 0},   // the Lagna first, in house 1
      {10, 1},   // 314.9: house 12, sign 11 + 11 wrapped
      {11, 2},   // 315: house 1
      {11, 3},   // 345, the start of house 2: still house 1
      {12, 4},   // 345.1: house 2
      {12, 5},   // 10 (370 unrolled): house 2
      {1, 6},    // 16 (376): house 3, sign 13 wrapped to 1
      {3, 7},    // 100 (460): house 5
      {7, 8},    // 200 (560): house 9
      {1, 9},    // 20 (380): house 3
      {9, 10},   // 285, the start of house 12: house 11 (Uranus)
      {10, 11},  // 285.5: house 12 (Neptune)
      {10, 12},  // 300: house 12 (Pluto)
  };
  EXPECT_EQ(ChalitPlacement::Placements(11, Begins(315), longitudes), expected);
}

}  // namespace
