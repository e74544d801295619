// SPDX-License-Identifier: GPL-3.0-or-later
// Where a body stands from a reference sign, natural benefics and malefics, and the
// Parashari aspects, all counted by whole signs.
#include <array>
#include <initializer_list>
#include <span>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "texts/Functions2.h"

namespace {

// The k-th sign from sign r (the 1st is r itself).
int SignFrom(int r, int k) { return Functions::WrapSign(r + k - 1); }

bool InHousesFrom(double sign, int r, std::span<const int> houses) {
  for (int k : houses) {
    if (sign == SignFrom(r, k)) return true;
  }
  return false;
}

// The signs, counted from its own, that a planet aspects; none for the Lagna and the outer
// planets. Rahu and Ketu aspect the 7th.
constexpr std::array<int, 1> kSeventh{7};
constexpr std::array<int, 3> kMars{4, 7, 8};
constexpr std::array<int, 3> kJupiter{5, 7, 9};
constexpr std::array<int, 3> kSaturn{3, 7, 10};
// Retrograde, each of Mars's aspects falls one sign further; Saturn's 3rd and 7th move on
// and its 10th stays.
constexpr std::array<int, 3> kMarsRetrograde{5, 8, 9};
constexpr std::array<int, 3> kSaturnRetrograde{4, 8, 10};

std::span<const int> AspectedHouses(int aspector) {
  switch (aspector) {
    case 1: case 2: case 3: case 7: case 8: case 9: return kSeventh;
    case 4: return kMars;
    case 5: return kJupiter;
    case 6: return kSaturn;
    default: return {};
  }
}

constexpr std::array<int, 4> kKendras{1, 4, 7, 10};
constexpr std::array<int, 3> kTrikonas{1, 5, 9};
constexpr std::array<int, 3> kTrikas{6, 8, 12};
constexpr std::array<int, 4> kPanapharas{2, 5, 8, 11};
constexpr std::array<int, 4> kApoklimas{3, 6, 9, 12};

}  // namespace

bool clsPlanets::PlanetBenefic(int body) { return body == 2 || body == 3 || body == 5 || body == 7; }

bool clsPlanets::PlanetMalefic(int body) {
  return body == 1 || body == 4 || body == 6 || body == 8 || body == 9;
}

int clsPlanets::RashiClass(int sign) { return Functions2::SignModality(sign); }

std::optional<int> clsPlanets::HouseClass(int house) {
  // Kendra, panaphara and apoklima houses repeat as the sign classes do.
  const int c = Functions2::SignModality(house);
  if (c == 0) return std::nullopt;
  return c;
}

bool clsPlanets::PlanetInKendra(int body, int reference) const {
  return InHousesFrom(Sign(body), Sign(reference), kKendras);
}

bool clsPlanets::PlanetInTrikona(int body, int reference) const {
  return InHousesFrom(Sign(body), Sign(reference), kTrikonas);
}

bool clsPlanets::PlanetInTrika(int body, int reference) const {
  return InHousesFrom(Sign(body), Sign(reference), kTrikas);
}

bool clsPlanets::PlanetInPanaphara(int body) const { return InHousesFrom(Sign(body), Sign(0), kPanapharas); }

bool clsPlanets::PlanetInApoklima(int body) const { return InHousesFrom(Sign(body), Sign(0), kApoklimas); }

bool clsPlanets::PlanetWithBenefic(int body) const {
  bool with = false;
  for (int b : {5, 3, 2, 7}) with = PlanetInSameSign(body, b) || with;
  return with;
}

bool clsPlanets::PlanetWithMalefic(int body) const {
  bool with = false;
  for (int b : {1, 4, 6, 8, 9}) with = PlanetInSameSign(body, b) || with;
  return with;
}

bool clsPlanets::IfPlanetAspects(int body, int aspector) const {
  const std::span<const int> houses = AspectedHouses(aspector);
  if (houses.empty()) return false;
  return InHousesFrom(PlanetSign(body), PlanetSign(aspector), houses);
}

bool clsPlanets::CheckIfPlanetAspects(int aspected, int aspector) const {
  if (aspector < 1 || aspector > 7) return false;
  return InHousesFrom(Sign(aspected), Sign(aspector), AspectedHouses(aspector));
}

bool clsPlanets::CheckMaleficAspects(int body, double sign) const {
  if (body != 4 && body != 6) return false;
  const bool retrograde = RetroGrade(body);
  const std::span<const int> houses = body == 4 ? (retrograde ? std::span<const int>(kMarsRetrograde) : kMars)
                                                : (retrograde ? std::span<const int>(kSaturnRetrograde) : kSaturn);
  return InHousesFrom(sign, Sign(body), houses);
}

std::optional<bool> clsPlanets::AspectedByEnemy(int body) const {
  bool aspected = false;
  for (int candidate : {1, 7, 2, 3, 8, 9, 4, 5, 6}) {
    if (IsPlanetEnemy(body, candidate) && IfPlanetAspects(body, candidate)) aspected = true;
  }
  if (aspected) return true;
  return std::nullopt;
}

bool clsPlanets::PlanetAspectedByNatBenefic(int body) const {
  bool aspects = false;
  for (int b : {5, 3, 7, 2}) aspects = CheckIfPlanetAspects(b, body) || aspects;
  return aspects;
}

bool clsPlanets::PlanetAspectedByNatMalefic(int body) const {
  bool aspects = false;
  for (int b : {6, 1, 4}) aspects = CheckIfPlanetAspects(b, body) || aspects;
  return aspects;
}
