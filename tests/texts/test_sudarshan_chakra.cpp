// SPDX-License-Identifier: GPL-3.0-or-later
// The rings of the Sudarshan chakra and the ages of its houses.
#include <gtest/gtest.h>

#include "support/ChartFixture.h"
#include "texts/SudarshanChakra.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kMoon = 7;

QString Abbreviation(int body) {
  static const char* const names[] = {"Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat",
                                      "Moon", "Rah", "Ket", "Ura", "Nep", "Plu"};
  return QLatin1String(names[body]);
}

TEST(SudarshanChakra, CellsCountHousesFromTheReference) {
  const struct {
    int sign, reference, cell;
  } cases[] = {{5, 5, 0}, {6, 5, 1}, {4, 5, 11}, {12, 1, 11}, {1, 12, 1}, {11, 12, 11}, {6, 12, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(SudarshanChakra::CellOf(c.sign, c.reference), c.cell) << c.sign << " from " << c.reference;
  }
}

TEST(SudarshanChakra, BodiesJoinTheirCellsInBodyOrder) {
  EXPECT_EQ(SudarshanChakra::AppendBody(QString(), QStringLiteral("Sun")), QStringLiteral(" Sun  "));
  EXPECT_EQ(SudarshanChakra::AppendBody(QStringLiteral(" Sun  "), QStringLiteral("Mer")), QStringLiteral("Sun Mer  "));

  ChartFixture f;
  // Lagna in Pisces; the Sun in Leo, Mercury in Aquarius (the sign before Pisces), the
  // Moon with the Lagna; every other body at 0 Aries.
  const clsPlanets& chart = f.Cast(345, {{kSun, 130}, {kMercury, 320}, {kMoon, 350}});
  const auto rings = SudarshanChakra::Rings(chart, &Abbreviation);
  const auto& [outer, middle, inner] = rings;
  EXPECT_EQ(outer.reference, 12);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(outer.signs[static_cast<size_t>(k)], k == 0 ? 12 : k) << k;
  EXPECT_EQ(outer.texts[0], QStringLiteral("Asc Moon  "));
  EXPECT_EQ(outer.texts[11], QStringLiteral(" Mer  "));
  EXPECT_EQ(outer.texts[1], QStringLiteral("Ven Mar Jup Sat Rah Ket Ura Nep Plu  "));
  EXPECT_TRUE(outer.texts[2].isEmpty());
  // The Moon with the Lagna: the middle ring is the outer one.
  EXPECT_EQ(middle.signs, outer.signs);
  EXPECT_EQ(middle.texts, outer.texts);
  EXPECT_EQ(inner.reference, 5);
  EXPECT_EQ(inner.texts[0], QStringLiteral(" Sun  "));
  EXPECT_EQ(inner.texts[7], QStringLiteral("Asc Moon  "));
}

TEST(SudarshanChakra, AgesOfAHouse) {
  EXPECT_EQ(SudarshanChakra::Ages(1, 10), QStringLiteral("01/13/25/37/49/61/73/85/97/109"));
  EXPECT_EQ(SudarshanChakra::Ages(12, 10), QStringLiteral("12/24/36/48/60/72/84/96/108/120"));
  EXPECT_EQ(SudarshanChakra::Ages(7, 9), QStringLiteral("07/19/31/43/55/67/79/91/103"));
}

}  // namespace
