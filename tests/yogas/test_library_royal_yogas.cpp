// SPDX-License-Identifier: GPL-3.0-or-later
// The royal yogas in numbered variants, case by case.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/planets.h"
#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryRoyalYogas, HousesHorasAndLords) {
  const RuleRow rows[] = {
      {"La=Ari Mo=Sag Me=Sag Ju=Aqu Ve=Aqu Su=Vir Ma=Cap Sa=Cap Ra=Gem", {"RajyaYoga1"}},
      {"La=Ari Mo=Sag Me=Sag Ju=Sag Ve=Sag Su=Vir Ma=Cap Sa=Cap Ra=Gem", {}, {"RajyaYoga1"}},
      // Rahu in house 9 does not fill it.
      {"La=Ari Mo=Aqu Me=Aqu Ju=Aqu Ve=Aqu Su=Vir Ma=Cap Sa=Cap Ra=Sag", {}, {"RajyaYoga1"}},
      // Even signs at 12.5 degrees are the Moon's hora; 15 degrees of an odd sign the Sun's.
      {"La=Tau Su=Tau Mo=Can Ma=Can Me=Tau Ju=Vir Ve=Vir Sa=Sco Ra=Cap", {"RajyaYoga2"}},
      {"La=Tau Su=Tau Mo=Can Ma=Can Me=Tau Ju=Vir Ve=Vir Sa=Ari@15 Ra=Cap", {}, {"RajyaYoga2"}},
      {"La=Tau Su=Tau Mo=Can Ma=Can Me=Tau Ju=Vir Ve=Vir Sa=Tau@15 Ra=Cap", {"RajyaYoga2"}},
      {"La=Tau Su=Tau Mo=Can Ma=Can Me=Tau Ju=Vir Ve=Vir Sa=Sco Ra=Cap Ur=Ari Ne=Leo Pl=Sag", {"RajyaYoga2"}},
      {"La=Ari Su=Tau Mo=Can Ma=Can Me=Tau Ju=Vir Ve=Vir Sa=Sco Ra=Cap", {}, {"RajyaYoga2"}},
      // Gemini rising: Mercury at home in 1, Jupiter in 7, Venus exalted in 10.
      {"La=Gem Me=Gem Ju=Sag Ve=Pis Ma=Aqu Sa=Ari Su=Leo Mo=Leo Ra=Leo", {"RajyaYoga3"}},
      {"La=Gem Me=Gem Ju=Sag Ve=Ari Ma=Aqu Sa=Ari Su=Leo Mo=Leo Ra=Leo", {}, {"RajyaYoga3"}},
      {"La=Ari Ma=Ari Sa=Can Mo=Cap Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Chhapa"}},
      {"La=Ari Ma=Ari Sa=Can Mo=Aqu Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Chhapa"}},
      {"La=Ari Ju=Ari Me=Can Sa=Cap Su=Gem Mo=Gem Ma=Gem Ve=Gem Ra=Gem", {"GajaPati2"}},
      {"La=Ari Ju=Ari Me=Can Sa=Aqu Su=Gem Mo=Gem Ma=Gem Ve=Gem Ra=Gem", {}, {"GajaPati2"}},
      {"La=Ari Ve=Ari Me=Lib Su=Lib Mo=Lib Ju=Leo Ma=Vir Sa=Can Ra=Gem", {"GajaPati3"}},
      {"La=Ari Ve=Ari Me=Lib Su=Lib Mo=Lib Ju=Leo Ma=Vir Sa=Leo Ra=Gem", {}, {"GajaPati3"}},
      {"La=Ari Ve=Tau Ma=Ari Su=Gem Mo=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {"ManMahendra1"}},
      {"La=Ari Ve=Tau Ma=Tau Su=Gem Mo=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"ManMahendra1"}},
      {"La=Pis Ve=Pis/Pis Su=Gem Mo=Gem Me=Gem Ju=Gem Ma=Gem Sa=Gem Ra=Gem", {"ManMahendra3"}},
      {"La=Pis Ve=Pis/Can Su=Gem Mo=Gem Me=Gem Ju=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"ManMahendra3"}},
      {"La=Ari Ma=Cap Mo=Can Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"ManMahendra4"}},
      // Mars at home in Aries is not exalted.
      {"La=Ari Ma=Ari Mo=Lib Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"ManMahendra4"}},
      {"La=Ari Ra=Leo Mo=Tau Ma=Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem", {"Surendra2"}},
      {"La=Ari Ra=Leo Mo=Gem Ma=Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem", {}, {"Surendra2"}},
      {"La=Tau Ju=Vir Ve=Aqu Mo=Gem Su=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {"Surendra3"}},
      {"La=Tau Ju=Vir Ve=Aqu Mo=Can Su=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {}, {"Surendra3"}},
      {"La=Ari Mo=Can Sa=Cap Ma=Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Surendra4"}},
      {"La=Ari Mo=Can Sa=Aqu Ma=Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Surendra4"}},
      {"La=Tau Mo=Tau Su=Leo Sa=Sco Ju=Aqu Me=Gem Ve=Gem Ma=Gem Ra=Gem", {"Deva1"}},
      {"La=Tau Mo=Tau Su=Leo Sa=Sco Ju=Pis Me=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Deva1"}},
      {"La=Lib Mo=Ari Su=Ari Ju=Leo Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"Deva2"}},
      {"La=Lib Mo=Ari Su=Ari Ju=Vir Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Deva2"}},
      {"La=Leo Ma=Leo Su=Aqu Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Deva3"}},
      {"La=Leo Ma=Leo Su=Pis Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Deva3"}},
      {"La=Ari Su=Gem/= Mo=Sag/= Ju=Leo/= Me=Cap Ve=Cap Ma=Cap Sa=Cap Ra=Cap", {"Deva4"}},
      {"La=Ari Su=Gem/= Mo=Sag/= Ju=Leo Me=Cap Ve=Cap Ma=Cap Sa=Cap Ra=Cap", {}, {"Deva4"}},
      {"La=Ari Ju=Sag/Leo Sa=Sag/Leo Su=Gem Mo=Gem Me=Gem Ve=Gem Ma=Gem Ra=Gem", {"Muni"}},
      {"La=Ari Ju=Sag/Leo Sa=Sag/Vir Su=Gem Mo=Gem Me=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Muni"}},
  };
  CheckRows(rows);
}

TEST(LibraryRoyalYogas, ExaltationNavamshaLordsAndAspects) {
  const RuleRow rows[] = {
      // The Sun in Aries comes first: its navamsha lord, the Moon, is exalted but in house 2,
      // and the Moon's own row (navamsha lord Saturn, exalted in house 7) is never reached.
      {"La=Ari Ma=Ari Su=Ari Mo=Tau/Cap Sa=Lib Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Mridanga1"}},
      {"La=Ari Ma=Ari Su=Gem Mo=Tau/Cap Sa=Lib Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Mridanga1"}},
      // A navamsha lord in house 9 serves the second form only.
      {"La=Ari Ma=Ari Su=Ari/Sag Ju=Sag Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Mridanga2"}, {"Mridanga1"}},
      {"La=Ari Ma=Ari Su=Ari/Sag Ju=Cap Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Mridanga2"}},
      // The Moon at night, exalted, seen by Venus alone.
      {"La=Ari Mo=Tau Ve=Sco Su=Leo Ju=Gem Sa=Gem Me=Leo Ma=Gem Ra=Gem night", {"ManMahendra2"}},
      {"La=Ari Mo=Tau Ve=Sco Su=Leo Ju=Gem Sa=Gem Me=Leo Ma=Gem Ra=Gem day", {}, {"ManMahendra2"}},
      {"La=Ari Mo=Tau Ve=Sco Su=Leo Ju=Vir Sa=Gem Me=Leo Ma=Gem Ra=Gem night", {}, {"ManMahendra2"}},
      {"La=Leo Mo=Tau Ju=Vir Ve=Sco Su=Leo Me=Gem Ma=Gem Sa=Gem Ra=Gem", {"Vikrama1"}},
      {"La=Leo Mo=Tau Ju=Vir Ve=Sag Su=Leo Me=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Vikrama1"}},
      {"La=Ari Su=Ari Ma=Lib Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vikrama2"}},
      {"La=Ari Su=Ari Ma=Tau Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vikrama2"}},
      // Two in kendras and two in trikonas make four.
      {"La=Ari Ve=Pis Su=Ari Mo=Can Ma=Leo Ju=Sag Me=Gem Sa=Gem Ra=Gem", {"Vikrama3"}},
      {"La=Ari Ve=Pis Su=Ari Mo=Can Ma=Leo Ju=Aqu Me=Gem Sa=Gem Ra=Gem", {}, {"Vikrama3"}},
      {"La=Ari Ma=Cap Ju=Can Mo=Can Su=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vikrama4"}},
      // An exalted Sun does not count.
      {"La=Ari Ma=Cap Ju=Gem Mo=Can Su=Ari Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vikrama4"}},
      // The debilitated Sun comes first and fails; the debilitated Jupiter would pass.
      {"La=Ari Su=Lib Ve=Gem Mo=Leo Ju=Cap Sa=Ari Ma=Ari Me=Gem Ra=Gem", {}, {"Mrigendra1"}},
      {"La=Ari Su=Gem Ve=Gem Mo=Leo Ju=Cap Sa=Ari Ma=Ari Me=Gem Ra=Gem", {"Mrigendra1"}},
  };
  CheckRows(rows);
}

TEST(LibraryRoyalYogas, ArcsAndWindows) {
  const RuleRow rows[] = {
      // The Sun 290 ahead of the Moon; 72 itself passes; 70 and 0 fail.
      {"La=Ari Su=300 Mo=10 Ju=Ari Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"GajaPati1"}},
      {"La=Ari Su=82 Mo=10 Ju=Ari Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"GajaPati1"}},
      {"La=Aqu Su=10 Mo=300 Ju=Aqu Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"GajaPati1"}},
      {"La=Ari Su=10 Mo=10 Ju=Ari Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"GajaPati1"}},
      // The Moon exalted in a kendra needs no Jupiter.
      {"La=Leo Su=190 Mo=40 Ju=Gem Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"GajaPati1"}},
      {"La=Cap Ju=Cap Su=133.333333 Ma=Gem Sa=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"Mrigendra3"}},
      {"La=Cap Ju=Cap Ma=136.666666 Su=Gem Sa=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"Mrigendra3"}},
      {"La=Cap Ju=Cap Sa=136.666667 Su=Gem Ma=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Mrigendra3"}},
      {"La=Cap Ju=Cap Sa=136.66666666666666 Su=Gem Ma=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Mrigendra3"}},
      {"La=Aqu Ju=Cap Su=135 Ma=Gem Sa=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Mrigendra3"}},
  };
  CheckRows(rows);
}

TEST(LibraryRoyalYogas, Mrigendra2AsksForSixVargasAlike) {
  // Leo rising: the 10th lord Venus exalted in Pisces, house 8. The varga table decides in
  // how many vargas Venus keeps Pisces; walk Venus through the sign to find counts 6 and 5.
  RuleCharts charts;
  std::optional<std::string> six;
  std::optional<std::string> five;
  for (int tenths = 5; tenths < 300 && (!six || !five); tenths += 10) {
    const std::string text = "La=Leo Ve=Pis@" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                             " Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem";
    const int count = charts.Build(text)->PlanetGopuramsa(3);
    if (count == 6 && !six) six = text;
    if (count == 5 && !five) five = text;
  }
  ASSERT_TRUE(six && five);
  const RuleRow rows[] = {
      {*six, {"Mrigendra2"}},
      {*five, {}, {"Mrigendra2"}},
  };
  CheckRows(rows);
}

}  // namespace
