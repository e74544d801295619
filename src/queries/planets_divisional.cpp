// SPDX-License-Identifier: GPL-3.0-or-later
// Divisional signs and their lords, and the lords of the degree parts that the annual
// chart weighs.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "queries/SignLordTable.h"

namespace {

constexpr double kNavamshaSpan = 10.0 / 3.0;

// Varga positions of the table (see PrediVarga).
constexpr int kD1 = 1, kD7 = 5, kD9 = 6, kD10 = 7, kD12 = 8, kD60 = 16, kD11 = 17;

// The lord of a varga cell; 0 for an empty cell.
int LordOfCell(const std::optional<int16_t>& cell) {
  return cell ? SignLordTable::LordOf(*cell).value_or(0) : 0;
}

// The part, counted from 0, of a degree within the sign when the sign is cut into parts of
// equal size; a degree on a bound ends its part, and 0 is in the first. The bounds are
// multiples of sizes that binary fractions hold exactly, so the comparisons are exact.
int PartOf(double degree, double partSize, int parts) {
  for (int part = 0; part < parts - 1; ++part) {
    if (degree <= (part + 1) * partSize) return part;
  }
  return parts - 1;
}

// Lords of the degree parts, the same for every sign.
constexpr std::array<int, 5> kPanchamamshaLords{3, 2, 5, 6, 4};
constexpr std::array<int, 6> kShashtamshaLords{3, 4, 5, 6, 6, 5};
// The lords of the eight signs from Aries, Leo and Sagittarius, for movable, fixed and dual
// signs.
constexpr std::array<std::array<int, 8>, 3> kAshtamamshaLords{{
    {4, 3, 2, 7, 1, 2, 3, 4},
    {1, 2, 3, 4, 5, 6, 6, 5},
    {5, 6, 6, 5, 4, 3, 2, 7},
}};

// Shashtiamshas 1..60 counted as for an odd sign, that are not benefic.
constexpr std::array<int, 26> kMaleficShashtiamshas{1,  2,  7,  8,  9,  10, 11, 12, 15, 16, 30, 31, 32,
                                                    33, 36, 40, 41, 42, 43, 44, 47, 48, 51, 52, 55, 59};

}  // namespace

int clsPlanets::NavamshSign(int body) const {
  // Twelve navamshas cycle through every 40 degrees; a longitude on a boundary stays in the
  // lower one (the varga table's D9 puts it in the upper one).
  const double within = Functions::WrapTo(LysPlnt(body), 40.0);
  return static_cast<int>(std::ceil(within / kNavamshaSpan));
}

int clsPlanets::NavamshLord(int body) const { return SignLordTable::LordOf(NavamshSign(body)).value_or(0); }

int clsPlanets::SaptamshaLord(int body) const { return LordOfCell(PrediVarga(body, kD7)); }

int clsPlanets::DashamamshaLord(int body) const { return LordOfCell(PrediVarga(body, kD10)); }

int clsPlanets::DwaDashamamshaLord(int body) const { return LordOfCell(PrediVarga(body, kD12)); }

int clsPlanets::EkaDashamAmshaLord(int body) const { return LordOfCell(PrediVarga(body, kD11)); }

int clsPlanets::KarakamsaLagna() const { return PrediVarga(AtmaKaraka(), kD9).value_or(0); }

bool clsPlanets::PlanetVargottama(int body) const {
  const std::optional<int16_t> d1 = PrediVarga(body, kD1);
  return d1.has_value() && d1 == PrediVarga(body, kD9);
}

int clsPlanets::PlanetGopuramsa(int body) const {
  const std::optional<int16_t> d1 = PrediVarga(body, kD1);
  if (!d1) return 0;
  int count = 0;
  for (int v = kD1; v <= kD60; ++v) {
    if (PrediVarga(body, v) == d1) ++count;
  }
  return count <= 13 ? count : 0;
}

int clsPlanets::PlanetInNavamsha(int body) const { return PrediVarga(body, kD9).value_or(0); }

int clsPlanets::DrekkanaLord(int body) const {
  static constexpr int kAdvance[] = {0, 4, 8};
  const int part = PartOf(KrishAmsha(body), 10.0, 3);
  return SignLordTable::LordOfSign(Functions::WrapSign(Sign(body) + kAdvance[part]));
}

int clsPlanets::ChaturthamshLord(int body) const {
  const int part = PartOf(KrishAmsha(body), 7.5, 4);
  return SignLordTable::LordOfSign(Functions::WrapSign(Sign(body) + 3 * part));
}

int clsPlanets::PanchamAmshLord(int body) const { return kPanchamamshaLords[PartOf(KrishAmsha(body), 6.0, 5)]; }

int clsPlanets::SastamshLord(int body) const { return kShashtamshaLords[PartOf(KrishAmsha(body), 5.0, 6)]; }

int clsPlanets::VarAshtamamshaLord(int body) const {
  const int modality = RashiClass(Sign(body));
  const int row = modality == 1 ? 0 : (modality == 2 ? 1 : 2);
  return kAshtamamshaLords[row][PartOf(KrishAmsha(body), 3.75, 8)];
}

int clsPlanets::Decanate() const {
  // Whole degrees of the tropical Sun (halves to even) within its sign: 0-10 the first
  // decanate, 11-20 the second, 21-29 the third.
  const double tropical = LysPlnt(1) + LysPlnt(13);
  const int degree = Numeric::ToInt32(tropical) % 30;
  if (degree <= 10) return 1;
  return degree <= 20 ? 2 : 3;
}

bool clsPlanets::SashtiAmshaBenefic(int body) const {
  const double degree = Functions::WrapDegreeInSign(LysPlnt(body));
  // The very start of a sign lies in its first shashtiamsha.
  int k = std::max(1, static_cast<int>(std::ceil(2.0 * degree)));
  if (Sign(body) % 2 == 0) k = 61 - k;
  for (int m : kMaleficShashtiamshas) {
    if (m == k) return false;
  }
  return true;
}
