// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"

#include <QSaveFile>

namespace SaveFile {

QString CommitWhole(QSaveFile& file) {
  const bool flushed = file.flush();
  const qint64 meant = file.pos();
  const qint64 written = file.size();
  if (!flushed || written != meant) {
    const QString reason =
        QStringLiteral("only %1 of its %2 bytes could be written; the disk may be full.").arg(written).arg(meant);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return QString();
}

}  // namespace SaveFile
