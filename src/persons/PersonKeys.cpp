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

// Rows written to the index by one statement: each binds three values, and the driver's cost of
// binding grows faster than their number.
constexpr int kBatch = 64;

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
  // Each row's name as read (the folded form is kept only while it is the one of that name),
  // and its folded form; both NULL while the row is marked.
  db.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS PersonFolded (row INTEGER PRIMARY KEY, name, folded TEXT)"));
  db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.PersonFoldedName ON PersonFolded (folded, row)"));
  // The data_version of the file the index was read at: one row once it has been read.
  db.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS PersonFoldedSeen (others INTEGER NOT NULL)"));
  // A row replaced under its key (INSERT OR REPLACE) is marked anew. Within a trigger a table
  // is named without its schema, and the temporary one comes first.
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS PersonFoldedInsert AFTER INSERT ON main.Person BEGIN "
                            "INSERT OR REPLACE INTO PersonFolded (row, name, folded) VALUES (NEW.rowid, NULL, NULL); "
                            "END"));
  db.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS PersonFoldedUpdate AFTER UPDATE ON main.Person "
                            "WHEN NEW.rowid IS NOT OLD.rowid OR NEW.Name IS NOT OLD.Name COLLATE BINARY BEGIN "
                            "DELETE FROM PersonFolded WHERE row = OLD.rowid; "
                            "INSERT OR REPLACE INTO PersonFolded (row, name, folded) VALUES (NEW.rowid, NULL, NULL); "
                            "END"));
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
    values_ << key << (name.isNull() ? QVariant(QStringLiteral("")) : name) << Folded(name.toString());
    if (values_.size() == kColumns * kBatch) Flush();
  }
  void Flush() {
    if (values_.isEmpty()) return;
    const qsizetype rows = values_.size() / kColumns;
    static const QString full = Sql(kBatch);
    if (rows == kBatch) {
      db_.FirstValue(full, values_);
    } else {
      db_.Execute(Sql(rows), values_);
    }
    values_.clear();
  }

 private:
  static constexpr int kColumns = 3;
  static QString Sql(qsizetype rows) {
    QStringList marks;
    for (qsizetype i = 0; i < rows; ++i) marks << QStringLiteral("(?, ?, ?)");
    return QStringLiteral("INSERT OR REPLACE INTO temp.PersonFolded (row, name, folded) VALUES %1")
        .arg(marks.join(u','));
  }

  const Database& db_;
  QVariantList values_;
};

// Folds the rows the query yields (key, name) into the index. They are all read before the
// first is written: a table written while a statement reads it may be read on in any order.
void Fold(const Database& db, QSqlQuery rows) {
  QList<std::pair<qint64, QVariant>> read;
  while (SqlRunner::NextRow(rows)) read.append({rows.value(0).toLongLong(), rows.value(1)});
  rows.finish();
  Writer writer(db);
  for (const auto& [key, name] : read) writer.Add(key, name);
  writer.Flush();
}

// The index brought up to the table as it now stands, whoever wrote it, with the data_version
// it was read at; inside a ReadTogether. Every row is compared with the name the index holds
// for its key, within the engine; only the rows gone, new, renamed or marked are touched.
void ReadWhole(const Database& db) {
  const qint64 others = DataVersion(db);
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFoldedSeen"));
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFolded WHERE row NOT IN (SELECT rowid FROM main.Person)"));
  Fold(db, db.Execute(QStringLiteral("SELECT p.rowid, p.Name FROM main.Person p "
                                     "LEFT JOIN temp.PersonFolded k ON k.row = p.rowid "
                                     "WHERE k.folded IS NULL OR k.name IS NOT p.Name COLLATE BINARY")));
  db.Execute(QStringLiteral("INSERT INTO temp.PersonFoldedSeen (others) VALUES (?)"), {others});
}

// The rows this connection's writes marked folded again; inside a ReadTogether. Each is still
// stored: a delete takes its row out of the index.
void FoldMarked(const Database& db) {
  // Nor can a row be gone without its delete seen; were it so, it would be marked for ever.
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFolded WHERE folded IS NULL AND row NOT IN "
                            "(SELECT rowid FROM main.Person)"));
  Fold(db, db.Execute(QStringLiteral("SELECT p.rowid, p.Name FROM temp.PersonFolded k "
                                     "JOIN main.Person p ON p.rowid = k.row WHERE k.folded IS NULL")));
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
