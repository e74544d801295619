// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ReportWriters.h"

#include <QTextEdit>
#include <stdexcept>

#include "pages/common/ReportPage.h"
#include "shell/frmMessage.h"
#include "state/AppState.h"

ReportWriters::ReportWriters(std::unique_ptr<clsPDFExporter> paper, QWidget* owner)
    : paper_(std::move(paper)), owner_(owner) {
  AppState& state = AppState::Current();
  const int page = state.CurrentPageNo;
  // A document that cannot be started fails at its first page, and says so there.
  if (!paper_->StartExport()) paper_.reset();
  state.CurrentPageNo = page;
}

ReportWriters::ReportWriters(QWidget* owner) : owner_(owner) {}

void ReportWriters::PrintForm(ReportPage& form) {
  AppState& state = AppState::Current();
  if (state.PrintAborted == -1) return;
  if (paper_ && paper_->TryPrintForm(form)) return;
  frmMessage::OfRun().ShowMessage(12, 126, owner_, false);
  state.PrintAborted = -1;
}

void ReportWriters::NewPrinterPage() {
  if (paper_) paper_->NewTopic();
}

void ReportWriters::PrintRichText(QTextEdit&, ReportPage& form) {
  // The whole page goes as the export writes it, its text flowed under the page headers.
  if (!paper_) throw std::runtime_error("There is no printer in this run.");
  paper_->PrintForm(form);
  // The next topic starts on a sheet of its own.
  paper_->NewTopic();
}

void ReportWriters::NewPdfTopic() { Exporter().NewTopic(); }

void ReportWriters::PrintPdfForm(ReportPage& form) { Exporter().PrintForm(form); }

bool ReportWriters::EndPrinterDocument() { return paper_ && paper_->FinishFile(); }

clsPDFExporter& ReportWriters::Exporter() {
  std::shared_ptr<clsPDFExporter>& exporter = AppState::Current().PDFExporter;
  if (!exporter) exporter = std::make_shared<clsPDFExporter>();
  return *exporter;
}
