// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered wealth yogas, case by case, each true case beside its near miss.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/planets.h"
#include "yogas/RuleRows.h"
#include "yogas/library/RuleRegistry.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryWealthYogas, AreGroupsOfTheLibrary) {
  const auto numbered = YogaLibrary::NumberedWealthYogas();
  ASSERT_EQ(numbered.size(), 70u);
  for (size_t i = 0; i < numbered.size(); ++i) {
    EXPECT_EQ(numbered[i].name, "DhanaYoga" + std::to_string(i + 2));
    EXPECT_EQ(YogaLibrary::FindRule(numbered[i].name), &numbered[i]);
  }
  const auto great = YogaLibrary::GreatWealthYogas();
  ASSERT_EQ(great.size(), 25u);
  EXPECT_EQ(great.front().name, "MahaDhanaYoga1");
  EXPECT_EQ(great.back().name, "Koteesha");
  EXPECT_EQ(YogaLibrary::FindRule("Koteesha"), &great.back());

  std::shared_ptr<clsPlanets> empty;
  const clsYoga yoga(empty);
  EXPECT_THROW(yoga.Rule("DhanaYoga2"), std::logic_error);
  EXPECT_THROW(yoga.Rule("MahaDhanaYoga1"), std::logic_error);
}

TEST(LibraryWealthYogas, GopuramsaAnchors) {
  struct Anchor {
    double longitude;
    int count;
  };
  const Anchor anchors[] = {{0.3, 0},  {0.6, 13}, {0.7, 12}, {1.7, 9},   {2.2, 8},    {2.75, 7},   {3.15, 6},
                            {3.8, 5},  {4.6, 4},  {92.9, 5}, {94.0, 4}, {124.0, 5}, {273.15, 4}};
  RuleCharts charts;
  for (const Anchor& anchor : anchors) {
    const auto chart =
        charts.Build("La=Pis Su=Ari Me=Ari Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari Ve=" + std::to_string(anchor.longitude));
    EXPECT_EQ(chart->PlanetGopuramsa(3), anchor.count) << anchor.longitude;
  }
}

TEST(LibraryWealthYogas, LordsOfTheWealthHouses) {
  const RuleRow rows[] = {
      // Across Pisces: house 2 is Aries (Mars) and house 5 Cancer (the Moon).
      {"La=Pis Su=Ari Me=Ari Ve=Ari Ma=Can Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga2"}},
      {"La=Pis Su=Ari Me=Ari Ve=Ari Ma=Can Ju=Ari Sa=Ari Mo=Tau Ra=Ari", {}, {"DhanaYoga2"}},
      // The lords of houses 2, 5 and 9 and 11 join, and so does Jupiter, lord of house 12.
      {"La=Ari Su=Tau Me=Gem Ve=Tau Ma=Cap Ju=Tau Sa=Tau Mo=Cap Ra=Cap", {}, {"DhanaYoga5"}},
      // The lord of house 11's navamsha lord (the Sun, for Venus in a Leo navamsha) stands
      // with the lord of house 10 (Mars).
      {"La=Can Su=Gem Me=Ari Ve=Ari/Leo Ma=Gem Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga10"}},
      {"La=Can Su=Can Me=Ari Ve=Ari/Leo Ma=Gem Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga10"}},
      // Venus, lord of house 2, in a navamsha of Gemini (Mercury) or of Aries (Mars).
      {"La=Ari Su=Gem Me=Gem Ve=Gem/= Ma=Tau Ju=Gem Sa=Cap Mo=Gem Ra=Gem", {"DhanaYoga9"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem/Ari Ma=Tau Ju=Gem Sa=Cap Mo=Gem Ra=Gem", {}, {"DhanaYoga9"}},
      // Saturn and Venus, lords of houses 10 and 2, together in house 1, then in house 2.
      {"La=Ari Su=Gem Me=Gem Ve=Ari Ma=Gem Ju=Gem Sa=Ari Mo=Gem Ra=Gem", {"DhanaYoga11"}},
      {"La=Ari Su=Gem Me=Gem Ve=Tau Ma=Gem Ju=Gem Sa=Tau Mo=Gem Ra=Gem", {}, {"DhanaYoga11"}},
      // Saturn lords houses 2 and 3 of a Sagittarius Lagna: only its house decides.
      {"La=Sag Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Pis Mo=Gem Ra=Gem", {"DhanaYoga13"}},
      {"La=Sag Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Aqu Mo=Gem Ra=Gem", {}, {"DhanaYoga13"}},
      {"La=Pis Su=Gem Me=Gem Ve=Gem Ma=Sco Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga15"}},
      {"La=Cap Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Lib Mo=Gem Ra=Gem", {"DhanaYoga15"}},
      {"La=Cap Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Aqu Mo=Gem Ra=Gem", {}, {"DhanaYoga15"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthYogas, BeneficsAndPlanetGroups) {
  const RuleRow rows[] = {
      {"La=Ari Su=Tau Me=Ari Ve=Can Ma=Tau Ju=Lib Sa=Tau Mo=Cap Ra=Tau", {"DhanaYoga18"}},
      {"La=Ari Su=Tau Me=Ari Ve=Can Ma=Tau Ju=Lib Sa=Tau Mo=Lib Ra=Tau", {}, {"DhanaYoga18"}},
      // Four planets in their own signs; three are not enough.
      {"La=Ari Su=Leo Me=Gem Ve=Tau Ma=Ari Ju=Can Sa=Can Mo=Aqu Ra=Ari", {"DhanaYoga14"}},
      {"La=Ari Su=Leo Me=Gem Ve=Tau Ma=Tau Ju=Can Sa=Can Mo=Aqu Ra=Ari", {}, {"DhanaYoga14"}},
      {"La=Ari Su=Ari Me=Can Ve=Ari Ma=Ari Ju=Ari Sa=Aqu Mo=Ari Ra=Ari", {"DhanaYoga20"}},
      {"La=Leo Su=Ari Me=Can Ve=Ari Ma=Ari Ju=Ari Sa=Gem Mo=Ari Ra=Ari", {}, {"DhanaYoga20"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthYogas, LagnaAndPlanetsPlaced) {
  const RuleRow rows[] = {
      {"La=Gem Su=Ari Me=Gem Ve=Sag Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga28"}},
      // The Lagna is the 10th sign from Saturn in Virgo, and the 1st from no sign of Leo.
      {"La=Gem Su=Ari Me=Gem Ve=Sag Ma=Ari Ju=Ari Sa=Vir Mo=Ari Ra=Ari", {"DhanaYoga28"}},
      {"La=Gem Su=Ari Me=Gem Ve=Sag Ma=Ari Ju=Ari Sa=Leo Mo=Ari Ra=Ari", {}, {"DhanaYoga28"}},
      // House 5 of a Scorpio Lagna is Pisces.
      {"La=Sco Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Sag Sa=Gem Mo=Pis Ra=Gem", {"DhanaYoga23"}},
      {"La=Sco Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Sag Sa=Gem Mo=Can Ra=Gem", {}, {"DhanaYoga23"}},
      {"La=Leo Su=Leo Me=Gem Ve=Gem Ma=Leo Ju=Leo Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga24"}},
      {"La=Leo Su=Leo Me=Gem Ve=Gem Ma=Vir Ju=Leo Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga24"}},
      {"La=Sco Su=Gem Me=Sco Ve=Sco Ma=Sco Ju=Gem Sa=Sco Mo=Gem Ra=Gem", {"DhanaYoga26"}},
      {"La=Sco Su=Gem Me=Sag Ve=Sco Ma=Sco Ju=Gem Sa=Sco Mo=Gem Ra=Gem", {}, {"DhanaYoga26"}},
      {"La=Lib Su=Ari Me=Gem Ve=Lib Ma=Gem Ju=Gem Sa=Gem Mo=Lib Ra=Gem", {"DhanaYoga29"}},
      {"La=Lib Su=Tau Me=Gem Ve=Lib Ma=Gem Ju=Gem Sa=Gem Mo=Lib Ra=Gem", {}, {"DhanaYoga29"}},
      {"La=Ari Su=Leo Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Aqu Mo=Ari Ra=Ari", {"DhanaYoga21"}},
      {"La=Ari Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Aqu Mo=Ari Ra=Ari", {}, {"DhanaYoga21"}},
      {"La=Tau Su=Vir Me=Ari Ve=Vir Ma=Vir Ju=Ari Sa=Vir Mo=Ari Ra=Vir", {"DhanaYoga30"}},
      {"La=Ari Su=Vir Me=Ari Ve=Vir Ma=Vir Ju=Ari Sa=Vir Mo=Ari Ra=Vir", {}, {"DhanaYoga30"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthYogas, NavamshaLordsAndJupiter) {
  const RuleRow rows[] = {
      // Mars, lord of the Lagna lord's navamsha, aspects Venus in Sagittarius by its 4th.
      {"La=Vir Su=Ari Me=Vir/Ari Ve=Sag Ma=Vir Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga35"}},
      {"La=Vir Su=Ari Me=Vir/Ari Ve=Sag Ma=Leo Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga35"}},
      // Venus, in its own sign in house 11, is found before exalted Jupiter and nothing
      // aspects it; with Venus away, Jupiter is found, and Saturn aspects it.
      {"La=Can Su=Gem/Cap Me=Gem Ve=Tau/= Ma=Ari Ju=Can Sa=Cap Mo=Leo/Can Ra=Ari", {}, {"DhanaYoga36"}},
      {"La=Can Su=Gem/Cap Me=Gem Ve=Gem Ma=Ari Ju=Can Sa=Cap Mo=Leo/Can Ra=Ari", {"DhanaYoga36"}},
      // Mars, lord of the Lagna and of its own first navamsha, keeps its sign in thirteen
      // vargas and stands 7th from Venus.
      {"La=Ari Su=Gem Me=Gem Ve=Lib Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga16"}},
      {"La=Ari Su=Gem Me=Gem Ve=Sco Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga16"}},
      // Jupiter with the Lagna's lord in house 5, then in house 3.
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Leo Ju=Leo Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga34"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga34"}},
      // The lords of houses 11, 2 and 1 in houses 1, 11 and 2.
      {"La=Ari Su=Ari Me=Ari Ve=Aqu Ma=Tau Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga37"}},
      {"La=Ari Su=Ari Me=Ari Ve=Aqu Ma=Tau Ju=Ari Sa=Tau Mo=Ari Ra=Ari", {}, {"DhanaYoga37"}},
  };
  CheckRows(rows);

  // The aspect runs from the navamsha lord to the lord of house 2, not back.
  RuleCharts charts;
  const auto chart = charts.Build("La=Vir Su=Ari Me=Vir/Ari Ve=Sag Ma=Vir Ju=Ari Sa=Ari Mo=Ari Ra=Ari");
  EXPECT_FALSE(chart->CheckIfPlanetAspects(4, 3));
}

TEST(LibraryWealthYogas, GopuramsaOfTheLords) {
  const RuleRow rows[] = {
      // Mercury lords houses 2 and 5 of a Taurus Lagna, so the link holds by itself.
      {"La=Tau Su=Ari Me=Ari Ve=0.6 Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga42"}},
      {"La=Tau Su=Ari Me=Ari Ve=0.7 Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga42"}},
      // Jupiter, the Lagna's lord, in house 2 with Venus.
      {"La=345 Su=Ari Me=Ari Ve=20 Ma=Ari Ju=0.6 Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga33"}},
      {"La=345 Su=Ari Me=Ari Ve=20 Ma=Ari Ju=0.3 Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga33"}},
      {"La=345 Su=Ari Me=Ari Ve=20 Ma=Ari Ju=0.7 Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga33"}},
      // Mars, lord of house 2.
      {"La=345 Su=Ari Me=Ari Ve=Ari Ma=3.8 Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"DhanaYoga12"}},
      {"La=345 Su=Ari Me=Ari Ve=Ari Ma=3.15 Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"DhanaYoga12"}},
      // The Moon, lord of house 4, with Venus, lord of house 2.
      {"La=Ari Su=Gem Me=Gem Ve=Ari Ma=Gem Ju=Gem Sa=Gem Mo=0.6 Ra=Gem", {"DhanaYoga40"}},
      {"La=Ari Su=Gem Me=Gem Ve=Ari Ma=Gem Ju=Gem Sa=Gem Mo=0.7 Ra=Gem", {}, {"DhanaYoga40"}},
      // Saturn, lord of house 11, at a count of 6 in the Lagna; benefics in houses 10 and 12,
      // then all of them in house 10.
      {"La=Ari@20 Su=Gem Me=Pis Ve=Gem Ma=Gem Ju=Gem Sa=3.15 Mo=Cap Ra=Gem", {"DhanaYoga46"}},
      {"La=Ari@20 Su=Gem Me=Cap Ve=Cap Ma=Gem Ju=Cap Sa=3.15 Mo=Cap Ra=Gem", {}, {"DhanaYoga46"}},
      {"La=Sag Su=Gem Me=Cap Ve=Cap Ma=Gem Ju=Can Sa=Gem Mo=Can Ra=Gem", {"DhanaYoga47"}},
      {"La=Gem Su=Ari Me=Can Ve=Can Ma=Ari Ju=Cap Sa=Ari Mo=Cap Ra=Ari", {}, {"DhanaYoga47"}},
  };
  CheckRows(rows);
}

TEST(LibraryWealthYogas, FixedPlacementsForALagnaSign) {
  const RuleRow rows[] = {
      {"La=Ari Su=Tau Me=Lib Ve=Lib Ma=Ari Ju=Tau Sa=Can Mo=Tau Ra=Tau", {"DhanaYoga61"}},
      {"La=Ari Su=Tau Me=Lib Ve=Lib Ma=Ari Ju=Tau Sa=Leo Mo=Tau Ra=Tau", {}, {"DhanaYoga61"}},
      {"La=Aqu Su=Tau Me=Gem Ve=Tau Ma=Ari Ju=Ari Sa=Tau Mo=Ari Ra=Tau", {"DhanaYoga50"}},
      {"La=Aqu Su=Tau Me=Gem Ve=Tau Ma=Ari Ju=Ari Sa=Tau Mo=Tau Ra=Tau", {}, {"DhanaYoga50"}},
      {"La=Vir Su=Can Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Cap Mo=Can Ra=Ari", {"DhanaYoga53"}, {"DhanaYoga54"}},
      {"La=Lib Su=Leo Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Aqu Mo=Leo Ra=Ari", {"DhanaYoga54"}, {"DhanaYoga53"}},
      // Every body where the row wants it, and the Lagna elsewhere.
      {"La=Sco Su=Leo Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Aqu Mo=Leo Ra=Ari", {}, {"DhanaYoga54"}},
      {"La=Leo Su=Leo Me=Ari Ve=Ari Ma=Cap Ju=Sag Sa=Aqu Mo=Leo Ra=Ari", {"DhanaYoga71"}},
      {"La=Leo Su=Leo Me=Ari Ve=Ari Ma=Cap Ju=Cap Sa=Aqu Mo=Leo Ra=Ari", {}, {"DhanaYoga71"}},
  };
  CheckRows(rows);
}

}  // namespace
