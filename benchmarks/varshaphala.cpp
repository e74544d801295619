// SPDX-License-Identifier: GPL-3.0-or-later
// How long the annual chart of one year takes to cast: the table lookup, the weekday fold
// and the chart's calculation. The goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/YearTable.h"

namespace {

void BM_CastAnnualChart(benchmark::State& state) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  auto natal = std::make_shared<clsPlanets>(settings, messages);
  FillBirth(natal->Person(), {.day = 15, .month = 8, .year = 1987, .hour = 10, .gmt = QStringLiteral("5.5")});
  natal->Calculate();
  const QString table = YearTable::Text();
  auto annual = std::make_shared<clsPlanets>(settings, messages);
  int years = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnnualChart::Cast(natal, annual, years, table, messages));
    years = (years + 1) % 100;
  }
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_CastAnnualChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
