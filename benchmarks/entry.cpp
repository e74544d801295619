// SPDX-License-Identifier: GPL-3.0-or-later
// How long the user waits after Generate: from the click to the first paint of the report's
// first topic, with the charts of each mode cast on the way. It should stay well under
// 300 ms. The windows are drawn off screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <memory>
#include <optional>

#include "pages/common/TwipsForm.h"
#include "support/ColdStep.h"
#include "support/ProgramWindow.h"

namespace {

// Notes the first paint of any report page after it is armed.
class PaintWatch : public QObject {
 public:
  void Arm() { painted_ = false; }
  bool Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      for (QObject* o = watched; o; o = o->parent()) {
        if (qobject_cast<TwipsForm*>(o)) {
          painted_ = true;
          break;
        }
      }
    }
    return false;
  }

 private:
  bool painted_ = false;
};

// The program with a birth in each mode's fields and a watch on the report's first paint.
struct Program : ProgramWindow {
  Program() {
    EnterRound(0);
    login->cmbBoyName->setEditText(QStringLiteral("Ram"));
    login->txtBoyGMT->setText(QStringLiteral("+05.30"));
    login->cmbGalName->setEditText(QStringLiteral("Sita"));
    login->txtGalGMT->setText(QStringLiteral("+05.30"));
    qApp->installEventFilter(&watch);
  }
  ~Program() { qApp->removeEventFilter(&watch); }

  // New births for every round, as a user casts one chart after another: each a little over a
  // month and a few hours after the round before.
  void EnterRound(int round) {
    const qint64 step = static_cast<qint64>(round) * (86400 * 37 + 3600 * 5 + 60 * 7);
    EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)).addSecs(step));
    const QDateTime boy = QDateTime(QDate(1985, 4, 10), QTime(6, 15)).addSecs(step);
    const QDateTime girl = QDateTime(QDate(1988, 11, 22), QTime(18, 40)).addSecs(step);
    login->txtBoyDate->setText(boy.toString(QStringLiteral("dd/MM/yyyy")));
    login->txtBoyTime->setText(boy.toString(QStringLiteral("HH.mm")));
    login->txtGalDate->setText(girl.toString(QStringLiteral("dd/MM/yyyy")));
    login->txtGalTime->setText(girl.toString(QStringLiteral("HH.mm")));
  }

  PaintWatch watch;
};

// Seconds from the click on Generate to the first paint of a report page; empty when the
// report did not open or a message came up.
std::optional<SpanTimes> TimeGenerate(Program& program) {
  program.watch.Arm();
  const SpanTimer clock;
  program.login->cmdGenerate->click();
  while (!program.watch.Painted() && clock.Elapsed().wall < 5.0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  const SpanTimes times = clock.Elapsed();
  if (!program.watch.Painted() || !program.messages.shown.isEmpty()) return std::nullopt;
  return times;
}

// Warm: Generate again and again in one process, a new birth each round, back to the entry
// screen between rounds, so the text database, fonts and page code have all been used before.
void GenerateToFirstPaint(benchmark::State& state, int mode) {
  Program program;
  program.login->SelectMode(mode);
  int round = 0;
  for (auto _ : state) {
    program.EnterRound(round++);
    const std::optional<SpanTimes> times = TimeGenerate(program);
    if (!times) {
      state.SkipWithError("the report did not open");
      break;
    }
    RecordSpan(state, *times);
    program.main->mnuEntry_Click();
    QCoreApplication::processEvents();
  }
  state.SetLabel("goal: under 300 ms");
}

void BM_GenerateHoroscope(benchmark::State& state) { GenerateToFirstPaint(state, 1); }
void BM_GenerateMarriage(benchmark::State& state) { GenerateToFirstPaint(state, 2); }
void BM_GenerateVarshaphala(benchmark::State& state) { GenerateToFirstPaint(state, 4); }
BENCHMARK(BM_GenerateHoroscope)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateMarriage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateVarshaphala)->UseManualTime()->Unit(benchmark::kMillisecond);

// Cold: the first Generate of a program just started, with its entry screen up; what the
// user waits for after starting the program and entering a birth.
SpanTimes FirstGenerate(int mode) {
  Program program;
  program.login->SelectMode(mode);
  program.EnterRound(static_cast<int>(QDateTime::currentSecsSinceEpoch() % 1000));
  return TimeGenerate(program).value_or(SpanTimes{-1.0, 0.0});
}
const bool kColdSteps = ColdStep::Register("GenerateHoroscope", [] { return FirstGenerate(1); }) &&
                        ColdStep::Register("GenerateMarriage", [] { return FirstGenerate(2); }) &&
                        ColdStep::Register("GenerateVarshaphala", [] { return FirstGenerate(4); });

void FirstGenerateOfAFreshProcess(benchmark::State& state, const char* step) {
  ColdStep::Measure(state, step);
  state.SetLabel("goal: under 300 ms");
}
void BM_GenerateHoroscopeCold(benchmark::State& state) { FirstGenerateOfAFreshProcess(state, "GenerateHoroscope"); }
void BM_GenerateMarriageCold(benchmark::State& state) { FirstGenerateOfAFreshProcess(state, "GenerateMarriage"); }
void BM_GenerateVarshaphalaCold(benchmark::State& state) { FirstGenerateOfAFreshProcess(state, "GenerateVarshaphala"); }
BENCHMARK(BM_GenerateHoroscopeCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateMarriageCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateVarshaphalaCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
