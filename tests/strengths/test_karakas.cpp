// SPDX-License-Identifier: GPL-3.0-or-later
// Chara karaka ranks and the Nav Tara chakra, over charts cast from stated longitudes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "strengths/Karakas.h"
#include "support/ChartFixture.h"

namespace {

using Karakas::Ranks;

// Checks the ranking of the bodies by their degree within the sign, for seven and for eight
// karakas, and the order of the 27 cells of the Nav Tara chakra. The rank cases cast a chart from
// listed longitudes, let Karakas rank it both ways, and test first that the ranks form a complete
// set and then that each is the expected one. RankDescending is also called directly with values
// that tie or nearly tie. Bodies are numbered from 1, while the rank arrays start at 0, hence the
// body - 1 throughout.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

// The ranks 1..n appear once each over the bodies 1..n, and the bodies after n have none.
void ExpectEveryRankOnce(const Ranks& ranks, int n, const char* what) {
  std::set<int> seen;
  for (int body = 1; body <= 9; ++body) {
    // Ranks has a place for all nine bodies, so an unranked one shows as an empty optional and not
    // as a shorter list.
    const std::optional<int>& rank = ranks[static_cast<size_t>(body - 1)];
    if (body > n) {
      EXPECT_FALSE(rank.has_value()) << what << " body " << body;
      continue;
    }
    // In a helper this assertion leaves only the helper, before the empty optional would be read;
    // the calling test goes on.
    ASSERT_TRUE(rank.has_value()) << what << " body " << body;
    // The insertion fails on a repeated rank. As n bodies hold n different ranks within 1..n, none
    // can be missing.
    EXPECT_TRUE(*rank >= 1 && *rank <= n && seen.insert(*rank).second) << what << " body " << body;
  }
}

struct KarakaCase {
  const char* what;
  std::vector<std::pair<int, double>> bodies;
  // Expected ranks of the Sun .. the Moon in the seven-karaka column, and of the Sun .. Rahu
  // in the eight-karaka column.
  std::array<int, 7> sapta;
  std::array<int, 8> ashta;
};

TEST(CharaKarakas, RankedByDegreeInTheSign) {
  // In the first case the degrees are 29.5, 15, 10, 20, 5, 22 and 3, and Rahu counts 30 - 1 = 29.
  // Rahu therefore takes rank 2 and pushes all but the Sun down by one. In the third case Venus at
  // 60 counts 30 and leads, yet the Moon at longitude 0 ranks below Jupiter's 5 degrees; it still
  // precedes Rahu's 0 as the lower body number.
  const KarakaCase cases[] = {
      {"distinct degrees; Rahu at 1 deg counts 29, just below the Sun",
       {{kSun, 29.5}, {kMercury, 75}, {kVenus, 100}, {kMars, 200}, {kJupiter, 245}, {kSaturn, 322}, {kMoon, 183},
        {kRahu, 151}, {kKetu, 331}},
       {1, 4, 5, 3, 6, 2, 7},
       {1, 5, 6, 4, 7, 3, 8, 2}},
      {"Rahu at 29 deg counts 1 and comes last",
       {{kSun, 29.5}, {kMercury, 75}, {kVenus, 100}, {kMars, 200}, {kJupiter, 245}, {kSaturn, 322}, {kMoon, 183},
        {kRahu, 179}, {kKetu, 359}},
       {1, 4, 5, 3, 6, 2, 7},
       {1, 4, 5, 3, 6, 2, 7, 8}},
      {"a multiple of 30 counts 30 for a planet and 0 for Rahu",
       {{kSun, 15}, {kMercury, 45.5}, {kVenus, 60}, {kMars, 200}, {kJupiter, 245}, {kSaturn, 322}, {kMoon, 0},
        {kRahu, 90}, {kKetu, 270}},
       {5, 4, 1, 3, 6, 2, 7},
       {5, 4, 1, 3, 6, 2, 7, 8}},
      {"equal degrees: the lower body number ranks higher; Rahu at 5 deg counts 25",
       {{kSun, 10}, {kMercury, 40}, {kVenus, 70}, {kMars, 100}, {kJupiter, 130}, {kSaturn, 160}, {kMoon, 190},
        {kRahu, 215}, {kKetu, 35}},
       {1, 2, 3, 4, 5, 6, 7},
       {2, 3, 4, 5, 6, 7, 8, 1}},
      {"Rahu within 2e-6 of the Sun counts as equal; the seven compare exactly",
       {{kSun, 28.9999990}, {kMercury, 88.9999995}, {kVenus, 100}, {kMars, 200}, {kJupiter, 245}, {kSaturn, 322},
        {kMoon, 183}, {kRahu, 151}, {kKetu, 331}},
       {2, 1, 5, 4, 6, 3, 7},
       {1, 2, 6, 5, 7, 4, 8, 3}},
  };
  for (const KarakaCase& c : cases) {
    ChartFixture f;
    ChartPositions p = ChartFixture::Positions(100, {});
    // Positions are indexed by the body number itself, unlike the ranks below.
    for (const auto& [body, longitude] : c.bodies) p.bodies[static_cast<size_t>(body)] = longitude;
    const clsPlanets& chart = f.Cast(p);
    const Ranks sapta = Karakas::SaptaKarakas(chart);
    // In the last case Mercury leads the Sun by 5e-7. That decides the order of the seven, but
    // here it is within the tolerance, so the Sun goes first by its number.
    const Ranks ashta = Karakas::AshtaKarakas(chart);
    ExpectEveryRankOnce(sapta, 7, c.what);
    ExpectEveryRankOnce(ashta, 8, c.what);
    for (int body = 1; body <= 7; ++body) {
      EXPECT_EQ(sapta[static_cast<size_t>(body - 1)], c.sapta[static_cast<size_t>(body - 1)]) << c.what << " body " << body;
    }
    for (int body = 1; body <= 8; ++body) {
      EXPECT_EQ(ashta[static_cast<size_t>(body - 1)], c.ashta[static_cast<size_t>(body - 1)]) << c.what << " body " << body;
    }
  }
}

TEST(CharaKarakas, EveryRankOnceAlsoWhenNearTiesChain) {
  // 0 and 3e-6 are apart, each within the tolerance of 1.5e-6: no rank may be given twice.
  const std::vector<std::vector<double>> lists = {{0.0, 1.5e-6, 3e-6}, {3e-6, 1.5e-6, 0.0}, {5, 5, 5, 5}};
  for (const std::vector<double>& values : lists) {
    // Closeness within a tolerance does not carry over: 0 equals 1.5e-6 and that equals 3e-6, yet
    // 0 and 3e-6 differ. Sorting the result afterwards tests that it is a permutation of 1..n
    // without fixing which order such a chain gets.
    std::vector<int> ranks = Karakas::RankDescending(values, 2e-6);
    std::sort(ranks.begin(), ranks.end());
    std::vector<int> expected(values.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(ranks, expected);
  }
  // Results stay in the places of their values: the 7 in third place gets rank 1, and the fives
  // get 2, 3 and 4 in order of input.
  EXPECT_EQ(Karakas::RankDescending({5, 5, 7, 5}, 0.0), (std::vector<int>{2, 3, 1, 4}));
}

TEST(NavTara, ThreeCyclesFromTheBirthNakshatra) {
  const std::array<int, 27> ashwini = Karakas::NavTara(1);
  const std::array<int, 27> revati = Karakas::NavTara(27);
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(ashwini[static_cast<size_t>(i)], i + 1) << i;
    // The count starts at the Moon's nakshatra and goes from 27 back to 1, so cell 0 holds 27 and
    // cell 1 holds 1.
    EXPECT_EQ(revati[static_cast<size_t>(i)], i == 0 ? 27 : i) << i;
  }
  for (int moon = 1; moon <= 27; ++moon) {
    std::array<int, 27> cells = Karakas::NavTara(moon);
    // Has to be read before the sort, which destroys the order of the cells.
    EXPECT_EQ(cells[0], moon);
    std::sort(cells.begin(), cells.end());
    for (int i = 0; i < 27; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)], i + 1) << "Moon in " << moon;
  }
}

}  // namespace
