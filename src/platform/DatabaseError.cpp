// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "Database.h"

namespace {

// Paths are named bare, as the atlas's messages name them, so that both read alike.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The engine says "read-only" both of a file it opened for reading only (its mode, a drive that
// can only be read) and, as "cannot open", of a journal it could not make beside the file. Which
// it was decides what the user has to do: a file opened for reading stays so until the program
// starts again, a folder made writable serves at the next try.
QString CannotWrite(const QString& file) {
  if (file.isEmpty()) {
    return QStringLiteral(
        "The data file could not be written, so nothing was changed: the file or its folder can only be read. "
        "Please make both writable (or ask whoever looks after this computer), then start the program again.");
  }
  const QFileInfo info(file);
  const QString folder = Native(info.absolutePath());
  if (info.exists() && !info.isWritable()) {
    return QStringLiteral(
               "The data file %1 can only be read, so nothing was changed. To change it, make the file writable (or "
               "ask whoever looks after this computer), then start the program again.")
        .arg(Native(info.absoluteFilePath()));
  }
  if (!QFileInfo(info.absolutePath()).isWritable()) {
    return QStringLiteral(
               "The folder %1, which holds the data file %2, can only be read: the program needs to write beside "
               "the file while it saves, so nothing was changed. Please make the folder writable (or ask whoever "
               "looks after this computer), then try again.")
        .arg(folder, Native(info.fileName()));
  }
  // The drive by where it is mounted: a folder that looks writable on a drive mounted for reading.
  const QStorageInfo drive(info.absolutePath());
  const QString root = drive.isValid() ? Native(drive.rootPath()) : folder;
  return QStringLiteral(
             "The data file %1 could not be written, so nothing was changed: the drive %2 that holds its folder %3 "
             "can only be read, or is no longer there. Please check that drive, then start the program again.")
      .arg(Native(info.absoluteFilePath()), root, folder);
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

QString DatabaseErrorText(const std::exception& error) {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  if (!database) return QString::fromUtf8(error.what());
  const QString file = database->File();
  switch (database->Kind()) {
    case DatabaseError::Cause::Busy:
      // The other program may be writing or only reading: a reader, too, keeps a commit out.
      // Only a step that waited for the file is told in these words: a look-up that does not
      // wait says so in its own hint.
      return QStringLiteral(
                 "Another program is using %1, perhaps another copy of this one, and still held it after the program "
                 "had waited %2 seconds for it, so nothing was changed. Please try again in a moment.")
          .arg(Named(file, QStringLiteral("the same data file")))
          .arg(Database::kWaitMs / 1000);
    case DatabaseError::Cause::Locked:
      return QStringLiteral("%1 was still being read by this program itself, so nothing was changed. Please try again.")
          .arg(Capital(Named(file, QStringLiteral("the data file"))));
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
      return CannotWrite(file);
    case DatabaseError::Cause::Damaged:
      return QStringLiteral(
                 "%1 is damaged: parts of it cannot be read, as when it was cut short or written over. Please put "
                 "back a copy of it from a backup.")
          .arg(Capital(Named(file, QStringLiteral("a data file of the program"))));
    case DatabaseError::Cause::DiskFull:
      return QStringLiteral(
                 "The disk that holds %1 is full, so nothing was changed. Please make room on it (delete or move files "
                 "you do not need), then try again.")
          .arg(Named(file, QStringLiteral("the data file")));
    case DatabaseError::Cause::Stopped:
    case DatabaseError::Cause::Other:
      break;
  }
  const bool stopped = database->Kind() == DatabaseError::Cause::Stopped;
  if (database->ReadCutShort() || (stopped && OnlyReads(database->Statement()))) {
    // The engine's words here ("disk I/O error", "interrupted") tell a user nothing to do.
    return QStringLiteral(
               "%1 stopped being readable partway (the disk may have reported an error), and nothing of that read "
               "was used. Please try again; if it happens again, put back a copy of the file from a backup.")
        .arg(Capital(Named(file, QStringLiteral("the data file"))));
  }
  if (stopped) return WriteStoppedPartway(Capital(Named(file, QStringLiteral("the data file"))));
  return QString::fromUtf8(error.what());
}

QString HeldFileHint(const QString& fileName) {
  return QStringLiteral(
             "Another program is using %1 just now, so nothing was looked up. What you type is kept, and the look-up "
             "follows once the file is free: at your next key, or when you come back to this window.")
      .arg(fileName);
}

QString DatabaseErrorText(const std::exception& error, DatabaseStep step) {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  if (!database) return QString::fromUtf8(error.what());
  const bool read = step == DatabaseStep::Read || database->ReadCutShort() || OnlyReads(database->Statement());
  const QString file = Capital(Named(database->File(), QStringLiteral("the data file")));
  const QString done = read ? QStringLiteral("could not be read") : QStringLiteral("could not be written");
  switch (database->Kind()) {
    case DatabaseError::Cause::Busy:
      // Only a step that waited comes here: a look-up that does not wait says so in its own hint.
      return QStringLiteral(
                 "Another program is using %1, perhaps another copy of this one, and still held it after the program "
                 "had waited %2 seconds for it, so it %3; nothing was changed. Please try again in a moment.")
          .arg(Named(database->File(), QStringLiteral("the data file")))
          .arg(Database::kWaitMs / 1000)
          .arg(done);
    case DatabaseError::Cause::Locked:
      return QStringLiteral("%1 was still being read by this program itself, so it %2; nothing was changed. Please "
                            "try again.")
          .arg(file, done);
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
    case DatabaseError::Cause::Damaged:
    case DatabaseError::Cause::DiskFull:
      return DatabaseErrorText(error);
    case DatabaseError::Cause::Stopped:
    case DatabaseError::Cause::Other:
      break;
  }
  const bool stopped = database->Kind() == DatabaseError::Cause::Stopped;
  if (database->ReadCutShort() || (stopped && read)) {
    // The engine's words here ("disk I/O error", "interrupted") tell a user nothing to do.
    return QStringLiteral(
               "%1 could not be read: it stopped being readable partway (the disk may have reported an error), so "
               "nothing was changed. Please try again; if it happens again, put back a copy of the file from a backup.")
        .arg(file);
  }
  if (stopped) return WriteStoppedPartway(file);
  return QStringLiteral("%1 %2, so nothing was changed. The database said: %3").arg(file, done, QString::fromUtf8(error.what()));
}
