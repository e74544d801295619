// SPDX-License-Identifier: GPL-3.0-or-later
// The Tribhagi, Yogini and Shat Trimsha pages' periods, from the Moon and a naive local
// birth moment.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "dashas/DashaCommon.h"
#include "dashas/TribhagiDasha.h"
#include "dashas/YoginiDasha.h"

namespace {

using namespace Dashas;

// Positions of the Vimshottari order.
constexpr int kKetu = 1, kVenus = 2, kSun = 3, kMoon = 4, kMars = 5, kRahu = 6, kJupiter = 7, kSaturn = 8,
              kMercury = 9;

OleDate At(int y, int mo, int d, int h = 0, int mi = 0) { return OleDate::FromParts(y, mo, d, h, mi); }

QString Text(OleDate d) { return DateText(d); }

// Whole days between two moments that share their time of day.
int DaysBetween(OleDate from, OleDate to) { return static_cast<int>(std::lround(to.Days() - from.Days())); }

// The invariants of every Tribhagi page: boxes chained, the last row ends with its box,
// the rows run in time order from the box's own lord.
void ExpectWellFormed(const TribhagiBoxes& boxes) {
  for (size_t k = 0; k < boxes.size(); ++k) {
    const TribhagiBox& box = boxes[k];
    EXPECT_EQ(box.Rows[8].End, box.To) << "box " << k + 1;
    EXPECT_EQ(box.Rows[0].Lord, box.Lord) << "box " << k + 1;
    if (k > 0) {
      EXPECT_EQ(box.From, boxes[k - 1].To) << "box " << k + 1;
      EXPECT_EQ(DaysBetween(box.From, box.To), TribhagiMahaDays(box.Lord)) << "box " << k + 1;
    }
    for (size_t i = 1; i < 9; ++i) EXPECT_LT(box.Rows[i - 1].End, box.Rows[i].End) << "box " << k + 1;
  }
}

TEST(TribhagiPage, WorkedExampleOfAMoonAtOneHundredDegrees) {
  const OleDate birth = At(2000, 1, 1);
  const TribhagiBoxes boxes = TriBhagi(100.0, birth);
  // Saturn, half of nakshatra 8 to run: 38/3 x 0.5 years = 2313 days.
  EXPECT_EQ(boxes[0].Lord, kSaturn);
  EXPECT_EQ(boxes[0].From, birth);
  EXPECT_EQ(DaysBetween(birth, boxes[0].To), 2313);
  EXPECT_EQ(Text(boxes[0].To), QStringLiteral("02/05/2006"));
  const char* const rows[] = {"03/09/1995", "19/06/1997", "16/03/1998", "25/04/2000", "12/12/2000",
                              "02/01/2002", "29/09/2002", "23/08/2004", "02/05/2006"};
  const int rowLords[] = {kSaturn, kMercury, kKetu, kVenus, kSun, kMoon, kMars, kRahu, kJupiter};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(Text(boxes[0].Rows[i].End), QString::fromLatin1(rows[i])) << "row " << i + 1;
    EXPECT_EQ(boxes[0].Rows[i].Lord, rowLords[i]) << "row " << i + 1;
  }
  struct Box {
    int lord;
    const char* to;
  };
  const Box later[] = {{kMercury, "01/09/2017"}, {kKetu, "03/05/2022"},  {kVenus, "02/09/2035"},
                       {kSun, "02/09/2039"},     {kMoon, "03/05/2046"},  {kMars, "02/01/2051"},
                       {kRahu, "02/01/2063"},    {kJupiter, "02/09/2073"}};
  for (size_t k = 1; k < 9; ++k) {
    EXPECT_EQ(boxes[k].Lord, later[k - 1].lord) << "box " << k + 1;
    EXPECT_EQ(Text(boxes[k].To), QString::fromLatin1(later[k - 1].to)) << "box " << k + 1;
  }
  ExpectWellFormed(boxes);
}

TEST(TribhagiPage, StartingLordAndBalance) {
  const OleDate birth = At(2000, 1, 1, 18, 45);
  // At 0 (and at a full circle) Ketu's whole 1705 days run from the birth; its own row takes
  // what the eight others leave.
  for (double moon : {0.0, 360.0}) {
    const TribhagiBoxes boxes = TriBhagi(moon, birth);
    EXPECT_EQ(boxes[0].Lord, kKetu) << moon;
    EXPECT_EQ(Text(boxes[0].To), QStringLiteral("01/09/2004")) << moon;
    EXPECT_EQ(DaysBetween(birth, boxes[0].Rows[0].End), 101) << moon;
    EXPECT_EQ(Text(boxes[0].Rows[0].End), QStringLiteral("11/04/2000")) << moon;
    ExpectWellFormed(boxes);
  }
  // Nakshatra 19 reduces to Ketu by two digit sums.
  EXPECT_EQ(TriBhagi(245.0, birth)[0].Lord, kKetu);
  // The last moments of nakshatra 27: Mercury with less than half a day, so the first box
  // is over on the birth date and all its rows end on or before it.
  const TribhagiBoxes last = TriBhagi(359.9999, birth);
  EXPECT_EQ(last[0].Lord, kMercury);
  EXPECT_EQ(Text(last[0].From), QStringLiteral("01/01/2000"));
  EXPECT_EQ(Text(last[0].To), QStringLiteral("01/01/2000"));
  EXPECT_EQ(last[0].Rows[8].Lord, kSaturn);
  for (const TribhagiRow& row : last[0].Rows) EXPECT_LE(row.End, birth);
  EXPECT_EQ(last[1].Lord, kKetu);
  ExpectWellFormed(last);
}

TEST(TribhagiPage, RoundedAntardashasNeedNotFillTheMahadasha) {
  const std::vector<int> ketu = {99, 284, 85, 142, 99, 256, 227, 270, 241};
  std::vector<int> days;
  for (int sub = kKetu, i = 0; i < 9; ++i, sub = sub % 9 + 1) days.push_back(TribhagiSubDays(kKetu, sub));
  EXPECT_EQ(days, ketu);
  EXPECT_EQ(std::accumulate(days.begin(), days.end(), 0), 1703);
  EXPECT_EQ(TribhagiMahaDays(kKetu), 1705);
  int venus = 0;
  for (int sub = 1; sub <= 9; ++sub) venus += TribhagiSubDays(kVenus, sub);
  EXPECT_EQ(venus, 4871);
  EXPECT_EQ(TribhagiMahaDays(kVenus), 4870);
  const int whole[] = {1705, 4870, 1461, 2435, 1705, 4383, 3896, 4627, 4140};
  for (int lord = 1; lord <= 9; ++lord) EXPECT_EQ(TribhagiMahaDays(lord), whole[lord - 1]) << lord;
}

TEST(YoginiPage, StartingPeriodOfEachNakshatra) {
  // By period (0 is the eighth), the Moon's nakshatras that start it. Yogini: Mangala (1) at
  // Ardra, Chitra and Shravana ... Sankata (0) at Mrigashira, Hasta and Uttara Ashadha.
  const std::vector<std::vector<int>> yogini = {{5, 13, 21},     {6, 14, 22},  {7, 15, 23}, {8, 16, 24},
                                                {1, 9, 17, 25},  {2, 10, 18, 26}, {3, 11, 19, 27}, {4, 12, 20}};
  const std::vector<std::vector<int>> shat = {{2, 10, 18},     {3, 11, 19, 22}, {4, 12, 20, 23}, {5, 13, 21, 24},
                                              {6, 14, 25},     {7, 15, 26},     {8, 16, 27},     {1, 9, 17}};
  std::vector<int> yoginiSeen(28, 0), shatSeen(28, 0);
  for (int s = 0; s < 8; ++s) {
    for (int n : yogini[static_cast<size_t>(s)]) {
      EXPECT_EQ(YoginiStart(n), s) << "nakshatra " << n;
      ++yoginiSeen[static_cast<size_t>(n)];
    }
    for (int n : shat[static_cast<size_t>(s)]) {
      EXPECT_EQ(ShatTrimshaStart(n), s) << "nakshatra " << n;
      ++shatSeen[static_cast<size_t>(n)];
    }
  }
  // Each table names every nakshatra once.
  for (int n = 1; n <= 27; ++n) EXPECT_TRUE(yoginiSeen[static_cast<size_t>(n)] == 1 && shatSeen[static_cast<size_t>(n)] == 1) << n;
}

TEST(YoginiPage, WholePeriodsRoundHalvesToEven) {
  const int days[] = {365, 730, 1096, 1461, 1826, 2192, 2557, 2922};
  for (int years = 1; years <= 8; ++years) EXPECT_EQ(YoginiDays(years), days[years - 1]) << years;
}

TEST(YoginiPage, RowsOfBothTables) {
  const OleDate birth = At(2000, 1, 1);
  struct Row {
    int period;
    int years;
    const char* end;
  };
  struct Case {
    double moon;
    Row yogini[2];
    Row shat[2];
  };
  const Case cases[] = {
      {0.0, {{4, 4, "01/01/2004"}, {5, 5, "31/12/2008"}}, {{7, 7, "01/01/2007"}, {0, 8, "01/01/2015"}}},
      {360.0, {{4, 4, "01/01/2004"}, {5, 5, "31/12/2008"}}, {{7, 7, "01/01/2007"}, {0, 8, "01/01/2015"}}},
      {100.0, {{3, 3, "02/07/2001"}, {4, 4, "02/07/2005"}}, {{6, 6, "01/01/2003"}, {7, 7, "01/01/2010"}}},
  };
  for (const Case& c : cases) {
    const YoginiRows yogini = YoginiDashaJanm(c.moon, birth);
    const YoginiRows shat = ShatTrimshaDasha(c.moon, birth);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(yogini[i].Period, c.yogini[i].period) << c.moon << " row " << i;
      EXPECT_EQ(yogini[i].Years, c.yogini[i].years) << c.moon << " row " << i;
      EXPECT_EQ(DateText(yogini[i].End), QString::fromLatin1(c.yogini[i].end)) << c.moon << " row " << i;
      EXPECT_EQ(shat[i].Period, c.shat[i].period) << c.moon << " row " << i;
      EXPECT_EQ(shat[i].Years, c.shat[i].years) << c.moon << " row " << i;
      EXPECT_EQ(DateText(shat[i].End), QString::fromLatin1(c.shat[i].end)) << c.moon << " row " << i;
    }
  }
}

TEST(YoginiPage, SixteenRowsRunTwoCycles) {
  const OleDate birth = At(2000, 1, 1, 23, 59);
  const YoginiRows rows = ShatTrimshaDasha(0.0, birth);
  // 7, then the eighth period (index 0), then 1 ... two whole cycles.
  const int periods[] = {7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(rows[i].Period, periods[i]) << i;
    EXPECT_EQ(rows[i].Years, YoginiYears(periods[i])) << i;
    if (i > 0) {
      EXPECT_EQ(DaysBetween(rows[i - 1].End, rows[i].End), YoginiDays(rows[i].Years)) << i;
    }
  }
  // Only whole days are added, so the birth's time of day never moves a date shown.
  const YoginiRows midnight = ShatTrimshaDasha(0.0, At(2000, 1, 1));
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(DateText(rows[i].End), DateText(midnight[i].End)) << i;
  // A Moon on a nakshatra's start has its whole period to run; in nakshatra 5 Yogini
  // starts with the eighth period, 8 years times the part left.
  const YoginiRows fifth = YoginiDashaJanm(4 * kNakshatraSpan, At(2000, 1, 1));
  EXPECT_EQ(fifth[0].Period, 0);
  EXPECT_EQ(fifth[0].Years, 8);
  EXPECT_EQ(DaysBetween(At(2000, 1, 1), fifth[0].End), 2922);
  const YoginiRows halfway = YoginiDashaJanm(4.5 * kNakshatraSpan, At(2000, 1, 1));
  EXPECT_EQ(DaysBetween(At(2000, 1, 1), halfway[0].End), 1461);
}

}  // namespace
