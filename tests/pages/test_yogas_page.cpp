// SPDX-License-Identifier: GPL-3.0-or-later
// The Yogas & Results page: its text, the styles of its pieces, missing texts and tables,
// and the layout of its text area.
#include <gtest/gtest.h>

#include <QHash>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "controls/OleColor.h"
#include "engine/planets.h"
#include "pages/TextPageStyles.h"
#include "pages/yogas/frmPrediYogas.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/TopicPages.h"
#include "state/AppState.h"
#include "support/ChartFixture.h"
#include "yogas/AshtakYogas.h"
#include "yogas/CheckYogas.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/RecordingYogaSink.h"
#include "yogas/clsYoga.h"

namespace {

// Sarva bindu totals with Damaruka, Jupiter 4th from the Moon, and several main rules besides.
ChartPositions YogaChart() {
  return ChartFixture::Positions(225, {{1, 255}, {2, 105}, {3, 75}, {4, 105}, {5, 15}, {6, 75}, {7, 285}, {8, 135}, {9, 315}});
}

class YogasPage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* table : {"YOGNAME", "YOGAS"}) {
      f_.Texts().Execute(QStringLiteral("CREATE TABLE %1 (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)")
                             .arg(QLatin1String(table)));
    }
    f_.AddText(QStringLiteral("YogaHead"), QStringLiteral("Gen"), QStringLiteral("Yogas Found"));
    AddKeys(CheckYogas::kAshtakYogaKeys);
    AddKeys(CheckYogas::kMainYogaKeys);
    AddKeys(CheckYogas::kDhanaYogaKeys);
    AddKeys(clsYoga::kReportedKeys);
    state_.CurrentChart = f_.NewChart(YogaChart());
    QString marker;
    std::shared_ptr<clsYoga> rules;
    CheckYogas::PrintAllYogas(state_.CurrentChart, marker, rules, expected_);
    ASSERT_GE(expected_.reports.size(), 2);
  }

  template <size_t N>
  void AddKeys(const std::array<CheckYogas::YogaKeys, N>& table) {
    for (const auto& keys : table) {
      AddRow("YOGNAME", QLatin1String(keys.heading), QStringLiteral("Name of ") + QLatin1String(keys.heading));
      AddRow("YOGAS", QLatin1String(keys.text), QStringLiteral("Result of ") + QLatin1String(keys.text));
    }
  }
  void AddRow(const char* table, const QString& head, const QString& value) {
    f_.Texts().Execute(QStringLiteral("INSERT INTO %1 (Head, Category, Val) VALUES (?, '', ?)").arg(QLatin1String(table)),
                       {head, value});
  }
  void DeleteRow(const char* table, const QString& head, const char* category = "") {
    f_.Texts().Execute(QStringLiteral("DELETE FROM %1 WHERE Head = ? AND Category = ?").arg(QLatin1String(table)),
                       {head, QString::fromLatin1(category)});
  }

  // The page as the rows say it should read: an empty line, the title, an empty line; each
  // yoga's heading line, its text and an empty line. Missing rows give empty texts.
  QString ExpectedText(const QString& title, int yogas = -1) const {
    QString text = QStringLiteral("\n") + title + QStringLiteral("\n\n");
    const auto reports = expected_.reports;
    for (qsizetype i = 0; i < reports.size() && (yogas < 0 || i < yogas); ++i) {
      const QString heading = missingHeadings_.contains(reports[i].first) ? QString() : "Name of " + reports[i].first;
      const QString body = missingTexts_.contains(reports[i].second) ? QString() : "Result of " + reports[i].second;
      text += heading + u'\n' + body + QStringLiteral("\n\n");
    }
    return text;
  }

  int NotFound() {
    int n = 0;
    for (const auto& m : f_.Messages().shown) n += m.text.contains(QStringLiteral("Item Not Found")) ? 1 : 0;
    return n;
  }

  std::unique_ptr<frmPrediYogas> Build() { return std::make_unique<frmPrediYogas>(); }

  ChartFixture f_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  CheckYogas::RecordingYogaSink expected_;
  QStringList missingHeadings_;
  QStringList missingTexts_;
};

TEST_F(YogasPage, EachYogaIsItsHeadingAndTextInTheOrderFound) {
  state_.RajaYogaMarker = QStringLiteral("NOMORE");
  auto page = Build();
  EXPECT_EQ(page->rtfText->toPlainText(), ExpectedText(QStringLiteral("Yogas Found")));
  EXPECT_EQ(NotFound(), 0);
  EXPECT_TRUE(state_.RajaYogaMarker.isEmpty());
  EXPECT_TRUE(page->rtfText->textCursor().atEnd());

  // Shown again after another topic, the page is as it was.
  page->show();
  page->hide();
  page->show();
  EXPECT_EQ(page->rtfText->toPlainText(), ExpectedText(QStringLiteral("Yogas Found")));
}

TEST_F(YogasPage, TitleHeadingsAndTextsTakeTheirOwnStyles) {
  PageStyle& style = state_.Style();
  GiveTextStylesTheirOwnLooks(style);
  style.Fonts.HeadBold = false;  // the title is bold all the same
  style.Fonts.SubHeadBold = false;
  auto page = Build();

  struct Look {
    QString family;
    double points;
    bool bold;
    quint32 color;
  };
  const Look title{QStringLiteral("Title Face"), 17, true, 0x0000FF};
  const Look heading{QStringLiteral("Heading Face"), 13, false, 0x00FF00};
  const Look body{QStringLiteral("Body Face"), 9, false, 0xFF0000};
  // Blocks: the empty first line, the title, an empty line, then per yoga its heading, its
  // text and an empty line.
  QList<std::pair<int, Look>> expected = {{1, title}};
  for (int i = 0; i < expected_.reports.size(); ++i) {
    expected.append({3 + 3 * i, heading});
    expected.append({4 + 3 * i, body});
  }
  QTextDocument* document = page->rtfText->document();
  for (const auto& [number, look] : expected) {
    const QTextBlock block = document->findBlockByNumber(number);
    ASSERT_TRUE(block.isValid()) << number;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      EXPECT_EQ(format.fontFamilies().toStringList().value(0), look.family) << block.text().toStdString();
      EXPECT_EQ(format.fontPointSize(), look.points) << block.text().toStdString();
      EXPECT_EQ(format.fontWeight() >= QFont::Bold, look.bold) << block.text().toStdString();
      EXPECT_EQ(format.foreground().color(), OleColor::ToQColor(look.color)) << block.text().toStdString();
    }
  }
}

TEST_F(YogasPage, MissingTextsAndTables) {
  const QString firstHeading = expected_.reports[0].first;
  const QString secondText = expected_.reports[1].second;

  // A missing heading row: one notice, an empty heading line over the text; the run goes on.
  DeleteRow("YOGNAME", firstHeading);
  missingHeadings_ << firstHeading;
  EXPECT_EQ(Build()->rtfText->toPlainText(), ExpectedText(QStringLiteral("Yogas Found")));
  EXPECT_EQ(NotFound(), 1);

  // A missing text row: an empty text that keeps its line ends.
  f_.Messages().shown.clear();
  DeleteRow("YOGAS", secondText);
  missingTexts_ << secondText;
  EXPECT_EQ(Build()->rtfText->toPlainText(), ExpectedText(QStringLiteral("Yogas Found")));
  EXPECT_EQ(NotFound(), 2);

  // A missing title row: an empty title line.
  f_.Messages().shown.clear();
  DeleteRow("CNVT", QStringLiteral("YogaHead"), "Gen");
  EXPECT_EQ(Build()->rtfText->toPlainText(), ExpectedText(QString()));
  EXPECT_EQ(NotFound(), 3);
}

TEST_F(YogasPage, AMissingTableEndsTheRunWithoutANotice) {
  // Without YOGAS the first yoga's heading is written, then its text lookup fails.
  f_.Texts().Execute(QStringLiteral("DROP TABLE YOGAS"));
  EXPECT_EQ(Build()->rtfText->toPlainText(),
            QStringLiteral("\nYogas Found\n\nName of ") + expected_.reports[0].first + u'\n');
  EXPECT_EQ(NotFound(), 0);

  // Without YOGNAME nothing follows the title, which is how a chart without yogas reads.
  f_.Texts().Execute(QStringLiteral("DROP TABLE YOGNAME"));
  EXPECT_EQ(Build()->rtfText->toPlainText(), QStringLiteral("\nYogas Found\n\n"));
  EXPECT_EQ(NotFound(), 0);
}

TEST_F(YogasPage, TextAreaKeepsItsMarginsAndNeverGoesNegative) {
  auto page = Build();
  EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, 11920, 15440));
  page->SetPageTwips(QSize(300, 350));
  page->show();
  EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, 0, 0));
  EXPECT_EQ(TextReportPage::TextArea(QSize(320, 401)), QRect(200, 0, 0, 1));
}

TEST_F(YogasPage, TopicNavigationBuildsThePage) {
  std::unique_ptr<QWidget> page(TopicPages::Build(QStringLiteral("frmPrediYogas")));
  ASSERT_NE(qobject_cast<frmPrediYogas*>(page.get()), nullptr);
}

}  // namespace
