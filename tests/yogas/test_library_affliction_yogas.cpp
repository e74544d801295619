// SPDX-License-Identifier: GPL-3.0-or-later
// The Dehakashta, Arvind, Brahamand, Rajrajeshwar, VideshYatra, Mahendra and MahaLakshmi
// yogas, case by case.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

// Each row pairs a chart text with rule names, and CheckRows builds the chart, wraps it in a
// clsYoga and asks for each listed rule by name. Many holding rows have a near miss beside them
// that moves one body, so the pair shows which placement decides the rule. Other rules that happen
// to hold on a chart are not checked unless the row names them. The tests share no state, and rows
// within a table can be read one by one.
TEST(LibraryAfflictionYogas, TheLagnaLordAfflictedOrStrong) {
  // Houses count signs from the Lagna inclusively: from Leo, Pisces is the 8th. Angles wrap at
  // 360: the Moon at 10 less the Sun at 280 is -270, so 90. In the Arvind4 rows for Mars at 0.5,
  // the Sun at 352.4 is 8.1 away and the rule holds, while 352.5 is exactly 8.0 and it fails, so
  // the edge itself burns. A plain difference would give 352.0 there and wrongly pass.
  const RuleRow rows[] = {
      // Leo rising: the Sun in house 8, or with Mars.
      {"La=Leo Su=Pis Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Dehakashta1"}},
      {"La=Leo Su=Sco Ma=Sco Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Dehakashta1"}},
      {"La=Leo Su=Lib Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Dehakashta1"}},
      // House 8 holding the Lagna lord at home or exalted.
      {"La=Ari Ma=Sco Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Dehakashta1"}},
      {"La=Sag Ju=Can Su=Gem Mo=Gem Me=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Dehakashta1"}},
      {"La=Ari Ma=Gem Ra=Gem Su=Leo Mo=Leo Me=Leo Ju=Leo Ve=Leo Sa=Leo", {"Dehakashta1"}},
      {"La=Ari Ma=Gem Ra=Can Su=Leo Mo=Leo Me=Leo Ju=Leo Ve=Leo Sa=Leo", {}, {"Dehakashta1"}},
      {"La=Ari Ma=Vir Ju=Gem Mo=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ra=Leo", {"Dehakashta2"}},
      {"La=Ari Ma=Sco Ju=Gem Mo=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ra=Leo", {}, {"Dehakashta2"}},
      {"La=Ari Ma=Vir Ju=Pis Mo=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ra=Leo", {}, {"Dehakashta2"}},
      {"La=Ari Ma=Cap Mo=Can Ju=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ra=Leo", {"Arvind1"}},
      {"La=Ari Ma=Cap Mo=Gem Ju=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ra=Leo", {}, {"Arvind1"}},
      // Mars exalted sees the Moon at 10 from Capricorn; the Moon 90, 70 and 72 past the Sun.
      {"La=Ari Ma=Cap Mo=10 Su=280 Ju=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Arvind2"}},
      {"La=Ari Ma=Cap Mo=10 Su=300 Ju=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Arvind2"}},
      {"La=Ari Ma=Cap Mo=10 Su=298 Ju=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Arvind2"}},
      // Combustion measured the short way across 0 Aries.
      {"La=Ari Ma=0.5 Su=352.4 Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Arvind4"}},
      {"La=Ari Ma=0.5 Su=352.5 Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Arvind4"}},
      {"La=Ari Ma=0.5 Su=359.5 Mo=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Arvind4"}},
      // The Sun as Lagna lord is never combust.
      {"La=Leo Su=Leo Mo=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"Arvind4"}},
      {"La=Ari Ju=Leo Mo=Gem Su=Sag/= Me=Cap Ve=Cap Ma=Cap Sa=Cap Ra=Cap", {"Arvind5"}},
      {"La=Ari Ju=Leo Mo=Gem Su=Sag Me=Cap Ve=Cap Ma=Cap Sa=Cap Ra=Cap", {}, {"Arvind5"}},
      {"La=Sag Su=Sag/Ari Mo=Vir Ma=Vir Ve=Sco Me=Gem Ju=Gem Sa=Gem Ra=Gem", {"Arvind6"}},
      {"La=Sag Su=Sag/Tau Mo=Vir Ma=Vir Ve=Sco Me=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"Arvind6"}},
  };
  // The expectations do not stop the test, so one run reports every failing row, with its index
  // from 0 and its chart text. Inserting a row shifts the indexes after it.
  CheckRows(rows);
}

// In the failing rows that carry a slash, the sign after it is the planet's fall: Cancer for Mars,
// Scorpio for the Moon, Aries for Saturn. The birth sign there is its own or its exaltation, so
// the navamsha alone breaks the rule.
TEST(LibraryAfflictionYogas, FullMoonAndFixedPlacements) {
  // In the third Arvind3 row the Moon at 192.5 and the Sun at 24.5 still stand in Libra and Aries,
  // but only 168 apart, so opposite signs are not enough. The failing Mahendra3 row moves two
  // bodies, Jupiter and Saturn, because both must leave Capricorn to empty house 10.
  const RuleRow rows[] = {
      {"La=Ari Mo=Lib Su=Ari Ju=Ari Ve=Ari Me=Gem Ma=Gem Sa=Gem Ra=Gem", {"Arvind3"}},
      {"La=Ari Mo=Lib Su=Ari Ju=Ari Ve=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Arvind3"}},
      {"La=Ari Mo=192.5 Su=24.5 Ju=Ari Ve=Ari Me=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Arvind3"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Aqu Ju=Pis Mo=Leo Me=Leo Ve=Leo Ra=Leo", {"Brahamand1"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Pis Ju=Pis Mo=Leo Me=Leo Ve=Leo Ra=Leo", {}, {"Brahamand1"}},
      {"La=Ari Ma=Cap Sa=Sag Su=Lib Mo=Lib Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Brahamand2"}},
      {"La=Ari Ma=Cap/Can Sa=Sag Su=Lib Mo=Lib Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Brahamand2"}},
      {"La=Ari Mo=Can Sa=Can Su=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {"Brahamand3"}},
      {"La=Ari Mo=Can/Sco Sa=Can Su=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Brahamand3"}},
      {"La=Ari Mo=Cap Sa=Cap/Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {"Brahamand3"}},
      {"La=Ari Mo=Cap Sa=Cap/Ari Su=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Brahamand3"}},
      {"La=Ari Mo=Lib Sa=Lib Su=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Brahamand3"}},
      // Virgo rising: Mercury vargottama in Taurus, house 9, seen by Saturn and Mars.
      {"La=Vir Ju=Tau Mo=Tau Me=Tau/Tau Sa=Sco Ma=Sco Su=Gem Ve=Gem Ra=Gem", {"Brahamand4"}},
      {"La=Vir Ju=Tau Mo=Tau Me=Tau Sa=Sco Ma=Sco Su=Gem Ve=Gem Ra=Gem", {}, {"Brahamand4"}},
      {"La=Can Su=Pis Mo=Can Me=Gem Ju=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"Rajrajeshwar1"}},
      {"La=Can Su=Pis Mo=Can/Sco Me=Gem Ju=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Rajrajeshwar1"}},
      {"La=Ari Sa=Ari Ma=Ari/Leo Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Rajrajeshwar2"}},
      {"La=Ari Sa=Ari Ma=Cap/Can Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Rajrajeshwar2"}},
      {"La=Lib Sa=Lib Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {"Rajrajeshwar2"}},
      {"La=Lib Sa=Lib/Ari Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Rajrajeshwar2"}},
      {"La=Ari Ma=Ari Ju=Sag Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"VideshYatra1"}},
      {"La=Ari Ma=Ari Ju=Cap Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"VideshYatra1"}},
      // Sagittarius rising: house 9 is Leo, ruled by the Sun.
      {"La=Sag Ju=Leo Su=Sag Mo=Gem Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"VideshYatra2"}},
      {"La=Sag Ju=Leo Su=Cap Mo=Gem Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"VideshYatra2"}},
      {"La=Ari Mo=Ari Ju=Can Ve=Cap Sa=Aqu Su=Gem Me=Gem Ma=Gem Ra=Gem", {"Mahendra1"}},
      {"La=Ari Mo=Ari Ju=Can Ve=Cap Sa=Lib Su=Gem Me=Gem Ma=Gem Ra=Gem", {}, {"Mahendra1"}},
      {"La=Vir Me=Vir Su=Gem Mo=Gem Ju=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"Mahendra2", "Purnayu10"}},
      {"La=Ari Ma=Ari Su=Gem Mo=Gem Ju=Gem Ve=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"Mahendra2"}},
      {"La=Ari Mo=Ari Su=Can Me=Can Ve=Lib Ma=Lib Ju=Cap Sa=Cap Ra=Gem", {"Mahendra3"}},
      {"La=Ari Mo=Ari Su=Can Me=Can Ve=Lib Ma=Lib Ju=Lib Sa=Can Ra=Gem", {}, {"Mahendra3"}},
      // Pisces rising: Jupiter at home, Mars in house 11, Venus 7th from Aries.
      {"La=Pis Ju=Pis Ma=Cap Ve=Lib Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {"MahaLakshmi"}},
      {"La=Pis Ju=Pis Ma=Cap Ve=Sco Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"MahaLakshmi"}},
  };
  // CheckRows makes its own RuleCharts on each call, so these charts do not depend on the first
  // test having run. A row that gives no failing names leaves that list empty, and only its
  // holding rules are asked for.
  CheckRows(rows);
}

}  // namespace
