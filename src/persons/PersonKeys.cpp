// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonKeys.h"

#include <QStringList>
#include <iterator>

#include "persons/NameRule.h"
#include "persons/ReadTogether.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlFunction.h"

namespace PersonKeys {

namespace {

// The functions of SQL that fold a name by the rule and tell a plain one, known to this
// connection alone.
constexpr char kFold[] = "vantrel_person_folded";
constexpr char kPlain[] = "vantrel_person_plain";

// Printable ASCII, a blank to a tilde, no blank around it nor two in a row: a name so written is
// folded by its letters A to Z alone.
bool Plain(const char* bytes, int size) {
  if (size > 0 && (bytes[0] == ' ' || bytes[size - 1] == ' ')) return false;
  for (int i = 0; i < size; ++i) {
    const char c = bytes[i];
    if (c < ' ' || c > '~' || (c == ' ' && i > 0 && bytes[i - 1] == ' ')) return false;
  }
  return true;
}

// What the index holds of each row p of Person: its key, the name as read, kept to compare, and
// the name folded; an empty text for a name no program should have stored (NULL), so that it is
// never folded again.
QString RowSql() {
  return QStringLiteral("p.rowid, coalesce(p.Name, ''), coalesce(%1(p.Name), '')").arg(QLatin1String(kFold));
}

// The rows of Person p the index holds: those whose names are not plain.
QString HeldSql() { return QStringLiteral("NOT (%1)").arg(PlainName(QStringLiteral("p.Name"))); }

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
  // Made known once for the connection, with the index: making a function known again stops
  // every statement prepared on the connection, and fails while one is running.
  SqlFunction::InstallText(db, kFold, &Folded);
  SqlFunction::InstallTest(db, kPlain, &Plain);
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

// The index brought up to the table as it now stands, whoever wrote it, with the data_version
// it was read at; inside a ReadTogether. Every row's name is read, within the engine, and each
// that is not plain compared with the name the index holds for its key; only the rows gone,
// new, renamed or marked are touched.
void ReadWhole(const Database& db) {
  const qint64 others = DataVersion(db);
  db.Execute(QStringLiteral("DELETE FROM temp.PersonFoldedSeen"));
  // The rows gone, or whose names are plain now; then the rows new or renamed. Each row of the
  // file is read once, in the file's index on Name where the engine finds it cheaper, and only
  // the rows the index holds are compared with it.
  static const QString gone = QStringLiteral("DELETE FROM temp.PersonFolded WHERE NOT EXISTS (SELECT 1 FROM "
                                             "main.Person p WHERE p.rowid = temp.PersonFolded.row AND %1)")
                                  .arg(HeldSql());
  db.Execute(gone);
  // Read for the first time, the index is written at once, with nothing to compare.
  if (!db.FirstValue(QStringLiteral("SELECT 1 FROM temp.PersonFolded LIMIT 1"))) {
    static const QString first = QStringLiteral("INSERT INTO temp.PersonFolded (row, name, folded) SELECT %1 "
                                                "FROM main.Person p WHERE %2")
                                     .arg(RowSql(), HeldSql());
    db.Execute(first);
  } else {
    static const QString fold =
        QStringLiteral("INSERT OR REPLACE INTO temp.PersonFolded (row, name, folded) SELECT %1 FROM main.Person p "
                       "LEFT JOIN temp.PersonFolded k ON k.row = p.rowid "
                       "WHERE %2 AND (k.folded IS NULL OR k.name IS NOT coalesce(p.Name, '') COLLATE BINARY)")
            .arg(RowSql(), HeldSql());
    db.Execute(fold);
  }
  db.Execute(QStringLiteral("INSERT INTO temp.PersonFoldedSeen (others) VALUES (?)"), {others});
}

// The rows this connection's writes marked folded again, or taken out when their names are
// plain; inside a ReadTogether.
void FoldMarked(const Database& db) {
  // A delete takes its row out of the index; nor can a row be gone without its delete seen:
  // were it so, it would be marked for ever.
  static const QString plain = QStringLiteral("DELETE FROM temp.PersonFolded WHERE folded IS NULL AND NOT EXISTS "
                                              "(SELECT 1 FROM main.Person p WHERE p.rowid = temp.PersonFolded.row AND %1)")
                                   .arg(HeldSql());
  db.Execute(plain);
  static const QString fold = QStringLiteral("INSERT OR REPLACE INTO temp.PersonFolded (row, name, folded) SELECT %1 "
                                             "FROM temp.PersonFolded k JOIN main.Person p ON p.rowid = k.row "
                                             "WHERE k.folded IS NULL")
                                  .arg(RowSql());
  db.Execute(fold);
}

}  // namespace

QString Folded(const QString& name) {
  const QString folded = NameRule::Folded(name);
  return folded.isNull() ? QStringLiteral("") : folded;
}

QString PlainName(const QString& column) { return QStringLiteral("%1(%2)").arg(QLatin1String(kPlain), column); }

QString KeysNamedSql(const QString& limit) {
  return QStringLiteral("SELECT * FROM (SELECT row FROM %1 WHERE folded = ? ORDER BY row LIMIT %2) UNION ALL "
                        "SELECT * FROM (SELECT rowid FROM main.Person WHERE Name = ? COLLATE NOCASE AND %3 "
                        "ORDER BY rowid LIMIT %2)")
      .arg(QLatin1String(kTable), limit, PlainName(QStringLiteral("Name")));
}

void Follow(const Database& db) {
  try {
    // At every key typed: three statements, each prepared once.
    const bool made = Made(db);
    if (made && Current(db) && !Marked(db)) return;
    ReadTogether read(db);
    if (!made) Make(db);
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

void InOneRead(const Database& db, const std::function<void()>& step) {
  // The savepoint's read begins at Follow's first read of the file (its data_version) and
  // lasts until the step is done.
  ReadTogether read(db);
  Follow(db);
  step();
  read.Release();
}

namespace {
QString FirstKeySql() { return QStringLiteral("SELECT min(row) FROM (%1)").arg(KeysNamedSql(QStringLiteral("1"))); }
}  // namespace

std::optional<qint64> FirstNamed(const Database& db, const QString& name) {
  std::optional<QVariant> key;
  InOneRead(db, [&] {
    static const QString first = FirstKeySql();
    key = db.FirstValue(first, {Folded(name), Folded(name)});
  });
  if (!key || key->isNull()) return std::nullopt;
  return key->toLongLong();
}

Recordset FirstRowNamed(const Database& db, const QString& name, const QString& columns) {
  Recordset row;
  InOneRead(db, [&] {
    row = db.OpenQuery(QStringLiteral("SELECT %1 FROM main.Person WHERE rowid = (%2)").arg(columns, FirstKeySql()),
                       {Folded(name), Folded(name)});
  });
  return row;
}

}  // namespace PersonKeys
