// SPDX-License-Identifier: GPL-3.0-or-later
// Short texts of the language that pages put between and around their values: separator
// symbols, general captions and direction letters.
#pragma once

#include <QString>

class clsPlanets;
class SymbolCache;

namespace Functions2 {

// The separator of number n: 1 and 2 ":", 3 "/", 4 "-", 5 "+"; the empty text for any other
// n, without a lookup.
QString GetSymbol(int n, clsPlanets& chart, SymbolCache& symbols);

// The value written with "." (as every number is) and each "." then replaced by the
// language's "." symbol; a missing symbol drops the points ("12.5" gives "125").
QString LocalizeDecimal(double value, clsPlanets& chart, SymbolCache& symbols);

// A general caption: CNVT, category "Gen"; empty, after the lookup's message, when missing.
QString GenText(const QString& head, clsPlanets& chart);

// The general caption that follows a count: the head for one (`one`, "Month") when the count is
// exactly 1, else the head for many (`many`, "Months"), so 0 and 3 read "Months".
QString CountText(int count, const QString& one, const QString& many, clsPlanets& chart);

// The language's letter for a direction of latitude or longitude ("N", "S", "E", "W"), filed
// as the general text "Dir" followed by the letter.
QString DirText(const QString& direction, clsPlanets& chart);

// What a page that counts from sunrise says on a date whose day is reckoned by the 6:00 rule
// at the birth place (clsPlanets::SunPathOfDate): that the centre of the Sun stays above or
// below the horizon, or does not rise and then set within the date, and how the day is
// reckoned instead. On a date on which the Sun rises and then sets, the same of the day
// before when the birth comes before the date's sunrise and so belongs to that day; else
// empty.
QString SunHorizonNote(const clsPlanets& chart);

}  // namespace Functions2
