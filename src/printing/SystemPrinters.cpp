// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/SystemPrinters.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QSet>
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

std::function<bool()>& LimitPassed() {
  static std::function<bool()> passed;
  return passed;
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

// The client's own complaint: its first line, cut short where it runs long, so that a message
// box never shows more than a line or two of it. Its name before the colon is dropped.
QString Complaint(const QByteArray& err) {
  constexpr qsizetype kMost = 200;
  QString text = QString::fromLocal8Bit(err.left(4 * kMost)).trimmed().split(u'\n').value(0).trimmed();
  const qsizetype colon = text.indexOf(QStringLiteral(": "));
  if (colon > 0 && !text.left(colon).contains(u' ')) text = text.mid(colon + 2);
  if (text.startsWith(QStringLiteral("Error - "))) text = text.mid(8);
  if (text.size() > kMost) text = text.left(kMost).trimmed() + QStringLiteral("...");
  return text;
}

// Kills a client's whole process group, so that a client that is a script leaves nothing behind.
void KillGroup(qint64 group) {
  if (group > 0) ::kill(static_cast<pid_t>(-group), SIGKILL);
}

// What the user can do when a job may have reached the service unconfirmed.
QString LookAtTheQueue() {
  return QStringLiteral(
      " The pages may still print: please look at the printer's queue before printing again, so that they do not "
      "come out twice.");
}

}  // namespace

// One request of the user: its limit, and the small window that says it waits.
class SystemPrinters::Wait {
 public:
  // `ofRequest`: the limit of a user's request, which the tests may pass themselves.
  Wait(QWidget* owner, QString text, std::chrono::milliseconds patience, bool ofRequest = true)
      : owner_(owner), text_(std::move(text)), deadline_(patience) {
    if (ofRequest) passed_ = LimitPassed();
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
      if (done() || Late() || announce || cancelled_) {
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
      if (Late()) return End::Late;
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
  bool Late() const { return passed_ ? passed_() : deadline_.hasExpired(); }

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
  std::function<bool()> passed_;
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

QString SystemPrinters::NotRunningText() {
  return QStringLiteral(
      "No print service is running on this computer, or the print server it uses cannot be reached, so the printers "
      "cannot be listed or used now. Please start the print service (on Linux, CUPS) or check the network, then try "
      "again. Export PDF, in the File menu, works without it.");
}

QString SystemPrinters::UnreadableText() {
  return QStringLiteral(
      "The print service answered, but its answer cannot be read as a list of printers, so the printers cannot be "
      "listed or used now. The service may be damaged, or another program may be answering in its place; restarting "
      "it (on Linux, CUPS) may help.");
}

QString SystemPrinters::MissingClientsText() {
  return QStringLiteral(
      "The programs that talk to the print service (lpstat, lpoptions and lp, from the Debian package cups-client) "
      "are not installed, so no printer can be listed or used, and nothing is printed. Installing cups-client brings "
      "them; Export PDF, in the File menu, works without them.");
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
    KillGroup(group_);
    child_->kill();
    child_->waitForFinished(1000);
    delete child_.data();
  }
}

void SystemPrinters::SetSource(Source source) { Installed() = std::move(source); }

void SystemPrinters::SetLimitPassed(std::function<bool()> passed) { LimitPassed() = std::move(passed); }

void SystemPrinters::SetPatience(std::chrono::milliseconds list, std::chrono::milliseconds sending) {
  ListPatience() = list.count() > 0 ? list : kPatience;
  SendingPatience() = sending.count() > 0 ? sending : kSendingPatience;
}

bool SystemPrinters::Busy() const { return waiting_ || child_; }

int SystemPrinters::Running() const { return child_ && child_->state() != QProcess::NotRunning ? 1 : 0; }

void SystemPrinters::GiveUp() {
  if (child_ && child_->state() != QProcess::NotRunning) {
    KillGroup(group_);
    child_->kill();
  }
}

std::optional<SystemPrinters::Output> SystemPrinters::Run(Wait& wait, const QString& program,
                                                          const QStringList& arguments, QString* why, bool* started) {
  if (started) *started = false;
  if (child_) {
    if (why) *why = StillAskingText();
    return std::nullopt;
  }
  auto* child = new QProcess(this);
  child_ = child;
  group_ = 0;
  auto output = std::make_shared<Output>();
  auto ended = std::make_shared<bool>(false);
  auto running = std::make_shared<bool>(false);
  const auto release = [this, child, ended] {
    *ended = true;
    if (child_ == child) child_ = nullptr;
    child->deleteLater();
  };
  // Read as it comes and kept only up to the bound: past it the client is stopped, and what it
  // still writes meanwhile is dropped unread.
  const auto take = [this, child, output] {
    const QByteArray out = child->readAllStandardOutput();
    const QByteArray err = child->readAllStandardError();
    if (output->end == Output::End::TooMuch) return;
    if (output->out.size() + output->err.size() + out.size() + err.size() > kMostOutput) {
      output->end = Output::End::TooMuch;
      if (child_ == child) GiveUp();
      return;
    }
    output->out += out;
    output->err += err;
  };
  connect(child, &QProcess::readyReadStandardOutput, this, take);
  connect(child, &QProcess::readyReadStandardError, this, take);
  connect(child, &QProcess::started, this, [this, child, running] {
    *running = true;
    if (child_ == child) group_ = child->processId();
  });
  connect(child, &QProcess::finished, this,
          [this, child, output, take, release](int code, QProcess::ExitStatus status) {
            take();
            if (output->end != Output::End::TooMuch) {
              output->end = status == QProcess::NormalExit ? Output::End::Exited : Output::End::Crashed;
              output->exitCode = status == QProcess::NormalExit ? code : -1;
            }
            // Whatever the client left running goes with it.
            if (child_ == child) KillGroup(group_);
            release();
          });
  connect(child, &QProcess::errorOccurred, this, [child, output, release](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    *output = Output{Output::End::Missing, -1, {}, child->errorString().toLocal8Bit()};
    release();
  });
  child->setProcessEnvironment(ClientEnvironment());
  // A group of its own, so that the client and anything it starts are stopped together. Out of
  // the program's group a Ctrl+C in its terminal no longer reaches the client, so the client
  // is bound to end with the program instead, however that ends.
  child->setChildProcessModifier([program = ::getpid()] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != program) ::_exit(127);
  });
  child->start(program, arguments, QIODevice::ReadOnly);
  const Wait::End end = wait.Until([ended] { return *ended; });
  if (started) *started = *running;
  switch (end) {
    case Wait::End::Done:
      return *output;
    case Wait::End::Late:
      if (why) *why = NoAnswerText();
      break;
    case Wait::End::Cancelled:
      if (why) why->clear();
      break;
  }
  // Given up: killed, and let go once it has ended, which it mostly has a moment later.
  GiveUp();
  Wait ending(nullptr, QString(), kEndingPatience, false);
  ending.Until([this] { return !child_; });
  return std::nullopt;
}

QString SystemPrinters::Failure(const QString& program, const Output& output, const QString& what) {
  switch (output.end) {
    case Output::End::Exited:
      return {};
    case Output::End::Missing:
      return MissingClientsText();
    case Output::End::Crashed:
      return QStringLiteral(
                 "The print service's program '%1' broke off while %2, so that cannot be done now. Please try again; "
                 "should it happen again, reinstalling the Debian package cups-client may help.")
          .arg(program, what);
    case Output::End::TooMuch:
      return QStringLiteral(
                 "The print service's program '%1' wrote more than a megabyte while %2, where a few lines are due, so "
                 "it was stopped: the print service seems to be broken. Restarting it (on Linux, CUPS) may help.")
          .arg(program, what);
  }
  return {};
}

std::optional<QString> SystemPrinters::Checkup(Wait& wait, QString* why) {
  // Whether a scheduler takes connections at all (-r), and whether it answers a plain request,
  // its list of jobs, soundly (-o).
  const std::optional<Output> state =
      Run(wait, QStringLiteral("lpstat"), {QStringLiteral("-r"), QStringLiteral("-o")}, why);
  if (!state) return std::nullopt;
  if (const QString failed = Failure(QStringLiteral("lpstat"), *state, QStringLiteral("asking after the print service"));
      !failed.isEmpty()) {
    return failed;
  }
  const QString said = QString::fromLocal8Bit(state->out.left(64)).section(u'\n', 0, 0).trimmed();
  if (said == QStringLiteral("scheduler is not running")) return NotRunningText();
  if (said != QStringLiteral("scheduler is running") || state->exitCode != 0) return UnreadableText();
  return QString();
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
  const auto fail = [why](const QString& text) -> Answer {
    if (why) *why = text;
    return std::nullopt;
  };
  const QString listing = QStringLiteral("listing the printers");
  Wait wait(owner, QStringLiteral("Asking the print service for its printers..."), ListPatience());
  const std::optional<Output> listed =
      Run(wait, QStringLiteral("lpstat"), {QStringLiteral("-d"), QStringLiteral("-e")}, why);
  if (!listed) return std::nullopt;
  if (const QString failed = Failure(QStringLiteral("lpstat"), *listed, listing); !failed.isEmpty()) return fail(failed);
  if (listed->exitCode != 0) {
    const QString complaint = Complaint(listed->err);
    return fail(QStringLiteral("The print service's program 'lpstat' failed while listing the printers (%1), so the "
                               "printers cannot be listed or used now. Please check that the print service (on "
                               "Linux, CUPS) is running, then try again.")
                    .arg(complaint.isEmpty() ? QStringLiteral("it gave no reason") : QStringLiteral("\"%1\"").arg(complaint)));
  }
  QString fallback;
  QList<PrinterOffer> printers;
  for (const QString& name : ParseDestinations(QString::fromLocal8Bit(listed->out), &fallback)) {
    printers.append({name, name == fallback, QPageSize(), {}});
  }
  if (printers.isEmpty()) {
    // lpstat lists none alike when no service runs, when one answered nonsense and when one
    // truly has no printer.
    const std::optional<QString> trouble = Checkup(wait, why);
    if (!trouble) return std::nullopt;
    if (!trouble->isEmpty()) return fail(*trouble);
    return printers;
  }
  const std::optional<PrinterOffer> chosen = papersOf ? Choose(*papersOf, printers) : std::nullopt;
  for (PrinterOffer& printer : printers) {
    if (papersOf && (!chosen || printer.name != chosen->name)) continue;
    const std::optional<Output> options = Run(
        wait, QStringLiteral("lpoptions"), {QStringLiteral("-p"), printer.name, QStringLiteral("-l")}, why);
    if (!options) return std::nullopt;
    if (const QString failed = Failure(QStringLiteral("lpoptions"), *options,
                                       QStringLiteral("reading the papers of the printer '%1'").arg(printer.name));
        !failed.isEmpty()) {
      return fail(failed);
    }
    // A printer that names no papers, or whose papers could not be read, is taken to have every one.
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
  bool started = false;
  const std::optional<Output> sent = Run(wait, QStringLiteral("lp"), LpArguments(job), &why, &started);
  const double seconds = SendingPatience().count() / 1000.0;
  const QString limit = QStringLiteral("%1 %2").arg(QLocale::c().toString(seconds),
                                                     seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
  if (!sent) {
    if (!why.isEmpty() && why != NoAnswerText()) return why;
    const bool late = !why.isEmpty();
    // A client that never ran cannot have handed anything over; once it runs, the pages may be
    // on their way, and only its own end would have said how far they went.
    if (!started) {
      return late ? QStringLiteral("The print program lp did not start within %1, so nothing was sent.").arg(limit)
                  : QStringLiteral("The print was cancelled before the pages were handed to the print service, so "
                                   "nothing was sent.");
    }
    return (late ? QStringLiteral("The print service has not confirmed the job for the printer '%1' within %2, so "
                                  "the program stopped waiting for it.")
                       .arg(job.printer, limit)
                 : QStringLiteral("The print was cancelled before the print service confirmed the job for the printer "
                                  "'%1'.")
                       .arg(job.printer)) +
           LookAtTheQueue();
  }
  switch (sent->end) {
    case Output::End::Exited:
      break;
    case Output::End::Missing:
      return MissingClientsText();
    case Output::End::Crashed:
      return QStringLiteral("The print program lp broke off before the print service confirmed the job for the "
                            "printer '%1'.")
                 .arg(job.printer) +
             LookAtTheQueue();
    case Output::End::TooMuch:
      return QStringLiteral("The print program lp wrote more than a megabyte where a line is due, so it was stopped "
                            "before the print service confirmed the job for the printer '%1'; the print service seems "
                            "to be broken.")
                 .arg(job.printer) +
             LookAtTheQueue();
  }
  if (sent->exitCode == 0) return {};
  // lp ended by itself, and withdrew any job it had begun and could not finish. It blames the
  // printer even where no service runs or the answer was nonsense, so the service is asked too
  // (within what is left of the job's limit).
  if (const std::optional<QString> trouble = Checkup(wait, nullptr); trouble && !trouble->isEmpty()) {
    return *trouble;
  }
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
    // "no system default destination", and any other sentence, is no printer's name; nor is
    // what holds characters CUPS keeps out of names (a client's output that is not a list). A
    // '/' stays: it parts a printer from an instance of it the user set up.
    if (std::any_of(line.begin(), line.end(), [](QChar c) {
          return c.isSpace() || !c.isPrint() || c == u'#' || c == u'?' || c == u'\'' || c == u'"' || c == u'\\';
        })) {
      continue;
    }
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
  // Each name looked up once, in the order first named: a broken service may repeat one
  // without end, and the window waits while this reads.
  QSet<QStringView> seen;
  for (QStringView line : QStringView(lpoptions).tokenize(u'\n')) {
    if (!line.startsWith(u"PageSize/")) continue;
    const qsizetype colon = line.indexOf(u": ");
    if (colon < 0) continue;
    for (QStringView name : line.mid(colon + 2).tokenize(u' ', Qt::SkipEmptyParts)) {
      const bool isOwn = name.startsWith(u'*');
      if (isOwn) name = name.mid(1);
      const bool first = !seen.contains(name);
      if (!first && !isOwn) continue;
      seen.insert(name);
      const auto id = known.constFind(name.toString());
      if (id == known.constEnd()) continue;
      if (isOwn && own) *own = QPageSize(*id);
      if (first) papers.append(QPageSize(*id));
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
