// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of one day cut from its sunrise and sunset: horas, chogadiyas, Rahu Kaal and the
// eighths of the day. Sunrise and sunset go in as decimal hours; the arithmetic stays in
// decimal hours, starts come out in hours.minutes (7.40 is 7:40) and lengths in decimal
// hours, because hours.minutes cannot be added or divided as plain numbers.
#pragma once

class DayDivisions {
 public:
  DayDivisions(double sunrise, double sunset) : sunrise_(sunrise), sunset_(sunset) {}

  // Sunset minus sunrise.
  double DayLength() const { return sunset_ - sunrise_; }
  // From sunset to the next sunrise, taken as this day's sunrise 24 hours on.
  double NightLength() const { return 24.0 + sunrise_ - sunset_; }
  // An eighth of the day.
  double Eighth() const { return DayLength() / 8.0; }

  // Hora n begins n - 1 hours after sunrise, brought back by 24 after midnight.
  double HoraStart(int n) const;
  // Chogadiyas 1..8 divide the day, 9..16 the night; 0 for other numbers.
  double ChogadiyaStart(int n) const;
  double ChogadiyaSpan(int n) const;
  // The start of the k-th eighth of the day (k = 1 begins at sunrise; k = 0 is the eighth
  // before sunrise).
  double EighthStart(int k) const;
  // Rahu Kaal on a weekday (1 Sunday .. 7 Saturday): the eighth it fills; 0 for another day.
  static int RahuKaalPart(int weekday);
  // The eighth in which inauspicious period 1..4 (Saturn's, Mercury's, Jupiter's and Mars's
  // eighth of the day) falls on a weekday; 0 for another period or day.
  static int EvilPeriodPart(int period, int weekday);

  // Decimal hours written as hours.minutes, to the nearest minute: 7.6667 -> 7.40.
  static double ToHoursMinutes(double hours);
  // Strictly between sunrise and sunset; all three in hours.minutes.
  static bool IsDaytime(double time, double sunrise, double sunset);

 private:
  double sunrise_;
  double sunset_;
};
