// SPDX-License-Identifier: GPL-3.0-or-later
// The Yogini and Shat Trimsha dashas: one cycle of eight periods of 1 to 8 years (36 in
// all), started at birth by two different rules, counted in whole days of 365.25 to the
// year.
#pragma once

#include <array>

#include "platform/OleDate.h"

namespace Dashas {

// A period index 0..7: 1..7 last as many years, 0 (the eighth) lasts 8 and follows 7.
struct YoginiRow {
  int Period = 0;
  int Years = 0;  // the full length of the period, also in the first row
  OleDate End;
};
// Two cycles, the period running at birth first.
using YoginiRows = std::array<YoginiRow, 16>;

int YoginiYears(int period);
// Years as whole days of 365.25, the half day going to the even neighbour.
int YoginiDays(double years);
// The period running at birth for a Moon in nakshatra 1..27.
int YoginiStart(int nakshatra);
int ShatTrimshaStart(int nakshatra);

// The two tables: the first row ends at the birth plus the balance of its period, each
// later row a whole period on. `birth` is a local date and time, without zone.
YoginiRows YoginiDashaJanm(double moonLongitude, OleDate birth);
YoginiRows ShatTrimshaDasha(double moonLongitude, OleDate birth);

}  // namespace Dashas
