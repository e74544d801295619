// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseError.h"

QString DatabaseErrorText(const std::exception& error) {
  if (const auto* database = dynamic_cast<const DatabaseError*>(&error); database && database->Busy()) {
    return QStringLiteral(
        "Another program is writing to the same data file, perhaps another copy of this one. Nothing was "
        "changed here; please try again in a moment.");
  }
  if (const auto* database = dynamic_cast<const DatabaseError*>(&error);
      database && database->Kind() == DatabaseError::Cause::Locked) {
    return QStringLiteral(
        "The data file was still being read by this program itself. Nothing was changed; please try again.");
  }
  if (const auto* database = dynamic_cast<const DatabaseError*>(&error);
      database && database->Kind() == DatabaseError::Cause::DiskFull) {
    return QStringLiteral(
        "The disk that holds the data file is full, so nothing was changed. Please make room on it (delete or "
        "move files you do not need), then try again.");
  }
  if (const auto* database = dynamic_cast<const DatabaseError*>(&error); database && database->ReadCutShort()) {
    // The engine's words here ("disk I/O error", "interrupted") tell a user nothing to do.
    return database->Kind() == DatabaseError::Cause::Damaged
               ? QStringLiteral(
                     "The data file is damaged: it stopped being readable partway, and nothing of that read was "
                     "used. Please restore the file from a backup copy.")
               : QStringLiteral(
                     "The data file stopped being readable partway (the disk may have reported an error), and "
                     "nothing of that read was used. Please try again; if it happens again, restore the file from "
                     "a backup copy.");
  }
  return QString::fromUtf8(error.what());
}
