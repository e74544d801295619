// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/clsPDFExporter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <exception>
#include <stdexcept>

#include "controls/Kundali.h"
#include "engine/config/YourDetails.h"
#include "engine/planets.h"
#include "pages/common/ReportPage.h"
#include "platform/SaveFile.h"
#include "printing/ForwardingPageSurface.h"
#include "printing/PageExtent.h"
#include "printing/PaperDocument.h"
#include "printing/TextPageHead.h"
#include "shell/PdfWriterSettings.h"
#include "shell/ReportPaper.h"
#include "state/AppState.h"

namespace {

const QString kTitle = QStringLiteral("Vantrel");
const QString kSubject = QStringLiteral("Vantrel Astrology Chart");
const QStringList kKeywords = {QStringLiteral("Indian astrology"), QStringLiteral("Astrology"),
                               QStringLiteral("Muhurtha"),         QStringLiteral("Electional Astrology"),
                               QStringLiteral("Vantrel"),          QStringLiteral("Horoscope"),
                               QStringLiteral("Kundli"),           QStringLiteral("Vedic Astrology"),
                               QStringLiteral("Jyotish")};

// The user who made the report, as given under Your Details; the program's name until then.
QString Author() {
  const QString name = YourDetails::Name().trimmed();
  return name.isEmpty() ? kTitle : name;
}

// Qt's writer sets only the title and the creator of the document information; author,
// subject and keywords go into its XMP packet.
QByteArray DocumentMetadata(const QString& title) {
  const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
  const QString xmp =
      QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                     "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                     "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                     "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
                     "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%5</rdf:li></rdf:Alt></dc:title>\n"
                     "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
                     "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
                     "<pdf:Keywords>%4</pdf:Keywords>\n"
                     "<xmp:CreatorTool>%1</xmp:CreatorTool>\n"
                     "</rdf:Description>\n"
                     "</rdf:RDF>\n"
                     "</x:xmpmeta>\n"
                     "<?xpacket end=\"w\"?>")
          .arg(escaped(kTitle), escaped(Author()), escaped(kSubject), escaped(kKeywords.join(u';')), escaped(title));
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

QString clsPDFExporter::TitleOf(const QString& what) {
  const AppState& state = AppState::Current();
  const auto name = [](const std::shared_ptr<clsPlanets>& chart) { return PersonName(chart).trimmed(); };
  QString whom = name(state.CurrentChart);
  if (state.ReportMode == 2) {
    const QString boy = name(state.BoyChart);
    const QString girl = name(state.GirlChart);
    whom = boy.isEmpty() || girl.isEmpty() ? boy + girl : boy + QStringLiteral(" and ") + girl;
  }
  return whom.isEmpty() ? what : QStringLiteral("%1 of %2").arg(what, whom);
}

QString clsPDFExporter::ReportTitle() {
  switch (AppState::Current().ReportMode) {
    case 2:
      return TitleOf(QStringLiteral("Marriage Match"));
    case 4:
      return TitleOf(QStringLiteral("Varshaphala"));
    default:
      return TitleOf(QStringLiteral("Horoscope"));
  }
}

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
    PdfWriterSettings().Apply(*writer, paper_ ? *paper_ : ReportPaper::Current(AppState::Current().Settings()),
                              orientation_);
    const QString title = title_.isEmpty() ? ReportTitle() : title_;
    writer->setTitle(title);
    writer->setCreator(kTitle);
    writer->setDocumentXmpMetadata(DocumentMetadata(title));
    auto document = std::make_unique<PaperDocument>(*writer, Kundali::Target::Pdf);
    document->SetTextsDrawn(textsDrawn_);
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

PageSurface& clsPDFExporter::Column() {
  if (!document_) throw std::runtime_error("The PDF file has not been started.");
  // The column keeps its own size and flow; it is only centred across the sheet.
  document_->FitPage(QRectF(Twips(kColumnLeft, kFirstLine), Twips(kColumnRight, kLastLine)));
  return Page();
}

bool clsPDFExporter::TryPrintForm(const ReportPage& Formy) {
  try {
    PrintForm(Formy);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void clsPDFExporter::PrintForm(const ReportPage& Formy) {
  // The page is fitted to the paper by how far its drawing reaches.
  PageExtent extent;
  Formy.Walk(extent);
  if (!document_) throw std::runtime_error("The PDF file has not been started.");
  document_->FitPage(extent.Box());
  PdfRules rules(Page(), *this);
  Formy.Walk(rules);
}

void clsPDFExporter::PrintRichText(const QTextDocument& text) {
  textPosition_ = kFirstLine;
  PrintPageHeader();
  QList<FlowLine> lines;
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    // The line end that closes the text's last paragraph opens no further one.
    if (!block.next().isValid() && block.text().isEmpty()) break;
    // A paragraph is written in the character format that stands at its end.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QTextCharFormat format = cursor.charFormat();
    QFont font = Kundali::PdfFont(format.font().resolve(text.defaultFont()));
    font.setStrikeOut(false);
    const QColor color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
    const bool heading = PageSurface::IsHeading(block);
    // Line breaks within a paragraph end their paragraphs too; a carriage return before a
    // line end shows nothing and is dropped.
    for (QString paragraph : block.text().split(QChar::LineSeparator)) {
      if (paragraph.endsWith(u'\r')) paragraph.chop(1);
      const QStringList wrapped = Wrapped(paragraph, font);
      for (qsizetype k = 0; k < wrapped.size(); ++k) {
        lines.append({wrapped[k].trimmed(), font, color, LineHeight(font), heading && !paragraph.trimmed().isEmpty(),
                      k + 1 == wrapped.size()});
      }
    }
  }
  Flow(lines);
  ++AppState::Current().CurrentPageNo;
}

double clsPDFExporter::Width(const QString& text, const QFont& font) {
  return Page().TextWidth(text, font) / kTwipsPerUnit;
}

double clsPDFExporter::LineHeight(const QFont& font) {
  return QFontMetricsF(font).lineSpacing() * PageSurface::kTwipsPerLayoutPixel / kTwipsPerUnit;
}

QStringList clsPDFExporter::Wrapped(const QString& text, const QFont& font) {
  if (text.isEmpty()) return {QString()};
  QStringList lines;
  QString line;
  for (const QString& word : text.split(u' ')) {
    if (Width(line + word, font) < kLineWidth) {
      line += word + u' ';
    } else if (Width(word, font) >= kLineWidth) {
      // No line holds the word: it stands alone on its own, cut at the column's edge.
      if (!line.trimmed().isEmpty()) lines << line;
      lines << word;
      line.clear();
    } else {
      lines << line;
      line = word + u' ';
    }
  }
  lines << line;
  return lines;
}

void clsPDFExporter::Flow(const QList<FlowLine>& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const FlowLine& line = lines[i];
    if (line.text.isEmpty()) {
      // Empty lines at the top of a page, or past its last row, are dropped: they would only
      // open a page of nothing, or push a page's text down, and every page's text starts at
      // its first row.
      if (textPosition_ > kFirstLine && textPosition_ <= kLastLine) textPosition_ += line.height;
      continue;
    }
    const bool firstOfHeading = line.heading && (i == 0 || !lines[i - 1].heading || lines[i - 1].text.isEmpty());
    if (firstOfHeading && textPosition_ > kFirstLine && !HeadingFits(lines, i)) NewTextPage();
    if (textPosition_ > kLastLine || LeavesLastLineAlone(lines, i)) NewTextPage();
    const QRectF box(Twips(kColumnLeft, textPosition_), Twips(kColumnRight, textPosition_ + line.height));
    Column().Text(box, line.text, line.font, line.color, Qt::AlignLeft | Qt::AlignTop, false);
    textPosition_ += line.height;
  }
}

bool clsPDFExporter::HeadingFits(const QList<FlowLine>& lines, qsizetype heading) const {
  // The heading's lines, any headings under it, and two lines of text after them, blank lines
  // between them counted, must all start above the last row.
  double position = textPosition_;
  int wanted = 2;
  qsizetype i = heading;
  for (; i < lines.size() && wanted > 0; ++i) {
    if (position > kLastLine) return false;
    if (!lines[i].text.isEmpty() && !lines[i].heading) --wanted;
    position += lines[i].height;
  }
  // A paragraph that ends one line later goes whole, or its last line would stand alone.
  const bool lastLineFollows = i < lines.size() && !lines[i].text.isEmpty() && !lines[i].heading && lines[i].last &&
                               !lines[i - 1].last;
  return !lastLineFollows || position <= kLastLine;
}

bool clsPDFExporter::LeavesLastLineAlone(const QList<FlowLine>& lines, qsizetype i) const {
  // Line i fits and the paragraph's last line after it would not: the two go over together,
  // unless that leaves a heading above with a single line of its text.
  const auto isBody = [&](qsizetype k) {
    return k >= 0 && k < lines.size() && !lines[k].text.isEmpty() && !lines[k].heading;
  };
  if (textPosition_ <= kFirstLine || textPosition_ + lines[i].height <= kLastLine) return false;
  if (!isBody(i) || lines[i].last || !isBody(i + 1) || !lines[i + 1].last) return false;
  if (!isBody(i - 1) || lines[i - 1].last) return false;
  return i < 2 || !lines[i - 2].heading;
}

void clsPDFExporter::NewTextPage() {
  document_->BreakPage();
  ++AppState::Current().CurrentPageNo;
  PrintPageHeader();
  textPosition_ = kFirstLine;
}

void clsPDFExporter::PrintPageHeader() {
  AppState& state = AppState::Current();
  QString name;
  if (state.ReportMode == 1 || state.ReportMode == 4) name = PersonName(state.CurrentChart);
  if (state.ReportMode == 2) {
    name = PersonName(state.BoyChart) + QStringLiteral(" & ") + PersonName(state.GirlChart);
  }
  if (state.CurrentPageNo == 0) state.CurrentPageNo = 1;
  if (!document_) throw std::runtime_error("The PDF file has not been started.");
  if (!TextPageHead::Draw(*document_, name, QString::number(state.CurrentPageNo))) {
    throw std::runtime_error("The PDF writer did not start a new page.");
  }
}
