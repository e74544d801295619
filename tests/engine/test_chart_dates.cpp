// SPDX-License-Identifier: GPL-3.0-or-later
// Date arithmetic of the chart: decimal periods, the weekdays on which the solar year and
// month began, and the small moves of the birth record.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ChartFixture.h"
#include "support/EphemerisSiderealSun.h"
#include "support/FixedEphemeris.h"

namespace {

OleDate At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return OleDate::FromParts(y, mo, d, h, mi, s); }

void ExpectSameSecond(OleDate actual, OleDate expected) {
  EXPECT_NEAR(actual.Days(), expected.Days(), 0.5 / 86400.0)
      << actual.Year() << "-" << actual.Month() << "-" << actual.Day() << " " << actual.Hour() << ":"
      << actual.Minute() << ":" << actual.Second();
}

TEST(ChartDates, AddDecValToDateCascadesDownToSeconds) {
  const struct {
    OleDate from;
    double amount;
    int unit;
    OleDate to;
  } cases[] = {
      {At(2000, 1, 1), 1.5, 1, At(2001, 7, 2, 15, 4, 36)},
      {At(2000, 1, 1), -0.5, 1, At(1999, 7, 2, 8, 55, 24)},
      {At(2000, 2, 29, 6), 1, 1, At(2001, 2, 28, 6)},     // whole years on the calendar
      {At(2000, 1, 1), 2.75, 3, At(2000, 1, 3, 18)},
      {At(2000, 1, 1), 1.5, 4, At(2000, 1, 1, 1, 30)},
      {At(2000, 1, 1), 90.5, 5, At(2000, 1, 1, 1, 30, 30)},
      {At(2000, 1, 1), 59.9, 6, At(2000, 1, 1, 0, 0, 59)},  // the part of a second dropped
      // Before the date count's origin, where the time of day still runs forward.
      {At(1899, 12, 29, 6), 0.25, 3, At(1899, 12, 29, 12)},
      {At(1900, 1, 1, 3), -1.25, 1, At(1898, 10, 1, 19, 27, 42)},
  };
  for (const auto& c : cases) {
    int unit = c.unit;
    ExpectSameSecond(clsPlanets::AddDecValToDate(c.from, c.amount, unit), c.to);
    EXPECT_EQ(unit, 6);
  }
  for (int other : {0, 2, 7, -1}) {
    int unit = other;
    EXPECT_EQ(clsPlanets::AddDecValToDate(At(2000, 1, 1), 1.5, unit), At(2000, 1, 1)) << other;
    EXPECT_EQ(unit, other);
  }
}

TEST(ChartDates, DateAddExAddsWholeUnits) {
  const OleDate from = At(2000, 1, 31, 10);
  const struct {
    const char* interval;
    double number;
    OleDate to;
  } cases[] = {{"yyyy", 1, At(2001, 1, 31, 10)}, {"m", 1, At(2000, 2, 29, 10)},  {"q", -1, At(1999, 10, 31, 10)},
               {"d", 1.9, At(2000, 2, 1, 10)},   {"ww", 1, At(2000, 2, 7, 10)},  {"h", -11, At(2000, 1, 30, 23)},
               {"N", 90, At(2000, 1, 31, 11, 30)}, {"s", 61, At(2000, 1, 31, 10, 1, 1)}};
  for (const auto& c : cases) ExpectSameSecond(clsPlanets::DateAddEx(c.interval, c.number, from), c.to);
  EXPECT_THROW(clsPlanets::DateAddEx(QStringLiteral("x"), 1, from), std::invalid_argument);
}

TEST(ChartDates, AddDaysToDOBCrossesOneMonthBoundary) {
  ChartFixture f;
  clsPerson& r = f.Chart().Person();
  const struct {
    int day, month, year, additive;
    int toDay, toMonth, toYear, left;
  } cases[] = {
      {1, 3, 2000, -1, 29, 2, 2000, -1}, {1, 3, 1900, -1, 28, 2, 1900, -1}, {30, 1, 2000, 5, 4, 2, 2000, 4},
      {10, 5, 2000, 3, 13, 5, 2000, 3},  {31, 12, 1999, 1, 1, 1, 2000, 1},  {1, 1, 2000, -1, 31, 12, 1999, -1},
      {31, 1, 2000, 0, 31, 1, 2000, 0},  {15, 6, 2000, -14, 1, 6, 2000, -14}, {15, 6, 2000, 15, 30, 6, 2000, 15},
  };
  for (const auto& c : cases) {
    r.setDay(c.day);
    r.setMonth(c.month);
    r.setYear(c.year);
    int additive = c.additive;
    f.Chart().AddDaysToDOB(additive);
    EXPECT_EQ(r.DayValue(), c.toDay) << c.day << "/" << c.month << "/" << c.year << " " << c.additive;
    EXPECT_EQ(r.MonthValue(), c.toMonth) << c.day << "/" << c.month << "/" << c.year << " " << c.additive;
    EXPECT_EQ(r.YearValue(), c.toYear) << c.day << "/" << c.month << "/" << c.year << " " << c.additive;
    EXPECT_EQ(additive, c.left) << c.day << "/" << c.month << "/" << c.year << " " << c.additive;
  }

  f.Chart().SetBirthDate(At(1985, 7, 14, 21, 5));
  EXPECT_EQ(r.GetBirthDate(), At(1985, 7, 14, 21, 5));
  EXPECT_EQ(r.AMPMValue(), 2);
}

TEST(ChartDates, FirstDayOfMonthSearchesForTheStartOfTheSunsSign) {
  ChartFixture f;
  const struct {
    double sun, wanted;
  } cases[] = {{45, 30}, {15, 0}, {0, 0}, {30, 30}, {359.9, 330}, {329.99, 300}};
  for (const auto& c : cases) {
    clsPlanets& chart = f.Cast(0, {{1, c.sun}});
    int calls = 0;
    const int weekday = chart.FirstDayOfMonth(
        [&](int body, double wanted, double accuracy, const clsPlanets& base) {
          ++calls;
          EXPECT_EQ(body, 1);
          EXPECT_EQ(wanted, c.wanted) << c.sun;
          // Fine enough to stop on a minute less than a minute from the entry.
          EXPECT_LE(accuracy, 0.025);
          EXPECT_EQ(&base, &chart);
          return At(2024, 3, 14, 23, 59);  // a Thursday
        });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(weekday, 5) << c.sun;
  }
}

// The UT moment between from and to (the Sun crossing it once) at which the sidereal Sun
// reaches a longitude, to the millisecond.
OleDate SunReaches(double longitude, OleDate from, OleDate to) {
  return UTOfJulianDay(SunReachesBetween(longitude, JulianDayOfUT(from), JulianDayOfUT(to)));
}

class SolarYear : public ::testing::Test {
 protected:
  // The chart of a zone moment, hours east of GMT.
  clsPlanets& Birth(OleDate zone, double gmtDiff) {
    clsPerson& r = f_.Chart().Person();
    r.SetBirthDate(zone);
    r.setGMTDIFF(QString::number(gmtDiff));
    f_.Chart().Calculate();
    return f_.Chart();
  }
  ChartFixture f_;
};

TEST_F(SolarYear, FirstDayOfYearIsTheWeekdayOfTheSunsEntryIntoAries) {
  for (int year : {1951, 1977, 1996, 2013, 2031}) {
    const OleDate crossing = SunReaches(0, At(year, 4, 1), At(year, 4, 30));
    // A zone that puts the crossing at about 5:00 on its clock.
    const int gmtDiff = static_cast<int>(std::lround(5.0 - (crossing.Days() - crossing.DateOnly().Days()) * 24));
    const int weekday = crossing.AddHours(gmtDiff).Weekday();
    for (const OleDate& birth : {At(year, 5, 20, 10), At(year, 8, 15, 22, 30), At(year, 12, 10, 4), At(year + 1, 3, 1, 10)}) {
      EXPECT_EQ(Birth(birth, gmtDiff).FirstDayOfYear(), weekday) << year << " " << birth.Month();
    }
  }
}

TEST_F(SolarYear, TheYearBeganOnTheDateOfTheEntryNotOfTheBirth) {
  // The Sun at 0.3 degrees some seven hours after the entry, just after a midnight: the
  // year began on the day before, the date of the entry, not on the birth's own weekday.
  const OleDate ut = SunReaches(0.3, At(2010, 4, 1), At(2010, 4, 30));
  const int gmtDiff = static_cast<int>(std::lround(3.0 - (ut.Days() - ut.DateOnly().Days()) * 24));
  const OleDate zone = ut.AddHours(gmtDiff);
  const OleDate birth = At(zone.Year(), zone.Month(), zone.Day(), zone.Hour(), zone.Minute());
  clsPlanets& chart = Birth(birth, gmtDiff);
  ASSERT_NEAR(chart.LysPlnt(1), 0.3, 0.01);
  const int entryWeekday = SunReaches(0, ut.AddDays(-1), ut).AddHours(gmtDiff).Weekday();
  ASSERT_NE(entryWeekday, birth.Weekday());
  EXPECT_EQ(chart.FirstDayOfYear(), entryWeekday);
}

TEST_F(SolarYear, AnEntryMinutesFromAMidnightKeepsItsOwnDate) {
  // Years whose Sun entered Aries a minute or a few before or after a midnight of the zone's
  // clock (the minutes checked here): the year lord's day is the date of the entry, for
  // births hours, days and a year after it, the last a day before the next entry.
  const struct {
    int year;
    double zone;
    double minutesAfterMidnight;
  } years[] = {{1903, 9, -1.87}, {1937, -8, 1.66},  {1956, -5, -1.52},
               {1995, -5, -3.62}, {2001, 5.75, 3.14}, {2044, 5.5, 2.63}};
  for (const auto& y : years) {
    const OleDate entryUt = SunReaches(0, At(y.year, 3, 25), At(y.year, 4, 25));
    const OleDate entry = entryUt.AddHours(y.zone);
    const double nearestMidnight = std::round(entry.Days());
    ASSERT_NEAR((entry.Days() - nearestMidnight) * 1440, y.minutesAfterMidnight, 0.01) << y.year;
    const int weekday = entry.Weekday();
    for (double daysOn : {0.125, 10.0, 200.0, 364.0}) {
      const OleDate later = entry.AddDays(daysOn);
      const OleDate birth = At(later.Year(), later.Month(), later.Day(), later.Hour(), later.Minute());
      EXPECT_EQ(Birth(birth, y.zone).FirstDayOfYear(), weekday) << y.year << " +" << daysOn << " days";
    }
  }
}

TEST_F(SolarYear, AnEntrySecondsFromAMidnightKeepsItsOwnDate) {
  // Entries into Aries (the year, and the month of a birth in Aries) and into other signs
  // (the month), each with a zone whole minutes from GMT that puts it the seconds given
  // before or after a midnight of the zone's clock. The search stops on a minute up to
  // some 37 seconds from the entry, across the midnight from it for those before; the lords
  // take the date of the entry itself.
  const struct {
    double sign;
    int year, month;              // the month, UT, in which the Sun enters the sign
    double secondsAfterMidnight;  // negative before it
  } entries[] = {
      {0, 1968, 4, -14.09},  {0, 1933, 4, -9.50},    {0, 2024, 4, -25.85},  {0, 1962, 4, 10.98},
      {0, 1972, 4, 13.68},   {120, 1983, 8, -25.91}, {210, 2018, 11, -8.68}, {180, 2024, 10, -8.04},
      {270, 2029, 1, -9.31}, {30, 2012, 5, 9.83},    {270, 2011, 1, 11.94},
  };
  for (const auto& e : entries) {
    const OleDate entryUt = SunReaches(e.sign, At(e.year, e.month, 1), At(e.year, e.month + 1, 1));
    const double utSeconds = (entryUt.Days() - entryUt.DateOnly().Days()) * 86400;
    int zoneMinutes = static_cast<int>(std::lround((e.secondsAfterMidnight - utSeconds) / 60));
    zoneMinutes = (zoneMinutes % 1440 + 1440) % 1440;
    if (zoneMinutes > 14 * 60) zoneMinutes -= 1440;
    const double zone = zoneMinutes / 60.0;
    const OleDate entry = entryUt.AddMinutes(zoneMinutes);
    const double fromMidnight = (entry.Days() - std::round(entry.Days())) * 86400;
    ASSERT_NEAR(fromMidnight, e.secondsAfterMidnight, 0.1) << e.sign << " " << e.year;
    const int weekday = entry.Weekday();
    for (double daysOn : {0.125, 20.0, 300.0}) {
      // Months later only the year is still the one the entry began.
      if (daysOn > 30 && e.sign != 0) continue;
      const OleDate later = entry.AddDays(daysOn);
      const OleDate birth = At(later.Year(), later.Month(), later.Day(), later.Hour(), later.Minute());
      clsPlanets& chart = Birth(birth, zone);
      if (daysOn < 30) {
        EXPECT_EQ(chart.FirstDayOfMonth(), weekday) << e.year << " at " << e.sign << " +" << daysOn << " days";
      }
      if (e.sign == 0) {
        EXPECT_EQ(chart.FirstDayOfYear(), weekday) << e.year << " +" << daysOn << " days";
      }
    }
  }
}

TEST_F(SolarYear, TheYearOfABirthInDenverBeganOnTheFridayOfItsEntry) {
  // Born 1 August 1968 at noon, 39:44 N 104:59 W, seven hours behind GMT: the Sun entered
  // Aries 14 seconds before the midnight that ended Friday 12 April on that clock.
  const OleDate entry = SunReaches(0, At(1968, 4, 10), At(1968, 4, 16)).AddHours(-7);
  ASSERT_NEAR((entry.Days() - At(1968, 4, 13).Days()) * 86400, -14.09, 0.1);
  clsPerson& r = f_.Chart().Person();
  r.setLatDeg(39);
  r.setLatMT(44);
  r.setTextNS(QStringLiteral("N"));
  r.setLongDeg(104);
  r.setLongMT(59);
  r.setTextEW(QStringLiteral("W"));
  EXPECT_EQ(Birth(At(1968, 8, 1, 12), -7).FirstDayOfYear(), 6);
}

TEST_F(SolarYear, FirstDayOfMonthIsTheWeekdayOfTheSunsEntryIntoItsSign) {
  // Births some days into Taurus, Leo and Capricorn; a zone that puts each entry mid-morning,
  // far from the day's ends, so the minute the search stops at cannot change the weekday.
  const struct { int year, month, day; double sign; } births[] = {
      {1977, 5, 25, 30}, {2013, 8, 30, 120}, {2031, 1, 25, 270}};
  for (const auto& b : births) {
    const OleDate birthUt = At(b.year, b.month, b.day, 12);
    const OleDate entry = SunReaches(b.sign, birthUt.AddDays(-28), birthUt);
    const int gmtDiff = static_cast<int>(std::lround(9.0 - (entry.Days() - entry.DateOnly().Days()) * 24));
    const int weekday = entry.AddHours(gmtDiff).Weekday();
    EXPECT_EQ(Birth(birthUt.AddHours(gmtDiff), gmtDiff).FirstDayOfMonth(), weekday) << b.year;
  }
}

TEST(ChartDates, FirstDayOfYearEndsWhenTheSunNeverComesRound) {
  // An ephemeris whose Sun stands still at 100 degrees: the search gives up and answers.
  FixedEphemeris ephemeris;
  ephemeris.longitudes[Ephemeris::Sun] = 100;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages, &ephemeris);
  clsPerson& r = chart.Person();
  r.SetBirthDate(At(2000, 6, 1, 12));
  r.setGMTDIFF(QStringLiteral("0"));
  r.setTextNS(QStringLiteral("N"));
  r.setTextEW(QStringLiteral("E"));
  chart.Calculate();
  const int weekday = chart.FirstDayOfYear();
  EXPECT_GE(weekday, 1);
  EXPECT_LE(weekday, 7);
}

}  // namespace
