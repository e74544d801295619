// SPDX-License-Identifier: GPL-3.0-or-later
// Nabhasha yogas: patterns of the seven planets taken together, by how many signs they
// fill, which houses they fill, or where chosen groups of them stand. Rahu and Ketu take
// no part; the Lagna only fixes the houses.
#include <array>
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Sorts charts by how the seven planets are spread over signs and houses. AllIn carries most of
// the house patterns by joining a membership test with the count of occupied signs; other rules
// use the count alone or place chosen groups. A few rules depend on others: Yuga gives way to the
// kendra pairs, and Sarpa to the condition behind Maala. Otherwise several can hold for one chart,
// as Shoola and Shringhataka do. No state is kept, and NabhashaYogas returns a view of the name
// table.
int OccupiedSigns(const clsPlanets& c) { return c.SignOccupiedNum(2); }

// All seven planets stand in the houses, which together hold exactly `signs` signs.
bool AllIn(const clsPlanets& c, std::initializer_list<int> houses, int signs) {
  int inside = 0;
  for (int body : kSevenPlanets) {
    if (InHouses(c, body, houses)) ++inside;
  }
  // Where the sign count equals the number of houses listed, no listed house can be empty. Kamala
  // with houses 1, 4, 7 and 10 and a count of 4 needs a planet in each. The count alone would not
  // say where the planets are, and membership alone would accept all seven in one house.
  return OccupiedSigns(c) == signs && inside == 7;
}

bool Gola(const clsPlanets& c) {
  for (int body : {kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn}) {
    // Comparing every other planet with the Sun is enough to prove that all seven share one sign.
    if (!With(c, kSun, body)) return false;
  }
  return true;
}
// The number of signs is the whole test here and in the next three rules; which houses they are
// does not matter. No two of the four can hold together.
bool Shoola(const clsPlanets& c) { return OccupiedSigns(c) == 3; }
bool Vallaki(const clsPlanets& c) { return OccupiedSigns(c) == 7; }
bool Damini(const clsPlanets& c) { return OccupiedSigns(c) == 6; }
bool Pasha(const clsPlanets& c) { return OccupiedSigns(c) == 5; }

bool BeneficsInKendras(const clsPlanets& c) {
  // The Moon is not asked about, although SplitByGroup counts it with the benefics.
  return InKendra(c, kJupiter) && InKendra(c, kVenus) && InKendra(c, kMercury);
}
bool Maala(const clsPlanets& c) { return BeneficsInKendras(c); }
bool Sarpa(const clsPlanets& c) {
  // Refusing the benefic pattern first means Maala and Sarpa never hold for the same chart, even
  // with all six planets in kendras.
  if (BeneficsInKendras(c)) return false;
  return InKendra(c, kSun) && InKendra(c, kMars) && InKendra(c, kSaturn);
}

bool MaleficsInSigns(const clsPlanets& c, std::initializer_list<int> signs) {
  // Only these three planets are examined. The sign lists of Rajju, Mushala and Nala share no
  // sign, so at most one of those rules holds.
  return InSigns(c, kSun, signs) && InSigns(c, kMars, signs) && InSigns(c, kSaturn, signs);
}
bool Rajju(const clsPlanets& c) { return MaleficsInSigns(c, {kAries, kCancer, kLibra, kCapricorn}); }
bool Mushala(const clsPlanets& c) { return MaleficsInSigns(c, {kTaurus, kLeo, kScorpio, kAquarius}); }
bool Nala(const clsPlanets& c) { return MaleficsInSigns(c, {kGemini, kVirgo, kSagittarius, kPisces}); }

// This and the nine rules below take seven houses in a row, wrapping from 12 to 1, and differ in
// the starting house. Seven planets over seven signs means one planet per house, so a chart can
// match only one of the runs.
bool Chhatra(const clsPlanets& c) { return AllIn(c, {7, 8, 9, 10, 11, 12, 1}, 7); }
bool Chapa(const clsPlanets& c) { return AllIn(c, {10, 11, 12, 1, 2, 3, 4}, 7); }
bool ArdhaChandra1(const clsPlanets& c) { return AllIn(c, {2, 3, 4, 5, 6, 7, 8}, 7); }
bool ArdhaChandra2(const clsPlanets& c) { return AllIn(c, {3, 4, 5, 6, 7, 8, 9}, 7); }
bool ArdhaChandra3(const clsPlanets& c) { return AllIn(c, {5, 6, 7, 8, 9, 10, 11}, 7); }
bool ArdhaChandra4(const clsPlanets& c) { return AllIn(c, {6, 7, 8, 9, 10, 11, 12}, 7); }
bool ArdhaChandra5(const clsPlanets& c) { return AllIn(c, {8, 9, 10, 11, 12, 1, 2}, 7); }
bool ArdhaChandra6(const clsPlanets& c) { return AllIn(c, {9, 10, 11, 12, 1, 2, 3}, 7); }
bool ArdhaChandra7(const clsPlanets& c) { return AllIn(c, {11, 12, 1, 2, 3, 4, 5}, 7); }
bool ArdhaChandra8(const clsPlanets& c) { return AllIn(c, {12, 1, 2, 3, 4, 5, 6}, 7); }
// Seven planets over six signs: one house holds two and the other five hold one each. Samudra
// works the same way on the even houses.
bool Chakra(const clsPlanets& c) { return AllIn(c, {1, 3, 5, 7, 9, 11}, 6); }
bool Samudra(const clsPlanets& c) { return AllIn(c, {2, 4, 6, 8, 10, 12}, 6); }

// Two kendras side by side hold all seven.
bool Gada(const clsPlanets& c) {
  // Without this check all seven planets in house 4 would pass, since the pair 1 and 4 would
  // already contain them.
  if (OccupiedSigns(c) != 2) return false;
  // The last pair wraps round from 10 to 1. Opposite kendras are not listed here; they belong to
  // Shakata and Vihaga.
  for (auto pair : {std::array{1, 4}, std::array{4, 7}, std::array{7, 10}, std::array{10, 1}}) {
    int inside = 0;
    for (int body : kSevenPlanets) {
      if (InHouses(c, body, {pair[0], pair[1]})) ++inside;
    }
    if (inside == 7) return true;
  }
  return false;
}
bool Shakata(const clsPlanets& c) { return AllIn(c, {1, 7}, 2); }
bool Vihaga(const clsPlanets& c) { return AllIn(c, {4, 10}, 2); }
// Two signs that are not both kendras: the three kendra pairs are yogas of their own.
bool Yuga(const clsPlanets& c) {
  // Planets filling houses 2 and 3 reach the count below, while houses 1 and 4 stop here as Gada.
  // Another two-sign rule would have to be excluded here too to keep Yuga apart from it.
  if (Gada(c) || Shakata(c) || Vihaga(c)) return false;
  return OccupiedSigns(c) == 2;
}

// The benefics in one pair of houses and the Sun, Mars and Saturn in the other.
bool SplitByGroup(const clsPlanets& c, std::initializer_list<int> benefics, std::initializer_list<int> malefics) {
  // There is no sign count, so a group may gather in one house of its pair and leave the other
  // empty. Vajra and Yava swap the two lists, which have no house in common, so they exclude each
  // other.
  for (int body : {kJupiter, kVenus, kMercury, kMoon}) {
    if (!InHouses(c, body, benefics)) return false;
  }
  for (int body : {kSun, kMars, kSaturn}) {
    if (!InHouses(c, body, malefics)) return false;
  }
  return true;
}
bool Vajra(const clsPlanets& c) { return SplitByGroup(c, {1, 7}, {4, 10}); }
bool Yava(const clsPlanets& c) { return SplitByGroup(c, {4, 10}, {1, 7}); }

// The three rules from here take houses four apart, starting from 1, 2 and 3. Each of the three
// houses must hold at least one planet.
bool Shringhataka(const clsPlanets& c) { return AllIn(c, {1, 5, 9}, 3); }
bool Hala1(const clsPlanets& c) { return AllIn(c, {2, 6, 10}, 3); }
bool Hala2(const clsPlanets& c) { return AllIn(c, {3, 7, 11}, 3); }
bool Kamala(const clsPlanets& c) { return AllIn(c, {1, 4, 7, 10}, 4); }
bool Vapee1(const clsPlanets& c) { return AllIn(c, {2, 5, 8, 11}, 4); }
bool Vapee2(const clsPlanets& c) { return AllIn(c, {3, 6, 9, 12}, 4); }
// Four houses in a row, starting from each kendra in turn; the last, Danda, wraps from 12 to 1.
// Neighbouring runs share a kendra but can never both match, because all four houses must be
// filled.
bool Yupa(const clsPlanets& c) { return AllIn(c, {1, 2, 3, 4}, 4); }
bool Shara(const clsPlanets& c) { return AllIn(c, {4, 5, 6, 7}, 4); }
bool Shakti(const clsPlanets& c) { return AllIn(c, {7, 8, 9, 10}, 4); }
bool Danda(const clsPlanets& c) { return AllIn(c, {10, 11, 12, 1}, 4); }

// The names carry a suffix that the functions lack, so a search for the full table name will not
// find the rule's code.
constexpr LibraryRule kRules[] = {
    {"Gola_Nabhasha", Gola},
    {"Shoola_Nabhasha", Shoola},
    {"Yuga_Nabhasha", Yuga},
    {"Vallaki_Nabhasha", Vallaki},
    {"Damini_Nabhasha", Damini},
    {"Pasha_Nabhasha", Pasha},
    {"Maala_Nabhasha", Maala},
    {"Sarpa_Nabhasha", Sarpa},
    {"Rajju_Nabhasha", Rajju},
    {"Mushala_Nabhasha", Mushala},
    {"Nala_Nabhasha", Nala},
    {"Chhatra_Nabhasha", Chhatra},
    {"Chapa_Nabhasha", Chapa},
    {"ArdhaChandra1_Nabhasha", ArdhaChandra1},
    {"ArdhaChandra2_Nabhasha", ArdhaChandra2},
    {"ArdhaChandra3_Nabhasha", ArdhaChandra3},
    {"ArdhaChandra4_Nabhasha", ArdhaChandra4},
    {"ArdhaChandra5_Nabhasha", ArdhaChandra5},
    {"ArdhaChandra6_Nabhasha", ArdhaChandra6},
    {"ArdhaChandra7_Nabhasha", ArdhaChandra7},
    {"ArdhaChandra8_Nabhasha", ArdhaChandra8},
    {"Chakra_Nabhasha", Chakra},
    {"Samudra_Nabhasha", Samudra},
    {"Gada_Nabhasha", Gada},
    {"Shakata_Nabhasha", Shakata},
    {"Vihaga_Nabhasha", Vihaga},
    {"Vajra_Nabhasha", Vajra},
    {"Yava_Nabhasha", Yava},
    {"Shringhataka_Nabhasha", Shringhataka},
    {"Hala1_Nabhasha", Hala1},
    {"Hala2_Nabhasha", Hala2},
    {"Kamala_Nabhasha", Kamala},
    {"Vapee1_Nabhasha", Vapee1},
    {"Vapee2_Nabhasha", Vapee2},
    {"Yupa_Nabhasha", Yupa},
    {"Shara_Nabhasha", Shara},
    {"Shakti_Nabhasha", Shakti},
    {"Danda_Nabhasha", Danda},
};
// The count has to change together with the table; a forgotten or doubled entry stops the build.
static_assert(std::size(kRules) == 38);

}  // namespace

std::span<const LibraryRule> NabhashaYogas() { return kRules; }

}  // namespace YogaLibrary
