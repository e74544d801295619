// SPDX-License-Identifier: GPL-3.0-or-later
#include "dashas/DashaCommon.h"

#include <algorithm>
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace Dashas {

double MoonLongitude(double longitude) { return Functions::WrapLongitude(longitude); }

int NakshatraOf(double longitude) {
  const int n = static_cast<int>(std::floor(MoonLongitude(longitude) / kNakshatraSpan)) + 1;
  return std::clamp(n, 1, 27);
}

double RemainingFraction(double longitude) {
  return (NakshatraOf(longitude) * kNakshatraSpan - MoonLongitude(longitude)) / kNakshatraSpan;
}

OleDate BirthMoment(const clsPlanets& chart) {
  const auto& zone = chart.ZoneTime();
  return zone ? zone->DateTime() : chart.Person().GetBirthDate();
}

QString DateText(OleDate date) {
  return QStringLiteral("%1/%2/%3")
      .arg(date.Day(), 2, 10, QLatin1Char('0'))
      .arg(date.Month(), 2, 10, QLatin1Char('0'))
      .arg(date.Year(), 4, 10, QLatin1Char('0'));
}

}  // namespace Dashas
