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
// what failed.
void WriteFile(const QString& templatePath, const QString& target, const QList<QVariantList>& rows);

// Adds every person of the exchange file to the main table, in the file's order, and returns
// how many. A name already stored is added again. All or nothing: a file that is no database,
// lacks the table or one of its 18 first columns, or holds a row the main table could not
// read back, adds no row and throws (DatabaseError or ConversionError).
int Merge(const Database& main, const QString& file);

}  // namespace PersonExchange
