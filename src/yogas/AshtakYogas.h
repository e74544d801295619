// SPDX-License-Identifier: GPL-3.0-or-later
// The yogas read from the ashtakavarga: four that compare the Sarvashtakavarga bindus of
// three fixed groups of four signs, and Kotiswara, a sign with all eight of the Moon's bindus
// while the Moon stands in a kendra.
#pragma once

#include <array>

#include "yogas/YogaSink.h"

class clsPlanets;

namespace CheckYogas {

// In the order they are tested; each uses one string as heading and text key.
inline constexpr std::array<YogaKeys, 5> kAshtakYogaKeys = {{
    {"Damaruka", "Damaruka"},
    {"Kaahala", "Kaahala"},
    {"Veenna", "Veenna"},
    {"Sarvanga", "Sarvanga"},
    {"Kotiswara", "Kotiswara"},
}};

// The group yogas of the bindu totals of signs 12 to 3 (a), 4 to 7 (b) and 8 to 11 (c).
void ReportGroupYogas(int a, int b, int c, YogaSink& sink);

// Builds the chart's ashtakavarga tables, then reports the group yogas and Kotiswara.
void CheckAshtakYogas(clsPlanets& chart, YogaSink& sink);

}  // namespace CheckYogas
