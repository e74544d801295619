// SPDX-License-Identifier: GPL-3.0-or-later
// The Vimshottari periods the Vimshottari and Pratyantara pages show: the nine mahadashas of
// the 120-year cycle that holds the birth, and below any period its nine sub-periods.
#pragma once

#include <array>

#include "engine/dasha_vimshottari.h"
#include "platform/OleDate.h"

namespace Dashas {

// Nine periods of one level, in time order.
using DashaTable = std::array<DashaPeriod, 9>;

// One box of a page: a period, the moment it ends and its nine sub-periods.
struct DashaBox {
  DashaPeriod Period;
  OleDate To;
  DashaTable Rows;
};
using DashaBoxes = std::array<DashaBox, 9>;

// The years of the sub-period of a lord (a body number) within a period of parentLength
// years: parentLength x the lord's Vimshottari years / 120.
double DashaLength(double parentLength, int lord);
// The nine sub-periods of a period whose lord (a body number) stands at `sequence` 1..9 of
// the Vimshottari order: the lord's own first, the others after it in that order, each
// starting where the one before it ends. With parentLength 120 they are the mahadashas.
DashaTable BuildDashaPeriods(int lord, int sequence, OleDate start, double parentLength);
// A period's start plus its years: whole years on the calendar, the rest as 365.2564 days.
OleDate PeriodEnd(const DashaPeriod& period);

// The nine mahadashas of the cycle that holds the birth: the first is the lord of the
// Moon's nakshatra, begun before the birth by the part of the nakshatra the Moon has
// crossed. `birth` is a local date and time, without zone.
DashaTable MahadashaTable(double moonLongitude, OleDate birth);
// The Vimshottari page: each mahadasha with its nine antardashas.
DashaBoxes VimshottariDasha(double moonLongitude, OleDate birth);

// The index 0..8 of the mahadasha running at `now`: the first that ends after it, or the
// ninth when all have ended.
int RunningMahadasha(const DashaTable& mahadashas, OleDate now);
// The Pratyantara page: the antardashas of the mahadasha running at `now`, each with its
// nine pratyantardashas.
DashaBoxes FindPratyantara(double moonLongitude, OleDate birth, OleDate now);

}  // namespace Dashas
