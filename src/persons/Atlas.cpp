// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/Atlas.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

#include "persons/AtlasIndexes.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

namespace {

QString CountText(qint64 count, const QString& one, const QString& many) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + u' ' + (count == 1 ? one : many);
}

}  // namespace

// ---- The names held in memory ----

struct Atlas::Names {
  struct PlaceEntry {
    qint64 key = 0;
    QString name;
    QString folded;
    QString spelled;  // its Country as stored, shared by the rows of one spelling
    qint64 owner = 0;
  };
  std::vector<Country> countries;  // in the order stored
  std::vector<QString> countryFolded;
  std::vector<int> order;  // indexes into countries, in list order
  QHash<qint64, int> countryIndex;
  QHash<QString, std::vector<int>> countriesByFold;  // in the order stored
  std::vector<PlaceEntry> places;                    // in the order stored
  QHash<qint64, std::vector<int>> placesOf;          // by owner, in PlacesOf order

  // The country row a City row's Country names: of twins, the one spelled so, else the first.
  qint64 OwnerOf(const QString& spelled, const QString& folded) const {
    const auto found = countriesByFold.constFind(folded);
    if (found == countriesByFold.cend()) return 0;
    for (int i : *found) {
      if (countries[i].name == spelled) return countries[i].key;
    }
    return countries[found->front()].key;
  }
  void SetCountries(std::vector<Country> rows) {
    countries = std::move(rows);
    countryFolded.clear();
    order.clear();
    countryIndex.clear();
    countriesByFold.clear();
    for (const Country& country : countries) {
      const int index = static_cast<int>(countryFolded.size());
      countryFolded.push_back(NameRule::Folded(country.name));
      countryIndex.insert(country.key, index);
      countriesByFold[countryFolded.back()].push_back(index);
      order.push_back(index);
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return countryFolded[a] < countryFolded[b]; });
  }
  // Every place's owner found again, and the place lists sorted.
  void ResolveOwners() {
    QHash<QString, qint64> owners;
    placesOf.clear();
    for (size_t i = 0; i < places.size(); ++i) {
      PlaceEntry& place = places[i];
      auto owner = owners.constFind(place.spelled);
      if (owner == owners.cend()) owner = owners.insert(place.spelled, OwnerOf(place.spelled, NameRule::Folded(place.spelled)));
      place.owner = *owner;
      placesOf[place.owner].push_back(static_cast<int>(i));
    }
    for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
      std::stable_sort(it->begin(), it->end(), [this](int a, int b) { return places[a].folded < places[b].folded; });
    }
  }
  int IndexOf(qint64 key) const {
    const auto found = std::lower_bound(places.begin(), places.end(), key,
                                        [](const PlaceEntry& p, qint64 k) { return p.key < k; });
    return found == places.end() || found->key != key ? -1 : static_cast<int>(found - places.begin());
  }
  PlaceEntry* Entry(qint64 key) {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &places[static_cast<size_t>(index)];
  }
  void Unlist(int index) {
    std::vector<int>& list = placesOf[places[static_cast<size_t>(index)].owner];
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
  }
  void Remove(qint64 key) {
    const int index = IndexOf(key);
    if (index < 0) return;
    Unlist(index);
    places.erase(places.begin() + index);
    for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
      for (int& i : *it) {
        if (i > index) --i;
      }
    }
  }
  // A row written: its entry changed in place, or added (a new rowid is the largest).
  void Put(PlaceEntry place) {
    place.owner = OwnerOf(place.spelled, NameRule::Folded(place.spelled));
    int index = IndexOf(place.key);
    if (index >= 0) {
      Unlist(index);
      places[static_cast<size_t>(index)] = std::move(place);
    } else if (places.empty() || places.back().key < place.key) {
      index = static_cast<int>(places.size());
      places.push_back(std::move(place));
    } else {
      // A rowid below the largest: the positions after it move on by one.
      index = static_cast<int>(std::lower_bound(places.begin(), places.end(), place.key,
                                                [](const PlaceEntry& p, qint64 k) { return p.key < k; }) -
                               places.begin());
      for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
        for (int& i : *it) {
          if (i >= index) ++i;
        }
      }
      places.insert(places.begin() + index, std::move(place));
    }
    const PlaceEntry& entry = places[static_cast<size_t>(index)];
    std::vector<int>& list = placesOf[entry.owner];
    const auto at = std::upper_bound(list.begin(), list.end(), index, [this](int a, int b) {
      return places[a].folded < places[b].folded || (places[a].folded == places[b].folded && places[a].key < places[b].key);
    });
    list.insert(at, index);
  }
  const Country* CountryOf(qint64 key) const {
    const auto found = countryIndex.constFind(key);
    return found == countryIndex.cend() ? nullptr : &countries[*found];
  }
  // The places of the owner whose folded name is `folded`, or begins with it.
  std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> Range(qint64 owner,
                                                                                       const QString& folded) const {
    static const std::vector<int> none;
    const auto found = placesOf.constFind(owner);
    const std::vector<int>& list = found == placesOf.cend() ? none : *found;
    const auto first = std::lower_bound(list.begin(), list.end(), folded,
                                        [this](int i, const QString& f) { return places[i].folded < f; });
    return {first, list.end()};
  }
  const Country* Named(const QString& typed) const {
    const QString folded = NameRule::Folded(typed);
    if (folded.isEmpty()) return nullptr;
    const auto found = countriesByFold.constFind(folded);
    if (found == countriesByFold.cend()) return nullptr;
    const QString spelled = NameRule::Stored(typed);
    for (int i : *found) {
      if (countries[i].name == spelled) return &countries[i];
    }
    return &countries[found->front()];
  }
};

Atlas::Atlas(const Database& db, QObject* parent) : QObject(parent), db_(db) {}
Atlas::~Atlas() = default;

// ---- Reading the atlas in ----

void Atlas::Open() {
  // This connection's own writes to the atlas, by whatever code, are counted where a look-up
  // sees them (data_version counts only other connections'). Temporary, so a file that can
  // only be read takes them too.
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
    MakeUsable();
  } catch (const DatabaseError&) {
    // Read as it stands: the look-ups mean its rows as the repair would have made them.
  }
  TryIndexes();
  // Read in once: the mending read the names already, unless it found nothing to mend.
  if (!names_ || dataVersion_ != Version()) Reload();
}

std::optional<QString> Atlas::ReadOnlyNotice() const {
  const QFileInfo file(db_.Path());
  const QString folder = QDir::toNativeSeparators(file.absolutePath());
  const QString where = QDir::toNativeSeparators(file.absoluteFilePath());
  const QString lead = QStringLiteral("Places and countries can be looked up, but none can be saved, changed or "
                                      "deleted in this run.");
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

QStringList Atlas::MissingIndexes() const { return missingIndexes_; }

void Atlas::TryIndexes() const {
  if (missingIndexes_.isEmpty() || db_.ReadOnly()) return;
  try {
    AtlasIndexes::MakeMissing(db_);
  } catch (const DatabaseError&) {
    // Held by another program or read-only: tried again after the next write.
  }
  missingIndexes_ = AtlasIndexes::Missing(db_);
}

void Atlas::MakeUsable() {
  if (db_.ReadOnly()) return;
  // An older file, or one edited by hand, may hold names with blanks around them and City
  // rows whose country is spelled otherwise than the list spells it. Mended at once, without
  // waiting for another program: a file held now is read as it stands.
  const QVariant patience = db_.FirstValue(QStringLiteral("PRAGMA busy_timeout")).value_or(QVariant(5000));
  db_.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  const auto restore = [&] { db_.Execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(patience.toInt())); };
  try {
    const auto needsTrim = [](const QString& name) { return NameRule::Stored(name) != name; };
    // A quick read first: a file that needs nothing is not locked for writing at all.
    bool needed = false;
    {
      QSqlQuery countries = db_.Execute(QStringLiteral("SELECT Name FROM Country"));
      while (!needed && countries.next()) needed = needsTrim(countries.value(0).toString());
    }
    Reload();
    if (!needed) {
      for (const Names::PlaceEntry& p : names_->places) {
        if ((p.owner == 0 && !NameRule::Stored(p.spelled).isEmpty()) || needsTrim(p.name)) {
          needed = true;
          break;
        }
      }
    }
    if (!needed) {
      for (const Names::PlaceEntry& p : names_->places) {
        const Country* country = names_->CountryOf(p.owner);
        if (country && country->name != p.spelled) {
          needed = true;
          break;
        }
      }
    }
    if (needed) {
      db_.InTransaction([&] {
        QSqlQuery countries = db_.Execute(QStringLiteral("SELECT rowid, Name FROM Country"));
        while (countries.next()) {
          const QString name = countries.value(1).toString();
          if (needsTrim(name) && !NameRule::Stored(name).isEmpty()) {
            db_.Execute(QStringLiteral("UPDATE Country SET Name = ? WHERE rowid = ?"),
                        {NameRule::Stored(name), countries.value(0)});
          }
        }
        // Each City row spelled as the country row that owns it, as owned before the names
        // were trimmed; a country listed nowhere is listed.
        QHash<QString, QString> spelling;
        QSqlQuery spelled = db_.Execute(QStringLiteral("SELECT DISTINCT Country FROM City WHERE Country IS NOT NULL"));
        while (spelled.next()) {
          const QString text = spelled.value(0).toString();
          const Country* country = names_->CountryOf(names_->OwnerOf(text, NameRule::Folded(text)));
          if (country) {
            if (NameRule::Stored(country->name) != text) spelling.insert(text, NameRule::Stored(country->name));
          } else if (!NameRule::Stored(text).isEmpty()) {
            const std::optional<QVariant> zone = db_.FirstValue(
                QStringLiteral("SELECT GMTDIFF FROM City WHERE Country = ? COLLATE BINARY ORDER BY rowid LIMIT 1"), {text});
            // Another spelling of the same missing country may have listed it already.
            Reload();
            if (!names_->Named(text)) {
              db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"),
                          {NameRule::Stored(text), zone ? zone->toString() : QStringLiteral("+00.00")});
              Reload();
            }
            const Country* listed = names_->Named(text);
            if (listed && listed->name != text) spelling.insert(text, listed->name);
          }
        }
        for (auto it = spelling.cbegin(); it != spelling.cend(); ++it) {
          db_.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE Country = ? COLLATE BINARY"),
                      {it.value(), it.key()});
        }
        QSqlQuery cities = db_.Execute(QStringLiteral("SELECT rowid, City FROM City"));
        while (cities.next()) {
          const QString name = cities.value(1).toString();
          if (needsTrim(name) && !NameRule::Stored(name).isEmpty()) {
            db_.Execute(QStringLiteral("UPDATE City SET City = ? WHERE rowid = ?"), {NameRule::Stored(name), cities.value(0)});
          }
        }
        return true;
      });
    }
  } catch (const DatabaseError&) {
    restore();
    throw;
  }
  restore();
}

qint64 Atlas::Version() const {
  // Other connections' commits and this one's writes, in one number that only grows.
  const std::optional<QVariant> version = db_.FirstValue(
      QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version()) * 4294967296 + "
                     "COALESCE((SELECT n FROM temp.AtlasWrites), 0)"));
  return version ? version->toLongLong() : 0;
}

void Atlas::Reload() const {
  auto names = std::make_unique<Names>();
  dataVersion_ = Version();
  names->SetCountries(ReadCountries());
  // Some 170,000 rows, of some 250 spellings of countries: each spelling is kept once.
  QHash<QString, QString> spellings;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT rowid, City, Country FROM City ORDER BY rowid"));
  while (rows.next()) {
    const QString country = rows.value(2).toString();
    auto spelled = spellings.constFind(country);
    if (spelled == spellings.cend()) spelled = spellings.insert(country, country);
    Names::PlaceEntry place{rows.value(0).toLongLong(), rows.value(1).toString(), QString(), *spelled, 0};
    place.folded = NameRule::Folded(place.name);
    names->places.push_back(std::move(place));
  }
  names->ResolveOwners();
  names_ = std::move(names);
}

std::vector<Atlas::Country> Atlas::ReadCountries() const {
  std::vector<Country> countries;
  QSqlQuery rows = db_.Execute(QStringLiteral("SELECT rowid, Name, GMTDIF FROM Country ORDER BY rowid"));
  while (rows.next()) countries.push_back({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString()});
  return countries;
}

void Atlas::Follow(const Touched& touched) const {
  // What this connection's write changed, and nothing else, since the write held the file:
  // the names are brought up to date without reading the atlas whole.
  Names& names = *names_;
  for (auto it = touched.respelled.cbegin(); it != touched.respelled.cend(); ++it) {
    for (qint64 key : it.value()) {
      if (Names::PlaceEntry* place = names.Entry(key)) place->spelled = it.key();
    }
  }
  if (touched.countries) {
    names.SetCountries(ReadCountries());
    names.ResolveOwners();
  }
  for (qint64 key : touched.places) {
    QSqlQuery row = db_.Execute(QStringLiteral("SELECT City, Country FROM City WHERE rowid = ?"), {key});
    if (!row.next()) {
      names.Remove(key);
      continue;
    }
    Names::PlaceEntry place{key, row.value(0).toString(), QString(), row.value(1).toString(), 0};
    place.folded = NameRule::Folded(place.name);
    names.Put(std::move(place));
  }
  dataVersion_ = Version();
}

const Atlas::Names& Atlas::Current() const {
  // Atlas's own writes read the names in again themselves; any other write is seen here.
  if (!names_ || dataVersion_ != Version()) {
    const bool seen = names_ != nullptr;
    Reload();
    // Told once the look-up that found it has been answered: a list read anew in the middle
    // of a window's own handling of a key would pull its text from under it.
    if (seen) QMetaObject::invokeMethod(const_cast<Atlas*>(this), &Atlas::Changed, Qt::QueuedConnection);
  }
  return *names_;
}

std::optional<Atlas::Place> Atlas::ReadPlace(qint64 key) const {
  QSqlQuery row = db_.Execute(
      QStringLiteral("SELECT City, Lat, Longy, NOSO, EaWe, GMTDIFF, Country FROM City WHERE rowid = ?"), {key});
  if (!row.next()) return std::nullopt;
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

// ---- Look-ups ----

QList<Atlas::Country> Atlas::Countries() const {
  const Names& names = Current();
  QList<Country> list;
  list.reserve(static_cast<qsizetype>(names.order.size()));
  for (int i : names.order) list.append(names.countries[i]);
  return list;
}

std::optional<Atlas::Country> Atlas::CountryAt(qint64 key) const {
  const Country* country = Current().CountryOf(key);
  if (!country) return std::nullopt;
  return *country;
}

std::optional<Atlas::Country> Atlas::CountryNamed(const QString& typed) const {
  const Country* country = Current().Named(typed);
  if (!country) return std::nullopt;
  return *country;
}

std::optional<Atlas::Country> Atlas::FindCountry(const QString& typed) const {
  const Names& names = Current();
  if (const Country* country = names.Named(typed)) return *country;
  const QString folded = NameRule::Folded(typed);
  if (folded.isEmpty()) return std::nullopt;
  for (int i : names.order) {
    if (names.countryFolded[i].startsWith(folded)) return names.countries[i];
  }
  return std::nullopt;
}

QList<Atlas::PlaceName> Atlas::PlacesOf(qint64 country) const {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  const Country* owner = names.CountryOf(country);
  if (found == names.placesOf.cend() || !owner) return {};
  QList<PlaceName> list;
  list.reserve(static_cast<qsizetype>(found->size()));
  for (int i : *found) list.append({names.places[i].key, names.places[i].name, owner->name});
  return list;
}

qint64 Atlas::CityCount(qint64 country) const {
  const Names& names = Current();
  const auto found = names.placesOf.constFind(country);
  return found == names.placesOf.cend() || country == 0 ? 0 : static_cast<qint64>(found->size());
}

std::optional<Atlas::Place> Atlas::PlaceAt(qint64 key) const {
  Current();
  return ReadPlace(key);
}

std::optional<Atlas::Place> Atlas::PlaceNamed(const QString& typed, qint64 country) const {
  const Names& names = Current();
  const QString folded = NameRule::Folded(typed);
  if (folded.isEmpty() || country == 0) return std::nullopt;
  const auto [first, end] = names.Range(country, folded);
  if (first == end || names.places[*first].folded != folded) return std::nullopt;
  return ReadPlace(names.places[*first].key);
}

std::optional<Atlas::Place> Atlas::FindPlace(const QString& typed, qint64 country) const {
  const Names& names = Current();
  const QString folded = NameRule::Folded(typed);
  if (country == 0) return std::nullopt;
  const auto [first, end] = names.Range(country, folded);
  if (first == end || !names.places[*first].folded.startsWith(folded)) return std::nullopt;
  return ReadPlace(names.places[*first].key);
}

QList<Atlas::PlaceName> Atlas::PlacesNamed(const QString& typed) const {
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

qint64 Atlas::PlaceTotal() const { return static_cast<qint64>(Current().places.size()); }

QList<Atlas::PlaceName> Atlas::PlacesFrom(qint64 position, int limit) const {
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

std::optional<qint64> Atlas::PositionOf(qint64 key) const {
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
  const QFileInfo file(db_.Path());
  const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
  QString text;
  Refused::Reason reason = Refused::Reason::Failed;
  switch (cause) {
    case DatabaseError::Cause::Busy:
      reason = Refused::Reason::Busy;
      text = QStringLiteral("Another program is writing to the atlas file %1 (it may be another copy of this "
                            "one), so nothing was saved. Please try again in a moment.")
                 .arg(path);
      break;
    case DatabaseError::Cause::Locked:
      reason = Refused::Reason::Busy;
      text = QStringLiteral("The atlas was still being read by this program itself, so nothing was saved. "
                            "Please try again.");
      break;
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
      reason = Refused::Reason::ReadOnly;
      text = ReadOnlyNotice().value_or(
          QStringLiteral("The atlas file %1 could not be written: the drive or disc that holds it can only be "
                         "read. Nothing was saved.")
              .arg(path));
      text.replace(QStringLiteral("in this run."), QStringLiteral("in this run; nothing was saved."));
      break;
    case DatabaseError::Cause::Other:
      text = QStringLiteral("The atlas file %1 could not be written, so nothing was saved. The database said: %2")
                 .arg(path, QString::fromUtf8(error.what()));
      break;
  }
  return {std::nullopt, Refused{Refused::Field::None, title, text, reason}};
}

Atlas::Written Atlas::Write(const QString& failedTitle, const std::function<Written()>& step) {
  Written result;
  std::optional<std::pair<QString, QString>> renamed;
  try {
    db_.InTransaction([&] {
      // The write lock is held: what is read now is what is written over.
      Current();
      renamed_.reset();
      touched_ = Touched();
      result = step();
      renamed = renamed_;
      return !result.refusal;
    });
  } catch (const DatabaseError& error) {
    return Failure(failedTitle, error);
  }
  if (result.refusal) return result;
  try {
    Follow(touched_);
    TryIndexes();
  } catch (const DatabaseError&) {
    // Read again at the next look-up.
    names_.reset();
  }
  if (renamed) emit CountryRenamed(renamed->first, renamed->second);
  emit Changed();
  return result;
}

namespace {

Atlas::Written Refuse(Atlas::Refused::Field field, const QString& title, const QString& text,
                      Atlas::Refused::Reason reason = Atlas::Refused::Reason::Invalid) {
  return {std::nullopt, Atlas::Refused{field, title, text, reason}};
}

QString NoLongerListed(const QString& what, const QString& unchanged) {
  return QStringLiteral("%1 is no longer listed as it was: another program may have changed or deleted it. %2 "
                        "Please choose it again from the list.")
      .arg(what, unchanged);
}

}  // namespace

Atlas::Written Atlas::AddCountry(const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  const QString name = NameRule::Stored(typed);
  if (const std::optional<QString> why = NameRule::Refusal(name, QStringLiteral("country"))) {
    return Refuse(Refused::Field::Name, title, *why);
  }
  const std::optional<QString> gmt = EntryRules::GmtFieldPasses(zone) ? EntryRules::StoredZone(zone) : std::nullopt;
  if (!gmt) return Refuse(Refused::Field::Zone, title, EntryRules::GmtWarning(zone).text);
  return Write(title, [&]() -> Written {
    if (const Country* listed = names_->Named(name)) {
      return Refuse(Refused::Field::Name, title,
                    QStringLiteral("The country '%1' is already listed as '%2'. Please choose it from the Country "
                                   "list, or type another name.")
                        .arg(name, listed->name),
                    Refused::Reason::Listed);
    }
    const qint64 key = db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"), {name, *gmt})
                           .lastInsertId()
                           .toLongLong();
    touched_.countries = true;
    return {key, std::nullopt};
  });
}

Atlas::CountryChange Atlas::ChangeOfCountry(qint64 key, const QString& typed, const QString& zone) const {
  const QString title = QStringLiteral("Country Not Saved");
  const std::optional<Country> before = CountryAt(key);
  if (!before) {
    return {{}, 0, Refuse(Refused::Field::Name, title, NoLongerListed(QStringLiteral("The country chosen"), QStringLiteral("Nothing was changed.")), Refused::Reason::Gone).refusal};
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
  const Names& names = Current();
  if (!kept) {
    for (int i : names.countriesByFold.value(NameRule::Folded(name))) {
      if (names.countries[i].key != key) {
        return {name, 0,
                Refuse(Refused::Field::Name, title,
                       QStringLiteral("The country '%1' is already listed as '%2'. Please type another name.")
                           .arg(name, names.countries[i].name),
                       Refused::Reason::Listed)
                    .refusal};
      }
    }
  }
  const auto found = names.placesOf.constFind(key);
  return {name, found == names.placesOf.cend() ? 0 : static_cast<qint64>(found->size()), std::nullopt};
}

Atlas::Written Atlas::ChangeCountry(qint64 key, const QString& typed, const QString& zone) {
  const QString title = QStringLiteral("Country Not Saved");
  const std::optional<QString> gmt = EntryRules::GmtFieldPasses(zone) ? EntryRules::StoredZone(zone) : std::nullopt;
  std::optional<Country> before;
  try {
    before = CountryAt(key);
    if (CountryChange change = ChangeOfCountry(key, typed, zone); change.refusal) return {std::nullopt, change.refusal};
  } catch (const DatabaseError& error) {
    return Failure(title, error);
  }
  const bool kept = typed == before->name;
  const QString name = kept ? before->name : NameRule::Stored(typed);
  return Write(title, [&]() -> Written {
    const Country* row = names_->CountryOf(key);
    if (!row || row->name != before->name) {
      return Refuse(Refused::Field::Name, title,
                    NoLongerListed(QStringLiteral("The country '%1'").arg(before->name), QStringLiteral("Nothing was changed.")), Refused::Reason::Gone);
    }
    // A twin of an older file that keeps its name keeps it beside the other twin.
    const QString folded = NameRule::Folded(name);
    for (int i : names_->countriesByFold.value(folded)) {
      if (!kept && names_->countries[i].key != key) {
        return Refuse(Refused::Field::Name, title,
                      QStringLiteral("The country '%1' is already listed as '%2'. Please type another name.")
                          .arg(name, names_->countries[i].name),
                      Refused::Reason::Listed);
      }
    }
    db_.Execute(QStringLiteral("UPDATE Country SET Name = ?, GMTDIF = ? WHERE rowid = ?"), {name, *gmt, key});
    touched_.countries = true;
    if (name != before->name) {
      // Its own places, whatever their spelling of the old name, by key: a twin's places stay.
      const auto found = names_->placesOf.constFind(key);
      if (found != names_->placesOf.cend()) {
        constexpr size_t kBatch = 500;
        for (size_t from = 0; from < found->size(); from += kBatch) {
          const size_t end = std::min(found->size(), from + kBatch);
          QStringList marks;
          QVariantList values{name};
          for (size_t i = from; i < end; ++i) {
            marks << QStringLiteral("?");
            values << names_->places[(*found)[i]].key;
            touched_.respelled[name] << names_->places[(*found)[i]].key;
          }
          db_.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE rowid IN (%1)").arg(marks.join(u',')), values);
        }
      }
      renamed_ = std::pair{before->name, name};
    }
    return {key, std::nullopt};
  });
}

Atlas::Written Atlas::DeleteCountry(qint64 key) {
  const QString title = QStringLiteral("Country Not Deleted");
  return Write(title, [&]() -> Written {
    const Country* row = names_->CountryOf(key);
    if (!row) {
      return Refuse(Refused::Field::Name, title,
                    NoLongerListed(QStringLiteral("The country chosen"), QStringLiteral("Nothing was deleted.")), Refused::Reason::Gone);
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
    db_.Execute(QStringLiteral("DELETE FROM Country WHERE rowid = ?"), {key});
    touched_.countries = true;
    return {key, std::nullopt};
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
    if (!before) {
      return Refuse(Refused::Field::Name, title,
                    NoLongerListed(QStringLiteral("The place chosen"), QStringLiteral("Nothing was changed.")), Refused::Reason::Gone);
    }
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
  return Write(title, [&]() -> Written {
    const Country* country = fields.country != 0 ? names_->CountryOf(fields.country) : names_->Named(typedCountry);
    if (!country) {
      if (fields.country != 0) {
        return Refuse(Refused::Field::Country, title,
                      NoLongerListed(QStringLiteral("The place's country"), QStringLiteral("The place was not saved.")), Refused::Reason::Gone);
      }
      return Refuse(Refused::Field::Country, title,
                    QStringLiteral("%1 is not a listed country, so the place was not saved. Please choose a country "
                                   "from the Country list, or add this one under Options > Country first.")
                        .arg(typedCountry),
                    Refused::Reason::NotListed);
    }
    if (how == PlaceWrite::Modify) {
      if (!ReadPlace(key)) {
        return Refuse(Refused::Field::Name, title,
                      NoLongerListed(QStringLiteral("The place '%1'").arg(before->name), QStringLiteral("Nothing was changed.")), Refused::Reason::Gone);
      }
    }
    const QString folded = NameRule::Folded(name);
    const auto [first, end] = names_->Range(country->key, folded);
    std::optional<qint64> same;
    QString sameName;
    for (auto it = first; it != end && names_->places[*it].folded == folded; ++it) {
      const Names::PlaceEntry& entry = names_->places[*it];
      if (how == PlaceWrite::Modify && entry.key == key) continue;
      // Replace writes the row the window shows, of two of one name too.
      if (!same || (how == PlaceWrite::Replace && entry.key == key)) {
        same = entry.key;
        sameName = entry.name;
      }
      if (how != PlaceWrite::Replace) break;
    }
    if (same && how != PlaceWrite::Replace) {
      return Refuse(Refused::Field::Name, QStringLiteral("Place Already Listed"),
                    QStringLiteral("The place '%1' is already listed in %2. Please choose it from the list, or type "
                                   "another name.")
                        .arg(name, country->name),
                    Refused::Reason::Listed);
    }
    // A listed place written over keeps its stored spelling: only Modify respells a row.
    const QVariantList values = {how == PlaceWrite::Replace && same ? sameName : name, *lat, *longitude, ns, ew,
                                 country->name, *zone};
    const std::optional<qint64> target = how == PlaceWrite::Modify ? std::optional<qint64>(key) : same;
    if (target) {
      db_.Execute(QStringLiteral("UPDATE City SET City = ?, Lat = ?, Longy = ?, NOSO = ?, EaWe = ?, Country = ?, "
                                 "GMTDIFF = ? WHERE rowid = ?"),
                  values + QVariantList{*target});
      touched_.places << *target;
      return {*target, std::nullopt};
    }
    const qint64 added = db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                     values)
                             .lastInsertId()
                             .toLongLong();
    touched_.places << added;
    return {added, std::nullopt};
  });
}

Atlas::Written Atlas::DeletePlace(qint64 key) {
  const QString title = QStringLiteral("Place Not Deleted");
  return Write(title, [&]() -> Written {
    if (!db_.FirstValue(QStringLiteral("SELECT 1 FROM City WHERE rowid = ?"), {key})) {
      return Refuse(Refused::Field::Name, title,
                    NoLongerListed(QStringLiteral("The place chosen"), QStringLiteral("Nothing was deleted.")), Refused::Reason::Gone);
    }
    db_.Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {key});
    touched_.places << key;
    return {key, std::nullopt};
  });
}
