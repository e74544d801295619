// SPDX-License-Identifier: GPL-3.0-or-later
// The benefic places of the Ashtakavarga: for each of nine tables (the seven planets, Rahu
// and the Lagna) and each of eight contributors (the seven planets and the Lagna), the
// houses counted from the contributor's own sign that receive one bindu. Every table's total
// over the twelve signs is the same for every chart, because each flag gives exactly one
// bindu to exactly one sign.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace BeneficPlaceTable {

// Twelve flags in house order: mask[k - 1] == 1 gives house k a bindu, house 1 being the
// contributor's own sign.
using Mask = std::array<int, 12>;
// Whole numbers by sign: counts[s - 1] belongs to sign s (1 Aries .. 12 Pisces).
using SignCounts = std::array<int, 12>;

// The tables, in the order the Sarva page lists them: Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Rahu, Lagna (chart body numbers).
inline constexpr std::array<int, 9> kTableBodies = {1, 7, 4, 2, 5, 3, 6, 8, 0};
// Their bindus, whatever the chart.
inline constexpr std::array<int, 9> kTableBindus = {48, 49, 39, 54, 56, 52, 39, 44, 49};
// The Sarva Ashtakavarga adds the tables of the seven planets, the first seven above; Rahu's
// and the Lagna's are listed beside it and never counted in. It holds this many bindus.
inline constexpr std::size_t kSarvaTables = 7;
inline constexpr int kSarvaBindus = 337;
// The contributors, in the order each table lists them: Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Lagna. Rahu and Ketu never contribute.
inline constexpr std::array<int, 8> kContributors = {1, 7, 4, 2, 5, 3, 6, 0};

namespace detail {

// Per table, per contributor: the benefic houses, 0 ending a list.
using HouseLists = std::array<std::array<std::array<int, 10>, 8>, 9>;

inline constexpr HouseLists kHouses = {{
    // Sun's table: from Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Lagna.
    {{{1, 2, 4, 7, 8, 9, 10, 11},
      {3, 6, 10, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {3, 5, 6, 9, 10, 11, 12},
      {5, 6, 9, 11},
      {6, 7, 12},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {3, 4, 6, 10, 11, 12}}},
    // Moon's table.
    {{{3, 6, 7, 8, 10, 11},
      {1, 3, 6, 7, 10, 11},
      {2, 3, 5, 6, 9, 10, 11},
      {1, 3, 4, 5, 7, 8, 10, 11},
      {1, 4, 7, 8, 10, 11, 12},
      {3, 4, 5, 7, 9, 10, 11},
      {3, 5, 6, 11},
      {3, 6, 10, 11}}},
    // Mars's table.
    {{{3, 5, 6, 10, 11},
      {3, 6, 11},
      {1, 2, 4, 7, 8, 10, 11},
      {3, 5, 6, 11},
      {6, 10, 11, 12},
      {6, 8, 11, 12},
      {1, 4, 7, 8, 9, 10, 11},
      {1, 3, 6, 10, 11}}},
    // Mercury's table.
    {{{5, 6, 9, 11, 12},
      {2, 4, 6, 8, 10, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {1, 3, 5, 6, 9, 10, 11, 12},
      {6, 8, 11, 12},
      {1, 2, 3, 4, 5, 8, 9, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {1, 2, 4, 6, 8, 10, 11}}},
    // Jupiter's table.
    {{{1, 2, 3, 4, 7, 8, 9, 10, 11},
      {2, 5, 7, 9, 11},
      {1, 2, 4, 7, 8, 10, 11},
      {1, 2, 4, 5, 6, 9, 10, 11},
      {1, 2, 3, 4, 7, 8, 10, 11},
      {2, 5, 6, 9, 10, 11},
      {3, 5, 6, 12},
      {1, 2, 4, 5, 6, 7, 9, 10, 11}}},
    // Venus's table.
    {{{8, 11, 12},
      {1, 2, 3, 4, 5, 8, 9, 11, 12},
      {3, 5, 6, 9, 11, 12},
      {3, 5, 6, 9, 11},
      {5, 8, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9, 10, 11},
      {3, 4, 5, 8, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9, 11}}},
    // Saturn's table.
    {{{1, 2, 4, 7, 8, 10, 11},
      {3, 6, 11},
      {3, 5, 6, 10, 11, 12},
      {6, 8, 9, 10, 11, 12},
      {5, 6, 11, 12},
      {6, 11, 12},
      {3, 5, 6, 11},
      {1, 3, 4, 6, 10, 11}}},
    // Rahu's table.
    {{{1, 2, 3, 5, 7, 8, 10},
      {1, 3, 5, 7, 8, 9, 10},
      {2, 3, 5, 7, 12},
      {2, 4, 7, 8, 12},
      {1, 3, 4, 6, 8},
      {6, 7, 11, 12},
      {3, 5, 7, 10, 11, 12},
      {3, 4, 5, 9, 12}}},
    // The Lagna's table.
    {{{3, 4, 6, 10, 11, 12},
      {3, 6, 10, 11, 12},
      {1, 3, 6, 10, 11},
      {1, 2, 4, 6, 8, 10, 11},
      {1, 2, 4, 5, 6, 7, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9},
      {1, 3, 4, 6, 10, 11},
      {3, 6, 10, 11}}},
}};

constexpr std::array<std::array<Mask, 8>, 9> MasksOf(const HouseLists& houses) {
  std::array<std::array<Mask, 8>, 9> masks{};
  for (std::size_t t = 0; t < 9; ++t) {
    for (std::size_t c = 0; c < 8; ++c) {
      for (int house : houses[t][c]) {
        if (house != 0) masks[t][c][static_cast<std::size_t>(house - 1)] = 1;
      }
    }
  }
  return masks;
}

template <std::size_t N>
constexpr std::optional<std::size_t> IndexOf(const std::array<int, N>& bodies, int body) {
  for (std::size_t i = 0; i < N; ++i) {
    if (bodies[i] == body) return i;
  }
  return std::nullopt;
}

}  // namespace detail

// kMasks[t][c]: the mask of table kTableBodies[t] for contributor kContributors[c].
inline constexpr std::array<std::array<Mask, 8>, 9> kMasks = detail::MasksOf(detail::kHouses);

// The mask of a table body's table for a contributor, both chart body numbers; nothing for a
// body that has no table or does not contribute.
constexpr std::optional<Mask> MaskOf(int tableBody, int contributorBody) {
  const auto t = detail::IndexOf(kTableBodies, tableBody);
  const auto c = detail::IndexOf(kContributors, contributorBody);
  if (!t || !c) return std::nullopt;
  return kMasks[*t][*c];
}

// The signs a contributor standing in sign `from` (1..12) marks with a mask: flag per sign.
// Out-of-range signs mark nothing.
constexpr SignCounts Places(const Mask& mask, int from) {
  SignCounts marks{};
  if (from < 1 || from > 12) return marks;
  for (int k = 1; k <= 12; ++k) {
    if (mask[static_cast<std::size_t>(k - 1)] != 1) continue;
    int sign = from + k - 1;
    if (sign > 12) sign -= 12;
    marks[static_cast<std::size_t>(sign - 1)] = 1;
  }
  return marks;
}

// One table (a Bhinna Ashtakavarga) by index into kTableBodies, from the signs of the eight
// contributors given in kContributors order.
constexpr SignCounts Table(std::size_t table, const std::array<int, 8>& contributorSigns) {
  SignCounts counts{};
  for (std::size_t c = 0; c < 8; ++c) {
    const SignCounts marks = Places(kMasks[table][c], contributorSigns[c]);
    for (std::size_t s = 0; s < 12; ++s) counts[s] += marks[s];
  }
  return counts;
}

// The Sarva Ashtakavarga per sign, from the contributors' signs: what the Ashtakavarga page
// prints as its total and what every reading of the Sarva bindus is judged on.
constexpr SignCounts SarvaTotal(const std::array<int, 8>& contributorSigns) {
  SignCounts total{};
  for (std::size_t t = 0; t < kSarvaTables; ++t) {
    const SignCounts counts = Table(t, contributorSigns);
    for (std::size_t s = 0; s < 12; ++s) total[s] += counts[s];
  }
  return total;
}

}  // namespace BeneficPlaceTable
