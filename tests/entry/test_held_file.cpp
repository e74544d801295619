// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen while another program holds the main database: the look-ups of what is
// typed or picked never wait for the hold, and the saves wait for it between events, the window
// alive, for their bounded time, and say so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/person.h"
#include "engine/planets.h"
#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ByHand.h"
#include "support/ComeBack.h"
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
  // Held Saver, born at Heldpur in India, a place not listed, whose coordinates and sides the
  // user typed: the saves go as far as the file.
  void EnterHeldSaver() {
    frmLogin& w = *program_.login;
    w.SelectMode(1);
    EnterDelhiBirth(w, QDateTime(QDate(1990, 2, 1), QTime(7, 30)));
    w.cmbPerson->setEditText(QStringLiteral("Held Saver"));
    w.SelectListEntry(w.cmbCountry, w.cmbCountry->findText(QStringLiteral("India")));
    w.cmbCity->setEditText(QStringLiteral("Heldpur"));
    for (QLineEdit* box : {w.txtLati, w.TextNS, w.txtLongi, w.TextEW}) {
      const QString text = box->text();
      box->selectAll();
      box->insert(text);
    }
  }
  // Another window in front, then the program's again, as when the user comes back from the
  // other program.
  void ComeBack() { ComeBackTo(program_.main.get()); }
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

// A partner's look-up kept while the file was held is made once it is free, though the user
// went to another mode meanwhile: it fills the partner's frame alone, and its words are not
// written over the frame shown, whose boxes they do not speak of. Back in that mode, a place
// typed is looked up there as ever.
TEST_F(HeldFileTest, ALookUpMadeLateSpeaksOnlyOverTheFrameItWasAskedIn) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  w.SelectMode(2);
  w.cmbBoyPlace->setEditText(QString());
  {
    HeldFile held(File());
    QTest::keyClicks(w.cmbBoyPlace, QStringLiteral("Pun"));
    EXPECT_EQ(w.lblHints->text(), Held());
    w.SelectMode(1);
    held.Release();
  }
  ComeBack();
  // The hold's words go with the hold.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.lblHints->text() != Held(); })) << w.lblHints->text().toStdString();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.lblHints->text().contains(QStringLiteral("Pun"))) << w.lblHints->text().toStdString();
  EXPECT_EQ(w.cmbBoyPlace->currentText(), QStringLiteral("Pun"));
  w.SelectMode(2);
  w.cmbBoyPlace->setEditText(QString());
  QTest::keyClicks(w.cmbBoyPlace, QStringLiteral("Pune"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Pune, Press 'Enter' to update automatically."));
  EXPECT_TRUE(program_.messages.shown.isEmpty());
}

// The screen's own fills of its lists (the opening, a change another program made) never wait
// for a held file either: no box, the hint says the file is held, and letters typed meanwhile
// stay. Once the file is free, the next key that looks up or the window coming back fills the
// lists: a listed place can be picked, and the first person is shown as a fresh opening shows
// it, with the letters typed kept where they were typed.
TEST_F(HeldFileTest, ListsFilledWhileTheFileIsHeldFollowOnceItIsFree) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  // What an opening shows of the persons, the file free.
  w.SelectMode(2);
  w.ShowFirstPerson();
  w.SelectListEntry(w.cmbPerson, 0);
  const QStringList opening = {w.cmbPerson->currentText(), w.txtBDate->text(), w.cmbCity->currentText(),
                               w.cmbCountry->currentText(), w.txtLati->text(), w.txtLongi->text()};
  ASSERT_FALSE(opening.first().isEmpty());
  const auto shown = [&w] {
    return QStringList{w.cmbPerson->currentText(), w.txtBDate->text(), w.cmbCity->currentText(),
                       w.cmbCountry->currentText(), w.txtLati->text(), w.txtLongi->text()};
  };
  struct Case {
    const char* name;
    bool byKey;
  };
  for (const Case& c : {Case{"the next key", true}, Case{"the window coming back", false}}) {
    SCOPED_TRACE(c.name);
    program_.messages.shown.clear();
    w.cmbPerson->setEditText(QString());
    w.cmbGalName->setEditText(QString());
    QWidget elsewhere;
    {
      HeldFile held(File());
      const WaitCounter waits(Db());
      // As the opening fills them, and as a change of the atlas by another program does.
      w.FillLookupLists();
      w.ShowFirstPerson();
      Q_EMIT program_.state.MainAtlas()->Changed();
      QTest::keyClicks(w.cmbGalName, QStringLiteral("Qwerti"));
      EXPECT_EQ(waits.Waits(), 0);
      EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
      EXPECT_EQ(w.lblHints->text(), Held());
      EXPECT_EQ(w.cmbGalName->currentText(), QStringLiteral("Qwerti"));
      EXPECT_EQ(w.cmbCity->count(), 0);
      held.Release();
      if (c.byKey) {
        QTest::keyClicks(w.cmbGalName, QStringLiteral("n"));
      } else {
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        program_.main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
      }
      EXPECT_TRUE(QTest::qWaitFor([&w] { return w.cmbCity->count() > 0 && w.cmbPerson->count() > 0; }));
      EXPECT_EQ(waits.Waits(), 0);
    }
    EXPECT_EQ(shown(), opening);
    EXPECT_EQ(w.cmbGalName->currentText(), c.byKey ? QStringLiteral("Qwertin") : QStringLiteral("Qwerti"));
    EXPECT_GT(w.cmbCountry->count(), 0);
    EXPECT_NE(w.lblHints->text(), Held());
    EXPECT_TRUE(program_.messages.shown.isEmpty());
    // A listed place is picked as at any time.
    const int hyderabad = w.cmbCity->findText(QStringLiteral("Hyderabad"));
    ASSERT_GE(hyderabad, 0);
    w.SelectListEntry(w.cmbCity, hyderabad);
    EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Hyderabad"));
    EXPECT_NE(w.txtLati->text(), opening[4]);
  }
}

// A name picked from a name list while the file is held cannot be loaded: the entry stays as
// it was, the name included, and the hint says why and that the pick can be made again. Once
// the file is free, Generate casts the entry shown, under its own name; coming back to the
// window does not make the pick unasked. The same for Enter, which completes a name typed.
TEST_F(HeldFileTest, APickTheHeldFileKeepsFromBeingReadIsNotShownAsMade) {
  frmLogin& w = *program_.login;
  // A boy and a girl of another birth, listed first.
  for (const auto& [name, sex] : {std::pair{"Case Boy", 1}, std::pair{"Case Girl", 2}}) {
    Db().Execute(QStringLiteral("INSERT INTO Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, "
                                "City, Country, LatDeg, LatMT, TextNS, LongDeg, LongMT, TextEW, GMTDIFF) VALUES "
                                "(?, ?, 15, 8, 1975, 2, 20, 0, 2, 'Mumbai', 'India', 19, 5, 'N', 72, 50, 'E', "
                                "'+05.30')"),
                 {QString::fromLatin1(name), sex});
  }
  w.FillPersonLists();
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  // The user's pick: the entry chosen in the list, by mouse or arrow key.
  const auto pick = [](QComboBox* list, const QString& name) {
    const int index = list->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  };
  struct Case {
    const char* name;
    int mode;
    QComboBox* frmLogin::*list;
    QLineEdit* frmLogin::*date;
    const char* shown;   // loaded before the hold
    const char* picked;  // picked, or completed by Enter from what is typed, while held
    bool enter;
    std::shared_ptr<clsPlanets> AppState::*chart;
  };
  const QList<Case> cases = {
      {"a pick", 1, &frmLogin::cmbPerson, &frmLogin::txtBDate, "Qwertyman", "Case Boy", false, &AppState::CurrentChart},
      {"Enter", 1, &frmLogin::cmbPerson, &frmLogin::txtBDate, "Qwertina", "Case G", true, &AppState::CurrentChart},
      {"the man's pick", 2, &frmLogin::cmbBoyName, &frmLogin::txtBoyDate, "Qwertyman", "Case Boy", false,
       &AppState::BoyChart},
      {"the woman's pick", 2, &frmLogin::cmbGalName, &frmLogin::txtGalDate, "Qwertina", "Case Girl", false,
       &AppState::GirlChart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SelectMode(c.mode);
    if (c.mode == 2) {
      pick(w.cmbBoyName, QStringLiteral("Qwertyman"));
      pick(w.cmbGalName, QStringLiteral("Qwertina"));
    }
    QComboBox* list = w.*c.list;
    const QString shown = QString::fromLatin1(c.shown);
    pick(list, shown);
    ASSERT_EQ(list->currentText(), shown);
    ASSERT_EQ((w.*c.date)->displayText(), QStringLiteral("01/02/1990"));
    if (c.enter) {
      // Typed while the file is free: Enter would complete it.
      list->setEditText(QString());
      QTest::keyClicks(list, QString::fromLatin1(c.picked));
    } else {
      // The list has shown its names before the hold.
      list->itemText(0);
    }
    const QString before = list->currentText();
    program_.messages.shown.clear();
    {
      HeldFile held(File());
      const WaitCounter waits(Db());
      if (c.enter) {
        QTest::keyClick(list, Qt::Key_Return);
      } else {
        pick(list, QString::fromLatin1(c.picked));
      }
      EXPECT_EQ(waits.Waits(), 0);
    }
    // The entry as it was, the name the user had there included.
    EXPECT_EQ(list->currentText(), before);
    EXPECT_EQ((w.*c.date)->displayText(), QStringLiteral("01/02/1990"));
    const QString hint = w.lblHints->text();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Another program is using RECOS.Dat just now"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("pick the name again once the file is free"))) << hint.toStdString();
    EXPECT_TRUE(program_.messages.shown.isEmpty());
    // Coming back to the window, as after closing the other program, makes no pick unasked.
    ComeBack();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentText(), before);
    EXPECT_EQ((w.*c.date)->displayText(), QStringLiteral("01/02/1990"));
    // Generate casts the entry shown, under its own name.
    w.cmdGenerate->click();
    ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
    const std::shared_ptr<clsPlanets> chart = program_.state.*c.chart;
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->Person().Name(), before);
    EXPECT_EQ(chart->Person().Day() + u'/' + chart->Person().Month(), QStringLiteral("01/02"));
    EXPECT_EQ(chart->Person().YearValue(), 1990);
    program_.main->mnuEntry_Click();
  }
}

// A save that meets the file held waits between events, the window alive: the hint says it
// waits, the buttons of a write are disabled (a Space queued for one presses nothing), and keys
// typed meanwhile land in the box they were typed into. Freed, the file takes what the fields
// showed at the click, and the typing stays; held past the connection's wait, the save says in
// one box that nothing was saved. The exchange files' commands that read or write the database
// wait alike, once their file is chosen. No test of the saves replaces the wait here.
TEST_F(HeldFileTest, ASaveWaitsForAHeldFileWithTheWindowAlive) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  QAction* savePersonAction = nullptr;
  const auto toolButton = [&w, &savePersonAction](const char* key) -> QWidget* {
    for (QAction* action : w.tbTools->actions()) {
      if (action->objectName() != QLatin1String(key)) continue;
      if (action->objectName() == QLatin1String("Save")) savePersonAction = action;
      return w.tbTools->widgetForAction(action);
    }
    return nullptr;
  };
  QWidget* savePerson = toolButton("Save");
  QWidget* deletePerson = toolButton("Delete");
  QWidget* saveList = toolButton("SaveDB");
  QWidget* getPerson = toolButton("GetFile");
  QWidget* getList = toolButton("GetDB");
  for (const QWidget* button : {savePerson, deletePerson, saveList, getPerson, getList}) ASSERT_NE(button, nullptr);
  const auto count = [this](const char* sql) {
    return Db().FirstValue(QString::fromLatin1(sql)).value_or(0).toLongLong();
  };
  // Held Saver in a file of one person, and in a list of persons, for the imports; the list
  // the whole table is saved to.
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString onePerson = dir.filePath(QStringLiteral("Held Saver.ZVP"));
  const QString list = dir.filePath(QStringLiteral("held.ZVQ"));
  const QString savedList = dir.filePath(QStringLiteral("saved.ZVQ"));
  program_.folder.Copy(QStringLiteral("EPHE/COMMON/ExpTemp.ZVP"));
  EnterHeldSaver();
  program_.files.answer = onePerson;
  w.tbTools_ButtonClick(QStringLiteral("SaveFile"));
  ASSERT_TRUE(QFile::copy(onePerson, list)) << program_.messages.Titled().join(u'\n').toStdString();
  const auto inSavedList = [&savedList] {
    if (!QFileInfo::exists(savedList)) return qint64(0);
    const Database file = Database::Open(savedList);
    return file.FirstValue(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Held Saver'")).value_or(0).toLongLong();
  };
  struct Case {
    const char* name;
    QWidget* button;
    std::function<qint64()> counted;  // counts the rows the command acts on
    bool stored;                      // the person is stored before the click
    bool asked;                       // Delete's question comes once the file is free
    QString file;                     // the file dialog's answer
    QString waiting;                  // in the hint while it waits
    QString done;                     // in the hint once it went through
    qint64 after;                     // the rows counted once it went through
    QString failed;                   // in the box of a wait that gives up
    bool freed;                       // the other program lets the file go while the save waits
  };
  const auto soon = [](const QString& what) { return what + QStringLiteral(" as soon as the file is free"); };
  const QString person = soon(QStringLiteral("the person is saved"));
  const QString place = soon(QStringLiteral("the place is saved"));
  const QString gone = soon(QStringLiteral("the person is deleted"));
  const QString listed = soon(QStringLiteral("the persons are saved to saved.ZVQ"));
  const QString imported = soon(QStringLiteral("the person is imported from Held Saver.ZVP"));
  const QString merged = soon(QStringLiteral("the persons are imported from held.ZVQ"));
  const auto persons = [&count] { return count("SELECT count(*) FROM Person WHERE Name = 'Held Saver'"); };
  const auto places = [&count] { return count("SELECT count(*) FROM City WHERE City = 'Heldpur'"); };
  const QString personDone = QStringLiteral("The person's details have been saved.");
  const QString placeDone = QStringLiteral("Heldpur saved to the places of India.");
  const QString goneDone = QStringLiteral("The person has been deleted from the database.");
  // Every person stored once Held Saver is.
  const qint64 stored = count("SELECT count(*) FROM Person WHERE Name <> 'Held Saver'") + 1;
  const QString listDone =
      QStringLiteral("%1 persons saved to %2.").arg(stored).arg(QDir::toNativeSeparators(savedList));
  const QString importDone = QStringLiteral("1 person added from %1.").arg(QDir::toNativeSeparators(onePerson));
  const QString mergeDone = QStringLiteral("1 person added from %1.").arg(QDir::toNativeSeparators(list));
  const QString notSaved = QStringLiteral("could not be saved");
  const QString notWritten = QStringLiteral("could not be written to");
  const QString notImported = QStringLiteral("Could Not Import");
  const QList<Case> cases = {
      {"person, the file freed", savePerson, persons, false, false, {}, person, personDone, 1, notSaved, true},
      {"place, the file freed", w.cmdAdHorCity, places, false, false, {}, place, placeDone, 1, notSaved, true},
      {"delete, the file freed", deletePerson, persons, true, true, {}, gone, goneDone, 0, notSaved, true},
      {"list saved, the file freed", saveList, inSavedList, true, false, savedList, listed, listDone, 1, notWritten,
       true},
      {"person imported, the file freed", getPerson, persons, false, false, onePerson, imported, importDone, 1,
       notImported, true},
      {"list merged, the file freed", getList, persons, false, false, list, merged, mergeDone, 1, notImported, true},
      {"person, the file kept", savePerson, persons, false, false, {}, person, personDone, 1, notSaved, false},
      {"place, the file kept", w.cmdAdHorCity, places, false, false, {}, place, placeDone, 1, notSaved, false},
      {"list saved, the file kept", saveList, inSavedList, true, false, savedList, listed, listDone, 1, notWritten,
       false},
      {"person imported, the file kept", getPerson, persons, false, false, onePerson, imported, importDone, 1,
       notImported, false},
      {"list merged, the file kept", getList, persons, false, false, list, merged, mergeDone, 1, notImported, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Db().Execute(QStringLiteral("DELETE FROM Person WHERE Name = 'Held Saver'"));
    Db().Execute(QStringLiteral("DELETE FROM City WHERE City = 'Heldpur'"));
    QFile::remove(savedList);
    EnterHeldSaver();
    if (c.stored) {
      w.SavePerson();
      ASSERT_EQ(persons(), 1);
      w.cmbPerson->setEditText(QStringLiteral("Held Saver"));
    }
    if (c.asked) program_.messages.answers = {MessageSink::Choice::Yes};
    program_.files.answer = c.file;
    // What the rows counted are before the click: the command left them so unless it went through.
    const qint64 before = c.counted();
    const qsizetype asked = program_.files.asked.size();
    program_.messages.shown.clear();
    // The wait as the program has it, long enough here that only the release ends it; or short,
    // for the end of a wait on a file kept, which a busy machine can only make later.
    Db().Execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(c.freed ? 600000 : 200));
    HeldFile held(File());
    // Every box of the frame but the Name box, which the user types into below.
    const auto boxes = [&w] {
      QStringList texts;
      for (const QLineEdit* box : w.frmSingleGuy->findChildren<QLineEdit*>()) {
        if (box != w.cmbPerson->lineEdit()) texts << box->objectName() + u'=' + box->text();
      }
      return texts;
    };
    const QStringList untouched = boxes();
    ClickByHand(c.button);
    const auto post = [](QWidget* target, Qt::Key key, const QString& text) {
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
    // Only the release ends this wait, however slow the machine.
    if (c.freed) {
      EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
      EXPECT_TRUE(w.lblHints->text().contains(c.waiting)) << w.lblHints->text().toStdString();
      EXPECT_FALSE(savePersonAction->isEnabled());
      EXPECT_FALSE(w.cmdAdHorCity->isEnabled());
      EXPECT_FALSE(getList->isEnabled());
      // A Space queued where the place Save's click left the keyboard (a toolbar button takes
      // none) presses nothing and types nothing.
      if (c.button == w.cmdAdHorCity) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        post(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
      }
    }
    // The user types on into the Name box while the save waits: the keys land there.
    QLineEdit* name = w.cmbPerson->lineEdit();
    name->setFocus(Qt::MouseFocusReason);
    name->end(false);
    post(name, Qt::Key_X, QStringLiteral("x"));
    if (c.freed) {
      // Posted events come only through the event loop: it turns while the save waits.
      EXPECT_TRUE(QTest::qWaitFor([&w] { return w.cmbPerson->currentText() == QStringLiteral("Held Saverx"); }))
          << w.cmbPerson->currentText().toStdString();
      EXPECT_TRUE(w.lblHints->text().contains(c.waiting) || w.lblHints->text() == Held())
          << w.lblHints->text().toStdString();
      EXPECT_FALSE(w.cmdAdHorCity->isEnabled());
      held.Release();
      EXPECT_TRUE(QTest::qWaitFor([&] { return w.cmdAdHorCity->isEnabled(); }));
      EXPECT_EQ(c.counted(), c.after);
      EXPECT_EQ(w.lblHints->text(), c.done);
      // Delete asks its question once the file is free, and only then.
      ASSERT_EQ(program_.messages.shown.size(), c.asked ? 1 : 0)
          << program_.messages.Titled().join(u'\n').toStdString();
      if (c.asked) EXPECT_EQ(program_.messages.shown[0].title, QStringLiteral("Delete Person"));
    } else {
      EXPECT_TRUE(QTest::qWaitFor([this] { return !program_.messages.shown.isEmpty(); }, 60000));
      held.Release();
      ASSERT_EQ(program_.messages.shown.size(), 1);
      const QString told = program_.messages.shown.first().text;
      EXPECT_TRUE(told.contains(QStringLiteral("Another program is using"))) << told.toStdString();
      EXPECT_TRUE(told.contains(QStringLiteral("RECOS.Dat"))) << told.toStdString();
      EXPECT_TRUE(told.contains(c.failed)) << told.toStdString();
      EXPECT_TRUE(w.cmdAdHorCity->isEnabled());
      EXPECT_TRUE(savePersonAction->isEnabled());
      EXPECT_FALSE(w.lblHints->text().contains(c.waiting)) << w.lblHints->text().toStdString();
      QCoreApplication::processEvents();
      EXPECT_EQ(c.counted(), before);
    }
    // The file was asked for once, at the click.
    if (!c.file.isEmpty()) EXPECT_EQ(program_.files.asked.size(), asked + 1);
    // What was typed meanwhile stays where it was typed; the stored name is the one clicked.
    EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Held Saverx"));
    EXPECT_EQ(boxes(), untouched);
    EXPECT_EQ(Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person WHERE Name LIKE 'Held Saverx%'"))
                  .value_or(0)
                  .toLongLong(),
              0);
    Db().WaitForFile();
  }
}

// Letters typed into the Place box while its Save waits for the file change the place the user
// clicked for: once the file is free, the Save stores neither the place clicked nor the one typed
// since, and the hint says why and how to save the place as it now stands.
TEST_F(HeldFileTest, APlaceChangedWhileItsSaveWaitsIsLeftForANewSave) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  EnterHeldSaver();
  Db().Execute(QStringLiteral("PRAGMA busy_timeout = 600000"));
  {
    HeldFile held(File());
    ClickByHand(w.cmdAdHorCity);
    ASSERT_FALSE(w.cmdAdHorCity->isEnabled());
    w.cmbCity->setFocus(Qt::MouseFocusReason);
    w.cmbCity->lineEdit()->end(false);
    QTest::keyClicks(w.cmbCity, QStringLiteral("122"));
  }
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.cmdAdHorCity->isEnabled(); }));
  Db().WaitForFile();
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Heldpur122"));
  EXPECT_EQ(
      Db().FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City LIKE 'Heldpur%'")).value_or(0).toLongLong(),
      0);
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("The place was not saved: its boxes were changed")))
      << w.lblHints->text().toStdString();
  EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
}

// The place check of Save and Generate cannot tell whether a place typed without Enter is
// listed while another program holds the file: each says the file is held, never that the
// place is not listed nor that its coordinates must be typed by hand, and neither waits for
// the hold (the place Save, a write, waits once at most). Once the file is free, Enter in the
// place box fills in the place, and Generate casts it.
TEST_F(HeldFileTest, APlaceCheckOnAHeldFileSaysTheFileIsHeld) {
  frmLogin& w = *program_.login;
  w.SelectMode(1);
  EnterDelhiBirth(w, QDateTime(QDate(1990, 2, 1), QTime(7, 30)));
  w.cmbCity->setEditText(QString());
  QTest::keyClicks(w.cmbCity, QStringLiteral("Hyderabad"));
  const qint64 persons = Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong();
  struct Case {
    const char* title;
    std::function<void()> command;
    int waits;  // the most a command may ask to wait
  };
  const QList<Case> cases = {
      {"Person Not Saved", [&w] { w.SavePerson(); }, 0},
      {"Chart Not Cast", [&w] { w.cmdGenerate->click(); }, 0},
      {"Place Not Saved", [&w] { w.cmdAdHorCity->click(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    program_.messages.shown.clear();
    {
      const HeldFile held(File());
      const WaitCounter waits(Db());
      c.command();
      EXPECT_LE(waits.Waits(), c.waits);
    }
    ASSERT_EQ(program_.messages.shown.size(), 1);
    EXPECT_EQ(program_.messages.shown[0].title, QString::fromLatin1(c.title));
    const QString told = program_.messages.shown[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("Another program is using"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("RECOS.Dat"))) << told.toStdString();
    for (const char* untrue : {"not in the list", "not listed", "Please type"}) {
      EXPECT_FALSE(told.contains(QLatin1String(untrue))) << told.toStdString();
    }
    EXPECT_TRUE(w.isVisible());
  }
  EXPECT_EQ(Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong(), persons);
  // The words of the check itself, and the way out they give.
  program_.messages.shown.clear();
  {
    const HeldFile held(File());
    w.cmdGenerate->click();
  }
  ASSERT_EQ(program_.messages.shown.size(), 1);
  EXPECT_TRUE(program_.messages.shown[0].text.startsWith(
      QStringLiteral("Another program is using RECOS.Dat just now, so whether Hyderabad is listed in India could not be "
                     "looked up.")))
      << program_.messages.shown[0].text.toStdString();
  EXPECT_TRUE(program_.messages.shown[0].text.endsWith(
      QStringLiteral("Once the other program is done with RECOS.Dat, press Enter in the Place box to fill in the "
                     "coordinates of Hyderabad if it is listed, then try again.")))
      << program_.messages.shown[0].text.toStdString();

  program_.messages.shown.clear();
  QTest::keyClick(w.cmbCity, Qt::Key_Return);
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("017:23"));
  w.cmdGenerate->click();
  EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
  ASSERT_TRUE(program_.state.CurrentChart && program_.state.CurrentChart->ZoneTime());
  EXPECT_EQ(program_.state.CurrentChart->Person().PLOB(), QStringLiteral("Hyderabad"));
}

// A look-up the held file withheld (Return in the Place box, a country picked, Enter in the
// woman's Name box) runs again once the window comes back only over the entry it was made for:
// with the user's typing since, what was typed stays, and the hint asks to pick again; with
// nothing typed, it is made.
TEST_F(HeldFileTest, ALookUpTheFileWithheldIsNeverMadeOverWhatWasTypedSince) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  const auto typeInto = [](QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
  };
  struct Case {
    const char* name;
    int mode;
    std::function<void()> before;  // the file free
    std::function<void()> held;    // while another program holds it
    std::function<void()> typed;   // after, or nothing
    std::function<QStringList()> shown;
    QStringList kept;  // what the entry shows after the window came back, when typed
    QStringList made;  // the same when nothing was typed
  };
  const auto single = [&w] { return QStringList{w.cmbCity->currentText(), w.cmbCountry->currentText(), w.txtLati->displayText(), w.txtLongi->displayText()}; };
  const QList<Case> cases = {
      {"Return in the Place box", 1,
       [&] {
         w.SelectListEntry(w.cmbPerson, w.cmbPerson->findText(QStringLiteral("Qwertina")));
         w.cmbCity->setEditText(QString());
         QTest::keyClicks(w.cmbCity, QStringLiteral("Hyderabad"));
       },
       [&] { QTest::keyClick(w.cmbCity, Qt::Key_Return); },
       [&] {
         typeInto(w.txtLati, QStringLiteral("01234"));
         typeInto(w.txtLongi, QStringLiteral("05607"));
       },
       single, {"Hyderabad", "India", "012:34", "056:07"}, {"Hyderabad", "India", "017:23", "078:27"}},
      {"a country picked", 1,
       [&] { w.SelectListEntry(w.cmbPerson, w.cmbPerson->findText(QStringLiteral("Qwertina"))); },
       [&] {
         const int nepal = w.cmbCountry->findText(QStringLiteral("Nepal"));
         w.cmbCountry->setCurrentIndex(nepal);
         emit w.cmbCountry->activated(nepal);
       },
       [&] {
         typeInto(w.txtLati, QStringLiteral("02750"));
         typeInto(w.txtLongi, QStringLiteral("08500"));
       },
       single, {"Delhi", "Nepal", "027:50", "085:00"}, {}},
      {"Enter in the woman's Name box", 2,
       [&] {
         w.cmbGalName->setEditText(QString());
         QTest::keyClicks(w.cmbGalName, QStringLiteral("Qwerti"));
         w.txtGalDate->setText(QStringLiteral("00/00/0000"));
       },
       [&] { QTest::keyClick(w.cmbGalName, Qt::Key_Return); },
       [&] { typeInto(w.txtGalDate, QStringLiteral("03041992")); },
       [&w] { return QStringList{w.cmbGalName->currentText(), w.txtGalDate->displayText()}; },
       {"Qwerti", "03/04/1992"}, {"Qwertina", "01/02/1990"}},
  };
  for (const Case& c : cases) {
    for (const bool typing : {true, false}) {
      if (!typing && c.made.isEmpty()) continue;
      SCOPED_TRACE(std::string(c.name) + (typing ? ", typed since" : ", nothing typed"));
      w.SelectMode(c.mode);
      c.before();
      {
        HeldFile held(File());
        c.held();
        EXPECT_EQ(w.lblHints->text(), Held());
        held.Release();
      }
      if (typing) c.typed();
      ComeBack();
      if (typing) {
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.lblHints->text().contains(QStringLiteral("please pick")); }))
            << w.lblHints->text().toStdString();
        EXPECT_EQ(c.shown(), c.kept);
      } else {
        EXPECT_TRUE(QTest::qWaitFor([&c] { return c.shown() == c.made; })) << c.shown().join(u'|').toStdString();
      }
      EXPECT_TRUE(program_.messages.shown.isEmpty());
    }
  }
}

// Tilcara picked from a column's Place list while the file is held, then another look-up made
// while it still is: in another frame (the woman's Name), the same frame's Name, the same
// column (its Country picked, a letter typed into its Place box) or the same pick made again.
// Each look-up kept is made once the window comes back or dropped with a word: a pick runs
// over its frame as it was; one whose frame the user changed since, or whose column a later
// look-up took, is left for the user and the hint asks to pick it again, at once when replaced.
TEST_F(HeldFileTest, EveryLookUpKeptForTheFileIsMadeOrDroppedWithAWord) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  const auto pick = [](QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  };
  struct Column {
    QComboBox* place;
    QComboBox* country;
    QLineEdit* latitude;
    QLineEdit* ns;
    QLineEdit* longitude;
    QLineEdit* ew;
  };
  const Column single{w.cmbCity, w.cmbCountry, w.txtLati, w.TextNS, w.txtLongi, w.TextEW};
  const Column man{w.cmbBoyPlace, w.cmbBoyCountry, w.txtBoyLatti, w.txtBoyNS, w.txtBoyLongi, w.txtBoyEW};
  const Column woman{w.cmbGalPlace, w.cmbGalCountry, w.txtGalLatti, w.txtGalNS, w.txtGalLongi, w.txtGalEW};
  const auto at = [](const Column& c) {
    return c.latitude->displayText() + u' ' + c.ns->text() + QStringLiteral(", ") + c.longitude->displayText() + u' ' +
           c.ew->text();
  };
  const QString chascomus = QStringLiteral("035:35 S, 058:01 W");
  const QString tilcara = QStringLiteral("023:35 S, 065:24 W");
  const QString ushuaia = QStringLiteral("054:49 S, 068:19 W");
  const QString pickAgain = QStringLiteral("please pick 'Tilcara' again");
  // What becomes of the pick: made once the window comes back, or left with a word asking for
  // it again, at once or then.
  enum class Pick { Made, ToldAtOnce, ToldOnceBack };
  struct Case {
    const char* name;
    int mode;
    const Column* column;         // Tilcara is picked there while the file is held
    std::function<void()> after;  // then, the file still held
    Pick pick;
    QString shown;  // where the column puts the place once the window came back
  };
  const QList<Case> cases = {
      {"a letter in the woman's Name after the man's pick", 2, &man,
       [&] { QTest::keyClicks(w.cmbGalName, QStringLiteral("x")); }, Pick::Made, tilcara},
      {"a letter in the man's Place after the woman's pick", 2, &woman,
       [&] { QTest::keyClicks(w.cmbBoyPlace, QStringLiteral("x")); }, Pick::Made, tilcara},
      {"a letter in the Name after the place's pick", 1, &single,
       [&] { QTest::keyClicks(w.cmbPerson, QStringLiteral("x")); }, Pick::ToldOnceBack, chascomus},
      // The country picked shows its most populous place, Santiago.
      {"the man's Country picked after his place", 2, &man, [&] { pick(w.cmbBoyCountry, QStringLiteral("Chile")); },
       Pick::ToldAtOnce, QStringLiteral("033:27 S, 070:39 W")},
      {"a letter in the man's Place after his pick", 2, &man,
       [&] { QTest::keyClicks(w.cmbBoyPlace, QStringLiteral("x")); }, Pick::ToldAtOnce, chascomus},
      {"the man's place picked again", 2, &man, [&] { pick(w.cmbBoyPlace, QStringLiteral("Ushuaia")); }, Pick::Made,
       ushuaia},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SelectMode(c.mode);
    for (const Column* column : {&single, &man, &woman}) {
      pick(column->country, QStringLiteral("Argentina"));
      pick(column->place, QStringLiteral("Chascomus"));
      ASSERT_EQ(at(*column), chascomus);
    }
    {
      HeldFile held(File());
      pick(c.column->place, QStringLiteral("Tilcara"));
      EXPECT_EQ(w.lblHints->text(), Held());
      c.after();
      EXPECT_EQ(w.lblHints->text().contains(pickAgain), c.pick == Pick::ToldAtOnce) << w.lblHints->text().toStdString();
      EXPECT_EQ(at(*c.column), chascomus);
    }
    const QString hint = w.lblHints->text();
    ComeBack();
    // Once the window is back: the pick shows its place, or asks to be made again; a look-up
    // that took its place and told it at once has run since.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      switch (c.pick) {
        case Pick::Made: return at(*c.column) == c.shown;
        case Pick::ToldAtOnce: return w.lblHints->text() != hint;
        case Pick::ToldOnceBack: return w.lblHints->text().contains(pickAgain);
      }
      return false;
    })) << w.lblHints->text().toStdString();
    EXPECT_EQ(at(*c.column), c.shown);
    EXPECT_TRUE(program_.messages.shown.isEmpty());
  }
}

// A country typed while the file is held is looked up once the window comes back, as the hint
// says, over the entry as it was: its zone is written. Changed since (a latitude typed, a letter
// in the Place box, which takes the column's look-up at once), the look-up is left with a word
// that says so and names the way out, never in silence; Enter in the Country box then makes it.
TEST_F(HeldFileTest, ACountryTypedWhileTheFileIsHeldFollowsOrIsLeftWithAWord) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  const QString left = QStringLiteral("'Nepal' was typed into the Country box");
  struct Case {
    const char* name;
    std::function<void()> since;  // the file still held
    bool toldAtOnce;              // the word comes before the window is back
    bool follows;
  };
  const QList<Case> cases = {
      {"nothing changed", [] {}, false, true},
      {"a latitude typed",
       [&w] {
         w.txtLati->setFocus(Qt::TabFocusReason);
         w.txtLati->selectAll();
         QTest::keyClicks(w.txtLati, QStringLiteral("02743"));
       },
       false, false},
      {"a letter in the Place box", [&w] { QTest::keyClicks(w.cmbCity, QStringLiteral("K")); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SelectMode(1);
    w.SelectListEntry(w.cmbPerson, w.cmbPerson->findText(QStringLiteral("Qwertina")));
    ASSERT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
    {
      HeldFile held(File());
      w.cmbCountry->setEditText(QString());
      QTest::keyClicks(w.cmbCountry, QStringLiteral("Nepal"));
      EXPECT_EQ(w.lblHints->text(), Held());
      c.since();
      EXPECT_EQ(w.lblHints->text().contains(left), c.toldAtOnce) << w.lblHints->text().toStdString();
    }
    ComeBack();
    if (c.follows) {
      EXPECT_TRUE(QTest::qWaitFor([&w] { return w.txtGMT->displayText() == QStringLiteral("+05.45"); }));
      EXPECT_FALSE(w.lblHints->text().contains(left));
      continue;
    }
    if (!c.toldAtOnce) {
      // The Place box's own look-up, made since, has its say once back.
      EXPECT_TRUE(QTest::qWaitFor([&] { return w.lblHints->text().contains(left); }))
          << w.lblHints->text().toStdString();
      EXPECT_TRUE(w.lblHints->text().contains(QStringLiteral("press Enter in the Country box")))
          << w.lblHints->text().toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
    QTest::keyClick(w.cmbCountry, Qt::Key_Return);
    EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.45"));
    EXPECT_TRUE(program_.messages.shown.isEmpty());
  }
}

// Enter pressed in the Place box while the file is held, then Generate once it is free, before
// the window came back: the look-up the hint promised is made first, and the chart is cast at
// the place the boxes then show, not refused by what they showed before the release.
TEST_F(HeldFileTest, TheFirstGenerateAfterAReleaseJudgesTheBoxesAsTheLookUpsLeaveThem) {
  frmLogin& w = *program_.login;
  w.SelectMode(1);
  w.SelectListEntry(w.cmbPerson, w.cmbPerson->findText(QStringLiteral("Qwertina")));
  w.cmbCity->setEditText(QString());
  QTest::keyClicks(w.cmbCity, QStringLiteral("Hyderabad"));
  {
    HeldFile held(File());
    QTest::keyClick(w.cmbCity, Qt::Key_Return);
    EXPECT_EQ(w.lblHints->text(), Held());
    EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("028:38"));
  }
  program_.messages.shown.clear();
  w.cmdGenerate->click();
  EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
  ASSERT_TRUE(program_.state.CurrentChart && program_.state.CurrentChart->ZoneTime());
  EXPECT_EQ(program_.state.CurrentChart->Person().PLOB(), QStringLiteral("Hyderabad"));
  EXPECT_EQ(program_.state.CurrentChart->Person().LatDegValue(), 17);
}

// With the file held and the focus in a look-up box (typing there, or just after Enter in it),
// one click on Generate, the place Save or Save person is never lost: each click is refused in
// words that say the file is held, and nothing is stored. A second click is refused alike.
TEST_F(HeldFileTest, ACommandClickedFromALookUpBoxWhileTheFileIsHeldIsRefusedInWords) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  const qint64 persons = Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong();
  const qint64 places = Db().FirstValue(QStringLiteral("SELECT count(*) FROM City")).value_or(0).toLongLong();
  struct Box {
    const char* name;
    QComboBox* list;
    QString typed;
    bool enter;
  };
  const QList<Box> boxes = {
      {"the Place box", w.cmbCity, QStringLiteral("Hyderabad"), false},
      {"the Name box", w.cmbPerson, QStringLiteral("Qwertyman"), false},
      {"the Country box", w.cmbCountry, QStringLiteral("India"), false},
      {"the Place box after Enter", w.cmbCity, QStringLiteral("Hyderabad"), true},
  };
  struct Command {
    const char* title;
    std::function<QWidget*()> control;
  };
  const QList<Command> commands = {
      {"Chart Not Cast", [&w] { return w.cmdGenerate; }},
      {"Place Not Saved", [&w] { return w.cmdAdHorCity; }},
      {"Person Not Saved",
       [&w] {
         for (QAction* action : w.tbTools->actions()) {
           if (action->objectName() == QLatin1String("Save")) return w.tbTools->widgetForAction(action);
         }
         return static_cast<QWidget*>(nullptr);
       }},
  };
  for (const Command& command : commands) {
    for (const Box& box : boxes) {
      SCOPED_TRACE(std::string(command.title) + ", from " + box.name);
      w.SelectMode(1);
      EnterDelhiBirth(w, QDateTime(QDate(1990, 2, 1), QTime(7, 30)));
      w.SelectListEntry(w.cmbCountry, w.cmbCountry->findText(QStringLiteral("India")));
      QWidget* control = command.control();
      ASSERT_NE(control, nullptr);
      program_.messages.shown.clear();
      {
        HeldFile held(File());
        const WaitCounter waits(Db());
        // A place typed while the file is held is not looked up: its coordinates are not given.
        w.cmbCity->setEditText(QString());
        QTest::keyClicks(w.cmbCity, QStringLiteral("Hyderabad"));
        box.list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&box] { return box.list->hasFocus(); }));
        if (box.list != w.cmbCity) {
          box.list->setEditText(QString());
          QTest::keyClicks(box.list, box.typed);
        }
        if (box.enter) QTest::keyClick(box.list, Qt::Key_Return);
        ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
        for (int click = 1; click <= 2; ++click) {
          SCOPED_TRACE(click == 1 ? "the first click" : "the second click");
          program_.messages.shown.clear();
          ClickByHand(control);
          ASSERT_EQ(program_.messages.shown.size(), 1) << w.lblHints->text().toStdString();
          EXPECT_EQ(program_.messages.shown[0].title, QString::fromLatin1(command.title));
          EXPECT_TRUE(program_.messages.shown[0].text.contains(QStringLiteral("Another program is using")))
              << program_.messages.shown[0].text.toStdString();
        }
      }
      EXPECT_TRUE(w.isVisible());
    }
  }
  EXPECT_EQ(Db().FirstValue(QStringLiteral("SELECT count(*) FROM Person")).value_or(0).toLongLong(), persons);
  EXPECT_EQ(Db().FirstValue(QStringLiteral("SELECT count(*) FROM City")).value_or(0).toLongLong(), places);
}

// Cast for Now refused while the file is held (the place typed could not be looked up) has put
// the present moment in the boxes itself: no hint says that the user changed the entry. The
// look-ups kept for the Name and Place boxes are made once the window comes back, over the
// entry as Cast for Now left it, and Generate then casts that moment at the place.
TEST_F(HeldFileTest, CastForNowRefusedWhileTheFileIsHeldSaysNothingTheUserDidNotDo) {
  frmLogin& w = *program_.login;
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  w.SetClock([] { return QDateTime(QDate(2024, 5, 1), QTime(15, 45)); });
  w.SelectMode(1);
  w.SelectListEntry(w.cmbPerson, w.cmbPerson->findText(QStringLiteral("Qwertina")));
  program_.messages.shown.clear();
  {
    HeldFile held(File());
    const WaitCounter waits(Db());
    w.cmbCity->setFocus(Qt::MouseFocusReason);
    w.cmbCity->setEditText(QString());
    QTest::keyClicks(w.cmbCity, QStringLiteral("Hyderabad"));
    w.cmbPerson->setFocus(Qt::MouseFocusReason);
    w.cmbPerson->lineEdit()->end(false);
    QTest::keyClick(w.cmbPerson, Qt::Key_X);
    QTest::keyClick(w.cmbPerson, Qt::Key_Backspace);
    ClickByHand(w.cmdNowCast);
    ASSERT_EQ(program_.messages.shown.size(), 1) << w.lblHints->text().toStdString();
    EXPECT_EQ(program_.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
    EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("01/05/2024"));
    EXPECT_FALSE(w.lblHints->text().contains(QStringLiteral("changed"))) << w.lblHints->text().toStdString();
  }
  ComeBack();
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.lblHints->text().contains(QStringLiteral("If the City is Hyderabad")); }))
      << w.lblHints->text().toStdString();
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("01/05/2024"));
  QTest::keyClick(w.cmbCity, Qt::Key_Return);
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("017:23"));
  program_.messages.shown.clear();
  ClickByHand(w.cmdGenerate);
  EXPECT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.Titled().join(u'\n').toStdString();
  ASSERT_TRUE(program_.state.CurrentChart);
  EXPECT_EQ(program_.state.CurrentChart->Person().PLOB(), QStringLiteral("Hyderabad"));
  EXPECT_EQ(program_.state.CurrentChart->Person().Day() + u'/' + program_.state.CurrentChart->Person().Month(),
            QStringLiteral("01/05"));
}

// Enter in the Name box loads only a person whose name begins with what the box shows: the
// rows found for "Q" before the hold are not those of "Quxley".
TEST_F(HeldFileTest, EnterLoadsOnlyAPersonTheBoxNames) {
  frmLogin& w = *program_.login;
  w.SelectMode(1);
  w.cmbPerson->setEditText(QString());
  QTest::keyClicks(w.cmbPerson, QStringLiteral("Q"));
  w.txtBDate->setText(QStringLiteral("09/09/1999"));
  {
    HeldFile held(File());
    QTest::keyClicks(w.cmbPerson, QStringLiteral("uxley"));
    held.Release();
  }
  QTest::keyClick(w.cmbPerson, Qt::Key_Return);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Quxley"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("09/09/1999"));
}

}  // namespace
