// SPDX-License-Identifier: GPL-3.0-or-later
// A read that fails midway, as one does on a disk that errs or a file damaged in the middle:
// while it lives, the engine interrupts the connection's statement once it has run the given
// number of its steps, and every statement after that at once, so a loop meets a failed step
// after some of its rows. Counting starts when it is made.
#pragma once

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include "platform/Database.h"

class ReadFailure {
 public:
  // Fails after about `steps` of the engine's virtual machine steps (SQLite counts them in
  // units of kGrain).
  ReadFailure(const Database& db, long steps) : ReadFailure(db.ConnectionName(), steps) {}
  // On a connection the code under test opened for itself (ConnectionTo finds it).
  ReadFailure(const QString& connection, long steps)
      : connection_(connection), handle_(HandleOf(connection)), left_(steps / kGrain) {
    sqlite3_progress_handler(handle_, kGrain, &ReadFailure::Tick, this);
  }
  // A connection the code under test has closed already has nothing left to undo.
  ~ReadFailure() {
    if (QSqlDatabase::contains(connection_)) sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
  }
  ReadFailure(const ReadFailure&) = delete;
  ReadFailure& operator=(const ReadFailure&) = delete;

  // Whether a statement has been interrupted yet.
  bool Struck() const { return left_ < 0; }

  static sqlite3* HandleOf(const QString& connection) {
    const QVariant handle = QSqlDatabase::database(connection, false).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
  }
  static sqlite3* HandleOf(const Database& db) { return HandleOf(db.ConnectionName()); }

  // The open connection whose file's name holds `fileName`, or nothing.
  static QString ConnectionTo(const QString& fileName) {
    for (const QString& name : QSqlDatabase::connectionNames()) {
      if (QSqlDatabase::database(name, false).databaseName().contains(fileName)) return name;
    }
    return {};
  }

 private:
  static constexpr int kGrain = 100;
  static int Tick(void* self) { return --static_cast<ReadFailure*>(self)->left_ < 0 ? 1 : 0; }

  QString connection_;
  sqlite3* handle_;
  long left_;
};
