// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/TopicOutput.h"

#include <QCoreApplication>
#include <QLabel>

#include "pages/common/ReportPage.h"
#include "state/AppState.h"

namespace Functions2 {

void OutputTopicForm(ReportPage& form, int mode, TopicWriters& writers) {
  AppState& state = AppState::Current();
  if (state.PrintAborted == -1) return;
  if (mode == kOutputPrinter) {
    form.lblPageNo->setText(QString::number(state.CurrentPageNo));
    writers.PrintForm(form);
    // The run's busy window stays painted between pages.
    QCoreApplication::processEvents();
    writers.NewPrinterPage();
    QCoreApplication::processEvents();
  } else if (mode == kOutputPdf) {
    // The run's first page is the file's first page.
    if (state.CurrentPageNo > 1) writers.NewPdfTopic();
    form.lblPageNo->setText(QString::number(state.CurrentPageNo));
    writers.PrintPdfForm(form);
  }
}

void OutputTopicText(QTextEdit& text, ReportPage& form, int mode, TopicWriters& writers) {
  AppState& state = AppState::Current();
  if (mode == kOutputPrinter) {
    if (state.PrintAborted != -1) writers.PrintRichText(text, form);
  } else if (mode == kOutputPdf) {
    if (state.CurrentPageNo > 1) writers.NewPdfTopic();
    writers.PrintPdfForm(form);
  }
}

}  // namespace Functions2
