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

namespace {

struct NoonChart {
  NoonChart() : chart(settings, messages) {
    clsPerson& r = chart.Person();
    r.setDay(15);
    r.setMonth(8);
    r.setYear(1987);
    r.setHour(12);
    r.setMinutes(0);
    r.setGMTDIFF(QStringLiteral("5.5"));
    r.setLatDeg(28);
    r.setLatMT(37);
    r.setTextNS(QStringLiteral("N"));
    r.setLongDeg(77);
    r.setLongMT(13);
    r.setTextEW(QStringLiteral("E"));
    chart.Calculate();
  }
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart;
};

void BM_SunRiseSearch(benchmark::State& state) {
  NoonChart noon;
  for (auto _ : state) benchmark::DoNotOptimize(Functions::FindSunRise(noon.chart, 0));
}
BENCHMARK(BM_SunRiseSearch)->Unit(benchmark::kMillisecond);

// The Sun back to the start of its sign, some days of travel.
void BM_SunIngressSearch(benchmark::State& state) {
  NoonChart noon;
  const double start = 30.0 * static_cast<int>(noon.chart.LysPlnt(1) / 30.0);
  for (auto _ : state) {
    clsGochara search;
    benchmark::DoNotOptimize(search.Gochara(1, start, 1.0, noon.chart));
  }
}
BENCHMARK(BM_SunIngressSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
