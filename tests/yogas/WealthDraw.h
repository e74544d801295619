// SPDX-License-Identifier: GPL-3.0-or-later
// Random charts for the wealth rules: the seven planets and Rahu share two to four signs, so
// that lords join and houses fill, and stand at degrees where the gopuramsa count and the
// navamsha change.
#pragma once

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "support/RuleChart.h"

namespace yogatest {

class WealthDraw {
 public:
  RuleChartText Next() {
    RuleChartText chart;
    const int lagna = sign_(random_);
    chart.positions.lagna = Place(lagna);
    // Most signs of the pool are kendras or wealth houses of the Lagna, so that the benefics
    // can fill the kendras and lords reach the houses the rules name; Aries is often among
    // them, the only sign with a count of 13.
    static constexpr std::array<int, 8> kHouses = {1, 4, 7, 10, 2, 5, 9, 11};
    std::vector<int> pool;
    const int size = std::uniform_int_distribution<int>{2, 4}(random_);
    for (int i = 0; i < size; ++i) {
      const int kind = std::uniform_int_distribution<int>{0, 9}(random_);
      if (kind < 7) {
        pool.push_back((lagna + kHouses[std::uniform_int_distribution<size_t>{0, 7}(random_)] - 1) % 12);
      } else {
        pool.push_back(kind == 7 ? 0 : sign_(random_));
      }
    }
    std::uniform_int_distribution<size_t> pick{0, pool.size() - 1};
    for (int body = 1; body <= 7; ++body) chart.positions.bodies[body] = Place(pool[pick(random_)]);
    SetRahu(chart, Place(pool[pick(random_)]));
    chart.positions.sunrise = 6.0;
    chart.positions.sunset = 18.0;
    chart.positions.gulika = 15.0;
    return chart;
  }

  static void SetRahu(RuleChartText& chart, double rahu) {
    chart.positions.bodies[8] = rahu;
    chart.positions.bodies[9] = std::fmod(rahu + 180.0, 360.0);
  }

 private:
  // Signs 0..11; the degrees include the gopuramsa anchors and the navamsha bounds.
  double Place(int sign) {
    static constexpr std::array<double, 16> kDegrees = {0.3,  0.6,  0.7,  1.7,      2.2,  2.75, 2.9,  3.15,
                                                        3.8,  4.0,  4.6,  10.0 / 3, 12.5, 20.0, 26.0, 29.99};
    return sign * 30.0 + kDegrees[degree_(random_)];
  }

  std::mt19937 random_{20261212};
  std::uniform_int_distribution<int> sign_{0, 11};
  std::uniform_int_distribution<size_t> degree_{0, 15};
};

}  // namespace yogatest
