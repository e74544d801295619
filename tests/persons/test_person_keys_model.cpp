// SPDX-License-Identifier: GPL-3.0-or-later
// The persons by name against a model of what the file holds, whatever the order of writes:
// random runs of saves, deletes and plain SQL by this program's connection (a write rolled
// back too, looked up inside its transaction, and rows replaced or moved under another key),
// of plain SQL by another program on its own connection, and now and then a read of this
// program failing midway. After every step each spelling of a few names finds the first row
// stored whose name folds as it does, and each beginning the rows whose folded names begin
// with it, as a read of every row and a fold of each name finds them.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "engine/person.h"
#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "persons/LookupFixture.h"
#include "persons/NameRule.h"
#include "persons/PersonKeys.h"
#include "persons/PersonStore.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"
#include "support/AfterCommit.h"
#include "support/ReadFailure.h"

namespace {

// Spellings of a few names, as people type them: case, marks left out, decomposed, blanks,
// Turkish capitals; some of plain letters A to Z (found by the file's index on Name), some not
// (by the connection's own), a name of both kinds among them.
const QStringList kSpellings = {
    QStringLiteral("J\u00F6rg M\u00FCller"),       QStringLiteral("J\u00D6RG M\u00DCLLER"),
    QStringLiteral("jo\u0308rg mu\u0308ller"),     QStringLiteral("Jorg Muller"),
    QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk"), QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK"),
    QStringLiteral("Hans Gro\u00DF"),              QStringLiteral("HANS GROSS"),
    QStringLiteral("Ravi"),                        QStringLiteral(" RAVI "),
    QStringLiteral("\u00C9lodie"),                 QStringLiteral("Elodie"),
    QStringLiteral("Ay\u015Fe I\u015F\u0131k"),        QStringLiteral("AY\u015EE I\u015EIK"),
    QStringLiteral("\u0130lker"),                  QStringLiteral("ilker"),
    QStringLiteral("ILKER  "),                     QStringLiteral("Ravi  Kumar")};
// Beginnings typed, each looked up as the entry screen does at a key.
const QStringList kBeginnings = {QString(),          QStringLiteral("j"),      QStringLiteral("J\u00D6"),
                                 QStringLiteral("jo"), QStringLiteral("\u015F\u00FC"), QStringLiteral("hans g"),
                                 QStringLiteral("HANS GROSS"), QStringLiteral("e"), QStringLiteral("\u00E9"),
                                 QStringLiteral("ra"), QStringLiteral("\u0131l"), QStringLiteral("AY\u015EE I"),
                                 QStringLiteral("ravi k")};

EntryRules::BirthEntry Entry(const QString& name, int year) {
  EntryRules::BirthEntry e = UjjainBirth(name);
  e.date = QStringLiteral("09/10/%1").arg(year);
  return e;
}

// Every row's key and folded name, read through the connection.
QList<std::pair<qint64, QString>> Model(const Database& db) {
  QList<std::pair<qint64, QString>> rows;
  QSqlQuery query = db.Execute(QStringLiteral("SELECT rowid, Name FROM Person ORDER BY rowid"));
  while (SqlRunner::NextRow(query)) rows.append({query.value(0).toLongLong(), NameRule::Folded(query.value(1).toString())});
  return rows;
}

const QString kInsertPerson = QStringLiteral(
    "INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, Month, Name, City, "
    "seconds, Sex, TextEW, TextNS, Year, GMTDIFF) VALUES (1, 'India', 1, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, "
    "1, 'E', 'N', ?, '+05.30')");

class PersonKeysModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString path = folder_.filePath(QStringLiteral("RECOS.Dat"));
    { LookupDatabase(path); }
    mine_.emplace(Database::Open(path));
    other_.emplace(Database::Open(path));
    for (const Database* db : {&*mine_, &*other_}) db->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
  }

  // A key of a row stored now, or 0 when none is.
  qint64 AnyRow(std::mt19937& random) const {
    const QList<std::pair<qint64, QString>> rows = Model(*other_);
    if (rows.isEmpty()) return 0;
    return rows.at(static_cast<qsizetype>(random() % static_cast<unsigned>(rows.size()))).first;
  }

  // What this program's look-ups find against what the file holds, as this connection sees it.
  void Compare(const char* step) {
    SCOPED_TRACE(step);
    const Database& db = *mine_;
    const QList<std::pair<qint64, QString>> rows = Model(db);
    for (const QString& spelling : kSpellings) {
      std::optional<qint64> first;
      for (const auto& [key, folded] : rows) {
        if (folded == NameRule::Folded(spelling)) {
          first = key;
          break;
        }
      }
      EXPECT_EQ(PersonKeys::FirstNamed(db, spelling), first) << spelling.toStdString();
    }
    for (const QString& typed : kBeginnings) {
      const QString folded = NameRule::Folded(typed);
      QList<std::pair<QString, qint64>> exact;
      QList<std::pair<QString, qint64>> begun;
      for (const auto& [key, name] : rows) {
        if (name == folded) exact.append({name, key});
        if (name != folded && name.startsWith(folded)) begun.append({name, key});
      }
      std::sort(begun.begin(), begun.end());
      QList<qint64> expected;
      for (const auto& [name, key] : exact + begun) expected << key;
      QList<qint64> found;
      Recordset rowsFound = EntryLookups::PersonsBeginningWith(db, typed, 1000);
      for (rowsFound.MoveFirst(); !rowsFound.Eof(); rowsFound.MoveNext()) {
        found << rowsFound.Field(QStringLiteral("LookupKey")).toLongLong();
      }
      EXPECT_EQ(found, expected) << typed.toStdString();
    }
  }

  QTemporaryDir folder_;
  std::optional<Database> mine_;
  std::optional<Database> other_;
};

TEST_P(PersonKeysModel, EveryLookUpFindsWhatTheFileHolds) {
  std::mt19937 random(GetParam());
  const auto spelling = [&random] { return kSpellings.at(static_cast<qsizetype>(random() % kSpellings.size())); };
  const Database& mine = *mine_;
  const Database& other = *other_;
  enum Step {
    kSave, kDelete, kInsert, kRename, kDrop, kRolledBack, kOtherInsert, kOtherRename, kOtherDrop, kOtherMove,
    kYearOnly, kReplaceKey, kFailedRead, kSteps
  };
  const char* const names[kSteps] = {"save",         "delete",       "insert",        "rename",     "drop",
                                     "rolled back",  "other insert", "other rename",  "other drop", "other move",
                                     "year only",    "replace key",  "failed read"};
  int year = 1950;
  int struck = 0;
  for (int n = 0; n < 160; ++n) {
    const int step = static_cast<int>(random() % kSteps);
    ++year;
    switch (step) {
      case kSave:
        PersonStore::SavePerson(mine, PersonStore::PersonRow(Entry(spelling(), year)));
        break;
      case kDelete:
        PersonStore::DeletePerson(mine, spelling());
        break;
      case kInsert:
        mine.Execute(kInsertPerson, {spelling(), year});
        break;
      case kRename:
        mine.Execute(QStringLiteral("UPDATE Person SET Name = ? WHERE rowid = ?"), {spelling(), AnyRow(random)});
        break;
      case kDrop:
        mine.Execute(QStringLiteral("DELETE FROM Person WHERE rowid = ?"), {AnyRow(random)});
        break;
      case kRolledBack: {
        // Looked up inside the write, which then rolls back: the index goes back with it.
        mine.BeginTransaction();
        mine.Execute(kInsertPerson, {spelling(), year});
        mine.Execute(QStringLiteral("UPDATE Person SET Name = ? WHERE rowid = ?"), {spelling(), AnyRow(random)});
        Compare("inside a write");
        mine.Rollback();
        break;
      }
      case kOtherInsert:
        other.Execute(kInsertPerson, {spelling(), year});
        break;
      case kOtherRename:
        other.Execute(QStringLiteral("UPDATE Person SET Name = ? WHERE rowid = ?"), {spelling(), AnyRow(random)});
        break;
      case kOtherDrop:
        other.Execute(QStringLiteral("DELETE FROM Person WHERE rowid = ?"), {AnyRow(random)});
        break;
      case kOtherMove:
        // A row under another key, its name the same: the key is what a look-up reads.
        other.Execute(QStringLiteral("UPDATE Person SET rowid = (SELECT max(rowid) + 1 FROM Person) WHERE rowid = ?"),
                      {AnyRow(random)});
        break;
      case kYearOnly:
        mine.Execute(QStringLiteral("UPDATE Person SET Year = ? WHERE rowid = ?"), {year, AnyRow(random)});
        break;
      case kReplaceKey:
        // A row replaced whole under its key, as INSERT OR REPLACE does: no delete is seen.
        mine.Execute(QStringLiteral("INSERT OR REPLACE INTO Person (rowid, AMPM, Country, Day, Hour, LatDeg, LatMT, "
                                    "LongDeg, LongMT, Minutes, Month, Name, City, seconds, Sex, TextEW, TextNS, Year, "
                                    "GMTDIFF) SELECT ?, 1, 'India', 1, 6, 23, 11, 75, 47, 30, 1, ?, 'Ujjain', 0, 1, "
                                    "'E', 'N', 1999, '+05.30'"),
                     {AnyRow(random), spelling()});
        break;
      case kFailedRead: {
        // Another program's write has the index read whole, and the read fails partway: the
        // look-up throws, and the next one reads it again.
        other.Execute(kInsertPerson, {spelling(), year});
        ReadFailure failure(mine, 100 + static_cast<long>(random() % 400));
        bool threw = false;
        try {
          PersonKeys::Follow(mine);
        } catch (const DatabaseError& error) {
          threw = true;
          EXPECT_TRUE(error.ReadCutShort()) << error.what();
        }
        EXPECT_EQ(threw, failure.Struck());
        struck += threw ? 1 : 0;
        break;
      }
      default:
        break;
    }
    Compare(names[step]);
    if (HasFailure()) {
      ADD_FAILURE() << "at step " << n << " (" << names[step] << ")";
      return;
    }
  }
  // The run wrote enough to have stored and found something.
  EXPECT_GT(Model(mine).size(), 3);
  RecordProperty("failed reads", struck);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PersonKeysModel, ::testing::Values(1u, 7u, 42u, 2024u));

// A look-up by name finds a key and reads its row. Another program's commit made between any two
// statements of it, in every look-up (the name's own row, the record's and the look-up at a key),
// with the index already read or not: the person found is the one of the file before the commit
// or after it, never a key of the one and the row of the other (a renamed row, or a deleted
// one whose key an insert took, would be read as the person with another person's birth).
TEST_F(PersonKeysModel, ALookUpSeesAnotherProgramsCommitWhollyBeforeOrAfter) {
  const QString pristine = folder_.filePath(QStringLiteral("RECOS.Dat"));
  const QString path = folder_.filePath(QStringLiteral("trial.Dat"));
  // A name of other letters than A to Z, which the connection's own index finds, stored last,
  // so that a key freed by a delete is the next insert's.
  const QString sukru = QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk");
  mine_->Execute(kInsertPerson, {sukru, 1972});
  mine_.reset();
  other_.reset();
  const std::pair<const char*, std::function<void(const Database&)>> writes[] = {
      {"renamed", [&](const Database& db) {
         db.Execute(QStringLiteral("UPDATE Person SET Name = 'Ravana', Year = 1066 WHERE Name = ?"), {sukru});
       }},
      {"deleted and its key taken", [&](const Database& db) {
         db.InTransaction([&] {
           db.Execute(QStringLiteral("DELETE FROM Person WHERE Name = ?"), {sukru});
           db.Execute(kInsertPerson, {QStringLiteral("Ravana"), 1066});
           return true;
         });
       }},
      {"another renamed to it", [&](const Database& db) {
         db.Execute(QStringLiteral("UPDATE Person SET Name = ? WHERE Name = 'Rama'"), {sukru});
       }},
      {"deleted", [&](const Database& db) { db.Execute(QStringLiteral("DELETE FROM Person WHERE Name = ?"), {sukru}); }},
  };
  const auto personOf = [](const QString& name, const QVariant& year) { return name + u'|' + year.toString(); };
  const std::pair<const char*, std::function<QStringList(const Database&)>> lookUps[] = {
      {"the name's row", [&](const Database& db) {
         const std::optional<QVariantList> row = PersonStore::StoredPerson(db, QStringLiteral("\u015F\u00FCkr\u00FC \u00F6zt\u00FCrk"));
         return row ? QStringList{personOf(row->value(0).toString(), row->value(4))} : QStringList();
       }},
      {"the record's", [&](const Database& db) {
         clsPerson person;
         if (person.FindPerson(QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK"), db) == 0) return QStringList();
         return QStringList{personOf(person.Name(), person.YearValue())};
       }},
      {"at a key", [&](const Database& db) {
         QStringList found;
         Recordset rows = EntryLookups::PersonsBeginningWith(db, QStringLiteral("\u015F\u00FCk"), 10);
         for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
           found << personOf(rows.Text(QStringLiteral("Name")), rows.Field(QStringLiteral("Year")));
         }
         return found;
       }},
  };
  const auto fresh = [&] {
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(pristine, path));
  };
  int during = 0;
  for (const auto& writeCase : writes) {
    const char* const writeName = writeCase.first;
    const auto& write = writeCase.second;  // clang 14 lets no lambda capture a structured binding
    for (const auto& [lookUpName, lookUp] : lookUps) {
      SCOPED_TRACE(std::string(writeName) + ", " + lookUpName);
      fresh();
      const QStringList before = lookUp(Database::Open(path));
      write(Database::Open(path));
      const QStringList after = lookUp(Database::Open(path));
      ASSERT_NE(before, after);
      for (const bool indexRead : {false, true}) {
        for (int n = 1;; ++n) {
          fresh();
          const Database db = Database::Open(path);
          // Another program that gives up at once when this one's read holds the file.
          const Database other = Database::OpenWithoutWaiting(path);
          if (indexRead) PersonStore::StoredPerson(db, QStringLiteral("Sita"));
          QStringList found;
          bool fired = false;
          {
            const BeforeStatement between(db, n, [&] { write(other); });
            found = lookUp(db);
            fired = between.Fired();
            during += fired && between.Error().isEmpty() ? 1 : 0;
          }
          if (!fired) break;
          EXPECT_TRUE(found == before || found == after)
              << "at statement " << n << (indexRead ? "" : ", the index not read yet") << ": found "
              << found.join(u',').toStdString() << "; before " << before.join(u',').toStdString() << ", after "
              << after.join(u',').toStdString();
        }
      }
    }
  }
  // The commits landed where a look-up runs, not only where none could see them.
  EXPECT_GT(during, 0);
}

}  // namespace
