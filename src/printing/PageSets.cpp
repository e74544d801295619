// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PageSets.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <algorithm>

#include "engine/config/clsIni.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SqlRunner.h"
#include "platform/UserDataFolder.h"

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

bool PlainCharacter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ' || c == U'-' ||
         c == U'_';
}

// A name that stands for a file in the INI folder itself and nowhere else.
bool PlainFileName(const QString& file) {
  return !file.isEmpty() && file != QStringLiteral(".") && file != QStringLiteral("..") &&
         !file.contains(u'/') && !file.contains(u'\\');
}

// The page-set file of that exact name in the user's INI folder, where it is read and deleted
// too; the name may differ in letter case from a file there already.
QString ExactPath(const QString& file) {
  return QDir(ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::IniFolderParts()))).filePath(file);
}

}  // namespace

bool PageSets::KeepsName(const QString& name) {
  if (!name.isValidUtf16()) return false;
  const QList<uint> characters = name.toUcs4();
  return std::none_of(characters.begin(), characters.end(), [](char32_t c) {
    return c == U']' || QChar::isNonCharacter(c) || QChar::category(c) == QChar::Other_Control;
  });
}

QString PageSets::FileName(int reportMode, const QString& name) {
  QString file = QString::number(reportMode);
  for (const char32_t c : name.toUcs4()) {
    if (PlainCharacter(c)) {
      file += QChar(static_cast<char16_t>(c));
      continue;
    }
    for (const char byte : QString::fromUcs4(&c, 1).toUtf8()) {
      file += u'%' + QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  return file + QStringLiteral(".ini");
}

QStringList PageSets::Names(int reportMode) const {
  QStringList names;
  QSqlQuery rows = database_.Execute(QStringLiteral("SELECT Name FROM PrintMods WHERE HoroMode = ? ORDER BY rowid"),
                                     {reportMode});
  while (SqlRunner::NextRow(rows)) names << rows.value(0).toString();
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

PageSets::Ticks PageSets::Load(int reportMode, const QString& name, const QStringList& keys) const {
  const QString file = FileName(reportMode, name);
  Ticks ticks;
  for (const QString& key : keys) {
    const QString value = AppIni().GetIniString(key, kTrue, name, file);
    ticks.append({key, value.compare(kFalse, Qt::CaseInsensitive) != 0});
  }
  return ticks;
}

PageSets::Saved PageSets::Save(int reportMode, const QString& name, const Ticks& ticks) const {
  if (name.trimmed().isEmpty()) return Saved::BlankName;
  if (!KeepsName(name)) return Saved::NameNotKept;
  const QString file = FileName(reportMode, name);
  const std::optional<QVariant> rowid = database_.FirstValue(
      QStringLiteral("SELECT rowid FROM PrintMods WHERE Name = ? AND HoroMode = ? ORDER BY rowid"), {name, reportMode});
  const QString old =
      rowid ? database_.FirstValue(QStringLiteral("SELECT file FROM PrintMods WHERE rowid = ?"), {*rowid})->toString()
            : QString();
  // The ticks go first, whole, in one step: a set whose file could not be written is not
  // listed, and one listed before keeps its old ticks.
  QList<std::pair<QString, QString>> entries;
  for (const auto& [key, ticked] : ticks) entries.append({key, ticked ? kTrue : kFalse});
  const QString path = ExactPath(file);
  if (!IniFile(path).WriteOnlySection(name, entries)) return Saved::FileNotWritten;
  const QString oldPath = rowid && PlainFileName(old) ? clsIni::FilePath(old) : QString();
  const bool sameFile = !oldPath.isEmpty() && UserDataFolder::SameFile(oldPath, path);
  // A set saved again under its own name needs nothing of its row: its new ticks stand.
  if (rowid && old == file && database_.FirstValue(QStringLiteral("SELECT Name FROM PrintMods WHERE rowid = ?"),
                                                   {*rowid})->toString() == name) {
    return Saved::Yes;
  }
  try {
    if (rowid) {
      database_.Execute(QStringLiteral("UPDATE PrintMods SET Name = ?, HoroMode = ?, file = ? WHERE rowid = ?"),
                        {name, reportMode, file, *rowid});
    } else {
      database_.Execute(QStringLiteral("INSERT INTO PrintMods (Name, HoroMode, file) VALUES (?, ?, ?)"),
                        {name, reportMode, file});
    }
  } catch (const DatabaseError&) {
    // The list did not take the set: the file just written goes, so that a set listed before
    // keeps its own file and ticks, and a new one leaves nothing behind.
    if (!sameFile) QFile::remove(path);
    throw;
  }
  // A set renamed by its letter case (names match without regard to it) leaves no file of its
  // old name behind, once the row names the new one.
  if (!oldPath.isEmpty() && old != file && !sameFile) QFile::remove(oldPath);
  return Saved::Yes;
}

bool PageSets::Delete(int reportMode, const QString& name) const {
  const std::optional<QVariant> rowid = database_.FirstValue(
      QStringLiteral("SELECT rowid FROM PrintMods WHERE Name = ? AND HoroMode = ? ORDER BY rowid"), {name, reportMode});
  if (!rowid) return false;
  const QString file =
      database_.FirstValue(QStringLiteral("SELECT file FROM PrintMods WHERE rowid = ?"), {*rowid})->toString();
  // The row goes first: a list that cannot be changed keeps the set whole, ticks and all. A
  // file left behind once the row is gone lists nothing, and the next save of that name
  // writes it afresh.
  database_.Execute(QStringLiteral("DELETE FROM PrintMods WHERE rowid = ?"), {*rowid});
  if (PlainFileName(file)) QFile::remove(clsIni::FilePath(file));
  return true;
}
