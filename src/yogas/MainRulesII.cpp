// SPDX-License-Identifier: GPL-3.0-or-later
// Main rules 28 to 50: the Moon's flanking yogas, yogas of the bodies' spread over the signs,
// and yogas of the lords of the Lagna, the trines and houses 10 and 11.
#include <cmath>
#include <cstdlib>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

namespace {

// The seven bodies whose sign passes the test.
template <class Test>
int CountSeven(const MainRun& r, Test test) {
  int count = 0;
  for (int body = kSun; body <= kMoon; ++body) count += test(r.S(body)) ? 1 : 0;
  return count;
}

// Rules 28 to 33.
void MoonFlanksAndSpread(MainRun& r) {
  const ChartFacts& f = r.f;
  // Measured from the Moon: a planet from Mercury to Saturn in the 2nd sign gives Sunapha, in
  // the 12th Anapha; the first that fits reports.
  const int moonSignsPassed = static_cast<int>(std::floor(Longitude(r.chart, kMoon) / 30.0));
  for (const auto& [rule, offset] : {std::pair{28, 2}, std::pair{29, 12}}) {
    const int sign = Functions::WrapSign(moonSignsPassed + offset);
    for (int body = kMercury; body <= kSaturn; ++body) {
      if (r.S(body) == sign) {
        r.Report(rule);
        break;
      }
    }
  }

  // The tenth lord and four or more of the seven in its sign (the lord counts itself).
  const int tenthLordSign = r.S(f.HouseLord[10]);
  if (CountSeven(r, [&](int s) { return s == tenthLordSign; }) - 1 > 3) r.Report(30);
  if (CountSeven(r, [](int s) { return s % 2 == 0; }) == 7) r.Report(31);
  if (r.S(kVenus) == f.AscSign && r.S(kMercury) == f.AscSign && r.InHouse(kJupiter, {1, 4, 7, 10})) r.Report(32);

  // Anivahuppu: a body with four of the other eight (nodes included) one to six sign numbers
  // below it and four one to six above, none in its own sign. Plain differences of sign
  // numbers: Aries and Pisces are eleven apart.
  for (int i = kSun; i <= kKetu; ++i) {
    int below = 0;
    int above = 0;
    for (int j = kSun; j <= kKetu; ++j) {
      if (j == i) continue;
      const int d = r.S(i) - r.S(j);
      if (d == 0) break;
      if (d > 0 && d < 7) {
        ++below;
      } else if (d > -7 && d < 0) {
        ++above;
      }
    }
    if (below == 4 && above == 4) r.Report(33);
  }
}

// Rules 34 to 41.
void PlacementYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  // Bhagya: Jupiter, the significator of fortune, with the lord of the 9th in the 11th. Where
  // Jupiter rules the 9th itself, it needs only to stand there.
  const int ninthLordSign = r.S(f.HouseLord[9]);
  if (f.JupiterSign == ninthLordSign && ninthLordSign == r.H(11)) r.Report(34);

  if (r.InHouse(kJupiter, {5, 6, 7}) && r.InHouse(kMercury, {5, 6, 7}) && r.InHouse(kVenus, {5, 6, 7}) &&
      r.InHouse(kMoon, {5, 6, 7}) && r.InHouse(kSaturn, {1, 3, 11}) && r.InHouse(kRahu, {1, 3, 11}) &&
      r.InHouse(kSun, {1, 3, 11})) {
    r.Report(35);
  }

  if (OneOf(f.AscSign, {2, 5, 8, 11}) && r.InHouse(kVenus, {1, 4, 7, 10}) && r.InHouse(kMoon, {1, 5, 9}) &&
      r.InHouse(kJupiter, {9}) && r.InHouse(kSaturn, {10})) {
    r.Report(36);
  }
  if (f.JupiterSign == f.AscSign && f.MoonSign == r.H(7) && f.SunSign == r.H(2)) r.Report(37);

  // A plain difference of longitudes, which tells nothing of the Moon's phase.
  if (std::abs(Longitude(r.chart, kMoon) - Longitude(r.chart, kSun)) <= 180 && r.InHouse(kMoon, {12}) &&
      r.InHouse(kJupiter, {12}) && r.InHouse(r.f.HouseLord[11], {9})) {
    r.Report(38);
  }
  if (CountSeven(r, [](int s) { return OneOf(s, {12, 1, 2, 7}); }) == 7) r.Report(39);
  if (r.InHouse(f.HouseLord[1], {1, 4, 10}) && r.InHouse(f.HouseLord[5], {1, 4, 10}) &&
      r.InHouse(f.HouseLord[9], {1, 4, 10})) {
    r.Report(40);
  }

  const int tenthLordSign = r.S(f.HouseLord[10]);
  if (r.InHouse(kRahu, {11}) && clsPlanets::CheckIfExalted(f.HouseLord[10], tenthLordSign) &&
      InHouses(tenthLordSign, r.S(kSaturn), {4, 7})) {
    r.Report(41);
  }
}

// Saturn in house 1, 4 or 11 from x, or in the 7th from x with Mars in y; or Mars in house
// 6, 7 or 10 from y.
bool ArishtaTerm(const ChartFacts& f, int x, int y) {
  return InHouses(f.SaturnSign, x, {1, 4, 11}) || (f.SaturnSign == House(x, 7) && f.MarsSign2 == y) ||
         InHouses(f.MarsSign2, y, {10, 6, 7});
}

// Rules 42 to 50.
void DignityYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  // Venus is passed in both tests, so Saturn has to stand in a sign of Venus's dignity.
  if (Dignified(kVenus, r.S(kVenus)) && Dignified(kVenus, r.S(kSaturn))) r.Report(42);

  // The sign after Jupiter's plus one, not wrapped: houses 12, 3, 6 and 9 pass.
  const int jupiterNext = static_cast<int>(std::floor(Longitude(r.chart, kJupiter) / 30.0)) + 2;
  if (Dignified(kJupiter, r.S(kJupiter)) && InHouses(jupiterNext, f.AscSign, {4, 7, 10, 1})) r.Report(43);

  if (r.InHouse(kSaturn, {3, 6, 10, 11}) && r.InHouse(kMars, {3, 6, 10, 11}) && r.InHouse(kSun, {3, 6, 10, 11}) &&
      (r.InHouse(kRahu, {3, 6, 10, 11}) || r.InHouse(kKetu, {3, 6, 10, 11}))) {
    r.Report(44);
  }
  if (ArishtaTerm(f, f.MoonSign, f.VenusSign) && ArishtaTerm(f, f.VenusSign, f.MoonSign)) r.Report(45);
  if (OneOf(f.AscSign, {5, 8, 11}) && InHouses(r.S(f.HouseLord[11]), f.MoonSign, {1, 4, 7, 10})) r.Report(46);

  const int ninthLord = f.HouseLord[9];
  if (Dignified(ninthLord, r.S(ninthLord)) && r.InHouse(ninthLord, {1, 4, 7, 10, 5, 9})) r.Report(47);
  const int moonJupiter = std::abs(f.MoonSign - f.JupiterSign);
  if (Dignified(ninthLord, r.S(ninthLord)) && r.InHouse(ninthLord, {1, 4, 5, 7, 9, 10}) &&
      (moonJupiter == 4 || moonJupiter == 6 || moonJupiter == 8)) {
    r.Report(48);
  }
  if (CountSeven(r, [&](int s) { return InHouses(s, f.AscSign, {1, 4, 7, 10}); }) == 7) r.Report(49);

  const int lagnaLord = f.HouseLord[1];
  if (Dignified(lagnaLord, r.S(lagnaLord)) && Dignified(kMoon, f.MoonSign) && Dignified(kSun, f.SunSign) &&
      r.InHouse(lagnaLord, {1, 4, 5, 7, 9, 10}) && InHouses(f.MoonSign, f.AscSign, {1, 4, 5, 7, 9, 10}) &&
      InHouses(f.SunSign, f.AscSign, {1, 4, 5, 7, 9, 10})) {
    r.Report(50);
  }
}

}  // namespace

void RunMainRulesII(MainRun& run) {
  MoonFlanksAndSpread(run);
  PlacementYogas(run);
  DignityYogas(run);
}

}  // namespace CheckYogas
