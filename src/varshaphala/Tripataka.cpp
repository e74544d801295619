// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/Tripataka.h"

namespace Tripataka {

// Places signs in cells counted from the Lagna and looks their pairs up among the lines; sign 1
// under Lagna 12 gives -11, lifted to cell 1.
int Cell(int sign, int lagnaSign) { return ((sign - lagnaSign) % 12 + 12) % 12; }

bool CellsJoined(int cell1, int cell2) {
  for (const auto& [a, b] : kLines) {
    if ((a == cell1 && b == cell2) || (a == cell2 && b == cell1)) return true;
  }
  return false;
}

bool InVedha(int sign1, int sign2, int lagnaSign) {
  return sign1 != sign2 && CellsJoined(Cell(sign1, lagnaSign), Cell(sign2, lagnaSign));
}

}  // namespace Tripataka
