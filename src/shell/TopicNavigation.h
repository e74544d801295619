// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "pages/common/PageHost.h"
#include "shell/ReportForms.h"
#include "shell/ReportNavigation.h"
#include "shell/TopicPane.h"

class clsPlanets;

class EntryScreen;
class clsVarsha;
class mdiMother;

// The main window's topic navigation: every way of choosing a topic (topic combo, strip,
// tree, Navigate menu, Previous and Next) ends in the topic combo, whose handler shows the
// page and brings the strip, the tree, Previous and Next and the page number into line. It
// also runs the Varshaphala year selector, the topic tree pane with its splitter, and the
// View menu with the per-user view settings, and it keeps the report's loaded pages. It
// answers what the pages ask of the main window.
class TopicNavigation : public QObject, public ReportNavigation, public PageHost {
  Q_OBJECT

 public:
  // What the navigation makes of other parts of the program.
  struct Services {
    // A Varshaphala calculator for a newly chosen year; none while that part is missing.
    std::function<std::shared_ptr<clsVarsha>()> newVarsha;
  };

  explicit TopicNavigation(EntryScreen& entry, Services services = {});
  ~TopicNavigation() override;

  // Takes the main window's topic views, splitter, year selector and View menu in hand and
  // becomes the process-wide navigation (AppState::Navigation) and the pages' host
  // (AppState::Shell).
  void Attach(mdiMother& main);
  // Lets go of the main window as it closes: its widgets are no longer watched or heard, and
  // the report's pages go while the work area that holds them still stands.
  void Detach();
  mdiMother* Main() const { return main_.data(); }
  EntryScreen& Entry() { return entry_; }
  ReportForms& Forms() { return forms_; }

  // ---- Commands of the main window ----
  void UnloadReportForms() override;
  void BackToEntry() override;
  void PreviousTopic() override;
  void NextTopic() override;
  void ToggleSideList() override;
  void ToggleNavigationBar() override;
  void ToggleToolbar() override;
  void ToggleStatusBar() override;
  void ShowTransits() override;

  // ---- What pages ask ----
  void GoToTopic(int index) override;
  QString NameBar() const override;
  std::optional<int> SelectedYear() const override;
  QMenu* ChartMenu() override;
  void OnChartMenu(QObject* receiver, ChartMenuChoice chosen) override;

  // ---- Handlers ----
  // The topic combo's selection, by the user or by code.
  void TopicChosen(int index);
  // A tree node, counted from 0 (node k stands for topic k).
  void NodeChosen(int node);
  // The year combo's selection: a fresh annual chart of that year. A year that cannot be
  // cast (its return beyond the ephemeris files, a damaged year table) is reported, and the
  // year selector and the pages go back to the year shown before.
  void YearChosen();
  // The up-down control beside the year: up goes to the later year, as the years are counted
  // up, down to the earlier one.
  void YearStep(bool up);
  // Unloads every Varshaphala page but the charts page.
  void UnloadVarshaForms();
  // The View menu as it opens: ticks by what is shown, and the report view's items enabled
  // only in the report view.
  void ViewMenuOpened();
  // The splitter beside the pane; x is the mouse in twips right of the splitter's left edge.
  void SplitterDown();
  void SplitterMove(int x);
  void SplitterUp();
  // An open topic pane too narrow for the longest topic name listed is widened to it.
  void FitPaneToTopics();
  // The pane's width in twips that shows every topic name listed in full.
  int PaneWidthForTopics() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ReportView() const;
  void Apply(const TopicPane::Effects& effects);
  void SelectFirstTopic();
  // The birth year the year list counts from, and the natal chart's zone moment.
  int BirthYear() const;
  // Puts the year selector back on the year last shown for the report's chart, with
  // VarshaYearOffset; false when there is none.
  bool BackToShownYear();

  EntryScreen& entry_;
  Services services_;
  QPointer<mdiMother> main_;
  ReportForms forms_;
  TopicPane pane_;
  // The year whose annual chart the pages show, and the natal chart it was cast from.
  struct ShownYear {
    std::weak_ptr<clsPlanets> natal;
    int year = 0;
  };
  std::optional<ShownYear> shownYear_;
  // The topic shown before a view outside the topic list (the transits), which Previous and
  // Next step from.
  int lastTopic_ = 0;
};
