// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/clsPDFExporter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/ReportPage.h"
#include "platform/SaveFile.h"
#include "printing/ForwardingPageSurface.h"
#include "printing/PaperDocument.h"
#include "shell/PdfWriterSettings.h"
#include "state/AppState.h"

namespace {

const QString kTitle = QStringLiteral("Vantrel");
const QString kAuthor = QStringLiteral("Tessaly");
const QString kSubject = QStringLiteral("Vantrel Astrology Chart");
const QStringList kKeywords = {QStringLiteral("Indian astrology"), QStringLiteral("Astrology"),
                               QStringLiteral("Muhurtha"),         QStringLiteral("Electional Astrology"),
                               QStringLiteral("Vantrel"),          QStringLiteral("Horoscope"),
                               QStringLiteral("Kundli"),           QStringLiteral("Vedic Astrology"),
                               QStringLiteral("Tessaly"),          QStringLiteral("Jyotish")};

// The symbol font draws the report's emblem at this character.
constexpr char16_t kSymbolCharacter = 178;

// Qt's writer sets only the title and the creator of the document information; author,
// subject and keywords go into its XMP packet.
QByteArray DocumentMetadata() {
  const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
  const QString xmp =
      QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                     "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                     "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                     "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
                     "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
                     "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
                     "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
                     "<pdf:Keywords>%4</pdf:Keywords>\n"
                     "<xmp:CreatorTool>%1</xmp:CreatorTool>\n"
                     "</rdf:Description>\n"
                     "</rdf:RDF>\n"
                     "</x:xmpmeta>\n"
                     "<?xpacket end=\"w\"?>")
          .arg(escaped(kTitle), escaped(kAuthor), escaped(kSubject), escaped(kKeywords.join(u';')));
  return xmp.toUtf8();
}

QString PersonName(const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); }

QPointF Twips(double x, double y) {
  return QPointF(x * clsPDFExporter::kTwipsPerUnit, y * clsPDFExporter::kTwipsPerUnit);
}

// The PDF's own rules over the walk of a page: fonts in whole points without "MS Sans
// Serif", and rich text flowed over pages of its own.
class PdfRules : public ForwardingPageSurface {
 public:
  PdfRules(PageSurface& below, clsPDFExporter& exporter) : ForwardingPageSurface(below), exporter_(exporter) {}

  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment,
            bool wordWrap) override {
    Below().Text(box, text, Kundali::PdfFont(font), color, alignment, wordWrap);
  }
  void RichText(const QRectF&, const QTextDocument& document, int) override { exporter_.PrintRichText(document); }

 private:
  clsPDFExporter& exporter_;
};

}  // namespace

clsPDFExporter::clsPDFExporter() = default;

clsPDFExporter::clsPDFExporter(PageSurface& surface) : given_(&surface) {}

clsPDFExporter::~clsPDFExporter() {
  // The painter on the writer ends before the writer goes, and the writer before its file.
  document_.reset();
  writer_.reset();
}

bool clsPDFExporter::StartExport() {
  Abandon();
  error_.clear();
  pages_ = 0;
  if (given_) {
    document_ = std::make_unique<PaperDocument>(*given_);
  } else {
    if (filename_.isEmpty()) {
      error_ = QStringLiteral("No file was chosen.");
      return false;
    }
    auto file = std::make_unique<QSaveFile>(filename_);
    if (!file->open(QIODevice::WriteOnly)) {
      error_ = file->errorString();
      return false;
    }
    auto writer = std::make_unique<QPdfWriter>(file.get());
    PdfWriterSettings().Apply(*writer);
    writer->setTitle(kTitle);
    writer->setCreator(kTitle);
    writer->setDocumentXmpMetadata(DocumentMetadata());
    auto document = std::make_unique<PaperDocument>(*writer, Kundali::Target::Pdf);
    if (!document->Page()) {
      error_ = QStringLiteral("The PDF writer could not begin the first page.");
      return false;
    }
    file_ = std::move(file);
    writer_ = std::move(writer);
    document_ = std::move(document);
  }
  if (!document_->Page()) return false;
  AppState::Current().CurrentPageNo = 0;
  return true;
}

bool clsPDFExporter::FinishFile() {
  if (!document_) return false;
  pages_ = document_->Pages();
  const bool ended = document_->End();
  document_.reset();
  writer_.reset();
  if (given_) return ended;
  // Only a whole document takes the chosen name; the unfinished one goes with its file.
  const std::unique_ptr<QSaveFile> file = std::move(file_);
  if (!ended) {
    error_ = QStringLiteral("The PDF writer failed.");
    return false;
  }
  error_ = SaveFile::CommitWhole(*file);
  if (!error_.isEmpty()) return false;
  return QFileInfo(filename_).isFile();
}

void clsPDFExporter::Abandon() {
  if (document_) pages_ = document_->Pages();
  document_.reset();
  writer_.reset();
  file_.reset();
}

int clsPDFExporter::PageCount() const { return document_ ? document_->Pages() : pages_; }

void clsPDFExporter::NewTopic() {
  if (!document_) throw std::runtime_error("The PDF file has not been started.");
  document_->BreakPage();
}

PageSurface& clsPDFExporter::Page() {
  if (!document_) throw std::runtime_error("The PDF file has not been started.");
  PageSurface* page = document_->Page();
  if (!page) throw std::runtime_error("The PDF writer did not start a new page.");
  return *page;
}

void clsPDFExporter::PrintForm(const ReportPage& Formy) {
  PdfRules rules(Page(), *this);
  Formy.Walk(rules);
}

void clsPDFExporter::PrintRichText(const QTextDocument& text) {
  textPosition_ = kFirstLine;
  color_ = Qt::black;
  PrintPageHeader();
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    // The line end that closes the text's last paragraph opens no further one.
    if (!block.next().isValid() && block.text().isEmpty()) break;
    // A paragraph is written in the character format that stands at its end.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QTextCharFormat format = cursor.charFormat();
    font_ = Kundali::PdfFont(format.font().resolve(text.defaultFont()));
    font_.setStrikeOut(false);
    color_ = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
    // Line breaks within a paragraph end their paragraphs too; a carriage return before a
    // line end shows nothing and is dropped.
    for (QString paragraph : block.text().split(QChar::LineSeparator)) {
      if (paragraph.endsWith(u'\r')) paragraph.chop(1);
      PrintParagraph(paragraph);
    }
  }
  ++AppState::Current().CurrentPageNo;
}

double clsPDFExporter::Width(const QString& text) { return Page().TextWidth(text, font_) / kTwipsPerUnit; }

void clsPDFExporter::PrintParagraph(const QString& text) {
  if (text.isEmpty()) {
    WriteLine(QString());
    return;
  }
  QString line;
  for (const QString& word : text.split(u' ')) {
    if (Width(line + word) < kLineWidth) {
      line += word + u' ';
    } else if (Width(word) >= kLineWidth) {
      // No line holds the word: it stands alone on its own, cut at the column's edge.
      if (!line.trimmed().isEmpty()) WriteLine(line);
      WriteLine(word);
      line.clear();
    } else {
      WriteLine(line);
      line = word + u' ';
    }
  }
  WriteLine(line);
}

void clsPDFExporter::WriteLine(const QString& line) {
  if (textPosition_ > kLastLine) NewTextPage();
  const double height = QFontMetricsF(font_).lineSpacing() * PageSurface::kTwipsPerLayoutPixel / kTwipsPerUnit;
  const QString shown = line.trimmed();
  if (!shown.isEmpty()) {
    const QRectF box(Twips(kColumnLeft, textPosition_), Twips(kColumnRight, textPosition_ + height));
    Page().Text(box, shown, font_, color_, Qt::AlignLeft | Qt::AlignTop, false);
  }
  textPosition_ += height;
}

void clsPDFExporter::NewTextPage() {
  document_->BreakPage();
  ++AppState::Current().CurrentPageNo;
  PrintPageHeader();
  textPosition_ = kFirstLine;
}

void clsPDFExporter::PrintPageHeader() {
  AppState& state = AppState::Current();
  PageSurface& page = Page();
  const QColor ink(Qt::black);
  page.Line(QPointF(480, 1600), QPointF(5040, 1600), ink, 1);
  page.Line(QPointF(6360, 1600), QPointF(10920, 1600), ink, 1);
  QString name;
  if (state.ReportMode == 1 || state.ReportMode == 4) name = PersonName(state.CurrentChart);
  if (state.ReportMode == 2) name = PersonName(state.BoyChart) + QStringLiteral(" & ") + PersonName(state.GirlChart);
  if (!name.isEmpty()) page.TextAt(QPointF(480, 1280), name, QFont(QStringLiteral("Arial"), 11), ink);
  if (state.CurrentPageNo == 0) state.CurrentPageNo = 1;
  page.Shape(PageSurface::ShapeKind::Circle, QRectF(5100, 950, 1215, 1215), ink, 1, std::nullopt);
  page.TextAt(QPointF(5308, 1100), QString(QChar(kSymbolCharacter)), QFont(QStringLiteral("Zoded Odizi"), 36), ink);
  QFont number(QStringLiteral("Arial"), 10);
  number.setBold(true);
  page.TextAt(QPointF(10500, 1280), QString::number(state.CurrentPageNo), number, ink);
}
