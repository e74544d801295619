// SPDX-License-Identifier: GPL-3.0-or-later
// Another program holding a data file, as `sqlite3` does inside BEGIN EXCLUSIVE, and a way to
// tell whether a connection of the program would have waited for that hold, without a clock.
#pragma once

#include <sqlite3.h>

#include <QString>

#include "platform/Database.h"
#include "support/ReadFailure.h"

// While it lives, or until Release, another connection holds the file exclusively: no other
// connection can read or write it.
class HeldFile {
 public:
  explicit HeldFile(const QString& path) : other_(Database::Open(path)) {
    other_.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
  }
  ~HeldFile() { Release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  void Release() {
    if (!held_) return;
    other_.Rollback();
    held_ = false;
  }

 private:
  Database other_;
  bool held_ = true;
};

// While it lives, the engine's wait for a held file on the connection counts its calls and
// gives up at once: a step that would have waited fails as busy at once, and Waits tells that
// it asked to wait. A step that turns the connection's wait off (NoWaitForFile) takes the
// counter away for good; the connection waits as usual again when the counter goes.
class WaitCounter {
 public:
  explicit WaitCounter(const Database& db) : db_(db) {
    sqlite3_busy_handler(ReadFailure::HandleOf(db), &WaitCounter::Asked, this);
  }
  ~WaitCounter() { db_.WaitForFile(); }
  WaitCounter(const WaitCounter&) = delete;
  WaitCounter& operator=(const WaitCounter&) = delete;

  int Waits() const { return waits_; }

 private:
  static int Asked(void* self, int) {
    ++static_cast<WaitCounter*>(self)->waits_;
    return 0;
  }

  const Database& db_;
  int waits_ = 0;
};
