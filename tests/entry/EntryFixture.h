// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen in the main window, over a main database the test chooses, and the steps
// its tests take on it as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <utility>

#include "entry/frmLogin.h"
#include "persons/LookupFixture.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/AnsweringFileDialogs.h"
#include "support/MainWindow.h"
#include "support/NamesFile.h"
#include "support/ProgramFixture.h"
#include "support/SqlColumn.h"

// A box's whole text replaced by the user, as a paste does: an edit of the user's, which a text
// the program sets is not.
inline void TypeInto(QLineEdit* box, const QString& text) {
  box->selectAll();
  box->insert(text);
}

class EntryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"EPHE/COMMON/LANGS.Dat", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/COMMON/ExpTemp.ZVP"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    WriteIni(QStringLiteral("[Vantrel]\nSelLang=0\nStartMode=Horo\n"));
    // A names file of the program's shape, naming nothing: its notice is for the tests of a
    // file missing or damaged.
    WriteNamesFile(NamesFilePath(program_), {});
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
  // A person born at a place the atlas does not list, with that place's coordinates given.
  static void EnterBirthAtNewPlace(frmLogin& w, const QString& name, const QString& place) {
    Type(w.cmbPerson, name);
    w.txtBDate->setText(QStringLiteral("12/01/1975"));
    w.txtBTime->setText(QStringLiteral("06.30"));
    Pick(w.cmbCountry, QStringLiteral("India"));
    Type(w.cmbCity, place);
    TypeInto(w.txtLati, QStringLiteral("024:10"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.txtLongi, QStringLiteral("081:05"));
    TypeInto(w.TextEW, QStringLiteral("E"));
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

// The shipped atlas, as a new user meets it.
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
