// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed period tables of the dashas and the Vimshottari balance at birth.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

constexpr double kSpan = 360.0 / 27.0;
constexpr int kYears[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};  // positions 1..9 from Ketu

class DashaPeriods : public ::testing::Test {
 protected:
  void AddYears() {
    for (int n = 1; n <= 9; ++n) f_.AddText(QString::number(n), "LysY1", QString::number(kYears[n - 1]));
  }
  clsPlanets& Moon(double longitude, double ayanamsha = 0) {
    ChartPositions p = ChartFixture::Positions(0, {{7, longitude}});
    p.ayanamsha = ayanamsha;
    return f_.Cast(p);
  }

  ChartFixture f_;
};

TEST_F(DashaPeriods, FixedTables) {
  // By place in the Vimshottari order, Ketu first: the lord (a body number), the Tribhagi
  // period in thirds of a year and the Mudda days.
  const struct {
    int lord;
    int tribhagiThirds;
    int muddaDays;
  } places[] = {{9, 14, 21}, {3, 40, 61}, {1, 12, 18}, {7, 20, 30}, {4, 14, 21},
                {8, 36, 55}, {5, 32, 49}, {6, 38, 58}, {2, 34, 52}};
  // Vimshottari years by body, Sun to Ketu.
  const int yearsOfBody[] = {6, 17, 20, 7, 16, 19, 10, 18, 7};

  int vimshottari = 0;
  double tribhagi = 0;
  int mudda = 0;
  for (int n = 1; n <= 9; ++n) {
    const auto& place = places[n - 1];
    EXPECT_EQ(clsPlanets::GetVimSotPlanetLord(n), place.lord) << n;
    ASSERT_TRUE(clsPlanets::GetVimSotPeriods(n));
    EXPECT_EQ(*clsPlanets::GetVimSotPeriods(n), yearsOfBody[n - 1]) << "body " << n;
    EXPECT_DOUBLE_EQ(*clsPlanets::TriPeriod(n), place.tribhagiThirds / 3.0) << n;
    EXPECT_EQ(*clsPlanets::MuddaCycleNo(n), place.muddaDays) << n;
    vimshottari += *clsPlanets::GetVimSotPeriods(n);
    tribhagi += *clsPlanets::TriPeriod(n);
    mudda += *clsPlanets::MuddaCycleNo(n);
  }
  EXPECT_EQ(clsPlanets::GetVimSotPlanetLord(0), 0);
  EXPECT_EQ(clsPlanets::GetVimSotPlanetLord(10), 0);
  EXPECT_EQ(vimshottari, 120);
  EXPECT_DOUBLE_EQ(tribhagi, 80);
  EXPECT_EQ(mudda, 365);
  EXPECT_EQ(*clsPlanets::TriPeriod(2), 13.333333333333334);

  for (int outside : {0, 10, -1}) {
    EXPECT_FALSE(clsPlanets::TriPeriod(outside)) << outside;
    EXPECT_FALSE(clsPlanets::MuddaCycleNo(outside)) << outside;
  }
  for (int body : {0, 10, 11, 12, -1}) EXPECT_FALSE(clsPlanets::GetVimSotPeriods(body)) << body;
  EXPECT_FALSE(f_.Chart().AgePeriodMethod2(1));
}

TEST_F(DashaPeriods, BalanceAtBirth) {
  AddYears();
  const struct {
    double moon;
    double balance;
  } cases[] = {
      {0, 7},                          // all of Ketu
      {kSpan, 20},                     // all of Venus
      {kSpan - 0.0001, 7 * 0.0001 / kSpan},
      {11.5 * kSpan, 3},               // half of the Sun's 6 years (nakshatra 12)
      {26.75 * kSpan, 17 * 0.25},      // the last quarter of Revati, Mercury's
  };
  for (const auto& c : cases) EXPECT_NEAR(Moon(c.moon).VimBalAtBirth(), c.balance, 1e-9) << c.moon;
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(DashaPeriods, KrishnamurtiBalanceMeasuresTheMoonInThatAyanamsa) {
  AddYears();
  const double kp = Moon(0).KPAyanVal();
  ASSERT_GT(kp, 20.0);
  // The chart's ayanamsha is 5 degrees above the Krishnamurti one: the Moon stands 5 degrees
  // further on, here into Bharani (Venus) from 10 degrees of Ashvini.
  EXPECT_NEAR(Moon(0, kp + 5).VimBalAtBirthKP(), 7 * (kSpan - 5) / kSpan, 1e-9);
  EXPECT_NEAR(Moon(10, kp + 5).VimBalAtBirthKP(), 20 * (2 * kSpan - 15) / kSpan, 1e-9);
  EXPECT_NEAR(Moon(10, kp + 5).VimBalAtBirth(), 7 * (kSpan - 10) / kSpan, 1e-9);
  // Measured back across 0 Aries.
  EXPECT_NEAR(Moon(2, kp - 5).VimBalAtBirthKP(), 17 * 3 / kSpan, 1e-9);
}

TEST_F(DashaPeriods, MissingYearsGiveNothingAndAreAskedAgain) {
  clsPlanets& chart = Moon(0);
  EXPECT_EQ(chart.VimPeriod(1), 0);
  EXPECT_EQ(chart.VimBalAtBirth(), 0);
  ASSERT_EQ(f_.Messages().shown.size(), 2);
  EXPECT_EQ(f_.Messages().shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '1' in 'LysY1'"));

  // Years that are no number count as missing, and are asked for again.
  f_.AddText("2", "LysY1", "twenty");
  EXPECT_EQ(chart.VimPeriod(2), 0);
  f_.Texts().Execute(QStringLiteral("UPDATE CNVT SET Val = '20' WHERE Head = '2'"));
  EXPECT_EQ(chart.VimPeriod(2), 20);

  f_.AddText("1", "LysY1", "7");
  EXPECT_EQ(chart.VimBalAtBirth(), 7);
  // Once read, the years stay with the chart.
  f_.Texts().Execute(QStringLiteral("DELETE FROM CNVT"));
  EXPECT_EQ(chart.VimPeriod(1), 7);
  EXPECT_EQ(f_.Messages().shown.size(), 2);
}

TEST_F(DashaPeriods, NamesAreReadOncePerChart) {
  f_.AddText("3", "X1-", "Sun");
  f_.AddText("6", "Muddacyc", "Rahu");
  f_.AddText("4", "Muddacyc", "Moon");
  f_.AddText("2", "Muddacyc", "Venus");
  f_.AddText("0", "YogiCycleName", "Sankata");
  f_.AddText("7", "YogiCycleLordName", "Venus");
  clsPlanets& chart = Moon(0);
  EXPECT_EQ(chart.VimName(3), QStringLiteral("Sun"));
  EXPECT_EQ(chart.MuddaCycleName(6), QStringLiteral("Rahu"));
  EXPECT_EQ(chart.MuddaCycleName(2.5), QStringLiteral("Venus"));  // halves to even
  EXPECT_EQ(chart.MuddaCycleName(3.5), QStringLiteral("Moon"));
  EXPECT_EQ(chart.YogiCycleName(0), QStringLiteral("Sankata"));
  EXPECT_EQ(chart.YogiCycleLordName(7), QStringLiteral("Venus"));
  f_.Texts().Execute(QStringLiteral("DELETE FROM CNVT"));
  EXPECT_EQ(chart.VimName(3), QStringLiteral("Sun"));
  EXPECT_EQ(chart.MuddaCycleName(6), QStringLiteral("Rahu"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());

  // Outside the cycle's caches: nothing, and nothing asked.
  for (int n : {-1, 11, 1000}) {
    EXPECT_EQ(chart.VimName(n), QString()) << n;
    EXPECT_FALSE(chart.VimPeriod(n)) << n;
    EXPECT_EQ(chart.MuddaCycleName(n), QString()) << n;
  }
  EXPECT_EQ(chart.MuddaCycleName(1e12), QString());
  EXPECT_EQ(chart.MuddaCycleName(10.6), QString());
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

}  // namespace
