// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real CUPS of the test's own (CUPS-PDF queues on A4 and Letter): the pages
// that come out are the pages Export PDF writes on that paper, titled and turned as chosen; a
// printer removed between two prints gives the notice and the fallback; and a print service
// that answers the printer list and then stalls, or answers slowly, never holds the window's
// thread: the service answers only once the window has turned while it waited, and a limit
// passes once the window has turned through it, so a window that waited on the service never
// gets its print made, and a machine that stalls the whole process only makes it slower.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "pages/common/ReportPage.h"
#include "printing/SystemPrinters.h"
#include "printing/clsPDFExporter.h"
#include "shell/ReportPaper.h"
#include "support/KeptFile.h"
#include "support/PdfSheets.h"
#include "support/PrintServiceStandIn.h"
#include "support/PrivateCups.h"
#include "support/ProgramWindow.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// How often the window's event loop turns while the service waits before the service answers,
// or the limit passes: a tenth of a second on an idle machine.
constexpr int kTurns = 10;

// The report on screen for the first sample birth, its person named in the job's title.
class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cups_.Running()) GTEST_SKIP() << cups_.Why().toStdString();
    SystemPrinters::SetSource({});
    program_.emplace();
    program_->EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
    program_->login->cmdGenerate->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program_->messages.shown.isEmpty());
  }
  void TearDown() override { SystemPrinters::SetPatience(0ms); }

  void Choose(const QString& printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    ReportPaper::KeepPrinter(program_->settings, printer);
    ReportPaper::Keep(program_->settings, QPageSize(paper));
    ReportPaper::KeepOrientation(program_->settings, orientation);
  }
  // Print This Topic on the topic of that index, as the user does it.
  void PrintTopic(int topic) {
    program_->main->show();
    program_->main->cmbTopic->setCurrentIndex(topic);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* child : program_->main->mdiArea->subWindowList()) {
      if (qobject_cast<ReportPage*>(child->widget()) && child->isVisible()) {
        program_->main->mdiArea->setActiveSubWindow(child);
      }
    }
    program_->main->mnuFilePrintTopic->trigger();
  }

  PrivateCups cups_;
  std::optional<ProgramWindow> program_;
  QTemporaryDir dir_;
};

// The whole Horoscope on A4 and on Letter: the pages of the exported PDF, word for word, on the
// paper asked for, under the report's title; turned, the same pages on turned sheets.
TEST_F(CupsPrint, AWholeReportComesOutAsTheExportedPagesOnThePaperChosen) {
  const QString title = clsPDFExporter::ReportTitle();
  ASSERT_TRUE(title.startsWith(QStringLiteral("Horoscope of "))) << title.toStdString();
  const struct Case {
    QString printer;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    const char* media;
    const char* turned;
  } cases[] = {{PrivateCups::kA4, QPageSize::A4, QPageLayout::Portrait, "A4", "3"},
               {PrivateCups::kLetter, QPageSize::Letter, QPageLayout::Portrait, "Letter", "3"},
               {PrivateCups::kLetter, QPageSize::Letter, QPageLayout::Landscape, "Letter", "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer.toStdString() + " " + c.turned);
    const std::size_t before = cups_.CompletedJobs().size();
    Choose(c.printer, c.paper, c.orientation);
    ASSERT_TRUE(program_->PrintWholeReport());
    const std::vector<PrivateCups::Job> jobs = cups_.WaitForJobs(before + 1);
    ASSERT_EQ(jobs.size(), before + 1) << "one job, sent once. " << cups_.Failure().toStdString();
    const PrivateCups::Job& job = jobs.back();
    EXPECT_EQ(job.title, title);
    EXPECT_EQ(job.printer, c.printer);
    EXPECT_EQ(job.media, QString::fromLatin1(c.media));
    EXPECT_EQ(job.orientation, QString::fromLatin1(c.turned));
    ASSERT_FALSE(job.pdf.isEmpty());

    // Kept in the build tree for a person to look at.
    const QString name = QStringLiteral("%1-%2").arg(c.printer, QString::fromLatin1(c.turned));
    const KeptFile printedFile(QStringLiteral("cups-printed-%1.pdf").arg(name));
    QFile::remove(printedFile.Path());
    QFile::copy(job.pdf, printedFile.Path());
    const KeptFile exportedFile(QStringLiteral("cups-exported-%1.pdf").arg(name));
    const QString& exported = exportedFile.Path();
    ASSERT_TRUE(program_->ExportWholeReport(exported, {}, QPageSize(c.paper)));
    program_->messages.shown.clear();
    const QList<SheetInk> printedSheets = InkOfSheets(job.pdf, 20);
    const QList<SheetInk> exportedSheets = InkOfSheets(exported, 20);
    ASSERT_FALSE(printedSheets.isEmpty()) << job.pdf.toStdString();
    ASSERT_EQ(printedSheets.size(), exportedSheets.size());
    const QSizeF paper = QPageSize(c.paper).size(QPageSize::Millimeter);
    for (const SheetInk& sheet : printedSheets) {
      // Turned or not, the job comes out on the paper it asked for.
      EXPECT_NEAR(std::min(sheet.sheet.width(), sheet.sheet.height()), paper.width(), 1.5);
      EXPECT_NEAR(std::max(sheet.sheet.width(), sheet.sheet.height()), paper.height(), 1.5);
    }
    if (c.orientation == QPageLayout::Portrait) {
      // The same page, its ink where the export puts it.
      for (qsizetype k = 0; k < printedSheets.size(); ++k) {
        const std::string page = "page " + std::to_string(k + 1);
        EXPECT_NEAR(printedSheets[k].Left(), exportedSheets[k].Left(), 1.5) << page;
        EXPECT_NEAR(printedSheets[k].Right(), exportedSheets[k].Right(), 1.5) << page;
        EXPECT_NEAR(printedSheets[k].Top(), exportedSheets[k].Top(), 1.5) << page;
        EXPECT_NEAR(printedSheets[k].Bottom(), exportedSheets[k].Bottom(), 1.5) << page;
      }
    } else {
      // Turned: the front page, tall as designed, lies across the sheet, as wide as the sheet
      // allows and centred down it.
      const SheetInk& front = printedSheets.first();
      const double across = front.sheet.width() - front.Left() - front.Right();
      const double down = front.sheet.height() - front.Top() - front.Bottom();
      EXPECT_GT(across, down) << across << " x " << down << " mm";
      EXPECT_LT(std::abs(front.Top() - front.Bottom()), 3.0) << front.Top() << " / " << front.Bottom();
    }
  }
}

// A printer removed between two prints: the next goes to the default on the paper chosen,
// told once; the one after goes there too and is not told again.
TEST_F(CupsPrint, APrinterRemovedBetweenTwoPrintsGivesTheNoticeAndTheFallback) {
  Choose(PrivateCups::kLetter, QPageSize::Letter, QPageLayout::Portrait);
  const auto printFrontPage = [this] {
    program_->messages.shown.clear();
    EXPECT_TRUE(program_->PrintWholeReport(FrontPageOnly));
  };
  printFrontPage();
  std::optional<PrivateCups::Job> first = cups_.WaitForJob(clsPDFExporter::ReportTitle());
  ASSERT_TRUE(first) << cups_.Failure().toStdString();
  EXPECT_EQ(first->printer, PrivateCups::kLetter);
  EXPECT_EQ(program_->messages.Titled(),
            QStringList{QStringLiteral("Print: The report went to the printer 'PDF-Letter': 1 page.")});

  ASSERT_TRUE(cups_.RemoveQueue(PrivateCups::kLetter));
  printFrontPage();
  EXPECT_EQ(program_->messages.Titled(),
            QStringList({QStringLiteral("Print: The printer 'PDF-Letter' chosen under Printer Setup is no longer on this "
                                        "computer, so the pages go to the printer 'PDF-A4', on US Letter. Another "
                                        "printer or paper can be chosen under Printer Setup, in the File menu."),
                         QStringLiteral("Print: The report went to the printer 'PDF-A4': 1 page.")}));
  printFrontPage();
  EXPECT_EQ(program_->messages.Titled(),
            QStringList{QStringLiteral("Print: The report went to the printer 'PDF-A4': 1 page.")});
  const std::vector<PrivateCups::Job> jobs = cups_.WaitForJobs(3);
  ASSERT_EQ(jobs.size(), 3u) << cups_.Failure().toStdString();
  for (std::size_t i = 1; i < jobs.size(); ++i) {
    EXPECT_EQ(jobs[i].printer, PrivateCups::kA4);
    EXPECT_EQ(jobs[i].media, QStringLiteral("Letter"));
  }
}

// A service that answers the printer list and then holds every later request (the papers, or
// the job): Print This Topic and Print come back at their limits with the message, the window
// turning while the held client waits, and nothing reaches the scheduler.
TEST_F(CupsPrint, AServiceThatStallsAfterTheListNeverHoldsTheWindow) {
  const struct Case {
    // Connections answered: the printer list alone, or the list and the papers.
    int answered;
    // What the print says, given the job's limit in seconds.
    std::function<QString(int)> said;
  } cases[] = {{1, [](int) { return SystemPrinters::NoAnswerText(); }},
               {2, [](int seconds) {
                  return QStringLiteral("The print service has not confirmed the job for the printer 'PDF-A4' within %1 "
                                        "seconds, so the program stopped waiting for it. The pages may still print: "
                                        "please look at the printer's queue before printing again, so that they do not "
                                        "come out twice.")
                      .arg(seconds);
                }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    for (const bool wholeReport : {false, true}) {
      SCOPED_TRACE(wholeReport);
      SystemPrinters::SetPatience(4000ms, 2000ms);
      PrintServiceStandIn::Behaviour behaviour = PrintServiceStandIn::AnsweringAsTheWindowTurns(cups_.Socket(), kTurns);
      behaviour.passed = c.answered;
      const PrintServiceStandIn proxy(behaviour);
      ASSERT_TRUE(proxy.Listening());
      // The limit passes once the held client has waited through the window's turns.
      const LimitAfterTurns limit(kTurns, [&proxy] { return proxy.Holding() > 0; });
      program_->messages.shown.clear();
      if (wholeReport) {
        EXPECT_FALSE(program_->PrintWholeReport(FrontPageOnly));
      } else {
        PrintTopic(1);
        EXPECT_TRUE(program_->main->sbMain->currentMessage().isEmpty());
      }
      // A window that waited on a client would have had no answer to go on with, and never come
      // to the held one.
      EXPECT_EQ(proxy.Released(), c.answered);
      EXPECT_EQ(proxy.Held(), 1);
      EXPECT_GE(limit.Turns(), kTurns);
      EXPECT_EQ(program_->messages.Titled(), QStringList{QStringLiteral("Print: ") + c.said(2)});
      // The client killed at its limit may end only later on a busy machine, and the next
      // print rightly asks nothing beside it: the next case starts once it has ended.
      WaitUntil([] { return !SystemPrinters::Shared().Busy(); });
    }
  }
  QString jobs;
  EXPECT_EQ(cups_.Client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")},
                         &jobs),
            0);
  EXPECT_TRUE(jobs.trimmed().isEmpty()) << "a held job reached the scheduler: " << jobs.toStdString();
}

// A service that takes the job's document and never confirms it: the program says that the
// pages may still print, and they do, once.
TEST_F(CupsPrint, AJobTakenButNeverConfirmedIsToldAsMayStillPrint) {
  // The list's and the job's first requests are each well under this; the page's PDF is not.
  constexpr qsizetype kDocument = 8192;
  SystemPrinters::SetPatience(60s, 2s);
  const PrintServiceStandIn proxy(PrintServiceStandIn::WithholdAfter(cups_.Socket(), kDocument));
  ASSERT_TRUE(proxy.Listening());
  // The job's limit passes once the scheduler has taken the whole document, and lp has waited
  // for its confirmation through the window's turns; stopped before, lp would leave no job.
  const LimitAfterTurns limit(kTurns, [&proxy] { return proxy.ConfirmationsWithheld() > 0; });
  program_->messages.shown.clear();
  PrintTopic(1);
  EXPECT_EQ(proxy.ConfirmationsWithheld(), 1);
  EXPECT_GE(limit.Turns(), kTurns) << "the window did not turn while lp waited";
  EXPECT_TRUE(program_->main->sbMain->currentMessage().isEmpty());
  EXPECT_EQ(program_->messages.Titled(),
            QStringList{QStringLiteral("Print: The print service has not confirmed the job for the printer 'PDF-A4' "
                                       "within 2 seconds, so the program stopped waiting for it. The pages may "
                                       "still print: please look at the printer's queue before printing again, so "
                                       "that they do not come out twice.")});
  ASSERT_NE(program_->main->mdiArea->activeSubWindow(), nullptr);
  const QString topic = program_->main->mdiArea->activeSubWindow()->widget()->windowTitle();
  EXPECT_TRUE(cups_.WaitForJob(clsPDFExporter::TitleOf(topic)).has_value()) << topic.toStdString();
  EXPECT_EQ(cups_.CompletedJobs().size(), 1u);
}

// A slow service, each answer held until the window has turned three times the limits' count
// while it waited: the print goes, which it could not had the window waited on the service.
TEST_F(CupsPrint, ASlowServiceTakesThePrintWithTheWindowTurning) {
  const PrintServiceStandIn proxy(PrintServiceStandIn::AnsweringAsTheWindowTurns(cups_.Socket(), 3 * kTurns));
  ASSERT_TRUE(proxy.Listening());
  // No limit passes before the print is done, however busy the machine.
  const LimitAfterTurns limit;
  PrintTopic(1);
  EXPECT_GT(proxy.Connections(), 0);
  EXPECT_EQ(proxy.Released(), proxy.Connections());
  EXPECT_TRUE(program_->messages.shown.isEmpty()) << program_->messages.Titled().join(u'\n').toStdString();
  const QString said = program_->main->sbMain->currentMessage();
  EXPECT_TRUE(said.contains(QStringLiteral("' went to the printer 'PDF-A4': 1 page."))) << said.toStdString();
  const QString topic = said.section(u'\'', 1, 1);
  EXPECT_TRUE(cups_.WaitForJob(clsPDFExporter::TitleOf(topic)).has_value())
      << topic.toStdString() << ' ' << cups_.Failure().toStdString();
}

}  // namespace
