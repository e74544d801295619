// SPDX-License-Identifier: GPL-3.0-or-later
// A file of other names of places (EPHE/COMMON/NAMES.Dat) of the shape the program reads,
// written by a test for the places it names, and the same file cut or lacking a column.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "persons/NameMatch.h"
#include "platform/Database.h"
#include "support/ProgramFixture.h"

// Where the program reads the names file in a test's program folder.
inline QString NamesFilePath(const ProgramFixture& program) {
  return program.Path(QStringLiteral("EPHE/COMMON/NAMES.Dat"));
}

// A place as the names file holds it, with the other names that find it.
struct NamedPlace {
  QString country;
  QString city;
  double latitude = 0;   // north
  double longitude = 0;  // east
  qint64 people = 0;
  QStringList otherNames;
};

// Writes the file at `path` anew; each place's Id is its position, from 1, as the builder
// numbers a place by its line of the atlas. `withPoints` false leaves out Lat and Lon, as the
// file of an older builder.
inline void WriteNamesFile(const QString& path, const QList<NamedPlace>& places, bool withPoints = true) {
  QFile::remove(path);
  QDir().mkpath(QFileInfo(path).path());
  Database db = Database::Create(path);
  db.Execute(withPoints ? QStringLiteral("CREATE TABLE Place (Id INTEGER PRIMARY KEY, Country TEXT, City TEXT, Lat REAL, "
                                         "Lon REAL, People INTEGER)")
                        : QStringLiteral("CREATE TABLE Place (Id INTEGER PRIMARY KEY, Country TEXT, City TEXT)"));
  db.Execute(QStringLiteral("CREATE TABLE OtherName (Key TEXT, Place INTEGER)"));
  db.Execute(QStringLiteral("CREATE INDEX PlaceName ON Place (Country, City)"));
  db.Execute(QStringLiteral("CREATE INDEX OtherNameKey ON OtherName (Key)"));
  qint64 id = 0;
  for (const NamedPlace& place : places) {
    ++id;
    if (withPoints) {
      db.Execute(QStringLiteral("INSERT INTO Place VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, place.country, place.city, place.latitude, place.longitude, place.people});
    } else {
      db.Execute(QStringLiteral("INSERT INTO Place VALUES (?, ?, ?)"), {id, place.country, place.city});
    }
    for (const QString& name : place.otherNames) {
      db.Execute(QStringLiteral("INSERT INTO OtherName VALUES (?, ?)"), {NameMatch::Loose(name), id});
    }
  }
}

// The file cut to the first half of its bytes, as a copy broken off partway leaves it.
inline void CutToHalf(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadWrite)) file.resize(file.size() / 2);
}

// The file with a page of zeros more than its header counts, as a copy that wrote past its end
// leaves it: the database still opens and answers.
inline void GrowByAPage(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::Append)) file.write(QByteArray(4096, '\0'));
}

// Every page of the file but its first (which holds the tables' definitions, so that the file
// still opens and its statements prepare) overwritten, its size unchanged: a look-up's read meets
// the damage.
inline void SpoilAllButTheFirstPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  const QByteArray header = file.read(18);
  const int pageSize = (static_cast<unsigned char>(header.at(16)) << 8) | static_cast<unsigned char>(header.at(17));
  file.seek(pageSize);
  file.write(QByteArray(file.size() - pageSize, '\xA5'));
}
