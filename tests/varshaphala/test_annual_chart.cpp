// SPDX-License-Identifier: GPL-3.0-or-later
// Casting the annual chart: folding the return's weekday and time, putting it on a date,
// the whole cast against the Sun's return found here by a search of its own, and what a
// bad year table, a return past the ephemeris files or a broken ephemeris leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <vector>

#include "support/Births.h"
#include "support/EphemerisSiderealSun.h"
#include "support/WideBirths.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/YearTable.h"

namespace {

using AnnualChart::Fold;
using AnnualChart::ToMinutes;

// Fold takes minutes counted as weekday x 1440 plus the time of day, with Sunday as 1. A weekday
// of at most 7 with its time, plus a year record of under 7 days, stays below 15 days, which is
// why 15 x 1440 is already refused.
TEST(AnnualChart, FoldsTheReturnIntoAWeekdayAndTime) {
  struct Case {
    double minutes;
    // Weekday, hours, minutes and seconds, without leading zeros.
    const char* text;
  };
  // The first sum is 8 d 24:15:30, that is 9 d 0:15:30, and 9 - 7 leaves weekday 2. An exact
  // multiple of seven days must give 7 and not 0, so 14 x 1440 reads as Saturday at midnight.
  const Case cases[] = {
      // Wednesday 10:30:00 plus 4 d 13:45:30.
      {ToMinutes(4, 10, 30, 0) + ToMinutes(4, 13, 45, 30), "2:0:15:30"},
      // Wednesday 23:50 plus 20 minutes: the next weekday just after midnight.
      {ToMinutes(4, 23, 50, 0) + ToMinutes(0, 0, 20, 0), "5:0:10:0"},
      {3 * 1440.0, "3:0:0:0"},
      {14 * 1440.0, "7:0:0:0"},
      {1440.0 + 60.0, "1:1:0:0"},
      {1440.0 + 59.5, "1:0:59:30"},
  };
  for (const Case& c : cases) {
    // The assertion ends the test on an empty result, since the next line dereferences it.
    ASSERT_TRUE(Fold(c.minutes).has_value()) << c.minutes;
    EXPECT_EQ(Fold(c.minutes)->Text(), QString::fromLatin1(c.text)) << c.minutes;
  }
  // Sums no weekday and year record give are refused at once, never counted down.
  for (const double x : {-1.0, 1e300, -1e300, 15 * 1440.0, std::nan("")}) EXPECT_FALSE(Fold(x).has_value()) << x;
}

// The shift to the wanted weekday is kept within three days either way. From Tuesday (3), Friday
// (6) is three ahead and stays so, while Saturday (7) is four ahead and becomes three back.
TEST(AnnualChart, MovesTheAnniversaryToTheNearestDateOfTheWeekday) {
  struct Case {
    OleDate anniversary;
    int weekday;
    OleDate date;
  };
  // The anniversary's time of day is dropped: noon on Wednesday 1 January 2025 moved to weekday 3
  // gives plain 31 December 2024, and 18:00 on a day that already fits gives that date alone.
  const Case cases[] = {
      {OleDate::FromParts(2011, 4, 2), 1, OleDate::FromParts(2011, 4, 3)},     // Saturday to Sunday
      {OleDate::FromParts(2011, 4, 3), 7, OleDate::FromParts(2011, 4, 2)},     // Sunday to Saturday
      {OleDate::FromParts(2011, 4, 5), 5, OleDate::FromParts(2011, 4, 7)},     // Tuesday to Thursday
      {OleDate::FromParts(2011, 4, 5), 2, OleDate::FromParts(2011, 4, 4)},     // Tuesday to Monday
      {OleDate::FromParts(2011, 4, 5), 7, OleDate::FromParts(2011, 4, 2)},     // four ahead is three back
      {OleDate::FromParts(2011, 4, 5), 6, OleDate::FromParts(2011, 4, 8)},
      {OleDate::FromParts(2025, 1, 1, 12), 3, OleDate::FromParts(2024, 12, 31)},
      {OleDate::FromParts(2011, 4, 5, 18), 3, OleDate::FromParts(2011, 4, 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnualChart::NearestWeekday(c.anniversary, c.weekday), c.date);
  // A half goes to the even second, so 29.5 and 30.5 both give 30. Rounding halves up would make
  // the second one 31.
  EXPECT_EQ(AnnualChart::StoredSeconds(29.5f), 30);
  EXPECT_EQ(AnnualChart::StoredSeconds(30.5f), 30);
}

double JulianDayOf(const ChartMoment& ut) { return JulianDayOfUT(ut.DateTime()); }

// An ephemeris whose Sun stands still: no return can be found with it.
class StillSun : public SwissEphemeris {
 public:
  Position Calculate(double julianDayET, int body) const override {
    Position p = SwissEphemeris::Calculate(julianDayET, body);
    // The real position is worked out first and just this longitude replaced, so the other bodies
    // and the rest of the Sun's position stay usable.
    if (body == Sun) p.longitude = 100;
    return p;
  }
};

// Natal gives a calculated birth chart and Blank an empty one for Cast to fill. Measure then
// compares the two, so it needs a cast that succeeded: it dereferences the annual chart's time and
// Sun.
class AnnualCast : public ::testing::Test {
 protected:
  std::shared_ptr<clsPlanets> Natal(const Birth& birth) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    FillBirth(chart->Person(), birth);
    // The birth data must be in place before this call, which works the chart out from them.
    chart->Calculate();
    return chart;
  }
  std::shared_ptr<clsPlanets> Blank() { return std::make_shared<clsPlanets>(settings_, messages_); }

  // How far the annual chart's moment and Sun lie from the return found here.
  struct Spread {
    // The stricter of the two measures: the Sun moves about 0.04 arcseconds in a second of time,
    // so an error of 1 arcsecond would already be some 24 seconds.
    double seconds;
    double arcSeconds;
  };
  Spread Measure(const clsPlanets& natal, const clsPlanets& annual, int years) {
    const double natalSun = natal.LysPlnt(1);
    // The return lies within three days of the birth moment plus whole sidereal years.
    const double near = JulianDayOf(*natal.UniversalTime()) + years * 365.256363;
    // The Sun covers about six degrees in these six days, so it passes the natal longitude once
    // and the search cannot settle on another year's return.
    const double exact = SunReachesBetween(natalSun, near - 3, near + 3);
    // Days become seconds and degrees become arcseconds. Both are taken without sign, so early and
    // late count alike.
    return {std::abs(JulianDayOf(*annual.UniversalTime()) - exact) * 86400,
            std::abs(ArcFromTo(natalSun, annual.LysPlnt(1))) * 3600};
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
};

TEST_F(AnnualCast, TheTableGivesTheFirstEstimate) {
  struct Case {
    Birth birth;
    int years;
    int day, month, year, hour, minutes;
  };
  // The first birth is a Saturday at 18:52. Adding 3 d 5 h 27 min for 75 years gives Wednesday
  // 00:19, and the nearest Wednesday to the anniversary, Monday 4 April 2011, is the 6th. In the
  // second the weekday falls back from Wednesday 1 January 2025 to Tuesday, so the return lies in
  // the year before.
  const Case cases[] = {
      {{.day = 4, .month = 4, .year = 1936, .hour = 18, .minutes = 52, .gmt = "5.5"}, 75, 6, 4, 2011, 0, 19},
      {{.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = "5.5"}, 25, 31, 12, 2024, 21, 49},
      {{.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = "5.5"}, 0, 1, 1, 2000, 12, 0},
  };
  const QString table = YearTable::Text();
  for (const Case& c : cases) {
    const auto natal = Natal(c.birth);
    // The increment is dereferenced unchecked, so the years in the cases must have a record in the
    // table.
    const OleDate mean = AnnualChart::MeanReturn(*natal, c.years, *AnnualChart::Increment(table, c.years));
    EXPECT_EQ(mean.DateOnly(), OleDate::FromParts(c.year, c.month, c.day)) << c.years;
    EXPECT_EQ(mean.Hour(), c.hour) << c.years;
    EXPECT_EQ(mean.Minute(), c.minutes) << c.years;
  }
}

// The first of the wide births: both sides of the equator and of Greenwich, 29 February,
// before sunrise and near midnight, early and late in the accepted years.
const std::span<const Birth> kReturnBirths(kWideBirths.data(), 9);

TEST_F(AnnualCast, CastsAtTheSunsReturnToTheSecond) {
  const QString table = YearTable::Text();
  for (const Birth& birth : kReturnBirths) {
    const auto natal = Natal(birth);
    // 0 and 99 are the ends of the table; -1 and 100 are refused. Year 0 must lead back to the
    // birth moment itself.
    for (const int n : {0, 1, 25, 60, 99}) {
      // A fresh chart for each year, so that no value left by an earlier cast can pass for a
      // result.
      const auto annual = Blank();
      ASSERT_TRUE(AnnualChart::Cast(natal, annual, n, table, messages_).cast) << birth.year << " n " << n;
      const Spread s = Measure(*natal, *annual, n);
      EXPECT_LE(s.seconds, 1.0) << birth.year << " n " << n;
      EXPECT_LE(s.arcSeconds, 1.0) << birth.year << " n " << n;
      // The record holds the moment to the second, in zone time and without a correction.
      const clsPerson& r = annual->Person();
      const ChartMoment& zone = *annual->ZoneTime();
      const ChartMoment record{r.YearValue(), r.MonthValue(), r.DayValue(), r.HourValue(), r.MinutesValue(),
                               r.SecondsValue()};
      EXPECT_EQ(record, zone);
      // The annual chart keeps the birth's zone, whatever place the year is spent in.
      EXPECT_EQ(r.GMTDIFF(), natal->Person().GMTDIFF());
    }
  }
  // The natal charts report to the same sink, so this asks for silence from their calculation as
  // well as from the casts.
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(AnnualCast, DelhiIn1990) {
  const auto natal = Natal(kReturnBirths[0]);
  const auto annual = Blank();
  const AnnualChart::VarshaCast cast = AnnualChart::Cast(natal, annual, 25, YearTable::Text(), messages_);
  ASSERT_TRUE(cast.cast);
  const OleDate at = annual->ZoneTime()->DateTime();
  EXPECT_LE(std::abs(at.Days() - OleDate::FromParts(1990, 7, 27, 22, 39, 50).Days()) * 86400, 1.0)
      << AnnualChart::MomentText(at).toStdString();
  EXPECT_EQ(annual->Sign(0), 12);  // Pisces
  EXPECT_EQ(cast.varsha->MunthaHouse(), 9);
  EXPECT_EQ(cast.varsha->Varsheswara(), 5);  // Jupiter
  // The Lagna's longitude has a field of its own, and index 0 of VarshaLongi stays empty even
  // after a good cast. VarshaHouse does use index 0, where the Lagna is in house 1.
  EXPECT_EQ(cast.VarshaLagnaLongi, annual->PlanetLongi(0));
  EXPECT_EQ(cast.VarshaLongi[1], annual->PlanetLongi(1));
  EXPECT_FALSE(cast.VarshaLongi[0].has_value());
  EXPECT_EQ(cast.VarshaHouse[0], 1);
}

TEST_F(AnnualCast, ASweepOfBirthsAndYearsFindsEveryReturn) {
  // The fixed seed repeats the same births on each run with the same standard library; another
  // library's distributions may draw others. An added or moved draw changes the births that follow
  // it.
  std::mt19937 random(20261212);
  const double gmts[] = {-10, -5, -3.5, 0, 1, 5.5, 5.75, 9, 10, 12.75};
  std::vector<double> seconds;
  std::vector<double> arcSeconds;
  const QString table = YearTable::Text();
  // Counts casts and not draws, so births skipped below are replaced and the figures rest on 300
  // returns.
  while (seconds.size() < 300) {
    Birth b;
    b.year = std::uniform_int_distribution(1900, 2350)(random);
    b.month = std::uniform_int_distribution(1, 12)(random);
    // Stopping at 28 keeps the date valid in every month.
    b.day = std::uniform_int_distribution(1, 28)(random);
    b.hour = std::uniform_int_distribution(0, 23)(random);
    b.minutes = std::uniform_int_distribution(0, 59)(random);
    b.gmt = QString::number(gmts[std::uniform_int_distribution<size_t>(0, std::size(gmts) - 1)(random)]);
    b.latDeg = std::uniform_int_distribution(0, 60)(random);
    b.ns = random() % 2 ? QStringLiteral("N") : QStringLiteral("S");
    b.longDeg = std::uniform_int_distribution(0, 179)(random);
    b.ew = random() % 2 ? QStringLiteral("E") : QStringLiteral("W");
    const int n = std::uniform_int_distribution(0, 99)(random);
    const auto natal = Natal(b);
    // A birth in 2350 with 99 years would reach 2449, past the covered years, where a refusal is
    // the right answer and there is nothing to measure.
    if (!AnnualChart::ReturnCovered(natal->ZoneTime()->DateTime(), n)) continue;
    const auto annual = Blank();
    ASSERT_TRUE(AnnualChart::Cast(natal, annual, n, table, messages_).cast) << b.year << " n " << n;
    const Spread s = Measure(*natal, *annual, n);
    EXPECT_LE(s.arcSeconds, 1.0) << b.year << " n " << n;
    EXPECT_LE(s.seconds, 1.0) << b.year << " n " << n;
    seconds.push_back(s.seconds);
    arcSeconds.push_back(s.arcSeconds);
  }
  // The largest value and the median printed below are read by position, which needs sorted lists.
  std::sort(seconds.begin(), seconds.end());
  std::sort(arcSeconds.begin(), arcSeconds.end());
  std::printf("annual return over %zu casts: time max %.3f s, median %.3f s; Sun max %.4f\", median %.4f\"\n",
              seconds.size(), seconds.back(), seconds[seconds.size() / 2], arcSeconds.back(),
              arcSeconds[arcSeconds.size() / 2]);
}

TEST_F(AnnualCast, ABadTableLeavesTheYearUncast) {
  struct Case {
    std::optional<QString> table;
    int years;
  };
  const QString good = YearTable::Text();
  // A record is year, days, hours, minutes, seconds. The first cases lack a usable record for the
  // year asked; those for year 1 do name it, so it is the value out of range that refuses them,
  // such as 7 days, 24 hours or 60 seconds.
  const Case cases[] = {
      {std::nullopt, 3},
      {good, 100},
      {good, -1},
      {QStringLiteral("[YEAR]0,0,0,0,0[/YEAR]"), 3},
      {QStringLiteral("[YEAR]3,1,2,3[/YEAR]"), 3},
      {QStringLiteral("[YEAR]3,1,2,3,4"), 3},
      {QStringLiteral("[YEAR]3,1,x,3,4[/YEAR]"), 3},
      // Numbers that would once have kept the fold counting for good, or cast another moment.
      {QStringLiteral("[YEAR]1,1e300,0,0,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,-1e300,0,0,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,-3,0,0,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,7,0,0,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,1,24,0,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,1,6,-30,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,1,6,600,0[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,1,6,9,60[/YEAR]"), 1},
      {QStringLiteral("[YEAR]1,1,6,9,-0.5[/YEAR]"), 1},
  };
  const auto natal = Natal(Birth{});
  for (const Case& c : cases) {
    // A sink for each case, so that the count below is of this cast's messages alone.
    RecordingMessageSink messages;
    const auto annual = Blank();
    const auto cast = AnnualChart::Cast(natal, annual, c.years, c.table, messages);
    EXPECT_FALSE(cast.cast) << c.years;
    EXPECT_FALSE(annual->PlanetLongi(1).has_value());
    EXPECT_FALSE(cast.VarshaLagnaLongi.has_value());
    EXPECT_FALSE(cast.VarshaLongi[1].has_value());
    EXPECT_FALSE(cast.VarshaHouse[0].has_value());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("CONYEAR.DAT")));
    EXPECT_TRUE(messages.shown.front().text.contains(QString::number(c.years)));
    // The calculator stands, with nothing to say.
    ASSERT_TRUE(cast.varsha);
    EXPECT_EQ(cast.varsha->Varsheswara(), 0);
    EXPECT_EQ(cast.varsha->PanchBalaTotal(1), 0);
    EXPECT_EQ(cast.varsha->HarshaBalaDet(1), 0);
    EXPECT_EQ(cast.varsha->MunthaHouse(), 0);
  }
  // The edges of the ranges are records like any other.
  EXPECT_TRUE(AnnualChart::Increment(QStringLiteral("[YEAR]1,6,23,59,59.99[/YEAR]"), 1).has_value());
  // Increment checks the ranges and not whether the shift suits the year: zero is accepted for
  // year 1, though a year really moves the weekday on by more than a day.
  EXPECT_TRUE(AnnualChart::Increment(QStringLiteral("[YEAR]1,0,0,0,0[/YEAR]"), 1).has_value());
}

TEST_F(AnnualCast, AReturnPastTheEphemerisFilesIsNotCast) {
  // Born in mid-2350: the returns run to 2399; one of 30 December only to 2398, since its
  // 2399 return may fall in 2400.
  EXPECT_EQ(AnnualChart::LastCoveredYear(OleDate::FromParts(2350, 6, 15, 10, 0)), 2399);
  EXPECT_EQ(AnnualChart::LastCoveredYear(OleDate::FromParts(2350, 12, 30, 10, 0)), 2398);
  // Far from the last covered year the table sets the limit: 1980 + 99 = 2079.
  EXPECT_EQ(AnnualChart::LastCoveredYear(OleDate::FromParts(1980, 8, 15, 10, 0)), 2079);
  const auto natal = Natal({.day = 15, .month = 6, .year = 2350, .hour = 10, .minutes = 0, .gmt = "5.5"});
  // The returns fall in 2399 and 2401. The table has records for both years, so the refusal of the
  // second comes from the ephemeris range.
  for (const int n : {49, 51}) {
    RecordingMessageSink messages;
    const auto annual = Blank();
    const bool cast = AnnualChart::Cast(natal, annual, n, YearTable::Text(), messages).cast;
    EXPECT_EQ(cast, n == 49);
    if (n == 49) continue;
    EXPECT_FALSE(annual->PlanetLongi(1).has_value());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("2401"))) << messages.shown.front().text.toStdString();
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("1800 to 2399")));
  }
}

TEST_F(AnnualCast, AReturnThatCannotBeBracketedIsNotCast) {
  const auto natal = Natal(Birth{});
  const StillSun broken;
  // The natal chart uses the working ephemeris, so the longitude sought is a real one and the
  // search for it is what fails. The ephemeris is declared before the chart that is given its
  // address, and so outlives it.
  const auto annual = std::make_shared<clsPlanets>(settings_, messages_, &broken);
  RecordingMessageSink messages;
  const AnnualChart::VarshaCast cast = AnnualChart::Cast(natal, annual, 30, YearTable::Text(), messages);
  EXPECT_FALSE(cast.cast);
  EXPECT_FALSE(annual->PlanetLongi(1).has_value());
  EXPECT_FALSE(cast.VarshaLagnaLongi.has_value());
  // Exactly one message, and checked before front(), which must not be called on an empty list.
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("2030"))) << messages.shown.front().text.toStdString();
}

}  // namespace
