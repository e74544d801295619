// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the transit view: the moment it shows, read from its boxes, stepped
// on by a chosen unit and factor, written back, and handed to a work chart; and the short
// English position texts of its list.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <stdexcept>

#include "persons/EntryRules.h"
#include "platform/OleDate.h"

class clsPerson;
class clsPlanets;

namespace Transits {

enum class StepUnit { Minutes, Hours, Days, Months, Years, Centuries };

// A moment the view cannot show: a step that leaves the years the view works in.
class MomentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The years the view works in: those a chart can be cast for from the entry screen.
constexpr int kFirstYear = EntryRules::kFirstYear;
constexpr int kLastYear = EntryRules::kLastYear;

// The moment of a date box "dd/mm/yyyy" and a time box "hh.mm" (24-hour clock), seconds 0;
// nothing when either does not hold a real date or time within the view's years.
std::optional<OleDate> ReadMoment(const QString& date, const QString& time);

// The moment `factor` units on (back for a negative factor). Months, years and centuries
// keep the day of the month, or take the month's last day when it has no such day. A
// factor with a fraction steps by the nearest whole number of minutes (minutes, hours,
// days) or of months (months, years, centuries), halves to even; 1.5 hours is 90 minutes,
// 1.5 years 18 months. Throws MomentError when the result leaves the view's years (or the
// step is too large to count) and the moment is not changed.
OleDate StepMoment(OleDate moment, StepUnit unit, double factor);

// "dd/mm/yyyy" and "hh.mm" on the 24-hour clock.
QString DateBoxText(OleDate moment);
QString TimeBoxText(OleDate moment);

// The work chart's record: the date and time of the moment, seconds 0, AM/PM by the hour
// (1 before noon, 2 after), and the person, place, zone and coordinates of `from`; no time
// correction.
void FillPerson(clsPerson& target, const clsPerson& from, OleDate moment);

// A row of the position list: the whole degrees within the sign, "° ", the sign's English
// abbreviation, a blank and the whole minutes of the longitude ("15° Ari 23"); bodies 1..12
// add "´ " and the dignity ("Exalt", "Mool", "Own", "Debi", "-" for none).
QString PositionText(clsPlanets& chart, int body);

// The radius in twips of a body's circle on the wheel (0 the Lagna, which shares Pluto's).
int CircleRadius(int body);
// Where the top-left corner of a body's dot box goes on the canvas, in twips: longitude 0
// straight above the wheel's centre, growing clockwise.
QPointF DotBox(double longitude, int radius);

}  // namespace Transits
