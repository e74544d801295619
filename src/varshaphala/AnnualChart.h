// SPDX-License-Identifier: GPL-3.0-or-later
// Casting the annual (Tajik) chart of a chosen year: the natal weekday and clock time plus
// the year table's increment give the weekday and time of the return, which is then put on
// the date nearest the birthday that falls on that weekday.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "platform/OleDate.h"

class MessageSink;
class clsPlanets;
class clsVarsha;

namespace AnnualChart {

// A weekday-and-time value in minutes: 1440 x days + 60 x hours + minutes + seconds / 60.
double ToMinutes(double days, double hours, double minutes, double seconds);

// A sum of minutes folded into a weekday 1..7 and a clock time.
struct WeekTime {
  int day = 0;
  int hours = 0;
  int minutes = 0;
  float seconds = 0;
  // "D:H:M:S", the seconds in their shortest form ("2:0:15:30").
  QString Text() const;
};
// Whole days, hours and minutes are taken off in turn; one week is taken off a day count
// above 7, which is all a natal weekday of 1..7 plus a table day of 0..6 can need.
WeekTime Fold(double minutes);

// The date within three days of the anniversary that falls on the weekday (1 Sunday to
// 7 Saturday). The sidereal year runs ahead of the calendar by about a day in seventy
// years, so the return can lie more than one day from the birthday.
OleDate NearestWeekday(OleDate anniversary, int weekday);

// The seconds as the birth record stores them: the nearest whole number, halves to even.
int StoredSeconds(float seconds);

// The year table as it stands in the program's data folder; nothing when it cannot be read.
QString TablePath();
std::optional<QString> ReadTable();

// What a cast leaves for the pages besides the charts.
struct VarshaCast {
  // False when the table gave no usable record; the annual chart is then not calculated
  // and every table below is empty.
  bool cast = false;
  // A fresh annual calculator over the natal and annual charts.
  std::shared_ptr<clsVarsha> varsha;
  // Sidereal longitudes of bodies 1..12 in the annual chart (slots 0 and 13 unused).
  std::array<std::optional<double>, 14> VarshaLongi{};
  std::optional<double> VarshaLagnaLongi;
  // House 1..12 of bodies 0..11, counted from the annual Lagna sign (slots 12, 13 unused).
  std::array<std::optional<int>, 14> VarshaHouse{};
};

// Writes the birth record of the n-th annual return (n = 0..99) into the annual chart,
// calculates it and makes its calculator. The natal chart must be calculated. The table is
// the year table's text (nothing when it could not be read); a missing or damaged record,
// or n outside 0..99, is reported once through the sink, naming the table and n.
VarshaCast Cast(const std::shared_ptr<const clsPlanets>& natal, const std::shared_ptr<clsPlanets>& annual, int years,
                const std::optional<QString>& table, MessageSink& messages);

}  // namespace AnnualChart
