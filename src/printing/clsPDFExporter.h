// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class PageSurface;
class PaperDocument;
class QPdfWriter;
class QSaveFile;
class QTextDocument;
class ReportPage;

// Writes a report into one PDF file, on the report's paper (see ReportPaper) unless told
// another, in tenths of a millimetre. A page of controls is walked as the screen shows
// it, its fonts as the PDF sets them, and fitted to the paper; a page of rich text flows over
// as many PDF pages as it needs, each under a header of its own, line by line in a column
// from 200 to 1800 units. A heading is kept with two lines of its text, and a paragraph's
// last line with the line before it; empty lines never open a page, nor stand at the top of
// one. Failures of the file or the writer go to the caller as std::runtime_error, except at
// the start, which answers false.
// The pages go to a file beside the chosen one, which takes its name only once the document
// is complete: a run that fails or is killed part-way leaves no broken file and keeps an older
// file of that name as it was.
// A print is such a file too, on the printer's paper and in the orientation chosen, handed to
// the print service: a printed page and an exported one of the same paper are the same page.
class clsPDFExporter {
 public:
  // Units of the text flow: tenths of a millimetre.
  static constexpr double kTwipsPerUnit = 1440.0 / 254.0;
  static constexpr double kColumnLeft = 200;
  static constexpr double kColumnRight = 1800;
  // A line is full when its text would reach this width.
  static constexpr double kLineWidth = 1570;
  static constexpr double kFirstLine = 400;
  // A line that would start below this goes to a new page.
  static constexpr double kLastLine = 2600;

  // Writes the file named by `filename`.
  clsPDFExporter();
  // Writes onto the surface instead of a file.
  explicit clsPDFExporter(PageSurface& surface);
  ~clsPDFExporter();
  clsPDFExporter(const clsPDFExporter&) = delete;
  clsPDFExporter& operator=(const clsPDFExporter&) = delete;

  QString filename() const { return filename_; }
  void setFilename(const QString& path) { filename_ = path; }
  // The paper of the files started from now on; without one, the report's paper of the
  // user at the start of each file.
  void setPaper(const std::optional<QPageSize>& paper) { paper_ = paper; }
  // The orientation of the sheets of the files started from now on; portrait until told.
  void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
  // The document's title in the files started from now on; without one, the report's (see
  // ReportTitle) at the start of each file.
  void setTitle(const QString& title) { title_ = title; }
  // False writes the files started from now on without their texts, every other mark in its
  // place: the ink the texts of the same report stand on, for a reader to compare.
  void setTextsDrawn(bool drawn) { textsDrawn_ = drawn; }

  // What is printed and for whom, as a document or a print job is titled: "Horoscope of Asha",
  // "Marriage Match of Ravi and Uma"; `what` alone when the report has no person.
  static QString TitleOf(const QString& what);
  // The title of the report of the current mode: "Horoscope of ...", "Varshaphala of ...".
  static QString ReportTitle();

  // Opens the document with its first page, sets CurrentPageNo to 0 and answers true; false
  // when the file cannot be started (the counter is then left as it was).
  bool StartExport();
  // Writes the file out, puts it in place under its name and closes it; true when it was
  // written without a failure.
  bool FinishFile();
  // Drops the document begun and its unfinished file; the chosen name keeps what it held.
  void Abandon();
  // Why the file could not be started or written, in the system's words.
  QString ErrorString() const { return error_; }
  // The pages of the document begun last, finished or not.
  int PageCount() const;
  // Later drawing goes on a new page.
  void NewTopic();
  // Writes the page's visible controls onto the current PDF page.
  void PrintForm(const ReportPage& Formy);
  // PrintForm for a print run: false when the drawing failed or the device reports failure.
  bool TryPrintForm(const ReportPage& Formy);
  // Flows the text from the top of the current page, under its header, over as many pages as
  // it takes, and counts the pages in CurrentPageNo.
  void PrintRichText(const QTextDocument& text);

 private:
  // One line of the text flow, wrapped and ready to write.
  struct FlowLine {
    QString text;
    QFont font;
    QColor color;
    double height;
    bool heading;
    // The last line of its paragraph.
    bool last = false;
  };

  // The current page as a report page is drawn on it, fitted to the paper.
  PageSurface& Page();
  // The current page for the lines of the text flow.
  PageSurface& Column();
  // A paragraph broken into the lines of the column.
  QStringList Wrapped(const QString& text, const QFont& font);
  void Flow(const QList<FlowLine>& lines);
  // True when the heading starting at that line, and two lines of text after it, start above
  // the last row from the current text position.
  bool HeadingFits(const QList<FlowLine>& lines, qsizetype heading) const;
  // True when writing line i would leave its paragraph's last line alone on the next page.
  bool LeavesLastLineAlone(const QList<FlowLine>& lines, qsizetype i) const;
  void NewTextPage();
  void PrintPageHeader();
  double Width(const QString& text, const QFont& font);
  static double LineHeight(const QFont& font);

  QString filename_;
  PageSurface* given_ = nullptr;
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<PaperDocument> document_;
  std::optional<QPageSize> paper_;
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  QString title_;
  bool textsDrawn_ = true;
  // The text flow: where the next line goes (units).
  double textPosition_ = kFirstLine;
  QString error_;
  int pages_ = 0;
};
