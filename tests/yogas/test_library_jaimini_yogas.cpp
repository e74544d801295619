// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini Raja, Arishta and ascetic yogas, case by case. Bodies stand at 12.5 degrees of
// their signs unless a row says otherwise, so the Sun, first of the seven to reach the
// highest degree, is the Atmakaraka and its sign is AK.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryJaiminiYogas, CountedFromTheAtmakarakaAndThePadas) {
  const RuleRow rows[] = {
      // The Sun at 25.4 outranks Mercury at 25.3: AK is Aries, where Venus joins the Moon.
      {"La=Leo Su=Ari@25.4 Me=Gem@25.3 Ve=Ari Mo=Ari Ma=Leo Ju=Leo Sa=Leo Ra=Leo", {"JaiminiRY12"}},
      {"La=Leo Su=Ari@25.4 Me=Gem@25.6 Ve=Ari Mo=Ari Ma=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"JaiminiRY12"}},
      // AK Leo: Venus, Mars and Ketu one each in Leo, Virgo and Scorpio.
      {"La=Ari Su=Leo Ve=Leo Ma=Vir Ra=Tau Mo=Gem Me=Gem Ju=Gem Sa=Gem", {"JaiminiRY3"}},
      {"La=Ari Su=Leo Ve=Leo Ma=Leo Ra=Tau Mo=Gem Me=Gem Ju=Gem Sa=Gem", {}, {"JaiminiRY3"}},
      {"La=Ari Su=Leo Ju=Vir Me=Sco Mo=Sag Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY4"}},
      {"La=Ari Su=Leo Ju=Vir Me=Sco Mo=Cap Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY4"}},
      // Rahu alone 3rd from AK and Saturn alone 6th; the Moon and Jupiter do not count.
      {"La=Ari Su=Leo Ra=Lib Sa=Cap Ma=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem", {"JaiminiRY5"}},
      {"La=Ari Su=Leo Ra=Lib Sa=Aqu Ma=Gem Mo=Cap Me=Gem Ju=Cap Ve=Gem", {}, {"JaiminiRY5"}},
      {"La=Ari Su=Leo Ve=Leo Mo=Leo Ju=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY12"}},
      {"La=Ari Su=Leo Ju=Tau Ve=Gem Me=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY15"}},
      {"La=Ari Su=Leo Ju=Gem Ve=Gem Me=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY15"}},
      // Rahu 3rd from AK decides alone: nothing 6th from it, though the Arudha lagna
      // (Aquarius) has Ketu 3rd and Saturn 6th.
      {"La=Ari Su=Leo Ra=Lib Ma=Vir Sa=Can Mo=Gem Me=Gem Ju=Gem Ve=Gem", {}, {"JaiminiRY17"}},
      {"La=Ari Su=Leo Ra=Lib Ma=Vir Sa=Cap Mo=Gem Me=Gem Ju=Gem Ve=Gem", {"JaiminiRY17"}},
      // Aries rising, Mars in Virgo: the Arudha lagna is Aquarius, Mars 8th from it.
      {"La=Ari Ma=Vir Sa=Pis Ra=Gem Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem", {"JaiminiArishta2"}},
      {"La=Ari Ma=Vir Sa=Ari Ra=Gem Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem", {}, {"JaiminiArishta2"}},
      // Aries rising, Jupiter in Libra: the Upapada is Taurus, Saturn 2nd from it.
      {"La=Ari Ju=Lib Mo=Lib Sa=Gem Su=Leo Ma=Leo Me=Leo Ve=Leo Ra=Leo", {"JaiminiAscetic"}},
      {"La=Ari Ju=Lib Mo=Lib Sa=Can Su=Leo Ma=Leo Me=Leo Ve=Leo Ra=Leo", {}, {"JaiminiAscetic"}},
  };
  CheckRows(rows);
}

TEST(LibraryJaiminiYogas, LordsAspectsAndCover) {
  const RuleRow rows[] = {
      {"La=Ari Ma=Ari/Ari Su=Ari Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"JaiminiRY1"}},
      {"La=Ari Ma=Ari/Tau Su=Ari Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY1"}},
      {"La=Ari Ma=Gem Su=Gem Ve=Leo Mo=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {"JaiminiRY2"}},
      {"La=Ari Ma=Can Su=Gem Ve=Leo Mo=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"JaiminiRY2"}},
      // Jupiter in house 6 or 10 covers an empty house 2.
      {"La=Ari Ju=Vir Mo=Can Ve=Leo Me=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY6"}},
      {"La=Ari Ju=Cap Mo=Can Ve=Leo Me=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY6"}},
      {"La=Ari Ju=Lib Mo=Can Ve=Leo Me=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY6"}},
      // Pisces rising: Libra, Sagittarius and Capricorn.
      {"La=Pis Ve=Lib Ju=Sag Mo=Cap Me=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY7"}},
      {"La=Pis Ve=Lib Ju=Sag Mo=Aqu Me=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY7"}},
      {"La=Ari Ma=Cap Ve=Lib Ju=Sag Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {"JaiminiRY8"}},
      {"La=Ari Ma=Cap Ve=Lib Ju=Cap Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY8"}},
      {"La=Ari Ju=Ari Ve=Lib Mo=Aqu Me=Leo Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY9"}},
      {"La=Ari Ju=Ari Ve=Lib Mo=Aqu Me=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY9"}},
      {"La=Ari Me=Ari Ve=Lib Ju=Aqu Mo=Leo Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY10"}},
      {"La=Ari Me=Ari Ve=Lib Ju=Aqu Mo=Vir Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY10"}},
      {"La=Ari Me=Ari Ju=Lib Ve=Lib Mo=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY11"}},
      {"La=Ari Me=Ari Ju=Lib Ve=Lib Mo=Tau Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY11"}},
      {"La=Ari Mo=Lib Ve=Ari Ju=Can Me=Can Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY13"}},
      {"La=Ari Mo=Lib Ve=Tau Ju=Can Me=Can Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY13"}},
      {"La=Ari Ju=Pis Ve=Pis Me=Pis Mo=Pis Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"JaiminiRY14"}},
      {"La=Ari Ju=Pis Ve=Pis Me=Pis Mo=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"JaiminiRY14"}},
      // The Lagna picks the placements; Gemini has none.
      {"La=Gem Su=Ari Sa=Lib Ma=Cap Mo=Tau Me=Vir Ve=Pis Ju=Can Ra=Leo", {}, {"JaiminiRY16"}},
      {"La=Tau Mo=Tau Su=Leo Sa=Leo Ma=Leo Me=Leo Ve=Leo Ju=Leo Ra=Leo", {"JaiminiRY16"}},
      {"La=Tau Mo=Gem Su=Ari Sa=Lib Ma=Cap Me=Vir Ve=Pis Ju=Can Ra=Leo", {}, {"JaiminiRY16"}},
      {"La=Sco Mo=Tau Su=Leo Sa=Leo Ma=Leo Me=Leo Ve=Leo Ju=Leo Ra=Leo", {"JaiminiRY16"}},
      {"La=Ari Ju=Can Su=Leo Sa=Leo Ma=Leo Me=Leo Ve=Leo Mo=Leo Ra=Leo", {}, {"JaiminiRY16"}},
      {"La=Ari Ma=Cap Su=Leo Sa=Leo Ju=Leo Me=Leo Ve=Leo Mo=Leo Ra=Leo", {"JaiminiRY16"}},
  };
  CheckRows(rows);
}

TEST(LibraryJaiminiYogas, BalancedHousesAndMalefics) {
  const RuleRow rows[] = {
      // One planet rising, one setting, the nodes elsewhere.
      {"La=Ari Su=Ari Mo=Lib Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Gem Ra=Gem", {"JaiminiRY18"}},
      {"La=Ari Su=Ari Mo=Lib Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Gem Ra=Lib", {}, {"JaiminiRY18"}},
      // Two rising, one setting: house 4 must hold two, free of the nodes.
      {"La=Ari Su=Ari Mo=Ari Me=Lib Ve=Can Ma=Can Ju=Gem Sa=Gem Ra=Gem", {"JaiminiRY18"}},
      {"La=Ari Su=Ari Mo=Ari Me=Lib Ve=Can Ma=Can Ju=Gem Sa=Gem Ra=Can", {}, {"JaiminiRY18"}},
      // Houses 2 and 9 (Ketu, opposite Rahu, stands in house 11).
      {"La=Ari Su=Tau Mo=Sag Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Gem Ra=Leo", {"JaiminiArishta3"}},
      {"La=Ari Su=Tau Mo=Sco Me=Gem Ve=Gem Ma=Gem Ju=Gem Sa=Gem Ra=Leo", {}, {"JaiminiArishta3"}},
      // House 5 alone picks the pair (5, 9), though 4 and 10 balance.
      {"La=Ari Su=Leo Mo=Can Me=Cap Ve=Gem Ma=Gem Ju=Gem Sa=Gem Ra=Tau", {}, {"JaiminiArishta4"}},
      {"La=Ari Su=Leo Mo=Can Me=Cap Ve=Sag Ma=Gem Ju=Gem Sa=Gem Ra=Tau", {"JaiminiArishta4"}},
      {"La=Ari Sa=Tau Ma=Sco Su=Gem Mo=Gem Me=Gem Ve=Gem Ju=Gem Ra=Gem", {"JaiminiArishta1"}},
      {"La=Ari Sa=Tau Ma=Sag Su=Gem Mo=Gem Me=Gem Ve=Gem Ju=Gem Ra=Gem", {}, {"JaiminiArishta1"}},
  };
  CheckRows(rows);
}

}  // namespace
