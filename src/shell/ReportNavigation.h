// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window's commands hand to topic navigation and the report views: leaving a
// report for the entry screen, Previous and Next, the View menu's switches, the topic tree
// pane, and the transit view of the general pages. TopicNavigation is the program's own.
class ReportNavigation {
 public:
  virtual ~ReportNavigation() = default;
  // Functions2.UnloadReportForms and Functions2.BackToEntry.
  virtual void UnloadReportForms() = 0;
  virtual void BackToEntry() = 0;
  virtual void PreviousTopic() = 0;
  virtual void NextTopic() = 0;
  // mdiMother.ToggleSideList: opens or collapses the topic tree pane.
  virtual void ToggleSideList() = 0;
  // The View menu's "&Navigation Bar", "&Toolbar" and "&Status Bar".
  virtual void ToggleNavigationBar() = 0;
  virtual void ToggleToolbar() = 0;
  virtual void ToggleStatusBar() = 0;
  // The animated transit view `frmVisualTransits`.
  virtual void ShowTransits() = 0;
};
