// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of the intellect, the spouse, fortune and repute.
#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

bool WithAnyOf(const clsPlanets& c, int body, std::initializer_list<int> others) {
  for (int other : others) {
    if (With(c, body, other)) return true;
  }
  return false;
}

// The sign holds the Sun, Mars, Saturn, Rahu or Ketu.
bool HoldsMalefic(const clsPlanets& c, int sign) {
  for (int malefic : {kSun, kMars, kSaturn, kRahu, kKetu}) {
    if (Holds(c, sign, malefic)) return true;
  }
  return false;
}

// In the 5th, 7th or 9th sign from Jupiter, or the 7th from Venus, Mercury or the Moon.
bool UnderBeneficEye(const clsPlanets& c, int body) {
  const int sign = c.Sign(body);
  return IsSignFrom(c, sign, {5, 7, 9}, kJupiter) || IsSignFrom(c, sign, 7, kVenus) ||
         IsSignFrom(c, sign, 7, kMercury) || IsSignFrom(c, sign, 7, kMoon);
}

bool Kalanirdesat(const clsPlanets& c) {
  if (InHouse(c, kJupiter, 5)) return With(c, HouseLord(c, 5), kVenus);
  return InHouse(c, kJupiter, 9) && InHouseFrom(c, kVenus, 9, kJupiter) && With(c, HouseLord(c, 1), kVenus);
}

bool Kalanasha(const clsPlanets& c) {
  if (InHouse(c, kRahu, 5)) {
    return WithAnyOf(c, HouseLord(c, 5), {kSun, kMars, kSaturn, kRahu, kKetu}) && InSign(c, kJupiter, kCapricorn);
  }
  return HoldsMalefic(c, SignFrom(c.Sign(kJupiter), 5)) && HoldsMalefic(c, HouseSign(c, 5));
}

bool Buddhimaturya(const clsPlanets& c) {
  const int lord = HouseLord(c, 5);
  return InSigns(c, kLagna, {kTaurus, kGemini, kLeo, kScorpio, kCapricorn, kAquarius, kPisces}) &&
         InSigns(c, lord, {kVirgo, kLibra, kSagittarius, kPisces, kTaurus, kGemini, kCancer}) &&
         WithAnyOf(c, lord, {kJupiter, kVenus, kMercury, kMoon}) && UnderBeneficEye(c, lord);
}

// As its conditions stand the yoga never holds: Saturn cannot be in house 5 and in house
// 11, 4 or 7 at once.
bool BuddhiJada(const clsPlanets& c) {
  if (!InHouse(c, kSaturn, 5) || !InHouses(c, kSaturn, {11, 4, 7})) return false;
  const int lagna = c.Sign(kLagna);
  return HoldsMalefic(c, lagna) || IsSignFrom(c, lagna, 7, kSun) || IsSignFrom(c, lagna, {4, 7, 8}, kMars) ||
         IsSignFrom(c, lagna, {3, 7, 10}, kSaturn);
}

bool Jara(const clsPlanets& c) {
  const int seventh = HouseLord(c, 7);
  return (seventh == kMars || seventh == kVenus) && InHouse(c, HouseLord(c, 10), 10) &&
         InHouse(c, HouseLord(c, 2), 10) && InHouse(c, seventh, 10);
}

bool Satkalatra(const clsPlanets& c) {
  const int seventh = HouseLord(c, 7);
  const bool lordHelped = WithAnyOf(c, seventh, {kJupiter, kMercury}) || InHouseFrom(c, seventh, 5, kJupiter) ||
                          InHouseFrom(c, seventh, 7, kJupiter) || InHouseFrom(c, seventh, 9, kJupiter) ||
                          InHouseFrom(c, seventh, 7, kMercury);
  const bool venusHelped = WithAnyOf(c, kVenus, {kJupiter, kMercury}) || InHouseFrom(c, kVenus, 5, kJupiter) ||
                           InHouseFrom(c, kVenus, 7, kJupiter) || InHouseFrom(c, kVenus, 9, kJupiter);
  return lordHelped && venusHelped;
}

bool Bhagyahani(const clsPlanets& c) {
  return InHouses(c, kSun, {6, 8, 12}) && InHouse(c, HouseLord(c, 8), 9) && InHouse(c, HouseLord(c, 12), 1) &&
         InHouse(c, HouseLord(c, 6), 5);
}

bool Dhatritwa(const clsPlanets& c) {
  const int eighth = HouseLord(c, 8);
  return Exalted(c, HouseLord(c, 9)) && WithAnyOf(c, eighth, {kJupiter, kVenus, kMercury, kMoon}) &&
         UnderBeneficEye(c, eighth);
}

// A second set of tests, on the navamsha lords of the Sun and Saturn, would be tried only
// where the Sun is not in house 10 and itself asks for it there, so it never decides and is
// left out.
bool Apakeerti(const clsPlanets& c) {
  return InHouse(c, kSun, 10) && InHouse(c, kSaturn, 10) &&
         (InHouse(c, kMars, 10) || InHouse(c, kRahu, 10) || InHouse(c, kKetu, 10) || InHouses(c, kMars, {4, 5, 1}));
}

constexpr LibraryRule kRules[] = {
    {"Kalanirdesat", Kalanirdesat}, {"Kalanasha", Kalanasha},   {"Buddhimaturya", Buddhimaturya},
    {"BuddhiJada", BuddhiJada},     {"Jara", Jara},             {"Satkalatra", Satkalatra},
    {"Bhagyahani", Bhagyahani},     {"Dhatritwa", Dhatritwa},   {"Apakeerti", Apakeerti},
};

}  // namespace

std::span<const LibraryRule> IntellectAndSpouseYogas() { return kRules; }

}  // namespace YogaLibrary
