// SPDX-License-Identifier: GPL-3.0-or-later
// The indexes the main database's look-ups rely on, as the shipped schema defines them. A
// file from an older installation, or one edited by hand, may lack one; each look-up of a
// place would then read every city of the atlas.
#pragma once

#include <QStringList>

class Database;

namespace AtlasIndexes {

// The names of the shipped schema's indexes the file lacks.
QStringList Missing(const Database& db);
// Makes each index of the shipped schema the file lacks, with the schema's own definition.
// Throws DatabaseError when the file cannot be written: it may only be read, or another
// program is writing to it (that is not waited for). An index made before the failure stays.
void MakeMissing(const Database& db);

}  // namespace AtlasIndexes
