// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages in the file a print sends and in a real PDF export, read back with pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "controls/PainterPageSurface.h"
#include "engine/config/YourDetails.h"
#include "pages/DashaPageFixture.h"
#include "pages/dasha/frmVimsot.h"
#include "pages/general/frmPage1.h"
#include "pages/general/frmPage2.h"
#include "printing/PrintingFixture.h"
#include "printing/ProgramPrintServices.h"
#include "printing/ReportWriters.h"
#include "printing/SystemPrinters.h"
#include "printing/clsPDFExporter.h"
#include "shell/ReportPaper.h"
#include "shell/WindowTestSupport.h"
#include "support/KeptFile.h"
#include "support/OutsideProgram.h"
#include "support/PdfSheets.h"

namespace {

using Functions2::OutputTopicForm;
using Functions2::OutputTopicText;

// The options are put before the file name on the command line. The result is all that the program
// writes, decoded as UTF-8, so callers search it as plain text.
QString PdfInfo(const QString& file, const QStringList& options = {}) {
  return QString::fromUtf8(OutsideProgramOutput(QStringLiteral("pdfinfo"), options + QStringList{file}));
}

// Takes the number from the line of pdfinfo that starts with "Pages:", so "Pages:   3" gives 3.
// Without such a line the result is -1, which no expected count can equal, so a missing or
// unreadable file fails the test instead of passing as an empty one.
int PageCount(const QString& file) {
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfInfo(file));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The pages of a print run, in the file that goes to the printer.
std::unique_ptr<clsPDFExporter> PrintInto(const QString& file, QPageSize::PageSizeId paper = QPageSize::A4) {
  // Only the file and the paper are set here, and StartExport is not called. The caller hands the
  // exporter over to a ReportWriters, which owns it for the run.
  auto pages = std::make_unique<clsPDFExporter>();
  pages->setFilename(file);
  pages->setPaper(QPageSize(paper));
  return pages;
}

TEST(PaperMappingTest, EveryControlTakesTheSameMappingOnAnyPaper) {
  QTemporaryDir dir;
  for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    QPdfWriter sheet(dir.filePath(QStringLiteral("mapping.pdf")));
    sheet.setResolution(600);
    sheet.setPageSize(QPageSize(paper));
    QPainter painter(&sheet);
    const PainterPageSurface surface(painter, Kundali::Target::Paper);
    // The sheet has 600 dots to the inch, and 1440 page units make one inch. The left edge at 1440
    // therefore falls on dot 600, and the right edge at 1440 + 1440 = 2880 on dot 1200. The same
    // numbers are expected on A4 and Letter, so the width of the paper must not enter the mapping.
    const QRectF label = surface.Device(QRectF(1440, 2000, 1440, 300));
    EXPECT_NEAR(label.left(), 600, 1e-9) << paper;
    EXPECT_NEAR(label.right(), 1200, 1e-9) << paper;
    // A line at the label's top falls on the label's top row.
    EXPECT_EQ(surface.Device(QPointF(1440, 2000)), label.topLeft()) << paper;
  }
}

TEST(PaperMappingTest, TextIsDrawnInTheFaceItIsMeasuredIn) {
  // A rich text's font names its family without setting it; the painter must not put its
  // own face in its place.
  QFont stated(QStringLiteral("Liberation Serif"), 12);
  QFont inherited = stated;
  // Clearing the mask leaves the family and the size readable but marks neither as set on purpose.
  // When Qt resolves such a font against another, it may take the other's values instead.
  inherited.setResolveMask(0);
  QImage pictures[2];
  for (int i = 0; i < 2; ++i) {
    pictures[i] = QImage(600, 100, QImage::Format_RGB32);
    pictures[i].fill(Qt::white);
    QPainter painter(&pictures[i]);
    // The painter starts with another face in a larger size, so that any of it leaking into the
    // text would change the picture. Without this line both pictures could agree by chance.
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    PainterPageSurface surface(painter, Kundali::Target::Pdf);
    surface.TextAt(QPointF(100, 100), QStringLiteral("Shani Saade Saati"), i == 0 ? stated : inherited, Qt::black);
  }
  // The first picture is drawn with the stated font and the second with the inherited one; all
  // else is the same, so they must match pixel for pixel.
  EXPECT_EQ(pictures[0], pictures[1]);
}

// Each test gets its own temporary folder, which is deleted with the fixture. File() only builds a
// path inside it and creates nothing, so a name with a folder in it points to a place that does
// not exist.
class PrintFiles : public PrintingFixture {
 protected:
  QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

TEST_F(PrintFiles, ThreeFormPagesMakeAThreePageDocument) {
  ReportPage pages[3];
  // All three forms go through one ReportWriters and so into one document. A new one for each form
  // would start the same file again.
  ReportWriters writers(PrintInto(File("three.pdf")), nullptr);
  state_.CurrentPageNo = 1;
  for (ReportPage& page : pages) {
    page.lblName->setText(QStringLiteral("Ravi Shankar"));
    OutputTopicForm(page, Functions2::kOutputPrinter, writers);
    // OutputTopicForm leaves the counter alone, so the caller steps it after each form.
    ++state_.CurrentPageNo;
  }
  // The document has to be ended before its pages are counted, since a PDF is complete only once
  // it is closed.
  EXPECT_TRUE(writers.EndPrinterDocument());
  EXPECT_EQ(PageCount(File("three.pdf")), 3);
  EXPECT_EQ(state_.PrintAborted, 0);
}

TEST_F(PrintFiles, TheExportStartsAnA4FileWithItsDocumentInformation) {
  clsPDFExporter exporter;
  exporter.setPaper(QPageSize(QPageSize::A4));
  // Any number but 0 would do here: it shows that a failed start leaves the counter alone, while
  // the successful start further down sets it to 0.
  state_.CurrentPageNo = 4;
  exporter.setFilename(dir_.filePath(QStringLiteral("no/such/folder/report.pdf")));
  EXPECT_FALSE(exporter.StartExport());
  EXPECT_EQ(state_.CurrentPageNo, 4);
  // Nothing was opened, so there is nothing to finish, and the call reports that with false. The
  // same exporter can then be given another file and started again.
  EXPECT_FALSE(exporter.FinishFile());

  exporter.setFilename(File("report.pdf"));
  ASSERT_TRUE(exporter.StartExport());
  EXPECT_EQ(state_.CurrentPageNo, 0);
  EXPECT_TRUE(exporter.FinishFile());
  const QString info = PdfInfo(File("report.pdf"));
  // Titled with the report and its person, as a print job of it is.
  EXPECT_TRUE(info.contains(QRegularExpression(
      QStringLiteral("Title:\\s+%1\n").arg(QRegularExpression::escape(clsPDFExporter::ReportTitle())))))
      << info.toStdString();
  EXPECT_TRUE(clsPDFExporter::ReportTitle().startsWith(QStringLiteral("Horoscope")));
  // A4 is 210 x 297 mm. At 72 points to 25.4 mm that is 595.3 x 841.9, which pdfinfo shows rounded
  // as 595 x 842.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts")))) << info.toStdString();
  // No form was printed between start and finish, yet the file has one page: a PDF writer opens
  // with its first page already there.
  EXPECT_EQ(PageCount(File("report.pdf")), 1);
  const QString meta = PdfInfo(File("report.pdf"), {QStringLiteral("-meta")});
  // Until the user gives a name, the program is the author; no address of the web is written.
  for (const char* part : {"<dc:creator><rdf:Seq><rdf:li>Vantrel</rdf:li></rdf:Seq></dc:creator>",
                           ">Vantrel Astrology Chart<",
                           "<pdf:Keywords>Indian astrology;Astrology;Muhurtha;Electional Astrology;Vantrel;Horoscope;"
                           "Kundli;Vedic Astrology;Jyotish</pdf:Keywords>"}) {
    EXPECT_TRUE(meta.contains(QString::fromUtf8(part))) << part << "\n" << meta.toStdString();
  }
  QString addresses = meta;
  // The metadata format itself needs this namespace name, which looks like a web address. It is
  // taken out first, so that the search below finds only addresses the program wrote.
  addresses.remove(QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"));
  EXPECT_FALSE(addresses.contains(QStringLiteral("www."))) << meta.toStdString();

  // The name given under Your Details is the author.
  YourDetails::Save(QStringLiteral("Jyotish & Sons"), QStringLiteral("5 Temple Road, Pune"));
  // The exporter was built before the name was saved, so the author has to be looked up at the
  // export and not kept from construction.
  exporter.setFilename(File("named.pdf"));
  ASSERT_TRUE(exporter.StartExport());
  EXPECT_TRUE(exporter.FinishFile());
  const QString named = PdfInfo(File("named.pdf"), {QStringLiteral("-meta")});
  // The metadata is XML, so the ampersand in the name must come out as an entity; written bare it
  // would make the metadata unreadable to a parser.
  EXPECT_TRUE(named.contains(QStringLiteral("<rdf:li>Jyotish &amp; Sons</rdf:li>"))) << named.toStdString();
  EXPECT_FALSE(named.contains(QStringLiteral("Temple Road"))) << named.toStdString();
}

TEST_F(PrintFiles, PrintThisTopicSaysWhereThePageWentAndLeavesFailuresToTheCaller) {
  ReportPage page;
  page.setWindowTitle(QStringLiteral("General Details"));
  page.lblName->setText(QStringLiteral("Ravi Shankar"));
  ProgramPrintServices services;
  // A view for the screen alone (the dashboard) is no page to print: said, nothing asked.
  QWidget view;
  // A plain QWidget is no ReportPage. This refusal comes back in the text for the caller to show,
  // unlike the failures below, which are shown as messages.
  const PrintServices::TopicPrinted viewed = services.PrintTopic(&view);
  EXPECT_EQ(viewed.outcome, PrintServices::TopicPrint::NotSent);
  EXPECT_EQ(viewed.said, QStringLiteral("This page is a view for the screen and is not printed; Print Horoscope, in "
                                        "the File menu, prints the report's pages."));
  // No printer on the machine: told here, nothing sent.
  SystemPrinters::SetSource([] { return QList<PrinterOffer>(); });
  EXPECT_EQ(services.PrintTopic(&page).outcome, PrintServices::TopicPrint::NotSent);
  // Takes the replaced source away again, so that the empty printer list does not outlive this
  // case.
  SystemPrinters::SetSource({});
  EXPECT_EQ(Shown(), QStringList(QStringLiteral("Print: No printer is set up on this computer, so the report cannot "
                                                "be printed. Export PDF, in the File menu, makes the same pages as a "
                                                "PDF file.")));
  // Shown() is compared as a whole list below, so the message about the missing printer must be
  // gone before the next prints.
  messages_.shown.clear();
  ModalGuard guard;
  services.SetPrintFile(File("topic.pdf"));
  const PrintServices::TopicPrinted printed = services.PrintTopic(&page);
  EXPECT_EQ(printed.outcome, PrintServices::TopicPrint::Done);
  EXPECT_EQ(printed.said, QStringLiteral("'General Details' went into the file '%1': 1 page.")
                              .arg(QDir::toNativeSeparators(File("topic.pdf"))));
  EXPECT_EQ(PageCount(File("topic.pdf")), 1);
  // Takes what follows the first "Title:", then the first line of that, without its blanks.
  // "Title:   X" followed by a "Producer:" line gives "X".
  EXPECT_EQ(PdfInfo(File("topic.pdf")).section(QStringLiteral("Title:"), 1).section(u'\n', 0, 0).trimmed(),
            clsPDFExporter::TitleOf(QStringLiteral("General Details")));
  // A file that cannot be written is told here, and nothing claims to have gone.
  services.SetPrintFile(File("missing/topic.pdf"));
  const PrintServices::TopicPrinted unwritten = services.PrintTopic(&page);
  EXPECT_EQ(unwritten.outcome, PrintServices::TopicPrint::NotSent);
  // The failure has already been shown as a message, so the text for the caller stays empty;
  // otherwise the user would be told twice.
  EXPECT_TRUE(unwritten.said.isEmpty());
  EXPECT_TRUE(guard.titles.isEmpty());
  EXPECT_EQ(Shown(), QStringList(QStringLiteral("Print: The pages could not be written into the file '%1'.")
                                     .arg(QDir::toNativeSeparators(File("missing/topic.pdf")))));
}

// The rich text of a text topic: a title, headings and body paragraphs.
void FillText(QTextEdit& text) {
  QTextCursor cursor(text.document());
  QTextCharFormat title;
  title.setFontPointSize(14);
  title.setFontWeight(QFont::Bold);
  QTextCharFormat heading;
  heading.setFontPointSize(12);
  heading.setFontWeight(QFont::Bold);
  heading.setForeground(QColor(128, 0, 0));
  QTextCharFormat body;
  body.setFontPointSize(10);
  cursor.insertText(QStringLiteral("General Predictions"), title);
  // Twelve houses of heading and body make the text long enough to need more than one sheet, which
  // the report test below relies on.
  for (int house = 1; house <= 12; ++house) {
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("House %1").arg(house), heading);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("The lord of this house stands well placed and aspected by benefics, so the "
                                     "matters it rules prosper through steady effort over the years; its period "
                                     "brings the fruits promised at birth, while a malefic transit delays them "
                                     "for a season without taking them away."),
                      body);
    // The next pass begins with a block of its own, so this one stays empty and parts the houses.
    // The title and three blocks for each of twelve houses make 1 + 36 = 37 blocks, the last of
    // them empty.
    cursor.insertBlock();
  }
}

TEST_F(PrintFiles, AnExportTakesThePaperItIsGivenElseTheUsersPaper) {
  struct Case {
    std::optional<QPageSize> paper;
    QPageSize expected;
  };
  // With no paper given, the exporter must fall back on the paper in the user's settings. The two
  // stated sizes make sure that a given paper wins, whichever of them the settings hold.
  for (const Case& c : {Case{std::nullopt, ReportPaper::Current(settings_)},
                        Case{QPageSize(QPageSize::Letter), QPageSize(QPageSize::Letter)},
                        Case{QPageSize(QPageSize::A4), QPageSize(QPageSize::A4)}}) {
    clsPDFExporter exporter;
    exporter.setFilename(File("paper.pdf"));
    exporter.setPaper(c.paper);
    ASSERT_TRUE(exporter.StartExport());
    ReportPage page;
    exporter.PrintForm(page);
    ASSERT_TRUE(exporter.FinishFile());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(PdfInfo(File("paper.pdf")));
    ASSERT_TRUE(size.hasMatch());
    // QPageSize gives whole points, Letter being 612 x 792, while pdfinfo may print fractions. A
    // tolerance of one point takes up the rounding and still tells A4 from Letter.
    const QSizeF points = c.expected.size(QPageSize::Point);
    EXPECT_NEAR(size.captured(1).toDouble(), points.width(), 1);
    EXPECT_NEAR(size.captured(2).toDouble(), points.height(), 1);
  }
}

class ReportFiles : public DashaPageFixture {};

// The positions page reaches further right than most pages; printed and exported, on A4 and
// on Letter, it fits the sheet the same way: centred between side margins of at least 8 mm, at
// the same place across the sheet on paper as in the file.
TEST_F(ReportFiles, APagePrintedAndExportedFitsThePaperTheSameWay) {
  frmPage2 positions;
  positions.lblName->setText(QStringLiteral("Ravi Shankar Iyer"));
  QTemporaryDir dir;
  for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    const QString printed = dir.filePath(QStringLiteral("printed-%1.pdf").arg(paper));
    {
      ReportWriters writers(PrintInto(printed, paper), nullptr);
      // A failure flag left set would hold back the output, so it is cleared before the run.
      state_.PrintAborted = 0;
      state_.CurrentPageNo = 2;
      OutputTopicForm(positions, Functions2::kOutputPrinter, writers);
      EXPECT_TRUE(writers.EndPrinterDocument());
    }
    const QString exported = dir.filePath(QStringLiteral("exported-%1.pdf").arg(paper));
    clsPDFExporter exporter;
    exporter.setFilename(exported);
    exporter.setPaper(QPageSize(paper));
    ASSERT_TRUE(exporter.StartExport());
    exporter.PrintForm(positions);
    ASSERT_TRUE(exporter.FinishFile());

    const QList<SheetInk> onPaper = InkOfSheets(printed, 150);
    const QList<SheetInk> inFile = InkOfSheets(exported, 150);
    ASSERT_EQ(onPaper.size(), 1) << paper;
    ASSERT_EQ(inFile.size(), 1) << paper;
    const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
    for (const SheetInk& sheet : {onPaper[0], inFile[0]}) {
      EXPECT_NEAR(sheet.sheet.width(), size.width(), 1) << paper;
      EXPECT_GE(std::min({sheet.Left(), sheet.Right(), sheet.Top(), sheet.Bottom()}), 8.0) << paper;
      // The margins may differ by less than 2 mm: 10 and 11.5 count as centred, 9 and 12 do not.
      EXPECT_LT(std::abs(sheet.Left() - sheet.Right()), 2.0) << paper;
    }
    // The left edge and the width together fix both sides of the ink, so a shifted page and a
    // scaled one are both caught.
    EXPECT_NEAR(onPaper[0].ink.left(), inFile[0].ink.left(), 1.0) << paper;
    EXPECT_NEAR(onPaper[0].ink.width(), inFile[0].ink.width(), 1.0) << paper;

  }
}

TEST_F(ReportFiles, ReportPagesGoOnPaperAndIntoThePdf) {
  frmPage1 general;
  frmPage2 positions;
  frmVimsot dasha;
  ReportPage textPage;
  // The heading controls are hidden so that the sheets hold the text alone. The list's type is
  // written out because the controls may be of different classes, from which the compiler could
  // not deduce one.
  for (QWidget* head : std::initializer_list<QWidget*>{textPage.lblName, textPage.lblSymbol, textPage.Shape5,
                                                       textPage.Line1, textPage.Line9}) {
    head->hide();
  }
  QTextEdit* text = textPage.AddRichText(QStringLiteral("rtfText"), QRect(200, 0, 11720, 15440));
  FillText(*text);
  ReportPage* forms[] = {&general, &positions, &dasha};
  // Kept in the build tree for a person to look at.
  const KeptFile paperFile(QStringLiteral("printed-report.pdf"));
  const QString& paper = paperFile.Path();
  {
    ReportWriters writers(PrintInto(paper), nullptr);
    state_.PrintAborted = 0;
    state_.CurrentPageNo = 1;
    for (ReportPage* form : forms) {
      OutputTopicForm(*form, Functions2::kOutputPrinter, writers);
      ++state_.CurrentPageNo;
    }
    // No step of the counter follows here: the text topic moves it on itself, by as many sheets as
    // it fills.
    OutputTopicText(*text, textPage, Functions2::kOutputPrinter, writers);
    EXPECT_TRUE(writers.EndPrinterDocument());
  }
  // The text flows over its sheets as the export flows it.
  const int printedText = PageCount(paper) - 3;
  EXPECT_GE(printedText, 2);
  EXPECT_EQ(state_.CurrentPageNo, 4 + printedText);

  const KeptFile exportedFile(QStringLiteral("exported-report.pdf"));
  const QString& exported = exportedFile.Path();
  auto exporter = std::make_shared<clsPDFExporter>();
  // The writers below are given no exporter, so the PDF output finds it through the application
  // state. It is shared because both the test and the state hold it.
  state_.PDFExporter = exporter;
  exporter->setFilename(exported);
  ASSERT_TRUE(exporter->StartExport());
  {
    ReportWriters writers(nullptr);
    // This has to come after StartExport, which sets the counter to 0.
    state_.CurrentPageNo = 1;
    for (ReportPage* form : forms) {
      OutputTopicForm(*form, Functions2::kOutputPdf, writers);
      ++state_.CurrentPageNo;
    }
    OutputTopicText(*text, textPage, Functions2::kOutputPdf, writers);
  }
  EXPECT_TRUE(exporter->FinishFile());
  const int flowed = PageCount(exported) - 3;
  // Paper and PDF must break the text at the same places, or a page number would name different
  // text in the two.
  EXPECT_EQ(flowed, printedText);
  EXPECT_EQ(state_.CurrentPageNo, 4 + flowed);
}

}  // namespace
