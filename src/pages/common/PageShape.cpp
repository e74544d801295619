// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PageShape.h"

#include <QPainter>
#include <algorithm>

#include "controls/OleColor.h"
#include "controls/PainterPageSurface.h"
#include "pages/common/ReportPage.h"

PageShape::PageShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageShape::SetShape(Kind kind) {
  kind_ = kind;
  update();
}

void PageShape::SetBorderColor(quint32 color) {
  borderColor_ = color;
  update();
}

void PageShape::SetBorderWidth(int width) {
  borderWidth_ = std::max(width, 1);
  update();
}

void PageShape::SetFillColor(std::optional<quint32> color) {
  fill_ = color;
  update();
}

QColor PageShape::BorderQColor() const { return OleColor::ToQColor(borderColor_, palette()); }

std::optional<QColor> PageShape::FillQColor() const {
  if (!fill_) return std::nullopt;
  return OleColor::ToQColor(*fill_, palette());
}

void PageShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PainterPageSurface surface(painter, Kundali::Target::Screen);
  const QRect twips = ReportPage::TwipsOf(this);
  surface.Shape(kind_, QRectF(0, 0, twips.width(), twips.height()), BorderQColor(), borderWidth_, FillQColor());
}
