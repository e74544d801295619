// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a person-list exchange file of 100,000 persons into a main table, as Merge
// Database does it: the time of one import and the peak resident memory of the process
// during it, which should stay under 200 MB; and the refusal of a file of one person more
// than an import takes; the refusal of damaged and hostile files, each under 1 s, files of
// 100,000 and 200,000 view definitions among them. Save Database To File of 100,000 and of
// 1,000,000 persons (time, and a peak memory that should not grow with the number), and the
// refusal of 1,000,050. Files whose names are megabytes behind a NUL, refused under 5 s with a
// peak under the largest value of the file plus 50 MB.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>

#include "persons/PersonExchange.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/HostileExchangeFiles.h"
#include "support/SpanTimer.h"

namespace {

constexpr int kPersons = 100000;

QString Template() { return QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/ExpTemp.ZVP"); }

// A figure of /proc/self/status in MB (Linux): "VmHWM:", the peak resident memory since the
// last reset, or "VmRSS:", the memory resident now.
double StatusMB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  }
  return -1.0;
}
double PeakResidentMB() { return StatusMB("VmHWM:"); }
// Starts a new peak from the memory resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A list of persons of many names, dates and places, written by the database engine itself
// so that making it holds none of them in this process.
QString MakeList(const QTemporaryDir& dir, int persons = kPersons) {
  const QString file = dir.filePath(QStringLiteral("persons%1.ZVQ").arg(persons));
  QFile::copy(Template(), file);
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  const Database list = Database::Open(file);
  list.Execute(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?) "
                   "INSERT INTO Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, Country, LatDeg, "
                   "LatMT, TextNS, LongDeg, LongMT, TextEW, City, GMTDIFF, TCorrVal, Tcorrinde) "
                   "SELECT 'Person ' || i, 1 + i % 2, 1 + i % 28, 1 + i % 12, 1900 + i % 200, i % 24, i % 60, 0, "
                   "1 + (i % 24) / 12, 'India', i % 90, i % 60, 'N', i % 180, i % 60, 'E', 'Place ' || (i % 5000), "
                   "'+05.30', '-00.00', 0 FROM n"),
               {persons});
  return file;
}

void BM_ImportHundredThousandPersons(benchmark::State& state) {
  QTemporaryDir dir;
  const QString list = MakeList(dir);
  double peak = 0;
  int round = 0;
  for (auto _ : state) {
    const QString mainFile = dir.filePath(QStringLiteral("main%1.Dat").arg(++round));
    QFile::copy(Template(), mainFile);
    QFile::setPermissions(mainFile, QFile::ReadOwner | QFile::WriteOwner);
    const Database main = Database::Open(mainFile);
    ResetPeak();
    const SpanTimer timer;
    const PersonExchange::MergeResult result = PersonExchange::Merge(main, list);
    RecordSpan(state, timer.Elapsed());
    peak = std::max(peak, PeakResidentMB());
    if (result.added != kPersons) {
      state.SkipWithError("not every person was imported");
      break;
    }
  }
  state.counters["peak_resident_MB"] = peak;
  state.SetLabel("goal: peak under 200 MB");
}
BENCHMARK(BM_ImportHundredThousandPersons)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// An import of the file into an empty main table, refused each round: its time and the peak
// resident memory.
void RefuseEachRound(benchmark::State& state, const QTemporaryDir& dir, const QString& file) {
  const QString mainFile = dir.filePath(QStringLiteral("main.Dat"));
  QFile::copy(Template(), mainFile);
  QFile::setPermissions(mainFile, QFile::ReadOwner | QFile::WriteOwner);
  const Database main = Database::Open(mainFile);
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    const SpanTimer timer;
    bool refused = false;
    try {
      PersonExchange::Merge(main, file);
    } catch (const DatabaseError&) {
      refused = true;
    }
    RecordSpan(state, timer.Elapsed());
    peak = std::max(peak, PeakResidentMB());
    if (!refused) {
      state.SkipWithError("the file was imported");
      break;
    }
  }
  state.counters["peak_resident_MB"] = peak;
}

// A file of one person more than an import takes: refused before any row is read.
void BM_RefuseAFileOverTheBound(benchmark::State& state) {
  QTemporaryDir dir;
  RefuseEachRound(state, dir, MakeList(dir, PersonExchange::kMaxRows + 1));
}
BENCHMARK(BM_RefuseAFileOverTheBound)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Damaged and hostile lists of a hundred thousand persons, refused before a row is added:
// keys out of order, a declared rowid column holding one number, a WITHOUT ROWID table, a cut
// file. Each round refuses one file of its own, the kinds in turn; the time is the slowest.
void BM_RefuseDamagedFiles(benchmark::State& state) {
  namespace Hostile = HostileExchangeFiles;
  QTemporaryDir dir;
  const QString mainFile = dir.filePath(QStringLiteral("main.Dat"));
  QFile::copy(Template(), mainFile);
  QFile::setPermissions(mainFile, QFile::ReadOwner | QFile::WriteOwner);
  const Database main = Database::Open(mainFile);
  const auto make = [&](int kind, const QString& path) {
    switch (kind) {
      case 0:
        Hostile::Make(path, kPersons);
        return Hostile::PutKeyOutOfOrder(path);
      case 1:
        Hostile::Make(path, kPersons, QStringLiteral("CREATE TABLE Person (rowid TEXT, %1)").arg(Hostile::PersonColumns()));
        Database::Open(path).Execute(QStringLiteral("UPDATE Person SET rowid = '7'"));
        return true;
      case 2:
        Hostile::Make(path, kPersons,
                      QStringLiteral("CREATE TABLE Person (%1, PRIMARY KEY (Name)) WITHOUT ROWID").arg(Hostile::PersonColumns()));
        return true;
      default:
        Hostile::Make(path, kPersons);
        return Hostile::Truncate(path, 0.5);
    }
  };
  double slowest = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString path = dir.filePath(QStringLiteral("damaged%1.ZVQ").arg(round));
    const bool made = make(round % 4, path);
    ++round;
    state.ResumeTiming();
    if (!made) {
      state.SkipWithError("the damaged file could not be made");
      break;
    }
    const SpanTimer timer;
    bool refused = false;
    try {
      PersonExchange::Merge(main, path);
    } catch (const DatabaseError&) {
      refused = true;
    }
    const SpanTimes span = timer.Elapsed();
    RecordSpan(state, span);
    slowest = std::max(slowest, span.processor);
    if (!refused) {
      state.SkipWithError("a damaged file was imported");
      break;
    }
  }
  state.counters["slowest_processor_s"] = slowest;
  state.SetLabel("goal: each refused under 1 s");
}
BENCHMARK(BM_RefuseDamagedFiles)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Files of persons whose names (and, for a third argument of 2, places too) are "A", a NUL and
// then megabytes: SQLite's own length() counts such a name as one character. 20 persons of
// 10 MB (a 200 MB file), 2,048 of 512 KB (a 1 GB file, one page of the import's read), one of
// 300 MB, and 15 of a name and a place of 10 MB each are each refused person by person, with
// the import's memory bounded by what a field takes and the largest single value, not by what
// the file holds: each value is loaded once, one at a time. The file is made in a temporary
// folder and read warm: the system holds it in memory from its making.
void BM_RefuseNamesOfMegabytesBehindANul(benchmark::State& state) {
  const int persons = static_cast<int>(state.range(0));
  const qint64 bytes = state.range(1);
  const bool places = state.range(2) == 2;
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("nul%1.ZVQ").arg(persons));
  HostileExchangeFiles::Make(list, persons);
  {
    const Database file = Database::Open(list);
    HostileExchangeFiles::PutHuge(file, QStringLiteral("Name"), HostileExchangeFiles::Huge::NulLedText, bytes);
    if (places) HostileExchangeFiles::PutHuge(file, QStringLiteral("City"), HostileExchangeFiles::Huge::NulLedText, bytes);
  }
  const QString mainFile = dir.filePath(QStringLiteral("main.Dat"));
  QFile::copy(Template(), mainFile);
  QFile::setPermissions(mainFile, QFile::ReadOwner | QFile::WriteOwner);
  const Database main = Database::Open(mainFile);
  double peak = 0;
  double before = 0;
  double slowest = 0;
  for (auto _ : state) {
    ResetPeak();
    before = std::max(before, StatusMB("VmRSS:"));
    const SpanTimer timer;
    const PersonExchange::MergeResult result = PersonExchange::Merge(main, list);
    const SpanTimes span = timer.Elapsed();
    RecordSpan(state, span);
    slowest = std::max(slowest, span.processor);
    peak = std::max(peak, PeakResidentMB());
    if (result.added != 0 || result.refusedCount != persons) {
      state.SkipWithError("not every person of the file was refused");
      break;
    }
  }
  // The largest value, the "A" and the NUL before its letters included.
  const double value = static_cast<double>(bytes + 2) / (1024.0 * 1024.0);
  state.counters["file_MB"] = static_cast<double>(QFileInfo(list).size()) / 1e6;
  state.counters["largest_value_MB"] = value;
  state.counters["resident_before_MB"] = before;
  state.counters["peak_resident_MB"] = peak;
  state.counters["peak_over_largest_value_MB"] = peak - value;
  state.counters["slowest_processor_s"] = slowest;
  state.SetLabel("goal: under 5 s of processor time, peak under the largest value plus 50 MB");
}
BENCHMARK(BM_RefuseNamesOfMegabytesBehindANul)
    ->Args({20, 10 * 1024 * 1024, 1})
    ->Args({2048, 512 * 1024, 1})
    ->Args({1, 300 * 1024 * 1024, 1})
    ->Args({15, 10 * 1024 * 1024, 2})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// A file of many view definitions, as a fuzzer made them (100,000 views about 6.5 MB): SQLite
// would spend seconds loading them before any check could run. Refused unopened.
void BM_RefuseAFileOfManyViews(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("views.ZVQ"));
  HostileExchangeFiles::Make(path, 10);
  HostileExchangeFiles::WriteViews(Database::Open(path), static_cast<int>(state.range(0)));
  RefuseEachRound(state, dir, path);
  state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
  state.SetLabel("goal: refused under 1 s");
}
BENCHMARK(BM_RefuseAFileOfManyViews)
    ->Arg(100000)
    ->Arg(200000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Save Database To File of a main table of that many persons: written a page at a time, so the
// peak memory should not grow with the number. One past the bound an import reads is refused
// before anything is written.
void BM_SaveDatabaseToFile(benchmark::State& state) {
  const int persons = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  const QString mainFile = MakeList(dir, persons);
  const Database main = Database::Open(mainFile);
  const QString target = dir.filePath(QStringLiteral("saved.ZVQ"));
  double peak = 0;
  const bool refusal = persons > PersonExchange::kMaxRows;
  for (auto _ : state) {
    QFile::remove(target);
    ResetPeak();
    const SpanTimer timer;
    bool refused = false;
    try {
      PersonExchange::WritePersons(main, Template(), target);
    } catch (const DatabaseError&) {
      refused = true;
    }
    RecordSpan(state, timer.Elapsed());
    peak = std::max(peak, PeakResidentMB());
    if (refused != refusal) {
      state.SkipWithError(refused ? "the save failed" : "a file past the bound was written");
      break;
    }
  }
  state.counters["peak_resident_MB"] = peak;
  state.SetLabel(refusal ? "goal: refused under 1 s" : "goal: peak the same for every number of persons");
}
BENCHMARK(BM_SaveDatabaseToFile)
    ->Arg(100000)
    ->Arg(PersonExchange::kMaxRows)
    ->Arg(PersonExchange::kMaxRows + 50)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
