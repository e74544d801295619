// SPDX-License-Identifier: GPL-3.0-or-later
// Friends and enemies among the planets, and friendly and hostile signs. Each member keeps
// the lists of the reports it serves; they differ from the natural table and from each
// other, and none is derived from another.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/FriendshipTable.h"
#include "queries/SignLordTable.h"

namespace {

using Lists = std::array<std::vector<int>, 9>;  // by planet 1..9

bool Listed(const Lists& lists, int p, int x) {
  if (p < 1 || p > 9) return false;
  const std::vector<int>& list = lists[static_cast<std::size_t>(p - 1)];
  return std::find(list.begin(), list.end(), x) != list.end();
}

// Natural enemies as the aspect rules count them.
const Lists kEnemies{{{3, 6, 8, 9}, {4, 5}, {1, 5}, {6, 8}, {}, {1, 9}, {2}, {1, 4, 7, 9}, {1, 6, 7, 8}}};

// Enemies whose company in a sign the karaka page reports.
const Lists kCompanyEnemies{
    {{3, 6, 8, 9}, {7}, {1, 7}, {2, 8}, {2}, {1, 9, 7, 4}, {8, 9}, {1, 7, 4, 9}, {1, 6, 8, 7}}};

// Signs friendly, hostile and neutral to each planet.
const Lists kFriendlySigns{
    {{3, 4, 6, 8, 9, 12}, {4}, {10, 11}, {5, 9, 12}, {1, 5, 8}, {2}, {1, 3, 5, 6, 9, 12}, {7, 10}, {1}}};
const Lists kHostileSigns{{{2, 10, 11}, {1, 8, 9}, {5, 9}, {11}, {}, {5}, {}, {1, 4, 5}, {4, 5}}};
const Lists kNeutralSigns{{{},
                           {2, 5, 7, 10, 11},
                           {1, 3, 4, 8},
                           {2, 3, 6, 7},
                           {2, 3, 6, 7, 11},
                           {3, 4, 6, 8, 9, 12},
                           {7, 10, 11},
                           {3, 6, 9, 12},
                           {3, 6, 7, 9, 10, 11, 12}}};

// Natural friends and enemies for compound friendship with the lord of the occupied sign.
const Lists kCompoundFriends{{{4, 5, 7}, {1, 3}, {2, 6, 8, 9}, {1, 5, 7, 9}, {1, 4, 7}, {2, 3, 8}, {1, 2}, {3, 6}, {3, 4}}};
const Lists kCompoundEnemies{
    {{3, 6, 8, 9}, {7}, {1, 7}, {2, 8}, {2, 3}, {1, 4, 7, 9}, {8, 9}, {1, 4, 7, 9}, {1, 6, 8}}};

}  // namespace

int clsPlanets::GrahaRelation(int a, int b) { return FriendshipTable::RelationOf(a, b); }

std::optional<bool> clsPlanets::IsPlanetEnemy(int p, int q) {
  if (Listed(kEnemies, p, q)) return true;
  return std::nullopt;
}

bool clsPlanets::WithEnemy(int p) const {
  if (p < 1 || p > 9) return false;
  const int sign = PlanetRashiNum(p);
  for (int q : kCompanyEnemies[static_cast<std::size_t>(p - 1)]) {
    if (PlanetRashiNum(q) == sign) return true;
  }
  return false;
}

bool clsPlanets::InFriendHouse(int p) const { return p >= 1 && p <= 9 && Listed(kFriendlySigns, p, PlanetRashiNum(p)); }

bool clsPlanets::InEnemyHouse(int p) const { return p >= 1 && p <= 9 && Listed(kHostileSigns, p, PlanetRashiNum(p)); }

bool clsPlanets::InSamaHouse(int p) const { return p >= 1 && p <= 9 && Listed(kNeutralSigns, p, PlanetRashiNum(p)); }

namespace {

// Whether the lord of the sign a planet occupies is its temporal friend: the planet stands
// 2nd, 3rd, 4th, 10th, 11th or 12th from the lord. A planet in its own sign is not.
bool LordIsTemporalFriend(int sign, int lordSign) {
  const int t = Functions::WrapSign(sign - lordSign);
  return t <= 3 || (t >= 9 && t <= 11);
}

}  // namespace

bool clsPlanets::InAdhiMitraHouse(int p) const {
  if (p < 1 || p > 9) return false;
  const int sign = PlanetRashiNum(p);
  const int lord = SignLordTable::LordOfSign(sign);
  return LordIsTemporalFriend(sign, PlanetRashiNum(lord)) && Listed(kCompoundFriends, p, lord);
}

bool clsPlanets::InAdhiSatruHouse(int p) const {
  if (p < 1 || p > 9) return false;
  const int sign = PlanetRashiNum(p);
  const int lord = SignLordTable::LordOfSign(sign);
  return !LordIsTemporalFriend(sign, PlanetRashiNum(lord)) && Listed(kCompoundEnemies, p, lord);
}

int clsPlanets::GrahaMaitriNo() const { return PlanetSerialNumber(SignLordTable::LordOfSign(PlanetRashiNum(7))); }

int clsPlanets::PlanetSerialNumber(int p) {
  static constexpr int kWeekdayOrder[] = {0, 1, 4, 6, 3, 5, 7, 2, 8, 9};
  if (p < 0 || p > 9) return p;
  return kWeekdayOrder[p];
}
