// SPDX-License-Identifier: GPL-3.0-or-later
// Sovereignty and radiance yogas: Maharajadhiraj, Divya, Rashmi, Tarit and Kailash.
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Counts the seven planets only; the Lagna, Rahu and Ketu never add to it. The first three
// Maharajadhiraj rules set their thresholds on this number.
int CountExalted(const clsPlanets& c) {
  int count = 0;
  for (int body : kSevenPlanets) count += Exalted(c, body) ? 1 : 0;
  return count;
}

// More than k degrees from the Sun, either way round.
bool ClearOfSun(const clsPlanets& c, int body, double k) { return Arc(c, body, kSun) > k && Arc(c, kSun, body) > k; }


// The navamsha counterpart of InSigns: one match is enough, and an empty list gives false.
bool NavamshaIn(const clsPlanets& c, int body, std::initializer_list<int> signs) {
  for (int sign : signs) {
    if (c.NavamshSign(body) == sign) return true;
  }
  return false;
}

bool Maharajadhiraj1(const clsPlanets& c) { return CountExalted(c) >= 6; }
bool Maharajadhiraj2(const clsPlanets& c) { return CountExalted(c) >= 5 && InHouse(c, kJupiter, 1); }
// Saturn in house 1 and in Aquarius also fixes the Lagna in Aquarius. Saturn is then in its own
// sign rather than exalted, so the four exalted planets must come from the other six.
bool Maharajadhiraj3(const clsPlanets& c) {
  return CountExalted(c) >= 4 && InHouse(c, kSaturn, 1) && InSign(c, kSaturn, kAquarius);
}
bool Maharajadhiraj4(const clsPlanets& c) {
  return InHouse(c, kMercury, 1) && InSign(c, kLagna, kAries) && InSign(c, kJupiter, kCancer);
}
// The Moon is left out of the loop because it is the body aspected. All six others must aspect it,
// so the first that does not ends the test.
bool Maharajadhiraj5(const clsPlanets& c) {
  for (int body : {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn}) {
    if (!c.IfPlanetAspects(kMoon, body)) return false;
  }
  return InSign(c, kLagna, kTaurus) && InSign(c, kMoon, kTaurus);
}
// One planet exalted, the six others at home.
bool Maharajadhiraj6(const clsPlanets& c) {
  int exalted = 0;
  int which = 0;
  for (int body : kSevenPlanets) {
    if (Exalted(c, body)) {
      ++exalted;
      which = body;
    }
  }
  // Past this line exactly one planet is exalted, so which names it and no longer holds its
  // starting 0.
  if (exalted != 1) return false;
  int atHome = 0;
  // The exalted planet is skipped because it could count twice: Mercury in Virgo is exalted and in
  // its own sign at once. Without the skip, it could make up for another planet that is not at
  // home.
  for (int body : kSevenPlanets) atHome += body != which && InOwnSign(c, body) ? 1 : 0;
  return atHome == 6;
}

bool Divya1(const clsPlanets& c) {
  return InSign(c, kLagna, kLibra) && InSign(c, kJupiter, kSagittarius) && InSign(c, kVenus, kSagittarius) &&
         InSign(c, kMoon, kSagittarius) && InSign(c, kMercury, kLibra) && InSign(c, kMars, kVirgo) &&
         InSign(c, kSaturn, kCapricorn);
}
bool Divya2(const clsPlanets& c) {
  return InSign(c, kMoon, kPisces) && InSign(c, kMercury, kVirgo) && InSign(c, kMars, kCancer) &&
         InSigns(c, kSaturn, {kCapricorn, kSagittarius});
}
// The Moon in Pisces by sign and navamsha stands between 356°40' and 360°. Taking the full-moon
// band of 168 to 192 degrees back from there puts the Sun between about 164°40' and 192°, in Virgo
// or Libra.
bool Divya3(const clsPlanets& c) {
  return InSign(c, kLagna, kPisces) && InSign(c, kMoon, kPisces) && c.NavamshSign(kMoon) == kPisces &&
         InSign(c, kSaturn, kAquarius) && FullMoon(c);
}
// Cancer is the 7th sign from Capricorn, so the Moon faces Mars and the Lagna; the match is by
// sign and no degrees are compared.
bool Divya4(const clsPlanets& c) {
  return InSign(c, kLagna, kCapricorn) && InSign(c, kMars, kCapricorn) && InSign(c, kMoon, kCancer);
}
bool Divya5(const clsPlanets& c) {
  return InSign(c, kSun, kAries) && InSign(c, kMars, kCapricorn) && InSign(c, kJupiter, kAquarius);
}

// All seven planets must lie in the five signs from Gemini to Libra. Only then is the Moon asked
// for Jupiter, Venus or Mercury, either beside it or aspecting it.
bool Rashmi1(const clsPlanets& c) {
  for (int body : kSevenPlanets) {
    if (!InSigns(c, body, {kGemini, kCancer, kLeo, kVirgo, kLibra})) return false;
  }
  for (int benefic : {kJupiter, kVenus, kMercury}) {
    if (With(c, kMoon, benefic) || c.IfPlanetAspects(kMoon, benefic)) return true;
  }
  return false;
}
// The last condition asks the Lagna's sign to be its own 9th or 10th sign, which no sign is:
// as it stands this yoga never holds.
bool Rashmi2(const clsPlanets& c) {
  const int lagna = c.Sign(kLagna);
  return FullMoon(c) && (InSigns(c, kMoon, {kTaurus, kCancer}) || c.NavamshSign(kMoon) == c.Sign(kMoon)) &&
         (lagna == HouseSign(c, 9) || lagna == HouseSign(c, 10));
}
bool Rashmi3(const clsPlanets& c) {
  return InSigns(c, kLagna, {kLeo, kSagittarius}) && InSign(c, kSun, kAries) && InSign(c, kMoon, kCancer) &&
         InSign(c, kJupiter, kCancer);
}
bool Rashmi4(const clsPlanets& c) {
  // Sign and navamsha must both be on the same list but need not be the same sign: the Sun in
  // Aries with a Leo navamsha passes, with a Taurus navamsha it fails.
  auto placed = [&c](int body, std::initializer_list<int> signs) {
    return InSigns(c, body, signs) && NavamshaIn(c, body, signs);
  };
  return placed(kSun, {kAries, kCancer, kLeo, kScorpio, kSagittarius, kPisces}) &&
         placed(kMoon, {kAries, kTaurus, kCancer, kLeo, kSagittarius, kPisces}) && ClearOfSun(c, kMoon, 12.0) &&
         placed(kMercury, {kTaurus, kGemini, kVirgo, kLibra, kCapricorn, kAquarius}) &&
         ClearOfSun(c, kMercury, 7.0) &&
         placed(kVenus, {kTaurus, kGemini, kLibra, kCapricorn, kAquarius, kPisces}) && ClearOfSun(c, kVenus, 7.0);
}
// Mars is exalted in Capricorn, but a navamsha in Cancer, its debilitation sign, rules the yoga
// out. Within Capricorn that is the seventh ninth, 20° to 23°20'.
bool Rashmi5(const clsPlanets& c) {
  return InSign(c, kMars, kCapricorn) && c.NavamshSign(kMars) != kCancer && ClearOfSun(c, kMars, 8.0) &&
         c.IfPlanetAspects(kMars, kSun) && c.IfPlanetAspects(kMars, kJupiter) && c.IfPlanetAspects(kMars, kMoon);
}

// The lord is placed from two starting points: 3rd, 6th, 10th or 11th from the Moon, and in a
// kendra from the Lagna. With Cancer rising the lord is the Moon, which is always 1st from itself,
// so the yoga cannot hold there.
bool Tarit1(const clsPlanets& c) {
  const int lord = HouseLord(c, 1);
  return IsSignFrom(c, c.Sign(lord), {3, 6, 10, 11}, kMoon) && InKendra(c, lord) &&
         (InOwnSign(c, lord) || Exalted(c, lord));
}
// Mercury and Venus are each counted from the Moon on their own, so they may stand in different
// signs of the 3rd, 6th and 8th.
bool Tarit2(const clsPlanets& c) {
  return InSigns(c, kSun, {kAries, kLeo}) && c.NavamshLord(kVenus) == kVenus && c.NavamshLord(kMercury) == kMercury &&
         IsSignFrom(c, c.Sign(kMercury), {3, 6, 8}, kMoon) && IsSignFrom(c, c.Sign(kVenus), {3, 6, 8}, kMoon);
}
bool Tarit3(const clsPlanets& c) {
  return InSign(c, kLagna, kAries) && InSign(c, kMoon, kCancer) && InSign(c, kMercury, kAries) &&
         InSign(c, kJupiter, kLibra) && InSign(c, kVenus, kCapricorn) && FullMoon(c);
}
bool Tarit4(const clsPlanets& c) {
  return InSigns(c, kMoon, {kTaurus, kCancer}) && InKendra(c, kMoon) && FullMoon(c);
}
// The two lists differ only by Sagittarius, which Jupiter rules and which is accepted for Jupiter
// alone. Each planet also has its own least distance from the Sun: 7 degrees for Venus, 9 for
// Jupiter.
bool Tarit5(const clsPlanets& c) {
  return With(c, kJupiter, kVenus) && InHouse(c, kJupiter, 2) && ClearOfSun(c, kVenus, 7.0) &&
         ClearOfSun(c, kJupiter, 9.0) && NavamshaIn(c, kVenus, {kCancer, kPisces, kTaurus, kLibra}) &&
         NavamshaIn(c, kJupiter, {kCancer, kPisces, kTaurus, kSagittarius, kLibra});
}
// The three lords need different places, so a planet ruling both 9 and 10 defeats the yoga. With
// Taurus rising those houses are Capricorn and Aquarius, and Saturn cannot be in 4 and 11 at once.
bool Tarit6(const clsPlanets& c) {
  return InKendra(c, HouseLord(c, 1)) && InHouse(c, HouseLord(c, 10), 4) && InHouse(c, HouseLord(c, 9), 11);
}

// The band is 15 to 20 degrees of Virgo, ends excluded, so the Sun must be in Virgo as well yet
// more than 7 degrees away. For Mercury at 166 that leaves the Sun below 159 or above 173.
bool Kailash1(const clsPlanets& c) {
  const double mercury = c.LysPlnt(kMercury);
  return mercury > 165.0 && mercury < 170.0 && ClearOfSun(c, kMercury, 7.0) && With(c, kMercury, kSun);
}
// Two pairs face each other across houses 4 and 10: Mercury with the Sun, and Saturn with the
// Moon. Naming the house of one body in each pair places the other too.
bool Kailash2(const clsPlanets& c) {
  return ClearOfSun(c, kMercury, 7.0) && With(c, kMercury, kSun) && InHouse(c, kMercury, 4) &&
         With(c, kSaturn, kMoon) && InHouse(c, kSaturn, 10) && InHouse(c, kMars, 1);
}
// The arc is taken from the Moon to the Sun, the reverse of FullMoon, but the band is symmetric
// about 180, so both agree: an arc of 170 one way is 190 the other.
bool Kailash3(const clsPlanets& c) {
  const double arc = Arc(c, kMoon, kSun);
  return With(c, kSaturn, kMars) && InHouses(c, kSaturn, {10, 5, 1}) && InSigns(c, kMoon, {kSagittarius, kPisces}) &&
         arc > 168.0 && arc < 192.0;
}

// A new rule needs a row here to be found by name, and its place in the table is its place in the
// group.
constexpr LibraryRule kRules[] = {
    {"Maharajadhiraj1", Maharajadhiraj1}, {"Maharajadhiraj2", Maharajadhiraj2},
    {"Maharajadhiraj3", Maharajadhiraj3}, {"Maharajadhiraj4", Maharajadhiraj4},
    {"Maharajadhiraj5", Maharajadhiraj5}, {"Maharajadhiraj6", Maharajadhiraj6},
    {"Divya1", Divya1},                   {"Divya2", Divya2},
    {"Divya3", Divya3},                   {"Divya4", Divya4},
    {"Divya5", Divya5},                   {"Rashmi1", Rashmi1},
    {"Rashmi2", Rashmi2},                 {"Rashmi3", Rashmi3},
    {"Rashmi4", Rashmi4},                 {"Rashmi5", Rashmi5},
    {"Tarit1", Tarit1},                   {"Tarit2", Tarit2},
    {"Tarit3", Tarit3},                   {"Tarit4", Tarit4},
    {"Tarit5", Tarit5},                   {"Tarit6", Tarit6},
    {"Kailash1", Kailash1},               {"Kailash2", Kailash2},
    {"Kailash3", Kailash3},
};
// Has to be raised or lowered with the rows, otherwise the build stops.
static_assert(std::size(kRules) == 25);

}  // namespace

std::span<const LibraryRule> SovereigntyYogas() { return kRules; }

}  // namespace YogaLibrary
