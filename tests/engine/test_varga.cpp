// SPDX-License-Identifier: GPL-3.0-or-later
// The varga table as a calculation leaves it.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

TEST(VargaTable, RowsOfKnownLongitudes) {
  const struct {
    double longitude;
    int row[17];  // D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60 D11
  } cases[] = {
      {0, {1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 12}},
      {75.3, {3, 4, 7, 9, 6, 11, 8, 9, 5, 3, 5, 8, 9, 9, 7, 9, 9}},
      {200.5, {7, 4, 3, 1, 11, 1, 1, 3, 11, 2, 9, 1, 3, 4, 7, 12, 11}},
      // A whole multiple of 30 is the first degree of the sign for the rules that count
      // over the circle, and the last degree of the sign before for those that use the
      // degree in the sign.
      {30, {2, 5, 10, 11, 8, 10, 10, 2, 5, 5, 4, 7, 8, 11, 2, 2, 2}},
  };
  ChartFixture f;
  for (const auto& c : cases) {
    // The Lagna and a body at the same longitude fill the same row.
    clsPlanets& chart = f.Cast(c.longitude, {{5, c.longitude}});
    for (int v = 1; v <= 17; ++v) {
      EXPECT_EQ(chart.PrediVarga(0, v), c.row[v - 1]) << c.longitude << " varga " << v;
      EXPECT_EQ(chart.PrediVarga(5, v), c.row[v - 1]) << c.longitude << " varga " << v;
    }
  }
}

TEST(VargaTable, BoundariesGoToTheLowerPart) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(15, {{1, 7.5}, {2, 42}, {3, 359.999}});
  EXPECT_EQ(chart.PrediVarga(0, 2), 5);    // Aries 15: still the first hora
  EXPECT_EQ(chart.PrediVarga(1, 4), 1);    // Aries 7.5: still the first quarter
  EXPECT_EQ(chart.PrediVarga(2, 13), 6);   // Taurus 12: the second trimshamsha of an even sign
  EXPECT_EQ(chart.PrediVarga(3, 1), 12);
  EXPECT_EQ(chart.PrediVarga(3, 16), 11);  // Pisces advanced by the 59 half degrees passed
  EXPECT_EQ(chart.PrediVarga(3, 17), 1);   // the last eleventh counts back eleven signs
}

TEST(VargaTable, EmptyCells) {
  ChartFixture f;
  for (int v = 0; v <= 17; ++v) EXPECT_FALSE(f.Chart().PrediVarga(0, v).has_value()) << v;
  clsPlanets& chart = f.Cast(100, {{12, 1}});
  for (int body = 0; body <= 12; ++body) {
    EXPECT_FALSE(chart.PrediVarga(body, 0).has_value()) << body;
    EXPECT_TRUE(chart.PrediVarga(body, 17).has_value()) << body;
  }
  for (int v = 0; v <= 17; ++v) EXPECT_FALSE(chart.PrediVarga(13, v).has_value()) << v;
  // A later cast rewrites the table.
  EXPECT_EQ(chart.PrediVarga(0, 1), 4);
  f.Cast(200, {});
  EXPECT_EQ(chart.PrediVarga(0, 1), 7);
}

}  // namespace
