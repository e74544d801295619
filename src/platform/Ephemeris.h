// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

// The ephemeris has no position from its data files for a moment: the library failed, or
// it fell back on its less exact analytic method because no data file covers the date.
class EphemerisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the chart engine asks of an ephemeris. The Swiss Ephemeris answers in the program;
// a test may answer with fixed positions.
class Ephemeris {
 public:
  // Body numbers as the Swiss Ephemeris counts them.
  enum Body { Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6,
              Uranus = 7, Neptune = 8, Pluto = 9, MeanNode = 10, TrueNode = 11 };
  // Sidereal modes the engine sets.
  enum SiderealMode { Fagan = 0, Lahiri = 1, Raman = 3, Krishnamurti = 5 };

  // The years the installed data files cover.
  static constexpr int kFirstCoveredYear = 1800;
  static constexpr int kLastCoveredYear = 2399;

  struct Position {
    double longitude = 0;  // tropical, degrees 0..360, of date
    double speed = 0;      // degrees per day
  };
  struct Houses {
    std::array<double, 13> cusps{};  // 1..12 used
    std::array<double, 10> ascmc{};  // ascendant, MC, ARMC, vertex, ...
  };

  virtual ~Ephemeris() = default;

  // Julian day (UT) of a Gregorian date and decimal hour.
  virtual double JulianDay(int year, int month, int day, double hour) const = 0;
  // Delta T in days at a Julian day (UT).
  virtual double DeltaT(double julianDayUT) const = 0;
  // Tropical geocentric position at a Julian day in ephemeris time, computed from the data
  // files. Throws EphemerisError when the files give none.
  virtual Position Calculate(double julianDayET, int body) const = 0;
  // House cusps at a Julian day (UT) for a latitude and east longitude in degrees.
  virtual Houses CalculateHouses(double julianDayUT, double latitude, double longitude,
                                 char system) const = 0;
  // Greenwich apparent sidereal time in hours [0, 24) at a Julian day (UT).
  virtual double SiderealTime(double julianDayUT) const = 0;
  // Chooses the ayanamsha that Ayanamsha() answers; the setting is process-wide.
  virtual void SetSiderealMode(int mode) const = 0;
  // Ayanamsha in degrees at a Julian day in ephemeris time.
  virtual double Ayanamsha(double julianDayET) const = 0;
  virtual QString BodyName(int body) const = 0;
  // The first moment (Julian day, UT) after a Julian day (UT) at which the centre of the Sun,
  // taken on the ecliptic at its longitude of that moment, rises above the horizon of a
  // place (or, with `setting`, sets below it), without refraction: the moment the Lagna (or
  // the point opposite it) reaches the Sun. Empty where the Sun stays above or below the
  // horizon all the time the ephemeris looks ahead (about a day). Throws EphemerisError when
  // the library fails.
  virtual std::optional<double> SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                                   bool setting) const = 0;
  // The altitude in degrees of that point of the Sun above the horizon of a place at a
  // Julian day (UT), without refraction: below 0 where it is below the horizon. Throws
  // EphemerisError when the library fails.
  virtual double SunAltitude(double julianDayUT, double latitude, double longitude) const = 0;
};
