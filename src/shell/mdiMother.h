// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "shell/PdfWriterSettings.h"

class BottomBar;
class EntryScreen;
class PrintServices;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QUrl;
class ReportNavigation;
class SettingsWindows;

// The main window: menus, toolbar with the topic combo, year selector and name bar, the
// navigation strip, the topic tree pane, the status bar, and the area that holds the entry
// screen and the report pages. It starts in the settings view (the entry screen shown); the
// entry screen's Generate switches it to the report view.
class mdiMother : public QMainWindow {
  Q_OBJECT

 public:
  // The windows and services the commands reach. Each must outlive the main window.
  struct Neighbours {
    EntryScreen* entry;
    PrintServices* print;
    SettingsWindows* settings;
    ReportNavigation* navigation;
  };
  // Asks for the PDF file: parent, title, proposed path, filter; nothing on cancel.
  using FileChooser =
      std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)>;
  // Opens a file in the desktop's viewer for it; false when none could.
  using UrlOpener = std::function<bool(const QUrl&)>;
  // Lets the user choose the printer, paper and orientation and keeps them: parent; false on
  // cancel.
  using PageSetup = std::function<bool(QWidget*)>;

  explicit mdiMother(Neighbours neighbours, QWidget* parent = nullptr);
  ~mdiMother() override;

  // The window's load: maximized, `MainWindowLoaded`, the status bar as the user left it,
  // an empty navigation strip.
  void Load();
  // Takes in the entry screen or a report page as a child, at the top left of the work area.
  QMdiSubWindow* AddChildForm(QWidget* form);

  // ---- Commands ----
  void mnuEntry_Click();
  // The hidden Test button: the developer's text database window, without modality.
  void cmdTest_Click();
  void mnuFileExit_Click();
  bool ExportPDF();
  void SendMailPDF();
  void PrintCurrentTopic();
  void mnuFilePrintHoro_Click();
  void PrintIt();
  void mnuPrintSetup_Click();
  void mnuHelpManual_Click();
  void mnuHelpAbout_Click();
  void ToggleSideList();
  // The PDF save dialog, over the window that asks for it (this one when none is given); sets
  // the exporter's file name. False on cancel.
  bool GetPDFFile(QWidget* asking = nullptr);
  // The toolbar's buttons by key; a key without a command does nothing.
  void tbMain_ButtonClick(const QString& key);

  // ---- Views ----
  // The menus of the report view (true) or of the settings view (false).
  void SetReportMenus(bool report);
  // Shows or hides a menu; a hidden menu's items are disabled too, so that their shortcuts
  // cannot fire. Showing one gives its items back the states they had.
  static void SetMenuShown(QMenu* menu, bool shown);
  // The toolbar's 21 buttons and separators, left to right.
  const QList<QAction*>& ToolbarButtons() const { return toolbarButtons_; }
  // The toolbar button of that key, or null.
  QAction* ToolbarButton(const QString& key) const;
  // Enables or disables a menu item; an item of a hidden menu keeps the state for when its
  // menu is shown again and stays disabled meanwhile.
  static void SetItemEnabled(QAction* item, bool enabled);
  // The topic tree pane's width in twips; 0 collapses it.
  int PaneWidth() const { return paneWidth_; }
  void SetPaneWidth(int twips);

  // ---- For tests and for the print dialog ----
  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
  void SetPageSetup(PageSetup setup) { pageSetup_ = std::move(setup); }
  // An empty opener gives back the desktop's own.
  void SetUrlOpener(UrlOpener opener);
  void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
  // The current time and date into the status bar's panels.
  void UpdateClock();

  // ---- The status bar ----
  // The page on show, in the status bar's first panel: "Entry Screen" or the topic's name.
  void ShowPageName(const QString& name);
  // What a command has just done ("Saved 12 persons to ..."), in the status bar until the
  // next note or kNoteSeconds; the page name and the help line come back after it.
  void ShowNote(const QString& text);
  static constexpr int kNoteSeconds = 20;

  QMenu* mnuFile;
  QAction* mnuEntry;
  QAction* mnuFileExportPDF;
  QAction* mnuFileMailPDF;
  QAction* mnuFilePrintTopic;
  QAction* mnuFilePrintHoro;
  QAction* mnuPrintSetup;
  QAction* mnuFileExit;
  QMenu* mnuSettings;
  QAction* mnuSettingsAyanamsh;
  QAction* mnuSettingsCalcMethod;
  QAction* mnuSettingsRahuKetu;
  QAction* mnuSettingsRegional;
  QAction* mnuSettingsPageDesigner;
  QAction* mnuSettingsKundStyle;
  QAction* mnuSettingsCity;
  QAction* mnuSettingsCountry;
  QAction* mnuSettingsYourDetails;
  QAction* mnuSettingsWizard;
  QMenu* mnuNavigate;
  QAction* mnuNavPrevious;
  QAction* mnuNavNext;
  // The Navigate menu's topic items of each report mode: Horoscope item k shows topic k + 1,
  // Marriage and Varshaphala item k topic k. Only the group of the report's mode is shown.
  QList<QAction*> mnuHorNav;
  QList<QAction*> mnuMarNav;
  QList<QAction*> mnuVarNav;
  QMenu* mnuView;
  QAction* mnuViewNavBar;
  QAction* mnuViewToolbar;
  QAction* mnuViewStatusBar;
  QAction* mnuViewTopicList;
  QMenu* mnuHelp;
  QAction* mnuHelpManual;
  QAction* mnuHelpAbout;
  // The chart pop-up menu the dashboard opens; never in the menu bar.
  QMenu* mnuPopup;

  QToolBar* tbMain;
  QComboBox* cmbTopic;
  QComboBox* cmbYear;
  QSpinBox* udYear;
  QFrame* picNameBack;
  QLabel* lblNameBar;
  QPushButton* cmdTest;
  BottomBar* bBar;
  QWidget* picBack;
  QTreeWidget* tvMap;
  QFrame* Picture1;
  QMdiArea* mdiArea;
  QStatusBar* sbMain;
  // The page on show ("Entry Screen" at first), "Press F1 For Help", the time and the date.
  std::array<QLabel*, 4> sbPanels;
  QTimer* timClock;
  // How the PDF export writes its files.
  PdfWriterSettings pdfBoxy;
  // The common dialog's memory: the PDF file chosen last, which the e-mail form sends.
  struct {
    QString FileName;
  } dlgMain;

 signals:
  // A chart pop-up item was chosen: the dashboard's handler of that name, with the item's
  // index in its submenu, or -1 for an item of its own.
  void PopupChosen(const QString& handler, int index);
  // The window is about to go, with every widget of it still standing: the last moment to
  // let go of them.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPopup();
  void BuildToolbar();
  void BuildStatusBar();
  void Unload();
  QString ProposedPdfName() const;
  // The folder the PDF save dialog opens in.
  QString PdfFolder() const;

  Neighbours n_;
  FileChooser chooser_;
  PageSetup pageSetup_;
  UrlOpener opener_;
  std::function<void()> quit_;
  QList<QAction*> toolbarButtons_;
  QAction* nameBarAction_ = nullptr;
  QAction* yearAction_ = nullptr;
  QAction* yearUpDownAction_ = nullptr;
  QPointer<QWidget> testForm_;
  bool unloaded_ = false;
  int paneWidth_ = 0;
};
