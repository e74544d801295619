// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the nine grahas by mean motion and the classical equations of centre.
//
// The revolutions in a Mahayuga of 1577917828 civil days and the epicycles are those of the
// Surya Siddhanta (revolutions in its first chapter, epicycles in its second), with the
// revolution numbers of Mercury, Jupiter, Venus, Saturn, the Moon's apogee and the node as
// amended by the later bija corrections. The positions of the apsides at the Kali epoch are
// the values the Vakya tables start from.
#include <cmath>

#include "engine/Functions.h"
#include "engine/vakya.h"
#include "platform/Numeric.h"

namespace {

constexpr double kPi = 3.14159265358979;
// The tables are reckoned for a meridian 27 minutes of a day (0.01875) away; every mean
// body is taken back by its own motion in that time.
constexpr double kMeridianShift = 0.01875;
// An equation in degrees is the sine of the anomaly times R / 21600 times the epicycle:
// the radius in arc minutes over the minutes of a circle.
constexpr double kRadius = 3438.0;
constexpr double kCircleMinutes = 21600.0;

// Revolutions of the mean bodies in a Mahayuga.
constexpr double kSunRevolutions = 4320000.0;
constexpr double kMoonRevolutions = 57753336.0;
constexpr double kNodeRevolutions = 232246.0;  // backwards
// The apsides of the Sun and Moon: revolutions and place at the epoch, and the epicycle at
// anomaly 90 (13 deg 40 min and 31 deg 40 min); the epicycle at anomaly 0 is the caller's.
constexpr double kSunApsisRevolutions = 0.387;
constexpr double kSunApsisAtEpoch = 77.13;
constexpr double kSunEpicycleAtNinety = 13.666666666666666;
constexpr double kSunEpicycleAtZero = 15.0;
constexpr double kMoonApsisRevolutions = 488199.0;
constexpr double kMoonApsisAtEpoch = 90.0;
constexpr double kMoonEpicycleAtNinety = 31.666666666666668;
constexpr double kMoonEpicycleAtZero = 33.0;
// Rahu stands at 180 and Ketu at 0 at the epoch.
constexpr double kNodeAtEpoch = 180.0;

double Frac(double x) { return x - std::floor(x); }

double Rate(double revolutions) { return revolutions / clsVakya::kMahayugaDays; }

// The mean longitude after k days of a body with that many revolutions, taken back to the
// meridian of the tables.
double MeanLongitude(double k, double revolutions, double atEpoch) {
  const double rate = Rate(revolutions);
  double m = Frac(k * rate) * 360.0 + atEpoch;
  if (m > 360.0) m -= 360.0;
  m -= rate * 360.0 * kMeridianShift;
  if (m < 0.0) m += 360.0;
  return m;
}

// An angle raised into the positive range once, as the tables' anomalies are.
double PositiveAngle(double x) { return x < 0.0 ? x + 360.0 : x; }

// The epicycle at an anomaly, between its sizes at 0 and at 90 degrees.
double Epicycle(double sine, double atZero, double atNinety) {
  return atZero - std::fabs(sine) * (atZero - atNinety);
}

}  // namespace

// The five star planets. For the outer ones the sighra point is the mean Sun; for Mercury
// and Venus the revolutions are those of the sighra point, and the mean planet is the Sun.
struct clsVakya::StarPlanet {
  double revolutions;
  double apsisRevolutions;
  double apsisAtEpoch;
  double mandaAtZero, mandaAtNinety;
  double sighraAtZero, sighraAtNinety;
  bool inner;
  double clsVakya::*result;
};

double clsVakya::DegToRad(double degrees) { return degrees / 57.29578; }

double clsVakya::RadToDeg(double radians) { return radians * 180.0 / kPi; }

double clsVakya::Asin(double x) {
  if (!(x >= -1.0 && x <= 1.0)) throw OverflowError("arc sine of a value outside -1..1");
  const double root = std::sqrt(1.0 + x * -x);
  if (root != 0.0) return std::atan(x / root);
  return (x > 0.0 ? 1.0 : -1.0) * kPi / 2.0;
}

double clsVakya::CalcMeanSun(double kaliDin) {
  return MeanLongitude(kaliDin, kSunRevolutions, 0.0);
}

double clsVakya::CalcTrueSun(double kaliDin, double epicycleAtZero) {
  const double m = CalcMeanSun(kaliDin);
  const double apsis = Frac(kaliDin * Rate(kSunApsisRevolutions)) * 360.0 + kSunApsisAtEpoch;
  const double s = std::sin(DegToRad(PositiveAngle(apsis - m)));
  const double e = Epicycle(s, epicycleAtZero, kSunEpicycleAtNinety);
  double sun = m + s * (kRadius / kCircleMinutes * e);
  if (sun > 360.0) sun -= 360.0;
  if (sun < 0.0) sun += 360.0;
  return sun;
}

double clsVakya::CalcSurya(double kaliDin) {
  return Functions::WrapTo(CalcTrueSun(kaliDin, kSunEpicycleAtZero), 360.0);
}

double clsVakya::CalcTrueMoon(double kaliDin, double epicycleAtZero) {
  const double m = MeanLongitude(kaliDin, kMoonRevolutions, 0.0);
  // The tables take the meridian shift off the apogee's revolution number itself.
  const double revolutions =
      kMoonApsisRevolutions - kMoonApsisRevolutions / kMahayugaDays * 360.0 * kMeridianShift;
  const double apsis = Frac(kaliDin * Rate(revolutions)) * 360.0 + kMoonApsisAtEpoch;
  const double s = std::sin(DegToRad(PositiveAngle(apsis - m)));
  const double e = Epicycle(s, epicycleAtZero, kMoonEpicycleAtNinety);
  return Functions::WrapTo(m + s * (kRadius / kCircleMinutes * e), 360.0);
}

double clsVakya::CalcChandra(double kaliDin) {
  return Functions::WrapDegrees(CalcTrueMoon(kaliDin, kMoonEpicycleAtZero));
}

double clsVakya::CalcKetu(double kaliDin) {
  // The node's motion counted forward from Rahu's place at the epoch, then turned round.
  const double rate = Rate(kNodeRevolutions);
  double n = Frac(kaliDin * rate) * 360.0 + kNodeAtEpoch;
  if (n > 360.0) n -= 360.0;
  n -= rate * 360.0 * kMeridianShift;
  if (n < 0.0) n += 360.0;
  double ketu = 180.0 - n;
  if (ketu < 0.0) ketu += 360.0;
  return Functions::WrapDegrees(ketu);
}

double clsVakya::CalcTruePlanet(double kaliDin, const StarPlanet& planet, double meanSun) {
  const auto manda = [&](double anomaly) {
    const double s = std::sin(DegToRad(anomaly));
    return s * (kRadius / kCircleMinutes * Epicycle(s, planet.mandaAtZero, planet.mandaAtNinety));
  };
  const auto sighra = [&](double anomaly) {
    const double s = std::sin(DegToRad(anomaly));
    const double r = Epicycle(s, planet.sighraAtZero, planet.sighraAtNinety) / 360.0;
    const double h = std::sqrt(r * r + 2.0 * r * std::cos(DegToRad(anomaly)) + 1.0);
    return RadToDeg(Asin(r * s / h));
  };

  const double m = MeanLongitude(kaliDin, planet.revolutions, 0.0);
  const double p = planet.inner ? meanSun : m;  // the mean planet
  const double u = planet.inner ? m : meanSun;  // its sighra point
  const double apsis = Frac(kaliDin * Rate(planet.apsisRevolutions)) * 360.0 + planet.apsisAtEpoch;

  // Half the sighra equation, half the manda equation, then the full manda equation on the
  // mean planet and the full sighra equation on the result.
  const double p1 = Functions::WrapDegrees(p + sighra(PositiveAngle(u - p)) / 2.0);
  const double p2 = Functions::WrapDegrees(p1 + manda(PositiveAngle(apsis - p1)) / 2.0);
  const double p3 = Functions::WrapDegrees(p + manda(PositiveAngle(apsis - p2)));
  return Functions::WrapDegrees(p3 + sighra(PositiveAngle(u - p3)));
}

double clsVakya::CalcStarPlanet(double kaliDin, const StarPlanet& planet) {
  return Functions::WrapDegrees(CalcTruePlanet(kaliDin, planet, CalcMeanSun(kaliDin)));
}

void clsVakya::CalcStarPlanets(double kaliDin) {
  // In the order they are worked out: revolutions, apsis revolutions and place at the
  // epoch, manda epicycle at anomaly 0 and 90, sighra epicycle at 0 and 90. Jupiter's and
  // Saturn's sighra epicycles grow towards anomaly 90; the others shrink.
  static const StarPlanet kPlanets[] = {
      {2296832.0, 0.204, 129.96, 75.0, 72.0, 235.0, 232.0, false, &clsVakya::Mangal},
      {364212.0, 0.9, 171.0, 33.0, 32.0, 70.0, 72.0, false, &clsVakya::Guru},
      {146580.0, 0.039, 236.61, 49.0, 48.0, 39.0, 40.0, false, &clsVakya::Shani},
      {17937044.0, 0.368, 220.32, 30.0, 28.0, 133.0, 132.0, true, &clsVakya::Budha},
      {7022364.0, 0.535, 79.65, 12.0, 11.0, 262.0, 260.0, true, &clsVakya::Shukra},
  };
  for (const StarPlanet& planet : kPlanets) this->*(planet.result) = CalcStarPlanet(kaliDin, planet);
}

void clsVakya::Calculate(int32_t day, int32_t month, int32_t year, int32_t hour, int32_t minute,
                         int32_t second, double latitudeDegrees, double latitudeMinutes,
                         double longitudeDegrees, double longitudeMinutes, double) {
  dtDay = day;
  dtMonth = month;
  dtYear = year;
  Hrs = hour;
  Mins = minute;
  Secs = second;
  LatDeg = latitudeDegrees;
  LatMT = latitudeMinutes;
  LongDeg = longitudeDegrees;
  LongMT = longitudeMinutes;

  const int32_t days = JulianDayNumber(dtDay, dtMonth, dtYear) - kKaliEpoch;
  const double k = days + (Hrs + Mins / 60.0 + Secs / 3600.0) / 24.0;
  Ayanam = CalcVakyaAyanamsha(k);
  Surya = CalcSurya(k);
  Chandra = CalcChandra(k);
  CalcStarPlanets(k);
  Ketu = CalcKetu(k);
  Rahu = Functions::WrapDegrees(Ketu + 180.0);
  // The Lagna reads the Sun and the ayanamsha just found.
  Lagan = CalcLagan();
}
