// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/YogaFacts.h"

#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace CheckYogas {

double Longitude(const clsPlanets& chart, int body) {
  // A missing longitude becomes an exception here, so callers can compare the number without
  // testing for absence.
  const std::optional<double> longitude = chart.PlanetLongi(body);
  if (!longitude) throw std::out_of_range("body " + std::to_string(body) + " has no longitude");
  return *longitude;
}

int SignOf(const clsPlanets& chart, int body) { return chart.GetSign(body); }

// The reference itself counts as house 1, hence the minus one: house 3 from sign 11 is 11 + 3 - 1
// = 13, which wraps to 1.
int House(int referenceSign, int h) { return Functions::WrapSign(referenceSign + h - 1); }

bool InHouses(int sign, int referenceSign, std::initializer_list<int> houses) {
  for (int h : houses) {
    if (sign == House(referenceSign, h)) return true;
  }
  return false;
}

int LordOf(int sign) {
  const std::optional<int> lord = clsPlanets::FindRashiLordNo(sign);
  if (!lord) throw std::out_of_range("sign " + std::to_string(sign) + " has no lord");
  return *lord;
}

// Bodies run from 0 for the Lagna through 1 for the Sun to 9 for Ketu. HouseLord is not touched,
// and both Mars fields receive the same sign.
void SetSignVariables(const clsPlanets& chart, ChartFacts& facts) {
  facts.AscSign = SignOf(chart, 0);
  facts.SunSign = SignOf(chart, 1);
  facts.MercurySign = SignOf(chart, 2);
  facts.VenusSign = SignOf(chart, 3);
  facts.MarsSign = SignOf(chart, 4);
  facts.MarsSign2 = SignOf(chart, 4);
  facts.JupiterSign = SignOf(chart, 5);
  facts.SaturnSign = SignOf(chart, 6);
  facts.MoonSign = SignOf(chart, 7);
  facts.RahuSign = SignOf(chart, 8);
  facts.KetuSign = SignOf(chart, 9);
}

}  // namespace CheckYogas
