// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include "pages/common/ReportPage.h"
#include "pages/common/TopicOutput.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"

namespace {

using Functions2::OutputTopicForm;
using Functions2::OutputTopicText;

// Records what reaches the writers, with the page number the form carried.
class FakeWriters : public TopicWriters {
 public:
  // The label is read at the moment of the call, so an entry such as "print frmPage1 #4" shows
  // that the page number was already set when the form reached the writer.
  void PrintForm(ReportPage& form) override {
    calls << QStringLiteral("print %1 #%2").arg(form.objectName(), form.lblPageNo->text());
    // The failure is signalled through the current AppState, not a return value, so it outlasts
    // this call and the output calls after it can see it.
    if (failPrinter) AppState::Current().PrintAborted = -1;
  }
  void NewPrinterPage() override { calls << QStringLiteral("new printer page"); }
  void PrintRichText(QTextEdit& text, ReportPage&) override { calls << QStringLiteral("rich text %1").arg(text.objectName()); }
  void NewPdfTopic() override { calls << QStringLiteral("new pdf page"); }
  void PrintPdfForm(ReportPage& form) override {
    calls << QStringLiteral("pdf %1 #%2").arg(form.objectName(), form.lblPageNo->text());
  }
  QStringList calls;
  bool failPrinter = false;
};

// Joins three numbered pages and a recording writer to one AppState, so a test can read both the
// order of the writer calls and the number left on each page.
class TopicOutputTest : public ::testing::Test {
 protected:
  TopicOutputTest() {
    // The "x" is a marker: a label that still shows it after a run was never given a page number.
    for (ReportPage* page : {&first, &second, &third}) page->lblPageNo->setText(QStringLiteral("x"));
    first.setObjectName(QStringLiteral("frmPage1"));
    second.setObjectName(QStringLiteral("frmPage2"));
    third.setObjectName(QStringLiteral("frmForText"));
    text = third.AddRichText(QStringLiteral("rtfText"), QRect(0, 1500, 12000, 14000));
  }
  // Members are built in this order and destroyed in reverse. The state needs the settings and
  // messages first, and the pages are made and destroyed while the state exists.
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  ReportPage first;
  ReportPage second;
  ReportPage third;
  QTextEdit* text;
  FakeWriters writers;
};

TEST_F(TopicOutputTest, PdfRunStartsANewPageBeforeEveryPageButTheFirst) {
  // The runner counts pages; the routines number each form page with the count. The page
  // written is the one handed over, whichever page the main window shows.
  state.CurrentPageNo = 1;
  OutputTopicForm(first, Functions2::kOutputPdf, writers);
  state.CurrentPageNo = 2;
  OutputTopicForm(second, Functions2::kOutputPdf, writers);
  state.CurrentPageNo = 3;
  OutputTopicText(*text, third, Functions2::kOutputPdf, writers);
  // The text topic goes to the PDF as its whole page and keeps its "x", because only the form
  // routine writes the number.
  EXPECT_EQ(writers.calls, QStringList({QStringLiteral("pdf frmPage1 #1"), QStringLiteral("new pdf page"),
                                        QStringLiteral("pdf frmPage2 #2"), QStringLiteral("new pdf page"),
                                        QStringLiteral("pdf frmForText #x")}));
  EXPECT_EQ(first.lblPageNo->text(), QStringLiteral("1"));
  // Output leaves the count as the caller set it, so the caller must advance it before each page.
  EXPECT_EQ(state.CurrentPageNo, 3);
}

TEST_F(TopicOutputTest, PrinterRunNumbersPagesAndStopsAfterAPrinterFailure) {
  state.CurrentPageNo = 4;
  OutputTopicForm(first, Functions2::kOutputPrinter, writers);
  OutputTopicText(*text, third, Functions2::kOutputPrinter, writers);
  // On the printer the new page follows the form, while in the PDF it comes before the next topic.
  // The rich text is not followed by one.
  EXPECT_EQ(writers.calls, QStringList({QStringLiteral("print frmPage1 #4"), QStringLiteral("new printer page"),
                                        QStringLiteral("rich text rtfText")}));

  // The page that fails still gets its new page; everything after it is skipped.
  writers.calls.clear();
  writers.failPrinter = true;
  state.CurrentPageNo = 5;
  OutputTopicForm(second, Functions2::kOutputPrinter, writers);
  state.CurrentPageNo = 6;
  OutputTopicForm(first, Functions2::kOutputPrinter, writers);
  OutputTopicText(*text, third, Functions2::kOutputPrinter, writers);
  EXPECT_EQ(writers.calls, QStringList({QStringLiteral("print frmPage2 #5"), QStringLiteral("new printer page")}));
  // The skipped form still shows 4 although the count stood at 6: after a failure the page is not
  // even renumbered.
  EXPECT_EQ(first.lblPageNo->text(), QStringLiteral("4"));
}

TEST_F(TopicOutputTest, OtherModesWriteNothing) {
  // Neither the printer nor the PDF mode is among these values, so both routines must return
  // without touching the writers or the label.
  for (int mode : {0, 2, 4, -1}) {
    state.CurrentPageNo = 2;
    OutputTopicForm(first, mode, writers);
    OutputTopicText(*text, third, mode, writers);
  }
  EXPECT_TRUE(writers.calls.isEmpty());
  EXPECT_EQ(first.lblPageNo->text(), QStringLiteral("x"));
}

}  // namespace
