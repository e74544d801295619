// SPDX-License-Identifier: GPL-3.0-or-later
// The padas of the twelve houses by both rules, the drekkana signs by the cyclic and the
// Somanath methods, the Krishna Mishra navamsha, and the calculator's creation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

// Checks padas, drekkana signs and navamshas, and above all when the calculator's tables are
// filled. The pada tables are built at creation and keep that chart even after another Cast, so a
// new chart needs Renew. The drekkana table starts at zero and is filled by a request of kind 2 or
// 3, the last one winning. The Krishna Mishra navamsha needs no earlier call. Rows drops slot 0 of
// a table, since houses count from 1.
std::vector<int> Rows(const std::array<int, 13>& table) { return std::vector<int>(table.begin() + 1, table.end()); }

// Lagna in Aries; the Sun in Leo, Mercury in Virgo, Venus in Capricorn, Mars in Cancer,
// Jupiter in Taurus, Saturn in Aries, the Moon in Taurus.
constexpr Planets kPadaChart{130, 160, 280, 100, 40, 10, 50, 200, 20};

TEST(JaiminiCreation, FillsThePadasAndTheHouseVarnadasAndFollowsANewChart) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(5, kPadaChart);
  // The traditional pada lies as far beyond the lord as the lord lies from the house. For Aries,
  // Mars in Cancer is three signs on, and three more reach Libra, 7.
  EXPECT_EQ(Rows(Peer::Padas(j, 1)), (std::vector<int>{7, 6, 9, 12, 5, 6, 1, 12, 7, 4, 3, 4}));
  // If that pada falls on the house itself or its seventh, the conditional rule takes the tenth
  // sign from it: 7 becomes 4 for house 1, and 5 becomes 2 for house 5. Other houses keep their
  // value.
  EXPECT_EQ(Rows(Peer::Padas(j, 2)), (std::vector<int>{4, 6, 6, 12, 2, 3, 10, 12, 7, 1, 3, 4}));
  EXPECT_EQ(j.HouseVarnada(0), j.VarnadaLagnaSign(2));
  // House Varnadas are indexed from 0, unlike the padas, which start at 1.
  for (int i = 0; i < 12; ++i) EXPECT_GE(j.HouseVarnada(i), 1) << i;

  // A new calculator over a new chart: Mars moved to Aries.
  Planets moved = kPadaChart;
  // Index 3 is Mars, the lord of the Lagna here, so the move changes the first pada.
  moved.at(3) = 15;
  sky.Cast(5, moved);
  EXPECT_EQ(sky.Jaimini().ArudhaLagna(1), 7) << "the old calculator keeps its chart's tables";
  clsJaiminiSystem& fresh = sky.Renew();
  EXPECT_EQ(fresh.ArudhaLagna(1), 1);
  EXPECT_EQ(fresh.ArudhaLagna(2), 10);
}

TEST(JaiminiCreation, MinToDecReadsHoursAndMinutes) {
  EXPECT_EQ(clsJaiminiSystem::MinToDec(6.30), 390);
  EXPECT_EQ(clsJaiminiSystem::MinToDec(0), 0);
  // The digits after the point are minutes, so 23.59 is 23 x 60 + 59. Such a fraction has no exact
  // binary form, and plain truncation could lose a minute.
  EXPECT_EQ(clsJaiminiSystem::MinToDec(23.59), 1439);
}

TEST(JaiminiPadas, TheLagnaLordThroughTheSignsAndTheTableBounds) {
  struct Case {
    double mars;
    int traditional, conditional;
  };
  // Mars at 280 is in Capricorn, nine signs on, and nine more give 7. That is the seventh from
  // Aries, so the conditional pada is 4 although Mars himself is in the tenth.
  const Case cases[] = {{10, 1, 10}, {70, 5, 5}, {100, 7, 4}, {190, 1, 10}, {280, 7, 4}};
  for (const Case& c : cases) {
    Sky sky;
    Planets p = kPadaChart;
    p.at(3) = c.mars;
    clsJaiminiSystem& j = sky.Cast(5, p);
    EXPECT_EQ(j.ArudhaLagna(1), c.traditional) << c.mars;
    EXPECT_EQ(j.ArudhaLagna(2), c.conditional) << c.mars;
    EXPECT_EQ(j.JaiminiPadaSign(1, 7), c.conditional) << "any kind but 1 reads the conditional table";
  }
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(5, kPadaChart);
  // This is the pada of the twelfth house: from Pisces to Jupiter in Taurus is two signs, and two
  // more reach Cancer under both rules.
  EXPECT_EQ(j.UpaPadaLagna(1), 4);
  EXPECT_EQ(j.UpaPadaLagna(2), 4);
  // House 0 reads as 0 in both tables; houses outside 0 to 12 throw.
  EXPECT_EQ(j.JaiminiPadaSign(0, 1), 0);
  EXPECT_EQ(j.JaiminiPadaSign(0, 2), 0);
  EXPECT_THROW(j.JaiminiPadaSign(13, 1), std::out_of_range);
  EXPECT_THROW(j.JaiminiPadaSign(-1, 2), std::out_of_range);
}

TEST(JaiminiVariants, TheThreeSignsOfAWholeChart) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(17.5, {125, 152, 283, 95, 52, 8, 44, 71, 251});
  const int cyclic[] = {2, 1, 4, 5, 10, 6, 1, 5, 8, 2};
  const int somanath[] = {2, 7, 6, 11, 9, 10, 1, 11, 5, 2};
  const int krishnaMishra[] = {6, 8, 6, 9, 2, 6, 3, 8, 1, 4};
  // Kinds 2 and 3 alternate for each body, so each request must refill the shared drekkana table.
  for (int body = 0; body <= 9; ++body) {
    EXPECT_EQ(j.JmnDrkSign(body, 2), cyclic[body]) << body;
    EXPECT_EQ(j.JmnDrkSign(body, 3), somanath[body]) << body;
    EXPECT_EQ(j.kmNavSign(body), krishnaMishra[body]) << body;
  }
}

TEST(JaiminiVariants, DrekkanaBoundaries) {
  struct Case {
    double longitude;
    int kind, sign;
  };
  // Kind 2 counts ten-degree parts round the zodiac, and exactly 10 opens the second part. Kind 3
  // still puts 10 in the first part; it runs forward through odd signs and backward through even
  // ones, so Taurus starts at 12 and late Cancer reaches 7.
  const Case cases[] = {
      {0, 2, 1},   {9.99, 2, 1}, {10, 2, 2},   {119.99, 2, 12}, {120, 2, 1},  {359.99, 2, 12},
      {0, 3, 1},   {10, 3, 1},   {10.01, 3, 2}, {30.5, 3, 12},  {115, 3, 7},  {125, 3, 7},
      {5, 3, 1},   {245, 3, 1},
  };
  for (const Case& c : cases) {
    Sky sky;
    clsJaiminiSystem& j = sky.Cast(c.longitude, {});
    EXPECT_EQ(j.DrekkanaLagna(c.kind), c.sign) << c.longitude << " kind " << c.kind;
  }
}

TEST(JaiminiVariants, TheDrekkanaTableKeepsTheLastMethod) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(17.5, {125, 152, 283, 95, 52, 8, 44, 71, 251});
  EXPECT_EQ(j.TraditionalDrekkanaLagna(), 0) << "nothing filled yet";
  EXPECT_EQ(j.DrekkanaLagna(1), 0);
  EXPECT_EQ(Peer::DrekkanaSigns(j), (std::array<int, 10>{})) << "kind 1 leaves the table alone";
  // Mars is 9 by kind 3 and 10 by kind 2. Getting 9 again from kind 1 shows that it reads the
  // table as it was left.
  EXPECT_EQ(j.JmnDrkSign(4, 3), 9);
  EXPECT_EQ(j.JmnDrkSign(4, 1), 9);
  // Called for its effect alone: it refills the table that the next line reads.
  j.JmnDrkSign(0, 2);
  EXPECT_EQ(j.TraditionalDrekkanaLagna(), 2);
  EXPECT_THROW(j.JmnDrkSign(10, 2), std::out_of_range);
}

TEST(JaiminiVariants, KrishnaMishraNavamshaAndTheSexOfTheNative) {
  struct Case {
    double longitude;
    int sign;
  };
  // Odd signs count forward and even signs backward. Taurus starts at 12, Gemini at 10, so 72, in
  // Gemini's fourth part, gives 10, 11, 12, 1.
  const Case cases[] = {{0, 1}, {30, 12}, {239.9, 1}, {10.0 / 3.0, 2}, {72, 1}, {175, 11}};
  for (const Case& c : cases) {
    Sky sky;
    clsJaiminiSystem& j = sky.Cast(c.longitude, {});
    EXPECT_EQ(j.kmNavSign(0), c.sign) << c.longitude;
    EXPECT_EQ(j.NavamshLagna(2), c.sign) << c.longitude;
  }
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(101, {});  // 11 deg Cancer: ordinary navamsha Libra
  EXPECT_EQ(j.NavamshLagna(1), 7);
  // Cancer counts back from Gemini, and 11 degrees is the fourth part: 3, 2, 1, 12.
  EXPECT_EQ(j.kmNavSign(0), 12);
  EXPECT_EQ(j.NavamshLagna(0), 0);
  EXPECT_EQ(j.NavamshLagna(3), 0);
  // A body out of range gives 0 here, whereas JmnDrkSign throws.
  EXPECT_EQ(j.kmNavSign(13), 0);
  // Only sex 1 selects the ordinary navamsha; an unset 0 is treated like 2.
  for (const auto& [sex, sign] : {std::pair{1, 7}, std::pair{2, 12}, std::pair{0, 12}}) {
    sky.Fixture().Chart().Person().setSex(sex);
    EXPECT_EQ(j.JaiminiNavamshSign(0), sign) << "sex " << sex;
  }
}

}  // namespace
