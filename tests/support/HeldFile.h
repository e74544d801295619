// SPDX-License-Identifier: GPL-3.0-or-later
// Another program holding a data file, as `sqlite3` does inside BEGIN EXCLUSIVE, and a way to
// tell whether a connection of the program would have waited for that hold, without a clock.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <string>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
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
// counter away for good; the connection waits as usual again when the counter goes. Its busy
// timeout reads 0 meanwhile, so the entry screen's saves, which wait between events for as long
// as the connection would, give up at their first try.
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

// Other programs' ways with the file under the running program. Each is true when done.
// Written over with a text: every read of it finds the file damaged.
inline bool WriteOver(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  const QByteArray text = QByteArray("Shopping list: rice, dal, ghee.\n").repeated(4096);
  return file.write(text) == text.size() && file.resize(text.size());
}
// Moved aside (to path.aside) and another file put in its place: the connection open on it
// still reads the file moved, and only a write, which checks the path, finds another there.
inline bool ReplaceAside(const QString& path) {
  if (!QFile::rename(path, path + QStringLiteral(".aside"))) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("Not the data file.\n") > 0;
}

// Cut to `size` bytes where it lies, as a copy stopped partway leaves it; gives the bytes it held
// (nothing when it could not be cut), for PutBack.
inline QByteArray CutTo(const QString& path, qint64 size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return {};
  const QByteArray whole = file.readAll();
  return file.resize(size) ? whole : QByteArray();
}
// The bytes written back into the same file, as a copy over it puts them (not a file moved into
// its place, which the program refuses).
inline bool PutBack(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return !bytes.isEmpty() && file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size() &&
         file.resize(bytes.size());
}

// Why another program could not write the file at once, in the engine's words; nothing when it
// wrote it. A commit needs every reader gone: a read the program left open fails it.
inline std::optional<std::string> OtherProgramCannotWrite(const QString& path) {
  try {
    const Database other = Database::OpenWithoutWaiting(path);
    const qint64 version = other.FirstValue(QStringLiteral("PRAGMA user_version")).value_or(0).toLongLong();
    other.BeginTransaction();
    other.Execute(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
    other.Commit();
    return std::nullopt;
  } catch (const DatabaseError& error) {
    return error.what();
  }
}
