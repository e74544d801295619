// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlRunner.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "DatabaseError.h"

namespace SqlRunner {

DatabaseError Failure(const QSqlError& error, const QString& sql) {
  // The engine's primary codes 5 and 6 (SQLITE_BUSY, SQLITE_LOCKED), extended codes included.
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  const bool busy = ok && (code == 5 || code == 6);
  return DatabaseError(error.text().toStdString() + " in: " + sql.toStdString(),
                       busy ? DatabaseError::Cause::Busy : DatabaseError::Cause::Other);
}

QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& params) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  if (!db.isValid() || !db.isOpen()) throw DatabaseError("database is not open");
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) throw Failure(query.lastError(), sql);
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  if (!query.exec()) throw Failure(query.lastError(), sql);
  return query;
}

}  // namespace SqlRunner
