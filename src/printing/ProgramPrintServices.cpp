// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrintServices.h"

#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <exception>

#include "pages/common/ReportPage.h"
#include "printing/PaperDocument.h"
#include "printing/RTFPrint.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "printing/clsPrintMaker.h"
#include "state/AppState.h"

void ProgramPrintServices::OpenPrintDialog(QWidget* owner, Mode mode, bool modal,
                                           std::function<void(bool finished)> closed) {
  if (dialog_) {
    dialog_->raise();
    dialog_->activateWindow();
    return;
  }
  auto* dialog = new frmPrint(hooks_, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = dialog;
  dialog->setMode(static_cast<int>(mode));
  if (mode == Mode::Pdf) dialog->cmdPrint->setText(QStringLiteral("Generate"));
  dialog->Load();
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, closed = std::move(closed)] {
    if (closed) closed(dialog->PrintSuccess());
  });
  if (modal) {
    dialog->exec();
  } else {
    dialog->show();
  }
}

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
