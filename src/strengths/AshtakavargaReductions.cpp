// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/AshtakavargaReductions.h"

#include <algorithm>
#include <cstddef>

namespace Ashtakavarga {

namespace {

// Reduces a table of twelve sign counts in two passes and weighs the result into pindas.
// TrikonaReduction comes first; its output and the occupancy from OccupiedSigns feed
// EkadhipatyaReduction, and PindasOf reads what that returns. No state is held and each step
// returns a new value, so the caller is responsible for the order. Signs are numbered from 1, and
// At turns them into indexes without a check, so a sign must be within 1..12 before it gets there.
std::size_t At(int sign) { return static_cast<std::size_t>(sign - 1); }

// The pairs of signs ruled by one planet: Mars, Venus, Mercury, Jupiter, Saturn.
constexpr std::pair<int, int> kLordPairs[5] = {{1, 8}, {2, 7}, {3, 6}, {9, 12}, {10, 11}};

}  // namespace

TrikonaRule ChooseTrikonaRule(int a, int b, int c) {
  if (a == b && b == c) return TrikonaRule::RemoveAll;
  // Three zeros have already left through the equality test, so this count is 0, 1 or 2.
  const int empty = (a == 0) + (b == 0) + (c == 0);
  if (empty == 0) return TrikonaRule::SubtractLeast;
  // One empty sign leaves the trine as it is; with two, the lone count is cleared too.
  return empty == 1 ? TrikonaRule::Keep : TrikonaRule::RemoveAll;
}

std::array<int, 3> ApplyTrikonaRule(TrikonaRule rule, int a, int b, int c) {
  switch (rule) {
    case TrikonaRule::RemoveAll: return {0, 0, 0};
    case TrikonaRule::Keep: return {a, b, c};
    case TrikonaRule::SubtractLeast: {
      const int least = std::min({a, b, c});
      // Counts 5, 3, 4 become 2, 0, 1: at least one sign of the trine ends up empty.
      return {a - least, b - least, c - least};
    }
  }
  return {a, b, c};
}

SignCounts TrikonaReduction(const SignCounts& bindus) {
  SignCounts reduced{};
  for (int first = 1; first <= 4; ++first) {
    const int second = first + 4;
    const int third = first + 8;
    const int a = bindus[At(first)];
    const int b = bindus[At(second)];
    const int c = bindus[At(third)];
    const std::array<int, 3> trine = ApplyTrikonaRule(ChooseTrikonaRule(a, b, c), a, b, c);
    reduced[At(first)] = trine[0];
    reduced[At(second)] = trine[1];
    reduced[At(third)] = trine[2];
  }
  return reduced;
}

Occupancy OccupiedSigns(const PlanetSigns& signs) {
  Occupancy occupied{};
  for (int sign : signs) {
    if (sign >= 1 && sign <= 12) occupied[At(sign)] = true;
  }
  return occupied;
}

std::pair<int, int> ReduceSignPair(int a, int b, bool pOccupied, bool qOccupied) {
  if (a == 0 || b == 0 || (pOccupied && qOccupied)) return {a, b};
  if (!pOccupied && !qOccupied) {
    if (a == b) return {0, 0};
    // With both signs vacant the larger keeps only its excess: 5 and 3 give 2 and 0.
    return a > b ? std::pair{a - b, 0} : std::pair{0, b - a};
  }
  // The occupied first sign keeps its count and the second loses that many, not below 0: 3 and 5
  // give 3 and 2, while 5 and 3 give 5 and 0.
  if (pOccupied) return a >= b ? std::pair{a, 0} : std::pair{a, b - a};
  // Only the second sign is occupied; a larger first sign drops to the second's count.
  return a <= b ? std::pair{0, b} : std::pair{b, b};
}

SignCounts EkadhipatyaReduction(const SignCounts& trikona, const Occupancy& occupied) {
  SignCounts reduced = trikona;
  for (const auto& [p, q] : kLordPairs) {
    const auto [newP, newQ] = ReduceSignPair(trikona[At(p)], trikona[At(q)], occupied[At(p)], occupied[At(q)]);
    reduced[At(p)] = newP;
    reduced[At(q)] = newQ;
  }
  return reduced;
}

int GrahaPinda(const SignCounts& reduced, const PlanetSigns& signs) {
  int sum = 0;
  for (std::size_t planet = 0; planet < signs.size(); ++planet) {
    const int sign = signs[planet];
    // The range check also keeps At inside the table; a planet without a valid sign adds nothing.
    if (sign >= 1 && sign <= 12) sum += reduced[At(sign)] * kGrahaMultiplier[planet];
  }
  return sum;
}

int RasiPinda(const SignCounts& reduced) {
  int sum = 0;
  for (std::size_t s = 0; s < reduced.size(); ++s) sum += reduced[s] * kRasiMultiplier[s];
  return sum;
}

Pindas PindasOf(const SignCounts& reduced, const PlanetSigns& signs) {
  Pindas pindas;
  pindas.graha = GrahaPinda(reduced, signs);
  pindas.rasi = RasiPinda(reduced);
  pindas.shodhya = pindas.graha + pindas.rasi;
  return pindas;
}

}  // namespace Ashtakavarga
