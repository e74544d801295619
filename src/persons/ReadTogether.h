// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

// A read that sees one committed state of the file: a savepoint, which opens a read
// transaction of its own, or nests in the write under way. What the read wrote meanwhile (to
// the connection's temporary tables) is undone unless it is released. A read of its own ends
// with it whatever happened: a read left open would hold the file's shared lock for the rest of
// the run, and show a file mended meanwhile as it was when the read began.
class ReadTogether {
 public:
  explicit ReadTogether(const Database& db) : db_(db), own_(!db.TransactionOpen()) {
    db_.Execute(QStringLiteral("SAVEPOINT ReadTogether"));
  }
  ~ReadTogether() {
    if (released_) return;
    try {
      db_.Execute(QStringLiteral("ROLLBACK TO ReadTogether"));
      db_.Execute(QStringLiteral("RELEASE ReadTogether"));
    } catch (const DatabaseError&) {
      // The engine ended it itself, or refused: a damaged file fails the release of a read.
    }
    // Within a write, the write's owner ends what is left.
    if (own_ && db_.TransactionOpen()) db_.EndAfterFailure();
  }
  void Release() {
    db_.Execute(QStringLiteral("RELEASE ReadTogether"));
    released_ = true;
  }
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  const Database& db_;
  // Whether the savepoint began the transaction, rather than nesting in one.
  bool own_;
  bool released_ = false;
};
