// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/CheckYogas.h"

#include "yogas/AshtakYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"

namespace CheckYogas {

void PrintAllYogas(clsPlanets& chart, QString& rajaYogaMarker, YogaSink& sink) {
  rajaYogaMarker.clear();
  CheckAshtakYogas(chart, sink);
  ChartFacts facts;
  CheckMainYogas(chart, facts, rajaYogaMarker, sink);
}

}  // namespace CheckYogas
