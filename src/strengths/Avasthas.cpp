// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/Avasthas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace Avasthas {

namespace {

// Works out state numbers for a graha from its sign, degree, dignity and company in a chart.
// Avastha3, Avastha6, Avastha9 and Avastha10 are chains of early returns, where an earlier test
// hides the later ones, so moving a test changes results. Avastha5 and Avastha12 calculate the
// number instead; Avastha12 joins the ghati from BirthGhatis with each body's own figures. Nothing
// is kept between calls, and a longitude that is needed but absent throws std::logic_error.
constexpr int kSun = 1, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kRahu = 8, kKetu = 9;

double Longitude(const clsPlanets& chart, int body) {
  const std::optional<double> longitude = chart.PlanetLongi(body);
  if (!longitude) throw std::logic_error("the chart has no position for an avastha");
  return *longitude;
}

bool SharesSignWithAny(const clsPlanets& chart, int body, std::initializer_list<int> others) {
  const int sign = chart.PlanetRashiNum(body);
  for (int other : others) {
    if (chart.PlanetRashiNum(other) == sign) return true;
  }
  return false;
}

bool SignIn(int sign, std::initializer_list<int> signs) {
  for (int s : signs) {
    if (s == sign) return true;
  }
  return false;
}

// An aspect query without an answer counts as not aspected.
bool AspectedByEnemy(const clsPlanets& chart, int body) { return chart.AspectedByEnemy(body).value_or(false); }

// The combustion orb of a planet, the start of its 10-state band 5.
std::optional<double> CombustionOrb(int body) {
  // A body without an orb here, such as the Sun or the nodes, skips the state 5 test in Avastha10.
  switch (body) {
    case 2:
    case kVenus:
      return 7.0;
    case kMars:
      return 8.0;
    case kJupiter:
    case kSaturn:
      return 9.0;
    case 7:
      return 12.0;
    default:
      return std::nullopt;
  }
}

// A longitude difference taken the short way round, in (-180, 180], so that a planet just
// past 0 Aries stays ahead of a Sun in Pisces.
double ShortArc(double difference) {
  // fmod keeps the sign of its first argument, so x lies between -360 and 360 and a single
  // correction is enough: 2 - 354.5 = -352.5 becomes 7.5.
  double x = std::fmod(difference, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x <= -180.0) x += 360.0;
  return x;
}

}  // namespace

std::optional<int> Avastha3(const clsPlanets& chart, int body) {
  if (chart.InOwnHouse(body) || chart.Exalted(body)) return 1;
  if (chart.InSamaHouse(body) || chart.InFriendHouse(body)) return 2;
  if (chart.Debilitated(body) || chart.InEnemyHouse(body)) return 3;
  return std::nullopt;
}

std::optional<int> Avastha5(const clsPlanets& chart, int body) {
  const double degree = Functions::WrapDegreeInSign(Longitude(chart, body));
  if (degree <= 0.0) return std::nullopt;
  int band = 1;
  for (double bound : {6.0, 12.0, 18.0, 24.0}) {
    // The strict comparison closes each band above: degree 6.0 stays in band 1, and 6.1 moves to
    // band 2.
    if (degree > bound) ++band;
  }
  // Even signs mirror the bands: degree 10 is band 2 in an odd sign and 6 - 2 = 4 in an even one.
  return Functions::OddOrEven(chart.PlanetRashiNum(body)) == 1 ? band : 6 - band;
}

std::optional<int> Avastha9(const clsPlanets& chart, int body) {
  if (chart.Exalted(body)) return 1;
  if (chart.InOwnHouse(body)) return 2;
  if (chart.InEnemyHouse(body)) return 6;
  if (chart.InFriendHouse(body)) return 4;
  if (chart.InAdhiMitraHouse(body)) return 3;
  if (chart.InSamaHouse(body)) return 5;
  if (SharesSignWithAny(chart, body, {kKetu, kSaturn, kMars, kRahu})) return 7;
  if (chart.InAdhiSatruHouse(body) || chart.Debilitated(body)) return 8;
  if (chart.PlanetSign(body) == chart.PlanetSign(kSun)) return 9;
  return std::nullopt;
}

std::optional<int> Avastha10(const clsPlanets& chart, int body) {
  if (chart.Exalted(body)) return 1;
  if (chart.InOwnHouse(body)) return 2;
  if (chart.InFriendHouse(body)) return 3;
  if (SignIn(chart.PlanetRashiNum(body), {2, 3, 4, 6, 7, 9, 12})) return 4;
  if (const std::optional<double> orb = CombustionOrb(body)) {
    const double ahead = ShortArc(Longitude(chart, body) - Longitude(chart, kSun));
    // Mercury, with an orb of 7, gets state 5 from 7 to 8 degrees ahead of the Sun, both ends
    // included. Behind the Sun the difference is negative and cannot match.
    if (ahead >= *orb && ahead <= *orb + 1.0) return 5;
  }
  if (SharesSignWithAny(chart, body, {kMars, kSaturn, kRahu, kKetu})) return 6;
  if (chart.InEnemyHouse(body)) return 7;
  if (chart.Combust(body).value_or(false)) return 8;
  if (SignIn(chart.PlanetSign(body), {1, 5, 8, 10, 11})) return 9;
  if (chart.Debilitated(body)) return 10;
  return std::nullopt;
}

std::optional<int> Avastha6(const clsPlanets& chart, int body) {
  if (chart.Exalted(body)) return 1;
  // Jupiter is left out because it shares a sign with itself, so the last test would give it state
  // 2 in every chart it is not exalted in.
  if (body != kJupiter &&
      (chart.InFriendHouse(body) || chart.InOwnHouse(body) || SharesSignWithAny(chart, body, {kJupiter}))) {
    return 2;
  }
  const int sign = chart.PlanetRashiNum(body);
  // A wrapped difference of 4 is the 5th sign: with the Lagna in 11 and the body in 3, -8 wraps to
  // 4.
  if (Functions::WrapSign(sign - chart.PlanetRashiNum(0)) == 4 &&
      SharesSignWithAny(chart, body, {kRahu, kKetu, kMars, kSaturn})) {
    return 3;
  }
  const std::optional<int> lord = clsPlanets::PlanetRashiLordNum(sign);
  // A sign without a lord, or a relation without an answer, does not count as hostile, and the
  // tests below still get their turn.
  if (lord && clsPlanets::IsPlanetEnemy(body, *lord).value_or(false)) return 4;
  if (chart.WithEnemy(body)) return 4;
  if (AspectedByEnemy(chart, body)) return 4;
  const int placed = chart.PlanetSign(body);
  if (SignIn(placed, {4, 8, 12}) && AspectedByEnemy(chart, body) &&
      (chart.IfPlanetAspects(body, kJupiter) || chart.IfPlanetAspects(body, kVenus))) {
    return 5;
  }
  if (placed == chart.PlanetSign(kSun)) {
    bool afflicted = AspectedByEnemy(chart, body);
    for (int malefic : {kMars, kSaturn, kRahu, kKetu}) afflicted = afflicted || chart.IfPlanetAspects(body, malefic);
    if (afflicted) return 6;
  }
  return std::nullopt;
}

int NavamshaInSign(double longitude) {
  // A navamsha spans 10/3 degrees: degree 15 gives 4.5, floored to 4, hence the 5th.
  return static_cast<int>(std::floor(Functions::WrapDegreeInSign(longitude) / (10.0 / 3.0))) + 1;
}

int Ghatis(double elapsed, double length) {
  // A day that is not positive (no such day comes from the ephemeris) counts as a whole one.
  const double ghatis = elapsed / (length > 0 ? length : 24.0) * 60.0;
  // A birth on a whole ghati, worked out from moments found apart, may miss it by a rounding
  // error, which must not raise it to the next.
  const double nearest = std::round(ghatis);
  const double whole = std::fabs(ghatis - nearest) < 1e-9 ? nearest : std::ceil(ghatis);
  // The lower bound lifts a birth at the very moment of sunrise from 0 to 1. Within a 24-hour day,
  // 6.1 hours give 15.25 and so ghati 16.
  return static_cast<int>(std::clamp(whole, 1.0, 60.0));
}

int Avastha12State(int sign, int ghatis, int nakshatra, int serial, int navamsha) {
  // Only the nakshatra, serial number and navamsha are multiplied: 5 + 16 + 4 * 3 * 2 = 45, which
  // wraps to 9.
  return static_cast<int>(Functions::WrapTo(sign + ghatis + nakshatra * serial * navamsha, 12.0));
}

int BirthGhatis(const clsPlanets& chart) {
  const clsPlanets::DayOfBirth& day = chart.BirthDay();
  // The length passed is that day's own sunrise-to-sunrise span, so a ghati is a sixtieth of it
  // and not a fixed 24 minutes.
  return Ghatis(day.birth - day.sunrise, day.nextSunrise - day.sunrise);
}

std::array<int, 9> Avastha12(const clsPlanets& chart) {
  // The ghati depends on the birth alone, so one value serves all nine bodies.
  const int ghatis = BirthGhatis(chart);
  std::array<int, 9> states{};
  for (int body = 1; body <= 9; ++body) {
    states[static_cast<size_t>(body - 1)] =
        Avastha12State(chart.PlanetRashiNum(body), ghatis, chart.NakOf(body), clsPlanets::PlanetSerialNumber(body),
                       NavamshaInSign(Longitude(chart, body)));
  }
  return states;
}

}  // namespace Avasthas
