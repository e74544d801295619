// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas of personal traits: siblings, wealth earned or gained through brothers, sons and
// enemies, the face, food and speech, humour and charity, war, and a sharp or far-seeing mind.
#include "yogas/library/TraitYogas.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/library/BodyGroups.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// The signs the four natural benefics rule.
constexpr std::initializer_list<int> kBeneficSigns = {kTaurus, kGemini, kCancer, kVirgo, kLibra, kSagittarius, kPisces};
// Every third sign from Aries, and the fixed signs below are each the next one along. The two war
// rules test the lord of house 3 against these lists.
constexpr std::initializer_list<int> kMovableSigns = {kAries, kCancer, kLibra, kCapricorn};
constexpr std::initializer_list<int> kFixedSigns = {kTaurus, kLeo, kScorpio, kAquarius};

// The body comes first and is the one aspected; the list holds those that may aspect it. An empty
// list gives false.
bool AnyAspects(const clsPlanets& c, int body, std::initializer_list<int> aspectors) {
  for (int aspector : aspectors) {
    if (c.IfPlanetAspects(body, aspector)) return true;
  }
  return false;
}

// Joined by the body, or aspected by it.
bool JoinedOrAspected(const clsPlanets& c, int body, int by) { return With(c, body, by) || c.IfPlanetAspects(body, by); }

// An exact match, not a minimum: a body with a higher count than the one asked for fails too.
bool Gopuramsa(const clsPlanets& c, int body, int count) { return c.PlanetGopuramsa(body) == count; }

// ---- Siblings and self-earned wealth ----

bool EkBhagini(const clsPlanets& c) {
  return InHouse(c, kMercury, 3) && With(c, kMoon, HouseLord(c, 3)) && With(c, kSaturn, kMars);
}

// Jupiter shares Mars's sign and so is in Capricorn too. Being in a trikona from it then leaves
// the lord of house 3 only Capricorn, Taurus or Virgo.
bool BahuSahodara(const clsPlanets& c) {
  const int l3 = HouseLord(c, 3);
  return InKendra(c, l3) && c.PlanetInTrikona(kJupiter, l3) && With(c, kMars, kJupiter) && InSign(c, kMars, kCapricorn);
}

bool SwaveeryaDhana1(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1);
  // Combustion is measured the short way round, so Jupiter just across 0 Aries from the Sun
  // is combust.
  return InKendra(c, l1) && With(c, l1, kJupiter) && !Debilitated(c, kJupiter) && !Combust(c, kJupiter) &&
         Gopuramsa(c, HouseLord(c, 2), 13) && (InOwnSign(c, l1) || Exalted(c, l1));
}

bool SwaveeryaDhana2(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  // A chain of three steps: the Lagna's lord, the lord of its navamsha, then the lord of the sign
  // that planet stands in. With Aries rising, Mars in a Gemini navamsha leads to Mercury, and
  // Mercury in Leo leads to the Sun, which is the body judged.
  const int d = Dispositor(c, c.NavamshLord(HouseLord(c, 1)));
  return c.PlanetInTrikona(d, l2) || c.PlanetInKendra(d, l2) || InOwnSign(c, d) || Exalted(c, d);
}

bool SwaveeryaDhana3(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1), l2 = HouseLord(c, 2);
  if (c.PlanetInTrikona(l2, l1) || c.PlanetInKendra(l2, l1)) return true;
  // Both remaining ways to pass are open only to a benefic lord of house 2; a good place from the
  // Lagna's lord, tested above, needs no such thing.
  if (!OneOf(l2, kBenefics)) return false;
  // An exalted companion counts only beside the lord, never the lord itself.
  bool exaltedCompanion = false;
  for (int body : kSevenPlanets) {
    if (body != l2 && With(c, body, l2) && Exalted(c, body)) {
      exaltedCompanion = true;
      break;
    }
  }
  return c.CheckHighestExaltDeg(l2) || exaltedCompanion;
}

// ---- Sources of wealth ----

bool BalyaDhana(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return With(c, l2, HouseLord(c, 10)) && InKendra(c, l2) && c.IfPlanetAspects(l2, c.NavamshLord(HouseLord(c, 1)));
}

bool BhatriMoolatDhana1(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1);
  return InHouse(c, l1, 3) && InHouse(c, HouseLord(c, 2), 3) && c.PlanetAspectedByNatBenefic(l1);
}

// When Jupiter itself rules the Lagna, with Sagittarius or Pisces rising, the joining test is met
// at once, since a body is always with itself.
bool BhatriMoolatDhana2(const clsPlanets& c) {
  const int l1 = HouseLord(c, 1);
  return InHouse(c, HouseLord(c, 3), 2) && InHouse(c, kJupiter, 2) && JoinedOrAspected(c, kJupiter, l1) &&
         Gopuramsa(c, l1, 13);
}

// The lord of house 2 with the lord of house k and with the body, the Lagna's lord at a
// gopuramsa of 13.
bool WealthThrough(const clsPlanets& c, int k, int body) {
  const int l2 = HouseLord(c, 2);
  return With(c, l2, HouseLord(c, k)) && With(c, body, l2) && Gopuramsa(c, HouseLord(c, 1), 13);
}

// This rule and the next differ only in house and body, so an edit to WealthThrough changes both.
bool PutraMoolatDhana(const clsPlanets& c) { return WealthThrough(c, 5, kJupiter); }
bool ShatruMoolatDhana(const clsPlanets& c) { return WealthThrough(c, 6, kMars); }

// ---- Face, food and speech ----

bool Sumukh1(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  if (!InKendra(c, l2)) return false;
  if (c.PlanetAspectedByNatBenefic(l2)) return true;
  for (int body : {kJupiter, kMoon, kMercury, kVenus}) {
    if (InHouse(c, body, 2)) return true;
  }
  return false;
}

// In its own sign the lord is its own dispositor, so its own count must be 4. When exalted, its
// host is counted instead: with Libra rising, Mars in Capricorn passes the question on to Saturn.
bool Sumukh2(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return InKendra(c, l2) && (InOwnSign(c, l2) || Exalted(c, l2)) && Gopuramsa(c, Dispositor(c, l2), 4);
}

// Two malefics in house 2 are not enough by themselves: the lord of that house must also be in
// malefic company or debilitated.
bool Durmukha1(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return CountInHouse(c, kFiveMalefics, 2) >= 2 && (AnyWith(c, kFiveMalefics, l2) || Debilitated(c, l2));
}

// Only the rising sign matters here, not where any planet stands. House 2 falls to one of the
// three with Cancer, Libra, Sagittarius, Capricorn or Pisces rising.
bool Durmukha2(const clsPlanets& c) { return OneOf(HouseLord(c, 2), {kMars, kSaturn, kSun}); }

bool BhojanaSukhya(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return (Exalted(c, l2) || InOwnSign(c, l2) || Gopuramsa(c, l2, 13)) && AnyAspects(c, l2, {kJupiter, kVenus});
}

bool Vagmi1(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return AnyWith(c, {kJupiter, kVenus, kMoon, kMercury}, l2) && (InKendra(c, l2) || InTrikona(c, l2));
}

bool Vagmi2(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  // Mercury is tested whoever lords house 2, as the aspecting body.
  return Exalted(c, l2) && With(c, l2, kJupiter) && !c.PlanetAspectedByNatMalefic(kMercury);
}

// The last two alternatives ask nothing about contact: a count of 5 for Jupiter or Venus is enough
// even when neither touches the lord of house 2.
bool Vagmi3(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return InKendra(c, l2) && Gopuramsa(c, l2, 6) &&
         (JoinedOrAspected(c, l2, kJupiter) || JoinedOrAspected(c, l2, kVenus) || Gopuramsa(c, kJupiter, 5) ||
          Gopuramsa(c, kVenus, 5));
}

// ---- House 2 and the lord of house 3 ----

bool Parihasaka(const clsPlanets& c) {
  const int n = c.NavamshLord(kSun);
  return (Exalted(c, n) || InOwnSign(c, n) || Gopuramsa(c, n, 13)) && InHouse(c, n, 2);
}

// Jupiter and Mercury must both touch the lord. If one of them is the lord, its own test is met at
// once and only the other still has to join or aspect it.
bool Annadana(const clsPlanets& c) {
  const int l2 = HouseLord(c, 2);
  return Gopuramsa(c, l2, 13) && JoinedOrAspected(c, l2, kJupiter) && JoinedOrAspected(c, l2, kMercury);
}

// The count is taken on the ruler of the navamsha that the lord of house 3 occupies, not on that
// lord.
bool YuddhaPraveena(const clsPlanets& c) {
  return Gopuramsa(c, LordOfSign(c.NavamshSign(HouseLord(c, 3))), 5);
}

// The Sun, Mars, Jupiter and Saturn are exalted in movable signs and pass the last test by sign.
// The Moon in Taurus, Mercury in Virgo and Venus in Pisces need a movable navamsha.
bool YuddhaPoorvat(const clsPlanets& c) {
  const int l3 = HouseLord(c, 3);
  return CountInHouse(c, kFiveMalefics, 3) >= 2 && Exalted(c, l3) &&
         (OneOf(c.Sign(l3), kMovableSigns) || OneOf(c.NavamshSign(l3), kMovableSigns));
}

// Stricter than the movable test in YuddhaPoorvat: here sign and navamsha must both be fixed,
// where either one was enough there.
bool YuddhaPashchat(const clsPlanets& c) {
  const int l3 = HouseLord(c, 3);
  return OneOf(c.Sign(l3), kFixedSigns) && OneOf(c.NavamshSign(l3), kFixedSigns) && !c.SashtiAmshaBenefic(l3);
}

// ---- The lords of houses 3 and 5, and Jupiter in its mild band ----

bool Satkathadi(const clsPlanets& c) {
  const int l3 = HouseLord(c, 3);
  return OneOf(c.Sign(l3), kBeneficSigns) && OneOf(c.NavamshSign(l3), kBeneficSigns) && AnyWith(c, kBenefics, l3) &&
         (InHouses(c, kJupiter, {9, 7, 11}) || InHouse(c, kMoon, 9) || InHouse(c, kVenus, 9) ||
          InHouse(c, kMercury, 9));
}

// Two bodies are judged: the lord of house 5 and the lord of its navamsha. A benefic house lord
// makes company for the navamsha lord unnecessary, but the aspect on the navamsha lord is required
// either way.
bool TeevraBuddhi(const clsPlanets& c) {
  const int l5 = HouseLord(c, 5);
  const int n = c.NavamshLord(l5);
  return c.PlanetAspectedByNatBenefic(n) && (OneOf(l5, kBenefics) || AnyWith(c, kBenefics, n)) &&
         OneOf(Dispositor(c, l5), kBenefics) && (Exalted(c, kMercury) || InOwnSign(c, kMercury));
}

// Three separate demands on Jupiter, joined by and: its count or navamsha, its contact with the
// Moon, Mercury or Venus, and the half-degree band of MriduAmsha.
bool Trikalagnana(const clsPlanets& c) {
  return (Gopuramsa(c, kJupiter, 4) || OneOf(c.NavamshSign(kJupiter), {kPisces, kSagittarius})) &&
         (AnyWith(c, {kMoon, kMercury, kVenus}, kJupiter) || AnyAspects(c, kJupiter, {kMoon, kMercury, kVenus})) &&
         MriduAmsha(c, kJupiter);
}

// Row order is the order in which anyone walking AllGroups meets these rules.
constexpr LibraryRule kRules[] = {
    {"EkBhagini", EkBhagini},
    {"BahuSahodara", BahuSahodara},
    {"SwaveeryaDhana1", SwaveeryaDhana1},
    {"SwaveeryaDhana2", SwaveeryaDhana2},
    {"SwaveeryaDhana3", SwaveeryaDhana3},
    {"BalyaDhana", BalyaDhana},
    {"BhatriMoolatDhana1", BhatriMoolatDhana1},
    {"BhatriMoolatDhana2", BhatriMoolatDhana2},
    {"PutraMoolatDhana", PutraMoolatDhana},
    {"ShatruMoolatDhana", ShatruMoolatDhana},
    {"Sumukh1", Sumukh1},
    {"Sumukh2", Sumukh2},
    {"Durmukha1", Durmukha1},
    {"Durmukha2", Durmukha2},
    {"BhojanaSukhya", BhojanaSukhya},
    {"Vagmi1", Vagmi1},
    {"Vagmi2", Vagmi2},
    {"Vagmi3", Vagmi3},
    {"Parihasaka", Parihasaka},
    {"Annadana", Annadana},
    {"YuddhaPraveena", YuddhaPraveena},
    {"YuddhaPoorvat", YuddhaPoorvat},
    {"YuddhaPashchat", YuddhaPashchat},
    {"Satkathadi", Satkathadi},
    {"TeevraBuddhi", TeevraBuddhi},
    {"Trikalagnana", Trikalagnana},
};

}  // namespace

// True only within a band half a degree wide, whose place depends on whether the sign is odd or
// even. A body number outside 0 to 12 throws, while a sign outside 1 to 12 just gives false.
bool MriduAmsha(const clsPlanets& chart, int body) {
  // The chart's sign query takes slot 13 without complaint, so the body is checked here.
  if (body < 0 || body > 12) throw std::out_of_range("no body is numbered " + std::to_string(body));
  const int sign = chart.Sign(body);
  if (sign < 1 || sign > 12) return false;
  const double degree = Functions::WrapDegreeInSign(chart.LysPlnt(body));
  // The even band mirrors the odd one within the 30 degrees of a sign: 30 - 9.5 = 20.5 and 30 - 9
  // = 21. So 9.2 degrees of Leo, sign 5, passes, and 20.8 of Virgo, sign 6, does too. Both ends
  // are included.
  if (sign % 2 == 1) return degree >= 9.0 && degree <= 9.5;
  return degree >= 20.5 && degree <= 21.0;
}

std::span<const LibraryRule> TraitYogas() { return kRules; }

}  // namespace YogaLibrary
