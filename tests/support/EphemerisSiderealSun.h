// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's and the Moon's sidereal longitudes as a chart reckons them, worked out in a test
// on its own: the tropical body of the Swiss Ephemeris less Lahiri's quadratic in Julian
// centuries from 1900 January 0.5 UT (a chart's default ayanamsha); and the moment the Sun
// reaches a longitude.
#pragma once

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "platform/OleDate.h"

// The body's tropical longitude from the ephemeris files.
inline double TropicalLongitudeAt(double julianDayUT, int body) {
  double xx[6] = {};
  char error[AS_MAXCH] = {};
  const int32 answered = swe_calc_ut(julianDayUT, body, SEFLG_SWIEPH, xx, error);
  EXPECT_TRUE(answered >= 0 && (answered & SEFLG_SWIEPH) != 0) << error;
  return xx[0];
}

inline double LahiriQuadraticAt(double julianDayUT) {
  const double t = (julianDayUT - 2415020.0) / 36525.0;
  return 0.000308 * t * t + 1.396042 * t + 22.460148;
}

inline double SiderealSunAt(double julianDayUT) {
  return std::fmod(TropicalLongitudeAt(julianDayUT, SE_SUN) - LahiriQuadraticAt(julianDayUT) + 720.0, 360.0);
}

inline double SiderealMoonAt(double julianDayUT) {
  return std::fmod(TropicalLongitudeAt(julianDayUT, SE_MOON) - LahiriQuadraticAt(julianDayUT) + 720.0, 360.0);
}

// A UT moment as a Julian day and back (the date count starts 30 December 1899, 0h).
inline double JulianDayOfUT(OleDate ut) { return 2415018.5 + ut.Days(); }
inline OleDate UTOfJulianDay(double julianDay) { return OleDate(julianDay - 2415018.5); }

// Degrees from a to b the short way, signed.
inline double ArcFromTo(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The moment (Julian day, UT) between from and to at which the sidereal Sun, crossing the
// longitude once in between, reaches it: the span halved until a millisecond wide.
inline double SunReachesBetween(double longitude, double from, double to) {
  EXPECT_LT(ArcFromTo(longitude, SiderealSunAt(from)), 0) << longitude;
  EXPECT_GT(ArcFromTo(longitude, SiderealSunAt(to)), 0) << longitude;
  while ((to - from) * 86400 > 1e-3) {
    const double mid = (from + to) / 2;
    (ArcFromTo(longitude, SiderealSunAt(mid)) < 0 ? from : to) = mid;
  }
  return (from + to) / 2;
}
