// SPDX-License-Identifier: GPL-3.0-or-later
// The Sudarshan chakra: the chart read in three rings of twelve cells, the houses counted
// from the Lagna's sign (outer ring), the Moon's (middle) and the Sun's (inner). Cell k of
// a ring is house k + 1 from the ring's sign, counter-clockwise from the top centre.
#pragma once

#include <QString>
#include <array>
#include <functional>

class clsPlanets;

namespace SudarshanChakra {

// The cell 0..11 of a sign in a ring counted from a reference sign.
int CellOf(int sign, int reference);
// The text of a cell after one more body: its earlier text trimmed, a blank, the body's
// name and two blanks (" Sun  ", " Sun Mer  ").
QString AppendBody(const QString& cell, const QString& name);

struct Ring {
  int reference = 0;
  std::array<int, 12> signs{};  // the sign of each cell
  std::array<QString, 12> texts;
};
// The outer, middle and inner rings of a chart, the Lagna and bodies 1..12 placed by their
// signs in each, named by `name` (a body number to its abbreviation).
std::array<Ring, 3> Rings(const clsPlanets& chart, const std::function<QString(int)>& name);

// The ages of a house: h, h + 12, ... (`count` of them), each of at least two digits,
// joined by "/" ("01/13/25/.../109" for house 1 and ten ages).
QString Ages(int house, int count);

}  // namespace SudarshanChakra
