// SPDX-License-Identifier: GPL-3.0-or-later
// The run of every yoga check of the Yogas page over one chart.
#pragma once

#include <QString>
#include <memory>

class clsPlanets;
class clsYoga;

namespace CheckYogas {

class YogaSink;

// Runs the engines once each, in their fixed order, over the chart in the slot: the
// ashtakavarga yogas, the main rules with the Raja-yoga classes and the Maha yoga, the wealth
// yogas, then the reported set of the yoga rules object, which is made on first use for that
// slot and kept. Every yoga found goes to the sink at once; nothing is collected or sorted.
// The Raja-yoga marker is emptied first, so a page rebuilt for print or PDF finds what the
// screen showed. A failing query or text table ends the run where it happens, by the
// exception, after the yogas reported so far; an empty slot throws std::logic_error.
void PrintAllYogas(const std::shared_ptr<clsPlanets>& chart, QString& rajaYogaMarker,
                   std::shared_ptr<clsYoga>& yogaRules, YogaSink& sink);

}  // namespace CheckYogas
