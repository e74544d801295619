// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonKeys.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <iterator>
#include <utility>

#include "persons/NameRule.h"
#include "persons/ReadTogether.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"

namespace PersonKeys {

namespace {

// Rows written to the index by one statement: each binds two values, and the driver's cost of
// binding grows faster than their number.
constexpr int kBatch = 64;
// More marked rows than this are read with the table whole: one read costs less than as many
// look-ups of single rows.
constexpr int kFoldedAtMost = 2000;

// The objects Make makes, each in the temporary schema only.
const char* const kObjects[] = {"PersonFolded",       "PersonFoldedName",   "PersonFoldedSeen",
                                "PersonFoldedInsert", "PersonFoldedUpdate", "PersonFoldedDelete"};

QString ObjectCountSql() {
  QStringList names;
  for (const char* name : kObjects) names << u'\'' + QLatin1String(name) + u'\'';
  return QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name IN (%1)").arg(names.join(u','));
}

bool Made(const Database& db) {
  static const QString sql = ObjectCountSql();
  return db.FirstValue(sql).value_or(QVariant(0)).toInt() == static_cast<int>(std::size(kObjects));
}

void Make(const Database& db) {
  // A row's folded name is NULL while it is marked.
  db.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS PersonFolded (row INTEGER PRIMARY KEY, folded TEXT)"));
  db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.PersonFoldedName ON PersonFolded (folded, row)"));
  // The data_version of the file the index was read at: one row once it has been read.
  db.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS PersonFoldedSeen (others INTEGER NOT NULL)"));
  // A row replaced under its key (INSERT OR REPLACE) is marked anew. Within a trigger a table
  // is named without its schema, and the temporary one comes first.
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS PersonFoldedInsert AFTER INSERT ON main.Person BEGIN "
                            "INSERT OR REPLACE INTO PersonFolded (row, folded) VALUES (NEW.rowid, NULL); END"));
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS PersonFoldedUpdate AFTER UPDATE ON main.Person "
                            "WHEN NEW.rowid IS NOT OLD.rowid OR NEW.Name IS NOT OLD.Name COLLATE BINARY BEGIN "
                            "DELETE FROM PersonFolded WHERE row = OLD.rowid; "
                            "INSERT OR REPLACE INTO PersonFolded (row, folded) VALUES (NEW.rowid, NULL); END"));
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS PersonFoldedDelete AFTER DELETE ON main.Person BEGIN "
                            "DELETE FROM PersonFolded WHERE row = OLD.rowid; END"));
}

qint64 DataVersion(const Database& db) {
  return db.FirstValue(QStringLiteral("PRAGMA main.data_version")).value_or(QVariant(-1)).toLongLong();
}

// Whether the index was read at the file's present data_version.
bool Current(const Database& db) {
  const std::optional<QVariant> seen = db.FirstValue(QStringLiteral("SELECT others FROM temp.PersonFoldedSeen"));
  return seen && seen->toLongLong() == DataVersion(db);
}

bool Marked(const Database& db) {
  return db.FirstValue(QStringLiteral("SELECT 1 FROM temp.PersonFolded WHERE folded IS NULL LIMIT 1")).has_value();
}

// Writes rows of the index, replacing what it held for their keys, a batch at a time.
class Writer {
 public:
  explicit Writer(const Database& db) : db_(db) {}
  void Add(qint64 key, const QVariant& name) {
    // A name no program should have stored (NULL) is found as an empty one, never marked again.
    values_ << key << Folded(name.toString());
    if (values_.size() == 2 * kBatch) Flush();
  }
  void Flush() {
    if (values_.isEmpty()) return;
    const qsizetype rows = values_.size() / 2;
    static const QString full = Sql(kBatch);
    if (rows == kBatch) {
      db_.FirstValue(full, values_);
    } else {
      db_.Execute(Sql(rows), values_);
    }
    values_.clear();
  }

 private:
  static QString Sql(qsizetype rows) {
    QStringList marks;
    for (qsizetype i = 0; i < rows; ++i) marks << QStringLiteral("(?, ?)");
    return QStringLiteral("INSERT OR REPLACE INTO temp.PersonFolded (row, folded) VALUES %1").arg(marks.join(u','));
  }

  const Database& db_;
  QVariantList values_;
};

// The table read whole, with the data_version it was read at; inside a ReadTogether.
void ReadWhole(const Database& db) {
  const qint64 others = DataVersion(db);
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFoldedSeen"));
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFolded"));
  Writer writer(db);
  QSqlQuery rows = db.Execute(QStringLiteral("SELECT rowid, Name FROM main.Person"));
  while (SqlRunner::NextRow(rows)) writer.Add(rows.value(0).toLongLong(), rows.value(1));
  writer.Flush();
  db.Execute(QStringLiteral("INSERT INTO temp.PersonFoldedSeen (others) VALUES (?)"), {others});
}

// The marked rows folded again, or the table read whole when they are many; inside a
// ReadTogether.
void FoldMarked(const Database& db) {
  const qint64 marked = db.FirstValue(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM temp.PersonFolded "
                                                     "WHERE folded IS NULL LIMIT ?)"),
                                      {kFoldedAtMost + 1})
                            .value_or(QVariant(0))
                            .toLongLong();
  if (marked > kFoldedAtMost) {
    ReadWhole(db);
    return;
  }
  QList<std::pair<qint64, QVariant>> found;
  QList<qint64> gone;
  {
    QSqlQuery rows = db.Execute(QStringLiteral("SELECT k.row, p.rowid, p.Name FROM temp.PersonFolded k "
                                               "LEFT JOIN main.Person p ON p.rowid = k.row WHERE k.folded IS NULL"));
    while (SqlRunner::NextRow(rows)) {
      if (rows.value(1).isNull()) {
        gone << rows.value(0).toLongLong();
      } else {
        found.append({rows.value(0).toLongLong(), rows.value(2)});
      }
    }
  }
  for (qint64 key : gone) db.Execute(QStringLiteral("DELETE FROM temp.PersonFolded WHERE row = ?"), {key});
  Writer writer(db);
  for (const auto& [key, name] : found) writer.Add(key, name);
  writer.Flush();
}

}  // namespace

QString Folded(const QString& name) {
  const QString folded = NameRule::Folded(name);
  return folded.isNull() ? QStringLiteral("") : folded;
}

void Follow(const Database& db) {
  try {
    // At every key typed: three statements, each prepared once.
    if (Made(db) && Current(db) && !Marked(db)) return;
    ReadTogether read(db);
    Make(db);
    if (Current(db)) {
      FoldMarked(db);
    } else {
      ReadWhole(db);
    }
    read.Release();
  } catch (const DatabaseError& error) {
    // The index is the connection's own: a write to it stopped partway is the look-up's read
    // stopped partway, and nothing of the file was written.
    if (error.Kind() == DatabaseError::Cause::Stopped && !error.ReadCutShort()) throw DatabaseError::CutShort(error);
    throw;
  }
}

std::optional<qint64> FirstNamed(const Database& db, const QString& name) {
  Follow(db);
  static const QString first =
      QStringLiteral("SELECT row FROM %1 WHERE folded = ? ORDER BY row LIMIT 1").arg(QLatin1String(kTable));
  const std::optional<QVariant> key = db.FirstValue(first, {Folded(name)});
  if (!key) return std::nullopt;
  return key->toLongLong();
}

}  // namespace PersonKeys
