// SPDX-License-Identifier: GPL-3.0-or-later
// Casting the annual chart: folding the return's weekday and time, putting it on a date,
// the whole cast against the true solar return, and what a bad year table leaves behind.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "support/Births.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/YearTable.h"

namespace {

using AnnualChart::Fold;
using AnnualChart::ToMinutes;

TEST(AnnualChart, FoldsTheReturnIntoAWeekdayAndTime) {
  struct Case {
    double minutes;
    const char* text;
  };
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
  for (const Case& c : cases) EXPECT_EQ(Fold(c.minutes).Text(), QString::fromLatin1(c.text)) << c.minutes;
}

TEST(AnnualChart, MovesTheAnniversaryToTheNearestDateOfTheWeekday) {
  struct Case {
    OleDate anniversary;
    int weekday;
    OleDate date;
  };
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
  EXPECT_EQ(AnnualChart::StoredSeconds(29.5f), 30);
  EXPECT_EQ(AnnualChart::StoredSeconds(30.5f), 30);
}

class AnnualCast : public ::testing::Test {
 protected:
  std::shared_ptr<clsPlanets> Natal(const Birth& birth) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    FillBirth(chart->Person(), birth);
    chart->Calculate();
    return chart;
  }
  std::shared_ptr<clsPlanets> Blank() { return std::make_shared<clsPlanets>(settings_, messages_); }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
};

TEST_F(AnnualCast, WritesTheReturnDateAndTime) {
  struct Case {
    Birth birth;
    int years;
    int day, month, year, hour, minutes;
  };
  const Case cases[] = {
      {{.day = 4, .month = 4, .year = 1936, .hour = 18, .minutes = 52, .gmt = "+05.30"}, 75, 6, 4, 2011, 0, 19},
      {{.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = "+05.30"}, 25, 31, 12, 2024, 21, 49},
      {{.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = "+05.30"}, 0, 1, 1, 2000, 12, 0},
  };
  for (const Case& c : cases) {
    const auto natal = Natal(c.birth);
    const auto annual = Blank();
    const auto cast = AnnualChart::Cast(natal, annual, c.years, YearTable::Text(), messages_);
    ASSERT_TRUE(cast.cast);
    const clsPerson& r = annual->Person();
    EXPECT_EQ(r.DayValue(), c.day);
    EXPECT_EQ(r.MonthValue(), c.month);
    EXPECT_EQ(r.YearValue(), c.year);
    EXPECT_EQ(r.HourValue(), c.hour);
    EXPECT_EQ(r.MinutesValue(), c.minutes);
    EXPECT_EQ(r.GMTDIFF(), natal->Person().GMTDIFF());
    EXPECT_EQ(cast.VarshaLagnaLongi, annual->PlanetLongi(0));
    EXPECT_EQ(cast.VarshaLongi[1], annual->PlanetLongi(1));
    EXPECT_FALSE(cast.VarshaLongi[0].has_value());
    EXPECT_EQ(cast.VarshaHouse[0], 1);
    ASSERT_TRUE(cast.varsha);
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(AnnualCast, FindsTheSolarReturn) {
  const Birth births[] = {
      {.day = 15, .month = 3, .year = 1905, .hour = 6, .minutes = 30, .gmt = "+05.30"},
      {.day = 29, .month = 2, .year = 1948, .hour = 22, .minutes = 10, .gmt = "-03.00", .latDeg = 34, .latMT = 36,
       .ns = "S", .longDeg = 58, .longMT = 22, .ew = "W"},
      {.day = 1, .month = 1, .year = 1970, .hour = 0, .minutes = 5, .gmt = "+01.00", .latDeg = 51, .latMT = 30,
       .longDeg = 0, .longMT = 7, .ew = "W"},
      {.day = 20, .month = 8, .year = 1985, .hour = 13, .minutes = 45, .gmt = "+10.00", .latDeg = 33, .latMT = 52,
       .ns = "S", .longDeg = 151, .longMT = 12},
      {.day = 30, .month = 11, .year = 2010, .hour = 9, .minutes = 0, .gmt = "-05.00", .latDeg = 40, .latMT = 43,
       .longDeg = 74, .longMT = 0, .ew = "W"},
      {.day = 12, .month = 6, .year = 2050, .hour = 17, .minutes = 20, .gmt = "+09.00", .latDeg = 35, .latMT = 41,
       .longDeg = 139, .longMT = 41},
  };
  const QString table = YearTable::Text();
  for (const Birth& birth : births) {
    const auto natal = Natal(birth);
    const double natalSun = *natal->PlanetLongi(1);
    for (const int n : {1, 25, 50, 75, 99}) {
      const auto annual = Blank();
      ASSERT_TRUE(AnnualChart::Cast(natal, annual, n, table, messages_).cast);
      const double castUt = 2415018.5 + annual->UniversalTime()->DateTime().Days();
      swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
      char error[AS_MAXCH] = {};
      const double exact = swe_solcross_ut(natalSun, castUt - 3, SEFLG_SIDEREAL, error);
      double xx[6] = {};
      swe_calc_ut(exact, SE_SUN, SEFLG_SIDEREAL, xx, error);
      double apart = std::abs(xx[0] - natalSun);
      apart = std::min(apart, 360 - apart);
      EXPECT_LT(apart * 3600, 1.0) << birth.year << " n " << n;
      EXPECT_LE(std::abs(castUt - exact) * 1440, 35) << birth.year << " n " << n;
    }
  }
}

TEST_F(AnnualCast, ABadTableLeavesTheYearUncast) {
  struct Case {
    std::optional<QString> table;
    int years;
  };
  const QString good = YearTable::Text();
  const Case cases[] = {
      {std::nullopt, 3},
      {good, 100},
      {good, -1},
      {QStringLiteral("[YEAR]0,0,0,0,0[/YEAR]"), 3},
      {QStringLiteral("[YEAR]3,1,2,3[/YEAR]"), 3},
      {QStringLiteral("[YEAR]3,1,2,3,4"), 3},
      {QStringLiteral("[YEAR]3,1,x,3,4[/YEAR]"), 3},
  };
  const auto natal = Natal(Birth{});
  for (const Case& c : cases) {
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
}

}  // namespace
