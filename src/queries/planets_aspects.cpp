// SPDX-License-Identifier: GPL-3.0-or-later
// Aspects by the angle between two bodies: the Western-style aspect codes of the prediction
// pages, and the Tajik aspects with their orbs and the speed ranks of the annual chart.
#include <cmath>
#include <initializer_list>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// An aspect code with its windows of the absolute difference, both ends included. The
// bounds are kept as written decimals (3.33 either side), not computed from the angle, so
// that a difference of exactly 140.67 is a biquintile and not lost to rounding.
struct AspectWindows {
  const char* code;
  double low1, high1;
  double low2, high2;  // the window about 360 less the angle; the same for 180
};

constexpr AspectWindows kAspectCodes[] = {
    {"CNJ", 0.0, 3.33, 356.67, 360.0},
    {"OPP", 176.67, 183.33, 176.67, 183.33},
    {"SQU", 86.67, 93.33, 266.67, 273.33},
    {"TRN", 116.67, 123.33, 236.67, 243.33},
    {"SXT", 56.67, 63.33, 296.67, 303.33},
    {"SQQ", 131.67, 138.33, 221.67, 228.33},
    {"SSQ", 41.67, 48.33, 311.67, 318.33},
    {"QNC", 146.67, 153.33, 206.67, 213.33},
    {"SSX", 26.67, 33.33, 326.67, 333.33},
    {"QNT", 68.67, 75.33, 284.67, 291.33},
    {"BQT", 140.67, 147.33, 212.67, 219.33},
};

// Tajik aspect codes.
constexpr int kNoAspect = 0;
constexpr int kConjunction = 1;
constexpr int kSquare = 2;
constexpr int kOpposition = 3;
constexpr int kTrine = 4;
constexpr int kSextile = 5;

// Whether one direction of the separation falls in the window of an aspect angle. The
// window reaches one degree further forward; since the two directions add up to 360 and
// both are tested, the extra degree cancels and the orb ends up even on both sides.
bool InWindow(double x, double angle, double orb) {
  return Functions::WrapDegrees(angle - orb) <= x && x <= Functions::WrapDegrees(angle + orb + 1.0);
}

bool InAnyWindow(double x, std::initializer_list<double> angles, double orb) {
  for (double angle : angles) {
    if (InWindow(x, angle, orb)) return true;
  }
  return false;
}

bool InConjunction(double x, double orb) {
  return x >= Functions::WrapDegrees(360.0 - orb) || x <= Functions::WrapDegrees(orb + 1.0);
}

}  // namespace

QString clsPlanets::FindRelation(std::optional<double> angle) {
  const double v = std::fabs(angle.value_or(0.0));
  for (const AspectWindows& a : kAspectCodes) {
    if ((a.low1 <= v && v <= a.high1) || (a.low2 <= v && v <= a.high2)) {
      return QString::fromLatin1(a.code);
    }
  }
  return QString();
}

double clsPlanets::PlanetOrb(int body) const {
  switch (body) {
    case 1: return 15.0;
    case 2: case 3: return RetroGrade(body) ? 6.0 : 7.0;
    case 4: return 8.0;
    case 5: case 6: return 9.0;
    case 7: return 12.0;
    default: return 0.0;
  }
}

double clsPlanets::PlanetMutOrb(int planet1, int planet2) const {
  return (PlanetOrb(planet2) + PlanetOrb(planet1)) / 2.0;
}

int clsPlanets::PlanetDegAspect(int planet1, int planet2) const {
  const double m = PlanetMutOrb(planet1, planet2);
  const double l1 = LysPlnt(planet1);
  const double l2 = LysPlnt(planet2);
  const double c = Functions::WrapDegrees(l1 - l2);
  const double d = Functions::WrapDegrees(l2 - l1);
  // Later successes replace earlier ones; with real orbs the windows never overlap.
  int result = kNoAspect;
  if (InConjunction(c, m) && InConjunction(d, m)) result = kConjunction;
  if (InAnyWindow(c, {90.0, 270.0}, m) && InAnyWindow(d, {90.0, 270.0}, m)) result = kSquare;
  if (InAnyWindow(c, {120.0, 240.0}, m) && InAnyWindow(d, {120.0, 240.0}, m)) result = kTrine;
  if (InAnyWindow(c, {60.0, 300.0}, m) && InAnyWindow(d, {60.0, 300.0}, m)) result = kSextile;
  if (InWindow(c, 180.0, m) && InWindow(d, 180.0, m)) result = kOpposition;
  return result;
}

int clsPlanets::PlanetSpeedPoints(int body) {
  switch (body) {
    case 7: return 7;  // Moon
    case 2: return 6;  // Mercury
    case 3: return 5;  // Venus
    case 1: return 4;  // Sun
    case 4: return 3;  // Mars
    case 5: return 2;  // Jupiter
    case 6: return 1;  // Saturn
    default: return 0;
  }
}

int clsPlanets::PlanetGetFaster(int planet1, int planet2) {
  return PlanetSpeedPoints(planet1) > PlanetSpeedPoints(planet2) ? planet1 : planet2;
}

int clsPlanets::PlanetGetSlower(int planet1, int planet2) {
  return PlanetSpeedPoints(planet1) < PlanetSpeedPoints(planet2) ? planet1 : planet2;
}

bool clsPlanets::PlanetIsFaster(int compareMe, int withMe) {
  return PlanetSpeedPoints(compareMe) > PlanetSpeedPoints(withMe);
}

bool clsPlanets::PlanetIsSlower(int compareMe, int withMe) {
  return PlanetSpeedPoints(compareMe) < PlanetSpeedPoints(withMe);
}
