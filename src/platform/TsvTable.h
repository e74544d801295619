// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Database;

// Fills a table from a tab-separated text source. The table is named by the file name up to
// its first dot; the first line names the columns and each further line is a row, except a
// line that starts with "#", which is a note to the reader and holds no row. In a field
// \t, \n, \r and \\ stand for tab, line break, carriage return and backslash, and \N alone
// for a null. Throws DatabaseError for a file it cannot read, a row of the wrong width or a
// row the table refuses.
namespace TsvTable {
void Load(const Database& db, const QString& path);
}
