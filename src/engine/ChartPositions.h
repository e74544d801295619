// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

// Sidereal positions handed to a chart in place of the ephemeris and its own house
// division: what a test or a tool that has positions from elsewhere gives
// clsPlanets::CastFromPositions. Longitudes are degrees, brought into [0, 360) on entry.
struct ChartPositions {
  double lagna = 0;
  // Bodies by their chart number, 1 Sun .. 12 Pluto (Sun, Mercury, Venus, Mars, Jupiter,
  // Saturn, Moon, Rahu, Ketu, Uranus, Neptune, Pluto); index 0 is not read.
  std::array<double, 13> bodies{};
  // The same bodies an hour later, for speeds and retrogression; when absent every body
  // stands still.
  std::optional<std::array<double, 13>> nextHour;
  // The chart's ayanamsha (longitude store slot 13). The positions are sidereal already.
  double ayanamsha = 0;

  // The Midheaven. The houses are divided from the Lagna and the Midheaven as a
  // calculation divides them; when absent the Midheaven is taken 90 degrees behind the
  // Lagna, which gives twelve houses of 30 degrees with the Lagna in the middle of the first.
  std::optional<double> midheaven;
  // House cusps given outright in place of the division: index i (1..11) is the middle of
  // house i + 1. Index 0 is not read, as cusp 0 is always the Lagna; cusp 12 repeats it.
  std::optional<std::array<double, 12>> cusps;
  // Bhava begins 0..11 given outright; when absent they are the midpoints of the cusps.
  std::optional<std::array<double, 12>> bhavaBegins;
  // KP cusps 0..12 (0 the Lagna, 1..12 the cusps of houses 1..12); when absent KP cusp 0
  // is the Lagna and KP cusp i is house cusp i - 1.
  std::optional<std::array<double, 13>> kpCusps;

  // Sunrise and sunset of the birth day as clock times (hours.minutes), given outright in
  // place of the searches; each one given is kept as the chart's until it is cast again.
  std::optional<double> sunrise;
  std::optional<double> sunset;
  // Gulika's longitude given outright in place of its computation from the day's parts.
  std::optional<double> gulika;

  double obliquity = 23.4392911;  // degrees; the value at 2000 January 1.5
  double siderealTime = 0;        // hours
};
