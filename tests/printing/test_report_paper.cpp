// SPDX-License-Identifier: GPL-3.0-or-later
// Whole reports exported through the program's own windows onto A4 and Letter paper, and read
// back as a reader sees them: every page fits its sheet with room on each side and stands
// between equal side margins, every text page starts its text at one height, and no page is
// left with only its head or ends with a heading.
#include <gtest/gtest.h>

#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QPageSize>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include "printing/SystemPrinters.h"
#include "shell/ReportPaper.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmPrinterSetup.h"
#include "support/KeptFile.h"
#include "support/PdfSheets.h"
#include "support/ProgramWindow.h"

namespace {

// Millimetres on every side: wider than the 6.35 mm many printers cannot print on.
constexpr double kLeastMargin = 8.0;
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

// The whole Horoscope report printed on each paper (into a file, which needs no printer on the
// machine), then exported on the same paper: the printed sheets pass the same checks, and each
// lies within a millimetre of its exported page.
TEST(ReportPaper, APrintRunLaysItsPagesOutOnThePrintersPaperAsTheExportDoes) {
  ProgramWindow program;
  program.EnterBirth(Birth(0));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    // Kept in the build tree for a person to look at.
    const KeptFile printedFile(QStringLiteral("printed-run-%1.pdf").arg(paper.name));
    const QString& printed = printedFile.Path();
    program.print.SetPrintFile(printed, QPageSize(paper.id));
    ASSERT_TRUE(program.PrintWholeReport());
    const QList<SheetInk> sheets = InkOfSheets(printed, 72);
    ASSERT_FALSE(sheets.isEmpty()) << printed.toStdString();
    // The run's one message says where the pages went and how many there are.
    EXPECT_EQ(program.messages.Titled(),
              QStringList(QStringLiteral("Print: The printer wrote the report into the file '%1': %2 pages.")
                              .arg(printed)
                              .arg(sheets.size())));
    program.messages.shown.clear();
    ExpectFitsItsPaper(printed, paper, std::string("the printed report on ") + paper.name);

    const KeptFile exportedFile(QStringLiteral("exported-run-%1.pdf").arg(paper.name));
    const QString& exported = exportedFile.Path();
    ASSERT_TRUE(program.ExportWholeReport(exported, {}, QPageSize(paper.id)));
    program.messages.shown.clear();
    const QList<SheetInk> pages = InkOfSheets(exported, 72);
    ASSERT_EQ(sheets.size(), pages.size());
    for (qsizetype k = 0; k < sheets.size(); ++k) {
      const std::string page = "page " + std::to_string(k + 1);
      EXPECT_NEAR(sheets[k].sheet.width(), pages[k].sheet.width(), 1.0) << page;
      EXPECT_NEAR(sheets[k].sheet.height(), pages[k].sheet.height(), 1.0) << page;
      EXPECT_NEAR(sheets[k].Left(), pages[k].Left(), 1.0) << page;
      EXPECT_NEAR(sheets[k].Right(), pages[k].Right(), 1.0) << page;
      EXPECT_NEAR(sheets[k].Top(), pages[k].Top(), 1.0) << page;
      EXPECT_NEAR(sheets[k].Bottom(), pages[k].Bottom(), 1.0) << page;
    }
  }
}

QSizeF SheetOf(const QString& file) {
  const QList<SheetInk> sheets = InkOfSheets(file, 36);
  return sheets.isEmpty() ? QSizeF() : sheets.first().sheet;
}

bool SameSize(const QSizeF& sheet, QPageSize::PageSizeId paper) {
  const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
  return std::abs(sheet.width() - size.width()) < 1.5 && std::abs(sheet.height() - size.height()) < 1.5;
}

// Printer Setup with no printer on the machine: the paper is chosen in the dialog itself.
void ChooseInPrinterSetup(ProgramWindow& program, std::optional<QPageSize::PageSizeId> paper) {
  WhenModal([paper](QWidget* modal) {
    auto* setup = qobject_cast<frmPrinterSetup*>(modal);
    ASSERT_NE(setup, nullptr);
    if (!paper) {
      setup->cmdCancel->click();
      return;
    }
    for (int i = 0; i < setup->cmbPaper->count(); ++i) {
      if (setup->cmbPaper->itemData(i).value<QPageSize>().id() == *paper) setup->cmbPaper->setCurrentIndex(i);
    }
    setup->cmdOK->click();
  });
  program.main->mnuPrintSetup_Click();
}

TEST(ReportPaper, ThePaperChosenInPrinterSetupServesTheUsersLaterPrintsAndExports) {
  SystemPrinters::SetSource([] { return QList<PrinterOffer>(); });
  QTemporaryDir dir;
  ProgramWindow program;
  program.EnterBirth(Birth(0));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  // A cancelled setup keeps no choice.
  ChooseInPrinterSetup(program, std::nullopt);
  EXPECT_TRUE(program.settings.Get(QStringLiteral("Print"), QStringLiteral("Paper"), QString()).isEmpty());
  for (const QPageSize::PageSizeId chosen : {QPageSize::Letter, QPageSize::A4}) {
    SCOPED_TRACE(chosen);
    ChooseInPrinterSetup(program, chosen);
    const QString file = dir.filePath(QStringLiteral("after-setup-%1.pdf").arg(chosen));
    ASSERT_TRUE(program.ExportWholeReport(file, FrontPageOnly));
    EXPECT_TRUE(SameSize(SheetOf(file), chosen)) << SheetOf(file).width() << " x " << SheetOf(file).height();
    // Kept for the user: the next start of the program exports on it too.
    EXPECT_EQ(ReportPaper::Current(program.settings).id(), chosen);
  }
  SystemPrinters::SetSource({});
}

// A new user gets the paper of the country the locale names for a PDF, whatever printer the
// machine has: the export never asks the print service (one that would answer wrongly here).
TEST(ReportPaper, ANewUsersExportIsOnThePaperOfTheirCountry) {
  int asked = 0;
  SystemPrinters::SetSource([&asked] {
    ++asked;
    return QList<PrinterOffer>{{QStringLiteral("Office"), true, QPageSize(QPageSize::A5), {}}};
  });
  QTemporaryDir dir;
  const QLocale before;
  const struct {
    const char* locale;
    QPageSize::PageSizeId paper;
  } cases[] = {{"en_US", QPageSize::Letter}, {"en_GB", QPageSize::A4}, {"de_DE", QPageSize::A4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    ProgramWindow program;
    program.EnterBirth(Birth(0));
    program.login->cmdGenerate->click();
    QCoreApplication::processEvents();
    const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.locale)));
    ASSERT_TRUE(program.ExportWholeReport(file, FrontPageOnly)) << program.messages.Titled().join(u'\n').toStdString();
    EXPECT_TRUE(SameSize(SheetOf(file), c.paper)) << SheetOf(file).width() << " x " << SheetOf(file).height();
  }
  EXPECT_EQ(asked, 0);
  QLocale::setDefault(before);
  SystemPrinters::SetSource({});
}

}  // namespace
