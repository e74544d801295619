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

// Warm: a new model on a freshly calculated chart each time.
void BM_ShadBalaTotals(benchmark::State& state) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages);
  FillBirth(chart.Person(), {.day = 15, .month = 8, .year = 1987, .hour = 10, .gmt = QStringLiteral("5.5")});
  chart.Calculate();
  for (auto _ : state) {
    // A fresh chart of the same birth each time, so that no sunrise or sunset is kept.
    state.PauseTiming();
    chart.Calculate();
    state.ResumeTiming();
    clsShadBala model(chart);
    for (int planet = 1; planet <= 7; ++planet) benchmark::DoNotOptimize(model.TotalShadBala(planet));
  }
  state.SetLabel("goal: under 3 ms");
}
BENCHMARK(BM_ShadBalaTotals)->Unit(benchmark::kMillisecond);

// A page filled again over the same chart: the model the report keeps for the chart has
// computed once and hands back what it remembers.
void BM_ShadBalaTotalsKept(benchmark::State& state) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages);
  FillBirth(chart.Person(), {.day = 15, .month = 8, .year = 1987, .hour = 10, .gmt = QStringLiteral("5.5")});
  chart.Calculate();
  clsShadBala model(chart);
  for (int planet = 1; planet <= 7; ++planet) model.TotalShadBala(planet);
  for (auto _ : state) {
    for (int planet = 1; planet <= 7; ++planet) benchmark::DoNotOptimize(model.TotalShadBala(planet));
  }
}
BENCHMARK(BM_ShadBalaTotalsKept)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
