// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/SwissEphemeris.h"

namespace {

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

}  // namespace
