// SPDX-License-Identifier: GPL-3.0-or-later
// The run of every yoga check of the Yogas page over one chart.
#pragma once

#include <QString>

class clsPlanets;

namespace CheckYogas {

class YogaSink;

// Runs the engines once each, in their fixed order: the ashtakavarga yogas, then the main
// rules. Every yoga found goes to the sink at once; nothing is collected or sorted. The
// Raja-yoga marker is emptied first, so a page rebuilt for print or PDF finds what the
// screen showed. A failing query or text table ends the run where it happens, by the
// exception, after the yogas reported so far.
void PrintAllYogas(clsPlanets& chart, QString& rajaYogaMarker, YogaSink& sink);

}  // namespace CheckYogas
