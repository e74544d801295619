// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups, person store and exchange files, driven as the user does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "engine/config/StringTable.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "entry/FileDialogs.h"
#include "entry/PersonNameModel.h"
#include "entry/frmLogin.h"
#include "pages/general/frmPage1.h"
#include "persons/Atlas.h"
#include "persons/NameRule.h"
#include "persons/EntryLookups.h"
#include "persons/LookupFixture.h"
#include "persons/PersonExchange.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/HostileExchangeFiles.h"
#include "support/MainWindow.h"
#include "support/PlaceNames.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/SqlColumn.h"

namespace {

// Answers the file dialogs as a user would, and notes what each offered.
class AnsweringFileDialogs : public FileDialogs {
 public:
  QString SaveFileName(QWidget*, const Request& request) override { return Answer(request, QStringLiteral("save")); }
  QString OpenFileName(QWidget*, const Request& request) override { return Answer(request, QStringLiteral("open")); }

  QString answer;  // empty: Cancel
  QStringList asked;

 private:
  QString Answer(const Request& r, const QString& kind) {
    asked << QStringList{kind, r.title, r.filter, r.fileName, r.defaultSuffix}.join(u'|');
    return answer;
  }
};

class EntryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"EPHE/COMMON/LANGS.Dat", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/COMMON/ExpTemp.ZVP"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    WriteIni(QStringLiteral("[Vantrel]\nSelLang=0\nStartMode=Horo\n"));
  }

  void Start() {
    login_ = new frmLogin(frmLogin::Neighbours{&settingsWindows_, &print_, &files_});
    navigation_ = std::make_unique<TopicNavigation>(*login_);
    main_ = OpenMainWindow(login_, *navigation_, print_, settingsWindows_);
  }
  void WriteIni(const QString& text) {
    program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
    QFile ini(program_.Path(QStringLiteral("EPHE/INIFILES/GENDAT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text.toUtf8());
  }

  // Typing into a look-up list, key by key, from an empty text. The keys go to the list, as
  // the keyboard's do: the list holds the focus for its line.
  static void Type(QComboBox* list, const QString& text) {
    list->setEditText(QString());
    QTest::keyClicks(list, text);
  }
  static void Enter(QComboBox* list) { QTest::keyClick(list, Qt::Key_Return); }
  // Picking an entry from the drop-down.
  static void Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  QStringList Column(const QString& sql) const { return ::Column(*state_.MainDatabase(), sql); }
  void Click(const char* key) {
    for (QAction* action : login_->tbTools->actions()) {
      if (action->objectName() == QLatin1String(key)) {
        action->trigger();
        return;
      }
    }
    FAIL() << "no button " << key;
  }
  // Where the single frame's place stands: latitude, longitude and GMT difference.
  QString Place() const {
    const frmLogin& w = *login_;
    return QStringList{w.txtLati->displayText() + u' ' + w.TextNS->text(),
                       w.txtLongi->displayText() + u' ' + w.TextEW->text(), w.txtGMT->displayText()}
        .join(QStringLiteral(", "));
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  InactivePrintServices print_;
  InactiveSettingsWindows settingsWindows_;
  AnsweringFileDialogs files_;
  frmLogin* login_ = nullptr;  // owned by the main window's work area
  std::unique_ptr<TopicNavigation> navigation_;
  std::unique_ptr<mdiMother> main_;
};

// The few persons, places and countries of lookups/.
class LookupTest : public EntryFixture {
 protected:
  void SetUp() override {
    EntryFixture::SetUp();
    state_.SetMainDatabase(std::make_unique<Database>(LookupDatabase()));
  }
};

// ---- Persons ----

TEST_F(LookupTest, ALongPersonListIsCountedAtOnceAndEndAndHomeReachItsEnds) {
  const Database& db = *state_.MainDatabase();
  db.BeginTransaction();
  for (int k = 0; k < 600; ++k) {
    db.Execute(QStringLiteral("INSERT INTO Person SELECT * FROM Person WHERE Name = 'Ram' LIMIT 1"));
  }
  db.Commit();
  Start();
  frmLogin& w = *login_;
  auto* names = qobject_cast<PersonNameModel*>(w.cmbPerson->model());
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(w.cmbPerson->count(), 605);
  EXPECT_EQ(w.cmbBoyName->count(), 603);
  EXPECT_EQ(w.cmbGalName->count(), 2);

  // End in the drop-down goes to the last name and Home to the first, reading the pages at
  // either end only.
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  w.cmbPerson->setFocus();
  w.cmbPerson->showPopup();
  QAbstractItemView* view = w.cmbPerson->view();
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(view->currentIndex().row(), 604);
  EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("Sita"));
  QTest::keyClick(view, Qt::Key_Home);
  EXPECT_EQ(view->currentIndex().row(), 0);
  EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("O'Brien"));
  EXPECT_LE(names->PagesRead(), 2);
  w.cmbPerson->hidePopup();

  // Read from the end upwards and from the start downwards, each list holds its names in name
  // order, every stored row once.
  const QList<std::pair<QComboBox*, QString>> lists = {{w.cmbPerson, QString()},
                                                       {w.cmbBoyName, QStringLiteral("WHERE Sex = 1")},
                                                       {w.cmbGalName, QStringLiteral("WHERE Sex <> 1")}};
  for (const auto& [list, where] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    const QStringList stored = Column(QStringLiteral("SELECT Name || '|' || rowid FROM Person %1 ORDER BY Name, rowid").arg(where));
    for (bool upwards : {true, false}) {
      w.FillPersonLists();
      QStringList shown(list->count());
      for (int k = 0; k < list->count(); ++k) {
        const int row = upwards ? list->count() - 1 - k : k;
        shown[row] = list->itemText(row) + u'|' + list->itemData(row).toString();
      }
      EXPECT_EQ(shown, stored) << upwards;
    }
  }
}

TEST_F(LookupTest, TheFirstPersonByNameIsShownAndTypingANameFillsTheFrame) {
  Start();
  frmLogin& w = *login_;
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
  EXPECT_EQ(w.cmbTimeCorr->currentText(), QStringLiteral("Custom"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("+00.30"));
  EXPECT_TRUE(w.optMF[1]->isChecked());
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("18.40"));
  EXPECT_TRUE(w.optAMPM[1]->isChecked());
  Type(w.cmbPerson, QStringLiteral("Ra"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ra"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("22/11/1988"));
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
  EXPECT_TRUE(messages_.shown.isEmpty());
}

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
             w.TextNS->selectAll();
             QTest::keyClicks(w.TextNS, QStringLiteral("s"));
           }}) {
    Type(w.cmbPerson, QStringLiteral("O'Brien"));
    Type(w.cmbPerson, QStringLiteral("Ram"));
    ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
    change();
    const QString place = Place() + w.cmbCity->currentText() + w.cmbTimeCorr->currentText();
    Type(w.cmbPerson, QStringLiteral("O'Brien"));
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
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(messages_.shown.size(), 1);
  Type(w.cmbPerson, QStringLiteral("Ram"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("05/03/1980"));
  Type(w.cmbPerson, QStringLiteral("O'Brien"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("18/03/1965"));
}

TEST_F(LookupTest, AStoredHalfOfTheDayOutsideAmAndPmFollowsTheHour) {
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
  db.Execute(QStringLiteral("UPDATE Person SET Name = '50% [x]_y', Year = 1950 WHERE rowid = last_insert_rowid()"));
  db.Execute(QStringLiteral("INSERT INTO Person SELECT * FROM Person WHERE Name = 'Ram'"));
  db.Execute(QStringLiteral("UPDATE Person SET Name = '500 [x]zy', Year = 1951 WHERE rowid = last_insert_rowid()"));
  db.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Cote d''Ivoire', '+01.00'), (?, '+00.00')"),
             {QString::fromUtf8("Côte d'Ivoire")});
  Start();
  frmLogin& w = *login_;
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
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_EQ(w.lblHints->text(), QString::fromUtf8("If the country is Côte d'Ivoire, Press 'Enter' to update "
                                                  "automatically."));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// ---- Places and countries ----

TEST_F(LookupTest, PlacesAreLookedUpInTheCountryShown) {
  Start();
  frmLogin& w = *login_;
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Items(w.cmbCountry), (QStringList{"Atlantis", "India", "Pakistan"}));
  EXPECT_EQ(Items(w.cmbCity), (QStringList{"Hyderabad", "Ujjain"}));
  const QString before = Place();

  // Typing only hints.
  Type(w.cmbCity, QStringLiteral("Hyd"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Hyderabad, Press 'Enter' to update automatically."));
  EXPECT_EQ(Place(), before);
  Type(w.cmbCity, QStringLiteral("Kochi"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Kochi is not in database, you'll have to provide Longitude & "
                                               "Latitude manually."));
  EXPECT_EQ(Place(), before);

  Pick(w.cmbCity, QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("017:23 N, 078:27 E, +05.30"));
  Type(w.cmbCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.00"));
  Pick(w.cmbCity, QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("025:24 N, 068:23 E, +05.00"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Pakistan"));

  // Enter completes a place of the country shown and takes the country's GMT difference.
  Pick(w.cmbCountry, QStringLiteral("India"));
  state_.MainDatabase()->Execute(QStringLiteral("UPDATE Country SET GMTDIF = '+05.31' WHERE Name = 'India'"));
  Type(w.cmbCity, QStringLiteral("Ujj"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.31"));
  // A place of another country is not completed.
  Type(w.cmbCity, QStringLiteral("Lahore"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Lahore"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.31"));
  // A place picked from the list that is no place of the country shown: the coordinates go
  // back to nothing.
  Type(w.cmbCountry, QStringLiteral("Pakistan"));
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("000:00 N, 000:00 E, +05.00"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Ujjain is not in database, you'll have to provide Longitude & "
                                               "Latitude manually."));
}

TEST_F(LookupTest, CountriesSetTheDifferenceAndRefillThePlaces) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbCountry, QStringLiteral("Atl"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is Atlantis, Press 'Enter' to update automatically."));
  const QString place = w.txtLati->displayText() + w.txtLongi->displayText();
  Pick(w.cmbCountry, QStringLiteral("Atlantis"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("-00.00"));
  EXPECT_EQ(w.cmbCity->count(), 0);
  EXPECT_EQ(w.cmbCity->currentText(), QString());
  EXPECT_EQ(w.txtLati->displayText() + w.txtLongi->displayText(), place);

  Pick(w.cmbCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(Items(w.cmbCity), QStringList{"Hyderabad"});
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("025:24 N, 068:23 E, +05.00"));

  // A "[" looks nothing up: not even the hint changes.
  const QString hint = w.lblHints->text();
  QTest::keyClicks(w.cmbCountry, QStringLiteral("["));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Pakistan["));
  EXPECT_EQ(w.lblHints->text(), hint);
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.00"));

  Type(w.cmbCountry, QStringLiteral("Narnia"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Narnia is not in database, you'll have to provide GMT Difference "
                                               "manually."));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  // Enter completes a country and lists its places.
  Type(w.cmbCountry, QStringLiteral("ind"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Items(w.cmbCity), (QStringList{"Hyderabad", "Ujjain"}));
  EXPECT_EQ(Place(), QStringLiteral("017:23 N, 078:27 E, +05.30"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// A country typed with other letters than stored, any letter, is that country: its
// difference, its name on Enter and its places, those stored under other letters too.
TEST_F(LookupTest, ACountryIsFoundWhateverTheCaseOfItsLetters) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString lower = QString::fromUtf8("\u00e9staland");
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+02.00')"), {lower});
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                                              "('Tartu', '05823', 'N', 'E', ?, '02643', '+02.00')"),
                               {upper});
  Start();
  frmLogin& w = *login_;
  Type(w.cmbCountry, upper.left(3));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+02.00"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is %1, Press 'Enter' to update automatically.").arg(lower));
  Enter(w.cmbCountry);
  EXPECT_EQ(Items(w.cmbCity), QStringList{"Tartu"});
  // Its first place is picked, and writes the country as the list spells it.
  EXPECT_EQ(w.cmbCountry->currentText(), lower);
  EXPECT_EQ(Place(), QStringLiteral("058:23 N, 026:43 E, +02.00"));
  Type(w.cmbCity, QStringLiteral("tar"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Tartu, Press 'Enter' to update automatically."));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// ---- The couple ----

TEST_F(LookupTest, ThePartnersAreFilledFromTheirStoredRecords) {
  Start();
  frmLogin& w = *login_;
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
  Pick(w.cmbGalPlace, QStringLiteral("Hyderabad"));
  EXPECT_EQ(w.txtGalLatti->displayText(), QStringLiteral("025:24"));

  // Focus from a click: the boy's name is selected whole, the girl's is not.
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  w.cmbBoyName->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.cmbBoyName->lineEdit()->selectedText(), QStringLiteral("Ram"));
  w.cmbGalName->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.cmbGalName->lineEdit()->selectedText(), QString());
  EXPECT_TRUE(messages_.shown.isEmpty());
}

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

// ---- The person store ----

TEST_F(LookupTest, SaveAddsOrOverwritesAndDeleteTakesOneRow) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Gita"));
  w.txtBDate->setText(QStringLiteral("09/10/1991"));
  w.txtBTime->setText(QStringLiteral("21.47"));
  w.optMF[1]->click();
  Click("Save");
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Gita"));
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Gita", "Sita", "Sita"}));
  EXPECT_EQ(w.cmbPerson->count(), 6);
  EXPECT_EQ(Column(QStringLiteral("SELECT Day || '/' || Hour || '.' || Minutes || ' ' || seconds FROM Person "
                                  "WHERE Name = 'Gita'")),
            QStringList{"9/21.47 0"});

  // A stored name: its first row is overwritten, none is added (the user said Yes).
  Type(w.cmbPerson, QStringLiteral("Sita"));
  w.txtBTime->setText(QStringLiteral("18.45"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(Column(QStringLiteral("SELECT Minutes FROM Person WHERE Name = 'Sita' ORDER BY rowid")),
            (QStringList{"45", "15"}));
  EXPECT_EQ(w.cmbPerson->count(), 6);

  // Delete: one Sita goes, the other stays listed (the user said Yes).
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  EXPECT_EQ(w.cmbPerson->currentText(), QString());
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM Person WHERE Name = 'Sita'")), QStringList{"Pakistan"});
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Gita", "Sita"}));
  // An unknown name: nothing at all.
  w.lblHints->setText(QStringLiteral("as it was"));
  Type(w.cmbPerson, QStringLiteral("Zed"));
  w.lblHints->setText(QStringLiteral("as it was"));
  Click("Delete");
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("as it was"));
  EXPECT_EQ(w.cmbPerson->count(), 5);

  // The last person: the lists empty and the fields take their empty values.
  state_.MainDatabase()->Execute(QStringLiteral("DELETE FROM Person WHERE Name <> 'Ram'"));
  Type(w.cmbPerson, QStringLiteral("Ram"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(w.cmbPerson->count() + w.cmbBoyName->count() + w.cmbGalName->count(), 0);
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("00.00"));
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("000:00"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, SavingOverAnotherBirthAndDeletingAskFirst) {
  Start();
  frmLogin& w = *login_;
  login_->SetClock([] { return QDateTime(QDate(2024, 3, 10), QTime(13, 5)); });
  const QString ramsBirth = QStringLiteral("SELECT Day || '/' || Month || '/' || Year || ' ' || Hour || '.' || Minutes "
                                           "FROM Person WHERE Name = 'Ram'");
  auto question = [this](int k) {
    const MessageSink::Message& m = messages_.shown.at(k);
    return QStringList{m.title, m.text, m.icon == MessageSink::Icon::Question ? "?" : "no question",
                       m.buttons == MessageSink::Buttons::YesNo ? "Yes/No" : "other buttons"};
  };

  // Saved again with the same birth (the sex may change): nothing to ask.
  Type(w.cmbPerson, QStringLiteral("Ram"));
  w.optMF[1]->click();
  Click("Save");
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Sex FROM Person WHERE Name = 'Ram'")), QStringList{"2"});

  // Cast for Now over the loaded person, back to the entry screen, Save: asked, and No
  // keeps the stored birth.
  w.cmdNowCast_Click();
  ASSERT_FALSE(w.IsShown()) << "the report opened";
  main_->mnuEntry_Click();
  ASSERT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ram"));
  ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("10/03/2024"));
  messages_.answers = {MessageSink::Choice::No};
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(question(0), (QStringList{"Replace Person", "Ram is stored with another birth date, time or place. Replace it?",
                                      "?", "Yes/No"}));
  EXPECT_EQ(Column(ramsBirth), QStringList{"5/3/1980 7.5"});
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
  // Yes replaces it.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Column(ramsBirth), QStringList{"10/3/2024 13.5"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));

  // Another place alone is another birth too.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::No};
  w.txtLati->setText(QStringLiteral("019:04"));
  Click("Save");
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Column(QStringLiteral("SELECT LatDeg FROM Person WHERE Name = 'Ram'")), QStringList{"28"});

  // Delete asks first: No keeps the person, Yes deletes it.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::No};
  w.lblHints->setText(QStringLiteral("as it was"));
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(question(0), (QStringList{"Delete Person", "Delete Ram from the database?", "?", "Yes/No"}));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ram'")), QStringList{"1"});
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("as it was"));
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ram'")), QStringList{"0"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  // A name that is not stored: no question.
  messages_.shown.clear();
  Type(w.cmbPerson, QStringLiteral("Zed"));
  Click("Delete");
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, ApostrophesAreTypedSavedAndFoundAgain) {
  // A place is kept in a listed country only.
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Cote d''Ivoire', '+00.00')"));
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Siobhan O'Connor"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Siobhan O'Connor"));
  w.txtBDate->setText(QStringLiteral("02/09/1990"));
  w.txtBTime->setText(QStringLiteral("16.20"));
  Type(w.cmbCountry, QStringLiteral("Cote d'Ivoire"));
  Type(w.cmbCity, QStringLiteral("Coeur d'Alene"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Coeur d'Alene"));
  w.txtLati->setText(QStringLiteral("047:41"));
  w.txtLongi->setText(QStringLiteral("116:47"));
  w.TextEW->setText(QStringLiteral("W"));
  w.txtGMT->setText(QStringLiteral("-08.00"));
  w.optMF[1]->click();
  Click("Save");
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Name || '|' || City || '|' || Country FROM Person WHERE Name LIKE '%''%'")),
            (QStringList{"O'Brien|Ujjain|India", "Siobhan O'Connor|Coeur d'Alene|Cote d'Ivoire"}));
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Coeur d''Alene'")), QStringList{"Cote d'Ivoire"});

  // Found again by typing the name, apostrophe and all.
  Type(w.cmbPerson, QStringLiteral("Ram"));
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("New Delhi"));
  Type(w.cmbPerson, QStringLiteral("Siobhan O'C"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("02/09/1990"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Coeur d'Alene"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Cote d'Ivoire"));
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Siobhan O'Connor", "Sita", "Sita"}));
}

TEST_F(LookupTest, AFieldThatCannotBeStoredIsToldAndNothingIsWritten) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Ram"));
  w.txtBDate->setText(QString());
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Date"));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
  EXPECT_EQ(Column(QStringLiteral("SELECT Year FROM Person WHERE Name = 'Ram'")), QStringList{"1980"});
  // The screen goes on: a good date saves (over Ram's other date, the user said Yes).
  w.txtBDate->setText(QStringLiteral("05/03/1981"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(Column(QStringLiteral("SELECT Year FROM Person WHERE Name = 'Ram'")), QStringList{"1981"});
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Replace Person"));
}

TEST_F(LookupTest, SaveCityKeepsThePlaceOfItsCountry) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  w.txtLati->setText(QStringLiteral("023:12"));
  w.cmdAdHorCity->click();
  EXPECT_EQ(Column(QStringLiteral("SELECT Lat FROM City WHERE City = 'Ujjain'")), QStringList{"02312"});

  Pick(w.cmbCountry, QStringLiteral("Pakistan"));
  w.txtLati->setText(QStringLiteral("025:23"));
  w.cmdAdHorCity->click();
  EXPECT_EQ(Column(QStringLiteral("SELECT Country || ' ' || Lat FROM City WHERE City = 'Hyderabad' ORDER BY rowid")),
            (QStringList{"India 01723", "Pakistan 02523"}));
  // A new place of the country is added, and found again.
  Type(w.cmbCity, QStringLiteral("Larkana"));
  w.txtLati->setText(QStringLiteral("027:33"));
  w.txtLongi->setText(QStringLiteral("068:13"));
  w.cmdAdHorCity->click();
  Type(w.cmbCity, QStringLiteral("Lark"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Larkana"));
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("027:33"));

  // A place without a name is not kept.
  Type(w.cmbCity, QString());
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")), QStringList{"4"});
}

// The place is kept under the listed country the box names, however its letters are cased or
// composed, and a place it updates keeps that country's own name; a box that names no listed
// country keeps nothing and says what to do.
TEST_F(LookupTest, APlaceIsSavedUnderTheListedCountryTheBoxNames) {
  const QString ivoire = QString::fromUtf8("C\u00d4TE D'IVOIRE");
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('ITALY', '+01.00'), (?, '+00.00')"),
                               {ivoire});
  Start();
  frmLogin& w = *login_;
  const QString unlisted = QStringLiteral(
      "Lemuria is not a listed country, so the place was not saved. Please choose a country from the Country list, "
      "or add this one under Options > Country first.");
  struct Case {
    const char* country;
    const char* place;
    const char* stored;  // the City row's place and country; nothing when refused
    QString told;        // what the refusal says (in part)
  };
  for (const Case& c : {Case{"italy", "Roma", "Roma|ITALY", {}}, Case{"  Italy ", " Milano", "Milano|ITALY", {}},
                        Case{"c\u00f4te d'ivoire", "Abidjan", "Abidjan|C\u00d4TE D'IVOIRE", {}},
                        Case{"Co\u0302te d'Ivoire", "Bouake\u0301", "Bouak\u00e9|C\u00d4TE D'IVOIRE", {}},
                        Case{"INDIA", "Ujjain", "Ujjain|India", {}},
                        Case{"Lemuria", "Kumari", nullptr, unlisted},
                        Case{"", "Nowhere", nullptr, QStringLiteral("No country is chosen")},
                        Case{" ", "Nowhere", nullptr, QStringLiteral("No country is chosen")},
                        Case{"India", "Del\u200bhi", nullptr, QStringLiteral("U+200B")}}) {
    SCOPED_TRACE(c.country);
    messages_.shown.clear();
    const QString place = NameRule::Stored(QString::fromUtf8(c.place));
    w.cmbCountry->setEditText(QString::fromUtf8(c.country));
    w.cmbCity->setEditText(QString::fromUtf8(c.place));
    w.txtLati->setText(QStringLiteral("041:54"));
    w.cmdAdHorCity->click();
    QSqlQuery rows = state_.MainDatabase()->Execute(
        QStringLiteral("SELECT City || '|' || Country || '|' || Lat FROM City WHERE City = ?"), {place});
    QStringList stored;
    while (rows.next()) stored << rows.value(0).toString();
    if (c.stored) {
      EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
      EXPECT_EQ(stored, QStringList{QString::fromUtf8(c.stored) + QStringLiteral("|04154")});
    } else {
      EXPECT_EQ(stored, QStringList()) << "a place kept under a country not listed";
      ASSERT_EQ(messages_.shown.size(), 1);
      EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
      EXPECT_TRUE(messages_.shown[0].text.contains(c.told)) << messages_.shown[0].text.toStdString();
    }
  }
  // No zone is taken from an empty box: the first country's is not the place's.
  Type(w.cmbCountry, QStringLiteral("x"));
  w.txtGMT->setText(QStringLiteral("+05.30"));
  QTest::keyClick(w.cmbCountry, Qt::Key_Backspace);
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QString());
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
  EXPECT_FALSE(state_.MainAtlas()->CountryBeginningWith(QString()));
  EXPECT_FALSE(state_.MainAtlas()->CountryBeginningWith(QStringLiteral("  ")));
}

// The Options window stays open beside the entry screen: a country renamed or deleted there,
// or anywhere else, through the atlas both windows call, shows in the country boxes of every
// frame at once, a box that showed the old name (in any letters) shows the new one with its
// places, and a place saved then goes under it.
TEST_F(LookupTest, TheCountryBoxesFollowEveryWriteToTheAtlas) {
  Start();
  frmLogin& w = *login_;
  w.cmbCountry->setEditText(QStringLiteral("india"));
  w.cmbBoyCountry->setEditText(QStringLiteral("India"));
  w.cmbGalCountry->setEditText(QStringLiteral("Atlantis"));
  Atlas& atlas = *state_.MainAtlas();
  ASSERT_FALSE(atlas.ChangeCountry(atlas.CountryNamed(QStringLiteral("India"))->key, QStringLiteral("Bharat"),
                                   QStringLiteral("+05.30"))
                   .refusal);
  ASSERT_FALSE(atlas.DeleteCountry(atlas.CountryNamed(QStringLiteral("Atlantis"))->key).refusal);

  for (QComboBox* list : {w.cmbCountry, w.cmbBoyCountry, w.cmbGalCountry}) {
    EXPECT_EQ(Items(list), (QStringList{"Bharat", "Pakistan"})) << list->objectName().toStdString();
  }
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Bharat"));
  EXPECT_EQ(w.cmbBoyCountry->currentText(), QStringLiteral("Bharat"));
  // A deleted country's name stays as the user sees it.
  EXPECT_EQ(w.cmbGalCountry->currentText(), QStringLiteral("Atlantis"));
  for (QComboBox* list : {w.cmbCity, w.cmbBoyPlace, w.cmbGalPlace}) {
    EXPECT_EQ(Items(list), (QStringList{"Hyderabad", "Ujjain"})) << list->objectName().toStdString();
  }
  Type(w.cmbCity, QStringLiteral("ujj"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Ujjain, Press 'Enter' to update automatically."));

  Type(w.cmbCity, QStringLiteral("Stalepur"));
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"Bharat"});
  w.cmbCountry->setEditText(QStringLiteral("Atlantis"));
  Type(w.cmbCity, QStringLiteral("Poseidonis"));
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Atlantis is not a listed country")));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Poseidonis'")), QStringList{"0"});
}

// ---- Exchange files ----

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
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString() + q.value(1).toString() + q.value(2).toString() + q.value(3).toString(),
              QStringLiteral("Uma471972"));
    EXPECT_EQ(q.value(4).toString() + q.value(5).toString(), QStringLiteral("-01.001"));
    EXPECT_FALSE(q.next());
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
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 5);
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
                           "row 4: column Year: 1 is outside the years 1900 to 2399")
                .arg(QDir::toNativeSeparators(files_.answer)));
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

// ---- The atlas, as a new user meets it ----

class AtlasEntryTest : public EntryFixture {
 protected:
  void SetUp() override {
    EntryFixture::SetUp();
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  }

  // What a progress window showed when the user pressed its Cancel.
  struct Cancelled {
    int maximum = 0;
    int at = -1;
  };
  // Clicks the toolbar button, and presses Cancel in the progress window of that name once it
  // has shown a page of persons done.
  Cancelled ClickAndCancelAfterAPage(const char* key, const char* window) {
    Cancelled seen;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      auto* progress = login_->window()->findChild<QProgressDialog*>(QString::fromLatin1(window));
      if (!progress || !progress->isVisible() || seen.at >= 0 || progress->value() < 2048) return;
      seen.maximum = progress->maximum();
      seen.at = progress->value();
      progress->cancel();
    });
    watcher.start();
    Click(key);
    return seen;
  }

  // The screen's two writes of the main database, the person Save and the place Save, each
  // run once: each shows one message under its title, whose text `check` reads.
  void EachSaveTells(const std::function<void(const QString& text)>& check) {
    const std::pair<std::function<void()>, const char*> saves[] = {
        {[&] { Click("Save"); }, "Person Not Saved"}, {[&] { login_->cmdAdHorCity->click(); }, "Place Not Saved"}};
    for (const auto& [step, title] : saves) {
      messages_.shown.clear();
      step();
      ASSERT_EQ(messages_.shown.size(), 1) << title;
      EXPECT_EQ(messages_.shown[0].title, QString::fromLatin1(title));
      check(messages_.shown[0].text);
    }
  }
};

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

// A new user saves a first person at the place the screen opens with, and deletes it: the
// place and country go with the coordinates, in every frame, so the next birth typed is cast
// under no place rather than under that one at 0 N 0 E.
// Another program renames the country after the screen showed it: the place's Save stores
// under the row the box stands for, renamed, never under the old name nor refused as unlisted,
// and every box that showed the old name shows the new one once the atlas has seen the rename.
TEST_F(AtlasEntryTest, ACountryAnotherProgramRenamedReachesTheBoxesAndSaveActsOnIt) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbBoyCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Stalepur"));
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
  RenameCountryElsewhere(state_.MainDatabase()->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"Bharat"});
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Country WHERE Name = 'India'")), QStringList{"0"});
  // The save read the rename in; the atlas tells it once the event loop runs.
  QCoreApplication::processEvents();
  for (QComboBox* box : {w.cmbCountry, w.cmbBoyCountry}) {
    EXPECT_EQ(box->currentText(), QStringLiteral("Bharat")) << box->objectName().toStdString();
  }
  Type(w.cmbCity, QStringLiteral("Ujj"));
  Enter(w.cmbCity);
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
}

// The program comes back to the front after another one renamed the country its boxes show:
// they show the new name at once, before any key is pressed in them.
TEST_F(AtlasEntryTest, ARenameByAnotherProgramIsShownWhenTheProgramComesToTheFront) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbBoyCountry, QStringLiteral("India"));
  RenameCountryElsewhere(state_.MainDatabase()->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  QCoreApplication::processEvents();
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  QCoreApplication::processEvents();
  for (QComboBox* box : {w.cmbCountry, w.cmbBoyCountry}) {
    EXPECT_EQ(box->currentText(), QStringLiteral("Bharat")) << box->objectName().toStdString();
    EXPECT_GE(box->findText(QStringLiteral("Bharat")), 0) << box->objectName().toStdString();
    EXPECT_EQ(box->findText(QStringLiteral("India")), -1) << box->objectName().toStdString();
  }
}

// Two rows of one name in one country, as an older atlas may hold them: the row picked, or
// typed in its own spelling, is the row shown and the row saved. A place typed in any
// spelling of a listed name is saved over that row, under its stored spelling: only Options'
// Modify respells a place.
TEST_F(AtlasEntryTest, APlaceIsSavedOverTheRowPickedOrFoundUnderItsStoredSpelling) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  const QString rows = QStringLiteral(
      "SELECT City || ' ' || Lat || ' ' || Longy FROM City WHERE Country = 'India' AND lower(City) = 'pune' "
      "ORDER BY rowid");
  const QString cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0);
  for (const QString& typed : {QStringLiteral("pune"), QStringLiteral("PUNE"), QStringLiteral("\uFF30\uFF55\uFF4E\uFF45"),
                               QStringLiteral(" Pune ")}) {
    SCOPED_TRACE(typed.toStdString());
    messages_.shown.clear();
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(typed);
    w.txtLati->setText(QStringLiteral("018:32"));
    w.txtLongi->setText(QStringLiteral("073:51"));
    w.cmdAdHorCity->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(Column(rows), QStringList{"Pune 01832 07351"});
  }
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0), cities);

  state_.MainDatabase()->Execute(QStringLiteral(
      "INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES ('PUNE', '01900', '07400', 'N', 'E', "
      "'India', '+05.30')"));
  Pick(w.cmbCountry, QStringLiteral("India"));
  // Typed and entered: the row spelled as typed, else the row the box stands for.
  const struct {
    const char* typed;
    const char* shown;
    const char* place;
  } entered[] = {{"PUNE", "PUNE", "019:00 N, 074:00 E, +05.30"},
                 {"Pune", "Pune", "018:32 N, 073:51 E, +05.30"},
                 {"pune", "Pune", "018:32 N, 073:51 E, +05.30"},
                 {"PUNE", "PUNE", "019:00 N, 074:00 E, +05.30"}};
  for (const auto& c : entered) {
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(QString::fromLatin1(c.typed));
    Enter(w.cmbCity);
    EXPECT_EQ(w.cmbCity->currentText(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(Place(), QString::fromLatin1(c.place)) << c.typed;
  }
  for (const auto& [picked, place] : {std::pair{"PUNE", "019:00 N, 074:00 E, +05.30"},
                                      std::pair{"Pune", "018:32 N, 073:51 E, +05.30"},
                                      std::pair{"PUNE", "019:00 N, 074:00 E, +05.30"}}) {
    Pick(w.cmbCity, QString::fromLatin1(picked));
    EXPECT_EQ(Place(), QString::fromLatin1(place)) << picked;
  }
  w.txtLongi->setText(QStringLiteral("074:01"));
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(rows), (QStringList{"Pune 01832 07351", "PUNE 01900 07401"}));
}

// One length, counted in characters as a user sees them: the boxes cut nothing, a place of
// forty characters in 1,240 UTF-16 units (each letter with the thirty marks a character may
// carry) that Options stored is picked and saved whole, and the person's Save refuses a
// name, place or country over the length with a word.
TEST_F(AtlasEntryTest, TheBoxesCutNothingAndThePersonSaveCountsCharacters) {
  QString forty;
  // A mark below that composes with no letter, so the name is stored as typed.
  for (int k = 0; k < 40; ++k) forty += u'b' + QString(NameRule::kMaxMarks, QChar(0x0353));
  ASSERT_EQ(forty.size(), 1240);
  ASSERT_EQ(NameRule::Length(forty), 40);
  Start();
  frmLogin& w = *login_;
  const Atlas::Written stored = state_.MainAtlas()->SavePlace(
      {forty, QStringLiteral("012:34"), QStringLiteral("056:07"), QStringLiteral("N"), QStringLiteral("E"),
       QStringLiteral("+05.30"), 0, QStringLiteral("India")},
      Atlas::PlaceWrite::Add);
  ASSERT_TRUE(stored) << stored.refusal->text.toStdString();
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbCity, forty);
  EXPECT_EQ(w.cmbCity->currentText(), forty);
  EXPECT_EQ(Place(), QStringLiteral("012:34 N, 056:07 E, +05.30"));
  const QString cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0);
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0), cities);
  EXPECT_EQ(state_.MainDatabase()->FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = ?"), {forty}),
            QVariant(1));

  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  const QString over = QString(100, u'a') + QStringLiteral("e\u0301");
  for (const auto& [box, word] : {std::pair{w.cmbPerson, "A person's name has at most 100 characters; this one has 101"},
                                  std::pair{w.cmbCity, "A place name has at most 100 characters; this one has 101"},
                                  std::pair{w.cmbCountry, "A country name has at most 100 characters; this one has 101"}}) {
    SCOPED_TRACE(word);
    w.cmbPerson->setEditText(QStringLiteral("Ravi Kumar"));
    w.txtBDate->setText(QStringLiteral("17/05/1990"));
    w.txtBTime->setText(QStringLiteral("06.30"));
    w.cmbCity->setEditText(QStringLiteral("Delhi"));
    w.cmbCountry->setEditText(QStringLiteral("India"));
    box->setEditText(QString());
    box->lineEdit()->insert(over);
    EXPECT_EQ(box->currentText(), over);
    messages_.shown.clear();
    Click("Save");
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].text.contains(QString::fromLatin1(word))) << messages_.shown[0].text.toStdString();
    EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
  }
}

// Another copy of the program writing to the file: each write of the screen says so in plain
// words, without the engine's text, and stores nothing; once it is done, the same step goes
// through.
TEST_F(AtlasEntryTest, AWriteFindingTheFileHeldByAnotherProgramIsToldInPlainWords) {
  Start();
  frmLogin& w = *login_;
  // The test need not sit out the engine's patience.
  state_.MainDatabase()->Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  Type(w.cmbPerson, QStringLiteral("Zora Held"));
  w.txtBDate->setText(QStringLiteral("12/01/1975"));
  w.txtBTime->setText(QStringLiteral("06.30"));
  Pick(w.cmbCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Stalepur"));
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  Database other = Database::Open(state_.MainDatabase()->Path());
  other.BeginTransaction();
  // The atlas and the person store name the same file.
  const QString held = QStringLiteral("Another program is ");
  const QString file = QDir::toNativeSeparators(QFileInfo(state_.MainDatabase()->Path()).absoluteFilePath());
  EachSaveTells([&](const QString& told) {
    EXPECT_TRUE(told.contains(held)) << told.toStdString();
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    for (const char* sql : {"BEGIN", "INSERT", "locked"}) {
      EXPECT_FALSE(told.contains(QLatin1String(sql))) << told.toStdString();
    }
  });
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Stalepur'")), QStringList{"0"});
  other.Rollback();
  messages_.shown.clear();
  Click("Save");
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Zora Held'")), QStringList{"1"});
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"India"});
  // And a delete, held as well.
  other.BeginTransaction();
  messages_.answers = {MessageSink::Choice::Yes};
  Type(w.cmbPerson, QStringLiteral("Zora Held"));
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Person Not Deleted"));
  EXPECT_TRUE(messages_.shown[1].text.contains(held)) << messages_.shown[1].text.toStdString();
  other.Rollback();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Zora Held'")), QStringList{"1"});
}

TEST_F(AtlasEntryTest, TheLastDeleteTakesThePlaceAndCountryWithTheCoordinates) {
  Start();
  frmLogin& w = *login_;
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("4 Arm (Kharwali)"));
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  ASSERT_EQ(Place(), QStringLiteral("028:45 N, 073:04 E, +05.30"));
  Type(w.cmbPerson, QStringLiteral("Asha"));
  w.txtBDate->setText(QStringLiteral("12/06/1990"));
  w.txtBTime->setText(QStringLiteral("08.20"));
  Click("Save");
  ASSERT_EQ(Column(QStringLiteral("SELECT City || ', ' || Country FROM Person")), QStringList{"4 Arm (Kharwali), India"});
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1) << "the question";
  messages_.shown.clear();
  ASSERT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"0"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));

  const struct {
    QComboBox* place;
    QComboBox* country;
    QLineEdit* latitude;
    QLineEdit* longitude;
    QLineEdit* gmt;
  } frames[] = {{w.cmbCity, w.cmbCountry, w.txtLati, w.txtLongi, w.txtGMT},
                {w.cmbBoyPlace, w.cmbBoyCountry, w.txtBoyLatti, w.txtBoyLongi, w.txtBoyGMT},
                {w.cmbGalPlace, w.cmbGalCountry, w.txtGalLatti, w.txtGalLongi, w.txtGalGMT}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.place->objectName().toStdString());
    EXPECT_EQ(f.place->currentText(), QString());
    EXPECT_EQ(f.country->currentText(), QString());
    EXPECT_EQ(f.latitude->displayText() + u' ' + f.longitude->displayText() + u' ' + f.gmt->displayText(),
              QStringLiteral("000:00 000:00 +00.00"));
    EXPECT_GT(f.place->count(), 6000) << "India's places stay to be picked";
  }
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("00/00/0000"));
  main_->show();
  SavePicture(login_, QStringLiteral("entry-after-last-delete"));

  // The next birth, typed without a place, is cast under none.
  Type(w.cmbPerson, QStringLiteral("Ravi"));
  w.txtBDate->setText(QStringLiteral("03/02/1995"));
  w.txtBTime->setText(QStringLiteral("14.10"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_TRUE(messages_.shown.isEmpty());
  const clsPerson& p = state_.CurrentChart->Person();
  EXPECT_EQ(p.PLOB() + u'|' + p.Country(), QStringLiteral("|"));
  EXPECT_EQ(p.Latitude(), 0.0);
  EXPECT_EQ(p.Longitude(), 0.0);
  main_->cmbTopic->setCurrentIndex(1);
  auto* details = dynamic_cast<frmPage1*>(navigation_->Forms().Shown());
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->lblPlace->text(), QString());
  SavePicture(details, QStringLiteral("frmPage1-no-place"));

  // Back on the entry screen, a place picked fills the place fields again.
  main_->mnuEntry_Click();
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
}

TEST_F(AtlasEntryTest, EnterOnTheFirstLettersOfAPlaceFillsItsCoordinates) {
  Start();
  frmLogin& w = *login_;
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  EXPECT_GT(w.cmbCity->count(), 6000) << "India's places";
  EXPECT_GT(w.cmbCountry->count(), 240);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  w.cmbCity->setFocus(Qt::TabFocusReason);
  QWidget* keyboard = QApplication::focusWidget();
  ASSERT_TRUE(keyboard == w.cmbCity || keyboard == w.cmbCity->lineEdit());
  w.cmbCity->lineEdit()->selectAll();
  QTest::keyClicks(keyboard, QStringLiteral("Ujj"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Ujjain, Press 'Enter' to update automatically."));
  QTest::keyClick(keyboard, Qt::Key_Return);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  EXPECT_TRUE(w.cmbCity->hasFocus()) << "Enter moves no focus";
  SavePicture(login_, QStringLiteral("entry-atlas-ujjain"));

  Type(w.cmbCountry, QStringLiteral("Nep"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Nepal"));
  Type(w.cmbCity, QStringLiteral("Kathm"));
  Enter(w.cmbCity);
  EXPECT_EQ(Place(), QStringLiteral("027:42 N, 085:19 E, +05.45"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, PictureOfTheScreenWithItsListsAndToolbar) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Sita"));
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
  EXPECT_LE(w.width(), 800);
  EXPECT_LE(w.height(), 480);
}

// The Country box with blanks around the name, in any letters, answers as the name does: the
// hint, the zone, the place list and the place Save all find the same country.
TEST_F(AtlasEntryTest, BlanksAroundACountryNameChangeNoAnswer) {
  Start();
  frmLogin& w = *login_;
  Atlas& atlas = *state_.MainAtlas();
  ASSERT_FALSE(atlas.ChangeCountry(atlas.CountryNamed(QStringLiteral("India"))->key, QStringLiteral("Bharat"),
                                   QStringLiteral("+05.30"))
                   .refusal);
  const QString nagda = QStringLiteral("Vantrelpur");
  for (const QString& typed : {QStringLiteral("Bharat "), QStringLiteral(" BHARAT ")}) {
    SCOPED_TRACE(typed.toStdString());
    messages_.shown.clear();
    w.txtGMT->setText(QStringLiteral("+00.00"));
    Type(w.cmbCountry, typed);
    EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is Bharat, Press 'Enter' to update automatically."));
    EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
    Enter(w.cmbCountry);
    EXPECT_GT(w.cmbCity->count(), 6000);
    w.cmbCountry->setEditText(typed);
    Type(w.cmbCity, nagda);
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
    w.txtGMT->setText(QStringLiteral("+05.30"));
    w.cmdAdHorCity->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
  }
  // Saved once, under the listed name, and found again in the place list.
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Vantrelpur'")), QStringList{"Bharat"});
  EXPECT_TRUE(w.cmbCity->findText(nagda) >= 0);
}

// What the place Save refuses, it names with what to do, stores nothing and leaves the typed
// text in its box: a name too long in characters (never cut by the box), an empty name, a
// character that shows as nothing, a zone out of the one range.
TEST_F(AtlasEntryTest, APlaceSaveRefusesWithWhatToDo) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  const qint64 cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0).toLongLong();
  struct Case {
    QString place;
    const char* gmt;
    const char* told;
  } cases[] = {
      {QString(101, u'a'), "+05.30", "at most 100 characters; this one has 101"},
      {QString(99, u'a') + QString::fromUcs4(U"\U0001F600") + u'b', "+05.30", "this one has 101"},
      {QString(), "+05.30", "The place has no name. Please type its name"},
      {QStringLiteral("Ujjain\uFE0F"), "+05.30", "U+FE0F"},
      {QStringLiteral("Vantrelpur"), "-13.00", "-13.00"},
  };
  for (const Case& c : cases) {
    messages_.shown.clear();
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(c.place);
    w.txtGMT->setText(QString::fromLatin1(c.gmt));
    w.cmdAdHorCity->click();
    ASSERT_EQ(messages_.shown.size(), 1) << c.told;
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
    EXPECT_TRUE(messages_.shown[0].text.contains(QString::fromUtf8(c.told))) << messages_.shown[0].text.toStdString();
    EXPECT_EQ(w.cmbCity->currentText(), c.place);
  }
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0).toLongLong(), cities);
}

// An atlas that can only be read: the place Save says so in plain words, naming the file.
TEST_F(AtlasEntryTest, APlaceSaveOnAReadOnlyAtlasSaysSoInPlainWords) {
  const QString path = state_.MainDatabase()->Path();
  state_.SetMainDatabase(std::make_unique<Database>(Database::OpenReadOnly(path)));
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Vantrelpur"));
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  const QString told = messages_.shown[0].text;
  EXPECT_TRUE(told.contains(QStringLiteral("can only be read"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
  for (const char* engine : {"readonly", "UPDATE", "INSERT", "City SET"}) {
    EXPECT_FALSE(told.contains(QLatin1String(engine))) << told.toStdString();
  }
}

// The folder of the main database can only be read: the person Save and the place Save, which
// write the same file, both name the folder and say what to do, with none of the engine's words.
TEST_F(AtlasEntryTest, SavesInAFolderThatCanOnlyBeReadNameTheFolder) {
  const QString folder = QFileInfo(state_.MainDatabase()->Path()).absolutePath();
  ReadOnlyFolder readOnly(folder);
  if (!readOnly.Held()) GTEST_SKIP() << "no folder can be made read-only here";
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Zora Kept"));
  w.txtBDate->setText(QStringLiteral("12/01/1975"));
  w.txtBTime->setText(QStringLiteral("06.30"));
  Pick(w.cmbCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Keptpur"));
  w.txtLati->setText(QStringLiteral("024:10"));  // the new place's latitude, given
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  EachSaveTells([&](const QString& told) {
    EXPECT_TRUE(told.contains(QStringLiteral("The folder %1, which holds the ").arg(QDir::toNativeSeparators(folder))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("can only be read"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("make the folder writable"))) << told.toStdString();
    for (const char* engine : {"readonly", "Unable to", "unable to open", "INSERT", "BEGIN"}) {
      EXPECT_FALSE(told.contains(QLatin1String(engine))) << told.toStdString();
    }
  });
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
}

}  // namespace
