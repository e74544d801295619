// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "persons/EntryRules.h"
#include "platform/Database.h"
#include "platform/SqlScript.h"
#include "platform/TsvTable.h"

// A main database of the program's own schema holding a few persons, places and countries
// (the TSV files in lookups/ beside this header) in place of the atlas:
//   persons "Rama" (stored first), "Ram", "Sita" twice (India, then Pakistan), "O'Brien";
//   places Hyderabad of India and of Pakistan, Ujjain; countries India, Pakistan and
//   Atlantis (no GMT difference, no places).
// In memory, or in the file `path` when given, which other connections can open too.
inline Database LookupDatabase(const QString& path = QString()) {
  Database db = path.isEmpty() ? Database::InMemory() : Database::Create(path);
  // The main database's schema is built from these two sources, in this order.
  for (const char* source : {"/common/person.sql", "/common/recos.sql"}) {
    QFile schema(QStringLiteral(VANTREL_DATA_DIR) + QLatin1String(source));
    if (schema.open(QIODevice::ReadOnly)) {
      for (const QString& statement : SqlScript::Split(QString::fromUtf8(schema.readAll()))) db.Execute(statement);
    }
  }
  // Found from the tests' source folder, not __FILE__, which a compiler cache may make relative.
  const QDir here(QStringLiteral(VANTREL_TESTS_DIR "/persons"));
  for (const char* table : {"Person.tsv", "City.tsv", "Country.tsv"}) {
    TsvTable::Load(db, here.filePath(QStringLiteral("lookups/") + QLatin1String(table)));
  }
  return db;
}

// A birth at Ujjain as the entry screen's fields hold it, under the name given.
inline EntryRules::BirthEntry UjjainBirth(const QString& name) {
  EntryRules::BirthEntry e;
  e.name = name;
  e.male = false;
  e.date = QStringLiteral("09/10/1991");
  e.time = QStringLiteral("21.47");
  e.am = false;
  e.place = QStringLiteral("Ujjain");
  e.country = QStringLiteral("India");
  e.gmt = QStringLiteral("+05.30");
  e.latitude = QStringLiteral("023:11");
  e.longitude = QStringLiteral("075:47");
  e.ns = QStringLiteral("N");
  e.ew = QStringLiteral("E");
  e.timeCorrection = QStringLiteral("-01.00");
  e.timeCorrectionIndex = 1;
  return e;
}
