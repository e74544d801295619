// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/SwissEphemeris.h"

namespace {

// The library's own answer: the first rising (or setting) of the Sun's centre after a
// moment, no refraction, the Sun on the ecliptic; empty where it finds none.
std::optional<double> LibraryCrossing(double start, double latitude, double east, bool setting) {
  double where[3] = {east, latitude, 0.0};
  double at = 0;
  char error[AS_MAXCH] = {0};
  const int32 found = swe_rise_trans(start, SE_SUN, nullptr, SEFLG_SWIEPH,
                                     (setting ? SE_CALC_SET : SE_CALC_RISE) | SE_BIT_HINDU_RISING, where, 0, 0, &at,
                                     error);
  if (found != 0) return std::nullopt;
  return at;
}

constexpr double kSecond = 1.0 / 86400.0;

// The crossing of the program against the library's, from the same start: the same moment
// within a second, or none from both. The library samples the Sun's altitude every two hours
// up to 26 hours ahead and so misses a rising and setting that both fall within the last two
// hours; a crossing the program finds there, the library finds too when it starts later.
// Returns the crossing.
std::optional<double> ExpectTheLibrarysCrossing(const SwissEphemeris& eph, double start, double latitude, double east,
                                                bool setting, double& largest) {
  const std::optional<double> ours = eph.SunHorizonCrossing(start, latitude, east, setting);
  const std::optional<double> library = LibraryCrossing(start, latitude, east, setting);
  if (library) {
    EXPECT_TRUE(ours) << "the library's crossing at " << (*library - start) * 24 << " h is missed";
    if (ours) {
      largest = std::max(largest, std::fabs(*ours - *library) / kSecond);
      EXPECT_NEAR(*ours, *library, kSecond) << (*ours - *library) / kSecond << " s, at " << (*library - start) * 24
                                            << " h";
    }
  } else if (ours) {
    EXPECT_GT(*ours - start, 1.0) << "a crossing the library does not see, at " << (*ours - start) * 24 << " h";
    const std::optional<double> later = LibraryCrossing(start + 0.5, latitude, east, setting);
    EXPECT_TRUE(later && std::fabs(*later - *ours) < kSecond) << "at " << (*ours - start) * 24 << " h";
  }
  return ours;
}

TEST(SwissEphemeris, GivesPositionsOnlyFromItsDataFiles) {
  SwissEphemeris eph;
  const double jd = eph.JulianDay(2000, 1, 1, 12.0);
  EXPECT_DOUBLE_EQ(jd, 2451545.0);
  for (int body : {Ephemeris::Sun, Ephemeris::Moon, Ephemeris::Saturn, Ephemeris::Pluto, Ephemeris::TrueNode}) {
    EXPECT_NO_THROW(eph.Calculate(jd, body)) << "body " << body;
  }
  // The files cover 1800 to 2399. Beyond them the library falls back on its analytic method
  // (to the year 3000) or fails outright; neither answer is passed on as a position. (The
  // mean node is a formula of the library's own and has no file to miss.)
  struct Case {
    int year;
    int month;
    int day;
  };
  for (const Case& c : {Case{1800, 1, 2}, Case{2399, 12, 31}}) {
    EXPECT_NO_THROW(eph.Calculate(eph.JulianDay(c.year, c.month, c.day, 12.0), Ephemeris::Saturn)) << c.year;
  }
  for (const Case& c : {Case{2401, 1, 2}, Case{2500, 6, 1}, Case{9999, 1, 1}, Case{1700, 6, 1}}) {
    for (int body : {Ephemeris::Sun, Ephemeris::Moon, Ephemeris::Pluto, Ephemeris::TrueNode}) {
      try {
        eph.Calculate(eph.JulianDay(c.year, c.month, c.day, 12.0), body);
        ADD_FAILURE() << c.year << ", body " << body << ": a position";
      } catch (const EphemerisError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QString::number(c.year)) && text.contains(QStringLiteral("1800 to 2399"))) << e.what();
      }
    }
  }
}

TEST(SwissEphemeris, GivesKnownPositions) {
  SwissEphemeris eph;
  const double jdUT = eph.JulianDay(2000, 1, 1, 12.0);
  const double jdET = jdUT + eph.DeltaT(jdUT);
  // Apparent geocentric longitude of the Sun at J2000.0: 280.37 degrees (almanac value
  // 280 deg 22 min), moving close to one degree a day.
  const Ephemeris::Position sun = eph.Calculate(jdET, Ephemeris::Sun);
  EXPECT_NEAR(sun.longitude, 280.37, 0.01);
  EXPECT_NEAR(sun.speed, 1.019, 0.002);
  eph.SetSiderealMode(Ephemeris::Lahiri);
  EXPECT_NEAR(eph.Ayanamsha(jdET), 23.857, 0.01);
  const Ephemeris::Houses h = eph.CalculateHouses(jdUT, 28.6, 77.2, 'P');
  EXPECT_GE(h.cusps[1], 0.0);
  EXPECT_LT(h.cusps[1], 360.0);
  EXPECT_EQ(eph.BodyName(Ephemeris::Jupiter), QStringLiteral("Jupiter"));
  // Greenwich sidereal time at J2000.0: 18 h 41 min 50.5 s (mean; nutation moves it < 1.2 s).
  EXPECT_NEAR(eph.SiderealTime(jdUT), 18.6974, 0.0004);
}

TEST(SwissEphemeris, FindsTheLibrarysSunriseAndSunsetAtEveryLatitudeToTheSecond) {
  // Latitudes from 60 degrees to the poles, both hemispheres: either side of 65 degrees, where
  // the library changes its way of searching, the polar circles and the band beyond them;
  // every seventh day of a year at the start, in the middle and at the end of the years the
  // entry screen takes, on many meridians. The sunset is searched from the sunrise found,
  // as the day of a chart is.
  const SwissEphemeris eph;
  const double latitudes[] = {60.0, 63.5, 65.0, 65.0001, 65.5, 66.0, 66.56, 67.0, 68.5, 71.0, 75.0, 80.0, 86.0, 89.9, 90.0};
  double largest = 0;
  int crossings = 0;
  int none = 0;
  for (const int year : {1900, 2150, 2399}) {
    for (const double latitude : latitudes) {
      for (const double hemisphere : {1.0, -1.0}) {
        for (int day = 0; day < 365; day += 7) {
          const double east = std::fmod(day * 37.0 + latitude * 11.0, 360.0) - 180.0;
          // Midnight of the zone date of the meridian.
          const double start = eph.JulianDay(year, 1, 1, 0.0) + day - std::round(east / 15.0) / 24.0;
          SCOPED_TRACE(testing::Message() << latitude * hemisphere << " " << east << " day " << day << " of " << year);
          const std::optional<double> rise =
              ExpectTheLibrarysCrossing(eph, start, latitude * hemisphere, east, false, largest);
          const double from = rise ? *rise : start;
          const std::optional<double> set = ExpectTheLibrarysCrossing(eph, from, latitude * hemisphere, east, true, largest);
          crossings += (rise ? 1 : 0) + (set ? 1 : 0);
          none += (rise ? 0 : 1) + (set ? 0 : 1);
        }
      }
    }
  }
  // The table holds the polar days and nights as well as the crossings.
  EXPECT_GT(crossings, 4000);
  EXPECT_GT(none, 400);
  RecordProperty("largest_difference_seconds", std::to_string(largest));
  RecordProperty("largest_difference_seconds", std::to_string(largest));
  EXPECT_LT(largest, 1.0);
}

TEST(SwissEphemeris, FindsTheLibrarysSunriseAndSunsetOnEveryDayAroundThePolarDayAndNight) {
  // Every day of 2025 at 66 33 N and S, just beyond the polar circles, and at 69 39 N and S:
  // the days the polar day and night begin and end, when the Sun's centre rises a few
  // seconds before it sets or sets just before it rises again.
  const SwissEphemeris eph;
  double largest = 0;
  for (const double latitude : {66.55, -66.55, 69.65, -69.65}) {
    const double east = latitude > 0 ? 25.7 : -64.2;
    for (int day = 0; day < 365; ++day) {
      const double start = eph.JulianDay(2025, 1, 1, 0.0) + day - std::round(east / 15.0) / 24.0;
      SCOPED_TRACE(testing::Message() << latitude << " day " << day);
      const std::optional<double> rise = ExpectTheLibrarysCrossing(eph, start, latitude, east, false, largest);
      ExpectTheLibrarysCrossing(eph, rise ? *rise : start, latitude, east, true, largest);
      ExpectTheLibrarysCrossing(eph, start, latitude, east, true, largest);
    }
  }
  RecordProperty("largest_difference_seconds", std::to_string(largest));
  EXPECT_LT(largest, 1.0);
}

TEST(SwissEphemeris, TheSunsAltitudeChangesSignAtEachCrossing) {
  // The altitude a search for the rising alone looks at: on the horizon at the library's
  // crossings, below it a minute before a rising and above it a minute after.
  const SwissEphemeris eph;
  const double minute = 60 * kSecond;
  for (const double latitude : {28.6, -33.9, 64.0, 69.65, -77.85}) {
    for (int day = 0; day < 360; day += 30) {
      const double start = eph.JulianDay(2026, 1, 1, 0.0) + day;
      for (const bool setting : {false, true}) {
        const std::optional<double> at = LibraryCrossing(start, latitude, 18.9, setting);
        if (!at) continue;
        SCOPED_TRACE(testing::Message() << latitude << " day " << day << (setting ? " setting" : " rising"));
        EXPECT_NEAR(eph.SunAltitude(*at, latitude, 18.9), 0.0, 0.001);
        EXPECT_EQ(eph.SunAltitude(*at - minute, latitude, 18.9) < 0, !setting);
        EXPECT_EQ(eph.SunAltitude(*at + minute, latitude, 18.9) > 0, !setting);
      }
    }
  }
}

TEST(SwissEphemeris, AGrazingSunCrossesWhereItsCentreClearsTheHorizon) {
  // A day on which the Sun's centre culminates on the horizon: at noon as the polar night
  // begins, at midnight as the polar day begins. The latitude where the library's answer
  // changes is found to a ten-billionth of a degree; a hundred-millionth nearer the equator
  // the centre clears the horizon by as much and rises and sets under a second apart, a
  // hundred-millionth further it stays below (or above) all day. Both must agree with the
  // library, and so must the days a little further from the edge.
  const SwissEphemeris eph;
  struct Edge {
    int year, month, day;
    double hourUT;  // the start of the search, twelve hours before the culmination at Greenwich
    double nearer, further;  // latitudes on either side of the edge
    bool noon;               // the culmination on the horizon is the upper one
  };
  const Edge edges[] = {
      {2025, 11, 28, 0.0, 67.0, 69.5, true},     // the polar night begins, at noon
      {2025, 1, 14, 0.0, 68.5, 71.0, true},      // it ends
      {2025, 5, 27, 12.0, 66.8, 69.5, false},    // the polar day begins, at midnight
      {1900, 7, 20, 12.0, 67.0, 70.0, false},    // it ends
      {2399, 12, 10, 12.0, -67.0, -70.0, false},  // the southern polar day begins
  };
  double largest = 0;
  for (const Edge& e : edges) {
    const double start = eph.JulianDay(e.year, e.month, e.day, e.hourUT);
    const auto crossesInADay = [&](double latitude) {
      const std::optional<double> at = LibraryCrossing(start, latitude, 0.0, false);
      return at && *at < start + 1.0;
    };
    double nearer = e.nearer;
    double further = e.further;
    ASSERT_TRUE(crossesInADay(nearer));
    ASSERT_FALSE(crossesInADay(further));
    for (int i = 0; i < 40; ++i) {
      const double middle = (nearer + further) / 2;
      (crossesInADay(middle) ? nearer : further) = middle;
    }
    const double edge = (nearer + further) / 2;
    const double towards = nearer > further ? 1.0 : -1.0;
    for (const double off : {1e-8, 1e-7, 1e-5, 1e-3}) {
      for (const double latitude : {edge + towards * off, edge - towards * off}) {
        SCOPED_TRACE(testing::Message() << e.day << "/" << e.month << "/" << e.year << " at " << latitude
                                        << " (edge " << edge << ")");
        for (const bool setting : {false, true}) {
          const std::optional<double> ours = eph.SunHorizonCrossing(start, latitude, 0.0, setting);
          const std::optional<double> library = LibraryCrossing(start, latitude, 0.0, setting);
          const bool oursInADay = ours && *ours < start + 1.0;
          const bool libraryInADay = library && *library < start + 1.0;
          EXPECT_EQ(oursInADay, libraryInADay) << (setting ? "setting" : "rising");
          if (oursInADay && libraryInADay) {
            largest = std::max(largest, std::fabs(*ours - *library) / kSecond);
            EXPECT_NEAR(*ours, *library, kSecond) << (*ours - *library) / kSecond << " s";
          }
        }
        // Nearer the equator the Sun rises and sets that day a little apart (at noon it rises
        // first, at midnight it sets first); further from it, it does neither.
        if ((latitude - edge) * towards > 0) {
          const std::optional<double> rise = eph.SunHorizonCrossing(start, latitude, 0.0, false);
          const std::optional<double> set = eph.SunHorizonCrossing(start, latitude, 0.0, true);
          ASSERT_TRUE(rise && set);
          EXPECT_GT(e.noon ? *set - *rise : *rise - *set, 0.0);
          EXPECT_LT(std::fabs(*set - *rise), 0.5);
        }
      }
    }
  }
  RecordProperty("largest_difference_seconds", std::to_string(largest));
}

}  // namespace
