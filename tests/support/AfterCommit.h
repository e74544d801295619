// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

#include "platform/Database.h"
#include "support/ReadFailure.h"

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
      try {
        self->write_();
      } catch (const std::exception& error) {
        self->error_ = QString::fromUtf8(error.what());
      }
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
