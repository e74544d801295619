// SPDX-License-Identifier: GPL-3.0-or-later
// The seventy numbered wealth yogas: lords of the wealth houses exchanging signs, gathering
// or standing dignified; navamsha lords and gopuramsa counts; benefics filling the kendras;
// the lord of house 2 linked to another lord; and fixed placements for each Lagna sign.
#include <initializer_list>
#include <iterator>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Decides the wealth yogas numbered 2 to 71, each as a yes-or-no test of one chart. Numbers up to
// 47 are functions built from shared helpers for lords in houses, joined lords, gopuramsa counts
// and links to the 2nd lord. From 48 on the conditions are data: Fixed turns the yoga number into
// a row of kFixed, and Placed checks the chart against it, so the order of rows carries meaning.
// The rules hold no state, and kRules ties names to both kinds.
constexpr std::initializer_list<int> kBenefics = {kJupiter, kMercury, kVenus, kMoon};

// Narrower than the helper of the same name among the longevity rules: a navamsha sign equal to
// the birth sign does not count here.
bool Dignified(const clsPlanets& c, int body) { return InOwnSign(c, body) || Exalted(c, body); }

// The rules compare this count for equality with 5, 6 or 13, so a higher count does not satisfy a
// rule that asks for a lower one.
int Gopuramsa(const clsPlanets& c, int body) { return c.PlanetGopuramsa(body); }

bool IsOneOf(int body, std::initializer_list<int> bodies) {
  for (int b : bodies) {
    if (b == body) return true;
  }
  return false;
}

// One of the bodies stands in house k.
bool AnyInHouse(const clsPlanets& c, std::initializer_list<int> bodies, int k) {
  for (int body : bodies) {
    if (InHouse(c, body, k)) return true;
  }
  return false;
}

// The lord of house a joins the lord of house b.
bool LordsJoin(const clsPlanets& c, int a, int b) { return With(c, HouseLord(c, a), HouseLord(c, b)); }

// ---- Lords in houses, exchanges and gatherings ----

struct LordInHouse {
  // The pair {2, 5} reads: the lord of house 2 stands in house 5. Both members are plain integers,
  // so swapping them compiles and silently changes the rule.
  int lordOf;
  int house;
};

bool LordsPlaced(const clsPlanets& c, std::initializer_list<LordInHouse> pairs) {
  for (const LordInHouse& p : pairs) {
    // All pairs have to hold. For {2, 5} and {5, 2} with Aries rising, Venus must be in Leo and
    // the Sun in Taurus.
    if (!InHouse(c, HouseLord(c, p.lordOf), p.house)) return false;
  }
  return true;
}

// None of the lords of the evil houses 6, 8 and 12 joins the lord of house 2.
bool SecondLordFreeOfEvilLords(const clsPlanets& c) {
  // Under the classical rulers the lord of house 2 never also rules 6, 8 or 12, so each test
  // concerns two different planets.
  return !LordsJoin(c, 6, 2) && !LordsJoin(c, 8, 2) && !LordsJoin(c, 12, 2);
}

bool DhanaYoga2(const clsPlanets& c) { return LordsPlaced(c, {{2, 5}, {5, 2}}); }
// With Leo or Aquarius rising one planet, Mercury or Jupiter, rules both houses. It cannot be in
// two houses at once, so the exchange is out of reach for those Lagnas.
bool DhanaYoga3(const clsPlanets& c) { return LordsPlaced(c, {{2, 11}, {11, 2}}); }
bool DhanaYoga4(const clsPlanets& c) { return LordsPlaced(c, {{5, 5}, {9, 9}}); }
// Some lord of house 5, 9 or 11 always lords house 6, 8 or 12 as well, so this never holds.
bool DhanaYoga5(const clsPlanets& c) {
  return LordsJoin(c, 11, 2) && LordsJoin(c, 5, 2) && LordsJoin(c, 9, 2) && SecondLordFreeOfEvilLords(c);
}
bool DhanaYoga6(const clsPlanets& c) {
  // Whichever of the two rules house 2, the other has to join it. House 2 belongs to one of them
  // with Taurus, Leo, Scorpio or Aquarius rising.
  return IsOneOf(HouseLord(c, 2), {kMercury, kJupiter}) && With(c, kMercury, kJupiter);
}
bool DhanaYoga7(const clsPlanets& c) { return LordsPlaced(c, {{11, 11}, {2, 2}, {1, 1}}); }
bool DhanaYoga8(const clsPlanets& c) { return LordsPlaced(c, {{2, 1}, {11, 1}}) && SecondLordFreeOfEvilLords(c); }
bool DhanaYoga9(const clsPlanets& c) {
  // The benefic test is static and receives only the planet, so it cannot depend on where that
  // planet stands in this chart.
  return LordsPlaced(c, {{1, 2}, {11, 10}}) && clsPlanets::PlanetBenefic(c.NavamshLord(HouseLord(c, 2)));
}
// The 11th lord's own place is not tested. It only leads to the lord of its navamsha, and that
// planet must join the 10th lord.
bool DhanaYoga10(const clsPlanets& c) { return With(c, c.NavamshLord(HouseLord(c, 11)), HouseLord(c, 10)); }
bool DhanaYoga11(const clsPlanets& c) {
  // Only the 10th lord's house is checked, because the 2nd lord shares its sign and so its house.
  return LordsJoin(c, 10, 2) && InHouses(c, HouseLord(c, 10), {1, 4, 5, 7, 9, 10});
}
bool DhanaYoga12(const clsPlanets& c) { return Gopuramsa(c, HouseLord(c, 2)) == 5; }
bool DhanaYoga13(const clsPlanets& c) { return LordsJoin(c, 2, 3) && InHouses(c, HouseLord(c, 2), {1, 4, 7, 10}); }
bool DhanaYoga14(const clsPlanets& c) {
  int own = 0;
  for (int body : kSevenPlanets) {
    // Rahu and Ketu are not among the seven, so they cannot help to reach four.
    if (InOwnSign(c, body)) ++own;
  }
  return own >= 4;
}
bool DhanaYoga15(const clsPlanets& c) {
  const int second = HouseLord(c, 2);
  return (Exalted(c, second) || InOwnSign(c, second)) && InHouses(c, second, {11, 10, 9});
}

// The navamsha lord of the lord of house k keeps its sign in thirteen vargas and stands
// where a benefic aspects it.
bool NavamshaLordGraced(const clsPlanets& c, int k) {
  // Two lookups deep: the lord of house k, then the lord of that planet's navamsha. The tests that
  // follow concern only this last planet.
  const int lord = c.NavamshLord(HouseLord(c, k));
  const int sign = SignOf(c, lord);
  // Position 1 is missing from the lists, so sharing the sign is not enough, and a benefic reached
  // as the navamsha lord cannot meet the clause by itself.
  return Gopuramsa(c, lord) == 13 && (IsSignFrom(c, sign, {7, 5, 9}, kJupiter) || IsSignFrom(c, sign, 7, kVenus) ||
                                      IsSignFrom(c, sign, 7, kMercury) || IsSignFrom(c, sign, 7, kMoon));
}

bool DhanaYoga16(const clsPlanets& c) { return NavamshaLordGraced(c, 1); }
bool DhanaYoga17(const clsPlanets& c) { return NavamshaLordGraced(c, 10); }
bool DhanaYoga18(const clsPlanets& c) {
  for (int k : {1, 4, 7, 10}) {
    // Four benefics have to fill four kendras, so each kendra holds exactly one of them, in any
    // order.
    if (!AnyInHouse(c, kBenefics, k)) return false;
  }
  return true;
}
bool DhanaYoga19(const clsPlanets& c) {
  for (int k : {1, 2, 11}) {
    // The three navamsha lords may be one and the same planet; what counts is that each lookup
    // ends at a planet with 13.
    if (Gopuramsa(c, c.NavamshLord(HouseLord(c, k))) != 13) return false;
  }
  return true;
}
bool DhanaYoga20(const clsPlanets& c) {
  // Cancer is house 6, 8 or 12 with Aquarius, Sagittarius or Leo rising, so the middle test rules
  // out just those three Lagnas.
  return InSign(c, kMercury, kCancer) && !InHouses(c, kMercury, {6, 8, 12}) && InHouse(c, kSaturn, 11);
}

// ---- Fixed placements and planets at the Lagna ----

bool DhanaYoga21(const clsPlanets& c) { return InOwnSign(c, HouseLord(c, 5)) && InHouse(c, kSaturn, 11); }
bool DhanaYoga22(const clsPlanets& c) {
  // With Aries rising these places amount to the Sun in house 5 and Jupiter in Aquarius.
  return InSign(c, kLagna, kAries) && InSign(c, kSun, kLeo) && InHouse(c, kJupiter, 11);
}
bool DhanaYoga23(const clsPlanets& c) {
  return InSigns(c, kJupiter, {kSagittarius, kPisces}) && InHouse(c, kMoon, 5);
}
bool AllInSign(const clsPlanets& c, std::initializer_list<int> bodies, int sign) {
  for (int body : bodies) {
    // The Lagna is accepted as a body like the planets, which lets one list fix both the rising
    // sign and those in it.
    if (!InSign(c, body, sign)) return false;
  }
  return true;
}
bool DhanaYoga24(const clsPlanets& c) { return AllInSign(c, {kLagna, kJupiter, kSun, kMars}, kLeo); }
bool DhanaYoga25(const clsPlanets& c) { return AllInSign(c, {kLagna, kJupiter, kMoon, kMars}, kCancer); }

// The Lagna stands in house k from the body for one k of its list.
struct LagnaFrom {
  int body;
  // An initializer_list does not own its numbers. They last only as long as the call that writes
  // them out, so a LagnaFrom must not be stored for later use.
  std::initializer_list<int> ks;
};

bool LagnaPlacedFrom(const clsPlanets& c, std::initializer_list<int> lagnaSigns,
                     std::initializer_list<LagnaFrom> bodies) {
  if (!InSigns(c, kLagna, lagnaSigns)) return false;
  for (const LagnaFrom& b : bodies) {
    // The count runs from the body to the Lagna. A 1 means the body is in the Lagna; a 3 puts it
    // in house 11 and a 10 puts it in house 4, as allowed for Saturn in DhanaYoga28.
    if (!IsSignFrom(c, SignOf(c, kLagna), b.ks, b.body)) return false;
  }
  return true;
}

bool DhanaYoga26(const clsPlanets& c) {
  return LagnaPlacedFrom(c, {kAries, kScorpio}, {{kMars, {1}}, {kSaturn, {1}}, {kVenus, {1}}, {kMercury, {1}}});
}
bool DhanaYoga27(const clsPlanets& c) {
  return LagnaPlacedFrom(c, {kPisces, kSagittarius}, {{kMars, {1}}, {kMoon, {1}}, {kJupiter, {1}}});
}
bool DhanaYoga28(const clsPlanets& c) {
  return LagnaPlacedFrom(c, {kGemini, kVirgo}, {{kMercury, {1}}, {kVenus, {1, 7}}, {kSaturn, {1, 7, 3, 10}}});
}
bool DhanaYoga29(const clsPlanets& c) {
  return LagnaPlacedFrom(c, {kTaurus, kLibra}, {{kVenus, {1}}, {kSun, {1, 7}}, {kMoon, {1, 7}}});
}
bool DhanaYoga30(const clsPlanets& c) {
  // Saturn has to be in Virgo, so the house test really limits the Lagna: Aries, Aquarius and
  // Libra rising put Virgo in house 6, 8 or 12 and fail.
  return !InHouses(c, kSaturn, {6, 8, 12}) && AllInSign(c, {kSaturn, kMars, kRahu, kVenus}, kVirgo);
}

// ---- House lords, navamsha lords and Jupiter ----

bool FifthSeventhOrNinthFromJupiter(const clsPlanets& c, int body) {
  // Jupiter itself always gets false, being 1st from itself. DhanaYoga31 therefore fails when
  // either navamsha lord is Jupiter, although Jupiter is in its list of benefics.
  return IsSignFrom(c, SignOf(c, body), {5, 7, 9}, kJupiter);
}

bool DhanaYoga31(const clsPlanets& c) {
  const int first = c.NavamshLord(HouseLord(c, 1));
  const int second = c.NavamshLord(HouseLord(c, 2));
  return IsOneOf(first, {kJupiter, kVenus, kMercury, kMoon}) && FifthSeventhOrNinthFromJupiter(c, first) &&
         IsOneOf(second, {kJupiter, kVenus, kMercury, kMoon}) && FifthSeventhOrNinthFromJupiter(c, second);
}
bool DhanaYoga32(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  const int eleventh = HouseLord(c, 11);
  return InHouse(c, first, 2) && FifthSeventhOrNinthFromJupiter(c, first) && InHouse(c, eleventh, 10) &&
         FifthSeventhOrNinthFromJupiter(c, eleventh);
}
bool DhanaYoga33(const clsPlanets& c) {
  return InHouses(c, kVenus, {2, 12}) && InHouse(c, kJupiter, 2) && Gopuramsa(c, HouseLord(c, 1)) == 13;
}
bool DhanaYoga34(const clsPlanets& c) {
  // Jupiter may be in house 1, 2, 4, 5, 7, 9 or 10, and the Lagna lord must share that place.
  return (InHouse(c, kJupiter, 2) || InKendra(c, kJupiter) || InTrikona(c, kJupiter)) &&
         With(c, HouseLord(c, 1), kJupiter);
}
bool DhanaYoga35(const clsPlanets& c) {
  const int second = HouseLord(c, 2);
  return With(c, second, HouseLord(c, 9)) && InKendra(c, second) &&
         c.CheckIfPlanetAspects(second, c.NavamshLord(HouseLord(c, 1)));
}
// Only the first planet found is asked about aspects, even when a later one would pass.
bool DhanaYoga36(const clsPlanets& c) {
  for (int planet : kSevenPlanets) {
    // All three conditions must fit the same planet, so the Sun, Mars and Saturn are passed over
    // however well placed.
    if (!InHouses(c, planet, {2, 11, 1}) || !Dignified(c, planet) || !IsOneOf(planet, kBenefics)) continue;
    for (int k : {2, 11, 1}) {
      if (c.CheckIfPlanetAspects(planet, c.NavamshLord(HouseLord(c, k)))) return true;
    }
    return false;
  }
  return false;
}
// A cycle of three: the 11th lord in house 1, the 1st lord in 2 and the 2nd lord in 11. It needs
// three different planets, so Leo and Aquarius rising, where 2 and 11 share a lord, cannot form
// it.
bool DhanaYoga37(const clsPlanets& c) { return LordsPlaced(c, {{11, 1}, {2, 11}, {1, 2}}); }
bool DhanaYoga38(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  return Dignified(c, first) && Dignified(c, HouseLord(c, 2)) && Dignified(c, HouseLord(c, 9)) &&
         InHouses(c, first, {2, 9});
}
bool DhanaYoga39(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  const int third = HouseLord(c, 3);
  const int thirdSign = HouseSign(c, 3);
  // Unlike the aspect lists of NavamshaLordGraced, these include 1, so a planet standing in the
  // 3rd sign counts as well.
  const bool thirdSignGraced = IsSignFrom(c, thirdSign, {1, 7, 5, 9}, kJupiter) ||
                               IsSignFrom(c, thirdSign, {1, 7}, kSun) || IsSignFrom(c, thirdSign, {1, 7, 4, 8}, kMars);
  return InHouse(c, first, 3) && InHouse(c, HouseLord(c, 2), 3) && thirdSignGraced && Gopuramsa(c, third) == 13 &&
         (InHouse(c, third, 3) || c.CheckIfPlanetAspects(first, third));
}

// ---- The lord of house 2 linked to another lord, with a gopuramsa of 13 ----

constexpr int kNoPlanet = 0;

// The lord of house 2 joins, or is aspected by, the lord of house k or the planet.
bool SecondLordLinked(const clsPlanets& c, int k, int planet) {
  const int second = HouseLord(c, 2);
  const int other = HouseLord(c, k);
  if (With(c, second, other)) return true;
  // The sentinel is tested before each use of planet, so kNoPlanet never reaches With or the
  // aspect check as if it were a body.
  if (planet != kNoPlanet && With(c, second, planet)) return true;
  if (c.CheckIfPlanetAspects(second, other)) return true;
  return planet != kNoPlanet && c.CheckIfPlanetAspects(second, planet);
}

bool LordAtThirteen(const clsPlanets& c, int k) { return Gopuramsa(c, HouseLord(c, k)) == 13; }

// The count of 13 is asked of the linked lord in this rule and the next. The following four ask it
// of the 2nd lord, with DhanaYoga42 also accepting the 1st lord.
bool DhanaYoga40(const clsPlanets& c) { return SecondLordLinked(c, 4, kNoPlanet) && LordAtThirteen(c, 4); }
bool DhanaYoga41(const clsPlanets& c) { return SecondLordLinked(c, 8, kNoPlanet) && LordAtThirteen(c, 8); }
bool DhanaYoga42(const clsPlanets& c) {
  return SecondLordLinked(c, 5, kJupiter) && (LordAtThirteen(c, 1) || LordAtThirteen(c, 2));
}
bool DhanaYoga43(const clsPlanets& c) { return SecondLordLinked(c, 6, kMars) && LordAtThirteen(c, 2); }
bool DhanaYoga44(const clsPlanets& c) { return SecondLordLinked(c, 7, kVenus) && LordAtThirteen(c, 2); }
bool DhanaYoga45(const clsPlanets& c) { return SecondLordLinked(c, 10, kMercury) && LordAtThirteen(c, 2); }
bool DhanaYoga46(const clsPlanets& c) {
  const int eleventh = HouseLord(c, 11);
  // Houses 10 and 12 each need a benefic, so two different ones are required.
  return Gopuramsa(c, eleventh) == 6 && (InKendra(c, eleventh) || InTrikona(c, eleventh)) &&
         AnyInHouse(c, {kMoon, kMercury, kVenus, kJupiter}, 10) &&
         AnyInHouse(c, {kMoon, kMercury, kVenus, kJupiter}, 12);
}
bool DhanaYoga47(const clsPlanets& c) {
  // These clauses put Mercury and Venus in house 2 and Jupiter and the Moon in house 8. Mercury is
  // the one of the four whose dignity does not help.
  return InHouse(c, kMercury, 2) && With(c, kVenus, kMercury) && InHouse(c, kJupiter, 8) && With(c, kJupiter, kMoon) &&
         (Dignified(c, kJupiter) || Dignified(c, kVenus) || Dignified(c, kMoon));
}

// ---- Fixed placements for one Lagna sign ----

// Signs as bits 1..12 of a mask; an empty set leaves the body unexamined.
using SignSet = unsigned;
constexpr SignSet Of(std::initializer_list<int> signs) {
  SignSet set = 0;
  // Signs numbered 2 and 8 give 4 + 256 = 260. Listing a sign twice changes nothing, and bit 0
  // stays unused because signs start at 1.
  for (int sign : signs) set |= 1u << sign;
  return set;
}

// Rows are filled by position, so a set written in the wrong column still compiles and moves the
// condition to another planet.
struct FixedPlacement {
  int lagna;
  // By body: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
  SignSet sun, moon, mars, mercury, jupiter, venus, saturn;
};

bool Placed(const clsPlanets& c, const FixedPlacement& row) {
  // Each row belongs to one rising sign; for the other eleven the placements are not looked at.
  if (!InSign(c, kLagna, row.lagna)) return false;
  const struct {
    int body;
    SignSet signs;
  } placements[] = {{kSun, row.sun},         {kMoon, row.moon},   {kMars, row.mars},    {kMercury, row.mercury},
                    {kJupiter, row.jupiter}, {kVenus, row.venus}, {kSaturn, row.saturn}};
  for (const auto& p : placements) {
    // The zero test comes first because an empty set matches no sign: without it each unnamed body
    // would fail the row.
    if (p.signs != 0 && (p.signs & (1u << SignOf(c, p.body))) == 0) return false;
  }
  return true;
}

// Gives the empty set a readable name in the table, where it means that the body may stand in any
// sign.
constexpr SignSet kAny = 0;

// A row's place is its yoga number less 48. Fixed<60> reads row 12, which wants Cancer rising with
// the Moon there, so inserting or moving a row changes which yoga it serves. Wider sets can hold
// the signs from which a planet reaches the Lagna: for Aries rising Saturn may be in Aries, or in
// Cancer, Libra or Aquarius, from which Aries is the 10th, 7th and 3rd.
constexpr FixedPlacement kFixed[] = {
    // 48 to 59: one sign for each body named.
    {kCapricorn, kAny, kAny, Of({kPisces}), kAny, kAny, Of({kTaurus}), kAny},
    {kGemini, kAny, kAny, Of({kLeo}), kAny, kAny, Of({kLibra}), kAny},
    {kAquarius, kAny, Of({kAries}), Of({kAries}), Of({kGemini}), Of({kAries}), kAny, kAny},
    {kTaurus, kAny, Of({kCancer}), Of({kCancer}), Of({kVirgo}), Of({kCancer}), kAny, kAny},
    {kAries, Of({kLeo}), Of({kAquarius}), kAny, kAny, Of({kAquarius}), kAny, Of({kAquarius})},
    {kVirgo, Of({kCancer}), Of({kCancer}), kAny, kAny, kAny, kAny, Of({kCapricorn})},
    {kLibra, Of({kLeo}), Of({kLeo}), kAny, kAny, kAny, kAny, Of({kAquarius})},
    {kLeo, kAny, kAny, kAny, Of({kGemini}), Of({kSagittarius}), kAny, kAny},
    {kScorpio, kAny, kAny, kAny, Of({kCapricorn}), Of({kPisces}), kAny, kAny},
    {kSagittarius, kAny, kAny, Of({kAries}), kAny, kAny, Of({kLibra}), kAny},
    {kCancer, kAny, kAny, Of({kScorpio}), kAny, kAny, Of({kTaurus}), kAny},
    {kPisces, kAny, Of({kCancer}), kAny, kAny, kAny, kAny, Of({kCapricorn})},
    // 60 to 71: the Lagna's lord in the Lagna, the others in one of up to four signs.
    {kCancer, kAny, Of({kCancer}), kAny, Of({kCancer, kCapricorn}), Of({kCancer, kScorpio, kCapricorn, kPisces}), kAny,
     kAny},
    {kAries, kAny, kAny, Of({kAries}), Of({kAries, kLibra}), kAny, Of({kAries, kLibra}),
     Of({kAries, kCancer, kLibra, kAquarius})},
    {kScorpio, kAny, kAny, Of({kScorpio}), Of({kTaurus, kScorpio}), kAny, Of({kTaurus, kScorpio}),
     Of({kTaurus, kVirgo, kScorpio, kAquarius})},
    {kGemini, kAny, kAny, kAny, Of({kGemini}), Of({kGemini, kLibra, kSagittarius, kAquarius}), kAny,
     Of({kAries, kGemini, kVirgo, kSagittarius})},
    {kVirgo, kAny, kAny, kAny, Of({kVirgo}), Of({kTaurus, kVirgo, kCapricorn, kPisces}), kAny,
     Of({kCancer, kVirgo, kSagittarius, kPisces})},
    {kSagittarius, kAny, kAny, Of({kTaurus, kGemini, kVirgo, kSagittarius}), Of({kGemini, kSagittarius}),
     Of({kSagittarius}), kAny, kAny},
    {kPisces, kAny, kAny, Of({kLeo, kVirgo, kSagittarius, kPisces}), Of({kVirgo, kPisces}), Of({kPisces}), kAny, kAny},
    {kTaurus, kAny, kAny, kAny, Of({kTaurus, kScorpio}), kAny, Of({kTaurus}), Of({kTaurus, kLeo, kScorpio, kPisces})},
    {kLibra, kAny, kAny, kAny, Of({kAries, kLibra}), kAny, Of({kLibra}), Of({kAries, kLeo, kLibra, kCapricorn})},
    {kCapricorn, kAny, kAny, Of({kGemini, kCancer, kLibra, kCapricorn}), kAny,
     Of({kTaurus, kCancer, kVirgo, kCapricorn}), kAny, Of({kCapricorn})},
    {kAquarius, kAny, kAny, Of({kCancer, kLeo, kScorpio, kAquarius}), kAny, Of({kGemini, kLeo, kLibra, kAquarius}),
     kAny, Of({kAquarius})},
    {kLeo, Of({kLeo}), kAny, Of({kTaurus, kLeo, kCapricorn, kAquarius}), kAny,
     Of({kAries, kLeo, kSagittarius, kAquarius}), kAny, kAny},
};
// Twenty-four rows match the numbers 48 to 71, which keeps the highest index used, 23, inside the
// table.
static_assert(std::size(kFixed) == 24);

// Each N makes a separate function with the same signature as the handwritten rules, so a plain
// table entry can point to it. N must lie between 48 and 71.
template <int N>
bool Fixed(const clsPlanets& c) {
  return Placed(c, kFixed[N - 48]);
}

// The number appears twice in the later entries, in the name and in the template argument, and
// nothing checks that they agree.
constexpr LibraryRule kRules[] = {
    {"DhanaYoga2", DhanaYoga2},   {"DhanaYoga3", DhanaYoga3},   {"DhanaYoga4", DhanaYoga4},
    {"DhanaYoga5", DhanaYoga5},   {"DhanaYoga6", DhanaYoga6},   {"DhanaYoga7", DhanaYoga7},
    {"DhanaYoga8", DhanaYoga8},   {"DhanaYoga9", DhanaYoga9},   {"DhanaYoga10", DhanaYoga10},
    {"DhanaYoga11", DhanaYoga11}, {"DhanaYoga12", DhanaYoga12}, {"DhanaYoga13", DhanaYoga13},
    {"DhanaYoga14", DhanaYoga14}, {"DhanaYoga15", DhanaYoga15}, {"DhanaYoga16", DhanaYoga16},
    {"DhanaYoga17", DhanaYoga17}, {"DhanaYoga18", DhanaYoga18}, {"DhanaYoga19", DhanaYoga19},
    {"DhanaYoga20", DhanaYoga20}, {"DhanaYoga21", DhanaYoga21}, {"DhanaYoga22", DhanaYoga22},
    {"DhanaYoga23", DhanaYoga23}, {"DhanaYoga24", DhanaYoga24}, {"DhanaYoga25", DhanaYoga25},
    {"DhanaYoga26", DhanaYoga26}, {"DhanaYoga27", DhanaYoga27}, {"DhanaYoga28", DhanaYoga28},
    {"DhanaYoga29", DhanaYoga29}, {"DhanaYoga30", DhanaYoga30}, {"DhanaYoga31", DhanaYoga31},
    {"DhanaYoga32", DhanaYoga32}, {"DhanaYoga33", DhanaYoga33}, {"DhanaYoga34", DhanaYoga34},
    {"DhanaYoga35", DhanaYoga35}, {"DhanaYoga36", DhanaYoga36}, {"DhanaYoga37", DhanaYoga37},
    {"DhanaYoga38", DhanaYoga38}, {"DhanaYoga39", DhanaYoga39}, {"DhanaYoga40", DhanaYoga40},
    {"DhanaYoga41", DhanaYoga41}, {"DhanaYoga42", DhanaYoga42}, {"DhanaYoga43", DhanaYoga43},
    {"DhanaYoga44", DhanaYoga44}, {"DhanaYoga45", DhanaYoga45}, {"DhanaYoga46", DhanaYoga46},
    {"DhanaYoga47", DhanaYoga47}, {"DhanaYoga48", Fixed<48>},   {"DhanaYoga49", Fixed<49>},
    {"DhanaYoga50", Fixed<50>},   {"DhanaYoga51", Fixed<51>},   {"DhanaYoga52", Fixed<52>},
    {"DhanaYoga53", Fixed<53>},   {"DhanaYoga54", Fixed<54>},   {"DhanaYoga55", Fixed<55>},
    {"DhanaYoga56", Fixed<56>},   {"DhanaYoga57", Fixed<57>},   {"DhanaYoga58", Fixed<58>},
    {"DhanaYoga59", Fixed<59>},   {"DhanaYoga60", Fixed<60>},   {"DhanaYoga61", Fixed<61>},
    {"DhanaYoga62", Fixed<62>},   {"DhanaYoga63", Fixed<63>},   {"DhanaYoga64", Fixed<64>},
    {"DhanaYoga65", Fixed<65>},   {"DhanaYoga66", Fixed<66>},   {"DhanaYoga67", Fixed<67>},
    {"DhanaYoga68", Fixed<68>},   {"DhanaYoga69", Fixed<69>},   {"DhanaYoga70", Fixed<70>},
    {"DhanaYoga71", Fixed<71>},
};
// Numbering starts at 2, so 70 entries end at 71.
static_assert(std::size(kRules) == 70);

}  // namespace

std::span<const LibraryRule> NumberedWealthYogas() { return kRules; }

}  // namespace YogaLibrary
