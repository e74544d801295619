// SPDX-License-Identifier: GPL-3.0-or-later
// The library's yogas of the mind, kin, the mother, deceit, curses, children, the spouse,
// fortune, repute and disease, case by case.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryLifeYogas, MindEyesightKinAndTheMother) {
  const RuleRow rows[] = {
      {"La=Ari Ju=Ari Sa=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"Vatha"}},
      {"La=Ari Ju=Lib Sa=Ari Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Vatha"}},
      {"La=Ari Ju=Can Ve=Lib Me=Cap Mo=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"Rajlakshana"}},
      {"La=Ari Ju=Can Ve=Lib Me=Cap Mo=Tau Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Rajlakshana"}},
      // Saturn in Pisces aspects Sagittarius, its 10th sign.
      {"La=Leo Sa=Pis Su=Can Ma=Can Mo=Can Me=Can Ju=Can Ve=Can Ra=Can", {"Khalwata"}},
      {"La=Tau Sa=Pis Su=Can Ma=Can Mo=Can Me=Can Ju=Can Ve=Can Ra=Can", {}, {"Khalwata"}},
      // Mars standing in Sagittarius is no aspect on it.
      {"La=Leo Sa=Can Su=Can Ma=Sag Mo=Can Me=Can Ju=Can Ve=Can Ra=Can", {}, {"Khalwata"}},
      {"La=Ari Su=Ari Ra=Ari Sa=Leo Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem", {"DrishtiDurval"}},
      {"La=Ari Su=Ari Ra=Tau Sa=Leo Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem", {}, {"DrishtiDurval"}},
      {"La=Ari Ma=Tau Mo=Vir Sa=Pis Su=Sco Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"DrishtiDurval"}},
      {"La=Ari Ma=Tau Mo=Vir Sa=Pis Su=Sag Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"DrishtiDurval"}},
      // The Moon in Leo: Virgo is 2nd from it and Cancer 12th.
      {"La=Ari Mo=Leo Ma=Vir Ju=Can Su=Sag Me=Sag Ve=Sag Sa=Sag Ra=Sag", {"Durdhura"}},
      {"La=Ari Mo=Leo Ma=Vir Sa=Can Ju=Can Su=Sag Me=Sag Ve=Sag Ra=Sag", {}, {"Durdhura"}},
      {"La=Ari Mo=Leo Su=Vir Ve=Can Ma=Sag Ju=Sag Me=Sag Sa=Sag Ra=Sag", {}, {"Durdhura"}},
      // Jupiter rising with Mars outside the 7th ends the chain, though Saturn stands 12th.
      {"La=Ari Ju=Ari Ma=Tau Sa=Pis Su=10 Mo=40 Me=Tau Ve=Tau Ra=Tau", {}, {"MatiBhrama"}},
      {"La=Ari Ju=Ari Ma=Lib Sa=Pis Su=10 Mo=40 Me=Tau Ve=Tau Ra=Tau", {"MatiBhrama"}},
      // An elongation of exactly 72 takes the third case; just above it, the fourth.
      {"La=Ari Su=10 Mo=82 Sa=Pis Ju=Tau Ma=Tau Me=Tau Ve=Tau Ra=Tau", {"MatiBhrama"}},
      {"La=Ari Su=10 Mo=82.01 Sa=Pis Ju=Tau Ma=Tau Me=Tau Ve=Tau Ra=Tau", {}, {"MatiBhrama"}},
      {"La=Ari Su=Ari@5 Mo=Can Me=Can Ju=Sco Sa=Gem Ma=Gem Ve=Gem Ra=Gem", {"MatiBhrama"}},
      // Saturn with the Moon does not touch it.
      {"La=Ari Su=Ari@5 Mo=Can Me=Can Ju=Gem Sa=Can Ma=Gem Ve=Gem Ra=Gem", {}, {"MatiBhrama"}},
      {"La=Cap Su=28 Mo=100 Ma=Cap Ju=Ari Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"MatriDeerghayu"}},
      {"La=Cap Su=28 Mo=99.99 Ma=Cap Ju=Ari Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"MatriDeerghayu"}},
      // Taurus rising: the 4th lord Sun, with itself, alone and unseen by the benefics.
      {"La=Tau Su=Cap Ju=Gem Mo=Gem Me=Gem Ve=Gem Sa=Leo Ma=Leo Ra=Leo", {"Gyatibhisthyaktha"}},
      {"La=Tau Su=Cap Ju=Gem Mo=Gem Me=Gem Ve=Can Sa=Leo Ma=Leo Ra=Leo", {}, {"Gyatibhisthyaktha"}},
      {"La=Ari Mo=Sco Ju=Gem Me=Gem Ve=Gem Su=Leo Sa=Leo Ma=Leo Ra=Leo", {}, {"Gyatibhisthyaktha"}},
      // Libra rising, Capricorn 4th holding Mars: with the Sun in Aries the Sun's case decides.
      {"La=Lib Su=Ari Ma=Cap Ju=Gem Ve=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"NishKapata"}},
      {"La=Lib Su=Tau Ma=Cap Ju=Gem Ve=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {"NishKapata"}},
      {"La=Lib Su=Tau Ma=Aqu Ju=Gem Ve=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"NishKapata"}},
      // A Libra 4th sign: its lord Venus always stands with itself.
      {"La=Can Sa=Lib Ve=Ari Su=Gem Ma=Gem Mo=Gem Me=Gem Ju=Gem Ra=Gem", {"NishKapata"}, {"Kapata"}},
      // Mars and Saturn in the 5th: Gemini rising with Mercury in Gemini ...
      {"La=Gem Ma=Lib Sa=Lib Me=Gem Su=Leo Mo=Leo Ju=Leo Ve=Leo Ra=Leo", {"Dattaputra"}},
      {"La=Gem Ma=Lib Sa=Sco Me=Gem Su=Leo Mo=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"Dattaputra"}},
      // ... or the 7th lord in the 11th and the 5th lord Venus with the Moon ...
      {"La=Cap Ma=Tau Sa=Tau Mo=Sco Ve=Sco Su=Gem Me=Gem Ju=Gem Ra=Gem", {"Dattaputra"}},
      {"La=Cap Ma=Tau Sa=Tau Mo=Sco Ve=Sag Su=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Dattaputra"}},
      // ... but a 5th lord Jupiter alone in its sign does not count.
      {"La=Sco Ma=Pis Sa=Pis Ve=Vir Ju=Cap Su=Gem Mo=Gem Me=Gem Ra=Gem", {}, {"Dattaputra"}},
      {"La=Sco Ma=Pis Sa=Pis Ve=Vir Ju=Vir Su=Gem Mo=Gem Me=Gem Ra=Gem", {"Dattaputra"}},
  };
  CheckRows(rows);
}

TEST(LibraryLifeYogas, DeceitMotherVehiclesAndCurses) {
  const RuleRow rows[] = {
      // Aries rising: Cancer 4th holds Saturn; its lord the Moon sits under Mars's eye.
      {"La=Ari Sa=Can Mo=Cap Ma=Can Ju=Gem Ve=Gem Su=Tau Me=Tau Ra=Tau", {"Kapata"}, {"NishKapata"}},
      {"La=Ari Sa=Leo Mo=Cap Ma=Leo Ju=Gem Ve=Gem Su=Tau Me=Tau Ra=Tau", {}, {"Kapata"}},
      // Jupiter in Taurus sees the 4th lord in Capricorn, and that is no deceit.
      {"La=Ari Sa=Can Mo=Cap Ma=Can Ju=Tau Ve=Gem Su=Tau Me=Tau Ra=Tau", {"NishKapata"}, {"Kapata"}},
      // Cancer rising: the Moon and Venus both supported by the benefics.
      {"La=Can Mo=Tau Ve=Tau Su=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {"MatriSneha"}},
      {"La=Vir Mo=Tau Ve=Tau Su=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"MatriSneha"}},
      // Gemini rising: Mercury and the Moon afflicted, neither supported.
      {"La=Gem Me=Ari Sa=Ari Mo=Sco Ma=Sco Ju=Cap Ve=Cap Su=Leo Ra=Leo", {"MatriShatrutwa"}, {"MatriSneha"}},
      {"La=Gem Me=Ari Sa=Ari Mo=Vir Ma=Sco Ju=Cap Ve=Cap Su=Leo Ra=Leo", {}, {"MatriShatrutwa"}},
      // Mercury with the Moon is supported, and affection rules out enmity.
      {"La=Gem Me=Ari Sa=Ari Mo=Ari Ma=Sco Ju=Cap Ve=Cap Su=Leo Ra=Leo", {"MatriSneha"}, {"MatriShatrutwa"}},
      {"La=Ari Ma=Can Mo=Gem Su=Leo Sa=Leo Me=Leo Ju=Leo Ve=Leo Ra=Leo", {"Vahana1"}},
      // The 4th lord Moon exalted in house 2 is not enough; in house 4 it is.
      {"La=Ari Ma=Leo Mo=Tau Su=Gem Sa=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Vahana1"}},
      {"La=Lib Sa=Lib Ve=Pis Su=Ari Mo=Ari Ma=Ari Me=Ari Ju=Ari Ra=Ari", {"Vahana1"}},
      // Mercury in Libra opens the first form: Rahu in Scorpio must be in house 5.
      {"La=Can Me=Lib Ra=Sco Su=Gem Mo=Gem Ma=Gem Ju=Gem Ve=Gem Sa=Gem", {"SarpaSapa"}},
      {"La=Sco Me=Lib Ra=Sco Ju=Gem Ma=Gem Su=Leo Mo=Leo Ve=Leo Sa=Leo", {}, {"SarpaSapa"}},
      {"La=Sco Me=Vir Ra=Sco Ju=Gem Ma=Gem Su=Leo Mo=Leo Ve=Leo Sa=Leo", {"SarpaSapa"}},
      // Gemini rising: only the Sun in Libra counts, whatever its navamsha.
      {"La=Gem Su=Lib Mo=Ari Ma=Ari Me=Ari Ju=Ari Ve=Ari Sa=Ari Ra=Ari", {"PitriSapa"}},
      {"La=Gem Su=Tau/Cap Mo=Ari Ma=Ari Me=Ari Ju=Ari Ve=Ari Sa=Ari Ra=Ari", {}, {"PitriSapa"}},
      {"La=Aqu Su=Gem/Cap Mo=Ari Ma=Ari Me=Ari Ju=Ari Ve=Ari Sa=Ari Ra=Ari", {"PitriSapa"}},
      // The Sun in Aries: malefics sought in Pisces and Taurus.
      {"La=Sag Su=Ari Sa=Pis Ma=Tau Mo=Leo Me=Leo Ju=Leo Ve=Leo Ra=Leo", {"PitriSapa"}},
      {"La=Sag Su=Ari Sa=Pis Ma=Gem Mo=Leo Me=Leo Ju=Leo Ve=Leo Ra=Leo", {}, {"PitriSapa"}},
      // Aries rising: 8th lord Mars in 5, 5th lord Sun in 8, the Moon and its sign's lord in 6.
      {"La=Ari Ma=Leo Su=Sco Mo=Vir Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"MatriSapa"}},
      {"La=Ari Ma=Leo Su=Sco Mo=Lib Me=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"MatriSapa"}},
      // Taurus rising: Venus in 8, 5th lord Mercury in 8, 3rd lord Moon, Mars and Rahu in 5.
      {"La=Tau Ve=Sag Me=Sag Mo=Vir Ma=Vir Ra=Vir Su=Ari Ju=Ari Sa=Ari", {"BhatriSapa"}},
      {"La=Tau Ve=Sag Me=Sag Mo=Vir Ma=Vir Ra=Lib Su=Ari Ju=Ari Sa=Ari", {}, {"BhatriSapa"}},
      {"La=Ari Su=Leo Sa=Leo Mo=Lib Ra=Ari Ju=Pis Ma=Gem Me=Gem Ve=Gem", {"PretaSapa"}},
      {"La=Ari Su=Leo Sa=Vir Mo=Lib Ra=Ari Ju=Pis Ma=Gem Me=Gem Ve=Gem", {}, {"PretaSapa"}},
  };
  CheckRows(rows);
}

TEST(LibraryLifeYogas, Children) {
  const RuleRow rows[] = {
      // Capricorn rising: 5th lord Venus in its own Libra, the Moon 7th from Taurus, Rahu in
      // Taurus in an Aries navamsha.
      {"La=Cap Ve=Lib Mo=Sco Ra=Tau Su=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem", {"BahuSantana"}, {"Aputra"}},
      // Rahu at 35 has an Aquarius navamsha, ruled by Saturn.
      {"La=Cap Ve=Lib Mo=Sco Ra=35 Su=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem", {}, {"BahuSantana"}},
      // Venus exalted at 359 is combust by the Sun at 2, measured across 0 Aries.
      {"La=Cap Ve=359 Su=2 Mo=Sco Ra=Tau Ma=Gem Me=Gem Ju=Gem Sa=Gem", {}, {"BahuSantana"}},
      {"La=Cap Ve=359 Su=20 Mo=Sco Ra=Tau Ma=Gem Me=Gem Ju=Gem Sa=Gem", {"BahuSantana"}},
      // Leo rising, Jupiter the 5th lord in its own Sagittarius, seen by nothing malefic.
      {"La=Leo Ju=Sag Mo=Gem Su=Ari Ma=Ari Sa=Ari Me=Ari Ve=Ari Ra=Tau", {"Suputra"}},
      {"La=Leo Ju=Sag Mo=Gem Su=Ari Ma=Ari Sa=Gem Me=Ari Ve=Ari Ra=Tau", {}, {"Suputra"}},
      {"La=Ari Ju=Leo Mo=Leo Su=Gem Ma=Gem Sa=Gem Me=Gem Ve=Gem Ra=Gem", {"Putrasukh"}},
      {"La=Ari Ju=Leo Mo=Gem Su=Gem Ma=Gem Sa=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Putrasukh"}},
      {"La=Tau Me=Vir Ju=Gem Mo=Gem Su=Gem Ma=Gem Sa=Gem Ve=Gem Ra=Gem", {"Putrasukh"}},
      // Taurus rising: 5th lord Mercury combust in Libra, house 5 under Mars, Jupiter alone in
      // Virgo gives the joy of children, which rules out no son.
      {"La=Tau Me=Lib@10 Su=Lib@12 Ma=Vir Ju=Vir Ve=Gem Mo=Gem Sa=Gem Ra=Gem", {"Putrasukh"}, {"Aputra"}},
      {"La=Tau Me=Lib@10 Su=Lib@12 Ma=Vir Ju=Gem Ve=Gem Mo=Gem Sa=Gem Ra=Gem", {"Aputra"},
       {"Putrasukh", "Anapathya", "Ekputra"}},
      {"La=Ari Su=190 Ma=195 Ve=192 Ju=Cap Me=Leo Mo=Leo Sa=Gem Ra=Gem", {"Putrasukh", "Anapathya"}},
      {"La=Ari Su=190 Ma=215 Ve=192 Ju=Cap Me=Leo Mo=Leo Sa=Gem Ra=Gem", {}, {"Anapathya"}},
      // Aries rising: the Sun, 5th lord, in house 5 itself, Jupiter free.
      {"La=Ari Su=Leo Ju=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Ekputra"}},
      {"La=Ari Su=Vir Ju=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Ekputra"}},
  };
  CheckRows(rows);
}

TEST(LibraryLifeYogas, IntellectSpouseFortuneAndRepute) {
  const RuleRow rows[] = {
      {"La=Ari Ju=Leo Ve=Leo Su=Leo Mo=Gem Ma=Gem Me=Gem Sa=Gem Ra=Gem", {"Kalanirdesat"}},
      {"La=Ari Ju=Leo Ve=Vir Su=Leo Mo=Gem Ma=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"Kalanirdesat"}},
      {"La=Ari Ju=Sag Ve=Leo Ma=Leo Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {"Kalanirdesat"}},
      {"La=Ari Ju=Sag Ve=Leo Ma=Vir Su=Gem Mo=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"Kalanirdesat"}},
      {"La=Ari Ra=Leo Ju=Cap Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem", {"Kalanasha"}},
      {"La=Ari Ra=Leo Ju=Aqu Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem", {}, {"Kalanasha"}},
      {"La=Ari Ra=Gem Ju=Ari Sa=Leo Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem", {"Kalanasha"}},
      {"La=Ari Ra=Gem Ju=Ari Sa=Vir Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem", {}, {"Kalanasha"}},
      {"La=Tau Me=Gem Ju=Lib Su=Leo Mo=Leo Ma=Leo Ve=Leo Sa=Leo Ra=Leo", {"Buddhimaturya"}},
      {"La=Ari Me=Gem Ju=Lib Su=Leo Mo=Leo Ma=Leo Ve=Leo Sa=Leo Ra=Leo", {}, {"Buddhimaturya"}},
      {"La=Ari Sa=Cap Ve=Cap Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {"Jara"}},
      {"La=Ari Sa=Cap Ve=Aqu Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Jara"}},
      // Venus 7th from Mercury helps the 7th lord but not Venus itself.
      {"La=Tau Ma=Tau Ju=Tau Me=Gem Ve=Sag Su=Leo Mo=Leo Sa=Leo Ra=Leo", {}, {"Satkalatra"}},
      {"La=Tau Ma=Tau Ju=Tau Me=Gem Ve=Vir Su=Leo Mo=Leo Sa=Leo Ra=Leo", {"Satkalatra"}},
      {"La=Ari Su=Vir Ma=Sag Ju=Ari Me=Leo Mo=Gem Ve=Gem Sa=Gem Ra=Gem", {"Bhagyahani"}},
      {"La=Ari Su=Vir Ma=Sag Ju=Ari Me=Vir Mo=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Bhagyahani"}},
      {"La=Ari Ju=Can Ma=Cap Mo=Cap Su=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Dhatritwa"}},
      {"La=Ari Ju=Gem Ma=Cap Mo=Cap Su=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Dhatritwa"}},
      {"La=Ari Su=Cap Sa=Cap Ma=Can Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Apakeerti"}},
      {"La=Ari Su=Cap Sa=Cap Ma=Lib Ra=Can Mo=Gem Me=Gem Ju=Gem Ve=Gem", {"Apakeerti"}},
      {"La=Ari Su=Cap Sa=Cap Ma=Lib Ra=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem", {}, {"Apakeerti"}},
  };
  CheckRows(rows);
}

TEST(LibraryLifeYogas, WoundsFollowTheSixthLord) {
  // The 6th lord of each Lagna, written out, and the Lagna and sign pairs on which each
  // wound yoga holds.
  constexpr std::array<const char*, 12> kSigns = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                  "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
  constexpr std::array<const char*, 12> kSixthLord = {"Me", "Ve", "Ma", "Ju", "Sa", "Sa",
                                                      "Ju", "Ma", "Ve", "Me", "Mo", "Su"};
  const std::set<std::tuple<std::string, std::string, std::string>> holds = {
      {"Vrana2", "Aqu", "Aqu"}, {"Vrana2", "Aqu", "Sco"}, {"Vrana3", "Gem", "Cap"}, {"Vrana4", "Ari", "Ari"},
      {"Vrana4", "Ari", "Sco"}, {"Vrana4", "Ari", "Cap"}, {"Vrana4", "Cap", "Cap"}, {"Vrana4", "Cap", "Leo"},
      {"Vrana5", "Can", "Aqu"}, {"Vrana5", "Can", "Ari"}, {"Vrana6", "Tau", "Aqu"}, {"Vrana7", "Leo", "Leo"},
      {"Vrana7", "Vir", "Ari"},
  };
  RuleCharts charts;
  for (size_t l = 0; l < kSigns.size(); ++l) {
    for (const char* sign : kSigns) {
      // Every body but the 6th lord stands in Gemini, which no wound yoga looks at.
      std::string text = std::string("La=") + kSigns[l];
      for (const char* body : {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa"}) {
        text += std::string(" ") + body + "=" + (std::string(body) == kSixthLord[l] ? sign : "Gem");
      }
      text += " Ra=Gem";
      const auto slot = charts.Build(text);
      const clsYoga yoga(slot);
      for (const char* rule : {"Vrana1", "Vrana2", "Vrana3", "Vrana4", "Vrana5", "Vrana6", "Vrana7"}) {
        EXPECT_EQ(yoga.Rule(rule), holds.contains({rule, kSigns[l], sign})) << rule << ": " << text;
      }
    }
  }
}

TEST(LibraryLifeYogas, DiseaseConfinementAndSpeech) {
  const RuleRow rows[] = {
      {"La=Ari Me=Ari Ma=Ari Su=Gem Mo=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Sisnavyadhi"}},
      {"La=Ari Me=Ari Ma=Tau Su=Gem Mo=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Sisnavyadhi"}},
      // Aries rising: the 7th lord is Venus, so both tests ask for Venus in Virgo.
      {"La=Ari Ve=Vir Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {"Kalatrashanda"}},
      {"La=Ari Ve=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Sa=Gem Ra=Gem", {}, {"Kalatrashanda"}},
      {"La=Ari Ma=Can Me=Can Su=Gem Mo=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {"Kushtharoga"}},
      {"La=Ari Ma=Can Me=Gem Su=Gem Mo=Gem Ju=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Kushtharoga"}},
      // Taurus rising, Venus away from Mars: the 7th lord Mars neither exalted nor at home,
      // Jupiter, Saturn and the Moon in house 6.
      {"La=Tau Ve=Tau Ma=Gem Ju=Lib Sa=Lib Mo=Lib Su=Leo Me=Leo Ra=Leo", {"Kushtharoga"}},
      {"La=Tau Ve=Tau Ma=Ari Ju=Lib Sa=Lib Mo=Lib Su=Leo Me=Leo Ra=Leo", {}, {"Kushtharoga"}},
      // Capricorn rising: Saturn with Rahu in house 4 or 5, not 6.
      {"La=Cap Sa=Ari Ra=Ari Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem", {"Bandhana2"}},
      {"La=Cap Sa=Tau Ra=Tau Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ve=Gem", {"Bandhana2"}},
      {"La=Cap Sa=Gem Ra=Gem Su=Leo Mo=Leo Ma=Leo Me=Leo Ju=Leo Ve=Leo", {}, {"Bandhana2"}},
      {"La=Ari Mo=Vir Sa=Sco Su=Pis Ma=Leo/Leo Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Peenasaroga"}},
      {"La=Ari Mo=Vir Sa=Sco Su=Pis Ma=Leo/Sag Me=Gem Ju=Gem Ve=Gem Ra=Gem", {}, {"Peenasaroga"}},
      {"La=Ari Su=Vir Ma=Vir Me=Leo Ju=Gem Mo=Gem Ve=Gem Sa=Gem Ra=Gem", {"Pittaroga"}},
      // The Moon in Pisces sees the Sun.
      {"La=Ari Su=Vir Ma=Vir Me=Leo Ju=Gem Mo=Pis Ve=Gem Sa=Gem Ra=Gem", {}, {"Pittaroga"}},
      // Jupiter in Cancer stands in a kendra.
      {"La=Ari Mo=Ari Sa=Ari Ju=Can Ve=Tau Me=Gem Su=Gem Ma=Gem Ra=Gem", {}, {"Durbhashi"}},
  };
  CheckRows(rows);
}

TEST(LibraryLifeYogas, HarshSpeechWantsTheMoonSeenByMarsAndNotByJupiterOrVenus) {
  // Taurus rising, the Moon with Saturn in Gemini, Jupiter in Cancer, Venus in Libra and
  // Mercury in Gemini meet every other test; the rows move one body to make or break one of
  // the Moon's ten contacts.
  const RuleRow rows[] = {
      // Each of the four contacts with Mars is enough by itself: the Moon in the 7th, 4th and
      // 8th signs from Mars, and with it.
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Sag Su=Leo Ra=Leo", {"Durbhashi"}},
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Pis Su=Leo Ra=Leo", {"Durbhashi"}},
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Sco Su=Leo Ra=Leo", {"Durbhashi"}},
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Gem Su=Leo Ra=Leo", {"Durbhashi"}},
      // Without one there is no yoga: the Moon 3rd from Mars, and 5th, a sign only Jupiter sees.
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Ari Su=Leo Ra=Leo", {}, {"Durbhashi"}},
      {"La=Tau Mo=Gem Sa=Gem Ju=Can Ve=Lib Me=Gem Ma=Aqu Su=Leo Ra=Leo", {}, {"Durbhashi"}},
      // The Moon with Jupiter in Sagittarius, seen by Mars from Gemini.
      {"La=Tau Mo=Sag Sa=Sag Ju=Sag Ve=Lib Me=Vir Ma=Gem Su=Leo Ra=Leo", {}, {"Durbhashi"}},
      // The Moon in the 5th sign from Jupiter, joined by Mars.
      {"La=Ari Mo=Ari Sa=Ari Ju=Sag Ve=Tau Me=Gem Su=Gem Ma=Ari Ra=Gem", {}, {"Durbhashi"}},
      // Without Mars beside it the same Moon fails twice over.
      {"La=Ari Mo=Ari Sa=Ari Ju=Sag Ve=Tau Me=Gem Su=Gem Ma=Gem Ra=Gem", {}, {"Durbhashi"}},
      // The Moon in the 9th sign from Jupiter, joined by Mars.
      {"La=Tau Mo=Leo Sa=Leo Ju=Sag Ve=Lib Me=Vir Ma=Leo Su=Gem Ra=Gem", {}, {"Durbhashi"}},
      // Three contacts cannot be broken alone. The Moon 7th from Jupiter or from Venus puts the
      // planet 7th from the Moon, which the rule refuses already; the Moon can join Venus only
      // in Pisces (Taurus exalts the Moon, Libra Saturn), and there a Jupiter in Cancer sees it.
      {"La=Tau Mo=Gem Sa=Gem Ju=Sag Ve=Lib Me=Gem Ma=Gem Su=Leo Ra=Leo", {}, {"Durbhashi"}},
      {"La=Tau Mo=Vir Sa=Vir Ju=Can Ve=Pis Me=Vir Ma=Vir Su=Leo Ra=Leo", {}, {"Durbhashi"}},
      {"La=Tau Mo=Pis Sa=Pis Ju=Can Ve=Pis Me=Gem Ma=Pis Su=Leo Ra=Leo", {}, {"Durbhashi"}},
  };
  CheckRows(rows);
}

}  // namespace
