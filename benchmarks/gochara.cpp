// SPDX-License-Identifier: GPL-3.0-or-later
// How long one transit search takes. A sunrise search of a noon chart is the common case:
// the time of day, the upagrahas and the Muhurtha search each start with one or more, so it
// should stay well under 5 ms.
#include <benchmark/benchmark.h>

#include "engine/Functions.h"
#include "engine/gochara.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"

namespace {

struct NoonChart {
  NoonChart() : chart(settings, messages) {
    FillBirth(chart.Person(), {.day = 15, .month = 8, .year = 1987, .gmt = QStringLiteral("5.5")});
    chart.Calculate();
  }
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart;
};

// Warm: the same search on one chart again and again.
void BM_SunRiseSearch(benchmark::State& state) {
  NoonChart noon;
  for (auto _ : state) benchmark::DoNotOptimize(Functions::FindSunRise(noon.chart, 0));
  state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_SunRiseSearch)->Unit(benchmark::kMillisecond);

// Warm: the Sun back to the start of its sign, some days of travel, on one chart.
void BM_SunIngressSearch(benchmark::State& state) {
  NoonChart noon;
  const double start = 30.0 * static_cast<int>(noon.chart.LysPlnt(1) / 30.0);
  for (auto _ : state) {
    clsGochara search;
    benchmark::DoNotOptimize(search.Gochara(1, start, 1.0, noon.chart));
  }
  state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_SunIngressSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
