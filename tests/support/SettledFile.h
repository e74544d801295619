// SPDX-License-Identifier: GPL-3.0-or-later
// IniFile reads a file again at its next use when it read it within IniFile::kRacyNs of the
// file's change time, which the kernel sets at each write and no program can date back. A
// test that counts reads waits for that span by the two clocks IniFile compares, so what it
// reads once stays read however slow the machine.
#pragma once

#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QString>
#include <chrono>
#include <thread>

#include "platform/IniFile.h"

// Returns once the change time of the file at `path` is more than IniFile's span behind the
// clock, at once for a file changed long ago; false when the file cannot be looked at.
inline bool WaitTillIniCopiesStand(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
  const qint64 changedNs = static_cast<qint64>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  for (;;) {
    const qint64 left = changedNs + IniFile::kRacyNs - QDateTime::currentMSecsSinceEpoch() * 1000000;
    if (left < 0) return true;
    std::this_thread::sleep_for(std::chrono::nanoseconds(left + 1000000));
  }
}
