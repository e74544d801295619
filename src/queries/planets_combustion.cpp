// SPDX-License-Identifier: GPL-3.0-or-later
// Combustion: how close a planet stands to the Sun, by the orbs of the several rules.
#include <cmath>
#include <optional>

#include "engine/planets.h"

namespace {

constexpr int kSun = 1;

// The angle between two longitudes the short way round, 0 to 180: a Sun at 359 and a
// Mercury at 2 are 3 degrees apart, not 357.
double Separation(double longitude1, double longitude2) {
  const double d = std::fabs(std::fmod(longitude1 - longitude2, 360.0));
  return std::fmin(d, 360.0 - d);
}

// The orbs of the plain rule, which the yogas and the annual chart use.
std::optional<double> CombustionOrb(int body) {
  switch (body) {
    case 2: case 3: return 7.0;   // Mercury, Venus
    case 4: return 8.0;           // Mars
    case 5: case 6: return 9.0;   // Jupiter, Saturn
    case 7: return 12.0;          // Moon
    default: return std::nullopt;
  }
}

// The wider orbs behind the combustion text; Mercury, Venus and Jupiter come closer to the
// Sun before they are lost in its light while they are retrograde.
std::optional<double> TextOrb(int body, bool retrograde) {
  switch (body) {
    case 2: return retrograde ? 12.0 : 14.0;  // Mercury
    case 3: return retrograde ? 8.0 : 10.0;   // Venus
    case 4: return 17.0;                      // Mars
    case 5: return retrograde ? 8.0 : 11.0;   // Jupiter
    case 6: return 15.0;                      // Saturn
    case 7: return 12.0;                      // Moon
    default: return std::nullopt;
  }
}

constexpr double kWideOrb = 15.0;

}  // namespace

bool clsPlanets::CheckIfCombust(double longitude1, int body, double longitude2) {
  const std::optional<double> orb = CombustionOrb(body);
  return orb && Separation(longitude1, longitude2) <= *orb;
}

std::optional<bool> clsPlanets::Combust(int body) const {
  if (!CombustionOrb(body)) return std::nullopt;
  if (CheckIfCombust(LysPlnt(body), body, LysPlnt(kSun))) return true;
  return std::nullopt;
}

bool clsPlanets::WithinOrbOfSun(int body) const {
  if (body < 0 || body > 12 || body == kSun) return false;
  return Separation(LysPlnt(kSun), LysPlnt(body)) <= kWideOrb;
}

QString clsPlanets::AstaText(int body) {
  bool combust = false;
  if (body >= 2 && body <= 7) {
    const bool retrograde = (body == 2 || body == 3 || body == 5) && RetroGrade(body);
    combust = Separation(LysPlnt(body), LysPlnt(kSun)) <= *TextOrb(body, retrograde);
  }
  const TextValue text = GetTextBetween(QStringLiteral("CNVT"), combust, "ASTA");
  return text.IsText() ? text.ToText() : QString();
}
