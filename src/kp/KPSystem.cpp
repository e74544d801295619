// SPDX-License-Identifier: GPL-3.0-or-later
#include "kp/KPSystem.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// Places one chart's points in the Krishnamurti ayanamsa and derives their lords and house
// significations. PlntLongi feeds the signs, nakshatras, sub lords and Pars Fortuna, and fills its
// table on the first request. A sub lord comes from turning a longitude into a nakshatra, then
// into a place from 0 to 120 within it, then walking the Vimshottari spans. The significator tests
// set the points against the cusps, and PlanetIsSignificator and PlanetSignifScore combine them.
constexpr int kPoints = 27;
constexpr int kPointsWithSubLords = 13;  // the Lagna and bodies 1..12
constexpr int kSun = 1, kMoon = 7, kKetu = 9;
// The double nearest to 40/3, as 360.0 / 27 gives it.
constexpr double kNakshatraSpan = 360.0 / 27.0;
// A nakshatra holds 120 units, one for each year of the Vimshottari cycle.
constexpr double kUnitsPerNakshatra = 120.0;

void CheckIndex(int index, int size, const char* member) {
  if (index < 0 || index >= size) {
    throw std::out_of_range(std::string("clsKPSystem::") + member + ": index " + std::to_string(index) +
                            " is outside 0.." + std::to_string(size - 1));
  }
}

int NakshatraOf(double longitude) { return clsKPSystem::NakshatraOfLongitude(longitude); }

int LordOfNakshatra(int nakshatra) { return clsPlanets::NakLordNum(nakshatra).value_or(0); }

}  // namespace

int clsKPSystem::NakshatraOfLongitude(double longitude) {
  // For 100 degrees the quotient is 7.5, so the nakshatra is 8. Nothing wraps here: 360 would give
  // 28.
  return static_cast<int>(std::floor(longitude / kNakshatraSpan)) + 1;
}

clsKPSystem::clsKPSystem(std::shared_ptr<const clsPlanets> chart) : chart_(std::move(chart)) {
  if (!chart_) throw std::invalid_argument("clsKPSystem needs a chart");
}

void clsKPSystem::FillLongitudes() {
  // The Krishnamurti ayanamsa is read once for the whole table.
  const double kpAyanamsha = chart_->KPAyanVal();
  // Filled as a local array first, so an exception midway leaves the table empty and the next
  // request starts again.
  std::array<double, kPoints> longitudes{};
  for (int i = 0; i < kPoints; ++i) longitudes[static_cast<size_t>(i)] = chart_->InKrishnamurti(i, kpAyanamsha);
  longitudes_ = longitudes;
}

double clsKPSystem::PlntLongi(int point) {
  CheckIndex(point, kPoints, "PlntLongi");
  if (!longitudes_) FillLongitudes();
  return (*longitudes_)[static_cast<size_t>(point)];
}

int clsKPSystem::Sign(int point) {
  CheckIndex(point, kPoints, "Sign");
  // Zero marks a sign not yet worked out, as real signs start at 1. A longitude of exactly 30
  // gives sign 2 here, whereas CuspSignLord counts a cusp at 30 in sign 1.
  int& sign = signs_[static_cast<size_t>(point)];
  if (sign == 0) sign = static_cast<int>(std::floor(PlntLongi(point) / 30.0)) + 1;
  return sign;
}

int clsKPSystem::NakOf(int point) { return NakshatraOf(PlntLongi(point)); }

int clsKPSystem::SignLord(int point) { return clsPlanets::SignLord(Sign(point)).value_or(0); }

int clsKPSystem::StarLord(int point) { return LordOfNakshatra(NakOf(point)); }

int clsKPSystem::SubLordOfSpan(int starLord, double b) {
  static constexpr std::array<int, 9> kVimshottariYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};  // Ketu first
  // Written as a negation so that a NaN is turned away too.
  if (!(b > 0.0) || b > kUnitsPerNakshatra) return 0;
  int position = 0;
  // The position found here indexes the planets and the years alike, so both must keep the same
  // order.
  for (int n = 1; n <= 9; ++n) {
    if (Functions::VimOrderPlanet(n) == starLord) position = n;
  }
  if (position == 0) return 0;
  double upper = 0;
  // With the star lord at position 8 and b = 60, the upper bounds run 19, 36, 43, 63, so the lord
  // at position 2 is returned.
  for (int k = 0; k < 9; ++k) {
    const int n = Functions::WrapNine(position + k);
    upper += kVimshottariYears[static_cast<size_t>(n - 1)];
    if (b <= upper) return *Functions::VimOrderPlanet(n);
  }
  return 0;
}

int clsKPSystem::SubLordOfLongitude(double longitude) {
  const int nakshatra = NakshatraOf(longitude);
  // One subtraction rather than a walk round the circle, whose steps would drift.
  const double within = longitude - (nakshatra - 1) * kNakshatraSpan;
  return SubLordOfSpan(LordOfNakshatra(nakshatra), within / kNakshatraSpan * kUnitsPerNakshatra);
}

int clsKPSystem::SubLord(int point) {
  CheckIndex(point, kPointsWithSubLords + 2, "SubLord");
  // Points 13 and 14 must leave here, since the table ends at point 12.
  if (point >= kPointsWithSubLords) return 0;
  if (!subLords_) {
    std::array<int, kPointsWithSubLords> lords{};
    for (int p = 0; p < kPointsWithSubLords; ++p) lords[static_cast<size_t>(p)] = SubLordOfLongitude(PlntLongi(p));
    subLords_ = lords;
  }
  return (*subLords_)[static_cast<size_t>(point)];
}

int clsKPSystem::AgeCuspSubLord(int house) {
  CheckIndex(house, 14, "AgeCuspSubLord");
  if (house == 0 || house == 13) return 0;
  if (!cuspSubLords_) {
    std::array<int, 12> lords{};
    for (int k = 1; k <= 12; ++k) lords[static_cast<size_t>(k - 1)] = SubLordOfLongitude(Cusp(k));
    cuspSubLords_ = lords;
  }
  return (*cuspSubLords_)[static_cast<size_t>(house - 1)];
}

double clsKPSystem::ParsFortLongi() {
  // The raw sum can leave the circle: Lagna 10, Moon 20 and Sun 100 give -70, which wraps to 290.
  if (!parsFortuna_) parsFortuna_ = Functions::WrapLongitude(PlntLongi(0) + PlntLongi(kMoon) - PlntLongi(kSun));
  return *parsFortuna_;
}

double clsKPSystem::Cusp(int house) const {
  if (house < 1 || house > 12) throw std::out_of_range("clsKPSystem: house " + std::to_string(house) + " is no house");
  return chart_->KPHouse(house);
}

int clsKPSystem::CuspSignLord(int house) const {
  return clsPlanets::SignLord(chart_->ConvertRashiNum(Cusp(house))).value_or(0);
}

bool clsKPSystem::Occupies(double b, double e, double longitude) {
  if (b <= e) return b < longitude && longitude < e;
  // With b = 350 and e = 20, the longitudes 350, 355 and 20 are inside and 0 is not.
  return (b <= longitude && longitude < 360.0) || (0.0 < longitude && longitude <= e);
}

bool clsKPSystem::InBhava(double b, double e, double longitude) {
  // Both ends count, so with cusps at 40, 70 and 100 a body at 70 lies in two houses.
  if (b <= e) return b <= longitude && longitude <= e;
  return (b <= longitude && longitude <= 360.0) || (0.0 <= longitude && longitude <= e);
}

bool clsKPSystem::LordOwnsNakshatra(int lord, int nakshatra) {
  // Besides lords 8 and 9, this turns away the 0 that CuspSignLord gives when a cusp has no lord.
  if (lord < kSun || lord > kMoon) return false;
  return nakshatra >= 1 && nakshatra <= 27 && LordOfNakshatra(nakshatra) == lord;
}

bool clsKPSystem::FindSignifCuspLord(int house, int planet) { return CuspSignLord(house) == planet && planet != 0; }

bool clsKPSystem::FindSignIfOccup(int house, int planet) {
  return Occupies(Cusp(house), Cusp(house % 12 + 1), PlntLongi(planet));
}

bool clsKPSystem::FindSignIfNakCusp(int house, int planet) {
  if (planet > kKetu) return false;
  return PlanetINNakof(planet, CuspSignLord(house));
}

bool clsKPSystem::PlanetINNakof(int point, int lord) { return LordOwnsNakshatra(lord, NakOf(point)); }

bool clsKPSystem::FindSignIfNakOccup(int house, int planet) {
  // The planet's star is read in the chart's own ayanamsa, not in the KP longitudes.
  const int nakshatra = chart_->NakOf(planet);
  // The planet may be its own occupant: standing in the house and in its own star, it passes this
  // test as well as FindSignIfOccup.
  for (int occupant = kSun; occupant <= kKetu; ++occupant) {
    if (FindSignIfOccup(house, occupant) && LordOwnsNakshatra(occupant, nakshatra)) return true;
  }
  return false;
}

// True exactly when PlanetSignifScore is above 0, so a test added to one has to be added to the
// other.
bool clsKPSystem::PlanetIsSignificator(int planet, int house) {
  return FindSignifCuspLord(house, planet) || FindSignIfOccup(house, planet) || FindSignIfNakCusp(house, planet) ||
         FindSignIfNakOccup(house, planet);
}

int clsKPSystem::PlanetSignifScore(int planet, int house) {
  return (FindSignifCuspLord(house, planet) ? 9 : 0) + (FindSignIfOccup(house, planet) ? 8 : 0) +
         (FindSignIfNakCusp(house, planet) ? 6 : 0) + (FindSignIfNakOccup(house, planet) ? 7 : 0);
}

bool clsKPSystem::PlanetInBhava(int planet, int house) {
  return InBhava(Cusp(house), Cusp(house % 12 + 1), PlntLongi(planet));
}
