// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "printing/frmPrint.h"
#include "shell/PrintServices.h"

class QPrinter;

// The program's printing, PDF export and e-mail, as the main window uses them. The printer is
// made only for a print, once the print service has answered off the window's thread: a
// start-up or a PDF export never asks the print service, and a silent one freezes nothing.
class ProgramPrintServices : public PrintServices {
 public:
  ProgramPrintServices();
  ~ProgramPrintServices() override;

  // What the print dialog asks of the main window, and the runners of the report modes.
  void SetHooks(frmPrint::Hooks hooks) { hooks_ = std::move(hooks); }
  // A printer of the caller's in place of the services' own (tests, tools); null gives the own
  // one back. A printer writing into a file named for it prints there without asking anyone.
  void SetPrinter(QPrinter* printer) { given_ = printer; }
  // The printer of the print runs: the one given, else the services' own, made now when it is
  // not yet (which asks the print service on this thread).
  QPrinter& Printer();

  // Opens a new print dialog; one that is open already is brought to the front instead, and
  // nothing else happens. `closed` runs once, as the dialog closes.
  void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool finished)> closed) override;
  void SetPdfFileName(const QString& path) override;
  void ShowEmailForm(QWidget* owner, int emailKind, const QString& file) override;
  // Prints the report page as one document of its own, numbered from 1, laid out as the PDF
  // export lays it out: a text page page by page under its headers, any other page as the
  // screen shows it. The caller reports a failure of the printer; a printer that cannot be
  // used is told here (NotSent).
  TopicPrinted PrintTopic(QWidget* page) override;
  QPrinter* ReadyPrinter(QWidget* owner) override;

  // The program's runner of the report mode, over the report's pages and the shared printer:
  // nothing when the mode has no runner or the main window is not up.
  std::optional<bool> RunReport(int reportMode, frmPrint& dialog);

  // What stops a print now, in words for the user; empty when the printer can print. Asks the
  // print service off the window's thread (a small window over `owner` says so when it is
  // slow) and points the printer at the printer of the user's prints as the machine has it
  // now: the one kept, or the default when that one is gone, on the paper chosen where that
  // printer has it, else on its own, in the orientation chosen. A kept printer gone, or a
  // paper it lacks, is told once.
  QString PrinterTrouble(QWidget* owner);

  // The print dialog while it is open.
  frmPrint* Dialog() const { return dialog_; }
  // Where the last print run went and the sheets it printed.
  frmPrint::Printed LastPrint() const;

 private:
  // The printer in use, or null when none has been made or given.
  QPrinter* Current() const { return given_ ? given_ : own_.get(); }

  frmPrint::Hooks hooks_;
  QPrinter* given_ = nullptr;
  std::unique_ptr<QPrinter> own_;
  QPointer<frmPrint> dialog_;
  int printedPages_ = 0;
};
