// SPDX-License-Identifier: GPL-3.0-or-later
// How long a new Shadbala model takes to give the totals of the seven planets, as the
// dashboard's strength bars ask for them, and how long the model kept for a chart takes to
// give them again. The sunrise, sunset and solar year and month searches dominate a new
// model; the whole should stay under 3 ms.
#include <benchmark/benchmark.h>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "strengths/shadbala.h"
#include "support/Births.h"

namespace {

// The chart both benchmarks read: a Delhi birth of 1987, calculated.
struct Birth1987 {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart{settings, messages};
  Birth1987() {
    FillBirth(chart.Person(), {.day = 15, .month = 8, .year = 1987, .hour = 10, .gmt = QStringLiteral("5.5")});
    chart.Calculate();
  }
};

// Warm: a new model on a freshly calculated chart each time.
void BM_ShadBalaTotals(benchmark::State& state) {
  Birth1987 birth;
  for (auto _ : state) {
    // A fresh chart of the same birth each time, so that no sunrise or sunset is kept.
    state.PauseTiming();
    birth.chart.Calculate();
    state.ResumeTiming();
    clsShadBala model(birth.chart);
    for (int planet = 1; planet <= 7; ++planet) benchmark::DoNotOptimize(model.TotalShadBala(planet));
  }
  state.SetLabel("goal: under 3 ms");
}
BENCHMARK(BM_ShadBalaTotals)->Unit(benchmark::kMillisecond);

// A page filled again over the same chart: the model the report keeps for the chart has
// computed once and hands back what it remembers.
void BM_ShadBalaTotalsKept(benchmark::State& state) {
  Birth1987 birth;
  clsShadBala model(birth.chart);
  for (int planet = 1; planet <= 7; ++planet) model.TotalShadBala(planet);
  for (auto _ : state) {
    for (int planet = 1; planet <= 7; ++planet) benchmark::DoNotOptimize(model.TotalShadBala(planet));
  }
}
BENCHMARK(BM_ShadBalaTotalsKept)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
