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
  return QString::fromUtf8(error.what());
}
