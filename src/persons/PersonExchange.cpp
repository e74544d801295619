// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "persons/PersonStore.h"
#include "engine/person.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/ProgramFolder.h"

namespace PersonExchange {

namespace {

QString InsertStatement() {
  const QStringList& columns = PersonStore::PersonColumns();
  QStringList marks;
  for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
  return QStringLiteral("INSERT INTO Person (%1) VALUES (%2)")
      .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

std::string Text(const QString& s) { return QDir::toNativeSeparators(s).toStdString(); }

// Removes a file on the way out unless told it is wanted.
class Scratch {
 public:
  explicit Scratch(QString path) : path_(std::move(path)) {}
  ~Scratch() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  void Keep() { path_.clear(); }

 private:
  QString path_;
};

}  // namespace

QString TemplatePath() {
  return ProgramFolder::FindFile(
      ProgramFolder::PathOf({QStringLiteral("EPHE"), QStringLiteral("COMMON"), QStringLiteral("ExpTemp.ZVP")}));
}

QList<QVariantList> AllPersons(const Database& main) {
  QSqlQuery query = main.Execute(
      QStringLiteral("SELECT %1 FROM Person ORDER BY rowid").arg(PersonStore::PersonColumns().join(QStringLiteral(", "))));
  QList<QVariantList> rows;
  const int width = static_cast<int>(PersonStore::PersonColumns().size());
  while (query.next()) {
    QVariantList row;
    row.reserve(width);
    for (int i = 0; i < width; ++i) row << query.value(i);
    rows << row;
  }
  return rows;
}

void WriteFile(const QString& templatePath, const QString& target, const QList<QVariantList>& rows) {
  QFile source(templatePath);
  if (!source.open(QIODevice::ReadOnly)) {
    throw DatabaseError("the template " + Text(templatePath) + " cannot be read");
  }
  const QByteArray empty = source.readAll();

  // A fresh name beside the target: the rename at the end stays on one file system.
  const QFileInfo info(target);
  QTemporaryFile scratchFile(info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
  scratchFile.setAutoRemove(false);
  if (!scratchFile.open()) throw DatabaseError("no file can be written in " + Text(info.absolutePath()));
  const QString scratchPath = scratchFile.fileName();
  Scratch scratch(scratchPath);
  const bool written = scratchFile.write(empty) == empty.size() && scratchFile.flush();
  scratchFile.close();
  if (!written) throw DatabaseError("the copy of the template could not be written in " + Text(info.absolutePath()));

  {
    Database file = Database::Open(scratchPath);
    file.BeginTransaction();
    const QString insert = InsertStatement();
    for (const QVariantList& row : rows) file.FirstValue(insert, row);
    file.Commit();
  }

  // A scratch file is private to its owner; the exchange file is for others to read.
  QFile::setPermissions(scratchPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(scratchPath.toStdU16String()),
                          std::filesystem::path(target.toStdU16String()), error);
  if (error) throw DatabaseError(Text(target) + " cannot be replaced: " + error.message());
  scratch.Keep();
}

int Merge(const Database& main, const QString& file) {
  if (!QFileInfo(file).isFile()) throw DatabaseError(Text(file) + " does not exist");
  const Database source = Database::Open(file);
  if (!source.HasTable(QStringLiteral("Person"))) throw DatabaseError(Text(file) + " holds no table Person");

  // The 18 first columns must be there; files written before the time correction travelled
  // lack the last two, which read as no correction.
  const QStringList present = source.ColumnsOf(QStringLiteral("Person"));
  const QStringList& columns = PersonStore::PersonColumns();
  QStringList selected;
  for (qsizetype i = 0; i < columns.size(); ++i) {
    const bool has = present.contains(columns[i], Qt::CaseInsensitive);
    if (has) {
      selected << columns[i];
    } else if (i >= columns.size() - PersonStore::kCorrectionColumns) {
      selected << QStringLiteral("NULL AS ") + columns[i];
    } else {
      throw DatabaseError("the table Person of " + Text(file) + " has no column " + columns[i].toStdString());
    }
  }
  Recordset rows =
      source.OpenQuery(QStringLiteral("SELECT %1 FROM Person ORDER BY rowid").arg(selected.join(QStringLiteral(", "))));

  // Every row must read back as a person before any is stored.
  QList<QVariantList> values;
  clsPerson check;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    check.ReadRow(rows);
    QVariantList row;
    for (const QString& c : columns) row << rows.Field(c);
    values << row;
  }
  if (values.isEmpty()) return 0;

  const QString insert = InsertStatement();
  main.BeginTransaction();
  try {
    for (const QVariantList& row : values) main.FirstValue(insert, row);
    main.Commit();
  } catch (...) {
    try {
      main.Execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError&) {
      // The engine ended the transaction itself; the first error is the one to tell.
    }
    throw;
  }
  return static_cast<int>(values.size());
}

}  // namespace PersonExchange
