// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmPrinterSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The papers offered when the machine has no printer to say which it takes.
QList<QPageSize> CommonPapers() {
  QList<QPageSize> papers;
  for (const auto id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5, QPageSize::A3,
                        QPageSize::B5, QPageSize::Executive}) {
    papers.append(QPageSize(id));
  }
  return papers;
}

bool SamePaper(const QPageSize& a, const QPageSize& b) {
  return a.isValid() && b.isValid() && a.sizePoints() == b.sizePoints();
}

}  // namespace

frmPrinterSetup::frmPrinterSetup(const QList<PrinterOffer>& printers, const QString& kept, const QPageLayout& layout,
                                 QWidget* parent)
    : QDialog(parent), printers_(printers) {
  setObjectName(QStringLiteral("frmPrinterSetup"));
  setWindowTitle(QStringLiteral("Printer Setup"));

  auto* printerBox = new QGroupBox(QStringLiteral("Printer"), this);
  cmbPrinter = new QComboBox(printerBox);
  cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
  cmbPrinter->setMinimumWidth(280);
  lblNoPrinter = new QLabel(
      QStringLiteral("No printer is set up on this computer. The paper chosen here serves PDF export."), printerBox);
  lblNoPrinter->setWordWrap(true);
  auto* printerForm = new QFormLayout(printerBox);
  printerForm->addRow(QStringLiteral("&Name:"), cmbPrinter);
  printerForm->addRow(lblNoPrinter);

  auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
  cmbPaper = new QComboBox(paperBox);
  cmbPaper->setObjectName(QStringLiteral("cmbPaper"));
  auto* paperForm = new QFormLayout(paperBox);
  paperForm->addRow(QStringLiteral("Si&ze:"), cmbPaper);

  auto* turnBox = new QGroupBox(QStringLiteral("Orientation"), this);
  optPortrait = new QRadioButton(QStringLiteral("P&ortrait"), turnBox);
  optLandscape = new QRadioButton(QStringLiteral("&Landscape"), turnBox);
  auto* turnRow = new QHBoxLayout(turnBox);
  turnRow->addWidget(optPortrait);
  turnRow->addWidget(optLandscape);
  turnRow->addStretch(1);
  (layout.orientation() == QPageLayout::Landscape ? optLandscape : optPortrait)->setChecked(true);

  auto* buttons = new QDialogButtonBox(this);
  cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cmdOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(printerBox);
  column->addWidget(paperBox);
  column->addWidget(turnBox);
  column->addWidget(buttons);

  const auto chosen = SystemPrinters::Choose(kept, printers_);
  for (const PrinterOffer& printer : printers_) {
    cmbPrinter->addItem(printer.isDefault ? QStringLiteral("%1 (default)").arg(printer.name) : printer.name,
                        printer.name);
    if (chosen && printer.name == chosen->name) cmbPrinter->setCurrentIndex(cmbPrinter->count() - 1);
  }
  cmbPrinter->setEnabled(!printers_.isEmpty());
  lblNoPrinter->setVisible(printers_.isEmpty());
  FillPapers(layout.pageSize());
  // Another printer comes with its own paper.
  connect(cmbPrinter, &QComboBox::currentIndexChanged, this, [this] { FillPapers(QPageSize()); });
}

void frmPrinterSetup::FillPapers(const QPageSize& wanted) {
  const int at = cmbPrinter->currentIndex();
  const PrinterOffer* printer = at >= 0 && at < printers_.size() ? &printers_[at] : nullptr;
  const QList<QPageSize> papers = printer && !printer->papers.isEmpty() ? printer->papers : CommonPapers();
  cmbPaper->clear();
  int wantedAt = -1;
  int ownAt = 0;
  for (const QPageSize& paper : papers) {
    if (wantedAt < 0 && SamePaper(paper, wanted)) wantedAt = cmbPaper->count();
    if (printer && SamePaper(paper, printer->paper)) ownAt = cmbPaper->count();
    cmbPaper->addItem(paper.name(), QVariant::fromValue(paper));
  }
  // A paper the printer does not take gives way to the printer's own.
  cmbPaper->setCurrentIndex(wantedAt >= 0 ? wantedAt : ownAt);
}

QString frmPrinterSetup::ChosenPrinter() const { return cmbPrinter->currentData().toString(); }

QPageSize frmPrinterSetup::ChosenPaper() const { return cmbPaper->currentData().value<QPageSize>(); }

QPageLayout::Orientation frmPrinterSetup::ChosenOrientation() const {
  return optLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void frmPrinterSetup::ApplyTo(QPrinter& printer) const {
  // A name the print service does not know leaves the printer as it was.
  if (!ChosenPrinter().isEmpty()) printer.setPrinterName(ChosenPrinter());
  printer.setPageSize(ChosenPaper());
  printer.setPageOrientation(ChosenOrientation());
}
