// SPDX-License-Identifier: GPL-3.0-or-later
// The Bhinna Ashtakavarga tables: for each of nine bodies, the benefic places that the
// seven planets and the Lagna give counted from their own signs, and the totals per sign.
#include <stdexcept>
#include <string>

#include "engine/planets.h"
#include "platform/Numeric.h"

namespace {

// Contributors in the order every table lists them: Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Lagna (chart body numbers).
constexpr int kContributors[8] = {1, 7, 4, 2, 5, 3, 6, 0};

// A table: the body it belongs to and, per contributor, the benefic houses counted from the
// contributor's sign (0 ends a list).
struct BinduTable {
  int body;
  int houses[8][13];
};

constexpr BinduTable kTables[9] = {
    {1,  // Sun
     {{1, 2, 4, 7, 8, 9, 10, 11},
      {3, 6, 10, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {3, 5, 6, 9, 10, 11, 12},
      {5, 6, 9, 11},
      {6, 7, 12},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {3, 4, 6, 10, 11, 12}}},
    {7,  // Moon
     {{3, 6, 7, 8, 10, 11},
      {1, 3, 6, 7, 10, 11},
      {2, 3, 5, 6, 9, 10, 11},
      {1, 3, 4, 5, 7, 8, 10, 11},
      {1, 4, 7, 8, 10, 11, 12},
      {3, 4, 5, 7, 9, 10, 11},
      {3, 5, 6, 11},
      {3, 6, 10, 11}}},
    {4,  // Mars
     {{3, 5, 6, 10, 11},
      {3, 6, 11},
      {1, 2, 4, 7, 8, 10, 11},
      {3, 5, 6, 11},
      {6, 10, 11, 12},
      {6, 8, 11, 12},
      {1, 4, 7, 8, 9, 10, 11},
      {1, 3, 6, 10, 11}}},
    {2,  // Mercury
     {{5, 6, 9, 11, 12},
      {2, 4, 6, 8, 10, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {1, 3, 5, 6, 9, 10, 11, 12},
      {6, 8, 11, 12},
      {1, 2, 3, 4, 5, 8, 9, 11},
      {1, 2, 4, 7, 8, 9, 10, 11},
      {1, 2, 4, 6, 8, 10, 11}}},
    {5,  // Jupiter
     {{1, 2, 3, 4, 7, 8, 9, 10, 11},
      {2, 5, 7, 9, 11},
      {1, 2, 4, 7, 8, 10, 11},
      {1, 2, 4, 5, 6, 9, 10, 11},
      {1, 2, 3, 4, 7, 8, 10, 11},
      {2, 5, 6, 9, 10, 11},
      {3, 5, 6, 12},
      {1, 2, 4, 5, 6, 7, 9, 10, 11}}},
    {3,  // Venus
     {{8, 11, 12},
      {1, 2, 3, 4, 5, 8, 9, 11, 12},
      {3, 5, 6, 9, 11, 12},
      {3, 5, 6, 9, 11},
      {5, 8, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9, 10, 11},
      {3, 4, 5, 8, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9, 11}}},
    {6,  // Saturn
     {{1, 2, 4, 7, 8, 10, 11},
      {3, 6, 11},
      {3, 5, 6, 10, 11, 12},
      {6, 8, 9, 10, 11, 12},
      {5, 6, 11, 12},
      {6, 11, 12},
      {3, 5, 6, 11},
      {1, 3, 4, 6, 10, 11}}},
    {8,  // Rahu
     {{1, 2, 3, 5, 7, 8, 10},
      {1, 3, 5, 7, 8, 9, 10},
      {2, 3, 5, 7, 12},
      {2, 4, 7, 8, 12},
      {1, 3, 4, 6, 8},
      {6, 7, 11, 12},
      {3, 5, 7, 10, 11, 12},
      {3, 4, 5, 9, 12}}},
    {0,  // Lagna
     {{3, 4, 6, 10, 11, 12},
      {3, 6, 10, 11, 12},
      {1, 3, 6, 10, 11},
      {1, 2, 4, 6, 8, 10, 11},
      {1, 2, 4, 5, 6, 7, 9, 10, 11},
      {1, 2, 3, 4, 5, 8, 9},
      {1, 3, 4, 6, 10, 11},
      {3, 6, 10, 11}}},
};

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
  int signs[8];
  for (int c = 0; c < 8; ++c) signs[c] = PlanetRashiNum(kContributors[c]);
  ashtak_.fill(0);
  for (const BinduTable& table : kTables) {
    for (int c = 0; c < 8; ++c) {
      std::array<int, 12> flags{};
      for (int house : table.houses[c]) {
        if (house != 0) flags[house - 1] = 1;
      }
      AshComp(flags, signs[c]);
    }
    for (int sign = 1; sign <= 12; ++sign) {
      ashVarga_[table.body][sign] = ashtak_[sign];
      ashtak_[sign] = 0;
    }
  }
  // The planets' and Rahu's tables; the Lagna's (body 0) is not part of the total.
  for (int sign = 1; sign <= 12; ++sign) {
    int total = 0;
    for (int body = 1; body <= 9; ++body) total += ashVarga_[body][sign];
    ashTotal_[sign] = static_cast<int16_t>(total);
  }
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
