// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/Atlas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>
#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/SideLetter.h"
#include "persons/AtlasIndexes.h"
#include "persons/AtlasNames.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "persons/ReadTogether.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"

// Defined beside the mending at open, which logs what it changed.
Q_DECLARE_LOGGING_CATEGORY(lcAtlas)

namespace {

// Why a place Save took no side for the N/S or E/W letter it was given.
QString SideRefusal(const QString& given, SideLetter::Axis axis) {
  const QString box = SideLetter::BoxName(axis);
  const QString held = given.trimmed().isEmpty() ? QStringLiteral("No %1 side is given").arg(box)
                                                 : QStringLiteral("The %1 letter \"%2\" is no side").arg(box, given);
  return QStringLiteral("%1, so the place was not saved.\nPlease give %2.").arg(held, SideLetter::Choices(axis));
}

QString CountText(qint64 count, const QString& one, const QString& many) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + u' ' + (count == 1 ? one : many);
}

// The placeholders of an IN list of that many values: the values stay bound, never spliced in.
// Keys of rows written into a statement as numbers: the SQLite driver looks up each bound
// parameter by a search over all of them, so hundreds of them bound cost far more than the
// statement. Keys are whole numbers from the file, never text a user typed.
template <typename Keys>
QString KeyList(const Keys& keys) {
  QString list;
  list.reserve(keys.size() * 8);
  for (const qint64 key : keys) {
    if (!list.isEmpty()) list += u',';
    list += QString::number(key);
  }
  return list;
}

}  // namespace

Atlas::Atlas(const Database& db, QObject* parent) : QObject(parent), db_(db) {}
Atlas::~Atlas() = default;

// ---- Reading the atlas in ----

namespace {

// The atlas log: each row of City (place 1) or Country (place 0) that a write inserted,
// changed or deleted, by whatever program, numbered in the order written. Kept in the file so
// that every program that holds the atlas in memory reads again only what changed.
const char* const kLogTriggers[][2] = {
    {"AtlasLogCityInsert", "AFTER INSERT ON City BEGIN INSERT INTO AtlasLog (place, row) VALUES (1, new.rowid); END"},
    {"AtlasLogCityUpdate",
     "AFTER UPDATE ON City BEGIN INSERT INTO AtlasLog (place, row) VALUES (1, new.rowid); "
     "INSERT INTO AtlasLog (place, row) SELECT 1, old.rowid WHERE old.rowid <> new.rowid; END"},
    {"AtlasLogCityDelete", "AFTER DELETE ON City BEGIN INSERT INTO AtlasLog (place, row) VALUES (1, old.rowid); END"},
    {"AtlasLogCountryInsert",
     "AFTER INSERT ON Country BEGIN INSERT INTO AtlasLog (place, row) VALUES (0, new.rowid); END"},
    {"AtlasLogCountryUpdate",
     "AFTER UPDATE ON Country BEGIN INSERT INTO AtlasLog (place, row) VALUES (0, new.rowid); END"},
    {"AtlasLogCountryDelete",
     "AFTER DELETE ON Country BEGIN INSERT INTO AtlasLog (place, row) VALUES (0, old.rowid); END"},
};
// How many entries the log keeps: a program that has fallen further behind reads the atlas whole.
constexpr qint64 kLogKept = 20000;
// More places changed than these are read whole: quicker than one by one.
constexpr qsizetype kFollowedAtMost = 40000;

QList<std::pair<QString, QString>> Renames(const std::vector<Atlas::Country>& before,
                                           const std::vector<Atlas::Country>& after) {
  QHash<qint64, QString> old;
  for (const Atlas::Country& c : before) old.insert(c.key, c.name);
  QList<std::pair<QString, QString>> renamed;
  for (const Atlas::Country& c : after) {
    const auto found = old.constFind(c.key);
    if (found != old.cend() && *found != c.name) renamed.append({*found, c.name});
  }
  return renamed;
}

}  // namespace

std::optional<QString> Atlas::ShapeFault(const Database& db) {
  const std::pair<const char*, QStringList> needed[] = {
      {"City", {"City", "Lat", "Longy", "NOSO", "EaWe", "Country", "GMTDIFF"}},
      {"Country", {"Name", "GMTDIF"}},
  };
  for (const auto& [table, columns] : needed) {
    const QString name = QString::fromLatin1(table);
    if (!db.HasTable(name)) return QStringLiteral("it lacks the table %1, which the program reads").arg(name);
    const QStringList held = db.ColumnsOf(name);
    for (const QString& column : columns) {
      if (!held.contains(column, Qt::CaseInsensitive)) {
        return QStringLiteral("its table %1 lacks the column %2, which the program reads").arg(name, column);
      }
    }
  }
  return std::nullopt;
}

void Atlas::Open() {
  // A table of another shape is no failure of the disk: said as what it is.
  if (const std::optional<QString> fault = ShapeFault(db_)) {
    throw DatabaseError(QStringLiteral("The atlas in %1 cannot be read: %2.").arg(db_.Path(), *fault).toStdString(),
                        DatabaseError::Cause::Damaged);
  }
  // This connection's own writes to the atlas, by whatever code, are counted where a look-up
  // sees them (data_version counts only other connections'): a write the log missed is told
  // apart from a write to another table. Temporary, so a file that can only be read takes them too.
  db_.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS AtlasWrites (n INTEGER NOT NULL)"));
  db_.Execute(QStringLiteral("INSERT INTO temp.AtlasWrites SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM temp.AtlasWrites)"));
  for (const char* table : {"City", "Country"}) {
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
      db_.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS Atlas%1%2 AFTER %2 ON main.%1 "
                                 "BEGIN UPDATE AtlasWrites SET n = n + 1; END")
                      .arg(QLatin1String(table), QLatin1String(event)));
    }
  }
  missingIndexes_ = AtlasIndexes::Missing(db_);
  try {
    // Reads the atlas whole, and mends what needs it.
    MakeUsable();
  } catch (const DatabaseError&) {
    // Read as it stands: the look-ups mean its rows as the repair would have made them.
  }
  // Sync follows what the mending wrote, or reads the atlas whole where the mending read nothing
  // (a read-only file) or failed. A read that fails leaves nothing read: the next look-up reads
  // the atlas whole.
  try {
    Sync(true);
  } catch (const DatabaseError&) {
    names_.reset();
    seen_.reset();
    throw;
  }
  TryIndexes();
}

namespace {

// The SQL the file keeps of the log's table and of each trigger as MakeLog makes them: the
// engine keeps a CREATE as typed, without IF NOT EXISTS and the schema's name.
QString TableSql() {
  return QStringLiteral("CREATE TABLE AtlasLog (n INTEGER PRIMARY KEY AUTOINCREMENT, place INTEGER NOT NULL, "
                        "row INTEGER NOT NULL)");
}
QString TriggerSql(const char* const trigger[2]) {
  return QStringLiteral("CREATE TRIGGER %1 %2").arg(QLatin1String(trigger[0]), QLatin1String(trigger[1]));
}
// The engine's names of tables and triggers differ in letter case only as far as ASCII goes.
QString EngineFolded(const QString& name) {
  QString folded = name;
  for (QChar& c : folded) {
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + ('a' - 'A'));
  }
  return folded;
}
// The log's table and triggers, by the engine's name, with the SQL MakeLog stores.
QList<std::pair<QString, QString>> LogObjects() {
  QList<std::pair<QString, QString>> made{{QStringLiteral("AtlasLog"), TableSql()}};
  for (const auto& trigger : kLogTriggers) made.append({QString::fromLatin1(trigger[0]), TriggerSql(trigger)});
  return made;
}

}  // namespace

bool Atlas::HasLog() const {
  QHash<QString, QString> stored;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type IN ('table', 'trigger')"));
  while (SqlRunner::NextRow(rows)) stored.insert(EngineFolded(rows.value(0).toString()), rows.value(1).toString());
  for (const auto& [name, sql] : LogObjects()) {
    if (stored.value(EngineFolded(name)) != sql) return false;
  }
  return true;
}

void Atlas::MakeLog() {
  // A table or trigger of the log's name, in any letter case, that differs from this program's
  // is replaced: a trigger of another body logs what this program would not look for, and a
  // log table of another shape fails every write to City and Country.
  QHash<QString, std::pair<QString, QString>> stored;  // by folded name: the name as stored, its SQL
  {
    QSqlQuery rows = db_.Execute(QStringLiteral("SELECT name, sql, type FROM main.sqlite_master WHERE type IN ('table', 'trigger')"));
    while (SqlRunner::NextRow(rows)) {
      stored.insert(EngineFolded(rows.value(0).toString()), {rows.value(0).toString(), rows.value(1).toString()});
    }
  }
  bool first = true;
  for (const auto& [name, sql] : LogObjects()) {
    const auto found = stored.constFind(EngineFolded(name));
    const bool table = first;
    first = false;
    if (found != stored.cend() && found->second == sql) continue;
    if (found != stored.cend()) {
      db_.Execute(QStringLiteral("DROP %1 main.\"%2\"").arg(table ? QStringLiteral("TABLE") : QStringLiteral("TRIGGER"),
                                                          QString(found->first).replace(u'"', QStringLiteral("\"\""))));
    }
    db_.Execute(sql);
  }
}

bool Atlas::Maintain(const std::function<bool()>& change) {
  if (db_.ReadOnly()) return false;
  try {
    const NoWaitForFile noWait(db_);
    std::optional<Seen> after;
    const bool made = db_.InTransaction([&] {
      if (!change()) return false;
      // The lock is held: memory is of the file as it stands when no counter moved since it was read.
      const Seen now = ReadSeen();
      if (seen_ && names_ && now.others == seen_->others && now.own == seen_->own) after = now;
      return true;
    });
    if (made) seen_ = after;
    return made;
  } catch (const DatabaseError&) {
    // Held or read-only: tried again before the next write and at the next whole read.
    return false;
  }
}

void Atlas::TryMakeLog() {
  Maintain([this] {
    if (HasLog()) return false;
    MakeLog();
    return true;
  });
}

void Atlas::TryIndexes() {
  if (missingIndexes_.isEmpty() || db_.ReadOnly()) return;
  Maintain([this] {
    AtlasIndexes::MakeMissing(db_);
    return true;
  });
  try {
    missingIndexes_ = AtlasIndexes::Missing(db_);
  } catch (const DatabaseError&) {
    // Asked again after the next write.
  }
}

void Atlas::Prune() const {
  db_.Execute(QStringLiteral("DELETE FROM main.AtlasLog WHERE n <= (SELECT max(n) FROM main.AtlasLog) - ?"), {kLogKept});
}

QStringList Atlas::MissingIndexes() const { return missingIndexes_; }

std::pair<qint64, qint64> Atlas::Counters() const {
  return {db_.FirstValue(QStringLiteral("PRAGMA data_version")).value_or(QVariant(0)).toLongLong(),
          db_.FirstValue(QStringLiteral("SELECT n FROM temp.AtlasWrites")).value_or(QVariant(0)).toLongLong()};
}

Atlas::Seen Atlas::ReadSeen() const {
  Seen seen;
  std::tie(seen.others, seen.own) = Counters();
  seen.schema = db_.FirstValue(QStringLiteral("PRAGMA schema_version")).value_or(QVariant(0)).toLongLong();
  seen.hasLog = HasLog();
  if (seen.hasLog) {
    seen.lastLogEntry =
        db_.FirstValue(QStringLiteral("SELECT COALESCE(max(n), 0) FROM main.AtlasLog")).value_or(QVariant(0)).toLongLong();
  }
  return seen;
}

Atlas::News Atlas::ReadWhole(bool mayMend) {
  if (mayMend) TryMakeLog();
  ReadTogether read(db_);
  const Seen seen = ReadSeen();
  auto names = std::make_unique<Names>();
  names->SetCountries(ReadCountries());
  // Some 170,000 rows, of some 250 spellings of countries and some 40 zones: each spelling and
  // each zone is kept once.
  QHash<QString, QString> spellings;
  QHash<QString, QString> zones;
  {
    QSqlQuery rows = db_.Execute(QStringLiteral("SELECT rowid, City, Country, GMTDIFF FROM City ORDER BY rowid"));
    while (SqlRunner::NextRow(rows)) {
      const QString country = rows.value(2).toString();
      auto spelled = spellings.constFind(country);
      if (spelled == spellings.cend()) spelled = spellings.insert(country, country);
      const QString zone = rows.value(3).toString();
      auto kept = zones.constFind(zone);
      if (kept == zones.cend()) kept = zones.insert(zone, zone);
      Names::PlaceEntry place{rows.value(0).toLongLong(), rows.value(1).toString(), QString(), *spelled, 0, *kept};
      place.folded = NameRule::PlaceFolded(place.name);
      names->places.push_back(std::move(place));
    }
  }
  read.Release();
  names->ResolveOwners(false);
  News news{true, names_ ? Renames(names_->countries, names->countries) : QList<std::pair<QString, QString>>()};
  if (names_) {
    // The rows memory held that the file no longer does: both lists run by key.
    QList<qint64> gone;
    auto now = names->places.cbegin();
    for (const Names::PlaceEntry& held : names_->places) {
      while (now != names->places.cend() && now->key < held.key) ++now;
      if (now == names->places.cend() || now->key != held.key) gone << held.key;
    }
    // A place stayed where its key holds its name still.
    const auto stayed = [&names](qint64 key, const QString& name) {
      const Names::PlaceEntry* entry = names->Entry(key);
      return entry && entry->name == name;
    };
    gone << Retaken(*names_, stayed, [&names](qint64 key) -> std::optional<std::pair<QString, QString>> {
      const Names::PlaceEntry* entry = names->Entry(key);
      if (!entry) return std::nullopt;
      return std::pair{entry->name, entry->spelled};
    });
    Vacated(gone);
  }
  names_ = std::move(names);
  ForgetUntakeable();
  seen_ = seen;
  return news;
}

Atlas::News Atlas::Sync(bool mayMend) {
  if (!names_ || !seen_) return ReadWhole(mayMend);
  const auto [others, own] = Counters();
  if (others == seen_->others && own == seen_->own) return {};
  std::optional<Fetched> fetched;
  Seen now = *seen_;
  {
    ReadTogether read(db_);
    std::tie(now.others, now.own) = Counters();
    now.schema = db_.FirstValue(QStringLiteral("PRAGMA schema_version")).value_or(QVariant(0)).toLongLong();
    // A changed schema may be a trigger of the log dropped or replaced, or a table rebuilt under
    // other rowids: what the log tells since is not trusted. Without a log nothing tells what changed.
    if (seen_->hasLog && now.schema == seen_->schema) {
      now.lastLogEntry =
          db_.FirstValue(QStringLiteral("SELECT COALESCE(max(n), 0) FROM main.AtlasLog")).value_or(QVariant(0)).toLongLong();
      if (now.lastLogEntry == seen_->lastLogEntry) {
        // This connection wrote to City or Country and the log took nothing: it no longer logs.
        // Else a write to another table, or one that changed nothing of the atlas.
        if (now.own == seen_->own) fetched = Fetched{};
      } else {
        fetched = Logged(now, false, {});
      }
    }
    read.Release();
  }
  if (!fetched) return ReadWhole(mayMend);
  if (fetched->places.isEmpty() && !fetched->countries) {
    seen_ = now;
    return {};
  }
  return Believe(*fetched, now);
}

std::optional<Atlas::Fetched> Atlas::Logged(const Seen& now, bool countries, QList<qint64> places) const {
  // Without the log as memory believes it, nothing tells which rows changed.
  if (!seen_->hasLog || !now.hasLog || now.schema != seen_->schema) return std::nullopt;
  const qint64 since = seen_->lastLogEntry;
  const qint64 first = db_.FirstValue(QStringLiteral("SELECT min(n) FROM main.AtlasLog")).value_or(QVariant(0)).toLongLong();
  // Pruned past memory's last entry, or a log made anew.
  if (now.lastLogEntry < since || first > since + 1) return std::nullopt;
  // A row named twice is read once; the log of a country's rename names thousands.
  QSet<qint64> known(places.cbegin(), places.cend());
  {
    QSqlQuery rows = db_.Execute(QStringLiteral("SELECT place, row FROM main.AtlasLog WHERE n > ? AND n <= ?"),
                                 {since, now.lastLogEntry});
    while (SqlRunner::NextRow(rows)) {
      if (rows.value(0).toInt() == 0) {
        countries = true;
        continue;
      }
      const qint64 key = rows.value(1).toLongLong();
      if (known.contains(key)) continue;
      known.insert(key);
      places << key;
      if (places.size() > kFollowedAtMost) return std::nullopt;
    }
  }
  std::sort(places.begin(), places.end());
  return Fetch(countries, std::move(places));
}

Atlas::Fetched Atlas::Fetch(bool countries, QList<qint64> places) const {
  Fetched fetched;
  if (countries) fetched.countries = ReadCountries();
  constexpr qsizetype kBatch = 500;
  for (qsizetype from = 0; from < places.size(); from += kBatch) {
    QSqlQuery rows = db_.Execute(
        QStringLiteral("SELECT rowid, City, Country, GMTDIFF FROM City WHERE rowid IN (%1)")
            .arg(KeyList(places.mid(from, kBatch))));
    while (SqlRunner::NextRow(rows)) {
      const qint64 key = rows.value(0).toLongLong();
      fetched.found.insert(key, {rows.value(1).toString(), rows.value(2).toString()});
      fetched.zones.insert(key, rows.value(3).toString());
    }
  }
  fetched.places = std::move(places);
  return fetched;
}

Atlas::News Atlas::Believe(const Fetched& fetched, const Seen& now) {
  Names& names = *names_;
  names.zones.clear();
  News news{true, {}};
  // The rows gone, and the keys a new row may have taken, remembered with the places memory
  // held there, named as memory lists them before this read.
  QSet<qint64> removed;
  for (qint64 key : fetched.places) {
    if (!fetched.found.contains(key)) removed.insert(key);
  }
  {
    const QSet<qint64> read(fetched.places.cbegin(), fetched.places.cend());
    const auto stayed = [&](qint64 key, const QString& name) {
      if (!read.contains(key)) return true;
      const auto row = fetched.found.constFind(key);
      return row != fetched.found.cend() && row->first == name;
    };
    QList<qint64> vacated(removed.cbegin(), removed.cend());
    vacated << Retaken(names, stayed, [&](qint64 key) -> std::optional<std::pair<QString, QString>> {
      const auto row = fetched.found.constFind(key);
      if (row == fetched.found.cend()) return std::nullopt;
      return *row;
    });
    Vacated(vacated);
  }
  const bool countries = fetched.countries.has_value();
  if (countries) {
    std::vector<Country> before = names.countries;
    names.SetCountries(*fetched.countries);
    news.renamed = Renames(before, names.countries);
  }
  if (!removed.isEmpty()) names.RemoveAll(removed);
  for (qint64 key : fetched.places) {
    const auto row = fetched.found.constFind(key);
    if (row == fetched.found.cend()) continue;
    // A place whose country is spelled anew (its country renamed): its name and its place in
    // the lists stay.
    const QString zone = fetched.zones.value(key);
    if (Names::PlaceEntry* entry = names.Entry(key); entry && entry->name == row->first) {
      entry->spelled = row->second;
      entry->zone = zone;
      if (countries || names.OwnerOf(entry->spelled, NameRule::PlaceFolded(entry->spelled)) == entry->owner) continue;
    }
    Names::PlaceEntry place{key, row->first, NameRule::PlaceFolded(row->first), row->second, 0, zone};
    names.Put(std::move(place));
  }
  // A country added, renamed or deleted may own other rows than before.
  if (countries) names.ResolveOwners(true);
  ForgetUntakeable();
  seen_ = now;
  return news;
}

std::vector<Atlas::Country> Atlas::ReadCountries() const {
  std::vector<Country> countries;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT rowid, Name, GMTDIF FROM Country ORDER BY rowid"));
  while (SqlRunner::NextRow(rows)) {
    countries.push_back({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString()});
  }
  return countries;
}

const Atlas::Names& Atlas::Current() {
  const bool seen = names_ != nullptr;
  const News news = Sync(true);
  // Told once the look-up that found it has been answered: a list read anew in the middle of
  // a window's own handling of a key would pull its text from under it.
  if (seen && news.changed) TellLater(news);
  return *names_;
}

void Atlas::Refresh() { Current(); }

void Atlas::Tell(const News& news) {
  for (const auto& [from, to] : news.renamed) emit CountryRenamed(from, to);
  emit Changed();
}

void Atlas::TellLater(const News& news) {
  QMetaObject::invokeMethod(this, [this, news] { Tell(news); }, Qt::QueuedConnection);
}

std::optional<Atlas::Place> Atlas::ReadPlace(qint64 key) const {
  QSqlQuery row = db_.Execute(
      QStringLiteral("SELECT City, Lat, Longy, NOSO, EaWe, GMTDIFF, Country FROM City WHERE rowid = ?"), {key});
  if (!SqlRunner::NextRow(row)) return std::nullopt;
  Place place{key,
              row.value(0).toString(),
              row.value(1).toString(),
              row.value(2).toString(),
              row.value(3).toString(),
              row.value(4).toString(),
              row.value(5).toString(),
              0,
              QString(),
              QString(),
              QString()};
  const QString spelled = row.value(6).toString();
  const Names& names = *names_;
  if (const Country* country = names.CountryOf(names.OwnerOf(spelled, NameRule::PlaceFolded(spelled)))) {
    place.country = country->key;
    place.countryName = country->name;
  } else {
    place.countryName = spelled;
  }
  return place;
}

// ---- Look-ups ----

QList<Atlas::Country> Atlas::Countries() {
  const Names& names = Current();
  QList<Country> list;
  list.reserve(static_cast<qsizetype>(names.order.size()));
  for (int i : names.order) list.append(names.countries[i]);
  return list;
}

std::optional<Atlas::Country> Atlas::CountryAt(qint64 key) {
  const Country* country = Current().CountryOf(key);
  if (!country) return std::nullopt;
  return *country;
}

QList<Atlas::PlaceName> Atlas::PlacesOf(qint64 country) {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  const Country* owner = names.CountryOf(country);
  if (found == names.placesOf.cend() || !owner) return {};
  QList<PlaceName> list;
  list.reserve(static_cast<qsizetype>(found->size()));
  for (int i : *found) list.append({names.places[i].key, names.places[i].name, owner->name});
  return list;
}

std::optional<qint64> Atlas::FirstPlaceOf(qint64 country) {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  if (country == 0 || found == names.placesOf.cend() || found->empty()) return std::nullopt;
  // The first row is the lowest key: memory may hold a row read back later (a key taken
  // again) after rows stored before it.
  qint64 first = 0;
  for (const auto index : *found) {
    const qint64 key = names.places[static_cast<size_t>(index)].key;
    if (first == 0 || key < first) first = key;
  }
  return first;
}

qint64 Atlas::PlaceCount(qint64 country) {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  return found == names.placesOf.cend() || country == 0 ? 0 : static_cast<qint64>(found->size());
}

QStringList Atlas::ZonesOf(qint64 country) { return Current().ZonesOf(country); }

std::optional<Atlas::Place> Atlas::PlaceAt(qint64 key) {
  Current();
  return ReadPlace(key);
}

qint64 Atlas::PlaceTotal() { return static_cast<qint64>(Current().places.size()); }

QList<Atlas::PlaceName> Atlas::PlacesFrom(qint64 position, int limit) {
  const Names& names = Current();
  QList<PlaceName> list;
  const qint64 total = static_cast<qint64>(names.places.size());
  for (qint64 i = std::max<qint64>(position, 0); i < total && list.size() < limit; ++i) {
    const Names::PlaceEntry& p = names.places[static_cast<size_t>(i)];
    const Country* country = names.CountryOf(p.owner);
    list.append({p.key, p.name, country ? country->name : QString()});
  }
  return list;
}

std::optional<qint64> Atlas::PositionOf(qint64 key) {
  const Names& names = Current();
  const auto found = std::lower_bound(names.places.begin(), names.places.end(), key,
                                      [](const Names::PlaceEntry& p, qint64 k) { return p.key < k; });
  if (found == names.places.end() || found->key != key) return std::nullopt;
  return static_cast<qint64>(found - names.places.begin());
}

// ---- Writes ----

namespace {

// A RAISE's words as the engine gave them, every character kept: QString::fromUtf8 drops a
// leading byte-order mark, and the words would then match another trigger's.
QString RaisedWords(const char* bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(bytes));
}

}  // namespace

Atlas::Written Atlas::Failure(const QString& title, const std::exception& error) const {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  const DatabaseError::Cause cause = database ? database->Kind() : DatabaseError::Cause::Other;
  // The statement that failed is for whoever reads the log: the refusal never shows SQL.
  if (database) {
    qCWarning(lcAtlas).noquote() << QStringLiteral("%1: %2; the statement was: %3")
                                        .arg(title, QString::fromUtf8(error.what()),
                                             QString::fromStdString(database->Statement()));
  }
  Refused::Reason reason = Refused::Reason::Failed;
  switch (cause) {
    case DatabaseError::Cause::Busy:
    case DatabaseError::Cause::Locked: reason = Refused::Reason::Busy; break;
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen: reason = Refused::Reason::ReadOnly; break;
    case DatabaseError::Cause::DiskFull: reason = Refused::Reason::DiskFull; break;
    case DatabaseError::Cause::Refused: return RefusedByTrigger(title, RaisedWords(error.what()));
    case DatabaseError::Cause::Damaged:
    case DatabaseError::Cause::Stopped:
    case DatabaseError::Cause::Other: break;
  }
  return Written::Refusal(Refused{Refused::Field::None, title, DatabaseErrorText(error, DatabaseStep::Write), reason});
}

Atlas::Written Atlas::Write(const QString& failedTitle, const std::function<Written(Touched&)>& step) {
  // A log found missing is made first, in a transaction of its own: never inside this one,
  // whose rollback would take it away again.
  if (!seen_ || !seen_->hasLog) TryMakeLog();
  std::optional<Written> result;
  News others;
  // The rows memory takes in after the commit, and what it then believes of the file: nothing
  // when the write leaves memory to be read whole.
  Fetched fetched;
  std::optional<Seen> after;
  bool distrust = false;
  bool committed = false;
  try {
    committed = db_.InTransaction([&] {
      // The write lock is held: what is read now is what is written over, and what memory
      // believes of the file is read here, where no other program can commit.
      others = Sync(false);
      Touched touched;
      result = step(touched);
      distrust = touched.distrust;
      if (result->refusal) return false;
      // Every row the log names since memory's last entry, this write's own and any a trigger
      // wrote beside them, read by key: memory follows it once the commit has made it so. A
      // file whose log cannot tell them all is read whole.
      const Seen now = ReadSeen();
      if (std::optional<Fetched> logged = Logged(now, touched.countries, touched.places)) {
        fetched = std::move(*logged);
        after = now;
      } else {
        // Its own rows still tell the windows what it renamed.
        fetched = Fetch(touched.countries, touched.places);
      }
      if (now.hasLog) Prune();
      return true;
    });
  } catch (const DatabaseError& error) {
    // Nothing of this write reached memory; what Sync read in was committed by others.
    if (distrust) {
      seen_.reset();
      others.changed = true;
    }
    if (others.changed) TellLater(others);
    return Failure(failedTitle, error);
  }
  if (!committed) {
    if (distrust) {
      seen_.reset();
      others.changed = true;
    }
    if (others.changed) TellLater(others);
    return *result;
  }
  News own = Believe(fetched, after.value_or(Seen{}));
  // A row differed from what memory held though the log told nothing of it, or the log cannot
  // tell all the write changed: read whole at the next look-up.
  if (distrust || !after) seen_.reset();
  TryIndexes();
  own.renamed = others.renamed + own.renamed;
  Tell(own);
  return *result;
}

namespace {

Atlas::Written Refuse(Atlas::Refused::Field field, const QString& title, const QString& text,
                      Atlas::Refused::Reason reason = Atlas::Refused::Reason::Invalid) {
  return Atlas::Written::Refusal(Atlas::Refused{field, title, text, reason});
}

// A listed name as a refusal names it: beside the typed one when it looks otherwise; once
// when the two differ only in character codes a reader cannot see.
QString ListedAs(const QString& typed, const QString& listed) {
  return NameRule::LookAlike(typed, listed) ? QStringLiteral("'%1' is already listed").arg(listed)
                                            : QStringLiteral("'%1' is already listed as '%2'").arg(typed, listed);
}

// The row an INSERT ... RETURNING rowid wrote: nothing when a trigger skipped it.
std::optional<qint64> Inserted(QSqlQuery query) {
  if (!SqlRunner::NextRow(query)) return std::nullopt;
  return query.value(0).toLongLong();
}

// The values a row of `table` holds now, in the order of `columns`.
std::optional<QVariantList> RowNow(const Database& db, const QString& table, const QString& columns, qint64 key) {
  QSqlQuery row = db.Execute(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns, table), {key});
  if (!SqlRunner::NextRow(row)) return std::nullopt;
  QVariantList values;
  for (int i = 0; i < columns.count(u',') + 1; ++i) values << row.value(i).toString();
  return values;
}

QVariantList Texts(const QVariantList& values) {
  QVariantList texts;
  for (const QVariant& value : values) texts << value.toString();
  return texts;
}

}  // namespace

QStringList Atlas::ForeignTriggers(const QString& table) const {
  QSet<QString> ours;
  for (const auto& [name, sql] : LogObjects()) ours.insert(EngineFolded(name));
  QStringList foreign;
  QSqlQuery rows = db_.Execute(
      QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE "
                     "ORDER BY name"),
      {table});
  while (SqlRunner::NextRow(rows)) {
    const QString name = rows.value(0).toString();
    if (!ours.contains(EngineFolded(name))) foreign << name;
  }
  return foreign;
}

namespace {

// A word or a quoted name or text of SQL as the engine reads it: quotes taken off, a doubled
// quote mark read as one ('it''s' is it's).
struct SqlToken {
  enum class Kind { Word, Quoted, Mark } kind;
  QString text;
};

// The engine's blanks between words: these five, and a byte-order mark where a word would
// begin (the engine skips one there, so a RAISE's words after it are still its literal). Any
// other character past ASCII, a no-break or an ideographic space too, belongs to a word, and
// a byte-order mark inside a word or quotes is part of it.
bool EngineBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == QChar(0xFEFF);
}

std::vector<SqlToken> SqlTokens(const QString& sql) {
  std::vector<SqlToken> tokens;
  const qsizetype size = sql.size();
  qsizetype i = 0;
  while (i < size) {
    const QChar c = sql[i];
    if (EngineBlank(c)) {
      ++i;
    } else if (c == u'-' && i + 1 < size && sql[i + 1] == u'-') {
      const qsizetype end = sql.indexOf(u'\n', i);
      i = end < 0 ? size : end + 1;
    } else if (c == u'/' && i + 1 < size && sql[i + 1] == u'*') {
      const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? size : end + 2;
    } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      const QChar close = c == u'[' ? QChar(u']') : c;
      QString text;
      for (++i; i < size; ++i) {
        if (sql[i] != close) {
          text += sql[i];
        } else if (close != u']' && i + 1 < size && sql[i + 1] == close) {
          text += close;
          ++i;
        } else {
          ++i;
          break;
        }
      }
      tokens.push_back({SqlToken::Kind::Quoted, text});
    } else if (c.isLetterOrNumber() || c == u'_' || c.unicode() > 0x7F) {
      const qsizetype from = i;
      while (i < size && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$' || sql[i].unicode() > 0x7F)) ++i;
      tokens.push_back({SqlToken::Kind::Word, sql.mid(from, i - from)});
    } else {
      tokens.push_back({SqlToken::Kind::Mark, QString(c)});
      ++i;
    }
  }
  return tokens;
}

// Whether a trigger of this SQL can have refused a write with these words: one of its RAISEs
// (ABORT, FAIL or ROLLBACK) says them, or says what only the row can tell (words made by an
// expression, which the engine of a later version allows). `literal` tells which.
bool CanHaveSaid(const QString& sql, const QString& saying, bool& literal) {
  const std::vector<SqlToken> tokens = SqlTokens(sql);
  const auto is = [&](size_t at, SqlToken::Kind kind, const char* text) {
    return at < tokens.size() && tokens[at].kind == kind &&
           EngineFolded(tokens[at].text) == QLatin1String(text);
  };
  bool can = false;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (!is(i, SqlToken::Kind::Word, "raise") || !is(i + 1, SqlToken::Kind::Mark, "(")) continue;
    if (is(i + 2, SqlToken::Kind::Word, "ignore") || !is(i + 3, SqlToken::Kind::Mark, ",")) continue;
    // The words: one name or text up to the closing mark, else an expression.
    size_t end = i + 4;
    for (int depth = 0; end < tokens.size(); ++end) {
      if (is(end, SqlToken::Kind::Mark, "(")) ++depth;
      if (is(end, SqlToken::Kind::Mark, ")") && depth-- == 0) break;
    }
    if (end == i + 5 && tokens[i + 4].kind != SqlToken::Kind::Mark) {
      if (tokens[i + 4].text == saying) {
        can = true;
        literal = true;
      }
    } else {
      can = true;
    }
  }
  return can;
}

// "a rule stored in the file (the trigger X)", of one of several, or of none known.
QString RuleNamed(const QStringList& triggers) {
  if (triggers.isEmpty()) return QStringLiteral("a rule stored in the file");
  if (triggers.size() == 1) return QStringLiteral("a rule stored in the file (the trigger %1)").arg(triggers.front());
  return QStringLiteral("one of the rules stored in the file (the triggers %1)").arg(triggers.join(QStringLiteral(", ")));
}

}  // namespace

std::optional<QString> Atlas::RaisingTrigger(const QString& saying) const {
  // Every trigger of the file, whatever its table: one on City may write a row of a table whose
  // trigger refuses it.
  std::optional<QString> named;
  int candidates = 0;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger'"));
  while (SqlRunner::NextRow(rows)) {
    bool literal = false;
    if (!CanHaveSaid(rows.value(1).toString(), saying, literal)) continue;
    ++candidates;
    if (literal) named = rows.value(0).toString();
  }
  if (candidates != 1) return std::nullopt;
  return named;
}

Atlas::Written Atlas::SetAside(const QString& title, const QString& table) const {
  const QString path = QDir::toNativeSeparators(QFileInfo(db_.Path()).absoluteFilePath());
  return Refuse(Refused::Field::None, title,
                QStringLiteral("The atlas file %1 did not take the change as it was made: %2 set it aside or altered "
                               "it, so nothing was saved. Please remove that rule with the program that made it, then "
                               "save again.")
                    .arg(path, RuleNamed(ForeignTriggers(table))),
                Refused::Reason::Failed);
}

Atlas::Written Atlas::RefusedByTrigger(const QString& title, const QString& saying) const {
  QStringList triggers;
  try {
    if (std::optional<QString> trigger = RaisingTrigger(saying)) triggers << *trigger;
  } catch (const DatabaseError&) {
    // Told without the trigger's name.
  }
  const QString path = QDir::toNativeSeparators(QFileInfo(db_.Path()).absoluteFilePath());
  return Refuse(Refused::Field::None, title,
                QStringLiteral("The atlas file %1 did not take the change: %2 refused it, saying '%3', so nothing was "
                               "saved. Please remove that rule with the program that made it, then save again.")
                    .arg(path, RuleNamed(triggers), saying),
                Refused::Reason::Failed);
}

std::optional<Atlas::Written> Atlas::PlaceGone(const Chosen& chosen, const QString& title, const QString& unchanged,
                                               Touched& touched) const {
  const Names& names = *names_;
  const Names::PlaceEntry* entry = names.Entry(chosen.key);
  const Country* owner = entry ? names.CountryOf(entry->owner) : nullptr;
  const QString ownerName = owner ? owner->name : entry ? entry->spelled : QString();
  if (entry) {
    // Memory was read up to the file under the write's lock: a row that differs is one the log
    // never told of.
    const std::optional<QVariantList> row = RowNow(db_, QStringLiteral("City"), QStringLiteral("City, Country"), chosen.key);
    if (!row || (*row)[0].toString() != entry->name || (*row)[1].toString() != entry->spelled) {
      touched.distrust = true;
      return Refuse(Refused::Field::Name, title,
                    QStringLiteral("The place '%1' in %2 is no longer listed as it was: the atlas file changed in a "
                                   "way this program was not told of. %3 Please choose it again from the list.")
                        .arg(chosen.name, chosen.country, unchanged),
                    Refused::Reason::Gone);
    }
    if (entry->name == chosen.name && ownerName == chosen.country) return std::nullopt;
    // Another place under the key is no change of the row chosen, which went.
    if (!KeyTakenAgain(chosen)) {
      return Refuse(Refused::Field::Name, title,
                    QStringLiteral("The place '%1' in %2 is now listed as '%3' in %4: another program changed it "
                                   "after it was chosen. %5 Please choose it again from the list.")
                        .arg(chosen.name, chosen.country, entry->name, ownerName, unchanged),
                    Refused::Reason::Gone);
    }
  }
  return Refuse(Refused::Field::Name, title,
                QStringLiteral("The place '%1' in %2 is no longer listed: another program deleted it after it was "
                               "chosen. %3 Please choose another from the list.")
                    .arg(chosen.name, chosen.country, unchanged),
                Refused::Reason::Gone);
}

bool Atlas::KeyTakenAgain(const Chosen& chosen) const {
  const Names::PlaceEntry* entry = names_->Entry(chosen.key);
  if (!entry) return false;
  const Country* owner = names_->CountryOf(entry->owner);
  const QString ownerName = owner ? owner->name : entry->spelled;
  if (entry->name == chosen.name && ownerName == chosen.country) return false;
  const auto seen = vacated_.constFind(chosen.key);
  return seen != vacated_.cend() && seen->first == chosen.name &&
         NameRule::PlaceFolded(seen->second) == NameRule::PlaceFolded(chosen.country);
}

QList<qint64> Atlas::Retaken(const Names& before, const std::function<bool(qint64, const QString&)>& stayed,
                             const std::function<std::optional<std::pair<QString, QString>>(qint64)>& now) {
  // The engine gives a new row the key after the largest stored: a key below a place that
  // stayed all along is never given again, so its row changed is the same row.
  qint64 floor = 0;
  for (auto held = before.places.crbegin(); held != before.places.crend(); ++held) {
    if (stayed(held->key, held->name)) {
      floor = held->key;
      break;
    }
  }
  QList<qint64> taken;
  const auto first = std::upper_bound(before.places.cbegin(), before.places.cend(), floor,
                                      [](qint64 key, const Names::PlaceEntry& p) { return key < p.key; });
  for (auto held = first; held != before.places.cend(); ++held) {
    const std::optional<std::pair<QString, QString>> row = now(held->key);
    if (row && NameRule::PlaceFolded(row->first) != held->folded &&
        NameRule::PlaceFolded(row->second) != NameRule::PlaceFolded(held->spelled)) {
      taken << held->key;
    }
  }
  return taken;
}

void Atlas::Vacated(const QList<qint64>& keys) {
  if (!names_) return;
  for (const qint64 key : keys) {
    const Names::PlaceEntry* entry = names_->Entry(key);
    if (!entry) continue;
    const Country* owner = names_->CountryOf(entry->owner);
    vacated_.insert(key, {entry->name, owner ? owner->name : entry->spelled});
  }
}

void Atlas::ForgetUntakeable() {
  if (vacated_.isEmpty() || !names_) return;
  // A new row takes the key after the largest: a key below it that no row holds stays free.
  const qint64 largest = names_->places.empty() ? 0 : names_->places.back().key;
  for (auto it = vacated_.begin(); it != vacated_.end();) {
    const Names::PlaceEntry* entry = names_->Entry(it.key());
    const Country* owner = entry ? names_->CountryOf(entry->owner) : nullptr;
    // A place back under its key as it was is that place again.
    const bool back = entry && entry->name == it->first && (owner ? owner->name : entry->spelled) == it->second;
    if ((!entry && it.key() < largest) || back) {
      it = vacated_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<Atlas::Written> Atlas::CountryGone(const Chosen& chosen, const QString& title, const QString& unchanged,
                                                 Touched* touched) const {
  const Country* country = names_->CountryOf(chosen.key);
  if (country && touched) {
    const std::optional<QVariant> name = db_.FirstValue(QStringLiteral("SELECT Name FROM Country WHERE rowid = ?"), {chosen.key});
    if (!name || name->toString() != country->name) {
      touched->distrust = true;
      return Refuse(Refused::Field::Name, title,
                    QStringLiteral("The country '%1' is no longer listed as it was: the atlas file changed in a way "
                                   "this program was not told of. %2 Please choose it again from the list.")
                        .arg(chosen.name, unchanged),
                    Refused::Reason::Gone);
    }
  }
  if (country) {
    if (country->name == chosen.name) return std::nullopt;
    return Refuse(Refused::Field::Name, title,
                  QStringLiteral("The country '%1' is now listed as '%2': another program renamed it after it was "
                                 "chosen. %3 Please choose it again from the list.")
                      .arg(chosen.name, country->name, unchanged),
                  Refused::Reason::Gone);
  }
  return Refuse(Refused::Field::Name, title,
                QStringLiteral("The country '%1' is no longer listed: another program deleted it after it was chosen. "
                               "%2 Please choose another from the list.")
                    .arg(chosen.name, unchanged),
                Refused::Reason::Gone);
}

Atlas::Written Atlas::AddCountry(const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  const QString name = NameRule::Stored(typed);
  if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("country"))) {
    return Refuse(Refused::Field::Name, title, *why);
  }
  const std::optional<QString> gmt = EntryRules::StoredZone(zone);
  if (!gmt) return Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(zone).text);
  return Write(title, [&](Touched& touched) -> Written {
    if (const Country* listed = names_->Named(name)) {
      return Refuse(Refused::Field::Name, title,
                    QStringLiteral("The country %1. Please choose it from the Country list, or type another name.")
                        .arg(ListedAs(name, listed->name)),
                    Refused::Reason::Listed);
    }
    const std::optional<qint64> key = Inserted(
        db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?) RETURNING rowid"), {name, *gmt}));
    touched.countries = true;
    if (!key || RowNow(db_, QStringLiteral("Country"), QStringLiteral("Name, GMTDIF"), *key) != QVariantList{name, *gmt}) {
      return SetAside(title, QStringLiteral("Country"));
    }
    return Written::Key(*key);
  });
}

Atlas::CountryChange Atlas::JudgeAgainstNames(const Chosen& chosen, const QString& typed, const QString& zone) const {
  const QString title = QStringLiteral("Country Not Saved");
  const Names& names = *names_;
  const Country* before = names.CountryOf(chosen.key);
  if (std::optional<Written> gone = CountryGone(chosen, title, QStringLiteral("Nothing was changed."), nullptr)) {
    return {{}, 0, gone->refusal};
  }
  // A name kept as stored is not judged again: an older file's names stay usable.
  const bool kept = typed == before->name;
  const QString name = kept ? before->name : NameRule::Stored(typed);
  if (!kept) {
    if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("country"))) {
      return {name, 0, Refuse(Refused::Field::Name, title, *why).refusal};
    }
  }
  if (!EntryRules::StoredZone(zone)) {
    return {name, 0, Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(zone).text).refusal};
  }
  // A twin of an older file that keeps its name keeps it beside the other twin.
  if (!kept) {
    for (int i : names.countriesByFold.value(NameRule::PlaceFolded(name))) {
      if (names.countries[i].key != chosen.key) {
        return {name, 0,
                Refuse(Refused::Field::Name, title,
                       QStringLiteral("The country %1. Please type another name.").arg(ListedAs(name, names.countries[i].name)),
                       Refused::Reason::Listed)
                    .refusal};
      }
    }
  }
  const auto found = names.placesOf.constFind(chosen.key);
  return {name, found == names.placesOf.cend() ? 0 : static_cast<qint64>(found->size()), std::nullopt};
}

Atlas::CountryChange Atlas::JudgeCountryChange(const Chosen& country, const QString& typed, const QString& zone) {
  // A file that can only be read is said first: no question is asked of a change that cannot be made.
  if (const std::optional<QString> words =
          ReadOnlyFileText(db_.Path(), db_.ReadOnly(), QStringLiteral("no country can be changed for now"))) {
    return {{}, 0, Refused{Refused::Field::None, QStringLiteral("Country Not Saved"), *words, Refused::Reason::ReadOnly}};
  }
  // Judged as ChangeCountry judges it, so that a window asks its question only of a change the
  // atlas would make, and names the places that follow it.
  Current();
  return JudgeAgainstNames(country, typed, zone);
}

Atlas::Written Atlas::ChangeCountry(const Chosen& chosen, const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  return Write(title, [&](Touched& touched) -> Written {
    if (std::optional<Written> gone = CountryGone(chosen, title, QStringLiteral("Nothing was changed."), &touched)) {
      return *gone;
    }
    const CountryChange change = JudgeAgainstNames(chosen, typed, zone);
    if (change.refusal) return Written::Refusal(*change.refusal);
    const QString& name = change.name;
    const QString gmt = *EntryRules::StoredZone(zone);
    const qint64 key = chosen.key;
    touched.countries = true;
    if (db_.Execute(QStringLiteral("UPDATE Country SET Name = ?, GMTDIF = ? WHERE rowid = ?"), {name, gmt, key})
                .numRowsAffected() != 1 ||
        RowNow(db_, QStringLiteral("Country"), QStringLiteral("Name, GMTDIF"), key) != QVariantList{name, gmt}) {
      return SetAside(title, QStringLiteral("Country"));
    }
    if (name == chosen.name) return Written::Key(key);
    // Its own places, whatever their spelling of the old name, by key: a twin's places stay.
    const auto found = names_->placesOf.constFind(key);
    if (found == names_->placesOf.cend()) return Written::Key(key);
    constexpr size_t kBatch = 500;
    for (size_t from = 0; from < found->size(); from += kBatch) {
      const size_t end = std::min(found->size(), from + kBatch);
      QList<qint64> keys;
      QHash<qint64, const Names::PlaceEntry*> meant;
      for (size_t i = from; i < end; ++i) {
        const Names::PlaceEntry& place = names_->places[(*found)[i]];
        keys << place.key;
        meant.insert(place.key, &place);
      }
      // Only over the rows memory means, each named and spelling its country as memory holds.
      {
        QSqlQuery rows = db_.Execute(
            QStringLiteral("SELECT rowid, City, Country FROM City WHERE rowid IN (%1)").arg(KeyList(keys)));
        qsizetype same = 0;
        while (SqlRunner::NextRow(rows)) {
          const Names::PlaceEntry* place = meant.value(rows.value(0).toLongLong());
          if (place && place->name == rows.value(1).toString() && place->spelled == rows.value(2).toString()) ++same;
        }
        if (same != keys.size()) {
          touched.distrust = true;
          return Refuse(Refused::Field::Name, title,
                        QStringLiteral("The places of the country '%1' are no longer listed as they were: the atlas "
                                       "file changed in a way this program was not told of. Nothing was changed. "
                                       "Please choose the country again from the list.")
                            .arg(chosen.name),
                        Refused::Reason::Gone);
        }
      }
      touched.places << keys;
      if (db_.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid IN (%1)").arg(KeyList(keys)), {name})
              .numRowsAffected() != keys.size()) {
        return SetAside(title, QStringLiteral("City"));
      }
      // Read back: a trigger may have spelled a place's country otherwise.
      if (db_.FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE rowid IN (%1) AND Country = ?").arg(KeyList(keys)),
                         {name})
              .value_or(QVariant(0))
              .toLongLong() != keys.size()) {
        return SetAside(title, QStringLiteral("City"));
      }
    }
    return Written::Key(key);
  });
}

Atlas::Written Atlas::DeleteCountry(const Chosen& chosen) {
  const QString title = QStringLiteral("Country Not Deleted");
  return Write(title, [&](Touched& touched) -> Written {
    if (std::optional<Written> gone = CountryGone(chosen, title, QStringLiteral("Nothing was deleted."), &touched)) {
      return *gone;
    }
    const auto found = names_->placesOf.constFind(chosen.key);
    const qint64 cities = found == names_->placesOf.cend() ? 0 : static_cast<qint64>(found->size());
    if (cities > 0) {
      return Refuse(Refused::Field::Name, QStringLiteral("Country In Use"),
                    QStringLiteral("%1 cannot be deleted: %2 in it. Nothing was changed.\nDelete those places first, "
                                   "or rename the country with Modify.")
                        .arg(chosen.name, CountText(cities, QStringLiteral("place lies"), QStringLiteral("places lie"))),
                    Refused::Reason::InUse);
    }
    touched.countries = true;
    if (db_.Execute(QStringLiteral("DELETE FROM Country WHERE rowid = ?"), {chosen.key}).numRowsAffected() != 1) {
      return SetAside(title, QStringLiteral("Country"));
    }
    return Written::Key(chosen.key);
  });
}

Atlas::Written Atlas::SavePlace(const PlaceFields& fields, PlaceWrite how, const Chosen& chosen) {
  const QString title = QStringLiteral("Place Not Saved");
  const bool modify = how == PlaceWrite::Modify;
  // A name kept as the row chosen shows it is not judged again: an older file's names stay usable.
  const bool kept = modify && fields.name == chosen.name;
  const QString name = kept ? chosen.name : NameRule::Stored(fields.name);
  if (!kept) {
    if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("place"))) {
      return Refuse(Refused::Field::Name, title, *why);
    }
  }
  // Each field is read once, in the form it is stored in, so what passes is what is written.
  const std::optional<QString> lat = EntryRules::StoredLatitude(fields.latitude);
  if (!lat) return Refuse(Refused::Field::Latitude, title, EntryRules::LatitudeWarning(fields.latitude).text);
  // A letter that names no side is no guess at one: a place written north of the equator for it
  // would cast every chart made there on the wrong side.
  const std::optional<QString> ns = SideLetter::Read(fields.ns, SideLetter::Axis::NorthSouth);
  if (!ns) return Refuse(Refused::Field::NorthSouth, title, SideRefusal(fields.ns, SideLetter::Axis::NorthSouth));
  const std::optional<QString> longitude = EntryRules::StoredLongitude(fields.longitude);
  if (!longitude) {
    return Refuse(Refused::Field::Longitude, title, EntryRules::LongitudeFieldWarning(fields.longitude).text);
  }
  const std::optional<QString> ew = SideLetter::Read(fields.ew, SideLetter::Axis::EastWest);
  if (!ew) return Refuse(Refused::Field::EastWest, title, SideRefusal(fields.ew, SideLetter::Axis::EastWest));
  const std::optional<QString> zone = EntryRules::StoredZone(fields.zone);
  if (!zone) return Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(fields.zone).text);
  const QString typedCountry = NameRule::Stored(fields.countryTyped);
  if (fields.country == 0 && typedCountry.isEmpty()) {
    return Refuse(Refused::Field::Country, title,
                  QStringLiteral("No country is chosen, so the place was not saved. Please choose the place's country "
                                 "from the Country list first."));
  }
  return Write(title, [&](Touched& touched) -> Written {
    // The row shown is written only as it was chosen. A Replace whose row another program
    // deleted since, its key taken by another place or not, saves the place as one shown
    // unlisted would be.
    const bool shown = modify || (how == PlaceWrite::Replace && chosen.key != 0 && names_->Entry(chosen.key) &&
                                  !KeyTakenAgain(chosen));
    if (shown) {
      if (std::optional<Written> gone = PlaceGone(chosen, title, QStringLiteral("Nothing was changed."), touched)) {
        return *gone;
      }
    }
    const Country* country = fields.country != 0 ? names_->CountryOf(fields.country) : names_->Meant(typedCountry);
    if (!country) {
      if (fields.country != 0) {
        return Refuse(Refused::Field::Country, title,
                      QStringLiteral("The place's country is no longer listed: another program deleted it after it "
                                     "was chosen. The place was not saved. Please choose its country again from the "
                                     "list."),
                      Refused::Reason::Gone);
      }
      return Refuse(Refused::Field::Country, title,
                    QStringLiteral("%1 is not a listed country, so the place was not saved. Please choose a country "
                                   "from the Country list, or add this one under Options > Country first.")
                        .arg(typedCountry),
                    Refused::Reason::NotListed);
    }
    // The listed place of the name: for Replace the row shown when it is one, else the one
    // spelled as typed, else the first (PlaceNamed's choice).
    const QString folded = NameRule::PlaceFolded(name);
    const auto [first, end] = names_->Range(country->key, folded);
    // An older file's twin was listed before this Save: a Modify that keeps the row's own name
    // in its own country makes no new one, and writes the row chosen alone.
    const bool ownName = modify && kept && country->name == chosen.country;
    const Names::PlaceEntry* same = nullptr;
    for (auto it = first; !ownName && it != end && names_->places[*it].folded == folded; ++it) {
      const Names::PlaceEntry& place = names_->places[*it];
      if (modify && place.key == chosen.key) continue;
      if (shown && place.key == chosen.key) {
        same = &place;
        break;
      }
      if (!same || (same->name != name && place.name == name)) same = &place;
    }
    if (same && how != PlaceWrite::Replace) {
      return Refuse(Refused::Field::Name, QStringLiteral("Place Already Listed"),
                    QStringLiteral("The place %1 in %2. Please choose it from the list, or type another name.")
                        .arg(ListedAs(name, same->name), country->name),
                    Refused::Reason::Listed);
    }
    const QVariantList values = {*lat, *longitude, *ns, *ew, country->name, *zone};
    const QString columns = QStringLiteral("City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF");
    // Each row written is read back whole: a trigger of another program's may have altered it.
    const auto written = [&](qint64 key, const QVariantList& expected) -> Written {
      touched.places << key;
      if (RowNow(db_, QStringLiteral("City"), columns, key) != Texts(expected)) return SetAside(title, QStringLiteral("City"));
      return Written::Key(key);
    };
    if (same) {
      // A listed place typed again: its coordinates, hemispheres, zone and country are
      // corrected; its spelling stays as stored (Options' Modify alone respells a row).
      const Chosen target{same->key, same->name, country->name};
      if (std::optional<Written> gone = PlaceGone(target, title, QStringLiteral("Nothing was changed."), touched);
          gone && touched.distrust) {
        return *gone;
      }
      if (db_.Execute(QStringLiteral("UPDATE City SET Lat = ?, Longy = ?, NOSO = ?, EaWe = ?, Country = ?, "
                                     "GMTDIFF = ? WHERE rowid = ?"),
                      values + QVariantList{target.key})
              .numRowsAffected() != 1) {
        return SetAside(title, QStringLiteral("City"));
      }
      return written(target.key, QVariantList{same->name} + values);
    }
    if (modify) {
      if (db_.Execute(QStringLiteral("UPDATE City SET City = ?, Lat = ?, Longy = ?, NOSO = ?, EaWe = ?, Country = ?, "
                                     "GMTDIFF = ? WHERE rowid = ?"),
                      QVariantList{name} + values + QVariantList{chosen.key})
              .numRowsAffected() != 1) {
        return SetAside(title, QStringLiteral("City"));
      }
      return written(chosen.key, QVariantList{name} + values);
    }
    const std::optional<qint64> added =
        Inserted(db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING rowid"),
                             QVariantList{name} + values));
    if (!added) return SetAside(title, QStringLiteral("City"));
    return written(*added, QVariantList{name} + values);
  });
}

Atlas::Written Atlas::DeletePlace(const Chosen& chosen) {
  const QString title = QStringLiteral("Place Not Deleted");
  return Write(title, [&](Touched& touched) -> Written {
    if (std::optional<Written> gone = PlaceGone(chosen, title, QStringLiteral("Nothing was deleted."), touched)) {
      return *gone;
    }
    touched.places << chosen.key;
    if (db_.Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {chosen.key}).numRowsAffected() != 1) {
      return SetAside(title, QStringLiteral("City"));
    }
    return Written::Key(chosen.key);
  });
}
