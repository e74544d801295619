// SPDX-License-Identifier: GPL-3.0-or-later
// Exchange files of many persons, sound or made hostile the ways a disk or a fuzzer damages
// them, for the tests and the benchmark of imports.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QVariantList>

#include "persons/PersonStore.h"
#include "platform/Database.h"

namespace HostileExchangeFiles {

// The columns every exchange file has, in order.
inline QString PersonColumns() {
  return QStringLiteral("Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, Country, LatDeg, LatMT, TextNS, "
                        "LongDeg, LongMT, TextEW, City, GMTDIFF");
}

// Writes the rows (in the order of PersonStore::PersonColumns) as they are into a copy of the
// template at path: for a file no export writes, such as one holding a name too long.
inline void WriteRows(const QString& templatePath, const QString& path, const QList<QVariantList>& rows) {
  QFile::remove(path);
  QFile::copy(templatePath, path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  const Database file = Database::Open(path);
  const QStringList& columns = PersonStore::PersonColumns();
  QStringList marks;
  for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
  for (const QVariantList& row : rows) {
    file.Execute(QStringLiteral("INSERT INTO Person (%1) VALUES (%2)")
                     .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 row);
  }
}

// Adds that many valid persons to the table of those columns (or more), written by the
// database engine itself.
inline void AddPersons(const Database& file, int persons, const QString& table = QStringLiteral("Person")) {
  file.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?) "
                              "INSERT INTO %1 (%2) SELECT 'Person ' || i, 1 + i % 2, 1 + i % 28, 1 + i % 12, "
                              "1900 + i % 200, i % 24, i % 60, 0, 1 + (i % 24) / 12, 'India', i % 90, i % 60, 'N', "
                              "i % 180, i % 60, 'E', 'Place ' || (i % 5000), '+05.30' FROM n")
                   .arg(table, PersonColumns()),
               {persons});
}

// A file of that many persons in a table of the given definition (by default a plain one), of
// SQLite's default page size or the one given.
inline void Make(const QString& path, int persons, const QString& definition = {}, int pageSize = 0) {
  QFile::remove(path);
  const Database file = Database::Create(path);
  if (pageSize > 0) file.Execute(QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
  file.Execute(definition.isEmpty() ? QStringLiteral("CREATE TABLE Person (%1)").arg(PersonColumns()) : definition);
  if (persons > 0) AddPersons(file, persons);
}

// What a huge value in a column is: a text of "A", a NUL and `bytes` letters, whose length
// SQLite's own length() counts as 1, or a blob of `bytes` bytes.
enum class Huge { NulLedText, Blob };

// Puts a huge value into the column of one row (by row key), or of every row for 0. The value
// is made once by the engine and copied into each row, so that making it holds none of it in
// this process, and a file of a gigabyte is made in seconds.
inline void PutHuge(const Database& file, const QString& column, Huge kind, qint64 bytes, qint64 row = 0) {
  file.Execute(QStringLiteral("WITH v(x) AS MATERIALIZED (SELECT %1) UPDATE Person SET %2 = (SELECT x FROM v)%3")
                   .arg(kind == Huge::Blob ? QStringLiteral("zeroblob(?)")
                                           : QStringLiteral("'A' || char(0) || printf('%.*c', ?, 'x')"),
                        column, row > 0 ? QStringLiteral(" WHERE rowid = %1").arg(row) : QString()),
               {bytes});
}

// Reads a b-tree varint at `at`; its length goes to `length`.
inline qint64 Varint(const QByteArray& bytes, qsizetype at, int& length) {
  qint64 value = 0;
  for (length = 1; length <= 8; ++length) {
    const auto byte = static_cast<unsigned char>(bytes[at + length - 1]);
    value = (value << 7) | (byte & 0x7f);
    if (!(byte & 0x80)) return value;
  }
  return (value << 8) | static_cast<unsigned char>(bytes[at + 8]);
}

// Writes a smaller row key into the first cell of a later leaf page of the table, the way
// damage on disk leaves keys out of order: the first leaf page whose first key is at least
// 1000 gets the key 130 (both two bytes long, so the page stays well formed otherwise).
// False when the file has no such page.
inline bool PutKeyOutOfOrder(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QByteArray bytes = file.readAll();
  const auto u16 = [&bytes](qsizetype at) {
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
  };
  qsizetype pageSize = u16(16);
  if (pageSize == 1) pageSize = 65536;
  for (qsizetype page = pageSize; page + pageSize <= bytes.size(); page += pageSize) {
    if (bytes[page] != 0x0d || u16(page + 3) == 0) continue;  // a table's leaf page with cells
    const qsizetype cell = page + u16(page + 8);
    int length = 0;
    Varint(bytes, cell, length);
    const qsizetype keyAt = cell + length;
    if (Varint(bytes, keyAt, length) < 1000 || length != 2) continue;
    bytes[keyAt] = static_cast<char>(0x81);
    bytes[keyAt + 1] = 0x02;
    file.seek(0);
    return file.write(bytes) == bytes.size();
  }
  return false;
}

// Adds that many definitions to the file's schema, each the given statement with its number
// for %1 (a view, a trigger or an index), run as a user's database tool would run them.
inline void AddDefinitions(const Database& file, int count, const QString& statement) {
  file.BeginTransaction();
  for (int i = 1; i <= count; ++i) file.Execute(statement.arg(i));
  file.Commit();
}

// Writes that many view definitions straight into the schema table, as a fuzzer leaves them:
// quick to make in any number, since nothing parses them on the way in. The connection's own
// idea of the schema is stale afterwards; the file is for others to open.
inline void WriteViews(const Database& file, int count) {
  file.Execute(QStringLiteral("PRAGMA writable_schema = ON"));
  file.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?) "
                              "INSERT INTO sqlite_master SELECT 'view', 'v' || i, 'v' || i, 0, "
                              "'CREATE VIEW v' || i || ' AS SELECT * FROM Person' FROM n"),
               {count});
  file.Execute(QStringLiteral("PRAGMA writable_schema = OFF"));
}

// Points the last child of the schema's first page at that page: 1 makes the schema's b-tree
// a loop, a number past the file's pages points out of it. False when the schema is not
// spread over several pages (its first page then has no children).
inline bool PointSchemaAt(const QString& path, quint32 page) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite) || !file.seek(100)) return false;
  if (file.read(1) != QByteArray(1, '\x05') || !file.seek(108)) return false;
  const char bytes[4] = {static_cast<char>(page >> 24), static_cast<char>(page >> 16), static_cast<char>(page >> 8),
                         static_cast<char>(page)};
  return file.write(bytes, 4) == 4;
}

// Cuts the file to that share of its length.
inline bool Truncate(const QString& path, double share) {
  QFile file(path);
  return file.resize(static_cast<qint64>(static_cast<double>(file.size()) * share));
}

}  // namespace HostileExchangeFiles
