// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DayDivisions.h"

#include "platform/Numeric.h"

namespace {

// Rahu Kaal's eighth of the day, Sunday first.
constexpr int kRahuKaalPart[7] = {8, 2, 7, 5, 6, 4, 3};

// The eighths in which Saturn's, Mercury's, Jupiter's and Mars's parts of the day begin: the
// first seven eighths go to the planets in weekday order from the day's own lord.
constexpr int kEvilPeriodPart[7][4] = {
    {7, 4, 5, 3}, {6, 3, 4, 2}, {5, 2, 3, 1}, {4, 1, 2, 7}, {3, 7, 1, 6}, {2, 6, 7, 5}, {1, 5, 6, 4},
};

bool IsWeekday(int weekday) { return weekday >= 1 && weekday <= 7; }

// A start after midnight, on the next day's clock: under the 6:00 rule on a clock far from
// mean time the day itself runs past midnight.
double OnTheClock(double hours) { return hours >= 24.0 ? hours - 24.0 : hours; }

}  // namespace

double DayDivisions::HoraStart(int n) const { return ToHoursMinutes(OnTheClock(sunrise_ + n - 1)); }

double DayDivisions::ChogadiyaStart(int n) const {
  if (n >= 1 && n <= 8) return ToHoursMinutes(OnTheClock(sunrise_ + (n - 1) * DayLength() / 8.0));
  if (n >= 9 && n <= 16) return ToHoursMinutes(OnTheClock(sunset_ + (n - 9) * NightLength() / 8.0));
  return 0;
}

double DayDivisions::ChogadiyaSpan(int n) const {
  if (n >= 1 && n <= 8) return DayLength() / 8.0;
  if (n >= 9 && n <= 16) return NightLength() / 8.0;
  return 0;
}

double DayDivisions::EighthStart(int k) const { return ToHoursMinutes(OnTheClock(sunrise_ + (k - 1) * Eighth())); }

int DayDivisions::RahuKaalPart(int weekday) { return IsWeekday(weekday) ? kRahuKaalPart[weekday - 1] : 0; }

int DayDivisions::EvilPeriodPart(int period, int weekday) {
  if (!IsWeekday(weekday) || period < 1 || period > 4) return 0;
  return kEvilPeriodPart[weekday - 1][period - 1];
}

double DayDivisions::ToHoursMinutes(double hours) {
  if (hours < 0) return -ToHoursMinutes(-hours);
  const int minutes = Numeric::ToInt32(hours * 60.0);
  // As one division, so that 7:18 is the same number as the text "07.18" reads as.
  return (minutes / 60 * 100 + minutes % 60) / 100.0;
}

bool DayDivisions::IsDaytime(double time, double sunrise, double sunset) { return sunrise < time && time < sunset; }
