// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicle yogas, case by case.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

// Checks the Vahana rules against hand-built charts, in two tables that go through CheckRows. A
// row places the Lagna and the nine bodies by sign or by degree, then names the yogas that must
// hold and, in a second list, those that must not. The bodies a rule does not turn on are parked
// together in Leo or Gemini. Most failing charts repeat a passing one with a single body moved, so
// a failure points at the condition that body decides.
TEST(LibraryVehicleYogas, VenusMoonJupiterAndTheFourthLord) {
  // Houses count from the Lagna's sign as 1. With Virgo rising, Jupiter in Sagittarius is in house
  // 4 and in Capricorn in house 5, and Vahana4 holds; in Aquarius it is in house 6 and the rule
  // fails.
  const RuleRow rows[] = {
      {"La=Gem Mo=Tau Ve=Sco Su=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {"Vahana2"}},
      // Both in house 2, one strong.
      {"La=Ari Mo=Tau Ve=Tau Su=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {"Vahana2"}},
      {"La=Gem Mo=Gem Ve=Sag Su=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"Vahana2"}},
      {"La=Tau Mo=Gem Ve=Gem Su=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"Vahana2"}},
      // Libra rising: the 4th and 9th lords rising, Jupiter in house 12 seeing Capricorn.
      {"La=Lib Sa=Lib Me=Lib Ju=Vir Su=Leo Mo=Leo Ma=Leo Ve=Leo Ra=Leo", {"Vahana3"}},
      {"La=Lib Sa=Lib Me=Lib Ju=Leo Su=Leo Mo=Leo Ma=Leo Ve=Leo Ra=Leo", {}, {"Vahana3"}},
      // Virgo rising: Jupiter is the 4th lord, so only its house decides.
      {"La=Vir Ju=Sag Su=Leo Mo=Leo Ma=Leo Me=Leo Ve=Leo Sa=Leo Ra=Leo", {"Vahana4"}},
      {"La=Vir Ju=Cap Su=Leo Mo=Leo Ma=Leo Me=Leo Ve=Leo Sa=Leo Ra=Leo", {"Vahana4"}},
      {"La=Vir Ju=Aqu Su=Leo Mo=Leo Ma=Leo Me=Leo Ve=Leo Sa=Leo Ra=Leo", {}, {"Vahana4"}},
      {"La=Sag Ve=Pis Ju=Can Su=Leo Mo=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {"Vahana5"}},
      {"La=Sag Ve=Pis Ju=Sag Su=Leo Mo=Leo Ma=Leo Me=Leo Sa=Leo Ra=Leo", {}, {"Vahana5"}},
      {"La=Can Ve=Pis Su=Leo Mo=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {"Vahana6"}},
      {"La=Can Ve=Tau Su=Leo Mo=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {"Vahana6"}},
      {"La=Can Ve=Ari Su=Leo Mo=Leo Ma=Leo Me=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"Vahana6"}},
      // Aries rising, the Moon in house 10 at exactly 72 from the Sun: never strong there.
      {"La=Ari Su=213.5 Mo=285.5 Ma=Leo Me=Leo Ju=Leo Ve=Leo Sa=Leo Ra=Leo", {}, {"Vahana7"}},
      {"La=Can Me=Lib Ve=Lib Ju=Can Su=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {"Vahana8"}},
      {"La=Can Me=Lib Ve=Lib Ju=Tau Su=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Vahana8"}},
      {"La=Can Me=Lib Ve=Lib Ju=Leo Su=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Vahana8"}},
      {"La=Can Me=Lib Ve=Lib Ju=Vir Su=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Vahana8"}},
      {"La=Can Me=Lib Ve=Lib Ju=Sag Su=Gem Mo=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Vahana8"}},
      {"La=Vir Ju=Sag Ve=Pis Sa=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Ra=Gem", {"Vahana9"}},
      {"La=Vir Ju=Sag Ve=Pis Sa=Cap Su=Gem Mo=Gem Ma=Gem Me=Gem Ra=Gem", {"Vahana9"}},
      {"La=Vir Ju=Sag Ve=Pis Sa=Aqu Su=Gem Mo=Gem Ma=Gem Me=Gem Ra=Gem", {"Vahana9"}},
      {"La=Vir Ju=Sag Ve=Pis Sa=Sco Su=Gem Mo=Gem Ma=Gem Me=Gem Ra=Gem", {}, {"Vahana9"}},
  };
  // A row is no full list of what holds. The Vahana9 charts put Jupiter in house 4 of Virgo, which
  // is enough for Vahana4, yet they name Vahana9 alone.
  CheckRows(rows);
}

// Keeping one Lagna fixes the lords, so a chart differs only in where they stand. For Vahana10 the
// Moon, lord of 4, is in Sagittarius (house 9) and Jupiter, lord of 9, in Cancer (house 4), an
// exchange; Jupiter in Leo breaks it. Vahana11 and Vahana12 test the same exchange between house 4
// and houses 11 and 5.
TEST(LibraryVehicleYogas, LordsOfTwoHouses) {
  // Aries rising: the lords of houses 1, 4, 5, 9 and 11 are Mars, the Moon, the Sun,
  // Jupiter and Saturn.
  const RuleRow rows[] = {
      {"La=Ari Mo=Sag Ju=Can Su=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vahana10"}},
      {"La=Ari Mo=Sag Ju=Leo Su=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vahana10"}},
      {"La=Ari Mo=Aqu Sa=Can Su=Gem Ma=Gem Me=Gem Ve=Gem Ju=Gem Ra=Gem", {"Vahana11"}},
      {"La=Ari Mo=Aqu Sa=Leo Su=Gem Ma=Gem Me=Gem Ve=Gem Ju=Gem Ra=Gem", {}, {"Vahana11"}},
      {"La=Ari Mo=Leo Su=Can Ma=Gem Me=Gem Ve=Gem Ju=Gem Sa=Gem Ra=Gem", {"Vahana12"}},
      {"La=Ari Mo=Leo Su=Vir Ma=Gem Me=Gem Ve=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"Vahana12"}},
      {"La=Ari Mo=Ari Ma=Can Ju=Sag Su=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vahana13"}},
      {"La=Ari Mo=Ari Ma=Can Ju=Gem Su=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vahana13"}},
      {"La=Ari Su=Sag Ju=Cap Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vahana14"}},
      {"La=Ari Su=Sag Ju=Leo Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vahana14"}},
      {"La=Ari Ju=Sag Ma=Ari Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Vahana15"}},
      {"La=Ari Ju=Sag Ma=Tau Su=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Vahana15"}},
  };
  CheckRows(rows);
}

}  // namespace
