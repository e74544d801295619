// SPDX-License-Identifier: GPL-3.0-or-later
// The three result pages of the extended text set, as the pieces they write: the 28-nakshatra
// numbering, which text each section reads, and the page's whole text over a text database
// whose every row reads "Head|Category".
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "predictions/BhavaFala.h"
#include "predictions/GrahaFala.h"
#include "predictions/NakshatraResults.h"
#include "predictions/RecordingTextPageSink.h"
#include "support/ChartFixture.h"
#include "texts/BhavaResultKeys.h"
#include "texts/NakshatraResultKeys.h"

namespace {

// The text database of the fixture, with every key the three pages read answering
// "Head|Category".
class ResultTexts : public ::testing::Test {
 protected:
  // Runs before each TEST_F, so a test may delete rows without spoiling the next one's setup. CNVT
  // gets rows here but is not created here, so it must already exist; Nakshatra and Bhava are
  // created first because the inserts below need them.
  void SetUp() override {
    // NOCASE on both key columns lets a lookup match whatever the case of its key, while Val keeps
    // the case it was inserted with.
    for (const char* table : {"Nakshatra", "Bhava"}) {
      f_.Texts().Execute(QStringLiteral("CREATE TABLE %1 (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)")
                             .arg(QLatin1String(table)));
    }
    // One transaction holds the many single-row inserts below, so SQLite does not commit each of
    // them separately; the COMMIT at the end closes it.
    f_.Texts().Execute(QStringLiteral("BEGIN"));
    for (const char* head : {"NakshatraHeadText", "Grahafal", "BhavaFal", "AscResult", "PlanetsInSigns", "PlaInHouseRes"}) {
      Answer("CNVT", QLatin1String(head), QStringLiteral("Gen"));
    }
    for (const char* head : {"Gen", "Phys", "Edu", "Fami", "Health", "Quarter"}) {
      Answer("CNVT", QLatin1String(head), QStringLiteral("NakFal"));
    }
    // The separator gets a value unlike its key, so a "~" in a heading proves that the sign came
    // from the database and was not written literally.
    f_.AddText(QStringLiteral("-"), QStringLiteral("Symbols"), QStringLiteral("~"));
    for (int body = 0; body <= 12; ++body) Answer("CNVT", QString::number(body), QStringLiteral("PLANETS"));
    // The same key serves twice: as a head in CNVT, which gives the nakshatra's displayed name,
    // and as the category of its rows in Nakshatra.
    for (int n = 1; n <= NakshatraResultKeys::kNakshatras; ++n) {
      const QString key = NakshatraResultKeys::Category(n);
      Answer("CNVT", key, QStringLiteral("NakFal"));
      for (const QString& head : NakshatraResultKeys::AllHeads()) Answer("Nakshatra", head, key);
    }
    // The index i changes its meaning from row to row: a house for the lord headings, the Lagna's
    // sign, a body's sign, the house a body stands in, and the house whose lord is looked up.
    for (int i = 1; i <= 12; ++i) {
      Answer("CNVT", QString::number(i), QStringLiteral("BhavaLordHead"));
      Answer("Bhava", QString::number(i), QLatin1String(BhavaResultKeys::kLagnaBySign));
      for (int body = 1; body <= 12; ++body) {
        Answer("Bhava", BhavaResultKeys::BodyInSignHead(body, i), QLatin1String(BhavaResultKeys::kBodyBySign));
        Answer("Bhava", BhavaResultKeys::BodyAbbreviation(body), BhavaResultKeys::PlanetInHouseCategory(i));
      }
      for (int house = 1; house <= 12; ++house) {
        // The head is the house where the lord stands and the category names the house it rules,
        // so swapping the two would answer a different question.
        Answer("Bhava", QString::number(house), BhavaResultKeys::LordInHouseCategory(i));
      }
    }
    f_.Texts().Execute(QStringLiteral("COMMIT"));
  }

  // Stores the key as its own text, so the written page shows which row was read. The table name
  // goes in through arg() because SQL cannot bind an identifier; the values are bound.
  void Answer(const char* table, const QString& head, const QString& category) {
    f_.Texts().Execute(QStringLiteral("INSERT INTO %1 (Head, Category, Val) VALUES (?, ?, ?)").arg(QLatin1String(table)),
                       {head, category, head + u'|' + category});
  }

  // Counts the messages since the fixture was made, across several casts and pages, so a zero at
  // the end of a test covers all of its runs.
  int Messages() { return static_cast<int>(f_.Messages().shown.size()); }

  // Takes a page's Write function, runs it on the chart as last cast and returns the recorded
  // pieces; cast the chart before calling this.
  template <class Writer>
  RecordingTextPageSink Written(Writer write) {
    RecordingTextPageSink sink;
    write(f_.Chart(), sink);
    return sink;
  }

  // Title, heading and body as the page writes them, line ends as "\n".
  static QString Title(const QString& head) { return "\n" + head + "|Gen\n\n"; }
  // With an empty text this still gives the heading, an empty line and the closing blank line,
  // which is what a page with missing rows is compared with.
  static QString Section(const QString& heading, const QString& text) { return heading + "\n" + text + "\n\n"; }
  static QString Planet(int body) { return QString::number(body) + QStringLiteral("|PLANETS"); }

  ChartFixture f_;
};

TEST(NakshatraNumbering, TwentyEightNakshatrasWithAbhijitAndTheirQuarters) {
  using NakshatraResults::NakshatraWithAbhijit;
  using NakshatraResults::QuarterOfLongitude;
  // One of 27 equal parts, 13°20'; a quarter is 3°20'. So 100 / span = 7.5 gives the 8th
  // nakshatra, and half of it passed gives quarter 3.
  const double span = 360.0 / 27.0;
  struct Case {
    double longitude;
    int number;
    int quarter;
  };
  const Case cases[] = {
      {0, 1, 1},          {10, 1, 4},        {span, 2, 1},       {5, 1, 2},
      {12, 1, 4},         {18, 2, 2},        {100, 8, 3},        {20 * span, 21, 1},
      {270, 21, 2},       {276.666666666667, 21, 4},            {278, 22, 4},
      {280, 22, 1},       {280.8888888888, 22, 1},              {285, 23, 2},
      {290, 23, 4},       {300, 24, 3},      {359.9, 28, 4},
      // The slivers between Abhijit's decimal bounds and the 27-division edges.
      {276.6666666666675, 22, 4},           {280.88888888885, 23, 1},
  };
  // Abhijit takes number 22 and moves the later ones up by one: 285 lies in the 22nd of the 27
  // parts but is numbered 23. The quarter still follows the 27 parts, so inside Abhijit it falls
  // from 4 at 278 to 1 at 280, where a new part begins.
  for (const Case& c : cases) {
    EXPECT_EQ(NakshatraWithAbhijit(c.longitude), c.number) << c.longitude;
    EXPECT_EQ(QuarterOfLongitude(c.longitude), c.quarter) << c.longitude;
  }
  // Zero stands for no nakshatra, and its key is empty, as is that of 29, just past the last
  // number.
  EXPECT_EQ(NakshatraWithAbhijit(std::nan("")), 0);
  EXPECT_EQ(NakshatraResults::NakshatraKey(8), QStringLiteral("PUSHYA"));
  EXPECT_EQ(NakshatraResults::NakshatraKey(22), QStringLiteral("ABHIJIT"));
  EXPECT_EQ(NakshatraResults::NakshatraKey(24), QStringLiteral("DHANISTHA"));
  EXPECT_TRUE(NakshatraResults::NakshatraKey(0).isEmpty());
  EXPECT_TRUE(NakshatraResults::NakshatraKey(29).isEmpty());
}

TEST_F(ResultTexts, BirthNakshatraPageReadsTheMoonBySexThenEveryGraha) {
  // Moon in Abhijit (quarter of its 27-division nakshatra, Uttara Ashadha's 4th), Sun in Pushya.
  f_.Chart().Person().setSex(1);
  f_.Cast(10, {{1, 100}, {2, 5}, {3, 12}, {4, 18}, {5, 285}, {6, 300}, {7, 278}, {8, 359.9}, {9, 179.9}});
  const RecordingTextPageSink sink = Written(NakshatraResults::Write);

  // The five general sections depend on the Moon, body 7 at 278, hence the ABHIJIT category; the
  // MALE prefix comes from sex 1.
  QString expected = Title(QStringLiteral("NakshatraHeadText"));
  const QStringList headings = {"Gen", "Phys", "Edu", "Fami", "Health"};
  const QStringList sections = {"GEN", "PHYS", "EDU", "FAMI", "HEALTH"};
  for (int i = 0; i < 5; ++i) expected += Section(headings[i] + "|NakFal", "MALE" + sections[i] + "|ABHIJIT");
  const struct {
    const char* key;
    int quarter;
  } grahas[] = {{"PUSHYA", 3},    {"ASHWINI", 2},   {"ASHWINI", 4}, {"BHARANI", 2}, {"SHRAVANA", 2},
                {"DHANISTHA", 3}, {"ABHIJIT", 4},   {"REVATI", 4},  {"CHITRA", 2}};
  const QStringList abbreviations = {"Sun", "Mer", "Ven", "Mar", "Jup", "Sat", "Moon", "Rah", "Ket"};
  // For the Sun at 100 this expects the heading "1|PLANETS ~ PUSHYA|NakFal ~ Quarter|NakFal ~ 3"
  // and the text "Sun3|PUSHYA". Bodies 10 to 12 have no section on this page.
  for (int body = 1; body <= 9; ++body) {
    const QString key = QLatin1String(grahas[body - 1].key);
    const QString quarter = QString::number(grahas[body - 1].quarter);
    expected += Section(Planet(body) + " ~ " + key + "|NakFal ~ Quarter|NakFal ~ " + quarter,
                        abbreviations[body - 1] + quarter + "|" + key);
  }
  EXPECT_EQ(sink.PlainText(), expected);
  EXPECT_EQ(Messages(), 0);

  // The pieces: the title, then heading and body in turn.
  ASSERT_EQ(sink.pieces.size(), 1 + 2 * 14);
  EXPECT_EQ(sink.pieces[0].first, TextStyle::Title);
  // The 14 sections are five for the Moon and nine for the grahas. With the title at index 0,
  // headings fall on odd indexes and bodies on even ones.
  for (qsizetype i = 1; i < sink.pieces.size(); ++i) {
    EXPECT_EQ(sink.pieces[i].first, i % 2 ? TextStyle::Heading : TextStyle::Body) << i;
  }
}

TEST_F(ResultTexts, EveryOtherSexReadsTheFemaleTexts) {
  for (const int sex : {2, 0}) {
    f_.Chart().Person().setSex(sex);
    f_.Cast(10, {{7, 100}});
    // The line breaks on both sides make the match cover a whole line, not a part of a longer key.
    EXPECT_TRUE(Written(NakshatraResults::Write).PlainText().contains(QStringLiteral("\nFEMGEN|PUSHYA\n"))) << sex;
  }
  EXPECT_EQ(Messages(), 0);
}

TEST_F(ResultTexts, GrahaFalaReadsTheLagnaAndEachBodyBySign) {
  // 95°12' lies in the fourth sign, 90 to 120 degrees. The Sun is given the same longitude, so
  // Lagna and body must agree on the sign.
  const double lagna = 95.0 + 12.0 / 60.0;
  f_.Cast(lagna, {{1, lagna}, {2, 120}, {3, 30}, {4, 0}, {5, 359.9}, {6, 200}, {7, 60}, {8, 240}, {9, 60}, {10, 330},
                  {11, 270}, {12, 210}});
  // The PlanetsInSigns heading has no text of its own and is followed by one blank line, so
  // Section, which would add another line end, does not fit.
  QString expected = Title(QStringLiteral("Grahafal")) + Section(QStringLiteral("AscResult|Gen"), QStringLiteral("4|AscResu")) +
                     QStringLiteral("PlanetsInSigns|Gen\n\n");
  // Signs in body order. Several longitudes are exact multiples of 30 and belong to the sign they
  // begin: 120 / 30 + 1 = 5, and 0 gives 1.
  const int signs[] = {4, 5, 2, 1, 12, 7, 3, 9, 3, 12, 10, 8};
  for (int body = 1; body <= 12; ++body) {
    expected += Section(Planet(body), BhavaResultKeys::BodyInSignHead(body, signs[body - 1]) + "|PLResu");
  }
  const QString text = Written(GrahaFala::Write).PlainText();
  EXPECT_EQ(text, expected);
  // The fixture's rows and the expected text both build their heads with BodyInSignHead, so a
  // changed spelling would pass unnoticed there; this literal pins it.
  EXPECT_TRUE(text.endsWith(QStringLiteral("Plu8|PLResu\n\n")));
  EXPECT_EQ(Messages(), 0);

  // A Lagna on a sign's first degree is in that sign, as the bodies are.
  for (const auto& [degrees, head] : {std::pair{120.0, "\n5|AscResu\n"}, std::pair{0.0, "\n1|AscResu\n"}}) {
    f_.Cast(degrees, {{1, 120}});
    const QString written = Written(GrahaFala::Write).PlainText();
    EXPECT_TRUE(written.contains(QLatin1String(head))) << degrees;
    EXPECT_TRUE(written.contains(QStringLiteral("\nSun5|PLResu\n"))) << degrees;
  }
}

TEST_F(ResultTexts, BhavaFalaReadsEachLordOnceThenEachBodyByHouse) {
  // Aries Lagna: Mars, lord of houses 1 and 8, in Cancer; Venus, lord of 2 and 7, exactly on
  // Taurus' first degree; Saturn in Pisces, the sign before the Lagna's.
  f_.Cast(10, {{1, 10}, {2, 40}, {3, 30}, {4, 100}, {5, 250}, {6, 350}, {7, 200}, {8, 70}, {9, 250}, {10, 15},
               {11, 300}, {12, 330}});
  // Lords of houses 1..12 (signs Aries..Pisces): Mar Ven Mer Moon Sun Mer Ven Mar Jup Sat Sat Jup.
  const int lordHouses[] = {4, 2, 2, 7, 1, 2, 2, 4, 9, 12, 12, 9};
  // With Aries rising, house and sign numbers are the same, so the longitudes above can be read as
  // houses directly: Mars at 100 is in sign 4 and therefore in house 4.
  QString expected = Title(QStringLiteral("BhavaFal"));
  // The heading carries the house ruled and the text the house its lord occupies. For house 4 the
  // lord is the Moon at 200, so "4|BhavaLordHead" is followed by a text starting with "7|".
  for (int h = 1; h <= 12; ++h) {
    expected += Section(QString::number(h) + "|BhavaLordHead",
                        QString::number(lordHouses[h - 1]) + "|" + BhavaResultKeys::LordInHouseCategory(h));
  }
  // Unlike the PlanetsInSigns heading, this one has a blank line before it and two after it.
  expected += QStringLiteral("\nPlaInHouseRes|Gen\n\n\n");
  const int bodyHouses[] = {1, 2, 2, 4, 9, 12, 7, 3, 9, 1, 11, 12};
  for (int body = 1; body <= 12; ++body) {
    expected += Section(Planet(body), BhavaResultKeys::BodyAbbreviation(body) + "|" +
                                          BhavaResultKeys::PlanetInHouseCategory(bodyHouses[body - 1]));
  }
  const QString text = Written(BhavaFala::Write).PlainText();
  EXPECT_EQ(text, expected);
  // Literal categories for the first and twelfth houses, since the expected text above takes them
  // from the same helper as the rows.
  EXPECT_TRUE(text.contains(QStringLiteral("\nSun|PlanetInAsc\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nSat|PlanetIn12th\n")));
  EXPECT_EQ(Messages(), 0);

  // Pisces Lagna: Aries is the 2nd house and Pisces the 1st.
  f_.Cast(345, {{4, 10}, {5, 340}});
  // Houses are counted in whole signs from the Lagna's and wrap past Pisces: from sign 12 to sign
  // 1 is one step, hence house 2. The Aries chart could not show this.
  EXPECT_EQ(BhavaFala::HouseOfSign(f_.Chart(), f_.Chart().Sign(4)), 2);
  EXPECT_EQ(BhavaFala::HouseOfSign(f_.Chart(), f_.Chart().Sign(5)), 1);
  const QString pisces = Written(BhavaFala::Write).PlainText();
  // Jupiter rules the Lagna (Pisces) and the 10th (Sagittarius); Mars the 2nd and the 9th.
  EXPECT_TRUE(pisces.contains(QStringLiteral("1|BhavaLordHead\n1|AscLordinHouse\n")));
  // Here contains() minds case, though the table's lookup does not, so the "in" of this category
  // and the "In" of the 9th's must each be spelled as the key helper gives them.
  EXPECT_TRUE(pisces.contains(QStringLiteral("2|BhavaLordHead\n2|2ndLordinHouse\n")));
  EXPECT_TRUE(pisces.contains(QStringLiteral("9|BhavaLordHead\n2|9thLordInHouse\n")));
}

TEST_F(ResultTexts, AMissingRowIsToldOnceAndLeavesAnEmptyParagraph) {
  // Empties the result texts but leaves CNVT alone, so the headings still find their words.
  f_.Texts().Execute(QStringLiteral("DELETE FROM Bhava"));
  f_.Cast(10, {{1, 10}});
  const QString text = Written(GrahaFala::Write).PlainText();
  // One message for the Lagna's text and one for each of the twelve bodies. It is counted after a
  // single Write, since a second one could add to the total.
  EXPECT_EQ(Messages(), 13);
  QString expected = Title(QStringLiteral("Grahafal")) + Section(QStringLiteral("AscResult|Gen"), QString()) +
                     QStringLiteral("PlanetsInSigns|Gen\n\n");
  for (int body = 1; body <= 12; ++body) expected += Section(Planet(body), QString());
  EXPECT_EQ(text, expected);
}

}  // namespace
