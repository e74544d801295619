// SPDX-License-Identifier: GPL-3.0-or-later
// Saturn's passages over the natal Moon: the schedule of searches, the entries each takes,
// the Paya, and whole listings from a small entry file and from the built SADESAT.Dat.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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
using SadeSati::Search;

constexpr int kSaturn = 6, kMoon = 7;

OleDate Day(int y, int m, int d) { return OleDate::FromParts(y, m, d); }

std::vector<Passage> Passages(const std::vector<Search>& searches) {
  std::vector<Passage> passages;
  for (const Search& s : searches) passages.push_back(s.passage);
  return passages;
}

TEST(SadeSatiSchedule, SearchesFollowNatalSaturnsHouseFromTheMoon) {
  using P = Passage;
  const int y = 1980;
  // Saturn in the 12th: every passage from the birth year, no second group.
  const std::vector<Search> twelfth = SadeSati::Schedule(12, y);
  EXPECT_EQ(Passages(twelfth), (std::vector<P>{P::Phase1, P::Phase2, P::Phase3, P::Kantak, P::Ashtam, P::Phase1,
                                               P::Phase2, P::Phase3, P::Kantak, P::Ashtam, P::Phase1, P::Phase2,
                                               P::Phase3, P::Kantak, P::Ashtam}));
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(twelfth[i].startYear, y);
  EXPECT_EQ(twelfth[5], (Search{P::Phase1, y + 30}));
  EXPECT_EQ(twelfth[14], (Search{P::Ashtam, y + 82}));
  // In the Moon's sign: the rest of the running Sade Sati, the second group, then 40 years on.
  const std::vector<Search> first = SadeSati::Schedule(1, y);
  EXPECT_EQ(first.size(), 19u);
  EXPECT_EQ(first[0], (Search{P::Phase2, y}));
  EXPECT_EQ(first[3], (Search{P::Ashtam, y}));
  EXPECT_EQ(first[4], (Search{P::Phase1, y + 2}));
  EXPECT_EQ(first[8], (Search{P::Ashtam, y + 22}));
  EXPECT_EQ(first[9], (Search{P::Phase1, y + 40}));
  // The first Phase1 of the 30-year group by house, after the searches before it.
  const struct {
    int house;
    size_t at;
    int phase1;
  } leads[] = {{2, 8, 35}, {3, 7, 34}, {4, 7, 34}, {5, 6, 32}, {8, 6, 32}, {9, 5, 30}};
  for (const auto& l : leads) {
    const std::vector<Search> s = SadeSati::Schedule(l.house, y);
    ASSERT_GT(s.size(), l.at) << l.house;
    EXPECT_EQ(s[l.at], (Search{P::Phase1, y + l.phase1})) << "house " << l.house;
    EXPECT_EQ(s.size(), l.at + 10) << "house " << l.house;
  }
  const std::vector<Search> second = SadeSati::Schedule(2, y);
  EXPECT_EQ(second[0], (Search{P::Phase3, y + 4}));
  EXPECT_EQ(second[5], (Search{P::Phase3, y + 7}));
}

TEST(SadeSatiSchedule, HousesAndSignsCountFromTheMoon) {
  EXPECT_EQ(SadeSati::SaturnHouse(8, 10), 11);
  EXPECT_EQ(SadeSati::SaturnHouse(10, 10), 1);
  EXPECT_EQ(SadeSati::SaturnHouse(9, 10), 12);
  const struct {
    Passage passage;
    int moon;
    int sign;
  } cases[] = {{Passage::Phase1, 1, 12}, {Passage::Phase2, 1, 1}, {Passage::Phase3, 12, 1},
               {Passage::Kantak, 10, 1}, {Passage::Ashtam, 5, 12}, {Passage::Ashtam, 6, 1}};
  for (const auto& c : cases) EXPECT_EQ(SadeSati::PassageSign(c.passage, c.moon), c.sign) << c.moon;
}

TEST(SadeSatiSchedule, TablesByAyanamshaType) {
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

TEST(SadeSatiSelect, FirstWithinTwoYearsBeforeAndTwentyEightAfterThenWithinTen) {
  auto years = [](const std::vector<Entry>& taken) {
    std::vector<int> y;
    for (const Entry& e : taken) y.push_back(e.entered.Year());
    return y;
  };
  auto entries = [](std::initializer_list<int> ys) {
    std::vector<Entry> e;
    for (int y : ys) e.push_back({1, Day(y, 3, 1), 0.5, Day(y + 2, 3, 1)});
    return e;
  };
  const struct {
    const char* what;
    std::vector<Entry> entries;
    std::vector<int> taken;
  } cases[] = {
      {"two years before is taken", entries({1998, 2027}), {1998}},
      {"three years before is not", entries({1997, 2027}), {2027}},
      {"28 years after is taken", entries({2028}), {2028}},
      {"29 years after is not", entries({2029}), {}},
      {"a re-entry within a year follows", entries({2003, 2003, 2004}), {2003, 2003, 2004}},
      {"more than 10 years on is skipped", entries({2001, 2012, 2011}), {2001, 2011}},
  };
  for (const auto& c : cases) EXPECT_EQ(years(SadeSati::Select(c.entries, 2000)), c.taken) << c.what;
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

TEST_F(SadeSatiFixture, SaysWhereATableEndsBeforeTheListingDoes) {
  for (int sign = 1; sign <= 12; ++sign) Add("LEPH", sign, 2208, 5, 1);
  // Born 2150, the listing runs to 2260: the table ends in 2208.
  SadeSati::Listing listing = Listing(Chart(1, 12, 2150));
  EXPECT_EQ(listing.tableEndsIn, 2208);
  EXPECT_EQ(listing.damagedRows, 0);
  // Born 2098, it runs to 2208 and the table holds all of it.
  listing = Listing(Chart(1, 12, 2098));
  EXPECT_EQ(listing.tableEndsIn, std::nullopt);
  // A table without a single entry is damage, not a quiet empty page.
  file_.Execute(QStringLiteral("DELETE FROM LEPH"));
  EXPECT_THROW(Listing(Chart(1, 12)), SadeSati::EntryFileError);
  file_.Execute(QStringLiteral("DROP TABLE LEPH"));
  EXPECT_THROW(Listing(Chart(1, 12)), DatabaseError);
}

TEST_F(SadeSatiFixture, AnEntryTakenByTwoSearchesIsListedTwice) {
  // Moon in Aries, Saturn in Taurus (the 2nd): Phase3 is searched from 2004 and from 2007.
  Add("LEPH", 2, 2005, 6, 1);
  Add("LEPH", 12, 2003, 2, 1);
  Add("LEPH", 12, 2003, 9, 1);  // the re-entry after Saturn's retrograde return
  const std::vector<SadeSati::Row> rows = List(Chart(1, 2));
  std::vector<std::pair<Passage, int>> listed;
  for (const SadeSati::Row& row : rows) listed.push_back({row.passage, row.entry.entered.Year()});
  EXPECT_EQ(listed, (std::vector<std::pair<Passage, int>>{
                        {Passage::Phase3, 2005}, {Passage::Phase1, 2003}, {Passage::Phase1, 2003}, {Passage::Phase3, 2005}}));
  EXPECT_EQ(rows[1].entry.entered, Day(2003, 2, 1));
  EXPECT_EQ(rows[2].entry.entered, Day(2003, 9, 1));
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

TEST_F(SadeSatiFixture, APassageWithoutEntriesEndsTheListing) {
  file_.Execute(QStringLiteral("DELETE FROM LEPH WHERE RASHI = '1'"));
  Add("LEPH", 12, 2001, 1, 1);
  Add("LEPH", 2, 2002, 1, 1);
  // Phase1 (Pisces) lists its entry; Phase2 (Aries) finds none and ends the listing.
  const std::vector<SadeSati::Row> rows = List(Chart(1, 12));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].entry.sign, 12);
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
      {Passage::Phase2, 10, Day(2022, 7, 12), Day(2023, 1, 17), 4},
      {Passage::Phase3, 11, Day(2022, 4, 29), Day(2022, 7, 12), 3},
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

TEST(SadeSatiFile, BirthsAcrossTheAcceptedYearsListEveryPassage) {
  ProgramFixture program;
  const Database file = Database::Open(program.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat")));
  for (const int year : {1900, 2150, 2300, 2399}) {
    ChartFixture f;
    FillBirth(f.Chart().Person(), Birth{15, 6, year, 12, 0, QStringLiteral("5.5"), 28, 38, QStringLiteral("N"), 77, 13});
    f.Chart().Calculate();
    SadeSati::Listing listing;
    SadeSati::ListPassages(f.Chart(), file, listing);
    EXPECT_EQ(listing.tableEndsIn, std::nullopt) << year;
    EXPECT_EQ(listing.damagedRows, 0) << year;
    // Every search finds its sign's entries: the rows run on into the last groups of
    // searches, 60 years and more after the birth, unless all thirty are filled first.
    const std::vector<SadeSati::Row>& rows = listing.rows;
    ASSERT_FALSE(rows.empty()) << year;
    EXPECT_TRUE(rows.size() == 30u || rows.back().entry.entered.Year() >= year + 60)
        << year << ": " << rows.size() << " rows, the last in " << rows.back().entry.entered.Year();
    for (const SadeSati::Row& row : rows) {
      EXPECT_TRUE(row.paya.has_value()) << year;
      EXPECT_EQ(static_cast<int>(row.entry.longitude / 30) + 1, row.entry.sign) << year;
      EXPECT_LT(row.entry.entered, row.entry.left) << year;
    }
  }
}

}  // namespace
