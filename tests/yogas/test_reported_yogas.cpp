// SPDX-License-Identifier: GPL-3.0-or-later
// The reported yoga set of the yoga rules object: its keys and order, and its rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/planets.h"
#include "yogas/YogaFacts.h"
#include "yogas/YogaTestCharts.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::RecordingYogaSink;
using yogatest::Longitudes;
using yogatest::Signs;

// A chart in a slot and the rules object reading it.
class Rules {
 public:
  explicit Rules(const Signs& signs, const Longitudes& at = {}) { Place(signs, at); }
  void Place(const Signs& signs, const Longitudes& at = {}) { fixture_.Cast(yogatest::BySign(signs, at)); }
  clsYoga& operator*() { return rules_; }
  clsYoga* operator->() { return &rules_; }
  QStringList Reports() {
    RecordingYogaSink sink;
    rules_.CheckAndPrintYoga(sink);
    return yogatest::Headings(sink);
  }

 private:
  ChartFixture fixture_;
  std::shared_ptr<clsPlanets> slot_{&fixture_.Chart(), [](clsPlanets*) {}};
  clsYoga rules_{slot_};
};

// The place of each report among the tests; the places rise through a run.
void ExpectTestOrder(const QStringList& reports) {
  int last = -1;
  for (const QString& key : reports) {
    int place = -1;
    for (size_t i = 0; i < clsYoga::kReportedKeys.size(); ++i) {
      if (key == QLatin1String(clsYoga::kReportedKeys[i].heading)) place = static_cast<int>(i);
    }
    EXPECT_GT(place, last) << key.toStdString();
    last = place;
  }
}

// Signs: Lagna, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
TEST(ReportedYogas, KeysAndOrderOfTheTests) {
  for (const char* key : {"Parvata", "Amsavtaar", "SareeraSoukhya", "RogaGrastha"}) {
    bool listed = false;
    for (const auto& keys : clsYoga::kReportedKeys) listed = listed || QLatin1String(keys.heading) == QLatin1String(key);
    EXPECT_TRUE(listed) << key;
  }

  // Gemini Lagna, Mercury in Aries: the Sun, Venus and Mars in its 4th, 10th and 11th signs.
  Rules brahma({3, 4, 1, 10, 11, 6, 8, 2, 5, 11});
  ASSERT_TRUE(brahma->Brahma());
  const QStringList reports = brahma.Reports();
  EXPECT_EQ(reports.count(QStringLiteral("Brahma")), 1);
  EXPECT_EQ(reports.count(QStringLiteral("BrahmaYoga")), 1);
  ExpectTestOrder(reports);
  // Each run sets its count afresh, so a second gives the same.
  EXPECT_EQ(brahma.Reports(), reports);

  // Aries Lagna, Mars in Cancer, Jupiter in Libra, Venus in Capricorn, Saturn (lord of 11) in
  // Virgo; then the Sun in Aries with the Moon and Mars in its trines, Saturn (lord of 10) in 6.
  const struct {
    Signs signs;
    QStringList inOrder;
  } cases[] = {
      {{1, 2, 3, 10, 4, 7, 6, 8, 5, 11}, {"Daridra", "SareeraSoukhya"}},
      {{1, 1, 3, 10, 9, 7, 6, 5, 5, 11}, {"Trilochana", "DurYoga", "Daridra"}},
  };
  for (const auto& c : cases) {
    Rules rules(c.signs);
    QStringList found;
    for (const QString& key : rules.Reports()) {
      if (c.inOrder.contains(key)) found << key;
    }
    EXPECT_EQ(found, c.inOrder);
    ExpectTestOrder(rules.Reports());
  }
}

TEST(ReportedYogas, RulesOnChosenCharts) {
  const struct {
    const char* what;
    Signs signs;
    Longitudes at;
    std::function<bool(clsYoga&)> rule;
    bool holds;
  } cases[] = {
      {"Parvat: the benefics in the Lagna", {1, 2, 1, 1, 3, 1, 10, 1, 11, 5}, {}, &clsYoga::Parvat, true},
      {"Parvat: Jupiter in house 2", {1, 2, 1, 1, 3, 2, 10, 1, 11, 5}, {}, &clsYoga::Parvat, false},
      // Aries Lagna: Venus, lord of 2, in Libra; its 8th and 12th signs are Taurus and Virgo.
      {"Hari: two benefics", {1, 5, 2, 7, 9, 6, 10, 11, 3, 9}, {}, &clsYoga::Hari, true},
      {"Hari: one benefic", {1, 5, 2, 7, 9, 4, 10, 11, 3, 9}, {}, &clsYoga::Hari, false},
      // Aries Lagna: Venus, lord of 7, in Aries; Jupiter, Mercury and the Moon in its 4th, 9th
      // and 8th signs.
      {"Hara", {1, 2, 9, 1, 3, 4, 5, 8, 6, 12}, {}, &clsYoga::Hara, true},
      {"Hara: Jupiter with Mercury", {1, 2, 4, 1, 3, 4, 5, 8, 6, 12}, {}, &clsYoga::Hara, false},
      // Aries Lagna, Mars exalted; Venus, lord of 2, in Sagittarius.
      {"Go: Moon at 240", {1, 1, 2, 9, 10, 4, 5, 9, 3, 9}, {{7, 240}, {3, 250}}, &clsYoga::Go, false},
      {"Go: Moon at 252.9", {1, 1, 2, 9, 10, 4, 5, 9, 3, 9}, {{7, 252.9}, {3, 250}}, &clsYoga::Go, true},
      {"Go: Moon at 253", {1, 1, 2, 9, 10, 4, 5, 9, 3, 9}, {{7, 253}, {3, 250}}, &clsYoga::Go, false},
      {"Go: second lord at 270", {1, 1, 2, 9, 10, 4, 5, 9, 3, 9}, {{7, 250}, {3, 270}}, &clsYoga::Go, false},
      {"Go: second lord at 269", {1, 1, 2, 9, 10, 4, 5, 9, 3, 9}, {{7, 250}, {3, 269}}, &clsYoga::Go, true},
      {"Trilochana: Moon and Mars apart in the Sun's trines", {1, 1, 3, 10, 9, 7, 6, 5, 5, 11}, {},
       &clsYoga::Trilochana, true},
      {"Trilochana: Moon and Mars together in a trine", {1, 1, 3, 10, 5, 7, 6, 5, 5, 11}, {}, &clsYoga::Trilochana,
       false},
      {"SareerSoukhya: the Lagna lord in house 4", {1, 2, 3, 10, 4, 7, 6, 8, 5, 11}, {}, &clsYoga::SareerSoukhya, true},
      {"SareerSoukhya: the Lagna lord in house 1", {1, 2, 3, 10, 1, 7, 6, 8, 5, 11}, {}, &clsYoga::SareerSoukhya,
       false},
      // Aries Lagna: Mercury rules 6, Saturn 10.
      {"Jaya: 6th lord debilitated, 10th lord exalted", {1, 2, 12, 3, 4, 5, 7, 8, 9, 3}, {}, &clsYoga::Jaya, true},
      {"Jaya: 10th lord in its own sign only", {1, 2, 12, 3, 4, 5, 10, 8, 9, 3}, {}, &clsYoga::Jaya, false},
      {"AmsaAvtaar: Cancer Lagna", {4, 2, 3, 1, 5, 10, 7, 8, 9, 3}, {}, &clsYoga::AmsaAvtaar, true},
      {"AmsaAvtaar: Taurus Lagna", {2, 2, 3, 1, 5, 10, 7, 8, 9, 3}, {}, &clsYoga::AmsaAvtaar, false},
      {"AmsaAvtaar: Gemini Lagna", {3, 2, 3, 1, 5, 10, 7, 8, 9, 3}, {}, &clsYoga::AmsaAvtaar, false},
      // Jupiter rules 10 for a Gemini or a Pisces Lagna, so it is always with that lord.
      {"Gandharva: Gemini Lagna", {3, 1, 2, 4, 6, 5, 7, 11, 8, 2}, {}, &clsYoga::Gandharva, true},
      {"Gandharva: Pisces Lagna", {12, 1, 2, 4, 6, 10, 7, 8, 9, 3}, {}, &clsYoga::Gandharva, true},
  };
  for (const auto& c : cases) {
    Rules rules(c.signs, c.at);
    EXPECT_EQ(c.rule(*rules), c.holds) << c.what;
  }
}

TEST(ReportedYogas, LagnaSignsThatDecideARule) {
  // Rogagrastha: for these Lagnas the Lagna lord also rules 6, 8 or 12, so it alone in the
  // Lagna is enough. SadaSanchar: the Lagna lord in a movable sign is enough.
  for (int lagna : {1, 2, 7, 8, 11}) {
    const int lord = *clsPlanets::SignLord(lagna);
    Signs signs{lagna, 3, 3, 3, 3, 3, 3, 3, 3, 9};
    for (int body = 1; body <= 7; ++body) signs[static_cast<size_t>(body)] = CheckYogas::House(lagna, 3);
    signs[static_cast<size_t>(lord)] = lagna;
    Rules rules(signs);
    EXPECT_TRUE(rules->Rogagrastha()) << lagna;
    EXPECT_EQ(rules->SadaSanchar(), lagna == 1 || lagna == 7) << lagna;
  }
  for (int movable : {1, 4, 7, 10}) {
    // Virgo Lagna: Mercury, in a movable sign, with its dispositor anywhere.
    Rules rules({6, 6, movable, 6, 6, 6, 6, 6, 6, 12});
    EXPECT_TRUE(rules->SadaSanchar()) << movable;
  }
}

TEST(ReportedYogas, RulesThatNeverHoldForSomeLagnas) {
  // Hara's 7th lord and Brahma's Lagna lord are among the bodies they place, and no body
  // stands in its own 4th, 8th, 9th (Hara) or 4th, 10th, 11th (Brahma) sign.
  const struct {
    const char* rule;
    std::initializer_list<int> lagnas;
    int bodies[3];
  } cases[] = {
      {"Hara", {3, 6, 9, 10, 12}, {5, 2, 7}},
      {"Brahma", {1, 2, 5, 7, 8}, {1, 3, 4}},
  };
  for (const auto& c : cases) {
    for (int lagna : c.lagnas) {
      Rules rules({lagna, 1, 1, 1, 1, 1, 1, 1, 1, 7});
      int held = 0;
      for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
          for (int d = 1; d <= 12; ++d) {
            Signs signs{lagna, 2, 3, 4, 5, 6, 7, 8, 9, 3};
            signs[static_cast<size_t>(c.bodies[0])] = a;
            signs[static_cast<size_t>(c.bodies[1])] = b;
            signs[static_cast<size_t>(c.bodies[2])] = d;
            rules.Place(signs);
            held += (QLatin1String(c.rule) == QLatin1String("Hara") ? rules->Hara() : rules->Brahma()) ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(held, 0) << c.rule << " with Lagna " << lagna;
    }
  }
}

}  // namespace
