// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ReportWriters.h"

#include <QPrinter>
#include <QTextEdit>

#include "pages/common/ReportPage.h"
#include "printing/RTFPrint.h"
#include "printing/clsPDFExporter.h"
#include "state/AppState.h"

ReportWriters::ReportWriters(QPrinter& printer, QWidget* owner)
    : paper_(printer, Kundali::Target::Paper, clsPrintMaker::kPaperTop), maker_(paper_, owner) {}

void ReportWriters::PrintForm(ReportPage& form) { maker_.PrintForm(form); }

void ReportWriters::NewPrinterPage() { paper_.BreakPage(); }

void ReportWriters::PrintRichText(QTextEdit& text) { RTFPrint::PrintRichText(*text.document(), paper_); }

void ReportWriters::NewPdfTopic() { Exporter().NewTopic(); }

void ReportWriters::PrintPdfForm(ReportPage& form) { Exporter().PrintForm(form); }

bool ReportWriters::EndPrinterDocument() { return paper_.End(); }

clsPDFExporter& ReportWriters::Exporter() {
  std::shared_ptr<clsPDFExporter>& exporter = AppState::Current().PDFExporter;
  if (!exporter) exporter = std::make_shared<clsPDFExporter>();
  return *exporter;
}
