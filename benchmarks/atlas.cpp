// SPDX-License-Identifier: GPL-3.0-or-later
// The lists filled from the shipped atlas: all the entry screen's person, country and place
// lists (India's places three times) as the screen is set up, which should stay under 100 ms,
// and the Options dialog's City page, which lists every place and should open in under
// 100 ms, the first time in a program just started too (whose start-up has read the atlas).
// With 100,000 stored persons, one key typed in the entry screen's name list should show the
// person it finds in under 50 ms, and End and Home in its drop-down should reach the last and
// the first name in under 50 ms; the look-up itself, names found by their folded form, stays
// under 5 ms, and within 100 ms at the first key of a program and after another program's
// write. Each figure is judged by its processor time.
// A place looked up in its country (Atlas) costs the same on an atlas without its indexes that
// can only be read. A name the Options City page finds by no place's own name is looked up in
// every country, and Add's question about it asked, in under 20 ms each. The windows are drawn
// off screen.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entry/frmLogin.h"
#include "persons/Atlas.h"
#include "persons/AtlasIndexes.h"
#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "persons/PersonStore.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmEditLongLat.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "state/AppState.h"
#include "support/ColdStep.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindow.h"

namespace {

struct Program {
  Program() {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/NAMES.Dat", "EPHE/COMMON/LANGS.Dat",
                             "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
      folder.Copy(QString::fromLatin1(file));
    }
    state.SetMainDatabase(std::make_unique<Database>(Database::Open(folder.Path("EPHE/COMMON/RECOS.Dat"))));
  }

  ProgramFixture folder;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  InactivePrintServices print;
  InactiveSettingsWindows settingsWindows;
};

// Warm: the lists filled again and again on one entry screen.
void BM_FillLookupLists(benchmark::State& state) {
  Program program;
  frmLogin login(frmLogin::Neighbours{&program.settingsWindows, &program.print});
  login.Form();
  for (auto _ : state) login.FillLookupLists();
  if (login.cmbCity->count() < 6000 || !program.messages.shown.isEmpty()) state.SkipWithError("India is not listed");
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_FillLookupLists)->Unit(benchmark::kMillisecond);

// Warm: a new Options dialog each round in one process, the atlas read before, as the
// start-up reads it (bench_startup times that): a first round that read it would be timed
// alone, the one round over the time the benchmark runs for.
void BM_OptionsCityList(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  int listed = 0;
  for (auto _ : state) {
    frmEditLongLat options(program.settings, atlas, program.messages);
    options.EditTab->setCurrentIndex(0);
    listed = options.cmbCityList->count();
  }
  if (listed < 100000) state.SkipWithError("the atlas is not listed");
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_OptionsCityList)->Unit(benchmark::kMillisecond);

// Warm: a name the Options City page finds by no place's own name, given by Return (Arg 0: the
// page looks for places it names loosely or as another name, in every country), and the
// question Add asks of such a name beside the place it names (Arg 1).
void BM_OptionsNameFoundNowhere(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  frmEditLongLat options(program.settings, atlas, program.messages);
  options.EditTab->setCurrentIndex(0);
  Atlas::PlaceFields fields{QStringLiteral("Koeln"), QStringLiteral("050:56"), QStringLiteral("006:57"),
                            QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+01.00"), 0,
                            QStringLiteral("Germany")};
  bool found = false;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      options.cmbCityList->setEditText(QStringLiteral("Koeln"));
      emit options.cmbCityList->lineEdit()->returnPressed();
      found = options.lblHeld->text().startsWith(QStringLiteral("Koeln: listed as Koln"));
    } else {
      found = atlas.PlaceNearByName(fields).has_value();
    }
  }
  if (!found) state.SkipWithError("Koeln is not found as Koln");
  state.SetLabel("goal: under 20 ms");
}
BENCHMARK(BM_OptionsNameFoundNowhere)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Warm: the City page's drop-down opened again and again on one dialog.
void BM_OptionsCityDropDown(benchmark::State& state) {
  Program program;
  frmEditLongLat options(program.settings, *program.state.MainAtlas(), program.messages);
  options.show();
  options.EditTab->setCurrentIndex(0);
  for (auto _ : state) {
    options.cmbCityList->showPopup();
    QCoreApplication::processEvents();
    options.cmbCityList->hidePopup();
  }
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_OptionsCityDropDown)->Unit(benchmark::kMillisecond);

// Warm: the entry screen's place drop-down opened again and again.
void BM_EntryCityDropDown(benchmark::State& state) {
  Program program;
  frmLogin login(frmLogin::Neighbours{&program.settingsWindows, &program.print});
  login.Form();
  login.show();
  for (auto _ : state) {
    login.cmbCity->showPopup();
    QCoreApplication::processEvents();
    login.cmbCity->hidePopup();
  }
  state.SetLabel("goal: under 100 ms");
}
BENCHMARK(BM_EntryCityDropDown)->Unit(benchmark::kMillisecond);

// The times from the Settings menu's "&City Details..." (ShowOptions, as the menu calls it) to
// the painted dialog on its City page; a negative wall time when the atlas is not listed. The
// dialog is closed afterwards, so the next opening makes it anew.
SpanTimes OpenOnTheCityPage(ProgramSettingsWindows& windows, QWidget* owner, const RecordingMessageSink& messages) {
  const SpanTimer clock;
  windows.ShowOptions(owner, 0);
  QCoreApplication::processEvents();
  const SpanTimes times = clock.Elapsed();
  frmEditLongLat* options = windows.Options();
  const bool listed = options && options->cmbCityList->count() > 100000 && messages.shown.isEmpty();
  if (options) options->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return listed ? times : SpanTimes{-1.0, times.processor};
}

// Warm: the dialog opened again and again in one process, the atlas read before as the
// start-up reads it.
void BM_OptionsOpen(benchmark::State& state) {
  Program program;
  program.state.MainAtlas();
  ProgramSettingsWindows windows;
  for (auto _ : state) {
    const SpanTimes times = OpenOnTheCityPage(windows, nullptr, program.messages);
    if (times.wall < 0) {
      state.SkipWithError("the atlas is not listed");
      break;
    }
    RecordSpan(state, times);
  }
  state.SetLabel("warm; goal: under 100 ms of processor time");
}
BENCHMARK(BM_OptionsOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Cold: the first opening in a program just started, which is what the user waits for. The
// program starts as main() starts it, untimed: the start-up window reads the atlas (its
// own figure is bench_startup's) and the windows open; then the menu's command is timed.
const bool kColdStep = ColdStep::Register("OptionsOpen", [] {
  ProgramWindow program{ProgramWindow::Unopened{}};
  if (!program.StartUp()) return SpanTimes{-1.0, 0.0};
  ProgramSettingsWindows windows;
  return OpenOnTheCityPage(windows, program.main.get(), program.messages);
});

void BM_OptionsOpenCold(benchmark::State& state) {
  ColdStep::Measure(state, "OptionsOpen");
  state.SetLabel("cold, the atlas read at start; goal: under 100 ms of processor time");
}
BENCHMARK(BM_OptionsOpenCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Names of two or three made-up syllables and a number, as varied in their first letters as
// a real list.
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

void StorePersons(const Database& db, int count) {
  db.BeginTransaction();
  quint32 seed = 7;
  for (int k = 0; k < count; ++k) {
    db.FirstValue(QStringLiteral("INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, "
                                 "Minutes, Month, Name, City, seconds, Sex, TextEW, TextNS, Year, GMTDIFF) "
                                 "VALUES (1, 'India', 12, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, ?, 'E', 'N', "
                                 "1975, '+05.30')"),
                  {MadeUpName(seed), 1 + k % 2});
  }
  db.Commit();
}

// One key typed into the name list until the hint names the person it finds (the first
// letters of a name fill no field); the text grows to "Ra" and is set back between rounds,
// untimed.
void BM_TypeANameKey(benchmark::State& state) {
  Program program;
  StorePersons(*program.state.MainDatabase(), 100000);
  frmLogin login(frmLogin::Neighbours{&program.settingsWindows, &program.print});
  login.Form();
  login.show();
  login.txtBDate->setText(QStringLiteral("00/00/0000"));
  const QString keys = QStringLiteral("Ra");
  int at = 0;
  for (auto _ : state) {
    login.cmbPerson->setEditText(keys.left(at));
    const SpanTimer clock;
    // The list hands the keys to its line, as the keyboard's.
    QTest::keyClick(login.cmbPerson, keys.at(at).toLatin1());
    RecordSpan(state, clock.Elapsed());
    at = (at + 1) % static_cast<int>(keys.size());
  }
  // The hint offers a stored name beginning with what was typed, and the fields keep what
  // they held.
  if (!login.lblHints->text().contains(u'\'' + login.cmbPerson->currentText()))
    state.SkipWithError("the look-up found no one");
  if (login.txtBDate->displayText() != QLatin1String("00/00/0000")) state.SkipWithError("a prefix filled the fields");
  state.SetLabel("goal: under 50 ms");
}
BENCHMARK(BM_TypeANameKey)->UseManualTime()->Unit(benchmark::kMillisecond);

// The person look-up of the name lists (EntryLookups::PersonsBeginningWith, which finds names
// by their folded form) among 100,000 stored persons, a quarter of their names beginning with
// a letter beyond A to Z: at a key with nothing written since (arg 0), at the first key after
// this program saved a person (arg 1: the row saved is folded again), at the first key after
// another program saved one (arg 2: every name is compared with the one its key had, and the
// new one folded), and at the first key of a program just started (arg 3: every name is read
// and folded). Goals: under 5 ms for the first two, within 100 ms of processor time for the
// last two. The write is not timed; the slowest round is reported beside the mean.
void BM_PersonLookup(benchmark::State& state) {
  Program program;
  const Database& db = *program.state.MainDatabase();
  StorePersons(db, 100000);
  db.Execute(QStringLiteral("UPDATE Person SET Name = ? || Name WHERE rowid % 4 = 0"), {QStringLiteral("\u015E")});
  std::optional<Database> other;
  if (state.range(0) == 2) other.emplace(Database::Open(db.Path()));
  const QStringList typed = {QStringLiteral("ra"), QStringLiteral("\u015Fr"), QStringLiteral("\u015ERA"),
                             QStringLiteral("Vi")};
  EntryLookups::PersonsBeginningWith(db, typed.first());
  quint32 seed = 23;
  int round = 0;
  bool answered = true;
  double slowest = 0;
  for (auto _ : state) {
    const QString name = MadeUpName(seed);
    if (state.range(0) == 1) {
      EntryRules::BirthEntry e;
      e.name = name;
      e.date = QStringLiteral("12/01/1975");
      e.time = QStringLiteral("06.30");
      e.place = QStringLiteral("Ujjain");
      e.country = QStringLiteral("India");
      e.gmt = QStringLiteral("+05.30");
      e.latitude = QStringLiteral("023:11");
      e.longitude = QStringLiteral("075:47");
      e.ns = QStringLiteral("N");
      e.ew = QStringLiteral("E");
      e.timeCorrection = QStringLiteral("+00.00");
      PersonStore::SavePerson(db, PersonStore::PersonRow(e));
    } else if (state.range(0) == 2) {
      other->FirstValue(QStringLiteral("INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, "
                                       "Minutes, Month, Name, City, seconds, Sex, TextEW, TextNS, Year, GMTDIFF) "
                                       "VALUES (1, 'India', 12, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, 1, 'E', 'N', "
                                       "1975, '+05.30')"),
                        {name});
    }
    // A program just started: its connection holds no index yet.
    std::optional<Database> fresh;
    if (state.range(0) == 3) fresh.emplace(Database::Open(db.Path()));
    const Database& looking = fresh ? *fresh : db;
    const SpanTimer clock;
    const Recordset found = EntryLookups::PersonsBeginningWith(looking, typed.at(round % typed.size()));
    const SpanTimes times = clock.Elapsed();
    RecordSpan(state, times);
    slowest = std::max(slowest, times.processor);
    answered = answered && !found.Eof() && (round % typed.size() != 1 || found.Text(QStringLiteral("Name")).startsWith(u'\u015E'));
    ++round;
  }
  if (!answered) state.SkipWithError("a look-up found no one");
  if ((state.range(0) == 1 || state.range(0) == 2) && !PersonStore::StoredPerson(db, MadeUpName(seed = 23))) {
    state.SkipWithError("the person saved was not found");
  }
  state.counters["max_cpu_ms"] = slowest * 1000;
  state.SetLabel(state.range(0) == 3   ? "the first key of a program: goal under 100 ms of processor time"
                 : state.range(0) == 2 ? "after another program's save: goal under 100 ms of processor time"
                 : state.range(0) == 1 ? "after a save: goal under 5 ms"
                                       : "at a key: goal under 5 ms");
}
BENCHMARK(BM_PersonLookup)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first key in a program just started, over 100,000 stored persons a quarter of whose names
// begin with a letter beyond A to Z: the persons are stored and the file opened untimed, then the
// first look-up, in a process whose folding rules and engine were never used yet, is timed.
const bool kColdPersonLookup = ColdStep::Register("PersonLookup", [] {
  Program program;
  const Database& db = *program.state.MainDatabase();
  StorePersons(db, 100000);
  db.Execute(QStringLiteral("UPDATE Person SET Name = ? || Name WHERE rowid % 4 = 0"), {QStringLiteral("\u015E")});
  const Database fresh = Database::Open(db.Path());
  const SpanTimer clock;
  const Recordset found = EntryLookups::PersonsBeginningWith(fresh, QStringLiteral("\u015Fr"));
  const SpanTimes times = clock.Elapsed();
  return !found.Eof() && found.Text(QStringLiteral("Name")).startsWith(u'\u015E') ? times : SpanTimes{-1.0, times.processor};
});

void BM_PersonLookupCold(benchmark::State& state) {
  ColdStep::Measure(state, "PersonLookup");
  state.SetLabel("the first key of a program just started: goal under 100 ms of processor time");
}
BENCHMARK(BM_PersonLookupCold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// End and then Home in the name list's drop-down over 100,000 stored persons, each round on
// lists filled afresh (untimed), so no page of names is at hand: the keys reach the last
// name and the first.
void BM_NameListEndAndHome(benchmark::State& state) {
  Program program;
  StorePersons(*program.state.MainDatabase(), 100000);
  frmLogin login(frmLogin::Neighbours{&program.settingsWindows, &program.print});
  login.Form();
  login.show();
  login.activateWindow();
  if (!QTest::qWaitForWindowActive(&login)) state.SkipWithError("the window did not come up");
  QAbstractItemView* view = login.cmbPerson->view();
  bool reached = true;
  for (auto _ : state) {
    login.FillPersonLists();
    login.cmbPerson->showPopup();
    const SpanTimer clock;
    QTest::keyClick(view, Qt::Key_End);
    reached = reached && view->currentIndex().row() == login.cmbPerson->count() - 1;
    QTest::keyClick(view, Qt::Key_Home);
    RecordSpan(state, clock.Elapsed());
    reached = reached && view->currentIndex().row() == 0;
    login.cmbPerson->hidePopup();
  }
  if (!reached || login.cmbPerson->count() < 100000) state.SkipWithError("End or Home missed the list's end");
  state.SetLabel("goal: under 50 ms");
}
BENCHMARK(BM_NameListEndAndHome)->UseManualTime()->Unit(benchmark::kMillisecond);

// Warm: the three name lists filled afresh, as after a save or an import.
void BM_FillNameLists(benchmark::State& state) {
  Program program;
  StorePersons(*program.state.MainDatabase(), 100000);
  frmLogin login(frmLogin::Neighbours{&program.settingsWindows, &program.print});
  login.Form();
  for (auto _ : state) login.FillPersonLists();
  state.SetLabel("goal: under 50 ms");
}
BENCHMARK(BM_FillNameLists)->Unit(benchmark::kMillisecond);

// The place look-up as the place box runs it at each key (Atlas::PlaceBeginningWith: the country the
// box names, then the first of its places that begins with the letters typed), on the shipped
// atlas (arg 0) and on a copy without its indexes that can only be read, so that none can be
// made (arg 1). Each round another country and other first letters, so no answer is at hand
// from the round before. Goal: under 2 ms on average, 5 ms at most.
struct PlaceQuery {
  const char* country;
  const char* typed;
};
constexpr PlaceQuery kPlaceQueries[] = {{"India", "Ha"},   {"United States", "Spr"}, {"Germany", "Ber"},
                                        {"Brazil", "Sa"},  {"Canada", "Mo"},         {"France", "Pa"},
                                        {"Italy", "Ro"},   {"Japan", "To"},          {"Mexico", "Gu"},
                                        {"Spain", "Ma"},   {"China", "Sh"},          {"Nigeria", "La"}};

// The program's main database: the shipped atlas, or a copy of it stripped of its indexes and
// opened for reading only.
void OpenMainDatabase(Program& program, bool readOnlyWithoutIndexes) {
  if (!readOnlyWithoutIndexes) return;
  const QString path = program.state.MainDatabase()->Path();
  for (const QString& index : AtlasIndexes::Missing(*program.state.MainDatabase()) +
                                  QStringList{"CityName", "CityCountry", "PersonName"}) {
    program.state.MainDatabase()->Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index));
  }
  program.state.CloseMainDatabase();
  program.state.SetMainDatabase(std::make_unique<Database>(Database::OpenReadOnly(path)));
}

// The processor time 99 of 100 rounds stay within, in milliseconds: the slowest single round
// is mostly a page of the file read for the first time or the scheduler's doing, which the
// user meets once, not at each name.
double Percentile99Ms(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  const size_t at = std::min(seconds.size() - 1, seconds.size() * 99 / 100);
  std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(at), seconds.end());
  return seconds[at] * 1000;
}

// Rounds of one look-up each on the atlas of the benchmark's argument, each round the next
// query; `right` checks each answer, untimed. The slowest round and the 99th percentile are
// reported beside the mean.
template <typename Look, typename Right>
void PlaceRounds(benchmark::State& state, Look look, Right right, const char* wrong) {
  Program program;
  OpenMainDatabase(program, state.range(0) != 0);
  Atlas& atlas = *program.state.MainAtlas();
  size_t round = 0;
  bool answered = true;
  double slowest = 0;
  std::vector<double> spans;
  for (auto _ : state) {
    const PlaceQuery& q = kPlaceQueries[round++ % std::size(kPlaceQueries)];
    const SpanTimer clock;
    const auto answer = look(atlas, q);
    const SpanTimes times = clock.Elapsed();
    RecordSpan(state, times);
    slowest = std::max(slowest, times.processor);
    spans.push_back(times.processor);
    answered = answered && right(answer, q);
  }
  if (!answered) state.SkipWithError(wrong);
  state.counters["max_cpu_ms"] = slowest * 1000;
  state.counters["p99_cpu_ms"] = Percentile99Ms(std::move(spans));
  state.SetLabel(state.range(0) != 0 ? "read-only copy without indexes" : "shipped atlas");
}

void BM_PlaceLookup(benchmark::State& state) {
  PlaceRounds(
      state,
      [](Atlas& atlas, const PlaceQuery& q) {
        const std::optional<Atlas::Country> country = atlas.CountryNamed(QString::fromLatin1(q.country));
        return atlas.PlaceBeginningWith(QString::fromLatin1(q.typed), country ? country->key : 0);
      },
      [](const std::optional<Atlas::Place>& place, const PlaceQuery& q) {
        return place && place->name.startsWith(QString::fromLatin1(q.typed), Qt::CaseInsensitive);
      },
      "a place was not found");
}
BENCHMARK(BM_PlaceLookup)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same two atlases: a key typed in the entry screen's Country box, the country it begins
// and the zones its places keep (whether one zone is every place's), as the box's hint and zone
// are written at each key. Goal: under 2 ms on average for the biggest (the United States).
void BM_CountryKey(benchmark::State& state) {
  PlaceRounds(
      state,
      [](Atlas& atlas, const PlaceQuery& q) {
        const std::optional<Atlas::Country> country = atlas.CountryBeginningWith(QString::fromLatin1(q.country));
        return atlas.ZonesOf(country ? country->key : 0);
      },
      [](const QStringList& zones, const PlaceQuery&) { return !zones.isEmpty(); },
      "a country's zones were not found");
}
BENCHMARK(BM_CountryKey)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same two atlases: one country's places read whole, as its place list is filled. Goal:
// under 5 ms for the biggest.
void BM_PlaceList(benchmark::State& state) {
  PlaceRounds(
      state,
      [](Atlas& atlas, const PlaceQuery& q) {
        const std::optional<Atlas::Country> country = atlas.CountryNamed(QString::fromLatin1(q.country));
        return atlas.PlacesOf(country ? country->key : 0);
      },
      [](const QList<Atlas::PlaceName>& places, const PlaceQuery&) { return places.size() > 500; },
      "a country's places were not listed");
}
BENCHMARK(BM_PlaceList)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A name typed in its country, as Enter and every command look it up
// (Atlas::PlaceMeant: the atlas's name, the loose key, the other names of NAMES.Dat, a
// beginning weighed by people against them, a place of another country), arg 0; and the place
// Save of the entry screen with the name the atlas lists for it, which corrects that row, arg 1
// (a loose or other name typed would be a new place). Each round another country and a name of
// another kind: other and loose names whole (a village's name that a city bears too, short
// words of records), beginnings that a lesser place bears whole (with punctuation, or a short
// other name of a place abroad), plain beginnings, a polar place, and names of a place
// abroad, which weigh every country's place of the name by its people. Warm; the cold look-up is BM_WholeNameCold. Goal: under
// 2 ms each, the slowest reported with its text.
enum class Kind { Whole, Begun, Abroad };
struct WholeQuery {
  const char* country;
  const char* typed;
  Kind kind;
};
constexpr WholeQuery kWholeQueries[] = {
    {"Poland", "Danzig", Kind::Whole},          {"India", "Kashi", Kind::Whole},
    {"Germany", "Koeln", Kind::Whole},          {"United States", "St Louis", Kind::Whole},
    {"China", "Xian", Kind::Whole},             {"Haiti", "Port au Prince", Kind::Whole},
    {"Russia", "St Petersburg", Kind::Whole},   {"Ukraine", "Lugansk", Kind::Whole},
    {"India", "Bhilsa", Kind::Whole},           {"United States", "Ft Worth", Kind::Whole},
    {"Switzerland", "Zuerich", Kind::Whole},    {"Turkey", "Constantinople", Kind::Whole},
    {"Norway", "Tromsoe", Kind::Whole},         {"Russia", "Norilsk", Kind::Whole},
    // A village's name a city of ten times its people bears loosely; short words of records; a
    // name of 23 places of one country, each weighed by its people.
    {"United States", "Saint Louis", Kind::Whole}, {"Brazil", "S. Paulo", Kind::Whole},
    {"Pakistan", "D.G. Khan", Kind::Whole},      {"United States", "Clinton", Kind::Whole},
    // Names only begun: Enter takes them, a Save never does.
    {"India", "Bom", Kind::Begun},              {"Argentina", "Bue", Kind::Begun},
    {"Philippines", "Man", Kind::Begun},        {"Netherlands", "Til", Kind::Begun},
    {"Germany", "Han", Kind::Begun},            {"United States", "Bat", Kind::Begun},
    {"Norway", "Hammerf", Kind::Begun},          {"United States", "St Peter", Kind::Begun},
    {"Canada", "St John", Kind::Begun},          {"India", "Sol", Kind::Begun},
    // A name of a more populous place abroad: told, not taken.
    {"Poland", "Lwow", Kind::Abroad},           {"India", "Lahore", Kind::Abroad},
};
constexpr size_t kSavedQueries = 18;

Atlas::PlaceAnswer WholeName(Atlas& atlas, const WholeQuery& q) {
  const std::optional<Atlas::Country> country = atlas.CountryBeginningWith(QString::fromLatin1(q.country));
  return atlas.PlaceMeant(QString::fromLatin1(q.typed), country ? country->key : 0);
}

bool Answered(const Atlas::PlaceAnswer& answer, const WholeQuery& q) {
  return q.kind == Kind::Abroad ? answer.elsewhere.has_value() && !answer.place : answer.place.has_value();
}

void BM_WholeName(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  const bool save = state.range(0) == 1;
  size_t round = 0;
  bool answered = true;
  double slowest = 0;
  const char* slowestText = "";
  std::vector<double> spans;
  for (auto _ : state) {
    const WholeQuery& q = kWholeQueries[round++ % (save ? kSavedQueries : std::size(kWholeQueries))];
    SpanTimes times;
    if (save) {
      state.PauseTiming();
      const std::optional<Atlas::Country> country = atlas.CountryBeginningWith(QString::fromLatin1(q.country));
      const std::optional<Atlas::Place> listed = atlas.PlaceNamed(QString::fromLatin1(q.typed), country ? country->key : 0);
      state.ResumeTiming();
      if (!listed) {
        answered = false;
        break;
      }
      const Atlas::PlaceFields fields{listed->name, EntryRules::CoordinateText(listed->latitude),
                                      EntryRules::CoordinateText(listed->longitude), listed->ns, listed->ew,
                                      listed->zone, listed->country, QString()};
      const SpanTimer clock;
      const Atlas::Written written = atlas.SavePlace(fields, Atlas::PlaceWrite::Replace);
      times = clock.Elapsed();
      answered = answered && written.key == listed->key;
    } else {
      const SpanTimer clock;
      const Atlas::PlaceAnswer found = WholeName(atlas, q);
      times = clock.Elapsed();
      answered = answered && Answered(found, q);
    }
    RecordSpan(state, times);
    spans.push_back(times.processor);
    if (times.processor > slowest) {
      slowest = times.processor;
      slowestText = q.typed;
    }
  }
  if (!answered) state.SkipWithError(save ? "a save did not correct the place named" : "a place was not found");
  state.counters["max_cpu_ms"] = slowest * 1000;
  state.counters["p99_cpu_ms"] = Percentile99Ms(std::move(spans));
  state.SetLabel(std::string(save ? "the place Save: goal under 2 ms" : "Enter or a command: goal under 2 ms") +
                 "; slowest: " + slowestText);
}
BENCHMARK(BM_WholeName)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Cold: the first name looked up in a program just started, the atlas read at start: the
// file of other names is opened by it. Danzig, found by its other name, and Lwow typed in
// Poland, which weighs the places of that name abroad by their people.
SpanTimes FirstLookUp(const WholeQuery& q) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  if (atlas.PlaceTotal() < 100000) return SpanTimes{-1.0, 0.0};
  const SpanTimer clock;
  const Atlas::PlaceAnswer found = WholeName(atlas, q);
  const SpanTimes times = clock.Elapsed();
  return Answered(found, q) ? times : SpanTimes{-1.0, times.processor};
}
const bool kColdWholeName = ColdStep::Register("WholeName", [] { return FirstLookUp(kWholeQueries[0]); });
const bool kColdAbroad = ColdStep::Register("NameAbroad", [] { return FirstLookUp(kWholeQueries[std::size(kWholeQueries) - 2]); });

void BM_WholeNameCold(benchmark::State& state) {
  ColdStep::Measure(state, "WholeName");
  state.SetLabel("cold, Danzig in a program just started; goal under 2 ms");
}
BENCHMARK(BM_WholeNameCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_NameAbroadCold(benchmark::State& state) {
  ColdStep::Measure(state, "NameAbroad");
  state.SetLabel("cold, Lwow in Poland in a program just started; goal under 2 ms");
}
BENCHMARK(BM_NameAbroadCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The atlas read in as the start-up opens it (Atlas::Open), on the two atlases: what the
// entry screen waits for at start, and what a write by another program costs the next
// look-up. Warm, and cold in a program just started. Goal: well inside the 3 s the entry
// screen may take.
SpanTimes OpenTheAtlas(bool readOnlyWithoutIndexes) {
  Program program;
  OpenMainDatabase(program, readOnlyWithoutIndexes);
  const SpanTimer clock;
  Atlas* atlas = program.state.MainAtlas();
  const SpanTimes times = clock.Elapsed();
  return atlas && atlas->PlaceTotal() > 100000 ? times : SpanTimes{-1.0, times.processor};
}

void BM_AtlasOpen(benchmark::State& state) {
  for (auto _ : state) {
    const SpanTimes times = OpenTheAtlas(state.range(0) != 0);
    if (times.wall < 0) {
      state.SkipWithError("the atlas was not read");
      break;
    }
    RecordSpan(state, times);
  }
  state.SetLabel(state.range(0) != 0 ? "read-only copy without indexes" : "shipped atlas");
}
BENCHMARK(BM_AtlasOpen)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

const bool kColdAtlas = ColdStep::Register("AtlasOpen", [] { return OpenTheAtlas(true); });

void BM_AtlasOpenCold(benchmark::State& state) {
  ColdStep::Measure(state, "AtlasOpen");
  state.SetLabel("read-only copy without indexes, in a program just started");
}
BENCHMARK(BM_AtlasOpenCold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A look-up at the next key after another program's write (timed alone; the write is not):
// a person saved (arg 0), which leaves the atlas as it was and should cost one look at the
// atlas log, under 5 ms; a place added (arg 1), which is read in alone, and a big country
// renamed with all its places (arg 2, the Russian Federation and back, 4,876 places), each
// within 0.2 s of processor time. The slowest round is reported beside the mean.
void BM_LookupAfterAnotherProgramsWrite(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  Database other = Database::Open(program.state.MainDatabase()->Path());
  const bool place = state.range(0) == 1;
  const bool rename = state.range(0) == 2;
  quint32 seed = 11;
  int round = 0;
  bool answered = true;
  double slowest = 0;
  for (auto _ : state) {
    if (rename) {
      const QString from = round % 2 ? QStringLiteral("Rossiya") : QStringLiteral("Russian Federation");
      const QString to = round % 2 ? QStringLiteral("Russian Federation") : QStringLiteral("Rossiya");
      other.BeginTransaction();
      other.Execute(QStringLiteral("UPDATE Country SET Name = ? WHERE Name = ?"), {to, from});
      other.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE Country = ?"), {to, from});
      other.Commit();
    } else if (place) {
      other.FirstValue(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                      "VALUES (?, '02311', '07547', 'N', 'E', 'India', '+05.30')"),
                       {QStringLiteral("Vantrelpur %1").arg(round)});
    } else {
      other.FirstValue(QStringLiteral("INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, "
                                      "Minutes, Month, Name, City, seconds, Sex, TextEW, TextNS, Year, GMTDIFF) "
                                      "VALUES (1, 'India', 12, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, 1, 'E', 'N', "
                                      "1975, '+05.30')"),
                       {MadeUpName(seed)});
    }
    const PlaceQuery& q = kPlaceQueries[static_cast<size_t>(round) % std::size(kPlaceQueries)];
    const SpanTimer clock;
    const std::optional<Atlas::Country> country = atlas.CountryNamed(QString::fromLatin1(q.country));
    const std::optional<Atlas::Place> found = atlas.PlaceBeginningWith(QString::fromLatin1(q.typed), country ? country->key : 0);
    const SpanTimes times = clock.Elapsed();
    RecordSpan(state, times);
    slowest = std::max(slowest, times.processor);
    answered = answered && found.has_value();
    ++round;
  }
  if (!answered) state.SkipWithError("a place was not found");
  if (place && !atlas.PlaceNamed(QStringLiteral("Vantrelpur 0"), atlas.CountryNamed(QStringLiteral("India"))->key)) {
    state.SkipWithError("the other program's place was not read in");
  }
  state.counters["max_cpu_ms"] = slowest * 1000;
  if (rename && !atlas.CountryNamed(round % 2 ? QStringLiteral("Rossiya") : QStringLiteral("Russian Federation"))) {
    state.SkipWithError("the other program's rename was not read in");
  }
  state.SetLabel(rename  ? "after a big country renamed: goal within 200 ms of processor time"
                 : place ? "after a place added: goal within 200 ms of processor time"
                         : "after a person saved: goal under 5 ms");
}
BENCHMARK(BM_LookupAfterAnotherProgramsWrite)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The atlas opened in a program just started, on a copy of the shipped atlas whose places
// name 40 countries listed nowhere (three places each): the mending at open
// lists them in one pass. Goal: under 1 s more than the shipped atlas.
const bool kColdUnlisted = ColdStep::Register("AtlasOpenUnlisted", [] {
  Program program;
  const Database& db = *program.state.MainDatabase();
  db.BeginTransaction();
  for (int i = 0; i < 40; ++i) {
    db.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid IN (SELECT rowid FROM City WHERE Country = "
                              "'India' LIMIT 3 OFFSET ?)"),
               {QStringLiteral("Lemuria %1").arg(i), i * 3});
  }
  db.Commit();
  const SpanTimer clock;
  Atlas* atlas = program.state.MainAtlas();
  const SpanTimes times = clock.Elapsed();
  const bool listed = atlas && atlas->CountryNamed(QStringLiteral("Lemuria 39")).has_value();
  return listed ? times : SpanTimes{-1.0, times.processor};
});

void BM_AtlasOpenUnlistedCold(benchmark::State& state) {
  ColdStep::Measure(state, "AtlasOpenUnlisted");
  state.SetLabel("40 unlisted spellings, in a program just started");
}
BENCHMARK(BM_AtlasOpenUnlistedCold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The atlas's own writes, warm, on the shipped atlas, by processor time: a country of 17,105
// places renamed and back (goal under 0.3 s), and a place written by the entry screen's Save
// (goal under 1 ms).
void BM_AtlasWrite(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  const bool rename = state.range(0) == 0;
  // The country of the most places.
  std::optional<Atlas::Country> biggest;
  for (const Atlas::Country& country : atlas.Countries()) {
    if (!biggest || atlas.PlaceCount(country.key) > atlas.PlaceCount(biggest->key)) biggest = country;
  }
  const qint64 places = atlas.PlaceCount(biggest->key);
  const QString name = biggest->name;
  int round = 0;
  bool written = true;
  double slowest = 0;
  for (auto _ : state) {
    const Atlas::Country now = *atlas.CountryAt(biggest->key);
    const SpanTimer clock;
    Atlas::Written done = Atlas::Written::Key(0);
    if (rename) {
      done = atlas.ChangeCountry({now.key, now.name, QString()}, round % 2 ? name : name + QStringLiteral(" Anew"), now.zone);
    } else {
      done = atlas.SavePlace({QStringLiteral("Vantrelpur"), round % 2 ? QStringLiteral("023:11") : QStringLiteral("023:12"),
                              QStringLiteral("075:47"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+05.30"),
                              now.key, QString()},
                             Atlas::PlaceWrite::Replace);
    }
    const SpanTimes times = clock.Elapsed();
    RecordSpan(state, times);
    slowest = std::max(slowest, times.processor);
    written = written && !done.refusal;
    ++round;
  }
  if (!written) state.SkipWithError("a write was refused");
  state.counters["max_cpu_ms"] = slowest * 1000;
  state.SetLabel(rename ? QStringLiteral("%1 renamed, %2 places: goal under 300 ms").arg(name).arg(places).toStdString()
                        : std::string("a place saved: goal under 1 ms"));
}
BENCHMARK(BM_AtlasWrite)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The next look-up after another program deleted that many places (the delete not timed):
// never more than the whole re-read it would otherwise take (BM_AtlasOpen, arg 0).
void BM_LookupAfterDeletes(benchmark::State& state) {
  Program program;
  Atlas& atlas = *program.state.MainAtlas();
  Database other = Database::Open(program.state.MainDatabase()->Path());
  const qint64 count = state.range(0);
  double slowest = 0;
  bool answered = true;
  for (auto _ : state) {
    state.PauseTiming();
    other.FirstValue(QStringLiteral("DELETE FROM City WHERE rowid IN (SELECT rowid FROM City ORDER BY random() LIMIT ?)"),
                     {count});
    state.ResumeTiming();
    const SpanTimer clock;
    const std::optional<Atlas::Country> country = atlas.CountryNamed(QStringLiteral("India"));
    const std::optional<Atlas::Place> found = atlas.PlaceBeginningWith(QStringLiteral("Ha"), country ? country->key : 0);
    const SpanTimes times = clock.Elapsed();
    RecordSpan(state, times);
    slowest = std::max(slowest, times.processor);
    answered = answered && found.has_value();
  }
  if (!answered) state.SkipWithError("a place was not found");
  state.counters["max_cpu_ms"] = slowest * 1000;
  state.SetLabel("places deleted by another program");
}
BENCHMARK(BM_LookupAfterDeletes)->Arg(100)->Arg(500)->Arg(501)->Arg(5000)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
