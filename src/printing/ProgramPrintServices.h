// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <optional>

#include "printing/frmPrint.h"
#include "shell/PrintServices.h"

class QPrinter;

// The program's printing, PDF export and e-mail, as the main window uses them.
class ProgramPrintServices : public PrintServices {
 public:
  // What the print dialog asks of the main window, and the runners of the report modes.
  void SetHooks(frmPrint::Hooks hooks) { hooks_ = std::move(hooks); }
  // The shared printer, the main window's; nothing is printed before it is given.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }

  // Opens a new print dialog; one that is open already is brought to the front instead, and
  // nothing else happens. `closed` runs once, as the dialog closes.
  void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool finished)> closed) override;
  void SetPdfFileName(const QString& path) override;
  void ShowEmailForm(QWidget* owner, int emailKind, const QString& file) override;
  // Prints the report page as one document of its own, numbered from 1, laid out as the PDF
  // export lays it out: a text page page by page under its headers, any other page as the
  // screen shows it. The caller reports a failure; the writers show nothing.
  TopicPrint PrintTopic(QWidget* page) override;

  // The program's runner of the report mode, over the report's pages and the shared printer:
  // nothing when the mode has no runner or the main window is not up.
  std::optional<bool> RunReport(int reportMode, frmPrint& dialog);

  // Whether the shared printer can print, once pointed at the printer of the user's prints as
  // the machine has it now: it writes into a named file, or it names a printer the machine has.
  bool PrinterReady();

  // The print dialog while it is open.
  frmPrint* Dialog() const { return dialog_; }
  // Where the last print run went and the sheets it printed.
  frmPrint::Printed LastPrint() const;

 private:
  // Points the shared printer at the user's printer and paper as they are now.
  void AimPrinter();

  frmPrint::Hooks hooks_;
  QPrinter* printer_ = nullptr;
  QPointer<frmPrint> dialog_;
  int printedPages_ = 0;
};
