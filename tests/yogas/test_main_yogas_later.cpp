// SPDX-License-Identifier: GPL-3.0-or-later
// Main rules 28 to 71, the Raja-yoga classes and the Maha yoga.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "yogas/CheckYogas.h"
#include "yogas/MainRules.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaTestCharts.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::ChartFacts;
using CheckYogas::RecordingYogaSink;
using yogatest::Signs;

// Bodies placed by sign (Lagna, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu,
// Ketu), then some moved to exact longitudes (0 the Lagna, 10 Uranus).
struct Chart {
  Signs signs;
  yogatest::Longitudes at = {};
  int hour = 12;
  QString timeCorrection = QString();  // hours.minutes added to the typed clock time
};

struct MainResult {
  QStringList reports;
  QString marker;
};

MainResult RunMain(const Chart& c, QString marker = QString()) {
  ChartFixture f;
  f.Chart().Person().setHour(c.hour);
  f.Chart().Person().setTimeCorr(c.timeCorrection);
  clsPlanets& chart = f.Cast(yogatest::BySign(c.signs, c.at));
  ChartFacts facts;
  RecordingYogaSink sink;
  CheckYogas::CheckMainYogas(chart, facts, marker, sink);
  return {yogatest::Pairs(sink), marker};
}

struct Case {
  const char* what;
  Chart chart;
  QStringList present;  // each reported the number of times it is listed
  QStringList absent;
};

void Check(const Case& c) {
  const QStringList reports = RunMain(c.chart).reports;
  for (const QString& pair : c.present) {
    EXPECT_EQ(reports.count(pair), c.present.count(pair)) << c.what << ": " << pair.toStdString();
  }
  for (const QString& pair : c.absent) EXPECT_FALSE(reports.contains(pair)) << c.what << ": " << pair.toStdString();
}

TEST(MainYogasLater, LoopsAndCounts) {
  const Case cases[] = {
      {"Moon in 5, Mercury and Venus in 4", {{1, 6, 4, 4, 9, 11, 2, 5, 3, 9}}, {"Anapha/AnaphaYoga"}, {}},
      {"Moon in 5, Mars in 6", {{1, 8, 8, 9, 6, 11, 2, 5, 3, 9}}, {"Sunapha/SunaphaYoga"}, {}},
      {"tenth lord with three more", {{1, 7, 7, 7, 9, 11, 7, 3, 3, 9}}, {}, {"Pravrajya/Pravrajya"}},
      {"tenth lord with four more", {{1, 7, 7, 7, 7, 11, 7, 3, 3, 9}}, {"Pravrajya/Pravrajya"}, {}},
      {"one body in 7, four below and four above", {{1, 7, 3, 4, 5, 6, 8, 9, 10, 11}}, {"Anivahuppu/AnivaHuppu"}, {}},
      {"one of the eight in its sign", {{1, 7, 3, 4, 5, 6, 8, 9, 10, 7}}, {}, {"Anivahuppu/AnivaHuppu"}},
      {"Jupiter, lord of 9, in 11", {{1, 5, 6, 7, 9, 11, 2, 3, 3, 9}}, {"Bhagya/BhagyaYoga"}, {}},
      {"Jupiter, lord of 9, in 10, Uranus in 11", {{1, 5, 6, 7, 9, 10, 2, 3, 3, 9}, {{10, 315}}}, {},
       {"Bhagya/BhagyaYoga"}},
      {"Libra Lagna, Saturn and Venus in it, Moon in Aries, Mars in Pisces", {{7, 3, 3, 7, 12, 9, 7, 1, 4, 10}},
       {"Pushkala/PushkalaYoga"}, {}},
      {"Saturn in Aries, Mars in Cancer, the rest in fall too", {{3, 7, 12, 6, 4, 10, 1, 8, 5, 11}},
       {"Narpat/NarpatYoga"}, {}},
      {"three in house 1", {{1, 1, 1, 1, 2, 6, 8, 12, 3, 9}}, {}, {"Abdhuta/Abadhuta"}},
      {"one in house 1, four in 2, 6, 8, 12", {{1, 1, 2, 6, 8, 12, 4, 5, 3, 9}}, {"Abdhuta/Abadhuta"}, {}},
      {"Aries Lagna, Mercury and Saturn in 6, house 3 empty", {{1, 5, 6, 4, 9, 11, 6, 7, 1, 7}},
       {"Meerati/MeeratiYoga"}, {}},
      {"the same with Rahu in 3", {{1, 5, 6, 4, 9, 11, 6, 7, 3, 9}}, {"Meerati/MeeratiYoga"}, {}},
      {"the same with the Moon in 3", {{1, 5, 6, 4, 9, 11, 6, 3, 1, 7}}, {}, {"Meerati/MeeratiYoga"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MainYogasLater, ArithmeticKeptAsItStands) {
  const Case cases[] = {
      // Nabhi: Moon and Jupiter in 12, Saturn (lord of 11) in 9; the plain difference decides.
      {"Moon 350, Sun 10", {{1, 1, 2, 3, 4, 12, 9, 12, 5, 11}, {{7, 350}, {1, 10}}}, {}, {"NabhiYoga/NabhiYoga"}},
      {"Moon 350, Sun 200", {{1, 7, 2, 3, 4, 12, 9, 12, 5, 11}, {{7, 350}, {1, 200}}}, {"NabhiYoga/NabhiYoga"}, {}},
      {"Leo Lagna, Jupiter in Cancer", {{5, 1, 2, 3, 10, 4, 11, 6, 6, 12}}, {"Ashtlakshmi/AshtlakshamiYoga"}, {}},
      {"Leo Lagna, Jupiter in Pisces", {{5, 1, 2, 3, 10, 12, 11, 6, 6, 12}}, {}, {"Ashtlakshmi/AshtlakshamiYoga"}},
      {"Venus in Libra, Saturn in Pisces", {{1, 5, 6, 7, 9, 4, 12, 3, 3, 9}}, {"Kulshreshtha/KulshreshthaYoga"}, {}},
      {"Venus in Libra, Saturn in Taurus", {{1, 5, 6, 7, 9, 4, 2, 3, 3, 9}}, {"Kulshreshtha/KulshreshthaYoga"}, {}},
      {"Venus in Taurus, Saturn in Capricorn", {{1, 5, 6, 2, 9, 4, 10, 3, 3, 9}}, {}, {"Kulshreshtha/KulshreshthaYoga"}},
      // Viranchi with a Scorpio Lagna: the two dignities alone; Saturn's directional
      // strength in Taurus is not one of them.
      {"Scorpio Lagna, Jupiter in Sagittarius, Saturn in Libra", {{8, 5, 6, 7, 1, 9, 7, 3, 3, 9}},
       {"Viranchi/ViranchiYoga"}, {}},
      {"Scorpio Lagna, Saturn in Taurus", {{8, 5, 6, 7, 1, 9, 2, 3, 3, 9}}, {}, {"Viranchi/ViranchiYoga"}},
      {"Leo Lagna, Saturn in house 3", {{5, 5, 6, 7, 1, 9, 7, 3, 3, 9}}, {}, {"Viranchi/ViranchiYoga"}},
      {"Leo Lagna, Saturn in house 7", {{5, 5, 6, 7, 1, 9, 11, 3, 3, 9}}, {"Viranchi/ViranchiYoga"}, {}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MainYogasLater, NodeArcsAcrossZeroAries) {
  const struct {
    double ketu, rahu;
    std::vector<double> lagnaAndSeven;
    bool kalasarpa, kalamrit;
  } cases[] = {
      // Uranus, Neptune and Pluto stay at 0 throughout and never matter.
      {100, 280, {150, 110, 130, 160, 190, 220, 250, 270}, true, false},
      {100, 280, {290, 110, 130, 160, 190, 220, 250, 270}, false, false},
      {100, 280, {300, 290, 310, 330, 350, 0, 20, 99}, false, true},
      {280, 100, {300, 290, 310, 330, 350, 0, 20, 99}, true, false},
      {100, 280, {150, 110, 130, 160, 190, 220, 250, 280}, false, false},
  };
  for (const auto& c : cases) {
    Chart chart{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {{8, c.rahu}, {9, c.ketu}}};
    for (int body = 0; body <= 7; ++body) chart.at.push_back({body, c.lagnaAndSeven[static_cast<size_t>(body)]});
    const QStringList reports = RunMain(chart).reports;
    EXPECT_EQ(reports.contains(QStringLiteral("Kalasarpa/KalsarpaYoga")), c.kalasarpa) << c.ketu << " " << c.lagnaAndSeven[0];
    EXPECT_EQ(reports.contains(QStringLiteral("Kalamrit/Kalamrita")), c.kalamrit) << c.ketu << " " << c.lagnaAndSeven[0];
  }
}

TEST(MainYogasLater, HourVargasAndCombustion) {
  // Garuda: the Moon at 350 has Virgo for its fourth part, whose lord Mercury stands exalted.
  const Chart garuda{{1, 7, 6, 3, 4, 12, 9, 12, 5, 11}, {{7, 350}, {1, 200}}};
  for (const auto& [hour, holds] : {std::pair{5, false}, {6, true}, {19, true}, {20, false}}) {
    Chart c = garuda;
    c.hour = hour;
    EXPECT_EQ(RunMain(c).reports.contains(QStringLiteral("Garuda/Garuda")), holds) << hour;
  }
  // The hour of the zone clock: 06.45 typed in summer time is 05.45 of the zone.
  Chart summer = garuda;
  summer.hour = 6;
  summer.timeCorrection = QStringLiteral("-01.00");
  EXPECT_FALSE(RunMain(summer).reports.contains(QStringLiteral("Garuda/Garuda")));
  const Case cases[] = {
      {"Garuda, Mercury out of Virgo", {{1, 7, 5, 3, 4, 12, 9, 12, 5, 11}, {{7, 350}, {1, 200}}}, {}, {"Garuda/Garuda"}},
      {"Garuda, Moon 350, Sun 10", {{1, 1, 6, 3, 4, 12, 9, 12, 5, 11}, {{7, 350}, {1, 10}}}, {}, {"Garuda/Garuda"}},
      // The Moon at 20 has Libra for its fourth part; Venus is exalted in Pisces.
      {"Garuda, Moon 20, Sun 100", {{1, 4, 3, 12, 4, 6, 9, 1, 5, 11}, {{7, 20}, {1, 100}}}, {"Garuda/Garuda"}, {}},
      {"Garuda, Moon 20, Sun 350", {{1, 12, 3, 12, 4, 6, 9, 1, 5, 11}, {{7, 20}, {1, 350}}}, {}, {"Garuda/Garuda"}},
      // Durgesh: Mars exalted, Jupiter (lord of 9) in 7, Rahu's fourth part Aries with its
      // lord Mars exalted.
      {"Durgesh", {{1, 5, 6, 2, 10, 7, 11, 3, 1, 7}, {{8, 5}}}, {"Durgesh/DurgeshaYoga"}, {}},
      {"Durgesh, Mars in Taurus", {{1, 5, 6, 2, 2, 7, 11, 3, 1, 7}, {{8, 5}}}, {}, {"Durgesh/DurgeshaYoga"}},
      // Kulpamsala: Mars at 35 is in Sagittarius in D7; at 68.5 only in D9.
      {"Kulpamsala", {{1, 4, 5, 6, 2, 10, 3, 1, 12, 6}, {{4, 35}}}, {"Kulpamsala/Kulpamsala"}, {}},
      {"Kulpamsala, Mars in Sagittarius in D9 alone", {{1, 4, 5, 6, 3, 10, 3, 1, 12, 6}, {{4, 68.5}}}, {},
       {"Kulpamsala/Kulpamsala"}},
      {"Kulpamsala, Moon 7th from the Lagna lord", {{1, 4, 5, 6, 2, 10, 3, 8, 12, 6}, {{4, 35}}}, {},
       {"Kulpamsala/Kulpamsala"}},
      // Bandhana: Saturn, lord of a Capricorn Lagna, within 9 degrees of the Sun in Libra.
      {"Capricorn Lagna, Sun 200, Saturn 192", {{10, 7, 6, 8, 1, 3, 7, 4, 2, 8}, {{1, 200}, {6, 192}}},
       {"Bhandana/BandhanaYoga"}, {}},
      {"Leo Lagna, Sun 200, Saturn 192", {{5, 7, 7, 7, 1, 3, 7, 4, 2, 8}, {{1, 200}, {2, 199}, {3, 198}, {6, 192}}}, {},
       {"Bhandana/BandhanaYoga"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RajaYogas, ClassesReportTheirFirstRule) {
  const struct {
    const char* what;
    Signs signs;
    QStringList raja;  // every Raja report, in order
  } cases[] = {
      {"Leo Lagna, Mars in Capricorn, Venus in Pisces", {5, 1, 12, 12, 10, 3, 2, 4, 6, 12}, {"RajaNo1/RajaYoga77"}},
      {"Leo Lagna, Mars and Venus in Capricorn", {5, 1, 12, 10, 10, 3, 2, 4, 6, 12}, {"RajaNo1/RajaYoga79"}},
      {"Taurus Lagna, Saturn in Capricorn", {2, 1, 12, 12, 3, 8, 10, 4, 6, 12}, {"RajaNo1/RajaYoga78"}},
      {"Sagittarius Lagna, Sun and Mercury in Virgo", {9, 6, 6, 5, 2, 12, 10, 3, 8, 2}, {"Raja2nd/RajaYoga84"}},
      {"Leo Lagna, Sun in Aries, Moon in Taurus", {5, 1, 2, 4, 6, 8, 7, 2, 9, 3}, {"Raja2nd/RajaYoga85"}},
      {"Rahu with the 4th lord, no node in 5 or 9", {1, 10, 1, 2, 11, 4, 6, 3, 3, 10}, {}},
      {"the same with Ketu in 9", {1, 10, 1, 2, 11, 4, 6, 3, 3, 9}, {"RajaMode/RajaYoga92"}},
  };
  for (const auto& c : cases) {
    const MainResult run = RunMain({c.signs});
    QStringList raja;
    for (const QString& pair : run.reports) {
      if (pair.startsWith(QLatin1String("Raja"))) raja << pair;
    }
    EXPECT_EQ(raja.join(u',').toStdString(), c.raja.join(u',').toStdString()) << c.what;
    // Only the first three classes close the ones after them.
    EXPECT_EQ(run.marker.isEmpty(), c.raja.isEmpty() || c.raja[0].startsWith(QLatin1String("RajaMode"))) << c.what;
  }
}

TEST(RajaYogas, MahaYogaOnceForAnyExchangeOfTheEightHousesLords) {
  const struct {
    const char* what;
    Signs signs;
    int reports;
  } cases[] = {
      {"Leo Lagna, Sun in Aries, Mars in Leo", {5, 1, 2, 4, 5, 8, 7, 3, 9, 3}, 1},
      {"two exchanges", {1, 5, 6, 7, 9, 1, 4, 10, 3, 9}, 1},
      {"the 10th and 11th lords exchanged alone", {2, 5, 3, 2, 8, 11, 12, 6, 1, 7}, 1},
      {"after a first-class report", {5, 6, 5, 12, 10, 3, 2, 4, 6, 12}, 1},
  };
  for (const auto& c : cases) {
    const MainResult run = RunMain({c.signs});
    EXPECT_EQ(run.reports.count(QStringLiteral("MahaYoga/MahaYoga")), c.reports) << c.what;
    if (c.reports > 0) {
      EXPECT_EQ(run.reports.last(), QStringLiteral("MahaYoga/MahaYoga")) << c.what;
    }
  }
  EXPECT_TRUE(RunMain({{5, 6, 5, 12, 10, 3, 2, 4, 6, 12}}).reports.contains(QStringLiteral("RajaNo1/RajaYoga77")));
}

TEST(RajaYogas, TheAspectGateChoosesTheClass) {
  const struct {
    int lagna;
    bool secondClass, thirdClass;
  } cases[] = {
      {1, false, true},  // Aries Lagna: the ninth house is Sagittarius, a gate sign
      {4, true, false},  // Cancer Lagna: the ninth house is Pisces
  };
  for (const auto& c : cases) {
    ChartFixture f;
    // Jupiter, lord of the ninth, in the Lagna.
    clsPlanets& chart = f.Cast(yogatest::BySign({c.lagna, 2, 3, 5, 6, c.lagna, 11, 8, 3, 9}));
    ChartFacts facts;
    CheckYogas::SetSignVariables(chart, facts);
    QString marker;
    RecordingYogaSink sink;
    const CheckYogas::MainRun run{chart, facts, marker, sink};
    EXPECT_EQ(CheckYogas::GatedAspect(run, CheckYogas::kJupiter, 9, 9, false), c.secondClass) << c.lagna;
    EXPECT_EQ(CheckYogas::GatedAspect(run, CheckYogas::kJupiter, 9, 9, true), c.thirdClass) << c.lagna;
  }
}

TEST(RajaYogas, ARebuiltPageShowsTheSameRajaYoga) {
  // Only the second class holds; the marker the first build leaves is emptied for the second.
  ChartFixture f;
  const std::shared_ptr<clsPlanets> chart = f.NewChart(yogatest::BySign({9, 6, 6, 5, 2, 12, 10, 3, 8, 2}));
  QString marker;
  std::shared_ptr<clsYoga> rules;
  for (int build = 1; build <= 2; ++build) {
    RecordingYogaSink sink;
    CheckYogas::PrintAllYogas(chart, marker, rules, sink);
    EXPECT_TRUE(yogatest::Pairs(sink).contains(QStringLiteral("Raja2nd/RajaYoga84"))) << build;
    EXPECT_EQ(marker, QStringLiteral("NOMORE"));
  }
}

}  // namespace
