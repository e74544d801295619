// SPDX-License-Identifier: GPL-3.0-or-later
// Person exchange files: ".ZVP" (one person) and ".ZVQ" (a person list) are SQLite files
// made from the template ExpTemp.ZVP, holding a table Person with the main table's columns.
// Files from older installations lack the time correction; they still read, as persons
// without one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class Database;

namespace PersonExchange {

// The template's path in the program folder.
QString TemplatePath();

// Every stored person as a row of PersonStore::PersonColumns, in the order stored.
QList<QVariantList> AllPersons(const Database& main);

// Writes a copy of the template holding the rows (PersonStore::PersonColumns each) at target.
// The copy is made beside the target under another name and renamed over it only when it is
// complete, so a failure leaves a file already there as it was. Throws DatabaseError saying
// what failed. Copies an earlier export to the same target left behind when it was killed go
// first (RemoveLeftovers).
void WriteFile(const QString& templatePath, const QString& target, const QList<QVariantList>& rows);
// Deletes the scratch copies (and their journals) of earlier exports to target, and nothing
// else.
void RemoveLeftovers(const QString& target);

// What an import did: the persons added, and the rows refused, each told as "row N: why"
// (the first kToldRefusals of them; refusedCount counts them all).
struct MergeResult {
  int added = 0;
  int refusedCount = 0;
  QStringList refused;
  // The import was stopped through its progress callback: nothing was added.
  bool cancelled = false;
};
inline constexpr int kToldRefusals = 20;
// At most this many persons are read from one file.
inline constexpr int kMaxRows = 1000000;

// How far an import has come: the rows read so far of the rows the file holds. Called once
// before the first row is read and after every page of rows; returning false stops the
// import, which then adds nothing.
using MergeProgress = std::function<bool(qint64 read, qint64 total)>;
// Files of more rows than this are worth a progress window: they take seconds to import.
inline constexpr int kProgressFromRows = 5000;

// Adds the persons of the exchange file to the main table, in the file's order. A name
// already stored is added again. The file is hostile until read: Person must be a stored table
// (not a view) of at most kMaxRows rows, counted before any row is read, and the rows are read
// a page at a time, each text cut off past what any field takes, so memory stays bounded
// whatever the file holds. The rows are read by SQLite's own row keys, so Person must keep
// them (no WITHOUT ROWID table, no column of its own named rowid, _rowid_ or oid), the
// table's pages must pass SQLite's quick check before the first row is read, and the keys
// must rise from row to row; a file that breaks any of these adds no row, and no file makes
// the import read more rows than it counted. A row is refused, naming its number and column, unless it reads as
// a person with every field in its range: a name of 1 to 100 characters, a place and a country
// of at most 100, a real date from 01/01/1900 to 31/12/2399 (as the entry screen takes it),
// hours to 24, minutes and seconds to 59, latitude to 90:00, longitude to 180:59, N/S, E/W, a
// GMT difference and time correction of the entry screen's form. The other rows are added;
// the values stored are the ones read: numbers as whole numbers, the name trimmed. A file that
// is no database, lacks the table or one of its 18 first columns, holds too many rows, or
// fails while being read or stored adds no row and throws DatabaseError, whose text names
// the file and what is wrong with it. The import is one transaction of the main database.
MergeResult Merge(const Database& main, const QString& file, const MergeProgress& progress = {});

}  // namespace PersonExchange
