// SPDX-License-Identifier: GPL-3.0-or-later
// How long one step of the transit view takes: a fresh chart for the next moment, cast in
// full, then the position list and the thirteen dots. The view steps every 800 ms; a step
// should stay well under 10 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "engine/planets.h"
#include "pages/general/frmVisualTransits.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"

namespace {

// Warm: step after step of one running view, as the timer drives it.
void BM_TransitStep(benchmark::State& state) {
  ProgramFixture folder;
  for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
    folder.Copy(QString::fromLatin1(file));
  }
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState app(settings, messages);
  app.SetMainDatabase(std::make_unique<Database>(Database::Open(folder.Path("EPHE/COMMON/RECOS.Dat"))));
  app.TextDatabase = std::make_unique<Database>(Database::Open(folder.Path("EPHE/ENGLISH/ENGLISH.Dat")));
  app.CurrentChart = std::make_shared<clsPlanets>(settings, messages);
  clsPerson& p = app.CurrentChart->Person();
  p.setName(QStringLiteral("Ravi"));
  p.setGMTDIFF(QStringLiteral("5.5"));
  p.setLatDeg(28);
  p.setLatMT(38);
  p.setTextNS(QStringLiteral("N"));
  p.setLongDeg(77);
  p.setLongMT(12);
  p.setTextEW(QStringLiteral("E"));

  frmVisualTransits view([] { return QDateTime(QDate(2024, 3, 10), QTime(9, 5)); });
  view.show();
  view.cmdStart_Click();
  view.Trigger->stop();  // the steps are timed one by one here
  for (auto _ : state) {
    view.Trigger_Timer();
    benchmark::DoNotOptimize(view.TransitChart.get());
  }
  if (!messages.shown.isEmpty()) state.SkipWithError("a step was refused");
  state.SetLabel("goal: under 10 ms");
}
BENCHMARK(BM_TransitStep)->Unit(benchmark::kMicrosecond);

}  // namespace
