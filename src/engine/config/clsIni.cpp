// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/config/clsIni.h"

#include <QLoggingCategory>

#include "platform/IniFile.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

Q_LOGGING_CATEGORY(lcIni, "vantrel.ini")

QString clsIni::FilePath(const QString& fileName) {
  const QString name = fileName.isEmpty() ? DefaultFileName() : fileName;
  return ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::IniFolderParts() << name));
}

QString clsIni::SectionName(const QString& section) {
  return section.isEmpty() ? MessageSink::ApplicationTitle() : section;
}

QString clsIni::ShippedFilePath(const QString& fileName) {
  const QString name = fileName.isEmpty() ? DefaultFileName() : fileName;
  return ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::IniFolderParts() << name));
}

QString clsIni::GetIniString(const QString& keyName, const QString& defaultValue, const QString& section,
                             const QString& fileName) const {
  const IniFile own(FilePath(fileName));
  // A file grown past any settings file's size is left unread (the start-up says so); the
  // shipped file stands in for it.
  if (own.TooLarge()) return IniFile(ShippedFilePath(fileName)).Read(SectionName(section), keyName, defaultValue);
  return own.Read(SectionName(section), keyName, defaultValue);
}

bool clsIni::WriteIniString(const QString& keyName, const QString& value, const QString& section,
                            const QString& fileName) const {
  const IniFile file(FilePath(fileName));
  if (file.Write(SectionName(section), keyName, value)) return true;
  // A setting that does not stick should be traceable, whether or not its command tells the user.
  qCWarning(lcIni).noquote() << "could not write" << keyName << "in section" << SectionName(section) << "of"
                             << file.Path();
  return false;
}
