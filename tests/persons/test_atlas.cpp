// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's one owner: the rule for names, the look-ups, the writes and their refusals, and
// older files made usable, without a window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "persons/Atlas.h"
#include "persons/EntryRules.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "persons/AtlasIndexes.h"
#include "persons/LookupFixture.h"
#include "platform/DatabaseError.h"
#include "support/AtlasListing.h"
#include "support/PlaceNames.h"
#include "support/AfterCommit.h"
#include "support/ReadFailure.h"
#include "support/ProgramFixture.h"
#include "support/SqlColumn.h"

namespace {

// A row as a window shows it when the user chooses it: read from the atlas.
Atlas::Chosen ShownCountry(Atlas& atlas, qint64 key) {
  const std::optional<Atlas::Country> country = atlas.CountryAt(key);
  return {key, country ? country->name : QString(), QString()};
}
Atlas::Chosen ShownPlace(Atlas& atlas, qint64 key) {
  const std::optional<Atlas::Place> place = atlas.PlaceAt(key);
  return {key, place ? place->name : QString(), place ? place->countryName : QString()};
}

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

// ---- The rule for names ----

// Names that look alike are one name in every look-up; names that differ stay two.
TEST(AtlasNames, NamesThatLookAlikeFoldToOne) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool same;
  } cases[] = {
      {u"India", u"India\uFE0F", true},          // variation selector
      {u"India", u"In\u034Fdia", true},          // combining grapheme joiner
      {u"India", u"India\u3164", true},          // Hangul filler
      {u"India", u"India\u2800", true},          // Braille blank
      {u"India", u"\uFF29\uFF4E\uFF44\uFF49\uFF41", true},  // full-width
      {u"Sri Lanka", u"Sri\u00A0Lanka", true},   // no-break space
      {u"Sri Lanka", u"Sri\u3000Lanka", true},   // ideographic space
      {u"Bharat", u" BHARAT ", true},            // blanks around, letter case
      {u"Gro\u00DFland", u"GRO\u1E9ELAND", true},
      {u"\u0395\u03BB\u03BB\u03B1\u03C2", u"\u0395\u039B\u039B\u0391\u03A3", true},  // final sigma
      {u"\u00C9staland", u"E\u0301staland", true},  // composed and decomposed
      {u"GROSSLAND", u"Gro\u00DFland", true},          // full case folding
      {u"New  Delhi", u"New Delhi", true},             // an inner run of blanks
      {u"New\u00A0\u3000Delhi", u"new delhi", true},
      {u"\u0645\u0640\u062D\u0645\u062F", u"\u0645\u062D\u0645\u062F", true},  // tatweel
      {u"\u0915\u094D\u200D\u0937", u"\u0915\u094D\u0937", true},  // a joiner after a virama
      {u"\uFB01ji", u"Fiji", true},                    // ligature
      {u"\u24BEndia", u"India", true},                 // circled
      {u"C\u00F4te d'Ivoire", u"Co\u0302te d'Ivoire", true},
      {u"C\u00D4TE D'IVOIRE", u"Co\u0302te d'Ivoire", true},
      {u"\u1E9E", u"\u00DF", true},
      {u"NewDelhi", u"New Delhi", false},
      {u"India", u"Indian", false},
      {u"Chile", u"Chili", false},
  };
  for (const Case& c : cases) {
    const QString a = QString::fromUtf16(c.a);
    const QString b = QString::fromUtf16(c.b);
    EXPECT_EQ(NameRule::Folded(a) == NameRule::Folded(b), c.same) << a.toStdString() << " / " << b.toStdString();
  }
}

// A name to store is judged by what a user sees: characters that show as nothing are named,
// lengths are counted in characters, never in UTF-16 units.
TEST(AtlasNames, StoredNamesAreJudgedAsTheUserSeesThem) {
  const QString letters99 = Repeated(QStringLiteral("a"), 99);
  struct Case {
    QString name;
    const char* told;  // a piece of the refusal, or nullptr for a name stored
    int length;        // as counted, for a name stored
  } cases[] = {
      {QStringLiteral("India\uFE0F"), "U+FE0F", 0},
      {QStringLiteral("In\u034Fdia"), "U+034F, character 2", 0},
      {QStringLiteral("India\u3164"), "U+3164", 0},
      {QStringLiteral("India\u2800"), "U+2800", 0},
      {QStringLiteral("Sri\u200BLanka"), "U+200B", 0},
      {QStringLiteral("Soft\u00ADhyphen"), "U+00AD", 0},
      {QStringLiteral("Tab\tName"), "U+0009", 0},
      {QStringLiteral("In\ndia"), "U+000A", 0},
      {QStringLiteral("\u200FIndia"), "U+200F, character 1", 0},
      {QStringLiteral("India\u200B"), "U+200B, character 6", 0},
      {QStringLiteral("Bharat\u2028"), "U+2028", 0},
      {QString::fromUcs4(U"\U0001D173x"), "U+1D173", 0},
      {QStringLiteral("In") + QChar(0) + QStringLiteral("dia"), "U+0000", 0},
      {QStringLiteral("\u0130stanbul"), nullptr, 8},
      {QString::fromUcs4(U"\U0001D400 Isle"), nullptr, 6},
      {QStringLiteral("\uFE0F"), "U+FE0F", 0},
      {QStringLiteral("\u0301"), "begins with a mark", 0},
      {QString(), "has no name. Please type its name", 0},
      {Repeated(QStringLiteral("a"), 101), "this one has 101", 0},
      {letters99 + QString::fromUcs4(U"\U0001F600"), nullptr, 100},
      {Repeated(QString::fromUcs4(U"\U0001D400"), 51), nullptr, 51},
      // Nukta letters decompose when composed (NFC): longer in units, not in characters.
      {NameRule::Stored(Repeated(QStringLiteral("\u0958"), 100)), nullptr, 100},
      {QStringLiteral("\uFF29\uFF4E\uFF44\uFF49\uFF41"), nullptr, 5},
      {QStringLiteral("E\u0301staland"), nullptr, 8},
      // Joiners where a script needs them: after a virama (Devanagari), a non-joiner between
      // joining letters of Arabic script (Persian); anywhere else they are refused.
      // (How many characters a conjunct is depends on the Unicode version: not counted here.)
      {QStringLiteral("\u0915\u094D\u200D\u0937"), nullptr, 0},
      {QStringLiteral("\u0915\u094D\u200C\u0937"), nullptr, 0},
      {QStringLiteral("\u0645\u06CC\u200C\u0634\u0648\u062F"), nullptr, 5},
      {QStringLiteral("India\u200D"), "U+200D", 0},
      {QStringLiteral("In\u200Cdia"), "U+200C", 0},
      {QStringLiteral("\u0645\u0640\u062D\u0645\u062F"), nullptr, 5},
  };
  for (const Case& c : cases) {
    const std::optional<QString> refusal = NameRule::Refusal(c.name, QStringLiteral("place"));
    if (c.told) {
      ASSERT_TRUE(refusal) << c.name.toStdString();
      EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.told))) << refusal->toStdString();
    } else {
      EXPECT_FALSE(refusal) << c.name.toStdString() << ": " << refusal.value_or(QString()).toStdString();
      if (c.length > 0) {
        EXPECT_EQ(NameRule::Length(c.name), c.length) << c.name.toStdString();
      }
    }
  }
  EXPECT_EQ(NameRule::Stored(QStringLiteral("  E\u0301staland ")), QStringLiteral("\u00C9staland"));
  EXPECT_EQ(NameRule::Stored(QStringLiteral(" New \u00A0 Delhi ")), QStringLiteral("New Delhi"));
  EXPECT_EQ(NameRule::Stored(QStringLiteral("Sri\u00A0Lanka")), QStringLiteral("Sri\u00A0Lanka"));
}

// The marks one letter may carry are counted in the character as Unicode groups it, whatever
// the mark: Qt's finder gives each repeated anusvara a character of its own.
TEST(AtlasNames, MarksOnOneLetterAreCountedInTheWholeCharacter) {
  const auto letter = [](char16_t base, char16_t mark, int marks) { return QChar(base) + QString(marks, QChar(mark)); };
  const char* marks = "more than 30 marks";
  const char* length = "at most 100 characters";
  struct Case {
    QString name;
    const char* told;  // a piece of the refusal, or nullptr for a name that passes
  } cases[] = {
      {letter(u'\u0915', u'\u0902', 30), nullptr},  // anusvara
      {letter(u'\u0915', u'\u0902', 31), marks},
      {letter(u'\u0915', u'\u0902', 40), marks},
      {letter(u'\u0915', u'\u093F', 30), nullptr},  // vowel sign i
      {letter(u'\u0915', u'\u093F', 31), marks},
      {QStringLiteral("\u0915\u093F") + QString(30, QChar(0x0902)), marks},  // marks of two kinds
      {letter(u'e', u'\u0301', 30), nullptr},
      {letter(u'e', u'\u0301', 31), marks},
      {letter(u'e', u'\u0301', 30) + letter(u'e', u'\u0301', 30), nullptr},  // two letters, 30 each
      {QString::fromUcs4(U"\U0001D400") + QString(31, QChar(0x0902)), marks},
      {Repeated(letter(u'\u0915', u'\u0902', 1), 100), nullptr},
      {Repeated(letter(u'\u0915', u'\u0902', 1), 101), length},
  };
  for (const Case& c : cases) {
    const std::optional<QString> refusal = NameRule::TooLong(c.name, QStringLiteral("place"));
    if (!c.told) {
      EXPECT_FALSE(refusal) << c.name.size() << " units: " << refusal.value_or(QString()).toStdString();
      continue;
    }
    ASSERT_TRUE(refusal) << c.name.size() << " units";
    EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.told))) << refusal->toStdString();
  }
}

// A non-joiner stands where UAX #31 lets it: after a letter that joins the next one and before
// a letter that joins the one before, vowel marks (transparent to joining) on either side.
TEST(AtlasNames, ANonJoinerStandsBetweenJoiningLettersWithTheirMarks) {
  struct Case {
    const char16_t* name;
    bool stored;
  } cases[] = {
      {u"\u0633\u06CC\u200C\u0633\u062E\u062A", true},  // Sisakht
      {u"\u062A\u062E\u062A\u0650\u200C\u062C\u0645\u0634\u06CC\u062F", true},  // Takht-e Jamshid, kasra
      {u"\u0634\u0627\u0647\u064E\u200C\u0622\u0628\u0627\u062F", true},  // Shahabad, fatha
      {u"\u0645\u06CC\u0651\u064E\u200C\u0634\u0648\u062F", true},  // shadda and fatha
      {u"\u0627\u200C\u0628\u0627\u062F", false},  // after alef, which joins nothing after it
      {u"\u0627\u064E\u200C\u0628\u0627\u062F", false},
      {u"\u0645\u06CC\u200C", false},  // at the end
      {u"\u0645\u06CC\u064E\u200C", false},
      {u"\u0645\u06CC\u200C \u0634\u062F", false},  // before a blank
      {u"\u0645\u06CC\u200C\u200C\u0634\u062F", false},  // two
      {u"e\u0301\u200Cx", false},
      {u"In\u200Cdia", false},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    const std::optional<QString> refusal = NameRule::Refusal(name, QStringLiteral("place"));
    EXPECT_EQ(!refusal, c.stored) << name.toStdString() << ": " << refusal.value_or(QString()).toStdString();
    if (refusal) {
      EXPECT_TRUE(refusal->contains(QStringLiteral("U+200C"))) << refusal->toStdString();
    }
  }
}

// Two spellings look alike when a reader cannot tell them apart: blanks of any code, runs of
// them, what shows as nothing, composed or not. A letter of another width is seen.
TEST(AtlasNames, SpellingsThatLookAlike) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool alike;
  } cases[] = {
      {u"Nb spland", u"Nb\u00A0spland", true},
      {u"Sri Lanka", u"Sri\u3000Lanka", true},
      {u"New Delhi", u"New  Delhi", true},
      {u"New Delhi", u" New\u2007Delhi ", true},
      {u"\u0110\u00E0 N\u1EB5ng", u"\u0110a\u0300 Na\u0306\u0303ng", true},
      {u"India", u"India\uFE0F", true},
      {u"Pune", u"\uFF30\uFF55\uFF4E\uFF45", false},
      {u"INDIA", u"India", false},
      {u"NewDelhi", u"New Delhi", false},
  };
  for (const Case& c : cases) {
    const QString a = QString::fromUtf16(c.a);
    const QString b = QString::fromUtf16(c.b);
    EXPECT_EQ(NameRule::LookAlike(a, b), c.alike) << a.toStdString() << " / " << b.toStdString();
  }
}

// How much of a listed name a typed text stands for: a completion is the typed text followed
// by the rest, never a text the user did not type.
TEST(AtlasNames, TheTypedTextCoversTheStartOfAListedName) {
  struct Case {
    const char16_t* listed;
    const char16_t* typed;
    int covered;  // -1: no start of the name
  } cases[] = {
      {u"India", u"In", 2},
      {u"India", u" In", 2},
      {u"India", u"\uFF29\uFF4E", 2},  // full-width
      {u"Fiji", u"\uFB01", 2},          // a ligature of two letters
      {u"New Delhi", u"New ", 4},        // the blank typed covers the name's
      {u"New Delhi", u"New", 3},         // and only a blank typed does
      {u"New Delhi", u"new  d", 5},
      {u"Gro\u00DFland", u"GROSS", 4},
      {u"Gro\u00DFland", u"GROS", -1},  // half a letter
      {u"\u00C9staland", u"E\u0301s", 2},
      {u"India", u"Ib", -1},
  };
  for (const Case& c : cases) {
    const QString listed = QString::fromUtf16(c.listed);
    const QString typed = QString::fromUtf16(c.typed);
    const std::optional<qsizetype> covered = NameRule::Covered(listed, typed);
    EXPECT_EQ(covered.value_or(-1), c.covered) << listed.toStdString() << " / " << typed.toStdString();
  }
}

// A country's or a place's name typed as its people write it is the atlas's name in plain
// letters; a person's name keeps its marks, and the marks that are letters of their script
// (Devanagari's vowel signs) count in every name.
TEST(AtlasNames, PlaceNamesAreComparedInPlainLetters) {
  struct Case {
    const char16_t* typed;
    const char16_t* listed;
    bool same;
  } cases[] = {
      {u"S\u00E3o Paulo", u"Sao Paulo", true},
      {u"\u0130stanbul", u"Istanbul", true},  // dotted capital I
      {u"D\u0130YARBAKIR", u"Diyarbak\u0131r", true},  // and dotless i
      {u"Quer\u00E9taro", u"Queretaro", true},
      {u"Canc\u00FAn", u"CANCUN", true},
      {u"M\u00DCNCHEN", u"Munchen", true},
      {u"\u0141\u00F3d\u017A", u"Lodz", true},
      {u"\u00C6r\u00F8sk\u00F8bing", u"Aeroskobing", true},
      {u"\u00DE\u00F3rsh\u00F6fn", u"Thorshofn", true},
      {u"\u0110\u00E0 N\u1EB5ng", u"Da Nang", true},
      {u"Stra\u00DFburg", u"Strassburg", true},
      {u"Ba\u015Fak\u015Fehir", u"Basaksehir", true},  // a cedilla
      {u"N\u2019Djamena", u"N'Djamena", true},   // apostrophes of every kind
      {u"Ha\u02BBik\u016B", u"Ha'iku", true},
      {u"Saint\u2013Denis", u"Saint-Denis", true},  // dashes too
      {u"Sao  Paulo", u"Sao Paulo", true},
      {u"\u0915\u093E\u0932", u"\u0915\u0932", false},  // a vowel sign is a letter
      {u"Chile", u"Chili", false},
      {u"Sao Paulo", u"Sao Paolo", false},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    const QString listed = QString::fromUtf16(c.listed);
    EXPECT_EQ(NameRule::PlaceFolded(typed) == NameRule::PlaceFolded(listed), c.same)
        << typed.toStdString() << " / " << listed.toStdString();
  }
  EXPECT_NE(NameRule::Folded(QStringLiteral("J\u00F6rg")), NameRule::Folded(QStringLiteral("Jorg")));
  EXPECT_EQ(NameRule::PlainLetters(QStringLiteral("  Quer\u00E9taro\u00A0\u00A0(Qro.) ")), QStringLiteral("Queretaro (Qro.)"));
  // A completion of a name typed with its marks.
  EXPECT_EQ(NameRule::PlaceCovered(QStringLiteral("Sao Paulo"), QStringLiteral("S\u00E3o")).value_or(-1), 3);
  EXPECT_EQ(NameRule::PlaceCovered(QStringLiteral("Istanbul"), QStringLiteral("\u0130st")).value_or(-1), 3);
}

// The atlas's builder wrote down how it writes each letter of its sources plain: the program
// folds each text as the builder's plain text, so that a name typed as its sources write it is
// found. Rows whose text holds a mark that is a letter of its script (which the builder drops,
// and whose names it never keeps) are not the atlas's letters.
TEST(AtlasNames, ThePlainLettersAreTheAtlasBuildersOwn) {
  QFile file(QStringLiteral(VANTREL_TESTS_DIR "/tools/plain-letters.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.front(), QStringLiteral("Text\tPlain"));
  const auto ownMark = [](const QString& text) {
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
      if (c.isMark() && c.script() != QChar::Script_Inherited) return true;
    }
    return false;
  };
  int compared = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList columns = lines[i].split(u'\t');
    ASSERT_EQ(columns.size(), 2) << "line " << i + 1;
    if (ownMark(columns[0])) continue;
    ++compared;
    EXPECT_EQ(NameRule::PlaceFolded(columns[0]), NameRule::PlaceFolded(columns[1]))
        << "line " << i + 1 << ": " << columns[0].toStdString() << " written plain as " << columns[1].toStdString();
  }
  EXPECT_GT(compared, 20);
}

// One range for every page: the entry screen's.
TEST(AtlasNames, OneRangeForZoneAndCoordinates) {
  for (const char* zone : {"+14.00", "-12.00", "+05.30", " 05.45"}) EXPECT_TRUE(EntryRules::GmtFieldPasses(QString::fromLatin1(zone))) << zone;
  for (const char* zone : {"+14.01", "-12.30", "-14.00", "+05.60", "+5.30"}) EXPECT_FALSE(EntryRules::GmtFieldPasses(QString::fromLatin1(zone))) << zone;
  EXPECT_TRUE(EntryRules::LatitudePasses(QStringLiteral("090:00")));
  EXPECT_FALSE(EntryRules::LatitudePasses(QStringLiteral("090:01")));
  EXPECT_TRUE(EntryRules::LongitudeFieldPasses(QStringLiteral("179:59")));
  EXPECT_FALSE(EntryRules::LongitudeFieldPasses(QStringLiteral("180:00")));
  EXPECT_EQ(EntryRules::StoredZone(QStringLiteral(" 05.45")), QStringLiteral("+05.45"));
  EXPECT_EQ(EntryRules::StoredCoordinate(QStringLiteral("028:37")), QStringLiteral("02837"));
  // A place's stored form is its one check: in range and of the stored length, or nothing.
  const struct {
    std::optional<QString> (*stored)(const QString&);
    const char* box;
    const char* written;  // nullptr: refused
  } forms[] = {
      {EntryRules::StoredLatitude, "090:00", "09000"},   {EntryRules::StoredLatitude, "090:01", nullptr},
      {EntryRules::StoredLatitude, "02837", nullptr},    {EntryRules::StoredLatitude, "0028:37", nullptr},
      {EntryRules::StoredLongitude, "179:59", "17959"},  {EntryRules::StoredLongitude, "180:00", nullptr},
      {EntryRules::StoredLongitude, "075:60", nullptr},  {EntryRules::StoredZone, "-12.00", "-12.00"},
      {EntryRules::StoredZone, "+14.01", nullptr},       {EntryRules::StoredZone, "+05.60", nullptr},
  };
  for (const auto& f : forms) {
    const std::optional<QString> want = f.written ? std::optional<QString>(QString::fromLatin1(f.written)) : std::nullopt;
    EXPECT_EQ(f.stored(QString::fromLatin1(f.box)), want) << f.box;
  }
  EXPECT_EQ(EntryRules::CoordinateText(QStringLiteral("945")), QStringLiteral("009:45"));
}

// ---- Look-ups and writes ----

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override { atlas_.Open(); }
  qint64 Key(const QString& country) { return atlas_.CountryNamed(country).value().key; }
  Atlas::PlaceFields Fields(const QString& name, const QString& country, const QString& zone = QStringLiteral("+05.30")) const {
    return {name, QStringLiteral("023:11"), QStringLiteral("075:47"), QStringLiteral("N"), QStringLiteral("E"), zone, 0, country};
  }

  // What the atlas keeps after its own writes is what a fresh read of the file finds.
  void ExpectAsRead() {
    Atlas fresh(db_);
    fresh.Open();
    ASSERT_EQ(fresh.Countries().size(), atlas_.Countries().size());
    for (const Atlas::Country& c : fresh.Countries()) {
      EXPECT_EQ(PlaceNames(atlas_, c.key), PlaceNames(fresh, c.key)) << c.name.toStdString();
    }
    EXPECT_EQ(atlas_.PlaceTotal(), fresh.PlaceTotal());
  }

  Database db_ = LookupDatabase();
  Atlas atlas_{db_};
};

TEST_F(AtlasTest, TheSameTextGivesTheSameAnswerEverywhere) {
  for (const QString& typed : {QStringLiteral("India"), QStringLiteral("India "), QStringLiteral(" INDIA "),
                               QStringLiteral("\uFF29\uFF4E\uFF44\uFF49\uFF41")}) {
    const std::optional<Atlas::Country> named = atlas_.CountryNamed(typed);
    ASSERT_TRUE(named) << typed.toStdString();
    EXPECT_EQ(named->name, QStringLiteral("India"));
    EXPECT_EQ(atlas_.CountryBeginningWith(typed)->key, named->key);
    EXPECT_EQ(PlaceNames(atlas_, named->key), (QStringList{"Hyderabad", "Ujjain"}));
    EXPECT_EQ(atlas_.PlaceBeginningWith(QStringLiteral(" ujj"), named->key)->name, QStringLiteral("Ujjain"));
  }
  // A beginning is no name ("PAK" is one: Pakistan's code).
  EXPECT_EQ(atlas_.CountryBeginningWith(QStringLiteral("paki"))->name, QStringLiteral("Pakistan"));
  EXPECT_FALSE(atlas_.CountryNamed(QStringLiteral("paki")));
  EXPECT_FALSE(atlas_.CountryBeginningWith(QStringLiteral("  ")));
  QStringList countries;
  for (const Atlas::Country& c : atlas_.Countries()) countries << c.name;
  EXPECT_EQ(countries, (QStringList{"Atlantis", "India", "Pakistan"}));
  const QList<Atlas::PlaceName> hyderabads = atlas_.PlacesNamed(QStringLiteral("HYDERABAD "));
  ASSERT_EQ(hyderabads.size(), 2);
  EXPECT_EQ(hyderabads[0].country, QStringLiteral("India"));
  EXPECT_EQ(hyderabads[1].country, QStringLiteral("Pakistan"));
  EXPECT_EQ(atlas_.PlaceTotal(), 3);
  EXPECT_EQ(atlas_.PositionOf(hyderabads[1].key), 1);
  EXPECT_EQ(atlas_.PlacesFrom(1, 5).size(), 2);
}

// The place Save of both windows: one rule for names, coordinates, zone and country; Add
// refuses a name the country holds, Modify writes the row chosen, Replace corrects the row of
// the name. Every refusal says what to do, and leaves the atlas as it was.
TEST_F(AtlasTest, APlaceIsSavedByOneRule) {
  QSignalSpy changed(&atlas_, &Atlas::Changed);
  const Atlas::Written added = atlas_.SavePlace(Fields(QStringLiteral(" Nagda "), QStringLiteral("lemuria")), Atlas::PlaceWrite::Add);
  ASSERT_TRUE(added.refusal);
  EXPECT_TRUE(added.refusal->text.startsWith(QStringLiteral("lemuria is not a listed country")));
  EXPECT_EQ(changed.count(), 0);

  const Atlas::Written saved = atlas_.SavePlace(Fields(QStringLiteral(" Nagda "), QStringLiteral("india ")), Atlas::PlaceWrite::Add);
  ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT City || '|' || Country || '|' || GMTDIFF FROM City WHERE rowid = ?"), {*saved.key}),
            QStringList{"Nagda|India|+05.30"});

  struct Refusal {
    Atlas::PlaceFields fields;
    Atlas::PlaceWrite how;
    Atlas::Refused::Field field;
    const char* told;
  } refusals[] = {
      {Fields(QStringLiteral("NAGDA"), QStringLiteral("India")), Atlas::PlaceWrite::Add, Atlas::Refused::Field::Name,
       "is already listed as 'Nagda' in India"},
      {Fields(QString(), QStringLiteral("India")), Atlas::PlaceWrite::Replace, Atlas::Refused::Field::Name,
       "The place has no name. Please type"},
      {Fields(QStringLiteral("Nagda"), QString()), Atlas::PlaceWrite::Replace, Atlas::Refused::Field::Country,
       "No country is chosen"},
      {Fields(QStringLiteral("Nagda"), QStringLiteral("India"), QStringLiteral("-14.00")), Atlas::PlaceWrite::Replace,
       Atlas::Refused::Field::Zone, "-14.00"},
  };
  for (const Refusal& r : refusals) {
    const Atlas::Written written = atlas_.SavePlace(r.fields, r.how);
    ASSERT_TRUE(written.refusal) << r.told;
    EXPECT_EQ(written.refusal->field, r.field) << r.told;
    EXPECT_TRUE(written.refusal->text.contains(QString::fromUtf8(r.told))) << written.refusal->text.toStdString();
  }
  Atlas::PlaceFields far = Fields(QStringLiteral("Nagda"), QStringLiteral("India"));
  far.longitude = QStringLiteral("180:00");
  EXPECT_EQ(atlas_.SavePlace(far, Atlas::PlaceWrite::Replace).refusal->field, Atlas::Refused::Field::Longitude);
  EXPECT_EQ(changed.count(), 1);

  // Replace corrects the row of the name, Modify the row chosen.
  Atlas::PlaceFields again = Fields(QStringLiteral("nagda"), QStringLiteral("India"), QStringLiteral("+05.00"));
  EXPECT_EQ(atlas_.SavePlace(again, Atlas::PlaceWrite::Replace).key, saved.key);
  EXPECT_EQ(atlas_.PlaceAt(*saved.key)->zone, QStringLiteral("+05.00"));
  const qint64 ujjain = atlas_.PlaceNamed(QStringLiteral("Ujjain"), Key(QStringLiteral("India")))->key;
  const Atlas::Written clash = atlas_.SavePlace(Fields(QStringLiteral("Nagda"), QStringLiteral("India")), Atlas::PlaceWrite::Modify, ShownPlace(atlas_, ujjain));
  ASSERT_TRUE(clash.refusal);
  Atlas::PlaceFields moved = Fields(QStringLiteral("Ujjain"), QString());
  moved.country = Key(QStringLiteral("Pakistan"));
  EXPECT_FALSE(atlas_.SavePlace(moved, Atlas::PlaceWrite::Modify, ShownPlace(atlas_, ujjain)).refusal);
  EXPECT_EQ(atlas_.PlaceAt(ujjain)->countryName, QStringLiteral("Pakistan"));
  EXPECT_EQ(atlas_.PlaceCount(Key(QStringLiteral("India"))), 2);
  EXPECT_FALSE(atlas_.DeletePlace(ShownPlace(atlas_, ujjain)).refusal);
  EXPECT_TRUE(atlas_.DeletePlace(ShownPlace(atlas_, ujjain)).refusal);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM City")), QStringList{"3"});
  ExpectAsRead();
}

// Countries: added, renamed with every spelling of their places, deleted only when empty;
// each write is announced, after it is committed, to every listener.
TEST_F(AtlasTest, ACountryIsRenamedWithItsPlaces) {
  db_.Execute(QStringLiteral("INSERT INTO City (City, Country, GMTDIFF) VALUES ('Nagda', 'INDIA', '+05.30')"));
  QSignalSpy changed(&atlas_, &Atlas::Changed);
  QSignalSpy renamed(&atlas_, &Atlas::CountryRenamed);
  const qint64 india = Key(QStringLiteral("India"));
  EXPECT_EQ(atlas_.PlaceCount(india), 3);
  EXPECT_TRUE(atlas_.AddCountry(QStringLiteral("\uFF29\uFF4E\uFF44\uFF49\uFF41"), QStringLiteral("+05.30")).refusal);
  EXPECT_TRUE(atlas_.AddCountry(QStringLiteral("Pakistan\u200E"), QStringLiteral("+05.00")).refusal->text.contains(QStringLiteral("U+200E")));
  const Atlas::Written bharat = atlas_.ChangeCountry(ShownCountry(atlas_, india), QStringLiteral(" Bharat "), QStringLiteral("+05.30"));
  ASSERT_FALSE(bharat.refusal) << bharat.refusal->text.toStdString();
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed[0], (QVariantList{"India", "Bharat"}));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT DISTINCT Country FROM City WHERE Country <> 'Pakistan'")), QStringList{"Bharat"});
  EXPECT_TRUE(atlas_.ChangeCountry(ShownCountry(atlas_, india), QStringLiteral("pakistan"), QStringLiteral("+05.30")).refusal);
  const Atlas::Written inUse = atlas_.DeleteCountry(ShownCountry(atlas_, india));
  ASSERT_TRUE(inUse.refusal);
  EXPECT_TRUE(inUse.refusal->text.contains(QStringLiteral("3 places lie in it"))) << inUse.refusal->text.toStdString();
  EXPECT_FALSE(atlas_.DeleteCountry(ShownCountry(atlas_, Key(QStringLiteral("Atlantis")))).refusal);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(atlas_.CountryNamed(QStringLiteral("Hyperborea")));
  ExpectAsRead();
}

// ---- Older atlases and files that cannot be written ----

// The shipped atlas, copied into a folder of its own.
class ShippedAtlasTest : public ::testing::Test {
 protected:
  QString Copy() { return program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")); }
  // The built names file copied in. It must hold each place's point and people, as the
  // look-ups need them: a build that left them out is a fault of the build.
  void CopyNamesFile() {
    const QString path = program_.Copy(QStringLiteral("EPHE/COMMON/NAMES.Dat"));
    const Database names = Database::OpenReadOnly(path);
    ASSERT_TRUE(names.ColumnsOf(QStringLiteral("Place")).contains(QStringLiteral("People")))
        << "the built NAMES.Dat holds no points and people of places";
  }
  static qint64 Count(const Database& db, const char* table) {
    return db.FirstValue(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))->toLongLong();
  }
  ProgramFixture program_;
};

// An atlas from an earlier version, or edited by hand, built here from the shipped one: names
// with blanks around them, cities spelling their country otherwise, twins of one name, a
// country's cities under a name it no longer bears. At open each row becomes usable, and
// nothing is lost.
TEST_F(ShippedAtlasTest, AnOlderAtlasIsMadeUsableAndNothingIsLost) {
  const QString path = Copy();
  qint64 countries = 0;
  qint64 cities = 0;
  {
    Database db = Database::Open(path);
    db.Execute(QStringLiteral("UPDATE City SET City = City || '  ' WHERE City = 'Yaren'"));
    db.Execute(QStringLiteral("UPDATE Country SET Name = 'Tuvalu ' WHERE Name = 'Tuvalu'"));
    db.Execute(QStringLiteral("UPDATE City SET Country = 'Tuvalu ' WHERE Country = 'Tuvalu'"));
    db.Execute(QStringLiteral("UPDATE Country SET Name = 'Nauru  ' WHERE Name = 'Nauru'"));
    db.Execute(QStringLiteral("UPDATE City SET Country = 'CHILE' WHERE rowid IN (SELECT rowid FROM City WHERE Country = 'Chile' LIMIT 3)"));
    db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('CHILE', '+05.00')"));
    db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Malta', '+01.00')"));
    db.Execute(QStringLiteral("UPDATE City SET Country = 'Lemuria' WHERE rowid IN (SELECT rowid FROM City WHERE Country = 'Fiji' LIMIT 2)"));
    db.Execute(QStringLiteral("DROP INDEX CityCountry"));
    countries = Count(db, "Country");
    cities = Count(db, "City");
  }
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  EXPECT_EQ(Count(db, "City"), cities);
  EXPECT_EQ(Count(db, "Country"), countries + 1) << "the country the two cities name is listed";
  EXPECT_TRUE(atlas.MissingIndexes().isEmpty());
  EXPECT_EQ(Column(db, QStringLiteral("SELECT count(*) FROM City WHERE City <> trim(City) OR Country <> trim(Country)")),
            QStringList{"0"});
  EXPECT_EQ(Column(db, QStringLiteral("SELECT count(*) FROM Country WHERE Name <> trim(Name)")), QStringList{"0"});
  // Every City row is in the place list of a country.
  qint64 listed = 0;
  for (const Atlas::Country& c : atlas.Countries()) listed += atlas.PlaceCount(c.key);
  EXPECT_EQ(listed, cities);

  // Twins: the zone and the places of the row chosen.
  QList<Atlas::Country> chiles;
  for (const Atlas::Country& c : atlas.Countries()) {
    if (NameRule::Folded(c.name) == QStringLiteral("chile")) chiles << c;
  }
  ASSERT_EQ(chiles.size(), 2);
  const Atlas::Country upper = chiles[0].name == QStringLiteral("CHILE") ? chiles[0] : chiles[1];
  EXPECT_EQ(atlas.CountryNamed(QStringLiteral("CHILE"))->zone, QStringLiteral("+05.00"));
  EXPECT_EQ(atlas.CountryNamed(QStringLiteral("Chile"))->zone, QStringLiteral("-04.00"));
  EXPECT_EQ(atlas.PlaceCount(upper.key), 3);
  // A stray twin with no places of its own is deleted alone; the other keeps its places.
  QList<qint64> maltas;
  for (const Atlas::Country& c : atlas.Countries()) {
    if (c.name == QStringLiteral("Malta")) maltas << c.key;
  }
  ASSERT_EQ(maltas.size(), 2);
  const qint64 places = atlas.PlaceCount(maltas[0]);
  EXPECT_GT(places, 0);
  // Each twin's zone changes on its own, its name kept.
  EXPECT_FALSE(atlas.ChangeCountry(ShownCountry(atlas, maltas[1]), QStringLiteral("Malta"), QStringLiteral("+02.00")).refusal);
  EXPECT_EQ(atlas.CountryAt(maltas[0])->zone, QStringLiteral("+01.00"));
  EXPECT_FALSE(atlas.DeleteCountry(ShownCountry(atlas, maltas[1])).refusal);
  EXPECT_EQ(atlas.PlaceCount(atlas.CountryNamed(QStringLiteral("Malta"))->key), places);
  // Each place chosen is deleted on its own.
  const qint64 nauru = atlas.CountryNamed(QStringLiteral("Nauru"))->key;
  EXPECT_GT(atlas.PlaceCount(nauru), 0);
  const std::optional<Atlas::Place> yaren = atlas.PlaceNamed(QStringLiteral("Yaren"), nauru);
  ASSERT_TRUE(yaren);
  EXPECT_FALSE(atlas.DeletePlace(ShownPlace(atlas, yaren->key)).refusal);
  EXPECT_EQ(Count(db, "City"), cities - 1);
}

// A stored DDDMM coordinate in degrees, south and west below zero.
static double Degrees(const QString& dddmm, const QString& side) {
  const double value = dddmm.left(3).toDouble() + dddmm.mid(3, 2).toDouble() / 60;
  return side == QStringLiteral("S") || side == QStringLiteral("W") ? -value : value;
}

// The place a country and a place typed find, as Enter in the two boxes does; a failure of the
// test says which box found nothing.
static std::optional<Atlas::Place> FoundBy(Atlas& atlas, const QString& country, const QString& typed) {
  const std::optional<Atlas::Country> in = atlas.CountryBeginningWith(country);
  if (!in) {
    ADD_FAILURE() << "no country";
    return std::nullopt;
  }
  std::optional<Atlas::Place> place = atlas.PlaceBeginningWith(typed, in->key);
  if (!place) ADD_FAILURE() << "not in database";
  return place;
}

// A place found stands at the city's own point, within five minutes, and at its zone.
static void ExpectAt(const Atlas::Place& place, double latitude, double longitude, const char* zone) {
  constexpr double kFiveMinutes = 5.0 / 60;
  EXPECT_NEAR(Degrees(place.latitude, place.ns), latitude, kFiveMinutes) << place.name.toStdString();
  EXPECT_NEAR(Degrees(place.longitude, place.ew), longitude, kFiveMinutes) << place.name.toStdString();
  EXPECT_EQ(place.zone, QString::fromLatin1(zone)) << place.name.toStdString();
}

// A plain name typed in its country finds the place people mean by it, the most populous of
// that name, as an exact name and as a beginning alike; the cities' own coordinates, to a
// tenth of a degree.
TEST_F(ShippedAtlasTest, APlainNameFindsThePlacePeopleMean) {
  Database db = Database::OpenReadOnly(Copy());
  Atlas atlas(db);
  atlas.Open();
  struct Case {
    const char* typed;
    const char* country;
    double latitude;   // north
    double longitude;  // east
  };
  for (const Case& c : {Case{"Perth", "Australia", -31.95, 115.86}, Case{"hamilton", "Canada", 43.26, -79.87},
                        Case{"Portland", "United States", 45.52, -122.68},
                        Case{"COLUMBUS", "United States", 39.96, -83.00}}) {
    SCOPED_TRACE(c.typed);
    const qint64 country = atlas.CountryNamed(QString::fromLatin1(c.country))->key;
    const std::optional<Atlas::Place> place = atlas.PlaceNamed(QString::fromLatin1(c.typed), country);
    ASSERT_TRUE(place);
    EXPECT_EQ(NameRule::Folded(place->name), NameRule::Folded(QString::fromLatin1(c.typed)));
    EXPECT_NEAR(Degrees(place->latitude, place->ns), c.latitude, 0.1);
    EXPECT_NEAR(Degrees(place->longitude, place->ew), c.longitude, 0.1);
    EXPECT_EQ(atlas.PlaceBeginningWith(QString::fromLatin1(c.typed), country)->key, place->key);
  }
}

// A country stands for the place the atlas stores first, its most populous, though its list
// reads by name: a place added later never goes before it, and once it is deleted the next
// stored stands in its stead. A country of no place stands for none.
TEST_F(ShippedAtlasTest, ACountryStandsForItsFirstStoredPlace) {
  Database db = Database::Open(Copy());
  Atlas atlas(db);
  atlas.Open();
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const auto first = [&atlas, india] {
    return atlas.PlaceAt(atlas.FirstPlaceOf(india).value_or(0)).value_or(Atlas::Place{}).name;
  };
  EXPECT_EQ(first(), QStringLiteral("Mumbai"));
  EXPECT_NE(atlas.PlacesOf(india).value(0).name, QStringLiteral("Mumbai"));
  const Atlas::PlaceFields aaron{QStringLiteral("Aaronpur"), QStringLiteral("023:11"), QStringLiteral("075:47"),
                                 QStringLiteral("N"),        QStringLiteral("E"),      QStringLiteral("+05.30"),
                                 0,                          QStringLiteral("India")};
  ASSERT_FALSE(atlas.SavePlace(aaron, Atlas::PlaceWrite::Add).refusal);
  EXPECT_EQ(first(), QStringLiteral("Mumbai"));
  ASSERT_FALSE(atlas.DeletePlace(ShownPlace(atlas, *atlas.FirstPlaceOf(india))).refusal);
  const std::optional<qint64> next = atlas.FirstPlaceOf(india);
  ASSERT_TRUE(next);
  const QList<Atlas::PlaceName> left = atlas.PlacesOf(india);
  EXPECT_TRUE(std::all_of(left.cbegin(), left.cend(), [&next](const Atlas::PlaceName& p) { return p.key >= *next; }));
  ASSERT_FALSE(atlas.AddCountry(QStringLiteral("Vantrelland"), QStringLiteral("+01.00")).refusal);
  EXPECT_FALSE(atlas.FirstPlaceOf(atlas.CountryNamed(QStringLiteral("Vantrelland"))->key));
  EXPECT_FALSE(atlas.FirstPlaceOf(0));
}

// The entry screen's Enter on the shipped atlas: the country typed (CountryBeginningWith, which
// takes a name in full first), then the place typed (PlaceBeginningWith, likewise), give the
// city people mean by the names on their birth records, typed as they write them, at its own
// coordinates (to a few minutes) and zone.
TEST_F(ShippedAtlasTest, TheNamesPeopleWriteFindThePlaceTheyMean) {
  Database db = Database::OpenReadOnly(Copy());
  // A former name of a city under a million people is found whole by the names file.
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  Atlas atlas(db);
  atlas.Open();
  struct Case {
    const char16_t* country;
    const char16_t* place;
    double latitude;   // north
    double longitude;  // east
    const char* zone;
  };
  const Case cases[] = {
      // Former names on Indian birth records.
      {u"India", u"Bangalore", 12.972, 77.594, "+05.30"},
      {u"India", u"Bombay", 19.073, 72.883, "+05.30"},
      {u"India", u"Madras", 13.088, 80.278, "+05.30"},
      {u"India", u"Calcutta", 22.563, 88.363, "+05.30"},
      {u"India", u"Baroda", 22.299, 73.208, "+05.30"},
      {u"India", u"Poona", 18.520, 73.855, "+05.30"},
      {u"India", u"Benares", 25.317, 83.010, "+05.30"},
      {u"India", u"Allahabad", 25.445, 81.843, "+05.30"},
      {u"India", u"Trivandrum", 8.486, 76.949, "+05.30"},
      // A plain name: the city, not a village the population source overcounts.
      {u"India", u"Gorakhpur", 26.766, 83.369, "+05.30"},
      // Local names, with their letters typed.
      {u"Germany", u"M\u00FCnchen", 48.137, 11.575, "+01.00"},
      {u"Germany", u"K\u00F6ln", 50.933, 6.950, "+01.00"},
      {u"Germany", u"Frankfurt", 50.116, 8.684, "+01.00"},
      {u"Germany", u"Halle", 51.482, 11.979, "+01.00"},
      {u"Brazil", u"S\u00E3o Paulo", -23.548, -46.636, "-03.00"},
      {u"Mexico", u"Quer\u00E9taro", 20.588, -100.388, "-06.00"},
      {u"Mexico", u"Juarez", 31.720, -106.461, "-07.00"},
      {u"Mexico", u"Canc\u00FAn", 21.174, -86.847, "-05.00"},
      {u"Italy", u"Milano", 45.464, 9.190, "+01.00"},
      {u"Austria", u"Wien", 48.208, 16.372, "+01.00"},
      // Countries by the names people write.
      {u"Turkey", u"\u0130stanbul", 41.014, 28.950, "+03.00"},
      {u"T\u00FCrkiye", u"Istanbul", 41.014, 28.950, "+03.00"},
      {u"UK", u"London", 51.509, -0.126, "+00.00"},
      {u"USA", u"Chicago", 41.850, -87.650, "-06.00"},
      {u"United States", u"Washington", 38.895, -77.036, "-05.00"},
      {u"Czech Republic", u"Praha", 50.088, 14.421, "+01.00"},
      {u"Russia", u"Leningrad", 59.939, 30.314, "+03.00"},
      {u"Burma", u"Rangoon", 16.805, 96.156, "+06.30"},
      {u"Vietnam", u"Saigon", 10.823, 106.630, "+07.00"},
  };
  for (const Case& c : cases) {
    const QString country = QString::fromUtf16(c.country);
    const QString typed = QString::fromUtf16(c.place);
    SCOPED_TRACE(country.toStdString() + " + " + typed.toStdString());
    const std::optional<Atlas::Place> place = FoundBy(atlas, country, typed);
    if (!place) continue;
    ExpectAt(*place, c.latitude, c.longitude, c.zone);
  }
  // "UK" and "US" are never a beginning of Ukraine or Uruguay.
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("UK"))->name, QStringLiteral("United Kingdom"));
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("US"))->name, QStringLiteral("United States"));
}

// A name written on an older birth record, or typed as people type it, in its country: the
// place meant, at its coordinates (within 5 minutes) and zone, by the name the atlas lists,
// by the loose key or by one of the names GeoNames knows for it; before any place the text only
// begins. The countries by their names in their own language and their former names; codes
// are no countries, and a former country now several is none of them.
TEST_F(ShippedAtlasTest, EveryNamePeopleWriteFindsItsPlaceAndCountry) {
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  Database db = Database::OpenReadOnly(Copy());
  Atlas atlas(db);
  atlas.Open();
  struct Case {
    const char16_t* country;
    const char16_t* place;
    const char16_t* listed;  // the atlas's name shown; nullptr: any
    double latitude;         // north
    double longitude;        // east
    const char* zone;
  };
  const Case cases[] = {
      {u"Ukraine", u"Lugansk", u"Luhansk", 48.567, 39.317, "+02.00"},
      {u"Russia", u"Ordzhonikidze", nullptr, 43.037, 44.668, "+03.00"},
      {u"Russia", u"Chkalov", nullptr, 51.773, 55.099, "+05.00"},
      {u"Ukraine", u"Chornomorsk", nullptr, 46.302, 30.655, "+02.00"},
      {u"India", u"Kashi", u"Varanasi", 25.317, 83.010, "+05.30"},
      {u"India", u"Nowgong", nullptr, 26.350, 92.683, "+05.30"},
      {u"Poland", u"Danzig", u"Gdansk", 54.352, 18.646, "+01.00"},
      {u"China", u"Mukden", u"Shenyang", 41.792, 123.433, "+08.00"},
      {u"Turkey", u"Constantinople", u"Istanbul", 41.014, 28.950, "+03.00"},
      {u"Russia", u"Ekaterinburg", u"Yekaterinburg", 56.852, 60.612, "+05.00"},
      {u"Saudi Arabia", u"Mecca", nullptr, 21.427, 39.826, "+03.00"},
      {u"India", u"Ootacamund", nullptr, 11.413, 76.695, "+05.30"},
      {u"India", u"Udhagamandalam", nullptr, 11.413, 76.695, "+05.30"},
      {u"India", u"Bhilsa", u"Vidisha", 23.524, 77.810, "+05.30"},
      {u"India", u"Broach", u"Bharuch", 21.695, 72.981, "+05.30"},
      {u"Germany", u"Koeln", nullptr, 50.933, 6.950, "+01.00"},
      {u"Switzerland", u"Zuerich", nullptr, 47.367, 8.550, "+01.00"},
      {u"Haiti", u"Port au Prince", u"Port-au-Prince", 18.539, -72.335, "-05.00"},
      {u"Kazakhstan", u"Alma Ata", nullptr, 43.257, 76.928, "+05.00"},
      {u"China", u"Xian", u"Xi'an", 34.258, 108.929, "+08.00"},
      {u"Russia", u"St Petersburg", u"Saint Petersburg", 59.939, 30.314, "+03.00"},
      {u"Ukraine", u"Dniprodzerzhynsk", nullptr, 48.511, 34.602, "+02.00"},
      {u"Ukraine", u"Kamianske", u"Kamianske", 48.511, 34.602, "+02.00"},
      {u"China", u"Kuldja", u"Ghulja", 43.915, 81.322, "+08.00"},
      {u"China", u"Ghulja", u"Ghulja", 43.915, 81.322, "+08.00"},
  };
  for (const Case& c : cases) {
    const QString country = QString::fromUtf16(c.country);
    const QString typed = QString::fromUtf16(c.place);
    SCOPED_TRACE(country.toStdString() + " + " + typed.toStdString());
    // Enter and a command alike: a whole name before a beginning.
    const std::optional<Atlas::Place> place = FoundBy(atlas, country, typed);
    if (!place) continue;
    EXPECT_EQ(atlas.PlaceNamed(typed, place->country).value_or(Atlas::Place{}).key, place->key);
    if (c.listed) {
      EXPECT_EQ(place->name, QString::fromUtf16(c.listed));
    }
    ExpectAt(*place, c.latitude, c.longitude, c.zone);
  }
  // Another name tells itself; the atlas's own name, written loosely or not, does not.
  const qint64 poland = atlas.CountryNamed(QStringLiteral("Poland"))->key;
  EXPECT_EQ(atlas.PlaceNamed(QStringLiteral("DANZIG"), poland).value_or(Atlas::Place{}).otherName, QStringLiteral("DANZIG"));
  EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Gdansk"), poland)->otherName.isEmpty());
  // Other names are matched whole, never begun, and never in another country.
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  EXPECT_FALSE(atlas.PlaceNamed(QStringLiteral("Danzi"), poland));
  EXPECT_NE(atlas.PlaceBeginningWith(QStringLiteral("Danzi"), poland).value_or(Atlas::Place{}).name, QStringLiteral("Gdansk"));
  EXPECT_FALSE(atlas.PlaceNamed(QStringLiteral("Danzig"), india));
  // A beginning keeps the strict folding: "Bue" stays a place beginning so.
  const qint64 argentina = atlas.CountryNamed(QStringLiteral("Argentina"))->key;
  EXPECT_TRUE(atlas.PlaceBeginningWith(QStringLiteral("Bue"), argentina)->name.startsWith(QStringLiteral("Bue")));

  struct CountryCase {
    const char16_t* typed;
    const char* country;  // nullptr: none
  };
  for (const CountryCase& c : {CountryCase{u"Deutschland", "Germany"}, CountryCase{u"España", "Spain"},
                               CountryCase{u"Polska", "Poland"}, CountryCase{u"Brasil", "Brazil"},
                               CountryCase{u"Bharat", "India"}, CountryCase{u"Siam", "Thailand"},
                               CountryCase{u"Zaire", "Congo, The Democratic Republic of the"},
                               CountryCase{u"Formosa", "Taiwan"}, CountryCase{u"UK", "United Kingdom"},
                               CountryCase{u"The Gambia", "Gambia"}, CountryCase{u"Oesterreich", "Austria"},
                               CountryCase{u"Jugoslavija", nullptr}, CountryCase{u"Yugoslavia", nullptr}}) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    const std::optional<Atlas::Country> named = atlas.CountryNamed(typed);
    EXPECT_EQ(named.value_or(Atlas::Country{}).name, QString::fromLatin1(c.country ? c.country : ""));
    EXPECT_EQ(atlas.CountryBeginningWith(typed).value_or(Atlas::Country{}).name, named.value_or(Atlas::Country{}).name);
  }
  // No text is taken for an ISO code: each is the first country it begins, in list order.
  for (const char* code : {"Ch", "Ma", "Se", "Za", "SA", "NI"}) {
    const QString typed = QString::fromLatin1(code);
    SCOPED_TRACE(code);
    QString first;
    for (const Atlas::Country& c : atlas.Countries()) {
      if (NameRule::PlaceFolded(c.name).startsWith(NameRule::PlaceFolded(typed))) {
        first = c.name;
        break;
      }
    }
    EXPECT_EQ(atlas.CountryBeginningWith(typed).value_or(Atlas::Country{}).name, first);
  }
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("Ch"))->name, QStringLiteral("Chad"));
  // A name in the country's language or a former one is whole only.
  EXPECT_NE(atlas.CountryBeginningWith(QStringLiteral("Deutsch")).value_or(Atlas::Country{}).name, QStringLiteral("Germany"));
}

// Without the file of other names the atlas answers by its own names; a place the user
// deleted is found by none of its other names; a read of the file that fails partway is as no
// file for that look-up, told once, never the atlas's failure, and the file is read again at
// the next.
TEST_F(ShippedAtlasTest, OtherNamesNeedTheirFileAndTheirPlace) {
  Database db = Database::Open(Copy());
  Atlas atlas(db);
  atlas.Open();
  const qint64 poland = atlas.CountryNamed(QStringLiteral("Poland"))->key;
  EXPECT_FALSE(atlas.PlaceNamed(QStringLiteral("Danzig"), poland)) << "no NAMES.Dat";
  EXPECT_TRUE(NameMatch::OtherNamesNotice());
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  const std::optional<Atlas::Place> gdansk = atlas.PlaceNamed(QStringLiteral("Danzig"), poland);
  ASSERT_TRUE(gdansk);
  EXPECT_EQ(gdansk->name, QStringLiteral("Gdansk"));
  EXPECT_FALSE(NameMatch::OtherNamesNotice());
  {
    const QString names = ReadFailure::ConnectionTo(QStringLiteral("NAMES.Dat"));
    ASSERT_FALSE(names.isEmpty());
    const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
    const ReadFailure failure(names, 0, ReadFailure::Strikes::Onwards, 1);
    EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("Kashi"), india).value_or(Atlas::Place{}).name,
              QStringLiteral("Kashipur"));
    EXPECT_TRUE(NameMatch::OtherNamesNotice());
  }
  EXPECT_EQ(atlas.PlaceNamed(QStringLiteral("Danzig"), poland).value_or(Atlas::Place{}).key, gdansk->key);
  ASSERT_FALSE(atlas.DeletePlace(ShownPlace(atlas, gdansk->key)).refusal);
  EXPECT_NE(atlas.PlaceNamed(QStringLiteral("Danzig"), poland).value_or(Atlas::Place{}).key, gdansk->key);
}

// The beginnings of the largest places stay theirs, and a place's own name typed whole is
// that place; with the names file, other names whole before a lesser beginning, and a name of
// another country told, not taken.
TEST_F(ShippedAtlasTest, ABeginningStaysThePlacePeopleMean) {
  Database db = Database::OpenReadOnly(Copy());
  Atlas atlas(db);
  atlas.Open();
  struct Case {
    const char* country;
    const char* typed;
    const char* meant;  // the atlas's name, or "elsewhere: place, country"
  };
  const auto meant = [&atlas](const Case& c) {
    const Atlas::PlaceAnswer answer =
        atlas.PlaceMeant(QString::fromUtf8(c.typed), atlas.CountryNamed(QString::fromUtf8(c.country)).value().key);
    if (answer.elsewhere) return QStringLiteral("elsewhere: %1, %2").arg(answer.elsewhere->name, answer.elsewhere->country);
    return answer.place.value_or(Atlas::Place{}).name;
  };
  for (const Case& c : {Case{"Philippines", "Man", "Manila"}, Case{"China", "Shan", "Shanghai"},
                        Case{"Netherlands", "Til", "Tilburg"}, Case{"Germany", "Han", "Hannover"},
                        Case{"United Kingdom", "Lon", "London"}, Case{"Cote d'Ivoire", "Man", "Man"},
                        Case{"India", "Mum", "Mumbai"}, Case{"Japan", "Tok", "Tokyo"}}) {
    EXPECT_EQ(meant(c), QString::fromUtf8(c.meant)) << c.country << " + " << c.typed;
  }
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  for (const Case& c : {Case{"India", "Kashi", "Varanasi"}, Case{"China", "Xian", "Xi'an"},
                        Case{"Brazil", "Rio", "Rio de Janeiro"}, Case{"Ukraine", "Lugansk", "Luhansk"},
                        Case{"Poland", "Danzig", "Gdansk"}, Case{"Poland", "Lwow", "elsewhere: Lviv, Ukraine"},
                        Case{"India", "Lahore", "elsewhere: Lahore, Pakistan"}, Case{"United Kingdom", "Lon", "London"},
                        Case{"United States", "Bat", "Baton Rouge"}, Case{"Japan", "Tachikawa", "Tachikawa"},
                        Case{"Japan", "Fuchu", "Fuchu"}, Case{"India", "Chhapra", "Chapra"},
                        Case{"Norway", "Tromsoe", "Tromso"}, Case{"Belgium", "St-Niklaas", "Sint-Niklaas"},
                        Case{"Mexico", "Cd. Juarez", "Ciudad Juarez"}, Case{"Germany", "Koeln", "Koln"}}) {
    EXPECT_EQ(meant(c), QString::fromUtf8(c.meant)) << c.country << " + " << c.typed;
  }
  // A former name that records carry is a row of its own at the city's point.
  for (const Case& c : {Case{"Ukraine", "Stanislav", "Ivano-Frankivsk"}, Case{"China", "Hankou", "Wuhan"},
                        Case{"Taiwan", "Takao", "Kaohsiung"}, Case{"Taiwan", "Kiirun", "Keelung"},
                        Case{"Brazil", "Desterro", "Florianopolis"}, Case{"Mexico", "Las Penas", "Puerto Vallarta"},
                        Case{"Ukraine", "Kirovo", "Kropyvnytskyi"}, Case{"China", "Yining", "Ghulja"}}) {
    const qint64 country = atlas.CountryNamed(QString::fromUtf8(c.country)).value().key;
    const Atlas::Place found = atlas.PlaceMeant(QString::fromUtf8(c.typed), country).place.value_or(Atlas::Place{});
    const Atlas::Place city = atlas.PlaceNamed(QString::fromUtf8(c.meant), country).value_or(Atlas::Place{});
    EXPECT_FALSE(city.name.isEmpty()) << c.meant;
    EXPECT_EQ(std::tie(found.latitude, found.longitude, found.zone), std::tie(city.latitude, city.longitude, city.zone))
        << c.country << " + " << c.typed << " found " << found.name.toStdString();
  }
}

// Any spelling of a name finds the place most people mean by it, against the shipped atlas
// and names file: a place whose name is typed gives way to one that bears the name too with ten
// times its people (the hint names the smaller); punctuation never decides a beginning; a
// short other name stops no beginning and names no place abroad; short words of records and
// of countries are read as the words.
TEST_F(ShippedAtlasTest, AnySpellingFindsThePlaceMostPeopleMean) {
  Database db = Database::OpenReadOnly(Copy());
  Atlas atlas(db);
  atlas.Open();
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  struct Case {
    const char* country;
    const char* typed;
    const char* meant;  // the atlas's name, "+ smaller" for a namesake passed over, or "elsewhere: ..."
  };
  const auto meant = [&atlas](const char* country, const char* typed) {
    const Atlas::PlaceAnswer answer =
        atlas.PlaceMeant(QString::fromUtf8(typed), atlas.CountryNamed(QString::fromUtf8(country)).value().key);
    if (answer.elsewhere) return QStringLiteral("elsewhere: %1, %2").arg(answer.elsewhere->name, answer.elsewhere->country);
    const Atlas::Place place = answer.place.value_or(Atlas::Place{});
    // The smaller place bears the name typed, alone or with its state in brackets.
    const bool smaller = NameRule::PlaceFolded(place.namesake).startsWith(NameRule::PlaceFolded(QString::fromUtf8(typed)));
    return place.namesake.isEmpty() ? place.name
                                    : place.name + (smaller ? QStringLiteral(" + smaller") : QStringLiteral(" + ") + place.namesake);
  };
  const Case cases[] = {
      // The most populous place that bears the name whole, where it has ten times the people.
      {"United States", "Saint Louis", "St. Louis + smaller"},
      {"Mexico", "Aguas Calientes", "Aguascalientes + smaller"},
      {"United Kingdom", "St. Helens", "St Helens + smaller"},
      {"India", "Gandhi Nagar", "Gandhinagar + smaller"},
      // Else the place whose name it is.
      {"United States", "St. Louis", "St. Louis"},
      {"United Kingdom", "St Helens", "St Helens"},
      {"Canada", "Saint John", "Saint John"},
      // A name no row of the country bears as listed: its most populous bearer (Minoh, Osaka,
      // before the town of Gifu).
      {"Japan", "Mino", "Minoh + smaller"},
      // Punctuation never decides a beginning.
      {"United States", "St. Peter", "St. Petersburg"},
      {"United States", "St Peter", "St. Petersburg"},
      {"Canada", "St. John", "St. John's"},
      {"Canada", "St John", "St. John's"},
      {"Iraq", "Al K", "Al-Kut"},
      {"Iraq", "Al-K", "Al-Kut"},
      // A short other name neither goes before a beginning nor names a place abroad.
      {"India", "Sol", "Solapur"},
      {"Italy", "Rim", "Rimini"},
      // A foreign form no one in either country writes names nothing abroad.
      {"Poland", "Kali", "Kalisz"},
      // An older romanization records still write: the city of 1.4 million, before the town
      // of Gyeonggi that GeoNames also calls so.
      {"South Korea", "Kwangju", "Gwangju + Gwangju (Gyeonggi-do)"},
      // Each place once: other spellings, administrative forms and older names find its row.
      {"South Korea", "Pusan", "Busan"},
      {"Japan", "Naha-shi", "Naha"},
      {"Japan", "Kokura", "Kitakyushu"},
      {"Norway", "Christiania", "Oslo"},
      {"Japan", "Funab", "Funabashi"},
      // A municipality beside a larger city is a place of its own, not a quarter of the city.
      {"Haiti", "Delmas", "Delmas"},
      {"Belgium", "Forest", "Forest"},
      {"Senegal", "Guediawaye", "Guediawaye"},
      // The city its people call Ciudad Camargo, of 40,000, before the Tamaulipas town of
      // 8,000 that bears the name too; either spelling of Bahraich gives its one row.
      {"Mexico", "Ciudad Camargo", "Ciudad Camargo"},
      {"Mexico", "Santa Rosalia de Camargo", "Ciudad Camargo"},
      {"India", "Bahraich", "Bahraich"},
      {"India", "Bahraigh", "Bahraich"},
      {"Pakistan", "Risalpur", "Risalpur"},
      {"Pakistan", "Risalpur Cantonment", "Risalpur"},
      // Short words of records.
      {"Brazil", "S. Paulo", "Sao Paulo"},
      {"Poland", "Gorzow Wlkp.", "Gorzow Wielkopolski"},
      {"Pakistan", "D.G. Khan", "Dera Ghazi Khan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(meant(c.country, c.typed), QString::fromUtf8(c.meant)) << c.country << " + " << c.typed;
  }
  // Ciudad Camargo is the Chihuahua city, at 27 41 N 105 10 W.
  const Atlas::Place camargo =
      atlas.PlaceMeant(QStringLiteral("Ciudad Camargo"), atlas.CountryNamed(QStringLiteral("Mexico"))->key).place.value_or(Atlas::Place{});
  EXPECT_EQ(camargo.latitude + camargo.ns + camargo.longitude + camargo.ew, QStringLiteral("02741N10510W"));
  // Never a place abroad for a short name, nor a place the short words do not stand for.
  EXPECT_FALSE(meant("United States", "Pa").startsWith(QStringLiteral("elsewhere")));
  EXPECT_NE(meant("United States", "Pa"), QStringLiteral("Chongqing"));
  const qint64 brazil = atlas.CountryNamed(QStringLiteral("Brazil"))->key;
  EXPECT_FALSE(atlas.PlaceNamed(QStringLiteral("P. Paulo"), brazil));
  EXPECT_FALSE(atlas.PlaceNamed(QStringLiteral("S. Paulo Novo"), brazil));

  struct CountryCase {
    const char16_t* typed;
    const char* country;  // nullptr: none
  };
  for (const CountryCase& c : {CountryCase{u"Czech Rep.", "Czechia"}, CountryCase{u"S. Korea", "South Korea"},
                               CountryCase{u"N. Korea", "North Korea"},
                               CountryCase{u"Bosnia & Herzegovina", "Bosnia and Herzegovina"},
                               CountryCase{u"Trinidad & Tobago", "Trinidad and Tobago"},
                               CountryCase{u"Dominican Rep.", "Dominican Republic"},
                               CountryCase{u"Byelorussia", "Belarus"}, CountryCase{u"Belorussia", "Belarus"},
                               CountryCase{u"Moldavia", "Moldova"}, CountryCase{u"Kirghizia", "Kyrgyzstan"},
                               CountryCase{u"Turkmenia", "Turkmenistan"}, CountryCase{u"Ukrainian SSR", "Ukraine"},
                               CountryCase{u"T\u00FCrkiye", "Turkiye"}, CountryCase{u"Espa\u00F1a", "Spain"},
                               CountryCase{u"M\u00E9xico", "Mexico"}, CountryCase{u"Shqip\u00EBria", "Albania"},
                               CountryCase{u"L\u00EBtzebuerg", "Luxembourg"}, CountryCase{u"British India", nullptr},
                               CountryCase{u"Yugoslavia", nullptr}}) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(atlas.CountryBeginningWith(typed).value_or(Atlas::Country{}).name, QString::fromLatin1(c.country ? c.country : ""));
  }
  EXPECT_EQ(NameMatch::Successors(QStringLiteral("British India")),
            (QStringList{"Bangladesh", "India", "Myanmar", "Pakistan"}));
  // Begun, it is still the territory's beginning.
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("British Ind")).value_or(Atlas::Country{}).name,
            QStringLiteral("British Indian Ocean Territory"));
}

// A country the user renamed keeps its places against places abroad: an other name finds its
// place at its point, and a beginning stands.
TEST_F(ShippedAtlasTest, ARenamedCountryKeepsItsPlacesAgainstPlacesAbroad) {
  Database db = Database::Open(Copy());
  Atlas atlas(db);
  atlas.Open();
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  const qint64 poland = atlas.CountryNamed(QStringLiteral("Poland"))->key;
  ASSERT_FALSE(atlas.ChangeCountry(ShownCountry(atlas, poland), QStringLiteral("Polska"), QStringLiteral("+01.00")).refusal);
  const auto meant = [&atlas, poland](const char* typed) {
    const Atlas::PlaceAnswer answer = atlas.PlaceMeant(QString::fromUtf8(typed), poland);
    return answer.elsewhere ? QStringLiteral("elsewhere: ") + answer.elsewhere->name : answer.place.value_or(Atlas::Place{}).name;
  };
  EXPECT_EQ(meant("Danzig"), QStringLiteral("Gdansk"));
  EXPECT_EQ(meant("Lwow"), QStringLiteral("Lwowek Slaski"));
  EXPECT_EQ(meant("Gdansk"), QStringLiteral("Gdansk"));
}

// The first three and four letters of each of the twenty most populous places of twenty
// countries, as Enter takes them, with the names file: the most populous place they begin
// (the atlas stores each country's places most populous first), a place named so whole, or a
// place still more populous that bears them as its loose or other name; never a lesser place
// that happens to be called so loosely or otherwise.
TEST_F(ShippedAtlasTest, TheBeginningsOfTheLargestPlacesKeepToThem) {
  Database db = Database::OpenReadOnly(Copy());
  Atlas atlas(db);
  atlas.Open();
  ASSERT_NO_FATAL_FAILURE(CopyNamesFile());
  for (const char* name : {"India", "United States", "China", "Brazil", "Germany", "United Kingdom", "France", "Japan",
                           "Philippines", "Mexico", "Russia", "Nigeria", "Pakistan", "Indonesia", "Italy", "Spain",
                           "Netherlands", "Turkey", "Ukraine", "Australia"}) {
    const std::optional<Atlas::Country> country = atlas.CountryNamed(QString::fromLatin1(name));
    ASSERT_TRUE(country) << name;
    QList<Atlas::PlaceName> places = atlas.PlacesOf(country->key);
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    ASSERT_GE(places.size(), 20) << name;
    for (qsizetype i = 0; i < 20; ++i) {
      for (const qsizetype letters : {3, 4}) {
        const QString typed = places[i].name.left(letters);
        const QString folded = NameRule::PlaceFolded(typed);
        const auto begins = std::find_if(places.cbegin(), places.cend(), [&folded](const Atlas::PlaceName& p) {
          return NameRule::PlaceFolded(p.name).startsWith(folded);
        });
        ASSERT_NE(begins, places.cend()) << name << " + " << typed.toStdString();
        const Atlas::PlaceAnswer answer = atlas.PlaceMeant(typed, country->key);
        const Atlas::Place found = answer.place.value_or(Atlas::Place{});
        const bool namedSo = NameRule::PlaceFolded(found.name) == folded;
        const QString told = answer.elsewhere ? answer.elsewhere->name + QStringLiteral(", ") + answer.elsewhere->country
                                              : found.name;
        EXPECT_TRUE(answer.place && (found.key <= begins->key || namedSo))
            << name << " + " << typed.toStdString() << ": " << told.toStdString() << ", not "
            << begins->name.toStdString() << " (typed from " << places[i].name.toStdString() << ")";
      }
    }
  }
}

// A file that can only be read, and lacks its indexes: looked up at once, told once where it
// is, and every write refused in plain words naming it.
TEST_F(ShippedAtlasTest, AReadOnlyAtlasWithoutIndexesIsLookedUpAndRefusesWrites) {
  const QString path = Copy();
  {
    Database db = Database::Open(path);
    for (const QString& index : AtlasIndexes::Missing(db) + QStringList{"CityName", "CityCountry", "PersonName"}) {
      db.Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index));
    }
  }
  Database db = Database::OpenReadOnly(path);
  Atlas atlas(db);
  atlas.Open();
  EXPECT_EQ(atlas.MissingIndexes().size(), 3);
  const qint64 india = atlas.CountryNamed(QStringLiteral("india"))->key;
  const std::optional<Atlas::Refused> notice =
      atlas.JudgeCountryChange({india, QStringLiteral("India"), {}}, QStringLiteral("Bharat"), QStringLiteral("+05.30")).refusal;
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->reason, Atlas::Refused::Reason::ReadOnly);
  EXPECT_TRUE(notice->text.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))) << notice->text.toStdString();
  EXPECT_TRUE(notice->text.contains(QStringLiteral("no country can be changed"))) << notice->text.toStdString();
  EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("ujjai"), india)->name, QStringLiteral("Ujjain"));
  const Atlas::Written refused = atlas.SavePlace(
      {QStringLiteral("Vantrelpur"), QStringLiteral("023:27"), QStringLiteral("075:25"), QStringLiteral("N"),
       QStringLiteral("E"), QStringLiteral("+05.30"), india, QString()},
      Atlas::PlaceWrite::Add);
  ASSERT_TRUE(refused.refusal);
  EXPECT_TRUE(refused.refusal->text.contains(QStringLiteral("can only be read"))) << refused.refusal->text.toStdString();
  EXPECT_FALSE(refused.refusal->text.contains(QStringLiteral("INSERT")));
}

// A file another program holds at the start: the atlas opens without waiting, and the
// indexes are made at the first write after the hold ends.
TEST_F(ShippedAtlasTest, AHeldAtlasTakesItsIndexesWhenTheHoldEnds) {
  const QString path = Copy();
  Database other = Database::Open(path);
  other.Execute(QStringLiteral("DROP INDEX CityCountry"));
  other.BeginTransaction();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  EXPECT_EQ(atlas.MissingIndexes(), QStringList{"CityCountry"});
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Ujjain"), india));
  EXPECT_FALSE(atlas.JudgeCountryChange({india, QStringLiteral("India"), {}}, QStringLiteral("India"), QStringLiteral("+05.30")).refusal);
  other.Commit();
  EXPECT_FALSE(atlas.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30")).refusal);
  EXPECT_TRUE(atlas.MissingIndexes().isEmpty());
}

// Another program's write is seen at the next look-up and announced.
TEST_F(ShippedAtlasTest, AnotherProgramsWriteIsSeen) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  QSignalSpy changed(&atlas, &Atlas::Changed);
  Database other = Database::Open(path);
  other.Execute(QStringLiteral("UPDATE Country SET Name = 'Bharat' WHERE Name = 'India'"));
  EXPECT_TRUE(atlas.CountryNamed(QStringLiteral("Bharat")));
  QCoreApplication::processEvents();
  EXPECT_FALSE(changed.isEmpty());
}

// Another program's rename that a write of ours finds before it fails is told all the same.
TEST_F(ShippedAtlasTest, ARenameFoundByAFailedWriteIsTold) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  QSignalSpy renamed(&atlas, &Atlas::CountryRenamed);
  RenameCountryElsewhere(path, QStringLiteral("India"), QStringLiteral("Bharat"));
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER NoCountry BEFORE INSERT ON main.Country "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const Atlas::Written written = atlas.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30"));
  ASSERT_TRUE(written.refusal);
  EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Failed);
  QCoreApplication::processEvents();
  ASSERT_FALSE(renamed.isEmpty());
  EXPECT_EQ(renamed[0], (QVariantList{"India", "Bharat"}));
}

}  // namespace

namespace {

Atlas::PlaceFields PlaceAt(const QString& name, qint64 country, const QString& latitude = QStringLiteral("019:00")) {
  return {name, latitude, QStringLiteral("074:00"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+05.30"),
          country, QString()};
}

// A refusal says which listed spelling it met, once when the two look the same, and why in
// its reason; a full disk says the disk is full and shows no SQL.
TEST_F(AtlasTest, ARefusalNamesTheListedSpellingAndItsReason) {
  const qint64 india = Key(QStringLiteral("India"));
  ASSERT_FALSE(atlas_.SavePlace(PlaceAt(QStringLiteral("Pune"), india), Atlas::PlaceWrite::Add).refusal);
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+07.00')"),
              {QStringLiteral("\u0110a\u0300 Na\u0306\u0303ng")});
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+01.00')"), {QStringLiteral("Nb\u00A0spland")});
  struct Case {
    Atlas::Written written;
    Atlas::Refused::Reason reason;
    QString told;
  } cases[] = {
      {atlas_.SavePlace(PlaceAt(QStringLiteral("\uFF30\uFF55\uFF4E\uFF45"), india), Atlas::PlaceWrite::Add),
       Atlas::Refused::Reason::Listed, QStringLiteral("'\uFF30\uFF55\uFF4E\uFF45' is already listed as 'Pune' in India")},
      {atlas_.AddCountry(QStringLiteral("INDIA"), QStringLiteral("+05.30")), Atlas::Refused::Reason::Listed,
       QStringLiteral("'INDIA' is already listed as 'India'")},
      {atlas_.AddCountry(QStringLiteral("\u0110\u00E0 N\u1EB5ng"), QStringLiteral("+07.00")),
       Atlas::Refused::Reason::Listed, QStringLiteral("The country '\u0110a\u0300 Na\u0306\u0303ng' is already listed.")},
      {atlas_.AddCountry(QStringLiteral("Nb spland"), QStringLiteral("+01.00")), Atlas::Refused::Reason::Listed,
       QStringLiteral("The country 'Nb\u00A0spland' is already listed.")},
      {atlas_.SavePlace(PlaceAt(QStringLiteral("Nagda"), 0), Atlas::PlaceWrite::Add), Atlas::Refused::Reason::Invalid,
       QStringLiteral("No country is chosen")},
      {atlas_.SavePlace(PlaceAt(QStringLiteral("Nagda"), 9999), Atlas::PlaceWrite::Add), Atlas::Refused::Reason::Gone,
       QStringLiteral("no longer listed")},
      {atlas_.DeleteCountry(ShownCountry(atlas_, india)), Atlas::Refused::Reason::InUse, QStringLiteral("cannot be deleted")},
      {atlas_.DeletePlace(ShownPlace(atlas_, 9999)), Atlas::Refused::Reason::Gone, QStringLiteral("no longer listed")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.written.refusal) << c.told.toStdString();
    EXPECT_EQ(c.written.refusal->reason, c.reason) << c.told.toStdString();
    EXPECT_TRUE(c.written.refusal->text.contains(c.told)) << c.written.refusal->text.toStdString();
  }
  Atlas::PlaceFields other = PlaceAt(QStringLiteral("Bharuch"), 0);
  other.countryTyped = QStringLiteral("Lemuria");
  EXPECT_EQ(atlas_.SavePlace(other, Atlas::PlaceWrite::Add).refusal->reason, Atlas::Refused::Reason::NotListed);

  // The disk full: the file may grow no more.
  const qint64 pages = db_.FirstValue(QStringLiteral("PRAGMA page_count"))->toLongLong();
  db_.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
  bool full = false;
  for (int i = 0; i < 200 && !full; ++i) {
    const Atlas::Written written =
        atlas_.SavePlace(PlaceAt(QStringLiteral("Place %1 ").arg(i) + QStringLiteral("x").repeated(90), india), Atlas::PlaceWrite::Add);
    if (!written.refusal) continue;
    full = true;
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::DiskFull);
    EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("is full"))) << written.refusal->text.toStdString();
    for (const char* sql : {"INSERT", "UPDATE", "SELECT", "?"}) EXPECT_FALSE(written.refusal->text.contains(QLatin1String(sql))) << sql;
  }
  EXPECT_TRUE(full);
  ExpectAsRead();
}

// The entry screen's Save of a listed place, typed in any spelling, corrects the row it shows
// and keeps its stored spelling; of an older file's two rows of one name, the row shown alone
// is written.
TEST_F(AtlasTest, APlaceSavedAgainKeepsItsSpellingAndItsRow) {
  const qint64 india = Key(QStringLiteral("India"));
  const qint64 pune = *atlas_.SavePlace(PlaceAt(QStringLiteral("Pune"), india, QStringLiteral("018:31")), Atlas::PlaceWrite::Add).key;
  for (const QString& typed : {QStringLiteral("pune"), QStringLiteral("PUNE"), QStringLiteral("\uFF30\uFF55\uFF4E\uFF45")}) {
    const Atlas::Written saved = atlas_.SavePlace(PlaceAt(typed, india), Atlas::PlaceWrite::Replace);
    ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
    EXPECT_EQ(saved.key, pune);
    EXPECT_EQ(atlas_.PlaceAt(pune)->name, QStringLiteral("Pune"));
    EXPECT_EQ(atlas_.PlaceAt(pune)->latitude, QStringLiteral("01900"));
  }
  // An older file with "Pune" and "PUNE": the key shown is the row written, no row respelled.
  const qint64 upper = db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                                  "VALUES ('PUNE', '01831', '07351', 'N', 'E', 'India', '+05.30')"))
                           .lastInsertId()
                           .toLongLong();
  const Atlas::Written saved = atlas_.SavePlace(PlaceAt(QStringLiteral("PUNE"), india, QStringLiteral("020:00")), Atlas::PlaceWrite::Replace, ShownPlace(atlas_, upper));
  EXPECT_EQ(saved.key, upper);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT City || ' ' || Lat FROM City WHERE City = 'pune' ORDER BY rowid")),
            (QStringList{"Pune 01900", "PUNE 02000"}));
  // A typed name no row bears is added, spelled as typed (one blank inside).
  const Atlas::Written added = atlas_.SavePlace(PlaceAt(QStringLiteral("Navi  Mumbai"), india), Atlas::PlaceWrite::Replace, ShownPlace(atlas_, upper));
  EXPECT_NE(added.key, upper);
  EXPECT_EQ(atlas_.PlaceAt(*added.key)->name, QStringLiteral("Navi Mumbai"));
  ExpectAsRead();
}

// Another program's write is read in where it lands, even right after this program's own
// commit; a rename by it is told as this program's own is.
TEST_F(ShippedAtlasTest, MemoryFollowsTheFileWhoeverWrites) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  Database other = Database::Open(path);
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const Atlas::Chosen shown = ShownCountry(atlas, india);
  {
    const AfterCommitStatement between(db, [&] {
      other.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                   "VALUES ('Vantrelpur', '02311', '07547', 'N', 'E', 'Bharat', '+05.30')"));
    });
    ASSERT_FALSE(atlas.ChangeCountry(shown, QStringLiteral("Bharat"), QStringLiteral("+05.30")).refusal);
    EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Vantrelpur"), india));
    EXPECT_TRUE(between.Fired());
  }

  // What was told of the place is delivered before listening starts.
  QCoreApplication::processEvents();
  QSignalSpy renamed(&atlas, &Atlas::CountryRenamed);
  QSignalSpy changed(&atlas, &Atlas::Changed);
  // A person saved by the other program: the atlas is as it was, and nothing is told.
  other.Execute(QStringLiteral("INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, "
                               "Month, Name, City, seconds, Sex, TextEW, TextNS, Year, GMTDIFF) VALUES (1, 'Bharat', "
                               "12, 6, 23, 11, 75, 47, 30, 1, 'Asha', 'Ujjain', 0, 2, 'E', 'N', 1975, '+05.30')"));
  EXPECT_TRUE(atlas.CountryNamed(QStringLiteral("Bharat")));
  other.Execute(QStringLiteral("UPDATE Country SET Name = 'India' WHERE Name = 'Bharat'"));
  other.Execute(QStringLiteral("UPDATE City SET Country = 'India' WHERE Country = 'Bharat'"));
  EXPECT_EQ(atlas.CountryAt(india)->name, QStringLiteral("India"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(changed.isEmpty());
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed[0], (QVariantList{"Bharat", "India"}));
  EXPECT_EQ(changed.count(), 1);
  Atlas fresh(db);
  fresh.Open();
  EXPECT_EQ(PlaceNames(atlas, india), PlaceNames(fresh, india));
  EXPECT_EQ(atlas.PlaceTotal(), fresh.PlaceTotal());
}

// The mending keeps each City with its row, is done in one pass however many spellings need
// it, and writes nothing at the next open.
TEST_F(ShippedAtlasTest, MendingKeepsEachPlaceWithItsRowAndWritesOnlyOnce) {
  const QString path = Copy();
  qint64 padded = 0;
  {
    Database db = Database::Open(path);
    padded = db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (' India ', '+06.00')")).lastInsertId().toLongLong();
    db.Execute(QStringLiteral("INSERT INTO City (City, Country, GMTDIFF) VALUES ('Twinpur', ' India ', '+06.00')"));
    db.Execute(QStringLiteral("UPDATE City SET Country = 'INDIA' WHERE City = 'Ujjain' AND Country = 'India'"));
    for (int i = 0; i < 40; ++i) {
      db.Execute(QStringLiteral("INSERT INTO City (City, Country, GMTDIFF) VALUES ('Lost %1', ?, '+01.00')").arg(i),
                 {QStringLiteral("Lemuria %1").arg(i % 20) + (i < 20 ? QString() : QStringLiteral(" "))});
    }
  }
  Database db = Database::Open(path);
  {
    Atlas atlas(db);
    atlas.Open();
    EXPECT_EQ(atlas.CountryAt(padded)->name, QStringLiteral(" India "));
    EXPECT_EQ(PlaceNames(atlas, padded), QStringList{"Twinpur"});
    EXPECT_EQ(Column(db, QStringLiteral("SELECT DISTINCT Country FROM City WHERE City = 'Ujjain'")), QStringList{"India"});
    EXPECT_EQ(Column(db, QStringLiteral("SELECT count(*) FROM Country WHERE Name LIKE 'Lemuria %'")), QStringList{"20"});
    EXPECT_EQ(atlas.PlaceCount(atlas.CountryNamed(QStringLiteral("lemuria 3"))->key), 2);
  }
  const QVariant logged = db.FirstValue(QStringLiteral("SELECT max(n) FROM AtlasLog")).value();
  Atlas again(db);
  again.Open();
  EXPECT_EQ(db.FirstValue(QStringLiteral("SELECT max(n) FROM AtlasLog")).value(), logged) << "nothing to mend, nothing written";
}

// What the atlas logs while the test lives.
class AtlasLog {
 public:
  AtlasLog() {
    lines_.clear();
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      if (QString::fromUtf8(context.category) == QStringLiteral("vantrel.atlas")) lines_ << text;
    });
  }
  ~AtlasLog() { qInstallMessageHandler(previous_); }
  QString Text() const { return lines_.join(u'\n'); }

 private:
  static inline QStringList lines_;
  QtMessageHandler previous_;
};

// An older file's spellings that the rule for names refuses stay as stored, are logged, and no
// country is listed for them; a padded place beside its trimmed twin keeps its name, as a
// padded country twin does, while a padded place of its own is trimmed.
TEST(AtlasMending, ARefusedSpellingStaysAndPaddedTwinsStayApart) {
  Database db = LookupDatabase();
  const auto add = [&db](const QString& city, const QString& country) {
    return db
        .Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                "VALUES (?, '00032', '16655', 'S', 'E', ?, '+12.00')"),
                 {city, country})
        .lastInsertId()
        .toLongLong();
  };
  db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Nauru', '+12.00')"));
  const qint64 yaren = add(QStringLiteral("Yaren"), QStringLiteral("Nauru"));
  const qint64 paddedTwin = add(QStringLiteral("  Yaren"), QStringLiteral("Nauru"));
  const qint64 paddedAlone = add(QStringLiteral(" Yaren "), QStringLiteral("Pakistan"));
  const qint64 tabbedName = add(QStringLiteral("Ya\tren "), QStringLiteral("Nauru"));
  const qint64 tabbed = add(QStringLiteral("Lostpur"), QStringLiteral("Lem\turia"));
  const qint64 unseen = add(QStringLiteral("Mupur"), QStringLiteral(" Mu\u200E"));
  add(QStringLiteral("Newpur"), QStringLiteral(" Lemuria "));
  const AtlasLog log;
  Atlas atlas(db);
  atlas.Open();
  EXPECT_EQ(Column(db, QStringLiteral("SELECT Name FROM Country ORDER BY rowid")),
            (QStringList{"India", "Pakistan", "Atlantis", "Nauru", "Lemuria"}));
  const auto city = [&db](qint64 key) {
    return Column(db, QStringLiteral("SELECT City || '|' || Country FROM City WHERE rowid = ?"), {key}).value(0);
  };
  EXPECT_EQ(city(yaren), QStringLiteral("Yaren|Nauru"));
  EXPECT_EQ(city(paddedTwin), QStringLiteral("  Yaren|Nauru"));
  EXPECT_EQ(city(paddedAlone), QStringLiteral("Yaren|Pakistan"));
  EXPECT_EQ(city(tabbedName), QStringLiteral("Ya\tren |Nauru"));
  EXPECT_EQ(city(tabbed), QStringLiteral("Lostpur|Lem\turia"));
  EXPECT_EQ(city(unseen), QStringLiteral("Mupur| Mu\u200E"));
  const qint64 nauru = atlas.CountryNamed(QStringLiteral("Nauru"))->key;
  EXPECT_EQ(atlas.PlaceCount(nauru), 3);
  EXPECT_EQ(atlas.PlaceNamed(QStringLiteral("Yaren"), nauru)->key, yaren);
  for (const char* told : {"'Lem\turia'", "U+0009", "'Mu\u200E'", "U+200E", "'Ya\tren'"}) {
    EXPECT_TRUE(log.Text().contains(QString::fromUtf8(told))) << told << "\n" << log.Text().toStdString();
  }
}

// A country is found by the names people write for it where the atlas lists it under another;
// a listed country's own name comes first, and a name in full before a beginning of another.
TEST_F(AtlasTest, ACountryIsFoundByTheNamesPeopleWriteForIt) {
  for (const char* country : {"Turkiye", "United Kingdom", "Ukraine", "United States", "Uruguay", "Netherlands"}) {
    ASSERT_TRUE(atlas_.AddCountry(QString::fromLatin1(country), QStringLiteral("+01.00"))) << country;
  }
  const struct {
    const char16_t* typed;
    const char* named;          // CountryNamed and CountriesNamed; nullptr: none
    const char* beginningWith;  // CountryBeginningWith
  } cases[] = {
      {u"Turkey", "Turkiye", "Turkiye"},
      {u"T\u00FCrkiye", "Turkiye", "Turkiye"},
      {u"TURKEY ", "Turkiye", "Turkiye"},
      {u"Turke", nullptr, "Turkiye"},  // a name people write, begun
      {u"UK", "United Kingdom", "United Kingdom"},
      {u"uk", "United Kingdom", "United Kingdom"},
      {u"Ukra", nullptr, "Ukraine"},
      {u"US", "United States", "United States"},
      {u"USA", "United States", "United States"},
      {u"Urug", nullptr, "Uruguay"},
      {u"Holland", "Netherlands", "Netherlands"},
      {u"Czech Republic", nullptr, nullptr},  // Czechia is not listed here
  };
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    const QString named = c.named ? QString::fromLatin1(c.named) : QString();
    EXPECT_EQ(atlas_.CountryNamed(typed).value_or(Atlas::Country{}).name, named);
    QStringList all;
    for (const Atlas::Country& country : atlas_.CountriesNamed(typed)) all << country.name;
    EXPECT_EQ(all, c.named ? QStringList{named} : QStringList{});
    const QString begun = c.beginningWith ? QString::fromLatin1(c.beginningWith) : QString();
    EXPECT_EQ(atlas_.CountryBeginningWith(typed).value_or(Atlas::Country{}).name, begun);
  }
  // A place saved in the country typed so lies in the listed one.
  const Atlas::Written london = atlas_.SavePlace(Fields(QStringLiteral("London"), QStringLiteral("UK")), Atlas::PlaceWrite::Add);
  ASSERT_TRUE(london);
  EXPECT_EQ(atlas_.PlaceAt(*london.key)->countryName, QStringLiteral("United Kingdom"));
  // A user's own country of that name is his: found by it, and the alias finds nothing else.
  ASSERT_TRUE(atlas_.AddCountry(QStringLiteral("Holland"), QStringLiteral("+01.00")));
  EXPECT_EQ(atlas_.CountryNamed(QStringLiteral("holland"))->name, QStringLiteral("Holland"));
  EXPECT_EQ(atlas_.CountriesNamed(QStringLiteral("Holland")).size(), 1);
  EXPECT_EQ(atlas_.CountryBeginningWith(QStringLiteral("Holland"))->name, QStringLiteral("Holland"));
}

// A place typed as its people write it is the listed one: found, and saved again into its row.
TEST_F(AtlasTest, APlaceTypedWithItsMarksIsTheListedOne) {
  const qint64 india = Key(QStringLiteral("India"));
  ASSERT_TRUE(atlas_.SavePlace(Fields(QStringLiteral("Sao Paulo"), QStringLiteral("India")), Atlas::PlaceWrite::Add));
  const qint64 places = atlas_.PlaceCount(india);
  const QString typed = QStringLiteral("S\u00E3o Paulo");
  const std::optional<Atlas::Place> found = atlas_.PlaceNamed(typed, india);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, QStringLiteral("Sao Paulo"));
  EXPECT_EQ(atlas_.PlaceBeginningWith(QStringLiteral("S\u00E3o"), india)->key, found->key);
  EXPECT_EQ(atlas_.PlacesNamed(typed).size(), 1);
  EXPECT_EQ(atlas_.CountryNamed(QStringLiteral("\u00CDndia"))->key, india);
  // Saved from the entry screen, it corrects that row; Options' Add refuses it, naming the row.
  Atlas::PlaceFields fields = Fields(typed, QStringLiteral("India"));
  fields.latitude = QStringLiteral("023:33");
  const Atlas::Written saved = atlas_.SavePlace(fields, Atlas::PlaceWrite::Replace);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved.key, found->key);
  EXPECT_EQ(atlas_.PlaceCount(india), places);
  EXPECT_EQ(atlas_.PlaceAt(found->key)->latitude, QStringLiteral("02333"));
  const Atlas::Written added = atlas_.SavePlace(fields, Atlas::PlaceWrite::Add);
  ASSERT_TRUE(added.refusal);
  EXPECT_EQ(added.refusal->reason, Atlas::Refused::Reason::Listed);
  EXPECT_TRUE(added.refusal->text.contains(QStringLiteral("Sao Paulo"))) << added.refusal->text.toStdString();
}

// A country's zones, each once, in the order its places were first stored at them.
TEST_F(AtlasTest, ACountrysZonesAreThoseOfItsPlaces) {
  const qint64 india = Key(QStringLiteral("India"));
  EXPECT_EQ(atlas_.ZonesOf(india), QStringList{QStringLiteral("+05.30")});
  EXPECT_TRUE(atlas_.ZonesOf(Key(QStringLiteral("Atlantis"))).isEmpty());
  ASSERT_TRUE(atlas_.SavePlace(Fields(QStringLiteral("Aapur"), QStringLiteral("India"), QStringLiteral("+06.00")),
                               Atlas::PlaceWrite::Add));
  ASSERT_TRUE(atlas_.SavePlace(Fields(QStringLiteral("Zedpur"), QStringLiteral("India"), QStringLiteral("+05.00")),
                               Atlas::PlaceWrite::Add));
  EXPECT_EQ(atlas_.ZonesOf(india), (QStringList{"+05.30", "+06.00", "+05.00"}));
  // Another connection's change of a zone alone is followed.
  db_.Execute(QStringLiteral("UPDATE City SET GMTDIFF = '+05.00' WHERE City = 'Aapur'"));
  EXPECT_EQ(atlas_.ZonesOf(india), (QStringList{"+05.30", "+05.00"}));
}

// Countries and places typed find, of twins, the one spelled as typed, else the first stored;
// the place Save corrects the row PlaceNamed finds.
TEST_F(AtlasTest, TwinsTypedFindTheOneSpelledSo) {
  const qint64 india = Key(QStringLiteral("India"));
  const auto insert = [this](const char* sql) { return db_.Execute(QString::fromLatin1(sql)).lastInsertId().toLongLong(); };
  const qint64 pune = insert("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                             "VALUES ('Pune', '01831', '07351', 'N', 'E', 'India', '+05.30')");
  const qint64 upper = insert("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                              "VALUES ('PUNE', '01900', '07400', 'N', 'E', 'India', '+05.30')");
  const qint64 twin = insert("INSERT INTO Country (Name, GMTDIF) VALUES ('INDIA', '+06.00')");
  const struct {
    const char* typed;
    qint64 place;
  } places[] = {{"Pune", pune}, {"PUNE", upper}, {" PUNE ", upper}, {"pune", pune}, {"P\xC3\xBAne", pune}};
  for (const auto& c : places) {
    const QString typed = QString::fromUtf8(c.typed);
    EXPECT_EQ(atlas_.PlaceNamed(typed, india).value_or(Atlas::Place{}).key, std::max<qint64>(c.place, 0)) << c.typed;
    EXPECT_EQ(atlas_.PlaceBeginningWith(typed, india).value_or(Atlas::Place{}).key, std::max<qint64>(c.place, 0)) << c.typed;
  }
  EXPECT_EQ(atlas_.PlaceBeginningWith(QStringLiteral("PUN"), india)->key, pune);
  for (const auto& [typed, country] : {std::pair{"India", india}, std::pair{"INDIA", twin}, std::pair{"india", india}}) {
    EXPECT_EQ(atlas_.CountryNamed(QString::fromLatin1(typed))->key, country) << typed;
  }
  QList<qint64> twins;
  for (const Atlas::Country& country : atlas_.CountriesNamed(QStringLiteral(" india "))) twins << country.key;
  EXPECT_EQ(twins, (QList<qint64>{india, twin}));
  EXPECT_EQ(atlas_.CountriesNamed(QStringLiteral("Pakistan")).size(), 1);
  EXPECT_TRUE(atlas_.CountriesNamed(QStringLiteral("Paki")).isEmpty());
  EXPECT_TRUE(atlas_.CountriesNamed(QStringLiteral(" ")).isEmpty());
  // Saved from the entry screen without a row shown, and refused by Add, as found.
  EXPECT_EQ(atlas_.SavePlace(PlaceAt(QStringLiteral("PUNE"), india, QStringLiteral("020:00")), Atlas::PlaceWrite::Replace).key,
            upper);
  EXPECT_EQ(atlas_.PlaceAt(upper)->latitude, QStringLiteral("02000"));
  EXPECT_EQ(atlas_.PlaceAt(pune)->latitude, QStringLiteral("01831"));
  EXPECT_TRUE(atlas_.SavePlace(PlaceAt(QStringLiteral("PUNE"), india), Atlas::PlaceWrite::Add)
                  .refusal->text.contains(QStringLiteral("The place 'PUNE' is already listed in India.")));
}

}  // namespace

namespace {

// What the atlas holds is what a fresh read of the file finds: no row lost, none kept that went.
void ExpectAsFresh(Atlas& atlas, const Database& db) {
  Atlas fresh(db);
  fresh.Open();
  const QStringList held = AtlasListing(atlas);
  const QStringList read = AtlasListing(fresh);
  EXPECT_EQ(held.size(), read.size());
  EXPECT_TRUE(held == read) << "memory differs from the file";
}

qint64 StoredRows(const Database& db, const QString& city) {
  return db.FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = ?"), {city})->toLongLong();
}

// Another program adds some 1,500 places, so that a read of them can stop midway.
void AddPlacesElsewhere(const Database& other, const QString& tag) {
  other.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                               "SELECT City || ' ' || ?, Lat, Longy, NOSO, EaWe, Country, GMTDIFF FROM City "
                               "WHERE Country = 'India' LIMIT 1500"),
                {tag});
}

// A read that fails midway at open is an error: nothing half read is kept, and once the
// failure passes the whole atlas is there, so a listed place saved again is not doubled.
TEST_F(ShippedAtlasTest, AReadThatFailsAtOpenKeepsNothingHalfRead) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  {
    const ReadFailure failure(db, 200000);
    EXPECT_THROW(atlas.Open(), DatabaseError);
    EXPECT_TRUE(failure.Struck());
    EXPECT_THROW(atlas.Countries(), DatabaseError);
  }
  ExpectAsFresh(atlas, db);
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const std::optional<Atlas::Place> varanasi = atlas.PlaceNamed(QStringLiteral("Varanasi"), india);
  ASSERT_TRUE(varanasi);
  const qint64 stored = StoredRows(db, varanasi->name);
  const Atlas::Written saved = atlas.SavePlace(
      {varanasi->name, QStringLiteral("025:19"), QStringLiteral("083:00"), QStringLiteral("N"), QStringLiteral("E"),
       QStringLiteral("+05.30"), india, QString()},
      Atlas::PlaceWrite::Replace, Atlas::Chosen{varanasi->key, varanasi->name, varanasi->countryName});
  ASSERT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
  EXPECT_EQ(saved.key, varanasi->key);
  EXPECT_EQ(StoredRows(db, varanasi->name), stored);
}

// Reading in another program's writes, failed at each stage in turn: the look-up throws,
// memory keeps no part of what it read, and the next look-up reads it all.
TEST_F(ShippedAtlasTest, AFollowUpThatFailsMidwayIsReadAgainWhole) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  Database other = Database::Open(path);
  bool read = false;
  for (long steps = 1000; !read; steps *= 4) {
    AddPlacesElsewhere(other, QString::number(steps));
    other.Execute(QStringLiteral("UPDATE Country SET Name = Name || 'x' WHERE Name LIKE 'Fiji%'"));
    other.Execute(QStringLiteral("UPDATE City SET Country = Country || 'x' WHERE Country LIKE 'Fiji%'"));
    bool threw = false;
    {
      const ReadFailure failure(db, steps);
      try {
        atlas.PlaceTotal();
      } catch (const DatabaseError&) {
        threw = true;
      }
      EXPECT_EQ(threw, failure.Struck()) << steps;
    }
    read = !threw;
    ExpectAsFresh(atlas, db);
    if (::testing::Test::HasFailure()) return;
  }
}

// A write whose reads fail midway, at each stage in turn, refuses in words that say nothing was
// changed, and the file is as it was; memory stays whole, and a place listed before is saved
// again without a twin.
TEST_F(ShippedAtlasTest, AWriteWhoseReadFailsMidwayRefusesAndStoresNothing) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  Database other = Database::Open(path);
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const Atlas::PlaceFields fields{QStringLiteral("Vantrelpur"), QStringLiteral("023:11"), QStringLiteral("075:47"),
                                  QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+05.30"), india, QString()};
  bool added = false;
  bool renamed = false;
  for (long steps = 300; !added || !renamed; steps *= 3) {
    AddPlacesElsewhere(other, QString::number(steps));
    const bool listed = StoredRows(db, fields.name) > 0;
    const QString name = atlas.CountryAt(india)->name == QStringLiteral("India") ? QStringLiteral("Bharat")
                                                                                   : QStringLiteral("India");
    std::optional<Atlas::Written> saved;
    std::optional<Atlas::Written> rename;
    const Atlas::Chosen shown = ShownCountry(atlas, india);
    // Whether the file changed under each write, as another program sees it.
    std::array<bool, 2> changed{};
    const auto version = [&] { return other.FirstValue(QStringLiteral("PRAGMA data_version"))->toLongLong(); };
    {
      const ReadFailure failure(db, steps);
      qint64 seen = version();
      saved = atlas.SavePlace(fields, Atlas::PlaceWrite::Replace);
      changed[0] = version() != seen;
      seen = version();
      rename = atlas.ChangeCountry(shown, name, QStringLiteral("+05.30"));
      changed[1] = version() != seen;
    }
    for (const Atlas::Written* written : {&*saved, &*rename}) {
      if (!written->refusal) continue;
      EXPECT_EQ(written->refusal->reason, Atlas::Refused::Reason::Failed);
      EXPECT_FALSE(changed[written == &*saved ? 0 : 1]) << "a refused write changed the file";
      // A read cut short is said as a read, a statement that writes as a write, each in words of
      // its own and none of the engine's, and both say what became of the save.
      const QString& text = written->refusal->text;
      EXPECT_TRUE(text.contains(QStringLiteral("could not be read: it stopped being readable")) ||
                  text.contains(QStringLiteral("could not be written: the disk reported an error partway")))
          << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("so nothing was changed"))) << text.toStdString();
      for (const char* engine : {"interrupted", "Unable to", "database said"}) {
        EXPECT_FALSE(text.contains(QLatin1String(engine))) << text.toStdString();
      }
    }
    EXPECT_EQ(StoredRows(db, fields.name), listed || !saved->refusal ? 1 : 0) << steps;
    added = added || !saved->refusal;
    renamed = renamed || !rename->refusal;
    ExpectAsFresh(atlas, db);
    if (::testing::Test::HasFailure()) return;
  }
}

// The log's SQL as the atlas makes it in a file that had none.
QStringList LogSql(const Database& db) {
  return Column(db, QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master WHERE name LIKE 'AtlasLog%' "
                                   "ORDER BY name"));
}

QString InsertedPlace(const QString& name, const QString& country) {
  return QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES ('%1', '02311', "
                        "'07547', 'N', 'E', '%2', '+05.30')")
      .arg(name, country);
}

// The log trusted only while it logs. Another program (a tool rebuilding a table) breaks it in
// each way in turn; this program's own write is in memory all the same, the other program's
// place is found and saved again without a twin, and the log is made again as it was.
TEST_F(ShippedAtlasTest, ALogThatNoLongerLogsIsMadeAgainAndTheAtlasReadWhole) {
  struct Case {
    const char* damage;
    bool atOpen;  // done before the atlas opens
  } cases[] = {
      {"DROP TRIGGER AtlasLogCityInsert", false},
      {"DROP TRIGGER AtlasLogCityInsert | CREATE TRIGGER AtlasLogCityInsert AFTER INSERT ON City BEGIN SELECT 1; END",
       false},
      {"DROP TRIGGER AtlasLogCityInsert | CREATE TRIGGER AtlasLogCityInsert AFTER INSERT ON City BEGIN SELECT 1; END",
       true},
      {"DROP TABLE AtlasLog", false},
      {"CREATE TABLE CityCopy AS SELECT * FROM City ORDER BY City DESC | DROP TABLE City | "
       "ALTER TABLE CityCopy RENAME TO City",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    const QString path = Copy();
    Database db = Database::Open(path);
    std::optional<QStringList> made;
    {
      Atlas first(db);
      first.Open();
      made = LogSql(db);
    }
    Database other = Database::Open(path);
    const auto damage = [&] {
      for (const QString& statement : QString::fromLatin1(c.damage).split(QStringLiteral(" | "))) other.Execute(statement);
    };
    if (c.atOpen) damage();
    Atlas atlas(db);
    atlas.Open();
    const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
    if (!c.atOpen) damage();
    // The other program's write lands whatever the log's state (a log table gone fails it
    // until this program mends the log, at its next look-up).
    EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Ujjain"), india));
    // Each of the other program's writes from a connection of its own, which reads the schema
    // as it now stands.
    const auto elsewhere = [&](const QString& statement) { Database::Open(path).Execute(statement); };
    elsewhere(InsertedPlace(QStringLiteral("Elsewherepur"), QStringLiteral("India")));
    const Atlas::Written mine = atlas.SavePlace(PlaceAt(QStringLiteral("Minepur"), india), Atlas::PlaceWrite::Add);
    ASSERT_FALSE(mine.refusal) << mine.refusal->text.toStdString();
    EXPECT_EQ(atlas.PlaceNamed(QStringLiteral("Minepur"), india)->key, mine.key);
    const std::optional<Atlas::Place> theirs = atlas.PlaceNamed(QStringLiteral("Elsewherepur"), india);
    ASSERT_TRUE(theirs);
    EXPECT_FALSE(atlas.SavePlace(PlaceAt(QStringLiteral("Minepur"), india), Atlas::PlaceWrite::Replace).refusal);
    EXPECT_FALSE(atlas.SavePlace(PlaceAt(QStringLiteral("Elsewherepur"), india), Atlas::PlaceWrite::Replace).refusal);
    EXPECT_EQ(StoredRows(db, QStringLiteral("Minepur")), 1);
    EXPECT_EQ(StoredRows(db, QStringLiteral("Elsewherepur")), 1);
    // A rename takes the other program's place with it.
    ASSERT_FALSE(atlas.ChangeCountry(ShownCountry(atlas, india), QStringLiteral("Bharat"), QStringLiteral("+05.30")).refusal);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT Country FROM City WHERE City = 'Elsewherepur'")), QStringList{"Bharat"});
    EXPECT_EQ(LogSql(db), *made);
    // And the log logs again: the other program's next place is read in by it.
    elsewhere(InsertedPlace(QStringLiteral("Laterpur"), QStringLiteral("Bharat")));
    EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Laterpur"), india));
    ExpectAsFresh(atlas, db);
  }
}

// The other program breaks the log and hides it, putting the schema's version back: memory no
// longer matches the file, and a write by key refuses rather than write over a row other than
// the one memory means. Memory is then read whole.
TEST_F(ShippedAtlasTest, AWriteByKeyWritesOnlyTheRowMemoryMeans) {
  const QString path = Copy();
  Database db = Database::Open(path);
  Atlas atlas(db);
  atlas.Open();
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const qint64 ujjain = atlas.PlaceNamed(QStringLiteral("Ujjain"), india)->key;
  Database other = Database::Open(path);
  const auto unlogged = [&](const QString& statement) {
    const qint64 schema = other.FirstValue(QStringLiteral("PRAGMA schema_version"))->toLongLong();
    const QString trigger = other.FirstValue(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'AtlasLogCityUpdate'"))->toString();
    other.Execute(QStringLiteral("DROP TRIGGER AtlasLogCityUpdate"));
    other.Execute(statement);
    other.Execute(trigger);
    other.Execute(QStringLiteral("PRAGMA schema_version = %1").arg(schema));
  };
  struct Case {
    const char* what;
    std::function<Atlas::Written()> write;
  } cases[] = {
      {"delete", [&] { return atlas.DeletePlace(ShownPlace(atlas, ujjain)); }},
      {"modify", [&] { return atlas.SavePlace(PlaceAt(QStringLiteral("Ujjain"), india), Atlas::PlaceWrite::Modify, ShownPlace(atlas, ujjain)); }},
      {"replace", [&] { return atlas.SavePlace(PlaceAt(QStringLiteral("Ujjain"), india), Atlas::PlaceWrite::Replace, ShownPlace(atlas, ujjain)); }},
      {"rename", [&] { return atlas.ChangeCountry(ShownCountry(atlas, india), QStringLiteral("Bharat"), QStringLiteral("+05.30")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlogged(QStringLiteral("UPDATE City SET City = 'Ujjayini' WHERE rowid = %1").arg(ujjain));
    const QString row = QStringLiteral("SELECT City || ' ' || Country || ' ' || Lat FROM City WHERE rowid = %1").arg(ujjain);
    const QStringList before = Column(db, row);
    ASSERT_TRUE(before.value(0).startsWith(QStringLiteral("Ujjayini India "))) << before.value(0).toStdString();
    const QStringList held = PlaceNames(atlas, india);
    ASSERT_TRUE(held.contains(QStringLiteral("Ujjain")) && !held.contains(QStringLiteral("Ujjayini")))
        << "memory holds the row as it was";
    const Atlas::Written written = c.write();
    ASSERT_TRUE(written.refusal);
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Gone);
    EXPECT_EQ(Column(db, row), before);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT count(*) FROM City WHERE Country = 'Bharat'")), QStringList{"0"});
    // Read whole after the refusal.
    ExpectAsFresh(atlas, db);
    other.Execute(QStringLiteral("UPDATE City SET City = 'Ujjain' WHERE rowid = %1").arg(ujjain));
    atlas.Refresh();
  }
}

// A trigger of another program's that sets an insert aside: the write refuses in words and
// tells no key, never the key of the row inserted before it.
TEST_F(AtlasTest, AnInsertTheFileSetsAsideTellsNoKey) {
  const qint64 india = Key(QStringLiteral("India"));
  ASSERT_FALSE(atlas_.SavePlace(PlaceAt(QStringLiteral("Pune"), india), Atlas::PlaceWrite::Add).refusal);
  ASSERT_FALSE(atlas_.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30")).refusal);
  for (const char* table : {"City", "Country"}) {
    db_.Execute(QStringLiteral("CREATE TRIGGER SetAside%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(IGNORE); END")
                    .arg(QLatin1String(table)));
  }
  const qint64 places = atlas_.PlaceTotal();
  for (const Atlas::Written& written : {atlas_.SavePlace(PlaceAt(QStringLiteral("Nagda"), india), Atlas::PlaceWrite::Add),
                                        atlas_.AddCountry(QStringLiteral("Hyperborea"), QStringLiteral("+01.00"))}) {
    ASSERT_TRUE(written.refusal);
    EXPECT_FALSE(written.key);
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Failed);
    // The trigger is named.
    EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("(the trigger SetAside"))) << written.refusal->text.toStdString();
  }
  EXPECT_EQ(atlas_.PlaceTotal(), places);
  EXPECT_FALSE(atlas_.CountryNamed(QStringLiteral("Hyperborea")));
  ExpectAsRead();
}

// Code on this program's own connection drops a trigger of the log and puts the schema's
// version back: the next write of that connection the log misses has the log made again and
// the atlas read whole.
TEST_F(AtlasTest, AnOwnWriteTheLogMissedHasTheLogMadeAgain) {
  const qint64 india = Key(QStringLiteral("India"));
  const QStringList made = LogSql(db_);
  const qint64 schema = db_.FirstValue(QStringLiteral("PRAGMA schema_version"))->toLongLong();
  db_.Execute(QStringLiteral("DROP TRIGGER AtlasLogCityInsert"));
  db_.Execute(QStringLiteral("PRAGMA schema_version = %1").arg(schema));
  db_.Execute(InsertedPlace(QStringLiteral("Ownpur"), QStringLiteral("India")));
  EXPECT_TRUE(atlas_.PlaceNamed(QStringLiteral("Ownpur"), india));
  EXPECT_EQ(LogSql(db_), made);
  ExpectAsRead();
}

}  // namespace
