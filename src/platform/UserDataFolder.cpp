// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ProgramFolder.h"
#include "SaveFile.h"

namespace UserDataFolder {
namespace {

QString g_folder;

// The copy belongs to the user, whatever rights the shipped file had: a read-only install
// would otherwise hand down files that cannot be saved to.
constexpr QFile::Permissions kUserFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

bool CopyFile(const QString& from, const QString& to) {
  if (!QDir().mkpath(QFileInfo(to).absolutePath())) return false;
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly)) return false;
  // Read and written in pieces: the main database holds the whole atlas.
  QByteArray piece;
  while (!(piece = source.read(1 << 20)).isEmpty()) {
    if (target.write(piece) != piece.size()) {
      target.cancelWriting();
      return false;
    }
  }
  if (source.error() != QFileDevice::NoError) {
    target.cancelWriting();
    return false;
  }
  // A last piece the disk had no room for is no copy: the file it would replace stays.
  if (!SaveFile::CommitWhole(target).isEmpty()) return false;
  return QFile::setPermissions(to, kUserFile);
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

void Set(const QString& folder) { g_folder = folder.isEmpty() ? QString() : QDir::cleanPath(folder); }

QString Get() {
  if (!g_folder.isEmpty()) return g_folder;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PathOf(const QStringList& parts) {
  QString path = Get();
  for (const QString& part : parts) path += u'/' + part;
  return path;
}

QStringList MainDatabaseParts() { return {QStringLiteral("EPHE"), QStringLiteral("COMMON"), QStringLiteral("RECOS.Dat")}; }
QStringList LanguageListParts() { return {QStringLiteral("EPHE"), QStringLiteral("COMMON"), QStringLiteral("LANGS.Dat")}; }
QStringList IniFolderParts() { return {QStringLiteral("EPHE"), QStringLiteral("INIFILES")}; }

bool IsPageSetFile(const QString& name) { return !name.isEmpty() && name.front().isDigit(); }

bool CopyWhenMissing(const QStringList& parts) {
  const QString shipped = ProgramFolder::FindFile(ProgramFolder::PathOf(parts));
  const QString own = ProgramFolder::FindFile(PathOf(parts));
  if (QFileInfo::exists(own) || !QFileInfo(shipped).isFile()) return true;
  return CopyFile(shipped, own);
}

bool CopyMissingIniFiles() {
  const QDir shipped(ProgramFolder::FindFile(ProgramFolder::PathOf(IniFolderParts())));
  bool copied = true;
  for (const QString& name : shipped.entryList(QDir::Files)) {
    // A page set belongs to the user who saved it and is listed in that user's database only;
    // one left in the program folder by an older install is handed to nobody.
    if (IsPageSetFile(name)) continue;
    copied = CopyWhenMissing(IniFolderParts() << name) && copied;
  }
  return copied;
}

bool Replace(const QStringList& parts) {
  const QString shipped = ProgramFolder::FindFile(ProgramFolder::PathOf(parts));
  const QString own = ProgramFolder::FindFile(PathOf(parts));
  if (SameFile(shipped, own)) return true;
  return CopyFile(shipped, own);
}

}  // namespace UserDataFolder
