// SPDX-License-Identifier: GPL-3.0-or-later
// Dignity: exaltation and debilitation, own signs, moolatrikona, the deepest points,
// the dignity class of a longitude and directional strength.
#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/ExaltationTable.h"

namespace {

// A stretch of the zodiac open below and closed above, low < L <= high, so a deepest point
// at its low end stays with the exaltation before it; but an end on a sign's first point
// goes with that sign, as the sign of a longitude does: a range from 0 Aries holds 0 Aries,
// and one up to 0 Virgo stops short of it.
struct Range {
  double low;
  double high;
  bool Holds(double longitude) const {
    const bool fromSignStart = std::fmod(low, 30.0) == 0.0;
    const bool toSignStart = std::fmod(high, 30.0) == 0.0;
    return (fromSignStart ? low <= longitude : low < longitude) &&
           (toSignStart ? longitude < high : longitude <= high);
  }
};

// Own signs as the yoga and Tajik rules count them (outer planets included) and as the
// strength and karaka pages count them (Mercury only in Gemini, no outer planets).
constexpr std::array<std::array<int, 2>, 12> kOwnSigns{
    {{5, 0}, {3, 6}, {2, 7}, {1, 8}, {9, 12}, {10, 11}, {4, 0}, {11, 0}, {8, 0}, {11, 0}, {12, 0}, {8, 0}}};
constexpr std::array<std::array<int, 2>, 9> kOccupiedOwnSigns{
    {{5, 0}, {3, 0}, {2, 7}, {1, 8}, {9, 12}, {10, 11}, {4, 0}, {11, 0}, {8, 0}}};

// Planets 1..7.
constexpr std::array<Range, 7> kMoolTrikona{
    {{120, 140}, {165, 170}, {180, 195}, {0, 12}, {240, 250}, {300, 320}, {33, 60}}};
// The half degree ending at the deepest point, both ends included (as low, high).
constexpr std::array<Range, 7> kDeepestExaltation{
    {{9.5, 10}, {164.5, 165}, {356.5, 357}, {297.5, 298}, {94.5, 95}, {199.5, 200}, {32.5, 33}}};
constexpr std::array<Range, 7> kDeepestDebilitation{
    {{189.5, 190}, {344.5, 345}, {176.5, 177}, {117.5, 118}, {274.5, 275}, {19.5, 20}, {212.5, 213}}};

// The dignity classes; the order of the names of the class texts.
enum DignityClass { Exalted, Mooltrikona, Own, Debilitated, NoClass };

constexpr Range kNone{0, -1};  // holds nothing

struct ClassRanges {
  Range mooltrikona;
  Range own;
  Range ownSecond;
};

// Planets 1..7. Mars is moolatrikona in 0-12 Aries and in its own sign for the rest of it.
constexpr std::array<ClassRanges, 7> kClassRanges{{
    {{120, 140}, {140, 150}, kNone},       // Sun
    {{165, 170}, {170, 180}, {60, 90}},    // Mercury
    {{180, 195}, {195, 210}, {30, 60}},    // Venus
    {{0, 12}, {12, 30}, {210, 240}},       // Mars
    {{240, 250}, {250, 270}, {330, 360}},  // Jupiter
    {{300, 320}, {320, 330}, {270, 300}},  // Saturn
    {{33, 60}, {90, 120}, kNone},          // Moon
}};

// The moolatrikona or own class of planets 1..7 by the ranges above.
DignityClass RangeClassOf(int body, double longitude) {
  if (body < 1 || body > 7) return NoClass;
  const ClassRanges& r = kClassRanges[static_cast<std::size_t>(body - 1)];
  if (r.mooltrikona.Holds(longitude)) return Mooltrikona;
  if (r.own.Holds(longitude) || r.ownSecond.Holds(longitude)) return Own;
  return NoClass;
}

// A body is exalted anywhere in its exaltation sign and debilitated anywhere in its fall,
// as the sign-based readings of the same chart say; only where the exaltation sign is also
// the moolatrikona or own sign (Mercury in Virgo, the Moon in Taurus) does that class take
// the degrees after the deepest point.
DignityClass ClassOf(int body, double longitude) {
  if (body < 1 || body > 9) return NoClass;
  const int sign = Functions::SignOfLongitude(longitude);
  if (clsPlanets::CheckIfDebi(body, sign)) return Debilitated;
  const DignityClass ranged = RangeClassOf(body, longitude);
  if (clsPlanets::CheckIfExalted(body, sign)) return ranged != NoClass ? ranged : Exalted;
  return ranged;
}

template <std::size_t N>
bool InOwnList(const std::array<std::array<int, 2>, N>& table, int body, double sign) {
  if (body < 1 || body > static_cast<int>(N)) return false;
  for (int s : table[static_cast<std::size_t>(body - 1)]) {
    if (s != 0 && s == sign) return true;
  }
  return false;
}

bool InClosed(const std::array<Range, 7>& windows, int body, double longitude) {
  if (body < 1 || body > 7) return false;
  const Range& w = windows[static_cast<std::size_t>(body - 1)];
  return w.low <= longitude && longitude <= w.high;
}

}  // namespace

bool clsPlanets::CheckIfExalted(int body, double sign) {
  const ExaltationTable::Entry* e = ExaltationTable::Of(body);
  return e && e->exaltation == sign;
}

bool clsPlanets::CheckIfDebi(int body, double sign) {
  const ExaltationTable::Entry* e = ExaltationTable::Of(body);
  return e && e->debilitation == sign;
}

bool clsPlanets::Exalted(int body) const {
  return ExaltationTable::Of(body) && CheckIfExalted(body, PlanetRashiNum(body));
}

bool clsPlanets::Debilitated(int body) const {
  return ExaltationTable::Of(body) && CheckIfDebi(body, PlanetRashiNum(body));
}

bool clsPlanets::CheckOwnHouse(int body, double sign) { return InOwnList(kOwnSigns, body, sign); }

bool clsPlanets::InOwnHouse(int body) const {
  return body >= 1 && body <= 9 && InOwnList(kOccupiedOwnSigns, body, PlanetRashiNum(body));
}

bool clsPlanets::IsMoolTrikona(int body) const {
  return body >= 1 && body <= 7 && kMoolTrikona[static_cast<std::size_t>(body - 1)].Holds(LysPlnt(body));
}

bool clsPlanets::CheckHighestExaltDeg(int body) const {
  return body >= 1 && body <= 7 && InClosed(kDeepestExaltation, body, LysPlnt(body));
}

bool clsPlanets::CheckHighestDebiDeg(int body) const {
  return body >= 1 && body <= 7 && InClosed(kDeepestDebilitation, body, LysPlnt(body));
}

QString clsPlanets::ExaltClass(int body) {
  static const char* const kHeads[] = {"Exalted", "Mooltrikona", "Own House", "Debilitated", "-"};
  const DignityClass c = body >= 1 && body <= 9 ? ClassOf(body, LysPlnt(body)) : NoClass;
  return GetTextBetween(QStringLiteral("CNVT"), kHeads[c], "EXALTCLASS").ToText();
}

QString clsPlanets::ExaltClassEng(int body) const {
  static const char* const kWords[] = {"Exalt", "Mool", "Own", "Debi", ""};
  const DignityClass c = body >= 1 && body <= 9 ? ClassOf(body, LysPlnt(body)) : NoClass;
  return QString::fromLatin1(kWords[c]);
}

bool clsPlanets::CheckDigBala(int body, double sign, int r) {
  // The house of directional strength of planets 1..7, less one: Mercury and Jupiter in
  // the 1st, the Moon and Venus in the 4th, Saturn in the 7th, the Sun and Mars in the 10th.
  static constexpr int kOffset[] = {9, 0, 3, 9, 0, 6, 3};
  if (body < 1 || body > 7) return false;
  const int offset = kOffset[body - 1];
  // The 1st house is the reference sign itself, taken as given.
  return offset == 0 ? sign == r : sign == Functions::WrapSign(r + offset);
}

bool clsPlanets::CheckIfStrong(int body, double sign) const {
  const bool exalted = CheckIfExalted(body, sign);
  const bool own = CheckOwnHouse(body, sign);
  const bool digBala = CheckDigBala(body, sign, PlanetRashiNum(0));
  return exalted || own || digBala;
}
