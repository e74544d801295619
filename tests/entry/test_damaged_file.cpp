// SPDX-License-Identifier: GPL-3.0-or-later
// The main database damaged, or moved aside and replaced, while the entry screen is open: the
// look-ups tell it once, each save says what happened, and nothing is written into a file that
// took the data file's name.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>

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

// Each command over a file the look-ups found damaged or held answers in one box, whatever else
// it has to say: a birth it refuses (a date that is none, a place whose coordinates the damaged
// file withheld) is told with what became of the file and what to do, never in a second box.
TEST_F(AtlasEntryTest, EachCommandOverADamagedOrHeldFileShowsOneBox) {
  struct Command {
    const char* name;
    std::function<void()> give;
  };
  const Command commands[] = {
      {"Generate", [this] { login_->cmdGenerate->click(); }},
      {"Cast for Now", [this] { login_->cmdNowCast->click(); }},
      {"Save person", [this] { Click("Save"); }},
      {"Save to File", [this] { Click("SaveFile"); }},
  };
  struct Entry {
    const char* name;
    std::function<void(frmLogin&)> make;
  };
  const Entry entries[] = {
      {"a birth in full", [](frmLogin& w) { Type(w.cmbCity, QStringLiteral("Faultpur")); }},
      {"a date that is none",
       [](frmLogin& w) {
         Type(w.cmbCity, QStringLiteral("Faultpur"));
         w.txtBDate->setText(QStringLiteral("31/02/1975"));
       }},
      // Typed over the coordinates of another place: the file cannot tell whether it is listed.
      {"a place the file withheld", [](frmLogin&) {}},
  };
  for (const Mishap& mishap : kMishaps) {
    if (!mishap.metByLookUps) continue;
    for (const Command& command : commands) {
      for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string(mishap.name) + ", " + command.name + ", " + entry.name);
        state_.SetMainDatabase(
            std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
        Start();
        frmLogin& w = *login_;
        w.SetClock([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 30)); });
        EnterBirthAtNewPlace(w, QStringLiteral("Zora Fault"), QStringLiteral("Faultpur"));
        const QString path = state_.MainDatabase()->Path();
        files_.answer = program_.Path(QStringLiteral("Zora.ZVP"));
        mishap.happen(path);
        Type(w.cmbCity, QStringLiteral("Pune"));
        ASSERT_TRUE(w.lblHints->text().contains(QLatin1String(mishap.said))) << w.lblHints->text().toStdString();
        entry.make(w);
        messages_.shown.clear();
        command.give();
        ASSERT_EQ(messages_.shown.size(), 1) << messages_.Titled().join(u'\n').toStdString();
        const QString told = messages_.shown[0].text;
        EXPECT_TRUE(told.contains(QLatin1String(mishap.said))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Please put back a copy of it from a backup"))) << told.toStdString();
        main_.reset();
        QFile::remove(path);
        QFile::remove(files_.answer);
      }
    }
  }
  // Held by another program, the file keeps the place typed from being looked up: each command
  // refuses in one box that says the file is held.
  for (const Command& command : commands) {
    SCOPED_TRACE(std::string("held, ") + command.name);
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
    Start();
    frmLogin& w = *login_;
    w.SetClock([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 30)); });
    EnterBirthAtNewPlace(w, QStringLiteral("Zora Held"), QStringLiteral("Faultpur"));
    files_.answer = program_.Path(QStringLiteral("Zora.ZVP"));
    {
      const HeldFile held(state_.MainDatabase()->Path());
      Type(w.cmbCity, QStringLiteral("Pune"));
      messages_.shown.clear();
      command.give();
    }
    ASSERT_EQ(messages_.shown.size(), 1) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Another program is using")))
        << messages_.shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(files_.answer));
    main_.reset();
  }
}

}  // namespace
