// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "Database.h"

namespace {

// Paths are named bare, as the atlas's messages name them, so that both read alike.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

std::optional<QString> ReadOnlyFileText(const QString& file, bool openedForReading, const QString& meaning) {
  const QFileInfo info(file);
  const QString folder = Native(info.absolutePath());
  const QString where = Native(info.absoluteFilePath());
  // A drive mounted for reading makes every file on it one that can only be read: the file's
  // rights are not the cause, and nothing the user does to them would help.
  const QStorageInfo drive(info.absolutePath());
  if (drive.isValid() && drive.isReady() && drive.isReadOnly()) {
    return QStringLiteral("The data file %1 lies on a drive mounted read-only, at %2, so %3. To save again, the drive "
                          "must be mounted for writing (ask whoever looks after this computer), then start the "
                          "program again.")
        .arg(where, Native(drive.rootPath()), meaning);
  }
  // A file opened for reading only stays so for the run; a folder made writable serves at once.
  if (openedForReading || (info.exists() && !info.isWritable())) {
    return QStringLiteral("The data file %1 can only be read, so %2. Please make the file writable (or ask whoever "
                          "looks after this computer), then start the program again.")
        .arg(where, meaning);
  }
  if (!QFileInfo(info.absolutePath()).isWritable()) {
    return QStringLiteral("The folder %1, which holds the data file %2, can only be read: the program needs to write "
                          "beside the file while it saves, so %3. Please make the folder writable (or ask whoever "
                          "looks after this computer), then try again.")
        .arg(folder, Native(info.fileName()), meaning);
  }
  return std::nullopt;
}

namespace {

// The engine says "read-only" both of a file it opened for reading only (its mode, a drive that
// can only be read) and, as "cannot open", of a journal it could not make beside the file.
QString CannotWrite(const QString& file) {
  const QString unchanged = QStringLiteral("nothing was changed");
  if (file.isEmpty()) {
    return QStringLiteral(
        "The data file could not be written, so nothing was changed: the file or its folder can only be read. "
        "Please make both writable (or ask whoever looks after this computer), then start the program again.");
  }
  if (const std::optional<QString> words = ReadOnlyFileText(file, false, unchanged)) return *words;
  const QFileInfo info(file);
  const QString folder = Native(info.absolutePath());
  return QStringLiteral(
             "The data file %1 could not be written, so nothing was changed: the drive that holds its folder %2 "
             "can only be read, or is no longer there. Please check that drive, then start the program again.")
      .arg(Native(info.absoluteFilePath()), folder);
}

// "the data file /home/...", or the words for a file not known.
QString Named(const QString& file, const QString& unnamed) {
  return file.isEmpty() ? unnamed : QStringLiteral("the data file %1").arg(Native(QFileInfo(file).absoluteFilePath()));
}

QString Capital(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// A write the disk failed partway, or that was stopped there: the engine's words ("disk I/O
// error", "interrupted") tell a user nothing to do.
QString WriteStoppedPartway(const QString& file) {
  return QStringLiteral(
             "%1 could not be written: the disk reported an error partway, so nothing was changed. Please try again; "
             "if it happens again, check the disk and put back a copy of the file from a backup.")
      .arg(file);
}

// A statement that only reads, by its first word.
bool OnlyReads(const std::string& statement) {
  const QString first = QString::fromStdString(statement).trimmed().section(u' ', 0, 0).toUpper();
  return first == QLatin1String("SELECT") || first == QLatin1String("PRAGMA") || first == QLatin1String("WITH");
}

}  // namespace

namespace {

// The words of a failed step: `step` as the caller knows it; without it, a statement that only
// reads is a read, and of any other nothing more is said than that nothing was changed.
QString ErrorText(const std::exception& error, std::optional<DatabaseStep> step) {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  if (!database) return QString::fromUtf8(error.what());
  const bool read =
      step == DatabaseStep::Read || database->ReadCutShort() || OnlyReads(database->Statement());
  const QString named = Named(database->File(), QStringLiteral("the data file"));
  const QString file = Capital(named);
  // What became of the step, at the end of a sentence that gave its cause.
  // A read inside a write says both: the write changed nothing.
  // A step of a write that failed leaves the file as it was (the write is rolled back): every
  // sentence of one says so, whatever the cause, so that the user knows the save did not happen.
  const bool writing = step == DatabaseStep::Write;
  const QString unchanged = writing ? QStringLiteral(", so nothing was changed") : QString();
  const QString outcome = read && writing ? QStringLiteral("it could not be read; nothing was changed")
                          : read                              ? QStringLiteral("it could not be read")
                          : step ? QStringLiteral("it could not be written; nothing was changed")
                                 : QStringLiteral("nothing was changed");
  if (database->FileMoved()) {
    // What the engine says of it (a write refused as read-only) would send the user to the
    // drive's rights, which are not the cause.
    if (QFileInfo::exists(database->File())) {
      return QStringLiteral(
                 "%1 was moved aside and another file put in its place while the program was running, so %2. The "
                 "program writes nothing into the file that took its name. Please put the data file back in its "
                 "place, or close the program and start it again to use the file that is there now.")
          .arg(file, outcome);
    }
    return QStringLiteral(
               "%1 was moved away or deleted while the program was running, so %2. Please put the file back in its "
               "place, then start the program again.")
        .arg(file, outcome);
  }
  switch (database->Kind()) {
    case DatabaseError::Cause::Busy:
      // The other program may be writing or only reading: a reader, too, keeps a commit out.
      // Only a step that waited for the file is told in these words: a look-up that does not
      // wait says so in its own hint.
      return QStringLiteral(
                 "Another program is using %1, perhaps another copy of this one, and still held it after the program "
                 "had waited %2 seconds for it, so %3. Please try again in a moment.")
          .arg(Named(database->File(), QStringLiteral("the same data file")))
          .arg(Database::kWaitMs / 1000)
          .arg(outcome);
    case DatabaseError::Cause::Locked:
      return QStringLiteral("%1 was still being read by this program itself, so %2. Please try again.").arg(file, outcome);
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
      if (read) {
        return QStringLiteral("%1 could not be read: the system did not let the program open it%2. Please check that "
                              "the file is there and can be read, then try again.")
            .arg(file, unchanged);
      }
      return CannotWrite(database->File());
    case DatabaseError::Cause::Damaged:
      return QStringLiteral(
                 "%1 is damaged: parts of it cannot be read, as when it was cut short or written over%2. Please put "
                 "back a copy of it from a backup.")
          .arg(Capital(Named(database->File(), QStringLiteral("a data file of the program"))), unchanged);
    case DatabaseError::Cause::DiskFull:
      return QStringLiteral(
                 "The disk that holds %1 is full, so %2. Please make room on it (delete or move files you do not "
                 "need), then try again.")
          .arg(named, outcome);
    case DatabaseError::Cause::Refused:
      // The trigger's own words, as its maker wrote them.
      return QStringLiteral("%1 did not take the change: a trigger stored in the file refused it, saying '%2', so "
                            "nothing was changed. Please remove that trigger with the program that made it, or ask "
                            "whoever looks after this computer, then try again.")
          .arg(file, QString::fromUtf8(error.what()));
    case DatabaseError::Cause::Stopped:
    case DatabaseError::Cause::Other:
      break;
  }
  const bool stopped = database->Kind() == DatabaseError::Cause::Stopped;
  if (database->ReadCutShort() || (stopped && read)) {
    // The engine's words here ("disk I/O error", "interrupted") tell a user nothing to do. A
    // read inside a write says what became of the write, not of the read.
    return QStringLiteral(
               "%1 %2 partway (the disk may have reported an error), %3. Please try again; if it happens again, put "
               "back a copy of the file from a backup.")
        .arg(file,
             step ? QStringLiteral("could not be read: it stopped being readable")
                  : QStringLiteral("stopped being readable"),
             writing ? QStringLiteral("so nothing was changed") : QStringLiteral("and nothing of that read was used"));
  }
  if (stopped) return WriteStoppedPartway(file);
  if (!step) return QString::fromUtf8(error.what());
  if (read) {
    return QStringLiteral("%1 could not be read%2. The database said: %3").arg(file, unchanged, QString::fromUtf8(error.what()));
  }
  return QStringLiteral("%1 could not be written, so nothing was changed. The database said: %2")
      .arg(file, QString::fromUtf8(error.what()));
}

}  // namespace

QString DatabaseErrorText(const std::exception& error) { return ErrorText(error, std::nullopt); }

QString DatabaseErrorText(const std::exception& error, DatabaseStep step) { return ErrorText(error, step); }

QString HeldFileHint(const QString& fileName) {
  return QStringLiteral(
             "Another program is using %1 just now, so nothing was looked up. What you type is kept. Once the file "
             "is free (when you next type a name or press Enter, or when you come back to this window), the look-up "
             "follows, unless you have changed the entry since: then it is left as you made it, and you are told "
             "so.")
      .arg(fileName);
}
