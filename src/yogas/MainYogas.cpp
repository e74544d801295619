// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/MainYogas.h"

#include "yogas/MainRules.h"

namespace CheckYogas {

void CheckMainYogas(const clsPlanets& chart, ChartFacts& facts, YogaSink& sink) {
  SetSignVariables(chart, facts);
  MainRun run{chart, facts, sink};
  RunMainRulesI(run);
}

}  // namespace CheckYogas
