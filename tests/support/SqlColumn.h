// SPDX-License-Identifier: GPL-3.0-or-later
// The first column of a query's rows as text, a Null shown as "<null>", so that a test
// compares a table's contents as one list and a Null stands apart from an empty text. A step
// the engine fails throws, as the program's own reads do, rather than ending the list early.
#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "platform/Database.h"
#include "platform/SqlRunner.h"

inline QStringList Column(const Database& db, const QString& sql, const QVariantList& params = {}) {
  QSqlQuery q = db.Execute(sql, params);
  QStringList values;
  while (SqlRunner::NextRow(q)) values << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
  return values;
}
