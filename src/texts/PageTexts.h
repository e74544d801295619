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

// What a page that counts from sunrise says where the 6:00 rule reckons the day of birth or
// a part of it at the birth place (clsPlanets::SunPathOfDate, clsPlanets::BirthDay): that the
// centre of the Sun stays above or below the horizon, or does not rise and then set within
// the date, and how the day is reckoned instead. Where the birth belongs to the day before
// and only one of the two dates is reckoned by the rule, which day it belongs to and which of
// its ends the rule gives: a night from a real sunset to the rule's 6:00, or from the rule's
// 18:00 to a real sunrise. Empty where the Sun rises and sets on the date the birth's day
// began and on the birth's own date.
QString SunHorizonNote(const clsPlanets& chart);

}  // namespace Functions2
