// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/AtlasIndexes.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlScript.h"

namespace AtlasIndexes {

namespace {

struct Index {
  QString name;
  QString definition;  // CREATE INDEX IF NOT EXISTS ...
};

// Read from the schema the shipped file is built from, which the build puts among the
// program's resources: one text defines the indexes, for the shipped file and for this.
const QList<Index>& Shipped() {
  static const QList<Index> indexes = [] {
    QList<Index> found;
    QFile schema(QStringLiteral(":/schema/recos.sql"));
    if (!schema.open(QIODevice::ReadOnly)) throw DatabaseError("the schema of the main database is missing");
    static const QRegularExpression create(QStringLiteral("^CREATE\\s+INDEX\\s+(\\w+)\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : SqlScript::Split(QString::fromUtf8(schema.readAll()))) {
      const QRegularExpressionMatch match = create.match(statement);
      if (!match.hasMatch()) continue;
      QString definition = statement;
      definition.insert(match.capturedStart(1), QStringLiteral("IF NOT EXISTS "));
      found.append({match.captured(1), definition});
    }
    return found;
  }();
  return indexes;
}

}  // namespace

QStringList Missing(const Database& db) {
  QStringList missing;
  for (const Index& index : Shipped()) {
    if (!db.FirstValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                       {index.name})) {
      missing << index.name;
    }
  }
  return missing;
}

void MakeMissing(const Database& db) {
  const QStringList missing = Missing(db);
  if (missing.isEmpty()) return;
  // Not waited for: the atlas tries again after its next write.
  const NoWaitForFile noWait(db);
  for (const Index& index : Shipped()) {
    if (missing.contains(index.name)) db.Execute(index.definition);
  }
}

}  // namespace AtlasIndexes
