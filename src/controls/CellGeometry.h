// SPDX-License-Identifier: GPL-3.0-or-later
// Plain geometry of the cells of a chart drawing: the part of a cell that its lines leave free
// and where a box (a sign number) stands inside it. The chart control and the chakra pages
// both cut their cells and seat their numbers through these, in whatever unit they draw in.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace CellGeometry {

double Dot(const QPointF& a, const QPointF& b);

// The corners of a box as a polygon, each once, clockwise on a y-down surface.
QPolygonF Corners(const QRectF& box);

// The part of a convex polygon where normal . p <= limit.
QPolygonF KeepBelow(const QPolygonF& convex, const QPointF& normal, double limit);

// The part of a convex polygon on the side of the (endless) line that `inside` lies on, and
// at least `clearance` from it; the polygon as it is for a line of no length.
QPolygonF KeepClear(const QPolygonF& convex, const QLineF& line, const QPointF& inside, double clearance);

// The box moved the least way that puts it whole inside a convex room; where the room cannot
// hold it, or already holds it, it stays.
QRectF NearestInside(const QPolygonF& room, const QRectF& box);

}  // namespace CellGeometry
