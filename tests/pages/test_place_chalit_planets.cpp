// SPDX-License-Identifier: GPL-3.0-or-later
// The Bhava Chalit chart written into a chart control.
#include <gtest/gtest.h>

#include <QDir>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/PlaceChalitPlanets.h"
#include "support/ChartFixture.h"

namespace {

// Casts one chart with bodies on and near the house edges; the tests place it into a control and
// compare the house texts.
class ChalitChart : public ::testing::Test {
 protected:
  ChalitChart() {
    // Stores each body's English name as its text entry, so the translated placing must give the
    // same texts as the English one.
    for (int b = 0; b <= 12; ++b) f_.AddText(QString::number(b), "PLNTABB", f_.Chart().PlanetNameEng(b));
    // The Lagna at 29 Aries, the houses from 15 + 30 i.
    ChartPositions p = ChartFixture::Positions(
        29, {{1, 14.9}, {2, 15}, {3, 45}, {4, 200}, {5, 100}, {6, 300}, {7, 345.1}, {8, 120}, {9, 300}, {10, 16},
             {11, 350}, {12, 60}});
    std::array<double, 12> begins{};
    // Houses begin at 15, 45 and so on to 345, so house 12 runs across 0 Aries, from 345 to 15.
    for (int i = 0; i < 12; ++i) begins[i] = 15 + 30 * i;
    p.bhavaBegins = begins;
    f_.Cast(p);
  }

  // The texts of houses 1..12 of a North Indian chart.
  static std::array<QString, 12> Houses(const Kundali& k) {
    std::array<QString, 12> h;
    for (int n = 1; n <= 12; ++n) h[n - 1] = k.HouseText(n);
    return h;
  }

  ChartFixture f_;
  // House 12 takes 14.9 and 345.1. House 1 takes the body at exactly 15 and also the one at
  // exactly 45, where house 2 begins.
  const std::array<QString, 12> expected_{"Asc Mer Ven Ura ", "Plu ", "Jup ", "Rah ", "", "", "Mar ", "", "",
                                          "Sat Ket ",         "",     "Sun Moon Nep "};
};

TEST_F(ChalitChart, BodiesInTheHousesThatHoldThem) {
  Kundali k;
  // A number other than 1, so the check below shows that the placing resets it.
  k.setHouseNumber(5);
  MiscFunctions::PlaceChalitPlanetsEng(f_.Chart(), k);
  EXPECT_EQ(k.HouseNumber(), 1);
  EXPECT_EQ(Houses(k), expected_);
  EXPECT_EQ(k.ChartStyle(), 0);
  QDir().mkpath(QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures"));
  k.resize(400, 400);
  k.grab().save(QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures/chalit.png"));
}

TEST_F(ChalitChart, TheLanguagesNamesGoThroughTheTextDatabase) {
  Kundali k;
  MiscFunctions::PlaceChalitPlanets(f_.Chart(), k);
  EXPECT_EQ(Houses(k), expected_);
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(ChalitChart, NeitherClearsNorStyles) {
  Kundali k;
  k.setChartStyle(2);  // South: cells are signs
  // House 6 gets no body from this cast, so its text must stay exactly as written here.
  k.PlanetPlace(6, QStringLiteral("Gk"));
  MiscFunctions::PlaceChalitPlanetsEng(f_.Chart(), k);
  EXPECT_EQ(k.ChartStyle(), 2);
  EXPECT_EQ(k.HouseText(6), QStringLiteral("Gk "));
  EXPECT_EQ(k.HouseText(1), QStringLiteral("Asc Mer Ven Ura "));
  EXPECT_EQ(k.HouseText(12), QStringLiteral("Sun Moon Nep "));
}

}  // namespace
