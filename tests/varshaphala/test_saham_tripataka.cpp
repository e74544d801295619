// SPDX-License-Identifier: GPL-3.0-or-later
// The sahams of an annual chart and the Tripataka chakra, on made-up charts: the saham
// formula by day and by night, the special sahams, the fruition tests, and the Tripataka
// signs, cells and vedhas.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Functions.h"
#include "support/Births.h"
#include "support/ChartFixture.h"
#include "varshaphala/MadeUpCharts.h"
#include "varshaphala/Saham.h"
#include "varshaphala/Tripataka.h"
#include "varshaphala/Varsha.h"

namespace {

constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;
constexpr int kDay = kDayHour, kNight = kNightHour;

using Sahams = MadeUpCharts;

TEST_F(Sahams, PunyaByDayAndByNight) {
  const struct {
    double lagna, day, night;
  } cases[] = {{70, 130, 40}, {10, 100, 310}, {100, 160, 40}, {40, 100, 340}};
  for (const auto& c : cases) {
    clsSaham day(Chart(c.lagna, {{kMoon, 100}, {kSun, 40}}, kDay));
    clsSaham night(Chart(c.lagna, {{kMoon, 100}, {kSun, 40}}, kNight));
    EXPECT_DOUBLE_EQ(day.Punya(), c.day) << c.lagna;
    EXPECT_DOUBLE_EQ(night.Punya(), c.night) << c.lagna;
  }
}

TEST_F(Sahams, SpecialSahamsFollowTheirOwnRules) {
  const ChartFixture::Bodies bodies = {{kSun, 40},     {kMercury, 200}, {kVenus, 250}, {kMars, 15},
                                       {kJupiter, 310}, {kSaturn, 160},  {kMoon, 100}};
  for (int hour : {kDay, kNight}) {
    const auto chart = Chart(70, bodies, hour);
    const bool day = chart->DayBirth();
    clsSaham s(chart);
    // Roga never gains a sign: its test point is the Lagna itself.
    clsSaham roga(Chart(70, {{kMoon, 100}}, hour));
    EXPECT_DOUBLE_EQ(roga.Roga(), 40);
    // The fixed sahams keep A - B + C at night and test C.
    EXPECT_DOUBLE_EQ(s.Bhatri(), s.CalculateSaham(kJupiter, kSaturn, kLagna, false));
    EXPECT_DOUBLE_EQ(s.Vyapara(), s.CalculateSaham(kMars, kMercury, kLagna, false));
    const int b = day ? kSun : kMoon;
    const int lord = clsPlanets::SignLord(chart->Sign(b)).value_or(0);
    EXPECT_DOUBLE_EQ(s.Karyasiddhi(), s.CalculateSaham(kSaturn, b, lord, false)) << day;
    // Mitra and Gaurava test the Lagna though their C is another point.
    EXPECT_DOUBLE_EQ(s.Gaurava(), s.CalculateSaham(kJupiter, kMoon, kSun, true));
    EXPECT_DOUBLE_EQ(s.Pitri(), s.Raja());
    // Preeti: Shastra - Punya + Lagna by day, Punya - Shastra + Lagna by night.
    const double lagna = 70;
    const double preeti = day ? s.Shastra() - s.Punya() + lagna : s.Punya() - s.Shastra() + lagna;
    const double wrapped = std::fmod(preeti + 720, 360);
    EXPECT_TRUE(std::abs(s.Preeti() - wrapped) < 1e-9 || std::abs(s.Preeti() - std::fmod(wrapped + 30, 360)) < 1e-9)
        << s.Preeti() << " " << wrapped;
    EXPECT_DOUBLE_EQ(s.Preeti(), s.CalculateSaham(kSun, kSun, kLagna, true, s.Shastra(), 1, s.Punya(), 2));
    // A replacement of 0 or below keeps the body's own longitude.
    EXPECT_DOUBLE_EQ(s.CalculateSaham(kJupiter, kSaturn, kLagna, true, -5, 1, 0, 2),
                     s.CalculateSaham(kJupiter, kSaturn, kLagna, true));
    EXPECT_DOUBLE_EQ(s.Jalapatana(), s.CalculateSaham(kSun, kSaturn, kLagna, true, 105, 1));
  }
}

TEST_F(Sahams, NumbersOutsideTheTableAndAFullCircle) {
  clsSaham s(Chart(70, {{kMoon, 100}, {kSun, 40}}));
  EXPECT_EQ(s.SahamLongi(37), 0);
  EXPECT_EQ(s.SahamLongi(0), 0);
  EXPECT_FALSE(clsSaham::CheckIfSahamBenefic(0));
  EXPECT_FALSE(clsSaham::CheckIfSahamBenefic(37));
  EXPECT_TRUE(clsSaham::CheckIfSahamBenefic(1));
  EXPECT_FALSE(clsSaham::CheckIfSahamBenefic(36));
  int benefic = 0;
  for (int n = 1; n <= 36; ++n) benefic += clsSaham::CheckIfSahamBenefic(n);
  EXPECT_EQ(benefic, 26);
  // Roga = 2 x Lagna - Moon lands exactly on the full circle: Aries, lord Mars.
  clsSaham full(Chart(190, {{kMoon, 20}}));
  ASSERT_DOUBLE_EQ(std::fmod(full.Roga(), 360), 0);
  EXPECT_EQ(full.SahamSign(16), 1);
  EXPECT_EQ(clsSaham::SahamLord(full.SahamSign(16)), kMars);
}

TEST_F(Sahams, FruitionScoresOnlyInTwenties) {
  EXPECT_EQ(clsSaham::FructifyResult(100), 3);
  EXPECT_EQ(clsSaham::FructifyResult(80), 2);
  for (int score : {60, 40, 20, 0}) EXPECT_EQ(clsSaham::FructifyResult(score), 0) << score;
  // The pairs as handed down: (300, 300) for a benefic, (124, 240) for a malefic.
  EXPECT_EQ(clsSaham::EleventhLordTest(true, 302, 310), 0);
  EXPECT_EQ(clsSaham::EleventhLordTest(true, 298, 310), 20);
  EXPECT_EQ(clsSaham::EleventhLordTest(false, 130, 200), 20);
  EXPECT_EQ(clsSaham::EleventhLordTest(false, 130, 250), 0);
  EXPECT_EQ(clsSaham::EighthLordTest(true, 92), 0);
  EXPECT_EQ(clsSaham::EighthLordTest(false, 92), 20);
  EXPECT_EQ(clsSaham::EighthLordTest(true, 100), 20);
  clsSaham s(Chart(70, {{kSun, 40}, {kMercury, 200}, {kVenus, 250}, {kMars, 15}, {kJupiter, 310}, {kSaturn, 160}, {kMoon, 100}}));
  for (int n = 1; n <= 36; ++n) {
    const int result = s.IsSahamResultFructifies(n);
    EXPECT_TRUE(result == 0 || result == 2 || result == 3) << n;
  }
}

TEST_F(Sahams, TheCalculatorKeepsOneSahamObjectAYear) {
  clsVarsha year(Chart(10, {}), Chart(70, {{kMoon, 100}, {kSun, 40}}), 3);
  EXPECT_EQ(&year.Saham(), &year.Saham());
  EXPECT_DOUBLE_EQ(year.Saham().Punya(), 130);
  clsVarsha next(Chart(10, {}), Chart(70, {{kMoon, 100}, {kSun, 40}}), 4);
  EXPECT_NE(&year.Saham(), &next.Saham());
}

TEST_F(Sahams, TripatakaSignsMoveByTheirCycles) {
  // Sun in Aries (1), Mercury 2, Venus 3, Mars 4, Jupiter 5, Saturn 6, Moon 7, Rahu 8, Ketu 2.
  const ChartFixture::Bodies bodies = {{kSun, 5},  {kMercury, 35}, {kVenus, 65}, {kMars, 95}, {kJupiter, 125},
                                       {kSaturn, 155}, {kMoon, 185}, {8, 215},     {9, 35}};
  auto year = [&](int offset) { return clsVarsha(Chart(10, {}), Chart(100, bodies), offset); };
  const clsVarsha first = year(0);
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(first.TriSign(b), b == 8 ? 8 : b) << b;
  EXPECT_EQ(first.TriSign(0), 4);
  const clsVarsha fourth = year(3);
  for (int b : {kSun, kMercury, kVenus, kJupiter, kSaturn}) EXPECT_EQ(fourth.TriSign(b), Functions::WrapSign(b - 1)) << b;
  EXPECT_EQ(fourth.TriSign(kMars), 7);
  EXPECT_EQ(fourth.TriSign(8), 11);
  EXPECT_EQ(fourth.TriSign(kMoon), 10);
  const clsVarsha sixth = year(5);
  EXPECT_EQ(sixth.TriSign(kMars), 3);
  EXPECT_EQ(sixth.TriSign(8), 7);
  EXPECT_EQ(year(8).TriSign(kMoon), 6);
  for (int offset = 0; offset < 12; ++offset) {
    const clsVarsha v = year(offset);
    EXPECT_EQ(v.TriSign(9), Functions::WrapSign(v.TriSign(8) + 6)) << offset;
    EXPECT_EQ(v.TriSign(0), 4);
    EXPECT_EQ(v.TriHouse(0), 1);
  }
}

TEST(Tripataka, CellsAndVedhasFollowTheFigure) {
  EXPECT_EQ(Tripataka::Cell(5, 5), 0);
  EXPECT_EQ(Tripataka::Cell(4, 5), 11);
  EXPECT_EQ(Tripataka::Cell(1, 5), 8);
  // Every cell lies on three lines.
  for (int cell = 0; cell < 12; ++cell) {
    int lines = 0;
    for (int other = 0; other < 12; ++other) lines += Tripataka::CellsJoined(cell, other);
    EXPECT_EQ(lines, 3) << cell;
  }
  // With the Lagna in Aries sign 8 meets 3, 9 and 12.
  for (int sign = 1; sign <= 12; ++sign) {
    EXPECT_EQ(Tripataka::InVedha(8, sign, 1), sign == 3 || sign == 9 || sign == 12) << sign;
  }
  // The vedhas turn with the Lagna: in Leo, Leo meets 8, 11 and 2.
  for (int sign = 1; sign <= 12; ++sign) {
    EXPECT_EQ(Tripataka::InVedha(5, sign, 5), sign == 8 || sign == 11 || sign == 2) << sign;
    EXPECT_FALSE(Tripataka::InVedha(sign, sign, 5));
    for (int other = 1; other <= 12; ++other) EXPECT_EQ(Tripataka::InVedha(sign, other, 7), Tripataka::InVedha(other, sign, 7));
  }
}

}  // namespace
