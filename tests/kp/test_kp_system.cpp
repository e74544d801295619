// SPDX-License-Identifier: GPL-3.0-or-later
// The KP calculator: sub lords, KP longitudes against the Swiss Ephemeris, house membership,
// the four significator tests and their scores, and the values the KP pages format.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <memory>

#include "engine/Functions.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/ReportBirths.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "strengths/shadbala.h"
#include "support/Births.h"
#include "support/ChartFixture.h"
#include "support/FixedEphemeris.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

// Charts of stated sidereal longitudes and KP cusps, whose ephemeris answers a stated
// Krishnamurti ayanamsa.
class KPCharts : public ::testing::Test {
 protected:
  std::shared_ptr<clsPlanets> Chart(double lagna, ChartFixture::Bodies bodies, const std::array<double, 12>& cusps,
                                    double chartAyanamsha = 0) {
    ChartPositions p = ChartFixture::Positions(lagna, bodies);
    p.ayanamsha = chartAyanamsha;
    std::array<double, 13> kp{};
    kp[0] = lagna;
    for (size_t h = 1; h <= 12; ++h) kp[h] = cusps[h - 1];
    p.kpCusps = kp;
    auto chart = std::make_shared<clsPlanets>(settings_, messages_, &ephemeris_);
    FillBirth(chart->Person(), Birth{});
    chart->CastFromPositions(p);
    return chart;
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  FixedEphemeris ephemeris_;  // its ayanamsha is the chart's Krishnamurti ayanamsa
};

// Cusps 140 (Leo), 170 (Virgo), ... 350, 20, 50, 80, 110: house 8 runs across 0 Aries.
constexpr std::array<double, 12> kCusps = {140, 170, 200, 230, 260, 290, 320, 350, 20, 50, 80, 110};

// The Sun in its own star in house 1 under a Leo cusp; Venus alone in a Mars star in house 2
// with Mercury; Saturn in a Venus star far away; Rahu alone in house 5 with Mercury in a
// Rahu star; Ketu alone in house 11 with Mars in a Ketu star; house 4 empty.
const ChartFixture::Bodies kBodies = {{kSun, 148},  {kMercury, 190}, {kVenus, 185}, {kMars, 3},  {kJupiter, 30},
                                      {kSaturn, 20}, {kMoon, 305},    {kRahu, 270},  {kKetu, 90}};

TEST(KPSubLords, SpansFollowTheVimshottariYearsFromTheStarLord) {
  // Upper bounds of the nine spans, by star lord, in the order the sub lords follow.
  const struct {
    int star;
    std::array<std::pair<int, int>, 9> spans;
  } rows[] = {
      {kSun, {{{1, 6}, {7, 16}, {4, 23}, {8, 41}, {5, 57}, {6, 76}, {2, 93}, {9, 100}, {3, 120}}}},
      {kMercury, {{{2, 17}, {9, 24}, {3, 44}, {1, 50}, {7, 60}, {4, 67}, {8, 85}, {5, 101}, {6, 120}}}},
      {kVenus, {{{3, 20}, {1, 26}, {7, 36}, {4, 43}, {8, 61}, {5, 77}, {6, 96}, {2, 113}, {9, 120}}}},
      {kMars, {{{4, 7}, {8, 25}, {5, 41}, {6, 60}, {2, 77}, {9, 84}, {3, 104}, {1, 110}, {7, 120}}}},
      {kJupiter, {{{5, 16}, {6, 35}, {2, 52}, {9, 59}, {3, 79}, {1, 85}, {7, 95}, {4, 102}, {8, 120}}}},
      {kSaturn, {{{6, 19}, {2, 36}, {9, 43}, {3, 63}, {1, 69}, {7, 79}, {4, 86}, {8, 104}, {5, 120}}}},
      {kMoon, {{{7, 10}, {4, 17}, {8, 35}, {5, 51}, {6, 70}, {2, 87}, {9, 94}, {3, 114}, {1, 120}}}},
      {kRahu, {{{8, 18}, {5, 34}, {6, 53}, {2, 70}, {9, 77}, {3, 97}, {1, 103}, {7, 113}, {4, 120}}}},
      {kKetu, {{{9, 7}, {3, 27}, {1, 33}, {7, 43}, {4, 50}, {8, 68}, {5, 84}, {6, 103}, {2, 120}}}},
  };
  for (const auto& row : rows) {
    double lower = 0;
    for (const auto& [lord, upper] : row.spans) {
      // A bound belongs to the span it closes; just above it the next lord begins.
      EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, lower + 1e-9), lord) << row.star << " above " << lower;
      EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, (lower + upper) / 2), lord) << row.star << " inside " << upper;
      EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, upper), lord) << row.star << " at " << upper;
      lower = upper;
    }
    EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, 0), 0);
    EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, 120 + 1e-9), 0);
    EXPECT_EQ(clsKPSystem::SubLordOfSpan(row.star, -3), 0);
  }
  EXPECT_EQ(clsKPSystem::SubLordOfSpan(0, 50), 0);
}

TEST(KPSubLords, LongitudesFindTheirPlaceInOneStep) {
  const double span = 360.0 / 27;
  const struct {
    double longitude;
    int subLord;
  } cases[] = {
      {0, 0},                 // the start of Ashwini (and of the zodiac) has no sub lord
      {span, 0},              // nor has the start of Bharani
      {26 * span, 0},
      {0.5, kKetu},           // Ketu's star, 4.5 of its 120 units: Ketu's own span
      {span + 3, kMoon},      // Venus's star, 27 units: past the Sun's span (20..26)
      {26 * span + 13, kSaturn},  // Mercury's star near its end: Saturn, the last span
      {359.999999, kSaturn},
      {2 * span + 0.5, kSun},
  };
  for (const auto& c : cases) EXPECT_EQ(clsKPSystem::SubLordOfLongitude(c.longitude), c.subLord) << c.longitude;
}

TEST_F(KPCharts, IndexesOutsideTheTablesThrow) {
  clsKPSystem kp(Chart(100, kBodies, kCusps));
  EXPECT_EQ(kp.SubLord(13), 0);
  EXPECT_EQ(kp.SubLord(14), 0);
  EXPECT_THROW(kp.SubLord(15), std::out_of_range);
  EXPECT_THROW(kp.SubLord(-1), std::out_of_range);
  EXPECT_EQ(kp.AgeCuspSubLord(0), 0);
  EXPECT_EQ(kp.AgeCuspSubLord(13), 0);
  EXPECT_THROW(kp.AgeCuspSubLord(14), std::out_of_range);
  EXPECT_THROW(kp.PlntLongi(27), std::out_of_range);
  EXPECT_THROW(kp.Sign(-1), std::out_of_range);
  EXPECT_NO_THROW(kp.PlntLongi(26));
}

TEST(KPLongitudes, MatchTheSwissEphemerisInTheKrishnamurtiAyanamsa) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  for (const ReportBirth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    auto chart = CastReportBirth(*birth, settings, messages, nullptr, nullptr);
    clsKPSystem kp(chart);
    const ChartMoment& ut = *chart->UniversalTime();
    const double jd = swe_julday(ut.year, ut.month, ut.day, ut.Hours(), SE_GREG_CAL);
    swe_set_sid_mode(SE_SIDM_KRISHNAMURTI, 0, 0);
    const double ayanamsha = swe_get_ayanamsa_ut(jd);
    const std::pair<int, int> bodies[] = {{kSun, SE_SUN}, {kMercury, SE_MERCURY}, {kVenus, SE_VENUS}, {kMars, SE_MARS},
                                          {kJupiter, SE_JUPITER}, {kSaturn, SE_SATURN}, {kMoon, SE_MOON}};
    for (const auto& [body, sweBody] : bodies) {
      double xx[6];
      char error[AS_MAXCH];
      ASSERT_GE(swe_calc_ut(jd, sweBody, 0, xx, error), 0) << error;
      const double expected = Functions::WrapLongitude(xx[0] - ayanamsha);
      EXPECT_NEAR(kp.PlntLongi(body), expected, 1e-4) << birth->place << " body " << body;
    }
    for (int point = 0; point <= 26; ++point) {
      const double formula = Functions::WrapLongitude(chart->LysPlnt(point) + chart->LysPlnt(13) - chart->KPAyanVal());
      EXPECT_NEAR(kp.PlntLongi(point), formula, 1e-9) << birth->place << " point " << point;
      EXPECT_GE(kp.PlntLongi(point), 0);
      EXPECT_LT(kp.PlntLongi(point), 360);
    }
    EXPECT_NEAR(kp.PlntLongi(0), chart->KPHouse(0), 1e-9) << birth->place;
  }
}

TEST_F(KPCharts, ATropicalChartIsMovedBackAcrossZeroAries) {
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  ephemeris_.ayanamsha = 23.9;
  clsKPSystem kp(Chart(10, {{kSun, 200}}, kCusps));
  EXPECT_NEAR(kp.PlntLongi(0), 346.1, 1e-9);
  EXPECT_EQ(kp.Sign(0), 12);
  EXPECT_EQ(kp.NakOf(0), 26);
  EXPECT_EQ(kp.SignLord(0), kJupiter);
  EXPECT_EQ(kp.StarLord(0), kSaturn);
  EXPECT_NEAR(kp.PlntLongi(kSun), 176.1, 1e-9);
}

TEST(KPHouses, MembershipAtTheCusps) {
  const struct {
    double b, e, longitude;
    bool occupies, inBhava;
  } cases[] = {
      {20, 50, 20, false, true},  {20, 50, 35, true, true},   {20, 50, 50, false, true},
      {20, 50, 19.9, false, false}, {20, 50, 50.1, false, false},
      {350, 20, 350, true, true}, {350, 20, 0, false, true},  {350, 20, 10, true, true},
      {350, 20, 20, true, true},  {350, 20, 360, false, true}, {350, 20, 349.9, false, false},
      {350, 20, 20.1, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clsKPSystem::Occupies(c.b, c.e, c.longitude), c.occupies) << c.b << "-" << c.e << " at " << c.longitude;
    EXPECT_EQ(clsKPSystem::InBhava(c.b, c.e, c.longitude), c.inBhava) << c.b << "-" << c.e << " at " << c.longitude;
  }
}

TEST_F(KPCharts, SignificatorTestsAndScores) {
  clsKPSystem kp(Chart(140, kBodies, kCusps));
  // Through the calculator: house 8 (350 to 20) holds Saturn on its closing cusp and Mars.
  EXPECT_TRUE(kp.FindSignIfOccup(8, kSaturn));
  EXPECT_TRUE(kp.FindSignIfOccup(8, kMars));
  EXPECT_TRUE(kp.PlanetInBhava(kSaturn, 8));
  EXPECT_TRUE(kp.PlanetInBhava(kSaturn, 9));  // and on the opening cusp of house 9

  EXPECT_EQ(kp.PlanetSignifScore(kSun, 1), 30);
  EXPECT_EQ(kp.PlanetSignifScore(kSaturn, 2), 7);  // only the star of the occupant Venus
  EXPECT_TRUE(kp.FindSignIfNakOccup(2, kSaturn));
  EXPECT_EQ(kp.PlanetSignifScore(kVenus, 2), 8);  // only there
  EXPECT_EQ(KPTables::BandOfScore(kp.PlanetSignifScore(kVenus, 2)), KPTables::Moderate);
  EXPECT_EQ(kp.PlanetSignifScore(kMercury, 2), 17);  // lord of the cusp's sign and occupant
  EXPECT_EQ(kp.PlanetSignifScore(kJupiter, 2), 0);
  EXPECT_FALSE(kp.PlanetIsSignificator(kJupiter, 2));

  // House 4 (from 230, Scorpio) is empty: its significators come from tests A and C alone.
  const KPTables::Lists tests = KPTables::TestsOfHouse(kp, 4);
  EXPECT_TRUE(tests[1].empty());
  EXPECT_TRUE(tests[3].empty());
  EXPECT_EQ(tests[0], std::vector<int>{kMars});
  for (int planet = 1; planet <= 9; ++planet) {
    if (!kp.PlanetIsSignificator(planet, 4)) continue;
    const int score = kp.PlanetSignifScore(planet, 4);
    EXPECT_TRUE(score == 6 || score == 9 || score == 15) << planet << " scores " << score;
  }
  EXPECT_TRUE(kp.PlanetIsSignificator(kMars, 4));
  EXPECT_EQ(tests[2], (std::vector<int>{kVenus, kMoon}));  // both in Mars's stars

  // Rahu alone in house 5 and Ketu alone in house 11 make nobody a significator by test D,
  // not even Mercury and Mars, which stand in their stars.
  for (int planet = 1; planet <= 9; ++planet) {
    EXPECT_FALSE(kp.FindSignIfNakOccup(5, planet)) << planet;
    EXPECT_FALSE(kp.FindSignIfNakOccup(11, planet)) << planet;
  }
  EXPECT_TRUE(kp.FindSignIfOccup(5, kRahu));
  EXPECT_TRUE(kp.FindSignIfOccup(11, kKetu));

  // The strength cells list planets in body order, houses ascending.
  const KPTables::Lists house2 = KPTables::SignificatorsOfHouse(kp, 2);
  EXPECT_EQ(house2[KPTables::Weak], (std::vector<int>{kSaturn}));
  EXPECT_EQ(house2[KPTables::Moderate], (std::vector<int>{kVenus}));
  EXPECT_EQ(house2[KPTables::Strong], (std::vector<int>{kMercury}));
  const KPTables::Lists sun = KPTables::HousesOfPlanet(kp, kSun);
  EXPECT_EQ(sun[KPTables::VeryStrong], std::vector<int>{1});
  EXPECT_EQ(KPTables::HousesOfPlanet(kp, 0), KPTables::Lists{});
}

TEST_F(KPCharts, CuspsOnSignBoundaries) {
  // Cusp 1 at exactly 30 belongs to Aries; cusp 2 at exactly 0 has no sign and no lord.
  std::array<double, 12> cusps = kCusps;
  cusps[0] = 30;
  cusps[1] = 0;
  clsKPSystem kp(Chart(30, {{kMars, 55}, {kVenus, 100}}, cusps));
  EXPECT_TRUE(kp.FindSignifCuspLord(1, kMars));
  EXPECT_FALSE(kp.FindSignifCuspLord(1, kVenus));
  EXPECT_TRUE(kp.FindSignIfNakCusp(1, kMars));  // 55 is in Mrigashira, a Mars star
  for (int planet = 1; planet <= 9; ++planet) {
    EXPECT_FALSE(kp.FindSignifCuspLord(2, planet)) << planet;
    EXPECT_FALSE(kp.FindSignIfNakCusp(2, planet)) << planet;
  }
  EXPECT_EQ(KPTables::TestsOfHouse(kp, 2)[0], std::vector<int>{});
}

TEST_F(KPCharts, ParsFortunaAndTheCharts) {
  clsKPSystem kp(Chart(10, {{kSun, 20}, {kMoon, 5}, {kSaturn, 140}}, kCusps));
  EXPECT_NEAR(kp.ParsFortLongi(), 355, 1e-9);

  // The Lagna first, in its own sign; Saturn on the cusp between houses 12 and 1 stands in
  // both, counted from the Lagna's sign.
  const std::vector<KPTables::Placement> chalit = KPTables::ChalitChart(kp);
  ASSERT_FALSE(chalit.empty());
  EXPECT_EQ(chalit.front(), (KPTables::Placement{1, 0}));
  int saturn = 0;
  for (const KPTables::Placement& p : chalit) {
    if (p.body != kSaturn) continue;
    ++saturn;
    EXPECT_TRUE(p.sign == 1 || p.sign == 12) << p.sign;
  }
  EXPECT_EQ(saturn, 2);
  const std::vector<KPTables::Placement> lagna = KPTables::LagnaChart(kp);
  ASSERT_EQ(lagna.size(), 13u);
  EXPECT_EQ(lagna[kSaturn], (KPTables::Placement{5, kSaturn}));
}

// A birth in the hour before sunrise belongs to the day that began at the last sunrise: the
// ruling planets and the Shadbala name the same day lord.
TEST(KPRulingPlanets, TheDayLordIsTheLordOfTheDayFromSunrise) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const struct {
    int hour;
    int dayLord;
  } cases[] = {{4, kVenus}, {6, kSaturn}};  // Saturday 15 June 2024, New Delhi: sunrise near 05:24
  for (const auto& c : cases) {
    auto chart = std::make_shared<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), Birth{15, 6, 2024, c.hour, 20, QStringLiteral("5.5")});
    chart->Calculate();
    ASSERT_NEAR(chart->MinToDec(chart->SunRiseTime()), 5.4, 0.2);
    clsKPSystem kp(chart);
    EXPECT_EQ(KPTables::RulingPlanetsOf(*chart, kp).dayLord, c.dayLord) << c.hour;
    clsShadBala shadbala(*chart);
    for (int planet = 1; planet <= 7; ++planet) {
      EXPECT_EQ(shadbala.SBVaraBala(planet) == QLatin1String("45.00"), planet == c.dayLord) << c.hour << " " << planet;
    }
  }
}

TEST(KPValues, FullLongitudesAndBalances) {
  const struct {
    double longitude;
    const char* text;
  } longitudes[] = {{123.5, "123:30:00"}, {5.25, "5:15:00"}, {10.99999, "11:00:00"}, {0, "0:00:00"},
                    {359.9999999, "0:00:00"}, {200.0 + 1.0 / 3600, "200:00:01"}};
  for (const auto& c : longitudes) EXPECT_EQ(KPTables::FullLongitude(c.longitude), QLatin1String(c.text)) << c.longitude;

  const struct {
    double years;
    KPTables::YearsMonthsDays parts;
  } balances[] = {{12.5, {12, 6, 0}}, {1.0625, {1, 0, 22}}, {0, {0, 0, 0}}, {19.999, {19, 11, 29}}};
  for (const auto& c : balances) EXPECT_EQ(KPTables::SplitYears(c.years), c.parts) << c.years;
}

TEST_F(KPCharts, TablesAreFilledOnceForEachCalculator) {
  auto chart = Chart(100, kBodies, kCusps);
  clsKPSystem kp(chart);
  EXPECT_EQ(kp.Sign(kSun), 5);
  const int subLord = kp.SubLord(kSun);
  const double parsFortuna = kp.ParsFortLongi();
  // A calculator keeps what it found even when the chart's store changes under it...
  chart->setLysPlnt(kSun, 250);
  EXPECT_NEAR(kp.PlntLongi(kSun), 148, 1e-9);
  EXPECT_EQ(kp.Sign(kSun), 5);
  EXPECT_EQ(kp.SubLord(kSun), subLord);
  EXPECT_EQ(kp.ParsFortLongi(), parsFortuna);
  // ...and a new one reads the chart afresh.
  clsKPSystem fresh(chart);
  EXPECT_NEAR(fresh.PlntLongi(kSun), 250, 1e-9);
  EXPECT_EQ(fresh.Sign(kSun), 9);
}

}  // namespace
