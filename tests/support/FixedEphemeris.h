// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <map>

#include "platform/SwissEphemeris.h"

// An ephemeris that answers with the positions a test sets, and records the moments it
// is asked about. Julian days and delta T are the real ones.
class FixedEphemeris : public Ephemeris {
 public:
  std::map<int, double> longitudes;  // by ephemeris body; others at 0
  Houses houses;
  double ayanamsha = 0;
  mutable QList<double> asked;  // the Julian days (ET) of every position asked for

  double JulianDay(int year, int month, int day, double hour) const override {
    return real_.JulianDay(year, month, day, hour);
  }
  double DeltaT(double julianDayUT) const override { return real_.DeltaT(julianDayUT); }
  Position Calculate(double julianDayET, int body) const override {
    asked.append(julianDayET);
    Position p;
    const auto it = longitudes.find(body);
    p.longitude = it == longitudes.end() ? 0.0 : it->second;
    return p;
  }
  Houses CalculateHouses(double, double, double, char) const override { return houses; }
  double SiderealTime(double julianDayUT) const override { return real_.SiderealTime(julianDayUT); }
  void SetSiderealMode(int) const override {}
  double Ayanamsha(double) const override { return ayanamsha; }
  QString BodyName(int body) const override { return real_.BodyName(body); }
  std::optional<double> SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                           bool setting) const override {
    return real_.SunHorizonCrossing(julianDayUT, latitude, longitude, setting);
  }
  double SunAltitude(double julianDayUT, double latitude, double longitude) const override {
    return real_.SunAltitude(julianDayUT, latitude, longitude);
  }

 private:
  SwissEphemeris real_;
};
