// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <memory>
#include <optional>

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

// What tells one version of a file from another without reading it. A file rewritten by
// a rename is a new inode; one written in place has a new modification or change time,
// or a new size.
struct Stamp {
  qint64 size = 0;
  qint64 inode = 0;
  qint64 modifiedNs = 0;
  qint64 changedNs = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

std::optional<Stamp> StampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Stamp{static_cast<qint64>(info.st_size), static_cast<qint64>(info.st_ino),
               static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
               static_cast<qint64>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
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

// The lines of one version of a file, and the first value of each key of each section's
// first occurrence, found by folded names, as a search from the top would find them.
struct Parsed {
  Stamp stamp;
  // Read so soon after the file last changed that a second change could leave the same
  // stamp (see IniFile::kRacyNs): read again at the next use. What we wrote ourselves never is.
  bool racy = false;
  QStringList lines;
  QHash<QString, QHash<QString, QString>> values;

  explicit Parsed(QStringList l) : lines(std::move(l)) {
    QHash<QString, QString>* current = nullptr;
    for (const QString& line : lines) {
      const QString name = SectionOf(line);
      if (!name.isNull()) {
        const QString folded = name.toCaseFolded();
        current = values.contains(folded) ? nullptr : &values[folded];
        continue;
      }
      if (!current) continue;
      const qsizetype eq = line.indexOf(u'=');
      if (eq < 0) continue;
      const QString key = line.left(eq).trimmed().toCaseFolded();
      if (!current->contains(key)) current->insert(key, line.mid(eq + 1));
    }
  }
};

QMutex g_mutex;
// Guarded by g_mutex, as the cache is.
QHash<QString, qint64> g_reads;
QHash<QString, std::shared_ptr<const Parsed>>& Cache() {
  static QHash<QString, std::shared_ptr<const Parsed>> cache;
  return cache;
}

qint64 NowNs() { return QDateTime::currentMSecsSinceEpoch() * 1000000; }

// The file as it stands: from the cache while its stamp holds, else read afresh. Null for a
// missing file or one over the bound.
std::shared_ptr<const Parsed> Load(const QString& path) {
  const std::optional<Stamp> stamp = StampOf(path);
  QMutexLocker lock(&g_mutex);
  if (!stamp || stamp->size > IniFile::kMaxFileBytes) {
    Cache().remove(path);
    return nullptr;
  }
  const auto found = Cache().constFind(path);
  if (found != Cache().constEnd() && (*found)->stamp == *stamp && !(*found)->racy) return *found;
  lock.unlock();

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.read(IniFile::kMaxFileBytes + 1);
  QString text = DecodeText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  auto parsed = std::make_shared<Parsed>(std::move(lines));
  parsed->stamp = *stamp;
  parsed->racy = NowNs() - stamp->changedNs < IniFile::kRacyNs;
  lock.relock();
  ++g_reads[path];
  Cache().insert(path, parsed);
  return parsed;
}

QStringList LinesOf(const QString& path) {
  const std::shared_ptr<const Parsed> parsed = Load(path);
  return parsed ? parsed->lines : QStringList();
}

bool WriteLines(const QString& path, const QStringList& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QString& line : lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
  const bool written = SaveFile::CommitWhole(file).isEmpty();
  // What was just written is what the next read would find; anything else drops the copy.
  const std::optional<Stamp> stamp = StampOf(path);
  auto parsed = written && stamp ? std::make_shared<Parsed>(lines) : nullptr;
  QMutexLocker lock(&g_mutex);
  if (parsed) {
    parsed->stamp = *stamp;
    Cache().insert(path, parsed);
  } else {
    Cache().remove(path);
  }
  return written;
}

bool KeyMatches(const QString& line, const QString& key) {
  const int eq = line.indexOf(u'=');
  if (eq < 0) return false;
  return line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0;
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
  QString result = fallback;
  if (const std::shared_ptr<const Parsed> parsed = Load(path_)) {
    const auto keys = parsed->values.constFind(section.trimmed().toCaseFolded());
    if (keys != parsed->values.constEnd()) {
      const auto found = keys->constFind(key.trimmed().toCaseFolded());
      if (found != keys->constEnd()) {
        QString value = found->trimmed();
        // A value in matching quotes loses them, as the profile functions do.
        if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                                  (value.startsWith(u'\'') && value.endsWith(u'\'')))) {
          value = value.mid(1, value.size() - 2);
        }
        value.replace(kStoredLineBreak, u'\n');
        result = value;
      }
    }
  }
  return result.left(kMaxValueLength);
}

bool IniFile::Write(const QString& section, const QString& key, const QString& value) const {
  if (TooLarge()) return false;
  QStringList lines = LinesOf(path_);
  const QString entry = key.trimmed() + u'=' + StoredValue(value);
  int begin = 0, end = 0;
  FindSection(lines, section, begin, end);
  if (begin < 0) {
    lines << u'[' + section.trimmed() + u']' << entry;
    return WriteLines(path_, lines);
  }
  for (int i = begin; i < end; ++i) {
    if (KeyMatches(lines[i], key)) {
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
  if (TooLarge()) return false;
  QStringList lines{u'[' + section.trimmed() + u']'};
  for (const auto& [key, value] : entries) lines << key.trimmed() + u'=' + StoredValue(value);
  return WriteLines(path_, lines);
}

bool IniFile::Remove(const QString& section, const QString& key) const {
  if (TooLarge()) return false;
  QStringList lines = LinesOf(path_);
  int begin = 0, end = 0;
  FindSection(lines, section, begin, end);
  if (begin < 0) return true;
  for (int i = begin; i < end; ++i) {
    if (KeyMatches(lines[i], key)) {
      lines.removeAt(i);
      return WriteLines(path_, lines);
    }
  }
  return true;
}

bool IniFile::TooLarge() const {
  const std::optional<Stamp> stamp = StampOf(path_);
  return stamp && stamp->size > kMaxFileBytes;
}

qint64 IniFile::Reads() const {
  QMutexLocker lock(&g_mutex);
  return g_reads.value(path_);
}
