// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <cmath>

#include "controls/CellGeometry.h"

namespace {

// The polygon's corners in their order, each rounded to a thousandth, for comparing.
QList<QPointF> RoundedCorners(const QPolygonF& polygon) {
  QList<QPointF> corners;
  for (const QPointF& p : polygon) corners << QPointF(std::round(p.x() * 1000) / 1000, std::round(p.y() * 1000) / 1000);
  return corners;
}

// A square of a cell cut by lines as a chart's are: a diagonal, a line beside it, a line of no
// length, with and without a clearance; what is left lies on the side of the given point.
TEST(CellGeometry, AShapeKeepsTheSideOfALineItsMiddleIsOnAndItsClearance) {
  const QPolygonF square = CellGeometry::Corners(QRectF(0, 0, 100, 100));
  const double d = 5 * std::sqrt(2.0);  // takes a diagonal 10 across
  const struct {
    const char* what;
    QLineF line;
    QPointF inside;
    double clearance;
    QList<QPointF> kept;
  } cases[] = {
      {"the diagonal, the upper right half", QLineF(0, 0, 100, 100), QPointF(90, 10), 0,
       {{0, 0}, {100, 0}, {100, 100}}},
      {"the diagonal, the lower left half, drawn the other way", QLineF(100, 100, 0, 0), QPointF(10, 90), 0,
       {{0, 0}, {100, 100}, {0, 100}}},
      {"the diagonal kept 10 clear across", QLineF(0, 0, 100, 100), QPointF(90, 10), d,
       {{10, 0}, {100, 0}, {100, 90}}},
      {"a line at 25 across, the side of its right", QLineF(25, -50, 25, 500), QPointF(50, 50), 2,
       {{27, 0}, {100, 0}, {100, 100}, {27, 100}}},
      {"a line outside, the square on its side", QLineF(200, 0, 200, 100), QPointF(50, 50), 5,
       {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
      {"a line outside, the square beyond it", QLineF(-10, 0, -10, 100), QPointF(-50, 50), 0, {}},
      {"a line of no length", QLineF(50, 50, 50, 50), QPointF(10, 10), 5, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedCorners(CellGeometry::KeepClear(square, c.line, c.inside, c.clearance)), c.kept) << c.what;
  }
}

// A sign number's box seated in its cell: where the cell holds it, it stays; where a side cuts
// it, it moves straight away from that side, the least way; in a corner it moves out of both
// sides; a cell too small for it leaves it where it was.
TEST(CellGeometry, ABoxMovesTheLeastWayIntoItsCell) {
  // The triangle below a diagonal from the top left to the bottom right of a square of 100.
  const QPolygonF below({{0, 0}, {100, 100}, {0, 100}});
  const QPolygonF square = CellGeometry::Corners(QRectF(0, 0, 100, 100));
  const struct {
    const char* what;
    QPolygonF room;
    QRectF box;
    QPointF seated;
  } cases[] = {
      {"inside: stays", square, QRectF(10, 10, 20, 10), {10, 10}},
      {"over the right side: moves left", square, QRectF(90, 40, 20, 10), {80, 40}},
      {"over the top left corner: moves right and down", square, QRectF(-5, -3, 20, 10), {0, 0}},
      // Its top right corner 10 across the diagonal: half of that across and half down.
      {"across the diagonal: moves square off it", below, QRectF(40, 50, 20, 10), {35, 55}},
      {"larger than the cell: stays", below, QRectF(-10, -10, 150, 150), {-10, -10}},
      {"no cell: stays", QPolygonF(), QRectF(5, 5, 10, 10), {5, 5}},
  };
  for (const auto& c : cases) {
    const QRectF seated = CellGeometry::NearestInside(c.room, c.box);
    EXPECT_NEAR(seated.left(), c.seated.x(), 1e-9) << c.what;
    EXPECT_NEAR(seated.top(), c.seated.y(), 1e-9) << c.what;
    EXPECT_EQ(seated.size(), c.box.size()) << c.what;
  }
}

}  // namespace
