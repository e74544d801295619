// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of the Tripataka chakra: twelve cells on three flag poles with their bars and
// diagonals, the annual Lagna's sign in cell 0 and each further sign one cell on,
// anticlockwise. Two signs are in vedha when the cells they fall in are joined by a line of
// the figure, so the vedhas turn with the annual Lagna as the figure does.
#pragma once

#include <array>
#include <utility>

namespace Tripataka {

// The eighteen lines, as pairs of cells: the poles, the bars, then the diagonals.
inline constexpr std::array<std::pair<int, int>, 18> kLines = {{
    {1, 5}, {0, 6}, {11, 7}, {2, 10}, {3, 9}, {4, 8}, {1, 2}, {1, 8}, {0, 3},
    {0, 9}, {2, 7}, {3, 6}, {4, 5}, {4, 11}, {5, 10}, {6, 9}, {7, 8}, {10, 11},
}};

// The cell 0..11 of a sign with the given annual Lagna sign.
int Cell(int sign, int lagnaSign);
// True when a line of the figure joins the two cells.
bool CellsJoined(int cell1, int cell2);
// True when the two signs are in vedha under the annual Lagna sign; a sign never is with
// itself.
bool InVedha(int sign1, int sign2, int lagnaSign);

}  // namespace Tripataka
