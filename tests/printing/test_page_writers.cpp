// SPDX-License-Identifier: GPL-3.0-or-later
// The printer, PDF and rich-text writers on a recording surface, in twips.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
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
  QPrinter refusing;
  refusing.setOutputFormat(QPrinter::PdfFormat);
  refusing.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/run.pdf")));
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
    EXPECT_EQ(state_.MessageWindow().MessageNo(), 12) << c.what;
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
  // The text flow's lines: their text and top in units.
  QList<std::pair<QString, double>> Lines() const {
    QList<std::pair<QString, double>> lines;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      const QString& call = surface_.calls[i];
      if (call.startsWith(QStringLiteral("text "))) lines.append({call.section(u' ', 5), Units(surface_.boxes[i].top())});
    }
    return lines;
  }
  QStringList Numbers() const {
    QStringList numbers;
    for (const QString& call : CallsOf(surface_, QStringLiteral("textat 10500 1280 "))) numbers << call.section(u' ', 3);
    return numbers;
  }
  void Flow(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    exporter_.PrintRichText(document);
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
  state_.CurrentPageNo = 5;
  Flow(QStringLiteral("Ravi Shankar"));
  const QStringList header = surface_.calls.mid(0, 6);
  EXPECT_EQ(header, QStringList({QStringLiteral("line 480 1600 5040 1600"), QStringLiteral("line 6360 1600 10920 1600"),
                                 QStringLiteral("textat 480 1280 Ravi Shankar"),
                                 QStringLiteral("shape 3 5100 950 1215 1215"), QStringLiteral("textat 5308 1100 ²"),
                                 QStringLiteral("textat 10500 1280 5")}));
  // The same in units.
  struct At {
    int box;
    double x, y;
  };
  for (const At& at : {At{2, 85, 226}, At{3, 899, 168}, At{4, 936, 194}, At{5, 1852, 226}}) {
    EXPECT_NEAR(Units(surface_.boxes[at.box].left()), at.x, 1) << at.box;
    EXPECT_NEAR(Units(surface_.boxes[at.box].top()), at.y, 1) << at.box;
  }
  EXPECT_NEAR(Units(surface_.boxes[0].top()), 282, 1);
  EXPECT_NEAR(Units(surface_.boxes[3].right()), 1114, 1);
  EXPECT_NEAR(Units(surface_.boxes[3].bottom()), 382, 1);
  EXPECT_EQ(surface_.fonts[0], QFont(QStringLiteral("Arial"), 11));
  EXPECT_EQ(surface_.fonts[1].family(), QStringLiteral("Zoded Odizi"));
  EXPECT_EQ(surface_.fonts[1].pointSize(), 36);
  EXPECT_TRUE(surface_.fonts[2].bold());
  EXPECT_EQ(surface_.fonts[2].pointSize(), 10);

  // The two words make one line, in the text's own font, not the header's.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].first, QStringLiteral("Ravi Shankar"));
  EXPECT_NEAR(lines[0].second, 400, 1);
  EXPECT_FALSE(surface_.fonts[3].bold());
  EXPECT_EQ(state_.CurrentPageNo, 6);

  // In Marriage mode the header names the couple; an empty text writes the header alone.
  surface_.calls.clear();
  state_.ReportMode = 2;
  Flow(QString());
  EXPECT_EQ(CallsOf(surface_, QStringLiteral("textat 480 1280")), QStringList{QStringLiteral("textat 480 1280 Arjun & Meera")});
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
  const QStringList lines = CallsOf(surface_, QStringLiteral("text "));
  ASSERT_EQ(lines.size(), 2);
  const QFont lagna = surface_.fonts[surface_.fonts.size() - 2];
  EXPECT_TRUE(lagna.bold());
  EXPECT_EQ(lagna.pointSize(), 12);
  EXPECT_EQ(surface_.colors[surface_.colors.size() - 2], QColor(Qt::red));
  const QFont last = surface_.fonts.last();
  EXPECT_TRUE(last.italic());
  EXPECT_FALSE(last.bold());
  EXPECT_EQ(last.pointSize(), 10);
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
  EXPECT_EQ(CallsOf(surface_, QStringLiteral("textat 10500 1280")),
            QStringList({QStringLiteral("textat 10500 1280  5"), QStringLiteral("textat 10500 1280  6"),
                         QStringLiteral("textat 10500 1280  7")}));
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
  EXPECT_EQ(CallsOf(surface_, QStringLiteral("textat 10500")), QStringList{QStringLiteral("textat 10500 1280  1")});
  EXPECT_EQ(state_.CurrentPageNo, 2);
}

TEST_F(RichTextPrint, TheHeaderNamesThePersonOrTheCouple) {
  state_.CurrentPageNo = 5;
  RTFPrint::PrintPageHeader(paper_);
  EXPECT_EQ(surface_.calls, QStringList({QStringLiteral("line 480 1600 5040 1600"),
                                         QStringLiteral("line 6360 1600 10920 1600"),
                                         QStringLiteral("textat 480 1280 Ravi Shankar"),
                                         QStringLiteral("shape 3 5101 881 1215 1215"),
                                         QStringLiteral("textat 5308 1000 ²"), QStringLiteral("textat 10500 1280  5")}));
  const QRectF circle = surface_.boxes[3];
  EXPECT_DOUBLE_EQ(circle.center().x(), 5708);
  EXPECT_DOUBLE_EQ(circle.center().y(), 1488);
  EXPECT_DOUBLE_EQ(circle.width() / 2, 607.5);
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
