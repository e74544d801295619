// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/NameMatch.h"

#include <QFile>
#include <QByteArrayView>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <memory>
#include <optional>

#include "persons/Atlas.h"
#include "persons/AtlasNames.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/ProgramFolder.h"
#include "platform/SqlRunner.h"

Q_LOGGING_CATEGORY(lcNameMatch, "vantrel.atlas.names")

namespace {

bool PartsWords(QChar c) { return c == u' ' || c == u'-' || c == u'\'' || c == u'.'; }

// The word a loose key holds for a word of the name.
QString LooseWord(const QString& word) {
  static const QHash<QString, QString> same = {
      {QStringLiteral("saint"), QStringLiteral("st")}, {QStringLiteral("sainte"), QStringLiteral("st")},
      {QStringLiteral("sankt"), QStringLiteral("st")}, {QStringLiteral("ste"), QStringLiteral("st")},
      {QStringLiteral("mount"), QStringLiteral("mt")}, {QStringLiteral("fort"), QStringLiteral("ft")},
  };
  return same.value(word, word);
}

// Loose of a name already folded by NameRule::PlaceFolded.
QString LooseOfFolded(const QString& folded) {
  QString joined;
  joined.reserve(folded.size());
  qsizetype start = 0;
  for (qsizetype i = 0; i <= folded.size(); ++i) {
    if (i < folded.size() && !PartsWords(folded[i])) continue;
    if (i > start) joined += LooseWord(folded.mid(start, i - start));
    start = i + 1;
  }
  // A letter written as two, but never the last two: those may be a name only begun.
  QString key;
  key.reserve(joined.size());
  for (qsizetype i = 0; i < joined.size(); ++i) {
    key += joined[i];
    const bool last = i + 2 >= joined.size();
    if (last) continue;
    const QChar a = joined[i];
    const QChar b = joined[i + 1];
    if ((b == u'e' && (a == u'o' || a == u'u' || a == u'a')) || (a == u'a' && b == u'a')) ++i;
  }
  return key;
}

// NameRule::PlaceFolded of a name as the file's bytes hold it, at once for one in plain ASCII
// letters, blanks, hyphens, commas, brackets and full stops (as good as every name of
// country-names.tsv), where the rule comes down to small letters and single blanks: the file
// is read at the first name looked up, which must not wait for it.
QString CountryFolded(QByteArrayView name) {
  QString folded;
  folded.reserve(name.size());
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != ' ' && c != '-' && c != '.' && c != ',' && c != '(' && c != ')') {
      return NameRule::PlaceFolded(QString::fromUtf8(name));
    }
    if (c == ' ' && (folded.isEmpty() || folded.back() == u' ')) continue;
    folded += QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
  if (folded.endsWith(u' ')) folded.chop(1);
  return folded;
}

bool LatinLettersOnly(const QString& plain) {
  for (const QChar c : plain) {
    if (c.isLetter() && c.script() != QChar::Script_Latin) return false;
    if (c.isDigit()) return false;
  }
  return true;
}

// The file of other names, opened once for the program folder it lies in; a folder changed
// (a test's own) opens its own. Used by the thread that opened it alone, as every connection.
struct OtherNamesFile {
  QString path;
  QThread* thread = nullptr;
  std::unique_ptr<Database> db;
};

const Database* OtherNamesDatabase() {
  static OtherNamesFile* file = new OtherNamesFile;  // lives to the end of the program
  const QString path = NameMatch::OtherNamesPath();
  const bool same = file->path == path && file->thread == QThread::currentThread();
  if (same && file->db) return file->db.get();
  // A file missing is looked for again at each look-up, told once.
  if (!QFileInfo::exists(path)) {
    if (!same) qCWarning(lcNameMatch) << "No other names of places: the file" << path << "is missing";
    file->path = path;
    file->thread = QThread::currentThread();
    file->db.reset();
    return nullptr;
  }
  file->path = path;
  file->thread = QThread::currentThread();
  try {
    file->db = std::make_unique<Database>(Database::OpenReadOnly(path));
    if (!file->db->HasTable(QStringLiteral("OtherName"))) throw DatabaseError("it holds no table OtherName");
  } catch (const std::exception& error) {
    if (!same) qCWarning(lcNameMatch) << "No other names of places: the file" << path << "cannot be read:" << error.what();
    file->db.reset();
  }
  return file->db.get();
}

}  // namespace

namespace NameMatch {

QString Loose(const QString& name) { return LooseOfFolded(NameRule::PlaceFolded(name)); }

bool MayBeOtherName(const QString& typed) {
  const QString stored = NameRule::Stored(typed);
  if (stored.isEmpty()) return false;
  bool small = false;
  for (const QChar c : stored) small = small || c.isLower();
  return small && LatinLettersOnly(NameRule::PlainLetters(stored));
}

QString OtherNamesPath() { return ProgramFolder::FindFile(ProgramFolder::PathOf({"EPHE", "COMMON", "NAMES.Dat"})); }

QList<OtherPlace> OtherPlaces(const QString& typed) {
  QList<OtherPlace> found;
  if (!LatinLettersOnly(NameRule::PlainLetters(typed))) return found;
  const QString key = Loose(typed);
  const Database* db = key.isEmpty() ? nullptr : OtherNamesDatabase();
  if (!db) return found;
  // A read that fails here is told as the look-up's failure: taken for "no other name", it
  // would let Enter complete the text to another place ("Kashi" to Kashipur) without a word.
  QSqlQuery rows = db->Execute(QStringLiteral("SELECT p.Country, p.City FROM OtherName o JOIN Place p ON p.Id = o.Place "
                                              "WHERE o.Key = ? ORDER BY o.Place"),
                               {key});
  while (SqlRunner::NextRow(rows)) found.append({rows.value(0).toString(), rows.value(1).toString()});
  return found;
}

const CountryNames& WrittenCountryNames() {
  static const CountryNames names = [] {
    CountryNames read;
    QFile file(QStringLiteral(":/atlas/country-names.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
      qCWarning(lcNameMatch) << "The names people write for countries could not be read:" << file.errorString();
      return read;
    }
    const QByteArray bytes = file.readAll();
    QSet<QString> begun;
    read.countries.reserve(bytes.count('\n'));
    // The first line names the columns: Name, Country, Kind.
    for (qsizetype at = bytes.indexOf('\n') + 1; at > 0 && at < bytes.size();) {
      qsizetype end = bytes.indexOf('\n', at);
      if (end < 0) end = bytes.size();
      const QByteArrayView line(bytes.constData() + at, end - at);
      at = end + 1;
      const qsizetype name = line.indexOf('\t');
      const qsizetype country = name < 0 ? -1 : line.indexOf('\t', name + 1);
      if (country < 0 || line.indexOf('\t', country + 1) >= 0) continue;
      const QString folded = CountryFolded(line.first(name));
      const QString listed = QString::fromUtf8(line.sliced(name + 1, country - name - 1)).trimmed();
      if (folded.isEmpty() || listed.isEmpty()) continue;
      QStringList& countries = read.countries[folded];
      if (!countries.contains(listed)) countries.append(listed);
      if (line.sliced(country + 1).trimmed() == "name") begun.insert(folded);
    }
    read.begun.assign(begun.cbegin(), begun.cend());
    std::sort(read.begun.begin(), read.begun.end());
    return read;
  }();
  return names;
}

QStringList CountriesWrittenAs(const QString& typed) {
  return WrittenCountryNames().countries.value(NameRule::PlaceFolded(typed));
}

QStringList Successors(const QString& typed) {
  const QStringList countries = CountriesWrittenAs(typed);
  return countries.size() > 1 ? countries : QStringList();
}

}  // namespace NameMatch

// ---- The atlas's look-ups by name ----

namespace {

// Of the places from `first` on whose folded name is `folded` (twins of an older file), the
// one spelled as typed, else the first stored: as a typed country finds its twin.
template <typename Entries, typename Iterator>
Iterator TwinSpelledAsTyped(const Entries& places, Iterator first, Iterator end, const QString& folded,
                            const QString& typed) {
  const QString spelled = NameRule::Stored(typed);
  for (auto it = first; it != end && places[*it].folded == folded; ++it) {
    if (places[*it].name == spelled) return it;
  }
  return first;
}

}  // namespace

const Atlas::Names::PlaceEntry* Atlas::Names::Whole(qint64 owner, const QString& typed, QString* otherName) const {
  const QString folded = NameRule::PlaceFolded(typed);
  if (folded.isEmpty() || owner == 0) return nullptr;
  if (const auto [first, end] = Range(owner, folded); first != end && places[*first].folded == folded) {
    return &places[*TwinSpelledAsTyped(places, first, end, folded, typed)];
  }
  // The loose key keeps a name's first letter, so only the places of that first letter (and
  // the few whose name begins with an apostrophe) can bear it.
  const QString key = LooseOfFolded(folded);
  if (key.isEmpty()) return nullptr;
  const PlaceEntry* loose = nullptr;
  for (const QString& letter : {key.left(1), QStringLiteral("'")}) {
    const auto [first, end] = Range(owner, letter);
    for (auto it = first; it != end && places[*it].folded.startsWith(letter); ++it) {
      const PlaceEntry& place = places[*it];
      if ((!loose || place.key < loose->key) && LooseOfFolded(place.folded) == key) loose = &place;
    }
  }
  if (loose) return loose;
  const Country* country = CountryOf(owner);
  if (!country) return nullptr;
  const QString countryFolded = NameRule::PlaceFolded(country->name);
  for (const NameMatch::OtherPlace& other : NameMatch::OtherPlaces(typed)) {
    if (NameRule::PlaceFolded(other.country) != countryFolded) continue;
    const QString city = NameRule::PlaceFolded(other.city);
    const auto [first, end] = Range(owner, city);
    if (first == end || places[*first].folded != city) continue;
    if (otherName) *otherName = NameRule::Stored(typed);
    return &places[*TwinSpelledAsTyped(places, first, end, city, other.city)];
  }
  return nullptr;
}

const Atlas::Country* Atlas::Names::Meant(const QString& typed) const {
  if (const Country* listed = Named(typed)) return listed;
  const QStringList written = NameMatch::CountriesWrittenAs(typed);
  return written.size() == 1 ? Named(written.front()) : nullptr;
}

std::optional<QString> Atlas::CountryWrittenAs(const QString& typed) {
  const QStringList written = NameMatch::CountriesWrittenAs(typed);
  if (written.size() != 1) return std::nullopt;
  return written.front();
}

std::optional<Atlas::Country> Atlas::CountryNamed(const QString& typed) {
  const Country* country = Current().Meant(typed);
  if (!country) return std::nullopt;
  return *country;
}

QList<Atlas::Country> Atlas::CountriesNamed(const QString& typed) {
  const Names& names = Current();
  QList<Country> list;
  QString folded = NameRule::PlaceFolded(typed);
  if (folded.isEmpty()) return list;
  // Where no country bears the name, the twins of the country a name people write names.
  if (!names.countriesByFold.contains(folded)) {
    const std::optional<QString> written = CountryWrittenAs(typed);
    if (!written) return list;
    folded = NameRule::PlaceFolded(*written);
  }
  // Twins of one folded name stand in the list in the order stored.
  for (int i : names.countriesByFold.value(folded)) list.append(names.countries[i]);
  return list;
}

std::optional<Atlas::Country> Atlas::CountryBeginningWith(const QString& typed) {
  const Names& names = Current();
  // A name people write, typed in full, is their country before a listed name it begins: "UK"
  // is the United Kingdom, not Ukraine.
  if (const Country* country = names.Meant(typed)) return *country;
  const QString folded = NameRule::PlaceFolded(typed);
  if (folded.isEmpty()) return std::nullopt;
  for (int i : names.order) {
    if (names.countryFolded[i].startsWith(folded)) return names.countries[i];
  }
  const std::vector<QString>& begun = NameMatch::WrittenCountryNames().begun;
  for (auto it = std::lower_bound(begun.begin(), begun.end(), folded); it != begun.end() && it->startsWith(folded);
       ++it) {
    const QStringList countries = NameMatch::WrittenCountryNames().countries.value(*it);
    if (const Country* country = countries.size() == 1 ? names.Named(countries.front()) : nullptr) return *country;
  }
  return std::nullopt;
}

std::optional<Atlas::Place> Atlas::PlaceNamed(const QString& typed, qint64 country) {
  const Names& names = Current();
  QString otherName;
  const Names::PlaceEntry* entry = names.Whole(country, typed, &otherName);
  if (!entry) return std::nullopt;
  std::optional<Place> place = ReadPlace(entry->key);
  if (place) place->otherName = otherName;
  return place;
}

std::optional<Atlas::Place> Atlas::PlaceBeginningWith(const QString& typed, qint64 country) {
  if (std::optional<Place> named = PlaceNamed(typed, country)) return named;
  const Names& names = Current();
  const QString folded = NameRule::PlaceFolded(typed);
  if (country == 0) return std::nullopt;
  const auto [first, end] = names.Range(country, folded);
  if (first == end || !names.places[*first].folded.startsWith(folded)) return std::nullopt;
  // No place bears the name: the first stored of those it begins, the one the atlas puts first.
  qint64 stored = names.places[*first].key;
  for (auto it = first; it != end && names.places[*it].folded.startsWith(folded); ++it) {
    stored = std::min(stored, names.places[*it].key);
  }
  return ReadPlace(stored);
}

QList<Atlas::PlaceName> Atlas::PlacesNamed(const QString& typed) {
  const Names& names = Current();
  const QString folded = NameRule::PlaceFolded(typed);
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
