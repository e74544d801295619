// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrintServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>

#include "engine/planets.h"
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

// The print job's title, as the print queue shows it: what is printed and for whom.
QString JobTitle(const QString& what) {
  const AppState& state = AppState::Current();
  const auto name = [](const std::shared_ptr<clsPlanets>& chart) {
    return chart ? chart->Person().Name().trimmed() : QString();
  };
  QString whom = name(state.CurrentChart);
  if (state.ReportMode == 2) {
    const QString boy = name(state.BoyChart);
    const QString girl = name(state.GirlChart);
    whom = boy.isEmpty() || girl.isEmpty() ? boy + girl : boy + QStringLiteral(" and ") + girl;
  }
  return whom.isEmpty() ? what : QStringLiteral("%1 of %2").arg(what, whom);
}

QString ReportTitle(int reportMode) {
  switch (reportMode) {
    case 2:
      return QStringLiteral("Marriage Match");
    case 4:
      return QStringLiteral("Varshaphala");
    default:
      return QStringLiteral("Horoscope");
  }
}

QString NoPrinterText() {
  return QStringLiteral(
      "No printer is set up on this computer, so the report cannot be printed. Export PDF, in the File menu, makes "
      "the same pages as a PDF file.");
}

}  // namespace

ProgramPrintServices::ProgramPrintServices() = default;

ProgramPrintServices::~ProgramPrintServices() = default;

QPrinter& ProgramPrintServices::Printer() {
  if (given_) return *given_;
  if (!own_) own_ = std::make_unique<QPrinter>();
  return *own_;
}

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
  if (!state.Navigation) return std::nullopt;
  // A PDF run needs no printer, and makes none.
  std::unique_ptr<ReportWriters> made;
  if (dialog.Mode() == 3) {
    made = std::make_unique<ReportWriters>(&dialog);
  } else {
    QPrinter* printer = Current();
    if (!printer) return std::nullopt;
    printer->setDocName(JobTitle(ReportTitle(reportMode)));
    made = std::make_unique<ReportWriters>(*printer, &dialog);
  }
  ReportWriters& writers = *made;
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
  const QPrinter* printer = Current();
  if (!printer) return {};
  // Where the system offers no printing, the printer writes a PDF file of the name it was given.
  if (printer->outputFormat() == QPrinter::PdfFormat) return {printer->outputFileName(), true, printedPages_};
  return {printer->printerName(), false, printedPages_};
}

QString ProgramPrintServices::PrinterTrouble(QWidget* owner) {
  // A printer writing into a file named for it needs no print service.
  if (const QPrinter* printer = Current();
      printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
    return {};
  }
  const SystemPrinters::Answer printers = SystemPrinters::AskAndWait(owner);
  if (!printers) return SystemPrinters::NoAnswerText();
  SettingsStore& settings = AppState::Current().Settings();
  const std::optional<SystemPrinters::Target> target =
      SystemPrinters::Aim(ReportPaper::Printer(settings), ReportPaper::Chosen(settings), *printers);
  if (!target) return NoPrinterText();
  // The service has answered: only now is the printer made, or moved to another.
  QPrinter& printer = Printer();
  printer.setPrinterName(target->printer.name);
  if (target->paper.isValid()) printer.setPageSize(target->paper);
  printer.setPageOrientation(ReportPaper::Orientation(settings));
  // A name the printing layer does not know leaves a printer that can only write a named file.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) return NoPrinterText();
  // Told once, and again only should something else happen later.
  if (ReportPaper::FirstTelling(settings, target->notice) && !target->notice.isEmpty()) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Print"), target->notice, MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  }
  return {};
}

QPrinter* ProgramPrintServices::ReadyPrinter(QWidget* owner) {
  const QString trouble = PrinterTrouble(owner);
  if (trouble.isEmpty()) return Current();
  AppState::Current().Messages().Show({QStringLiteral("Print"), trouble, MessageSink::Icon::Exclamation,
                                       MessageSink::Buttons::Ok});
  return nullptr;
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

PrintServices::TopicPrinted ProgramPrintServices::PrintTopic(QWidget* page) {
  if (!page) return {};
  const auto* form = qobject_cast<const ReportPage*>(page);
  if (!form) {
    // The dashboard and the transit view are views of the screen: not a page of the report.
    return {TopicPrint::NotSent, QStringLiteral("This page is a view for the screen and is not printed; Print "
                                                "Horoscope, in the File menu, prints the report's pages.")};
  }
  QPrinter* printer = ReadyPrinter(page->window());
  if (!printer) return {TopicPrint::NotSent, {}};
  const QString topic = page->windowTitle().isEmpty() ? QStringLiteral("The page") : page->windowTitle();
  printer->setDocName(JobTitle(topic));
  AppState& state = AppState::Current();
  state.PrintAborted = 0;
  state.CurrentPageNo = 1;
  // Laid out as the export lays the page out, a text page's text flowed under its headers.
  clsPDFExporter paper(*printer);
  bool printed = paper.StartExport() && paper.TryPrintForm(*form);
  printed = paper.FinishFile() && printed;
  if (!printed) return {TopicPrint::PrinterFailed, {}};
  const int sheets = paper.PageCount();
  const QString pages = sheets == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(sheets);
  const QString where = printer->outputFormat() == QPrinter::PdfFormat
                            ? QStringLiteral("into the file '%1'").arg(QDir::toNativeSeparators(printer->outputFileName()))
                            : QStringLiteral("to the printer '%1'").arg(printer->printerName());
  return {TopicPrint::Done, QStringLiteral("'%1' went %2: %3.").arg(topic, where, pages)};
}
