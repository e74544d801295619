// SPDX-License-Identifier: GPL-3.0-or-later
// The wealth yogas: DhanaYoga by the Lagna sign and the further yogas of wealth and property.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"
#include "yogas/YogaTestCharts.h"

namespace {

using CheckYogas::ChartFacts;
using CheckYogas::RecordingYogaSink;
using yogatest::Longitudes;
using yogatest::Signs;

// The outer planets parked in Cancer, out of the way of house 2 unless a case moves them.
const Longitudes kOuterInCancer = {{10, 100}, {11, 101}, {12, 102}};

struct Wealth {
  QStringList reports;  // heading keys
  int houseTwoScore;
};

// The wealth engine on the facts the main rules leave.
Wealth RunWealth(const Signs& signs, Longitudes at = {}) {
  at.insert(at.begin(), kOuterInCancer.begin(), kOuterInCancer.end());
  ChartFixture f;
  clsPlanets& chart = f.Cast(yogatest::BySign(signs, at));
  ChartFacts facts;
  QString marker;
  RecordingYogaSink mainRules;
  CheckYogas::CheckMainYogas(chart, facts, marker, mainRules);
  RecordingYogaSink sink;
  CheckYogas::CheckDhanaYogas(chart, facts, sink);
  return {yogatest::Headings(sink), CheckYogas::HouseTwoScore(chart, facts)};
}

// Signs: Lagna, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
TEST(WealthYogas, DhanaYogaByTheLagnaSign) {
  const struct {
    const char* what;
    Signs signs;
    int reports;
  } cases[] = {
      {"Aries: Sun in Leo, Jupiter and Moon in Aquarius", {1, 5, 6, 7, 9, 11, 2, 11, 3, 9}, 1},
      {"Capricorn: Venus in Taurus, Saturn in Scorpio", {10, 1, 12, 2, 3, 4, 8, 6, 5, 11}, 1},
      {"Libra: Venus in Libra, Mercury in Aries, Saturn in Capricorn", {7, 1, 1, 7, 3, 4, 10, 6, 5, 11}, 1},
      {"Leo: Sun in Leo, Mars in Taurus, Jupiter in Aries", {5, 5, 6, 4, 2, 1, 8, 6, 3, 9}, 1},
      {"Leo: the same with Jupiter in Gemini", {5, 5, 6, 4, 2, 3, 8, 6, 3, 9}, 0},
      // Mars in 5 and the Moon in 11 for a Taurus Lagna: the rule asks them to share a sign.
      {"Taurus: Mars in Virgo, Moon in Pisces", {2, 1, 1, 7, 6, 4, 10, 12, 5, 11}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunWealth(c.signs).reports.count(QStringLiteral("DhanaYoga")), c.reports) << c.what;
  }
}

TEST(WealthYogas, HouseTwoScore) {
  const struct {
    const char* what;
    Signs signs;
    Longitudes at;
    int score;
    bool amarAnanta;
  } cases[] = {
      {"Sagittarius: Mars, lord of 5, exalted alone in Capricorn", {9, 1, 2, 3, 10, 4, 5, 6, 7, 1}, {}, 1101, true},
      {"Pisces: the Sun, lord of 6, exalted alone in Aries", {12, 1, 2, 3, 4, 5, 6, 7, 8, 2}, {}, 1001, false},
      // Pluto is not counted.
      {"Capricorn: Rahu, Uranus and Pluto in Aquarius", {10, 1, 2, 3, 4, 5, 6, 7, 11, 5}, {{10, 310}, {12, 315}}, 2002,
       true},
      {"Capricorn: and Neptune with them", {10, 1, 2, 3, 4, 5, 6, 7, 11, 5}, {{10, 310}, {11, 312}, {12, 315}}, 2003,
       true},
  };
  for (const auto& c : cases) {
    const Wealth w = RunWealth(c.signs, c.at);
    EXPECT_EQ(w.houseTwoScore, c.score) << c.what;
    EXPECT_EQ(w.reports.contains(QStringLiteral("AmarAnanta")), c.amarAnanta) << c.what;
  }
}

TEST(WealthYogas, FurtherYogas) {
  const struct {
    const char* what;
    Signs signs;
    QStringList present;  // each reported once
    QStringList absent;
  } cases[] = {
      {"Bhaskara, Jupiter 5th from Mercury", {4, 1, 2, 9, 11, 6, 8, 12, 3, 9}, {"Bhaskara"}, {}},
      {"Bhaskara, Jupiter 9th from Mercury", {4, 1, 2, 9, 11, 10, 8, 12, 3, 9}, {"Bhaskara"}, {}},
      {"Bhaskara, Jupiter 7th from Mercury", {4, 1, 2, 9, 11, 8, 8, 12, 3, 9}, {}, {"Bhaskara"}},
      // Mars and Venus in the Lagna, Mercury 7th from them; Jupiter (lord of 9) in a kendra
      // and the Moon (lord of 4) in its own sign would give the second condition too.
      {"AyatnaGriha by both conditions", {1, 2, 7, 1, 1, 10, 11, 4, 3, 9}, {"AyatnaGriha"}, {}},
      {"AyatnaGriha by the second alone", {1, 2, 8, 2, 1, 10, 11, 4, 3, 9}, {"AyatnaGriha"}, {}},
      {"Aries: Moon, Saturn and Mars in Capricorn", {1, 2, 3, 12, 10, 6, 10, 10, 5, 11},
       {"UttamGraha", "UttamGraha2", "VichitraSaudha"}, {}},
      // The Sun rules house 3 of Gemini: its sign is compared with the Moon's.
      {"Gemini: Mercury in Leo, Sun with the Moon, Mars with Saturn", {3, 8, 5, 6, 2, 9, 2, 8, 4, 10},
       {"EkaBhagini"}, {}},
      {"Gemini: the same with the Moon apart", {3, 8, 5, 6, 2, 9, 2, 7, 4, 10}, {}, {"EkaBhagini"}},
  };
  for (const auto& c : cases) {
    const QStringList reports = RunWealth(c.signs).reports;
    for (const QString& key : c.present) EXPECT_EQ(reports.count(key), 1) << c.what << ": " << key.toStdString();
    for (const QString& key : c.absent) EXPECT_FALSE(reports.contains(key)) << c.what << ": " << key.toStdString();
  }
}

}  // namespace
