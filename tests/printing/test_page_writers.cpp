// SPDX-License-Identifier: GPL-3.0-or-later
// The printer, PDF and rich-text writers on a recording surface, in twips.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <map>
#include <stdexcept>

#include "controls/Kundali.h"
#include "controls/PainterPageSurface.h"
#include "controls/RecordingPageSurface.h"
#include "pages/common/PagePicture.h"
#include "printing/PaperDocument.h"
#include "printing/PrintingFixture.h"
#include "printing/RTFPrint.h"
#include "printing/clsPDFExporter.h"
#include "printing/clsPrintMaker.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmMessage.h"

namespace {

using Kind = PageSurface::ShapeKind;

// Tenths of a millimetre of a twips value, as the PDF counts them.
double Units(double twips) { return twips / clsPDFExporter::kTwipsPerUnit; }

// The recorded calls whose text starts so.
QStringList CallsOf(const RecordingPageSurface& surface, const QString& start) {
  QStringList found;
  for (const QString& call : surface.calls) {
    if (call.startsWith(start)) found << call;
  }
  return found;
}

// The page numbers a text page's head wrote, in order.
QStringList PageNumbers(const RecordingPageSurface& surface) {
  const QRectF number = QRectF(ReportPage::Head::kPageNo);
  QStringList numbers;
  for (int i = 0; i < surface.calls.size(); ++i) {
    const QRectF& box = surface.boxes[i];
    if (surface.calls[i].startsWith(QStringLiteral("text ")) && std::abs(box.right() - number.right()) < 0.5 &&
        (std::abs(box.top() - number.top()) < 0.5 ||
         std::abs(box.top() - number.top() - clsPrintMaker::kPaperTop) < 0.5)) {
      numbers << surface.calls[i].section(u' ', 5);
    }
  }
  return numbers;
}

// The head of a report page as a writer draws it, keyed by what each part is: "rules",
// "name", "circle", "symbol", "number"; the number's box by its right edge and top.
std::map<QString, QRectF> HeadOf(const RecordingPageSurface& surface) {
  std::map<QString, QRectF> head;
  QList<QRectF> rules;
  for (int i = 0; i < surface.calls.size(); ++i) {
    const QString& call = surface.calls[i];
    const QRectF& box = surface.boxes[i];
    if (call.startsWith(QStringLiteral("line "))) rules << box;
    if (call.startsWith(QStringLiteral("shape 3"))) {
      head["circle"] = PageSurface::ShapeBox(PageSurface::ShapeKind::Circle, box);
    }
    if (!call.startsWith(QStringLiteral("text "))) continue;
    const QString text = call.section(u' ', 5);
    if (text == QString(QChar(178))) {
      head["symbol"] = box;
    } else if (text.toInt() > 0) {
      head.emplace("number", QRectF(box.right(), box.top(), 0, 0));
    } else {
      // The name comes first; a text page's lines follow the head. Where its first line
      // starts and how wide its room is: the line's height is its own font's.
      head.emplace("name", QRectF(box.topLeft(), QSizeF(box.width(), 0)));
    }
  }
  if (rules.size() == 2) head["rules"] = rules[0].united(rules[1]);
  return head;
}

class PrinterWriter : public PrintingFixture {
 protected:
  PrinterWriter() { ClearHead(page_); }
  ReportPage page_;
  RecordingPageSurface surface_;
  PaperDocument paper_{surface_};
};

TEST_F(PrinterWriter, DrawsWhatTheScreenShowsTwoHundredTwipsLower) {
  QLabel* top = page_.AddLabel(QStringLiteral("lblTop"), QRect(0, 0, 1000, 250), QStringLiteral("Top"));
  QPalette red = top->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  top->setPalette(red);
  page_.AddLine(QStringLiteral("Line2"), QPoint(0, 0), QPoint(1000, 0))->SetBorderColor(0xFF0000);
  QFrame* outer = page_.AddFrame(QStringLiteral("Frame1"), QRect(300, 400, 5000, 5000));
  page_.AddLabel(QStringLiteral("lblIn"), QRect(100, 100, 1000, 250), QStringLiteral("In"), outer);
  QFrame* inner = page_.AddFrame(QStringLiteral("Frame2"), QRect(1000, 1000, 2000, 2000), outer);
  page_.AddLabel(QStringLiteral("lblDeep"), QRect(50, 60, 800, 250), QStringLiteral("Deep"), inner);
  page_.AddShape(QStringLiteral("Shape2"), Kind::Circle, QRect(100, 3500, 1000, 500), outer);
  page_.AddShape(QStringLiteral("Shape1"), Kind::Circle, QRect(4440, 480, 2535, 1215));
  page_.AddLabel(QStringLiteral("lblGone"), QRect(0, 0, 500, 200), QStringLiteral("Gone"))->hide();
  page_.AddChart(QStringLiteral("kunGone"), QRect(0, 0, 900, 900))->hide();
  page_.AddChart(QStringLiteral("kunLagna"), QRect(480, 8400, 4200, 4200));

  clsPrintMaker maker(paper_);
  ASSERT_TRUE(maker.PrintForm(page_));
  EXPECT_EQ(surface_.calls, QStringList({QStringLiteral("text 0 200 1000 250 Top"),
                                         QStringLiteral("line 0 200 1000 200"),
                                         QStringLiteral("text 400 700 1000 250 In"),
                                         QStringLiteral("text 1350 1660 800 250 Deep"),
                                         // a framed circle stands where the screen shows it
                                         QStringLiteral("shape 3 400 4100 1000 500"),
                                         QStringLiteral("shape 3 4440 680 2535 1215"),
                                         QStringLiteral("chart 480 8600 4200 4200 kunLagna")}));
  // The line keeps its own colour, whatever the label before it was written in.
  EXPECT_EQ(surface_.colors[1], QColor(Qt::blue));
  const QRectF circle = PageSurface::ShapeBox(Kind::Circle, surface_.boxes[5]);
  EXPECT_NEAR(circle.center().x(), 5708, 0.5);
  EXPECT_NEAR(circle.center().y(), 1288, 0.5);
  EXPECT_DOUBLE_EQ(circle.width() / 2, 607.5);
  EXPECT_EQ(AppState::Current().PrintAborted, 0);
}

TEST_F(PrinterWriter, ACaptionWiderThanItsBoxIsWrappedFromTheLeft) {
  surface_.charWidth = 100;
  for (const char* caption : {"Dasha lords", "Fits", "Two\nlines"}) {
    QLabel* label = page_.AddLabel(QStringLiteral("lbl"), QRect(0, 0, 1000, 500), QString::fromLatin1(caption));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  clsPrintMaker(paper_).PrintForm(page_);
  ASSERT_EQ(surface_.alignments.size(), 3);
  EXPECT_EQ(surface_.alignments[2], Qt::AlignHCenter | Qt::AlignBottom);
  EXPECT_EQ(surface_.alignments[0], Qt::AlignLeft | Qt::AlignBottom);
  EXPECT_TRUE(surface_.wraps[0]);
  EXPECT_EQ(surface_.alignments[1], Qt::AlignHCenter | Qt::AlignBottom);
  EXPECT_FALSE(surface_.wraps[1]);
}

TEST_F(PrinterWriter, ControlsThatShowNothingPrintNothing) {
  page_.AddLabel(QStringLiteral("lblEmpty"), QRect(0, 0, 1000, 250));
  page_.AddLabel(QStringLiteral("lblFlat"), QRect(0, 500, 0, 250), QStringLiteral("flat"));
  page_.AddShape(QStringLiteral("Shape1"), Kind::Rectangle, QRect(0, 900, 800, 0));
  page_.AddPicture(QStringLiteral("Image1"), QRect(0, 1000, 600, 450));  // a picture that did not load
  page_.AddChart(QStringLiteral("kunFlat"), QRect(0, 2000, 0, 0));
  QFrame* flat = page_.AddFrame(QStringLiteral("Frame1"), QRect(0, 3000, 0, 0));
  page_.AddLabel(QStringLiteral("lblInFlat"), QRect(0, 0, 500, 250), QStringLiteral("hidden by its frame"), flat);
  auto* button = new QPushButton(QStringLiteral("Generate"), &page_);
  page_.Place(button, QRect(0, 4000, 1200, 400));
  page_.AddRichText(QStringLiteral("rtfFlat"), QRect(0, 5000, 0, 300))->setPlainText(QStringLiteral("text"));

  ASSERT_TRUE(clsPrintMaker(paper_).PrintForm(page_));
  EXPECT_TRUE(surface_.calls.isEmpty()) << surface_.calls.join(u'\n').toStdString();
  QImage paper(400, 400, QImage::Format_RGB32);
  paper.fill(Qt::white);
  QPainter painter(&paper);
  PainterPageSurface device(painter, Kundali::Target::Paper);
  page_.Walk(device);
  painter.end();
  for (int y = 0; y < paper.height(); ++y) {
    for (int x = 0; x < paper.width(); ++x) ASSERT_EQ(paper.pixelColor(x, y), QColor(Qt::white)) << x << ", " << y;
  }
}

// A surface whose chart drawing fails, as a failing control would.
class FailingSurface : public RecordingPageSurface {
 public:
  void Chart(const QRectF&, const Kundali&) override { throw std::runtime_error("chart"); }
};

TEST_F(PrinterWriter, AFailureIsReportedOnceAndStopsTheRun) {
  QTemporaryDir dir;
  QPdfWriter refusing(dir.filePath(QStringLiteral("missing/folder/run.pdf")));
  FailingSurface failing;
  RecordingPageSurface noSecondPage;
  noSecondPage.refuseNewPage = true;
  page_.AddLabel(QStringLiteral("lblTop"), QRect(0, 0, 1000, 250), QStringLiteral("Top"));
  page_.AddChart(QStringLiteral("kunLagna"), QRect(480, 8400, 4200, 4200));

  struct Case {
    const char* what;
    std::function<std::unique_ptr<PaperDocument>()> document;
  };
  const Case cases[] = {
      {"printer refuses the document", [&] { return std::make_unique<PaperDocument>(refusing, Kundali::Target::Paper); }},
      {"walk fails", [&] { return std::make_unique<PaperDocument>(failing); }},
      {"printer refuses the next page",
       [&] {
         auto document = std::make_unique<PaperDocument>(noSecondPage);
         document->Page();
         document->BreakPage();
         return document;
       }},
  };
  for (const Case& c : cases) {
    state_.PrintAborted = 0;
    std::unique_ptr<PaperDocument> document = c.document();
    clsPrintMaker maker(*document);
    {
      ModalGuard guard;
      EXPECT_FALSE(maker.PrintForm(page_)) << c.what;
      EXPECT_EQ(guard.titles, QStringList({QStringLiteral("Error Printing!")})) << c.what;
    }
    EXPECT_EQ(frmMessage::OfRun().MessageNo(), 12) << c.what;
    EXPECT_EQ(state_.PrintAborted, -1) << c.what;
    // Later pages of the run draw nothing, open nothing and say nothing.
    failing.calls.clear();
    noSecondPage.calls.clear();
    document->BreakPage();
    ModalGuard quiet;
    EXPECT_FALSE(maker.PrintForm(page_)) << c.what;
    EXPECT_TRUE(quiet.titles.isEmpty()) << c.what;
    EXPECT_TRUE(failing.calls.isEmpty()) << c.what;
    EXPECT_TRUE(noSecondPage.calls.isEmpty()) << c.what;
  }
}

TEST(PaperDocumentTest, BreaksAPageOnlyWhenSomethingFollows) {
  RecordingPageSurface surface;
  PaperDocument paper(surface);
  paper.BreakPage();  // before anything is drawn: no empty first sheet
  EXPECT_EQ(paper.Page(), &surface);
  paper.BreakPage();
  paper.BreakPage();
  EXPECT_TRUE(surface.calls.isEmpty());
  paper.Page();
  EXPECT_EQ(surface.calls, QStringList({QStringLiteral("newpage")}));
  paper.BreakPage();
  EXPECT_TRUE(paper.End());
  EXPECT_EQ(surface.calls.size(), 1);
}

class PdfWriter : public PrintingFixture {
 protected:
  PdfWriter() {
    ClearHead(page_);
    // Ten units a character, a hair over so that a line of 157 characters surely reaches 1570.
    surface_.charWidth = 10 * clsPDFExporter::kTwipsPerUnit + 1e-9;
    EXPECT_TRUE(exporter_.StartExport());
  }
  // The text flow's lines: their text and top in units. The head's texts stand elsewhere.
  QList<std::pair<QString, double>> Lines() const {
    QList<std::pair<QString, double>> lines;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      const QString& call = surface_.calls[i];
      if (call.startsWith(QStringLiteral("text ")) &&
          std::abs(Units(surface_.boxes[i].left()) - clsPDFExporter::kColumnLeft) < 0.5) {
        lines.append({call.section(u' ', 5), Units(surface_.boxes[i].top())});
      }
    }
    return lines;
  }
  QStringList Numbers() const { return PageNumbers(surface_); }
  void Flow(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    exporter_.PrintRichText(document);
  }
  // How many lines of plain text fill a page of the flow.
  int LinesPerPage() {
    QStringList lines;
    for (int i = 0; i < 200; ++i) lines << QStringLiteral("line %1").arg(i);
    const int before = state_.CurrentPageNo;
    Flow(lines.join(u'\n'));
    const auto written = Lines();
    int perPage = 1;
    while (perPage < written.size() && written[perPage].second > written[perPage - 1].second) ++perPage;
    surface_.calls.clear();
    surface_.boxes.clear();
    surface_.fonts.clear();
    state_.CurrentPageNo = before;
    return perPage;
  }

  ReportPage page_;
  RecordingPageSurface surface_;
  clsPDFExporter exporter_{surface_};
};

TEST_F(PdfWriter, WritesControlsInTenthsOfAMillimetreWithThePdfsFonts) {
  EXPECT_EQ(state_.CurrentPageNo, 0);
  struct Font {
    const char* family;
    double points;
    const char* written;
    int writtenPoints;
  };
  const Font fonts[] = {{"MS Sans Serif", 9.75, "Arial", 10},
                        {"MS Sans Serif", 8.25, "Arial", 8},
                        {"MS Sans Serif", 10.5, "Arial", 10},
                        {"Tahoma", 9, "Tahoma", 9}};
  QLabel* label = page_.AddLabel(QStringLiteral("lblTitle"), QRect(567, 1134, 2835, 284), QStringLiteral("Ravi"));
  label->setFont(QFont(QString::fromLatin1(fonts[0].family)));
  for (const Font& f : fonts) {
    QFont font(QString::fromLatin1(f.family));
    font.setPointSizeF(f.points);
    page_.AddLabel(QStringLiteral("lblFont"), QRect(0, 2000, 1000, 250), QStringLiteral("x"))->setFont(font);
  }
  page_.AddShape(QStringLiteral("Shape1"), Kind::Circle, QRect(0, 0, 1000, 500));
  page_.AddChart(QStringLiteral("kunLagna"), QRect(567, 1134, 4200, 4200));
  page_.AddChart(QStringLiteral("kunGone"), QRect(567, 1134, 4200, 4200))->hide();
  exporter_.PrintForm(page_);

  ASSERT_EQ(surface_.calls.size(), 7);
  const QRectF name = surface_.boxes[0];
  const double expected[] = {100, 200, 600, 250};
  const double written[] = {Units(name.left()), Units(name.top()), Units(name.right()), Units(name.bottom())};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(written[i], expected[i], 1) << "edge " << i;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(surface_.fonts[1 + i].family(), QString::fromLatin1(fonts[i].written)) << fonts[i].points;
    EXPECT_EQ(surface_.fonts[1 + i].pointSize(), fonts[i].writtenPoints) << fonts[i].points;
  }
  const QRectF ellipse = PageSurface::ShapeBox(Kind::Circle, surface_.boxes[5]);
  const double ellipseExpected[] = {44, 0, 132, 88};
  const double ellipseWritten[] = {Units(ellipse.left()), Units(ellipse.top()), Units(ellipse.right()),
                                   Units(ellipse.bottom())};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(ellipseWritten[i], ellipseExpected[i], 1) << "ellipse edge " << i;
  EXPECT_TRUE(surface_.calls[6].endsWith(QStringLiteral("kunLagna")));
  EXPECT_NEAR(Units(surface_.boxes[6].left()), 100.0, 1);
  EXPECT_NEAR(Units(surface_.boxes[6].top()), 200.0, 1);
}

TEST_F(PdfWriter, TextFlowsUnderAHeaderOfItsOwn) {
  // A one-line name's box is its line, as high as the head's font sets one.
  const auto HeadLine = [this] { return qRound(surface_.LineHeight(QFont(QStringLiteral("Arial"), 11))); };
  state_.CurrentPageNo = 5;
  Flow(QStringLiteral("Ravi Shankar"));
  EXPECT_EQ(surface_.calls.mid(0, 6),
            QStringList({QStringLiteral("line 480 1200 5040 1200"), QStringLiteral("line 6360 1200 10920 1200"),
                         QStringLiteral("text 480 840 4455 %1 Ravi Shankar").arg(HeadLine()),
                         QStringLiteral("shape 3 4440 480 2535 1215"),
                         QStringLiteral("text 5280 600 855 855 ²"), QStringLiteral("text 10185 960 750 255 5")}));
  EXPECT_EQ(surface_.fonts[0], QFont(QStringLiteral("Arial"), 11));
  EXPECT_EQ(surface_.fonts[1].family(), QStringLiteral("Zoded Odizi"));
  EXPECT_EQ(surface_.fonts[1].pointSize(), 36);
  EXPECT_TRUE(surface_.fonts[2].bold());
  EXPECT_EQ(surface_.fonts[2].pointSize(), 10);

  // The head stands where a report page's own head stands, so that it is at one height on
  // every page of the file.
  RecordingPageSurface formSurface;
  ReportPage form;
  form.lblName->setText(QStringLiteral("Ravi Shankar"));
  form.lblPageNo->setText(QStringLiteral("5"));
  const int pageNo = state_.CurrentPageNo;
  clsPDFExporter formWriter(formSurface);
  ASSERT_TRUE(formWriter.StartExport());
  formWriter.PrintForm(form);
  state_.CurrentPageNo = pageNo;
  const auto formHead = HeadOf(formSurface);
  const auto textHead = HeadOf(surface_);
  for (const char* part : {"rules", "name", "circle", "symbol", "number"}) {
    ASSERT_TRUE(formHead.count(part) && textHead.count(part)) << part;
    EXPECT_EQ(textHead.at(part), formHead.at(part)) << part;
  }

  // The two words make one line, in the text's own font, not the header's.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].first, QStringLiteral("Ravi Shankar"));
  EXPECT_NEAR(lines[0].second, 400, 1);
  EXPECT_FALSE(surface_.fonts.last().bold());
  EXPECT_EQ(state_.CurrentPageNo, 6);

  // In Marriage mode the header names the couple; an empty text writes the header alone.
  surface_.calls.clear();
  state_.ReportMode = 2;
  Flow(QString());
  EXPECT_EQ(CallsOf(surface_, QStringLiteral("text 480 840")),
            QStringList{QStringLiteral("text 480 840 4455 %1 Arjun & Meera").arg(HeadLine())});
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_EQ(state_.CurrentPageNo, 7);
}

TEST_F(PdfWriter, LinesBreakBeforeTheWordThatWouldReachTheColumnsWidth) {
  const QString lead(150, u'a');
  struct Case {
    QString text;
    QStringList lines;
  };
  const QString wide(200, u'w');
  const Case cases[] = {
      // 151 characters with the blank, and 6 more reach 1570 units exactly
      {lead + QStringLiteral(" sixsix"), {lead, QStringLiteral("sixsix")}},
      {lead + QStringLiteral(" five5"), {lead + QStringLiteral(" five5")}},
      // a word no line can hold stands alone, and the flow goes on
      {QStringLiteral("lead ") + wide + QStringLiteral(" next"), {QStringLiteral("lead"), wide, QStringLiteral("next")}},
      // blank lines stay; a carriage return before the line end is dropped
      {QStringLiteral("one\r\n\ntwo\n"), {QStringLiteral("one"), QStringLiteral("two")}},
  };
  for (const Case& c : cases) {
    surface_.calls.clear();
    surface_.boxes.clear();
    Flow(c.text);
    QStringList written;
    for (const auto& line : Lines()) written << line.first;
    EXPECT_EQ(written, c.lines) << c.text.left(20).toStdString();
  }
  // The wide word is cut at the column's right edge.
  surface_.calls.clear();
  surface_.boxes.clear();
  Flow(wide);
  EXPECT_NEAR(Units(surface_.boxes.last().right()), clsPDFExporter::kColumnRight, 1);
  // The blank line between "one" and "two" keeps its place.
  surface_.calls.clear();
  surface_.boxes.clear();
  Flow(QStringLiteral("one\n\ntwo"));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2);
  Flow(QStringLiteral("one\ntwo"));
  const auto closer = Lines();
  EXPECT_NEAR(lines[1].second - lines[0].second, 2 * (closer[3].second - closer[2].second), 1);
}

TEST_F(PdfWriter, ALinePastTheBottomGoesToANewPageWithTheNextNumber) {
  state_.CurrentPageNo = 5;
  QStringList paragraphs;
  for (int i = 0; i < 200; ++i) paragraphs << QStringLiteral("line %1").arg(i);
  Flow(paragraphs.join(u'\n'));
  const auto lines = Lines();
  int perPage = 1;
  while (perPage < lines.size() && lines[perPage].second > lines[perPage - 1].second) ++perPage;
  ASSERT_LT(perPage, lines.size());
  ASSERT_GT(perPage, 2);
  const double step = lines[1].second - lines[0].second;
  EXPECT_LE(lines[perPage - 1].second, clsPDFExporter::kLastLine);
  EXPECT_GT(lines[perPage - 1].second + step, clsPDFExporter::kLastLine);
  EXPECT_NEAR(lines[perPage].second, 400, 1);
  EXPECT_EQ(Numbers().mid(0, 2), QStringList({QStringLiteral("5"), QStringLiteral("6")}));

  // A text of three pages numbers them 5 to 7 and leaves the counter at 8.
  surface_.calls.clear();
  surface_.boxes.clear();
  state_.CurrentPageNo = 5;
  Flow(paragraphs.mid(0, 2 * perPage + 1).join(u'\n'));
  EXPECT_EQ(Numbers(), QStringList({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
  EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 2);
  EXPECT_EQ(state_.CurrentPageNo, 8);
}

TEST_F(PdfWriter, EmptyLinesPastTheLastRowOpenNoPage) {
  const int perPage = LinesPerPage();
  QStringList full;
  for (int i = 0; i < perPage; ++i) full << QStringLiteral("line %1").arg(i);
  for (const QString& closing : {QStringLiteral("\n"), QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n\r\n")}) {
    surface_.calls.clear();
    surface_.boxes.clear();
    state_.CurrentPageNo = 3;
    Flow(full.join(u'\n') + closing);
    EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 0) << closing.size();
    EXPECT_EQ(Numbers(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(state_.CurrentPageNo, 4);
  }
  // A text that opens with empty lines starts at the first row all the same.
  surface_.calls.clear();
  surface_.boxes.clear();
  Flow(QStringLiteral("\r\n\nTitle\n\nbody"));
  ASSERT_FALSE(Lines().isEmpty());
  EXPECT_EQ(Lines().first().first, QStringLiteral("Title"));
  EXPECT_NEAR(Lines().first().second, clsPDFExporter::kFirstLine, 1e-6);
  // Text after them starts the next page at its first row, not below the blank lines.
  surface_.calls.clear();
  surface_.boxes.clear();
  Flow(full.join(u'\n') + QStringLiteral("\n\n\nmore"));
  EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 1);
  EXPECT_EQ(Lines().last().first, QStringLiteral("more"));
  EXPECT_NEAR(Lines().last().second, clsPDFExporter::kFirstLine, 1e-6);
}

TEST_F(PdfWriter, AHeadingGoesOnWithTwoLinesOfItsText) {
  const int perPage = LinesPerPage();
  // `before` lines, a bold heading, three lines of its text.
  const auto flow = [this](int before) {
    surface_.calls.clear();
    surface_.boxes.clear();
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    for (int i = 0; i < before; ++i) cursor.insertText(QStringLiteral("line %1\n").arg(i), QTextCharFormat());
    cursor.insertText(QStringLiteral("Hari Yoga\n"), heading);
    cursor.insertText(QStringLiteral("one\ntwo\nthree"), QTextCharFormat());
    exporter_.PrintRichText(document);
    for (const auto& [text, top] : Lines()) {
      if (text == QStringLiteral("Hari Yoga")) return top;
    }
    return -1.0;
  };
  const auto pages = [this] { return surface_.calls.count(QStringLiteral("newpage")); };
  // Room for the heading and two lines: it stays.
  EXPECT_GT(flow(perPage - 3), clsPDFExporter::kFirstLine);
  EXPECT_EQ(pages(), 1);
  // Room for the heading and one line, or for the heading alone: it goes to the next page.
  for (int before : {perPage - 2, perPage - 1}) {
    EXPECT_DOUBLE_EQ(flow(before), clsPDFExporter::kFirstLine) << before;
    EXPECT_EQ(pages(), 1);
  }
  // At the top of a page it stays there.
  EXPECT_DOUBLE_EQ(flow(perPage), clsPDFExporter::kFirstLine);
}

TEST_F(PdfWriter, AParagraphsLastLineNeverStandsAloneOnAPage) {
  const int perPage = LinesPerPage();
  QStringList words;
  for (int i = 0; i < 50; ++i) words << QStringLiteral("word%1").arg(i);
  const QString paragraph = words.join(u' ');
  // `before` one-line paragraphs, then the long paragraph; its lines' tops, in order.
  const auto flow = [&](int before) {
    surface_.calls.clear();
    surface_.boxes.clear();
    QStringList text;
    for (int i = 0; i < before; ++i) text << QStringLiteral("line %1").arg(i);
    Flow((text << paragraph).join(u'\n'));
    QList<double> tops;
    for (const auto& [line, top] : Lines()) {
      if (line.startsWith(QStringLiteral("word"))) tops << top;
    }
    return tops;
  };
  const QList<double> alone = flow(0);
  ASSERT_EQ(alone.size(), 3) << "the paragraph should take three lines";
  // Two of its lines fit at the foot, the third would not: the second goes over with it.
  const QList<double> atFoot = flow(perPage - 2);
  ASSERT_EQ(atFoot.size(), 3);
  EXPECT_GT(atFoot[0], clsPDFExporter::kFirstLine);
  EXPECT_DOUBLE_EQ(atFoot[1], clsPDFExporter::kFirstLine);
  EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 1);
  // Room for all three, or for one only: nothing moves.
  EXPECT_GT(flow(perPage - 3)[2], clsPDFExporter::kFirstLine);
  EXPECT_DOUBLE_EQ(flow(perPage - 1)[1], clsPDFExporter::kFirstLine);
  // Under a heading with room for two of its lines, heading and paragraph go over whole.
  surface_.calls.clear();
  surface_.boxes.clear();
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  for (int i = 0; i < perPage - 3; ++i) cursor.insertText(QStringLiteral("line %1\n").arg(i), QTextCharFormat());
  cursor.insertText(QStringLiteral("Uranus Conjunct Neptune\n"), bold);
  cursor.insertText(paragraph, QTextCharFormat());
  exporter_.PrintRichText(document);
  for (const auto& [line, top] : Lines()) {
    if (line == QStringLiteral("Uranus Conjunct Neptune")) {
      EXPECT_DOUBLE_EQ(top, clsPDFExporter::kFirstLine);
    }
  }
  EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 1);
}

TEST_F(PdfWriter, EachParagraphTakesTheCharacterFormatAtItsEnd) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  heading.setForeground(QColor(Qt::red));
  heading.setFontPointSize(12.5);
  cursor.insertText(QStringLiteral("Lagna"), heading);
  cursor.insertBlock();
  QTextCharFormat body;
  body.setFontPointSize(10);
  cursor.insertText(QStringLiteral("The body "), body);
  QTextCharFormat tail = body;
  tail.setFontItalic(true);
  cursor.insertText(QStringLiteral("ends here"), tail);
  exporter_.PrintRichText(document);
  ASSERT_EQ(Lines().size(), 2);
  const QFont lagna = surface_.fonts[surface_.fonts.size() - 2];
  EXPECT_TRUE(lagna.bold());
  EXPECT_EQ(lagna.pointSize(), 12);
  EXPECT_EQ(surface_.colors[surface_.colors.size() - 2], QColor(Qt::red));
  const QFont last = surface_.fonts.last();
  EXPECT_TRUE(last.italic());
  EXPECT_FALSE(last.bold());
  EXPECT_EQ(last.pointSize(), 10);
}

// Where a laid-out block's first line stands in the document: a line moved onto the next page
// has its own place there.
double LineTop(const QTextDocument& laidOut, const QTextBlock& block) {
  laidOut.documentLayout()->blockBoundingRect(block);
  return block.layout()->position().y() + block.layout()->lineAt(0).y();
}

class RichTextPrint : public PrintingFixture {
 protected:
  // A text that fills `pages` pages of the sheet less its margins.
  static std::unique_ptr<QTextDocument> Pages(int pages) {
    auto document = std::make_unique<QTextDocument>();
    QStringList lines;
    do {
      lines << QStringLiteral("The house of the mind is ruled by the Moon.");
      document->setPlainText(lines.join(u'\n'));
    } while (PageSurface::LaidOut(*document, RTFPrint::TextBox().size())->pageCount() < pages);
    return document;
  }
  RecordingPageSurface surface_;
  PaperDocument paper_{surface_};
};

TEST_F(RichTextPrint, PrintsEveryPageUnderItsHeader) {
  ASSERT_FALSE(QFileInfo::exists(program_.Path(QStringLiteral("EPHE/COMMON/MUHU.DAT"))));
  state_.CurrentPageNo = 5;
  RTFPrint::PrintRichText(*Pages(3), paper_);
  EXPECT_EQ(PageNumbers(surface_), QStringList({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
  const QStringList pages = CallsOf(surface_, QStringLiteral("richtext"));
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[0].startsWith(QStringLiteral("richtext 2400 2400 7440 11440 The house")));
  EXPECT_TRUE(pages[2].endsWith(QStringLiteral("page 2")));
  // Three page breaks: two made, the last waiting for whatever the run prints next.
  EXPECT_EQ(surface_.calls.count(QStringLiteral("newpage")), 2);
  EXPECT_TRUE(paper_.BreakPending());
  EXPECT_EQ(state_.CurrentPageNo, 8);

  // No text, no page; a counter of 0 starts at 1.
  surface_.calls.clear();
  paper_.End();
  RTFPrint::PrintRichText(QTextDocument(), paper_);
  EXPECT_TRUE(surface_.calls.isEmpty());
  EXPECT_FALSE(paper_.BreakPending());
  EXPECT_EQ(state_.CurrentPageNo, 8);
  state_.CurrentPageNo = 0;
  RTFPrint::PrintRichText(*Pages(1), paper_);
  EXPECT_EQ(PageNumbers(surface_), QStringList{QStringLiteral("1")});
  EXPECT_EQ(state_.CurrentPageNo, 2);
}

TEST_F(RichTextPrint, ClosingLineBreaksOfAFullPageStartNoFurtherPage) {
  // Paragraphs as the text pages write them, in their body font, each closed by a line break.
  const auto written = [this](int paragraphs, const QString& closing) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat body;
    body.setFontFamilies({state_.Style().Fonts.NormalFontName});
    body.setFontPointSize(state_.Style().Fonts.TextSize);
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i) lines << QStringLiteral("The Moon rules the mind.");
    cursor.insertText(lines.join(QStringLiteral("\r\n")) + closing, body);
    return document;
  };
  int full = 1;
  while (PageSurface::LaidOut(*written(full + 1, QString()), RTFPrint::TextBox().size())->pageCount() == 1) ++full;
  ASSERT_GT(full, 40);
  for (const QString& closing : {QString(), QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n"),
                                 QStringLiteral("\r\n\r\n\r\n")}) {
    for (int paragraphs : {full - 1, full, full + 1}) {
      surface_.calls.clear();
      paper_.End();
      state_.CurrentPageNo = 1;
      RTFPrint::PrintRichText(*written(paragraphs, closing), paper_);
      const int pages = paragraphs > full ? 2 : 1;
      EXPECT_EQ(CallsOf(surface_, QStringLiteral("richtext")).size(), pages)
          << paragraphs << " paragraphs, " << closing.size() / 2 << " closing line breaks";
      EXPECT_EQ(state_.CurrentPageNo, 1 + pages);
    }
  }
}

TEST_F(RichTextPrint, EveryPageStartsWithItsFirstLineOfText) {
  QTextDocument document;
  QStringList paragraphs{QString(), QStringLiteral("Title")};
  for (int i = 0; i < 150; ++i) paragraphs << QStringLiteral("The Moon rules the mind.") << QString();
  document.setPlainText(paragraphs.join(u'\n'));
  const std::unique_ptr<QTextDocument> laidOut = PageSurface::LaidOut(document, RTFPrint::TextBox().size());
  ASSERT_GE(laidOut->pageCount(), 2);
  // The top of each page's first line with text, from the page's own top.
  QList<double> tops;
  for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) continue;
    const double top = LineTop(*laidOut, block);
    const int page = static_cast<int>(top / laidOut->pageSize().height());
    if (page == tops.size()) tops << top - page * laidOut->pageSize().height();
  }
  ASSERT_EQ(tops.size(), laidOut->pageCount());
  for (qsizetype page = 1; page < tops.size(); ++page) EXPECT_NEAR(tops[page], tops[0], 1) << page;
  EXPECT_LE(tops[0], laidOut->documentMargin() + 1);
}

TEST_F(RichTextPrint, AHeadingGoesOnWithTwoLinesOfItsText) {
  // `before` body lines, a bold heading, then `after` lines of its text.
  const auto text = [this](int before, int after) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat body;
    body.setFontFamilies({state_.Style().Fonts.NormalFontName});
    body.setFontPointSize(state_.Style().Fonts.TextSize);
    QTextCharFormat heading = body;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(state_.Style().Fonts.TextHeadSize);
    for (int i = 0; i < before; ++i) cursor.insertText(QStringLiteral("Body line\n"), body);
    cursor.insertText(QStringLiteral("Hari Yoga\n"), heading);
    for (int i = 0; i < after; ++i) cursor.insertText(QStringLiteral("Its text\n"), body);
    return document;
  };
  const QSizeF box = RTFPrint::TextBox().size();
  const auto pageOfHeading = [&box](const QTextDocument& document) {
    const std::unique_ptr<QTextDocument> laidOut = PageSurface::LaidOut(document, box);
    for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
      if (block.text() != QStringLiteral("Hari Yoga")) continue;
      return static_cast<int>(LineTop(*laidOut, block) / laidOut->pageSize().height());
    }
    return -1;
  };
  // The most body lines that leave room on the first page for the heading and two lines.
  int room = 1;
  while (PageSurface::PagesWithText(*PageSurface::LaidOut(*text(room + 1, 2), box)) == 1) ++room;
  EXPECT_EQ(pageOfHeading(*text(room, 5)), 0);
  // One line less room: the heading with one line of its text would still fit, but not two.
  EXPECT_EQ(pageOfHeading(*text(room + 1, 5)), 1);
  EXPECT_EQ(pageOfHeading(*text(room + 2, 5)), 1);
  // A heading at the top of the text stays there, however long its text.
  EXPECT_EQ(pageOfHeading(*text(0, 500)), 0);
  // The page count and the drawn pages follow the moved heading.
  const auto moved = text(room + 1, 5);
  surface_.calls.clear();
  RTFPrint::PrintRichText(*moved, paper_);
  EXPECT_EQ(CallsOf(surface_, QStringLiteral("richtext")).size(), 2);
}

TEST_F(RichTextPrint, TheHeaderNamesThePersonOrTheCouple) {
  state_.CurrentPageNo = 5;
  RTFPrint::PrintPageHeader(paper_);
  // A one-line name's box is its line, as high as the head's font sets one.
  const int nameLine = qRound(surface_.LineHeight(QFont(QStringLiteral("Arial"), 11)));
  EXPECT_EQ(surface_.calls, QStringList({QStringLiteral("line 480 1400 5040 1400"),
                                         QStringLiteral("line 6360 1400 10920 1400"),
                                         QStringLiteral("text 480 1040 4455 %1 Ravi Shankar").arg(nameLine),
                                         QStringLiteral("shape 3 4440 680 2535 1215"),
                                         QStringLiteral("text 5280 800 855 855 ²"),
                                         QStringLiteral("text 10185 1160 750 255 5")}));
  // At the height of a form page's head on the same printer.
  {
    RecordingPageSurface formSurface;
    PaperDocument formPaper(formSurface);
    ReportPage form;
    form.lblName->setText(QStringLiteral("Ravi Shankar"));
    form.lblPageNo->setText(QStringLiteral("5"));
    clsPrintMaker(formPaper).PrintForm(form);
    const auto formHead = HeadOf(formSurface);
    const auto textHead = HeadOf(surface_);
    for (const char* part : {"rules", "name", "circle", "symbol", "number"}) {
      ASSERT_TRUE(formHead.count(part) && textHead.count(part)) << part;
      EXPECT_EQ(textHead.at(part), formHead.at(part)) << part;
    }
  }
  EXPECT_EQ(surface_.fonts[1].family(), QStringLiteral("Zoded Odizi"));
  EXPECT_FALSE(surface_.fonts[1].bold());
  EXPECT_TRUE(surface_.fonts[2].bold());
  EXPECT_EQ(paper_.Font.family(), state_.Style().Fonts.NormalFontName);
  EXPECT_EQ(paper_.Font.pointSize(), state_.Style().Fonts.NormalSize);
  EXPECT_TRUE(paper_.Font.bold());
  EXPECT_EQ(state_.CurrentPageNo, 6);

  struct Case {
    int mode;
    const char* category;
    const char* name;
  };
  for (const Case& c : {Case{1, "", "Ravi Shankar"}, Case{4, "Travel", "Ravi Shankar"}, Case{2, "", "Arjun and Meera"},
                        Case{1, "Marriage", "Arjun and Meera"}, Case{3, "", "Ravi Shankar"}, Case{0, "", ""}}) {
    state_.ReportMode = c.mode;
    EXPECT_EQ(RTFPrint::NameLine(state_, QString::fromLatin1(c.category)), QString::fromLatin1(c.name)) << c.mode;
  }
}

}  // namespace
