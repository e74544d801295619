// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ephemeris.h"

// The Swiss Ephemeris library, with its ephemeris files found on the library's own
// default path. The only code of the program that calls it.
class SwissEphemeris : public Ephemeris {
 public:
  double JulianDay(int year, int month, int day, double hour) const override;
  double DeltaT(double julianDayUT) const override;
  Position Calculate(double julianDayET, int body) const override;
  Houses CalculateHouses(double julianDayUT, double latitude, double longitude,
                         char system) const override;
  double SiderealTime(double julianDayUT) const override;
  void SetSiderealMode(int mode) const override;
  double Ayanamsha(double julianDayET) const override;
  QString BodyName(int body) const override;
};
