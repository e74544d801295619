// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's own houses: obliquity, sidereal time, the angles, the quadrant division into
// twelve cusps, the bhava begins between them, and the local mean time correction.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Ephemeris.h"

namespace {

// The conversion factor and pi as the house formulas have always used them; the cusps
// depend on their last digits at the places where the formula divides by nearly zero.
constexpr double kRadiansPerDegree = 0.017453292519944444;
constexpr double kPi = 3.14159265359;
// An arctangent more than this far behind the eastern point belongs to the opposite point.
constexpr double kQuadrantThreshold = 75.0;

}  // namespace

void clsPlanets::CalcHouseCusps(const CastParts& parts) {
  ayanamshaCopy_ = LysPlnt(13);
  obliquity_ = ObliquityAt(centuries_);
  const double s = LocalSiderealTime(*ut_);
  siderealTime_ = s;

  const double midheaven = CalcAscendant(s - 6.0, 0.0, obliquity_, ayanamshaCopy_);
  const double ascendant = CalcAscendant(s, NorthLatitude(), obliquity_, ayanamshaCopy_);
  DivideHouses(ascendant, midheaven);
  FillBhavaBegins();
  if (parts.kpCusps) kpCusps_[0] = Functions::WrapLongitude(cusps_[0] + LysPlnt(13) - KPAyanVal());
}

double clsPlanets::ObliquityAt(double centuries) { return 23.452294 - 0.0130125 * centuries; }

double clsPlanets::LocalSiderealTime(const ChartMoment& ut) const {
  // The ephemeris's apparent sidereal time at the UT moment. The old closed formula (24 x
  // frac(100.00214 T + 0.2769) plus the UT) runs up to 2.5 s of time behind it, which at 60
  // degrees of latitude moves the ascendant by 3'.
  const double jd = ephemeris_.JulianDay(ut.year, ut.month, ut.day, ut.Hours());
  double s = ephemeris_.SiderealTime(jd) + EastLongitude() / 15.0;
  s -= 24.0 * std::floor(s / 24.0);
  if (s >= 24.0) s -= 24.0;
  return s;
}

double clsPlanets::CalcAscendant(double siderealTime, double latitude, double obliquity, double ayanamsha) {
  const double e = obliquity * kRadiansPerDegree;
  double eastPoint = 90.0 + 15.0 * siderealTime;
  if (eastPoint >= 360.0) eastPoint -= 360.0;
  const double r = kPi * siderealTime / 12.0;
  const double p = latitude * kRadiansPerDegree;
  // At latitude 0 and sidereal time 0 the divisor is exactly 0; the quotient is then an
  // infinity and the arctangent its limit of 90 degrees, the point the formula tends to.
  double x = std::atan(-std::cos(r) / (std::sin(e) * std::sin(p) / std::cos(p) + std::cos(e) * std::sin(r))) /
             kRadiansPerDegree;
  if (x < 0) x += 180.0;
  if (eastPoint - x > kQuadrantThreshold) x += 180.0;
  // Inside the polar circles the ecliptic can lie so steeply that the rule above lands on
  // the western intersection, the setting point. The rising point is the one east of the
  // meridian: on the half of the ecliptic that runs forward from the Midheaven.
  const double midheaven = std::atan2(std::sin(r), std::cos(r) * std::cos(e)) / kRadiansPerDegree;
  if (Functions::WrapLongitude(x - midheaven) > 180.0) x += 180.0;
  return Functions::WrapLongitude(x - ayanamsha);
}

void clsPlanets::DivideHouses(double ascendant, double midheaven) {
  // c is a third of the arc from the ascendant forward to the lower meridian.
  double c = (midheaven + 180.0 - ascendant) / 3.0;
  if (midheaven > ascendant) c -= 120.0;
  FillQuadrantCusps(ascendant, c, 1);
  FillQuadrantCusps(midheaven + 180.0, 60.0 - c, 4);
  FillQuadrantCusps(ascendant + 180.0, c, 7);
  FillQuadrantCusps(midheaven, 60.0 - c, 10);
  cusps_[12] = cusps_[0];  // the last quadrant closes on the ascendant
}

void clsPlanets::FillQuadrantCusps(double start, double step, int firstHouse) {
  for (int k = 0; k < 4; ++k) cusps_[firstHouse - 1 + k] = Functions::WrapLongitude(start + k * step);
}

void clsPlanets::FillBhavaBegins() {
  // Each house begins halfway between its cusp and the one before, across 0 Aries too.
  const double first = cusps_[11] <= cusps_[0] ? (cusps_[0] + cusps_[11]) / 2.0 : (cusps_[0] + 360.0 + cusps_[11]) / 2.0;
  bhavaBegins_[0] = Functions::WrapLongitude(first);
  for (int i = 1; i <= 12; ++i) {
    double b = (cusps_[i] + cusps_[i - 1]) / 2.0;
    if (cusps_[i] < cusps_[i - 1]) b += 180.0;
    bhavaBegins_[i] = Functions::WrapLongitude(b);
  }
}

double clsPlanets::BhavMid(int i) const { return cusps_.at(static_cast<size_t>(i)); }

double clsPlanets::BhavBegin(int i) const { return bhavaBegins_.at(static_cast<size_t>(i)); }

QString clsPlanets::BhavMidName(int i) { return ConvertToDegNoVal(BhavMid(i)); }

QString clsPlanets::BhavBeginName(int i) { return ConvertToDegNoVal(BhavBegin(i)); }

double clsPlanets::KPHouse(int i) const { return kpCusps_.at(static_cast<size_t>(i)); }

double clsPlanets::LTCorrection() const {
  // 4 minutes of time per degree between the zone meridian and the place.
  const double zoneMeridian = 15.0 * NumberField("GMTDIFF", person_.GMTDIFF());
  return 4.0 * (zoneMeridian - EastLongitude());
}
