// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The count of whole nakshatra quarters (0..107) before a longitude: the nakshatra is
// count / 4 + 1 and its pada count % 4 + 1. A longitude on a quarter's start is in the
// quarter it begins, and 360 reads as 0; nothing for a longitude that is no number. The one
// pada rule of the program: clsPlanets::NakPadaOfLongitude reads it too.
std::optional<int> NakQuarterCount(double longitude);
