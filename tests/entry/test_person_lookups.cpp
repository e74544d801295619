// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's person look-ups: the name lists, typing and picking a name, and the
// couple's columns, driven as the user does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <initializer_list>
#include <utility>

#include "entry/EntryFixture.h"
#include "entry/PersonNameModel.h"
#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"

namespace {

// Puts people, countries or settings into the fixture's database and ini where a test needs its
// own, then calls Start, because the screen fills its lists and first person from what is stored
// by then. The tests reach the widgets through login_, send them keys, picks and clicks, and read
// the result back from the displayed fields, the hint label and, for writes, the database. Two
// ways of loading run through them: in the single frame a whole stored name fills as it is typed,
// while a partner's column waits for Enter. Messages land in messages_, and an answer must be
// queued there before the click that asks.
TEST_F(LookupTest, ALongPersonListIsCountedAtOnceAndEndAndHomeReachItsEnds) {
  const Database& db = *state_.MainDatabase();
  // One transaction holds the 600 inserts; outside it SQLite would commit each of them by itself.
  db.BeginTransaction();
  for (int k = 0; k < 600; ++k) {
    // LIMIT 1 keeps this to one new row a pass. Without it each pass would copy every Ram there is
    // and double their number.
    db.Execute(QStringLiteral("INSERT INTO Person SELECT * FROM Person WHERE Name = 'Ram' LIMIT 1"));
  }
  db.Commit();
  Start();
  frmLogin& w = *login_;
  auto* names = qobject_cast<PersonNameModel*>(w.cmbPerson->model());
  ASSERT_NE(names, nullptr);
  // Five people are stored to begin with, three of them in the boys' list and two in the girls'.
  // The 600 copies of Ram raise the first two counts to 605 and 603 and leave the girls at 2.
  EXPECT_EQ(w.cmbPerson->count(), 605);
  EXPECT_EQ(w.cmbBoyName->count(), 603);
  EXPECT_EQ(w.cmbGalName->count(), 2);

  // End in the drop-down goes to the last name and Home to the first, reading the pages at
  // either end only.
  main_->activateWindow();
  // Focus and keys reach the list dependably only in an active window, so the test stops here if
  // the window does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  w.cmbPerson->setFocus();
  w.cmbPerson->showPopup();
  QAbstractItemView* view = w.cmbPerson->view();
  // The drop-down may appear a little after showPopup returns; the keys wait until it is visible.
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
  QTest::keyClick(view, Qt::Key_End);
  // Rows count from 0, so the last of 605 is row 604.
  EXPECT_EQ(view->currentIndex().row(), 604);
  EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("Sita"));
  QTest::keyClick(view, Qt::Key_Home);
  EXPECT_EQ(view->currentIndex().row(), 0);
  EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("O'Brien"));
  // Checked after both jumps, so one bound covers the two ends. Walking through the rows between
  // them would read more pages than this.
  EXPECT_LE(names->PagesRead(), 2);
  w.cmbPerson->hidePopup();

  // Read from the end upwards and from the start downwards, each list holds its names in name
  // order, every stored row once.
  const QList<std::pair<QComboBox*, QString>> lists = {{w.cmbPerson, QString()},
                                                       {w.cmbBoyName, QStringLiteral("WHERE Sex = 1")},
                                                       {w.cmbGalName, QStringLiteral("WHERE Sex <> 1")}};
  for (const auto& [list, where] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    // Name alone cannot tell the 601 Rams or the two Sitas apart, so the rowid is joined to it. A
    // row shown twice or skipped then makes the lists differ. The rowid also settles the order
    // among equal names.
    const QStringList stored = Column(QStringLiteral("SELECT Name || '|' || rowid FROM Person %1 ORDER BY Name, rowid").arg(where));
    for (bool upwards : {true, false}) {
      // The lists are filled anew before each pass, so that the second direction does not lean on
      // what the first has read.
      w.FillPersonLists();
      // Sized beforehand, because the upward pass writes its last element first.
      QStringList shown(list->count());
      for (int k = 0; k < list->count(); ++k) {
        // With 605 names, upwards takes k = 0 to row 604 and k = 604 to row 0.
        const int row = upwards ? list->count() - 1 - k : k;
        shown[row] = list->itemText(row) + u'|' + list->itemData(row).toString();
      }
      EXPECT_EQ(shown, stored) << upwards;
    }
  }
}

// Walks the name box through what it can hold: a whole stored name, the first letters of one, an
// unknown name, nothing, and a name with an apostrophe. The fields loaded before each step are
// left in place, so an unchanged birth date shows that the step filled nothing.
TEST_F(LookupTest, TheFirstPersonByNameIsShownAndTypingANameFillsTheFrame) {
  Start();
  frmLogin& w = *login_;
  // Two people may share a name; both Sitas are listed.
  EXPECT_EQ(Items(w.cmbPerson), (QStringList{"O'Brien", "Ram", "Rama", "Sita", "Sita"}));
  EXPECT_EQ(Items(w.cmbBoyName), (QStringList{"O'Brien", "Ram", "Rama"}));
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Sita", "Sita"}));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("17/03/1965"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-01.00"));
  EXPECT_EQ(w.cmbTimeCorr->currentText(), QStringLiteral("DST"));

  // "Ram" fills Ram's row though "Rama" was stored first.
  Type(w.cmbPerson, QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("07.05"));
  EXPECT_TRUE(w.optAMPM[0]->isChecked());
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("028:08"));
  EXPECT_EQ(w.txtLongi->displayText(), QStringLiteral("077:13"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("New Delhi"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
  EXPECT_TRUE(w.optMF[0]->isChecked());
  // No correction stored: none shown.
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-00.00"));
  EXPECT_EQ(w.cmbTimeCorr->currentIndex(), 0);
  // The hint left is the country look-up's.
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is India, Press 'Enter' to update automatically."));

  // "Ra" is no whole name: it names Ram in the hint and fills nothing; Enter completes it
  // and loads Ram.
  Type(w.cmbPerson, QStringLiteral("Sita"));
  // Of the two Sitas, the one stored earlier is loaded. Her values also differ from Ram's, so the
  // next step can show that "Ra" leaves them alone; with Ram still loaded, a wrong fill would go
  // unnoticed.
  EXPECT_EQ(w.cmbTimeCorr->currentText(), QStringLiteral("Custom"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("+00.30"));
  EXPECT_TRUE(w.optMF[1]->isChecked());
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("18.40"));
  EXPECT_TRUE(w.optAMPM[1]->isChecked());
  Type(w.cmbPerson, QStringLiteral("Ra"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ra"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("22/11/1988"));
  // Both Ram and Rama begin with "Ra"; the hint offers the first in name order.
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the Person is 'Ram', Press 'Enter' to update automatically."));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));

  // A name that is not stored fills nothing, and Enter does nothing.
  Type(w.cmbPerson, QStringLiteral("Zed"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Zed is not in database, please don't forget to fill in Date, Time & "
                                               "Place of birth."));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Zed"));

  // Clearing the name fills nothing either; an apostrophe is typed like any letter.
  QTest::keyClicks(w.cmbPerson, QStringLiteral("\b\b\b"));
  EXPECT_EQ(w.cmbPerson->currentText(), QString());
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  Type(w.cmbPerson, QStringLiteral("O'B"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("O'B"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("17/03/1965"));
  // An unknown or unfinished name is told in the hint label and never by a message box.
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// Once the user has changed a field, typing a name fills nothing until the user asks for a load,
// by Enter or a pick from the list, or saves the change. The test sets up an edit, tries the ways
// of typing that must not lose it, then goes through each way that ends the protection.
TEST_F(LookupTest, TypingANameNeverOverwritesWhatTheUserChanged) {
  Start();
  frmLogin& w = *login_;
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  Type(w.cmbPerson, QStringLiteral("Ram"));
  ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  // The date edited by the keyboard.
  w.txtBDate->setFocus(Qt::TabFocusReason);
  w.txtBDate->selectAll();
  // Sent as keys because QLineEdit does not report setText as an edit by the user. The eight
  // digits show as 06/03/1981, the slashes being supplied by the field.
  QTest::keyClicks(w.txtBDate, QStringLiteral("06031981"));
  w.cmbPerson->setFocus(Qt::TabFocusReason);
  const QString edited = QStringLiteral("06/03/1981");
  ASSERT_EQ(w.txtBDate->displayText(), edited);
  const QString keptHint = QStringLiteral("The fields keep your changes. Press 'Enter' to load the stored details of "
                                          "'%1' in their place.");

  // A space typed and taken back, another stored name in full, the first letters of one:
  // the edited date stays.
  QTest::keyClick(w.cmbPerson, Qt::Key_End);
  QTest::keyClick(w.cmbPerson, Qt::Key_Space);
  QTest::keyClick(w.cmbPerson, Qt::Key_Backspace);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), edited);
  EXPECT_EQ(w.lblHints->text(), keptHint.arg(QStringLiteral("Ram")));
  Type(w.cmbPerson, QStringLiteral("Sita"));
  EXPECT_EQ(w.txtBDate->displayText(), edited);
  EXPECT_EQ(w.lblHints->text(), keptHint.arg(QStringLiteral("Sita")));
  // Leaving the name for the next field is no pick: it loads nothing either.
  QTest::keyClick(w.cmbPerson, Qt::Key_Tab);
  EXPECT_EQ(w.txtBDate->displayText(), edited);
  w.cmbPerson->setFocus(Qt::TabFocusReason);
  Type(w.cmbPerson, QStringLiteral("O'B"));
  EXPECT_EQ(w.txtBDate->displayText(), edited);
  // Part of a name gets the usual hint even while an edit is kept; the hint about kept changes
  // comes with a whole stored name.
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the Person is 'O'Brien', Press 'Enter' to update automatically."));
  // Enter loads the stored person over the edit; after that typing fills again.
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("17/03/1965"));
  Type(w.cmbPerson, QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));

  // Any field the user changes counts: the sex, the place picked, the correction chosen.
  for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
           [&w] { w.optMF[1]->click(); }, [&w] { Pick(w.cmbCity, QStringLiteral("Ujjain")); },
           [&w] { Pick(w.cmbTimeCorr, QStringLiteral("War Time")); },
           [&w] {
             // The letter shown is selected first, so that the typed one replaces it.
             w.TextNS->selectAll();
             QTest::keyClicks(w.TextNS, QStringLiteral("s"));
           }}) {
    // Each round begins with two typed names. Ram's date appearing in the assertion proves that no
    // change from the round before is still being protected.
    Type(w.cmbPerson, QStringLiteral("O'Brien"));
    Type(w.cmbPerson, QStringLiteral("Ram"));
    ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
    change();
    // Taken after the change, because picking a place or a correction may itself alter these
    // fields.
    const QString place = Place() + w.cmbCity->currentText() + w.cmbTimeCorr->currentText();
    Type(w.cmbPerson, QStringLiteral("O'Brien"));
    // The date itself was not touched: one changed field protects the whole frame.
    EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
    EXPECT_EQ(Place() + w.cmbCity->currentText() + w.cmbTimeCorr->currentText(), place);
    // A pick from the list loads, as Enter does.
    Pick(w.cmbPerson, QStringLiteral("O'Brien"));
    EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("17/03/1965"));
  }

  // Saved, the edit is the stored person: typing the name fills from it again.
  w.txtBDate->setFocus(Qt::TabFocusReason);
  w.txtBDate->selectAll();
  QTest::keyClicks(w.txtBDate, QStringLiteral("18031965"));
  // O'Brien is stored with another birth date, so Save asks before replacing him. This answer must
  // be waiting before the click, and that question is the one message counted below.
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(messages_.shown.size(), 1);
  Type(w.cmbPerson, QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  Type(w.cmbPerson, QStringLiteral("O'Brien"));
  // The new date comes back after Ram was loaded in between, so it is read from the stored row and
  // is not left over in the field.
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("18/03/1965"));
}

// With 0 stored, the hour decides: Ram's 07.05 selects the first button and O'Brien's 14.20 the
// second. The boy's column follows the same rule.
TEST_F(LookupTest, AStoredHalfOfTheDayOutsideAmAndPmFollowsTheHour) {
  // Done before Start, since O'Brien is loaded as the screen opens.
  state_.MainDatabase()->Execute(QStringLiteral("UPDATE Person SET AMPM = 0 WHERE Name IN ('Ram', 'O''Brien')"));
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Ram"));
  EXPECT_TRUE(w.optAMPM[0]->isChecked());
  Type(w.cmbPerson, QStringLiteral("O'Brien"));
  EXPECT_TRUE(w.optAMPM[1]->isChecked());
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("14.20"));
  w.SelectMode(2);
  EXPECT_EQ(w.cmbBoyName->currentText(), QStringLiteral("O'Brien"));
  EXPECT_TRUE(w.optBoyAMPM[1]->isChecked());
}

TEST_F(LookupTest, PastedNamesAreLookedUpAsTheyStand) {
  const Database& db = *state_.MainDatabase();
  db.Execute(QStringLiteral("INSERT INTO Person SELECT * FROM Person WHERE Name = 'Ram'"));
  // Picks out the copy just inserted, so Ram's own row keeps its name. The copy keeps his day and
  // month, and the year alone tells whose record is loaded.
  db.Execute(QStringLiteral("UPDATE Person SET Name = '50% [x]_y', Year = 1950 WHERE rowid = last_insert_rowid()"));
  // The first copy has been renamed by now, so Ram is again a single row and one row is copied.
  db.Execute(QStringLiteral("INSERT INTO Person SELECT * FROM Person WHERE Name = 'Ram'"));
  // This name fits "50% [x]_y" read as a LIKE pattern: % would take the second 0 and _ the z.
  // Loading 1951 instead of 1950 would show that the pasted text was used as a pattern.
  db.Execute(QStringLiteral("UPDATE Person SET Name = '500 [x]zy', Year = 1951 WHERE rowid = last_insert_rowid()"));
  // Two spellings that differ by one accent get different GMT differences, so the value filled in
  // tells which country was found.
  db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Cote d''Ivoire', '+01.00'), (?, '+00.00')"),
             {QString::fromUtf8("Côte d'Ivoire")});
  Start();
  frmLogin& w = *login_;
  // Empties the box, then pastes through the clipboard, so the name arrives in one change and not
  // letter by letter.
  auto paste = [](QComboBox* list, const QString& text) {
    list->setEditText(QString());
    QApplication::clipboard()->setText(text);
    list->lineEdit()->paste();
  };
  paste(w.cmbPerson, QStringLiteral("50% [x]_y"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1950"));
  paste(w.cmbPerson, QStringLiteral("O'Brien"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("17/03/1965"));
  paste(w.cmbCountry, QString::fromUtf8("Côte d'Ivoire"));
  // The unaccented spelling would have given +01.00.
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_EQ(w.lblHints->text(), QString::fromUtf8("If the country is Côte d'Ivoire, Press 'Enter' to update "
                                                  "automatically."));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, ThePartnersAreFilledFromTheirStoredRecords) {
  Start();
  frmLogin& w = *login_;
  // Mode 2 shows the couple. Each column opens with the first name of its own list, O'Brien for
  // the boy and the earlier Sita for the girl.
  w.SelectMode(2);
  EXPECT_EQ(w.cmbBoyName->currentText(), QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBoyDate->displayText(), QStringLiteral("17/03/1965"));
  EXPECT_EQ(w.cmbBoyTCorr->currentText(), QStringLiteral("DST"));
  EXPECT_EQ(w.cmbGalName->currentText(), QStringLiteral("Sita"));
  EXPECT_EQ(w.txtGalDate->displayText(), QStringLiteral("22/11/1988"));
  EXPECT_EQ(w.cmbGalTCorr->currentText(), QStringLiteral("Custom"));
  EXPECT_EQ(w.txtGalTCorr->displayText(), QStringLiteral("+00.30"));
  EXPECT_TRUE(w.optGalAMPM[1]->isChecked());
  EXPECT_EQ(w.txtGalTime->displayText(), QStringLiteral("18.40"));

  // Typing a stored name fills nothing; Enter completes it and fills the column.
  Type(w.cmbBoyName, QStringLiteral("Ram"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the Person is 'Ram', Press 'Enter' to update automatically."));
  EXPECT_EQ(w.txtBoyDate->displayText(), QStringLiteral("17/03/1965"));
  Enter(w.cmbBoyName);
  EXPECT_EQ(w.cmbBoyName->currentText(), QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBoyDate->displayText(), QStringLiteral("05/03/1980"));
  EXPECT_EQ(w.txtBoyTime->displayText(), QStringLiteral("07.05"));
  EXPECT_EQ(w.txtBoyLatti->displayText(), QStringLiteral("028:08"));
  EXPECT_EQ(w.txtBoyLongi->displayText(), QStringLiteral("077:13"));
  EXPECT_EQ(w.cmbBoyPlace->currentText(), QStringLiteral("New Delhi"));
  EXPECT_EQ(w.cmbBoyCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(w.txtBoyTCorr->displayText(), QStringLiteral("-00.00"));
  EXPECT_EQ(w.cmbBoyTCorr->currentIndex(), 0);

  // The girl's country refills her places and her first place fills her column alone.
  const QString single = Place() + w.cmbCountry->currentText();
  Pick(w.cmbGalCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(Items(w.cmbGalPlace), QStringList{"Hyderabad"});
  EXPECT_EQ(w.txtGalLatti->displayText(), QStringLiteral("025:24"));
  EXPECT_EQ(w.txtGalLongi->displayText(), QStringLiteral("068:23"));
  EXPECT_EQ(w.cmbGalCountry->currentText(), QStringLiteral("Pakistan"));
  EXPECT_EQ(w.txtGalGMT->displayText(), QStringLiteral("+05.00"));
  EXPECT_EQ(Place() + w.cmbCountry->currentText(), single);

  // Places of the couple: Enter completes within the partner's country, keeping the GMT.
  Type(w.cmbBoyPlace, QStringLiteral("ujj"));
  Enter(w.cmbBoyPlace);
  EXPECT_EQ(w.cmbBoyPlace->currentText(), QStringLiteral("Ujjain"));
  EXPECT_EQ(w.txtBoyLatti->displayText(), QStringLiteral("023:11"));
  EXPECT_EQ(w.txtBoyGMT->displayText(), QStringLiteral("+05.30"));
  // The hint says what Enter did, no longer what it would do.
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Ujjain, India: its latitude, longitude and GMT difference are filled in."));
  Pick(w.cmbGalPlace, QStringLiteral("Hyderabad"));
  EXPECT_EQ(w.txtGalLatti->displayText(), QStringLiteral("025:24"));

  // Focus from a click: the boy's name is selected whole, the girl's is not.
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  w.cmbBoyName->setFocus(Qt::MouseFocusReason);
  // Runs the pending events first, so that anything the focus change has posted is done before the
  // selection is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(w.cmbBoyName->lineEdit()->selectedText(), QStringLiteral("Ram"));
  w.cmbGalName->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.cmbGalName->lineEdit()->selectedText(), QString());
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// An empty boys' list must not keep the girl's column from being filled, nor bring up a message.
// Both the delete and the ini come before Start, which opens the screen straight in marriage mode.
TEST_F(LookupTest, MarriageModeWithGirlsButNoBoysStoredShowsTheGirl) {
  state_.MainDatabase()->Execute(QStringLiteral("DELETE FROM Person WHERE Sex = 1"));
  WriteIni(QStringLiteral("[Vantrel]\nSelLang=0\nStartMode=Marr\n"));
  Start();
  frmLogin& w = *login_;
  EXPECT_EQ(state_.ReportMode, 2);
  EXPECT_EQ(w.cmbBoyName->count(), 0);
  EXPECT_EQ(w.txtGalDate->displayText(), QStringLiteral("22/11/1988"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, PictureOfTheScreenWithItsListsAndToolbar) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Sita"));
  // Eight actions but six tips: the other two are separators, which the loop leaves out.
  EXPECT_EQ(w.tbTools->actions().size(), 8);
  QStringList tips;
  for (QAction* action : w.tbTools->actions()) {
    if (!action->isSeparator()) tips << action->toolTip();
  }
  EXPECT_EQ(tips, (QStringList{"Save Person To Database", "Delete Person From Database", "Save Person To File",
                               "Get Person From File", "Save Database To File", "Merge Database From File"}));
  SavePicture(login_, QStringLiteral("entry-persons"));
  w.SelectMode(2);
  SavePicture(login_, QStringLiteral("entry-persons-marriage"));
  // Measured after SelectMode(2), so the limit is put to the layout with the couple's columns.
  EXPECT_LE(w.width(), 800);
  EXPECT_LE(w.height(), 480);
}

}  // namespace
