// SPDX-License-Identifier: GPL-3.0-or-later
// The Beeja and Kshetra sphutas, the four karaka schemes and the frontal and lateral sign
// aspects.
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

// Derives sphuta longitudes with a verdict on them, ranks planets as karakas, and looks up sign
// aspects. The sphuta verdict builds on the longitude method and compares the parity of sign and
// navamsha. The two Chara schemes share one sort by degree, while the other two use a fixed table
// and the sign lords from the Lagna. Aspects come from two constant tables, one serving the body
// lookups and the other the texts. Lookups that find nothing give 0 or an empty string, but a
// karaka rank out of range throws.
bool IsOdd(int n) { return Functions::OddOrEven(n) == 1; }

// Sun 1, Mars 4, Moon 7, Jupiter 5, Saturn 6, Venus 3 follow Mercury 2.
constexpr std::array<int, 7> kSthiraKarakas{1, 2, 4, 7, 5, 6, 3};

constexpr std::array<const char*, 8> kAshtaNames{"Atma Karaka",  "Amatya Karaka", "Bhratri Karaka", "Matri Karaka",
                                                 "Pitri Karaka", "Apatya Karaka", "Jnati Karaka",   "Dara Karaka"};
// The seven-name list has no Pitri Karaka, so from rank 5 on the two lists part: rank 5 is Pitri
// in the first and Apatya here. A name must be read from the list of the scheme that gave the
// rank.
constexpr std::array<const char*, 7> kSaptaNames{"Atma Karaka",   "Amatya Karaka", "Bhratri Karaka", "Matri Karaka",
                                                 "Apatya Karaka", "Jnati Karaka",  "Dara Karaka"};

// Row s - 1: the frontal and the two lateral signs of sign s. The body columns and the
// name columns choose differently for the dual signs.
struct SignAspectRow {
  int frontal, lateralA, lateralB;
};
constexpr std::array<SignAspectRow, 12> kBodyAspects{{
    {8, 5, 11}, {7, 4, 10}, {6, 9, 12}, {11, 2, 8}, {10, 1, 7}, {3, 9, 12},
    {2, 5, 11}, {1, 4, 10}, {12, 3, 6}, {5, 2, 8}, {4, 1, 7}, {9, 3, 6},
}};
// For signs 3, 6, 9 and 12 this holds the same three signs as the body table in another order.
// Sign 3 has 6 as its frontal sign there and 9 here, so the tables cannot be merged.
constexpr std::array<SignAspectRow, 12> kNameAspects{{
    {8, 5, 11}, {7, 4, 10}, {9, 6, 12}, {11, 2, 8}, {10, 1, 7}, {12, 3, 9},
    {2, 5, 11}, {1, 4, 10}, {3, 6, 12}, {5, 2, 8}, {4, 1, 7}, {6, 3, 9},
}};

// A null result means the sign is outside 1..12, and callers must test for it. The pointer leads
// into a constant table and stays valid.
const SignAspectRow* RowOf(const std::array<SignAspectRow, 12>& table, int sign) {
  return sign >= 1 && sign <= 12 ? &table.at(static_cast<std::size_t>(sign - 1)) : nullptr;
}

// Rank 0 passes on purpose: the karaka methods answer it with 0, while a negative or too large
// rank throws.
void CheckRank(int rank, int count) {
  if (rank < 0 || rank > count) throw std::out_of_range("no karaka of that rank");
}

}  // namespace

// ---- Sphutas ----

double clsJaiminiSystem::SphutasLongi(int variant, int sphuta) const {
  // Sphuta 1 adds up Sun, Jupiter and Venus; any other value takes Moon, Jupiter and Mars.
  const bool beeja = sphuta == 1;
  const double l1 = Chart().LysPlnt(beeja ? 1 : 7);
  const double l2 = Chart().LysPlnt(5);
  const double l3 = Chart().LysPlnt(beeja ? 3 : 4);
  switch (variant) {
    // A sum of 100 becomes 2700, and seven circles less leave 180. Wrapping the sum first does not
    // change the angle, as 27 whole circles vanish in the outer wrap.
    case 1: return Functions::WrapDegrees(27.0 * Functions::WrapDegrees(l1 + l2 + l3));
    case 2: return Functions::WrapDegrees(l1 + l2 + l3);
    // The first planet weighs 4 and the others 3: longitudes 10, 20 and 30 give 40 + 60 + 90 =
    // 190.
    default: return Functions::WrapDegrees(4.0 * l1 + 3.0 * l2 + 3.0 * l3);
  }
}

int clsJaiminiSystem::SphutasConcl(int variant, int sphuta) const {
  const bool beeja = sphuta == 1;
  // Beeja is judged for sex value 1 and Kshetra for 2; a mismatch gives 0, kept apart from the
  // verdicts 1 to 4.
  if (Chart().Person().SexValue() != (beeja ? 1 : 2)) return 0;
  const double s = SphutasLongi(variant, sphuta);
  // A full 360 reads as a thirteenth sign and navamsha, odd like Aries. The small margin
  // keeps a navamsha boundary in the navamsha that begins there.
  const bool signOdd = IsOdd(static_cast<int>(std::trunc(s / 30.0)) + 1);
  // Twelve navamshas fill 40 degrees, so the rest after whole forties times 3/10 gives the
  // navamsha. A longitude of 45 leaves 5, then 1.5, hence navamsha 2; its sign is also 2. Both are
  // even, so Kshetra gets 1 and Beeja 4.
  const bool navamshaOdd = IsOdd(1 + static_cast<int>(std::trunc(Functions::WrapForty(s) * 3.0 / 10.0 + 1e-9)));
  const bool signOwn = beeja ? signOdd : !signOdd;
  const bool navamshaOwn = beeja ? navamshaOdd : !navamshaOdd;
  if (signOwn && navamshaOwn) return 1;
  if (signOwn) return 2;
  if (navamshaOwn) return 3;
  return 4;
}

int clsJaiminiSystem::KMNavLord(int sign) { return sign >= 1 && sign <= 12 ? clsPlanets::SignLord(sign).value_or(0) : 0; }

// ---- Karakas ----

std::array<int, 8> clsJaiminiSystem::CharaKarakaOrder(int count) const {
  std::array<std::pair<double, int>, 8> entries{};
  for (int p = 1; p <= count; ++p) {
    const double degree = Chart().KrishAmsha(p);
    // Rahu moves backward: its distance to go in the sign is what it has covered.
    entries.at(static_cast<std::size_t>(p - 1)) = {p == 8 ? 30.0 - degree : degree, p};
  }
  // An exchange sort, kept as it is: ties fall out by its order of exchanges.
  const auto n = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Equal degrees are not exchanged with each other, but a later exchange can still turn them
      // round. If planets 1 and 2 stand at 10 and planet 3 at 20, swapping 1 with 3 gives 3, 2, 1,
      // where a stable sort would give 3, 1, 2.
      if (entries.at(i).first < entries.at(j).first) std::swap(entries.at(i), entries.at(j));
    }
  }
  std::array<int, 8> order{};
  for (std::size_t i = 0; i < n; ++i) order.at(i) = entries.at(i).second;
  return order;
}

int clsJaiminiSystem::AshtaCharaKaraka(int rank) const {
  CheckRank(rank, 8);
  return rank == 0 ? 0 : CharaKarakaOrder(8).at(static_cast<std::size_t>(rank - 1));
}

int clsJaiminiSystem::SaptaCharaKaraka(int rank) const {
  CheckRank(rank, 7);
  return rank == 0 ? 0 : CharaKarakaOrder(7).at(static_cast<std::size_t>(rank - 1));
}

int clsJaiminiSystem::SaptaSthiraKaraka(int rank) {
  CheckRank(rank, 7);
  return rank == 0 ? 0 : kSthiraKarakas.at(static_cast<std::size_t>(rank - 1));
}

int clsJaiminiSystem::SaptaBhavaKaraka(int rank) const {
  CheckRank(rank, 7);
  // The rank counts signs from the Lagna: for Lagna 11 and rank 4, 11 + 4 - 1 = 14 wraps to 2, and
  // the lord of sign 2 is returned.
  return rank == 0 ? 0 : KMNavLord(Functions::WrapSign(Chart().Sign(0) + rank - 1));
}

QString clsJaiminiSystem::AshtaCharaKarakaName(int rank) {
  return rank >= 1 && rank <= 8 ? QString::fromLatin1(kAshtaNames.at(static_cast<std::size_t>(rank - 1))) : QString();
}

QString clsJaiminiSystem::SaptaCharaKarakaName(int rank) {
  return rank >= 1 && rank <= 7 ? QString::fromLatin1(kSaptaNames.at(static_cast<std::size_t>(rank - 1))) : QString();
}

// ---- Frontal and lateral aspects ----

int clsJaiminiSystem::PlanetFrontalSign(int body) const {
  const SignAspectRow* row = RowOf(kBodyAspects, Chart().Sign(body));
  return row ? row->frontal : 0;
}

int clsJaiminiSystem::PlanetLateralSignA(int body) const {
  const SignAspectRow* row = RowOf(kBodyAspects, Chart().Sign(body));
  return row ? row->lateralA : 0;
}

int clsJaiminiSystem::PlanetLateralSignB(int body) const {
  const SignAspectRow* row = RowOf(kBodyAspects, Chart().Sign(body));
  return row ? row->lateralB : 0;
}

int clsJaiminiSystem::FrontalAspectSign(int body) const {
  const int sign = PlanetFrontalSign(body);
  // Reports the frontal sign only if at least one planet stands in it, so 0 can mean an empty sign
  // as well as no sign.
  return sign != 0 && Chart().CountPlanetInSign(sign) >= 1 ? sign : 0;
}

QString clsJaiminiSystem::FrontalAspectName(int sign, const AspectTexts& texts) const {
  const SignAspectRow* row = RowOf(kNameAspects, sign);
  if (!row) return QString();
  QString text = texts.signName(row->frontal);
  // Body 0 is the Lagna, so it is listed along with the planets, in rising order of body number.
  for (int body = 0; body <= 9; ++body) {
    if (Chart().PlanetSign(body) == row->frontal) text += u' ' + texts.dash + u' ' + texts.bodyName(body) + u' ';
  }
  return text;
}

QString clsJaiminiSystem::LateralAspectName(int sign, const AspectTexts& texts) const {
  const SignAspectRow* row = RowOf(kNameAspects, sign);
  if (!row) return QString();
  return texts.signName(row->lateralA) + texts.dash + texts.signName(row->lateralB);
}
