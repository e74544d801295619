// SPDX-License-Identifier: GPL-3.0-or-later
// Panchanga numbers from the Sun and Moon, their names, and the calendar members.
#include <gtest/gtest.h>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

// Checks the numbers a chart derives from the Moon's lead over the Sun and from the sum of the
// two, mostly on and just beside the bounds where a number changes. Cast places the Sun at index 1
// and the Moon at index 7 and returns the chart to read. Names come from text rows that a test
// adds first under a number and a category, and a failed lookup shows up in the recorded messages.
// The static functions for months, weekdays, taras and elements are called without a cast.
class Panchanga : public ::testing::Test {
 protected:
  clsPlanets& Cast(double sun, double moon) { return f_.Cast(0, {{1, sun}, {7, moon}}); }
  ChartFixture f_;
};

// A tithi is a 12-degree step of Moon minus Sun, counted from 1 after wrapping into the circle.
// Sun 10 and Moon 9.5 give -0.5, so 359.5 and tithi 30; Sun 200 and Moon 20 give 180, which
// already opens tithi 16.
TEST_F(Panchanga, TithiPadaAndYoga) {
  const struct {
    double sun, moon;
    int tithi;
  } tithis[] = {{10, 9.5, 30}, {10, 10, 1}, {0, 179.9, 15}, {0, 180, 16}, {200, 20, 16}, {359, 358.9, 30}};
  for (const auto& c : tithis) EXPECT_EQ(Cast(c.sun, c.moon).Tithi(), c.tithi) << c.sun << " " << c.moon;

  // The quarter bounds are the written decimals, not thirds of the span.
  const struct {
    double moon;
    double pada;
  } padas[] = {{360.0 / 27, 4}, {3.333333333, 1}, {3.3333333334, 2}, {6.6666667, 2}, {10, 3},
               {0, 4}, {360.0 / 27 + 1, 1}, {359.9, 4}};
  // A quarter keeps its upper end: 360/27 is still pada 4 and a degree later pada 1 begins. Moon 0
  // counts as the end of the last span, so it gives 4, not 1.
  for (const auto& c : padas) EXPECT_EQ(Cast(0, c.moon).Pada(), c.pada) << c.moon;

  // The yoga counts steps of 360/27 degrees in the sum of both longitudes. 359.5 twice is 719,
  // wrapped to 359, hence 27; 10 + 30 = 40 is exactly three steps and opens the fourth.
  const struct {
    double sun, moon;
    int yoga;
  } yogas[] = {{0, 359.9, 27}, {180, 180, 1}, {359.5, 359.5, 27}, {0, 0, 1}, {10, 30, 4}};
  for (const auto& c : yogas) {
    EXPECT_EQ(Cast(c.sun, c.moon).YogaNumber(), c.yoga) << c.sun + c.moon;
    EXPECT_EQ(f_.Chart().TithiValue(), Functions::WrapLongitude(c.moon - c.sun));
  }
}

TEST_F(Panchanga, Karana) {
  // The rows K1 to K11 make a name reveal which number its lookup used.
  for (int n = 1; n <= 11; ++n) f_.AddText(QString::number(n), QStringLiteral("KARAN"), QStringLiteral("K%1").arg(n));
  const struct {
    double elongation;
    int byName, number;
  } cases[] = {
      {0, 11, 11},    {3, 11, 11},   {6, 11, 1},   {6.5, 1, 1},   {12.5, 2, 2},  {47.9, 7, 7},
      {48, 1, 1},     {48.1, 1, 1},  {90, 1, 1},   {300, 1, 1},   {341, 7, 7},   {342, 8, 8},
      {345, 8, 8},    {348, 8, 8},   {350, 9, 9},  {354, 9, 9},   {359, 10, 10},
  };
  // Half-tithis are 6 degrees wide: 11 comes first, then 1 to 7 repeat up to 342, then 8, 9 and 10
  // follow. At 90, half-tithi 15 counted from 0 gives (15 - 1) % 7 + 1 = 1. Exactly at 6 the name
  // still uses 11 while the number is already 1, so the two are checked apart. 348 and 354 stay
  // with the karana that ends there.
  for (const auto& c : cases) {
    clsPlanets& chart = Cast(0, c.elongation);
    EXPECT_EQ(chart.KaranNumber(), c.number) << c.elongation;
    EXPECT_EQ(chart.KaranName(), QStringLiteral("K%1").arg(c.byName)) << c.elongation;
  }
  // The elongation is the Moon's distance ahead of the Sun, across 0 Aries too.
  EXPECT_EQ(Cast(350, 6.5).KaranNumber(), 2);
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Panchanga, NamesFromTheTexts) {
  f_.AddText(QStringLiteral("16"), QStringLiteral("Tithi"), QStringLiteral("Pratipada"));
  f_.AddText(QStringLiteral("1"), QStringLiteral("Yoga"), QStringLiteral("Vishkambha"));
  f_.AddText(QStringLiteral("7"), QStringLiteral("IndianMonths"), QStringLiteral("Kartika"));
  // An elongation of 180 selects tithi 16, and the sum 180 is 13.5 yoga steps, hence yoga 14.
  clsPlanets& chart = Cast(0, 180);
  EXPECT_EQ(chart.TithiName(), QStringLiteral("Pratipada"));
  EXPECT_EQ(chart.YogaName(), QString());  // yoga 14: no row
  EXPECT_EQ(chart.FindYoga(1), QStringLiteral("Vishkambha"));
  EXPECT_EQ(chart.GetVikramiMonth(7), QStringLiteral("Kartika"));
  // The missing yoga gives an empty name and one message; the lookups that found rows add none.
  ASSERT_EQ(f_.Messages().shown.size(), 1);
  EXPECT_EQ(f_.Messages().shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '14' in 'Yoga'"));
}

TEST_F(Panchanga, TithiHalvesAndTypes) {
  EXPECT_EQ(clsPlanets::TithiShuklaKrishna(15), 1);
  EXPECT_EQ(clsPlanets::TithiShuklaKrishna(16), 2);
  // The types follow the tithi modulo 5, except that multiples of 5 give 1, as 5 and 30 show. 31
  // and 0 lie outside the month and give 0.
  const int types[][2] = {{1, 1}, {2, 2}, {4, 4}, {5, 1}, {6, 1}, {29, 4}, {30, 1}, {31, 0}, {0, 0}};
  for (const auto& t : types) EXPECT_EQ(clsPlanets::GetTithiType(t[0]), t[1]) << t[0];
}

TEST_F(Panchanga, WeekdayLords) {
  // 1 January 2000 was a Saturday.
  EXPECT_EQ(Cast(0, 0).WeekDayLord(), 6);
  f_.Chart().Person().setDay(2);
  EXPECT_EQ(Cast(0, 0).WeekDayLord(), 1);
  // Indexed from Sunday, with the chart's body numbers: Sun 1, Moon 7, Mars 4, Mercury 2, Jupiter
  // 5, Venus 3, Saturn 6.
  const int lords[] = {1, 7, 4, 2, 5, 3, 6};
  for (int d = 1; d <= 7; ++d) {
    EXPECT_EQ(clsPlanets::WeekDayLordOfDay(d), lords[d - 1]);
    EXPECT_EQ(clsPlanets::WeekDayLordFromDay(d), lords[d - 1]);
  }
  // The two functions agree on days 1 to 7 but report a bad day differently: an empty optional
  // here, 0 from the other.
  EXPECT_FALSE(clsPlanets::WeekDayLordOfDay(0).has_value());
  EXPECT_EQ(clsPlanets::WeekDayLordFromDay(8), 0);
}

TEST_F(Panchanga, VikramiMonth) {
  // This date is 182 days into the cycle, past the 58 shifted days, so the table sees the plain
  // 30-degree months. 360 still counts as month 12, while -1 and 361 give 0.
  const OleDate outside = OleDate::FromParts(2005, 1, 1);
  const struct {
    double sun;
    int month;
  } months[] = {{0, 1}, {29.9, 1}, {30, 2}, {269.9, 9}, {270, 10}, {299.9, 10}, {300, 11},
                {305, 11}, {329.9, 11}, {330, 12}, {359.9, 12}, {360, 12}, {-1, 0}, {361, 0}};
  for (const auto& m : months) EXPECT_EQ(clsPlanets::VikramiMonth(m.sun, outside), m.month) << m.sun;
  // The first 58 days of each 1034-day cycle from 3 July 2004 belong to the month before.
  EXPECT_EQ(clsPlanets::VikramiMonth(305, OleDate::FromParts(2004, 7, 3, 10)), 10);
  // Sun 15 is month 1, and the month before it wraps to 12.
  EXPECT_EQ(clsPlanets::VikramiMonth(15, OleDate::FromParts(2004, 7, 3, 10)), 12);
  EXPECT_EQ(clsPlanets::VikramiMonth(100, OleDate::FromParts(2004, 8, 30)), 3);     // hour 1392
  EXPECT_EQ(clsPlanets::VikramiMonth(100, OleDate::FromParts(2004, 8, 30, 1)), 4);  // hour 1393
  EXPECT_EQ(clsPlanets::VikramiMonth(100, OleDate::FromParts(2004, 7, 2, 23)), 4);  // before it
  // 1034 days later the next cycle starts, so month 4 is shifted to 3 again.
  EXPECT_EQ(clsPlanets::VikramiMonth(100, OleDate::FromParts(2004, 7, 3).AddDays(1034)), 3);
}

TEST_F(Panchanga, WesternSunSign) {
  const char* heads[] = {"ARIES", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                         "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  // The local name is looked up by the sign's English name, the English text by its number, so
  // both sets of rows are needed.
  for (int n = 1; n <= 12; ++n) {
    f_.AddText(QString::fromLatin1(heads[n - 1]), QStringLiteral("SunSign"), QStringLiteral("local %1").arg(n));
    f_.AddText(QString::number(n), QStringLiteral("SunSignEngNum"), QStringLiteral("english %1").arg(n));
  }
  const struct {
    int day, month, sign;
  } cases[] = {{23, 8, 5}, {24, 8, 6}, {19, 2, 11}, {20, 2, 12}, {20, 3, 12}, {21, 3, 1},
               {21, 5, 2}, {22, 5, 3}, {22, 12, 10}, {20, 1, 10}, {21, 1, 11}, {31, 12, 10}};
  for (const auto& c : cases) {
    clsPerson& r = f_.Chart().Person();
    r.setDay(c.day);
    r.setMonth(c.month);
    // No bodies are passed, because the sign follows from the birth day and month. The cases sit
    // on either side of the change dates, and Capricorn runs over the year's end.
    f_.Cast(0, {});
    EXPECT_EQ(f_.Chart().FindSunSign(), QStringLiteral("local %1").arg(c.sign)) << c.day << "/" << c.month;
    EXPECT_EQ(f_.Chart().FindSunSignEng(), QStringLiteral("english %1").arg(c.sign)) << c.day << "/" << c.month;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Panchanga, TaraNakshatra28AndElements) {
  // The tara counts from the first nakshatra to the second inclusively, in nines. From 10 to 1 is
  // 19 steps across the end of the 27, and 19 leaves 1.
  EXPECT_EQ(clsPlanets::GetTaraNum(5, 5), 1);
  EXPECT_EQ(clsPlanets::GetTaraNum(5, 13), 9);
  EXPECT_EQ(clsPlanets::GetTaraNum(10, 1), 1);
  EXPECT_EQ(clsPlanets::GetTaraNum(1, 27), 9);

  // Nakshatra 28 is cut in between 21 and 22, so 280.54 gives 28 although the equal 27-fold
  // division starts 22 at 280.
  const struct {
    double moon;
    int nakshatra;
  } moons[] = {{0, 1}, {276.39, 21}, {276.4, 28}, {280.54, 28}, {280.55, 22}, {359.9, 27}};
  for (const auto& m : moons) EXPECT_EQ(Cast(0, m.moon).Nak28GetNakshatra(), m.nakshatra) << m.moon;

  // Four elements repeat through the twelve signs; 0 and 13 are no signs and give 0.
  const int elements[] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 0};
  for (int s = 0; s <= 13; ++s) EXPECT_EQ(clsPlanets::GetRashiElement(s), elements[s]) << s;
}

}  // namespace
