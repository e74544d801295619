// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPageLayout>

#include "shell/SystemPrinters.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

// The printer setup: the printer of the user's prints among those the machine has now, the
// paper it prints on and the orientation. With no printer on the machine it offers the paper
// and orientation alone, for PDF export.
class frmPrinterSetup : public QDialog {
  Q_OBJECT

 public:
  // `printers` as the print service gives them now; `kept` the printer chosen before, offered
  // as SystemPrinters::Choose picks; the paper and orientation of `layout` shown as chosen
  // where that printer takes the paper.
  frmPrinterSetup(const QList<PrinterOffer>& printers, const QString& kept, const QPageLayout& layout,
                  QWidget* parent = nullptr);

  // The chosen printer's name; empty when the machine has none.
  QString ChosenPrinter() const;
  QPageSize ChosenPaper() const;
  QPageLayout::Orientation ChosenOrientation() const;
  // Sets the printer up as chosen: its printer, paper and orientation.
  void ApplyTo(QPrinter& printer) const;

  QComboBox* cmbPrinter;
  QLabel* lblNoPrinter;
  QComboBox* cmbPaper;
  QRadioButton* optPortrait;
  QRadioButton* optLandscape;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  // Lists the papers of the chosen printer and chooses `wanted` where it takes it, else its own.
  void FillPapers(const QPageSize& wanted);

  QList<PrinterOffer> printers_;
};
