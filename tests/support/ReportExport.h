// SPDX-License-Identifier: GPL-3.0-or-later
// File, Export PDF on the main window, as a user does it, for tests, benchmarks and the
// picture tool.
#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <optional>

#include "printing/ProgramPrintServices.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "shell/mdiMother.h"

// The print services as main() sets them up, over the main window's save dialog.
inline void ConnectPrinting(ProgramPrintServices& print, mdiMother& main) {
  print.SetHooks({[&print](int reportMode, frmPrint& dialog) { return print.RunReport(reportMode, dialog); },
                  [&main](QWidget* asking) { return main.GetPDFFile(asking); }, [&main](bool enabled) { main.tbMain->setEnabled(enabled); },
                  [&main] { main.mnuPrintSetup_Click(); }, [&print, &main] { return print.PrinterTrouble(&main); },
                  [&print] { return print.LastPrint(); }});
}

// Ticks the front page alone, for a quick run.
inline void FrontPageOnly(frmPrint& dialog) {
  for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Unchecked);
  dialog.Node(QStringLiteral("FrontPage"))->setCheckState(0, Qt::Checked);
}

// The print dialog that is open: every topic of the report ticked, `adjust` run, then its
// Print or Export pressed and the dialog closed. True when the run reports every page output.
inline bool RunOpenDialog(ProgramPrintServices& print, const std::function<void(frmPrint&)>& adjust) {
  QPointer<frmPrint> dialog = print.Dialog();
  if (!dialog) return false;
  for (QTreeWidgetItemIterator it(dialog->tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Checked);
  if (adjust) adjust(*dialog);
  dialog->cmdPrint->click();
  const bool finished = dialog && dialog->PrintSuccess();
  if (dialog) dialog->close();
  QCoreApplication::processEvents();
  return finished;
}

// The dialog opened from the main window, every topic of the report ticked, Export pressed;
// the main window's save dialog must answer with the file. `paper` is the PDF's paper (the
// user's when none is given). `adjust` may change the dialog's other fields (a
// Varshaphala run's years) before Export. True when the run reports a finished file.
inline bool ExportWholeReport(mdiMother& main, ProgramPrintServices& print, const std::optional<QPageSize>& paper = {},
                              const std::function<void(frmPrint&)>& adjust = {}) {
  clsPDFExporter& exporter = ReportWriters::Exporter();
  exporter.setPaper(paper);
  main.ExportPDF();
  const bool finished = RunOpenDialog(print, adjust);
  exporter.setPaper(std::nullopt);
  return finished;
}

// The print dialog opened over the main window, every topic of the report ticked, Print
// pressed: the run goes to the print services' printer as it is set up. True when the run
// reports every page printed.
inline bool PrintWholeReport(mdiMother& main, ProgramPrintServices& print,
                             const std::function<void(frmPrint&)>& adjust = {}) {
  print.OpenPrintDialog(&main, PrintServices::Mode::Printer, false, {});
  return RunOpenDialog(print, adjust);
}
