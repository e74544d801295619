// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/library/RuleNotation.h"

#include "engine/Functions.h"
#include "engine/planets.h"

namespace YogaLibrary {

// One is subtracted because the starting sign counts as the 1st. The 10th from Capricorn is 10 +
// 10 - 1 = 19, which wraps to 7, Libra.
int SignFrom(int sign, int k) { return Functions::WrapSign(sign + k - 1); }

int SignOf(const clsPlanets& chart, int body) { return chart.Sign(body); }

// Houses are whole signs: house 1 is the Lagna's entire sign, whatever degree the Lagna has
// reached in it.
int HouseSign(const clsPlanets& chart, int k) { return SignFrom(chart.Sign(kLagna), k); }

// Every sign 1..12 has a lord, so the empty answer never reaches a rule.
int LordOfSign(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

int HouseLord(const clsPlanets& chart, int k) { return LordOfSign(HouseSign(chart, k)); }

int Dispositor(const clsPlanets& chart, int body) { return LordOfSign(chart.Sign(body)); }

bool InHouse(const clsPlanets& chart, int body, int k) { return chart.Sign(body) == HouseSign(chart, k); }

// Passes on the first match, so repeated houses do no harm and an empty list gives false.
bool InHouses(const clsPlanets& chart, int body, std::initializer_list<int> houses) {
  for (int k : houses) {
    if (InHouse(chart, body, k)) return true;
  }
  return false;
}

// The reference's own sign is house 1, so k = 1 asks the same as With.
bool InHouseFrom(const clsPlanets& chart, int body, int k, int reference) {
  return chart.Sign(body) == SignFrom(chart.Sign(reference), k);
}

bool IsSignFrom(const clsPlanets& chart, int sign, int k, int reference) {
  return sign == SignFrom(chart.Sign(reference), k);
}

bool IsSignFrom(const clsPlanets& chart, int sign, std::initializer_list<int> ks, int reference) {
  for (int k : ks) {
    if (IsSignFrom(chart, sign, k, reference)) return true;
  }
  return false;
}

bool Holds(const clsPlanets& chart, int sign, int body) { return chart.Sign(body) == sign; }

bool InSign(const clsPlanets& chart, int body, int sign) { return chart.Sign(body) == sign; }

bool InSigns(const clsPlanets& chart, int body, std::initializer_list<int> signs) {
  for (int sign : signs) {
    if (InSign(chart, body, sign)) return true;
  }
  return false;
}

bool With(const clsPlanets& chart, int a, int b) { return chart.Sign(a) == chart.Sign(b); }

// Only the sign is passed on, so the degree within it has no say here; the same goes for InOwnSign
// and Debilitated.
bool Exalted(const clsPlanets& chart, int body) { return clsPlanets::CheckIfExalted(body, chart.Sign(body)); }

bool InOwnSign(const clsPlanets& chart, int body) { return clsPlanets::CheckOwnHouse(body, chart.Sign(body)); }

bool Debilitated(const clsPlanets& chart, int body) { return clsPlanets::CheckIfDebi(body, chart.Sign(body)); }

bool OwnOrExalted(const clsPlanets& chart, int body) { return InOwnSign(chart, body) || Exalted(chart, body); }

bool Vargottama(const clsPlanets& chart, int body) { return chart.Sign(body) == chart.NavamshSign(body); }

// Compares the lord, not the sign, so a planet ruling two signs passes in the navamsha of either.
bool InOwnNavamsha(const clsPlanets& chart, int body) { return chart.NavamshLord(body) == body; }

bool FullMoon(const clsPlanets& chart) {
  const double arc = Arc(chart, kSun, kMoon);
  // The band is 12 degrees to each side of exact opposition at 180, with both ends left out.
  return arc > 168.0 && arc < 192.0;
}

bool InKendra(const clsPlanets& chart, int body) { return chart.PlanetInKendra(body, kLagna); }

bool InTrikona(const clsPlanets& chart, int body) { return chart.PlanetInTrikona(body, kLagna); }

bool Combust(const clsPlanets& chart, int body) {
  // The Sun is at no distance from itself, so it is answered before the distance is measured.
  if (body == kSun) return false;
  return clsPlanets::CheckIfCombust(chart.LysPlnt(body), body, chart.LysPlnt(kSun));
}

// Direction matters: from 350 to 10 the difference is -340, wrapped to 20, while from 10 to 350 it
// is 340. Swapping the bodies gives the rest of the circle, not the same arc.
double Arc(const clsPlanets& chart, int from, int to) {
  return Functions::WrapDegrees(chart.LysPlnt(to) - chart.LysPlnt(from));
}

}  // namespace YogaLibrary
