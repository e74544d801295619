// SPDX-License-Identifier: GPL-3.0-or-later
// Great wealth, prosperity, the build of the body, Nava Lakshmi and Koteesha, case by case.
#include <gtest/gtest.h>

#include <string>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryGreatWealthYogas, MahaDhanaAndNashtadravya) {
  const RuleRow rows[] = {
      // The four benefics fill the kendras, and Venus, lord of house 2, keeps its sign in
      // five vargas; in four it does not do.
      {"La=Ari Su=Tau Me=Ari Ve=92.9 Ma=Tau Ju=Lib Sa=Tau Mo=Cap Ra=Tau", {"MahaDhanaYoga1", "DhanaYoga18"}},
      {"La=Ari Su=Tau Me=Ari Ve=94.0 Ma=Tau Ju=Lib Sa=Tau Mo=Cap Ra=Tau", {"DhanaYoga18"}, {"MahaDhanaYoga1"}},
      {"La=Ari Su=Tau Me=Ari Ve=92.9 Ma=Tau Ju=Lib Sa=Tau Mo=Lib Ra=Tau", {}, {"MahaDhanaYoga1", "DhanaYoga18"}},
      {"La=Ari Su=Tau Me=Tau Ve=Lib Ma=Tau Ju=Can Sa=Cap Mo=Tau Ra=Tau", {"MahaDhanaYoga2"}},
      {"La=Ari Su=Tau Me=Tau Ve=Lib Ma=Tau Ju=Can Sa=Aqu Mo=Tau Ra=Tau", {}, {"MahaDhanaYoga2"}},
      {"La=Can Su=Ari Me=Tau Ve=Lib Ma=Tau Ju=Can Sa=Tau Mo=Tau Ra=Tau", {"MahaDhanaYoga2"}},
      // Rahu beside the Moon leaves it alone; Venus does not.
      {"La=Cap Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Ari Mo=Aqu Ra=Aqu", {"NashtadravyaPrapti"}},
      {"La=Cap Su=Ari Me=Ari Ve=Aqu Ma=Ari Ju=Ari Sa=Ari Mo=Aqu Ra=Aqu", {}, {"NashtadravyaPrapti"}},
      {"La=Cap Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Lib Sa=Ari Mo=Aqu Ra=Aqu", {}, {"NashtadravyaPrapti"}},
  };
  CheckRows(rows);
}

TEST(LibraryGreatWealthYogas, MahaDhanaAtTheDeepestExaltation) {
  // The Sun and Mars, lords of houses 1 and 9, both in a Sagittarius navamsha: Jupiter must
  // be within its last half degree before 95; Mercury, lord of house 11, at a count of 13.
  const std::string rest = " Su=148 Ma=28 Ve=Gem Sa=Gem Mo=Gem Ra=Gem";
  const RuleRow rows[] = {
      {"La=125 Ju=94.75 Me=0.6" + rest, {"MahaDhanaYoga3"}},
      {"La=125 Ju=95.01 Me=0.6" + rest, {}, {"MahaDhanaYoga3"}},
      {"La=125 Ju=94.75 Me=0.3" + rest, {}, {"MahaDhanaYoga3"}},
  };
  CheckRows(rows);
}

TEST(LibraryGreatWealthYogas, Sampat) {
  const RuleRow rows[] = {
      {"La=Ari Su=Gem Me=Can Ve=Can Ma=Can Ju=Can Sa=Gem Mo=Gem Ra=Gem", {"Sampat1"}},
      {"La=Ari Su=Gem Me=Tau Ve=Tau Ma=Tau Ju=Tau Sa=Gem Mo=Gem Ra=Gem", {}, {"Sampat1"}},
      // Saturn in its own sign aspects the Moon by its 3rd; no benefic by its 7th or 10th.
      {"La=Cap Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Cap Mo=Pis Ra=Gem", {"Sampat2"}},
      {"La=Cap Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Cap Mo=Gem Ra=Gem", {}, {"Sampat2"}},
      // Mars exalted in house 10, and in its own sign in house 1, which does not count.
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Cap Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Sampat5"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Ari Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Sampat5"}},
      {"La=Ari Su=Gem Me=Gem Ve=Aqu Ma=Gem Ju=Leo Sa=Gem Mo=Gem Ra=Leo", {"Sampat8"}},
      {"La=Ari Su=Gem Me=Gem Ve=Aqu Ma=Gem Ju=Leo Sa=Leo Mo=Gem Ra=Leo", {}, {"Sampat8"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Ari Sa=Gem Mo=Cap Ra=Gem", {"Sampat9"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Gem Ju=Ari Sa=Gem Mo=Aqu Ra=Gem", {}, {"Sampat9"}},
      // Mars, lord of house 2, at a count of 4 in a Taurus navamsha; Venus at 5, then 8.
      {"La=Pis Su=Gem Me=Gem Ve=3.8 Ma=4.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Sampat10"}},
      {"La=Pis Su=Gem Me=Gem Ve=2.2 Ma=4.6 Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Sampat10"}},
      {"La=Ari Su=Ari Me=Gem Ve=Lib Ma=Cap Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Sampat6"}},
      // Jupiter in house 5 aspects the Sun, but the Sun aspects only its 7th, which is empty.
      {"La=Ari Su=Ari Me=Gem Ve=Gem Ma=Cap Ju=Leo Sa=Gem Mo=Gem Ra=Gem", {}, {"Sampat6"}},
      // Venus, lord of house 2, 5th from Jupiter and 3rd from it.
      // Saturn lords houses 9 and 10 of a Taurus Lagna, in house 2 in Mercury's navamsha.
      {"La=Tau Su=Ari Me=Gem Ve=Ari Ma=Ari Ju=Ari Sa=Gem/= Mo=Ari Ra=Ari", {"Vishnu"}},
      {"La=Tau Su=Ari Me=Can Ve=Ari Ma=Ari Ju=Ari Sa=Gem/= Mo=Ari Ra=Ari", {}, {"Vishnu"}},
      // For a Cancer Lagna Jupiter lords house 9 and Venus house 11: the Moon or Mars decides.
      {"La=Can Su=Gem Me=Ari Ve=Gem Ma=Tau Ju=Gem Sa=Gem Mo=Can Ra=Gem", {"Brahm"}},
      {"La=Can Su=Gem Me=Ari Ve=Gem Ma=Tau Ju=Gem Sa=Gem Mo=Tau Ra=Gem", {}, {"Brahm"}},
      {"La=Ari Su=Ari Me=Ari Ve=124.0 Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {"Sampat12"}},
      {"La=Ari Su=Ari Me=Ari Ve=62.75 Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"Sampat12"}},
      // Mars, the Lagna's lord, in its own sign; the Sun's count decides.
      {"La=15 Ma=20 Su=2.75 Me=Gem Ve=Gem Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Sampat4"}},
      {"La=15 Ma=20 Su=2.2 Me=Gem Ve=Gem Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Sampat4"}},
  };
  CheckRows(rows);
}

TEST(LibraryGreatWealthYogas, JupiterBurntAcrossTheStartOfAries) {
  // Jupiter, lord of house 2, in house 2 with Saturn, the Lagna's lord. The Sun across 0
  // Aries is as close as it looks, and the orb's own edge still burns.
  const std::string rest = " Ju=355 Sa=350 Me=Gem Ve=Gem Ma=Gem Mo=Gem Ra=Gem";
  const RuleRow rows[] = {
      {"La=310 Su=2" + rest, {}, {"Sampat3", "Sampat7"}},
      {"La=310 Su=4" + rest, {}, {"Sampat3", "Sampat7"}},
      {"La=310 Su=4.01" + rest, {"Sampat3", "Sampat7"}},
  };
  CheckRows(rows);
}

TEST(LibraryGreatWealthYogas, BuildOfTheBody) {
  const RuleRow rows[] = {
      // The Sun, Saturn and Rahu beside Mars in the Lagna do not fatten; Jupiter does.
      {"La=Ari Su=Ari Me=Gem Ve=Gem Ma=Ari Ju=Gem Sa=Ari Mo=Gem Ra=Ari", {"Krishanga1"}},
      {"La=Ari Su=Ari Me=Gem Ve=Gem Ma=Ari Ju=Ari Sa=Ari Mo=Gem Ra=Ari", {}, {"Krishanga1"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Pis/Sco Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Dehashthoulya1"}},
      {"La=Ari Su=Gem Me=Gem Ve=Gem Ma=Can/Leo Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Dehashthoulya1"}},
      // Mercury aspects only its 7th sign.
      {"La=Can Su=Gem Me=Cap Ve=Gem Ma=Gem Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Dehashthoulya3"}},
      {"La=Can Su=Gem Me=Sco Ve=Gem Ma=Gem Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Dehashthoulya3"}},
      // Condition 1 reads Mars's sign of the birth chart, Virgo.
      {"La=Ari/= Su=Gem Me=Gem Ve=Gem Ma=Vir/Ari Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {"Krishanga2"}},
      {"La=Ari/= Su=Gem Me=Gem Ve=Gem Ma=Vir/Tau Ju=Gem Sa=Gem Mo=Gem Ra=Gem", {}, {"Krishanga2"}},
      {"La=Leo Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Can Sa=Ari Mo=Ari Ra=Ari", {}, {"Dehashthoulya2"}},
  };
  CheckRows(rows);
  RuleCharts charts;
  for (const char* lagna : {"Can", "Sco", "Cap", "Pis"}) {
    const auto slot =
        charts.Build(std::string("La=") + lagna + " Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Can Sa=Ari Mo=Ari Ra=Ari");
    EXPECT_TRUE(clsYoga(slot).Rule("Dehashthoulya2")) << lagna;
  }
}

TEST(LibraryGreatWealthYogas, NavaLakshmiAndKoteesha) {
  const RuleRow rows[] = {
      // Mars, lord of house 11, aspects Mercury in Aries by its 8th from Virgo.
      {"La=Gem Su=Tau Me=Ari Ve=Tau Ma=Vir Ju=Tau Sa=Aqu Mo=Tau Ra=Tau", {"NavaLakshmi"}},
      {"La=Gem Su=Tau Me=Ari Ve=Tau Ma=Sag Ju=Tau Sa=Aqu Mo=Tau Ra=Tau", {}, {"NavaLakshmi"}},
      // At 0 degrees the Lagna's navamsha is Pisces, so Jupiter, exalted, is its lord.
      {"La=0.0 Ju=100 Sa=310 Ma=130 Su=Gem Me=Gem Ve=Gem Mo=Gem Ra=Gem", {"Koteesha"}},
      {"La=1.0 Ju=100 Sa=310 Ma=130 Su=Gem Me=Gem Ve=Gem Mo=Gem Ra=Gem", {}, {"Koteesha"}},
      {"La=1.0 Ju=100 Sa=310 Ma=290 Su=Gem Me=Gem Ve=Gem Mo=Gem Ra=Gem", {"Koteesha"}},
  };
  CheckRows(rows);
}

}  // namespace
