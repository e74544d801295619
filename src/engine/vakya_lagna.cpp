// SPDX-License-Identifier: GPL-3.0-or-later
// The Vakya Lagna by rising times: the time since sunrise, in vighatikas, is spent sign by
// sign on the times the signs take to rise at the place, starting with the part of the
// Sun's sign still below the horizon at sunrise.
#include <algorithm>
#include <cmath>

#include "engine/Functions.h"
#include "engine/vakya.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kObliquity = 23.45;
// A vighatika is a sixtieth of a ghatika, and an hour is 2.5 ghatikas.
constexpr double kVighatikasPerHour = 2.5 * 60.0;

// Rising times at the equator of Aries, Taurus and Gemini, in vighatikas; the other signs
// mirror them. Pisces is carried to six decimals in the tables, Aries to seven.
constexpr double kAriesAtEquator = 278.3333333;
constexpr double kPiscesAtEquator = 278.333333;
constexpr double kTaurusAtEquator = 299.166667;
constexpr double kGeminiAtEquator = 322.5;
// The Sun's declination at the ends of Aries, Taurus and Gemini.
constexpr double kDeclinationAries = 11.47699;
constexpr double kDeclinationTaurus = 20.15943;
constexpr double kDeclinationGemini = 23.45;

// The ascensional difference of a declination at the latitude whose tangent is given, in
// vighatikas (R tan d tan phi arc minutes, six to the vighatika).
double AscensionalDifference(double declinationRadians, double tanLatitude) {
  return std::tan(declinationRadians) * tanLatitude * 3438.0 / 6.0;
}

}  // namespace

std::optional<double> clsVakya::Acos(double rad) {
  if (!(rad >= -1.0 && rad < 1.0)) return std::nullopt;
  if (rad == -1.0) return kPi;
  return kPi / 2.0 - std::atan(rad / std::sqrt(1.0 - rad * rad));
}

double clsVakya::BirthHours() const { return Hrs + Mins / 60.0 + Secs / 60.0 / 60.0; }

double clsVakya::LatitudeDegrees() const { return LatDeg + LatMT / 60.0; }

double clsVakya::TropicalSun() const {
  // A Sun of exactly 360 is the start of Aries, not a thirteenth sign.
  return Functions::WrapLongitude(Ayanam + Surya);
}

double clsVakya::RashiRisingTime(int sign) const {
  const double t = std::tan(DegToRad(LatitudeDegrees()));
  const double c1 = AscensionalDifference(DegToRad(kDeclinationAries), t);
  const double c2Full = AscensionalDifference(DegToRad(kDeclinationTaurus), t);
  const double c3Full = AscensionalDifference(DegToRad(kDeclinationGemini), t);
  const double c2 = c2Full - c1;
  const double c3 = c3Full - c2Full;
  switch (sign) {
    case 1: return kAriesAtEquator - c1;
    case 2: return kTaurusAtEquator - c2;
    case 3: return kGeminiAtEquator - c3;
    case 4: return kGeminiAtEquator + c3;
    case 5: return kTaurusAtEquator + c2;
    case 6: return kAriesAtEquator + c1;
    case 7: return kAriesAtEquator + c1;
    case 8: return kTaurusAtEquator + c2;
    case 9: return kGeminiAtEquator + c3;
    case 10: return kGeminiAtEquator - c3;
    case 11: return kTaurusAtEquator - c2;
    case 12: return kPiscesAtEquator - c1;
    default: return 0.0;
  }
}

double clsVakya::SunriseHours() const {
  // The declination as the tables take it: the sine of the longitude scales the obliquity.
  const double declination = std::sin(DegToRad(TropicalSun())) * kObliquity;
  // Where the Sun stays up or down all day the cosine leaves -1..1: the day is then 24 or
  // 0 hours long.
  const double cosine = std::clamp(
      -std::tan(DegToRad(LatitudeDegrees())) * std::tan(DegToRad(declination)), -1.0, 1.0);
  const double halfDay = RadToDeg(Acos(cosine).value_or(0.0)) / 15.0;
  return 12.0 - halfDay;
}

double clsVakya::CalcLagan() const {
  const double sun = TropicalSun();
  const double hours = BirthHours();
  double lagna = 0.0;  // what a walk that finds no sign gives
  if (hours >= 0.0 && hours < 24.0) {
    const double elapsed = (hours - SunriseHours()) * kVighatikasPerHour;
    const int s = static_cast<int>(std::floor(sun / 30.0)) + 1;
    const double d = RashiRisingTime(s);
    const double unrisen = d * (s * 30.0 - sun) / 30.0;  // still below at sunrise
    const double risen = d - unrisen;
    if (elapsed - unrisen < 0.0 && elapsed + risen >= 0.0) {
      // Still in the Sun's sign: T + 30 E / D.
      lagna = elapsed / d * 30.0 + 30.0 / d * risen + (s - 1) * 30.0;
    } else if (elapsed >= 0.0) {
      double q = elapsed - unrisen;
      for (int i = 1; i <= 12; ++i) {
        const int k = Functions::WrapSign(s + i);
        const double dk = RashiRisingTime(k);
        if (q - dk < 0.0) {
          // The start of sign k; Aries starts at 360.
          lagna = Functions::WrapSign(s + i - 1) * 30.0 + q / dk * 30.0;
          break;
        }
        q -= dk;
      }
    } else {
      // Before sunrise the signs before the Sun's are still to rise: walk back through them
      // with their own rising times, not on at the pace of the Sun's sign.
      double q = -(elapsed + risen);
      for (int i = 1; i <= 12; ++i) {
        const int k = Functions::WrapSign(s - i);
        const double dk = RashiRisingTime(k);
        if (q - dk < 0.0) {
          lagna = k * 30.0 - q / dk * 30.0;  // back from the end of sign k
          break;
        }
        q -= dk;
      }
    }
    // Beyond the polar circles rising times can reach 0 or below and the walk means
    // nothing; keep the result a number.
    if (!std::isfinite(lagna)) lagna = 0.0;
  }
  return Functions::WrapDegrees(lagna - Ayanam);
}
