// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/ChalitPlacement.h"

#include "engine/Functions.h"

namespace ChalitPlacement {

int HouseOf(const std::array<double, 12>& bhavBegin, double longitude) {
  // Unroll the circle at the start of house 1 so that every start and the body lie from
  // there up to a full turn later; the spans then follow each other without a break at 0.
  const double origin = bhavBegin[0];
  const auto unroll = [origin](double x) { return x < origin ? x + 360.0 : x; };
  const double body = unroll(longitude);
  for (int house = 1; house <= 11; ++house) {
    if (unroll(bhavBegin[house - 1]) <= body && body <= unroll(bhavBegin[house])) return house;
  }
  return 12;
}

std::vector<Placement> Placements(int lagnaSign, const std::array<double, 12>& bhavBegin,
                                  const std::array<double, 13>& longitudes) {
  std::vector<Placement> out;
  out.reserve(13);
  out.push_back({Functions::WrapSign(lagnaSign), 0});
  for (int body = 1; body <= 12; ++body) {
    const int house = HouseOf(bhavBegin, longitudes[body]);
    out.push_back({Functions::WrapSign(lagnaSign + house - 1), body});
  }
  return out;
}

}  // namespace ChalitPlacement
