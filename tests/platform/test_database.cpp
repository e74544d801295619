// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"
#include "platform/SqlScript.h"
#include "platform/TsvTable.h"
#include "support/HeldFile.h"
#include "support/ReadFailure.h"
#include "support/ReadOnlyFolder.h"

namespace {

Database PeopleDatabase() {
  Database db = Database::InMemory();
  db.Execute(QStringLiteral("CREATE TABLE Person (Name TEXT COLLATE NOCASE, Age INTEGER, Note TEXT)"));
  db.Execute(QStringLiteral("CREATE VIEW qryPersonName AS SELECT rowid AS RowKey, * FROM Person ORDER BY Name"));
  for (const auto& [name, age] : {std::pair{"Zoe", 30}, {"adam", 41}, {"Mary", 25}}) {
    db.Execute(QStringLiteral("INSERT INTO Person (Name, Age) VALUES (?, ?)"), {QString::fromLatin1(name), age});
  }
  return db;
}

TEST(Database, BoundParametersKeepQuotesAsData) {
  Database db = PeopleDatabase();
  const QString hostile = QStringLiteral("O'Brien'); DROP TABLE Person; --");
  db.Execute(QStringLiteral("INSERT INTO Person (Name, Age) VALUES (?, ?)"), {hostile, 50});
  Recordset rs = db.OpenQuery(QStringLiteral("SELECT Age FROM Person WHERE Name = ?"), {hostile});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Field(QStringLiteral("age")).toInt(), 50);
  EXPECT_TRUE(db.HasTable(QStringLiteral("person")));
}

TEST(Database, TextKeysIgnoreCase) {
  Database db = PeopleDatabase();
  Recordset rs = db.OpenQuery(QStringLiteral("SELECT Age FROM Person WHERE Name = ?"), {QStringLiteral("ADAM")});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Field(QStringLiteral("Age")).toInt(), 41);
}

TEST(Database, TableCursorMovesInStoredOrder) {
  Database db = PeopleDatabase();
  Recordset rs = db.OpenTable(QStringLiteral("Person"));
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("Zoe"));
  rs.MoveNext();
  EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("adam"));
  rs.MoveLast();
  EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("Mary"));
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_THROW(rs.Field(QStringLiteral("Name")), DatabaseError);
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
}

TEST(Database, EditAddAndDeleteWriteThrough) {
  Database db = PeopleDatabase();
  Recordset rs = db.OpenSavedQuery(QStringLiteral("qryPersonName"), QStringLiteral("Person"));
  ASSERT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("adam"));  // view order
  rs.Edit();
  rs.SetField(QStringLiteral("Age"), 42);
  rs.SetField(QStringLiteral("Note"), QStringLiteral("it's fine"));
  rs.Update();
  EXPECT_EQ(rs.Field(QStringLiteral("Age")).toInt(), 42);

  rs.AddNew();
  rs.SetField(QStringLiteral("Name"), QStringLiteral("Ravi"));
  rs.SetField(QStringLiteral("Age"), 19);
  rs.Update();
  EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("adam"));  // current row unchanged
  EXPECT_EQ(rs.RecordCount(), 4);

  rs.MoveNext();  // Mary
  rs.Delete();
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_THROW(rs.Field(QStringLiteral("Name")), DatabaseError);  // deleted row is gone
  rs.MoveNext();
  EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("Zoe"));

  Recordset check = db.OpenQuery(QStringLiteral("SELECT Name, Age, Note FROM Person ORDER BY Name"));
  QStringList names;
  for (check.MoveFirst(); !check.Eof(); check.MoveNext()) names << check.Text(QStringLiteral("Name"));
  EXPECT_EQ(names, (QStringList{QStringLiteral("adam"), QStringLiteral("Ravi"), QStringLiteral("Zoe")}));
  check.MoveFirst();
  EXPECT_EQ(check.Text(QStringLiteral("Note")), QStringLiteral("it's fine"));
  EXPECT_EQ(check.Field(QStringLiteral("Age")).toInt(), 42);
}

TEST(Database, ReadOnlyCursorsRefuseChanges) {
  Database db = PeopleDatabase();
  Recordset rs = db.OpenQuery(QStringLiteral("SELECT * FROM Person"));
  EXPECT_THROW(rs.Edit(), DatabaseError);
  EXPECT_THROW(rs.SetField(QStringLiteral("Age"), 1), DatabaseError);
  EXPECT_THROW(rs.Field(QStringLiteral("NoSuchColumn")), DatabaseError);
}

TEST(Database, EmptyCursorIsBothBofAndEof) {
  Database db = PeopleDatabase();
  Recordset rs = db.OpenQuery(QStringLiteral("SELECT * FROM Person WHERE Age > 100"));
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_TRUE(rs.Eof());
  EXPECT_TRUE(rs.Bof());
  rs.MoveFirst();
  EXPECT_TRUE(rs.Eof());
}

TEST(Database, OpeningAMissingOrForeignFileFails) {
  QTemporaryDir dir;
  EXPECT_THROW(Database::Open(dir.filePath(QStringLiteral("none.Dat"))), DatabaseError);
  QFile junk(dir.filePath(QStringLiteral("junk.Dat")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("this is not a database file, just some text that is long enough");
  junk.close();
  EXPECT_THROW(Database::Open(junk.fileName()), DatabaseError);
}

// A data file in the folder holding one empty table T (x INTEGER), for two connections to share.
QString FileWithOneTable(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("shared.Dat"));
  Database creator = Database::Create(path);
  creator.Execute(QStringLiteral("CREATE TABLE T (x INTEGER)"));
  return path;
}

TEST(Database, TwoConnectionsShareOneFile) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  Database a = Database::Open(path);
  Database b = Database::Open(path);
  a.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
  EXPECT_EQ(b.OpenQuery(QStringLiteral("SELECT * FROM T")).RecordCount(), 1);
}

// A write that finds the file held by another connection fails as Busy, told in plain words
// without the engine's SQL; a transaction takes the write lock when it begins, so one that
// reads first never finds itself half-way when another program writes.
TEST(Database, AWriteFindingTheFileHeldElsewhereIsToldAsBusy) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  Database a = Database::Open(path);
  Database b = Database::Open(path);
  // No wait for the other connection: the test need not sit out the engine's patience.
  b.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  a.BeginTransaction();
  for (const auto& step : std::initializer_list<std::function<void()>>{
           [&] { b.BeginTransaction(); },
           [&] { b.Execute(QStringLiteral("INSERT INTO T VALUES (2)")); },
           [&] { b.FirstValue(QStringLiteral("INSERT INTO T VALUES (3) RETURNING x")); }}) {
    try {
      step();
      ADD_FAILURE() << "a write went through while another connection held the file";
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.Busy()) << error.what();
      const QString told = DatabaseErrorText(error);
      EXPECT_TRUE(told.startsWith(QStringLiteral("Another program is using the data file ") +
                                  QDir::toNativeSeparators(path)))
          << told.toStdString();
      EXPECT_FALSE(told.contains(QStringLiteral("INSERT")) || told.contains(QStringLiteral("BEGIN")));
    }
  }
  a.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
  a.Commit();
  b.BeginTransaction();
  b.Execute(QStringLiteral("INSERT INTO T VALUES (4)"));
  b.Commit();
  EXPECT_EQ(a.OpenQuery(QStringLiteral("SELECT * FROM T")).RecordCount(), 2);
  try {
    b.Execute(QStringLiteral("SELECT nonsense FROM"));
    ADD_FAILURE() << "a statement that is no SQL ran";
  } catch (const DatabaseError& error) {
    EXPECT_FALSE(error.Busy());
    EXPECT_EQ(DatabaseErrorText(error), QString::fromUtf8(error.what()));
  }
}

// A connection opened without waiting fails at once on a held file, at the open and at every
// statement after it, until it is told to wait; the open tells a held file as held.
TEST(Database, AConnectionOpenedWithoutWaitingWaitsOnlyOnceTold) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  Database other = Database::Open(path);
  other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
  try {
    Database::OpenWithoutWaiting(path);
    ADD_FAILURE() << "a held file opened";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.Busy()) << error.what();
    EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("held by another program: ") + path);
    EXPECT_EQ(error.File(), path);
  }
  other.Rollback();
  const Database db = Database::OpenWithoutWaiting(path);
  EXPECT_EQ(db.FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(0));
  db.WaitForFile();
  EXPECT_EQ(db.FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(5000));
}

// The guard turns the connection's wait off for its step alone: a read of a held file under it
// fails as held at once, and the wait the connection had comes back when it goes, after an
// exception too, and after a guard within a guard.
TEST(Database, NoWaitForFileTurnsTheWaitOffForItsStepOnly) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  const Database db = Database::Open(path);
  const auto patience = [&db] { return db.FirstValue(QStringLiteral("PRAGMA busy_timeout")).value_or(-1).toInt(); };
  HeldFile held(path);
  try {
    const NoWaitForFile noWait(db);
    {
      const NoWaitForFile again(db);
      EXPECT_EQ(patience(), 0);
    }
    EXPECT_EQ(patience(), 0);
    db.FirstValue(QStringLiteral("SELECT count(*) FROM T"));
    ADD_FAILURE() << "a held file was read";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.Busy()) << error.what();
  }
  EXPECT_EQ(patience(), Database::kWaitMs);
  held.Release();
  EXPECT_EQ(db.FirstValue(QStringLiteral("SELECT count(*) FROM T")), QVariant(0));
}

// Each cause a user can act on is told in plain words that name the data file (and, where the
// folder is at fault, the folder) and say what to do, with none of the engine's words.
TEST(Database, EveryCauseAUserCanActOnIsToldNamingTheFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QTemporaryDir other;
  const QString path = FileWithOneTable(other);
  ASSERT_TRUE(QFile::copy(path, folder + QStringLiteral("/shared.Dat")));
  const QString file = folder + QStringLiteral("/shared.Dat");
  const auto insert = [](const Database& db) { db.Execute(QStringLiteral("INSERT INTO T VALUES (1)")); };
  // What the user is told of the failed step, while the cause still stands.
  const auto told = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const DatabaseError& error) {
      return DatabaseErrorText(error);
    }
    return QStringLiteral("(nothing failed)");
  };
  // Each case gives what was told, or nothing where this machine cannot make the cause.
  struct Case {
    const char* name;
    std::function<std::optional<QString>()> fail;
    QStringList words;
  };
  const std::vector<Case> cases = {
      // A reader of another connection keeps the commit out: that program uses the file, it
      // need not write to it.
      {"held by a reader",
       [&]() -> std::optional<QString> {
         Database reader = Database::Open(file);
         reader.Execute(QStringLiteral("BEGIN"));
         reader.FirstValue(QStringLiteral("SELECT count(*) FROM T"));
         Database db = Database::Open(file);
         db.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
         return told([&] { db.InTransaction([&] { insert(db); return true; }); });
       },
       {QStringLiteral("Another program is using the data file %1").arg(QDir::toNativeSeparators(file)),
        QStringLiteral("try again in a moment")}},
      {"folder only read",
       [&]() -> std::optional<QString> {
         Database db = Database::Open(file);
         ReadOnlyFolder readOnly(folder);
         if (!readOnly.Held()) return std::nullopt;
         return told([&] { insert(db); });
       },
       {QStringLiteral("The folder %1, which holds the data file shared.Dat, can only be read")
            .arg(QDir::toNativeSeparators(folder)),
        QStringLiteral("make the folder writable"), QStringLiteral("then try again")}},
      {"file only read",
       [&]() -> std::optional<QString> {
         ReadOnlyFolder readOnly(file);
         if (!readOnly.Held()) return std::nullopt;
         return told([&] { insert(Database::Open(file)); });
       },
       {QStringLiteral("The data file %1 can only be read").arg(QDir::toNativeSeparators(file)),
        QStringLiteral("make the file writable"), QStringLiteral("start the program again")}},
      // The disk fails the write partway (stopped there, as the engine stops a step).
      {"write stopped partway",
       [&]() -> std::optional<QString> {
         Database db = Database::Open(file);
         db.Execute(QStringLiteral("CREATE TEMP TABLE Many AS WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                   "FROM c WHERE n < 20000) SELECT n FROM c"));
         const ReadFailure failure(db, 2000);
         return told([&] {
           db.InTransaction([&] {
             db.Execute(QStringLiteral("INSERT INTO T SELECT n FROM temp.Many"));
             return true;
           });
         });
       },
       {QStringLiteral("The data file %1 could not be written: the disk reported an error partway")
            .arg(QDir::toNativeSeparators(file)),
        QStringLiteral("nothing was changed"), QStringLiteral("from a backup")}},
      // Another program's trigger refuses the change: told as the trigger's refusal, in its words.
      {"refused by a trigger",
       [&]() -> std::optional<QString> {
         Database db = Database::Open(file);
         db.Execute(QStringLiteral("CREATE TEMP TRIGGER Refuser BEFORE INSERT ON main.T BEGIN SELECT RAISE(ABORT, 'row "
                                   "refused'); END"));
         return told([&] { insert(db); });
       },
       {QStringLiteral("The data file %1 did not take the change: a trigger stored in the file refused it, saying 'row "
                       "refused', so nothing was changed")
            .arg(QDir::toNativeSeparators(file))}},
      {"damaged",
       [&]() -> std::optional<QString> {
         QFile junk(folder + QStringLiteral("/junk.Dat"));
         EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
         junk.write(QByteArray(4096, 'x'));
         junk.close();
         return told([&] { Database::Open(junk.fileName()); });
       },
       {QStringLiteral("The data file %1 is damaged").arg(QDir::toNativeSeparators(folder + QStringLiteral("/junk.Dat"))),
        QStringLiteral("from a backup")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> text = c.fail();
    if (!text) continue;
    for (const QString& words : c.words) EXPECT_TRUE(text->contains(words)) << text->toStdString();
    for (const char* engine : {"readonly", "read-only", "Unable to", "locked", "not a database", "unable to open",
                               "INSERT", "COMMIT", "interrupted"}) {
      EXPECT_FALSE(text->contains(QLatin1String(engine))) << text->toStdString();
    }
  }
  // A read the engine fails midway names its file as well, wherever its rows are stepped.
  Database db = Database::Open(file);
  db.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                            "INSERT INTO T SELECT n FROM c"));
  const ReadFailure failure(db, 2000);
  try {
    db.OpenQuery(QStringLiteral("SELECT x FROM T"));
    ADD_FAILURE() << "the read went through";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.File(), file);
  }
}

// The file of an open connection moved aside (another data file or any other put in its
// place, or none), or written over where it lies: a write says what happened to the file, never
// that it or its drive can only be read, and the file now at the path is left byte for byte.
TEST(Database, AFileMovedOrWrittenOverUnderAnOpenConnectionIsToldSoAndNeverWritten) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> happen;
    bool moved;
    const char* said;
  };
  const auto putInPlace = [](const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".aside")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const std::vector<Case> cases = {
      {"another data file put in its place",
       [&](const QString& path) {
         QTemporaryDir other;
         QFile copy(FileWithOneTable(other));
         ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
         putInPlace(path, copy.readAll());
       },
       true, "was moved aside and another file put in its place"},
      {"a text file put in its place", [&](const QString& path) { putInPlace(path, "Not a data file.\n"); }, true,
       "was moved aside and another file put in its place"},
      {"moved away", [](const QString& path) { ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".aside"))); },
       true, "was moved away or deleted"},
      {"written over where it lies",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.write(QByteArray("Not a data file.\n").repeated(1024));
       },
       false, "is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = FileWithOneTable(dir);
    const Database db = Database::Open(path);
    db.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    c.happen(path);
    QFile standing(path);
    const QByteArray before = standing.open(QIODevice::ReadOnly) ? standing.readAll() : QByteArray();
    standing.close();
    try {
      db.InTransaction([&] {
        db.Execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        return true;
      });
      ADD_FAILURE() << "the write went through";
    } catch (const DatabaseError& error) {
      EXPECT_EQ(error.FileMoved(), c.moved);
      const QString text = DatabaseErrorText(error, DatabaseStep::Write);
      EXPECT_TRUE(text.startsWith(QStringLiteral("The data file %1 %2").arg(QDir::toNativeSeparators(path),
                                                                            QLatin1String(c.said))))
          << text.toStdString();
      EXPECT_TRUE(text.contains(QLatin1String("nothing was changed"))) << text.toStdString();
      EXPECT_FALSE(text.contains(QLatin1String("can only be read"))) << text.toStdString();
    }
    EXPECT_EQ(standing.open(QIODevice::ReadOnly) ? standing.readAll() : QByteArray(), before);
  }
}

// A read that failed is told as a read, by either form of the words: what could not be read,
// never that nothing was changed.
TEST(Database, AFailedReadSaysWhatCouldNotBeRead) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  Database db = Database::Open(path);
  db.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                            "INSERT INTO T SELECT n FROM c"));
  // What failed, and the words that say what could not be read.
  std::vector<std::tuple<const char*, DatabaseError, QString>> failures;
  try {
    const ReadFailure failure(db, 2000);
    db.OpenQuery(QStringLiteral("SELECT x FROM T"));
  } catch (const DatabaseError& error) {
    failures.emplace_back("cut short", error, QStringLiteral("stopped being readable partway"));
  }
  try {
    const HeldFile held(path);
    db.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    db.FirstValue(QStringLiteral("SELECT count(*) FROM T"));
  } catch (const DatabaseError& error) {
    failures.emplace_back("held", error, QStringLiteral("so it could not be read"));
  }
  ASSERT_EQ(failures.size(), 2u);
  for (const auto& [what, error, read] : failures) {
    SCOPED_TRACE(what);
    for (const QString& text : {DatabaseErrorText(error), DatabaseErrorText(error, DatabaseStep::Read)}) {
      EXPECT_TRUE(text.contains(read)) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("changed"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
    }
  }
}

// A step of a save that failed, whatever its cause and whether it read or wrote, says that
// nothing was changed (the save is rolled back whole), and never in the engine's words where a
// user can act on the cause.
TEST(Database, AFailedStepOfASaveSaysNothingWasChanged) {
  QTemporaryDir dir;
  const QString file = FileWithOneTable(dir);
  using Cause = DatabaseError::Cause;
  for (const Cause cause : {Cause::Other, Cause::Busy, Cause::Locked, Cause::ReadOnly, Cause::CannotOpen, Cause::Damaged,
                            Cause::DiskFull, Cause::Stopped, Cause::Refused}) {
    for (const char* statement : {"SELECT x FROM T", "INSERT INTO T VALUES (1)"}) {
      for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(testing::Message() << "cause " << static_cast<int>(cause) << ", " << statement
                                        << (cutShort ? ", cut short" : ""));
        DatabaseError error("interrupted", cause, statement, file);
        if (cutShort) error = DatabaseError::CutShort(error);
        const QString text = DatabaseErrorText(error, DatabaseStep::Write);
        EXPECT_TRUE(text.contains(QStringLiteral("nothing was changed"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("nothing of that read was used"))) << text.toStdString();
        // The engine's words are told only for a cause no user can act on, and a trigger's are its own.
        if (cause != Cause::Other && cause != Cause::Refused) {
          EXPECT_FALSE(text.contains(QStringLiteral("interrupted"))) << text.toStdString();
        }
      }
    }
  }
}

// A data file on a drive mounted read-only is told as that, naming where the drive is mounted:
// no right of the file's would help. The test mounts one in a mount namespace of its own, where
// the system lets it, and runs itself again inside.
TEST(Database, ADriveMountedReadOnlyIsNamedByWhereItIsMounted) {
  const QByteArray inside = qgetenv("VANTREL_TEST_READ_ONLY_DRIVE");
  if (!inside.isEmpty()) {
    const QString drive = QDir::toNativeSeparators(QFile::decodeName(inside));
    const QString file = drive + QStringLiteral("/RECOS.Dat");
    const std::optional<QString> words = ReadOnlyFileText(file, false, QStringLiteral("nothing was changed"));
    ASSERT_TRUE(words);
    const QString told = DatabaseErrorText(DatabaseError("attempt to write a readonly database", DatabaseError::Cause::ReadOnly,
                                                         "INSERT INTO T VALUES (1)", file));
    for (const QString& text : {*words, told}) {
      EXPECT_TRUE(text.startsWith(QStringLiteral("The data file %1 lies on a drive mounted read-only, at %2, so nothing "
                                                 "was changed.")
                                      .arg(file, drive)))
          << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("writable"))) << text.toStdString();
    }
    return;
  }
  QTemporaryDir dir;
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QStringLiteral("unshare"),
            {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
             QStringLiteral("-c"),
             QStringLiteral("mount -t tmpfs -o ro vantrel-test \"$0\" || exit 0; VANTREL_TEST_READ_ONLY_DRIVE=\"$0\" exec "
                            "\"$1\" --gtest_filter=Database.ADriveMountedReadOnlyIsNamedByWhereItIsMounted"),
             dir.path(), QCoreApplication::applicationFilePath()});
  ASSERT_TRUE(run.waitForFinished(-1));
  const QString output = QString::fromLocal8Bit(run.readAll());
  if (!output.contains(QStringLiteral("[ RUN      ]"))) GTEST_SKIP() << "no drive can be mounted here: " << output.toStdString();
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(Database, FirstValueKeepsItsStatementThroughChanges) {
  const QString sql = QStringLiteral("SELECT Age FROM Person WHERE Name = ?");
  Database db = PeopleDatabase();
  EXPECT_EQ(db.FirstValue(sql, {QStringLiteral("mary")}), QVariant(25));
  EXPECT_EQ(db.FirstValue(sql, {QStringLiteral("Nobody")}), std::nullopt);
  // The kept statement neither blocks changes to its table nor misses them.
  db.Execute(QStringLiteral("DROP VIEW qryPersonName"));
  db.Execute(QStringLiteral("DROP TABLE Person"));
  EXPECT_THROW(db.FirstValue(sql, {QStringLiteral("Mary")}), DatabaseError);
  db.Execute(QStringLiteral("CREATE TABLE Person (Name TEXT, Age INTEGER)"));
  db.Execute(QStringLiteral("INSERT INTO Person VALUES ('Mary', 26)"));
  EXPECT_EQ(db.FirstValue(sql, {QStringLiteral("Mary")}), QVariant(26));
  // It moves with its connection.
  Database moved = std::move(db);
  EXPECT_EQ(moved.FirstValue(sql, {QStringLiteral("Mary")}), QVariant(26));
  EXPECT_THROW(moved.FirstValue(QStringLiteral("SELECT nonsense FROM")), DatabaseError);
}

// A read the engine fails midway is an error for every reader of the layer, never a short
// table; the connection reads whole again once the failure is gone.
TEST(Database, AReadFailedMidwayThrowsInsteadOfEndingTheRows) {
  Database db = Database::InMemory();
  db.Execute(QStringLiteral("CREATE TABLE Big (n INTEGER)"));
  db.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                            "INSERT INTO Big SELECT n FROM c"));
  const QString all = QStringLiteral("SELECT n FROM Big");
  const std::vector<std::function<void()>> reads = {
      [&] { db.OpenQuery(all); },
      [&] { db.OpenTable(QStringLiteral("Big")); },
      [&] { db.FirstValue(QStringLiteral("SELECT max(n) FROM Big")); },
  };
  for (std::size_t i = 0; i < reads.size(); ++i) {
    ReadFailure failure(db, 2000);
    EXPECT_THROW(reads[i](), DatabaseError) << "read " << i;
    EXPECT_TRUE(failure.Struck()) << "read " << i;
  }
  EXPECT_EQ(db.OpenQuery(all).RecordCount(), 20000);
  EXPECT_EQ(db.FirstValue(QStringLiteral("SELECT max(n) FROM Big")), QVariant(20000));
}

TEST(SqlScript, SplitsOutsideQuotesAndComments) {
  const QStringList parts = SqlScript::Split(QStringLiteral(
      "-- a comment; with a semicolon\nCREATE TABLE a (x TEXT);\n"
      "INSERT INTO a VALUES ('one; two');  /* skip; this */ INSERT INTO a VALUES ('it''s');\n"));
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[1], QStringLiteral("INSERT INTO a VALUES ('one; two')"));
  EXPECT_EQ(parts[2], QStringLiteral("INSERT INTO a VALUES ('it''s')"));
}

TEST(TsvTable, NotesAndBlankLinesHoldNoRows) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Note.texts.tsv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Head\tVal\r\n# a note for the reader\n\nA\tone\\ttab\n#B\tnot a row\nC\t\\N\n");
  file.close();
  Database db = Database::InMemory();
  db.Execute(QStringLiteral("CREATE TABLE Note (Head TEXT, Val TEXT)"));
  TsvTable::Load(db, path);
  Recordset rs = db.OpenQuery(QStringLiteral("SELECT Head, Val FROM Note ORDER BY rowid"));
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.Field(QStringLiteral("Val")).toString(), QStringLiteral("one\ttab"));
  rs.MoveNext();
  EXPECT_EQ(rs.Field(QStringLiteral("Head")).toString(), QStringLiteral("C"));
  EXPECT_TRUE(rs.Field(QStringLiteral("Val")).isNull());
}

}  // namespace

// The data file cut short under the program, read, and mended in place with its own bytes: the
// read that met the cut fails as damaged and holds nothing, and the next command reads the file
// afresh: another program can write it, and this one reads it whole and writes it.
TEST(Database, AFileCutAndMendedInPlaceIsTakenBackAtTheNextCommand) {
  const QString all = QStringLiteral("SELECT x FROM T");
  const std::pair<const char*, std::function<void(const Database&)>> reads[] = {
      {"a cursor", [&](const Database& db) { db.OpenQuery(all); }},
      {"a kept statement", [](const Database& db) { db.FirstValue(QStringLiteral("SELECT sum(x) FROM T")); }},
      {"a read inside a write",
       [&](const Database& db) {
         db.InTransaction([&] {
           db.OpenQuery(all);
           db.Execute(QStringLiteral("INSERT INTO T VALUES (0)"));
           return true;
         });
       }},
  };
  for (const auto& [what, read] : reads) {
    SCOPED_TRACE(what);
    QTemporaryDir dir;
    const QString path = FileWithOneTable(dir);
    const Database db = Database::Open(path);
    db.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                              "INSERT INTO T SELECT n FROM c"));
    const QByteArray whole = CutTo(path, QFileInfo(path).size() / 2);
    ASSERT_FALSE(whole.isEmpty());
    try {
      read(db);
      ADD_FAILURE() << "the cut file was read";
    } catch (const DatabaseError& error) {
      EXPECT_EQ(error.Kind(), DatabaseError::Cause::Damaged) << error.what();
    }
    EXPECT_FALSE(db.TransactionOpen());
    ASSERT_TRUE(PutBack(path, whole));
    EXPECT_NO_THROW(read(db));
    EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
    db.InTransaction([&] {
      db.Execute(QStringLiteral("INSERT INTO T VALUES (-1)"));
      return true;
    });
    EXPECT_EQ(db.FirstValue(QStringLiteral("SELECT count(*) FROM T WHERE x = -1")), QVariant(1));
    EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  }
}

// A step that fails midway through a read ends the read: no statement of it is left amid its
// rows nor any transaction open, so another program can write the file at once. What a failed
// command left open of its own (a statement amid its rows, a savepoint) ends with
// EndAfterFailure, and the connection reads whole again after it.
TEST(Database, AReadFailedMidwayLeavesNothingThatHoldsTheFile) {
  QTemporaryDir dir;
  const QString path = FileWithOneTable(dir);
  const Database db = Database::Open(path);
  db.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                            "INSERT INTO T SELECT n FROM c"));
  const QString all = QStringLiteral("SELECT x FROM T");
  const std::pair<const char*, std::function<void()>> reads[] = {
      {"a cursor", [&] { db.OpenQuery(all); }},
      {"a kept statement", [&] { db.FirstValue(QStringLiteral("SELECT sum(x) FROM T")); }},
      {"a loop over the rows",
       [&] {
         QSqlQuery rows = db.Execute(all);
         while (SqlRunner::NextRow(rows)) {
         }
       }},
      {"a read inside a write", [&] { db.InTransaction([&] { return db.OpenQuery(all).RecordCount() > 0; }); }},
  };
  for (const auto& [what, read] : reads) {
    SCOPED_TRACE(what);
    {
      const ReadFailure failure(db, 2000, ReadFailure::Strikes::Once);
      EXPECT_THROW(read(), DatabaseError);
      EXPECT_TRUE(failure.Struck());
    }
    EXPECT_FALSE(db.TransactionOpen());
    EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  }
  // What a failed command's owner left open holds the file until it is ended.
  db.Execute(QStringLiteral("SAVEPOINT Left"));
  QSqlQuery amid = db.Execute(all);
  ASSERT_TRUE(SqlRunner::NextRow(amid));
  EXPECT_TRUE(db.TransactionOpen());
  EXPECT_NE(OtherProgramCannotWrite(path), std::nullopt);
  db.EndAfterFailure();
  EXPECT_FALSE(db.TransactionOpen());
  EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  // A statement amid its rows outside any transaction holds the file as well.
  amid = db.Execute(all);
  ASSERT_TRUE(SqlRunner::NextRow(amid));
  EXPECT_NE(OtherProgramCannotWrite(path), std::nullopt);
  db.EndAfterFailure();
  EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  EXPECT_EQ(db.OpenQuery(all).RecordCount(), 20000);
}
