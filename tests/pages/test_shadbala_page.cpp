// SPDX-License-Identifier: GPL-3.0-or-later
// The Shad Bala page: its table on charts cast through the ephemeris, its layout in twips,
// its texts and fonts, and what it shows when a strength fails.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTest>
#include <array>
#include <cmath>
#include <memory>

#include "pages/ThreeBirthsFixture.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/strength/frmShadbala.h"
#include "platform/Numeric.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "strengths/ShadbalaTable.h"
#include "strengths/shadbala.h"
#include "support/FakeShadBalaSource.h"

namespace {

// Runs the page either on the real strengths of a cast chart or on a fake source whose values are
// fixed, which suits the tests of layout, fonts and failures.
class ShadbalaPage : public ThreeBirthsFixture {
 protected:
  // The factory ignores the chart and copies the fake each time it is called, so a failure has to
  // be set on the source before the page is built.
  static frmShadbala::ModelFactory Fake(std::shared_ptr<FakeShadBalaSource> source) {
    return [source](const clsPlanets&) -> std::unique_ptr<ShadBalaSource> {
      return std::make_unique<FakeShadBalaSource>(*source);
    };
  }
};

TEST_F(ShadbalaPage, ThreeChartsFillEveryCellAndRankByTheirTotals) {
  ScreenOverride screen(1280, 1024);
  for (const NamedBirth& c : Births()) {
    Cast(c);
    frmShadbala page;
    SavePicture(&page, QStringLiteral("frmShadbala-%1").arg(QString::fromLatin1(c.name).remove(u' ')));
    EXPECT_EQ(AnyNotFound(), 0) << c.name;
    EXPECT_EQ(page.lblName->text(), QString::fromLatin1(c.name));
    // Row 20 holds each planet's total and row 28 its rank. The totals are read back from the
    // cells' text, so the ranks are checked against the figures a reader sees.
    std::array<double, 7> totals{};
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 31; ++row) {
        EXPECT_FALSE(page.Cell(row, column)->text().isEmpty()) << c.name << " row " << row << " planet " << column;
      }
      totals[column] = Numeric::NumberFromText(page.Cell(20, column)->text());
    }
    for (int column = 0; column < 7; ++column) {
      int stronger = 0;
      // The rank is the number of totals at least as large as the planet's own, itself included.
      // The strongest gets 1, and equals share the lower place: 400, 400 and 300 would rank 2, 2
      // and 3.
      for (double total : totals) stronger += total >= totals[column] ? 1 : 0;
      EXPECT_EQ(page.Cell(28, column)->text(), QString::number(stronger)) << c.name << " planet " << column;
    }
  }
}

// Even for these births no cell may stay blank, and the note must match what the case expects.
TEST_F(ShadbalaPage, BeyondThePolarCirclesEveryCellFillsAndThePageSaysWhy) {
  for (const SunNoteCase& c : kSunNoteCases) {
    Cast(c.birth);
    frmShadbala page;
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 31; ++row) {
        EXPECT_FALSE(page.Cell(row, column)->text().isEmpty()) << c.birth.name << " row " << row;
      }
    }
    EXPECT_TRUE(SunNoteAsExpected(page.lblSunNote->text(), c))
        << c.birth.name << ": " << page.lblSunNote->text().toStdString();
  }
}

TEST_F(ShadbalaPage, LaidOutInTwips) {
  frmShadbala page(nullptr, Fake(std::make_shared<FakeShadBalaSource>()));
  EXPECT_EQ(page.PageTwips(), QSize(11625, 15840));
  EXPECT_EQ(ReportPage::TwipsOf(page.Shape5), QRect(4320, 480, 2775, 1215));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblName), QRect(480, 840, 4575, 375));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblShadHead), QRect(600, 1680, 10455, 495));
  EXPECT_EQ(ReportPage::TwipsOf(page.shpSDTop), QRect(600, 2160, 10455, 495));
  EXPECT_EQ(ReportPage::TwipsOf(page.shpSDBack), QRect(600, 2160, 10455, 13020));
  // Columns stand 1200 twips apart: 2760 + 3 * 1200 = 6360 and 2760 + 6 * 1200 = 9960. Rows are
  // not evenly spaced: the step of 396 between the first and the last would put row 14 at 8304 and
  // not 7970.
  const struct { int row, column; QRect box; } cells[] = {
      {0, 0, {2760, 2760, 975, 375}}, {14, 3, {6360, 7970, 975, 375}}, {30, 6, {9960, 14640, 975, 375}}};
  for (const auto& c : cells) EXPECT_EQ(ReportPage::TwipsOf(page.Cell(c.row, c.column)), c.box) << c.row;
  EXPECT_EQ(ReportPage::TwipsOf(page.RowHeading(21)), QRect(720, 10920, 1815, 375));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblSDPla[6]), QRect(9960, 2280, 1095, 375));
  ASSERT_EQ(page.ColumnRules.size(), 7);
  // The rule before the last column stands 120 twips to the left of its cells, which begin at
  // 9960.
  EXPECT_EQ(page.ColumnRules[6]->From(), QPoint(9840, 2160));
  EXPECT_EQ(page.ColumnRules[6]->To(), QPoint(9840, 15120));
  ASSERT_EQ(page.RowRules.size(), 10);
  EXPECT_EQ(page.RowRules[0]->From(), QPoint(600, 4920));
  EXPECT_EQ(page.RowRules[9]->To(), QPoint(11040, 14160));
  EXPECT_EQ(page.RowRules[9]->BorderWidth(), 2);
  EXPECT_EQ(page.shpSDBack->BorderWidth(), 2);
  // The large frame has a border but no fill colour at all, which is different from being filled
  // with some colour.
  EXPECT_FALSE(page.shpSDBack->FillColor().has_value());
}

TEST_F(ShadbalaPage, TextsAndFontsComeFromTheLanguage) {
  // The fonts are set before the page is built and given different names, so a heading that used
  // the cells' font would be noticed.
  state_.Style().Fonts.EngFontName = QStringLiteral("Courier");
  state_.Style().Fonts.SmallFontName = QStringLiteral("Times");
  frmShadbala page(nullptr, Fake(std::make_shared<FakeShadBalaSource>()));
  for (int row = 0; row < 31; ++row) {
    EXPECT_EQ(page.RowHeading(row)->text(),
              state_.CurrentChart->GetHeadValue(1, ShadbalaTable::kRowHeads[row], "ShadBala").ToText())
        << row;
    EXPECT_FALSE(page.RowHeading(row)->text().isEmpty()) << row;
    EXPECT_EQ(page.RowHeading(row)->font().family(), QStringLiteral("Times")) << row;
  }
  EXPECT_EQ(page.lblShadHead->text(), state_.CurrentChart->GetHeadValue(1, "ShadBala", "GEN").ToText());
  // Columns follow the planet numbers less one, so planet 1 is in column 0 and planet 7 in column
  // 6.
  EXPECT_EQ(page.lblSDPla[0]->text(), QStringLiteral("Sun"));
  EXPECT_EQ(page.lblSDPla[6]->text(), QStringLiteral("Moon"));
  EXPECT_EQ(page.Cell(30, 6)->font().family(), QStringLiteral("Courier"));
  EXPECT_EQ(page.Cell(5, 0)->text(), QStringLiteral("187.4"));
  EXPECT_EQ(AnyNotFound(), 0);
}

// The table is filled row by row and from left to right within a row. When planet 4 fails in row
// 6, columns 0 to 2 already have their values, and everything from column 3 on shows the failure
// text.
TEST_F(ShadbalaPage, AFailingStrengthMarksItsCellAndEveryCellAfter) {
  auto source = std::make_shared<FakeShadBalaSource>();
  source->failing = "dik";
  source->failingPlanet = 4;
  frmShadbala page(nullptr, Fake(source));
  const QString failed = state_.CurrentChart->GetHeadValue(1, "Failed", "ShadBala").ToText();
  // An empty failure text would let blank cells pass as marked ones.
  ASSERT_FALSE(failed.isEmpty());
  for (int column = 0; column < 3; ++column) EXPECT_EQ(page.Cell(6, column)->text(), QStringLiteral("10.00"));
  for (int column = 3; column < 7; ++column) EXPECT_EQ(page.Cell(6, column)->text(), failed) << column;
  for (int row = 7; row < 31; ++row) {
    for (int column = 0; column < 7; ++column) EXPECT_EQ(page.Cell(row, column)->text(), failed) << row;
  }
  // The headings are translated all the same.
  EXPECT_EQ(page.RowHeading(30)->text(), state_.CurrentChart->GetHeadValue(1, "KashtaPhala", "ShadBala").ToText());
  EXPECT_EQ(page.lblSDPla[3]->text(), QStringLiteral("Mars"));
}

TEST_F(ShadbalaPage, TheReportBuildsItForItsTopic) {
  std::unique_ptr<QWidget> page(TopicPages::Build(QStringLiteral("frmShadbala")));
  auto* shadbala = qobject_cast<frmShadbala*>(page.get());
  ASSERT_NE(shadbala, nullptr);
  // This is the last cell in the order of filling, so a text here shows that the table was worked
  // through to its end.
  EXPECT_FALSE(shadbala->Cell(30, 6)->text().isEmpty());
}

TEST_F(ShadbalaPage, ItAndTheQuickViewReadTheChartsOneModelOnEveryLoad) {
  clsPlanets& chart = Cast(kNewDelhi);
  const std::shared_ptr<clsShadBala> kept = state_.ShadBala(state_.CurrentChart);
  std::array<QString, 7> totals;
  // Asking for every total now makes the model compute them before the chart is changed below.
  for (int planet = 1; planet <= 7; ++planet) totals[planet - 1] = kept->TotalShadBala(planet);
  // The Sun moved on behind the model's back: a model made afresh would give other totals,
  // the kept one gives what it has computed.
  chart.setLysPlnt(1, std::fmod(chart.LysPlnt(1) + 40, 360));
  clsShadBala fresh(chart);
  // If the move left the Sun's total as it was, the kept model and a new one could not be told
  // apart and the rest would prove nothing.
  ASSERT_NE(fresh.TotalShadBala(1), totals[0]);
  for (int load = 0; load < 2; ++load) {
    frmHoroReckoner quickView;
    // The quick view may show its chart only after events have run, so the test waits for it
    // before reading the bars.
    QTRY_VERIFY(!quickView.chrtShadbala->isHidden());
    const auto* series = qobject_cast<QBarSeries*>(quickView.chrtShadbala->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    frmShadbala page;
    for (int planet = 1; planet <= 7; ++planet) {
      // Each planet has a bar set of its own with a single value, hence the fixed index 0 inside
      // the set.
      EXPECT_DOUBLE_EQ(series->barSets().at(planet - 1)->at(0), totals[planet - 1].toDouble()) << load << " " << planet;
      EXPECT_EQ(page.Cell(20, planet - 1)->text(), totals[planet - 1]) << load << " " << planet;
    }
  }
  // Comparing the pointers shows that neither window replaced the model, not merely that the
  // numbers agree.
  EXPECT_EQ(state_.ShadBala(state_.CurrentChart), kept);
}

TEST_F(ShadbalaPage, AMissingTextLeavesItsHeadingEmpty) {
  // The text has to be gone before the page is built, because the headings are looked up then. One
  // lookup is expected to miss, and the heading after it must still be filled.
  DropTexts(QStringLiteral("ShadBala"), {QStringLiteral("HoraBala")});
  frmShadbala page(nullptr, Fake(std::make_shared<FakeShadBalaSource>()));
  EXPECT_TRUE(page.RowHeading(13)->text().isEmpty());
  EXPECT_EQ(NotFound(QStringLiteral("HoraBala")), 1);
  EXPECT_FALSE(page.RowHeading(14)->text().isEmpty());
}

}  // namespace
