// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Single values of the INI files in EPHE/INIFILES/ of the user's data folder (copied from the
// program folder's at the first start): GENDAT.INI, the theme files and the page-set files.
// It holds nothing between calls, so any instance is as good as another; `AppIni` gives one
// per use.
class clsIni {
 public:
  // The value of the key, or the default when the file, section or key is missing or the
  // file cannot be read. At most 254 characters come back, the default included. A user's
  // file too large to be a settings file is not read: the shipped file of that name is.
  QString GetIniString(const QString& keyName, const QString& defaultValue,
                       const QString& section = QString(), const QString& fileName = QString()) const;
  // Stores the value, creating file, section and key as needed. A write that cannot be done
  // (missing folder, read-only file, a full disk, a file too large to be a settings file)
  // leaves a warning in the log and returns false; the file then stays as it was.
  bool WriteIniString(const QString& keyName, const QString& value,
                      const QString& section = QString(), const QString& fileName = QString()) const;

  // The full path of an INI file: an empty name means GENDAT.INI; an existing file whose
  // name differs only in letter case is the one meant.
  static QString FilePath(const QString& fileName);
  // The shipped file of that name in the program folder.
  static QString ShippedFilePath(const QString& fileName);
  // The section used for an empty section name: the application's title.
  static QString SectionName(const QString& section);

  static QString DefaultFileName() { return QStringLiteral("GENDAT.INI"); }
};

// The program's INI access; a fresh value per use, since it keeps nothing.
inline clsIni AppIni() { return clsIni(); }
