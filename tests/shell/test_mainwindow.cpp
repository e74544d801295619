// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>

#include "controls/BottomBar.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingMessageSink.h"
#include "printing/SystemPrinters.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/ReportNavigation.h"
#include "shell/SettingsWindows.h"
#include "shell/VantrelApplication.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmAbout.h"
#include "shell/frmPrinterSetup.h"
#include "shell/NameBarLabel.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"
#include "support/WaitUntil.h"

// Takes the URLs the program hands to the desktop instead of opening them.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls << url; }
};

namespace {

class FakeEntry : public EntryScreen {
 public:
  QWidget* Form() override { return placeholder.Form(); }
  bool IsShown() const override { return shown; }
  void PrintHoro() override { ++printHoro; }
  PlaceholderEntryScreen placeholder;
  bool shown = true;
  int printHoro = 0;
};

class FakePrint : public PrintServices {
 public:
  struct Open {
    Mode mode;
    bool modal;
    std::function<void(bool)> closed;
  };
  void OpenPrintDialog(QWidget*, Mode mode, bool modal, std::function<void(bool)> closed) override {
    opens.append({mode, modal, std::move(closed)});
  }
  void SetPdfFileName(const QString& path) override { pdfNames << path; }
  void ShowEmailForm(QWidget*, int kind, const QString& file) override { mails << QStringLiteral("%1 %2").arg(kind).arg(file); }
  TopicPrinted PrintTopic(QWidget*) override {
    ++topicPrints;
    return topicResult;
  }
  QString PrintPages(QWidget*, const QString&, const PageDrawing&) override { return {}; }
  QList<Open> opens;
  QStringList pdfNames;
  QStringList mails;
  int topicPrints = 0;
  TopicPrinted topicResult;
};

class FakeSettings : public SettingsWindows {
 public:
  void ShowOptions(QWidget*, int tab) override { calls << QStringLiteral("options %1").arg(tab); }
  void ShowCalcOptions(QWidget*) override { calls << QStringLiteral("regional"); }
  void ShowPageDesigner(QWidget*) override { calls << QStringLiteral("page designer"); }
  void ShowChartDesigner(QWidget*) override { calls << QStringLiteral("chart designer"); }
  void ShowWizard(QWidget*, std::function<void()>) override { calls << QStringLiteral("wizard"); }
  QStringList calls;
};

class FakeNavigation : public ReportNavigation {
 public:
  void UnloadReportForms() override { calls << QStringLiteral("UnloadReportForms"); }
  void BackToEntry() override { calls << QStringLiteral("BackToEntry"); }
  void PreviousTopic() override { calls << QStringLiteral("Previous"); }
  void NextTopic() override { calls << QStringLiteral("Next"); }
  void ToggleSideList() override { calls << QStringLiteral("ToggleSideList"); }
  void ToggleNavigationBar() override { calls << QStringLiteral("NavigationBar"); }
  void ToggleToolbar() override { calls << QStringLiteral("Toolbar"); }
  void ToggleStatusBar() override { calls << QStringLiteral("StatusBar"); }
  void ShowTransits() override { calls << QStringLiteral("Transits"); }
  QStringList calls;
};

// A menu as text: "caption|shortcut" per item, "-" per separator, submenus indented.
QStringList Describe(const QMenu* menu) {
  QStringList lines;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      lines << QStringLiteral("-");
    } else {
      lines << action->text() + u'|' + action->shortcut().toString();
    }
  }
  return lines;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
    program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
    program_.Copy(QStringLiteral("vantrel.html"));
    window_ = std::make_unique<mdiMother>(mdiMother::Neighbours{&entry_, &print_, &settingsWindows_, &navigation_});
    window_->SetQuit([this] { ++quits_; });
  }
  void TearDown() override { window_.reset(); }

  std::shared_ptr<clsPlanets> Chart(const QString& name) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->Person().setName(name);
    return chart;
  }
  void Activate() {
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  // The window as the entry screen's Generate leaves it for a horoscope.
  void ShowReport() {
    window_->SetReportMenus(true);
    window_->tbMain->show();
    const QStringList topics = {QStringLiteral("Quick View"), QStringLiteral("General Details"),
                                QStringLiteral("Planetary Positions & Lagna Kundli"), QStringLiteral("Sodash Varga -1")};
    const QStringList keys = {QStringLiteral("QView"), QStringLiteral("Gen"), QStringLiteral("Pos"), QStringLiteral("SV1")};
    window_->cmbTopic->addItems(topics);
    window_->bBar->show();
    window_->bBar->SetSelectedItem(0);
    for (const QString& key : keys) {
      window_->bBar->SetItemCount(window_->bBar->ItemCount() + 1);
      window_->bBar->SetSelectedItem(window_->bBar->ItemCount() - 1);
      window_->bBar->SetItemCaption(key);
    }
    window_->bBar->SetSelectedItem(1);
    window_->cmbTopic->setCurrentIndex(1);
    window_->lblNameBar->setText(QStringLiteral("Ravi Shankar Iyer"));
    window_->tbMain->actions().last()->setVisible(true);
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  FakeEntry entry_;
  FakePrint print_;
  FakeSettings settingsWindows_;
  FakeNavigation navigation_;
  std::unique_ptr<mdiMother> window_;
  int quits_ = 0;
};

TEST_F(MainWindowTest, MenusFollowTheirTables) {
  mdiMother& w = *window_;
  QStringList bar;
  for (const QAction* action : w.menuBar()->actions()) bar << action->text();
  EXPECT_EQ(bar, QStringList({QStringLiteral("&File"), QStringLiteral("&Settings"), QStringLiteral("&Navigate"),
                              QStringLiteral("&View"), QStringLiteral("&Help")}));
  EXPECT_EQ(Describe(w.mnuFile),
            QStringList({QStringLiteral("&Entry Screen|Ctrl+E"), QStringLiteral("-"), QStringLiteral("Export P&DF...|"),
                         QStringLiteral("Send PDF by E&mail...|"), QStringLiteral("-"),
                         QStringLiteral("Print This &Topic|Ctrl+T"), QStringLiteral("&Print Horoscope...|Ctrl+P"),
                         QStringLiteral("Printer &Setup...|Ctrl+S"), QStringLiteral("-"), QStringLiteral("E&xit|Ctrl+Q")}));
  EXPECT_EQ(Describe(w.mnuSettings),
            QStringList({QStringLiteral("&Ayanamsh...|Ctrl+A"), QStringLiteral("Calculation &Method...|"),
                         QStringLiteral("&Rahu && Ketu's Motion...|Ctrl+R"), QStringLiteral("R&egional Settings...|Ctrl+G"),
                         QStringLiteral("-"), QStringLiteral("&Page Designer...|Ctrl+F"),
                         QStringLiteral("&Kundli Style...|Ctrl+K"), QStringLiteral("-"),
                         QStringLiteral("&City Details...|Ctrl+C"), QStringLiteral("Country &Details...|Ctrl+O"),
                         QStringLiteral("-"), QStringLiteral("&Your Details...|Ctrl+D"),
                         QStringLiteral("&Setup Wizard...|Ctrl+H")}));
  // Previous, Next and a separator, then the topic items of the three modes (31, 9 and 4).
  const QStringList navigate = Describe(w.mnuNavigate);
  EXPECT_EQ(navigate.mid(0, 3),
            QStringList({QStringLiteral("&Previous|Ctrl+L"), QStringLiteral("&Next|Ctrl+N"), QStringLiteral("-")}));
  ASSERT_EQ(navigate.size(), 3 + 31 + 9 + 4);
  EXPECT_EQ(navigate[3], QStringLiteral("1. General Details|"));
  EXPECT_EQ(navigate[3 + 30], QStringLiteral("31. General Predictions|"));
  EXPECT_EQ(navigate[3 + 31], QStringLiteral("1. Varshaphala Charts|"));
  EXPECT_EQ(navigate[3 + 31 + 9 + 3], QStringLiteral("4. Match Score Analysis|"));
  EXPECT_EQ(Describe(w.mnuView), QStringList({QStringLiteral("&Navigation Bar|"), QStringLiteral("&Toolbar|"),
                                               QStringLiteral("&Status Bar|"), QStringLiteral("-"),
                                               QStringLiteral("Topic &List|")}));
  EXPECT_EQ(Describe(w.mnuHelp),
            QStringList({QStringLiteral("&Manual...|F1"), QStringLiteral("&About Vantrel...|F3")}));

  // Each Settings item reaches its window.
  for (QAction* item : {w.mnuSettingsAyanamsh, w.mnuSettingsCalcMethod, w.mnuSettingsRahuKetu, w.mnuSettingsRegional,
                        w.mnuSettingsPageDesigner, w.mnuSettingsKundStyle, w.mnuSettingsCity, w.mnuSettingsCountry,
                        w.mnuSettingsYourDetails, w.mnuSettingsWizard}) {
    item->trigger();
  }
  EXPECT_EQ(settingsWindows_.calls,
            QStringList({QStringLiteral("options 2"), QStringLiteral("options 2"), QStringLiteral("options 2"),
                         QStringLiteral("regional"), QStringLiteral("page designer"), QStringLiteral("chart designer"),
                         QStringLiteral("options 0"), QStringLiteral("options 1"), QStringLiteral("options 3"),
                         QStringLiteral("wizard")}));
}

TEST_F(MainWindowTest, StartsInTheSettingsView) {
  mdiMother& w = *window_;
  w.Load();
  EXPECT_TRUE(state_.MainWindowLoaded);
  EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_FALSE(w.mnuNavigate->menuAction()->isVisible());
  EXPECT_TRUE(w.mnuSettings->menuAction()->isVisible());
  for (QAction* item : {w.mnuEntry, w.mnuFilePrintTopic, w.mnuFileExportPDF, w.mnuFileMailPDF}) {
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  }
  EXPECT_TRUE(w.mnuFilePrintHoro->isEnabled());
  EXPECT_TRUE(w.tbMain->isHidden());
  EXPECT_TRUE(w.bBar->isHidden());
  EXPECT_EQ(w.bBar->ItemCount(), 0);
  EXPECT_EQ(w.picBack->maximumWidth(), 0);
  EXPECT_TRUE(w.cmdTest->isHidden());
  EXPECT_FALSE(w.sbMain->isHidden());

  // Qt fires a hidden menu's shortcuts unless its items are disabled.
  Activate();
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(navigation_.calls.isEmpty());
  QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(settingsWindows_.calls, QStringList({QStringLiteral("chart designer")}));

  w.SetReportMenus(true);
  EXPECT_TRUE(w.mnuNavigate->menuAction()->isVisible());
  EXPECT_FALSE(w.mnuSettings->menuAction()->isVisible());
  EXPECT_TRUE(w.mnuEntry->isEnabled());
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(navigation_.calls, QStringList({QStringLiteral("Next")}));
  EXPECT_EQ(settingsWindows_.calls.size(), 1);

  // Back in the settings view a disabled Navigate item stays disabled when it comes back.
  w.mnuNavPrevious->setEnabled(false);
  w.SetReportMenus(false);
  w.SetReportMenus(true);
  EXPECT_FALSE(w.mnuNavPrevious->isEnabled());
  EXPECT_TRUE(w.mnuNavNext->isEnabled());
}

TEST_F(MainWindowTest, StatusBarFollowsTheUsersChoice) {
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("StatusBar"), QStringLiteral("False"));
  window_->Load();
  EXPECT_TRUE(window_->sbMain->isHidden());
}

TEST_F(MainWindowTest, ToolbarHasItsTwentyOneItemsByKey) {
  const auto& buttons = window_->ToolbarButtons();
  ASSERT_EQ(buttons.size(), 21);
  const QStringList keys = {QString(),        QStringLiteral("Entry"),     QString(),
                            QStringLiteral("Transits"), QStringLiteral("Reckoner"), QStringLiteral("TransDivider"),
                            QStringLiteral("PrintTopic"), QStringLiteral("Print"), QString(),
                            QStringLiteral("TopicMap"), QString(),         QStringLiteral("HTML"),
                            QStringLiteral("Email"),    QStringLiteral("PDFExport"), QStringLiteral("PDFEmail"),
                            QString(),                  QStringLiteral("Exit"),      QString(),
                            QStringLiteral("Previous"), QStringLiteral("Next"),      QString()};
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(buttons[i]->objectName(), keys[i]) << i;
    EXPECT_EQ(buttons[i]->isSeparator(), keys[i].isEmpty() || keys[i] == QLatin1String("TransDivider")) << i;
    EXPECT_EQ(buttons[i]->isCheckable(), i == 9) << i;
  }
  EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Enter Person Details (CTRL + E)"));
  EXPECT_EQ(buttons[13]->toolTip(), QStringLiteral("Export To PDF."));
  EXPECT_EQ(window_->tbMain->actions().mid(0, 21), buttons);

  // Dispatch by key: HTML and Email do nothing.
  entry_.shown = false;
  messages_.answers = {MessageSink::Choice::No};
  for (const char* key : {"HTML", "Email", "Transits", "TopicMap", "Previous", "Next", "PDFExport", "Print",
                          "PrintTopic", "Exit", "Entry", "NoSuchKey"}) {
    for (QAction* button : buttons) {
      if (button->objectName() == QLatin1String(key)) button->trigger();
    }
  }
  EXPECT_EQ(navigation_.calls,
            QStringList({QStringLiteral("Transits"), QStringLiteral("ToggleSideList"), QStringLiteral("Previous"),
                         QStringLiteral("Next"), QStringLiteral("UnloadReportForms"), QStringLiteral("BackToEntry")}));
  ASSERT_EQ(print_.opens.size(), 2);
  EXPECT_EQ(print_.opens[0].mode, PrintServices::Mode::Pdf);
  EXPECT_EQ(print_.opens[1].mode, PrintServices::Mode::Printer);
  EXPECT_EQ(print_.topicPrints, 1);
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(quits_, 0);

  // "Reckoner" chooses the first topic through the topic combo.
  window_->cmbTopic->addItems({QStringLiteral("Quick View"), QStringLiteral("General Details")});
  window_->cmbTopic->setCurrentIndex(1);
  window_->tbMain_ButtonClick(QStringLiteral("Reckoner"));
  EXPECT_EQ(window_->cmbTopic->currentIndex(), 0);
}

TEST_F(MainWindowTest, NameBarIsWhiteBoldArialOnBlack) {
  QLabel* name = window_->lblNameBar;
  EXPECT_EQ(name->font().family(), QStringLiteral("Arial"));
  EXPECT_TRUE(name->font().bold());
  // As painted: black ground, white letters.
  name->setText(QStringLiteral("Ravi"));
  name->resize(120, 24);
  const QImage painted = name->grab().toImage();
  EXPECT_EQ(painted.pixelColor(1, 1), QColor(Qt::black));
  int white = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) white += painted.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_GT(white, 10);
  EXPECT_EQ(window_->cmbTopic->placeholderText(), QStringLiteral("Select Topic"));
  EXPECT_EQ(window_->cmbTopic->toolTip(), QStringLiteral("Select Topic To View"));
  EXPECT_EQ(window_->bBar->picBack->toolTip(), QStringLiteral("Click on a Topic to move to it."));
  EXPECT_EQ(window_->bBar->LabelDefColor(), 0x00FFFFFFu);

  // Each activation stores the program folder and shows the name.
  name->hide();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window_.get(), &activate);
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("InstPath"), QString()), ProgramFolder::Get());
  EXPECT_FALSE(name->isHidden());
}

TEST_F(MainWindowTest, StatusBarHasFourPanelsAndAClock) {
  ASSERT_EQ(window_->sbPanels.size(), 4u);
  EXPECT_EQ(window_->sbPanels[0]->text(), QStringLiteral("Entry Screen"));
  EXPECT_EQ(window_->sbPanels[1]->text(), QStringLiteral("Press F1 For Help"));
  EXPECT_TRUE(window_->timClock->isActive());
  EXPECT_EQ(window_->timClock->interval(), 1000);
  window_->sbPanels[2]->clear();
  window_->sbPanels[3]->clear();
  const QDateTime before = QDateTime::currentDateTime();
  // The clock's next tick fills both panels again; a busy machine may hold it up for long.
  WaitUntil([this] { return !window_->sbPanels[2]->text().isEmpty() && !window_->sbPanels[3]->text().isEmpty(); });
  const QDateTime after = QDateTime::currentDateTime();
  // Shown at some moment in between, to the minute and the day.
  QStringList times;
  QStringList dates;
  // From the start of the minute `before` fell in, to the millisecond: a clock that ticked in
  // the first moments of a minute `after` reached is in the list too.
  const QDateTime first(before.date(), QTime(before.time().hour(), before.time().minute()));
  for (QDateTime minute = first; minute <= after; minute = minute.addSecs(60)) {
    times << QLocale::c().toString(minute.time(), QStringLiteral("h:mm AP"));
    dates << minute.date().toString(QStringLiteral("dd/MM/yyyy"));
  }
  EXPECT_TRUE(times.contains(window_->sbPanels[2]->text())) << window_->sbPanels[2]->text().toStdString();
  EXPECT_TRUE(dates.contains(window_->sbPanels[3]->text())) << window_->sbPanels[3]->text().toStdString();
}

TEST_F(MainWindowTest, ChartPopupItemsNameTheirHandlers) {
  QSignalSpy chosen(window_.get(), &mdiMother::PopupChosen);
  std::function<void(QMenu*)> triggerAll = [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->menu()) triggerAll(action->menu());
      else action->trigger();
    }
  };
  triggerAll(window_->mnuPopup);
  ASSERT_EQ(chosen.count(), 4 + 15 + 9);
  auto at = [&](int i) { return chosen[i][0].toString() + u' ' + QString::number(chosen[i][1].toInt()); };
  EXPECT_EQ(at(0), QStringLiteral("mnuPopLagnaKundli_Click -1"));
  EXPECT_EQ(at(1), QStringLiteral("mnuPopUpChanKun_Click -1"));
  EXPECT_EQ(at(2), QStringLiteral("mnuPopupChalit_Click -1"));
  EXPECT_EQ(at(3), QStringLiteral("mnuPopupKPKun_Click -1"));
  EXPECT_EQ(at(4), QStringLiteral("mnuPopupSodash_Click 0"));
  EXPECT_EQ(at(18), QStringLiteral("mnuPopupSodash_Click 14"));
  EXPECT_EQ(at(19), QStringLiteral("mnuPopupJaimini_Click 0"));
  EXPECT_EQ(at(27), QStringLiteral("mnuPopupJaimini_Click 8"));
  EXPECT_EQ(window_->mnuPopup->actions().first()->text(), QStringLiteral("&Click on an Option"));
  EXPECT_FALSE(window_->menuBar()->actions().contains(window_->mnuPopup->menuAction()));
}

TEST_F(MainWindowTest, ExitAsksAndTheCloseButtonDoesNot) {
  mdiMother& w = *window_;
  w.Load();
  state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  state_.CurrentChart = Chart(QStringLiteral("A"));
  state_.BoyChart = Chart(QStringLiteral("B"));
  state_.GirlChart = Chart(QStringLiteral("C"));
  w.show();

  messages_.answers = {MessageSink::Choice::No};
  w.mnuFileExit->trigger();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Do you really want to exit?"));
  EXPECT_EQ(messages_.shown[0].title, QString());
  EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::YesNo);
  EXPECT_NE(state_.CurrentChart, nullptr);
  EXPECT_NE(state_.MainDatabase(), nullptr);
  EXPECT_TRUE(state_.MainWindowLoaded);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(quits_, 0);

  messages_.answers = {MessageSink::Choice::Yes};
  w.mnuFileExit->trigger();
  EXPECT_EQ(state_.CurrentChart, nullptr);
  EXPECT_EQ(state_.BoyChart, nullptr);
  EXPECT_EQ(state_.GirlChart, nullptr);
  EXPECT_EQ(state_.MainDatabase(), nullptr);
  EXPECT_FALSE(state_.MainWindowLoaded);
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("StartDir"), QString()), ProgramFolder::Get());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(quits_, 1);

  // The close button: no question, the same ending.
  window_ = std::make_unique<mdiMother>(mdiMother::Neighbours{&entry_, &print_, &settingsWindows_, &navigation_});
  window_->SetQuit([this] { ++quits_; });
  window_->Load();
  state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  state_.CurrentChart = Chart(QStringLiteral("A"));
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("StartDir"), QString());
  window_->show();
  window_->close();
  EXPECT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(state_.CurrentChart, nullptr);
  EXPECT_EQ(state_.MainDatabase(), nullptr);
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("StartDir"), QString()), ProgramFolder::Get());
  EXPECT_EQ(quits_, 2);
}

TEST_F(MainWindowTest, PdfFileNameFollowsTheReportMode) {
  QString proposed;
  QString title;
  QString filter;
  std::optional<QString> answer;
  window_->SetFileChooser([&](QWidget*, const QString& t, const QString& p, const QString& f) {
    title = t;
    proposed = p;
    filter = f;
    return answer;
  });
  state_.CurrentChart = Chart(QStringLiteral("Ravi Kumar"));
  state_.BoyChart = Chart(QStringLiteral("Arjun"));
  state_.GirlChart = Chart(QStringLiteral("Meera"));
  struct Case {
    int mode;
    const char* name;
  };
  for (const Case& c : {Case{1, "Ravi Kumar-Horoscope.PDF"}, Case{4, "Ravi Kumar-Varshaphala.PDF"},
                        Case{2, "Arjun & Meera-Match.PDF"}}) {
    state_.ReportMode = c.mode;
    answer = QStringLiteral("/tmp/chosen-%1.pdf").arg(c.mode);
    EXPECT_TRUE(window_->GetPDFFile());
    EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromUtf8(c.name));
    EXPECT_EQ(print_.pdfNames.last(), *answer);
    EXPECT_EQ(window_->dlgMain.FileName, *answer);
  }
  EXPECT_EQ(title, QStringLiteral("Save"));
  EXPECT_TRUE(filter.startsWith(QStringLiteral("Portable Document Format (.PDF)")));
  // The next proposal is in the folder chosen last.
  EXPECT_EQ(QFileInfo(proposed).path(), QStringLiteral("/tmp"));

  answer.reset();
  EXPECT_FALSE(window_->GetPDFFile());
  EXPECT_EQ(print_.pdfNames.last(), QString());
  EXPECT_EQ(window_->dlgMain.FileName, QStringLiteral("/tmp/chosen-2.pdf"));
}

TEST_F(MainWindowTest, PrintAndExportCommandsReachThePrintDialog) {
  mdiMother& w = *window_;
  w.Load();
  // With the entry screen shown, Print Horoscope generates the report first.
  entry_.shown = true;
  w.mnuFilePrintHoro->trigger();
  EXPECT_EQ(entry_.printHoro, 1);
  EXPECT_TRUE(print_.opens.isEmpty());
  entry_.shown = false;
  w.mnuFilePrintHoro->trigger();
  ASSERT_EQ(print_.opens.size(), 1);
  EXPECT_EQ(print_.opens[0].mode, PrintServices::Mode::Printer);
  EXPECT_TRUE(print_.opens[0].modal);

  w.SetReportMenus(true);
  w.mnuFileExportPDF->trigger();
  ASSERT_EQ(print_.opens.size(), 2);
  EXPECT_EQ(print_.opens[1].mode, PrintServices::Mode::Pdf);
  EXPECT_FALSE(print_.opens[1].modal);

  // Send PDF by Email mails only after a finished run; closing the dialog ends it.
  w.mnuFileMailPDF->trigger();
  ASSERT_EQ(print_.opens.size(), 3);
  EXPECT_EQ(print_.opens[2].mode, PrintServices::Mode::Pdf);
  EXPECT_FALSE(print_.opens[2].modal);
  ASSERT_TRUE(print_.opens[2].closed);
  print_.opens[2].closed(false);
  EXPECT_TRUE(print_.mails.isEmpty());
  w.dlgMain.FileName = QStringLiteral("/tmp/Ravi-Horoscope.PDF");
  w.mnuFileMailPDF->trigger();
  print_.opens[3].closed(true);
  EXPECT_EQ(print_.mails, QStringList({QStringLiteral("2 /tmp/Ravi-Horoscope.PDF")}));

  // The printed page says where it went, in the status bar; a printer failure while printing
  // it is reported; the program goes on.
  print_.topicResult = {PrintServices::TopicPrint::Done, QStringLiteral("'General Details' went to the printer "
                                                                        "'Office': 1 page.")};
  w.mnuFilePrintTopic->trigger();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(w.sbMain->currentMessage(), QStringLiteral("'General Details' went to the printer 'Office': 1 page."));
  print_.topicResult = {PrintServices::TopicPrint::PrinterFailed, {}};
  w.mnuFilePrintTopic->trigger();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Printer Error"));
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Printer Performed an Invalid Operation. Please Check if Printer is "
                                                    "Connected or Has Enough Paper."));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
}

// The printer setup asks the machine for its printers at every opening: a printer added, or a
// default changed, while the program runs is offered at once. The printer and paper chosen are
// the user's from then on, while the machine has that printer.
TEST_F(MainWindowTest, PrinterSetupOffersThePrintersTheMachineHasAtEachOpening) {
  const QPageSize a4(QPageSize::A4);
  const QPageSize letter(QPageSize::Letter);
  QList<PrinterOffer> machine = {{QStringLiteral("Office"), true, a4, {a4, letter, QPageSize(QPageSize::A5)}},
                                 {QStringLiteral("Studio"), false, letter, {a4, letter, QPageSize(QPageSize::Legal)}}};
  SystemPrinters::SetSource([&machine] { return machine; });
  struct Seen {
    QStringList printers;
    QString printer;
    QString paper;
    bool landscape = false;
    bool saysNone = false;
  };
  const auto open = [this](const std::function<void(frmPrinterSetup&)>& answer) {
    Seen seen;
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<frmPrinterSetup*>(modal);
      ASSERT_NE(dialog, nullptr);
      for (int i = 0; i < dialog->cmbPrinter->count(); ++i) seen.printers << dialog->cmbPrinter->itemText(i);
      seen.printer = dialog->ChosenPrinter();
      seen.paper = dialog->cmbPaper->currentText();
      seen.landscape = dialog->ChosenOrientation() == QPageLayout::Landscape;
      seen.saysNone = dialog->lblNoPrinter->isVisibleTo(dialog) && !dialog->cmbPrinter->isEnabled();
      answer(*dialog);
    });
    window_->mnuPrintSetup->trigger();
    return seen;
  };
  const auto cancel = [](frmPrinterSetup& dialog) { dialog.cmdCancel->click(); };
  const auto kept = [this](const char* key) { return settings_.Get(QStringLiteral("Print"), QString::fromLatin1(key), QString()); };

  const Seen first = open([](frmPrinterSetup& dialog) {
    // Another printer comes with its own paper.
    dialog.cmbPrinter->setCurrentIndex(1);
    EXPECT_EQ(dialog.ChosenPaper().id(), QPageSize::Letter);
    dialog.optLandscape->setChecked(true);
    dialog.cmdOK->click();
  });
  EXPECT_EQ(first.printers, QStringList({"Office (default)", "Studio"}));
  EXPECT_EQ(first.printer, QStringLiteral("Office"));
  EXPECT_EQ(first.paper, QStringLiteral("A4"));
  EXPECT_FALSE(first.landscape);
  EXPECT_FALSE(first.saysNone);
  EXPECT_EQ(kept("Printer"), QStringLiteral("Studio"));
  EXPECT_EQ(kept("Paper"), QStringLiteral("612x792"));
  EXPECT_EQ(kept("Orientation"), QStringLiteral("Landscape"));

  // A printer added and made the default while the program runs; the kept one stays chosen.
  machine[0].isDefault = false;
  machine.append({QStringLiteral("Annex"), true, a4, {}});
  const Seen second = open(cancel);
  EXPECT_EQ(second.printers, QStringList({"Office", "Studio", "Annex (default)"}));
  EXPECT_EQ(second.printer, QStringLiteral("Studio"));
  EXPECT_EQ(second.paper, QStringLiteral("US Letter"));
  EXPECT_TRUE(second.landscape);

  // The kept printer gone: the default stands in. Then no printer at all: the paper alone.
  machine.removeAt(1);
  EXPECT_EQ(open(cancel).printer, QStringLiteral("Annex"));
  machine.clear();
  const Seen none = open(cancel);
  EXPECT_TRUE(none.printers.isEmpty());
  EXPECT_TRUE(none.printer.isEmpty());
  EXPECT_TRUE(none.saysNone);
  EXPECT_EQ(none.paper, QStringLiteral("US Letter"));
  // Cancelled setups change nothing kept.
  EXPECT_EQ(kept("Printer"), QStringLiteral("Studio"));
  SystemPrinters::SetSource({});
}

TEST_F(MainWindowTest, HelpOpensTheManualAndTheAboutBox) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  // A browser named by the user's setting counts as one the desktop has.
  const QByteArray browser = qgetenv("BROWSER");
  qputenv("BROWSER", "firefox");
  window_->mnuHelpManual->trigger();
  if (browser.isNull()) {
    qunsetenv("BROWSER");
  } else {
    qputenv("BROWSER", browser);
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(program_.Path(QStringLiteral("vantrel.html"))));
  EXPECT_TRUE(messages_.shown.isEmpty());

  // With no browser to open it, the manual's place is told.
  window_->SetUrlOpener([](const QUrl&) { return false; });
  window_->mnuHelpManual->trigger();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.contains(program_.Path(QStringLiteral("vantrel.html"))))
      << messages_.shown[0].text.toStdString();
  messages_.shown.clear();
  window_->SetUrlOpener({});

  QFile::remove(program_.Path(QStringLiteral("vantrel.html")));
  window_->mnuHelpManual->trigger();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("File Not Found"));

  window_->show();
  window_->mnuHelpAbout->trigger();
  auto* about = window_->findChild<frmAbout*>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  about->close();
}

// The licence and the credits travel in the program folder the build makes, and Help's about
// box shows the credits from there; a folder without them says which file it lacks.
TEST_F(MainWindowTest, AboutShowsTheCreditsTheProgramFolderCarries) {
  QFile licence(QStringLiteral(VANTREL_PROGRAM_DIR "/LICENSE"));
  ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
  EXPECT_TRUE(licence.readAll().contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
  QFile built(QStringLiteral(VANTREL_PROGRAM_DIR "/CREDITS.txt"));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString credits = QString::fromUtf8(built.readAll());
  for (const char* named : {"GeoNames", "Attribution 4.0", "cities1000", "Attribution 3.0", "OpenStreetMap contributors",
                            "Open Database Licence 1.0", "iso-codes", "Swiss Ephemeris", "GNU Affero General Public License",
                            "Qt 6", "ICU", "SQLite", "libzip", "libglvnd", "OpenGL",
                            "Liberation fonts", "SIL Open Font License 1.1", "LICENSE"}) {
    EXPECT_TRUE(credits.simplified().contains(QString::fromUtf8(named))) << named;
  }

  program_.Copy(QStringLiteral("CREDITS.txt"));
  window_->show();
  window_->mnuHelpAbout->trigger();
  QPointer<frmAbout> about = window_->findChild<frmAbout*>();
  ASSERT_NE(about, nullptr);
  const auto shown = [&]() -> QString {
    about->cmdCredits->click();
    auto* window = about->findChild<QDialog*>(QStringLiteral("frmCredits"));
    if (!window || !window->isVisible()) return QStringLiteral("no credits window");
    auto* words = window->findChild<QPlainTextEdit*>();
    return words ? words->toPlainText() : QStringLiteral("no text");
  };
  EXPECT_EQ(shown(), credits);
  // "this folder" of the credits is named beside them, where the licence can be found.
  auto* where = about->findChild<QDialog*>(QStringLiteral("frmCredits"))->findChild<QLabel*>(QStringLiteral("lblFolder"));
  ASSERT_NE(where, nullptr);
  EXPECT_TRUE(where->text().endsWith(QDir::toNativeSeparators(QFileInfo(program_.Path(QStringLiteral("LICENSE"))).absolutePath())))
      << where->text().toStdString();
  // A second click raises the window open, no second one.
  EXPECT_EQ(shown(), credits);
  EXPECT_EQ(about->findChildren<QDialog*>(QStringLiteral("frmCredits")).size(), 1);
  SavePicture(about->findChild<QDialog*>(QStringLiteral("frmCredits")), QStringLiteral("frmCredits"));
  about->findChild<QDialog*>(QStringLiteral("frmCredits"))->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(about->findChild<QDialog*>(QStringLiteral("frmCredits")), nullptr);

  QFile::remove(program_.Path(QStringLiteral("CREDITS.txt")));
  const QString missing = shown();
  EXPECT_TRUE(missing.contains(QDir::toNativeSeparators(program_.Path(QStringLiteral("CREDITS.txt")))))
      << missing.toStdString();
  about->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
}

TEST_F(MainWindowTest, EntryScreenCommandEmptiesTheTopicViews) {
  mdiMother& w = *window_;
  w.Load();
  ShowReport();
  w.picBack->setFixedWidth(173);
  w.tvMap->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("General Details")}));
  w.mnuEntry->trigger();
  EXPECT_EQ(navigation_.calls, QStringList({QStringLiteral("UnloadReportForms"), QStringLiteral("BackToEntry")}));
  EXPECT_TRUE(w.bBar->isHidden());
  EXPECT_EQ(w.bBar->ItemCount(), 0);
  EXPECT_EQ(w.bBar->Model().ExistingItems(), 1);
  EXPECT_EQ(w.picBack->maximumWidth(), 0);
  EXPECT_EQ(w.tvMap->topLevelItemCount(), 0);
}

TEST_F(MainWindowTest, StripClickChoosesTheTopic) {
  ShowReport();
  window_->show();
  QTest::mouseClick(window_->bBar->picBack, Qt::LeftButton, {}, window_->bBar->PictureRect(2).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->cmbTopic->currentIndex(), 2);
}

TEST_F(MainWindowTest, PdfWriterIsA4PortraitInTenthsOfAMillimetre) {
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
  window_->pdfBoxy.Apply(writer, QPageSize(QPageSize::A4));
  EXPECT_EQ(writer.resolution(), 254);
  const QPageLayout layout = writer.pageLayout();
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(layout.margins(), QMarginsF(0, 0, 0, 0));
  {
    QPainter painter(&writer);
    EXPECT_NEAR(painter.device()->width(), 2100, 1);
    EXPECT_NEAR(painter.device()->height(), 2970, 1);
    painter.drawText(QPointF(100, 100), QStringLiteral("Vantrel"));
  }
  EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("page.pdf"))).size(), 0);

  // Pictures go in through JPEG of quality 90; transparent ones stay as they are.
  QImage picture(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
  const QImage jpeg = window_->pdfBoxy.Compressed(picture);
  EXPECT_EQ(jpeg.size(), picture.size());
  EXPECT_NE(jpeg.convertToFormat(QImage::Format_RGB32), picture);
  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  EXPECT_EQ(window_->pdfBoxy.Compressed(clear), clear);
}

// A name of 100 letters on the report window's toolbar stays on the bar, cut short with an
// ellipsis in its box, and whole in its text and tooltip; a short one is shown whole.
TEST_F(MainWindowTest, ALongNameIsCutShortOnTheToolbarNotPushedIntoItsOverflow) {
  mdiMother& w = *window_;
  w.Load();
  w.setWindowState(Qt::WindowNoState);
  w.resize(1024, 640);
  w.show();
  ShowReport();
  QLabel* name = w.lblNameBar;
  const QString longName = QStringLiteral("Venkata Subrahmanya Lakshminarasimha Raghavendra Srinivasa Chakravarthy "
                                          "Ramanujachari Iyengar Raojee");
  ASSERT_EQ(longName.size(), 100);
  for (const QString& whole : {QStringLiteral("Ravi Shankar Iyer"), longName}) {
    SCOPED_TRACE(whole.size());
    name->setText(whole);
    w.tbMain->updateGeometry();
    w.resize(1023, 640);
    w.resize(1024, 640);
    QCoreApplication::processEvents();
    // On the bar itself: what overflows is hidden until the overflow menu opens.
    EXPECT_TRUE(w.picNameBack->isVisible());
    EXPECT_TRUE(name->isVisible());
    EXPECT_LE(w.picNameBack->geometry().right(), w.tbMain->contentsRect().right());
    EXPECT_EQ(name->text(), whole);
    const auto* bar = qobject_cast<NameBarLabel*>(name);
    EXPECT_NE(bar, nullptr);
    if (!bar) {
      // Only a name bar label draws the name cut short.
    } else if (whole.size() < 20) {
      EXPECT_EQ(bar->Shown(), whole);
    } else {
      EXPECT_TRUE(bar->Shown().endsWith(QChar(0x2026))) << bar->Shown().toStdString();
      EXPECT_TRUE(whole.startsWith(bar->Shown().chopped(1))) << bar->Shown().toStdString();
      EXPECT_GT(bar->Shown().size(), 8);
    }
    // The tooltip holds the whole name.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(name, &help);
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
  }
  SavePicture(&w, QStringLiteral("mdiMother-long-name"));
}

TEST_F(MainWindowTest, PicturesOfBothViews) {
  mdiMother& w = *window_;
  w.Load();
  w.AddChildForm(entry_.Form());
  w.setWindowState(Qt::WindowNoState);
  w.resize(1024, 640);
  w.show();
  entry_.Form()->show();
  QCoreApplication::processEvents();
  SavePicture(&w, QStringLiteral("mdiMother-settings-view"));

  entry_.Form()->parentWidget()->hide();
  ShowReport();
  w.setWindowTitle(QStringLiteral("Vantrel - General Details"));
  QCoreApplication::processEvents();
  SavePicture(&w, QStringLiteral("mdiMother-report-view"));
  EXPECT_FALSE(w.tbMain->isHidden());
  EXPECT_FALSE(w.bBar->isHidden());
}

// An object whose events end in the error of a data file that failed at a read.
class FailingReader : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw DatabaseError("database disk image is malformed");
    return QObject::event(event);
  }
};

TEST(ExceptionGuard, AnErrorOutOfAnEventIsToldAndTheProgramGoesOn) {
  RecordingMessageSink messages;
  FailingReader reader;
  QEvent failing(QEvent::User);
  EXPECT_FALSE(ExceptionGuard::Deliver([&] { return QCoreApplication::instance()->notify(&reader, &failing); },
                                       &messages));
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_EQ(messages.shown[0].title, ExceptionGuard::Title());
  EXPECT_EQ(messages.shown[0].text, ExceptionGuard::Lead() + QStringLiteral("\ndatabase disk image is malformed"));
  EXPECT_EQ(messages.shown[0].icon, MessageSink::Icon::Critical);

  // What goes well is delivered as ever, and nothing is said.
  EXPECT_TRUE(ExceptionGuard::Deliver([] { return true; }, &messages));
  EXPECT_EQ(messages.shown.size(), 1);
  // Without a place to tell it, the error is logged only.
  EXPECT_FALSE(ExceptionGuard::Deliver([&]() -> bool { throw std::runtime_error("no sink"); }, nullptr));
}

TEST(ProportionalFont, OnlyAFixedPitchFaceGivesWayToLiberationSans) {
  struct Case {
    const char* family;
    const char* drawn;
  };
  // Each face as the application's font, and the face the windows are then drawn in.
  const Case cases[] = {{"Liberation Mono", "Liberation Sans"},
                        {"Liberation Sans", "Liberation Sans"},
                        {"Liberation Serif", "Liberation Serif"}};
  for (const Case& c : cases) {
    const QFont given(QString::fromLatin1(c.family), 13);
    const QFont used = ProportionalFont(given);
    const QFontInfo drawn(used);
    EXPECT_EQ(drawn.family(), QString::fromLatin1(c.drawn)) << c.family;
    EXPECT_FALSE(drawn.fixedPitch()) << c.family;
    EXPECT_EQ(used.pointSize(), 13) << c.family;
  }
}

}  // namespace

#include "test_mainwindow.moc"
