// SPDX-License-Identifier: GPL-3.0-or-later
// The six avastha schemes as state numbers, over charts cast from stated longitudes.
#include <gtest/gtest.h>

#include <vector>

#include "strengths/Avasthas.h"
#include "support/ChartFixture.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

using Scheme = std::optional<int> (*)(const clsPlanets&, int);

struct StateCase {
  const char* what;
  // Bodies not listed stand at 0 Aries; the Lagna is in Cancer.
  std::vector<std::pair<int, double>> bodies;
  int body;
  Scheme scheme;
  const char* schemeName;
  std::optional<int> state;
};

#define SCHEME(n) &Avasthas::Avastha##n, #n "-state"

const StateCase kCases[] = {
    // The Sun alone in Libra, its debilitation sign, whose lord Venus is its enemy.
    {"Sun alone in Libra", {{kSun, 190}}, kSun, SCHEME(3), 3},
    {"Sun alone in Libra", {{kSun, 190}}, kSun, SCHEME(9), 8},
    {"Sun alone in Libra", {{kSun, 190}}, kSun, SCHEME(10), 4},
    {"Sun alone in Libra", {{kSun, 190}}, kSun, SCHEME(6), 4},

    // Bands of six degrees, counted back from the end of an even sign.
    {"6 deg of odd Aries", {{kMars, 6}}, kMars, SCHEME(5), 1},
    {"6 deg of even Taurus", {{kMars, 36}}, kMars, SCHEME(5), 5},
    {"24.5 deg of even Taurus", {{kMars, 54.5}}, kMars, SCHEME(5), 1},
    {"18.5 deg of odd Leo", {{kMars, 138.5}}, kMars, SCHEME(5), 4},
    {"0 deg of Taurus counts 30 of Aries", {{kMars, 30}}, kMars, SCHEME(5), 1},
    {"0 deg of Gemini counts 30 of Taurus", {{kMars, 60}}, kMars, SCHEME(5), 5},
    {"longitude exactly 0", {{kMars, 0}}, kMars, SCHEME(5), std::nullopt},

    // One degree past the combustion orb, ahead of the Sun.
    {"Mercury 7.5 deg ahead of the Sun", {{kSun, 10}, {kMercury, 17.5}, {kMars, 200}}, kMercury, SCHEME(10), 5},
    {"Mercury 7.5 deg behind the Sun, in its enemy's sign",
     {{kSun, 17.5}, {kMercury, 10}, {kMars, 200}, {kSaturn, 200}, {kRahu, 200}, {kKetu, 300}},
     kMercury, SCHEME(10), 7},
    {"Mercury 8 deg ahead across 0 Aries", {{kSun, 355}, {kMercury, 3}, {kMars, 200}}, kMercury, SCHEME(10), 5},
    {"Moon 12.5 deg ahead of the Sun", {{kSun, 300}, {kMoon, 312.5}}, kMoon, SCHEME(10), 5},
    {"Jupiter 10.5 deg ahead is past the band", {{kSun, 300}, {kJupiter, 310.5}}, kJupiter, SCHEME(10), 9},

    // Jupiter in its own sign is never 6-state 2.
    {"Jupiter in Sagittarius", {{kJupiter, 250}}, kJupiter, SCHEME(6), std::nullopt},
    {"Jupiter exalted in Cancer", {{kJupiter, 100}}, kJupiter, SCHEME(6), 1},
    {"Mars with Jupiter in Cancer", {{kJupiter, 100}, {kMars, 105}}, kMars, SCHEME(6), 2},
    {"Venus with Jupiter in Aries", {{kJupiter, 10}, {kVenus, 15}}, kVenus, SCHEME(6), 2},

    // Malefics always share a sign with themselves once the earlier tests fail.
    {"Mars in Cancer with its lord", {{kSun, 200}, {kMars, 100}, {kMoon, 110}}, kMars, SCHEME(9), 7},
    {"Saturn in Aries with its lord", {{kSun, 200}, {kSaturn, 10}}, kSaturn, SCHEME(9), 7},
    {"Rahu in Scorpio with its lord", {{kSun, 200}, {kRahu, 220}, {kMars, 215}}, kRahu, SCHEME(9), 7},
    {"Ketu in Taurus with its lord", {{kSun, 200}, {kKetu, 40}, {kVenus, 45}}, kKetu, SCHEME(9), 7},
    {"Mars in Aquarius", {{kSun, 200}, {kMars, 310}}, kMars, SCHEME(10), 6},
    {"Saturn in Aries", {{kSun, 200}, {kSaturn, 10}}, kSaturn, SCHEME(10), 6},
    {"Rahu in Aries", {{kSun, 200}, {kRahu, 15}}, kRahu, SCHEME(10), 6},
    {"Ketu in Leo", {{kSun, 200}, {kKetu, 130}}, kKetu, SCHEME(10), 6},
    // The 5th sign from the Lagna (Scorpio from Cancer) with Saturn.
    {"Moon in the 5th with Saturn", {{kSun, 200}, {kMoon, 220}, {kSaturn, 225}}, kMoon, SCHEME(6), 3},
};

TEST(Avasthas, StatesOfTheFirstHitSchemes) {
  for (const StateCase& c : kCases) {
    ChartFixture f;
    ChartPositions p = ChartFixture::Positions(100, {});
    for (const auto& [body, longitude] : c.bodies) p.bodies[static_cast<size_t>(body)] = longitude;
    const clsPlanets& chart = f.Cast(p);
    EXPECT_EQ(c.scheme(chart, c.body), c.state) << c.what << ", " << c.schemeName;
  }
}

TEST(Avasthas, NavamshaCountedWithinTheSign) {
  const struct {
    double longitude;
    int navamsha;
  } cases[] = {{5, 2}, {29, 9}, {60, 10}, {0, 1}, {3.33, 1}, {93.34, 2}};
  for (const auto& c : cases) EXPECT_EQ(Avasthas::NavamshaInSign(c.longitude), c.navamsha) << c.longitude;
}

TEST(Avasthas, TwelveStatesWrapAroundTwelve) {
  const struct {
    int sign, ghatis, nakshatra, serial, navamsha;
    int state;
  } cases[] = {
      {11, 0, 1, 1, 1, 12},   // x = 12
      {12, 0, 1, 1, 1, 1},    // x = 13
      {1, -2, 1, 1, 1, 12},   // x = 0
      {1, -5, 1, 1, 1, 9},    // x = -3
      {1, 0, 27, 9, 10, 7},   // x = 2431, the largest product
      {5, 30, 3, 2, 4, 11},   // x = 59
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Avasthas::Avastha12State(c.sign, c.ghatis, c.nakshatra, c.serial, c.navamsha), c.state)
        << c.sign << " + " << c.ghatis << " + " << c.nakshatra << " x " << c.serial << " x " << c.navamsha;
  }
}

TEST(Avasthas, GhatisAreRaisedToTheNextWholeNumberWithinOneToSixty) {
  const struct {
    double elapsed, length;
    int ghatis;
  } cases[] = {
      {0.0, 24.0, 1},            // the moment of sunrise is in the first ghati
      {1e-6, 24.0, 1},           // a moment after it
      {0.4, 24.0, 1},            // exactly one ghati
      {0.4000001, 24.0, 2},      // and on into the second
      {12.0, 24.0, 30},          // exactly half the day
      {2.75, 23.99, 7},          // 6.88
      {23.9999, 24.0, 60},       // the last moment before the next sunrise
      {15.716, 18.4528, 52},     // a short day: 51.10
      {30.0, 29.7, 60},          // never past the day's last ghati
      {-0.01, 24.0, 1},          // never before its first
      {6.0, 0.0, 15},            // a day of no length counts as a whole one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Avasthas::Ghatis(c.elapsed, c.length), c.ghatis) << c.elapsed << " of " << c.length;
  }
}

TEST(Avasthas, TheGhatisCountTheCorrectedZoneTime) {
  const auto ghatisAt = [](int hour, const QString& correction) {
    ChartFixture f;
    clsPerson& person = f.Chart().Person();
    person.setGMTDIFF(QStringLiteral("5.5"));
    person.setHour(hour);
    person.setMinutes(5);
    if (!correction.isEmpty()) {
      person.setTimeCorr(correction);
      person.setTimeCorrInde(1);
    }
    return Avasthas::BirthGhatis(f.Cast(100, {}));
  };
  // An hour of summer time, taken off the clock: 10:05 counts as 9:05, some two and a half
  // ghatis before the uncorrected 10:05.
  EXPECT_EQ(ghatisAt(10, QStringLiteral("-01.00")), ghatisAt(9, QString()));
  EXPECT_LT(ghatisAt(10, QStringLiteral("-01.00")), ghatisAt(10, QString()));
}

TEST(Avasthas, BirthsBeforeSunriseCountOnFromTheSunriseBefore) {
  // Delhi on 1 January 2000, sunrise about 7:18 local time.
  const struct {
    int hour, minutes;
    int low, high;
  } cases[] = {{4, 0, 51, 53}, {7, 0, 59, 60}, {12, 0, 11, 13}, {23, 30, 40, 42}};
  for (const auto& c : cases) {
    ChartFixture f;
    clsPerson& person = f.Chart().Person();
    person.setGMTDIFF(QStringLiteral("5.5"));
    person.setHour(c.hour);
    person.setMinutes(c.minutes);
    const clsPlanets& chart = f.Cast(100, {{kSun, 256.0}, {kMoon, 200.0}});
    const int ghatis = Avasthas::BirthGhatis(chart);
    EXPECT_GE(ghatis, c.low) << c.hour << ":" << c.minutes;
    EXPECT_LE(ghatis, c.high) << c.hour << ":" << c.minutes;
    const std::array<int, 9> states = Avasthas::Avastha12(chart);
    for (int body = 1; body <= 9; ++body) {
      const int expected = Avasthas::Avastha12State(chart.PlanetRashiNum(body), ghatis, chart.NakOf(body),
                                                    clsPlanets::PlanetSerialNumber(body),
                                                    Avasthas::NavamshaInSign(*chart.PlanetLongi(body)));
      EXPECT_EQ(states[static_cast<size_t>(body - 1)], expected) << c.hour << ":" << c.minutes << " body " << body;
    }
  }
}

}  // namespace
