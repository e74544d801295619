// SPDX-License-Identifier: GPL-3.0-or-later
// Places near and beyond the polar circles, where the Sun's day is long or short and its
// crossings of the horizon are slow and shallow, each with its zone clock: 66 20 N, 66 33 N
// and 69 39 N in the north, and in the south, where the long day falls in December, 66 17 S,
// 67 36 S and 68 35 S (three Antarctic stations). A benchmark times them beside an ordinary
// place.
#pragma once

#include <array>

#include "support/Births.h"

inline const std::array<Birth, 6> kPolarPlaces = {{
    {.gmt = QStringLiteral("1"), .latDeg = 66, .latMT = 20, .longDeg = 14, .longMT = 10},
    {.gmt = QStringLiteral("2"), .latDeg = 66, .latMT = 33, .longDeg = 25, .longMT = 50},
    {.gmt = QStringLiteral("1"), .latDeg = 69, .latMT = 39, .longDeg = 18, .longMT = 57},
    {.gmt = QStringLiteral("8"), .latDeg = 66, .latMT = 17, .ns = QStringLiteral("S"), .longDeg = 110, .longMT = 32},
    {.gmt = QStringLiteral("5"), .latDeg = 67, .latMT = 36, .ns = QStringLiteral("S"), .longDeg = 62, .longMT = 52},
    {.gmt = QStringLiteral("7"), .latDeg = 68, .latMT = 35, .ns = QStringLiteral("S"), .longDeg = 77, .longMT = 58},
}};
