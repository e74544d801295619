// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmPrinterSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ReportPaper.h"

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

// The page the dialog opens with: the paper chosen before; until one is, the printer's own, or
// with no printer to ask the paper of the user's country.
QPageLayout KeptLayout(const SystemPrinters::Answer& printers, const SettingsStore& settings) {
  QPageSize paper = ReportPaper::Chosen(settings);
  if (!paper.isValid() && (!printers || printers->isEmpty())) paper = ReportPaper::Current(settings);
  return QPageLayout(paper, ReportPaper::Orientation(settings), QMarginsF());
}

}  // namespace

frmPrinterSetup::frmPrinterSetup(const SystemPrinters::Answer& printers, const SettingsStore& settings,
                                 QWidget* parent)
    : frmPrinterSetup(printers, ReportPaper::Printer(settings), KeptLayout(printers, settings), parent) {}

bool frmPrinterSetup::Run(QWidget* parent, SettingsStore& settings) {
  // The printers as the machine has them now, not as it had them at start-up.
  QString why = QStringLiteral("cancelled");
  const SystemPrinters::Answer printers = SystemPrinters::Shared().AskAndWait(parent, std::nullopt, &why);
  // The wait given up by the user gives up the setup too.
  if (!printers && why.isEmpty()) return false;
  frmPrinterSetup dialog(printers, settings, parent);
  if (!printers) dialog.TellWhyNoList(why);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Keep(settings);
  return true;
}

frmPrinterSetup::frmPrinterSetup(const SystemPrinters::Answer& printers, const QString& kept, const QPageLayout& layout,
                                 QWidget* parent)
    : QDialog(parent), printers_(printers.value_or(QList<PrinterOffer>())) {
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
  if (!printers) {
    TellWhyNoList(SystemPrinters::NoAnswerText());
  } else if (chosen && !kept.isEmpty() && chosen->name != kept) {
    lblNoPrinter->setText(
        QStringLiteral("The printer '%1' chosen before is no longer on this computer.").arg(kept));
  }
  lblNoPrinter->setVisible(!printers || printers_.isEmpty() || (chosen && !kept.isEmpty() && chosen->name != kept));
  FitNote();
  FillPapers(layout.pageSize());
  // Another printer comes with its own paper.
  connect(cmbPrinter, &QComboBox::currentIndexChanged, this, [this] { FillPapers(QPageSize()); });
}

void frmPrinterSetup::TellWhyNoList(const QString& why) {
  lblNoPrinter->setText(why + QStringLiteral(" The paper and orientation chosen here are kept for later prints, and "
                                             "the paper for PDF export."));
  FitNote();
}

void frmPrinterSetup::FitNote() {
  // A wrapped line gives the dialog its height only for a width it is told: with one fixed, the
  // dialog opens tall enough for the whole note.
  const int width = lblNoPrinter->fontMetrics().averageCharWidth() * 64;
  lblNoPrinter->setMinimumWidth(width);
  lblNoPrinter->setMinimumHeight(lblNoPrinter->heightForWidth(width));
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
    cmbPaper->addItem(ReportPaper::Name(paper), QVariant::fromValue(paper));
  }
  // A paper the printer does not take gives way to the printer's own.
  cmbPaper->setCurrentIndex(wantedAt >= 0 ? wantedAt : ownAt);
}

QString frmPrinterSetup::ChosenPrinter() const { return cmbPrinter->currentData().toString(); }

QPageSize frmPrinterSetup::ChosenPaper() const { return cmbPaper->currentData().value<QPageSize>(); }

QPageLayout::Orientation frmPrinterSetup::ChosenOrientation() const {
  return optLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void frmPrinterSetup::Keep(SettingsStore& settings) const {
  if (!ChosenPrinter().isEmpty()) ReportPaper::KeepPrinter(settings, ChosenPrinter());
  ReportPaper::Keep(settings, ChosenPaper());
  ReportPaper::KeepOrientation(settings, ChosenOrientation());
}
