// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/SwissEphemeris.h"

namespace {

TEST(SwissEphemeris, UsesTheInstalledEphemerisFiles) {
  SwissEphemeris eph;
  // The analytic fallback answers too, but flags its answer differently: this proves the
  // data files on the library's default path are the ones in use.
  const double jd = eph.JulianDay(2000, 1, 1, 12.0);
  EXPECT_DOUBLE_EQ(jd, 2451545.0);
  for (int body : {Ephemeris::Sun, Ephemeris::Moon, Ephemeris::Saturn, Ephemeris::Pluto}) {
    EXPECT_TRUE(eph.Calculate(jd, body).fromFiles) << "body " << body;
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
