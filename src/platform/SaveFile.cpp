// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"

#include <QSaveFile>

namespace SaveFile {

QString CommitWhole(QSaveFile& file) {
  const bool flushed = file.flush();
  if (!flushed || file.size() != file.pos()) {
    file.cancelWriting();
    return QStringLiteral("not all of it reached the disk, which may be full.");
  }
  if (!file.commit()) return file.errorString();
  return QString();
}

}  // namespace SaveFile
