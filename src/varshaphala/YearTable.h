// SPDX-License-Identifier: GPL-3.0-or-later
// The year table CONYEAR.DAT: for each number of elapsed years n, how far the n-th annual
// return lies from the birth moment, less whole weeks. The annual chart adds it to the
// birth weekday and clock time.
#pragma once

#include <QString>
#include <optional>

namespace YearTable {

// The mean sidereal year in days (the Sun back at the same place among the stars), in
// millionths of a day so that the table is computed in whole numbers.
inline constexpr long long kSiderealYearMicrodays = 365256363;
inline constexpr int kLastYears = 99;

// n mean sidereal years less whole weeks: days 0..6, hours, minutes, and seconds in
// hundredths (rounded to the nearest hundredth, halves to even).
struct Remainder {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int centiseconds = 0;
  friend bool operator==(const Remainder&, const Remainder&) = default;
};
Remainder RemainderOf(int years);

// One record, "[YEAR]1,1,6,9,9.76[/YEAR]": the seconds with "." and without trailing
// zeros ("0", "30", "9.5").
QString Record(int years);
// Records 0 to 99 in ascending order, one a line.
QString Text();

// The four fields of the record for n as the annual chart reads them: the record whose
// key is exactly n ("[YEAR]" n ","), up to the next "[/YEAR]"; days, hours and minutes each
// up to the next ",", and the seconds all that follows. The key is matched whole, so the
// record of 1 is found wherever it stands, before or after those of 10 to 19. Empty when
// the record, its closing tag or a comma is missing.
struct Fields {
  QString days;
  QString hours;
  QString minutes;
  QString seconds;
};
std::optional<Fields> Lookup(const QString& table, int years);

}  // namespace YearTable
