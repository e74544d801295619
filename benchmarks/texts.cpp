// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one CNVT lookup on the built English text database. A report page asks from a
// few to a few hundred texts while it fills, so each must stay well under 50 microseconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"

namespace {

struct EnglishChart {
  EnglishChart()
      : db(Database::Open(program.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart(settings, messages) {
    chart.setTextDB(&db);
  }
  ProgramFixture program;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  Database db;
  clsPlanets chart;
};

// Warm: heads and categories as pages ask them, numbers and words in varying letter case,
// on a database opened once.
void BM_CnvtLookup(benchmark::State& state) {
  EnglishChart english;
  int n = 0;
  for (auto _ : state) {
    const int nakshatra = n % 27 + 1;
    benchmark::DoNotOptimize(english.chart.GetHeadValue(1, nakshatra, "Nakshatra"));
    ++n;
  }
  if (!english.messages.shown.isEmpty()) state.SkipWithError("a text was missing");
  state.SetLabel("goal: under 50 us");
}
BENCHMARK(BM_CnvtLookup);

// Warm: a head looked up under any category; the rows of the head are sorted by storage
// order.
void BM_CnvtLookupAnyCategory(benchmark::State& state) {
  EnglishChart english;
  for (auto _ : state) benchmark::DoNotOptimize(english.chart.GetHeadValue(1, "RETRO", ""));
  if (!english.messages.shown.isEmpty()) state.SkipWithError("a text was missing");
  state.SetLabel("goal: under 50 us");
}
BENCHMARK(BM_CnvtLookupAnyCategory);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // Qt's SQL drivers need an application object
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
