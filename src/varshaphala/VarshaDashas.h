// SPDX-License-Identifier: GPL-3.0-or-later
// The periods that divide the year of an annual chart: the Patyayini dasha, proportional to
// the degrees the Lagna and the seven planets have run in their signs, and the Mudda Yogini
// and Mudda Vimshottari dashas, which carry the natal Moon's cycles into the year. Periods
// are kept in days of a 365.2564-day year; pages show them as whole days and run their dates
// by those whole days.
#pragma once

#include <array>
#include <vector>

#include "platform/OleDate.h"

namespace VarshaDashas {

inline constexpr double kYearDays = 365.2564;

// Whole days: the nearest integer, halves to the even number.
int WholeDays(double days);

struct PatyayiniRow {
  int planet = 0;     // 0 Lagna, 1..7 Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon
  double step = 0;    // its krishamsha less the one of the row before
  double days = 0;    // its share of the year
};
// Rows by increasing krishamsha (index: body 0..7). Equal krishamshas keep the order the
// exchange sort leaves; with every krishamsha 0 there is nothing to divide and every row
// gets 0 days.
std::array<PatyayiniRow, 8> Patyayini(const std::array<double, 8>& krishamshas);

// The Mudda Yogini index 0..7 the year begins with (0 stands for the eighth yogini), from
// the natal Moon's nakshatra 1..27 and the number of elapsed years.
int YoginiStart(int nakshatra, int years);
// The whole days of yogini k (1..7, and 0 for the eighth).
int YoginiDays(int k);
// The eight yoginis of the year from the first, in turn.
std::array<int, 8> YoginiOrder(int start);

// The Vimshottari position 1..9 (1 Ketu .. 9 Mercury) the year begins with.
int VimshottariStart(int nakshatra, int years);
// Three days for each year of the lord's Vimshottari period, stretched to the year.
int VimshottariDays(int periodYears);

// The natal birthday in the year nearest the date: 29 February becomes 28 February in a
// common year.
OleDate NearestBirthday(OleDate date, int natalDay, int natalMonth);
// The natal birthday that closes the year begun on the start's date: the one nearest a
// year later. The year is 364 to 366 days long when the annual chart misses the birthday.
OleDate YearEnd(OleDate start, int natalDay, int natalMonth);

// One period of the year by calendar dates: it begins on `from` and hands over on `to`,
// `days` later.
struct Period {
  OleDate from;
  OleDate to;
  int days = 0;
};
// Periods of the given whole days laid end to end from the start's date. The last one ends
// on the year's end (YearEnd) and keeps the days that leaves it; one that would run past
// that end stops there. Every table of the year, on every page, is laid out by this.
std::vector<Period> YearPeriods(OleDate start, const std::vector<int>& days, int natalDay, int natalMonth);

// A Mudda Vimshottari period: its lord by position 1..9 in the Vimshottari order (1 Ketu ..
// 9 Mercury) and its dates.
struct MuddaPeriod {
  int position = 0;
  Period period;
};
// The nine Mudda Vimshottari periods of the year, from the natal Moon's nakshatra 1..27, the
// number of elapsed years, the annual chart's moment and the natal birthday.
std::vector<MuddaPeriod> MuddaVimshottari(int nakshatra, int years, OleDate start, int natalDay, int natalMonth);

}  // namespace VarshaDashas
