// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "DatabaseError.h"

class QSqlDatabase;
class QSqlDriver;
class QSqlError;
struct sqlite3;

// Prepares, binds and runs one statement on a named connection, turning failure into a
// DatabaseError that carries the engine's text. Shared by the database and its cursors.
namespace SqlRunner {
QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& params);
// Marks a connection with the data file it opened, so that the error of any of its statements,
// wherever it is stepped, names the file. Kept on the connection's driver, which every query
// of the connection holds.
void MarkFile(const QSqlDatabase& db, const QString& path);
// The engine's own connection behind the driver; nothing for a driver of another engine or a
// connection not open.
sqlite3* Engine(const QSqlDriver* driver);
// Whether the data file the driver's connection opened is no longer the one its path names: it
// was moved aside, or deleted, under the running program, and another file may stand there now.
// False for a connection that opened no file.
bool FileMoved(const QSqlDriver* driver);
// The error of a statement that failed on the driver's connection, marked with the engine's
// cause (DatabaseError::Cause) and the connection's file, and as moved (DatabaseError::FileMoved)
// when the file is no longer at its path.
DatabaseError Failure(const QSqlError& error, const QString& sql, const QSqlDriver* driver);
// The error of a statement whose run failed. SQLite takes a query's first step as it runs it,
// so a query failed there is a read cut short (DatabaseError::ReadCutShort) as much as one
// failed at a later step (NextRow).
DatabaseError RunFailure(const QSqlError& error, const QString& sql, const QSqlDriver* driver);
// Steps a query that ran to its next row: true on a row, false past the last one. A step the
// engine failed (an I/O error, a damaged page, an interrupt, no memory) throws DatabaseError,
// so that a read cut off midway is never taken for the end of the rows. Every loop over the
// rows of a query steps by it.
bool NextRow(QSqlQuery& query);
}  // namespace SqlRunner
