// SPDX-License-Identifier: GPL-3.0-or-later
// The two reductions (shodhana) of a planet's Ashtakavarga table and the pindas read from
// the reduced table. The Trikona reduction works on the four trines of signs, the
// Ekadhipatya reduction on the five pairs of signs that one planet rules; the pindas weigh
// the reduced bindus by planet and by sign.
#pragma once

#include <array>
#include <utility>

#include "queries/BeneficPlaceTable.h"

namespace Ashtakavarga {

// Bindus by sign: counts[s - 1] belongs to sign s (1 Aries .. 12 Pisces).
using SignCounts = BeneficPlaceTable::SignCounts;
// The signs of the seven planets by chart body number: signs[b - 1] is the sign (1..12) of
// body b, 1 Sun .. 7 Moon.
using PlanetSigns = std::array<int, 7>;
// Whether a sign holds at least one of the seven planets, by sign as SignCounts.
using Occupancy = std::array<bool, 12>;

// Trikona reduction.
enum class TrikonaRule { RemoveAll, SubtractLeast, Keep };

// The rule for a trine's three counts. All equal: remove all. None empty: subtract the
// least. One empty sign: keep, even when the other two are equal. Two empty signs: remove
// all, which clears the third.
TrikonaRule ChooseTrikonaRule(int a, int b, int c);
// The trine's counts after the rule.
std::array<int, 3> ApplyTrikonaRule(TrikonaRule rule, int a, int b, int c);
// The table after reducing each trine (1-5-9, 2-6-10, 3-7-11, 4-8-12).
SignCounts TrikonaReduction(const SignCounts& bindus);

// Ekadhipatya reduction.

// The signs that hold at least one of the seven planets; Rahu, Ketu and the Lagna occupy
// nothing. Signs outside 1..12 are passed over.
Occupancy OccupiedSigns(const PlanetSigns& signs);
// A pair of signs of one lord, first sign P with count a and second Q with count b: their
// counts after the reduction. A pair with an empty sign, or with both signs occupied, is
// left as it is.
std::pair<int, int> ReduceSignPair(int a, int b, bool pOccupied, bool qOccupied);
// The Trikona-reduced table after reducing the pairs of Mars (1, 8), Venus (2, 7), Mercury
// (3, 6), Jupiter (9, 12) and Saturn (10, 11); Cancer and Leo are copied.
SignCounts EkadhipatyaReduction(const SignCounts& trikona, const Occupancy& occupied);

// Pindas of a fully reduced table.

// The weight of each planet, by chart body number 1..7 at index b - 1.
inline constexpr std::array<int, 7> kGrahaMultiplier = {5, 5, 7, 8, 10, 5, 5};
// The weight of each sign, by sign as SignCounts.
inline constexpr std::array<int, 12> kRasiMultiplier = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};

struct Pindas {
  int graha = 0;
  int rasi = 0;
  int shodhya = 0;
  bool operator==(const Pindas&) const = default;
};

// For each of the seven planets, the reduced bindus of its sign times its weight: a sign
// that holds two planets counts twice, once with each weight.
int GrahaPinda(const SignCounts& reduced, const PlanetSigns& signs);
// Each sign's reduced bindus times the sign's weight.
int RasiPinda(const SignCounts& reduced);
// The Graha and Rasi pindas and their sum, the Shodhya pinda.
Pindas PindasOf(const SignCounts& reduced, const PlanetSigns& signs);

}  // namespace Ashtakavarga
