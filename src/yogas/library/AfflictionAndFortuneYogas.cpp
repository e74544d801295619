// SPDX-License-Identifier: GPL-3.0-or-later
// Dehakashta, Arvind, Brahamand, Rajrajeshwar, VideshYatra, Mahendra and MahaLakshmi yogas.
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {


bool Dehakashta1(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  const int lagna = c.Sign(kLagna);
  // Each Lagna guard drops the malefic that rules that Lagna, since the lord is trivially with
  // itself: the Sun for Leo, Mars for Aries and Scorpio, Saturn for Capricorn and Aquarius. The
  // nodes rule no sign here and need no guard.
  const bool afflicted = (lagna != kLeo && With(c, lord, kSun)) ||
                         (lagna != kAries && lagna != kScorpio && With(c, lord, kMars)) ||
                         (lagna != kCapricorn && lagna != kAquarius && With(c, lord, kSaturn)) ||
                         With(c, lord, kRahu) || With(c, lord, kKetu) || InHouse(c, lord, 8);
  return afflicted && !Exalted(c, lord) && !InOwnSign(c, lord);
}

// A further affliction test (debilitated, combust, with a malefic or with Gulika) is passed
// by every chart meeting these conditions, the Lagna lord being one of the malefics and with
// itself, and is left out.
bool Dehakashta2(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // A lord that is its own dispositor stands in its own sign, which cancels the affliction.
  if (!InHouses(c, lord, {6, 8, 12}) || Dispositor(c, lord) == lord) return false;
  // A benefic Lagna lord meets itself in this loop and fails, so the rule is left to Lagnas ruled
  // by the Sun, Mars or Saturn.
  for (int benefic : {kJupiter, kMoon, kMercury, kVenus}) {
    if (With(c, lord, benefic) || c.IfPlanetAspects(lord, benefic)) return false;
  }
  return true;
}

bool Arvind1(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return OwnOrExalted(c, lord) && InKendra(c, lord) &&
         (c.CheckIfPlanetAspects(lord, kJupiter) || c.CheckIfPlanetAspects(lord, kMercury) ||
          c.CheckIfPlanetAspects(lord, kMoon) || c.CheckIfPlanetAspects(lord, kVenus));
}
// The bound is strict: an arc of exactly 72 degrees between the Sun and Moon fails.
bool Arvind2(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return Exalted(c, lord) && Arc(c, kSun, kMoon) > 72.0 && c.IfPlanetAspects(kMoon, lord);
}
// The Moon in the Lagna itself does not qualify, and both aspect tests must pass.
bool Arvind3(const clsPlanets& c) {
  return FullMoon(c) && InHouses(c, kMoon, {4, 7, 10}) && c.IfPlanetAspects(kMoon, kJupiter) &&
         c.IfPlanetAspects(kMoon, kVenus);
}
// No positive dignity is asked for; a lord in a neutral sign passes if it is in a kendra and free
// of the three weaknesses.
bool Arvind4(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return !Debilitated(c, lord) && !Combust(c, lord) && !c.InEnemyHouse(lord) && InKendra(c, lord);
}
bool Arvind5(const clsPlanets& c) {
  if (!InHouse(c, kJupiter, 5) || !InHouse(c, kMoon, 3) || !InHouse(c, kSun, 9)) return false;
  // The three placements are all required, but dignity in just one of the bodies completes the
  // rule.
  for (int body : {kJupiter, kMoon, kSun}) {
    if (OwnOrExalted(c, body) || Vargottama(c, body)) return true;
  }
  return false;
}
// The navamshas of Sagittarius run from Aries to Sagittarius, so the Sun must be in the first,
// fifth or ninth of them, for instance between 13°20' and 16°40'.
bool Arvind6(const clsPlanets& c) {
  const int navamsha = c.NavamshSign(kSun);
  return InSign(c, kLagna, kSagittarius) && InHouse(c, kSun, 1) &&
         (navamsha == kAries || navamsha == kLeo || navamsha == kSagittarius) && InSign(c, kMoon, kVirgo) &&
         InSign(c, kMars, kVirgo) && InSign(c, kVenus, kScorpio);
}

// All three malefics must be placed first; after that a single benefic passing the aspect test is
// enough.
bool Brahamand1(const clsPlanets& c) {
  for (int body : {kSun, kMars, kSaturn}) {
    if (!InHouses(c, body, {3, 6, 11})) return false;
  }
  const int lord = HouseLord(c, 1);
  for (int benefic : {kJupiter, kVenus, kMercury, kMoon}) {
    if (c.IfPlanetAspects(lord, benefic)) return true;
  }
  return false;
}
bool Brahamand2(const clsPlanets& c) {
  // Mars is exalted in Capricorn but debilitated in Cancer, so the navamsha test shuts out the
  // seventh part of the sign, 20° to 23°20'.
  return InSign(c, kMars, kCapricorn) && c.NavamshSign(kMars) != kCancer && InHouses(c, kSaturn, {9, 12}) &&
         InHouse(c, kSun, 7) && InHouse(c, kMoon, 7);
}
bool Brahamand3(const clsPlanets& c) {
  if (!InSign(c, kLagna, kAries) || !With(c, kSaturn, kMoon)) return false;
  // The Moon's sign decides whose navamsha matters: in Cancer, its own sign, the Moon must avoid
  // Scorpio, and in Saturn's signs Saturn must avoid Aries. Each is the planet's sign of
  // debilitation.
  if (InSign(c, kMoon, kCancer)) return c.NavamshSign(kMoon) != kScorpio;
  if (InSigns(c, kMoon, {kCapricorn, kAquarius})) return c.NavamshSign(kSaturn) != kAries;
  return false;
}
bool Brahamand4(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // The dignity test accepts alternatives, but the aspect tests for Saturn and Mars must both
  // pass.
  return InSign(c, kJupiter, kTaurus) && InSign(c, kMoon, kTaurus) && InHouses(c, lord, {5, 9}) &&
         (OwnOrExalted(c, lord) || Vargottama(c, lord)) && c.IfPlanetAspects(lord, kSaturn) &&
         c.IfPlanetAspects(lord, kMars);
}

bool Rajrajeshwar1(const clsPlanets& c) {
  return InSign(c, kSun, kPisces) && InSign(c, kLagna, kCancer) && InSign(c, kMoon, kCancer) &&
         c.NavamshSign(kMoon) != kScorpio;
}
bool Rajrajeshwar2(const clsPlanets& c) {
  if (!InHouse(c, kSaturn, 1)) return false;
  // Saturn is in house 1, so the Lagna's sign is Saturn's sign too. Aries, where Saturn is
  // debilitated, is accepted only with Mars in its own sign or exalted; the Lagnas named in
  // neither test fail.
  if (InSigns(c, kLagna, {kLibra, kSagittarius, kCapricorn, kAquarius, kPisces})) {
    return c.NavamshSign(kSaturn) != kAries;
  }
  if (InSign(c, kLagna, kAries)) return InSigns(c, kMars, {kAries, kCapricorn}) && c.NavamshSign(kMars) != kCancer;
  return false;
}
// The rule visits the exalted planets and compares their signs with houses 6, 8 and 12, but
// no outcome of the visit makes it hold: it is False for every chart.
bool Rajrajeshwar3(const clsPlanets&) { return false; }

bool VideshYatra1(const clsPlanets& c) { return InHouse(c, HouseLord(c, 1), 1) && InHouse(c, HouseLord(c, 9), 9); }
// The same two lords as in the rule above, but exchanged instead of each at home.
bool VideshYatra2(const clsPlanets& c) { return InHouse(c, HouseLord(c, 1), 9) && InHouse(c, HouseLord(c, 9), 1); }

bool Mahendra1(const clsPlanets& c) {
  // Saturn is tested by its own signs, whatever house they fall in, while the other three are
  // tested by house.
  return InHouse(c, kMoon, 1) && InHouse(c, kJupiter, 4) && InHouse(c, kVenus, 10) &&
         InSigns(c, kSaturn, {kCapricorn, kAquarius});
}
bool Mahendra2(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return (lord == kMercury || lord == kVenus || lord == kJupiter || lord == kMoon) && OwnOrExalted(c, lord) &&
         InKendra(c, lord);
}
bool Mahendra3(const clsPlanets& c) {
  const int moon = c.Sign(kMoon);
  for (int body : {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn}) {
    if (!IsSignFrom(c, c.Sign(body), {4, 7, 10}, kMoon)) return false;
  }
  // The loop above would pass with all six bodies in one sign; this one asks for every kendra from
  // the Moon to be occupied. For the Moon in Taurus these are signs 5, 8 and 11.
  for (int k : {4, 7, 10}) {
    if (c.CountPlanetInSign(SignFrom(moon, k)) < 1) return false;
  }
  return true;
}

bool MahaLakshmi(const clsPlanets& c) {
  const int second = HouseSign(c, 2);
  // The last tests count from the second house's sign. Jupiter in the 5th, 7th or 9th from it is
  // in house 6, 8 or 10 from the Lagna, where its 9th, 7th or 5th aspect falls on house 2.
  return InTrikona(c, HouseLord(c, 1)) && InHouse(c, HouseLord(c, 2), 11) &&
         (IsSignFrom(c, second, {5, 7, 9}, kJupiter) || IsSignFrom(c, second, 7, kVenus) ||
          IsSignFrom(c, second, 7, kMoon) || IsSignFrom(c, second, 7, kMercury));
}

constexpr LibraryRule kRules[] = {
    {"Dehakashta1", Dehakashta1},     {"Dehakashta2", Dehakashta2},     {"Arvind1", Arvind1},
    {"Arvind2", Arvind2},             {"Arvind3", Arvind3},             {"Arvind4", Arvind4},
    {"Arvind5", Arvind5},             {"Arvind6", Arvind6},             {"Brahamand1", Brahamand1},
    {"Brahamand2", Brahamand2},       {"Brahamand3", Brahamand3},       {"Brahamand4", Brahamand4},
    {"Rajrajeshwar1", Rajrajeshwar1}, {"Rajrajeshwar2", Rajrajeshwar2}, {"Rajrajeshwar3", Rajrajeshwar3},
    {"VideshYatra1", VideshYatra1},   {"VideshYatra2", VideshYatra2},   {"Mahendra1", Mahendra1},
    {"Mahendra2", Mahendra2},         {"Mahendra3", Mahendra3},         {"MahaLakshmi", MahaLakshmi},
};
// Adding or dropping a rule stops the build until this number is changed with it.
static_assert(std::size(kRules) == 21);

}  // namespace

// The span views the static table and copies nothing, so it stays valid for the whole run.
std::span<const LibraryRule> AfflictionAndFortuneYogas() { return kRules; }

}  // namespace YogaLibrary
