// SPDX-License-Identifier: GPL-3.0-or-later
// Jaimini sign aspects and the rules that pick the stronger sign, co-lord or planet, over
// charts cast from stated longitudes (0 Aries, 30 Taurus, ... 330 Pisces).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "engine/Functions.h"
#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

// Longitude at a degree of a sign 1..12.
constexpr double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }

// The stronger of signs a and b, read step by step from the rules as written, apart from the
// calculator's own code: 1 for a, 2 for b, 0 when no rule decides.
int ReadCascade(const clsPlanets& chart, int a, int b) {
  const int signs[2] = {a, b};
  int lordSign[2], dispositorSign[2], count[2] = {0, 0}, exalted[2] = {0, 0}, own[2] = {0, 0}, low[2] = {0, 0};
  double lordDegree[2], top[2] = {0, 0};
  bool lordExalted[2], lordOwn[2], lordLow[2];
  for (int x = 0; x < 2; ++x) {
    const int lord = *clsPlanets::SignLord(signs[x]);
    lordSign[x] = chart.Sign(lord);
    dispositorSign[x] = chart.Sign(*clsPlanets::SignLord(lordSign[x]));
    lordDegree[x] = chart.KrishAmsha(lord);
    lordExalted[x] = chart.Exalted(lord);
    lordOwn[x] = clsPlanets::CheckOwnHouse(lord, lordSign[x]);
    lordLow[x] = chart.Debilitated(lord);
  }
  for (int planet = 1; planet <= 9; ++planet) {
    const int where = chart.Sign(planet);
    const int x = where == a ? 0 : where == b ? 1 : -1;
    if (x < 0) continue;
    ++count[x];
    top[x] = std::max(top[x], chart.KrishAmsha(planet));
    exalted[x] += chart.Exalted(planet) ? 1 : 0;
    own[x] += clsPlanets::CheckOwnHouse(planet, where) ? 1 : 0;
    low[x] += chart.Debilitated(planet) ? 1 : 0;
  }
  if (count[0] != count[1]) return count[0] > count[1] ? 1 : 2;
  const auto odd = [](int s) { return s % 2 == 1; };
  const auto parity = [&]() {
    if (odd(lordSign[0]) != odd(lordSign[1])) return odd(lordSign[0]) ? 1 : 2;
    if (odd(dispositorSign[0]) == odd(dispositorSign[1])) return 0;
    // Odd lords' signs: the even dispositor's sign wins; even ones: the odd.
    return odd(dispositorSign[0]) != odd(lordSign[0]) ? 1 : 2;
  };
  const auto degreesThenParity = [&](const double* d) { return d[0] > d[1] ? 1 : d[1] > d[0] ? 2 : parity(); };
  if (count[0] > 0) {
    // Equal numbers of a quality, present on both sides, go to degrees; unequal numbers decide.
    const int* rules[3] = {exalted, own, low};
    for (int r = 0; r < 3; ++r) {
      const int* q = rules[r];
      if (q[0] == q[1] && q[0] > 0) {
        if (const int won = degreesThenParity(top)) return won;
      }
      const bool fewerWins = r == 2;
      if (q[0] != q[1]) return (q[0] > q[1]) != fewerWins ? 1 : 2;
    }
    return degreesThenParity(top);
  }
  const bool* lords[3] = {lordExalted, lordOwn, lordLow};
  for (int r = 0; r < 3; ++r) {
    const bool* q = lords[r];
    if (q[0] && q[1]) {
      if (const int won = degreesThenParity(lordDegree)) return won;
    }
    const bool weakness = r == 2;
    if (q[0] != q[1]) return q[0] != weakness ? 1 : 2;
  }
  return degreesThenParity(lordDegree);
}

TEST(JaiminiSignAspects, EveryPairFollowsTheClassRule) {
  Sky sky;
  for (int from = 1; from <= 12; ++from) {
    // Only the Sun is asked about; the others stand where they like.
    clsJaiminiSystem& j = sky.Cast(At(1, 15), {At(from, 10), 40, 70, 100, 130, 160, 190, 220, 40});
    const int cls = clsPlanets::RashiClass(from);
    for (int to = 1; to <= 12; ++to) {
      const int toClass = clsPlanets::RashiClass(to);
      bool expected = false;
      if (cls == 1) expected = toClass == 2 && to != Functions::WrapSign(from + 1);
      if (cls == 2) expected = toClass == 1 && to != Functions::WrapSign(from - 1);
      if (cls == 3) expected = toClass == 3 && to != from;
      EXPECT_EQ(j.JAspectedBy(to, kSun), expected) << "Sun in " << from << ", sign " << to;
    }
  }
}

TEST(JaiminiSignAspects, PlanetGroupsAndBadInput) {
  Sky sky;
  // Aries is aspected from Leo, Scorpio and Aquarius, never from Taurus or from itself.
  clsJaiminiSystem& j = sky.Cast(At(1, 15), {At(2, 5), At(1, 5), At(5, 5), At(8, 5), At(11, 5), 70, 100, 160, 340});
  EXPECT_FALSE(j.JAspectedBy(1, kSun)) << "from Taurus";
  EXPECT_FALSE(j.JAspectedBy(1, kMercury)) << "from Aries itself";
  for (int planet : {kVenus, kMars, kJupiter}) EXPECT_TRUE(j.JAspectedBy(1, planet)) << planet;
  for (int bad : {0, 10, 11, 12}) EXPECT_FALSE(j.JAspectedBy(1, bad)) << "planet " << bad;
  for (int bad : {0, 13}) EXPECT_FALSE(j.JAspectedBy(bad, kVenus)) << "sign " << bad;

  // Rahu and Ketu are malefics, the Moon and Mercury benefics.
  struct Case {
    const char* what;
    Planets planets;
    bool malefic;
    bool benefic;
  };
  const Case cases[] = {
      {"Rahu alone aspects Aries", {70, 100, 40, 160, 190, 250, 280, At(8, 5), At(2, 5)}, true, false},
      {"Ketu alone aspects Aries", {70, 100, 40, 160, 190, 250, 280, At(2, 5), At(8, 5)}, true, false},
      {"the Moon alone aspects Aries", {70, 100, 40, 160, 190, 250, At(11, 5), At(6, 5), At(12, 5)}, false, true},
      {"Mercury alone aspects Aries", {70, At(5, 5), 40, 160, 190, 250, 100, At(6, 5), At(12, 5)}, false, true},
  };
  for (const Case& c : cases) {
    clsJaiminiSystem& k = sky.Cast(At(1, 15), c.planets);
    EXPECT_EQ(k.JAspByMalefic(1), c.malefic) << c.what;
    EXPECT_EQ(k.JAspByBenefic(1), c.benefic) << c.what;
  }
}

TEST(JaiminiStrongerSign, CascadeBetweenLagnaAndSeventh) {
  struct Case {
    const char* what;
    double lagna;
    Planets planets;
    int a, b;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"two occupants against one, whatever the dignities: debilitated Saturn and Mercury against own Venus",
       15, {40, 10, 200, 70, 100, 5, 130, 250, 70}, 0, 6, 1},
      {"one exalted planet each: the one at 20 deg (Mars in Capricorn)",
       At(4, 15), {40, 70, 130, 290, 100, 160, 190, 220, 40}, 0, 6, 10},
      {"one exalted planet each: the one at 20 deg (Jupiter in Cancer)",
       At(4, 15), {40, 70, 130, 280, 110, 160, 190, 220, 40}, 0, 6, 4},
      {"equal counts, a debilitated occupant only in the first: the second",
       15, {40, 185, 70, 130, 160, 20, 250, 100, 280}, 0, 6, 7},
      {"both empty, lords without dignity at 10 deg, the first's in an odd sign",
       15, {40, 130, 100, 70, 160, 250, 310, 220, 40}, 0, 6, 1},
      {"both empty, lords in odd signs, the first's dispositor odd and the second's even",
       15, {40, 250, 130, 70, 160, 340, 310, 220, 40}, 0, 6, 7},
      {"both empty, lords and dispositors all in odd signs: undecided",
       15, {70, 250, 130, 70, 160, 340, 310, 220, 40}, 0, 6, std::nullopt},
      {"Aries and Scorpio, both empty, one lord: undecided",
       15, {40, 130, 100, 70, 160, 250, 310, 265, 85}, 0, 7, std::nullopt},
      {"the same sign twice, occupied: it wins", At(4, 15), {40, 70, 130, 290, 100, 160, 190, 220, 40}, 0, 0, 4},
      {"the same sign twice, empty: undecided", 15, {40, 130, 100, 70, 160, 250, 310, 220, 40}, 0, 0, std::nullopt},
      {"offsets of any size wrap", At(4, 15), {40, 70, 130, 290, 100, 160, 190, 220, 40}, 24, -6, 10},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(c.lagna, c.planets);
    EXPECT_EQ(j.ReckoningPoint(c.a, c.b), c.expected) << c.what;
    // A caller that needs a sign gets the first one when nothing decides.
    const int first = Functions::WrapSign(sky.Fixture().Chart().Sign(0) + c.a % 12);
    EXPECT_EQ(j.StrongerSign(c.a, c.b), c.expected.value_or(first))
        << c.what;
  }
}

TEST(JaiminiStrongerSign, BothFormsFollowTheRulesAsWritten) {
  // The seventh wins by two occupants against one: its point lies opposite the Lagna.
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(350, {At(6, 5), At(6, 10), At(12, 25), 40, 70, 100, 130, 220, 40});
  EXPECT_EQ(j.ReckoningPointLongi(0, 6), std::optional<double>(170));
  sky.Cast(180, {5, 10, 200, 40, 70, 100, 130, 250, 70});
  EXPECT_EQ(j.ReckoningPointLongi(0, 6), std::optional<double>(360));
  // Undecided: empty, and the fallback is the Lagna itself.
  sky.Cast(15, {70, 250, 130, 70, 160, 340, 310, 220, 40});
  EXPECT_EQ(j.ReckoningPointLongi(0, 6), std::nullopt);
  EXPECT_EQ(j.StrongerSignLongi(0, 6), 15);
  EXPECT_EQ(j.StrongerSign(0, 6), 1);

  // Seeded charts with whole-sign placements at few degrees, so that empty Lagna and 7th
  // signs, equal counts and equal degrees are common; each judged by the cascade read afresh
  // below, against the Lagna's 7th sign in both forms and against any sign in the sign form.
  std::mt19937 random(47);
  std::uniform_int_distribution<int> sign(1, 12);
  std::uniform_int_distribution<int> degree(0, 2);
  std::uniform_int_distribution<int> avoid(0, 1);
  std::uniform_int_distribution<int> offset(0, 11);
  const double degrees[] = {5, 10, 20};
  int seen[3] = {0, 0, 0};  // Lagna, 7th, undecided
  for (int n = 0; n < 10000; ++n) {
    const int lagnaSign = sign(random);
    const bool keepEmpty = avoid(random) == 1;
    const auto place = [&]() {
      int s = sign(random);
      while (keepEmpty && (s == lagnaSign || s == Functions::WrapSign(lagnaSign + 6))) s = sign(random);
      return At(s, degrees[degree(random)]);
    };
    Planets planets{};
    for (int p = 0; p < 8; ++p) planets.at(static_cast<std::size_t>(p)) = place();
    planets[8] = Functions::WrapLongitude(planets[7] + 180);
    const double lagna = At(lagnaSign, degrees[degree(random)]);
    sky.Cast(lagna, planets);
    const clsPlanets& chart = sky.Fixture().Chart();
    const int seventh = Functions::WrapSign(lagnaSign + 6);
    const int expected = ReadCascade(chart, lagnaSign, seventh);
    const std::optional<int> s = j.ReckoningPoint(0, 6);
    const std::optional<double> l = j.ReckoningPointLongi(0, 6);
    if (expected == 0) {
      EXPECT_EQ(s, std::nullopt) << "seed " << n;
      EXPECT_EQ(l, std::nullopt) << "seed " << n;
      ++seen[2];
    } else if (expected == 1) {
      EXPECT_EQ(s, std::optional<int>(lagnaSign)) << "seed " << n;
      EXPECT_EQ(l, std::optional<double>(lagna)) << "seed " << n;
      ++seen[0];
    } else {
      EXPECT_EQ(s, std::optional<int>(seventh)) << "seed " << n;
      EXPECT_EQ(l, std::optional<double>(Functions::WrapDegrees(lagna + 180))) << "seed " << n;
      ++seen[1];
    }
    const int b = offset(random);
    const int other = Functions::WrapSign(lagnaSign + b);
    const int either = ReadCascade(chart, lagnaSign, other);
    const std::optional<int> expectedSign = either == 1   ? std::optional<int>(lagnaSign)
                                            : either == 2 ? std::optional<int>(other)
                                                          : std::nullopt;
    EXPECT_EQ(j.ReckoningPoint(0, b), expectedSign) << "seed " << n << ", offset " << b;
  }
  for (int outcome : seen) EXPECT_GT(outcome, 100);
}

TEST(JaiminiStrongerSign, SignClassWeightsAndCoLords) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(15, {At(12, 3), At(10, 3), 70, 100, 130, 160, 190, 220, 40});
  EXPECT_EQ(j.ConstClsOfSigns(kSun), 3);
  EXPECT_EQ(j.ConstClsOfSigns(kMercury), 1);
  EXPECT_EQ(j.ConstClsOfSigns(13), 0);
  EXPECT_EQ(Peer::PlanetRankWeight(j, 0), 0);
  EXPECT_EQ(Peer::PlanetRankWeight(j, 10), 0);

  struct Case {
    const char* what;
    Planets planets;
    bool aquarius;  // else Scorpio
    int expected;
  };
  const Case cases[] = {
      {"Saturn alone, Rahu with the Moon", {70, 100, 160, 190, 250, 40, 135, 130, 310}, true, kRahu},
      {"Saturn in Taurus, Rahu in Leo: 9 signs to go against 6", {70, 100, 160, 190, 250, 40, 280, 130, 310}, true,
       kSaturn},
      {"Mars in Aries, Ketu in Cancer: 5 signs past Scorpio against 8", {40, 70, 130, 10, 160, 190, 250, 280, 100},
       false, kKetu},
      {"Mars and Ketu alone together: only Ketu counts a companion", {40, 70, 130, 100, 160, 190, 250, 285, 105},
       false, kKetu},
  };
  for (const Case& c : cases) {
    sky.Cast(15, c.planets);
    EXPECT_EQ(c.aquarius ? Peer::StrongerLordOfAquarius(j) : Peer::StrongerLordOfScorpio(j), c.expected) << c.what;
  }
}

TEST(JaiminiStrongerPlanet, DignityThenDegreesThenWeight) {
  struct Case {
    const char* what;
    Planets planets;
    int a, b, c;  // c = 0: two planets
    int expected;
  };
  const Case cases[] = {
      {"the same planet twice", {40, 70, 100, 130, 160, 190, 220, 250, 70}, 5, 5, 0, 5},
      {"Venus and Jupiter exalted at 10 deg", {40, 70, At(12, 10), 130, At(4, 10), 190, 220, 250, 70}, 3, 5, 0, 5},
      {"Jupiter and Venus exalted at 10 deg", {40, 70, At(12, 10), 130, At(4, 10), 190, 220, 250, 70}, 5, 3, 0, 5},
      {"exalted Sun at 2 deg against own-sign Saturn at 29", {2, 70, 100, 130, 160, At(10, 29), 220, 250, 70}, 1, 6,
       0, 1},
      {"Mars and the Moon at 10 deg: the Moon's weight", {40, 100, 220, At(3, 10), 160, 190, At(5, 10), 250, 70}, 4,
       7, 0, 7},
      {"debilitated Saturn at 20 against Mercury at 5", {70, At(2, 5), 100, 130, 160, At(1, 20), 220, 250, 70}, 6, 2,
       0, 2},
      {"two outer planets, equal degrees and no weight: the second", {40, 70, 100, 130, 160, 190, 220, 250, 70}, 10,
       11, 0, 11},
      {"a planet given twice among three", {40, 70, 100, 130, 160, 190, 220, 250, 70}, 4, 4, 6, -1},
      {"first and third exalted at equal degrees", {40, At(5, 25), At(12, 10), 190, At(4, 10), 220, 250, 280, 100},
       3, 2, 5, 5},
      {"two debilitated: the third", {At(7, 25), 40, 100, 130, 160, At(1, 20), At(3, 5), 250, 70}, 6, 1, 7, 7},
      {"5, 20 and 20 deg: Jupiter at 5 by weight", {40, At(7, 20), 100, At(5, 20), At(3, 5), 280, 310, 250, 70}, 4, 2,
       5, 5},
      {"one exalted, two in own signs", {At(1, 5), 70, 100, At(8, 25), 160, At(10, 28), 130, 250, 70}, 4, 6, 1, 1},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(15, c.planets);
    if (c.c == 0) {
      EXPECT_EQ(Peer::StrongerPlanet(j, c.a, c.b), c.expected) << c.what;
    } else if (c.expected < 0) {
      EXPECT_EQ(Peer::StrongestOfThreePlanets(j, c.a, c.b, c.c), Peer::StrongerPlanet(j, c.a, c.c)) << c.what;
    } else {
      EXPECT_EQ(Peer::StrongestOfThreePlanets(j, c.a, c.b, c.c), c.expected) << c.what;
    }
  }
  // Bodies that are no planet neither weigh nor make the rules throw.
  clsJaiminiSystem& j = sky.Cast(15, {40, 70, 100, 130, 160, 190, 220, 250, 70});
  EXPECT_EQ(Peer::StrongestOfThreePlanets(j, 30, -2, 40), 0);
  EXPECT_EQ(Peer::StrongerPlanet(j, 30, -2), -2);
}

TEST(JaiminiSignScore, OccupantsFirstThenSmallSteps) {
  struct Case {
    const char* what;
    Planets planets;
    int a, b, c;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"two occupants against one", {5, 10, 190, 70, 160, 130, 250, 280, 100}, 0, 6, 0, 1},
      {"both empty, Jupiter aspects only the first", {130, 100, 70, 75, 220, 160, 250, 280, 100}, 0, 6, 0, 1},
      {"both empty, nothing met", {130, 100, 70, 75, 250, 160, 280, 310, 130}, 0, 6, 0, std::nullopt},
      {"three signs, the first two share the top", {160, 95, 190, 70, 100, 10, 130, 220, 40}, 0, 4, 8, std::nullopt},
      {"the same tie with no third sign", {160, 95, 190, 70, 100, 10, 130, 220, 40}, 0, 4, 0, std::nullopt},
      {"the third sign holds two", {160, 95, 250, 70, 100, 10, 130, 245, 65}, 0, 4, 8, 9},
      {"a third offset of 0 leaves it out", {160, 95, 250, 70, 100, 10, 130, 245, 65}, 0, 4, 0, std::nullopt},
      {"1.01 against 1.01: the lord in the first, Jupiter in the second", {130, 95, 160, 10, 70, 190, 250, 280, 100},
       0, 2, 0, std::nullopt},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(15, c.planets);
    EXPECT_EQ(Peer::SignStrengthScore(j, c.a, c.b, c.c), c.expected) << c.what;
  }

  // The score itself, in Aries.
  struct Score {
    const char* what;
    Planets planets;
    double expected;
  };
  const Score scores[] = {
      {"Jupiter and the Sun, Mercury aspecting", {15, 130, 160, 70, 10, 190, 250, 280, 100}, 2.03},
      {"Mars and Jupiter", {40, 70, 160, 10, 15, 190, 250, 280, 100}, 2.04},
      {"Mars alone", {130, 95, 160, 10, 70, 190, 250, 280, 100}, 1.01},
  };
  for (const Score& s : scores) {
    sky.Cast(15, s.planets);
    EXPECT_NEAR(Peer::SignScore(sky.Jaimini(), 1), s.expected, 1e-12) << s.what;
  }
}

}  // namespace
