// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog as the Settings menu's "&City Details..." opens it: on the City page, with
// the whole shipped atlas, up to its first paint off screen. It should open in under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <memory>

#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmEditLongLat.h"
#include "shell/SettingsWindows.h"
#include "state/AppState.h"
#include "support/ColdStep.h"
#include "support/ProgramFixture.h"

namespace {

struct Program {
  Program() {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/INIFILES/GENDAT.INI"}) folder.Copy(QString::fromLatin1(file));
    state.MainDatabase = std::make_unique<Database>(Database::Open(folder.Path("EPHE/COMMON/RECOS.Dat")));
  }

  ProgramFixture folder;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  ProgramSettingsWindows windows;
};

// Seconds from the menu's call to the painted dialog; negative when no city is listed. The
// dialog is closed afterwards, so the next opening makes it anew.
double OpenOnTheCityPage(Program& program) {
  QElapsedTimer clock;
  clock.start();
  program.windows.ShowOptions(nullptr, 0);
  QCoreApplication::processEvents();
  const double seconds = clock.nsecsElapsed() / 1e9;
  frmEditLongLat* options = program.windows.Options();
  const bool listed = options && options->cmbCityList->count() > 100000;
  if (options) options->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return listed ? seconds : -1.0;
}

// Warm: the dialog opened again and again in one process.
void BM_OptionsOpen(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    const double seconds = OpenOnTheCityPage(program);
    if (seconds < 0) {
      state.SkipWithError("the atlas is not listed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_OptionsOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Cold: the first opening in a program just started, which is what the user waits for.
const bool kColdStep = ColdStep::Register("OptionsOpen", [] {
  Program program;
  return OpenOnTheCityPage(program);
});

void BM_OptionsOpenCold(benchmark::State& state) {
  ColdStep::Measure(state, "OptionsOpen");
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_OptionsOpenCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
