// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas against a model of what must hold, whatever the order of writes: random runs of
// adds, renames, re-zones, deletes and place saves in every mode, by this program and by
// another one on the same file (at random points, and right after this program's commits),
// with names drawn from spellings of one name. After every step the memory is the file's, no
// place lies under a country listed nowhere, no two rows are one name, no stored spelling
// changes but by a rename of its own row, and no row is lost but by its own delete.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <random>

#include "persons/Atlas.h"
#include "persons/LookupFixture.h"
#include "persons/NameRule.h"

namespace {

// Spellings of a few names, as people type them: case, full-width, decomposed, blanks.
const QStringList kCountrySpellings = {
    QStringLiteral("Bharat"), QStringLiteral("BHARAT"), QStringLiteral("\uFF22\uFF48\uFF41\uFF52\uFF41\uFF54"),
    QStringLiteral(" bharat "), QStringLiteral("\u00C9staland"), QStringLiteral("E\u0301STALAND"),
    QStringLiteral("India"), QStringLiteral("INDIA"), QStringLiteral("Sri  Lanka"), QStringLiteral("sri lanka")};
const QStringList kPlaceSpellings = {
    QStringLiteral("Pune"), QStringLiteral("PUNE"), QStringLiteral("\uFF30\uFF55\uFF4E\uFF45"), QStringLiteral(" pune "),
    QStringLiteral("New Delhi"), QStringLiteral("NEW  DELHI"), QStringLiteral("Gro\u00DFdorf"), QStringLiteral("GROSSDORF"),
    QStringLiteral("Ujjain"), QStringLiteral("Hyderabad")};

struct Row {
  QString name;
  QString country;  // a place's Country as stored; empty for a country
};
// The atlas as the file holds it, by table and key.
struct Rows {
  QHash<qint64, Row> countries;
  QHash<qint64, Row> places;
};

Rows Read(const Database& db) {
  Rows rows;
  QSqlQuery countries = db.Execute(QStringLiteral("SELECT rowid, Name FROM Country"));
  while (countries.next()) rows.countries.insert(countries.value(0).toLongLong(), {countries.value(1).toString(), {}});
  QSqlQuery places = db.Execute(QStringLiteral("SELECT rowid, City, Country FROM City"));
  while (places.next()) {
    rows.places.insert(places.value(0).toLongLong(), {places.value(1).toString(), places.value(2).toString()});
  }
  return rows;
}

// What a list of the atlas shows: every country with its zone and its places.
QStringList Shown(Atlas& atlas) {
  QStringList shown;
  for (const Atlas::Country& country : atlas.Countries()) {
    shown << QStringLiteral("%1 %2 %3").arg(country.key).arg(country.name, country.zone);
    for (const Atlas::PlaceName& place : atlas.PlacesOf(country.key)) {
      shown << QStringLiteral("  %1 %2").arg(place.key).arg(place.name);
    }
  }
  for (const Atlas::PlaceName& place : atlas.PlacesFrom(0, 1 << 20)) {
    shown << QStringLiteral("%1 %2 %3").arg(place.key).arg(place.name, place.country);
  }
  return shown;
}

// One program: its connection, its atlas, and the rows its writes were allowed to change.
struct Program {
  explicit Program(const QString& path) : db(Database::Open(path)), atlas(db) { atlas.Open(); }
  Database db;
  Atlas atlas;
};

struct Allowed {
  QSet<qint64> renamedCountries;
  QSet<qint64> renamedPlaces;
  QSet<qint64> deletedCountries;
  QSet<qint64> deletedPlaces;
};

template <typename T>
const T& Pick(std::mt19937& random, const QList<T>& from) {
  return from[static_cast<qsizetype>(random() % static_cast<quint32>(from.size()))];
}

// A random write of the program, its outcome noted in `allowed`.
void RandomWrite(std::mt19937& random, Program& program, Allowed& allowed) {
  Atlas& atlas = program.atlas;
  QList<qint64> countries;
  for (const Atlas::Country& c : atlas.Countries()) countries << c.key;
  QList<qint64> places;
  for (const Atlas::PlaceName& p : atlas.PlacesFrom(0, 1 << 20)) places << p.key;
  const QString zone = Pick(random, QStringList{"+05.30", "+01.00", "-03.00"});
  const QString countryName = Pick(random, kCountrySpellings);
  switch (random() % 6) {
    case 0:
      atlas.AddCountry(countryName, zone);
      break;
    case 1:
      if (!countries.isEmpty()) {
        const qint64 key = Pick(random, countries);
        // Half of them a re-zone under the name as stored.
        const QString name = random() % 2 ? atlas.CountryAt(key)->name : countryName;
        if (atlas.ChangeCountry(key, name, zone)) allowed.renamedCountries << key;
      }
      break;
    case 2:
      if (!countries.isEmpty()) {
        const qint64 key = Pick(random, countries);
        if (atlas.DeleteCountry(key)) allowed.deletedCountries << key;
      }
      break;
    case 3:
    case 4: {
      if (countries.isEmpty()) break;
      const auto how = static_cast<Atlas::PlaceWrite>(random() % 3);
      const qint64 key = places.isEmpty() || random() % 4 == 0 ? 0 : Pick(random, places);
      Atlas::PlaceFields fields{Pick(random, kPlaceSpellings), QStringLiteral("019:00"), QStringLiteral("074:00"),
                                QStringLiteral("N"), QStringLiteral("E"), zone, 0, QString()};
      if (random() % 2) {
        fields.country = Pick(random, countries);
      } else {
        fields.countryTyped = countryName;
      }
      if (atlas.SavePlace(fields, how, key) && how == Atlas::PlaceWrite::Modify) allowed.renamedPlaces << key;
      break;
    }
    default:
      if (!places.isEmpty()) {
        const qint64 key = Pick(random, places);
        if (atlas.DeletePlace(key)) allowed.deletedPlaces << key;
      }
      break;
  }
}

void ExpectHolds(const QString& path, Program& mine, const Rows& before, const Rows& after,
                 const Allowed& allowed, int step) {
  SCOPED_TRACE(step);
  // The memory is the file's.
  Database third = Database::Open(path);
  Atlas fresh(third);
  fresh.Open();
  ASSERT_EQ(Shown(mine.atlas), Shown(fresh));
  // Every place lies under a listed country; no two countries, no two places of one country,
  // are one name.
  QHash<QString, int> countries;
  for (const Row& row : after.countries) ++countries[NameRule::Folded(row.name)];
  for (auto it = countries.cbegin(); it != countries.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  QHash<QString, int> places;
  for (const Row& row : after.places) {
    EXPECT_TRUE(countries.contains(NameRule::Folded(row.country))) << row.country.toStdString();
    ++places[NameRule::Folded(row.country) + u'|' + NameRule::Folded(row.name)];
  }
  for (auto it = places.cbegin(); it != places.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  // A row changes its name only by its own rename, and goes only by its own delete (after
  // which a new row may take its key).
  for (auto it = before.countries.cbegin(); it != before.countries.cend(); ++it) {
    if (allowed.deletedCountries.contains(it.key())) continue;
    if (!after.countries.contains(it.key())) {
      ADD_FAILURE() << it->name.toStdString() << " was lost";
    } else if (after.countries[it.key()].name != it->name) {
      EXPECT_TRUE(allowed.renamedCountries.contains(it.key())) << it->name.toStdString();
    }
  }
  for (auto it = before.places.cbegin(); it != before.places.cend(); ++it) {
    if (allowed.deletedPlaces.contains(it.key())) continue;
    if (!after.places.contains(it.key())) {
      ADD_FAILURE() << it->name.toStdString() << " was lost";
    } else if (after.places[it.key()].name != it->name) {
      EXPECT_TRUE(allowed.renamedPlaces.contains(it.key()))
          << it->name.toStdString() << " became " << after.places[it.key()].name.toStdString();
    }
  }
}

class AtlasModel : public ::testing::TestWithParam<unsigned> {};

TEST_P(AtlasModel, EveryRunKeepsTheAtlasWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("RECOS.Dat"));
  { LookupDatabase(path); }
  Program mine(path);
  Program other(path);
  std::mt19937 random(GetParam());
  for (int step = 0; step < 150; ++step) {
    const Rows before = Read(mine.db);
    Allowed allowed;
    const unsigned roll = random() % 4;
    if (roll == 0) {
      RandomWrite(random, other, allowed);
    } else {
      QMetaObject::Connection between;
      if (roll == 1) {
        between = QObject::connect(&mine.atlas, &Atlas::Committed, &mine.atlas,
                                   [&] { RandomWrite(random, other, allowed); }, Qt::DirectConnection);
      }
      RandomWrite(random, mine, allowed);
      QObject::disconnect(between);
    }
    ExpectHolds(path, mine, before, Read(mine.db), allowed, step);
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AtlasModel, ::testing::Values(1u, 7u, 42u, 2024u));

}  // namespace
