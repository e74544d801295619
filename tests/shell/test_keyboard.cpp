// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard across the program's windows: one control per Alt letter in every window and
// one item per letter in every menu, Alt keys that no control takes type nothing, and the
// focus comes back to the dialog that asked a question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "entry/frmLogin.h"
#include "printing/frmEmail.h"
#include "printing/frmPrint.h"
#include "settings/frmCalcOptions.h"
#include "settings/frmColorEnv.h"
#include "settings/frmEditLongLat.h"
#include "settings/frmKunEdit.h"
#include "settings/frmWizard.h"
#include "shell/QtMessageSink.h"
#include "shell/VantrelApplication.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmAbout.h"
#include "shell/frmFontsError.h"
#include "shell/frmMessage.h"
#include "shell/frmPrinterSetup.h"
#include "shell/frmSplash.h"
#include "shell/frmStatus.h"
#include "shell/frmTest.h"
#include "support/ProgramWindow.h"

namespace {

// The letter Alt takes a caption's control to, or none.
QChar Mnemonic(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  if (key.isEmpty()) return {};
  return QChar(static_cast<char16_t>(key[0].key())).toUpper();
}

// The captions of a window or a menu by the letter they answer to; "Alt+A: &Add, L&atitude"
// for each letter taken more than once.
class Letters {
 public:
  void Add(const QString& caption) {
    const QChar letter = Mnemonic(caption);
    if (!letter.isNull()) captions_[letter] << caption;
  }
  QStringList Clashes(const QString& where) const {
    QStringList clashes;
    for (auto it = captions_.cbegin(); it != captions_.cend(); ++it) {
      if (it.value().size() > 1) clashes << QStringLiteral("%1: Alt+%2: %3").arg(where, it.key(), it.value().join(u", "));
    }
    return clashes;
  }

 private:
  QMap<QChar, QStringList> captions_;
};

// Every letter the window answers to with Alt as it stands: its shown buttons, labels with a
// buddy, group boxes, tabs and menu titles. Controls on a page not shown, and windows of
// their own (menus, dialogs), do not count.
QStringList WindowClashes(QWidget* window, const QString& where) {
  Letters letters;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      letters.Add(button->text());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->buddy()) letters.Add(label->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      letters.Add(group->title());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i)) letters.Add(tabs->tabText(i));
      }
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* menu : bar->actions()) {
        if (menu->isVisible()) letters.Add(menu->text());
      }
    }
  }
  return letters.Clashes(where);
}

// Each shown menu under the window's menu bar (or the menu given), and their submenus.
QStringList MenuClashes(QMenu* menu, const QString& where) {
  Letters letters;
  QStringList clashes;
  for (QAction* item : menu->actions()) {
    if (!item->isVisible() || item->isSeparator()) continue;
    letters.Add(item->text());
    if (item->menu()) clashes << MenuClashes(item->menu(), where + QStringLiteral(" > ") + item->text());
  }
  return letters.Clashes(where) + clashes;
}

QStringList MenuBarClashes(QMenuBar* bar, const QString& where) {
  QStringList clashes;
  for (QAction* menu : bar->actions()) {
    if (menu->isVisible() && menu->menu()) clashes << MenuClashes(menu->menu(), where + QStringLiteral(": ") + menu->text());
  }
  return clashes;
}

// The main window as the user finds it: on the entry screen in each mode, and on every topic
// of each mode's report.
TEST(MnemonicTest, NoTwoControlsOfAWindowNorItemsOfAMenuShareALetter) {
  ProgramWindow program;
  mdiMother& main = *program.main;
  frmLogin& login = *program.login;
  QStringList clashes;
  clashes << MenuClashes(main.mnuPopup, QStringLiteral("chart pop-up"));

  int pages = 0;
  const struct {
    int mode;
    const char* name;
  } modes[] = {{1, "Horoscope"}, {2, "Marriage"}, {4, "Varshaphala"}};
  for (const auto& mode : modes) {
    const QString name = QString::fromLatin1(mode.name);
    login.SelectMode(mode.mode);
    clashes << WindowClashes(&main, QStringLiteral("entry screen, ") + name);
    clashes << MenuBarClashes(main.menuBar(), QStringLiteral("entry screen menus"));
    if (mode.mode == 2) {
      program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
    } else {
      program.EnterBirth(QDateTime(QDate(1987, 8, 15), QTime(10, 0)));
    }
    ASSERT_TRUE(login.cmdGenerate_Click()) << mode.name;
    clashes << MenuBarClashes(main.menuBar(), name + QStringLiteral(" report menus"));
    for (int topic = 0; topic < main.cmbTopic->count(); ++topic) {
      main.cmbTopic->setCurrentIndex(topic);
      clashes << WindowClashes(&main, name + QStringLiteral(" report, ") + main.cmbTopic->itemText(topic));
      ++pages;
    }
    if (mode.mode == 1) {
      main.tbMain_ButtonClick(QStringLiteral("Transits"));
      clashes << WindowClashes(&main, QStringLiteral("Visual Transits"));
    }
    main.mnuEntry_Click();
  }
  EXPECT_TRUE(program.messages.shown.isEmpty());
  // Every topic of the three reports was on show.
  EXPECT_GE(pages, 45) << pages;

  // The windows of their own.
  AppState& state = program.state;
  SettingsStore& settings = program.settings;
  auto check = [&clashes](QWidget& window) { clashes << WindowClashes(&window, window.windowTitle()); };
  {
    frmEditLongLat options(settings, *state.MainAtlas(), state.Messages());
    for (int tab = 0; tab < options.EditTab->count(); ++tab) {
      options.EditTab->setCurrentIndex(tab);
      clashes << WindowClashes(&options, QStringLiteral("Options, ") + options.EditTab->tabText(tab));
      SavePicture(&options, QStringLiteral("options-letters-%1").arg(tab));
    }
  }
  {
    frmCalcOptions regional(settings);
    check(regional);
    frmColorEnv pageDesigner(settings, *state.MainDatabase(), state.Style(), state.Messages());
    check(pageDesigner);
    KundaliColors colours = state.Style().Kundali;
    frmKunEdit chartDesigner(settings, colours);
    check(chartDesigner);
    SavePicture(&chartDesigner, QStringLiteral("chart-designer-letters"));
  }
  {
    frmWizard wizard(settings, state.Messages());
    wizard.show();
    for (;;) {
      clashes << WindowClashes(&wizard, QStringLiteral("wizard page %1").arg(wizard.CurrentPage()));
      if (!wizard.button(QWizard::NextButton)->isEnabled() || wizard.nextId() < 0) break;
      wizard.next();
    }
  }
  {
    frmPrint print({});
    for (int mode : {1, 3}) {
      print.setMode(mode);
      check(print);
      SavePicture(&print, QStringLiteral("print-dialog-letters-%1").arg(mode));
    }
    // As Export PDF opens it.
    print.cmdPrint->setText(frmPrint::kGenerateCaption);
    check(print);
    frmEmail email(2, QStringLiteral("report.pdf"));
    check(email);
  }
  {
    const QList<PrinterOffer> printers = {{QStringLiteral("Office"), true, QPageSize(QPageSize::A4),
                                           {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}}};
    frmPrinterSetup setup(printers, QString(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    check(setup);
  }
  {
    frmAbout about;
    check(about);
    frmMessage message;
    check(message);
    frmStatus status;  // the busy window of long runs
    check(status);
    frmFontsError fonts;
    check(fonts);
    frmSplash splash({});
    check(splash);
    frmTest texts({});  // no printer: only its captions are read
    check(texts);
    clashes << MenuBarClashes(texts.menuBar, QStringLiteral("text database window"));
  }
  EXPECT_EQ(clashes, QStringList());
}

// Sends one key with the text it types, as the keyboard does.
void Press(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Press, widget, key, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, widget, key, text, modifiers);
}

// What a field, list or combo box shows.
QString Shown(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
  return {};
}

class AltKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&guard_); }
  void TearDown() override { qApp->removeEventFilter(&guard_); }

  // Alt and Alt+Shift with letters and a digit that no control of the window takes: the
  // field keeps its text and the focus. Ctrl+Alt (AltGr on some keyboards) and X11's own
  // AltGr modifier still type.
  static void TypesNothing(QWidget* field) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    const QString before = Shown(field);
    Press(field, Qt::Key_K, QStringLiteral("k"), Qt::AltModifier);
    Press(field, Qt::Key_Z, QStringLiteral("Z"), Qt::AltModifier | Qt::ShiftModifier);
    Press(field, Qt::Key_1, QStringLiteral("1"), Qt::AltModifier);
    EXPECT_EQ(Shown(field), before);
    EXPECT_TRUE(field->hasFocus());
  }
  static void AltGrTypes(QWidget* field) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    auto* line = qobject_cast<QLineEdit*>(field);
    if (!line) line = qobject_cast<QComboBox*>(field)->lineEdit();
    line->clear();
    Press(field, Qt::Key_Q, QStringLiteral("@"), Qt::ControlModifier | Qt::AltModifier);
    Press(field, Qt::Key_E, QStringLiteral("\u20ac"), Qt::GroupSwitchModifier);
    Press(field, Qt::Key_B, QStringLiteral("b"), Qt::NoModifier);
    EXPECT_EQ(line->text(), QStringLiteral("@\u20acb"));
  }

  AltKeyGuard guard_;
};

TEST_F(AltKeyTest, AnOpenMenuStillTakesAltWithTheLetterOfAnItem) {
  QMenu menu;
  QAction* exit = menu.addAction(QStringLiteral("E&xit"));
  bool chosen = false;
  QObject::connect(exit, &QAction::triggered, [&chosen] { chosen = true; });
  menu.popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  Press(&menu, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
  EXPECT_TRUE(chosen);
}

TEST_F(AltKeyTest, OnTheEntryScreenAnAltKeyNoControlTakesTypesNothing) {
  ProgramWindow program;
  frmLogin& w = *program.login;
  program.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
  program.EnterBirth(QDateTime(QDate(1987, 8, 15), QTime(10, 0)));
  for (QWidget* field : std::initializer_list<QWidget*>{w.cmbPerson, w.txtBDate, w.txtBTime, w.cmbCity, w.cmbCountry,
                                                       w.txtLati, w.txtLongi, w.txtGMT, w.cmbTimeCorr, w.cmbLangu}) {
    TypesNothing(field);
  }
  for (QWidget* field : std::initializer_list<QWidget*>{w.cmbPerson, w.cmbCity}) AltGrTypes(field);

  // Without the guard a line edit takes the letter: the keys above are ones Qt would type.
  qApp->removeEventFilter(&guard_);
  w.txtBTime->setFocus();
  w.txtBTime->setText(QStringLiteral("10.00"));
  w.txtBTime->setCursorPosition(0);
  w.txtBTime->setSelection(0, 1);
  Press(w.txtBTime, Qt::Key_1, QStringLiteral("2"), Qt::AltModifier);
  EXPECT_EQ(w.txtBTime->text(), QStringLiteral("20.00"));
  qApp->installEventFilter(&guard_);

  // The couple's fields take nothing either.
  w.SelectMode(2);
  program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
  for (QWidget* field : std::initializer_list<QWidget*>{w.cmbBoyName, w.txtBoyDate, w.txtGalTime, w.cmbGalPlace}) {
    TypesNothing(field);
  }
}

TEST_F(AltKeyTest, InTheOptionsWindowAnAltKeyNoControlTakesTypesNothing) {
  ProgramWindow program;
  frmEditLongLat options(program.settings, *program.state.MainAtlas(), program.messages);
  options.EditTab->setCurrentIndex(0);
  options.show();
  options.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  options.cmdAdd->click();
  options.cmbCityList->setEditText(QStringLiteral("Ujjain"));
  options.txtLat->setText(QStringLiteral("23:11"));
  for (QWidget* field : std::initializer_list<QWidget*>{options.cmbCityList, options.txtLat, options.txtLong,
                                                       options.cbocCountry}) {
    TypesNothing(field);
  }
  AltGrTypes(options.cmbCityList);
  options.EditTab->setCurrentIndex(3);
  TypesNothing(options.txtName);
  // A letter a control answers to still reaches it: Alt+C is Close, and the window goes.
  QTest::keyClick(options.txtName, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&options] { return !options.isVisible(); }));
}

// Options > City > Delete over the main window: whatever the answer, the focus is back on
// Delete in the Options window, and the keys that follow never reach the entry screen.
TEST(QuestionFocusTest, AfterTheCityDeleteQuestionTheFocusIsBackOnDelete) {
  ProgramWindow program;
  mdiMother& main = *program.main;
  frmLogin& login = *program.login;
  QtMessageSink sink(&main);
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  login.cmbPerson->setEditText(QStringLiteral("Ravi Kumar"));
  frmEditLongLat options(program.settings, *program.state.MainAtlas(), sink, &main);
  options.setWindowFlag(Qt::Window);
  options.EditTab->setCurrentIndex(0);
  options.show();
  options.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  const int cities = options.cmbCityList->count();
  ASSERT_GT(cities, 1);

  for (const auto& [key, deleted] : {std::pair{Qt::Key_N, false}, std::pair{Qt::Key_Y, true}}) {
    SCOPED_TRACE(deleted);
    options.cmdDelete->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&options] { return options.cmdDelete->hasFocus(); }));
    QString asked;
    QTimer::singleShot(0, [&asked, key = key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      asked = box->text();
      QTest::keyClick(box, key, Qt::AltModifier);
      if (box->isVisible()) QTest::keyClick(box, key);
    });
    QTest::keyClick(options.cmdDelete, Qt::Key_Space);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Delete "))) << asked.toStdString();
    EXPECT_EQ(options.cmbCityList->count(), deleted ? cities - 1 : cities);
    EXPECT_TRUE(QTest::qWaitFor([&options] { return QApplication::activeWindow() == &options; }));
    EXPECT_EQ(QApplication::focusWidget(), options.cmdDelete);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    EXPECT_EQ(login.cmbPerson->currentText(), QStringLiteral("Ravi Kumar"));
  }
}

}  // namespace
