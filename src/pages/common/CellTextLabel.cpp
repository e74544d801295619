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

CellTextLabel::Setting CellTextLabel::SetIn(const QString& text, const QFont& font, const QList<QRectF>& rooms,
                                            const CellFit::Width& width, const CellFit::LineHeight& lineHeight,
                                            Qt::Alignment alignment) {
  Setting best;
  bool first = true;
  for (const QRectF& room : rooms) {
    CellFit::Fitted fitted = CellFit::Fit(text, font, room.size(), width, lineHeight, kWholePoints);
    const bool better = first || (fitted.fits && !best.fitted.fits) ||
                        (fitted.fits == best.fitted.fits && SizeOf(fitted.font) > SizeOf(best.fitted.font));
    if (better) {
      best = Setting{std::move(fitted), room, room.top(), {}};
      first = false;
      // No room sets the text larger than its own size.
      if (best.fitted.fits && SizeOf(best.fitted.font) >= SizeOf(font)) break;
    }
  }
  if (alignment & Qt::AlignVCenter) {
    const double used = static_cast<double>(best.fitted.lines.size()) * best.fitted.lineHeight;
    best.top += std::max(0.0, (best.room.height() - used) / 2);
  }
  return best;
}

void CellTextLabel::DrawOn(PageSurface& surface, const Setting& set, const QColor& ink, Qt::Alignment alignment) {
  const Qt::Alignment across = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
  if (!set.lineRooms.isEmpty()) {
    // Set in a shape: each line in the room its band of the shape has.
    for (qsizetype i = 0; i < set.fitted.lines.size() && i < set.lineRooms.size(); ++i) {
      if (set.lineRooms[i].isEmpty()) continue;
      surface.Text(set.lineRooms[i], set.fitted.lines[i], set.fitted.font, ink, across, false);
    }
    return;
  }
  const double foot = set.room.bottom();
  double top = set.top;
  for (const QString& line : set.fitted.lines) {
    if (top >= foot) break;
    const double height = std::min(set.fitted.lineHeight, foot - top);
    surface.Text(QRectF(set.room.left(), top, set.room.width(), height), line, set.fitted.font, ink, across, false);
    top += set.fitted.lineHeight;
  }
}

CellTextLabel::Setting CellTextLabel::SetInShape(const QRectF& box, const QSizeF& boxTwips, const CellFit::Width& width,
                                                 const CellFit::LineHeight& lineHeight) const {
  const double sx = box.width() / boxTwips.width();
  const double sy = box.height() / boxTwips.height();
  const auto units = [&](const QPointF& twips) { return QPointF(box.left() + twips.x() * sx, box.top() + twips.y() * sy); };
  QPolygonF outline;
  for (const QPointF& corner : outline_) outline << units(corner);
  QList<QRectF> clear;
  for (const QRectF& kept : keptClear_) clear << QRectF(units(kept.topLeft()), units(kept.bottomRight()));
  const CellFit::Shape shape = CellFit::Within(outline, clear, outline.boundingRect().top());
  CellFit::Laid laid = CellFit::Fit(text(), font(), shape, width, lineHeight, kWholePoints);
  Setting set;
  set.fitted = std::move(laid.fitted);
  set.lineRooms = std::move(laid.rooms);
  for (const QRectF& room : set.lineRooms) set.room |= room;
  if (set.room.isEmpty()) set.room = outline.boundingRect();
  set.top = set.room.top();
  return set;
}

CellTextLabel::Setting CellTextLabel::SetOn(const PageSurface& surface, const QRectF& boxTwips) const {
  const auto width = [&surface](const QString& line, const QFont& set) { return surface.TextWidth(line, set); };
  const auto lineHeight = [&surface](const QFont& set) { return surface.LineHeight(set); };
  if (!outline_.isEmpty() && !boxTwips.isEmpty()) return SetInShape(boxTwips, boxTwips.size(), width, lineHeight);
  return SetIn(text(), font(), RoomsIn(boxTwips, boxTwips.size()), width, lineHeight, alignment());
}

CellTextLabel::Setting CellTextLabel::SetOnScreen() const {
  const auto width = [this](const QString& line, const QFont& set) {
    return QFontMetricsF(set, this).horizontalAdvance(line);
  };
  const auto lineHeight = [this](const QFont& set) { return QFontMetricsF(set, this).height(); };
  const QSizeF twips(TwipsForm::TwipsOf(this).size());
  if (!outline_.isEmpty() && !twips.isEmpty()) return SetInShape(QRectF(contentsRect()), twips, width, lineHeight);
  return SetIn(text(), font(), RoomsIn(QRectF(contentsRect()), twips), width, lineHeight, alignment());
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
  if (!set.lineRooms.isEmpty()) {
    CellFit::Draw(painter, CellFit::Laid{set.fitted, set.lineRooms}, alignment());
    return;
  }
  const QRectF room = set.room;
  CellFit::Draw(painter, QRectF(room.left(), set.top, room.width(), room.bottom() - set.top), set.fitted, alignment());
}
