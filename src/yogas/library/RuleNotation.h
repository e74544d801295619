// SPDX-License-Identifier: GPL-3.0-or-later
// The words the library's yoga rules are written in: bodies, signs counted from a sign,
// houses and their lords, company, dignity and arcs, each a plain question to the chart.
#pragma once

#include <initializer_list>

class clsPlanets;

namespace YogaLibrary {

// Bodies by chart number. The seven planets are Sun to Moon, in this order.
inline constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6,
                     kMoon = 7, kRahu = 8, kKetu = 9;
inline constexpr std::initializer_list<int> kSevenPlanets = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon};

// Signs by number.
inline constexpr int kAries = 1, kTaurus = 2, kGemini = 3, kCancer = 4, kLeo = 5, kVirgo = 6, kLibra = 7,
                     kScorpio = 8, kSagittarius = 9, kCapricorn = 10, kAquarius = 11, kPisces = 12;

// The k-th sign from a sign, the sign itself being the 1st.
int SignFrom(int sign, int k);
// The sign a body stands in (0 the Lagna).
int SignOf(const clsPlanets& chart, int body);
// The sign of house k, counted from the Lagna's sign.
int HouseSign(const clsPlanets& chart, int k);
// The lord (a body 1..7) of house k.
int HouseLord(const clsPlanets& chart, int k);
// The lord of a sign 1..12.
int LordOfSign(int sign);
// The lord of the sign a body stands in.
int Dispositor(const clsPlanets& chart, int body);

// The body stands in house k; in one of the houses.
bool InHouse(const clsPlanets& chart, int body, int k);
bool InHouses(const clsPlanets& chart, int body, std::initializer_list<int> houses);
// The body stands in house k counted from another body's sign.
bool InHouseFrom(const clsPlanets& chart, int body, int k, int reference);
// The sign is the k-th from a body's sign; one of the k-th signs.
bool IsSignFrom(const clsPlanets& chart, int sign, int k, int reference);
bool IsSignFrom(const clsPlanets& chart, int sign, std::initializer_list<int> ks, int reference);
// The sign holds the body.
bool Holds(const clsPlanets& chart, int sign, int body);
// The body stands in the sign; in one of the signs.
bool InSign(const clsPlanets& chart, int body, int sign);
bool InSigns(const clsPlanets& chart, int body, std::initializer_list<int> signs);
// Both stand in one sign (a body is always with itself).
bool With(const clsPlanets& chart, int a, int b);

// Dignity in the sign the body stands in.
bool Exalted(const clsPlanets& chart, int body);
bool InOwnSign(const clsPlanets& chart, int body);
bool Debilitated(const clsPlanets& chart, int body);
// In its own sign or exalted; in the same sign in the navamsha as in the chart; in a
// navamsha it rules itself.
bool OwnOrExalted(const clsPlanets& chart, int body);
bool Vargottama(const clsPlanets& chart, int body);
bool InOwnNavamsha(const clsPlanets& chart, int body);
// The Moon more than 168 and less than 192 degrees ahead of the Sun.
bool FullMoon(const clsPlanets& chart);
// In house 1, 4, 7 or 10; in house 1, 5 or 9.
bool InKendra(const clsPlanets& chart, int body);
bool InTrikona(const clsPlanets& chart, int body);

// Combust by the Sun, measured the short way round; the Sun itself never is.
bool Combust(const clsPlanets& chart, int body);

// How far the second body stands ahead of the first, in degrees 0 up to 360.
double Arc(const clsPlanets& chart, int from, int to);

}  // namespace YogaLibrary
