// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the columns of a file taken in from elsewhere no further than a field takes, with
// memory bounded by the file's largest single value. SQLite loads a value whole for each
// function of a statement that names it: a text cut with substr and searched for a NUL with
// instr would be held twice at once. The cut here is one function of SQL that loads its value
// once and gives what those two would.
#pragma once

#include <QString>

class Database;

namespace ValueCut {

// Makes the function of Expression known to the connection. Throws DatabaseError.
void Install(const Database& db);

// The column cut as a field takes it, named as the column, for a statement of a connection
// Install has run on:
// - a text ends at its `chars`th character as SQLite counts them, or at its first NUL, and
//   then carries one NUL when it holds one anywhere, so that a check of the field sees it
//   (SQLite's own text functions end a text at its first NUL; the row would reach the checks
//   whole);
// - a blob keeps its first `chars` bytes, and an empty one reads as no value, as SQLite's
//   substr gives it;
// - any other value is read as it is.
QString Expression(const QString& column, int chars);

}  // namespace ValueCut
