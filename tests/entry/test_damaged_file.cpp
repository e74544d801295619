// SPDX-License-Identifier: GPL-3.0-or-later
// The main database damaged, or moved aside and replaced, while the entry screen is open: the
// look-ups tell it once, each save says what happened, and nothing is written into a file that
// took the data file's name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>

#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "support/HeldFile.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What happens to the data file under the running program.
struct Mishap {
  const char* name;
  std::function<void(const QString& path)> happen;
  const char* said;  // what every message says of it
  // The look-ups meet it; a file moved aside is still read through the connection open on it,
  // and only a save, which checks the path, finds another file there.
  bool metByLookUps;
};

const Mishap kMishaps[] = {
    {"written over by a text file", [](const QString& path) { ASSERT_TRUE(WriteOver(path)); }, "is damaged", true},
    {"cut to half",
     [](const QString& path) {
       QFile file(path);
       ASSERT_TRUE(file.resize(file.size() / 2));
     },
     "is damaged", true},
    {"moved aside and another file put in its place", [](const QString& path) { ASSERT_TRUE(ReplaceAside(path)); },
     "moved aside and another file put in its place", false},
};

// Keys into the Country, Place and Name boxes of a data file damaged or replaced under the
// program open no message, which would take the keys typed after the first: each box keeps
// every key ("Pune" stays whole) and the hint line says what happened to the file. The next
// command tells it in one box (Generate, which reads nothing of the file, once it is done);
// each save then says it in its own message, never that the drive can only be read, and the
// file now at the path is left as it was.
TEST_F(AtlasEntryTest, AFileDamagedOrReplacedUnderTheProgramIsToldOnceAndNeverWrittenOver) {
  for (const Mishap& mishap : kMishaps) {
    SCOPED_TRACE(mishap.name);
    // A program of its own over a fresh copy of the file.
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
    Start();
    frmLogin& w = *login_;
    EnterBirthAtNewPlace(w, QStringLiteral("Zora Fault"), QStringLiteral("Faultpur"));
    const QString path = state_.MainDatabase()->Path();
    mishap.happen(path);
    const QByteArray standing = Bytes(path);
    messages_.shown.clear();
    Type(w.cmbCountry, QStringLiteral("India"));
    Type(w.cmbCity, QStringLiteral("Pune"));
    EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Pune"));
    EXPECT_EQ(w.lblHints->text().contains(QLatin1String(mishap.said)), mishap.metByLookUps)
        << w.lblHints->text().toStdString();
    Type(w.cmbCity, QStringLiteral("Faultpur"));
    Type(w.cmbPerson, QStringLiteral("Z"));
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Faultpur"));
    TypeInto(w.txtLati, QStringLiteral("024:10"));
    TypeInto(w.txtLongi, QStringLiteral("081:05"));
    // The first command tells what the look-ups met, once; the chart is cast all the same.
    w.cmdGenerate->click();
    int told = 0;
    for (const auto& message : messages_.shown) told += message.text.contains(QLatin1String(mishap.said)) ? 1 : 0;
    EXPECT_EQ(told, mishap.metByLookUps ? 1 : 0) << messages_.Titled().join(u'\n').toStdString();
    main_->mnuEntry_Click();
    ASSERT_TRUE(w.isVisible());
    // The commands tell it each time they are given.
    EachSaveTells([&](const QString& told) {
      EXPECT_TRUE(told.contains(QLatin1String(mishap.said))) << told.toStdString();
      EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))) << told.toStdString();
      EXPECT_FALSE(told.contains(QLatin1String("can only be read"))) << told.toStdString();
    });
    EXPECT_EQ(Bytes(path), standing);
    main_.reset();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".aside"));
  }
}

// RECOS.Dat cut short under the program, then put back byte for byte where it lies, as the
// words ask: the name's look-up and Save person meet the cut and say so. From the next command
// on the file is the program's again: Enter in the place box fills the place, another program
// can write the file, and Save person stores.
TEST_F(AtlasEntryTest, ACutFilePutBackIsTakenBackAtTheNextCommand) {
  Start();
  frmLogin& w = *login_;
  const QString path = state_.MainDatabase()->Path();
  EnterBirthAtNewPlace(w, QStringLiteral("Zora Mended"), QStringLiteral("Faultpur"));
  const QByteArray whole = CutTo(path, QFileInfo(path).size() / 2);
  ASSERT_FALSE(whole.isEmpty());
  Type(w.cmbPerson, QStringLiteral("Zora Mended"));
  QTest::keyClick(w.cmbPerson, Qt::Key_Tab);
  EXPECT_TRUE(w.lblHints->text().contains(QLatin1String("is damaged"))) << w.lblHints->text().toStdString();
  messages_.shown.clear();
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Person Not Saved"));
  ASSERT_TRUE(PutBack(path, whole));
  Type(w.cmbCity, QStringLiteral("Pune"));
  Enter(w.cmbCity);
  EXPECT_EQ(Place(), QStringLiteral("018:31 N, 073:51 E, +05.30"));
  EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
  messages_.shown.clear();
  Click("Save");
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT City FROM Person WHERE Name = 'Zora Mended'")),
            QStringList{QStringLiteral("Pune")});
  EXPECT_EQ(OtherProgramCannotWrite(path), std::nullopt);
}

}  // namespace
