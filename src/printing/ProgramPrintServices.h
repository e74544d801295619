// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <memory>
#include <optional>

#include "printing/frmPrint.h"
#include "shell/PrintServices.h"

class QTemporaryDir;

// The program's printing, PDF export and e-mail, as the main window uses them. A print is laid
// out by the program's own page writer into a PDF file on the paper and in the orientation of
// the printer it goes to (the pages Export PDF writes), and that file is handed to the print
// service; every question to the service is bounded and waits off the window's work (see
// SystemPrinters). A start-up or a PDF export never asks the print service.
class ProgramPrintServices : public PrintServices {
 public:
  // Removes the print folders that runs of the program killed mid-print left behind.
  ProgramPrintServices();
  ~ProgramPrintServices() override;

  // The print folders in the temporary folder whose program has ended without removing them
  // (killed mid-print), removed; those of a program still running are kept.
  static void RemoveLeftSpools();

  // What the print dialog asks of the main window, and the runners of the report modes.
  void SetHooks(frmPrint::Hooks hooks) { hooks_ = std::move(hooks); }
  // Prints go into this PDF file, on `paper` (an invalid one: the paper of the user's PDF), and
  // no print service is asked (tests, tools); an empty name gives the print service back.
  void SetPrintFile(const QString& file, const QPageSize& paper = QPageSize());

  // Opens a new print dialog; one that is open already is brought to the front instead, and
  // nothing else happens. `closed` runs once, as the dialog closes.
  void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool finished)> closed) override;
  void SetPdfFileName(const QString& path) override;
  void ShowEmailForm(QWidget* owner, int emailKind, const QString& file) override;
  // Prints the report page as one document of its own, numbered from 1, laid out as the PDF
  // export lays it out: a text page page by page under its headers, any other page as the
  // screen shows it. A printer that cannot be used, or a print service that does not take the
  // pages, is told here (NotSent).
  TopicPrinted PrintTopic(QWidget* page) override;
  QString PrintPages(QWidget* owner, const QString& title, const PageDrawing& draw) override;

  // The program's runner of the report mode, over the report's pages: nothing when the mode
  // has no runner or the main window is not up. A print run's pages go to the printer found by
  // the PrinterTrouble before it.
  std::optional<bool> RunReport(int reportMode, frmPrint& dialog);

  // What stops a print now, in words for the user; empty when it can go. Asks the print service
  // (a small window over `owner` says so when it is slow) for the printer of the user's prints
  // as the machine has it now: the one kept, or the default when that one is gone, on the paper
  // chosen where that printer has it, else on its own, in the orientation chosen. A kept
  // printer gone, or a paper it lacks, is told once.
  QString PrinterTrouble(QWidget* owner);

  // The print dialog while it is open.
  frmPrint* Dialog() const { return dialog_; }
  // Where the last print run went and the sheets it printed.
  frmPrint::Printed LastPrint() const { return lastPrint_; }

 private:
  // Where the next print goes, as PrinterTrouble found it.
  struct Aim {
    QString printer;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
  };
  // The PDF file of the print being made.
  QString SpoolFile();
  // Hands the file of the print to the printer aimed at, titled `title`, or keeps it in the print
  // file; empty when it went, else why not. The file is gone afterwards.
  QString Deliver(QWidget* owner, const QString& title, int pages);

  frmPrint::Hooks hooks_;
  QString printFile_;
  QPageSize printFilePaper_;
  std::optional<Aim> aim_;
  std::unique_ptr<QTemporaryDir> spool_;
  QPointer<frmPrint> dialog_;
  frmPrint::Printed lastPrint_;
};
