// SPDX-License-Identifier: GPL-3.0-or-later
// The General Predictions page: its title and nine sections, the Moon-sign texts, missing
// rows, failing readings, the title's weight, and the page over the report's three births
// with the English texts.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "engine/planets.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/predictions/frmForText.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "predictions/EducationReading.h"
#include "predictions/GeneralPredictions.h"
#include "predictions/HealthReading.h"
#include "predictions/ReadingFixture.h"
#include "shell/TopicPages.h"
#include "state/AppState.h"

namespace {

const char* const kHeadings[] = {"Spechar", "MentQua", "PhysAttr", "GenHealth", "EduProf",
                                 "Wealth",  "MarText", "TravelText", "GemStones"};

class PredictionsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    f_.AddText(QStringLiteral("Predictions"), QStringLiteral("Gen"), QStringLiteral("General Predictions"));
    for (const char* heading : kHeadings) f_.AddText(QLatin1String(heading), QStringLiteral("PrediText"), QLatin1String(heading));
    f_.AddText(QStringLiteral("5"), QStringLiteral("SunSignEngNum"), QStringLiteral("Leo"));
    f_.AddText(QStringLiteral("10"), QStringLiteral("SunSignEngNum"), QStringLiteral("Capricorn"));
    for (const FortuneKey& key : HealthReading::Keys(f_.Chart())) AddFortune(f_, key);
    // Only Leo has a name here; the other signs' keys would be filed under "SIGN" alone.
    for (const FortuneKey& key : GeneralPredictions::Keys(f_.Chart())) {
      if (key.category != QLatin1String("SIGN")) AddFortune(f_, key);
    }
    for (const FortuneKey& key : EducationReading::Keys()) AddFortune(f_, key);
    f_.Texts().Execute(QStringLiteral("UPDATE FORTUNE SET Val = 'Band' WHERE Head LIKE 'SCORE%'"));
    f_.Messages().shown.clear();
    fixed_.profession = QStringLiteral("PROF");
    fixed_.wealth = QStringLiteral("WEALTH");
    fixed_.marriage = QStringLiteral("MAR");
    fixed_.travel = QStringLiteral("TRAVEL");
    // Leo rising with the Moon in Leo at a whole 130 degrees, which the sign name must be
    // asked for as sign 5, not as a number 130; the others spread out.
    state_.CurrentChart = f_.NewChart(ChartFixture::Positions(
        125, {{1, 275}, {2, 290}, {3, 250}, {4, 30}, {5, 200}, {6, 160}, {7, 130}, {8, 100}, {9, 280}}));
  }

  std::unique_ptr<frmForText> Build() {
    return std::make_unique<frmForText>([this](clsPlanets&) { return std::make_unique<FixedFactors>(fixed_); });
  }

  // The page as it should read, each section's blocks given in order; a missing block is
  // left out with its line ends.
  QString Expected(const QStringList& moonTexts, const QList<QStringList>& laterBlocks) {
    QString text = QStringLiteral("\nGeneral Predictions\n\n");
    for (int i = 0; i < 9; ++i) {
      text += QLatin1String(kHeadings[i]) + u'\n';
      const QStringList blocks = i < 3 ? QStringList{moonTexts[i]} : laterBlocks[i - 3];
      for (const QString& block : blocks) text += block + QStringLiteral("\n\n");
    }
    return text;
  }
  QList<QStringList> Later() {
    QString health = HealthReading::HealthText(*state_.CurrentChart);
    f_.Messages().shown.clear();
    health.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return {{health}, {"Band", "PROF"}, {"WEALTH"}, {"MAR"}, {"TRAVEL"}, {"Sun", "PS"}};
  }

  ChartFixture f_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  FixedFactors fixed_;
};

TEST_F(PredictionsPage, TitleAndNineSectionsInOrder) {
  const QList<QStringList> later = Later();
  auto page = Build();
  EXPECT_EQ(page->rtfText->toPlainText(), Expected({"SPEC", "MIND", "LOOKS"}, later));
  EXPECT_EQ(NotFound(f_), 0);
  EXPECT_TRUE(page->rtfText->textCursor().atEnd());

  // Shown again after another topic, the page is as it was.
  page->show();
  page->hide();
  page->show();
  EXPECT_EQ(page->rtfText->toPlainText(), Expected({"SPEC", "MIND", "LOOKS"}, later));
}

TEST_F(PredictionsPage, WithoutTheMoonSignsNameTheThreeTextsAreEmpty) {
  const QList<QStringList> later = Later();
  f_.Texts().Execute(QStringLiteral("DELETE FROM CNVT WHERE Head = '5' AND Category = 'SunSignEngNum'"));
  auto page = Build();
  EXPECT_EQ(page->rtfText->toPlainText(), Expected({"", "", ""}, later));
  EXPECT_EQ(NotFound(f_), 4);
  int inSign = 0;
  for (const auto& m : f_.Messages().shown) inSign += m.text.contains(QStringLiteral("'SIGN'"));
  EXPECT_EQ(inSign, 3);
}

TEST_F(PredictionsPage, AFailingReadingLosesOnlyItsOwnBlock) {
  QList<QStringList> later = Later();
  fixed_.failing = QStringLiteral("FindWealth");
  later[2] = {};
  EXPECT_EQ(Build()->rtfText->toPlainText(), Expected({"SPEC", "MIND", "LOOKS"}, later));

  // The education reading fails; the profession text still follows the heading.
  later = Later();
  fixed_.failing = QStringLiteral("FindEduLine");
  later[1] = {"PROF"};
  EXPECT_EQ(Build()->rtfText->toPlainText(), Expected({"SPEC", "MIND", "LOOKS"}, later));
}

TEST_F(PredictionsPage, TheTitleIsBoldOnlyWhenTheLanguageSaysSo) {
  for (bool bold : {false, true}) {
    state_.Style().Fonts.HeadBold = bold;
    state_.Style().Fonts.HeaderSize = 17;
    auto page = Build();
    const QTextBlock title = page->rtfText->document()->findBlockByNumber(1);
    ASSERT_EQ(title.text(), QStringLiteral("General Predictions"));
    const QTextCharFormat format = title.begin().fragment().charFormat();
    EXPECT_EQ(format.fontWeight() >= QFont::Bold, bold);
    EXPECT_EQ(format.fontPointSize(), 17);
  }
}

TEST_F(PredictionsPage, TheGemstoneIsThatOfTheLagnasLord) {
  EXPECT_EQ(GeneralPredictions::FindLuckyStone(*state_.CurrentChart), "Sun");
  EXPECT_EQ(GeneralPredictions::FindLuckyStone(*f_.NewChart(ChartFixture::Positions(275, {}))), "Saturn");
  EXPECT_EQ(GeneralPredictions::FindLuckyStone(*f_.NewChart(ChartFixture::Positions(215, {}))), "Mars");
  EXPECT_EQ(GeneralPredictions::FindLuckyStone(*f_.NewChart(ChartFixture::Positions(95, {}))), "Moon");
}

TEST_F(PredictionsPage, APageSmallerThanItsMarginsGivesTheTextNoSize) {
  auto page = Build();
  EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, 11920, 15440));
  page->SetPageTwips(QSize(300, 350));
  page->show();
  EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, 0, 0));
}

TEST_F(PredictionsPage, TopicNavigationBuildsThePage) {
  std::unique_ptr<QWidget> page(TopicPages::Build(QStringLiteral("frmForText")));
  ASSERT_NE(qobject_cast<frmForText*>(page.get()), nullptr);
}

class PredictionsOfThreeBirths : public ThreeBirthsFixture {};

TEST_F(PredictionsOfThreeBirths, EveryTextIsFoundInTheEnglishDatabase) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    frmForText page;
    const QString text = page.rtfText->toPlainText();
    EXPECT_EQ(AnyNotFound(), 0) << birth.name;
    EXPECT_TRUE(text.startsWith(QStringLiteral("\nGeneral Predictions\n\n"))) << birth.name;
    // Every section but travel, which may have nothing to say, has a text under its heading.
    EXPECT_LE(text.count(QStringLiteral("\n\n\n")), 1) << text.toStdString();
    EXPECT_EQ(page.rtfText->document()->blockCount() > 30, true) << birth.name;
    (void)chart;
  }
}

// New Delhi, 10 April 2000, 18:54, just after sunset: the Sun at 27:07 Pisces opposes the Lagna
// at 0:05 Libra by degrees from the sixth sign, and the health section tells the opposition
// without a sign count.
TEST_F(PredictionsOfThreeBirths, AnOppositionAcrossASignEdgeIsToldWithoutASignCount) {
  clsPlanets& chart =
      Cast({"Meera Nair", 10, 4, 2000, 18, 54, 28, 36, "N", 77, 12, "E", "5.5", "New Delhi", "India", 2});
  ASSERT_EQ(chart.PlanetRashiNum(1), 12);
  ASSERT_EQ(chart.PlanetRashiNum(0), 7);
  ASSERT_EQ(HealthReading::Contact(chart, 0, 1), QStringLiteral("OPP"));
  frmForText page;
  const QString text = page.rtfText->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("The Sun opposes the Lagna, standing near the western horizon")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("from the seventh sign"))) << text.toStdString();
  EXPECT_EQ(AnyNotFound(), 0);
}

}  // namespace
