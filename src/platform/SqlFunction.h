// SPDX-License-Identifier: GPL-3.0-or-later
// Functions of SQL that the program's own rules make, known to one connection only and called by
// its own statements alone: a rule applied to many rows within the engine, where each row passed
// through the driver on its own would cost many times what the rule does. The file's schema never
// names them, so every other program reads and writes the file as before.
#pragma once

struct sqlite3;
class Database;
class QString;

namespace SqlFunction {

// The engine's handle of the connection, once it is known to be the engine this program was
// built with: a function made known through another copy of SQLite than the one Qt's driver
// runs would be given to the wrong engine. Throws DatabaseError, in words for the user.
sqlite3* Handle(const Database& db);

// Makes `name`(text) known to the connection as `rule` of the text: NULL gives NULL, any other
// value is read as text. Made known again, it keeps the rule last given. Throws DatabaseError.
void InstallText(const Database& db, const char* name, QString (*rule)(const QString&));

// Makes `name`(value) known to the connection as `test` of a text's bytes in UTF-8 (1 or 0); a
// value that is no text is 0. For a file whose texts are in UTF-8, the bytes are read as stored,
// nothing copied. Throws DatabaseError.
void InstallTest(const Database& db, const char* name, bool (*test)(const char* bytes, int size));

}  // namespace SqlFunction
