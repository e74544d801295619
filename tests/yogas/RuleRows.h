// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of yoga-rule cases: a chart in the rule-chart text, the rules that hold on it and
// the rules that do not, each read by name through the rule object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/RuleChart.h"
#include "yogas/clsYoga.h"

namespace yogatest {

struct RuleRow {
  std::string chart;
  std::vector<std::string_view> holds;
  std::vector<std::string_view> fails = {};
};

inline void CheckRows(std::span<const RuleRow> rows) {
  RuleCharts charts;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RuleRow& row = rows[i];
    const std::shared_ptr<clsPlanets> slot = charts.Build(row.chart);
    const clsYoga yoga(slot);
    for (std::string_view name : row.holds) {
      EXPECT_TRUE(yoga.Rule(name)) << "row " << i << ", " << name << " should hold: " << row.chart;
    }
    for (std::string_view name : row.fails) {
      EXPECT_FALSE(yoga.Rule(name)) << "row " << i << ", " << name << " should not hold: " << row.chart;
    }
  }
}

}  // namespace yogatest
