// SPDX-License-Identifier: GPL-3.0-or-later
// How the names in a cell of a chart drawing are set in the cell's box: every chart style of
// the chart control and every chakra of the report pages fits its cells through this one
// rule, on screen and on paper alike.
#pragma once

#include <QFont>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QPaintDevice;
class QPainter;

namespace CellFit {

// The least size a cell's text is set in, in points (or pixels for a font sized in pixels).
// A crowded cell of a small chart is read only under a glass at this size, but no name of it
// is dropped and none runs out of its cell: a room too small even at this size still gets
// every word on one of its lines, and a line is cut off where its room ends.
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
  // at that size, no more of them than the room has rows (the last takes every word left),
  // and whatever passes the room is cut off where it is drawn.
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

// A room whose width depends on how far down a line stands in it, as a chart's triangles and
// diamonds are: a line near an apex has less width than one at the base.
struct Run {
  double left = 0;
  double right = 0;
  double Width() const { return right - left; }
};
struct Shape {
  double top = 0;     // the highest and lowest a line may stand
  double bottom = 0;
  // The run across that is free over the whole height of a band from top to bottom; an empty
  // run where there is none.
  std::function<Run(double top, double bottom)> across;
  // Where the first line stands when the fewest lines fit from there; else as near it as they do.
  double preferredTop = 0;
};

// A convex outline (a cell of a chart drawing, already kept clear of its lines) less the boxes
// that the text keeps out of (a sign number): a band that meets such a box keeps the wider
// run beside it.
Shape Within(const QPolygonF& convex, const QList<QRectF>& keptClear, double preferredTop);

// The box a cell's names keep out of around its sign number: the number's box with a blank of
// the names' font on every side, so that a name and the number never read as one word, and
// never less than `least`. The blank is the font's word space as its face draws it at its
// size, before a screen's hinting rounds it; `unitsPerPoint` gives the drawing's units to a
// point of the font (a font sized in pixels counts 96 of them to the inch).
QRectF AroundNumber(const QRectF& number, const QFont& names, double unitsPerPoint, double least);

// Lines fitted to a shape: the fitting and, for each line, the room it stands centred in.
struct Laid {
  Fitted fitted;
  QList<QRectF> rooms;
};

// The same rule as for a box: the font's own size or the largest smaller one, by `step`, at
// which every word stands whole; each line stands in the run its band has free, in as few
// lines as the shape allows, the first as near the preferred top as lets them all stand in it.
// A shape too small even at the floor size gets its rows from the top filled, the lowest
// with every word left, each line cut off where its room ends: every word has a line and a
// room, though a room may be empty (a shape of no size), and then nothing of it is drawn.
Laid Fit(const QString& text, const QFont& font, const Shape& room, const Width& width,
         const LineHeight& lineHeight, double step);
Laid Fit(const QString& text, const QFont& font, const Shape& room, const QPaintDevice* device,
         double step);

// Draws each line in its own room, aligned across it as `alignment` says; nothing is drawn
// outside a line's room.
void Draw(QPainter& painter, const Laid& laid, Qt::Alignment alignment);

}  // namespace CellFit
