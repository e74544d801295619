// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "engine/config/UserSettings.h"
#include "platform/OncePerRunMessageSink.h"
#include "texts/PageStyle.h"
#include "texts/SymbolCache.h"

class Atlas;
class Database;
class SettingsStore;
class clsGochara;
class clsJaiminiSystem;
class clsKPSystem;
class clsMarr;
class clsMuhurtha;
class clsPDFExporter;
class clsPlanets;
class clsShadBala;
class clsVarsha;
class clsYoga;
class PageHost;
class TopicNavigation;

// The program's process-wide state: the open databases, the charts of the report on screen,
// the report mode and the start-up flags. main() owns the one instance; windows reach it
// through AppState::Current(). Calculation code never does: it is handed what it needs.
class AppState {
 public:
  // Becomes the current state until it is destroyed. The store and sink must outlive it.
  AppState(SettingsStore& settings, MessageSink& messages);
  ~AppState();
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // The one accessor for windows. Using it with no state alive is a programming error.
  static AppState& Current();
  static bool Exists();

  SettingsStore& Settings() { return settings_; }
  UserSettings User() { return UserSettings(settings_); }
  // Every message of the program; a damaged file's flood of messages of one kind is shown
  // once per report run (see OncePerRunMessageSink).
  MessageSink& Messages() { return messages_; }
  // A report is cast: the messages of each kind may be shown once again.
  void NewReportRun() { messages_.NewRun(); }
  // The message window of the whole run, made and reached through frmMessage::OfRun only: the
  // state keeps it without knowing windows, and it goes before anything else the state holds.
  std::unique_ptr<QObject> MessageWindow;

  // The page fonts, page colours and chart colours in force. Read from GENDAT.INI and the
  // settings at first use; the entry screen loads them afresh, the two designers change them.
  PageStyle& Style();

  // Releases the charts of a report: the current, the boy's and the girl's, and the
  // strengths kept for a chart.
  void ReleaseCharts();
  // RECOS.Dat, opened at start-up and closed when the main window unloads; nullptr while none
  // is open.
  Database* MainDatabase() const { return mainDatabase_.get(); }
  // The main database from now on (nullptr: none). The atlas over the one before goes first:
  // a window that holds it (by QPointer) sees it gone, and the next MainAtlas makes one over
  // this file.
  void SetMainDatabase(std::unique_ptr<Database> database);
  // Closes the main database, if it is open, and drops its atlas.
  void CloseMainDatabase();
  // The one owner of the atlas in MainDatabase (tables Country and City): every window looks
  // places up, lists and writes them through it and follows its Changed. Made and opened
  // (Atlas::Open) at its first use after SetMainDatabase; nullptr while no main database is
  // open. A window keeps it by QPointer, never by reference: it goes with its database. Throws
  // DatabaseError when the atlas cannot be read.
  Atlas* MainAtlas();
  // The open atlas reads in another program's writes (Atlas::Refresh); nothing while none is
  // open. A file that cannot be read is left to the next look-up, which says so where the
  // user is typing.
  void RefreshAtlas();
  // The chosen language's text database.
  std::unique_ptr<Database> TextDatabase;
  QString LanguageFolder;
  bool Extended = false;

  std::shared_ptr<clsPlanets> CurrentChart;
  std::shared_ptr<clsPlanets> BoyChart;
  std::shared_ptr<clsPlanets> GirlChart;
  std::shared_ptr<clsPlanets> VarshaChart;

  // 1 Horoscope, 2 Marriage, 4 Varshaphala.
  int ReportMode = 1;
  // The chosen Varshaphala year minus the birth year.
  qint16 VarshaYearOffset = 0;
  // Casts the annual chart of VarshaYearOffset from CurrentChart into VarshaChart (made
  // when missing) with the year table of the data folder, and keeps what the cast leaves:
  // a fresh CurrentVarsha and the three tables below, empty when the cast failed. False
  // when it failed; the cast has told the user why.
  bool CastVarsha();
  // Bodies 1..12 of the last cast annual chart, its Lagna, and the house of bodies 0..11.
  std::array<std::optional<double>, 14> VarshaLongi{};
  std::optional<double> VarshaLagnaLongi;
  std::array<std::optional<int>, 14> VarshaHouse{};
  // True from the main window's load to its unload.
  bool MainWindowLoaded = false;
  // Set once the start-up window's own load has made its first try, however that ended: the
  // application opened, a held database waited for, or a failure told. A later load of the
  // window then does nothing. The load that follows the setup wizard leaves it unset.
  bool StartupDone = false;

  // Topic navigation and the return to the entry screen.
  // The report's calculators and services, each made on first use by its own part of the
  // program; the return to the entry screen releases them all.
  std::shared_ptr<clsJaiminiSystem> CurrentJaimini;
  // The Jaimini calculator, made on first use over the current chart. It reads whichever
  // chart is current when asked; asking it with no chart throws std::logic_error.
  clsJaiminiSystem& Jaimini();
  std::shared_ptr<clsKPSystem> CurrentKP;
  // The KP calculator over CurrentChart, made at its first read (and made anew when the
  // report's chart is no longer the one it was made over). Throws std::runtime_error when no
  // chart has been cast.
  clsKPSystem& KP();
  // The six-fold strengths of a chart: one model kept for the chart last asked about, so
  // that every page showing them (and every reload of a page) reads the same computed
  // model. A different chart gets a model of its own, which replaces the kept one. The
  // model keeps its chart alive for as long as anyone holds it.
  std::shared_ptr<clsShadBala> ShadBala(const std::shared_ptr<clsPlanets>& chart);
  std::shared_ptr<clsVarsha> CurrentVarsha;
  std::shared_ptr<clsMarr> CurrentMarr;
  std::shared_ptr<clsMuhurtha> CurrentMuhurtha;
  std::shared_ptr<clsGochara> CurrentGochara;
  std::shared_ptr<clsPDFExporter> PDFExporter;
  // The yoga rules, kept for the whole run once made.
  std::shared_ptr<clsYoga> YogaRules;
  // The language's separators, read afresh for each report.
  SymbolCache Symbols;
  // Empty until the Yogas page has run its Raja-yoga chain for this report.
  QString RajaYogaMarker;
  // The page counter of a print or PDF run, and -1 once the printer failed in it (else 0).
  qint32 CurrentPageNo = 1;
  qint16 PrintAborted = 0;
  // The main window's topic navigation while it is attached (not owned).
  TopicNavigation* Navigation = nullptr;
  // What pages may ask of the main window, while one is attached (not owned); pages go
  // through it and never include the main window.
  PageHost* Shell = nullptr;

 private:
  std::unique_ptr<Database> mainDatabase_;
  // Declared after the database it reads, so that it goes first.
  std::unique_ptr<Atlas> atlas_;
  SettingsStore& settings_;
  OncePerRunMessageSink messages_;
  std::shared_ptr<clsShadBala> shadBala_;
  const clsPlanets* shadBalaChart_ = nullptr;
  std::optional<PageStyle> style_;
  AppState* previous_;
};
