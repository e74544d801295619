// SPDX-License-Identifier: GPL-3.0-or-later
// Strength of direction, natural strength, aspect strength and the required minimums.
#include <gtest/gtest.h>

#include <stdexcept>

#include "strengths/shadbala.h"
#include "support/ChartFixture.h"

namespace {

// The tabled cases fix each planet's weak house: the 4th for planets 1 and 4, the 7th for 2 and 5,
// the 1st for 6 and the 10th for 3 and 7. The shorter arc counts, so planet 6 at 135 and at 225 is
// 135 from the 1st both times and gets 45.00.
TEST(DikBala, ThirdOfTheArcFromTheWeakHouseMiddle) {
  // Lagna 0 with the Midheaven 90 behind it: house middles 1st 0, 4th 90, 7th 180, 10th 270.
  const struct { int planet; double longitude; const char* text; } cases[] = {
      {1, 270, "60.00"}, {1, 90, "0.00"},   {1, 0, "30.00"},  {1, 180, "30.00"},
      {2, 0, "60.00"},   {6, 135, "45.00"}, {6, 225, "45.00"}, {7, 300, "10.00"},
      {4, 90, "0.00"},   {5, 180, "0.00"},  {3, 90, "60.00"}};
  ChartFixture f;
  for (const auto& c : cases) {
    clsShadBala model(f.Cast(0, {{c.planet, c.longitude}}));
    EXPECT_EQ(model.SBDikBala(c.planet), QString::fromLatin1(c.text)) << "planet " << c.planet << " at " << c.longitude;
  }
}

TEST(DikBala, ArcsRunThroughNoughtAries) {
  ChartFixture f;
  ChartPositions p = ChartFixture::Positions(80, {{1, 10}});
  // The 4th house middle lies opposite, at 170. The Sun at 10 is 160 away, and 160 / 3 gives
  // 53.33.
  p.midheaven = 350;
  clsShadBala model(f.Cast(p));
  EXPECT_EQ(model.SBDikBala(1), QStringLiteral("53.33"));
  // Numbers outside 1 to 7 give a zero text here and do not throw.
  EXPECT_EQ(model.SBDikBala(0), QStringLiteral("0.00"));
  EXPECT_EQ(model.SBDikBala(8), QStringLiteral("0.00"));
}

// The values are sevenths of 60 rounded to two decimals, as in 3/7 of 60 = 25.71. The model must
// return the rounded number, since the comparison allows no such difference. The seven add up to
// 60 * 28 / 7 = 240.
TEST(NaisargikaBala, FixedBySpeedOrder) {
  const double expected[8] = {0, 60.00, 25.71, 42.86, 17.14, 34.29, 8.57, 51.43};
  ChartFixture f;
  clsShadBala model(f.Cast(0, {}));
  double sum = 0;
  for (int planet = 0; planet <= 8; ++planet) {
    EXPECT_DOUBLE_EQ(model.SBNaisargikaBala(planet), planet <= 7 ? expected[planet] : 0) << planet;
    sum += model.SBNaisargikaBala(planet);
  }
  EXPECT_NEAR(sum, 240.0, 1e-9);
}

// Between the corners the value runs in straight lines: 45 is halfway from 30 (0) to 60 (15) and
// gives 7.5, and 299 is one degree short of 300 at half a point a degree.
TEST(DrigBala, AspectValuesAtTheCornerArcs) {
  const struct { double arc, value; } cases[] = {{30, 0},   {60, 15},  {90, 45},  {120, 30}, {150, 0}, {180, 60},
                                                 {240, 30}, {270, 15}, {300, 0},  {45, 7.5}, {0, 0},   {299, 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(clsShadBala::AspectValue(c.arc), c.value) << c.arc;
}

// Each total is the common aspect value plus the planet's own addition. Planet 6 at 90 has 45 + 45
// = 90 and at 300 has 0 + 45, but at 270 only the common 15. Planet 5 at 120 has only the common
// 30, while at 150 it has 0 + 30.
TEST(DrigBala, SpecialAspectsOfMarsJupiterAndSaturn) {
  // The Sun at 0 is aspected from the arc's distance behind it.
  const struct { int aspecting; double arc, total; } cases[] = {
      {4, 90, 60}, {4, 120, 45}, {5, 120, 30}, {5, 150, 30}, {5, 270, 45},
      {6, 90, 90}, {6, 270, 15}, {6, 300, 45}, {4, 60, 15}, {6, 60, 15}};
  ChartFixture f;
  for (const auto& c : cases) {
    // The others out of the way: on the Sun itself.
    ChartPositions p = ChartFixture::Positions(0, {{1, 0}, {c.aspecting, 360 - c.arc}});
    clsShadBala model(f.Cast(p));
    // The three readings below come from what this call works out. Their first argument is the
    // planet aspected, the second the one aspecting.
    model.SetDrigBala();
    EXPECT_DOUBLE_EQ(model.DrigAngle(1, c.aspecting), c.arc) << c.aspecting << " at arc " << c.arc;
    EXPECT_DOUBLE_EQ(model.DrigValue(1, c.aspecting) + model.DrigSpecial(1, c.aspecting), c.total)
        << c.aspecting << " at arc " << c.arc;
  }
}

TEST(DrigBala, QuarterOfBeneficLessMaleficAspects) {
  const struct { double jupiter, saturn; const char* sun; } cases[] = {
      {20, 202, "15.00"},    // Jupiter opposite, the rest beside the Sun
      {201, 20, "-15.00"},   // Saturn opposite
      {201, 110, "-22.50"},  // Saturn 90 behind: full aspect and its special
  };
  ChartFixture f;
  for (const auto& c : cases) {
    // The bodies near the Sun stand at arcs under 30 or over 300, where the aspect is 0, so one
    // planet decides each result: 60 / 4 = 15.00 for Jupiter opposite, and -(45 + 45) / 4 = -22.50
    // for Saturn at 110.
    clsShadBala model(f.Cast(0, {{1, 200}, {2, 203}, {3, 198}, {4, 204}, {5, c.jupiter}, {6, c.saturn}, {7, 202}}));
    EXPECT_EQ(model.SBDrigBala(1), QString::fromLatin1(c.sun)) << c.jupiter << " " << c.saturn;
  }
}

TEST(DrigBala, TheMoonAndMercuryAreBeneficsByCondition) {
  ChartFixture f;
  // The limit is inclusive: exactly 180 ahead of the Sun still counts as benefic, 180.01 does not.
  const struct { double elongation; bool benefic; } moon[] = {{0, true}, {180, true}, {180.01, false}, {90, true}, {270, false}};
  for (const auto& c : moon) {
    clsShadBala model(f.Cast(0, {{1, 100}, {7, 100 + c.elongation}}));
    EXPECT_EQ(model.CondBenefic(7), c.benefic) << c.elongation;
  }
  // Mercury in Aries (not its own sign): with Jupiter, with Venus, aspected by Jupiter from
  // Sagittarius, or alone.
  const struct { double jupiter, venus; bool benefic; } mercury[] = {
      {10, 100, true}, {100, 10, true}, {250, 100, true}, {100, 130, false}};
  for (const auto& c : mercury) {
    clsShadBala model(f.Cast(0, {{2, 5}, {5, c.jupiter}, {3, c.venus}}));
    EXPECT_EQ(model.CondBenefic(2), c.benefic) << c.jupiter << " " << c.venus;
  }
  // Jupiter and Venus are in Cancer, neither with Mercury nor aspecting Virgo, so the sign has to
  // be enough.
  clsShadBala model(f.Cast(0, {{2, 160}, {5, 100}, {3, 100}}));  // Virgo: own sign and exaltation
  EXPECT_TRUE(model.CondBenefic(2));
  EXPECT_FALSE(model.CondBenefic(1));
}

// Unlike SBDikBala, which answers 0.00 for planet 8, this one throws for it.
TEST(DrigBala, PlanetNoughtHasNoneAndOthersThrow) {
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 200}, {5, 20}}));
  EXPECT_EQ(model.SBDrigBala(0), QStringLiteral("0.00"));
  EXPECT_THROW(model.SBDrigBala(8), std::out_of_range);
  EXPECT_THROW(model.SBDrigBala(-1), std::out_of_range);
}

TEST(ShadBalaModel, RequiredMinimumsAreWholeNumberTexts) {
  EXPECT_EQ(clsShadBala::DesireMinShadBala(2), QStringLiteral("420"));
  EXPECT_EQ(clsShadBala::DesireMinShadBala(7), QStringLiteral("360"));
  EXPECT_EQ(clsShadBala::DesireMinSthanaBala(4), QStringLiteral("96"));
  EXPECT_EQ(clsShadBala::DesireMinDikBala(3), QStringLiteral("50"));
  EXPECT_EQ(clsShadBala::DesireMinKalaBala(6), QStringLiteral("67"));
  EXPECT_EQ(clsShadBala::DesireMinChestaBala(1), QStringLiteral("50"));
  EXPECT_EQ(clsShadBala::DesireMinAyanBala(7), QStringLiteral("40"));
  for (int planet : {0, 8}) {
    // The functions are static, so their addresses are plain function pointers that need no model.
    // The list compiles only while all six share one signature.
    for (auto member : {&clsShadBala::DesireMinShadBala, &clsShadBala::DesireMinSthanaBala,
                        &clsShadBala::DesireMinDikBala, &clsShadBala::DesireMinKalaBala,
                        &clsShadBala::DesireMinChestaBala, &clsShadBala::DesireMinAyanBala}) {
      EXPECT_TRUE(member(planet).isEmpty()) << planet;
    }
  }
}

// Both models read the same chart, so a call that changed the chart or left something behind in
// its model would show up as two differing texts.
TEST(ShadBalaModel, TwoModelsOnOneChartAgreeAndRepeatThemselves) {
  ChartFixture f;
  clsPlanets& chart = f.Cast(37, {{1, 123.4}, {2, 101}, {3, 160}, {4, 290}, {5, 14}, {6, 222}, {7, 305}});
  clsShadBala first(chart);
  clsShadBala second(chart);
  for (int planet = 1; planet <= 7; ++planet) {
    for (int option = 1; option <= 6; ++option) {
      const QString text = first.GetSubSthanaBala(option, planet);
      EXPECT_EQ(text, second.GetSubSthanaBala(option, planet));
      EXPECT_EQ(text, first.GetSubSthanaBala(option, planet));
    }
    EXPECT_EQ(first.SBDikBala(planet), second.SBDikBala(planet));
    EXPECT_EQ(first.SBDrigBala(planet), second.SBDrigBala(planet));
    EXPECT_EQ(first.SBDrigBala(planet), first.SBDrigBala(planet));
  }
}

}  // namespace
