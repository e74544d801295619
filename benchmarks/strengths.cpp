// SPDX-License-Identifier: GPL-3.0-or-later
// How long a new Shadbala model takes to give the totals of the seven planets, as the
// dashboard's strength bars ask for them, and how long the model kept for a chart takes to
// give them again. A new model runs the sunrise, sunset and solar year and month searches,
// which follow the Sun or the Lagna alone; the whole should stay under 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "strengths/shadbala.h"
#include "support/Births.h"
#include "support/PolarPlaces.h"
#include "support/RandomBirths.h"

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

// Warm process, a new birth each round: a new model on a chart just calculated, so no
// sunrise, sunset or first day of a search before helps, nor the library's memory of the
// last moment. Casting the chart is not counted.
void TimeNewModels(benchmark::State& state, const std::vector<Birth>& births) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clsPlanets chart(settings, messages);
    FillBirth(chart.Person(), births[next++ % births.size()]);
    chart.Calculate();
    state.ResumeTiming();
    clsShadBala model(chart);
    for (int planet = 1; planet <= 7; ++planet) benchmark::DoNotOptimize(model.TotalShadBala(planet));
  }
}

// Births anywhere up to 60 degrees north or south.
void BM_ShadBalaTotals(benchmark::State& state) {
  TimeNewModels(state, RandomBirths(1024, 20261212));
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_ShadBalaTotals)->Unit(benchmark::kMillisecond);

// Births of one month at one place, each round another year, day and time.
std::vector<Birth> MonthBirths(const Birth& place, int month, std::size_t count, unsigned seed) {
  std::vector<Birth> list = RandomBirths(count, seed);
  for (Birth& b : list) {
    const Birth drawn = b;
    b = place;
    b.year = drawn.year;
    b.month = month;
    b.day = drawn.day;
    b.hour = drawn.hour;
    b.minutes = drawn.minutes;
  }
  return list;
}

// As BM_ShadBalaTotals, for births at the polar places in June and in December (the first
// argument the place, 0 to 2 north and 3 to 5 south, the second the month): they should cost
// no more than 1.5 times an ordinary birth.
void BM_ShadBalaTotalsPolar(benchmark::State& state) {
  const Birth& place = kPolarPlaces[static_cast<std::size_t>(state.range(0))];
  TimeNewModels(state, MonthBirths(place, static_cast<int>(state.range(1)), 1024, 20261213));
  state.SetLabel("goal: within 1.5 times BM_ShadBalaTotals");
}
BENCHMARK(BM_ShadBalaTotalsPolar)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {6, 12}})
    ->ArgNames({"place", "month"})
    ->Unit(benchmark::kMillisecond);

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
