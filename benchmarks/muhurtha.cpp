// SPDX-License-Identifier: GPL-3.0-or-later
// How long a Muhurtha search takes over the shipped Marriage Muhurtha, from midnight to
// 23:59 each day (ten moments a day, each a full chart and every condition judged). A month
// should stay under 100 ms, so a whole year stays near a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/gochara.h"
#include "engine/planets.h"
#include "muhurtha/MuhurthaProgress.h"
#include "muhurtha/clsMuhurtha.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"

namespace {

void BM_MuhurthaSearch(benchmark::State& state) {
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
  clsPlanets place(settings, messages);
  FillBirth(place.Person(), {.gmt = QStringLiteral("5.5")});
  clsGochara gochara;
  const OleDate start = OleDate::FromParts(2027, 1, 1);
  const OleDate end = start.AddDays(static_cast<double>(state.range(0) - 1));
  for (auto _ : state) {
    muhurtha.CheckMuhurtha(QStringLiteral("Marriage"), QStringLiteral("MARRIAGE"), start, end, 0.00, 23.59, place,
                           gochara, MuhurthaProgress::Quiet());
    benchmark::DoNotOptimize(muhurtha.BestMuhuScore());
  }
  state.counters["moments"] = static_cast<double>(muhurtha.MomentList.size() - 2);
  state.SetLabel(state.range(0) <= 31 ? "goal: under 100 ms" : "goal: under 1 s");
}
BENCHMARK(BM_MuhurthaSearch)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
