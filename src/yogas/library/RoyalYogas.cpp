// SPDX-License-Identifier: GPL-3.0-or-later
// Royal yogas in numbered variants: Rajya, Chhapa, Mridanga, GajaPati, ManMahendra,
// Surendra, Vikrama, Deva, Mrigendra and Muni.
#include <array>
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// How far the Sun stands ahead of the Moon.
double MoonToSun(const clsPlanets& c) { return Arc(c, kMoon, kSun); }

// Two passes split the seven planets: four of them may stand in house 9 or 11, the Sun, Mars and
// Saturn in 6 or 10. These tests alone would accept a group crowded into one house, so a last pass
// asks for company in each of the four signs.
bool RajyaYoga1(const clsPlanets& c) {
  for (int body : {kMoon, kMercury, kJupiter, kVenus}) {
    if (!InHouses(c, body, {9, 11})) return false;
  }
  for (int body : {kSun, kMars, kSaturn}) {
    if (!InHouses(c, body, {6, 10})) return false;
  }
  for (int k : {9, 11, 6, 10}) {
    if (c.CountPlanetInSign(HouseSign(c, k)) < 1) return false;
  }
  return true;
}

// Nothing from the Lagna to Ketu in the Sun's hora; the outer planets are not asked.
bool RajyaYoga2(const clsPlanets& c) {
  // The loop relies on the Lagna and the bodies up to Ketu being numbered 0 to 9 without a gap, so
  // renumbering them changes who is asked.
  for (int body = kLagna; body <= kKetu; ++body) {
    if (c.CheckHora(body) == 1) return false;
  }
  return true;
}

// Mars and Saturn are fixed first; then houses 1, 7 and 10 each need a dignified planet of their
// own. A body stands in one sign only, so three different planets out of the four are needed.
bool RajyaYoga3(const clsPlanets& c) {
  if (!InHouse(c, kMars, 9) || !InHouse(c, kSaturn, 11)) return false;
  for (int k : {1, 7, 10}) {
    bool found = false;
    for (int body : {kMercury, kVenus, kJupiter, kMoon}) found = found || (InHouse(c, body, k) && OwnOrExalted(c, body));
    if (!found) return false;
  }
  return true;
}

// The lords of houses 4 and 10 change places while the Lagna's lord stays at home. With an Aries
// Lagna that means Mars in Aries, Saturn (lord of 10, Capricorn) in Cancer and the Moon (lord of
// 4, Cancer) in Capricorn.
bool Chhapa(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 1), 1) && InHouse(c, HouseLord(c, 10), 4) && InHouse(c, HouseLord(c, 4), 10);
}

// The first exalted planet in the table's order decides through its navamsha lord.
bool Mridanga1(const clsPlanets& c) {
  if (!OwnOrExalted(c, HouseLord(c, 1))) return false;
  constexpr std::array<std::array<int, 2>, 7> kRows = {{{kSun, kAries},
                                                        {kMoon, kTaurus},
                                                        {kMars, kCapricorn},
                                                        {kMercury, kVirgo},
                                                        {kJupiter, kCancer},
                                                        {kVenus, kPisces},
                                                        {kSaturn, kLibra}}};
  for (const auto& [body, sign] : kRows) {
    if (!InSign(c, body, sign)) continue;
    const int lord = c.NavamshLord(body);
    // Returning here, pass or fail, ends the search. With the Sun in Aries and the Moon in Taurus
    // only the Sun's navamsha lord is judged, even if the Moon's would have passed.
    return OwnOrExalted(c, lord) && InKendra(c, lord);
  }
  return false;
}

// Unlike Mridanga1, a failing planet does not end the search: any exalted planet whose navamsha
// lord is dignified will do, and that lord may also stand in a trikona.
bool Mridanga2(const clsPlanets& c) {
  if (!OwnOrExalted(c, HouseLord(c, 1))) return false;
  for (int body : kSevenPlanets) {
    const int lord = c.NavamshLord(body);
    if (Exalted(c, body) && (InKendra(c, lord) || InTrikona(c, lord)) && OwnOrExalted(c, lord)) return true;
  }
  return false;
}

// The arc runs forward from the Moon to the Sun, so it survives the wrap at 0 Aries: Moon at 300
// and Sun at 12 give -288, wrapped to 72, which just passes, while Sun at 10 gives 70 and fails.
bool GajaPati1(const clsPlanets& c) {
  return MoonToSun(c) >= 72.0 && InKendra(c, kMoon) && (With(c, kMoon, kJupiter) || OwnOrExalted(c, kMoon));
}
bool GajaPati2(const clsPlanets& c) {
  return InHouse(c, kJupiter, 1) && InKendra(c, kMercury) &&
         (c.IfPlanetAspects(kMercury, HouseLord(c, 9)) || c.IfPlanetAspects(kMercury, HouseLord(c, 11)));
}
// With Aries rising, the three sign lists are the places from which Jupiter (5th, 7th, 9th), Mars
// (4th, 7th, 8th) and Saturn (3rd, 7th, 10th) traditionally aspect Aries. Mars in Virgo, for
// example, reaches it as the 8th sign: 6 + 8 - 1 = 13, wrapped to 1.
bool GajaPati3(const clsPlanets& c) {
  return InSign(c, kLagna, kAries) && InSign(c, kVenus, kAries) && InSign(c, kMercury, kLibra) &&
         InSign(c, kSun, kLibra) && InSign(c, kMoon, kLibra) && InSigns(c, kJupiter, {kLeo, kLibra, kSagittarius}) &&
         InSigns(c, kMars, {kVirgo, kLibra, kCapricorn}) && InSigns(c, kSaturn, {kCancer, kLibra, kAquarius});
}

bool ManMahendra1(const clsPlanets& c) {
  return InHouse(c, kVenus, 2) && (OwnOrExalted(c, kVenus) || InOwnNavamsha(c, kVenus)) &&
         OwnOrExalted(c, HouseLord(c, 1));
}
// Venus must be the only one of the other six planets to aspect the Moon; Rahu and Ketu are not
// asked. The first argument of IfPlanetAspects is the body aspected, the second the one aspecting,
// so swapping them asks a different question.
bool ManMahendra2(const clsPlanets& c) {
  if (MoonToSun(c) < 72.0) return false;
  if (!OwnOrExalted(c, kMoon) && !InOwnNavamsha(c, kMoon)) return false;
  if (!c.IfPlanetAspects(kMoon, kVenus)) return false;
  for (int body : {kJupiter, kSaturn, kMercury, kMars, kSun}) {
    if (c.IfPlanetAspects(kMoon, body)) return false;
  }
  return !c.DayBirth();
}
// Pisces in both sign and navamsha leaves Venus only the last ninth of the sign, from 26°40' to
// 30°.
bool ManMahendra3(const clsPlanets& c) {
  return InSign(c, kLagna, kPisces) && InSign(c, kVenus, kPisces) && c.NavamshSign(kVenus) == kPisces;
}
bool ManMahendra4(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return Exalted(c, lord) && c.IfPlanetAspects(lord, kMoon);
}

// Saturn never aspects the sign it stands in, so the 10th lord cannot be both with Saturn
// and under its aspect: as its conditions stand this yoga never holds.
bool Surendra1(const clsPlanets& c) {
  const int tenth = HouseLord(c, 10);
  return InSigns(c, kSaturn, {kLibra, kCapricorn, kAquarius}) && (InKendra(c, kSaturn) || InTrikona(c, kSaturn)) &&
         With(c, tenth, kSaturn) && c.IfPlanetAspects(tenth, kSaturn);
}
bool Surendra2(const clsPlanets& c) {
  return InHouse(c, kRahu, 5) && With(c, kMoon, kMars) && InHouses(c, kMoon, {2, 3});
}
// Jupiter in house 5 and in a kendra from the Moon confines the Moon to houses 2, 5, 8 and 11.
bool Surendra3(const clsPlanets& c) {
  return InSigns(c, kLagna, {kTaurus, kLeo, kScorpio, kAquarius}) && InHouse(c, kJupiter, 5) &&
         InHouse(c, HouseLord(c, 1), 10) && c.PlanetInKendra(kJupiter, kMoon);
}
// Shared by Surendra4 and Vikrama1, so a change here moves both. Taurus is the Moon's exaltation
// and Cancer its own sign; the navamsha test can pass in any sign.
bool MoonStrong(const clsPlanets& c) {
  return InSigns(c, kMoon, {kTaurus, kCancer}) || InOwnNavamsha(c, kMoon);
}
bool Surendra4(const clsPlanets& c) {
  return (MoonStrong(c) || InHouse(c, kMoon, 9)) && InHouse(c, kSaturn, 10) && InHouse(c, kMars, 2);
}

// House 1 is left out of the Moon's places, so InKendra, which accepts it, cannot stand in for the
// list.
bool Vikrama1(const clsPlanets& c) {
  return MoonToSun(c) >= 72.0 && MoonStrong(c) && InHouses(c, kMoon, {4, 7, 10}) &&
         c.IfPlanetAspects(kMoon, kJupiter) && c.IfPlanetAspects(kMoon, kVenus);
}
bool Vikrama2(const clsPlanets& c) {
  for (int body : kSevenPlanets) {
    if (Exalted(c, body) && c.IfPlanetAspects(body, Dispositor(c, body))) return true;
  }
  return false;
}
// House 1 is both kendra and trikona, so the second term names only 5 and 9 to keep a planet there
// from counting twice. Venus has to be in 11 or 12 and adds nothing itself, so the four must come
// from the other six planets.
bool Vikrama3(const clsPlanets& c) {
  int count = 0;
  for (int body : kSevenPlanets) count += (InKendra(c, body) ? 1 : 0) + (InHouses(c, body, {5, 9}) ? 1 : 0);
  return count >= 4 && (OwnOrExalted(c, kVenus) || Vargottama(c, kVenus)) && InHouses(c, kVenus, {11, 12});
}
bool Vikrama4(const clsPlanets& c) {
  int exalted = 0;
  for (int body : {kMercury, kVenus, kMars, kJupiter, kSaturn}) exalted += Exalted(c, body) ? 1 : 0;
  return OwnOrExalted(c, HouseLord(c, 1)) && InSign(c, kMoon, kCancer) && exalted >= 2;
}

// With Taurus rising the houses fix the signs too: house 4 is Leo, 7 is Scorpio and 10 is
// Aquarius, so all four kendras are occupied.
bool Deva1(const clsPlanets& c) {
  return InSign(c, kLagna, kTaurus) && InSign(c, kMoon, kTaurus) && InHouse(c, kSun, 4) && InHouse(c, kSaturn, 7) &&
         InHouse(c, kJupiter, 10);
}
bool Deva2(const clsPlanets& c) {
  return InSign(c, kLagna, kLibra) && InSign(c, kMoon, kAries) && InSign(c, kSun, kAries) &&
         (c.IfPlanetAspects(kMoon, kJupiter) || c.IfPlanetAspects(kMoon, kVenus) || c.IfPlanetAspects(kMoon, kMercury));
}
// Mars is in house 1 and also the 7th from the Sun, which puts the Sun in house 7.
bool Deva3(const clsPlanets& c) {
  return InHouse(c, kMars, 1) && InSigns(c, kLagna, {kAries, kLeo, kSagittarius}) && InHouseFrom(c, kMars, 7, kSun);
}
// Being vargottama is enough for each of the three, whatever sign it stands in; one body with
// neither dignity fails the whole yoga.
bool Deva4(const clsPlanets& c) {
  if (!InHouse(c, kSun, 3) || !InHouse(c, kMoon, 9) || !InHouse(c, kJupiter, 5)) return false;
  for (int body : {kSun, kMoon, kJupiter}) {
    if (!OwnOrExalted(c, body) && !Vargottama(c, body)) return false;
  }
  return true;
}

// The first debilitated planet decides: the lords of its sign and of the sign opposite
// must both stand in a kendra from the Lagna or from the Moon.
bool Mrigendra1(const clsPlanets& c) {
  for (int body : kSevenPlanets) {
    if (!Debilitated(c, body)) continue;
    const int lord = Dispositor(c, body);
    // A planet's debilitation sign lies opposite its exaltation sign. For the Sun in Libra the two
    // lords are Venus for Libra and Mars for Aries, since 7 + 7 - 1 = 13 wraps to 1.
    const int opposite = LordOfSign(SignFrom(c.Sign(body), 7));
    return (InKendra(c, lord) || c.PlanetInKendra(lord, kMoon)) &&
           (InKendra(c, opposite) || c.PlanetInKendra(opposite, kMoon));
  }
  return false;
}
// The 10th lord can be dignified in house 8 with Leo rising: house 10 is Taurus, house 8 is
// Pisces, and Venus rules the one and is exalted in the other. The gopuramsa count must equal 6,
// so a higher count fails as well.
bool Mrigendra2(const clsPlanets& c) {
  const int tenth = HouseLord(c, 10);
  return InHouse(c, tenth, 8) && OwnOrExalted(c, tenth) && c.PlanetGopuramsa(tenth) == 6;
}
bool Mrigendra3(const clsPlanets& c) {
  if (!InSign(c, kLagna, kCapricorn) || !InSign(c, kJupiter, kCapricorn)) return false;
  for (int body : {kSun, kMars, kSaturn}) {
    const double longitude = c.LysPlnt(body);
    // Leo begins at 120 degrees, so the band is 13°20' to 16°40' of Leo, its fifth navamsha, with
    // both ends included. One of the three planets inside it is enough.
    if (longitude >= 133.333333 && longitude <= 136.666666) return true;
  }
  return false;
}

// The nine navamshas of a sign fall in nine different signs, so sharing both sign and navamsha
// puts Jupiter and Saturn within the same 3°20' stretch.
bool Muni(const clsPlanets& c) {
  return c.NavamshSign(kJupiter) == c.NavamshSign(kSaturn) && With(c, kJupiter, kSaturn) &&
         InHouses(c, kJupiter, {9, 10});
}

// Each string is the key FindRule compares, so a rule can be reached by name only through its row,
// and renaming a key breaks whoever reads it by that name.
constexpr LibraryRule kRules[] = {
    {"RajyaYoga1", RajyaYoga1},     {"RajyaYoga2", RajyaYoga2},     {"RajyaYoga3", RajyaYoga3},
    {"Chhapa", Chhapa},             {"Mridanga1", Mridanga1},       {"Mridanga2", Mridanga2},
    {"GajaPati1", GajaPati1},       {"GajaPati2", GajaPati2},       {"GajaPati3", GajaPati3},
    {"ManMahendra1", ManMahendra1}, {"ManMahendra2", ManMahendra2}, {"ManMahendra3", ManMahendra3},
    {"ManMahendra4", ManMahendra4}, {"Surendra1", Surendra1},       {"Surendra2", Surendra2},
    {"Surendra3", Surendra3},       {"Surendra4", Surendra4},       {"Vikrama1", Vikrama1},
    {"Vikrama2", Vikrama2},         {"Vikrama3", Vikrama3},         {"Vikrama4", Vikrama4},
    {"Deva1", Deva1},               {"Deva2", Deva2},               {"Deva3", Deva3},
    {"Deva4", Deva4},               {"Mrigendra1", Mrigendra1},     {"Mrigendra2", Mrigendra2},
    {"Mrigendra3", Mrigendra3},     {"Muni", Muni},
};
// Catches a row dropped or added by accident, but not a name paired with the wrong function.
static_assert(std::size(kRules) == 29);

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run and nobody
// has to free it.
std::span<const LibraryRule> RoyalYogas() { return kRules; }

}  // namespace YogaLibrary
