// SPDX-License-Identifier: GPL-3.0-or-later
// Aspect codes of a longitude difference, Tajik orbs and aspects, and the speed ranks.
#include <gtest/gtest.h>

#include <optional>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

TEST(AspectCodes, WindowsAndTheirOrder) {
  const struct {
    std::optional<double> angle;
    const char* code;
  } cases[] = {
      {3.33, "CNJ"},   {-3.33, "CNJ"},  {3.34, ""},      {0.0, "CNJ"},    {356.67, "CNJ"},
      {360.0, "CNJ"},  {361.0, ""},     {-361.0, ""},    {std::nullopt, "CNJ"},
      {176.67, "OPP"}, {-183.33, "OPP"}, {183.34, ""},   {-90.0, "SQU"},  {266.67, "SQU"},
      {100.0, ""},     {243.33, "TRN"}, {60.0, "SXT"},   {303.33, "SXT"}, {131.67, "SQQ"},
      {228.33, "SQQ"}, {45.0, "SSQ"},   {311.67, "SSQ"}, {150.0, "QNC"},  {206.67, "QNC"},
      {30.0, "SSX"},   {333.33, "SSX"}, {72.0, "QNT"},   {291.33, "QNT"},
      // The quincunx is tried before the biquintile where their windows meet.
      {147.0, "QNC"},  {146.67, "QNC"}, {213.0, "QNC"},  {140.67, "BQT"}, {146.66, "BQT"},
      {219.33, "BQT"}, {219.34, ""},
  };
  for (const auto& m : cases) {
    EXPECT_EQ(clsPlanets::FindRelation(m.angle), QString::fromLatin1(m.code))
        << (m.angle ? *m.angle : -999.0);
  }
}

class Tajik : public ::testing::Test {
 protected:
  // Bodies at their longitudes, each moving forward over the hour unless listed retrograde.
  clsPlanets& Place(ChartFixture::Bodies bodies, std::initializer_list<int> retrograde = {}) {
    clsPlanets& c = f_.Cast(0, {});
    for (const auto& [body, longitude] : bodies) {
      c.setLysPlnt(body, longitude);
      bool back = false;
      for (int r : retrograde) back = back || r == body;
      c.setLysPlnt(body + 13, longitude + (back ? -0.01 : 0.01));
    }
    return c;
  }
  ChartFixture f_;
};

TEST_F(Tajik, OrbsFollowRetrogression) {
  clsPlanets& c = Place({{2, 50}, {3, 80}}, {2});
  const double orbs[] = {0, 15, 6, 7, 8, 9, 9, 12, 0, 0, 0, 0, 0};
  for (int body = 0; body <= 12; ++body) EXPECT_EQ(c.PlanetOrb(body), orbs[body]) << body;
  EXPECT_EQ(c.PlanetOrb(-3), 0);
  EXPECT_EQ(c.PlanetOrb(30), 0);
  EXPECT_EQ(c.PlanetMutOrb(2, 7), 9.0);
  EXPECT_EQ(c.PlanetMutOrb(7, 3), 9.5);
  clsPlanets& direct = Place({{2, 50}});
  EXPECT_EQ(direct.PlanetMutOrb(2, 7), 9.5);
}

TEST_F(Tajik, AspectWithinTheMeanOrb) {
  // Sun (1) and Moon (7), mean orb 13.5, at a separation in either direction.
  const struct {
    double sun, moon;
    int aspect;
  } cases[] = {
      {10, 113.5, 2},  {113.5, 10, 2},  {10, 113.6, 0}, {10, 86.5, 2},   {10, 86.4, 0},
      {350, 3.5, 1},   {3.5, 350, 1},   {350, 3.6, 0},  {10, 143.5, 4},  {10, 243.5, 4},
      {10, 56.5, 5},   {300, 10, 5},    {10, 203.5, 3}, {190, 356.5, 3}, {10, 204, 0},
  };
  for (const auto& m : cases) {
    clsPlanets& c = Place({{1, m.sun}, {7, m.moon}});
    EXPECT_EQ(c.PlanetDegAspect(1, 7), m.aspect) << m.sun << " " << m.moon;
    EXPECT_EQ(c.PlanetDegAspect(7, 1), m.aspect) << m.sun << " " << m.moon;
  }
}

TEST_F(Tajik, ExactAspectsOfBodiesWithoutOrb) {
  clsPlanets& c = Place({{8, 200.5}, {9, 20.5}, {10, 110.5}, {5, 40}});
  EXPECT_EQ(c.PlanetDegAspect(8, 9), 3);
  EXPECT_EQ(c.PlanetDegAspect(10, 8), 2);
  EXPECT_EQ(c.PlanetDegAspect(10, 9), 2);
  EXPECT_EQ(c.PlanetDegAspect(9, 5), 0);  // 19.5 apart, mean orb 4.5
  for (int body = 0; body <= 12; ++body) EXPECT_EQ(c.PlanetDegAspect(body, body), 1) << body;
  c.setLysPlnt(9, 21);  // half a degree off the opposition
  EXPECT_EQ(c.PlanetDegAspect(8, 9), 0);
}

TEST(TajikSpeed, RanksAndComparisons) {
  const int ranks[] = {0, 4, 6, 5, 3, 2, 1, 7, 0, 0, 0, 0, 0};
  for (int body = 0; body <= 12; ++body) EXPECT_EQ(clsPlanets::PlanetSpeedPoints(body), ranks[body]);
  EXPECT_EQ(clsPlanets::PlanetSpeedPoints(-1), 0);
  EXPECT_EQ(clsPlanets::PlanetGetFaster(1, 1), 1);
  EXPECT_EQ(clsPlanets::PlanetGetFaster(8, 9), 9);  // a tie gives the second
  EXPECT_EQ(clsPlanets::PlanetGetFaster(7, 2), 7);
  EXPECT_EQ(clsPlanets::PlanetGetFaster(6, 3), 3);
  EXPECT_EQ(clsPlanets::PlanetGetSlower(7, 6), 6);
  EXPECT_EQ(clsPlanets::PlanetGetSlower(6, 7), 6);
  EXPECT_EQ(clsPlanets::PlanetGetSlower(9, 8), 8);
  EXPECT_TRUE(clsPlanets::PlanetIsFaster(7, 2));
  EXPECT_FALSE(clsPlanets::PlanetIsFaster(2, 7));
  EXPECT_FALSE(clsPlanets::PlanetIsFaster(8, 9));
  EXPECT_TRUE(clsPlanets::PlanetIsSlower(6, 5));
  EXPECT_FALSE(clsPlanets::PlanetIsSlower(8, 9));
}

}  // namespace
