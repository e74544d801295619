// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered wealth yogas, case by case, each true case beside its near miss.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
        charts.Build("La=Pis Su=Ari Me=Ari Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari Ve=" + RuleCharts::Longitude(anchor.longitude));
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
      // Aries rising: the Sun at home in Leo, house 5, and Jupiter in Sagittarius, house 9.
      {"La=Ari Su=Leo Me=Gem Ve=Gem Ma=Gem Ju=Sag Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga4"}},
      {"La=Ari Su=Leo Me=Gem Ve=Gem Ma=Gem Ju=Pis Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga4"}},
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
      // Cancer rising: Mars, lord of house 10, at 0.6 Aries is its own navamsha lord, keeps
      // its sign in thirteen vargas and stands 7th from Jupiter in Libra; at 0.7 it keeps it
      // in twelve.
      {"La=Can Su=Gem Me=Gem Ve=Gem Ma=0.6 Ju=Lib Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga17"}},
      {"La=Can Su=Gem Me=Gem Ve=Gem Ma=0.7 Ju=Lib Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga17"}},
      {"La=Can Su=Gem Me=Gem Ve=Gem Ma=0.6 Ju=Sco Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga17"}},
      // Aries rising: Venus and Saturn, lords of houses 2 and 11, in navamshas of Aries, so
      // Mars at 0.6 is the navamsha lord of all three lords.
      {"La=Ari Su=Gem Me=Gem Ve=Leo/Ari Ma=0.6 Ju=Gem Sa=Sag/Ari Mo=Gem Ra=Gem", {"DhanaYoga19"}},
      {"La=Ari Su=Gem Me=Gem Ve=Leo/Ari Ma=0.6 Ju=Gem Sa=Sag/Tau Mo=Gem Ra=Gem", {}, {"DhanaYoga19"}},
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
      {"La=Can Su=Gem Me=Gem Ve=Gem Ma=Can Ju=Can Sa=Gem Mo=Can Ra=Gem", {"DhanaYoga25"}},
      {"La=Can Su=Gem Me=Gem Ve=Gem Ma=Can Ju=Can Sa=Gem Mo=Leo Ra=Gem", {}, {"DhanaYoga25"}},
      {"La=Pis Su=Gem Me=Gem Ve=Gem Ma=Pis Ju=Pis Sa=Gem Mo=Pis Ra=Gem", {"DhanaYoga27"}},
      {"La=Sag Su=Gem Me=Gem Ve=Gem Ma=Sag Ju=Sag Sa=Gem Mo=Sag Ra=Gem", {"DhanaYoga27"}},
      {"La=Sag Su=Gem Me=Gem Ve=Gem Ma=Sag Ju=Sag Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga27"}},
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
      // Aries rising: Mars in a Taurus navamsha and Venus in a Libra one have Venus for their
      // navamsha lord, and Venus stands 5th from Jupiter; 4th from it is not enough.
      {"La=Ari Su=Gem Me=Gem Ve=Leo/Lib Ma=Ari/Tau Ju=Ari Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga31"}},
      {"La=Ari Su=Gem Me=Gem Ve=Leo/Lib Ma=Ari/Tau Ju=Tau Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga31"}},
      // Aquarius rising: Saturn and Jupiter, lords of houses 1 and 2, in Aries, house 3, with
      // its lord Mars at 0.6 (thirteen vargas); the 3rd sign holds Jupiter.
      {"La=Aqu Su=Gem Me=Gem Ve=Gem Ma=0.6 Ju=Ari Sa=Ari Mo=Gem Ra=Gem", {"DhanaYoga39"}},
      {"La=Aqu Su=Gem Me=Gem Ve=Gem Ma=0.7 Ju=Ari Sa=Ari Mo=Gem Ra=Gem", {}, {"DhanaYoga39"}},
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
      // Virgo rising: Mars, lord of house 8, at 0.6 Aries with Venus, lord of house 2.
      {"La=Vir Su=Gem Me=Gem Ve=Ari Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga41"}},
      {"La=Vir Su=Gem Me=Gem Ve=Tau Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga41"}},
      // Pisces rising: Mars, lord of house 2, at 0.6 is the planet of its own link; with
      // Mercury beside it the link to Mercury holds too.
      {"La=Pis Su=Gem Me=Gem Ve=Gem Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga43"}, {"DhanaYoga45"}},
      {"La=Pis Su=Gem Me=Ari Ve=Gem Ma=0.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"DhanaYoga43", "DhanaYoga45"}},
      {"La=Pis Su=Gem Me=Ari Ve=Gem Ma=0.7 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"DhanaYoga43", "DhanaYoga45"}},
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

TEST(LibraryWealthYogas, EveryFixedPlacementHoldsAndEachBodyMatters) {
  // The rows of the fixed placements, written out: the Lagna, then each named body with its
  // allowed signs.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"DhanaYoga48", "La=Cap Ma=Pis Ve=Tau"},
      {"DhanaYoga49", "La=Gem Ma=Leo Ve=Lib"},
      {"DhanaYoga50", "La=Aqu Mo=Ari Ma=Ari Me=Gem Ju=Ari"},
      {"DhanaYoga51", "La=Tau Mo=Can Ma=Can Me=Vir Ju=Can"},
      {"DhanaYoga52", "La=Ari Su=Leo Mo=Aqu Ju=Aqu Sa=Aqu"},
      {"DhanaYoga53", "La=Vir Su=Can Mo=Can Sa=Cap"},
      {"DhanaYoga54", "La=Lib Su=Leo Mo=Leo Sa=Aqu"},
      {"DhanaYoga55", "La=Leo Me=Gem Ju=Sag"},
      {"DhanaYoga56", "La=Sco Me=Cap Ju=Pis"},
      {"DhanaYoga57", "La=Sag Ma=Ari Ve=Lib"},
      {"DhanaYoga58", "La=Can Ma=Sco Ve=Tau"},
      {"DhanaYoga59", "La=Pis Mo=Can Sa=Cap"},
      {"DhanaYoga60", "La=Can Mo=Can Me=Can,Cap Ju=Can,Sco,Cap,Pis"},
      {"DhanaYoga61", "La=Ari Ma=Ari Me=Ari,Lib Ve=Ari,Lib Sa=Ari,Can,Lib,Aqu"},
      {"DhanaYoga62", "La=Sco Ma=Sco Me=Tau,Sco Ve=Tau,Sco Sa=Tau,Vir,Sco,Aqu"},
      {"DhanaYoga63", "La=Gem Me=Gem Ju=Gem,Lib,Sag,Aqu Sa=Ari,Gem,Vir,Sag"},
      {"DhanaYoga64", "La=Vir Me=Vir Ju=Tau,Vir,Cap,Pis Sa=Can,Vir,Sag,Pis"},
      {"DhanaYoga65", "La=Sag Ma=Tau,Gem,Vir,Sag Me=Gem,Sag Ju=Sag"},
      {"DhanaYoga66", "La=Pis Ma=Leo,Vir,Sag,Pis Me=Vir,Pis Ju=Pis"},
      {"DhanaYoga67", "La=Tau Me=Tau,Sco Ve=Tau Sa=Tau,Leo,Sco,Pis"},
      {"DhanaYoga68", "La=Lib Me=Ari,Lib Ve=Lib Sa=Ari,Leo,Lib,Cap"},
      {"DhanaYoga69", "La=Cap Ma=Gem,Can,Lib,Cap Ju=Tau,Can,Vir,Cap Sa=Cap"},
      {"DhanaYoga70", "La=Aqu Ma=Can,Leo,Sco,Aqu Ju=Gem,Leo,Lib,Aqu Sa=Aqu"},
      {"DhanaYoga71", "La=Leo Su=Leo Ma=Tau,Leo,Cap,Aqu Ju=Ari,Leo,Sag,Aqu"},
  };
  const QStringList signs = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
  // The chart of a Lagna and chosen places; a body not chosen stands in Gemini.
  auto chart = [](const QString& lagna, const std::map<QString, QString>& places) {
    QString text = "La=" + lagna;
    for (const char* body : {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa"}) {
      const auto it = places.find(body);
      text += QStringLiteral(" %1=%2").arg(body, it != places.end() ? it->second : QStringLiteral("Gem"));
    }
    return (text + " Ra=Gem").toStdString();
  };
  RuleCharts charts;
  for (const auto& [rule, row] : rows) {
    QString lagna;
    std::map<QString, QStringList> allowed;
    std::map<QString, QString> first;
    for (const QString& word : QString::fromLatin1(row).split(u' ')) {
      const QString body = word.section(u'=', 0, 0);
      const QStringList places = word.section(u'=', 1).split(u',');
      if (body == QStringLiteral("La")) {
        lagna = places.front();
        continue;
      }
      allowed[body] = places;
      first[body] = places.front();
    }
    // Every sign for every body, the others in their first allowed sign.
    for (const auto& [body, places] : allowed) {
      for (const QString& sign : signs) {
        std::map<QString, QString> moved = first;
        moved[body] = sign;
        const std::string text = chart(lagna, moved);
        EXPECT_EQ(clsYoga(charts.Build(text)).Rule(rule), places.contains(sign)) << rule << ": " << text;
      }
    }
    // The same places under any other Lagna give no yoga.
    for (const QString& other : signs) {
      if (other == lagna) continue;
      const std::string text = chart(other, first);
      EXPECT_FALSE(clsYoga(charts.Build(text)).Rule(rule)) << rule << ": " << text;
    }
  }
}

}  // namespace
