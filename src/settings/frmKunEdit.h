// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

#include "texts/PageStyle.h"

class Kundali;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class SettingsStore;

// A pair of arrow buttons beside a number box: the only way to change the number.
class UpDownArrows : public QWidget {
 public:
  explicit UpDownArrows(QWidget* parent = nullptr);
  QToolButton* Up;
  QToolButton* Down;
};

// The "Kundli Designer": chart style, the five chart colours and the widths of the chart's
// lines and frame, tried on a demo chart. "Sa&ve" stores them (Init/KundStyle, section
// KUNCOLOR of GENDAT.INI) and puts them in the chart-colour record the report's charts are
// styled from, and leaves the window open; "&Close" and Esc store nothing.
class frmKunEdit : public QDialog {
  Q_OBJECT

 public:
  // Picks a colour starting from the one given; nothing when the user cancels.
  using ColorChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

  // The record and the settings store must outlive the window. Without a chooser the
  // window uses the system's colour dialog.
  frmKunEdit(SettingsStore& settings, KundaliColors& record, QWidget* parent = nullptr, ColorChooser chooser = {});

  // The settings menu's way in: one window, not modal and without an owner, so the main
  // window stays usable; opening it again brings the open one forward.
  static frmKunEdit* OpenFromMenu(SettingsStore& settings, KundaliColors& record, ColorChooser chooser = {});

  QGroupBox* Frame8;
  QRadioButton* optNorthKun;
  QRadioButton* optSouthKun;
  QRadioButton* optEastKun;
  QGroupBox* Frame1;
  QLineEdit* txtBorderWidth;
  UpDownArrows* UpDown1;
  QLabel* Label2;
  QLineEdit* txtLineWidth;
  UpDownArrows* UpDown2;
  QLabel* Label3;
  QGroupBox* frmColors;
  QLabel* picBackColor;
  QLabel* Label4;
  QLabel* picLineColor;
  QLabel* Label5;
  QLabel* picBorderColor;
  QLabel* Label7;
  QLabel* picTxtColor;
  QLabel* Label6;
  QLabel* picNumberColor;
  QLabel* Label8;
  QLabel* Label9;
  Kundali* kunDemo;
  QLabel* Label1;
  QPushButton* cmdSaveAyanKundStyle;
  QPushButton* Command1;

  // The colour number a swatch shows (a system colour keeps its index), and setting it.
  static quint32 SwatchColor(const QLabel* swatch);
  static void SetSwatch(QLabel* swatch, quint32 color);
  // The swatch a left click has just been released on, for the designers' event filters;
  // null for any other event.
  static QLabel* ClickedSwatch(QObject* watched, QEvent* event);

 signals:
  // "Sa&ve" has stored the chart's look and put it in the record.
  void Saved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LoadValues();
  void Swatch_Click(QLabel* swatch);
  static void Step(QLineEdit* box, int by);
  void cmdSaveAyanKundStyle_Click();

  SettingsStore& settings_;
  KundaliColors& record_;
  ColorChooser chooser_;
};
