// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "SaveFile.h"

namespace {

// A line break inside a value would end the entry early and could turn the rest of a
// multi-line text (an address) into keys or sections of their own; it is kept as a Unicode
// line separator and given back as a plain line break.
constexpr char16_t kStoredLineBreak = u'\u2028';

// Our files are UTF-8; a file edited by hand in a Windows editor may be in its 8-bit code
// page, which is read as Latin-1 rather than turned into replacement characters.
QString DecodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(bytes);
}

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = DecodeText(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool WriteLines(const QString& path, const QStringList& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QString& line : lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
  return SaveFile::CommitWhole(file).isEmpty();
}

// The section name of a "[name]" line, or a null string for any other line.
QString SectionOf(const QString& line) {
  const QString t = line.trimmed();
  if (t.startsWith(u'[')) {
    const int close = t.indexOf(u']');
    if (close > 0) return t.mid(1, close - 1).trimmed();
  }
  return QString();
}

bool KeyMatches(const QString& line, const QString& key, QString* value) {
  const int eq = line.indexOf(u'=');
  if (eq < 0) return false;
  if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0) return false;
  if (value) *value = line.mid(eq + 1);
  return true;
}

// Line range [begin, end) of a section's body, begin = -1 when the section is absent.
void FindSection(const QStringList& lines, const QString& section, int& begin, int& end) {
  begin = -1;
  end = static_cast<int>(lines.size());
  for (int i = 0; i < lines.size(); ++i) {
    const QString name = SectionOf(lines[i]);
    if (name.isNull()) continue;
    if (begin >= 0) { end = i; return; }
    if (name.compare(section.trimmed(), Qt::CaseInsensitive) == 0) begin = i + 1;
  }
}

// The text written after "=": the reader trims blanks and drops one pair of enclosing
// quotes, so a value that would lose either is wrapped in one more pair of quotes.
QString StoredValue(QString value) {
  value.replace(QStringLiteral("\r\n"), QString(kStoredLineBreak));
  value.replace(u'\r', kStoredLineBreak);
  value.replace(u'\n', kStoredLineBreak);
  const bool losesBlanks = value.trimmed().size() != value.size();
  const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                      value.back() == value.front();
  if (losesBlanks || quoted) return u'"' + value + u'"';
  return value;
}

}  // namespace

QString IniFile::Read(const QString& section, const QString& key, const QString& fallback) const {
  const QStringList lines = ReadLines(path_);
  int begin = 0, end = 0;
  FindSection(lines, section, begin, end);
  QString result = fallback;
  if (begin >= 0) {
    for (int i = begin; i < end; ++i) {
      QString value;
      if (KeyMatches(lines[i], key, &value)) {
        value = value.trimmed();
        // A value in matching quotes loses them, as the profile functions do.
        if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                                  (value.startsWith(u'\'') && value.endsWith(u'\'')))) {
          value = value.mid(1, value.size() - 2);
        }
        value.replace(kStoredLineBreak, u'\n');
        result = value;
        break;
      }
    }
  }
  return result.left(kMaxValueLength);
}

bool IniFile::Write(const QString& section, const QString& key, const QString& value) const {
  QStringList lines = ReadLines(path_);
  const QString entry = key.trimmed() + u'=' + StoredValue(value);
  int begin = 0, end = 0;
  FindSection(lines, section, begin, end);
  if (begin < 0) {
    lines << u'[' + section.trimmed() + u']' << entry;
    return WriteLines(path_, lines);
  }
  for (int i = begin; i < end; ++i) {
    if (KeyMatches(lines[i], key, nullptr)) {
      lines[i] = entry;
      return WriteLines(path_, lines);
    }
  }
  // New key: after the section's last non-blank line.
  int at = end;
  while (at > begin && lines[at - 1].trimmed().isEmpty()) --at;
  lines.insert(at, entry);
  return WriteLines(path_, lines);
}

bool IniFile::WriteOnlySection(const QString& section, const QList<std::pair<QString, QString>>& entries) const {
  QStringList lines{u'[' + section.trimmed() + u']'};
  for (const auto& [key, value] : entries) lines << key.trimmed() + u'=' + StoredValue(value);
  return WriteLines(path_, lines);
}

bool IniFile::Remove(const QString& section, const QString& key) const {
  QStringList lines = ReadLines(path_);
  int begin = 0, end = 0;
  FindSection(lines, section, begin, end);
  if (begin < 0) return true;
  for (int i = begin; i < end; ++i) {
    if (KeyMatches(lines[i], key, nullptr)) {
      lines.removeAt(i);
      return WriteLines(path_, lines);
    }
  }
  return true;
}
