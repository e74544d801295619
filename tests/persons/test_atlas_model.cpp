// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas against a model of what must hold, whatever the order of writes: random runs of
// every kind of write, by this program and by another one on the same file, with names drawn
// from spellings of one name. The other program writes through an atlas of its own and by
// plain SQL on its connection, as an older program would: between this program's look-up and
// its write, right after its commit, and before the first statement that follows that commit.
// Once a run it also holds a read across this program's commit (the commit fails), drops or
// replaces a trigger of the atlas log, makes its own atlas prune the log past what this
// program has read, and holds the file, its log gone, while this program starts (then adds a
// country this program's first write must find listed, and saves follow); this program's own
// code once writes a place the log misses, the other program once moves a place out of a
// country unseen by the log (this program's rename of that country leaves it where it went),
// and now and then a read of this program fails
// midway, twice at every row of a read in turn. A write by key (a Replace of the row shown too)
// across another program's rename or respelling of its row never goes through; after the run
// a Modify, a Delete and a Replace across another program's rename and move of the row in
// one UPDATE are each refused in words that name the row as it now is. After every
// step both programs' memories are what an atlas opened anew reads, no place lies under a country listed nowhere, no two rows are one name, no stored
// spelling changes but by a rename of its own row, and no row is lost but by its own delete.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>

#include "persons/Atlas.h"
#include "persons/LookupFixture.h"
#include "persons/NameRule.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"
#include "support/AfterCommit.h"
#include "support/ReadFailure.h"

namespace {

// Spellings of a few names, as people type them: case, full-width, decomposed, blanks.
const QStringList kCountrySpellings = {
    QStringLiteral("Bharat"), QStringLiteral("BHARAT"), QStringLiteral("\uFF22\uFF48\uFF41\uFF52\uFF41\uFF54"),
    QStringLiteral(" bharat "), QStringLiteral("\u00C9staland"), QStringLiteral("E\u0301STALAND"), QStringLiteral("Estaland"),
    QStringLiteral("India"), QStringLiteral("INDIA"), QStringLiteral("Sri  Lanka"), QStringLiteral("sri lanka"),
    QStringLiteral("Nepal"), QStringLiteral("NEPAL"), QStringLiteral("\u0395\u03BB\u03BB\u03AC\u03C2"),
    QStringLiteral("\u0395\u039B\u039B\u0386\u03A3")};
const QStringList kPlaceSpellings = {
    QStringLiteral("Pune"), QStringLiteral("PUNE"), QStringLiteral("\uFF30\uFF55\uFF4E\uFF45"), QStringLiteral(" pune "),
    QStringLiteral("New Delhi"), QStringLiteral("NEW  DELHI"), QStringLiteral("Gro\u00DFdorf"), QStringLiteral("GROSSDORF"),
    QStringLiteral("Ujjain"), QStringLiteral("Hyderabad")};
const QStringList kZones = {QStringLiteral("+05.30"), QStringLiteral("+01.00"), QStringLiteral("-03.00")};

// The kinds of write, each of which must succeed in every run.
enum Kind { kAddCountry, kChangeCountry, kDeleteCountry, kAddPlace, kModifyPlace, kReplacePlace, kDeletePlace, kKinds };
const char* const kKindNames[kKinds] = {"AddCountry", "ChangeCountry", "DeleteCountry", "SavePlace Add",
                                        "SavePlace Modify", "SavePlace Replace", "DeletePlace"};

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
  while (SqlRunner::NextRow(countries)) {
    rows.countries.insert(countries.value(0).toLongLong(), {countries.value(1).toString(), {}});
  }
  QSqlQuery places = db.Execute(QStringLiteral("SELECT rowid, City, Country FROM City"));
  while (SqlRunner::NextRow(places)) {
    rows.places.insert(places.value(0).toLongLong(), {places.value(1).toString(), places.value(2).toString()});
  }
  return rows;
}

qint64 Number(const Database& db, const QString& sql, const QVariantList& params = {}) {
  return db.FirstValue(sql, params).value_or(QVariant(0)).toLongLong();
}

// What a list of the atlas shows: every country with its zone, the zones of its places and
// its places.
QStringList Shown(Atlas& atlas) {
  QStringList shown;
  for (const Atlas::Country& country : atlas.Countries()) {
    shown << QStringLiteral("%1 %2 %3").arg(country.key).arg(country.name, country.zone);
    shown << QStringLiteral("  zones %1").arg(atlas.ZonesOf(country.key).join(u' '));
    for (const Atlas::PlaceName& place : atlas.PlacesOf(country.key)) {
      shown << QStringLiteral("  %1 %2").arg(place.key).arg(place.name);
    }
  }
  for (const Atlas::PlaceName& place : atlas.PlacesFrom(0, 1 << 20)) {
    shown << QStringLiteral("%1 %2 %3").arg(place.key).arg(place.name, place.country);
  }
  return shown;
}

// One program: its connection and its atlas.
struct Program {
  explicit Program(const QString& path) : db(Database::Open(path)), atlas(db) { atlas.Open(); }
  Database db;
  Atlas atlas;
};

// The rows a step's writes were allowed to rename or delete.
struct Allowed {
  QSet<qint64> renamedCountries;
  QSet<qint64> renamedPlaces;
  QSet<qint64> deletedCountries;
  QSet<qint64> deletedPlaces;
};

// What a write is about to touch, for the other program to write across it first.
struct Aim {
  Kind kind = kAddCountry;
  qint64 key = 0;      // the country or place row chosen
  Atlas::Chosen shown;  // that row as the program showed it
  qint64 country = 0;  // a place's country row, 0 when it is typed
  QString name;        // the name typed
};

class AtlasModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    path_ = folder_.filePath(QStringLiteral("RECOS.Dat"));
    { LookupDatabase(path_); }
    mine_.emplace(path_);
    other_.emplace(path_);
    // A file of the test's alone: no commit waits for the disk.
    for (const Database* db : {&mine_->db, &other_->db}) db->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    // A reader's lock keeps a commit out only where the file keeps a rollback journal.
    ASSERT_EQ(other_->db.FirstValue(QStringLiteral("PRAGMA journal_mode"))->toString(), QStringLiteral("delete"));
  }

  template <typename T>
  const T& Pick(const QList<T>& from) {
    return from[static_cast<qsizetype>(random_() % static_cast<quint32>(from.size()))];
  }
  bool Chance(unsigned outOf) { return random_() % outOf == 0; }
  // A spelling of the same name as `name`, when the list has one.
  QString Variant(const QStringList& spellings, const QString& name) {
    QStringList same;
    for (const QString& spelling : spellings) {
      if (NameRule::PlaceFolded(spelling) == NameRule::PlaceFolded(name)) same << spelling;
    }
    return same.isEmpty() ? name : Pick(same);
  }

  // Another spelling of the same name as `name`, when the list has one.
  QString Respelled(const QStringList& spellings, const QString& name) {
    QStringList other;
    for (const QString& spelling : spellings) {
      if (NameRule::PlaceFolded(spelling) == NameRule::PlaceFolded(name) && NameRule::Stored(spelling) != name) other << spelling;
    }
    return other.isEmpty() ? name : Pick(other);
  }

  // ---- What the atlas must hold ----

  void Check(const Atlas::Written& written, const char* what) {
    if (!written.refusal || readFails_) return;
    using Reason = Atlas::Refused::Reason;
    const Reason reason = written.refusal->reason;
    EXPECT_TRUE(reason != Reason::Busy && reason != Reason::Failed && reason != Reason::ReadOnly &&
                reason != Reason::DiskFull)
        << what << " refused for a failure of the file: " << written.refusal->text.toStdString();
  }

  void ExpectHolds(const Rows& before) {
    // This program's look-up first: a write waiting for the statement after a commit lands at
    // its start when the write itself ran none.
    const QStringList mine = Shown(mine_->atlas);
    if (afterCommit_) {
      EXPECT_EQ(afterCommit_->Error(), QString());
      firedAfterCommit_ += afterCommit_->Fired() ? 1 : 0;
      afterCommit_.reset();
    }
    const QStringList other = Shown(other_->atlas);
    // The file as a program that opens it now reads it.
    Database fresh = Database::OpenReadOnly(path_);
    const Rows after = Read(fresh);
    Atlas anew(fresh);
    anew.Open();
    const QStringList shown = Shown(anew);
    EXPECT_EQ(mine, shown) << "this program's memory";
    EXPECT_EQ(other, shown) << "the other program's memory";
    // Every place lies under a listed country; no two countries, no two places of one country,
    // are one name.
    QHash<QString, int> countries;
    for (const Row& row : after.countries) ++countries[NameRule::PlaceFolded(row.name)];
    for (auto it = countries.cbegin(); it != countries.cend(); ++it) {
      EXPECT_EQ(it.value(), 1) << "countries named " << it.key().toStdString();
    }
    QHash<QString, int> places;
    for (const Row& row : after.places) {
      EXPECT_TRUE(countries.contains(NameRule::PlaceFolded(row.country))) << row.name.toStdString() << " lies in "
                                                                     << row.country.toStdString();
      ++places[NameRule::PlaceFolded(row.country) + u'|' + NameRule::PlaceFolded(row.name)];
    }
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
      EXPECT_EQ(it.value(), 1) << "places named " << it.key().toStdString();
    }
    // A row changes its name only by its own rename, and goes only by its own delete (after
    // which a new row may take its key).
    for (auto it = before.countries.cbegin(); it != before.countries.cend(); ++it) {
      if (allowed_.deletedCountries.contains(it.key())) continue;
      if (!after.countries.contains(it.key())) {
        ADD_FAILURE() << "the country " << it->name.toStdString() << " was lost";
      } else if (after.countries[it.key()].name != it->name) {
        EXPECT_TRUE(allowed_.renamedCountries.contains(it.key())) << it->name.toStdString();
      }
    }
    for (auto it = before.places.cbegin(); it != before.places.cend(); ++it) {
      if (allowed_.deletedPlaces.contains(it.key())) continue;
      if (!after.places.contains(it.key())) {
        ADD_FAILURE() << "the place " << it->name.toStdString() << " was lost";
      } else if (after.places[it.key()].name != it->name) {
        EXPECT_TRUE(allowed_.renamedPlaces.contains(it.key()))
            << it->name.toStdString() << " became " << after.places[it.key()].name.toStdString();
      }
    }
  }

  // ---- The other program's plain SQL, as an older program that keeps the name rule ----

  Rows File() { return Read(other_->db); }

  std::optional<qint64> CountryRowNamed(const Rows& file, const QString& name) {
    std::optional<qint64> found;
    for (auto it = file.countries.cbegin(); it != file.countries.cend(); ++it) {
      if (NameRule::PlaceFolded(it->name) == NameRule::PlaceFolded(name) && (!found || it.key() < *found)) found = it.key();
    }
    return found;
  }

  // By the other program, or by other code of this program on its own connection.
  void RawAddCountry(const QString& typed, const Database* by = nullptr) {
    if (CountryRowNamed(File(), typed)) return;
    (by ? *by : other_->db).Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+05.30')"),
                       {NameRule::Stored(typed)});
  }

  void RawAddPlace(qint64 country, const QString& typed) {
    const Rows file = File();
    if (!file.countries.contains(country)) return;
    const QString spelled = file.countries[country].name;
    for (const Row& place : file.places) {
      if (NameRule::PlaceFolded(place.country) == NameRule::PlaceFolded(spelled) &&
          NameRule::PlaceFolded(place.name) == NameRule::PlaceFolded(typed)) {
        return;
      }
    }
    other_->db.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                      "VALUES (?, '01900', '07400', 'N', 'E', ?, '+05.30')"),
                       {NameRule::Stored(typed), spelled});
  }

  // The row renamed and its places spelled anew, in one transaction.
  void RawRenameCountry(qint64 key, const QString& typed) {
    const Rows file = File();
    if (!file.countries.contains(key)) return;
    const std::optional<qint64> named = CountryRowNamed(file, typed);
    if (named && *named != key) return;
    const QString from = file.countries[key].name;
    const QString to = NameRule::Stored(typed);
    if (across_ && to != from) countriesRenamedAcross_ << key;
    other_->db.InTransaction([&] {
      other_->db.Execute(QStringLiteral("UPDATE Country SET Name = ? WHERE rowid = ?"), {to, key});
      for (auto it = file.places.cbegin(); it != file.places.cend(); ++it) {
        if (NameRule::PlaceFolded(it->country) == NameRule::PlaceFolded(from)) {
          other_->db.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid = ?"), {to, it.key()});
        }
      }
      return true;
    });
    allowed_.renamedCountries << key;
  }

  // The place renamed, keeping its country.
  void RawRenamePlace(qint64 key, const QString& typed) {
    const Rows file = File();
    if (!file.places.contains(key) || file.places[key].name == NameRule::Stored(typed)) return;
    for (auto it = file.places.cbegin(); it != file.places.cend(); ++it) {
      if (it.key() != key && NameRule::PlaceFolded(it->country) == NameRule::PlaceFolded(file.places[key].country) &&
          NameRule::PlaceFolded(it->name) == NameRule::PlaceFolded(typed)) {
        return;
      }
    }
    other_->db.Execute(QStringLiteral("UPDATE City SET City = ? WHERE rowid = ?"), {NameRule::Stored(typed), key});
    allowed_.renamedPlaces << key;
    if (across_) placesRenamedAcross_ << key;
  }

  // The place renamed and moved to another country in one UPDATE, as an older program may
  // write it: only under a key below the largest, which the engine never gives a new row.
  // False when there is no such move to make.
  bool RawRenameAndMovePlace(qint64 key) {
    const QString& typed = Pick(kPlaceSpellings);
    const Rows file = File();
    const QList<qint64> keys = Keys(QStringLiteral("City"));
    if (!file.places.contains(key) || keys.isEmpty() || key >= keys.back()) return false;
    const Row& place = file.places[key];
    if (NameRule::PlaceFolded(typed) == NameRule::PlaceFolded(place.name)) return false;
    QList<qint64> countries;
    for (auto country = file.countries.cbegin(); country != file.countries.cend(); ++country) {
      if (NameRule::PlaceFolded(country->name) == NameRule::PlaceFolded(place.country)) continue;
      bool listed = false;
      for (const Row& there : file.places) {
        listed = listed || (NameRule::PlaceFolded(there.country) == NameRule::PlaceFolded(country->name) &&
                            NameRule::PlaceFolded(there.name) == NameRule::PlaceFolded(typed));
      }
      if (!listed) countries << country.key();
    }
    if (countries.isEmpty()) return false;
    std::sort(countries.begin(), countries.end());
    other_->db.Execute(QStringLiteral("UPDATE City SET City = ?, Country = ? WHERE rowid = ?"),
                       {NameRule::Stored(typed), file.countries[Pick(countries)].name, key});
    allowed_.renamedPlaces << key;
    return true;
  }

  void RawDeletePlace(qint64 key) {
    other_->db.Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {key});
    allowed_.deletedPlaces << key;
  }

  QList<qint64> Keys(const QString& table) {
    QList<qint64> keys;
    QSqlQuery rows = other_->db.Execute(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(table));
    while (SqlRunner::NextRow(rows)) keys << rows.value(0).toLongLong();
    return keys;
  }

  void RandomRawWrite() {
    const QList<qint64> countries = Keys(QStringLiteral("Country"));
    const QList<qint64> places = Keys(QStringLiteral("City"));
    const unsigned roll = random_() % 4;
    if (roll == 0 || countries.isEmpty()) {
      RawAddCountry(Pick(kCountrySpellings));
    } else if (roll == 1) {
      const qint64 country = Pick(countries);
      RawAddPlace(country, Pick(kPlaceSpellings));
    } else if (roll == 2) {
      const qint64 country = Pick(countries);
      RawRenameCountry(country, Pick(kCountrySpellings));
    } else if (!places.isEmpty() && Chance(2)) {
      RawDeletePlace(Pick(places));
    } else if (!places.isEmpty()) {
      // A place given another zone alone: its country's zones follow.
      other_->db.Execute(QStringLiteral("UPDATE City SET GMTDIFF = ? WHERE rowid = ?"), {Pick(kZones), Pick(places)});
    }
  }

  // A write across the one this program is about to make, committed after its look-up.
  void RawWriteAcross(const Aim& aim) {
    switch (aim.kind) {
      case kAddCountry:
        RawAddCountry(Variant(kCountrySpellings, aim.name));
        break;
      case kChangeCountry:
        if (Chance(2)) {
          RawAddCountry(Variant(kCountrySpellings, aim.name));
        } else {
          const QString& to = Pick(kCountrySpellings);
          RawRenameCountry(aim.key, to);
        }
        break;
      case kDeleteCountry:
        if (Chance(2)) {
          RawAddPlace(aim.key, Pick(kPlaceSpellings));
        } else {
          RawRenameCountry(aim.key, Pick(kCountrySpellings));
        }
        break;
      case kModifyPlace:
        if (Chance(3)) {
          RawDeletePlace(aim.key);
          break;
        }
        if (Chance(2)) {
          // A rename the user never saw, half of them a respelling of the same name: the Modify
          // must not write over it.
          RawRenamePlace(aim.key, Chance(2) ? Respelled(kPlaceSpellings, aim.shown.name) : Pick(kPlaceSpellings));
          break;
        }
        [[fallthrough]];
      case kReplacePlace:
        // The row shown renamed or respelled: the Replace must not write over it.
        if (aim.key != 0 && Chance(2)) {
          RawRenamePlace(aim.key, Chance(2) ? Respelled(kPlaceSpellings, aim.shown.name) : Pick(kPlaceSpellings));
          break;
        }
        [[fallthrough]];
      case kAddPlace: {
        const qint64 country = aim.country != 0 ? aim.country : CountryRowNamed(File(), aim.name).value_or(0);
        RawAddPlace(country, Variant(kPlaceSpellings, aim.name));
        break;
      }
      case kDeletePlace:
        if (Chance(2)) {
          RawDeletePlace(aim.key);
        } else {
          // The place's country renamed: the place is still the row chosen.
          const Rows file = File();
          if (file.places.contains(aim.key)) {
            const QString& to = Pick(kCountrySpellings);
            RawRenameCountry(CountryRowNamed(file, file.places[aim.key].country).value_or(0), to);
          }
        }
        break;
      case kKinds:
        break;
    }
  }

  // ---- Writes through an atlas ----

  // A random write of the program's atlas; `across` runs between its look-ups and its write.
  void RandomWrite(Program& program, const std::function<void(const Aim&)>& across = {}) {
    Atlas& atlas = program.atlas;
    const QList<Atlas::Country> countries = atlas.Countries();
    QList<qint64> countryKeys;
    QList<qint64> emptyCountries;
    for (const Atlas::Country& c : countries) {
      countryKeys << c.key;
      if (atlas.PlaceCount(c.key) == 0) emptyCountries << c.key;
    }
    QList<qint64> places;
    for (const Atlas::PlaceName& p : atlas.PlacesFrom(0, 1 << 20)) places << p.key;
    const QString& zone = Pick(kZones);
    // Some kinds more often than the rest, as they are refused more often: country names run
    // out, a country that owns places cannot go, a place renamed may meet its new name listed,
    // a place chosen may be gone first, and a Replace meets a rename of the row it shows only
    // where it shows one.
    static const std::array<Kind, 13> kWeighted = {kAddCountry,    kAddCountry,   kChangeCountry, kDeleteCountry,
                                                   kDeleteCountry, kDeleteCountry, kAddPlace,      kModifyPlace,
                                                   kModifyPlace,   kReplacePlace,  kReplacePlace,  kDeletePlace,
                                                   kDeletePlace};
    Kind kind = kWeighted[random_() % kWeighted.size()];
    if (countryKeys.isEmpty()) kind = kAddCountry;
    if (places.isEmpty() && (kind == kModifyPlace || kind == kDeletePlace)) kind = kAddPlace;
    Aim aim{kind, 0, {}, 0, {}};
    // The row chosen as a window shows it.
    const auto showCountry = [&] { aim.shown = {aim.key, atlas.CountryAt(aim.key)->name, QString()}; };
    const auto showPlace = [&] {
      const std::optional<Atlas::Place> place = atlas.PlaceAt(aim.key);
      aim.shown = {aim.key, place->name, place->countryName};
    };
    std::optional<Atlas::Written> written;
    // Many names are ones not listed yet, so that every kind of write can succeed.
    switch (kind) {
      case kAddCountry: {
        QStringList unlisted;
        for (const QString& spelling : kCountrySpellings) {
          if (!atlas.CountryNamed(spelling)) unlisted << spelling;
        }
        aim.name = Chance(2) && !unlisted.isEmpty() ? Pick(unlisted) : Pick(kCountrySpellings);
        if (across) across(aim);
        written = atlas.AddCountry(aim.name, zone);
        break;
      }
      case kChangeCountry: {
        aim.key = Pick(countryKeys);
        // Half of them a re-zone under the name as stored.
        showCountry();
        aim.name = Chance(2) ? aim.shown.name : Pick(kCountrySpellings);
        if (across) across(aim);
        written = atlas.ChangeCountry(aim.shown, aim.name, zone);
        if (*written) allowed_.renamedCountries << aim.key;
        break;
      }
      case kDeleteCountry:
        aim.key = !Chance(4) && !emptyCountries.isEmpty() ? Pick(emptyCountries) : Pick(countryKeys);
        showCountry();
        if (across) across(aim);
        written = atlas.DeleteCountry(aim.shown);
        if (*written) allowed_.deletedCountries << aim.key;
        break;
      case kAddPlace:
      case kModifyPlace:
      case kReplacePlace: {
        const auto how = kind == kAddPlace ? Atlas::PlaceWrite::Add
                         : kind == kModifyPlace ? Atlas::PlaceWrite::Modify
                                                : Atlas::PlaceWrite::Replace;
        const qint64 country = Pick(countryKeys);
        if (kind == kModifyPlace || (kind == kReplacePlace && !places.isEmpty() && Chance(2))) {
          aim.key = Pick(places);
          showPlace();
        }
        QStringList unlisted;
        for (const QString& spelling : kPlaceSpellings) {
          if (!atlas.PlaceNamed(spelling, country)) unlisted << spelling;
        }
        aim.name = !Chance(4) && !unlisted.isEmpty() ? Pick(unlisted) : Pick(kPlaceSpellings);
        Atlas::PlaceFields fields{aim.name, QStringLiteral("019:00"), QStringLiteral("074:00"), QStringLiteral("N"),
                                  QStringLiteral("E"), zone, 0, QString()};
        if (Chance(2)) {
          fields.country = aim.country = country;
        } else {
          fields.countryTyped = Variant(kCountrySpellings, atlas.CountryAt(country)->name);
        }
        if (across) across(aim);
        written = atlas.SavePlace(fields, how, aim.shown);
        if (*written && how == Atlas::PlaceWrite::Modify) allowed_.renamedPlaces << aim.key;
        break;
      }
      case kDeletePlace:
      case kKinds:
        aim.key = Pick(places);
        showPlace();
        if (across) across(aim);
        written = atlas.DeletePlace(aim.shown);
        if (*written) allowed_.deletedPlaces << aim.key;
        break;
    }
    Check(*written, kKindNames[kind]);
    // A write by key never goes through over a rename made after the row was chosen.
    const bool country = kind == kChangeCountry || kind == kDeleteCountry;
    const bool place = kind == kModifyPlace || kind == kDeletePlace || (kind == kReplacePlace && aim.key != 0);
    if (*written && ((country && countriesRenamedAcross_.contains(aim.key)) ||
                     (place && placesRenamedAcross_.contains(aim.key)))) {
      ADD_FAILURE() << kKindNames[kind] << " wrote over another program's rename of row " << aim.key;
    }
    countriesRenamedAcross_.clear();
    placesRenamedAcross_.clear();
    if (*written && &program == &*mine_) ++succeeded_[kind];
    if (*written && !momentWrites_) ExpectWritten(kind, *written->key, aim.name);
  }

  // A write that succeeded is in the file: the row of the key it gives bears the name typed, or
  // is gone for a delete.
  void ExpectWritten(Kind kind, qint64 key, const QString& typed) {
    const bool place = kind >= kAddPlace;
    const std::optional<QVariant> name = other_->db.FirstValue(
        place ? QStringLiteral("SELECT City FROM City WHERE rowid = ?") : QStringLiteral("SELECT Name FROM Country WHERE rowid = ?"),
        {key});
    if (kind == kDeleteCountry || kind == kDeletePlace) {
      EXPECT_FALSE(name) << kKindNames[kind] << " left row " << key;
    } else if (!name) {
      ADD_FAILURE() << kKindNames[kind] << " gave row " << key << ", which is not stored";
    } else {
      EXPECT_EQ(NameRule::PlaceFolded(name->toString()), NameRule::PlaceFolded(typed)) << kKindNames[kind] << " row " << key;
    }
  }

  // This program's write, with the other program's writes across it as the roll says.
  void MineWrites() {
    const unsigned roll = random_() % 8;
    std::function<void(const Aim&)> across;
    if (roll < 3) {
      across = [this](const Aim& aim) {
        across_ = true;
        RawWriteAcross(aim);
        across_ = false;
      };
    }
    if (roll == 3) afterCommit_.emplace(mine_->db, [this] { RandomWrite(*other_); });
    if (roll >= 4 && roll <= 6) afterCommit_.emplace(mine_->db, [this] { RandomRawWrite(); });
    // A write landing right after this program's commit may change what it wrote.
    momentWrites_ = roll >= 3 && roll <= 6;
    RandomWrite(*mine_, across);
    momentWrites_ = false;
  }

  // The other program holds a read of the file across this program's commit: the commit fails
  // (this program waits for nobody here), and the write is refused as one the file kept out.
  // Then other code of this program adds a row on its connection, counted and logged as the
  // write that failed: memory kept from the failed commit would take the file for the one it
  // holds, and never read that row.
  void CommitFails() {
    Atlas::Written written = [&] {
      QSqlQuery held = other_->db.Execute(QStringLiteral("SELECT name FROM sqlite_master"));
      EXPECT_TRUE(held.isActive());
      const NoWaitForFile noWait(mine_->db);
      return mine_->atlas.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30"));
    }();
    ASSERT_TRUE(written.refusal) << "the commit went through while another program read the file";
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Busy) << written.refusal->text.toStdString();
    RawAddCountry(QStringLiteral("Kumari Kandam"), &mine_->db);
  }

  // Other code on this program's connection drops a trigger of the log, puts the schema's
  // version back, and adds a place: a write of this connection that the log missed.
  void OwnWriteUnlogged() {
    const QList<qint64> countries = Keys(QStringLiteral("Country"));
    if (countries.isEmpty()) return;
    const Database& db = mine_->db;
    const qint64 schema = Number(db, QStringLiteral("PRAGMA schema_version"));
    db.Execute(QStringLiteral("DROP TRIGGER AtlasLogCityInsert"));
    db.Execute(QStringLiteral("PRAGMA schema_version = %1").arg(schema));
    const Rows file = File();
    const QString spelled = file.countries[Pick(countries)].name;
    for (const Row& place : file.places) {
      if (NameRule::PlaceFolded(place.country) == NameRule::PlaceFolded(spelled) &&
          NameRule::PlaceFolded(place.name) == NameRule::PlaceFolded(QStringLiteral("Ownpur"))) {
        return;
      }
    }
    db.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                              "VALUES ('Ownpur', '01900', '07400', 'N', 'E', ?, '+05.30')"),
               {spelled});
  }

  // A write of this program whose reads fail midway, then the look-ups of the next step: each
  // failure refuses or throws, and leaves memory as the file is.
  void ReadFailsMidway() {
    readFails_ = true;
    {
      const ReadFailure failure(mine_->db, 200 + static_cast<long>(random_() % 20000));
      try {
        MineWrites();
      } catch (const DatabaseError&) {
        // A look-up before the write failed: what it read is not kept.
      }
    }
    readFails_ = false;
  }

  // Another program's change that this program must read, then a look-up of this program whose
  // one statement fails after 100 engine steps, 200, and so on until one goes through: the
  // failure meets every row of the read in turn. Each failed look-up leaves memory as it was,
  // to be read again, never a part of the rows taken for all of them.
  void LookUpFailsAtEveryRow(bool whole) {
    // Enough rows that the failure meets many of them.
    RawAddCountry(QStringLiteral("Gramadesa"));
    const qint64 country = CountryRowNamed(File(), QStringLiteral("Gramadesa")).value();
    other_->db.InTransaction([&] {
      for (int i = 0; i < 150; ++i) RawAddPlace(country, QStringLiteral("Grama %1").arg(i));
      return true;
    });
    for (long steps = 100;; steps += 100) {
      const Rows before = File();
      allowed_ = {};
      if (whole) {
        // A changed schema: the atlas is read whole.
        other_->db.Execute(QStringLiteral("CREATE TABLE Scratch (x)"));
        other_->db.Execute(QStringLiteral("DROP TABLE Scratch"));
      } else {
        // Rows the log tells of, read by key: the country's places spelled anew.
        RawRenameCountry(country, steps % 200 ? QStringLiteral("GRAMADESA") : QStringLiteral("Gramadesa"));
      }
      bool struck = false;
      {
        const ReadFailure failure(mine_->db, steps, ReadFailure::Strikes::Once);
        try {
          Shown(mine_->atlas);
        } catch (const DatabaseError&) {
          // What the look-up read is not kept.
        }
        struck = failure.Struck();
      }
      SCOPED_TRACE(testing::Message() << (whole ? "whole read" : "read of the log") << " failing after " << steps
                                      << " steps");
      ExpectHolds(before);
      if (!struck || HasFailure()) return;
    }
  }

  // This program starts while another holds the file and the log is gone, so it opens without
  // making one; a write it refuses comes first, then saves.
  void OpenedWhileHeld() {
    for (const char* statement :
         {"DROP TRIGGER IF EXISTS AtlasLogCityInsert", "DROP TRIGGER IF EXISTS AtlasLogCityUpdate",
          "DROP TRIGGER IF EXISTS AtlasLogCityDelete", "DROP TRIGGER IF EXISTS AtlasLogCountryInsert",
          "DROP TRIGGER IF EXISTS AtlasLogCountryUpdate", "DROP TRIGGER IF EXISTS AtlasLogCountryDelete",
          "DROP TABLE IF EXISTS AtlasLog"}) {
      other_->db.Execute(QString::fromLatin1(statement));
    }
    other_->db.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    mine_.reset();
    mine_.emplace(path_);
    mine_->db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    other_->db.Execute(QStringLiteral("ROLLBACK"));
    // The other program's country, added before this program's first write, whose log is made
    // then: never read, and found listed all the same.
    RawAddCountry(QStringLiteral("Hyperborea"));
    const Atlas::Written refused = mine_->atlas.AddCountry(QStringLiteral("HYPERBOREA"), QStringLiteral("+05.30"));
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->reason, Atlas::Refused::Reason::Listed) << refused.refusal->text.toStdString();
    RandomRawWrite();
    MineWrites();
  }

  // The other program moves a place to another country with the log's trigger hidden (dropped,
  // made again, the schema's version put back), so memory still lists it under the first; then
  // this program renames the first country. The rename must not take the place back with it.
  void PlaceMovedUnlogged() {
    const Rows file = File();
    std::optional<qint64> moved;
    std::optional<qint64> from;
    std::optional<qint64> to;
    for (auto place = file.places.cbegin(); place != file.places.cend() && !moved; ++place) {
      const std::optional<qint64> owner = CountryRowNamed(file, place->country);
      for (auto country = file.countries.cbegin(); owner && country != file.countries.cend(); ++country) {
        if (country.key() == *owner || NameRule::PlaceFolded(country->name) == NameRule::PlaceFolded(place->country)) continue;
        bool listed = false;
        for (const Row& there : file.places) {
          listed = listed || (NameRule::PlaceFolded(there.country) == NameRule::PlaceFolded(country->name) &&
                              NameRule::PlaceFolded(there.name) == NameRule::PlaceFolded(place->name));
        }
        if (listed) continue;
        moved = place.key();
        from = owner;
        to = country.key();
        break;
      }
    }
    if (!moved) return;
    const Database& db = other_->db;
    const qint64 schema = Number(db, QStringLiteral("PRAGMA schema_version"));
    const QString trigger =
        db.FirstValue(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'AtlasLogCityUpdate'"))->toString();
    db.Execute(QStringLiteral("DROP TRIGGER AtlasLogCityUpdate"));
    db.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid = ?"), {file.countries[*to].name, *moved});
    db.Execute(trigger);
    db.Execute(QStringLiteral("PRAGMA schema_version = %1").arg(schema));
    const Atlas::Written written = mine_->atlas.ChangeCountry({*from, file.countries[*from].name, QString()},
                                                              QStringLiteral("Thule"), QStringLiteral("+05.30"));
    if (written) allowed_.renamedCountries << *from;
    EXPECT_EQ(Read(db).places.value(*moved).country, file.countries[*to].name)
        << "a rename took back a place another program had moved out of the country";
  }

  // Another program renames a place and moves it to another country in one UPDATE between
  // this program's choice of it and its Modify, Delete and Replace in turn: under a key below
  // the largest, which the engine never gives a new row, it is the place chosen changed, and
  // each write is refused in words that name it as it now is.
  void RenamedAndMovedAcross() {
    // Two countries at least, and two places, so that a place has somewhere to go.
    for (const char* country : {"Kumari Kandam", "Hyperborea"}) RawAddCountry(QString::fromLatin1(country));
    const qint64 kumari = CountryRowNamed(File(), QStringLiteral("Kumari Kandam")).value();
    for (const char* place : {"Dvaraka", "Lanka"}) RawAddPlace(kumari, QString::fromLatin1(place));
    enum class Write { Modify, Delete, Replace };
    for (const Write write : {Write::Modify, Write::Delete, Write::Replace}) {
      SCOPED_TRACE(testing::Message() << "renamed and moved across write " << static_cast<int>(write));
      QList<qint64> keys = Keys(QStringLiteral("City"));
      keys.removeLast();
      std::shuffle(keys.begin(), keys.end(), random_);
      Atlas& atlas = mine_->atlas;
      std::optional<Atlas::Chosen> chosen;
      for (const qint64 key : keys) {
        const std::optional<Atlas::Place> place = atlas.PlaceAt(key);
        ASSERT_TRUE(place);
        if (RawRenameAndMovePlace(key)) {
          chosen = Atlas::Chosen{key, place->name, place->countryName};
          break;
        }
      }
      ASSERT_TRUE(chosen) << "no place could be renamed and moved";
      const qint64 key = chosen->key;
      ++renamedAndMoved_;
      const Atlas::PlaceFields fields{chosen->name, QStringLiteral("019:00"), QStringLiteral("074:00"), QStringLiteral("N"),
                                      QStringLiteral("E"), QStringLiteral("+05.30"), 0, chosen->country};
      const Atlas::Written written = write == Write::Modify   ? atlas.SavePlace(fields, Atlas::PlaceWrite::Modify, *chosen)
                                     : write == Write::Delete ? atlas.DeletePlace(*chosen)
                                                              : atlas.SavePlace(fields, Atlas::PlaceWrite::Replace, *chosen);
      ASSERT_TRUE(written.refusal) << "a write went over another program's rename and move of row " << key;
      EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Gone);
      const Row now = File().places.value(key);
      EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("The place '%1' in %2 is now listed as '%3' in %4")
                                                     .arg(chosen->name, chosen->country, now.name, now.country)))
          << written.refusal->text.toStdString();
    }
  }

  // The other program replaces or drops a trigger of the atlas log, then writes what that
  // trigger would have logged.
  void LogStopsLogging() {
    const QList<qint64> countries = Keys(QStringLiteral("Country"));
    const bool place = !countries.isEmpty();
    const QString trigger = place ? QStringLiteral("AtlasLogCityInsert") : QStringLiteral("AtlasLogCountryInsert");
    other_->db.Execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
    if (Chance(2)) {
      // An older program's trigger of the same name, which logs a row that is not the one written.
      other_->db.Execute(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN "
                                        "INSERT INTO AtlasLog (place, row) VALUES (%3, 0); END")
                             .arg(trigger, place ? QStringLiteral("City") : QStringLiteral("Country"),
                                  place ? QStringLiteral("1") : QStringLiteral("0")));
    }
    if (place) {
      RawAddPlace(Pick(countries), QStringLiteral("Dvaraka"));
    } else {
      RawAddCountry(QStringLiteral("Kumari Kandam"));
    }
  }

  // A row this program has not read is logged, then the other program writes on (changing no
  // name) until its atlas, which prunes the log at each write, has pruned that row's entry.
  void LogPrunedPastMine() {
    const qint64 seen = Number(other_->db, QStringLiteral("SELECT COALESCE(max(n), 0) FROM AtlasLog"));
    QList<qint64> countries = Keys(QStringLiteral("Country"));
    if (countries.isEmpty()) {
      RawAddCountry(QStringLiteral("Kumari Kandam"));
      countries = Keys(QStringLiteral("Country"));
    } else {
      RawAddPlace(Pick(countries), QStringLiteral("Dvaraka"));
    }
    const qint64 country = countries.front();
    for (int round = 0; round < 20 && Number(other_->db, QStringLiteral("SELECT min(n) FROM AtlasLog")) <= seen + 1;
         ++round) {
      other_->db.InTransaction([&] {
        for (int i = 0; i < 2000; ++i) {
          other_->db.FirstValue(QStringLiteral("UPDATE Country SET GMTDIF = GMTDIF WHERE rowid = ?"), {country});
        }
        return true;
      });
      const std::optional<Atlas::Country> row = other_->atlas.CountryAt(country);
      ASSERT_TRUE(row);
      const Atlas::Written written = other_->atlas.ChangeCountry({country, row->name, QString()}, row->name, QStringLiteral("+05.30"));
      ASSERT_FALSE(written.refusal) << written.refusal->text.toStdString();
    }
    ASSERT_GT(Number(other_->db, QStringLiteral("SELECT min(n) FROM AtlasLog")), seen + 1)
        << "the log was never pruned past this program";
  }

  QTemporaryDir folder_;
  QString path_;
  std::optional<Program> mine_;
  std::optional<Program> other_;
  std::mt19937 random_{GetParam()};
  Allowed allowed_;
  std::array<int, kKinds> succeeded_{};
  // Until the step's end: the other program's write after this program's next COMMIT.
  std::optional<AfterCommitStatement> afterCommit_;
  int firedAfterCommit_ = 0;
  bool momentWrites_ = false;
  // Rows another program renamed after this one chose them, in the write under way.
  bool across_ = false;
  QSet<qint64> countriesRenamedAcross_;
  QSet<qint64> placesRenamedAcross_;
  bool readFails_ = false;
  int renamedAndMoved_ = 0;
};

TEST_P(AtlasModel, EveryRunKeepsTheAtlasWhole) {
  SCOPED_TRACE(testing::Message() << "seed " << GetParam());
  constexpr int kSteps = 150;
  // The steps of the run's one failed commit, log trigger gone and log pruned past this program.
  const int failing = 10 + static_cast<int>(random_() % 40);
  const int unlogged = 55 + static_cast<int>(random_() % 40);
  const int pruned = 100 + static_cast<int>(random_() % 40);
  const int ownUnlogged = 20 + static_cast<int>(random_() % 30);
  const int held = 70 + static_cast<int>(random_() % 25);
  const int movedUnlogged = 141 + static_cast<int>(GetParam() % 8);
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const Rows before = File();
    allowed_ = {};
    if (step == failing) {
      CommitFails();
    } else if (step == unlogged) {
      LogStopsLogging();
    } else if (step == pruned) {
      LogPrunedPastMine();
    } else if (step == ownUnlogged) {
      OwnWriteUnlogged();
    } else if (step == held) {
      OpenedWhileHeld();
    } else if (step == movedUnlogged) {
      PlaceMovedUnlogged();
    } else if (step == 40 || step == 120) {
      LookUpFailsAtEveryRow(step == 40);
    } else if (step % 16 == 5) {
      ReadFailsMidway();
    } else {
      const unsigned roll = random_() % 5;
      if (roll == 0) {
        RandomWrite(*other_);
      } else if (roll == 1) {
        RandomRawWrite();
      } else {
        MineWrites();
      }
    }
    ExpectHolds(before);
    if (HasFailure()) return;
  }
  {
    SCOPED_TRACE("the step after the run");
    const Rows before = File();
    allowed_ = {};
    RenamedAndMovedAcross();
    ExpectHolds(before);
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    EXPECT_GT(succeeded_[kind], 0) << kKindNames[kind] << " never succeeded";
  }
  EXPECT_GT(firedAfterCommit_, 0) << "no write landed right after a commit";
  EXPECT_EQ(renamedAndMoved_, 3) << "not every write met a place renamed and moved";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AtlasModel, ::testing::Values(1u, 7u, 42u, 2024u));

}  // namespace
