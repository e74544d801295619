// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/Varsha.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// Reads a natal and an annual chart to score the planets, choose the lord of the year and find the
// year's Muntha, dashas, sahams and Tripataka places. The strength rules rate the lord of each
// division a planet occupies as itself, a friend or neither, and their total ranks the candidates
// for year lord. That choice passes from the office-bearers to the other planets and then to a
// last search, sharing two member lists that must be filled in order. Without a calculated chart
// the scores and signs come out as 0.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;

// 1 for the group of the Sun, Moon, Mars and Jupiter, 2 for that of Mercury, Venus, Saturn
// and Rahu, 0 for any other body.
int TajikGroup(int body) {
  switch (body) {
    case kSun: case kMoon: case kMars: case kJupiter: return 1;
    case kMercury: case kVenus: case kSaturn: case 8: return 2;
    default: return 0;
  }
}

bool IsPlanet(int body) { return body >= kSun && body <= kMoon; }
bool Malefic(int body) { return body == kSun || body == kMars || body == kSaturn; }
// The Harsha tests' group of the Sun, Mars and Jupiter.
bool Masculine(int body) { return body == kSun || body == kMars || body == kJupiter; }

// Exaltation points, Sun .. Moon.
constexpr double kExaltation[8] = {0, 10, 165, 357, 298, 95, 200, 33};

// One part of a sign: its lord and the degree where it ends, that degree included. It begins where
// the part before it ends.
struct Term {
  int lord;
  int end;
};
// Rows follow the signs from Aries. The ends in a row must rise and finish at 30, because the
// lookup takes the first end not below the degree.
constexpr Term kTerms[12][5] = {
    {{kJupiter, 6}, {kVenus, 12}, {kMercury, 20}, {kMars, 25}, {kSaturn, 30}},
    {{kVenus, 8}, {kMercury, 14}, {kJupiter, 22}, {kSaturn, 27}, {kMars, 30}},
    {{kMercury, 6}, {kVenus, 12}, {kJupiter, 17}, {kMars, 24}, {kSaturn, 30}},
    {{kMars, 7}, {kVenus, 13}, {kMercury, 19}, {kJupiter, 26}, {kSaturn, 30}},
    {{kJupiter, 6}, {kVenus, 11}, {kSaturn, 18}, {kMercury, 24}, {kMars, 30}},
    {{kMercury, 7}, {kVenus, 17}, {kJupiter, 21}, {kMars, 28}, {kSaturn, 30}},
    {{kSaturn, 6}, {kMercury, 14}, {kJupiter, 21}, {kVenus, 28}, {kMars, 30}},
    {{kMars, 7}, {kVenus, 11}, {kMercury, 19}, {kJupiter, 24}, {kSaturn, 30}},
    {{kJupiter, 12}, {kVenus, 17}, {kMercury, 21}, {kMars, 26}, {kSaturn, 30}},
    {{kMercury, 7}, {kJupiter, 14}, {kVenus, 22}, {kSaturn, 26}, {kMars, 30}},
    {{kMercury, 7}, {kVenus, 13}, {kJupiter, 20}, {kMars, 25}, {kSaturn, 30}},
    {{kVenus, 12}, {kJupiter, 16}, {kMercury, 19}, {kMars, 28}, {kSaturn, 30}},
};

// Tri-rashi lords by annual Lagna sign, by day and by night.
constexpr int kTriRashiDay[13] = {0, kSun, kVenus, kSaturn, kVenus, kJupiter, kMoon,
                                  kMercury, kMars, kSaturn, kMars, kJupiter, kMoon};
// Signs 9 to 12 have the same lord by night as by day; only the first eight differ.
constexpr int kTriRashiNight[13] = {0, kJupiter, kMoon, kMercury, kMars, kSun, kVenus,
                                    kSaturn, kVenus, kSaturn, kMars, kJupiter, kMoon};

// What settles equal Panchavargiya totals, Sun .. Moon.
constexpr double kTieBreak[8] = {0, 0.3, 0.5, 0.6, 0.2, 0.7, 0.1, 0.4};

// Houses of the Harsha tests, Sun .. Moon.
constexpr int kHarshaHouse[8] = {0, 9, 1, 5, 6, 11, 12, 3};

// 0 stands for no lord. It belongs to no Tajik group and equals no planet, so later tests treat it
// as neither own nor friendly.
int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

}  // namespace

// Either chart may be null, since the calculations test for that before reading. The yoga, saham
// and Patyayini results are built on first use.
clsVarsha::clsVarsha(std::shared_ptr<const clsPlanets> natal, std::shared_ptr<const clsPlanets> annual, int years)
    : natal_(std::move(natal)), annual_(std::move(annual)), years_(years) {}

clsVarshaYoga& clsVarsha::VarshaYoga() {
  // The yogas are read from the natal chart; they only fill its name cache.
  if (!yoga_) yoga_ = std::make_unique<clsVarshaYoga>(std::const_pointer_cast<clsPlanets>(natal_));
  return *yoga_;
}

// A chart is calculated once its bodies have places (the Lagna always reads as a number).
bool clsVarsha::Ready() const { return annual_ && annual_->PlanetLongi(kSun).has_value(); }

// Reads the annual chart without a test, so callers must check Ready() first; Longitude() has the
// same need.
bool clsVarsha::Day() const { return annual_->DayBirth(); }

double clsVarsha::Longitude(int body) const { return annual_->PlanetLongi(body).value_or(0.0); }

// ---- Panchavargiya and Dwadashavargiya balas ----

bool clsVarsha::VarshaFriend(int planet1, int planet2) {
  // Friendship is membership of the same group, so it works both ways. The test against 0 keeps
  // two bodies outside both groups from counting as friends.
  return planet1 != planet2 && TajikGroup(planet1) != 0 && TajikGroup(planet1) == TajikGroup(planet2);
}

// 4 for the planet's own lord, 2 for a friend, 1 otherwise: the share of the full value.
int clsVarsha::LordTest(int planet, int lord) const {
  if (lord == planet) return 4;
  return VarshaFriend(lord, planet) ? 2 : 1;
}

// Full value in the planet's own sign, half under a friendly lord and about a quarter otherwise.
double clsVarsha::KshetraBala(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return 0;
  const int sign = annual_->Sign(planet);
  if (clsPlanets::CheckOwnHouse(planet, sign)) return 7.5;
  return VarshaFriend(planet, LordOf(sign)) ? 3.75 : 1.87;
}

// Grows evenly with the distance from the debilitation point, from 0 there to 5 at exaltation. The
// Sun at 100 is 90 degrees from its debilitation at 190 and gets 2.5.
double clsVarsha::UchchaBala(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return 0;
  double longitude = Longitude(planet);
  if (longitude == 0) longitude = 360;
  const double debilitation = Functions::WrapDegrees(kExaltation[planet] + 180.0);
  double distance = std::abs(longitude - debilitation);
  // Takes the short way round: the Sun at 5 is 185 from 190 by subtraction, but 175 on the circle.
  if (distance > 180) distance = 360 - distance;
  return Functions::RoundTwoDecimals(5.0 * distance / 180.0);
}

int clsVarsha::HaddaLordAt(double longitude) {
  // Above 0 up to 360: a bound belongs to the part that ends there.
  const double x = longitude <= 0 ? 360.0 : std::min(longitude, 360.0);
  // Rounding up puts a sign's last point in that sign: 30 gives sign 1 at degree 30, while 36
  // gives sign 2 at degree 6. Rounding down would move 30 into the next sign.
  const int sign = std::clamp(static_cast<int>(std::ceil(x / 30.0)), 1, 12);
  const double degree = x - 30.0 * (sign - 1);
  for (const Term& term : kTerms[sign - 1]) {
    if (degree <= term.end) return term.lord;
  }
  return kTerms[sign - 1][4].lord;
}

double clsVarsha::HaddaBala(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return 0;
  return Functions::RoundTwoDecimals(3.75 * LordTest(planet, HaddaLordAt(Longitude(planet))) / 4.0);
}

double clsVarsha::DrekkanBala(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return 0;
  return Functions::RoundTwoDecimals(2.5 * LordTest(planet, annual_->DrekkanaLord(planet)) / 4.0);
}

double clsVarsha::NavamshBala(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return 0;
  return Functions::RoundTwoDecimals(1.25 * LordTest(planet, annual_->NavamshLord(planet)) / 4.0);
}

std::optional<double> clsVarsha::PanchBala(int bala, int planet) const {
  switch (bala) {
    case 1: return KshetraBala(planet);
    case 2: return UchchaBala(planet);
    case 3: return HaddaBala(planet);
    case 4: return DrekkanBala(planet);
    case 5: return NavamshBala(planet);
    default: return std::nullopt;
  }
}

// The five parts can reach 7.5 + 5 + 3.75 + 2.5 + 1.25 = 20.
double clsVarsha::PanchBalaTotal(int planet) const {
  const double sum =
      DrekkanBala(planet) + KshetraBala(planet) + UchchaBala(planet) + NavamshBala(planet) + HaddaBala(planet);
  // Rounding to four places removes the noise of adding doubles. Beats() compares totals for exact
  // equality and would otherwise miss real ties.
  return std::nearbyint(sum * 10000.0) / 10000.0;
}

// Both bounds belong to the lower grade: 7 is still grade 1 and 13 still grade 2.
int clsVarsha::PanchaBalaStrength(double score) {
  if (score <= 7) return 1;
  return score <= 13 ? 2 : 3;
}

// Reads the annual chart unchecked; DwaDashaBala() tests the chart and both ranges before calling
// it.
int clsVarsha::VargaLord(int bala, int planet) const {
  const clsPlanets& c = *annual_;
  switch (bala) {
    case 1: return LordOf(c.Sign(planet));
    case 2: return c.HoraLord(planet);
    case 3: return c.DrekkanaLord(planet);
    case 4: return c.ChaturthamshLord(planet);
    case 5: return c.PanchamAmshLord(planet);
    case 6: return c.SastamshLord(planet);
    case 7: return c.SaptamshaLord(planet);
    case 8: return c.VarAshtamamshaLord(planet);
    case 9: return c.NavamshLord(planet);
    case 10: return c.DashamamshaLord(planet);
    case 11: return c.EkaDashamAmshaLord(planet);
    case 12: return c.DwaDashamamshaLord(planet);
    default: return 0;
  }
}

// 0 means a bad argument or no chart, and so differs from -1, an unfriendly lord. Body 8 is
// accepted here, unlike in the five balas above, which take only the seven planets.
int clsVarsha::DwaDashaBala(int bala, int planet) const {
  if (bala < 1 || bala > 12 || planet < 1 || planet > 8 || !Ready()) return 0;
  const int lord = VargaLord(bala, planet);
  return lord == planet || VarshaFriend(planet, lord) ? 1 : -1;
}

int clsVarsha::SumPosiDwaDashBala(int planet) const {
  int sum = 0;
  for (int bala = 1; bala <= 12; ++bala) sum += DwaDashaBala(bala, planet) > 0;
  return sum;
}

// Returns the count of unfavourable divisions as a negative number, so the score is a plain sum: 9
// favourable and 3 unfavourable give 9 + (-3) = 6.
int clsVarsha::SumNegiDwaDashBala(int planet) const {
  int sum = 0;
  for (int bala = 1; bala <= 12; ++bala) sum -= DwaDashaBala(bala, planet) < 0;
  return sum;
}

int clsVarsha::DwaDashScore(int planet) const { return SumPosiDwaDashBala(planet) + SumNegiDwaDashBala(planet); }

// Class 1 is the best and 9 the worst. A score of 6 falls in class 3 and a balanced 0 in class 5,
// which is also the class of a planet without a chart.
int clsVarsha::DwaDashClassOf(int net) {
  if (net >= 10) return 1;
  if (net >= 7) return 2;
  if (net >= 4) return 3;
  if (net >= 2) return 4;
  if (net >= -1) return 5;
  if (net >= -3) return 6;
  if (net >= -6) return 7;
  if (net >= -9) return 8;
  return 9;
}

int clsVarsha::DwaDashBalaClass(int planet) const { return DwaDashClassOf(DwaDashScore(planet)); }

// ---- Muntha, office-bearers and year lord ----

int clsVarsha::Muntha() {
  // 0 marks a value not yet found, as signs run from 1 to 12. The Muntha moves one sign a year
  // from the natal Lagna: sign 11 after 26 years moves 2 signs on, to sign 1.
  if (munthaCache_ == 0 && natal_ && natal_->PlanetLongi(kSun)) {
    munthaCache_ = Functions::WrapSign(natal_->Sign(0) + years_ % 12);
  }
  return munthaCache_;
}

int clsVarsha::MunthaHouse() {
  if (!Ready() || Muntha() == 0) return 0;
  // Counts inclusively, so a Muntha in the annual Lagna's own sign is in house 1.
  return Functions::WrapSign(Muntha() - annual_->Sign(0) + 1);
}

int clsVarsha::MunthaLord() { return LordOf(Muntha()); }

double clsVarsha::MunthaLongi() {
  if (munthaLongiCache_ == 0 && Muntha() != 0) {
    // The Muntha keeps the natal Lagna's degree within its sign; only the sign changes from year
    // to year.
    munthaLongiCache_ = natal_->KrishAmsha(0) + 30.0 * (Muntha() - 1);
  }
  return munthaLongiCache_;
}

bool clsVarsha::MunthaAspByPlanet(int planet) {
  if (!IsPlanet(planet) || !Ready() || Muntha() == 0) return false;
  const int from = annual_->Sign(planet);
  // Steps are signs moved on, one less than the house counted: 6 is the seventh-house aspect that
  // each planet has, and 3 and 7 give Mars the fourth and eighth. A planet in the Muntha's own
  // sign does not count as aspecting it.
  std::vector<int> steps = {6};
  if (planet == kMars) steps.insert(steps.end(), {3, 7});
  if (planet == kJupiter) steps.insert(steps.end(), {4, 8});
  if (planet == kSaturn) steps.insert(steps.end(), {2, 9});
  return std::ranges::any_of(steps, [&](int step) { return Functions::WrapSign(from + step) == Muntha(); });
}

bool clsVarsha::MunthaAspByBenefic() {
  bool any = false;
  for (const int planet : {kJupiter, kVenus, kMoon, kMercury}) any = MunthaAspByPlanet(planet) || any;
  return any;
}

int clsVarsha::DinaRatriLord() const {
  if (!Ready()) return 0;
  // The lord of the Sun's sign for a day chart, of the Moon's sign for a night chart.
  return LordOf(annual_->Sign(Day() ? kSun : kMoon));
}

int clsVarsha::TriRashiLordOf(int lagnaSign, bool day) {
  if (lagnaSign < 1 || lagnaSign > 12) return 0;
  return day ? kTriRashiDay[lagnaSign] : kTriRashiNight[lagnaSign];
}

int clsVarsha::TriRashiLord() const {
  if (!Ready()) return 0;
  return TriRashiLordOf(annual_->Sign(0), Day());
}

// Slots 1 to 5 hold the offices and slot 0 stays unused. The list is cleared before the chart
// test, so a failed call leaves zeros and no earlier holders. One planet may hold several offices.
void clsVarsha::FindPanchadhikari() {
  officeBearers_ = {};
  if (!Ready() || !natal_ || !natal_->PlanetLongi(kSun)) return;
  officeBearers_[1] = DinaRatriLord();
  officeBearers_[2] = LordOf(annual_->Sign(0));
  officeBearers_[3] = LordOf(natal_->Sign(0));
  officeBearers_[4] = MunthaLord();
  officeBearers_[5] = TriRashiLord();
}

// Needs the office list filled first, and writes from slot 1 without clearing the old entries,
// which is why Varsheswara() empties the list beforehand.
void clsVarsha::FindNonOfficePlanets() {
  int next = 1;
  for (int planet = kSun; planet <= kMoon; ++planet) {
    // The search skips the unused slot 0. With no office filled all seven planets would qualify,
    // and the limit stops the writing at slot 6.
    if (std::find(officeBearers_.begin() + 1, officeBearers_.end(), planet) == officeBearers_.end() && next <= 6) {
      nonOfficePlanets_[next++] = planet;
    }
  }
}

// The Lagna lies within the planet's orb of the point `angle` degrees on from the planet,
// measured the short way round so that a window across 0 Aries holds it as well.
bool clsVarsha::LagnaInWindow(int planet, double angle) const {
  const double point = Functions::WrapDegrees(Longitude(planet) + angle);
  const double apart = std::abs(Longitude(0) - point);
  // A Lagna at 358 and a point at 2 differ by 356, which becomes 4 the short way. A distance equal
  // to the orb still counts.
  return std::min(apart, 360.0 - apart) <= annual_->PlanetOrb(planet);
}

double clsVarsha::BalaWithTieBreak(int planet) const {
  if (!IsPlanet(planet)) return 0;
  return PanchBalaTotal(planet) + kTieBreak[planet];
}

// The tie-break value decides only between equal totals. Added to unequal ones it could reverse
// them: 10.0 + 0.7 would pass 10.2 + 0.3. The seven values all differ, so two planets cannot beat
// each other.
bool clsVarsha::Beats(int k, int l) const {
  const double a = PanchBalaTotal(k);
  const double b = PanchBalaTotal(l);
  return a > b || (a == b && BalaWithTieBreak(k) >= BalaWithTieBreak(l));
}

// Returns the planet that beats all the others, whatever the order of the list; a single planet
// wins unopposed and an empty list gives 0.
int clsVarsha::Strongest(const std::vector<int>& planets) const {
  for (const int k : planets) {
    if (std::ranges::all_of(planets, [&](int l) { return l == k || Beats(k, l); })) return k;
  }
  return 0;
}

// Narrows the candidates in stages and stops as soon as one is left after the dignity or the
// friendly test. When a stage of aspects removes them all, the fallback makes the choice. The list
// is taken by value, so the caller learns of removals only through the dropped callback.
template <typename Fallback, typename Dropped>
int clsVarsha::ChooseLord(std::vector<int> candidates, Fallback fallback, Dropped dropped) {
  const auto dropIf = [&](auto test) {
    std::erase_if(candidates, [&](int p) {
      const bool drop = test(p);
      if (drop) dropped(p);
      return drop;
    });
  };
  // A Lagna in square to the planet rules out any candidate; conjunction and opposition, tested
  // next, rule out only the malefics.
  dropIf([&](int p) { return LagnaInWindow(p, 90) || LagnaInWindow(p, 270); });
  dropIf([&](int p) { return Malefic(p) && (LagnaInWindow(p, 0) || LagnaInWindow(p, 180)); });
  if (candidates.empty()) return fallback();
  const auto strong = [&](int p) {
    const int sign = annual_->Sign(p);
    return clsPlanets::CheckIfExalted(p, sign) || clsPlanets::CheckOwnHouse(p, sign);
  };
  // Dignity separates the candidates only when some have it and some lack it. If none has it,
  // filtering would empty the list.
  if (std::ranges::any_of(candidates, strong) && !std::ranges::all_of(candidates, strong)) {
    dropIf([&](int p) { return !strong(p); });
  }
  if (candidates.size() == 1) return candidates.front();
  // A malefic needs the Lagna in sextile or trine to stay, whereas other planets stay without one.
  dropIf([&](int p) {
    const bool friendly = LagnaInWindow(p, 60) || LagnaInWindow(p, 120) || LagnaInWindow(p, 240) ||
                          LagnaInWindow(p, 300);
    return !friendly && Malefic(p);
  });
  if (candidates.empty()) return fallback();
  if (candidates.size() == 1) return candidates.front();
  return Strongest(candidates);
}

// Rebuilds both lists on each call, offices first because the second list is what they leave over.
// If no office-bearer survives, the choice passes to the remaining planets.
int clsVarsha::Varsheswara() {
  if (!Ready() || !natal_ || !natal_->PlanetLongi(kSun)) return 0;
  FindPanchadhikari();
  nonOfficePlanets_ = {};
  FindNonOfficePlanets();
  std::vector<int> candidates;
  for (int office = 1; office <= 5; ++office) {
    const int p = officeBearers_[office];
    // A planet with several offices enters once, so holding more offices gives it no advantage.
    if (IsPlanet(p) && std::ranges::find(candidates, p) == candidates.end()) candidates.push_back(p);
  }
  return ChooseLord(candidates, [this] { return NCVarsheswara(); }, [](int) {});
}

// Works on the list that Varsheswara() prepares, so it is meant to run after it. Planets ruled out
// are set to 0 in that list, and the loop above skips such entries.
int clsVarsha::NCVarsheswara() {
  if (!Ready()) return 0;
  std::vector<int> candidates;
  for (int i = 1; i <= 6; ++i) {
    if (IsPlanet(nonOfficePlanets_[i])) candidates.push_back(nonOfficePlanets_[i]);
  }
  return ChooseLord(candidates, [this] { return UltVarsheswara(); }, [this](int p) {
    for (int& entry : nonOfficePlanets_) {
      if (entry == p) entry = 0;
    }
  });
}

// The last search starts again from all seven planets and applies no test against the Lagna. It
// returns 0 when each of them is weak.
int clsVarsha::UltVarsheswara() {
  if (!Ready() || !natal_ || !natal_->PlanetLongi(kSun)) return 0;
  const double natalSun = natal_->PlanetLongi(kSun).value_or(0.0);
  std::vector<int> planets;
  for (int p = kSun; p <= kMoon; ++p) {
    const bool weak = annual_->RetroGrade(p) || clsPlanets::CheckIfDebi(p, annual_->Sign(p)) ||
                      clsPlanets::CheckIfCombust(natal_->PlanetLongi(p).value_or(0.0), p, natalSun);
    if (!weak) planets.push_back(p);
  }
  const auto strong = [&](int p) {
    const int sign = natal_->Sign(p);
    return clsPlanets::CheckIfExalted(p, sign) || clsPlanets::CheckOwnHouse(p, sign);
  };
  // As in ChooseLord(), dignity filters only a mixed list, so this step cannot empty it.
  if (std::ranges::any_of(planets, strong) && !std::ranges::all_of(planets, strong)) {
    std::erase_if(planets, [&](int p) { return !strong(p); });
  }
  if (planets.empty()) return 0;
  return planets.size() == 1 ? planets.front() : Strongest(planets);
}

// ---- Harsha bala ----

bool clsVarsha::HBala1(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return false;
  // With the Lagna in sign 10 and the Sun in sign 6, 6 - 10 + 1 = -3 wraps to house 9, the Sun's
  // house in this test.
  return Functions::WrapSign(annual_->Sign(planet) - annual_->Sign(0) + 1) == kHarshaHouse[planet];
}

bool clsVarsha::HBala2(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return false;
  const int sign = annual_->Sign(planet);
  return clsPlanets::CheckOwnHouse(planet, sign) || clsPlanets::CheckIfExalted(planet, sign);
}

bool clsVarsha::HBala3(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return false;
  const int house = Functions::WrapSign(annual_->Sign(planet) - annual_->Sign(0) + 1);
  if (Masculine(planet)) {
    return house == 4 || house == 5 || house == 6 || house == 10 || house == 12;
  }
  return house == 1 || house == 2 || house == 3 || house == 7 || house == 8 || house == 9;
}

bool clsVarsha::Hbala4(int planet) const {
  if (!IsPlanet(planet) || !Ready()) return false;
  // The Sun, Mars and Jupiter gain by day, the other four planets by night.
  return Day() == Masculine(planet);
}

int clsVarsha::HarshaBalaDet(int planet) const {
  if (!IsPlanet(planet)) return 0;
  // Each test passed adds 5, so the result runs from 0 to 20.
  return 5 * (HBala1(planet) + HBala2(planet) + HBala3(planet) + Hbala4(planet));
}

// ---- Patyayini dasha ----

const VarshaDashas::PatyayiniRow& clsVarsha::PatRow(int inde) {
  if (inde < 0 || inde > 7) throw std::out_of_range("a Patyayini row is 0..7");
  if (!patyayini_) {
    std::array<double, 8> krishamshas{};
    if (Ready()) {
      // Body 0 is the Lagna, which takes part in this dasha beside the seven planets.
      for (int body = 0; body <= 7; ++body) krishamshas[static_cast<size_t>(body)] = annual_->KrishAmsha(body);
    }
    patyayini_ = VarshaDashas::Patyayini(krishamshas);
  }
  return (*patyayini_)[static_cast<size_t>(inde)];
}

int clsVarsha::PatPlanet(int inde) { return PatRow(inde).planet; }

double clsVarsha::PatKrish(int inde) { return PatRow(inde).step; }

double clsVarsha::PatPatyamsh(int inde) { return PatRow(inde).days; }

// ---- The year's periods ----

std::vector<VarshaDashas::Period> clsVarsha::YearPeriods(const std::vector<int>& days) const {
  // The periods start from the annual chart's moment, so without its time the list is empty; the
  // Mudda periods below have the same condition.
  if (!natal_ || !annual_ || !annual_->ZoneTime()) return {};
  const clsPerson& birth = natal_->Person();
  return VarshaDashas::YearPeriods(annual_->ZoneTime()->DateTime(), days, birth.DayValue(), birth.MonthValue());
}

std::vector<VarshaDashas::MuddaPeriod> clsVarsha::MuddaVimshottari() const {
  if (!natal_ || !annual_ || !annual_->ZoneTime()) return {};
  const clsPerson& birth = natal_->Person();
  return VarshaDashas::MuddaVimshottari(natal_->Nakshatra(), years_, annual_->ZoneTime()->DateTime(), birth.DayValue(),
                                        birth.MonthValue());
}

// ---- Sahams ----

clsSaham& clsVarsha::Saham() {
  // Built once and owned by this object, so the reference returned must not outlive it.
  if (!saham_) saham_ = std::make_unique<clsSaham>(annual_);
  return *saham_;
}

// ---- Tripataka chakra ----

int clsVarsha::TriSign(int body) const {
  if (body < 0 || body > 9 || !Ready()) return 0;
  // The year now running, one more than the count that moves the Muntha.
  const int year = years_ + 1;
  if (body == 0) return annual_->Sign(0);
  // The sign opposite the one body 8 reaches, hence the same cycle of 6 and six signs more.
  if (body == 9) return Functions::WrapSign(annual_->Sign(8) + year % 6 - 1 + 6);
  // In running year 31 the Moon's remainder is 31 % 9 = 4, which moves it 3 signs on; Mars has 31
  // % 6 = 1 and stays; the Sun has 31 % 4 = 3 and moves 2.
  const int cycle = body == kMoon ? 9 : (body == kMars || body == 8) ? 6 : 4;
  return Functions::WrapSign(annual_->Sign(body) + year % cycle - 1);
}

int clsVarsha::TriHouse(int body) const {
  const int sign = TriSign(body);
  // The 0 of a bad body or missing chart is passed on, since wrapping it would turn it into a real
  // house.
  return sign == 0 ? 0 : Functions::WrapSign(sign - annual_->Sign(0) + 1);
}
