// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/PaperDocument.h"
#include "printing/clsPrintMaker.h"
#include "texts/ui/TopicOutput.h"

class QPrinter;
class QWidget;
class clsPDFExporter;

// The writers of one print or PDF run: form pages and text pages on the printer's document,
// and the process-wide PDF exporter, made at its first use.
class ReportWriters : public TopicWriters {
 public:
  // `owner` is the window a printer failure shows over.
  ReportWriters(QPrinter& printer, QWidget* owner);

  void PrintForm(ReportPage& form) override;
  void NewPrinterPage() override;
  void PrintRichText(QTextEdit& text) override;
  void NewPdfTopic() override;
  void PrintPdfForm(ReportPage& form) override;

  // Ends the printer's document; true when it was written out without a failure.
  bool EndPrinterDocument();
  // The run's PDF exporter (AppState::PDFExporter), made when there is none.
  static clsPDFExporter& Exporter();

 private:
  PaperDocument paper_;
  clsPrintMaker maker_;
};
