// SPDX-License-Identifier: GPL-3.0-or-later
// The Vimshottari and Pratyantara pages' periods, from the Moon and a naive local birth
// moment.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "dashas/DashaCommon.h"
#include "dashas/VimshottariDasha.h"
#include "engine/DashaTreeView.h"
#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

using namespace Dashas;

// Body numbers of the lords.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

OleDate At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return OleDate::FromParts(y, mo, d, h, mi, s); }

// A moment to the second, for messages and comparisons.
QString Stamp(OleDate d) {
  return QStringLiteral("%1 %2:%3:%4")
      .arg(DateText(d))
      .arg(d.Hour(), 2, 10, QLatin1Char('0'))
      .arg(d.Minute(), 2, 10, QLatin1Char('0'))
      .arg(d.Second(), 2, 10, QLatin1Char('0'));
}

struct Expected {
  int lord;
  const char* date;
};

void ExpectBoxes(const DashaBoxes& boxes, const std::vector<Expected>& to) {
  for (size_t k = 0; k < to.size(); ++k) {
    EXPECT_EQ(boxes[k].Period.Lord, to[k].lord) << "box " << k + 1;
    EXPECT_EQ(DateText(boxes[k].To), QString::fromLatin1(to[k].date)) << "box " << k + 1;
    if (k > 0) {
      EXPECT_EQ(boxes[k].Period.StartDate, boxes[k - 1].To) << "box " << k + 1;
    }
  }
}

void ExpectRows(const DashaTable& rows, const std::vector<Expected>& starts) {
  for (size_t i = 0; i < starts.size(); ++i) {
    EXPECT_EQ(rows[i].Lord, starts[i].lord) << "row " << i + 1;
    EXPECT_EQ(DateText(rows[i].StartDate), QString::fromLatin1(starts[i].date)) << "row " << i + 1;
  }
}

TEST(VimshottariPage, WorkedExampleOfAMoonAtOneHundredDegrees) {
  const DashaBoxes boxes = VimshottariDasha(100.0, At(1980, 1, 1));
  // Saturn's 19 years, half of them still to run: the first mahadasha ends 9.5 years after
  // the birth and began 19 years before that end.
  EXPECT_EQ(Stamp(boxes[0].Period.StartDate), QStringLiteral("02/07/1970 15:04:36"));
  EXPECT_EQ(Stamp(boxes[0].To), QStringLiteral("02/07/1989 15:04:36"));
  EXPECT_DOUBLE_EQ(boxes[0].Period.Years, 19.0);
  EXPECT_EQ(boxes[0].Period.TaraNum, 8);
  ExpectBoxes(boxes, {{kSaturn, "02/07/1989"},
                      {kMercury, "02/07/2006"},
                      {kKetu, "02/07/2013"},
                      {kVenus, "02/07/2033"},
                      {kSun, "02/07/2039"},
                      {kMoon, "02/07/2049"},
                      {kMars, "02/07/2056"},
                      {kRahu, "02/07/2074"},
                      {kJupiter, "02/07/2090"}});
  // Every mahadasha boundary keeps E's day, month and time of day.
  for (const DashaBox& box : boxes) {
    EXPECT_EQ(Stamp(box.To).left(6) + Stamp(box.To).mid(10), QStringLiteral("02/07/ 15:04:36"));
  }
  ExpectRows(boxes[0].Rows, {{kSaturn, "02/07/1970"},
                             {kMercury, "05/07/1973"},
                             {kKetu, "14/03/1976"},
                             {kVenus, "22/04/1977"},
                             {kSun, "22/06/1980"},
                             {kMoon, "04/06/1981"},
                             {kMars, "03/01/1983"},
                             {kRahu, "12/02/1984"},
                             {kJupiter, "19/12/1986"}});
  // Each box's first row begins with the box and belongs to its own lord.
  for (const DashaBox& box : boxes) {
    EXPECT_EQ(box.Rows[0].StartDate, box.Period.StartDate);
    EXPECT_EQ(box.Rows[0].Lord, box.Period.Lord);
  }
}

TEST(VimshottariPage, FirstLordFollowsTheMoonsNakshatra) {
  const OleDate birth = At(1980, 1, 1, 6, 30);
  // At 0 degrees Ketu's whole period runs from the birth moment itself; a full circle is
  // the same Moon.
  for (double moon : {0.0, 360.0}) {
    const DashaTable maha = MahadashaTable(moon, birth);
    EXPECT_EQ(maha[0].Lord, kKetu) << moon;
    EXPECT_EQ(maha[0].StartDate, birth) << moon;
    EXPECT_EQ(maha[1].Lord, kVenus) << moon;
  }
  // Nakshatras 9, 18 and 27 belong to Mercury, followed by Ketu.
  for (double moon : {110.0, 230.0, 350.0}) {
    const DashaTable maha = MahadashaTable(moon, birth);
    EXPECT_EQ(maha[0].Lord, kMercury) << moon;
    EXPECT_EQ(maha[1].Lord, kKetu) << moon;
  }
  // Just before a nakshatra's end nearly all of the first period lies before the birth.
  const DashaTable late = MahadashaTable(13.3333, birth);
  EXPECT_EQ(late[0].Lord, kKetu);
  EXPECT_LT(late[1].StartDate, birth.AddDays(1));
  EXPECT_GT(late[1].StartDate, birth);
}

TEST(VimshottariPage, BalanceEndingOnTheTwentyNinthOfFebruary) {
  // Ketu's balance ends on 29/02/2004; its start falls in 1997, which has no such day, so
  // every boundary of the page is the 28th and the first To date is a day before E.
  const OleDate birth = At(2000, 1, 1);
  int unit = 1;
  const OleDate end = clsPlanets::AddDecValToDate(birth, RemainingFraction(5.404) * 7, unit);
  EXPECT_EQ(DateText(end), QStringLiteral("29/02/2004"));
  const DashaBoxes boxes = VimshottariDasha(5.404, birth);
  EXPECT_EQ(DateText(boxes[0].Period.StartDate), QStringLiteral("28/02/1997"));
  ExpectBoxes(boxes, {{kKetu, "28/02/2004"}, {kVenus, "28/02/2024"}});
}

TEST(PratyantaraPage, RunningMahadashaOfTheWorkedExample) {
  const OleDate birth = At(1980, 1, 1);
  const DashaTable maha = MahadashaTable(100.0, birth);
  struct Case {
    OleDate now;
    int lord;
  };
  for (const Case& c : {Case{At(2013, 7, 2, 15, 4, 35), kKetu}, Case{At(2013, 7, 2, 15, 4, 36), kVenus},
                        Case{At(2024, 5, 1, 12), kVenus}, Case{At(2033, 7, 2, 15, 4, 35), kVenus},
                        Case{At(2033, 7, 2, 15, 4, 36), kSun}, Case{At(1900, 1, 1), kSaturn}}) {
    EXPECT_EQ(maha[static_cast<size_t>(RunningMahadasha(maha, c.now))].Lord, c.lord) << Stamp(c.now).toStdString();
  }

  const DashaBoxes boxes = FindPratyantara(100.0, birth, At(2024, 5, 1, 12));
  EXPECT_EQ(Stamp(boxes[0].Period.StartDate), QStringLiteral("02/07/2013 15:04:36"));
  ExpectBoxes(boxes, {{kVenus, "01/11/2016"},
                      {kSun, "01/11/2017"},
                      {kMoon, "02/07/2019"},
                      {kMars, "01/09/2020"},
                      {kRahu, "01/09/2023"},
                      {kJupiter, "03/05/2026"},
                      {kSaturn, "03/07/2029"},
                      {kMercury, "02/05/2032"},
                      {kKetu, "02/07/2033"}});
  // The chain of antardashas ends hours before the mahadasha's own end.
  EXPECT_EQ(Stamp(boxes[8].To), QStringLiteral("02/07/2033 09:32:12"));
  ExpectRows(boxes[0].Rows, {{kVenus, "02/07/2013"},
                             {kSun, "21/01/2014"},
                             {kMoon, "23/03/2014"},
                             {kMars, "02/07/2014"},
                             {kRahu, "11/09/2014"},
                             {kJupiter, "13/03/2015"},
                             {kSaturn, "22/08/2015"},
                             {kMercury, "02/03/2016"},
                             {kKetu, "22/08/2016"}});
  // The first pratyantardasha of every box is the box's own lord.
  for (const DashaBox& box : boxes) EXPECT_EQ(box.Rows[0].Lord, box.Period.Lord);
}

TEST(PratyantaraPage, PresentOutsideTheCycle) {
  // Born in 1905: the ninth mahadasha, Jupiter, ends on 02/07/2015 and is shown from then
  // on, also before 120 years from the birth have passed.
  const OleDate early = At(1905, 1, 1);
  const DashaTable maha = MahadashaTable(100.0, early);
  EXPECT_EQ(Stamp(PeriodEnd(maha[8])), QStringLiteral("02/07/2015 15:04:36"));
  for (const OleDate now : {At(2015, 7, 2, 15, 4, 36), At(2020, 1, 1), At(2030, 1, 1)}) {
    const DashaBoxes boxes = FindPratyantara(100.0, early, now);
    EXPECT_EQ(boxes[0].Period.Lord, kJupiter) << Stamp(now).toStdString();
    EXPECT_EQ(boxes[0].Period.StartDate, maha[8].StartDate);
  }
  // A birth after the present: the first mahadasha.
  const DashaBoxes unborn = FindPratyantara(100.0, At(2050, 1, 1), At(2024, 1, 1));
  EXPECT_EQ(unborn[0].Period.Lord, kSaturn);
  EXPECT_EQ(unborn[0].Period.StartDate, MahadashaTable(100.0, At(2050, 1, 1))[0].StartDate);
}

class NoView : public DashaTreeView {
 public:
  void SetPeriodText(int, const QString&) override {}
  void SetHeading(const QString&) override {}
  void SetTitle(const QString&) override {}
};

TEST(VimshottariPage, AgreesWithTheDashboardsBrowserOnARealChart) {
  // Cast by the ephemeris; the browser names the months of its dates.
  ChartFixture f;
  for (int m = 1; m <= 12; ++m) f.AddText(QString::number(m), "EngMonth", QStringLiteral("Month %1").arg(m));
  clsPlanets& chart = f.Chart();
  clsPerson& p = chart.Person();
  p.setName(QStringLiteral("Delhi 1987"));
  p.setDay(15);
  p.setMonth(8);
  p.setYear(1987);
  p.setHour(10);
  p.setMinutes(0);
  p.setGMTDIFF(QStringLiteral("5.5"));
  p.setTimeCorr(QStringLiteral("+01.00"));
  p.setLatDeg(28);
  p.setLatMT(39);
  p.setTextNS(QStringLiteral("N"));
  p.setLongDeg(77);
  p.setLongMT(13);
  p.setTextEW(QStringLiteral("E"));
  chart.Calculate();
  // The periods count from the zone time, the entered clock plus its correction.
  EXPECT_EQ(Stamp(BirthMoment(chart)), QStringLiteral("15/08/1987 11:00:00"));

  NoView view;
  clsDashaVimshottari browser(view);
  browser.CalcDashaVimshottari(chart);
  const DashaBoxes boxes = VimshottariDasha(chart.LysPlnt(7), BirthMoment(chart));
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(browser.Periods()[k].Lord, boxes[k].Period.Lord) << k;
    EXPECT_EQ(Stamp(browser.Periods()[k].StartDate), Stamp(boxes[k].Period.StartDate)) << k;
  }
  // One level down too.
  browser.GoDeep(3);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(Stamp(browser.Periods()[i].StartDate), Stamp(boxes[3].Rows[i].StartDate)) << i;
  }
}

}  // namespace
