// SPDX-License-Identifier: GPL-3.0-or-later
// Vehicle (Vahana) yogas: house 4 and its lord, exchanges of lords, and Venus, the Moon and
// Jupiter strong in chosen houses.
#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Each lord stands in the other's house.
bool LordsPlaced(const clsPlanets& c, int lord, int house, int otherLord, int otherHouse) {
  return InHouse(c, HouseLord(c, lord), house) && InHouse(c, HouseLord(c, otherLord), otherHouse);
}

bool Vahana2(const clsPlanets& c) {
  if (!OwnOrExalted(c, kVenus) && !OwnOrExalted(c, kMoon)) return false;
  return InHouseFrom(c, kMoon, 7, kVenus) || InHouseFrom(c, kMoon, 3, kVenus) || InHouseFrom(c, kVenus, 3, kMoon) ||
         (InHouse(c, kMoon, 2) && InHouse(c, kVenus, 2));
}
bool Vahana3(const clsPlanets& c) {
  return InHouse(c, HouseLord(c, 4), 1) && InHouse(c, HouseLord(c, 9), 1) &&
         IsSignFrom(c, HouseSign(c, 4), {1, 5, 7, 9}, kJupiter);
}
bool Vahana4(const clsPlanets& c) {
  return With(c, kJupiter, HouseLord(c, 4)) && InHouses(c, kJupiter, {1, 4, 5, 7, 9, 10});
}
bool Vahana5(const clsPlanets& c) {
  return OwnOrExalted(c, kVenus) && InHouse(c, kVenus, 4) && Exalted(c, HouseLord(c, 4));
}
bool Vahana6(const clsPlanets& c) {
  return OwnOrExalted(c, kVenus) && HouseLord(c, 4) == kVenus && InHouses(c, kVenus, {9, 10, 11});
}
// The Moon rules house 4 only with Aries rising, and is strong only in Cancer or Taurus,
// never in houses 9 to 11 then: as its conditions stand this yoga never holds.
bool Vahana7(const clsPlanets& c) {
  return Arc(c, kSun, kMoon) >= 72.0 && OwnOrExalted(c, kMoon) && HouseLord(c, 4) == kMoon &&
         InHouses(c, kMoon, {9, 10, 11});
}
bool Vahana8(const clsPlanets& c) {
  return InSign(c, kLagna, kCancer) && InSign(c, kMercury, kLibra) && InSign(c, kVenus, kLibra) &&
         !InSigns(c, kJupiter, {kTaurus, kLeo, kVirgo, kSagittarius});
}
bool Vahana9(const clsPlanets& c) {
  return OwnOrExalted(c, kJupiter) && InHouse(c, kJupiter, 4) && OwnOrExalted(c, kVenus) && InHouse(c, kVenus, 7) &&
         OwnOrExalted(c, kSaturn);
}
bool Vahana10(const clsPlanets& c) { return LordsPlaced(c, 4, 9, 9, 4); }
bool Vahana11(const clsPlanets& c) { return LordsPlaced(c, 4, 11, 11, 4); }
bool Vahana12(const clsPlanets& c) { return LordsPlaced(c, 4, 5, 5, 4); }
bool Vahana13(const clsPlanets& c) {
  return LordsPlaced(c, 4, 1, 1, 4) &&
         (InHouses(c, kJupiter, {1, 4, 5, 7, 9, 10}) || InHouses(c, kVenus, {1, 5, 7, 9}));
}
bool Vahana14(const clsPlanets& c) { return LordsPlaced(c, 5, 9, 9, 10); }
bool Vahana15(const clsPlanets& c) { return LordsPlaced(c, 9, 9, 1, 1); }

constexpr LibraryRule kRules[] = {
    {"Vahana2", Vahana2},   {"Vahana3", Vahana3},   {"Vahana4", Vahana4},   {"Vahana5", Vahana5},
    {"Vahana6", Vahana6},   {"Vahana7", Vahana7},   {"Vahana8", Vahana8},   {"Vahana9", Vahana9},
    {"Vahana10", Vahana10}, {"Vahana11", Vahana11}, {"Vahana12", Vahana12}, {"Vahana13", Vahana13},
    {"Vahana14", Vahana14}, {"Vahana15", Vahana15},
};

}  // namespace

std::span<const LibraryRule> VehicleYogas() { return kRules; }

}  // namespace YogaLibrary
