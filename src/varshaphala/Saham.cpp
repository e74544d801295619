// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/Saham.h"

#include <algorithm>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// Works out Tajik sahams from the longitudes of an annual chart and scores whether a saham's
// result comes to fruit. A read goes through SahamLongi, which checks the number, looks in cache_
// and otherwise lets Compute pick the three points and CalculateSaham join them. Sahams built on
// other sahams read them through SahamLongi too, so they share the cache. IsSahamResultFructifies
// starts from the finished longitude, takes the lord of its sign and adds up five tests. The body
// numbers below must match those clsPlanets uses.
constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;

// Brings a difference that crosses 0 Aries back into the circle: 10 - 350 = -340 becomes 20.
double W(double x) { return Functions::WrapDegrees(x); }

}  // namespace

// A null chart is accepted and reads as zeros. Nothing clears cache_, so sahams already kept do
// not follow a later change in the chart.
clsSaham::clsSaham(std::shared_ptr<const clsPlanets> annual) : annual_(std::move(annual)) {}

double clsSaham::Longi(int body) const { return annual_ ? annual_->PlanetLongi(body).value_or(0.0) : 0.0; }

int clsSaham::Sign(int body) const { return annual_ ? annual_->Sign(body) : 0; }

// k counts the Lagna sign itself as 1, hence the - 1: with the Lagna in sign 10, k = 9 gives 18,
// which wraps to sign 6.
double clsSaham::LordOfSignFromLagna(int k) const {
  return Longi(clsPlanets::SignLord(Functions::WrapSign(Sign(kLagna) + k - 1)).value_or(0));
}

double clsSaham::CalculateSaham(int lngPlt1, int lngPlt2, int lngPlt3, bool CheckDayNight, double pltLongi, int PltNum,
                                double PltLongi1, int PltNum1) {
  // Index 0 is filler, so that slots 1 to 3 index the array directly.
  std::array<double, 4> p{0, Longi(lngPlt1), Longi(lngPlt2), Longi(lngPlt3)};
  for (const auto& [value, slot] : {std::pair{pltLongi, PltNum}, std::pair{PltLongi1, PltNum1}}) {
    if (value > 0 && slot >= 1 && slot <= 3) p[static_cast<size_t>(slot)] = value;
  }
  const double a = p[1], b = p[2], c = p[3];
  double s = 0;
  if (CheckDayNight) {
    // Read apart from C, which may be another point: Mitra has Venus as C but still tests the
    // Lagna.
    const double lagna = Longi(kLagna);
    if (annual_ && annual_->DayBirth()) {
      // With A 10, B 350 and both C and the Lagna at 100, the arc B to A is 20 but the Lagna lies
      // 270 behind A, so 30 is added: -240 + 30 wraps to 150.
      s = a - b + c;
      if (!(W(a - b) >= W(a - lagna))) s += 30;
    } else {
      // The same points at night: the arc A to B is 340 and the Lagna lies 90 past A, inside it,
      // so 440 wraps to 80 with nothing added.
      s = b - a + c;
      if (!(W(b - a) >= W(lagna - a))) s += 30;
    }
  } else {
    s = a - b + c;
    if (!(W(a - b) >= W(a - c))) s += 30;
  }
  return W(s);
}

double clsSaham::Compute(int n) {
  struct Formula {
    int a, b, c;
    // Only the default case below reads this; the numbered cases pass their own flag, so changing
    // it in their rows has no effect.
    bool reversing;
  };
  // Sahams of bodies alone, by number; the others are worked out below.
  static const std::array<Formula, kCount + 1> kFormulas = {{
      {},
      {kMoon, kSun, kLagna, true},         // 1 Punya
      {kSun, kMoon, kLagna, true},         // 2 Vidya
      {kJupiter, kSun, kLagna, true},      // 3 Yasha: B is Punya
      {kJupiter, kSun, kVenus, true},      // 4 Mitra: B is Punya
      {kSun, kMars, kLagna, true},         // 5 Mahatya: A is Punya
      {kSaturn, kMars, kLagna, true},      // 6 Asha
      {},                                  // 7 Samartha
      {kJupiter, kSaturn, kLagna, false},  // 8 Bhatri
      {kJupiter, kMoon, kSun, true},       // 9 Gaurava
      {kSaturn, kSun, kLagna, true},       // 10 Pitri
      {kSaturn, kSun, kLagna, true},       // 11 Raja
      {kMoon, kVenus, kLagna, true},       // 12 Matri
      {kJupiter, kMoon, kLagna, true},     // 13 Apatya
      {kSaturn, kJupiter, kLagna, true},   // 14 Jeeva
      {kMars, kMercury, kLagna, true},     // 15 Karma
      {kLagna, kMoon, kLagna, false},      // 16 Roga
      {kJupiter, kMars, kLagna, true},     // 17 Kali
      {kJupiter, kSaturn, kMercury, true}, // 18 Shastra
      {kMercury, kMoon, kLagna, true},     // 19 Bandhu
      {kSun, kMoon, kLagna, true},         // 20 Nidhana: A is the 8th house mid-point
      {kSun, kSun, kLagna, true},          // 21 Paradesha
      {kSun, kSun, kLagna, true},          // 22 Dhana
      {kVenus, kSun, kLagna, true},        // 23 Paradara
      {kMoon, kMercury, kLagna, true},     // 24 Vanija
      {},                                  // 25 Karyasiddhi
      {kVenus, kSaturn, kLagna, true},     // 26 Vivaha
      {kSaturn, kMoon, kSun, true},        // 27 Santapa: C is the 6th house mid-point
      {kVenus, kMars, kLagna, true},       // 28 Shraddha
      {kSun, kSun, kLagna, true},          // 29 Preeti
      {kMars, kSaturn, kMercury, true},    // 30 Jadya
      {kMars, kMercury, kLagna, false},    // 31 Vyapara
      {kMars, kSaturn, kLagna, true},      // 32 Shatru
      {kSun, kSaturn, kLagna, true},       // 33 Jalapatana: A is 105 degrees
      {kSun, kSaturn, kLagna, true},       // 34 Bandhana: A is Punya
      {kSun, kMars, kLagna, true},         // 35 Apaghat
      {kSun, kSun, kLagna, true},          // 36 Vittahani
  }};
  // Houses count from 1 here and from 0 in BhavMid: mid(8) asks for index 7.
  auto mid = [this](int house) { return annual_ ? annual_->BhavMid(house - 1) : 0.0; };
  const Formula& f = kFormulas[static_cast<size_t>(n)];
  // n must be within the table, which SahamLongi ensures. The cases here supply points that are
  // not bodies; the Sun in both A and B of a row only holds the place for two such values.
  switch (n) {
    case 3:
    // Punya is saham 1, which takes the default case, so this nested read cannot come back here.
    case 4: return CalculateSaham(f.a, f.b, f.c, true, Punya(), 2);
    case 5:
    case 34: return CalculateSaham(f.a, f.b, f.c, true, Punya(), 1);
    case 7: {
      const int lagnaSign = Sign(kLagna);
      // Mars rules signs 1 and 8, so without the exchange A and B would both be Mars and cancel
      // out.
      const bool marsLagna = lagnaSign == 1 || lagnaSign == 8;
      const int a = marsLagna ? kJupiter : kMars;
      const int b = marsLagna ? kMars : clsPlanets::SignLord(lagnaSign).value_or(0);
      return CalculateSaham(a, b, kLagna, true);
    }
    case 20: return CalculateSaham(f.a, f.b, f.c, true, mid(8), 1);
    case 21: return CalculateSaham(f.a, f.b, f.c, true, mid(9), 1, LordOfSignFromLagna(9), 2);
    case 22: return CalculateSaham(f.a, f.b, f.c, true, mid(2), 1, LordOfSignFromLagna(2), 2);
    case 25: {
      // Day or night picks the body here, and C is the lord of that body's sign; the order A - B +
      // C stays fixed.
      const int b = annual_ && annual_->DayBirth() ? kSun : kMoon;
      return CalculateSaham(kSaturn, b, clsPlanets::SignLord(Sign(b)).value_or(0), false);
    }
    case 27: return CalculateSaham(f.a, f.b, f.c, true, mid(6), 3);
    case 29: return CalculateSaham(f.a, f.b, f.c, true, Shastra(), 1, Punya(), 2);
    case 33: return CalculateSaham(f.a, f.b, f.c, true, 105.0, 1);
    case 35: return CalculateSaham(f.a, f.b, f.c, true, mid(8), 1);
    case 36: return CalculateSaham(f.a, f.b, f.c, true, mid(12), 1, LordOfSignFromLagna(12), 2);
    default: return CalculateSaham(f.a, f.b, f.c, f.reversing);
  }
}

double clsSaham::SahamLongi(int sName) {
  if (sName < 1 || sName > kCount || !annual_) return 0;
  // The reference stays valid while Compute fills other slots, because the cache is an array of
  // fixed size.
  double& kept = cache_[static_cast<size_t>(sName)];
  if (kept == 0) kept = Compute(sName);
  return kept;
}

int clsSaham::SahamSign(int sName) {
  // 95.5 / 30 cuts down to 3, giving sign 4.
  return static_cast<int>(Functions::WrapLongitude(SahamLongi(sName)) / 30.0) + 1;
}

int clsSaham::SahamLord(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

bool clsSaham::CheckIfSahamBenefic(int sName) {
  static constexpr std::array<int, 10> kMalefic = {16, 17, 20, 23, 27, 30, 32, 34, 35, 36};
  return sName >= 1 && sName <= kCount && std::find(kMalefic.begin(), kMalefic.end(), sName) == kMalefic.end();
}

int clsSaham::EighthLordTest(bool benefic, double d8) {
  // The lord of the 8th is harmful within four degrees past each quarter of the circle.
  const bool nearQuarter = (d8 >= 0 && d8 <= 4) || (d8 >= 90 && d8 <= 94) || (d8 >= 180 && d8 <= 184) ||
                           (d8 >= 270 && d8 <= 274);
  // Exactly 4, 94, 184 or 274 degrees falls in both groups, so it scores for a benefic and a
  // malefic saham alike.
  const bool clear = (d8 >= 4 && d8 < 90) || (d8 >= 94 && d8 < 180) || (d8 >= 184 && d8 < 270) || (d8 >= 274 && d8 < 360);
  return (benefic ? clear : nearQuarter) ? 20 : 0;
}

int clsSaham::EleventhLordTest(bool benefic, double d11, double d8) {
  // The pairs are kept as the tradition hands them down, uneven as some of them are.
  static constexpr std::array<std::pair<double, double>, 6> kBenefic = {
      {{64, 60}, {4, 0}, {124, 120}, {244, 240}, {300, 300}, {184, 180}}};
  static constexpr std::array<std::pair<double, double>, 6> kMalefic = {
      {{64, 120}, {4, 60}, {184, 180}, {124, 240}, {244, 300}, {304, 360}}};
  // One matching pair is enough, and order does not matter. A benefic saham with d11 = 50 and d8 =
  // 70 passes on (64, 60); above d11 = 300 none can match. A malefic one needs d11 of at least 4.
  for (const auto& [a, b] : benefic ? kBenefic : kMalefic) {
    if (benefic ? (d11 <= a && d8 >= b) : (d11 >= a && d8 < b)) return 20;
  }
  return 0;
}

int clsSaham::FructifyResult(int score) {
  if (score == 100) return 3;
  if (score == 80) return 2;
  return 0;
}

int clsSaham::IsSahamResultFructifies(int sName) {
  if (!annual_ || sName < 1 || sName > kCount) return 0;
  const clsPlanets& chart = *annual_;
  const double l = SahamLongi(sName);
  const int s = SahamSign(sName);
  const int p = SahamLord(s);
  const int ps = chart.Sign(p);
  const int ls = chart.Sign(kLagna);
  const bool benefic = CheckIfSahamBenefic(sName);
  // k is the number of signs to step on, one less than the house: from sign 3, the 8th is 3 + 7 =
  // 10. fromLagna below takes the house number itself.
  auto lordLongi = [&](int k) { return Longi(SahamLord(Functions::WrapSign(s + k))); };
  const double d8 = W(l - lordLongi(7));
  const double d11 = W(l - lordLongi(10));
  auto fromLagna = [ls](int k) { return Functions::WrapSign(ls + k - 1); };
  const int lagnaLordSign = chart.Sign(SahamLord(ls));

  // Each test adds 20 or nothing, so 80 means exactly one failed. For a malefic saham the tests
  // turn round: a weak lord is what scores.
  int score = 0;
  const bool dignified = clsPlanets::CheckIfExalted(p, ps) || clsPlanets::CheckOwnHouse(p, ps) ||
                         chart.InAdhiMitraHouse(p) || chart.InFriendHouse(p);
  // Not the opposite of dignified: a lord for which neither holds scores nothing for either kind
  // of saham. The affliction test below, by contrast, always scores for one kind.
  const bool debilitated = clsPlanets::CheckIfDebi(p, ps) || chart.InAdhiSatruHouse(p) || chart.InEnemyHouse(p);
  score += (benefic ? dignified : debilitated) ? 20 : 0;

  const bool afflicted =
      chart.RetroGrade(p) || clsPlanets::CheckIfCombust(Longi(p), p, Longi(kSun)) || chart.PlanetInTrika(p, 0);
  score += (benefic ? !afflicted : afflicted) ? 20 : 0;

  const bool naturalBenefic = clsPlanets::PlanetBenefic(p);
  // The sign of the Lagna or of its lord counts for both kinds. The 7th house counts only when the
  // lord's own nature agrees with the saham's.
  bool placed = ps == ls || ps == lagnaLordSign;
  if (benefic) {
    placed = placed || ps == fromLagna(3) || ps == fromLagna(5) || ps == fromLagna(9) || ps == fromLagna(11) ||
             (ps == fromLagna(7) && naturalBenefic);
  } else {
    placed = placed || ps == fromLagna(4) || ps == fromLagna(10) || (ps == fromLagna(7) && !naturalBenefic);
  }
  score += placed ? 20 : 0;
  score += EighthLordTest(benefic, d8);
  score += EleventhLordTest(benefic, d11, d8);
  return FructifyResult(score);
}
