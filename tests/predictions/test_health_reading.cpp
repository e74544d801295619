// SPDX-License-Identifier: GPL-3.0-or-later
// The health reading: the order of its texts, the afflictions of the Lagna, Moon and Sun,
// and the signs that fall under both Mars and Saturn.
#include <gtest/gtest.h>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/HealthReading.h"
#include "predictions/ReadingFixture.h"

namespace {

using HealthReading::Afflictions;

// Every body away from the three references' angles: Lagna 15, Sun 40, Moon 70.
ChartPositions ClearChart() {
  return ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 115}, {6, 140}, {7, 70}, {8, 200},
                                      {9, 20}, {10, 230}, {11, 260}, {12, 300}});
}

class Health : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    f_.AddText(QStringLiteral("10"), QStringLiteral("SunSignEngNum"), QStringLiteral("Capricorn"));
    for (const FortuneKey& key : HealthReading::Keys(f_.Chart())) AddFortune(f_, key);
    f_.Messages().shown.clear();
  }
  ChartFixture f_;
};

TEST_F(Health, WithNoAfflictionTheClearTextsFollowTheSunSignInOrder) {
  clsPlanets& chart = f_.Cast(ClearChart());  // born 1 January: Capricorn
  const QString crlf2 = Functions::NewLines(2);
  EXPECT_EQ(HealthReading::HealthText(chart),
            QStringLiteral("Capricorn") + "NA" + crlf2 + "ASCN" + crlf2 + "MOONN" + "SUNN");
  EXPECT_EQ(NotFound(f_), 0);
}

TEST_F(Health, AfflictionsComeInBodyOrderWithTheirLineEnds) {
  // Sun on the Lagna, Moon square it, Rahu opposite it and so Ketu on it.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 15}, {2, 50}, {3, 60}, {4, 80}, {5, 125}, {6, 140},
                                                           {7, 105}, {8, 195}, {9, 15}, {10, 230}, {11, 260}, {12, 300}}));
  EXPECT_EQ(Afflictions(chart, 0), (QList<int>{1, 7, 8, 9}));
  const QString text = HealthReading::HealthText(chart);
  const QString crlf2 = Functions::NewLines(2);
  EXPECT_TRUE(text.startsWith("Capricorn" "ASC1" + crlf2 + "ASC7" + crlf2 + "ASC8" + crlf2 + "ASC9" + crlf2))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("NA")));
}

TEST_F(Health, OrbBoundsAndWhoIsTestedAgainstWhom) {
  struct Case {
    double sun;
    bool afflicts;
  } cases[] = {{3.33, true}, {93.33, true}, {3.34, false}, {356.67, true}, {183.33, true}, {183.34, false}};
  for (const Case& c : cases) {
    clsPlanets& chart = f_.Cast(0, {{1, c.sun}});
    EXPECT_EQ(Afflictions(chart, 0).contains(1), c.afflicts) << c.sun;
  }

  // Sun and Moon together: each is in the other's list, never in its own.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 115}, {6, 140},
                                                           {7, 41}, {8, 200}, {9, 20}, {10, 105}, {11, 195}, {12, 285}}));
  EXPECT_EQ(Afflictions(chart, 7), (QList<int>{1}));
  EXPECT_EQ(Afflictions(chart, 1), (QList<int>{7}));
  // Uranus, Neptune and Pluto at the Lagna's square, opposition and square.
  EXPECT_EQ(Afflictions(chart, 0), (QList<int>{10, 11, 12}));
  const QString text = HealthReading::HealthText(chart);
  EXPECT_TRUE(text.contains(QStringLiteral("ASC10") + Functions::NewLines(2) + "ASC11" + Functions::NewLines(2) + "ASC12"));
  EXPECT_TRUE(text.contains(QStringLiteral("MOON1") + Functions::NewLines(2) + "SUN7"));
}

TEST(MarsSaturnSigns, FollowHowFarMarsStandsFromSaturn) {
  // Saturn in Aries; Mars sign by sign.
  const QList<int> expected[12] = {{7, 1}, {}, {3, 10}, {7, 10}, {}, {1}, {7, 10, 1}, {3}, {3}, {10, 1}, {}, {3, 7}};
  for (int mars = 1; mars <= 12; ++mars) {
    EXPECT_EQ(HealthReading::MarsSaturnSigns(mars, 1), expected[mars - 1]) << "Mars in " << mars;
    // Only the distance counts.
    QList<int> moved;
    for (int sign : expected[mars - 1]) moved << Functions::WrapSign(sign + 4);
    EXPECT_EQ(HealthReading::MarsSaturnSigns(Functions::WrapSign(mars + 4), 5), moved) << "Mars in " << mars;
  }
}

TEST_F(Health, SignTextsCloseTheReading) {
  // Mars and Saturn both in Aries: the 7th from Saturn, then Saturn's own sign.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 25}, {5, 115}, {6, 10},
                                                           {7, 70}, {8, 200}, {9, 20}, {10, 230}, {11, 260}, {12, 300}}));
  EXPECT_TRUE(HealthReading::HealthText(chart).endsWith(QStringLiteral("SUNNSIGN7SIGN1")));
}

}  // namespace
