// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsvTable.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

#include "Database.h"
#include "DatabaseError.h"

namespace {

// Turns a text file into rows of a table. The whole file is read into memory as UTF-8, its first
// line gives one INSERT with a placeholder per column, and each later row is split, unescaped and
// bound to that statement. Load opens no transaction, so rows stored before a bad line are not
// undone here.
QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw DatabaseError("cannot read " + path.toStdString());
  return QString::fromUtf8(file.readAll());
}

// One pass from left to right, so an escaped backslash followed by n stays a backslash and an n. A
// lone backslash at the end is kept.
QVariant Unescape(const QString& field) {
  if (field == QStringLiteral("\\N")) return QVariant(QMetaType(QMetaType::QString));
  QString out;
  out.reserve(field.size());
  for (int i = 0; i < field.size(); ++i) {
    if (field[i] == u'\\' && i + 1 < field.size()) {
      const QChar next = field[++i];
      if (next == u'n') out += u'\n';
      else if (next == u't') out += u'\t';
      else if (next == u'r') out += u'\r';
      else out += next;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

namespace TsvTable {

void Load(const Database& db, const QString& path) {
  const QString table = QFileInfo(path).fileName().section(u'.', 0, 0);
  QStringList lines = ReadText(path).split(u'\n');
  if (lines.isEmpty()) return;
  const QStringList columns = lines.takeFirst().trimmed().split(u'\t');
  QStringList marks;
  QStringList quoted;
  for (const QString& c : columns) {
    marks << QStringLiteral("?");
    quoted << u'"' + c + u'"';
  }
  const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                          .arg(table, quoted.join(u','), marks.join(u','));
  int lineNo = 1;
  for (QString line : lines) {
    ++lineNo;
    // Only the carriage return goes: trimming would also eat trailing tabs and with them empty
    // last fields.
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Split before unescaping, so a tab written as \t cannot start a new field.
    const QStringList fields = line.split(u'\t');
    if (fields.size() != columns.size()) {
      throw DatabaseError(QStringLiteral("%1:%2: %3 fields, expected %4")
                              .arg(path).arg(lineNo).arg(fields.size()).arg(columns.size())
                              .toStdString());
    }
    QVariantList values;
    values.reserve(fields.size());
    for (const QString& f : fields) values << Unescape(f);
    // The statement is prepared once and run for every row: the atlas has many.
    db.FirstValue(sql, values);
  }
}

}  // namespace TsvTable
