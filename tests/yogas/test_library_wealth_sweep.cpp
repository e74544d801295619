// SPDX-License-Identifier: GPL-3.0-or-later
// The wealth rules on many random charts: which Lagnas they can hold for, what they imply,
// and what they ignore.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/planets.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/RecordingYogaSink.h"
#include "yogas/YogaFacts.h"
#include "yogas/WealthDraw.h"
#include "yogas/clsYoga.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace {

using namespace YogaLibrary;

// Draws this many charts for each of the two tests, reads both groups of wealth rules on every one
// and checks properties instead of fixed answers. Sweep owns the loop: it tests the Lagna bounds a
// test hands it, then passes the chart and its answers to that test's own check. Those checks
// compare rules with chart facts, with each other, with the Yogas page's rules and with a chart
// whose Rahu has moved. Counters kept along the way show that a conditional check was met at least
// once.
constexpr int kCharts = 40000;

// Both groups go into one map, so a check can relate a great wealth rule to a numbered one. The
// keys are views, not copies, so the storage behind the names has to outlive the map.
std::map<std::string_view, bool> ReadGroups(const clsYoga& yoga) {
  std::map<std::string_view, bool> answers;
  for (const auto& group : {NumberedWealthYogas(), GreatWealthYogas()}) {
    for (const auto& rule : group) answers[rule.name] = yoga.Rule(rule);
  }
  return answers;
}

// For each rule, the Lagna signs it never holds for, or the only ones it can hold for.
struct LagnaBound {
  std::string_view rule;
  std::set<int> lagnas;
  // True makes lagnas the full list of signs the rule may hold for; false makes it the list of
  // signs that rule it out.
  bool only;
};

class WealthSweep : public ::testing::Test {
 protected:
  void Sweep(const std::vector<LagnaBound>& bounds,
             const std::function<void(int, const clsPlanets&, std::map<std::string_view, bool>&)>& check) {
    ChartFixture fixture;
    yogatest::WealthDraw draw;
    // The yoga object is built once, while slot is still empty. The loop puts a chart in slot
    // before any rule is read, and counts on yoga following slot to the current chart.
    std::shared_ptr<clsPlanets> slot;
    const clsYoga yoga(slot);
    std::map<std::string_view, int> held;
    for (int n = 0; n < kCharts; ++n) {
      slot = fixture.NewChart(draw.Next().positions);
      std::map<std::string_view, bool> answers = ReadGroups(yoga);
      const int lagna = slot->Sign(kLagna);
      for (const LagnaBound& bound : bounds) {
        // A name that is in neither group reads as false here and is skipped for all charts, so a
        // misspelt bound shows up as a zero count after the loop.
        if (!answers[bound.rule]) continue;
        ++held[bound.rule];
        // DhanaYoga6 has only set: holding for Leo gives true == true, for Aries false == true, a
        // failure. DhanaYoga2 has it clear, so holding for Taurus gives true == false and fails.
        EXPECT_EQ(bound.lagnas.count(lagna) == 1, bound.only) << n << " " << bound.rule << " Lagna " << lagna;
      }
      check(n, *slot, answers);
    }
    // The draw reaches the rules whose Lagnas it bounds.
    for (const LagnaBound& bound : bounds) EXPECT_GT(held[bound.rule], 0) << bound.rule;
  }
};

TEST_F(WealthSweep, NumberedWealthYogas) {
  const std::vector<LagnaBound> bounds = {
      {"DhanaYoga2", {kTaurus, kScorpio}, false},
      {"DhanaYoga3", {kLeo, kAquarius}, false},
      {"DhanaYoga7", {kLeo, kAquarius, kCapricorn}, false},
      {"DhanaYoga8", {kTaurus, kGemini, kScorpio, kSagittarius, kPisces}, false},
      {"DhanaYoga20", {kLeo, kSagittarius, kAquarius}, false},
      {"DhanaYoga30", {kAries, kLibra, kAquarius}, false},
      {"DhanaYoga32", {kTaurus, kSagittarius, kAquarius, kPisces}, false},
      {"DhanaYoga37", {kLeo, kCapricorn, kAquarius}, false},
      {"DhanaYoga6", {kTaurus, kLeo, kScorpio, kAquarius}, true},
      {"DhanaYoga38", {kLeo, kCapricorn, kAquarius}, true},
      {"DhanaYoga47", {kAries, kTaurus, kLeo, kVirgo, kLibra, kSagittarius, kAquarius}, true},
  };
  ChartFixture fixture;
  int kendrasFilled = 0;
  std::map<std::string_view, int> crossHeld;
  Sweep(bounds, [&](int n, const clsPlanets& c, std::map<std::string_view, bool>& answers) {
    EXPECT_FALSE(answers["DhanaYoga5"]) << n;
    if (answers["DhanaYoga18"]) {
      ++kendrasFilled;
      // Four bodies can fill four houses only with one in each. Two of them in house 1 would leave
      // at most three numbers in the set, and the comparison would fail.
      std::set<int> houses;
      for (int body : {kJupiter, kMercury, kVenus, kMoon}) {
        for (int k : {1, 4, 7, 10}) {
          if (InHouse(c, body, k)) houses.insert(k);
        }
      }
      EXPECT_EQ(houses, (std::set<int>{1, 4, 7, 10})) << n;
    }
    const int first = c.NavamshLord(HouseLord(c, 1));
    const int second = c.NavamshLord(HouseLord(c, 2));
    // One of the two navamsha lords being Jupiter is enough to rule DhanaYoga31 out; when neither
    // is, nothing is claimed.
    if (first == kJupiter || second == kJupiter) {
      EXPECT_FALSE(answers["DhanaYoga31"]) << n;
    }

    auto thirteen = [&c](int k) { return c.PlanetGopuramsa(HouseLord(c, k)) == 13; };
    // For these Lagnas the rule comes down to the lords' counts alone, so equality is tested and a
    // missed yoga fails as well as a false one. For Aries and Libra the lord of house 2 decides by
    // itself.
    if (InSigns(c, kLagna, {kTaurus, kScorpio})) {
      EXPECT_EQ(answers["DhanaYoga42"], thirteen(1) || thirteen(2)) << n;
    }
    if (InSigns(c, kLagna, {kAries, kLibra})) {
      EXPECT_EQ(answers["DhanaYoga44"], thirteen(2)) << n;
    }

    // The Yogas page's wealth rules of the same name, each read on its own after the main
    // rules have left their facts.
    CheckYogas::ChartFacts facts;
    // The call needs marker and mainRules, but only facts is used afterwards. All three are new
    // for each chart, so nothing carries over from the one before.
    QString marker;
    CheckYogas::RecordingYogaSink mainRules;
    CheckYogas::CheckMainYogas(c, facts, marker, mainRules);
    EXPECT_EQ(CheckYogas::Bahudravyarjan(c, facts), answers["DhanaYoga37"]) << n;
    EXPECT_EQ(CheckYogas::DhanaYogaRule(c, facts, 6), answers["DhanaYoga71"]) << n;
    // These go one way: page rule 4 holding requires DhanaYoga22, while DhanaYoga22 may hold
    // without it. The numbers on the two sides do not match, so the pairs have to be kept by hand.
    const std::pair<int, std::string_view> implied[] = {
        {4, "DhanaYoga22"}, {12, "DhanaYoga65"}, {13, "DhanaYoga66"}, {14, "DhanaYoga67"}, {15, "DhanaYoga68"}};
    for (const auto& [rule, name] : implied) {
      if (CheckYogas::DhanaYogaRule(c, facts, rule)) {
        ++crossHeld[name];
        EXPECT_TRUE(answers[name]) << n << " rule " << rule << " without " << name;
      }
    }
    // The equalities above would also pass if both sides were false on all charts; these counts
    // show that they were tested on a yoga that holds.
    if (answers["DhanaYoga37"]) ++crossHeld["DhanaYoga37"];
    if (answers["DhanaYoga71"]) ++crossHeld["DhanaYoga71"];

    // Rahu, and Ketu with it, moved on: the rules that do not read them keep their answers.
    RuleChartText moved;
    moved.positions.lagna = c.LysPlnt(kLagna);
    for (int body = 1; body <= 7; ++body) moved.positions.bodies[body] = c.LysPlnt(body);
    // 97 degrees is more than three signs, so Rahu always changes sign: from 300 it goes to 397,
    // which wraps to 37, from Aquarius to Taurus.
    yogatest::WealthDraw::SetRahu(moved, std::fmod(c.LysPlnt(kRahu) + 97.0, 360.0));
    // These three are constants, not values read back from c, so a rule compared below that reads
    // them needs the drawn chart to carry the same ones.
    moved.positions.sunrise = 6.0;
    moved.positions.sunset = 18.0;
    moved.positions.gulika = 15.0;
    const std::shared_ptr<clsPlanets> slot = fixture.NewChart(moved.positions);
    const clsYoga yoga(slot);
    EXPECT_EQ(yoga.Rule("DhanaYoga14"), answers["DhanaYoga14"]) << n;
    for (int number = 48; number <= 71; ++number) {
      const std::string name = "DhanaYoga" + std::to_string(number);
      // The map must already hold all these names: a missing one would be inserted as false, under
      // a view of a string that dies with this round.
      EXPECT_EQ(yoga.Rule(name), answers[name]) << n << " " << name;
    }
  });
  EXPECT_GT(kendrasFilled, 0);
  for (std::string_view name : {"DhanaYoga37", "DhanaYoga71", "DhanaYoga22", "DhanaYoga65", "DhanaYoga66",
                                "DhanaYoga67", "DhanaYoga68"}) {
    EXPECT_GT(crossHeld[name], 0) << name;
  }
}

TEST_F(WealthSweep, GreatWealthYogas) {
  const std::vector<LagnaBound> bounds = {
      {"MahaDhanaYoga2", {kAries, kCancer}, true},
      {"NavaLakshmi", {kTaurus, kGemini, kCapricorn, kAquarius}, true},
      {"Sampat5", {kAries, kGemini, kVirgo, kSagittarius, kCapricorn, kPisces}, true},
      {"Sampat6", {kLeo}, false},
      {"Sampat11", {kAries, kVirgo, kScorpio, kAquarius}, false},
  };
  Sweep(bounds, [](int n, const clsPlanets& c, std::map<std::string_view, bool>& answers) {
    // An implication between the groups: MahaDhanaYoga1 may hold only where DhanaYoga18 does.
    EXPECT_TRUE(!answers["MahaDhanaYoga1"] || answers["DhanaYoga18"]) << n;
    const int second = HouseLord(c, 2);
    if (c.NavamshLord(second) == second) {
      EXPECT_FALSE(answers["Sampat10"]) << n;
    }
    if (answers["Sampat1"]) {
      const int first = HouseLord(c, 1);
      EXPECT_TRUE(With(c, first, kJupiter) && With(c, first, kVenus) && With(c, first, kMercury) &&
                  InHouses(c, first, {1, 4, 7, 10}))
          << n;
    }
    bool maleficShares = false;
    for (int body : {kMars, kSun, kSaturn}) maleficShares |= c.NavamshSign(body) == c.NavamshSign(kLagna);
    // A shared navamsha sign is necessary for Krishanga2, not sufficient, so charts that have one
    // are left unchecked.
    if (!maleficShares) {
      EXPECT_FALSE(answers["Krishanga2"]) << n;
    }
  });
}

}  // namespace
