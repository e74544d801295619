// SPDX-License-Identifier: GPL-3.0-or-later
// Casting the annual (Tajik) chart of a chosen year. The natal weekday and clock time plus
// the year table's increment give the weekday and time of a mean return, put on the date
// nearest the birthday that falls on that weekday; from there the Sun's true return, the
// moment it stands again at the natal Sun's sidereal longitude, is found to the second and
// the annual chart is cast at it.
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
// above 7, which is all a natal weekday of 1..7 plus a table day of 0..6 can need. Nothing
// for a sum that these two cannot give: below 0, from 15 days on, or not a number.
std::optional<WeekTime> Fold(double minutes);

// The date within three days of the anniversary that falls on the weekday (1 Sunday to
// 7 Saturday). The sidereal year runs ahead of the calendar by about a day in seventy
// years, so the return can lie more than one day from the birthday.
OleDate NearestWeekday(OleDate anniversary, int weekday);

// The seconds as the birth record stores them: the nearest whole number, halves to even.
int StoredSeconds(float seconds);
// "27/07/1990 22:39:50".
QString MomentText(OleDate moment);

// The year table as it stands in the program's data folder; nothing when it cannot be read.
QString TablePath();
std::optional<QString> ReadTable();

// The four numbers of the record for n (days, hours, minutes, seconds), or nothing when the
// table has no such record, a field is not a number or leaves its range: days 0..6, hours
// 0..23, minutes 0..59, seconds 0 up to 60.
std::optional<std::array<double, 4>> Increment(const QString& table, int years);

// The mean return in zone time, to the whole second: the natal weekday and time plus the
// increment, on the date within three days of the anniversary that has the weekday. The
// natal chart must be calculated.
OleDate MeanReturn(const clsPlanets& natal, int years, const std::array<double, 4>& increment);

// Whether the ephemeris files cover the return n years after a birth at this zone moment,
// with the days around it that the search may visit; and the last calendar year (at most n
// = 99 on) whose return they cover.
bool ReturnCovered(OleDate natalMoment, int years);
int LastCoveredYear(OleDate natalMoment);
// What the user is told of a year whose return they do not cover, naming the year and the
// years covered.
QString NotCoveredText(int year);

// The Sun's return near an estimate: the whole second, within a day either side, at which
// the Sun of `work` (a chart with the natal chart's settings, its record filled with the
// person and place) stands closest to `sunLongitude` with the return between it and the
// next or previous second. Nothing when no return lies in that window. Each trial moves
// `work`'s record and places its Sun alone, leaving the chart itself uncast; ephemeris
// failures pass to the caller.
std::optional<OleDate> SunReturn(clsPlanets& work, double sunLongitude, OleDate estimate);

// Writes a zone moment into a chart's record (date, hour, minutes, seconds) and tells the
// chart to count the seconds; CastAt casts it too.
void PlaceAt(clsPlanets& chart, OleDate zoneMoment);
void CastAt(clsPlanets& chart, OleDate zoneMoment);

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
// calculates it to the second and makes its calculator. The natal chart must be calculated.
// The table is the year table's text (nothing when it could not be read). Reported once
// through the sink, and the year left uncast: a missing or damaged record or n outside
// 0..99 (naming the table and n), a return the ephemeris files do not cover (naming the
// year and the years covered), a return not found within a day of the table's estimate
// (naming the year).
VarshaCast Cast(const std::shared_ptr<const clsPlanets>& natal, const std::shared_ptr<clsPlanets>& annual, int years,
                const std::optional<QString>& table, MessageSink& messages);

}  // namespace AnnualChart
