// SPDX-License-Identifier: GPL-3.0-or-later
// Random charts for sweeps over the rule library: uniform signs, and degrees within the sign
// from a set that meets the hora, navamsha and other varga bounds.
#pragma once

#include <array>
#include <cmath>
#include <random>

#include "support/RuleChart.h"

namespace yogatest {

class RandomCharts {
 public:
  RuleChartText Next() {
    RuleChartText chart;
    chart.positions.lagna = Place();
    for (int body = 1; body <= 8; ++body) chart.positions.bodies[body] = Place();
    SetRahu(chart, chart.positions.bodies[8]);
    chart.positions.sunrise = 6.0;
    chart.positions.sunset = 18.0;
    chart.positions.gulika = Place();
    chart.day = coin_(random_) == 1;
    return chart;
  }
  double Place() {
    static constexpr std::array<double, 12> kDegrees = {0,          10.0 / 3,   20.0 / 3,   10, 40.0 / 3, 50.0 / 3,
                                                        20,         70.0 / 3,   80.0 / 3,   12.5, 15, 29.99};
    return sign_(random_) * 30.0 + kDegrees[degree_(random_)];
  }
  static void SetRahu(RuleChartText& chart, double rahu) {
    chart.positions.bodies[8] = rahu;
    chart.positions.bodies[9] = std::fmod(rahu + 180.0, 360.0);
  }

 private:
  std::mt19937 random_{20240613};
  std::uniform_int_distribution<int> sign_{0, 11};
  std::uniform_int_distribution<size_t> degree_{0, 11};
  std::uniform_int_distribution<int> coin_{0, 1};
};

}  // namespace yogatest
