// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/CellTextLabel.h"

#include <QPainter>

#include "controls/PageSurface.h"

namespace {

constexpr double kWholePoints = 1.0;

}  // namespace

CellFit::Fitted CellTextLabel::FittedOn(const PageSurface& surface, const QSizeF& roomTwips) const {
  return CellFit::Fit(
      text(), font(), roomTwips,
      [&surface](const QString& line, const QFont& set) { return surface.TextWidth(line, set); },
      [&surface](const QFont& set) { return surface.LineHeight(set); }, kWholePoints);
}

void CellTextLabel::paintEvent(QPaintEvent*) {
  const QRect room = contentsRect();
  const CellFit::Fitted fitted = CellFit::Fit(text(), font(), QSizeF(room.size()), this, kWholePoints);
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  CellFit::Draw(painter, room, fitted, alignment());
}
