// SPDX-License-Identifier: GPL-3.0-or-later
// The Raja-yoga classes, best first, and the Maha yoga. Each class reports the first of its
// rules that holds under the class's heading; a report of the first three classes closes the
// classes after it through the marker.
#include <iterator>

#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

namespace {

const QString kNoMore = QStringLiteral("NOMORE");

bool Exalted(const MainRun& r, int body) { return clsPlanets::CheckIfExalted(body, r.S(body)); }
bool Own(const MainRun& r, int body) { return clsPlanets::CheckOwnHouse(body, r.S(body)); }

// Reports a class's rule; the first three classes then close the ones after them.
void ReportClassRule(MainRun& r, int rule, bool closesLowerClasses) {
  r.Report(rule);
  if (closesLowerClasses) r.rajaYogaMarker = kNoMore;
}

void FirstClass(MainRun& r) {
  const ChartFacts& f = r.f;
  const int l9 = f.HouseLord[9];
  const int l10 = f.HouseLord[10];
  const int l11 = f.HouseLord[11];
  const bool saturnPlaced = r.InHouse(kSaturn, {7, 5, 1, 11});
  // Capricorn and Sagittarius themselves, whatever the Lagna.
  const bool togetherInCapricornOrSagittarius = (r.S(l9) == 10 && r.S(l10) == 10) || (r.S(l9) == 9 && r.S(l10) == 9);
  const bool holds[] = {
      Exalted(r, l9) && Exalted(r, l10),
      Own(r, l9) && Own(r, l10),
      togetherInCapricornOrSagittarius && (Exalted(r, l10) || Exalted(r, l9)),
      saturnPlaced && (l9 == kMars || (l10 == kMars && f.MarsSign == r.H(3))),
      saturnPlaced && (r.S(l9) == r.H(9) || r.S(l10) == r.H(11) || r.S(l11) == r.H(10)),
      saturnPlaced && (Exalted(r, l10) || Exalted(r, l9)),
      saturnPlaced && (f.JupiterSign == f.SaturnSign || f.JupiterSign == House(f.SaturnSign, 7)),
  };
  for (int i = 0; i < 7; ++i) {
    if (holds[i]) {
      ReportClassRule(r, 77 + i, true);
      return;
    }
  }
}

}  // namespace

bool GatedAspect(const MainRun& r, int lord, int target, int ruledHouse, bool onGateSigns) {
  // Gemini, Leo, Scorpio and Sagittarius.
  const bool gateSign = OneOf(r.H(ruledHouse), {3, 5, 8, 9});
  if (gateSign != onGateSigns) return false;
  const bool ninth = target == 9;
  switch (lord) {
    case kSun:
    case kMercury:
    case kVenus:
    case kMoon: return r.InHouse(lord, {ninth ? 3 : 4});
    case kMars: return ninth ? r.InHouse(lord, {2, 3, 6}) : r.InHouse(lord, {3, 4, 7});
    case kJupiter: return ninth ? r.InHouse(lord, {1, 3, 5}) : r.InHouse(lord, {2, 4, 6});
    case kSaturn: return ninth ? r.InHouse(lord, {3, 7, 12}) : r.InHouse(lord, {4, 8, 1});
    default: return false;
  }
}

namespace {

void SecondClass(MainRun& r) {
  const ChartFacts& f = r.f;
  const int l9 = f.HouseLord[9];
  const int l10 = f.HouseLord[10];
  if (r.S(l9) == r.S(l10) && (r.S(l9) == r.H(9) || r.S(l9) == r.H(10))) {
    ReportClassRule(r, 84, true);
    return;
  }
  bool exaltedInNinth = false;
  bool exaltedInTenth = false;
  for (int body = kSun; body <= kMoon; ++body) {
    exaltedInNinth = exaltedInNinth || (Exalted(r, body) && r.InHouse(body, {9}));
    exaltedInTenth = exaltedInTenth || (Exalted(r, body) && r.InHouse(body, {10}));
  }
  if (exaltedInNinth && exaltedInTenth) {
    ReportClassRule(r, 85, true);
    return;
  }
  // The second check takes the gate of the ninth lord's aspect on house 9 from house 10.
  const bool lordsOnTheirHouses = GatedAspect(r, l9, 9, 9, false) && GatedAspect(r, l10, 10, 10, false);
  const bool ninthLordOnBoth = GatedAspect(r, l9, 10, 9, false) && GatedAspect(r, l9, 9, 10, false);
  if (lordsOnTheirHouses || ninthLordOnBoth) {
    ReportClassRule(r, 86, true);
  }
}

void ThirdClass(MainRun& r) {
  const ChartFacts& f = r.f;
  const int l9 = f.HouseLord[9];
  const int l10 = f.HouseLord[10];
  if (GatedAspect(r, l9, 9, 9, true) && GatedAspect(r, l10, 10, 10, true)) {
    ReportClassRule(r, 88, true);
    return;
  }
  if (r.S(l9) == House(r.S(l10), 7) || (r.S(l9) == r.S(l10) && InHouses(r.S(l9), f.AscSign, {1, 4, 7, 10, 5}))) {
    ReportClassRule(r, 89, true);
  }
}

// Both lords in each other's house, or both together in one of the two.
bool ExchangedOrTogether(const MainRun& r, int a, int b) {
  const int la = r.S(r.f.HouseLord[a]);
  const int lb = r.S(r.f.HouseLord[b]);
  return (la == r.H(b) && lb == r.H(a)) || (la == lb && (la == r.H(a) || la == r.H(b)));
}

void FourthClass(MainRun& r) {
  const ChartFacts& f = r.f;
  auto lordSign = [&r](int house) { return r.S(r.f.HouseLord[house]); };
  auto nodeIn = [&f](std::initializer_list<int> signs) { return OneOf(f.KetuSign, signs) || OneOf(f.RahuSign, signs); };

  bool holds92;
  if (nodeIn({lordSign(1), lordSign(4), lordSign(7), lordSign(10)})) {
    holds92 = nodeIn({r.H(5), r.H(9)});
  } else {
    holds92 = nodeIn({lordSign(1), lordSign(5), lordSign(9)}) && nodeIn({r.H(4), r.H(7), r.H(10)});
  }
  const bool holds[] = {
      lordSign(2) == r.H(10) && lordSign(11) == r.H(10),
      holds92,
      ExchangedOrTogether(r, 10, 1),
      ExchangedOrTogether(r, 9, 1),
      ExchangedOrTogether(r, 9, 7),
  };
  for (int i = 0; i < 5; ++i) {
    if (holds[i]) {
      ReportClassRule(r, 91 + i, false);
      return;
    }
  }
}

}  // namespace

void RunRajaYogaChain(MainRun& run) {
  FirstClass(run);
  if (run.rajaYogaMarker.isEmpty()) SecondClass(run);
  if (run.rajaYogaMarker.isEmpty()) ThirdClass(run);
  if (run.rajaYogaMarker.isEmpty()) FourthClass(run);
}

void CheckMahaYoga(MainRun& run) {
  // Every pair of the eight houses, 10 and 11 among them.
  static constexpr int kHouses[] = {1, 2, 4, 5, 7, 9, 10, 11};
  for (size_t i = 0; i < std::size(kHouses); ++i) {
    for (size_t j = i + 1; j < std::size(kHouses); ++j) {
      const int a = kHouses[i];
      const int b = kHouses[j];
      if (run.S(run.f.HouseLord[a]) == run.H(b) && run.S(run.f.HouseLord[b]) == run.H(a)) {
        run.Report(kMahaYogaRule);
        return;
      }
    }
  }
}

}  // namespace CheckYogas
