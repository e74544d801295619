// SPDX-License-Identifier: GPL-3.0-or-later
// The birth ghatika and the special lagnas, the sign aspects between bodies and the Yogada
// grade. Fixture charts cannot steer their day of birth, so the time-based arithmetic is
// tested through the test peer on given spans from sunrise; the three report births check
// it against the Swiss Ephemeris' own sunrises.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "engine/Functions.h"
#include "jaimini/JaiminiTestPeer.h"
#include "pages/ReportBirths.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/RecordingMessageSink.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

const QString kWater = QStringLiteral("You are to remain careful as you may have danger from water.");
const QString kSomeProblems = QStringLiteral("You are likely to have some financial problems.");
const QString kSetback =
    QStringLiteral("You are likely to face a financial setback and may have to pass through a period of crises.");

TEST(JaiminiBirthGhatika, ASixtiethOfTheSpanBetweenTheSunrisesAroundTheBirth) {
  struct Case {
    double elapsed, length, ghatikas;
  };
  const Case cases[] = {
      {12.0, 24.0 + 2.0 / 60.0, 29.958},
      {0.0, 24.0, 0.0},                       // at sunrise itself: the first moment of the day
      {24.0 - 1.0 / 3600.0, 24.0, 59.99931},  // a second before the next sunrise
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(clsJaiminiSystem::GhatikaQuotient({c.elapsed, c.length}), c.ghatikas, 0.001) << c.elapsed;
  }
  // A span that is not positive counts as a whole day rather than dividing by 0 or turning
  // the count negative.
  const double polar = clsJaiminiSystem::GhatikaQuotient({6.0, -1.0});
  EXPECT_TRUE(std::isfinite(polar));
  EXPECT_NEAR(polar, 15.0, 1e-9);
}

TEST(JaiminiBirthGhatika, TheTraditionalHoraLagnaCountsFullGhatikas) {
  // A birth 14 hours after the sunrise that began its day, the next sunrise 24:02 later:
  // 34.951 ghatikas. The 13th Hora sign on, not the 12th.
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(5, {100});  // Aries Lagna (odd): counted from the Sun in Cancer
  Peer::SetBirthSpan(j, 14.0, 24.0 + 2.0 / 60.0);
  EXPECT_NEAR(j.BirthGhatika(), 34.951, 0.001);
  EXPECT_EQ(j.HoraLagna(1), Functions::WrapSign(4 + 13));
  EXPECT_EQ(j.BhavaLagna(), Functions::WrapSign(4 + 6));
  EXPECT_EQ(j.HoraLagna(0), 0);
  EXPECT_EQ(j.HoraLagna(4), 0);
}

TEST(JaiminiBirthGhatika, SavayavaCountsTwelfthsOfTheDayOrNight) {
  // A day or night of 12 hours from 6:00 or 18:00: 9:30, 23:00, 2:00 and 6:00 itself.
  struct Case {
    double elapsed;
    int a;
  };
  const Case cases[] = {{3.5, 4}, {5.0, 6}, {8.0, 9}, {0.0, 1}, {11.99, 12}};
  for (const Case& c : cases) EXPECT_EQ(clsJaiminiSystem::SavayavaCount(c.elapsed, 12.0), c.a) << c.elapsed;
  // A length that is not positive counts as a whole day.
  EXPECT_EQ(clsJaiminiSystem::SavayavaCount(5.0, 0.0), 3);
  // Delhi, 18:30 local: an hour into the night, a = 1. An even Lagna counts back from
  // Pisces whatever its sign; an odd one forward from itself.
  Sky sky;
  sky.Fixture().Chart().Person().setHour(13);
  EXPECT_EQ(sky.Cast(40, {}).HoraLagna(3), 12);
  EXPECT_EQ(sky.Cast(100, {}).HoraLagna(3), 12);
  EXPECT_EQ(sky.Cast(5, {}).HoraLagna(3), 2);
}

TEST(JaiminiBirthGhatika, AgreesWithTheSwissEphemerisSunrisesForTheReportBirths) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  for (const ReportBirth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    auto chart = CastReportBirth(*birth, settings, messages, nullptr, nullptr);
    clsJaiminiSystem j([&chart]() -> const clsPlanets& { return *chart; });
    const ChartMoment& zone = *chart->ZoneTime();
    const double zoneHours = Numeric::NumberFromText(QString::fromLatin1(birth->gmt));
    const double midnight = swe_julday(zone.year, zone.month, zone.day, 0.0, SE_GREG_CAL) - zoneHours / 24.0;
    double where[3] = {(birth->longDeg + birth->longMin / 60.0) * (birth->ew[0] == 'W' ? -1 : 1),
                       (birth->latDeg + birth->latMin / 60.0) * (birth->ns[0] == 'S' ? -1 : 1), 0.0};
    // The moment of the Sun's first rising after the given one.
    const auto sunriseAfter = [&](double start) {
      double rise = 0;
      char error[AS_MAXCH];
      EXPECT_GE(swe_rise_trans(start, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_RISE | SE_BIT_HINDU_RISING, where, 0, 0,
                               &rise, error),
                0)
          << error;
      return rise;
    };
    const double born = midnight + (zone.hour + zone.minutes / 60.0 + zone.seconds / 3600.0) / 24.0;
    const double rise = sunriseAfter(midnight);
    // Before its date's sunrise a birth belongs to the day that began at the sunrise before.
    const double from = born >= rise ? rise : sunriseAfter(midnight - 1.0);
    const double to = sunriseAfter(from + 0.01);
    const double expected = 60.0 * (born - from) / (to - from);
    EXPECT_NEAR(j.BirthGhatika(), expected, 0.002) << birth->place;  // 3 s
    EXPECT_GE(j.GhatikaLagnaSign(), 1) << birth->place;
    EXPECT_LE(j.GhatikaLagnaSign(), 12) << birth->place;
  }
}

TEST(JaiminiSpecialLagnas, TimeBasedLagnasOnGivenSunrises) {
  Sky sky;
  // Born 4.8 hours after a sunrise, in a day of 24 hours: the ghatika is exactly 12.
  clsJaiminiSystem& j = sky.Cast(5, {10, 0, 0, 0, 0, 0, 200});
  Peer::SetBirthSpan(j, 4.8, 24.0);
  EXPECT_NEAR(j.BirthGhatika(), 12.0, 1e-12);
  EXPECT_EQ(j.GhatikaLagnaSign(), 12) << "a full turn from Aries stays in Pisces";
  // Pranapada: 30 x W12(48) = 360 beyond the Sun, and 240 or 120 more by the Sun's sign.
  struct Case {
    double sun;
    double beyond;
  };
  for (const Case& c : {Case{10, 0}, Case{40, 240}, Case{70, 120}}) {
    Sky other;
    clsJaiminiSystem& k = other.Cast(5, {c.sun});
    Peer::SetBirthSpan(k, 4.8, 24.0);
    EXPECT_NEAR(Functions::WrapLongitude(k.PranapadaLongi() - c.sun), c.beyond, 1e-9) << c.sun;
  }
}

TEST(JaiminiSpecialLagnas, LagnasFromTheLagnaAndTheMoon) {
  Sky sky;
  EXPECT_EQ(sky.Cast(0, {}).HoraLagna(2), 1);
  EXPECT_EQ(sky.Cast(15, {}).HoraLagna(2), 2);
  EXPECT_EQ(sky.Cast(180, {}).HoraLagna(2), 1) << "twice 180 is a full turn: Aries, not a 13th sign";

  struct Varnada {
    int lagna, hora, sign;
  };
  for (const Varnada& v : {Varnada{1, 1, 2}, Varnada{2, 2, 3}, Varnada{1, 12, 12}, Varnada{4, 0, 3}}) {
    EXPECT_EQ(Peer::VarnadaOf(v.lagna, v.hora), v.sign) << v.lagna << " " << v.hora;
  }

  // Lagna in Virgo, the Moon in Aquarius: both ninth lords are Venus, kalas 12 + 12 = 24,
  // so the Indu lagna is the 12th from the Moon.
  Sky indu;
  EXPECT_EQ(indu.Cast(160, {0, 0, 0, 0, 0, 0, 310}).InduLagna(), 10);

  // The Moon 4 deg into Ashwini: Shree 27 x 4 beyond the Lagna; Tara 3 signs on; the
  // nakshatra's lord is Ketu, so the Nakshatra lagna counts 3 twelfths back.
  Sky moon;
  clsJaiminiSystem& m = moon.Cast(5, {0, 0, 0, 0, 0, 0, 4});
  EXPECT_NEAR(m.ShreeLagnaLongi(), 113, 1e-9);
  EXPECT_EQ(m.ShreeLagna(), 4);
  EXPECT_EQ(m.TaraLagna(), 4);
  EXPECT_EQ(m.NakshatraLagna(), 10);
  EXPECT_EQ(m.TripravanaLagna(), 1);
  EXPECT_EQ(m.Swamsha(), 2);
  EXPECT_EQ(m.PakaLagna(), 1) << "Mars at 0 Aries";
  EXPECT_EQ(clsJaiminiSystem::InduKalaValue(8), 0);
}

TEST(JaiminiSpecialLagnas, UpakarakaTiesGoByRank) {
  // The pair shares the furthest point; the others stand just past the Lagna.
  const std::pair<int, int> pairs[] = {{kJupiter, kVenus}, {kVenus, kMercury}, {kMercury, kMoon},
                                       {kMoon, kSun},      {kSun, kMars},      {kMars, kSaturn}};
  for (const auto& [winner, loser] : pairs) {
    Planets p{10, 11, 12, 13, 14, 15, 16, 200, 20};
    p.at(static_cast<std::size_t>(winner - 1)) = 170;
    p.at(static_cast<std::size_t>(loser - 1)) = 170;
    Sky sky;
    EXPECT_EQ(sky.Cast(0.5, p).UpaKarakaGraha(), winner) << winner << " over " << loser;
  }
}

TEST(JaiminiYogada, CountsAspectsAndGrades) {
  EXPECT_EQ(clsJaiminiSystem::YogadaStrength(0), QStringLiteral("None"));
  EXPECT_EQ(clsJaiminiSystem::YogadaStrength(6), QStringLiteral("None"));
  EXPECT_EQ(clsJaiminiSystem::YogadaStrength(1), QStringLiteral("Poorna Vali"));

  Sky sky;
  // Rahu and Ketu in Leo with the Sun; Jupiter in Taurus.
  clsJaiminiSystem& j = sky.Cast(2, {130, 60, 70, 100, 40, 190, 300, 125, 135});
  EXPECT_EQ(j.CountPltInSignMB(5, 2), 3);
  EXPECT_EQ(j.CountPltInSignMB(5, 3), 3);
  EXPECT_EQ(j.CountPltInSignMB(5, 1), 0);
  EXPECT_EQ(j.CountPltInSignMB(2, 1), 1);
  EXPECT_TRUE(j.IfPlanetJAspects(0, kSun, 0)) << "Leo aspects the Lagna's Aries";
  EXPECT_FALSE(j.IfPlanetJAspects(0, kSun, 45)) << "but not Taurus";
  EXPECT_TRUE(j.IfPlanetJAspects(0, kMars, 45)) << "Cancer aspects Taurus";
  EXPECT_FALSE(j.IfPlanetJAspects(0, 13, 0));
}

TEST(JaiminiYogada, FullAspectAndTheMoonSignLord) {
  // Lagna 2 deg Aries. Jupiter at 15 deg Scorpio aspects Aries from Scorpio, from its cyclic
  // drekkana Aquarius and from its navamsha Scorpio: grade 1 whether or not the Moon-sign
  // lord (Venus) aspects the Lagna.
  for (double venus : {45.0, 130.0}) {
    Sky sky;
    sky.Fixture().Chart().Person().setSex(1);
    clsJaiminiSystem& j = sky.Cast(2, {20, 60, venus, 100, 225, 40, 40, 70, 250});
    EXPECT_EQ(j.GetYogada(kJupiter), 1) << venus;
  }
  // The Moon in Libra and its lord Venus in Leo, which aspects both Aries and Libra: every
  // planet below grade 2 is at 3.
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(2, {20, 60, 130, 100, 225, 40, 190, 70, 250});
  for (int p = 1; p <= 9; ++p) EXPECT_GE(j.GetYogada(p), 1) << p;
  for (int p = 1; p <= 9; ++p) EXPECT_LE(j.GetYogada(p), 3) << p;
  EXPECT_EQ(j.GetYogada(kSaturn), 3) << "Saturn in Taurus does not aspect Aries";
}

TEST(JaiminiYogada, WithNoGradeDivyaAndSphutaYogaUseTheMoonSignLord) {
  // Nothing stands in Leo, Scorpio or Aquarius, and the Moon-sign lord Venus is in Gemini.
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(2, {15, 40, 70, 100, 10, 190, 45, 260, 80});
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(j.GetYogada(p), 0) << p;
  EXPECT_EQ(j.SubhaPatiGraha(), kVenus);
  EXPECT_NEAR(j.DivyaLagnaLongi(), 72, 1e-9);
  EXPECT_EQ(j.DivyaLagnaSign(), 3);
  EXPECT_NEAR(j.SphutaYogaLagnaLongi(), 85, 1e-9);
  EXPECT_EQ(j.SphutaYogaLagnaSign(), 3);
}

TEST(JaiminiSpecialLagnas, TheTripravanaReading) {
  // Lagna 10 deg Cancer and the Moon in Libra put the Tripravana lagna in Taurus.
  Planets p{130, 160, 175, 250, 70, 340, 200, 320, 140};
  Sky sky;
  EXPECT_EQ(sky.Cast(100, p).TripravanaLagna(), 2);
  EXPECT_EQ(sky.Renew().ResOfTrpLagna(), QString());
  p.at(kSaturn - 1) = 40;  // a malefic in it, no benefic
  sky.Cast(100, p);
  EXPECT_EQ(sky.Renew().ResOfTrpLagna(), u'\t' + kSomeProblems);
  p.at(kMars - 1) = 280;  // and a malefic aspect from Capricorn
  sky.Cast(100, p);
  EXPECT_EQ(sky.Renew().ResOfTrpLagna(), u'\t' + kSomeProblems + u'\t' + kSetback);
  p.at(kSaturn - 1) = 340;
  p.at(kRahu - 1) = 40;  // Rahu there and no benefic: the warning of water opens the text
  p.at(kKetu - 1) = 220;
  sky.Cast(100, p);
  EXPECT_TRUE(sky.Renew().ResOfTrpLagna().startsWith(kWater));
}

}  // namespace
