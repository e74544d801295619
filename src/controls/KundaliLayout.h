// SPDX-License-Identifier: GPL-3.0-or-later
// Where the parts of a chart stand in North, East and South Indian style, on the chart's own
// scale of 1000 units across and 1000 down (origin top left). The geometry is what the last
// relayout left: a style the chart does not know leaves it as it was.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>

class KundaliLayout {
 public:
  enum Style { North = 0, East = 1, South = 2 };
  static constexpr double kScale = 1000.0;

  std::array<QLineF, 8> lines;        // Line1 .. Line8
  std::array<bool, 8> lineVisible{};  // North hides Line7 and Line8
  QRectF frame;                       // the outer frame
  QRectF centre;                      // the box of the centre picture
  std::array<QRectF, 12> cells;       // the text boxes of cells 0..11
  // The sign numbers: only their top left corner is laid out; a number's box is as large as
  // two digits of the number font.
  std::array<QPointF, 12> numberAt;
  std::array<QString, 12> numberText;
  std::array<bool, 12> numberVisible{};
  std::array<bool, 12> numberOpaque{};  // on the chart's background rather than see-through

  // The whole layout of a style (lines, frame, centre, then the cells). The frame's inset
  // follows the border width in pixels; houseNumber is the sign of house 1 (North only,
  // used unchanged even outside 1..12).
  void Apply(int style, int houseNumber, bool numbersHidden, int borderWidth);
  // The cell part alone: numbers and cell boxes.
  void PlaceCells(int style, int houseNumber, bool numbersHidden);
  void HideNumbers();

  // The fold into the twelve-cycle that turns sign differences into cells: 1..12 stay, 0
  // stays 0, 13..23 give 1..11, 24 gives 0, -1..-11 give 11..1, -12 gives 12.
  static int Expunger12(int n);

 private:
  void LayoutNorth();
  void LayoutEast();
  void LayoutSouth();
  void PlaceNorthCells(int houseNumber, bool numbersHidden);
  void PlaceEastCells(bool numbersHidden);
  void PlaceSouthCells(bool numbersHidden);
};
