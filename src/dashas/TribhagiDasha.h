// SPDX-License-Identifier: GPL-3.0-or-later
// The Tribhagi dasha: the Vimshottari scheme with every period cut to two thirds, an
// 80-year cycle, counted in whole days of 365.2564 to the year.
#pragma once

#include <array>

#include "platform/OleDate.h"

namespace Dashas {

// One antardasha row: its lord (a position 1..9 of the Vimshottari order) and its end.
struct TribhagiRow {
  int Lord = 0;
  OleDate End;
};

// One mahadasha box: its lord (a position 1..9), its dates and its antardashas in time order.
struct TribhagiBox {
  int Lord = 0;
  OleDate From;
  OleDate To;
  std::array<TribhagiRow, 9> Rows;
};
using TribhagiBoxes = std::array<TribhagiBox, 9>;

// Years as whole days of 365.2564, the half day going to the even neighbour.
int TribhagiDays(double years);
// The days of a whole mahadasha of a lord, and of the antardasha of lord `sub` within the
// mahadasha of lord `main` (positions 1..9).
int TribhagiMahaDays(int lord);
int TribhagiSubDays(int main, int sub);

// The page: the mahadasha running at birth, from the birth to the end of its balance, and
// the eight after it; each box's antardashas counted back from the box's end, so those of
// the first box may end before the birth. `birth` is a local date and time, without zone.
TribhagiBoxes TriBhagi(double moonLongitude, OleDate birth);

}  // namespace Dashas
