// SPDX-License-Identifier: GPL-3.0-or-later
// The avakahada attributes of a birth: what the Moon's nakshatra, the Moon's sign and the
// Moon's house from the Lagna make of a person, for the general details and the matching.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

// Tables by nakshatra 1..27 (index 0 unused).
constexpr int kGana[28] = {0, 3, 2, 1, 2, 3, 2, 3, 3, 1, 1, 2, 2, 3, 1,
                           3, 1, 3, 1, 1, 2, 2, 3, 1, 1, 2, 2, 3};
constexpr int kNadi[28] = {0, 1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2,
                           3, 3, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2, 3};
// The fourteen yonis: 1 horse, 2 elephant, 3 sheep, 4 serpent, 5 dog, 6 cat, 7 rat, 8 cow,
// 9 buffalo, 10 tiger, 11 deer, 12 monkey, 13 mongoose, 14 lion. Purva Ashadha (20) is the
// monkey's mate of Shravana (22); Uttara Ashadha (21) is the mongoose and stands alone.
constexpr int kYoni[28] = {0, 1, 2, 3, 4, 4, 5, 6, 3, 6, 7, 7, 8, 9, 10,
                           9, 10, 11, 11, 5, 12, 13, 12, 14, 1, 14, 8, 2};
// Feet, waist, navel, throat, head: the rajju runs up and down the body in fives.
constexpr char kRajju[] = "-FWBTHTBWFFWBTHTBWFFWBTHTBWF";
constexpr int kTatwa[28] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                            3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5};
constexpr int kVihag[28] = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4,
                            5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5, 5};

// Varna heads by the Moon's sign 1..12: North Indian (mode 1) and South Indian (mode 2).
constexpr int kVarnaNorth[13] = {0, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1};
constexpr int kVarnaSouth[13] = {0, 3, 4, 3, 1, 2, 4, 2, 1, 2, 4, 3, 1};

// Vasya groups by sign, numbered as the matching counts them.
constexpr const char* kVasyaNames[6] = {"", "MANAV", "CHATUSPAD", "JALCHAR", "VANACHAR", "KEET"};
constexpr int kVasya[13] = {0, 2, 2, 1, 3, 4, 1, 1, 5, 2, 3, 3, 3};

// Paya by the house 1..12 of the Moon's sign from the Lagna's.
constexpr int kPaya[13] = {0, 1, 2, 3, 4, 2, 1, 3, 4, 2, 3, 1, 4};

// Nadi of the twelve quarters of a 40-degree span.
constexpr int kQuarterNadi[13] = {0, 1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 2, 1};

constexpr double kQuarterSpan = 10.0 / 3.0;

bool IsNakshatra(int n) { return n >= 1 && n <= 27; }
bool IsSign(int s) { return s >= 1 && s <= 12; }

const QString kCnvt = QStringLiteral("CNVT");

}  // namespace

QString clsPlanets::AssignGana(const LookupKey& head) { return GetTextBetween(kCnvt, head, "Gana").ToText(); }

QString clsPlanets::AssignNadi(const LookupKey& head) { return GetTextBetween(kCnvt, head, "Nadi").ToText(); }

QString clsPlanets::FindFirstLetters(const LookupKey& head) {
  return GetTextBetween(kCnvt, head, "Firstl").ToText();
}

int clsPlanets::Gana(int& nakshatra) const {
  if (nakshatra == 0) nakshatra = Nakshatra();
  return IsNakshatra(nakshatra) ? kGana[nakshatra] : 0;
}

std::optional<int> clsPlanets::NadiNo() const {
  const int n = Nakshatra();
  if (!IsNakshatra(n)) return std::nullopt;
  return kNadi[n];
}

QString clsPlanets::NadiPada() {
  const double m = Functions::WrapTo(LysPlnt(7), 40.0);
  const int q = static_cast<int>(std::floor(m / kQuarterSpan)) + 1;
  if (q < 1 || q > 12) return QString::number(q);
  return GetTextBetween(kCnvt, kQuarterNadi[q], "NADIPADA").ToText();
}

QString clsPlanets::Varna() {
  const int sign = PlanetRashiNum(7);
  const int mode = CalcModVarna();
  if (!IsSign(sign) || (mode != 1 && mode != 2)) return QString();
  const int head = mode == 1 ? kVarnaNorth[sign] : kVarnaSouth[sign];
  return GetTextBetween(kCnvt, head, "VARNA").ToText();
}

int clsPlanets::VarnaNo() const {
  const int sign = PlanetRashiNum(7);
  if (!IsSign(sign)) return 0;
  return 5 - (CalcModVarna() == 1 ? kVarnaNorth[sign] : kVarnaSouth[sign]);
}

QString clsPlanets::Vasya() {
  const int sign = RashiNum();
  if (!IsSign(sign)) return QString();
  return GetTextBetween(kCnvt, kVasyaNames[kVasya[sign]], "VASYA").ToText();
}

int clsPlanets::VasyaNo() const {
  const int sign = RashiNum();
  return IsSign(sign) ? kVasya[sign] : 0;
}

int clsPlanets::YoniNo() const {
  const int n = Nakshatra();
  return IsNakshatra(n) ? kYoni[n] : 0;
}

QString clsPlanets::YoniName() { return GetTextBetween(kCnvt, Nakshatra(), "Yoni").ToText(); }

QString clsPlanets::Paya() {
  const int house = Functions::WrapSign(PlanetRashiNum(7) - PlanetRashiNum(0) + 1);
  return GetTextBetween(kCnvt, kPaya[house], "PAYA").ToText();
}

QString clsPlanets::Rajju() { return GetTextBetween(kCnvt, QStringLiteral("H%1").arg(NakOf(7)), "Rajju").ToText(); }

QString clsPlanets::RajjuType() const {
  const int n = NakOf(7);
  return IsNakshatra(n) ? QString(QLatin1Char(kRajju[n])) : QString();
}

QString clsPlanets::Tatwa() {
  const int n = NakOf(7);
  if (!IsNakshatra(n)) return QString();
  return GetTextBetween(kCnvt, kTatwa[n], "Tatwa").ToText();
}

QString clsPlanets::Vihag() {
  const int n = NakOf(7);
  if (!IsNakshatra(n)) return QString();
  return GetTextBetween(kCnvt, kVihag[n], "VIHAGA").ToText();
}
