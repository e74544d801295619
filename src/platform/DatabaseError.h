// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// The database engine refused an open, a query or a change; the text is the engine's, the
// statement that failed is kept apart (for a log), so that no SQL reaches a user's eyes, and so
// is the data file it ran on, so that what a user is told can name the file.
class DatabaseError : public std::runtime_error {
 public:
  // The engine's kinds of failure a user can act on: another connection held the file
  // (SQLITE_BUSY), a statement of this program's own connection held a table (SQLITE_LOCKED),
  // the file or its folder could not be written (SQLITE_READONLY, SQLITE_CANTOPEN), the file is
  // no database or its pages are damaged (SQLITE_NOTADB, SQLITE_CORRUPT), the disk is full
  // (SQLITE_FULL), the disk failed a step partway or the step was stopped there (SQLITE_IOERR,
  // SQLITE_INTERRUPT), a trigger stored in the file refused the change (RAISE, whose words are
  // then the text).
  enum class Cause { Other, Busy, Locked, ReadOnly, CannotOpen, Damaged, DiskFull, Stopped, Refused };
  explicit DatabaseError(const std::string& what, Cause cause = Cause::Other, std::string statement = {},
                         QString file = {})
      : std::runtime_error(what), cause_(cause), statement_(std::move(statement)), file_(std::move(file)) {}
  // The same error, met at a step after a read had begun (SqlRunner::NextRow): the rows read
  // so far are not all there are.
  static DatabaseError CutShort(DatabaseError error) {
    error.cutShort_ = true;
    return error;
  }
  // The same error, met on a connection whose file was moved aside or deleted since it was
  // opened (SqlRunner::FileMoved): that is what happened, whatever the engine's cause. The
  // engine writes nothing more through the connection, so a file put in its place is never
  // written.
  static DatabaseError Moved(DatabaseError error) {
    error.moved_ = true;
    return error;
  }
  // Another connection, most often another copy of the program, held the file (writing, or
  // reading across this one's commit) longer than the engine waits: the same step may well
  // succeed a moment later.
  bool Busy() const { return cause_ == Cause::Busy; }
  Cause Kind() const { return cause_; }
  // The statement that failed, for a log; empty when none ran.
  const std::string& Statement() const { return statement_; }
  // Whether the engine failed a read partway through its rows.
  bool ReadCutShort() const { return cutShort_; }
  // Whether the data file was moved aside or deleted under the program (Moved).
  bool FileMoved() const { return moved_; }
  // The data file the failed step ran on; empty when it is not known (a database in memory).
  const QString& File() const { return file_; }

 private:
  Cause cause_;
  std::string statement_;
  bool cutShort_ = false;
  bool moved_ = false;
  QString file_;
};

// Why the data file cannot be written now, for a user, or nothing when it can: the drive it
// lies on mounted read-only (named by where it is mounted), the file opened for reading only
// (`openedForReading`) or not writable, or the folder beside it, in which the engine writes
// while it saves. `meaning` is what it means for the user ("nothing was changed"), and the words
// end with what to do. The one wording of these causes: every window and notice says them so.
std::optional<QString> ReadOnlyFileText(const QString& file, bool openedForReading, const QString& meaning);
// What a window says of a failed step. For every cause a user can act on (a file another
// program holds, a file or folder that can only be read, a damaged file, a file moved aside or
// replaced under the program, a full disk, a read the engine failed partway) that and what to
// do, in plain words, naming the file where it is known; for anything else the engine's own
// text (never the SQL).
QString DatabaseErrorText(const std::exception& error);
// What a look-up says when it met the data file (named by its file name) held by another
// program and, not to keep a key waiting, did not wait for it: nothing was looked up, what is
// typed stays, and the look-up comes once the file is free, unless the entry was changed since
// (the window then tells that it left the look-up).
QString HeldFileHint(const QString& fileName);
// What a failed step was doing, for words that say so: "could not be read" or "could not be
// written". A read inside a write (a statement that only reads) is a read. Every sentence for a
// Write step says that nothing was changed: a failed step rolls its write back whole.
enum class DatabaseStep { Read, Write };
// DatabaseErrorText of one sentence per cause for a step that changes nothing on its own: said
// of the data file and of what the step was doing; the engine's own text only for a cause a user
// cannot act on.
QString DatabaseErrorText(const std::exception& error, DatabaseStep step);
