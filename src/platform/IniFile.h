// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <utility>

// One INI file read and written the way Windows profile files behave: sections and keys
// compare without regard to case, a value read is trimmed and at most 254 characters, a
// missing file, section or key gives the default, and every write goes to disk at once,
// creating the file, section or key when needed. The object keeps nothing between calls.
// Whatever text is written reads back the same (up to the length limit): values that the
// trimming would change are quoted, and line breaks are kept within the one entry.
class IniFile {
 public:
  static constexpr int kMaxValueLength = 254;

  explicit IniFile(QString path) : path_(std::move(path)) {}
  const QString& Path() const { return path_; }

  QString Read(const QString& section, const QString& key, const QString& fallback) const;
  // Returns false when the file could not be written; the old content then stays.
  bool Write(const QString& section, const QString& key, const QString& value) const;
  // Writes the file anew, holding this one section with its entries in order, in one step:
  // when the write fails the file stays as it was.
  bool WriteOnlySection(const QString& section, const QList<std::pair<QString, QString>>& entries) const;
  // Drops a key; nothing happens when it is not there.
  bool Remove(const QString& section, const QString& key) const;

 private:
  QString path_;
};
