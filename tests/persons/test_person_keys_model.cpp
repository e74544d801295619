// SPDX-License-Identifier: GPL-3.0-or-later
// The persons by name against a model of what the file holds, whatever the order of writes:
// random runs of saves, deletes and plain SQL by this program's connection (a write rolled
// back too, looked up inside its transaction, and rows replaced or moved under another key),
// of plain SQL by another program on its own connection, and now and then a read of this
// program failing midway. After every step each spelling of a few names finds the first row
// stored whose name folds as it does, and each beginning the rows whose folded names begin
// with it, as a read of every row and a fold of each name finds them.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "persons/LookupFixture.h"
#include "persons/NameRule.h"
#include "persons/PersonKeys.h"
#include "persons/PersonStore.h"
#include "platform/DatabaseError.h"
#include "platform/SqlRunner.h"
#include "support/ReadFailure.h"

namespace {

// Spellings of a few names, as people type them: case, marks left out, decomposed, blanks.
const QStringList kSpellings = {
    QStringLiteral("J\u00F6rg M\u00FCller"),       QStringLiteral("J\u00D6RG M\u00DCLLER"),
    QStringLiteral("jo\u0308rg mu\u0308ller"),     QStringLiteral("Jorg Muller"),
    QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk"), QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK"),
    QStringLiteral("Hans Gro\u00DF"),              QStringLiteral("HANS GROSS"),
    QStringLiteral("Ravi"),                        QStringLiteral(" RAVI "),
    QStringLiteral("\u00C9lodie"),                 QStringLiteral("Elodie")};
// Beginnings typed, each looked up as the entry screen does at a key.
const QStringList kBeginnings = {QString(),          QStringLiteral("j"),      QStringLiteral("J\u00D6"),
                                 QStringLiteral("jo"), QStringLiteral("\u015F\u00FC"), QStringLiteral("hans g"),
                                 QStringLiteral("HANS GROSS"), QStringLiteral("e"), QStringLiteral("\u00E9"),
                                 QStringLiteral("ra")};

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

}  // namespace
