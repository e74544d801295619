// SPDX-License-Identifier: GPL-3.0-or-later
// A text fitted to one of a few rectangular rooms, or to a shape, and drawn on a page surface
// line by line: how a chakra's cells and a person's name are set wherever they stand, in a
// page's label or on paper without one (a printed text page's head).
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include "controls/CellFit.h"

class PageSurface;

namespace CellFit {

// The step of sizes a set text goes down by: whole points, as a PDF sets them.
constexpr double kWholePoints = 1.0;

// How a text is set: the fitted lines, the room they were fitted to and the top of their
// first line (lower than the room's top when the text is centred upright), in the units
// measured.
struct Setting {
  Fitted fitted;
  QRectF room;
  double top = 0;
  // Set in a shape: the room of each line, one under another; else empty, and every line
  // spans the room.
  QList<QRectF> lineRooms;
};

// The text set in whole points in the first of `rooms`, or in the one that holds it in the
// largest size, measured by `width` and `lineHeight`; centred upright when `alignment` says so.
Setting SetIn(const QString& text, const QFont& font, const QList<QRectF>& rooms, const Width& width,
              const LineHeight& lineHeight, Qt::Alignment alignment);

// Draws a setting on paper line by line, each line cut where its room ends, as the screen
// cuts it.
void DrawOn(PageSurface& surface, const Setting& set, const QColor& ink, Qt::Alignment alignment);

}  // namespace CellFit
