// SPDX-License-Identifier: GPL-3.0-or-later
// Exaltation, own signs, moolatrikona, deepest points, dignity classes and dig bala.
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "support/ChartFixture.h"

namespace {

TEST(Dignity, SignsOfExaltationAndOwnership) {
  EXPECT_TRUE(clsPlanets::CheckOwnHouse(2, 6));
  EXPECT_TRUE(clsPlanets::CheckIfExalted(2, 6));
  EXPECT_TRUE(clsPlanets::CheckIfExalted(2, 6.0));
  EXPECT_FALSE(clsPlanets::CheckIfExalted(2, 6.5));
  EXPECT_TRUE(clsPlanets::CheckIfDebi(2, 12));
  EXPECT_TRUE(clsPlanets::CheckIfExalted(8, 2));
  EXPECT_TRUE(clsPlanets::CheckIfDebi(8, 8));
  EXPECT_TRUE(clsPlanets::CheckIfExalted(9, 8));
  EXPECT_TRUE(clsPlanets::CheckIfDebi(9, 2));
  EXPECT_TRUE(clsPlanets::CheckOwnHouse(12, 8));  // Pluto in Scorpio
  for (int body : {0, 10, 13}) {
    EXPECT_FALSE(clsPlanets::CheckIfExalted(body, 1)) << body;
    EXPECT_FALSE(clsPlanets::CheckIfDebi(body, 7)) << body;
  }
  EXPECT_FALSE(clsPlanets::CheckOwnHouse(0, 1));
  EXPECT_FALSE(clsPlanets::CheckOwnHouse(1, 0));  // the empty slot of a one-sign planet

  ChartFixture f;
  // Mercury in Virgo, Pluto in Scorpio, the Sun and Saturn in Aries, Jupiter in Cancer,
  // Venus in Taurus.
  clsPlanets& c = f.Cast(10, {{2, 160}, {12, 220}, {1, 5}, {6, 15}, {5, 100}, {3, 40}});
  EXPECT_FALSE(c.InOwnHouse(2));  // Virgo does not count here
  EXPECT_FALSE(c.InOwnHouse(12));
  EXPECT_TRUE(c.InOwnHouse(3));
  EXPECT_TRUE(c.Exalted(1));
  EXPECT_TRUE(c.Exalted(2));
  EXPECT_TRUE(c.Exalted(5));
  EXPECT_TRUE(c.Debilitated(6));
  EXPECT_FALSE(c.Exalted(0));
  EXPECT_FALSE(c.Debilitated(10));
  EXPECT_FALSE(c.InOwnHouse(0));
}

TEST(Dignity, MoolatrikonaAndDeepestPoints) {
  ChartFixture f;
  const struct {
    int body;
    double longitude;
    bool mool, deepExalt, deepDebi;
  } cases[] = {
      {1, 120, true, false, false},  {1, 140, true, false, false}, {1, 120.01, true, false, false},
      {1, 119.99, false, false, false}, {4, 0, true, false, false}, {4, 12, true, false, false},
      {4, 12.01, false, false, false}, {4, 359.99, false, false, false},
      {1, 9.49, false, false, false}, {1, 9.5, false, true, false}, {1, 10, false, true, false},
      {1, 10.01, false, false, false}, {6, 19.5, false, false, true}, {6, 20, false, false, true},
      {7, 33, false, true, false},   {7, 33.01, true, false, false},
  };
  for (const auto& m : cases) {
    clsPlanets& c = f.Cast(10, {{m.body, m.longitude}});
    EXPECT_EQ(c.IsMoolTrikona(m.body), m.mool) << m.body << " " << m.longitude;
    EXPECT_EQ(c.CheckHighestExaltDeg(m.body), m.deepExalt) << m.body << " " << m.longitude;
    EXPECT_EQ(c.CheckHighestDebiDeg(m.body), m.deepDebi) << m.body << " " << m.longitude;
  }
  clsPlanets& c = f.Cast(130, {{8, 130}});  // the nodes and the Lagna have none
  for (int body : {0, 8, 9, 10}) {
    EXPECT_FALSE(c.IsMoolTrikona(body)) << body;
    EXPECT_FALSE(c.CheckHighestExaltDeg(body)) << body;
    EXPECT_FALSE(c.CheckHighestDebiDeg(body)) << body;
  }
}

class DignityClass : public ::testing::Test {
 protected:
  DignityClass() {
    f_.AddText("Exalted", "EXALTCLASS", "Exalted");
    f_.AddText("Mooltrikona", "EXALTCLASS", "Mooltrikona");
    f_.AddText("Own House", "EXALTCLASS", "Own House");
    f_.AddText("Debilitated", "EXALTCLASS", "Debilitated");
    f_.AddText("-", "EXALTCLASS", "none");
  }
  ChartFixture f_;
};

TEST_F(DignityClass, ByLongitude) {
  const struct {
    int body;
    double longitude;
    const char* text;
    const char* word;
  } cases[] = {
      {2, 150.01, "Exalted", "Exalt"},   {2, 165, "Exalted", "Exalt"},   {2, 165.01, "Mooltrikona", "Mool"},
      {2, 170, "Mooltrikona", "Mool"},   {2, 170.01, "Own House", "Own"}, {2, 75, "Own House", "Own"},
      {2, 150, "Exalted", "Exalt"},      {2, 340, "Debilitated", "Debi"},
      {1, 140, "Mooltrikona", "Mool"},   {1, 140.01, "Own House", "Own"}, {1, 5, "Exalted", "Exalt"},
      // Mars: moolatrikona up to 12 degrees of Aries, its own sign for the rest.
      {4, 0, "Mooltrikona", "Mool"},     {4, 12, "Mooltrikona", "Mool"}, {4, 15, "Own House", "Own"},
      {4, 29, "Own House", "Own"},       {4, 225, "Own House", "Own"},   {4, 95, "Debilitated", "Debi"},
      {5, 359.9, "Own House", "Own"},    {5, 0, "none", ""},             {5, 92, "Exalted", "Exalt"},
      {6, 10, "Debilitated", "Debi"},    {7, 31, "Exalted", "Exalt"},    {7, 100, "Own House", "Own"},
      {8, 45, "Exalted", "Exalt"},       {8, 220, "Debilitated", "Debi"}, {9, 220, "Exalted", "Exalt"},
      {9, 45, "Debilitated", "Debi"},    {9, 100, "none", ""},
  };
  for (const auto& m : cases) {
    clsPlanets& c = f_.Cast(10, {{m.body, m.longitude}});
    EXPECT_EQ(c.ExaltClass(m.body), QString::fromLatin1(m.text)) << m.body << " " << m.longitude;
    EXPECT_EQ(c.ExaltClassEng(m.body), QString::fromLatin1(m.word)) << m.body << " " << m.longitude;
  }
  clsPlanets& c = f_.Cast(5, {{10, 5}});
  for (int body : {0, 10}) {
    EXPECT_EQ(c.ExaltClass(body), QStringLiteral("none")) << body;
    EXPECT_EQ(c.ExaltClassEng(body), QString()) << body;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

// The whole exaltation sign is exalted and the whole fall debilitated, at its first degree,
// its deepest point and its last; only Mercury's Virgo and the Moon's Taurus hand their
// later degrees to the own sign and the moolatrikona.
TEST_F(DignityClass, TheWholeSignOfExaltationAndOfFall) {
  const struct {
    int body;
    int exaltation, fall;
    double deepest;
    const char* lastOfExaltation;
  } bodies[] = {
      {1, 1, 7, 10, "Exalt"},  {2, 6, 12, 15, "Own"},  {3, 12, 6, 27, "Exalt"}, {4, 10, 4, 28, "Exalt"},
      {5, 4, 10, 5, "Exalt"},  {6, 7, 1, 20, "Exalt"}, {7, 2, 8, 3, "Mool"},    {8, 2, 8, 20, "Exalt"},
      {9, 8, 2, 20, "Exalt"},
  };
  for (const auto& b : bodies) {
    for (double degree : {0.0, b.deepest, 29.99}) {
      const double exalted = (b.exaltation - 1) * 30 + degree;
      const double fallen = (b.fall - 1) * 30 + degree;
      const QString expected = QString::fromLatin1(degree == 29.99 ? b.lastOfExaltation : "Exalt");
      EXPECT_EQ(f_.Cast(10, {{b.body, exalted}}).ExaltClassEng(b.body), expected) << b.body << " at " << exalted;
      EXPECT_EQ(f_.Cast(10, {{b.body, fallen}}).ExaltClassEng(b.body), QStringLiteral("Debi"))
          << b.body << " at " << fallen;
    }
  }
}

// A point on a sign's first degree is in that sign: it takes the class of the degrees just
// after it, never that of the sign before (the Sun at 0 Virgo is not in its own sign, Mars
// at 0 Aries is in its moolatrikona).
TEST_F(DignityClass, TheFirstPointOfASignGoesWithThatSign) {
  for (int body = 1; body <= 9; ++body) {
    for (int sign = 1; sign <= 12; ++sign) {
      const double first = (sign - 1) * 30.0;
      EXPECT_EQ(f_.Cast(10, {{body, first}}).ExaltClassEng(body), f_.Cast(10, {{body, first + 0.01}}).ExaltClassEng(body))
          << body << " at " << first;
    }
  }
}

// The class and the sign-based dignity the readings use never contradict each other.
TEST_F(DignityClass, AgreesWithTheSignOfExaltationAndOfFallEverywhere) {
  for (double longitude = 0; longitude < 360; longitude += 0.25) {
    ChartPositions everyBody = ChartFixture::Positions(10, {});
    for (int body = 1; body <= 9; ++body) everyBody.bodies[static_cast<size_t>(body)] = longitude;
    clsPlanets& c = f_.Cast(everyBody);
    for (int body = 1; body <= 9; ++body) {
      const QString word = c.ExaltClassEng(body);
      const bool strongWord =
          word == QLatin1String("Exalt") || word == QLatin1String("Mool") || word == QLatin1String("Own");
      if (c.Exalted(body)) {
        EXPECT_TRUE(strongWord) << body << " at " << longitude;
      }
      EXPECT_EQ(c.Debilitated(body), word == QLatin1String("Debi")) << body << " at " << longitude;
      if (word == QLatin1String("Exalt")) {
        EXPECT_TRUE(c.Exalted(body)) << body << " at " << longitude;
      }
    }
  }
}

TEST(DignityClassTexts, AMissingRowIsReportedAndGivesNoText) {
  ChartFixture f;
  clsPlanets& c = f.Cast(10, {{1, 5}});
  EXPECT_EQ(c.ExaltClass(1), QString());
  ASSERT_EQ(f.Messages().shown.size(), 1);
  EXPECT_TRUE(f.Messages().shown[0].text.contains(QStringLiteral("'Exalted'")));
  EXPECT_EQ(c.ExaltClassEng(1), QStringLiteral("Exalt"));
}

TEST(Dignity, DirectionalStrength) {
  EXPECT_TRUE(clsPlanets::CheckDigBala(2, 5, 5));   // Mercury in the Lagna's sign
  EXPECT_TRUE(clsPlanets::CheckDigBala(5, 12, 12));
  EXPECT_TRUE(clsPlanets::CheckDigBala(1, 3, 6));   // the Sun 10th from Virgo
  EXPECT_TRUE(clsPlanets::CheckDigBala(4, 10, 1));
  EXPECT_TRUE(clsPlanets::CheckDigBala(3, 4, 1));   // Venus and the Moon in the 4th
  EXPECT_TRUE(clsPlanets::CheckDigBala(7, 2, 11));
  EXPECT_TRUE(clsPlanets::CheckDigBala(6, 12, 6));  // Saturn in the 7th
  EXPECT_FALSE(clsPlanets::CheckDigBala(6, 6, 6));
  for (int s = 1; s <= 12; ++s) {
    for (int r = 1; r <= 12; ++r) {
      EXPECT_FALSE(clsPlanets::CheckDigBala(8, s, r));
      EXPECT_FALSE(clsPlanets::CheckDigBala(0, s, r));
    }
  }
}

TEST(Dignity, StrongByAnyOfTheThree) {
  ChartFixture f;
  clsPlanets& aries = f.Cast(10, {});
  const auto cancer = f.NewChart(ChartFixture::Positions(100, {}));
  clsPlanets& other = *cancer;
  EXPECT_TRUE(aries.CheckIfStrong(1, 1));   // exalted
  EXPECT_TRUE(other.CheckIfStrong(1, 1));
  EXPECT_TRUE(aries.CheckIfStrong(1, 10));  // dig bala: 10th from Aries
  EXPECT_FALSE(other.CheckIfStrong(1, 10));
  EXPECT_TRUE(other.CheckIfStrong(1, 5));   // own sign
  EXPECT_FALSE(aries.CheckIfStrong(1, 7));
}

}  // namespace
