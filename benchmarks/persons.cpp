// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's person look-up with 100,000 stored persons: how long one key typed in
// the name list takes until the hint and the fields show the person it finds (it should stay
// under 50 ms), and how long the name lists take to fill after a save.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/AppState.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "support/ProgramFixture.h"

namespace {

constexpr int kPersons = 100000;

// Names of two or three made-up syllables, as varied as a real list's first letters.
QString MadeUpName(quint32& seed) {
  static const char* const syllables[] = {"ra", "vi", "sh", "an", "ka", "ma", "la", "ni", "pr", "ee",
                                          "ta", "su", "de", "go", "pa", "ja", "ya", "ha", "ba", "mo"};
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
  };
  QString name;
  const int count = 2 + static_cast<int>(next() % 2);
  for (int k = 0; k < count; ++k) name += QString::fromLatin1(syllables[next() % 20]);
  name[0] = name[0].toUpper();
  return name + u' ' + QString::number(next() % 1000);
}

struct Program {
  Program() {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/ENGLISH/ENGLISH.Dat",
                             "EPHE/INIFILES/GENDAT.INI"}) {
      folder.Copy(QString::fromLatin1(file));
    }
    state.MainDatabase = std::make_unique<Database>(Database::Open(folder.Path("EPHE/COMMON/RECOS.Dat")));
    const Database& db = *state.MainDatabase;
    db.BeginTransaction();
    quint32 seed = 7;
    for (int k = 0; k < kPersons; ++k) {
      db.FirstValue(QStringLiteral("INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, "
                                   "Minutes, Month, Name, City, seconds, Sex, TextEW, TextNS, Year, GMTDIFF) "
                                   "VALUES (1, 'India', 12, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, ?, 'E', 'N', "
                                   "1975, '+05.30')"),
                    {MadeUpName(seed), 1 + k % 2});
    }
    db.Commit();
    login = std::make_unique<frmLogin>(frmLogin::Neighbours{&settingsWindows, &print});
    login->Form()->show();
    QCoreApplication::processEvents();
  }

  ProgramFixture folder;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  InactivePrintServices print;
  InactiveSettingsWindows settingsWindows;
  std::unique_ptr<frmLogin> login;
};

// One key typed into the name list, then taken back (untimed), over a text that grows to
// "Ra" and shrinks again.
void BM_TypeANameKey(benchmark::State& state) {
  Program program;
  QLineEdit* line = program.login->cmbPerson->lineEdit();
  line->setFocus();
  const QString keys = QStringLiteral("Ra");
  int at = 0;
  for (auto _ : state) {
    program.login->cmbPerson->setEditText(keys.left(at));
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(line, keys.at(at).toLatin1());
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    at = (at + 1) % keys.size();
  }
  if (program.login->lblHints->text().isEmpty()) state.SkipWithError("the look-up showed no hint");
}

// The three name lists filled afresh, as after a save or an import.
void BM_FillNameLists(benchmark::State& state) {
  Program program;
  for (auto _ : state) program.login->FillPersonLists();
}

BENCHMARK(BM_TypeANameKey)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillNameLists)->Unit(benchmark::kMillisecond);

}  // namespace
