// SPDX-License-Identifier: GPL-3.0-or-later
// Builds one SQLite data file from text sources, in the order given:
//   vantrel_makedb OUTPUT SOURCE...
// A .sql source is run statement by statement. A .tsv source fills the table named by its
// file name (up to the first dot): its first line names the columns, each further line is a
// row; in a field \t, \n and \\ stand for tab, line break and backslash, and \N alone for null.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlScript.h"

namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw DatabaseError("cannot read " + path.toStdString());
  return QString::fromUtf8(file.readAll());
}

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

void LoadTsv(const Database& db, const QString& path) {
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
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty()) continue;
    const QStringList fields = line.split(u'\t');
    if (fields.size() != columns.size()) {
      throw DatabaseError(QStringLiteral("%1:%2: %3 fields, expected %4")
                              .arg(path).arg(lineNo).arg(fields.size()).arg(columns.size())
                              .toStdString());
    }
    QVariantList values;
    for (const QString& f : fields) values << Unescape(f);
    db.Execute(sql, values);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: vantrel_makedb OUTPUT SOURCE...\n");
    return 2;
  }
  const QString output = args[1];
  const QString temporary = output + QStringLiteral(".part");
  QFile::remove(temporary);
  try {
    {
      Database db = Database::Create(temporary);
      db.BeginTransaction();
      for (int i = 2; i < args.size(); ++i) {
        const QString& source = args[i];
        if (source.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive)) {
          LoadTsv(db, source);
        } else {
          for (const QString& statement : SqlScript::Split(ReadText(source))) db.Execute(statement);
        }
      }
      db.Commit();
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) throw DatabaseError("cannot write " + output.toStdString());
  } catch (const std::exception& e) {
    QFile::remove(temporary);
    std::fprintf(stderr, "vantrel_makedb: %s\n", e.what());
    return 1;
  }
  return 0;
}
