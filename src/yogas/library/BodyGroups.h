// SPDX-License-Identifier: GPL-3.0-or-later
// Questions the library's rules ask of a list of bodies at once: whether any of them stands in
// a house, a sign or with another body, and how many stand in a house.
#pragma once

#include <initializer_list>

#include "yogas/library/RuleNotation.h"

namespace YogaLibrary {

// The Sun, Mars, Saturn, Rahu and Ketu, in the order the rules test them.
inline constexpr std::initializer_list<int> kFiveMalefics = {kSun, kMars, kSaturn, kRahu, kKetu};
// The natural benefics.
inline constexpr std::initializer_list<int> kBenefics = {kJupiter, kMoon, kMercury, kVenus};

inline bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

inline bool AnyInHouse(const clsPlanets& c, std::initializer_list<int> bodies, int k) {
  for (int body : bodies) {
    if (InHouse(c, body, k)) return true;
  }
  return false;
}

// Each body tested once, in the listed order.
inline int CountInHouse(const clsPlanets& c, std::initializer_list<int> bodies, int k) {
  int n = 0;
  for (int body : bodies) n += InHouse(c, body, k) ? 1 : 0;
  return n;
}

inline bool AnyInSign(const clsPlanets& c, std::initializer_list<int> bodies, int sign) {
  for (int body : bodies) {
    if (InSign(c, body, sign)) return true;
  }
  return false;
}

inline bool AnyWith(const clsPlanets& c, std::initializer_list<int> bodies, int other) {
  for (int body : bodies) {
    if (With(c, body, other)) return true;
  }
  return false;
}

}  // namespace YogaLibrary
