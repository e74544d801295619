// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/RTFPrint.h"

#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

#include "engine/planets.h"
#include "pages/common/ReportPage.h"
#include "printing/PaperDocument.h"
#include "printing/TextPageHead.h"
#include "printing/clsPrintMaker.h"
#include "state/AppState.h"

namespace RTFPrint {

namespace {

// Prints a text topic by laying its document out in the box these margins leave and drawing it
// page by page. For each page PrintRichText first calls PrintPageHeader, which reads and advances
// the page number shared through AppState, and then draws the matching part of the text. A page
// that cannot be started raises an exception.
constexpr double kSideMargin = 2400;
constexpr double kTopMargin = 2400;
constexpr double kBottomMargin = 2000;

QString PersonName(const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); }

// Turns a null page into the exception PrintRichText promises its callers, before anything is
// drawn through the pointer.
PageSurface& Checked(PageSurface* page) {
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
      // The category is compared without regard to case. Mode 2 does not reach this test, as it
      // names the couple whatever the category.
      if (muhurthaCategory.toUpper() == QStringLiteral("MARRIAGE")) return couple;
      return PersonName(state.CurrentChart);
    default:
      return QString();
  }
}

void PrintRichText(const QTextDocument& text, PaperDocument& printer, const QString& muhurthaCategory) {
  if (text.isEmpty()) return;
  const QRectF box = TextBox();
  // Closing empty lines that run onto a further page do not make one.
  const int pages = std::max(1, PageSurface::PagesWithText(*PageSurface::LaidOut(text, box.size())));
  // With CurrentPageNo at 4, a text of three pages draws parts 0, 1 and 2 under the numbers 4, 5
  // and 6 and leaves the counter at 7.
  for (int page = 0; page < pages; ++page) {
    PrintPageHeader(printer, muhurthaCategory);
    // The text keeps its own size and flow; it is only centred across the sheet.
    printer.FitPage(box);
    Checked(printer.Page()).RichText(box, text, page);
    printer.BreakPage();
  }
}

void PrintPageHeader(PaperDocument& printer, const QString& muhurthaCategory) {
  AppState& state = AppState::Current();
  if (state.CurrentPageNo == 0) state.CurrentPageNo = 1;
  if (!TextPageHead::Draw(printer, NameLine(state, muhurthaCategory), QString::number(state.CurrentPageNo),
                          QPointF(0, clsPrintMaker::kPaperTop))) {
    throw std::runtime_error("The printer did not start the page.");
  }
  const PageFonts& fonts = state.Style().Fonts;
  printer.Font = QFont(fonts.NormalFontName, fonts.NormalSize);
  printer.Font.setBold(true);
  // Counted only after the header was drawn, so a refused page does not use up a number.
  ++state.CurrentPageNo;
}

}  // namespace RTFPrint
