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
