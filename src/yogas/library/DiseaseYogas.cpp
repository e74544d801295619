// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of wounds, disease, impotence, confinement and harsh speech.
#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// The sixth lord, body k, in house 1, 8 or 10 in a sign of Mars, the Sun or Saturn, with no
// Scorpio rising. For the Sun the yoga never holds: it rules house 6 only for a Pisces
// Lagna, and then houses 1, 8 and 10 are Pisces, Libra and Sagittarius.
bool Vrana(const clsPlanets& c, int k) {
  const int sixth = HouseLord(c, 6);
  return !InSign(c, kLagna, kScorpio) && InSigns(c, sixth, {kAries, kLeo, kScorpio, kCapricorn, kAquarius}) &&
         InHouses(c, sixth, {1, 8, 10}) && sixth == k;
}
bool Vrana1(const clsPlanets& c) { return Vrana(c, kSun); }
bool Vrana2(const clsPlanets& c) { return Vrana(c, kMoon); }
bool Vrana3(const clsPlanets& c) { return Vrana(c, kMars); }
bool Vrana4(const clsPlanets& c) { return Vrana(c, kMercury); }
bool Vrana5(const clsPlanets& c) { return Vrana(c, kJupiter); }
bool Vrana6(const clsPlanets& c) { return Vrana(c, kVenus); }
bool Vrana7(const clsPlanets& c) { return Vrana(c, kSaturn); }

bool Sisnavyadhi(const clsPlanets& c) {
  return InHouse(c, kMercury, 1) && InHouse(c, HouseLord(c, 6), 1) && InHouse(c, HouseLord(c, 8), 1);
}

bool Kalatrashanda(const clsPlanets& c) { return InHouse(c, HouseLord(c, 7), 6) && InHouse(c, kVenus, 6); }

bool Kushtharoga(const clsPlanets& c) {
  const int lagnaLord = HouseLord(c, 1);
  const int seventh = HouseLord(c, 7);
  if (With(c, lagnaLord, kMars)) return With(c, lagnaLord, kMercury) && InHouses(c, lagnaLord, {4, 12});
  if (!Exalted(c, seventh)) {
    return !InOwnSign(c, seventh) && InHouse(c, kJupiter, 6) && InHouse(c, kSaturn, 6) && InHouse(c, kMoon, 6);
  }
  return With(c, kSaturn, kMercury) && With(c, kSaturn, lagnaLord) && InHouse(c, kRahu, 6) && InHouse(c, kSun, 6);
}

bool Bandhana2(const clsPlanets& c) {
  const int lagnaLord = HouseLord(c, 1);
  return With(c, lagnaLord, kSaturn) && With(c, lagnaLord, kRahu) && InHouses(c, lagnaLord, {1, 4, 7, 10, 5, 9});
}

bool Peenasaroga(const clsPlanets& c) {
  const int navamshaLord = c.NavamshLord(HouseLord(c, 1));
  return InHouse(c, kMoon, 6) && InHouse(c, kSaturn, 8) &&
         (InHouse(c, kKetu, 12) || InHouse(c, kRahu, 12) || InHouse(c, kSun, 12)) &&
         (navamshaLord == kMars || navamshaLord == kSun || navamshaLord == kSaturn);
}

bool Pittaroga(const clsPlanets& c) {
  const int sun = c.Sign(kSun);
  const bool malefic = With(c, kSun, kMars) || With(c, kSun, kSaturn) || With(c, kSun, kRahu) ||
                       With(c, kSun, kKetu) || IsSignFrom(c, sun, {7, 4, 8}, kMars) ||
                       IsSignFrom(c, sun, {7, 3, 10}, kSaturn);
  const int sixth = HouseLord(c, 6);
  const bool benefic = With(c, kSun, kJupiter) || With(c, kSun, kMoon) || With(c, kSun, kMercury) ||
                       With(c, kSun, kVenus) || IsSignFrom(c, sun, 7, kMoon) || IsSignFrom(c, sun, 7, kMercury) ||
                       IsSignFrom(c, sun, 7, kVenus) || IsSignFrom(c, sun, {5, 7, 9}, kJupiter);
  return InHouse(c, kSun, 6) && malefic && !Exalted(c, sixth) && !InOwnSign(c, sixth) && !benefic;
}

// Harsh speech wants the Moon cut off from the benefics' help and touched by Mars: no contact
// with Jupiter (joined, or in its 7th, 5th or 9th sign) or with Venus (joined, or in its 7th),
// and the Moon joined by Mars or in its 7th, 4th or 8th sign. Both halves are required.
bool MoonHarshlyAspected(const clsPlanets& c) {
  const int moon = c.Sign(kMoon);
  const bool benefic = With(c, kMoon, kJupiter) || IsSignFrom(c, moon, {7, 5, 9}, kJupiter) || With(c, kMoon, kVenus) ||
                       IsSignFrom(c, moon, 7, kVenus);
  const bool mars = With(c, kMoon, kMars) || IsSignFrom(c, moon, {7, 4, 8}, kMars);
  return !benefic && mars;
}

bool Durbhashi(const clsPlanets& c) {
  auto fromMoon = [&c](int body, std::initializer_list<int> ks) { return IsSignFrom(c, c.Sign(body), ks, kMoon); };
  return With(c, kMoon, kSaturn) && MoonHarshlyAspected(c) && !Exalted(c, kMoon) && !InOwnSign(c, kMoon) &&
         !Exalted(c, kSaturn) && !InOwnSign(c, kSaturn) && !fromMoon(kVenus, {4, 7, 10}) &&
         !fromMoon(kJupiter, {4, 7, 10}) && InSigns(c, kJupiter, {kCancer, kSagittarius, kPisces}) &&
         !InHouses(c, kJupiter, {4, 7, 10, 1}) && InSigns(c, kVenus, {kTaurus, kLibra, kPisces}) &&
         !InHouses(c, kVenus, {4, 7, 10, 1}) && InSigns(c, kMercury, {kGemini, kVirgo}) &&
         !InHouses(c, kMercury, {4, 7, 10, 1}) && !fromMoon(kMercury, {6, 7, 8}) && !fromMoon(kVenus, {6, 7, 8}) &&
         !fromMoon(kJupiter, {6, 7, 8});
}

constexpr LibraryRule kRules[] = {
    {"Vrana1", Vrana1},           {"Vrana2", Vrana2},
    {"Vrana3", Vrana3},           {"Vrana4", Vrana4},
    {"Vrana5", Vrana5},           {"Vrana6", Vrana6},
    {"Vrana7", Vrana7},           {"Sisnavyadhi", Sisnavyadhi},
    {"Kalatrashanda", Kalatrashanda}, {"Kushtharoga", Kushtharoga},
    {"Bandhana2", Bandhana2},     {"Peenasaroga", Peenasaroga},
    {"Pittaroga", Pittaroga},     {"Durbhashi", Durbhashi},
};

}  // namespace

std::span<const LibraryRule> DiseaseYogas() { return kRules; }

}  // namespace YogaLibrary
