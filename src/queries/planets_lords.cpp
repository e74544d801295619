// SPDX-License-Identifier: GPL-3.0-or-later
// Lords of signs.
#include <cmath>

#include "engine/planets.h"
#include "queries/SignLordTable.h"

namespace {

// The sign a number stands for when it is exactly one of 1..12.
std::optional<int> ExactSign(double x) {
  if (!(x >= 1 && x <= 12) || std::floor(x) != x) return std::nullopt;
  return static_cast<int>(x);
}

}  // namespace

std::optional<int> clsPlanets::SignLord(double sign) {
  const std::optional<int> s = ExactSign(sign);
  if (!s) return std::nullopt;
  return SignLordTable::LordOf(*s);
}

std::optional<int> clsPlanets::GetHouseLord(double sign) { return SignLord(sign); }

std::optional<int> clsPlanets::PlanetRashiLordNum(double signOrLongitude) {
  double x = signOrLongitude;
  if (x > std::floor(x)) x = std::floor(x / 30.0) + 1;
  return SignLord(x);
}

std::optional<int> clsPlanets::FindRashiLordNo(int sign) { return SignLordTable::LordOf(sign); }

std::optional<int> clsPlanets::GetRashiLordNum(int sign) { return SignLordTable::LordOf(sign); }

int clsPlanets::PlanetSignLord(int body) const { return SignLordTable::LordOfSign(Sign(body)); }
