// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of the General Predictions page: education factors and line of study,
// marriage, profession, wealth and travel, asserted as the keys they choose.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <vector>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/GeneralReadings.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "predictions/ReadingFixture.h"
#include "support/RandomBirths.h"

namespace {

class Readings : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    for (const FortuneKey& key : GeneralReadings::Keys()) AddFortune(f_, key);
  }

  // A chart with the Lagna and the listed bodies; the others at the given parking longitude.
  clsPlanets& Cast(double lagna, ChartFixture::Bodies bodies, double parked = 0) {
    ChartPositions p = ChartFixture::Positions(lagna, {});
    for (int body = 1; body <= 12; ++body) p.bodies.at(static_cast<size_t>(body)) = parked;
    for (const auto& [body, longitude] : bodies) p.bodies.at(static_cast<size_t>(body)) = longitude;
    return f_.Cast(p);
  }

  // A chart with the Lagna and the bodies Sun to Pluto in groups, each group so many bodies
  // at one longitude, taken in body order.
  struct Group {
    int count;
    double longitude;
  };
  clsPlanets& CastGroups(double lagna, const std::vector<Group>& groups) {
    ChartPositions p = ChartFixture::Positions(lagna, {});
    size_t body = 1;
    for (const Group& g : groups) {
      for (int n = 0; n < g.count; ++n) p.bodies.at(body++) = g.longitude;
    }
    EXPECT_EQ(body, p.bodies.size()) << "every body placed";
    return f_.Cast(p);
  }

  ChartFixture f_;
};

TEST_F(Readings, EducationFactors) {
  GeneralReadings r(Cast(0, {}));
  EXPECT_EQ(r.FindCVP(29.9), 4);
  EXPECT_EQ(r.FindCVP(45), 4);
  EXPECT_EQ(r.FindCVP(0.5), 5);
  // 0.5 degrees lies in Leo of the D24: the 3rd sign from Cancer, the 2nd from Cancer's neighbour.
  EXPECT_EQ(r.CheckCVLPos(3, 0.5), 0);
  EXPECT_EQ(r.CheckCVLPos(4, 0.5), 5);

  // Budha-Aditya: together in Taurus 0, in Gemini 3, apart nothing.
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 40}, {2, 45}})).CheckBudhAdityaYoga(), 0);
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 70}, {2, 75}})).CheckBudhAdityaYoga(), 3);
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 70}, {2, 95}})).CheckBudhAdityaYoga(), std::nullopt);

  // The 11th lord of Libra is the Sun: Leo scores, Aries does not; a non-sign scores nothing.
  EXPECT_EQ(GeneralReadings(Cast(190, {{1, 125}})).FindAscLord11Score(7), 5);
  EXPECT_EQ(GeneralReadings(Cast(190, {{1, 5}})).FindAscLord11Score(7), std::nullopt);
  for (int asc : {0, 13}) EXPECT_EQ(GeneralReadings(Cast(190, {{1, 125}})).FindAscLord11Score(asc), std::nullopt);

  // Mercury in Ashwini, whose lord Ketu stands 6th, 8th or 12th from Aries, or elsewhere.
  for (const auto& [ketu, points] : {std::pair{155.0, 0}, {215.0, 0}, {335.0, 0}, {95.0, 5}}) {
    EXPECT_EQ(GeneralReadings(Cast(0, {{2, 5}, {9, ketu}}, 65)).FindNakLordScore(5, 1), points) << ketu;
  }
}

TEST_F(Readings, VidyaYogaJoinsLordsTogetherOrOpposite) {
  // Aries: lords of 1, 2, 4, 5 are Mars, Venus, Moon, Sun. The 4th and 5th lords in Pisces
  // and Virgo join; in Aries and Pisces they do not (Mars and Venus kept apart).
  EXPECT_TRUE(GeneralReadings(Cast(0, {{7, 335}, {1, 155}, {4, 65}, {3, 95}})).CheckVidyaYoga(1));
  EXPECT_FALSE(GeneralReadings(Cast(0, {{7, 5}, {1, 335}, {4, 65}, {3, 95}})).CheckVidyaYoga(1));
}

TEST_F(Readings, MercuryBindusPickTheirRemark) {
  const struct {
    int bindus, sign, total;
    const char* head;
  } cases[] = {{4, 5, 28, "Merc4"}, {6, 5, 28, "Merc4"}, {6, 6, 28, ""}, {6, 6, 29, "Merc6"}, {3, 1, 40, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(GeneralReadings::MercAshtHead(c.bindus, c.sign, c.total), QLatin1String(c.head))
        << c.bindus << " " << c.sign << " " << c.total;
  }
  for (int bindus = 0; bindus <= 8; ++bindus) {
    for (int total = 0; total <= 56; ++total) EXPECT_NE(GeneralReadings::MercAshtHead(bindus, 6, total), "Merc4");
  }

  QRandomGenerator random(40);
  for (int i = 0; i < 50; ++i) {
    ChartPositions p = ChartFixture::Positions(random.bounded(360.0), {});
    for (int body = 1; body <= 12; ++body) p.bodies.at(static_cast<size_t>(body)) = random.bounded(360.0);
    clsPlanets& chart = f_.Cast(p);
    GeneralReadings r(chart);
    const int s = chart.PlanetRashiNum(2);
    const GeneralReadings::MercuryBindus m = r.MercuryBindusIn(s);
    EXPECT_EQ(m.bindus, chart.AshVarga(2, s));
    // The total its bounds of 28 are laid on is the Sarva total of the sign, the seven
    // planets' bindus as the Ashtakavarga page prints them (337 in all, 28 a sign on average).
    int sarva = 0;
    for (int body = 1; body <= 7; ++body) sarva += chart.AshVarga(body, s);
    EXPECT_EQ(m.total, sarva);
    int places = 0;
    for (int sign = 1; sign <= 12; ++sign) places += chart.Ashtak(sign);
    EXPECT_EQ(places, 54);
    const QString once = r.MercAsht(s);
    EXPECT_EQ(r.MercAsht(s), once);
    const QString head = GeneralReadings::MercAshtHead(m.bindus, s, m.total);
    EXPECT_EQ(once, head.isEmpty() ? QString() : Functions::NewLines(2) + head);
  }
}

TEST_F(Readings, LineOfStudyTakesTheLastRuleThatHolds) {
  // Bodies parked in Pisces unless named; Lagna in Aries unless named.
  const struct {
    const char* what;
    double lagna;
    std::initializer_list<std::pair<int, double>> bodies;
    const char* head;
  } cases[] = {
      // The 4th lord Moon in Taurus, the 2nd house, with Mercury and Jupiter.
      {"Acc", 0, {{7, 35}, {2, 35}, {5, 35}, {1, 65}, {4, 305}, {6, 95}}, "Acc"},
      {"Acc without Jupiter", 0, {{7, 35}, {2, 35}, {5, 155}, {1, 65}, {4, 305}, {6, 95}}, ""},
      // Libra holds the 4th lord Moon (Law) and Mars with Saturn (Eng-Tech).
      {"Law and Eng-Tech", 0, {{7, 185}, {4, 275}, {6, 275}, {1, 35}, {3, 35}}, "Eng-Tech"},
      {"Mars in Aries, Saturn in Libra", 0, {{4, 5}, {6, 185}, {7, 35}}, "Tech"},
      {"Moon in the 9th, Sun in Leo", 0, {{7, 245}, {1, 125}}, "Med"},
      {"Moon in Cancer in the 4th", 0, {{7, 95}, {1, 35}, {4, 155}, {6, 95}, {8, 65}, {9, 245}}, "Arts-Lit"},
      {"and Mars in Capricorn", 0, {{7, 95}, {1, 35}, {4, 275}, {6, 95}, {8, 65}, {9, 245}}, "Med"},
      // Sun and Mars kept off the nodes' signs and trines, and out of the first Med rule.
      {"Saturn 5th from Rahu, Moon in the 4th", 0, {{7, 95}, {1, 65}, {4, 305}, {8, 95}, {9, 275}, {6, 215}}, "Med"},
      {"Saturn 5th from Ketu", 0, {{7, 95}, {1, 65}, {4, 305}, {9, 95}, {8, 275}, {6, 215}}, "Arts-Lit"},
      {"Mars 9th from Ketu, Moon in the 5th", 0, {{7, 125}, {1, 65}, {4, 335}, {9, 95}, {8, 275}, {6, 65}}, "Med"},
      {"nothing", 0, {{7, 35}, {1, 65}, {4, 305}, {6, 95}, {8, 65}, {9, 245}}, ""},
  };
  for (const auto& c : cases) {
    GeneralReadings r(Cast(c.lagna, c.bodies, 335));
    EXPECT_EQ(r.EduLineKey(1), QLatin1String(c.head)) << c.what;
    f_.Messages().shown.clear();
    EXPECT_EQ(r.FindEduLine(1), QLatin1String(c.head)) << c.what;
    EXPECT_EQ(NotFound(f_), 0);
  }
}

TEST_F(Readings, MarriageScoresAndBands) {
  // Same parity of Lagna (Aries) and Moon (Gemini).
  EXPECT_EQ(GeneralReadings(Cast(0, {{7, 65}, {5, 5}, {3, 65}, {6, 125}, {9, 35}}, 35)).MarriageScore(), 6);
  EXPECT_EQ(GeneralReadings(Cast(0, {{7, 65}}, 35)).MarriageScore(), 0);
  EXPECT_EQ(GeneralReadings(Cast(0, {{7, 65}, {6, 5}, {9, 65}}, 35)).MarriageScore(), -9);
  // Moon in Taurus: only Jupiter and Venus odd from the Lagna.
  EXPECT_EQ(GeneralReadings(Cast(0, {{7, 35}, {5, 5}, {3, 65}}, 35)).MarriageScore(), 3);

  const char* bands[] = {"-3", "-3", "-3", "-3", "-3", "-3", "-3", "-3", "-1", "-1", "-1",
                         "2",  "2",  "2",  "4",  "4",  "4",  "4",  "4"};
  for (int score = -9; score <= 9; ++score) {
    EXPECT_EQ(GeneralReadings::MarriageBandHead(score), QLatin1String(bands[score + 9])) << score;
  }
  // The natural classes: the Sun and Ketu are harsh, the Moon and Mercury gentle.
  const char* classes[] = {"B", "M", "B", "B", "M", "B", "M", "B", "M", "M", "B", "B", "B"};
  for (int body = 0; body <= 12; ++body) {
    EXPECT_EQ(GeneralReadings::FindBeneficMalefic(body), QLatin1String(classes[body])) << body;
  }
}

TEST_F(Readings, EveryMarriageScoreIsAMultipleOfThree) {
  QRandomGenerator random(203);
  for (int i = 0; i < 10000; ++i) {
    ChartPositions p = ChartFixture::Positions(random.bounded(360.0), {});
    for (int body = 1; body <= 12; ++body) p.bodies.at(static_cast<size_t>(body)) = random.bounded(360.0);
    const int score = GeneralReadings(f_.Cast(p)).MarriageScore();
    ASSERT_EQ(score % 3, 0) << score;
    ASSERT_TRUE(score >= -9 && score <= 9) << score;
  }
}

TEST_F(Readings, MarriageRelations) {
  // Aries: Mars and Venus opposite, malefic with benefic.
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 190}, {7, 100}}, 50)).MarriageRelationHead(), "OPPN");
  // Cancer: the Moon with Saturn.
  EXPECT_EQ(GeneralReadings(Cast(95, {{7, 100}, {6, 101}}, 50)).MarriageRelationHead(), "CNJN");
  // Leo: the Sun with Saturn, both natural malefics.
  EXPECT_EQ(GeneralReadings(Cast(125, {{1, 130}, {6, 131}, {7, 20}}, 50)).MarriageRelationHead(), "CNJM");
  // Aries lords 100 degrees apart; Moon in Gemini, Mercury with Jupiter: the Moon's pair, and
  // its own head, since its text must not speak of the first and seventh houses.
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 110}, {7, 70}, {2, 200}, {5, 201}}, 50)).MarriageRelationHead(),
            "MoonCNJB");
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 110}, {7, 70}, {2, 200}, {5, 260}}, 50)).MarriageRelationHead(),
            "MoonSXT");
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 110}, {7, 70}, {2, 200}, {5, 300}}, 50)).MarriageRelationHead(), "N");
  // A trine of the Lagna pair is its own key.
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 130}, {7, 70}}, 50)).MarriageRelationHead(), "TRN");
  // One sign joins the lords and opposite signs set them face to face, beyond any orb.
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 2}, {3, 18}, {7, 70}}, 50)).MarriageRelationHead(), "CNJN");
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 2}, {3, 29.9}, {7, 70}}, 50)).MarriageRelationHead(), "CNJN");
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 2}, {3, 208}, {7, 70}}, 50)).MarriageRelationHead(), "OPPN");
  EXPECT_EQ(GeneralReadings(Cast(0, {{4, 10}, {3, 115}, {7, 70}, {2, 62}, {5, 85}}, 50)).MarriageRelationHead(),
            "MoonCNJB");

  // Band text, a blank, relation text; the blank stays when a row is missing.
  GeneralReadings r(Cast(0, {{4, 10}, {3, 190}, {7, 100}}, 50));
  const QString band = GeneralReadings::MarriageBandHead(r.MarriageScore());
  EXPECT_EQ(r.FindMarriage(), band + " OPPN");
  f_.Texts().Execute(QStringLiteral("DELETE FROM FORTUNE WHERE Head = 'OPPN'"));
  EXPECT_EQ(r.FindMarriage(), band + " ");
  EXPECT_EQ(NotFound(f_), 1);
}

// Over real births the Moon's pair, or no relation at all, is read only when the Lagna's
// lords stand neither in one sign nor in opposite signs, so no text calls joined lords apart.
TEST(MarriageRelationOfBirths, LordsInOneSignAreAlwaysJoined) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  int joined = 0;
  for (const Birth& birth : RandomBirths(300, 13203)) {
    clsPlanets chart(settings, messages);
    FillBirth(chart.Person(), birth);
    chart.Calculate();
    const int lagna = chart.PlanetRashiNum(0);
    const int first = clsPlanets::FindRashiLordNo(lagna).value();
    const int seventh = clsPlanets::FindRashiLordNo(Functions::WrapSign(lagna + 6)).value();
    const int apart = Functions::WrapSign(chart.PlanetRashiNum(seventh) - chart.PlanetRashiNum(first) + 1);
    const QString head = GeneralReadings(chart).MarriageRelationHead();
    if (apart == 1) {
      ++joined;
      EXPECT_TRUE(head.startsWith(QLatin1String("CNJ"))) << head.toStdString();
    }
    if (apart == 7) {
      EXPECT_TRUE(head.startsWith(QLatin1String("OPP"))) << head.toStdString();
    }
  }
  EXPECT_GT(joined, 10);
}

TEST_F(Readings, Profession) {
  // Aries: service houses Cancer, Leo, Virgo. Bodies parked in Ashwini count no star.
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 125}}, 5)).ServiceFinding(), "Ser");
  EXPECT_EQ(GeneralReadings(Cast(0, {{8, 155}}, 5)).ServiceFinding(), "");
  EXPECT_EQ(GeneralReadings(Cast(0, {{7, 95}, {4, 100}}, 5)).ServiceFinding(), "Ser");
  // Krittika (3) counts; Ashwini (1) and Bharani (2) do not.
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 30}, {2, 20}}, 5)).ServiceStarCount(), 1);

  const struct {
    bool service;
    int count;
    const char* head;
  } cases[] = {{false, 3, "S"}, {false, 4, "SB"}, {false, 5, "B"}, {true, 3, "SS"}, {true, 4, "SB"}, {true, 5, "SB"}};
  for (const auto& c : cases) EXPECT_EQ(GeneralReadings::ProfessionHead(c.service, c.count), c.head) << c.count;
  // The Sun in Leo and four bodies in Krittika: SB.
  GeneralReadings r(Cast(0, {{1, 125}, {2, 30}, {3, 30}, {5, 30}, {6, 30}}, 5));
  EXPECT_EQ(r.ProfessionKey(), "SB");
  EXPECT_EQ(r.FindProfession(), "SB");
}

TEST_F(Readings, WealthLooksUpTheHousesOfThreeLords) {
  // Aries: Venus (2nd lord) in Gemini, Saturn (11th) in Leo, Mars (8th) in Aries.
  GeneralReadings r(Cast(0, {{3, 65}, {6, 125}, {4, 5}}));
  EXPECT_EQ(r.WealthKeys(), (QList<FortuneKey>{{"H3", "FWLord2"}, {"H5", "EWLORD11"}, {"H1", "IWLORD8"}}));
  const QString crlf2 = Functions::NewLines(2);
  EXPECT_EQ(r.FindWealth(), "H3" + crlf2 + "H5" + crlf2 + "H1");
  f_.Texts().Execute(QStringLiteral("DELETE FROM FORTUNE WHERE Head = 'H5' AND Category = 'EWLORD11'"));
  EXPECT_EQ(r.FindWealth(), "H3" + crlf2 + crlf2 + "H1");
}

TEST_F(Readings, Travel) {
  // Gemini Lagna, whose cadent houses hold the fixed signs. Seven bodies in Taurus (12th
  // house), three in Cancer (2nd) and two in Virgo (4th): fixed, crowding nothing.
  EXPECT_EQ(GeneralReadings(Cast(65, {{1, 35}, {2, 35}, {3, 35}, {4, 35}, {5, 35}, {6, 35}, {7, 35}, {8, 155}, {9, 155}}, 95))
                .FindTravel(),
            "Fixed");
  // Aries Lagna: six in Taurus and six in Aries, the Lagna's sign: crowding the angles.
  EXPECT_EQ(GeneralReadings(Cast(0, {{1, 35}, {2, 35}, {3, 35}, {4, 35}, {5, 35}, {6, 35}}, 5)).FindTravel(),
            " Ang+Move");
  // Gemini Lagna: six fixed (Leo, Scorpio), four in Cancer and two in Gemini: nothing.
  EXPECT_EQ(GeneralReadings(Cast(65, {{1, 125}, {2, 125}, {3, 125}, {4, 125}, {5, 215}, {6, 215}, {11, 70}, {12, 70}}, 95))
                .FindTravel(),
            "");
  // Eight in Leo: fixed, crowding the succeedent houses.
  GeneralReadings r(Cast(0, {{1, 125}, {2, 125}, {3, 125}, {4, 125}, {5, 125}, {6, 125}, {7, 125}, {8, 125}}, 65));
  EXPECT_EQ(r.TravelKeys(), (QList<FortuneKey>{{"Fixed", "Travel"}, {"SUCC+FIXED", "Travel"}}));
  EXPECT_EQ(r.FindTravel(), "FixedSUCC+FIXED");
}

TEST_F(Readings, TravelReadingsCountTheDualSignsWithTheMovable) {
  // The bodies in signs of each kind and in the angles: which travel keys stand. Dual signs
  // count with the movable ones, against the fixed signs and for "Ang+Move" alike, so a
  // crowd in dual angles gives the journeys abroad with no body in a movable sign; the text
  // of "Ang+Move" names both kinds.
  const struct {
    const char* what;
    double lagna;
    std::vector<Group> groups;
    QStringList heads;
  } cases[] = {
      // Gemini Lagna, whose angles are the dual signs; Taurus is its 12th house, Aries its 11th.
      {"six in the angles in dual signs, six fixed", 65, {{6, 65}, {6, 35}}, {"Ang+Move"}},
      {"six in the angles in dual signs, one movable", 65, {{6, 65}, {5, 35}, {1, 5}}, {"Moveable", "Ang+Move"}},
      {"four in the angles in dual signs, five movable", 65, {{4, 65}, {5, 5}, {3, 35}}, {"Moveable"}},
      // Aries Lagna, whose angles are the movable signs; Taurus is its 2nd house.
      {"five in the angles in movable signs, seven fixed", 5, {{5, 5}, {7, 35}}, {"Fixed", "Ang+Move"}},
      {"four in the angles in movable signs, eight dual", 5, {{4, 5}, {8, 65}}, {"Moveable"}},
      {"five fixed after the angles, seven dual", 5, {{5, 35}, {7, 65}}, {"Moveable", "SUCC+FIXED"}},
      {"four fixed after the angles, eight dual", 5, {{4, 35}, {8, 65}}, {"Moveable"}},
      {"six fixed after the angles, six dual", 5, {{6, 35}, {6, 65}}, {"SUCC+FIXED"}},
  };
  for (const auto& c : cases) {
    QStringList heads;
    for (const FortuneKey& key : GeneralReadings(CastGroups(c.lagna, c.groups)).TravelKeys()) {
      EXPECT_EQ(key.category, GeneralReadings::kTravel);
      heads << key.head;
    }
    EXPECT_EQ(heads, c.heads) << c.what;
  }
}

TEST_F(Readings, TravelReadingsCountUranusNeptuneAndPlutoWithTheGrahas) {
  // Aries Lagna: four grahas in Aries, Uranus, Neptune and Pluto in Cancer, both angles in
  // movable signs, the other five in Taurus. Seven in the angles and in movable signs with
  // the three, four of the nine alone: the texts have to name the twelve bodies.
  GeneralReadings r(Cast(5, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {10, 95}, {11, 95}, {12, 95}}, 35));
  EXPECT_EQ(r.TravelKeys(), (QList<FortuneKey>{{"Moveable", "Travel"}, {"Ang+Move", "Travel"}}));
}

}  // namespace
