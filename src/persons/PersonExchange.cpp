// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/person.h"
#include "persons/EntryRules.h"
#include "persons/PersonStore.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Numeric.h"
#include "platform/OleDate.h"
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

// Rows read at a time by an import.
constexpr int kPageRows = 2048;
// A text column is read no further than this: one character past the longest a field takes,
// so a longer one is still seen to be too long.
constexpr int kReadChars = EntryRules::kMaxNameLength + 1;

// The scratch copy an export writes beside its target, and the journal SQLite keeps beside
// that: "Ram.ZVP.vantrel-a1B2c3" and "Ram.ZVP.vantrel-a1B2c3-journal".
const QString kScratchMark = QStringLiteral(".vantrel-");

QRegularExpression ScratchOf(const QString& fileName) {
  return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(fileName + kScratchMark) +
                            QStringLiteral("[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
}

// Why a checked row's values are no person's, naming the column, or nothing when they are.
std::optional<std::string> OutOfRange(const clsPerson& p, const Recordset& row) {
  auto outside = [](int value, int low, int high) { return value < low || value > high; };
  auto say = [](const char* column, const QString& why) {
    return std::string("column ") + column + ": " + why.toStdString();
  };
  if (p.Name().isEmpty()) return say("Name", QStringLiteral("no name"));
  if (p.Name().size() > EntryRules::kMaxNameLength) {
    return say("Name", QStringLiteral("a name longer than %1 characters").arg(EntryRules::kMaxNameLength));
  }
  if (p.PLOB().size() > EntryRules::kMaxNameLength) {
    return say("City", QStringLiteral("a place name longer than %1 characters").arg(EntryRules::kMaxNameLength));
  }
  if (p.Country().size() > EntryRules::kMaxNameLength) {
    return say("Country", QStringLiteral("a country name longer than %1 characters").arg(EntryRules::kMaxNameLength));
  }
  if (outside(p.SexValue(), 1, 2)) return say("Sex", QStringLiteral("%1 is neither 1 nor 2").arg(p.SexValue()));
  if (outside(p.YearValue(), EntryRules::kFirstYear, EntryRules::kLastYear)) {
    return say("Year", QStringLiteral("%1 is outside the years %2 to %3")
                           .arg(p.YearValue())
                           .arg(EntryRules::kFirstYear)
                           .arg(EntryRules::kLastYear));
  }
  if (outside(p.MonthValue(), 1, 12)) return say("Month", QStringLiteral("%1 is no month").arg(p.MonthValue()));
  if (!OleDate::IsValidDate(p.YearValue(), p.MonthValue(), p.DayValue())) {
    return say("Day", QStringLiteral("%1 is no day of %2/%3").arg(p.DayValue()).arg(p.MonthValue()).arg(p.YearValue()));
  }
  // The entry screen takes 24.00 to 24.59 as the first hour of the next day.
  if (outside(p.HourValue(), 0, 24)) return say("Hour", QStringLiteral("%1 is no hour").arg(p.HourValue()));
  if (outside(p.MinutesValue(), 0, 59)) return say("Minutes", QStringLiteral("%1 is no minute").arg(p.MinutesValue()));
  if (outside(p.SecondsValue(), 0, 59)) return say("seconds", QStringLiteral("%1 is no second").arg(p.SecondsValue()));
  if (outside(p.AMPMValue(), 0, 2)) return say("AMPM", QStringLiteral("%1 is neither AM nor PM").arg(p.AMPMValue()));
  if (outside(p.LatMTValue(), 0, 59)) return say("LatMT", QStringLiteral("%1 is no minute").arg(p.LatMTValue()));
  if (outside(p.LatDegValue(), 0, 90) || (p.LatDegValue() == 90 && p.LatMTValue() > 0)) {
    return say("LatDeg", QStringLiteral("%1:%2 is no latitude").arg(p.LatDegValue()).arg(p.LatMTValue()));
  }
  if (outside(p.LongDegValue(), 0, 180)) {
    return say("LongDeg", QStringLiteral("%1 is no longitude").arg(p.LongDegValue()));
  }
  if (outside(p.LongMTValue(), 0, 59)) return say("LongMT", QStringLiteral("%1 is no minute").arg(p.LongMTValue()));
  const QString ns = p.TextNS().toUpper();
  if (ns != u'N' && ns != u'S') return say("TextNS", QStringLiteral("\"%1\" is neither N nor S").arg(p.TextNS()));
  const QString ew = p.TextEW().toUpper();
  if (ew != u'E' && ew != u'W') return say("TextEW", QStringLiteral("\"%1\" is neither E nor W").arg(p.TextEW()));
  if (!EntryRules::GmtFieldPasses(p.GMTDIFF())) {
    return say("GMTDIFF", QStringLiteral("\"%1\" is no GMT difference").arg(p.GMTDIFF()));
  }
  if (!row.IsNull(QStringLiteral("TCorrVal")) && !EntryRules::TimeCorrectionHours(p.TimeCorr())) {
    return say("TCorrVal", QStringLiteral("\"%1\" is no time correction").arg(p.TimeCorr()));
  }
  if (!row.IsNull(QStringLiteral("Tcorrinde")) && outside(p.TimeCorrInde(), -1, 4)) {
    return say("Tcorrinde", QStringLiteral("%1 is no correction entry").arg(p.TimeCorrInde()));
  }
  return std::nullopt;
}

// The row as the check read it, in the order of PersonStore::PersonColumns; a correction the
// file did not carry stays without value.
QVariantList StoredRow(const clsPerson& p, const Recordset& row) {
  const bool corrected = !row.IsNull(QStringLiteral("TCorrVal"));
  const bool entry = !row.IsNull(QStringLiteral("Tcorrinde"));
  return {p.Name(),         p.SexValue(),     p.DayValue(),     p.MonthValue(),   p.YearValue(),
          p.HourValue(),    p.MinutesValue(), p.SecondsValue(), p.AMPMValue(),    p.Country(),
          p.LatDegValue(),  p.LatMTValue(),   p.TextNS(),       p.LongDegValue(), p.LongMTValue(),
          p.TextEW(),       p.PLOB(),         p.GMTDIFF(),
          corrected ? QVariant(p.TimeCorr()) : QVariant(QMetaType(QMetaType::QString)),
          entry ? QVariant(p.TimeCorrInde()) : QVariant(QMetaType(QMetaType::Int))};
}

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
  RemoveLeftovers(target);
  QTemporaryFile scratchFile(info.absoluteDir().filePath(info.fileName() + kScratchMark + QStringLiteral("XXXXXX")));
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

void RemoveLeftovers(const QString& target) {
  const QFileInfo info(target);
  const QDir folder = info.absoluteDir();
  const QRegularExpression ours = ScratchOf(info.fileName());
  for (const QString& name : folder.entryList({info.fileName() + kScratchMark + u'*'}, QDir::Files | QDir::Hidden)) {
    if (ours.match(name).hasMatch()) QFile::remove(folder.filePath(name));
  }
}

MergeResult Merge(const Database& main, const QString& file, const MergeProgress& progress) {
  if (!QFileInfo(file).isFile()) throw DatabaseError(Text(file) + " does not exist");
  const auto refuse = [&file](const std::string& why) { return DatabaseError(Text(file) + " " + why); };
  // An error of the engine named after the file, without the statement it ran.
  const auto named = [&file, &refuse](const DatabaseError& error, const char* lead) {
    const std::string what = error.what();
    if (what.rfind(Text(file), 0) == 0) return error;
    return refuse(lead + what.substr(0, what.find(" in: ")));
  };
  std::optional<Database> opened;
  try {
    opened.emplace(Database::Open(file));
  } catch (const DatabaseError&) {
    throw refuse("is no exchange file, or is too damaged to be read");
  }
  const Database& source = *opened;
  QStringList selected;
  qint64 count = 0;
  // What the checks below run into in a damaged file (a page that cannot be read, a schema
  // that does not parse) is told as damage of that file.
  try {
    // Only a stored table is read: a view (or a virtual table) runs whatever query its maker
    // wrote, and one that never ends would hold the window.
    const std::optional<QVariant> kind = source.FirstValue(
        QStringLiteral("SELECT type || ' ' || ifnull(sql, '') FROM sqlite_master WHERE name = 'Person' COLLATE NOCASE"));
    if (!kind) throw refuse("holds no table Person");
    const QString definition = kind->toString().simplified();
    if (!definition.startsWith(QStringLiteral("table "), Qt::CaseInsensitive) ||
        definition.contains(QStringLiteral("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
      throw refuse("holds Person as no stored table");
    }

    // The rows are paged by SQLite's own row key. A column of that name would stand in for
    // it with whatever values its maker chose, and a table without row keys has none.
    const QStringList present = source.ColumnsOf(QStringLiteral("Person"));
    for (const QString& alias : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
      if (present.contains(alias, Qt::CaseInsensitive)) {
        throw refuse("declares a column " + alias.toStdString() +
                     " in its table Person, which hides the row keys an import reads by");
      }
    }
    try {
      source.FirstValue(QStringLiteral("SELECT rowid FROM Person LIMIT 0"));
    } catch (const DatabaseError&) {
      throw refuse("keeps its table Person without row keys (WITHOUT ROWID)");
    }

    // The 18 first columns must be there; files written before the time correction
    // travelled lack the last two, which read as no correction. Every value is read cut
    // short: a text to one character past the longest a field takes, a number to what any
    // number needs.
    const QStringList& columns = PersonStore::PersonColumns();
    static const QStringList kTexts = {QStringLiteral("Name"),   QStringLiteral("Country"), QStringLiteral("TextNS"),
                                       QStringLiteral("TextEW"), QStringLiteral("City"),    QStringLiteral("GMTDIFF"),
                                       QStringLiteral("TCorrVal")};
    for (qsizetype i = 0; i < columns.size(); ++i) {
      const QString& c = columns[i];
      if (!present.contains(c, Qt::CaseInsensitive)) {
        if (i < columns.size() - PersonStore::kCorrectionColumns) {
          throw refuse("has no column " + c.toStdString() + " in its table Person");
        }
        selected << QStringLiteral("NULL AS ") + c;
      } else if (kTexts.contains(c)) {
        selected << QStringLiteral("CASE WHEN length(%1) > %2 THEN substr(%1, 1, %2) ELSE %1 END AS %1").arg(c).arg(kReadChars);
      } else {
        selected << QStringLiteral("CASE WHEN typeof(%1) IN ('text', 'blob') AND length(%1) > 40 THEN substr(%1, 1, 40) "
                                   "ELSE %1 END AS %1")
                        .arg(c);
      }
    }

    // Counted before anything is read: a file past the bound is refused at once.
    count = source.FirstValue(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Person LIMIT ?)"), {kMaxRows + 1})
                .value_or(QVariant(0))
                .toLongLong();
    if (count > kMaxRows) throw refuse("holds more than " + std::to_string(kMaxRows) + " persons");
  } catch (const DatabaseError& error) {
    throw named(error, "is damaged: ");
  }
  MergeResult result;
  if (count == 0) return result;
  if (progress && !progress(0, count)) {
    result.cancelled = true;
    return result;
  }

  // Paging by row key trusts the keys to rise. In a damaged b-tree they need not, and a
  // page could then start again where an earlier one began, for ever; SQLite's quick check
  // of the table's pages finds keys out of order before a row is read.
  try {
    const std::optional<QVariant> check = source.FirstValue(QStringLiteral("PRAGMA quick_check(Person)"));
    // The first finding, without the line that names the schema ("*** in database main ***").
    QString verdict = check ? check->toString() : QStringLiteral("no answer");
    if (verdict.startsWith(QLatin1String("***"))) verdict = verdict.section(u'\n', 1);
    verdict = verdict.simplified();
    if (verdict != QLatin1String("ok")) {
      throw refuse("is damaged (SQLite's check of its table Person says: " + verdict.left(200).toStdString() + ")");
    }
  } catch (const DatabaseError& error) {
    throw named(error, "is damaged: ");
  }

  const QString fields = selected.join(QStringLiteral(", "));
  const QString firstPage =
      QStringLiteral("SELECT rowid AS vantrelKey, %1 FROM Person ORDER BY rowid LIMIT ?").arg(fields);
  const QString nextPage =
      QStringLiteral("SELECT rowid AS vantrelKey, %1 FROM Person WHERE rowid > ? ORDER BY rowid LIMIT ?").arg(fields);
  const QString insert = InsertStatement();
  clsPerson check;
  int number = 0;
  std::optional<qint64> last;
  main.BeginTransaction();
  try {
    for (;;) {
      Recordset rows = last ? source.OpenQuery(nextPage, {*last, kPageRows}) : source.OpenQuery(firstPage, {kPageRows});
      if (rows.Eof()) break;
      for (; !rows.Eof(); rows.MoveNext()) {
        // The checks above make these hold; a file changed or damaged while it is read is
        // still stopped at its first row out of place.
        const qint64 key = rows.Field(QStringLiteral("vantrelKey")).toLongLong();
        if (last && key <= *last) throw refuse("is damaged: its row keys do not rise");
        last = key;
        if (++number > count) throw refuse("holds more rows than it counted, or grew while it was read");
        // Each row is stored as the check read it, or refused with its number.
        std::optional<std::string> why;
        try {
          check.ReadRow(rows);
          why = OutOfRange(check, rows);
        } catch (const std::runtime_error& error) {
          why = error.what();
        }
        if (why) {
          if (result.refused.size() < kToldRefusals) {
            result.refused << QStringLiteral("row %1: %2").arg(number).arg(QString::fromStdString(*why));
          }
          ++result.refusedCount;
          continue;
        }
        main.FirstValue(insert, StoredRow(check, rows));
        ++result.added;
      }
      if (progress && !progress(number, count)) {
        main.Execute(QStringLiteral("ROLLBACK"));
        return MergeResult{0, 0, {}, true};
      }
    }
    main.Commit();
  } catch (...) {
    try {
      main.Execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError&) {
      // The engine ended the transaction itself; the first error is the one to tell.
    }
    try {
      throw;
    } catch (const DatabaseError& error) {
      throw named(error, "could not be imported: ");
    }
  }
  return result;
}

}  // namespace PersonExchange
