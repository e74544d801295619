// SPDX-License-Identifier: GPL-3.0-or-later
// How long one year of Varshaphala takes as its pages need it: the annual chart cast from the
// year table, the Patyayini and both Mudda dashas, the Panchavargiya and Dwadashavargiya
// balas and the Harsha bala of the seven planets. Choosing a year should stay under 1 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>
#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "support/RandomBirths.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/VarshaDashas.h"

namespace {

// Warm process, a new birth and another year each round; casting the natal chart is not
// counted.
void BM_VarshaphalaYear(benchmark::State& state) {
  const std::vector<Birth> births = RandomBirths(1024, 20261213);
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  auto annual = std::make_shared<clsPlanets>(settings, messages);
  QFile file(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/CONYEAR.DAT"));
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the year table is missing");
    return;
  }
  const std::optional<QString> table = QString::fromLatin1(file.readAll());
  int years = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto natal = std::make_shared<clsPlanets>(settings, messages);
    FillBirth(natal->Person(), births[next++ % births.size()]);
    natal->Calculate();
    state.ResumeTiming();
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
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_VarshaphalaYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
