// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrintServices.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>

#include "engine/planets.h"
#include "pages/common/ReportPage.h"
#include "platform/SettingsStore.h"
#include "printing/PrintRunners.h"
#include "printing/ReportWriters.h"
#include "printing/SystemPrinters.h"
#include "printing/clsPDFExporter.h"
#include "printing/frmEmail.h"
#include "shell/PdfWriterSettings.h"
#include "shell/ReportPaper.h"
#include "shell/ReturnToEntry.h"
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

QString NoPrinterText() {
  return QStringLiteral(
      "No printer is set up on this computer, so the report cannot be printed. Export PDF, in the File menu, makes "
      "the same pages as a PDF file.");
}

// A print's folder is named after the process that made it, so that a later run can tell one
// that a killed run left behind from one a running program still prints from.
QString SpoolPrefix() { return QStringLiteral("vantrel-print-"); }

}  // namespace

ProgramPrintServices::ProgramPrintServices() { RemoveLeftSpools(); }

void ProgramPrintServices::RemoveLeftSpools() {
  const QDir temp = QDir::temp();
  const QFileInfoList folders =
      temp.entryInfoList({SpoolPrefix() + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& folder : folders) {
    if (folder.isSymLink() || folder.ownerId() != ::getuid()) continue;
    // "vantrel-print-PID-XXXXXX"; an older run named no process, and no print lasts an hour.
    bool numbered = false;
    const qint64 pid = folder.fileName().mid(SpoolPrefix().size()).section(u'-', 0, 0).toLongLong(&numbered);
    const bool gone = numbered && pid > 0 ? ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH
                                          : folder.lastModified().secsTo(QDateTime::currentDateTime()) > 3600;
    if (gone) QDir(folder.filePath()).removeRecursively();
  }
}

ProgramPrintServices::~ProgramPrintServices() = default;

void ProgramPrintServices::SetPrintFile(const QString& file, const QPageSize& paper) {
  printFile_ = file;
  printFilePaper_ = paper;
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
  if (mode == Mode::Pdf) dialog->cmdPrint->setText(frmPrint::kGenerateCaption);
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
  // A PDF run needs no printer, and asks for none.
  std::unique_ptr<ReportWriters> made;
  if (dialog.Mode() == 3) {
    made = std::make_unique<ReportWriters>(&dialog);
  } else {
    if (!aim_) return std::nullopt;
    auto paper = std::make_unique<clsPDFExporter>();
    paper->setFilename(SpoolFile());
    paper->setPaper(aim_->paper);
    paper->setOrientation(aim_->orientation);
    made = std::make_unique<ReportWriters>(std::move(paper), &dialog);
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
  if (dialog.Mode() == 3) return finished;
  // The pages go only when every one of them was laid out, and once.
  const int pages = writers.PrintedPages();
  made.reset();
  if (!finished || !*finished) {
    spool_.reset();
    return finished;
  }
  const QString trouble = Deliver(&dialog, clsPDFExporter::ReportTitle(), pages);
  if (trouble.isEmpty()) return true;
  AppState::Current().Messages().Show(
      {QStringLiteral("Print"), trouble, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  return false;
}

QString ProgramPrintServices::SpoolFile() {
  spool_ = std::make_unique<QTemporaryDir>(
      QDir::temp().filePath(SpoolPrefix() + QStringLiteral("%1-XXXXXX").arg(QCoreApplication::applicationPid())));
  return spool_->filePath(QStringLiteral("pages.pdf"));
}

QString ProgramPrintServices::Deliver(QWidget* owner, const QString& title, int pages) {
  const std::unique_ptr<QTemporaryDir> spool = std::move(spool_);
  if (!spool || !aim_) return NoPrinterText();
  const QString file = spool->filePath(QStringLiteral("pages.pdf"));
  if (!printFile_.isEmpty()) {
    // Kept in the print file instead: nothing goes to any print service.
    QFile::remove(printFile_);
    if (!QFile::copy(file, printFile_)) {
      return QStringLiteral("The pages could not be written into the file '%1'.")
          .arg(QDir::toNativeSeparators(printFile_));
    }
    lastPrint_ = {printFile_, true, pages};
    return {};
  }
  SystemPrinters::Job job;
  job.printer = aim_->printer;
  job.title = title;
  job.paper = aim_->paper;
  job.orientation = aim_->orientation;
  job.file = file;
  const QString trouble = SystemPrinters::Shared().Send(owner, job);
  if (trouble.isEmpty()) lastPrint_ = {aim_->printer, false, pages};
  return trouble;
}

QString ProgramPrintServices::PrinterTrouble(QWidget* owner) {
  aim_.reset();
  SettingsStore& settings = AppState::Current().Settings();
  const QPageLayout::Orientation orientation = ReportPaper::Orientation(settings);
  // A print into a file needs no print service.
  if (!printFile_.isEmpty()) {
    aim_ = Aim{QString(), printFilePaper_.isValid() ? printFilePaper_ : ReportPaper::Current(settings), orientation};
    return {};
  }
  const QString kept = ReportPaper::Printer(settings);
  QString why;
  const SystemPrinters::Answer printers = SystemPrinters::Shared().AskAndWait(owner, kept, &why);
  if (!printers) return why.isEmpty() ? QStringLiteral("The print was cancelled; nothing was sent.") : why;
  const QPageSize chosen = ReportPaper::Chosen(settings);
  const std::optional<SystemPrinters::Target> target = SystemPrinters::Aim(kept, chosen, *printers);
  if (!target) return NoPrinterText();
  // A printer that does not say its paper prints on the paper of the user's country.
  const QPageSize paper = target->paper.isValid() ? target->paper : ReportPaper::Current(settings);
  aim_ = Aim{target->printer.name, paper, orientation};
  // Told once, and again only should something else happen later.
  if (ReportPaper::FirstTelling(settings, target->notice) && !target->notice.isEmpty()) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Print"), target->notice, MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  }
  return {};
}

QString ProgramPrintServices::PrintPages(QWidget* owner, const QString& title, const PageDrawing& draw) {
  if (const QString trouble = PrinterTrouble(owner); !trouble.isEmpty()) return trouble;
  const QString file = SpoolFile();
  int pages = 0;
  {
    QPdfWriter writer(file);
    PdfWriterSettings().Apply(writer, aim_->paper, aim_->orientation);
    writer.setTitle(title);
    if (!draw(writer)) {
      spool_.reset();
      return QStringLiteral("The pages could not be laid out, so nothing was sent.");
    }
    pages = 1;
  }
  return Deliver(owner, title, pages);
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
  QWidget* owner = page->window();
  const auto told = [](const QString& trouble) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Print"), trouble, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  };
  if (const QString trouble = PrinterTrouble(owner); !trouble.isEmpty()) {
    told(trouble);
    return {TopicPrint::NotSent, {}};
  }
  const QString topic = page->windowTitle().isEmpty() ? QStringLiteral("The page") : page->windowTitle();
  AppState& state = AppState::Current();
  state.PrintAborted = 0;
  // Laid out as the export lays the page out, a text page's text flowed under its headers.
  clsPDFExporter paper;
  paper.setFilename(SpoolFile());
  paper.setPaper(aim_->paper);
  paper.setOrientation(aim_->orientation);
  const QString title = clsPDFExporter::TitleOf(topic);
  paper.setTitle(title);
  bool printed = paper.StartExport();
  state.CurrentPageNo = 1;
  printed = printed && paper.TryPrintForm(*form);
  printed = paper.FinishFile() && printed;
  if (!printed) {
    spool_.reset();
    return {TopicPrint::PrinterFailed, {}};
  }
  const int sheets = paper.PageCount();
  if (const QString trouble = Deliver(owner, title, sheets); !trouble.isEmpty()) {
    told(trouble);
    return {TopicPrint::NotSent, {}};
  }
  const QString pages = sheets == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(sheets);
  const QString where = lastPrint_.file
                            ? QStringLiteral("into the file '%1'").arg(QDir::toNativeSeparators(lastPrint_.printer))
                            : QStringLiteral("to the printer '%1'").arg(lastPrint_.printer);
  return {TopicPrint::Done, QStringLiteral("'%1' went %2: %3.").arg(topic, where, pages)};
}
