// SPDX-License-Identifier: GPL-3.0-or-later
// How a rich text falls into pages: headings kept with their text, and the closing empty
// lines that start no page.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "controls/PageSurface.h"

namespace {

bool HasText(const QTextBlock& block) { return !block.text().trimmed().isEmpty(); }

// A paragraph is set in the character format that stands at its end.
QFont EndFont(const QTextBlock& block) {
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  return cursor.charFormat().font().resolve(block.document()->defaultFont());
}

// The page a line of a block lies on: lines never straddle a page break.
int PageOfLine(const QTextDocument& document, const QTextBlock& block, int line) {
  document.documentLayout()->blockBoundingRect(block);  // lays the block out
  const QTextLine at = block.layout()->lineAt(line);
  const double top = block.layout()->position().y() + (at.isValid() ? at.y() : 0.0);
  return static_cast<int>(std::floor((top + 0.5) / document.pageSize().height()));
}

int LastLine(const QTextBlock& block) { return std::max(0, block.layout()->lineCount() - 1); }

}  // namespace

bool PageSurface::IsHeading(const QTextBlock& block) {
  if (!HasText(block)) return false;
  const QFont font = EndFont(block);
  if (font.bold()) return true;
  for (QTextBlock next = block.next(); next.isValid(); next = next.next()) {
    if (HasText(next)) return font.pointSizeF() > EndFont(next).pointSizeF();
  }
  return false;
}

std::unique_ptr<QTextDocument> PageSurface::LaidOut(const QTextDocument& document, const QSizeF& box) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setPageSize(box / kTwipsPerLayoutPixel);
  if (!(copy->pageSize().height() > 0)) return copy;
  copy->pageCount();  // lays the whole text out
  // The page of the last line with something on it so far.
  int inkPage = -1;
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    if (block.layout()->lineCount() == 0) continue;
    const int page = PageOfLine(*copy, block, 0);
    if (!HasText(block)) {
      // Empty lines at the top of a page take no room: every page's text starts at its top.
      if (inkPage < page) {
        QTextBlockFormat none;
        none.setLineHeight(0, QTextBlockFormat::FixedHeight);
        none.setTopMargin(0);
        none.setBottomMargin(0);
        QTextCursor(block).mergeBlockFormat(none);
        copy->pageCount();
      }
      continue;
    }
    const bool atTop = inkPage < page;
    inkPage = PageOfLine(*copy, block, LastLine(block));
    // A heading at the top of its page stays: moving it would gain nothing.
    if (atTop || !IsHeading(block)) continue;
    // The second line of text after the heading, headings that follow it not counted, must
    // be on the heading's page; a text that ends sooner must end there.
    int wanted = 2;
    QTextBlock last = block;
    int lastLine = LastLine(block);
    for (QTextBlock next = block.next(); next.isValid() && wanted > 0; next = next.next()) {
      if (!HasText(next)) continue;
      last = next;
      if (IsHeading(next)) {
        lastLine = LastLine(next);
        continue;
      }
      const int lines = next.layout()->lineCount();
      lastLine = std::min(lines, wanted) - 1;
      wanted -= std::min(lines, wanted);
    }
    if (PageOfLine(*copy, last, std::max(0, lastLine)) == page) continue;
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(breakBefore);
    copy->pageCount();
    inkPage = PageOfLine(*copy, block, LastLine(block));
  }
  return copy;
}

int PageSurface::PagesWithText(const QTextDocument& laidOut) {
  const int pages = laidOut.pageCount();
  if (!(laidOut.pageSize().height() > 0)) return pages;
  for (QTextBlock block = laidOut.lastBlock(); block.isValid(); block = block.previous()) {
    if (HasText(block) && block.layout()->lineCount() > 0) return PageOfLine(laidOut, block, LastLine(block)) + 1;
  }
  return 0;
}
