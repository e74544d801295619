// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class clsPlanets;

namespace YogaLibrary {

// The body stands in the mild band of its sign: 9 to 9.5 degrees of an odd sign, 20.5 to 21
// of an even one, both ends in. A body number outside 0..12 throws std::out_of_range.
bool MriduAmsha(const clsPlanets& chart, int body);

}  // namespace YogaLibrary
