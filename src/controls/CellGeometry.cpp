// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CellGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CellGeometry {

// Cuts convex polygons by half planes and finds where a box can stand inside one. KeepBelow does
// the cutting for the others: KeepClear turns a line into a half plane drawn in by the clearance,
// and NearestInside cuts, side by side, the region open to the box's top left corner. Nothing is
// kept between calls.
double Dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

QPolygonF Corners(const QRectF& box) {
  return QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
}

QPolygonF KeepBelow(const QPolygonF& convex, const QPointF& normal, double limit) {
  QPolygonF kept;
  for (qsizetype i = 0; i < convex.size(); ++i) {
    const QPointF a = convex[i];
    const QPointF b = convex[(i + 1) % convex.size()];
    const double da = Dot(normal, a) - limit;
    const double db = Dot(normal, b) - limit;
    if (da <= 0) kept << a;
    // Strict signs on both ends: a corner lying on the limit is kept once above and gives no
    // second crossing. With da = -1 and db = 3 the cut stands a quarter of the way from a to b.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept << a + (b - a) * (da / (da - db));
  }
  return kept;
}

QPolygonF KeepClear(const QPolygonF& convex, const QLineF& line, const QPointF& inside, double clearance) {
  const double length = line.length();
  if (!(length > 0)) return convex;
  QPointF normal = QPointF(line.dy(), -line.dx()) / length;
  // The normal has length one, so the clearance counts in drawing units, and must point away from
  // `inside`, since KeepBelow keeps the lower side.
  if (Dot(normal, inside) > Dot(normal, line.p1())) normal = -normal;
  return KeepBelow(convex, normal, Dot(normal, line.p1()) - clearance);
}

QRectF NearestInside(const QPolygonF& room, const QRectF& box) {
  if (room.size() < 3) return box;
  QPointF middle;
  for (const QPointF& p : room) middle += p;
  middle /= static_cast<double>(room.size());
  // Where the box's top left corner may stand: inside each side of the room by the box's own
  // reach toward that side.
  const QRectF bounds = room.boundingRect();
  QPolygonF allowed = Corners(bounds.adjusted(-box.width(), -box.height(), box.width(), box.height()));
  const QPointF reach[4] = {{0, 0}, {box.width(), 0}, {0, box.height()}, {box.width(), box.height()}};
  const QPointF at = box.topLeft();
  bool inside = true;
  for (qsizetype i = 0; i < room.size(); ++i) {
    const QPointF a = room[i];
    const QPointF b = room[(i + 1) % room.size()];
    QPointF normal(b.y() - a.y(), a.x() - b.x());
    if (Dot(normal, middle) > Dot(normal, a)) normal = -normal;
    // The box's furthest corner along the outward normal, measured from its top left. For a room's
    // right side at x = 100 and a box 20 wide, the top left may go to x = 80.
    double most = 0;
    for (const QPointF& r : reach) most = std::max(most, Dot(normal, r));
    const double limit = Dot(normal, a) - most;
    if (Dot(normal, at) > limit) inside = false;
    allowed = KeepBelow(allowed, normal, limit);
  }
  if (inside || allowed.size() < 3) return box;
  QPointF nearest = at;
  double best = std::numeric_limits<double>::infinity();
  for (qsizetype i = 0; i < allowed.size(); ++i) {
    const QPointF a = allowed[i];
    const QPointF edge = allowed[(i + 1) % allowed.size()] - a;
    const double length = Dot(edge, edge);
    // The closest point of this edge, held between its ends; an edge of no length gives its start,
    // without a division by zero.
    const QPointF foot = a + edge * (length > 0 ? std::clamp(Dot(at - a, edge) / length, 0.0, 1.0) : 0.0);
    if (Dot(at - foot, at - foot) < best) {
      best = Dot(at - foot, at - foot);
      nearest = foot;
    }
  }
  return QRectF(nearest, box.size());
}

}  // namespace CellGeometry
