// SPDX-License-Identifier: GPL-3.0-or-later
// The Maharajadhiraj, Divya, Rashmi, Tarit and Kailash yogas, case by case.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

// Most charts that hold are followed by one with a single body moved, so the failure points at
// that body's condition. The first pair moves two: Saturn leaves Libra, cutting the exalted
// planets from six to five, and Rahu goes to Taurus.
TEST(LibrarySovereigntyYogas, CountsOfDignity) {
  // Each row gives the chart text, then the rules that must hold, then those that must not. For
  // Maharajadhiraj2 five planets are exalted, and Venus in Aquarius leaves four. In the last pair
  // Venus moves from its own Taurus to Pisces, where it is exalted beside Mercury, so Mercury is
  // no longer the only one.
  const RuleRow rows[] = {
      {"La=Ari Su=Ari Me=Vir Ve=Pis Ma=Cap Ju=Can Sa=Lib Mo=Gem Ra=Gem", {"Maharajadhiraj1"}},
      {"La=Ari Su=Ari Me=Vir Ve=Pis Ma=Cap Ju=Can Sa=Sco Mo=Gem Ra=Tau", {}, {"Maharajadhiraj1"}},
      {"La=Can Su=Ari Me=Vir Ve=Pis Ma=Cap Ju=Can Sa=Sco Mo=Gem Ra=Gem", {"Maharajadhiraj2"}},
      {"La=Can Su=Ari Me=Vir Ve=Aqu Ma=Cap Ju=Can Sa=Sco Mo=Gem Ra=Gem", {}, {"Maharajadhiraj2"}},
      {"La=Aqu Sa=Aqu Su=Ari Me=Vir Ve=Pis Ma=Cap Ju=Gem Mo=Gem Ra=Gem", {"Maharajadhiraj3"}},
      {"La=Aqu Sa=Aqu Su=Ari Me=Vir Ve=Pis Ma=Sag Ju=Gem Mo=Gem Ra=Gem", {}, {"Maharajadhiraj3"}},
      {"La=Ari Me=Ari Ju=Can Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {"Maharajadhiraj4"}},
      {"La=Ari Me=Ari Ju=Leo Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Maharajadhiraj4"}},
      // All six opposite the Moon in Taurus.
      {"La=Tau Mo=Tau Su=Sco Me=Sco Ve=Sco Ma=Sco Ju=Sco Sa=Sco Ra=Gem", {"Maharajadhiraj5"}},
      {"La=Tau Mo=Tau Su=Sco Me=Sco Ve=Sco Ma=Sco Ju=Sco Sa=Sag Ra=Gem", {}, {"Maharajadhiraj5"}},
      // Mercury in Virgo is the one exalted; the six others at home.
      {"La=Ari Me=Vir Su=Leo Ve=Tau Ma=Ari Ju=Sag Sa=Cap Mo=Can Ra=Gem", {"Maharajadhiraj6"}},
      {"La=Ari Me=Vir Su=Leo Ve=Pis Ma=Ari Ju=Sag Sa=Cap Mo=Can Ra=Gem", {}, {"Maharajadhiraj6"}},
  };
  CheckRows(rows);
}

TEST(LibrarySovereigntyYogas, PlacementsNavamshasAndDistancesFromTheSun) {
  // In the Rashmi5 pair plain Ma=Cap sits at 12.5 degrees, in the fourth navamsha of Capricorn,
  // which is Aries; writing /Can changes only that navamsha and the yoga fails. The third Rashmi4
  // row likewise changes just Mercury's navamsha. In the three Kailash1 rows the Sun is 8 degrees
  // ahead of Mercury each time, so the distance cannot be what separates them: Mercury at 17
  // degrees of Virgo holds, at 15 and at 20 it does not.
  const RuleRow rows[] = {
      {"La=Lib Ju=Sag Ve=Sag Mo=Sag Me=Lib Ma=Vir Sa=Cap Su=Gem Ra=Gem", {"Divya1"}},
      {"La=Lib Ju=Sag Ve=Sag Mo=Sag Me=Lib Ma=Vir Sa=Aqu Su=Gem Ra=Gem", {}, {"Divya1"}},
      {"La=Ari Mo=Pis Me=Vir Ma=Can Sa=Sag Su=Gem Ju=Gem Ve=Gem Ra=Gem", {"Divya2"}},
      {"La=Ari Mo=Pis Me=Vir Ma=Can Sa=Aqu Su=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Divya2"}},
      {"La=Pis Mo=Pis/Pis Sa=Aqu Su=178 Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {"Divya3"}},
      {"La=Pis Mo=Pis/Pis Sa=Aqu Su=190 Me=Gem Ju=Gem Ve=Gem Ma=Gem Ra=Gem", {}, {"Divya3"}},
      {"La=Cap Ma=Cap Mo=Can Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Divya4"}},
      {"La=Cap Ma=Cap Mo=Leo Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Divya4"}},
      {"La=Ari Su=Ari Ma=Cap Ju=Aqu Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Divya5"}},
      {"La=Ari Su=Ari Ma=Cap Ju=Pis Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Divya5"}},
      {"La=Ari Su=Leo Me=Vir Ve=Can Ma=Lib Ju=Gem Sa=Gem Mo=Gem Ra=Tau", {"Rashmi1"}},
      {"La=Ari Su=Leo Me=Vir Ve=Can Ma=Lib Ju=Gem Sa=Tau Mo=Gem Ra=Tau", {}, {"Rashmi1"}},
      {"La=Leo Su=Ari Mo=Can Ju=Can Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {"Rashmi3"}},
      {"La=Vir Su=Ari Mo=Can Ju=Can Me=Gem Ve=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Rashmi3"}},
      // Venus 7.5 behind the Sun is clear of it; exactly 7 is not.
      {"La=Ari Su=358 Mo=Leo/Sag Me=Tau/Cap Ve=350.5 Ma=Gem Ju=Gem Sa=Gem Ra=Gem", {"Rashmi4"}},
      {"La=Ari Su=358 Mo=Leo/Sag Me=Tau/Cap Ve=351 Ma=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"Rashmi4"}},
      {"La=Ari Su=358 Mo=Leo/Sag Me=Tau/Ari Ve=350.5 Ma=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"Rashmi4"}},
      {"La=Ari Ma=Cap Su=Can Mo=Can Ju=Can Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Rashmi5"}},
      {"La=Ari Ma=Cap/Can Su=Can Mo=Can Ju=Can Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Rashmi5"}},
      {"La=Ari Ma=Cap Mo=Ari Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Tarit1"}},
      {"La=Ari Ma=Ari Mo=Aqu Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Tarit1"}},
      {"La=Ari Ma=Cap Mo=Tau Su=Gem Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Tarit1"}},
      {"La=Ari Su=Ari Mo=Cap Me=Gem/Gem Ve=Pis/Lib Ma=Leo Ju=Leo Sa=Leo Ra=Leo", {"Tarit2"}},
      {"La=Ari Su=Tau Mo=Cap Me=Gem/Gem Ve=Pis/Lib Ma=Leo Ju=Leo Sa=Leo Ra=Leo", {}, {"Tarit2"}},
      {"La=Ari Mo=Can Me=Ari Ju=Lib Ve=Cap Su=Cap Ma=Gem Sa=Gem Ra=Gem", {"Tarit3"}},
      {"La=Ari Mo=Can Me=Ari Ju=Lib Ve=Cap Su=Aqu Ma=Gem Sa=Gem Ra=Gem", {}, {"Tarit3"}},
      // Pisces rising: house 2 is Aries.
      {"La=Pis Ju=Ari/Can Ve=Ari/Tau Su=Leo Mo=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {"Tarit5"}},
      {"La=Pis Ju=Ari/Can Ve=Ari/Ari Su=Leo Mo=Gem Me=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Tarit5"}},
      {"La=Ari Ma=Ari Sa=Can Ju=Aqu Su=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {"Tarit6"}},
      {"La=Ari Ma=Ari Sa=Can Ju=Pis Su=Gem Mo=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Tarit6"}},
      {"La=Ari Me=167 Su=175 Mo=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Kailash1"}},
      {"La=Ari Me=165 Su=173 Mo=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Kailash1"}},
      {"La=Ari Me=170 Su=178 Mo=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Kailash1"}},
      {"La=Ari Su=Can@2 Me=Can@20 Sa=Cap Mo=Cap Ma=Ari Ju=Gem Ve=Gem Ra=Gem", {"Kailash2"}},
      {"La=Ari Su=Can@2 Me=Can@20 Sa=Cap Mo=Cap Ma=Tau Ju=Gem Ve=Gem Ra=Gem", {}, {"Kailash2"}},
  };
  CheckRows(rows);
}

// Both yogas need the Sun and the Moon more than 168 and less than 192 degrees apart, and the two
// ends themselves fail. The longitudes are whole or half degrees, which floating point holds
// exactly, so a row can sit right on a bound without rounding pushing it to either side.
TEST(LibrarySovereigntyYogas, FullMoonBoundsAreStrict) {
  // Distances wrap round the circle. For Tarit4, 100 - 292 is -192, which becomes 168 and fails,
  // while the Sun at 291.5 gives 168.5 and holds. For Kailash3, 61 - 252.5 is -191.5, which
  // becomes 168.5 and holds; the Sun at 60.5 gives 168 and at 84.5 gives 192, and both fail.
  const RuleRow rows[] = {
      // Cancer rising, the Moon at 100 in house 1: the Sun 168, 168.5, 180 and 192 behind.
      {"La=Can Mo=100 Su=292 Me=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Tarit4"}},
      {"La=Can Mo=100 Su=291.5 Me=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Tarit4"}},
      {"La=Can Mo=100 Su=280 Me=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Tarit4"}},
      {"La=Can Mo=100 Su=268 Me=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Tarit4"}},
      // Measured from the Moon to the Sun.
      {"La=Ari Sa=Cap Ma=Cap Mo=252.5 Su=72.5 Me=Leo Ju=Leo Ve=Leo Ra=Leo", {"Kailash3"}},
      {"La=Ari Sa=Cap Ma=Cap Mo=252.5 Su=61 Me=Leo Ju=Leo Ve=Leo Ra=Leo", {"Kailash3"}},
      {"La=Ari Sa=Cap Ma=Cap Mo=252.5 Su=60.5 Me=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Kailash3"}},
      {"La=Ari Sa=Cap Ma=Cap Mo=252.5 Su=84.5 Me=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Kailash3"}},
  };
  CheckRows(rows);
}

}  // namespace
