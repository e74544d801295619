// SPDX-License-Identifier: GPL-3.0-or-later
// Ayanamsha types, the Vakya count, and what the subtraction does to the store.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "engine/vakya.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "support/ChartFixture.h"
#include "support/FixedEphemeris.h"

namespace {

class Ayanamsha : public ::testing::Test {
 protected:
  // A chart at noon UT on a date, with the Sun at a chosen tropical longitude.
  std::unique_ptr<clsPlanets> Cast(int type, int day, int month, int year, double sun = 10) {
    settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(type));
    ephemeris_.longitudes[Ephemeris::Sun] = sun;
    auto chart = std::make_unique<clsPlanets>(settings_, messages_, &ephemeris_);
    clsPerson& r = chart->Person();
    r.setDay(day);
    r.setMonth(month);
    r.setYear(year);
    r.setHour(12);
    r.setGMTDIFF(QStringLiteral("0"));
    r.setTextNS(QStringLiteral("N"));
    r.setTextEW(QStringLiteral("E"));
    chart->Calculate();
    return chart;
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  FixedEphemeris ephemeris_;
};

TEST_F(Ayanamsha, FixedRateTypes) {
  EXPECT_DOUBLE_EQ(Cast(2, 1, 1, 2000)->LysPlnt(13), 22.412192684611114);
  EXPECT_DOUBLE_EQ(Cast(4, 1, 1, 2000)->LysPlnt(13), 23.39035875);
  // The decimal year counts whole days from 1 January: 183 to 2 July in a leap year.
  EXPECT_DOUBLE_EQ(Cast(2, 2, 7, 2000)->LysPlnt(13), (2000 + 183 / 365.2564 - 397.186) * 50.3389 / 3600);
  EXPECT_DOUBLE_EQ(Cast(11, 1, 1, 2000)->LysPlnt(13), (2000 - 663) * 60.66 / 3600);
  // Lahiri: the formula in T at the chart's moment.
  EXPECT_NEAR(Cast(1, 1, 1, 2000)->LysPlnt(13), 23.856498, 1e-9);
}

TEST_F(Ayanamsha, SubtractionWrapsIntoTheCircle) {
  settings_.Save(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("23.85"));
  auto chart = Cast(13, 1, 1, 2000, 10);
  EXPECT_DOUBLE_EQ(chart->LysPlnt(13), 23.85);
  EXPECT_NEAR(chart->LysPlnt(1), 346.15, 1e-12);
  EXPECT_NEAR(chart->LysPlnt(14), 346.15, 1e-12);  // the hour after too
  EXPECT_EQ(Cast(13, 1, 1, 2000, 23.85)->LysPlnt(1), 0);

  settings_.Save(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("23.50"));
  EXPECT_DOUBLE_EQ(Cast(13, 1, 1, 2000)->LysPlnt(13), 23.5);
  // A value the settings form left unreadable counts as none.
  settings_.Save(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("__.__"));
  EXPECT_EQ(Cast(13, 1, 1, 2000)->LysPlnt(1), 10);
}

TEST_F(Ayanamsha, TypesWithoutAyanamshaLeaveTheTropicalPositions) {
  for (int type : {0, 12, 14, 16, 99}) {
    auto chart = Cast(type, 1, 1, 2000, 10);
    EXPECT_EQ(chart->LysPlnt(13), 0) << type;
    EXPECT_EQ(chart->LysPlnt(1), 10) << type;
    EXPECT_FALSE(chart->PlanetLongi(26).has_value()) << type;
  }
}

TEST_F(Ayanamsha, TypeIsReadAtEveryCalculation) {
  auto chart = Cast(1, 1, 1, 2000, 100);
  const double lahiri = chart->LysPlnt(1);
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  chart->Calculate();
  EXPECT_EQ(chart->LysPlnt(1), 100);
  EXPECT_NEAR(lahiri, 100 - 23.856498, 1e-9);
}

TEST_F(Ayanamsha, Vakya) {
  const SwissEphemeris swiss;
  clsVakya vakya(swiss);
  vakya.dtDay = 1;
  vakya.dtMonth = 1;
  vakya.dtYear = 2000;
  EXPECT_EQ(vakya.FindKaliDin(), 1863079);
  EXPECT_EQ(clsVakya::CalcVakyaAyanamsha(0), -52.29000000000002);
  EXPECT_NEAR(clsVakya::CalcVakyaAyanamsha(1863079), 24.1905, 1e-4);
  // A fresh object hands day 0 of month 0 of year 0 on to the Julian day routine.
  const clsVakya fresh(swiss);
  EXPECT_EQ(fresh.FindKaliDin(), static_cast<int>(swiss.JulianDay(0, 0, 0, 0.0)) + 1 - 588466);

  auto chart = Cast(15, 1, 1, 2000);
  EXPECT_NEAR(chart->LysPlnt(13), 24.1905, 1e-4);
  // One day of the Kali count moves it by 53.98" a year's worth / 365.
  const double nextDay = Cast(15, 2, 1, 2000)->LysPlnt(13);
  EXPECT_NEAR((nextDay - chart->LysPlnt(13)) * 3600 * 365.2564, 53.98, 0.05);
}

TEST_F(Ayanamsha, KrishnamurtiValueAndSunAyana) {
  ephemeris_.ayanamsha = 23.75;
  auto chart = Cast(3, 1, 1, 2000, 100);
  EXPECT_EQ(chart->LysPlnt(13), 23.75);
  EXPECT_EQ(chart->KPAyanVal(), 23.75);
  EXPECT_EQ(chart->LysPlnt(1), 76.25);

  ChartFixture f;
  const struct {
    double sun;
    int ayana;
  } cases[] = {{0, 1}, {119.9, 1}, {120, 2}, {269.9, 2}, {270, 1}, {359.9, 1}};
  for (const auto& c : cases) EXPECT_EQ(f.Cast(0, {{1, c.sun}}).GetSunAyan(), c.ayana) << c.sun;
}

TEST_F(Ayanamsha, NameFromTheTexts) {
  ChartFixture f;
  f.AddText(QStringLiteral("2"), QStringLiteral("AyanName"), QStringLiteral("B V Raman"));
  f.Settings().Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("2"));
  EXPECT_EQ(f.Chart().AyanamshName(), QStringLiteral("B V Raman"));
  f.Settings().Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("3"));
  EXPECT_EQ(f.Chart().AyanamshName(), QString());
  ASSERT_EQ(f.Messages().shown.size(), 1);
  EXPECT_EQ(f.Messages().shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '3' in 'AyanName'"));
}

}  // namespace
