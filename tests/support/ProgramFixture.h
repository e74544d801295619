// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

// A throw-away program folder holding copies of the built data files, so a test may change
// them freely. Copies only what is asked for. It is the user's data folder too, so that what
// a test copies in is also what the program reads and writes as the user's.
class ProgramFixture {
 public:
  ProgramFixture() {
    ProgramFolder::Set(dir_.path());
    UserDataFolder::Set(dir_.path());
  }
  ~ProgramFixture() {
    ProgramFolder::Set(QString());
    UserDataFolder::Set(QString());
  }

  // Copies a file of the built program folder, e.g. "EPHE/COMMON/RECOS.Dat".
  QString Copy(const QString& relative) {
    const QString target = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QFile::copy(QStringLiteral(VANTREL_PROGRAM_DIR) + u'/' + relative, target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }
  QString Path(const QString& relative) const { return dir_.filePath(relative); }

 private:
  QTemporaryDir dir_;
};
