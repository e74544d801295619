// SPDX-License-Identifier: GPL-3.0-or-later
// The permanent, temporal and five-fold friendship tables of the Maitri chakra.
#include <gtest/gtest.h>

#include "strengths/MaitriChakra.h"
#include "support/ChartFixture.h"

namespace {

using MaitriChakra::Table;

// Checks the three friendship tables of MaitriChakra and the words for their values. The temporal
// table comes from the signs of a cast chart and the permanent one is fixed; FiveFold adds the two
// cell by cell, giving values from -2 to 2 that the Head functions turn into words. In a cell the
// row is the planet that judges and the column the one judged, which matters because the permanent
// table is not symmetric.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

// Takes body numbers from 1, so the Sun's view of the Moon, (1, 7), is read from [0][6].
int At(const Table& t, int r, int c) { return t[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]; }

TEST(MaitriChakra, TemporalFriendsStandInTheSignsAroundEachOther) {
  // The Moon counted 0..11 signs on from the Sun, which stays in Aries.
  const int expected[12] = {-1, 1, 1, 1, -1, -1, -1, -1, -1, 1, 1, 1};
  for (int d = 0; d < 12; ++d) {
    ChartFixture f;
    // Steps of 30 from the middle of Aries put the Moon in the middle of each sign, clear of the
    // borders. Signs 2, 3, 4, 10, 11 and 12 make friends, the others enemies. If the Moon is d
    // signs on from the Sun, the Sun is 12 - d on from the Moon, and that set is unchanged by the
    // swap, so both directions agree.
    const Table t = MaitriChakra::TemporalFriendship(f.Cast(100, {{kSun, 15}, {kMoon, 15 + 30.0 * d}}));
    EXPECT_EQ(At(t, kSun, kMoon), expected[d]) << "Moon in sign " << d + 1 << " from the Sun";
    EXPECT_EQ(At(t, kMoon, kSun), expected[d]) << "Moon in sign " << d + 1 << " from the Sun";
  }
}

TEST(MaitriChakra, TemporalTableIsSymmetricWithAnEmptyDiagonal) {
  ChartFixture f;
  const Table t = MaitriChakra::TemporalFriendship(
      f.Cast(100, {{kSun, 15}, {kMercury, 40}, {kVenus, 75}, {kMars, 200}, {kJupiter, 250}, {kSaturn, 15.5},
                   {kMoon, 330}, {kRahu, 120}, {kKetu, 300}}));
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(At(t, r, r), 0) << r;
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(At(t, r, c), At(t, c, r)) << r << " " << c;
      if (r != c) {
        // 0 is kept for a planet against itself; two different bodies must come out as friend or
        // enemy.
        EXPECT_NE(At(t, r, c), 0) << r << " " << c;
      }
    }
  }
  EXPECT_EQ(At(t, kSun, kSaturn), -1);  // one sign
  EXPECT_EQ(At(t, kSun, kMercury), 1);  // the 2nd
  // 330 is the very start of Pisces and already counts as the 12th sign.
  EXPECT_EQ(At(t, kSun, kMoon), 1);     // the 12th
  EXPECT_EQ(At(t, kSun, kMars), -1);    // the 7th
}

TEST(MaitriChakra, FiveFoldAddsThePermanentAndTemporalViews) {
  ChartFixture f;
  // The Moon in the 3rd sign from the Sun; Saturn with the Sun.
  const clsPlanets& chart = f.Cast(100, {{kSun, 15}, {kMoon, 75}, {kSaturn, 20}, {kMercury, 200}, {kRahu, 150},
                                         {kKetu, 330}, {kMars, 260}, {kJupiter, 290}, {kVenus, 110}});
  const Table& natural = MaitriChakra::NaturalFriendshipTable();
  const Table five = MaitriChakra::FiveFold(natural, MaitriChakra::TemporalFriendship(chart));
  // The Sun is a permanent friend of the Moon, and the third sign makes a temporal one: 1 + 1 = 2.
  // Saturn is a permanent enemy of the Sun and shares its sign: -1 - 1 = -2.
  EXPECT_EQ(MaitriChakra::FiveFoldHead(At(five, kSun, kMoon)), QStringLiteral("Atimitra"));
  EXPECT_EQ(MaitriChakra::FiveFoldHead(At(five, kSaturn, kSun)), QStringLiteral("Atishatru"));
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(At(five, r, r), 0) << r;

  // The permanent table is not symmetric, and the nodes' rows are the chakra's own.
  EXPECT_EQ(MaitriChakra::PermanentHead(At(natural, kMercury, kMoon)), QStringLiteral("Enemy"));
  // The same pair read the other way round; swapping row and column in FiveFold would show up here
  // as a wrong source value.
  EXPECT_EQ(MaitriChakra::PermanentHead(At(natural, kMoon, kMercury)), QStringLiteral("Friend"));
  EXPECT_EQ(At(natural, kJupiter, kRahu), 1);
  EXPECT_EQ(At(natural, kRahu, kJupiter), 1);
  EXPECT_EQ(At(natural, kKetu, kMars), 1);
}

TEST(MaitriChakra, TemporalAndFiveFoldWords) {
  const struct {
    int value;
    const char* temporal;
    const char* fiveFold;
  } cases[] = {
      {-2, "Enemy", "Atishatru"}, {-1, "Enemy", "Enemy"},    {0, "Enemy", "Neutral"},
      {1, "Friend", "Friend"},    {2, "Enemy", "Atimitra"}, {3, "Enemy", ""},
  };
  // TemporalHead says Friend for 1 alone and Enemy for the rest, even for 0 and 2, so a diagonal
  // cell needs its own treatment by the caller. FiveFoldHead gives an empty text for 3, which lies
  // beyond its range.
  for (const auto& c : cases) {
    EXPECT_EQ(MaitriChakra::TemporalHead(c.value), QLatin1String(c.temporal)) << c.value;
    EXPECT_EQ(MaitriChakra::FiveFoldHead(c.value), QLatin1String(c.fiveFold)) << c.value;
  }
}

}  // namespace
