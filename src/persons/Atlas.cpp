// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/Atlas.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSqlQuery>
#include <algorithm>
#include <vector>

#include "persons/AtlasIndexes.h"
#include "persons/AtlasNames.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"

// Defined beside the mending at open, which logs what it changed.
Q_DECLARE_LOGGING_CATEGORY(lcAtlas)

namespace {

QString CountText(qint64 count, const QString& one, const QString& many) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + u' ' + (count == 1 ? one : many);
}

// The placeholders of an IN list of that many values: the values stay bound, never spliced in.
QString Marks(qsizetype count) { return QStringLiteral(",?").repeated(count).mid(1); }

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
// More places changed, or deleted, than these are read whole: quicker than one by one.
constexpr qsizetype kFollowedAtMost = 40000;
constexpr qsizetype kRemovedAtMost = 500;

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
  // sees them (data_version counts only other connections'). Temporary, so a file that can
  // only be read, or could not take the log yet, takes them too.
  db_.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS AtlasWrites (n INTEGER NOT NULL)"));
  db_.Execute(QStringLiteral("INSERT INTO temp.AtlasWrites SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM temp.AtlasWrites)"));
  for (const char* table : {"City", "Country"}) {
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
      db_.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS Atlas%1%2 AFTER %2 ON main.%1 "
                                 "BEGIN UPDATE AtlasWrites SET n = n + 1; END")
                      .arg(QLatin1String(table), QLatin1String(event)));
    }
  }
  hasLog_ = HasLog();
  if (!hasLog_) {
    // Without waiting for another program: a file held now takes the log at a later write.
    TryMakeLog();
  }
  missingIndexes_ = AtlasIndexes::Missing(db_);
  try {
    MakeUsable();
  } catch (const DatabaseError&) {
    // Read as it stands: the look-ups mean its rows as the repair would have made them.
  }
  // Read in once: Sync follows what the mending wrote to the names it read, or reads the atlas
  // whole where the mending read nothing (a read-only file). A read that fails leaves nothing
  // read: the next look-up reads the atlas whole.
  try {
    Sync();
  } catch (const DatabaseError&) {
    names_.reset();
    version_.reset();
    throw;
  }
  // After the read, so that memory takes the indexes' change of the schema as its own.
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

}  // namespace

bool Atlas::HasLog() const {
  QHash<QString, QString> made{{QStringLiteral("AtlasLog"), TableSql()}};
  for (const auto& trigger : kLogTriggers) made.insert(QString::fromLatin1(trigger[0]), TriggerSql(trigger));
  QVariantList names;
  for (auto it = made.cbegin(); it != made.cend(); ++it) names << it.key();
  QSqlQuery rows = db_.Execute(
      QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE name IN (%1)").arg(Marks(names.size())), names);
  qsizetype same = 0;
  while (SqlRunner::NextRow(rows)) {
    if (made.value(rows.value(0).toString()) == rows.value(1).toString()) ++same;
  }
  return same == made.size();
}

void Atlas::MakeLog() {
  // A table or trigger of the log's name that differs from this program's is replaced: a
  // trigger of another body logs what this program would not look for, and a log table of
  // another shape fails every write to City and Country.
  QHash<QString, QString> stored;
  {
    QSqlQuery rows = db_.Execute(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type IN ('table', 'trigger')"));
    while (SqlRunner::NextRow(rows)) stored.insert(rows.value(0).toString(), rows.value(1).toString());
  }
  const auto make = [&](const QString& name, const QString& sql, const char* kind) {
    const auto found = stored.constFind(name);
    if (found != stored.cend() && *found == sql) return;
    if (found != stored.cend()) db_.Execute(QStringLiteral("DROP %1 main.%2").arg(QLatin1String(kind), name));
    db_.Execute(sql);
  };
  make(QStringLiteral("AtlasLog"), TableSql(), "TABLE");
  for (const auto& trigger : kLogTriggers) make(QString::fromLatin1(trigger[0]), TriggerSql(trigger), "TRIGGER");
  hasLog_ = true;
}

void Atlas::TryMakeLog() {
  if (db_.ReadOnly()) return;
  if (writing_) {
    // The write lock is held already; a failure here fails the write, which says why.
    MakeLog();
    return;
  }
  try {
    const NoWaitForFile noWait(db_);
    db_.InTransaction([&] {
      MakeLog();
      return true;
    });
  } catch (const DatabaseError&) {
    // Held or read-only: tried again at the next change seen and before the next write, which
    // meets the same failure and says why.
    hasLog_ = false;
  }
}

void Atlas::Prune() const {
  db_.Execute(QStringLiteral("DELETE FROM main.AtlasLog WHERE n <= (SELECT max(n) FROM main.AtlasLog) - ?"), {kLogKept});
}

std::optional<QString> Atlas::ReadOnlyWords(const QString& lead) const {
  const QFileInfo file(db_.Path());
  const QString folder = QDir::toNativeSeparators(file.absolutePath());
  const QString where = QDir::toNativeSeparators(file.absoluteFilePath());
  if (db_.ReadOnly() || !file.isWritable()) {
    return QStringLiteral("The atlas file %1 can only be read. %2 To save places, make the file writable (or "
                          "ask whoever looks after this computer), then start the program again.")
        .arg(where, lead);
  }
  if (!QFileInfo(file.absolutePath()).isWritable()) {
    return QStringLiteral("The folder %1, which holds the atlas file, can only be read: the program needs to write "
                          "beside the file while it saves. %2 To save places, make the folder writable, then start "
                          "the program again.")
        .arg(folder, lead);
  }
  return std::nullopt;
}

std::optional<QString> Atlas::ReadOnlyNotice() const {
  return ReadOnlyWords(QStringLiteral("Places and countries can be looked up, but none can be saved, changed or "
                                      "deleted in this run."));
}

QStringList Atlas::MissingIndexes() const { return missingIndexes_; }

void Atlas::TryIndexes() {
  if (missingIndexes_.isEmpty() || db_.ReadOnly()) return;
  try {
    AtlasIndexes::MakeMissing(db_);
  } catch (const DatabaseError&) {
    // Held by another program or read-only: tried again after the next write.
  }
  missingIndexes_ = AtlasIndexes::Missing(db_);
  // The indexes changed the schema: this program's own change, unless another program
  // committed meanwhile, which the next look-up reads as its change.
  if (version_ && Counters() == version_->counters) version_->schema = SchemaVersion();
}

qint64 Atlas::Counters() const {
  // Other connections' commits and this one's writes, in one number that only grows.
  const std::optional<QVariant> version = db_.FirstValue(
      QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version()) * 4294967296 + "
                     "COALESCE((SELECT n FROM temp.AtlasWrites), 0)"));
  return version ? version->toLongLong() : 0;
}

qint64 Atlas::SchemaVersion() const {
  return db_.FirstValue(QStringLiteral("PRAGMA schema_version")).value_or(QVariant(0)).toLongLong();
}

qint64 Atlas::LastLogEntry() const {
  if (!hasLog_) return 0;
  return db_.FirstValue(QStringLiteral("SELECT COALESCE(max(n), 0) FROM main.AtlasLog")).value_or(QVariant(0)).toLongLong();
}

Atlas::Version Atlas::ReadVersion() const { return {Counters(), SchemaVersion(), LastLogEntry()}; }

Atlas::News Atlas::Reload() {
  // The version first: what is read after it is at least as new, and a write after it is read
  // again at the next look-up.
  const Version version = ReadVersion();
  auto names = std::make_unique<Names>();
  names->SetCountries(ReadCountries());
  // Some 170,000 rows, of some 250 spellings of countries: each spelling is kept once.
  QHash<QString, QString> spellings;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT rowid, City, Country FROM City ORDER BY rowid"));
  while (SqlRunner::NextRow(rows)) {
    const QString country = rows.value(2).toString();
    auto spelled = spellings.constFind(country);
    if (spelled == spellings.cend()) spelled = spellings.insert(country, country);
    Names::PlaceEntry place{rows.value(0).toLongLong(), rows.value(1).toString(), QString(), *spelled, 0};
    place.folded = NameRule::Folded(place.name);
    names->places.push_back(std::move(place));
  }
  names->ResolveOwners();
  News news{true, names_ ? Renames(names_->countries, names->countries) : QList<std::pair<QString, QString>>()};
  names_ = std::move(names);
  version_ = version;
  return news;
}

Atlas::News Atlas::ReadWhole() {
  hasLog_ = HasLog();
  if (!hasLog_) TryMakeLog();
  return Reload();
}

Atlas::News Atlas::Sync() {
  if (!names_ || !version_) return Reload();
  const qint64 counters = Counters();
  if (counters == version_->counters) return {};
  // A changed schema may be a trigger of the log dropped or replaced, or a table rebuilt under
  // other rowids: what the log tells since is not trusted, and a file without the log may have
  // been given it by another program.
  if (!hasLog_ || SchemaVersion() != version_->schema) return ReadWhole();
  const qint64 lastLogEntry = LastLogEntry();
  if (lastLogEntry == version_->lastLogEntry) {
    // This connection wrote to City or Country and the log took nothing: it no longer logs.
    constexpr qint64 kOwn = 4294967295;
    if ((counters & kOwn) != (version_->counters & kOwn)) return ReadWhole();
    // A write to another table, or one that changed nothing of the atlas.
    version_->counters = counters;
    return {};
  }
  return Follow(counters, lastLogEntry);
}

Atlas::News Atlas::Follow(qint64 counters, qint64 lastLogEntry) {
  const qint64 since = version_->lastLogEntry;
  const qint64 first = db_.FirstValue(QStringLiteral("SELECT min(n) FROM main.AtlasLog")).value_or(QVariant(0)).toLongLong();
  if (since < 0 || lastLogEntry < since || first > since + 1) return Reload();
  QList<qint64> places;
  bool countries = false;
  {
    QSqlQuery rows = db_.Execute(
        QStringLiteral("SELECT DISTINCT place, row FROM main.AtlasLog WHERE n > ? AND n <= ? ORDER BY row"), {since, lastLogEntry});
    while (SqlRunner::NextRow(rows)) {
      if (rows.value(0).toInt() == 0) {
        countries = true;
      } else {
        places << rows.value(1).toLongLong();
      }
      if (places.size() > kFollowedAtMost) return Reload();
    }
  }
  const Fetched fetched = Fetch(countries, std::move(places));
  // Each place deleted shifts the positions after it: many are quicker read whole.
  if (fetched.places.size() - fetched.found.size() > kRemovedAtMost) return Reload();
  const News news = Apply(fetched);
  version_->counters = counters;
  version_->lastLogEntry = lastLogEntry;
  return news;
}

Atlas::Fetched Atlas::Fetch(bool countries, QList<qint64> places) const {
  Fetched fetched;
  if (countries) fetched.countries = ReadCountries();
  constexpr qsizetype kBatch = 500;
  for (qsizetype from = 0; from < places.size(); from += kBatch) {
    QVariantList values;
    for (qint64 key : places.mid(from, kBatch)) values << key;
    QSqlQuery rows = db_.Execute(
        QStringLiteral("SELECT rowid, City, Country FROM City WHERE rowid IN (%1)").arg(Marks(values.size())), values);
    while (SqlRunner::NextRow(rows)) {
      fetched.found.insert(rows.value(0).toLongLong(), {rows.value(1).toString(), rows.value(2).toString()});
    }
  }
  fetched.places = std::move(places);
  return fetched;
}

Atlas::News Atlas::Apply(const Fetched& fetched) {
  Names& names = *names_;
  News news{true, {}};
  const bool countries = fetched.countries.has_value();
  if (countries) {
    std::vector<Country> before = names.countries;
    names.SetCountries(*fetched.countries);
    news.renamed = Renames(before, names.countries);
  }
  for (qint64 key : fetched.places) {
    const auto row = fetched.found.constFind(key);
    if (row == fetched.found.cend()) {
      names.Remove(key);
      continue;
    }
    // A place whose country is spelled anew (its country renamed): its name and its place in
    // the lists stay.
    if (Names::PlaceEntry* entry = names.Entry(key); entry && entry->name == row->first) {
      entry->spelled = row->second;
      if (countries || names.OwnerOf(entry->spelled, NameRule::Folded(entry->spelled)) == entry->owner) continue;
    }
    Names::PlaceEntry place{key, row->first, NameRule::Folded(row->first), row->second, 0};
    names.Put(std::move(place));
  }
  // A country added, renamed or deleted may own other rows than before.
  if (countries) names.ResolveOwners();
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
  const News news = Sync();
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
              QString()};
  const QString spelled = row.value(6).toString();
  const Names& names = *names_;
  if (const Country* country = names.CountryOf(names.OwnerOf(spelled, NameRule::Folded(spelled)))) {
    place.country = country->key;
    place.countryName = country->name;
  } else {
    place.countryName = spelled;
  }
  return place;
}

Atlas::Meant Atlas::MeantPlace(qint64 key) const {
  const Names::PlaceEntry* entry = names_ ? names_->Entry(key) : nullptr;
  if (!entry) return std::nullopt;
  return std::pair{entry->name, entry->spelled};
}

bool Atlas::PlaceHolds(qint64 key, const Meant& meant) {
  const Meant held = MeantPlace(key);
  if (!held || (meant && held != meant)) return false;
  QSqlQuery row = db_.Execute(QStringLiteral("SELECT City, Country FROM City WHERE rowid = ?"), {key});
  const bool holds = SqlRunner::NextRow(row) && row.value(0).toString() == held->first &&
                     row.value(1).toString() == held->second;
  if (!holds) stale_ = true;
  return holds;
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

std::optional<Atlas::Country> Atlas::CountryNamed(const QString& typed) {
  const Country* country = Current().Named(typed);
  if (!country) return std::nullopt;
  return *country;
}

QList<Atlas::Country> Atlas::CountriesNamed(const QString& typed) {
  const Names& names = Current();
  QList<Country> list;
  const QString folded = NameRule::Folded(typed);
  // Twins of one folded name stand in the list in the order stored.
  const auto found = names.countriesByFold.constFind(folded);
  if (folded.isEmpty() || found == names.countriesByFold.cend()) return list;
  for (int i : *found) list.append(names.countries[i]);
  return list;
}

std::optional<Atlas::Country> Atlas::CountryBeginningWith(const QString& typed) {
  const Names& names = Current();
  if (const Country* country = names.Named(typed)) return *country;
  const QString folded = NameRule::Folded(typed);
  if (folded.isEmpty()) return std::nullopt;
  for (int i : names.order) {
    if (names.countryFolded[i].startsWith(folded)) return names.countries[i];
  }
  return std::nullopt;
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

qint64 Atlas::PlaceCount(qint64 country) {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  return found == names.placesOf.cend() || country == 0 ? 0 : static_cast<qint64>(found->size());
}

std::optional<Atlas::Place> Atlas::PlaceAt(qint64 key) {
  Current();
  return ReadPlace(key);
}

namespace {

// Of the places from `first` on whose folded name is `folded` (twins of an older file), the
// one spelled as typed, else the first stored: as a typed country finds its twin.
template <typename Entries, typename Iterator>
Iterator SpelledAsTyped(const Entries& places, Iterator first, Iterator end, const QString& folded, const QString& typed) {
  const QString spelled = NameRule::Stored(typed);
  for (auto it = first; it != end && places[*it].folded == folded; ++it) {
    if (places[*it].name == spelled) return it;
  }
  return first;
}

}  // namespace

std::optional<Atlas::Place> Atlas::PlaceNamed(const QString& typed, qint64 country) {
  const Names& names = Current();
  const QString folded = NameRule::Folded(typed);
  if (folded.isEmpty() || country == 0) return std::nullopt;
  const auto [first, end] = names.Range(country, folded);
  if (first == end || names.places[*first].folded != folded) return std::nullopt;
  return ReadPlace(names.places[*SpelledAsTyped(names.places, first, end, folded, typed)].key);
}

std::optional<Atlas::Place> Atlas::PlaceBeginningWith(const QString& typed, qint64 country) {
  const Names& names = Current();
  const QString folded = NameRule::Folded(typed);
  if (country == 0) return std::nullopt;
  const auto [first, end] = names.Range(country, folded);
  if (first == end || !names.places[*first].folded.startsWith(folded)) return std::nullopt;
  return ReadPlace(names.places[*SpelledAsTyped(names.places, first, end, folded, typed)].key);
}

QList<Atlas::PlaceName> Atlas::PlacesNamed(const QString& typed) {
  const Names& names = Current();
  const QString folded = NameRule::Folded(typed);
  QList<PlaceName> list;
  if (folded.isEmpty()) return list;
  for (int i : names.order) {
    const Country& country = names.countries[i];
    const auto [first, end] = names.Range(country.key, folded);
    for (auto it = first; it != end && names.places[*it].folded == folded; ++it) {
      list.append({names.places[*it].key, names.places[*it].name, country.name});
    }
  }
  // Places whose country is listed nowhere (a file that could not be mended) come last.
  const auto [first, end] = names.Range(0, folded);
  for (auto it = first; it != end && names.places[*it].folded == folded; ++it) {
    list.append({names.places[*it].key, names.places[*it].name, QString()});
  }
  return list;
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

Atlas::Written Atlas::Failure(const QString& title, const std::exception& error) const {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  const DatabaseError::Cause cause = database ? database->Kind() : DatabaseError::Cause::Other;
  // The statement that failed is for whoever reads the log: the refusal never shows SQL.
  if (database) {
    qCWarning(lcAtlas).noquote() << QStringLiteral("%1: %2; the statement was: %3")
                                        .arg(title, QString::fromUtf8(error.what()),
                                             QString::fromStdString(database->Statement()));
  }
  const QFileInfo file(db_.Path());
  const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
  QString text;
  Refused::Reason reason = Refused::Reason::Failed;
  switch (cause) {
    case DatabaseError::Cause::Busy:
    case DatabaseError::Cause::Locked:
      reason = Refused::Reason::Busy;
      text = cause == DatabaseError::Cause::Busy
                 ? QStringLiteral("Another program is using the atlas file %1 (it may be another copy of this "
                                  "one) and still held it after the program had waited %2 seconds for it, so "
                                  "nothing was saved. Please try again in a moment.")
                       .arg(path)
                       .arg(Database::kWaitMs / 1000)
                 : QStringLiteral("The atlas was still being read by this program itself, so nothing was saved. "
                                  "Please try again.");
      break;
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
      reason = Refused::Reason::ReadOnly;
      text = ReadOnlyWords(QStringLiteral("Places and countries can be looked up, but none can be saved, changed "
                                          "or deleted in this run; nothing was saved."))
                 .value_or(QStringLiteral("The atlas file %1 could not be written: the drive or disc that holds it "
                                          "can only be read. Nothing was saved.")
                               .arg(path));
      break;
    case DatabaseError::Cause::DiskFull:
      reason = Refused::Reason::DiskFull;
      text = QStringLiteral("The disk that holds the atlas file %1 is full, so nothing was saved. Please make room "
                            "on it (delete or move files you do not need), then save again.")
                 .arg(path);
      break;
    case DatabaseError::Cause::Damaged:
      text = QStringLiteral("The atlas file %1 is damaged: parts of it cannot be read, so nothing was saved. Please "
                            "put back a copy of it from a backup.")
                 .arg(path);
      break;
    case DatabaseError::Cause::Other:
      if (database && database->ReadCutShort()) {
        // The engine's words here ("disk I/O error", "interrupted") tell a user nothing to do.
        text = QStringLiteral("The atlas file %1 stopped being readable partway (the disk may have reported an "
                              "error), so nothing was saved. Please try again; if it happens again, put back a copy "
                              "of the file from a backup.")
                   .arg(path);
        break;
      }
      // The engine's words, never its statement.
      text = QStringLiteral("The atlas file %1 could not be written, so nothing was saved. The database said: %2")
                 .arg(path, QString::fromUtf8(error.what()));
      break;
  }
  return Written::Refusal(Refused{Refused::Field::None, title, text, reason});
}

Atlas::Written Atlas::Write(const QString& failedTitle, const std::function<Written(Touched&)>& step) {
  if (!hasLog_) TryMakeLog();
  std::optional<Written> result;
  News others;
  News own;
  bool committed = false;
  bool followed = false;
  stale_ = false;
  try {
    // Only while the transaction is open: what runs after it (the news told) makes the log in
    // a transaction of its own.
    writing_ = true;
    const auto open = qScopeGuard([this] { writing_ = false; });
    committed = db_.InTransaction([&] {
      // The write lock is held: what is read now is what is written over, and the version
      // memory answers to is taken here, where no other program can commit.
      others = Sync();
      Touched touched;
      result = step(touched);
      if (result->refusal) return false;
      // What this write changed, read back by key: memory follows it whatever the file's
      // triggers logged of it.
      const Fetched fetched = Fetch(touched.countries, touched.places);
      if (hasLog_) Prune();
      const Version version = ReadVersion();
      own = Apply(fetched);
      version_ = version;
      followed = true;
      return true;
    });
  } catch (const DatabaseError& error) {
    // Memory may hold what the commit did not: read again at the next look-up.
    if (followed || stale_) {
      names_.reset();
      version_.reset();
      others.changed = others.changed || stale_;
    }
    if (others.changed) TellLater(others);
    return Failure(failedTitle, error);
  }
  if (stale_) {
    // A row differed from what memory held, though the log told nothing of it: read whole at
    // the next look-up, and every list read anew.
    names_.reset();
    version_.reset();
    others.changed = true;
  }
  if (committed) emit Committed();
  if (!committed) {
    if (others.changed) TellLater(others);
    return *result;
  }
  try {
    TryIndexes();
  } catch (const DatabaseError&) {
    // Tried again after the next write.
  }
  own.renamed = others.renamed + own.renamed;
  Tell(own);
  return *result;
}

namespace {

Atlas::Written Refuse(Atlas::Refused::Field field, const QString& title, const QString& text,
                      Atlas::Refused::Reason reason = Atlas::Refused::Reason::Invalid) {
  return Atlas::Written::Refusal(Atlas::Refused{field, title, text, reason});
}

Atlas::Written Gone(const QString& title, const QString& what, const QString& unchanged,
                    Atlas::Refused::Field field = Atlas::Refused::Field::Name) {
  return Refuse(field, title,
                QStringLiteral("%1 is no longer listed as it was: another program may have changed or deleted it. %2 "
                               "Please choose it again from the list.")
                    .arg(what, unchanged),
                Atlas::Refused::Reason::Gone);
}

// A write the file did not take as made: a trigger of another program's in the file skipped or
// changed the row. Nothing is kept of it.
Atlas::Written SetAside(const QString& title, const QString& path) {
  return Refuse(Atlas::Refused::Field::None, title,
                QStringLiteral("The atlas file %1 did not take the change as it was made: a rule that another program "
                               "stored in the file (a trigger) set it aside or altered it, so nothing was saved. "
                               "Please remove that rule with the program that made it, then save again.")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                Atlas::Refused::Reason::Failed);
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

}  // namespace

bool Atlas::CountryHolds(qint64 key) {
  const Country* country = names_->CountryOf(key);
  if (!country) return false;
  const std::optional<QVariant> name = db_.FirstValue(QStringLiteral("SELECT Name FROM Country WHERE rowid = ?"), {key});
  const bool holds = name && name->toString() == country->name;
  if (!holds) stale_ = true;
  return holds;
}

Atlas::Written Atlas::AddCountry(const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  const QString name = NameRule::Stored(typed);
  if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("country"))) {
    return Refuse(Refused::Field::Name, title, *why);
  }
  const std::optional<QString> gmt = EntryRules::GmtFieldPasses(zone) ? EntryRules::StoredZone(zone) : std::nullopt;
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
    if (!key || db_.FirstValue(QStringLiteral("SELECT Name FROM Country WHERE rowid = ?"), {*key}) != QVariant(name)) {
      return SetAside(title, db_.Path());
    }
    return Written::Key(*key);
  });
}

Atlas::CountryChange Atlas::JudgeAgainstNames(qint64 key, const QString& typed, const QString& zone) const {
  const QString title = QStringLiteral("Country Not Saved");
  const Names& names = *names_;
  const Country* before = names.CountryOf(key);
  if (!before) {
    return {{}, 0, Gone(title, QStringLiteral("The country chosen"), QStringLiteral("Nothing was changed.")).refusal};
  }
  // A name kept as stored is not judged again: an older file's names stay usable.
  const bool kept = typed == before->name;
  const QString name = kept ? before->name : NameRule::Stored(typed);
  if (!kept) {
    if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("country"))) {
      return {name, 0, Refuse(Refused::Field::Name, title, *why).refusal};
    }
  }
  if (!EntryRules::GmtFieldPasses(zone)) {
    return {name, 0, Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(zone).text).refusal};
  }
  // A twin of an older file that keeps its name keeps it beside the other twin.
  if (!kept) {
    for (int i : names.countriesByFold.value(NameRule::Folded(name))) {
      if (names.countries[i].key != key) {
        return {name, 0,
                Refuse(Refused::Field::Name, title,
                       QStringLiteral("The country %1. Please type another name.").arg(ListedAs(name, names.countries[i].name)),
                       Refused::Reason::Listed)
                    .refusal};
      }
    }
  }
  const auto found = names.placesOf.constFind(key);
  return {name, found == names.placesOf.cend() ? 0 : static_cast<qint64>(found->size()), std::nullopt};
}

Atlas::CountryChange Atlas::JudgeCountryChange(qint64 key, const QString& typed, const QString& zone) {
  // Judged as ChangeCountry judges it, so that a window asks its question only of a change the
  // atlas would make, and names the places that follow it.
  Current();
  return JudgeAgainstNames(key, typed, zone);
}

Atlas::Written Atlas::ChangeCountry(qint64 key, const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  return Write(title, [&](Touched& touched) -> Written {
    const CountryChange change = JudgeAgainstNames(key, typed, zone);
    if (change.refusal) return Written::Refusal(*change.refusal);
    const QString& name = change.name;
    const QString before = names_->CountryOf(key)->name;
    const auto gone = [&] {
      return Gone(title, QStringLiteral("The country %1 or one of its places").arg(before),
                  QStringLiteral("Nothing was changed."));
    };
    // By key, and only over the rows memory means: the country row as named, each of its
    // places as named and spelling its country as memory holds.
    if (!CountryHolds(key)) return gone();
    touched.countries = true;
    if (db_.Execute(QStringLiteral("UPDATE Country SET Name = ?, GMTDIF = ? WHERE rowid = ?"),
                    {name, *EntryRules::StoredZone(zone), key})
            .numRowsAffected() != 1) {
      return SetAside(title, db_.Path());
    }
    if (name == before) return Written::Key(key);
    // Its own places, whatever their spelling of the old name, by key: a twin's places stay.
    const auto found = names_->placesOf.constFind(key);
    if (found == names_->placesOf.cend()) return Written::Key(key);
    constexpr size_t kBatch = 500;
    for (size_t from = 0; from < found->size(); from += kBatch) {
      const size_t end = std::min(found->size(), from + kBatch);
      QVariantList keys;
      QHash<qint64, const Names::PlaceEntry*> meant;
      for (size_t i = from; i < end; ++i) {
        const Names::PlaceEntry& place = names_->places[(*found)[i]];
        keys << place.key;
        meant.insert(place.key, &place);
      }
      {
        QSqlQuery rows = db_.Execute(
            QStringLiteral("SELECT rowid, City, Country FROM City WHERE rowid IN (%1)").arg(Marks(keys.size())), keys);
        qsizetype same = 0;
        while (SqlRunner::NextRow(rows)) {
          const Names::PlaceEntry* place = meant.value(rows.value(0).toLongLong());
          if (place && place->name == rows.value(1).toString() && place->spelled == rows.value(2).toString()) ++same;
        }
        if (same != keys.size()) {
          stale_ = true;
          return gone();
        }
      }
      for (const QVariant& place : keys) touched.places << place.toLongLong();
      if (db_.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid IN (%1)").arg(Marks(keys.size())),
                      QVariantList{name} + keys)
              .numRowsAffected() != keys.size()) {
        return SetAside(title, db_.Path());
      }
    }
    return Written::Key(key);
  });
}

Atlas::Written Atlas::DeleteCountry(qint64 key) {
  const QString title = QStringLiteral("Country Not Deleted");
  return Write(title, [&](Touched& touched) -> Written {
    const Country* row = names_->CountryOf(key);
    if (!row || !CountryHolds(key)) {
      return Gone(title, QStringLiteral("The country chosen"), QStringLiteral("Nothing was deleted."));
    }
    const auto found = names_->placesOf.constFind(key);
    const qint64 cities = found == names_->placesOf.cend() ? 0 : static_cast<qint64>(found->size());
    if (cities > 0) {
      return Refuse(Refused::Field::Name, QStringLiteral("Country In Use"),
                    QStringLiteral("%1 cannot be deleted: %2 in it. Nothing was changed.\nDelete those places first, "
                                   "or rename the country with Modify.")
                        .arg(row->name, CountText(cities, QStringLiteral("place lies"), QStringLiteral("places lie"))),
                    Refused::Reason::InUse);
    }
    touched.countries = true;
    if (db_.Execute(QStringLiteral("DELETE FROM Country WHERE rowid = ?"), {key}).numRowsAffected() != 1) {
      return SetAside(title, db_.Path());
    }
    return Written::Key(key);
  });
}

Atlas::Written Atlas::SavePlace(const PlaceFields& fields, PlaceWrite how, qint64 key) {
  const QString title = QStringLiteral("Place Not Saved");
  std::optional<Place> before;
  if (how == PlaceWrite::Modify) {
    try {
      before = PlaceAt(key);
    } catch (const DatabaseError& error) {
      return Failure(title, error);
    }
    if (!before) return Gone(title, QStringLiteral("The place chosen"), QStringLiteral("Nothing was changed."));
  }
  const bool kept = before && fields.name == before->name;
  const QString name = kept ? before->name : NameRule::Stored(fields.name);
  if (!kept) {
    if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("place"))) {
      return Refuse(Refused::Field::Name, title, *why);
    }
  }
  const std::optional<QString> lat = EntryRules::LatitudePasses(fields.latitude) ? EntryRules::StoredCoordinate(fields.latitude) : std::nullopt;
  if (!lat) return Refuse(Refused::Field::Latitude, title, EntryRules::LatitudeWarning(fields.latitude).text);
  const std::optional<QString> longitude =
      EntryRules::LongitudeFieldPasses(fields.longitude) ? EntryRules::StoredCoordinate(fields.longitude) : std::nullopt;
  if (!longitude) {
    return Refuse(Refused::Field::Longitude, title, EntryRules::LongitudeFieldWarning(fields.longitude).text);
  }
  const std::optional<QString> zone = EntryRules::GmtFieldPasses(fields.zone) ? EntryRules::StoredZone(fields.zone) : std::nullopt;
  if (!zone) return Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(fields.zone).text);
  const QString typedCountry = NameRule::Stored(fields.countryTyped);
  if (fields.country == 0 && typedCountry.isEmpty()) {
    return Refuse(Refused::Field::Country, title,
                  QStringLiteral("No country is chosen, so the place was not saved. Please choose the place's country "
                                 "from the Country list first."));
  }
  const QString ns = fields.ns.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 ? QStringLiteral("S")
                                                                                               : QStringLiteral("N");
  const QString ew = fields.ew.trimmed().compare(QStringLiteral("W"), Qt::CaseInsensitive) == 0 ? QStringLiteral("W")
                                                                                               : QStringLiteral("E");
  // The row chosen as the user saw it, before the write reads in what others wrote.
  const Meant meant = how == PlaceWrite::Modify ? MeantPlace(key) : std::nullopt;
  return Write(title, [&](Touched& touched) -> Written {
    const Country* country = fields.country != 0 ? names_->CountryOf(fields.country) : names_->Named(typedCountry);
    if (!country) {
      if (fields.country != 0) {
        return Gone(title, QStringLiteral("The place's country"), QStringLiteral("The place was not saved."),
                    Refused::Field::Country);
      }
      return Refuse(Refused::Field::Country, title,
                    QStringLiteral("%1 is not a listed country, so the place was not saved. Please choose a country "
                                   "from the Country list, or add this one under Options > Country first.")
                        .arg(typedCountry),
                    Refused::Reason::NotListed);
    }
    if (how == PlaceWrite::Modify && !PlaceHolds(key, meant)) {
      return Gone(title, QStringLiteral("The place '%1'").arg(before->name), QStringLiteral("Nothing was changed."));
    }
    // The listed place of the name: for Replace the row shown when it is one, else the one
    // spelled as typed, else the first (PlaceNamed's choice).
    const QString folded = NameRule::Folded(name);
    const auto [first, end] = names_->Range(country->key, folded);
    const Names::PlaceEntry* same = nullptr;
    for (auto it = first; it != end && names_->places[*it].folded == folded; ++it) {
      const Names::PlaceEntry& place = names_->places[*it];
      if (how == PlaceWrite::Modify && place.key == key) continue;
      if (how == PlaceWrite::Replace && place.key == key) {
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
    const QVariantList values = {*lat, *longitude, ns, ew, country->name, *zone};
    if (same) {
      // A listed place typed again: its coordinates, hemispheres, zone and country are
      // corrected; its spelling stays as stored (Options' Modify alone respells a row).
      const qint64 target = same->key;
      if (!PlaceHolds(target, std::nullopt)) {
        return Gone(title, QStringLiteral("The place '%1'").arg(same->name), QStringLiteral("Nothing was changed."));
      }
      touched.places << target;
      if (db_.Execute(QStringLiteral("UPDATE City SET Lat = ?, Longy = ?, NOSO = ?, EaWe = ?, Country = ?, "
                                     "GMTDIFF = ? WHERE rowid = ?"),
                      values + QVariantList{target})
              .numRowsAffected() != 1) {
        return SetAside(title, db_.Path());
      }
      return Written::Key(target);
    }
    if (how == PlaceWrite::Modify) {
      touched.places << key;
      if (db_.Execute(QStringLiteral("UPDATE City SET City = ?, Lat = ?, Longy = ?, NOSO = ?, EaWe = ?, Country = ?, "
                                     "GMTDIFF = ? WHERE rowid = ?"),
                      QVariantList{name} + values + QVariantList{key})
              .numRowsAffected() != 1) {
        return SetAside(title, db_.Path());
      }
      return Written::Key(key);
    }
    const std::optional<qint64> added =
        Inserted(db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING rowid"),
                             QVariantList{name} + values));
    if (!added) return SetAside(title, db_.Path());
    touched.places << *added;
    // Read back: the key told is the row that holds the place as written.
    QSqlQuery row = db_.Execute(QStringLiteral("SELECT City, Country FROM City WHERE rowid = ?"), {*added});
    if (!SqlRunner::NextRow(row) || row.value(0).toString() != name || row.value(1).toString() != country->name) {
      return SetAside(title, db_.Path());
    }
    return Written::Key(*added);
  });
}

Atlas::Written Atlas::DeletePlace(qint64 key) {
  const QString title = QStringLiteral("Place Not Deleted");
  // The row chosen as the user saw it, before the write reads in what others wrote.
  const Meant meant = MeantPlace(key);
  return Write(title, [&](Touched& touched) -> Written {
    if (!PlaceHolds(key, meant)) {
      return Gone(title, QStringLiteral("The place chosen"), QStringLiteral("Nothing was deleted."));
    }
    touched.places << key;
    if (db_.Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {key}).numRowsAffected() != 1) {
      return SetAside(title, db_.Path());
    }
    return Written::Key(key);
  });
}
