// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Raja yogas and the Garuda, Chandika, Kurma and Parijatha yogas, case by case.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

constexpr std::array<const char*, 12> kSignNames = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                    "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

TEST(LibraryRajaYogas, ExaltedBodiesWithOneOfThemRising) {
  // The Sun, Mars and Saturn exalted; the Lagna walks the zodiac with Jupiter in it.
  RuleCharts charts;
  for (int lagna = 0; lagna < 12; ++lagna) {
    const std::string sign = kSignNames[lagna];
    const std::string text = "La=" + sign + " Ju=" + sign + " Su=Ari Ma=Cap Sa=Lib Mo=Gem Me=Gem Ve=Gem Ra=Gem";
    const auto slot = charts.Build(text);
    const clsYoga yoga(slot);
    const bool risesExalted = sign == "Ari" || sign == "Cap" || sign == "Lib";
    EXPECT_EQ(yoga.Rule("RajaYoga1"), risesExalted) << text;
    EXPECT_TRUE(yoga.Rule("RajaYoga2")) << text;
  }
  const RuleRow rows[] = {
      // Jupiter away from the Lagna.
      {"La=Leo Ju=Aqu Su=Ari Ma=Cap Sa=Lib Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga2"}},
      {"La=Leo Su=Leo Ju=Can Ma=Cap Sa=Lib Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga3"}},
      {"La=Leo Su=Leo Ju=Leo Ma=Cap Sa=Lib Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga3"}},
      {"La=Sco Sa=Sco Ju=Can Ma=Cap Su=Ari Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga4"}},
      {"La=Sco Sa=Sag Ju=Can Ma=Cap Su=Ari Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga4"}},
      {"La=Vir Ma=Vir Ju=Can Sa=Lib Su=Ari Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga5"}},
      {"La=Vir Ma=Vir Ju=Can Sa=Lib Su=Tau Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga5"}},
      {"La=Can Su=Ari Ma=Cap Sa=Lib Ju=Can Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga6"}},
      {"La=Leo Su=Ari Ma=Cap Sa=Lib Ju=Can Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga6"}},
      // The Moon must be in Cancer; its own exaltation sign does not count.
      {"La=Cap Ma=Cap Sa=Lib Mo=Can Su=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga7"}},
      {"La=Cap Ma=Cap Sa=Lib Mo=Tau Su=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga7"}},
      {"La=Cap Ma=Cap Su=Ari Mo=Can Sa=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga8"}},
      {"La=Cap Ma=Cap Su=Ari Mo=Tau Sa=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga8"}},
      {"La=Cap Ma=Cap Ju=Can Mo=Can Su=Gem Sa=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga9"}},
      {"La=Cap Ma=Cap Ju=Can Mo=Tau Su=Gem Sa=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga9"}},
      {"La=Ari Su=Ari Sa=Lib Mo=Can Ma=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga10"}},
      {"La=Ari Su=Ari Sa=Lib Mo=Tau Ma=Gem Ju=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga10"}},
      {"La=Can Ju=Can Sa=Lib Mo=Can Su=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga11"}},
      {"La=Can Ju=Can Sa=Lib Mo=Tau Su=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga11"}},
      {"La=Ari Su=Ari Ju=Can Mo=Can Sa=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga12"}},
      {"La=Ari Su=Ari Ju=Can Mo=Tau Sa=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga12"}},
  };
  CheckRows(rows);
}

TEST(LibraryRajaYogas, SixAspectsOnTheLagnaOrTheMoon) {
  // The Sun, Mercury and Venus aspect the Lagna; Jupiter, Mars and Saturn only the Moon.
  const RuleRow rows[] = {
      {"La=Ari@2 Su=Lib Me=Lib Ve=Lib Mo=Can Ju=Pis Ma=Sag Sa=Cap Ra=Gem", {"RajaYoga13"}},
      // At 5 degrees the Lagna's navamsha is Taurus, and the Moon's is not Cancer either.
      {"La=Ari@5 Su=Lib Me=Lib Ve=Lib Mo=Can Ju=Pis Ma=Sag Sa=Cap Ra=Gem", {}, {"RajaYoga13"}},
      // The Moon's own navamsha meets the first condition in the Lagna's place.
      {"La=Ari@5 Su=Lib Me=Lib Ve=Lib Mo=Can/= Ju=Pis Ma=Sag Sa=Cap Ra=Gem", {"RajaYoga13"}},
      {"La=Ari@2 Su=Lib Me=Lib Ve=Lib Mo=Can Ju=Pis Ma=Sag Sa=Pis Ra=Gem", {}, {"RajaYoga13"}},
  };
  CheckRows(rows);
}

TEST(LibraryRajaYogas, FixedSignsAndHouses) {
  const RuleRow rows[] = {
      {"La=Aqu Su=Ari Mo=Tau Ma=Sco Me=Gem Ju=Leo Sa=Aqu Ve=Pis Ra=Gem", {"RajaYoga14"}},
      {"La=Aqu Su=Ari Mo=Tau Ma=Sco Me=Gem Ju=Vir Sa=Aqu Ve=Pis Ra=Gem", {}, {"RajaYoga14"}},
      {"La=Lib Su=Vir Mo=Tau Ma=Ari Me=Vir Ju=Can Ve=Lib Sa=Lib Ra=Gem", {"RajaYoga15"}},
      {"La=Tau Su=Vir Mo=Tau Ma=Ari Me=Vir Ju=Can Ve=Lib Sa=Lib Ra=Gem", {"RajaYoga15"}},
      {"La=Lib Su=Vir Mo=Tau Ma=Tau Me=Vir Ju=Can Ve=Lib Sa=Lib Ra=Gem", {}, {"RajaYoga15"}},
      {"La=Cap Su=Sag Mo=Sag Ma=Cap Sa=Cap Me=Sag Ju=Pis Ve=Sco Ra=Gem", {"RajaYoga16"}, {"RajaYoga17"}},
      {"La=Cap Su=Sag Mo=Cap Ma=Cap Sa=Cap Me=Sag Ju=Pis Ve=Sco Ra=Gem", {"RajaYoga17"}, {"RajaYoga16"}},
      {"La=Cap Su=Cap Mo=Cap Ma=Cap Sa=Cap Me=Sag Ju=Pis Ve=Sco Ra=Gem", {}, {"RajaYoga17"}},
      {"La=Ari Su=Ari Mo=Lib Ju=Sag Sa=Lib Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga18"}},
      {"La=Ari Su=Ari Mo=Lib Ju=Sag Sa=Sco Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga18"}},
      {"La=Tau Su=Leo Mo=Tau Ju=Sco Sa=Aqu Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"RajaYoga19"}},
      {"La=Tau Su=Leo Mo=Gem Ju=Sco Sa=Aqu Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga19"}},
      {"La=Cap Mo=Pis Ma=Tau Me=Vir Ju=Sag Sa=Cap Su=Leo Ve=Leo Ra=Gem", {"RajaYoga20"}},
      {"La=Cap Mo=Pis Ma=Tau Me=Lib Ju=Sag Sa=Cap Su=Leo Ve=Leo Ra=Gem", {}, {"RajaYoga20"}},
      {"La=Pis Mo=Sag Ma=Cap Ju=Sag Ve=Pis Su=Gem Me=Gem Sa=Gem Ra=Gem", {"RajaYoga21"}},
      {"La=Pis Mo=Sag Ma=Cap Ju=Sag Ve=Ari Su=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"RajaYoga21"}},
      {"La=Vir Mo=Sag Ma=Cap Me=Vir Ju=Sag Ve=Sag Sa=Cap Su=Gem Ra=Gem", {"RajaYoga22", "RajaYoga23"}},
      {"La=Vir Mo=Sag Ma=Cap Me=Vir Ju=Sag Ve=Sag Sa=Aqu Su=Gem Ra=Gem", {"RajaYoga22"}, {"RajaYoga23"}},
      {"La=Lib Mo=Sag Ma=Cap Me=Vir Ju=Sag Ve=Sag Sa=Cap Su=Gem Ra=Gem", {}, {"RajaYoga22", "RajaYoga23"}},
      {"La=Pis Su=Leo Mo=Pis Ma=Cap Sa=Aqu Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"RajaYoga24"}},
      {"La=Pis Su=Vir Mo=Pis Ma=Cap Sa=Aqu Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga24"}},
      {"La=Ari Ma=Ari Ju=Can Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"RajaYoga25"}},
      {"La=Can Ma=Ari Ju=Can Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"RajaYoga25"}},
      {"La=Leo Ma=Ari Ju=Can Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"RajaYoga25"}},
      {"La=Can Su=Ari Mo=Tau Me=Tau Ju=Can Ve=Tau Ma=Gem Sa=Gem Ra=Gem", {"RajaYoga26"}},
      {"La=Can Su=Ari Mo=Tau Me=Gem Ju=Can Ve=Tau Ma=Gem Sa=Gem Ra=Gem", {}, {"RajaYoga26"}},
      {"La=Cap Su=Leo Mo=Can Ma=Ari Me=Gem Ve=Lib Sa=Cap Ju=Gem Ra=Gem", {"RajaYoga27"}},
      {"La=Cap Su=Leo Mo=Can Ma=Ari Me=Gem Ve=Sco Sa=Cap Ju=Gem Ra=Gem", {}, {"RajaYoga27"}},
      {"La=Vir Mo=Pis Ma=Cap Me=Vir Ju=Pis Ve=Gem Sa=Cap Su=Gem Ra=Gem", {"RajaYoga28"}},
      {"La=Vir Mo=Pis Ma=Cap Me=Vir Ju=Aqu Ve=Gem Sa=Cap Su=Gem Ra=Gem", {}, {"RajaYoga28"}},
      {"La=Ari Su=Ari Mo=Ari Ma=Cap Ju=Sag Sa=Aqu Me=Gem Ve=Gem Ra=Gem", {"RajaYoga29"}},
      {"La=Ari Su=Ari Mo=Tau Ma=Cap Ju=Sag Sa=Aqu Me=Gem Ve=Gem Ra=Gem", {}, {"RajaYoga29"}},
      // The five may share one sign of the set or spread over its signs.
      {"La=Aqu Mo=Lib Ve=Tau Su=Ari Ma=Ari Me=Ari Ju=Ari Sa=Ari Ra=Gem", {"RajaYoga30"}},
      {"La=Aqu Mo=Lib Ve=Tau Su=Aqu Ma=Ari Me=Sag Ju=Aqu Sa=Sag Ra=Gem", {"RajaYoga30"}},
      {"La=Aqu Mo=Lib Ve=Tau Su=Ari Ma=Ari Me=Ari Ju=Tau Sa=Ari Ra=Gem", {}, {"RajaYoga30"}},
      {"La=Can Mo=Pis Ve=Lib Su=Can Ma=Vir Me=Tau Ju=Can Sa=Vir Ra=Gem", {"RajaYoga31"}},
      {"La=Can Mo=Pis Ve=Lib Su=Can Ma=Vir Me=Tau Ju=Can Sa=Leo Ra=Gem", {}, {"RajaYoga31"}},
      {"La=Vir Mo=Tau Me=Vir Su=Tau Ma=Gem Ju=Can Ve=Lib Sa=Aqu Ra=Gem", {"RajaYoga32"}},
      {"La=Vir Mo=Tau Me=Vir Su=Tau Ma=Gem Ju=Leo Ve=Lib Sa=Aqu Ra=Gem", {}, {"RajaYoga32"}},
      // Houses wrap past Pisces; the 38th asks exactly what the 33rd asks.
      {"La=Pis Sa=Pis Ju=Gem Su=Sag Mo=Sag Ma=Cap Me=Cap Ve=Cap Ra=Leo", {"RajaYoga33", "RajaYoga38"}},
      {"La=Pis Sa=Pis Ju=Can Su=Sag Mo=Sag Ma=Cap Me=Cap Ve=Cap Ra=Leo", {}, {"RajaYoga33", "RajaYoga38"}},
      {"La=Tau Su=Pis Mo=Tau Ma=Pis Me=Pis Ju=Gem Ve=Pis Sa=Lib Ra=Leo", {"RajaYoga34"}},
      {"La=Tau Su=Pis Mo=Tau Ma=Pis Me=Pis Ju=Gem Ve=Pis Sa=Sco Ra=Leo", {}, {"RajaYoga34"}},
      {"La=Pis Su=Sag Ma=Cap Me=Vir Ju=Pis Ve=Pis Sa=Cap Mo=Gem Ra=Leo", {"RajaYoga35"}},
      {"La=Pis Su=Sag Ma=Cap Me=Lib Ju=Pis Ve=Pis Sa=Cap Mo=Gem Ra=Leo", {}, {"RajaYoga35"}},
      {"La=Ari Su=Lib Mo=Cap Ma=Tau Me=Tau Ju=Ari Ve=Can Sa=Aqu Ra=Leo", {"RajaYoga36"}},
      {"La=Ari Su=Lib Mo=Cap Ma=Tau Me=Tau Ju=Ari Ve=Can Sa=Pis Ra=Leo", {}, {"RajaYoga36"}},
      {"La=Leo Su=Tau Me=Leo Ju=Leo Ve=Leo Sa=Aqu Mo=Gem Ma=Gem Ra=Gem", {"RajaYoga37"}},
      {"La=Leo Su=Gem Me=Leo Ju=Leo Ve=Leo Sa=Aqu Mo=Gem Ma=Gem Ra=Gem", {}, {"RajaYoga37"}},
      {"La=Vir Su=Gem Ma=Sco Me=Vir Ju=Pis Ve=Pis Sa=Aqu Mo=Leo Ra=Leo", {"RajaYoga39"}},
      {"La=Vir Su=Sco Ma=Sco Me=Vir Ju=Pis Ve=Pis Sa=Aqu Mo=Leo Ra=Leo", {"RajaYoga39"}},
      {"La=Vir Su=Sag Ma=Sco Me=Vir Ju=Pis Ve=Pis Sa=Aqu Mo=Leo Ra=Leo", {}, {"RajaYoga39"}},
      // Neither the Sun nor the Moon may stand in Leo.
      {"La=Gem Su=Tau Mo=Can Ma=Ari Me=Vir Ju=Pis Ve=Pis Sa=Aqu Ra=Leo", {"RajaYoga40"}},
      {"La=Gem Su=Leo Mo=Can Ma=Ari Me=Vir Ju=Pis Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga40"}},
      {"La=Gem Su=Tau Mo=Leo Ma=Ari Me=Vir Ju=Pis Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga40"}},
      // Jupiter anywhere but Leo, Gemini and Libra.
      {"La=Gem Su=Ari Mo=Can Ma=Ari Me=Vir Ju=Can Ve=Pis Sa=Aqu Ra=Leo", {"RajaYoga41"}},
      {"La=Gem Su=Ari Mo=Can Ma=Ari Me=Vir Ju=Sag Ve=Pis Sa=Aqu Ra=Leo", {"RajaYoga41"}},
      {"La=Gem Su=Ari Mo=Can Ma=Ari Me=Vir Ju=Leo Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga41"}},
      {"La=Gem Su=Ari Mo=Can Ma=Ari Me=Vir Ju=Gem Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga41"}},
      {"La=Gem Su=Ari Mo=Can Ma=Ari Me=Vir Ju=Lib Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga41"}},
      {"La=Gem Su=Ari Mo=Leo Ma=Ari Me=Vir Ju=Can Ve=Pis Sa=Aqu Ra=Leo", {}, {"RajaYoga41"}},
  };
  CheckRows(rows);
}

TEST(LibraryRajaYogas, GarudaAtItsBounds) {
  // The Moon at 2 degrees: navamsha Aries, whose lord Mars is exalted in Capricorn.
  const RuleRow rows[] = {
      {"Su=182 La=2.3 Mo=2 Ma=Cap Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Garuda"}},      // arcs 180, 180.3
      {"Su=181.75 La=1.9 Mo=2 Ma=Cap Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Garuda"}},  // Moon 180.25
      {"Su=182 La=2.5 Mo=2 Ma=Cap Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Garuda"}},  // Lagna 180.5
      {"Su=182 La=2.3 Mo=2 Ma=Aqu Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Garuda"}},
      // Across 0 Aries the Moon is 20 degrees ahead; its navamsha Gemini's lord is exalted.
      {"Su=349 Mo=9 La=100 Me=Vir Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Garuda"}},
      {"Su=349 Mo=9 La=100 Me=Lib Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Garuda"}},
      // The Moon and the Lagna with the Sun: no arc at all.
      {"Su=2 Mo=2 La=2 Ma=Cap Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Garuda"}},
  };
  CheckRows(rows);
}

TEST(LibraryRajaYogas, ChandikaKurmaAndParijatha) {
  const RuleRow rows[] = {
      // Taurus rising: the sixth lord Venus aspects it from Scorpio, with the Sun and the
      // ninth lord Saturn.
      {"La=Tau Su=Sco Ve=Sco Sa=Sco Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {"Chandika"}},
      {"La=Tau Su=Sco Ve=Sco Sa=Sag Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Chandika"}},
      // Gemini is no fixed sign, though its sixth lord Mars aspects it with the Sun and Saturn.
      {"La=Gem Su=Sag Ma=Sag Sa=Sag Mo=Leo Me=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Chandika"}},

      // The exalted Sun rising asks for dignity in houses 3 and 11; the benefic is not asked.
      {"La=Ari Su=Ari Ju=Leo/Can Mo=Vir Me=Vir Ve=Sag Ma=Sag Sa=Sag Ra=Sag", {}, {"Kurma"}},
      {"La=Ari Su=Ari Me=Gem Sa=Aqu Ju=Leo Mo=Vir Ve=Sag Ma=Sag Ra=Sag", {"Kurma"}},
      {"La=Ari Su=Ari Me=Gem Sa=Pis Ju=Leo Mo=Vir Ve=Sag Ma=Sag Ra=Sag", {}, {"Kurma"}},
      // Nothing dignified rising: Jupiter in house 5 in a navamsha of its own decides.
      {"La=Ari Su=Tau Ju=Leo/Sag Mo=Vir Me=Gem Ve=Sag Ma=Sag Sa=Sag Ra=Sag", {"Kurma"}},
      {"La=Ari Su=Tau Ju=Leo/Leo Mo=Vir Me=Gem Ve=Sag Ma=Sag Sa=Sag Ra=Sag", {}, {"Kurma"}},

      // Aries rising, its lord Mars in Cancer: the dispositor is the Moon, exalted in Taurus
      // with nothing in Scorpio for it to aspect.
      {"La=Ari Ma=Can Mo=Tau Su=Gem Sa=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Parijatha"}},
      {"La=Ari Ma=Can Mo=Tau Su=Gem Sa=Gem Me=Gem Ju=Gem Ve=Gem Ra=Tau", {}, {"Parijatha"}},
      // Free of malefics but neither exalted nor in a kendra or trikona.
      {"La=Ari Ma=Can Mo=Gem Su=Leo Sa=Leo Me=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Parijatha"}},
      {"La=Ari Ma=Can Mo=Tau Su=Gem Sa=Gem Me=Gem Ju=Gem Ve=Gem Ra=Sco", {}, {"Parijatha"}},
      // Mars in Leo makes the Sun the dispositor, and the Sun is always with itself.
      {"La=Ari Ma=Leo Su=Ari Sa=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Parijatha"}},
      // The Moon aspects Saturn: the lord of Mars's navamsha decides in its place.
      {"La=Ari Ma=Can/Can Mo=Tau Sa=Sco Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Parijatha"}},
      {"La=Ari Ma=Can/Vir Mo=Tau Sa=Sco Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Parijatha"}},
  };
  CheckRows(rows);
}

}  // namespace
