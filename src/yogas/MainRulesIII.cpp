// SPDX-License-Identifier: GPL-3.0-or-later
// Main rules 51 to 71: yogas of strong planets in kendras and trines, the nodes' arcs,
// planets in fall, the hemmed Lagna and Moon, divisional signs and the lords' exchanges.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

namespace {

constexpr std::initializer_list<int> kKendras = {1, 4, 7, 10};
constexpr std::initializer_list<int> kKendrasAndTrines = {1, 4, 5, 7, 9, 10};

bool AnyIn(const MainRun& r, std::initializer_list<int> bodies, int sign) {
  for (int body : bodies) {
    if (r.S(body) == sign) return true;
  }
  return false;
}

bool AnyInHouses(const MainRun& r, std::initializer_list<int> bodies, std::initializer_list<int> houses) {
  for (int body : bodies) {
    if (r.InHouse(body, houses)) return true;
  }
  return false;
}

// The longitude lies strictly inside the arc that runs forward from `from` to `to`, across
// 0 Aries where the arc does.
bool InArc(double longitude, double from, double to) {
  const double offset = Functions::WrapLongitude(longitude - from);
  return offset > 0 && offset < Functions::WrapLongitude(to - from);
}

// The Lagna and the seven bodies all inside the arc.
bool AllInArc(const MainRun& r, double from, double to) {
  for (int body = kLagna; body <= kMoon; ++body) {
    if (!InArc(Longitude(r.chart, body), from, to)) return false;
  }
  return true;
}

// The lord of a body's sign in the fourth part (D4) of the varga table, exalted in the sign it
// stands in. A cell without a sign has no lord, and the test fails.
bool ChaturthamshaLordExalted(const MainRun& r, int body) {
  const std::optional<int16_t> cell = r.chart.PrediVarga(body, 4);
  if (!cell) return false;
  const std::optional<int> lord = clsPlanets::FindRashiLordNo(*cell);
  return lord && clsPlanets::CheckIfExalted(*lord, r.S(*lord));
}

// The lord aspects house 1 from where it stands: every planet from house 7, Mars also from 6
// and 10, Jupiter from 5 and 9, Saturn from 4 and 11.
bool DispositorAspectsLagna(const MainRun& r, int lord) {
  switch (lord) {
    case kMars: return r.InHouse(lord, {6, 7, 10});
    case kJupiter: return r.InHouse(lord, {5, 7, 9});
    case kSaturn: return r.InHouse(lord, {4, 7, 11});
    default: return r.InHouse(lord, {7});
  }
}

// Rules 51 to 55.
void StrongPlanetYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  const int ninthLord = f.HouseLord[9];
  if (Dignified(ninthLord, r.S(ninthLord)) && Dignified(kVenus, f.VenusSign) && Dignified(kMercury, f.MercurySign) &&
      r.InHouse(ninthLord, kKendrasAndTrines) && r.InHouse(kVenus, kKendrasAndTrines) &&
      r.InHouse(kMercury, kKendrasAndTrines)) {
    r.Report(51);
  }
  if (Dignified(kJupiter, f.JupiterSign) && r.InHouse(kJupiter, kKendrasAndTrines) &&
      r.InHouse(kVenus, kKendrasAndTrines)) {
    r.Report(52);
  }

  // Pushkala: a strong body in the Lagna, which the Moon's dispositor aspects. The yoga is one,
  // however many strong bodies stand there.
  bool strongInLagna = false;
  for (int body = kSun; body <= kMoon; ++body) {
    strongInLagna = strongInLagna || (r.S(body) == f.AscSign && Dignified(body, r.S(body)));
  }
  if (strongInLagna && DispositorAspectsLagna(r, LordOf(f.MoonSign))) r.Report(53);

  // Viranchi: with a Scorpio Lagna only the two dignities count.
  const bool scorpio = f.AscSign == 8;
  if ((f.AscSign == 5 || scorpio) && Dignified(kJupiter, f.JupiterSign) &&
      (r.InHouse(kJupiter, kKendrasAndTrines) || scorpio) && Dignified(kSaturn, f.SaturnSign) &&
      (r.InHouse(kSaturn, kKendrasAndTrines) || scorpio)) {
    r.Report(54);
  }

  if ((f.RahuSign == f.JupiterSign || f.RahuSign == House(f.JupiterSign, 7)) &&
      (OneOf(f.SunSign, {9, 12, 3, 6}) || OneOf(f.MarsSign2, {9, 12, 3, 6, 2, 5}) ||
       OneOf(f.SaturnSign, {9, 12, 7, 3, 6, 10}) || OneOf(f.RahuSign, {9, 12}))) {
    r.Report(55);
  }
}

// Rules 56 to 61.
void NodeAndFallYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  // Everything on the arc from Ketu forward to Rahu (Kalasarpa) or from Rahu to Ketu
  // (Kalamrit), wherever 0 Aries falls; a body on a node breaks the yoga.
  const double rahu = Longitude(r.chart, kRahu);
  const double ketu = Longitude(r.chart, kKetu);
  if (AllInArc(r, ketu, rahu)) r.Report(56);
  if (AllInArc(r, rahu, ketu)) r.Report(57);

  // Bandhana: the Lagna lord combust with the Sun in Libra.
  const int lagnaLord = f.HouseLord[1];
  if (clsPlanets::CheckIfCombust(Longitude(r.chart, lagnaLord), lagnaLord, Longitude(r.chart, kSun)) &&
      f.SunSign == 7) {
    r.Report(58);
  }

  // Meerati: house 3 empty of the seven, its lord in 6, 8 or 12, in a sign a malefic holds
  // or aspects.
  bool thirdEmpty = true;
  for (int body = kSun; body <= kMoon; ++body) thirdEmpty = thirdEmpty && !r.InHouse(body, {3});
  const int thirdLordSign = f.HouseLord[3];
  if (thirdEmpty && InHouses(thirdLordSign, f.AscSign, {6, 8, 12})) {
    const int sat = f.SaturnSign;
    const int mars = f.MarsSign2;
    const int rahuSign = f.RahuSign;
    for (int sign : {sat, mars, rahuSign, f.KetuSign, House(sat, 7), House(mars, 7), House(rahuSign, 7), House(sat, 3),
                     House(sat, 10), House(mars, 4), House(mars, 8)}) {
      if (thirdLordSign == sign) {
        r.Report(59);
        break;
      }
    }
  }

  // Narpat: a planet in fall whose dispositor is in fall too; once at most.
  auto inFall = [&r](int body) { return clsPlanets::CheckIfExalted(body, House(r.S(body), 7)); };
  for (int body = kSun; body <= kMoon; ++body) {
    if (inFall(body) && inFall(LordOf(r.S(body)))) {
      r.Report(60);
      break;
    }
  }

  int inLagna = 0;
  int inDusthanas = 0;
  for (int body = kSun; body <= kMoon; ++body) {
    inLagna += r.InHouse(body, {1}) ? 1 : 0;
    inDusthanas += r.InHouse(body, {2, 12, 6, 8}) ? 1 : 0;
  }
  if (inLagna >= 1 && inLagna < 3 && inDusthanas >= 4) r.Report(61);
}

// Rules 62 to 71.
void HourVargaAndLordYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  // Garuda: born between the sixth and the nineteenth hour of the zone clock, a plain
  // difference of the Moon and the Sun of at most 180 degrees, and the D4 lord of the Moon
  // exalted.
  const std::optional<ChartMoment>& zone = r.chart.ZoneTime();
  const int hour = zone ? zone->hour : -1;
  if (hour >= 6 && hour <= 19 && std::abs(Longitude(r.chart, kMoon) - Longitude(r.chart, kSun)) <= 180 &&
      ChaturthamshaLordExalted(r, kMoon)) {
    r.Report(62);
  }

  if ((r.InHouse(f.HouseLord[5], {9}) || r.InHouse(f.HouseLord[10], {5})) && r.InHouse(f.HouseLord[9], {10})) {
    r.Report(63);
  }
  if (Dignified(kMars, f.MarsSign) && r.InHouse(f.HouseLord[9], {7}) && ChaturthamshaLordExalted(r, kRahu)) {
    r.Report(64);
  }

  // The Lagna hemmed in by one group with none of the other beside it, and the Moon hemmed in
  // by the same kind.
  const std::initializer_list<int> benefics = {kJupiter, kVenus, kMercury, kMoon};
  const std::initializer_list<int> malefics = {kSun, kMars, kSaturn, kRahu, kKetu};
  const int twelfth = r.H(12);
  const int second = r.H(2);
  auto lagnaHemmed = [&](std::initializer_list<int> by, std::initializer_list<int> others) {
    return AnyIn(r, by, twelfth) && AnyIn(r, by, second) && !AnyIn(r, others, twelfth) && !AnyIn(r, others, second);
  };
  auto moonHemmed = [&](std::initializer_list<int> by) {
    return AnyIn(r, by, House(f.MoonSign, 12)) && AnyIn(r, by, House(f.MoonSign, 2));
  };
  if (lagnaHemmed(benefics, malefics) && moonHemmed({kJupiter, kVenus, kMercury})) r.Report(65);
  if (lagnaHemmed(malefics, benefics) && moonHemmed(malefics)) r.Report(66);

  if (f.RahuSign == f.AscSign && r.InHouse(kMoon, kKendras) && r.InHouse(kMercury, kKendras) &&
      r.InHouse(kVenus, kKendras)) {
    r.Report(67);
  }

  bool marsInSagittarius = false;
  for (int varga : {5, 3, 2, 7}) marsInSagittarius = marsInSagittarius || r.chart.PrediVarga(kMars, varga) == 9;
  if (f.MoonSign != House(r.S(f.HouseLord[1]), 7) && AnyInHouses(r, benefics, kKendras) &&
      AnyInHouses(r, {kSun, kSaturn, kMars, kRahu, kKetu}, kKendras) && marsInSagittarius) {
    r.Report(68);
  }

  if ((r.InHouse(kSun, {1}) && r.InHouse(kSaturn, {7})) || (r.InHouse(kSaturn, {1}) && r.InHouse(kMars, {3}))) {
    r.Report(69);
  }
  if (r.InHouse(f.HouseLord[9], {10}) && r.InHouse(f.HouseLord[10], {9})) r.Report(70);
  if (r.InHouse(f.HouseLord[10], {1, 2})) r.Report(71);
}

}  // namespace

void RunMainRulesIII(MainRun& run) {
  StrongPlanetYogas(run);
  NodeAndFallYogas(run);
  HourVargaAndLordYogas(run);
}

}  // namespace CheckYogas
