// SPDX-License-Identifier: GPL-3.0-or-later
// Longevity yogas (Amitayu, Purnayu, Shatadhika) and the Rudra, Paravata and Devamsha yogas.
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Tests a chart for long life and for the Rudra, Paravata and Devamsha groups, using the houses,
// signs and aspects of planets and house lords. Conditions that several rules share sit in helpers
// such as MaleficsInUpachaya and ShatadhikaBase, and each rule adds its own on top. Dignity here
// also covers a planet whose navamsha sign equals its birth sign. The rules keep no state and do
// not call one another; a fixed table pairs each with its name, and LongevityYogas returns a view
// of it.
bool Dignified(const clsPlanets& c, int body) { return OwnOrExalted(c, body) || c.NavamshSign(body) == c.Sign(body); }
// The two groups overlap in house 1, so together they accept houses 1, 4, 5, 7, 9 and 10.
bool KendraOrTrikona(const clsPlanets& c, int body) { return InKendra(c, body) || InTrikona(c, body); }

// The bodies may share a house or spread over several, and listed houses may stay empty. An empty
// body list gives true.
bool AllInHouses(const clsPlanets& c, std::initializer_list<int> bodies, std::initializer_list<int> houses) {
  for (int body : bodies) {
    if (!InHouses(c, body, houses)) return false;
  }
  return true;
}

int CountExalted(const clsPlanets& c) {
  int count = 0;
  for (int body : kSevenPlanets) count += Exalted(c, body) ? 1 : 0;
  return count;
}

// Only houses 3, 6 and 11 pass; one of the three planets elsewhere, house 10 included, fails the
// test.
bool MaleficsInUpachaya(const clsPlanets& c) { return AllInHouses(c, {kSun, kMars, kSaturn}, {3, 6, 11}); }

bool Amitayu(const clsPlanets& c) {
  // Cancer rising fixes the signs behind the house tests: Jupiter and the Moon are in house 1, and
  // the Sun, Mars and Saturn must be in Virgo, Sagittarius or Taurus.
  return MaleficsInUpachaya(c) && InSign(c, kLagna, kCancer) && InSign(c, kJupiter, kCancer) &&
         InSign(c, kMoon, kCancer) && InKendra(c, kMercury) && InKendra(c, kVenus);
}
bool Purnayu1(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return InKendra(c, kMoon) && InKendra(c, kJupiter) && InKendra(c, kMercury) && InKendra(c, kVenus) &&
         (With(c, lord, kMoon) || With(c, lord, kMercury) || With(c, lord, kVenus) || With(c, lord, kJupiter) ||
          c.IfPlanetAspects(lord, kJupiter));
}
bool Purnayu2(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // Both With tests share the lord, so Jupiter and Venus end up in the same kendra as the lord.
  return InKendra(c, lord) && With(c, lord, kJupiter) && With(c, lord, kVenus);
}
bool Purnayu3(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // The five malefics must all be clear of house 8 before anything else counts; one of them there
  // ends the rule.
  for (int body : {kSun, kMars, kSaturn, kRahu, kKetu}) {
    if (InHouse(c, body, 8)) return false;
  }
  // With Aries or Libra rising one planet, Mars or Venus, rules both house 1 and house 8, so the
  // last test then asks about a planet and itself.
  return CountExalted(c) >= 3 && OwnOrExalted(c, lord) && With(c, lord, HouseLord(c, 8));
}
bool Purnayu4(const clsPlanets& c) {
  const int eighth = HouseLord(c, 8);
  for (int body : kSevenPlanets) {
    // The same exalted planet has to share its sign with both Saturn and the 8th lord. Two exalted
    // planets cannot each supply half.
    if (Exalted(c, body) && With(c, body, kSaturn) && With(c, body, eighth)) return true;
  }
  return false;
}
bool Purnayu5(const clsPlanets& c) {
  return MaleficsInUpachaya(c) && KendraOrTrikona(c, kMoon) && KendraOrTrikona(c, kJupiter) &&
         KendraOrTrikona(c, kVenus) && KendraOrTrikona(c, kMercury);
}
bool Purnayu6(const clsPlanets& c) {
  return MaleficsInUpachaya(c) && AllInHouses(c, {kJupiter, kVenus, kMercury}, {6, 7, 8});
}
bool Purnayu7(const clsPlanets& c) {
  // A Lagna lord that is the Sun, Mars or Saturn would have to be in house 6 or 12 and in a kendra
  // at once. So Aries, Leo, Scorpio, Capricorn and Aquarius rising can never pass.
  return AllInHouses(c, {kSun, kMars, kSaturn}, {6, 12}) && InKendra(c, HouseLord(c, 1));
}
bool Purnayu8(const clsPlanets& c) {
  // The nodes are always opposite each other, so barring both from house 8 bars them from house 2
  // too.
  return Exalted(c, HouseLord(c, 10)) && (InHouse(c, kSun, 8) || InHouse(c, kMars, 8) || InHouse(c, kSaturn, 8)) &&
         !InHouse(c, kRahu, 8) && !InHouse(c, kKetu, 8);
}
// The chain runs from the 8th lord through two dispositors; the kendra test asks about the
// lord of the sign the second dispositor occupies.
bool Purnayu9(const clsPlanets& c) {
  // With Aries rising the 8th lord is Mars. Mars in Taurus gives Venus as first, Venus in Gemini
  // gives Mercury as second, and Mercury in Leo leaves the Sun to be tested for a kendra. A planet
  // in its own sign is its own dispositor, and the chain stays there.
  const int first = Dispositor(c, HouseLord(c, 8));
  const int second = Dispositor(c, first);
  return InKendra(c, HouseLord(c, 1)) && InKendra(c, Dispositor(c, second));
}
bool Purnayu10(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  // Kendra and trikona meet only in house 1, so the lord must be exalted in the rising sign. Of
  // these four signs only Virgo allows it, with Mercury there.
  return InSigns(c, kLagna, {kGemini, kVirgo, kSagittarius, kPisces}) && InKendra(c, lord) && InTrikona(c, lord) &&
         Exalted(c, lord);
}
bool Purnayu11(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  int count = 0;
  // The kendras are counted from the Lagna lord, not from the Lagna. The four Lagnas are ruled by
  // Mercury or Jupiter, so the lord is never one of the three planets counted.
  for (int body : {kSun, kMars, kSaturn}) count += c.PlanetInKendra(body, lord) ? 1 : 0;
  // Exactly two: a third planet in a kendra from the lord makes the rule fail.
  return InSigns(c, kLagna, {kGemini, kVirgo, kSagittarius, kPisces}) && count == 2;
}

bool ShatadhikaBase(const clsPlanets& c) {
  return Dignified(c, kSun) && Dignified(c, kJupiter) && Dignified(c, kMars) && InHouse(c, kMoon, 1);
}
bool Shatadhika1(const clsPlanets& c) {
  return ShatadhikaBase(c) && AllInHouses(c, {kSun, kJupiter, kMars}, {9});
}
bool Shatadhika2(const clsPlanets& c) {
  // AllInHouses looks at houses of the birth chart, so navamsha signs need this separate lookup.
  auto navamshaIn = [&c](int body, std::initializer_list<int> signs) {
    for (int sign : signs) {
      if (c.NavamshSign(body) == sign) return true;
    }
    return false;
  };
  return ShatadhikaBase(c) && navamshaIn(kSun, {kCapricorn, kAquarius}) && navamshaIn(kJupiter, {kCapricorn}) &&
         navamshaIn(kMars, {kCapricorn, kAquarius});
}

bool Rudra1(const clsPlanets& c) {
  // The Saturn branch can only help Sagittarius rising, whose 3rd house is Aquarius. For Pisces
  // rising the 3rd is Taurus, ruled by Venus, which leaves the Sun in house 11 as the only way.
  return InSigns(c, kLagna, {kSagittarius, kPisces}) && InHouse(c, kJupiter, 12) &&
         (InHouse(c, kSun, 11) || (HouseLord(c, 3) == kSaturn && InHouse(c, kSaturn, 11)));
}
// Follows two links: the 9th lord, then the lord of that planet's navamsha. Only the last planet's
// house is tested.
bool Rudra2(const clsPlanets& c) { return InHouses(c, c.NavamshLord(HouseLord(c, 9)), {4, 5}); }
bool Rudra3(const clsPlanets& c) {
  return Dignified(c, kMercury) && Dignified(c, kJupiter) &&
         (With(c, kMercury, kJupiter) || c.IfPlanetAspects(kMercury, kJupiter));
}

bool Paravata1(const clsPlanets& c) {
  return InHouse(c, kJupiter, 1) && InKendra(c, kMercury) && c.IfPlanetAspects(kMercury, HouseLord(c, 9));
}
bool Paravata2(const clsPlanets& c) {
  return (InSigns(c, kSaturn, {kCapricorn, kAquarius, kLibra}) || KendraOrTrikona(c, kSaturn)) &&
         (c.IfPlanetAspects(kSaturn, HouseLord(c, 2)) || c.IfPlanetAspects(kSaturn, HouseLord(c, 11)));
}
bool Paravata3(const clsPlanets& c) {
  return InHouse(c, kMoon, 1) && InHouse(c, kJupiter, 4) && InHouse(c, kVenus, 10) &&
         InSigns(c, kSaturn, {kCapricorn, kAquarius, kLibra});
}
// Rahu and Ketu always stand on opposite sides, so one of them is always in houses 10 to 3:
// as its conditions stand this yoga never holds.
bool Paravata4(const clsPlanets& c) {
  return AllInHouses(c, {kMercury, kVenus, kJupiter, kMoon}, {1, 2, 3, 10, 11, 12}) &&
         AllInHouses(c, {kSun, kMars, kSaturn, kRahu, kKetu}, {4, 5, 6, 7, 8, 9});
}

bool Devamsha1(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  for (int body : kSevenPlanets) {
    if (Debilitated(c, body) && With(c, body, lord)) return false;
  }
  return InHouse(c, kRahu, 10) && InHouse(c, kSaturn, 11) && c.IfPlanetAspects(kSaturn, HouseLord(c, 9));
}
bool Devamsha2(const clsPlanets& c) {
  int count = 0;
  for (int body : kSevenPlanets) {
    if (!Debilitated(c, body)) continue;
    // The sign opposite a planet's debilitation is its exaltation sign. The Sun in Libra points to
    // Aries, so its navamsha lord must be Mars unless the first test already passed. A planet that
    // passes both tests still counts once.
    if (c.SashtiAmshaBenefic(body) || c.NavamshLord(body) == LordOfSign(SignFrom(c.Sign(body), 7))) ++count;
  }
  return count >= 2;
}
bool Linked(const clsPlanets& c, int a, int b) {
  return With(c, a, b) || c.PlanetInKendra(a, b) || c.IfPlanetAspects(a, b);
}
bool Devamsha3(const clsPlanets& c) {
  const int ninth = HouseLord(c, 9);
  const int second = HouseLord(c, 2);
  // The tie between the 9th and 2nd lords is required; after it any one of the three Linked pairs
  // will do. One planet can hold both ends of such a pair, as Saturn does for houses 9 and 10 with
  // Taurus rising.
  return (With(c, ninth, second) || c.IfPlanetAspects(ninth, second)) &&
         (Linked(c, ninth, HouseLord(c, 10)) || Linked(c, HouseLord(c, 5), HouseLord(c, 6)) ||
          Linked(c, HouseLord(c, 6), HouseLord(c, 7)));
}

constexpr LibraryRule kRules[] = {
    {"Amitayu", Amitayu},         {"Purnayu1", Purnayu1},       {"Purnayu2", Purnayu2},
    {"Purnayu3", Purnayu3},       {"Purnayu4", Purnayu4},       {"Purnayu5", Purnayu5},
    {"Purnayu6", Purnayu6},       {"Purnayu7", Purnayu7},       {"Purnayu8", Purnayu8},
    {"Purnayu9", Purnayu9},       {"Purnayu10", Purnayu10},     {"Purnayu11", Purnayu11},
    {"Shatadhika1", Shatadhika1}, {"Shatadhika2", Shatadhika2}, {"Rudra1", Rudra1},
    {"Rudra2", Rudra2},           {"Rudra3", Rudra3},           {"Paravata1", Paravata1},
    {"Paravata2", Paravata2},     {"Paravata3", Paravata3},     {"Paravata4", Paravata4},
    {"Devamsha1", Devamsha1},     {"Devamsha2", Devamsha2},     {"Devamsha3", Devamsha3},
};
// Fails the build when an entry is lost or added without changing the count. It cannot notice a
// name paired with the wrong function.
static_assert(std::size(kRules) == 24);

}  // namespace

std::span<const LibraryRule> LongevityYogas() { return kRules; }

}  // namespace YogaLibrary
