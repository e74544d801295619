// SPDX-License-Identifier: GPL-3.0-or-later
// The transit view: its step arithmetic, the position list and the dots, the time box and
// its AM/PM options, playing and stopping, and what it does with input it cannot use.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "engine/planets.h"
#include "pages/DashaPageFixture.h"
#include "pages/common/PageShape.h"
#include "pages/general/frmVisualTransits.h"
#include "shell/WindowTestSupport.h"
#include "support/ChartFixture.h"
#include "support/WaitUntil.h"
#include "transits/TransitMoments.h"

namespace {

using Transits::StepUnit;

// Midnight is the default time, and no seconds are ever given, so each moment built here starts
// exactly on a minute.
OleDate At(int y, int mo, int d, int h = 0, int mi = 0) { return OleDate::FromParts(y, mo, d, h, mi); }

// Joins the two texts the view's boxes would hold, so one string compares date and time together.
// The text ends at the minute, so a stray second would not show in it.
QString Box(OleDate d) { return Transits::DateBoxText(d) + u' ' + Transits::TimeBoxText(d); }

TEST(TransitSteps, StepByUnitAndFactor) {
  struct Case {
    OleDate from;
    StepUnit unit;
    double factor;
    const char* to;
  };
  // The first three rows land on a day the target month may lack, and the result falls back to
  // that month's last day: 31 January gives 29 February in 2024 but 28 in 2023. For the fractions,
  // 1.5 hours is 90 minutes, 0.25 days is 360 minutes and 1.5 years is 18 months, while 2.5 months
  // drops to 2 and 0.4 minutes to none.
  const Case cases[] = {
      {At(2024, 1, 31, 10, 15), StepUnit::Months, 1, "29/02/2024 10.15"},
      {At(2023, 1, 31, 10, 15), StepUnit::Months, 1, "28/02/2023 10.15"},
      {At(2024, 2, 29, 10, 15), StepUnit::Years, 1, "28/02/2025 10.15"},
      {At(2024, 1, 1, 0, 10), StepUnit::Minutes, -30, "31/12/2023 23.40"},
      {At(1947, 8, 15, 10, 15), StepUnit::Centuries, 1, "15/08/2047 10.15"},
      {At(2024, 3, 10, 23, 0), StepUnit::Hours, 2, "11/03/2024 01.00"},
      {At(2024, 3, 10, 9, 5), StepUnit::Days, 250, "15/11/2024 09.05"},
      {At(2024, 3, 10, 9, 5), StepUnit::Days, -1, "09/03/2024 09.05"},
      // A factor with a fraction steps by whole minutes or whole months.
      {At(2024, 3, 10, 9, 5), StepUnit::Hours, 1.5, "10/03/2024 10.35"},
      {At(2024, 3, 10, 9, 5), StepUnit::Days, 0.25, "10/03/2024 15.05"},
      {At(2024, 3, 10, 9, 5), StepUnit::Years, 1.5, "10/09/2025 09.05"},
      {At(2024, 3, 10, 9, 5), StepUnit::Months, 2.5, "10/05/2024 09.05"},
      {At(2024, 3, 10, 9, 5), StepUnit::Minutes, 0.4, "10/03/2024 09.05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Box(Transits::StepMoment(c.from, c.unit, c.factor)), QString::fromLatin1(c.to))
        << Box(c.from).toStdString() << " by " << c.factor;
  }
  // Thousands of minute steps stay on the minute.
  OleDate moment = At(2024, 1, 1, 0, 0);
  // Each result is the next start, so a small rounding error per step would add up. 5000 minutes
  // are 3 days (4320) plus 680 minutes, or 11 hours 20, which gives 11.20 on the 4th.
  for (int i = 0; i < 5000; ++i) moment = Transits::StepMoment(moment, StepUnit::Minutes, 1);
  EXPECT_EQ(Box(moment), QStringLiteral("04/01/2024 11.20"));
  // Checked apart because the joined text shows no seconds and would hide a drift of less than a
  // minute.
  EXPECT_EQ(moment.Second(), 0);
}

TEST(TransitSteps, MomentsOutsideTheViewsYearsAreRefused) {
  // The years a chart can be cast for, 1900 to 2399.
  EXPECT_THROW(Transits::StepMoment(At(2350, 1, 1), StepUnit::Centuries, 1), Transits::MomentError);
  // The smallest step over each edge is tried, one minute after the last moment and one before the
  // first, so a limit that is off by a minute fails here.
  EXPECT_THROW(Transits::StepMoment(At(2399, 12, 31, 23, 59), StepUnit::Minutes, 1), Transits::MomentError);
  EXPECT_THROW(Transits::StepMoment(At(1900, 1, 1), StepUnit::Minutes, -1), Transits::MomentError);
  // Reading reports a moment out of range by an empty result, where stepping throws, so callers
  // have to handle the two differently.
  EXPECT_FALSE(Transits::ReadMoment(QStringLiteral("01/01/2400"), QStringLiteral("00.00")).has_value());
  EXPECT_FALSE(Transits::ReadMoment(QStringLiteral("31/12/1899"), QStringLiteral("23.59")).has_value());
  // 1e12 minutes is nearly two million years and does not fit a 32-bit integer. The size has to be
  // caught before it is turned into a date.
  EXPECT_THROW(Transits::StepMoment(At(2000, 1, 1), StepUnit::Minutes, 1e12), Transits::MomentError);
  // Every ordered comparison with NaN is false, so a plain "too small or too large" test would let
  // it through.
  EXPECT_THROW(Transits::StepMoment(At(2000, 1, 1), StepUnit::Days, std::nan("")), Transits::MomentError);
  // The counterpart to the refusals: crossing a year's end into 2399 is still allowed, so the
  // limit must not bite a year early.
  EXPECT_EQ(Box(Transits::StepMoment(At(2398, 12, 31, 23, 59), StepUnit::Minutes, 1)),
            QStringLiteral("01/01/2399 00.00"));
}

TEST(TransitSteps, BoxesAreReadByTheirFixedPlaces) {
  EXPECT_EQ(Box(*Transits::ReadMoment(QStringLiteral("15/08/1987"), QStringLiteral("10.05"))),
            QStringLiteral("15/08/1987 10.05"));
  EXPECT_EQ(Box(*Transits::ReadMoment(QStringLiteral("29/02/2024"), QStringLiteral("23.59"))),
            QStringLiteral("29/02/2024 23.59"));
  // The rows cover a day its month lacks, month 13, a year left out, hour 24, minute 60, minutes
  // left out, all zeros, a year out of range, empty boxes and a letter among the digits. None may
  // be mended into a nearby date; each has to give no value.
  const std::pair<const char*, const char*> unreadable[] = {
      {"31/02/2024", "10.00"}, {"15/13/2024", "10.00"}, {"15/08/", "10.00"},   {"15/08/1987", "24.00"},
      {"15/08/1987", "10.60"}, {"15/08/1987", "10."},   {"00/00/0000", "00.00"}, {"15/08/3500", "10.00"},
      {"", ""},                {"1a/08/1987", "10.00"}};
  for (const auto& [date, time] : unreadable) {
    EXPECT_FALSE(Transits::ReadMoment(QLatin1String(date), QLatin1String(time))) << date << " " << time;
  }
}

TEST(TransitSteps, PositionTextsAndDots) {
  ChartFixture f;
  // The Sun's exaltation runs to 10 degrees of Aries; the Lagna shows no dignity.
  const double minutes = 23.0 / 60.0 + 0.001;
  // The first number is the Lagna's longitude and the pairs are body and longitude, counted from 0
  // Aries. Libra begins at 180, so 200.5 reads as 20 degrees 30 minutes of Libra.
  clsPlanets& chart = f.Cast(15.0 + minutes, {{1, 5.0 + minutes}, {2, 200.5}, {6, 200.0}, {7, 15.0 + minutes}});
  EXPECT_EQ(Transits::PositionText(chart, 1), QStringLiteral("5\u00B0 Ari 23\u00B4 Exalt"));
  // Body 0 has a shorter form: its text stops after the minutes, without the minute sign or the
  // dash that other bodies get when they have no dignity.
  EXPECT_EQ(Transits::PositionText(chart, 0), QStringLiteral("15\u00B0 Ari 23"));
  EXPECT_EQ(Transits::PositionText(chart, 7), QStringLiteral("15\u00B0 Ari 23\u00B4 -"));
  EXPECT_EQ(Transits::PositionText(chart, 2), QStringLiteral("20\u00B0 Lib 30\u00B4 -"));
  EXPECT_EQ(Transits::PositionText(chart, 6), QStringLiteral("20\u00B0 Lib 00\u00B4 Exalt"));
  // Minutes below ten keep a leading zero, while degrees do not: 5 degrees 9 minutes reads "5" and
  // "09".
  clsPlanets& nine = f.Cast(15.0 + 9.0 / 60.0 + 0.001, {{1, 5.0 + 9.0 / 60.0 + 0.001}});
  EXPECT_EQ(Transits::PositionText(nine, 0), QStringLiteral("15\u00B0 Ari 09"));
  EXPECT_EQ(Transits::PositionText(nine, 1), QStringLiteral("5\u00B0 Ari 09\u00B4 Exalt"));

  // Bodies 1 to 12 move inwards by 150 each, from 2480 to 830, so their dots do not meet at the
  // same longitude. Body 0 shares the innermost circle with body 12.
  const int radii[] = {830, 2480, 2330, 2180, 2030, 1880, 1730, 1580, 1430, 1280, 1130, 980, 830};
  for (int body = 0; body <= 12; ++body) EXPECT_EQ(Transits::CircleRadius(body), radii[body]) << body;
  // 0 degrees straight above the wheel's centre, 90 to its right, 180 below.
  EXPECT_EQ(Transits::DotBox(0, 2480), QPointF(3085, 2980 - 2480));
  // The quarter turn is 1.57 radians, not exact pi/2, so at radius 1000 the dot sits about 0.8
  // above the centre's height. Using the exact angle would break the 1e-9 match below.
  const QPointF right = Transits::DotBox(90, 1000);
  EXPECT_NEAR(right.x(), 3085 + 1000 * std::sin(1.57), 1e-9);
  EXPECT_NEAR(right.y(), 2980 - 1000 * std::cos(1.57), 1e-9);
  EXPECT_GT(right.x(), 3085 + 999);
  // Twice 1.57 also falls just short of a half turn, which shifts this height by about 0.001, well
  // inside the tolerance.
  EXPECT_NEAR(Transits::DotBox(180, 1000).y(), 2980 + 1000, 0.01);
}

// Holds what the view tests share. The base supplies the settings, the message recorder and the
// current chart, whose person gives the birth place; a test that changes that person therefore
// changes what the view can cast.
class TransitView : public DashaPageFixture {
 protected:
  // The clock is handed in as a function that returns a fixed time, so the opening moment does not
  // depend on when the tests run.
  std::unique_ptr<frmVisualTransits> Open(QDateTime now = QDateTime(QDate(2024, 3, 10), QTime(9, 5))) {
    return std::make_unique<frmVisualTransits>([now] { return now; });
  }
  // The chart of a moment at the birth place, cast apart from the view.
  std::unique_ptr<clsPlanets> ChartAt(OleDate moment) {
    auto chart = std::make_unique<clsPlanets>(settings_, messages_);
    // The person has to be filled before Calculate, which works from the moment and place stored
    // there.
    Transits::FillPerson(chart->Person(), state_.CurrentChart->Person(), moment);
    chart->Calculate();
    return chart;
  }
  // Gives the dot's place in twips, the unit in which the wheel's centre and radii are expressed,
  // so it can be compared with DotBox directly.
  static QRect DotAt(frmVisualTransits& view, int body) { return ReportPage::TwipsOf(view.Dot(body)); }
  static QString Moment(frmVisualTransits& view) { return view.txtDate->text() + u' ' + view.txtTime->text(); }
};

TEST_F(TransitView, OpensOnThePresentMomentAtTheBirthPlace) {
  auto view = Open();
  EXPECT_EQ(view->txtDate->text(), QStringLiteral("10/03/2024"));
  EXPECT_EQ(view->txtTime->text(), QStringLiteral("09.05"));
  EXPECT_TRUE(view->optAMPM[0]->isChecked());
  EXPECT_TRUE(view->optDays->isChecked());
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("1"));
  EXPECT_FALSE(view->Playing());
  EXPECT_EQ(view->Trigger->interval(), 800);
  // Empty although the list and dots are already filled, so the displayed texts, not this pointer,
  // show what was last drawn.
  EXPECT_EQ(view->TransitChart, nullptr);

  auto chart = ChartAt(At(2024, 3, 10, 9, 5));
  EXPECT_EQ(view->lblAscVal->text(), Transits::PositionText(*chart, 0));
  for (int body = 1; body <= 12; ++body) {
    // The value labels start at body 1, hence the index one lower. The Lagna has its own label.
    EXPECT_EQ(view->lblValues[static_cast<size_t>(body - 1)]->text(), Transits::PositionText(*chart, body)) << body;
  }
  for (int body = 0; body <= 12; ++body) {
    const QPointF box = Transits::DotBox(chart->LysPlnt(body), Transits::CircleRadius(body));
    // DotBox returns fractions while a widget sits on whole units, so both coordinates are rounded
    // to the nearest one before comparing.
    EXPECT_EQ(DotAt(*view, body).topLeft(), QPoint(std::lround(box.x()), std::lround(box.y()))) << body;
    EXPECT_EQ(DotAt(*view, body).size(), QSize(150, 375));
    // Each label stands beside its dot.
    EXPECT_EQ(ReportPage::TwipsOf(view->PlanetLabel(body)).topLeft(), DotAt(*view, body).topLeft() + QPoint(100, -50));
  }
  EXPECT_EQ(view->Asc->FillColor(), 0x008080u);
  EXPECT_EQ(view->Sun->FillColor(), 0x0000FFu);
  EXPECT_EQ(view->lblPlaMoon->text(), QStringLiteral("Moon"));
  EXPECT_TRUE(messages_.shown.empty());

  // After noon "PM" stays ticked.
  auto afternoon = Open(QDateTime(QDate(2024, 3, 10), QTime(13, 5)));
  EXPECT_EQ(afternoon->txtTime->text(), QStringLiteral("13.05"));
  EXPECT_TRUE(afternoon->optAMPM[1]->isChecked());
}

TEST_F(TransitView, TheTimeBoxKeepsTheTwentyFourHourClock) {
  auto view = Open();
  struct Case {
    const char* time;
    int option;
    const char* after;
  };
  for (const Case& c : {Case{"15.30", 0, "03.30"}, Case{"03.30", 1, "15.30"}, Case{"03.30", 0, "03.30"},
                        Case{"12.45", 0, "00.45"}, Case{"15.30", 1, "15.30"}, Case{"00.10", 1, "12.10"}}) {
    // Option 0 is AM and takes 12 off hours from 12 up; option 1 is PM and adds 12 to hours below
    // 12. So 12.45 becomes 00.45 and 00.10 becomes 12.10, while a time already in the chosen half
    // stays as it is.
    view->txtTime->setText(QLatin1String(c.time));
    view->optAMPM[static_cast<size_t>(c.option)]->click();
    EXPECT_EQ(view->txtTime->text(), QLatin1String(c.after)) << c.time << " " << c.option;
  }
  for (const auto& [time, pm] : {std::pair{"12.00", true}, std::pair{"11.59", false}, std::pair{"23.15", true}}) {
    view->txtTime->setText(QLatin1String(time));
    // Here the influence runs the other way: leaving the box sets the option from the hour and
    // leaves the text alone. Noon itself counts as PM.
    view->txtTime_LostFocus();
    EXPECT_EQ(view->optAMPM[1]->isChecked(), pm) << time;
    EXPECT_EQ(view->txtTime->text(), QLatin1String(time));
  }
  // Letters never reach the boxes.
  view->txtFactor->setText(QString());
  view->txtFactor->setFocus();
  // Typed as key presses because setText would bypass the filtering of input. The "x" is dropped
  // and the characters around it still arrive.
  QTest::keyClicks(view->txtFactor, QStringLiteral("-2x.5"));
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("-2.5"));
}

TEST_F(TransitView, TheUpDownStopsAtAHundred) {
  auto view = Open();
  view->txtFactor->setText(QStringLiteral("99"));
  view->udFactorUp->click();
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("100"));
  view->udFactorUp->click();
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("100"));
  view->txtFactor->setText(QStringLiteral("-100"));
  view->udFactorDown->click();
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("-100"));
  // Being stopped at the lower end must not block the way back up.
  view->udFactorUp->click();
  EXPECT_EQ(view->txtFactor->text(), QStringLiteral("-99"));
  // A typed factor is not bounded.
  view->txtFactor->setText(QStringLiteral("250"));
  view->cmdStart->click();
  // Calling the timer's handler directly makes one step at once, without waiting for the interval.
  view->Trigger_Timer();
  EXPECT_EQ(Moment(*view), QStringLiteral("15/11/2024 09.05"));
}

TEST_F(TransitView, PlayStepsEveryEightHundredMillisecondsAndStopResumes) {
  auto view = Open();
  view->show();
  const QRect sunBefore = DotAt(*view, 1);
  view->cmdStart->click();
  EXPECT_TRUE(view->Playing());
  // The steps come from a repeating timer of 800 ms; the click itself moves nothing.
  EXPECT_EQ(view->Trigger->interval(), 800);
  EXPECT_FALSE(view->Trigger->isSingleShot());
  EXPECT_EQ(view->txtDate->text(), QStringLiteral("10/03/2024"));
  // The list's type is spelled out because the controls have different pointer types and a bare
  // brace list could not deduce a common one.
  for (QWidget* off : std::initializer_list<QWidget*>{view->txtDate, view->txtTime, view->txtFactor, view->udFactor,
                                                       view->cmdGenerate, view->cmdStart}) {
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  }
  for (QWidget* on : std::initializer_list<QWidget*>{view->optMins, view->optCenturies, view->optAMPM[0],
                                                      view->cmdStop, view->chkPlaLabels}) {
    EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
  }
  // The timer's first step shows the start plus one day.
  WaitUntil([&] { return view->txtDate->text() != QStringLiteral("10/03/2024"); });
  // Stopped as soon as the date changes, since another interval would bring a second step and the
  // 12th.
  view->cmdStop->click();
  EXPECT_FALSE(view->Playing());
  EXPECT_EQ(Moment(*view), QStringLiteral("11/03/2024 09.05"));
  EXPECT_NE(DotAt(*view, 7), QRect());
  EXPECT_NE(DotAt(*view, 1), sunBefore);
  for (QWidget* back : std::initializer_list<QWidget*>{view->txtDate, view->txtTime, view->txtFactor, view->udFactor,
                                                        view->cmdGenerate, view->cmdStart}) {
    EXPECT_TRUE(back->isEnabled()) << back->objectName().toStdString();
  }
  // The unit may change while playing; "Play" goes on from the moment shown, to the minute.
  view->optMins->click();
  view->cmdStart->click();
  // No event loop is run between these calls, so the timer adds no steps of its own and exactly
  // two minutes pass, from 09.05 to 09.07.
  view->Trigger_Timer();
  view->Trigger_Timer();
  view->cmdStop->click();
  EXPECT_EQ(Moment(*view), QStringLiteral("11/03/2024 09.07"));
  auto chart = ChartAt(At(2024, 3, 11, 9, 7));
  EXPECT_EQ(view->lblValues[6]->text(), Transits::PositionText(*chart, 7));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(TransitView, PlanetLabelsShowAndHide) {
  auto view = Open();
  // A child of a window that is not shown is never visible, so without this the hidden check would
  // pass for the wrong reason and the later visible check would fail.
  view->show();
  view->chkPlaLabels->click();
  for (int body = 0; body <= 12; ++body) EXPECT_FALSE(view->PlanetLabel(body)->isVisible()) << body;
  // Hidden labels still follow their dots.
  view->cmdStart->click();
  view->Trigger_Timer();
  view->cmdStop->click();
  EXPECT_EQ(ReportPage::TwipsOf(view->lblPlaMoon).topLeft(), DotAt(*view, 7).topLeft() + QPoint(100, -50));
  view->chkPlaLabels->click();
  for (int body = 0; body <= 12; ++body) {
    EXPECT_TRUE(view->PlanetLabel(body)->isVisible()) << body;
    EXPECT_TRUE(view->Dot(body)->isVisible()) << body;
  }
}

TEST_F(TransitView, InputItCannotUseIsReportedAndTheDrawingStays) {
  auto view = Open();
  const QRect moon = DotAt(*view, 7);
  const QString list = view->lblValues[6]->text();
  // A factor that is no number stops the animation.
  for (const char* factor : {"", "-", "."}) {
    messages_.shown.clear();
    view->cmdStart->click();
    // Set after Play, so the factor has to be read at each step and not only when playing starts.
    // The box is disabled by then, but setText still works on it.
    view->txtFactor->setText(QLatin1String(factor));
    view->Trigger_Timer();
    EXPECT_FALSE(view->Playing()) << factor;
    EXPECT_EQ(messages_.shown.size(), 1) << factor;
    // value(0) gives an empty entry when nothing was recorded, so a missing message fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(messages_.shown.value(0).title, QStringLiteral("Visual Transits"));
    EXPECT_EQ(Moment(*view), QStringLiteral("10/03/2024 09.05")) << factor;
    EXPECT_EQ(DotAt(*view, 7), moon);
    EXPECT_EQ(view->lblValues[6]->text(), list);
  }
  // An unreadable date: nothing plays and nothing is drawn anew.
  messages_.shown.clear();
  view->txtFactor->setText(QStringLiteral("1"));
  view->txtDate->setText(QStringLiteral("31/02/2024"));
  view->cmdGenerate->click();
  view->cmdStart->click();
  EXPECT_FALSE(view->Playing());
  // One message comes from Generate and one from Play; both read the date box for themselves.
  EXPECT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(DotAt(*view, 7), moon);
  // A step past the last year the view shows.
  messages_.shown.clear();
  // A century on from 2350 is 2450, past 2399. The start itself is valid, so Play is accepted and
  // only the step fails.
  view->txtDate->setText(QStringLiteral("01/01/2350"));
  view->optCenturies->click();
  view->cmdStart->click();
  view->Trigger_Timer();
  EXPECT_FALSE(view->Playing());
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(view->txtDate->text(), QStringLiteral("01/01/2350"));
  // A place the engine cannot cast for: the step is taken back.
  messages_.shown.clear();
  view->txtDate->setText(QStringLiteral("10/03/2024"));
  view->optDays->click();
  // The date stays readable and the offset is what is no number, so the failure comes from casting
  // the chart, later than in the cases above.
  state_.CurrentChart->Person().setGMTDIFF(QStringLiteral("east"));
  view->cmdGenerate->click();
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(view->TransitChart, nullptr);
  view->cmdStart->click();
  view->Trigger_Timer();
  EXPECT_FALSE(view->Playing());
  EXPECT_EQ(messages_.shown.size(), 2);
  // One day on would read 11/03, so the old date shows that a failed cast also restores the boxes.
  EXPECT_EQ(Moment(*view), QStringLiteral("10/03/2024 09.05"));
  EXPECT_EQ(DotAt(*view, 7), moon);
}

TEST_F(TransitView, TheEphemerisCoversTheViewsYears) {
  for (const OleDate moment : {At(Transits::kFirstYear, 1, 1), At(Transits::kLastYear, 12, 31, 23, 59)}) {
    auto chart = ChartAt(moment);
    // Ten days before the first moment lies in 1899, which the view would refuse. The chart is
    // cast directly here, without the reading or stepping that checks the range.
    auto earlier = ChartAt(moment.AddDays(-10));
    for (int body = 1; body <= 9; ++body) {
      // Exactly 0.0 is taken as a longitude that was never filled in.
      EXPECT_NE(chart->LysPlnt(body), 0.0) << body;
    }
    // The Sun moves about ten degrees in ten days.
    EXPECT_NEAR(std::fmod(chart->LysPlnt(1) - earlier->LysPlnt(1) + 360.0, 360.0), 10.0, 0.6);
  }
}

TEST_F(TransitView, TheMainWindowTakesTheViewsColour) {
  QMdiArea area;
  // A known different colour comes first, so the match below can only result from the view being
  // added or shown.
  area.setBackground(Qt::white);
  // The area's subwindow becomes the view's parent and deletes it, so the smart pointer has to
  // give it up or it would be deleted twice.
  auto* view = Open().release();
  area.addSubWindow(view);
  area.show();
  view->show();
  EXPECT_EQ(area.background().color(), view->palette().color(QPalette::Window));
  EXPECT_EQ(view->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

TEST_F(TransitView, MonthStepsCarryIntoTheNextYear) {
  auto view = Open(QDateTime(QDate(1987, 8, 15), QTime(10, 0)));
  view->show();
  view->optMonths->click();
  view->cmdStart->click();
  // Five steps from August pass September to December and end in January, so the year has to go up
  // while the 15th is kept.
  for (int i = 0; i < 5; ++i) view->Trigger_Timer();
  view->cmdStop->click();
  EXPECT_EQ(view->txtDate->text(), QStringLiteral("15/01/1988"));
}

}  // namespace
