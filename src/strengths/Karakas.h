// SPDX-License-Identifier: GPL-3.0-or-later
// The chara karakas of the nine grahas, ranked by how far each has advanced in its sign,
// and the Nav Tara chakra counted from the birth nakshatra. Bodies are chart numbers 1..9
// (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu); tables hold body b at
// index b - 1.
#pragma once

#include <array>
#include <optional>
#include <vector>

class clsPlanets;

namespace Karakas {

// A karaka rank 1..n per graha; empty for a graha outside the scheme.
using Ranks = std::array<std::optional<int>, 9>;

// Ranks values[0..n-1] (the values of bodies 1..n), highest first: the result holds the
// rank of each entry. Values closer than `tolerance` count as equal, and of equal values the
// earlier entry takes the higher rank, so every rank 1..n goes to exactly one entry.
std::vector<int> RankDescending(const std::vector<double>& values, double tolerance);

// The seven chara karakas: the Sun to the Moon by their degree within the sign, compared
// exactly; a longitude that is a whole multiple of 30 other than 0 counts as 30 (the end of
// the sign before), 0 itself counts 0. Rahu and Ketu take no rank.
Ranks SaptaKarakas(const clsPlanets& chart);
// The eight chara karakas: the Sun to Rahu, Rahu counted backwards from the end of its sign
// (30 minus its degree, as the nodes move backwards), values compared within 2e-6 degrees.
// Ketu takes no rank.
Ranks AshtaKarakas(const clsPlanets& chart);

// The 27 nakshatras of the Nav Tara chakra for a Moon in nakshatra 1..27: tara t (0..8) of
// cycle c (0..2) at index t + 9c, so the first cycle starts with the birth nakshatra.
std::array<int, 27> NavTara(int birthNakshatra);

}  // namespace Karakas
