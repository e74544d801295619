// SPDX-License-Identifier: GPL-3.0-or-later
// Date arithmetic on the chart's moment and its birth record: decimal periods added to a
// date, the weekdays on which the solar year and month began, and small record moves.
#include <cmath>
#include <stdexcept>

#include "engine/planets.h"
#include "engine/gochara.h"
#include "platform/Numeric.h"

namespace {

// A year's fraction counts sidereal-year days.
constexpr double kDaysPerYear = 365.2564;

// Units of AddDecValToDate.
constexpr int kYears = 1;
constexpr int kDays = 3;
constexpr int kHours = 4;
constexpr int kMinutes = 5;
constexpr int kSeconds = 6;

// The Sun covers at most 0.0425 arc-minutes in a minute of time (near perihelion), so some
// whole minute, the step of the chart's clock, always lies within this much of a sign's
// start: the search stops on a minute less than a minute from the Sun's entry. That minute
// may lie across a midnight from the entry; the search's date is the entry's own.
constexpr double kSunEntryAccuracy = 0.025;

// An amount within a hair of a whole number is taken as that number. Periods come from
// products and quotients of years (a nakshatra's part, a 120th of a period) that land a
// rounding error short of a whole value; a hair short of a whole year would otherwise count
// as 365.2564 days instead of the calendar year, and a hair short of a second as nothing.
double WithoutHair(double amount, double hair) {
  const double whole = std::round(amount);
  return std::fabs(amount - whole) < hair ? whole : amount;
}

int DaysInMonth(int year, int month) { return OleDate::FromParts(year, month + 1, 0).Day(); }

OleDate SearchWithGochara(int body, double wanted, double accuracy, const clsPlanets& base) {
  clsGochara search;
  search.Moment(body, wanted, accuracy, base);
  return search.ArrivalDate();
}

}  // namespace

OleDate clsPlanets::AddDecValToDate(OleDate date, double decVal, int& valType) {
  double seconds = 0;
  switch (valType) {
    case kYears: {
      const double years = WithoutHair(decVal, 1e-9);
      date = date.AddYears(static_cast<int>(std::trunc(years)));
      seconds = FractionOf(years) * kDaysPerYear * 86400.0;
      break;
    }
    case kDays: seconds = decVal * 86400.0; break;
    case kHours: seconds = decVal * 3600.0; break;
    case kMinutes: seconds = decVal * 60.0; break;
    case kSeconds: seconds = decVal; break;
    default: return date;
  }
  valType = kSeconds;
  // Whole days, then hours, minutes and seconds of the rest, each truncated toward zero,
  // come to the whole seconds of it: the part of a second is dropped.
  return date.AddSeconds(std::trunc(WithoutHair(seconds, 1e-6)));
}

int clsPlanets::FirstDayOfYear() const { return FirstDayOfYear(SearchWithGochara); }

int clsPlanets::FirstDayOfYear(const TransitSearch& search) const {
  // The search heads for 0 Aries the short way round the circle: from the birth, a Sun past
  // 180 degrees would be taken on to the next year's entry. A year's share of the Sun's
  // longitude back, the Sun stands within a few degrees of 0 Aries (its uneven pace makes
  // up to two days), so the entry found is the last one before the birth.
  const double daysBack = LysPlnt(1) * kDaysPerYear / 360.0;
  clsPlanets start(settings_, messages_, &ephemeris_);
  CopySettingTo(start);
  start.Person().SetBirthDate(ChartZoneTime().DateTime().AddDays(-daysBack));
  return search(1, 0.0, kSunEntryAccuracy, start).Weekday();
}

int clsPlanets::FirstDayOfMonth() const { return FirstDayOfMonth(SearchWithGochara); }

int clsPlanets::FirstDayOfMonth(const TransitSearch& search) const {
  const double signStart = 30.0 * std::floor(LysPlnt(1) / 30.0);
  return search(1, signStart, kSunEntryAccuracy, *this).Weekday();
}

void clsPlanets::AddDaysToDOB(int& additive) {
  clsPerson& r = person_;
  const int day = r.DayValue();
  int month = r.MonthValue();
  int year = r.YearValue();
  if (additive > 0) {
    const int last = DaysInMonth(year, month);
    if (day + additive <= last) {
      r.setDay(day + additive);
      return;
    }
    additive -= last - day;
    if (++month == 13) {
      month = 1;
      ++year;
    }
    r.setDay(additive);
  } else {
    if (day + additive > 0) {
      r.setDay(day + additive);
      return;
    }
    if (--month == 0) {
      month = 12;
      --year;
    }
    r.setDay(DaysInMonth(year, month) + day + additive);
  }
  r.setMonth(month);
  r.setYear(year);
}

OleDate clsPlanets::DateAddEx(const QString& interval, double number, OleDate date) {
  const double whole = std::trunc(number);
  const QString unit = interval.toLower();
  if (unit == QLatin1String("yyyy")) return date.AddYears(Numeric::ToInt32(whole));
  if (unit == QLatin1String("q")) return date.AddMonths(Numeric::ToInt32(whole) * 3);
  if (unit == QLatin1String("m")) return date.AddMonths(Numeric::ToInt32(whole));
  if (unit == QLatin1String("y") || unit == QLatin1String("d") || unit == QLatin1String("w")) {
    return date.AddDays(whole);
  }
  if (unit == QLatin1String("ww")) return date.AddDays(whole * 7);
  if (unit == QLatin1String("h")) return date.AddHours(whole);
  if (unit == QLatin1String("n")) return date.AddMinutes(whole);
  if (unit == QLatin1String("s")) return date.AddSeconds(whole);
  throw std::invalid_argument("DateAddEx: no date interval \"" + interval.toStdString() + "\"");
}

void clsPlanets::SetBirthDate(OleDate date) { person_.SetBirthDate(date); }
