// SPDX-License-Identifier: GPL-3.0-or-later
// The chart facts the yoga rules share: the signs of the bodies, houses counted from a sign,
// the lords of houses, and the record the main rules keep of them for the engines that run
// after them on the same chart.
#pragma once

#include <array>
#include <initializer_list>

class clsPlanets;

namespace CheckYogas {

// Filled afresh by every run of the yoga checks. The eleven signs are set before the first
// main rule and never change; the house lords are written by particular rules, some of them
// first with the lord of a house (a body 1..7) and then with the sign that lord stands in.
// After the main rules HouseLord[1], [2] and [4] to [11] hold lords, HouseLord[3] holds the
// sign of the third lord, and HouseLord[12] is read by nothing further.
struct ChartFacts {
  int AscSign = 0;
  int SunSign = 0;
  int MercurySign = 0;
  int VenusSign = 0;
  int MarsSign = 0;
  int MarsSign2 = 0;
  int JupiterSign = 0;
  int SaturnSign = 0;
  int MoonSign = 0;
  int RahuSign = 0;
  int KetuSign = 0;
  // By house 1..12; index 0 is unused.
  std::array<int, 13> HouseLord{};
};

// A body's sidereal longitude (0 the Lagna); a body never cast throws std::out_of_range.
double Longitude(const clsPlanets& chart, int body);
// The sign 1..12 a body stands in: Int(longitude / 30) + 1.
int SignOf(const clsPlanets& chart, int body);
// The sign of house h counted from a reference sign, the reference itself being house 1.
int House(int referenceSign, int h);
// The sign stands in one of the houses counted from the reference sign.
bool InHouses(int sign, int referenceSign, std::initializer_list<int> houses);
// The lord (a body 1..7) of a sign 1..12; anything else throws std::out_of_range.
int LordOf(int sign);
// The eleven signs, read from the chart in the order of the record.
void SetSignVariables(const clsPlanets& chart, ChartFacts& facts);

}  // namespace CheckYogas
