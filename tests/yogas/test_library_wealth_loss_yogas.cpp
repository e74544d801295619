// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered loss-of-wealth yogas: case tables, degree bounds, a sweep over random charts
// and a sample of charts cast through the ephemeris.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "yogas/OrderedChart.h"
#include "yogas/RuleRows.h"
#include "yogas/WealthDraw.h"
#include "yogas/library/RuleRegistry.h"

using yogatest::CheckRows;
using yogatest::Ordered;
using yogatest::RuleRow;

namespace {

TEST(LibraryWealthLossYogas, AfflictedLords) {
  const RuleRow rows[] = {
      // Saturn in Aquarius is in house 2 of a Capricorn Lagna; for an Aries Lagna nothing
      // afflicts house 2 or its lord.
      {Ordered("Cap | Sag Gem Cap Gem Gem Aqu Ari Gem"), {"Dhanahani1"}},
      {Ordered("Ari | Sag Gem Cap Gem Gem Aqu Ari Gem"), {}, {"Dhanahani1"}},
      // Mars (lord of 1) with Saturn; Mercury and the Sun in house 12.
      {Ordered("Ari | Pis Pis Gem Tau Gem Tau Gem Gem"), {"Dhanahani3"}},
      {Ordered("Ari | Pis Pis Gem Tau Gem Can Gem Gem"), {}, {"Dhanahani3"}},
      // Saturn (lord of 11) in Pisces, Jupiter (lord of 12) in Taurus, Venus debilitated.
      {Ordered("Ari | Gem Gem Vir Gem Tau Pis Gem Gem"), {"Dhanahani4"}},
      {Ordered("Ari | Gem Gem Leo Gem Tau Pis Gem Gem"), {}, {"Dhanahani4"}},
      // Venus and Mars in house 6, the Sun debilitated in house 7.
      {Ordered("Ari | Lib Gem Vir Vir Gem Gem Gem Gem"), {"Dhanahani5"}},
      {Ordered("Ari | Sco Gem Vir Vir Gem Gem Gem Gem"), {}, {"Dhanahani5"}},
      // Venus lords houses 1 and 6 of a Taurus Lagna; Mercury joins Mars, the lord of 12.
      {Ordered("Tau | Gem Leo Gem Leo Gem Gem Gem Gem"), {"Dhanahani6"}},
      {Ordered("Tau | Gem Vir Gem Leo Gem Gem Gem Gem"), {}, {"Dhanahani6"}},
      // Saturn lords houses 10 and 11 of an Aries Lagna and joins Mars; at 12.5 degrees of an
      // even sign the shashtiamsha is malefic, of an odd one it is not.
      {Ordered("Ari | Gem Gem Gem Tau Gem Tau Gem Gem"), {"Dhanahani7"}},
      {Ordered("Ari | Gem Gem Gem Gem Gem Gem Gem Gem"), {}, {"Dhanahani7"}},
      // Mars in Aries aspects Venus in Cancer and Saturn in Scorpio; Saturn exalted fails.
      {Ordered("Ari | Gem Gem Can Ari Gem Sco Gem Gem"), {"Dhanahani8"}},
      {Ordered("Ari | Gem Gem Can Ari Gem Lib Gem Gem"), {}, {"Dhanahani8"}},
      // Mars lords houses 6 and 11 of a Gemini Lagna, with Jupiter and the Moon.
      {Ordered("Gem | Gem Gem Gem Tau Tau Gem Tau Gem"), {"Dhanahani9"}},
      {Ordered("Gem | Gem Gem Gem Gem Gem Gem Gem Gem"), {}, {"Dhanahani9"}},
      // Venus in a Leo navamsha: its navamsha lord, the Sun, in house 6, aspected by Mars.
      {Ordered("Ari | Vir Gem Ari/Leo Pis Gem Gem Gem Gem"), {"Dhanahani10", "Dhanahani11"}},
      {Ordered("Ari | Lib Gem Ari/Leo Pis Gem Gem Gem Gem"), {}, {"Dhanahani10", "Dhanahani11"}},
      // Aries rising: Mars with Venus, the lord of house 2, in Taurus; Rahu with it there; the
      // Sun, lord of house 2 for a Cancer Lagna, in Leo by itself.
      {Ordered("Ari | Gem Gem Tau Tau Gem Gem Gem Gem"), {"Dhanahani12"}},
      {Ordered("Ari | Gem Gem Tau Gem Gem Gem Gem Tau"), {"Dhanahani12"}},
      {Ordered("Can | Leo Gem Gem Gem Gem Gem Gem Gem"), {"Dhanahani12"}},
      // Mars with Saturn, the lord of house 11, in Aquarius; Ketu with Mercury, the lord of
      // house 11 for a Leo Lagna, in Gemini.
      {Ordered("Ari | Gem Gem Gem Aqu Gem Aqu Gem Gem"), {"Dhanahani12"}},
      {Ordered("Leo | Can Gem Can Can Can Can Can Sag"), {"Dhanahani12"}},
      // One test of each pair is no yoga: Mars in house 2 with the lord of house 11.
      {Ordered("Ari | Gem Gem Gem Tau Gem Tau Gem Gem"), {}, {"Dhanahani12"}},
      // Mars in house 2 or 11 without the house's lord; the lord of house 2 there alone.
      {Ordered("Ari | Gem Gem Gem Tau Gem Gem Gem Gem"), {}, {"Dhanahani12"}},
      {Ordered("Ari | Gem Gem Gem Aqu Gem Gem Gem Gem"), {}, {"Dhanahani12"}},
      {Ordered("Ari | Gem Gem Tau Gem Gem Gem Gem Gem"), {}, {"Dhanahani12"}},
      {Ordered("Ari | Lib Gem Gem Gem Gem Lib Gem Gem"), {"Dhanahani14"}},
      {Ordered("Tau | Lib Gem Gem Gem Gem Lib Gem Gem"), {}, {"Dhanahani14"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthLossYogas, LordsAndNavamshaLords) {
  const RuleRow rows[] = {
      // Jupiter (lord of 12) in a navamsha of Aries: its navamsha lord Mars joins Venus, the
      // lord of house 2, while the navamsha lord of Venus is Mercury.
      {Ordered("Ari | Vir Vir Leo Leo Leo Leo Leo Leo", {"Ju=Leo/Ari", "Ve=Leo/Vir"}), {"Dhanahani13"}},
      {Ordered("Ari | Vir Vir Vir/= Leo Leo/Ari Leo Leo Leo"), {}, {"Dhanahani13"}},
      // Saturn lords houses 11 and 12 of a Pisces Lagna; Ketu stands with it.
      {Ordered("Pis | Ari Ari Ari Ari Ari Vir Ari Pis"), {"Dhanahani15"}},
      {Ordered("Pis | Ari Ari Ari Ari Ari Vir Ari Can"), {}, {"Dhanahani15"}},
      // Gulika at 0 has sign 0; Jupiter and Mercury (lords of 12 and 6) share Leo.
      {Ordered("Ari | Ari Leo Ari Ari Leo Ari Ari Ari", {"Gu=0"}), {"Dhanahani16"}},
      {Ordered("Ari | Ari Vir Ari Ari Leo Ari Ari Ari", {"Gu=0"}), {}, {"Dhanahani16"}},
      // The lord of house 12 in Gulika's sign is enough.
      {Ordered("Ari | Ari Vir Ari Ari Leo Ari Ari Ari", {"Gu=Leo"}), {"Dhanahani16"}},
      // The Sun lords house 8 of a Capricorn Lagna and joins Mars, no benefic with it.
      {Ordered("Cap | Leo Vir Vir Leo Vir Vir Vir Vir"), {"Dhanahani30"}},
      {Ordered("Cap | Leo Vir Vir Leo Leo Vir Vir Vir"), {}, {"Dhanahani30"}},
      // Mars lords house 8 of a Virgo Lagna from Aries: Saturn before it, the Sun after it.
      {Ordered("Vir | Tau Can Can Ari Can Pis Can Can"), {"Dhanahani31"}},
      {Ordered("Vir | Tau Can Can Ari Can Pis Pis Can"), {}, {"Dhanahani31"}},
      // Lords of houses 1 and 6 in each other's house: the last test never passes.
      {Ordered("Ari | Gem Ari Gem Vir Gem Gem Gem Gem"), {}, {"Dhanahani21"}},
      // Venus (lord of 1) in house 8, Jupiter (lord of 8) in house 7.
      {Ordered("Tau | Gem Gem Sag Gem Sco Gem Gem Gem"), {"Dhanahani20"}},
      {Ordered("Tau | Gem Gem Sag Gem Cap Gem Gem Gem"), {}, {"Dhanahani20"}},
      // A Gemini Lagna: the Moon (lord of 2) joins the Moon, with the Sun in the Lagna.
      {Ordered("Gem | Gem Leo Leo Leo Leo Leo Gem Leo"), {"Dhanahani22"}},
      {Ordered("Gem | Gem Leo Leo Leo Leo Leo Can Leo"), {}, {"Dhanahani22"}},
      // Mars lords house 9 of a Leo Lagna and stands in Cancer (house 12); Saturn in a kendra.
      {Ordered("Leo | Ari Ari Ari Can Gem Sco Ari Ari"), {"Dhanahani33"}},
      {Ordered("Leo | Ari Ari Ari Can Gem Sag Ari Ari"), {}, {"Dhanahani33"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthLossYogas, GroupsOfBodies) {
  const RuleRow rows[] = {
      {Ordered("Ari | Ari Ari Sco Tau Tau Tau Ari Ari"), {"Dhanahani18"}},
      // The Sun does not count among the malefics in house 2.
      {Ordered("Ari | Tau Ari Sco Tau Tau Ari Ari Ari"), {}, {"Dhanahani18"}},
      // The Sun stands in the 2nd from Jupiter with the Moon, Mercury and Venus...
      {Ordered("Sag | Ari Ari Ari Leo Pis Leo Ari Leo"), {}, {"Dhanahani23"}},
      // ...so the search goes on to Mars in the 4th.
      {Ordered("Sag | Ari Ari Ari Gem Pis Leo Ari Leo"), {"Dhanahani23"}},
      // Saturn in the 4th from Jupiter with the Moon and Mercury, Venus elsewhere.
      {Ordered("Sag | Leo Gem Leo Leo Pis Gem Gem Leo"), {"Dhanahani23"}},
      {Ordered("Sag | Leo Gem Gem Leo Pis Gem Gem Leo"), {}, {"Dhanahani23"}},
      // The Sun counts in house 2 here, and Jupiter in house 10.
      {Ordered("Ari | Tau Ari Ari Tau Cap Ari Ari Ari"), {"Dhanahani35"}},
      {Ordered("Ari | Tau Ari Ari Gem Cap Ari Ari Ari"), {}, {"Dhanahani35"}},
      // Jupiter in Aquarius: Aries and Cancer are its 3rd and 6th; its own sign is not.
      {Ordered("Ari | Gem Gem Gem Gem Aqu Gem Can Gem"), {"Dhanahani36"}},
      {Ordered("Ari | Gem Gem Gem Gem Aqu Gem Aqu Gem"), {}, {"Dhanahani36"}},
      // Leo Lagna: Mars (lord of 9) in house 12, the Moon (lord of 12) in house 2, Saturn and
      // Rahu in house 3.
      {Ordered("Leo | Gem Gem Gem Can Gem Lib Vir Lib"), {"Dhanahani24"}},
      {Ordered("Leo | Gem Gem Gem Can Gem Sag Vir Lib"), {}, {"Dhanahani24"}},
      // Moon, Jupiter and Saturn in kendras, Gulika and Mars in houses 8 and 12.
      {Ordered("Ari | Gem Gem Gem Pis Can Lib Ari Gem", {"Gu=Sco"}), {"Dhanahani25"}},
      {Ordered("Ari | Gem Gem Gem Pis Can Lib Ari Gem", {"Gu=0"}), {}, {"Dhanahani25"}},
      // All seven in houses 1, 7 and 12, each of the three holding one.
      {Ordered("Ari | Ari Ari Lib Lib Pis Pis Ari Gem"), {"Dhanahani34"}},
      {Ordered("Ari | Ari Ari Lib Lib Lib Lib Ari Pis"), {}, {"Dhanahani34"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthLossYogas, FixedSignsAndNavamshas) {
  const RuleRow rows[] = {
      // The Sun in Libra in house 5 or 9, Mars in house 8.
      {Ordered("Gem | Lib Gem Gem Cap Gem Gem Gem Gem"), {"Dhanahani29"}},
      {Ordered("Aqu | Lib Gem Gem Vir Gem Gem Gem Gem"), {"Dhanahani29"}},
      {Ordered("Gem | Lib Gem Gem Sag Gem Gem Gem Gem"), {}, {"Dhanahani29"}},
      // Three of Mercury, Mars, Jupiter and Saturn debilitated, Venus in a Virgo navamsha.
      {Ordered("Gem | Aqu Pis Vir/Vir Can Cap Gem Aqu Gem"), {"Dhanahani27"}},
      {Ordered("Gem | Aqu Pis Vir/Vir Can Gem Gem Aqu Gem"), {}, {"Dhanahani27"}},
      {Ordered("Gem | Gem Pis Cap Can Gem Ari Sco Gem"), {"Dhanahani28"}},
      {Ordered("Gem | Gem Pis Cap Can Gem Tau Sco Gem"), {}, {"Dhanahani28"}},
      {Ordered("Gem | Tau Gem Gem Can Gem Ari Pis Gem"), {"Dhanahani32"}},
      {Ordered("Gem | Tau Gem Gem Leo Gem Ari Pis Gem"), {}, {"Dhanahani32"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthLossYogas, DegreesAndNavamshas) {
  const RuleRow rows[] = {
      // The Sun exactly 72 degrees ahead of the Moon in house 2, Mercury in house 8.
      {Ordered("345 | 100 200 Gem 10 Gem Gem 28 Gem"), {"Dhanahani17"}},
      {Ordered("345 | 100.01 200 Gem 10 Gem Gem 28 Gem"), {}, {"Dhanahani17"}},
      // Counted forward from the Moon through 0 Aries.
      {Ordered("285 | 10 130 Gem Gem Gem 310 300 Gem"), {"Dhanahani17"}},
      {Ordered("285 | 300 130 Gem Gem Gem 310 300 Gem"), {"Dhanahani17"}},
      {Ordered("285 | 299 130 Gem Gem Gem 310 300 Gem"), {}, {"Dhanahani17"}},
      {Ordered("Cap | 10.5 Gem Gem Gem Gem Gem 14 Gem"), {"Dhanahani26"}},
      {Ordered("Cap | 14 Gem Gem Gem Gem Gem 10.5 Gem"), {}, {"Dhanahani26"}},
      // Mars 7 degrees behind the Sun across 0 Aries is combust; 9 degrees is not.
      {Ordered("310 | 3 340 Gem 356 Gem Gem Gem Gem"), {"Dhanahani19"}},
      {Ordered("310 | 3 340 Gem 354 Gem Gem Gem Gem"), {}, {"Dhanahani19"}},
      // The Sun at 25.4 is the Atmakaraka over Mercury at 25.3, so the Karakamsa is Scorpio
      // and Rahu's navamsha Cancer its 9th. With Mercury further on the Karakamsa is Leo.
      {Ordered("215 | 25.4 55.3 200 Gem Gem Gem Gem 10.5"), {"Dhanahani2"}},
      {Ordered("215 | 25.4 55.5 200 Gem Gem Gem Gem 10.5"), {}, {"Dhanahani2"}},
  };
  CheckRows(rows);
}

std::map<std::string_view, bool> ReadGroup(const clsYoga& yoga) {
  std::map<std::string_view, bool> answers;
  for (const auto& rule : YogaLibrary::WealthLossYogas()) answers[rule.name] = yoga.Rule(rule);
  return answers;
}

TEST(LibraryWealthLossYogas, HoldTogetherOnRandomCharts) {
  ChartFixture fixture;
  yogatest::WealthDraw draw;
  std::mt19937 random{68};
  std::uniform_int_distribution<int> gulikaSign(0, 11);
  const std::map<std::string_view, std::set<int>> neverFor = {
      {"Dhanahani4", {12}}, {"Dhanahani8", {3, 7, 10, 12}}, {"Dhanahani20", {1, 7}}, {"Dhanahani24", {1, 2, 7, 12}}};
  const std::map<std::string_view, std::set<int>> onlyFor = {
      {"Dhanahani14", {1, 4, 7, 10}}, {"Dhanahani29", {3, 11}}, {"Dhanahani30", {1, 3, 4, 6, 10}}};
  std::map<std::string_view, int> held;
  for (int n = 0; n < 3000; ++n) {
    RuleChartText chart = draw.Next();
    // Gulika at 0, which has no sign, or in the middle of a random sign.
    const bool gulikaAtZero = n % 2 == 0;
    chart.positions.gulika = gulikaAtZero ? 0.0 : gulikaSign(random) * 30.0 + 12.5;
    const std::shared_ptr<clsPlanets> slot = fixture.NewChart(chart.positions);
    const clsYoga yoga(slot);
    std::map<std::string_view, bool> answers;
    ASSERT_NO_THROW(answers = ReadGroup(yoga)) << n;
    for (const auto& [name, holds] : answers) held[name] += holds ? 1 : 0;
    const int lagna = slot->Sign(0);

    // House 2 or house 11 holds its own lord and one of the five malefics.
    bool lordAndMalefic = false;
    for (int house : {2, 11}) {
      const int sign = Functions::WrapSign(lagna + house - 1);
      bool malefic = false;
      for (int body : {1, 4, 6, 8, 9}) malefic = malefic || slot->Sign(body) == sign;
      lordAndMalefic = lordAndMalefic || (malefic && slot->Sign(clsPlanets::SignLord(sign).value()) == sign);
    }
    EXPECT_EQ(answers["Dhanahani12"], lordAndMalefic) << n;
    EXPECT_FALSE(answers["Dhanahani21"]) << n;
    for (const auto& [name, lagnas] : neverFor) EXPECT_FALSE(answers[name] && lagnas.count(lagna)) << n << name;
    for (const auto& [name, lagnas] : onlyFor) EXPECT_TRUE(!answers[name] || lagnas.count(lagna)) << n << name;
    if (gulikaAtZero) {
      EXPECT_FALSE(answers["Dhanahani25"]) << n;
      const int l12 = clsPlanets::SignLord(Functions::WrapSign(lagna + 11)).value();
      const int l6 = clsPlanets::SignLord(Functions::WrapSign(lagna + 5)).value();
      EXPECT_EQ(answers["Dhanahani16"], slot->Sign(l12) == slot->Sign(l6)) << n;
    }

    // The Lagna moved some signs on, and Rahu with Ketu moved a quarter circle on.
    RuleChartText lagnaMoved = chart;
    lagnaMoved.positions.lagna = std::fmod(chart.positions.lagna + 30.0 * (1 + n % 11), 360.0);
    const std::shared_ptr<clsPlanets> otherLagna = fixture.NewChart(lagnaMoved.positions);
    EXPECT_EQ(clsYoga(otherLagna).Rule("Dhanahani28"), answers["Dhanahani28"]) << n;
    EXPECT_EQ(clsYoga(otherLagna).Rule("Dhanahani32"), answers["Dhanahani32"]) << n;
    RuleChartText rahuMoved = chart;
    yogatest::WealthDraw::SetRahu(rahuMoved, std::fmod(chart.positions.bodies[8] + 97.0, 360.0));
    const std::shared_ptr<clsPlanets> otherRahu = fixture.NewChart(rahuMoved.positions);
    EXPECT_EQ(clsYoga(otherRahu).Rule("Dhanahani34"), answers["Dhanahani34"]) << n;
  }
  // The draw reaches the common rules at all.
  for (std::string_view name :
       {"Dhanahani6", "Dhanahani12", "Dhanahani13", "Dhanahani16", "Dhanahani23", "Dhanahani36"}) {
    EXPECT_GT(held[name], 0) << name;
  }
}

TEST(LibraryWealthLossYogas, MoonCloseBehindTheSunNeverHoldsOnCastCharts) {
  // With the Moon in house 2 and Mercury in house 8, Mercury would stand at least 78 degrees
  // from a Sun at most 72 ahead of the Moon; it never strays that far.
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const SwissEphemeris files;
  std::mt19937 random{19000101};
  std::uniform_int_distribution<int> year(1900, 2049), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
  std::uniform_int_distribution<int> latitude(0, 59), longitude(0, 179), side(0, 1);
  auto slot = std::make_shared<clsPlanets>(settings, messages, &files);
  const clsYoga yoga(slot);
  for (int n = 0; n < 300; ++n) {
    clsPerson& person = slot->Person();
    person.setYear(year(random));
    person.setMonth(month(random));
    person.setDay(day(random));
    person.setHour(hour(random));
    person.setMinutes(minute(random));
    person.setGMTDIFF(QStringLiteral("0"));
    person.setTimeCorr(QString());
    person.setLatDeg(latitude(random));
    person.setLatMT(0);
    person.setTextNS(side(random) == 0 ? QStringLiteral("N") : QStringLiteral("S"));
    person.setLongDeg(longitude(random));
    person.setLongMT(0);
    person.setTextEW(side(random) == 0 ? QStringLiteral("E") : QStringLiteral("W"));
    slot->Calculate();
    EXPECT_FALSE(yoga.Rule("Dhanahani17")) << n;
  }
}

}  // namespace
