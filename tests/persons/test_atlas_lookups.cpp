// SPDX-License-Identifier: GPL-3.0-or-later
// The place a typed text stands for in its country, against an atlas and a names file built
// here: a name as listed, a loose name and another name weighed against a beginning, a name
// of another country, the names file's points, the file missing or damaged, and the writes
// that act only on the place named by its own name.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "persons/Atlas.h"
#include "persons/LookupFixture.h"
#include "persons/NameMatch.h"
#include "platform/Database.h"
#include "support/NamesFile.h"
#include "support/ProgramFixture.h"
#include "support/SqlColumn.h"

namespace {

struct LookedUpRow {
  const char* country;
  const char* city;
  double latitude;   // north
  double longitude;  // east
  const char* zone;
};

// Each country's places most populous first, as the shipped atlas stores them.
const LookedUpRow kLookedUpRows[] = {
    {"Philippines", "Manila", 14.60, 120.98, "+08.00"},
    {"Philippines", "Maan", 8.00, 124.00, "+08.00"},
    {"Cote d'Ivoire", "Abidjan", 5.35, -4.01, "+00.00"},
    {"Cote d'Ivoire", "Man", 7.41, -7.55, "+00.00"},
    {"India", "Varanasi", 25.32, 83.01, "+05.30"},
    {"India", "Kashipur", 29.21, 78.96, "+05.30"},
    {"India", "Lahoreganj", 26.00, 85.00, "+05.30"},
    {"Pakistan", "Lahore", 31.55, 74.34, "+05.00"},
    {"Poland", "Gdansk", 54.35, 18.65, "+01.00"},
    {"Poland", "Lwowek Slaski", 51.11, 15.59, "+01.00"},
    {"Ukraine", "Lviv", 49.84, 24.03, "+02.00"},
    {"Netherlands", "Tilburg", 51.56, 5.09, "+01.00"},
    {"Netherlands", "Tiel", 51.89, 5.43, "+01.00"},
    {"Germany", "Hannover", 52.37, 9.73, "+01.00"},
    {"Germany", "Koln", 50.93, 6.95, "+01.00"},
    {"Germany", "Haan", 51.19, 7.01, "+01.00"},
    {"United Kingdom", "London", 51.51, -0.13, "+00.00"},
    {"Laos", "Lon", 18.00, 102.00, "+07.00"},
    {"Haiti", "Port-au-Prince", 18.54, -72.34, "-05.00"},
    {"Mexico", "Ciudad Juarez", 31.72, -106.46, "-07.00"},
    {"Mexico", "San Felipe", 21.00, -101.00, "-06.00"},
    {"Belgium", "Sint-Niklaas", 51.17, 4.14, "+01.00"},
    {"United States", "St. Louis", 38.63, -90.20, "-06.00"},
    {"United States", "Saint Louis (Michigan)", 43.41, -84.61, "-05.00"},
    {"South Korea", "Gwangju", 35.16, 126.85, "+09.00"},
    {"South Korea", "Kwangju", 37.41, 127.26, "+09.00"},
    {"Japan", "Mino", 34.83, 135.47, "+09.00"},
    {"Japan", "Mino (Gifu)", 35.54, 136.91, "+09.00"},
};

// The names file's places: their people, and the other names people write for them.
QList<NamedPlace> LookedUpNames() {
  return {
      {"India", "Varanasi", 25.32, 83.01, 1200000, {"Kashi", "Benares"}},
      {"India", "Kashipur", 29.21, 78.96, 120000, {}},
      {"India", "Lahoreganj", 26.00, 85.00, 500, {}},
      {"Pakistan", "Lahore", 31.55, 74.34, 11000000, {}},
      {"Poland", "Gdansk", 54.35, 18.65, 460000, {"Danzig"}},
      {"Poland", "Lwowek Slaski", 51.11, 15.59, 9000, {}},
      {"Ukraine", "Lviv", 49.84, 24.03, 720000, {"Lwow", "Lemberg"}},
      {"Netherlands", "Tilburg", 51.56, 5.09, 220000, {}},
      {"Netherlands", "Tiel", 51.89, 5.43, 41000, {"Til"}},
      {"Germany", "Koln", 50.93, 6.95, 1000000, {"Koeln"}},
      {"United Kingdom", "London", 51.51, -0.13, 8900000, {}},
      {"Laos", "Lon", 18.00, 102.00, 2000, {}},
      {"Mexico", "San Felipe", 21.00, -101.00, 50000, {"Gonzales"}},
      {"United States", "St. Louis", 38.63, -90.20, 315685, {}},
      {"United States", "Saint Louis (Michigan)", 43.41, -84.61, 7482, {}},
      {"South Korea", "Gwangju", 35.16, 126.85, 1416938, {"Kwangju"}},
      {"South Korea", "Kwangju", 37.41, 127.26, 81780, {}},
      {"Japan", "Mino", 34.83, 135.47, 129000, {"Minoh"}},
      {"Japan", "Mino (Gifu)", 35.54, 136.91, 23566, {}},
  };
}

QString StoredAngle(double degrees) {
  const int minutes = static_cast<int>(std::lround(std::abs(degrees) * 60));
  return QStringLiteral("%1%2").arg(minutes / 60, 3, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

class AtlasLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const LookedUpRow& row : kLookedUpRows) {
      const QString country = QString::fromUtf8(row.country);
      if (!db_.FirstValue(QStringLiteral("SELECT 1 FROM Country WHERE Name = ?"), {country})) {
        db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"), {country, QString::fromLatin1(row.zone)});
      }
      db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromUtf8(row.city), StoredAngle(row.latitude), StoredAngle(row.longitude),
                   row.latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"),
                   row.longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"), country, QString::fromLatin1(row.zone)});
    }
    WriteNamesFile(NamesPath(), LookedUpNames());
    atlas_.Open();
  }
  QString NamesPath() { return NamesFilePath(program_); }
  qint64 Key(const char* country) { return atlas_.CountryNamed(QString::fromUtf8(country)).value().key; }
  // The place's name, the text it was found by when not its own, or the place elsewhere.
  QString Meant(const char* country, const char* typed) {
    const Atlas::PlaceAnswer answer = atlas_.PlaceMeant(QString::fromUtf8(typed), Key(country));
    if (answer.elsewhere) return QStringLiteral("elsewhere: %1, %2").arg(answer.elsewhere->name, answer.elsewhere->country);
    if (!answer.place) return QString();
    return answer.place->otherName.isEmpty() ? answer.place->name
                                             : QStringLiteral("%1 (as %2)").arg(answer.place->name, answer.place->otherName);
  }
  QStringList Rows() {
    return Column(db_, QStringLiteral("SELECT rowid || '|' || City || '|' || Lat || '|' || Longy || '|' || NOSO || '|' || "
                                      "EaWe || '|' || Country || '|' || GMTDIFF FROM City ORDER BY rowid"));
  }

  ProgramFixture program_;
  Database db_ = LookupDatabase();
  Atlas atlas_{db_};
};

// Enter and the hint: a name as listed always; a loose or other name whole before a beginning
// only where its place is the more populous (stored first); a name of another country, more
// populous than the place begun, told and not taken.
TEST_F(AtlasLookupTest, ATextIsThePlaceMostPeopleMeanByIt) {
  struct Case {
    const char* country;
    const char* typed;
    const char* meant;
  };
  const Case cases[] = {
      // A beginning of a large town's name stays its own: no letter is folded into another.
      {"Philippines", "Man", "Manila"},
      {"Philippines", "Maan", "Maan"},
      {"Germany", "Han", "Hannover"},
      {"Germany", "Haan", "Haan"},
      // A place's own name typed whole wins, however small the place.
      {"Cote d'Ivoire", "Man", "Man"},
      {"Netherlands", "Tiel", "Tiel"},
      // Another name loses to a beginning of a more populous place, and wins over a lesser one.
      {"Netherlands", "Til", "Tilburg"},
      {"India", "Kashi", "Varanasi (as Kashi)"},
      {"India", "Kash", "Kashipur"},
      {"Poland", "Danzig", "Gdansk (as Danzig)"},
      {"Poland", "DANZIG", "Gdansk (as DANZIG)"},
      {"Germany", "Koeln", "Koln (as Koeln)"},
      // Loose names, each told.
      {"Haiti", "Port au Prince", "Port-au-Prince (as Port au Prince)"},
      {"Mexico", "Cd. Juarez", "Ciudad Juarez (as Cd. Juarez)"},
      {"Belgium", "St-Niklaas", "Sint-Niklaas (as St-Niklaas)"},
      {"Mexico", "Gonzales", "San Felipe (as Gonzales)"},
      // A name of another country.
      {"Poland", "Lwow", "elsewhere: Lviv, Ukraine"},
      {"Poland", "Lwo", "Lwowek Slaski"},
      {"India", "Lahore", "elsewhere: Lahore, Pakistan"},
      {"United Kingdom", "Lon", "London"},
      {"Ukraine", "Lwow", "Lviv (as Lwow)"},
      // Nothing to find.
      {"Poland", "Vantrelpur", ""},
      {"Poland", "  ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Meant(c.country, c.typed), QString::fromUtf8(c.meant)) << c.country << " + " << c.typed;
  }
  // A whole name alone: no beginning, and no place elsewhere.
  EXPECT_FALSE(atlas_.PlaceNamed(QStringLiteral("Man"), Key("Philippines")));
  EXPECT_FALSE(atlas_.PlaceNamed(QStringLiteral("Lwow"), Key("Poland")));
  EXPECT_EQ(atlas_.PlaceNamed(QStringLiteral("Til"), Key("Netherlands")).value_or(Atlas::Place{}).name, QStringLiteral("Tiel"));
}

// A name that several places of the country bear: the place whose name it is, unless one of
// ten times its people bears it too, loosely, as an other name or with its state in brackets;
// the place passed over is named. A place whose people are not known is never outweighed.
TEST_F(AtlasLookupTest, ANameIsThePlaceOfTenTimesThePeopleThatBearsIt) {
  struct Case {
    const char* country;
    const char* typed;
    const char* meant;
    const char* namesake;
  };
  const Case cases[] = {
      // The smaller namesake carries its state: the loose name is the city's.
      {"United States", "Saint Louis", "St. Louis", "Saint Louis (Michigan)"},
      {"United States", "St. Louis", "St. Louis", ""},
      // The city bears the older spelling a town of a tenth of its people is named.
      {"South Korea", "Kwangju", "Gwangju", "Kwangju"},
      {"South Korea", "Gwangju", "Gwangju", ""},
      // The plain name of namesakes is the most populous's; the other keeps its brackets.
      {"Japan", "Mino", "Mino", ""},
      {"Japan", "Minoh", "Mino", ""},
      {"Japan", "Mino (Gifu)", "Mino (Gifu)", ""},
  };
  for (const Case& c : cases) {
    const Atlas::Place place = atlas_.PlaceMeant(QString::fromUtf8(c.typed), Key(c.country)).place.value_or(Atlas::Place{});
    EXPECT_EQ(place.name, QString::fromUtf8(c.meant)) << c.country << " + " << c.typed;
    EXPECT_EQ(place.namesake, QString::fromUtf8(c.namesake)) << c.country << " + " << c.typed;
    // A command that looks the name up takes the same place.
    EXPECT_EQ(atlas_.PlaceNamed(QString::fromUtf8(c.typed), Key(c.country)).value_or(Atlas::Place{}).key, place.key);
  }
  // Kwangju's people not known: its own name stands.
  QList<NamedPlace> unknown = LookedUpNames();
  for (NamedPlace& place : unknown) {
    if (place.city == QStringLiteral("Kwangju")) place.people = 0;
  }
  WriteNamesFile(NamesPath(), unknown);
  EXPECT_EQ(Meant("South Korea", "Kwangju"), QStringLiteral("Kwangju"));
}

// A beginning whose place's people are not known (the names file has none, the user added it,
// the user renamed its country) is never outweighed by a place abroad.
TEST_F(AtlasLookupTest, APlaceOfUnknownPeopleIsNotOutweighedFromAbroad) {
  ASSERT_EQ(Meant("Poland", "Lwow"), QStringLiteral("elsewhere: Lviv, Ukraine"));
  QList<NamedPlace> unknown = LookedUpNames();
  for (NamedPlace& place : unknown) {
    if (place.city == QStringLiteral("Lwowek Slaski")) place.people = 0;
  }
  WriteNamesFile(NamesPath(), unknown);
  EXPECT_EQ(Meant("Poland", "Lwow"), QStringLiteral("Lwowek Slaski"));
  WriteNamesFile(NamesPath(), LookedUpNames());
  // The user's own place, the only one begun.
  const qint64 lwowek = atlas_.PlaceNamed(QStringLiteral("Lwowek Slaski"), Key("Poland")).value().key;
  ASSERT_FALSE(atlas_.DeletePlace({lwowek, QStringLiteral("Lwowek Slaski"), QStringLiteral("Poland")}).refusal);
  const Atlas::PlaceFields own{QStringLiteral("Lwowek Nowy"), QStringLiteral("051:06"), QStringLiteral("015:35"),
                               QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+01.00"), 0, QStringLiteral("Poland")};
  ASSERT_FALSE(atlas_.SavePlace(own, Atlas::PlaceWrite::Add).refusal);
  EXPECT_EQ(Meant("Poland", "Lwow"), QStringLiteral("Lwowek Nowy"));
  // The country renamed: its places are still found by their other names, at their points.
  const Atlas::Country poland = atlas_.CountryNamed(QStringLiteral("Poland")).value();
  ASSERT_FALSE(atlas_.ChangeCountry({poland.key, poland.name, QString()}, QStringLiteral("Polska"), poland.zone).refusal);
  EXPECT_EQ(Meant("Polska", "Danzig"), QStringLiteral("Gdansk (as Danzig)"));
  EXPECT_EQ(Meant("Polska", "Lwow"), QStringLiteral("Lwowek Nowy"));
}

// Another name names its place by its point: a row of that name moved far from it, as a user
// may have moved it, is not taken for it.
TEST_F(AtlasLookupTest, AnotherNameTakesOnlyARowNearItsPoint) {
  const qint64 poland = Key("Poland");
  db_.Execute(QStringLiteral("UPDATE City SET Lat = '05621' WHERE City = 'Gdansk'"));  // 2 degrees north
  EXPECT_FALSE(atlas_.PlaceNamed(QStringLiteral("Danzig"), poland));
  db_.Execute(QStringLiteral("UPDATE City SET Lat = '05423' WHERE City = 'Gdansk'"));  // 2 minutes of arc, 4 km
  EXPECT_EQ(atlas_.PlaceNamed(QStringLiteral("Danzig"), poland).value_or(Atlas::Place{}).name, QStringLiteral("Gdansk"));
}

// A names file missing, of an older shape or cut short, at the start or while the program
// runs, is as none: own names and beginnings answer, other names do not, nothing is thrown, and
// the user is told once, by the program's file.
TEST_F(AtlasLookupTest, ANamesFileMissingOrDamagedCostsOnlyTheOtherNames) {
  const qint64 india = Key("India");
  const auto withoutOtherNames = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Meant("India", "Kashi"), QStringLiteral("Kashipur"));
    EXPECT_EQ(Meant("India", "Varanasi"), QStringLiteral("Varanasi"));
    EXPECT_EQ(Meant("Poland", "Danzig"), QString());
    const std::optional<QString> notice = NameMatch::OtherNamesNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->contains(QStringLiteral("NAMES.Dat"))) << notice->toStdString();
    EXPECT_FALSE(NameMatch::OtherNamesNotice()) << "told once";
    atlas_.PlaceMeant(QStringLiteral("Kashi"), india);
    EXPECT_FALSE(NameMatch::OtherNamesNotice()) << "told once";
  };
  const auto mended = [&] {
    WriteNamesFile(NamesPath(), LookedUpNames());
    EXPECT_EQ(Meant("India", "Kashi"), QStringLiteral("Varanasi (as Kashi)"));
    EXPECT_FALSE(NameMatch::OtherNamesNotice());
  };
  // At the start: cut before the first look-up.
  CutToHalf(NamesPath());
  withoutOtherNames("cut at the start");
  mended();
  // While running: cut after look-ups that read it.
  CutToHalf(NamesPath());
  withoutOtherNames("cut while running");
  mended();
  QFile::remove(NamesPath());
  withoutOtherNames("missing");
  WriteNamesFile(NamesPath(), LookedUpNames(), false);
  withoutOtherNames("without points");
  mended();
  // A file longer than its header counts is no copy to trust, though it would answer.
  GrowByAPage(NamesPath());
  withoutOtherNames("grown past its pages");
  mended();
  // Opens and prepares its statements, but a look-up's read meets the damage.
  SpoilAllButTheFirstPage(NamesPath());
  withoutOtherNames("its pages spoilt");
  mended();
}

// A place of another country is weighed only where the country has no place of the text's name:
// one it bears loosely or as another name, though it loses to a beginning of a more populous
// place, is the country's own, and the beginning stands.
TEST_F(AtlasLookupTest, APlaceAbroadIsWeighedOnlyWhereTheCountryHasNoneOfTheName) {
  QList<NamedPlace> names = LookedUpNames();
  for (NamedPlace& place : names) {
    // Fifty times Tiel's people, and "Tiele" one of its names (a name of four letters or more:
    // shorter ones are never told from abroad).
    if (place.city == QLatin1String("Lahore") || place.city == QLatin1String("Tiel")) place.otherNames << QStringLiteral("Tiele");
  }
  WriteNamesFile(NamesPath(), names);
  // The Netherlands have Tiel, called Tiele: the country's own place stands.
  EXPECT_EQ(Meant("Netherlands", "Tiele"), QStringLiteral("Tiel (as Tiele)"));
  // Laos has no place of the name: the one abroad is told.
  EXPECT_EQ(Meant("Laos", "Tiele"), QStringLiteral("elsewhere: Lahore, Pakistan"));
}

// The place Save acts on a listed row only when the text is its name as listed: a text found
// only loosely or as another name is a new place with the values typed, and every listed row
// stays as it was.
TEST_F(AtlasLookupTest, ASaveByAnotherNameIsANewPlace) {
  const auto fields = [](const char* name, const char* country) {
    return Atlas::PlaceFields{QString::fromUtf8(name), QStringLiteral("022:00"), QStringLiteral("100:00"),
                              QStringLiteral("N"), QStringLiteral("W"), QStringLiteral("-06.00"), 0, QString::fromUtf8(country)};
  };
  for (const char* typed : {"Gonzales", "Cd. Juarez"}) {
    SCOPED_TRACE(typed);
    const QStringList before = Rows();
    // Even given as the row shown, the row found so is not written.
    const Atlas::Place listed = atlas_.PlaceNamed(QString::fromUtf8(typed), Key("Mexico")).value();
    const Atlas::Written saved = atlas_.SavePlace(fields(typed, "Mexico"), Atlas::PlaceWrite::Replace,
                                                  {listed.key, listed.name, listed.countryName});
    ASSERT_TRUE(saved) << saved.refusal->text.toStdString();
    EXPECT_NE(*saved.key, listed.key);
    const QStringList after = Rows();
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(after.back().contains(QStringLiteral("|%1|02200|10000|N|W|Mexico|-06.00").arg(QString::fromUtf8(typed))))
        << after.back().toStdString();
  }
  // The name as listed, in any letter case, is the row corrected.
  const qint64 sanFelipe = atlas_.PlaceNamed(QStringLiteral("San Felipe"), Key("Mexico")).value().key;
  EXPECT_EQ(atlas_.SavePlace(fields("SAN FELIPE", "Mexico"), Atlas::PlaceWrite::Replace).key, sanFelipe);
}

}  // namespace
