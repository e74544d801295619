// SPDX-License-Identifier: GPL-3.0-or-later
#include "dashas/TribhagiDasha.h"

#include <cmath>

#include "dashas/DashaCommon.h"
#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr double kDaysPerYear = 365.2564;
constexpr double kCycleYears = 80.0;

double Years(int lord) { return clsPlanets::TriPeriod(lord).value_or(0); }

int Next(int lord) { return static_cast<int>(Functions::WrapTo(lord + 1, 9)); }
int Previous(int lord) { return static_cast<int>(Functions::WrapTo(lord - 1, 9)); }

}  // namespace

namespace Dashas {

int TribhagiDays(double years) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even.
  return static_cast<int>(std::nearbyint(years * kDaysPerYear));
}

int TribhagiMahaDays(int lord) { return TribhagiDays(Years(lord)); }

int TribhagiSubDays(int main, int sub) {
  return static_cast<int>(std::nearbyint(kDaysPerYear * Years(main) * (Years(sub) / kCycleYears)));
}

TribhagiBoxes TriBhagi(double moonLongitude, OleDate birth) {
  // The lord of the Moon's nakshatra: its number reduced by digit sums, which is its place
  // in the nine-fold cycle.
  int lord = static_cast<int>(Functions::WrapTo(NakshatraOf(moonLongitude), 9));
  OleDate from = birth;
  OleDate to = birth.AddDays(TribhagiDays(Years(lord) * RemainingFraction(moonLongitude)));
  TribhagiBoxes boxes;
  for (TribhagiBox& box : boxes) {
    box.Lord = lord;
    box.From = from;
    box.To = to;
    // The last antardasha (of the lord before the box's own) ends with the box; each one
    // before it ends where the next begins. Rounding differences all fall to the first.
    OleDate end = to;
    int sub = Previous(lord);
    for (int row = 8; row >= 0; --row) {
      box.Rows[static_cast<size_t>(row)] = {sub, end};
      end = end.AddDays(-TribhagiSubDays(lord, sub));
      sub = Previous(sub);
    }
    lord = Next(lord);
    from = to;
    to = from.AddDays(TribhagiMahaDays(lord));
  }
  return boxes;
}

}  // namespace Dashas
