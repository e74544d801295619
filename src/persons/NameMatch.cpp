// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/NameMatch.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>

#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/ProgramFolder.h"
#include "platform/SqlRunner.h"

Q_LOGGING_CATEGORY(lcNameMatch, "vantrel.atlas.names")

namespace {

bool PartsWords(QChar c) { return c == u' ' || c == u'-' || c == u'\'' || c == u'.'; }

// The word a loose key holds for a word of the name: each group's shortest.
QStringView LooseWord(QStringView word) {
  struct Same {
    QStringView word;
    QStringView key;
  };
  static constexpr Same same[] = {
      {u"saint", u"st"},   {u"sainte", u"st"}, {u"sankt", u"st"},   {u"sint", u"st"},   {u"ste", u"st"},
      {u"mount", u"mt"},   {u"fort", u"ft"},   {u"ciudad", u"cd"},  {u"santa", u"sta"}, {u"santo", u"sto"},
      {u"puerto", u"pto"}, {u"general", u"gral"},
  };
  if (word.size() < 3 || word.size() > 7) return word;
  for (const Same& s : same) {
    if (s.word == word) return s.key;
  }
  return word;
}

// The words of a folded name, as the loose key reads them, each given to `take`. Run for every
// place of a first letter at a look-up: no word is copied.
template <typename Take>
void ForLooseWords(const QString& folded, bool comma, Take take) {
  qsizetype start = 0;
  for (qsizetype i = 0; i <= folded.size(); ++i) {
    if (i < folded.size() && !PartsWords(folded[i]) && !(comma && folded[i] == u',')) continue;
    if (i > start) take(LooseWord(QStringView(folded).sliced(start, i - start)));
    start = i + 1;
  }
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

// The word a short word of a country's name on records stands for, else the word itself.
QStringView CountryWord(QStringView word) {
  struct Short {
    QStringView word;
    QStringView meant;
  };
  static constexpr Short shorts[] = {
      {u"rep", u"republic"}, {u"dem", u"democratic"}, {u"n", u"north"}, {u"s", u"south"}, {u"&", u"and"},
  };
  for (const Short& s : shorts) {
    if (s.word == word) return s.meant;
  }
  return word;
}

// CountryKey of a name already folded.
QString CountryKeyOfFolded(const QString& folded) {
  QStringList words;
  // "&" is a word of its own however it is spaced ("Trinidad&Tobago").
  const QString spaced = folded.contains(u'&') ? QString(folded).replace(u'&', QStringLiteral(" & ")) : folded;
  ForLooseWords(spaced, true, [&words](QStringView word) {
    if (word != QStringView(u"the")) words << CountryWord(word).toString();
  });
  std::sort(words.begin(), words.end());
  return words.join(u' ');
}

// The words of a folded name as written, each given to `take` with whether a full stop
// follows it.
template <typename Take>
void ForWrittenWords(QStringView folded, Take take) {
  qsizetype start = 0;
  for (qsizetype i = 0; i <= folded.size(); ++i) {
    if (i < folded.size() && !PartsWords(folded[i])) continue;
    if (i > start) take(folded.sliced(start, i - start), i < folded.size() && folded[i] == u'.');
    start = i + 1;
  }
}

// A word the loose key reads as one of its groups ("St", "Saint", "Mt"): never a short word.
bool GroupWord(QStringView word) {
  static constexpr QStringView keys[] = {u"st", u"mt", u"ft", u"cd", u"sta", u"sto", u"pto", u"gral"};
  return LooseWord(word) != word || std::find(std::begin(keys), std::end(keys), word) != std::end(keys);
}

// Whether the letters of a short word stand in `word` in their order, from its first letter.
bool ShortFor(QStringView cut, QStringView word) {
  if (cut.isEmpty() || word.isEmpty() || cut.front() != word.front()) return false;
  qsizetype at = 0;
  for (const QChar c : word) {
    if (at < cut.size() && cut[at] == c) ++at;
  }
  return at == cut.size();
}

bool LatinLettersOnly(const QString& plain) {
  for (const QChar c : plain) {
    if (c.isLetter() && c.script() != QChar::Script_Latin) return false;
    if (c.isDigit()) return false;
  }
  return true;
}

// ---- The names file ----

// What the program last found of the file: its size and time, so that a file replaced or cut
// while the program runs is judged again, and one found damaged is not opened at every key.
struct Stamp {
  qint64 size = -1;
  qint64 modified = -1;
  bool operator==(const Stamp&) const = default;
};
Stamp StampOf(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// Why the file at `path` is no names file the look-ups can trust by its size, or nothing; its
// tables are judged by preparing the look-ups' statements.
std::optional<QString> NamesFault(const QString& path) {
  // A file cut short still opens, and answers from the pages it kept: its header's count of
  // pages tells it, where the header vouches for that count.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const QByteArray header = file.read(100);
  if (header.size() < 100) return QStringLiteral("it is too short to be a database");
  const auto be = [&header](int at, int bytes) {
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(header[at + i]);
    return value;
  };
  const quint64 pageSize = be(16, 2) == 1 ? 65536 : be(16, 2);
  const bool countVouched = be(24, 4) == be(92, 4) && be(28, 4) != 0;
  if (countVouched && pageSize * be(28, 4) != static_cast<quint64>(file.size())) {
    return QStringLiteral("it holds %1 bytes of the %2 its header counts").arg(file.size()).arg(pageSize * be(28, 4));
  }
  return std::nullopt;
}

// The names file, opened once for the program folder it lies in and as long as it stays as
// found; a folder changed (a test's own) opens its own. Used by the thread that opened it
// alone, as every connection.
struct OtherNamesFile {
  QString path;
  QThread* thread = nullptr;
  Stamp stamp{-2, -2};
  std::unique_ptr<Database> db;
  // The places of a key, a statement of many rows prepared once at open (which proves the
  // tables hold what the look-ups read; a place's people is read by the connection's own kept
  // statement, Database::FirstValue). It holds the connection, so it goes first (Shut).
  std::unique_ptr<QSqlQuery> placesOfKey;
  // Found missing or damaged at this stamp: not opened again until the file changes.
  bool failed = false;
  // A read failed: the file is opened again at the next look-up (the disk's failure of a moment).
  bool retry = false;
  // The user is to be told of the failure; and the file as it was when last told, so that a
  // file that keeps failing is told once.
  bool untold = false;
  Stamp told{-3, -3};
};
OtherNamesFile& NamesFile() {
  static OtherNamesFile* file = new OtherNamesFile;  // lives to the end of the program
  return *file;
}

void Shut(OtherNamesFile& file) {
  file.placesOfKey.reset();
  file.db.reset();
}

// A statement of the look-ups prepared on the file's connection; nothing where the file's
// tables lack what it reads, with the engine's words in `why`.
std::unique_ptr<QSqlQuery> Prepared(const Database& db, const QString& sql, QString& why) {
  auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(db.ConnectionName(), false));
  query->setForwardOnly(true);
  if (query->prepare(sql)) return query;
  why = query->lastError().text();
  return nullptr;
}

// Runs a kept statement with these values; a failure throws as any read does.
QSqlQuery& Run(QSqlQuery& query, const QVariantList& values) {
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
  if (!query.exec()) throw SqlRunner::RunFailure(query.lastError(), query.lastQuery(), query.driver());
  return query;
}

void NamesFailed(OtherNamesFile& file, const QString& why) {
  if (!file.failed) {
    qCWarning(lcNameMatch).noquote() << QStringLiteral("No other names of places: the file %1 %2")
                                            .arg(QDir::toNativeSeparators(file.path), why);
  }
  if (!(file.told == file.stamp)) file.untold = true;
  file.failed = true;
  Shut(file);
}

OtherNamesFile* OtherNamesDatabase() {
  OtherNamesFile& file = NamesFile();
  const QString path = NameMatch::OtherNamesPath();
  const Stamp stamp = StampOf(path);
  if (file.path != path || file.thread != QThread::currentThread()) {
    Shut(file);
    file = OtherNamesFile{};
    file.path = path;
    file.thread = QThread::currentThread();
  }
  if (stamp == file.stamp && !file.retry && (file.db || file.failed)) return file.db ? &file : nullptr;
  // The file is new, or changed since it was opened or found wanting: judged anew.
  Shut(file);
  file.retry = false;
  if (!(stamp == file.stamp)) file.failed = false;
  file.stamp = stamp;
  if (stamp.size < 0) {
    NamesFailed(file, QStringLiteral("is missing"));
    return nullptr;
  }
  try {
    auto db = std::make_unique<Database>(Database::OpenReadOnly(path));
    if (const std::optional<QString> fault = NamesFault(path)) {
      db.reset();
      NamesFailed(file, QStringLiteral("cannot be used: ") + *fault);
      return nullptr;
    }
    QString why;
    auto placesOfKey = Prepared(*db,
                                QStringLiteral("SELECT p.Country, p.City, p.Lat, p.Lon, p.People FROM OtherName o "
                                               "JOIN Place p ON p.Id = o.Place WHERE o.Key = ? ORDER BY o.Place"),
                                why);
    if (!placesOfKey) {
      db.reset();
      NamesFailed(file, QStringLiteral("cannot be used: ") + why);
      return nullptr;
    }
    file.db = std::move(db);
    file.placesOfKey = std::move(placesOfKey);
    file.failed = false;
    file.untold = false;
  } catch (const std::exception& error) {
    NamesFailed(file, QStringLiteral("cannot be read: ") + QString::fromUtf8(error.what()));
  }
  return file.db ? &file : nullptr;
}

// A read of the names file, and whether it was made whole; one that fails is as no file, and
// the file is opened again at the next look-up.
bool ReadNames(const std::function<void(OtherNamesFile&)>& step) {
  OtherNamesFile* opened = OtherNamesDatabase();
  if (!opened) return false;
  try {
    step(*opened);
    return true;
  } catch (const std::exception& error) {
    OtherNamesFile& file = NamesFile();
    NamesFailed(file, QStringLiteral("could not be read: ") + QString::fromUtf8(error.what()));
    file.retry = true;
    return false;
  }
}

}  // namespace

namespace NameMatch {

QString Loose(const QString& name) { return LooseOfFolded(NameRule::PlaceFolded(name)); }

QString LooseOfFolded(const QString& folded) {
  QString key;
  key.reserve(folded.size());
  ForLooseWords(folded, false, [&key](QStringView word) { key += word; });
  return key;
}

bool LooseOfFoldedIs(const QString& folded, QStringView key) {
  qsizetype at = 0;
  bool same = true;
  ForLooseWords(folded, false, [&](QStringView word) {
    same = same && key.size() - at >= word.size() && key.sliced(at, word.size()) == word;
    if (same) at += word.size();
  });
  return same && at == key.size();
}

QString CountryKey(const QString& name) { return CountryKeyOfFolded(NameRule::PlaceFolded(name)); }

QString Unpunctuated(const QString& folded) {
  QString key;
  key.reserve(folded.size());
  for (const QChar c : folded) {
    if (!PartsWords(c)) key += c;
  }
  return key;
}

bool UnpunctuatedBegins(const QString& folded, QStringView begun) {
  qsizetype at = 0;
  for (qsizetype i = 0; i < folded.size() && at < begun.size(); ++i) {
    if (PartsWords(folded[i])) continue;
    if (folded[i] != begun[at]) return false;
    ++at;
  }
  return at == begun.size();
}

std::vector<TypedWord> CutWords(const QString& typed) {
  std::vector<TypedWord> words;
  bool anyCut = false;
  ForWrittenWords(NameRule::PlaceFolded(typed), [&](QStringView word, bool stop) {
    const bool cut = stop && !GroupWord(word);
    anyCut = anyCut || cut;
    words.push_back({word.toString(), cut});
  });
  if (!anyCut) words.clear();
  return words;
}

bool CutWordsAre(const QString& folded, const std::vector<TypedWord>& words) {
  size_t at = 0;
  bool same = true;
  ForWrittenWords(folded, [&](QStringView word, bool) {
    if (!same) return;
    if (at >= words.size()) {
      same = false;
      return;
    }
    const TypedWord& typed = words[at++];
    same = typed.cut ? ShortFor(typed.word, word) : LooseWord(typed.word) == LooseWord(word);
  });
  return same && at == words.size();
}

qsizetype LetterCount(const QString& typed) {
  const QString key = Loose(typed);
  return std::count_if(key.cbegin(), key.cend(), [](QChar c) { return c.isLetter(); });
}

bool MayBeOtherName(const QString& typed) {
  const QString stored = NameRule::Stored(typed);
  if (stored.isEmpty()) return false;
  bool small = false;
  for (const QChar c : stored) small = small || c.isLower();
  return small && LatinLettersOnly(NameRule::PlainLetters(stored));
}

QString OtherNamesPath() { return ProgramFolder::FindFile(ProgramFolder::PathOf({"EPHE", "COMMON", "NAMES.Dat"})); }

std::optional<QList<OtherPlace>> OtherPlaces(const QString& typed) {
  QList<OtherPlace> found;
  if (!LatinLettersOnly(NameRule::PlainLetters(typed))) return found;
  const QString key = Loose(typed);
  if (key.isEmpty()) return found;
  const bool whole = ReadNames([&](OtherNamesFile& file) {
    QList<OtherPlace> read;
    QSqlQuery& rows = Run(*file.placesOfKey, {key});
    while (SqlRunner::NextRow(rows)) {
      read.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toDouble(),
                   rows.value(3).toDouble(), rows.value(4).toLongLong()});
    }
    // Let go of the rows at once, as every read of ours does.
    rows.finish();
    found = std::move(read);
  });
  if (!whole) return std::nullopt;
  return found;
}

std::optional<qint64> PeopleOf(const QString& country, const QString& city) {
  std::optional<qint64> people;
  ReadNames([&](OtherNamesFile& file) {
    const std::optional<QVariant> value = file.db->FirstValue(
        QStringLiteral("SELECT People FROM Place WHERE Country = ? AND City = ? ORDER BY Id LIMIT 1"), {country, city});
    if (value) people = value->toLongLong();
  });
  return people;
}

std::optional<QString> OtherNamesNotice() {
  OtherNamesFile& file = NamesFile();
  if (!file.failed || !file.untold) return std::nullopt;
  file.untold = false;
  file.told = file.stamp;
  return QStringLiteral("Other names of places (such as Danzig for Gdansk) cannot be looked up: the program's file %1 "
                        "is missing or damaged. Places are found by their own names.")
      .arg(QDir::toNativeSeparators(file.path));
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
      if (countries.isEmpty()) read.order.push_back(folded);
      if (!countries.contains(listed)) countries.append(listed);
      if (line.sliced(country + 1).trimmed() == "name") begun.insert(folded);
    }
    read.begun.assign(begun.cbegin(), begun.cend());
    std::sort(read.begun.begin(), read.begun.end());
    return read;
  }();
  return names;
}

const QHash<QString, QStringList>& WrittenCountryKeys() {
  // Made at the first name written otherwise than the file writes it, in the file's order: a
  // key two names of different countries share stands for neither.
  static const QHash<QString, QStringList> keys = [] {
    const CountryNames& names = WrittenCountryNames();
    QHash<QString, QStringList> made;
    QSet<QString> shared;
    for (const QString& folded : names.order) {
      const QString key = CountryKeyOfFolded(folded);
      const QStringList& countries = names.countries[folded];
      const auto known = made.constFind(key);
      if (known == made.cend()) {
        made.insert(key, countries);
      } else if (*known != countries) {
        shared.insert(key);
      }
    }
    for (const QString& key : shared) made.remove(key);
    return made;
  }();
  return keys;
}

QStringList CountriesWrittenAs(const QString& typed) {
  const CountryNames& names = WrittenCountryNames();
  const QString folded = NameRule::PlaceFolded(typed);
  if (const auto found = names.countries.constFind(folded); found != names.countries.cend()) return *found;
  const QString key = CountryKeyOfFolded(folded);
  return key.isEmpty() ? QStringList() : WrittenCountryKeys().value(key);
}

QStringList Successors(const QString& typed) {
  const QStringList countries = CountriesWrittenAs(typed);
  return countries.size() > 1 ? countries : QStringList();
}

}  // namespace NameMatch
