// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/TextPageHead.h"

#include <QFont>

#include "controls/CellSetting.h"
#include "controls/PageHead.h"
#include "controls/PageSurface.h"
#include "printing/PageExtent.h"
#include "printing/PaperDocument.h"
#include "texts/PageStyle.h"

namespace TextPageHead {

namespace {

// The symbol font draws the report's emblem at this character.
constexpr char16_t kSymbolCharacter = 178;

}  // namespace

void Draw(PageSurface& page, const QString& name, const QString& number, const QPointF& offset) {
  using Head = PageHead;
  const QColor ink(Qt::black);
  page.Line(QPointF(Head::kLeftRuleFrom, Head::kRuleY) + offset, QPointF(Head::kLeftRuleTo, Head::kRuleY) + offset, ink,
            1);
  page.Line(QPointF(Head::kRightRuleFrom, Head::kRuleY) + offset, QPointF(Head::kRightRuleTo, Head::kRuleY) + offset,
            ink, 1);
  // The name is set as a report page's head sets it: smaller and on more lines before any of
  // it is lost, clear of the rule.
  const QRectF nameRoom = QRectF(Head::NameRoom(Head::kName)).translated(offset);
  const Qt::Alignment nameAlignment = Qt::AlignLeft | Qt::AlignTop;
  const CellFit::Setting set = CellFit::SetIn(
      name, QFont(QStringLiteral("Arial"), 11), {nameRoom},
      [&page](const QString& text, const QFont& font) { return page.TextWidth(text, font); },
      [&page](const QFont& font) { return page.LineHeight(font); }, nameAlignment);
  CellFit::DrawOn(page, set, ink, nameAlignment);
  page.Shape(PageSurface::ShapeKind::Circle, QRectF(Head::kCircle).translated(offset), ink, 1, std::nullopt);
  page.Text(QRectF(Head::kSymbol).translated(offset), QString(QChar(kSymbolCharacter)),
            QFont(Functions2::SymbolFontName(), 36), ink, Qt::AlignCenter, false);
  QFont bold(QStringLiteral("Arial"), 10);
  bold.setBold(true);
  // The number ends at the box's right edge; a longer one reaches further left.
  const QRectF box = QRectF(Head::kPageNo).translated(offset);
  page.Text(box.adjusted(-box.width(), 0, 0, 0), number, bold, ink, Qt::AlignRight | Qt::AlignTop, false);
}

bool Draw(PaperDocument& paper, const QString& name, const QString& number, const QPointF& offset) {
  PageExtent extent;
  Draw(extent, name, number, offset);
  paper.FitPage(extent.Box());
  PageSurface* page = paper.Page();
  if (!page) return false;
  Draw(*page, name, number, offset);
  return true;
}

}  // namespace TextPageHead
