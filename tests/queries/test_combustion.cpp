// SPDX-License-Identifier: GPL-3.0-or-later
// Combustion by the plain orbs, by the orbs of the combustion text, and the wide orb of the
// Sun, measured the short way round 0 Aries.
#include <gtest/gtest.h>

#include <optional>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

class Combustion : public ::testing::Test {
 protected:
  Combustion() {
    f_.AddText("True", "ASTA", "Combust");
    f_.AddText("False", "ASTA", "-");
  }

  // A chart with the Sun and one body in place; the body moves back over the hour when
  // retrograde.
  clsPlanets& Place(double sun, int body, double longitude, bool retrograde = false) {
    clsPlanets& c = f_.Cast(0, {});
    c.setLysPlnt(1, sun);
    c.setLysPlnt(1 + 13, sun + 0.04);
    c.setLysPlnt(body, longitude);
    c.setLysPlnt(body + 13, longitude + (retrograde ? -0.01 : 0.01));
    return c;
  }

  ChartFixture f_;
};

TEST_F(Combustion, OrbsOfEachRule) {
  const struct {
    double sun;
    int body;
    double longitude;
    bool retrograde;
    bool combust;    // CheckIfCombust and Combust
    bool textSays;   // AstaText gives the word for combust
    bool wideOrb;    // WithinOrbOfSun
  } cases[] = {
      {100, 2, 107, false, true, true, true},       // the orb itself counts
      {100, 2, 107.01, false, false, true, true},   // beyond 7, within the text's 14
      {359.5, 2, 0.5, false, true, true, true},     // 1 degree apart across 0 Aries
      {0.5, 2, 359.5, false, true, true, true},
      {5, 7, 355, false, true, true, true},         // 10 degrees
      {10, 7, 350, false, false, false, false},     // 20 degrees
      {100, 3, 109, true, false, false, true},      // retrograde Venus: orb 8
      {100, 3, 109, false, false, true, true},      // direct Venus: orb 10
      {100, 5, 109, true, true, false, true},       // retrograde Jupiter: orb 8
      {100, 5, 109, false, true, true, true},       // direct Jupiter: orb 11
      {100, 4, 112, false, false, true, true},      // Mars: 8 plain, 17 in the text
      {100, 6, 100, false, true, true, true},       // on the Sun
      {200, 6, 216, false, false, false, false},
  };
  for (const auto& m : cases) {
    clsPlanets& c = Place(m.sun, m.body, m.longitude, m.retrograde);
    const auto label = ::testing::Message() << m.body << " at " << m.longitude << ", Sun " << m.sun
                                            << (m.retrograde ? " retrograde" : "");
    EXPECT_EQ(clsPlanets::CheckIfCombust(m.longitude, m.body, m.sun), m.combust) << label;
    EXPECT_EQ(c.Combust(m.body), m.combust ? std::optional<bool>(true) : std::nullopt) << label;
    EXPECT_EQ(c.AstaText(m.body), m.textSays ? QStringLiteral("Combust") : QStringLiteral("-")) << label;
    EXPECT_EQ(c.WithinOrbOfSun(m.body), m.wideOrb) << label;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Combustion, BodiesThatAreNeverCombust) {
  clsPlanets& c = Place(100, 8, 100);
  c.setLysPlnt(0, 100);
  for (int body : {0, 1, 8, 9, 10, 12, -1, 40}) {
    EXPECT_EQ(c.Combust(body), std::nullopt) << body;
    EXPECT_FALSE(clsPlanets::CheckIfCombust(100, body, 100)) << body;
    EXPECT_EQ(c.AstaText(body), QStringLiteral("-")) << body;
  }
  EXPECT_FALSE(c.WithinOrbOfSun(1));
  EXPECT_TRUE(c.WithinOrbOfSun(0));   // the Lagna on the Sun
  EXPECT_TRUE(c.WithinOrbOfSun(8));
  EXPECT_FALSE(c.WithinOrbOfSun(13));  // the ayanamsha slot is no body
  EXPECT_FALSE(c.WithinOrbOfSun(-1));
}

TEST(CombustionText, MissingRowTellsTheUserAndGivesEmpty) {
  ChartFixture f;
  f.AddText("False", "ASTA", "-");
  clsPlanets& c = f.Cast(0, {{1, 100}, {7, 105}});
  EXPECT_EQ(c.AstaText(7), QString());
  ASSERT_EQ(f.Messages().shown.size(), 1);
  EXPECT_TRUE(f.Messages().shown[0].text.contains(QStringLiteral("'True'")));
  EXPECT_EQ(c.AstaText(4), QStringLiteral("-"));
}

}  // namespace
