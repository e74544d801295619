// SPDX-License-Identifier: GPL-3.0-or-later
// The Bhava Chalit chart: each body shown in the house whose span of the zodiac holds it,
// rather than in the house of its sign.
#pragma once

#include <array>
#include <vector>

namespace ChalitPlacement {

// The house 1..12 whose span holds a sidereal longitude (degrees). bhavBegin[k] is the start
// of house k + 1 in sidereal degrees, 0 up to 360, as the chart's BhavBegin(k) gives it.
// The circle is cut at the start of house 1, so a body just below that start counts as a
// full turn later and falls in house 12. Houses 1 to 11 hold both ends of their span and
// house 12 only what lies above its start; a body exactly on the start of house k (2..12)
// therefore stays in house k - 1, one on the start of house 1 is in house 1.
int HouseOf(const std::array<double, 12>& bhavBegin, double longitude);

// One text to write into a chart control: the body (0 Lagna .. 12 Pluto) and the sign
// (1..12) of the house it stands in.
struct Placement {
  int sign;
  int body;
  bool operator==(const Placement&) const = default;
};

// What a Bhava Chalit chart shows, in the order it is written: the Lagna first, in house 1
// (sign lagnaSign), then bodies 1 to 12 in body order, each in the sign of its house counted
// from lagnaSign. longitudes is indexed by body number; entry 0 (the Lagna) is not read.
std::vector<Placement> Placements(int lagnaSign, const std::array<double, 12>& bhavBegin,
                                  const std::array<double, 13>& longitudes);

}  // namespace ChalitPlacement
