// SPDX-License-Identifier: GPL-3.0-or-later
// How long the Yogas page's checks take on one calculated chart, without writing the texts.
#include <benchmark/benchmark.h>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "yogas/CheckYogas.h"
#include "yogas/YogaSink.h"
#include "yogas/clsYoga.h"

namespace {

class CountingSink : public CheckYogas::YogaSink {
 public:
  using YogaSink::Report;
  void Report(const QString&, const QString&) override { ++count; }
  int count = 0;
};

void BM_PrintAllYogas(benchmark::State& state) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  auto chart = std::make_shared<clsPlanets>(settings, messages);
  FillBirth(chart->Person(), Birth{.day = 1, .month = 1, .year = 2000, .hour = 12, .gmt = QStringLiteral("5.5")});
  chart->Calculate();
  QString marker;
  std::shared_ptr<clsYoga> rules;
  CountingSink sink;
  for (auto _ : state) {
    CheckYogas::PrintAllYogas(chart, marker, rules, sink);
    benchmark::DoNotOptimize(sink.count);
  }
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_PrintAllYogas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
