// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// What the main window uses of printing, PDF export and e-mail: the print dialog `frmPrint`,
// the PDF exporter's file name, the e-mail form `frmEmail` and the printing of one shown page.
class PrintServices {
 public:
  enum class Mode { Printer = 1, Pdf = 3 };
  // Done: printed, or nothing to print; PrinterFailed: the printer failed part-way; NotSent:
  // nothing went (no printer, a print service that does not answer, a page that is no page of
  // the report), and the user was told why or is told by `said`.
  enum class TopicPrint { Done, PrinterFailed, NotSent };
  struct TopicPrinted {
    TopicPrint outcome = TopicPrint::Done;
    // What was sent where, or why nothing was, in a line for the status bar.
    QString said;
  };

  virtual ~PrintServices() = default;
  // Opens the print dialog in the mode (for PDF with its button captioned "&Generate"),
  // owned by `owner`. Modal: returns when it has closed. Either way `closed`, when given,
  // runs once as the dialog closes, told whether a run finished (PrintSuccess).
  virtual void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool finished)> closed) = 0;
  // clsPDFExporter.filename: the file the next PDF run writes; empty after a cancel.
  virtual void SetPdfFileName(const QString& path) = 0;
  // The e-mail form, modal over `owner`, for mail kind `emailKind` (2: the PDF just
  // written); it zips `file` and hands it to the mail client.
  virtual void ShowEmailForm(QWidget* owner, int emailKind, const QString& file) = 0;
  // Prints the shown topic page on the printer of the user's prints.
  virtual TopicPrinted PrintTopic(QWidget* page) = 0;
  // Draws a document of pages with `draw` on the paper of the user's prints and sends it to the
  // printer of the user's prints, titled `title`; what stopped it, in words for the user, or
  // empty when the pages went. `draw` answers false when it could not draw.
  using PageDrawing = std::function<bool(QPagedPaintDevice& pages)>;
  virtual QString PrintPages(QWidget* owner, const QString& title, const PageDrawing& draw) = 0;
};

// Stands in until printing and export are built: every command reaches it and nothing
// happens; the print dialog never opens, so it never closes either.
class InactivePrintServices : public PrintServices {
 public:
  void OpenPrintDialog(QWidget*, Mode, bool, std::function<void(bool)>) override {}
  void SetPdfFileName(const QString&) override {}
  void ShowEmailForm(QWidget*, int, const QString&) override {}
  TopicPrinted PrintTopic(QWidget*) override { return {}; }
  QString PrintPages(QWidget*, const QString&, const PageDrawing&) override { return {}; }
};
