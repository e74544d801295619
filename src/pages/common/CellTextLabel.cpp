// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/CellTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/PageSurface.h"
#include "pages/common/TwipsForm.h"

namespace {

constexpr double kWholePoints = 1.0;

double SizeOf(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize(); }

}  // namespace

QList<QRectF> CellTextLabel::RoomsIn(const QRectF& box, const QSizeF& boxTwips) const {
  if (rooms_.isEmpty() || boxTwips.isEmpty()) return {box};
  const double sx = box.width() / boxTwips.width();
  const double sy = box.height() / boxTwips.height();
  QList<QRectF> rooms;
  for (const QRectF& room : rooms_) {
    rooms << QRectF(box.left() + room.left() * sx, box.top() + room.top() * sy, room.width() * sx, room.height() * sy);
  }
  return rooms;
}

CellTextLabel::Setting CellTextLabel::Set(const QList<QRectF>& rooms, const CellFit::Width& width,
                                          const CellFit::LineHeight& lineHeight) const {
  Setting best;
  bool first = true;
  for (const QRectF& room : rooms) {
    CellFit::Fitted fitted = CellFit::Fit(text(), font(), room.size(), width, lineHeight, kWholePoints);
    const bool better = first || (fitted.fits && !best.fitted.fits) ||
                        (fitted.fits == best.fitted.fits && SizeOf(fitted.font) > SizeOf(best.fitted.font));
    if (better) {
      best = Setting{std::move(fitted), room, room.top()};
      first = false;
      // No room sets the text larger than its own size.
      if (best.fitted.fits && SizeOf(best.fitted.font) >= SizeOf(font())) break;
    }
  }
  if (alignment() & Qt::AlignVCenter) {
    const double used = static_cast<double>(best.fitted.lines.size()) * best.fitted.lineHeight;
    best.top += std::max(0.0, (best.room.height() - used) / 2);
  }
  return best;
}

CellTextLabel::Setting CellTextLabel::SetOn(const PageSurface& surface, const QRectF& boxTwips) const {
  return Set(
      RoomsIn(boxTwips, boxTwips.size()),
      [&surface](const QString& line, const QFont& set) { return surface.TextWidth(line, set); },
      [&surface](const QFont& set) { return surface.LineHeight(set); });
}

CellTextLabel::Setting CellTextLabel::SetOnScreen() const {
  const auto width = [this](const QString& line, const QFont& set) {
    return QFontMetricsF(set, this).horizontalAdvance(line);
  };
  const auto lineHeight = [this](const QFont& set) { return QFontMetricsF(set, this).height(); };
  return Set(RoomsIn(QRectF(contentsRect()), QSizeF(TwipsForm::TwipsOf(this).size())), width, lineHeight);
}

int CellTextLabel::HeightOnScreen(int widthTwips, int lines) const {
  constexpr double kPixel = PageSurface::kTwipsPerLayoutPixel;
  const QFontMetricsF metrics(font());
  const QSizeF room(widthTwips / kPixel, lines * metrics.height());
  const CellFit::Fitted fitted = CellFit::Fit(
      text(), font(), room, [](const QString& line, const QFont& set) { return QFontMetricsF(set).horizontalAdvance(line); },
      [](const QFont& set) { return QFontMetricsF(set).height(); }, kWholePoints);
  // A pixel more than the lines take, so that the box rounded to pixels still holds them.
  return static_cast<int>(std::ceil((static_cast<double>(fitted.lines.size()) * fitted.lineHeight + 1) * kPixel));
}

void CellTextLabel::paintEvent(QPaintEvent*) {
  const Setting set = SetOnScreen();
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QRectF room = set.room;
  CellFit::Draw(painter, QRectF(room.left(), set.top, room.width(), room.bottom() - set.top), set.fitted, alignment());
}
