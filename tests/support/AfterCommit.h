// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

#include "platform/Database.h"
#include "support/ReadFailure.h"

// Runs another program's write from inside the engine's callback, keeping what it threw:
// nothing may be thrown through the engine.
inline void WriteFromCallback(const std::function<void()>& write, QString& error) {
  try {
    write();
  } catch (const std::exception& thrown) {
    error = QString::fromUtf8(thrown.what());
  }
}

// Another program's write at the start of a connection's first statement after a COMMIT of a
// transaction that changed rows, before that statement reads anything: whatever code runs the
// statement, what the connection's reader believes of the file must not be from after the commit.
class AfterCommitStatement {
 public:
  AfterCommitStatement(const Database& db, std::function<void()> write)
      : handle_(ReadFailure::HandleOf(db)), write_(std::move(write)) {
    sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &AfterCommitStatement::Traced, this);
  }
  ~AfterCommitStatement() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
  AfterCommitStatement(const AfterCommitStatement&) = delete;
  AfterCommitStatement& operator=(const AfterCommitStatement&) = delete;

  bool Fired() const { return done_; }
  // What the write threw, if it did: nothing may be thrown through the engine.
  const QString& Error() const { return error_; }

 private:
  static int Traced(unsigned, void* context, void* statement, void*) {
    auto* self = static_cast<AfterCommitStatement*>(context);
    if (self->done_) return 0;
    const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).trimmed().toUpper();
    if (sql.startsWith("BEGIN")) {
      self->changes_ = sqlite3_total_changes64(self->handle_);
    } else if (sql.startsWith("COMMIT") || sql.startsWith("END")) {
      self->armed_ = sqlite3_total_changes64(self->handle_) != self->changes_;
    } else if (self->armed_) {
      // A COMMIT that failed leaves the transaction open until its ROLLBACK: no moment after it.
      self->armed_ = false;
      if (sqlite3_get_autocommit(self->handle_) == 0) return 0;
      self->done_ = true;
      WriteFromCallback(self->write_, self->error_);
    }
    return 0;
  }

  sqlite3* handle_;
  std::function<void()> write_;
  sqlite3_int64 changes_ = 0;
  bool armed_ = false;
  bool done_ = false;
  QString error_;
};

// Another program's write at the start of the connection's `n`th statement from now (from 1),
// before that statement reads anything: tried for each n in turn, it lands between every two
// reads the code under test makes, whatever its statements are. A program's statements only:
// the parts of a statement that its triggers run are no place between two of them.
class BeforeStatement {
 public:
  BeforeStatement(const Database& db, int n, std::function<void()> write)
      : handle_(ReadFailure::HandleOf(db)), left_(n), write_(std::move(write)) {
    sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &BeforeStatement::Traced, this);
  }
  ~BeforeStatement() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
  BeforeStatement(const BeforeStatement&) = delete;
  BeforeStatement& operator=(const BeforeStatement&) = delete;

  bool Fired() const { return left_ <= 0; }
  // What the write threw, if it did (another program's write refused while this connection
  // reads, say): nothing may be thrown through the engine.
  const QString& Error() const { return error_; }

 private:
  static int Traced(unsigned, void* context, void*, void* text) {
    auto* self = static_cast<BeforeStatement*>(context);
    if (self->left_ <= 0 || QByteArray(static_cast<const char*>(text)).startsWith("--")) return 0;
    if (--self->left_ > 0) return 0;
    WriteFromCallback(self->write_, self->error_);
    return 0;
  }

  sqlite3* handle_;
  int left_;
  std::function<void()> write_;
  QString error_;
};
