// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>

#include "controls/BottomBar.h"
#include "engine/planets.h"
#include "pages/common/AnnualChartPage.h"
#include "shell/Common.h"
#include "pages/common/PlaceholderPage.h"
#include "pages/common/ReportPage.h"
#include "pages/common/SharedTopicPage.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/ReturnToEntry.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/TopicPane.h"
#include "shell/TopicTable.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "shell/modNavigate.h"
#include "state/AppState.h"
#include "support/ChartFixture.h"
#include "support/ProgramFixture.h"

namespace {

// What the fake pages saw: constructions per window and the calls made on them.
struct PageLog {
  // Counts up in the CountingPage constructor, so a value of 2 shows that a window was unloaded
  // and built again, while 1 shows it was reused.
  QMap<QString, int> built;
  // Tests compare this whole list, so both an extra call and a wrong order fail. The newVarsha
  // service of the fixture writes here too, which places its run among the page calls.
  QStringList calls;
};

// One class carries all three page interfaces, so the same fake can be registered for every form,
// whether the navigation calls MakePage or MakeVarsha on it.
class CountingPage : public ReportPage, public SharedTopicPage, public AnnualChartPage {
 public:
  // The log is held by reference and must outlive the page. In the fixture log_ is declared before
  // navigation_ and main_ for that reason.
  CountingPage(PageLog& log, const QString& form) : log_(log), form_(form) { ++log.built[form]; }
  void MakePage(int page) override { log_.calls << QStringLiteral("%1.MakePage(%2)").arg(form_).arg(page); }
  bool MakeVarsha() override {
    log_.calls << form_ + QStringLiteral(".MakeVarsha");
    return true;
  }
  void ShowVarsha() override { log_.calls << form_ + QStringLiteral(".ShowVarsha"); }

 private:
  PageLog& log_;
  QString form_;
};

// Warnings of the navigation, kept for a look.
QStringList& Logged() {
  // A Qt message handler is a plain function and cannot capture, so the lines live in a static.
  // They survive from test to test, and a test must clear them before it counts.
  static QStringList lines;
  return lines;
}

// While this handler is installed, messages of other types than warnings are dropped.
void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) Logged() << text;
}

// A settings store that keeps each key as it was written.
class WrittenKeys : public MemorySettingsStore {
 public:
  // Records the write as section/key=value, for example Settings/BotBar=False, and then passes it
  // on, so a later read still finds the value.
  void Save(const QString& section, const QString& key, const QString& value) override {
    keys << section + u'/' + key + u'=' + value;
    MemorySettingsStore::Save(section, key, value);
  }
  QStringList keys;
};

// Wires a main window and its navigation to fake pages. A test calls Generate to start a report,
// Choose to move through its topics, and then looks at the window, at state_ and at log_.
class NavigationTest : public ::testing::Test {
 protected:
  // The order matters: the window takes a pointer to the navigation, so the navigation is made
  // first, and Attach needs the finished window. The factories are set before a test can call
  // Generate, so no real page is built by accident.
  void SetUp() override {
    // Notes whether VarshaChart was still held when the calculator was asked for. Tests use this
    // to prove that the old annual chart is let go before the new calculator is made.
    services_.newVarsha = [this] {
      log_.calls << QStringLiteral("new clsVarsha, VarshaChart %1").arg(state_.VarshaChart ? "kept" : "released");
      return Counted<clsVarsha>();
    };
    navigation_ = std::make_unique<TopicNavigation>(entry_, services_);
    main_ = std::make_unique<mdiMother>(mdiMother::Neighbours{&entry_, &print_, &settingsWindows_, navigation_.get()});
    navigation_->Attach(*main_);
    main_->AddChildForm(entry_.Form());
    QStringList forms = TopicTable::Forms();
    // The transit view is opened by ShowTransits and not by choosing a topic, so its form is added
    // by hand to get a fake as well.
    forms << QStringLiteral("frmVisualTransits");
    for (const QString& form : forms) {
      // The form name is captured by value because the factory runs long after the loop has ended.
      navigation_->Forms().SetFactory(form, [this, form] { return new CountingPage(log_, form); });
    }
  }
  // The window holds a plain pointer to the navigation, so it goes first. A test that has already
  // reset one of the two does no harm, as a second reset of an empty pointer does nothing.
  void TearDown() override {
    main_.reset();
    navigation_.reset();
  }

  // An object of a calculator whose class the test does not need: its release is counted.
  template <class T>
  std::shared_ptr<T> Counted() {
    // A shared_ptr made from a null pointer with a deleter still owns a control block: the deleter
    // runs when the last copy goes, though the pointer itself tests as null. Code under test that
    // dereferenced it would crash, so it suits only tests that watch ownership.
    return std::shared_ptr<T>(static_cast<T*>(nullptr), [this](T*) { ++released_; });
  }
  std::shared_ptr<clsPlanets> Chart(const QString& name, int year = 1980) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->Person().setName(name);
    chart->Person().setYear(year);
    return chart;
  }
  // The window as the entry screen's Generate leaves it.
  void Generate(int mode, bool extended = false) {
    // The mode and the Extended flag are set before StartNavigation, because the topic lists
    // depend on both.
    state_.ReportMode = mode;
    state_.Extended = extended;
    // Mode 2 works on a pair of charts and leaves CurrentChart as it was; the other modes replace
    // CurrentChart, so a chart set earlier by a test does not survive this call.
    if (mode == 2) {
      state_.BoyChart = Chart(QStringLiteral("Arjun"));
      state_.GirlChart = Chart(QStringLiteral("Meera"));
    } else {
      state_.CurrentChart = Chart(QStringLiteral("Ravi Shankar Iyer"));
    }
    // AddChildForm has put the form inside a parent widget of its own, and hiding that parent
    // takes the whole child window off the work area.
    entry_.Form()->parentWidget()->hide();
    main_->tbMain->show();
    main_->bBar->show();
    main_->bBar->SetSelectedItem(0);
    modNavigate::StartNavigation();
  }
  // Goes through the combo, as a user's choice does. Qt signals a change only when the index
  // differs, so choosing the current topic again has no effect.
  void Choose(int topic) { main_->cmbTopic->setCurrentIndex(topic); }
  ReportPage* Shown() { return navigation_->Forms().ShownPage(); }
  // CountingPage does not name itself, so this also relies on the navigation giving each page its
  // form's name. An empty string means that no page is shown.
  QString ShownForm() { return Shown() ? Shown()->objectName() : QString(); }
  QAction* Button(const char* key) { return main_->ToolbarButton(QString::fromLatin1(key)); }

  WrittenKeys settings_;
  RecordingMessageSink messages_;
  // Built from the two stores above, so they must be declared before it and are destroyed after
  // it.
  AppState state_{settings_, messages_};
  PlaceholderEntryScreen entry_;
  InactivePrintServices print_;
  InactiveSettingsWindows settingsWindows_;
  TopicNavigation::Services services_;
  PageLog log_;
  int released_ = 0;
  // Declared after the state, the services and the log, so that these still stand while the
  // navigation and its pages are destroyed.
  std::unique_ptr<TopicNavigation> navigation_;
  std::unique_ptr<mdiMother> main_;
};

// Runs every mode in one fixture, so it also shows that a second and third report can follow the
// first in the same window.
TEST_F(NavigationTest, EachModeListsItsTopicsAlikeInComboStripAndTree) {
  struct Case {
    int mode;
    bool extended;
    int count;
    const char* last;
    const char* firstPage;
    const char* title;
  };
  // The two rows for mode 1 differ only in Extended: the flag adds three topics, 32 to 35, and so
  // changes which one is last.
  for (const Case& c : {Case{1, false, 32, "General Predictions", "frmHoroReckoner", "Vantrel-Quick View"},
                        Case{1, true, 35, "Prediction on Houses", "frmHoroReckoner", "Vantrel-Quick View"},
                        Case{2, false, 4, "Match Score Analysis", "frmMarFront", "Vantrel-General Details"},
                        Case{4, false, 9, "Planet Predictions", "frmVarFront", "Vantrel-Varshaphala Charts"}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.extended ? " extended" : ""));
    Generate(c.mode, c.extended);
    mdiMother& w = *main_;
    ASSERT_EQ(w.cmbTopic->count(), c.count);
    ASSERT_EQ(w.bBar->ItemCount(), c.count);
    ASSERT_EQ(w.tvMap->topLevelItemCount(), c.count);
    QStringList keys;
    for (int n = 0; n < c.count; ++n) {
      const QTreeWidgetItem* node = w.tvMap->topLevelItem(n);
      // The combo and the tree show the same long caption, while the strip shows the short key
      // that the tree node keeps in its UserRole data.
      EXPECT_EQ(node->text(0), w.cmbTopic->itemText(n)) << n;
      EXPECT_EQ(node->data(0, Qt::UserRole).toString(), w.bBar->Model().ItemAt(n).caption) << n;
      keys << node->data(0, Qt::UserRole).toString();
    }
    // A set drops duplicates, so its size equals the topic count only when no key occurs twice.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), c.count) << "keys are unique";
    EXPECT_EQ(w.cmbTopic->itemText(c.count - 1), QString::fromLatin1(c.last));
    // Topic 0 is shown and selected everywhere.
    EXPECT_EQ(w.cmbTopic->currentIndex(), 0);
    EXPECT_EQ(w.bBar->SelectedItem(), 0);
    EXPECT_EQ(w.tvMap->currentItem(), w.tvMap->topLevelItem(0));
    EXPECT_EQ(ShownForm(), QString::fromLatin1(c.firstPage));
    EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.title));
    // Goes back to the entry screen so that the next case starts from empty lists; the counts
    // above would otherwise mix two reports.
    w.mnuEntry->trigger();
  }
}

TEST_F(NavigationTest, TopicRowsKeepTheirCaptionsAndKeys) {
  struct Row {
    int mode;
    int index;
    const char* caption;
    const char* key;
  };
  // Indexes count from 0. Row 33 of mode 1 lies beyond the 32 topics of a plain report, so the
  // table holds the extended topics too, and the shortening for a plain report happens elsewhere.
  const Row rows[] = {
      {1, 2, "Lagna & Planet Positions", "Lagna"},         {1, 3, "Shodash Kundlis-1", "Shodash-1"},
      {1, 8, "Upagrahas & Minor Planets", "Upgraha"},      {1, 9, "Bhinnashtakvarga 1", "Bhin Asht-1"},
      {1, 14, "Karakas, Avasthas & Navtara", "Karakas"},   {1, 16, "Shani Saade Saati", "SaadeSati"},
      {1, 20, "KP Significations contd...", "KP Sigs-2"}, {1, 24, "Jaimini Sphutas Etc.", "JM Sphutas"},
      {1, 28, "Yogini & ShatTrimsha Dasha", "Yogini"},     {1, 33, "Result for Placement of Planets", "GrahaFala"},
      {2, 1, "Planetary Positions & Lagna Kundali", "Lagna"}, {2, 2, "Guna/Dosh Score Table", "Guna"},
      {4, 3, "Harsha Bala, Upagraha, Etc.", "Harsha"},     {4, 5, "Varshaphala Sahamas", "Sahams"},
      {4, 6, "Varshaphala Predictions", "DashaPredi"},
  };
  for (const Row& row : rows) {
    const Topic& topic = TopicTable::Rows(row.mode).at(row.index);
    EXPECT_EQ(topic.caption, QString::fromLatin1(row.caption)) << row.mode << '/' << row.index;
    EXPECT_EQ(topic.key, QString::fromLatin1(row.key)) << row.mode << '/' << row.index;
  }
  // A mode without topics gives an empty list and no error.
  EXPECT_TRUE(TopicTable::Rows(3).isEmpty());
}

TEST_F(NavigationTest, APageIsBuiltOnceAndTheShodashaWindowServesFourTopics) {
  Generate(1);
  // Topics 3 to 6 share frmSodash and ask for page topic - 2, so 3, 4, 3, 6 become pages 1, 2, 1,
  // 4. Returning to topic 3 makes page 1 again, since the window had moved on to page 2.
  for (int topic : {1, 2, 1, 3, 4, 3, 6}) Choose(topic);
  EXPECT_EQ(log_.built.value(QStringLiteral("frmPage1")), 1);
  EXPECT_EQ(log_.built.value(QStringLiteral("frmPage2")), 1);
  EXPECT_EQ(log_.built.value(QStringLiteral("frmSodash")), 1);
  // Because the whole list is compared, it also proves that the windows serving a single topic
  // received no MakePage call.
  EXPECT_EQ(log_.calls, QStringList({QStringLiteral("frmSodash.MakePage(1)"), QStringLiteral("frmSodash.MakePage(2)"),
                                     QStringLiteral("frmSodash.MakePage(1)"), QStringLiteral("frmSodash.MakePage(4)")}));
  EXPECT_EQ(ShownForm(), QStringLiteral("frmSodash"));
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Shodash Kundlis-4"));
  // Only the page shown is visible; the others wait hidden, unchanged.
  auto* first = qobject_cast<ReportPage*>(navigation_->Forms().Find(QStringLiteral("frmPage1")));
  ASSERT_NE(first, nullptr);
  // The main window is never shown in this test, so isVisible would be false for every page.
  // isVisibleTo asks whether the page would appear if the window did.
  EXPECT_FALSE(first->parentWidget()->isVisibleTo(main_.get()));
  // On screen a page shows its topic's number; the first topic keeps its own.
  EXPECT_EQ(Shown()->lblPageNo->text(), QStringLiteral("6"));
  EXPECT_EQ(first->lblPageNo->text(), QStringLiteral("1"));
  Choose(0);
  // The page of topic 0 carries no number at all, not a 0.
  EXPECT_EQ(Shown()->lblPageNo->text(), QString());
  Choose(1);
  // The same object comes back, not merely a page of the same form.
  EXPECT_EQ(Shown(), first);
}

TEST_F(NavigationTest, AnIndexOutsideTheListShowsNothingButStillCaptions) {
  Generate(1);
  Choose(5);
  // The plain report has topics 0 to 31, so 40 and 35 lie past its end and -1 before its start.
  // ShowTopic leaves the combo alone, and the caption therefore still names topic 5.
  for (int index : {40, 35, -1}) {
    modNavigate::ShowTopic(index);
    EXPECT_EQ(Shown(), nullptr) << index;
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Shodash Kundlis-3")) << index;
  }
  // A run that ends with topic 0 shows its page and chooses its topic: the combo and the
  // caption name the page on screen, after the transit view too, where no topic was chosen.
  for (bool transits : {false, true}) {
    // In the first round the combo already stands at 5, so this signals nothing and no page is on
    // screen. In the second it moves from 0 to 5 and shows a page. ShowTopic(0) has to cope with
    // both.
    Choose(5);
    if (transits) navigation_->ShowTransits();
    modNavigate::ShowTopic(0);
    EXPECT_EQ(ShownForm(), QStringLiteral("frmHoroReckoner")) << transits;
    EXPECT_EQ(main_->cmbTopic->currentIndex(), 0) << transits;
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Quick View")) << transits;
  }
  // Clearing the combo chooses nothing.
  main_->cmbTopic->setCurrentIndex(-1);
  // Clearing signals a change to -1, which must be ignored: the page that was on screen stays.
  EXPECT_EQ(ShownForm(), QStringLiteral("frmHoroReckoner"));
}

TEST_F(NavigationTest, ShowingATopicOrTheTransitViewHidesWhatWasShownBefore) {
  Generate(1);
  // Joins every loaded form that would be visible, so two pages showing at once give two names and
  // fail the comparison. Looking only at ShownPage would miss a page left behind.
  const auto visible = [this] {
    QStringList forms;
    for (const QString& form : navigation_->Forms().Loaded()) {
      if (navigation_->Forms().Find(form)->isVisibleTo(main_.get())) forms << form;
    }
    return forms.join(u' ');
  };
  // The status bar names the page on show.
  const auto named = [this] { return main_->sbPanels[0]->text(); };
  // General Details, the transit view, then Quick View from the topic list.
  Choose(1);
  EXPECT_EQ(named(), main_->cmbTopic->itemText(1));
  // The transit view does not move the combo, which stays at 1. That is why choosing topic 0
  // afterwards is a real change and brings its page up.
  main_->tbMain_ButtonClick(QStringLiteral("Transits"));
  EXPECT_EQ(visible(), QStringLiteral("frmVisualTransits"));
  EXPECT_EQ(named(), QStringLiteral("Visual Transits"));
  Choose(0);
  EXPECT_EQ(visible(), QStringLiteral("frmHoroReckoner"));
  EXPECT_EQ(named(), QStringLiteral("Quick View"));
  // The Yogini page, the transit view, then the Kundli Viewer button.
  Choose(28);
  main_->tbMain_ButtonClick(QStringLiteral("Transits"));
  // The combo still stands at 28 here, so the button has to hide the transit view and move the
  // topic to 0 as well.
  main_->tbMain_ButtonClick(QStringLiteral("Reckoner"));
  EXPECT_EQ(visible(), QStringLiteral("frmHoroReckoner"));
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Quick View"));
  EXPECT_EQ(named(), QStringLiteral("Quick View"));
  main_->mnuEntry_Click();
  EXPECT_EQ(named(), QStringLiteral("Entry Screen"));
}

TEST_F(NavigationTest, PagesReachTheMainWindowThroughTheirHost) {
  // An assertion and not an expectation, because the pointer is dereferenced on the next line.
  ASSERT_EQ(state_.Shell, navigation_.get());
  PageHost& host = *state_.Shell;
  Generate(1);
  main_->lblNameBar->setText(QStringLiteral("Ravi Shankar Iyer"));
  EXPECT_EQ(host.NameBar(), QStringLiteral("Ravi Shankar Iyer"));
  // With no year in the list the answer is an empty optional, so a caller can tell "no year" from
  // a number.
  EXPECT_EQ(host.SelectedYear(), std::nullopt);
  host.GoToTopic(2);
  EXPECT_EQ(main_->cmbTopic->currentIndex(), 2);
  EXPECT_EQ(ShownForm(), QStringLiteral("frmPage2"));
  // An index past the last topic is ignored and the combo stays at 2.
  host.GoToTopic(99);
  EXPECT_EQ(main_->cmbTopic->currentIndex(), 2);
  // Filling an empty combo selects its first entry, so the next line moves it on to the second.
  // The host then returns the year read from the text, 2000, and not the index 1.
  main_->cmbYear->addItems({QStringLiteral("1999"), QStringLiteral("2000")});
  main_->cmbYear->setCurrentIndex(1);
  EXPECT_EQ(host.SelectedYear(), 2000);
  EXPECT_EQ(host.ChartMenu(), main_->mnuPopup);
  // A choice from the chart menu reaches a receiver while it lives.
  QStringList chosen;
  auto receiver = std::make_unique<QObject>();
  // The receiver bounds the life of the connection. Once it is destroyed the handler is no longer
  // called, so a page that has gone cannot be reached by a later menu choice.
  host.OnChartMenu(receiver.get(), [&chosen](const QString& handler, int index) {
    chosen << handler + QString::number(index);
  });
  emit main_->PopupChosen(QStringLiteral("mnuPopupSodash_Click"), 4);
  receiver.reset();
  emit main_->PopupChosen(QStringLiteral("mnuPopupChalit_Click"), -1);
  EXPECT_EQ(chosen, QStringList({QStringLiteral("mnuPopupSodash_Click4")}));
  // The navigation goes before the window here, the reverse of TearDown. It must take its own
  // pointer out of the state, or pages would reach a host that no longer exists.
  navigation_.reset();
  EXPECT_EQ(state_.Shell, nullptr);
}

TEST_F(NavigationTest, APageThatFailsToBuildIsLoggedAndTheReportGoesOn) {
  Qt::CursorShape during = Qt::ArrowCursor;
  // The factory runs while the page is being built, so it is the place to read the cursor. It then
  // throws to stand for a page that cannot be made.
  navigation_->Forms().SetFactory(QStringLiteral("frmBhav"), [&]() -> ReportPage* {
    during = main_->cursor().shape();
    throw std::runtime_error("bhava table out of reach");
  });
  Generate(1);
  Choose(6);
  Logged().clear();
  // The handler holds for the whole process, so it is installed just around the one choice that
  // should warn and is put back before the checks.
  const QtMessageHandler previous = qInstallMessageHandler(KeepWarnings);
  Choose(7);
  qInstallMessageHandler(previous);
  // The wait cursor was on during the build, and the next check shows that it is taken off even
  // though the build ended in an exception.
  EXPECT_EQ(during, Qt::WaitCursor);
  EXPECT_EQ(main_->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Shown(), nullptr);
  // The caption is still that of topic 6: a failed page leaves no page on screen and does not
  // rename the window.
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Shodash Kundlis-4"));
  // Asserted, since the lines below read entry 0.
  ASSERT_EQ(Logged().size(), 1);
  EXPECT_TRUE(Logged()[0].contains(QStringLiteral("topic 7"))) << Logged()[0].toStdString();
  EXPECT_TRUE(Logged()[0].contains(QStringLiteral("bhava table out of reach")));
  // The next topic shows as ever; the failed one is tried again when chosen again.
  Choose(8);
  EXPECT_EQ(ShownForm(), QStringLiteral("frmUpagraha"));
  // An empty factory takes the throwing one away, and the form can still be built without it.
  // Choosing topic 7 again succeeds because the failure was not remembered.
  navigation_->Forms().SetFactory(QStringLiteral("frmBhav"), {});
  Choose(7);
  EXPECT_EQ(ShownForm(), QStringLiteral("frmBhav"));
}

TEST_F(NavigationTest, TheComboKeepsStripTreeAndPreviousNextInLine) {
  Generate(1);
  mdiMother& w = *main_;
  // Previous and Next each exist as a toolbar button and as a menu item, and the two must agree.
  // On topic 0 there is nothing before.
  EXPECT_FALSE(Button("Previous")->isEnabled());
  EXPECT_FALSE(w.mnuNavPrevious->isEnabled());
  EXPECT_TRUE(Button("Next")->isEnabled());
  EXPECT_TRUE(w.mnuNavNext->isEnabled());

  w.mnuNavNext->trigger();
  w.mnuNavNext->trigger();
  EXPECT_EQ(w.cmbTopic->currentIndex(), 2);
  EXPECT_EQ(w.bBar->SelectedItem(), 2);
  EXPECT_EQ(w.tvMap->currentItem(), w.tvMap->topLevelItem(2));
  Button("Previous")->trigger();
  EXPECT_EQ(w.cmbTopic->currentIndex(), 1);

  // 31 is the last of the 32 topics, counted from 0.
  Choose(31);
  EXPECT_FALSE(Button("Next")->isEnabled());
  EXPECT_FALSE(w.mnuNavNext->isEnabled());
  EXPECT_TRUE(Button("Previous")->isEnabled());
  // Qt ignores a trigger on a disabled action, so this tests the menu item only. The direct call
  // to NextTopic on the next line passes by that guard and must stop at the last topic by itself.
  w.mnuNavNext->trigger();
  navigation_->NextTopic();
  EXPECT_EQ(w.cmbTopic->currentIndex(), 31);

  // A tree click chooses its topic; a click on the shown topic's node does nothing.
  emit w.tvMap->itemClicked(w.tvMap->topLevelItem(4), 0);
  EXPECT_EQ(w.cmbTopic->currentIndex(), 4);
  // Topic 4 is served by frmSodash, whose every showing logs a MakePage. An unchanged count
  // therefore proves that the second click did not show the topic again.
  const int makes = log_.calls.size();
  emit w.tvMap->itemClicked(w.tvMap->topLevelItem(4), 0);
  EXPECT_EQ(log_.calls.size(), makes);
  // The strip too.
  emit w.bBar->ItemClick(9);
  EXPECT_EQ(w.cmbTopic->currentIndex(), 9);
  EXPECT_EQ(w.tvMap->currentItem(), w.tvMap->topLevelItem(9));
  w.tbMain_ButtonClick(QStringLiteral("Reckoner"));
  EXPECT_EQ(ShownForm(), QStringLiteral("frmHoroReckoner"));
}

TEST_F(NavigationTest, NavigateItemsShowTheirTopics) {
  Generate(1);
  mdiMother& w = *main_;
  // One item fewer than the report's 32 topics: topic 0 has none, so item k leads to topic k + 1.
  // Item 30 thus chooses topic 31.
  ASSERT_EQ(w.mnuHorNav.size(), 31);
  EXPECT_EQ(w.mnuHorNav[0]->text(), QStringLiteral("1. General Details"));
  EXPECT_EQ(w.mnuHorNav[5]->text(), QStringLiteral("6. Sodash Varga-4"));
  EXPECT_EQ(w.mnuHorNav[9]->text(), QStringLiteral("10. Bhinna Ashtak Varga -2"));
  EXPECT_EQ(w.mnuHorNav[30]->text(), QStringLiteral("31. General Predictions"));
  w.mnuHorNav[0]->trigger();
  EXPECT_EQ(ShownForm(), QStringLiteral("frmPage1"));
  w.mnuHorNav[30]->trigger();
  EXPECT_EQ(w.cmbTopic->currentIndex(), 31);
  EXPECT_EQ(ShownForm(), QStringLiteral("frmForText"));

  w.mnuEntry->trigger();
  Generate(2);
  ASSERT_EQ(w.mnuMarNav.size(), 4);
  // In this mode item k leads to topic k. Counting down makes each trigger a real change, from 0
  // to 3 first and at last back to 0.
  for (int k = 3; k >= 0; --k) {
    w.mnuMarNav[k]->trigger();
    EXPECT_EQ(w.cmbTopic->currentIndex(), k);
  }
  // The menu has captions of its own: the topic list calls this one "Guna/Dosh Score Table".
  EXPECT_EQ(w.mnuMarNav[2]->text(), QStringLiteral("3. Guna/Dosh Table"));

  w.mnuEntry->trigger();
  Generate(4);
  ASSERT_EQ(w.mnuVarNav.size(), 9);
  EXPECT_EQ(w.mnuVarNav[3]->text(), QStringLiteral("4. Harsha Bala, Upagraha, Etc."));
  w.mnuVarNav[8]->trigger();
  EXPECT_EQ(ShownForm(), QStringLiteral("frmVarPlHText"));
  w.mnuVarNav[1]->trigger();
  EXPECT_EQ(ShownForm(), QStringLiteral("frmVarshaDasha"));
}

TEST_F(NavigationTest, OnlyTheReportModesMenuGroupShowsAndHiddenItemsCannotFire) {
  mdiMother& w = *main_;
  // Gives 1 when every item is both visible and enabled, 0 when none is, and -1 for a mixed group,
  // which fails either comparison below. An empty group would count as 1.
  auto groupState = [](const QList<QAction*>& group) {
    int shown = 0;
    for (const QAction* item : group) shown += item->isVisible() && item->isEnabled() ? 1 : 0;
    return shown == group.size() ? 1 : shown == 0 ? 0 : -1;
  };
  // The settings view: nothing of the Navigate menu can be reached.
  for (const QAction* item : w.mnuNavigate->actions()) EXPECT_FALSE(item->isEnabled() && !item->isSeparator());

  Generate(1);
  EXPECT_TRUE(w.mnuNavigate->menuAction()->isVisible());
  EXPECT_FALSE(w.mnuSettings->menuAction()->isVisible());
  EXPECT_EQ(groupState(w.mnuHorNav), 1);
  EXPECT_EQ(groupState(w.mnuVarNav), 0);
  EXPECT_EQ(groupState(w.mnuMarNav), 0);

  w.mnuEntry->trigger();
  EXPECT_FALSE(w.mnuNavigate->menuAction()->isVisible());
  EXPECT_TRUE(w.mnuSettings->menuAction()->isVisible());
  // These act on a report, so they are disabled as soon as the entry screen is back.
  for (QAction* item : {w.mnuEntry, w.mnuFilePrintTopic, w.mnuFileExportPDF, w.mnuFileMailPDF}) {
    EXPECT_FALSE(item->isEnabled());
  }
  // Hiding a menu does not by itself stop its items from being triggered, so each must be disabled
  // too.
  for (const QAction* item : w.mnuHorNav) EXPECT_FALSE(item->isEnabled());

  Generate(2);
  EXPECT_EQ(groupState(w.mnuHorNav), 0);
  EXPECT_EQ(groupState(w.mnuVarNav), 0);
  EXPECT_EQ(groupState(w.mnuMarNav), 1);
  // The view flips by the Navigate menu alone.
  Functions2::ToggleReportMenus();
  EXPECT_FALSE(w.mnuNavigate->menuAction()->isVisible());
  // The second flip must bring back just the group of the current mode, not all three.
  Functions2::ToggleReportMenus();
  EXPECT_TRUE(w.mnuNavigate->menuAction()->isVisible());
  EXPECT_EQ(groupState(w.mnuMarNav), 1);
  // Previous stays disabled on topic 0 through the flips.
  EXPECT_FALSE(w.mnuNavPrevious->isEnabled());
}

TEST_F(NavigationTest, EntryScreenReleasesTheReportAndEmptiesTheViews) {
  mdiMother& w = *main_;
  // Supplies a text for the ":" symbol. Reading it once before the reset lets the later check tell
  // a fresh lookup from a remembered one.
  ChartFixture texts;
  texts.AddText(QStringLiteral(":"), QStringLiteral("Symbols"), QStringLiteral("old"));
  // Both databases are set so that the test can show they outlast the report, unlike the charts
  // and calculators.
  state_.SetMainDatabase(std::make_unique<Database>(Database::InMemory()));
  state_.TextDatabase = std::make_unique<Database>(Database::InMemory());
  Generate(1);
  for (int topic : {1, 3, 18, 19}) Choose(topic);
  navigation_->ShowTransits();
  Choose(2);
  // This window lives on the stack, so the unloading may hide it but must not delete it.
  QWidget options;
  options.show();
  navigation_->Forms().AddWindow(QStringLiteral("frmEditLongLat"), &options);
  EXPECT_EQ(state_.Symbols.Symbol(QStringLiteral(":"), texts.Chart()), QStringLiteral("old"));
  state_.RajaYogaMarker = QStringLiteral("done");
  // Each assignment stores a chart in the state and yields the pointer from which the weak one is
  // made. The test keeps no strong reference, so expired() is true once the state and everything
  // else have let go.
  std::weak_ptr<clsPlanets> charts[] = {state_.CurrentChart, state_.BoyChart = Chart(QStringLiteral("B")),
                                        state_.GirlChart = Chart(QStringLiteral("G")),
                                        state_.VarshaChart = Chart(QStringLiteral("V"))};
  // Seven of the eight objects counted here belong to the report. YogaRules is the eighth and must
  // survive, so the expected count is 7.
  state_.CurrentMuhurtha = Counted<clsMuhurtha>();
  state_.CurrentGochara = Counted<clsGochara>();
  state_.CurrentJaimini = Counted<clsJaiminiSystem>();
  state_.PDFExporter = Counted<clsPDFExporter>();
  state_.CurrentVarsha = Counted<clsVarsha>();
  state_.CurrentMarr = Counted<clsMarr>();
  state_.CurrentKP = Counted<clsKPSystem>();
  state_.YogaRules = Counted<clsYoga>();
  // A QPointer turns null when its widget is deleted, which separates deleted pages from hidden
  // ones.
  QPointer<QWidget> pages[] = {navigation_->Forms().Find(QStringLiteral("frmPage1")),
                                  navigation_->Forms().Find(QStringLiteral("frmKP1")),
                                  navigation_->Forms().Find(QStringLiteral("frmVisualTransits"))};
  w.SetPaneWidth(2600);

  w.mnuEntry->trigger();
  for (const auto& chart : charts) EXPECT_TRUE(chart.expired());
  EXPECT_EQ(released_, 7);  // the seven calculators and services; the yoga rules stay
  // Asks for the use count because the counted object is a null pointer that is still owned;
  // comparing the pointer with null would say nothing.
  EXPECT_NE(state_.YogaRules.use_count(), 0);
  EXPECT_NE(state_.MainDatabase(), nullptr);
  EXPECT_NE(state_.TextDatabase, nullptr);
  EXPECT_TRUE(state_.RajaYogaMarker.isEmpty());
  ChartFixture newTexts;
  newTexts.AddText(QStringLiteral(":"), QStringLiteral("Symbols"), QStringLiteral("new"));
  // The answer is "new" only if the symbols read for the last report were forgotten.
  EXPECT_EQ(state_.Symbols.Symbol(QStringLiteral(":"), newTexts.Chart()), QStringLiteral("new"));
  for (const auto& page : pages) EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(navigation_->Forms().Loaded().isEmpty());
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(options.isVisible());
  // isHidden reports the widget's own state, so the check holds although the main window was never
  // shown.
  EXPECT_TRUE(w.tbMain->isHidden());
  EXPECT_EQ(w.cmbTopic->count(), 0);
  EXPECT_EQ(w.bBar->ItemCount(), 0);
  EXPECT_EQ(w.tvMap->topLevelItemCount(), 0);
  EXPECT_EQ(w.PaneWidth(), 0);
  EXPECT_EQ(w.picBack->maximumWidth(), 0);
  EXPECT_TRUE(w.mnuSettings->menuAction()->isVisible());
  EXPECT_TRUE(entry_.Form()->isVisibleTo(&w));
  // The empty work area takes the entry form's window colour, so the two blend.
  EXPECT_EQ(w.mdiArea->background().color(), entry_.Form()->palette().color(QPalette::Window));

  // The next report builds its pages afresh, the KP pages too.
  Generate(1);
  Choose(18);
  // Once in each of the two reports: unloading really destroyed the first window.
  EXPECT_EQ(log_.built.value(QStringLiteral("frmKP1")), 2);
  EXPECT_EQ(log_.built.value(QStringLiteral("frmHoroReckoner")), 2);
  // Nothing loaded, nothing to unload.
  w.mnuEntry->trigger();
  Functions2::UnloadReportForms();
  EXPECT_TRUE(navigation_->Forms().Loaded().isEmpty());
}

TEST_F(NavigationTest, ClosingTheMainWindowLetsGoOfItWhileEveryWidgetStands) {
  Generate(1);
  Choose(0);
  // Kept as a plain pointer because it is needed only to connect to the signal. It is not used
  // after the window is reset.
  ReportPage* page = Shown();
  ASSERT_NE(page, nullptr);
  // Seen from inside the teardown: a work area whose own destructor has run is a plain
  // widget by then, and the navigation must have let go of the window before any widget goes.
  QObject* area = main_->mdiArea;
  bool areaStood = false;
  bool releasedFirst = false;
  // Qt emits destroyed late in a widget's destructor. If the page went as a leftover child of the
  // work area, the area would by then be down to its QWidget part and the cast would give null. A
  // true result means that the page was deleted while the area was whole.
  QObject::connect(page, &QObject::destroyed, [&] { areaStood = qobject_cast<QMdiArea*>(area) != nullptr; });
  // The year combo stands here for the window's own widgets. By the time it goes, Main() must
  // already be null.
  QObject::connect(main_->cmbYear, &QObject::destroyed, [&] { releasedFirst = navigation_->Main() == nullptr; });
  // Both handlers run inside this call, while the locals they capture by reference are still
  // alive.
  main_.reset();
  EXPECT_TRUE(areaStood);
  EXPECT_TRUE(releasedFirst);
  EXPECT_TRUE(navigation_->Forms().Loaded().isEmpty());
}

// Adds a filled year list and a real database to the navigation fixture, for tests that change the
// year of an annual chart.
class YearSelectorTest : public NavigationTest {
 protected:
  // Generate in Varshaphala mode: the years from the birth year on, one chosen, then the topics.
  void GenerateVarshaphala(int chosen) {
    // Opens a copy of the program's database, so a test cannot alter the original.
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
    state_.TextDatabase = std::make_unique<Database>(Database::InMemory());
    // The mode and the chart are in place before the combo is filled, since adding the first entry
    // already selects it and signals a change of year.
    state_.ReportMode = 4;
    state_.CurrentChart = Chart(QStringLiteral("Ravi"), 1980);
    // Entry k reads 1980 + k, so the index is also the offset from the birth year: index 44 is
    // 2024 and the last entry, 99, is 2079.
    for (int k = 0; k < 100; ++k) main_->cmbYear->addItem(QString::number(1980 + k));
    main_->cmbYear->setCurrentIndex(chosen);
    Generate(4);
  }
  ProgramFixture program_;
};

TEST_F(YearSelectorTest, ANewYearCastsAFreshAnnualChartAndDropsTheOtherPages) {
  GenerateVarshaphala(44);
  EXPECT_EQ(state_.VarshaYearOffset, 44);
  ASSERT_NE(state_.VarshaChart, nullptr);
  // The annual chart is made by the program and not by the test, so it must be given the text
  // database explicitly.
  EXPECT_EQ(state_.VarshaChart->TextDB(), state_.TextDatabase.get());
  // A single calculator was made, although the year list was filled and moved before the topics
  // started. The year signals before Generate must cast nothing.
  EXPECT_EQ(log_.calls, QStringList({QStringLiteral("new clsVarsha, VarshaChart released"),
                                     QStringLiteral("frmVarFront.MakeVarsha")}));
  EXPECT_EQ(ShownForm(), QStringLiteral("frmVarFront"));
  // A QPointer, so that a deleted and rebuilt front page could not pass for the old one.
  QPointer<ReportPage> front = Shown();

  // From the Dashas page: every Varshaphala page but the charts page goes, and the charts
  // page of the new year is shown.
  for (int topic : {2, 3, 7, 1}) Choose(topic);
  QPointer<ReportPage> dashas = Shown();
  const std::weak_ptr<clsPlanets> oldChart = state_.VarshaChart;
  log_.calls.clear();
  main_->cmbYear->setCurrentIndex(45);
  EXPECT_TRUE(oldChart.expired());
  // Only the first calculator has been released. The one made for the new year is still held by
  // the state.
  EXPECT_EQ(released_, 1);
  EXPECT_EQ(state_.VarshaYearOffset, 45);
  EXPECT_TRUE(dashas.isNull());
  EXPECT_EQ(navigation_->Forms().Loaded(), QStringList({QStringLiteral("frmVarFront")}));
  // One MakeVarsha, although the change of year also moves the topic from 1 to 0. The charts page
  // must not be made once for each of the two.
  EXPECT_EQ(log_.calls, QStringList({QStringLiteral("new clsVarsha, VarshaChart released"),
                                     QStringLiteral("frmVarFront.MakeVarsha")}));
  EXPECT_EQ(main_->cmbTopic->currentIndex(), 0);
  EXPECT_EQ(Shown(), front.data());

  // From the charts page itself: refreshed in place, the topic unchanged.
  main_->cmbYear->setCurrentIndex(46);
  EXPECT_EQ(Shown(), front.data());
  // Still one construction after three different years: the page is refreshed and not rebuilt.
  EXPECT_EQ(log_.built.value(QStringLiteral("frmVarFront")), 1);
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Vantrel-Varshaphala Charts"));
}

TEST_F(YearSelectorTest, TheUpDownStepsWithinTheListAndTypingChangesNothing) {
  // Starts one step before the last index, 99, so that the first step up succeeds and the second
  // meets the end.
  GenerateVarshaphala(98);
  QSpinBox* ud = main_->udYear;
  QComboBox* years = main_->cmbYear;
  ud->stepBy(1);  // up: the later year
  EXPECT_EQ(years->currentIndex(), 99);
  EXPECT_EQ(years->currentText(), QString::number(years->itemText(0).toInt() + 99));
  // At the end of the list a further step is held, with no wrap to the first year.
  ud->stepBy(1);
  EXPECT_EQ(years->currentIndex(), 99);
  ud->stepBy(-1);  // down: the earlier year
  EXPECT_EQ(years->currentIndex(), 98);
  years->setCurrentIndex(0);
  ud->stepBy(-1);
  EXPECT_EQ(years->currentIndex(), 0);
  // The spin box follows the combo's index. If it had drifted below 0, the next step up would seem
  // to do nothing.
  EXPECT_EQ(ud->value(), 0);

  // The window is shown so that the combo can take the focus for the key presses.
  main_->show();
  years->setFocus();
  // A plain QComboBox would jump to the entry being typed, and 2013 is in the list at index 33.
  // Down and End would move it too. Each such move would cast a new chart, so the keys must be
  // swallowed.
  QTest::keyClicks(years, QStringLiteral("2013"));
  QTest::keyClick(years, Qt::Key_Down);
  QTest::keyClick(years, Qt::Key_End);
  EXPECT_EQ(years->currentIndex(), 0);
  EXPECT_EQ(state_.VarshaYearOffset, 0);
}

// Tests the pane's rules without a window: widths and distances are plain numbers in twips, and
// the returned effects say what the caller should store or press.
TEST(TopicPaneTest, TheSplitterOpensAndCollapsesByTheRules) {
  struct Case {
    const char* what;
    int width;
    bool dragging;
    bool reportView;
    int x;
    int after;
    // Empty means that nothing is to be stored, which differs from storing false.
    std::optional<bool> stored;
  };
  // The limit is 700. From 2600, a drag of -1950 leaves 650 and collapses to 0, while -1800 leaves
  // 800 and is kept. From 0, a drag of 700 just opens the pane and 699 does not. Collapsing stores
  // false; opening by drag stores nothing.
  for (const Case& c : {Case{"dragged 1950 left collapses", 2600, true, true, -1950, 0, false},
                        Case{"dragged 1800 left keeps 800", 2600, true, true, -1800, 800, std::nullopt},
                        Case{"opened by 700 to the right", 0, true, true, 700, 700, std::nullopt},
                        Case{"699 to the right stays collapsed", 0, true, true, 699, 0, false},
                        Case{"no widening in the settings view", 0, true, false, 900, 0, std::nullopt},
                        Case{"no widening without a drag", 0, false, true, 900, 0, std::nullopt},
                        Case{"narrowing needs a drag too", 2600, false, true, -500, 2600, std::nullopt}}) {
    TopicPane pane;
    pane.SetWidth(c.width);
    if (c.dragging) pane.MouseDown();
    const TopicPane::Effects effects = pane.MouseMove(c.x, c.reportView);
    EXPECT_EQ(pane.Width(), c.after) << c.what;
    EXPECT_EQ(effects.storeVisible, c.stored) << c.what;
  }
  TopicPane pane;
  pane.MouseDown();
  pane.MouseMove(1200, true);
  // The state of the topic map button is reported on release, not during the drag.
  EXPECT_EQ(pane.MouseUp().topicMapPressed, std::optional<bool>(true));
  EXPECT_FALSE(pane.Dragging());
  // A sliver of 15 counts as closed, so Toggle opens the pane to 2600 and does not collapse it.
  pane.SetWidth(15);
  EXPECT_FALSE(pane.IsOpen());
  EXPECT_EQ(pane.Toggle().storeVisible, std::optional<bool>(true));
  EXPECT_EQ(pane.Width(), 2600);
  EXPECT_EQ(pane.Toggle().topicMapPressed, std::optional<bool>(false));
  EXPECT_EQ(pane.Width(), 0);
}

TEST_F(NavigationTest, TheTopicListTogglesTheDraggedPaneAndTheViewMenuStoresItsChoices) {
  // Fixes the screen size, so the result does not depend on the machine that runs the test.
  ScreenOverride screen(1280, 1024);
  mdiMother& w = *main_;
  Generate(1);
  w.ToggleSideList();
  // At least 2600 twips, and wide enough for the longest topic name.
  const int opened = std::max(2600, navigation_->PaneWidthForTopics());
  EXPECT_EQ(w.PaneWidth(), opened);
  EXPECT_EQ(w.picBack->maximumWidth(), Common::TwipsToPixelsX(opened));
  EXPECT_TRUE(w.mnuViewTopicList->isChecked());
  EXPECT_TRUE(Button("TopicMap")->isChecked());
  EXPECT_TRUE(state_.User().TopicListVis());

  // The splitter dragged with the mouse: left to less than 700 twips collapses the pane.
  w.resize(1000, 700);
  w.show();
  QCoreApplication::processEvents();
  QWidget* splitter = w.Picture1;
  // The press is at x = 1, so the distance moved is left - 1. With a pane of 2600 that is 1950
  // twips, or 130 pixels, to the left: left becomes -129 and about 650 twips remain, under the
  // limit of 700.
  const int left = 1 - Common::TwipsToPixelsX(opened - 650);
  QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 5));
  // The event is built by hand so that it carries the left button as held, which is what marks the
  // move as part of a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(left, 5), splitter->mapToGlobal(QPointF(left, 5)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(splitter, &move);
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(left, 5));
  EXPECT_EQ(w.PaneWidth(), 0);
  EXPECT_FALSE(state_.User().TopicListVis());
  EXPECT_FALSE(Button("TopicMap")->isChecked());
  // And 60 pixels (900 twips) right opens it again, pressed once released; not stored.
  QCoreApplication::processEvents();
  QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 5));
  // From 1 to 61 is 60 pixels, at 15 twips each 900 twips.
  QMouseEvent open(QEvent::MouseMove, QPointF(61, 5), splitter->mapToGlobal(QPointF(61, 5)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(splitter, &open);
  EXPECT_FALSE(Button("TopicMap")->isChecked());
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(61, 5));
  // Going from pixels to twips and back may round, so a difference of about one pixel is allowed.
  EXPECT_NEAR(w.PaneWidth(), 900, 20);
  EXPECT_TRUE(Button("TopicMap")->isChecked());
  // The pane is open, yet the stored choice is still the false written by the collapse.
  EXPECT_FALSE(state_.User().TopicListVis());

  // The View menu ticks what is shown; its items store the user's choices.
  emit w.mnuView->aboutToShow();
  EXPECT_TRUE(w.mnuViewNavBar->isChecked());
  EXPECT_TRUE(w.mnuViewTopicList->isChecked());
  // Forgets the writes of the toggle and the drags, so that the list below holds only those of the
  // three menu items, in the order they were triggered.
  settings_.keys.clear();
  w.mnuViewNavBar->trigger();
  w.mnuViewToolbar->trigger();
  w.mnuViewStatusBar->trigger();
  EXPECT_TRUE(w.bBar->isHidden());
  EXPECT_TRUE(w.tbMain->isHidden());
  EXPECT_TRUE(w.sbMain->isHidden());
  EXPECT_EQ(settings_.keys, QStringList({QStringLiteral("Settings/BotBar=False"), QStringLiteral("Settings/Toolbar=False"),
                                         QStringLiteral("Settings/StatusBar=False")}));
  emit w.mnuView->aboutToShow();
  EXPECT_FALSE(w.mnuViewNavBar->isChecked());
  EXPECT_FALSE(w.mnuViewToolbar->isChecked());
  EXPECT_FALSE(w.mnuViewStatusBar->isChecked());
  // A hidden bar must leave its item enabled, or the user could not bring it back.
  EXPECT_TRUE(w.mnuViewNavBar->isEnabled());
}

TEST_F(NavigationTest, TheSettingsViewNeitherWidensThePaneNorOffersTheReportsViewItems) {
  mdiMother& w = *main_;
  w.resize(1000, 700);
  w.show();
  QCoreApplication::processEvents();
  // Generate was not called, so this is the settings view. The same drag of 1500 would open the
  // pane in a report, being over the limit of 700.
  navigation_->SplitterDown();
  navigation_->SplitterMove(1500);
  navigation_->SplitterUp();
  EXPECT_EQ(w.PaneWidth(), 0);
  emit w.mnuView->aboutToShow();
  EXPECT_FALSE(w.mnuViewNavBar->isEnabled());
  EXPECT_FALSE(w.mnuViewToolbar->isEnabled());
  EXPECT_FALSE(w.mnuViewTopicList->isEnabled());
  // The status bar belongs to both views, so its item alone stays available.
  EXPECT_TRUE(w.mnuViewStatusBar->isEnabled());
}

// The report as the program shows it: real pages, the pane open, the strip shown.
TEST(NavigationPicture, HoroscopeReportWithThePaneOpen) {
  QFontDatabase::addApplicationFont(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/FONTI/ZodedOdizi.ttf"));
  ProgramFixture program;
  // Declared before the state because the chart keeps a pointer to it; locals are destroyed in
  // reverse, so the texts outlast the chart.
  const Database texts = Database::Open(program.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")));
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state(settings, messages);
  PlaceholderEntryScreen entry;
  InactivePrintServices print;
  InactiveSettingsWindows settingsWindows;
  // No services and no factories are given here, so the navigation builds its real pages.
  TopicNavigation navigation(entry);
  mdiMother w(mdiMother::Neighbours{&entry, &print, &settingsWindows, &navigation});
  navigation.Attach(w);
  w.Load();
  w.AddChildForm(entry.Form());
  w.setWindowState(Qt::WindowNoState);
  w.resize(1180, 820);
  w.show();
  state.ReportMode = 1;
  state.CurrentChart = std::make_shared<clsPlanets>(settings, messages);
  state.CurrentChart->Person().setName(QStringLiteral("Ravi Shankar Iyer"));
  state.CurrentChart->setTextDB(&texts);
  // Follows the same order as Generate in the fixture: state first, then the entry form hidden and
  // the bars shown, and StartNavigation after them.
  entry.Form()->parentWidget()->hide();
  w.lblNameBar->setText(QStringLiteral("Ravi Shankar Iyer"));
  w.tbMain->show();
  w.bBar->show();
  w.bBar->SetSelectedItem(0);
  // The pane is opened before the topics are listed, so starting the navigation must leave it
  // open.
  w.ToggleSideList();
  modNavigate::StartNavigation();
  w.cmbTopic->setCurrentIndex(3);
  // Lets the pending layout and paint events run, so that the width check and the picture see the
  // settled window.
  QCoreApplication::processEvents();
  ReportPage* page = navigation.Forms().ShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->objectName(), QStringLiteral("frmSodash"));
  EXPECT_EQ(page->lblName->text(), QStringLiteral("Ravi Shankar Iyer"));
  EXPECT_EQ(page->lblPageNo->text(), QStringLiteral("3"));
  EXPECT_TRUE(page->isVisible());
  EXPECT_TRUE(w.picBack->isVisible());
  EXPECT_GT(w.picBack->width(), 100);
  SavePicture(&w, QStringLiteral("mdiMother-report-navigation"));
  // Returning to the entry screen deletes the report's pages, so the page pointer must not be used
  // from here on.
  w.mnuEntry->trigger();
  QCoreApplication::processEvents();
  SavePicture(&w, QStringLiteral("mdiMother-back-to-entry"));
}

}  // namespace
