// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>

class QWidget;
class frmColorEnv;
class frmEditLongLat;
class frmWizard;

// The settings windows the Settings menu and the start-up open: the options dialog
// `frmEditLongLat` on a tab, Regional Settings `frmCalcOptions`, the page designer
// `frmColorEnv`, the chart designer `frmKunEdit` and the setup wizard `frmWizard`.
class SettingsWindows {
 public:
  virtual ~SettingsWindows() = default;
  // Shown without waiting, on tab 0 (cities), 1 (countries), 2 (calculation) or 3 (your
  // details); any other number leaves the tab as it is (a new window stands on tab 2).
  virtual void ShowOptions(QWidget* owner, int tab) = 0;
  // Modal over the owner.
  virtual void ShowCalcOptions(QWidget* owner) = 0;
  virtual void ShowPageDesigner(QWidget* owner) = 0;
  virtual void ShowChartDesigner(QWidget* owner) = 0;
  // Shown without waiting; `closed`, when given, runs at its Finish or Cancel.
  virtual void ShowWizard(QWidget* owner, std::function<void()> closed) = 0;
};

// Stands in until the settings windows are built: the menu items do nothing, and the wizard
// is passed at once, so a first start goes straight on.
class InactiveSettingsWindows : public SettingsWindows {
 public:
  void ShowOptions(QWidget*, int) override {}
  void ShowCalcOptions(QWidget*) override {}
  void ShowPageDesigner(QWidget*) override {}
  void ShowChartDesigner(QWidget*) override {}
  void ShowWizard(QWidget*, std::function<void()> closed) override {
    if (closed) closed();
  }
};

// The real windows, over the process-wide state. Each window is opened once: asking again
// brings the open one forward (the options dialog on the tab asked for). The page designer
// becomes a child of the main window's work area when the owner is the main window.
class ProgramSettingsWindows : public SettingsWindows {
 public:
  void ShowOptions(QWidget* owner, int tab) override;
  void ShowCalcOptions(QWidget* owner) override;
  void ShowPageDesigner(QWidget* owner) override;
  void ShowChartDesigner(QWidget* owner) override;
  void ShowWizard(QWidget* owner, std::function<void()> closed) override;

  // The windows open now, or null.
  frmEditLongLat* Options() const;
  frmColorEnv* PageDesigner() const;
  frmWizard* Wizard() const;

 private:
  QPointer<frmEditLongLat> options_;
  QPointer<frmColorEnv> pageDesigner_;
  QPointer<frmWizard> wizard_;
};
