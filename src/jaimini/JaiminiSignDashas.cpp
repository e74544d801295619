// SPDX-License-Identifier: GPL-3.0-or-later
// The sign dashas the calculator builds only when asked: Mandooka in two kinds, the two
// nine-year dashas, Lagna Chara, the Frontal nine-year dasha and Trikona, with their dumps.
// Where a strength rule cannot choose a start sign, the start falls back to the sign at the
// first offset compared, so that every table holds twelve real signs.
#include <QString>
#include <array>
#include <cstddef>

#include "engine/Functions.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }
bool IsOdd(int sign) { return Functions::OddOrEven(sign) == 1; }
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Sign 1..12 to the other sign of its frontal pair; each pair joins an odd and an even sign.
constexpr std::array<int, 12> kFrontal{8, 7, 6, 11, 10, 3, 2, 1, 12, 5, 4, 9};

int FrontalOf(int sign) { return sign >= 1 && sign <= 12 ? kFrontal.at(Index(sign - 1)) : 0; }

// The sign of the pair {sign, its frontal sign} whose parity suits the native: odd for a
// male, even for a female.
int FrontalStart(int sign, bool male) { return IsOdd(sign) == male ? sign : FrontalOf(sign); }

// The offsets from the start of the Drig order: the trines of the start, then those of the
// next three signs.
constexpr std::array<int, 12> kTrineSteps{0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11};

}  // namespace

int clsJaiminiSystem::FrontalSign() const { return FrontalOf(Chart().Sign(0)); }

// ---- Mandooka ----

int clsJaiminiSystem::MandookaSignYears(int sign) {
  SetSequenceDrig();
  for (int row = 1; row <= 12; ++row) {
    if (DrigTable.at(Index(row))[1] == sign) return DrigTable.at(Index(row))[2];
  }
  return 0;
}

void clsJaiminiSystem::SetSequenceMandooka(int kind) {
  if (kind == 1) {
    // The signs three, six and nine on, then those one, four, seven and ten on, then two,
    // five, eight and eleven: forward from an odd start, backward from an even one.
    static constexpr std::array<int, 12> kLeaps{0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11};
    const int s = StrongerSign(0, 6);
    const int direction = IsOdd(s) ? 1 : -1;
    for (int row = 1; row <= 12; ++row) {
      const int sign = Functions::WrapSign(s + direction * kLeaps.at(Index(row - 1)));
      MandookaTable.at(Index(row)) = {0, sign, MandookaSignYears(sign)};
    }
    return;
  }
  const bool male = Chart().Person().SexValue() == 1;
  const int s = male ? StrongerSign(0, 6) : StrongerSign(3, 6);
  for (int row = 1; row <= 12; ++row) {
    MandookaTable.at(Index(row)) = {0, Functions::WrapSign(s + kTrineSteps.at(Index(row - 1))), 9};
  }
}

// ---- Nine-year and Lagna Chara ----

namespace {

// From an odd start, sign by sign; from an even one, five signs on each time beginning at
// its 7th.
void NineYearOrder(int s, std::array<std::array<int, 3>, 13>& table) {
  const int first = IsOdd(s) ? s : Functions::WrapSign(s + 6);
  const int step = IsOdd(s) ? 1 : 5;
  for (int row = 1; row <= 12; ++row) {
    table.at(Index(row)) = {0, Functions::WrapSign(first + step * (row - 1)), 9};
  }
}

}  // namespace

void clsJaiminiSystem::SetSequenceNineYear(int kind) {
  NineYearOrder(kind == 1 ? Chart().Sign(0) : StrongerSign(0, 6), NineYearTable);
}

void clsJaiminiSystem::SetSequenceNineYearSecond() { NineYearOrder(StrongerSign(1, 6), NineYearSecondTable); }

void clsJaiminiSystem::SetSequenceLagnaChara() {
  const clsPlanets& chart = Chart();
  const int lagna = chart.Sign(0);
  const bool odd = IsOdd(lagna);
  for (int row = 1; row <= 12; ++row) {
    const int r = Functions::WrapSign(lagna + (odd ? row - 1 : 1 - row));
    const int l = chart.Sign(LordOf(r));
    int years = 0;
    if (l == r) {
      years = 12;
    } else if (l == Functions::WrapSign(r + 6)) {
      years = 10;
    } else if (odd) {
      // Both ends counted, in the Lagna's direction whatever the row sign's parity.
      years = Functions::WrapSign(l - r + 1);
    } else {
      years = 13 - Functions::WrapSign(l - r);
    }
    LagnaCharaTable.at(Index(row)) = {0, r, years};
  }
}

// ---- Frontal and Trikona ----

void clsJaiminiSystem::SetSequenceFrontal() {
  const bool male = Chart().Person().SexValue() == 1;
  const int start = FrontalStart(Chart().Sign(0), male);
  const int direction = male ? 1 : -1;
  for (int row = 1; row <= 12; ++row) {
    FrontalDasha.at(Index(row)) = {0, Functions::WrapSign(start + direction * (row - 1)), 9};
  }
}

void clsJaiminiSystem::SetSequenceTrikona() {
  const clsPlanets& chart = Chart();
  int strongest = SignStrengthScore(0, 4, 8).value_or(0);
  if (strongest == 0) {
    const int a = StrongerSign(0, 4);
    const int b = StrongerSign(0, 8);
    const int lagna = chart.Sign(0);
    strongest = a == b ? a : StrongerSign(Functions::WrapSign(a - lagna), Functions::WrapSign(b - lagna));
  }
  const bool male = chart.Person().SexValue() == 1;
  const int t = FrontalStart(strongest, male);
  const int d = male ? 1 : -1;
  for (int row = 1; row <= 12; ++row) {
    int offset = row - 1;
    switch (clsPlanets::RashiClass(t)) {
      case 2:
        offset = 5 * (row - 1);
        break;
      case 3:
        offset = kTrineSteps.at(Index(row - 1));
        break;
      default:
        break;
    }
    const int s = Functions::WrapSign(t + d * offset);
    const int p = chart.Sign(LordOf(s));
    int years = 0;
    if (p == s) {
      years = 12;
    } else if (p == Functions::WrapSign(s + 6)) {
      years = 10;
    } else if (IsOdd(s)) {
      years = Functions::WrapSign(p - s);
    } else {
      years = Functions::WrapSign(s + 12 - p);
    }
    TrikonaDasha.at(Index(row)) = {0, s, years};
  }
}

// ---- Text dumps ----

QString clsJaiminiSystem::test14() {
  SetSequenceNineYearSecond();
  return SignRows(NineYearSecondTable);
}

QString clsJaiminiSystem::test15() {
  SetSequenceLagnaChara();
  return SignRows(LagnaCharaTable);
}

QString clsJaiminiSystem::test16(int kind) {
  SetSequenceNineYear(kind);
  return SignRows(NineYearTable);
}

QString clsJaiminiSystem::test17() {
  SetSequenceFrontal();
  return SignRows(FrontalDasha);
}

QString clsJaiminiSystem::test18() {
  SetSequenceTrikona();
  return SignRows(TrikonaDasha);
}
