// SPDX-License-Identifier: GPL-3.0-or-later
#include "dashas/YoginiDasha.h"

#include <cmath>

#include "dashas/DashaCommon.h"

namespace {

constexpr double kDaysPerYear = 365.25;

int Mod(int a, int b) { return ((a % b) + b) % b; }

Dashas::YoginiRows Rows(int period, double moonLongitude, OleDate birth) {
  Dashas::YoginiRows rows;
  OleDate end = birth.AddDays(Dashas::YoginiDays(Dashas::YoginiYears(period) * Dashas::RemainingFraction(moonLongitude)));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      period = (period + 1) % 8;
      end = end.AddDays(Dashas::YoginiDays(Dashas::YoginiYears(period)));
    }
    rows[i] = {period, Dashas::YoginiYears(period), end};
  }
  return rows;
}

}  // namespace

namespace Dashas {

int YoginiYears(int period) { return period == 0 ? 8 : period; }

int YoginiDays(double years) { return static_cast<int>(std::nearbyint(years * kDaysPerYear)); }

int YoginiStart(int nakshatra) { return Mod(nakshatra + 3, 8); }

int ShatTrimshaStart(int nakshatra) {
  // Nakshatras counted from the 22nd (Shravana) to the Moon's, both counted.
  return Mod(Mod(nakshatra - 22, 27) + 1, 8);
}

YoginiRows YoginiDashaJanm(double moonLongitude, OleDate birth) {
  return Rows(YoginiStart(NakshatraOf(moonLongitude)), moonLongitude, birth);
}

YoginiRows ShatTrimshaDasha(double moonLongitude, OleDate birth) {
  return Rows(ShatTrimshaStart(NakshatraOf(moonLongitude)), moonLongitude, birth);
}

}  // namespace Dashas
