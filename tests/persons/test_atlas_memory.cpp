// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's memory against another program on the same file: a log mended only where its
// mending is kept, a write by key that acts only on the row as the user chose it, and rows a
// foreign trigger alters refused by name.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <optional>

#include "persons/Atlas.h"
#include "persons/LookupFixture.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"
#include "support/AtlasListing.h"
#include "support/ReadFailure.h"
#include "support/SqlColumn.h"

namespace {


Atlas::PlaceFields PlaceFieldsIn(const QString& name, const QString& country, const QString& latitude = QStringLiteral("023:11")) {
  return {name, latitude, QStringLiteral("075:47"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("+05.30"),
          0, country};
}

QString InsertedCity(const QString& city, const QString& country) {
  return QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES ('%1', '02311', "
                        "'07547', 'N', 'E', '%2', '+05.30')")
      .arg(city, country);
}

class AtlasMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    path_ = folder_.filePath(QStringLiteral("RECOS.Dat"));
    { LookupDatabase(path_); }
  }

  // Memory is what an atlas opened anew reads of the file.
  void ExpectAsFresh(Atlas& atlas, const QString& path = QString()) {
    Database fresh = Database::OpenReadOnly(path.isEmpty() ? path_ : path);
    Atlas anew(fresh);
    anew.Open();
    EXPECT_EQ(AtlasListing(atlas), AtlasListing(anew));
  }
  qint64 Rows(const Database& db, const QString& city) {
    return db.FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = ?"), {city})->toLongLong();
  }
  QStringList LogSql(const Database& db) {
    return Column(db, QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master WHERE name LIKE 'AtlasLog%' "
                                     "ORDER BY name"));
  }

  QTemporaryDir folder_;
  QString path_;
};

// A log mended inside a write that is then refused, or a log that could not be made at open,
// is never taken for one that logs: after a refused save, another program's place is read in,
// saving it again stores no twin, every later save goes through, and the log is as made.
TEST_F(AtlasMemoryTest, ARepairRolledBackIsNeverTakenAsDone) {
  QStringList made;
  {
    Database db = Database::Open(path_);
    Atlas first(db);
    first.Open();
    made = LogSql(db);
  }
  struct Case {
    const char* what;
    const char* damage;  // by another program, before this one opens (| between statements)
    bool heldAtOpen;
  } cases[] = {
      {"a trigger dropped", "DROP TRIGGER AtlasLogCityInsert", false},
      {"a trigger of the name in other letters",
       "DROP TRIGGER AtlasLogCityInsert | CREATE TRIGGER atlaslogcityinsert AFTER INSERT ON City BEGIN SELECT 1; END",
       false},
      {"no log, the file held at open",
       "DROP TRIGGER AtlasLogCityInsert | DROP TRIGGER AtlasLogCityUpdate | DROP TRIGGER AtlasLogCityDelete | "
       "DROP TRIGGER AtlasLogCountryInsert | DROP TRIGGER AtlasLogCountryUpdate | DROP TRIGGER AtlasLogCountryDelete | "
       "DROP TABLE AtlasLog",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Database other = Database::Open(path_);
    for (const QString& statement : QString::fromLatin1(c.damage).split(QStringLiteral(" | "))) other.Execute(statement);
    Database db = Database::Open(path_);
    if (c.heldAtOpen) other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    Atlas atlas(db);
    atlas.Open();
    if (c.heldAtOpen) other.Execute(QStringLiteral("ROLLBACK"));
    const Atlas::Written refused = atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India")),
                                                   Atlas::PlaceWrite::Add);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->reason, Atlas::Refused::Reason::Listed) << refused.refusal->text.toStdString();
    other.Execute(InsertedCity(QStringLiteral("Foreignpur"), QStringLiteral("India")));
    const Atlas::Written again = atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Foreignpur"), QStringLiteral("India")),
                                                 Atlas::PlaceWrite::Replace);
    ASSERT_FALSE(again.refusal) << again.refusal->text.toStdString();
    EXPECT_EQ(Rows(db, QStringLiteral("Foreignpur")), 1);
    for (const char* name : {"Minepur", "Ownpur"}) {
      const Atlas::Written saved = atlas.SavePlace(PlaceFieldsIn(QString::fromLatin1(name), QStringLiteral("India")),
                                                   Atlas::PlaceWrite::Add);
      EXPECT_FALSE(saved.refusal) << saved.refusal->text.toStdString();
    }
    EXPECT_EQ(LogSql(db), made);
    // The log logs: the other program's next place is followed.
    other.Execute(InsertedCity(QStringLiteral("Laterpur"), QStringLiteral("India")));
    EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Laterpur"), atlas.CountryNamed(QStringLiteral("India"))->key));
    ExpectAsFresh(atlas);
    other.Execute(QStringLiteral("DELETE FROM City WHERE City IN ('Foreignpur', 'Minepur', 'Ownpur', 'Laterpur')"));
  }
}

// A COMMIT the file kept out leaves memory as the file is: look-ups go on, and the next save
// goes through.
TEST_F(AtlasMemoryTest, AFailedCommitLeavesMemoryAsTheFileIs) {
  Database db = Database::Open(path_);
  Atlas atlas(db);
  atlas.Open();
  Database other = Database::Open(path_);
  {
    QSqlQuery held = other.Execute(QStringLiteral("SELECT name FROM sqlite_master"));
    const NoWaitForFile noWait(db);
    const Atlas::Written written = atlas.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30"));
    ASSERT_TRUE(written.refusal);
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Busy);
    EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("so it could not be written; nothing was changed")))
        << written.refusal->text.toStdString();
  }
  EXPECT_FALSE(atlas.CountryNamed(QStringLiteral("Lemuria")));
  db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Mu', '+01.00')"));
  EXPECT_TRUE(atlas.CountryNamed(QStringLiteral("Mu")));
  EXPECT_FALSE(atlas.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30")).refusal);
  ExpectAsFresh(atlas);
}

// What memory believes of the file is read at one moment with the rows it holds. Another
// program replaces a trigger of the log with one that logs nothing, at each statement of a
// whole read in turn: it lands before the read, which then sees it, or is kept out until the
// read is over. Either way a place added through that trigger is read in, and the atlas's
// repair of the trigger is kept.
TEST_F(AtlasMemoryTest, WhatMemoryBelievesIsReadAtOneMomentWithItsRows) {
  Database db = Database::Open(path_);
  Atlas atlas(db);
  atlas.Open();
  const QString country = atlas.Countries().front().name;
  Database other = Database::Open(path_);
  struct Hook {
    const Database& other;
    int at = 0;
    int statements = 0;
    bool armed = false;
    bool tried = false;
    int landed = 0;
    int keptOut = 0;
  } hook{other};
  const auto onStatement = [](unsigned, void* context, void*, void*) {
    auto& h = *static_cast<Hook*>(context);
    if (!h.armed || h.statements++ != h.at) return 0;
    h.tried = true;
    try {
      const NoWaitForFile noWait(h.other);
      h.other.InTransaction([&h] {
        h.other.Execute(QStringLiteral("DROP TRIGGER AtlasLogCityInsert"));
        h.other.Execute(QStringLiteral("CREATE TRIGGER AtlasLogCityInsert AFTER INSERT ON City BEGIN SELECT 1; END"));
        return true;
      });
      ++h.landed;
    } catch (const DatabaseError&) {
      ++h.keptOut;
    }
    return 0;
  };
  sqlite3_trace_v2(ReadFailure::HandleOf(db), SQLITE_TRACE_STMT, onStatement, &hook);
  for (hook.at = 0;; ++hook.at) {
    SCOPED_TRACE(testing::Message() << "replaced at statement " << hook.at);
    // A changed schema: the next look-up reads the atlas whole.
    other.Execute(QStringLiteral("CREATE TABLE Scratch (x)"));
    other.Execute(QStringLiteral("DROP TABLE Scratch"));
    hook.statements = 0;
    hook.tried = false;
    hook.armed = true;
    atlas.Countries();
    hook.armed = false;
    if (!hook.tried) break;
    other.Execute(InsertedCity(QStringLiteral("Foreignpur %1").arg(hook.at), country));
    EXPECT_TRUE(atlas.PlaceNamed(QStringLiteral("Foreignpur %1").arg(hook.at), atlas.Countries().front().key));
    ExpectAsFresh(atlas);
    if (HasFailure()) break;
  }
  sqlite3_trace_v2(ReadFailure::HandleOf(db), 0, nullptr, nullptr);
  EXPECT_GT(hook.landed, 0);
  EXPECT_GT(hook.keptOut, 0);
}

// Another program renames, respells, moves or deletes the row between the user's choice and
// the write: the write is refused in words that name the row as it is now, the other program's
// change stays, and memory follows it. A question answered before the rename is judged again at the write.
TEST_F(AtlasMemoryTest, AWriteByKeyActsOnlyOnTheRowAsChosen) {
  Database db = Database::Open(path_);
  Atlas atlas(db);
  atlas.Open();
  Database other = Database::Open(path_);
  const Atlas::Country india = *atlas.CountryNamed(QStringLiteral("India"));
  const Atlas::Country atlantis = *atlas.CountryNamed(QStringLiteral("Atlantis"));
  const Atlas::Place ujjain = *atlas.PlaceNamed(QStringLiteral("Ujjain"), india.key);
  const Atlas::Chosen place{ujjain.key, ujjain.name, ujjain.countryName};
  const Atlas::Chosen empty{atlantis.key, atlantis.name, QString()};
  const QString renamePlace = QStringLiteral("UPDATE City SET City = 'Ujjayini' WHERE rowid = %1").arg(ujjain.key);
  const QString renameCountry = QStringLiteral("UPDATE Country SET Name = 'Mu' WHERE rowid = %1").arg(atlantis.key);
  const QString undoPlace = QStringLiteral("UPDATE City SET City = 'Ujjain', Country = 'India' WHERE rowid = %1").arg(ujjain.key);
  struct Case {
    const char* what;
    QString change;
    std::function<Atlas::Written()> write;
    QString now;  // the words that name the row as it is now
    QString undo;
  } cases[] = {
      {"modify", renamePlace,
       [&] { return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")), Atlas::PlaceWrite::Modify, place); },
       QStringLiteral("now listed as 'Ujjayini' in India"), undoPlace},
      {"delete place", renamePlace, [&] { return atlas.DeletePlace(place); },
       QStringLiteral("now listed as 'Ujjayini' in India"), undoPlace},
      // Names compared letter for letter: a respelling is another program's too.
      {"modify after a respelling", QStringLiteral("UPDATE City SET City = 'UJJAIN' WHERE rowid = %1").arg(ujjain.key),
       [&] { return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")), Atlas::PlaceWrite::Modify, place); },
       QStringLiteral("now listed as 'UJJAIN' in India"), undoPlace},
      // The entry screen's place Save of the row it shows, the name typed again.
      {"replace", renamePlace,
       [&] { return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")), Atlas::PlaceWrite::Replace, place); },
       QStringLiteral("now listed as 'Ujjayini' in India"), undoPlace},
      {"replace of a place moved", QStringLiteral("UPDATE City SET Country = 'Pakistan' WHERE rowid = %1").arg(ujjain.key),
       [&] { return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")), Atlas::PlaceWrite::Replace, place); },
       QStringLiteral("now listed as 'Ujjain' in Pakistan"), undoPlace},
      {"modify of a place deleted", QStringLiteral("DELETE FROM City WHERE rowid = %1").arg(ujjain.key),
       [&] { return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India")), Atlas::PlaceWrite::Modify, place); },
       QStringLiteral("'Ujjain' in India is no longer listed"), InsertedCity(QStringLiteral("Ujjain"), QStringLiteral("India"))},
      {"rename", renameCountry,
       [&] { return atlas.ChangeCountry(empty, QStringLiteral("Lemuria"), QStringLiteral("+00.00")); },
       QStringLiteral("now listed as 'Mu'"), QStringLiteral("UPDATE Country SET Name = 'Atlantis'")},
      {"zone", renameCountry,
       [&] { return atlas.ChangeCountry(empty, QStringLiteral("Atlantis"), QStringLiteral("+01.00")); },
       QStringLiteral("now listed as 'Mu'"), QStringLiteral("UPDATE Country SET Name = 'Atlantis'")},
      {"delete country", renameCountry, [&] { return atlas.DeleteCountry(empty); }, QStringLiteral("now listed as 'Mu'"),
       QStringLiteral("UPDATE Country SET Name = 'Atlantis'")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The question the window asks is answered first.
    EXPECT_FALSE(atlas.JudgeCountryChange(empty, QStringLiteral("Lemuria"), QStringLiteral("+00.00")).refusal);
    other.Execute(c.change);
    const QStringList before = Column(db, QStringLiteral("SELECT rowid || ' ' || City || ' ' || Lat FROM City UNION ALL "
                                                         "SELECT rowid || ' ' || Name || ' ' || GMTDIF FROM Country"));
    const Atlas::Written written = c.write();
    ASSERT_TRUE(written.refusal);
    EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Gone);
    EXPECT_TRUE(written.refusal->text.contains(c.now)) << written.refusal->text.toStdString();
    EXPECT_EQ(Column(db, QStringLiteral("SELECT rowid || ' ' || City || ' ' || Lat FROM City UNION ALL "
                                        "SELECT rowid || ' ' || Name || ' ' || GMTDIF FROM Country")),
              before);
    ExpectAsFresh(atlas);
    other.Execute(c.undo);
    atlas.Refresh();
  }
}

// The entry screen's place Save of the row it shows, which another program deleted since: the
// place is saved as one shown unlisted would be, added again as typed.
TEST_F(AtlasMemoryTest, AReplaceOfARowDeletedSinceAddsItAgain) {
  Database db = Database::Open(path_);
  Atlas atlas(db);
  atlas.Open();
  const Atlas::Place ujjain = *atlas.PlaceNamed(QStringLiteral("Ujjain"), atlas.CountryNamed(QStringLiteral("India"))->key);
  Database::Open(path_).Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {ujjain.key});
  const Atlas::Written written =
      atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")),
                      Atlas::PlaceWrite::Replace, {ujjain.key, ujjain.name, ujjain.countryName});
  ASSERT_FALSE(written.refusal) << written.refusal->text.toStdString();
  EXPECT_EQ(Column(db, QStringLiteral("SELECT City || ' ' || Country || ' ' || Lat FROM City WHERE City = 'Ujjain'")),
            QStringList{QStringLiteral("Ujjain India 01900")});
  ExpectAsFresh(atlas);
}

// Another program deletes the place chosen, the last row stored, and adds a place of its own,
// which the engine gives the same key: that is no change of the place chosen but another place.
// Modify and Delete say the place chosen is gone, never that it was renamed; the entry screen's
// Replace saves the place as typed; the other place stays as it was added. Another name in
// another country tells it, or the delete read in before the insert. A place renamed and moved
// in one UPDATE under a key below the largest, which the engine never gives a new row, is the
// place chosen changed: all three writes are refused in words that name it as it is now.
TEST_F(AtlasMemoryTest, AKeyTakenAgainIsAPlaceDeletedSince) {
  struct Taker {
    const char* what;
    const char* name;
    const char* country;
    bool deleteRead;  // this program reads the delete in before the other program adds its place
    bool updated;     // the other program changes the row in one UPDATE, a place stored after it
    bool wholeRead = false;  // the other program changes the schema too: the atlas is read whole
  } takers[] = {
      {"another name in another country", "Otherpur", "Pakistan", false, false},
      {"another name in the same country, the delete read", "Otherpur", "India", true, false},
      {"the same name in another country, the delete read", "Nagda", "Pakistan", true, false},
      {"renamed and moved in one UPDATE, a key below the largest", "Otherpur", "Pakistan", false, true},
      {"another name in another country, the atlas read whole", "Otherpur", "Pakistan", false, false, true},
  };
  enum class Write { Modify, Delete, Replace };
  for (const Taker& t : takers) {
    for (const Write write : {Write::Modify, Write::Delete, Write::Replace}) {
      SCOPED_TRACE(testing::Message() << t.what << ", write " << static_cast<int>(write));
      const QString path = folder_.filePath(QStringLiteral("%1-%2.Dat").arg(&t - takers).arg(static_cast<int>(write)));
      { LookupDatabase(path); }
      Database other = Database::Open(path);
      other.Execute(InsertedCity(QStringLiteral("Nagda"), QStringLiteral("India")));
      if (t.updated) other.Execute(InsertedCity(QStringLiteral("Laterpur"), QStringLiteral("India")));
      Database db = Database::Open(path);
      Atlas atlas(db);
      atlas.Open();
      const Atlas::Place nagda = *atlas.PlaceNamed(QStringLiteral("Nagda"), atlas.CountryNamed(QStringLiteral("India"))->key);
      const Atlas::Chosen chosen{nagda.key, nagda.name, nagda.countryName};
      if (t.updated) {
        other.Execute(QStringLiteral("UPDATE City SET City = ?, Country = ? WHERE rowid = ?"),
                      {QString::fromLatin1(t.name), QString::fromLatin1(t.country), nagda.key});
      } else {
        other.Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {nagda.key});
        if (t.deleteRead) atlas.Refresh();
        other.Execute(InsertedCity(QString::fromLatin1(t.name), QString::fromLatin1(t.country)));
      }
      if (t.wholeRead) other.Execute(QStringLiteral("CREATE INDEX OtherProgramsIndex ON City (Lat)"));
      const QString taken = QStringLiteral("SELECT City || ' ' || Country || ' ' || Lat FROM City WHERE rowid = %1").arg(nagda.key);
      ASSERT_EQ(Column(db, taken), QStringList{QStringLiteral("%1 %2 02311").arg(QString::fromLatin1(t.name), QString::fromLatin1(t.country))})
          << "the key was not taken again";
      const Atlas::PlaceFields typed = PlaceFieldsIn(QStringLiteral("Nagda"), QStringLiteral("India"), QStringLiteral("019:00"));
      const Atlas::Written written = write == Write::Modify   ? atlas.SavePlace(typed, Atlas::PlaceWrite::Modify, chosen)
                                     : write == Write::Delete ? atlas.DeletePlace(chosen)
                                                              : atlas.SavePlace(typed, Atlas::PlaceWrite::Replace, chosen);
      if (t.updated) {
        ASSERT_TRUE(written.refusal);
        EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Gone);
        EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("The place 'Nagda' in India is now listed as "
                                                                  "'Otherpur' in Pakistan: another program changed it "
                                                                  "after it was chosen.")))
            << written.refusal->text.toStdString();
        EXPECT_EQ(Rows(db, QStringLiteral("Nagda")), 0);
      } else if (write == Write::Replace) {
        ASSERT_FALSE(written.refusal) << written.refusal->text.toStdString();
        EXPECT_NE(written.key, nagda.key);
        EXPECT_EQ(Column(db, QStringLiteral("SELECT Country || ' ' || Lat FROM City WHERE City = 'Nagda' AND Country = 'India'")),
                  QStringList{QStringLiteral("India 01900")});
      } else {
        ASSERT_TRUE(written.refusal);
        EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Gone);
        EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("The place 'Nagda' in India is no longer listed: another "
                                                                  "program deleted it after it was chosen.")))
            << written.refusal->text.toStdString();
        EXPECT_FALSE(written.refusal->text.contains(QStringLiteral("now listed as"))) << written.refusal->text.toStdString();
      }
      EXPECT_EQ(Column(db, taken), QStringList{QStringLiteral("%1 %2 02311").arg(QString::fromLatin1(t.name), QString::fromLatin1(t.country))});
      ExpectAsFresh(atlas, path);
    }
  }
}

// Each statement of each write fails in turn, as a disk that errs fails one: the write is
// refused in words that say nothing was changed, the file is as it was, and memory is as the
// file; once the failure falls past the write's statements, the write goes through.
TEST_F(AtlasMemoryTest, AWriteFailingAtAnyStatementSaysNothingWasChanged) {
  const auto place = [](Atlas& atlas, const char* name) {
    const Atlas::Place found = *atlas.PlaceNamed(QString::fromLatin1(name), atlas.CountryNamed(QStringLiteral("India"))->key);
    return Atlas::Chosen{found.key, found.name, found.countryName};
  };
  const auto country = [](Atlas& atlas, const char* name) {
    const Atlas::Country found = *atlas.CountryNamed(QString::fromLatin1(name));
    return Atlas::Chosen{found.key, found.name, QString()};
  };
  const Atlas::PlaceFields ujjain = PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00"));
  struct Case {
    const char* what;
    std::function<std::function<Atlas::Written()>(Atlas&)> write;  // chosen before the failure is armed
  } cases[] = {
      {"AddCountry", [](Atlas& a) { return [&a] { return a.AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30")); }; }},
      {"ChangeCountry",
       [&](Atlas& a) {
         return [&a, chosen = country(a, "India")] { return a.ChangeCountry(chosen, QStringLiteral("Bharat"), QStringLiteral("+05.30")); };
       }},
      {"DeleteCountry", [&](Atlas& a) { return [&a, chosen = country(a, "Atlantis")] { return a.DeleteCountry(chosen); }; }},
      {"SavePlace Add",
       [](Atlas& a) {
         return [&a] { return a.SavePlace(PlaceFieldsIn(QStringLiteral("Nagda"), QStringLiteral("India")), Atlas::PlaceWrite::Add); };
       }},
      {"SavePlace Modify",
       [&](Atlas& a) { return [&a, &ujjain, chosen = place(a, "Ujjain")] { return a.SavePlace(ujjain, Atlas::PlaceWrite::Modify, chosen); }; }},
      {"SavePlace Replace",
       [&](Atlas& a) { return [&a, &ujjain, chosen = place(a, "Ujjain")] { return a.SavePlace(ujjain, Atlas::PlaceWrite::Replace, chosen); }; }},
      {"DeletePlace", [&](Atlas& a) { return [&a, chosen = place(a, "Ujjain")] { return a.DeletePlace(chosen); }; }},
  };
  // At the statement `at` of this connection that reads or writes, the engine stops that
  // statement at its first check. A trigger's run is part of its statement, and a statement that
  // begins or ends a transaction is left alone: the engine may stop it after its work is done,
  // where a disk's error never does.
  struct Failure {
    sqlite3* handle = nullptr;
    int at = -1;
    int statements = 0;
    bool current = false;  // the statement running is the one to stop
    bool struck = false;

    static int Check(void* self) {
      auto& f = *static_cast<Failure*>(self);
      if (!f.current || f.struck) return 0;
      f.struck = true;
      return 1;
    }
    static int OnStatement(unsigned, void* self, void*, void* sql) {
      auto& f = *static_cast<Failure*>(self);
      const QByteArray text = QByteArray(static_cast<const char*>(sql)).trimmed().toUpper();
      if (text.startsWith("--")) return 0;
      f.current = false;
      for (const char* control : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"}) {
        if (text.startsWith(control)) return 0;
      }
      f.current = f.statements++ == f.at;
      return 0;
    }
  };
  const QString rows = QStringLiteral("SELECT rowid || ' ' || City || ' ' || Country || ' ' || Lat FROM City UNION ALL "
                                      "SELECT rowid || ' ' || Name || ' ' || GMTDIF FROM Country");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = folder_.filePath(QStringLiteral("%1.Dat").arg(&c - cases));
    { LookupDatabase(path); }
    Database db = Database::Open(path);
    Atlas atlas(db);
    atlas.Open();
    Database other = Database::Open(path);
    const std::function<Atlas::Written()> write = c.write(atlas);
    Failure failure{ReadFailure::HandleOf(db)};
    sqlite3_trace_v2(failure.handle, SQLITE_TRACE_STMT, &Failure::OnStatement, &failure);
    int refused = 0;
    for (failure.at = 0; failure.at < 1000; ++failure.at) {
      SCOPED_TRACE(testing::Message() << "failing at statement " << failure.at);
      const QStringList before = Column(other, rows);
      const qint64 version = other.FirstValue(QStringLiteral("PRAGMA data_version"))->toLongLong();
      failure.statements = 0;
      failure.current = false;
      failure.struck = false;
      sqlite3_progress_handler(failure.handle, 1, &Failure::Check, &failure);
      const Atlas::Written written = write();
      sqlite3_progress_handler(failure.handle, 0, nullptr, nullptr);
      if (!written.refusal) break;
      ++refused;
      EXPECT_TRUE(failure.struck);
      EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Failed);
      EXPECT_TRUE(written.refusal->text.contains(QStringLiteral("nothing was changed"))) << written.refusal->text.toStdString();
      EXPECT_EQ(other.FirstValue(QStringLiteral("PRAGMA data_version"))->toLongLong(), version) << "the file was written";
      EXPECT_EQ(Column(other, rows), before);
      ExpectAsFresh(atlas, path);
      if (HasFailure()) break;
    }
    sqlite3_trace_v2(failure.handle, 0, nullptr, nullptr);
    // Each statement of the write failed once before it went through.
    EXPECT_GT(refused, 3);
    EXPECT_LT(failure.at, 1000);
    ExpectAsFresh(atlas, path);
  }
}

// This program opens the file while another holds it, its log gone, so no log is made; the
// other program then adds a place before this program's first save, whose log is made then:
// that place was never read, and a save of its name finds it listed all the same.
TEST_F(AtlasMemoryTest, AnotherProgramsPlaceBeforeTheFirstSaveIsFound) {
  Database other = Database::Open(path_);
  for (const char* object : {"AtlasLogCityInsert", "AtlasLogCityUpdate", "AtlasLogCityDelete", "AtlasLogCountryInsert",
                             "AtlasLogCountryUpdate", "AtlasLogCountryDelete"}) {
    other.Execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(object)));
  }
  other.Execute(QStringLiteral("DROP TABLE IF EXISTS AtlasLog"));
  Database db = Database::Open(path_);
  other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
  Atlas atlas(db);
  atlas.Open();
  other.Execute(QStringLiteral("ROLLBACK"));
  other.Execute(InsertedCity(QStringLiteral("Foreignpur"), QStringLiteral("India")));
  const Atlas::Written written =
      atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Foreignpur"), QStringLiteral("India")), Atlas::PlaceWrite::Add);
  ASSERT_TRUE(written.refusal);
  EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Listed) << written.refusal->text.toStdString();
  EXPECT_EQ(Rows(db, QStringLiteral("Foreignpur")), 1);
  ExpectAsFresh(atlas);
}

// Another program's triggers on the atlas, made by that program's connection as they are in
// use, so that this program reads them in as another program's change of the schema and its
// writes take in what the log names. One that alters the row a write inserts or updates, or
// refuses it, has the write refused, and nothing of the write is kept; the trigger is named
// where it alone can have done it: a RAISE's words compared as the engine reads them from their
// quotes, and none named where two triggers say the same words. One that writes another row
// beside the write lets it through, and that row is in memory at once: listed as a fresh read
// lists it, and found by a save of its name; so too where another program emptied the log
// before the write, so that the log cannot tell all the write changed.
TEST_F(AtlasMemoryTest, AnotherProgramsTriggersAreNamedOrTheirRowsRead) {
  const auto addNagda = [](Atlas& atlas) {
    return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Nagda"), QStringLiteral("India")), Atlas::PlaceWrite::Add);
  };
  const auto modifyUjjain = [](Atlas& atlas) {
    const Atlas::Place ujjain = *atlas.PlaceNamed(QStringLiteral("Ujjain"), atlas.CountryNamed(QStringLiteral("India"))->key);
    return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")),
                           Atlas::PlaceWrite::Modify, {ujjain.key, ujjain.name, ujjain.countryName});
  };
  struct Case {
    QStringList triggers;
    std::function<Atlas::Written(Atlas&)> write;
    const char* other = nullptr;  // the row of India the trigger writes beside the write's own
    const char* named = nullptr;  // the trigger the refusal names; none when nullptr
    const char16_t* saying = nullptr;  // the words of a RAISE, as the refusal quotes them, every character kept
  } cases[] = {
      {{QStringLiteral("CREATE TRIGGER Copier AFTER INSERT ON City WHEN new.City NOT LIKE '% Copy' BEGIN INSERT INTO City "
                       "(City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES (new.City || ' Copy', new.Lat, "
                       "new.Longy, new.NOSO, new.EaWe, new.Country, new.GMTDIFF); END")},
       addNagda, "Nagda Copy"},
      {{QStringLiteral("CREATE TRIGGER Renamer AFTER UPDATE ON City WHEN new.City = 'Ujjain' BEGIN UPDATE City SET City "
                       "= 'Varanasi' WHERE City = 'Hyderabad' AND Country = 'India'; END")},
       modifyUjjain, "Varanasi"},
      // A trigger that only names the words elsewhere, and sets a row aside, can have said nothing.
      {{QStringLiteral("CREATE TRIGGER Refuser BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, 'row refused'); END"),
        QStringLiteral("CREATE TRIGGER Noter AFTER UPDATE ON City WHEN new.City = 'row refused' BEGIN SELECT "
                       "RAISE(IGNORE); END")},
       addNagda, nullptr, "Refuser", u"row refused"},
      {{QStringLiteral("CREATE TRIGGER Quoter BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, 'it''s not allowed'); END")},
       addNagda, nullptr, "Quoter", u"it's not allowed"},
      {{QStringLiteral("CREATE TRIGGER \"Odd \"\"Name\"\"\" BEFORE INSERT ON City BEGIN SELECT RAISE(FAIL, \"no, "
                       "not (here)\"); END")},
       addNagda, nullptr, "Odd \"Name\"", u"no, not (here)"},
      // The words of an unquoted message run on past a no-break space, as the engine reads
      // them: the trigger of the same words quoted can have said them too.
      {{QString::fromUtf8("CREATE TRIGGER Spacer BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, \u00A0refused); END"),
        QString::fromUtf8("CREATE TRIGGER Quoted BEFORE UPDATE ON City BEGIN SELECT RAISE(ABORT, '\u00A0refused'); END")},
       addNagda, nullptr, nullptr, u"\u00A0refused"},
      // The engine skips a byte-order mark where a word would begin, so the quoted words after
      // one are the trigger's literal; one inside the quotes is part of the words, which then
      // are no other trigger's.
      {{QString::fromUtf8("CREATE TRIGGER Marked BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, \uFEFF'row refused'); END")},
       addNagda, nullptr, "Marked", u"row refused"},
      {{QString::fromUtf8("CREATE TRIGGER Bommed BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, '\uFEFFrow refused'); END"),
        QStringLiteral("CREATE TRIGGER Plain BEFORE UPDATE ON City BEGIN SELECT RAISE(ABORT, 'row refused'); END")},
       addNagda, nullptr, "Bommed", u"\uFEFFrow refused"},
      // A quote mark in a comment opens no text.
      {{QStringLiteral("CREATE TRIGGER Commented BEFORE INSERT ON City BEGIN -- the surveyor's rule\n"
                       "SELECT RAISE(ABORT, 'row refused'); END")},
       addNagda, nullptr, "Commented", u"row refused"},
      // Two triggers of one message: which of them refused cannot be told.
      {{QStringLiteral("CREATE TRIGGER FirstGuard BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, 'row refused'); END"),
        QStringLiteral("CREATE TRIGGER SecondGuard BEFORE UPDATE ON City BEGIN SELECT RAISE(ABORT, 'row refused'); END")},
       addNagda, nullptr, nullptr, u"row refused"},
      {{QStringLiteral("CREATE TRIGGER Renamer AFTER UPDATE OF Name ON Country BEGIN UPDATE Country SET Name = new.Name "
                       "|| ' (new)' WHERE rowid = new.rowid AND Name NOT LIKE '% (new)'; END")},
       [](Atlas& atlas) {
         const Atlas::Country india = *atlas.CountryNamed(QStringLiteral("India"));
         return atlas.ChangeCountry({india.key, india.name, QString()}, QStringLiteral("Bharat"), QStringLiteral("+05.30"));
       },
       nullptr, "Renamer"},
      {{QStringLiteral("CREATE TRIGGER Mover AFTER UPDATE ON City BEGIN UPDATE City SET Lat = '00000' WHERE rowid = "
                       "new.rowid AND Lat <> '00000'; END")},
       [](Atlas& atlas) {
         const Atlas::Place ujjain = *atlas.PlaceNamed(QStringLiteral("Ujjain"), atlas.CountryNamed(QStringLiteral("India"))->key);
         return atlas.SavePlace(PlaceFieldsIn(QStringLiteral("Ujjain"), QStringLiteral("India"), QStringLiteral("019:00")),
                                Atlas::PlaceWrite::Modify, {ujjain.key, ujjain.name, ujjain.countryName});
       },
       nullptr, "Mover"},
      {{QStringLiteral("CREATE TRIGGER Mover AFTER INSERT ON City BEGIN UPDATE City SET Country = 'Pakistan' WHERE rowid "
                       "= new.rowid; END")},
       addNagda, nullptr, "Mover"},
  };
  for (const Case& c : cases) {
    for (const bool emptied : {false, true}) {
      SCOPED_TRACE(c.triggers.join(u'\n').toStdString() + (emptied ? " (the log emptied)" : ""));
      const QString path = folder_.filePath(QStringLiteral("%1%2.Dat").arg(&c - cases).arg(emptied));
      { LookupDatabase(path); }
      Database db = Database::Open(path);
      Atlas atlas(db);
      atlas.Open();
      Database other = Database::Open(path);
      if (emptied) {
        // A place the log names and memory reads, then the log emptied: entries go on from
        // where they were, so the write's own begin past memory's last.
        other.Execute(InsertedCity(QStringLiteral("Loggedpur"), QStringLiteral("India")));
        atlas.Refresh();
        other.Execute(QStringLiteral("DELETE FROM AtlasLog"));
      }
      for (const QString& trigger : c.triggers) other.Execute(trigger);
      const QStringList before = Column(db, QStringLiteral("SELECT City || ' ' || Country || ' ' || Lat FROM City UNION "
                                                           "ALL SELECT Name FROM Country"));
      const Atlas::Written written = c.write(atlas);
      if (c.other) {
        ASSERT_FALSE(written.refusal) << written.refusal->text.toStdString();
        ExpectAsFresh(atlas, path);
        const Atlas::Written again =
            atlas.SavePlace(PlaceFieldsIn(QString::fromLatin1(c.other), QStringLiteral("India")), Atlas::PlaceWrite::Add);
        ASSERT_TRUE(again.refusal);
        EXPECT_EQ(again.refusal->reason, Atlas::Refused::Reason::Listed) << again.refusal->text.toStdString();
        EXPECT_EQ(Rows(db, QString::fromLatin1(c.other)), 1);
        continue;
      }
      ASSERT_TRUE(written.refusal);
      EXPECT_FALSE(written.key);
      EXPECT_EQ(written.refusal->reason, Atlas::Refused::Reason::Failed);
      const QString& text = written.refusal->text;
      if (c.named) {
        EXPECT_TRUE(text.contains(QStringLiteral("a rule stored in the file (the trigger %1)").arg(QString::fromUtf8(c.named))))
            << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(QStringLiteral("a rule stored in the file refused it"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("trigger"))) << text.toStdString();
      }
      // A refusal by RAISE is told as the trigger's, in its own words, never in the engine's.
      if (c.saying) {
        EXPECT_TRUE(text.contains(QStringLiteral("refused it, saying '%1', so nothing was saved").arg(QStringView(c.saying).toString())))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("fetch row"))) << text.toStdString();
      }
      EXPECT_EQ(Column(db, QStringLiteral("SELECT City || ' ' || Country || ' ' || Lat FROM City UNION ALL "
                                          "SELECT Name FROM Country")),
                before);
      ExpectAsFresh(atlas, path);
    }
  }
}

// What ChangeCountry would do, judged without writing: the name it would store and the places
// that follow, or why not, a file that can only be read before anything else.
TEST_F(AtlasMemoryTest, AChangeOfCountryIsJudgedAsItWouldBeWritten) {
  Database db = Database::Open(path_);
  Atlas atlas(db);
  atlas.Open();
  const qint64 india = atlas.CountryNamed(QStringLiteral("India"))->key;
  using Reason = Atlas::Refused::Reason;
  using Field = Atlas::Refused::Field;
  struct Case {
    Atlas::Chosen chosen;
    const char* typed;
    const char* zone;
    QString name;                 // when judged writable
    qint64 places;
    std::optional<Reason> reason;
    Field field;
  } cases[] = {
      {{india, QStringLiteral("India"), {}}, "India", "+05.00", QStringLiteral("India"), 2, std::nullopt, Field::None},
      {{india, QStringLiteral("India"), {}}, " bharat ", "+05.30", QStringLiteral("bharat"), 2, std::nullopt, Field::None},
      {{india, QStringLiteral("India"), {}}, "INDIA", "+05.30", QStringLiteral("INDIA"), 2, std::nullopt, Field::None},
      {{india, QStringLiteral("India"), {}}, "PAKISTAN", "+05.30", {}, 0, Reason::Listed, Field::Name},
      {{india, QStringLiteral("India"), {}}, "Pak\tistan", "+05.30", {}, 0, Reason::Invalid, Field::Name},
      {{india, QStringLiteral("India"), {}}, "India", "+25.00", {}, 0, Reason::Invalid, Field::Zone},
      {{india, QStringLiteral("Hindustan"), {}}, "Bharat", "+05.30", {}, 0, Reason::Gone, Field::Name},
      {{9999, QStringLiteral("Lemuria"), {}}, "Mu", "+05.30", {}, 0, Reason::Gone, Field::Name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Atlas::CountryChange change = atlas.JudgeCountryChange(c.chosen, QString::fromUtf8(c.typed), QString::fromLatin1(c.zone));
    if (!c.reason) {
      ASSERT_FALSE(change.refusal) << change.refusal->text.toStdString();
      EXPECT_EQ(change.name, c.name);
      EXPECT_EQ(change.places, c.places);
      continue;
    }
    ASSERT_TRUE(change.refusal);
    EXPECT_EQ(change.refusal->reason, *c.reason);
    EXPECT_EQ(change.refusal->field, c.field);
  }
  Database readOnly = Database::OpenReadOnly(path_);
  Atlas looked(readOnly);
  looked.Open();
  const Atlas::CountryChange change = looked.JudgeCountryChange({india, QStringLiteral("India"), {}}, QStringLiteral("Bharat"),
                                                                QStringLiteral("+05.30"));
  ASSERT_TRUE(change.refusal);
  EXPECT_EQ(change.refusal->reason, Reason::ReadOnly);
}

}  // namespace
