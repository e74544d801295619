// SPDX-License-Identifier: GPL-3.0-or-later
// Placements from a reference sign, sign and house classes, and aspects by whole signs.
#include <gtest/gtest.h>

#include <set>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

// The longitude of the middle of a sign.
double In(int sign) { return 30.0 * (sign - 1) + 15.0; }

// The signs s for which test(s) holds, with the Sun moved through the zodiac.
template <typename Test>
std::set<int> SignsWhere(ChartFixture& f, double lagna, std::initializer_list<std::pair<int, double>> others, Test test) {
  std::set<int> signs;
  for (int s = 1; s <= 12; ++s) {
    ChartPositions p = ChartFixture::Positions(lagna, others);
    p.bodies[1] = In(s);
    if (test(f.Cast(p))) signs.insert(s);
  }
  return signs;
}

TEST(Classes, OfSignsAndHouses) {
  const int classes[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(clsPlanets::RashiClass(n), classes[n - 1]) << n;
    EXPECT_EQ(clsPlanets::HouseClass(n), classes[n - 1]) << n;
  }
  EXPECT_EQ(clsPlanets::RashiClass(0), 0);
  EXPECT_EQ(clsPlanets::RashiClass(13), 0);
  EXPECT_FALSE(clsPlanets::HouseClass(0).has_value());
  EXPECT_FALSE(clsPlanets::HouseClass(13).has_value());
}

TEST(Classes, NaturalBeneficsAndMalefics) {
  const std::set<int> benefic{2, 3, 5, 7}, malefic{1, 4, 6, 8, 9};
  for (int b = -1; b <= 13; ++b) {
    EXPECT_EQ(clsPlanets::PlanetBenefic(b), benefic.count(b) == 1) << b;
    EXPECT_EQ(clsPlanets::PlanetMalefic(b), malefic.count(b) == 1) << b;
  }
}

TEST(Placements, FromAReferenceBody) {
  ChartFixture f;
  // The Moon in Capricorn as the reference.
  const auto kendra = SignsWhere(f, 10, {{7, In(10)}}, [](clsPlanets& c) { return c.PlanetInKendra(1, 7); });
  EXPECT_EQ(kendra, (std::set<int>{10, 1, 4, 7}));
  const auto trikona = SignsWhere(f, 10, {{7, In(10)}}, [](clsPlanets& c) { return c.PlanetInTrikona(1, 7); });
  EXPECT_EQ(trikona, (std::set<int>{10, 2, 6}));
  const auto trika = SignsWhere(f, 10, {{7, In(10)}}, [](clsPlanets& c) { return c.PlanetInTrika(1, 7); });
  EXPECT_EQ(trika, (std::set<int>{3, 5, 9}));
  // From the Lagna in Pisces.
  const auto panaphara = SignsWhere(f, In(12), {}, [](clsPlanets& c) { return c.PlanetInPanaphara(1); });
  EXPECT_EQ(panaphara, (std::set<int>{1, 4, 7, 10}));
  const auto apoklima = SignsWhere(f, In(12), {}, [](clsPlanets& c) { return c.PlanetInApoklima(1); });
  EXPECT_EQ(apoklima, (std::set<int>{2, 5, 8, 11}));

  clsPlanets& c = f.Cast(In(4), {{1, In(9)}});
  for (int b = 0; b <= 12; ++b) {
    EXPECT_TRUE(c.PlanetInKendra(b, b)) << b;
    EXPECT_TRUE(c.PlanetInTrikona(b, b)) << b;
    EXPECT_FALSE(c.PlanetInTrika(b, b)) << b;
  }
}

TEST(Placements, InCompany) {
  ChartFixture f;
  // The Sun with Jupiter in Leo; Mars alone in Libra; Ketu with the Moon in Taurus.
  clsPlanets& c = f.Cast(10, {{1, In(5)}, {5, In(5)}, {4, In(7)}, {9, In(2)}, {7, In(2)},
                              {2, In(11)}, {3, In(11)}, {6, In(12)}, {8, In(8)}});
  EXPECT_TRUE(c.PlanetWithBenefic(1));
  EXPECT_TRUE(c.PlanetWithMalefic(1));  // with itself
  EXPECT_FALSE(c.PlanetWithBenefic(4));
  EXPECT_TRUE(c.PlanetWithMalefic(4));
  EXPECT_TRUE(c.WithBenefic(9));
  EXPECT_TRUE(c.WithMalefic(7));
  EXPECT_TRUE(c.PlanetWithBenefic(5));
  EXPECT_FALSE(c.WithMalefic(2));
}

TEST(Aspects, SignsAspectedByEachPlanet) {
  ChartFixture f;
  const struct {
    int aspector;
    std::set<int> signs;  // aspected, with the aspector in Aries
  } cases[] = {
      {1, {7}}, {2, {7}}, {3, {7}}, {7, {7}}, {4, {4, 7, 8}}, {5, {5, 7, 9}}, {6, {3, 7, 10}}, {8, {7}}, {9, {7}},
      {0, {}}, {10, {}}, {12, {}},
  };
  for (const auto& a : cases) {
    // The aspector in Aries (the Lagna there too), the aspected body moved round the zodiac.
    const int aspected = a.aspector == 1 ? 2 : 1;
    std::set<int> loose, strict;
    for (int s = 1; s <= 12; ++s) {
      ChartPositions p = ChartFixture::Positions(In(1), {});
      if (a.aspector != 0) p.bodies[a.aspector] = In(1);
      p.bodies[aspected] = In(s);
      clsPlanets& c = f.Cast(p);
      if (c.IfPlanetAspects(aspected, a.aspector)) loose.insert(s);
      if (c.CheckIfPlanetAspects(aspected, a.aspector)) strict.insert(s);
    }
    EXPECT_EQ(loose, a.signs) << a.aspector;
    EXPECT_EQ(strict, a.aspector >= 1 && a.aspector <= 7 ? a.signs : std::set<int>{}) << a.aspector;
  }
  clsPlanets& c = f.Cast(10, {{4, 100}, {5, 200}, {6, 300}});
  for (int b = 0; b <= 12; ++b) EXPECT_FALSE(c.IfPlanetAspects(b, b)) << b;
}

TEST(Aspects, MaleficAspectsFollowTheMotion) {
  ChartFixture f;
  const struct {
    int body;
    double now, later;
    std::set<int> signs;
  } cases[] = {
      {4, 10, 10.5, {4, 7, 8}},
      {4, 10.5, 10, {5, 8, 9}},
      {4, 10, 10, {4, 7, 8}},    // standing still counts as direct
      {4, 0.1, 359.9, {5, 8, 9}},  // retrograde across 0 Aries: back into Pisces
      {4, 359.95, 0.05, {3, 6, 7}},  // direct across 0 Aries, from Pisces
      {6, 10, 10.1, {3, 7, 10}},
      {6, 10.1, 10, {4, 8, 10}},
  };
  for (const auto& m : cases) {
    clsPlanets& c = f.Cast(100, {});
    c.setLysPlnt(m.body, m.now);
    c.setLysPlnt(m.body + 13, m.later);
    std::set<int> signs;
    for (int s = 0; s <= 13; ++s) {
      if (c.CheckMaleficAspects(m.body, s)) signs.insert(s);
    }
    EXPECT_EQ(signs, m.signs) << m.body << " " << m.now;
  }
  clsPlanets& c = f.Cast(100, {{5, 10}});
  for (int s = 1; s <= 12; ++s) {
    EXPECT_FALSE(c.CheckMaleficAspects(5, s));
    EXPECT_FALSE(c.CheckMaleficAspects(1, s));
  }
}

TEST(Aspects, ByNaturalEnemies) {
  ChartFixture f;
  // Jupiter counts no planet as its enemy here: every other planet 7th from it changes
  // nothing.
  for (int s = 1; s <= 12; ++s) {
    ChartPositions p = ChartFixture::Positions(10, {});
    for (int b = 1; b <= 9; ++b) p.bodies[b] = In(s + 6 > 12 ? s - 6 : s + 6);
    p.bodies[5] = In(s);
    EXPECT_FALSE(f.Cast(p).AspectedByEnemy(5).has_value()) << s;
  }
  // Mars's enemies are Saturn and Rahu. Saturn in Aries aspects Gemini, Libra and
  // Capricorn; Rahu in Taurus aspects Scorpio.
  clsPlanets& c = f.Cast(10, {{6, In(1)}, {8, In(2)}, {4, In(10)}, {1, In(3)}});
  EXPECT_EQ(c.AspectedByEnemy(4), std::optional<bool>(true));
  clsPlanets& d = f.Cast(10, {{6, In(1)}, {8, In(2)}, {4, In(9)}, {1, In(3)}});
  EXPECT_FALSE(d.AspectedByEnemy(4).has_value());  // only the Sun aspects Mars, no enemy of it
  EXPECT_FALSE(d.AspectedByEnemy(0).has_value());
}

TEST(Aspects, OnNaturalBeneficsAndMalefics) {
  ChartFixture f;
  // Mars in Aries aspects Cancer, Libra and Scorpio, where Saturn and Venus stand; the Sun
  // in Taurus aspects Scorpio, where nobody stands. The others are in Taurus.
  clsPlanets& c = f.Cast(10, {{4, In(1)}, {6, In(4)}, {3, In(7)}, {1, In(2)}, {2, In(2)}, {5, In(2)}, {7, In(2)},
                              {8, In(2)}, {9, In(8)}});
  EXPECT_TRUE(c.PlanetAspectedByNatBenefic(4));
  EXPECT_TRUE(c.PlanetAspectedByNatMalefic(4));
  EXPECT_FALSE(c.PlanetAspectedByNatBenefic(1));
  EXPECT_FALSE(c.PlanetAspectedByNatMalefic(1));
  // Ketu in Scorpio aspects Taurus, where the benefics stand, but the nodes are never
  // asked as aspectors.
  EXPECT_FALSE(c.PlanetAspectedByNatBenefic(8));
  EXPECT_FALSE(c.PlanetAspectedByNatBenefic(9));
  EXPECT_FALSE(c.PlanetAspectedByNatMalefic(9));
  EXPECT_FALSE(c.PlanetAspectedByNatBenefic(0));
}

}  // namespace
