// SPDX-License-Identifier: GPL-3.0-or-later
// The main list of yoga rules of the Yogas page, tested in a fixed order on one chart; each
// rule that holds is reported at once.
#pragma once

#include <array>

#include "yogas/YogaSink.h"

class clsPlanets;

namespace CheckYogas {

struct ChartFacts;

// By rule: rule n at index n - 1.
inline constexpr std::array<YogaKeys, 27> kMainYogaKeys = {{
    {"Gajkeshari", "Gajakeshari"},
    {"Amala", "Amala"},
    {"Chandradhi", "Chandradhi"},
    {"Lagnadhi", "Lagnadhi"},
    {"Vasumati", "Vasumati"},
    {"Ruchaka", "Ruchaka"},
    {"Bhadra", "Bhadra"},
    {"Hamsa", "Hamsa"},
    {"Malavya", "Malavya"},
    {"Shasha", "Shasha"},
    {"Shakata", "Shakata"},
    {"Kemadruma", "Kemadruma"},
    {"DainyaYoga", "DainyaYoga"},
    {"KhalaYoga", "KhalaYoga"},
    {"HarshaYoga", "HarshaYoga"},
    {"SaralaYoga", "SaralaYoga"},
    {"VimalYoga", "VimalaYoga"},
    {"VipreetRajaYoga", "VipreetaRajaYoga"},
    {"BudhAditya", "BudhAditya"},
    {"VidyaYoga", "VidyaYoga"},
    {"KahalaYoga", "Kahala"},
    {"ChandraMangala", "ChandraMangalaYoga"},
    {"GuruMangala", "GuruMangalaYoga"},
    {"Jeeva", "JeevaYoga"},
    {"Ubhaychari", "UbhaychariYoga"},
    {"SubhavesiYoga", "SubhavesiYoga"},
    {"SubhavasiYoga", "SubhavasiYoga"},
}};

// Sets the sign facts, then tests the rules in order. The house lords the rules write stay in
// `facts` for the engines that run after this one.
void CheckMainYogas(const clsPlanets& chart, ChartFacts& facts, YogaSink& sink);

}  // namespace CheckYogas
