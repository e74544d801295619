// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the main rule list share while they run on one chart. Private to the
// yoga engines.
#pragma once

#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"

namespace CheckYogas {

struct MainRun {
  const clsPlanets& chart;
  ChartFacts& f;
  YogaSink& sink;

  void Report(int rule) const { sink.Report(kMainYogaKeys.at(static_cast<size_t>(rule - 1))); }
  int S(int body) const { return SignOf(chart, body); }
  // The sign of house h from the Lagna.
  int H(int h) const { return House(f.AscSign, h); }
};

// Rules 1 to 27, Gajakeshari to Subhavasi.
void RunMainRulesI(MainRun& run);

}  // namespace CheckYogas
