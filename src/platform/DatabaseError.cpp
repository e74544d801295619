// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseError.h"

QString DatabaseErrorText(const std::exception& error) {
  if (const auto* database = dynamic_cast<const DatabaseError*>(&error); database && database->Busy()) {
    return QStringLiteral(
        "Another copy of the program is writing to the same data file. Nothing was changed here; "
        "please try again in a moment.");
  }
  return QString::fromUtf8(error.what());
}
