// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OleDate.h"

// A calendar date with an hour and minute, as a chart holds the moment it was cast for.
// The hour may be 24 (midnight at the end of the date: a UT of exactly 24:00 stays on its
// date) and the UT minute may be 60 (7.999 hours reads 7:60), so only Hours() and the
// date-and-time value are meant for arithmetic. Seconds stay 0 but in a chart cast to the
// second (the annual chart).
struct ChartMoment {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minutes = 0;
  int seconds = 0;

  double Hours() const { return hour + minutes / 60.0 + seconds / 3600.0; }
  OleDate Date() const { return OleDate::FromParts(year, month, day); }
  OleDate DateTime() const {
    const OleDate minute = Date().AddMinutes(hour * 60.0 + minutes);
    return seconds == 0 ? minute : minute.AddSeconds(seconds);
  }

  friend bool operator==(const ChartMoment&, const ChartMoment&) = default;
};
