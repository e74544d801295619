// SPDX-License-Identifier: GPL-3.0-or-later
// The transit time search: the moment at which a body reaches a wanted longitude.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/gochara.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/FixedEphemeris.h"

namespace {

// Any distance is close enough: the search stops after its first move, which shows the step.
constexpr double kFirstMoveOnly = 21600;

// An ephemeris whose Sun moves at a set rate; the other bodies stand still.
class MovingSunEphemeris : public FixedEphemeris {
 public:
  double sunAtStart = 100;  // tropical, at startET
  double startET = 2451545.0;
  double degreesPerHour = 0.041;

  Position Calculate(double julianDayET, int body) const override {
    Position p = FixedEphemeris::Calculate(julianDayET, body);
    if (body == Ephemeris::Sun) {
      p.longitude = std::fmod(sunAtStart + degreesPerHour * 24.0 * (julianDayET - startET) + 3600.0, 360.0);
    }
    return p;
  }
};

class TransitSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // No ayanamsha, so the test ephemeris's longitudes are the chart's.
    settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("13"));
  }

  std::unique_ptr<clsPlanets> Cast(const Ephemeris* ephemeris = nullptr, int day = 1, int month = 1,
                                   int year = 2000, int hour = 12, int minutes = 0) {
    auto chart = std::make_unique<clsPlanets>(settings, messages, ephemeris);
    clsPerson& r = chart->Person();
    r.setDay(day);
    r.setMonth(month);
    r.setYear(year);
    r.setHour(hour);
    r.setMinutes(minutes);
    r.setGMTDIFF(QStringLiteral("5.5"));
    r.setLatDeg(28);
    r.setLatMT(38);
    r.setTextNS(QStringLiteral("N"));
    r.setLongDeg(77);
    r.setLongMT(13);
    r.setTextEW(QStringLiteral("E"));
    chart->Calculate();
    return chart;
  }

  // Minutes of time from one chart's birth moment to another's.
  static double MinutesBetween(const clsPlanets& from, const clsPlanets& to) {
    return std::round((to.Person().GetBirthDate().Days() - from.Person().GetBirthDate().Days()) * 1440.0);
  }

  // The angle between two longitudes, in arc-minutes.
  static double ArcMinutesApart(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return 60.0 * std::min(d, 360.0 - d);
  }

  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsGochara search;
};

TEST_F(TransitSearch, FirstStepOfTheLagnaUsesItsFastRateOutsideItsNearRange) {
  auto base = Cast();
  // Twenty degrees to go is not near (5 degrees), so the step is 20 x 3.5 minutes back.
  auto found = search.Gochara(0, base->LysPlnt(0) - 20.0, kFirstMoveOnly, *base);
  EXPECT_EQ(MinutesBetween(*base, *found), -70);
}

TEST_F(TransitSearch, FirstStepOfTheSunFollowsItsSpeed) {
  MovingSunEphemeris ephemeris;
  auto base = Cast(&ephemeris);
  ASSERT_NEAR(base->PlanetSpeed(1), 0.041, 1e-9);
  // 15 degrees back at 60 / 0.041 minutes a degree: about 15.2 days.
  auto found = search.Gochara(1, base->LysPlnt(1) - 15.0, kFirstMoveOnly, *base);
  EXPECT_EQ(MinutesBetween(*base, *found), -21951);
}

TEST_F(TransitSearch, EveryStepMovesAtLeastAMinute) {
  auto base = Cast();
  auto found = search.Gochara(0, base->LysPlnt(0), kFirstMoveOnly, *base);
  EXPECT_EQ(MinutesBetween(*base, *found), 1);
  // A wanted longitude a little behind gives a step of under a minute, made a whole one.
  found = search.Gochara(0, base->LysPlnt(0) - 0.1, kFirstMoveOnly, *base);
  EXPECT_EQ(MinutesBetween(*base, *found), -1);
}

TEST_F(TransitSearch, TheNodesMoveBackInTimeTowardALongitudeAhead) {
  auto base = Cast();
  for (int node : {8, 9}) {
    auto found = search.Gochara(node, base->LysPlnt(node) + 5.0, kFirstMoveOnly, *base);
    // Near, and moving backward: the fast rate, 23000 minutes a degree, the other way in time.
    EXPECT_EQ(MinutesBetween(*base, *found), -5 * 23000) << node;
  }
}

TEST_F(TransitSearch, ASearchThatNeverArrivesStopsAfterItsTwentySixthMove) {
  FixedEphemeris ephemeris;
  ephemeris.longitudes[Ephemeris::Sun] = 100;
  auto base = Cast(&ephemeris);
  // The Sun never moves: every step is 50 degrees at the fast rate, 72500 minutes back.
  auto found = search.Gochara(1, 50, 9, *base);
  EXPECT_EQ(MinutesBetween(*base, *found), -26 * 72500.0);
}

TEST_F(TransitSearch, ArrivesWithinTheAccuracy) {
  auto base = Cast(nullptr, 20, 1, 2000);
  // The Sun back to the start of Capricorn: Makara Sankranti, 14 January 2000 by Lahiri.
  settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("1"));
  base->Calculate();
  auto ingress = search.Gochara(1, 270, 1, *base);
  EXPECT_LE(ArcMinutesApart(ingress->LysPlnt(1), 270), 1);
  EXPECT_EQ(ingress->Person().DayValue(), 14);
  // The Moon a third of the circle on, and the Lagna half a circle on.
  auto moon = search.Gochara(7, base->LysPlnt(7) + 120, 1, *base);
  EXPECT_LE(ArcMinutesApart(moon->LysPlnt(7), base->LysPlnt(7) + 120), 1);
  EXPECT_NEAR(MinutesBetween(*base, *moon) / 1440.0, 9.0, 1.0);
  auto lagna = search.Gochara(0, base->LysPlnt(0) + 180, 9, *base);
  EXPECT_LE(ArcMinutesApart(lagna->LysPlnt(0), base->LysPlnt(0) + 180), 9);
}

TEST_F(TransitSearch, ZeroAriesIsReachedTheShortWayFromEitherSide) {
  auto base = Cast();
  auto justShort = search.Gochara(0, 359.9, 0.5, *base);
  ASSERT_LE(ArcMinutesApart(justShort->LysPlnt(0), 359.9), 0.5);
  for (double wanted : {0.0, 360.0}) {
    clsGochara again;
    auto found = again.Gochara(0, wanted, 9, *justShort);
    EXPECT_LE(ArcMinutesApart(found->LysPlnt(0), wanted), 9) << wanted;
    // Minutes on, not a day round the circle.
    EXPECT_LT(std::fabs(MinutesBetween(*justShort, *found)), 5) << wanted;
  }
  // And from just past 0 back to 359.9.
  auto justPast = search.Gochara(0, 0.2, 0.5, *base);
  auto back = search.Gochara(0, 359.9, 9, *justPast);
  EXPECT_LE(ArcMinutesApart(back->LysPlnt(0), 359.9), 9);
  EXPECT_LT(MinutesBetween(*justPast, *back), 0);
  EXPECT_GT(MinutesBetween(*justPast, *back), -5);
}

TEST_F(TransitSearch, EachSearchGivesANewChartAndLeavesTheBaseAlone) {
  auto base = Cast();
  const OleDate baseMoment = base->Person().GetBirthDate();
  const double baseLagna = base->LysPlnt(0);
  auto first = search.Gochara(0, baseLagna + 30, 9, *base);
  const OleDate firstMoment = first->Person().GetBirthDate();
  auto second = search.Gochara(0, baseLagna + 60, 9, *base);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(search.GoPlanets, second);
  EXPECT_EQ(first->Person().GetBirthDate(), firstMoment);
  EXPECT_LT(firstMoment, second->Person().GetBirthDate());
  EXPECT_EQ(base->Person().GetBirthDate(), baseMoment);
  EXPECT_EQ(base->LysPlnt(0), baseLagna);
}

TEST_F(TransitSearch, TheArrivalDateIsTheCrossingsOwnAcrossAMidnight) {
  // A Sun at 0.041 degrees an hour crossing 100 degrees seconds before or after the
  // midnight that begins 2 February 2000 on a clock 5.5 hours ahead of GMT; the search
  // stops within a minute of it, on the chart's whole minutes or, for a chart cast to the
  // second, on its base's seconds. Most land across the midnight from the crossing.
  EXPECT_THROW(search.ArrivalDate(), std::logic_error);
  const OleDate midnight = OleDate::FromParts(2000, 2, 2);
  const struct {
    double crossingAfterMidnight;  // seconds, negative before it
    bool toTheSecond;
    int baseSeconds;
  } cases[] = {{-10, false, 0}, {-25, false, 0}, {10, false, 0}, {10, true, 45}, {-10, true, 15}, {-50, true, 20}};
  for (const auto& c : cases) {
    const OleDate crossing = midnight.AddSeconds(c.crossingAfterMidnight);
    MovingSunEphemeris ephemeris;
    const double julianDayUT = 2415018.5 + crossing.AddHours(-5.5).Days();
    ephemeris.startET = julianDayUT + ephemeris.DeltaT(julianDayUT);
    ephemeris.sunAtStart = 100;
    auto base = Cast(&ephemeris, 5, 2, 2000, 9, 30);
    base->Person().setseconds(c.baseSeconds);
    base->setCastsToTheSecond(c.toTheSecond);
    base->Calculate();
    search.Moment(1, 100, 0.025, *base);
    const OleDate expected = crossing.DateOnly();
    EXPECT_EQ(search.ArrivalDate(), expected) << c.crossingAfterMidnight << " " << c.toTheSecond;
  }
}

TEST_F(TransitSearch, ABodyOutsideTheChartIsRefused) {
  auto base = Cast();
  EXPECT_THROW(search.Gochara(-1, 10, 9, *base), std::invalid_argument);
  EXPECT_THROW(search.Gochara(13, 10, 9, *base), std::invalid_argument);
  EXPECT_EQ(search.GoPlanets, nullptr);
}

}  // namespace
