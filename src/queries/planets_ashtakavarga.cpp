// SPDX-License-Identifier: GPL-3.0-or-later
// The Bhinna Ashtakavarga tables: for each of nine bodies, the benefic places that the
// seven planets and the Lagna give counted from their own signs, and the totals per sign.
#include <array>
#include <stdexcept>
#include <string>

#include "engine/planets.h"
#include "platform/Numeric.h"
#include "queries/BeneficPlaceTable.h"

namespace {

void CheckIndex(int index, int last, const char* what) {
  if (index < 0 || index > last) {
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside 0.." +
                            std::to_string(last));
  }
}

}  // namespace

void clsPlanets::AshComp(const std::array<int, 12>& flags, int refSign) {
  if (refSign < 1 || refSign > 12) {
    throw std::out_of_range("AshComp: reference sign " + std::to_string(refSign) + " outside 1..12");
  }
  for (int k = 1; k <= 12; ++k) {
    if (flags[k - 1] != 1) continue;
    int sign = refSign + k - 1;
    if (sign > 12) sign -= 12;
    ++ashtak_[sign];
  }
}

void clsPlanets::AshTable() {
  using BeneficPlaceTable::kContributors;
  std::array<int, 8> signs{};
  for (std::size_t c = 0; c < 8; ++c) signs[c] = PlanetRashiNum(kContributors[c]);
  ashtak_.fill(0);
  for (std::size_t t = 0; t < BeneficPlaceTable::kTableBodies.size(); ++t) {
    for (std::size_t c = 0; c < 8; ++c) AshComp(BeneficPlaceTable::kMasks[t][c], signs[c]);
    const int body = BeneficPlaceTable::kTableBodies[t];
    for (int sign = 1; sign <= 12; ++sign) {
      ashVarga_[body][sign] = ashtak_[sign];
      ashtak_[sign] = 0;
    }
  }
  // The Sarva total the Ashtakavarga page prints: Rahu's and the Lagna's tables stay out.
  const BeneficPlaceTable::SignCounts total = BeneficPlaceTable::SarvaTotal(signs);
  for (int sign = 1; sign <= 12; ++sign) ashTotal_[sign] = static_cast<int16_t>(total[static_cast<std::size_t>(sign - 1)]);
}

int clsPlanets::Ashtak(int index) const {
  CheckIndex(index, 12, "Ashtak");
  return ashtak_[index];
}

void clsPlanets::setAshtak(int index, double value) {
  CheckIndex(index, 12, "Ashtak");
  ashtak_[index] = Numeric::ToInt16(value);
}

int clsPlanets::AshTotal(int sign) const {
  CheckIndex(sign, 13, "AshTotal");
  return ashTotal_[sign];
}

void clsPlanets::setAshTotal(int sign, double value) {
  CheckIndex(sign, 13, "AshTotal");
  ashTotal_[sign] = Numeric::ToInt16(value);
}

int clsPlanets::AshVarga(int body, int sign) const {
  CheckIndex(body, 10, "AshVarga body");
  CheckIndex(sign, 13, "AshVarga sign");
  return ashVarga_[body][sign];
}

void clsPlanets::setAshVarga(int body, int sign, double value) {
  CheckIndex(body, 10, "AshVarga body");
  CheckIndex(sign, 13, "AshVarga sign");
  ashVarga_[body][sign] = Numeric::ToInt16(value);
}
