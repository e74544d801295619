// SPDX-License-Identifier: GPL-3.0-or-later
// The ayanamsha: from the tropical longitudes of the ephemeris to sidereal ones.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "engine/vakya.h"
#include "platform/Ephemeris.h"
#include "platform/Numeric.h"
#include "platform/SettingsStore.h"

namespace {

constexpr double kDaysPerYear = 365.2564;

// The ayanamshas that grow from zero at an epoch year at a fixed rate (arc-seconds a year).
struct FixedRate {
  int type;
  double epoch;
  double rate;
};
constexpr FixedRate kFixedRates[] = {
    {2, 397.186, 50.3389},  // B V Raman
    {4, 298.883, 49.5},     {5, 199.0, 49.636},   {6, 498.0, 50.0},  {7, 238.0, 50.3086},
    {8, 320.0, 50.34},      {9, 284.0, 49.0},     {10, 384.483, 50.277},
    {11, 663.0, 60.66},
};

// Lahiri's ayanamsha as a quadratic in T, Julian centuries from 1900 January 0.5 UT.
double Lahiri(double centuries) {
  const double t = centuries;
  return 0.000308 * t * t + (1.396042 * t + 22.460148);
}

double Krishnamurti(const Ephemeris& ephemeris, const ChartMoment& moment) {
  const double jd = ephemeris.JulianDay(moment.year, moment.month, moment.day, moment.Hours());
  ephemeris.SetSiderealMode(Ephemeris::Krishnamurti);
  return ephemeris.Ayanamsha(jd);
}

}  // namespace

std::optional<double> clsPlanets::AyanamshaAt(int type, const ChartMoment& ut, const ChartMoment& zone,
                                              const Ephemeris& ephemeris) {
  switch (type) {
    case 1:
      return Lahiri(Centuries(ut));
    case 3:
      return Krishnamurti(ephemeris, zone);
    default:
      break;
  }
  // The decimal year of the zone date, counting whole days from 1 January.
  const double daysIntoYear = zone.Date().Days() - OleDate::FromParts(zone.year, 1, 1).Days();
  const double year = zone.year + daysIntoYear / kDaysPerYear;
  for (const FixedRate& r : kFixedRates) {
    if (r.type == type) return (year - r.epoch) * r.rate / 3600.0;
  }
  return std::nullopt;
}

void clsPlanets::LysAyan() { store_[13] = Lahiri(centuries_); }

void clsPlanets::ApplyAyanamsha(const Moments& moments) {
  const std::optional<double> a = AyanamshaOf(moments);
  if (a) SubtractAyanamsha(*a);
  store_[13] = a.value_or(0.0);
}

std::optional<double> clsPlanets::AyanamshaOf(const Moments& moments) const {
  const ChartMoment& zone = moments.zone;
  const int type = AyanType();
  switch (type) {
    case 13: {
      // A custom value that does not read as a number (still the input mask's blanks, say)
      // counts as none rather than stopping the calculation.
      const QString custom = settings_.Get(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("00.00"));
      try {
        return Numeric::NumberFromText(custom);
      } catch (const ConversionError&) {
        return 0.0;
      }
    }
    case 15:
      if (!vakya_) vakya_ = std::make_unique<clsVakya>(ephemeris_);
      vakya_->dtDay = zone.day;
      vakya_->dtMonth = zone.month;
      vakya_->dtYear = zone.year;
      return clsVakya::CalcVakyaAyanamsha(vakya_->FindKaliDin());
    default:
      return AyanamshaAt(type, moments.ut, zone, ephemeris_);
  }
}

void clsPlanets::SubtractAyanamsha(double a) {
  for (int n = 1; n <= 26; ++n) store_[n] = Functions::WrapLongitude(store_[n].value_or(0.0) - a);
}

double clsPlanets::GetEphemerisAyanamsha(const ChartMoment& moment) const {
  return Krishnamurti(ephemeris_, moment);
}

double clsPlanets::KPAyanVal() const { return GetEphemerisAyanamsha(ChartZoneTime()); }

double clsPlanets::InKrishnamurti(int index, double kpAyanamsha) const {
  // Slot 13 holds the ayanamsha the chart took off: adding it back gives the tropical
  // longitude.
  return Functions::WrapLongitude(LysPlnt(index) + LysPlnt(13) - kpAyanamsha);
}

QString clsPlanets::AyanamshName() { return GetHeadValue(1, AyanType(), "AyanName").ToText(); }

int clsPlanets::GetSunAyan() const {
  const int sign = static_cast<int>(std::floor(LysPlnt(1) / 30.0)) + 1;
  if (sign < 1 || sign > 12) return 0;
  return sign >= 5 && sign <= 9 ? 2 : 1;
}
