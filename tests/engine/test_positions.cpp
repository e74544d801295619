// SPDX-License-Identifier: GPL-3.0-or-later
// Positions, KP cusps and the chart's own houses against the Swiss Ephemeris itself.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/FixedEphemeris.h"

namespace {

double Gap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

struct Place {
  int latDeg, latMT;
  const char* ns;
  int longDeg, longMT;
  const char* ew;
  double Latitude() const { return (latDeg + latMT / 60.0) * (*ns == 'S' ? -1 : 1); }
  double Longitude() const { return (longDeg + longMT / 60.0) * (*ew == 'W' ? -1 : 1); }
};

struct Case {
  int day, month, year, hour, minutes;
  const char* gmt;
  Place place;
  int utDay, utMonth, utYear;  // the UT date the clock time falls on
  double utHour;
};

// Births from 1900 to 2050 in both hemispheres, east and west.
const Case kCases[] = {
    {15, 3, 1900, 6, 7, "0", {51, 30, "N", 0, 7, "W"}, 15, 3, 1900, 6 + 7 / 60.0},
    {15, 8, 1947, 0, 0, "5.5", {28, 37, "N", 77, 13, "E"}, 14, 8, 1947, 18.5},
    {20, 7, 1969, 20, 17, "-4", {40, 43, "N", 74, 0, "W"}, 21, 7, 1969, 0 + 17 / 60.0},
    // 23:30 UT: the hour after it is 24.5 on the same date.
    {1, 1, 1988, 9, 30, "10", {33, 52, "S", 151, 12, "E"}, 31, 12, 1987, 23.5},
    {29, 2, 2024, 14, 45, "-3", {34, 36, "S", 58, 22, "W"}, 29, 2, 2024, 17.75},
    {21, 6, 2050, 4, 50, "3", {60, 10, "N", 24, 56, "E"}, 21, 6, 2050, 1 + 50 / 60.0},
    {5, 11, 1931, 16, 2, "2", {60, 0, "S", 30, 0, "E"}, 5, 11, 1931, 14 + 2 / 60.0},
};

class AgainstLibrary : public ::testing::Test {
 protected:
  std::unique_ptr<clsPlanets> Cast(const Case& c, int ayanType = 12) {
    settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(ayanType));
    auto chart = std::make_unique<clsPlanets>(settings_, messages_);
    clsPerson& r = chart->Person();
    r.setDay(c.day);
    r.setMonth(c.month);
    r.setYear(c.year);
    r.setHour(c.hour);
    r.setMinutes(c.minutes);
    r.setGMTDIFF(QString::fromLatin1(c.gmt));
    r.setLatDeg(c.place.latDeg);
    r.setLatMT(c.place.latMT);
    r.setTextNS(QString::fromLatin1(c.place.ns));
    r.setLongDeg(c.place.longDeg);
    r.setLongMT(c.place.longMT);
    r.setTextEW(QString::fromLatin1(c.place.ew));
    chart->Calculate();
    return chart;
  }
  static double JulianDayUT(const Case& c) {
    return swe_julday(c.utYear, c.utMonth, c.utDay, c.utHour, SE_GREG_CAL);
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
};

TEST_F(AgainstLibrary, BodiesAtBirthAndAnHourLater) {
  // Chart body -> library body.
  const int kBodyOf[] = {-1, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_MOON,
                         SE_MEAN_NODE, -1, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
  for (const Case& c : kCases) {
    for (int mode : {1, 2}) {
      settings_.Save(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString::number(mode));
      auto chart = Cast(c);
      for (int hourLater : {0, 1}) {
        const double jd = JulianDayUT(c) + hourLater / 24.0;
        for (int n = 1; n <= 12; ++n) {
          if (n == 9) continue;
          const int body = n == 8 && mode == 2 ? SE_TRUE_NODE : kBodyOf[n];
          double xx[6];
          char error[AS_MAXCH];
          const int32 flags = swe_calc_ut(jd, body, 0, xx, error);
          ASSERT_GE(flags, 0) << error;
          ASSERT_EQ(flags & SEFLG_MOSEPH, 0) << "the ephemeris files are not in use";
          EXPECT_LT(Gap(chart->LysPlnt(n + 13 * hourLater), xx[0]), 1e-6)
              << c.year << " body " << n << " mode " << mode << " +" << hourLater << "h";
        }
        const double rahu = chart->LysPlnt(8 + 13 * hourLater);
        const double ketu = chart->LysPlnt(9 + 13 * hourLater);
        EXPECT_LT(Gap(ketu, rahu + 180), 1e-9);
        EXPECT_GE(ketu, 0);
        EXPECT_LT(ketu, 360);
      }
    }
  }
}

TEST_F(AgainstLibrary, KrishnamurtiCusps) {
  for (const Case& c : kCases) {
    auto chart = Cast(c);
    const double jd = JulianDayUT(c);
    double cusps[13], ascmc[10];
    swe_set_sid_mode(SE_SIDM_KRISHNAMURTI, 0, 0);
    swe_houses(jd, c.place.Latitude(), c.place.Longitude(), 'P', cusps, ascmc);
    const double ayanamsha = swe_get_ayanamsa(jd);
    for (int i = 1; i <= 12; ++i) {
      EXPECT_LT(Gap(chart->KPHouse(i), cusps[i] - ayanamsha), 1e-6) << c.year << " cusp " << i;
      EXPECT_GE(chart->KPHouse(i), 0);
      EXPECT_LT(chart->KPHouse(i), 360);
    }
    // KP cusp 0 is the chart's own ascendant in the Krishnamurti ayanamsa.
    EXPECT_LT(Gap(chart->KPHouse(0), chart->BhavMid(0) - chart->KPAyanVal()), 1e-9);
  }
}

TEST_F(AgainstLibrary, OwnHousesSiderealTimeAndObliquity) {
  const double latitudes[] = {-60, -45.5, -33.8667, -12.5, 0, 13.08, 28.6167, 40.7167, 51.5, 60};
  // Every 13 minutes of UT over the day: the sidereal time sweeps the whole circle.
  std::vector<int> times;
  for (int t = 0; t < 1440; t += 13) times.push_back(t);
  for (int year : {1901, 1960, 2000, 2049}) {
    for (double latitude : latitudes) {
      for (int t : times) {
        const int latDeg = static_cast<int>(std::fabs(latitude));
        const int latMT = static_cast<int>(std::lround((std::fabs(latitude) - latDeg) * 60));
        Case c{3, 5, year, t / 60, t % 60, "0",
               {latDeg, latMT, latitude < 0 ? "S" : "N", 100, 30, "W"},
               3, 5, year, t / 60.0};
        auto chart = Cast(c);
        const double jd = JulianDayUT(c);
        double porphyry[13], sripati[13], ascmc[10];
        swe_houses(jd, c.place.Latitude(), c.place.Longitude(), 'O', porphyry, ascmc);
        swe_houses(jd, c.place.Latitude(), c.place.Longitude(), 'S', sripati, ascmc);
        for (int i = 0; i < 12; ++i) {
          EXPECT_LT(Gap(chart->BhavMid(i), porphyry[i + 1]), 1.0 / 60) << year << " " << latitude << " " << t << " cusp " << i;
          EXPECT_LT(Gap(chart->BhavBegin(i), sripati[i + 1]), 1.0 / 60) << year << " " << latitude << " " << t << " begin " << i;
        }
        EXPECT_EQ(chart->BhavMid(12), chart->BhavMid(0));
        EXPECT_LT(std::fabs(std::remainder(chart->SidrealTime() - ascmc[2] / 15.0, 24.0)), 0.001);
        EXPECT_GE(chart->SidrealTime(), 0);
        EXPECT_LT(chart->SidrealTime(), 24);

        double nutation[6];
        char error[AS_MAXCH];
        swe_calc(jd + swe_deltat(jd), SE_ECL_NUT, 0, nutation, error);
        EXPECT_LT(std::fabs(chart->Obliq() - nutation[1]) * 3600, 0.1) << year;
      }
    }
  }
}

TEST_F(AgainstLibrary, AyanamshaOfTheLibrary) {
  for (const Case& c : kCases) {
    auto chart = Cast(c, 3);
    swe_set_sid_mode(SE_SIDM_KRISHNAMURTI, 0, 0);
    EXPECT_NEAR(chart->LysPlnt(13), swe_get_ayanamsa(JulianDayUT(c)), 1e-4) << c.year;
  }
}

TEST_F(AgainstLibrary, TheLagnaIsTheEasternAscendantInsideThePolarCircles) {
  // From 60 degrees to 80, north and south, and at three birth places beyond the polar
  // circles, every 10 minutes of sidereal time: the Lagna is the ephemeris' ascendant,
  // never the point opposite it.
  struct Latitude {
    int deg, mt;
    const char* ns;
    int longDeg;
  };
  std::vector<Latitude> latitudes = {{69, 39, "N", 18}, {71, 18, "N", 156}, {77, 51, "S", 166}};
  for (int deg = 60; deg <= 80; deg += 2) {
    latitudes.push_back({deg, 0, "N", 25});
    latitudes.push_back({deg, 0, "S", 25});
  }
  for (int year : {1950, 2026}) {
    for (const Latitude& l : latitudes) {
      // The sidereal time gains a little on the clock, so ten clock minutes sweep it too.
      for (int t = 0; t < 1440; t += 10) {
        Case c{21, 6, year, t / 60, t % 60, "0", {l.deg, l.mt, l.ns, l.longDeg, 0, "E"}, 21, 6, year, t / 60.0};
        auto chart = Cast(c);
        double cusps[13], ascmc[10];
        swe_houses(JulianDayUT(c), c.place.Latitude(), c.place.Longitude(), 'O', cusps, ascmc);
        const double lagna = chart->BhavMid(0);
        // The chart keeps the mean obliquity, the ephemeris the true one: where the ecliptic
        // lies almost along the horizon that moves the ascendant by degrees, and right at
        // the meridian the two may fall on either side of it.
        const double fromMeridian = std::min(Gap(ascmc[0], ascmc[1]), Gap(ascmc[0], ascmc[1] + 180));
        if (fromMeridian < 2) continue;
        const double tolerance = fromMeridian < 10 ? 1.0 : 0.25;
        EXPECT_LT(Gap(lagna, ascmc[0]), tolerance)
            << year << " " << l.deg << ":" << l.mt << l.ns << " " << t << " ascendant " << ascmc[0];
        // The houses follow: the quadrants divided between the same angles.
        for (int i = 1; i < 12; ++i) {
          EXPECT_LT(Gap(chart->BhavMid(i), cusps[i + 1]), tolerance) << year << " " << l.deg << l.ns << " " << t << " cusp " << i;
        }
      }
    }
  }
}

}  // namespace
