// SPDX-License-Identifier: GPL-3.0-or-later
// The yogas of siblings, sources of wealth, face, food, speech, war and intellect, and the
// mild band of a sign: case tables, degree bounds and sweeps over random charts.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/OrderedChart.h"
#include "yogas/RecordingYogaSink.h"
#include "yogas/RuleRows.h"
#include "yogas/WealthDraw.h"
#include "yogas/YogaFacts.h"

using yogatest::CheckRows;
using yogatest::Ordered;
using yogatest::RuleRow;

namespace {

TEST(LibraryTraitYogas, MildBandAtItsBounds) {
  RuleCharts charts;
  std::shared_ptr<clsPlanets> slot;
  const clsYoga yoga(slot);
  EXPECT_THROW(yoga.CheckMriduAmsha(5), std::logic_error);
  const struct {
    double jupiter;
    bool inBand;
  } cases[] = {
      // Aries, an odd sign: 9 to 9.5 degrees.
      {9.0, true}, {9.5, true}, {8.99, false}, {9.51, false}, {20.7, false},
      // Taurus, an even sign: 20.5 to 21 degrees.
      {50.5, true}, {51.0, true}, {50.49, false}, {51.01, false}, {39.2, false},
      // Pisces closes the circle.
      {350.5, true}, {351.01, false},
  };
  for (const auto& c : cases) {
    slot = charts.Build(Ordered("Ari | Gem Gem Gem Gem " + RuleCharts::Longitude(c.jupiter) + " Gem Gem Gem"));
    EXPECT_EQ(yoga.CheckMriduAmsha(5), c.inBand) << c.jupiter;
  }
  // Any body 0..12 may be asked; no other number names one.
  EXPECT_NO_THROW(yoga.CheckMriduAmsha(0));
  EXPECT_NO_THROW(yoga.CheckMriduAmsha(12));
  EXPECT_THROW(yoga.CheckMriduAmsha(13), std::out_of_range);
  EXPECT_THROW(yoga.CheckMriduAmsha(-1), std::out_of_range);
}

TEST(LibraryTraitYogas, SiblingsAndSourcesOfWealth) {
  const RuleRow rows[] = {
      {Ordered("Ari | Leo Gem Leo Lib Leo Lib Gem Leo"), {"EkBhagini"}},
      {Ordered("Ari | Leo Gem Leo Lib Leo Lib Can Leo"), {}, {"EkBhagini"}},
      // Jupiter lords house 3 of a Libra Lagna and stands with Mars in Capricorn.
      {Ordered("Lib | Ari Ari Ari Cap Cap Ari Ari Ari"), {"BahuSahodara"}},
      {Ordered("Lib | Ari Ari Ari Can Can Ari Ari Ari"), {}, {"BahuSahodara"}},
      // Venus in a Sagittarius navamsha: Jupiter in Aries aspects Mercury in Leo by its 5th.
      {Ordered("Tau | Ari Leo Ari Ari Ari Leo Ari Ari", {"Ve=Ari/Sag"}), {"BalyaDhana"}},
      {Ordered("Tau | Ari Leo Ari Ari Gem Leo Ari Ari", {"Ve=Ari/Sag"}), {}, {"BalyaDhana"}},
      // Mars (lord of 1) and Jupiter (lord of 2) of a Scorpio Lagna in house 3, Mars aspecting
      // Venus by its 7th.
      {Ordered("Sco | Gem Gem Can Cap Cap Gem Gem Gem"), {"BhatriMoolatDhana1"}},
      {Ordered("Sco | Gem Gem Gem Cap Cap Gem Gem Gem"), {}, {"BhatriMoolatDhana1"}},
  };
  CheckRows(rows);
}

TEST(LibraryTraitYogas, SelfEarnedWealthAtItsBounds) {
  const RuleRow rows[] = {
      // Jupiter (lord of 2 of a Scorpio Lagna) in the 12th from Mars, at its deepest
      // exaltation; it never counts as its own exalted companion.
      {Ordered("215 | Gem Gem Gem 130 94.5 Gem Gem Gem"), {"SwaveeryaDhana3"}},
      {Ordered("215 | Gem Gem Gem 130 95 Gem Gem Gem"), {"SwaveeryaDhana3"}},
      {Ordered("215 | Gem Gem Gem 130 95.01 Gem Gem Gem"), {}, {"SwaveeryaDhana3"}},
      // Venus exalted beside it in Pisces sets the flag.
      {Ordered("215 | Gem Gem Pis 130 Pis Gem Gem Gem"), {"SwaveeryaDhana3"}},
      {Ordered("215 | Gem Gem Gem 130 Pis Gem Gem Gem"), {}, {"SwaveeryaDhana3"}},
      // Jupiter at 355 rules a Sagittarius Lagna from house 4; Saturn at 0.6 has a gopuramsa
      // of 13. The Sun 7 degrees away across 0 Aries burns Jupiter, 9 degrees still does.
      {Ordered("250 | 2 Gem Gem Gem 355 0.6 Gem Gem"), {}, {"SwaveeryaDhana1"}},
      {Ordered("250 | 4 Gem Gem Gem 355 0.6 Gem Gem"), {}, {"SwaveeryaDhana1"}},
      {Ordered("250 | 4.5 Gem Gem Gem 355 0.6 Gem Gem"), {"SwaveeryaDhana1"}},
  };
  CheckRows(rows);
}

TEST(LibraryTraitYogas, FaceFoodAndSpeech) {
  const RuleRow rows[] = {
      // The Sun lords house 2 of a Cancer Lagna and stands there with Mars.
      {Ordered("Can | Leo Ari Ari Leo Ari Ari Ari Ari"), {"Durmukha1", "Durmukha2"}},
      {Ordered("Can | Leo Ari Ari Ari Ari Ari Ari Ari"), {"Durmukha2"}, {"Durmukha1"}},
      // The Moon exalted with Jupiter; Mercury alone is tested for a malefic aspect, though
      // the Moon itself aspects Mars.
      {Ordered("Gem | Ari Leo Ari Sco Tau Vir Tau Ari"), {"Vagmi2"}},
      {Ordered("Gem | Ari Leo Ari Sco Tau Aqu Tau Ari"), {}, {"Vagmi2"}},
      // Mercury (lord of 2 of a Leo Lagna) is a benefic joining itself: in house 10 it holds,
      // in house 11 it does not.
      {Ordered("Leo | Ari Tau Tau Ari Ari Ari Ari Ari"), {"Vagmi1"}, {"Durmukha2"}},
      {Ordered("Leo | Ari Gem Tau Ari Ari Ari Ari Ari"), {}, {"Vagmi1"}},
      // Venus (lord of 2 of an Aries Lagna) in its own sign in house 7, aspected by Jupiter.
      {Ordered("Ari | Gem Gem Lib Gem Aqu Gem Gem Gem"), {"BhojanaSukhya"}, {"Sumukh1"}},
      {Ordered("Ari | Gem Gem Lib Gem Sco Gem Gem Gem"), {}, {"BhojanaSukhya"}},
      // The same Venus with the Moon in house 2; out of the kendras it fails.
      {Ordered("Ari | Gem Gem Lib Gem Aqu Gem Tau Gem"), {"Sumukh1"}},
      {Ordered("Ari | Gem Gem Sco Gem Aqu Gem Tau Gem"), {}, {"Sumukh1"}},
  };
  CheckRows(rows);
}

TEST(LibraryTraitYogas, WarAndIntellect) {
  const RuleRow rows[] = {
      // Mercury lords house 3 of an Aries Lagna, exalted, in a Cancer navamsha; the Sun, Mars
      // and Saturn in house 3.
      {Ordered("Ari | Gem Vir Ari Gem Ari Gem Ari Ari", {"Me=Vir/Can"}), {"YuddhaPoorvat"}},
      {Ordered("Ari | Gem Vir Ari Gem Ari Gem Ari Ari", {"Me=Vir/="}), {}, {"YuddhaPoorvat"}},
      {Ordered("Ari | Gem Vir Ari Tau Ari Tau Ari Ari", {"Me=Vir/Can"}), {}, {"YuddhaPoorvat"}},
      // The Sun (lord of 5) in a Pisces navamsha: Jupiter aspects Venus by its 5th.
      {Ordered("Ari | Tau Vir Gem Ari Aqu Ari Ari Ari", {"Su=Tau/Pis"}), {"TeevraBuddhi"}},
      {Ordered("Ari | Tau Vir Ari Ari Aqu Ari Ari Ari", {"Su=Tau/Pis"}), {}, {"TeevraBuddhi"}},
      // Mercury lords house 3 of an Aries Lagna from Gemini, in its own navamsha, with the
      // Moon; Jupiter in house 9.
      {Ordered("Ari | Ari Gem/= Ari Ari Sag Ari Gem Ari"), {"Satkathadi"}},
      {Ordered("Ari | Ari Gem/= Ari Ari Sco Ari Gem Ari"), {}, {"Satkathadi"}},
  };
  CheckRows(rows);
}

// A gopuramsa of 13 is found only at the start of Aries (0.6 degrees); at 12.5 degrees of
// Aries it is less.
TEST(LibraryTraitYogas, GopuramsaCounts) {
  const RuleRow rows[] = {
      // Jupiter rules a Pisces Lagna from house 2 with Venus (lord of 3).
      {Ordered("Pis | Gem Gem Ari Gem 0.6 Gem Gem Gem"), {"BhatriMoolatDhana2"}},
      {Ordered("Pis | Gem Gem Ari Gem Ari Gem Gem Gem"), {}, {"BhatriMoolatDhana2"}},
      // Jupiter lords houses 2 and 5 of a Scorpio Lagna: Mars, its lord, decides.
      {Ordered("Sco | Gem Gem Gem 0.6 Gem Gem Gem Gem"), {"PutraMoolatDhana"}},
      {Ordered("Sco | Gem Gem Gem Ari Gem Gem Gem Gem"), {}, {"PutraMoolatDhana"}},
      // Mars (lord of 2 of a Pisces Lagna) with the Sun (lord of 6).
      {Ordered("Pis | Leo Gem Gem Leo 0.6 Gem Gem Gem"), {"ShatruMoolatDhana"}},
      {Ordered("Pis | Vir Gem Gem Leo 0.6 Gem Gem Gem"), {}, {"ShatruMoolatDhana"}},
      // Mars at the start of Aries, aspected by Jupiter from Leo and Mercury from Libra.
      {Ordered("Pis | Gem Lib Gem 0.6 Leo Gem Gem Gem"), {"Annadana"}},
      {Ordered("Pis | Gem Sco Gem 0.6 Leo Gem Gem Gem"), {}, {"Annadana"}},
      // Mars exalted in house 4 of a Libra Lagna; Saturn, its dispositor, at a gopuramsa of 4.
      {Ordered("Lib | Gem Gem Gem Cap Gem 4.35 Gem Gem"), {"Sumukh2"}},
      {Ordered("Lib | Gem Gem Gem Sco Gem 4.35 Gem Gem"), {}, {"Sumukh2"}},
      // Saturn (lord of 2 of a Sagittarius Lagna) rising at a gopuramsa of 6, aspected by
      // Jupiter from Leo; Jupiter in Cancer at a gopuramsa of 4 does neither.
      {Ordered("Sag | Gem Gem Ari Gem Leo 246.25 Gem Gem"), {"Vagmi3"}},
      {Ordered("Sag | Gem Gem Ari Gem 93.35 246.25 Gem Gem"), {}, {"Vagmi3"}},
      // Venus as the lord of house 2 joins Venus, so only the kendra and the count decide.
      {Ordered("Ari | Gem Gem 183.05 Gem 93.35 Gem Gem Gem"), {"Vagmi3"}},
      // Mercury (lord of 3) in a Scorpio navamsha; Mars at a gopuramsa of 5, then of 4.
      {Ordered("Ari | Gem Gem/Sco Gem 3.35 Gem Gem Gem Gem"), {"YuddhaPraveena"}},
      {Ordered("Ari | Gem Gem/Sco Gem 4.35 Gem Gem Gem Gem"), {}, {"YuddhaPraveena"}},
      // The Sun (lord of 3 of a Gemini Lagna) in Leo's own navamsha, in a malefic
      // shashtiamsha; in Aries it fails.
      {Ordered("Gem | Leo/= Gem Gem Gem Gem Gem Gem Gem"), {"YuddhaPashchat"}},
      {Ordered("Gem | Ari/Leo Gem Gem Gem Gem Gem Gem Gem"), {}, {"YuddhaPashchat"}},
  };
  CheckRows(rows);
}

TEST(LibraryTraitYogas, DegreesAndNavamshas) {
  const RuleRow rows[] = {
      // Jupiter in the band of Capricorn at a gopuramsa of 4, the Moon opposite.
      {Ordered("Ari | Gem 215 185 Gem 290.7 Gem 100 Gem"), {"Trikalagnana"}},
      {Ordered("Ari | Gem 215 185 Gem 291 Gem 100 Gem"), {}, {"Trikalagnana"}},
      // In Gemini the band lies in a Sagittarius navamsha; the Moon in Jupiter's 5th does not
      // aspect it.
      {Ordered("Ari | Gem 215 185 Gem 69.2 Gem 250 Gem"), {"Trikalagnana"}},
      {Ordered("Ari | Gem 215 185 Gem 69.2 Gem 190 Gem"), {}, {"Trikalagnana"}},
      // The Sun at 15 of Aries is in a Leo navamsha, so its navamsha lord is itself, exalted
      // in house 2 of a Pisces Lagna; at 13.3 the navamsha is Cancer's.
      {Ordered("345 | 15 Gem Gem Gem Gem Gem 250 Gem"), {"Parihasaka"}},
      {Ordered("345 | 13.3 Gem Gem Gem Gem Gem 250 Gem"), {}, {"Parihasaka"}},
  };
  CheckRows(rows);
}

bool ReportsEkaBhagini(const clsPlanets& chart) {
  CheckYogas::ChartFacts facts;
  QString marker;
  CheckYogas::RecordingYogaSink mainRules, wealth;
  CheckYogas::CheckMainYogas(chart, facts, marker, mainRules);
  CheckYogas::CheckDhanaYogas(chart, facts, wealth);
  for (const auto& [heading, text] : wealth.reports) {
    if (heading == QStringLiteral("EkaBhagini")) return true;
  }
  return false;
}

TEST(LibraryTraitYogas, HoldTogetherOnRandomCharts) {
  ChartFixture fixture;
  yogatest::WealthDraw draw;
  int siblingCharts = 0;
  for (int n = 0; n < 3000; ++n) {
    const RuleChartText chart = draw.Next();
    const std::shared_ptr<clsPlanets> slot = fixture.NewChart(chart.positions);
    const clsYoga yoga(slot);
    const clsPlanets& c = *slot;
    const int lagna = c.Sign(0);
    const int l1 = clsPlanets::SignLord(lagna).value();
    const int l2 = clsPlanets::SignLord(Functions::WrapSign(lagna + 1)).value();

    const bool maleficSecondLord = lagna == 4 || lagna == 7 || lagna == 9 || lagna == 10 || lagna == 12;
    EXPECT_EQ(yoga.Rule("Durmukha2"), maleficSecondLord) << n;
    if (lagna == 10) {
      EXPECT_TRUE(yoga.Rule("SwaveeryaDhana3")) << n;
    }
    const int d = clsPlanets::SignLord(c.Sign(c.NavamshLord(l1))).value();
    if (d == l2) {
      EXPECT_TRUE(yoga.Rule("SwaveeryaDhana2")) << n;
    }
    if (lagna == 8) {
      EXPECT_EQ(yoga.Rule("PutraMoolatDhana"), c.PlanetGopuramsa(4) == 13) << n;
    }
    // The Yogas page's own rule, which takes the lord of house 3 for its sign, agrees.
    const bool ekBhagini = yoga.Rule("EkBhagini");
    EXPECT_EQ(ReportsEkaBhagini(c), ekBhagini) << n;
    siblingCharts += ekBhagini ? 1 : 0;
  }
  EXPECT_GT(siblingCharts, 0);
}

TEST(LibraryTraitYogas, JupiterInTheMildBandWithTheMoonOpposite) {
  ChartFixture fixture;
  yogatest::WealthDraw charts;
  std::mt19937 random{5};
  std::uniform_real_distribution<double> anywhere(0.0, 360.0), nearBand(-0.1, 0.6);
  std::uniform_int_distribution<int> sign(0, 11);
  int inBand = 0, held = 0;
  for (int n = 0; n < 4000; ++n) {
    RuleChartText chart = charts.Next();
    double jupiter = anywhere(random);
    if (n % 2 == 1) {
      // Half the draws fall close to a band, so that its edges are met often.
      const int s = sign(random);
      jupiter = s * 30.0 + (s % 2 == 0 ? 9.0 : 20.5) + nearBand(random);
    }
    chart.positions.bodies[5] = jupiter;
    chart.positions.bodies[7] = std::fmod(jupiter + 180.0, 360.0);
    const std::shared_ptr<clsPlanets> slot = fixture.NewChart(chart.positions);
    const clsYoga yoga(slot);
    const int s = slot->Sign(5);
    const double degree = Functions::WrapDegreeInSign(jupiter);
    if (yoga.CheckMriduAmsha(5)) {
      ++inBand;
      const int navamsha = slot->NavamshSign(5);
      EXPECT_TRUE(navamsha == 3 || navamsha == 4 || navamsha == 9 || navamsha == 10) << jupiter;
    }
    const bool expected = (s == 10 && degree >= 20.5 && degree < 21.0) ||
                          ((s == 3 || s == 7 || s == 11) && degree >= 9.0 && degree <= 9.5);
    EXPECT_EQ(yoga.Rule("Trikalagnana"), expected) << jupiter;
    held += expected ? 1 : 0;
  }
  EXPECT_GT(inBand, 500);
  EXPECT_GT(held, 10);
}

}  // namespace
