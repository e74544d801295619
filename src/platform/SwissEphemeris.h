// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ephemeris.h"

// The Swiss Ephemeris library, with its ephemeris files found on the library's own
// default path. The only code of the program that calls it.
class SwissEphemeris : public Ephemeris {
 public:
  // What Calculate does for a moment outside the years the data files cover: refuse it (a
  // chart shows positions from the files only), or answer from the library's built-in
  // analytic ephemeris, good to a few seconds of arc for the planets over these centuries,
  // for tools that want no more than the day a slow planet changes sign.
  enum class BeyondTheFiles { Refuse, Analytic };
  explicit SwissEphemeris(BeyondTheFiles beyond = BeyondTheFiles::Refuse) : beyond_(beyond) {}

  double JulianDay(int year, int month, int day, double hour) const override;
  double DeltaT(double julianDayUT) const override;
  Position Calculate(double julianDayET, int body) const override;
  Houses CalculateHouses(double julianDayUT, double latitude, double longitude,
                         char system) const override;
  double SiderealTime(double julianDayUT) const override;
  void SetSiderealMode(int mode) const override;
  double Ayanamsha(double julianDayET) const override;
  QString BodyName(int body) const override;
  std::optional<double> SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                           bool setting) const override;
  double SunAltitude(double julianDayUT, double latitude, double longitude) const override;

 private:
  BeyondTheFiles beyond_;
};
