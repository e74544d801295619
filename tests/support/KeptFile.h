// SPDX-License-Identifier: GPL-3.0-or-later
// A file a test writes and then reads back, kept in the build tree (window-pictures/) for a
// person to look at. The test writes and reads its own copy, in its run's temporary folder, so
// that runs of one build at once (test programs started side by side, fresh-test beside the
// test command) never read each other's file half written; once the test is done with it, the
// copy is put in the build tree whole, by a rename.
#pragma once

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

class KeptFile {
 public:
  explicit KeptFile(const QString& name)
      : kept_(Folder() + u'/' + name), path_(QDir::temp().filePath(QStringLiteral("kept-") + name)) {}
  ~KeptFile() {
    QFile written(path_);
    if (!written.open(QIODevice::ReadOnly)) return;
    QDir().mkpath(Folder());
    QSaveFile kept(kept_);
    if (kept.open(QIODevice::WriteOnly) && kept.write(written.readAll()) == written.size()) kept.commit();
  }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // Where the test writes the file and reads it back.
  const QString& Path() const { return path_; }

  static QString Folder() { return QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures"); }

 private:
  QString kept_;
  QString path_;
};
