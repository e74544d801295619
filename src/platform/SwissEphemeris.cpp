// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwissEphemeris.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

constexpr double kRadian = 3.14159265358979323846 / 180.0;
// How far the library's rise search looks ahead of its start: its samples run from two hours
// before it to 26 hours after it.
constexpr double kLookAhead = 26.0 / 24.0;
// Above this latitude (north or south) the library leaves its quick rise search, which may
// miss a crossing of a Sun near the pole's horizon, for one that samples the Sun's altitude
// every two hours and then halves the step twenty times: some 15 times the work.
constexpr double kLibraryQuickUpTo = 65.0;
// The sidereal time runs ahead by this many degrees in a day of universal time.
constexpr double kSiderealDegreesPerDay = 360.98564736629;
// Below this the interpolated altitude (its sine) may be wrong in sign: the sky between the
// library's own positions at both ends and the middle of a day differs from them by less
// than 3e-8 (the short terms of nutation), so there is room to spare.
constexpr double kUnsureSine = 4e-6;
// A crossing found on the interpolated sky stands where the altitude changes fast enough that
// its error moves the moment by less than a tenth of a second; elsewhere (near the pole, or
// the Sun barely clearing the horizon) it is taken on to the library's own altitude.
constexpr double kSureSlope = 0.1;  // sine of the altitude per day
constexpr double kSecondInDays = 1.0 / 86400.0;

// The library's positions: from the data files, or, for a tool that takes them, from its
// analytic ephemeris.
int32 EphemerisFlags(SwissEphemeris::BeyondTheFiles beyond) {
  return beyond == SwissEphemeris::BeyondTheFiles::Analytic ? SEFLG_MOSEPH : SEFLG_SWIEPH;
}

void ThrowCalculationError(const char* error) {
  throw EphemerisError(QStringLiteral("The Swiss Ephemeris found no rising or setting of the Sun: %1")
                           .arg(QString::fromLatin1(error).trimmed())
                           .toStdString());
}

// The Sun's apparent tropical longitude at a Julian day (UT), as the library's rise search
// reads it.
double SunLongitude(double t, int32 flags) {
  double sun[6] = {0, 0, 0, 0, 0, 0};
  char error[AS_MAXCH] = {0};
  if (swe_calc(t + swe_deltat_ex(t, flags, error), SE_SUN, flags, sun, error) < 0) ThrowCalculationError(error);
  return sun[0];
}

// The altitude of the Hindu rising: the Sun's centre taken on the ecliptic at its longitude,
// without refraction, in degrees, as the library's rise search computes it.
double HinduAltitude(double t, double latitude, double longitude, int32 flags) {
  double where[3] = {longitude, latitude, 0.0};
  double sun[6] = {SunLongitude(t, flags), 0, 0, 0, 0, 0};
  double horizon[6] = {0, 0, 0, 0, 0, 0};
  swe_azalt(t, SE_ECL2HOR, where, 0.0, 0.0, sun, horizon);
  return horizon[1];
}

// The sky of the Hindu rising at a place near a pole, as the library's slow rise search sees
// it: the altitude of the Sun's centre, taken on the ecliptic at its longitude, without
// refraction. The library asks for it some 80 times a search; here it is read from the
// library at both ends and the middle of the span searched (the Sun's longitude, the true
// obliquity and the sidereal time) and interpolated in between, and asked of the library
// again only where that does not settle the answer.
class PolarSunSky {
 public:
  // Reads the Sun at both ends of the span and the obliquity at its start: enough to see
  // whether the Sun may cross the horizon at all.
  PolarSunSky(double start, double latitude, double longitude, int32 flags)
      : start_(start), latitude_(latitude), longitude_(longitude), flags_(flags),
        sinLatitude_(std::sin(latitude * kRadian)), cosLatitude_(std::cos(latitude * kRadian)) {
    sun0_ = Longitude(start);
    sunEnd_ = sun0_ + std::remainder(Longitude(start + kLookAhead) - sun0_, 360.0);
    double greenwich = 0;
    Frame(start, obliquity0_, greenwich);
    sidereal0_ = greenwich + longitude;
  }

  // Neither the Sun's least nor its greatest altitude over the span, bounded by its
  // declination against the latitude, comes near the horizon. (The obliquity moves by
  // less than a thousandth of a degree in a day.)
  bool ClearlyNoCrossing() const {
    const double hemisphere = latitude_ >= 0 ? 1.0 : -1.0;
    const auto declination = [&](double sun) {
      return hemisphere * std::asin(std::sin(obliquity0_ * kRadian) * std::sin(sun * kRadian)) / kRadian;
    };
    double lowest = std::min(declination(sun0_), declination(sunEnd_));
    double highest = std::max(declination(sun0_), declination(sunEnd_));
    // A solstice within the span: the declination turns there.
    for (const double solstice : {90.0, 270.0, 450.0}) {
      if (sun0_ < solstice && solstice < sunEnd_) {
        lowest = std::min(lowest, declination(solstice));
        highest = std::max(highest, declination(solstice));
      }
    }
    // The altitude never falls below latitude + declination - 90 (the lower transit) nor
    // rises above 90 - latitude + declination (the upper one), counted in the place's
    // hemisphere.
    const double latitude = std::fabs(latitude_);
    constexpr double kMargin = 0.01;
    return latitude + lowest - 90.0 > kMargin || 90.0 - latitude + highest < -kMargin;
  }

  // Reads the Sun in the middle of the span and the obliquity and sidereal time at its end,
  // for the interpolation.
  void ReadTheWholeSpan() {
    const double sun1 = sun0_ + std::remainder(Longitude(start_ + kLookAhead / 2) - sun0_, 360.0);
    sun1_ = -3 * sun0_ + 4 * sun1 - sunEnd_;
    sun2_ = 2 * sun0_ - 4 * sun1 + 2 * sunEnd_;
    double greenwich = 0;
    Frame(start_ + kLookAhead, obliquity1_, greenwich);
    obliquity1_ -= obliquity0_;
    const double turned = greenwich + longitude_ - sidereal0_;
    siderealRate_ = kSiderealDegreesPerDay +
                    std::remainder(turned - kSiderealDegreesPerDay * kLookAhead, 360.0) / kLookAhead;
  }

  // The sine of the altitude on the interpolated sky, and its rate per day.
  void Interpolated(double t, double& sine, double& rate) const {
    const double u = (t - start_) / kLookAhead;
    const double sun = (sun0_ + u * (sun1_ + u * sun2_)) * kRadian;
    const double sunRate = (sun1_ + 2 * u * sun2_) / kLookAhead * kRadian;
    const double obliquity = (obliquity0_ + u * obliquity1_) * kRadian;
    const double obliquityRate = obliquity1_ / kLookAhead * kRadian;
    const double sidereal = (sidereal0_ + siderealRate_ * (t - start_)) * kRadian;
    const double siderealRate = siderealRate_ * kRadian;
    const double sinSun = std::sin(sun);
    const double cosSun = std::cos(sun);
    const double sinObliquity = std::sin(obliquity);
    const double cosObliquity = std::cos(obliquity);
    const double sinSidereal = std::sin(sidereal);
    const double cosSidereal = std::cos(sidereal);
    // sin(altitude) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(hour angle), with the
    // declination and right ascension of a point of the ecliptic written out.
    sine = sinLatitude_ * sinObliquity * sinSun +
           cosLatitude_ * (cosSidereal * cosSun + sinSidereal * cosObliquity * sinSun);
    rate = sunRate * (sinLatitude_ * sinObliquity * cosSun +
                      cosLatitude_ * (-cosSidereal * sinSun + sinSidereal * cosObliquity * cosSun)) +
           siderealRate * cosLatitude_ * (-sinSidereal * cosSun + cosSidereal * cosObliquity * sinSun) +
           obliquityRate * sinSun * (sinLatitude_ * cosObliquity - cosLatitude_ * sinSidereal * sinObliquity);
  }
  double InterpolatedSine(double t) const {
    double sine = 0;
    double rate = 0;
    Interpolated(t, sine, rate);
    return sine;
  }
  double InterpolatedRate(double t) const {
    double sine = 0;
    double rate = 0;
    Interpolated(t, sine, rate);
    return rate;
  }

  // The sine of the altitude as the library computes it in its search.
  double TrueSine(double t) const { return std::sin(HinduAltitude(t, latitude_, longitude_, flags_) * kRadian); }

 private:
  double Longitude(double t) const { return SunLongitude(t, flags_); }
  // The true obliquity and the Greenwich sidereal time in degrees, from one nutation.
  static void Frame(double t, double& obliquity, double& sidereal) {
    double nutation[6] = {0, 0, 0, 0, 0, 0};
    char error[AS_MAXCH] = {0};
    if (swe_calc(t + swe_deltat_ex(t, -1, nullptr), SE_ECL_NUT, 0, nutation, error) < 0) ThrowCalculationError(error);
    obliquity = nutation[0];
    sidereal = swe_sidtime0(t, nutation[0], nutation[2]) * 15.0;
  }

  double start_;
  double latitude_;
  double longitude_;
  int32 flags_;
  double sinLatitude_;
  double cosLatitude_;
  double sun0_ = 0, sun1_ = 0, sun2_ = 0;  // longitude: a quadratic in the fraction of the span
  double sunEnd_ = 0;
  double obliquity0_ = 0, obliquity1_ = 0;  // linear
  double sidereal0_ = 0, siderealRate_ = 0;  // local sidereal angle, linear
};

// A zero of f between a and b, where f(a) and f(b) differ in sign (the Illinois method: a
// secant that halves the weight of an end kept twice).
template <typename F>
double ZeroBetween(const F& f, double a, double b, double fa, double fb, double tolerance) {
  int kept = 0;
  double last = a;
  for (int i = 0; i < 60 && b - a > tolerance; ++i) {
    double c = (a * fb - b * fa) / (fb - fa);
    if (!(c > a && c < b)) c = (a + b) / 2;
    if (std::fabs(c - last) < tolerance) return c;
    last = c;
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc > 0) == (fb > 0)) {
      b = c;
      fb = fc;
      if (kept == -1) fa /= 2;
      kept = -1;
    } else {
      a = c;
      fa = fc;
      if (kept == 1) fb /= 2;
      kept = 1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

// The zero of the library's altitude near a moment found on the interpolated sky, between
// two moments at which it lies below and above the horizon (`belowFirst`) or the other way:
// Newton's steps on the library's altitude with the interpolated rate, halving the bracket
// where a step would leave it.
double OnTheLibrarysSky(const PolarSunSky& sky, double moment, double low, double high, bool belowFirst) {
  for (int step = 0; step < 30; ++step) {
    const double sine = sky.TrueSine(moment);
    if (sine == 0) return moment;
    if ((sine < 0) == belowFirst) {
      low = moment;
    } else {
      high = moment;
    }
    double next = moment - sine / sky.InterpolatedRate(moment);
    if (!(next > low && next < high)) next = (low + high) / 2;
    const bool settled = std::fabs(next - moment) < 0.01 * kSecondInDays;
    moment = next;
    if (settled) break;
  }
  return moment;
}

// The library's answer near the poles, found with a few of its positions: the first moment
// after `start`, within the span the library looks at, at which the Sun's centre rises (or
// sets).
//
// The altitude over the span falls into stretches that only rise or only fall, parted by the
// Sun's culminations; a stretch that rises from below the horizon to above it holds exactly
// one rising. So the search finds the culminations on the interpolated sky and looks for the
// first stretch of the right sense whose ends lie on either side of the horizon. A grazing
// day turns on the sign of the altitude at a culmination: where the interpolated sky puts it
// within kUnsureSine of the horizon, the culmination is found again on the library's own
// altitude, to a few milliseconds, and the sign there decides. The library also finds the
// culminations first and halves its steps towards the horizon from them, so the two agree
// down to a Sun whose centre clears the horizon by a hundred-millionth of a degree, rising
// and setting under a second apart.
std::optional<double> PolarCrossing(double start, double latitude, double longitude, bool setting, int32 flags) {
  PolarSunSky sky(start, latitude, longitude, flags);
  if (sky.ClearlyNoCrossing()) return std::nullopt;
  sky.ReadTheWholeSpan();

  // Hourly samples of the rate find every culmination: two of them lie hours apart, but
  // within a few minutes of arc of a pole, where the altitude hardly changes in a day.
  constexpr int kSteps = 26;
  constexpr double kExact = 1e-9;  // days
  struct Turn {
    double at;
    double sine;
    double correction;  // the library's altitude less the interpolated one, at a culmination near the horizon
    bool checked;       // the sine is the library's
  };
  std::vector<Turn> turns;
  turns.reserve(6);
  double before = start;
  double sineBefore = 0;
  double rateBefore = 0;
  sky.Interpolated(start, sineBefore, rateBefore);
  turns.push_back({start, sineBefore, 0.0, false});
  for (int step = 1; step <= kSteps; ++step) {
    const double after = start + kLookAhead * step / kSteps;
    double sineAfter = 0;
    double rateAfter = 0;
    sky.Interpolated(after, sineAfter, rateAfter);
    if ((rateBefore > 0) != (rateAfter > 0)) {
      const double culmination = ZeroBetween([&](double t) { return sky.InterpolatedRate(t); }, before, after,
                                             rateBefore, rateAfter, kExact);
      Turn turn{culmination, sky.InterpolatedSine(culmination), 0.0, false};
      if (std::fabs(turn.sine) < kUnsureSine) {
        // A parabola through three of the library's altitudes a minute and a half apart
        // puts the culmination within a few milliseconds; its altitude there decides.
        constexpr double kApart = 1e-3;
        const double early = sky.TrueSine(culmination - kApart);
        const double middle = sky.TrueSine(culmination);
        const double late = sky.TrueSine(culmination + kApart);
        const double curve = (early + late) / 2 - middle;
        const double shift = curve != 0 ? std::clamp((early - late) / (4 * curve), -1.0, 1.0) : 0.0;
        turn.at = culmination + shift * kApart;
        turn.sine = sky.TrueSine(turn.at);
        turn.correction = turn.sine - sky.InterpolatedSine(turn.at);
        turn.checked = true;
      }
      turns.push_back(turn);
    }
    before = after;
    sineBefore = sineAfter;
    rateBefore = rateAfter;
  }
  turns.push_back({start + kLookAhead, sineBefore, 0.0, false});

  for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
    const Turn& from = turns[i];
    const Turn& to = turns[i + 1];
    if ((to.sine > from.sine) == setting || (from.sine > 0) == (to.sine > 0)) continue;
    // Near a grazing culmination the interpolated sky is set to agree with the library's
    // there.
    const double correction = from.checked ? from.correction : to.correction;
    const auto sine = [&](double t) { return sky.InterpolatedSine(t) + correction; };
    double moment = ZeroBetween(sine, from.at, to.at, sine(from.at), sine(to.at), kExact);
    if (from.checked || to.checked || std::fabs(sky.InterpolatedRate(moment)) < kSureSlope) {
      moment = OnTheLibrarysSky(sky, moment, from.at, to.at, from.sine < 0);
    }
    if (moment > start) return moment;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> SwissEphemeris::SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                                         bool setting) const {
  const int32 flags = EphemerisFlags(beyond_);
  if (std::fabs(latitude) > kLibraryQuickUpTo) return PolarCrossing(julianDayUT, latitude, longitude, setting, flags);
  // The Hindu rising: the disc's centre, no refraction, the Sun's ecliptic latitude set aside.
  double where[3] = {longitude, latitude, 0.0};
  double moment = 0;
  char error[AS_MAXCH] = {0};
  const int32 found = swe_rise_trans(julianDayUT, SE_SUN, nullptr, flags,
                                     (setting ? SE_CALC_SET : SE_CALC_RISE) | SE_BIT_HINDU_RISING, where, 0.0, 0.0,
                                     &moment, error);
  // -2: the Sun is circumpolar for the span the library searches.
  if (found == -2) return std::nullopt;
  if (found < 0) ThrowCalculationError(error);
  return moment;
}

double SwissEphemeris::SunAltitude(double julianDayUT, double latitude, double longitude) const {
  return HinduAltitude(julianDayUT, latitude, longitude, EphemerisFlags(beyond_));
}
