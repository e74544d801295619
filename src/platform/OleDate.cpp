// SPDX-License-Identifier: GPL-3.0-or-later
#include "OleDate.h"

#include <cmath>

namespace {

// Days from 1 January 1970 for a proleptic Gregorian date (H. Hinnant's civil algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// 30 December 1899 counted from 1 January 1970.
const int64_t kEpochFromUnix = DaysFromCivil(1899, 12, 30);

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

OleDate OleDate::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const int64_t monthIndex = static_cast<int64_t>(year) * 12 + (month - 1);
  const int64_t y = FloorDiv(monthIndex, 12);
  const unsigned m = static_cast<unsigned>(monthIndex - y * 12 + 1);
  const int64_t dayNumber = DaysFromCivil(y, m, 1) - kEpochFromUnix + (day - 1);
  const double timeOfDay = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  return OleDate(static_cast<double>(dayNumber) + timeOfDay);
}

bool OleDate::IsValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t OleDate::WholeSeconds() const {
  return static_cast<int64_t>(std::llround(days_ * 86400.0));
}

OleDate::Parts OleDate::Split() const {
  const int64_t secs = WholeSeconds();
  const int64_t dayNumber = FloorDiv(secs, 86400);
  const int64_t secOfDay = secs - dayNumber * 86400;
  Parts p{};
  CivilFromDays(dayNumber + kEpochFromUnix, p.year, p.month, p.day);
  p.hour = static_cast<int>(secOfDay / 3600);
  p.minute = static_cast<int>(secOfDay % 3600 / 60);
  p.second = static_cast<int>(secOfDay % 60);
  return p;
}

int OleDate::Year() const { return Split().year; }
int OleDate::Month() const { return Split().month; }
int OleDate::Day() const { return Split().day; }
int OleDate::Hour() const { return Split().hour; }
int OleDate::Minute() const { return Split().minute; }
int OleDate::Second() const { return Split().second; }

int OleDate::Weekday() const {
  // Day 0, 30 December 1899, was a Saturday.
  const int64_t dayNumber = FloorDiv(WholeSeconds(), 86400);
  return static_cast<int>(((dayNumber + 6) % 7 + 7) % 7) + 1;
}

OleDate OleDate::DateOnly() const {
  return OleDate(static_cast<double>(FloorDiv(WholeSeconds(), 86400)));
}

OleDate OleDate::AddMonths(int months) const {
  const Parts p = Split();
  const int64_t monthIndex = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
  const int y = static_cast<int>(FloorDiv(monthIndex, 12));
  const int m = static_cast<int>(monthIndex - static_cast<int64_t>(y) * 12 + 1);
  const int d = p.day > DaysInMonth(y, m) ? DaysInMonth(y, m) : p.day;
  // Keep the exact time of day, not the rounded one.
  const double timeOfDay = days_ - std::floor(days_);
  const double whole = OleDate::FromParts(y, m, d).Days();
  return OleDate(whole + timeOfDay);
}

OleDate OleDate::AddYears(int years) const { return AddMonths(years * 12); }

int64_t OleDate::HoursBetween(OleDate from, OleDate to) {
  return FloorDiv(to.WholeSeconds(), 3600) - FloorDiv(from.WholeSeconds(), 3600);
}
