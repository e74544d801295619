// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlRunner.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include "DatabaseError.h"

namespace SqlRunner {

namespace {
constexpr const char* kFileProperty = "vantrelDataFile";
}  // namespace

void MarkFile(const QSqlDatabase& db, const QString& path) {
  if (QSqlDriver* driver = db.driver()) driver->setProperty(kFileProperty, path);
}

sqlite3* Engine(const QSqlDriver* driver) {
  if (!driver) return nullptr;
  const QVariant handle = driver->handle();
  if (qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

bool FileMoved(const QSqlDriver* driver) {
  if (!driver || driver->property(kFileProperty).toString().isEmpty()) return false;
  sqlite3* const connection = Engine(driver);
  if (!connection) return false;
  // The engine's own test: the file it holds open against the one its path names now.
  int moved = 0;
  if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
  return moved != 0;
}

DatabaseError Failure(const QSqlError& error, const QString& sql, const QSqlDriver* driver) {
  // The engine's primary codes, extended codes included: 5 SQLITE_BUSY, 6 SQLITE_LOCKED,
  // 8 SQLITE_READONLY, 9 SQLITE_INTERRUPT, 10 SQLITE_IOERR, 11 SQLITE_CORRUPT, 13 SQLITE_FULL,
  // 14 SQLITE_CANTOPEN, 26 SQLITE_NOTADB.
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  DatabaseError::Cause cause = DatabaseError::Cause::Other;
  if (ok && code == 5) cause = DatabaseError::Cause::Busy;
  if (ok && code == 6) cause = DatabaseError::Cause::Locked;
  if (ok && code == 8) cause = DatabaseError::Cause::ReadOnly;
  if (ok && (code == 9 || code == 10)) cause = DatabaseError::Cause::Stopped;
  if (ok && code == 13) cause = DatabaseError::Cause::DiskFull;
  if (ok && code == 14) cause = DatabaseError::Cause::CannotOpen;
  if (ok && (code == 11 || code == 26)) cause = DatabaseError::Cause::Damaged;
  // 1811 SQLITE_CONSTRAINT_TRIGGER: a trigger's RAISE, whose own words are all there is to say.
  if (ok && error.nativeErrorCode().toInt() == 1811) cause = DatabaseError::Cause::Refused;
  if (cause == DatabaseError::Cause::Damaged) {
    // The engine keeps the pages it read while no other connection writes, a page it found
    // cut short too (the file's own counter of changes stands still when another program puts
    // its bytes back): dropped here, each is read afresh, and a file mended in place works again.
    if (sqlite3* const engine = Engine(driver)) sqlite3_db_release_memory(engine);
  }
  const QString text = cause == DatabaseError::Cause::Refused ? error.databaseText() : error.text();
  DatabaseError failure(text.toStdString(), cause, sql.toStdString(),
                        driver ? driver->property(kFileProperty).toString() : QString());
  // A file moved aside under the program is the cause of whatever the engine then says (a write
  // refused as read-only, 1032 SQLITE_READONLY_DBMOVED, most often): it is told as such.
  return FileMoved(driver) ? DatabaseError::Moved(std::move(failure)) : failure;
}

DatabaseError RunFailure(const QSqlError& error, const QString& sql, const QSqlDriver* driver) {
  const QString start = sql.trimmed().left(6).toUpper();
  const bool query = start == QLatin1String("SELECT") || start.startsWith(QLatin1String("WITH"));
  return query ? DatabaseError::CutShort(Failure(error, sql, driver)) : Failure(error, sql, driver);
}

QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& params) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  if (!db.isValid() || !db.isOpen()) throw DatabaseError("database is not open");
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) throw Failure(query.lastError(), sql, db.driver());
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  if (!query.exec()) throw RunFailure(query.lastError(), sql, db.driver());
  return query;
}

bool NextRow(QSqlQuery& query) {
  if (query.next()) return true;
  // Past the last row the engine reports no error; any error here is a step it failed.
  if (query.lastError().type() != QSqlError::NoError) {
    throw DatabaseError::CutShort(Failure(query.lastError(), query.lastQuery(), query.driver()));
  }
  return false;
}

}  // namespace SqlRunner
