// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of adoption, the mind, eyesight, kin and the mother.
#include <array>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {

namespace {

// How far the Moon stands ahead of the Sun.
double Elongation(const clsPlanets& c) { return Arc(c, kSun, kMoon); }

bool Vatha(const clsPlanets& c) { return InHouse(c, kJupiter, 1) && InHouse(c, kSaturn, 7); }

bool Rajlakshana(const clsPlanets& c) {
  // The four may share one kendra or spread over several; not every kendra has to be filled.
  return InKendra(c, kJupiter) && InKendra(c, kVenus) && InKendra(c, kMercury) && InKendra(c, kMoon);
}

// Sagittarius or Taurus, whatever rises, under the eye of the Sun, Mars or Saturn.
bool Khalwata(const clsPlanets& c) {
  if (!InSigns(c, kLagna, {kAries, kLeo, kScorpio, kCapricorn, kAquarius})) return false;
  for (int sign : {kSagittarius, kTaurus}) {
    // Counts run from the planet to the sign, and for Mars and Saturn the direction matters.
    // Sagittarius is reached by Mars from Virgo (4th), Gemini (7th) or Taurus (8th), and by Saturn
    // from Libra, Gemini or Pisces. Position 1 is absent, so a planet standing in the sign does
    // not count.
    if (IsSignFrom(c, sign, 7, kSun) || IsSignFrom(c, sign, {4, 7, 8}, kMars) ||
        IsSignFrom(c, sign, {3, 7, 10}, kSaturn)) {
      return true;
    }
  }
  return false;
}

bool DrishtiDurval(const clsPlanets& c) {
  // The other pattern needs the Sun in house 8, so returning from this branch cannot hide a match
  // there.
  if (InHouse(c, kSun, 1)) {
    return InHouse(c, kRahu, 1) && (InHouses(c, kSaturn, {1, 9, 5}) || InHouses(c, kMars, {1, 9, 5}));
  }
  return InHouse(c, kMars, 2) && InHouse(c, kMoon, 6) && InHouse(c, kSaturn, 12) && InHouse(c, kSun, 8);
}

// Planets on both sides of the Moon, save the pairs of natural enemies.
bool Durdhura(const clsPlanets& c) {
  auto second = [&c](int body) { return InHouseFrom(c, body, 2, kMoon); };
  auto twelfth = [&c](int body) { return InHouseFrom(c, body, 12, kMoon); };
  // Pairs are ordered, the planet in the 2nd first and the one in the 12th after it, so each pair
  // of enemies is listed both ways round.
  constexpr std::array<std::array<int, 2>, 8> kExcluded = {{{kMars, kSaturn},
                                                            {kSaturn, kMars},
                                                            {kMercury, kVenus},
                                                            {kVenus, kMercury},
                                                            {kJupiter, kVenus},
                                                            {kVenus, kJupiter},
                                                            {kMercury, kJupiter},
                                                            {kJupiter, kMercury}}};
  for (const auto& [inSecond, inTwelfth] : kExcluded) {
    // A listed pair vetoes the chart before any counting. Mars in the 2nd and Saturn in the 12th
    // fail even if Jupiter also stands in the 12th.
    if (second(inSecond) && twelfth(inTwelfth)) return false;
  }
  bool before = false;
  bool after = false;
  // The Sun and the nodes are left out, so they can neither complete a side nor block one.
  for (int body : {kMars, kMercury, kJupiter, kVenus, kSaturn}) {
    before = before || twelfth(body);
    after = after || second(body);
  }
  return before && after;
}

// The sign stands with or under the eye of the Sun, Venus or Jupiter, or under the eye of
// Saturn or Mars.
bool Touched(const clsPlanets& c, int body) {
  // The callers pass Mercury or the Moon, neither of which is tested below. A planet such as Venus
  // would match itself through position 1.
  const int sign = c.Sign(body);
  return IsSignFrom(c, sign, {1, 7}, kSun) || IsSignFrom(c, sign, {1, 7}, kVenus) ||
         IsSignFrom(c, sign, {1, 5, 7, 9}, kJupiter) || IsSignFrom(c, sign, {3, 7, 10}, kSaturn) ||
         IsSignFrom(c, sign, {4, 7, 8}, kMars);
}

bool MatiBhrama(const clsPlanets& c) {
  // The cases form a ladder and the first that applies gives the final answer. With Jupiter in
  // house 1 and Mars outside house 7 the result is false, even if Saturn is in house 1 too and
  // Mars in 9.
  if (InHouse(c, kJupiter, 1)) return InHouse(c, kMars, 7);
  if (InHouse(c, kSaturn, 1)) return InHouses(c, kMars, {7, 5, 9});
  // An elongation of exactly 72.0 belongs to this branch, whereas MatriDeerghayu lets 72.0 through
  // its own limit.
  if (Elongation(c) <= 72.0) return InHouse(c, kSaturn, 12);
  return InKendra(c, kMoon) && InKendra(c, kMercury) && Touched(c, kMercury) && Touched(c, kMoon);
}

bool MatriDeerghayu(const clsPlanets& c) {
  if (Elongation(c) < 72.0) return false;
  if (!InSigns(c, kMoon, {kTaurus, kCancer})) return false;
  if (!Exalted(c, HouseLord(c, 4))) return false;
  // The Moon has already been limited to Taurus or Cancer, so it can fill this clause only when
  // one of those signs is house 4, with Aquarius or Aries rising.
  return InHouse(c, kMoon, 4) || InHouse(c, kMercury, 4) || InHouse(c, kVenus, 4) || InHouse(c, kJupiter, 4);
}

bool Gyatibhisthyaktha(const clsPlanets& c) {
  const int fourth = HouseLord(c, 4);
  for (int benefic : {kJupiter, kMercury, kMoon, kVenus}) {
    // The two benefic loops are vetoes and have to run before the malefic one: a 4th lord joined
    // by both Venus and Mars gives false.
    if (With(c, fourth, benefic)) return false;
  }
  for (int benefic : {kJupiter, kMoon, kMercury, kVenus}) {
    if (c.IfPlanetAspects(fourth, benefic)) return false;
  }
  for (int malefic : {kSaturn, kMars, kSun, kRahu, kKetu}) {
    if (With(c, fourth, malefic)) return true;
  }
  // Reached only when neither group has decided, so the lord's own weakness settles the matter.
  return Debilitated(c, fourth) || c.InEnemyHouse(fourth);
}

// The sign holds Jupiter or Venus or lies under their eye.
bool JupiterOrVenusOn(const clsPlanets& c, int sign) {
  return IsSignFrom(c, sign, {1, 5, 7, 9}, kJupiter) || IsSignFrom(c, sign, {1, 7}, kVenus);
}

bool NishKapata(const clsPlanets& c) {
  const int fourth = HouseSign(c, 4);
  if (LordOfSign(fourth) != kSun && LordOfSign(fourth) != kMars && LordOfSign(fourth) != kSaturn) {
    // When the Sun, Mars or Saturn does not rule the 4th sign, the sign that its lord occupies is
    // judged. Otherwise the tests below look at the 4th sign itself.
    return JupiterOrVenusOn(c, c.Sign(HouseLord(c, 4)));
  }
  if (JupiterOrVenusOn(c, fourth)) return true;
  // The Sun in Aries decides here, so Mars in Capricorn is then never considered. House 4 is Aries
  // with Capricorn rising, and Capricorn with Libra rising.
  if (InSign(c, kSun, kAries)) return fourth == kAries;
  if (InSign(c, kMars, kCapricorn)) return fourth == kCapricorn;
  return false;
}

bool Dattaputra(const clsPlanets& c) {
  if (!InHouse(c, kMars, 5) || !InHouse(c, kSaturn, 5)) return false;
  const int lagnaLord = HouseLord(c, 1);
  const bool clauseA =
      InSigns(c, lagnaLord, {kGemini, kVirgo}) && IsSignFrom(c, c.Sign(lagnaLord), {1, 7}, kMercury);
  if (clauseA) return true;
  // The second way needs the 7th lord in house 11 as well as a companion for the 5th lord.
  if (!InHouse(c, HouseLord(c, 7), 11)) return false;
  // The fifth lord shares its sign with a natural benefic other than itself.
  const int fifth = HouseLord(c, 5);
  for (int benefic : {kJupiter, kMercury, kVenus, kMoon}) {
    // The inequality keeps a 5th lord that is itself a benefic, such as Venus with Gemini rising,
    // from serving as its own companion.
    if (benefic != fifth && With(c, fifth, benefic)) return true;
  }
  return false;
}

constexpr LibraryRule kRules[] = {
    {"Dattaputra", Dattaputra},
    {"Khalwata", Khalwata},
    {"MatiBhrama", MatiBhrama},
    {"Vatha", Vatha},
    {"DrishtiDurval", DrishtiDurval},
    {"Durdhura", Durdhura},
    {"Rajlakshana", Rajlakshana},
    {"Gyatibhisthyaktha", Gyatibhisthyaktha},
    {"MatriDeerghayu", MatriDeerghayu},
    {"NishKapata", NishKapata},
};
}  // namespace

std::span<const LibraryRule> MindAndKinYogas() { return kRules; }

}  // namespace YogaLibrary
