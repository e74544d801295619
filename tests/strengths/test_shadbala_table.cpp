// SPDX-License-Identifier: GPL-3.0-or-later
// The Shad Bala page's table: its rows from a model, the rows derived from them, and where
// a failure stops the fill.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Numeric.h"
#include "strengths/ShadbalaTable.h"
#include "support/ChartFixture.h"
#include "support/FakeShadBalaSource.h"

namespace {

class TableTest : public ::testing::Test {
 protected:
  // The Sun at 60 (with no ayanamsha) and the Moon 90 ahead of it.
  ChartFixture fixture_;
  clsPlanets& chart_ = fixture_.Cast(0, {{1, 60}, {7, 150}});
};

TEST(ShadbalaTableRows, DerivedRowsFromTheRowsAbove) {
  using namespace ShadbalaTable;
  EXPECT_EQ(Rupas(390), QStringLiteral("6.50"));
  EXPECT_EQ(Rupas(420), QStringLiteral("7.00"));
  EXPECT_EQ(Rupas(367.5), QStringLiteral("6.12"));
  EXPECT_EQ(PartObtained(390, 390), QStringLiteral("1"));
  EXPECT_EQ(PartObtained(198, 165), QStringLiteral("1.2"));
  EXPECT_EQ(PartObtained(100, 112), QStringLiteral("0.89"));
  EXPECT_EQ(IshtaPhala(30, 30, false), QStringLiteral("30.00"));
  EXPECT_EQ(IshtaPhala(-16, 25, true), QStringLiteral("20.00"));
  EXPECT_THROW(IshtaPhala(-16, 25, false), std::domain_error);
  EXPECT_EQ(KashtaPhala(20, 60), QStringLiteral("0.00"));
  EXPECT_EQ(KashtaPhala(51, 35), QStringLiteral("15.00"));
  EXPECT_THROW(KashtaPhala(61, 30), std::domain_error);
}

TEST(ShadbalaTableRows, RankCountsThePlanetsAtLeastAsStrong) {
  using ShadbalaTable::RelativeRank;
  const std::array<double, 7> tied{412.35, 300, 412.35, 250, 200, 150, 100};
  EXPECT_EQ(RelativeRank(tied, 0), 2);
  EXPECT_EQ(RelativeRank(tied, 2), 2);
  EXPECT_EQ(RelativeRank(tied, 1), 3);
  EXPECT_EQ(RelativeRank(tied, 6), 7);
  const std::array<double, 7> equal{5, 5, 5, 5, 5, 5, 5};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(RelativeRank(equal, c), 7);
}

TEST(ShadbalaTableRows, KashtaChestaOfTheLuminaries) {
  using namespace ShadbalaTable;
  const struct { double sun, ayanamsha, chesta; } sun[] = {
      {66, 24, 60}, {270, 0, 0}, {246, 24, 0}, {0, 0, 30}, {135, 0, 45}};
  for (const auto& c : sun) EXPECT_DOUBLE_EQ(SunKashtaChesta(c.sun, c.ayanamsha), c.chesta) << c.sun;
  const struct { double moon, sun, chesta; } moon[] = {{190, 10, 60}, {10, 10, 0}, {100, 10, 30}, {300, 10, 23.333333333333332}};
  for (const auto& c : moon) EXPECT_DOUBLE_EQ(MoonKashtaChesta(c.moon, c.sun), c.chesta) << c.moon;
}

TEST_F(TableTest, RowsKeepTheirTextsAndNumbersArePlain) {
  FakeShadBalaSource model;
  const ShadbalaTable::Grid grid = ShadbalaTable::Fill(model, chart_);
  ASSERT_TRUE(grid.Complete()) << grid.error.toStdString();
  const auto& sun = [&grid](int row) { return grid.cells[row][0]; };
  EXPECT_EQ(sun(0), QStringLiteral("30.00"));
  EXPECT_EQ(sun(2), QStringLiteral("15"));
  EXPECT_EQ(sun(5), QStringLiteral("187.4"));
  EXPECT_EQ(sun(14), QStringLiteral("30"));
  EXPECT_EQ(sun(17), QStringLiteral("23.5"));
  EXPECT_EQ(sun(18), QStringLiteral("51.43"));
  EXPECT_EQ(sun(19), QStringLiteral("-5.25"));
  EXPECT_EQ(sun(20), QStringLiteral("390.00"));
  EXPECT_EQ(sun(21), QStringLiteral("6.50"));
  EXPECT_EQ(sun(22), QStringLiteral("1"));       // 390 of 390
  EXPECT_EQ(sun(23), QStringLiteral("1.14"));    // 187.4 of 165
  EXPECT_EQ(sun(24), QStringLiteral("0.29"));    // 10 of 35
  EXPECT_EQ(sun(25), QStringLiteral("1"));       // 112 of 112
  EXPECT_EQ(sun(26), QStringLiteral("0.47"));    // 23.5 of 50
  EXPECT_EQ(sun(27), QStringLiteral("1"));       // 30 of 30
  EXPECT_EQ(sun(29), QStringLiteral("26.55"));   // root of 23.5 x 30
  EXPECT_EQ(grid.cells[29][6], QStringLiteral("26.55"));
  // The Sun's Kashta takes its chesta from the chart: 60 + 90 is 150, a third 50, and the
  // root of (60 - 30) x (60 - 50).
  EXPECT_EQ(sun(30), QStringLiteral("17.32"));
  // The Moon 90 ahead of the Sun: chesta 30.
  EXPECT_EQ(grid.cells[30][6], QStringLiteral("30.00"));
  // Mercury's from row 17: the root of 30 x 36.5.
  EXPECT_EQ(grid.cells[30][1], QStringLiteral("33.09"));
  // Ranks from the totals: Mercury 420 strongest; the Sun and Jupiter share 390.
  const QString ranks[7] = {"3", "1", "5", "7", "3", "7", "4"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid.cells[28][c], ranks[c]) << c;
}

TEST_F(TableTest, AFailureStopsTheFillAtItsCell) {
  FakeShadBalaSource model;
  model.failing = "dik";
  model.failingPlanet = 4;  // Mars, the fourth column of row 6
  const ShadbalaTable::Grid grid = ShadbalaTable::Fill(model, chart_);
  EXPECT_FALSE(grid.Complete());
  EXPECT_EQ(grid.filled, 6 * 7 + 3);
  EXPECT_EQ(grid.cells[6][2], QStringLiteral("10.00"));
  for (int c = 3; c < 7; ++c) EXPECT_TRUE(grid.cells[6][c].isEmpty()) << c;
  for (int row = 7; row < 31; ++row) {
    for (int c = 0; c < 7; ++c) EXPECT_TRUE(grid.cells[row][c].isEmpty()) << row << " " << c;
  }
}

TEST_F(TableTest, NegativeProductsUnderTheRootFailButNotTheMoonsIshta) {
  FakeShadBalaSource model;
  model.chesta = -4;  // Chesta below 0: Ishta of the Sun fails first
  ShadbalaTable::Grid grid = ShadbalaTable::Fill(model, chart_);
  EXPECT_EQ(grid.filled, 29 * 7);

  FakeShadBalaSource kashta;
  kashta.uchcha = QStringLiteral("64.00");  // 60 - 64 < 0 against the chesta
  grid = ShadbalaTable::Fill(kashta, chart_);
  EXPECT_EQ(grid.filled, 30 * 7);

  // A text that reads as no number fails where it is read.
  FakeShadBalaSource unreadable;
  unreadable.totals[3] = QStringLiteral("n/a");
  grid = ShadbalaTable::Fill(unreadable, chart_);
  EXPECT_EQ(grid.filled, 21 * 7 + 2);
}

}  // namespace
