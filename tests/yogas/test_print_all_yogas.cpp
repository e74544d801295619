// SPDX-License-Identifier: GPL-3.0-or-later
// The run of all yoga engines over one chart: their order and the Raja-yoga marker.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "yogas/AshtakYogas.h"
#include "yogas/CheckYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaTestCharts.h"

namespace {

using CheckYogas::RecordingYogaSink;

template <size_t N>
bool InTable(const std::array<CheckYogas::YogaKeys, N>& table, const std::pair<QString, QString>& report) {
  for (const auto& keys : table) {
    if (report.first == QLatin1String(keys.heading) && report.second == QLatin1String(keys.text)) return true;
  }
  return false;
}

TEST(PrintAllYogas, EnginesRunOnceEachInOrder) {
  // Bindu totals 126, 126, 129 (Sarvanga), and Jupiter 4th from the Moon (Gajakeshari).
  ChartFixture f;
  clsPlanets& chart = f.Cast(yogatest::BySign({8, 9, 4, 3, 4, 1, 3, 10, 5, 11}));
  QString marker = QStringLiteral("NOMORE");
  RecordingYogaSink sink;
  CheckYogas::PrintAllYogas(chart, marker, sink);

  const QStringList pairs = yogatest::Pairs(sink);
  const qsizetype sarvanga = pairs.indexOf(QStringLiteral("Sarvanga/Sarvanga"));
  const qsizetype gajakeshari = pairs.indexOf(QStringLiteral("Gajkeshari/Gajakeshari"));
  ASSERT_GE(sarvanga, 0);
  ASSERT_GE(gajakeshari, 0);
  EXPECT_LT(sarvanga, gajakeshari);
  EXPECT_EQ(pairs.count(QStringLiteral("Sarvanga/Sarvanga")), 1);

  // Every report of an engine comes before every report of the engines after it.
  int engine = 0;
  for (const auto& report : sink.reports) {
    // 0 ashtakavarga, 1 main rules.
    const int from = InTable(CheckYogas::kAshtakYogaKeys, report) ? 0 : InTable(CheckYogas::kMainYogaKeys, report) ? 1 : -1;
    ASSERT_GE(from, engine) << report.first.toStdString();
    engine = from;
  }
  // A marker left by an earlier build does not carry over into this one.
  EXPECT_TRUE(marker.isEmpty());
}

}  // namespace
