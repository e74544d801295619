// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini sign dashas: Chara years by both rule sets, their orders, bhuktis and the
// three-level division, Sthira, Drig, the Brahma-started tables, Yogardha and the dumps.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

// Signs run from 1, Aries, to 12, Pisces, each 30 degrees wide, so At(2, 10) is (2 - 1) * 30 + 10
// = 40, ten degrees into Taurus.
constexpr double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }

// A chart the cases change one planet of.
constexpr Planets kBase{45, 75, 105, 165, 255, 345, 315, 195, 15};

// Bodies are numbered from 1 and the array from 0, so With(kMars, 10) replaces the fourth
// longitude, 165. Just that one planet moves: a node moved this way leaves the other node where
// kBase has it.
Planets With(int body, double longitude) {
  Planets p = kBase;
  p.at(static_cast<std::size_t>(body - 1)) = longitude;
  return p;
}

// The calculator's lists have 13 slots and are read from slot 1. Dropping slot 0 lets a test
// compare exactly twelve values with a plain list; sign or row n then stands at index n - 1.
std::vector<int> Rows(const Peer::Years& list) { return std::vector<int>(list.begin() + 1, list.end()); }

// The sex belongs to the person in the fixture's chart and outlasts a cast, so the tests set it
// first and cast afterwards. 1 is male, 2 female.
void SetSex(Sky& sky, int sex) { sky.Fixture().Chart().Person().setSex(sex); }

// Variant 0 goes through the first rule set, which fills a table and is read from there. The
// others go through GetCharDashaNLKT, whose return value must agree with the table it leaves
// behind.
TEST(JaiminiCharaYears, BothRuleSetsAndTheCoLords) {
  struct Case {
    const char* what;
    int variant;  // 0: the first rule set
    int sign;
    Planets planets;
    int years;
  };
  // Co-lord charts: Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
  constexpr Planets kBothInScorpio{45, 75, 105, 215, 255, 345, 315, 40, 220};
  // Mars stands in Aries, the other sign it rules, so the count goes to Ketu instead: from Scorpio
  // forward to Gemini, 7 steps.
  constexpr Planets kMarsAriesKetuGemini{45, 165, 105, 10, 255, 345, 315, 250, 70};
  // One co-lord at home hands the count to the other: Scorpio to Ketu in Taurus is 6. The first
  // rule set looks at Mars alone and gives the full 12 for the same sky.
  constexpr Planets kMarsScorpioKetuTaurus{75, 165, 105, 215, 255, 345, 315, 220, 40};
  // The mirror case, with Ketu at home: variant 3 counts forward from Scorpio to Mars in Leo, 9,
  // while the first rule set counts backward to the same Mars, 3.
  constexpr Planets kKetuScorpioMarsLeo{45, 75, 105, 130, 255, 345, 315, 40, 220};
  constexpr Planets kTogetherInLeo{45, 75, 105, 130, 255, 345, 315, 315, 135};
  // Mars is exalted in Capricorn, yet with both co-lords together there the stepped variant adds
  // nothing: Scorpio to Capricorn stays 2.
  constexpr Planets kTogetherInCapricorn{45, 75, 105, 280, 255, 345, 315, 105, 285};
  // Mars joined by the Sun and Rahu.
  constexpr Planets kMarsCapricornStronger{275, 75, 165, 280, 255, 345, 315, 280, 100};
  // Aquarius counts backward, so with Saturn in its other sign, Capricorn, the way to Rahu in
  // Gemini is 8 steps. The first rule set takes Saturn alone and, from an even sign, counts
  // forward: 11.
  constexpr Planets kSaturnCapricornRahuGemini{45, 165, 105, 130, 255, 280, 315, 70, 250};
  // Saturn joined by the Sun.
  constexpr Planets kSaturnLibraStronger{190, 75, 105, 165, 255, 195, 315, 130, 310};
  // Saturn is debilitated in Aries: backward from Aquarius is 10 steps, and variant 3 takes one
  // off, leaving 9.
  constexpr Planets kSaturnAriesStronger{15, 75, 105, 165, 255, 10, 315, 130, 310};
  // In the first rule set the sign holding the lord sets the direction: Mars in even Taurus is 1
  // step forward from Aries, in odd Gemini 10 steps backward. A lord at home gives 12, one in the
  // seventh 10. In the second rule set the dasha sign sets it: Cancer counts backward to the Moon
  // in Leo, 11. Variant 3 then adds a year for an exalted lord and takes one off for a debilitated
  // one, so Mercury in Virgo makes 13 and Jupiter in Capricorn 1 - 1 = 0.
  const Case cases[] = {
      {"Mars in Aries", 0, 1, With(kMars, 10), 12},
      {"Mars in Libra", 0, 1, With(kMars, 190), 10},
      {"Mars in Taurus, even: forward", 0, 1, With(kMars, 40), 1},
      {"Mars in Gemini, odd: backward", 0, 1, With(kMars, 70), 10},
      {"Mars in Leo", 0, 1, With(kMars, 130), 8},
      {"Venus in Pisces", 0, 2, With(kVenus, 340), 10},
      {"Venus in Aries", 0, 2, With(kVenus, 10), 1},
      {"Scorpio by Mars alone, Ketu there too", 0, 8, kMarsScorpioKetuTaurus, 12},
      {"Scorpio by Mars alone, Ketu in Scorpio", 0, 8, kKetuScorpioMarsLeo, 3},
      {"Aquarius by Saturn alone", 0, 11, kSaturnCapricornRahuGemini, 11},
      {"plain: Mars in Leo", 1, 1, With(kMars, 130), 4},
      {"plain: Mars in Libra", 1, 1, With(kMars, 190), 6},
      {"plain: the Moon in Leo, counted backward", 1, 4, With(kMoon, 130), 11},
      {"stepped: Mercury exalted in Virgo", 3, 6, With(kMercury, 160), 13},
      {"stepped: Jupiter debilitated in Capricorn", 3, 9, With(kJupiter, 280), 0},
      {"stepped: the Moon exalted in Taurus", 3, 4, With(kMoon, 40), 3},
      {"Mars and Ketu in Scorpio", 2, 8, kBothInScorpio, 12},
      {"Mars and Ketu in Scorpio", 3, 8, kBothInScorpio, 12},
      {"Mars in Aries: count to Ketu in Gemini", 2, 8, kMarsAriesKetuGemini, 7},
      {"Mars in Scorpio: count to Ketu in Taurus", 2, 8, kMarsScorpioKetuTaurus, 6},
      {"Ketu in Scorpio: count to Mars in Leo", 3, 8, kKetuScorpioMarsLeo, 9},
      {"together in Leo", 2, 8, kTogetherInLeo, 9},
      {"together in Capricorn, no step", 2, 8, kTogetherInCapricorn, 2},
      {"together in Capricorn, no step", 3, 8, kTogetherInCapricorn, 2},
      {"stronger Mars in Capricorn", 2, 8, kMarsCapricornStronger, 2},
      {"stronger Mars in Capricorn, exalted", 3, 8, kMarsCapricornStronger, 3},
      {"Saturn in Capricorn: back from Aquarius to Rahu in Gemini", 2, 11, kSaturnCapricornRahuGemini, 8},
      {"stronger Saturn in Libra", 2, 11, kSaturnLibraStronger, 4},
      {"stronger Saturn in Libra, exalted", 3, 11, kSaturnLibraStronger, 5},
      {"stronger Saturn in Aries", 2, 11, kSaturnAriesStronger, 10},
      {"stronger Saturn in Aries, debilitated", 3, 11, kSaturnAriesStronger, 9},
  };
  // One calculator serves all the cases, since Sky makes it at the first cast and later casts
  // change just the chart beneath it.
  Sky sky;
  for (const Case& c : cases) {
    clsJaiminiSystem& j = sky.Cast(15, c.planets);
    if (c.variant == 0) {
      // The years have to be run again after each cast; otherwise the table could still hold those
      // of an earlier chart.
      j.DashaDurationRBNS();
      EXPECT_EQ(Peer::CharaYearsRBNS(j).at(static_cast<std::size_t>(c.sign)), c.years) << c.what;
    } else {
      // This call has to come before the table is read, because it is what rebuilds the table for
      // the variant asked.
      EXPECT_EQ(j.GetCharDashaNLKT(c.sign, c.variant), c.years) << c.what << ", variant " << c.variant;
      EXPECT_EQ(Peer::CharaYearsNLKT(j).at(static_cast<std::size_t>(c.sign)), c.years) << c.what;
    }
  }
}

TEST(JaiminiCharaYears, OtherVariantsKeepTheYearsAndLookupsCheckTheSign) {
  Sky sky;
  SetSex(sky, 1);
  // The Moon exalted in Taurus: Cancer's years differ between the plain and stepped rules.
  clsJaiminiSystem& j = sky.Cast(At(2, 10), With(kMoon, 40));
  // The first rule set's years are there from creation, the second's are not. FullCycle(1) sums
  // the second rule set, 0 and 2 the first.
  EXPECT_EQ(j.FullCycle(1), 0) << "before any run of the second rule set";
  int first = 0;
  for (int s = 1; s <= 12; ++s) first += Peer::CharaYearsRBNS(j).at(static_cast<std::size_t>(s));
  EXPECT_EQ(j.FullCycle(0), first);
  EXPECT_EQ(j.FullCycle(2), first);

  // Variant 0 fills in no years but still sets the order: from Taurus, backward.
  j.DashaDurationNLKT(0);
  EXPECT_EQ(Rows(Peer::CharaYearsNLKT(j)), std::vector<int>(12, 0));
  EXPECT_EQ(Rows(Peer::CharaSequenceNLKT(j)), (std::vector<int>{2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
  j.DashaDurationNLKT(1);
  const std::vector<int> plain = Rows(Peer::CharaYearsNLKT(j));
  // Variant 4 must leave the plain years just built as they are, neither clearing nor recounting
  // them.
  j.DashaDurationNLKT(4);
  EXPECT_EQ(Rows(Peer::CharaYearsNLKT(j)), plain);

  // A sign that is none fails once the years are rebuilt for the variant asked.
  j.DashaDurationNLKT(3);
  const std::vector<int> stepped = Rows(Peer::CharaYearsNLKT(j));
  j.DashaDurationNLKT(1);
  // Were the two lists equal, the last check could not tell a rebuilt table from an untouched one.
  // They differ at Cancer: 2 steps back to Taurus, and 3 with the exaltation.
  ASSERT_NE(stepped, plain);
  for (int bad : {0, 13}) EXPECT_THROW(j.GetCharDashaNLKT(bad, 3), std::out_of_range) << bad;
  EXPECT_EQ(Rows(Peer::CharaYearsNLKT(j)), stepped);

  // Names are more lenient than the year lookups: a number outside 1 to 12 gives an empty string
  // and no exception.
  EXPECT_EQ(clsJaiminiSystem::JDashaName(1), QStringLiteral("Aries Dasha"));
  EXPECT_EQ(clsJaiminiSystem::JDashaName(12), QStringLiteral("Pisces Dasha"));
  EXPECT_EQ(clsJaiminiSystem::JDashaName(0), QString());
  EXPECT_EQ(clsJaiminiSystem::JDashaName(13), QString());
}

// A man's order starts at the Lagna sign, a woman's at the fourth from it, counted in the Lagna's
// own direction: from Leo forward to Scorpio, from Cancer backward to Aries.
TEST(JaiminiCharaOrder, FirstRuleSetBySexAndSecondByTheNinth) {
  struct Case {
    int lagna;
    int sex;
    std::vector<int> order;
  };
  // The Lagna's parity sets the direction and its class the stride. Movable signs go one by one;
  // fixed ones go by fives, so Taurus is followed by 2 - 5 + 12 = 9; dual ones go through trines,
  // 3, 7, 11, then 4, 8, 12. Leo for a woman starts at even Scorpio and still runs forward.
  const Case cases[] = {
      {2, 1, {2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12, 7}},  {3, 1, {3, 7, 11, 4, 8, 12, 5, 9, 1, 6, 10, 2}},
      {6, 1, {6, 2, 10, 5, 1, 9, 4, 12, 8, 3, 11, 7}},  {5, 1, {5, 10, 3, 8, 1, 6, 11, 4, 9, 2, 7, 12}},
      {5, 2, {8, 1, 6, 11, 4, 9, 2, 7, 12, 5, 10, 3}},  {1, 2, {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3}},
      {4, 2, {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
  };
  Sky sky;
  for (const Case& c : cases) {
    SetSex(sky, c.sex);
    clsJaiminiSystem& j = sky.Cast(At(c.lagna, 10), kBase);
    j.SetSequenceJCD_RBNS();
    EXPECT_EQ(Rows(Peer::CharaSequenceRBNS(j)), c.order) << "Lagna " << c.lagna << ", sex " << c.sex;
  }
  // Whatever the stride, each sign must come exactly once. Twelve different values with 1 the
  // lowest and 12 the highest leave no room for a gap or an empty slot.
  for (int lagna = 1; lagna <= 12; ++lagna) {
    for (int sex : {1, 2}) {
      SetSex(sky, sex);
      clsJaiminiSystem& j = sky.Cast(At(lagna, 10), kBase);
      j.SetSequenceJCD_RBNS();
      const std::vector<int> order = Rows(Peer::CharaSequenceRBNS(j));
      EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 12u) << "Lagna " << lagna << ", sex " << sex;
      EXPECT_EQ(*std::min_element(order.begin(), order.end()), 1);
      EXPECT_EQ(*std::max_element(order.begin(), order.end()), 12);
    }
  }
  // The person is still the woman of the loop's last pass, yet the second rule set starts at the
  // Lagna itself.
  clsJaiminiSystem& j = sky.Cast(At(1, 10), kBase);
  j.SetSequenceJCD_NLKT();
  EXPECT_EQ(Rows(Peer::CharaSequenceNLKT(j)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(JaiminiCharaPeriods, BhuktisWriteOneRowPerYear) {
  Sky sky;
  SetSex(sky, 1);
  // Aries Lagna (its 9th, Sagittarius, counts forward). The Sun in Aries gives Leo 4 years
  // by the first rule set; Mars in Virgo gives Aries 5 by the plain second; Mercury exalted
  // in Virgo gives Virgo 13 and Jupiter debilitated in Capricorn gives Sagittarius 0 by the
  // stepped one.
  clsJaiminiSystem& j = sky.Cast(At(1, 20), {At(1, 5), 160, 105, 165, 280, 345, 315, 195, 15});
  // These are references into the calculator, so they show what each later run writes without
  // being fetched again.
  auto& first = Peer::Bhukti(j, true);
  auto& second = Peer::Bhukti(j, false);
  // No bhukti holds -1, so a row that still does was not written.
  first.fill({-1, -1});
  second.fill({-1, -1});

  j.DashaDurationRBNS();
  // With 2 as the second argument the rows go to the first rule set's table; below, 1 and 3 send
  // them to the second's. The number of rows is the dasha's years, so the durations must be run
  // first.
  j.SetBhukti(5, 2, 1);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(first.at(static_cast<std::size_t>(row)), (std::array<int, 2>{row, 1})) << "row " << row;
  }
  EXPECT_EQ(first.at(5), (std::array<int, 2>{-1, -1})) << "rows past the years keep theirs";

  j.DashaDurationNLKT(1);
  // The second rule set's bhuktis start at the sign after the dasha's own, so Aries begins with 2.
  // Each row carries the dasha's 5 years beside its sign.
  j.SetBhukti(1, 1, 7);
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(second.at(static_cast<std::size_t>(row)), (std::array<int, 2>{1 + row, 5})) << "row " << row;
  }
  EXPECT_EQ(second.at(6), (std::array<int, 2>{-1, -1}));

  j.DashaDurationNLKT(3);
  // A copy, not a reference: a reference would compare the table with itself.
  const auto before = second;
  j.SetBhukti(9, 3, 1);
  EXPECT_EQ(second, before) << "a dasha of no years has no bhuktis";
  j.SetBhukti(6, 3, 1);
  // Virgo's bhuktis start at Libra, 7, wrap past Pisces and reach Virgo itself in row 12.
  EXPECT_EQ(second.at(12), (std::array<int, 2>{6, 13}));
  EXPECT_EQ(second.at(13), (std::array<int, 2>{7, 13})) << "the 13th bhukti walks on";

  for (int bad : {0, 13, -4}) {
    const auto kept = second;
    // The sign is checked before a row is written, so a refused call leaves the table whole.
    EXPECT_THROW(j.SetBhukti(bad, 1, 1), std::out_of_range) << bad;
    EXPECT_EQ(second, kept);
  }
}

TEST(JaiminiCharaPeriods, ThreeLevelDivision) {
  Sky sky;
  // Mars in Capricorn gives Aries 9 years by the first rule set.
  clsJaiminiSystem& j = sky.Cast(At(1, 20), With(kMars, 280));
  // All the figures below come from these 9 years, so the test stops here if they differ.
  ASSERT_EQ(Peer::CharaYearsRBNS(j).at(1), 9);
  // Nine years split into three periods of 3, at the sign and its trines 1, 5 and 9. Each splits
  // into ten: 3 * 12 / 10 = 3.6. Each of those splits into twelve: 3.6 * 30 / 12 = 9.
  j.SSSPeriods(1);
  const auto& cd = Peer::SSSPeriodsCD(j);
  EXPECT_EQ(cd.at(1), (std::array<double, 2>{3, 1}));
  EXPECT_EQ(cd.at(2), (std::array<double, 2>{3, 5}));
  EXPECT_EQ(cd.at(3), (std::array<double, 2>{3, 9}));
  for (int x = 1; x <= 10; ++x) {
    const auto& xd = Peer::SSSPeriodsXD(j).at(1).at(static_cast<std::size_t>(x));
    EXPECT_DOUBLE_EQ(xd[0], 3.6);
    EXPECT_EQ(xd[1], x);
  }
  const auto& ld = Peer::SSSPeriodsLD(j);
  for (std::size_t i = 1; i <= 3; ++i) {
    for (std::size_t x = 1; x <= 10; ++x) {
      for (std::size_t k = 1; k <= 12; ++k) EXPECT_EQ(ld.at(i).at(x).at(k)[0], 9) << i << " " << x << " " << k;
    }
  }
  // For an odd sign the ten parts start at the sign itself; for even Taurus they start at the
  // ninth from it, Capricorn, and still run forward.
  j.SSSPeriods(2);
  std::vector<int> evenSigns;
  for (std::size_t x = 1; x <= 10; ++x) evenSigns.push_back(static_cast<int>(Peer::SSSPeriodsXD(j).at(1).at(x)[1]));
  EXPECT_EQ(evenSigns, (std::vector<int>{10, 11, 12, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_THROW(j.SSSPeriods(0), std::out_of_range);

  // Two lines for each period at each level make 3 * (2 + 10 * (2 + 12 * 2)) = 786; the split adds
  // an empty piece after the last line end. The dump divides sign 1 afresh, though sign 2 was the
  // last one divided.
  const QStringList lines = j.test5(1).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.size(), 787) << "786 lines, each ending in CR LF";
  EXPECT_EQ(lines.at(0), QStringLiteral("CD Sign\t1"));
  EXPECT_EQ(lines.at(3), QStringLiteral("XD Period\t3.6"));
}

TEST(JaiminiSthiraAndDrig, TablesFromBrahmaAndTheLagna) {
  Sky sky;
  // Brahma is Mercury in Virgo, an even sign.
  sky.Cast(195, {10, 160, 238, 100, 250, 40, 130, 250, 70});
  // The Sthira tables are filled when a calculator is made, so the chart is cast first and a new
  // calculator made over it.
  clsJaiminiSystem& j = sky.Renew();
  ASSERT_EQ(j.Brahma(), kMercury);
  std::vector<int> backward, forward;
  for (std::size_t row = 1; row <= 12; ++row) {
    backward.push_back(Peer::Sthira(j, 2).at(row)[1]);
    forward.push_back(Peer::Sthira(j, 1).at(row)[1]);
  }
  // Kind 2 runs backward from Brahma's even sign, where kind 1 runs forward from the same start.
  EXPECT_EQ(backward, (std::vector<int>{6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7}));
  EXPECT_EQ(forward, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5}));
  for (int kind : {0, 1, 2}) {
    for (int s = 1; s <= 12; ++s) {
      const int byClass = 6 + clsPlanets::RashiClass(s);
      EXPECT_EQ(j.GetSthirDashaDuration(s, kind), byClass) << "sign " << s << ", kind " << kind;
    }
    // A sign outside 1 to 12 has a duration of 0 here, where the Chara lookups throw.
    EXPECT_EQ(j.GetSthirDashaDuration(0, kind), 0);
    EXPECT_EQ(j.GetSthirDashaDuration(13, kind), 0);
  }

  // Brahma 0: every table starts at the Lagna sign, Aries. Mercury, the 6th lord from
  // Aries, stands in Aries; the Moon, Cancer's lord, in Leo; the Sun, Leo's lord, in Virgo.
  sky.Cast(15, {155, 15, 238, 100, 15, 160, 130, 250, 70});
  // Renew destroys the calculator that j refers to, so j must not be used from here on.
  clsJaiminiSystem& k = sky.Renew();
  ASSERT_EQ(k.Brahma(), 0);
  // The rows go by trines from Aries, 1, 5, 9, then 2, 6, 10, with 7 years for a movable sign, 8
  // for a fixed and 9 for a dual one.
  EXPECT_EQ(k.test6(), QStringLiteral("1\t\t7\r\n5\t\t8\r\n9\t\t9\r\n2\t\t8\r\n6\t\t9\r\n10\t\t7\r\n"
                                      "3\t\t9\r\n7\t\t7\r\n11\t\t8\r\n4\t\t7\r\n8\t\t8\r\n12\t\t9\r\n"));
  EXPECT_EQ(Peer::Sthira(k, 1).at(1)[1], 1);
  EXPECT_EQ(Peer::Sthira(k, 2).at(1)[1], 1);
  const QStringList sixth = k.test12().split(QStringLiteral("\r\n"));
  ASSERT_EQ(sixth.size(), 13);
  // The count from Aries goes to the lord of its sixth; that lord stands in Aries itself, which
  // makes the full 12.
  EXPECT_EQ(sixth.at(0), QStringLiteral("1\t\t12"));
  const QStringList chara = k.test13().split(QStringLiteral("\r\n"));
  ASSERT_EQ(chara.size(), 13);
  // This table counts both ends: Cancer backward to Leo touches 12 signs, Leo forward to Virgo 2.
  // The plain Chara years, which count steps, would be 11 and 1.
  EXPECT_EQ(chara.at(3), QStringLiteral("4\t\t12")) << "an even sign with its lord in the next";
  EXPECT_EQ(chara.at(4), QStringLiteral("5\t\t2")) << "an odd sign with its lord in the next";
}

TEST(JaiminiYogardha, StartDirectionAndHalves) {
  Sky sky;
  SetSex(sky, 1);
  // Aries wins by the Sun. Chara years by variant 2: Aries 4 (Mars in Leo), Taurus 12,
  // Gemini 12 (their lords at home).
  clsJaiminiSystem& j = sky.Cast(15, {10, 70, 40, 130, 250, 280, 310, 220, 40});
  // Variant 2 is run for its total, then variant 3 overwrites it. The Yogardha run must bring
  // variant 2's years back by itself, and the check that the totals differ keeps that from passing
  // by chance.
  j.DashaDurationNLKT(2);
  const int second = j.FullCycle(1);
  j.DashaDurationNLKT(3);
  ASSERT_NE(j.FullCycle(1), second);
  const auto& rows = Peer::Yogardha(j, 1);
  for (int row = 1; row <= 12; ++row) EXPECT_EQ(rows.at(static_cast<std::size_t>(row))[1], row);
  // The years are half the sum of the Sthira and Chara years: (7 + 4) / 2 = 5.5, (8 + 12) / 2 = 10
  // and (9 + 12) / 2 = 10.5. This is why the table holds fractions.
  EXPECT_EQ(rows.at(1)[2], 5.5) << "movable, Chara 4";
  EXPECT_EQ(rows.at(2)[2], 10) << "fixed, Chara 12";
  EXPECT_EQ(rows.at(3)[2], 10.5) << "dual, Chara 12";
  EXPECT_EQ(j.FullCycle(1), second) << "the run leaves variant 2's years";

  struct Case {
    const char* what;
    int sex;
    double lagna;
    Planets planets;
    int kind;
    std::vector<int> signs;
  };
  // Kind 1 weighs the Lagna sign against its seventh, kind 2 the fourth against the seventh for a
  // woman. Taurus starts both of the first two orders but runs backward in one and forward in the
  // other, so the parity of the starting sign alone does not set the direction.
  const Case cases[] = {
      {"Taurus, even, runs backward", 1, At(2, 10), {40, 75, 105, 165, 255, 345, 315, 195, 15}, 1,
       {2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
      {"female, the 4th (Taurus) stronger than the 7th: forward", 2, At(11, 10),
       {40, 45, 105, 165, 255, 345, 315, 195, 15}, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}},
      {"undecided: from the Lagna sign", 1, 15, {70, 250, 130, 70, 160, 340, 310, 220, 40}, 1,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SetSex(sky, c.sex);
    // The cast changes the chart under the same calculator, so j stays valid, and the Yogardha
    // call below rebuilds the table from the new sky.
    sky.Cast(c.lagna, c.planets);
    const auto& table = Peer::Yogardha(j, c.kind);
    std::vector<int> signs;
    for (std::size_t row = 1; row <= 12; ++row) signs.push_back(static_cast<int>(table.at(row)[1]));
    EXPECT_EQ(signs, c.signs) << c.what;
  }
}

TEST(JaiminiDashaCreation, TablesKeptFromCreationAndDumps) {
  Sky sky;
  SetSex(sky, 1);
  sky.Cast(At(1, 10), kBase);
  clsJaiminiSystem& j = sky.Renew();
  // No sequence has been asked for yet: the order is already there from creation.
  EXPECT_EQ(Rows(Peer::CharaSequenceRBNS(j)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  const QString drig = j.test6();
  EXPECT_EQ(drig.split(QStringLiteral("\r\n")).size(), 13);

  // A new chart: the Drig rows stay those of creation, the first rule set's dump rebuilds.
  sky.Cast(At(2, 10), kBase);
  EXPECT_EQ(j.test6(), drig);
  const QString text = j.test2();
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  // A heading, twelve rows and the cycle line. The last has no line end, so unlike the other dumps
  // the split leaves no empty piece.
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines.at(0), QStringLiteral("Serial Number \tDasha Name \tDasha Duration "));
  const int taurusYears = Peer::CharaYearsRBNS(j).at(2);
  EXPECT_EQ(lines.at(1), QStringLiteral("1\t\tTaurus Dasha\t%1").arg(taurusYears));
  // The fields are parted by tabs with an empty one after the serial number, so the name is field
  // 2. Sagittarius follows Taurus by the stride of five.
  EXPECT_EQ(lines.at(2).section(u'\t', 2, 2), QStringLiteral("Sagittarius Dasha"));
  EXPECT_EQ(lines.at(13), QStringLiteral("Cycle==%1").arg(j.FullCycle(2)));
  EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));

  const QStringList second = j.test4(1).split(QStringLiteral("\r\n"));
  ASSERT_EQ(second.size(), 14);
  EXPECT_EQ(second.at(2).section(u'\t', 2, 2), QStringLiteral("Aries Dasha")) << "Taurus counts backward";
  // FullCycle(1) has to be read after the dump, which is what builds the years it sums.
  EXPECT_EQ(second.at(13), QStringLiteral("Cycle==%1").arg(j.FullCycle(1)));
  EXPECT_EQ(j.test3(3), QString());
}

}  // namespace
