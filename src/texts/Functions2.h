// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar and sign helpers shared by the strength and dasha calculations.
#pragma once

#include <QString>

#include "platform/OleDate.h"

namespace Functions2 {

// 1 movable (signs 1, 4, 7, 10), 2 fixed (2, 5, 8, 11), 3 dual (3, 6, 9, 12); 0 for a
// number that is no sign.
int SignModality(int sign);

// Hours and minutes written as one number h.mm (5.30 is five hours thirty minutes) to a
// count of minutes, rounded with halves to even: 5.30 -> 330, 5.5 -> 350, -1.30 -> -90.
// Throws OverflowError when the count does not fit.
int HourMinToMinutes(double hourMin);
// A count of minutes back to h.mm, within the rounding of binary fractions: 90 -> 1.3.
double MinutesToHourMin(double minutes);

// The weekday of a date as text, "1" Sunday .. "7" Saturday.
QString WeekdayOfDate(const OleDate& date);
// The body that rules weekday 1 (Sunday) .. 7 (Saturday): 1 Sun, 7 Moon, 4 Mars,
// 2 Mercury, 5 Jupiter, 3 Venus, 6 Saturn; 0 for any other number.
int WeekdayToBody(int weekday);

}  // namespace Functions2
