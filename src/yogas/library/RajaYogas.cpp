// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Raja yogas (royal combinations of exalted bodies, fixed signs, houses and
// aspects on the Lagna or the Moon) and the Garuda, Chandika, Kurma and Parijatha yogas.
#include <initializer_list>

#include "engine/planets.h"
#include "yogas/library/RuleNotation.h"
#include "yogas/library/RuleRegistry.h"

namespace YogaLibrary {
namespace {

// ---- Exalted bodies with one of a group rising ----

bool AllExalted(const clsPlanets& c, std::initializer_list<int> bodies) {
  // The first body that is not exalted ends the loop, so an empty list passes.
  for (int body : bodies) {
    if (!Exalted(c, body)) return false;
  }
  return true;
}

// One body in house 1 is enough, and the bodies are not told apart. Unlike the test for exaltation
// above, an empty list fails here.
bool AnyRising(const clsPlanets& c, std::initializer_list<int> bodies) {
  for (int body : bodies) {
    if (InHouse(c, body, 1)) return true;
  }
  return false;
}

// The two lists are read differently: every body of the first must be exalted, but one body of the
// second in house 1 is enough. A body named only in the second list is not tested for exaltation.
// The order of the arguments therefore matters, though both have the same type and the compiler
// will not notice a swap.
bool ExaltedRising(const clsPlanets& c, std::initializer_list<int> exalted, std::initializer_list<int> rising) {
  return AllExalted(c, exalted) && AnyRising(c, rising);
}

// As above, with the Moon in Cancer besides.
bool ExaltedRisingMoonInCancer(const clsPlanets& c, std::initializer_list<int> exalted,
                               std::initializer_list<int> rising) {
  // The Moon is held to Cancer, the sign it rules, and must stay out of the exalted list: its
  // exaltation sign is Taurus, so both demands could not be met at once.
  return ExaltedRising(c, exalted, rising) && InSign(c, kMoon, kCancer);
}

bool RajaYoga1(const clsPlanets& c) { return ExaltedRising(c, {kSun, kMars, kSaturn}, {kSun, kMars, kSaturn}); }
// In the 2nd to 5th rules the rising body is missing from the exalted list, so its own dignity is
// left open. Here Jupiter may rise in any sign, as long as the Sun, Mars and Saturn are exalted.
bool RajaYoga2(const clsPlanets& c) { return ExaltedRising(c, {kSun, kMars, kSaturn}, {kJupiter}); }
bool RajaYoga3(const clsPlanets& c) { return ExaltedRising(c, {kJupiter, kMars, kSaturn}, {kSun}); }
bool RajaYoga4(const clsPlanets& c) { return ExaltedRising(c, {kJupiter, kMars, kSun}, {kSaturn}); }
bool RajaYoga5(const clsPlanets& c) { return ExaltedRising(c, {kJupiter, kSaturn, kSun}, {kMars}); }
// With all four exalted this rule overlaps earlier ones. If Jupiter rises, the 2nd holds as well;
// if the Sun, Mars or Saturn rises, the 1st does. The rules do not exclude each other.
bool RajaYoga6(const clsPlanets& c) {
  return ExaltedRising(c, {kSun, kMars, kSaturn, kJupiter}, {kSun, kMars, kJupiter, kSaturn});
}
// The 7th to 12th rules go through the six pairs that the Sun, Mars, Jupiter and Saturn can form.
// Each passes the same pair twice, so that one of the two exalted bodies must itself be rising.
bool RajaYoga7(const clsPlanets& c) { return ExaltedRisingMoonInCancer(c, {kMars, kSaturn}, {kMars, kSaturn}); }
bool RajaYoga8(const clsPlanets& c) { return ExaltedRisingMoonInCancer(c, {kMars, kSun}, {kMars, kSun}); }
bool RajaYoga9(const clsPlanets& c) { return ExaltedRisingMoonInCancer(c, {kMars, kJupiter}, {kMars, kJupiter}); }
bool RajaYoga10(const clsPlanets& c) { return ExaltedRisingMoonInCancer(c, {kSun, kSaturn}, {kSun, kSaturn}); }
bool RajaYoga11(const clsPlanets& c) {
  return ExaltedRisingMoonInCancer(c, {kJupiter, kSaturn}, {kJupiter, kSaturn});
}
bool RajaYoga12(const clsPlanets& c) { return ExaltedRisingMoonInCancer(c, {kJupiter, kSun}, {kJupiter, kSun}); }

// ---- Aspects of the six on the Lagna or the Moon ----

// The Lagna or the Moon stands in one of the houses counted from the body.
bool LagnaOrMoonFrom(const clsPlanets& c, int body, std::initializer_list<int> houses) {
  // Either target will do for each house tried, and the caller does not learn which one matched.
  // For Mars with {4, 7, 8}, the Moon in the 8th from Mars passes even if the Lagna is in none of
  // the three.
  for (int k : houses) {
    if (InHouseFrom(c, kLagna, k, body) || InHouseFrom(c, kMoon, k, body)) return true;
  }
  return false;
}

bool RajaYoga13(const clsPlanets& c) {
  // Vargottama means the same sign in the birth chart and in the navamsha; the Lagna or the Moon
  // may supply it.
  const bool vargottama = c.Sign(kLagna) == c.NavamshSign(kLagna) || c.Sign(kMoon) == c.NavamshSign(kMoon);
  // Each body is checked on its own, so the Sun may reach the Moon while Mars reaches the Lagna,
  // and neither has to be the vargottama one. The 7th is common to all six; Jupiter adds the 5th
  // and 9th, Mars the 4th and 8th, Saturn the 3rd and 10th.
  return vargottama && LagnaOrMoonFrom(c, kSun, {7}) && LagnaOrMoonFrom(c, kMercury, {7}) &&
         LagnaOrMoonFrom(c, kVenus, {7}) && LagnaOrMoonFrom(c, kJupiter, {5, 7, 9}) &&
         LagnaOrMoonFrom(c, kMars, {4, 7, 8}) && LagnaOrMoonFrom(c, kSaturn, {3, 7, 10});
}

// ---- Fixed signs ----

// Signs as bits 1..12 of a mask.
using SignSet = unsigned;
// Bits 1 to 12 are set and bit 0 is clear, because signs count from 1.
constexpr SignSet kEverySign = 0x1FFEu;
// Sign n becomes bit n, so signs 1 and 3 give 2 + 8 = 10. A sign listed twice changes nothing.
constexpr SignSet Of(std::initializer_list<int> signs) {
  SignSet set = 0;
  for (int sign : signs) set |= 1u << sign;
  return set;
}
// The complement alone would also set bit 0 and the bits above 12; masking with kEverySign clears
// them. Leaving out sign 5 gives 0x1FFE without 0x20, which is 0x1FDE.
constexpr SignSet NoneOf(std::initializer_list<int> signs) { return kEverySign & ~Of(signs); }

// One row of a sign table. The mask lets the same row demand a single sign, allow several or rule
// some out. The Lagna is entered as a body like the rest.
struct Placement {
  int body;
  SignSet signs;
};

// Only listed bodies are tested: one that is left out of a table may stand in any sign. Row order
// does not affect the result.
bool Placed(const clsPlanets& c, std::initializer_list<Placement> placements) {
  for (const Placement& p : placements) {
    // A body in sign 2 gives the bit 4; against signs 2 and 4, mask 20, the result is 4 and the
    // row passes. The outer parentheses are needed because == binds tighter than &.
    if ((p.signs & (1u << c.Sign(p.body))) == 0) return false;
  }
  return true;
}

// These sets serve the 30th, 31st and 32nd rules in turn. Each body is tested against the set by
// itself, so several may share one sign and some signs may stay empty.
constexpr SignSet kSetA = Of({kAquarius, kAries, kSagittarius});
constexpr SignSet kSetB = Of({kCancer, kVirgo, kTaurus});
constexpr SignSet kSetC = Of({kTaurus, kGemini, kCancer, kLibra, kScorpio, kAquarius});

// Venus has no row, so it may be anywhere; the Lagna has a choice of three signs.
bool RajaYoga14(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kAquarius, kAries, kTaurus})}, {kSun, Of({kAries})}, {kMoon, Of({kTaurus})},
                    {kMars, Of({kScorpio})}, {kMercury, Of({kGemini})}, {kJupiter, Of({kLeo})},
                    {kSaturn, Of({kAquarius})}});
}
bool RajaYoga15(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kLibra, kTaurus})}, {kSun, Of({kVirgo})}, {kMoon, Of({kTaurus})},
                    {kMars, Of({kAries})}, {kMercury, Of({kVirgo})}, {kJupiter, Of({kCancer})},
                    {kVenus, Of({kLibra})}, {kSaturn, Of({kLibra})}});
}
bool RajaYoga16(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCapricorn})}, {kSun, Of({kSagittarius})}, {kMoon, Of({kSagittarius})},
                    {kMars, Of({kCapricorn})}, {kSaturn, Of({kCapricorn})}});
}
// Differs from the 16th in the Moon's sign, so the two cannot hold together, and it leaves Saturn
// free.
bool RajaYoga17(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCapricorn})}, {kSun, Of({kSagittarius})}, {kMoon, Of({kCapricorn})},
                    {kMars, Of({kCapricorn})}});
}
bool RajaYoga18(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kAries})}, {kSun, Of({kAries})}, {kMoon, Of({kLibra})},
                    {kJupiter, Of({kSagittarius})}, {kSaturn, Of({kLibra})}});
}
bool RajaYoga19(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kTaurus})}, {kSun, Of({kLeo})}, {kMoon, Of({kTaurus})},
                    {kJupiter, Of({kScorpio})}, {kSaturn, Of({kAquarius})}});
}
bool RajaYoga20(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCapricorn})}, {kMoon, Of({kPisces})}, {kMars, Of({kTaurus})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kSagittarius})}, {kSaturn, Of({kCapricorn})}});
}
bool RajaYoga21(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kPisces})}, {kMoon, Of({kSagittarius})}, {kMars, Of({kCapricorn})},
                    {kJupiter, Of({kSagittarius})}, {kVenus, Of({kPisces})}});
}
bool RajaYoga22(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kVirgo})}, {kMoon, Of({kSagittarius})}, {kMars, Of({kCapricorn})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kSagittarius})}});
}
// This is the 22nd with Venus and Saturn fixed as well, so a chart that meets it also meets the
// 22nd.
bool RajaYoga23(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kVirgo})}, {kMoon, Of({kSagittarius})}, {kMars, Of({kCapricorn})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kSagittarius})}, {kVenus, Of({kSagittarius})},
                    {kSaturn, Of({kCapricorn})}});
}
bool RajaYoga24(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kPisces})}, {kSun, Of({kLeo})}, {kMoon, Of({kPisces})},
                    {kMars, Of({kCapricorn})}, {kSaturn, Of({kAquarius})}});
}
// The two Lagna signs are those demanded of Mars and Jupiter, so one of these two bodies shares
// the rising sign. The other bodies are free.
bool RajaYoga25(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kAries, kCancer})}, {kMars, Of({kAries})}, {kJupiter, Of({kCancer})}});
}
bool RajaYoga26(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCancer})}, {kSun, Of({kAries})}, {kMoon, Of({kTaurus})},
                    {kMercury, Of({kTaurus})}, {kJupiter, Of({kCancer})}, {kVenus, Of({kTaurus})}});
}
bool RajaYoga27(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCapricorn})}, {kSun, Of({kLeo})}, {kMoon, Of({kCancer})},
                    {kMars, Of({kAries})}, {kMercury, Of({kGemini})}, {kVenus, Of({kLibra})},
                    {kSaturn, Of({kCapricorn})}});
}
bool RajaYoga28(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kVirgo})}, {kMoon, Of({kPisces})}, {kMars, Of({kCapricorn})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kPisces})}, {kVenus, Of({kGemini})},
                    {kSaturn, Of({kCapricorn})}});
}
bool RajaYoga29(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kAries})}, {kSun, Of({kAries})}, {kMoon, Of({kAries})},
                    {kMars, Of({kCapricorn})}, {kJupiter, Of({kSagittarius})}, {kSaturn, Of({kAquarius})}});
}
// The Moon and Venus are held to signs outside the set, while the other five share it.
bool RajaYoga30(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kAquarius})}, {kSun, kSetA}, {kMoon, Of({kLibra})}, {kMars, kSetA},
                    {kMercury, kSetA}, {kJupiter, kSetA}, {kVenus, Of({kTaurus})}, {kSaturn, kSetA}});
}
bool RajaYoga31(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kCancer})}, {kSun, kSetB}, {kMoon, Of({kPisces})}, {kMars, kSetB},
                    {kMercury, kSetB}, {kJupiter, kSetB}, {kVenus, Of({kLibra})}, {kSaturn, kSetB}});
}
bool RajaYoga32(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kVirgo})}, {kSun, kSetC}, {kMoon, Of({kTaurus})}, {kMars, kSetC},
                    {kMercury, Of({kVirgo})}, {kJupiter, kSetC}, {kVenus, kSetC}, {kSaturn, kSetC}});
}
bool RajaYoga34(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kTaurus})}, {kSun, Of({kPisces})}, {kMoon, Of({kTaurus})},
                    {kMars, Of({kPisces})}, {kMercury, Of({kPisces})}, {kJupiter, Of({kGemini})},
                    {kVenus, Of({kPisces})}, {kSaturn, Of({kLibra})}});
}
bool RajaYoga35(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kPisces})}, {kSun, Of({kSagittarius})}, {kMars, Of({kCapricorn})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kPisces})}, {kVenus, Of({kPisces})},
                    {kSaturn, Of({kCapricorn})}});
}
bool RajaYoga39(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kVirgo})}, {kSun, Of({kGemini, kScorpio})}, {kMars, Of({kScorpio})},
                    {kMercury, Of({kVirgo})}, {kJupiter, Of({kPisces})}, {kVenus, Of({kPisces})},
                    {kSaturn, Of({kAquarius})}});
}
// The Sun and the Moon need rows although eleven signs suit them: without a row, Leo would pass
// too.
bool RajaYoga40(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kGemini})}, {kSun, NoneOf({kLeo})}, {kMoon, NoneOf({kLeo})},
                    {kMars, Of({kAries})}, {kMercury, Of({kVirgo})}, {kJupiter, Of({kPisces})},
                    {kVenus, Of({kPisces})}, {kSaturn, Of({kAquarius})}});
}
// Jupiter is left with nine signs, twelve less the three ruled out. Venus is not tested.
bool RajaYoga41(const clsPlanets& c) {
  return Placed(c, {{kLagna, Of({kGemini})}, {kSun, Of({kAries})}, {kMoon, NoneOf({kLeo})},
                    {kMars, Of({kAries})}, {kMercury, Of({kVirgo})}, {kJupiter, NoneOf({kLeo, kGemini, kLibra})},
                    {kSaturn, Of({kAquarius})}});
}

// ---- Houses from the Lagna ----

struct InHouseOf {
  int body;
  int house;
};

// Works like Placed but with houses, so one table can fit different rising signs. Here too,
// unlisted bodies are free.
bool Housed(const clsPlanets& c, std::initializer_list<InHouseOf> placements) {
  for (const InHouseOf& p : placements) {
    if (!InHouse(c, p.body, p.house)) return false;
  }
  return true;
}

bool RajaYoga33(const clsPlanets& c) {
  return Housed(c, {{kSun, 10}, {kMoon, 10}, {kMars, 11}, {kMercury, 11}, {kJupiter, 4}, {kVenus, 11}, {kSaturn, 1}});
}
bool RajaYoga36(const clsPlanets& c) {
  return Housed(c, {{kSun, 7}, {kMoon, 10}, {kMars, 2}, {kMercury, 2}, {kJupiter, 1}, {kVenus, 4}, {kSaturn, 11}});
}
// The Moon and Mars have no entry and do not affect the result.
bool RajaYoga37(const clsPlanets& c) {
  return Housed(c, {{kSun, 10}, {kMercury, 1}, {kJupiter, 1}, {kVenus, 1}, {kSaturn, 7}});
}
// The same placements as the 33rd, kept as a yoga of its own.
bool RajaYoga38(const clsPlanets& c) {
  // The table is a separate copy, so a change to the 33rd has to be repeated here if the two are
  // to stay equal.
  return Housed(c, {{kSun, 10}, {kMoon, 10}, {kMars, 11}, {kMercury, 11}, {kJupiter, 4}, {kVenus, 11}, {kSaturn, 1}});
}

// ---- Named yogas ----

// The Moon at most half a circle ahead of the Sun, the Lagna hardly more, and the lord of
// the Moon's navamsha exalted.
bool Garuda(const clsPlanets& c) {
  // Both limits are inclusive, and the order of the bodies matters because the arc runs forward
  // from the Sun. An arc of 180.2 fails for the Moon but passes for the Lagna.
  return Arc(c, kSun, kMoon) <= 180.0 && Arc(c, kSun, kLagna) <= 180.4 && Exalted(c, c.NavamshLord(kMoon));
}

bool Chandika(const clsPlanets& c) {
  // For a Taurus Lagna, counting by whole signs, the 6th is Libra and the 9th Capricorn, so the
  // Sun must be with both Venus and Saturn.
  const int sixth = HouseLord(c, 6);
  return InSigns(c, kLagna, {kTaurus, kLeo, kScorpio, kAquarius}) && c.CheckIfPlanetAspects(kLagna, sixth) &&
         With(c, kSun, sixth) && With(c, kSun, HouseLord(c, 9));
}

// A benefic in house 5, 6 or 7 whose navamsha is one of its own or exaltation signs.
bool KurmaBenefic(const clsPlanets& c) {
  struct Dignified {
    int body;
    SignSet signs;
  };
  // Mercury has two signs because Virgo is both its own and its exaltation sign.
  constexpr Dignified kBenefics[] = {
      {kMercury, Of({kGemini, kVirgo})},
      {kVenus, Of({kTaurus, kLibra, kPisces})},
      {kJupiter, Of({kSagittarius, kPisces, kCancer})},
      {kMoon, Of({kCancer, kTaurus})},
  };
  for (const Dignified& b : kBenefics) {
    // The house comes from the birth chart but the sign from the navamsha. Venus in house 6 with
    // its navamsha in Libra passes, whatever sign it occupies at birth.
    if (InHouses(c, b.body, {5, 6, 7}) && (b.signs & (1u << c.NavamshSign(b.body))) != 0) return true;
  }
  return false;
}

// One of the seven planets in the house, exalted or in its own sign.
bool DignifiedIn(const clsPlanets& c, int house) {
  for (int body : kSevenPlanets) {
    // Both conditions must be met by the same body; a dignified planet in another house does not
    // help.
    if (InHouse(c, body, house) && (Exalted(c, body) || InOwnSign(c, body))) return true;
  }
  return false;
}

bool Kurma(const clsPlanets& c) {
  // A dignified planet in house 1 settles which test applies. If house 3 or 11 then lacks one, the
  // answer is false and the benefics are not tried.
  if (DignifiedIn(c, 1)) return DignifiedIn(c, 3) && DignifiedIn(c, 11);
  return KurmaBenefic(c);
}

// Follows a chain from the lord of the Lagna to the ruler of the sign that lord occupies. With
// Aries rising and Mars in Taurus, the dispositor is Venus. If the malefic test holds, the verdict
// passes to the lord of the Lagna lord's navamsha instead, and the dispositor's own strength no
// longer counts.
bool Parijatha(const clsPlanets& c) {
  const int lagnaLord = HouseLord(c, 1);
  const int dispositor = Dispositor(c, lagnaLord);
  // Strong means exalted in any house, or placed in an angle (1, 4, 7, 10) or a trine (1, 5, 9).
  auto strong = [&c](int body) { return Exalted(c, body) || InHouses(c, body, {1, 4, 5, 7, 9, 10}); };
  // The malefic test names the dispositor as the body that aspects.
  if (c.PlanetAspectedByNatMalefic(dispositor)) return strong(c.NavamshLord(lagnaLord));
  for (int body : {kSun, kMars, kSaturn, kRahu, kKetu}) {
    if (With(c, dispositor, body)) return false;
  }
  return strong(dispositor);
}

// Rules are looked up by these strings, as the progeny rules do with Read, so a renamed entry
// breaks its readers without a compile error. The numbered rules stand in numeric order here,
// although the functions above are grouped by kind.
constexpr LibraryRule kRules[] = {
    {"RajaYoga1", RajaYoga1},   {"RajaYoga2", RajaYoga2},   {"RajaYoga3", RajaYoga3},   {"RajaYoga4", RajaYoga4},
    {"RajaYoga5", RajaYoga5},   {"RajaYoga6", RajaYoga6},   {"RajaYoga7", RajaYoga7},   {"RajaYoga8", RajaYoga8},
    {"RajaYoga9", RajaYoga9},   {"RajaYoga10", RajaYoga10}, {"RajaYoga11", RajaYoga11}, {"RajaYoga12", RajaYoga12},
    {"RajaYoga13", RajaYoga13}, {"RajaYoga14", RajaYoga14}, {"RajaYoga15", RajaYoga15}, {"RajaYoga16", RajaYoga16},
    {"RajaYoga17", RajaYoga17}, {"RajaYoga18", RajaYoga18}, {"RajaYoga19", RajaYoga19}, {"RajaYoga20", RajaYoga20},
    {"RajaYoga21", RajaYoga21}, {"RajaYoga22", RajaYoga22}, {"RajaYoga23", RajaYoga23}, {"RajaYoga24", RajaYoga24},
    {"RajaYoga25", RajaYoga25}, {"RajaYoga26", RajaYoga26}, {"RajaYoga27", RajaYoga27}, {"RajaYoga28", RajaYoga28},
    {"RajaYoga29", RajaYoga29}, {"RajaYoga30", RajaYoga30}, {"RajaYoga31", RajaYoga31}, {"RajaYoga32", RajaYoga32},
    {"RajaYoga33", RajaYoga33}, {"RajaYoga34", RajaYoga34}, {"RajaYoga35", RajaYoga35}, {"RajaYoga36", RajaYoga36},
    {"RajaYoga37", RajaYoga37}, {"RajaYoga38", RajaYoga38}, {"RajaYoga39", RajaYoga39}, {"RajaYoga40", RajaYoga40},
    {"RajaYoga41", RajaYoga41}, {"Garuda", Garuda},         {"Chandika", Chandika},     {"Kurma", Kurma},
    {"Parijatha", Parijatha},
};
// 41 numbered rules and 4 named ones. The count catches a dropped or extra row, but not a name
// paired with the wrong function.
static_assert(std::size(kRules) == 45);

}  // namespace

// The span only views the table; kRules has static storage, so the view stays valid after the
// call.
std::span<const LibraryRule> RajaYogas() { return kRules; }

}  // namespace YogaLibrary
