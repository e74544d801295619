// SPDX-License-Identifier: GPL-3.0-or-later
// Sending one loaded report page to the current output of a print or PDF run. The routines
// number the page, choose the writer for the run's mode and start a new PDF page between
// topics; the writers draw.
#pragma once

class QTextEdit;
class ReportPage;

// The writers of a print or PDF run: the printer form writer and its new page, the
// rich-text printer, and the PDF writer (made at its first use).
class TopicWriters {
 public:
  virtual ~TopicWriters() = default;
  // Draws the page's visible controls on the current printer page. A printer failure is
  // reported by the writer, which sets PrintAborted to -1.
  virtual void PrintForm(ReportPage& form) = 0;
  virtual void NewPrinterPage() = 0;
  // Prints the text of the page page by page, each under its page header and followed by a
  // new page.
  virtual void PrintRichText(QTextEdit& text, ReportPage& form) = 0;
  // Starts a new page of the PDF file.
  virtual void NewPdfTopic() = 0;
  // Writes the page onto the current PDF page; rich text flows over as many pages as it needs.
  virtual void PrintPdfForm(ReportPage& form) = 0;
};

namespace Functions2 {

// The run's output modes.
inline constexpr int kOutputPrinter = 1;
inline constexpr int kOutputPdf = 3;

// A page of labels, lines, shapes and charts: numbered with CurrentPageNo, then written. Nothing
// at all once the printer has failed in this run (PrintAborted -1), nor in any other mode.
void OutputTopicForm(ReportPage& form, int mode, TopicWriters& writers);
// A page of rich text: printed page by page unless the printer has failed, or written into the
// PDF. `form` is the text's page.
void OutputTopicText(QTextEdit& text, ReportPage& form, int mode, TopicWriters& writers);

}  // namespace Functions2
