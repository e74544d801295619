// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/DhanaYogas.h"

#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

namespace {

enum DhanaKey {
  kDhanaYoga,
  kBahudravyarjan,
  kAnthyaVayasi,
  kMatriMoolat,
  kKalatraMoolat,
  kAmarAnanta,
  kAyatna,
  kBhaskara,
  kMarut,
  kBudha,
  kEkaBhagini,
  kUttamGraha,
  kUttamGraha2,
  kVichitraSaudha,
  kAyatnaGriha,
  kBandhuPujya,
};

// The facts as the Dhana rules name them: houses from the Lagna, signs of bodies and lords.
struct DhanaView {
  const clsPlanets& chart;
  const ChartFacts& f;
  int H(int h) const { return House(f.AscSign, h); }
  int S(int body) const { return SignOf(chart, body); }
  // The sign of the lord of house h as the main rules stored it.
  int L(int h) const { return S(f.HouseLord[static_cast<size_t>(h)]); }
};

// The fifteen rules, each bound to one or two Lagna signs; any that holds gives the yoga,
// which is reported once however many hold.
std::array<bool, kDhanaRuleCount> DhanaRules(const DhanaView& v) {
  const ChartFacts& f = v.f;
  const int a = f.AscSign;
  const int lagnaLord = v.L(1);
  return {
      OneOf(a, {3, 10}) && f.VenusSign == v.H(5) && f.SaturnSign == v.H(11),
      // Mars in 5 and the Moon in 11 cannot share a sign: this one never holds.
      OneOf(a, {2, 11}) && f.MarsSign == v.H(5) && f.MoonSign == v.H(11) && f.MarsSign == f.MoonSign,
      OneOf(a, {6, 7}) && f.SaturnSign == v.H(5) && f.MercurySign == v.H(11) && f.MarsSign == f.MercurySign,
      a == 1 && f.SunSign == 5 && f.JupiterSign == v.H(11) && f.MoonSign == f.JupiterSign,
      OneOf(a, {5, 8}) && f.JupiterSign == v.H(5) && f.MarsSign == v.H(11) && f.MoonSign == f.MarsSign,
      // From here on the Lagna lord stands in the Lagna.
      a == 5 && lagnaLord == 5 && OneOf(f.MarsSign, {2, 5, 10, 11}) && OneOf(f.JupiterSign, {1, 5, 9, 11}),
      a == 4 && lagnaLord == 4 && OneOf(f.MarsSign, {1, 4, 9, 10}) && OneOf(f.JupiterSign, {1, 2, 4, 8}),
      a == 1 && lagnaLord == 1 && f.MoonSign == 7 && f.VenusSign == 7 && OneOf(f.SaturnSign, {11, 7, 4}),
      a == 8 && lagnaLord == 8 && f.MoonSign == 2 && f.VenusSign == 2 && OneOf(f.SaturnSign, {6, 2, 11}),
      a == 3 && lagnaLord == 3 && f.VenusSign == 9 && OneOf(f.SaturnSign, {1, 9, 6}),
      a == 6 && lagnaLord == 6 && f.VenusSign == 12 && OneOf(f.SaturnSign, {4, 12, 9}),
      a == 9 && lagnaLord == 9 && f.MercurySign == 3 && OneOf(f.MarsSign, {2, 3, 6}),
      a == 12 && lagnaLord == 12 && f.MercurySign == 6 && OneOf(f.MarsSign, {5, 6, 9}),
      a == 2 && lagnaLord == 2 && f.MercurySign == 8 && OneOf(f.SaturnSign, {5, 8, 12}),
      a == 7 && lagnaLord == 7 && f.MercurySign == 1 && OneOf(f.SaturnSign, {1, 5, 10}),
  };
}

bool DhanaYogaHolds(const DhanaView& v) {
  for (bool holds : DhanaRules(v)) {
    if (holds) return true;
  }
  return false;
}

// The second lord joined by another lord: in its sign, and then also aspecting it from
// where it stands (Mars also from the 4th and 8th, Jupiter from the 5th and 9th, Saturn from
// the 3rd and 10th). Both cannot hold at once, so these yogas never show.
bool JoinsSecondLord(const DhanaView& v, int house) {
  const int second = v.L(2);
  const int lord = v.f.HouseLord[static_cast<size_t>(house)];
  if (v.L(house) != second) return false;
  switch (lord) {
    case kMars: return InHouses(v.f.MarsSign, second, {7, 10, 6});
    case kJupiter: return InHouses(v.f.JupiterSign, second, {5, 7, 9});
    case kSaturn: return InHouses(v.f.SaturnSign, second, {4, 7, 11});
    default: return v.L(house) == House(second, 7);
  }
}

bool BahudravyarjanHolds(const DhanaView& v) {
  return v.L(1) == v.H(2) && v.L(2) == v.H(11) && v.L(11) == v.f.AscSign;
}

void FurtherWealthYogas(const DhanaView& v, YogaSink& sink) {
  const ChartFacts& f = v.f;
  const int a = f.AscSign;
  auto report = [&sink](DhanaKey key) { sink.Report(kDhanaYogaKeys[key]); };

  if (BahudravyarjanHolds(v)) report(kBahudravyarjan);

  // Its reference body is never set, so it is the Lagna's own sign it compares with.
  constexpr int kUnsetReference = 0;
  if (v.L(1) == v.S(kUnsetReference) && OneOf(v.L(1), {f.MoonSign, f.JupiterSign, f.VenusSign, f.MercurySign}) &&
      v.S(LordOf(v.L(1))) == a) {
    report(kAnthyaVayasi);
  }
  if (JoinsSecondLord(v, 4)) report(kMatriMoolat);
  if (JoinsSecondLord(v, 7)) report(kKalatraMoolat);
  if (HouseTwoScore(v.chart, f) > 1100) report(kAmarAnanta);
  // Ayatna: the lords of the Lagna and the 2nd in each other's houses.
  if (v.L(1) == v.H(2) && v.L(2) == a) report(kAyatna);

  if (f.MercurySign == House(f.SunSign, 2) && f.MoonSign == House(f.MercurySign, 11) &&
      InHouses(f.JupiterSign, f.MercurySign, {5, 9})) {
    report(kBhaskara);
  }
  if (InHouses(f.JupiterSign, f.VenusSign, {5, 9}) && f.MoonSign == House(f.JupiterSign, 5) &&
      InHouses(f.SunSign, f.MoonSign, {4, 7, 10})) {
    report(kMarut);
  }
  if (f.JupiterSign == a && InHouses(f.MoonSign, a, {1, 4, 7, 10}) && f.RahuSign == House(f.MoonSign, 2) &&
      f.SunSign == House(f.RahuSign, 3) && f.MarsSign == f.SunSign) {
    report(kBudha);
  }
  // The third lord's record holds the sign it stands in.
  if (f.MercurySign == v.H(3) && f.HouseLord[3] == f.MoonSign && f.MarsSign == f.SaturnSign) report(kEkaBhagini);

  const int fourth = v.L(4);
  if (OneOf(fourth, {f.MoonSign, f.MercurySign, f.VenusSign, f.JupiterSign}) && InHouses(fourth, a, {1, 4, 7, 10, 5, 9})) {
    report(kUttamGraha);
  }
  const bool lordsInTenth = fourth == v.H(10) && v.L(10) == v.H(10);
  if (lordsInTenth && InHouses(f.MarsSign, a, {3, 4, 10, 7})) report(kUttamGraha2);
  if (lordsInTenth && f.MarsSign == v.H(10) && f.SaturnSign == f.MarsSign) report(kVichitraSaudha);

  const int first = v.L(1);
  const bool griha = OneOf(first, {a, v.H(4)}) && OneOf(v.L(7), {a, v.H(4)}) &&
                     (OneOf(House(first, 7), {f.MoonSign, f.MercurySign, f.VenusSign, f.JupiterSign}) ||
                      InHouses(f.JupiterSign, first, {5, 9}));
  const int fourthLord = f.HouseLord[4];
  if (griha || (InHouses(v.L(9), a, {1, 4, 7, 10}) &&
                (clsPlanets::CheckOwnHouse(fourthLord, fourth) || clsPlanets::CheckIfExalted(fourthLord, fourth) ||
                 clsPlanets::CheckDigBala(fourthLord, fourth, a)))) {
    report(kAyatnaGriha);
  }

  const bool pujya = OneOf(fourthLord, {kJupiter, kVenus, kMercury, kMoon}) &&
                     OneOf(fourth, {House(f.MoonSign, 7), House(f.MercurySign, 7), House(f.VenusSign, 7),
                                    House(f.JupiterSign, 7), House(f.JupiterSign, 5), House(f.JupiterSign, 9)}) &&
                     f.MercurySign == a;
  if (pujya || OneOf(f.JupiterSign, {v.H(4), fourth, v.H(10), v.H(8), v.H(12), House(fourth, 5), House(fourth, 7),
                                     House(fourth, 9)})) {
    report(kBandhuPujya);
  }
}

}  // namespace

int HouseTwoScore(const clsPlanets& chart, const ChartFacts& f) {
  constexpr int kNeptune = 11;
  const int second = House(f.AscSign, 2);
  int score = 0;
  for (int body = kSun; body <= kNeptune; ++body) {
    const int sign = SignOf(chart, body);
    if (sign != second) continue;
    score += 1;
    for (int h : {1, 2, 4, 5, 9, 10, 11}) {
      if (body == f.HouseLord[static_cast<size_t>(h)]) {
        score += 100;
        break;
      }
    }
    if (clsPlanets::CheckOwnHouse(body, sign) || clsPlanets::CheckIfExalted(body, sign) ||
        clsPlanets::CheckDigBala(body, sign, f.AscSign)) {
      score += 1000;
    }
  }
  return score;
}

bool DhanaYogaRule(const clsPlanets& chart, const ChartFacts& facts, int rule) {
  return DhanaRules(DhanaView{chart, facts}).at(static_cast<size_t>(rule - 1));
}

bool Bahudravyarjan(const clsPlanets& chart, const ChartFacts& facts) {
  return BahudravyarjanHolds(DhanaView{chart, facts});
}

void CheckDhanaYogas(const clsPlanets& chart, const ChartFacts& facts, YogaSink& sink) {
  const DhanaView view{chart, facts};
  if (DhanaYogaHolds(view)) sink.Report(kDhanaYogaKeys[kDhanaYoga]);
  FurtherWealthYogas(view, sink);
}

}  // namespace CheckYogas
