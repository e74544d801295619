// SPDX-License-Identifier: GPL-3.0-or-later
// The seventeen upagrahas: arcs from the Sun, and the Lagna at moments of the day or night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/RecordingMessageSink.h"
#include "queries/UpagrahaTiming.h"
#include "support/Births.h"
#include "support/ChartFixture.h"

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

// Charts of Delhi on the Swiss Ephemeris.
class RealUpagrahas : public ::testing::Test {
 protected:
  std::unique_ptr<clsPlanets> Cast(int day, int month, int year, int hour, int minutes) {
    auto chart = std::make_unique<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), {.day = day, .month = month, .year = year, .hour = hour, .minutes = minutes,
                                .gmt = QStringLiteral("5.5"), .latMT = 38});
    chart->Calculate();
    return chart;
  }
  // The Lagna of a chart cast at decimal hours from the midnight of a date.
  double LagnaAt(int day, int month, int year, double hours) {
    const int minutes = Numeric::ToInt32(hours * 60);
    return Cast(day, month, year, minutes / 60, minutes % 60)->LysPlnt(0);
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
  const double rise = chart->MinToDec(chart->SunRiseTime());
  const double day = chart->DayDuration();
  EXPECT_LT(Apart(chart->GulikaLong(), LagnaAt(4, 1, 2000, rise + 5.0 / 8 * day)), 1e-9);
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(4, 1, 2000, rise + 18.0 / 30 * day)), 1e-9);
  EXPECT_EQ(chart->GulikaSign(), chart->UpagrahaSign(kGulika));
}

TEST_F(RealUpagrahas, AnEveningBirthCountsFromSunsetIntoTheNextDate) {
  auto chart = Cast(6, 1, 2000, 21, 0);  // a Thursday
  ASSERT_FALSE(chart->DayBirth());
  const double set = chart->MinToDec(chart->SunSetTime());
  const double night = chart->NightDuration();
  const double moment = set + 22.0 / 30 * night;
  ASSERT_GT(moment, 24);
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(7, 1, 2000, moment - 24)), 1e-9);
}

TEST_F(RealUpagrahas, ABirthBeforeSunriseBelongsToTheNightBefore) {
  // 02:00 on Monday 3 January is in Sunday's night, from Sunday's sunset to Monday's sunrise.
  auto chart = Cast(3, 1, 2000, 2, 0);
  ASSERT_FALSE(chart->DayBirth());
  const double sundaySet = chart->MinToDec(Cast(2, 1, 2000, 16, 0)->SunSetTime());
  const double mondayRise = chart->MinToDec(chart->SunRiseTime());
  const double night = 24 + mondayRise - sundaySet;
  EXPECT_NEAR(chart->NightDuration(), night, 0.05);
  // Kala rises at the end of the Sun's eighth: the fourth of a Sunday night (the third of a
  // Monday night's), counted from Sunday's midnight.
  EXPECT_LT(Apart(chart->KalaBelaLong(), LagnaAt(2, 1, 2000, sundaySet + 4.0 / 8 * night)), 0.5);
  EXPECT_GT(Apart(chart->KalaBelaLong(), LagnaAt(2, 1, 2000, sundaySet + 3.0 / 8 * night)), 10);
  // Mandi of a Sunday night stands at 10 ghatikas.
  EXPECT_LT(Apart(chart->MandiLong(), LagnaAt(2, 1, 2000, sundaySet + 10.0 / 30 * night)), 0.5);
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
