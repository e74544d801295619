// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "controls/BottomBar.h"
#include "engine/config/StringTable.h"
#include "engine/config/clsIni.h"
#include "engine/planets.h"
#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "persons/EntryRules.h"
#include "pages/common/ReportPage.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/MainWindow.h"
#include "support/ProgramFixture.h"

namespace {

// Takes the place of the print services and keeps one text line per request, so a test can tell
// whether a dialog was asked for, by which window and in which mode.
class RecordingPrint : public InactivePrintServices {
 public:
  // The completion callback is left unnamed and dropped, so a caller never hears an answer from
  // this double. The bool prints as 0 or 1 and a null owner as "-": a modal request from the main
  // window in mode 1 reads "mdiMother 1 1".
  void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool)>) override {
    opened << QStringLiteral("%1 %2 %3").arg(owner ? owner->objectName() : QStringLiteral("-")).arg(int(mode)).arg(modal);
  }
  QStringList opened;
};

// Records the tab asked for each time the options window would open. The list's length therefore
// counts the openings, and its values tell which tab was wanted.
class RecordingSettingsWindows : public InactiveSettingsWindows {
 public:
  void ShowOptions(QWidget*, int tab) override { options << tab; }
  QList<int> options;
};

// Builds a moment in the machine's local time from whole minutes; seconds are zero.
QDateTime At(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The control that holds the keyboard, by its name: a list for its line, a toolbar button by
// its command.
QString FocusedName() {
  QWidget* widget = QApplication::focusWidget();
  if (!widget) return QStringLiteral("<none>");
  // An editable list may hand the keyboard to its inner line edit, whose parent is the list. Both
  // cases then give the list's name: this branch for the line edit, the last return for the list
  // itself.
  if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget())) return list->objectName();
  // A button that a toolbar makes for an action has no object name of its own, so it is known by
  // its action's.
  if (auto* button = qobject_cast<QToolButton*>(widget); button && button->defaultAction()) {
    return button->defaultAction()->objectName();
  }
  return widget->objectName();
}

// Runs the real entry screen inside the real main window, on copied data files, with recording
// doubles for messages, printing and settings windows. A test prepares its files first, then calls
// Start, and also Activate if it depends on the keyboard focus. Tests that start several times
// drop the main window and then the navigation between rounds.
class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copies come first because the database below is opened from the fixture's own path.
    // Tests change these files freely: they insert languages, delete cities and save persons.
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/ENGLISH/ENGLISH.Dat",
                             "EPHE/INIFILES/GENDAT.INI"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path("EPHE/COMMON/RECOS.Dat"))));
    // The built folder's file holds whatever the program last wrote into it.
    WriteIni(QStringLiteral("[Vantrel]\nSelLang=0\nStartMode=Horo\n"));
  }

  // The start-up's part: the screen loaded, taken into the main window and shown.
  void Start() {
    // The screen is made with plain new because the main window's work area takes it over. After
    // main_.reset() the pointer login_ no longer points at a live screen until the next Start.
    login_ = new frmLogin(frmLogin::Neighbours{&settingsWindows_, &print_});
    // The clock reads now_ at each call and does not fix a moment here, so a test can set now_
    // after Start and the screen sees the new time.
    login_->SetClock([this] { return now_; });
    // The navigation is built on the screen and the main window on both, so this order cannot be
    // changed, and taking them down goes the other way round.
    navigation_ = std::make_unique<TopicNavigation>(*login_);
    main_ = OpenMainWindow(login_, *navigation_, print_, settingsWindows_);
  }
  void Activate() {
    // Qt gives keyboard focus only within the active window, so tests that follow the focus wait
    // here until the window system has really activated it.
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  }

  void WriteIni(const QString& text) {
    // Truncating replaces the whole file: a key missing from the text is missing for the program
    // too. This is how a test gets a start without StartMode. It must run before Start to affect
    // what the screen restores.
    QFile ini(program_.Path("EPHE/INIFILES/GENDAT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text.toUtf8());
  }
  QString Ini(const char* key) { return AppIni().GetIniString(QString::fromLatin1(key), QStringLiteral("<none>")); }

  // A birth in Delhi typed into the single frame.
  void TypeBirth(const QString& date = QStringLiteral("15/08/1987"), const QString& time = QStringLiteral("10.00")) {
    // Fills in a complete entry that Generate accepts with the default arguments. The dates and
    // times go in through setText, which leaves a line edit unmodified, so passing the focus
    // through them does not trigger the check that typed text gets.
    frmLogin& w = *login_;
    // The blanks around the name are deliberate: the chart's person must be called "Ram", while
    // the name bar shows the text exactly as it stands in the field.
    w.cmbPerson->setEditText(QStringLiteral("  Ram  "));
    w.txtBDate->setText(date);
    w.txtBTime->setText(time);
    w.cmbCity->setEditText(QStringLiteral("Delhi"));
    w.cmbCountry->setEditText(QStringLiteral("India"));
    // The coordinates and the GMT difference are set after the city and country, so these values
    // are the ones left in the fields, whatever the place names may have filled in.
    TypeInto(w.txtLati, QStringLiteral("028:38"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.txtLongi, QStringLiteral("077:12"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    TypeInto(w.txtGMT, QStringLiteral("+05.30"));
  }
  void TypeCouple() {
    // Fills both partners' columns with values that pass validation, one birth in the morning and
    // one in the evening. It does not switch the mode; the fields can be filled while their frame
    // is hidden.
    frmLogin& w = *login_;
    w.cmbBoyName->setEditText(QStringLiteral("Ram"));
    w.txtBoyDate->setText(QStringLiteral("10/04/1985"));
    w.txtBoyTime->setText(QStringLiteral("06.15"));
    TypeInto(w.txtBoyLatti, QStringLiteral("019:04"));
    TypeInto(w.txtBoyNS, QStringLiteral("N"));
    TypeInto(w.txtBoyLongi, QStringLiteral("072:52"));
    TypeInto(w.txtBoyEW, QStringLiteral("E"));
    TypeInto(w.txtBoyGMT, QStringLiteral("+05.30"));
    w.cmbGalName->setEditText(QStringLiteral("Sita"));
    w.txtGalDate->setText(QStringLiteral("22/11/1988"));
    w.txtGalTime->setText(QStringLiteral("18.40"));
    // The evening half is chosen by hand, because the button otherwise follows a time only when
    // the focus leaves its field. 18.40 is already afternoon, so the choice leaves the time
    // unchanged.
    w.SelectGalAMPM(1);
    TypeInto(w.txtGalLatti, QStringLiteral("013:05"));
    TypeInto(w.txtGalNS, QStringLiteral("N"));
    TypeInto(w.txtGalLongi, QStringLiteral("080:17"));
    TypeInto(w.txtGalEW, QStringLiteral("E"));
    TypeInto(w.txtGalGMT, QStringLiteral("+05.30"));
  }
  QStringList Titles() const {
    // The titles come in the order shown and with repeats kept, so comparing the whole list also
    // proves that no further warning appeared.
    QStringList titles;
    for (const MessageSink::Message& m : messages_.shown) titles << m.title;
    return titles;
  }
  QAction* Button(const char* key) { return main_->ToolbarButton(QString::fromLatin1(key)); }
  bool ToolbarShows(QWidget* widget) {
    // A widget placed in a toolbar is shown and hidden through the action that wraps it, so the
    // action is asked. The answer stays meaningful when the toolbar itself is hidden, and is false
    // for a widget that is not on the toolbar.
    for (QAction* action : main_->tbMain->actions()) {
      if (main_->tbMain->widgetForAction(action) == widget) return action->isVisible();
    }
    return false;
  }
  // Takes the thirteen values 0 to 12 out of the current chart as plain numbers, so they outlive
  // that chart. A chart must exist; after returning to the entry screen it is a fresh one, so call
  // this before that.
  std::vector<double> Longitudes() {
    std::vector<double> longitudes;
    for (int n = 0; n <= 12; ++n) longitudes.push_back(state_.CurrentChart->LysPlnt(n));
    return longitudes;
  }

  // Members are built from top to bottom and destroyed from bottom to top. The state needs the
  // settings and messages above it, and the main window, last in the list, goes before the
  // navigation, the doubles and the state it was given.
  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  RecordingPrint print_;
  RecordingSettingsWindows settingsWindows_;
  // The default present moment is 10 March 2024, 13.05. The expected years in the Varshaphala test
  // depend on this date, so changing it changes those numbers.
  QDateTime now_ = At(2024, 3, 10, 13, 5);
  frmLogin* login_ = nullptr;  // owned by the main window's work area
  std::unique_ptr<TopicNavigation> navigation_;
  std::unique_ptr<mdiMother> main_;
};

// ---- Modes and lifecycle ----

TEST_F(LoginTest, TheSavedModeIsRestoredAndWrittenAgain) {
  // One start of the program: the ini text, the mode it must give, whether the couple's frame
  // shows, the single frame's title and the StartMode found in the ini afterwards.
  struct Case {
    const char* ini;
    int mode;
    bool couple;
    const char* caption;
    const char* written;
  };
  // A missing StartMode gives Horoscope and is written as "Horo". The names are case-sensitive:
  // "marr" is not recognised, so mode 1 results, yet the ini keeps "marr" as it stood. In the
  // couple's mode the hidden single frame still carries the title "Horoscope".
  for (const Case& c : {Case{"[Vantrel]\n", 1, false, "Horoscope", "Horo"},
                        Case{"[Vantrel]\nStartMode=Marr\n", 2, true, "Horoscope", "Marr"},
                        Case{"[Vantrel]\nStartMode=Varsh\n", 4, false, "Varsha Phala", "Varsh"},
                        Case{"[Vantrel]\nStartMode=marr\n", 1, false, "Horoscope", "marr"}}) {
    SCOPED_TRACE(c.ini);
    WriteIni(QString::fromLatin1(c.ini));
    // 7 is none of the modes expected here, so a start that failed to set the mode would show up
    // even for the default.
    state_.ReportMode = 7;
    Start();
    frmLogin& w = *login_;
    EXPECT_EQ(state_.ReportMode, c.mode);
    EXPECT_EQ(w.frmMatch->isVisible(), c.couple);
    EXPECT_EQ(w.frmSingleGuy->isVisible(), !c.couple);
    EXPECT_EQ(w.frmSingleGuy->title(), QString::fromLatin1(c.caption));
    EXPECT_EQ(Ini("StartMode"), QString::fromLatin1(c.written));
    EXPECT_EQ(w.cmdHoroscope->isChecked(), c.mode == 1);
    EXPECT_EQ(w.cmdMatch->isChecked(), c.mode == 2);
    // Each round needs a fresh start. The window is dropped before the navigation it was built on.
    main_.reset();
    navigation_.reset();
  }
}

// Follows one screen through all modes, a report and the way back. Switching modes must lose
// nothing typed, while coming back to the screen must replace the charts, since a chart already
// cast belongs to the report that was left.
TEST_F(LoginTest, ModesKeepTheFieldsAndEachActivationMakesFreshCharts) {
  Start();
  frmLogin& w = *login_;
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Entry Screen"));
  ASSERT_TRUE(state_.CurrentChart);
  // The chart points at the same open text database as the state. Equal pointers matter here,
  // because the database is replaced when the language changes.
  EXPECT_EQ(state_.CurrentChart->TextDB(), state_.TextDatabase.get());
  EXPECT_NE(state_.TextDatabase, nullptr);
  TypeBirth();
  TypeCouple();

  w.cmdVarshaphala->click();
  EXPECT_EQ(state_.ReportMode, 4);
  EXPECT_EQ(w.frmSingleGuy->title(), QStringLiteral("Varsha Phala"));
  EXPECT_TRUE(w.frmSingleGuy->isVisible());
  EXPECT_EQ(Ini("StartMode"), QStringLiteral("Varsh"));
  w.cmdMatch->click();
  EXPECT_EQ(state_.ReportMode, 2);
  EXPECT_TRUE(w.frmMatch->isVisible());
  EXPECT_FALSE(w.frmSingleGuy->isVisible());
  // Back in the first mode, fields of both frames still hold what was typed before the switches,
  // the hidden ones included.
  w.cmdHoroscope->click();
  EXPECT_EQ(w.frmSingleGuy->title(), QStringLiteral("Horoscope"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("15/08/1987"));
  EXPECT_EQ(w.txtBoyDate->displayText(), QStringLiteral("10/04/1985"));
  EXPECT_EQ(w.txtGalTime->displayText(), QStringLiteral("18.40"));

  // Generate, then back to the entry screen: its activation makes charts of the mode anew.
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_FALSE(w.IsShown());
  // A weak pointer watches the cast chart without keeping it alive. If it has expired after the
  // return to the entry screen, no page or window still holds the old chart.
  const std::weak_ptr<clsPlanets> cast = state_.CurrentChart;
  // The mode is changed while the screen is hidden behind the report. The next activation must
  // follow it: two partners' charts are made and the single chart is gone.
  w.cmdMatch->click();
  main_->mnuEntry_Click();
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Entry Screen"));
  EXPECT_FALSE(state_.CurrentChart);
  ASSERT_TRUE(state_.BoyChart && state_.GirlChart);
  EXPECT_TRUE(cast.expired());
  EXPECT_FALSE(state_.BoyChart->ZoneTime().has_value()) << "a fresh chart, not yet cast";
  EXPECT_EQ(state_.GirlChart->TextDB(), state_.TextDatabase.get());
}

TEST_F(LoginTest, OptionsOpensTheSettingsWindowWithoutChoosingATab) {
  Start();
  login_->cmdOptions->click();
  // The value -1 stands for no tab chosen, and a single entry proves that one click opened the
  // window once.
  EXPECT_EQ(settingsWindows_.options, QList<int>{-1});
}

// ---- Language ----

TEST_F(LoginTest, TheLanguageListHoldsTheIncludedLanguagesByName) {
  {
    // The inner block ends this database handle before the screen is started and reads the same
    // file.
    Database langs = Database::Open(program_.Path("EPHE/COMMON/LANGS.Dat"));
    const QString insert = QStringLiteral(
        "INSERT INTO LANGUAGE (Name, Directory, Include, HeaderSize, HeadBold, SubHeadSize, SubHeadBold, NormalSize, "
        "EngSize, SmallSize, KundliSize, TextSize, TextHeadSize, Extended) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    // The rows go in out of alphabetical order and one has Include 0. The list must then read
    // English, Hindi, Tamil: sorted by name, without Bengali.
    langs.Execute(insert, {"Tamil", "TAMIL", 1, 16, 0, 13, 1, 12, 9, 8, 11, 12, 14, 0});
    langs.Execute(insert, {"Hindi", "HINDI", 1, 18, 1, 15, 0, 13, 10, 9, 12, 13, 15, 1});
    langs.Execute(insert, {"Bengali", "BENGALI", 0, 18, 1, 15, 0, 13, 10, 9, 12, 13, 15, 1});
  }
  struct Case {
    const char* selLang;
    const char* chosen;
  };
  // SelLang is a position in the sorted list, so 2 is Tamil. With three entries 3 is past the end,
  // and "abc" is no number; both fall back to the first entry, English.
  for (const Case& c : {Case{"2", "Tamil"}, Case{"3", "English"}, Case{"abc", "English"}}) {
    SCOPED_TRACE(c.selLang);
    WriteIni(QStringLiteral("[Vantrel]\nSelLang=%1\n").arg(QLatin1String(c.selLang)));
    Start();
    EXPECT_EQ(login_->cmbLangu->count(), 3);
    EXPECT_EQ(login_->cmbLangu->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(login_->cmbLangu->itemText(1), QStringLiteral("Hindi"));
    EXPECT_EQ(login_->cmbLangu->itemText(2), QStringLiteral("Tamil"));
    EXPECT_EQ(login_->cmbLangu->currentText(), QString::fromLatin1(c.chosen));
    main_.reset();
    navigation_.reset();
  }

  // The English texts are open; Hindi has no text file.
  messages_.shown.clear();
  // The earlier starts may have left messages, so the list was cleared; from here on exactly one
  // warning is expected, for Hindi's absent text file.
  WriteIni(QStringLiteral("[Vantrel]\nSelLang=0\n"));
  Start();
  // The raw pointer serves only to recognise the same database object later: after the failed
  // change of language it must still be the one in use.
  const Database* english = state_.TextDatabase.get();
  ASSERT_NE(english, nullptr);
  // Fonts are set to a name the language change must overwrite. Without this the check for Arial
  // could pass on values that were there from the start.
  state_.Style().Fonts.HeadFontName = QStringLiteral("Courier");
  state_.Style().Fonts.SmallFontName = QStringLiteral("Courier");
  login_->cmbLangu->setCurrentIndex(1);
  // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
  // hand after the index is set.
  emit login_->cmbLangu->activated(1);
  EXPECT_EQ(Ini("SelLang"), QStringLiteral("1"));
  // A reference, not a copy: the checks after the change to Tamil read the new sizes through the
  // same name.
  const PageFonts& f = state_.Style().Fonts;
  for (const QString& font : {f.HeadFontName, f.NormalFontName, f.SubHeadFontName, f.KundliFontName, f.EngFontName,
                              f.SmallFontName}) {
    EXPECT_EQ(font, QStringLiteral("Arial"));
  }
  // These are the Hindi row's values in column order, so a swapped pair of columns would show:
  // header 18 bold, sub-header 15 not bold, normal 13, English 10, small 9, kundli 12, text 13,
  // text header 15.
  EXPECT_EQ(f.HeaderSize, 18);
  EXPECT_TRUE(f.HeadBold);
  EXPECT_EQ(f.SubHeadSize, 15);
  EXPECT_FALSE(f.SubHeadBold);
  EXPECT_EQ(f.NormalSize, 13);
  EXPECT_EQ(f.EngSize, 10);
  EXPECT_EQ(f.SmallSize, 9);
  EXPECT_EQ(f.KundliSize, 12);
  EXPECT_EQ(f.TextSize, 13);
  EXPECT_EQ(f.TextHeadSize, 15);
  EXPECT_EQ(state_.LanguageFolder, QStringLiteral("HINDI"));
  EXPECT_TRUE(state_.Extended);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("File Not Found")});
  // A missing text file costs only the texts: the sizes, folder and Extended flag of the new
  // language are taken, and the English database stays open for the screen and its chart.
  EXPECT_EQ(state_.TextDatabase.get(), english);
  // The chart of the screen still reads the texts it was given.
  EXPECT_EQ(state_.CurrentChart->TextDB(), english);

  // Tamil has no Extended topics; its sizes replace the Hindi ones. Its texts are installed:
  // they replace the English ones, and the screen's chart is made anew on them, so that no
  // chart keeps a handle on the closed database.
  QDir().mkpath(program_.Path("EPHE/TAMIL"));
  // A copy of the English texts under the Tamil name is enough, since the test looks at which file
  // is open and not at the words in it.
  ASSERT_TRUE(QFile::copy(program_.Path("EPHE/ENGLISH/ENGLISH.Dat"), program_.Path("EPHE/TAMIL/TAMIL.Dat")));
  login_->SelectLanguage(2);
  EXPECT_FALSE(state_.Extended);
  EXPECT_EQ(f.HeaderSize, 16);
  EXPECT_FALSE(f.HeadBold);
  EXPECT_EQ(Ini("SelLang"), QStringLiteral("2"));
  ASSERT_NE(state_.TextDatabase, nullptr);
  EXPECT_TRUE(state_.TextDatabase->Path().endsWith(QStringLiteral("TAMIL.Dat")));
  ASSERT_TRUE(state_.CurrentChart);
  EXPECT_EQ(state_.CurrentChart->TextDB(), state_.TextDatabase.get());
  // The count is still the one warning from Hindi; the change to Tamil added none.
  EXPECT_EQ(messages_.shown.size(), 1);
}

// A language row with faulty numbers must not spoil the page style. Each size is judged by itself:
// those that cannot be used leave the present size standing, and the others are taken.
TEST_F(LoginTest, AnUnreadableLanguageRowKeepsWhatItCannotGive) {
  {
    Database langs = Database::Open(program_.Path("EPHE/COMMON/LANGS.Dat"));
    langs.Execute(QStringLiteral("INSERT INTO LANGUAGE (Name, Directory, Include, HeaderSize, HeadBold, SubHeadSize, "
                                 "SubHeadBold, NormalSize, EngSize, SmallSize, KundliSize, TextSize, TextHeadSize, "
                                 "Extended) VALUES ('Odd', 'ENGLISH', 1, 'big', 1, 99999, 0, 11, 9, 8, 9, 10, 12, 0)"));
  }
  Start();
  // Recognisable sizes are set after Start, because the start-up itself applies a language. 'big'
  // is no number and 99999 is not accepted, so 21 and 22 must survive, while the readable normal
  // size of 11 goes in.
  state_.Style().Fonts.HeaderSize = 21;
  state_.Style().Fonts.SubHeadSize = 22;
  login_->SelectLanguage(1);
  ASSERT_EQ(login_->cmbLangu->currentText(), QStringLiteral("Odd"));
  EXPECT_EQ(state_.Style().Fonts.HeaderSize, 21);
  EXPECT_EQ(state_.Style().Fonts.SubHeadSize, 22);
  EXPECT_EQ(state_.Style().Fonts.NormalSize, 11);
  EXPECT_EQ(Ini("SelLang"), QStringLiteral("1"));
  // The row names the ENGLISH folder, whose text file exists, so the texts stay open and no
  // warning appears.
  EXPECT_NE(state_.TextDatabase, nullptr);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// A combo box in Qt normally searches its entries by typed letters. Here a change of language
// would reload texts and fonts, so the index must stay put when keys are typed on the list.
TEST_F(LoginTest, TypedKeysDoNotChooseALanguage) {
  Start();
  Activate();
  login_->cmbLangu->setFocus();
  QTest::keyClick(login_->cmbLangu, Qt::Key_E);
  QTest::keyClick(login_->cmbLangu, Qt::Key_Z);
  EXPECT_EQ(login_->cmbLangu->currentIndex(), 0);
}

// ---- Fields ----

TEST_F(LoginTest, TheAmPmButtonsKeepTheTimeOnTheTwentyFourHourClock) {
  Start();
  frmLogin& w = *login_;
  // PM adds twelve hours to a morning time, 05.30 to 17.30. Pressing it again must not add twelve
  // more, and AM takes them off again.
  w.txtBTime->setText(QStringLiteral("05.30"));
  w.optAMPM[1]->click();
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("17.30"));
  w.optAMPM[1]->click();
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("17.30"));
  w.optAMPM[0]->click();
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("05.30"));
  // The twelfth hour is the edge: 12.15 is already PM and stays, and AM turns it into 00.15.
  w.txtBTime->setText(QStringLiteral("12.15"));
  w.optAMPM[1]->click();
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("12.15"));
  w.optAMPM[0]->click();
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("00.15"));
  // AM takes twelve from 24.00 as well, which leaves 12.00. The partners' fields are tested in the
  // single mode, as the buttons work whether or not their frame is visible.
  w.txtBoyTime->setText(QStringLiteral("24.00"));
  w.optBoyAMPM[0]->click();
  EXPECT_EQ(w.txtBoyTime->displayText(), QStringLiteral("12.00"));
  w.txtGalTime->setText(QStringLiteral("07.05"));
  w.optGalAMPM[1]->click();
  EXPECT_EQ(w.txtGalTime->displayText(), QStringLiteral("19.05"));
}

// The reverse of the button test: here the time decides the button. The time itself must not
// change, since it is already on the 24-hour clock.
TEST_F(LoginTest, LeavingATimeFieldSelectsTheHalfOfTheDay) {
  Start();
  Activate();
  frmLogin& w = *login_;
  struct Case {
    QLineEdit* field;
    // Index 0 of a pair is the AM button and index 1 the PM button, so the expected half is used
    // directly as the index.
    std::array<QRadioButton*, 2>* pair;
    const char* time;
    int half;
  };
  // The border lies between 11.59 and 12.00. For every field 12.00 comes first, so the 11.59 that
  // follows must really move the choice back to AM.
  for (const Case& c : {Case{w.txtBTime, &w.optAMPM, "12.00", 1}, Case{w.txtBTime, &w.optAMPM, "11.59", 0},
                        Case{w.txtBoyTime, &w.optBoyAMPM, "12.00", 1}, Case{w.txtBoyTime, &w.optBoyAMPM, "11.59", 0},
                        Case{w.txtGalTime, &w.optGalAMPM, "12.00", 1}, Case{w.txtGalTime, &w.optGalAMPM, "11.59", 0}}) {
    SCOPED_TRACE(testing::Message() << c.field->objectName().toStdString() << ' ' << c.time);
    // A hidden widget cannot take the focus, so the couple's frame has to be showing before one of
    // its fields can be entered and left.
    if (c.field != w.txtBTime) w.cmdMatch->click();
    c.field->setText(QString::fromLatin1(c.time));
    // Entering and then leaving the field is what triggers the choice. setText leaves the field
    // unmodified, so this step does not depend on the user having typed.
    c.field->setFocus(Qt::TabFocusReason);
    w.cmdOptions->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE((*c.pair)[c.half]->isChecked());
    EXPECT_EQ(c.field->displayText(), QString::fromLatin1(c.time));
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// "5:10" typed into the time box as a user writes a time: the mask refuses the colon and
// fills on from the left, and the refusal quotes what the box then reads, without the mask's
// untyped places, and the form to type.
TEST_F(LoginTest, ATimeTypedWithAColonIsRefusedInWordsTheUserCanRead) {
  Start();
  Activate();
  frmLogin& w = *login_;
  w.txtBTime->setFocus(Qt::TabFocusReason);
  // Selecting everything makes the typed characters replace the old time from the first place of
  // the mask.
  w.txtBTime->selectAll();
  QTest::keyClicks(w.txtBTime, QStringLiteral("5:10"));
  // The 5 takes the first place, the colon is refused, and 1 and 0 take the next two digit places:
  // hour 51, one minute digit, one place open. The underscore is the mask's mark for an open
  // place.
  ASSERT_EQ(w.txtBTime->displayText(), QStringLiteral("51.0_"));
  messages_.shown.clear();
  w.cmbCity->setFocus(Qt::TabFocusReason);
  // Work the screen has posted for later runs here, before the messages are looked at.
  QCoreApplication::processEvents();
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Invalid Time")});
  const QString& text = messages_.shown[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("The birth time 51.0 is not a time of day: there is no hour 51"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("0510 shows as 05.10"))) << text.toStdString();
  EXPECT_FALSE(text.contains(u'_')) << text.toStdString();
}

// Works through accepted and refused values of the single frame's fields. A refusal must give one
// warning, return the focus, select the whole text and change none of it; a corrected value must
// then let the focus go without another warning.
TEST_F(LoginTest, LeavingASingleFieldChecksIt) {
  Start();
  Activate();
  frmLogin& w = *login_;
  struct Case {
    QLineEdit* field;
    const char* text;
    const char* refusal;  // title of the warning, or empty
    const char* range;    // the values the warning names as taken
  };
  const char* const kTime = "from 00.00 to 24.59";
  const char* const kGmt = "from -12.00 to +14.00";
  // Values sit on both sides of each limit: GMT +14.00 passes and +14.01 does not, latitude 090:00
  // passes and 090:01 does not. Sixty minutes are refused even inside the range, and a blank sign
  // is taken. The year 1850 passes here, since leaving the field asks only for a real date; the
  // limit of 1900 is applied by ValidateEntry.
  const Case cases[] = {
      {w.txtBDate, "01/01/1850", "", ""},         {w.txtBDate, "00/00/0000", "Invalid Date", ""},
      {w.txtBDate, "31/02/2000", "Invalid Date", ""}, {w.txtBTime, "24.59", "", ""},
      {w.txtBTime, "12.60", "Invalid Time", kTime},  {w.txtGMT, "-12.00", "", ""},
      {w.txtGMT, "+14.00", "", ""},               {w.txtGMT, " 05.30", "", ""},
      {w.txtGMT, "-12.01", "Invalid GMT", kGmt},  {w.txtGMT, "+14.01", "Invalid GMT", kGmt},
      {w.txtGMT, "+05.60", "Invalid GMT", kGmt},  {w.txtGMT, "x05.30", "Invalid GMT", kGmt},
      {w.txtLati, "090:00", "", ""},              {w.txtLati, "090:01", "Invalid Latitude", "from 000:00 to 090:00"},
      {w.txtLongi, "179:59", "", ""},             {w.txtLongi, "180:00", "Invalid Longitude", "from 000:00 to 179:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field->objectName().toStdString() << " \"" << c.text << '"');
    messages_.shown.clear();
    c.field->setText(QString::fromLatin1(c.text));
    // Makes sure that the input mask took the text as given, so that the case really tests the
    // value it names.
    ASSERT_EQ(c.field->displayText(), QString::fromLatin1(c.text));
    // setText clears the modified mark, and an unmodified field is let go unchecked, so without
    // this line no case could be refused.
    c.field->setModified(true);  // as typing leaves it
    // The field must first have the focus in order to lose it; the check runs on the way to the
    // city list.
    c.field->setFocus(Qt::TabFocusReason);
    w.cmbCity->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (*c.refusal == '\0') {
      EXPECT_TRUE(messages_.shown.isEmpty());
      EXPECT_FALSE(c.field->hasFocus());
      continue;
    }
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QString::fromLatin1(c.refusal));
    const QString& text = messages_.shown[0].text;
    if (c.field == w.txtBDate) {
      // The date's wording depends on the reason for the refusal, so it is compared with the
      // rule's own text. The other fields are checked for their parts: the value and the range.
      EXPECT_EQ(text, EntryRules::DateWarning(QString::fromLatin1(c.text), false).text);
    } else {
      // The field, the value as it stands and the values taken.
      EXPECT_TRUE(text.startsWith(QStringLiteral("The ")) && text.contains(QString::fromLatin1(c.text) + u' ') &&
                  text.contains(QString::fromLatin1(c.range)))
          << text.toStdString();
    }
    EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
    EXPECT_TRUE(c.field->hasFocus());
    EXPECT_EQ(c.field->selectionStart(), 0);
    // Selecting from 0 to the end lets the user overtype the refused value straight away.
    EXPECT_EQ(c.field->selectionEnd(), c.field->displayText().size());
    EXPECT_EQ(c.field->displayText(), QString::fromLatin1(c.text)) << "nothing typed is lost";
    // Put right, the field lets the focus go.
    c.field->setText(c.field == w.txtBDate   ? QStringLiteral("01/01/2000")
                     : c.field == w.txtBTime ? QStringLiteral("10.00")
                     : c.field == w.txtGMT   ? QStringLiteral("+05.30")
                                             : QStringLiteral("010:00"));
    // The correction went in through setText as well, so it is marked as typed again; otherwise
    // leaving the field would prove nothing about the new value.
    c.field->setModified(true);
    w.cmbCity->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.cmbCity->hasFocus());
    // Still one message: the corrected value raised none.
    EXPECT_EQ(messages_.shown.size(), 1);
  }
}

// The check on leaving applies to what the user typed, so that walking through an untouched form
// is not interrupted. Generate makes no such difference and also checks values that nobody typed.
TEST_F(LoginTest, ATabThroughAnUntouchedFieldMovesOnAndATypedOneIsChecked) {
  Start();
  Activate();
  frmLogin& w = *login_;
  // The empty values the screen shows with no person: every one of them refused by Generate,
  // none by a Tab through it.
  w.ResetEntryFields();
  // 095:00 is beyond the range for a latitude but set by the program, so Tab passes it. It stays
  // in the field for the Generate check at the end.
  w.txtLati->setText(QStringLiteral("095:00"));
  w.txtBDate->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (QLineEdit* field : {w.txtBDate, w.txtBTime, w.txtGMT, w.txtLati, w.txtLongi}) {
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // A field is noted only if the focus really left it, so the list shows both the order and that
    // none of the five held the user back.
    if (!field->hasFocus()) visited << field->objectName();
  }
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(visited, (QStringList{"txtBDate", "txtBTime", "txtGMT", "txtLati", "txtLongi"}));

  // Typed by the user, the same date is checked as the focus leaves, and its warning says why
  // and what the program takes; the field keeps the focus.
  w.txtBDate->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  // The digits alone are typed; the mask supplies the slashes and gives 31/02/1990.
  QTest::keyClicks(w.txtBDate, QStringLiteral("31021990"));
  ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("31/02/1990"));
  QTest::keyClick(w.txtBDate, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Date"));
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("31/02/1990 is not a date: February 1990 has 28 days.\n"
                                                   "Please enter a date from 01/01/1900 to 31/12/2399 as day/month/year."));
  EXPECT_TRUE(w.txtBDate->hasFocus());
  // Put right, it lets the focus go.
  QTest::keyClicks(w.txtBDate, QStringLiteral("28021990"));
  QTest::keyClick(w.txtBDate, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.txtBDate->hasFocus());
  EXPECT_EQ(messages_.shown.size(), 1);

  // Generate checks what the Tab let through: the latitude names its range.
  messages_.shown.clear();
  // The date has been corrected and the latitude was never touched, and Generate still refuses it:
  // its checks do not depend on the modified mark.
  EXPECT_FALSE(w.cmdGenerate_Click());
  EXPECT_EQ(Titles(), (QStringList{"Invalid Latitude"}));
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("from 000:00 to 090:00")));
}

// A mouse click does two things: the press moves the focus, which checks the field, and the
// release would press the button. When the field is refused, the second part must not happen.
TEST_F(LoginTest, ARefusedFieldStopsTheClickThatTookItsFocus) {
  Start();
  Activate();
  frmLogin& w = *login_;
  TypeBirth(QStringLiteral("31/02/2000"));
  w.txtBDate->setFocus(Qt::TabFocusReason);
  w.txtBDate->setModified(true);  // as typing leaves it
  // Had the click reached Generate, its own validation would have warned of the same date again
  // and the list would hold two titles.
  QTest::mouseClick(w.cmdGenerate, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")}) << "the field's warning alone";
  EXPECT_TRUE(w.IsShown());
  EXPECT_TRUE(w.txtBDate->hasFocus());
}

// A N/S or E/W box takes the letters of its own sides alone, a small one shown as a capital at
// once, and Backspace leaves its letter: in the single frame and the partners' columns alike.
TEST_F(LoginTest, HemisphereFieldsTakeTheirLettersOnly) {
  Start();
  Activate();
  frmLogin& w = *login_;
  w.TextNS->setFocus(Qt::TabFocusReason);
  // The key comes without Shift, so it arrives as a small letter and the capital S shows the
  // conversion.
  QTest::keyClick(w.TextNS, Qt::Key_S);
  EXPECT_EQ(w.TextNS->text(), QStringLiteral("S"));
  // X belongs to no hemisphere and Backspace would empty the box; after both the S must still
  // stand, so the box never lacks a side.
  QTest::keyClick(w.TextNS, Qt::Key_X);
  QTest::keyClick(w.TextNS, Qt::Key_Backspace);
  EXPECT_EQ(w.TextNS->text(), QStringLiteral("S"));
  w.TextEW->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.TextNS->text(), QStringLiteral("S"));
  QTest::keyClick(w.TextEW, Qt::Key_W);
  QTest::keyClick(w.TextEW, Qt::Key_N);
  w.txtLati->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.TextEW->text(), QStringLiteral("W"));

  // The partners' boxes can take the focus only once their frame is showing.
  w.cmdMatch->click();
  w.txtBoyNS->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.txtBoyNS, Qt::Key_X);
  QTest::keyClick(w.txtBoyNS, Qt::Key_Backspace);
  EXPECT_EQ(w.txtBoyNS->text(), QStringLiteral("N"));
  QTest::keyClick(w.txtBoyNS, Qt::Key_S);
  w.txtBoyEW->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.txtBoyNS->text(), QStringLiteral("S"));
}

// Each entry of the correction list writes a text into the field beside it. A later edit of that
// text stands until an entry is chosen again, and the lists of the three columns each write only
// to their own field.
TEST_F(LoginTest, TimeCorrectionEntriesWriteTheirTextsAndTypedTextStays) {
  Start();
  frmLogin& w = *login_;
  EXPECT_EQ(w.cmbTimeCorr->currentText(), QStringLiteral("None"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-00.00"));
  w.cmbTimeCorr->setCurrentIndex(2);
  // As with the language list, Qt sends activated for a user's choice alone, so the signal is
  // emitted after the index is set.
  emit w.cmbTimeCorr->activated(2);
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-01.00"));
  w.txtTimeCorr->setText(QStringLiteral("-00.30"));
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-00.30"));
  // Choosing entry 4 sets the text back to -00.00, even over a value typed before. Tests that want
  // their own correction therefore choose the entry first and type afterwards.
  w.SelectTimeCorrection(w.cmbTimeCorr, 4);
  EXPECT_EQ(w.txtTimeCorr->displayText(), QStringLiteral("-00.00"));
  w.SelectTimeCorrection(w.cmbBoyTCorr, 1);
  EXPECT_EQ(w.txtBoyTCorr->displayText(), QStringLiteral("-01.00"));
  w.SelectTimeCorrection(w.cmbGalTCorr, 3);
  EXPECT_EQ(w.txtGalTCorr->displayText(), QStringLiteral("-01.00"));
}

// Checks that each control posts its own hint as it receives the focus. The numbers are positions
// in the string table, and both buttons of the AM/PM pair have one each.
TEST_F(LoginTest, FocusPostsTheFieldsHints) {
  // With no places stored, setting the screen up looks nothing up: the hint line speaks of
  // the name, where the screen opens.
  state_.MainDatabase()->Execute(QStringLiteral("DELETE FROM City"));
  Start();
  Activate();
  frmLogin& w = *login_;
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(101));
  TypeBirth();
  struct Case {
    QWidget* control;
    int hint;
  };
  // No two neighbouring cases share a hint, so a control that posted nothing would leave the
  // previous text and fail.
  for (const Case& c : {Case{w.txtBDate, 104}, Case{w.txtBTime, 107}, Case{w.optAMPM[0], 108},
                        Case{w.optAMPM[1], 109}, Case{w.txtGMT, 111}, Case{w.txtLati, 113}, Case{w.txtLongi, 114},
                        Case{w.optMF[1], 103}, Case{w.cmbLangu, 115}, Case{w.cmdOptions, 116},
                        Case{w.cmbPerson, 101}}) {
    // A click's focus: Tab would go on from an option button to the chosen one of its pair.
    c.control->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.lblHints->text(), StringTable::Text(c.hint)) << c.hint;
  }
  // A field the string table has no hint for has one of the screen's own.
  w.TextNS->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(w.lblHints->text().contains(QStringLiteral("north of the equator"))) << w.lblHints->text().toStdString();
  // Coming in by Tab also selects the letter, so the next key replaces it.
  EXPECT_EQ(w.TextNS->selectedText(), QStringLiteral("N"));
}

// ---- Validation and Generate ----

TEST_F(LoginTest, ValidationShowsOneWarningPerFailingGroupAndChangesNothing) {
  Start();
  frmLogin& w = *login_;
  // Two groups fail at once, the time and the longitude. Each must give its own warning, and the
  // first one must not keep the second from being checked.
  TypeBirth(QStringLiteral("15/08/1987"), QStringLiteral("25.00"));
  w.txtLongi->setText(QStringLiteral("181:00"));
  // The address is kept to prove afterwards that the refused Generate did not exchange the chart.
  const clsPlanets* before = state_.CurrentChart.get();
  EXPECT_FALSE(w.cmdGenerate_Click());
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Invalid Time"), QStringLiteral("Invalid Longitude")}));
  // Each names the field, the value refused and the values taken.
  EXPECT_EQ(messages_.shown[0].text, EntryRules::TimeWarning(QStringLiteral("25.00")).text);
  EXPECT_TRUE(messages_.shown[0].text.startsWith(
      QStringLiteral("The birth time 25.00 is not a time of day: there is no hour 25.\nPlease type the time on the "
                     "24-hour clock, from 00.00 to 24.59, as four digits")));
  EXPECT_EQ(messages_.shown[1].text, QStringLiteral("The longitude 181:00 cannot be used.\nPlease enter degrees from 000 "
                                                   "to 180 and minutes from 00 to 59."));
  EXPECT_EQ(state_.CurrentChart.get(), before);
  EXPECT_TRUE(w.IsShown());
  // An empty topic list shows that the report was not begun.
  EXPECT_EQ(main_->cmbTopic->count(), 0);
  EXPECT_EQ(w.txtLongi->displayText(), QStringLiteral("181:00"));

  // The couple: a good boy and a girl born in 1899.
  messages_.shown.clear();
  w.cmdMatch->click();
  TypeCouple();
  // Only the girl's date is wrong, one day before the first accepted date, so a single warning
  // proves that the boy's column passed.
  w.txtGalDate->setText(QStringLiteral("31/12/1899"));
  EXPECT_FALSE(w.ValidateEntry());
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")});
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("31/12/1899 is before 01/01/1900, where the program's tables begin.\n"
                                                   "Please enter a date from 01/01/1900 to 31/12/2399 as day/month/year."));
  // A year past the ephemeris's last is refused with the years it covers.
  messages_.shown.clear();
  w.txtGalDate->setText(QStringLiteral("01/01/9999"));
  EXPECT_FALSE(w.ValidateEntry());
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")});
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("01/01/1900 to 31/12/2399")));

  // A couple's GMT difference that is no signed time stops Generate before the charts.
  messages_.shown.clear();
  // The date is put right first, so that the GMT difference is the only thing left to refuse.
  w.txtGalDate->setText(QStringLiteral("22/11/1988"));
  w.txtBoyGMT->setText(QStringLiteral("x05.30"));
  const clsPlanets* boy = state_.BoyChart.get();
  EXPECT_FALSE(w.cmdGenerate_Click());
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid GMT")});
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("The GMT difference x05.30 cannot be used.\nPlease enter a "
                                                   "difference from -12.00 to +14.00: a sign, the hours and the minutes "
                                                   "(00 to 59), such as +05.30 or -03.00."));
  // A signed time beyond the zones the clocks keep stops it too.
  for (const char* gmt : {"+15.00", "-12.30"}) {
    // Both values are well-formed and differ from the earlier case only in size: +15.00 is above
    // +14.00 and -12.30 is below -12.00.
    messages_.shown.clear();
    w.txtBoyGMT->setText(QString::fromLatin1(gmt));
    EXPECT_FALSE(w.cmdGenerate_Click()) << gmt;
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid GMT")}) << gmt;
    EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("The GMT difference %1 ").arg(gmt))) << gmt;
  }
  EXPECT_EQ(state_.BoyChart.get(), boy);
  EXPECT_TRUE(w.IsShown());
}

// Saving and generating must apply the same rules with the same words, and a refused person must
// not touch the stored ones. The test compares both commands' messages and the store's bytes.
TEST_F(LoginTest, SaveRefusesWhatGenerateRefusesAndStoresNothing) {
  Start();
  Activate();
  frmLogin& w = *login_;
  // Triggering the action does not move the focus, as a click would. The refusal therefore comes
  // from saving itself and not from the check on leaving a field.
  auto save = [&w] {
    for (QAction* action : w.tbTools->actions()) {
      if (action->objectName() == QLatin1String("Save")) action->trigger();
    }
  };
  TypeBirth(QStringLiteral("10/10/1983"));
  save();
  ASSERT_TRUE(messages_.shown.isEmpty());
  QFile store(program_.Path("EPHE/COMMON/RECOS.Dat"));
  // The file is opened and read anew each time, so the comparison is with what is on the disk at
  // that moment.
  auto bytes = [&store] {
    store.open(QIODevice::ReadOnly);
    const QByteArray all = store.readAll();
    store.close();
    return all;
  };
  // Taken after a good save, so the store is known to hold a person that a wrongly accepted save
  // could add to or replace.
  const QByteArray stored = bytes();
  ASSERT_FALSE(stored.isEmpty());

  struct Case {
    QLineEdit* field;
    const char* keys;   // typed over the whole field
    const char* shown;  // what the field then shows
  };
  // The first two dates are a year before and a year after the accepted range of 1900 to 2399; the
  // third does not exist in the calendar. The latitude and GMT values are one degree and one hour
  // beyond their limits.
  for (const Case& c : {Case{w.txtBDate, "01011899", "01/01/1899"}, Case{w.txtBDate, "01012400", "01/01/2400"},
                        Case{w.txtBDate, "31022001", "31/02/2001"}, Case{w.txtLati, "09100", "091:00"},
                        Case{w.txtGMT, "+1500", "+15.00"}}) {
    SCOPED_TRACE(c.shown);
    // The three fields that the cases change are joined into one text, which shows after the case
    // that all of them are back at their good values.
    const QString kept = w.txtBDate->text() + w.txtLati->text() + w.txtGMT->text();
    const QString before = c.field->text();
    c.field->setFocus(Qt::TabFocusReason);
    c.field->selectAll();
    QTest::keyClicks(c.field, QString::fromLatin1(c.keys));
    ASSERT_EQ(c.field->displayText(), QString::fromLatin1(c.shown));
    messages_.shown.clear();
    save();
    const QStringList refused = messages_.Titled();
    messages_.shown.clear();
    EXPECT_FALSE(w.cmdGenerate_Click());
    EXPECT_EQ(refused.size(), 1) << refused.join(u'|').toStdString();
    // Equal lists mean equal words, not just the same title. Both were taken from a cleared
    // recorder, so neither contains the other's message.
    EXPECT_EQ(refused, messages_.Titled()) << "Generate's own message";
    EXPECT_TRUE(refused.value(0).contains(QString::fromLatin1(c.shown))) << "the value is named";
    EXPECT_EQ(bytes(), stored) << "nothing stored or replaced";
    // The field as it was, unchanged as far as the checks go.
    c.field->setText(before);
    EXPECT_EQ(w.txtBDate->text() + w.txtLati->text() + w.txtGMT->text(), kept);
  }
}

// Fixes the order of the Tab stops as one closed round per mode, and checks the hint line along
// the way. A control added to the screen must also be added to these lists.
TEST_F(LoginTest, TabWalksTheFieldsAsTheScreenReadsThem) {
  Start();
  Activate();
  frmLogin& w = *login_;
  const auto focused = &FocusedName;
  // Each stop also puts its own hint in the hint line: none leaves the line to the control
  // before it.
  QStringList stale;
  // Sends each Tab to whatever has the focus at that moment, so the walk follows the real chain.
  // It returns one name more than the number of presses, because the starting control is noted
  // first.
  auto walk = [&focused, &w, &stale](QWidget* from, int stops) {
    from->setFocus(Qt::TabFocusReason);
    QStringList names = {focused()};
    for (int k = 0; k < stops; ++k) {
      const QString hint = w.lblHints->text();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      names << focused();
      // An unchanged hint text means that the new control did not post its own. The name is
      // collected and reported later, so one bad stop does not end the walk.
      if (w.lblHints->text() == hint) stale << focused();
    }
    return names;
  };
  // From the name, where the screen opens, round the whole screen from top to bottom: the
  // person's rows from left to right, the commands, the mode and the language, and the person
  // store's buttons that stand above the name.
  const QStringList single = {"cmbPerson", "optMF(0)", "txtBDate", "txtBTime", "optAMPM(0)", "cmdNowCast",
                              "cmbCity", "cmdAdHorCity", "cmbCountry", "txtLati", "TextNS", "txtLongi", "TextEW",
                              "txtGMT", "cmbTimeCorr", "txtTimeCorr", "cmdOptions", "cmdGenerate", "cmdHoroscope",
                              "cmbLangu", "Save", "Delete", "SaveFile", "GetFile", "SaveDB", "GetDB", "cmbPerson"};
  // The list has 27 names, so 26 presses are made, and its last name is the first again: the round
  // closes.
  EXPECT_EQ(walk(w.cmbPerson, single.size() - 1), single);
  EXPECT_EQ(stale, QStringList()) << "stops whose hint was that of the stop before";
  // A place typed and completed by Enter stays as Tab goes on through its country.
  w.cmbCity->setFocus(Qt::TabFocusReason);
  w.cmbCity->lineEdit()->selectAll();
  // Three letters and Enter complete the place to Ujjain and bring in its latitude, 023:11.
  QTest::keyClicks(w.cmbCity, QStringLiteral("Ujj"));
  QTest::keyClick(w.cmbCity, Qt::Key_Return);
  ASSERT_EQ(w.txtLati->displayText(), QStringLiteral("023:11"));
  // The three presses pass the save-city button and the country and reach the latitude. Leaving
  // the country must not put another place's values in the fields.
  for (int k = 0; k < 3; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focused(), QStringLiteral("txtLati"));
  EXPECT_EQ(w.cmbCity->currentText() + u' ' + w.txtLati->displayText(), QStringLiteral("Ujjain 023:11"));
  // Shift+Tab walks back.
  w.txtGMT->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.txtGMT, Qt::Key_Backtab);
  EXPECT_EQ(focused(), QStringLiteral("TextEW"));

  w.SelectMode(2);
  QStringList couple;
  for (const char* who : {"Boy", "Gal"}) {
    // The %1 is filled with Boy and Gal in turn, which gives 13 stops for each partner in the same
    // order.
    for (const char* field : {"cmb%1Name", "txt%1Date", "txt%1Time", "opt%1AMPM(0)", "cmb%1Place", "cmb%1Country",
                              "txt%1Latti", "txt%1NS", "txt%1Longi", "txt%1EW", "txt%1GMT", "cmb%1TCorr",
                              "txt%1TCorr"}) {
      couple << QString::fromLatin1(field).arg(QLatin1String(who));
    }
  }
  couple << "cmdOptions" << "cmdGenerate" << "cmdMatch" << "cmbLangu" << "cmbBoyName";
  EXPECT_EQ(walk(w.cmbBoyName, couple.size() - 1), couple);
  EXPECT_EQ(stale, QStringList()) << "stops whose hint was that of the stop before";
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// Tab by real key presses, in each mode and whichever option buttons are chosen, reaches every
// control of the screen once and comes back to the first; a pair of option buttons is one
// stop, the chosen one, and Tab leaves a pair from either of its buttons at the first press.
TEST_F(LoginTest, TabReachesEveryControlOnceInEachModeAndComesRound) {
  Start();
  Activate();
  frmLogin& w = *login_;
  const QStringList tools = {"Save", "Delete", "SaveFile", "GetFile", "SaveDB", "GetDB"};
  // Builds the single frame's round from the three stops that vary: the checked mode button, the
  // sex button and the AM or PM button. Everything else stays in the same place.
  const auto single = [&tools](const char* mode, const char* sex, const char* half) {
    return QStringList{"cmbPerson", sex, "txtBDate", "txtBTime", half, "cmdNowCast", "cmbCity", "cmdAdHorCity",
                       "cmbCountry", "txtLati", "TextNS", "txtLongi", "TextEW", "txtGMT", "cmbTimeCorr",
                       "txtTimeCorr", "cmdOptions", "cmdGenerate", mode, "cmbLangu"} +
           tools;
  };
  QStringList couple;
  // The chosen halves differ, PM for him and AM for her, so the stop of each pair must follow its
  // own choice.
  for (const auto& [who, half] : {std::pair{"Boy", "optBoyAMPM(1)"}, std::pair{"Gal", "optGalAMPM(0)"}}) {
    for (const char* field : {"cmb%1Name", "txt%1Date", "txt%1Time", half, "cmb%1Place", "cmb%1Country",
                              "txt%1Latti", "txt%1NS", "txt%1Longi", "txt%1EW", "txt%1GMT", "cmb%1TCorr",
                              "txt%1TCorr"}) {
      couple << QString::fromLatin1(field).arg(QLatin1String(who));
    }
  }
  // The couple's round has no store buttons; after the language it goes back to the boy's name.
  couple << "cmdOptions" << "cmdGenerate" << "cmdMatch" << "cmbLangu";
  struct Case {
    const char* name;
    int mode;
    std::function<void()> choose;  // the option buttons chosen, by a click as the user does
    QStringList stops;             // from the first, once round
    // Each pair of option buttons, and the stops before and after it.
    QList<std::tuple<QList<QRadioButton*>, QString, QString>> pairs;
  };
  const QList<Case> cases = {
      {"Horoscope, male, AM", 1, [&w] { w.optMF[0]->click(); w.optAMPM[0]->click(); },
       single("cmdHoroscope", "optMF(0)", "optAMPM(0)"),
       {{{w.optMF[0], w.optMF[1]}, "cmbPerson", "txtBDate"}, {{w.optAMPM[0], w.optAMPM[1]}, "txtBTime", "cmdNowCast"}}},
      {"Varshaphala, female, PM", 4, [&w] { w.optMF[1]->click(); w.optAMPM[1]->click(); },
       single("cmdVarshaphala", "optMF(1)", "optAMPM(1)"),
       {{{w.optMF[0], w.optMF[1]}, "cmbPerson", "txtBDate"}, {{w.optAMPM[0], w.optAMPM[1]}, "txtBTime", "cmdNowCast"}}},
      {"Marriage, his PM, her AM", 2, [&w] { w.optBoyAMPM[1]->click(); w.optGalAMPM[0]->click(); }, couple,
       {{{w.optBoyAMPM[0], w.optBoyAMPM[1]}, "txtBoyTime", "cmbBoyPlace"},
        {{w.optGalAMPM[0], w.optGalAMPM[1]}, "txtGalTime", "cmbGalPlace"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SelectMode(c.mode);
    // The buttons are clicked after the mode is set, because the chosen button of a pair is the
    // one that Tab must stop at.
    c.choose();
    QWidget* first = c.mode == 2 ? static_cast<QWidget*>(w.cmbBoyName) : w.cmbPerson;
    first->setFocus(Qt::TabFocusReason);
    QStringList walked = {FocusedName()};
    // As many presses as there are stops, so the walk ends one name past the list, on the first
    // stop again.
    for (qsizetype k = 0; k < c.stops.size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << FocusedName();
    }
    EXPECT_EQ(walked, c.stops + QStringList{c.stops.first()});
    for (const auto& [pair, before, after] : c.pairs) {
      // The button that is not chosen is tried too: a click can put the focus there, and one press
      // must leave the pair without first visiting its partner.
      for (QRadioButton* option : pair) {
        SCOPED_TRACE(option->objectName().toStdString());
        option->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), after);
        option->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(FocusedName(), before);
      }
    }
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// Enter works on a focused button and must do nothing in a field, so a user who ends a time with
// Enter does not start a report by accident.
TEST_F(LoginTest, EnterPressesTheFocusedButtonOnlyAndNeverFromAField) {
  Start();
  frmLogin& w = *login_;
  // The impossible date makes every press of Generate or Save visible as a warning, and keeps the
  // screen open for the next step.
  TypeBirth(QStringLiteral("00/00/0000"));
  // Enter in a field presses nothing.
  w.txtBTime->setFocus();
  QTest::keyClick(w.txtBTime, Qt::Key_Return);
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_TRUE(settingsWindows_.options.isEmpty());
  // Enter (either key) on a button presses it, as Space does.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    messages_.shown.clear();
    w.cmdGenerate->setFocus();
    QTest::keyClick(w.cmdGenerate, key);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")}) << key;
  }
  w.cmdOptions->setFocus();
  QTest::keyClick(w.cmdOptions, Qt::Key_Return);
  EXPECT_EQ(settingsWindows_.options, QList<int>{-1});
  // The person store's buttons too: Enter on Save saves, which refuses the date here.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    messages_.shown.clear();
    QWidget* save = nullptr;
    for (QAction* action : w.tbTools->actions()) {
      // The toolbar made this button itself, so it is reached through its action.
      if (action->objectName() == QLatin1String("Save")) save = w.tbTools->widgetForAction(action);
    }
    ASSERT_NE(save, nullptr);
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(save, key);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")}) << key;
  }
}

// Covers both ways to the entry screen, the start of the program and the return from a report.
// Each time the name must have the focus and be fully selected, in every mode.
TEST_F(LoginTest, TheScreenOpensReadyToTypeTheName) {
  // The annual chart's year table, for the Varshaphala report.
  program_.Copy(QStringLiteral("EPHE/COMMON/CONYEAR.DAT"));
  struct Case {
    const char* ini;
    // A pointer to the member and not to a widget, since every round makes a new screen and the
    // list is looked up on that one.
    QComboBox* frmLogin::*name;
  };
  for (const Case& c : {Case{"[Vantrel]\nStartMode=Horo\n", &frmLogin::cmbPerson},
                        Case{"[Vantrel]\nStartMode=Varsh\n", &frmLogin::cmbPerson},
                        Case{"[Vantrel]\nStartMode=Marr\n", &frmLogin::cmbBoyName}}) {
    SCOPED_TRACE(c.ini);
    WriteIni(QString::fromLatin1(c.ini));
    messages_.shown.clear();
    Start();
    Activate();
    frmLogin& w = *login_;
    QComboBox* name = w.*c.name;
    // Typing goes into the name at once, over the name shown.
    auto typed = [&name] {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Vikram Sen"));
      return name->currentText();
    };
    ASSERT_TRUE(name->hasFocus() || name->lineEdit()->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(typed(), QStringLiteral("Vikram Sen"));
    EXPECT_TRUE(messages_.shown.isEmpty());

    // After a report, the entry screen comes back with the focus in the name again.
    if (c.name == &frmLogin::cmbBoyName) {
      TypeCouple();
    } else {
      TypeBirth();
    }
    w.cmdGenerate->setFocus(Qt::TabFocusReason);
    // Generate is pressed by the keyboard, so the focus really leaves the name before the screen
    // is hidden and must be brought back afterwards.
    QTest::keyClick(w.cmdGenerate, Qt::Key_Return);
    ASSERT_FALSE(w.IsShown()) << Titles().join(u',').toStdString() << messages_.shown.value(0).text.toStdString();
    main_->mnuEntry_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.IsShown());
    EXPECT_TRUE(name->hasFocus() || name->lineEdit()->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(name->lineEdit()->selectedText(), name->currentText());
    main_.reset();
    navigation_.reset();
  }
}

// Two parts: no mode letter may clash with a menu's Alt letter, and Alt with the letter must
// really switch the mode, so that a Generate pressed right after it casts the new one.
TEST_F(LoginTest, EachModeAnswersALetterOfItsOwnAndGenerateThenCastsThatMode) {
  // The annual chart's year table, for the Varshaphala report.
  program_.Copy(QStringLiteral("EPHE/COMMON/CONYEAR.DAT"));
  Start();
  Activate();
  frmLogin& w = *login_;
  // The letters the menu bar answers to with Alt.
  QString menuLetters;
  for (QAction* menu : main_->menuBar()->actions()) {
    const QString title = menu->text();
    // The letter after the ampersand is the one that answers to Alt. It is put in capitals because
    // the comparison below is made in capitals.
    if (const qsizetype amp = title.indexOf(u'&'); amp >= 0) menuLetters += title.at(amp + 1).toUpper();
  }
  // Every menu must have given a letter; otherwise a clash with the missing one would go
  // unnoticed.
  ASSERT_EQ(menuLetters.size(), main_->menuBar()->actions().size());
  TypeBirth();
  TypeCouple();
  struct Case {
    QRadioButton* frmLogin::*button;
    int mode;
  };
  // Each mode from another, so a letter that only moved the focus would leave the mode before.
  for (const Case& c : {Case{&frmLogin::cmdVarshaphala, 4}, Case{&frmLogin::cmdMatch, 2},
                        Case{&frmLogin::cmdHoroscope, 1}, Case{&frmLogin::cmdVarshaphala, 4}}) {
    QRadioButton* button = w.*c.button;
    SCOPED_TRACE(button->text().toStdString());
    const QString caption = button->text();
    const qsizetype amp = caption.indexOf(u'&');
    ASSERT_GE(amp, 0);
    const QChar letter = caption.at(amp + 1).toUpper();
    EXPECT_FALSE(menuLetters.contains(letter)) << "a menu answers to Alt+" << letter.toLatin1();
    // Qt numbers its letter keys in alphabetical order from Key_A, so a letter's distance from A
    // gives the key: M is 12 further on, which is Key_M.
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'A'));
    // Pressed back to back: a button pressed by its letter clicks a moment later, and the
    // two clicks keep their order.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    // A button pressed by its letter sends its click after a short delay, so the test waits for
    // the screen to disappear and does not check at once.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.IsShown(); }));
    EXPECT_EQ(state_.ReportMode, c.mode);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
    if (c.mode == 2) {
      ASSERT_TRUE(state_.BoyChart && state_.GirlChart);
      // A zone time exists only once a chart is cast, which tells it from the fresh chart made
      // when the screen is activated.
      EXPECT_TRUE(state_.BoyChart->ZoneTime().has_value());
    } else {
      ASSERT_TRUE(state_.CurrentChart);
      EXPECT_TRUE(state_.CurrentChart->ZoneTime().has_value());
    }
    // The year list belongs to mode 4 alone, and the cases go into and out of that mode, so it
    // must be both shown and hidden again.
    EXPECT_EQ(ToolbarShows(main_->cmbYear), c.mode == 4);
    main_->mnuEntry_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.IsShown());
  }
}

// The same rule as for Generate, carried over to buttons that save: if the click took the focus
// from a refused field, there is one warning, the focus goes back and the button does nothing.
TEST_F(LoginTest, AClickOnAStoreButtonWarnsOnceOfAFieldItMovedTheFocusFrom) {
  Start();
  Activate();
  frmLogin& w = *login_;
  TypeBirth();
  auto button = [&w](const char* key) {
    for (QAction* action : w.tbTools->actions()) {
      if (action->objectName() == QLatin1String(key)) return w.tbTools->widgetForAction(action);
    }
    // The cast gives both returns of the lambda the same type, which its deduced return type
    // requires.
    return static_cast<QWidget*>(nullptr);
  };
  struct Case {
    QWidget* target;
    const char* what;
  };
  for (const Case& c : {Case{button("Save"), "Save"}, Case{w.cmdAdHorCity, "Save City"},
                        Case{w.cmdGenerate, "Generate"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.target, nullptr);
    messages_.shown.clear();
    w.txtBDate->setFocus(Qt::TabFocusReason);
    w.txtBDate->selectAll();
    // Real key presses mark the date as modified, so it is checked as soon as the focus goes.
    QTest::keyClicks(w.txtBDate, QStringLiteral("31022001"));
    // The press moves the focus away (to the screen's window for a toolbar button), which
    // checks the date; the release presses the button.
    QTest::mouseClick(c.target, Qt::LeftButton);
    QCoreApplication::processEvents();
    // A second title here would mean that the button had also acted and warned for itself.
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")});
    EXPECT_TRUE(w.txtBDate->hasFocus());
    EXPECT_TRUE(w.IsShown());
  }
}

// Follows one good entry all the way: into the chart's person, into the main window's bars and
// topics, and on to the first report page.
TEST_F(LoginTest, GenerateCopiesTheEntryAndOpensTheReport) {
  Start();
  frmLogin& w = *login_;
  TypeBirth();
  w.optMF[1]->click();
  TypeInto(w.TextNS, QStringLiteral("N"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  const clsPerson& p = state_.CurrentChart->Person();
  EXPECT_EQ(p.Name(), QStringLiteral("Ram"));
  EXPECT_EQ(p.SexValue(), 2);
  // The chart holds the difference in decimal hours: +05.30 is 5 + 30/60 = 5.5.
  EXPECT_EQ(p.GMTDIFF(), QStringLiteral("5.5"));
  EXPECT_EQ(p.AMPMValue(), 1);
  EXPECT_EQ(p.TimeCorr(), QStringLiteral("-00.00"));
  EXPECT_TRUE(state_.CurrentChart->ZoneTime().has_value());
  EXPECT_EQ(main_->lblNameBar->text(), QStringLiteral("  Ram  "));
  EXPECT_TRUE(ToolbarShows(main_->picNameBack));
  EXPECT_FALSE(ToolbarShows(main_->cmbYear));
  EXPECT_FALSE(w.IsShown());
  // The screen sits in a window of the work area, and that frame must disappear with it; hiding
  // the screen alone would leave an empty window.
  EXPECT_FALSE(w.parentWidget()->isVisible());
  EXPECT_TRUE(main_->bBar->isVisible());
  EXPECT_TRUE(main_->tbMain->isVisible());
  // The count depends on the language, since only one with Extended set has the three extra
  // topics.
  EXPECT_EQ(main_->cmbTopic->count(), 35) << "English has the three extra topics";
  EXPECT_EQ(main_->cmbTopic->currentIndex(), 0);
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Quick View"));
  EXPECT_EQ(main_->bBar->SelectedItem(), 0);
  ASSERT_NE(navigation_->Forms().Shown(), nullptr);
  EXPECT_EQ(navigation_->Forms().Shown()->objectName(), QStringLiteral("frmHoroReckoner"));
}

// Each corrected chart is compared with one cast directly for the time that results. If the
// correction were applied twice, 10.00 with -00.30 would give 09.00 and not 09.30, and the first
// value would differ.
TEST_F(LoginTest, TheTimeCorrectionIsReadOnceByTheChart) {
  Start();
  frmLogin& w = *login_;
  auto cast = [&](const QString& date, const QString& time, int entry, const QString& typed) {
    TypeBirth(date, time);
    // The entry is chosen before the text is typed, because choosing it rewrites the text.
    w.SelectTimeCorrection(w.cmbTimeCorr, entry);
    if (!typed.isEmpty()) w.txtTimeCorr->setText(typed);
    EXPECT_TRUE(w.cmdGenerate_Click());
    // The longitudes are copied before the return to the entry screen, which replaces the chart
    // with one not yet cast.
    std::vector<double> longitudes = Longitudes();
    main_->mnuEntry_Click();
    return longitudes;
  };
  // The pairs are 10.00 less 30 minutes with 09.30, 10.00 less one hour with 09.00, and 24.30 on 1
  // January with 00.30 on 2 January. The last pair shows that an hour of 24 runs on into the next
  // day.
  const auto custom = cast(QStringLiteral("15/08/1987"), QStringLiteral("10.00"), 4, QStringLiteral("-00.30"));
  const auto none = cast(QStringLiteral("15/08/1987"), QStringLiteral("09.30"), 0, QString());
  const auto dst = cast(QStringLiteral("15/08/1987"), QStringLiteral("10.00"), 1, QString());
  const auto nine = cast(QStringLiteral("15/08/1987"), QStringLiteral("09.00"), 0, QString());
  const auto late = cast(QStringLiteral("01/01/2000"), QStringLiteral("24.30"), 0, QString());
  const auto early = cast(QStringLiteral("02/01/2000"), QStringLiteral("00.30"), 0, QString());
  for (int n = 0; n <= 12; ++n) {
    EXPECT_DOUBLE_EQ(custom[n], none[n]) << n;
    EXPECT_DOUBLE_EQ(dst[n], nine[n]) << n;
    EXPECT_DOUBLE_EQ(late[n], early[n]) << n;
  }
  // Guards the test itself: if the chart ignored the time, all the pairs above would be equal too.
  EXPECT_NE(custom[0], dst[0]) << "the Lagna moves in half an hour";
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// The correction must be a signed time of less than a day. A refused one leaves the chart and the
// screen as they were, and the largest accepted one is followed into the result.
TEST_F(LoginTest, ATimeCorrectionBeyondADayOrNotATimeStopsGenerate) {
  Start();
  frmLogin& w = *login_;
  TypeBirth(QStringLiteral("02/09/2000"), QStringLiteral("10.00"));
  w.SelectTimeCorrection(w.cmbTimeCorr, 4);
  // +24.00 is the first value too large, -05.60 has no valid minutes and x12.00 has no sign; the
  // other two fail in hours and minutes alike.
  for (const char* typed : {"+99.99", "-99.99", "x12.00", "+24.00", "-05.60"}) {
    messages_.shown.clear();
    w.txtTimeCorr->setText(QString::fromLatin1(typed));
    const clsPlanets* before = state_.CurrentChart.get();
    EXPECT_FALSE(w.cmdGenerate_Click()) << typed;
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Time Correction")}) << typed;
    EXPECT_EQ(state_.CurrentChart.get(), before) << typed;
    EXPECT_TRUE(w.IsShown()) << typed;
  }
  // The largest correction there is carries the chart into the next day.
  messages_.shown.clear();
  // 10.00 plus 23.59 is 33.59, which is 09.59 on the next day, so 2 September becomes 3 September.
  w.txtTimeCorr->setText(QStringLiteral("+23.59"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  const std::vector<double> corrected = Longitudes();
  const ChartMoment zone = *state_.CurrentChart->ZoneTime();
  EXPECT_EQ(QString::asprintf("%02d/%02d %02d:%02d", zone.day, zone.month, zone.hour, zone.minutes),
            QStringLiteral("03/09 09:59"));
  main_->mnuEntry_Click();
  TypeBirth(QStringLiteral("03/09/2000"), QStringLiteral("09.59"));
  w.SelectTimeCorrection(w.cmbTimeCorr, 0);
  ASSERT_TRUE(w.cmdGenerate_Click());
  // The same moment entered directly must give exactly the same numbers, so the vectors are
  // compared without a tolerance.
  EXPECT_EQ(Longitudes(), corrected);
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
}

// Export and mail depend on the language, transits and reckoner on the mode. Each Generate must
// set both groups anew, tooltips included.
TEST_F(LoginTest, TheToolbarFollowsLanguageAndMode) {
  {
    Database langs = Database::Open(program_.Path("EPHE/COMMON/LANGS.Dat"));
    langs.Execute(QStringLiteral("INSERT INTO LANGUAGE (Name, Directory, Include, HeaderSize, HeadBold, SubHeadSize, "
                                 "SubHeadBold, NormalSize, EngSize, SmallSize, KundliSize, TextSize, TextHeadSize, "
                                 "Extended) VALUES ('Hindi', 'HINDI', 1, 18, 1, 15, 0, 13, 10, 9, 12, 13, 15, 1)"));
  }
  Start();
  frmLogin& w = *login_;
  TypeBirth();
  TypeCouple();
  struct Case {
    int language;
    int mode;
    bool english;
    bool horoscope;
  };
  // The first case comes again at the end: buttons switched off in the rounds between must be
  // switched on again, with their first tooltips.
  for (const Case& c : {Case{0, 1, true, true}, Case{1, 1, false, true}, Case{0, 2, true, false},
                        Case{0, 4, true, false}, Case{0, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " mode " << c.mode);
    // Language 1 is Hindi, second in the list by name. It has no text file here, and Generate
    // works all the same.
    w.SelectLanguage(c.language);
    w.SelectMode(c.mode);
    ASSERT_TRUE(w.cmdGenerate_Click());
    EXPECT_EQ(Button("HTML")->isEnabled(), c.english);
    EXPECT_EQ(Button("Email")->isEnabled(), c.english);
    EXPECT_EQ(Button("HTML")->toolTip(), c.english ? QStringLiteral("Export HTML")
                                                   : QStringLiteral("Valid Only in English Language"));
    EXPECT_EQ(Button("Email")->toolTip(), c.english ? QStringLiteral("Send Horoscope By Email.")
                                                    : QStringLiteral("Valid Only in English Language"));
    EXPECT_EQ(Button("Transits")->isEnabled(), c.horoscope);
    EXPECT_EQ(Button("Reckoner")->isEnabled(), c.horoscope);
    EXPECT_EQ(Button("TransDivider")->isEnabled(), c.horoscope);
    EXPECT_EQ(Button("Transits")->toolTip(),
              c.horoscope ? QStringLiteral("Visual Transits.") : QStringLiteral("Valid Only in Horoscope Mode."));
    EXPECT_EQ(Button("Reckoner")->toolTip(),
              c.horoscope ? QStringLiteral("Kundli Viewer.") : QStringLiteral("Valid Only in Horoscope Mode."));
    if (c.mode == 2) {
      EXPECT_EQ(main_->lblNameBar->text(), QStringLiteral("Ram & Sita"));
    }
    main_->mnuEntry_Click();
  }
}

// Generate reads the user's settings each time, so the test changes them between reports without
// starting again.
TEST_F(LoginTest, SettingsDecideWhatGenerateShows) {
  Start();
  frmLogin& w = *login_;
  TypeBirth();
  // Toolbar off: hidden, its buttons untouched.
  UserSettings user = state_.User();
  user.SetToolBar(false);
  user.SetBotBar(false);
  // The button is put in a state that Generate would not give it in Horoscope mode. If it is
  // unchanged afterwards, the buttons were left alone while the toolbar is off.
  Button("Transits")->setEnabled(false);
  Button("Transits")->setToolTip(QStringLiteral("as it was"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_FALSE(main_->tbMain->isVisible());
  EXPECT_FALSE(main_->bBar->isVisible());
  EXPECT_FALSE(Button("Transits")->isEnabled());
  EXPECT_EQ(Button("Transits")->toolTip(), QStringLiteral("as it was"));
  EXPECT_EQ(main_->PaneWidth(), 0);
  main_->mnuEntry_Click();

  // The topic pane: a closed pane opens, an open one stays open.
  user.SetToolBar(true);
  user.SetTopicListVis(true);
  ASSERT_TRUE(w.cmdGenerate_Click());
  // At least 2600 twips, and wide enough for the longest topic name.
  const int open = std::max(2600, navigation_->PaneWidthForTopics());
  EXPECT_EQ(main_->PaneWidth(), open);
  main_->mnuEntry_Click();
  // A user may have drawn the pane wider. Generate opens a closed pane but must not set an open
  // one back to its starting width.
  main_->SetPaneWidth(open + 400);
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_EQ(main_->PaneWidth(), open + 400);
  EXPECT_TRUE(main_->tbMain->isVisible());
}

// The year list starts at the birth year, and the chosen item is the annual chart that runs at the
// present moment, 10 March 2024.
TEST_F(LoginTest, VarshaphalaListsAHundredYearsFromTheBirthYear) {
  Start();
  frmLogin& w = *login_;
  w.SelectMode(4);
  struct Case {
    int birthYear;
    int item;
  };
  // The birthday in August has not yet come in 2024, so the running year began in 2023: 2023 -
  // 1980 = 43. Someone born in August 2024 would get -1 and someone born in 1923 would get 100;
  // both lie outside the items 0 to 99 and become 0.
  for (const Case& c : {Case{1980, 43}, Case{2022, 1}, Case{2023, 0}, Case{2024, 0}, Case{1924, 99},
                        Case{1923, 0}}) {
    SCOPED_TRACE(c.birthYear);
    TypeBirth(QStringLiteral("15/08/%1").arg(c.birthYear));
    ASSERT_TRUE(w.cmdGenerate_Click());
    EXPECT_EQ(main_->cmbYear->count(), 100);
    EXPECT_EQ(main_->cmbYear->itemText(0), QString::number(c.birthYear));
    EXPECT_EQ(main_->cmbYear->itemText(99), QString::number(c.birthYear + 99));
    EXPECT_EQ(main_->cmbYear->currentIndex(), c.item);
    EXPECT_EQ(state_.VarshaYearOffset, c.item);
    ASSERT_TRUE(state_.VarshaChart) << "the year's choice made the annual chart";
    EXPECT_TRUE(ToolbarShows(main_->cmbYear));
    EXPECT_TRUE(ToolbarShows(main_->udYear));
    EXPECT_EQ(main_->cmbTopic->count(), 9);
    main_->mnuEntry_Click();
  }
  EXPECT_EQ(main_->cmbYear->currentText(), QStringLiteral("1923"));
  // This year's birthday has passed: its return is the year that runs today.
  TypeBirth(QStringLiteral("15/02/1980"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_EQ(main_->cmbYear->currentText(), QStringLiteral("2024"));
  main_->mnuEntry_Click();
  // Back in Horoscope mode the year selector goes away.
  w.SelectMode(1);
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_FALSE(ToolbarShows(main_->cmbYear));
  EXPECT_FALSE(ToolbarShows(main_->udYear));
}

// The button fills in the present date and time and generates the report in the same step, so no
// separate Generate is needed.
TEST_F(LoginTest, CastForNowTakesThePresentMoment) {
  Start();
  frmLogin& w = *login_;
  TypeBirth();
  struct Case {
    QDateTime now;
    const char* time;
    int half;
  };
  // The half of the day is tested around noon and midnight: 12.40 is PM, 00.20 is AM and keeps its
  // hour as 00.
  for (const Case& c : {Case{At(2024, 3, 10, 13, 5), "13.05", 1}, Case{At(2024, 3, 10, 12, 40), "12.40", 1},
                        Case{At(2024, 3, 10, 0, 20), "00.20", 0}, Case{At(2024, 3, 10, 9, 15), "09.15", 0}}) {
    SCOPED_TRACE(c.time);
    // PM is set before each case, so the two morning cases have to move the choice themselves.
    w.SelectAMPM(1);
    now_ = c.now;
    w.cmdNowCast->click();
    EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("10/03/2024"));
    EXPECT_EQ(w.txtBTime->displayText(), QString::fromLatin1(c.time));
    EXPECT_TRUE(w.optAMPM[c.half]->isChecked());
    ASSERT_TRUE(state_.CurrentChart);
    EXPECT_EQ(state_.CurrentChart->Person().GetBirthTime(), QString::fromLatin1(c.time));
    EXPECT_FALSE(w.IsShown());
    main_->mnuEntry_Click();
  }
}

// Printing from the entry screen generates first, and the print dialog may open only if that
// succeeds.
TEST_F(LoginTest, PrintHoroscopeOpensThePrintDialogAfterAGoodGenerateOnly) {
  Start();
  frmLogin& w = *login_;
  TypeBirth(QStringLiteral("31/04/2001"));
  ASSERT_TRUE(w.IsShown());
  // The command is enabled by hand, since no report has been made yet at this point.
  main_->mnuFilePrintHoro->setEnabled(true);
  main_->mnuFilePrintHoro_Click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Invalid Date")});
  EXPECT_TRUE(print_.opened.isEmpty());
  EXPECT_TRUE(w.IsShown());

  w.txtBDate->setText(QStringLiteral("30/04/2001"));
  main_->mnuFilePrintHoro_Click();
  // The single line shows one modal request in mode 1 with the main window as owner; the refused
  // attempt before it left none.
  EXPECT_EQ(print_.opened, QStringList{QStringLiteral("mdiMother 1 1")});
  EXPECT_FALSE(w.IsShown());
}

// ---- Pictures ----

TEST_F(LoginTest, PicturesOfTheThreeModes) {
  Start();
  frmLogin& w = *login_;
  TypeBirth();
  TypeCouple();
  // Each mode is chosen just before its picture, so the right frame is showing. The size measured
  // below is the one the screen has in the last mode chosen.
  w.SelectMode(1);
  SavePicture(&w, QStringLiteral("entry-horoscope"));
  w.SelectMode(2);
  SavePicture(&w, QStringLiteral("entry-marriage"));
  w.SelectMode(4);
  SavePicture(&w, QStringLiteral("entry-varshaphala"));
  // The screen fits the smallest screen the program supports, with the main window's bars.
  EXPECT_LE(w.width(), 800);
  EXPECT_LE(w.height(), 480);
}

}  // namespace
