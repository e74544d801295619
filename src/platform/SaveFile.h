// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSaveFile;

namespace SaveFile {
// Puts the file written so far in place under its name, but only when every byte of it
// reached the disk; otherwise drops it. Empty when done, else why not. QSaveFile::commit alone
// takes a file whose last buffered write the system cut short (a full disk, a file-size limit)
// for a whole one, since a short write carries no error.
QString CommitWhole(QSaveFile& file);
}  // namespace SaveFile
