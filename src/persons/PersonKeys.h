// SPDX-License-Identifier: GPL-3.0-or-later
// The stored persons by name, as the one rule for names has them (NameRule::Folded: "ŞÜKRÜ
// ÖZTÜRK" is Şükrü Öztürk, "Jorg" is not Jörg): every look-up of a person by a typed name, and
// every save or delete of one by name, finds its rows here.
//
// SQLite compares letters without regard to case for A to Z only, and an index of the file on
// a function of this program's would stop every other program from writing the table. So each
// connection keeps its own index in a temporary table, which the file never holds: the key of
// each Person row, its name as read and that name folded. It follows the file so:
//  1. This connection's writes to Person, by whatever code, mark the rows they touch (temporary
//     triggers: an insert or an update marks its row, a delete takes it out); the next look-up
//     folds the marked rows again, or reads the table whole when they are many.
//  2. A commit of another connection, whatever program made it (the file's data_version moved
//     since the index was read), has every row compared, within the engine, with the name the
//     index holds for its key: nothing tells which rows it changed. Only the rows gone, new or
//     renamed are folded again.
//  3. The index and the data_version it believes were read in one transaction; a read that
//     fails midway leaves the index as it was, and the look-up throws DatabaseError.
#pragma once

#include <QString>
#include <optional>

class Database;

namespace PersonKeys {

// The index, for a look-up's SQL: the column `row` holds a Person rowid, `folded` its name by
// NameRule::Folded. It is as the file is only after Follow.
inline constexpr char kTable[] = "temp.PersonFolded";

// The name as the index holds it: NameRule::Folded, and an empty text (never NULL) for none.
QString Folded(const QString& name);

// Brings the connection's index up to the file. Throws DatabaseError.
void Follow(const Database& db);

// The key of the first stored row (in the order stored) whose name is the name by
// NameRule::Folded; nothing when there is none. Follows the file first.
std::optional<qint64> FirstNamed(const Database& db, const QString& name);

}  // namespace PersonKeys
