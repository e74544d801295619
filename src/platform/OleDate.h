// SPDX-License-Identifier: GPL-3.0-or-later
// The one calendar date-and-time value of the program.
#pragma once

#include <compare>
#include <cstdint>

// A moment as days since midnight of 30 December 1899, the time of day being the fraction,
// on the proleptic Gregorian calendar. The count is continuous: -0.75 is 29 December 1899
// 06:00, so adding and comparing work the same on both sides of the epoch. Parts are read
// after rounding to the nearest second, which keeps 10:59:59.9999 from reading as 10:59.
class OleDate {
 public:
  OleDate() = default;
  explicit OleDate(double days) : days_(days) {}

  // Builds a date from parts that may lie outside their range: they carry into the
  // neighbouring months and years as a calendar would (31/02/1981 is 3 March 1981,
  // month 13 is January of the next year, day 0 the last day of the month before).
  static OleDate FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
  // True when day, month and year name a real calendar date (no carrying).
  static bool IsValidDate(int year, int month, int day);

  double Days() const { return days_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 1 Sunday to 7 Saturday.
  int Weekday() const;
  // The calendar date alone, at midnight.
  OleDate DateOnly() const;

  // Whole years; 29 February moves to 28 February in a year without it.
  OleDate AddYears(int years) const;
  OleDate AddMonths(int months) const;
  OleDate AddDays(double days) const { return OleDate(days_ + days); }
  OleDate AddHours(double hours) const { return OleDate(days_ + hours / 24.0); }
  OleDate AddMinutes(double minutes) const { return OleDate(days_ + minutes / 1440.0); }
  OleDate AddSeconds(double seconds) const { return OleDate(days_ + seconds / 86400.0); }

  // The number of hour boundaries crossed going from `from` to `to` (negative backwards).
  static int64_t HoursBetween(OleDate from, OleDate to);

  friend bool operator==(OleDate a, OleDate b) { return a.days_ == b.days_; }
  friend auto operator<=>(OleDate a, OleDate b) { return a.days_ <=> b.days_; }

 private:
  struct Parts {
    int year, month, day, hour, minute, second;
  };
  Parts Split() const;
  int64_t WholeSeconds() const;

  double days_ = 0.0;
};
