// SPDX-License-Identifier: GPL-3.0-or-later
// A folder in which nothing can be made, renamed or removed while it lives, for every user:
// its rights lose their write bits, and for the superuser, whom rights do not stop, it is
// marked immutable as well. Held() says whether the system let it be so (the superuser of a
// container may lack the right to mark a folder immutable). Given a file, it makes the file one
// that cannot be written, in the same way.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QString>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(path), rights_(QFile::permissions(path)) {
    QFile::setPermissions(path_, rights_ & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther | QFile::WriteUser));
    if (geteuid() == 0) immutable_ = SetImmutable(true);
  }
  ~ReadOnlyFolder() {
    if (immutable_) SetImmutable(false);
    QFile::setPermissions(path_, rights_);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether a file can no longer be made in the folder (the file can no longer be written).
  bool Held() const {
    if (!QFileInfo(path_).isDir()) return !QFile(path_).open(QIODevice::ReadWrite);
    QTemporaryFile probe(path_ + QStringLiteral("/probe-XXXXXX"));
    return !probe.open();
  }

 private:
  bool SetImmutable(bool on) const {
    const int fd = open(QFile::encodeName(path_).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
  }

  QString path_;
  QFile::Permissions rights_;
  bool immutable_ = false;
};
