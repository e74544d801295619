// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/KootaPointTable.h"

#include <QFile>

#include "platform/Numeric.h"

namespace {

// The file is opened without text translation, so the CR LF pairs stay in the result, and Latin-1
// turns each byte into exactly one character, so no byte can fail to decode. Empty means that the
// file did not open. A file of no bytes gives an empty string, which Find then rejects for want of
// its opening tag.
std::optional<QString> ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromLatin1(file.readAll());
}

// Cuts at the first dash, so "S3-2" yields 2 and a second dash would stay with the number as its
// sign. Both a missing dash and a failed conversion come back as empty, which lets Find throw its
// own error and FindLenient pass the empty result on.
std::optional<double> NumberAfterDash(const QString& entry) {
  const qsizetype dash = entry.indexOf(u'-');
  if (dash < 0) return std::nullopt;
  try {
    return Numeric::NumberFromText(entry.mid(dash + 1));
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

KootaPointTable::KootaPointTable(QString fileName, QString tagWord, QString entryLetter, int keyCount,
                                 double maxPoints)
    : fileName_(std::move(fileName)), tagWord_(std::move(tagWord)), entryLetter_(std::move(entryLetter)),
      keyCount_(keyCount), maxPoints_(maxPoints) {}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const KootaPointTable& KootaPointTable::Yoni() {
  static const KootaPointTable table(QStringLiteral("SCYONI.DAT"), QStringLiteral("HEAD"), QStringLiteral("S"), 14, 4);
  return table;
}

const KootaPointTable& KootaPointTable::GrahaMaitri() {
  static const KootaPointTable table(QStringLiteral("SCGRAHA.DAT"), QStringLiteral("H"), QStringLiteral("P"), 7, 5);
  return table;
}

const KootaPointTable& KootaPointTable::Rasi() {
  static const KootaPointTable table(QStringLiteral("SCRASI.DAT"), QStringLiteral("H"), QStringLiteral("R"), 12, 7);
  return table;
}

// The closing bracket is part of the search text, which keeps "[HEAD1]" from matching the start of
// "[HEAD10]". Entries have no such guard and depend on their order.
QString KootaPointTable::OpeningTag(int key) const { return u'[' + tagWord_ + QString::number(key) + u']'; }

QString KootaPointTable::ClosingTag(int key) const { return QStringLiteral("[/") + tagWord_ + QString::number(key) + u']'; }

QString KootaPointTable::Text(const std::function<double(int, int)>& points) const {
  QString text;
  for (int k = 1; k <= keyCount_; ++k) {
    text += OpeningTag(k) + QStringLiteral("\r\n");
    for (int g = 1; g <= keyCount_; ++g) {
      // The bar also follows the last entry, because Find refuses an entry that no bar ends.
      text += entryLetter_ + QString::number(g) + u'-' + Numeric::NumberToPlainText(points(k, g)) + u'|';
    }
    text += QStringLiteral("\r\n") + ClosingTag(k) + QStringLiteral("\r\n");
  }
  return text;
}

// Narrows a copy of the text step by step, so each search sees only what the one before left.
// Cutting at the closing tag before looking for the entry keeps a missing entry from being taken
// from the next boy's block. The result is not checked against MaxPoints(); callers do that with
// InRange.
double KootaPointTable::Find(const QString& text, int boyKey, int girlKey) const {
  // Only builds the error, with the file name and both keys; each caller throws it.
  const auto fail = [&](const QString& what) {
    return KootaTableError(QStringLiteral("%1: %2 (boy's key %3, girl's key %4)")
                               .arg(fileName_, what)
                               .arg(boyKey)
                               .arg(girlKey)
                               .toStdString());
  };
  const qsizetype open = text.indexOf(OpeningTag(boyKey));
  if (open < 0) throw fail(QStringLiteral("no block ") + OpeningTag(boyKey));
  QString t = text.mid(open);
  const qsizetype close = t.indexOf(ClosingTag(boyKey));
  if (close < 0) throw fail(QStringLiteral("no closing tag ") + ClosingTag(boyKey));
  t.truncate(close);
  const qsizetype entry = t.indexOf(entryLetter_ + QString::number(girlKey));
  if (entry < 0) throw fail(QStringLiteral("no entry ") + entryLetter_ + QString::number(girlKey));
  t = t.mid(entry);
  const qsizetype bar = t.indexOf(u'|');
  if (bar < 0) throw fail(QStringLiteral("an entry without its closing \"|\""));
  t.truncate(bar);
  // Tested apart from the conversion below, so the message tells a missing dash from points that
  // cannot be read.
  if (t.indexOf(u'-') < 0) throw fail(QStringLiteral("an entry without \"-\""));
  const std::optional<double> points = NumberAfterDash(t);
  if (!points) throw fail(QStringLiteral("points that are not a number: \"%1\"").arg(t));
  return *points;
}

// With "[HEAD2]", "S1-3|S2-4|" and girl's key 9, the entry search changes nothing, the cut at the
// first bar leaves "[HEAD2]" and "S1-3", and the result is 3. When the boy's block is missing, the
// whole text stays, and the girl's entry comes from the first block that has one.
std::optional<double> KootaPointTable::FindLenient(const QString& text, int boyKey, int girlKey) const {
  QString t = text;
  if (const qsizetype at = t.indexOf(OpeningTag(boyKey)); at >= 0) t = t.mid(at);
  if (const qsizetype at = t.indexOf(ClosingTag(boyKey)); at >= 0) t.truncate(at);
  if (const qsizetype at = t.indexOf(entryLetter_ + QString::number(girlKey)); at >= 0) t = t.mid(at);
  if (const qsizetype at = t.indexOf(u'|'); at >= 0) t.truncate(at);
  return NumberAfterDash(t);
}

double KootaPointTable::Read(const QString& path, int boyKey, int girlKey) const {
  const std::optional<QString> text = ReadWhole(path);
  if (!text) throw KootaTableError("cannot read " + path.toStdString());
  return Find(*text, boyKey, girlKey);
}

std::optional<double> KootaPointTable::ReadLenient(const QString& path, int boyKey, int girlKey) const {
  const std::optional<QString> text = ReadWhole(path);
  if (!text) return std::nullopt;
  return FindLenient(*text, boyKey, girlKey);
}
