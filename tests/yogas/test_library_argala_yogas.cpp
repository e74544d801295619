// SPDX-License-Identifier: GPL-3.0-or-later
// Raja-yoga cancellation, argala, Parakrama, Vanchana Chora Bheeti, Sankha and the other
// single named yogas, case by case.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryArgalaYogas, WindowsOfLongitude) {
  const RuleRow rows[] = {
      // Leo rising, Saturn in Libra 5th from Jupiter in Gemini.
      {"La=Leo Sa=200 Ju=Gem Su=Sag Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {"RajaYogaBhanga"}},
      {"La=Leo Sa=203.333333 Ju=Gem Su=Sag Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {"RajaYogaBhanga"}},
      {"La=Leo Sa=203.33333333333334 Ju=Gem Su=Sag Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {}, {"RajaYogaBhanga"}},
      {"La=Leo Sa=203.34 Ju=Gem Su=Sag Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {}, {"RajaYogaBhanga"}},
      {"La=Leo Sa=200 Ju=Can Su=Sag Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {}, {"RajaYogaBhanga"}},
      // The Sun's window, whatever Saturn does, for a Leo Lagna only.
      {"La=Leo Su=189.5 Sa=Sag Ju=Gem Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {"RajaYogaBhanga"}},
      {"La=Leo Su=190 Sa=Sag Ju=Gem Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {"RajaYogaBhanga"}},
      {"La=Leo Su=190.5 Sa=Sag Ju=Gem Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {"RajaYogaBhanga"}},
      {"La=Leo Su=189.4 Sa=Sag Ju=Gem Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {}, {"RajaYogaBhanga"}},
      {"La=Vir Su=190 Sa=Sag Ju=Gem Mo=Sag Me=Sag Ve=Sag Ma=Sag Ra=Sag", {}, {"RajaYogaBhanga"}},
      // The Moon 180 ahead of the Sun, across 0 Aries; 168 and 192 lie outside.
      {"La=Leo Su=190 Mo=10 Ju=Ari Ve=Ari Me=Leo Ma=Gem Sa=Gem Ra=Gem", {"SubhaGola"}},
      {"La=Leo Su=202 Mo=10 Ju=Ari Ve=Ari Me=Leo Ma=Gem Sa=Gem Ra=Gem", {}, {"SubhaGola"}},
      {"La=Leo Su=178 Mo=10 Ju=Ari Ve=Ari Me=Leo Ma=Gem Sa=Gem Ra=Gem", {}, {"SubhaGola"}},
      // Mercury's navamsha must be the Lagna's (Cancer).
      {"La=Leo Su=190 Mo=10 Ju=Ari Ve=Ari Me=Leo/Leo Ma=Gem Sa=Gem Ra=Gem", {}, {"SubhaGola"}},
  };
  CheckRows(rows);
}

TEST(LibraryArgalaYogas, CompanyAspectsAndFirstMatch) {
  const RuleRow rows[] = {
      // The Moon in Libra with Mars, 7th from Saturn; Jupiter in Aquarius sees it.
      {"La=Ari Mo=Lib Ma=Lib Sa=Ari Ju=Aqu Ve=Gem Su=Gem Me=Gem Ra=Gem", {}, {"Nisthura"}},
      {"La=Ari Mo=Lib Ma=Lib Sa=Ari Ju=Tau Ve=Gem Su=Gem Me=Gem Ra=Gem", {"Nisthura"}},
      // The navamsha lord of the 2nd lord (the Sun, exalted) is not with the 9th lord
      // Jupiter: that decides, though the 5th lord's (Jupiter itself) would pass.
      {"La=Ari Ve=Ari/Leo Su=Ari/Sag Ju=Can Mo=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Bharathi"}},
      {"La=Ari Ve=Ari/Ari Su=Ari/Sag Ju=Can Mo=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {"Bharathi"}},
      {"La=Ari Su=Leo Mo=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Ra=Gem", {"Kulavardhana"}},
      {"La=Ari Su=Leo Mo=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Vir Ra=Gem", {}, {"Kulavardhana"}},
      {"La=Ari Su=Leo Mo=Sag Me=Sag Ve=Sag Ma=Sag Ju=Sag Sa=Sag Ra=Gem", {"Kulavardhana"}},
      {"La=Ari Su=Gem Ma=Gem Ju=Gem Mo=Leo Me=Leo Ve=Leo Sa=Leo Ra=Leo", {"UttamaArgala"}},
      // Rahu is no planet of the count.
      {"La=Ari Su=Gem Ra=Gem Ju=Gem Ma=Leo Mo=Leo Me=Leo Ve=Leo Sa=Leo", {}, {"UttamaArgala"}},
      {"La=Ari Su=Gem Ju=Gem Ve=Gem Me=Gem Mo=Gem Ma=Leo Sa=Leo Ra=Leo", {}, {"UttamaArgala"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Cap Ra=Aqu Mo=Leo Me=Leo Ve=Leo Ju=Leo", {"Parakrama1"}, {"UttamaArgala"}},
      {"La=Ari Su=Gem Ma=Gem Sa=Gem Ra=Aqu Mo=Leo Me=Leo Ve=Leo Ju=Leo", {"UttamaArgala"}, {"Parakrama1"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Pis Ra=Aqu Mo=Leo Me=Leo Ve=Leo Ju=Leo", {}, {"Parakrama1"}},
      // The 3rd lord Mercury in a Sagittarius navamsha sees Jupiter from Leo.
      {"La=Ari Me=Leo/Sag Ju=Aqu Ma=Gem Su=Ari Mo=Ari Ve=Ari Sa=Ari Ra=Ari", {"Parakrama2"}},
      {"La=Ari Me=Leo/Sag Ju=Aqu Ma=Leo Su=Ari Mo=Ari Ve=Ari Sa=Ari Ra=Ari", {}, {"Parakrama2"}},
      {"La=Ari Me=Leo/Ari Ju=Aqu Ma=Gem Su=Ari Mo=Ari Ve=Ari Sa=Ari Ra=Ari", {}, {"Parakrama2"}},
      // Capricorn rising: houses 2, 4, 5, 9 and 11 are Aquarius, Aries, Taurus, Virgo, Scorpio.
      {"La=Cap Ju=Aqu Ve=Ari Mo=Tau Me=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"LagnaShubhArgala"}},
      {"La=Cap Ju=Aqu Ve=Ari Mo=Tau Me=Cap Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"LagnaShubhArgala"}},
      {"La=Ari Mo=Leo Ju=Vir Ve=Sco Me=Gem Su=Cap Ma=Cap Sa=Cap Ra=Cap", {"ChandraShubhArgala"}},
      {"La=Ari Mo=Leo Ju=Vir Ve=Sco Me=Leo Su=Cap Ma=Cap Sa=Cap Ra=Cap", {}, {"ChandraShubhArgala"}},
      {"La=Gem Su=Ari Me=Can Ve=Lib Ma=Cap Ju=Ari Sa=Can Mo=Lib Ra=Leo", {"ParaChatussagar"}},
      {"La=Gem Su=Ari Me=Can Ve=Lib Ma=Cap Ju=Ari Sa=Can Mo=Leo Ra=Leo", {}, {"ParaChatussagar"}},
      {"La=Gem Su=Ari Me=Can Ve=Lib Ma=Lib Ju=Ari Sa=Can Mo=Lib Ra=Leo", {}, {"ParaChatussagar"}},
      {"La=Sag Ju=Sag/Ari Ve=Gem Mo=Vir Su=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {"MokshaPrapti"}},
      {"La=Sag Ju=Sag/Tau Ve=Gem Mo=Vir Su=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {}, {"MokshaPrapti"}},
      {"La=Ari Ma=Cap Ju=Leo Ve=Lib Me=Lib Su=Gem Mo=Gem Sa=Gem Ra=Gem", {"Chamara"}},
      {"La=Ari Ma=Ari Ju=Leo Ve=Lib Me=Lib Su=Gem Mo=Gem Sa=Gem Ra=Gem", {"Chamara"}},
      {"La=Ari Ma=Cap Ju=Leo Ve=Lib Me=Sco Su=Gem Mo=Gem Sa=Gem Ra=Gem", {}, {"Chamara"}},
      {"La=Ari Su=Gem Sa=Gem Me=Gem Mo=Sco Ma=Leo Ju=Leo Ve=Leo Ra=Leo", {"Veera"}},
      {"La=Ari Su=Gem Sa=Gem Me=Gem Mo=Gem Ma=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Veera"}},
      // Virgo rising: Saturn rules houses 5 and 6.
      {"La=Vir Me=Vir Sa=Leo Su=Ari Mo=Ari Ma=Ari Ju=Ari Ve=Ari Ra=Ari", {"Sankha1"}},
      {"La=Vir Me=Lib Sa=Leo Su=Ari Mo=Ari Ma=Ari Ju=Ari Ve=Ari Ra=Ari", {}, {"Sankha1"}},
      // Fixed signs: Mars in Libra counts though Libra is house 7.
      {"La=Ari Ju=Sag Ma=Lib Sa=Can Su=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"Sankha2"}},
      {"La=Ari Ju=Sag Ma=Lib Sa=Leo Su=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Sankha2"}},
  };
  CheckRows(rows);
}

TEST(LibraryArgalaYogas, VanchanaChoraBheetiByGulika) {
  // Rahu afflicts the Lagna; the Lagna lord Mars is exalted and apart from the nodes.
  const std::string chart = "La=Ari Ra=Ari Ma=Cap Su=Vir Sa=Vir Me=Vir Mo=Tau Ju=Tau Ve=Tau";
  const std::vector<std::string_view> all = {"VanchanaChoraBheeti1", "VanchanaChoraBheeti2", "VanchanaChoraBheeti3"};
  const RuleRow rows[] = {
      {chart + " Gu=Leo", {"VanchanaChoraBheeti2"}, {"VanchanaChoraBheeti1", "VanchanaChoraBheeti3"}},
      {chart + " Gu=Ari", {"VanchanaChoraBheeti2"}, {"VanchanaChoraBheeti1", "VanchanaChoraBheeti3"}},
      {chart + " Gu=Cap", {"VanchanaChoraBheeti3"}, {"VanchanaChoraBheeti1", "VanchanaChoraBheeti2"}},
      {chart + " Gu=Gem", {}, all},
      // Mars with Ketu afflicts the Lagna lord as well: the first rule, and only it.
      {"La=Ari Ra=Ari Ma=Lib Su=Vir Sa=Vir Me=Vir Mo=Tau Ju=Tau Ve=Tau Gu=Leo", {"VanchanaChoraBheeti1"},
       {"VanchanaChoraBheeti2", "VanchanaChoraBheeti3"}},
      // Mars exalted in house 1 afflicts nothing.
      {"La=Cap Ma=Cap Ra=Tau Su=Vir Sa=Vir Me=Vir Mo=Tau Ju=Tau Ve=Tau Gu=Cap", {}, all},
  };
  CheckRows(rows);
}

}  // namespace
