// SPDX-License-Identifier: GPL-3.0-or-later
// What the dasha pages share: the Moon's nakshatra and the part of it still to run, the
// birth moment the periods count from, and the way their dates are written.
#pragma once

#include <QString>

#include "platform/OleDate.h"

class clsPlanets;

namespace Dashas {

// The span of a nakshatra: the double nearest to 40/3 (which 360.0 / 27 also gives).
constexpr double kNakshatraSpan = 13.333333333333334;

// The longitude brought into [0, 360): a full circle is 0 Aries, so a Moon at 360 degrees
// gives the pages of a Moon at 0.
double MoonLongitude(double longitude);
// The nakshatra 1..27 of a longitude (taken into [0, 360) first).
int NakshatraOf(double longitude);
// The part of the longitude's nakshatra still to run: 1 at its start, near 0 at its end.
double RemainingFraction(double longitude);

// The moment the periods count from: the chart's zone date and time (the clock time with its
// correction), or its record's date and time when the chart was never cast.
OleDate BirthMoment(const clsPlanets& chart);

// "dd/MM/yyyy": two-digit day and month, four-digit year, no time of day.
QString DateText(OleDate date);

}  // namespace Dashas
