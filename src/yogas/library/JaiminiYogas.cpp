// SPDX-License-Identifier: GPL-3.0-or-later
// Jaimini Raja, Arishta and ascetic yogas: houses counted from the Lagna, the Atmakaraka's
// sign (AK), the Arudha lagna (AL) and the Upapada (UL).
#include <array>
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Reads one chart, passed as a const clsPlanets, through yes-or-no rules and publishes them as a
// table of names and functions. Small helpers answer the recurring questions: is a malefic in a
// sign, does a benefic cover it, do two houses balance, are given positions filled. The rules
// combine those answers over houses, or over signs counted from AK, AL or UL. No rule calls
// another or keeps state, so they can run in any order. JaiminiYogas hands out a view of the
// table.
constexpr std::initializer_list<int> kMaleficFive = {kSun, kMars, kSaturn, kRahu, kKetu};

// Takes a sign, not a house: callers turn a count into a sign with SignFrom first. A house number
// passed here would be silently read as a sign.
bool MaleficIn(const clsPlanets& c, int sign) {
  for (int body : kMaleficFive) {
    if (Holds(c, sign, body)) return true;
  }
  return false;
}


// Jupiter, Venus, Mercury or the Moon in the sign or 7th from it; Jupiter also 5th and 9th.
bool BeneficCover(const clsPlanets& c, int sign) {
  // The counts run from the planet to the sign, but 5 and 9 mirror each other and 7 mirrors
  // itself, so either direction gives the same answer. Jupiter in Aries covers Aries, Leo, Libra
  // and Sagittarius.
  return IsSignFrom(c, sign, {1, 5, 7, 9}, kJupiter) || IsSignFrom(c, sign, {1, 7}, kVenus) ||
         IsSignFrom(c, sign, {1, 7}, kMercury) || IsSignFrom(c, sign, {1, 7}, kMoon);
}

// How many of the seven planets stand in house k.
int InHouseCount(const clsPlanets& c, int k) { return c.CountPlanetInSign(HouseSign(c, k)); }

bool NodeIn(const clsPlanets& c, int k) { return InHouse(c, kRahu, k) || InHouse(c, kKetu, k); }

// Both houses hold planets, equally many, and neither holds a node.
bool Balanced(const clsPlanets& c, int h, int j) {
  // The non-zero tests keep two empty houses from passing as 0 == 0. The nodes need their own test
  // because InHouseCount leaves them out: two planets in each house still fail if Rahu joins one
  // side.
  return InHouseCount(c, h) != 0 && InHouseCount(c, j) != 0 && !NodeIn(c, h) && !NodeIn(c, j) &&
         InHouseCount(c, h) == InHouseCount(c, j);
}

// For each position counted from the reference sign, one of the group stands there.
bool Fills(const clsPlanets& c, int reference, std::initializer_list<int> group, std::initializer_list<int> positions) {
  // Position 1 is the reference sign itself. A body stands in one sign, so different positions
  // need different bodies, and a group smaller than the list can never fill it.
  for (int k : positions) {
    bool filled = false;
    for (int body : group) filled = filled || Holds(c, SignFrom(reference, k), body);
    if (!filled) return false;
  }
  return true;
}

bool StrongOrOwnNavamsha(const clsPlanets& c, int body) {
  return Debilitated(c, body) || Exalted(c, body) || InOwnNavamsha(c, body);
}

bool JaiminiRY1(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  const int fifth = HouseLord(c, 5);
  return StrongOrOwnNavamsha(c, first) && StrongOrOwnNavamsha(c, fifth) && With(c, first, fifth);
}
bool JaiminiRY2(const clsPlanets& c) {
  // Under the classical rulers no Lagna gives both houses of either pair to one planet, so two
  // different planets must meet. With Aries rising that is Mars with the Sun, or the Sun with
  // Venus.
  return With(c, HouseLord(c, 1), HouseLord(c, 5)) || With(c, HouseLord(c, 5), HouseLord(c, 7));
}
// Three bodies for three positions: Venus, Mars and Ketu must each take a different one, in any
// order. With AK in Aries the signs are Aries, Taurus and Cancer.
bool JaiminiRY3(const clsPlanets& c) { return Fills(c, c.AtmaKarakaSign(), {kVenus, kMars, kKetu}, {1, 2, 4}); }
bool JaiminiRY4(const clsPlanets& c) {
  return Fills(c, c.AtmaKarakaSign(), {kJupiter, kMercury, kMoon, kVenus}, {2, 4, 5});
}
bool JaiminiRY5(const clsPlanets& c) { return Fills(c, c.AtmaKarakaSign(), kMaleficFive, {3, 6}); }
bool JaiminiRY6(const clsPlanets& c) {
  // One planet may cover two of the houses. Jupiter in house 10 reaches house 2 by the 5th and
  // house 4 by the 7th, leaving house 5 to another benefic.
  return BeneficCover(c, HouseSign(c, 2)) && BeneficCover(c, HouseSign(c, 4)) && BeneficCover(c, HouseSign(c, 5));
}
bool JaiminiRY7(const clsPlanets& c) {
  return BeneficCover(c, HouseSign(c, 8)) && BeneficCover(c, HouseSign(c, 10)) && BeneficCover(c, HouseSign(c, 11));
}
bool JaiminiRY8(const clsPlanets& c) {
  for (int k : {1, 7, 9}) {
    const int lord = HouseLord(c, k);
    // Each lord may qualify in its own way, one exalted and another in its own sign, but a single
    // lord that is neither ends the rule.
    if (!Exalted(c, lord) && !InOwnSign(c, lord)) return false;
  }
  return true;
}

// X rising and Y in house h, each 7th from P or from Q.
bool UnderSeventh(const clsPlanets& c, int x, int p, int q, int y, int h) {
  // With x in house 1, p or q has to be in house 7; with y in house 11, the other has to be in
  // house 5. So p and q each serve one of the two bodies.
  auto seen = [&](int body) { return InHouseFrom(c, body, 7, p) || InHouseFrom(c, body, 7, q); };
  return InHouse(c, x, 1) && seen(x) && InHouse(c, y, h) && seen(y);
}
bool JaiminiRY9(const clsPlanets& c) { return UnderSeventh(c, kJupiter, kVenus, kMercury, kMoon, 11); }
bool JaiminiRY10(const clsPlanets& c) { return UnderSeventh(c, kMercury, kVenus, kMoon, kJupiter, 11); }
bool JaiminiRY11(const clsPlanets& c) { return UnderSeventh(c, kMercury, kVenus, kMoon, kJupiter, 7); }

bool JaiminiRY12(const clsPlanets& c) {
  const int ak = c.AtmaKarakaSign();
  const int venus = c.Sign(kVenus);
  // The Moon shares the sign of Venus by the first test, so checking Venus alone places both. With
  // AK in Aries the accepted signs are Aries, Libra and Capricorn.
  return With(c, kVenus, kMoon) && (venus == ak || venus == SignFrom(ak, 7) || venus == SignFrom(ak, 10));
}

bool JaiminiRY13(const clsPlanets& c) {
  const int moon = c.Sign(kMoon);
  // BeneficCover would be useless here: it also counts the Moon, which would cover its own sign
  // and make the clause true for every chart.
  return InHouse(c, kMoon, 7) && (IsSignFrom(c, moon, {1, 5, 7, 9}, kJupiter) ||
                                  IsSignFrom(c, moon, {1, 7}, kVenus) || IsSignFrom(c, moon, {1, 7}, kMercury));
}

bool JaiminiRY14(const clsPlanets& c) {
  for (int body : {kJupiter, kVenus, kMercury, kMoon}) {
    // One benefic in house 1, 4, 5, 7, 9 or 10 is enough to fail, so all four must be in houses 2,
    // 3, 6, 8, 11 and 12.
    if (InKendra(c, body) || InTrikona(c, body)) return false;
  }
  return true;
}

bool JaiminiRY15(const clsPlanets& c) {
  const int ak = c.AtmaKarakaSign();
  for (int body : {kJupiter, kVenus, kMercury, kMoon}) {
    if (Holds(c, ak, body) || Holds(c, SignFrom(ak, 10), body)) return true;
  }
  return false;
}

bool JaiminiRY16(const clsPlanets& c) {
  auto at = [&c](int body, int sign) { return InSign(c, body, sign); };
  // One listed placement is enough. Each puts a planet in its exaltation sign and in house 1, 4, 7
  // or 10 of that Lagna: for Aries rising, the Sun in house 1, Saturn in 7 or Mars in 10. Lagnas
  // without a case fail.
  switch (c.Sign(kLagna)) {
    case kAries: return at(kSun, kAries) || at(kSaturn, kLibra) || at(kMars, kCapricorn);
    case kTaurus:
    case kScorpio: return at(kMoon, kTaurus);
    case kCancer: return at(kJupiter, kCancer) || at(kSaturn, kLibra) || at(kMars, kCapricorn);
    case kVirgo:
    case kPisces: return at(kMercury, kVirgo) || at(kVenus, kPisces);
    case kLibra: return at(kSaturn, kLibra) || at(kSun, kAries);
    case kCapricorn: return at(kMars, kCapricorn) || at(kJupiter, kCancer);
    default: return false;
  }
}

bool JaiminiRY17(const clsPlanets& c) {
  const int ak = c.AtmaKarakaSign();
  // A malefic in the 3rd from AK commits the rule to AK. If the 6th from AK is then empty of
  // malefics the answer is false, and AL is not consulted.
  if (MaleficIn(c, SignFrom(ak, 3))) return MaleficIn(c, SignFrom(ak, 6));
  const int al = c.FindAroodhaLagna();
  return MaleficIn(c, SignFrom(al, 3)) && MaleficIn(c, SignFrom(al, 6));
}

bool JaiminiRY18(const clsPlanets& c) { return Balanced(c, 1, 7) || Balanced(c, 1, 4); }

bool JaiminiArishta1(const clsPlanets& c) {
  const int lagna = c.Sign(kLagna);
  // The 2nd and 8th are opposite signs, so Rahu in one and Ketu in the other satisfy the rule
  // without help from the other malefics.
  return MaleficIn(c, SignFrom(lagna, 2)) && MaleficIn(c, SignFrom(lagna, 8));
}
bool JaiminiArishta2(const clsPlanets& c) {
  const int al = c.FindAroodhaLagna();
  return MaleficIn(c, SignFrom(al, 2)) && MaleficIn(c, SignFrom(al, 8));
}
bool JaiminiArishta3(const clsPlanets& c) { return Balanced(c, 2, 9); }
// The first pair whose first house holds a planet is the only one judged.
bool JaiminiArishta4(const clsPlanets& c) {
  for (const auto& [h, j] : std::array<std::array<int, 2>, 3>{{{5, 9}, {4, 10}, {6, 12}}}) {
    // One planet in house 5 and none in 9 gives false here, even if houses 4 and 10 hold two
    // planets each. Later pairs count only while the earlier first houses are empty.
    if (InHouseCount(c, h) != 0) return Balanced(c, h, j);
  }
  return false;
}

bool JaiminiAscetic(const clsPlanets& c) {
  // The planet joined by the Moon and the one in house 7 need not be the same. If they are, the
  // Moon stands in house 7 as well.
  return MaleficIn(c, SignFrom(c.FindUpaPadaLagna(), 2)) &&
         (With(c, kMoon, kJupiter) || With(c, kMoon, kMercury) || With(c, kMoon, kVenus)) &&
         (InHouse(c, kJupiter, 7) || InHouse(c, kMercury, 7) || InHouse(c, kVenus, 7));
}

// The rule functions are local to this file, so a rule is reachable only through its entry here.
constexpr LibraryRule kRules[] = {
    {"JaiminiRY1", JaiminiRY1},
    {"JaiminiRY2", JaiminiRY2},
    {"JaiminiRY3", JaiminiRY3},
    {"JaiminiRY4", JaiminiRY4},
    {"JaiminiRY5", JaiminiRY5},
    {"JaiminiRY6", JaiminiRY6},
    {"JaiminiRY7", JaiminiRY7},
    {"JaiminiRY8", JaiminiRY8},
    {"JaiminiRY9", JaiminiRY9},
    {"JaiminiRY10", JaiminiRY10},
    {"JaiminiRY11", JaiminiRY11},
    {"JaiminiRY12", JaiminiRY12},
    {"JaiminiRY13", JaiminiRY13},
    {"JaiminiRY14", JaiminiRY14},
    {"JaiminiRY15", JaiminiRY15},
    {"JaiminiRY16", JaiminiRY16},
    {"JaiminiRY17", JaiminiRY17},
    {"JaiminiRY18", JaiminiRY18},
    {"JaiminiArishta1", JaiminiArishta1},
    {"JaiminiArishta2", JaiminiArishta2},
    {"JaiminiArishta3", JaiminiArishta3},
    {"JaiminiArishta4", JaiminiArishta4},
    {"JaiminiAscetic", JaiminiAscetic},
};

}  // namespace

// The span points at a static table, so it stays valid for the whole run and nothing is copied.
std::span<const LibraryRule> JaiminiYogas() { return kRules; }

}  // namespace YogaLibrary
