// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwissEphemeris.h"

#include <swephexp.h>

double SwissEphemeris::JulianDay(int year, int month, int day, double hour) const {
  return swe_julday(year, month, day, hour, SE_GREG_CAL);
}

double SwissEphemeris::DeltaT(double julianDayUT) const { return swe_deltat(julianDayUT); }

Ephemeris::Position SwissEphemeris::Calculate(double julianDayET, int body) const {
  double xx[6] = {0, 0, 0, 0, 0, 0};
  char error[AS_MAXCH] = {0};
  static const double firstCovered = swe_julday(kFirstCoveredYear, 1, 1, 0.0, SE_GREG_CAL);
  static const double endCovered = swe_julday(kLastCoveredYear + 1, 1, 1, 0.0, SE_GREG_CAL);
  const bool beyond = julianDayET < firstCovered || julianDayET >= endCovered;
  const bool analytic = beyond && beyond_ == BeyondTheFiles::Analytic;
  const int32 flags = (analytic ? SEFLG_MOSEPH : SEFLG_SWIEPH) | SEFLG_SPEED;
  const int32 result = swe_calc(julianDayET, body, flags, xx, error);
  // On an error the library leaves zeros, and without a data file for the date it answers
  // from its analytic method and says so only in the flags it returns: neither is a
  // position a chart may show. Within the files' years the files must answer, always.
  const int32 wanted = analytic ? SEFLG_MOSEPH : SEFLG_SWIEPH;
  if (result < 0 || (result & wanted) == 0) {
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
    swe_revjul(julianDayET, SE_GREG_CAL, &year, &month, &day, &hour);
    const QString why = QString::fromLatin1(error).trimmed();
    throw EphemerisError(QStringLiteral("The Swiss Ephemeris data files give no position of %1 for %2-%3-%4: "
                                        "the installed files cover the years %5 to %6.%7")
                             .arg(BodyName(body))
                             .arg(year)
                             .arg(month, 2, 10, QLatin1Char('0'))
                             .arg(day, 2, 10, QLatin1Char('0'))
                             .arg(kFirstCoveredYear)
                             .arg(kLastCoveredYear)
                             .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')')
                             .toStdString());
  }
  Position p;
  p.longitude = xx[0];
  p.speed = xx[3];
  return p;
}

Ephemeris::Houses SwissEphemeris::CalculateHouses(double julianDayUT, double latitude,
                                                  double longitude, char system) const {
  Houses h;
  swe_houses(julianDayUT, latitude, longitude, system, h.cusps.data(), h.ascmc.data());
  return h;
}

double SwissEphemeris::SiderealTime(double julianDayUT) const { return swe_sidtime(julianDayUT); }

void SwissEphemeris::SetSiderealMode(int mode) const { swe_set_sid_mode(mode, 0, 0); }

double SwissEphemeris::Ayanamsha(double julianDayET) const { return swe_get_ayanamsa(julianDayET); }

QString SwissEphemeris::BodyName(int body) const {
  char name[AS_MAXCH] = {0};
  swe_get_planet_name(body, name);
  return QString::fromLatin1(name);
}

std::optional<double> SwissEphemeris::SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                                         bool setting) const {
  // The Hindu rising: the disc's centre, no refraction, the Sun's ecliptic latitude set aside.
  double where[3] = {longitude, latitude, 0.0};
  double moment = 0;
  char error[AS_MAXCH] = {0};
  const int32 flags = beyond_ == BeyondTheFiles::Analytic ? SEFLG_MOSEPH : SEFLG_SWIEPH;
  const int32 found = swe_rise_trans(julianDayUT, SE_SUN, nullptr, flags,
                                     (setting ? SE_CALC_SET : SE_CALC_RISE) | SE_BIT_HINDU_RISING, where, 0.0, 0.0,
                                     &moment, error);
  // -2: the Sun is circumpolar for the span the library searches.
  if (found == -2) return std::nullopt;
  if (found < 0) {
    throw EphemerisError(QStringLiteral("The Swiss Ephemeris found no rising or setting of the Sun: %1")
                             .arg(QString::fromLatin1(error).trimmed())
                             .toStdString());
  }
  return moment;
}
