// SPDX-License-Identifier: GPL-3.0-or-later
// The chart facts the yoga rules share, and the first rules of the main list.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"
#include "yogas/YogaTestCharts.h"

namespace {

using CheckYogas::ChartFacts;
using CheckYogas::RecordingYogaSink;
using yogatest::Signs;

// Runs the main rules on one chart and returns their reports as heading/text pairs in the order
// the sink received them. Each call starts with a new fixture, facts, sink and empty marker, so
// nothing carries over from one case to the next. The chart belongs to the local fixture, so only
// the strings and the copied facts outlive the call.
QStringList MainReports(const Signs& signs, ChartFacts* factsOut = nullptr) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(yogatest::BySign(signs));
  ChartFacts facts;
  RecordingYogaSink sink;
  QString marker;
  CheckYogas::CheckMainYogas(chart, facts, marker, sink);
  // Copied after the rules have run, because they change the facts: HouseLord[3] no longer holds a
  // lord by then.
  if (factsOut) *factsOut = facts;
  return yogatest::Pairs(sink);
}

// The sign of a house is Lagna sign + house - 1, brought back into 1..12. For a Pisces Lagna and
// house 2 that is 12 + 2 - 1 = 13, hence 1.
TEST(YogaFacts, HousesWrapBothWays) {
  EXPECT_EQ(CheckYogas::House(12, 2), 1);   // Pisces Lagna: the 2nd is Aries
  EXPECT_EQ(CheckYogas::House(12, 12), 11);
  // The sum is exactly 12 here and must stay 12; a bare remainder by 12 would give 0, which is no
  // sign.
  EXPECT_EQ(CheckYogas::House(1, 12), 12);
  EXPECT_EQ(CheckYogas::House(11, 3), 1);
}

// The two conversions part only on a sign boundary. At 60 degrees, 60 / 30 is exactly 2: the floor
// plus one gives sign 3, the ceiling gives 2. At 61 both would give 3, so the test needs the exact
// boundary.
TEST(YogaFacts, ASignIsTheFloorAndConvertRashiNumTheCeiling) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(60, {{4, 60}});
  EXPECT_EQ(CheckYogas::SignOf(chart, 0), 3);
  EXPECT_EQ(CheckYogas::SignOf(chart, 4), 3);
  EXPECT_EQ(chart.ConvertRashiNum(60), 2);
}

TEST(YogaFacts, AfterTheMainRulesTheThirdLordIsASignAndTheOthersAreLords) {
  // Aries Lagna; Mercury, the third lord, in Sagittarius.
  ChartFacts facts;
  MainReports({1, 8, 9, 10, 1, 4, 11, 2, 3, 9}, &facts);
  // As a lord this entry would be 2, Mercury's body number; 9 is the sign Mercury stands in. Code
  // that reads HouseLord[3] after the main rules must not use it as a body number.
  EXPECT_EQ(facts.HouseLord[3], 9);
  // Body numbers, indexed by house - 1. The 0 for house 3 only keeps the later entries in place,
  // since the loop skips that house.
  const int lords[] = {4, 3, 0, 7, 1, 2, 3, 4, 5, 6, 6};  // houses 1..11 (Mars for the Lagna)
  for (int h = 1; h <= 11; ++h) {
    if (h == 3) continue;
    EXPECT_EQ(facts.HouseLord[static_cast<size_t>(h)], lords[h - 1]) << "house " << h;
  }
  EXPECT_EQ(facts.MarsSign, facts.MarsSign2);
  EXPECT_EQ(facts.AscSign, 1);
  EXPECT_EQ(facts.MoonSign, 2);
}

// Signs: Lagna, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
TEST(MainYogas, RulesOneToTwentySeven) {
  // Each row names only the pairs it is about; any other report the chart gives is ignored.
  // Distances count both ends: with the Moon in 11 and Jupiter in 4, Jupiter is 6th from the Moon.
  // The Moon itself is in house 11 from an Aries Lagna but house 10, a kendra, from Taurus, which
  // is why changing the Lagna alone cancels Shakata.
  const struct {
    const char* what;
    Signs signs;
    QStringList present;
    QStringList absent;
  } cases[] = {
      {"Jupiter in the Moon's sign", {1, 5, 6, 7, 9, 4, 11, 4, 3, 9}, {"Jeeva/JeevaYoga"}, {"Gajkeshari/Gajakeshari"}},
      {"Jupiter 4th from the Moon", {1, 5, 6, 7, 9, 7, 11, 4, 3, 9}, {"Gajkeshari/Gajakeshari"}, {"Jeeva/JeevaYoga"}},
      {"Mars in Aries, Aries Lagna", {1, 5, 6, 7, 1, 4, 11, 3, 3, 9}, {"Ruchaka/Ruchaka"}, {}},
      {"Mars in Aries, Pisces Lagna", {12, 5, 6, 7, 1, 4, 11, 3, 3, 9}, {}, {"Ruchaka/Ruchaka"}},
      {"Saturn in Libra in house 4", {4, 5, 6, 8, 9, 2, 7, 3, 3, 9}, {"Shasha/Shasha"}, {}},
      {"Moon 11, Jupiter 4, Moon in no kendra", {1, 5, 6, 7, 9, 4, 3, 11, 3, 9}, {"Shakata/Shakata"}, {}},
      {"Moon 11, Jupiter 4, Moon in a kendra", {2, 5, 6, 7, 9, 4, 3, 11, 3, 9}, {}, {"Shakata/Shakata"}},
      {"nothing beside the Moon or in a kendra from it, Rahu with it",
       {5, 3, 3, 5, 6, 8, 9, 1, 1, 7}, {"Kemadruma/Kemadruma"}, {}},
      {"Saturn in the 12th from the Moon", {5, 3, 3, 5, 6, 8, 12, 1, 1, 7}, {}, {"Kemadruma/Kemadruma"}},
      {"Libra Lagna: Saturn rules 4 and 5", {7, 1, 2, 12, 3, 6, 5, 9, 4, 10}, {"VidyaYoga/VidyaYoga"}, {}},
      {"Aries Lagna, Mars in 1, Moon and Jupiter opposite", {1, 5, 6, 7, 1, 10, 11, 4, 3, 9},
       {"KahalaYoga/Kahala"}, {}},
      {"Aries Lagna, Mars in 1, Moon and Jupiter together", {1, 5, 6, 7, 1, 4, 11, 4, 3, 9}, {},
       {"KahalaYoga/Kahala"}},
      {"Aries Lagna, Mercury in 9, Jupiter in 6", {1, 8, 9, 10, 2, 6, 11, 3, 3, 9}, {"DainyaYoga/DainyaYoga"}, {}},
      // Dainya and Khala are exchanges: one lord stands in the other's house and that house's
      // lord in its own. Two lords meeting the two halves, or a lord at home, make none.
      {"Aries Lagna, Mars (8th lord) in 6 with Mercury in 8, Jupiter in 1", {1, 5, 8, 7, 6, 1, 11, 3, 3, 9}, {},
       {"DainyaYoga/DainyaYoga"}},
      {"Aries Lagna, Mercury in its own 6th, Jupiter in 1", {1, 5, 6, 7, 9, 1, 11, 3, 3, 9},
       {"HarshaYoga/HarshaYoga"}, {"DainyaYoga/DainyaYoga"}},
      {"Pisces Lagna, Venus in the Lagna, Jupiter in the 3rd", {12, 5, 6, 12, 9, 2, 11, 7, 3, 9},
       {"KhalaYoga/KhalaYoga"}, {}},
      {"Pisces Lagna, Venus in the Lagna, the Moon (5th lord) in the 3rd", {12, 5, 6, 12, 9, 7, 11, 2, 3, 9}, {},
       {"KhalaYoga/KhalaYoga"}},
      {"lord of 12 in house 12", {1, 5, 6, 7, 9, 12, 11, 3, 3, 9}, {"VimalYoga/VimalaYoga"}, {}},
      {"lord of 6 in house 8", {1, 5, 8, 7, 9, 4, 11, 3, 3, 9}, {"VipreetRajaYoga/VipreetaRajaYoga"}, {}},
      {"Mercury with the Sun in Leo", {1, 5, 5, 7, 9, 4, 11, 3, 3, 9}, {"BudhAditya/BudhAditya"}, {}},
      {"Mars with the Moon, Jupiter with Mars", {1, 5, 6, 7, 9, 9, 11, 9, 3, 9},
       {"ChandraMangala/ChandraMangalaYoga", "GuruMangala/GuruMangalaYoga", "Jeeva/JeevaYoga"}, {}},
      {"Jupiter 2nd and Venus 12th from the Sun", {1, 5, 5, 4, 9, 6, 11, 3, 3, 9}, {"Ubhaychari/UbhaychariYoga"},
       {"SubhavesiYoga/SubhavesiYoga", "SubhavasiYoga/SubhavasiYoga"}},
      {"Jupiter alone 12th from the Sun", {1, 5, 5, 7, 9, 4, 11, 3, 3, 9}, {"SubhavasiYoga/SubhavasiYoga"},
       {"Ubhaychari/UbhaychariYoga", "SubhavesiYoga/SubhavesiYoga"}},
      {"Jupiter alone 11th from the Sun", {1, 5, 5, 7, 9, 3, 11, 3, 3, 9}, {},
       {"Ubhaychari/UbhaychariYoga", "SubhavesiYoga/SubhavesiYoga", "SubhavasiYoga/SubhavasiYoga"}},
      {"Venus 2nd and Jupiter 11th from the Sun", {1, 5, 5, 6, 9, 3, 11, 3, 3, 9}, {"SubhavesiYoga/SubhavesiYoga"},
       {"SubhavasiYoga/SubhavasiYoga", "Ubhaychari/UbhaychariYoga"}},
  };
  for (const auto& c : cases) {
    const QStringList reports = MainReports(c.signs);
    // An exact count also catches a rule that reports twice, which a plain contains would let
    // through.
    for (const QString& pair : c.present) EXPECT_EQ(reports.count(pair), 1) << c.what << ": " << pair.toStdString();
    for (const QString& pair : c.absent) EXPECT_FALSE(reports.contains(pair)) << c.what << ": " << pair.toStdString();
  }
}

TEST(MainYogas, ReportsComeInRuleOrderWithTheTableKeys) {
  // Jupiter with the Moon and Mars, Mercury with the Sun in Gemini.
  const QStringList reports = MainReports({3, 3, 3, 8, 10, 10, 6, 10, 2, 8});
  // Starts below the first index so that rule 0 can pass the strict comparison.
  int last = -1;
  for (const QString& pair : reports) {
    // A pair missing from the key table stays at -1 and fails the check below, even as the first
    // report.
    int rule = -1;
    for (size_t i = 0; i < CheckYogas::kMainYogaKeys.size(); ++i) {
      const auto& keys = CheckYogas::kMainYogaKeys[i];
      if (pair == QLatin1String(keys.heading) + u'/' + QLatin1String(keys.text)) rule = static_cast<int>(i);
    }
    // Strictly greater, so a repeated pair fails as well as one out of order.
    ASSERT_GT(rule, last) << pair.toStdString();
    last = rule;
  }
  // Without a minimum, an empty list would skip the loop and pass with nothing checked.
  EXPECT_GE(reports.size(), 3);
}

}  // namespace
