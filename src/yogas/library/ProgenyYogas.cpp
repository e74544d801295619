// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of children: many, a good son, joy from them, no son, none at all, one son.
#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

bool Weak(const clsPlanets& c, int body) { return Combust(c, body) || Debilitated(c, body); }

// The sign holds Venus, Mercury or the Moon, or lies 7th from one of them.
bool BeneficContact(const clsPlanets& c, int sign) {
  return IsSignFrom(c, sign, {1, 7}, kVenus) || IsSignFrom(c, sign, {1, 7}, kMercury) ||
         IsSignFrom(c, sign, {1, 7}, kMoon);
}

// The sign holds Mars, Saturn, Rahu or Ketu, or lies under the eye of Mars or Saturn.
bool MaleficContact(const clsPlanets& c, int sign) {
  return Holds(c, sign, kMars) || Holds(c, sign, kSaturn) || Holds(c, sign, kRahu) || Holds(c, sign, kKetu) ||
         IsSignFrom(c, sign, {4, 7, 8}, kMars) || IsSignFrom(c, sign, {3, 7, 10}, kSaturn);
}

// Rahu in house 5 in a navamsha Saturn does not rule.
bool RahuInFifth(const clsPlanets& c) { return InHouse(c, kRahu, 5) && c.NavamshLord(kRahu) != kSaturn; }

// The fifth lord's case keeps no test of malefics on house 5: with Rahu there, as the case
// requires, Rahu's own presence would always fail it.
bool BahuSantana(const clsPlanets& c) {
  const int lord = HouseLord(c, 5);
  if (lord == kJupiter) {
    const int sign = c.Sign(kJupiter);
    return !Weak(c, kJupiter) && InSigns(c, kJupiter, {kCancer, kSagittarius, kPisces}) && BeneficContact(c, sign) &&
           !InHouses(c, kJupiter, {6, 8}) && !MaleficContact(c, sign) && RahuInFifth(c);
  }
  return !Weak(c, lord) && (InOwnSign(c, lord) || Exalted(c, lord)) && BeneficContact(c, HouseSign(c, 5)) &&
         !InHouses(c, lord, {6, 8, 12}) && RahuInFifth(c);
}

bool Suputra(const clsPlanets& c) {
  const int lord = HouseLord(c, 5);
  if (lord != kJupiter) return false;
  if (Weak(c, kJupiter) || InHouses(c, kJupiter, {6, 8, 12})) return false;
  const int fifth = HouseSign(c, 5);
  if (IsSignFrom(c, fifth, {4, 7, 8}, kMars) || IsSignFrom(c, fifth, {3, 7, 10}, kSaturn) ||
      IsSignFrom(c, fifth, 7, kSun)) {
    return false;
  }
  for (int malefic : {kSun, kMars, kSaturn, kRahu, kKetu}) {
    if (Holds(c, fifth, malefic)) return false;
  }
  const bool helped = IsSignFrom(c, fifth, {1, 7}, kMoon) || IsSignFrom(c, fifth, {1, 7}, kMercury) ||
                      IsSignFrom(c, fifth, {1, 7}, kVenus) || IsSignFrom(c, fifth, {1, 5, 7, 9}, kJupiter) ||
                      Exalted(c, lord) || InOwnSign(c, lord);
  return helped && !InHouses(c, kSun, {6, 8, 12});
}

// Natural benefics in house 5: one is enough in a sign a benefic rules, two elsewhere.
bool Putrasukh(const clsPlanets& c) {
  const int fifth = HouseSign(c, 5);
  int benefics = 0;
  for (int body : {kJupiter, kVenus, kMercury, kMoon}) {
    if (Holds(c, fifth, body)) ++benefics;
  }
  const bool beneficSign = LordOfSign(fifth) != kSun && LordOfSign(fifth) != kMars && LordOfSign(fifth) != kSaturn;
  return benefics >= (beneficSign ? 1 : 2);
}

bool Aputra(const clsPlanets& c) {
  if (Read(c, "BahuSantana") || Read(c, "Suputra") || Read(c, "Putrasukh")) return false;
  const int lord = HouseLord(c, 5);
  if (lord == kJupiter) {
    const int sign = c.Sign(kJupiter);
    return Weak(c, kJupiter) && !InSigns(c, kJupiter, {kCancer, kSagittarius, kPisces}) && !BeneficContact(c, sign) &&
           InHouses(c, kJupiter, {6, 8}) && MaleficContact(c, sign);
  }
  const int fifth = HouseSign(c, 5);
  return Weak(c, lord) && !InOwnSign(c, lord) && !Exalted(c, lord) && !BeneficContact(c, fifth) &&
         InHouses(c, lord, {6, 8, 12}) && MaleficContact(c, fifth);
}

bool AnyOtherProgenyYoga(const clsPlanets& c) {
  return Read(c, "BahuSantana") || Read(c, "Suputra") || Read(c, "Aputra");
}

bool Anapathya(const clsPlanets& c) {
  if (AnyOtherProgenyYoga(c)) return false;
  return Weak(c, HouseLord(c, 1)) && Weak(c, HouseLord(c, 5)) && Weak(c, HouseLord(c, 7)) && Weak(c, kJupiter);
}

bool Ekputra(const clsPlanets& c) {
  if (AnyOtherProgenyYoga(c)) return false;
  const int lord = HouseLord(c, 5);
  return InHouses(c, lord, {1, 4, 7, 10, 5, 9}) && !Debilitated(c, kJupiter) && !Combust(c, kJupiter) &&
         !Debilitated(c, lord) && !Combust(c, lord);
}

constexpr LibraryRule kRules[] = {
    {"BahuSantana", BahuSantana}, {"Suputra", Suputra},     {"Putrasukh", Putrasukh},
    {"Aputra", Aputra},           {"Anapathya", Anapathya}, {"Ekputra", Ekputra},
};

}  // namespace

std::span<const LibraryRule> ProgenyYogas() { return kRules; }

}  // namespace YogaLibrary
