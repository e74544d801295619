// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's exchange files: a person or the whole table out to a file and in again,
// with the progress and Cancel of a long one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>

#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "persons/PersonExchange.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SqlRunner.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/HostileExchangeFiles.h"

namespace {

TEST_F(LookupTest, ExportWritesTheScreenAndImportAddsEveryRow) {
  QTemporaryDir dir;
  Start();
  frmLogin& w = *login_;
  // A person never saved, with a summer-time correction.
  Type(w.cmbPerson, QStringLiteral("Uma"));
  w.txtBDate->setText(QStringLiteral("04/07/1972"));
  w.SelectTimeCorrection(w.cmbTimeCorr, 1);
  files_.answer = dir.filePath(QStringLiteral("Uma.ZVP"));
  Click("SaveFile");
  EXPECT_EQ(files_.asked, QStringList{"save|Save Person Details To File|Person Details (*.ZVP *.zvp)|Uma.ZVP|ZVP"});
  // Each command says what it did, in the status bar and the hint line.
  const auto told = [&w, this](const QString& text) {
    EXPECT_EQ(main_->sbMain->currentMessage(), text);
    EXPECT_EQ(w.lblHints->text(), text);
  };
  told(QStringLiteral("Uma saved to %1.").arg(QDir::toNativeSeparators(files_.answer)));
  {
    const Database file = Database::Open(files_.answer);
    QSqlQuery q = file.Execute(QStringLiteral("SELECT Name, Day, Month, Year, TCorrVal, Tcorrinde FROM Person"));
    ASSERT_TRUE(SqlRunner::NextRow(q));
    EXPECT_EQ(q.value(0).toString() + q.value(1).toString() + q.value(2).toString() + q.value(3).toString(),
              QStringLiteral("Uma471972"));
    EXPECT_EQ(q.value(4).toString() + q.value(5).toString(), QStringLiteral("-01.001"));
    EXPECT_FALSE(SqlRunner::NextRow(q));
  }
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Uma'")), QStringList{"0"});

  // Importing it stores Uma with her correction, and Uma shows it.
  Click("GetFile");
  EXPECT_EQ(files_.asked.last(), QStringLiteral("open|Import Person Details|Person Details (*.ZVP *.zvp)||"));
  told(QStringLiteral("1 person added from %1.").arg(QDir::toNativeSeparators(files_.answer)));
  EXPECT_EQ(w.cmbPerson->currentText(), QString());
  EXPECT_TRUE(Items(w.cmbPerson).contains(QStringLiteral("Uma")));
  Type(w.cmbPerson, QStringLiteral("Uma"));
  EXPECT_EQ(w.cmbTimeCorr->currentText(), QStringLiteral("DST"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-01.00"));

  // The whole table out, and in again: every row is added, stored names a second time.
  files_.answer = dir.filePath(QStringLiteral("all.ZVQ"));
  Click("SaveDB");
  EXPECT_EQ(files_.asked.last(), QStringLiteral("save|Save Database To File|ZVQ Database (*.ZVQ *.zvq)|Untitled.ZVQ|ZVQ"));
  told(QStringLiteral("6 persons saved to %1.").arg(QDir::toNativeSeparators(files_.answer)));
  Click("GetDB");
  EXPECT_EQ(files_.asked.last(), QStringLiteral("open|Merge Database|ZVQ Database (*.ZVQ *.zvq)||"));
  told(QStringLiteral("6 persons added from %1.").arg(QDir::toNativeSeparators(files_.answer)));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"12"});
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'O''Brien' AND TCorrVal = '-01.00' AND "
                                  "Tcorrinde = 1")),
            QStringList{"2"});
  EXPECT_EQ(w.cmbPerson->count(), 12);
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Cancel in each dialog does nothing.
  files_.answer.clear();
  main_->sbMain->clearMessage();
  for (const char* key : {"SaveFile", "GetFile", "SaveDB", "GetDB"}) Click(key);
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"12"});
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(main_->sbMain->currentMessage(), QString());
}

TEST_F(LookupTest, FailuresOfTheExchangeFilesAreToldAndChangeNothing) {
  QTemporaryDir dir;
  Start();
  frmLogin& w = *login_;
  // A text file is no exchange file.
  files_.answer = dir.filePath(QStringLiteral("letter.ZVP"));
  {
    QFile letter(files_.answer);
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear Sir,\nplease find the birth details below.\n");
  }
  Click("GetFile");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Error Occurred!"));
  EXPECT_TRUE(messages_.shown[0].text.endsWith(QStringLiteral(" \nError! Could Not Import Database.")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w.cmbPerson->count(), 5);

  // An export that fails leaves the file there as it was, and says so.
  files_.answer = dir.filePath(QStringLiteral("Ram.ZVP"));
  Type(w.cmbPerson, QStringLiteral("Ram"));
  Click("SaveFile");
  QFile::remove(program_.Path(QStringLiteral("EPHE/COMMON/ExpTemp.ZVP")));
  w.txtBDate->setText(QStringLiteral("06/03/1980"));
  Click("SaveFile");
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Export Failed"));
  EXPECT_TRUE(messages_.shown[1].text.contains(QStringLiteral("unchanged")));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
  const Database file = Database::Open(files_.answer);
  QSqlQuery q = file.Execute(QStringLiteral("SELECT Day FROM Person"));
  ASSERT_TRUE(SqlRunner::NextRow(q));
  EXPECT_EQ(q.value(0).toInt(), 5);
}

// A date, time or GMT difference Generate refuses is refused alike by Save person and Save to
// File, in the same words: nothing is cast, stored or written to the exchange file. With the
// field put right, all three go through.
TEST_F(LookupTest, SaveToFileRefusesWhatGenerateAndSavePersonRefuse) {
  QTemporaryDir dir;
  Start();
  frmLogin& w = *login_;
  EnterBirthAtNewPlace(w, QStringLiteral("Uma Fault"), QStringLiteral("Faultpur"));
  ASSERT_TRUE(w.cmdGenerate_Click()) << messages_.Titled().join(u'\n').toStdString();
  main_->mnuEntry_Click();
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  struct Fault {
    const char* name;
    QLineEdit* frmLogin::*box;
    const char* text;
    const char* title;
  };
  const Fault faults[] = {{"date", &frmLogin::txtBDate, "31/02/1975", "Invalid Date"},
                          {"time", &frmLogin::txtBTime, "06.75", "Invalid Time"},
                          {"GMT difference", &frmLogin::txtGMT, "+15.00", "Invalid GMT"}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    QLineEdit* box = w.*fault.box;
    const QString good = box->text();
    box->setText(QString::fromLatin1(fault.text));
    QStringList told;
    messages_.shown.clear();
    EXPECT_FALSE(w.cmdGenerate_Click());
    Click("Save");
    files_.answer = dir.filePath(QStringLiteral("Uma.ZVP"));
    Click("SaveFile");
    for (const auto& message : messages_.shown) told << message.title + u'|' + message.text;
    ASSERT_EQ(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(QString::fromLatin1(fault.title) + u'|')) << told[0].toStdString();
    EXPECT_EQ(told[1], told[0]);
    EXPECT_EQ(told[2], told[0]);
    EXPECT_FALSE(QFile::exists(files_.answer));
    EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
    box->setText(good);
  }
  messages_.shown.clear();
  Click("SaveFile");
  EXPECT_TRUE(QFile::exists(files_.answer));
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
}

TEST_F(LookupTest, AnImportAddsTheGoodRowsAndNamesEachRefusedOne) {
  QTemporaryDir dir;
  Start();
  frmLogin& w = *login_;
  // Rows 2 and 4 are no persons the entry screen would take: a name of 250 letters, a birth
  // in year 1.
  QList<QVariantList> rows = PersonExchange::AllPersons(*state_.MainDatabase());
  rows[1][0] = QString(250, u'a');
  rows[3][4] = 1;
  files_.answer = dir.filePath(QStringLiteral("mixed.ZVQ"));
  HostileExchangeFiles::WriteRows(PersonExchange::TemplatePath(), files_.answer, rows);
  Click("GetDB");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Some Persons Not Imported"));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("3 persons were imported from %1; 2 rows were refused:\n"
                           "row 2: column Name: a name longer than 100 characters\n"
                           "row 4 (\"%2\"): column Year: 1 is outside the years 1900 to 2399")
                .arg(QDir::toNativeSeparators(files_.answer), rows[3][0].toString()));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"8"});
  EXPECT_EQ(w.cmbPerson->count(), 8);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // A name typed or pasted on the screen is held to the same length, counted in characters:
  // the box takes the paste whole and Save refuses it with a word.
  w.cmbPerson->lineEdit()->setText(QString(250, u'b'));
  EXPECT_EQ(w.cmbPerson->currentText().size(), 250);
  messages_.shown.clear();
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("at most 100 characters")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"8"});
}

// The counts agree in number with what they count, and the title says whether any row was
// taken.
TEST_F(LookupTest, AnImportThatRefusesRowsCountsInWords) {
  QTemporaryDir dir;
  Start();
  const QList<QVariantList> stored = PersonExchange::AllPersons(*state_.MainDatabase());
  ASSERT_EQ(stored.size(), 5);
  struct Case {
    QList<int> refused;  // the rows given a year no birth may have
    const char* title;
    const char* counts;
  };
  for (const Case& c : {Case{{1}, "Some Persons Not Imported", "4 persons were imported from %1; 1 row was refused:"},
                        Case{{1, 2, 3, 4}, "Some Persons Not Imported", "1 person was imported from %1; 4 rows were refused:"},
                        Case{{0, 1, 2, 3, 4}, "Persons Not Imported", "No person was imported from %1; 5 rows were refused:"}}) {
    SCOPED_TRACE(c.counts);
    QList<QVariantList> rows = stored;
    for (const int row : c.refused) rows[row][4] = 1;
    files_.answer = dir.filePath(QStringLiteral("rows%1.ZVQ").arg(c.refused.size()));
    HostileExchangeFiles::WriteRows(PersonExchange::TemplatePath(), files_.answer, rows);
    messages_.shown.clear();
    Click("GetDB");
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QLatin1String(c.title));
    EXPECT_TRUE(messages_.shown[0].text.startsWith(
        QString::fromLatin1(c.counts).arg(QDir::toNativeSeparators(files_.answer))))
        << messages_.shown[0].text.toStdString();
  }
}

TEST_F(AtlasEntryTest, ALongImportShowsItsProgressAndCancelKeepsTheDatabaseAsItWas) {
  QTemporaryDir dir;
  Start();
  files_.answer = dir.filePath(QStringLiteral("many.ZVQ"));
  HostileExchangeFiles::Make(files_.answer, 6000);
  const QString mainFile = state_.MainDatabase()->Path();
  const auto bytes = [&mainFile] {
    QFile file(mainFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);

  // The user presses Cancel once the progress window has shown a page of rows read.
  const Cancelled seen = ClickAndCancelAfterAPage("GetDB", "dlgImportProgress");
  EXPECT_EQ(seen.maximum, 6000);
  EXPECT_GE(seen.at, 2048);
  EXPECT_LT(seen.at, 6000);
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Import Stopped"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QDir::toNativeSeparators(files_.answer))) << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
  EXPECT_TRUE(bytes() == before) << "the main database changed";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Left to run, the same import adds every person and closes its window.
  messages_.shown.clear();
  Click("GetDB");
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0).toInt(), persons.toInt() + 6000);
  EXPECT_EQ(login_->window()->findChild<QProgressDialog*>(QStringLiteral("dlgImportProgress")), nullptr);
}

TEST_F(AtlasEntryTest, ALongSaveShowsItsProgressAndCancelLeavesNoFile) {
  QTemporaryDir dir;
  Start();
  HostileExchangeFiles::AddPersons(*state_.MainDatabase(), 6000);
  const int persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0).toInt();
  files_.answer = dir.filePath(QStringLiteral("all.ZVQ"));

  const Cancelled seen = ClickAndCancelAfterAPage("SaveDB", "dlgExportProgress");
  EXPECT_EQ(seen.maximum, persons);
  EXPECT_GE(seen.at, 2048);
  EXPECT_LT(seen.at, persons);
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Save Stopped"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QDir::toNativeSeparators(files_.answer))) << messages_.shown[0].text.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no file, and no scratch copy";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Left to run, the same save writes every person and closes its window.
  messages_.shown.clear();
  Click("SaveDB");
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Database::Open(files_.answer).FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toInt(),
            persons);
  EXPECT_EQ(login_->window()->findChild<QProgressDialog*>(QStringLiteral("dlgExportProgress")), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
