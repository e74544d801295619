// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlRunner.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "DatabaseError.h"

namespace SqlRunner {

QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& params) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  if (!db.isValid() || !db.isOpen()) throw DatabaseError("database is not open");
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    throw DatabaseError(query.lastError().text().toStdString() + " in: " + sql.toStdString());
  }
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  if (!query.exec()) {
    throw DatabaseError(query.lastError().text().toStdString() + " in: " + sql.toStdString());
  }
  return query;
}

}  // namespace SqlRunner
