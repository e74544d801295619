// SPDX-License-Identifier: GPL-3.0-or-later
// Births drawn at random over 1900-2100, over both hemispheres and both sides of Greenwich,
// each with the standard time of its longitude. The seed decides the list, so a benchmark or
// a test that asks again gets the same births.
#pragma once

#include <QString>
#include <cstddef>
#include <random>
#include <vector>

#include "support/Births.h"

inline std::vector<Birth> RandomBirths(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<Birth> list(count);
  for (Birth& b : list) {
    b.year = between(1900, 2100);
    b.month = between(1, 12);
    b.day = between(1, 28);
    b.hour = between(0, 23);
    b.minutes = between(0, 59);
    b.latDeg = between(0, 59);
    b.latMT = between(0, 59);
    b.ns = between(0, 1) ? QStringLiteral("N") : QStringLiteral("S");
    b.longDeg = between(0, 179);
    b.longMT = between(0, 59);
    b.ew = between(0, 1) ? QStringLiteral("E") : QStringLiteral("W");
    const int zone = (b.longDeg + 7) / 15;
    b.gmt = QString::number(b.ew == QStringLiteral("E") ? zone : -zone);
  }
  return list;
}
