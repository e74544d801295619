// SPDX-License-Identifier: GPL-3.0-or-later
// Raja-yoga cancellation, the argala and Parakrama yogas, Vanchana Chora Bheeti, Sankha and
// other single named yogas.
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Tests one chart at a time for single named combinations, each rule a yes-or-no function over a
// const clsPlanets. A rule reads body signs, house lords, navamsha signs or longitudes through the
// notation helpers and keeps nothing between calls. A few rules first ask Read for another rule's
// result by name and give way when it holds. The kRules table pairs each public name with its
// function, and ArgalaAndNamedYogas hands that table out as a span.
bool InAnyHouse(const clsPlanets& c, std::initializer_list<int> bodies, int k) {
  for (int body : bodies) {
    if (InHouse(c, body, k)) return true;
  }
  return false;
}


bool RajaYogaBhanga(const clsPlanets& c) {
  if (!InSign(c, kLagna, kLeo)) return false;
  const double saturn = c.LysPlnt(kSaturn);
  const int sign = c.Sign(kSaturn);
  // Saturn must be between 20 and 23 1/3 degrees of Libra, both ends included. The counts run from
  // the other planet to Saturn's sign: with Jupiter in Gemini, Libra is the 5th, so that branch
  // holds.
  const bool saturnCancels = InSign(c, kSaturn, kLibra) && saturn >= 200.0 && saturn <= 203.333333 &&
                             (IsSignFrom(c, sign, {1, 5, 7, 9}, kJupiter) || IsSignFrom(c, sign, {1, 7}, kVenus) ||
                              IsSignFrom(c, sign, {1, 4, 7, 8}, kMars));
  if (saturnCancels) return true;
  const double sun = c.LysPlnt(kSun);
  // The Sun alone can also cancel, within half a degree of 190, which is 10 degrees of Libra. Leo
  // must still be rising.
  return sun >= 189.5 && sun <= 190.5;
}

// A second form, for a Moon outside Libra, asks for the Moon between 200 and 203.333333
// degrees, which lie inside Libra; it can never hold and is left out.
bool Nisthura(const clsPlanets& c) {
  const int moon = c.Sign(kMoon);
  // With the Moon fixed in Libra, Saturn has to stand in Libra, Leo, Aries or Capricorn, the signs
  // from which Libra is the 1st, 3rd, 7th or 10th. A Jupiter or Venus contact then vetoes the
  // yoga.
  return InSign(c, kMoon, kLibra) && IsSignFrom(c, moon, {1, 3, 7, 10}, kSaturn) &&
         IsSignFrom(c, moon, {1, 4, 7, 8}, kMars) && !IsSignFrom(c, moon, {1, 5, 7, 9}, kJupiter) &&
         !IsSignFrom(c, moon, {1, 7}, kVenus);
}

// The first exalted navamsha lord, of the lords of houses 2, 5 and 11 in turn, decides.
bool Bharathi(const clsPlanets& c) {
  for (int k : {2, 5, 11}) {
    const int lord = c.NavamshLord(HouseLord(c, k));
    // This returns even when the answer is false: an exalted lord reached from house 2 that is not
    // with the ninth lord ends the rule, and houses 5 and 11 are not tried.
    if (Exalted(c, lord)) return With(c, lord, HouseLord(c, 9));
  }
  return false;
}

// All in the 5th from the Lagna, from the Sun or from the Moon: any one of the three is
// enough, since all three together can never hold.
bool Kulavardhana(const clsPlanets& c) {
  auto allFifthFrom = [&c](int reference) {
    for (int body : kSevenPlanets) {
      // The reference body is skipped because it is always 1st from itself and would fail the
      // test. The Lagna is no planet, so with it all seven are tested.
      if (body != reference && !InHouseFrom(c, body, 5, reference)) return false;
    }
    return true;
  };
  return allFifthFrom(kLagna) || allFifthFrom(kSun) || allFifthFrom(kMoon);
}

bool UttamaArgala(const clsPlanets& c) {
  // All four benefics together in house 3 spoil the yoga, but three of them do not. The count
  // takes in the seven planets and not the nodes, so Rahu with Jupiter and Venus gives 2 and
  // fails.
  return InAnyHouse(c, {kSun, kMars, kSaturn, kRahu, kKetu}, 3) &&
         !(InHouse(c, kJupiter, 3) && InHouse(c, kVenus, 3) && InHouse(c, kMercury, 3) && InHouse(c, kMoon, 3)) &&
         c.CountPlanetInSign(HouseSign(c, 3)) >= 3;
}

bool Parakrama1(const clsPlanets& c) {
  if (Read(c, "UttamaArgala")) return false;
  static constexpr std::initializer_list<int> kUpachaya = {3, 6, 10, 11};
  // Either node is enough, since Rahu and Ketu stand opposite each other: when one is in house 3,
  // 6, 10 or 11, the other is in 9, 12, 4 or 5.
  return InHouses(c, kSun, kUpachaya) && InHouses(c, kMars, kUpachaya) && InHouses(c, kSaturn, kUpachaya) &&
         (InHouses(c, kRahu, kUpachaya) || InHouses(c, kKetu, kUpachaya));
}

// These are the signs ruled by Venus, Mercury, the Moon and Jupiter. Parakrama2 uses the list
// twice, for a navamsha sign and for the birth sign of Mars, so a change here moves both tests.
constexpr std::initializer_list<int> kBeneficSigns = {kTaurus, kGemini,      kCancer, kVirgo,
                                                      kLibra,  kSagittarius, kPisces};

// The benefic test names the third lord as the body that aspects.
bool Parakrama2(const clsPlanets& c) {
  const int third = HouseLord(c, 3);
  bool navamsha = false;
  for (int sign : kBeneficSigns) navamsha = navamsha || c.NavamshSign(third) == sign;
  return navamsha && c.PlanetAspectedByNatBenefic(third) && InSigns(c, kMars, kBeneficSigns);
}

bool ShubhArgala(const clsPlanets& c, int reference, std::initializer_list<int> bodies) {
  for (int body : bodies) {
    // Counts from the reference to the body, and the first body outside the list ends the rule.
    // From a Moon in Taurus, Jupiter in Leo is 4th and passes; in Taurus it is 1st and fails.
    if (!IsSignFrom(c, c.Sign(body), {2, 4, 5, 9, 11}, reference)) return false;
  }
  return true;
}
bool LagnaShubhArgala(const clsPlanets& c) { return ShubhArgala(c, kLagna, {kJupiter, kVenus, kMoon, kMercury}); }
// The Moon is left out of the bodies because it is the reference: it would count as 1st from
// itself, and the rule could never hold.
bool ChandraShubhArgala(const clsPlanets& c) { return ShubhArgala(c, kMoon, {kJupiter, kVenus, kMercury}); }

bool SubhaGola(const clsPlanets& c) {
  const double elongation = Arc(c, kSun, kMoon);
  return elongation > 168.0 && elongation < 192.0 && InHouse(c, kMoon, 9) && With(c, kMoon, kJupiter) &&
         With(c, kMoon, kVenus) && c.NavamshSign(kMercury) == c.NavamshSign(kLagna);
}

bool ParaChatussagar(const clsPlanets& c) {
  if (c.SignOccupiedNum(2) != 4) return false;
  for (int sign : {kAries, kCancer, kLibra, kCapricorn}) {
    if (c.CountPlanetInSign(sign) < 1) return false;
  }
  return true;
}

// The Sun, Mars or Saturn out of dignity, or a node, in house 1.
bool AfflictedLagna(const clsPlanets& c) {
  for (int body : {kSun, kMars, kSaturn}) {
    // A dignified planet is passed over, not taken as a cure: with an exalted Mars and Rahu both
    // in a Capricorn Lagna, the loop skips Mars and the node test still answers true.
    if (InHouse(c, body, 1) && !OwnOrExalted(c, body)) return true;
  }
  return InHouse(c, kRahu, 1) || InHouse(c, kKetu, 1);
}

// The same company for the Lagna lord.
bool AfflictedLagnaLord(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  for (int body : {kSun, kMars, kSaturn}) {
    if (With(c, body, lord) && !OwnOrExalted(c, body)) return true;
  }
  return With(c, kRahu, lord) || With(c, kKetu, lord);
}

bool VanchanaChoraBheeti1(const clsPlanets& c) { return AfflictedLagna(c) && AfflictedLagnaLord(c); }
bool VanchanaChoraBheeti2(const clsPlanets& c) {
  // Once the first form has failed, an afflicted Lagna means that its lord is free of the same
  // company. The three forms therefore exclude one another, and their order matters.
  if (Read(c, "VanchanaChoraBheeti1") || !AfflictedLagna(c)) return false;
  const int gulika = static_cast<int>(c.GulikaSign());
  return gulika == HouseSign(c, 1) || gulika == HouseSign(c, 5) || gulika == HouseSign(c, 9);
}
bool VanchanaChoraBheeti3(const clsPlanets& c) {
  if (Read(c, "VanchanaChoraBheeti1") || Read(c, "VanchanaChoraBheeti2") || !AfflictedLagna(c)) return false;
  const int gulika = static_cast<int>(c.GulikaSign());
  for (int k : {1, 4, 7, 10, 5, 9}) {
    // Here Gulika must share the sign where the house's lord stands, not the sign of the house
    // itself as in the second form.
    if (gulika == c.Sign(HouseLord(c, k))) return true;
  }
  return false;
}

bool MokshaPrapti(const clsPlanets& c) {
  // Navamshas of Sagittarius start at Aries, so Jupiter has to be in its first 3 degrees 20
  // minutes. Venus is then in house 7 and the Moon in house 10.
  return InSign(c, kLagna, kSagittarius) && InSign(c, kJupiter, kSagittarius) && c.NavamshSign(kJupiter) == kAries &&
         InSign(c, kVenus, kGemini) && InSign(c, kMoon, kVirgo);
}

bool Chamara(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // The last two brackets are independent: the Moon in house 7 meets the first while Venus with
  // Mercury in house 2 meets the second.
  return OwnOrExalted(c, lord) && InHouses(c, lord, {1, 4, 7, 10}) && InHouses(c, kJupiter, {5, 7, 9}) &&
         (InHouses(c, kVenus, {1, 7, 9, 10}) || InHouses(c, kMercury, {1, 7, 9, 10}) ||
          InHouses(c, kMoon, {1, 7, 9, 10})) &&
         (With(c, kVenus, kMercury) || With(c, kVenus, kMoon) || With(c, kMoon, kMercury));
}

bool Veera(const clsPlanets& c) {
  int malefics = 0;
  for (int body : {kSun, kMars, kSaturn, kRahu, kKetu}) malefics += InHouse(c, body, 3) ? 1 : 0;
  int benefics = 0;
  for (int body : {kMercury, kVenus, kJupiter, kMoon}) benefics += InHouse(c, body, 3) ? 1 : 0;
  // The Moon is needed in house 8, so the benefic in house 3 has to be Mercury, Venus or Jupiter.
  return malefics >= 2 && benefics >= 1 && InHouse(c, kMoon, 8);
}

bool Sankha1(const clsPlanets& c) {
  return OwnOrExalted(c, HouseLord(c, 1)) && c.PlanetInKendra(HouseLord(c, 5), HouseLord(c, 6));
}

// The four signs are fixed signs, not houses counted from the Lagna.
bool Sankha2(const clsPlanets& c) {
  return OwnOrExalted(c, HouseLord(c, 9)) && InSigns(c, HouseLord(c, 1), {kAries, kCancer, kLibra, kCapricorn}) &&
         InSigns(c, HouseLord(c, 10), {kAries, kCancer, kLibra, kCapricorn});
}

// Other rules look results up by these strings, such as "UttamaArgala", so a renamed entry needs
// the same change in each Read call. The compiler does not check the match.
constexpr LibraryRule kRules[] = {
    {"RajaYogaBhanga", RajaYogaBhanga},
    {"Nisthura", Nisthura},
    {"Bharathi", Bharathi},
    {"Kulavardhana", Kulavardhana},
    {"UttamaArgala", UttamaArgala},
    {"Parakrama1", Parakrama1},
    {"Parakrama2", Parakrama2},
    {"LagnaShubhArgala", LagnaShubhArgala},
    {"ChandraShubhArgala", ChandraShubhArgala},
    {"SubhaGola", SubhaGola},
    {"ParaChatussagar", ParaChatussagar},
    {"VanchanaChoraBheeti1", VanchanaChoraBheeti1},
    {"VanchanaChoraBheeti2", VanchanaChoraBheeti2},
    {"VanchanaChoraBheeti3", VanchanaChoraBheeti3},
    {"MokshaPrapti", MokshaPrapti},
    {"Chamara", Chamara},
    {"Veera", Veera},
    {"Sankha1", Sankha1},
    {"Sankha2", Sankha2},
};

}  // namespace

std::span<const LibraryRule> ArgalaAndNamedYogas() { return kRules; }

}  // namespace YogaLibrary
