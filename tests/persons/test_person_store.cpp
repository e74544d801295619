// SPDX-License-Identifier: GPL-3.0-or-later
// The look-ups, the person store and the exchange files, without the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "persons/Atlas.h"
#include "persons/NameRule.h"
#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "persons/PersonExchange.h"
#include "persons/PersonStore.h"
#include "engine/person.h"
#include "persons/LookupFixture.h"
#include "platform/DatabaseError.h"
#include "platform/Numeric.h"
#include "support/FileSizeLimit.h"
#include "support/HeldFile.h"
#include "support/HostileExchangeFiles.h"
#include "support/PlaceNames.h"
#include "support/ProgramFixture.h"
#include "support/ReadFailure.h"
#include "support/SqlColumn.h"

namespace {


QStringList Names(Recordset rows) {
  QStringList names;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) names << rows.Text(QStringLiteral("Name"));
  return names;
}

// A place saved as the entry screen's Save beside the place saves it (Atlas::SavePlace,
// Replace), from the fields' texts: the refusal's words, or nothing.
std::optional<QString> SavePlace(const Database& db, const std::tuple<QString, QString, QString, QString, QString,
                                                                      QString, QString>& fields) {
  Atlas atlas(db);
  atlas.Open();
  const auto& [place, latitude, longitude, ns, ew, country, gmt] = fields;
  const Atlas::Written written =
      atlas.SavePlace({place, latitude, longitude, ns, ew, gmt, 0, country}, Atlas::PlaceWrite::Replace);
  if (!written.refusal) return std::nullopt;
  return written.refusal->text;
}


class PersonStoreTest : public ::testing::Test {
 protected:
  Database db_ = LookupDatabase();
};

// ---- Look-ups ----

TEST_F(PersonStoreTest, APrefixLookupPutsTheExactNameFirstThenTheRestByName) {
  struct Case {
    const char* typed;
    QStringList found;
  };
  for (const Case& c : {Case{"Ram", {"Ram", "Rama"}}, Case{"ra", {"Ram", "Rama"}}, Case{"RAMA", {"Rama"}},
                        Case{"Sita", {"Sita", "Sita"}}, Case{"", {"O'Brien", "Ram", "Rama", "Sita", "Sita"}},
                        Case{"Zed", {}}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QString::fromLatin1(c.typed), 10)), c.found);
  }
  // Only as many rows as asked for are read, the exact name still first.
  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QString(), 2)), (QStringList{"O'Brien", "Ram"}));
  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QStringLiteral("rama"), 1)), QStringList{"Rama"});
  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QStringLiteral(" Ram "), 1)), QStringList{"Ram"});
  // The two Sitas come in the order stored: India's first.
  Recordset sita = EntryLookups::PersonsBeginningWith(db_, QStringLiteral("Sita"));
  EXPECT_EQ(sita.Text(QStringLiteral("Country")), QStringLiteral("India"));
  EXPECT_EQ(EntryLookups::FirstPersonName(db_), QStringLiteral("O'Brien"));
}

TEST_F(PersonStoreTest, TypedTextIsMatchedAsItStandsNeverAsAPattern) {
  const QString odd = QStringLiteral("50% [x]_y");
  const QString ivory = QString::fromUtf8("Côte d'Ivoire");
  for (const QString& name : {odd, QStringLiteral("500 [x]zy"), QStringLiteral("50\\ x")}) {
    PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(name)));
  }
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+00.00'), ('Cote d''Ivoire', '+00.00')"),
              {ivory});
  db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                             "(?, '05_19', 'N', 'W', ?, '00401', '+00.00'), ('500 [x]zy', '00519', 'N', 'W', ?, "
                             "'00401', '+00.00')"),
              {odd, ivory, ivory});

  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, odd)), QStringList{odd});
  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QStringLiteral("50\\"))), QStringList{QStringLiteral("50\\ x")});
  EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db_, QStringLiteral("O'Brien"))), QStringList{QStringLiteral("O'Brien")});
  Atlas atlas(db_);
  atlas.Open();
  const qint64 ivoryKey = atlas.CountryNamed(ivory)->key;
  EXPECT_EQ(atlas.CountryBeginningWith(ivory)->name, ivory);
  // The two spellings are twins of one name: a beginning takes the first stored, a name in
  // full the twin spelled so.
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("Cote"))->name, ivory);
  EXPECT_EQ(atlas.CountryNamed(QStringLiteral("Cote d'Ivoire"))->name, QStringLiteral("Cote d'Ivoire"));
  EXPECT_EQ(atlas.PlaceBeginningWith(odd, ivoryKey)->name, odd);
  EXPECT_FALSE(atlas.PlaceBeginningWith(odd, atlas.CountryNamed(QStringLiteral("Cote d'Ivoire"))->key));
  EXPECT_EQ(PlaceNames(atlas, ivoryKey), (QStringList{odd, QStringLiteral("500 [x]zy")}));
  // A stored name with an apostrophe is found by the record too.
  clsPerson person;
  EXPECT_EQ(person.FindPerson(QStringLiteral("O'Brien"), db_), 1);
  EXPECT_EQ(person.TimeCorr(), QStringLiteral("-01.00"));
}

TEST_F(PersonStoreTest, PlacesAreSearchedInTheirCountryExactNameFirst) {
  db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                             "('Hyderabad Cantonment', '01727', 'N', 'E', 'India', '07830', '+05.30')"));
  // First by name, stored last: a prefix that names no place takes the first stored of those it
  // begins, as the atlas stores each country's places most populous first.
  db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                             "('Hubli', '01521', 'N', 'E', 'India', '07508', '+05.30')"));
  Atlas atlas(db_);
  atlas.Open();
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  const qint64 pakistan = atlas.CountryNamed(QStringLiteral("pakistan"))->key;
  const std::optional<Atlas::Place> hyderabad = atlas.PlaceBeginningWith(QStringLiteral("Hyderabad"), india);
  ASSERT_TRUE(hyderabad);
  EXPECT_EQ((QStringList{hyderabad->name, hyderabad->latitude, hyderabad->longitude, hyderabad->ns, hyderabad->ew,
                         hyderabad->countryName, hyderabad->zone}),
            (QStringList{"Hyderabad", "01723", "07827", "N", "E", "India", "+05.30"}));
  EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("hyd"), pakistan)->latitude, QStringLiteral("02524"));
  EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("H"), india)->name, QStringLiteral("Hyderabad"));
  EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("Hu"), india)->name, QStringLiteral("Hubli"));
  EXPECT_FALSE(atlas.PlaceBeginningWith(QStringLiteral("Ujjain"), pakistan));
  EXPECT_EQ(PlaceNames(atlas, india), (QStringList{"Hubli", "Hyderabad", "Hyderabad Cantonment", "Ujjain"}));
  EXPECT_TRUE(PlaceNames(atlas, atlas.CountryNamed(QStringLiteral("Atlantis"))->key).isEmpty());
  QStringList countries;
  for (const Atlas::Country& country : atlas.Countries()) countries << country.name;
  EXPECT_EQ(countries, (QStringList{"Atlantis", "India", "Pakistan"}));
  EXPECT_EQ(atlas.CountryBeginningWith(QStringLiteral("Atl"))->zone, QString());
  using EntryLookups::SexFilter;
  EXPECT_EQ(EntryLookups::PersonNamesAfter(db_, SexFilter::Boys, QString(), 0, 10).names,
            (QStringList{"O'Brien", "Ram", "Rama"}));
  EXPECT_EQ(EntryLookups::PersonNamesAfter(db_, SexFilter::Girls, QString(), 0, 10).names, (QStringList{"Sita", "Sita"}));
  // Page by page, each going on after the last name and key of the one before, the two Sitas
  // included.
  QStringList all;
  EntryLookups::NamePage page = EntryLookups::PersonNamesAfter(db_, SexFilter::All, QString(), 0, 2);
  while (!page.names.isEmpty()) {
    all += page.names;
    page = EntryLookups::PersonNamesAfter(db_, SexFilter::All, page.names.last(), page.keys.last(), 2);
  }
  EXPECT_EQ(all, (QStringList{"O'Brien", "Ram", "Rama", "Sita", "Sita"}));
}

// Country names are one name when their letters differ in case alone, any letter: the
// look-ups find a country and its places by any spelling, cities stored under another one
// too. Two countries of one name, as an older file may hold, keep their own cities.
TEST_F(PersonStoreTest, CountryNamesDifferingInTheCaseOfAnyLetterAreOneName) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString lower = QString::fromUtf8("\u00e9staland");
  const QString title = QString::fromUtf8("\u00c9staland");
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+02.00')"), {upper});
  db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                             "('Tartu', '05823', 'N', 'E', ?, '02643', '+02.00'), "
                             "('Narva', '05922', 'N', 'E', ?, '02811', '+02.00')"),
              {lower, title});
  EXPECT_EQ(NameRule::Folded(upper), lower);
  {
    Atlas atlas(db_);
    atlas.Open();
    EXPECT_EQ(atlas.CountryBeginningWith(lower)->name, upper);
    EXPECT_EQ(atlas.CountryBeginningWith(QString::fromUtf8("\u00e9ST"))->zone, QStringLiteral("+02.00"));
    EXPECT_EQ(atlas.CountryNamed(title)->name, upper);
    // Its marks left off, as people type it and the atlas writes names.
    EXPECT_EQ(atlas.CountryNamed(QStringLiteral("Estaland"))->name, upper);
    const qint64 estaland = atlas.CountryNamed(upper)->key;
    EXPECT_EQ(PlaceNames(atlas, estaland), (QStringList{"Narva", "Tartu"}));
    EXPECT_EQ(atlas.PlaceBeginningWith(QStringLiteral("tar"), estaland)->name, QStringLiteral("Tartu"));
  }
  // Saved from the entry screen under a third spelling, a place overwrites its row, its
  // country spelled as the listed one.
  EXPECT_FALSE(SavePlace(db_, {QStringLiteral("Narva"), QStringLiteral("059:23"), QStringLiteral("028:12"),
                               QStringLiteral("N"), QStringLiteral("E"), lower, QStringLiteral("+02.00")}));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Lat || ' ' || Country FROM City WHERE City = 'Narva'")),
            QStringList{QStringLiteral("05923 ") + upper});
  // The same birth, its country spelled in other letters.
  EntryRules::BirthEntry a = UjjainBirth(QStringLiteral("Kalev"));
  EntryRules::BirthEntry b = a;
  a.country = upper;
  b.country = lower;
  EXPECT_TRUE(PersonStore::SameBirth(PersonStore::PersonRow(a), PersonStore::PersonRow(b)));
}

// Before Save person asks whether to replace a stored birth, its place and country are
// compared as the atlas finds them: their marks and case are no part of the birth, the letters
// are.
TEST_F(PersonStoreTest, ABirthsPlaceAndCountryCompareByTheAtlasRule) {
  struct Case {
    const char16_t* place;
    const char16_t* country;
    bool same;
  };
  const Case cases[] = {
      {u"S\u00E3o Paulo", u"Brazil", true},  {u"SAO PAULO", u"brazil", true},     {u"Ujjain", u"T\u00FCrkiye", true},
      {u"Ujjain", u"TURKIYE", true},        {u"\u0130stanbul", u"Turkiye", true}, {u"Santos", u"Brazil", false},
      {u"Ujjain", u"Turkmenistan", false},  {u"Sao  Paulo ", u"Brazil", true},  {u"Sao Paolo", u"Brazil", false},
  };
  const auto birth = [](const QString& place, const QString& country) {
    EntryRules::BirthEntry e = UjjainBirth(QStringLiteral("Ravi"));
    e.place = place;
    e.country = country;
    return PersonStore::PersonRow(e);
  };
  const QVariantList stored[] = {birth(QStringLiteral("Sao Paulo"), QStringLiteral("Brazil")),
                                 birth(QStringLiteral("Ujjain"), QStringLiteral("Turkiye")),
                                 birth(QStringLiteral("Istanbul"), QStringLiteral("T\u00FCrkiye"))};
  for (const Case& c : cases) {
    const QString place = QString::fromUtf16(c.place);
    const QString country = QString::fromUtf16(c.country);
    SCOPED_TRACE((place + u'/' + country).toStdString());
    const QVariantList typed = birth(place, country);
    // Compared with the stored row of the same place by the rule, or none.
    bool same = false;
    for (const QVariantList& row : stored) same = same || PersonStore::SameBirth(row, typed);
    EXPECT_EQ(same, c.same);
    for (const QVariantList& row : stored) EXPECT_EQ(PersonStore::SameBirth(row, typed), PersonStore::SameBirth(typed, row));
  }
}

// Save person's question names what differs from the stored birth, and only that: a time
// correction changed alone is no other date, time or place.
TEST_F(PersonStoreTest, ABirthsDifferencesNameOnlyWhatDiffers) {
  using Change = void (*)(EntryRules::BirthEntry&);
  const struct {
    const char* what;
    Change change;
    QStringList differ;
  } cases[] = {
      {"nothing", [](EntryRules::BirthEntry&) {}, {}},
      {"sex and half of the day", [](EntryRules::BirthEntry& e) { e.male = !e.male; e.am = !e.am; }, {}},
      {"correction", [](EntryRules::BirthEntry& e) { e.timeCorrection = QStringLiteral("-00.30"); }, {"time correction"}},
      {"date", [](EntryRules::BirthEntry& e) { e.date = QStringLiteral("10/10/1991"); }, {"birth date"}},
      {"time and correction",
       [](EntryRules::BirthEntry& e) {
         e.time = QStringLiteral("21.48");
         e.timeCorrection = QStringLiteral("+00.00");
       },
       {"birth time", "time correction"}},
      {"place named alike", [](EntryRules::BirthEntry& e) { e.place = QStringLiteral("UJJAIN"); }, {}},
      {"place", [](EntryRules::BirthEntry& e) { e.place = QStringLiteral("Indore"); }, {"place of birth"}},
      {"side", [](EntryRules::BirthEntry& e) { e.ns = QStringLiteral("S"); }, {"latitude or longitude"}},
      {"zone", [](EntryRules::BirthEntry& e) { e.gmt = QStringLiteral("+05.00"); }, {"GMT difference"}},
  };
  const QVariantList stored = PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ravi")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryRules::BirthEntry typed = UjjainBirth(QStringLiteral("Ravi"));
    c.change(typed);
    const QVariantList row = PersonStore::PersonRow(typed);
    EXPECT_EQ(PersonStore::BirthDifferences(stored, row), c.differ);
    EXPECT_EQ(PersonStore::SameBirth(stored, row), c.differ.isEmpty());
  }
}

// Before Save person asks whether to replace a stored birth, its sides compare by the one rule
// of sides: a letter of the axis in either case, blanks around it. A stored text that names no
// side ("x", none, "East", the other axis's letter) is the same as nothing, not even itself.
TEST_F(PersonStoreTest, ABirthsSidesCompareByTheOneRuleOfSides) {
  const struct {
    const char* column;
    const char* stored;
    const char* typed;
    bool same;
  } cases[] = {{"TextEW", "E", "E", true},       {"TextEW", " e ", "E", true},  {"TextEW", "w", "W", true},
               {"TextEW", "W", "E", false},      {"TextEW", "x", "E", false},   {"TextEW", "x", "x", false},
               {"TextEW", "", "E", false},       {"TextEW", "", "", false},     {"TextEW", "East", "E", false},
               {"TextEW", "East", "East", false}, {"TextEW", "N", "N", false},  {"TextNS", "s", " S", true},
               {"TextNS", "N", "S", false},      {"TextNS", "x", "N", false},   {"TextNS", "E", "E", false}};
  const qsizetype nsColumn = PersonStore::PersonColumns().indexOf(QStringLiteral("TextNS"));
  const qsizetype ewColumn = PersonStore::PersonColumns().indexOf(QStringLiteral("TextEW"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " \"" + c.stored + "\" / \"" + c.typed + '"');
    const qsizetype column = QLatin1String(c.column) == QLatin1String("TextNS") ? nsColumn : ewColumn;
    QVariantList stored = PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ravi")));
    QVariantList typed = stored;
    stored[column] = QString::fromLatin1(c.stored);
    typed[column] = QString::fromLatin1(c.typed);
    EXPECT_EQ(PersonStore::SameBirth(stored, typed), c.same);
    EXPECT_EQ(PersonStore::SameBirth(typed, stored), c.same);
  }
}

TEST_F(PersonStoreTest, StoredCoordinatesReadAsThreeDigitDegreesAndTwoDigitMinutes) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"02837", "028:37"}, Case{"945", "009:45"}, Case{"17146", "171:46"}, Case{"0", "000:00"},
                        Case{"", "000:00"}, Case{"12a45", "000:00"}, Case{"-2837", "000:00"}}) {
    EXPECT_EQ(EntryRules::CoordinateText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
  }
  EXPECT_EQ(EntryRules::CoordinateText(28, 8), QStringLiteral("028:08"));
}

// A name is found whatever the case of any of its letters (full case folding: "GROSS" is
// "Groß"; Turkish capitals: "IŞIK" is "Işık", "ilker" is "İlker"), but a mark still counts:
// "Jorg" is not "Jörg", "ISIK" not "Işık". The same rule holds for every reader of a person by
// name: the look-up at each key, the name's own row, the record's and Delete.
TEST_F(PersonStoreTest, ANameIsFoundWhateverTheCaseOfAnyLetterButMarksCount) {
  const QStringList stored = {QStringLiteral("J\u00F6rg M\u00FCller"), QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk"),
                              QStringLiteral("Jos\u00E9 \u00D1\u00FA\u00F1ez"), QStringLiteral("\u00C9lodie Lef\u00E8vre"),
                              QStringLiteral("Hans Gro\u00DF"), QStringLiteral("Ay\u015Fe I\u015F\u0131k"),
                              QStringLiteral("\u0130lker Y\u0131ld\u0131z")};
  for (const QString& name : stored) PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(name)));
  struct Case {
    int stored;  // the person it finds, -1 for none
    const char16_t* typed;
    bool whole;  // the name typed in full
  };
  const Case cases[] = {
      {0, u"J\u00D6RG", false},          {0, u"j\u00F6rg m\u00FCller", true}, {0, u"jo\u0308rg", false},
      {-1, u"Jorg", false},              {-1, u"Jorg M\u00FCller", true},     {1, u"\u015E\u00DCKR\u00DC", false},
      {1, u"\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK", true}, {-1, u"Sukru", false},          {2, u"JOS\u00C9", false},
      {2, u"jos\u00E9 \u00F1\u00FA\u00F1ez", true}, {-1, u"JOSE", false},              {3, u"\u00E9lodie", false},
      {3, u"\u00C9LODIE LEF\u00C8VRE", true}, {-1, u"elodie", false},            {4, u"HANS GROSS", true},
      {4, u"Hans Gros", false},          {4, u"hans gro\u00DF", true},         {-1, u"Hans Gro\u00DFe", false},
      {5, u"AY\u015eE I\u015eIK", true}, {5, u"ay\u015fe \u0131\u015f\u0131k", true}, {5, u"AY\u015EE I", false},
      {5, u"AY\u015eE I\u0307\u015eIK", true}, {-1, u"AYSE ISIK", true},      {6, u"ilker", false},
      {6, u"ILKER YILDIZ", true},        {6, u"\u0131lker y\u0131ld\u0131z", true}, {6, u"I\u0307lker", false},
      {-1, u"Ilker Yildiz\u0307", true},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    Recordset found = EntryLookups::PersonsBeginningWith(db_, typed);
    if (c.stored < 0) {
      EXPECT_TRUE(found.Eof()) << found.Text(QStringLiteral("Name")).toStdString();
    } else {
      ASSERT_FALSE(found.Eof());
      EXPECT_EQ(found.Text(QStringLiteral("Name")), stored.at(c.stored));
      EXPECT_EQ(found.Field(QStringLiteral("LookupPart")).toInt(), c.whole ? 0 : 1);
    }
    if (!c.whole) continue;
    const std::optional<QVariantList> row = PersonStore::StoredPerson(db_, typed);
    EXPECT_EQ(row ? row->value(0).toString() : QString(), c.stored < 0 ? QString() : stored.at(c.stored));
    clsPerson person;
    EXPECT_EQ(person.FindPerson(typed, db_), c.stored < 0 ? 0 : 1);
    if (c.stored >= 0) {
      EXPECT_EQ(person.Name(), stored.at(c.stored));
    }
  }
  // Delete takes the person of any spelling, and no one of a name that differs in a mark.
  EXPECT_FALSE(PersonStore::DeletePerson(db_, QStringLiteral("JORG M\u00DCLLER")));
  EXPECT_TRUE(PersonStore::DeletePerson(db_, QStringLiteral("J\u00D6RG M\u00DCLLER")));
  EXPECT_FALSE(PersonStore::StoredPerson(db_, stored.at(0)));
}

// ---- The person store ----

TEST_F(PersonStoreTest, SaveAddsANewNameAndOverwritesTheFirstRowOfAStoredOne) {
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Gita"))));
  const QString gita = QStringLiteral(
      "SELECT Sex || '|' || Day || '|' || Month || '|' || Year || '|' || Hour || '|' || Minutes || '|' || seconds || "
      "'|' || AMPM || '|' || LatDeg || '|' || LatMT || '|' || LongDeg || '|' || LongMT || '|' || City || '|' || "
      "TCorrVal || '|' || Tcorrinde FROM Person WHERE Name = ?");
  EXPECT_EQ(Column(db_, gita, {"Gita"}), QStringList{"2|9|10|1991|21|47|0|2|23|11|75|47|Ujjain|-01.00|1"});
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT typeof(Day) || typeof(LatDeg) FROM Person WHERE Name = 'Gita'")),
            QStringList{"integerinteger"});

  // The first Sita (India's) is overwritten; the second stays as it was.
  EntryRules::BirthEntry sita = UjjainBirth(QStringLiteral("Sita"));
  sita.timeCorrectionIndex = -1;
  PersonStore::SavePerson(db_, PersonStore::PersonRow(sita));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Year || City || Country || Tcorrinde FROM Person WHERE Name = 'Sita' "
                                       "ORDER BY rowid")),
            (QStringList{"1991UjjainIndia-1", "1990HyderabadPakistan0"}));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"6"});
}

// Saved with the name typed in other letters over the person loaded, the person is stored
// once, under the spelling typed; a name that differs in a mark is another person.
TEST_F(PersonStoreTest, SaveOverANameTypedInOtherLettersKeepsOneRow) {
  const QString sukru = QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk");
  const QString upper = QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK");
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(sukru)));
  EntryRules::BirthEntry again = UjjainBirth(upper);
  again.date = QStringLiteral("01/02/1993");
  PersonStore::SavePerson(db_, PersonStore::PersonRow(again));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("HANS GROSS"))));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Hans Gro\u00DF"))));
  const QString added = QStringLiteral("SELECT Name || '|' || Year FROM Person WHERE rowid > 5 ORDER BY rowid");
  EXPECT_EQ(Column(db_, added), (QStringList{upper + QStringLiteral("|1993"), QStringLiteral("Hans Gro\u00DF|1991")}));
  // Turkish capitals are the name stored in small letters, the i's dot or none.
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ay\u015Fe I\u015F\u0131k"))));
  EntryRules::BirthEntry ayse = UjjainBirth(QStringLiteral("AY\u015EE I\u015EIK"));
  ayse.date = QStringLiteral("03/04/1985");
  PersonStore::SavePerson(db_, PersonStore::PersonRow(ayse));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("\u0130LKER"))));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("ilker"))));
  EXPECT_EQ(Column(db_, added),
            (QStringList{upper + QStringLiteral("|1993"), QStringLiteral("Hans Gro\u00DF|1991"),
                         QStringLiteral("AY\u015EE I\u015EIK|1985"), QStringLiteral("ilker|1991")}));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Sukru Ozturk"))));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ayse Isik"))));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"11"});
}

TEST_F(PersonStoreTest, BlanksAroundANameAreNoPartOfIt) {
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ravi"))));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ravi "))));
  PersonStore::SavePerson(db_, PersonStore::PersonRow(UjjainBirth(QStringLiteral("  Ravi"))));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Name FROM Person WHERE Name LIKE 'Ravi%' OR Name LIKE ' %'")),
            QStringList{"Ravi"});
  clsPerson person;
  EXPECT_EQ(person.FindPerson(QStringLiteral("Ravi "), db_), 1);
  EXPECT_TRUE(PersonStore::DeletePerson(db_, QStringLiteral(" Ravi ")));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ravi'")), QStringList{"0"});
}

TEST_F(PersonStoreTest, APieceThatHoldsNoNumberIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* field;
    const char* text;
  };
  for (const Case& c : {Case{"date", "__/10/1991"}, Case{"date", "09/10/19_1"}, Case{"time", "21.4_"},
                        Case{"latitude", "0_3:11"}, Case{"longitude", "075:4 "}}) {
    SCOPED_TRACE(c.text);
    EntryRules::BirthEntry e = UjjainBirth(QStringLiteral("Ram"));
    const QString text = QString::fromLatin1(c.text);
    if (qstrcmp(c.field, "date") == 0) e.date = text;
    if (qstrcmp(c.field, "time") == 0) e.time = text;
    if (qstrcmp(c.field, "latitude") == 0) e.latitude = text;
    if (qstrcmp(c.field, "longitude") == 0) e.longitude = text;
    EXPECT_THROW(PersonStore::PersonRow(e), ConversionError);
  }
  // A row the table refuses leaves it as it was.
  QVariantList row = PersonStore::PersonRow(UjjainBirth(QStringLiteral("Ram")));
  row[17] = QVariant(QMetaType(QMetaType::QString));
  EXPECT_THROW(PersonStore::SavePerson(db_, row), DatabaseError);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Year FROM Person WHERE Name = 'Ram'")), QStringList{"1980"});
}

TEST_F(PersonStoreTest, DeleteTakesTheFirstRowOfTheNameOnly) {
  EXPECT_FALSE(PersonStore::DeletePerson(db_, QStringLiteral("Zed")));
  EXPECT_FALSE(PersonStore::DeletePerson(db_, QStringLiteral("Ra")));
  EXPECT_TRUE(PersonStore::DeletePerson(db_, QStringLiteral("sita")));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Country FROM Person WHERE Name = 'Sita'")), QStringList{"Pakistan"});
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"4"});
}

TEST_F(PersonStoreTest, ACityIsSavedOverTheRowOfItsNameInItsCountryOnly) {
  for (const auto& [name, lat, country] : {std::tuple{"hyderabad", "025:23", "Pakistan"},
                                           std::tuple{"Larkana", "027:33", "Pakistan"},
                                           std::tuple{"Ujjain", "023:11", "Atlantis"}}) {
    EXPECT_FALSE(SavePlace(db_, {QString::fromLatin1(name), QString::fromLatin1(lat), QStringLiteral("068:22"),
                                 QStringLiteral("N"), QStringLiteral("E"), QString::fromLatin1(country),
                                 QStringLiteral("+05.00")}))
        << name;
  }
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT City || ' ' || Lat || ' ' || Longy || ' ' || Country FROM City "
                                       "ORDER BY rowid")),
            (QStringList{"Hyderabad 01723 07827 India", "Hyderabad 02523 06822 Pakistan", "Ujjain 02311 07547 India",
                         "Larkana 02733 06822 Pakistan", "Ujjain 02311 06822 Atlantis"}));
}

// Of two countries of one name, as an older file may hold, a place goes to the one spelled as
// typed, else to the first stored; either way under a name the Country table lists.
TEST_F(PersonStoreTest, APlaceOfTwinCountriesGoesToTheOneSpelledAsTyped) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString title = QString::fromUtf8("\u00c9staland");
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+02.00'), (?, '+02.00')"), {upper, title});
  const auto save = [this](const char* place, const QString& country) {
    return SavePlace(db_, {QString::fromLatin1(place), QStringLiteral("058:23"), QStringLiteral("026:43"),
                           QStringLiteral("N"), QStringLiteral("E"), country, QStringLiteral("+02.00")});
  };
  EXPECT_FALSE(save("Tartu", title + u' '));
  EXPECT_FALSE(save("Narva", QString::fromUtf8("\u00e9staland")));
  EXPECT_FALSE(save("Tartu", title));
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT City || '|' || Country FROM City WHERE Lat = '05823' ORDER BY rowid")),
            (QStringList{QStringLiteral("Tartu|") + title, QStringLiteral("Narva|") + upper}));
}

// A look-up whose read the engine fails midway is an error told in plain words, never a list
// cut short that would pass for all the names there are.
TEST_F(PersonStoreTest, ALookUpWhoseReadFailsMidwayIsAnErrorNeverAShortList) {
  using EntryLookups::SexFilter;
  HostileExchangeFiles::AddPersons(db_, 5000);
  const int all = 6000;
  const std::pair<const char*, std::function<void()>> lookups[] = {
      {"names after", [&] { EntryLookups::PersonNamesAfter(db_, SexFilter::All, QString(), 0, all); }},
      {"names before",
       [&] { EntryLookups::PersonNamesBefore(db_, SexFilter::Boys, QStringLiteral("\U0010FFFF"), 1 << 30, all); }},
      {"names at", [&] { EntryLookups::PersonNamesAt(db_, SexFilter::Girls, 0, all, all); }},
      {"names beginning with", [&] { EntryLookups::PersonsBeginningWith(db_, QStringLiteral("Person"), all); }},
  };
  for (const auto& [what, lookUp] : lookups) {
    SCOPED_TRACE(what);
    ReadFailure failure(db_, 2000);
    try {
      lookUp();
      ADD_FAILURE() << "the look-up ended as if it had read every name";
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.ReadCutShort()) << error.what();
      const QString told = DatabaseErrorText(error);
      EXPECT_TRUE(told.startsWith(QStringLiteral("The data file stopped being readable partway")))
          << told.toStdString();
    }
    EXPECT_TRUE(failure.Struck());
  }
  EXPECT_EQ(EntryLookups::PersonNamesAt(db_, SexFilter::All, 0, all, all).names.size(), 5005);
}

// RECOS.Dat cut short while the program runs, then put back byte for byte where it lies: the
// look-up or save that meets the cut fails as damaged, and from the next command on the file is
// the program's again: another program can write it, the look-ups read it whole, a save stores.
// Cut within its last page, too, where the index of names lies: the engine reads that page short
// and would keep it as it read it.
TEST(PersonStoreFile, ACutFilePutBackIsTakenBackAtTheNextCommand) {
  const auto half = [](qint64 whole) { return whole / 2; };
  const auto lastPage = [](qint64 whole) { return whole - 100; };
  const auto typed = [](const Database& db, Atlas&) {
    EntryLookups::PersonsBeginningWith(db, QStringLiteral("Person 4"), 3000);
  };
  struct Case {
    const char* what;
    std::function<qint64(qint64)> cut;
    std::function<void(const Database&, Atlas&)> step;
  };
  const Case cases[] = {
      {"a name typed", half, typed},
      {"a stored person read", half,
       [](const Database& db, Atlas&) { PersonStore::StoredPerson(db, QStringLiteral("Person 4999")); }},
      {"a place looked up", half,
       [](const Database&, Atlas& atlas) {
         if (const std::optional<Atlas::Country> india = atlas.CountryNamed(QStringLiteral("India"))) {
           atlas.PlaceMeant(QStringLiteral("Ujjain"), india->key);
         }
       }},
      {"a person saved", half,
       [](const Database& db, Atlas&) {
         PersonStore::SavePerson(db, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Person 4999"))));
       }},
      {"a name typed, the file cut within its last page", lastPage, typed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RECOS.Dat"));
    {
      // The atlas makes what it keeps in the file first, so that persons fill its last pages.
      const Database made = LookupDatabase(path);
      Atlas(made).Open();
      HostileExchangeFiles::AddPersons(made, 5000);
    }
    const Database db = Database::Open(path);
    Atlas atlas(db);
    atlas.Open();
    EntryLookups::PersonsBeginningWith(db, QStringLiteral("Ra"));
    // What the step met: nothing, "damaged", or the engine's words of another failure.
    const auto failure = [&]() -> std::optional<std::string> {
      try {
        c.step(db, atlas);
        return std::nullopt;
      } catch (const DatabaseError& error) {
        return error.Kind() == DatabaseError::Cause::Damaged ? "damaged" : error.what();
      }
    };
    const QByteArray whole = CutTo(path, c.cut(QFileInfo(path).size()));
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_EQ(failure(), "damaged");
    ASSERT_TRUE(PutBack(path, whole));
    // Read before another program writes: its commit would have the engine drop what it keeps.
    EXPECT_EQ(failure(), std::nullopt);
    EXPECT_EQ(Names(EntryLookups::PersonsBeginningWith(db, QStringLiteral("Person 4999"))),
              QStringList{QStringLiteral("Person 4999")});
    EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
    PersonStore::SavePerson(db, PersonStore::PersonRow(UjjainBirth(QStringLiteral("Zora Mended"))));
    EXPECT_TRUE(PersonStore::StoredPerson(db, QStringLiteral("Zora Mended")));
    EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  }
}

// ---- Exchange files ----

class ExchangeTest : public PersonStoreTest {
 protected:
  void SetUp() override { program_.Copy(QStringLiteral("EPHE/COMMON/ExpTemp.ZVP")); }
  QString File(const char* name) const { return QDir(dir_.path()).filePath(QString::fromLatin1(name)); }
  QStringList FileColumns(const QString& path) const { return Database::Open(path).ColumnsOf(QStringLiteral("Person")); }

  ProgramFixture program_;
  QTemporaryDir dir_;
};

TEST_F(ExchangeTest, TheTemplateHoldsAnEmptyPersonTableOfTwentyColumns) {
  const Database exchange = Database::Open(PersonExchange::TemplatePath());
  EXPECT_EQ(exchange.ColumnsOf(QStringLiteral("Person")), db_.ColumnsOf(QStringLiteral("Person")));
  EXPECT_EQ(exchange.ColumnsOf(QStringLiteral("Person")).size(), 20);
  for (const QString& column : PersonStore::PersonColumns()) {
    EXPECT_TRUE(exchange.ColumnsOf(QStringLiteral("Person")).contains(column)) << column.toStdString();
  }
  EXPECT_EQ(Column(exchange, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"0"});
}

TEST_F(ExchangeTest, PersonsTravelWithTheirCorrectionAndComeBackAsNewRows) {
  const QString list = File("all.ZVQ");
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), list, PersonExchange::AllPersons(db_));
  EXPECT_EQ(Column(Database::Open(list), QStringLiteral("SELECT Name || '|' || ifnull(TCorrVal, '-') || '|' || "
                                                        "ifnull(Tcorrinde, '-') FROM Person ORDER BY rowid")),
            (QStringList{"Rama|-|-", "Ram|-|-", "Sita|+00.30|4", "Sita|-00.00|0", "O'Brien|-01.00|1"}));

  EXPECT_EQ(PersonExchange::Merge(db_, list).added, 5);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'O''Brien' AND TCorrVal = '-01.00' "
                                       "AND Tcorrinde = 1")),
            QStringList{"2"});
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ram' AND TCorrVal IS NULL")),
            QStringList{"2"});

  // An empty list writes an empty table, and reads as nothing to add.
  const QString none = File("none.ZVQ");
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), none, PersonExchange::AllPersons(db_).mid(0, 0));
  EXPECT_EQ(PersonExchange::Merge(db_, none).added, 0);
}

TEST_F(ExchangeTest, AFileOfAnOlderInstallationImportsAsPersonsWithoutCorrection) {
  const QString old = File("old.ZVP");
  {
    Database file = Database::Create(old);
    file.Execute(QStringLiteral(
        "CREATE TABLE Person (Name TEXT, Sex INTEGER, Day INTEGER, Month INTEGER, Year INTEGER, Hour INTEGER, "
        "Minutes INTEGER, seconds INTEGER, AMPM INTEGER, Country TEXT, LatDeg INTEGER, LatMT INTEGER, TextNS TEXT, "
        "LongDeg INTEGER, LongMT INTEGER, TextEW TEXT, City TEXT, GMTDIFF TEXT)"));
    file.Execute(QStringLiteral("INSERT INTO Person VALUES ('Uma', 2, '04', '07', 1972, '05', '45', '45', 1, 'India', "
                                "'023', '11', 'N', '075', '47', 'E', 'Ujjain', '+05.30')"));
  }
  EXPECT_EQ(PersonExchange::Merge(db_, old).added, 1);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Day || '|' || LatDeg || '|' || ifnull(TCorrVal, 'null') || '|' || "
                                       "ifnull(Tcorrinde, 'null') FROM Person WHERE Name = 'Uma'")),
            QStringList{"4|23|null|null"});
}

TEST_F(ExchangeTest, AFileThatCannotBeReadAddsNoRow) {
  const QString text = File("notes.ZVP");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("This is a letter, not a list of persons.\n");
  }
  const QString noTable = File("empty.ZVQ");
  Database::Create(noTable).Execute(QStringLiteral("CREATE TABLE Other (x)"));
  const QString narrow = File("narrow.ZVQ");
  {
    Database file = Database::Create(narrow);
    file.Execute(QStringLiteral("CREATE TABLE Person (Name TEXT, Sex INTEGER)"));
  }
  for (const QString& file : {text, noTable, narrow, File("missing.ZVP")}) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_THROW(PersonExchange::Merge(db_, file), std::runtime_error);
    EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
  }
}

TEST_F(ExchangeTest, ARowOutOfRangeIsRefusedNamingItsRowAndColumnAndTheRestAreImported) {
  const QStringList& columns = PersonStore::PersonColumns();
  struct Case {
    const char* column;
    QVariant value;
  };
  const Case cases[] = {{"Day", 45},
                        {"Day", QStringLiteral("abc")},
                        {"Day", QStringLiteral("tenth")},
                        {"Day", QStringLiteral("1e999")},
                        {"Day", QString(5000, u'7')},
                        {"Month", 13},
                        {"Year", 0},
                        {"Year", 1},
                        {"Year", 1899},
                        {"Year", 2400},
                        {"Hour", 25},
                        {"Minutes", 60},
                        {"Sex", 3},
                        {"LatDeg", 200},
                        {"LatMT", -1},
                        {"LongDeg", 181},
                        {"TextNS", QStringLiteral("Q")},
                        {"TextNS", QString(300, u'N')},
                        {"GMTDIFF", QStringLiteral("garbage")},
                        {"GMTDIFF", QStringLiteral("+15.00")},
                        {"TCorrVal", QStringLiteral("+99.99")},
                        {"Tcorrinde", 9},
                        {"Name", QByteArray("\x01\x02blob")},
                        {"Name", QStringLiteral("   ")},
                        {"Name", QString(101, u'x')},
                        {"Name", QString(2000000, u'x')},
                        {"City", QString(101, u'x')},
                        {"City", QStringLiteral("a") + QString(31, QChar(0x0301))},
                        {"Country", QString(101, u'x')},
                        {"Country", QString::fromUtf8("\u0915") + QString(20000, QChar(0x0941))}};
  int stored = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.value.toString().left(20).toStdString());
    QList<QVariantList> rows = PersonExchange::AllPersons(db_).mid(0, 3);
    rows[1][columns.indexOf(QString::fromLatin1(c.column))] = c.value;
    const QString file = File("hostile.ZVQ");
    HostileExchangeFiles::WriteRows(PersonExchange::TemplatePath(), file, rows);
    const PersonExchange::MergeResult result = PersonExchange::Merge(db_, file);
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.refusedCount, 1);
    ASSERT_EQ(result.refused.size(), 1);
    // The person is named by the name the row holds, unless that name is what is refused.
    const QString row = std::string_view(c.column) == "Name"
                            ? QStringLiteral("row 2: ")
                            : QStringLiteral("row 2 (\"%1\"): ").arg(rows[1][0].toString());
    EXPECT_TRUE(result.refused[0].startsWith(row)) << result.refused[0].toStdString();
    EXPECT_TRUE(result.refused[0].contains(QStringLiteral("column ") + QString::fromLatin1(c.column)))
        << result.refused[0].toStdString();
    EXPECT_LT(result.refused[0].size(), 200) << "a long value is not repeated";
    stored += 2;
    EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{QString::number(stored)});
  }
  // The longest name and the entry screen's first and last days pass.
  QList<QVariantList> rows = PersonExchange::AllPersons(db_).mid(0, 2);
  rows[0][0] = QString(100, u'y');
  for (int i : {2, 3}) rows[0][i] = 1;
  rows[0][4] = 1900;
  rows[1][2] = 31;
  rows[1][3] = 12;
  rows[1][4] = 2399;
  const QString edges = File("edges.ZVQ");
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), edges, rows);
  EXPECT_EQ(PersonExchange::Merge(db_, edges).added, 2);
}

// A refused row names its person on one line that reads left to right: a name's line and
// paragraph separators, direction marks, controls and other unseen characters are written as
// their codes, while a joiner that shapes the letters of a name stays.
TEST_F(ExchangeTest, ARefusalWritesTheLineAndDirectionControlsOfANameAsCodes) {
  const struct {
    const char16_t* name;
    const char* shown;
  } cases[] = {
      {u"Ana\u2028Maria", "Ana\\u2028Maria"},
      {u"Sara\u2029Devi", "Sara\\u2029Devi"},
      {u"\u202Eilah\u202C Rao", "\\u202Eilah\\u202C Rao"},
      {u"\u202BAsha\u202C", "\\u202BAsha\\u202C"},
      {u"\u2067Leela\u2069", "\\u2067Leela\\u2069"},
      {u"Ravi\u200F", "Ravi\\u200F"},
      {u"Mo\uFEFFhan", "Mo\\uFEFFhan"},
      {u"Uma\tDevi", "Uma\\u0009Devi"},
      {u"Uma\nDevi", "Uma\\u000ADevi"},
      {u"Uma\u0085Devi", "Uma\\u0085Devi"},
      {u"Gita\U000E0041", "Gita\\U000E0041"},
      {u"\u0915\u094D\u200D\u0937\u092E\u093E", nullptr},
      {u"\u0645\u0631\u064A\u0645", nullptr},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    const QString shown = c.shown ? QString::fromUtf8(c.shown) : name;
    SCOPED_TRACE(shown.toStdString());
    QList<QVariantList> rows = PersonExchange::AllPersons(db_).mid(0, 2);
    rows[1][0] = name;
    rows[1][4] = 1;  // a birth in year 1: refused
    const QString file = File("marks.ZVQ");
    HostileExchangeFiles::WriteRows(PersonExchange::TemplatePath(), file, rows);
    const PersonExchange::MergeResult result = PersonExchange::Merge(db_, file);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.refused,
              QStringList(QStringLiteral("row 2 (\"%1\"): column Year: 1 is outside the years 1900 to 2399").arg(shown)));
  }
}

// One length for every name a person carries, counted in characters as a user sees them and
// held alike by the Save, the export and the import: every person a Save stores comes back
// whole from the exchange file it is written to; one character or one mark more is refused by
// each of them, in words.
TEST_F(ExchangeTest, EveryPersonSavedComesBackWholeFromItsExchangeFile) {
  const QString ki = QString::fromUtf8("\u0915\u093f");          // Devanagari KA with the vowel sign I
  const QString woman = QString::fromUtf8("\U0001F469\U0001F3FD");  // an emoji with a skin tone
  const QString gothic = QString::fromUtf8("\U00010330");          // a letter beyond U+FFFF
  const QString ka = QString::fromUtf8("\u0915");
  const auto marks = [](int n) { return QString(n, QChar(0x0301)); };   // of a combining class
  const auto vowels = [](int n) { return QString(n, QChar(0x0941)); };  // of class 0
  const struct {
    const char* what;
    QString text;
  } kept[] = {
      {"100 Devanagari characters", ki.repeated(100)},
      {"100 emoji", woman.repeated(100)},
      {"100 letters beyond U+FFFF", gothic.repeated(100)},
      {"a letter with 30 marks", QStringLiteral("a") + marks(30) + QString(99, u'b')},
      {"a letter with 30 vowel signs", ka + vowels(30) + ki.repeated(99)},
  };
  const struct {
    const char* what;
    QString text;
    const char* saved;     // the Save's words for a place
    const char* imported;  // the import's words for a place
  } refused[] = {
      {"101 Devanagari characters", ki.repeated(101), "A place name has at most 100 characters; this one has 101.",
       "a place name longer than 100 characters"},
      {"101 emoji", woman.repeated(101), "A place name has at most 100 characters; this one has 101.",
       "a place name longer than 100 characters"},
      {"a letter with 31 marks", QStringLiteral("a") + marks(31), "A place name holds a character with more than 30 marks",
       "a place name with more than 30 marks on one character"},
      {"a letter with 31 vowel signs", ka + vowels(31), "A place name holds a character with more than 30 marks",
       "a place name with more than 30 marks on one character"},
      {"a letter with 20,000 vowel signs", ka + vowels(20000), "A place name holds a character with more than 30 marks",
       "a place name with more than 30 marks on one character"},
  };
  const QStringList& columns = PersonStore::PersonColumns();
  const int name = columns.indexOf(QStringLiteral("Name"));
  const int place = columns.indexOf(QStringLiteral("City"));
  const int country = columns.indexOf(QStringLiteral("Country"));
  const auto person = [](int number) { return PersonStore::PersonRow(UjjainBirth(QStringLiteral("Person %1").arg(number))); };
  const QString names = QStringLiteral("SELECT Name || '|' || City || '|' || Country FROM Person ORDER BY rowid");

  db_.Execute(QStringLiteral("DELETE FROM Person"));
  int number = 0;
  for (const auto& k : kept) {
    for (const int field : {name, place, country}) {
      SCOPED_TRACE(std::string(k.what) + " as " + columns[field].toStdString());
      QVariantList row = person(++number);
      row[field] = k.text;
      EXPECT_FALSE(PersonStore::Refusal(row)) << PersonStore::Refusal(row)->toStdString();
      PersonStore::SavePerson(db_, row);
    }
  }
  const QString all = File("all.ZVQ");
  ASSERT_TRUE(PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), all));
  Database other = LookupDatabase();
  other.Execute(QStringLiteral("DELETE FROM Person"));
  const PersonExchange::MergeResult result = PersonExchange::Merge(other, all);
  EXPECT_EQ(result.refused, QStringList());
  EXPECT_EQ(result.added, number);
  EXPECT_EQ(Column(other, names), Column(db_, names));

  for (const auto& r : refused) {
    for (const int field : {name, place, country}) {
      SCOPED_TRACE(std::string(r.what) + " as " + columns[field].toStdString());
      const QString kind = field == name ? QStringLiteral("name") : field == place ? QStringLiteral("place name")
                                                                                     : QStringLiteral("country name");
      const auto worded = [&](const char* words) {
        QString text = QString::fromLatin1(words);
        if (field == name) text.replace(QStringLiteral("A place name"), QStringLiteral("A person's name"));
        if (field == country) text.replace(QStringLiteral("place"), QStringLiteral("country"));
        return text.replace(QStringLiteral("a place name"), QStringLiteral("a ") + kind);
      };
      QVariantList row = person(1);
      row[field] = r.text;
      // The Save refuses it with words before anything is written.
      try {
        PersonStore::SavePerson(db_, row);
        ADD_FAILURE() << "saved";
      } catch (const PersonStore::Refused& refusal) {
        EXPECT_TRUE(QString::fromStdString(refusal.what()).startsWith(worded(r.saved))) << refusal.what();
      }
      // An export writes no file the import would not read back whole.
      const QString written = File("refused.ZVP");
      QFile::remove(written);
      try {
        PersonExchange::WriteFile(PersonExchange::TemplatePath(), written, {row});
        ADD_FAILURE() << "exported";
      } catch (const DatabaseError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(worded(r.saved))) << error.what();
      }
      EXPECT_FALSE(QFileInfo::exists(written));
      // The import refuses the row, naming its number and column, and adds the others.
      HostileExchangeFiles::WriteRows(PersonExchange::TemplatePath(), written, {person(2), row});
      const PersonExchange::MergeResult merged = PersonExchange::Merge(other, written);
      EXPECT_EQ(merged.added, 1);
      EXPECT_EQ(merged.refused, QStringList(QStringLiteral("row 2%1: column %2: %3")
                                                .arg(field == name ? QString() : QStringLiteral(" (\"Person 1\")"),
                                                     columns[field], worded(r.imported))));
    }
  }
  EXPECT_EQ(Column(db_, names), Column(other, names).mid(0, number));
}

TEST_F(ExchangeTest, AFileOfTooManyRowsIsRefusedBeforeAnyIsRead) {
  const QString huge = File("huge.ZVQ");
  {
    Database file = Database::Create(huge);
    file.Execute(QStringLiteral("CREATE TABLE Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, "
                                "Country, LatDeg, LatMT, TextNS, LongDeg, LongMT, TextEW, City, GMTDIFF)"));
    file.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?) "
                                "INSERT INTO Person SELECT 'P' || i, 1, 1, 1, 2000, 1, 0, 0, 1, 'India', 23, 0, 'N', "
                                "75, 0, 'E', 'Ujjain', '+05.30' FROM n"),
                 {PersonExchange::kMaxRows + 1});
  }
  try {
    PersonExchange::Merge(db_, huge);
    ADD_FAILURE() << "imported";
  } catch (const DatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("more than 1000000 persons"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
}

TEST_F(ExchangeTest, WhatIsStoredIsWhatTheCheckRead) {
  QList<QVariantList> rows = PersonExchange::AllPersons(db_).mid(1, 1);
  rows[0][0] = QStringLiteral(" Ravi ");
  rows[0][2] = 2.5;  // Day: a half rounds to the even day
  const QString file = File("rounded.ZVP");
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), file, rows);
  EXPECT_EQ(PersonExchange::Merge(db_, file).added, 1);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT Day || '|' || typeof(Day) FROM Person WHERE Name = 'Ravi'")),
            QStringList{"2|integer"});
}

TEST_F(ExchangeTest, OnlyAStoredPersonTableIsRead) {
  const QString endless = File("endless.ZVQ");
  {
    // A view that would count for ever, in the columns an exchange file has.
    Database file = Database::Create(endless);
    file.Execute(QStringLiteral(
        "CREATE VIEW Person AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "SELECT 'Ram' AS Name, 1 AS Sex, 1 AS Day, 1 AS Month, 2000 AS Year, 1 AS Hour, 0 AS Minutes, 0 AS seconds, "
        "1 AS AMPM, 'India' AS Country, 23 AS LatDeg, 0 AS LatMT, 'N' AS TextNS, 75 AS LongDeg, 0 AS LongMT, "
        "'E' AS TextEW, 'Ujjain' AS City, '+05.30' AS GMTDIFF FROM n"));
  }
  EXPECT_THROW(PersonExchange::Merge(db_, endless), DatabaseError);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
}

TEST_F(ExchangeTest, AHostileFileIsRefusedNamingItselfOrImportedWhole) {
  namespace Hostile = HostileExchangeFiles;
  // 3,000 persons reach past the import's first page of rows.
  constexpr int kPersons = 3000;
  const QString columns = Hostile::PersonColumns();
  const QString kView = QStringLiteral("CREATE VIEW v%1 AS SELECT * FROM Person");
  const QString kTrigger = QStringLiteral("CREATE TRIGGER t%1 AFTER INSERT ON Person BEGIN SELECT 1; END");
  const QString kIndex = QStringLiteral("CREATE INDEX i%1 ON Person (Name)");
  // The table Person and `count` more definitions.
  const auto definitions = [&](int count, const QString& statement) {
    return [=](const QString& path) {
      Hostile::Make(path, kPersons);
      Hostile::AddDefinitions(Database::Open(path), count, statement);
    };
  };
  const auto smallPages = [&](const QString& path) {
    Hostile::Make(path, kPersons, {}, 512);
    Hostile::AddDefinitions(Database::Open(path), 100, kView);
  };
  const auto declared = [&](const char* alias) {
    return [=](const QString& path) {
      Hostile::Make(path, kPersons, QStringLiteral("CREATE TABLE Person (%1 TEXT, %2)").arg(QLatin1String(alias), columns));
      // One number in every row: paged by this column, an import would stop after its first page.
      Database::Open(path).Execute(QStringLiteral("UPDATE Person SET %1 = '7'").arg(QLatin1String(alias)));
    };
  };
  const struct {
    const char* file;
    std::function<void(const QString&)> make;
    const char* why;  // what the refusal says after the file's name; nullptr: imported whole
  } cases[] = {
      {"sound.ZVQ", [&](const QString& path) { Hostile::Make(path, kPersons); }, nullptr},
      {"keys-out-of-order.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons);
         ASSERT_TRUE(Hostile::PutKeyOutOfOrder(path));
       },
       "is damaged"},
      {"rowid-column.ZVQ", declared("rowid"), "declares a column rowid"},
      {"underscored-rowid-column.ZVQ", declared("_rowid_"), "declares a column _rowid_"},
      {"oid-column.ZVQ", declared("OID"), "declares a column oid"},
      {"without-rowid.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons, QStringLiteral("CREATE TABLE Person (%1, PRIMARY KEY (Name)) WITHOUT ROWID").arg(columns));
       },
       "WITHOUT ROWID"},
      {"view.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, 0, QStringLiteral("CREATE TABLE Stored (%1)").arg(columns));
         const Database file = Database::Open(path);
         Hostile::AddPersons(file, kPersons, QStringLiteral("Stored"));
         file.Execute(QStringLiteral("CREATE VIEW Person AS SELECT * FROM Stored"));
       },
       "holds Person as no stored table"},
      {"truncated.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons);
         ASSERT_TRUE(Hostile::Truncate(path, 0.6));
       },
       "damaged"},
      {"zero-bytes.ZVQ",
       [&](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "holds no table Person"},
      // Definitions beyond the table are decided by their number and size, before SQLite
      // loads them: one short of the bound imports, the bound itself does not.
      {"views-within.ZVQ", definitions(PersonExchange::kMaxDefinitions - 1, kView), nullptr},
      {"views-beyond.ZVQ", definitions(PersonExchange::kMaxDefinitions, kView), "defines more tables"},
      {"triggers.ZVQ", definitions(PersonExchange::kMaxDefinitions, kTrigger), "defines more tables"},
      {"indexes.ZVQ", definitions(PersonExchange::kMaxDefinitions, kIndex), "defines more tables"},
      {"views-written-in.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons);
         Hostile::WriteViews(Database::Open(path), 5000);
       },
       "defines more tables"},
      {"one-long-definition.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons);
         Database::Open(path).Execute(QStringLiteral("CREATE VIEW Long AS SELECT '%1' AS Text")
                                          .arg(QString(PersonExchange::kMaxDefinitionBytes, u'x')));
       },
       "defines more tables"},
      // Small pages spread the definitions over a tree of pages.
      {"small-pages.ZVQ", smallPages, nullptr},
      {"schema-loop.ZVQ",
       [&](const QString& path) {
         smallPages(path);
         ASSERT_TRUE(Hostile::PointSchemaAt(path, 1));
       },
       "the list of its tables cannot be read"},
      {"schema-out-of-file.ZVQ",
       [&](const QString& path) {
         smallPages(path);
         ASSERT_TRUE(Hostile::PointSchemaAt(path, 0x7fffffff));
       },
       "the list of its tables cannot be read"},
      // Changes kept beside the file, where the measure of its bytes does not reach.
      {"log-beside.ZVQ",
       [&](const QString& path) {
         const QString live = path + QStringLiteral(".live");
         Hostile::Make(live, kPersons);
         const Database writer = Database::Open(live);
         writer.Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
         Hostile::AddDefinitions(writer, PersonExchange::kMaxDefinitions, kView);
         ASSERT_TRUE(QFile::copy(live, path));
         ASSERT_TRUE(QFile::copy(live + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
       },
       "has changes not yet written into it, kept in log-beside.ZVQ-wal"},
      {"journal-beside.ZVQ",
       [&](const QString& path) {
         Hostile::Make(path, kPersons);
         QFile journal(path + QStringLiteral("-journal"));
         ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
         journal.write(QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\0'));
       },
       "has changes not yet written into it, kept in journal-beside.ZVQ-journal"},
  };
  int stored = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = File(c.file);
    c.make(path);
    try {
      const PersonExchange::MergeResult result = PersonExchange::Merge(db_, path);
      EXPECT_EQ(c.why, nullptr) << "imported";
      EXPECT_EQ(result.added, kPersons);
      EXPECT_EQ(result.refusedCount, 0);
      stored += result.added;
    } catch (const DatabaseError& error) {
      ASSERT_NE(c.why, nullptr) << error.what();
      const QString told = QString::fromUtf8(error.what());
      EXPECT_TRUE(told.startsWith(QDir::toNativeSeparators(path) + u' ')) << error.what();
      EXPECT_TRUE(told.contains(QString::fromLatin1(c.why))) << error.what();
      // Plain words: none of the engine's own texts, checks or statements.
      for (const char* engine : {"SQLite", "Rowid", "SELECT", "PRAGMA", "malformed", "Unable to", "sqlite_"}) {
        EXPECT_FALSE(told.contains(QLatin1String(engine))) << error.what();
      }
    }
    EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{QString::number(stored)});
  }
}

TEST_F(ExchangeTest, ProgressIsToldPageByPageAndStoppingAddsNothing) {
  const QString list = File("long.ZVQ");
  HostileExchangeFiles::Make(list, 5000);
  QList<std::pair<qint64, qint64>> told;
  const PersonExchange::MergeResult whole = PersonExchange::Merge(db_, list, [&](qint64 read, qint64 total) {
    told << std::pair(read, total);
    return true;
  });
  EXPECT_EQ(whole.added, 5000);
  EXPECT_FALSE(whole.cancelled);
  EXPECT_EQ(told, (QList<std::pair<qint64, qint64>>{{0, 5000}, {2048, 5000}, {4096, 5000}, {5000, 5000}}));

  // Stopped after the first page: the persons added so far go again.
  const PersonExchange::MergeResult stopped =
      PersonExchange::Merge(db_, list, [](qint64 read, qint64) { return read < 2048; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(stopped.added, 0);
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5005"});
}

// A read of the file the engine fails after a page of it was read refuses the whole import,
// naming the file in plain words: no person is stored, those of the page before neither.
TEST_F(ExchangeTest, AReadOfTheFileFailingMidwayStoresNoPerson) {
  const QString list = File("failing.ZVQ");
  HostileExchangeFiles::Make(list, 5000);
  std::optional<ReadFailure> failure;
  const auto failAfterThePage = [&failure](qint64 read, qint64) {
    if (read > 0 && !failure) failure.emplace(ReadFailure::ConnectionTo(QStringLiteral("failing.ZVQ")), 2000);
    return true;
  };
  try {
    PersonExchange::Merge(db_, list, failAfterThePage);
    ADD_FAILURE() << "the import ended as if it had read every person";
  } catch (const DatabaseError& error) {
    const QString told = DatabaseErrorText(error);
    EXPECT_TRUE(told.startsWith(QDir::toNativeSeparators(list) + QStringLiteral(" cannot be read: it stopped being "
                                                                                "readable partway")))
        << told.toStdString();
  }
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->Struck());
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
}

// Values SQLite's own length() misreads, a text of megabytes behind a NUL, and blobs where a
// text belongs, are each refused by row and column in a few words; a short text holding a NUL
// is no field's either.
TEST_F(ExchangeTest, HugeTextsBehindANulAndBlobsAreRefusedByRowAndColumn) {
  namespace Hostile = HostileExchangeFiles;
  using Hostile::Huge;
  struct Case {
    const char* column;
    Huge kind;
    qint64 bytes;
  };
  constexpr qint64 kHuge = 2 * 1024 * 1024;
  const Case cases[] = {{"Name", Huge::NulLedText, kHuge},    {"City", Huge::NulLedText, kHuge},
                        {"Country", Huge::Blob, kHuge},       {"GMTDIFF", Huge::NulLedText, kHuge},
                        {"TextNS", Huge::Blob, kHuge},        {"Sex", Huge::NulLedText, kHuge},
                        {"TCorrVal", Huge::NulLedText, kHuge}, {"Name", Huge::NulLedText, 1}};
  const QString file = File("huge.ZVQ");
  const int rows = static_cast<int>(std::size(cases)) + 1;
  Hostile::Make(file, rows, QStringLiteral("CREATE TABLE Person (%1, TCorrVal, Tcorrinde)").arg(Hostile::PersonColumns()));
  QStringList expected;
  {
    const Database hostile = Database::Open(file);
    for (int i = 0; i < rows - 1; ++i) {
      Hostile::PutHuge(hostile, QString::fromLatin1(cases[i].column), cases[i].kind, cases[i].bytes, i + 2);
      // A name refused is not repeated; another row is named by its person.
      const QString column = QString::fromLatin1(cases[i].column);
      expected << (column == QLatin1String("Name") ? QStringLiteral("row %1: column %2").arg(i + 2).arg(column)
                                                   : QStringLiteral("row %1 (\"Person %1\"): column %2").arg(i + 2).arg(column));
    }
  }
  const PersonExchange::MergeResult result = PersonExchange::Merge(db_, file);
  EXPECT_EQ(result.added, 1);
  ASSERT_EQ(result.refused.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(result.refused[i].startsWith(expected[i])) << result.refused[i].toStdString();
    EXPECT_LT(result.refused[i].size(), 120) << result.refused[i].toStdString();
  }
  EXPECT_EQ(Column(db_, QStringLiteral("SELECT count(*) FROM Person WHERE instr(Name, char(0)) > 0")), QStringList{"0"});
}

TEST_F(ExchangeTest, AnExportClearsTheScratchCopiesOfAKilledOneAndNothingElse) {
  const QString target = File("Ram.ZVP");
  for (const char* name : {"Ram.ZVP.vantrel-a1B2c3", "Ram.ZVP.vantrel-a1B2c3-journal", "Ram.ZVP.backup",
                           "Ram.ZVP.vantrel-notes.txt", "Sita.ZVP.vantrel-a1B2c3"}) {
    QFile f(File(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, PersonExchange::AllPersons(db_).mid(1, 1));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"Ram.ZVP", "Ram.ZVP.backup", "Ram.ZVP.vantrel-notes.txt", "Sita.ZVP.vantrel-a1B2c3"}));
}

TEST_F(ExchangeTest, AFailedExportLeavesTheFileThereAsItWasAndNoScratchBehind) {
  const QString target = File("Ram.ZVP");
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, PersonExchange::AllPersons(db_).mid(1, 1));
  QList<QVariantList> refused = PersonExchange::AllPersons(db_).mid(0, 1);
  refused[0][0] = QVariant(QMetaType(QMetaType::QString));  // no name
  EXPECT_THROW(PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, refused), DatabaseError);
  EXPECT_THROW(PersonExchange::WriteFile(File("no-template"), target, {}), DatabaseError);
  EXPECT_THROW(PersonExchange::WriteFile(PersonExchange::TemplatePath(), File("no/such/folder/x.ZVP"), {}),
               DatabaseError);
  EXPECT_EQ(Column(Database::Open(target), QStringLiteral("SELECT Name FROM Person")), QStringList{"Ram"});
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Ram.ZVP"});
}

TEST_F(ExchangeTest, SavingTheDatabaseGoesAPageAtATimeAndStoppingLeavesNoFile) {
  HostileExchangeFiles::AddPersons(db_, 5000);
  const QString target = File("all.ZVQ");
  QList<std::pair<qint64, qint64>> told;
  const auto record = [&told](qint64 done, qint64 total) {
    told << std::pair(done, total);
    return true;
  };
  // Stopped after the first page: no file under the name, no scratch copy beside it.
  EXPECT_FALSE(PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), target, [&](qint64 done, qint64 total) {
    return record(done, total) && done < 2048;
  }));
  EXPECT_EQ(told, (QList<std::pair<qint64, qint64>>{{0, 5005}, {2048, 5005}}));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());

  // A file already there is as it was when the save is stopped.
  PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, PersonExchange::AllPersons(db_).mid(1, 1));
  EXPECT_FALSE(PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), target, [](qint64, qint64) { return false; }));
  EXPECT_EQ(Column(Database::Open(target), QStringLiteral("SELECT Name FROM Person")), QStringList{"Ram"});

  // Left to run: every person as stored, in the order stored, and the import takes them all.
  told.clear();
  EXPECT_TRUE(PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), target, record));
  EXPECT_EQ(told, (QList<std::pair<qint64, qint64>>{{0, 5005}, {2048, 5005}, {4096, 5005}, {5005, 5005}}));
  EXPECT_TRUE(PersonExchange::AllPersons(Database::Open(target)) == PersonExchange::AllPersons(db_));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"all.ZVQ"});
  const PersonExchange::MergeResult back = PersonExchange::Merge(db_, target);
  EXPECT_EQ(back.added, 5005);
  EXPECT_EQ(back.refusedCount, 0);
}

TEST_F(ExchangeTest, ASaveOfMorePersonsThanAnImportReadsIsRefusedBeforeAnythingIsWritten) {
  const QString mainFile = File("main.Dat");
  HostileExchangeFiles::Make(mainFile, PersonExchange::kMaxRows + 1,
                             QStringLiteral("CREATE TABLE Person (%1, TCorrVal, Tcorrinde)")
                                 .arg(HostileExchangeFiles::PersonColumns()));
  bool told = false;
  try {
    PersonExchange::WritePersons(Database::Open(mainFile), PersonExchange::TemplatePath(), File("all.ZVQ"),
                                 [&told](qint64, qint64) {
                                   told = true;
                                   return true;
                                 });
    ADD_FAILURE() << "written";
  } catch (const DatabaseError& error) {
    // The same bound as the import's, stated.
    EXPECT_EQ(std::string(error.what()), std::to_string(PersonExchange::kMaxRows + 1) +
                                             " persons are stored, and an exchange file holds at most " +
                                             std::to_string(PersonExchange::kMaxRows) + ", the most an import reads");
  }
  EXPECT_FALSE(told) << "refused before any progress";
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"main.Dat"});
}

TEST_F(ExchangeTest, AFullDiskIsToldInPlainWordsAndLeavesNoFile) {
  HostileExchangeFiles::AddPersons(db_, 5000);
  const QString target = File("all.ZVQ");
  {
    const FileSizeLimit full(64 * 1024);
    try {
      PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), target);
      ADD_FAILURE() << "written";
    } catch (const DatabaseError& error) {
      const QString told = QString::fromUtf8(error.what());
      EXPECT_TRUE(told.contains(QStringLiteral("could not be written: the disk"))) << error.what();
      for (const char* engine : {"INSERT", "COMMIT", "Unable to", "disk I/O"}) {
        EXPECT_FALSE(told.contains(QLatin1String(engine))) << error.what();
      }
    }
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

// The disk fills after the first page of persons, with the new file open beside the target.
// The file is written without a rollback journal beside it (SQLite leaves a journal it could
// not finish with for the next opener to roll back, and no one ever opens that copy again),
// and nothing is left.
TEST_F(ExchangeTest, ASaveThatFailsMidwayLeavesNothingBesideTheTarget) {
  HostileExchangeFiles::AddPersons(db_, 5000);
  const QString target = File("all.ZVQ");
  const QDir folder(dir_.path());
  const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
  QStringList besideMidway;
  std::optional<FileSizeLimit> full;
  try {
    PersonExchange::WritePersons(db_, PersonExchange::TemplatePath(), target, [&](qint64 done, qint64) {
      if (done > 0 && !full) {
        besideMidway = folder.entryList(all);
        full.emplace(1);
      }
      return true;
    });
    ADD_FAILURE() << "written";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("could not be written: the disk"))) << error.what();
  }
  full.reset();
  ASSERT_EQ(besideMidway.size(), 1) << besideMidway.join(u' ').toStdString();
  EXPECT_TRUE(besideMidway[0].startsWith(QStringLiteral("all.ZVQ.vantrel-"))) << besideMidway[0].toStdString();
  EXPECT_EQ(folder.entryList(all), QStringList());
}

}  // namespace
