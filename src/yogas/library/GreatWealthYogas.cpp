// SPDX-License-Identifier: GPL-3.0-or-later
// Great wealth and its loss, prosperity, the build of the body, and the Nava Lakshmi and
// Koteesha yogas: the Maha Dhana and Nashtadravya Prapti rules, the Sampat, Vishnu and Brahm
// rules, the Krishanga and Dehashthoulya rules.
#include <initializer_list>
#include <iterator>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// Judges a chart for wealth, prosperity and bodily build by combining the dignity of house lords,
// their placement, the company they keep and their Gopuramsa counts. Small helpers answer the
// repeated questions, and the rules built on them are stateless functions of the chart. The
// numbered forms of a yoga do not consult one another, so several Sampat forms can hold at once;
// only MahaDhanaYoga1 depends on another rule's result, through Read. The functions reach callers
// through kRules and the span returned at the end.
bool Dignified(const clsPlanets& c, int body) { return InOwnSign(c, body) || Exalted(c, body); }

int Gopuramsa(const clsPlanets& c, int body) { return c.PlanetGopuramsa(body); }

bool GopuramsaFiveOrSix(const clsPlanets& c, int body) {
  const int count = Gopuramsa(c, body);
  // Exact counts, not a minimum: 4 and 7 both fail. The other Gopuramsa tests here compare by
  // equality too, so a higher count does not satisfy a lower one.
  return count == 5 || count == 6;
}

bool AnyInHouse(const clsPlanets& c, std::initializer_list<int> bodies, int k) {
  for (int body : bodies) {
    if (InHouse(c, body, k)) return true;
  }
  return false;
}

bool AnyWith(const clsPlanets& c, int body, std::initializer_list<int> others) {
  for (int other : others) {
    if (With(c, body, other)) return true;
  }
  return false;
}

// ---- Great wealth ----

bool MahaDhanaYoga1(const clsPlanets& c) {
  return Read(c, "DhanaYoga18") && GopuramsaFiveOrSix(c, HouseLord(c, 2));
}
bool MahaDhanaYoga2(const clsPlanets& c) {
  for (int k : {2, 9, 11}) {
    const int lord = HouseLord(c, k);
    // One planet may answer for two houses. For an Aquarius Lagna Jupiter rules both 2 and 11, so
    // only Jupiter and Venus have to qualify.
    if (!Dignified(c, lord) || !InKendra(c, lord)) return false;
  }
  return true;
}
bool MahaDhanaYoga3(const clsPlanets& c) {
  // For houses 1 and 9 the exaltation test goes to the lord of the navamsha their lord occupies;
  // for house 11 the count is taken on the house lord itself.
  return c.CheckHighestExaltDeg(c.NavamshLord(HouseLord(c, 1))) &&
         c.CheckHighestExaltDeg(c.NavamshLord(HouseLord(c, 9))) && Gopuramsa(c, HouseLord(c, 11)) == 13;
}
// Rahu and Ketu beside the Moon leave it alone; none of the seven planets may.
bool NashtadravyaPrapti(const clsPlanets& c) {
  // The count of 1 is the Moon itself. From Leo, Gemini and Libra, Aquarius is the 7th, 9th and
  // 5th sign, so the last tests keep the Moon clear of Jupiter's aspects and of the Sun and
  // Mercury opposite.
  return InSign(c, kLagna, kCapricorn) && InSign(c, kMoon, kAquarius) && c.CountPlanetInSign(SignOf(c, kMoon)) == 1 &&
         !InSign(c, kMercury, kLeo) && !InSign(c, kSun, kLeo) && !InSigns(c, kJupiter, {kLeo, kGemini, kLibra});
}

// ---- Prosperity ----

// Jupiter neither burnt by the Sun (measured across 0 Aries as well) nor debilitated.
bool JupiterUnharmed(const clsPlanets& c) { return !Combust(c, kJupiter) && !Debilitated(c, kJupiter); }

bool Sampat1(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  // Jupiter is the hub: the Lagna lord, Venus and Mercury are each tested against it, and not
  // against one another.
  return InKendra(c, first) && With(c, first, kJupiter) && With(c, kJupiter, kVenus) && With(c, kJupiter, kMercury);
}
bool Sampat2(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  return Dignified(c, first) &&
         (AnyWith(c, first, {kMoon, kJupiter, kVenus, kMercury}) || c.PlanetAspectedByNatBenefic(first));
}
bool Sampat3(const clsPlanets& c) {
  return With(c, HouseLord(c, 2), kJupiter) && (InHouse(c, kJupiter, 2) || InKendra(c, kJupiter)) &&
         JupiterUnharmed(c);
}
bool Sampat4(const clsPlanets& c) { return Gopuramsa(c, kSun) == 7 && Dignified(c, HouseLord(c, 1)); }
bool Sampat5(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  // House 1 is left out on purpose of the list, so InKendra would not do here: a dignified Lagna
  // lord in the Lagna fails this form.
  return Dignified(c, first) && InHouses(c, first, {4, 7, 10});
}
bool Sampat6(const clsPlanets& c) {
  // With Leo rising the Sun is itself the Lagna lord and cannot be in houses 1 and 10 at once, so
  // the form needs another Lagna.
  return InHouse(c, kSun, 1) && c.PlanetAspectedByNatBenefic(kSun) && InHouse(c, HouseLord(c, 1), 10);
}
bool Sampat7(const clsPlanets& c) {
  // Differs from the third form in the lord that joins Jupiter and in admitting the trines, which
  // adds houses 5 and 9.
  return With(c, HouseLord(c, 1), kJupiter) &&
         (InHouse(c, kJupiter, 2) || InTrikona(c, kJupiter) || InKendra(c, kJupiter)) && JupiterUnharmed(c);
}
bool Sampat8(const clsPlanets& c) {
  // Rahu and Ketu do not bar house 5. Houses 5 and 11 each need a benefic of their own, since one
  // body cannot fill both.
  return !AnyInHouse(c, {kMars, kSun, kSaturn}, 5) && AnyInHouse(c, {kJupiter, kMoon, kMercury, kVenus}, 5) &&
         AnyInHouse(c, {kJupiter, kMoon, kMercury, kVenus}, 11);
}
bool Sampat9(const clsPlanets& c) {
  return InSign(c, kLagna, kAries) && InSign(c, kJupiter, kAries) && InSign(c, kMoon, kCapricorn);
}
bool Sampat10(const clsPlanets& c) {
  const int second = HouseLord(c, 2);
  // A second lord in its own navamsha is its own navamsha lord, and one count cannot be both 4 and
  // 5, so that case fails.
  return Gopuramsa(c, second) == 4 && Gopuramsa(c, c.NavamshLord(second)) == 5;
}
bool Sampat11(const clsPlanets& c) {
  return Gopuramsa(c, kJupiter) == 5 && Gopuramsa(c, kVenus) == 4 && Gopuramsa(c, HouseLord(c, 2)) == 9;
}
bool Sampat12(const clsPlanets& c) {
  const int second = HouseLord(c, 2);
  return (With(c, second, kJupiter) || c.IfPlanetAspects(second, kJupiter)) && GopuramsaFiveOrSix(c, second);
}
bool Vishnu(const clsPlanets& c) {
  const int ninth = HouseLord(c, 9);
  return InHouse(c, c.NavamshLord(ninth), 2) && InHouse(c, HouseLord(c, 10), 2) && InHouse(c, ninth, 2);
}
bool Brahm(const clsPlanets& c) {
  // Mercury has a choice of two lords, 1 or 10, while Jupiter and Venus are each tied to one.
  return c.PlanetInKendra(HouseLord(c, 9), kJupiter) && c.PlanetInKendra(HouseLord(c, 11), kVenus) &&
         (c.PlanetInKendra(HouseLord(c, 1), kMercury) || c.PlanetInKendra(HouseLord(c, 10), kMercury));
}

// ---- Build of the body ----

constexpr std::initializer_list<int> kFleshBenefics = {kJupiter, kVenus, kMoon};
// Wider than the Lagna list by Taurus and Sagittarius. It shares no sign with kStoutSigns, so
// Krishanga1 and Dehashthoulya1 cannot both hold; Libra is in none of the three lists.
constexpr std::initializer_list<int> kLeanLordSigns = {kAries, kTaurus, kGemini, kLeo, kVirgo, kSagittarius};
constexpr std::initializer_list<int> kLeanLagnaSigns = {kAries, kGemini, kLeo, kVirgo};
constexpr std::initializer_list<int> kStoutSigns = {kCancer, kScorpio, kCapricorn, kAquarius, kPisces};
constexpr std::initializer_list<int> kGraces = {kJupiter, kVenus, kMercury, kMoon};

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

bool Krishanga1(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  if (!InSigns(c, first, kLeanLordSigns) || !InSigns(c, kLagna, kLeanLagnaSigns)) return false;
  for (int body : kFleshBenefics) {
    if (InHouse(c, body, 1)) return false;
  }
  for (int body : kFleshBenefics) {
    // The lean Lagna signs are ruled by Mars, Mercury and the Sun, so the lord is never one of
    // these three bodies. Adding Taurus or Sagittarius to that list would make a body be tested
    // against itself.
    if (With(c, body, first)) return false;
  }
  return true;
}
// The navamsha's lord is placed by its birth-chart sign; everything else by navamshas.
bool Krishanga2(const clsPlanets& c) {
  const int lord = c.NavamshLord(kLagna);
  const int lagna = c.NavamshSign(kLagna);
  if (!InSigns(c, lord, kLeanLordSigns) || !IsOneOf(lagna, kLeanLagnaSigns)) return false;
  for (int body : kFleshBenefics) {
    if (c.NavamshSign(body) == lagna) return false;
  }
  for (int body : kFleshBenefics) {
    if (c.NavamshSign(body) == c.NavamshSign(lord)) return false;
  }
  for (int body : {kMars, kSun, kSaturn}) {
    // Unlike the first form, the absence of benefics is not enough: Mars, the Sun or Saturn must
    // share the rising navamsha.
    if (c.NavamshSign(body) == lagna) return true;
  }
  return false;
}
bool Dehashthoulya1(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  // The Lagna lord must pass in both charts; a stout birth sign with a Libra navamsha fails.
  return InSigns(c, first, kStoutSigns) && IsOneOf(c.NavamshSign(first), kStoutSigns);
}
bool Dehashthoulya2(const clsPlanets& c) {
  // Only Jupiter's own sign has to be stout here; the rising sign is not tested, as it is in the
  // third form.
  return (With(c, kJupiter, kLagna) || c.IfPlanetAspects(kLagna, kJupiter)) && InSigns(c, kJupiter, kStoutSigns);
}
bool Dehashthoulya3(const clsPlanets& c) {
  if (!InSigns(c, kLagna, kStoutSigns)) return false;
  if (AnyWith(c, kLagna, kGraces)) return true;
  for (int body : kGraces) {
    if (c.IfPlanetAspects(kLagna, body)) return true;
  }
  return false;
}

// ---- Nava Lakshmi and Koteesha ----

bool NavaLakshmi(const clsPlanets& c) {
  const int first = HouseLord(c, 1);
  // The eleventh lord must be in a kendra and still be linked by aspect to house 11. With Taurus
  // rising, Jupiter in house 7 does it: Pisces, house 11, is the 5th sign from Scorpio.
  const int eleventh = HouseLord(c, 11);
  return InHouse(c, first, 11) && InHouse(c, HouseLord(c, 9), 9) && InKendra(c, eleventh) &&
         c.IfPlanetAspects(first, eleventh);
}
bool Koteesha(const clsPlanets& c) {
  const int eleventh = HouseLord(c, 11);
  // Own sign is enough for the eleventh lord only; the other two must be exalted.
  return Exalted(c, c.NavamshLord(kLagna)) && Exalted(c, HouseLord(c, 9)) && Dignified(c, eleventh);
}

constexpr LibraryRule kRules[] = {
    {"MahaDhanaYoga1", MahaDhanaYoga1},
    {"MahaDhanaYoga2", MahaDhanaYoga2},
    {"MahaDhanaYoga3", MahaDhanaYoga3},
    {"NashtadravyaPrapti", NashtadravyaPrapti},
    {"Sampat1", Sampat1},
    {"Sampat2", Sampat2},
    {"Sampat3", Sampat3},
    {"Sampat4", Sampat4},
    {"Sampat5", Sampat5},
    {"Sampat6", Sampat6},
    {"Sampat7", Sampat7},
    {"Sampat8", Sampat8},
    {"Sampat9", Sampat9},
    {"Sampat10", Sampat10},
    {"Sampat11", Sampat11},
    {"Sampat12", Sampat12},
    {"Vishnu", Vishnu},
    {"Brahm", Brahm},
    {"Krishanga1", Krishanga1},
    {"Krishanga2", Krishanga2},
    {"Dehashthoulya1", Dehashthoulya1},
    {"Dehashthoulya2", Dehashthoulya2},
    {"Dehashthoulya3", Dehashthoulya3},
    {"NavaLakshmi", NavaLakshmi},
    {"Koteesha", Koteesha},
};
// Adding or dropping a rule stops the build until this number is changed as well. It checks the
// length only, not the names or a repeated entry.
static_assert(std::size(kRules) == 25);

}  // namespace

// The span views an array with static storage, so it stays valid after the call and nothing is
// copied.
std::span<const LibraryRule> GreatWealthYogas() { return kRules; }

}  // namespace YogaLibrary
