// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/common/TopicOutput.h"
#include "printing/clsPDFExporter.h"

class QWidget;

// The writers of one print or PDF run: the pages of a print run laid out by an exporter of
// their own, into the file that goes to the printer, as the PDF export lays them out in its
// file; and the process-wide PDF exporter, made at its first use.
class ReportWriters : public TopicWriters {
 public:
  // The writers of a print run into `paper`'s file, started here; CurrentPageNo stays the
  // run's. `owner` is the window a failure shows over.
  ReportWriters(std::unique_ptr<clsPDFExporter> paper, QWidget* owner);
  // The writers of a PDF run, which has no printer side: a page sent to the printer fails.
  explicit ReportWriters(QWidget* owner);

  // Draws the page; a failure of the printer or of the page shows message 12 (titled 126) and
  // sets PrintAborted to -1, and nothing more is printed in the run.
  void PrintForm(ReportPage& form) override;
  void NewPrinterPage() override;
  // The text's page with its text flowed over as many sheets as it takes, each under its
  // header; throws std::runtime_error when the printer refuses a page.
  void PrintRichText(QTextEdit& text, ReportPage& form) override;
  void NewPdfTopic() override;
  void PrintPdfForm(ReportPage& form) override;

  // Ends the print run's document; true when it was written out whole.
  bool EndPrinterDocument();
  // The sheets the print run's document has begun so far.
  int PrintedPages() const { return paper_ ? paper_->PageCount() : 0; }
  // The run's PDF exporter (AppState::PDFExporter), made when there is none.
  static clsPDFExporter& Exporter();

 private:
  // The printer's side; none in a PDF run.
  std::unique_ptr<clsPDFExporter> paper_;
  QWidget* owner_;
};
