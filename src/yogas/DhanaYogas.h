// SPDX-License-Identifier: GPL-3.0-or-later
// The wealth yogas of the Yogas page: the DhanaYoga rules bound to the Lagna sign, of which
// the first that holds is reported, then further yogas of wealth, property and family
// support, each on its own.
#pragma once

#include <array>

#include "yogas/YogaSink.h"

class clsPlanets;

namespace CheckYogas {

struct ChartFacts;

// DhanaYoga first, then the further yogas in the order they are tested.
inline constexpr std::array<YogaKeys, 16> kDhanaYogaKeys = {{
    {"DhanaYoga", "DhanaYoga"},
    {"Bahudravyarjan", "Bahudravyarjan"},
    {"AnthyaVayasi", "AnthyaVayasi"},
    {"MatriMoolat", "MatriMoolat"},
    {"KalatraMoolat", "KalatraMoolat"},
    {"AmarAnanta", "AmarAnanta"},
    {"Ayatna", "Ayatna"},
    {"Bhaskara", "Bhaskara"},
    {"Marut", "Marut"},
    {"Budha", "Budha"},
    {"EkaBhagini", "EkaBhagini"},
    {"UttamGraha", "UttamGraha"},
    {"UttamGraha2", "UttamGraha2"},
    {"VichitraSaudha", "VichitraSaudha"},
    {"AyatnaGriha", "AyatnaGriha"},
    {"BandhuPujya", "BandhuPujya"},
}};

// Reads the facts the main rules left: the signs, the lords of houses 1, 2, 4, 5, 7 and 9 to
// 11, and the sign of the third lord.
void CheckDhanaYogas(const clsPlanets& chart, const ChartFacts& facts, YogaSink& sink);

// The DhanaYoga rules one at a time (rule 1..15; any other throws std::out_of_range), and
// Bahudravyarjan, on the facts the main rules left.
inline constexpr int kDhanaRuleCount = 15;
bool DhanaYogaRule(const clsPlanets& chart, const ChartFacts& facts, int rule);
bool Bahudravyarjan(const clsPlanets& chart, const ChartFacts& facts);

// AmarAnanta's score of house 2: for each body from the Sun to Neptune there, 1; 100 more
// when it rules house 1, 2, 4, 5, 9, 10 or 11; 1000 more when it is in its own sign, exalted
// or has directional strength. The yoga wants more than 1100.
int HouseTwoScore(const clsPlanets& chart, const ChartFacts& facts);

}  // namespace CheckYogas
