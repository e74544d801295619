// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/RTFPrint.h"

#include <QTextDocument>
#include <stdexcept>

#include "engine/planets.h"
#include "pages/common/ReportPage.h"
#include "printing/PaperDocument.h"
#include "state/AppState.h"

namespace RTFPrint {

namespace {

constexpr double kSideMargin = 2400;
constexpr double kTopMargin = 2400;
constexpr double kBottomMargin = 2000;

// The symbol font draws the report's emblem at this character.
constexpr char16_t kSymbolCharacter = 178;

QString PersonName(const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); }

PageSurface& PageOf(PaperDocument& printer) {
  PageSurface* page = printer.Page();
  if (!page) throw std::runtime_error("The printer did not start the page.");
  return *page;
}

}  // namespace

QRectF TextBox() {
  return QRectF(QPointF(kSideMargin, kTopMargin),
                QPointF(ReportPage::kPageWidth - kSideMargin, ReportPage::kPageHeight - kBottomMargin));
}

QString NameLine(const AppState& state, const QString& muhurthaCategory) {
  const QString couple = PersonName(state.BoyChart) + QStringLiteral(" and ") + PersonName(state.GirlChart);
  switch (state.ReportMode) {
    case 2:
      return couple;
    case 1:
    case 3:
    case 4:
      if (muhurthaCategory.toUpper() == QStringLiteral("MARRIAGE")) return couple;
      return PersonName(state.CurrentChart);
    default:
      return QString();
  }
}

void PrintRichText(const QTextDocument& text, PaperDocument& printer, const QString& muhurthaCategory) {
  if (text.isEmpty()) return;
  const QRectF box = TextBox();
  const int pages = PageSurface::LaidOut(text, box.size())->pageCount();
  for (int page = 0; page < pages; ++page) {
    PrintPageHeader(printer, muhurthaCategory);
    PageOf(printer).RichText(box, text, page);
    printer.BreakPage();
  }
}

void PrintPageHeader(PaperDocument& printer, const QString& muhurthaCategory) {
  AppState& state = AppState::Current();
  PageSurface& page = PageOf(printer);
  const QColor ink(Qt::black);
  page.Line(QPointF(480, 1600), QPointF(5040, 1600), ink, 1);
  page.Line(QPointF(6360, 1600), QPointF(10920, 1600), ink, 1);
  page.TextAt(QPointF(480, 1280), NameLine(state, muhurthaCategory), QFont(QStringLiteral("Arial"), 11), ink);
  if (state.CurrentPageNo == 0) state.CurrentPageNo = 1;
  const double radius = 1215 / 2.0;
  page.Shape(PageSurface::ShapeKind::Circle, QRectF(5708 - radius, 1488 - radius, 2 * radius, 2 * radius), ink, 1,
             std::nullopt);
  page.TextAt(QPointF(5308, 1000), QString(QChar(kSymbolCharacter)), QFont(QStringLiteral("Zoded Odizi"), 36), ink);
  QFont number(QStringLiteral("Arial"), 10);
  number.setBold(true);
  // A positive number keeps the place of a sign before it.
  const QString digits = QString::number(state.CurrentPageNo);
  page.TextAt(QPointF(10500, 1280), state.CurrentPageNo >= 0 ? u' ' + digits : digits, number, ink);
  const PageFonts& fonts = state.Style().Fonts;
  printer.Font = QFont(fonts.NormalFontName, fonts.NormalSize);
  printer.Font.setBold(true);
  ++state.CurrentPageNo;
}

}  // namespace RTFPrint
