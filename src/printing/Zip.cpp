// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/Zip.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Zip {

// Refuses a missing source before the older archive is removed, then queues the file with libzip,
// which reads and compresses it only in zip_close.
QString ZipOneFile(const QString& archive, const QString& file) {
  const QFileInfo source(file);
  if (!source.isFile()) return QStringLiteral("The file '%1' is no longer there.").arg(file);
  if (!QDir().mkpath(QFileInfo(archive).absolutePath())) {
    return QStringLiteral("The folder of '%1' could not be made.").arg(archive);
  }
  QFile::remove(archive);
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) return QStringLiteral("The archive '%1' could not be made.").arg(archive);
  const auto failed = [zip, &archive] {
    // The reason is copied out first, because zip_discard frees the handle that holds it.
    const QString reason = QString::fromLocal8Bit(zip_strerror(zip));
    zip_discard(zip);
    QFile::remove(archive);
    return QStringLiteral("The archive '%1' could not be written: %2").arg(archive, reason);
  };
  zip_source_t* data = zip_source_file(zip, QFile::encodeName(file).constData(), 0, -1);
  if (!data) return failed();
  const zip_int64_t index = zip_file_add(zip, source.fileName().toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // A source that was not added still belongs to the caller; once added, the archive frees it.
    zip_source_free(data);
    return failed();
  }
  if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) < 0) return failed();
  // A failed zip_close leaves the handle open, so failed() can still read its error and discard
  // it.
  if (zip_close(zip) < 0) return failed();
  return {};
}

}  // namespace Zip
