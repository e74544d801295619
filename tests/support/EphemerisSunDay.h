// SPDX-License-Identifier: GPL-3.0-or-later
// The day of a date as the Swiss Ephemeris sees it, worked out in a test: the first rising of
// the Sun's centre on the zone date (no refraction, the Sun on the ecliptic: the Hindu
// rising) and the first setting after it; where the Sun does not rise and then set within
// the date, 6:00 and 18:00 local mean time.
#pragma once

#include <swephexp.h>

#include <cmath>
#include <optional>

struct EphemerisSunDay {
  bool rule = false;  // the date's day is reckoned from 6:00 to 18:00 local mean time
  double rise = 0;    // hours of the zone clock from the date's midnight, unrounded
  double set = 0;
};

// Latitude north and longitude east in degrees, the zone in hours east of Greenwich.
inline EphemerisSunDay SunDayOfTheEphemeris(double latitude, double east, double zone, int day, int month, int year) {
  double where[3] = {east, latitude, 0.0};
  const double midnight = swe_julday(year, month, day, 0.0, SE_GREG_CAL) - zone / 24.0;
  const auto next = [&](double from, int32 which) -> std::optional<double> {
    double at = 0;
    char error[AS_MAXCH];
    if (swe_rise_trans(from, SE_SUN, nullptr, SEFLG_SWIEPH, which | SE_BIT_HINDU_RISING, where, 0, 0, &at, error) != 0 ||
        at >= midnight + 1.0) {
      return std::nullopt;
    }
    return at;
  };
  const std::optional<double> rise = next(midnight, SE_CALC_RISE);
  const std::optional<double> set = rise ? next(*rise, SE_CALC_SET) : std::nullopt;
  if (rise && set) return {false, (*rise - midnight) * 24.0, (*set - midnight) * 24.0};
  const auto dayHours = [](double h) { return h - 24.0 * std::floor(h / 24.0); };
  return {true, dayHours(6.0 - east / 15.0 + zone), dayHours(18.0 - east / 15.0 + zone)};
}
