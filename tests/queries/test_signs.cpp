// SPDX-License-Identifier: GPL-3.0-or-later
// Sign, degree, nakshatra, pada, motion and house of the bodies of a chart.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ChartFixture.h"
#include "support/FixedEphemeris.h"

namespace {

constexpr double kSpan = 360.0 / 27.0;

TEST(Signs, TheFourSignMembersAgree) {
  ChartFixture f;
  const double longitudes[] = {0, 29.999, 30, 75.3, 180, 329.5, 330, 359.99};
  for (double l : longitudes) {
    clsPlanets& c = f.Cast(l, {{3, l}});
    const int expected = static_cast<int>(l / 30) + 1;
    for (int body : {0, 3}) {
      EXPECT_EQ(c.Sign(body), expected) << l;
      EXPECT_EQ(c.PlanetSign(body), expected) << l;
      EXPECT_EQ(c.PlanetRashiNum(body), expected) << l;
      EXPECT_EQ(c.GetSign(body), expected) << l;
    }
  }
}

TEST(Signs, DegreeWithinTheSign) {
  ChartFixture f;
  clsPlanets& c = f.Cast(30, {{1, 75.3}, {2, 0}, {3, 360.0 - 1e-9}});
  EXPECT_DOUBLE_EQ(c.KrishAmsha(1), 75.3 - 60);
  // An exact multiple of 30 is the last degree of the sign before, though its sign is the next.
  EXPECT_EQ(c.KrishAmsha(0), 30);
  EXPECT_EQ(c.Sign(0), 2);
  EXPECT_EQ(c.KrishAmsha(2), 0);
  EXPECT_EQ(c.Sign(3), 12);
}

TEST(Signs, ALongitudeOf360ReadsAsAries) {
  ChartFixture f;
  clsPlanets& c = f.Cast(100, {});
  c.setLysPlnt(4, 360);
  c.setLysPlnt(0, 360);
  for (int body : {0, 4}) {
    EXPECT_EQ(c.Sign(body), 1);
    EXPECT_EQ(c.PlanetRashiNum(body), 1);
    EXPECT_EQ(c.GetSign(body), 1);
    EXPECT_EQ(c.NakOf(body), 1);
  }
  EXPECT_EQ(c.PlanetHouse(4), 1);
}

TEST(Signs, CachesFollowEveryNewPosition) {
  ChartFixture f;
  clsPlanets& c = f.Cast(10, {{1, 45}});
  EXPECT_EQ(c.Sign(1), 2);
  EXPECT_EQ(c.KrishAmsha(1), 15);
  f.Cast(10, {{1, 200.5}});
  EXPECT_EQ(c.Sign(1), 7);
  EXPECT_EQ(c.PlanetSign(1), 7);
  EXPECT_DOUBLE_EQ(c.KrishAmsha(1), 20.5);
  // A longitude set through the store's let is not hidden by the cache either.
  c.setLysPlnt(1, 100);
  EXPECT_EQ(c.Sign(1), 4);
  EXPECT_EQ(c.KrishAmsha(1), 10);
}

TEST(Signs, RecalculatingWithNewBirthDataGivesTheNewSigns) {
  MemorySettingsStore settings;
  settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("13"));  // no ayanamsha
  RecordingMessageSink messages;
  FixedEphemeris ephemeris;
  clsPlanets c(settings, messages, &ephemeris);
  clsPerson& r = c.Person();
  r.setDay(1);
  r.setMonth(1);
  r.setYear(2000);
  r.setHour(12);
  r.setGMTDIFF(QStringLiteral("0"));
  r.setTextNS(QStringLiteral("N"));
  r.setTextEW(QStringLiteral("E"));
  ephemeris.longitudes[Ephemeris::Sun] = 280.25;
  c.Calculate();
  EXPECT_EQ(c.Sign(1), 10);
  EXPECT_DOUBLE_EQ(c.KrishAmsha(1), 10.25);
  r.setMonth(7);
  ephemeris.longitudes[Ephemeris::Sun] = 100.5;
  c.Calculate();
  EXPECT_EQ(c.Sign(1), 4);
  EXPECT_EQ(c.PlanetSign(1), 4);
  EXPECT_DOUBLE_EQ(c.KrishAmsha(1), 10.5);
}

TEST(Signs, IndexesOutsideTheCachesThrow) {
  ChartFixture f;
  clsPlanets& c = f.Cast(10, {});
  EXPECT_NO_THROW(c.Sign(13));
  EXPECT_THROW(c.Sign(14), std::out_of_range);
  EXPECT_THROW(c.PlanetSign(-1), std::out_of_range);
  EXPECT_NO_THROW(c.KrishAmsha(26));
  EXPECT_THROW(c.KrishAmsha(27), std::out_of_range);
  EXPECT_THROW(c.RetroGrade(14), std::out_of_range);
}

TEST(Signs, CountsOfOccupiedSigns) {
  ChartFixture f;
  // Sun, Mercury, Venus in Leo; Mars in Aries; Jupiter, Saturn, Moon in Leo; Rahu in
  // Aquarius, Ketu in Leo.
  clsPlanets& c = f.Cast(10, {{1, 130}, {2, 140}, {3, 149}, {4, 5}, {5, 121}, {6, 122}, {7, 123}, {8, 310}, {9, 130}});
  EXPECT_EQ(c.CountPlanetInSign(5), 6);
  EXPECT_EQ(c.CountPlanetInSign(1), 1);
  EXPECT_EQ(c.CountPlanetInSign(11), 0);  // Rahu is not counted
  EXPECT_EQ(c.SignOccupiedNum(1), 3);
  EXPECT_EQ(c.SignOccupiedNum(2), 2);
  clsPlanets& all = f.Cast(10, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
  EXPECT_EQ(all.SignOccupiedNum(1), 1);
}

TEST(Signs, HousesAndElements) {
  ChartFixture f;
  clsPlanets& c = f.Cast(100, {{1, 95}, {2, 130}, {3, 60}, {4, 250}});  // Lagna in Cancer
  EXPECT_EQ(c.PlanetHouse(0), 1);
  EXPECT_EQ(c.PlanetHouse(1), 1);
  EXPECT_EQ(c.PlanetHouse(2), 2);
  EXPECT_EQ(c.PlanetHouse(3), 12);  // the sign before the Lagna's
  EXPECT_EQ(c.PlanetHouse(4), 6);
  EXPECT_EQ(c.FindPlanetDirection(0), 3);  // water
  EXPECT_EQ(c.FindPlanetDirection(2), 1);  // fire
  EXPECT_EQ(c.FindPlanetDirection(3), 2);  // air
  EXPECT_EQ(c.FindPlanetDirection(4), 1);
  EXPECT_TRUE(c.PlanetInSameSign(0, 1));
  EXPECT_FALSE(c.PlanetInSameSign(0, 2));
}

TEST(Nakshatras, NumbersPadasAndLords) {
  ChartFixture f;
  clsPlanets& c = f.Cast(kSpan, {{7, 359.99}, {1, 5 * kSpan + 1}});
  EXPECT_EQ(c.NakOf(0), 2);
  EXPECT_EQ(c.NakOf(7), 27);
  EXPECT_EQ(c.Nakshatra(), 27);
  EXPECT_EQ(clsPlanets::NakshatraNum(0), 1);
  EXPECT_EQ(clsPlanets::NakshatraNum(kSpan - 1e-9), 1);
  EXPECT_EQ(clsPlanets::NakshatraNum(kSpan), 2);
  EXPECT_EQ(clsPlanets::NakshatraNum(360), 1);

  // The start of a nakshatra ends the last pada of the one before; a quarter's start
  // begins its quarter.
  const struct { double longitude; int pada; } padas[] = {
      {0, 4}, {1, 1}, {10.0 / 3, 2}, {20.0 / 3, 3}, {10, 4}, {kSpan - 0.01, 4}, {kSpan, 4}, {kSpan + 0.01, 1},
      {26 * kSpan + 12, 4}};
  for (const auto& p : padas) EXPECT_EQ(clsPlanets::NakPadaNum(p.longitude), p.pada) << p.longitude;

  const int lords[] = {9, 3, 1, 7, 4, 8, 5, 6, 2};
  for (int n = 1; n <= 27; ++n) EXPECT_EQ(clsPlanets::NakLordNum(n), lords[(n - 1) % 9]) << n;
  EXPECT_FALSE(clsPlanets::NakLordNum(0).has_value());
  EXPECT_FALSE(clsPlanets::NakLordNum(28).has_value());

  // The Sun in nakshatra 6 (Ardra): Rahu's.
  EXPECT_TRUE(c.PlanetINNakof(1, 8));
  EXPECT_FALSE(c.PlanetINNakof(1, 5));
  EXPECT_FALSE(c.PlanetINNakof(1, 0));
  EXPECT_TRUE(c.PlanetINNakof(7, 2));  // Revati: Mercury's
}

TEST(Nakshatras, PadaOfTheMoonAsStored) {
  ChartFixture f;
  clsPlanets& c = f.Cast(10, {{7, 3 * kSpan + 7}});  // the third pada of Rohini
  EXPECT_EQ(c.Pada(), 3);
  EXPECT_EQ(c.NakPada(), c.Pada());
}

class Motion : public ::testing::Test {
 protected:
  clsPlanets& Moving(double now, double later) {
    clsPlanets& c = f_.Cast(10, {});
    c.setLysPlnt(4, now);
    c.setLysPlnt(4 + 13, later);
    return c;
  }
  ChartFixture f_;
};

TEST_F(Motion, ByTheShortWayRound) {
  f_.AddText("DIRECT", "Gen", "Direct");
  f_.AddText("RETRO", "Gen", "Retro");
  const struct {
    double now, later;
    bool retrograde;
    const char* word;
    double speed;
  } cases[] = {
      {359.9, 0.1, false, "Direct", 0.2},  // across 0 Aries, still direct
      {0.1, 359.9, true, "Retro", -0.2},
      {10, 10, false, "Retro", 0},  // standing still: not retrograde, but not direct either
      {100, 100.5, false, "Direct", 0.5},
      {100.5, 100, true, "Retro", -0.5},
  };
  for (const auto& m : cases) {
    clsPlanets& c = Moving(m.now, m.later);
    EXPECT_EQ(c.RetroGrade(4), m.retrograde) << m.now;
    EXPECT_EQ(c.Direction(4), QString::fromLatin1(m.word)) << m.now;
    EXPECT_NEAR(c.PlanetSpeed(4), m.speed, 1e-9) << m.now;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Motion, BodiesWithoutALaterPlace) {
  clsPlanets& c = Moving(100, 90);
  c.setLysPlnt(13, 400);  // the ayanamsha slot is never read as a position
  EXPECT_FALSE(c.RetroGrade(0));
  EXPECT_FALSE(c.RetroGrade(13));
  EXPECT_EQ(c.PlanetSpeed(13), 0);
  EXPECT_EQ(c.Direction(0), QString());
  EXPECT_EQ(c.Direction(13), QString());
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Motion, MissingWordsAreReportedAndLookedUpAgain) {
  clsPlanets& c = Moving(100, 101);
  EXPECT_EQ(c.Direction(4), QString());
  EXPECT_EQ(f_.Messages().shown.size(), 2);  // both words were asked for
  f_.AddText("DIRECT", "GEN", "Forward");
  f_.AddText("RETRO", "GEN", "Backward");
  EXPECT_EQ(c.Direction(4), QStringLiteral("Forward"));
  EXPECT_EQ(f_.Messages().shown.size(), 2);
}

TEST(LagnaSpeed, TheLagnaAnHourLater) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  FixedEphemeris ephemeris;
  auto cast = [&](int hour) {
    auto c = std::make_unique<clsPlanets>(settings, messages, &ephemeris);
    clsPerson& r = c->Person();
    r.setDay(31);
    r.setMonth(12);
    r.setYear(1999);
    r.setHour(hour);
    r.setMinutes(30);
    r.setGMTDIFF(QStringLiteral("5.5"));
    r.setTimeCorr(QStringLiteral("+01.00"));  // applied once, not again on the work chart
    r.setLatDeg(28);
    r.setLatMT(37);
    r.setTextNS(QStringLiteral("N"));
    r.setLongDeg(77);
    r.setLongMT(13);
    r.setTextEW(QStringLiteral("E"));
    c->Calculate();
    return c;
  };
  const auto chart = cast(22);
  const auto later = cast(23);  // over midnight in zone time with the correction
  const double speed = chart->PlanetSpeed(0);
  EXPECT_NEAR(speed, Functions::WrapDegrees(later->LysPlnt(0) - chart->LysPlnt(0)), 1e-9);
  EXPECT_GT(speed, 5);
  EXPECT_LT(speed, 40);
  EXPECT_EQ(chart->Person().HourValue(), 22);  // the chart itself is untouched
}

}  // namespace
