// SPDX-License-Identifier: GPL-3.0-or-later
// Saturn's entries into the sidereal signs, found as a chart of one ayanamsha type would
// place Saturn, for the Sade Sati listing.
#pragma once

#include <vector>

#include "platform/OleDate.h"

class Ephemeris;

// One entry of Saturn into a sign. A re-entry after retrograde motion is an entry of its own.
struct SaturnEntry {
  int sign = 0;          // the sign entered, 1..12
  OleDate entered;       // the first whole minute in that sign, zone time
  double longitude = 0;  // the sidereal longitude at that minute: inside the sign entered
  OleDate left;          // the first whole minute in the next sign entered, zone time
};

class SaturnIngress {
 public:
  // Longitudes as a chart of ayanamsha type `ayanType` gives them (types that subtract
  // nothing give tropical ones), for clock times `zoneMinutes` ahead of UT. The ephemeris
  // must outlive the object.
  SaturnIngress(const Ephemeris& ephemeris, int ayanType, int zoneMinutes);

  // Saturn's sidereal longitude [0, 360) at a whole minute of zone time. Throws
  // EphemerisError when the ephemeris has no position from its files.
  double Longitude(OleDate zoneMoment) const;

  // Every entry from 1 January of firstYear to 31 December of lastYear (zone dates), in
  // time order, each with the moment Saturn leaves the sign again; the search steps a day
  // at a time and pins each change of sign to the minute.
  std::vector<SaturnEntry> Entries(int firstYear, int lastYear) const;

 private:
  double LongitudeAtMinute(long long minute) const;
  int SignAtMinute(long long minute) const;

  const Ephemeris& ephemeris_;
  int ayanType_;
  int zoneMinutes_;
};
