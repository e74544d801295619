// SPDX-License-Identifier: GPL-3.0-or-later
// Which of two signs, co-lords or planets is the stronger, by the Jaimini rules: occupants
// first, then exaltation, own sign and debilitation, then degrees, then the parity of the
// lords' signs and of their dispositors' signs.
#include <array>
#include <cstddef>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

bool IsOdd(int sign) { return Functions::OddOrEven(sign) == 1; }

// Planet weights Sun .. Ketu, the last word between two planets: Jupiter, Venus, Mercury,
// Moon, Sun, Mars, Saturn, Rahu, Ketu, strongest first.
constexpr std::array<double, 9> kRankWeights{1.4, 1.6, 1.7, 1.3, 1.8, 1.2, 1.5, 1.1, 1.0};

}  // namespace

// ---- Single facts, guarded so that no body number can make a rule throw ----

namespace {

struct Dignity {
  bool exalted = false;
  bool own = false;
  bool debilitated = false;
};

Dignity DignityOf(const clsPlanets& chart, int body) {
  if (body < 0 || body > 12) return {};
  return {chart.Exalted(body), clsPlanets::CheckOwnHouse(body, chart.Sign(body)), chart.Debilitated(body)};
}

double DegreeOf(const clsPlanets& chart, int body) { return body >= 0 && body <= 12 ? chart.KrishAmsha(body) : 0.0; }

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

}  // namespace

double clsJaiminiSystem::PlanetRankWeight(int planet) const {
  return planet >= 1 && planet <= 9 ? kRankWeights.at(static_cast<std::size_t>(planet - 1)) : 0.0;
}

int clsJaiminiSystem::ConstClsOfSigns(int body) const {
  if (body < 0 || body > 12) return 0;
  return clsPlanets::RashiClass(Chart().Sign(body));
}

// ---- The sign cascade ----

namespace {

// One side of the comparison: the sign, its single lord and the figures the rules read.
struct Side {
  int lord = 0;
  int lordSign = 0;
  int dispositorSign = 0;
  double lordDegree = 0;
  Dignity lordDignity;
  int occupants = 0;
  double topDegree = 0;
  int exalted = 0;
  int own = 0;
  int debilitated = 0;
};

enum class Outcome { A, B, Undecided };

// Lords in signs of different parity: the odd one wins. Same parity: the dispositors'
// signs decide, the even one winning among odd lords' signs and the odd one among even.
Outcome OddEven(const Side& a, const Side& b) {
  const bool aOdd = IsOdd(a.lordSign);
  const bool bOdd = IsOdd(b.lordSign);
  if (aOdd != bOdd) return aOdd ? Outcome::A : Outcome::B;
  const bool daOdd = IsOdd(a.dispositorSign);
  const bool dbOdd = IsOdd(b.dispositorSign);
  if (daOdd == dbOdd) return Outcome::Undecided;
  return (daOdd != aOdd) ? Outcome::A : Outcome::B;
}

Outcome Higher(double a, double b) {
  if (a > b) return Outcome::A;
  if (b > a) return Outcome::B;
  return Outcome::Undecided;
}

Outcome DegreeThenParity(double a, double b, const Side& sa, const Side& sb) {
  const Outcome byDegree = Higher(a, b);
  return byDegree != Outcome::Undecided ? byDegree : OddEven(sa, sb);
}

// Where both sides hold a quality: the degrees and the tie-break decide; where only one
// does, that side (or, for a weakness, the other side) wins.
Outcome Occupied(const Side& a, const Side& b) {
  const auto tied = [&]() { return DegreeThenParity(a.topDegree, b.topDegree, a, b); };
  Outcome o = Outcome::Undecided;
  if (a.exalted == b.exalted && a.exalted > 0 && (o = tied()) != Outcome::Undecided) return o;
  if (a.exalted != b.exalted) return a.exalted > b.exalted ? Outcome::A : Outcome::B;
  if (a.own == b.own && a.own > 0 && (o = tied()) != Outcome::Undecided) return o;
  if (a.own != b.own) return a.own > b.own ? Outcome::A : Outcome::B;
  if (a.debilitated == b.debilitated && a.debilitated > 0 && (o = tied()) != Outcome::Undecided) return o;
  if (a.debilitated != b.debilitated) return a.debilitated < b.debilitated ? Outcome::A : Outcome::B;
  return tied();
}

Outcome Empty(const Side& a, const Side& b) {
  const auto tied = [&]() { return DegreeThenParity(a.lordDegree, b.lordDegree, a, b); };
  const Dignity& da = a.lordDignity;
  const Dignity& db = b.lordDignity;
  Outcome o = Outcome::Undecided;
  if (da.exalted && db.exalted && (o = tied()) != Outcome::Undecided) return o;
  if (da.exalted != db.exalted) return da.exalted ? Outcome::A : Outcome::B;
  if (da.own && db.own && (o = tied()) != Outcome::Undecided) return o;
  if (da.own != db.own) return da.own ? Outcome::A : Outcome::B;
  if (da.debilitated && db.debilitated && (o = tied()) != Outcome::Undecided) return o;
  if (da.debilitated != db.debilitated) return da.debilitated ? Outcome::B : Outcome::A;
  return tied();
}

}  // namespace

clsJaiminiSystem::Winner clsJaiminiSystem::Cascade(int a, int b) const {
  const clsPlanets& chart = Chart();
  const int signs[2] = {SignAt(a), SignAt(b)};
  std::array<Side, 2> sides;
  for (std::size_t i = 0; i < 2; ++i) {
    Side& side = sides.at(i);
    side.lord = LordOf(signs[i]);
    side.lordSign = chart.Sign(side.lord);
    side.dispositorSign = chart.Sign(LordOf(side.lordSign));
    side.lordDegree = chart.KrishAmsha(side.lord);
    // The lord's own-sign test asks about the sign the lord stands in.
    side.lordDignity = {chart.Exalted(side.lord), clsPlanets::CheckOwnHouse(side.lord, side.lordSign),
                        chart.Debilitated(side.lord)};
  }
  // An occupant of both (a = b) counts for the first sign only.
  for (int planet = 1; planet <= 9; ++planet) {
    const int sign = chart.Sign(planet);
    Side* side = sign == signs[0] ? &sides[0] : sign == signs[1] ? &sides[1] : nullptr;
    if (!side) continue;
    const Dignity d = DignityOf(chart, planet);
    side->occupants += 1;
    const double degree = chart.KrishAmsha(planet);
    if (degree > side->topDegree) side->topDegree = degree;
    side->exalted += d.exalted ? 1 : 0;
    side->own += d.own ? 1 : 0;
    side->debilitated += d.debilitated ? 1 : 0;
  }
  const Side& sa = sides[0];
  const Side& sb = sides[1];
  Outcome o = Outcome::Undecided;
  if (sa.occupants != sb.occupants) {
    o = sa.occupants > sb.occupants ? Outcome::A : Outcome::B;
  } else {
    o = sa.occupants > 0 ? Occupied(sa, sb) : Empty(sa, sb);
  }
  switch (o) {
    case Outcome::A:
      return Winner::A;
    case Outcome::B:
      return Winner::B;
    default:
      return Winner::None;
  }
}

std::optional<int> clsJaiminiSystem::ReckoningPoint(int a, int b) const {
  switch (Cascade(a, b)) {
    case Winner::A:
      return SignAt(a);
    case Winner::B:
      return SignAt(b);
    default:
      return std::nullopt;
  }
}

std::optional<double> clsJaiminiSystem::ReckoningPointLongi(int a, int b) const {
  const double lagna = Chart().LysPlnt(0);
  switch (Cascade(a, b)) {
    case Winner::A:
      return lagna;
    case Winner::B:
      return Functions::WrapDegrees(lagna + 180.0);
    default:
      return std::nullopt;
  }
}

int clsJaiminiSystem::StrongerSign(int a, int b, bool scoreFirst) const {
  if (scoreFirst) {
    if (const std::optional<int> scored = SignStrengthScore(a, b, 0)) return *scored;
  }
  return ReckoningPoint(a, b).value_or(SignAt(a));
}

double clsJaiminiSystem::StrongerSignLongi(int a, int b) const {
  return ReckoningPointLongi(a, b).value_or(Chart().LysPlnt(0));
}

// ---- The score of signs ----

double clsJaiminiSystem::SignScore(int sign) const {
  const clsPlanets& chart = Chart();
  const int lord = LordOf(sign);
  const std::array<double, 3> aspects{JAspectedBy(sign, 5) ? 0.005 : 0.0, JAspectedBy(sign, 2) ? 0.005 : 0.0,
                                      JAspectedBy(sign, lord) ? 0.005 : 0.0};
  double total = 0;
  int occupants = 0;
  for (int planet = 1; planet <= 9; ++planet) {
    if (chart.Sign(planet) != sign) continue;
    // The steps hang on the sign alone, so each occupant gathers the same sum.
    total += chart.Sign(lord) == sign ? 0.01 : 0.0;
    total += chart.Sign(5) == sign ? 0.01 : 0.0;
    total += chart.Sign(2) == sign ? 0.01 : 0.0;
    for (double step : aspects) total += step;
    ++occupants;
  }
  if (occupants == 0) {
    for (double step : aspects) total += step;
  }
  return total + occupants;
}

std::optional<int> clsJaiminiSystem::SignStrengthScore(int a, int b, int c) const {
  const auto score = [&](int offset) { return SignScore(SignAt(offset)); };
  const double sa = score(a);
  const double sb = score(b);
  if (c <= 0) {
    if (sa > sb) return SignAt(a);
    if (sb > sa) return SignAt(b);
    return std::nullopt;
  }
  const double sc = score(c);
  if (sa > sb && sa > sc) return SignAt(a);
  if (sb > sa && sb > sc) return SignAt(b);
  if (sc > sa && sc > sb) return SignAt(c);
  return std::nullopt;
}

// ---- Co-lords of Aquarius and Scorpio ----

int clsJaiminiSystem::StrongerCoLord(int planet, int node, int lastCompanion, int (*distance)(int sign)) const {
  const clsPlanets& chart = Chart();
  const auto companions = [&](int lord) {
    int count = 0;
    for (int other = 1; other <= lastCompanion; ++other) {
      count += other != lord && chart.Sign(other) == chart.Sign(lord) ? 1 : 0;
    }
    return count;
  };
  const int byPlanet = companions(planet);
  const int byNode = companions(node);
  if (byPlanet != byNode) return byPlanet > byNode ? planet : node;
  const int planetClass = ConstClsOfSigns(planet);
  const int nodeClass = ConstClsOfSigns(node);
  if (planetClass != nodeClass) return planetClass > nodeClass ? planet : node;
  return distance(chart.Sign(planet)) > distance(chart.Sign(node)) ? planet : node;
}

int clsJaiminiSystem::StrongerLordOfAquarius() const {
  // Rahu and Ketu count as companions; the distance is the signs still to go to Aquarius.
  return StrongerCoLord(6, 8, 9, [](int sign) { return Functions::WrapSign(11 - sign); });
}

int clsJaiminiSystem::StrongerLordOfScorpio() const {
  // Ketu is never counted as a companion, while Mars is counted as Ketu's; the distance is
  // the signs gone past Scorpio.
  return StrongerCoLord(4, 9, 8, [](int sign) { return Functions::WrapSign(sign - 8); });
}

// ---- The stronger planet ----

int clsJaiminiSystem::StrongerPlanet(int a, int b) const {
  if (a == b) return a;
  const clsPlanets& chart = Chart();
  const Dignity da = DignityOf(chart, a);
  const Dignity db = DignityOf(chart, b);
  // Degrees first, the rank weight second; the later planet takes an even weight.
  const auto pair = [&]() {
    const double ga = DegreeOf(chart, a);
    const double gb = DegreeOf(chart, b);
    if (ga != gb) return ga > gb ? a : b;
    return PlanetRankWeight(a) > PlanetRankWeight(b) ? a : b;
  };
  if (da.exalted && db.exalted) return pair();
  if (da.exalted != db.exalted) return da.exalted ? a : b;
  if (da.own && db.own) return pair();
  if (da.own != db.own) return da.own ? a : b;
  if (da.debilitated && db.debilitated) return pair();
  if (da.debilitated != db.debilitated) return da.debilitated ? b : a;
  return pair();
}

int clsJaiminiSystem::StrongestOfThreePlanets(int a, int b, int c) const {
  if (a == b && b == c) return a;
  if (a == b) return StrongerPlanet(a, c);
  if (b == c || a == c) return StrongerPlanet(a, b);

  const clsPlanets& chart = Chart();
  const std::array<int, 3> planets{a, b, c};
  std::array<double, 3> degrees{};
  std::array<double, 3> weights{};
  std::array<Dignity, 3> dignities{};
  for (std::size_t i = 0; i < 3; ++i) {
    degrees.at(i) = DegreeOf(chart, planets.at(i));
    weights.at(i) = PlanetRankWeight(planets.at(i));
    dignities.at(i) = DignityOf(chart, planets.at(i));
  }
  const auto strictTop = [&](const std::array<double, 3>& values) {
    for (std::size_t i = 0; i < 3; ++i) {
      const double v = values.at(i);
      if (v > values.at((i + 1) % 3) && v > values.at((i + 2) % 3)) return planets.at(i);
    }
    return 0;
  };
  // Degrees, and where no degree stands alone at the top, the weights of all three.
  const auto top = [&]() {
    const int byDegree = strictTop(degrees);
    return byDegree != 0 ? byDegree : strictTop(weights);
  };
  // Of two planets named by index, in argument order.
  const auto pair = [&](std::size_t i, std::size_t j) {
    const double gi = degrees.at(i);
    const double gj = degrees.at(j);
    if (gi != gj) return gi > gj ? planets.at(i) : planets.at(j);
    return weights.at(i) > weights.at(j) ? planets.at(i) : planets.at(j);
  };
  using Holds = bool (*)(const Dignity&);
  const std::array<Holds, 3> tests{[](const Dignity& d) { return d.exalted; }, [](const Dignity& d) { return d.own; },
                                   [](const Dignity& d) { return d.debilitated; }};
  for (std::size_t t = 0; t < tests.size(); ++t) {
    std::array<std::size_t, 3> with{};
    std::array<std::size_t, 3> without{};
    std::size_t k = 0, m = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      if (tests.at(t)(dignities.at(i))) {
        with.at(k++) = i;
      } else {
        without.at(m++) = i;
      }
    }
    if (k == 0) continue;
    if (k == 3) {
      if (const int winner = top()) return winner;
      continue;
    }
    const bool weakness = t == 2;
    // A strength: the holders compete. A weakness: those without it do.
    const std::array<std::size_t, 3>& side = weakness ? without : with;
    const std::size_t count = weakness ? m : k;
    if (count == 1) return planets.at(side.at(0));
    return pair(side.at(0), side.at(1));
  }
  return top();
}
