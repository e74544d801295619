// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/CellTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/PageSurface.h"
#include "pages/common/TwipsForm.h"

// Sets a label's text in its cell and paints it, choosing the space by what the cell was given: an
// outline with areas kept clear, a list of rooms, or else the whole box. SetOn measures for a page
// surface and SetOnScreen for the widget, but both hand their measuring functions to the same
// fitting code and return a Setting. The outline, clear areas and rooms are held in twips of the
// label and scaled to the target box on each call, so they stay valid when the label is resized.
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

// The caller must rule out an empty boxTwips, since both scales divide by it. A box 100 pixels
// wide standing for 1500 twips puts a corner at 300 twips 20 pixels from the left.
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
  CellFit::Laid laid = CellFit::Fit(text(), font(), shape, width, lineHeight, CellFit::kWholePoints);
  Setting set;
  set.fitted = std::move(laid.fitted);
  set.lineRooms = std::move(laid.rooms);
  for (const QRectF& room : set.lineRooms) set.room |= room;
  // With no line rooms the union is empty, so the outline's bounds stand in and give the drawing
  // an area.
  if (set.room.isEmpty()) set.room = outline.boundingRect();
  set.top = set.room.top();
  return set;
}

CellTextLabel::Setting CellTextLabel::SetOn(const PageSurface& surface, const QRectF& boxTwips) const {
  const auto width = [&surface](const QString& line, const QFont& set) { return surface.TextWidth(line, set); };
  const auto lineHeight = [&surface](const QFont& set) { return surface.LineHeight(set); };
  // Box and twips have the same size here, so the scale is 1 and the outline is only moved to the
  // box's corner.
  if (!outline_.isEmpty() && !boxTwips.isEmpty()) return SetInShape(boxTwips, boxTwips.size(), width, lineHeight);
  return CellFit::SetIn(text(), font(), RoomsIn(boxTwips, boxTwips.size()), width, lineHeight, alignment());
}

CellTextLabel::Setting CellTextLabel::SetOnScreen() const {
  const auto width = [this](const QString& line, const QFont& set) {
    // Passing the widget measures the font at its own resolution, the one paintEvent draws with.
    return QFontMetricsF(set, this).horizontalAdvance(line);
  };
  const auto lineHeight = [this](const QFont& set) { return QFontMetricsF(set, this).height(); };
  const QSizeF twips(TwipsForm::TwipsOf(this).size());
  if (!outline_.isEmpty() && !twips.isEmpty()) return SetInShape(QRectF(contentsRect()), twips, width, lineHeight);
  return CellFit::SetIn(text(), font(), RoomsIn(QRectF(contentsRect()), twips), width, lineHeight, alignment());
}

int CellTextLabel::HeightOnScreen(int widthTwips, int lines) const {
  constexpr double kPixel = PageSurface::kTwipsPerLayoutPixel;
  const QFontMetricsF metrics(font());
  // The height offered is for the given number of lines in the label's full font. The result
  // counts the lines and line height Fit settled on, so it can differ. Two lines of 14 pixels give
  // 2 × 14 + 1 = 29 pixels, then turned into twips and rounded up.
  const QSizeF room(widthTwips / kPixel, lines * metrics.height());
  const CellFit::Fitted fitted = CellFit::Fit(
      text(), font(), room, [](const QString& line, const QFont& set) { return QFontMetricsF(set).horizontalAdvance(line); },
      [](const QFont& set) { return QFontMetricsF(set).height(); }, CellFit::kWholePoints);
  // A pixel more than the lines take, so that the box rounded to pixels still holds them.
  return static_cast<int>(std::ceil((static_cast<double>(fitted.lines.size()) * fitted.lineHeight + 1) * kPixel));
}

void CellTextLabel::paintEvent(QPaintEvent*) {
  const Setting set = SetOnScreen();
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  // Text fitted line by line must be drawn in those same rooms, as each line was broken to its own
  // width. Otherwise one rectangle is used, starting at set.top and keeping the room's bottom
  // edge.
  if (!set.lineRooms.isEmpty()) {
    CellFit::Draw(painter, CellFit::Laid{set.fitted, set.lineRooms}, alignment());
    return;
  }
  const QRectF room = set.room;
  CellFit::Draw(painter, QRectF(room.left(), set.top, room.width(), room.bottom() - set.top), set.fitted, alignment());
}
