// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPageLayout>

#include "printing/SystemPrinters.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SettingsStore;

// The printer setup: the printer of the user's prints among those the machine has now, the
// paper it prints on and the orientation. With no printer on the machine, or a print service
// that does not answer, it offers the paper and orientation alone and says why.
class frmPrinterSetup : public QDialog {
  Q_OBJECT

 public:
  // `printers` as the print service answered (nothing: it did not); `kept` the printer chosen
  // before, offered as SystemPrinters::Choose picks; the paper and orientation of `layout`
  // shown as chosen where that printer takes the paper (an invalid paper: the printer's own).
  frmPrinterSetup(const SystemPrinters::Answer& printers, const QString& kept, const QPageLayout& layout,
                  QWidget* parent = nullptr);
  // The same over the user's settings: the printer, paper and orientation kept there.
  frmPrinterSetup(const SystemPrinters::Answer& printers, const SettingsStore& settings, QWidget* parent = nullptr);

  // File > Printer Setup: asks the print service (bounded, the windows kept turning), shows the
  // dialog over `parent` and keeps what the user chose. False when cancelled, the wait too.
  static bool Run(QWidget* parent, SettingsStore& settings);

  // Says why no printer can be chosen, where the print service gave no list: `why` as the
  // service's trouble was found.
  void TellWhyNoList(const QString& why);

  // The chosen printer's name; empty when there is none to choose.
  QString ChosenPrinter() const;
  QPageSize ChosenPaper() const;
  QPageLayout::Orientation ChosenOrientation() const;
  // Keeps the choice for every later print and export, in this run and the next: the printer
  // (a printer away for the moment stays the user's choice), the paper and the orientation.
  void Keep(SettingsStore& settings) const;

  QComboBox* cmbPrinter;
  QLabel* lblNoPrinter;
  QComboBox* cmbPaper;
  QRadioButton* optPortrait;
  QRadioButton* optLandscape;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  // Keeps the note under the printer whole, however many lines it takes.
  void FitNote();
  // Lists the papers of the chosen printer and chooses `wanted` where it takes it, else its own.
  void FillPapers(const QPageSize& wanted);

  QList<PrinterOffer> printers_;
};
