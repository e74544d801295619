// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

// A read that sees one committed state of the file: a savepoint, which opens a read
// transaction of its own, or nests in the write under way. What the read wrote meanwhile (to
// the connection's temporary tables) is undone unless it is released.
class ReadTogether {
 public:
  explicit ReadTogether(const Database& db) : db_(db) { db_.Execute(QStringLiteral("SAVEPOINT ReadTogether")); }
  ~ReadTogether() {
    if (released_) return;
    try {
      db_.Execute(QStringLiteral("ROLLBACK TO ReadTogether"));
      db_.Execute(QStringLiteral("RELEASE ReadTogether"));
    } catch (const DatabaseError&) {
      // The engine ended it itself.
    }
  }
  void Release() {
    db_.Execute(QStringLiteral("RELEASE ReadTogether"));
    released_ = true;
  }
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  const Database& db_;
  bool released_ = false;
};
