// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's construction and the Jaimini sign aspects.
#include "jaimini/JaiminiSystem.h"

#include <array>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// Row s - 1: the three signs that aspect sign s. Movable signs take the fixed signs but the
// one that follows them, fixed signs the movable ones but the one before them, and dual
// signs the other three duals; no sign aspects itself.
constexpr std::array<std::array<int, 3>, 12> kAspectingSigns{{
    {5, 8, 11},
    {4, 7, 10},
    {6, 9, 12},
    {2, 8, 11},
    {1, 7, 10},
    {3, 9, 12},
    {2, 5, 11},
    {1, 4, 10},
    {3, 6, 12},
    {2, 5, 8},
    {1, 4, 7},
    {3, 6, 9},
}};

constexpr std::array<int, 5> kMalefics{1, 4, 6, 8, 9};
constexpr std::array<int, 4> kBenefics{2, 3, 5, 7};

}  // namespace

clsJaiminiSystem::clsJaiminiSystem(ChartSource chart) : chart_(std::move(chart)) {
  // The tables kept from creation, in this order. Every other value is computed when it is
  // asked for.
  JaiminiPadaPopular();
  JaiminiPadaConditional();
  DashaDurationRBNS();
  SetSequenceSthira(2);
  SetSequenceSthira(1);
  SetSequenceDrig();
  DrigBuilt.Record(1);
  SetHouseVarnadas();
}

int clsJaiminiSystem::SignAt(int offset) const { return Functions::WrapSign(Chart().Sign(0) + offset % 12); }

int clsJaiminiSystem::PlanetSign(int body) const { return body >= 1 && body <= 9 ? Chart().Sign(body) : 0; }

int clsJaiminiSystem::OccupantCount(int sign) const {
  int count = 0;
  for (int planet = 1; planet <= 9; ++planet) count += PlanetSign(planet) == sign ? 1 : 0;
  return count;
}

bool clsJaiminiSystem::JAspectedBy(int sign, int planet) const {
  if (sign < 1 || sign > 12 || planet < 1 || planet > 9) return false;
  const int from = Chart().Sign(planet);
  for (int aspecting : kAspectingSigns.at(static_cast<std::size_t>(sign - 1))) {
    if (aspecting == from) return true;
  }
  return false;
}

bool clsJaiminiSystem::SignAspects(int from, int target) {
  if (target < 1 || target > 12) return false;
  for (int aspecting : kAspectingSigns.at(static_cast<std::size_t>(target - 1))) {
    if (aspecting == from) return true;
  }
  return false;
}

bool clsJaiminiSystem::JAspByMalefic(int sign) const {
  for (int planet : kMalefics) {
    if (JAspectedBy(sign, planet)) return true;
  }
  return false;
}

bool clsJaiminiSystem::JAspByBenefic(int sign) const {
  for (int planet : kBenefics) {
    if (JAspectedBy(sign, planet)) return true;
  }
  return false;
}
