// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include <sqlite3.h>

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <map>

#include "DatabaseError.h"
#include "SqlRunner.h"

namespace {
QAtomicInteger<int> g_connectionCounter;

QString NewConnectionName() {
  return QStringLiteral("vantrel-db-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
}

// Identifiers come from our own code, never from user text; quoting keeps odd names safe.
QString QuoteIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}
}  // namespace

struct Database::Statements {
  std::map<QString, std::unique_ptr<QSqlQuery>> bySql;
};

Database::Database(QString connection, QString path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

Database Database::OpenConnection(const QString& path, bool mustExist, Access access, bool wait) {
  if (mustExist && !QFileInfo(path).isFile()) {
    throw DatabaseError("data file not found: " + path.toStdString());
  }
  const QString name = NewConnectionName();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // Another window or program may hold the file: wait for its lock instead of failing.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wait ? kWaitMs : 0);
    if (access == Access::AsItStands) {
      // SQLite's "immutable" file name parameter; the path travels percent-encoded in the name.
      QUrl name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
      name.setQuery(QStringLiteral("immutable=1"));
      db.setDatabaseName(name.toString(QUrl::FullyEncoded));
      options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
      db.setDatabaseName(path);
      if (access == Access::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    db.setConnectOptions(options);
    // A database in memory has no file to name.
    const QString file = path == QLatin1String(":memory:") ? QString() : path;
    SqlRunner::MarkFile(db, file);
    if (!db.open()) {
      const DatabaseError::Cause cause = SqlRunner::Failure(db.lastError(), QString(), db.driver()).Kind();
      const std::string message = db.lastError().text().toStdString();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      throw DatabaseError("cannot open " + path.toStdString() + ": " + message, cause, {}, file);
    }
  }
  Database result(name, path);
  result.readOnly_ = access != Access::ReadWrite;
  if (mustExist) {
    // SQLite opens any file lazily; reading the schema proves it is a database.
    QSqlQuery probe(result.Handle());
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
      // Held by another program, damaged or no database at all: the engine's cause tells, and
      // the log is told which it was.
      const DatabaseError failure = SqlRunner::Failure(probe.lastError(), QString(), probe.driver());
      std::string what;
      switch (failure.Kind()) {
        case DatabaseError::Cause::Busy:
        case DatabaseError::Cause::Locked:
          what = "held by another program: ";
          break;
        case DatabaseError::Cause::Damaged:
          what = "not a data file, or a damaged one: ";
          break;
        case DatabaseError::Cause::ReadOnly:
        case DatabaseError::Cause::CannotOpen:
        case DatabaseError::Cause::DiskFull:
        case DatabaseError::Cause::Stopped:
        case DatabaseError::Cause::Refused:
        case DatabaseError::Cause::Other:
          what = "cannot be read (" + std::string(failure.what()) + "): ";
          break;
      }
      throw DatabaseError(what + path.toStdString(), failure.Kind(), {}, failure.File());
    }
  }
  return result;
}

void Database::WaitForFile() const { Execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(kWaitMs)); }

Database Database::Open(const QString& path) { return OpenConnection(path, true); }
Database Database::OpenWithoutWaiting(const QString& path) {
  return OpenConnection(path, true, Access::ReadWrite, false);
}
Database Database::OpenReadOnly(const QString& path) { return OpenConnection(path, true, Access::ReadOnly); }
Database Database::OpenAsItStands(const QString& path) { return OpenConnection(path, true, Access::AsItStands); }
Database Database::Create(const QString& path) { return OpenConnection(path, false); }
Database Database::InMemory() { return OpenConnection(QStringLiteral(":memory:"), false); }

Database::Database(Database&& other) noexcept
    : connection_(std::move(other.connection_)),
      path_(std::move(other.path_)),
      readOnly_(other.readOnly_),
      statements_(std::move(other.statements_)) {
  other.connection_.clear();
}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    Close();
    connection_ = std::move(other.connection_);
    path_ = std::move(other.path_);
    readOnly_ = other.readOnly_;
    statements_ = std::move(other.statements_);
    other.connection_.clear();
  }
  return *this;
}

Database::~Database() { Close(); }

void Database::Close() {
  // Kept statements hold the connection; they go first.
  statements_.reset();
  if (connection_.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
  connection_.clear();
}

QSqlDatabase Database::Handle() const { return QSqlDatabase::database(connection_, false); }

QSqlQuery Database::Execute(const QString& sql, const QVariantList& params) const {
  return SqlRunner::Run(connection_, sql, params);
}

std::optional<QVariant> Database::FirstValue(const QString& sql, const QVariantList& params) const {
  if (!statements_) statements_ = std::make_unique<Statements>();
  auto found = statements_->bySql.find(sql);
  if (found == statements_->bySql.end()) {
    QSqlDatabase db = Handle();
    if (!db.isValid() || !db.isOpen()) throw DatabaseError("database is not open");
    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    if (!query->prepare(sql)) throw SqlRunner::Failure(query->lastError(), sql, db.driver());
    found = statements_->bySql.emplace(sql, std::move(query)).first;
  }
  QSqlQuery& query = *found->second;
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  if (!query.exec()) {
    DatabaseError failure = SqlRunner::RunFailure(query.lastError(), sql, query.driver());
    statements_->bySql.erase(found);
    throw failure;
  }
  std::optional<QVariant> result;
  try {
    if (SqlRunner::NextRow(query)) result = query.value(0);
  } catch (const DatabaseError&) {
    statements_->bySql.erase(found);
    throw;
  }
  // Let go of the rows at once: an open read would hold the file for every other writer.
  query.finish();
  return result;
}

Recordset Database::OpenQuery(const QString& sql, const QVariantList& params) const {
  Recordset rs;
  rs.connection_ = connection_;
  QSqlQuery query = Execute(sql, params);
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) rs.columns_ << record.fieldName(i);
  while (SqlRunner::NextRow(query)) {
    Recordset::Row row;
    for (int i = 0; i < record.count(); ++i) row.values << query.value(i);
    rs.rows_.push_back(std::move(row));
  }
  rs.position_ = rs.rows_.isEmpty() ? -1 : 0;
  return rs;
}

Recordset Database::OpenTable(const QString& table) const {
  if (!HasTable(table)) throw DatabaseError("no table " + table.toStdString());
  Recordset rs = OpenQuery(QStringLiteral("SELECT rowid AS RowKey, * FROM %1 ORDER BY rowid")
                               .arg(QuoteIdentifier(table)));
  rs.table_ = table;
  // The first column is the key.
  rs.columns_.removeFirst();
  for (auto& row : rs.rows_) row.rowKey = row.values.takeFirst().toLongLong();
  return rs;
}

Recordset Database::OpenSavedQuery(const QString& view, const QString& baseTable) const {
  Recordset rs = OpenQuery(QStringLiteral("SELECT * FROM %1").arg(QuoteIdentifier(view)));
  const int keyColumn = rs.columns_.indexOf(QStringLiteral("RowKey"));
  if (keyColumn < 0) throw DatabaseError(view.toStdString() + " does not expose RowKey");
  rs.table_ = baseTable;
  rs.columns_.removeAt(keyColumn);
  for (auto& row : rs.rows_) row.rowKey = row.values.takeAt(keyColumn).toLongLong();
  return rs;
}

bool Database::HasTable(const QString& name) const {
  QSqlQuery q = Execute(
      QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
      {name});
  return SqlRunner::NextRow(q);
}

QStringList Database::ColumnsOf(const QString& table) const {
  QSqlQuery q = Execute(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
  QStringList names;
  while (SqlRunner::NextRow(q)) names << q.value(0).toString();
  return names;
}

// The write lock is taken at the start, waiting for another writer as any statement does: a
// transaction that reads before it writes then acts on what it read, where a deferred one could
// read, find the file taken by another program's write and fail half-way.
void Database::BeginTransaction() const { Execute(QStringLiteral("BEGIN IMMEDIATE")); }
void Database::Commit() const { Execute(QStringLiteral("COMMIT")); }
void Database::Rollback() const { Execute(QStringLiteral("ROLLBACK")); }

bool Database::TransactionOpen() const {
  sqlite3* const engine = SqlRunner::Engine(Handle().driver());
  return engine && sqlite3_get_autocommit(engine) == 0;
}

void Database::EndAfterFailure() const noexcept {
  sqlite3* const engine = SqlRunner::Engine(Handle().driver());
  if (!engine) return;
  // A statement amid its rows keeps its read open even outside a transaction; the driver
  // steps a reset statement afresh at its next run.
  for (sqlite3_stmt* statement = sqlite3_next_stmt(engine, nullptr); statement;
       statement = sqlite3_next_stmt(engine, statement)) {
    if (sqlite3_stmt_busy(statement)) sqlite3_reset(statement);
  }
  // The engine may have ended the transaction itself (a full disk, an I/O error).
  // A ROLLBACK ends it whole where the release of a savepoint failed, as it does on a damaged file.
  if (sqlite3_get_autocommit(engine) == 0) sqlite3_exec(engine, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::InTransaction(const std::function<bool()>& step) const {
  BeginTransaction();
  try {
    if (!step()) {
      Rollback();
      return false;
    }
    Commit();
    return true;
  } catch (...) {
    // The first error is the one to tell, whatever the rollback meets.
    EndAfterFailure();
    throw;
  }
}

NoWaitForFile::NoWaitForFile(const Database& db)
    : db_(db), patience_(db.FirstValue(QStringLiteral("PRAGMA busy_timeout")).value_or(QVariant(0)).toInt()) {
  db_.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
}

NoWaitForFile::~NoWaitForFile() {
  try {
    db_.Execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(patience_));
  } catch (const DatabaseError&) {
    // Only a closed connection refuses the pragma, and it waits for nothing any more.
  }
}
