// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/CheckYogas.h"

#include <stdexcept>

#include "yogas/AshtakYogas.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"
#include "yogas/clsYoga.h"

namespace CheckYogas {

// Runs the yoga engines over one chart, each reporting straight to the sink. The null check comes
// first, so a missing chart leaves the marker untouched.
void PrintAllYogas(const std::shared_ptr<clsPlanets>& chart, QString& rajaYogaMarker,
                   std::shared_ptr<clsYoga>& yogaRules, YogaSink& sink) {
  if (!chart) throw std::logic_error("the yogas were asked of no chart");
  rajaYogaMarker.clear();
  CheckAshtakYogas(*chart, sink);
  // Filled by the main rules and then read by the wealth rules, which therefore must run second.
  ChartFacts facts;
  CheckMainYogas(*chart, facts, rajaYogaMarker, sink);
  CheckDhanaYogas(*chart, facts, sink);
  if (!yogaRules) yogaRules = std::make_shared<clsYoga>(chart);
  yogaRules->CheckAndPrintYoga(sink);
}

}  // namespace CheckYogas
