// SPDX-License-Identifier: GPL-3.0-or-later
// The avakahada attributes of a birth from the Moon's nakshatra, sign and house.
#include <gtest/gtest.h>

#include <map>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

// Places the Moon at chosen longitudes and checks the attributes the chart derives from it by
// nakshatra, quarter, sign and house from the Lagna. The fixture first fills the text store with
// rows whose text repeats their category and head, then a helper casts a chart and hands it back
// to be read. Several tests end by checking that no message was shown, since a text row that
// cannot be found is reported there.
constexpr double kSpan = 360.0 / 27.0;

class Avakahada : public ::testing::Test {
 protected:
  Avakahada() {
    // Each name row reads "<category>:<head>", so a test sees which head was asked for.
    const struct {
      const char* category;
      QStringList heads;
    } rows[] = {
        {"NADIPADA", {"1", "2", "3"}},
        {"VARNA", {"1", "2", "3", "4"}},
        {"PAYA", {"1", "2", "3", "4"}},
        {"Tatwa", {"1", "2", "3", "4", "5"}},
        {"VIHAGA", {"1", "2", "3", "4", "5"}},
        {"VASYA", {"MANAV", "CHATUSPAD", "JALCHAR", "KEET", "VANACHAR"}},
    };
    for (const auto& r : rows) {
      for (const QString& head : r.heads) f_.AddText(head, r.category, Name(r.category, head));
    }
  }

  static QString Name(const QString& category, const QString& head) { return category + u':' + head; }

  // The Moon at a longitude (the Lagna at 0 Aries unless given).
  clsPlanets& Moon(double longitude, double lagna = 0) { return f_.Cast(lagna, {{7, longitude}}); }
  // The Moon in the middle of a nakshatra 1..27.
  clsPlanets& MoonIn(int nakshatra) { return Moon((nakshatra - 0.5) * kSpan); }

  ChartFixture f_;
};

TEST_F(Avakahada, MoonInTheSecondNakshatra) {
  clsPlanets& chart = Moon(13.4);
  EXPECT_EQ(chart.NadiNo(), 2);
  EXPECT_EQ(chart.YoniNo(), 2);
  EXPECT_EQ(chart.RajjuType(), QStringLiteral("W"));
  EXPECT_EQ(chart.Tatwa(), Name("Tatwa", "1"));
  EXPECT_EQ(chart.Vihag(), Name("VIHAGA", "2"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Avakahada, GanaTakesTheMoonsNakshatraForZero) {
  clsPlanets& chart = MoonIn(9);
  // Gana takes its argument by reference. A 0 is replaced by the Moon's nakshatra, other numbers
  // come back unchanged, and those outside 1 to 27 give gana 0.
  int nakshatra = 0;
  EXPECT_EQ(chart.Gana(nakshatra), 1);
  EXPECT_EQ(nakshatra, 9);
  const int cases[][2] = {{28, 0}, {-1, 0}, {1, 3}, {2, 2}, {3, 1}, {22, 3}, {27, 3}};
  for (const auto& c : cases) {
    int n = c[0];
    EXPECT_EQ(chart.Gana(n), c[1]) << c[0];
    EXPECT_EQ(n, c[0]);
  }
}

TEST_F(Avakahada, NakshatraTables) {
  // The rajju runs feet, waist, navel, throat, head and back down; tatwa by blocks of the
  // zodiac; vihaga in fives with the last three nakshatras all the peacock's.
  const struct {
    int nakshatra;
    int nadi;
    const char* rajju;
    const char* tatwa;
    const char* vihag;
  } cases[] = {
      {1, 1, "F", "1", "1"},  {5, 2, "H", "1", "5"},  {6, 1, "T", "2", "1"},  {11, 2, "W", "2", "1"},
      {12, 1, "B", "3", "2"}, {17, 2, "W", "3", "2"}, {18, 1, "F", "4", "3"}, {22, 3, "T", "4", "2"},
      {23, 2, "H", "5", "3"}, {25, 1, "B", "5", "5"}, {26, 2, "W", "5", "5"}, {27, 3, "F", "5", "5"},
  };
  // Several rows stand in pairs on either side of a change: tatwa goes from 1 to 2 between
  // nakshatras 5 and 6, and from 4 to 5 between 22 and 23.
  for (const auto& c : cases) {
    clsPlanets& chart = MoonIn(c.nakshatra);
    EXPECT_EQ(chart.NadiNo(), c.nadi) << c.nakshatra;
    EXPECT_EQ(chart.RajjuType(), QString::fromLatin1(c.rajju)) << c.nakshatra;
    EXPECT_EQ(chart.Tatwa(), Name("Tatwa", c.tatwa)) << c.nakshatra;
    EXPECT_EQ(chart.Vihag(), Name("VIHAGA", c.vihag)) << c.nakshatra;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Avakahada, YoniPairsNakshatrasAsTheMatchingCountsThem) {
  const int cases[][2] = {{1, 1}, {10, 7}, {20, 12}, {21, 13}, {22, 12}, {27, 2}};
  for (const auto& c : cases) EXPECT_EQ(MoonIn(c[0]).YoniNo(), c[1]) << c[0];

  // Every yoni belongs to two nakshatras, but the mongoose to Uttara Ashadha alone.
  std::map<int, int> count;
  for (int n = 1; n <= 27; ++n) ++count[MoonIn(n).YoniNo()];
  // 13 yonis with two nakshatras and one with a single nakshatra account for all 27.
  ASSERT_EQ(count.size(), 14u);
  for (const auto& [yoni, nakshatras] : count) {
    EXPECT_EQ(nakshatras, yoni == 13 ? 1 : 2) << yoni;
  }
}

TEST_F(Avakahada, NadiOfTheQuarter) {
  // A quarter spans 3.33 degrees. Nakshatra 3 starts at 26.67, so 26.7 lies in its first quarter
  // and 36.7, which is 10.03 further on, in its fourth, and the two give different nadis. 40, 0
  // and 320 fall exactly on nakshatra edges and expect the bare text 13, without a category.
  const struct {
    double moon;
    QString result;
  } cases[] = {{3.0, Name("NADIPADA", "1")},  {36.7, Name("NADIPADA", "1")}, {26.7, Name("NADIPADA", "3")},
               {5.0, Name("NADIPADA", "2")},  {43.0, Name("NADIPADA", "1")}, {12.0, Name("NADIPADA", "3")},
               {40.0, QStringLiteral("13")},   {0.0, QStringLiteral("13")},    {320.0, QStringLiteral("13")}};
  for (const auto& c : cases) EXPECT_EQ(Moon(c.moon).NadiPada(), c.result) << c.moon;
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Avakahada, VarnaByRegion) {
  // Heads by the Moon's sign: North Indian, South Indian.
  const int heads[13][2] = {{0, 0}, {2, 3}, {3, 4}, {4, 3}, {1, 1}, {2, 2}, {3, 4},
                            {4, 2}, {1, 1}, {2, 2}, {3, 4}, {4, 3}, {1, 1}};
  for (int mode = 1; mode <= 3; ++mode) {
    f_.Chart().setCalcModVarna(mode);
    for (int sign = 1; sign <= 12; ++sign) {
      clsPlanets& chart = Moon(sign * 30.0 - 15.0);
      // Row 0 only pads the table so that signs index it from 1, and modes 2 and 3 share the
      // second column. In mode 2 the Moon in sign 4 has head 1, so its number is 5 - 1 = 4. Mode 3
      // still gives the number, but its name is empty.
      const int head = heads[sign][mode == 1 ? 0 : 1];
      EXPECT_EQ(chart.VarnaNo(), 5 - head) << mode << " " << sign;
      EXPECT_EQ(chart.Varna(), mode == 3 ? QString() : Name("VARNA", QString::number(head))) << mode << " " << sign;
    }
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(Avakahada, VasyaOfTheMoonsSign) {
  const struct {
    int sign;
    const char* name;
    int number;
  } cases[] = {{1, "CHATUSPAD", 2}, {2, "CHATUSPAD", 2}, {3, "MANAV", 1},     {4, "JALCHAR", 3},
               {5, "VANACHAR", 4},  {6, "MANAV", 1},     {7, "MANAV", 1},     {8, "KEET", 5},
               {9, "CHATUSPAD", 2}, {10, "JALCHAR", 3},  {11, "JALCHAR", 3},  {12, "JALCHAR", 3}};
  for (const auto& c : cases) {
    clsPlanets& chart = Moon(c.sign * 30.0 - 1.0);
    EXPECT_EQ(chart.Vasya(), Name("VASYA", c.name)) << c.sign;
    EXPECT_EQ(chart.VasyaNo(), c.number) << c.sign;
  }
}

TEST_F(Avakahada, PayaByTheMoonsHouseFromTheLagna) {
  const struct {
    double lagna;
    const char* head;
  } moonInLeo[] = {{125, "1"}, {10, "2"}, {190, "1"}, {170, "4"}, {80, "3"}, {100, "2"}, {40, "4"}, {359, "1"}};
  // Houses are counted by whole signs, the Lagna's own sign being the first. With the Lagna at
  // 359, in sign 12, the Moon in sign 5 is in the 6th house although only 131 degrees lie between
  // them.
  for (const auto& c : moonInLeo) EXPECT_EQ(Moon(130.0, c.lagna).Paya(), Name("PAYA", c.head)) << c.lagna;
}

TEST_F(Avakahada, NamesAreLookedUpByTheirHeads) {
  f_.AddText("9", "Gana", "Rakshasa");
  f_.AddText("9", "Nadi", "Antya");
  f_.AddText("9", "Firstl", "Di, Du, De, Do");
  f_.AddText("9", "Yoni", "Cat");
  // The heads in this category carry an H before the nakshatra number, so the Moon in 10 asks for
  // H10 below.
  f_.AddText("H9", "Rajju", "Pada");
  clsPlanets& chart = MoonIn(9);
  EXPECT_EQ(chart.AssignGana(9), QStringLiteral("Rakshasa"));
  EXPECT_EQ(chart.AssignNadi(QStringLiteral("9")), QStringLiteral("Antya"));
  EXPECT_EQ(chart.FindFirstLetters(9), QStringLiteral("Di, Du, De, Do"));
  EXPECT_EQ(chart.YoniName(), QStringLiteral("Cat"));  // by the nakshatra, not the yoni number 6
  EXPECT_EQ(chart.Rajju(), QStringLiteral("Pada"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());

  // A missing row is reported and gives the empty text.
  EXPECT_EQ(MoonIn(10).Rajju(), QString());
  ASSERT_EQ(f_.Messages().shown.size(), 1);
  EXPECT_EQ(f_.Messages().shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found 'H10' in 'Rajju'"));
}

}  // namespace
