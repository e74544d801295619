// SPDX-License-Identifier: GPL-3.0-or-later
// The stored persons by name, as the one rule for names has them (NameRule::Folded: "ŞÜKRÜ
// ÖZTÜRK" is Şükrü Öztürk, "Jorg" is not Jörg): every look-up of a person by a typed name, and
// every save or delete of one by name, finds its rows here.
//
// SQLite compares letters without regard to case for A to Z only, and an index of the file on
// a function of this program's would stop every other program from writing the table. A name of
// plain letters A to Z (PlainName) is found by the file's own index on Name, which compares so;
// for every other name each connection keeps its own index in a temporary table, which the file
// never holds: the key of the Person row, its name as read and that name folded (within the
// engine, by a function of SQL known to the connection alone). It follows the file so:
//  1. This connection's writes to Person, by whatever code, mark the rows they touch (temporary
//     triggers: an insert or an update marks its row, a delete takes it out); the next look-up
//     folds the marked rows again, or reads the table whole when they are many.
//  2. A commit of another connection, whatever program made it (the file's data_version moved
//     since the index was read), has every row's name read again, within the engine, and each
//     that is not plain compared with the name the index holds for its key: nothing tells which
//     rows it changed. Only the rows gone, new or renamed are folded again.
//  3. The index and the data_version it believes were read in one transaction; a read that
//     fails midway leaves the index as it was, and the look-up throws DatabaseError.
//  4. A look-up finds keys in the index and then reads their rows: both in the read the index
//     was followed in (InOneRead), so that another program's commit shows wholly before it or
//     wholly after, never as a key of one state and the row of another (a row deleted and its
//     key taken by an insert, or renamed, would be another person's birth).
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/Recordset.h"

class Database;

namespace PersonKeys {

// The index, for a look-up's SQL: the column `row` holds a Person rowid, `folded` its name by
// NameRule::Folded, for each row whose name is not plain (PlainName). It is as the file is only
// after Follow.
inline constexpr char kTable[] = "temp.PersonFolded";

// The condition of SQL under which the name in `column` is plain: a text of printable ASCII with
// no blank around it nor two in a row. Such a name folds to itself in small letters, and the
// file's own index on Name (NOCASE, which takes A to Z as a to z) has it in the order of its
// folded form: a look-up finds it there, with `Name = ? COLLATE NOCASE` or a range of Name, as
// current as the file whoever wrote it, and the index holds only the names that are not. A
// function of SQL the connection knows from its first Follow on.
QString PlainName(const QString& column);

// The keys of the first `limit` rows (SQL: a number or a parameter) of the folded name, in the
// order stored, from the index and from the file's own: a statement of one column, to bind the
// folded name to twice.
QString KeysNamedSql(const QString& limit);

// The name as the index holds it: NameRule::Folded, and an empty text (never NULL) for none.
QString Folded(const QString& name);

// Brings the connection's index up to the file. Throws DatabaseError.
void Follow(const Database& db);

// Follows the file and runs the step in the same read of it: what the step reads of the index
// and of Person is one committed state of the file, whatever another program commits
// meanwhile. Inside a write, the write's own state. Throws DatabaseError.
void InOneRead(const Database& db, const std::function<void()>& step);

// The key of the first stored row (in the order stored) whose name is the name by
// NameRule::Folded; nothing when there is none. Follows the file first. For a writer, whose
// transaction keeps the key its own until it writes under it; a reader reads the row in the
// same read (FirstRowNamed).
std::optional<qint64> FirstNamed(const Database& db, const QString& name);

// The first stored row whose name is the name by NameRule::Folded, with the columns listed (as
// SQL: "*" for all), its key found and the row read in one read of the file; no row when none
// is stored. Throws DatabaseError.
Recordset FirstRowNamed(const Database& db, const QString& name, const QString& columns);

}  // namespace PersonKeys
