// SPDX-License-Identifier: GPL-3.0-or-later
// Arudha and Upapada lagnas, the Atmakaraka, divisional signs and the lords of degree parts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

double In(int sign, double degree = 15) { return 30.0 * (sign - 1) + degree; }

TEST(SpecialLagnas, ArudhaAndUpapada) {
  ChartFixture f;
  EXPECT_EQ(f.Cast(In(1), {{4, In(3)}}).FindAroodhaLagna(), 5);  // Mars in Gemini: Leo
  EXPECT_EQ(f.Cast(In(1), {{4, In(1)}}).FindAroodhaLagna(), 1);  // the lord in the Lagna's sign
  EXPECT_EQ(f.Cast(In(1), {{4, In(7)}}).FindAroodhaLagna(), 1);  // or 7th from it
  EXPECT_EQ(f.Cast(In(11), {{6, In(2)}}).FindAroodhaLagna(), 5);  // Saturn 4th from Aquarius
  EXPECT_EQ(f.Cast(In(1), {{5, In(4)}}).FindUpaPadaLagna(), 8);  // Jupiter in Cancer: Scorpio
  EXPECT_EQ(f.Cast(In(1), {{5, In(12)}}).FindUpaPadaLagna(), 12);
  EXPECT_EQ(f.Cast(In(2), {{4, In(3)}}).FindUpaPadaLagna(), 5);   // 12th Aries, Mars in Gemini
}

TEST(SpecialLagnas, Atmakaraka) {
  ChartFixture f;
  // Degrees in the sign compare with their full fractions.
  clsPlanets& c = f.Cast(In(3), {{1, In(4, 25.4)}, {2, In(9, 25.3)}, {7, In(2, 11)}});
  EXPECT_EQ(c.AtmaKaraka(), 1);
  EXPECT_EQ(c.AtmaKarakaSign(), 4);
  EXPECT_EQ(f.Cast(In(3), {{1, In(4, 25.3)}, {2, In(9, 25.4)}}).AtmaKaraka(), 2);
  EXPECT_EQ(f.Cast(In(3), {{1, In(4, 20)}, {2, In(9, 20)}}).AtmaKaraka(), 1);  // the earlier body
  // A whole multiple of 30 is 30 degrees of the sign before; 0 never wins.
  clsPlanets& e = f.Cast(In(3), {{6, 30}, {1, In(1, 29.99)}});
  EXPECT_EQ(e.AtmaKaraka(), 6);
  EXPECT_EQ(e.AtmaKarakaSign(), 2);
  EXPECT_EQ(e.KarakamsaLagna(), e.PrediVarga(6, 6));
  e.setLysPlnt(3, 360);  // only the store's let can leave 360
  EXPECT_EQ(e.AtmaKaraka(), 3);
  // No planet above 0 degrees: none, and the Lagna's sign.
  clsPlanets& none = f.Cast(In(8), {{8, 45}});
  EXPECT_EQ(none.AtmaKaraka(), 0);
  EXPECT_EQ(none.AtmaKarakaSign(), 8);
  EXPECT_EQ(none.KarakamsaLagna(), none.PrediVarga(0, 6));
}

TEST(Divisional, NavamshaByItsOwnRule) {
  ChartFixture f;
  clsPlanets& c = f.Cast(100, {{1, 0}, {2, 10}, {3, 101}, {4, 359.9}, {5, 40}});
  EXPECT_EQ(c.NavamshSign(0), 6);  // Cancer 10 degrees: the boundary stays below...
  EXPECT_EQ(c.PrediVarga(0, 6), 7);  // ...where the varga table goes above
  EXPECT_EQ(c.NavamshSign(1), 12);
  EXPECT_EQ(c.PrediVarga(1, 6), 1);
  EXPECT_EQ(c.NavamshSign(2), 3);
  EXPECT_EQ(c.NavamshSign(3), 7);
  EXPECT_EQ(c.NavamshSign(4), 12);
  EXPECT_EQ(c.NavamshSign(5), 12);
  EXPECT_EQ(c.NavamshLord(0), 2);
  EXPECT_EQ(c.NavamshLord(3), 3);
  EXPECT_EQ(c.NavamshLord(4), 5);
  EXPECT_EQ(c.PlanetInNavamsha(3), c.PrediVarga(3, 6));
}

TEST(Divisional, LordsOfVargaCells) {
  ChartFixture f;
  clsPlanets& c = f.Cast(75.3, {{1, 200.5}});
  // Rows of the varga table: 75.3 gives D7 6, D10 8, D12 9, D11 9; 200.5 gives D7 11,
  // D10 1, D12 3, D11 11.
  EXPECT_EQ(c.SaptamshaLord(0), 2);
  EXPECT_EQ(c.DashamamshaLord(0), 4);
  EXPECT_EQ(c.DwaDashamamshaLord(0), 5);
  EXPECT_EQ(c.EkaDashamAmshaLord(0), 5);
  EXPECT_EQ(c.SaptamshaLord(1), 6);
  EXPECT_EQ(c.DashamamshaLord(1), 4);
  EXPECT_EQ(c.DwaDashamamshaLord(1), 2);
  EXPECT_EQ(c.EkaDashamAmshaLord(1), 6);
  // An empty cell has no lord.
  ChartFixture uncast;
  EXPECT_EQ(uncast.Chart().SaptamshaLord(1), 0);
  EXPECT_EQ(uncast.Chart().PlanetInNavamsha(1), 0);
  EXPECT_FALSE(uncast.Chart().PlanetVargottama(1));
  EXPECT_EQ(uncast.Chart().PlanetGopuramsa(1), 0);
  EXPECT_THROW(c.PlanetInNavamsha(14), std::out_of_range);
}

TEST(Divisional, VargottamaAndGopuramsa) {
  ChartFixture f;
  // 0.01: the first parts of almost every varga are Aries; 4.3 keeps it in four.
  clsPlanets& c = f.Cast(4.3, {{1, 0.01}, {2, 0.5}, {3, 11.25}, {4, 15}});
  EXPECT_EQ(c.PlanetGopuramsa(0), 4);
  EXPECT_EQ(c.PlanetGopuramsa(1), 0);  // 14 of the 16
  EXPECT_EQ(c.PlanetGopuramsa(2), 13);
  EXPECT_EQ(c.PlanetGopuramsa(3), 1);
  EXPECT_TRUE(c.PlanetVargottama(1));
  EXPECT_FALSE(c.PlanetVargottama(0));  // D9 Taurus
}

TEST(DegreeParts, LordsOfTheAnnualChart) {
  ChartFixture f;
  const struct {
    double longitude;
    int drekkana, chaturthamsha, panchamamsha, shashtamsha, ashtamamsha;
  } cases[] = {
      {In(1, 7.5), 4, 4, 2, 4, 3},     // Aries: a degree on a bound ends its part
      {In(1, 22.5), 5, 3, 6, 6, 2},    // the lord of the 7th in the third quarter
      {In(1, 29.99), 5, 6, 4, 5, 4},   // the last part of each
      {In(4, 12), 4, 3, 2, 5, 7},      // Cancer, movable
      {In(5, 12), 5, 4, 2, 5, 4},      // Leo, fixed
      {In(12, 29), 4, 5, 4, 5, 7},     // Pisces, dual
      {In(2, 17), 2, 4, 5, 6, 5},
      {In(2, 23), 6, 6, 6, 6, 6},
      {In(2, 24), 6, 6, 6, 6, 6},
      {In(2, 24.01), 6, 6, 4, 6, 6},
  };
  for (const auto& p : cases) {
    clsPlanets& c = f.Cast(10, {{5, p.longitude}});
    EXPECT_EQ(c.DrekkanaLord(5), p.drekkana) << p.longitude;
    EXPECT_EQ(c.ChaturthamshLord(5), p.chaturthamsha) << p.longitude;
    EXPECT_EQ(c.PanchamAmshLord(5), p.panchamamsha) << p.longitude;
    EXPECT_EQ(c.SastamshLord(5), p.shashtamsha) << p.longitude;
    EXPECT_EQ(c.VarAshtamamshaLord(5), p.ashtamamsha) << p.longitude;
  }
}

TEST(DegreeParts, DecanateOfTheTropicalSun) {
  ChartFixture f;
  const struct { double sidereal, ayanamsha; int decanate; } cases[] = {
      {10.4, 0, 1}, {10.5, 0, 1}, {10.6, 0, 2}, {11.5, 0, 2}, {29.6, 0, 1}, {20.5, 0, 2}, {21, 0, 3},
      {346.5, 24, 1},  // 370.5: whole degree 370, 10 into Aries
      {300, 24.2, 3},
  };
  for (const auto& d : cases) {
    ChartPositions p = ChartFixture::Positions(10, {{1, d.sidereal}});
    p.ayanamsha = d.ayanamsha;
    EXPECT_EQ(f.Cast(p).Decanate(), d.decanate) << d.sidereal << " + " << d.ayanamsha;
  }
}

TEST(DegreeParts, ShashtiamshaBenefic) {
  ChartFixture f;
  const struct { double longitude; bool benefic; } cases[] = {
      {0.3, false},  {1.2, true},  {In(2, 0.3), true}, {In(2, 29.8), false},
      {0, false},  // the first point of Aries is in the first shashtiamsha
      {2.5, true},   {3.5, false}, {In(3, 0.3), false}, {In(12, 0.3), true}, {In(12, 29.9), false}};
  for (const auto& s : cases) {
    clsPlanets& c = f.Cast(10, {{3, s.longitude}});
    EXPECT_EQ(c.SashtiAmshaBenefic(3), s.benefic) << s.longitude;
  }
}

}  // namespace
