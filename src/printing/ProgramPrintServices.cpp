// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrintServices.h"

#include <QPrinter>
#include <QTextEdit>
#include <exception>

#include "pages/common/ReportPage.h"
#include "printing/PaperDocument.h"
#include "printing/RTFPrint.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "printing/clsPrintMaker.h"
#include "shell/AppState.h"

void ProgramPrintServices::OpenPrintDialog(QWidget*, Mode, bool, std::function<void(bool)>) {}

void ProgramPrintServices::SetPdfFileName(const QString& path) { ReportWriters::Exporter().setFilename(path); }

void ProgramPrintServices::ShowEmailForm(QWidget*, int, const QString&) {}

PrintServices::TopicPrint ProgramPrintServices::PrintTopic(QWidget* page) {
  const auto* form = qobject_cast<const ReportPage*>(page);
  if (!form || !printer_) return TopicPrint::Done;
  AppState& state = AppState::Current();
  state.PrintAborted = 0;
  state.CurrentPageNo = 1;
  PaperDocument paper(*printer_, Kundali::Target::Paper);
  bool printed = false;
  const auto* text = form->findChild<const QTextEdit*>(QStringLiteral("rtfText"));
  if (text && !text->isHidden()) {
    try {
      RTFPrint::PrintRichText(*text->document(), paper);
      printed = !paper.Failed();
    } catch (const std::exception&) {
      printed = false;
    }
  } else {
    printed = clsPrintMaker(paper, nullptr, false).PrintForm(*form);
  }
  printed = paper.End() && printed;
  return printed ? TopicPrint::Done : TopicPrint::PrinterFailed;
}
