// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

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
