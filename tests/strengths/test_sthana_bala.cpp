// SPDX-License-Identifier: GPL-3.0-or-later
// Strength of place: its six parts, their sum and the five-fold friendship behind them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "support/ChartFixture.h"

namespace {

QString Part(ChartFixture& f, int option, int planet, double lagna, ChartFixture::Bodies bodies) {
  clsShadBala model(f.Cast(lagna, bodies));
  return model.GetSubSthanaBala(option, planet);
}

TEST(SthanaBala, UchchaIsAThirdOfTheArcFromDebilitation) {
  const struct { int planet; double longitude; const char* text; } cases[] = {
      {1, 10, "60.00"},  {1, 190, "0.00"},  {1, 100, "30.00"},  {3, 178, "0.33"},
      {3, 356, "59.67"}, {3, 267, "30.00"}, {6, 0, "6.67"},
      {7, 33, "60.00"},  {4, 118, "0.00"},  {2, 165, "60.00"},  {5, 275, "0.00"}};
  ChartFixture f;
  for (const auto& c : cases) {
    EXPECT_EQ(Part(f, 1, c.planet, 0, {{c.planet, c.longitude}}), QString::fromLatin1(c.text))
        << "planet " << c.planet << " at " << c.longitude;
  }
  // 360 is the same point as 0; only a let of the store can put a body there.
  clsPlanets& chart = f.Cast(0, {});
  chart.setLysPlnt(6, 360);
  EXPECT_EQ(clsShadBala(chart).GetSubSthanaBala(1, 6), QStringLiteral("6.67"));
}

TEST(SthanaBala, VargaPointsFollowDignityInEachVarga) {
  const struct { int planet; double longitude; int varga; double points; } cases[] = {
      {1, 135, 1, 45},  // Leo 15: moolatrikona
      {1, 145, 1, 30},  // Leo 25: own sign
      {2, 160, 1, 30},  // Virgo 10 is Mercury's own sign too
      {2, 167, 1, 45},  // Virgo 17: moolatrikona comes first
      {2, 18, 6, 30},   // navamsha Virgo
      {2, 18, 1, 3.75}, // Aries, its lord Mars beside it: neutral by nature, enemy by place
  };
  ChartFixture f;
  for (const auto& c : cases) {
    // Mars stands in the planet's sign unless it is the planet itself.
    clsShadBala model(f.Cast(0, {{c.planet, c.longitude}, {4, c.longitude + 1}}));
    model.DoTemporal();
    model.DoPerma();
    model.DoPanchadha();
    EXPECT_DOUBLE_EQ(model.VargaDignityPoints(c.planet, c.varga), c.points)
        << "planet " << c.planet << " at " << c.longitude << " varga " << c.varga;
  }
}

TEST(SthanaBala, GreatEnemiesInAllSevenVargasGiveTheLeastSum) {
  // Saturn at Aries 1 has Aries in six vargas and Leo in the hora; Mars beside it and the
  // Sun opposite are its natural and temporal enemies.
  ChartFixture f;
  clsShadBala model(f.Cast(90, {{6, 1}, {4, 2}, {1, 180}, {2, 100}, {3, 100}, {5, 100}, {7, 100}}));
  EXPECT_EQ(model.GetSubSthanaBala(2, 6), QStringLiteral("13.12"));
}

TEST(SthanaBala, TemporalFriendshipIsMutualAndCompoundIsTheSum) {
  ChartFixture f;
  // Sun and Moon share Aries; Mars in Aquarius is 11th from them and they are 3rd from it.
  clsShadBala model(f.Cast(0, {{1, 5}, {7, 20}, {4, 310}, {2, 100}, {3, 130}, {5, 200}, {6, 250}, {8, 70}, {9, 250}}));
  model.DoTemporal();
  model.DoPerma();
  model.DoPanchadha();
  EXPECT_EQ(model.Temporal(1, 7), -1);
  EXPECT_EQ(model.Temporal(7, 1), -1);
  EXPECT_EQ(model.Temporal(1, 4), 1);
  EXPECT_EQ(model.Temporal(4, 1), 1);
  EXPECT_EQ(model.Temporal(1, 1), 0);
  EXPECT_EQ(model.Perma(5, 8), 0);  // Jupiter towards Rahu
  EXPECT_EQ(model.Perma(1, 3), -1);
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      EXPECT_EQ(model.Temporal(a, b), model.Temporal(b, a)) << a << "," << b;
      EXPECT_EQ(model.Panchadha(a, b), model.Perma(a, b) + model.Temporal(a, b)) << a << "," << b;
    }
  }
}

TEST(SthanaBala, RelationMembersReadTheTablesAsLastFilled) {
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 5}, {3, 40}}));  // Venus in Taurus, 2nd from the Sun
  // Nothing filled yet: every compound reads neutral.
  EXPECT_TRUE(model.SignInSamaHouse(1, 2, 1));
  model.DoTemporal();
  model.DoPerma();
  model.DoPanchadha();
  // Natural enemy, temporal friend: neutral still. Taurus and Libra share their lord.
  EXPECT_TRUE(model.SignInSamaHouse(1, 7, 6));
  EXPECT_FALSE(model.SignInSatruHouse(1, 2, 1));
  EXPECT_TRUE(model.SignInAdhiMitraHouse(3, 11, 1));  // Saturn: friend both ways
  EXPECT_FALSE(model.SignInAdhiSatruHouse(10, 2, 1));
  EXPECT_TRUE(clsShadBala::SignInOwnHouse(2, 3));
  EXPECT_FALSE(clsShadBala::SignInOwnHouse(2, 6));
  EXPECT_TRUE(clsShadBala::SignInFriendHouse(7, 12));
  EXPECT_TRUE(clsShadBala::SignInEnemyHouse(9, 5));
  EXPECT_FALSE(clsShadBala::SignInEnemyHouse(5, 5));
}

TEST(SthanaBala, SignNavamshaAngleAndDecanateParts) {
  const struct { int option, planet; double lagna, longitude; const char* text; } cases[] = {
      {3, 7, 0, 40, "15.00"},   // Moon in Taurus
      {3, 3, 0, 100, "15.00"},  // Venus in Cancer
      {3, 1, 0, 40, "0.00"},    // Sun in Taurus
      {4, 1, 0, 2, "15.00"},    // Sun in the Aries navamsha
      {4, 1, 0, 5, "0.00"},     // Sun in the Taurus navamsha
      {6, 1, 0, 40, "15.00"},   // Sun at exactly 10
      {6, 2, 0, 40, "0.00"},    // Mercury at exactly 10
      {6, 2, 0, 50, "15.00"},   // Mercury at exactly 20
      {6, 7, 0, 50, "0.00"},    // Moon at exactly 20
      {6, 7, 0, 60, "15.00"},   // Moon at exactly 30
      {5, 4, 10, 20, "60.00"},  // in the Lagna's sign
      {5, 4, 10, 345, "15.00"}, // 12th sign from it
      {5, 4, 10, 40, "30.00"},  // 2nd
  };
  ChartFixture f;
  for (const auto& c : cases) {
    EXPECT_EQ(Part(f, c.option, c.planet, c.lagna, {{c.planet, c.longitude}}), QString::fromLatin1(c.text))
        << "part " << c.option << " planet " << c.planet << " at " << c.longitude;
  }
}

TEST(SthanaBala, SumAddsTheRoundedPartsAndIsNotRoundedItself) {
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 60}, {2, 77}, {3, 21}, {4, 250}, {5, 310}, {6, 199}, {7, 4}}));
  for (int planet = 1; planet <= 7; ++planet) {
    double sum = 0;
    for (int option = 1; option <= 6; ++option) sum += Numeric::NumberFromText(model.GetSubSthanaBala(option, planet));
    EXPECT_DOUBLE_EQ(model.SBSthanaBala(planet), sum) << planet;
  }
  // The Sun 130 from its debilitation: 43.33 (not 43.333...) enters the sum.
  EXPECT_EQ(model.GetSubSthanaBala(1, 1), QStringLiteral("43.33"));
}

TEST(SthanaBala, OtherNumbersGetNothingOrThrow) {
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 10}}));
  for (int planet : {0, 8, 9, -1}) {
    for (int option = 1; option <= 6; ++option) {
      EXPECT_EQ(model.GetSubSthanaBala(option, planet), QStringLiteral("0.00")) << planet << " " << option;
    }
  }
  EXPECT_THROW(model.GetSubSthanaBala(0, 1), std::out_of_range);
  EXPECT_THROW(model.GetSubSthanaBala(7, 1), std::out_of_range);
}

TEST(SthanaBala, AnOptionNeverReadsAnotherStrengthsText) {
  // Dik, Drig and Paksha bala, which the model also remembers, have been asked for first; an
  // option outside the six parts still throws, and the parts keep their own values.
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 60}, {2, 77}, {3, 21}, {4, 250}, {5, 310}, {6, 199}, {7, 4}}));
  for (int planet = 1; planet <= 7; ++planet) {
    model.SBDikBala(planet);
    model.SBDrigBala(planet);
    model.SBPakshaBala(planet);
  }
  for (int option : {-1, 0, 7, 10, 11, 12, 13, 20}) {
    EXPECT_THROW(model.GetSubSthanaBala(option, 1), std::out_of_range) << option;
  }
  EXPECT_EQ(model.GetSubSthanaBala(1, 1), QStringLiteral("43.33"));
}

}  // namespace
