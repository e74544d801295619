// SPDX-License-Identifier: GPL-3.0-or-later
// How the names in a cell of a chart drawing are set in the cell's box: every chart style of
// the chart control and every chakra of the report pages fits its cells through this one
// rule, on screen and on paper alike.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QPaintDevice;
class QPainter;
class QRectF;

namespace CellFit {

// The least size a cell's text is set in, in points (or pixels for a font sized in pixels).
// A crowded cell of a small chart is read only under a glass at this size, but no name of it
// is dropped and none runs out of its cell.
constexpr double kFloorSize = 1.0;

// How wide a text stands in a font, and how high one line of the font stands, in the unit of
// the room the text has to fit.
using Width = std::function<double(const QString& text, const QFont& font)>;
using LineHeight = std::function<double(const QFont& font)>;

struct Fitted {
  QFont font;
  QStringList lines;
  double lineHeight = 0;
  // False only for a room too small for the text even at the floor size: the lines then stand
  // at that size and whatever passes the room is cut off where it is drawn.
  bool fits = true;
};

// The text broken at blanks into lines no wider than the room, in `font` or, when those lines
// would not all stand in the room, in the largest smaller size, by `step`, at which they do:
// the more lines a smaller size gives room for, the more names share a line. Every word is
// kept whole and in its order; a word is never split.
Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const Width& width,
           const LineHeight& lineHeight, double step);

// The same measured on a device (the screen when none is given), in its units.
Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const QPaintDevice* device,
           double step);

// Draws fitted lines one under another from the top of the box, each line aligned across the
// box as `alignment` says; nothing is drawn outside the box.
void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted, Qt::Alignment alignment);

}  // namespace CellFit
