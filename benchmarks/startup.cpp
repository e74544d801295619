// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: the start-up window's checks of the data files, then the entry
// screen and the main window opened as main() opens them; with the shipped settings file, and
// with one grown to 20 MB, which the start should leave unread and name. Judged by processor
// time, since the machines that run this are shared; each round starts over a fresh program
// folder whose settings file names a user of its own (warm: one process).
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "support/ProgramWindow.h"
#include "support/SpanTimer.h"

namespace {

// A program folder of its own for the round; a settings file of `settingsBytes` is the
// shipped one padded out with keys no one reads.
std::unique_ptr<ProgramWindow> Unopened(int round, qint64 settingsBytes) {
  auto program = std::make_unique<ProgramWindow>(ProgramWindow::Unopened{});
  QFile ini(program->folder.Path(QStringLiteral("EPHE/INIFILES/GENDAT.INI")));
  if (ini.open(QIODevice::Append)) {
    QByteArray text = QStringLiteral("DispName=User %1\r\n[Padding]\r\n").arg(round).toUtf8();
    for (int i = 0; ini.size() + text.size() < settingsBytes; ++i) {
      text += "Key" + QByteArray::number(i) + '=' + QByteArray(80, 'x') + "\r\n";
    }
    ini.write(text);
  }
  return program;
}

void MeasureStarts(benchmark::State& state, qint64 settingsBytes) {
  int round = 0;
  qint64 messages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = Unopened(++round, settingsBytes);
    state.ResumeTiming();
    const SpanTimer timer;
    const bool opened = program->StartUp();
    const SpanTimes span = timer.Elapsed();
    messages = program->messages.shown.size();
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the start did not open the program");
      break;
    }
    RecordSpan(state, span);
  }
  state.counters["messages"] = static_cast<double>(messages);
}

void BM_StartWithTheShippedSettings(benchmark::State& state) {
  MeasureStarts(state, 0);
  state.SetLabel("no message");
}
BENCHMARK(BM_StartWithTheShippedSettings)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartWithATwentyMegabyteSettingsFile(benchmark::State& state) {
  MeasureStarts(state, 20 * 1024 * 1024);
  state.SetLabel("goal: as with the shipped file, one message naming the file");
}
BENCHMARK(BM_StartWithATwentyMegabyteSettingsFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
