// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <utility>

// One INI file read and written the way Windows profile files behave: sections and keys
// compare without regard to case, a value read is trimmed and at most 254 characters, a
// missing file, section or key gives the default, and every write goes to disk at once,
// creating the file, section or key when needed. Whatever text is written reads back the
// same (up to the length limit): values that the trimming would change are quoted, and line
// breaks are kept within the one entry.
//
// A file is read from disk once per change: the lines read are kept, process-wide, for as
// long as the file's size, times and identity stay as they were, so a window that reads
// a hundred keys reads the file once. A file larger than kMaxFileBytes is no settings file
// this program wrote: it is neither read (every key gives its default) nor written.
class IniFile {
 public:
  static constexpr int kMaxValueLength = 254;
  static constexpr qint64 kMaxFileBytes = 1024 * 1024;
  // A file's change time comes from a clock that moves in ticks of a few milliseconds, so a
  // second change within the tick of the first could leave the stamp as it was. A copy read
  // within this span of the file's last change is read again at the next use; one read later
  // than that stands until the stamp moves. The change time is the one to go by: no program
  // can set it, as one can the modification time.
  static constexpr qint64 kRacyNs = 50000000;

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

  // True when the file is there and larger than kMaxFileBytes.
  bool TooLarge() const;
  // How many times this file was read from disk since the program started.
  qint64 Reads() const;

 private:
  QString path_;
};
