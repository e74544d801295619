// SPDX-License-Identifier: GPL-3.0-or-later
// The Vakya ephemeris: positions by the traditional Vakya tables, counted in days of the
// Kali era. Each body's mean longitude comes from its revolutions in a Mahayuga and is
// corrected by the manda equation and, for the five star planets, the sighra equation; the
// Lagna follows from the time since sunrise spent on the rising times of the signs.
#pragma once

#include <cstdint>
#include <optional>

class Ephemeris;

class clsVakya {
 public:
  // Civil days in a Mahayuga, and the Julian day number of Kali day 0.
  static constexpr double kMahayugaDays = 1577917828.0;
  static constexpr int32_t kKaliEpoch = 588466;

  // The ephemeris gives the Julian day numbers; it must outlive the object.
  explicit clsVakya(const Ephemeris& ephemeris) : ephemeris_(ephemeris) {}

  // Sidereal longitudes in degrees, filled by Calculate; 0 until then.
  double Surya = 0;
  double Chandra = 0;
  double Mangal = 0;
  double Budha = 0;
  double Guru = 0;
  double Shukra = 0;
  double Shani = 0;
  double Ketu = 0;
  double Rahu = 0;
  double Lagan = 0;
  // The clock time of the moment (local mean time of the place).
  int32_t Hrs = 0;
  int32_t Mins = 0;
  int32_t Secs = 0;
  // The Gregorian date the object works on; 0 until set.
  int32_t dtDay = 0;
  int32_t dtMonth = 0;
  int32_t dtYear = 0;
  // The place: latitude (north positive) and longitude, in degrees and minutes. The
  // latitude is degrees plus minutes / 60, so south of the equator both carry the sign.
  // The longitude is kept for the holder; nothing here reads it.
  double LatDeg = 0;
  double LatMT = 0;
  double LongDeg = 0;
  double LongMT = 0;
  // The Vakya ayanamsha of the moment, in degrees.
  double Ayanam = 0;

  // Fills the nine grahas, the Lagna and Ayanam for a date, a clock time and a place. The
  // trailing ayanamsha is accepted for callers that pass one and not used: the Vakya
  // reckoning carries its own.
  void Calculate(int32_t day, int32_t month, int32_t year, int32_t hour, int32_t minute,
                 int32_t second, double latitudeDegrees, double latitudeMinutes,
                 double longitudeDegrees, double longitudeMinutes, double /*ayanamsha*/ = 0);

  // Whole days of the Kali era at the stored date (the time of day is not counted). Parts
  // out of range roll over as the Julian day routine rolls them.
  double FindKaliDin() const;
  // The Vakya ayanamsha in degrees after a Kali day count; not wrapped, so it is negative
  // for early counts.
  static double CalcVakyaAyanamsha(double kaliDin);
  // The mean Sun after a Kali day count (fractions count), in [0, 360).
  static double CalcMeanSun(double kaliDin);

  // Arc cosine in radians for -1 <= rad < 1; nothing for rad = 1 (read it as 0) and for a
  // value outside the range or no number.
  static std::optional<double> Acos(double rad);

  // The Lagna (sidereal degrees) of the stored moment, from Surya, Ayanam, the latitude and
  // the clock time. Before sunrise the signs are counted back from the Sun's. Beyond the
  // polar circles, where the Sun need not rise, the day is taken as 24 or 0 hours; a time
  // outside 0..24 hours, or a place where the rising times stop making sense, gives the
  // Lagna of a walk that found no sign: 0 tropical.
  double CalcLagan() const;
  // Local hours of sunrise on the day of the stored Sun at the stored latitude, by the
  // tables' own rule. The Vakya Lagna counts from this sunrise and not from the ephemeris'
  // crossing of the horizon, because at this moment its walk of rising times puts the Lagna
  // exactly on the Vakya Sun, as a sunrise must.
  double SunriseHours() const;
  // The rising time of sign 1..12 at the stored latitude, in vighatikas (3600 to the day);
  // 0 for any other number.
  double RashiRisingTime(int sign) const;
  // The stored clock time in decimal hours.
  double BirthHours() const;

 private:

  int32_t JulianDayNumber(int32_t day, int32_t month, int32_t year) const;
  double LatitudeDegrees() const;
  double TropicalSun() const;

  // Degrees to radians and back, by the constants of the tables (57.29578 degrees to the
  // radian one way, 3.14159265358979 the other), so the values match the printed ones.
  static double DegToRad(double degrees);
  static double RadToDeg(double radians);
  // Arc sine in radians; OverflowError outside -1..1.
  static double Asin(double x);

  static double CalcTrueSun(double kaliDin, double epicycleAtZero);
  static double CalcSurya(double kaliDin);
  static double CalcTrueMoon(double kaliDin, double epicycleAtZero);
  static double CalcChandra(double kaliDin);
  static double CalcKetu(double kaliDin);
  void CalcStarPlanets(double kaliDin);
  struct StarPlanet;
  static double CalcStarPlanet(double kaliDin, const StarPlanet& planet);
  static double CalcTruePlanet(double kaliDin, const StarPlanet& planet, double meanSun);

  const Ephemeris& ephemeris_;
};
