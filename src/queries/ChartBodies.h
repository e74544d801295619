// SPDX-License-Identifier: GPL-3.0-or-later
// Body numbers of the chart, for rules that name bodies in their tests.
#pragma once

namespace ChartBodies {

inline constexpr int kLagna = 0;
inline constexpr int kSun = 1;
inline constexpr int kMercury = 2;
inline constexpr int kVenus = 3;
inline constexpr int kMars = 4;
inline constexpr int kJupiter = 5;
inline constexpr int kSaturn = 6;
inline constexpr int kMoon = 7;
inline constexpr int kRahu = 8;
inline constexpr int kKetu = 9;
// Sun to Pluto: the bodies the counting findings walk.
inline constexpr int kLastBody = 12;

}  // namespace ChartBodies
