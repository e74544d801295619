// SPDX-License-Identifier: GPL-3.0-or-later
// Where a body stands: sign, degree within the sign, nakshatra and pada, motion, house.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr double kNakshatraSpan = 360.0 / 27.0;
constexpr double kPadaSpan = 10.0 / 3.0;
constexpr int kNextHour = 13;

void CheckBody(int body, int last, const char* what) {
  if (body < 0 || body > last) {
    throw std::out_of_range(std::string(what) + " body " + std::to_string(body) + " outside 0.." +
                            std::to_string(last));
  }
}

// The sign 1..12 of a longitude. The lets can store 360 (or any number); it is brought into
// [0, 360) first so that it never reads as a thirteenth sign.
int SignOfLongitude(double longitude) {
  return static_cast<int>(std::floor(Functions::WrapLongitude(longitude) / 30.0)) + 1;
}

int NakshatraOfLongitude(double longitude) {
  return static_cast<int>(std::floor(Functions::WrapLongitude(longitude) / kNakshatraSpan)) + 1;
}

}  // namespace

// ---- Caches ----

void clsPlanets::ClearPositionCaches() {
  // A chart moved in time and recast (the transit view, the Muhurtha search) must not
  // answer from its old positions. A calculation forgets the time of day and the upagrahas
  // too (ForgetTimeAndUpagrahas); the name caches live as long as the chart.
  signCache_.fill(0);
  degreeInSignCache_.fill(0.0);
}

void clsPlanets::ForgetPosition(int slot) const {
  if (slot >= 0 && slot < static_cast<int>(signCache_.size())) signCache_[slot] = 0;
  if (slot >= 0 && slot < static_cast<int>(degreeInSignCache_.size())) degreeInSignCache_[slot] = 0.0;
}

// ---- Signs ----

int clsPlanets::Sign(int body) const {
  CheckBody(body, 13, "Sign");
  int& sign = signCache_[body];
  if (sign == 0) sign = SignOfLongitude(LysPlnt(body));
  return sign;
}

int clsPlanets::PlanetSign(int body) const { return Sign(body); }

int clsPlanets::PlanetRashiNum(int body) const { return SignOfLongitude(LysPlnt(body)); }

int clsPlanets::GetSign(int body) const { return PlanetRashiNum(body); }

int clsPlanets::RashiNum() const { return PlanetRashiNum(7); }

double clsPlanets::KrishAmsha(int slot) const {
  CheckBody(slot, 26, "KrishAmsha");
  double& degree = degreeInSignCache_[slot];
  // A body at 0 Aries reads 0, the mark of a cache not yet filled; it is simply recomputed.
  if (degree == 0.0) degree = Functions::WrapDegreeInSign(LysPlnt(slot));
  return degree;
}

int clsPlanets::CountPlanetInSign(int sign) const {
  int count = 0;
  for (int body = 1; body <= 7; ++body) {
    if (Sign(body) == sign) ++count;
  }
  return count;
}

int clsPlanets::SignOccupiedNum(int mode) const {
  const int last = mode == 1 ? 9 : 7;
  std::array<bool, 13> occupied{};
  for (int body = 1; body <= last; ++body) occupied[Sign(body)] = true;
  int count = 0;
  for (bool o : occupied) count += o ? 1 : 0;
  return count;
}

int clsPlanets::PlanetHouse(int body) const {
  return Functions::WrapSign(PlanetRashiNum(body) - PlanetRashiNum(0) + 1);
}

int clsPlanets::FindPlanetDirection(int body) const {
  // Fire, air, water and earth, in the order the signs take them from Aries on.
  static constexpr int kByElement[] = {1, 4, 2, 3};
  return kByElement[(PlanetRashiNum(body) - 1) % 4];
}

bool clsPlanets::PlanetInSameSign(int a, int b) const { return Sign(a) == Sign(b); }

// ---- Nakshatras ----

int clsPlanets::NakOf(int body) const { return NakshatraOfLongitude(LysPlnt(body)); }

int clsPlanets::Nakshatra() const { return NakOf(7); }

int clsPlanets::NakshatraNum(double longitude) { return NakshatraOfLongitude(longitude); }

int clsPlanets::NakPadaNum(double longitude) {
  const double within = Functions::WrapTo(longitude, kNakshatraSpan);
  const int pada = static_cast<int>(std::floor(within / kPadaSpan)) + 1;
  return pada > 4 ? 4 : pada;
}

std::optional<int> clsPlanets::NakLordNum(int nakshatra) {
  if (nakshatra < 1 || nakshatra > 27) return std::nullopt;
  return Functions::VimOrderPlanet(Functions::WrapNine(nakshatra));
}

bool clsPlanets::PlanetINNakof(int body, int lord) const { return NakLordNum(NakOf(body)) == lord; }

// ---- Motion ----

double clsPlanets::HourlyMotion(int body) const { return Functions::ShortArc(LysPlnt(body + kNextHour) - LysPlnt(body)); }

bool clsPlanets::RetroGrade(int body) const {
  CheckBody(body, 13, "RetroGrade");
  // The store holds no later position of the Lagna, and slot 13 is the ayanamsha.
  if (body == 0 || body == 13) return false;
  return HourlyMotion(body) < 0.0;
}

QString clsPlanets::Direction(int body) {
  if (body < 1 || body > 12) return QString();
  if (directWord_.isEmpty() || retroWord_.isEmpty()) {
    directWord_ = GetTextBetween(QStringLiteral("CNVT"), "DIRECT", "GEN").ToText();
    retroWord_ = GetTextBetween(QStringLiteral("CNVT"), "RETRO", "GEN").ToText();
  }
  return HourlyMotion(body) > 0.0 ? directWord_ : retroWord_;
}

double clsPlanets::PlanetSpeed(int body) const {
  if (body >= 1 && body <= 12) return HourlyMotion(body);
  if (body != 0) return 0.0;
  // The Lagna moves about a degree every four minutes and its later place is not stored:
  // cast the chart an hour on and measure.
  clsPlanets work(settings_, messages_, &ephemeris_);
  CopySettingTo(work);
  work.Person().AddMinutes(60);
  work.Calculate();
  return Functions::WrapDegrees(work.LysPlnt(0) - LysPlnt(0));
}
