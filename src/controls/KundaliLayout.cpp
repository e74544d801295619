// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/KundaliLayout.h"

namespace {

struct Box {
  double left, top, width, height;
};
struct Corner {
  double left, top;
};

QRectF ToRect(const Box& b) { return QRectF(b.left, b.top, b.width, b.height); }

constexpr QLineF kNorthLines[6] = {
    {500, 0, 0, 500}, {500, 0, 1000, 500}, {0, 500, 500, 1000},
    {500, 1000, 1000, 500}, {0, 0, 1000, 1000}, {1000, 0, 0, 1000}};
constexpr QLineF kEastLines[8] = {
    {375, 0, 375, 1000}, {625, 0, 625, 1000}, {0, 375, 1000, 375}, {0, 625, 1000, 625},
    {0, 0, 375, 375}, {1000, 1000, 625, 625}, {625, 375, 1000, 0}, {0, 1000, 375, 625}};
constexpr QLineF kSouthLines[8] = {
    {250, 0, 250, 1000}, {750, 0, 750, 1000}, {0, 250, 1000, 250}, {0, 750, 1000, 750},
    {500, 0, 500, 250}, {500, 750, 500, 1000}, {0, 500, 250, 500}, {750, 500, 1000, 500}};

// North: house a + 1 in cell a, counter-clockwise from the top diamond; each number at the
// outer corner or edge of its house. Each cell's box lies inside its house: the boxes of
// houses 3 and 5 end where the diagonal meets their right side, and house 8's box stands as
// house 6's does, its top corners on the triangle's sides.
constexpr Corner kNorthNumbers[12] = {{490, 40}, {70, 10},  {15, 60},   {50, 480},
                                      {15, 880}, {70, 920}, {490, 910}, {890, 920},
                                      {940, 880}, {920, 480}, {940, 70}, {900, 10}};
constexpr Box kNorthCells[12] = {
    {400, 100, 200, 300}, {150, 20, 210, 120}, {15, 160, 145, 180}, {150, 350, 200, 300},
    {15, 660, 145, 180},  {160, 840, 180, 145}, {400, 600, 200, 300}, {660, 840, 180, 145},
    {840, 660, 150, 180}, {650, 350, 200, 300}, {840, 160, 150, 180}, {640, 20, 220, 120}};

// East: fixed signs counter-clockwise from the top middle square; only the four middle
// squares carry a number, at their inner edge next to the centre.
constexpr Box kEastCells[12] = {
    {385, 40, 225, 260}, {210, 20, 150, 190},  {10, 160, 150, 210},  {10, 390, 250, 200},
    {10, 640, 160, 185}, {210, 800, 150, 180}, {390, 690, 220, 270}, {640, 800, 150, 180},
    {830, 640, 150, 190}, {690, 390, 290, 200}, {840, 165, 150, 200}, {640, 10, 150, 200}};

// South: fixed signs clockwise from the second square of the top row; every cell 60 units
// below the number of its square.
constexpr Corner kSouthNumbers[12] = {{260, 10},  {510, 10},  {760, 10}, {760, 260},
                                      {760, 510}, {760, 760}, {510, 760}, {260, 760},
                                      {15, 760},  {15, 510},  {15, 260}, {15, 10}};
constexpr Corner kSouthCells[12] = {{260, 70},  {510, 70},  {760, 70}, {760, 320},
                                    {760, 570}, {760, 820}, {510, 820}, {260, 820},
                                    {10, 820},  {10, 570},  {10, 320},  {10, 70}};

}  // namespace

void KundaliLayout::Apply(int style, int houseNumber, bool numbersHidden, int borderWidth) {
  if (style != North && style != East && style != South) return;
  lineVisible[6] = lineVisible[7] = style != North;
  // The frame's right and bottom edges lie on 1000 whatever its border width.
  const double b = borderWidth;
  frame = QRectF(b + 1, b + 1, kScale - b - 1, kScale - b - 1);
  if (style == North) LayoutNorth();
  if (style == East) LayoutEast();
  if (style == South) LayoutSouth();
  centre = QRectF(400, 400, 200, 200);
  PlaceCells(style, houseNumber, numbersHidden);
}

void KundaliLayout::LayoutNorth() {
  for (int i = 0; i < 6; ++i) {
    lines[i] = kNorthLines[i];
    lineVisible[i] = true;
  }
}

void KundaliLayout::LayoutEast() {
  for (int i = 0; i < 8; ++i) {
    lines[i] = kEastLines[i];
    lineVisible[i] = true;
  }
}

void KundaliLayout::LayoutSouth() {
  for (int i = 0; i < 8; ++i) {
    lines[i] = kSouthLines[i];
    lineVisible[i] = true;
  }
}

void KundaliLayout::PlaceCells(int style, int houseNumber, bool numbersHidden) {
  if (style == North) PlaceNorthCells(houseNumber, numbersHidden);
  if (style == East) PlaceEastCells(numbersHidden);
  if (style == South) PlaceSouthCells(numbersHidden);
}

void KundaliLayout::PlaceNorthCells(int houseNumber, bool numbersHidden) {
  for (int a = 0; a < 12; ++a) {
    numberText[a] = QString::number(Expunger12(a + houseNumber));
    numberOpaque[a] = false;
    numberVisible[a] = !numbersHidden;
    numberAt[a] = QPointF(kNorthNumbers[a].left, kNorthNumbers[a].top);
    cells[a] = ToRect(kNorthCells[a]);
  }
}

void KundaliLayout::PlaceEastCells(bool numbersHidden) {
  for (int i = 0; i < 12; ++i) {
    const bool middle = i % 3 == 0;
    if (middle) {
      numberText[i] = QString::number(i + 1);
      numberOpaque[i] = true;
    }
    numberVisible[i] = middle && !numbersHidden;
    cells[i] = ToRect(kEastCells[i]);
  }
  numberAt[0] = QPointF(400, 315);
  numberAt[6] = QPointF(400, 630);
  numberAt[3] = QPointF(330, 400);
  numberAt[9] = QPointF(635, 400);
}

void KundaliLayout::PlaceSouthCells(bool numbersHidden) {
  for (int i = 0; i < 12; ++i) {
    // The numbers' background stays as the previous style left it.
    numberText[i] = QString::number(i + 1);
    numberVisible[i] = !numbersHidden;
    numberAt[i] = QPointF(kSouthNumbers[i].left, kSouthNumbers[i].top);
    cells[i] = QRectF(kSouthCells[i].left, kSouthCells[i].top, 220, 170);
  }
}

void KundaliLayout::HideNumbers() { numberVisible.fill(false); }

int KundaliLayout::Expunger12(int n) {
  if (n > 12) {
    while (n >= 12) n -= 12;
  }
  if (n < 0) {
    while (n <= 0) n += 12;
  }
  return n;
}
