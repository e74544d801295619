// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/EntryLookups.h"

#include <QSqlQuery>
#include <algorithm>

#include "persons/Atlas.h"
#include "persons/EntryRules.h"
#include "platform/Database.h"

namespace EntryLookups {

namespace {

QStringList FirstColumn(QSqlQuery query) {
  QStringList names;
  while (query.next()) names << query.value(0).toString();
  return names;
}

CityRow CityOf(const Recordset& r) {
  auto t = [&r](const char* column) { return r.Text(QString::fromLatin1(column)); };
  return {t("City"), t("Lat"), t("Longy"), t("NOSO"), t("EaWe"), t("Country"), t("GMTDIFF")};
}

// Every country, in the order given (an ORDER BY list of the program's own).
QList<CountryRow> Countries(const Database& db, const QString& order) {
  // Some 250 rows: read whole, they are compared here, where every letter folds.
  QSqlQuery rows = db.Execute(QStringLiteral("SELECT Name, GMTDIF, rowid FROM Country ORDER BY ") + order);
  QList<CountryRow> countries;
  while (rows.next()) {
    countries.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toLongLong()});
  }
  return countries;
}

// The condition that keeps the rows of one list.
QString SexCondition(SexFilter sex) {
  return sex == SexFilter::Boys    ? QStringLiteral("Sex = 1")
         : sex == SexFilter::Girls ? QStringLiteral("Sex <> 1")
                                   : QStringLiteral("1");
}

// The rows of a name query, reversed when the query read them from the end.
NamePage ReadNames(QSqlQuery rows, bool backwards) {
  NamePage page;
  while (rows.next()) {
    page.names << rows.value(0).toString();
    page.keys << rows.value(1).toLongLong();
  }
  if (backwards) {
    std::reverse(page.names.begin(), page.names.end());
    std::reverse(page.keys.begin(), page.keys.end());
  }
  return page;
}

}  // namespace

QString BeginsWith(const QString& text) {
  QString pattern;
  pattern.reserve(text.size() + 4);
  for (const QChar c : text) {
    if (c == u'\\' || c == u'%' || c == u'_') pattern += u'\\';
    pattern += c;
  }
  return pattern + u'%';
}

NamePage PersonNamesAfter(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit) {
  // The index on Name holds (Name, rowid) in this order, so a page starts where the last one
  // ended without counting the rows before it.
  return ReadNames(db.Execute(QStringLiteral("SELECT Name, rowid FROM Person WHERE %1 AND (Name, rowid) > (?, ?) "
                                             "ORDER BY Name, rowid LIMIT ?")
                                  .arg(SexCondition(sex)),
                              {key == 0 || name.isNull() ? QStringLiteral("") : name, key == 0 ? -1 : key, limit}),
                   false);
}

NamePage PersonNamesBefore(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit) {
  return ReadNames(db.Execute(QStringLiteral("SELECT Name, rowid FROM Person WHERE %1 AND (Name, rowid) < (?, ?) "
                                             "ORDER BY Name DESC, rowid DESC LIMIT ?")
                                  .arg(SexCondition(sex)),
                              {name.isNull() ? QStringLiteral("") : name, key, limit}),
                   true);
}

qint64 CountPersonNames(const Database& db, SexFilter sex) {
  const std::optional<QVariant> count =
      db.FirstValue(QStringLiteral("SELECT COUNT(*) FROM Person WHERE %1").arg(SexCondition(sex)));
  return count ? count->toLongLong() : 0;
}

NamePage PersonNamesAt(const Database& db, SexFilter sex, qint64 first, int limit, qint64 count) {
  first = std::clamp<qint64>(first, 0, count);
  const qint64 end = std::min(count, first + limit);
  if (end <= first) return {};
  // The index is walked from the nearer end: OFFSET steps over every row it skips.
  const bool fromEnd = count - end < first;
  return ReadNames(db.Execute(QStringLiteral("SELECT Name, rowid FROM Person WHERE %1 ORDER BY Name %2, rowid %2 "
                                             "LIMIT ? OFFSET ?")
                                  .arg(SexCondition(sex), fromEnd ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                              {end - first, fromEnd ? count - end : first}),
                   fromEnd);
}

QString FoldedName(const QString& name) { return Atlas::Folded(name); }

QString StoredName(const QString& typed) { return Atlas::Stored(typed); }

std::optional<QString> NameRefusal(const QString& stored, const QString& kind) { return Atlas::Refusal(stored, kind); }

QList<CountryRow> CountriesNamed(const Database& db, const QString& name) {
  const QString folded = FoldedName(name);
  QList<CountryRow> named;
  for (const CountryRow& country : Countries(db, QStringLiteral("rowid"))) {
    if (FoldedName(country.Name) == folded) named.append(country);
  }
  return named;
}

CityCondition CitiesIn(const Database& db, const QString& country) {
  if (CountriesNamed(db, country).size() > 1) return {QStringLiteral("Country = ? COLLATE BINARY"), {country}};
  // The column takes spellings that differ in A to Z alone for one (NOCASE). One spelling of
  // each such group is read, a step along the index on Country per group rather than row by
  // row, and stands in the condition for its group.
  QSqlQuery rows = db.Execute(QStringLiteral(
      "WITH RECURSIVE Spelling(Name) AS (SELECT MIN(Country) FROM City UNION ALL "
      "SELECT (SELECT MIN(Country) FROM City WHERE Country > Spelling.Name) FROM Spelling WHERE Spelling.Name IS NOT NULL) "
      "SELECT Name FROM Spelling WHERE Name IS NOT NULL"));
  const QString folded = FoldedName(country);
  QStringList marks;
  QVariantList spellings;
  while (rows.next()) {
    const QString spelling = rows.value(0).toString();
    if (FoldedName(spelling) != folded) continue;
    marks << QStringLiteral("?");
    spellings << spelling;
  }
  if (spellings.isEmpty()) return {QStringLiteral("0"), {}};
  return {QStringLiteral("Country IN (%1)").arg(marks.join(QStringLiteral(", "))), spellings};
}

QStringList CountryNames(const Database& db) {
  return FirstColumn(db.Execute(QStringLiteral("SELECT Name FROM Country ORDER BY Name, rowid")));
}

QStringList CityNames(const Database& db, const QString& country) {
  const CityCondition in = CitiesIn(db, country);
  return FirstColumn(db.Execute(QStringLiteral("SELECT City FROM City WHERE %1 ORDER BY City, rowid").arg(in.sql), in.values));
}

std::optional<QString> FirstPersonName(const Database& db) {
  const std::optional<QVariant> name =
      db.FirstValue(QStringLiteral("SELECT Name FROM Person ORDER BY Name, rowid LIMIT 1"));
  if (!name) return std::nullopt;
  return name->toString();
}

Recordset PersonsBeginningWith(const Database& db, const QString& typed, int limit) {
  // A null text would bind as SQL NULL, which equals nothing and differs from nothing.
  const QString text = typed.isNull() ? QStringLiteral("") : typed.trimmed();
  // Each part walks the index on Name for a few rows only, however many persons are stored:
  // the exact name in the order stored, then the rest of the names from the text on. The
  // range finds the index's stretch (U+10FFFF, a code point no name holds, bounds it); LIKE
  // keeps only what really begins with the text.
  const QString range = text.isEmpty() ? QString() : QStringLiteral("Name >= ? AND Name < ? AND ");
  const QString sql =
      QStringLiteral("SELECT * FROM ("
                     "SELECT * FROM (SELECT 0 AS LookupPart, rowid AS LookupKey, * FROM Person "
                     "WHERE Name = ? ORDER BY rowid LIMIT ?) "
                     "UNION ALL "
                     "SELECT * FROM (SELECT 1, rowid, * FROM Person "
                     "WHERE %1Name LIKE ? ESCAPE '\\' AND Name <> ? ORDER BY Name, rowid LIMIT ?)) "
                     "ORDER BY LookupPart, Name COLLATE NOCASE, LookupKey LIMIT ?")
          .arg(range);
  QVariantList params = {text, limit};
  if (!text.isEmpty()) params << text << text + QString::fromUcs4(U"\U0010FFFF");
  params << BeginsWith(text) << text << limit << limit;
  return db.OpenQuery(sql, params);
}

std::optional<CityRow> FindCity(const Database& db, const QString& text, const QString& country) {
  const CityCondition in = CitiesIn(db, country);
  const Recordset r = db.OpenQuery(QStringLiteral("SELECT * FROM City WHERE %1 AND City LIKE ? ESCAPE '\\' "
                                                  "ORDER BY City = ? DESC, City, rowid LIMIT 1")
                                       .arg(in.sql),
                                   in.values + QVariantList{BeginsWith(text), text});
  if (r.Eof()) return std::nullopt;
  return CityOf(r);
}

std::optional<CountryRow> FindCountry(const Database& db, const QString& text) {
  // Every name begins with nothing: an empty box would find the first country and its zone.
  if (text.trimmed().isEmpty()) return std::nullopt;
  const QString folded = FoldedName(text);
  std::optional<CountryRow> begins;
  for (const CountryRow& country : Countries(db, QStringLiteral("Name, rowid"))) {
    const QString name = FoldedName(country.Name);
    if (name == folded) return country;
    if (!begins && name.startsWith(folded)) begins = country;
  }
  return begins;
}

std::optional<CountryRow> CountryNamed(const Database& db, const QString& name) {
  const QList<CountryRow> named = CountriesNamed(db, name);
  if (named.isEmpty()) return std::nullopt;
  return named.first();
}

QString CoordinateText(const QString& stored) { return Atlas::CoordinateText(stored); }

QString CoordinateText(int degrees, int minutes) { return Atlas::CoordinateText(degrees, minutes); }

}  // namespace EntryLookups
