// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the written forms of degrees, hours and signs.
#include <cmath>

#include "engine/planets.h"

double clsPlanets::ConvertRashiNum(double x) const {
  double a = x / 30.0;
  if (a != std::floor(a)) a = std::floor(a) + 1;
  return a;
}

double clsPlanets::MinToDec(double x) const {
  const double whole = std::trunc(x);
  return whole + (x - whole) / 0.6;
}
