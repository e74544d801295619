// SPDX-License-Identifier: GPL-3.0-or-later
// How long one year of Varshaphala takes as its pages need it: the annual chart cast from the
// year table, the Patyayini and both Mudda dashas, the Panchavargiya and Dwadashavargiya
// balas and the Harsha bala of the seven planets. Choosing a year should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/VarshaDashas.h"

namespace {

void BM_VarshaphalaYear(benchmark::State& state) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  auto natal = std::make_shared<clsPlanets>(settings, messages);
  FillBirth(natal->Person(), {.day = 1, .month = 1, .year = 2000, .hour = 12, .gmt = QStringLiteral("5.5")});
  natal->Calculate();
  auto annual = std::make_shared<clsPlanets>(settings, messages);
  QFile file(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/CONYEAR.DAT"));
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the year table is missing");
    return;
  }
  const std::optional<QString> table = QString::fromLatin1(file.readAll());
  int years = 0;
  for (auto _ : state) {
    years = years % 99 + 1;
    AnnualChart::VarshaCast cast = AnnualChart::Cast(natal, annual, years, table, messages);
    clsVarsha& varsha = *cast.varsha;
    double sum = 0;
    for (int r = 0; r < 8; ++r) sum += varsha.PatPatyamsh(r);
    const int nakshatra = natal->Nakshatra();
    for (int k : VarshaDashas::YoginiOrder(VarshaDashas::YoginiStart(nakshatra, years))) sum += VarshaDashas::YoginiDays(k);
    sum += VarshaDashas::VimshottariStart(nakshatra, years);
    for (int p = 1; p <= 8; ++p) {
      sum += varsha.PanchBalaTotal(p) + varsha.DwaDashScore(p) + varsha.HarshaBalaDet(p);
    }
    sum += varsha.Varsheswara();
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_VarshaphalaYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
