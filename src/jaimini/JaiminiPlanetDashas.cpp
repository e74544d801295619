// SPDX-License-Identifier: GPL-3.0-or-later
// The planet order and the dashas that pair signs with it (Karaka, UpaKaraka, Drekkana,
// Chara Paryaya, opposite signs), the Arudha-navamsha and Varnada sign dashas, the getters
// that serve one cell of a dasha, and their text dumps.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

// A negative number turns into a huge index here, so the checked at() calls throw instead of
// reading outside a table.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Gives 0 for a number without a lord. Body 0 is the Lagna in Chart().Sign, so a 0 passed on reads
// the Lagna's sign and raises no error.
int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

bool IsOdd(int n) { return Functions::OddOrEven(n) == 1; }

int Wrap(int n) { return Functions::WrapSign(n); }

const QString kCrLf = QStringLiteral("\r\n");
const QString kTwoTabs = QStringLiteral("\t\t");

// The step from each period sign to the next by the start sign: movable signs one by one,
// fixed signs six on, dual signs by trines with one sign more after every third period;
// forward from an odd start, backward from an even one.
template <std::size_t N>
std::array<int, N + 1> StepThrough(int start) {
  // Slot 0 stays unused, so that the index is the period number, as in the dasha tables.
  std::array<int, N + 1> signs{};
  const int direction = IsOdd(start) ? 1 : -1;
  // The step is the number added, one less than an inclusive count: "six on" adds 5 and a trine
  // adds 4.
  const int sizeOfStep = clsPlanets::RashiClass(start) == 1 ? 1 : clsPlanets::RashiClass(start) == 2 ? 5 : 4;
  signs.at(1) = start;
  for (std::size_t k = 2; k <= N; ++k) {
    int step = sizeOfStep;
    // Three trines close a triangle and a fourth would return to its first sign, so the step grows
    // by one there. From sign 3 the order runs 3, 7, 11, then 4, 8, 12, then 5.
    if (sizeOfStep == 4 && (k - 1) % 3 == 0) step = 5;
    signs.at(k) = Wrap(signs.at(k - 1) + direction * step);
  }
  return signs;
}

}  // namespace

int clsJaiminiSystem::NavSignLord(int sign) { return sign >= 1 && sign <= 12 ? LordOf(sign) : 0; }

// ---- The planet order ----

void clsJaiminiSystem::SetSignOccupants(int sign) {
  // Rows are filled from 1 and the rest stay zero. SetPlanetSequence takes a zero sign as the end
  // of the list, so the clearing must come first.
  SignOccupants = {};
  int n = 0;
  for (int p = 1; p <= 9; ++p) {
    if (Chart().Sign(p) == sign) SignOccupants.at(Index(++n)) = {0, sign, p};
  }
  // The nodes move backward: what is left of their sign is what they have covered.
  const auto value = [this](int p) { return p >= 8 ? 30.0 - Chart().KrishAmsha(p) : Chart().KrishAmsha(p); };
  // An exchange sort; equal values are never exchanged.
  for (int i = 1; i < n; ++i) {
    // Sorts from the highest value down. Ties need not keep planet order when a larger value
    // follows them: 5, 5, 9 becomes 9, 5, 5 with the first 5 now last.
    for (int j = i + 1; j <= n; ++j) {
      if (value(SignOccupants.at(Index(i))[2]) < value(SignOccupants.at(Index(j))[2])) {
        std::swap(SignOccupants.at(Index(i)), SignOccupants.at(Index(j)));
      }
    }
  }
}

// Lists the planets by the signs they stand in, taking the four signs three apart before moving on
// by one. From start 2 it visits 2, 5, 8, 11, then 3, 6, 9, 12, then 4, 7, 10, 1. It overwrites
// both SignOccupants and PlanetSequence, so a caller must use the result before the next call.
void clsJaiminiSystem::SetPlanetSequence(int start) {
  PlanetSequence = {};
  int count = 0;
  for (int i = 0; i <= 11; ++i) {
    for (int j = 0; j <= 3; ++j) {
      SetSignOccupants(Wrap(start + i + 3 * j));
      for (int k = 1; k <= 9 && SignOccupants.at(Index(k))[1] > 0; ++k) {
        PlanetSequence.at(Index(++count)) = SignOccupants.at(Index(k));
        // The first three rounds of i already cover the twelve signs. Stopping at nine rows keeps
        // later rounds from listing the same planets again.
        if (count == 9) return;
      }
    }
  }
}

// ---- Karaka and UpaKaraka ----

void clsJaiminiSystem::FillKarakaRows(PlanetDashaTable& table, int kind, int start) {
  const int lagna = Chart().Sign(0);
  // Kind 1 follows the eight chara karakas and does not use start. Its years go in column 2, where
  // the other kind holds the planet.
  if (kind == 1) {
    // Columns 1 and 2 of rows 1..8 only: the rest keeps what a planet-kind build left.
    for (int k = 1; k <= 8; ++k) {
      const int s = Chart().Sign(AshtaCharaKaraka(k));
      table.at(Index(k))[1] = s;
      // The distance from the Lagna without counting the Lagna itself: Lagna 4 and sign 2 give 10
      // years.
      table.at(Index(k))[2] = s == lagna ? 12 : Wrap(s - lagna);
    }
    return;
  }
  SetPlanetSequence(start);
  for (int i = 1; i <= 9; ++i) {
    const int s = PlanetSequence.at(Index(i))[1];
    const int p = PlanetSequence.at(Index(i))[2];
    int years = 0;
    // Planet 9 takes the number of its sign as years. This test comes first, so neither the
    // lordship rule nor the house count applies to it.
    if (p == 9) {
      years = s;
    } else if (LordOf(s) == p) {
      years = 12;
    } else {
      // The house from the Lagna or from the 7th, whichever is the larger: 7..12.
      const int fromLagna = Wrap(s - lagna + 1);
      const int fromSeventh = Wrap(s + 1 - Wrap(lagna + 6));
      // With Lagna 1 and sign 3 the counts are 3 from the Lagna and 9 from the 7th, so the planet
      // gets 9 years.
      years = fromLagna >= fromSeventh ? fromLagna : fromSeventh;
    }
    table.at(Index(i)) = {0, s, p, years};
  }
}

void clsJaiminiSystem::SetSequenceKaraka(int kind) {
  const int start = Chart().AtmaKarakaSign();
  FillKarakaRows(KarakaDasha, kind, start);
  // Both kinds share one table, and the getter compares the recorded kind with the one asked for.
  // Any kind but 1 is built and recorded as 2.
  KarakaBuilt.Record(kind == 1 ? 1 : 2);
}

void clsJaiminiSystem::SetSequenceUpaKaraka(int kind) {
  // Only the planet order depends on this start. For kind 1 the sign and years columns therefore
  // match those of the Karaka table.
  const int start = Chart().Sign(UpaKarakaGraha());
  FillKarakaRows(UpaKarakaDasha, kind, start);
  UpaKarakaBuilt.Record(kind == 1 ? 1 : 2);
}

// ---- Arudha-navamsha ----

std::array<int, 13> clsJaiminiSystem::ArudhaNavamshaSigns(int start) { return StepThrough<12>(start); }

int clsJaiminiSystem::ArudhaNavamshaYears(int u, int n) {
  // The lord's own sign and the 7th must be tested before the count, which would give 1 and 7 for
  // them from an odd sign. Otherwise both ends are counted, forward from an odd sign and backward
  // from an even one: u = 1, n = 4 gives 4, and u = 2, n = 12 gives 13 - 10 = 3.
  if (n == u) return 12;
  if (n == Wrap(u + 6)) return 10;
  return IsOdd(u) ? Wrap(n - u + 1) : Wrap(13 - Wrap(n - u));
}

void clsJaiminiSystem::SetSequenceArudhaNavamsha(int arudhaKind) {
  const int lord = LordOf(ArudhaLagna(arudhaKind));
  const bool male = Chart().Person().SexValue() == 1;
  // One navamsha scheme serves the whole build. The lord lookup in the loop switches on the same
  // flag, and the two must change together.
  const auto navamsha = [&](int body) { return male ? Chart().NavamshSign(body) : kmNavSign(body); };
  const int start = navamsha(lord);
  // Leaves the table as it was, so rows from an earlier build remain.
  if (start < 1 || start > 12) return;
  const std::array<int, 13> signs = ArudhaNavamshaSigns(start);
  for (int k = 1; k <= 12; ++k) {
    const int u = signs.at(Index(k));
    const int n = navamsha(male ? NavSignLord(u) : KMNavLord(u));
    ArudhaNavamshaDasha.at(Index(k)) = {0, u, ArudhaNavamshaYears(u, n)};
  }
}

// ---- Varnada ----

void clsJaiminiSystem::SetSequenceVarnada(int kind) {
  const int lagna = Chart().Sign(0);
  if (kind == 1) {
    const bool odd = IsOdd(lagna);
    // An odd Lagna opens the dasha itself, while an even one starts from the sign before it and
    // runs backward. The years differ likewise: Lagna 3 with v = 5 counts both ends and gives 3,
    // Lagna 4 with v = 1 leaves the Lagna out and also gives 3.
    int c = odd ? lagna : Wrap(lagna - 1);
    for (int i = 1; i <= 12; ++i) {
      const int v = VarnadaXthSign(i - 1);
      VarnadaDasha.at(Index(i)) = {0, c, odd ? Wrap(v + 1 - lagna) : Wrap(lagna - v)};
      c = Wrap(c + (odd ? 1 : -1));
    }
    return;
  }
  const int hora = HoraLagna(2);
  // An undecided comparison starts from the Lagna, as every sign dasha here falls back.
  int c = StrongerSign(0, Wrap(hora - lagna));
  const int varnada = VarnadaLagnaSign(2);
  const bool node = Chart().Sign(8) == varnada || Chart().Sign(9) == varnada;
  // Rahu or Ketu in the varnada sign reverses the usual direction.
  const bool forward = node ? !IsOdd(c) : IsOdd(c);
  // h is a second sign that runs beside c and whose lord gives the years. It is 1 when the dasha
  // starts from the Lagna. With Lagna 1 and c = hora = 5 it is first 5, then 5 + 5 - 1 = 9.
  int h = IsOdd(c) ? Wrap(c + 1 - lagna) : Wrap(lagna + 1 - c);
  if (c != lagna) h = Wrap(hora + h - 1);
  for (int e = 1; e <= 12; ++e) {
    const int m = Chart().Sign(LordOf(h));
    // Both ends are counted, so a lord standing in h itself gives 1 year, not the 12 of other
    // dashas here.
    const int years = IsOdd(h) ? Wrap(m - h + 1) : Wrap(h - m + 1);
    VarnadaDasha.at(Index(e)) = {0, c, years};
    c = Wrap(c + (forward ? 1 : -1));
    // h moves against c, so the two signs drift apart or meet as the periods go on.
    h = Wrap(h + (forward ? -1 : 1));
  }
}

// ---- Drekkana ----

void clsJaiminiSystem::SetSequenceDrekkana(int method) {
  const int lagna = Chart().Sign(0);
  const int b = JmnDrkSign(LordOf(Wrap(lagna + 6)), method);
  const int modality = clsPlanets::RashiClass(b);
  // Returns before the kind is recorded, so the getter tries again at its next call and meanwhile
  // serves the old rows.
  if (modality == 0) return;
  SetPlanetSequence(b);
  // The first nine signs in the order SetPlanetSequence visits them: the start and its squares,
  // then the same from the next sign.
  static constexpr std::array<int, 9> kDualSteps{0, 3, 6, 9, 1, 4, 7, 10, 2};
  for (int i = 1; i <= 9; ++i) {
    const int p = PlanetSequence.at(Index(i))[2];
    const int ps = Chart().Sign(p);
    int c = 0;
    switch (modality) {
      case 1: c = Wrap(b + i - 1); break;
      case 2: c = Wrap(b + 5 * (i - 1)); break;
      default: c = Wrap(b + kDualSteps.at(Index(i - 1))); break;
    }
    int years = 0;
    // The parity is that of the planet's sign, not of the period sign. For ps = 5 and c = 8 the
    // years are 3; for ps = 8 and c = 5 they are 3 with a movable b and 4 otherwise.
    if (IsOdd(ps)) {
      years = Wrap(c - ps);
    } else {
      years = modality == 1 ? Wrap(ps - c) : Wrap(ps - c + 1);
    }
    DrekkanaDasha.at(Index(i)) = {0, c, p, years};
  }
  DrekkanaBuilt.Record(method);
}

// ---- Chara Paryaya and opposite signs ----

void clsJaiminiSystem::SetSequenceChParyaya(int sign) {
  if (sign < 1 || sign > 12) return;
  const std::array<int, 10> signs = StepThrough<9>(sign);
  ChParyayaSigns = signs;
}

int clsJaiminiSystem::PairedYears(int c, int ps) {
  // Without this case a planet in the period sign would have no distance to count. Elsewhere the
  // start is left out: c = 1 and ps = 4 give 3 counted forward and 9 counted backward.
  if (ps == c) return 12;
  return Functions::SignCountOrder(c) == 1 ? Wrap(ps - c) : Wrap(c - ps);
}

void clsJaiminiSystem::FillPairedRows(PlanetDashaTable& table, const std::array<int, 10>& signs) {
  // Sign and planet are paired by row number alone, so a planet need not stand in the sign beside
  // it. The planet order starts from the Atmakaraka's sign whatever sign opens the dasha.
  SetPlanetSequence(Chart().AtmaKarakaSign());
  for (int i = 1; i <= 9; ++i) {
    const int c = signs.at(Index(i));
    const int p = PlanetSequence.at(Index(i))[2];
    table.at(Index(i)) = {0, c, p, PairedYears(c, Chart().Sign(p))};
  }
}

void clsJaiminiSystem::SetSequenceChParyayaDasha() {
  const int lagna = Chart().Sign(0);
  // The score names a sign only when it is strictly above the other two. A tie at the top goes to
  // the pairwise comparisons below.
  int start = SignStrengthScore(0, 4, 8).value_or(0);
  if (start == 0) {
    // Undecided comparisons take their first sign, so the start is always a sign.
    const int fifth = StrongerSign(0, 4);
    const int ninth = StrongerSign(0, 8);
    // The two winners are signs and must be turned back into offsets: with Lagna 10, sign 2
    // becomes offset 4.
    start = fifth == ninth ? fifth : StrongerSign(Wrap(fifth - lagna), Wrap(ninth - lagna));
  }
  SetSequenceChParyaya(start);
  FillPairedRows(ChParyayaDasha, ChParyayaSigns);
}

void clsJaiminiSystem::SetSequenceOppositeSigns() {
  const int first = Chart().Person().SexValue() == 1 ? 0 : 3;
  // A third offset of 0 makes this a comparison of two signs only.
  int r = SignStrengthScore(first, 6, 0).value_or(0);
  if (r == 0) r = StrongerSign(first, 6);
  // A sign, its 7th, the next sign, its 7th ...; forward from an odd sign, back from an even.
  static constexpr std::array<int, 9> kOffsets{0, 6, 1, 7, 2, 8, 3, 9, 4};
  const int direction = IsOdd(r) ? 1 : -1;
  std::array<int, 10> signs{};
  // From the even sign 4 the order runs 4, 10, 3, 9, 2, 8 and so on.
  for (int i = 1; i <= 9; ++i) signs.at(Index(i)) = Wrap(r + direction * kOffsets.at(Index(i - 1)));
  FillPairedRows(OppositeSignsDasha, signs);
}

// ---- Getters ----

std::optional<int> clsJaiminiSystem::SignCell(const SignDashaTable& table, int optReturn, int Num) {
  // The row is read before optReturn is looked at, so a Num outside the table throws even where
  // the answer would be empty.
  const auto& row = table.at(Index(Num));
  switch (optReturn) {
    case 1: return row[1];
    // Code 3 means years in both kinds of table. A sign table has no planet column, so code 2
    // gives an empty result.
    case 3: return row[2];
    default: return std::nullopt;
  }
}

std::optional<int> clsJaiminiSystem::PlanetCell(const PlanetDashaTable& table, int optReturn, int Num) {
  const auto& row = table.at(Index(Num));
  if (optReturn < 1 || optReturn > 3) return std::nullopt;
  return row.at(Index(optReturn));
}

std::optional<int> clsJaiminiSystem::KarakaCell(const PlanetDashaTable& table, int optYg, int optReturn, int Num) {
  const auto& row = table.at(Index(Num));
  // The layout follows optYg, not what the table holds. The getters build only for 1 and 2, so
  // another value reads the rows of the last build as planet rows.
  if (optYg != 1) return optReturn >= 1 && optReturn <= 3 ? std::optional<int>(row.at(Index(optReturn))) : std::nullopt;
  switch (optReturn) {
    case 1: return row[1];
    case 3: return row[2];
    default: return std::nullopt;
  }
}

std::optional<int> clsJaiminiSystem::JaiminiCharaDasha(int, int, int) const { return std::nullopt; }

std::optional<int> clsJaiminiSystem::JaiminiDrigDasha(int optReturn, int Num) {
  if (DrigBuilt.kind != 1) {
    SetSequenceDrig();
    DrigBuilt.Record(1);
  }
  return SignCell(DrigTable, optReturn, Num);
}

std::optional<int> clsJaiminiSystem::JaiminiDrekkanaDasha(int optD, int optReturn, int Num) {
  // A method outside 1..3 builds nothing and reads the rows already there. The builder records the
  // method itself.
  if (optD >= 1 && optD <= 3 && DrekkanaBuilt.kind != optD) SetSequenceDrekkana(optD);
  return PlanetCell(DrekkanaDasha, optReturn, Num);
}

std::optional<int> clsJaiminiSystem::JaiminiKarakaDasha(int optYg, int optReturn, int Num) {
  if ((optYg == 1 || optYg == 2) && KarakaBuilt.kind != optYg) SetSequenceKaraka(optYg);
  return KarakaCell(KarakaDasha, optYg, optReturn, Num);
}

std::optional<int> clsJaiminiSystem::JaiminiUpaKarakaDasha(int optYg, int optReturn, int Num) {
  if ((optYg == 1 || optYg == 2) && UpaKarakaBuilt.kind != optYg) SetSequenceUpaKaraka(optYg);
  return KarakaCell(UpaKarakaDasha, optYg, optReturn, Num);
}

std::optional<double> clsJaiminiSystem::JaiminiYogardhaDasha(int optYg, int optReturn, int Num) {
  if ((optYg == 1 || optYg == 2) && YogardhaBuilt.kind != optYg) {
    SetSequenceYogardha(optYg);
    YogardhaBuilt.Record(optYg);
  }
  const auto& row = YogardhaTable.at(Index(Num));
  switch (optReturn) {
    case 1: return row[1];
    case 3: return row[2];
    default: return std::nullopt;
  }
}

std::optional<int> clsJaiminiSystem::JaiminiMandookDasha(int optYg, int optReturn, int Num) {
  if ((optYg == 1 || optYg == 2) && MandookaBuilt.kind != optYg) {
    SetSequenceMandooka(optYg);
    // SetSequenceMandooka does not record its kind, so without this line each call would build the
    // table again, and for kind 1 the Drig table once per row.
    MandookaBuilt.Record(optYg);
  }
  return SignCell(MandookaTable, optReturn, Num);
}

// ---- Dumps ----

QString clsJaiminiSystem::PlanetDashaText(const PlanetDashaTable& table) const {
  // Reads column 2 as a planet and column 3 as years, which does not fit Karaka rows of kind 1.
  // The Karaka and UpaKaraka dumps therefore build kind 2 first.
  QString text;
  for (int i = 1; i <= 9; ++i) {
    const auto& row = table.at(Index(i));
    text += QString::number(row[1]) + u'(' + Chart().PlanetNameEng(row[2]) + u')' + kTwoTabs + QString::number(row[3]) +
            kCrLf;
  }
  return text;
}

QString clsJaiminiSystem::test8() const {
  QString text;
  for (int body = 0; body <= 9; ++body) {
    text += Chart().PlanetNameEng(body) + kTwoTabs + QString::number(JaiminiNavamshSign(body)) + kCrLf;
  }
  return text;
}

QString clsJaiminiSystem::test9() {
  QString text;
  for (int p = 1; p <= 9; ++p) text += Chart().PlanetNameEng(p) + kTwoTabs + YogadaStrength(GetYogada(p)) + kCrLf;
  return text;
}

QString clsJaiminiSystem::test10() const {
  QString text;
  for (int r = 1; r <= 8; ++r) {
    text += AshtaCharaKarakaName(r) + kTwoTabs + Chart().PlanetNameEng(AshtaCharaKaraka(r)) + kCrLf;
  }
  return text;
}

QString clsJaiminiSystem::test11() const {
  QString text;
  for (int r = 1; r <= 7; ++r) {
    text += SaptaCharaKarakaName(r) + kTwoTabs + Chart().PlanetNameEng(SaptaCharaKaraka(r)) + kCrLf;
  }
  return text;
}

QString clsJaiminiSystem::test19(int arudhaKind) {
  SetSequenceArudhaNavamsha(arudhaKind);
  return SignRows(ArudhaNavamshaDasha);
}

QString clsJaiminiSystem::test20() {
  SetSequenceKaraka(2);
  return PlanetDashaText(KarakaDasha);
}

QString clsJaiminiSystem::test24() {
  SetSequenceUpaKaraka(2);
  return PlanetDashaText(UpaKarakaDasha);
}

QString clsJaiminiSystem::test25() {
  QString text = QStringLiteral("Varnada Sign 1") + kTwoTabs + QString::number(VarnadaLagnaSign(2)) + kCrLf;
  for (int n = 2; n <= 12; ++n) {
    text += QStringLiteral("Varnada Sign ") + QString::number(n) + kTwoTabs + QString::number(HouseVarnada(n - 1)) + kCrLf;
  }
  return text;
}

QString clsJaiminiSystem::test26() {
  SetSequenceVarnada(2);
  return SignRows(VarnadaDasha);
}

QString clsJaiminiSystem::test27() {
  SetSequenceDrekkana(2);
  return PlanetDashaText(DrekkanaDasha);
}

QString clsJaiminiSystem::test28() {
  // Builds at each call, since no kind is recorded for this table.
  SetSequenceChParyayaDasha();
  return PlanetDashaText(ChParyayaDasha);
}

QString clsJaiminiSystem::test29() {
  SetSequenceOppositeSigns();
  return PlanetDashaText(OppositeSignsDasha);
}

QString clsJaiminiSystem::test30() {
  SetHouseVarnadas();
  QString text;
  for (int i = 0; i <= 11; ++i) text += QString::number(HouseVarnada(i)) + kCrLf;
  return text;
}
