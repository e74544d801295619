// SPDX-License-Identifier: GPL-3.0-or-later
// Sthana bala, the strength of place, and the five-fold friendship it rests on.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "strengths/shadbala_memo.h"

namespace {

bool IsPlanet(int planet) { return planet >= 1 && planet <= 7; }
bool IsBody(int body) { return body >= 1 && body <= 9; }

// How body a (row) regards body b (column) by nature, bodies 1..9 in chart order (Sun,
// Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu). The model keeps this table of
// its own; the other friendship tables of the program differ from it and stay as they are.
constexpr int kNatural[9][9] = {
    {0, 0, -1, 1, 1, -1, 1, -1, -1},   // Sun
    {1, 0, 1, 0, 0, 0, -1, 0, 0},      // Mercury
    {-1, 1, 0, 0, 0, 1, -1, 1, 1},     // Venus
    {1, -1, 0, 0, 1, 0, 1, -1, 1},     // Mars
    {1, -1, -1, 1, 0, 0, 1, 0, 0},     // Jupiter
    {-1, 1, 1, -1, 0, 0, -1, 1, -1},   // Saturn
    {1, 1, 0, 0, 0, 0, 0, -1, -1},     // Moon
    {-1, 0, 1, -1, 0, 1, -1, 0, -1},   // Rahu
    {-1, 0, 1, 1, 0, -1, -1, -1, 0},   // Ketu
};

// The sidereal point of deepest debilitation of planets 1..7 (index 0 unused); exaltation
// lies opposite.
constexpr double kDebilitation[8] = {0, 190, 345, 177, 118, 275, 20, 213};

// The seven vargas of saptavargaja in their order (D1, D9, D2, D3, D7, D12, D30).
constexpr int kSevenVargas[7] = {1, 6, 2, 3, 5, 8, 13};

// Points for a varga sign by the compound friendship with its lord, 2 down to -2.
double FriendshipPoints(int compound) {
  switch (compound) {
    case 2: return 22.5;
    case 1: return 15;
    case 0: return 7.5;
    case -1: return 3.75;
    default: return 1.875;
  }
}

// 15 when the sign's oddness suits the planet: even for Venus and the Moon, odd for the rest.
double OddEvenPoints(int planet, int sign) {
  if (!IsPlanet(planet)) return 0;
  const bool even = Functions::OddOrEven(sign) == 2;
  const bool wantsEven = planet == 3 || planet == 7;
  return even == wantsEven ? 15 : 0;
}

bool InList(int sign, std::initializer_list<int> signs) {
  for (int s : signs) {
    if (s == sign) return true;
  }
  return false;
}

}  // namespace

double clsShadBala::SBSthanaBala(int planet) {
  double sum = 0;
  for (int option = 1; option <= 6; ++option) sum += Numeric::NumberFromText(GetSubSthanaBala(option, planet));
  return sum;
}

QString clsShadBala::GetSubSthanaBala(int option, int planet) {
  return Remember(ShadBalaMemo::SthanaPart, option, planet, [&] { return SthanaPart(option, planet); });
}

QString clsShadBala::SthanaPart(int option, int planet) {
  switch (option) {
    case 1: return Numeric::NumberToFixed2(UchchaBala(planet));
    case 2: return Numeric::NumberToFixed2(Numeric::NumberFromText(SaptavargajaBala(planet)));
    case 3: return Numeric::NumberToFixed2(OjaYugmaRasiBala(planet));
    case 4: return Numeric::NumberToFixed2(OjaYugmaNavamshaBala(planet));
    case 5: return Numeric::NumberToFixed2(KendradiBala(planet));
    case 6: return Numeric::NumberToFixed2(DrekkanaBala(planet));
    default: throw std::out_of_range("Sthana bala has parts 1 to 6, not " + std::to_string(option));
  }
}

double clsShadBala::UchchaBala(int planet) const {
  if (!IsPlanet(planet)) return 0;
  double arc = std::fmod(std::fabs(Longitude(planet) - kDebilitation[planet]), 360.0);
  if (arc > 180) arc = 360 - arc;
  return arc / 3;
}

QString clsShadBala::SaptavargajaBala(int planet) {
  DoTemporal();
  DoPerma();
  DoPanchadha();
  double sum = 0;
  for (int varga : kSevenVargas) sum += VargaDignityPoints(planet, varga);
  return Numeric::NumberToFixed2(sum);
}

double clsShadBala::VargaDignityPoints(int planet, int varga) const {
  if (!IsPlanet(planet)) return 0;
  const int sign = chart_.PrediVarga(planet, varga).value_or(0);
  if (varga == 1 && chart_.IsMoolTrikona(planet)) return 45;
  // Own signs by the chart's full list, so that Virgo counts as Mercury's own sign.
  if (clsPlanets::CheckOwnHouse(planet, sign)) return 30;
  const int lord = clsPlanets::PlanetRashiLordNum(sign).value_or(0);
  return IsBody(lord) ? FriendshipPoints(Panchadha(planet, lord)) : 0;
}

double clsShadBala::OjaYugmaRasiBala(int planet) const {
  return IsPlanet(planet) ? OddEvenPoints(planet, chart_.Sign(planet)) : 0;
}

double clsShadBala::OjaYugmaNavamshaBala(int planet) const {
  return IsPlanet(planet) ? OddEvenPoints(planet, chart_.NavamshSign(planet)) : 0;
}

double clsShadBala::KendradiBala(int planet) const {
  if (!IsPlanet(planet)) return 0;
  if (chart_.PlanetInKendra(planet, 0)) return 60;
  if (chart_.PlanetInPanaphara(planet)) return 30;
  if (chart_.PlanetInApoklima(planet)) return 15;
  return 0;
}

double clsShadBala::DrekkanaBala(int planet) const {
  if (!IsPlanet(planet)) return 0;
  const double degree = chart_.KrishAmsha(planet);
  switch (planet) {
    case 1: case 4: case 5: return degree <= 10 ? 15 : 0;
    case 2: case 6: return degree > 10 && degree <= 20 ? 15 : 0;
    default: return degree > 20 && degree <= 30 ? 15 : 0;
  }
}

void clsShadBala::DoPerma() {
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) perma_[a][b] = kNatural[a - 1][b - 1];
  }
}

void clsShadBala::DoTemporal() {
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      if (a == b) {
        temporal_[a][b] = 0;
        continue;
      }
      const int distance = Functions::WrapSign(chart_.PlanetRashiNum(b) - chart_.PlanetRashiNum(a));
      const bool friendly = (distance >= 1 && distance <= 3) || (distance >= 9 && distance <= 11);
      temporal_[a][b] = friendly ? 1 : -1;
    }
  }
}

void clsShadBala::DoPanchadha() {
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) panchadha_[a][b] = perma_[a][b] + temporal_[a][b];
  }
}

int clsShadBala::Perma(int a, int b) const { return perma_.at(a).at(b); }
int clsShadBala::Temporal(int a, int b) const { return temporal_.at(a).at(b); }
int clsShadBala::Panchadha(int a, int b) const { return panchadha_.at(a).at(b); }

bool clsShadBala::SignInOwnHouse(int planet, int sign) {
  switch (planet) {
    case 1: return sign == 5;
    case 2: return sign == 3;
    case 3: return sign == 2 || sign == 7;
    case 4: return sign == 1 || sign == 8;
    case 5: return sign == 9 || sign == 12;
    case 6: return sign == 10 || sign == 11;
    case 7: return sign == 4;
    case 8: return sign == 11;
    case 9: return sign == 8;
    default: return false;
  }
}

bool clsShadBala::SignInFriendHouse(int planet, int sign) {
  switch (planet) {
    case 1: return InList(sign, {3, 4, 6, 8, 9, 12});
    case 2: return sign == 4;
    case 3: return InList(sign, {10, 11});
    case 4: return InList(sign, {5, 9, 12});
    case 5: return InList(sign, {1, 5, 8});
    case 6: return sign == 2;
    case 7: return InList(sign, {1, 3, 5, 6, 9, 12});
    case 8: return InList(sign, {7, 10});
    case 9: return sign == 1;
    default: return false;
  }
}

bool clsShadBala::SignInEnemyHouse(int planet, int sign) {
  switch (planet) {
    case 1: return InList(sign, {2, 10, 11});
    case 2: return InList(sign, {1, 8, 9});
    case 3: return InList(sign, {5, 9});
    case 4: return sign == 11;
    case 6: return sign == 5;
    case 8: return InList(sign, {1, 4, 5});
    case 9: return InList(sign, {4, 5});
    default: return false;
  }
}

namespace {

// The compound friendship of a planet with the lord of a sign, when both have an entry.
std::optional<int> CompoundWithLord(const clsShadBala& model, int planet, int sign) {
  const int lord = clsPlanets::PlanetRashiLordNum(sign).value_or(0);
  if (!IsBody(planet) || !IsBody(lord)) return std::nullopt;
  return model.Panchadha(planet, lord);
}

}  // namespace

bool clsShadBala::SignInAdhiMitraHouse(int planet, int sign, int) const {
  return CompoundWithLord(*this, planet, sign) == 2;
}
bool clsShadBala::SignInMitraHouse(int planet, int sign, int) const {
  return CompoundWithLord(*this, planet, sign) == 1;
}
bool clsShadBala::SignInSamaHouse(int planet, int sign, int) const {
  return CompoundWithLord(*this, planet, sign) == 0;
}
bool clsShadBala::SignInSatruHouse(int planet, int sign, int) const {
  return CompoundWithLord(*this, planet, sign) == -1;
}
bool clsShadBala::SignInAdhiSatruHouse(int planet, int sign, int) const {
  return CompoundWithLord(*this, planet, sign) == -2;
}
