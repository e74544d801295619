// SPDX-License-Identifier: GPL-3.0-or-later
// Births that reach the corners of what the time searches meet: both hemispheres and both
// sides of Greenwich, places near and beyond 60 degrees of latitude, the first and last
// minutes of a day, 29 February, near the equinoxes and solstices, and the edges of the
// years the ephemeris covers.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "support/Births.h"
#include "support/RandomBirths.h"
#include "support/ValueTable.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"

inline const std::array<Birth, 24> kWideBirths = {{
    {.day = 27, .month = 7, .year = 1965, .hour = 13, .minutes = 20, .gmt = "5.5", .latDeg = 28, .latMT = 38,
     .longDeg = 77, .longMT = 12},
    {.day = 29, .month = 2, .year = 1948, .hour = 22, .minutes = 10, .gmt = "-3", .latDeg = 34, .latMT = 36,
     .ns = "S", .longDeg = 58, .longMT = 22, .ew = "W"},
    {.day = 1, .month = 1, .year = 1970, .hour = 0, .minutes = 5, .gmt = "0", .latDeg = 51, .latMT = 30, .longDeg = 0,
     .longMT = 7, .ew = "W"},
    {.day = 20, .month = 8, .year = 1985, .hour = 13, .minutes = 45, .gmt = "10", .latDeg = 33, .latMT = 52,
     .ns = "S", .longDeg = 151, .longMT = 12},
    {.day = 30, .month = 11, .year = 2010, .hour = 9, .minutes = 0, .gmt = "-5", .latDeg = 40, .latMT = 43,
     .longDeg = 74, .longMT = 0, .ew = "W"},
    {.day = 12, .month = 6, .year = 2050, .hour = 17, .minutes = 20, .gmt = "9", .latDeg = 35, .latMT = 41,
     .longDeg = 139, .longMT = 41},
    {.day = 15, .month = 3, .year = 1905, .hour = 5, .minutes = 10, .gmt = "1.5", .latDeg = 33, .latMT = 55,
     .ns = "S", .longDeg = 18, .longMT = 25},
    {.day = 29, .month = 2, .year = 2000, .hour = 4, .minutes = 30, .gmt = "-10", .latDeg = 21, .latMT = 18,
     .longDeg = 157, .longMT = 51, .ew = "W"},
    {.day = 31, .month = 12, .year = 2295, .hour = 23, .minutes = 55, .gmt = "0", .latDeg = 64, .latMT = 8,
     .longDeg = 21, .longMT = 56, .ew = "W"},
    {.day = 21, .month = 6, .year = 1990, .hour = 0, .minutes = 0, .gmt = "3", .latDeg = 59, .latMT = 56,
     .longDeg = 30, .longMT = 18},
    {.day = 22, .month = 12, .year = 1975, .hour = 23, .minutes = 59, .gmt = "1", .latDeg = 63, .latMT = 25,
     .longDeg = 10, .longMT = 24},
    {.day = 21, .month = 6, .year = 2003, .hour = 12, .minutes = 0, .gmt = "-3", .latDeg = 54, .latMT = 48,
     .ns = "S", .longDeg = 68, .longMT = 18, .ew = "W"},
    {.day = 29, .month = 2, .year = 1988, .hour = 0, .minutes = 0, .gmt = "5.5", .latDeg = 13, .latMT = 5,
     .longDeg = 80, .longMT = 17},
    {.day = 29, .month = 2, .year = 2024, .hour = 23, .minutes = 59, .gmt = "12", .latDeg = 41, .latMT = 17,
     .ns = "S", .longDeg = 174, .longMT = 46},
    {.day = 14, .month = 4, .year = 1955, .hour = 6, .minutes = 0, .gmt = "5.5", .latDeg = 19, .latMT = 4,
     .longDeg = 72, .longMT = 53},
    {.day = 16, .month = 1, .year = 1930, .hour = 3, .minutes = 30, .gmt = "5.5", .latDeg = 22, .latMT = 34,
     .longDeg = 88, .longMT = 22},
    {.day = 1, .month = 1, .year = 1801, .hour = 12, .minutes = 0, .gmt = "0", .latDeg = 51, .latMT = 28,
     .longDeg = 0, .longMT = 0},
    {.day = 30, .month = 6, .year = 2398, .hour = 18, .minutes = 45, .gmt = "-8", .latDeg = 37, .latMT = 46,
     .longDeg = 122, .longMT = 25, .ew = "W"},
    {.day = 23, .month = 9, .year = 2015, .hour = 6, .minutes = 30, .gmt = "0", .latDeg = 0, .latMT = 0,
     .longDeg = 9, .longMT = 30},
    {.day = 10, .month = 10, .year = 1962, .hour = 18, .minutes = 5, .gmt = "-5", .latDeg = 0, .latMT = 13,
     .ns = "S", .longDeg = 78, .longMT = 31, .ew = "W"},
    {.day = 5, .month = 8, .year = 1999, .hour = 2, .minutes = 15, .gmt = "5.75", .latDeg = 27, .latMT = 42,
     .longDeg = 85, .longMT = 19},
    {.day = 17, .month = 11, .year = 2077, .hour = 19, .minutes = 40, .gmt = "-9.5", .latDeg = 9, .latMT = 0,
     .ns = "S", .longDeg = 139, .longMT = 30, .ew = "W"},
    {.day = 25, .month = 12, .year = 1900, .hour = 11, .minutes = 11, .gmt = "8", .latDeg = 31, .latMT = 57,
     .ns = "S", .longDeg = 115, .longMT = 51},
    {.day = 2, .month = 3, .year = 2166, .hour = 15, .minutes = 25, .gmt = "-1", .latDeg = 64, .latMT = 11,
     .longDeg = 51, .longMT = 43, .ew = "W"},
}};

// The wide births followed by a thousand drawn at random: the list the time searches are
// checked over.
inline std::vector<Birth> WideAndRandomBirths() {
  std::vector<Birth> births(kWideBirths.begin(), kWideBirths.end());
  const std::vector<Birth> drawn = RandomBirths(1000, 20261214);
  births.insert(births.end(), drawn.begin(), drawn.end());
  return births;
}

// One row per birth of WideAndRandomBirths, labelled with its index: each birth is cast on a
// fresh chart with default settings, and `values` reads what the row holds from it.
inline std::vector<ValueRow> RowsOfCastBirths(const std::function<std::vector<double>(clsPlanets&)>& values) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  std::vector<ValueRow> rows;
  const std::vector<Birth> births = WideAndRandomBirths();
  for (std::size_t i = 0; i < births.size(); ++i) {
    clsPlanets chart(settings, messages);
    FillBirth(chart.Person(), births[i]);
    chart.Calculate();
    rows.push_back({QString::number(i), values(chart)});
  }
  return rows;
}
