// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's sidereal longitude as a chart reckons it, worked out in a test on its own: the
// tropical Sun of the Swiss Ephemeris less Lahiri's quadratic in Julian centuries from 1900
// January 0.5 UT (a chart's default ayanamsha); and the moment it reaches a longitude.
#pragma once

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "platform/OleDate.h"

inline double SiderealSunAt(double julianDayUT) {
  const double t = (julianDayUT - 2415020.0) / 36525.0;
  double xx[6] = {};
  char error[AS_MAXCH] = {};
  swe_calc_ut(julianDayUT, SE_SUN, SEFLG_SWIEPH, xx, error);
  return std::fmod(xx[0] - (0.000308 * t * t + 1.396042 * t + 22.460148) + 720.0, 360.0);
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
