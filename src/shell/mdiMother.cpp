// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mdiMother.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/BottomBar.h"
#include "engine/config/StringTable.h"
#include "engine/planets.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/Common.h"
#include "shell/EntryScreen.h"
#include "shell/NameBarLabel.h"
#include "shell/PrintServices.h"
#include "shell/ReportNavigation.h"
#include "shell/SettingsWindows.h"
#include "shell/ToolbarIcons.h"
#include "shell/TopicNavigation.h"
#include "shell/TopicTable.h"
#include "shell/frmAbout.h"
#include "shell/frmPrinterSetup.h"
#include "shell/frmTest.h"
#include "state/AppState.h"

namespace {

// Name of a dynamic property on menu actions. While a menu is hidden it holds the enabled state
// each item will get back; a valid value therefore also marks the item as belonging to a hidden
// menu. SetMenuShown and SetItemEnabled must agree on this.
const char* const kEnabledWhenShown = "vantrelEnabledWhenShown";

// Creates an item whose object name equals its member's name, so it can be found by name. An item
// without a shortcut gets an empty key sequence, which binds no key.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

// Where the folder of the last PDF export is kept between sessions.
const QString kPdfFolderKey = QStringLiteral("PdfFolder");

// The dialog reports a cancel as an empty string; turning that into an empty optional lets
// GetPDFFile tell it from a chosen path.
std::optional<QString> AskForFile(QWidget* parent, const QString& title, const QString& proposed,
                                  const QString& filter) {
  const QString chosen = QFileDialog::getSaveFileName(parent, title, proposed, filter);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

bool OpenOnDesktop(const QUrl& url) {
  // A local file is refused up front when the desktop has no browser, so the caller gets false and
  // can tell the user where the file is. Other addresses go straight to the desktop.
  if (url.isLocalFile() && !Common::DesktopHasBrowser()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace

mdiMother::mdiMother(Neighbours neighbours, QWidget* parent)
    : QMainWindow(parent),
      n_(neighbours),
      chooser_(AskForFile),
      pageSetup_([](QWidget* parent) { return frmPrinterSetup::Run(parent, AppState::Current().Settings()); }),
      quit_([] { QCoreApplication::quit(); }) {
  // An empty argument installs the desktop opener, so opener_ can be called from here on without a
  // test.
  SetUrlOpener({});
  setObjectName(QStringLiteral("mdiMother"));
  setWindowTitle(MessageSink::ApplicationTitle());

  // Another copy of the program, or any other, may have renamed a country while this one was
  // behind it: coming back to the front reads that in, so that no box, here or in Options,
  // goes on showing a name that is gone until a key is pressed in it.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
    // The application state can change before the program's state exists or after it is gone,
    // hence the check before Current().
    if (state == Qt::ApplicationActive && AppState::Exists()) AppState::Current().RefreshAtlas();
  });

  // Menus come first although their topic items use the topic combo that BuildToolbar makes: the
  // combo is read only when an item is clicked, by which time it exists.
  BuildMenus();
  BuildPopup();
  BuildToolbar();
  BuildStatusBar();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  bBar = new BottomBar(central);
  bBar->setObjectName(QStringLiteral("bBar"));
  bBar->RestoreProperties({{QStringLiteral("ItemCount"), 0},
                           {QStringLiteral("LabelDefColor"), 0x00FFFFFFu},
                           {QStringLiteral("ToolTipText"), QStringLiteral("Click on a Topic to move to it.")}});
  // The height is given in twips, 1440 to the inch: at 96 dots an inch, 15 twips make a pixel and
  // 825 become 55.
  bBar->setFixedHeight(Common::TwipsToPixelsY(825));
  // A click on the strip chooses that topic through the topic combo.
  connect(bBar, &BottomBar::ItemClick, this, [this](int index) {
    // The index comes from the strip, whose items are set apart from the combo's; one outside the
    // combo's range is ignored.
    if (index >= 0 && index < cmbTopic->count()) cmbTopic->setCurrentIndex(index);
  });
  column->addWidget(bBar);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  picBack = new QWidget(central);
  picBack->setObjectName(QStringLiteral("picBack"));
  tvMap = new QTreeWidget(picBack);
  tvMap->setObjectName(QStringLiteral("tvMap"));
  tvMap->setHeaderHidden(true);
  auto* pane = new QVBoxLayout(picBack);
  pane->setContentsMargins(0, 0, 0, 0);
  pane->addWidget(tvMap);
  // The topic tree starts closed. Its width is fixed, so the row's layout never widens it;
  // SetPaneWidth is what opens and closes it.
  picBack->setFixedWidth(0);
  Picture1 = new QFrame(central);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameStyle(QFrame::VLine | QFrame::Raised);
  Picture1->setFixedWidth(4);
  Picture1->setCursor(Qt::SplitHCursor);
  mdiArea = new QMdiArea(central);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  mdiArea->setBackground(palette().brush(QPalette::Dark));
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  row->addWidget(picBack);
  row->addWidget(Picture1);
  // Stretch 1 gives the child window area all the width that the fixed tree pane and the 4-pixel
  // bar leave.
  row->addWidget(mdiArea, 1);
  column->addLayout(row, 1);
  setCentralWidget(central);

  // The start is the settings view: the entry screen, no toolbar, strip or topic tree.
  SetReportMenus(false);
  // Together with the call above this matches what the entry screen needs: Navigate hidden,
  // Settings shown, and the printing and PDF items that need a report disabled.
  tbMain->hide();
  bBar->hide();
  resize(1024, 720);
}

// Closing is emitted first, while the window's widgets and the charts not yet released are still
// there for the listeners. Unload then does nothing if closeEvent already ran it, and cleans up if
// the window is destroyed without having been closed.
mdiMother::~mdiMother() {
  emit Closing();
  Unload();
}

void mdiMother::BuildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuEntry = AddItem(mnuFile, "mnuEntry", QStringLiteral("&Entry Screen"), QKeySequence(Qt::CTRL | Qt::Key_E));
  mnuFile->addSeparator();
  mnuFileExportPDF = AddItem(mnuFile, "mnuFileExportPDF", QStringLiteral("Export P&DF..."));
  mnuFileMailPDF = AddItem(mnuFile, "mnuFileMailPDF", QStringLiteral("Send PDF by E&mail..."));
  mnuFile->addSeparator();
  mnuFilePrintTopic = AddItem(mnuFile, "mnuFilePrintTopic", QStringLiteral("Print This &Topic"), QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuFilePrintHoro = AddItem(mnuFile, "mnuFilePrintHoro", QStringLiteral("&Print Horoscope..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  mnuPrintSetup = AddItem(mnuFile, "mnuPrintSetup", QStringLiteral("Printer &Setup..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFile->addSeparator();
  mnuFileExit = AddItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(mnuEntry, &QAction::triggered, this, &mdiMother::mnuEntry_Click);
  connect(mnuFileExportPDF, &QAction::triggered, this, &mdiMother::ExportPDF);
  connect(mnuFileMailPDF, &QAction::triggered, this, &mdiMother::SendMailPDF);
  connect(mnuFilePrintTopic, &QAction::triggered, this, &mdiMother::PrintCurrentTopic);
  connect(mnuFilePrintHoro, &QAction::triggered, this, &mdiMother::mnuFilePrintHoro_Click);
  connect(mnuPrintSetup, &QAction::triggered, this, &mdiMother::mnuPrintSetup_Click);
  connect(mnuFileExit, &QAction::triggered, this, &mdiMother::mnuFileExit_Click);

  mnuSettings = menuBar()->addMenu(QStringLiteral("&Settings"));
  mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
  mnuSettingsAyanamsh = AddItem(mnuSettings, "mnuSettingsAyanamsh", QStringLiteral("&Ayanamsh..."), QKeySequence(Qt::CTRL | Qt::Key_A));
  mnuSettingsCalcMethod = AddItem(mnuSettings, "mnuSettingsCalcMethod", QStringLiteral("Calculation &Method..."));
  mnuSettingsRahuKetu = AddItem(mnuSettings, "mnuSettingsRahuKetu", QStringLiteral("&Rahu && Ketu's Motion..."), QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuSettingsRegional = AddItem(mnuSettings, "mnuSettingsRegional", QStringLiteral("R&egional Settings..."), QKeySequence(Qt::CTRL | Qt::Key_G));
  mnuSettings->addSeparator();
  mnuSettingsPageDesigner = AddItem(mnuSettings, "mnuSettingsPageDesigner", QStringLiteral("&Page Designer..."), QKeySequence(Qt::CTRL | Qt::Key_F));
  mnuSettingsKundStyle = AddItem(mnuSettings, "mnuSettingsKundStyle", QStringLiteral("&Kundli Style..."), QKeySequence(Qt::CTRL | Qt::Key_K));
  mnuSettings->addSeparator();
  mnuSettingsCity = AddItem(mnuSettings, "mnuSettingsCity", QStringLiteral("&City Details..."), QKeySequence(Qt::CTRL | Qt::Key_C));
  mnuSettingsCountry = AddItem(mnuSettings, "mnuSettingsCountry", QStringLiteral("Country &Details..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuSettings->addSeparator();
  mnuSettingsYourDetails = AddItem(mnuSettings, "mnuSettingsYourDetails", QStringLiteral("&Your Details..."), QKeySequence(Qt::CTRL | Qt::Key_D));
  mnuSettingsWizard = AddItem(mnuSettings, "mnuSettingsWizard", QStringLiteral("&Setup Wizard..."), QKeySequence(Qt::CTRL | Qt::Key_H));
  // The lambdas copy this pointer, as the Navigate ones copy theirs, and use it unchecked on a
  // click. Both neighbours must be set when the window is built and must live as long as it does.
  SettingsWindows* settings = n_.settings;
  // The number picks the page Options opens on. Ayanamsh, Calculation Method and Rahu && Ketu's
  // Motion share page 2; City is 0, Country 1 and Your Details 3.
  connect(mnuSettingsAyanamsh, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 2); });
  connect(mnuSettingsCalcMethod, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 2); });
  connect(mnuSettingsRahuKetu, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 2); });
  connect(mnuSettingsRegional, &QAction::triggered, this, [this, settings] { settings->ShowCalcOptions(this); });
  connect(mnuSettingsPageDesigner, &QAction::triggered, this, [this, settings] { settings->ShowPageDesigner(this); });
  connect(mnuSettingsKundStyle, &QAction::triggered, this, [this, settings] { settings->ShowChartDesigner(this); });
  connect(mnuSettingsCity, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 0); });
  connect(mnuSettingsCountry, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 1); });
  connect(mnuSettingsYourDetails, &QAction::triggered, this, [this, settings] { settings->ShowOptions(this, 3); });
  connect(mnuSettingsWizard, &QAction::triggered, this, [this, settings] { settings->ShowWizard(this, {}); });

  mnuNavigate = menuBar()->addMenu(QStringLiteral("&Navigate"));
  mnuNavigate->setObjectName(QStringLiteral("mnuNavigate"));
  mnuNavPrevious = AddItem(mnuNavigate, "mnuNavPrevious", QStringLiteral("&Previous"), QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuNavNext = AddItem(mnuNavigate, "mnuNavNext", QStringLiteral("&Next"), QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuNavigate->addSeparator();
  ReportNavigation* navigation = n_.navigation;
  connect(mnuNavPrevious, &QAction::triggered, this, [navigation] { navigation->PreviousTopic(); });
  connect(mnuNavNext, &QAction::triggered, this, [navigation] { navigation->NextTopic(); });
  // A topic item chooses its topic through the topic combo.
  auto topicItems = [this](const char* name, const QStringList& captions, int first) {
    // The items are returned so the caller can keep each report's set as a list. Item k is named
    // like "mnuHorNav(3)", in the order of the captions.
    QList<QAction*> items;
    for (int k = 0; k < captions.size(); ++k) {
      QAction* item = mnuNavigate->addAction(captions[k]);
      item->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
      // The combo index is fixed when the item is made. With first = 1, as for the horoscope, item
      // 0 chooses topic 1 and item 4 topic 5; with first = 0 the item and topic numbers are equal.
      const int topic = first + k;
      connect(item, &QAction::triggered, this, [this, topic] {
        // The combo may hold fewer topics than the menu has items, for instance when it is still
        // empty; such a click does nothing.
        if (topic < cmbTopic->count()) cmbTopic->setCurrentIndex(topic);
      });
      items << item;
    }
    return items;
  };
  // The horoscope items start at topic 1, so topic 0 has no item here; the toolbar's Reckoner
  // button goes to it. The other two menus start at topic 0.
  mnuHorNav = topicItems("mnuHorNav", TopicTable::HoroscopeMenu(), 1);
  mnuVarNav = topicItems("mnuVarNav", TopicTable::VarshaphalaMenu(), 0);
  mnuMarNav = topicItems("mnuMarNav", TopicTable::MarriageMenu(), 0);

  mnuView = menuBar()->addMenu(QStringLiteral("&View"));
  mnuView->setObjectName(QStringLiteral("mnuView"));
  mnuViewNavBar = AddItem(mnuView, "mnuViewNavBar", QStringLiteral("&Navigation Bar"));
  mnuViewToolbar = AddItem(mnuView, "mnuViewToolbar", QStringLiteral("&Toolbar"));
  mnuViewStatusBar = AddItem(mnuView, "mnuViewStatusBar", QStringLiteral("&Status Bar"));
  mnuView->addSeparator();
  mnuViewTopicList = AddItem(mnuView, "mnuViewTopicList", QStringLiteral("Topic &List"));
  // Qt flips the tick of a checkable item before it sends triggered, so the toggle handlers run
  // with the tick already changed. When a bar is shown or hidden by other means, the tick has to
  // be set separately.
  for (QAction* item : {mnuViewNavBar, mnuViewToolbar, mnuViewStatusBar, mnuViewTopicList}) item->setCheckable(true);
  connect(mnuViewNavBar, &QAction::triggered, this, [navigation] { navigation->ToggleNavigationBar(); });
  connect(mnuViewToolbar, &QAction::triggered, this, [navigation] { navigation->ToggleToolbar(); });
  connect(mnuViewStatusBar, &QAction::triggered, this, [navigation] { navigation->ToggleStatusBar(); });
  connect(mnuViewTopicList, &QAction::triggered, this, &mdiMother::ToggleSideList);

  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelpManual = AddItem(mnuHelp, "mnuHelpManual", QStringLiteral("&Manual..."), QKeySequence(Qt::Key_F1));
  mnuHelpAbout = AddItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About ") + MessageSink::ApplicationTitle() + QStringLiteral("..."),
                         QKeySequence(Qt::Key_F3));
  connect(mnuHelpManual, &QAction::triggered, this, &mdiMother::mnuHelpManual_Click);
  connect(mnuHelpAbout, &QAction::triggered, this, &mdiMother::mnuHelpAbout_Click);
}

// The popup knows nothing about charts: each choice is sent out as PopupChosen with a handler name
// and an index, and whoever listens acts on the pair. The names are therefore part of the contract
// with the listeners.
void mdiMother::BuildPopup() {
  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  // A heading in the shape of an item: nothing is connected to it, so choosing it just closes the
  // menu.
  mnuPopup->addAction(QStringLiteral("&Click on an Option"));
  QMenu* charts = mnuPopup->addMenu(QStringLiteral("Kundlis"));
  auto item = [this](QMenu* menu, const QString& caption, const QString& handler, int index) {
    QAction* action = menu->addAction(caption);
    // An index of -1 marks a single item, named by its handler alone; the others are numbered, as
    // in "mnuPopupSodash_Click(4)".
    action->setObjectName(index < 0 ? handler : QStringLiteral("%1(%2)").arg(handler).arg(index));
    connect(action, &QAction::triggered, this, [this, handler, index] { emit PopupChosen(handler, index); });
  };
  item(charts, QStringLiteral("Lagna Kundli"), QStringLiteral("mnuPopLagnaKundli_Click"), -1);
  item(charts, QStringLiteral("Chandra Kundli"), QStringLiteral("mnuPopUpChanKun_Click"), -1);
  item(charts, QStringLiteral("Bhava Chalit Chakra"), QStringLiteral("mnuPopupChalit_Click"), -1);
  item(charts, QStringLiteral("KP Lagna Kundli"), QStringLiteral("mnuPopupKPKun_Click"), -1);
  QMenu* vargas = charts->addMenu(QStringLiteral("Shodashvarga Kundlis"));
  const QStringList vargaNames = {
      QStringLiteral("Hora"),          QStringLiteral("Drekkana"),         QStringLiteral("Chaturthamsha"),
      QStringLiteral("Saptamsh"),      QStringLiteral("Navamsh"),          QStringLiteral("Dashamamsh"),
      QStringLiteral("Dwadashamamsh"), QStringLiteral("Sodashamamsha"),    QStringLiteral("Vimshamsha"),
      QStringLiteral("Chaturvimshamsha"), QStringLiteral("Saptvimshamsha"), QStringLiteral("Trimshamsha"),
      QStringLiteral("Khavedamsha"),   QStringLiteral("Akshavedamsha"),    QStringLiteral("Shashtiamsha")};
  // The position in the list is the index sent with the signal, so Navamsh goes out as 4.
  // Inserting or reordering names would silently change which chart a listener draws.
  for (int i = 0; i < vargaNames.size(); ++i) item(vargas, vargaNames[i], QStringLiteral("mnuPopupSodash_Click"), i);
  QMenu* jaimini = charts->addMenu(QStringLiteral("Jaimini Kundlis"));
  const QStringList jaiminiNames = {
      QStringLiteral("Janma Lagna"),           QStringLiteral("Drekkana Traditional"),
      QStringLiteral("Drekkana Pravritti Traya"), QStringLiteral("Drekkana Somnath"),
      QStringLiteral("Navamsh Traditional"),   QStringLiteral("Navamsha Krishna Mishra"),
      QStringLiteral("Arooda"),                QStringLiteral("Upapada"),
      QStringLiteral("Karakamsha")};
  // As above, the order carries the meaning: Janma Lagna is 0, Arooda 6 and Karakamsha 8.
  for (int i = 0; i < jaiminiNames.size(); ++i) item(jaimini, jaiminiNames[i], QStringLiteral("mnuPopupJaimini_Click"), i);
}

void mdiMother::BuildToolbar() {
  tbMain = new QToolBar(QStringLiteral("Toolbar"), this);
  tbMain->setObjectName(QStringLiteral("tbMain"));
  tbMain->setMovable(false);
  tbMain->setFloatable(false);
  tbMain->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, tbMain);

  struct Button {
    const char* key;  // empty: a plain separator
    const char* tip;  // empty: a separator
  };
  const Button buttons[] = {
      {"", ""},
      {"Entry", "Enter Person Details (CTRL + E)"},
      {"", ""},
      {"Transits", "Visual Transits"},
      {"Reckoner", "Start Page"},
      {"TransDivider", ""},
      {"PrintTopic", "Print This Topic (CTRL + T)"},
      {"Print", "Print Horoscope (CTRL + P)"},
      {"", ""},
      {"TopicMap", "Topic Map"},
      {"", ""},
      {"HTML", "Export HTML"},
      {"Email", "Send Horoscope By Email."},
      {"PDFExport", "Export To PDF."},
      {"PDFEmail", "Send PDF by Email"},
      {"", ""},
      {"Exit", "Exit (CTRL + Q)"},
      {"", ""},
      {"Previous", "Show Previous Topic (CTRL + L)"},
      {"Next", "Show Next Topic (CTRL + N)"},
      {"", ""},
  };
  // Every row makes one action, separators too, so a position in toolbarButtons_ equals the row
  // number in the table. The key serves as object name, as icon name and as the word
  // tbMain_ButtonClick decides by.
  for (const Button& button : buttons) {
    const QString key = QString::fromLatin1(button.key);
    QAction* action;
    // The tip alone decides between a button and a separator. "TransDivider" has a key but no tip,
    // so it is a separator that ToolbarButton can still find by name.
    if (*button.tip == '\0') {
      action = tbMain->addSeparator();
      action->setObjectName(key);
    } else {
      action = tbMain->addAction(ToolbarIcon(key), QString::fromLatin1(button.tip));
      action->setObjectName(key);
      action->setToolTip(QString::fromLatin1(button.tip));
      connect(action, &QAction::triggered, this, [this, key] { tbMain_ButtonClick(key); });
    }
    toolbarButtons_.append(action);
  }
  // Counting from 0 with the separators, row 9 is "TopicMap", the button that shows whether the
  // topic tree is open. Adding or removing a row before it moves this number.
  toolbarButtons_[9]->setCheckable(true);

  cmbTopic = new QComboBox(tbMain);
  cmbTopic->setObjectName(QStringLiteral("cmbTopic"));
  cmbTopic->setPlaceholderText(QStringLiteral("Select Topic"));
  cmbTopic->setToolTip(QStringLiteral("Select Topic To View"));
  cmbTopic->setMinimumWidth(260);
  cmbTopic->setMaxVisibleItems(20);
  tbMain->addWidget(cmbTopic);
  cmbYear = new QComboBox(tbMain);
  cmbYear->setObjectName(QStringLiteral("cmbYear"));
  cmbYear->setPlaceholderText(QStringLiteral("2000"));
  cmbYear->setToolTip(QStringLiteral("Select Topic To View"));
  // A widget in a toolbar is shown and hidden through the action addWidget returns; calling show
  // or hide on the widget itself does not work there. The action is kept for that reason, as it is
  // for the up-down control and the name bar.
  yearAction_ = tbMain->addWidget(cmbYear);
  udYear = new QSpinBox(tbMain);
  udYear->setObjectName(QStringLiteral("udYear"));
  udYear->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  udYear->setFixedWidth(20);
  // An up-down control: each step comes back to 0, and its direction alone counts.
  udYear->setRange(-1, 1);
  udYear->setValue(0);
  // Its arrows are clicked, never typed into: with the keyboard focus its hidden line edit
  // would take the window's own keys (Ctrl+E is end of line to it), and the year list steps
  // by the arrow keys already.
  udYear->setFocusPolicy(Qt::NoFocus);
  if (auto* edit = udYear->findChild<QLineEdit*>()) edit->setFocusPolicy(Qt::NoFocus);
  yearUpDownAction_ = tbMain->addWidget(udYear);
  // Both year controls start hidden, through their actions.
  yearAction_->setVisible(false);
  yearUpDownAction_->setVisible(false);

  picNameBack = new QFrame(tbMain);
  picNameBack->setObjectName(QStringLiteral("picNameBack"));
  picNameBack->setAutoFillBackground(true);
  QPalette black = picNameBack->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  picNameBack->setPalette(black);
  // Expanding lets the name bar take the width the buttons and combos leave over.
  picNameBack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // A long name is cut short on the bar (whole in its tooltip), never pushed into the overflow.
  lblNameBar = new NameBarLabel(picNameBack);
  lblNameBar->setObjectName(QStringLiteral("lblNameBar"));
  lblNameBar->setAutoFillBackground(true);
  lblNameBar->setPalette(black);
  QFont nameFont(QStringLiteral("Arial"));
  nameFont.setPointSize(11);
  nameFont.setBold(true);
  lblNameBar->setFont(nameFont);
  // A toolbar paints its widgets' backgrounds in its own colours: the sheet keeps the bar black.
  picNameBack->setStyleSheet(QStringLiteral("QFrame#picNameBack { background-color: black; }"));
  lblNameBar->setStyleSheet(QStringLiteral("QLabel#lblNameBar { background-color: black; color: white; }"));
  cmdTest = new QPushButton(QStringLiteral("Test"), picNameBack);
  cmdTest->setObjectName(QStringLiteral("cmdTest"));
  connect(cmdTest, &QPushButton::clicked, this, &mdiMother::cmdTest_Click);
  auto* nameLayout = new QHBoxLayout(picNameBack);
  nameLayout->setContentsMargins(10, 2, 10, 2);
  // The stretch gives the label the spare width, while the Test button keeps its own size at the
  // right end.
  nameLayout->addWidget(lblNameBar, 1);
  nameLayout->addWidget(cmdTest);
  nameBarAction_ = tbMain->addWidget(picNameBack);
  // The entry screen's Generate places the name bar and shows it.
  nameBarAction_->setVisible(false);
}

// Four panels: page name and help hint on the left, time and date on the right.
void mdiMother::BuildStatusBar() {
  sbMain = new QStatusBar(this);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  setStatusBar(sbMain);
  const QString texts[] = {QStringLiteral("Entry Screen"), QStringLiteral("Press F1 For Help"), QString(), QString()};
  for (int i = 0; i < 4; ++i) {
    sbPanels[i] = new QLabel(texts[i], sbMain);
    sbPanels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
    sbPanels[i]->setContentsMargins(6, 0, 6, 0);
    // The first two are ordinary widgets, which a temporary message covers; the hint stretches.
    // The last two are permanent, so the clock stays visible while a note from ShowNote is up.
    if (i < 2) {
      sbMain->addWidget(sbPanels[i], i == 1 ? 1 : 0);
    } else {
      sbMain->addPermanentWidget(sbPanels[i]);
    }
  }
  // Ticks each second although the time shows only minutes, so the panel is at most about a second
  // behind.
  timClock = new QTimer(this);
  timClock->setInterval(1000);
  connect(timClock, &QTimer::timeout, this, &mdiMother::UpdateClock);
  timClock->start();
  // Fills the panels at once; otherwise the time and date would stay blank until the first tick.
  UpdateClock();
}

void mdiMother::UpdateClock() {
  // The C locale keeps digits, AM/PM and separators the same on every system: five past three in
  // the afternoon reads "3:05 PM", and the seventh of March 2024 "07/03/2024".
  const QLocale c = QLocale::c();
  sbPanels[2]->setText(c.toString(QTime::currentTime(), QStringLiteral("h:mm AP")));
  sbPanels[3]->setText(c.toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")));
}

void mdiMother::ShowPageName(const QString& name) { sbPanels[0]->setText(name); }

// showMessage counts in milliseconds, hence the 1000. When the time is up the covered panels come
// back by themselves.
void mdiMother::ShowNote(const QString& text) { sbMain->showMessage(text, kNoteSeconds * 1000); }

// The part of the start that needs the program's state, which the constructor leaves alone: it
// marks the main window as loaded, a flag Unload takes back, and applies the user's choice for the
// status bar.
void mdiMother::Load() {
  // Adds the maximized flag to the present state instead of replacing it; the size set in the
  // constructor remains the one to restore to.
  setWindowState(windowState() | Qt::WindowMaximized);
  AppState& state = AppState::Current();
  state.MainWindowLoaded = true;
  sbMain->setVisible(state.User().StatusBar());
  bBar->SetItemCount(0);
  cmdTest->hide();
}

// The area wraps the form in a subwindow that becomes its owner. With no frame there is nothing to
// drag, so the window is placed at the top left corner and given the form's own size here.
QMdiSubWindow* mdiMother::AddChildForm(QWidget* form) {
  QMdiSubWindow* child = mdiArea->addSubWindow(form, Qt::FramelessWindowHint);
  child->move(0, 0);
  child->resize(form->size());
  return child;
}

// Hides or shows a menu with everything in it. Hiding the title alone would leave the shortcuts of
// its items working, so the items are disabled as well, with their own enabled state put aside
// until the menu is shown again.
void mdiMother::SetMenuShown(QMenu* menu, bool shown) {
  menu->menuAction()->setVisible(shown);
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // Submenus are handled first, all the way down; the item that opens the submenu then goes
    // through the same steps as any other.
    if (QMenu* sub = action->menu()) SetMenuShown(sub, shown);
    if (!shown) {
      // Stored only if nothing is stored yet. Hiding a menu twice would otherwise record the false
      // set by the first call, and every item would come back disabled.
      if (!action->property(kEnabledWhenShown).isValid()) action->setProperty(kEnabledWhenShown, action->isEnabled());
      action->setEnabled(false);
    } else if (action->property(kEnabledWhenShown).isValid()) {
      // The stored state is applied and then cleared, since an invalid QVariant removes the
      // property. Showing a menu that was not hidden finds nothing stored and leaves its items
      // alone.
      action->setEnabled(action->property(kEnabledWhenShown).toBool());
      action->setProperty(kEnabledWhenShown, QVariant());
    }
  }
}

// Switches between the two views: a report has Navigate and no Settings, the entry screen the
// reverse.
void mdiMother::SetReportMenus(bool report) {
  SetMenuShown(mnuNavigate, report);
  SetMenuShown(mnuSettings, !report);
  // File stays visible in both views, so these four are enabled and disabled directly, with
  // nothing put aside. Printer Setup, Print Horoscope and Exit are available in both.
  for (QAction* item : {mnuEntry, mnuFilePrintTopic, mnuFileExportPDF, mnuFileMailPDF}) item->setEnabled(report);
}

// Closes the report's windows before going back to the entry screen, then empties the strip and
// the tree, so that no topic of the old report is left to click.
void mdiMother::mnuEntry_Click() {
  n_.navigation->UnloadReportForms();
  n_.navigation->BackToEntry();
  bBar->hide();
  bBar->Clear();
  SetPaneWidth(0);
  tvMap->clear();
}

QAction* mdiMother::ToolbarButton(const QString& key) const {
  for (QAction* button : toolbarButtons_) {
    // Plain separators have an empty object name, so an empty key must not match or it would
    // return the first of them. An unknown key gives null, which SetItemEnabled accepts.
    if (!key.isEmpty() && button->objectName() == key) return button;
  }
  return nullptr;
}

// The way to enable or disable an item that may sit in a hidden menu.
void mdiMother::SetItemEnabled(QAction* item, bool enabled) {
  if (!item) return;
  // A stored state means the item's menu is hidden. The new value then replaces the stored one and
  // takes effect when the menu is shown; enabling the item now would bring its shortcut to life
  // behind the hidden menu.
  if (item->property(kEnabledWhenShown).isValid()) {
    item->setProperty(kEnabledWhenShown, enabled);
  } else {
    item->setEnabled(enabled);
  }
}

// The width is kept in twips and turned into pixels only for the widget. Negative values count as
// 0, which closes the pane.
void mdiMother::SetPaneWidth(int twips) {
  paneWidth_ = std::max(twips, 0);
  picBack->setFixedWidth(Common::TwipsToPixelsX(paneWidth_));
}

void mdiMother::mnuFileExit_Click() {
  AppState& state = AppState::Current();
  // Anything but Yes, including a box closed without an answer, leaves the program running with
  // its charts untouched.
  const MessageSink::Choice choice = state.Messages().Show(
      {QString(), QStringLiteral("Do you really want to exit?"), MessageSink::Icon::Question, MessageSink::Buttons::YesNo});
  if (choice != MessageSink::Choice::Yes) return;
  state.ReleaseCharts();
  // Goes on in closeEvent, the same path as closing the window by its frame; Unload releases the
  // charts there too, so that path does not depend on this command.
  close();
}

// The question is asked only by the Exit command; a close that gets here is always accepted. The
// state is unloaded before quit_ ends the event loop.
void mdiMother::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
  if (quit_) quit_();
}

// Reached from closeEvent and again from the destructor; unloaded_ makes the second call do
// nothing. If the program's state is already gone there is nothing to release, and asking for it
// is avoided.
void mdiMother::Unload() {
  if (unloaded_ || !AppState::Exists()) return;
  unloaded_ = true;
  AppState& state = AppState::Current();
  state.ReleaseCharts();
  state.CloseMainDatabase();
  state.MainWindowLoaded = false;
  state.User().SetStartDir(ProgramFolder::Get());
}

// Each time the window becomes active, the program folder is written to the user's settings and
// the name label is made visible. The label still shows only when the name bar around it does.
bool mdiMother::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && AppState::Exists()) {
    AppState::Current().User().SetInstPath(ProgramFolder::Get());
    lblNameBar->setVisible(true);
  }
  // The event is passed on in every case; the base class needs it for its own handling of
  // activation.
  return QMainWindow::event(event);
}

// The answer says only that the dialog was asked for, not that a PDF was written.
bool mdiMother::ExportPDF() {
  n_.print->OpenPrintDialog(this, PrintServices::Mode::Pdf, false, {});
  return true;
}

void mdiMother::SendMailPDF() {
  // The mail goes only after a finished PDF run; closing the dialog without one ends the
  // command.
  n_.print->OpenPrintDialog(this, PrintServices::Mode::Pdf, false, [this](bool finished) {
    // dlgMain.FileName is the name GetPDFFile stored for the last file chosen, and so the PDF to
    // attach.
    if (finished) n_.print->ShowEmailForm(this, 2, dlgMain.FileName);
  });
}

void mdiMother::PrintCurrentTopic() {
  QMdiSubWindow* child = mdiArea->activeSubWindow();
  // With no active child window the service gets null for the topic. It hands back both an outcome
  // and a sentence: a printer failure raises a box, and the sentence, if there is one, goes to the
  // status bar.
  const PrintServices::TopicPrinted printed = n_.print->PrintTopic(child ? child->widget() : nullptr);
  if (printed.outcome == PrintServices::TopicPrint::PrinterFailed) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Printer Error"), StringTable::Text(12), MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  }
  // What went where, said for a while where the user looks after the command.
  if (!printed.said.isEmpty()) ShowNote(printed.said);
}

void mdiMother::mnuFilePrintHoro_Click() {
  // The entry screen prints by its own route, from the details entered there; with a report open
  // the print dialog comes up directly.
  if (n_.entry->IsShown()) {
    n_.entry->PrintHoro();
  } else {
    PrintIt();
  }
}

void mdiMother::cmdTest_Click() {
  // One test form at a time: a second click brings the open one to the front. testForm_ has to
  // become null when the form is destroyed, as closing it does, or this test would let a dead
  // pointer through.
  if (!testForm_) {
    // The print service is asked only when the form prints.
    auto* form = new frmTest(
        [this](const QString& title, const PrintServices::PageDrawing& draw) {
          // The lambda uses this window, which is also the form's parent, so the form cannot
          // outlive it.
          return n_.print->PrintPages(this, title, draw);
        },
        this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Leaving the report closes it with the report's windows.
    if (AppState& state = AppState::Current(); state.Navigation) {
      state.Navigation->Forms().AddWindow(QStringLiteral("frmTest"), form);
    }
    testForm_ = form;
  }
  testForm_->show();
  testForm_->raise();
}

// The print dialog again, in printer mode and with no callback, since nothing follows the print.
void mdiMother::PrintIt() { n_.print->OpenPrintDialog(this, PrintServices::Mode::Printer, true, {}); }

void mdiMother::mnuPrintSetup_Click() { pageSetup_(this); }

void mdiMother::mnuHelpManual_Click() {
  // FindFile turns the expected path into the one to use; whether a file is really there is
  // checked next, so a missing manual gets its own message and is not taken for a missing browser.
  const QString manual = ProgramFolder::FindFile(ProgramFolder::PathOf({QStringLiteral("vantrel.html")}));
  if (!QFileInfo(manual).isFile()) {
    AppState::Current().Messages().Show({QStringLiteral("File Not Found"),
                                         QStringLiteral("File '") + manual + QStringLiteral("' Was Not Found."),
                                         MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    return;
  }
  if (!opener_(QUrl::fromLocalFile(manual))) {
    // No browser took it: the user can still open the file by hand.
    AppState::Current().Messages().Show({QStringLiteral("Manual"),
                                         QStringLiteral("No browser could open the manual. It is the file:\n") +
                                             QDir::toNativeSeparators(manual),
                                         MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  }
}

void mdiMother::SetUrlOpener(UrlOpener opener) {
  // An empty opener means the desktop's own, so opener_ is never left empty and passing {}
  // restores the default.
  opener_ = opener ? std::move(opener) : UrlOpener(OpenOnDesktop);
}

void mdiMother::mnuHelpAbout_Click() { (new frmAbout(this))->show(); }

void mdiMother::ToggleSideList() { n_.navigation->ToggleSideList(); }

// Builds the name offered in the save dialog from the report mode: 1 gives "Asha-Horoscope.PDF", 4
// "Asha-Varshaphala.PDF", and every other mode joins both names, as in "Ravi & Asha-Match.PDF". A
// missing chart gives an empty name, which leaves just the ending.
QString mdiMother::ProposedPdfName() const {
  const AppState& state = AppState::Current();
  auto name = [](const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); };
  QString file;
  switch (state.ReportMode) {
    case 1: file = name(state.CurrentChart) + QStringLiteral("-Horoscope.PDF"); break;
    case 4: file = name(state.CurrentChart) + QStringLiteral("-Varshaphala.PDF"); break;
    default: file = name(state.BoyChart) + QStringLiteral(" & ") + name(state.GirlChart) + QStringLiteral("-Match.PDF");
  }
  // A name is a file name here: no folder separator may stay in it.
  return file.replace(u'/', u'-');
}

QString mdiMother::PdfFolder() const {
  // The folder of the last PDF, this session or an earlier one, while it is still there;
  // else the user's documents folder, made if the desktop names one that does not exist yet
  // (the file dialog would otherwise open wherever the program was started).
  const QString last = dlgMain.FileName.isEmpty()
                           ? AppState::Current().Settings().Get(QStringLiteral("Settings"), kPdfFolderKey, QString())
                           : QFileInfo(dlgMain.FileName).absolutePath();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds when the folder is already there, so one call covers both cases. If it
  // cannot be made, the home folder is used.
  if (!documents.isEmpty() && QDir().mkpath(documents)) return documents;
  return QDir::homePath();
}

bool mdiMother::GetPDFFile(QWidget* asking) {
  // The save dialog stands over the window it was asked from (the print dialog's Export), and
  // the desktop gives that window the keyboard back when it closes, whether a file was chosen
  // or not: Esc then closes the print dialog, not the report behind it.
  const std::optional<QString> chosen =
      chooser_(asking ? asking : this, QStringLiteral("Save"), QDir(PdfFolder()).filePath(ProposedPdfName()),
               QStringLiteral("Portable Document Format (.PDF) (*.PDF *.pdf)"));
  if (!chosen || chosen->isEmpty()) {
    // Clears the name the print service may hold from an earlier export, so a cancelled dialog
    // cannot lead to that file being written again. dlgMain.FileName is kept, and the next dialog
    // still opens in the last folder.
    n_.print->SetPdfFileName(QString());
    return false;
  }
  dlgMain.FileName = *chosen;
  // Only the folder is remembered between sessions; the file name is proposed afresh from the
  // chart.
  AppState::Current().Settings().Save(QStringLiteral("Settings"), kPdfFolderKey, QFileInfo(*chosen).absolutePath());
  n_.print->SetPdfFileName(*chosen);
  // Lets waiting events run, such as the repaint after the dialog has closed, before the caller
  // goes on. Waiting clicks and keys run too, so the names above are stored first.
  QCoreApplication::processEvents();
  return true;
}

// The buttons lead to the same functions as the menu items, so both ways behave alike. The words
// compared are the keys of the table in BuildToolbar and must be changed together with it.
void mdiMother::tbMain_ButtonClick(const QString& key) {
  if (key == QLatin1String("Entry")) {
    mnuEntry_Click();
  } else if (key == QLatin1String("Transits")) {
    n_.navigation->ShowTransits();
  } else if (key == QLatin1String("Reckoner")) {
    // Goes to the first topic, through the combo like every other choice of topic; with an empty
    // combo nothing happens.
    if (cmbTopic->count() > 0) cmbTopic->setCurrentIndex(0);
  } else if (key == QLatin1String("PrintTopic")) {
    PrintCurrentTopic();
  } else if (key == QLatin1String("Print")) {
    mnuFilePrintHoro_Click();
  } else if (key == QLatin1String("TopicMap")) {
    ToggleSideList();
  } else if (key == QLatin1String("PDFExport")) {
    ExportPDF();
  } else if (key == QLatin1String("PDFEmail")) {
    SendMailPDF();
  } else if (key == QLatin1String("Exit")) {
    mnuFileExit_Click();
  } else if (key == QLatin1String("Previous")) {
    n_.navigation->PreviousTopic();
  } else if (key == QLatin1String("Next")) {
    n_.navigation->NextTopic();
  }
}
