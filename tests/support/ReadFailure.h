// SPDX-License-Identifier: GPL-3.0-or-later
// A read that fails midway, as one does on a disk that errs or a file damaged in the middle:
// while it lives, the engine interrupts the connection's statement once it has run the given
// number of its steps, and every statement after that at once, so a loop meets a failed step
// after some of its rows. Counting starts when it is made.
#pragma once

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include "platform/Database.h"

class ReadFailure {
 public:
  // Fails after about `steps` of the engine's virtual machine steps (SQLite counts them in
  // units of kGrain).
  ReadFailure(const Database& db, long steps) : handle_(HandleOf(db)), left_(steps / kGrain) {
    sqlite3_progress_handler(handle_, kGrain, &ReadFailure::Tick, this);
  }
  ~ReadFailure() { sqlite3_progress_handler(handle_, 0, nullptr, nullptr); }
  ReadFailure(const ReadFailure&) = delete;
  ReadFailure& operator=(const ReadFailure&) = delete;

  // Whether a statement has been interrupted yet.
  bool Struck() const { return left_ < 0; }

  static sqlite3* HandleOf(const Database& db) {
    const QVariant handle = QSqlDatabase::database(db.ConnectionName(), false).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
  }

 private:
  static constexpr int kGrain = 100;
  static int Tick(void* self) { return --static_cast<ReadFailure*>(self)->left_ < 0 ? 1 : 0; }

  sqlite3* handle_;
  long left_;
};
