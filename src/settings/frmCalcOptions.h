// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class SettingsStore;

// "Regional Settings": the regional methods of two marriage-matching rules, how the varna
// is found (Settings/CalcVarMod) and which houses make a Manglik dosha (Settings/CalcMangMod),
// 1 North and 2 South. Charts read both when they are created, so a change applies to the
// charts of the next report. "&OK" stores the ticked options and closes; "&Close" stores
// nothing. A stored method other than 1 or 2 opens with its group clear, and OK then leaves
// it as it is. The main window shows it modal.
class frmCalcOptions : public QDialog {
  Q_OBJECT

 public:
  // The settings store must outlive the window.
  explicit frmCalcOptions(SettingsStore& settings, QWidget* parent = nullptr);

  QGroupBox* fraVarna;
  QRadioButton* optNorthMar;
  QRadioButton* optSouthMar;
  QGroupBox* fraManglik;
  QRadioButton* optNorthMang;
  QRadioButton* optSouthMang;
  QPushButton* cmdOK;
  QPushButton* cmdClose;

 private:
  void cmdOK_Click();

  SettingsStore& settings_;
  QButtonGroup* varna_;
  QButtonGroup* manglik_;
};
