// SPDX-License-Identifier: GPL-3.0-or-later
// The health reading: the order of its texts, the afflictions of the Lagna, Moon and Sun and
// the contact each names, and the signs that fall under both Mars and Saturn; then the
// reading in the built English texts for charts holding each Sun-Moon contact.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "predictions/HealthReading.h"
#include "predictions/ReadingFixture.h"
#include "support/ProgramFixture.h"

namespace {

using HealthReading::Afflictions;

// Every body away from the three references' angles: Lagna 15, Sun 40, Moon 70.
ChartPositions ClearChart() {
  return ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 115}, {6, 140}, {7, 70}, {8, 200},
                                      {9, 20}, {10, 230}, {11, 260}, {12, 300}});
}

class Health : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    f_.AddText(QStringLiteral("10"), QStringLiteral("SunSignEngNum"), QStringLiteral("Capricorn"));
    for (const FortuneKey& key : HealthReading::Keys(f_.Chart())) AddFortune(f_, key);
    f_.Messages().shown.clear();
  }
  ChartFixture f_;
};

TEST_F(Health, WithNoAfflictionTheClearTextsFollowTheSunSignInOrder) {
  clsPlanets& chart = f_.Cast(ClearChart());  // born 1 January: Capricorn
  const QString crlf2 = Functions::NewLines(2);
  EXPECT_EQ(HealthReading::HealthText(chart),
            QStringLiteral("Capricorn") + "NA" + crlf2 + "ASCN" + crlf2 + "MOONN" + "SUNN");
  EXPECT_EQ(NotFound(f_), 0);
}

TEST_F(Health, AfflictionsComeInBodyOrderWithTheirLineEnds) {
  // Sun on the Lagna, Moon square it, Rahu opposite it and so Ketu on it.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 15}, {2, 50}, {3, 60}, {4, 80}, {5, 125}, {6, 140},
                                                           {7, 105}, {8, 195}, {9, 15}, {10, 230}, {11, 260}, {12, 300}}));
  EXPECT_EQ(Afflictions(chart, 0), (QList<int>{1, 7, 8, 9}));
  const QString text = HealthReading::HealthText(chart);
  const QString crlf2 = Functions::NewLines(2);
  EXPECT_TRUE(text.startsWith("Capricorn" "ASC1CNJ" + crlf2 + "ASC7SQU" + crlf2 + "ASC8OPP" + crlf2 + "ASC9CNJ" + crlf2))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("NA")));
}

TEST_F(Health, OrbBoundsAndWhoIsTestedAgainstWhom) {
  struct Case {
    double sun;
    bool afflicts;
  } cases[] = {{3.33, true}, {93.33, true}, {3.34, false}, {356.67, true}, {183.33, true}, {183.34, false}};
  for (const Case& c : cases) {
    clsPlanets& chart = f_.Cast(0, {{1, c.sun}});
    EXPECT_EQ(Afflictions(chart, 0).contains(1), c.afflicts) << c.sun;
  }

  // Sun and Moon together: told once, with the Moon; the Sun is then clear but for the Moon.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 115}, {6, 140},
                                                           {7, 41}, {8, 200}, {9, 20}, {10, 105}, {11, 195}, {12, 285}}));
  EXPECT_EQ(Afflictions(chart, 7), (QList<int>{1}));
  EXPECT_EQ(Afflictions(chart, 1), (QList<int>{}));
  // Uranus, Neptune and Pluto at the Lagna's square, opposition and square.
  EXPECT_EQ(Afflictions(chart, 0), (QList<int>{10, 11, 12}));
  const QString text = HealthReading::HealthText(chart);
  EXPECT_TRUE(text.contains(QStringLiteral("ASC10SQU") + Functions::NewLines(2) + "ASC11OPP" + Functions::NewLines(2) +
                            "ASC12SQU"));
  EXPECT_TRUE(text.contains(QStringLiteral("MOON1CNJ") + Functions::NewLines(2) + "SUNM"));
  EXPECT_FALSE(text.contains(QStringLiteral("SUN7")));
  EXPECT_EQ(NotFound(f_), 0);

  // Mercury and Venus count for the Sun only when joined with it: the sky holds no other
  // contact of theirs, and no text is written for one.
  clsPlanets& apart = f_.Cast(ChartFixture::Positions(15, {{1, 40}, {2, 130}, {3, 221}, {7, 70}}));
  EXPECT_FALSE(Afflictions(apart, 1).contains(2));
  EXPECT_FALSE(Afflictions(apart, 1).contains(3));
}

TEST(MarsSaturnSigns, FollowHowFarMarsStandsFromSaturn) {
  // Saturn in Aries; Mars sign by sign.
  const QList<int> expected[12] = {{7, 1}, {}, {3, 10}, {7, 10}, {}, {1}, {7, 10, 1}, {3}, {3}, {10, 1}, {}, {3, 7}};
  for (int mars = 1; mars <= 12; ++mars) {
    EXPECT_EQ(HealthReading::MarsSaturnSigns(mars, 1), expected[mars - 1]) << "Mars in " << mars;
    // Only the distance counts.
    QList<int> moved;
    for (int sign : expected[mars - 1]) moved << Functions::WrapSign(sign + 4);
    EXPECT_EQ(HealthReading::MarsSaturnSigns(Functions::WrapSign(mars + 4), 5), moved) << "Mars in " << mars;
  }
}

TEST_F(Health, SignTextsCloseTheReading) {
  // Mars and Saturn both in Aries: the 7th from Saturn, then Saturn's own sign.
  clsPlanets& chart = f_.Cast(ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 25}, {5, 115}, {6, 10},
                                                           {7, 70}, {8, 200}, {9, 20}, {10, 230}, {11, 260}, {12, 300}}));
  EXPECT_TRUE(HealthReading::HealthText(chart).endsWith(QStringLiteral("SUNNSIGN7SIGN1")));
}

// The reading as the built English texts write it, for charts holding each contact of the Sun
// with the Moon and one more of another body.
class HealthTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFortuneTable(f_);
    f_.AddText(QStringLiteral("10"), QStringLiteral("SunSignEngNum"), QStringLiteral("Capricorn"));
    const Database english = Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")));
    Recordset rs = english.OpenQuery(
        QStringLiteral("SELECT Head, Category, Val FROM FORTUNE WHERE Category IN ('HEALTH', 'SUNSIGNBASED')"));
    for (; !rs.Eof(); rs.MoveNext()) {
      f_.Texts().Execute(QStringLiteral("INSERT INTO FORTUNE (Head, Category, Val) VALUES (?, ?, ?)"),
                         {rs.Field(QStringLiteral("Head")), rs.Field(QStringLiteral("Category")),
                          rs.Field(QStringLiteral("Val"))});
    }
  }
  ProgramFixture program_;
  ChartFixture f_;
};

TEST_F(HealthTexts, EachContactIsToldOnceAndNamed) {
  // The sentence that names a contact, as every affliction text opens.
  static const QRegularExpression contact(
      QStringLiteral("\\b(Sun|Moon|Mercury|Venus|Mars|Jupiter|Saturn|Rahu|Ketu|Uranus|Neptune|Pluto) "
                     "(is joined with|rises with|squares|opposes) the (Lagna|Moon|Sun)\\b"));
  const struct {
    const char* what;
    ChartPositions chart;
    QStringList contacts;
  } cases[] = {
      {"joined", ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 115}, {6, 140}, {7, 41}, {8, 200},
                                              {9, 20}, {10, 230}, {11, 260}, {12, 300}}),
       {"Sun is joined with the Moon"}},
      {"square", ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 105}, {5, 160}, {6, 175}, {7, 130},
                                              {8, 200}, {9, 20}, {10, 230}, {11, 260}, {12, 300}}),
       {"Mars squares the Lagna", "Sun squares the Moon"}},
      {"opposite", ChartFixture::Positions(15, {{1, 40}, {2, 50}, {3, 60}, {4, 80}, {5, 310}, {6, 140}, {7, 220},
                                                {8, 200}, {9, 20}, {10, 240}, {11, 260}, {12, 290}}),
       {"Sun opposes the Moon", "Jupiter squares the Moon", "Jupiter squares the Sun"}},
      {"apart", ChartFixture::Positions(15, {{1, 40}, {2, 42}, {3, 60}, {4, 80}, {5, 115}, {6, 195}, {7, 70}, {8, 205},
                                             {9, 25}, {10, 230}, {11, 260}, {12, 300}}),
       {"Saturn opposes the Lagna", "Mercury is joined with the Sun"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = HealthReading::HealthText(f_.Cast(c.chart));
    EXPECT_EQ(NotFound(f_), 0);
    QStringList told;
    for (auto it = contact.globalMatch(text); it.hasNext();) told << it.next().captured();
    QStringList expected = c.contacts;
    told.sort();
    expected.sort();
    EXPECT_EQ(told, expected) << text.toStdString();
    // One contact a paragraph; only the last, where the Sun's texts run on, may hold more.
    const QStringList paragraphs = text.split(Functions::NewLines(2), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i) {
      EXPECT_LE(paragraphs[i].count(contact), 1) << paragraphs[i].toStdString();
    }
    // No sentence that names a contact lists the others a chart might hold instead.
    static const QRegularExpression listed(QStringLiteral("square or opp|or square|or opposite"));
    for (const QString& sentence : text.split(QRegularExpression(QStringLiteral("\\.\\s+")))) {
      EXPECT_TRUE(!sentence.contains(contact) || !sentence.contains(listed)) << sentence.toStdString();
    }
  }
}

}  // namespace
