// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/EducationReading.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/ChartBodies.h"
#include "predictions/ReadingFactors.h"

namespace EducationReading {

namespace {

using namespace ChartBodies;

// Scores a chart for learning by asking, for the ascendant sign, whether certain planets stand in
// signs listed for them, then turns the total into text keys. The tables hold one row per
// ascendant sign and are indexed by sign minus one, so a range check has to come before each
// index. Score adds the table factors to those a ReadingFactors object supplies, and FindEducation
// picks the band text and appends the remarks that hold. GeneralReadings calls back into D24Sign
// and VidyaLinkOf, so a change to either also moves its results.
constexpr int kCancer = 4;
// The one ascendant whose 4th lord gets no nakshatra-lord points; see FindAscLord4Score.
constexpr int kAquarius = 11;

// Signs 1..12 as bits 1..12.
constexpr unsigned Signs(std::initializer_list<int> signs) {
  // Signs({1, 4}) gives 2 + 16 = 18. Bit 0 stays clear, so sign numbers serve as bit positions
  // without an offset.
  unsigned mask = 0;
  for (int s : signs) mask |= 1u << s;
  return mask;
}

// The range test comes before the shift, because shifting by a negative or too large count is
// undefined. A sign of 0 therefore simply does not match.
bool InSigns(unsigned mask, int sign) { return sign >= 1 && sign <= 12 && (mask & (1u << sign)) != 0; }

// A row per ascendant sign: the house's lord and the signs where it scores. The lists are
// the classical judgements of each lord's placement for learning, one ascendant at a time,
// and follow no single rule of houses.
struct LordRow {
  // Body number of the planet that rules the house's sign for this ascendant; its own sign is what
  // gets tested against the mask.
  int lord;
  unsigned signs;
};
using LordTable = std::array<LordRow, 12>;

// Row 0 is Aries, ruled by Mars, and row 11 is Pisces. With Aries rising and Mars in Cancer (4),
// the first row matches and the factor scores.
constexpr LordTable kLord1 = {{{kMars, Signs({1, 4, 5, 8, 10, 11})},
                               {kVenus, Signs({2, 3, 4, 6, 9, 11, 12})},
                               {kMercury, Signs({1, 3, 6, 7, 10, 12})},
                               {kMoon, Signs({2, 4, 5, 7, 8, 11})},
                               {kSun, Signs({1, 2, 3, 5, 6, 8, 9, 12})},
                               {kMercury, Signs({2, 3, 6, 7, 9, 10})},
                               {kVenus, Signs({3, 4, 5, 7, 10, 11})},
                               {kMars, Signs({4, 5, 8, 9, 11, 12})},
                               {kJupiter, Signs({1, 4, 5, 6, 7, 9, 10, 12})},
                               {kSaturn, Signs({1, 2, 6, 7, 10, 11})},
                               {kSaturn, Signs({2, 3, 6, 7, 9, 11, 12})},
                               {kJupiter, Signs({1, 3, 4, 7, 8, 10, 12})}}};

// The lords run one sign ahead of the ascendant: Aries rising has Taurus as its 2nd house, so its
// row names Venus.
constexpr LordTable kLord2 = {{{kVenus, Signs({2, 4, 5, 8, 9, 10})},
                               {kMercury, Signs({3, 5, 6, 9, 10, 11})},
                               {kMoon, Signs({4, 6, 7, 11, 12})},
                               {kSun, Signs({1, 5, 7, 8, 12})},
                               {kMercury, Signs({2, 6, 9, 12})},
                               {kVenus, Signs({2, 3, 7, 9, 10})},
                               {kMars, Signs({5, 8, 10, 11})},
                               {kJupiter, Signs({1, 4, 5, 6, 9, 12})},
                               {kSaturn, Signs({1, 6, 7, 10, 12})},
                               {kSaturn, Signs({2, 3, 6, 7, 9, 11})},
                               {kJupiter, Signs({2, 3, 6, 7, 8, 9, 12})},
                               {kMars, Signs({1, 4, 7, 8, 9, 10})}}};

// Here the lords run three signs ahead: Aries rising has Cancer as its 4th house, hence the Moon.
// The Aquarius row is used too, but only for its sign points.
constexpr LordTable kLord4 = {{{kMoon, Signs({2, 4, 5, 8, 9, 11})},
                               {kSun, Signs({3, 5, 6, 9, 10, 12})},
                               {kMercury, Signs({3, 6, 7, 10, 11, 12})},
                               {kVenus, Signs({2, 7, 11, 12})},
                               {kMars, Signs({1, 5, 8, 9, 12})},
                               {kJupiter, Signs({1, 2, 3, 6, 7, 9, 10})},
                               {kSaturn, Signs({2, 3, 7, 10, 11})},
                               {kSaturn, Signs({3, 9, 11, 12})},
                               {kJupiter, Signs({1, 4, 5, 6, 9, 10, 12})},
                               {kMars, Signs({1, 2, 5, 8, 10, 11})},
                               {kVenus, Signs({2, 3, 6, 7, 9, 12})},
                               {kMercury, Signs({3, 7, 9, 12})}}};

// Four signs ahead of the ascendant. Libra names Saturn both here and in the 4th-house table,
// since it rules Capricorn and Aquarius.
constexpr LordTable kLord5 = {{{kSun, Signs({1, 4, 5, 8, 9})},
                               {kMercury, Signs({2, 3, 5, 6, 9, 10, 11})},
                               {kVenus, Signs({3, 4, 6, 7, 10, 11, 12})},
                               {kMars, Signs({1, 4, 5, 8, 12})},
                               {kJupiter, Signs({1, 2, 5, 6, 8, 9, 12})},
                               {kSaturn, Signs({1, 2, 6, 7, 9, 10})},
                               {kSaturn, Signs({2, 3, 7, 10, 11})},
                               {kJupiter, Signs({3, 4, 5, 8, 9, 11, 12})},
                               {kMars, Signs({1, 4, 5, 9, 10, 12})},
                               {kVenus, Signs({2, 6, 7, 10, 11})},
                               {kMercury, Signs({2, 3, 6, 7, 9, 11, 12})},
                               {kMoon, Signs({5, 7, 8, 9, 12})}}};

// Eight signs ahead of the ascendant: Aries rising has Sagittarius as its 9th house, hence
// Jupiter.
constexpr LordTable kLord9 = {{{kJupiter, Signs({1, 2, 4, 5, 8, 9, 10, 11})},
                               {kSaturn, Signs({2, 3, 6, 9, 10, 11, 12})},
                               {kSaturn, Signs({1, 3, 6, 10, 11, 12})},
                               {kJupiter, Signs({1, 2, 4, 5, 7, 8, 11, 12})},
                               {kMars, Signs({1, 5, 8, 9, 12})},
                               {kVenus, Signs({2, 3, 6, 7, 9, 10})},
                               {kMercury, Signs({2, 3, 5, 7, 10, 11})},
                               {kMoon, Signs({4, 5, 8, 9, 11, 12})},
                               {kSun, Signs({1, 4, 5, 6, 7, 9, 12})},
                               {kMercury, Signs({2, 5, 6, 7, 10, 11})},
                               {kVenus, Signs({2, 3, 6, 7, 9, 11, 12})},
                               {kMars, Signs({1, 4, 7, 8, 9, 10, 12})}}};

// Nine signs ahead of the ascendant: Aries rising has Capricorn as its 10th house, hence Saturn.
constexpr LordTable kLord10 = {{{kSaturn, Signs({1, 2, 3, 7, 9, 10, 11})},
                                {kSaturn, Signs({2, 3, 6, 9, 10, 11, 12})},
                                {kJupiter, Signs({3, 4, 6, 7, 10, 11, 12})},
                                {kMars, Signs({1, 4, 5, 6, 8, 11, 12})},
                                {kVenus, Signs({2, 3, 5, 6, 9, 12})},
                                {kMercury, Signs({2, 3, 6, 7, 9, 10})},
                                {kMoon, Signs({2, 4, 5, 7, 8, 11})},
                                {kSun, Signs({3, 4, 5, 8, 9, 12})},
                                {kMercury, Signs({5, 6, 7, 9, 10, 12})},
                                {kVenus, Signs({2, 6, 7, 10, 11})},
                                {kMars, Signs({8, 9, 11, 12})},
                                {kJupiter, Signs({1, 3, 4, 7, 8, 9, 10, 12})}}};

// The planet factors' rows, by ascendant sign.
using SignTable = std::array<unsigned, 12>;

// Only the Aries row lists Cancer. Mercury in Cancer therefore gets row points and the Cancer
// bonus together for Aries rising, 10 + 5 = 15, and just the bonus of 5 for other ascendants.
constexpr SignTable kMercuryRows = {
    Signs({2, 3, 4, 5, 6, 9, 10}),   Signs({2, 3, 5, 6, 9, 10, 11}), Signs({3, 6, 7, 10, 11, 12}),
    Signs({2, 3, 5, 6, 7, 11, 12}),  Signs({2, 3, 5, 6, 8, 12}),     Signs({2, 3, 6, 7, 9, 10}),
    Signs({2, 3, 6, 7, 10, 11}),     Signs({3, 5, 6, 9, 11, 12}),    Signs({1, 2, 3, 5, 6, 7, 10, 11}),
    Signs({2, 3, 6, 7, 9, 11, 12}),  Signs({2, 3, 6, 7, 9, 11, 12}), Signs({3, 6, 7, 9, 10, 12})};

// Cancer is missing from the Taurus, Leo, Capricorn and Aquarius rows, so Jupiter there scores 5
// for those ascendants and 15 for the other eight.
constexpr SignTable kJupiterRows = {
    Signs({1, 2, 4, 5, 8, 9, 10, 11}), Signs({2, 3, 5, 9, 10, 11, 12}),    Signs({1, 3, 4, 6, 7, 10, 11, 12}),
    Signs({1, 2, 4, 5, 7, 8, 11, 12}), Signs({1, 2, 3, 5, 6, 8, 9, 12}),   Signs({1, 2, 3, 4, 6, 7, 9, 10}),
    Signs({2, 3, 4, 5, 7, 8, 10, 11}), Signs({3, 4, 5, 6, 8, 9, 11, 12}),  Signs({1, 4, 5, 6, 7, 9, 10, 12}),
    Signs({1, 2, 5, 6, 7, 8, 10, 11}), Signs({2, 3, 6, 7, 8, 9, 11, 12}),  Signs({1, 3, 4, 7, 8, 9, 10, 12})};

// No row lists Aries, Cancer or Leo, so Venus in those signs scores nothing whatever the
// ascendant.
constexpr SignTable kVenusRows = {
    Signs({2, 9, 10, 11}),        Signs({2, 3, 6, 9, 10, 11, 12}), Signs({3, 6, 7, 10, 11, 12}),
    Signs({2, 7, 8, 11, 12}),     Signs({2, 3, 6, 9, 10, 12}),     Signs({2, 3, 6, 7, 9, 10}),
    Signs({2, 3, 7, 10, 11}),     Signs({3, 6, 9, 11, 12}),        Signs({6, 9, 10, 12}),
    Signs({2, 6, 7, 10, 11}),     Signs({2, 3, 6, 7, 9, 11, 12}),  Signs({3, 7, 9, 10, 12})};

// No row lists Aries or Capricorn, so the Moon scores nothing in either.
constexpr SignTable kMoonRows = {
    Signs({2, 4, 5, 8, 9, 11}),       Signs({2, 3, 5, 6, 9, 11, 12}), Signs({3, 4, 6, 7, 11, 12}),
    Signs({2, 4, 5, 7, 8, 11, 12}),   Signs({2, 3, 5, 6, 8, 9, 12}),  Signs({2, 3, 4, 6, 7, 9}),
    Signs({2, 3, 4, 5, 7, 8, 11}),    Signs({3, 4, 5, 6, 8, 9, 11, 12}), Signs({4, 5, 6, 7, 12}),
    Signs({2, 5, 6, 7, 8, 11}),       Signs({2, 3, 6, 7, 8, 9, 12}),  Signs({3, 4, 7, 8, 9, 12})};

// Guards the row index: an ascendant of 0 or 13 would read outside the twelve rows.
bool IsSign(int sign) { return sign >= 1 && sign <= 12; }

// The lord's sign points, when the ascendant is a sign.
int SignPoints(const clsPlanets& chart, const LordTable& table, int ascendantSign, int points) {
  // The ascendant must already be known to be 1 to 12; both callers check it first.
  const LordRow& row = table[static_cast<std::size_t>(ascendantSign - 1)];
  return InSigns(row.signs, chart.PlanetRashiNum(row.lord)) ? points : 0;
}

// Sign points alone, all or nothing: the full points when the lord's sign is listed, otherwise 0.
int LordScore(const clsPlanets& chart, const LordTable& table, int ascendantSign, int points) {
  return IsSign(ascendantSign) ? SignPoints(chart, table, ascendantSign, points) : 0;
}

// Adds two independent parts. A lord outside its listed signs can still earn the nakshatra-lord
// points, so a result below the sign points is possible.
int LordScoreWithStar(const clsPlanets& chart, ReadingFactors& factors, const LordTable& table, int ascendantSign,
                      int points) {
  if (!IsSign(ascendantSign)) return 0;
  const int lord = table[static_cast<std::size_t>(ascendantSign - 1)].lord;
  // The nakshatra is the one the lord itself stands in; the ruler of that nakshatra is then judged
  // by its house from the ascendant.
  return SignPoints(chart, table, ascendantSign, points) + factors.FindNakLordScore(chart.LysPlnt(lord), ascendantSign);
}

// Keeps "nothing scored" apart from a number, so the result is never a stored 0. Mercury in Cancer
// gives 10 and then 15 for Aries rising; for Taurus rising the row fails and the bonus starts from
// 0, giving 5.
std::optional<int> PlanetScore(const clsPlanets& chart, const SignTable& rows, int planet, int ascendantSign,
                               int points, int cancerPoints) {
  const int sign = chart.PlanetRashiNum(planet);
  std::optional<int> result;
  if (IsSign(ascendantSign) && InSigns(rows[static_cast<std::size_t>(ascendantSign - 1)], sign)) result = points;
  // This test does not look at the ascendant, so the bonus is given even when the ascendant is no
  // sign. Planets without a bonus pass 0, which keeps their empty result empty.
  if (cancerPoints > 0 && sign == kCancer) result = result.value_or(0) + cancerPoints;
  return result;
}

}  // namespace

// Example: 47 degrees is 17 degrees of Taurus, an even sign. 17 / 1.25 = 13.6 makes it part 14,
// which folds to 2, and 2 + 3 gives sign 5, Leo.
int D24Sign(double longitude) {
  using Functions::WrapSign;
  const int sign = static_cast<int>(std::floor(longitude / 30.0)) + 1;
  // A sign holds 24 parts, twice the number of signs, so parts 13 to 24 fold onto 1 to 12 again.
  const int part = WrapSign(static_cast<int>(Functions::WrapDegreeInSign(longitude) / 1.25) + 1);
  // Parts count from 1, so the offsets are one less than the starting sign: part 1 lands on 1 + 4
  // = 5 (Leo) or 1 + 3 = 4 (Cancer).
  return WrapSign(part + (Functions::OddOrEven(sign) == 1 ? 4 : 3));
}

// Lets a caller see which planet a table tests without scoring it. House 3, for example, has no
// table and gives nothing.
std::optional<int> RowLord(int house, int asc) {
  if (!IsSign(asc)) return std::nullopt;
  // The pairs carry pointers, so the loop does not copy the tables. The first element spells out
  // std::pair to fix the list's type for the braced ones after it.
  for (const auto& [h, table] : {std::pair{1, &kLord1}, {2, &kLord2}, {4, &kLord4}, {5, &kLord5}, {9, &kLord9}, {10, &kLord10}}) {
    if (h == house) return (*table)[static_cast<std::size_t>(asc - 1)].lord;
  }
  return std::nullopt;
}

// The lords of houses 1, 2, 9 and 10 use the plain lookup, so these functions need no factors
// object.
int FindAscLordScore(const clsPlanets& chart, int asc) { return LordScore(chart, kLord1, asc, 5); }
int FindAscLord2Score(const clsPlanets& chart, int asc) { return LordScore(chart, kLord2, asc, 5); }
int FindAscLord9Score(const clsPlanets& chart, int asc) { return LordScore(chart, kLord9, asc, 5); }
int FindAscLord10Score(const clsPlanets& chart, int asc) { return LordScore(chart, kLord10, asc, 5); }

int FindAscLord4Score(const clsPlanets& chart, ReadingFactors& factors, int asc) {
  // Aquarius reads the same table but skips the nakshatra part, so its 4th lord can reach 5 where
  // other ascendants can reach 10.
  if (asc == kAquarius) return LordScore(chart, kLord4, asc, 5);
  return LordScoreWithStar(chart, factors, kLord4, asc, 5);
}

// The heaviest single factor: 15 for the sign, and up to 20 with the 5 nakshatra-lord points that
// GeneralReadings gives.
int FindAscLord5Score(const clsPlanets& chart, ReadingFactors& factors, int asc) {
  return LordScoreWithStar(chart, factors, kLord5, asc, 15);
}

// Possible results are nothing, 5, 10 and 15, as the Cancer bonus is added on top of the row
// points.
std::optional<int> CheckMercury(const clsPlanets& chart, int asc) { return PlanetScore(chart, kMercuryRows, kMercury, asc, 10, 5); }
std::optional<int> CheckJupiter(const clsPlanets& chart, int asc) { return PlanetScore(chart, kJupiterRows, kJupiter, asc, 10, 5); }
// With no Cancer bonus the result is either 5 or nothing.
std::optional<int> CheckVenus(const clsPlanets& chart, int asc) { return PlanetScore(chart, kVenusRows, kVenus, asc, 5, 0); }
std::optional<int> CheckMoon(const clsPlanets& chart, int asc) { return PlanetScore(chart, kMoonRows, kMoon, asc, 5, 0); }

// The ceiling of 110 adds up as 20 for lords 1, 2, 9 and 10, 10 for the 4th, 20 for the 5th, 5 for
// the 11th, 15 each for Mercury and Jupiter, 5 each for Venus and the Moon, 5 for Mercury's
// nakshatra lord and 5 for each of the two D24 checks.
int Score(const clsPlanets& chart, ReadingFactors& factors) {
  const int asc = chart.PlanetRashiNum(0);
  const int d24Ascendant = D24Sign(chart.LysPlnt(0));
  // The D24 lord is the ruler of the ascendant's D24 sign. Its birth longitude is handed on below,
  // and CheckCVLPos converts that to a D24 sign itself.
  const int d24Lord = clsPlanets::FindRashiLordNo(d24Ascendant).value_or(0);
  const double mercury = chart.LysPlnt(kMercury);
  // Factors that return nothing count as 0, so no factor can lower the sum.
  return FindAscLordScore(chart, asc) + FindAscLord2Score(chart, asc) + FindAscLord4Score(chart, factors, asc) +
         FindAscLord5Score(chart, factors, asc) + FindAscLord9Score(chart, asc) + FindAscLord10Score(chart, asc) +
         factors.FindAscLord11Score(asc).value_or(0) + CheckMercury(chart, asc).value_or(0) +
         CheckJupiter(chart, asc).value_or(0) + CheckVenus(chart, asc).value_or(0) + CheckMoon(chart, asc).value_or(0) +
         factors.FindNakLordScore(mercury, asc) + factors.CheckCVLPos(d24Ascendant, chart.LysPlnt(d24Lord)) +
         factors.CheckCVLPos(d24Ascendant, mercury);
}

QString BandHead(int score) {
  // Tries the floors from 90 down to 40 and stops at the first one reached: 67 fails 90, 80 and 70
  // and gives SCORE60. Anything under 40 drops out of the loop to the lowest head.
  for (int band = 90; band > 30; band -= 10) {
    if (score >= band) return QStringLiteral("SCORE") + QString::number(band);
  }
  return QStringLiteral("SCORE30");
}

QString BudhAdityaHead(int sign) { return QStringLiteral("BudhAdiYoga") + QString::number(sign); }

// Tests the house pairs in order. A link between two different lords ends the search, while a link
// through a single planet is only remembered, because a later pair may still join two lords.
VidyaLink VidyaLinkOf(const clsPlanets& chart, int ascendantSign) {
  auto lord = [&](int house) { return clsPlanets::FindRashiLordNo(Functions::WrapSign(ascendantSign + house - 1)).value_or(0); };
  VidyaLink link = VidyaLink::None;
  for (const auto& [a, b] : {std::pair{4, 5}, {1, 5}, {2, 4}}) {
    const int first = lord(a), second = lord(b);
    // A missing lord is 0, which is also the ascendant's body number, so going on would compare
    // the ascendant's sign as if it were a planet's.
    if (first == 0 || second == 0) continue;
    // The plain difference is enough without wrapping: opposite signs are 6 apart in either
    // direction, as with 2 and 8.
    const int apart = std::abs(chart.PlanetRashiNum(first) - chart.PlanetRashiNum(second));
    if (apart != 0 && apart != 6) continue;
    if (first != second) return VidyaLink::TwoLords;
    // For Libra, Saturn rules both houses of the first pair and so is 0 signs from itself. The
    // result there is at least OneLord, and becomes TwoLords if Venus and Saturn, lords of the 1st
    // and 5th, share a sign or face each other.
    link = VidyaLink::OneLord;
  }
  return link;
}

// Only OneLord has heads of its own; None would read like TwoLords, so the caller must first know
// that the yoga holds.
QString VidyaHead(int score, VidyaLink link) {
  const bool good = score >= 60;
  if (link == VidyaLink::OneLord) return good ? QStringLiteral("VidYOne") : QStringLiteral("VidYOneLow");
  return good ? QStringLiteral("VidYPre") : QStringLiteral("VidYLow");
}

// The band text comes first and the remarks follow in a fixed order, each adding its separator
// only when it has something to say.
QString FindEducation(clsPlanets& chart, ReadingFactors& factors) {
  const int asc = chart.PlanetRashiNum(0);
  const int score = Score(chart, factors);
  QString text = FortuneText::Lookup(chart, {BandHead(score), kCategory});
  if (factors.CheckVidyaYoga(asc)) {
    text += Functions::NewLines(2) + FortuneText::Lookup(chart, {VidyaHead(score, VidyaLinkOf(chart, asc)), kCategory});
  }
  // An empty answer (Sun and Mercury in different signs) and 0 (together, but in a sign without a
  // text) both mean that no remark is added.
  if (const int sign = factors.CheckBudhAdityaYoga().value_or(0); sign != 0) {
    text += Functions::NewLines(2) + FortuneText::Lookup(chart, {BudhAdityaHead(sign), kCategory});
  }
  // The remark is asked for twice, once to see that there is one and once for its text.
  const int mercurySign = chart.PlanetRashiNum(kMercury);
  // In GeneralReadings each of these calls counts Mercury's bindus afresh through the chart object
  // and returns text that already starts with two line breaks.
  if (!factors.MercAsht(mercurySign).isEmpty()) text += u' ' + factors.MercAsht(mercurySign);
  if (const QString line = factors.FindEduLine(asc); !line.isEmpty()) text += Functions::NewLines(2) + line;
  return text;
}

QList<FortuneKey> Keys() {
  QList<FortuneKey> keys;
  // Running the band floors through BandHead itself keeps the seven keys in step with it; 30
  // reaches the fallback head.
  for (int band = 90; band >= 30; band -= 10) keys.append({BandHead(band), kCategory});
  for (const char* head : {"VidYPre", "VidYLow", "VidYOne", "VidYOneLow"}) keys.append({QLatin1String(head), kCategory});
  // These are the signs for which CheckBudhAdityaYoga in GeneralReadings returns a sign number, so
  // a sign added there needs its key here.
  for (int sign : {3, 5, 6}) keys.append({BudhAdityaHead(sign), kCategory});
  return keys;
}

}  // namespace EducationReading
