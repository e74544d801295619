// SPDX-License-Identifier: GPL-3.0-or-later
// Builds one SQLite data file from text sources, in the order given:
//   vantrel_makedb OUTPUT SOURCE...
// A .sql source is run statement by statement. A .tsv source fills the table named by its
// file name (up to the first dot): its first line names the columns, each further line is a
// row, save lines starting with "#", which are notes; in a field \t, \n and \\ stand for
// tab, line break and backslash, and \N alone for null.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlScript.h"
#include "platform/TsvTable.h"

namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw DatabaseError("cannot read " + path.toStdString());
  return QString::fromUtf8(file.readAll());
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
          TsvTable::Load(db, source);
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
