// SPDX-License-Identifier: GPL-3.0-or-later
// The program against a print service that takes the connection and never answers (a hung
// CUPS, a network print server gone away): the start and a PDF export never ask it, Printer
// Setup and Print ask it off the window's thread and say that it does not answer, and the
// windows stay usable throughout.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "pages/common/ReportPage.h"
#include "shell/ReportPaper.h"
#include "shell/SystemPrinters.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmPrinterSetup.h"
#include "support/ProgramWindow.h"
#include "support/PrintServiceStandIn.h"

namespace {

void FrontPageOnly(frmPrint& dialog) {
  for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Unchecked);
  dialog.Node(QStringLiteral("FrontPage"))->setCheckState(0, Qt::Checked);
}

TEST(SilentPrintService, NothingWaitsOnAPrintServiceThatNeverAnswers) {
  SystemPrinters::SetSource({});
  PrintServiceStandIn service;
  ASSERT_TRUE(service.Listening());
  SystemPrinters::SetPatience(std::chrono::milliseconds(300));
  QTemporaryDir dir;
  {
    // The start and a PDF export.
    ProgramWindow program;
    program.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
    program.login->cmdGenerate->click();
    QCoreApplication::processEvents();
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(program.ExportWholeReport(file, FrontPageOnly));
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(service.Connections(), 0) << "the start or the export asked the print service";
    program.messages.shown.clear();

    // Printer Setup opens, says why no printer can be chosen, and keeps the paper and
    // orientation chosen in it.
    bool sawDialog = false;
    WhenModal([&sawDialog](QWidget* modal) {
      auto* setup = qobject_cast<frmPrinterSetup*>(modal);
      ASSERT_NE(setup, nullptr);
      sawDialog = true;
      EXPECT_FALSE(setup->cmbPrinter->isEnabled());
      EXPECT_TRUE(setup->lblNoPrinter->isVisibleTo(setup));
      EXPECT_TRUE(setup->lblNoPrinter->text().startsWith(QStringLiteral("The print service does not answer")))
          << setup->lblNoPrinter->text().toStdString();
      for (int i = 0; i < setup->cmbPaper->count(); ++i) {
        if (setup->cmbPaper->itemText(i) == QStringLiteral("US Letter")) setup->cmbPaper->setCurrentIndex(i);
      }
      setup->optLandscape->setChecked(true);
      setup->cmdOK->click();
    });
    program.main->mnuPrintSetup_Click();
    EXPECT_TRUE(sawDialog);
    // The service was asked, off the window's thread; on a busy machine the asking thread
    // may reach the socket only after the dialog gave up waiting for it.
    EXPECT_TRUE(QTest::qWaitFor([&service] { return service.Connections() > 0; }, 10000));
    EXPECT_EQ(ReportPaper::Chosen(program.settings).id(), QPageSize::Letter);
    EXPECT_EQ(ReportPaper::Orientation(program.settings), QPageLayout::Landscape);
    EXPECT_TRUE(ReportPaper::Printer(program.settings).isEmpty());

    // Print says so before the run, and the dialog stays for another try.
    const QString silent = QStringLiteral("Print: ") + SystemPrinters::NoAnswerText();
    program.print.OpenPrintDialog(program.main.get(), PrintServices::Mode::Printer, false, {});
    QPointer<frmPrint> dialog = program.print.Dialog();
    ASSERT_TRUE(dialog);
    FrontPageOnly(*dialog);
    dialog->cmdPrint->click();
    EXPECT_EQ(program.messages.Titled(), QStringList{silent});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->PrintSuccess());
    dialog->close();
    program.messages.shown.clear();

    // Print This Topic likewise, and the status bar claims nothing went.
    program.main->show();
    program.main->cmbTopic->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* child : program.main->mdiArea->subWindowList()) {
      if (qobject_cast<ReportPage*>(child->widget()) && child->isVisible()) program.main->mdiArea->setActiveSubWindow(child);
    }
    ASSERT_NE(program.main->mdiArea->activeSubWindow(), nullptr);
    ASSERT_NE(qobject_cast<ReportPage*>(program.main->mdiArea->activeSubWindow()->widget()), nullptr);
    program.main->mnuFilePrintTopic->trigger();
    EXPECT_EQ(program.messages.Titled(), QStringList{silent});
    EXPECT_TRUE(program.main->sbMain->currentMessage().isEmpty());

    // A second export after all this still asks nobody new.
    const int asked = service.Connections();
    ASSERT_TRUE(program.ExportWholeReport(dir.filePath(QStringLiteral("again.pdf")), FrontPageOnly));
    EXPECT_EQ(service.Connections(), asked);
  }
  SystemPrinters::SetPatience(std::chrono::milliseconds(0));
}

// The workers left waiting on the silent service end once it goes, so that none outlives the
// program's run in a call of the printing layer.
TEST(SilentPrintService, AskingEndsWhenTheServiceGoes) {
  SystemPrinters::SetSource({});
  SystemPrinters::SetPatience(std::chrono::milliseconds(100));
  {
    PrintServiceStandIn service;
    ASSERT_TRUE(service.Listening());
    EXPECT_FALSE(SystemPrinters::AskAndWait(nullptr).has_value());
    EXPECT_GT(SystemPrinters::StillAsking(), 0);
  }
  // The stranded askers end once the service goes away; a minute is only a bound.
  EXPECT_TRUE(QTest::qWaitFor([] { return SystemPrinters::StillAsking() == 0; }, 60000));
  SystemPrinters::SetPatience(std::chrono::milliseconds(0));
}

}  // namespace
