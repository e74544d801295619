// SPDX-License-Identifier: GPL-3.0-or-later
// A folder that belongs to one run of a test program, removed when the run ends, and by a
// later run when this one was killed before it could (Ctrl+C, a crash, a timeout).
//
// The run holds a lock on the folder itself for as long as it lives; the kernel lets go of it
// however the process ends, so a folder of the same name pattern whose lock can be taken has
// no living owner. A folder that is only seconds old is left alone: its maker may not have
// locked it yet. Only folders of this user are looked at.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <ctime>

class RunFolder {
 public:
  // Removes the ownerless `prefix`XXXXXX folders in `parent`, then makes a fresh one there,
  // open to this user alone.
  RunFolder(const QString& parent, const QString& prefix) {
    RemoveOwnerless(parent, prefix);
    QByteArray pattern = QFile::encodeName(QDir(parent).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!mkdtemp(pattern.data())) return;
    path_ = QFile::decodeName(pattern);
    lock_ = open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
      QDir(path_).removeRecursively();
      path_.clear();
    }
  }
  ~RunFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
    if (lock_ >= 0) close(lock_);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // Whether the folder was made and is held.
  bool IsValid() const { return !path_.isEmpty(); }
  // The folder, empty when it could not be made.
  const QString& Path() const { return path_; }
  QString FilePath(const QString& below) const { return QDir(path_).filePath(below); }

  // The machine's temporary folder as the test program found it, before it moved TMPDIR into
  // a run folder of its own there (see TestMain.cpp).
  static QString& SystemTemporary() {
    static QString folder = QDir::tempPath();
    return folder;
  }

  // Removes each `prefix`XXXXXX folder of this user in `parent` that no living run holds.
  static void RemoveOwnerless(const QString& parent, const QString& prefix) {
    const QDir dir(parent);
    for (const QString& name : dir.entryList({prefix + QStringLiteral("??????")}, QDir::Dirs)) {
      const QByteArray path = QFile::encodeName(dir.filePath(name));
      struct stat about {};
      if (lstat(path.constData(), &about) != 0 || !S_ISDIR(about.st_mode) || about.st_uid != geteuid()) continue;
      if (std::time(nullptr) - about.st_mtime < kYoungSeconds) continue;
      const int held = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
      if (held < 0) continue;
      if (flock(held, LOCK_EX | LOCK_NB) == 0) QDir(QFile::decodeName(path)).removeRecursively();
      close(held);
    }
  }

 private:
  static constexpr std::time_t kYoungSeconds = 10;

  QString path_;
  int lock_ = -1;
};
