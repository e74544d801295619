// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/ReportPage.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"

namespace {

// The symbol font draws the page's emblem at this character.
constexpr char16_t kSymbolCharacter = 178;

// What holds other controls: frames, group boxes and plain widgets. Other kinds of control
// (buttons, edit boxes, views) are not part of a page's paper.
bool IsContainer(const QWidget* control) {
  if (qobject_cast<const QAbstractScrollArea*>(control)) return false;
  return qobject_cast<const QFrame*>(control) || qobject_cast<const QGroupBox*>(control) ||
         control->metaObject() == &QWidget::staticMetaObject;
}

}  // namespace

ReportPage::ReportPage(QWidget* parent) : TwipsForm(QSize(kPageWidth, kPageHeight), parent) {

  // The head, as every topic's page has it unless the page moves or hides a part.
  Shape5 = AddShape(QStringLiteral("Shape5"), PageSurface::ShapeKind::Circle, Head::kCircle);
  Line1 = AddLine(QStringLiteral("Line1"), QPoint(Head::kLeftRuleFrom, Head::kRuleY),
                  QPoint(Head::kLeftRuleTo, Head::kRuleY));
  Line9 = AddLine(QStringLiteral("Line9"), QPoint(Head::kRightRuleFrom, Head::kRuleY),
                  QPoint(Head::kRightRuleTo, Head::kRuleY));
  lblName = AddNameLabel(QStringLiteral("lblName"), Head::kName);
  PlaceName(Head::kName);
  lblName->setFont(QFont(QStringLiteral("Arial"), 12));
  lblSymbol = AddLabel(QStringLiteral("lblSymbol"), Head::kSymbol, QString(QChar(kSymbolCharacter)));
  QFont symbol(QStringLiteral("Arial"), 36);
  lblSymbol->setFont(symbol);
  Functions2::SetSymbolFont(lblSymbol);
  lblSymbol->setAlignment(Qt::AlignCenter);
  lblPageNo = AddLabel(QStringLiteral("lblPageNo"), Head::kPageNo);
  QFont pageNo(QStringLiteral("Arial"));
  pageNo.setPointSizeF(9.75);
  pageNo.setBold(true);
  lblPageNo->setFont(pageNo);
  lblPageNo->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// A label of a kind of its own, plain text, named and placed on the page.
template <class Label>
Label* ReportPage::AddLabelOf(const QString& name, const QRect& twips, Qt::Alignment alignment) {
  auto* label = new Label(this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  Place(label, twips);
  return label;
}

CellTextLabel* ReportPage::AddNameLabel(const QString& name, const QRect& twips) {
  return AddLabelOf<CellTextLabel>(name, twips, Qt::AlignLeft | Qt::AlignTop);
}

void ReportPage::PlaceName(const QRect& twips) {
  Place(lblName, twips);
  const QRect room = Head::NameRoom(twips, !Line1->isHidden());
  lblName->SetRooms({QRectF(room.translated(-twips.topLeft()))});
}

CellTextLabel* ReportPage::AddCellLabel(const QString& name, const QRect& twips) {
  return AddLabelOf<CellTextLabel>(name, twips, Qt::AlignHCenter | Qt::AlignTop);
}

void ReportPage::SetHeadColors(const PageColors& colors) {
  Functions2::SetForeColor(lblName, colors.PerNameCol);
  Functions2::SetForeColor(lblSymbol, colors.TopLogoCol);
  Line1->SetBorderColor(colors.TopLineCol);
  Line9->SetBorderColor(colors.TopLineCol);
  Shape5->SetFillColor(colors.TopLogoBackCol);
  Shape5->SetBorderColor(colors.CircleBorderCol);
}

void ReportPage::Walk(PageSurface& surface, const QPointF& offset) const { WalkChildren(this, offset, surface); }

void ReportPage::WalkChildren(const QWidget* parent, const QPointF& offset, PageSurface& surface) const {
  for (const QObject* child : parent->children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (!control || control->isHidden() || control->isWindow()) continue;
    const QRectF box = QRectF(TwipsOf(control)).translated(offset);
    const auto* line = qobject_cast<const PageLine*>(control);
    // A control of no size shows nothing on screen, nor does anything a frame of no size holds.
    if (!line && box.isEmpty()) continue;
    if (line) {
      surface.Line(QPointF(line->From()) + offset, QPointF(line->To()) + offset,
                   OleColor::ToQColor(line->BorderColor(), line->palette()), line->BorderWidth());
    } else if (const auto* shape = qobject_cast<const PageShape*>(control)) {
      surface.Shape(shape->Shape(), box, shape->BorderQColor(), shape->BorderWidth(), shape->FillQColor());
    } else if (const auto* picture = qobject_cast<const PagePicture*>(control)) {
      if (!picture->Picture().isNull()) surface.Picture(box, picture->Picture());
    } else if (const auto* chart = qobject_cast<const Kundali*>(control)) {
      surface.Chart(box, *chart);
    } else if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
      surface.RichText(box, *text->document(), 0);
    } else if (const auto* cell = qobject_cast<const CellTextLabel*>(control)) {
      if (cell->autoFillBackground()) surface.Fill(box, cell->palette().color(QPalette::Window));
      CellFit::DrawOn(surface, cell->SetOn(surface, box), cell->palette().color(QPalette::WindowText),
                      cell->alignment());
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (label->autoFillBackground()) surface.Fill(box, label->palette().color(QPalette::Window));
      const QString text = label->text();
      if (!text.isEmpty()) {
        surface.Text(box, text, label->font(), label->palette().color(QPalette::WindowText), label->alignment(),
                     label->wordWrap());
      }
    } else if (IsContainer(control)) {
      // A frame: its own outline when it has one, then what it holds.
      const auto* frame = qobject_cast<const QFrame*>(control);
      if (frame && frame->frameShape() == QFrame::Box) {
        surface.Shape(PageSurface::ShapeKind::Rectangle, box, frame->palette().color(QPalette::WindowText),
                      frame->lineWidth(), std::nullopt);
      }
      WalkChildren(control, box.topLeft(), surface);
    }
  }
}
