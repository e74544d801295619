// SPDX-License-Identifier: GPL-3.0-or-later
// The longevity, Rudra, Paravata and Devamsha yogas, case by case.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

TEST(LibraryLongevityYogas, AmitayuAndPurnayu) {
  const RuleRow rows[] = {
      {"La=Can Ju=Can Mo=Can Su=Vir Ma=Sag Sa=Tau Me=Lib Ve=Ari Ra=Gem", {"Amitayu"}},
      {"La=Can Ju=Can Mo=Can Su=Vir Ma=Sag Sa=Tau Me=Lib Ve=Leo Ra=Gem", {}, {"Amitayu"}},
      // Cancer rising: the Lagna lord is the Moon, with itself.
      {"La=Can Mo=Can Ju=Lib Me=Cap Ve=Ari Su=Gem Ma=Gem Sa=Gem Ra=Gem", {"Purnayu1"}},
      {"La=Can Mo=Can Ju=Lib Me=Cap Ve=Tau Su=Gem Ma=Gem Sa=Gem Ra=Gem", {}, {"Purnayu1"}},
      // Sagittarius rising: Jupiter is the Lagna lord.
      {"La=Sag Ju=Vir Ve=Vir Su=Gem Mo=Gem Ma=Gem Me=Gem Sa=Gem Ra=Gem", {"Purnayu2"}},
      {"La=Sag Ju=Vir Ve=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Sa=Gem Ra=Gem", {}, {"Purnayu2"}},
      // Aries rising: Mars rules houses 1 and 8; three exalted pass, two fail.
      {"La=Ari Ma=Cap Su=Ari Ju=Can Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Purnayu3"}},
      {"La=Ari Ma=Cap Su=Ari Ju=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Purnayu3"}},
      {"La=Ari Ma=Cap Su=Ari Ju=Can Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Sco", {}, {"Purnayu3"}},
      // Pisces rising: Saturn exalted with the 8th lord Venus.
      {"La=Pis Sa=Lib Ve=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {"Purnayu4"}},
      {"La=Pis Sa=Lib Ve=Sco Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Purnayu4"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Aqu Mo=Ari Ju=Leo Ve=Sag Me=Can Ra=Tau", {"Purnayu5"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Aqu Mo=Ari Ju=Leo Ve=Sag Me=Tau Ra=Tau", {}, {"Purnayu5"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Aqu Ju=Vir Ve=Lib Me=Sco Mo=Leo Ra=Tau", {"Purnayu6"}},
      {"La=Ari Su=Gem Ma=Vir Sa=Aqu Ju=Vir Ve=Lib Me=Sag Mo=Leo Ra=Tau", {}, {"Purnayu6"}},
      {"La=Tau Ve=Tau Su=Lib Ma=Ari Sa=Lib Mo=Gem Me=Gem Ju=Gem Ra=Gem", {"Purnayu7"}},
      {"La=Tau Ve=Gem Su=Lib Ma=Ari Sa=Lib Mo=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Purnayu7"}},
      {"La=Ari Sa=Lib Ma=Sco Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Gem", {"Purnayu8"}},
      {"La=Ari Sa=Lib Ma=Sco Su=Gem Mo=Gem Me=Gem Ju=Gem Ve=Gem Ra=Sco", {}, {"Purnayu8"}},
      // Taurus rising: the 8th lord Jupiter, its dispositor Mercury, Mercury's the Sun in
      // Aquarius, whose lord Saturn must stand in a kendra.
      {"La=Tau Ve=Tau Ju=Gem Me=Leo Su=Aqu Sa=Leo Mo=Gem Ma=Gem Ra=Gem", {"Purnayu9"}},
      {"La=Tau Ve=Tau Ju=Gem Me=Leo Su=Aqu Sa=Gem Mo=Gem Ma=Gem Ra=Gem", {}, {"Purnayu9"}},
      {"La=Vir Me=Vir Su=Leo Mo=Leo Ma=Leo Ju=Leo Ve=Leo Sa=Leo Ra=Leo", {"Purnayu10"}},
      {"La=Vir Me=Gem Su=Leo Mo=Leo Ma=Leo Ju=Leo Ve=Leo Sa=Leo Ra=Leo", {}, {"Purnayu10"}},
      // Gemini rising, Mercury in Gemini: two of the Sun, Mars and Saturn in kendras from it.
      {"La=Gem Me=Gem Su=Gem Ma=Vir Sa=Leo Mo=Ari Ju=Ari Ve=Ari Ra=Ari", {"Purnayu11"}},
      {"La=Gem Me=Gem Su=Gem Ma=Vir Sa=Sag Mo=Ari Ju=Ari Ve=Ari Ra=Ari", {}, {"Purnayu11"}},
      {"La=Tau Me=Tau Su=Tau Ma=Leo Sa=Cap Mo=Ari Ju=Ari Ve=Ari Ra=Ari", {}, {"Purnayu11"}},
  };
  CheckRows(rows);
}

TEST(LibraryLongevityYogas, ShatadhikaRudraParavataDevamsha) {
  const RuleRow rows[] = {
      {"La=Sag Mo=Sag Su=Leo Ju=Leo/Leo Ma=Leo/Leo Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Shatadhika1"}},
      {"La=Sag Mo=Sag Su=Leo Ju=Leo/Leo Ma=Leo Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Shatadhika1"}},
      {"La=Gem Mo=Gem Su=Cap/= Ju=Pis/Cap Ma=Sco/Aqu Me=Leo Ve=Leo Sa=Leo Ra=Leo", {"Shatadhika2"}},
      {"La=Gem Mo=Gem Su=Aqu/= Ju=Pis/Cap Ma=Sco/Cap Me=Leo Ve=Leo Sa=Leo Ra=Leo", {"Shatadhika2"}},
      {"La=Gem Mo=Gem Su=Cap/= Ju=Pis/Aqu Ma=Sco/Aqu Me=Leo Ve=Leo Sa=Leo Ra=Leo", {}, {"Shatadhika2"}},
      {"La=Sag Ju=Sco Su=Lib Sa=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"Rudra1"}},
      // Saturn, the 3rd lord of Sagittarius, in house 11.
      {"La=Sag Ju=Sco Sa=Lib Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {"Rudra1"}},
      // With Pisces rising the 3rd lord is Venus.
      {"La=Pis Ju=Aqu Sa=Cap Su=Gem Mo=Gem Ma=Gem Me=Gem Ve=Gem Ra=Gem", {}, {"Rudra1"}},
      {"La=Ari Ju=Ari/Leo Su=Can Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Rudra2"}},
      {"La=Ari Ju=Ari/Leo Su=Vir Mo=Gem Ma=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Rudra2"}},
      {"La=Ari Me=Vir Ju=Pis Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {"Rudra3"}},
      {"La=Ari Me=Vir Ju=Aqu Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Rudra3"}},
      {"La=Ari Ju=Ari Me=Lib Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {"Paravata1"}},
      {"La=Ari Ju=Ari Me=Can Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Paravata1"}},
      // Capricorn rising: the 9th lord is Mercury, which never aspects itself.
      {"La=Cap Ju=Cap Me=Ari Su=Gem Mo=Gem Ma=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Paravata1"}},
      {"La=Ari Sa=Lib Ve=Ari Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {"Paravata2"}},
      {"La=Ari Sa=Lib Ve=Tau Su=Gem Mo=Gem Ma=Gem Me=Gem Ju=Gem Ra=Gem", {}, {"Paravata2"}},
      {"La=Ari Mo=Ari Ju=Can Ve=Cap Sa=Lib Su=Gem Ma=Gem Me=Gem Ra=Gem", {"Paravata3"}},
      {"La=Ari Mo=Ari Ju=Can Ve=Cap Sa=Sco Su=Gem Ma=Gem Me=Gem Ra=Gem", {}, {"Paravata3"}},
      {"La=Ari Ra=Cap Sa=Aqu Ju=Lib Ma=Gem Su=Gem Mo=Gem Me=Gem Ve=Gem", {"Devamsha1"}},
      // The Lagna lord debilitated stands with itself.
      {"La=Ari Ra=Cap Sa=Aqu Ju=Lib Ma=Can Su=Gem Mo=Gem Me=Gem Ve=Gem", {}, {"Devamsha1"}},
      // The Sun and Jupiter debilitated, each in the navamsha of its exaltation sign's lord.
      {"La=Ari Su=Lib/Sco Ju=Cap/Can Ma=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {"Devamsha2"}},
      {"La=Ari Su=Lib/Sco Ju=Gem Ma=Gem Mo=Gem Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Devamsha2"}},
      // Pisces rising: Mars rules houses 2 and 9; the Sun and Mercury (6th and 7th lords)
      // face each other.
      {"La=Pis Ma=Ari Ju=Tau Mo=Ari Su=Tau Me=Sco Ve=Gem Sa=Gem Ra=Gem", {"Devamsha3"}},
      {"La=Pis Ma=Ari Ju=Tau Mo=Ari Su=Tau Me=Gem Ve=Gem Sa=Gem Ra=Gem", {}, {"Devamsha3"}},
  };
  CheckRows(rows);
}

}  // namespace
