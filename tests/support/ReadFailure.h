// SPDX-License-Identifier: GPL-3.0-or-later
// A read that fails midway, as one does on a disk that errs or a file damaged in the middle:
// while it lives, the engine interrupts the connection's statement once it has run the given
// number of its steps, and every statement after that at once, so a loop meets a failed step
// after some of its rows. Counting starts when it is made. A failure of one statement only
// (`Strikes::Once`) is a damaged page that the statements after it never touch: only the loop
// that met it can tell that its rows were cut short.
#pragma once

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include "platform/Database.h"

class ReadFailure {
 public:
  enum class Strikes { Onwards, Once };

  // Fails after about `steps` of the engine's virtual machine steps (SQLite counts them in
  // units of `grain`; a look-up by key runs fewer than the usual grain in all).
  ReadFailure(const Database& db, long steps, Strikes strikes = Strikes::Onwards)
      : ReadFailure(db.ConnectionName(), steps, strikes) {}
  // On a connection the code under test opened for itself (ConnectionTo finds it).
  ReadFailure(const QString& connection, long steps, Strikes strikes = Strikes::Onwards, int grain = kGrain)
      : connection_(connection), handle_(HandleOf(connection)), left_(steps / grain), strikes_(strikes) {
    sqlite3_progress_handler(handle_, grain, &ReadFailure::Tick, this);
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
  static int Tick(void* self) {
    auto& failure = *static_cast<ReadFailure*>(self);
    if (--failure.left_ >= 0) return 0;
    if (failure.strikes_ == Strikes::Once && failure.left_ < -1) return 0;
    return 1;
  }

  QString connection_;
  sqlite3* handle_;
  long left_;
  Strikes strikes_;
};
