// SPDX-License-Identifier: GPL-3.0-or-later
// The run of all yoga engines over one chart: their order and the Raja-yoga marker.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/planets.h"
#include "yogas/AshtakYogas.h"
#include "yogas/CheckYogas.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaTestCharts.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::RecordingYogaSink;

template <size_t N>
bool InTable(const std::array<CheckYogas::YogaKeys, N>& table, const std::pair<QString, QString>& report) {
  for (const auto& keys : table) {
    if (report.first == QLatin1String(keys.heading) && report.second == QLatin1String(keys.text)) return true;
  }
  return false;
}

// The engine whose table holds the report: 0 ashtakavarga, 1 main rules, 2 wealth, 3 the
// reported set; -1 for none.
int EngineOf(const std::pair<QString, QString>& report) {
  if (InTable(CheckYogas::kAshtakYogaKeys, report)) return 0;
  if (InTable(CheckYogas::kMainYogaKeys, report)) return 1;
  if (InTable(CheckYogas::kDhanaYogaKeys, report)) return 2;
  if (InTable(clsYoga::kReportedKeys, report)) return 3;
  return -1;
}

TEST(PrintAllYogas, EnginesRunOnceEachInOrder) {
  // Capricorn Lagna: Sarva bindu totals 128, 105, 104 (Veenna, Sarvanga), Jupiter 4th from the
  // Moon (Gajakeshari), Jupiter 12th from the Lagna (BandhuPujya), Venus, lord of 10, in 6
  // (DurYoga).
  ChartFixture f;
  const std::shared_ptr<clsPlanets> chart = f.NewChart(yogatest::BySign({10, 5, 5, 3, 6, 6, 3, 3, 5, 11}));
  QString marker = QStringLiteral("NOMORE");
  std::shared_ptr<clsYoga> rules;
  RecordingYogaSink sink;
  CheckYogas::PrintAllYogas(chart, marker, rules, sink);

  const QStringList pairs = yogatest::Pairs(sink);
  const qsizetype sarvanga = pairs.indexOf(QStringLiteral("Sarvanga/Sarvanga"));
  const qsizetype gajakeshari = pairs.indexOf(QStringLiteral("Gajkeshari/Gajakeshari"));
  ASSERT_GE(sarvanga, 0);
  ASSERT_GE(gajakeshari, 0);
  EXPECT_LT(sarvanga, gajakeshari);
  EXPECT_EQ(pairs.count(QStringLiteral("Sarvanga/Sarvanga")), 1);

  // Every report of an engine comes before every report of the engines after it, and each
  // engine has reported here.
  int engine = 0;
  QList<int> seen;
  for (const auto& report : sink.reports) {
    const int from = EngineOf(report);
    ASSERT_GE(from, engine) << report.first.toStdString();
    engine = from;
    if (!seen.contains(from)) seen << from;
  }
  EXPECT_EQ(seen, QList<int>({0, 1, 2, 3})) << pairs.join(u' ').toStdString();
  // A marker left by an earlier build does not carry over into this one.
  EXPECT_TRUE(marker.isEmpty());
  ASSERT_TRUE(rules);

  // The rules object is kept and reads whatever chart the slot holds.
  const clsYoga* kept = rules.get();
  RecordingYogaSink again;
  CheckYogas::PrintAllYogas(chart, marker, rules, again);
  EXPECT_EQ(rules.get(), kept);
  EXPECT_EQ(yogatest::Pairs(again), pairs);
}

TEST(PrintAllYogas, AnEmptySlotIsAFault) {
  std::shared_ptr<clsPlanets> none;
  clsYoga rules(none);
  RecordingYogaSink sink;
  EXPECT_THROW(rules.CheckAndPrintYoga(sink), std::logic_error);
  QString marker;
  std::shared_ptr<clsYoga> made;
  EXPECT_THROW(CheckYogas::PrintAllYogas(none, marker, made, sink), std::logic_error);
  EXPECT_TRUE(sink.reports.isEmpty());
}

}  // namespace
