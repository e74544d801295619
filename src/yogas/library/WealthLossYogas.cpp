// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered loss-of-wealth yogas: afflicted lords of the houses of wealth and loss, their
// navamsha lords, malefics gathered in house 2 or beside Jupiter, and a few placements
// by fixed sign and navamsha.
#include <initializer_list>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/library/BodyGroups.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

constexpr std::initializer_list<int> kFourMalefics = {kMars, kSaturn, kRahu, kKetu};

bool MaleficShashtiamsha(const clsPlanets& c, int body) { return !c.SashtiAmshaBenefic(body); }

// Aspected by Saturn, the Sun or Mars in the sense of the query (the body as the aspecting
// one), or sharing a sign with Saturn or Ketu.
bool Afflicted(const clsPlanets& c, int body) {
  return c.PlanetAspectedByNatMalefic(body) || With(c, body, kSaturn) || With(c, body, kKetu);
}

// ---- Afflicted house lords ----

bool Dhanahani1(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return InSign(c, kMoon, kAries) && InSign(c, kSun, kSagittarius) && InSign(c, kVenus, kCapricorn) &&
         InSign(c, kSaturn, kAquarius) &&
         (c.PlanetAspectedByNatMalefic(l2) || InHouse(c, kSaturn, 2) || With(c, l2, kSaturn) ||
          InHouse(c, kKetu, 2) || With(c, l2, kKetu));
}

bool Dhanahani2(const clsPlanets& c) {
  const int l12 = HouseLord(c, 12);
  return (With(c, l12, kKetu) || With(c, l12, kSaturn)) &&
         c.NavamshSign(kRahu) == Functions::WrapSign(c.KarakamsaLagna() + 8);
}

bool Dhanahani3(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return (Afflicted(c, HouseLord(c, 1)) || Afflicted(c, l2)) && (InHouse(c, kMercury, 12) || InHouse(c, l2, 12)) &&
         (InHouse(c, kSun, 12) || Debilitated(c, kSun));
}

bool Dhanahani4(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return InHouse(c, HouseLord(c, 11), 12) && InHouse(c, HouseLord(c, 12), 2) &&
         (InHouses(c, l2, {6, 8, 12}) || Debilitated(c, l2));
}

bool Dhanahani5(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 2), 6) && AnyInHouse(c, kFourMalefics, 6) &&
         (InHouse(c, kSun, 6) || Debilitated(c, kSun));
}

bool Dhanahani6(const clsPlanets& c) {
  bool maleficWithLord = false;
  for (int k : {6, 8, 12}) maleficWithLord = maleficWithLord || AnyWith(c, {kSun, kMars, kSaturn}, HouseLord(c, k));
  return maleficWithLord && With(c, HouseLord(c, 2), HouseLord(c, 12)) && With(c, HouseLord(c, 1), HouseLord(c, 6));
}

bool Dhanahani7(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1), l10 = HouseLord(c, 10), l11 = HouseLord(c, 11);
  return With(c, l10, l11) && With(c, l1, l11) && MaleficShashtiamsha(c, l10) && MaleficShashtiamsha(c, l1);
}

bool Dhanahani8(const clsPlanets& c) {
  for (int lord : {HouseLord(c, 2), HouseLord(c, 11)}) {
    if (Exalted(c, lord) || InOwnSign(c, lord) || !c.IfPlanetAspects(lord, kMars) || !MaleficShashtiamsha(c, lord)) {
      return false;
    }
  }
  return true;
}

bool Dhanahani9(const clsPlanets& c) {
  const int l6 = HouseLord(c, 6), l10 = HouseLord(c, 10);
  return AnyWith(c, kFiveMalefics, l6) && With(c, l10, l6) && With(c, HouseLord(c, 2), l6) &&
         With(c, HouseLord(c, 11), l6) && MaleficShashtiamsha(c, l10);
}

// ---- Navamsha lords, the Sun and the Moon ----

// The navamsha lord of the lord of house 2 stands in house 6, 8 or 12 with a malefic there.
bool NavamshaLordOfWealthInDusthana(const clsPlanets& c, int n) {
  for (int h : {6, 8, 12}) {
    if (InHouse(c, n, h) && AnyInHouse(c, kFiveMalefics, h)) return true;
  }
  return false;
}

bool Dhanahani10(const clsPlanets& c) {
  const int n = c.NavamshLord(HouseLord(c, 2));
  return NavamshaLordOfWealthInDusthana(c, n) && c.IfPlanetAspects(n, HouseLord(c, 1));
}

bool Dhanahani11(const clsPlanets& c) {
  const int n = c.NavamshLord(HouseLord(c, 2));
  return NavamshaLordOfWealthInDusthana(c, n) && MaleficShashtiamsha(c, n);
}

// A malefic settled in house 2 beside its lord, or in house 11 beside its lord. The two pairs
// are alternatives: one body cannot stand in both houses, which are always different signs.
bool Dhanahani12(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2), l11 = HouseLord(c, 11);
  for (int body : kFiveMalefics) {
    if ((With(c, body, l2) && InHouse(c, body, 2)) || (With(c, body, l11) && InHouse(c, body, 11))) return true;
  }
  return false;
}

bool Dhanahani13(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  const int n12 = c.NavamshLord(HouseLord(c, 12));
  const int n2 = c.NavamshLord(l2);
  return With(c, n12, l2) || c.IfPlanetAspects(n12, n2);
}

bool Dhanahani14(const clsPlanets& c) {
  return AnyWith(c, kFourMalefics, kSun) && InSign(c, kSun, kLibra) && InKendra(c, kSun);
}

bool Dhanahani15(const clsPlanets& c) {
  for (int k : {11, 12}) {
    for (int body : {kSaturn, kKetu}) {
      if (!InHouse(c, body, k) && !With(c, body, HouseLord(c, k))) return false;
    }
  }
  return true;
}

bool Dhanahani16(const clsPlanets& c) {
  const int l12 = HouseLord(c, 12);
  // Gulika at 0 has sign 0, which no body's sign equals.
  return c.Sign(l12) == c.GulikaSign() || With(c, l12, HouseLord(c, 6));
}

bool Dhanahani17(const clsPlanets& c) {
  // The Sun up to 72 degrees ahead of the Moon, counted forward through 0 Aries.
  return AnyInHouse(c, kFiveMalefics, 2) && Arc(c, kMoon, kSun) <= 72.0 && c.IfPlanetAspects(kMoon, kMercury) &&
         InHouse(c, kMoon, 2);
}

// ---- House lords ----

bool Dhanahani19(const clsPlanets& c) {
  // Combustion is measured the short way round: Mars at 356 with the Sun at 3 is combust.
  const int l8 = HouseLord(c, 8);
  return InHouse(c, l8, 2) && InHouse(c, kMars, 2) &&
         (Combust(c, kMars) || Combust(c, l8) || InHouse(c, kKetu, 2) || InHouse(c, kSaturn, 2));
}

bool Dhanahani20(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 1), 8) && InHouses(c, HouseLord(c, 8), {2, 7});
}

// Kept as the rule stands: its last test places the lord of house 1 in house 2 or 7 after the
// second has put it in house 6, so it never holds. Which body that test was meant to place is
// open.
bool Dhanahani21(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1);
  return InHouse(c, HouseLord(c, 6), 1) && InHouse(c, l1, 6) && InHouses(c, l1, {2, 7});
}

bool Dhanahani22(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2), l7 = HouseLord(c, 7);
  return InHouse(c, kSun, 1) && InHouse(c, kMoon, 1) &&
         (c.IfPlanetAspects(kMoon, l2) || c.IfPlanetAspects(kMoon, l7) || With(c, kMoon, l2) || With(c, kMoon, l7));
}

bool Dhanahani30(const clsPlanets& c) {
  const int l8 = HouseLord(c, 8);
  if (!AnyWith(c, kFiveMalefics, l8) && !c.PlanetAspectedByNatMalefic(l8)) return false;
  return !AnyWith(c, kBenefics, l8) && !c.PlanetAspectedByNatBenefic(l8);
}

bool Dhanahani31(const clsPlanets& c) {
  const int sign = c.Sign(HouseLord(c, 8));
  const int before = Functions::WrapSign(sign - 1), after = Functions::WrapSign(sign + 1);
  if (!AnyInSign(c, kFiveMalefics, before) || !AnyInSign(c, kFiveMalefics, after)) return false;
  return !AnyInSign(c, kBenefics, before) && !AnyInSign(c, kBenefics, after);
}

bool Dhanahani33(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 9), 12) && (InKendra(c, kSun) || InKendra(c, kMars) || InKendra(c, kSaturn));
}

// ---- Groups of bodies ----

bool Dhanahani18(const clsPlanets& c) {
  return (InHouse(c, HouseLord(c, 6), 2) || InHouse(c, HouseLord(c, 8), 2) || InHouse(c, HouseLord(c, 12), 2)) &&
         (InHouse(c, HouseLord(c, 5), 2) || InHouse(c, HouseLord(c, 9), 2)) &&
         CountInHouse(c, kFourMalefics, 2) >= 2 && (InHouse(c, kVenus, 8) || InHouse(c, kMoon, 8));
}

bool Dhanahani23(const clsPlanets& c) {
  for (int body : kFiveMalefics) {
    if (!InHouseFrom(c, body, 2, kJupiter) && !InHouseFrom(c, body, 4, kJupiter) &&
        !InHouseFrom(c, body, 5, kJupiter)) {
      continue;
    }
    // Kept as the rule words it: the body fails only when the Moon, Mercury and Venus all
    // three stand with it.
    if (!With(c, body, kMoon) || !With(c, body, kMercury) || !With(c, body, kVenus)) return true;
  }
  return false;
}

bool Dhanahani35(const clsPlanets& c) {
  return CountInHouse(c, kFiveMalefics, 2) >= 2 && AnyInHouse(c, {kMercury, kVenus, kJupiter, kMoon}, 10);
}

// Whether the bodies standing with the passing one should matter is left open; none is
// tested.
bool Dhanahani36(const clsPlanets& c) {
  for (int body : {kMercury, kVenus, kMoon}) {
    if (InHouseFrom(c, body, 3, kJupiter) || InHouseFrom(c, body, 6, kJupiter)) return true;
  }
  return false;
}

bool Dhanahani24(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 9), 12) && InHouse(c, HouseLord(c, 12), 2) && CountInHouse(c, kFourMalefics, 3) >= 2;
}

bool Dhanahani25(const clsPlanets& c) {
  const double gulika = c.GulikaSign();
  return InKendra(c, kMoon) && InKendra(c, kJupiter) && InKendra(c, kSaturn) &&
         (gulika == HouseSign(c, 5) || gulika == HouseSign(c, 8) || gulika == HouseSign(c, 12)) &&
         InHouses(c, kMars, {5, 8, 12});
}

// ---- Fixed signs and navamshas ----

bool Dhanahani26(const clsPlanets& c) {
  return With(c, kSun, kMoon) && c.NavamshSign(kSun) == kCancer && c.NavamshSign(kMoon) == kLeo;
}

bool Dhanahani27(const clsPlanets& c) {
  int debilitated = 0;
  for (int body : {kMercury, kMars, kJupiter, kSaturn}) debilitated += Debilitated(c, body) ? 1 : 0;
  return InSign(c, kSun, kAquarius) && With(c, kSun, kMoon) && debilitated >= 3 && c.NavamshSign(kVenus) == kVirgo;
}

bool Dhanahani28(const clsPlanets& c) {
  return InSign(c, kMercury, kPisces) && InSign(c, kMoon, kScorpio) && InSign(c, kMars, kCancer) &&
         InSign(c, kSaturn, kAries) && InSign(c, kVenus, kCapricorn);
}

bool Dhanahani29(const clsPlanets& c) {
  return InSign(c, kSun, kLibra) && InHouses(c, kSun, {5, 9}) && InHouse(c, kMars, 8);
}

bool Dhanahani32(const clsPlanets& c) {
  return InSign(c, kSun, kTaurus) && InSign(c, kMoon, kPisces) && InSign(c, kSaturn, kAries) &&
         InSign(c, kMars, kCancer);
}

bool Dhanahani34(const clsPlanets& c) {
  for (int body : kSevenPlanets) {
    if (!InHouses(c, body, {1, 7, 12})) return false;
  }
  return c.CountPlanetInSign(HouseSign(c, 1)) >= 1 && c.CountPlanetInSign(HouseSign(c, 7)) >= 1 &&
         c.CountPlanetInSign(HouseSign(c, 12)) >= 1;
}

constexpr LibraryRule kRules[] = {
    {"Dhanahani1", Dhanahani1},   {"Dhanahani2", Dhanahani2},   {"Dhanahani3", Dhanahani3},
    {"Dhanahani4", Dhanahani4},   {"Dhanahani5", Dhanahani5},   {"Dhanahani6", Dhanahani6},
    {"Dhanahani7", Dhanahani7},   {"Dhanahani8", Dhanahani8},   {"Dhanahani9", Dhanahani9},
    {"Dhanahani10", Dhanahani10}, {"Dhanahani11", Dhanahani11}, {"Dhanahani12", Dhanahani12},
    {"Dhanahani13", Dhanahani13}, {"Dhanahani14", Dhanahani14}, {"Dhanahani15", Dhanahani15},
    {"Dhanahani16", Dhanahani16}, {"Dhanahani17", Dhanahani17}, {"Dhanahani18", Dhanahani18},
    {"Dhanahani19", Dhanahani19}, {"Dhanahani20", Dhanahani20}, {"Dhanahani21", Dhanahani21},
    {"Dhanahani22", Dhanahani22}, {"Dhanahani23", Dhanahani23}, {"Dhanahani35", Dhanahani35},
    {"Dhanahani36", Dhanahani36}, {"Dhanahani24", Dhanahani24}, {"Dhanahani25", Dhanahani25},
    {"Dhanahani26", Dhanahani26}, {"Dhanahani27", Dhanahani27}, {"Dhanahani28", Dhanahani28},
    {"Dhanahani29", Dhanahani29}, {"Dhanahani30", Dhanahani30}, {"Dhanahani31", Dhanahani31},
    {"Dhanahani32", Dhanahani32}, {"Dhanahani33", Dhanahani33}, {"Dhanahani34", Dhanahani34},
};

}  // namespace

std::span<const LibraryRule> WealthLossYogas() { return kRules; }

}  // namespace YogaLibrary
