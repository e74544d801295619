// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "engine/config/UserSettings.h"
#include "engine/config/clsIni.h"
#include "persons/Atlas.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmColorEnv.h"
#include "settings/frmEditLongLat.h"
#include "settings/frmWizard.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/ReportNavigation.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"

namespace {

// Drives the settings wizard through its real widgets and checks what reaches the settings store,
// the INI file, the message sink and the chart style. A typical test opens a wizard, makes
// choices, walks on with GoTo, ends the wizard by a button, and reads the result back through
// Setting and Ini. The closing callback adds to closed_, so a test can tell a finished or
// cancelled wizard from one that is still running. Later tests compare the wizard with the options
// window, then open both from the main window's menu.
class WizardTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the store, the messages and the closing
  // count start empty every time.
  void SetUp() override { program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI")); }

  // The callback captures the fixture and the wizard gets a pointer to chart_, so the returned
  // wizard must not outlive the test body that holds it.
  std::unique_ptr<frmWizard> Open() {
    auto wizard = std::make_unique<frmWizard>(settings_, messages_, nullptr, [this] { ++closed_; }, &chart_);
    wizard->show();
    return wizard;
  }
  // Moves forward only: from page 2 to page 6 it clicks four times, and it does nothing when the
  // wizard is already at or past the page. The page must be 6 at most, because Next is disabled on
  // the last page and a click there would never end the loop.
  static void GoTo(frmWizard& wizard, int page) {
    while (wizard.CurrentPage() < page) wizard.cmdNext()->click();
  }
  // The fallback "absent" tells a key that was never stored from one stored as an empty string.
  QString Setting(const char* section, const char* key) const {
    return settings_.Get(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("absent"));
  }
  // Same fallback as Setting: after Finish an untouched name reads as empty, after a cancel it
  // reads as "absent".
  static QString Ini(const char* key) {
    return AppIni().GetIniString(QString::fromLatin1(key), QStringLiteral("absent"));
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  KundaliColors chart_;
  int closed_ = 0;
};

TEST_F(WizardTest, WalksItsSixPagesWithTheButtonsEachAllows) {
  auto wizard = Open();
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Vantrel Settings wizard."));
  EXPECT_EQ(wizard->cmdBack()->text(), QStringLiteral("<-- &Back"));
  EXPECT_EQ(wizard->cmdNext()->text(), QStringLiteral("&Next -->"));
  EXPECT_EQ(wizard->cmdFinish()->text(), QStringLiteral("&Finish"));
  EXPECT_EQ(wizard->cmdCancel()->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(wizard->Label1->text(), QStringLiteral("Welcome to Vantrel"));
  EXPECT_EQ(wizard->Label2->text(), QStringLiteral("Thanks for choosing Vantrel. World's leading vedic astrology software."));
  EXPECT_EQ(wizard->Label3->text(), QStringLiteral("This is the first time you are running Vantrel. This wizard will "
                                                   "help you modify settings according to your preferences."));
  EXPECT_EQ(wizard->Label16->text(),
            QStringLiteral("The one time Setup process is now complete. You can now start using Vantrel"));

  const char* pictures[] = {"wizard-1-welcome", "wizard-2-style", "wizard-3-nodes",
                            "wizard-4-details", "wizard-5-regional", "wizard-6-final"};
  // Pages count from 1 and the picture names from 0, hence page - 1 below. On the first round GoTo
  // clicks nothing.
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    GoTo(*wizard, page);
    // Stops here on a wrong page, since the button checks below would then be held against another
    // page's rules.
    ASSERT_EQ(wizard->CurrentPage(), page);
    EXPECT_EQ(wizard->cmdBack()->isEnabled(), page > 1);
    EXPECT_EQ(wizard->cmdNext()->isEnabled(), page < 6);
    EXPECT_EQ(wizard->cmdFinish()->isEnabled(), page == 6);
    EXPECT_TRUE(wizard->cmdCancel()->isEnabled());
    // Buttons a page does not allow are greyed out, not hidden, so Next and Finish stay visible on
    // all six pages.
    EXPECT_TRUE(wizard->cmdNext()->isVisible());
    EXPECT_TRUE(wizard->cmdFinish()->isVisible());
    QApplication::processEvents();
    SavePicture(wizard.get(), QString::fromLatin1(pictures[page - 1]));
  }
  // Going back from page 6 lands on page 5, and no move between pages may run the closing
  // callback.
  wizard->cmdBack()->click();
  EXPECT_EQ(wizard->CurrentPage(), 5);
  EXPECT_EQ(closed_, 0);
}

TEST_F(WizardTest, FinishWithTheInitialChoicesStoresThemAll) {
  auto wizard = Open();
  GoTo(*wizard, 6);
  wizard->cmdFinish()->click();
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(closed_, 1);
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Setting("Init", "RahuKetuMode"), QStringLiteral("1"));
  EXPECT_EQ(Setting("Init", "AyanType"), QStringLiteral("1"));
  EXPECT_EQ(Setting("Init", "KundStyle"), QStringLiteral("2"));
  EXPECT_EQ(Setting("Settings", "CalcVarMod"), QStringLiteral("1"));
  EXPECT_EQ(Setting("Settings", "CalcMangMod"), QStringLiteral("1"));
  EXPECT_EQ(Setting("Settings", "DoneSetup"), QStringLiteral("True"));
  // Nobody's name or address: the details stay empty until the user types them.
  EXPECT_EQ(Ini("DispName"), QString());
  EXPECT_EQ(Ini("DispAdd"), QString());
  // Finish also writes the style into the colours passed to the wizard, so it agrees with the
  // stored KundStyle of "2".
  EXPECT_EQ(chart_.ChartStyle, 2);
}

TEST_F(WizardTest, EachChoiceStoresItsValue) {
  const struct {
    // A pointer to member names the radio button without a wizard at hand, so each row can be
    // applied to the new wizard its round opens.
    QRadioButton* frmWizard::*option;
    const char* section;
    const char* key;
    const char* stored;
  } cases[] = {{&frmWizard::optRaman, "Init", "AyanType", "2"},
               {&frmWizard::optKP, "Init", "AyanType", "3"},
               {&frmWizard::optSayan, "Init", "AyanType", "12"},
               {&frmWizard::optAyanVakya, "Init", "AyanType", "15"},
               {&frmWizard::optCustom, "Init", "AyanType", "13"},
               {&frmWizard::optNorthKundli, "Init", "KundStyle", "0"},
               {&frmWizard::optEastKundli, "Init", "KundStyle", "1"},
               {&frmWizard::optRahuTrue, "Init", "RahuKetuMode", "2"},
               {&frmWizard::optVarnSouth, "Settings", "CalcVarMod", "2"},
               {&frmWizard::optMangSouth, "Settings", "CalcMangMod", "2"}};
  // All rounds share one store, and each Finish overwrites what the round before left: the first
  // row leaves AyanType at "2", the second turns it into "3". A new wizard per round keeps an
  // earlier row's choice from carrying over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    auto wizard = Open();
    ((*wizard).*c.option)->setChecked(true);
    wizard->txtName->setText(QStringLiteral("Jyotish Kendra"));
    wizard->txtAddress->setText(QStringLiteral("3 Station Road, Ujjain"));
    GoTo(*wizard, 6);
    wizard->cmdFinish()->click();
    EXPECT_EQ(Setting(c.section, c.key), QString::fromLatin1(c.stored));
  }
  EXPECT_EQ(Ini("DispName"), QStringLiteral("Jyotish Kendra"));
  EXPECT_EQ(Ini("DispAdd"), QStringLiteral("3 Station Road, Ujjain"));
  // No row types a custom value, so this is what Finish stores for the untouched box.
  EXPECT_EQ(Setting("Init", "CustAyan"), QStringLiteral("00.00"));
  // The questions of a page answer apart.
  auto wizard = Open();
  // Radio buttons in one exclusive group uncheck each other. Choosing an ayanamsha must leave the
  // chart style's initial choice checked, and the same holds for the Mangal and Varna questions.
  wizard->optSayan->setChecked(true);
  EXPECT_TRUE(wizard->optSouthKundli->isChecked());
  wizard->optMangSouth->setChecked(true);
  EXPECT_TRUE(wizard->optVarnNorth->isChecked());
}

TEST_F(WizardTest, CancelEscapeAndClosingStoreOnlyThatSetupIsDone) {
  const std::function<void(frmWizard&)> ways[] = {
      [](frmWizard& w) { w.cmdCancel()->click(); },
      [](frmWizard& w) { QTest::keyClick(w.txtName, Qt::Key_Escape); },
      [](frmWizard& w) { w.close(); },
  };
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    // A store of its own for each way of leaving makes the count below exact: one entry,
    // DoneSetup, and nothing from the round before.
    MemorySettingsStore fresh;
    // The sink and the counter belong to the fixture and are shared by the three rounds, so they
    // are reset by hand.
    messages_.shown.clear();
    closed_ = 0;
    frmWizard wizard(fresh, messages_, nullptr, [this] { ++closed_; });
    wizard.show();
    // Page 4 holds the name box, which the Escape round sends its key to.
    GoTo(wizard, 4);
    // A choice that differs from the initial one, so that storing it by mistake would raise the
    // count.
    wizard.optSayan->setChecked(true);
    ways[way](wizard);
    EXPECT_FALSE(wizard.isVisible());
    // Exactly one call: however the wizard is left, the callback must not run a second time as the
    // window closes.
    EXPECT_EQ(closed_, 1);
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Setup not completed"));
    EXPECT_EQ(messages_.shown[0].text,
              QStringLiteral("You have chosen to cancel Setup Wizard, Vantrel will run on default settings.\n"
                             "You can run Setup Wizard later by clicking on 'Settings-->Setup Wizard.'"));
    EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Information);
    EXPECT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Get(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QString()), QStringLiteral("True"));
    EXPECT_EQ(Ini("DispName"), QStringLiteral("absent"));
  }
}

TEST_F(WizardTest, TheDetailBoxesSelectTheirTextAndTakeAt254Characters) {
  auto wizard = Open();
  GoTo(*wizard, 4);
  // Qt gives keyboard focus only within an active window, so the focus checks below would mean
  // nothing before the window is active.
  QApplication::setActiveWindow(wizard.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
  wizard->txtAddress->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(wizard->txtAddress->selectedText(), wizard->txtAddress->text());
  // The text is set before the focus arrives, so the selection made on focus has something to
  // cover.
  wizard->txtName->setText(QStringLiteral("Jyotish Kendra"));
  wizard->txtName->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(wizard->txtName->selectedText(), QStringLiteral("Jyotish Kendra"));
  // The whole name is still selected, so the first x replaces it. Of the 300 keys 254 are taken
  // and the last 46 are dropped.
  QTest::keyClicks(wizard->txtName, QString(300, u'x'));
  EXPECT_EQ(wizard->txtName->text(), QString(254, u'x'));
  EXPECT_EQ(wizard->txtAddress->maxLength(), 254);
}

TEST_F(WizardTest, EveryPageCountsAsAStepOfSix) {
  auto wizard = Open();
  EXPECT_EQ(wizard->pageIds().size(), 6);
  for (int page = 1; page <= 6; ++page) {
    EXPECT_EQ(frmWizard::StepCaption(page), QStringLiteral("Step %1 of 6").arg(page));
  }
}

// Finish must check the custom value before it stores anything: on a refusal the store stays
// empty, the callback does not run, and the wizard stays open on the page that asks for the value.
TEST_F(WizardTest, ACustomAyanamshaWithAGapIsRefusedAndNothingStored) {
  auto wizard = Open();
  wizard->optCustom->setChecked(true);
  wizard->txtCustAyan->setText(QStringLiteral("2"));
  GoTo(*wizard, 6);
  wizard->cmdFinish()->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Ayanamsh"));
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(wizard->CurrentPage(), static_cast<int>(frmWizard::Step2));
  EXPECT_EQ(closed_, 0);
  EXPECT_EQ(settings_.Count(), 0);
  EXPECT_EQ(Ini("DispName"), QStringLiteral("absent"));

  // The same wizard goes on after the refusal, so GoTo walks forward again from the page it was
  // sent back to.
  wizard->txtCustAyan->setText(QStringLiteral("23.51"));
  GoTo(*wizard, 6);
  wizard->cmdFinish()->click();
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(Setting("Init", "AyanType"), QStringLiteral("13"));
  EXPECT_EQ(Setting("Init", "CustAyan"), QStringLiteral("23.51"));
}

// The options of one question a window shows: the radio buttons its frame shows that share
// the given one's group.
QList<QRadioButton*> Question(QWidget* frame, QRadioButton* member) {
  QList<QRadioButton*> options;
  for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
    // Visibility is asked relative to the frame, because the frame itself may sit on a page not
    // shown at the moment. Buttons without a group all return null and so count as one question.
    if (option->isVisibleTo(frame) && option->group() == member->group()) options << option;
  }
  return options;
}

// Builds a map from caption to stored value for each window and compares the values alone, so the
// two windows may word an option differently but must store the same codes.
TEST_F(WizardTest, TheWizardAndTheOptionsWindowOfferTheSameChoicesAndMarkTheSameDefaults) {
  Database db = Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  Atlas atlas(db);
  using WizardQuestion = std::pair<QWidget*, QRadioButton*> (*)(frmWizard&);
  using OptionsQuestion = std::pair<QWidget*, QRadioButton*> (*)(frmEditLongLat&);
  // Caption -> the value Finish stores, each from a fresh wizard.
  const auto wizardValues = [this](WizardQuestion question, const char* key) {
    QMap<QString, QString> values;
    // This wizard only supplies the list of captions and is never finished, so the fixture's store
    // stays untouched.
    auto probe = Open();
    const auto [frame, member] = question(*probe);
    for (QRadioButton* option : Question(frame, member)) {
      MemorySettingsStore store;
      frmWizard wizard(store, messages_);
      wizard.show();
      const auto [sameFrame, sameMember] = question(wizard);
      // The option found in the probe belongs to another window, so its counterpart is looked up
      // by caption. This needs captions that are unique within a question.
      for (QRadioButton* same : Question(sameFrame, sameMember)) {
        if (same->text() == option->text()) same->setChecked(true);
      }
      GoTo(wizard, 6);
      wizard.cmdFinish()->click();
      values[option->text()] = store.Get(QStringLiteral("Init"), QString::fromLatin1(key), QString());
    }
    return values;
  };
  // Caption -> the value "&OK" stores.
  const auto optionsValues = [this, &atlas](OptionsQuestion question, const char* key) {
    QMap<QString, QString> values;
    // Unlike the wizard, one form and one store serve all the options: each save overwrites the
    // key, and the value is read before the next option is checked.
    MemorySettingsStore store;
    frmEditLongLat form(store, atlas, messages_);
    // The custom option is among those saved below, so its box gets a complete value first.
    form.txtCustAyan->setText(QStringLiteral("23.50"));
    const auto [frame, member] = question(form);
    for (QRadioButton* option : Question(frame, member)) {
      option->setChecked(true);
      form.cmdSaveAyanKundStyle->click();
      values[option->text()] = store.Get(QStringLiteral("Init"), QString::fromLatin1(key), QString());
    }
    return values;
  };
  const auto values = [](const QMap<QString, QString>& byCaption) {
    // A QMap lists its values in caption order, so they are sorted to make the lists comparable.
    // The sort is by text, which puts "12" before "2".
    QStringList stored = byCaption.values();
    stored.sort();
    return stored;
  };
  const auto markedDefault = [](const QMap<QString, QString>& byCaption) {
    // Returns a list rather than one value, so that a question with no marked option, or with two,
    // fails against the expected single entry.
    QStringList marked;
    for (auto it = byCaption.begin(); it != byCaption.end(); ++it) {
      if (it.key().contains(QStringLiteral("(Default)"))) marked << it.value();
    }
    return marked;
  };
  // With an empty store UserSettings can only answer with its built-in defaults, which the marked
  // options have to match.
  MemorySettingsStore nothingStored;
  const UserSettings defaults(nothingStored);

  // The button passed here only picks the question: Question gathers the others in its group. The
  // lambdas capture nothing, which lets them convert to the plain function pointers the helpers
  // take.
  const auto wizardAyanamsha = wizardValues(
      [](frmWizard& w) { return std::pair<QWidget*, QRadioButton*>(w.frmStep2, w.optLahiri); }, "AyanType");
  const auto optionsAyanamsha = optionsValues(
      [](frmEditLongLat& f) { return std::pair<QWidget*, QRadioButton*>(f.fraAyanamsh, f.optLahiri); }, "AyanType");
  EXPECT_EQ(values(wizardAyanamsha), QStringList({"1", "12", "13", "15", "2", "3"}));
  EXPECT_EQ(values(optionsAyanamsha), values(wizardAyanamsha));
  EXPECT_EQ(markedDefault(wizardAyanamsha), QStringList{QString::number(defaults.AyanType())});
  EXPECT_EQ(markedDefault(optionsAyanamsha), markedDefault(wizardAyanamsha));

  const auto wizardNodes = wizardValues(
      [](frmWizard& w) { return std::pair<QWidget*, QRadioButton*>(w.frmStep3, w.optRahuMean); }, "RahuKetuMode");
  const auto optionsNodes = optionsValues(
      [](frmEditLongLat& f) { return std::pair<QWidget*, QRadioButton*>(f.fraRahu, f.optRahuMean); }, "RahuKetuMode");
  EXPECT_EQ(values(wizardNodes), QStringList({"1", "2"}));
  EXPECT_EQ(values(optionsNodes), values(wizardNodes));
  EXPECT_EQ(markedDefault(wizardNodes), QStringList{QString::number(defaults.RahuKetuMode())});
  EXPECT_EQ(markedDefault(optionsNodes), markedDefault(wizardNodes));

  // The wizard starts on the marked defaults, the chart style's too.
  auto wizard = Open();
  for (QRadioButton* option : wizard->findChildren<QRadioButton*>()) {
    if (option->text().contains(QStringLiteral("(Default)"))) {
      EXPECT_TRUE(option->isChecked()) << option->text().toStdString();
    }
  }
  EXPECT_TRUE(wizard->optSouthKundli->text().contains(QStringLiteral("(Default)")));
  EXPECT_EQ(defaults.KundStyle(), 2);
}

// ---- The Settings menu with the real windows ----

class QuietEntry : public EntryScreen {
 public:
  // The main window and the navigation need an entry screen to be built with; this one has no form
  // and is never shown.
  QWidget* Form() override { return nullptr; }
  bool IsShown() const override { return false; }
  void PrintHoro() override {}
};

TEST_F(WizardTest, TheSettingsMenuOpensTheRealWindows) {
  program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  AppState state(settings_, messages_);
  state.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  state.MainWindowLoaded = true;
  QuietEntry entry;
  InactivePrintServices print;
  TopicNavigation navigation(entry);
  ProgramSettingsWindows windows;
  // The neighbours are passed as pointers, so they are declared before the main window and are
  // destroyed after it.
  mdiMother main(mdiMother::Neighbours{&entry, &print, &windows, &navigation});
  main.show();

  main.mnuSettingsCountry->trigger();
  ASSERT_NE(windows.Options(), nullptr);
  EXPECT_TRUE(windows.Options()->isVisible());
  EXPECT_EQ(windows.Options()->EditTab->currentIndex(), 1);
  EXPECT_EQ(windows.Options()->parentWidget(), &main);
  main.mnuSettingsAyanamsh->trigger();
  EXPECT_EQ(windows.Options()->EditTab->currentIndex(), 2);

  main.mnuSettingsPageDesigner->trigger();
  ASSERT_NE(windows.PageDesigner(), nullptr);
  ASSERT_EQ(main.mdiArea->subWindowList().size(), 1);
  EXPECT_EQ(main.mdiArea->subWindowList()[0]->widget(), windows.PageDesigner());
  // Choosing the menu item again must not add a second subwindow.
  main.mnuSettingsPageDesigner->trigger();
  EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
  QApplication::processEvents();
  SavePicture(&main, QStringLiteral("page-designer-in-main-window"));
  // "&Close" takes the frame away with it.
  windows.PageDesigner()->cmdClose->click();
  // Deferred deletes wait for the event loop, which the test does not run here. Sending them by
  // hand lets the next lines see the window gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main.mdiArea->subWindowList().size(), 0);
  EXPECT_EQ(windows.PageDesigner(), nullptr);

  // From the menu the wizard starts from its own choices, whatever the settings say, and
  // ends without touching the start-up.
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  settings_.Save(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QStringLiteral("2"));
  main.mnuSettingsWizard->trigger();
  frmWizard* wizard = windows.Wizard();
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_TRUE(wizard->optLahiri->isChecked());
  EXPECT_TRUE(wizard->optRahuMean->isChecked());
  GoTo(*wizard, 6);
  wizard->cmdFinish()->click();
  EXPECT_EQ(Setting("Init", "AyanType"), QStringLiteral("1"));
  EXPECT_EQ(Setting("Init", "RahuKetuMode"), QStringLiteral("1"));
  // The style held by the application state must follow too, not just the stored setting.
  EXPECT_EQ(state.Style().Kundali.ChartStyle, 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(windows.Wizard(), nullptr);
  // Closes the options window and delivers its pending deletion while the main window, its parent,
  // still exists.
  windows.Options()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
