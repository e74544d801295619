// SPDX-License-Identifier: GPL-3.0-or-later
// The program against a print service that takes the connection and never answers (a hung
// CUPS, a network print server gone away): the start and a PDF export never ask it; Printer
// Setup, Print, Print This Topic and the text window's Print ask it through a child process
// that is given up at its limit, say that it does not answer, and keep the window's event loop
// turning throughout; one child at a time, and none left behind or outliving the program. The
// limits pass once the window has turned while the client waited (LimitAfterTurns), so that
// what a request ends on is the same however busy the machine.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "pages/common/ReportPage.h"
#include "printing/ProgramPrintServices.h"
#include "printing/SystemPrinters.h"
#include "shell/ReportPaper.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmPrinterSetup.h"
#include "shell/frmTest.h"
#include "support/PrintServiceStandIn.h"
#include "support/ProgramWindow.h"
#include "support/ScopedVariable.h"
#include "support/WaitUntil.h"

namespace {

using std::chrono::milliseconds;

// The limits of these tests, and the program's own again afterwards.
struct Patience {
  Patience(milliseconds list, milliseconds sending) { SystemPrinters::SetPatience(list, sending); }
  ~Patience() { SystemPrinters::SetPatience(milliseconds(0)); }
};

// The limits the user is told of; when they pass is the tests' (LimitAfterTurns).
constexpr qint64 kLimitMs = 1000;
constexpr qint64 kTroubleLimitMs = 3000;
// How often the window's event loop turns while a client waits before its limit passes.
constexpr int kTurns = 10;

// The window's turns while a client waits on the silent service, its limit passing at kTurns.
struct LimitWhileHeld : LimitAfterTurns {
  explicit LimitWhileHeld(const PrintServiceStandIn& service)
      : LimitAfterTurns(kTurns, [&service] { return service.Holding() > 0; }) {}
};

// The small window that says a request waits, while it shows.
QProgressDialog* WaitingWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* waiting = qobject_cast<QProgressDialog*>(window); waiting && waiting->isVisible()) return waiting;
  }
  return nullptr;
}

// The first topic of the report on screen, its page the active one, as the user chooses it.
void ShowTheFirstTopic(ProgramWindow& program) {
  program.main->show();
  program.main->cmbTopic->setCurrentIndex(1);
  QCoreApplication::processEvents();
  for (QMdiSubWindow* child : program.main->mdiArea->subWindowList()) {
    if (qobject_cast<ReportPage*>(child->widget()) && child->isVisible()) program.main->mdiArea->setActiveSubWindow(child);
  }
}

// A job of one small file in `dir`, for the printer "Office".
SystemPrinters::Job JobIn(const QTemporaryDir& dir) {
  QFile pages(dir.filePath(QStringLiteral("pages.pdf")));
  if (pages.open(QIODevice::WriteOnly)) pages.write("%PDF-1.4\n");
  return {QStringLiteral("Office"), QStringLiteral("Horoscope of Asha"), QPageSize(QPageSize::A4), QPageLayout::Portrait,
          1, pages.fileName()};
}

TEST(SilentPrintService, NothingWaitsOnAPrintServiceThatNeverAnswers) {
  SystemPrinters::SetSource({});
  PrintServiceStandIn service;
  ASSERT_TRUE(service.Listening());
  const Patience patience{milliseconds{kLimitMs}, milliseconds{kLimitMs}};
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
    {
      const LimitWhileHeld limit(service);
      program.main->mnuPrintSetup_Click();
      EXPECT_GE(limit.Turns(), kTurns) << "the window's event loop stood still";
    }
    EXPECT_TRUE(sawDialog);
    // The service was asked, by a client of its own.
    EXPECT_GT(service.Connections(), 0);
    EXPECT_EQ(ReportPaper::Chosen(program.settings).id(), QPageSize::Letter);
    EXPECT_EQ(ReportPaper::Orientation(program.settings), QPageLayout::Landscape);
    EXPECT_TRUE(ReportPaper::Printer(program.settings).isEmpty());

    // Print says so before the run, and the dialog stays for another try.
    const QString silent = QStringLiteral("Print: ") + SystemPrinters::NoAnswerText();
    program.print.OpenPrintDialog(program.main.get(), PrintServices::Mode::Printer, false, {});
    QPointer<frmPrint> dialog = program.print.Dialog();
    ASSERT_TRUE(dialog);
    FrontPageOnly(*dialog);
    {
      const LimitWhileHeld limit(service);
      dialog->cmdPrint->click();
      EXPECT_GE(limit.Turns(), kTurns) << "the window's event loop stood still";
    }
    EXPECT_EQ(program.messages.Titled(), QStringList{silent});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->PrintSuccess());
    dialog->close();
    program.messages.shown.clear();

    // Print This Topic likewise, and the status bar claims nothing went.
    ShowTheFirstTopic(program);
    ASSERT_NE(program.main->mdiArea->activeSubWindow(), nullptr);
    ASSERT_NE(qobject_cast<ReportPage*>(program.main->mdiArea->activeSubWindow()->widget()), nullptr);
    {
      const LimitWhileHeld limit(service);
      program.main->mnuFilePrintTopic->trigger();
      EXPECT_GE(limit.Turns(), kTurns) << "the window's event loop stood still";
    }
    EXPECT_EQ(program.messages.Titled(), QStringList{silent});
    EXPECT_TRUE(program.main->sbMain->currentMessage().isEmpty());

    // The text window's Print tells the same.
    QStringList told;
    frmTest::Hooks hooks;
    hooks.tell = [&told](QWidget*, const QString& text) { told << text; };
    frmTest textWindow(
        [&program](const QString& title, const PrintServices::PageDrawing& draw) {
          return program.print.PrintPages(program.main.get(), title, draw);
        },
        hooks);
    {
      const LimitWhileHeld limit(service);
      textWindow.mnuMisc->trigger();
      EXPECT_GE(limit.Turns(), kTurns) << "the window's event loop stood still";
    }
    EXPECT_EQ(told, QStringList{SystemPrinters::NoAnswerText()});

    // A second export after all this still asks nobody new.
    const int asked = service.Connections();
    ASSERT_TRUE(program.ExportWholeReport(dir.filePath(QStringLiteral("again.pdf")), FrontPageOnly));
    EXPECT_EQ(service.Connections(), asked);
  }
  // Every client given up has ended and been reaped.
  WaitUntil([] { return ChildProcesses() == 0; });
}

// A job that the service takes no bytes of is given up at its own limit, said so as far as the
// program knows it, and not sent again.
TEST(SilentPrintService, AJobItNeverTakesIsStoppedAtItsLimit) {
  SystemPrinters::SetSource({});
  PrintServiceStandIn service;
  ASSERT_TRUE(service.Listening());
  const Patience patience{milliseconds{kLimitMs}, milliseconds{kLimitMs}};
  QTemporaryDir dir;
  const SystemPrinters::Job job = JobIn(dir);
  const LimitWhileHeld limit(service);
  const QString said = SystemPrinters::Shared().Send(nullptr, job);
  EXPECT_GE(limit.Turns(), kTurns);
  // lp ran, so its connection may have carried the job as far as the service.
  EXPECT_EQ(said, QStringLiteral("The print service has not confirmed the job for the printer 'Office' within 1 second, "
                                 "so the program stopped waiting for it. The pages may still print: please look at the "
                                 "printer's queue before printing again, so that they do not come out twice."));
  EXPECT_LE(service.Connections(), 1);
  WaitUntil([] { return ChildProcesses() == 0; });
}

// However often the user tries, and even from within a wait, one client at a time waits on the
// silent service, and no thread is left behind. Each try's limit passes once the try from within
// it was made; a client killed at its limit that has not yet ended keeps a try from starting
// another beside it, and the next try waits for it to end.
TEST(SilentPrintService, TwentyTriesHoldAtMostOneChildAndNoThread) {
  SystemPrinters::SetSource({});
  PrintServiceStandIn service;
  ASSERT_TRUE(service.Listening());
  const Patience patience(milliseconds(200), milliseconds(200));
  SystemPrinters& printers = SystemPrinters::Shared();
  // A try that lasts until its waiting window shows, as any may on a busy machine: what the
  // first window shown starts for good (the platform's own threads) is running before the
  // threads are counted.
  {
    const LimitAfterTurns limit(1, [] { return WaitingWindow() != nullptr; });
    EXPECT_FALSE(printers.AskAndWait(nullptr).has_value());
    WaitUntil([&printers] { return !printers.Busy(); });
  }
  const int threads = Threads();
  int mostChildren = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    SCOPED_TRACE(attempt);
    QString nested;
    const LimitAfterTurns limit(1, [&nested] { return !nested.isEmpty(); });
    QTimer meanwhile;
    meanwhile.setSingleShot(true);
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
      mostChildren = std::max(mostChildren, ChildProcesses());
      EXPECT_FALSE(printers.AskAndWait(nullptr, std::nullopt, &nested).has_value());
    });
    meanwhile.start(100);
    QString why;
    EXPECT_FALSE(printers.AskAndWait(nullptr, std::nullopt, &why).has_value());
    mostChildren = std::max(mostChildren, ChildProcesses());
    EXPECT_LE(printers.Running(), 1);
    EXPECT_EQ(why, SystemPrinters::NoAnswerText());
    EXPECT_EQ(nested, SystemPrinters::StillAskingText()) << "a request was started beside a waiting one";
    if (printers.Busy()) {
      QString after;
      EXPECT_FALSE(printers.AskAndWait(nullptr, std::nullopt, &after).has_value());
      EXPECT_EQ(after, SystemPrinters::StillAskingText()) << "a request was started beside a killed one";
    }
    WaitUntil([&printers] { return !printers.Busy(); });
  }
  EXPECT_LE(mostChildren, 1);
  EXPECT_EQ(Threads(), threads);
  WaitUntil([] { return ChildProcesses() == 0; });
  EXPECT_FALSE(printers.Busy());
}

// The wait is quiet for a moment, then a small window says what is asked, and its Cancel ends
// the wait at once.
TEST(SilentPrintService, AfterAMomentAWindowWithCancelShows) {
  SystemPrinters::SetSource({});
  PrintServiceStandIn service;
  ASSERT_TRUE(service.Listening());
  const Patience patience(milliseconds(20000), milliseconds(20000));
  // Only the Cancel ends the wait.
  const LimitAfterTurns never;
  // Looked for every few milliseconds: when the window first shows, its Cancel is clicked.
  QElapsedTimer clock;
  qint64 shownAfter = -1;
  QString text;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QProgressDialog* waiting = WaitingWindow();
    if (!waiting || shownAfter >= 0) return;
    shownAfter = clock.elapsed();
    text = waiting->labelText();
    QPushButton* cancel = waiting->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
  });
  watch.start();
  clock.start();
  QString why = QStringLiteral("unset");
  EXPECT_FALSE(SystemPrinters::Shared().AskAndWait(nullptr, std::nullopt, &why).has_value());
  watch.stop();
  // Quiet for its first moment, whatever the load; then the Cancel ended it.
  EXPECT_GE(shownAfter, SystemPrinters::kQuietWait.count());
  EXPECT_EQ(text, QStringLiteral("Asking the print service for its printers..."));
  EXPECT_TRUE(why.isEmpty());
  EXPECT_EQ(WaitingWindow(), nullptr);
  WaitUntil([] { return ChildProcesses() == 0; });
}

// A user who quits while the service is being asked: the program ends at once, with status 0,
// its client killed. Run as a program of its own: this test starts itself again for that.
TEST(SilentPrintService, QuittingWhileARequestIsStuckEndsAtOnceAndCleanly) {
  static const char* kChild = "VANTREL_QUIT_WHILE_ASKING";
  if (qEnvironmentVariableIsSet(kChild)) {
    SystemPrinters::SetSource({});
    PrintServiceStandIn service;
    ASSERT_TRUE(service.Listening());
    // No limit ends the wait: only the quit can.
    const LimitAfterTurns never;
    ProgramWindow program;
    // The user quits once the waiting window shows.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
      if (WaitingWindow()) QCoreApplication::exit(0);
    });
    watch.start(10);
    program.main->mnuPrintSetup_Click();
    EXPECT_EQ(SystemPrinters::Shared().Running() + ChildProcesses() > 0, true) << "no client was waiting";
    return;
  }
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
  run.setProcessEnvironment(environment);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=SilentPrintService.QuittingWhileARequestIsStuckEndsAtOnceAndCleanly")});
  ASSERT_TRUE(run.waitForFinished(-1)) << run.errorString().toStdString();
  const QString err = QString::fromLocal8Bit(run.readAllStandardError());
  const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString() << err.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
  EXPECT_FALSE(err.contains(QStringLiteral("Destroyed while process"))) << err.toStdString();
}

// A print service that is not there, answers nonsense, or is reached through clients that are
// missing, crash, fail, never end or write without end: the printer list and the job each say
// what is known, in their own words, the window turning and nothing of the clients left running.
TEST(PrintServiceTrouble, EachTroubleIsToldForWhatItIs) {
  SystemPrinters::SetSource({});
  const Patience patience{milliseconds{kTroubleLimitMs}, milliseconds{kTroubleLimitMs}};
  QTemporaryDir dir;
  const SystemPrinters::Job job = JobIn(dir);
  const QByteArray sane = "[ \"$*\" = \"-r -o\" ] && { echo 'scheduler is running'; exit 0; }\n";
  const QString mayStillPrint = QStringLiteral(
      " The pages may still print: please look at the printer's queue before printing again, so that they do not "
      "come out twice.");
  const QString tooMuchListed = QStringLiteral(
      "The print service's program 'lpstat' wrote more than a megabyte while listing the printers, where a few lines "
      "are due, so it was stopped: the print service seems to be broken. Restarting it (on Linux, CUPS) may help.");
  const QString tooMuchSent =
      QStringLiteral("The print program lp wrote more than a megabyte where a line is due, so it was stopped before the "
                     "print service confirmed the job for the printer 'Office'; the print service seems to be broken.") +
      mayStillPrint;
  enum class Service { Gone, Garbage, Cut, Clients };
  const struct Case {
    const char* name;
    Service service;
    // The clients' script (Service::Clients), "%1" the folder it may write into; none: missing.
    QByteArray script;
    // What the printer list gives: the trouble, or "" for a list with no printer.
    QString listed;
    // What the job gives: the text or its start; "" for a job taken.
    QString sent;
  } cases[] = {
      {"no service", Service::Gone, {}, SystemPrinters::NotRunningText(), SystemPrinters::NotRunningText()},
      {"garbage", Service::Garbage, {}, SystemPrinters::UnreadableText(), SystemPrinters::UnreadableText()},
      {"cut mid-answer", Service::Cut, {}, SystemPrinters::UnreadableText(), SystemPrinters::UnreadableText()},
      {"clients missing", Service::Clients, {}, SystemPrinters::MissingClientsText(),
       SystemPrinters::MissingClientsText()},
      {"a service with no printer", Service::Clients,
       sane + "[ \"$*\" = \"-d -e\" ] && echo 'no system default destination'\n"
              "[ \"${0##*/}\" = lp ] && echo 'request id is Office-12 (1 file(s))'\nexit 0",
       QString(), QString()},
      {"clients that print nothing", Service::Clients, "exit 0", SystemPrinters::UnreadableText(), QString()},
      {"clients that fail", Service::Clients,
       sane + "echo \"${0##*/}: Error - Unable to connect: Connection timed out\" >&2\nexit 1",
       QStringLiteral("The print service's program 'lpstat' failed while listing the printers (\"Unable to connect: "
                      "Connection timed out\"), so the printers cannot be listed or used now. Please check that the "
                      "print service (on Linux, CUPS) is running, then try again."),
       QStringLiteral("The printer 'Office' did not take the pages: Unable to connect: Connection timed out")},
      {"clients that crash", Service::Clients, sane + "kill -SEGV $$",
       QStringLiteral("The print service's program 'lpstat' broke off while listing the printers, so that cannot be "
                      "done now. Please try again; should it happen again, reinstalling the Debian package "
                      "cups-client may help."),
       QStringLiteral("The print program lp broke off before the print service confirmed the job for the printer "
                      "'Office'.") +
           mayStillPrint},
      {"clients that write too much", Service::Clients, "head -c 1100000 /dev/zero | tr '\\000' A\nexit 0",
       tooMuchListed, tooMuchSent},
      {"clients that never stop writing", Service::Clients, "yes Office",
       tooMuchListed, tooMuchSent},
      {"clients that never end, with a child", Service::Clients, "sleep 60 &\necho $! >> '%1/children'\nwait",
       SystemPrinters::NoAnswerText(),
       QStringLiteral("The print service has not confirmed the job for the printer 'Office' within 3 seconds, so the "
                      "program stopped waiting for it.") +
           mayStillPrint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<PrintServiceStandIn> service;
    std::optional<ScopedVariable> nowhere;
    std::optional<FakePrintClients> clients;
    switch (c.service) {
      case Service::Gone:
        nowhere.emplace("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("nothing.sock"))));
        break;
      case Service::Garbage:
        service.emplace(PrintServiceStandIn::Garbage());
        break;
      case Service::Cut:
        service.emplace(PrintServiceStandIn::CutMidAnswer());
        break;
      case Service::Clients:
        clients.emplace(QString::fromUtf8(c.script).replace(QStringLiteral("%1"), dir.path()).toUtf8());
        break;
    }
    if (service) {
      ASSERT_TRUE(service->Listening());
    }
    // Only the client that never ends meets its limit, once the window has turned while it ran.
    const bool endless = c.listed == SystemPrinters::NoAnswerText();
    const auto running = [] { return SystemPrinters::Shared().Running() > 0; };
    {
      const LimitAfterTurns limit(endless ? kTurns : 0, running);
      QString why = QStringLiteral("unset");
      const SystemPrinters::Answer printers = SystemPrinters::Shared().AskAndWait(nullptr, std::nullopt, &why);
      if (endless) {
        EXPECT_GE(limit.Turns(), kTurns);
      }
      if (c.listed.isEmpty()) {
        ASSERT_TRUE(printers.has_value()) << why.toStdString();
        EXPECT_TRUE(printers->isEmpty());
      } else {
        EXPECT_FALSE(printers.has_value());
        EXPECT_EQ(why, c.listed);
      }
    }
    {
      const LimitAfterTurns limit(endless ? kTurns : 0, running);
      const QString said = SystemPrinters::Shared().Send(nullptr, job);
      if (endless) {
        EXPECT_GE(limit.Turns(), kTurns);
      }
      EXPECT_EQ(said, c.sent);
    }
    WaitUntil([] { return ChildProcesses() == 0; });
    QFile children(dir.filePath(QStringLiteral("children")));
    if (children.open(QIODevice::ReadOnly)) {
      for (const QByteArray& pid : children.readAll().split('\n')) {
        if (pid.isEmpty()) continue;
        WaitUntil([&pid] { return !ProcessRuns(pid.toLongLong()); });
      }
    }
    children.remove();
  }
}

// What each command that prints told the user: Printer Setup in the line under its printer
// box, Print and Print This Topic in a message, the text window in its own.
struct Told {
  QString setup;
  QString print;
  QString topic;
  QString text;
};
Told WhatEachPrintCommandTells(ProgramWindow& program) {
  Told told;
  WhenModal([&told](QWidget* modal) {
    auto* setup = qobject_cast<frmPrinterSetup*>(modal);
    ASSERT_NE(setup, nullptr);
    if (setup->lblNoPrinter->isVisibleTo(setup)) {
      told.setup = setup->lblNoPrinter->text();
      // The whole note shows, however many lines it wraps to.
      EXPECT_GE(setup->lblNoPrinter->height(), setup->lblNoPrinter->heightForWidth(setup->lblNoPrinter->width()));
    }
    setup->cmdCancel->click();
  });
  program.main->mnuPrintSetup_Click();

  program.messages.shown.clear();
  program.print.OpenPrintDialog(program.main.get(), PrintServices::Mode::Printer, false, {});
  QPointer<frmPrint> dialog = program.print.Dialog();
  if (dialog) {
    FrontPageOnly(*dialog);
    dialog->cmdPrint->click();
    if (dialog) dialog->close();
  }
  told.print = program.messages.Titled().join(u'\n');

  program.messages.shown.clear();
  ShowTheFirstTopic(program);
  program.main->mnuFilePrintTopic->trigger();
  told.topic = program.messages.Titled().join(u'\n');

  frmTest::Hooks hooks;
  hooks.tell = [&told](QWidget*, const QString& text) { told.text = text; };
  frmTest textWindow(
      [&program](const QString& title, const PrintServices::PageDrawing& draw) {
        return program.print.PrintPages(program.main.get(), title, draw);
      },
      hooks);
  textWindow.mnuMisc->trigger();
  return told;
}

// Printer Setup, Print, Print This Topic and the text window's Print each tell apart a service
// that is not there, clients that are missing, and a service that has no printer.
TEST(PrintServiceTrouble, EveryPrintCommandTellsTheTroubleFound) {
  SystemPrinters::SetSource({});
  const Patience patience{milliseconds{kTroubleLimitMs}, milliseconds{kTroubleLimitMs}};
  QTemporaryDir dir;
  const QString kept = QStringLiteral(" The paper and orientation chosen here are kept for later prints, and the paper "
                                      "for PDF export.");
  const QString noPrinter = QStringLiteral(
      "No printer is set up on this computer, so the report cannot be printed. Export PDF, in the File menu, makes "
      "the same pages as a PDF file.");
  const struct Case {
    const char* name;
    // The clients' script; none with `missing`: no clients; neither: no service at all.
    QByteArray script;
    bool missing;
    Told told;
  } cases[] = {
      {"no service", {}, false,
       {SystemPrinters::NotRunningText() + kept, QStringLiteral("Print: ") + SystemPrinters::NotRunningText(),
        QStringLiteral("Print: ") + SystemPrinters::NotRunningText(), SystemPrinters::NotRunningText()}},
      {"clients missing", {}, true,
       {SystemPrinters::MissingClientsText() + kept, QStringLiteral("Print: ") + SystemPrinters::MissingClientsText(),
        QStringLiteral("Print: ") + SystemPrinters::MissingClientsText(), SystemPrinters::MissingClientsText()}},
      {"no printer",
       "[ \"$*\" = \"-r -o\" ] && echo 'scheduler is running'\n"
       "[ \"$*\" = \"-d -e\" ] && echo 'no system default destination'\nexit 0",
       false,
       {QStringLiteral("No printer is set up on this computer. The paper chosen here serves PDF export."),
        QStringLiteral("Print: ") + noPrinter, QStringLiteral("Print: ") + noPrinter, noPrinter}},
  };
  ProgramWindow program;
  program.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedVariable nowhere("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("nothing.sock"))));
    std::optional<FakePrintClients> clients;
    if (c.missing || !c.script.isEmpty()) clients.emplace(c.script);
    // Each of these ends by itself, not at a limit.
    const LimitAfterTurns never;
    const Told told = WhatEachPrintCommandTells(program);
    EXPECT_EQ(told.setup, c.told.setup);
    EXPECT_EQ(told.print, c.told.print);
    EXPECT_EQ(told.topic, c.told.topic);
    EXPECT_EQ(told.text, c.told.text);
  }
  WaitUntil([] { return ChildProcesses() == 0; });
}

// A print's folder that a run killed mid-print left behind goes at the next start; one that a
// running program still prints from stays.
TEST(PrintFolders, ThoseOfAKilledRunGoAtTheNextStart) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temp.path()));
  QProcess ended;
  ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
  ASSERT_TRUE(ended.waitForFinished(-1));
  const QString gone = QString::fromLatin1(ended.readAllStandardOutput()).trimmed();
  ASSERT_FALSE(gone.isEmpty());
  const QDir folder(temp.path());
  const QString left = QStringLiteral("vantrel-print-%1-Ab12Cd").arg(gone);
  const QString running = QStringLiteral("vantrel-print-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
  for (const QString& name : {left, running}) {
    ASSERT_TRUE(folder.mkdir(name));
    QFile pages(folder.filePath(name + QStringLiteral("/pages.pdf")));
    ASSERT_TRUE(pages.open(QIODevice::WriteOnly));
    pages.write("%PDF-1.4\n");
  }
  const ProgramPrintServices startedAgain;
  EXPECT_FALSE(folder.exists(left));
  EXPECT_TRUE(QFile::exists(folder.filePath(running + QStringLiteral("/pages.pdf"))));
}

// What the clients write, read under the C locale they are run in.
TEST(PrintServiceClients, ReadsThePrinterListAndThePapers) {
  QString fallback;
  EXPECT_EQ(SystemPrinters::ParseDestinations(
                QStringLiteral("system default destination: OfficeA4\nOfficeA4\nStudioLetter\n"), &fallback),
            QStringList({"OfficeA4", "StudioLetter"}));
  EXPECT_EQ(fallback, QStringLiteral("OfficeA4"));
  EXPECT_EQ(SystemPrinters::ParseDestinations(QStringLiteral("no system default destination\nLabel\n"), &fallback),
            QStringList{"Label"});
  EXPECT_TRUE(fallback.isEmpty());
  EXPECT_TRUE(SystemPrinters::ParseDestinations(QStringLiteral("no system default destination\n"), &fallback).isEmpty());
  // Bytes that no printer's name holds are no printer: a client's output that is not a list.
  EXPECT_EQ(SystemPrinters::ParseDestinations(QString::fromLatin1("Office\n\x01\x7f\x1b[2J\n\"quoted\"\n#1\nOffice\n"
                                                                   "Office/duplex\n"),
                                              &fallback),
            QStringList({"Office", "Office/duplex"}));

  // CUPS-PDF's list: AnsiA is Letter under another name, sizes Qt does not know are left out,
  // and the starred paper is the printer's own.
  QPageSize own;
  const QList<QPageSize> papers = SystemPrinters::ParsePapers(
      QStringLiteral("PageSize/Page Size: Custom.WIDTHxHEIGHT 11x17 A3 *A4 A5 AnsiA Env10 Legal Letter SRA4\n"
                     "Resolution/Output Resolution: 150dpi *300dpi 600dpi\n"),
      &own);
  QStringList keys;
  for (const QPageSize& paper : papers) keys << paper.key();
  EXPECT_EQ(keys, QStringList({"A3", "A4", "A5", "Env10", "Legal", "Letter"}));
  EXPECT_EQ(own.id(), QPageSize::A4);
  SystemPrinters::ParsePapers(QStringLiteral("PageSize/Media Size: A4 *Letter\n"), &own);
  EXPECT_EQ(own.key(), QStringLiteral("Letter"));
  // A broken service that names one paper without end: each paper once, the starred one its own.
  const QList<QPageSize> repeated = SystemPrinters::ParsePapers(
      QStringLiteral("PageSize/Page Size: ") + QStringLiteral("A4 Letter ").repeated(50000) + QStringLiteral("*A5\n"),
      &own);
  ASSERT_EQ(repeated.size(), 3);
  EXPECT_EQ(own.id(), QPageSize::A5);
  // No papers named (a raw queue, a client that failed): every paper, and none its own.
  EXPECT_TRUE(SystemPrinters::ParsePapers(QString(), &own).isEmpty());
  EXPECT_FALSE(own.isValid());

  // The job: printer, title, paper as printers name it (US Letter goes as Letter), orientation
  // and copies, then the file.
  const SystemPrinters::Job job{QStringLiteral("StudioLetter"), QStringLiteral("Horoscope of Asha Kulkarni"),
                                QPageSize(QPageSize::Letter), QPageLayout::Landscape, 1,
                                QStringLiteral("/tmp/pages.pdf")};
  EXPECT_EQ(SystemPrinters::LpArguments(job),
            QStringList({"-d", "StudioLetter", "-t", "Horoscope of Asha Kulkarni", "-o", "media=Letter", "-o",
                         "orientation-requested=4", "-n", "1", "--", "/tmp/pages.pdf"}));
}

// A print goes to the kept printer, else the default, on the chosen paper where that printer
// has it (as the printer names it, so that the job asks for a paper it knows), else on its own;
// anything not as chosen is said.
TEST(PaperChoice, APrintGoesToTheKeptPrinterElseTheDefaultOnAPaperItHas) {
  const QPageSize a4(QPageSize::A4);
  const QPageSize letter(QPageSize::Letter);
  const QPageSize legal(QPageSize::Legal);
  // The printers' own entries, by their drivers' names.
  const QPageSize officeLetter(QSizeF(8.5, 11), QPageSize::Inch, QStringLiteral("Letter (Office)"));
  const QPageSize studioLetter(QSizeF(8.5, 11), QPageSize::Inch, QStringLiteral("Letter (Studio)"));
  const PrinterOffer office{QStringLiteral("Office"), true, a4, {a4, officeLetter}};
  const PrinterOffer studio{QStringLiteral("Studio"), false, studioLetter, {studioLetter, legal}};
  const PrinterOffer annex{QStringLiteral("Annex"), true, a4, {a4}};
  const QString setup = QStringLiteral(" Another printer or paper can be chosen under Printer Setup, in the File menu.");
  const struct {
    const char* what;
    QString kept;
    QPageSize wanted;
    QList<PrinterOffer> printers;
    QString printer;
    QString paper;
    QString notice;
  } cases[] = {
      {"as chosen", "Studio", letter, {office, studio}, "Studio", "Letter (Studio)", {}},
      {"nothing chosen", {}, {}, {studio, office}, "Office", "A4", {}},
      {"paper chosen without a printer", {}, letter, {office}, "Office", "Letter (Office)", {}},
      {"gone, the default has the paper", "Studio", letter, {office}, "Office", "Letter (Office)",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Office', on US Letter."},
      {"gone, the default lacks the paper", "Studio", letter, {annex}, "Annex", "A4",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Annex', on its own paper, A4, as it has no US Letter paper."},
      {"gone, no paper chosen", "Studio", {}, {annex}, "Annex", "A4",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Annex', on A4."},
      {"the printer lacks the paper", "Office", legal, {office, studio}, "Office", "A4",
       "The pages go to the printer 'Office' on its own paper, A4, as it has no US Legal paper."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto target = SystemPrinters::Aim(c.kept, c.wanted, c.printers);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->printer.name, c.printer);
    EXPECT_EQ(target->paper.name(), c.paper);
    EXPECT_EQ(target->notice, c.notice.isEmpty() ? QString() : c.notice + setup);
  }
  EXPECT_FALSE(SystemPrinters::Aim(QStringLiteral("Studio"), letter, {}).has_value());
}

}  // namespace
