// SPDX-License-Identifier: GPL-3.0-or-later
// The annual calculator on made-up charts: the Muntha and its aspects, the office-bearers
// and the year lord, the Panchavargiya and Dwadashavargiya balas and the Harsha bala.
#include <gtest/gtest.h>

#include "support/Births.h"
#include "support/ChartFixture.h"
#include "varshaphala/MadeUpCharts.h"
#include "varshaphala/Varsha.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;
constexpr int kDay = kDayHour, kNight = kNightHour;

class Varsha : public MadeUpCharts {
 protected:
  clsVarsha Year(double natalLagna, double lagna, ChartFixture::Bodies bodies, int years = 0, int hour = kDay) {
    return clsVarsha(Chart(natalLagna, {}), Chart(lagna, bodies, hour), years);
  }
};

TEST_F(Varsha, MunthaMovesOneSignAYear) {
  for (const auto& [years, sign] : {std::pair{1, 1}, {0, 12}, {12, 12}, {13, 1}, {5, 5}}) {
    clsVarsha v = Year(350, 10, {}, years);
    EXPECT_EQ(v.Muntha(), sign) << years;
  }
  // Lagna in Aries: a Muntha there is in house 1, one in Pisces in house 12.
  EXPECT_EQ(Year(15, 10, {}, 0).MunthaHouse(), 1);
  EXPECT_EQ(Year(350, 10, {}, 0).MunthaHouse(), 12);
  EXPECT_DOUBLE_EQ(Year(107.5, 10, {}, 1).MunthaLongi(), 137.5);
  EXPECT_EQ(Year(107.5, 10, {}, 1).MunthaLord(), kSun);
}

TEST_F(Varsha, PlanetsAspectTheMunthaBySign) {
  struct Case {
    int planet;
    std::vector<int> signs;
  };
  const Case cases[] = {{kSaturn, {3, 7, 10}}, {kMars, {4, 7, 8}}, {kJupiter, {5, 7, 9}}, {kSun, {7}}, {8, {}}};
  for (const Case& c : cases) {
    for (int muntha = 1; muntha <= 12; ++muntha) {
      // Every body in Aries; the natal Lagna sign is the Muntha of year 0.
      clsVarsha v = Year(30.0 * (muntha - 1) + 5, 100, {{c.planet, 10.0}});
      const bool expected = std::ranges::find(c.signs, muntha) != c.signs.end();
      EXPECT_EQ(v.MunthaAspByPlanet(c.planet), expected) << c.planet << " on " << muntha;
    }
  }
  EXPECT_TRUE(Year(185, 100, {{kVenus, 10.0}}).MunthaAspByBenefic());
  EXPECT_FALSE(Year(5, 100, {{kVenus, 10.0}, {kJupiter, 10.0}, {kMoon, 10.0}, {kMercury, 10.0}}).MunthaAspByBenefic());
}

TEST_F(Varsha, TriRashiLordByLagnaAndDay) {
  EXPECT_EQ(clsVarsha::TriRashiLordOf(1, true), kSun);
  EXPECT_EQ(clsVarsha::TriRashiLordOf(1, false), kJupiter);
  const int sameByNight[] = {kSaturn, kMars, kJupiter, kMoon};
  for (int sign = 9; sign <= 12; ++sign) {
    EXPECT_EQ(clsVarsha::TriRashiLordOf(sign, true), sameByNight[sign - 9]);
    EXPECT_EQ(clsVarsha::TriRashiLordOf(sign, false), sameByNight[sign - 9]);
  }
  EXPECT_EQ(clsVarsha::TriRashiLordOf(0, true), 0);
  EXPECT_EQ(clsVarsha::TriRashiLordOf(13, false), 0);
  EXPECT_EQ(Year(5, 10, {}, 0, kNight).TriRashiLord(), kJupiter);
  EXPECT_EQ(Year(5, 10, {}, 0, kDay).TriRashiLord(), kSun);
}

TEST_F(Varsha, YearLord) {
  // Mars holds all five offices: a day return with the Lagna in Scorpio, the Sun in Aries,
  // and the natal Lagna (so the Muntha of year 0) in Aries.
  clsVarsha mars = Year(5, 220, {{kSun, 10}, {kMars, 30}, {kMoon, 45}});
  EXPECT_EQ(mars.Varsheswara(), kMars);
  EXPECT_EQ(mars.Varsheswara(), kMars);
  for (int office = 1; office <= 5; ++office) EXPECT_EQ(mars.OfficeBearers()[office], kMars);
  // Squared by Mars, the Lagna sends the choice to the planets without office.
  EXPECT_NE(Year(5, 220, {{kSun, 10}, {kMars, 130}, {kMoon, 45}}).Varsheswara(), kMars);

  // The Sun holds every office of a night return in Leo (the Moon there too); opposite the
  // Lagna within its orb it is dropped.
  clsVarsha sun = Year(125, 130, {{kSun, 300}, {kMoon, 125}}, 0, kNight);
  // Among the planets without office only Mars, in Aries, is in an own sign.
  EXPECT_EQ(sun.Varsheswara(), kMars);
  EXPECT_EQ(sun.OfficeBearers()[5], kSun);
  EXPECT_EQ(Year(125, 130, {{kSun, 270}, {kMoon, 125}}, 0, kNight).Varsheswara(), kSun);

  // Squares across 0 Aries: Lagna 2 with Jupiter at 266, Lagna 358 with Jupiter at 95. The
  // other candidates are Mars and the Moon.
  EXPECT_EQ(Year(245, 2, {{kJupiter, 266}, {kMars, 60}, {kMoon, 250}, {kSun, 100}}, 0, kNight).Varsheswara(), kMars);
  EXPECT_EQ(Year(345, 358, {{kJupiter, 95}, {kMoon, 300}, {kSun, 250}}).Varsheswara(), kMoon);

  // Venus and Saturn share the offices of a night return in Libra (natal Lagna Taurus, the
  // Moon in Libra). Neither sees the Lagna by sextile or trine: Saturn goes, Venus stays.
  EXPECT_EQ(Year(40, 190, {{kVenus, 80}, {kSaturn, 160}, {kMoon, 195}}, 0, kNight).Varsheswara(), kVenus);
  // Exalted in Libra, Saturn is chosen before any other rule.
  EXPECT_EQ(Year(40, 190, {{kVenus, 80}, {kSaturn, 200}, {kMoon, 195}}, 0, kNight).Varsheswara(), kSaturn);

  // The last rule: the natal planets all stand on the natal Sun, so only the Sun is not
  // combust; debilitated in the annual chart it leaves no year lord.
  EXPECT_EQ(Year(5, 10, {{kSun, 100}}).UltVarsheswara(), kSun);
  EXPECT_EQ(Year(5, 10, {{kSun, 190}}).UltVarsheswara(), 0);
  EXPECT_EQ(Year(5, 10, {{kSun, 190}}).NCVarsheswara(), 0);
}

TEST_F(Varsha, PanchavargiyaOfMarsInCancer) {
  clsVarsha v = Year(5, 10, {{kMars, 100}});
  EXPECT_DOUBLE_EQ(v.KshetraBala(kMars), 3.75);
  EXPECT_DOUBLE_EQ(v.UchchaBala(kMars), 0.5);
  EXPECT_DOUBLE_EQ(v.HaddaBala(kMars), 0.94);
  EXPECT_DOUBLE_EQ(v.DrekkanBala(kMars), 1.25);
  EXPECT_DOUBLE_EQ(v.NavamshBala(kMars), 0.31);
  EXPECT_DOUBLE_EQ(v.PanchBalaTotal(kMars), 6.75);
  EXPECT_EQ(clsVarsha::PanchaBalaStrength(v.PanchBalaTotal(kMars)), 1);
  EXPECT_DOUBLE_EQ(v.PanchBala(3, kMars).value_or(0), 0.94);
  EXPECT_FALSE(v.PanchBala(6, kMars).has_value());
  EXPECT_FALSE(v.PanchBala(0, kMars).has_value());
}

TEST_F(Varsha, PanchavargiyaParts) {
  struct Uchcha {
    int planet;
    double longitude, bala;
  };
  for (const Uchcha& c : {Uchcha{kSun, 100, 2.5}, {kSun, 0, 4.72}, {kSun, 5, 4.86}, {kSun, 10, 5}, {kSun, 190, 0},
                          {kVenus, 300, 3.42}, {kVenus, 357, 5}, {kVenus, 177, 0}}) {
    EXPECT_DOUBLE_EQ(Year(5, 10, {{c.planet, c.longitude}}).UchchaBala(c.planet), c.bala) << c.longitude;
  }
  for (const auto& [longitude, lord] :
       {std::pair{6.0, kJupiter}, {6.000001, kVenus}, {30.0, kSaturn}, {0.0, kSaturn}, {360.0, kSaturn}, {30.5, kVenus}}) {
    EXPECT_EQ(clsVarsha::HaddaLordAt(longitude), lord) << longitude;
  }
  EXPECT_DOUBLE_EQ(Year(5, 10, {{kJupiter, 3}}).HaddaBala(kJupiter), 3.75);
  EXPECT_DOUBLE_EQ(Year(5, 10, {{kSaturn, 3}}).HaddaBala(kSaturn), 0.94);
  EXPECT_DOUBLE_EQ(Year(5, 10, {{kMoon, 70}}).KshetraBala(kMoon), 1.87);
  EXPECT_DOUBLE_EQ(Year(5, 10, {{kSun, 100}}).KshetraBala(kSun), 3.75);
  EXPECT_DOUBLE_EQ(Year(5, 10, {{kSun, 130}}).KshetraBala(kSun), 7.5);
  for (const auto& [score, rating] : {std::pair{7.0, 1}, {7.01, 2}, {13.0, 2}, {13.01, 3}}) {
    EXPECT_EQ(clsVarsha::PanchaBalaStrength(score), rating) << score;
  }
  EXPECT_EQ(Year(5, 10, {}).UchchaBala(8), 0);
}

TEST_F(Varsha, DwadashavargiyaFriendsAndClasses) {
  for (const int friendOfRahu : {kMercury, kVenus, kSaturn}) {
    EXPECT_TRUE(clsVarsha::VarshaFriend(8, friendOfRahu));
    EXPECT_TRUE(clsVarsha::VarshaFriend(friendOfRahu, 8));
  }
  EXPECT_FALSE(clsVarsha::VarshaFriend(8, 8));
  EXPECT_FALSE(clsVarsha::VarshaFriend(kSun, kMercury));
  EXPECT_TRUE(clsVarsha::VarshaFriend(kSun, kMoon));
  EXPECT_FALSE(clsVarsha::VarshaFriend(9, kSun));
  const std::pair<int, int> classes[] = {{12, 1}, {10, 1}, {8, 2}, {6, 3}, {4, 3}, {2, 4}, {0, 5},
                                         {-2, 6}, {-4, 7}, {-6, 7}, {-8, 8}, {-10, 9}, {-12, 9}};
  for (const auto& [net, cls] : classes) EXPECT_EQ(clsVarsha::DwaDashClassOf(net), cls) << net;

  clsVarsha v = Year(5, 10, {{kSun, 130}, {8, 200}});
  EXPECT_EQ(v.DwaDashaBala(0, kSun), 0);
  EXPECT_EQ(v.DwaDashaBala(13, kSun), 0);
  EXPECT_EQ(v.Rasibala(kSun), 1);
  for (const int planet : {kSun, 8}) {
    EXPECT_EQ(v.SumPosiDwaDashBala(planet) - v.SumNegiDwaDashBala(planet), 12);
    EXPECT_EQ(v.DwaDashScore(planet) % 2, 0);
    EXPECT_EQ(v.DwaDashBalaClass(planet), clsVarsha::DwaDashClassOf(v.DwaDashScore(planet)));
  }
}

TEST_F(Varsha, HarshaBala) {
  // Lagna in Cancer: the Sun in Aries is in house 10.
  clsVarsha day = Year(5, 100, {{kSun, 10}, {kJupiter, 50}});
  EXPECT_EQ(day.HarshaBalaDet(kSun), 15);
  EXPECT_FALSE(day.HBala1(kSun));
  EXPECT_TRUE(day.HBala1(kJupiter));
  EXPECT_FALSE(day.HBala3(kJupiter));
  clsVarsha night = Year(5, 100, {{kMercury, 95}, {kMoon, 40}}, 0, kNight);
  EXPECT_TRUE(night.HBala1(kMercury));
  EXPECT_TRUE(night.HBala3(kMercury));
  EXPECT_TRUE(night.Hbala4(kMercury));
  EXPECT_TRUE(night.HBala2(kMoon));
  EXPECT_TRUE(Year(5, 100, {{kMoon, 100}}).HBala2(kMoon));
  EXPECT_EQ(night.HarshaBalaDet(8), 0);
  EXPECT_EQ(night.HarshaBalaDet(0), 0);
}

}  // namespace
