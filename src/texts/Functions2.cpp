// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Functions2.h"

#include <cmath>

#include "engine/Functions.h"
#include "platform/Numeric.h"

namespace Functions2 {

int SignModality(int sign) {
  if (sign < 1 || sign > 12) return 0;
  return (sign - 1) % 3 + 1;
}

int HourMinToMinutes(double hourMin) {
  const double hours = std::trunc(hourMin);
  // The two decimals are minutes, not a fraction of an hour.
  return Numeric::ToInt32((hourMin - hours) * 100.0 + hours * 60.0);
}

double MinutesToHourMin(double minutes) {
  const double hours = minutes / 60.0;
  return std::trunc(hours) + Functions::FractionPart(hours) * 0.6;
}

QString WeekdayOfDate(const OleDate& date) { return QString::number(date.Weekday()); }

int WeekdayToBody(int weekday) {
  static const int kRulers[] = {1, 7, 4, 2, 5, 3, 6};
  if (weekday < 1 || weekday > 7) return 0;
  return kRulers[weekday - 1];
}

}  // namespace Functions2
