// SPDX-License-Identifier: GPL-3.0-or-later
// Exchange files of many persons, sound or made hostile the ways a disk or a fuzzer damages
// them, for the tests and the benchmark of imports.
#pragma once

#include <QFile>
#include <QString>

#include "platform/Database.h"

namespace HostileExchangeFiles {

// The columns every exchange file has, in order.
inline QString PersonColumns() {
  return QStringLiteral("Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, Country, LatDeg, LatMT, TextNS, "
                        "LongDeg, LongMT, TextEW, City, GMTDIFF");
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

// A file of that many persons in a table of the given definition (by default a plain one).
inline void Make(const QString& path, int persons, const QString& definition = {}) {
  QFile::remove(path);
  const Database file = Database::Create(path);
  file.Execute(definition.isEmpty() ? QStringLiteral("CREATE TABLE Person (%1)").arg(PersonColumns()) : definition);
  if (persons > 0) AddPersons(file, persons);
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

// Cuts the file to that share of its length.
inline bool Truncate(const QString& path, double share) {
  QFile file(path);
  return file.resize(static_cast<qint64>(static_cast<double>(file.size()) * share));
}

}  // namespace HostileExchangeFiles
