// SPDX-License-Identifier: GPL-3.0-or-later
// How long File, Export PDF takes for the whole Horoscope report, every topic ticked: from
// the click on Export to the finished file. It should stay under 3 s. Each round exports the
// report of a new birth, and the file must read back with every topic's heading in place.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "support/ColdStep.h"
#include "support/ProgramWindow.h"

namespace {

// The round's birth: a day and a few hours further on each time.
QDateTime BirthOfRound(int round) {
  return QDateTime(QDate(1950, 1, 1), QTime(5, 15)).addSecs(static_cast<qint64>(round) * (86400 * 37 + 3600 * 5 + 60 * 7));
}

bool Generate(ProgramWindow& program, int round) {
  program.main->mnuEntry_Click();
  QCoreApplication::processEvents();
  program.EnterBirth(BirthOfRound(round));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  return program.messages.shown.isEmpty() && program.main->cmbTopic->count() > 0;
}

// The times of the export; a wall time of -1 when it failed, -2 when it lost a heading.
SpanTimes TimedExport(ProgramWindow& program, const QString& file) {
  const SpanTimer clock;
  const bool finished = program.ExportWholeReport(file);
  const SpanTimes times = clock.Elapsed();
  // A finished export says one thing: where the file went.
  const QStringList said = program.messages.Titled();
  program.messages.shown.clear();
  if (!finished || said.size() != 1 || !said[0].startsWith(QStringLiteral("Export PDF: The report was written to "))) {
    return {-1.0, times.processor};
  }
  if (!MissingHeadings(PdfText(file), HoroscopeReportHeadings()).isEmpty()) return {-2.0, times.processor};
  return times;
}

// Warm: one program exports report after report, so fonts, texts and page code are in use.
void BM_ExportWholeHoroscopePdf(benchmark::State& state) {
  QTemporaryDir dir;
  ProgramWindow program;
  int round = 0;
  for (auto _ : state) {
    if (!Generate(program, round++)) {
      state.SkipWithError("the report did not open");
      break;
    }
    const SpanTimes times = TimedExport(program, dir.filePath(QStringLiteral("report-%1.pdf").arg(round)));
    if (times.wall < 0) {
      state.SkipWithError(times.wall < -1.5 ? "a topic's heading is missing from the PDF" : "the export failed");
      break;
    }
    RecordSpan(state, times);
  }
  state.SetLabel("warm; goal: under 3 s");
}
BENCHMARK(BM_ExportWholeHoroscopePdf)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Cold: the first export of a program just started, right after its first Generate.
SpanTimes FirstExport() {
  static int round = 0;
  QTemporaryDir dir;
  ProgramWindow program;
  if (!Generate(program, 1000 + QDateTime::currentSecsSinceEpoch() % 1000 + round++)) return {-1.0, 0.0};
  return TimedExport(program, dir.filePath(QStringLiteral("report.pdf")));
}
const bool kColdStep = ColdStep::Register("ExportWholeHoroscopePdf", [] { return FirstExport(); });

void BM_ExportWholeHoroscopePdfCold(benchmark::State& state) {
  ColdStep::Measure(state, "ExportWholeHoroscopePdf");
  state.SetLabel("cold; goal: under 3 s");
}
BENCHMARK(BM_ExportWholeHoroscopePdfCold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
