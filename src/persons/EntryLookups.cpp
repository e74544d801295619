// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/EntryLookups.h"

#include <QSqlQuery>
#include <algorithm>

#include "persons/Atlas.h"
#include "persons/EntryRules.h"
#include "persons/PersonKeys.h"
#include "platform/Database.h"
#include "platform/SqlRunner.h"

namespace EntryLookups {

namespace {

// The condition that keeps the rows of one list.
QString SexCondition(SexFilter sex) {
  return sex == SexFilter::Boys    ? QStringLiteral("Sex = 1")
         : sex == SexFilter::Girls ? QStringLiteral("Sex <> 1")
                                   : QStringLiteral("1");
}

// The rows of a name query, reversed when the query read them from the end.
NamePage ReadNames(QSqlQuery rows, bool backwards) {
  NamePage page;
  while (SqlRunner::NextRow(rows)) {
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

std::optional<QString> FirstPersonName(const Database& db) {
  const std::optional<QVariant> name =
      db.FirstValue(QStringLiteral("SELECT Name FROM Person ORDER BY Name, rowid LIMIT 1"));
  if (!name) return std::nullopt;
  return name->toString();
}

Recordset PersonsBeginningWith(const Database& db, const QString& typed, int limit) {
  const QString text = PersonKeys::Folded(typed);
  // Each part walks an index for a few rows only, however many persons are stored: the exact
  // name in the order stored, then the rest of the names from the text on, up to where no
  // folded name that begins with it can lie (U+10FFFF, a code point no name holds, bounds the
  // stretch); the names that are not plain in the connection's index of folded names, the
  // plain ones in the file's index on Name, where a plain name's small letters are its folded
  // form.
  const QString plain = PersonKeys::PlainName(QStringLiteral("p.Name"));
  const QString folded = text.isEmpty() ? QString() : QStringLiteral(" AND k.folded < ?");
  const QString named = text.isEmpty() ? QString() : QStringLiteral(" AND p.Name < ? COLLATE NOCASE");
  const QString sql =
      QStringLiteral("SELECT * FROM ("
                     "SELECT * FROM (SELECT 0 AS LookupPart, k.row AS LookupKey, k.folded AS LookupName, p.* "
                     "FROM %1 k JOIN main.Person p ON p.rowid = k.row "
                     "WHERE k.folded = ? ORDER BY k.row LIMIT ?) "
                     "UNION ALL "
                     "SELECT * FROM (SELECT 0, p.rowid, lower(p.Name), p.* FROM main.Person p "
                     "WHERE p.Name = ? COLLATE NOCASE AND %2 ORDER BY p.rowid LIMIT ?) "
                     "UNION ALL "
                     "SELECT * FROM (SELECT 1, k.row, k.folded, p.* FROM %1 k JOIN main.Person p ON p.rowid = k.row "
                     "WHERE k.folded > ?%3 ORDER BY k.folded, k.row LIMIT ?) "
                     "UNION ALL "
                     "SELECT * FROM (SELECT 1, p.rowid, lower(p.Name), p.* FROM main.Person p "
                     "WHERE p.Name > ? COLLATE NOCASE%4 AND %2 ORDER BY p.Name COLLATE NOCASE, p.rowid LIMIT ?)) "
                     "ORDER BY LookupPart, LookupName, LookupKey LIMIT ?")
          .arg(QLatin1String(PersonKeys::kTable), plain, folded, named);
  const QString end = text + QString::fromUcs4(U"\U0010FFFF");
  QVariantList params = {text, limit, text, limit, text};
  if (!text.isEmpty()) params << end;
  params << limit << text;
  if (!text.isEmpty()) params << end;
  params << limit << limit;
  Recordset found;
  PersonKeys::InOneRead(db, [&] { found = db.OpenQuery(sql, params); });
  return found;
}

}  // namespace EntryLookups
