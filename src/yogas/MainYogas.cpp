// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/MainYogas.h"

#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

bool Dignified(int body, int sign) { return clsPlanets::CheckIfExalted(body, sign) || clsPlanets::CheckOwnHouse(body, sign); }

void CheckMainYogas(const clsPlanets& chart, ChartFacts& facts, QString& rajaYogaMarker, YogaSink& sink) {
  // The rules count houses from these signs, so they must be set first.
  SetSignVariables(chart, facts);
  MainRun run{chart, facts, rajaYogaMarker, sink};
  // Goes before the next two: they read the house lords it stores, and rule 59 needs HouseLord[3]
  // left as a sign, not a body.
  RunMainRulesI(run);
  RunMainRulesII(run);
  RunMainRulesIII(run);
  RunRajaYogaChain(run);
  CheckMahaYoga(run);
}

}  // namespace CheckYogas
