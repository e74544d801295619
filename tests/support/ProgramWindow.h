// SPDX-License-Identifier: GPL-3.0-or-later
// The program put together as main() does it, over a throw-away program folder: the entry
// screen, the topic navigation, the main window and the real printing (print.SetPrintFile keeps
// a print in a file). For tests and benchmarks that go through the windows as a user does.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>
#include <optional>

#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "printing/ProgramPrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/frmSplash.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/AnsweringFileDialogs.h"
#include "support/MainWindow.h"
#include "support/NamesFile.h"
#include "support/OutsideProgram.h"
#include "support/ProgramFixture.h"
#include "support/ReportExport.h"
#include "varshaphala/Varsha.h"

// Fills the entry screen's Horoscope fields with a birth of Ravi Kumar at Delhi.
inline void EnterDelhiBirth(frmLogin& login, const QDateTime& moment) {
  login.cmbPerson->setEditText(QStringLiteral("Ravi Kumar"));
  login.txtBDate->setText(moment.toString(QStringLiteral("dd/MM/yyyy")));
  login.txtBTime->setText(moment.toString(QStringLiteral("HH.mm")));
  login.txtLati->setText(QStringLiteral("028:38"));
  login.txtLongi->setText(QStringLiteral("077:12"));
  login.txtGMT->setText(QStringLiteral("+05.30"));
}

class ProgramWindow {
 public:
  ProgramWindow() {
    CopyDataFiles();
    state.SetMainDatabase(std::make_unique<Database>(Database::Open(folder.Path("EPHE/COMMON/RECOS.Dat"))));
    OpenWindows();
  }
  // Copies the program folder with every file the start-up window checks and opens nothing:
  // StartUp opens the program.
  struct Unopened {};
  explicit ProgramWindow(Unopened) {
    CopyDataFiles();
    folder.Copy(QStringLiteral("EPHE/COMMON/WAIT.GIF"));
    const QDir fonts(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/FONTI"));
    for (const QString& name : fonts.entryList(QDir::Files)) folder.Copy(QStringLiteral("EPHE/FONTI/") + name);
    settings.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QStringLiteral("True"));
  }
  // The start as main() runs it over an unopened program: the start-up window's checks, then
  // the windows. False when it ended the program or did not open them.
  bool StartUp() {
    bool ended = false;
    frmSplash::Hooks hooks;
    hooks.exit = [&ended](int) { ended = true; };
    hooks.runWizard = [&ended](QWidget*, std::function<void()>) { ended = true; };
    hooks.openApplication = [this] { OpenWindows(); };
    {
      frmSplash splash(hooks);
      splash.Load();
    }
    return !ended && main != nullptr;
  }
  ~ProgramWindow() {
    main.reset();
    navigation.reset();
  }

  void CopyDataFiles() {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/COMMON/CONYEAR.DAT",
                             "EPHE/COMMON/SADESAT.Dat", "EPHE/COMMON/SCGRAHA.DAT", "EPHE/COMMON/SCRASI.DAT",
                             "EPHE/COMMON/SCYONI.DAT", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
      folder.Copy(QString::fromLatin1(file));
    }
    // A names file of the program's shape, naming nothing: its notice is for the tests of a
    // file missing or damaged.
    WriteNamesFile(NamesFilePath(folder), {});
  }
  // The entry screen, the topic navigation and the main window, as main() opens them.
  void OpenWindows() {
    login = new frmLogin(frmLogin::Neighbours{&settingsWindows, &print, &files});
    TopicNavigation::Services services;
    services.newVarsha = [this] {
      return std::make_shared<clsVarsha>(state.CurrentChart, state.VarshaChart, state.VarshaYearOffset);
    };
    navigation = std::make_unique<TopicNavigation>(*login, services);
    main = OpenMainWindow(login, *navigation, print, settingsWindows);
    ConnectPrinting(print, *main);
    // The save dialog answers with the file a caller chose.
    main->SetFileChooser([this](QWidget*, const QString&, const QString&, const QString&) -> std::optional<QString> {
      return pdfFile;
    });
    QCoreApplication::processEvents();
  }

  // Fills the entry screen's Horoscope fields with a birth at Delhi.
  void EnterBirth(const QDateTime& moment) { EnterDelhiBirth(*login, moment); }

  // Fills the entry screen's Marriage fields with the boy's and the girl's births at Delhi,
  // both in the morning.
  void EnterCouple(const QDateTime& boy, const QDateTime& girl) {
    const auto type = [](QComboBox* name, QLineEdit* date, QLineEdit* time, QLineEdit* latitude, QLineEdit* longitude,
                         QLineEdit* gmt, const QString& who, const QDateTime& moment) {
      name->setEditText(who);
      date->setText(moment.toString(QStringLiteral("dd/MM/yyyy")));
      time->setText(moment.toString(QStringLiteral("HH.mm")));
      latitude->setText(QStringLiteral("028:38"));
      longitude->setText(QStringLiteral("077:12"));
      gmt->setText(QStringLiteral("+05.30"));
    };
    type(login->cmbBoyName, login->txtBoyDate, login->txtBoyTime, login->txtBoyLatti, login->txtBoyLongi,
         login->txtBoyGMT, QStringLiteral("Arjun Rao"), boy);
    type(login->cmbGalName, login->txtGalDate, login->txtGalTime, login->txtGalLatti, login->txtGalLongi,
         login->txtGalGMT, QStringLiteral("Meera Iyer"), girl);
  }

  // File, Export PDF, as the user does it, into that file (see ::ExportWholeReport).
  bool ExportWholeReport(const QString& file, const std::function<void(frmPrint&)>& adjust = {},
                         const std::optional<QPageSize>& paper = {}) {
    pdfFile = file;
    return ::ExportWholeReport(*main, print, paper, adjust);
  }

  // File, Print Horoscope, as the user does it, onto the print services' printer (see
  // ::PrintWholeReport).
  bool PrintWholeReport(const std::function<void(frmPrint&)>& adjust = {}) {
    return ::PrintWholeReport(*main, print, adjust);
  }

  ProgramFixture folder;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state{settings, messages};
  ProgramPrintServices print;
  InactiveSettingsWindows settingsWindows;
  // The exchange files' dialogs: Cancel unless a test answers.
  AnsweringFileDialogs files;
  frmLogin* login = nullptr;
  std::unique_ptr<TopicNavigation> navigation;
  std::unique_ptr<mdiMother> main;
  std::optional<QString> pdfFile;
};

// What heads each page of the whole Horoscope report of an extended language, page by page
// in print order: the front page has its birth details, the divisional pages their first
// chart's title, every other page its heading.
inline const QStringList& HoroscopeReportHeadings() {
  static const QStringList headings{
      "Date of Birth:", "Planetary Positions at the Time of Birth", "D1: Body and Life", "D7: Children",
      "D16: Comforts", "D30: Misfortune", "Bhava Table", "Upagrahas Reckoned from the Sun",
      "Bhinna Ashtakavarga", "Bhinna Ashtakavarga", "Bhinna and Sarva Ashtakavarga", "Permanent Friendship",
      "Sudarshan Chakra", "Planet Karakas", "Planetary Conjunctions", "Shani Sade Sati",
      "Six-fold Planetary Strength", "Planetary Positions at the Time of Birth", "Houses and Their Significators",
      "Houses Each Planet Signifies", "Ruling Planets", "Jaimini Lagnas and Sphutas", "Jaimini Lagna Kundlis", "Beeja and Kshetra Sphutas",
      "Vimshottari Dasha", "Pratyantara Dasha", "Tribhagi Dasha", "Yogini Dasha", "Yogas Found in the Horoscope",
      "Planetary Conjunction Results", "General Predictions", "Graha Fala: the Lagna and the Planets by Sign",
      "Bhava Fala: the Houses, their Lords and their Occupants", "Readings of the Birth Nakshatra"};
  return headings;
}

// The headings of a report missing from its PDF text. Each topic starts a page of its own
// in order, and a long one runs on over further pages: heading k must stand on a later page
// than heading k - 1.
inline QStringList MissingHeadings(const QString& pdfText, const QStringList& headings) {
  const QStringList pages = pdfText.split(u'\f');
  QStringList missing;
  qsizetype page = 0;
  for (const QString& heading : headings) {
    qsizetype found = page;
    while (found < pages.size() && !pages[found].contains(heading)) ++found;
    if (found == pages.size()) {
      missing << QStringLiteral("%1 (after page %2)").arg(heading).arg(page);
      continue;
    }
    page = found + 1;
  }
  return missing;
}

// The text of a PDF file as pdftotext reads it, page breaks as form feeds. A file pdftotext
// cannot read, or no pdftotext, ends the test with its name.
inline QString PdfText(const QString& file) {
  return QString::fromUtf8(
      OutsideProgramOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
}
