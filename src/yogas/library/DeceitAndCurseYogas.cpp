// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of deceit, the mother, vehicles and curses.
#include <initializer_list>
#include <span>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

constexpr std::initializer_list<int> kMalefics = {kSaturn, kSun, kMars, kRahu, kKetu};

// With a malefic, or under the eye of Saturn, the Sun or Mars.
bool Afflicted(const clsPlanets& c, int body) {
  for (int malefic : kMalefics) {
    if (With(c, body, malefic)) return true;
  }
  const int sign = c.Sign(body);
  return IsSignFrom(c, sign, {3, 7, 10}, kSaturn) || IsSignFrom(c, sign, 7, kSun) ||
         IsSignFrom(c, sign, {4, 7, 8}, kMars);
}

bool MaleficIn(const clsPlanets& c, int sign) {
  for (int malefic : kMalefics) {
    if (Holds(c, sign, malefic)) return true;
  }
  return false;
}

// With one of the benefics or in the 7th sign from one; Jupiter also looks at the 5th and 9th.
bool Supported(const clsPlanets& c, int body, std::span<const int> benefics) {
  const int sign = c.Sign(body);
  for (int benefic : benefics) {
    if (IsSignFrom(c, sign, {1, 7}, benefic)) return true;
    if (benefic == kJupiter && IsSignFrom(c, sign, {5, 9}, kJupiter)) return true;
  }
  return false;
}

// The second form of the yoga, for a fourth house empty of malefics, has no condition that
// opens it, so an empty fourth house ends the rule.
bool Kapata(const clsPlanets& c) {
  if (Read(c, "NishKapata")) return false;
  if (!MaleficIn(c, HouseSign(c, 4))) return false;
  const int fourthLord = HouseLord(c, 4);
  if (!Afflicted(c, fourthLord)) return false;
  const int fourth = HouseSign(c, 4);
  return !IsSignFrom(c, c.Sign(fourthLord), {1, 5, 7, 9}, kJupiter) && !IsSignFrom(c, fourth, {1, 5, 7, 9}, kJupiter) &&
         !IsSignFrom(c, fourth, {1, 7}, kVenus);
}

bool MatriSneha(const clsPlanets& c) {
  static constexpr int kForGemini[] = {kJupiter, kVenus, kMoon};
  static constexpr int kForSagittarius[] = {kMercury, kVenus, kMoon};
  static constexpr int kForOthers[] = {kMercury, kJupiter, kVenus, kMoon};
  std::span<const int> benefics = kForOthers;
  switch (c.Sign(kLagna)) {
    case kGemini: benefics = kForGemini; break;
    case kSagittarius: benefics = kForSagittarius; break;
    case kTaurus:
    case kVirgo:
    case kScorpio:
    case kPisces: return false;
    default: break;
  }
  return Supported(c, HouseLord(c, 1), benefics) && Supported(c, HouseLord(c, 4), benefics);
}

bool MatriShatrutwa(const clsPlanets& c) {
  if (Read(c, "MatriSneha")) return false;
  return InSign(c, kLagna, kGemini) && Afflicted(c, kMercury) && Afflicted(c, kMoon);
}

bool Vahana1(const clsPlanets& c) {
  const int lagnaLord = HouseLord(c, 1);
  const int fourthLord = HouseLord(c, 4);
  if (InHouses(c, lagnaLord, {4, 9, 11}) || With(c, lagnaLord, fourthLord) || With(c, lagnaLord, HouseLord(c, 9)) ||
      With(c, lagnaLord, HouseLord(c, 11))) {
    return true;
  }
  return Exalted(c, fourthLord) && InHouses(c, fourthLord, {1, 4, 5, 7, 9, 10});
}

// The first form whose opening holds decides alone. A fourth form, Rahu in Aries or Scorpio
// with Mars in house 2, 10 or 11, has no condition that opens it and is left out.
bool SarpaSapa(const clsPlanets& c) {
  const int fifthLord = HouseLord(c, 5);
  if (InSigns(c, kMercury, {kTaurus, kLibra})) {
    return InSigns(c, kRahu, {kAries, kScorpio}) && InHouse(c, kRahu, 5);
  }
  if (With(c, kJupiter, kMars)) return InHouse(c, kRahu, 1) && InHouses(c, fifthLord, {6, 8, 12});
  if (With(c, fifthLord, kRahu)) return With(c, fifthLord, kSaturn) && IsSignFrom(c, c.Sign(fifthLord), {1, 7}, kMoon);
  return false;
}

bool PitriSapa(const clsPlanets& c) {
  if (InSign(c, kLagna, kGemini)) return InSign(c, kSun, kLibra);
  if (c.NavamshLord(kSun) == kSaturn) return InHouse(c, kSun, 5);
  auto flanked = [&c](int k) {
    const int sign = SignFrom(c.Sign(kSun), k);
    return Holds(c, sign, kSaturn) || Holds(c, sign, kMars) || Holds(c, sign, kKetu) || Holds(c, sign, kRahu);
  };
  return InHouse(c, kSun, 5) && flanked(12) && flanked(2);
}

bool MatriSapa(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 8), 5) && InHouse(c, HouseLord(c, 5), 8) && InHouse(c, kMoon, 6) &&
         InHouse(c, HouseLord(c, 4), 6);
}

bool BhatriSapa(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 1), 8) && InHouse(c, HouseLord(c, 5), 8) && InHouse(c, HouseLord(c, 3), 5) &&
         InHouse(c, kMars, 5) && InHouse(c, kRahu, 5);
}

bool PretaSapa(const clsPlanets& c) {
  return InHouse(c, kSun, 5) && InHouse(c, kSaturn, 5) && InHouse(c, kMoon, 7) && InHouse(c, kRahu, 1) &&
         InHouse(c, kJupiter, 12);
}

constexpr LibraryRule kRules[] = {
    {"Kapata", Kapata},       {"MatriSneha", MatriSneha}, {"MatriShatrutwa", MatriShatrutwa},
    {"Vahana1", Vahana1},     {"SarpaSapa", SarpaSapa},   {"PitriSapa", PitriSapa},
    {"MatriSapa", MatriSapa}, {"BhatriSapa", BhatriSapa}, {"PretaSapa", PretaSapa},
};

}  // namespace

std::span<const LibraryRule> DeceitAndCurseYogas() { return kRules; }

}  // namespace YogaLibrary
