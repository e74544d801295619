// SPDX-License-Identifier: GPL-3.0-or-later
// The education reading: its score bands and remarks, the D24 ascendant and the tables of
// house-lord and planet factors.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/EducationReading.h"
#include "predictions/GeneralReadings.h"
#include "predictions/ReadingFixture.h"

namespace {

using namespace EducationReading;

// Each boundary is pinned from both sides: 89 still reads SCORE80 while 90 reads SCORE90. The
// bands are open at the ends, so 110 stays in SCORE90 and everything from 39 down to 0 shares
// SCORE30.
TEST(EducationBands, EveryScoreFallsInOneBandFromItsLowerBoundUp) {
  const struct {
    int score;
    const char* head;
  } cases[] = {{110, "SCORE90"}, {90, "SCORE90"}, {89, "SCORE80"}, {80, "SCORE80"}, {79, "SCORE70"}, {60, "SCORE60"},
               {50, "SCORE50"},  {40, "SCORE40"}, {39, "SCORE30"}, {0, "SCORE30"}};
  for (const auto& c : cases) EXPECT_EQ(BandHead(c.score), QLatin1String(c.head)) << c.score;
}

// A part is 1.25 degrees, so 24 parts run twice round the zodiac. At 29.9 Aries the part is the
// 24th: 23 signs on from Leo is Cancer, sign 4. At 45, 15 Taurus, it is the 13th, which comes back
// to its start, Cancer.
TEST(EducationD24, CountsFromLeoInOddSignsAndFromCancerInEvenOnes) {
  EXPECT_EQ(D24Sign(10), 1);   // 10 Aries: part 9, Aries, lord Mars
  EXPECT_EQ(D24Sign(40), 12);  // 10 Taurus: part 9, Pisces, lord Jupiter
  EXPECT_EQ(D24Sign(0), 5);
  EXPECT_EQ(D24Sign(60), 5);  // 0 Gemini reads as degree 30 of its sign, which folds back onto part 1
  EXPECT_EQ(D24Sign(29.9), 4);
  EXPECT_EQ(D24Sign(45), 4);
  EXPECT_EQ(D24Sign(0.5), 5);
  // The 0.01 steps gather rounding error, so the sweep also lands just beside the part and sign
  // edges. The assertion stops at the first bad longitude instead of reporting thousands.
  for (double longitude = 0; longitude < 360; longitude += 0.01) {
    const int sign = D24Sign(longitude);
    ASSERT_TRUE(sign >= 1 && sign <= 12) << longitude;
  }
}

// The table has to exist before its rows are added. Each row's text is its own head, so the tests
// can compare a composed reading with key names.
class Education : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    for (const FortuneKey& key : Keys()) AddFortune(f_, key);
  }
  ChartFixture f_;
  FixedFactors factors_;
};

TEST_F(Education, RemarksFollowTheBandTextInOrderWithTheirSeparators) {
  clsPlanets& chart = f_.Cast(100, {{1, 200}, {2, 210}});
  const QString band = BandHead(Score(chart, factors_));
  // With the findings at their defaults the reading is the band text alone, with no separator left
  // behind.
  EXPECT_EQ(FindEducation(chart, factors_), band);
  EXPECT_EQ(factors_.mercAshtCalls, 1);

  factors_.vidya = true;
  factors_.budhAditya = 3;
  // This finding brings its own two line breaks. The reading puts only a space between it and the
  // remark before it, as the expected string shows.
  factors_.mercAsht = Functions::NewLines(2) + "Merc6";
  factors_.eduLine = QStringLiteral("Med");
  factors_.mercAshtCalls = 0;
  const QString crlf2 = Functions::NewLines(2);
  // The link comes from the chart, not from the vidya flag, and the score is taken again with the
  // changed factors. The expected text still starts with the earlier band, so these remarks must
  // not move it.
  const QString vidya = VidyaHead(Score(chart, factors_), VidyaLinkOf(chart, chart.PlanetRashiNum(0)));
  EXPECT_EQ(FindEducation(chart, factors_), band + crlf2 + vidya + crlf2 + "BudhAdiYoga3" + " " + crlf2 + "Merc6" + crlf2 + "Med");
  // MercAsht is asked once when its answer is empty and twice when it has text.
  EXPECT_EQ(factors_.mercAshtCalls, 2);

  // A finding of 0 and no finding at all both leave the remark out.
  for (std::optional<int> none : {std::optional<int>(0), std::optional<int>()}) {
    factors_.budhAditya = none;
    EXPECT_FALSE(FindEducation(chart, factors_).contains(QStringLiteral("BudhAdiYoga")));
  }
  EXPECT_EQ(NotFound(f_), 0);
}

TEST_F(Education, TheScoreAddsTheFactorsAndCountsNothingAsZero) {
  // Aries rising at 10 degrees: D24 ascendant Aries, whose lord Mars stands with the others at 0.
  clsPlanets& chart = f_.Cast(10, {});
  // The baseline: lord11 is unset and the other two are 0. The cvp finding stays 1 in both scores,
  // so whatever it adds cancels out and the difference is exactly 5 + 15 + 10 = 30.
  const int tables = Score(chart, factors_);
  factors_.lord11 = 5;
  factors_.nakLord = 5;  // asked for the 4th and 5th lords and for Mercury
  factors_.cvlPos = 5;   // asked twice
  EXPECT_EQ(Score(chart, factors_), tables + 5 + 3 * 5 + 2 * 5);
}

struct ScorerCase {
  const char* scorer;
  int ascendant;
  int planet;
  double longitude;
  // Empty means the scorer gives no result, which compares unequal to a score of 0.
  std::optional<int> points;
};

TEST_F(Education, FactorTables) {
  // The rows for the 4th and 5th lords are scored with this answer available, yet Venus at 5 for
  // ascendant 11 still expects 0, so it is not added there.
  factors_.nakLord = 5;
  const ScorerCase cases[] = {
      {"FindAscLordScore", 5, 1, 125, 5},     {"FindAscLordScore", 5, 1, 185, 0},
      {"FindAscLord4Score", 11, 3, 335, 5},   {"FindAscLord4Score", 11, 3, 5, 0},
      {"FindAscLord4Score", 1, 7, 35, 10},    {"FindAscLord5Score", 7, 6, 185, 20},
      {"CheckMercury", 1, 2, 95, 15},         {"CheckMercury", 4, 2, 95, 5},
      {"CheckJupiter", 5, 5, 95, 5},          {"CheckJupiter", 1, 5, 95, 15},
      {"CheckJupiter", 2, 5, 155, std::nullopt}, {"CheckVenus", 1, 3, 5, std::nullopt},
  };
  for (const ScorerCase& c : cases) {
    // Every other body stands in the sign before the ascendant's, out of the way of each row.
    ChartPositions p = ChartFixture::Positions((c.ascendant - 1) * 30 + 15, {});
    // WrapSign keeps ascendant 1 in range: 0 becomes 12, giving 345, the middle of Pisces.
    // Ascendant 5 gives 105, the middle of Cancer. The planet under test is moved afterwards, so
    // it must follow this loop.
    for (int body = 1; body <= 12; ++body) p.bodies.at(static_cast<size_t>(body)) = Functions::WrapSign(c.ascendant - 1) * 30 - 15;
    p.bodies.at(static_cast<size_t>(c.planet)) = c.longitude;
    clsPlanets& chart = f_.Cast(p);
    const QString name = QLatin1String(c.scorer);
    // Any name not matched here falls through to CheckVenus, so a new scorer needs its own branch.
    const std::optional<int> points = name == "FindAscLordScore"    ? FindAscLordScore(chart, c.ascendant)
                                      : name == "FindAscLord4Score" ? FindAscLord4Score(chart, factors_, c.ascendant)
                                      : name == "FindAscLord5Score" ? FindAscLord5Score(chart, factors_, c.ascendant)
                                      : name == "CheckMercury"      ? CheckMercury(chart, c.ascendant)
                                      : name == "CheckJupiter"      ? CheckJupiter(chart, c.ascendant)
                                                                    : CheckVenus(chart, c.ascendant);
    EXPECT_EQ(points, c.points) << c.scorer << " ascendant " << c.ascendant << " at " << c.longitude;
  }
}

TEST(EducationTables, EachRowScoresTheRulerOfItsHouse) {
  for (int house : {1, 2, 4, 5, 9, 10}) {
    for (int asc = 1; asc <= 12; ++asc) {
      // The house is counted with the ascendant as the first: house 9 from ascendant 5 is 13,
      // which wraps to Aries.
      EXPECT_EQ(RowLord(house, asc), clsPlanets::FindRashiLordNo(Functions::WrapSign(asc + house - 1)))
          << "house " << house << " ascendant " << asc;
    }
    EXPECT_FALSE(RowLord(house, 0));
  }
  // There is no row for the 3rd house, even with a valid ascendant.
  EXPECT_FALSE(RowLord(3, 1));
}

// The two Libra charts differ only in Venus, moved from Aries to Saturn's place in Cancer, which
// turns OneLord into TwoLords. In the Aries charts, moving the Moon from 305 to 35 ends the
// opposition and the link.
TEST_F(Education, VidyaRemarkNamesItsLinkAndAgreesWithTheBand) {
  const struct {
    const char* what;
    double lagna;
    ChartFixture::Bodies bodies;
    VidyaLink link;
  } charts[] = {
      // Libra: Saturn rules the 4th and 5th; Venus, Mars and Saturn kept apart.
      {"Libra, Saturn alone", 190, {{3, 5}, {4, 155}, {6, 95}}, VidyaLink::OneLord},
      {"Libra, Venus with Saturn", 190, {{3, 95}, {4, 155}, {6, 95}}, VidyaLink::TwoLords},
      // Aries: the Sun (5th) opposite the Moon (4th).
      {"Aries, Sun opposite Moon", 0, {{1, 125}, {7, 305}, {4, 5}, {3, 65}}, VidyaLink::TwoLords},
      {"Aries, no pair", 0, {{1, 125}, {7, 35}, {4, 5}, {3, 65}}, VidyaLink::None},
  };
  for (const auto& c : charts) {
    clsPlanets& chart = f_.Cast(c.lagna, c.bodies);
    EXPECT_EQ(VidyaLinkOf(chart, chart.PlanetRashiNum(0)), c.link) << c.what;
    GeneralReadings readings(chart);
    // The yes-or-no finding decides whether the remark appears and the link decides its wording,
    // so the two must agree on every chart.
    EXPECT_EQ(readings.CheckVidyaYoga(chart.PlanetRashiNum(0)), c.link != VidyaLink::None) << c.what;
  }

  const struct {
    int score;
    VidyaLink link;
    // The wording changes at 60, the lower bound of the SCORE60 band, for either link.
    const char* head;
  } heads[] = {{110, VidyaLink::TwoLords, "VidYPre"}, {60, VidyaLink::TwoLords, "VidYPre"},
               {59, VidyaLink::TwoLords, "VidYLow"},  {0, VidyaLink::TwoLords, "VidYLow"},
               {60, VidyaLink::OneLord, "VidYOne"},   {59, VidyaLink::OneLord, "VidYOneLow"}};
  for (const auto& h : heads) EXPECT_EQ(VidyaHead(h.score, h.link), QLatin1String(h.head)) << h.score;
}

TEST_F(Education, AscendantsThatAreNoSign) {
  // Mercury and Jupiter in Cancer keep their 5 points; nothing else scores.
  clsPlanets& chart = f_.Cast(0, {{1, 95}, {2, 95}, {3, 95}, {4, 95}, {5, 95}, {6, 95}, {7, 95}});
  // A nonzero answer would show up in the 4th and 5th lord scores if they asked about a lord that
  // does not exist.
  factors_.nakLord = 5;
  for (int asc : {0, 13, -1}) {
    EXPECT_EQ(FindAscLordScore(chart, asc), 0) << asc;
    EXPECT_EQ(FindAscLord2Score(chart, asc), 0) << asc;
    EXPECT_EQ(FindAscLord4Score(chart, factors_, asc), 0) << asc;
    EXPECT_EQ(FindAscLord5Score(chart, factors_, asc), 0) << asc;
    EXPECT_EQ(FindAscLord9Score(chart, asc), 0) << asc;
    EXPECT_EQ(FindAscLord10Score(chart, asc), 0) << asc;
    // From ascendant 1 Mercury at 95 scores 15 in FactorTables; only the 10 that depends on the
    // ascendant is lost here.
    EXPECT_EQ(CheckMercury(chart, asc), 5) << asc;
    EXPECT_EQ(CheckJupiter(chart, asc), 5) << asc;
    EXPECT_EQ(CheckVenus(chart, asc), std::nullopt) << asc;
    EXPECT_EQ(CheckMoon(chart, asc), std::nullopt) << asc;
  }
}

TEST_F(Education, TheFifthLordScoresOnlyItsFourValues) {
  // The fixed seed makes every run draw the same 2000 charts, so a failure can be repeated.
  QRandomGenerator random(38);
  for (int i = 0; i < 2000; ++i) {
    ChartPositions p = ChartFixture::Positions(random.bounded(360.0), {});
    for (int body = 1; body <= 12; ++body) p.bodies.at(static_cast<size_t>(body)) = random.bounded(360.0);
    clsPlanets& chart = f_.Cast(p);
    // The real findings are used here, not fixed ones, so the score is checked with the values
    // they actually give. A sum of 10 must not occur.
    GeneralReadings readings(chart);
    const int points = FindAscLord5Score(chart, readings, chart.PlanetRashiNum(0));
    ASSERT_TRUE(points == 0 || points == 5 || points == 15 || points == 20) << points;
  }
}

}  // namespace
