// SPDX-License-Identifier: GPL-3.0-or-later
// The Vimshottari dasha browser, shown on a view that keeps what it is given.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cmath>

#include "engine/DashaTreeView.h"
#include "engine/dasha_vimshottari.h"
#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

constexpr double kSpan = 360.0 / 27.0;

class RecordingView : public DashaTreeView {
 public:
  void SetPeriodText(int index, const QString& text) override { periods.at(static_cast<size_t>(index)) = text; }
  void SetHeading(const QString& text) override { heading = text; }
  void SetTitle(const QString& text) override { title = text; }

  std::array<QString, 9> periods;
  QString heading;
  QString title;
  friend bool operator==(const RecordingView& a, const RecordingView& b) {
    return a.periods == b.periods && a.heading == b.heading && a.title == b.title;
  }
};

OleDate At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return OleDate::FromParts(y, mo, d, h, mi, s); }

OleDate AddYears(OleDate date, double years) {
  int unit = 1;
  return clsPlanets::AddDecValToDate(date, years, unit);
}

class DashaTree : public ::testing::Test {
 protected:
  DashaTree() : tree_(view_) {
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) f_.AddText(QString::number(m), "EngMonth", months[m - 1]);
  }

  // A chart with the Moon at a longitude, born at a zone moment (GMTDIFF 0).
  clsPlanets& Chart(double moon, OleDate birth = At(2000, 1, 1, 12)) {
    f_.Chart().Person().SetBirthDate(birth);
    return f_.Cast(0, {{7, moon}});
  }

  static double Sum(const std::array<DashaPeriod, 9>& periods) {
    double years = 0;
    for (const DashaPeriod& p : periods) years += p.Years;
    return years;
  }

  // Each period begins where the one before ends, and the order is the Vimshottari order.
  static void ExpectChained(const std::array<DashaPeriod, 9>& periods) {
    for (size_t i = 1; i < 9; ++i) {
      EXPECT_EQ(periods[i].StartDate, AddYears(periods[i - 1].StartDate, periods[i - 1].Years)) << i;
      EXPECT_EQ(periods[i].TaraNum, periods[i - 1].TaraNum % 9 + 1) << i;
      EXPECT_EQ(periods[i].Lord, clsPlanets::GetVimSotPlanetLord(periods[i].TaraNum)) << i;
    }
  }

  ChartFixture f_;
  RecordingView view_;
  clsDashaVimshottari tree_;
};

TEST_F(DashaTree, MahadashasFromTheLordOfTheMoonsNakshatra) {
  // The Moon at the start of Pushya (nakshatra 8, Saturn's): Saturn's period starts at birth.
  tree_.CalcDashaVimshottari(Chart(7 * kSpan + 1e-12));
  EXPECT_EQ(tree_.DashaLevel(), 1);
  const auto& periods = tree_.Periods();
  const int lords[] = {6, 2, 9, 3, 1, 7, 4, 8, 5};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(periods[i].Lord, lords[i]) << i;
  EXPECT_EQ(periods[0].TaraNum, 8);
  EXPECT_DOUBLE_EQ(Sum(periods), 120);
  EXPECT_DOUBLE_EQ(periods[0].Years, 19);
  EXPECT_EQ(periods[0].StartDate, At(2000, 1, 1, 12));
  EXPECT_EQ(periods[1].StartDate, At(2019, 1, 1, 12));
  ExpectChained(periods);

  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Maha Dasha"));
  EXPECT_EQ(view_.heading, QStringLiteral("Mahadasha"));
  EXPECT_EQ(view_.periods[0], QStringLiteral("Sat-1 January 2000 12:00PM"));
  EXPECT_EQ(view_.periods[1], QStringLiteral("Mer-1 January 2019 12:00PM"));
  EXPECT_EQ(view_.periods[2], QStringLiteral("Ket-1 January 2036 12:00PM"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(DashaTree, TheFirstMahadashaBeganBeforeBirthByThePartAlreadyRun) {
  const OleDate birth = At(1990, 3, 5, 15, 7);
  for (int nakshatra : {1, 2, 9, 14, 27}) {
    // Every nakshatra start; the first period starts at birth.
    tree_.CalcDashaVimshottari(Chart((nakshatra - 1) * kSpan + 1e-12, birth));
    EXPECT_NEAR(tree_.Periods()[0].StartDate.Days(), birth.Days(), 1.0 / 86400) << nakshatra;
    EXPECT_EQ(tree_.Periods()[0].Lord, *clsPlanets::NakLordNum(nakshatra)) << nakshatra;

    // A quarter of the way in: a quarter of the lord's years has run.
    tree_.CalcDashaVimshottari(Chart((nakshatra - 0.75) * kSpan, birth));
    const DashaPeriod& first = tree_.Periods()[0];
    EXPECT_NEAR(first.StartDate.Days(), AddYears(AddYears(birth, 0.75 * first.Years), -first.Years).Days(),
                1.5 / 86400) << nakshatra;
    // Just before the end: the second period starts just after birth.
    tree_.CalcDashaVimshottari(Chart(nakshatra * kSpan - 1e-7, birth));
    const OleDate second = tree_.Periods()[1].StartDate;
    EXPECT_GE(second.Days(), birth.Days()) << nakshatra;
    EXPECT_LT(second.Days() - birth.Days(), 1.0 / 24) << nakshatra;
  }
}

TEST_F(DashaTree, SubPeriodsFillTheirPeriod) {
  tree_.CalcDashaVimshottari(Chart(200.0));  // Vishakha, Jupiter's
  for (int index : {4, 0, 8, 2}) {
    const DashaPeriod parent = tree_.Periods()[static_cast<size_t>(index)];
    tree_.GoDeep(index);
    const auto& periods = tree_.Periods();
    EXPECT_EQ(periods[0].Lord, parent.Lord);
    EXPECT_EQ(periods[0].StartDate, parent.StartDate);
    EXPECT_NEAR(Sum(periods), parent.Years, 1e-12);
    ExpectChained(periods);
  }
  EXPECT_EQ(tree_.DashaLevel(), 5);
  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Prana Dasha"));
}

TEST_F(DashaTree, TheDeepestAndTheTopLevelStayPut) {
  tree_.CalcDashaVimshottari(Chart(100.0));
  const RecordingView top = view_;
  tree_.GoUp();
  EXPECT_EQ(tree_.DashaLevel(), 1);
  EXPECT_TRUE(view_ == top);

  for (int i = 0; i < 4; ++i) tree_.GoDeep(3);
  const RecordingView deepest = view_;
  const auto periods = tree_.Periods();
  tree_.GoDeep(0);
  EXPECT_EQ(tree_.DashaLevel(), 5);
  EXPECT_TRUE(view_ == deepest);
  EXPECT_EQ(tree_.Periods()[0].StartDate, periods[0].StartDate);

  // Labels that are not there, and a browser without a chart, do nothing.
  tree_.GoUp();
  const RecordingView level4 = view_;
  tree_.GoDeep(9);
  tree_.GoDeep(-1);
  EXPECT_TRUE(view_ == level4);
  RecordingView other;
  clsDashaVimshottari empty(other);
  empty.GoDeep(0);
  empty.GoUp();
  EXPECT_EQ(empty.DashaLevel(), 0);
  EXPECT_EQ(other.title, QString());
}

TEST_F(DashaTree, UpAgainShowsTheSameChain) {
  // Moon in Anuradha (17, Saturn's): Saturn, then Saturn-Moon's lords.
  tree_.CalcDashaVimshottari(Chart(16.5 * kSpan));
  tree_.GoDeep(0);  // Saturn
  EXPECT_EQ(view_.heading, QStringLiteral("Dasha: Sat"));
  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Antar Dasha"));
  tree_.GoDeep(5);  // Saturn, Mercury, Ketu, Venus, Sun, Moon
  const RecordingView level3 = view_;
  EXPECT_EQ(view_.heading, QStringLiteral("Dasha: Sat->Moon"));
  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Pratyantara Dasha"));
  tree_.GoDeep(2);  // Moon, Mars, Rahu
  EXPECT_EQ(view_.heading, QStringLiteral("Dasha: Sat->Moon->Rah"));
  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Sookshma Dasha"));
  tree_.GoUp();
  EXPECT_EQ(tree_.DashaLevel(), 3);
  EXPECT_TRUE(view_ == level3);
  tree_.GoUp();
  tree_.GoUp();
  EXPECT_EQ(view_.heading, QStringLiteral("Mahadasha"));
  EXPECT_EQ(view_.title, QStringLiteral("Vimshottari Dasha-Maha Dasha"));
}

TEST_F(DashaTree, PeriodLabelsOnTheTwelveHourClock) {
  const struct {
    OleDate birth;
    const char* label;
  } cases[] = {
      {At(1990, 3, 5, 15, 7), "Sat-5 March 1990 3:07PM"},
      {At(1990, 3, 5, 12, 30), "Sat-5 March 1990 12:30PM"},
      {At(1990, 3, 5, 0, 5), "Sat-5 March 1990 12:05AM"},
      {At(1990, 3, 5, 11, 59), "Sat-5 March 1990 11:59AM"},
      {At(1990, 3, 5, 23, 0), "Sat-5 March 1990 11:00PM"},
  };
  for (const auto& c : cases) {
    tree_.CalcDashaVimshottari(Chart(7 * kSpan + 1e-12, c.birth));
    EXPECT_EQ(view_.periods[0], QString::fromLatin1(c.label));
  }
}

TEST_F(DashaTree, PeriodsCountFromTheCorrectedZoneTime) {
  // Entered at 23:30 with an hour of summer time: born at 00:30 of the next day.
  f_.Chart().Person().setTimeCorr(QStringLiteral("+01.00"));
  f_.Chart().Person().setTimeCorrInde(2);
  tree_.CalcDashaVimshottari(Chart(7 * kSpan + 1e-12, At(1999, 12, 31, 23, 30)));
  EXPECT_EQ(tree_.Periods()[0].StartDate, At(2000, 1, 1, 0, 30));
  EXPECT_EQ(view_.periods[0], QStringLiteral("Sat-1 January 2000 12:30AM"));
  EXPECT_EQ(f_.Chart().Person().DayValue(), 31);  // the record stays as entered
}

TEST_F(DashaTree, DatesBeforeTheDateCountsOrigin) {
  // Born on 3 January 1900 at 06:00 with the Moon halfway through Rohini (Moon's, 10
  // years): the Mahadasha began five years earlier, in the 1890s, and Mars's began after
  // the remaining five.
  tree_.CalcDashaVimshottari(Chart(3.5 * kSpan, At(1900, 1, 3, 6)));
  const auto& periods = tree_.Periods();
  EXPECT_EQ(periods[0].Lord, 7);
  EXPECT_EQ(periods[0].StartDate, At(1895, 1, 3, 6));
  EXPECT_EQ(view_.periods[0], QStringLiteral("Moon-3 January 1895 6:00AM"));
  EXPECT_EQ(periods[1].StartDate, At(1905, 1, 3, 6));

  // A Mahadasha in the 1880s: the Moon near the end of Ardra, a year of Rahu's 18 to run.
  tree_.CalcDashaVimshottari(Chart(6 * kSpan - kSpan / 18, At(1900, 1, 3, 6)));
  EXPECT_EQ(tree_.Periods()[0].StartDate, At(1883, 1, 3, 6));
  tree_.GoDeep(0);
  EXPECT_EQ(view_.periods[0], QStringLiteral("Rah-3 January 1883 6:00AM"));
  // Rahu-Rahu: 18 x 18 / 120 = 2.7 years, 2 calendar years and 0.7 x 365.2564 days.
  ExpectChained(tree_.Periods());
  EXPECT_EQ(tree_.Periods()[1].StartDate, At(1885, 1, 3, 6).AddSeconds(std::trunc(0.7 * 365.2564 * 86400)));
}

}  // namespace
