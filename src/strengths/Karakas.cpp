// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/Karakas.h"

#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace Karakas {

// Ranks bodies by their degree within the sign and lists the nakshatras from the birth one.
// SaptaKarakas and AshtaKarakas collect degrees in body order, so that position i stands for body
// i + 1; RanksOf has RankDescending rank them and copies the result into a nine-slot table, where
// the slots of unranked bodies stay empty.
std::vector<int> RankDescending(const std::vector<double>& values, double tolerance) {
  // Insertion in body order: an entry goes before the first one it clearly exceeds, so an
  // equal one that came earlier stays ahead of it.
  std::vector<size_t> order;
  for (size_t i = 0; i < values.size(); ++i) {
    // For values 10, 20, 20 with no tolerance the order grows from {0} to {1, 0} to {1, 2, 0}.
    auto at = order.begin();
    while (at != order.end() && values[*at] >= values[i] - tolerance) ++at;
    order.insert(at, i);
  }
  std::vector<int> ranks(values.size());
  // Turns the order round, from entry by place to place by entry: {1, 2, 0} yields ranks {3, 1,
  // 2}.
  for (size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<int>(r) + 1;
  return ranks;
}

namespace {

Ranks RanksOf(const std::vector<double>& degrees, double tolerance) {
  Ranks ranks;
  const std::vector<int> ranked = RankDescending(degrees, tolerance);
  for (size_t i = 0; i < ranked.size(); ++i) ranks[i] = ranked[i];
  return ranks;
}

double Longitude(const clsPlanets& chart, int body) {
  const std::optional<double> longitude = chart.PlanetLongi(body);
  if (!longitude) throw std::logic_error("the chart has no position for a karaka");
  return *longitude;
}

}  // namespace

Ranks SaptaKarakas(const clsPlanets& chart) {
  std::vector<double> degrees;
  for (int body = 1; body <= 7; ++body) degrees.push_back(Functions::WrapDegreeInSign(Longitude(chart, body)));
  return RanksOf(degrees, 0.0);
}

Ranks AshtaKarakas(const clsPlanets& chart) {
  std::vector<double> degrees;
  for (int body = 1; body <= 7; ++body) degrees.push_back(chart.KrishAmsha(body));
  degrees.push_back(30.0 - chart.KrishAmsha(8));
  return RanksOf(degrees, 2e-6);
}

std::array<int, 27> NavTara(int birthNakshatra) {
  std::array<int, 27> cells{};
  // From nakshatra 26 the cells run 26, 27, 1, 2 and so on.
  for (int i = 0; i < 27; ++i) cells[static_cast<size_t>(i)] = Functions::WrapNakshatra(birthNakshatra + i);
  return cells;
}

}  // namespace Karakas
