// SPDX-License-Identifier: GPL-3.0-or-later
// The seventeen upagrahas: arcs from the Sun, and the Lagna at moments of the day or night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/OleDate.h"
#include "platform/RecordingMessageSink.h"
#include "queries/UpagrahaTiming.h"
#include "support/Births.h"
#include "support/ChartFixture.h"
#include "support/EphemerisSunDay.h"
#include "support/HorizonBirths.h"

namespace {

constexpr int kKala = 10, kYamakantaka = 14, kGulika = 16, kMandi = 17;
constexpr int kSunday = 1, kMonday = 2, kTuesday = 3, kWednesday = 4, kThursday = 5, kSaturday = 7;

TEST(Upagrahas, ArcsFromTheSun) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(100, {{1, 10}});
  const double expected[] = {143.3333, 216.6667, 36.6667, 323.3333, 340, 90, 130, 196.6667, 276.6667};
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(chart.UpagrahaLongi(n), expected[n - 1], 1e-4) << n;
  EXPECT_NEAR(chart.DhumaLongi(), 143.3333, 1e-4);
  EXPECT_NEAR(chart.DhwajaLongi(), 276.6667, 1e-4);
  EXPECT_EQ(chart.UpagrahaSign(1), 5);
  EXPECT_EQ(chart.UpagrahaNak(1), 11);   // 143.33 lies in Purva Phalguni
  EXPECT_EQ(chart.UpaNakPada(1), 4);     // 143 deg 20 min opens its fourth quarter
  EXPECT_EQ(chart.UpagrahaSign(6), 4);
}

TEST(Upagrahas, UpaketuOfASunAt30ReadsAsAries) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(100, {{1, 30}});
  // The first chain closes 30 degrees behind the Sun: the full circle here, which the
  // arithmetic of the chain leaves at 360 or a hair past 0.
  const double upaketu = chart.UpaketuLongi();
  EXPECT_LT(std::min(upaketu, 360 - upaketu), 1e-9);
  EXPECT_EQ(chart.UpagrahaSign(5), 1);
  EXPECT_EQ(chart.UpagrahaNak(5), 1);
  // Bhukampa of a Sun at 280 is exactly 360, which the wraps keep: it reads as 0 Aries.
  clsPlanets& exact = f.Cast(100, {{1, 280}});
  ASSERT_EQ(exact.BhukampaLongi(), 360);
  EXPECT_EQ(exact.UpagrahaSign(6), 1);
  EXPECT_EQ(exact.UpagrahaNak(6), 1);
  EXPECT_EQ(exact.UpaNakPada(6), clsPlanets::NakPadaNum(0));
}

TEST(Upagrahas, NumbersOutsideTheTableAndLords) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(100, {{1, 10}});
  for (int n : {0, 18, -1}) {
    EXPECT_EQ(chart.UpagrahaLongi(n), 0) << n;
    EXPECT_EQ(chart.UpagrahaSign(n), 0) << n;
    EXPECT_EQ(chart.UpagrahaNak(n), 0) << n;
    EXPECT_EQ(chart.UpaNakPada(n), 0) << n;
  }
  const int lords[] = {0, 4, 8, 7, 3, 9, 0, 0};
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(clsPlanets::UpagrahaLord(n), lords[n]) << n;
}

TEST(Upagrahas, Names) {
  ChartFixture f;
  f.AddText("16", "Upagrahas", "Gulika");
  f.AddText("16", "UpagrahaSmall", "Gk");
  EXPECT_EQ(f.Chart().UpagrahaName(16), "Gulika");
  EXPECT_EQ(f.Chart().UpagrahaNameSmall(16), "Gk");
  EXPECT_TRUE(f.Messages().shown.isEmpty());
  EXPECT_EQ(f.Chart().UpagrahaName(18), "");
  EXPECT_EQ(f.Messages().shown.size(), 1);
}

TEST(Upagrahas, TheModeSetting) {
  ChartFixture f;
  clsPlanets& chart = f.Chart();
  EXPECT_EQ(chart.UpagrahaMode(), 1);
  chart.setUpagrahaMode(2);
  EXPECT_EQ(f.Settings().Get("Settings", "UpagrahaMode", ""), "2");
  EXPECT_EQ(chart.UpagrahaMode(), 2);
  for (const char* bad : {"two", "1.5", ""}) {
    f.Settings().Save("Settings", "UpagrahaMode", bad);
    EXPECT_THROW(chart.UpagrahaMode(), ConversionError) << bad;
  }
}

TEST(UpagrahaTiming, MomentsWithinTheDayAndNight) {
  struct Case {
    int n;
    bool day;
    int mode, weekday;
    double start, length, moment;
  };
  const Case cases[] = {
      // Sunrise 6:30, sunset 18:30: a Tuesday day birth.
      {kGulika, true, 1, kTuesday, 6.5, 12, 14.0},
      {kGulika, true, 2, kTuesday, 6.5, 12, 12.5},
      {kMandi, true, 1, kTuesday, 6.5, 12, 13.7},
      {kMandi, true, 2, kTuesday, 6.5, 12, 13.7},
      // Monday day, mode 1: Kala's first eighth becomes the seventh.
      {kKala, true, 1, kMonday, 6.5, 12, 6.5 + 7.0 / 8 * 12},
      // Yamakantaka at sunset itself on a Sunday night, six eighths on on a Monday night.
      {kYamakantaka, false, 2, kSunday, 18.5, 11, 18.5},
      {kYamakantaka, false, 2, kMonday, 18.5, 11, 18.5 + 6.0 / 8 * 11},
      // Saturday's first eighth is Saturn's.
      {kGulika, true, 1, kSaturday, 6.5, 12, 6.5 + 12.0 / 8},
      {kGulika, true, 2, kSaturday, 6.5, 12, 6.5},
      // Mandi of the night: Wednesday at 26 ghatikas, Thursday past midnight.
      {kMandi, false, 1, kWednesday, 18.5, 11, 18.5 + 26.0 / 30 * 11},
      {kMandi, false, 1, kThursday, 18.5, 11, 26.5667},
      {9, true, 1, kSunday, 6.5, 12, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(UpagrahaTiming::Moment(c.n, c.day, c.mode, c.weekday, c.start, c.length), c.moment, 1e-4)
        << c.n << " " << c.weekday << " mode " << c.mode;
  }
}

TEST(UpagrahaTiming, EveryWeekdayKeepsTheEighthsInRange) {
  for (int n = kKala; n <= kGulika; ++n) {
    for (int w = 1; w <= 7; ++w) {
      for (bool day : {true, false}) {
        const int one = UpagrahaTiming::PartNumber(n, day, 1, w);
        EXPECT_GE(one, 1);
        EXPECT_LE(one, 7);
        EXPECT_EQ(UpagrahaTiming::PartNumber(n, day, 2, w), one - 1);
      }
    }
  }
  // The seven planets share the seven eighths of every day and night.
  for (int w = 1; w <= 7; ++w) {
    int seen = 0;
    for (int n = kKala; n <= kGulika; ++n) seen |= 1 << UpagrahaTiming::PartNumber(n, false, 1, w);
    EXPECT_EQ(seen, 0b11111110) << w;
  }
}

TEST(UpagrahaTiming, WorkChartTime) {
  clsPerson r;
  r.setDay(4);
  r.setMonth(1);
  r.setYear(2001);
  UpagrahaTiming::PlaceRecord(r, 13.7);
  EXPECT_EQ(r.GetBirthTime(), "13.42");
  UpagrahaTiming::PlaceRecord(r, 18.5 + 22.0 / 30 * 11);
  EXPECT_EQ(r.GetBirthTime(), "02.34");
  EXPECT_EQ(r.DayValue(), 5);
  r.setDay(31);
  r.setMonth(12);
  UpagrahaTiming::PlaceRecord(r, 24.5);
  EXPECT_EQ(r.GetBirthTime(), "00.30");
  EXPECT_EQ(r.DayValue(), 1);
  EXPECT_EQ(r.MonthValue(), 1);
  EXPECT_EQ(r.YearValue(), 2002);
}

// Charts on the Swiss Ephemeris, at Delhi unless told.
class RealUpagrahas : public ::testing::Test {
 protected:
  std::unique_ptr<clsPlanets> Cast(int day, int month, int year, int hour, int minutes, int seconds = 0) {
    return Cast(Birth{.day = day, .month = month, .year = year, .hour = hour, .minutes = minutes,
                      .gmt = QStringLiteral("5.5"), .latMT = 38},
                seconds);
  }
  std::unique_ptr<clsPlanets> Cast(const Birth& birth, int seconds = 0) {
    auto chart = std::make_unique<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), birth);
    if (seconds != 0) {
      chart->setCastsToTheSecond(true);
      chart->Person().setseconds(seconds);
    }
    chart->Calculate();
    return chart;
  }
  // The Lagna of a chart cast at decimal hours from the midnight of a date, to the second.
  double LagnaAt(Birth birth, double hours) {
    long seconds = std::lround(hours * 3600.0);
    auto chart = std::make_unique<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), birth);
    if (seconds >= 86400) {
      chart->Person().AddDays(1);
      seconds -= 86400;
    }
    chart->Person().setHour(static_cast<int>(seconds / 3600));
    chart->Person().setMinutes(static_cast<int>(seconds % 3600 / 60));
    chart->Person().setseconds(static_cast<int>(seconds % 60));
    chart->setCastsToTheSecond(true);
    chart->Calculate();
    return chart->LysPlnt(0);
  }
  double LagnaAt(int day, int month, int year, double hours) {
    return LagnaAt(Birth{.day = day, .month = month, .year = year, .gmt = QStringLiteral("5.5"), .latMT = 38}, hours);
  }
  static double Apart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
  }

  MemorySettingsStore settings;
  RecordingMessageSink messages;
};

TEST_F(RealUpagrahas, ADayBirthCountsFromSunrise) {
  auto chart = Cast(4, 1, 2000, 12, 0);  // a Tuesday
  ASSERT_TRUE(chart->DayBirth());
  const double rise = chart->SunRiseHours();
  const double day = chart->SunSetHours() - rise;
  EXPECT_LT(Apart(chart->GulikaLong(), LagnaAt(4, 1, 2000, rise + 5.0 / 8 * day)), 1e-9);
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(4, 1, 2000, rise + 18.0 / 30 * day)), 1e-9);
  EXPECT_EQ(chart->GulikaSign(), chart->UpagrahaSign(kGulika));
}

TEST_F(RealUpagrahas, AnEveningBirthCountsFromSunsetIntoTheNextDate) {
  auto chart = Cast(6, 1, 2000, 21, 0);  // a Thursday
  ASSERT_FALSE(chart->DayBirth());
  const double set = chart->SunSetHours();
  const double night = 24 + Cast(7, 1, 2000, 12, 0)->SunRiseHours() - set;
  const double moment = set + 22.0 / 30 * night;
  ASSERT_GT(moment, 24);
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(7, 1, 2000, moment - 24)), 1e-9);
}

TEST_F(RealUpagrahas, ABirthBeforeSunriseBelongsToTheNightBefore) {
  // 02:00 on Monday 3 January is in Sunday's night, from Sunday's sunset to Monday's sunrise.
  auto chart = Cast(3, 1, 2000, 2, 0);
  ASSERT_FALSE(chart->DayBirth());
  const double sundaySet = Cast(2, 1, 2000, 16, 0)->SunSetHours();
  const double mondayRise = chart->SunRiseHours();
  const double night = 24 + mondayRise - sundaySet;
  EXPECT_NEAR(chart->NightDuration(), night, 0.05);
  // Kala rises at the end of the Sun's eighth: the fourth of a Sunday night (the third of a
  // Monday night's), counted from Sunday's midnight.
  EXPECT_LT(Apart(chart->KalaBelaLong(), LagnaAt(2, 1, 2000, sundaySet + 4.0 / 8 * night)), 0.5);
  EXPECT_GT(Apart(chart->KalaBelaLong(), LagnaAt(2, 1, 2000, sundaySet + 3.0 / 8 * night)), 10);
  // Mandi of a Sunday night stands at 10 ghatikas.
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(2, 1, 2000, sundaySet + 10.0 / 30 * night)), 0.5);
}

// Gulika and Mandi over births of both hemispheres, by day, before sunrise and after sunset,
// against the rule worked here from the ephemeris' own sunrise and sunset: Gulika at the
// start (mode 2) or end (mode 1) of Saturn's eighth of the day or night, the day's eighths
// ruled from the weekday's lord and the night's from the fifth lord after it; Mandi at the
// weekday's ghatika. Before sunrise the day is the previous date's, its night from that
// date's sunset; the births within seconds of a sunrise or sunset are among them.
struct TimedBirth {
  const char* name;
  Birth birth;
};

const TimedBirth kTimedBirths[] = {
    {"Helsinki", {14, 3, 2013, 10, 20, QStringLiteral("2"), 60, 10, QStringLiteral("N"), 24, 56}},
    {"Chandigarh", {2, 11, 1970, 4, 15, QStringLiteral("5.5"), 30, 44, QStringLiteral("N"), 76, 47}},
    {"Bangalore", {9, 9, 2009, 19, 40, QStringLiteral("5.5"), 12, 58, QStringLiteral("N"), 77, 35}},
    {"Boston", {3, 2, 1984, 7, 30, QStringLiteral("-5"), 42, 21, QStringLiteral("N"), 71, 4, QStringLiteral("W")}},
    {"Sydney", {21, 6, 1999, 13, 5, QStringLiteral("10"), 33, 52, QStringLiteral("S"), 151, 13}},
    {"Buenos Aires", {9, 11, 1983, 21, 45, QStringLiteral("-3"), 34, 36, QStringLiteral("S"), 58, 23, QStringLiteral("W")}},
    {"Cape Town", {30, 1, 1955, 2, 30, QStringLiteral("2"), 33, 55, QStringLiteral("S"), 18, 25}},
    {"Reykjavik", {5, 12, 2001, 15, 10, QStringLiteral("0"), 64, 8, QStringLiteral("N"), 21, 56, QStringLiteral("W")}},
    {"Rovaniemi evening", {27, 8, 2025, 20, 30, QStringLiteral("2"), 66, 30, QStringLiteral("N"), 25, 44}},
    {"Rovaniemi noon", {10, 9, 2025, 12, 0, QStringLiteral("2"), 66, 30, QStringLiteral("N"), 25, 44}},
    {"Quito", {15, 4, 1960, 23, 50, QStringLiteral("-5"), 0, 13, QStringLiteral("S"), 78, 31, QStringLiteral("W")}},
    {"Tokyo", {1, 8, 2020, 4, 0, QStringLiteral("9"), 35, 41, QStringLiteral("N"), 139, 41}},
    {"Anchorage", {20, 6, 1975, 23, 30, QStringLiteral("-9"), 61, 13, QStringLiteral("N"), 149, 54, QStringLiteral("W")}},
    {"Delhi", {1, 1, 2000, 12, 0, QStringLiteral("5.5"), 28, 38, QStringLiteral("N"), 77, 13}},
    {"Murmansk", {15, 3, 1990, 9, 0, QStringLiteral("3"), 68, 58, QStringLiteral("N"), 33, 5}},
    {"Ushuaia", {10, 7, 2010, 8, 0, QStringLiteral("-3"), 54, 48, QStringLiteral("S"), 68, 18, QStringLiteral("W")}},
    {"Tromso midsummer", {21, 6, 1990, 14, 30, QStringLiteral("1"), 69, 39, QStringLiteral("N"), 18, 57}},
    // Gulika a few minutes of arc into a sign: Capricorn 0 11 (mode 1), Capricorn 0 06 and
    // Virgo 0 08 (mode 2), which a sunrise a minute or two off puts in the sign before.
    {"Chandigarh 4 November", {4, 11, 1970, 12, 0, QStringLiteral("5.5"), 30, 44, QStringLiteral("N"), 76, 47}},
    {"Chandigarh 10 December", {10, 12, 1970, 12, 0, QStringLiteral("5.5"), 30, 44, QStringLiteral("N"), 76, 47}},
    {"Chandigarh 26 April", {26, 4, 1970, 12, 0, QStringLiteral("5.5"), 30, 44, QStringLiteral("N"), 76, 47}},
};

TEST_F(RealUpagrahas, GulikaAndMandiStandWhereTheEphemerisSunriseAndSunsetPutThem) {
  constexpr int kSaturn = 6;  // in the weekday order, the Sun 0
  constexpr int kMandiDay[7] = {26, 22, 18, 14, 10, 6, 2};
  constexpr int kMandiNight[7] = {10, 6, 2, 26, 22, 18, 14};
  std::vector<TimedBirth> births(std::begin(kTimedBirths), std::end(kTimedBirths));
  for (const HorizonBirth& h : kHorizonBirths) births.push_back({h.name, h.birth});
  for (const TimedBirth& t : births) {
    const Birth& b = t.birth;
    const EphemerisBirthDay sky = EphemerisDayOfBirth(b);
    // The date the day or night is counted from: the one whose sunrise began it.
    Birth counted = b;
    const OleDate date = OleDate::FromParts(b.year, b.month, b.day).AddDays(sky.dateShift);
    counted.day = date.Day();
    counted.month = date.Month();
    counted.year = date.Year();
    const double start = sky.start - 24.0 * sky.dateShift;
    // The eighth of Saturn, 0..6, and Mandi's ghatika.
    const int firstLord = (sky.weekday - 1 + (sky.byDay ? 0 : 4)) % 7;
    const int saturnsEighth = (kSaturn - firstLord + 7) % 7;
    const int ghatika = (sky.byDay ? kMandiDay : kMandiNight)[sky.weekday - 1];
    SCOPED_TRACE(t.name);
    for (int mode : {1, 2}) {
      auto chart = Cast(b);
      chart->setUpagrahaMode(mode);
      ASSERT_EQ(chart->DayBirth(), sky.byDay);
      const double gulika = LagnaAt(counted, start + (saturnsEighth + (mode == 1 ? 1 : 0)) / 8.0 * sky.length);
      const double mandi = LagnaAt(counted, start + ghatika / 30.0 * sky.length);
      EXPECT_LT(Apart(chart->GulikaLong(), gulika) * 60.0, 1.0) << "mode " << mode;
      EXPECT_LT(Apart(chart->MandiLong(), mandi) * 60.0, 1.0) << "mode " << mode;
      // The sign, where the ephemeris' Gulika is not within the minute of a sign's first point.
      const double intoSign = std::fmod(gulika, 30.0);
      if (intoSign * 60.0 > 1.0 && (30.0 - intoSign) * 60.0 > 1.0) {
        EXPECT_EQ(chart->UpagrahaSign(kGulika), static_cast<int>(gulika / 30.0) + 1) << "mode " << mode;
      }
    }
  }
}

TEST_F(RealUpagrahas, TheModeMovesTheTimedOnesOnly) {
  auto chart = Cast(4, 1, 2000, 12, 0);
  const double dhuma = chart->DhumaLongi();
  const double kalaEnd = chart->KalaBelaLong();
  chart->setUpagrahaMode(2);
  const double kalaStart = chart->KalaBelaLong();
  // An eighth of a day of about ten and a half hours: the Lagna moves some 20 degrees.
  EXPECT_GT(Apart(kalaEnd, kalaStart), 10);
  EXPECT_DOUBLE_EQ(chart->DhumaLongi(), dhuma);
  chart->setUpagrahaMode(1);
  EXPECT_DOUBLE_EQ(chart->KalaBelaLong(), kalaEnd);
}

TEST_F(RealUpagrahas, ACalculationForgetsTheOldUpagrahas) {
  auto chart = Cast(4, 1, 2000, 12, 0);
  const double dhuma = chart->DhumaLongi();
  const double gulika = chart->GulikaLong();
  chart->Person().setMonth(7);
  chart->Calculate();
  EXPECT_GT(Apart(chart->DhumaLongi(), dhuma), 150);
  EXPECT_GT(Apart(chart->GulikaLong(), gulika), 1);
}

TEST_F(RealUpagrahas, GulikaSignKeepsAnExactMultipleOf30InTheLowerSign) {
  // A custom ayanamsha chosen so that Gulika falls exactly on 60 degrees.
  settings.Save("Init", "AyanType", "13");
  settings.Save("Init", "CustAyan", "0");
  const double tropical = Cast(4, 1, 2000, 12, 0)->GulikaLong();
  settings.Save("Init", "CustAyan", QString::number(tropical - 60.0, 'g', 17));
  auto chart = Cast(4, 1, 2000, 12, 0);
  ASSERT_EQ(chart->GulikaLong(), 60.0);
  EXPECT_EQ(chart->GulikaSign(), 2);
  EXPECT_EQ(chart->UpagrahaSign(kGulika), 3);
}

}  // namespace
