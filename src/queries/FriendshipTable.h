// SPDX-License-Identifier: GPL-3.0-or-later
// Natural friendship of the nine planets (chart body numbers 1..9): how each regards the
// others. The lists of the nodes follow the tradition that gives them friends and enemies
// only. A planet counts as its own friend.
#pragma once

#include <array>

namespace FriendshipTable {

enum Relation { None = 0, Friend = 1, Neutral = 2, Enemy = 3 };

namespace detail {
constexpr int F = Friend, N = Neutral, E = Enemy, o = None;
}  // namespace detail

// kRelations[a - 1][b - 1]: how a regards b.
inline constexpr std::array<std::array<int, 9>, 9> kRelations = [] {
  using namespace detail;
  //                                 Sun Mer Ven Mar Jup Sat Moon Rah Ket
  return std::array<std::array<int, 9>, 9>{{
      /* 1 Sun     */ std::array<int, 9>{F, N, E, F, F, E, F, o, o},
      /* 2 Mercury */ std::array<int, 9>{F, F, F, N, N, N, E, o, o},
      /* 3 Venus   */ std::array<int, 9>{E, F, F, N, N, F, E, o, o},
      /* 4 Mars    */ std::array<int, 9>{F, E, N, F, F, N, F, o, o},
      /* 5 Jupiter */ std::array<int, 9>{F, E, E, F, F, N, F, o, o},
      /* 6 Saturn  */ std::array<int, 9>{E, F, F, E, N, F, E, o, o},
      /* 7 Moon    */ std::array<int, 9>{F, F, N, N, N, N, F, o, o},
      /* 8 Rahu    */ std::array<int, 9>{E, F, F, E, E, F, E, F, E},
      /* 9 Ketu    */ std::array<int, 9>{E, F, F, E, E, F, E, E, F},
  }};
}();

// How planet a regards planet b; None for a pair the table does not hold.
inline int RelationOf(int a, int b) {
  if (a < 1 || a > 9 || b < 1 || b > 9) return None;
  return kRelations[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
}

}  // namespace FriendshipTable
