// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog as the Settings menu's "&City Details..." opens it, on the City page with
// the whole shipped atlas, up to its first paint off screen. Cold: the first opening in a
// fresh process, which is what the user waits for (goal: under 100 ms); it is registered first
// and runs once. Warm: the openings after it, the dialog made anew each time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmEditLongLat.h"
#include "shell/SettingsWindows.h"
#include "state/AppState.h"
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

void OpenOnTheCityPage(benchmark::State& state, Program& program) {
  for (auto _ : state) {
    program.windows.ShowOptions(nullptr, 0);
    QCoreApplication::processEvents();
    state.PauseTiming();
    frmEditLongLat* options = program.windows.Options();
    if (!options || options->cmbCityList->count() == 0) state.SkipWithError("no city is listed");
    if (options) options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

void BM_OptionsOpenCold(benchmark::State& state) {
  Program program;
  OpenOnTheCityPage(state, program);
}
BENCHMARK(BM_OptionsOpenCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OptionsOpenWarm(benchmark::State& state) {
  Program program;
  OpenOnTheCityPage(state, program);
}
BENCHMARK(BM_OptionsOpenWarm)->Unit(benchmark::kMillisecond);

}  // namespace
