// SPDX-License-Identifier: GPL-3.0-or-later
// Places near and beyond the polar circle, where the Sun's day is long or short and its
// crossings of the horizon are slow and shallow: 66 20 N, 66 33 N and 69 39 N, each with its
// zone clock. A benchmark times them beside an ordinary place.
#pragma once

#include <array>

#include "support/Births.h"

inline const std::array<Birth, 3> kNorthernPlaces = {{
    {.gmt = QStringLiteral("1"), .latDeg = 66, .latMT = 20, .longDeg = 14, .longMT = 10},
    {.gmt = QStringLiteral("2"), .latDeg = 66, .latMT = 33, .longDeg = 25, .longMT = 50},
    {.gmt = QStringLiteral("1"), .latDeg = 69, .latMT = 39, .longDeg = 18, .longMT = 57},
}};
