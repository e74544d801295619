// SPDX-License-Identifier: GPL-3.0-or-later
// The result pages of the extended text set on the shared text-page layout: their texts for
// real births, the style of every piece, where the text starts and where it sits.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <map>
#include <memory>

#include "controls/OleColor.h"
#include "pages/TextPageStyles.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/predictions/frmBhavaFal.h"
#include "pages/predictions/frmGrahaFala.h"
#include "pages/predictions/frmNakshatra.h"
#include "predictions/BhavaFala.h"
#include "predictions/GrahaFala.h"
#include "predictions/NakshatraResults.h"
#include "predictions/RecordingTextPageSink.h"
#include "shell/TopicPages.h"

namespace {

// What differs from page to page: the name it is built by, the key of its title, the twips left
// free below its text and the function that writes the text. Each test runs the same checks over
// every entry.
struct ResultPage {
  const char* form;
  const char* titleHead;
  int heightMargin;
  std::function<void(clsPlanets&, TextPageSink&)> write;
};

const ResultPage kPages[] = {
    {"frmNakshatra", "NakshatraHeadText", 400, &NakshatraResults::Write},
    {"frmGrahaFala", "Grahafal", 400, &GrahaFala::Write},
    {"frmBhavaFal", "BhavaFal", 500, &BhavaFala::Write},
};

class ResultPages : public ThreeBirthsFixture {
 protected:
  // Goes through the topic dispatch and not the constructor, so the name in the table is tested
  // too. The chart must be cast first, since the pages write their text while they are built.
  std::unique_ptr<TextReportPage> Build(const ResultPage& page) {
    std::unique_ptr<QWidget> built(TopicPages::Build(QLatin1String(page.form)));
    auto* text = qobject_cast<TextReportPage*>(built.get());
    EXPECT_NE(text, nullptr) << page.form;
    // Ownership moves to the returned pointer; without the release both would delete the page.
    built.release();
    return std::unique_ptr<TextReportPage>(text);
  }
};

TEST_F(ResultPages, ThreeBirthsReadEveryTextTheyNeedAndOpenAtTheTop) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    for (const ResultPage& p : kPages) {
      auto page = Build(p);
      ASSERT_TRUE(page);
      // The same writer fills a recording sink from the same chart, so the test compares the page
      // with its source and needs no stored text.
      RecordingTextPageSink expected;
      p.write(chart, expected);
      EXPECT_EQ(page->rtfText->toPlainText(), expected.PlainText()) << p.form;
      EXPECT_TRUE(page->rtfText->toPlainText().startsWith(u'\n' + chart.GetGenText(QString::fromLatin1(p.titleHead)) + u'\n'));
      // Built for a print run as for the screen: nothing is shown while it is written.
      EXPECT_FALSE(page->isVisible()) << p.form;
      // Writing moves a text cursor along to the end, so the page has to bring it back for the
      // reader to begin at the title.
      EXPECT_EQ(page->rtfText->textCursor().position(), 0) << p.form;
      EXPECT_EQ(page->rtfText->verticalScrollBar()->value(), 0) << p.form;
    }
    EXPECT_EQ(AnyNotFound(), 0) << birth.name;
  }
}

TEST_F(ResultPages, EveryPieceTakesItsStyleAndTheTitleFollowsTheHeadingWeight) {
  PageStyle& style = state_.Style();
  GiveTextStylesTheirOwnLooks(style);
  // The two weights are set opposite to each other, so a title that took the subheading's weight,
  // or a heading that took the title's, would show. They must be set before the pages are built.
  style.Fonts.HeadBold = false;
  style.Fonts.SubHeadBold = true;
  struct Look {
    QString family;
    double points;
    bool bold;
    quint32 color;
  };
  const std::map<TextStyle, Look> looks = {{TextStyle::Title, {QStringLiteral("Title Face"), 17, false, 0x0000FF}},
                                        {TextStyle::Heading, {QStringLiteral("Heading Face"), 13, true, 0x00FF00}},
                                        {TextStyle::Body, {QStringLiteral("Body Face"), 9, false, 0xFF0000}}};
  clsPlanets& chart = CastAt(100, {{1, 10}, {4, 100}, {7, 278}});
  for (const ResultPage& p : kPages) {
    auto page = Build(p);
    RecordingTextPageSink pieces;
    p.write(chart, pieces);
    // The style of each line that holds text, as the pieces were written.
    QList<TextStyle> lineStyles(1, TextStyle::Body);
    // Both lists start with one entry because a text without any line break still has one line.
    // Each break adds another: a break, a title and a break make three lines, of which only the
    // middle one holds text.
    QList<bool> lineHasText(1, false);
    for (const auto& [pieceStyle, text] : pieces.pieces) {
      // A pair of carriage return and line feed is one break and must not leave a stray character
      // that counts as text.
      const QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      for (const QChar c : lines) {
        if (c == u'\n') {
          lineStyles.append(TextStyle::Body);
          lineHasText.append(false);
        } else {
          // If several pieces share a line, the last one decides the style expected for all of it.
          lineStyles.last() = pieceStyle;
          lineHasText.last() = true;
        }
      }
    }
    int checked = 0;
    // Each block of the document is one line, numbered from 0 like the lists above.
    for (QTextBlock block = page->rtfText->document()->begin(); block.isValid(); block = block.next()) {
      const int line = block.blockNumber();
      ASSERT_LT(line, lineStyles.size());
      EXPECT_EQ(!block.text().isEmpty(), lineHasText[line]) << p.form << " line " << line;
      const Look look = looks.at(lineStyles[line]);
      // A fragment is a run of text in one format. Empty blocks have none, so their style is never
      // looked at.
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        EXPECT_EQ(format.fontFamilies().toStringList().value(0), look.family) << p.form << " line " << line;
        EXPECT_EQ(format.fontPointSize(), look.points) << p.form << " line " << line;
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, look.bold) << p.form << " line " << line;
        EXPECT_EQ(format.foreground().color(), OleColor::ToQColor(look.color)) << p.form << " line " << line;
        ++checked;
      }
    }
    // The style checks run only where fragments exist, so a minimum count keeps an almost empty
    // page from passing.
    EXPECT_GT(checked, 20) << p.form;
  }
}

TEST_F(ResultPages, TheTextKeepsItsMarginsAtAnySize) {
  CastAt(100, {{1, 10}});
  for (const ResultPage& p : kPages) {
    auto page = Build(p);
    const QSize size = page->PageTwips();
    // The text begins 200 twips from the left and ends 120 before the right edge, together the 320
    // taken off the width.
    EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, size.width() - 320, size.height() - p.heightMargin))
        << p.form;
    page->SetPageTwips(size + QSize(1000, 0));
    page->show();
    // With 1000 twips more in width the same margins leave 1000 - 320 = 680 above the old page
    // width.
    EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, size.width() + 680, size.height() - p.heightMargin))
        << p.form;
    page->SetPageTwips(QSize(300, 350));
    // The margins are larger than this page: 300 - 320 and 350 - 400 or 350 - 500 are negative,
    // and the size stops at 0.
    EXPECT_EQ(ReportPage::TwipsOf(page->rtfText), QRect(200, 0, 0, 0)) << p.form;
    EXPECT_EQ(page->Picture1, nullptr);
  }
  EXPECT_EQ(TextReportPage::TextArea(QSize(1320, 1499), 500), QRect(200, 0, 1000, 999));
}

TEST_F(ResultPages, APageThatCannotBeWrittenIsNotBuilt) {
  // Without its text table the page fails as a whole, which the topic dispatch reports.
  state_.TextDatabase->Execute(QStringLiteral("DROP TABLE Bhava"));
  // With a chart present, the first two failures can only come from the dropped table. The third
  // page is tried with no chart at all.
  CastAt(100, {{1, 10}});
  EXPECT_ANY_THROW(frmGrahaFala page);
  EXPECT_ANY_THROW(frmBhavaFal page);
  state_.CurrentChart.reset();
  EXPECT_ANY_THROW(frmNakshatra page);
}

}  // namespace
