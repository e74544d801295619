// SPDX-License-Identifier: GPL-3.0-or-later
// The ashtakavarga yogas: the group comparisons of the bindu totals, and Kotiswara.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "yogas/AshtakYogas.h"
#include "yogas/YogaTestCharts.h"

namespace {

using CheckYogas::RecordingYogaSink;

TEST(AshtakYogas, GroupYogasFollowTheThreeTotals) {
  const struct {
    int a, b, c;
    QStringList reports;
  } cases[] = {
      {100, 100, 100, {"Sarvanga"}},
      {100, 101, 102, {"Kaahala", "Sarvanga"}},
      {101, 100, 101, {"Damaruka", "Sarvanga"}},
      {101, 100, 102, {"Damaruka"}},
      {103, 101, 99, {"Veenna"}},
      {101, 100, 100, {"Sarvanga"}},  // one apart from B while C equals it
      {102, 100, 100, {}},
  };
  for (const auto& c : cases) {
    RecordingYogaSink sink;
    CheckYogas::ReportGroupYogas(c.a, c.b, c.c, sink);
    EXPECT_EQ(yogatest::Headings(sink), c.reports) << c.a << " " << c.b << " " << c.c;
    for (const auto& [heading, text] : sink.reports) EXPECT_EQ(heading, text);
  }
}

// The group yogas are judged on the Sarva Ashtakavarga the Ashtakavarga page prints: the seven
// planets' tables added, Rahu's left out. In each chart here, adding Rahu's 44 bindus would
// change the yogas named (the last column); the groups are signs 12 to 3, 4 to 7, 8 to 11.
TEST(AshtakYogas, GroupYogasReadTheSevenPlanetsSarvaTotals) {
  const struct {
    yogatest::Signs signs;
    int a, b, c;
    QStringList reports;
    QStringList withRahu;
  } cases[] = {
      {{5, 12, 12, 5, 6, 11, 3, 10, 1, 7}, 109, 107, 121, {"Damaruka"}, {"Kaahala"}},
      {{10, 10, 9, 7, 4, 12, 4, 10, 1, 7}, 111, 112, 114, {"Kaahala"}, {"Veenna"}},
      {{12, 9, 2, 5, 11, 6, 5, 3, 1, 7}, 118, 112, 107, {"Veenna"}, {"Damaruka"}},
      {{3, 8, 7, 7, 2, 6, 6, 8, 1, 7}, 116, 116, 105, {"Sarvanga"}, {"Veenna"}},
      {{4, 3, 11, 3, 2, 6, 7, 8, 1, 7}, 116, 110, 111, {"Damaruka", "Sarvanga"}, {}},
      {{4, 1, 6, 10, 10, 8, 11, 8, 1, 7}, 105, 118, 114, {}, {"Kaahala", "Sarvanga"}},
  };
  for (const auto& c : cases) {
    ChartFixture f;
    clsPlanets& chart = f.Cast(yogatest::BySign(c.signs));
    RecordingYogaSink sink;
    CheckYogas::CheckAshtakYogas(chart, sink);
    auto group = [&chart](std::initializer_list<int> signs, int rahu) {
      int sum = 0;
      for (int sign : signs) sum += chart.AshTotal(sign) + rahu * chart.AshVarga(8, sign);
      return sum;
    };
    EXPECT_EQ(group({12, 1, 2, 3}, 0), c.a);
    EXPECT_EQ(group({4, 5, 6, 7}, 0), c.b);
    EXPECT_EQ(group({8, 9, 10, 11}, 0), c.c);
    EXPECT_EQ(yogatest::Headings(sink), c.reports) << c.a << " " << c.b << " " << c.c;
    // The same charts judged with Rahu's table would name other yogas.
    RecordingYogaSink withRahu;
    CheckYogas::ReportGroupYogas(group({12, 1, 2, 3}, 1), group({4, 5, 6, 7}, 1), group({8, 9, 10, 11}, 1), withRahu);
    EXPECT_EQ(yogatest::Headings(withRahu), c.withRahu) << c.a << " " << c.b << " " << c.c;
  }
}

// Charts whose Moon table has a sign of eight bindus (signs of the Lagna, Sun, Mercury,
// Venus, Mars, Jupiter, Saturn, Moon; the nodes add nothing to it).
TEST(AshtakYogas, KotiswaraWantsEightBindusAndTheMoonInAKendraByTheCeilingSign) {
  const struct {
    const char* what;
    yogatest::Signs signs;
    double lagna, moon;  // exact longitudes where the case needs them, else 0
    int fullSign;        // a sign the Moon's table fills
    int reports;
  } cases[] = {
      {"two full signs, Moon with the Lagna", {5, 12, 12, 4, 2, 10, 5, 5, 1, 7}, 0, 0, 7, 1},
      {"Moon in house 2", {7, 11, 2, 1, 1, 10, 3, 8, 1, 7}, 0, 0, 5, 0},
      {"Moon at 90, Lagna at 5: ceiling sign 3, not the 4th", {1, 8, 4, 7, 2, 12, 5, 4, 1, 7}, 5, 90, 10, 0},
      {"Moon at 91, Lagna at 5", {1, 8, 4, 7, 2, 12, 5, 4, 1, 7}, 5, 91, 10, 1},
  };
  for (const auto& c : cases) {
    ChartFixture f;
    ChartPositions p = yogatest::BySign(c.signs);
    if (c.lagna != 0) p.lagna = c.lagna;
    if (c.moon != 0) p.bodies[7] = c.moon;
    clsPlanets& chart = f.Cast(p);
    RecordingYogaSink sink;
    CheckYogas::CheckAshtakYogas(chart, sink);
    ASSERT_EQ(chart.AshVarga(7, c.fullSign), 8) << c.what;
    EXPECT_EQ(yogatest::Headings(sink).count(QStringLiteral("Kotiswara")), c.reports) << c.what;
  }
}

}  // namespace
