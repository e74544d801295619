// SPDX-License-Identifier: GPL-3.0-or-later
// Saturn's passages over the natal Moon: which entries a listing holds and in what order, the
// Paya, and whole listings from a small entry file and from the built SADESAT.Dat, the latter
// compared with the passages read from the file by a query of the test's own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "engine/Functions.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/Births.h"
#include "support/ChartFixture.h"
#include "support/ProgramFixture.h"
#include "transits/SadeSati.h"

namespace {

using SadeSati::Entry;
using SadeSati::Passage;

constexpr int kSaturn = 6, kMoon = 7;

OleDate Day(int y, int m, int d) { return OleDate::FromParts(y, m, d); }

TEST(SadeSatiSigns, PassagesCountFromTheMoon) {
  const struct {
    Passage passage;
    int moon;
    int sign;
  } cases[] = {{Passage::Phase1, 1, 12}, {Passage::Phase2, 1, 1}, {Passage::Phase3, 12, 1},
               {Passage::Kantak, 10, 1}, {Passage::Ashtam, 5, 12}, {Passage::Ashtam, 6, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(SadeSati::PassageSign(c.passage, c.moon), c.sign) << c.moon;
    EXPECT_EQ(SadeSati::PassageOfSign(c.sign, c.moon), c.passage) << c.moon;
  }
  // The 3rd, 5th to 7th and 9th to 11th signs from the Moon carry no passage.
  for (int house : {3, 5, 6, 7, 9, 10, 11}) {
    EXPECT_EQ(SadeSati::PassageOfSign(Functions::WrapSign(4 + house - 1), 4), std::nullopt) << house;
  }
}

TEST(SadeSatiSigns, TablesByAyanamshaType) {
  const struct {
    int type;
    const char* table;
  } cases[] = {{1, "LEPH"}, {15, "LEPH"}, {2, "BEPH"}, {3, "KEPH"}, {12, "SEPH"}, {13, nullptr}, {4, nullptr}};
  for (const auto& c : cases) {
    const std::optional<QString> table = SadeSati::TableOf(c.type);
    EXPECT_EQ(table.has_value(), c.table != nullptr) << c.type;
    if (table && c.table) {
      EXPECT_EQ(*table, QLatin1String(c.table)) << c.type;
    }
  }
}

TEST(SadeSatiPassages, TheRunningPassageFirstThenEveryLaterOneInDateOrder) {
  // Moon in Aries: Pisces (12) Phase1, Aries (1) Phase2, Taurus (2) Phase3, Cancer (4) Kantak,
  // Scorpio (8) Ashtam. Entries of the five signs and of others, not in date order.
  auto entry = [](int sign, OleDate entered, OleDate left) { return Entry{sign, entered, (sign - 1) * 30.0 + 0.5, left}; };
  const std::vector<Entry> entries = {
      entry(1, Day(2000, 6, 10), Day(2002, 8, 1)),    // running at a birth of 2001
      entry(12, Day(1998, 4, 1), Day(2000, 6, 10)),   // ended before it
      entry(3, Day(2002, 8, 1), Day(2004, 9, 1)),     // the 3rd: no passage
      entry(4, Day(2004, 9, 1), Day(2005, 1, 10)),
      entry(4, Day(2005, 5, 20), Day(2006, 11, 1)),   // the re-entry after retrograde motion
      entry(3, Day(2005, 1, 10), Day(2005, 5, 20)),
      entry(8, Day(2014, 1, 1), Day(2016, 6, 1)),
      entry(12, Day(2027, 4, 1), Day(2029, 6, 1)),
  };
  auto listed = [](const std::vector<SadeSati::Row>& rows) {
    std::vector<std::pair<Passage, OleDate>> l;
    for (const SadeSati::Row& row : rows) {
      l.push_back({row.passage, row.entry.entered});
      EXPECT_EQ(row.paya, std::nullopt);
    }
    return l;
  };
  using P = Passage;
  using L = std::vector<std::pair<Passage, OleDate>>;
  const L fromRunning = {{P::Phase2, Day(2000, 6, 10)}, {P::Kantak, Day(2004, 9, 1)}, {P::Kantak, Day(2005, 5, 20)},
                         {P::Ashtam, Day(2014, 1, 1)}, {P::Phase1, Day(2027, 4, 1)}};
  EXPECT_EQ(listed(SadeSati::Passages(entries, 1, Day(2001, 3, 3), 1)), fromRunning);
  // Born on the day Saturn left Pisces: still running if natal Saturn stands in Pisces.
  L onTheDay = fromRunning;
  onTheDay.insert(onTheDay.begin(), {P::Phase1, Day(1998, 4, 1)});
  EXPECT_EQ(listed(SadeSati::Passages(entries, 1, Day(2000, 6, 10), 12)), onTheDay);
  EXPECT_EQ(listed(SadeSati::Passages(entries, 1, Day(2000, 6, 10), 1)), fromRunning);
  // Born while Saturn is in the 3rd: nothing runs, the next passage comes first.
  EXPECT_EQ(listed(SadeSati::Passages(entries, 1, Day(2005, 2, 1), 3)), L(fromRunning.begin() + 2, fromRunning.end()));
  // Born after the last entry has ended: nothing.
  EXPECT_TRUE(SadeSati::Passages(entries, 1, Day(2030, 1, 1), 1).empty());

  // No more than thirty rows: the first thirty.
  std::vector<Entry> many;
  for (int year = 2060; year >= 1990; --year) many.push_back(entry(12, Day(year, 5, 1), Day(year, 6, 1)));
  const std::vector<SadeSati::Row> thirty = SadeSati::Passages(many, 1, Day(1995, 5, 15), 12);
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(thirty.front().entry.entered, Day(1995, 5, 1));
  EXPECT_EQ(thirty.back().entry.entered, Day(2024, 5, 1));
}

TEST(SadeSatiPaya, HouseOfTheTransitMoonFromTheNatalMoon) {
  const int heads[12] = {1, 2, 3, 4, 2, 1, 3, 4, 2, 3, 1, 4};
  for (int natal : {1, 7, 12}) {
    for (int house = 1; house <= 12; ++house) {
      const int transit = (natal + house - 2) % 12 + 1;
      EXPECT_EQ(SadeSati::PayaHead(transit, natal), heads[house - 1]) << natal << " house " << house;
    }
  }
  EXPECT_EQ(SadeSati::PayaHead(0, 5), std::nullopt);
}

// An entry file of the test's own in a temporary folder: every table holds one entry of
// each sign in 1900, so that every search finds its sign; tests add the entries they list.
class SadeSatiFixture : public ::testing::Test {
 protected:
  SadeSatiFixture() : file_(Database::Create(dir_.filePath(QStringLiteral("SADESAT.Dat")))) {
    for (const char* table : {"LEPH", "BEPH", "KEPH", "SEPH"}) {
      file_.Execute(
          QStringLiteral("CREATE TABLE %1 (RASHI TEXT, dt TEXT, val REAL, exitDT TEXT)").arg(QLatin1String(table)));
      for (int sign = 1; sign <= 12; ++sign) Add(table, sign, 1900, 1, 1);
    }
  }
  void Add(const char* table, int sign, int year, int month, int day) {
    file_.Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(QLatin1String(table)),
                  {QString::number(sign), QStringLiteral("%1%2%3").arg(year).arg(month, 2, 10, QLatin1Char('0'))
                                              .arg(day, 2, 10, QLatin1Char('0')),
                   (sign - 1) * 30.0 + 0.25, QStringLiteral("%1%2%3").arg(year + 2).arg(month, 2, 10, QLatin1Char('0'))
                                                 .arg(day, 2, 10, QLatin1Char('0'))});
  }
  // The fixture's chart with the Moon and Saturn in the given signs, born on 1 January of
  // `year` at noon, Delhi time.
  clsPlanets& Chart(int moonSign, int saturnSign, int year = 2000) {
    clsPerson& person = fixture_.Chart().Person();
    person.setYear(year);
    person.setGMTDIFF(QStringLiteral("5.5"));
    return fixture_.Cast(100, {{kMoon, (moonSign - 1) * 30.0 + 10}, {kSaturn, (saturnSign - 1) * 30.0 + 10}});
  }
  std::vector<SadeSati::Row> List(const clsPlanets& chart) { return Listing(chart).rows; }
  SadeSati::Listing Listing(const clsPlanets& chart) {
    SadeSati::Listing listing;
    SadeSati::ListPassages(chart, file_, listing);
    return listing;
  }

  QTemporaryDir dir_;
  Database file_;
  ChartFixture fixture_;
};

TEST_F(SadeSatiFixture, ReadsTheEntriesOfASignInDateOrderAndPassesOverBadRows) {
  auto add = [this](const char* dt, double val, const char* exitDT) {
    file_.Execute(QStringLiteral("INSERT INTO LEPH VALUES ('3', ?, ?, ?)"),
                  {QLatin1String(dt), val, QLatin1String(exitDT)});
  };
  add("20010301", 60.5, "20030601");
  add("19710301", 61.5, "19730601");
  add("2001-3-1", 60.5, "20030601");
  add("20310301", 360.0, "20330601");
  add("20310301", -0.5, "20330601");
  add("20310230", 60.0, "20330601");
  add("20410301", 60.0, "2043061");
  add("20510301", 60.0, "20490301");  // leaves before it enters
  const SadeSati::SignEntries read = SadeSati::ReadEntries(file_, QStringLiteral("LEPH"), 3);
  // Six rows passed over, and 1971 stored after 2001: listed in its place, counted as damage.
  EXPECT_EQ(read.damaged, 7);
  const std::vector<Entry>& entries = read.entries;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].entered, Day(1900, 1, 1));
  EXPECT_EQ(entries[1].entered, Day(1971, 3, 1));
  EXPECT_EQ(entries[1].left, Day(1973, 6, 1));
  EXPECT_DOUBLE_EQ(entries[1].longitude, 61.5);
  EXPECT_EQ(entries[2].entered, Day(2001, 3, 1));
  EXPECT_THROW(SadeSati::ReadEntries(file_, QStringLiteral("LEPH; DROP TABLE LEPH"), 3), std::invalid_argument);
  // An entry before the one before it has left is out of order too.
  add("20020301", 61.0, "20040601");
  EXPECT_EQ(SadeSati::ReadEntries(file_, QStringLiteral("LEPH"), 3).damaged, 8);
  EXPECT_EQ(SadeSati::LastEntryYear(file_, QStringLiteral("LEPH")), 2051);
}

TEST_F(SadeSatiFixture, SaysWhereATableEndsBeforeTheRowsAreFull) {
  for (int sign = 1; sign <= 12; ++sign) Add("LEPH", sign, 2208, 5, 1);
  // Born 2150: the five passages of 2208 and no more, so the table's end is named.
  SadeSati::Listing listing = Listing(Chart(1, 12, 2150));
  EXPECT_EQ(listing.rows.size(), 5u);
  EXPECT_EQ(listing.tableEndsIn, 2208);
  EXPECT_EQ(listing.damagedRows, 0);
  // Thirty passages before the table ends: nothing to say.
  for (int year = 2100; year < 2130; ++year) Add("LEPH", 12, year, 5, 1);
  listing = Listing(Chart(1, 12, 2098));
  EXPECT_EQ(listing.rows.size(), 30u);
  EXPECT_EQ(listing.tableEndsIn, std::nullopt);
  // A table without a single entry is damage, not a quiet empty page.
  file_.Execute(QStringLiteral("DELETE FROM LEPH"));
  EXPECT_THROW(Listing(Chart(1, 12)), SadeSati::EntryFileError);
  file_.Execute(QStringLiteral("DROP TABLE LEPH"));
  EXPECT_THROW(Listing(Chart(1, 12)), DatabaseError);
}

TEST_F(SadeSatiFixture, EachEntryOnceInDateOrder) {
  // Moon in Aries, Saturn in Taurus (the 2nd) at the birth, 1 January 2000.
  Add("LEPH", 2, 1999, 6, 1);   // running at birth: 1999-2001
  Add("LEPH", 2, 2005, 6, 1);
  Add("LEPH", 12, 2003, 2, 1);
  Add("LEPH", 12, 2003, 9, 1);  // the re-entry after Saturn's retrograde return
  Add("LEPH", 8, 1997, 3, 1);   // ended in 1999
  const std::vector<SadeSati::Row> rows = List(Chart(1, 2));
  std::vector<std::pair<Passage, OleDate>> listed;
  for (const SadeSati::Row& row : rows) listed.push_back({row.passage, row.entry.entered});
  EXPECT_EQ(listed, (std::vector<std::pair<Passage, OleDate>>{{Passage::Phase3, Day(1999, 6, 1)},
                                                              {Passage::Phase1, Day(2003, 2, 1)},
                                                              {Passage::Phase1, Day(2003, 9, 1)},
                                                              {Passage::Phase3, Day(2005, 6, 1)}}));
}

TEST_F(SadeSatiFixture, NoMoreThanThirtyRows) {
  for (int year = 1995; year <= 2060; ++year) Add("LEPH", 12, year, 5, 1);
  const std::vector<SadeSati::Row> rows = List(Chart(1, 12));
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows.front().entry.entered, Day(1998, 5, 1));
  EXPECT_EQ(rows.back().entry.entered, Day(2027, 5, 1));
}

TEST_F(SadeSatiFixture, EachAyanamshaTypeReadsItsTable) {
  Add("LEPH", 12, 2001, 1, 1);
  Add("BEPH", 12, 2002, 1, 1);
  Add("KEPH", 12, 2003, 1, 1);
  Add("SEPH", 12, 2004, 1, 1);
  const struct {
    int type;
    int year;  // 0: no table, no rows
  } cases[] = {{1, 2001}, {15, 2001}, {2, 2002}, {3, 2003}, {12, 2004}, {13, 0}, {5, 0}};
  for (const auto& c : cases) {
    fixture_.Settings().Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(c.type));
    const std::vector<SadeSati::Row> rows = List(Chart(1, 12));
    ASSERT_EQ(rows.size(), c.year ? 1u : 0u) << c.type;
    if (c.year) {
      EXPECT_EQ(rows[0].entry.entered.Year(), c.year) << c.type;
    }
  }
}

TEST_F(SadeSatiFixture, ASignWithoutEntriesIsDamage) {
  // Saturn enters every sign: a table missing one of the five would leave its passages out.
  file_.Execute(QStringLiteral("DELETE FROM LEPH WHERE RASHI = '4'"));
  Add("LEPH", 12, 2001, 1, 1);
  SadeSati::Listing listing;
  EXPECT_THROW(SadeSati::ListPassages(Chart(1, 12), file_, listing), SadeSati::EntryFileError);
  EXPECT_TRUE(listing.rows.empty());
  // A sign no passage concerns is not read.
  Add("LEPH", 4, 2001, 1, 1);
  file_.Execute(QStringLiteral("DELETE FROM LEPH WHERE RASHI = '3'"));
  EXPECT_EQ(List(Chart(1, 12)).size(), 2u);
}

TEST_F(SadeSatiFixture, PayaIsTheMoonOfTheEntryDateAtTheBirthClockTime) {
  // The Moon at noon, Delhi time, of the entry date, from a chart of its own.
  const OleDate entered = Day(2003, 2, 1);
  ChartFixture other;
  FillBirth(other.Chart().Person(), Birth{1, 2, 2003, 12, 0, QStringLiteral("5.5")});
  other.Chart().Calculate();
  const int transit = other.Chart().PlanetRashiNum(kMoon);
  Add("LEPH", Functions::WrapSign(transit - 1), 2003, 2, 1);
  Add("LEPH", Functions::WrapSign(transit - 8), 2003, 2, 1);

  clsPlanets& sameSign = Chart(transit, transit);
  const double moonBefore = *sameSign.PlanetLongi(kMoon);
  const ChartMoment zoneBefore = *sameSign.ZoneTime();
  std::vector<SadeSati::Row> rows = List(sameSign);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].entry.entered, entered);
  EXPECT_EQ(rows[0].paya, 1);
  // The chart itself is only read.
  EXPECT_EQ(*sameSign.PlanetLongi(kMoon), moonBefore);
  EXPECT_EQ(*sameSign.ZoneTime(), zoneBefore);
  EXPECT_EQ(sameSign.Person().YearValue(), 2000);
  EXPECT_EQ(sameSign.Person().DayValue(), 1);

  // The transit Moon in the 8th sign from a natal Moon in the 12th from Saturn.
  rows = List(Chart(Functions::WrapSign(transit - 7), Functions::WrapSign(transit - 8)));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].entry.entered, entered);
  EXPECT_EQ(rows[0].paya, 4);
}

TEST_F(SadeSatiFixture, APayaAfterMidnightTakenBackByTheCorrectionIsOfTheDayBefore) {
  // Born at 00:30 with an hour's summer time taken off: the birth moment is 23:30 of the day
  // before, and so is the moment of each entry date.
  ChartFixture natal;
  clsPerson& birth = natal.Chart().Person();
  FillBirth(birth, Birth{10, 5, 2001, 0, 30, QStringLiteral("5.5")});
  birth.setTimeCorr(QStringLiteral("-01.00"));
  natal.Chart().Calculate();
  ASSERT_EQ(natal.Chart().ZoneTime()->day, 9);
  const int moon = natal.Chart().PlanetRashiNum(kMoon);
  // The transit Moon's sign at a zone moment, from a chart of its own.
  auto moonAt = [](OleDate at) {
    ChartFixture other;
    FillBirth(other.Chart().Person(), Birth{at.Day(), at.Month(), at.Year(), at.Hour(), at.Minute(),
                                            QStringLiteral("5.5")});
    other.Chart().Calculate();
    return other.Chart().PlanetRashiNum(kMoon);
  };
  // An entry date on which the Moon changes sign between 23:30 of the day before and
  // 23:30 of the date itself, so the two moments give different Payas.
  OleDate entered = Day(2003, 2, 1);
  while (moonAt(entered.AddDays(-1).AddMinutes(23 * 60 + 30)) == moonAt(entered.AddMinutes(23 * 60 + 30))) {
    entered = entered.AddDays(1);
  }
  for (int sign = 1; sign <= 12; ++sign) Add("LEPH", sign, entered.Year(), entered.Month(), entered.Day());
  const std::vector<SadeSati::Row> rows = List(natal.Chart());
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(rows[0].entry.entered, entered);
  EXPECT_EQ(rows[0].paya, SadeSati::PayaHead(moonAt(entered.AddDays(-1).AddMinutes(23 * 60 + 30)), moon));
  EXPECT_NE(rows[0].paya, SadeSati::PayaHead(moonAt(entered.AddMinutes(23 * 60 + 30)), moon));
  // The birth chart itself is only read.
  EXPECT_EQ(natal.Chart().ZoneTime()->day, 9);
  EXPECT_EQ(birth.DayValue(), 10);
  EXPECT_EQ(birth.TimeCorr(), QStringLiteral("-01.00"));
}

TEST_F(SadeSatiFixture, AWorkChartThatFailsLeavesTheChartAsItWas) {
  Add("LEPH", 12, 2001, 1, 1);
  clsPlanets& chart = Chart(1, 12);
  const double moon = *chart.PlanetLongi(kMoon);
  const ChartMoment zone = *chart.ZoneTime();
  // A record the entry dates cannot be cast from: the first Paya fails.
  chart.Person().setGMTDIFF(QStringLiteral("east"));
  SadeSati::Listing listing;
  EXPECT_ANY_THROW(SadeSati::ListPassages(chart, file_, listing));
  EXPECT_TRUE(listing.rows.empty());
  EXPECT_EQ(*chart.PlanetLongi(kMoon), moon);
  EXPECT_EQ(*chart.ZoneTime(), zone);
  EXPECT_EQ(chart.Person().YearValue(), 2000);
  EXPECT_EQ(chart.Person().MonthValue(), 1);
  EXPECT_EQ(chart.Person().DayValue(), 1);
}

TEST(SadeSatiFile, ADelhiBirthOf2015ListsThePublishedPassages) {
  ProgramFixture program;
  const Database file = Database::Open(program.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat")));
  ChartFixture f;
  FillBirth(f.Chart().Person(), Birth{17, 2, 2015, 12, 0, QStringLiteral("5.5"), 28, 38, QStringLiteral("N"), 77, 13});
  f.Chart().Calculate();
  ASSERT_EQ(f.Chart().PlanetRashiNum(kMoon), 10);
  ASSERT_EQ(f.Chart().PlanetRashiNum(kSaturn), 8);
  SadeSati::Listing listing;
  SadeSati::ListPassages(f.Chart(), file, listing);
  const std::vector<SadeSati::Row>& rows = listing.rows;
  ASSERT_EQ(rows.size(), 30u);
  const struct {
    Passage passage;
    int sign;
    OleDate entered, left;
    int paya;
  } expected[] = {
      {Passage::Phase1, 9, Day(2017, 1, 26), Day(2017, 6, 21), 4},
      {Passage::Phase1, 9, Day(2017, 10, 26), Day(2020, 1, 24), 4},
      {Passage::Phase2, 10, Day(2020, 1, 24), Day(2022, 4, 29), 1},
      {Passage::Phase3, 11, Day(2022, 4, 29), Day(2022, 7, 12), 3},
      {Passage::Phase2, 10, Day(2022, 7, 12), Day(2023, 1, 17), 4},
      {Passage::Phase3, 11, Day(2023, 1, 17), Day(2025, 3, 29), 3},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    EXPECT_EQ(rows[i].passage, e.passage) << i;
    EXPECT_EQ(rows[i].entry.sign, e.sign) << i;
    EXPECT_EQ(static_cast<int>(rows[i].entry.longitude / 30) + 1, e.sign) << i;
    EXPECT_EQ(rows[i].entry.entered, e.entered) << i;
    EXPECT_EQ(rows[i].entry.left, e.left) << i;
    EXPECT_EQ(rows[i].paya, e.paya) << i;
  }
}

// The passages of a birth read from the file by a query of the test's own: every entry into
// the five signs from the Moon that leaves after the birth's day (Indian Standard Time, the
// file's zone), in date order, the first thirty. Each as "passage sign entered left".
QStringList PassagesInTheFile(const Database& file, int moonSign, const QString& birthDigits) {
  QStringList signs;
  for (int house : {12, 1, 2, 4, 8}) signs << QStringLiteral("'%1'").arg(Functions::WrapSign(moonSign + house - 1));
  Recordset rs = file.OpenQuery(
      QStringLiteral("SELECT RASHI, dt, exitDT FROM LEPH WHERE RASHI IN (%1) AND exitDT >= ? ORDER BY dt LIMIT 30")
          .arg(signs.join(u',')),
      {birthDigits});
  QStringList passages;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString sign = rs.Text(QStringLiteral("RASHI"));
    const QString exit = rs.Text(QStringLiteral("exitDT"));
    // Leaving on the birth's day itself is for the chart to settle; the births here avoid it.
    EXPECT_NE(exit, birthDigits) << sign.toStdString();
    const char* names[] = {"Phase1", "Phase2", "Phase3", "", "Kantak", "", "", "", "Ashtam"};
    const int house = Functions::WrapSign(sign.toInt() - moonSign + 1);
    passages << QStringLiteral("%1 %2 %3 %4")
                    .arg(QLatin1String(names[house == 12 ? 0 : house]), sign, rs.Text(QStringLiteral("dt")), exit);
  }
  return passages;
}

QString Digits(OleDate d) {
  return QStringLiteral("%1%2%3").arg(d.Year()).arg(d.Month(), 2, 10, QLatin1Char('0')).arg(d.Day(), 2, 10, QLatin1Char('0'));
}

QStringList Shown(const std::vector<SadeSati::Row>& rows) {
  QStringList shown;
  for (const SadeSati::Row& row : rows) {
    shown << QStringLiteral("%1 %2 %3 %4")
                 .arg(SadeSati::PassageHead(row.passage))
                 .arg(row.entry.sign)
                 .arg(Digits(row.entry.entered), Digits(row.entry.left));
  }
  return shown;
}

TEST(SadeSatiFile, ListingsAreThePassagesOfTheFile) {
  ProgramFixture program;
  const Database file = Database::Open(program.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat")));
  const struct {
    Birth birth;
    double gmtHours;
    int moonSign;
    int saturnSign;
  } births[] = {
      {{1, 1, 1900, 12, 0, QStringLiteral("5.5")}, 5.5, 9, 9},    // the first birth taken: Phase2 running
      {{9, 3, 1914, 12, 0, QStringLiteral("5.5")}, 5.5, 4, 2},
      {{20, 5, 1931, 12, 0, QStringLiteral("5.5")}, 5.5, 3, 10},  // Ashtam just begun
      {{3, 2, 1938, 22, 30, QStringLiteral("-5"), 40, 43, QStringLiteral("N"), 74, 0, QStringLiteral("W")}, -5, 12, 12},  // New York, the next day in India
      {{8, 8, 1950, 12, 0, QStringLiteral("5.5")}, 5.5, 2, 5},    // Kantak running
      {{2, 11, 1962, 12, 0, QStringLiteral("5.5")}, 5.5, 9, 10},  // Phase3 running
      {{25, 12, 1975, 12, 0, QStringLiteral("5.5")}, 5.5, 6, 4},
      {{16, 1, 1988, 12, 0, QStringLiteral("5.5")}, 5.5, 8, 9},   // Phase3 running
      {{23, 6, 1994, 12, 0, QStringLiteral("5.5")}, 5.5, 9, 11},
      {{1, 4, 2003, 12, 0, QStringLiteral("5.5")}, 5.5, 12, 2},
      {{10, 10, 2150, 12, 0, QStringLiteral("5.5")}, 5.5, 2, 3},
      {{15, 6, 2399, 12, 0, QStringLiteral("5.5")}, 5.5, 7, 8},   // the last year taken: Phase3 running
  };
  std::map<int, std::vector<SadeSati::Row>> byYear;
  for (const auto& b : births) {
    ChartFixture f;
    FillBirth(f.Chart().Person(), b.birth);
    f.Chart().Calculate();
    const int year = b.birth.year;
    ASSERT_EQ(f.Chart().PlanetRashiNum(kMoon), b.moonSign) << year;
    ASSERT_EQ(f.Chart().PlanetRashiNum(kSaturn), b.saturnSign) << year;
    SadeSati::Listing listing;
    SadeSati::ListPassages(f.Chart(), file, listing);
    EXPECT_EQ(listing.damagedRows, 0) << year;
    const OleDate birthIST = OleDate::FromParts(year, b.birth.month, b.birth.day, b.birth.hour, b.birth.minutes)
                                 .AddMinutes((5.5 - b.gmtHours) * 60);
    const QStringList expected = PassagesInTheFile(file, b.moonSign, Digits(birthIST));
    EXPECT_EQ(Shown(listing.rows), expected) << year;
    EXPECT_EQ(listing.tableEndsIn.has_value(), expected.size() < 30) << year;
    // In date order, none twice, none ended before the birth; the running one first.
    for (size_t i = 0; i < listing.rows.size(); ++i) {
      const SadeSati::Row& row = listing.rows[i];
      EXPECT_GE(row.entry.left, birthIST.DateOnly()) << year << " row " << i;
      if (i > 0) {
        EXPECT_GT(row.entry.entered, listing.rows[i - 1].entry.entered) << year << " row " << i;
      }
      EXPECT_TRUE(row.paya.has_value()) << year;
    }
    ASSERT_FALSE(listing.rows.empty()) << year;
    const bool running = SadeSati::PassageOfSign(b.saturnSign, b.moonSign).has_value();
    EXPECT_EQ(listing.rows[0].entry.entered <= birthIST, running) << year;
    if (running) {
      EXPECT_EQ(listing.rows[0].entry.sign, b.saturnSign) << year;
    }
    byYear[year] = listing.rows;
  }

  auto holds = [&byYear](int year, Passage passage, int fromYear, int toYear) {
    return std::any_of(byYear[year].begin(), byYear[year].end(), [&](const SadeSati::Row& row) {
      return row.passage == passage && row.entry.entered.Year() >= fromYear && row.entry.left.Year() <= toYear;
    });
  };
  // Moon in Sagittarius, 1994: Saturn in Pisces, the 4th from it, from 29 March 2025.
  EXPECT_TRUE(std::any_of(byYear[1994].begin(), byYear[1994].end(), [](const SadeSati::Row& row) {
    return row.passage == Passage::Kantak && row.entry.entered == Day(2025, 3, 29) && row.entry.left.Year() == 2027;
  }));
  // Moon in Cancer, 1914: the Sade Sati of the 1970s, each phase.
  for (Passage phase : {Passage::Phase1, Passage::Phase2, Passage::Phase3}) {
    EXPECT_TRUE(holds(1914, phase, 1972, 1980)) << SadeSati::PassageHead(phase).toStdString();
  }
  // 1988: Saturn in the 2nd from the Moon at birth, the running third phase first.
  EXPECT_EQ(byYear[1988][0].passage, Passage::Phase3);
  EXPECT_LT(byYear[1988][0].entry.entered, Day(1988, 1, 16));
  // A listing of thirty rows reaches well over 80 years past the birth.
  EXPECT_GE(byYear[1962].back().entry.entered.Year(), 1962 + 80);
}

}  // namespace
