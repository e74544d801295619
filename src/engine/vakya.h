// SPDX-License-Identifier: GPL-3.0-or-later
// The Vakya ephemeris: positions by the traditional Vakya tables, counted in days of the
// Kali era.
#pragma once

#include <cstdint>

class Ephemeris;

class clsVakya {
 public:
  // The ephemeris gives the Julian day numbers; it must outlive the object.
  explicit clsVakya(const Ephemeris& ephemeris) : ephemeris_(ephemeris) {}

  // The Gregorian date the object works on; 0 until set.
  int32_t dtDay = 0;
  int32_t dtMonth = 0;
  int32_t dtYear = 0;

  // Whole days of the Kali era at the stored date (the time of day is not counted). Parts
  // out of range roll over as the Julian day routine rolls them.
  double FindKaliDin() const;
  // The Vakya ayanamsha in degrees after a Kali day count; not wrapped, so it is negative
  // for early counts.
  static double CalcVakyaAyanamsha(double kaliDin);

 private:
  int32_t JulianDayNumber(int32_t day, int32_t month, int32_t year) const;

  const Ephemeris& ephemeris_;
};
