// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <cmath>
#include <stdexcept>

#include "controls/KundaliMapping.h"
#include "controls/KundaliModel.h"
#include "platform/Numeric.h"

namespace {

KundaliModel Chart(int style, int houseNumber) {
  KundaliModel m;
  m.setChartStyle(style);
  m.setHouseNumber(static_cast<qint16>(houseNumber));
  m.Relayout();
  return m;
}

const std::array<QString, 12> kEmpty{};

std::array<QString, 12> Cells(const KundaliModel& m) {
  std::array<QString, 12> out;
  for (int i = 0; i < 12; ++i) out[i] = m.CellText(i);
  return out;
}

TEST(KundaliModel, PlanetPlaceTurnsASignIntoACell) {
  const struct { int style, houseNumber, sign, cell; } cases[] = {
      {0, 12, 12, 0}, {0, 12, 1, 1}, {0, 12, 11, 11},  // North: houses counted from house 1's sign
      {0, 4, 4, 0},   {0, 4, 3, 11}, {0, 4, 10, 6},
      {0, 1, 1, 0},   {0, 1, 12, 11},
      {1, 1, 5, 4},   {1, 9, 5, 4},  {2, 7, 5, 4},  {2, 0, 5, 4},  // East and South: fixed signs
      {1, 3, 12, 11}, {2, 3, 1, 0},
  };
  for (const auto& c : cases) {
    KundaliModel m = Chart(c.style, c.houseNumber);
    m.PlanetPlace(c.sign, QStringLiteral("Ju"));
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(m.CellText(i), i == c.cell ? QStringLiteral("Ju ") : QString())
          << "style " << c.style << " house 1 sign " << c.houseNumber << " sign " << c.sign << " cell " << i;
  }
}

TEST(KundaliModel, BadSignsAndStylesChangeNoCell) {
  // A sign outside 1..12 fails in every style, even where the fold would find a cell
  // (North, house 1 in Aries: sign 0 would land in cell 11).
  for (int style : {0, 1, 2}) {
    for (int sign : {0, 13, -1}) {
      KundaliModel m = Chart(style, 1);
      m.PlanetPlace(3, QStringLiteral("Ma"));
      const auto before = Cells(m);
      EXPECT_THROW(m.PlanetPlace(sign, QStringLiteral("Su")), std::out_of_range) << style << " " << sign;
      EXPECT_EQ(Cells(m), before);
    }
  }
  // In North style the sign of house 1 must be a sign too.
  for (int houseNumber : {0, 13}) {
    KundaliModel m = Chart(0, houseNumber);
    EXPECT_THROW(m.PlanetPlace(5, QStringLiteral("Su")), std::out_of_range) << houseNumber;
    EXPECT_EQ(Cells(m), kEmpty);
  }
  // A style the chart does not know places nothing and does not complain.
  KundaliModel m = Chart(3, 1);
  m.PlanetPlace(5, QStringLiteral("Su"));
  m.PlanetPlace(99, QStringLiteral("Su"));
  EXPECT_EQ(Cells(m), kEmpty);
}

TEST(KundaliModel, NamesJoinWithOneBlankAndHouseTextReturnsThem) {
  KundaliModel m = Chart(2, 1);
  m.PlanetPlace(7, QStringLiteral("Su"));
  m.PlanetPlace(7, QStringLiteral("Mo"));
  EXPECT_EQ(m.HouseText(7), QStringLiteral("Su Mo "));
  // The joined text is trimmed, so blanks inside it stay and only its ends lose theirs.
  m.PlanetPlace(7, QStringLiteral(" Ke  "));
  EXPECT_EQ(m.HouseText(7), QStringLiteral("Su Mo  Ke "));
  m.PlanetPlace(1, QStringLiteral(""));
  EXPECT_EQ(m.HouseText(1), QStringLiteral(" "));
  EXPECT_EQ(m.HouseText(0), QString());
  EXPECT_EQ(m.HouseText(13), QString());
  EXPECT_EQ(m.HouseText(-1), QString());
}

TEST(KundaliModel, ClearEmptiesTheCellsOnly) {
  KundaliModel m = Chart(0, 5);
  m.setTextColor(0xFF);
  m.setBackColor(0xFFFFFF);
  m.MakeHouseInvisible();
  m.PlanetPlace(5, QStringLiteral("Su"));
  m.PlanetPlace(9, QStringLiteral("Ma"));
  const KundaliLayout before = m.Layout();
  m.Clear();
  EXPECT_EQ(Cells(m), kEmpty);
  EXPECT_TRUE(m.NumbersHidden());
  EXPECT_EQ(m.Layout().numberText, before.numberText);
  EXPECT_EQ(m.Layout().numberVisible, before.numberVisible);
  EXPECT_EQ(m.TextColor(), 0xFFu);
  EXPECT_EQ(m.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(m.HouseNumber(), 5);
}

TEST(KundaliModel, LagnaNoReadsTheFirstNumber) {
  EXPECT_EQ(Chart(0, 7).LagnaNo(), 7);
  EXPECT_EQ(Chart(1, 7).LagnaNo(), 1);
  EXPECT_EQ(Chart(2, 7).LagnaNo(), 1);
  // A style the chart does not know keeps the numbers of the last layout.
  KundaliModel m = Chart(0, 9);
  m.setChartStyle(5);
  m.Relayout();
  EXPECT_EQ(m.LagnaNo(), 9);
}

TEST(KundaliModel, Expunger12FoldsIntoTheTwelveCycle) {
  const struct { int in, out; } cases[] = {{0, 0},  {12, 12}, {24, 0},  {-12, 12}, {-5, 7}, {17, 5},
                                           {1, 1},  {13, 1},  {23, 11}, {25, 1},   {-1, 11}, {-11, 1},
                                           {36, 0}, {-24, 12}};
  for (const auto& c : cases) EXPECT_EQ(KundaliLayout::Expunger12(c.in), c.out) << c.in;
}

TEST(KundaliLayout, NorthNumbersTurnWithTheSignOfHouseOne) {
  KundaliModel m = Chart(0, 12);
  const QStringList expected{"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(m.Layout().numberText[i], expected[i]) << i;
    EXPECT_TRUE(m.Layout().numberVisible[i]);
    EXPECT_FALSE(m.Layout().numberOpaque[i]);
  }
  EXPECT_FALSE(m.Layout().lineVisible[6]);
  EXPECT_FALSE(m.Layout().lineVisible[7]);
  // Houses run counter-clockwise from the top diamond: 4 on the left, 7 at the bottom,
  // 10 on the right, and 2 in the triangle left of the top diamond.
  const auto centre = [&m](int cell) { return m.Layout().cells[cell].center(); };
  EXPECT_LT(centre(0).y(), 500);
  EXPECT_LT(centre(3).x(), 500);
  EXPECT_GT(centre(6).y(), 500);
  EXPECT_GT(centre(9).x(), 500);
  EXPECT_LT(centre(1).x(), centre(0).x());
  EXPECT_LT(centre(11).y(), 500);
  EXPECT_GT(centre(11).x(), centre(0).x());

  // A sign of house 1 outside 1..12 is shown as it is.
  EXPECT_EQ(Chart(0, 0).Layout().numberText[0], QStringLiteral("0"));
}

// The part of the square that the lines a layout shows leave around a point: the square cut,
// line by line, to the side of the line the point lies on.
QPolygonF PartAround(const KundaliLayout& layout, const QPointF& point) {
  QPolygonF part({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    if (!layout.lineVisible[l]) continue;
    const QLineF line = layout.lines[l];
    const auto side = [&line](const QPointF& p) {
      return line.dx() * (p.y() - line.y1()) - line.dy() * (p.x() - line.x1());
    };
    const double own = side(point);
    QPolygonF cut;
    for (qsizetype i = 0; i < part.size(); ++i) {
      const QPointF a = part[i], b = part[(i + 1) % part.size()];
      const double sa = side(a) * own, sb = side(b) * own;
      if (sa >= 0) cut << a;
      if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) cut << a + (b - a) * (sa / (sa - sb));
    }
    part = cut;
  }
  return part;
}

double Area(const QPolygonF& p) {
  double twice = 0;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QPointF a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(twice) / 2;
}

// How far a point lies outside a convex polygon's sides (0 inside or on one), in units.
double Outside(const QPolygonF& p, const QPointF& point) {
  QPointF middle;
  for (const QPointF& q : p) middle += q / static_cast<double>(p.size());
  double most = 0;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QLineF side(p[i], p[(i + 1) % p.size()]);
    const auto signedDistance = [&side](const QPointF& q) {
      return (side.dx() * (q.y() - side.y1()) - side.dy() * (q.x() - side.x1())) / side.length();
    };
    if (signedDistance(middle) * signedDistance(point) < 0) most = std::max(most, std::abs(signedDistance(point)));
  }
  return most;
}

// Each North cell's text box lies inside its house as the drawing's own lines bound it: a
// line of names as wide as the box crosses no diagonal and no side of the diamond.
TEST(KundaliLayout, EveryNorthTextBoxLiesInsideItsHouse) {
  const struct {
    int cell;
    const char* house;
    QPointF inside;  // the middle of the house
    double area;     // a diamond is an eighth of the square, a triangle a sixteenth
  } houses[] = {
      {0, "1, top diamond", {500, 250}, 125000},      {1, "2, top edge, left", {250, 83}, 62500},
      {2, "3, left edge, upper", {83, 250}, 62500},   {3, "4, left diamond", {250, 500}, 125000},
      {4, "5, left edge, lower", {83, 750}, 62500},   {5, "6, bottom edge, left", {250, 917}, 62500},
      {6, "7, bottom diamond", {500, 750}, 125000},   {7, "8, bottom edge, right", {750, 917}, 62500},
      {8, "9, right edge, lower", {917, 750}, 62500}, {9, "10, right diamond", {750, 500}, 125000},
      {10, "11, right edge, upper", {917, 250}, 62500}, {11, "12, top edge, right", {750, 83}, 62500},
  };
  for (int houseNumber : {1, 7}) {
    const KundaliModel m = Chart(0, houseNumber);
    const KundaliLayout& layout = m.Layout();
    for (const auto& h : houses) {
      const QPolygonF house = PartAround(layout, h.inside);
      EXPECT_NEAR(Area(house), h.area, 1e-6) << "house " << h.house;
      const QRectF box = layout.cells[static_cast<size_t>(h.cell)];
      for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        EXPECT_LE(Outside(house, corner), 1e-9)
            << "house " << h.house << ": the box's corner " << corner.x() << ", " << corner.y() << " lies "
            << Outside(house, corner) << " units past the house's side";
      }
    }
  }
}

TEST(KundaliLayout, EastShowsFourNumbersOnOpaqueGroundsAndSouthAllTwelve) {
  KundaliModel m = Chart(0, 5);
  m.setChartStyle(1);
  m.Relayout();
  for (int i = 0; i < 12; ++i) {
    const bool middle = i == 0 || i == 3 || i == 6 || i == 9;
    EXPECT_EQ(m.Layout().numberVisible[i], middle) << i;
    if (middle) {
      EXPECT_EQ(m.Layout().numberText[i], QString::number(i + 1));
      EXPECT_TRUE(m.Layout().numberOpaque[i]);
    }
  }
  EXPECT_TRUE(m.Layout().lineVisible[6]);
  EXPECT_TRUE(m.Layout().lineVisible[7]);
  m.setChartStyle(2);
  m.Relayout();
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(m.Layout().numberVisible[i]) << i;
    EXPECT_EQ(m.Layout().numberText[i], QString::number(i + 1));
    // At the top left of its square, the cell 60 units below it.
    EXPECT_EQ(m.Layout().cells[i].top(), m.Layout().numberAt[i].y() + 60);
  }
  EXPECT_EQ(m.Layout().numberAt[0], QPointF(260, 10));
  EXPECT_EQ(m.Layout().numberAt[8], QPointF(15, 760));
}

TEST(KundaliLayout, HiddenNumbersStayHiddenInEveryStyle) {
  KundaliModel m = Chart(1, 3);
  m.MakeHouseInvisible();
  for (int style : {0, 1, 2, 0, 2}) {
    m.setChartStyle(style);
    m.Relayout();
    for (bool shown : m.Layout().numberVisible) EXPECT_FALSE(shown) << style;
  }
}

TEST(KundaliLayout, FrameInsetFollowsTheBorderWidthAtTheNextRelayout) {
  KundaliModel m;
  EXPECT_EQ(m.Layout().frame, QRectF(2, 2, 998, 998));
  m.setBorderWidth(3);
  EXPECT_EQ(m.BorderWidth(), 3);
  EXPECT_EQ(m.Layout().frame, QRectF(2, 2, 998, 998));
  m.Relayout();
  EXPECT_EQ(m.Layout().frame, QRectF(4, 4, 996, 996));
  EXPECT_EQ(m.Layout().frame.right(), 1000);

  for (qint16 w : {0, -4}) {
    m.setBorderWidth(w);
    m.setLineWidth(w);
    EXPECT_EQ(m.BorderWidth(), 1) << w;
    EXPECT_EQ(m.LineWidth(), 1) << w;
  }
}

TEST(KundaliLayout, AnUnknownStyleLeavesTheGeometry) {
  KundaliModel m = Chart(2, 1);
  m.PlanetPlace(4, QStringLiteral("Sa"));
  const KundaliLayout before = m.Layout();
  m.setChartStyle(7);
  m.setBorderWidth(5);
  m.Relayout();
  EXPECT_EQ(m.Layout().lines, before.lines);
  EXPECT_EQ(m.Layout().cells, before.cells);
  EXPECT_EQ(m.Layout().frame, before.frame);
  EXPECT_EQ(m.Layout().numberText, before.numberText);
  EXPECT_EQ(m.HouseText(4), QStringLiteral("Sa "));
  // A change of style keeps the texts with their cell index.
  m.setChartStyle(0);
  m.Relayout();
  EXPECT_EQ(m.CellText(3), QStringLiteral("Sa "));
}

TEST(KundaliLayout, BoxesFollowTheControlsSizeInEachDirection) {
  KundaliModel m = Chart(2, 1);
  const KundaliMapping wide(QRectF(0, 0, 2000, 1000), 96, 96, KundaliMapping::Rounding::HalfEven);
  const QRect cell0 = wide.Box(m.Layout().cells[0]);
  EXPECT_EQ(cell0, QRect(520, 70, 440, 170));
}

TEST(KundaliMapping, TwipsReachTheDeviceThroughItsResolution) {
  // A label at 1000, 500 sized 600 by 300 twips in a chart placed at 1440, 2000 twips.
  const QRectF label(1000, 500, 600, 300);
  const QSizeF chart(400, 400);  // pixels on screen: 6000 twips
  QTemporaryDir sheets;
  for (const auto page : {QPageSize::Letter, QPageSize::A4}) {
    QPdfWriter printer(sheets.filePath(QStringLiteral("paper.pdf")));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(page));
    const KundaliMapping paper(KundaliMapping::Placed(printer, QPointF(1440, 2000), 1440, chart), 600, 600,
                               KundaliMapping::Rounding::Truncate);
    const QRect dots = paper.TwipsBox(label);
    EXPECT_EQ(dots.left(), 1016) << page;
    EXPECT_EQ(dots.top(), 1041) << page;
    EXPECT_EQ(dots.left() + dots.width(), 1266) << page;
    EXPECT_EQ(dots.top() + dots.height(), 1166) << page;
    // Units and twips are one mapping for every item.
    EXPECT_EQ(paper.Box(QRectF(label.left() / 6, label.top() / 6, label.width() / 6, label.height() / 6)), dots);
    EXPECT_EQ(paper.PixelWidth(3), 19);  // 3 pixels of 1/96 inch at 600 dots an inch
  }

  // On a PDF page at 254 units an inch (tenths of a millimetre), placed at twips / 5.67.
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("chart.pdf")));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(254);
  const KundaliMapping pdf(KundaliMapping::Placed(writer, QPointF(1440 / 5.67, 2000 / 5.67), 254, chart), 254, 254,
                           KundaliMapping::Rounding::HalfEven);
  const QRect tenths = pdf.TwipsBox(label);
  EXPECT_EQ(tenths.left(), 430);
  EXPECT_EQ(tenths.top(), 441);
  EXPECT_EQ(tenths.left() + tenths.width(), 536);
  EXPECT_EQ(tenths.top() + tenths.height(), 494);
}

}  // namespace
