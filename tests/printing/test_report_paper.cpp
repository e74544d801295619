// SPDX-License-Identifier: GPL-3.0-or-later
// Whole reports exported through the program's own windows onto A4 and Letter paper, and read
// back as a reader sees them: every page fits its sheet with room on each side and stands
// between equal side margins, every text page starts its text at one height, and no page is
// left with only its head or ends with a heading.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPageSize>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include "support/PdfSheets.h"
#include "support/ProgramWindow.h"

namespace {

constexpr double kLeastMargin = 5.0;     // millimetres on every side
constexpr double kSideDifference = 2.0;  // between the left and right margins of a page

struct Paper {
  QPageSize::PageSizeId id;
  const char* name;
};
const Paper kPapers[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}};

// Checks every page of the file against its paper; `what` names the export in messages.
void ExpectFitsItsPaper(const QString& file, const Paper& paper, const std::string& what) {
  const QList<SheetInk> sheets = InkOfSheets(file, 72);
  const QList<QList<SheetLine>> lines = LinesOfSheets(file);
  ASSERT_FALSE(sheets.isEmpty()) << what;
  ASSERT_EQ(sheets.size(), lines.size()) << what;
  const QSizeF size = QPageSize(paper.id).size(QPageSize::Millimeter);
  int textSheets = 0;
  // Where the first text page's text starts under the head; every other text page starts
  // its text there too.
  std::optional<double> textTop;
  for (qsizetype k = 0; k < sheets.size(); ++k) {
    const SheetInk& sheet = sheets[k];
    const std::string page = what + ", page " + std::to_string(k + 1);
    EXPECT_NEAR(sheet.sheet.width(), size.width(), 1) << page;
    EXPECT_NEAR(sheet.sheet.height(), size.height(), 1) << page;
    ASSERT_FALSE(sheet.ink.isEmpty()) << page;
    EXPECT_GE(sheet.Left(), kLeastMargin) << page;
    EXPECT_GE(sheet.Right(), kLeastMargin) << page;
    EXPECT_GE(sheet.Top(), kLeastMargin) << page;
    EXPECT_GE(sheet.Bottom(), kLeastMargin) << page;
    const QList<SheetLine> body = BodyLines(lines[k]);
    EXPECT_FALSE(body.isEmpty()) << page << ": nothing under the head";
    if (IsTextSheet(lines[k])) {
      ++textSheets;
      if (!body.isEmpty()) {
        if (!textTop) textTop = body.first().box.top();
        EXPECT_NEAR(body.first().box.top(), *textTop, 1.0) << page << " starts its text at another height";
        EXPECT_LE(body.last().box.height(), CommonLineHeight(body) * 1.1)
            << page << " ends with the heading \"" << body.last().text.toStdString() << '"';
      }
    }
    // Form pages and text pages alike.
    EXPECT_LT(std::abs(sheet.Left() - sheet.Right()), kSideDifference)
        << page << ": left " << sheet.Left() << " mm, right " << sheet.Right() << " mm";
  }
  EXPECT_GT(textSheets, 0) << what;
}

QDateTime Birth(int k) {
  return k == 0 ? QDateTime(QDate(1980, 8, 15), QTime(10, 30)) : QDateTime(QDate(1965, 7, 27), QTime(11, 20));
}

TEST(ReportPaper, TheHoroscopeReportsOfTwoBirthsFitA4AndLetter) {
  QTemporaryDir dir;
  ProgramWindow program;
  for (int birth = 0; birth < 2; ++birth) {
    program.main->mnuEntry_Click();
    program.EnterBirth(Birth(birth));
    program.login->cmdGenerate->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
    for (const Paper& paper : kPapers) {
      const QString file = dir.filePath(QStringLiteral("horoscope-%1-%2.pdf").arg(birth).arg(paper.name));
      ASSERT_TRUE(program.ExportWholeReport(file, {}, QPageSize(paper.id)));
      // The run's one message says where the file went.
      ASSERT_EQ(program.messages.shown.size(), 1) << program.messages.Titled().join(u'\n').toStdString();
      program.messages.shown.clear();
      EXPECT_TRUE(MissingHeadings(PdfText(file), HoroscopeReportHeadings()).isEmpty());
      ExpectFitsItsPaper(file, paper, "birth " + std::to_string(birth + 1) + " on " + paper.name);
    }
  }
}

TEST(ReportPaper, TheMarriageReportFitsA4AndLetter) {
  QTemporaryDir dir;
  ProgramWindow program;
  program.login->SelectMode(2);
  program.EnterCouple(Birth(1), Birth(0));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
  for (const Paper& paper : kPapers) {
    const QString file = dir.filePath(QStringLiteral("marriage-%1.pdf").arg(paper.name));
    ASSERT_TRUE(program.ExportWholeReport(file, {}, QPageSize(paper.id)));
    ExpectFitsItsPaper(file, paper, std::string("the Marriage report on ") + paper.name);
  }
}

TEST(ReportPaper, AVarshaphalaRunOfTwoYearsFitsA4AndLetter) {
  QTemporaryDir dir;
  ProgramWindow program;
  program.EnterBirth(Birth(0));
  program.login->SelectMode(4);
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
  for (const Paper& paper : kPapers) {
    const QString file = dir.filePath(QStringLiteral("years-%1.pdf").arg(paper.name));
    ASSERT_TRUE(program.ExportWholeReport(
        file, [](frmPrint& dialog) { dialog.txtYearCount->setText(QStringLiteral("2")); }, QPageSize(paper.id)));
    ExpectFitsItsPaper(file, paper, std::string("two Varshaphala years on ") + paper.name);
  }
}

}  // namespace
