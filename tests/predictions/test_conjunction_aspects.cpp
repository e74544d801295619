// SPDX-License-Identifier: GPL-3.0-or-later
// The aspect grid's cells, the whole-sign aspects of the Parashari table, and the pairs and
// keys of the aspect results.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "engine/planets.h"
#include "predictions/ConjunctionAspects.h"
#include "support/ChartFixture.h"

namespace {

namespace CA = ConjunctionAspects;

constexpr int kSun = 1, kMercury = 2, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8, kKetu = 9;

TEST(AspectGrid, SeparationRoundsHalvesToEvenAndCodeUsesTheExactValue) {
  const struct {
    double row, column;
    const char* text;
  } cases[] = {
      {350, 10, "340\r\n"},   // not folded to the shorter arc, and 340 lies in no orb
      {300, 210, "90\r\nSQU"},
      {0, 270, "270\r\nSQU"},  // the complement of a square is a square
      {87.5, 0, "88\r\nSQU"},  // halves go to the even number
      {86.5, 0, "86\r\n"},
      {0, 86.7, "87\r\nSQU"},  // inside the orb of 3.33
      {0, 86.6, "87\r\n"},     // rounds the same, but lies outside it
      {10, 10, "0\r\nCNJ"},
      {0, 147, "147\r\nQNC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CA::CellText(CA::Cell(c.row, c.column)), QLatin1String(c.text)) << c.row << " " << c.column;
  }
}

TEST(ParashariAspects, SpecialAspectsOfMarsJupiterAndSaturn) {
  // The signs each graha aspects from Aries (sign 1), counting Aries as the first.
  const struct {
    int graha;
    std::vector<int> houses;
  } cases[] = {
      {kSun, {7}}, {kMercury, {7}}, {kMoon, {7}}, {kRahu, {7}}, {kKetu, {7}},
      {kMars, {4, 7, 8}}, {kJupiter, {5, 7, 9}}, {kSaturn, {3, 7, 10}},
  };
  for (const auto& c : cases) {
    std::vector<int> seen;
    for (int target = 1; target <= 12; ++target) {
      if (CA::AspectsSign(c.graha, 1, target)) seen.push_back(target);
    }
    EXPECT_EQ(seen, c.houses) << c.graha;
    // The same counted from Pisces, across the end of the zodiac.
    std::vector<int> fromPisces;
    for (int target = 1; target <= 12; ++target) {
      if (CA::AspectsSign(c.graha, 12, target)) fromPisces.push_back(target == 12 ? 1 : target + 1);
    }
    std::sort(fromPisces.begin(), fromPisces.end());
    EXPECT_EQ(fromPisces, c.houses) << c.graha;
  }
}

TEST(ParashariAspects, ListsFollowBodyOrderAndLeaveOutConjunctions) {
  ChartFixture f;
  // Mars in Aries, the Sun in Cancer (4th from Mars), Saturn in Aries with Mars, Jupiter in
  // Scorpio (9th from it Cancer), Rahu in Gemini and Ketu in Sagittarius, the rest in Libra.
  clsPlanets& chart = f.Cast(190, {{1, 100}, {2, 200}, {3, 205}, {4, 10}, {5, 215}, {6, 20}, {7, 195},
                                   {8, 70}, {9, 250}, {10, 300}, {11, 300}, {12, 300}});
  const struct {
    int target;
    std::vector<int> by;
  } cases[] = {
      {kSun, {kMars, kJupiter}},           // Mars's 4th, Jupiter's 9th
      {kMars, {kMercury, 3, kMoon}},       // from Libra, the 7th; Saturn beside it is no aspect
      {kSaturn, {kMercury, 3, kMoon}},
      {kRahu, {kSaturn, kKetu}},           // Saturn's 3rd, Ketu's 7th
      {kKetu, {kRahu}},
      {0, {kMars, kSaturn}},               // Libra: Mars's 7th; Saturn's 7th too; not those in Libra
      {kJupiter, {kMars}},                 // Mars's 8th
  };
  for (const auto& c : cases) EXPECT_EQ(CA::AspectedBy(chart, c.target), c.by) << c.target;
  // With Mars 4th from the Sun the Sun aspects nothing of Mars and Mars nothing of the Sun.
  clsPlanets& reverse = f.Cast(0, {{1, 10}, {4, 100}, {8, 40}, {9, 220}});
  for (int p : CA::AspectedBy(reverse, kSun)) EXPECT_NE(p, kMars);
  for (int p : CA::AspectedBy(reverse, kMars)) EXPECT_NE(p, kSun);
}

TEST(AspectResults, PairsKeysAndCodes) {
  ChartFixture f;
  const clsPlanets& chart = f.Chart();
  const std::vector<CA::Pair>& pairs = CA::ResultPairs();
  ASSERT_EQ(pairs.size(), 55u);
  const QStringList keys = CA::AllResultKeys(chart);
  EXPECT_EQ(keys.size(), 385);
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 385);
  for (const char* key : {"Sun-Mer:CNJ", "Moon-Rah:CNJ", "Mar-Moon:OPP", "Ven-Mar:SQU", "Ket-Ura:SXT", "Nep-Plu:SSQ"}) {
    EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
  }
  for (const char* key : {"Moon-Mar:OPP", "Rah-Ket:OPP", "Sun-Ket:CNJ", "Rah-Ura:TRN", "Sun-Mer:QNC"}) {
    EXPECT_FALSE(keys.contains(QLatin1String(key))) << key;
  }
  for (const CA::Pair& p : pairs) {
    EXPECT_LT(p.first, p.second);
    if (p.first == kKetu) {
      EXPECT_GE(p.second, 10);
    }
    if (p.second == kRahu) {
      EXPECT_LE(p.first, 7);
    }
    EXPECT_NE(p.first, kRahu);
    EXPECT_NE(p.second, kKetu);
  }

  // The Sun at 200 and the Moon at the separation given: what the pair reads as.
  const struct {
    double moon;
    const char* code;
  } cases[] = {{20, "OPP"}, {290, "SQU"}, {110, "SQU"}, {230, "SSX"}, {200, "CNJ"}, {245, "SSQ"},
               {53, ""} /* 147: QNC */, {65, ""} /* SQQ */, {128, ""} /* QNT */, {56, ""} /* BQT */, {300, ""}};
  for (const auto& c : cases) {
    clsPlanets& cast = f.Cast(0, {{kSun, 200}, {kMoon, c.moon}});
    const std::optional<CA::ResultAspect> aspect = CA::ResultAspectOf(cast, CA::Pair{kSun, kMoon});
    EXPECT_EQ(aspect ? aspect->code : QString(), QLatin1String(c.code)) << c.moon;
  }
}

}  // namespace
