// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "shell/ReportPaper.h"

namespace {

bool SameSheet(const QPageSize& a, const QPageSize& b) {
  const QSizeF x = a.size(QPageSize::Point);
  const QSizeF y = b.size(QPageSize::Point);
  return std::abs(x.width() - y.width()) <= 1.0 && std::abs(x.height() - y.height()) <= 1.0;
}

// A paper under the name Qt gives its size: a driver may list one sheet twice (CUPS-PDF has
// "AnsiA" beside "Letter"), and the standard name is the one every printer knows.
bool Standard(const QPageSize& paper) {
  return paper.id() != QPageSize::Custom && paper.key() == QPageSize(paper.id()).key();
}

// The printer's papers with each sheet once, under its standard name where it has one.
QList<QPageSize> Distinct(const QList<QPageSize>& papers) {
  QList<QPageSize> distinct;
  for (const QPageSize& paper : papers) {
    const auto same = std::find_if(distinct.begin(), distinct.end(),
                                   [&paper](const QPageSize& kept) { return SameSheet(kept, paper); });
    if (same == distinct.end()) {
      distinct.append(paper);
    } else if (Standard(paper) && !Standard(*same)) {
      *same = paper;
    }
  }
  return distinct;
}

SystemPrinters::Source& Installed() {
  static SystemPrinters::Source source;
  return source;
}

std::chrono::milliseconds& ListPatience() {
  static std::chrono::milliseconds patience = SystemPrinters::kPatience;
  return patience;
}

std::chrono::milliseconds& SendingPatience() {
  static std::chrono::milliseconds patience = SystemPrinters::kSendingPatience;
  return patience;
}

// How long a killed client is given to end before the next request finds the service busy.
constexpr std::chrono::milliseconds kEndingPatience{200};

// The clients' words parse the same under any locale.
QProcessEnvironment ClientEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  return environment;
}

// The client's own complaint, in a line; its name before the colon is dropped.
QString Complaint(const QByteArray& err) {
  QString text = QString::fromLocal8Bit(err).trimmed().split(u'\n').value(0).trimmed();
  const qsizetype colon = text.indexOf(QStringLiteral(": "));
  if (colon > 0 && !text.left(colon).contains(u' ')) text = text.mid(colon + 2);
  if (text.startsWith(QStringLiteral("Error - "))) text = text.mid(8);
  return text;
}

}  // namespace

// One request of the user: its limit, and the small window that says it waits.
class SystemPrinters::Wait {
 public:
  Wait(QWidget* owner, QString text, std::chrono::milliseconds patience)
      : owner_(owner), text_(std::move(text)), deadline_(patience) {
    since_.start();
  }

  enum class End { Done, Late, Cancelled };

  // Turns the window's event loop until `done`, the limit, or a cancel by the user or by the
  // end of the program.
  End Until(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
      const bool announce = !window_ && since_.elapsed() >= kQuietWait.count();
      if (window_ && window_->wasCanceled()) cancelled_ = true;
      if (done() || deadline_.hasExpired() || announce || cancelled_) {
        ours_ = true;
        loop.quit();
      }
    });
    tick.start();
    loop_ = &loop;
    const struct Forget {
      QEventLoop*& loop;
      ~Forget() { loop = nullptr; }
    } forget{loop_};
    for (;;) {
      if (done()) return End::Done;
      if (deadline_.hasExpired()) return End::Late;
      if (cancelled_) return End::Cancelled;
      if (!window_ && since_.elapsed() >= kQuietWait.count()) Announce();
      ours_ = false;
      // Until the window shows, keys and clicks wait in the queue, so no second command starts
      // meanwhile; then the window holds them, and takes its Cancel.
      loop.exec(window_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
      // Left from outside: the program is ending.
      if (!ours_ && !done()) return End::Cancelled;
    }
  }

 private:
  void Announce() {
    window_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Cancel"), 0, 0, owner_);
    window_->setObjectName(QStringLiteral("PrintServiceWait"));
    window_->setWindowTitle(QStringLiteral("Printers"));
    window_->setWindowModality(Qt::ApplicationModal);
    window_->setAutoReset(false);
    window_->setAutoClose(false);
    QObject::connect(window_.get(), &QProgressDialog::canceled, window_.get(), [this] {
      cancelled_ = true;
      ours_ = true;
      if (loop_) loop_->quit();
    });
    window_->show();
  }

  QPointer<QWidget> owner_;
  QString text_;
  QDeadlineTimer deadline_;
  QElapsedTimer since_;
  std::unique_ptr<QProgressDialog> window_;
  QEventLoop* loop_ = nullptr;
  bool ours_ = false;
  bool cancelled_ = false;
};

QString SystemPrinters::NoAnswerText() {
  return QStringLiteral(
      "The print service does not answer, so the printers cannot be listed or used now. Please check that it is "
      "running (on Linux, CUPS) and that a network print server is reachable, then try again.");
}

QString SystemPrinters::StillAskingText() {
  return QStringLiteral(
      "The print service still has not answered an earlier request, so nothing more is asked of it now. Please "
      "check that it is running (on Linux, CUPS) and that a network print server is reachable, then try again.");
}

SystemPrinters& SystemPrinters::Shared() {
  static QPointer<SystemPrinters> shared;
  if (!shared) shared = new SystemPrinters(QCoreApplication::instance());
  return *shared;
}

SystemPrinters::SystemPrinters(QObject* parent) : QObject(parent) {
  // A child left waiting on a silent service goes with the program, which ends at once.
  if (parent) connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SystemPrinters::GiveUp);
}

SystemPrinters::~SystemPrinters() {
  if (child_) {
    child_->kill();
    child_->waitForFinished(1000);
    delete child_.data();
  }
}

void SystemPrinters::SetSource(Source source) { Installed() = std::move(source); }

void SystemPrinters::SetPatience(std::chrono::milliseconds list, std::chrono::milliseconds sending) {
  ListPatience() = list.count() > 0 ? list : kPatience;
  SendingPatience() = sending.count() > 0 ? sending : kSendingPatience;
}

bool SystemPrinters::Busy() const { return waiting_ || child_; }

int SystemPrinters::Running() const { return child_ && child_->state() != QProcess::NotRunning ? 1 : 0; }

void SystemPrinters::GiveUp() {
  if (child_ && child_->state() != QProcess::NotRunning) child_->kill();
}

std::optional<SystemPrinters::Output> SystemPrinters::Run(Wait& wait, const QString& program,
                                                          const QStringList& arguments, QString* why) {
  if (child_) {
    if (why) *why = StillAskingText();
    return std::nullopt;
  }
  auto* child = new QProcess(this);
  child_ = child;
  auto output = std::make_shared<std::optional<Output>>();
  const auto release = [this, child] {
    if (child_ == child) child_ = nullptr;
    child->deleteLater();
  };
  connect(child, &QProcess::finished, this, [child, output, release](int code, QProcess::ExitStatus status) {
    *output = Output{status == QProcess::NormalExit ? code : -1, child->readAllStandardOutput(),
                     child->readAllStandardError()};
    release();
  });
  connect(child, &QProcess::errorOccurred, this, [child, output, release](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    *output = Output{-1, {}, child->errorString().toLocal8Bit()};
    release();
  });
  child->setProcessEnvironment(ClientEnvironment());
  child->start(program, arguments, QIODevice::ReadOnly);
  switch (wait.Until([&output] { return output->has_value(); })) {
    case Wait::End::Done:
      return **output;
    case Wait::End::Late:
      if (why) *why = NoAnswerText();
      break;
    case Wait::End::Cancelled:
      if (why) why->clear();
      break;
  }
  // Given up: killed, and let go once it has ended, which it mostly has a moment later.
  GiveUp();
  Wait ending(nullptr, QString(), kEndingPatience);
  ending.Until([this] { return !child_; });
  return std::nullopt;
}

SystemPrinters::Answer SystemPrinters::AskAndWait(QWidget* owner, const std::optional<QString>& papersOf,
                                                  QString* why) {
  if (Installed()) return Installed()();
  if (Busy()) {
    if (why) *why = StillAskingText();
    return std::nullopt;
  }
  waiting_ = true;
  const struct Unmark {
    bool& flag;
    ~Unmark() { flag = false; }
  } unmark{waiting_};
  Wait wait(owner, QStringLiteral("Asking the print service for its printers..."), ListPatience());
  const std::optional<Output> listed =
      Run(wait, QStringLiteral("lpstat"), {QStringLiteral("-d"), QStringLiteral("-e")}, why);
  if (!listed) return std::nullopt;
  QString fallback;
  QList<PrinterOffer> printers;
  for (const QString& name : ParseDestinations(QString::fromLocal8Bit(listed->out), &fallback)) {
    printers.append({name, name == fallback, QPageSize(), {}});
  }
  const std::optional<PrinterOffer> chosen = papersOf ? Choose(*papersOf, printers) : std::nullopt;
  for (PrinterOffer& printer : printers) {
    if (papersOf && (!chosen || printer.name != chosen->name)) continue;
    const std::optional<Output> options = Run(
        wait, QStringLiteral("lpoptions"), {QStringLiteral("-p"), printer.name, QStringLiteral("-l")}, why);
    if (!options) return std::nullopt;
    // A printer that names no papers is taken to have every one.
    printer.papers = ParsePapers(QString::fromLocal8Bit(options->out), &printer.paper);
  }
  return printers;
}

QStringList SystemPrinters::LpArguments(const Job& job) {
  QStringList arguments{QStringLiteral("-d"), job.printer};
  if (!job.title.isEmpty()) arguments << QStringLiteral("-t") << job.title;
  if (job.paper.isValid()) arguments << QStringLiteral("-o") << QStringLiteral("media=%1").arg(job.paper.key());
  arguments << QStringLiteral("-o")
            << QStringLiteral("orientation-requested=%1").arg(job.orientation == QPageLayout::Landscape ? 4 : 3);
  arguments << QStringLiteral("-n") << QString::number(std::max(1, job.copies)) << QStringLiteral("--") << job.file;
  return arguments;
}

QString SystemPrinters::Send(QWidget* owner, const Job& job) {
  if (Busy()) return StillAskingText();
  waiting_ = true;
  const struct Unmark {
    bool& flag;
    ~Unmark() { flag = false; }
  } unmark{waiting_};
  Wait wait(owner, QStringLiteral("Sending the pages to the printer '%1'...").arg(job.printer), SendingPatience());
  QString why;
  const std::optional<Output> sent = Run(wait, QStringLiteral("lp"), LpArguments(job), &why);
  if (!sent) {
    if (why == NoAnswerText()) {
      const double seconds = SendingPatience().count() / 1000.0;
      return QStringLiteral(
                 "The print service did not take the pages within %1 %2, so the job was stopped and nothing was "
                 "sent again. Please check that it is running (on Linux, CUPS) and that a network print server is "
                 "reachable, then print again.")
          .arg(QLocale::c().toString(seconds), seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    }
    return why.isEmpty() ? QStringLiteral("The print was cancelled before the print service had taken the pages; "
                                          "nothing is sent again.")
                         : why;
  }
  if (sent->exitCode == 0) return {};
  const QString complaint = Complaint(sent->err);
  return QStringLiteral("The printer '%1' did not take the pages: %2")
      .arg(job.printer, complaint.isEmpty() ? QStringLiteral("the print service refused them.") : complaint);
}

QStringList SystemPrinters::ParseDestinations(const QString& lpstat, QString* defaultName) {
  static const QString kDefault = QStringLiteral("system default destination: ");
  QStringList names;
  if (defaultName) defaultName->clear();
  for (const QString& raw : lpstat.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith(kDefault)) {
      if (defaultName) *defaultName = line.mid(kDefault.size()).trimmed();
      continue;
    }
    // "no system default destination", and any other sentence, is no printer's name.
    if (line.contains(u' ')) continue;
    if (!names.contains(line)) names.append(line);
  }
  return names;
}

QList<QPageSize> SystemPrinters::ParsePapers(const QString& lpoptions, QPageSize* own) {
  if (own) *own = QPageSize();
  // The sheets Qt knows, by the name printers give them.
  static const QHash<QString, QPageSize::PageSizeId> known = [] {
    QHash<QString, QPageSize::PageSizeId> table;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
      const auto size = static_cast<QPageSize::PageSizeId>(id);
      if (size != QPageSize::Custom) table.insert(QPageSize::key(size), size);
    }
    return table;
  }();
  QList<QPageSize> papers;
  for (const QString& line : lpoptions.split(u'\n')) {
    if (!line.startsWith(QStringLiteral("PageSize/"))) continue;
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon < 0) continue;
    for (QString name : line.mid(colon + 2).split(u' ', Qt::SkipEmptyParts)) {
      const bool isOwn = name.startsWith(u'*');
      if (isOwn) name.remove(0, 1);
      const auto id = known.constFind(name);
      if (id == known.constEnd()) continue;
      const QPageSize paper(*id);
      if (isOwn && own) *own = paper;
      papers.append(paper);
    }
  }
  papers = Distinct(papers);
  if (own && own->isValid()) {
    for (const QPageSize& paper : papers) {
      if (SameSheet(paper, *own)) *own = paper;
    }
  }
  return papers;
}

std::optional<PrinterOffer> SystemPrinters::Choose(const QString& kept, const QList<PrinterOffer>& printers) {
  const PrinterOffer* fallback = nullptr;
  for (const PrinterOffer& printer : printers) {
    if (!kept.isEmpty() && printer.name == kept) return printer;
    if (printer.isDefault && !fallback) fallback = &printer;
  }
  if (fallback) return *fallback;
  if (!printers.isEmpty()) return printers.first();
  return std::nullopt;
}

std::optional<QPageSize> SystemPrinters::PaperOf(const PrinterOffer& printer, const QPageSize& wanted) {
  if (!wanted.isValid()) return std::nullopt;
  if (printer.papers.isEmpty()) return wanted;
  // The same sheet within a point: the printer's own entry, so that the job names it as the
  // printer does, under its standard name where it lists the sheet twice.
  std::optional<QPageSize> found;
  for (const QPageSize& paper : printer.papers) {
    if (!SameSheet(paper, wanted)) continue;
    if (Standard(paper)) return paper;
    if (!found) found = paper;
  }
  return found;
}

std::optional<SystemPrinters::Target> SystemPrinters::Aim(const QString& kept, const QPageSize& wanted,
                                                          const QList<PrinterOffer>& printers) {
  const std::optional<PrinterOffer> chosen = Choose(kept, printers);
  if (!chosen) return std::nullopt;
  const std::optional<QPageSize> paper = PaperOf(*chosen, wanted);
  Target target{*chosen, paper ? *paper : chosen->paper, QString()};
  const bool gone = !kept.isEmpty() && chosen->name != kept;
  const bool lacking = wanted.isValid() && !paper;
  const QString onPaper = lacking ? QStringLiteral("on its own paper, %1, as it has no %2 paper")
                                        .arg(ReportPaper::Name(target.paper), ReportPaper::Name(wanted))
                                  : QStringLiteral("on %1").arg(ReportPaper::Name(target.paper));
  if (gone) {
    target.notice = QStringLiteral("The printer '%1' chosen under Printer Setup is no longer on this computer, so the "
                                   "pages go to the printer '%2', %3.")
                        .arg(kept, chosen->name, onPaper);
  } else if (lacking) {
    target.notice = QStringLiteral("The pages go to the printer '%1' %2.").arg(chosen->name, onPaper);
  }
  if (!target.notice.isEmpty()) {
    target.notice += QStringLiteral(" Another printer or paper can be chosen under Printer Setup, in the File menu.");
  }
  return target;
}
