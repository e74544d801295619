// SPDX-License-Identifier: GPL-3.0-or-later
// The signs of exaltation and debilitation of the nine planets (chart body numbers 1..9).
#pragma once

#include <array>

namespace ExaltationTable {

struct Entry {
  int exaltation;
  int debilitation;
};

//                                          Sun     Mer      Ven     Mar      Jup
inline constexpr std::array<Entry, 9> kSigns{{{1, 7}, {6, 12}, {12, 6}, {10, 4}, {4, 10},
//                                          Sat     Moon    Rahu    Ketu
                                              {7, 1}, {2, 8}, {2, 8}, {8, 2}}};

// Planets outside 1..9 have no entry.
inline const Entry* Of(int body) {
  if (body < 1 || body > 9) return nullptr;
  return &kSigns[static_cast<std::size_t>(body - 1)];
}

}  // namespace ExaltationTable
