// SPDX-License-Identifier: GPL-3.0-or-later
// Person exchange files: ".ZVP" (one person) and ".ZVQ" (a person list) are SQLite files
// made from the template ExpTemp.ZVP, holding a table Person with the main table's columns.
// Files from older installations lack the time correction; they still read, as persons
// without one.
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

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

// Adds every person of the exchange file to the main table, in the file's order, and returns
// how many. A name already stored is added again. The file is hostile until read: Person must
// be a stored table (not a view) of at most a million rows, and each row must read as a
// person with every field in its range (a real date, hours to 24, minutes and seconds to 59,
// latitude to 90:00, longitude to 180:59, N/S, E/W, a GMT difference and time correction of
// the entry screen's form). The values stored are the ones read: numbers as whole numbers,
// the name trimmed. All or nothing: a file that is no database, lacks the table or one of its
// 18 first columns, or holds a refused row, adds no row and throws (DatabaseError or
// ConversionError naming the row and the column).
int Merge(const Database& main, const QString& file);

}  // namespace PersonExchange
