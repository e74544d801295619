// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrintServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "pages/common/ReportPage.h"
#include "platform/SettingsStore.h"
#include "printing/PrintRunners.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "printing/frmEmail.h"
#include "shell/ReportPaper.h"
#include "shell/ReturnToEntry.h"
#include "shell/SystemPrinters.h"
#include "shell/TopicNavigation.h"
#include "shell/frmStatus.h"
#include "shell/mdiMother.h"
#include "shell/modNavigate.h"
#include "state/AppState.h"

namespace {

// The busy window of a run on screen: made as the run opens it, gone as it closes it.
class BusyWindow : public RunProgress {
 public:
  void Open(int mode) override {
    window_ = std::make_unique<frmStatus>();
    if (mode == 3) {
      window_->PDFStatus();
    } else {
      window_->PrintStatus();
    }
    window_->show();
  }
  void Set(int percent) override {
    if (window_) window_->Proggy->setValue(percent);
  }
  void Close() override { window_.reset(); }

 private:
  std::unique_ptr<frmStatus> window_;
};

}  // namespace

void ProgramPrintServices::OpenPrintDialog(QWidget* owner, Mode mode, bool modal,
                                           std::function<void(bool finished)> closed) {
  // A dialog closed but not yet deleted is past its run: a new one takes its place.
  if (dialog_ && dialog_->isVisible()) {
    dialog_->raise();
    dialog_->activateWindow();
    return;
  }
  auto* dialog = new frmPrint(hooks_, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = dialog;
  dialog->setMode(static_cast<int>(mode));
  if (mode == Mode::Pdf) dialog->cmdPrint->setText(QStringLiteral("Generate"));
  dialog->Load();
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, closed = std::move(closed)] {
    if (closed) closed(dialog->PrintSuccess());
  });
  if (modal) {
    dialog->exec();
  } else {
    dialog->show();
  }
}

std::optional<bool> ProgramPrintServices::RunReport(int reportMode, frmPrint& dialog) {
  AppState& state = AppState::Current();
  if (!state.Navigation || !printer_) return std::nullopt;
  AimPrinter();
  ReportWriters writers(*printer_, &dialog);
  BusyWindow busy;
  PrintRun run{state.Navigation->Forms(), writers, busy, [&writers] { return writers.EndPrinterDocument(); },
               [] { Functions2::UnloadReportForms(); }, [](int topic) { modNavigate::ShowTopic(topic); }};
  std::optional<bool> finished;
  switch (reportMode) {
    case 1:
      finished = PrintRunners::PrintHoroscopeTopics(dialog, run);
      break;
    case 2:
      finished = PrintRunners::PrintMarriageTopics(dialog, run);
      break;
    case 4:
      finished = PrintRunners::PrintVarshaphalaTopics(dialog, run);
      break;
    default:
      return std::nullopt;
  }
  printedPages_ = writers.PrintedPages();
  return finished;
}

frmPrint::Printed ProgramPrintServices::LastPrint() const {
  if (!printer_) return {};
  // Where the system offers no printing, the printer writes a PDF file of the name it was given.
  if (printer_->outputFormat() == QPrinter::PdfFormat) return {printer_->outputFileName(), true, printedPages_};
  return {printer_->printerName(), false, printedPages_};
}

void ProgramPrintServices::AimPrinter() {
  if (!printer_) return;
  const SettingsStore& settings = AppState::Current().Settings();
  SystemPrinters::Aim(*printer_, ReportPaper::Printer(settings), ReportPaper::Current(settings));
}

bool ProgramPrintServices::PrinterReady() {
  if (!printer_) return false;
  AimPrinter();
  // Where the system offers no printing, the printer falls back to writing PDF and can only
  // do so into a file named for it.
  if (printer_->outputFormat() == QPrinter::PdfFormat) return !printer_->outputFileName().isEmpty();
  const QString name = printer_->printerName();
  const QList<PrinterOffer> printers = SystemPrinters::List();
  return std::any_of(printers.begin(), printers.end(), [&name](const PrinterOffer& p) { return p.name == name; });
}

void ProgramPrintServices::SetPdfFileName(const QString& path) { ReportWriters::Exporter().setFilename(path); }

void ProgramPrintServices::ShowEmailForm(QWidget* owner, int emailKind, const QString& file) {
  // The mail program reads the archive when the user sends, so it goes only with the program.
  static const bool removedAtExit = [] {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { QFile::remove(frmEmail::ArchivePath()); });
    return true;
  }();
  (void)removedAtExit;
  frmEmail window(emailKind, file, owner);
  window.exec();
}

PrintServices::TopicPrint ProgramPrintServices::PrintTopic(QWidget* page) {
  const auto* form = qobject_cast<const ReportPage*>(page);
  if (!form || !printer_) return TopicPrint::Done;
  AimPrinter();
  AppState& state = AppState::Current();
  state.PrintAborted = 0;
  state.CurrentPageNo = 1;
  // Laid out as the export lays the page out, a text page's text flowed under its headers.
  clsPDFExporter paper(*printer_);
  bool printed = paper.StartExport() && paper.TryPrintForm(*form);
  printed = paper.FinishFile() && printed;
  return printed ? TopicPrint::Done : TopicPrint::PrinterFailed;
}
