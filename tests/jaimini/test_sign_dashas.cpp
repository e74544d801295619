// SPDX-License-Identifier: GPL-3.0-or-later
// The sign dashas built on request: Mandooka, the nine-year dashas, Lagna Chara, Frontal and
// Trikona, their dumps, and the start each takes when the strength rules cannot decide.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

// Signs count from 1 and the degree is measured from the sign's own start, so At(4, 5) is 3 * 30 +
// 5 = 95.
constexpr double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }

// The tests here set the sex before they cast the chart whose dashas depend on it; keep that order
// when adding a case.
void SetSex(Sky& sky, int sex) { sky.Fixture().Chart().Person().setSex(sex); }

// Aries Lagna charts (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu).
// The Sun in Aries, Mercury in Taurus and Rahu in Cancer; nothing in Libra.
constexpr Planets kAriesHeld{10, 40, 70, 130, 250, 280, 310, 100, 280};
// The Sun in Libra; nothing in Aries.
constexpr Planets kLibraHeld{190, 40, 70, 130, 250, 280, 310, 100, 280};
// For a Taurus Lagna: the Sun in Taurus, nothing in Scorpio.
constexpr Planets kTaurusHeld{40, 70, 100, 130, 250, 280, 310, 160, 340};
// For a Leo Lagna: the Sun in Leo, nothing in Aquarius.
constexpr Planets kLeoHeld{130, 40, 70, 10, 250, 280, 160, 100, 280};
// For an Aries Lagna no rule decides between the Lagna and its 5th, 9th or 7th sign: those
// signs are empty and unaspected by Jupiter, Mercury or their lords, and their lords Mars,
// the Sun, Jupiter and Venus stand at 10 degrees, without dignity, in even signs whose
// lords stand in even signs.
constexpr Planets kUndecided{40, 40, 100, 40, 40, 70, 280, 160, 340};

// Rows and columns are used from 1: rows 1 to 12 hold the periods in order, column 1 the sign and
// column 2 its years. Index 0 is skipped in both directions.
std::vector<int> Signs(const Peer::SignTable& table) {
  std::vector<int> signs;
  for (std::size_t row = 1; row <= 12; ++row) signs.push_back(table.at(row)[1]);
  return signs;
}

std::vector<int> Years(const Peer::SignTable& table) {
  std::vector<int> years;
  for (std::size_t row = 1; row <= 12; ++row) years.push_back(table.at(row)[2]);
  return years;
}

// The (sign, years) rows of a dump, checking its form on the way: twelve lines of two
// numbers joined by two tabs, each ending in CR LF, and nothing else.
std::vector<std::pair<int, int>> Parse(const QString& dump) {
  static const QRegularExpression line(QStringLiteral("^(\\d+)\\t\\t(\\d+)$"));
  std::vector<std::pair<int, int>> rows;
  // The checks are EXPECT rather than ASSERT because a fatal assertion can only return from a void
  // function. A malformed dump is therefore reported while parsing goes on, and a line that does
  // not match still adds a row, (0, 0).
  EXPECT_TRUE(dump.endsWith(QStringLiteral("\r\n"))) << dump.toStdString();
  const QStringList lines = dump.split(QStringLiteral("\r\n"));
  // Twelve lines that each end in CR LF split into thirteen pieces, the last one empty; the loop
  // below stops before that piece.
  EXPECT_EQ(lines.size(), 13) << dump.toStdString();
  EXPECT_TRUE(lines.last().isEmpty());
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QRegularExpressionMatch m = line.match(lines.at(i));
    EXPECT_TRUE(m.hasMatch()) << lines.at(i).toStdString();
    rows.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
  }
  return rows;
}

std::vector<int> DumpSigns(const QString& dump) {
  std::vector<int> signs;
  for (const auto& [sign, years] : Parse(dump)) signs.push_back(sign);
  return signs;
}

// Looks years up by sign where the order of the periods does not matter. A sign that came twice
// would keep only its last years, so this map cannot show duplicates; a sign that is absent makes
// the callers' at() throw.
std::map<int, int> DumpYears(const QString& dump) {
  std::map<int, int> years;
  for (const auto& [sign, y] : Parse(dump)) years[sign] = y;
  return years;
}

// Twelve signs from start, moving by step and wrapping round the zodiac. The inner + 12 is needed
// because % keeps the sign of a negative operand: From(4, -1) at i = 4 gives (3 - 4) % 12 = -1,
// then 11, then sign 12.
std::vector<int> From(int start, int step) {
  std::vector<int> signs;
  for (int i = 0; i < 12; ++i) signs.push_back(((start - 1 + step * i) % 12 + 12) % 12 + 1);
  return signs;
}

TEST(JaiminiMandooka, LeapsFromTheStrongerSign) {
  struct Case {
    const char* what;
    int sex;
    int lagna;
    Planets planets;
    int kind;
    std::vector<int> signs;
    std::vector<int> years;
  };
  // Parentheses matter: this is twelve nines, while braces would make a vector of the two numbers
  // 12 and 9.
  const std::vector<int> nine(12, 9);
  // Kind 1 leaps three signs at a time and moves the start by one sign after every four: 1, 4, 7,
  // 10, then 2. From Taurus both movements run backward: 2, 11, 8, 5, then 1. The other kinds take
  // groups of three, four signs apart: 5, 9, 1, then 6. With the same planets and an Aries Lagna,
  // sex 1 starts from Aries and sexes 2 and 0 from Cancer.
  const Case cases[] = {
      {"from Aries", 1, 1, kAriesHeld, 1, {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}, {7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9}},
      {"from Taurus, backward", 1, 2, kTaurusHeld, 1, {2, 11, 8, 5, 1, 10, 7, 4, 12, 9, 6, 3},
       {8, 8, 8, 8, 7, 7, 7, 7, 9, 9, 9, 9}},
      {"from Libra, the Lagna's 7th", 1, 1, kLibraHeld, 1, {7, 10, 1, 4, 8, 11, 2, 5, 9, 12, 3, 6},
       {7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9}},
      {"other kind, male, from Leo", 1, 5, kLeoHeld, 2, {5, 9, 1, 6, 10, 2, 7, 11, 3, 8, 12, 4}, nine},
      {"kind 0 is the other kind", 1, 5, kLeoHeld, 0, {5, 9, 1, 6, 10, 2, 7, 11, 3, 8, 12, 4}, nine},
      {"other kind, male, from Aries", 1, 1, kAriesHeld, 7, {1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12}, nine},
      {"other kind, female, from Cancer over Libra", 2, 1, kAriesHeld, 2, {4, 8, 12, 5, 9, 1, 6, 10, 2, 7, 11, 3},
       nine},
      {"other kind, no sex given, from Cancer", 0, 1, kAriesHeld, 2, {4, 8, 12, 5, 9, 1, 6, 10, 2, 7, 11, 3}, nine},
  };
  Sky sky;
  for (const Case& c : cases) {
    SetSex(sky, c.sex);
    clsJaiminiSystem& j = sky.Cast(At(c.lagna, 15), c.planets);
    const auto& table = Peer::Mandooka(j, c.kind);
    EXPECT_EQ(Signs(table), c.signs) << c.what;
    EXPECT_EQ(Years(table), c.years) << c.what;
  }
  clsJaiminiSystem& j = sky.Jaimini();
  // The years follow the sign alone: 7 for the movable signs, 8 for the fixed and 9 for the dual,
  // as Cancer, Aquarius and Sagittarius show. Numbers outside 1 to 12 give 0.
  EXPECT_EQ(Peer::MandookaSignYears(j, 9), 9);
  EXPECT_EQ(Peer::MandookaSignYears(j, 4), 7);
  EXPECT_EQ(Peer::MandookaSignYears(j, 11), 8);
  EXPECT_EQ(Peer::MandookaSignYears(j, 0), 0);
  EXPECT_EQ(Peer::MandookaSignYears(j, 13), 0);
}

TEST(JaiminiNineYear, OrderFromTheStartSignsParity) {
  Sky sky;
  SetSex(sky, 1);
  clsJaiminiSystem& j = sky.Cast(At(1, 15), kAriesHeld);
  const QString byLagna = j.test16(1);
  // Each of the first two lines takes six characters, tabs and CR LF included, so 13 characters
  // reach the opening digit of the third line and fix the exact format.
  EXPECT_EQ(byLagna.left(13), QStringLiteral("1\t\t9\r\n2\t\t9\r\n3"));
  for (const auto& [sign, years] : Parse(byLagna)) EXPECT_EQ(years, 9) << sign;
  EXPECT_EQ(DumpSigns(byLagna), From(1, 1));
  // From an even start the order jumps to the 7th sign, then adds five signs each time: 8, 1, 6,
  // 11, 4. Five and twelve share no factor, so twelve steps meet each sign once.
  EXPECT_EQ(DumpSigns(j.test14()), (std::vector<int>{8, 1, 6, 11, 4, 9, 2, 7, 12, 5, 10, 3}))
      << "Taurus, held, over the empty Libra: even, from its 7th";

  // The returned reference is not taken again: j still names the sky's jaimini object, which now
  // answers for the new chart.
  sky.Cast(At(1, 15), kLibraHeld);
  EXPECT_EQ(DumpSigns(j.test16(2)), From(7, 1)) << "Libra stronger than the Lagna";
  EXPECT_EQ(DumpSigns(j.test16(1)), From(1, 1)) << "kind 1 keeps to the Lagna";

  sky.Cast(At(2, 15), kTaurusHeld);
  EXPECT_EQ(DumpSigns(j.test16(1)), (std::vector<int>{8, 1, 6, 11, 4, 9, 2, 7, 12, 5, 10, 3}));
}

TEST(JaiminiLagnaChara, YearsCountToTheLordInTheLagnasDirection) {
  struct Case {
    const char* what;
    int lagna;
    int body;
    double longitude;
    int sign;
    int years;
  };
  // The count includes both the sign and its lord's place, so Gemini with Mercury in Leo gives 3.
  // Two cases stand outside the count: a lord in its own sign gives 12, and one in the 7th gives
  // 10 where plain counting would give 7. The Lagna's parity sets the direction for each row, so
  // Gemini to Aries is 11 for an Aries Lagna and 3 for a Taurus one.
  const Case cases[] = {
      {"Mars in Aries", 1, kMars, At(1, 5), 1, 12},
      {"Venus in Scorpio, Taurus's 7th", 1, kVenus, At(8, 5), 2, 10},
      {"Mercury in Leo: Gemini, Cancer, Leo", 1, kMercury, At(5, 5), 3, 3},
      {"Mercury in Aries: all the way round", 1, kMercury, At(1, 5), 3, 11},
      {"Venus in Pisces: Taurus, Aries, Pisces", 2, kVenus, At(12, 5), 2, 3},
      {"Venus in Gemini, counted backward", 2, kVenus, At(3, 5), 2, 12},
      {"Mercury in Aries: an odd row of an even Lagna counts backward", 2, kMercury, At(1, 5), 3, 3},
  };
  Sky sky;
  for (const Case& c : cases) {
    Planets planets = kTaurusHeld;
    // Body numbers start at 1 and the array at 0, hence the - 1. Only the lord under test moves;
    // the other bodies keep their places.
    planets.at(static_cast<std::size_t>(c.body - 1)) = c.longitude;
    clsJaiminiSystem& j = sky.Cast(At(c.lagna, 15), planets);
    const QString dump = j.test15();
    EXPECT_EQ(DumpYears(dump).at(c.sign), c.years) << c.what;
    EXPECT_EQ(DumpSigns(dump), From(c.lagna, c.lagna % 2 == 1 ? 1 : -1)) << c.what;
  }
}

TEST(JaiminiFrontal, PairsStartAndDirectionBySex) {
  // The pairing is mutual: 1 with 8, 2 with 7, 3 with 6, 4 with 11, 5 with 10 and 9 with 12. Each
  // pair joins an odd sign to an even one.
  const std::vector<int> pairs{8, 7, 6, 11, 10, 3, 2, 1, 12, 5, 4, 9};
  struct Case {
    int sex;
    int lagna;
    std::vector<int> signs;
  };
  // Sex 1 starts from the odd sign of the Lagna's pair and runs forward; 2 and 0 start from the
  // even one and run backward. So Lagna 10 gives a male 5, 6, 7, while Lagna 1 gives a female 8,
  // 7, 6.
  const Case cases[] = {
      {1, 2, From(7, 1)},  {1, 5, From(5, 1)},   {1, 10, From(5, 1)}, {2, 1, From(8, -1)},
      {2, 11, From(4, -1)}, {2, 12, From(12, -1)}, {0, 12, From(12, -1)}, {0, 3, From(6, -1)},
  };
  Sky sky;
  for (int lagna = 1; lagna <= 12; ++lagna) {
    clsJaiminiSystem& j = sky.Cast(At(lagna, 15), kAriesHeld);
    EXPECT_EQ(j.FrontalSign(), pairs.at(static_cast<std::size_t>(lagna - 1))) << "Lagna " << lagna;
  }
  for (const Case& c : cases) {
    SetSex(sky, c.sex);
    clsJaiminiSystem& j = sky.Cast(At(c.lagna, 15), kAriesHeld);
    const QString dump = j.test17();
    EXPECT_EQ(DumpSigns(dump), c.signs) << "sex " << c.sex << ", Lagna " << c.lagna;
    int total = 0;
    for (const auto& [sign, years] : Parse(dump)) total += years;
    // Twelve periods of nine years.
    EXPECT_EQ(total, 108);
    // Building the dasha a second time must give the same text, with nothing carried over from the
    // first run.
    EXPECT_EQ(j.test17(), dump);
  }
}

TEST(JaiminiTrikona, SequencesFromTheStrongestTrine) {
  // The strongest trine is the Lagna sign itself, held by the Sun and the Moon; the other
  // bodies stand in signs that are no trine of it.
  const auto heldLagna = [](int lagna) {
    // k counts signs onward from the Lagna, 0 being the Lagna itself: for Lagna 11, k = 2 gives
    // (10 + 2) % 12 + 1 = 1. The trines are k = 4 and k = 8, which stay empty.
    const auto off = [lagna](int k, double degree) { return At((lagna - 1 + k) % 12 + 1, degree); };
    return Planets{off(0, 10), off(1, 10), off(2, 10), off(3, 10), off(5, 10), off(6, 10), off(0, 12), off(1, 20),
                   off(7, 20)};
  };
  struct Case {
    int sex;
    int lagna;
    std::vector<int> signs;
  };
  // The kind of starting sign sets the step: one sign for movable signs, five for fixed ones, and
  // groups of trines for dual ones. Odd starts run forward (5, 10, 3) and even ones backward (8,
  // 3, 10). The groups of a dual start move on by one sign in the same direction: 3, 7, 11, then
  // 4, 8, 12.
  const Case table[] = {
      {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  {1, 7, {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
      {1, 5, {5, 10, 3, 8, 1, 6, 11, 4, 9, 2, 7, 12}},  {1, 11, {11, 4, 9, 2, 7, 12, 5, 10, 3, 8, 1, 6}},
      {1, 3, {3, 7, 11, 4, 8, 12, 5, 9, 1, 6, 10, 2}},  {1, 9, {9, 1, 5, 10, 2, 6, 11, 3, 7, 12, 4, 8}},
      {2, 4, {4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5}},  {2, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12, 11}},
      {2, 8, {8, 3, 10, 5, 12, 7, 2, 9, 4, 11, 6, 1}},  {2, 2, {2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12, 7}},
      {2, 6, {6, 2, 10, 5, 1, 9, 4, 12, 8, 3, 11, 7}},  {2, 12, {12, 8, 4, 11, 7, 3, 10, 6, 2, 9, 5, 1}},
      // The strongest trine moved to its frontal sign.
      {1, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  {2, 3, {6, 2, 10, 5, 1, 9, 4, 12, 8, 3, 11, 7}},
      {0, 1, {8, 3, 10, 5, 12, 7, 2, 9, 4, 11, 6, 1}},
  };
  Sky sky;
  for (const Case& c : table) {
    SetSex(sky, c.sex);
    clsJaiminiSystem& j = sky.Cast(At(c.lagna, 15), heldLagna(c.lagna));
    // The arguments are offsets from the Lagna to its trines. Stopping here if the Lagna does not
    // win keeps a change in the strength rules from looking like a wrong order of signs.
    ASSERT_EQ(Peer::SignStrengthScore(j, 0, 4, 8), c.lagna);
    EXPECT_EQ(DumpSigns(j.test18()), c.signs) << "sex " << c.sex << ", Lagna " << c.lagna;
  }

  // Within this test the local type hides the helper function of the same name.
  struct Years {
    const char* what;
    int body;
    double longitude;
    int sign;
    int years;
  };
  // Here the starting sign is not counted, unlike in the Lagna Chara dasha: Aries with Mars in
  // Cancer gives 3, not 4. The direction comes from the row's own sign, so Taurus counts backward
  // although the Lagna is Aries, and Venus in Gemini gives 11. The fixed values 12 for the own
  // sign and 10 for the 7th apply here too.
  const Years years[] = {
      {"Aries, Mars in Cancer", kMars, At(4, 5), 1, 3},
      {"Taurus, Venus in Aries", kVenus, At(1, 5), 2, 1},
      {"Taurus, Venus in Gemini", kVenus, At(3, 5), 2, 11},
      {"Aries holding Mars", kMars, At(1, 5), 1, 12},
      {"Aries, Mars in Libra", kMars, At(7, 5), 1, 10},
      {"Taurus, Venus in Scorpio", kVenus, At(8, 5), 2, 10},
  };
  SetSex(sky, 1);
  for (const Years& y : years) {
    Planets planets = heldLagna(1);
    planets.at(static_cast<std::size_t>(y.body - 1)) = y.longitude;
    clsJaiminiSystem& j = sky.Cast(At(1, 15), planets);
    EXPECT_EQ(DumpYears(j.test18()).at(y.sign), y.years) << y.what;
  }

  // No score decides, but the exalted Mars makes Aries beat both its 5th and its 9th.
  Planets exaltedMars = kUndecided;
  exaltedMars.at(kMars - 1) = At(10, 10);
  clsJaiminiSystem& j = sky.Cast(At(1, 15), exaltedMars);
  // The undecided chart ends in the same order of signs, so these three conditions are what show
  // that Aries wins here by the pairwise comparisons and not by the fallback.
  ASSERT_FALSE(Peer::SignStrengthScore(j, 0, 4, 8).has_value());
  ASSERT_EQ(j.ReckoningPoint(0, 4), 1);
  ASSERT_EQ(j.ReckoningPoint(0, 8), 1);
  EXPECT_EQ(DumpSigns(j.test18()), From(1, 1));
}

TEST(JaiminiSignDashas, UndecidedStartsFallBackToTheFirstSign) {
  Sky sky;
  SetSex(sky, 1);
  clsJaiminiSystem& j = sky.Cast(At(1, 15), kUndecided);
  // Each comparison the dashas below could use must come out empty, or their starts would not be
  // fallbacks.
  ASSERT_FALSE(j.ReckoningPoint(0, 6).has_value());
  ASSERT_FALSE(j.ReckoningPoint(0, 4).has_value());
  ASSERT_FALSE(j.ReckoningPoint(0, 8).has_value());
  ASSERT_FALSE(Peer::SignStrengthScore(j, 0, 4, 8).has_value());

  EXPECT_EQ(Signs(Peer::Mandooka(j, 1)), (std::vector<int>{1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}));
  EXPECT_EQ(Signs(Peer::Mandooka(j, 2)), (std::vector<int>{1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12}));
  EXPECT_EQ(DumpSigns(j.test16(2)), From(1, 1)) << "not the order of Pisces";
  EXPECT_EQ(DumpSigns(j.test18()), From(1, 1)) << "Aries, the Lagna, for a male";
  SetSex(sky, 2);
  sky.Cast(At(1, 15), kUndecided);
  // The fallback is still Aries, but for a female it moves to its frontal sign Scorpio, which is
  // fixed and even: five signs backward each time.
  EXPECT_EQ(DumpSigns(j.test18()), (std::vector<int>{8, 3, 10, 5, 12, 7, 2, 9, 4, 11, 6, 1}));
}

TEST(JaiminiSignDashas, EveryTableHoldsEachSignOnceWithYearsInRange) {
  // The fixed seed repeats the same charts from run to run. The distribution's algorithm is left
  // to the standard library, so another library may draw other longitudes.
  std::mt19937 random(20261212);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::vector<Planets> layouts{kAriesHeld, kUndecided};
  for (int n = 0; n < 4; ++n) {
    Planets p{};
    for (double& l : p) l = longitude(random);
    // Ketu's own draw is replaced by the point opposite Rahu: Rahu at 300 gives 480, which wraps
    // to 120.
    p.at(kKetu - 1) = std::fmod(p.at(kRahu - 1) + 180.0, 360.0);
    layouts.push_back(p);
  }
  // The set drops repeated signs, so among twelve rows a duplicate shows up as a missing sign.
  // Twelve rows are certain for a table, and for a dump Parse checks the number of lines.
  const auto check = [](const std::vector<std::pair<int, int>>& rows, int low, int high, const std::string& what) {
    std::set<int> signs;
    for (const auto& [sign, years] : rows) {
      signs.insert(sign);
      EXPECT_GE(years, low) << what << " sign " << sign;
      EXPECT_LE(years, high) << what << " sign " << sign;
    }
    EXPECT_EQ(signs, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << what;
  };
  const auto rowsOf = [](const Peer::SignTable& table) {
    std::vector<std::pair<int, int>> rows;
    for (std::size_t row = 1; row <= 12; ++row) rows.emplace_back(table.at(row)[1], table.at(row)[2]);
    return rows;
  };
  Sky sky;
  // Six layouts, twelve Lagnas and two sexes make 144 charts. The label passed to each check names
  // the combination, since the random layouts have no description of their own.
  for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
    for (int lagna = 1; lagna <= 12; ++lagna) {
      for (int sex : {1, 2}) {
        SetSex(sky, sex);
        clsJaiminiSystem& j = sky.Cast(At(lagna, 15), layouts.at(layout));
        const std::string what =
            "layout " + std::to_string(layout) + ", Lagna " + std::to_string(lagna) + ", sex " + std::to_string(sex);
        check(rowsOf(Peer::Mandooka(j, 1)), 7, 9, what + ", Mandooka 1");
        check(rowsOf(Peer::Mandooka(j, 2)), 9, 9, what + ", Mandooka 2");
        check(Parse(j.test14()), 9, 9, what + ", nine-year second");
        check(Parse(j.test15()), 1, 12, what + ", Lagna Chara");
        check(Parse(j.test16(1)), 9, 9, what + ", nine-year 1");
        check(Parse(j.test16(2)), 9, 9, what + ", nine-year 2");
        check(Parse(j.test17()), 9, 9, what + ", Frontal");
        check(Parse(j.test18()), 1, 12, what + ", Trikona");
      }
    }
  }
}

}  // namespace
