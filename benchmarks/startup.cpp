// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: the start-up window's checks of the data files, then the entry
// screen and the main window opened as main() opens them; with the shipped settings file, and
// with one grown to 20 MB, which the start should leave unread and name. Figured in processor
// time, since the machines that run this are shared; each round starts over a fresh program
// folder whose settings file names a user of its own (warm: one process).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <ctime>
#include <memory>

#include "entry/frmLogin.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "printing/ProgramPrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/frmSplash.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/MainWindow.h"
#include "support/ProgramFixture.h"

namespace {

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One start over a program folder of its own; what is set up before Start is not counted.
struct Start {
  // A settings file of `settingsBytes` is the shipped one padded out with keys no one reads.
  Start(int round, qint64 settingsBytes) {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/COMMON/CONYEAR.DAT",
                             "EPHE/COMMON/SADESAT.Dat", "EPHE/COMMON/SCGRAHA.DAT", "EPHE/COMMON/SCRASI.DAT",
                             "EPHE/COMMON/SCYONI.DAT", "EPHE/COMMON/WAIT.GIF", "EPHE/ENGLISH/ENGLISH.Dat",
                             "EPHE/INIFILES/GENDAT.INI"}) {
      folder.Copy(QString::fromLatin1(file));
    }
    const QDir fonts(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/FONTI"));
    for (const QString& name : fonts.entryList(QDir::Files)) folder.Copy(QStringLiteral("EPHE/FONTI/") + name);
    QFile ini(folder.Path(QStringLiteral("EPHE/INIFILES/GENDAT.INI")));
    if (ini.open(QIODevice::Append)) {
      QByteArray text = QStringLiteral("DispName=User %1\r\n[Padding]\r\n").arg(round).toUtf8();
      for (int i = 0; ini.size() + text.size() < settingsBytes; ++i) {
        text += "Key" + QByteArray::number(i) + '=' + QByteArray(80, 'x') + "\r\n";
      }
      ini.write(text);
    }
    settings.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QStringLiteral("True"));
    hooks.exit = [this](int) { failed = true; };
    hooks.runWizard = [this](QWidget*, std::function<void()>) { failed = true; };
    hooks.openApplication = [this] {
      login = new frmLogin(frmLogin::Neighbours{&settingsWindows, &print});
      navigation = std::make_unique<TopicNavigation>(*login, TopicNavigation::Services{});
      main = OpenMainWindow(login, *navigation, print, settingsWindows);
    };
  }
  ~Start() {
    main.reset();
    navigation.reset();
  }

  // Processor seconds of the start, or a negative number when it did not open the program.
  double Run() {
    const double begin = ProcessorSeconds();
    frmSplash splash(hooks);
    splash.Load();
    QCoreApplication::processEvents();
    const double seconds = ProcessorSeconds() - begin;
    return failed || !main ? -1 : seconds;
  }

  ProgramFixture folder;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  ProgramPrintServices print;
  InactiveSettingsWindows settingsWindows;
  frmSplash::Hooks hooks;
  frmLogin* login = nullptr;
  std::unique_ptr<TopicNavigation> navigation;
  std::unique_ptr<mdiMother> main;
  bool failed = false;
};

void MeasureStarts(benchmark::State& state, qint64 settingsBytes) {
  int round = 0;
  qint64 messages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto start = std::make_unique<Start>(++round, settingsBytes);
    state.ResumeTiming();
    const double seconds = start->Run();
    messages = start->messages.shown.size();
    state.PauseTiming();
    start.reset();
    state.ResumeTiming();
    if (seconds < 0) {
      state.SkipWithError("the start did not open the program");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["messages"] = static_cast<double>(messages);
}

void BM_StartWithTheShippedSettings(benchmark::State& state) {
  MeasureStarts(state, 0);
  state.SetLabel("processor time; no message");
}
BENCHMARK(BM_StartWithTheShippedSettings)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartWithATwentyMegabyteSettingsFile(benchmark::State& state) {
  MeasureStarts(state, 20 * 1024 * 1024);
  state.SetLabel("processor time; goal: as with the shipped file, one message naming the file");
}
BENCHMARK(BM_StartWithATwentyMegabyteSettingsFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
