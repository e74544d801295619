// SPDX-License-Identifier: GPL-3.0-or-later
// Sources of the grades:
// - Yoni: the fourteen animals, the nakshatras that carry them and the seven pairs of sworn
//   enemies (Horse-Buffalo, Elephant-Lion, Sheep-Monkey, Serpent-Mongoose, Dog-Deer,
//   Cat-Rat, Cow-Tiger) are those of Muhurta Chintamani (Vivaha Prakarana). The grades in
//   between (4 same, 3 friendly, 2 neutral, 1 unfriendly, 0 sworn enemies) follow the
//   14 x 14 yoni table of the North Indian almanacs in its symmetric printing, as the open
//   PyJHora library publishes it. Other printings differ by direction in two cells
//   (Horse-Deer 3 against 1, Buffalo-Lion 1 against 2); the symmetric one grades both 1.
// - Graha Maitri: the natural friendships of the planets of Brihat Parashara Hora Shastra
//   (the chart's friendship table), graded the classical way: 5 for the same lord or mutual
//   friends, 4 friend and neutral, 3 mutual neutrals, 1 friend and enemy, 0.5 neutral and
//   enemy, 0 mutual enemies.
// - Rasi: the Bhakoot rule: the same sign and the 1/7, 3/11 and 4/10 placements give full
//   points, the 2/12, 5/9 and 6/8 placements none.
// - Vashya, Tara, Gana and Nadi: the usual North Indian ashtakoota rules.
#include "matching/KootaGrades.h"

#include <array>
#include <stdexcept>
#include <string>

#include "queries/FriendshipTable.h"

namespace KootaGrades {

namespace {

void CheckKey(int key, int last, const char* what) {
  if (key < 1 || key > last) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(key) + " outside 1.." + std::to_string(last));
  }
}

// Rows the boy's yoni, columns the girl's, in yoni-number order.
constexpr std::array<std::array<int, kYoniCount>, kYoniCount> kYoni{{
    //  Hor Ele She Ser Dog Cat Rat Cow Buf Tig Dee Mon Mgs Lio
    {{4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 1, 3, 2, 1}},  // Horse
    {{2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0}},  // Elephant
    {{2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1}},  // Sheep
    {{3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2}},  // Serpent
    {{2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1}},  // Dog
    {{2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1}},  // Cat
    {{2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2}},  // Rat
    {{1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1}},  // Cow
    {{0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1}},  // Buffalo
    {{1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1}},  // Tiger
    {{1, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1}},  // Deer
    {{3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2}},  // Monkey
    {{2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2}},  // Mongoose
    {{1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4}},  // Lion
}};

constexpr const char* kAnimals[kYoniCount] = {"Horse", "Elephant", "Sheep", "Serpent", "Dog",
                                              "Cat", "Rat", "Cow", "Buffalo", "Tiger",
                                              "Deer", "Monkey", "Mongoose", "Lion"};


}  // namespace

int YoniPoints(int boyYoni, int girlYoni) {
  CheckKey(boyYoni, kYoniCount, "yoni");
  CheckKey(girlYoni, kYoniCount, "yoni");
  return kYoni[boyYoni - 1][girlYoni - 1];
}

QString YoniAnimal(int yoni) {
  CheckKey(yoni, kYoniCount, "yoni");
  return QString::fromLatin1(kAnimals[yoni - 1]);
}

double GrahaMaitriPoints(int boyLord, int girlLord) {
  CheckKey(boyLord, kLordCount, "lord");
  CheckKey(girlLord, kLordCount, "lord");
  // Natural friendship as the chart reads it (body numbers 1 Sun .. 7 Moon).
  const int a = FriendshipTable::RelationOf(boyLord, girlLord);
  const int b = FriendshipTable::RelationOf(girlLord, boyLord);
  const int friends = (a == FriendshipTable::Friend) + (b == FriendshipTable::Friend);
  const int enemies = (a == FriendshipTable::Enemy) + (b == FriendshipTable::Enemy);
  if (friends == 2) return 5;
  if (enemies == 2) return 0;
  if (friends == 1 && enemies == 1) return 1;
  if (friends == 1) return 4;
  if (enemies == 1) return 0.5;
  return 3;
}

double RasiPoints(int boySign, int girlSign) {
  CheckKey(boySign, kSignCount, "sign");
  CheckKey(girlSign, kSignCount, "sign");
  // The girl's sign counted from the boy's, 1..12; the count the other way is 14 minus it
  // (or 1 for the same sign), so the rule gives both directions the same points.
  const int place = (girlSign - boySign + kSignCount) % kSignCount + 1;
  switch (place) {
    case 1: case 3: case 4: case 7: case 10: case 11:
      return 7;
    default:
      return 0;
  }
}

double VarnaPoints(int boyRank, int girlRank) { return boyRank >= girlRank ? 1 : 0; }

std::optional<double> VashyaPoints(int boyGroup, int girlGroup) {
  // Rows the boy's group, columns the girl's: human, quadruped, water, wild, insect.
  static constexpr double kVashya[kVashyaGroupCount][kVashyaGroupCount] = {
      {2, 1, 0.5, 0, 1},
      {0.5, 2, 2, 0, 2},
      {0.5, 2, 2, 0, 2},
      {0, 0, 0.5, 2, 0.5},
      {1, 2, 2, 0.5, 2},
  };
  if (boyGroup < 1 || boyGroup > kVashyaGroupCount || girlGroup < 1 || girlGroup > kVashyaGroupCount) {
    return std::nullopt;
  }
  return kVashya[boyGroup - 1][girlGroup - 1];
}

int TaraNumber(int ownNakshatra, int otherNakshatra) {
  CheckKey(ownNakshatra, 27, "nakshatra");
  CheckKey(otherNakshatra, 27, "nakshatra");
  const int own = (ownNakshatra - 1) % 9;
  const int other = (otherNakshatra - 1) % 9;
  return (own - other + 9) % 9 + 1;
}

double TaraPoints(int boyTara, int girlTara) {
  const auto adverse = [](int tara) { return tara == 3 || tara == 5 || tara == 7; };
  return adverse(girlTara) || adverse(boyTara) ? 1.5 : 3;
}

std::optional<double> GanaPoints(int boyGana, int girlGana) {
  // Indexed by gana number: 1 Rakshasa, 2 Manushya, 3 Deva.
  static constexpr double kGana[3][3] = {
      {6, 0, 1},  // Rakshasa boy
      {0, 6, 5},  // Manushya boy
      {0, 6, 6},  // Deva boy
  };
  if (boyGana < 1 || boyGana > 3 || girlGana < 1 || girlGana > 3) return std::nullopt;
  return kGana[boyGana - 1][girlGana - 1];
}

double NadiPoints(int boyNadi, int girlNadi) { return boyNadi == girlNadi ? 0 : 8; }

}  // namespace KootaGrades
