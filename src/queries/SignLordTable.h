// SPDX-License-Identifier: GPL-3.0-or-later
// The lord of each sign, as chart body numbers. Rahu and Ketu own no sign.
#pragma once

#include <array>
#include <optional>

namespace SignLordTable {

//                                    Ari Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis
inline constexpr std::array<int, 12> kLords{4, 3, 2, 7, 1, 2, 3, 4, 5, 6, 6, 5};

// The lord of sign 1..12; nothing for any other number.
inline std::optional<int> LordOf(int sign) {
  if (sign < 1 || sign > 12) return std::nullopt;
  return kLords[static_cast<std::size_t>(sign - 1)];
}

// The lord of a sign already known to be 1..12.
inline int LordOfSign(int sign) { return kLords.at(static_cast<std::size_t>(sign - 1)); }

}  // namespace SignLordTable
