// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen while another program holds the main database: the look-ups of what is
// typed or picked never wait for the hold, and the saves wait their bounded time and say so.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <utility>

#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/HeldFile.h"
#include "support/ProgramWindow.h"

namespace {

class HeldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A boy and a girl whose names begin alike, for the name lists to find once the file is free.
    for (const auto& [name, sex] : {std::pair{"Qwertyman", 1}, std::pair{"Qwertina", 2}}) {
      Db().Execute(QStringLiteral("INSERT INTO Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, "
                                  "City, Country, LatDeg, LatMT, TextNS, LongDeg, LongMT, TextEW, GMTDIFF) VALUES "
                                  "(?, ?, 1, 2, 1990, 7, 30, 30, 1, 'Delhi', 'India', 28, 38, 'N', 77, 12, 'E', "
                                  "'+05.30')"),
                   {QString::fromLatin1(name), sex});
    }
    program_.login->FillPersonLists();
  }

  const Database& Db() { return *program_.state.MainDatabase(); }
  QString File() { return Db().Path(); }
  QString Held() { return HeldFileHint(QFileInfo(File()).fileName()); }

  ProgramWindow program_;
};

// Six letters typed into each look-up list while the file is held are all there at once: no
// look-up asked to wait, no box came, and the hint says why nothing was found. Once the file is
// free, the next letter looks up what is typed.
TEST_F(HeldFileTest, TypingIntoALookUpListNeverWaitsForAHeldFile) {
  frmLogin& w = *program_.login;
  struct Case {
    const char* name;
    QComboBox* frmLogin::*list;
    int mode;
    QString typed;
    QString next;
    QString found;
  };
  const QString person = QStringLiteral("If the Person is '%1', Press 'Enter' to update automatically.");
  const QString city = QStringLiteral("If the City is Hyderabad, Press 'Enter' to update automatically.");
  const QList<Case> cases = {
      {"name", &frmLogin::cmbPerson, 1, QStringLiteral("Qwerty"), QStringLiteral("m"), person.arg(QStringLiteral("Qwertyman"))},
      {"place", &frmLogin::cmbCity, 1, QStringLiteral("Hydera"), QStringLiteral("b"), city},
      {"country", &frmLogin::cmbCountry, 1, QStringLiteral("Austra"), QStringLiteral("l"),
       QStringLiteral("If the country is Australia, Press 'Enter' to update automatically.")},
      {"boy's name", &frmLogin::cmbBoyName, 2, QStringLiteral("Qwerty"), QStringLiteral("m"), person.arg(QStringLiteral("Qwertyman"))},
      {"girl's name", &frmLogin::cmbGalName, 2, QStringLiteral("Qwerti"), QStringLiteral("n"), person.arg(QStringLiteral("Qwertina"))},
      {"boy's place", &frmLogin::cmbBoyPlace, 2, QStringLiteral("Hydera"), QStringLiteral("b"), city},
      {"girl's place", &frmLogin::cmbGalPlace, 2, QStringLiteral("Hydera"), QStringLiteral("b"), city},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SelectMode(c.mode);
    QComboBox* list = w.*c.list;
    list->setEditText(QString());
    program_.messages.shown.clear();
    {
      HeldFile held(File());
      const WaitCounter waits(Db());
      QTest::keyClicks(list, c.typed);
      EXPECT_EQ(list->currentText(), c.typed);
      EXPECT_EQ(w.lblHints->text(), Held());
      EXPECT_EQ(waits.Waits(), 0);
      EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().title.toStdString();
      held.Release();
      QTest::keyClicks(list, c.next);
    }
    EXPECT_EQ(list->currentText(), c.typed + c.next);
    EXPECT_EQ(w.lblHints->text(), c.found);
    EXPECT_TRUE(program_.messages.shown.isEmpty());
  }
  // The connection waits for a hold again, as every step but a look-up does.
  EXPECT_EQ(Db().FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(Database::kWaitMs));
}

// A look-up that met the hold is tried again as the window comes back to the front, as it
// does when the user has finished with the other program: the list follows without a key.
TEST_F(HeldFileTest, ALookUpThatMetTheHoldFollowsWhenTheWindowComesBack) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  w.cmbPerson->setEditText(QString());
  HeldFile held(File());
  QTest::keyClicks(w.cmbPerson, QStringLiteral("Qwerti"));
  EXPECT_EQ(w.lblHints->text(), Held());
  held.Release();
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  EXPECT_EQ(w.lblHints->text(), Held());
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  const QString found = QStringLiteral("If the Person is 'Qwertina', Press 'Enter' to update automatically.");
  EXPECT_TRUE(QTest::qWaitFor([&w, &found] { return w.lblHints->text() == found; })) << w.lblHints->text().toStdString();
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Qwerti"));
  EXPECT_TRUE(program_.messages.shown.isEmpty());
}

// The saves do wait for a held file (here the wait gives up at once) and then say that they
// waited, that the file is held and that nothing was saved.
TEST_F(HeldFileTest, ASaveOnAHeldFileWaitsAndSaysSo) {
  frmLogin& w = *program_.login;
  w.SelectMode(1);
  EnterDelhiBirth(w, QDateTime(QDate(1990, 2, 1), QTime(7, 30)));
  w.cmbCity->setEditText(QStringLiteral("Delhi"));
  w.cmbCountry->setEditText(QStringLiteral("India"));
  const qint64 persons = Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong();
  struct Case {
    const char* name;
    std::function<void()> save;
  };
  const QList<Case> cases = {
      {"person", [&w] { w.SavePerson(); }},
      {"place", [&w] { w.cmdAdHorCity->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program_.messages.shown.clear();
    {
      const HeldFile held(File());
      const WaitCounter waits(Db());
      c.save();
      EXPECT_GT(waits.Waits(), 0);
    }
    ASSERT_EQ(program_.messages.shown.size(), 1);
    const QString told = program_.messages.shown.first().text;
    EXPECT_TRUE(told.contains(QStringLiteral("Another program is using"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("RECOS.Dat"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("waited 5 seconds"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("could not be saved"))) << told.toStdString();
  }
  EXPECT_EQ(Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong(), persons);
}

}  // namespace
