// SPDX-License-Identifier: GPL-3.0-or-later
// The special grahas: Brahma (from whose sign the Sthira dasha runs), Maheshwara and Rudra.
#include <array>
#include <cstddef>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

// Picks single planets for special roles by passing candidates through tests of sign, house half,
// strength and degree. Brahma first tries the lord of the 8th sign from the Atmakaraka, then the
// lords of chosen houses from the stronger of the Lagna and the 7th. Maheshwara works from the
// Atmakaraka as well, while the Rudra methods weigh the lords of the 2nd and 8th signs from the
// Lagna. Nothing is stored: the methods are const and recompute from the chart on each call, with
// 0 meaning that no planet qualified.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;
constexpr int kScorpio = 8, kCapricorn = 10, kAquarius = 11;

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

// The k-th sign from s, s itself being the first.
int SignFrom(int s, int k) { return Functions::WrapSign(s + k - 1); }

bool IsOdd(int sign) { return Functions::OddOrEven(sign) == 1; }

}  // namespace

// Aquarius and Scorpio have two lords each, so the stronger one is taken there; the other signs
// have a single lord.
int clsJaiminiSystem::AK8DLord() const {
  const int eighth = SignFrom(Chart().AtmaKarakaSign(), 8);
  if (eighth == kAquarius) return StrongerLordOfAquarius();
  if (eighth == kScorpio) return StrongerLordOfScorpio();
  return LordOf(eighth);
}

// Like the plain lord, except that Saturn, Rahu and Ketu are replaced by Mars, Mercury and
// Jupiter, the same pairs as in AlternateBrahma. Capricorn therefore goes straight to Mars.
int clsJaiminiSystem::BrahmaLord(int sign) const {
  switch (sign) {
    case kAquarius:
      return StrongerLordOfAquarius() == kSaturn ? kMars : kMercury;
    case kScorpio:
      return StrongerLordOfScorpio() == kKetu ? kJupiter : kMars;
    case kCapricorn:
      return kMars;
    default:
      return LordOf(sign);
  }
}

// Chooses the strongest among the flagged planets. With two flags the missing one tells which pair
// to compare, with one flag that planet is returned without a contest, and with none the result is
// 0. The callers may pass the same planet twice when it rules two of the houses.
int clsJaiminiSystem::ChooseAmong(const std::array<int, 3>& planets, const std::array<bool, 3>& flags) const {
  const int count = (flags[0] ? 1 : 0) + (flags[1] ? 1 : 0) + (flags[2] ? 1 : 0);
  if (count == 3) return StrongestOfThreePlanets(planets[0], planets[1], planets[2]);
  if (count == 2) {
    if (!flags[2]) return StrongerPlanet(planets[0], planets[1]);
    if (!flags[1]) return StrongerPlanet(planets[0], planets[2]);
    return StrongerPlanet(planets[1], planets[2]);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (flags.at(i)) return planets.at(i);
  }
  return 0;
}

int clsJaiminiSystem::Brahma() const {
  const clsPlanets& chart = Chart();
  // From the Atmakaraka: the 8th lord, or the planet that stands in for a co-lord in its
  // own sign, counts only in the half of the zodiac ahead of the 7th house.
  const int t = AK8DLord();
  int candidate = 0;
  if (t == kSaturn && chart.Sign(kSaturn) == kAquarius) {
    candidate = kMars;
  } else if (t == kRahu && chart.Sign(kRahu) == kAquarius) {
    candidate = kMercury;
  } else if (t == kKetu && chart.Sign(kKetu) == kScorpio) {
    candidate = kJupiter;
  } else if (t == LordOf(SignFrom(chart.AtmaKarakaSign(), 8)) && LordOf(chart.Sign(t)) == t) {
    candidate = t;
  }
  // With the 7th midpoint at 190, a candidate at 200 is 10 degrees ahead and is accepted; one at
  // 180 wraps to 350 and sends the search on to the second method.
  if (candidate > 0 && Functions::WrapDegrees(chart.LysPlnt(candidate) - chart.BhavMid(6)) < 180.0) return candidate;

  // From the reckoning point: an undecided cascade counts from the Lagna sign and works
  // from the Lagna itself.
  const int r = StrongerSign(0, 6);
  // The dividing point lies opposite the stronger place, so the two tests below split the zodiac
  // there. With w at 100, a planet at 250 is 150 ahead and visible, while one at 50 is in the
  // other half.
  const double w = Functions::WrapDegrees(StrongerSignLongi(0, 6) + 180.0);
  const int c6 = BrahmaLord(SignFrom(r, 6));
  const int c8 = BrahmaLord(SignFrom(r, 8));
  const int c12 = BrahmaLord(SignFrom(r, 12));
  const int c2 = BrahmaLord(SignFrom(r, 2));
  const auto visible = [&](int p) { return Functions::WrapDegrees(chart.LysPlnt(p) - w) < 180.0; };
  const auto other = [&](int p) { return Functions::WrapDegrees(w - chart.LysPlnt(p)) < 180.0; };
  // The 6th, 8th and 12th lords in the visible half go first. A choice of 0 falls through to the
  // other half, where the 2nd lord takes the place of the 8th.
  if (const int chosen = ChooseAmong({c6, c8, c12}, {visible(c6), visible(c8), visible(c12)})) return chosen;
  return ChooseAmong({c6, c2, c12}, {other(c6), other(c2), other(c12)});
}

// Names the planet that Brahma would replace, or 0 if there is none. The first three tests match
// those in Brahma but leave out the half-zodiac condition.
int clsJaiminiSystem::NominalBrahma() const {
  const clsPlanets& chart = Chart();
  const int t = AK8DLord();
  if (t == kSaturn && chart.Sign(kSaturn) == kAquarius) return kSaturn;
  if (t == kRahu && chart.Sign(kRahu) == kAquarius) return kRahu;
  if (t == kKetu && chart.Sign(kKetu) == kScorpio) return kKetu;
  const int r = StrongerSign(0, 6);
  // The first of these houses to fall in one of the three signs decides. From r = 3 the 6th is
  // Scorpio and the 8th Capricorn; the loop ends at Scorpio even when Mars is the stronger lord
  // and the result is 0.
  for (int k : {6, 8, 12}) {
    switch (SignFrom(r, k)) {
      case kAquarius:
        return StrongerLordOfAquarius();
      case kScorpio:
        return StrongerLordOfScorpio() == kKetu ? kKetu : 0;
      case kCapricorn:
        return kSaturn;
      default:
        break;
    }
  }
  return 0;
}

int clsJaiminiSystem::AlternateBrahma() const {
  switch (NominalBrahma()) {
    case kSaturn:
      return kMars;
    case kRahu:
      return kMercury;
    case kKetu:
      return kJupiter;
    default:
      return 0;
  }
}

int clsJaiminiSystem::Maheshwara() const {
  const clsPlanets& chart = Chart();
  const int ak = chart.AtmaKarakaSign();
  const int eighth = SignFrom(ak, 8);
  // This uses the single lord even for Scorpio and Aquarius, unlike AK8DLord.
  const int l8 = LordOf(eighth);
  const int l12 = LordOf(SignFrom(ak, 12));
  const auto nodeIn = [&](int sign) { return chart.Sign(kRahu) == sign || chart.Sign(kKetu) == sign; };
  const bool node = nodeIn(ak) || nodeIn(eighth);
  const bool strong = clsPlanets::CheckOwnHouse(l8, chart.Sign(l8)) || chart.Exalted(l8);
  // Two conditions make four cases. A node in the Atmakaraka's sign or the 8th brings Venus into
  // the contest, and an 8th lord that is exalted or at home brings in the 12th lord.
  if (!node && !strong) return l8;
  if (!strong) return StrongerPlanet(kVenus, l8);
  const int s = StrongerPlanet(l8, l12);
  if (!node) return StrongerPlanet(s, l8);
  return StrongestOfThreePlanets(kVenus, s, l8);
}

namespace {

// The lords of the 2nd and 8th signs from the Lagna sign, always two different planets.
struct RudraLords {
  int second;
  int eighth;
};

// The two signs are six apart, and no planet rules two opposite signs, which is why the lords
// differ.
RudraLords LordsOfRudra(const clsPlanets& chart) {
  const int lagna = chart.Sign(0);
  return {LordOf(SignFrom(lagna, 2)), LordOf(SignFrom(lagna, 8))};
}

}  // namespace

int clsJaiminiSystem::Rudra() const {
  const clsPlanets& chart = Chart();
  // Plain names, not a structured binding: clang 14 does not let the lambda below capture one.
  const auto lords = LordsOfRudra(chart);
  const int a = lords.second;
  const int b = lords.eighth;
  const auto dispositorOdd = [&](int p) { return IsOdd(chart.Sign(LordOf(chart.Sign(p)))); };
  // Degrees, then the parities of the lords' signs, then of their dispositors' signs.
  const auto tie = [&]() -> int {
    const double ga = chart.KrishAmsha(a);
    const double gb = chart.KrishAmsha(b);
    if (ga != gb) return ga > gb ? a : b;
    const bool aOdd = IsOdd(chart.Sign(a));
    const bool bOdd = IsOdd(chart.Sign(b));
    if (aOdd != bOdd) return aOdd ? a : b;
    const bool daOdd = dispositorOdd(a);
    const bool dbOdd = dispositorOdd(b);
    if (daOdd == dbOdd) return 0;
    // Here a and b have equal parity and their dispositors do not, so exactly one of them differs
    // from its own dispositor, and that one wins.
    return daOdd != aOdd ? a : b;
  };
  const bool ea = chart.Exalted(a), eb = chart.Exalted(b);
  const bool oa = clsPlanets::CheckOwnHouse(a, chart.Sign(a)), ob = clsPlanets::CheckOwnHouse(b, chart.Sign(b));
  const bool da = chart.Debilitated(a), db = chart.Debilitated(b);
  int winner = 0;
  // Dignities are tried in the order exalted, own house, debilitated. If both lords have one, the
  // tie rule decides, and a 0 moves on to the next dignity. If just one has it, that lord wins,
  // except for debilitation, where the other does.
  if (ea && eb && (winner = tie()) != 0) return winner;
  if (ea != eb) return ea ? a : b;
  if (oa && ob && (winner = tie()) != 0) return winner;
  if (oa != ob) return oa ? a : b;
  if (da && db && (winner = tie()) != 0) return winner;
  if (da != db) return da ? b : a;
  return tie();
}

namespace {

// The planet shares its sign with one of the group other than itself.
template <std::size_t N>
bool JoinedByOneOf(const clsPlanets& chart, int planet, const std::array<int, N>& group) {
  for (int other : group) {
    // A planet that belongs to the group must not count as its own company, so it is skipped.
    if (other != planet && chart.Sign(other) == chart.Sign(planet)) return true;
  }
  return false;
}

}  // namespace

int clsJaiminiSystem::ApraniRudra() const {
  const clsPlanets& chart = Chart();
  const auto [a, b] = LordsOfRudra(chart);
  // Takes the lord that Rudra() did not choose. If Rudra() is 0 this is a, while PraniRudra takes
  // b, so the two methods still judge different lords.
  const int c = Rudra() == a ? b : a;
  const bool afflicted =
      JoinedByOneOf(chart, c, std::array<int, 5>{kSun, kMars, kSaturn, kRahu, kKetu}) || JAspByMalefic(chart.Sign(c));
  return afflicted ? c : 0;
}

int clsJaiminiSystem::PraniRudra() const {
  const clsPlanets& chart = Chart();
  const auto [a, b] = LordsOfRudra(chart);
  // The chosen lord is returned only if a planet of the benefic group joins it or its sign has a
  // benefic aspect; otherwise the result is 0.
  const int c = Rudra() == a ? a : b;
  const bool supported =
      JoinedByOneOf(chart, c, std::array<int, 4>{kMoon, kMercury, kVenus, kJupiter}) || JAspByBenefic(chart.Sign(c));
  return supported ? c : 0;
}
