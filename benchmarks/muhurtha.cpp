// SPDX-License-Identifier: GPL-3.0-or-later
// How long a Muhurtha search takes over the shipped Marriage Muhurtha, from midnight to
// 23:59 each day (ten moments a day, every condition judged). Warm: one object searches
// round after round, each round over another range of days at another place, so no round
// finds the sunrise or the positions of the last. Judged by processor time.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/gochara.h"
#include "engine/planets.h"
#include "muhurtha/MuhurthaProgress.h"
#include "muhurtha/clsMuhurtha.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "support/PolarPlaces.h"

namespace {

// Places of both hemispheres and of both sides of Greenwich, with their zone clocks.
const std::array<Birth, 5> kPlaces = {{
    {.gmt = QStringLiteral("5.5")},
    {.gmt = QStringLiteral("-5"), .latDeg = 40, .latMT = 43, .longDeg = 74, .longMT = 0, .ew = QStringLiteral("W")},
    {.gmt = QStringLiteral("10"), .latDeg = 33, .latMT = 52, .ns = QStringLiteral("S"), .longDeg = 151, .longMT = 12},
    {.gmt = QStringLiteral("1"), .latDeg = 59, .latMT = 55, .longDeg = 10, .longMT = 45},
    {.gmt = QStringLiteral("-3"), .latDeg = 23, .latMT = 33, .ns = QStringLiteral("S"), .longDeg = 46, .longMT = 38,
     .ew = QStringLiteral("W")},
}};

// Times searches of some days, each round at the place and from the date the round gives,
// with one object that searches round after round.
template <typename RoundOf>
void TimeSearches(benchmark::State& state, int days, const RoundOf& roundOf) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  // The partners' charts that the tara and Moon conditions count from.
  auto boy = std::make_shared<clsPlanets>(settings, messages);
  FillBirth(boy->Person(), {.day = 12, .month = 3, .year = 1994, .gmt = QStringLiteral("5.5")});
  boy->Calculate();
  auto girl = std::make_shared<clsPlanets>(settings, messages);
  FillBirth(girl->Person(), {.day = 2, .month = 11, .year = 1996, .gmt = QStringLiteral("5.5")});
  girl->Calculate();
  clsMuhurtha muhurtha(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/MUHU.DAT"), settings, messages, nullptr,
                       {nullptr, boy, girl});
  clsGochara gochara;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clsPlanets place(settings, messages);
    const auto [where, start] = roundOf(round++);
    FillBirth(place.Person(), where);
    const OleDate end = start.AddDays(static_cast<double>(days - 1));
    state.ResumeTiming();
    muhurtha.CheckMuhurtha(QStringLiteral("Marriage"), QStringLiteral("MARRIAGE"), start, end, 0.00, 23.59, place,
                           gochara, MuhurthaProgress::Quiet());
    benchmark::DoNotOptimize(muhurtha.BestMuhuScore());
  }
  state.counters["moments"] = static_cast<double>(muhurtha.MomentList.size() - 2);
}

void BM_MuhurthaSearch(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  TimeSearches(state, days, [](int round) {
    // Each round starts 37 days after the last, so the ranges wander through the seasons.
    return std::pair{kPlaces[static_cast<size_t>(round) % kPlaces.size()],
                     OleDate::FromParts(2027, 1, 1).AddDays(37.0 * round)};
  });
  state.SetLabel(days <= 31 ? "goal: under 25 ms" : "goal: under 300 ms");
}
BENCHMARK(BM_MuhurthaSearch)->Arg(30)->Arg(365)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// As the 30 days of BM_MuhurthaSearch, at a polar place (the first argument, 0 to 2 north and
// 3 to 5 south) from the first of June or of December (the second), each round in another
// year: they should cost no more than 1.5 times the month at the ordinary places.
void BM_MuhurthaSearchPolar(benchmark::State& state) {
  const Birth& where = kPolarPlaces[static_cast<size_t>(state.range(0))];
  const int month = static_cast<int>(state.range(1));
  TimeSearches(state, 30, [&](int round) { return std::pair{where, OleDate::FromParts(2027 + round % 300, month, 1)}; });
  state.SetLabel("goal: within 1.5 times BM_MuhurthaSearch/30");
}
BENCHMARK(BM_MuhurthaSearchPolar)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {6, 12}})
    ->ArgNames({"place", "month"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
