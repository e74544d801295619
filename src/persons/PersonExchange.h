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

// Every stored person as a row of PersonStore::PersonColumns, in the order stored. It holds
// them all in memory: for a few persons (tests, the one-person file); WritePersons streams.
QList<QVariantList> AllPersons(const Database& main);

// How far an export or an import has come: the persons written or read so far of all there
// are. Called once before the first person and after every page of persons; returning false
// stops the work, which then leaves everything as it was.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Writes a copy of the template holding the rows (PersonStore::PersonColumns each) at target.
// The copy is made beside the target under another name and renamed over it only when it is
// complete, so a failure leaves a file already there as it was. Throws DatabaseError saying
// in plain words what failed; a person PersonStore::Refusal refuses (a name, place or country
// too long to be read back whole) is refused so, naming the person and saying why. Copies an
// earlier export to the same target left behind when it was killed go first (RemoveLeftovers).
void WriteFile(const QString& templatePath, const QString& target, const QList<QVariantList>& rows);
// Writes every stored person to target as WriteFile does, a page at a time, so memory stays
// the same whatever their number. A table of more than kMaxRows persons is refused before
// anything is written (the file would be one no import reads); the text says how many are
// stored and the bound. Returns false when stopped through progress: then no file is left
// under the target's name, and one already there is as it was.
bool WritePersons(const Database& main, const QString& templatePath, const QString& target,
                  const Progress& progress = {});
// Deletes the scratch copies (and their journals) of earlier exports to target, and nothing
// else.
void RemoveLeftovers(const QString& target);

// What an import did: the persons added, and the rows refused, each told as "row N: why", or
// "row N (\"Name\"): why" naming the person where the row's name can be shown, on one line and
// left to right: a control, format or separator character of it written as its code ("\u2028")
// (the first kToldRefusals of them; refusedCount counts them all).
struct MergeResult {
  int added = 0;
  int refusedCount = 0;
  QStringList refused;
  // The import was stopped through its progress callback: nothing was added.
  bool cancelled = false;
};
inline constexpr int kToldRefusals = 20;
// At most this many persons are read from one file, and written to one.
inline constexpr int kMaxRows = 1000000;
// An exchange file defines one table. SQLite loads every definition a file holds (tables,
// indexes, views, triggers) before it reads anything, in a time that grows with the square of
// their number and cannot be stopped; a file defining more than this many, or more than this
// many bytes of them, is refused unopened. Files within both load in a few milliseconds.
inline constexpr int kMaxDefinitions = 256;
inline constexpr int kMaxDefinitionBytes = 256 * 1024;

// Exchanges of more persons than this are worth a progress window: they take seconds.
inline constexpr int kProgressFromRows = 5000;

// Adds the persons of the exchange file to the main table, in the file's order. A name
// already stored is added again. The file is hostile until read: its definitions are measured
// from its bytes before SQLite opens it (kMaxDefinitions, kMaxDefinitionBytes), a file with a
// log or journal beside it holding changes not yet in it is refused, the file is opened as its
// bytes stand (nothing on disk changes), Person must be a stored table
// (not a view) of at most kMaxRows rows, counted before any row is read, and the rows are read
// a page at a time, each text and blob cut off past what any field takes by SQLite before it
// is read (a NUL within a text, where SQLite's own count of a text stops, included), so memory
// stays bounded whatever the file holds. The rows are read by SQLite's own row keys, so Person must keep
// them (no WITHOUT ROWID table, no column of its own named rowid, _rowid_ or oid), the
// table's pages must pass SQLite's quick check before the first row is read, and the keys
// must rise from row to row; a file that breaks any of these adds no row, and no file makes
// the import read more rows than it counted. A row is refused, naming its number and column, unless it reads as
// a person with every field in its range: no text holding a NUL character, a name, a place and a country no longer than a Save
// takes them (NameRule::TooLong: at most 100 characters, a name not empty), a real date from 01/01/1900 to 31/12/2399 (as the entry screen takes it),
// hours to 24, minutes and seconds to 59, latitude to 90:00, longitude to 180:59, N/S, E/W, a
// GMT difference and time correction of the entry screen's form. The other rows are added;
// the values stored are the ones read: numbers as whole numbers, the name trimmed. A file that
// is no database, lacks the table or one of its 18 first columns, holds too many rows, or
// fails while being read or stored adds no row and throws DatabaseError, whose text names
// the file and says in plain words what is wrong with it. The import is one transaction of
// the main database.
MergeResult Merge(const Database& main, const QString& file, const Progress& progress = {});

}  // namespace PersonExchange
