// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/SideLetter.h"
#include "engine/person.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "persons/PersonStore.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Numeric.h"
#include "platform/OleDate.h"
#include "platform/ProgramFolder.h"
#include "platform/SchemaSize.h"
#include "platform/SqlRunner.h"
#include "platform/ValueCut.h"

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
// A name column is read no further than this (SQLite counts code points): one past the most a
// name of the one length rule holds, so a longer one is still seen to be too long. The other
// text columns, and a number column holding text, are read no further than any of their forms
// takes.
constexpr int kReadNameChars = NameRule::kMaxCodePoints + 1;
constexpr int kReadTextChars = 40;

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
  // A NUL ends a text early for SQLite and for whatever shows it: no field holds one. The
  // import's read leaves one after a text that holds one (ValueCut).
  for (const QString& column : PersonStore::PersonColumns()) {
    const QVariant value = row.Field(column);
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(0))) {
      return "column " + column.toStdString() + ": a text holding a NUL character";
    }
  }
  if (p.Name().isEmpty()) return say("Name", QStringLiteral("no name"));
  // The one length of every name the program keeps, as a Save holds a person to it
  // (PersonStore::Refusal): every person stored comes back whole.
  const auto tooLong = [&say](const char* column, const QString& text, const QString& kind,
                              const QString& named) -> std::optional<std::string> {
    if (!NameRule::TooLong(text, kind)) return std::nullopt;
    if (NameRule::Length(text) > NameRule::kMaxLength) {
      return say(column, QStringLiteral("%1 longer than %2 characters").arg(named).arg(NameRule::kMaxLength));
    }
    return say(column, QStringLiteral("%1 with more than %2 marks on one character").arg(named).arg(NameRule::kMaxMarks));
  };
  if (auto why = tooLong("Name", p.Name(), QStringLiteral("person"), QStringLiteral("a name"))) return why;
  if (auto why = tooLong("City", p.PLOB(), QStringLiteral("place"), QStringLiteral("a place name"))) return why;
  if (auto why = tooLong("Country", p.Country(), QStringLiteral("country"), QStringLiteral("a country name"))) {
    return why;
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
  if (!SideLetter::Read(p.TextNS(), SideLetter::Axis::NorthSouth)) {
    return say("TextNS", QStringLiteral("\"%1\" is neither N nor S").arg(p.TextNS()));
  }
  if (!SideLetter::Read(p.TextEW(), SideLetter::Axis::EastWest)) {
    return say("TextEW", QStringLiteral("\"%1\" is neither E nor W").arg(p.TextEW()));
  }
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

// Removes a file, and any log SQLite kept beside it, on the way out unless told it is wanted.
class Scratch {
 public:
  explicit Scratch(QString path) : path_(std::move(path)) {}
  ~Scratch() {
    if (path_.isEmpty()) return;
    for (const QString& end : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
      QFile::remove(path_ + end);
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  void Keep() { path_.clear(); }

 private:
  QString path_;
};

// What an engine error came from, in words a user reads. The engine's own text quotes its
// checks and the statement it ran, which tell a user nothing; the causes a user can act on are
// told apart, anything else is `otherwise`.
std::string Cause(const DatabaseError& error, const char* otherwise) {
  const std::string what = error.what();
  const QString text = QString::fromStdString(what.substr(0, what.find(" in: ")));
  const auto has = [&text](const char* words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
  if (has("full")) return "the disk is full";
  if (has("locked") || has("busy")) return "another program is using the file";
  if (has("readonly") || has("read-only")) return "the file may only be read";
  if (has("I/O")) return "the disk reported an error";
  if (has("malformed") || has("not a database") || has("corrupt")) return "the file is damaged";
  return otherwise;
}

// The stored persons after the row key `last`, at most `limit` of them (-1: all), as rows of
// PersonStore::PersonColumns; `last` moves to the key of the last one.
QList<QVariantList> PersonsAfter(const Database& main, qint64& last, int limit) {
  const QStringList& columns = PersonStore::PersonColumns();
  QSqlQuery query = main.Execute(QStringLiteral("SELECT rowid, %1 FROM Person WHERE rowid > ? ORDER BY rowid LIMIT ?")
                                     .arg(columns.join(QStringLiteral(", "))),
                                 {last, limit});
  QList<QVariantList> rows;
  while (SqlRunner::NextRow(query)) {
    last = query.value(0).toLongLong();
    QVariantList row;
    row.reserve(columns.size());
    for (int i = 1; i <= columns.size(); ++i) row << query.value(i);
    rows << row;
  }
  return rows;
}

// A log or journal beside an SQLite file that holds changes not yet in the file itself: a
// write-ahead log with anything in it, or a rollback journal that begins with the journal's
// mark (SQLite would roll it back into the file on the next open). Its name, or nothing.
std::optional<QString> PendingChanges(const QString& file) {
  static const QByteArray kJournalMark("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  if (QFileInfo(file + QStringLiteral("-wal")).size() > 0) return file + QStringLiteral("-wal");
  QFile journal(file + QStringLiteral("-journal"));
  if (journal.open(QIODevice::ReadOnly) && journal.read(kJournalMark.size()) == kJournalMark) return journal.fileName();
  return std::nullopt;
}

// Writes a copy of the template at target: fill adds the rows to the open copy inside one
// transaction and says whether the copy is wanted. The copy is made beside the target and
// renamed over it only when complete. False when fill did not want it: nothing is left.
bool WriteThrough(const QString& templatePath, const QString& target, const std::function<bool(const Database&)>& fill) {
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

  // The engine's own failures (a full disk, mostly) are told by their cause; fill's refusals
  // say what they are.
  const auto engine = [](const DatabaseError& error) {
    return DatabaseError("the new file could not be written: " + Cause(error, "the database engine refused it"));
  };
  {
    std::optional<Database> file;
    try {
      file.emplace(Database::Open(scratchPath));
      // The copy is thrown away whole on any failure, so it needs no rollback journal on
      // disk: a write that fails on a full disk leaves SQLite's journal behind as "hot",
      // which nothing would ever remove.
      file->Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
      file->BeginTransaction();
    } catch (const DatabaseError& error) {
      throw engine(error);
    }
    if (!fill(*file)) return false;
    try {
      file->Commit();
    } catch (const DatabaseError& error) {
      throw engine(error);
    }
  }

  // A scratch file is private to its owner; the exchange file is for others to read.
  QFile::setPermissions(scratchPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(scratchPath.toStdU16String()),
                          std::filesystem::path(target.toStdU16String()), error);
  if (error) throw DatabaseError(Text(target) + " cannot be replaced: " + error.message());
  scratch.Keep();
  return true;
}

// Adds one person to an exchange file being written, telling a refusal by the person's number.
// A person the import would refuse is not written: the file would not bring it back whole.
void AddRow(const Database& file, const QString& insert, const QVariantList& row, qint64 number) {
  const auto person = [&] {
    return "person " + std::to_string(number) + " (" + row.value(0).toString().left(40).toStdString() + ")";
  };
  if (const std::optional<QString> why = PersonStore::Refusal(row)) {
    throw DatabaseError(person() + " could not be written: " + why->toStdString() +
                        " (on the entry screen, then save the person again)");
  }
  try {
    file.FirstValue(insert, row);
  } catch (const DatabaseError& error) {
    throw DatabaseError(person() + " could not be written: " +
                        Cause(error, "a value is missing or does not suit its column"));
  }
}

// A name as a refusal shows it: on its line, left to right, whatever it holds. A character that
// would end the line, turn the text's direction or not be seen (a control, format or separator
// character, half of a character beyond U+FFFF) is written as its code, "\u2028"; a joiner
// between letters stays, since it only shapes them.
QString OnOneLine(const QString& name) {
  QString shown;
  shown.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t code = name.at(i).unicode();
    if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
    }
    const QChar::Category category = QChar::category(code);
    const bool joiner = code == 0x200C || code == 0x200D;
    const bool escaped = !joiner && (category == QChar::Other_Control || category == QChar::Other_Format ||
                                     category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
                                     category == QChar::Separator_Paragraph);
    const qsizetype units = code > 0xFFFF ? 2 : 1;
    if (escaped) {
      const bool wide = code > 0xFFFF;
      shown += (wide ? QStringLiteral("\\U") : QStringLiteral("\\u")) +
               QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(wide ? 8 : 4, u'0');
    } else {
      shown += name.mid(i, units);
    }
    i += units - 1;
  }
  return shown;
}

// How a refused row is told: its number, and the person it holds by the name as stored
// (OnOneLine); a name that is itself refused (none, too long, holding a NUL) is told by the
// number alone.
QString RefusedRow(int number, const Recordset& row) {
  const QVariant value = row.Field(QStringLiteral("Name"));
  const QString name = value.toString();
  const bool shown = value.typeId() == QMetaType::QString && !name.trimmed().isEmpty() &&
                     !NameRule::TooLong(name.trimmed(), QStringLiteral("person")) && !name.contains(QChar(0));
  return shown ? QStringLiteral("row %1 (\"%2\")").arg(number).arg(OnOneLine(name)) : QStringLiteral("row %1").arg(number);
}

}  // namespace

QString TemplatePath() {
  return ProgramFolder::FindFile(
      ProgramFolder::PathOf({QStringLiteral("EPHE"), QStringLiteral("COMMON"), QStringLiteral("ExpTemp.ZVP")}));
}

QList<QVariantList> AllPersons(const Database& main) {
  qint64 last = std::numeric_limits<qint64>::min();
  return PersonsAfter(main, last, -1);
}

void WriteFile(const QString& templatePath, const QString& target, const QList<QVariantList>& rows) {
  WriteThrough(templatePath, target, [&rows](const Database& file) {
    const QString insert = InsertStatement();
    qint64 number = 0;
    for (const QVariantList& row : rows) AddRow(file, insert, row, ++number);
    return true;
  });
}

bool WritePersons(const Database& main, const QString& templatePath, const QString& target, const Progress& progress) {
  // Another program's hold keeps its cause and the main database's file, so that a caller
  // may wait for the file and try again.
  const auto unread = [](const DatabaseError& error) {
    const bool held = error.Kind() == DatabaseError::Cause::Busy || error.Kind() == DatabaseError::Cause::Locked;
    return DatabaseError("the stored persons could not be read: " + Cause(error, "the database engine refused it"),
                         held ? error.Kind() : DatabaseError::Cause::Other, {}, held ? error.File() : QString());
  };
  const auto tooMany = [](qint64 persons) {
    return DatabaseError(std::to_string(persons) + " persons are stored, and an exchange file holds at most " +
                         std::to_string(kMaxRows) + ", the most an import reads");
  };
  // Counted before anything is written: a file the import would refuse is never made.
  qint64 count = 0;
  try {
    count = main.FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(QVariant(0)).toLongLong();
  } catch (const DatabaseError& error) {
    throw unread(error);
  }
  if (count > kMaxRows) throw tooMany(count);
  if (progress && !progress(0, count)) return false;
  return WriteThrough(templatePath, target, [&](const Database& file) {
    const QString insert = InsertStatement();
    qint64 written = 0;
    qint64 last = std::numeric_limits<qint64>::min();
    for (;;) {
      // A page at a time, read whole before it is written: no read of the main database stays
      // open while the window answers between two pages.
      QList<QVariantList> rows;
      try {
        rows = PersonsAfter(main, last, kPageRows);
      } catch (const DatabaseError& error) {
        throw unread(error);
      }
      if (rows.isEmpty()) return true;
      for (const QVariantList& row : rows) {
        if (++written > kMaxRows) throw tooMany(written);
        AddRow(file, insert, row, written);
      }
      if (progress && !progress(written, std::max(count, written))) return false;
    }
  });
}

void RemoveLeftovers(const QString& target) {
  const QFileInfo info(target);
  const QDir folder = info.absoluteDir();
  const QRegularExpression ours = ScratchOf(info.fileName());
  for (const QString& name : folder.entryList({info.fileName() + kScratchMark + u'*'}, QDir::Files | QDir::Hidden)) {
    if (ours.match(name).hasMatch()) QFile::remove(folder.filePath(name));
  }
}

MergeResult Merge(const Database& main, const QString& file, const Progress& progress) {
  if (!QFileInfo(file).isFile()) throw DatabaseError(Text(file) + " does not exist");
  const auto refuse = [&file](const std::string& why) { return DatabaseError(Text(file) + " " + why); };
  // A failure of the engine while the file is read, told by its cause; the import's own
  // refusals pass as they are.
  const auto unreadable = [&file, &refuse](const DatabaseError& error) {
    if (std::string(error.what()).rfind(Text(file), 0) == 0) return error;
    const char* otherwise = error.ReadCutShort()
                                ? "it stopped being readable partway (the disk reported an error, or the file is damaged)"
                                : "the file is damaged";
    return refuse("cannot be read: " + Cause(error, otherwise));
  };
  // A failure of the engine while the persons are stored in the main database.
  // Its cause and the main database's file go with it, so that a cause the user can act on
  // (another program using the file, a file or folder that can only be read, a full disk) is
  // told as such, naming that file.
  const auto unstored = [&file](const DatabaseError& error) {
    return DatabaseError(Text(file) + " could not be imported, since the persons could not be stored: " +
                             Cause(error, "the database of persons refused them"),
                         error.Kind(), {}, error.File());
  };

  // The file is read as its bytes stand; changes kept beside it would be left out, so such a
  // file is not read at all.
  if (const std::optional<QString> pending = PendingChanges(file)) {
    throw refuse("has changes not yet written into it, kept in " + Text(QFileInfo(*pending).fileName()) +
                 " beside it: the program that writes it is still running or stopped midway. Close that program, "
                 "or open the file in it once, and try again");
  }

  // SQLite loads every definition of the file before anything else, and cannot be stopped
  // while it does: the definitions are measured from the file's bytes first.
  const SchemaSize::Measure schema = SchemaSize::Read(file, {kMaxDefinitions, kMaxDefinitionBytes});
  switch (schema.kind) {
    case SchemaSize::Measure::Kind::Within:
      break;
    case SchemaSize::Measure::Kind::Beyond:
      throw refuse("defines more tables, indexes, views and triggers than an exchange file may hold (at most " +
                   std::to_string(kMaxDefinitions) + " of them, in at most " +
                   std::to_string(kMaxDefinitionBytes / 1024) + " KB; an exchange file defines one table), so it was "
                   "not opened");
    case SchemaSize::Measure::Kind::Damaged:
      throw refuse("is damaged: the list of its tables cannot be read");
    case SchemaSize::Measure::Kind::NoDatabase:
      throw refuse("is no exchange file, or is too damaged to be read");
  }
  std::optional<Database> opened;
  try {
    // As it stands: SQLite reads exactly the bytes measured, and changes nothing on disk.
    opened.emplace(Database::OpenAsItStands(file));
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
    // travelled lack the last two, which read as no correction. Every text and blob is read
    // cut short, whatever it holds: a name to one code point past the most a name holds
    // (kReadNameChars), any other to kReadTextChars. SQLite loads each value whole, once, while
    // it cuts it; what reaches the rows read is bounded by the cut (ValueCut).
    ValueCut::Install(source);
    const QStringList& columns = PersonStore::PersonColumns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
      const QString& c = columns[i];
      if (!present.contains(c, Qt::CaseInsensitive)) {
        if (i < columns.size() - PersonStore::kCorrectionColumns) {
          throw refuse("has no column " + c.toStdString() + " in its table Person");
        }
        selected << QStringLiteral("NULL AS ") + c;
      } else {
        const bool name = c == QLatin1String("Name") || c == QLatin1String("Country") || c == QLatin1String("City");
        selected << ValueCut::Expression(c, name ? kReadNameChars : kReadTextChars);
      }
    }

    // Counted before anything is read: a file past the bound is refused at once.
    count = source.FirstValue(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Person LIMIT ?)"), {kMaxRows + 1})
                .value_or(QVariant(0))
                .toLongLong();
    if (count > kMaxRows) {
      throw refuse("holds more than " + std::to_string(kMaxRows) + " persons, the most an exchange file may hold");
    }
  } catch (const DatabaseError& error) {
    throw unreadable(error);
  }
  MergeResult result;
  if (count == 0) return result;
  if (progress && !progress(0, count)) {
    result.cancelled = true;
    return result;
  }

  // Paging by row key trusts the keys to rise. In a damaged b-tree they need not, and a
  // page could then start again where an earlier one began, for ever; SQLite's quick check
  // of the table's pages finds keys out of order before a row is read. What it finds is told
  // in plain words: its own text speaks of pages and cells.
  std::optional<QVariant> verdict;
  try {
    verdict = source.FirstValue(QStringLiteral("PRAGMA quick_check(Person)"));
  } catch (const DatabaseError& error) {
    throw unreadable(error);
  }
  if (!verdict || verdict->toString() != QLatin1String("ok")) {
    throw refuse("is damaged: the rows of its table Person are out of order or cannot be read");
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
  try {
    main.BeginTransaction();
  } catch (const DatabaseError& error) {
    throw unstored(error);
  }
  try {
    for (;;) {
      Recordset rows;
      try {
        rows = last ? source.OpenQuery(nextPage, {*last, kPageRows}) : source.OpenQuery(firstPage, {kPageRows});
      } catch (const DatabaseError& error) {
        throw unreadable(error);
      }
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
            result.refused << RefusedRow(number, rows) + QStringLiteral(": ") + QString::fromStdString(*why);
          }
          ++result.refusedCount;
          continue;
        }
        try {
          main.FirstValue(insert, StoredRow(check, rows));
        } catch (const DatabaseError& error) {
          throw unstored(error);
        }
        ++result.added;
      }
      if (progress && !progress(number, count)) {
        try {
          main.Rollback();
        } catch (const DatabaseError& error) {
          throw unstored(error);
        }
        return MergeResult{0, 0, {}, true};
      }
    }
    try {
      main.Commit();
    } catch (const DatabaseError& error) {
      throw unstored(error);
    }
  } catch (...) {
    // The first error is the one to tell, whatever the rollback meets.
    main.EndAfterFailure();
    throw;
  }
  return result;
}

}  // namespace PersonExchange
