// SPDX-License-Identifier: GPL-3.0-or-later
// Brahma, Maheshwara and Rudra over charts cast from stated longitudes. With the fixture's
// equal houses the 7th house's middle lies opposite the Lagna.
#include <gtest/gtest.h>

#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;

TEST(JaiminiBrahma, StagesAndTheirHalves) {
  struct Case {
    const char* what;
    double lagna;
    Planets planets;
    int brahma;
  };
  // Venus at 28 deg of Scorpio is the Atmakaraka in most rows: the 8th from it is Gemini,
  // whose lord Mercury counts only from its own sign.
  const Case cases[] = {
      {"6th and 12th candidates exactly at the Lagna, 8th there too, 2nd behind: none", 15,
       {50, 15, 238, 100, 15, 160, 130, 250, 70}, 0},
      {"Mars as Scorpio's lord exactly opposite the Lagna is in the visible half", 15,
       {50, 15, 238, 195, 15, 160, 130, 280, 100}, kMars},
      {"Mercury in Virgo behind the 7th house: the reckoning point decides (Jupiter)", 15,
       {10, 160, 238, 100, 250, 40, 130, 250, 70}, kJupiter},
      {"Mercury in Virgo ahead of the 7th house decides", 195, {10, 160, 238, 100, 250, 40, 130, 250, 70}, kMercury},
      {"Saturn, lord of the 8th from a Gemini Atmakaraka, in Capricorn", 15,
       {89, 40, 130, 250, 160, 280, 190, 220, 40}, kSaturn},
      {"the same Saturn in Aquarius: Mars stands in", 15, {89, 40, 130, 250, 160, 310, 190, 220, 40}, kMars},
      {"a Capricorn 6th from a Leo reckoning point: Mars, not Saturn", 135,
       {135, 40, 238, 10, 250, 280, 190, 100, 280}, kMars},
  };
  Sky sky;
  for (const Case& c : cases) {
    EXPECT_EQ(sky.Cast(c.lagna, c.planets).Brahma(), c.brahma) << c.what;
  }
}

TEST(JaiminiBrahma, NominalAndAlternate) {
  struct Case {
    const char* what;
    Planets planets;
    int nominal;
    int alternate;
  };
  // A Gemini reckoning point: the 6th sign is Scorpio and the 8th Capricorn.
  const Case cases[] = {
      {"Scorpio with Mars the stronger: none, whatever the later signs", {70, 40, 238, 190, 160, 130, 195, 280, 100},
       0, 0},
      {"Scorpio with Ketu the stronger", {70, 40, 238, 190, 160, 130, 105, 280, 100}, kKetu, kJupiter},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(75, c.planets);
    EXPECT_EQ(j.NominalBrahma(), c.nominal) << c.what;
    EXPECT_EQ(j.AlternateBrahma(), c.alternate) << c.what;
  }
  // An undecided cascade counts from the Lagna sign: Aries, whose 6th, 8th and 12th signs
  // (Virgo, Scorpio, Pisces) hold Scorpio with Ketu, joined by the Moon, the stronger.
  clsJaiminiSystem& j = sky.Cast(15, {135, 250, 130, 70, 160, 340, 45, 220, 40});
  ASSERT_EQ(j.ReckoningPoint(0, 6), std::nullopt);
  EXPECT_EQ(JaiminiTestPeer::StrongerLordOfScorpio(j), kKetu);
  EXPECT_EQ(j.NominalBrahma(), kKetu);
}

TEST(JaiminiSpecialGrahas, AtmakarakaAndMaheshwara) {
  Sky sky;
  // The Sun at 25.4 deg outruns Mercury at 25.3: the 8th from Aries is Scorpio, where Ketu,
  // joined by Venus, is the stronger lord (from Taurus it would be Jupiter).
  EXPECT_EQ(sky.Cast(15, {25.4, 55.3, 100, 130, 160, 190, 250, 280, 100}).AK8DLord(), kKetu);

  struct Case {
    const char* what;
    Planets planets;
    int maheshwara;
  };
  const Case cases[] = {
      {"Rahu in the Atmakaraka's sign, the 8th lord without dignity: Venus against Mercury",
       {40, 130, 238, 70, 160, 190, 250, 220, 40}, kVenus},
      {"no node there: the 8th lord itself", {40, 130, 238, 70, 160, 190, 250, 280, 100}, kMercury},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sky.Cast(15, c.planets).Maheshwara(), c.maheshwara) << c.what;
  }
}

TEST(JaiminiSpecialGrahas, RudraAndItsVariants) {
  struct Case {
    const char* what;
    Planets planets;
    int rudra;
    int aprani;
    int prani;
  };
  // An Aries Lagna: Venus rules the 2nd sign and Mars the 8th, both at 10 deg.
  const Case cases[] = {
      {"both in odd signs, both dispositors in odd signs: undecided; the Sun aspects Venus, Mercury aspects Mars",
       {250, 190, 70, 130, 40, 100, 310, 220, 40}, 0, kVenus, kMars},
      {"Venus in an odd sign, Mars in an even one, the Sun aspecting Mars", {250, 190, 70, 160, 40, 100, 310, 220, 40},
       kVenus, kMars, 0},
      {"Venus in an even sign, Mars in an odd one, Ketu aspecting Venus", {250, 190, 100, 130, 40, 10, 310, 220, 40},
       kMars, kVenus, kMars},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(15, c.planets);
    EXPECT_EQ(j.Rudra(), c.rudra) << c.what;
    EXPECT_EQ(j.ApraniRudra(), c.aprani) << c.what;
    EXPECT_EQ(j.PraniRudra(), c.prani) << c.what;
  }
}

}  // namespace
