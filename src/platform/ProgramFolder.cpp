// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ProgramFolder {
namespace {
QString g_folder;
}

void Set(const QString& folder) { g_folder = QDir::cleanPath(folder); }

QString Get() {
  if (g_folder.isEmpty() && QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return g_folder;
}

QString PathOf(const QStringList& parts) {
  QString path = Get();
  for (const QString& part : parts) path += u'/' + part;
  return path;
}

QString FindFile(const QString& path) {
  if (QFileInfo::exists(path)) return path;
  // Windows file names ignore case; match each missing step by a case-blind look.
  const QStringList steps = QDir::cleanPath(path).split(u'/');
  QString built = steps.first().isEmpty() ? QStringLiteral("/") : steps.first();
  for (int i = 1; i < steps.size(); ++i) {
    const QString candidate = QDir(built).filePath(steps[i]);
    if (QFileInfo::exists(candidate)) { built = candidate; continue; }
    bool found = false;
    for (const QString& entry : QDir(built).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
      if (entry.compare(steps[i], Qt::CaseInsensitive) == 0) {
        built = QDir(built).filePath(entry);
        found = true;
        break;
      }
    }
    if (!found) return path;
  }
  return built;
}
}  // namespace ProgramFolder
