// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/TextDbTools.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/ProgramFolder.h"
#include "platform/SqlRunner.h"
#include "texts/NakshatraResultKeys.h"

QString RecordingListing::Text() const {
  QString text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

namespace TextDbTools {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QVariant Replaced(const QVariant& val, const QString& searched, const QString& replacement) {
  if (val.isNull()) return val;
  QString text = val.toString();
  text.replace(searched, replacement, Qt::CaseSensitive);
  return text;
}

// Blanks only: a line break or a tab at either end is part of the text.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

// A table name as an identifier, whatever it holds.
QString Quoted(const QString& table) {
  QString inner = table;
  inner.replace(u'"', QStringLiteral("\"\""));
  return u'"' + inner + u'"';
}

void RequireTable(const Database& db, const QString& table) {
  if (!db.HasTable(table)) {
    throw DatabaseError(QStringLiteral("%1 has no table %2").arg(QDir::toNativeSeparators(db.Path()), table).toStdString());
  }
}

// The table's text columns must be there before a walk reads them.
void RequireTextTable(const Database& db, const QString& table) {
  RequireTable(db, table);
  const QStringList columns = db.ColumnsOf(table);
  for (const QString& column : {QStringLiteral("Head"), QStringLiteral("Category"), QStringLiteral("Val")}) {
    if (!columns.contains(column, Qt::CaseInsensitive)) {
      throw DatabaseError(QStringLiteral("table %1 of %2 has no field %3")
                              .arg(table, QDir::toNativeSeparators(db.Path()), column)
                              .toStdString());
    }
  }
}

// The table's name as the file spells it; keys and names compare without regard to case.
QString StoredName(const Database& db, const QString& table) {
  QSqlQuery query = db.Execute(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
  return SqlRunner::NextRow(query) ? query.value(0).toString() : table;
}

struct Row {
  qint64 rowid;
  QVariant head;
  QVariant category;
  QVariant val;
};

QList<Row> Rows(const Database& db, const QString& table, const QString& where = QString(),
                const QVariantList& params = {}) {
  QSqlQuery query = db.Execute(QStringLiteral("SELECT rowid, Head, Category, Val FROM %1%2 ORDER BY rowid")
                                   .arg(Quoted(StoredName(db, table)), where),
                               params);
  QList<Row> rows;
  while (SqlRunner::NextRow(query)) rows.append({query.value(0).toLongLong(), query.value(1), query.value(2), query.value(3)});
  return rows;
}

// Null and the empty text are one key; the queries that take a key treat a Null one as
// empty too, since an empty text may reach them bound as Null.
QString Key(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// Whether the other database holds a row of the same Category (Null as empty) and Head,
// keys compared without regard to case.
// The table is named as Quoted(StoredName(...)) gives it, worked out once per command.
bool Holds(const Database& db, const QString& quotedTable, const QVariant& category, const QVariant& head) {
  return db
      .FirstValue(QStringLiteral("SELECT 1 FROM %1 WHERE IFNULL(Category, '') = IFNULL(?, '') COLLATE NOCASE "
                                 "AND IFNULL(Head, '') = IFNULL(?, '') COLLATE NOCASE LIMIT 1")
                      .arg(quotedTable),
                  {Key(category), Key(head)})
      .has_value();
}

bool HoldsHead(const Database& db, const QString& quotedTable, const QVariant& head) {
  return db
      .FirstValue(QStringLiteral("SELECT 1 FROM %1 WHERE IFNULL(Head, '') = IFNULL(?, '') COLLATE NOCASE LIMIT 1")
                      .arg(quotedTable),
                  {Key(head)})
      .has_value();
}

// Writes the transformed value of each row it changes; gives how many it changed.
int Rewrite(const Database& db, const QString& table, QVariant (*transform)(const QVariant&)) {
  int changed = 0;
  const QString update = QStringLiteral("UPDATE %1 SET Val = ? WHERE rowid = ?").arg(Quoted(StoredName(db, table)));
  for (const Row& row : Rows(db, table)) {
    const QVariant after = transform(row.val);
    if (after.isNull() == row.val.isNull() && after.toString() == row.val.toString()) continue;
    db.Execute(update, {after, row.rowid});
    ++changed;
  }
  return changed;
}

int RewriteFile(const QString& file, const QStringList& tables, QVariant (*transform)(const QVariant&)) {
  const Database db = Database::Open(file);
  for (const QString& table : tables) RequireTextTable(db, table);
  db.BeginTransaction();
  int changed = 0;
  for (const QString& table : tables) changed += Rewrite(db, table, transform);
  db.Commit();
  return changed;
}

QString Question(const QString& what, const QStringList& places) {
  return QStringLiteral("%1\n\n%2\n\nOnly rows that change are written. Go on?").arg(what, places.join(u'\n'));
}

QString Place(const QString& file, const QStringList& tables) {
  return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), tables.join(QStringLiteral(", ")));
}

// A file that must be there already; a read-only command never makes one.
void RequireFile(const QString& file) {
  if (!QFileInfo(file).isFile()) {
    throw DatabaseError(QStringLiteral("%1 was not found").arg(QDir::toNativeSeparators(file)).toStdString());
  }
}

}  // namespace

QVariant FixMarMatchGlyphs(const QVariant& val) {
  return Replaced(val, QStringLiteral(u"\u00A7\u00C2\u00AA\u00C1\u00EA\u0178\u00C3"),
                  QStringLiteral(u"\u00A7\u00C2\u00AA\u00C2\u00EA\u0178\u00C3"));
}

QVariant FixTableGlyphs(const QVariant& val) {
  return Replaced(val, QStringLiteral(u"\u00FC\u00C2\u00DF"), QStringLiteral(u"\u00FC\u00C2\u00DA"));
}

QVariant RemoveSpaces(const QVariant& val) {
  if (val.isNull()) return val;
  const QVariant mended = Replaced(TrimBlanks(val.toString()), QStringLiteral(u"\u008D\u00C1\u00C8"),
                                   QStringLiteral(u"\u008D\u00C1\u00EB\u00C6"));
  return mended.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : mended;
}

QVariant CleanText(const QVariant& val) {
  if (val.isNull()) return val;
  const QString trimmed = TrimBlanks(val.toString());
  if (!trimmed.endsWith(kCrLf)) return val;
  return trimmed.chopped(2);
}

const QStringList& Lang7Tables() {
  static const QStringList tables{"VPHALA", "CNVT", "MARMATCH", "ASP", "FORTUNE", "NAKSHATRA", "BHAVA", "YOGAS", "YOGNAME"};
  return tables;
}

QString DeveloperFile(const QString& relative) {
  return ProgramFolder::FindFile(ProgramFolder::PathOf(relative.split(u'/', Qt::SkipEmptyParts)));
}

int DoIt(const QString& textDb, const QString& lang7, const Confirm& confirm) {
  RequireFile(textDb);
  RequireFile(lang7);
  {
    const Database check = Database::OpenReadOnly(textDb);
    RequireTextTable(check, QStringLiteral("MarMatch"));
    const Database checkLang7 = Database::OpenReadOnly(lang7);
    for (const QString& table : Lang7Tables()) RequireTextTable(checkLang7, table);
  }
  if (!confirm(Question(QStringLiteral("Do it mends glyphs in these files and tables:"),
                        {Place(textDb, {QStringLiteral("MarMatch")}), Place(lang7, Lang7Tables())}))) {
    return -1;
  }
  return RewriteFile(textDb, {QStringLiteral("MarMatch")}, FixMarMatchGlyphs) +
         RewriteFile(lang7, Lang7Tables(), FixTableGlyphs);
}

int RemoveSpacesInFile(const QString& lang7, const Confirm& confirm) {
  RequireFile(lang7);
  RequireTextTable(Database::OpenReadOnly(lang7), QStringLiteral("Nakshatra"));
  if (!confirm(Question(QStringLiteral("Remove Spaces trims the texts of:"), {Place(lang7, {QStringLiteral("Nakshatra")})}))) {
    return -1;
  }
  return RewriteFile(lang7, {QStringLiteral("Nakshatra")}, RemoveSpaces);
}

int CleanTextInFile(const QString& lag9, const Confirm& confirm) {
  RequireFile(lag9);
  RequireTextTable(Database::OpenReadOnly(lag9), QStringLiteral("Muhu"));
  if (!confirm(Question(QStringLiteral("Clean Text removes a closing line break from the texts of:"),
                        {Place(lag9, {QStringLiteral("Muhu")})}))) {
    return -1;
  }
  return RewriteFile(lag9, {QStringLiteral("Muhu")}, CleanText);
}

void CompareCNVT(const QString& db1, const QString& db2, ListingSink& out) {
  const Database first = Database::OpenReadOnly(db1);
  const Database second = Database::OpenReadOnly(db2);
  const QString table = QStringLiteral("CNVT");
  RequireTextTable(first, table);
  RequireTextTable(second, table);
  const QString other = Quoted(StoredName(second, table));
  for (const Row& row : Rows(first, table)) {
    if (Holds(second, other, row.category, row.head)) continue;
    out.SetBold(true);
    out.Append(kCrLf + Key(row.category) + kCrLf + Key(row.head) + kCrLf);
    out.SetBold(false);
    out.Append(Key(row.val) + kCrLf);
  }
}

void CompareTable(const QString& db1, const QString& db2, const QString& table, ListingSink& out) {
  const Database first = Database::OpenReadOnly(db1);
  const Database second = Database::OpenReadOnly(db2);
  RequireTextTable(first, table);
  RequireTextTable(second, table);
  const QString other = Quoted(StoredName(second, table));
  for (const Row& row : Rows(first, table)) {
    const bool held = row.category.isNull() ? HoldsHead(second, other, row.head)
                                            : Holds(second, other, row.category, row.head);
    if (!held) out.Append(kCrLf + Key(row.category) + kCrLf + Key(row.head));
  }
  out.Append(kCrLf + kCrLf + QStringLiteral("Done Checking."));
}

QStringList TablesOf(const QString& file) {
  const Database db = Database::OpenReadOnly(file);
  QSqlQuery query = db.Execute(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                     "ORDER BY name COLLATE NOCASE"));
  QStringList tables;
  while (SqlRunner::NextRow(query)) tables << query.value(0).toString();
  return tables;
}

void DetectBadNakCodes(const QString& file, ListingSink& out) {
  RequireFile(file);
  const Database db = Database::OpenReadOnly(file);
  const QString table = QStringLiteral("Nakshatra");
  RequireTextTable(db, table);
  QStringList keys;
  for (int n = 1; n <= NakshatraResultKeys::kNakshatras; ++n) keys << NakshatraResultKeys::Category(n);
  // The keys are written in capitals; anything else is a bad key, an empty one included.
  for (const Row& row : Rows(db, table)) {
    if (!keys.contains(Key(row.category), Qt::CaseSensitive)) {
      out.Append(Key(row.category) + kCrLf + Key(row.head) + kCrLf + kCrLf);
    }
  }
  const QStringList heads = NakshatraResultKeys::AllHeads();
  const QString stored = Quoted(StoredName(db, table));
  for (const QString& key : keys) {
    for (const QString& head : heads) {
      if (!Holds(db, stored, key, head)) out.Append(key + kCrLf + head + kCrLf + kCrLf);
    }
  }
  out.Append(QStringLiteral("Done"));
}

void ShowEmptyRecords(const QString& db1, const QString& db2, ListingSink& out) {
  RequireFile(db1);
  RequireFile(db2);
  const Database first = Database::OpenReadOnly(db1);
  const Database second = Database::OpenReadOnly(db2);
  const QString table = QStringLiteral("Nakshatra");
  RequireTextTable(first, table);
  RequireTextTable(second, table);
  const QString other = QStringLiteral("SELECT Val FROM %1 WHERE IFNULL(Head, '') = IFNULL(?, '') COLLATE NOCASE "
                                       "AND IFNULL(Category, '') = IFNULL(?, '') COLLATE NOCASE LIMIT 1")
                            .arg(Quoted(StoredName(second, table)));
  for (const Row& row : Rows(first, table, QStringLiteral(" WHERE Val = ?"), {kCrLf})) {
    out.SetBold(true);
    out.SetFont(QStringLiteral("Arial"));
    out.SetSize(10);
    const QString category = Key(row.category);
    out.Append(category.isEmpty() ? Key(row.head) + kCrLf : category + kCrLf + Key(row.head) + kCrLf);
    out.SetBold(false);
    out.SetSize(12);
    out.SetFont(QStringLiteral("Astro 570"));
    const std::optional<QVariant> val = second.FirstValue(other, {Key(row.head), category});
    if (val) {
      out.Append(Key(*val) + kCrLf + kCrLf);
    } else {
      out.Append(QStringLiteral("(no such row in %1)").arg(QDir::toNativeSeparators(db2)) + kCrLf + kCrLf);
    }
  }
}

void ExportTable(const QString& file, ListingSink& out) {
  RequireFile(file);
  const Database db = Database::OpenReadOnly(file);
  const QString table = QStringLiteral("CNVT");
  RequireTextTable(db, table);
  for (const Row& row : Rows(db, table)) {
    out.SetFont(QStringLiteral("Arial"));
    out.SetBold(true);
    out.SetSize(10);
    out.Append(Key(row.category) + QStringLiteral(" : ") + Key(row.head) + kCrLf);
    out.SetFont(QStringLiteral("Arial"));
    out.SetSize(10);
    out.SetBold(false);
    out.Append(Key(row.val) + kCrLf + kCrLf);
  }
}

void GetText(const QString& file, ListingSink& out) {
  RequireFile(file);
  const Database db = Database::OpenReadOnly(file);
  const QString table = QStringLiteral("MARMATCH");
  RequireTextTable(db, table);
  out.SetVisible(false);
  for (const Row& row : Rows(db, table)) {
    out.SetBold(true);
    out.SetFont(QStringLiteral("Arial"));
    out.SetSize(10);
    const QString category = Key(row.category);
    out.Append(category.isEmpty() ? kCrLf + Key(row.head) + kCrLf : kCrLf + category + kCrLf + Key(row.head) + kCrLf);
    out.SetBold(false);
    out.SetSize(10);
    out.SetFont(QStringLiteral("Arial"));
    out.Append(Key(row.val) + kCrLf);
  }
  out.SetVisible(true);
}

QStringList EmptyTextRows(const QString& file) {
  RequireFile(file);
  const Database db = Database::OpenReadOnly(file);
  QStringList found;
  for (const QString& table : TablesOf(file)) {
    RequireTextTable(db, table);
    for (const Row& row : Rows(db, table, QStringLiteral(" WHERE Val = ?"), {kCrLf})) {
      found << QStringLiteral("%1: %2 / %3").arg(table, Key(row.category), Key(row.head));
    }
  }
  return found;
}

}  // namespace TextDbTools
