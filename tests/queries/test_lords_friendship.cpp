// SPDX-License-Identifier: GPL-3.0-or-later
// Lords of signs, and friendship among the planets and with the signs they stand in.
#include <gtest/gtest.h>

#include <optional>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

TEST(SignLords, TheFiveTablesAgree) {
  const int lords[] = {4, 3, 2, 7, 1, 2, 3, 4, 5, 6, 6, 5};
  for (int s = 1; s <= 12; ++s) {
    EXPECT_EQ(clsPlanets::SignLord(s), lords[s - 1]) << s;
    EXPECT_EQ(clsPlanets::GetHouseLord(s), lords[s - 1]) << s;
    EXPECT_EQ(clsPlanets::PlanetRashiLordNum(s), lords[s - 1]) << s;
    EXPECT_EQ(clsPlanets::FindRashiLordNo(s), lords[s - 1]) << s;
    EXPECT_EQ(clsPlanets::GetRashiLordNum(s), lords[s - 1]) << s;
  }
  for (double x : {0.0, 13.0, 3.5, -1.0}) {
    EXPECT_FALSE(clsPlanets::SignLord(x).has_value()) << x;
    EXPECT_FALSE(clsPlanets::GetHouseLord(x).has_value()) << x;
  }
  for (int s : {0, 13}) {
    EXPECT_FALSE(clsPlanets::FindRashiLordNo(s).has_value()) << s;
    EXPECT_FALSE(clsPlanets::GetRashiLordNum(s).has_value()) << s;
  }
}

TEST(SignLords, ANumberWithAFractionIsALongitude) {
  EXPECT_EQ(clsPlanets::PlanetRashiLordNum(3), 2);     // Gemini
  EXPECT_EQ(clsPlanets::PlanetRashiLordNum(3.5), 4);   // 3.5 degrees: Aries
  EXPECT_EQ(clsPlanets::PlanetRashiLordNum(45.5), 3);  // Taurus
  EXPECT_EQ(clsPlanets::PlanetRashiLordNum(359.5), 5);
  EXPECT_FALSE(clsPlanets::PlanetRashiLordNum(45).has_value());  // a whole number is a sign
}

TEST(SignLords, LordOfABodysSign) {
  ChartFixture f;
  clsPlanets& c = f.Cast(100, {{1, 200}, {8, 359}});
  EXPECT_EQ(c.PlanetSignLord(0), 7);
  EXPECT_EQ(c.PlanetSignLord(1), 3);
  EXPECT_EQ(c.PlanetSignLord(8), 5);
}

TEST(Friendship, NaturalRelations) {
  const struct { int a, b, relation; } cases[] = {
      {3, 4, 2}, {3, 5, 2}, {6, 1, 3}, {6, 7, 3}, {6, 4, 3}, {1, 7, 1}, {1, 2, 2}, {7, 3, 2},
      {8, 9, 3}, {9, 8, 3}, {8, 2, 1}, {2, 7, 3},
      // A planet is its own friend; pairs the table leaves out are no relation.
      {2, 2, 1}, {8, 8, 1}, {7, 7, 1}, {1, 8, 0}, {7, 9, 0}, {0, 1, 0}, {1, 10, 0}};
  for (const auto& c : cases) EXPECT_EQ(clsPlanets::GrahaRelation(c.a, c.b), c.relation) << c.a << "," << c.b;
}

TEST(Friendship, EnemiesAreTrueOrNothing) {
  for (int q = 0; q <= 12; ++q) EXPECT_FALSE(clsPlanets::IsPlanetEnemy(5, q).has_value()) << q;
  EXPECT_FALSE(clsPlanets::IsPlanetEnemy(2, 7).has_value());  // though the natural table has it
  EXPECT_EQ(clsPlanets::IsPlanetEnemy(2, 4), std::optional<bool>(true));
  EXPECT_EQ(clsPlanets::IsPlanetEnemy(8, 9), std::optional<bool>(true));
  EXPECT_FALSE(clsPlanets::IsPlanetEnemy(0, 1).has_value());
  EXPECT_FALSE(clsPlanets::IsPlanetEnemy(10, 1).has_value());
}

TEST(Friendship, EnemyInTheSameSign) {
  ChartFixture f;
  // Saturn with the Moon in Scorpio; Mercury alone in Leo.
  clsPlanets& c = f.Cast(10, {{6, 215}, {7, 230}, {2, 130}, {1, 10}, {5, 40}});
  EXPECT_TRUE(c.WithEnemy(6));
  EXPECT_FALSE(c.WithEnemy(7));  // the Moon's list holds only the nodes
  EXPECT_FALSE(c.WithEnemy(2));
  EXPECT_FALSE(c.WithEnemy(0));
  EXPECT_FALSE(c.WithEnemy(10));
}

TEST(Friendship, FriendlyHostileAndNeutralSigns) {
  ChartFixture f;
  // Sun in Aries, Mercury in Cancer, Venus in Leo, Moon in Libra.
  clsPlanets& c = f.Cast(10, {{1, 10}, {2, 100}, {3, 130}, {7, 190}});
  EXPECT_FALSE(c.InFriendHouse(1));
  EXPECT_FALSE(c.InEnemyHouse(1));
  EXPECT_FALSE(c.InSamaHouse(1));
  EXPECT_TRUE(c.InFriendHouse(2));
  EXPECT_TRUE(c.InEnemyHouse(3));
  EXPECT_TRUE(c.InSamaHouse(7));
  EXPECT_FALSE(c.InFriendHouse(7));
  EXPECT_FALSE(c.InFriendHouse(0));
  EXPECT_FALSE(c.InSamaHouse(11));
}

TEST(Friendship, CompoundWithTheLordOfTheSign) {
  ChartFixture f;
  // The Sun in Aries with Mars in Gemini: Mars, a natural friend, stands 3rd from the Sun,
  // so the Sun is 11th from Mars: a temporal friend as well.
  clsPlanets& c = f.Cast(10, {{1, 10}, {4, 70}});
  EXPECT_TRUE(c.InAdhiMitraHouse(1));
  EXPECT_FALSE(c.InAdhiSatruHouse(1));
  // Mars in its own sign: neither, whatever the relation.
  clsPlanets& d = f.Cast(10, {{1, 190}, {4, 10}, {3, 310}});
  EXPECT_FALSE(d.InAdhiMitraHouse(4));
  EXPECT_FALSE(d.InAdhiSatruHouse(4));
  // The Sun in Libra, Venus (a natural enemy) in Aquarius: the Sun stands 9th from Venus,
  // a temporal enemy too.
  EXPECT_TRUE(d.InAdhiSatruHouse(1));
  EXPECT_FALSE(d.InAdhiMitraHouse(1));
  // Venus in Aquarius, Saturn (a friend) in Aries: Venus stands 11th from it.
  EXPECT_TRUE(d.InAdhiMitraHouse(3));
  EXPECT_FALSE(d.InAdhiSatruHouse(3));
  for (int p : {0, 10, 12}) {
    EXPECT_FALSE(d.InAdhiMitraHouse(p)) << p;
    EXPECT_FALSE(d.InAdhiSatruHouse(p)) << p;
  }
}

TEST(Friendship, GrahaMaitriOfTheMoonsSignLord) {
  ChartFixture f;
  const struct { double moon; int number; } cases[] = {{40, 6}, {100, 2}, {130, 1}, {10, 3}, {70, 4}, {250, 5}, {300, 7}};
  for (const auto& m : cases) EXPECT_EQ(f.Cast(10, {{7, m.moon}}).GrahaMaitriNo(), m.number) << m.moon;
  const int serial[] = {0, 1, 4, 6, 3, 5, 7, 2, 8, 9};
  for (int p = 0; p <= 9; ++p) EXPECT_EQ(clsPlanets::PlanetSerialNumber(p), serial[p]) << p;
  EXPECT_EQ(clsPlanets::PlanetSerialNumber(12), 12);
  EXPECT_EQ(clsPlanets::PlanetSerialNumber(-3), -3);
}

}  // namespace
