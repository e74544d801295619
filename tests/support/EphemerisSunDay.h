// SPDX-License-Identifier: GPL-3.0-or-later
// The day of a date as the Swiss Ephemeris sees it, worked out in a test: the first rising of
// the Sun's centre on the zone date (no refraction, the Sun on the ecliptic: the Hindu
// rising) and the first setting after it; where the Sun does not rise and then set within
// the date, 6:00 and 18:00 local mean time. And the day a birth belongs to.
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
  // The 6:00 that falls on the date, and the 18:00 twelve hours on, past midnight where the
  // zone runs more than six hours ahead of local mean time.
  const double six = 6.0 - east / 15.0 + zone;
  const double meanRise = six - 24.0 * std::floor(six / 24.0);
  return {true, meanRise, meanRise + 12.0};
}

// The day a birth belongs to, worked out from the ephemeris' days of its date and the dates
// around it: from the last sunrise at or before the birth to the next sunrise, by day up to
// sunset and by night from it. Hours of the zone clock from the midnight of the birth's date.
struct EphemerisBirthDay {
  int dateShift = 0;     // -1 when the day began on the date before the birth's
  int weekday = 0;       // of the date whose sunrise began the day, 1 Sunday .. 7 Saturday
  bool rule = false;     // that date's day is reckoned from 6:00 to 18:00 local mean time
  bool byDay = false;
  double sunrise = 0, sunset = 0, nextSunrise = 0;
  double start = 0, length = 0;  // of the day or night that holds the birth
  int third = 0;                 // 1..3 of that day or night
  int hora = 0;                  // 1..24, 24ths of the day from sunrise to sunrise
};

inline EphemerisBirthDay BirthDayOfTheEphemeris(double latitude, double east, double zone, int day, int month, int year,
                                                double born) {
  const double noon = swe_julday(year, month, day, 12.0, SE_GREG_CAL);
  const auto dayOf = [&](int shift) {
    int y = 0, m = 0, d = 0;
    double hour = 0;
    swe_revjul(noon + shift, SE_GREG_CAL, &y, &m, &d, &hour);
    return SunDayOfTheEphemeris(latitude, east, zone, d, m, y);
  };
  // The ephemeris counts weekdays from Monday, 0.
  const auto weekdayOf = [&](int shift) { return (swe_day_of_week(noon + shift) + 1) % 7 + 1; };
  const EphemerisSunDay today = dayOf(0);
  EphemerisBirthDay b;
  if (born < today.rise) {
    const EphemerisSunDay before = dayOf(-1);
    b.dateShift = -1;
    b.rule = before.rule;
    b.sunrise = before.rise - 24.0;
    b.sunset = before.set - 24.0;
    b.nextSunrise = today.rise;
  } else {
    b.rule = today.rule;
    b.sunrise = today.rise;
    b.sunset = today.set;
    b.nextSunrise = dayOf(1).rise + 24.0;
  }
  b.weekday = weekdayOf(b.dateShift);
  b.byDay = born < b.sunset;
  b.start = b.byDay ? b.sunrise : b.sunset;
  b.length = (b.byDay ? b.sunset : b.nextSunrise) - b.start;
  b.third = static_cast<int>((born - b.start) / (b.length / 3.0)) + 1;
  b.hora = static_cast<int>((born - b.sunrise) / ((b.nextSunrise - b.sunrise) / 24.0)) + 1;
  return b;
}
