// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the sign and nakshatra a body stands in, and its pada.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

constexpr double kSpan = 360.0 / 27.0;

TEST(BodyNames, SignAndNakshatraOfABody) {
  ChartFixture f;
  f.AddText("1", "Rashi", "Mesha");
  f.AddText("4", "Rashi", "Karka");
  f.AddText("12", "Rashi", "Meena");
  f.AddText("1", "Nakshatra", "Ashwini");
  f.AddText("2", "Nakshatra", "Bharani");
  f.AddText("9", "Nakshatra", "Ashlesha");
  f.AddText("27", "Nakshatra", "Revati");
  clsPlanets& c = f.Cast(kSpan, {{7, 110}, {1, 359.5}});
  EXPECT_EQ(c.PlanetRashiName(0), QStringLiteral("Mesha"));
  EXPECT_EQ(c.PlanetRashiName(1), QStringLiteral("Meena"));
  EXPECT_EQ(c.RashiName(), QStringLiteral("Karka"));
  EXPECT_EQ(c.NakNamePlanet(0), QStringLiteral("Bharani"));  // the first point of Bharani
  EXPECT_EQ(c.NakNamePlanet(7), QStringLiteral("Ashlesha"));
  EXPECT_EQ(c.NakNamePlanet(1), QStringLiteral("Revati"));
  c.setLysPlnt(1, 360);  // read as 0 Aries, not as a 28th nakshatra
  EXPECT_EQ(c.NakNamePlanet(1), QStringLiteral("Ashwini"));
  EXPECT_EQ(c.PlanetRashiName(1), QStringLiteral("Mesha"));
  EXPECT_TRUE(f.Messages().shown.isEmpty());
}

TEST(BodyNames, PadaOfABody) {
  ChartFixture f;
  clsPlanets& c = f.Cast(0, {{1, kSpan + 10.0 / 3}, {7, 3 * kSpan + 12}});
  EXPECT_EQ(c.NakPadaPlanet(0), 1);
  EXPECT_EQ(c.NakPadaPlanet(1), 2);
  EXPECT_EQ(c.NakPadaPlanet(7), 4);
  EXPECT_EQ(c.NakPadaPlanet(7), clsPlanets::NakPadaOfLongitude(c.LysPlnt(7)));
  c.setPlanetLongi(4, std::nullopt);
  EXPECT_EQ(c.NakPadaPlanet(4), std::nullopt);
}

}  // namespace
