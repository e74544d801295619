// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ReportWriters.h"

#include <QPrinter>
#include <QTextEdit>
#include <stdexcept>

#include "pages/common/ReportPage.h"
#include "shell/frmMessage.h"
#include "state/AppState.h"

ReportWriters::ReportWriters(QPrinter& printer, QWidget* owner)
    : paper_(std::make_unique<clsPDFExporter>(printer)), owner_(owner) {
  paper_->StartExport();
}

ReportWriters::ReportWriters(QWidget* owner) : owner_(owner) {}

void ReportWriters::PrintForm(ReportPage& form) {
  AppState& state = AppState::Current();
  if (state.PrintAborted == -1) return;
  if (paper_ && paper_->TryPrintForm(form)) return;
  state.MessageWindow().ShowMessage(12, 126, owner_, false);
  state.PrintAborted = -1;
}

void ReportWriters::NewPrinterPage() {
  if (paper_) paper_->NewTopic();
}

void ReportWriters::PrintRichText(QTextEdit&, ReportPage& form) {
  // The whole page goes as the export writes it, its text flowed under the page headers.
  if (!paper_) throw std::runtime_error("There is no printer in this run.");
  paper_->PrintForm(form);
  if (paper_->Failed()) throw std::runtime_error("The printer did not start the page.");
  // The next topic starts on a sheet of its own.
  paper_->NewTopic();
}

void ReportWriters::NewPdfTopic() { Exporter().NewTopic(); }

void ReportWriters::PrintPdfForm(ReportPage& form) { Exporter().PrintForm(form); }

bool ReportWriters::EndPrinterDocument() { return !paper_ || paper_->FinishFile(); }

clsPDFExporter& ReportWriters::Exporter() {
  std::shared_ptr<clsPDFExporter>& exporter = AppState::Current().PDFExporter;
  if (!exporter) exporter = std::make_shared<clsPDFExporter>();
  return *exporter;
}
