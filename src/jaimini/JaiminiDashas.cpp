// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini sign dashas the calculator builds: Chara by two rule sets with its sub-periods,
// Sthira, Drig, two tables started from Brahma's sign, and Yogardha, with their text dumps.
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

// Computes the dasha tables kept as members of clsJaiminiSystem, whose rows or signs are numbered
// 1..12 so that slot 0 stays out of use. The order builders take a starting sign from the chart
// and walk the zodiac forward, backward or in jumps, storing signs with their years. Chara is
// split into years by sign and an order of signs, and both duration methods rebuild the order as
// well. The sub-period builders read the Chara years, so a duration method must have run before
// them. Yogardha rebuilds the tables it averages, and the text methods at the end print the
// results.
constexpr int kMars = 4, kSaturn = 6, kRahu = 8, kKetu = 9;

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }
bool IsOdd(int sign) { return Functions::OddOrEven(sign) == 1; }
int Forward(int s) { return s == 12 ? 1 : s + 1; }
int Backward(int s) { return s == 1 ? 12 : s - 1; }

// A negative number turns into a huge index here, so at() on a table throws instead of reading in
// front of the array.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// A sign argument that indexes a table: 1..12, checked before anything is written.
int CheckedSign(int sign, const char* member) {
  if (sign < 1 || sign > 12) {
    throw std::out_of_range(std::string(member) + ": sign " + std::to_string(sign) + " is not 1..12");
  }
  return sign;
}

// Years by sign class: movable 7, fixed 8, dual (and anything else) 9.
int SignClassYears(int sign) {
  switch (clsPlanets::RashiClass(sign)) {
    case 1:
      return 7;
    case 2:
      return 8;
    default:
      return 9;
  }
}

const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");

}  // namespace

// ---- Chara years ----

void clsJaiminiSystem::DashaDurationRBNS() {
  const clsPlanets& chart = Chart();
  for (int s = 1; s <= 12; ++s) {
    const int l = chart.Sign(LordOf(s));
    int years = 0;
    // The lord's place decides the years: at home gives 12, in the opposite sign 10, and these two
    // cases must be taken before the counting below.
    if (l == s) {
      years = 12;
    } else if (l == Functions::WrapSign(s + 6)) {
      years = 10;
    } else {
      // The parity of the sign the lord stands in chooses the direction.
      years = IsOdd(l) ? Functions::WrapSign(s - l) : Functions::WrapSign(l - s);
    }
    CharaYearsRBNS.at(Index(s)) = years;
  }
  // Rebuilding the order here means one call leaves years and sequence fitting the same chart.
  SetSequenceJCD_RBNS();
}

// Years for Scorpio or Aquarius, the two signs with a pair of lords. The cases run in order, first
// match wins, and they settle which lord's sign is counted; the strength comparison is reached
// only when neither lord is in the sign itself and they stand apart. With stepped set, exaltation
// or debilitation shifts the result by a year, but only in that last case.
int clsJaiminiSystem::CoLordYears(int sign, bool stepped) const {
  const clsPlanets& chart = Chart();
  const bool scorpio = sign == 8;
  const int p = chart.Sign(scorpio ? kMars : kSaturn);
  const int n = chart.Sign(scorpio ? kKetu : kRahu);
  const int own = scorpio ? 8 : 11;
  const int other = scorpio ? 1 : 10;
  const int exaltation = scorpio ? 10 : 7;
  const int debilitation = scorpio ? 4 : 1;
  // Forward from Scorpio, backward from Aquarius.
  const auto count = [&](int x) { return scorpio ? Functions::WrapSign(x - 8) : Functions::WrapSign(11 - x); };
  if (p == own && n == own) return 12;
  if (p == n) return count(p);
  // The first lord sits in its other sign, so the node is counted, unless the node is at home;
  // that case falls through to the check on n below, which counts p.
  if (p == other && n != own) return count(n);
  if (p == own) return count(n);
  if (n == own) return count(p);
  const int stronger = chart.Sign(scorpio ? StrongerLordOfScorpio() : StrongerLordOfAquarius());
  // p and n differ by now, so comparing signs is enough to tell which lord won.
  if (stronger == p) {
    // Mars in 10 gives 2 + 1 = 3 years for Scorpio; in 4 it gives 8 - 1 = 7. Saturn for Aquarius
    // gives 4 + 1 = 5 in 7 and 10 - 1 = 9 in 1.
    if (stepped && p == exaltation) return count(p) + 1;
    if (stepped && p == debilitation) return count(p) - 1;
    return count(p);
  }
  return count(n);
}

void clsJaiminiSystem::DashaDurationNLKT(int variant) {
  // A variant outside 1..3 leaves the stored years untouched, yet the order is still rebuilt at
  // the end.
  if (variant >= 1 && variant <= 3) {
    const clsPlanets& chart = Chart();
    for (int s = 1; s <= 12; ++s) {
      int years = 0;
      // Variant 1 treats Scorpio and Aquarius like the other signs, with their single lord;
      // variants 2 and 3 weigh both lords, and variant 3 alone adds the one-year steps.
      if (variant != 1 && (s == 8 || s == 11)) {
        years = CoLordYears(s, variant == 3);
      } else {
        const int lord = LordOf(s);
        const int l = chart.Sign(lord);
        // The sign being timed sets the direction here, not the lord's sign as in the RBNS rule.
        // For sign 3 with its lord in 5, counting forward gives 2 years and backward 10.
        const int base =
            Functions::SignCountOrder(s) == 1 ? Functions::WrapSign(l - s) : Functions::WrapSign(s - l);
        const bool exalted = variant == 3 && chart.Exalted(lord);
        const bool debilitated = variant == 3 && chart.Debilitated(lord);
        // Being at home is tested first because the base count would then start from a difference
        // of zero. An exalted lord at home makes 13, the longest dasha, which the bhukti table
        // must have room for.
        if (l == s) {
          years = exalted ? 13 : 12;
        } else if (exalted) {
          years = base + 1;
        } else if (debilitated) {
          years = base - 1;
        } else {
          years = base;
        }
      }
      CharaYearsNLKT.at(Index(s)) = years;
    }
  }
  SetSequenceJCD_NLKT();
}

// ---- Chara order ----

void clsJaiminiSystem::SetSequenceJCD_RBNS() {
  const int lagna = Chart().Sign(0);
  const bool male = Chart().Person().SexValue() == 1;
  const bool odd = IsOdd(lagna);
  // A male chart starts at the Lagna itself, others three signs further along the direction of
  // travel: Lagna 2 is even, so 2 - 3 = -1 gives 11.
  int s = male ? lagna : Functions::WrapSign(odd ? lagna + 3 : lagna - 3);
  const int direction = odd ? 1 : -1;
  for (int i = 1; i <= 12; ++i) {
    CharaSequenceRBNS.at(Index(i)) = s;
    int step = 1;
    // The class is that of the Lagna, not of the current sign, so the pattern of steps holds for
    // the whole walk. Steps of 1, of 5, or of 4, 4 and 5 in turn reach all twelve signs without
    // repeating one. A male chart with Lagna 3 runs 3, 7, 11, 4, 8, 12, 5, 9, 1, 6, 10, 2.
    switch (clsPlanets::RashiClass(lagna)) {
      case 2:
        step = 5;
        break;
      case 3:
        step = i % 3 == 0 ? 5 : 4;
        break;
      default:
        break;
    }
    s = Functions::WrapSign(s + direction * step);
  }
}

void clsJaiminiSystem::SetSequenceJCD_NLKT() {
  const int lagna = Chart().Sign(0);
  // The 9th sign from the Lagna chooses the direction; for Lagna 6 that is 14, wrapped to 2.
  const bool forward = Functions::SignCountOrder(Functions::WrapSign(lagna + 8)) == 1;
  int s = lagna;
  for (int i = 1; i <= 12; ++i) {
    CharaSequenceNLKT.at(Index(i)) = s;
    s = forward ? Forward(s) : Backward(s);
  }
}

// Returns the years of one sign but rebuilds both NLKT tables on the way, so afterwards the
// members hold this variant. The sign is checked last, when the tables have already been written.
int clsJaiminiSystem::GetCharDashaNLKT(int sign, int variant) {
  SetSequenceJCD_NLKT();
  DashaDurationNLKT(variant);
  return CharaYearsNLKT.at(Index(CheckedSign(sign, "GetCharDashaNLKT")));
}

int clsJaiminiSystem::FullCycle(int set) const {
  // Set 1 means NLKT and every other value RBNS, whereas SetBhukti tests for 2 and takes every
  // other value as NLKT.
  const std::array<int, 13>& years = set == 1 ? CharaYearsNLKT : CharaYearsRBNS;
  int sum = 0;
  for (int s = 1; s <= 12; ++s) sum += years.at(Index(s));
  return sum;
}

QString clsJaiminiSystem::JDashaName(int sign) {
  static const std::array<const char*, 12> kNames{"Aries",   "Taurus",      "Gemini",    "Cancer",
                                                  "Leo",     "Virgo",       "Libra",     "Scorpio",
                                                  "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  if (sign < 1 || sign > 12) return QString();
  return QString::fromLatin1(kNames.at(Index(sign - 1))) + QStringLiteral(" Dasha");
}

// ---- Sub-periods ----

void clsJaiminiSystem::SetBhukti(int sign, int set, int method) {
  CheckedSign(sign, "SetBhukti");
  const clsPlanets& chart = Chart();
  const bool first = set == 2;
  // The years come from the table as last built, so the matching duration method must run first.
  const int years = (first ? CharaYearsRBNS : CharaYearsNLKT).at(Index(sign));
  BhuktiTable& table = first ? BhuktiRBNS : BhuktiNLKT;
  int s = 0;
  bool forward = true;
  int length = years;
  // The method number matters for the RBNS set alone; NLKT takes the branch below whatever it is.
  if (first && method == 1) {
    // From the sign the dasha sign's lord occupies, a year each.
    s = chart.Sign(LordOf(sign));
    forward = IsOdd(s);
    length = 1;
  } else {
    // The same rule on the 9th sign as in the NLKT order; the walk begins at the neighbour of the
    // dasha sign and not at the sign itself.
    forward = Functions::SignCountOrder(Functions::WrapSign(chart.Sign(0) + 8)) == 1;
    s = forward ? Forward(sign) : Backward(sign);
  }
  // A 13-year dasha has a 13th bhukti: the walk goes on into the table's last row.
  for (int row = 1; row <= years; ++row) {
    table.at(Index(row)) = {s, length};
    s = forward ? Forward(s) : Backward(s);
  }
}

// Splits an RBNS dasha into three parts, each of those into ten, and each of these into twelve,
// storing the period first and the sign second. The units change by level: years, then months,
// then days of a 360-day year. For 9 years that is 3 years, 3.6 months and 9 days, and 12 times 9
// days is 108 days, or 3.6 months.
void clsJaiminiSystem::SSSPeriods(int sign) {
  CheckedSign(sign, "SSSPeriods");
  const double y = CharaYearsRBNS.at(Index(sign));
  for (int i = 1; i <= 3; ++i) {
    // The three parts take the sign and its 5th and 9th: from sign 2 they are 2, 6 and 10.
    const int c = Functions::WrapSign(sign + 4 * (i - 1));
    SSSPeriodsCD.at(Index(i)) = {y / 3, static_cast<double>(c)};
    // Odd signs count on from themselves, even signs from their 9th.
    const int xStart = IsOdd(c) ? c : c + 8;
    for (int j = 1; j <= 10; ++j) {
      const int x = Functions::WrapSign(xStart + j - 1);
      SSSPeriodsXD.at(Index(i)).at(Index(j)) = {y / 30 * 12, static_cast<double>(x)};
      for (int k = 1; k <= 12; ++k) {
        SSSPeriodsLD.at(Index(i)).at(Index(j)).at(Index(k)) = {y, static_cast<double>(Functions::WrapSign(x + k - 1))};
      }
    }
  }
}

// ---- Sthira, Drig and the Brahma-started tables ----

void clsJaiminiSystem::SetSequenceSthira(int kind) {
  // Brahma() can return 0 when no planet qualifies; body 0 is the Lagna, so the table then starts
  // from the Lagna sign.
  int s = Chart().Sign(Brahma());
  SignDashaTable& table = kind == 1 ? SthiraTable1 : SthiraTable2;
  const bool forward = kind == 1 || IsOdd(s);
  for (int row = 1; row <= 12; ++row) {
    // Column 0 is written as 0, column 1 holds the sign and column 2 its years, the layout
    // SignRows prints from.
    table.at(Index(row)) = {0, s, SignClassYears(s)};
    s = forward ? Forward(s) : Backward(s);
  }
}

// Rebuilds a table and looks the sign up in it. The years depend on the sign alone, so kind
// decides which member table is overwritten and not the answer. A sign outside 1..12 gives 0.
int clsJaiminiSystem::GetSthirDashaDuration(int sign, int kind) {
  const int built = kind == 2 ? 2 : 1;
  SetSequenceSthira(built);
  const SignDashaTable& table = built == 2 ? SthiraTable2 : SthiraTable1;
  for (int row = 1; row <= 12; ++row) {
    if (table.at(Index(row))[1] == sign) return table.at(Index(row))[2];
  }
  return 0;
}

void clsJaiminiSystem::SetSequenceDrig() {
  // Groups of three signs four apart, each group starting one sign later. From Lagna 5 the order
  // is 5, 9, 1, 6, 10, 2 and so on, and every sign comes up once.
  static constexpr std::array<int, 12> kOffsets{0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11};
  const int lagna = Chart().Sign(0);
  for (int row = 1; row <= 12; ++row) {
    const int s = Functions::WrapSign(lagna + kOffsets.at(Index(row - 1)));
    DrigTable.at(Index(row)) = {0, s, SignClassYears(s)};
  }
}

void clsJaiminiSystem::SetSequenceBrahmaSixthLord() {
  const clsPlanets& chart = Chart();
  int s = chart.Sign(Brahma());
  const bool forward = IsOdd(s);
  for (int row = 1; row <= 12; ++row) {
    // u is where the lord of the 6th sign from s stands. For s = 1 that is the lord of sign 6; if
    // it stands in 4, the years are 4 - 1 = 3.
    const int u = chart.Sign(LordOf(Functions::WrapSign(s + 5)));
    BrahmaSixthLordTable.at(Index(row)) = {0, s, Functions::WrapSign(u - s)};
    s = forward ? Forward(s) : Backward(s);
  }
}

void clsJaiminiSystem::SetSequenceBrahmaChara() {
  const clsPlanets& chart = Chart();
  int s = chart.Sign(Brahma());
  for (int row = 1; row <= 12; ++row) {
    const int u = chart.Sign(LordOf(s));
    int years = 0;
    if (u == s) {
      years = 12;
    } else if (u == Functions::WrapSign(s + 6)) {
      years = 10;
    } else if (IsOdd(s)) {
      // Counts both ends: from 3 forward to 5 is 3 years.
      years = Functions::WrapSign(u - s + 1);
    } else {
      // The same inclusive count taken backward: from 4 to 6 the distance forward is 2, so 13 - 2
      // = 11 years.
      years = Functions::WrapSign(13 - Functions::WrapSign(u - s));
    }
    BrahmaCharaTable.at(Index(row)) = {0, s, years};
    s = Forward(s);
  }
}

// ---- Yogardha ----

void clsJaiminiSystem::SetSequenceYogardha(int kind) {
  int s = 0;
  bool forward = true;
  // Kind 1 starts from the stronger of the Lagna and the 7th and lets that sign's parity set the
  // direction. Other kinds go forward, and for a chart that is not male the 4th house is weighed
  // in place of the Lagna.
  if (kind == 1) {
    s = StrongerSign(0, 6);
    forward = IsOdd(s);
  } else {
    s = Chart().Person().SexValue() == 1 ? StrongerSign(0, 6) : StrongerSign(3, 6);
  }
  const int sthiraKind = kind == 1 ? 2 : 1;
  for (int row = 1; row <= 12; ++row) {
    // Both calls rebuild whole tables for every row, so this method leaves CharaYearsNLKT holding
    // variant 2 and one Sthira table rewritten.
    const int chara = GetCharDashaNLKT(s, 2);
    const int sthira = GetSthirDashaDuration(s, sthiraKind);
    // Dividing by 2.0 keeps half years: 9 and 8 give 8.5.
    YogardhaTable.at(Index(row)) = {0.0, static_cast<double>(s), (chara + sthira) / 2.0};
    s = forward ? Forward(s) : Backward(s);
  }
}

// ---- Text dumps ----

QString clsJaiminiSystem::SignRows(const SignDashaTable& table) {
  QString text;
  for (int row = 1; row <= 12; ++row) {
    const auto& r = table.at(Index(row));
    text += QString::number(r[1]) + kTab + kTab + QString::number(r[2]) + kCrLf;
  }
  return text;
}

// The cycle number must name the set whose years are passed in, because FullCycle reads the member
// table again and not the argument.
QString clsJaiminiSystem::CharaText(const std::array<int, 13>& sequence, const std::array<int, 13>& years,
                                    int cycle) const {
  QString text = QStringLiteral("Serial Number ") + kTab + QStringLiteral("Dasha Name ") + kTab +
                 QStringLiteral("Dasha Duration ") + kCrLf;
  for (int i = 1; i <= 12; ++i) {
    const int q = sequence.at(Index(i));
    text += QString::number(i) + kTab + kTab + JDashaName(q) + kTab + QString::number(years.at(Index(q))) + kCrLf;
  }
  return text + QStringLiteral("Cycle==") + QString::number(FullCycle(cycle));
}

QString clsJaiminiSystem::test2() {
  DashaDurationRBNS();
  SetSequenceJCD_RBNS();
  return CharaText(CharaSequenceRBNS, CharaYearsRBNS, 2);
}

QString clsJaiminiSystem::test3(int sign) {
  // Reads the NLKT years already stored; the outcome is left in BhuktiNLKT and the returned text
  // is empty.
  SetBhukti(sign, 1, 1);
  return QString();
}

QString clsJaiminiSystem::test4(int variant) {
  DashaDurationNLKT(variant);
  return CharaText(CharaSequenceNLKT, CharaYearsNLKT, 1);
}

QString clsJaiminiSystem::test5(int sign) {
  // Needs CharaYearsRBNS filled beforehand, since SSSPeriods does not compute it.
  SSSPeriods(sign);
  QString text;
  const auto line = [&](const char* label, double value) {
    text += QString::fromLatin1(label) + kTab + QString::number(value) + kCrLf;
  };
  for (int i = 1; i <= 3; ++i) {
    const auto& cd = SSSPeriodsCD.at(Index(i));
    line("CD Sign", cd[1]);
    line("CD Period", cd[0]);
    for (int j = 1; j <= 10; ++j) {
      const auto& xd = SSSPeriodsXD.at(Index(i)).at(Index(j));
      line("XD Sign", xd[1]);
      line("XD Period", xd[0]);
      for (int k = 1; k <= 12; ++k) {
        const auto& ld = SSSPeriodsLD.at(Index(i)).at(Index(j)).at(Index(k));
        line("LD Sign", ld[1]);
        line("LD Period", ld[0]);
      }
    }
  }
  return text;
}

// Prints DrigTable as it stands; SetSequenceDrig has to be called first, unlike the two dumps
// below, which build their own tables.
QString clsJaiminiSystem::test6() const { return SignRows(DrigTable); }

QString clsJaiminiSystem::test12() {
  SetSequenceBrahmaSixthLord();
  return SignRows(BrahmaSixthLordTable);
}

QString clsJaiminiSystem::test13() {
  SetSequenceBrahmaChara();
  return SignRows(BrahmaCharaTable);
}
