// SPDX-License-Identifier: GPL-3.0-or-later
// A CUPS scheduler of the test's own: cupsd with a configuration, spool, cache, state and logs
// in a fresh folder under the machine's temporary folder, listening on a unix socket there and
// nowhere else, with CUPS-PDF queues whose PDFs land in that folder. cupsd runs its filters as
// the user lp, so every folder on the way there must let others through: the build tree may
// lie in a home only its owner can enter (Debian's /root is such). While it lives, CUPS_SERVER names its
// socket and CUPS_SERVERROOT its configuration, so every CUPS client the test starts talks to
// it and reads none of the machine's client.conf or PPDs (as root, lpoptions reads a queue's
// PPD straight from CUPS_SERVERROOT instead of asking the scheduler).
//
// It starts only as root (cupsd runs filters as lp and backends as root) and with the Debian
// packages cups, cups-client and printer-driver-cups-pdf; where it cannot, Running() is false
// and Why() says what was missing, for GTEST_SKIP().
//
// CUPS-PDF reads /etc/cups/cups-pdf.conf only, but every setting of it may also come from the
// queue's PPD as an option's default. Each queue's PPD therefore names the output, spool, log
// and temporary folders, and cupsd is started in this folder: the PPD's parser drops what
// follows a '/', so the folders are named relative to the working directory the backend
// inherits, and exist before the first job (CUPS-PDF cannot make a folder without a '/').
#pragma once

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include "support/RunFolder.h"
#include "support/ScopedVariable.h"

class PrivateCups {
 public:
  // A job the scheduler finished, as its page log and its PDF say.
  struct Job {
    int id = 0;
    QString printer;
    QString title;
    // "-" where the job named none, so the queue's default paper was used.
    QString media;
    // The IPP orientation-requested value ("3" portrait, "4" landscape), "-" where none.
    QString orientation;
    int copies = 0;
    // The PDF CUPS-PDF wrote, empty if it wrote none.
    QString pdf;
  };

  // The two queues every instance has, one on each paper; the first is the default.
  static inline const QString kA4 = QStringLiteral("PDF-A4");
  static inline const QString kLetter = QStringLiteral("PDF-Letter");

  PrivateCups() {
    if (geteuid() != 0) {
      why_ = QStringLiteral("a private cupsd needs root (it runs the CUPS-PDF backend as root)");
      return;
    }
    cupsd_ = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    lpadmin_ = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (cupsd_.isEmpty()) {
      why_ = QStringLiteral("no cupsd (Debian package cups)");
      return;
    }
    if (lpadmin_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty()) {
      why_ = QStringLiteral("no lpadmin or lp (Debian package cups-client)");
      return;
    }
    if (!QFile::exists(QString::fromLatin1(kBackend)) || !QFile::exists(QString::fromLatin1(kPpd))) {
      why_ = QStringLiteral("no CUPS-PDF (Debian package printer-driver-cups-pdf)");
      return;
    }
    const QString parent = FolderOpenToFilters();
    if (parent.isEmpty()) return;
    dir_.emplace(parent, QStringLiteral("vantrel-cupsd-"));
    if (!dir_->IsValid()) {
      why_ = QStringLiteral("no folder for cupsd could be made in ") + parent;
      return;
    }
    socket_ = QFile::encodeName(Path(QStringLiteral("cups.sock")));
    if (socket_.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
      why_ = QStringLiteral("the build folder's path is too long for a unix socket: ") + QFile::decodeName(socket_);
      return;
    }
    if (!Configure() || !Start()) return;
    cupsServer_.emplace("CUPS_SERVER", socket_);
    cupsServerRoot_.emplace("CUPS_SERVERROOT", QFile::encodeName(Path(QStringLiteral("root"))));
    if (!AddQueue(kA4, QStringLiteral("A4")) || !AddQueue(kLetter, QStringLiteral("Letter")) || !SetDefault(kA4)) {
      if (why_.isEmpty()) why_ = QStringLiteral("lpadmin could not add the queues");
      return;
    }
    running_ = true;
  }

  ~PrivateCups() {
    if (scheduler_.state() != QProcess::NotRunning) {
      // cupsd stops its jobs' filters and backends on SIGTERM.
      scheduler_.terminate();
      if (!scheduler_.waitForFinished(5000)) {
        scheduler_.kill();
        scheduler_.waitForFinished(2000);
      }
    }
  }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Whether cupsd answers with both queues in place.
  bool Running() const { return running_; }
  // Why it does not, for the test's skip message.
  const QString& Why() const { return why_; }
  // The scheduler's own socket, what CUPS_SERVER names while this lives.
  const QByteArray& Socket() const { return socket_; }
  // The folder the PDFs land in.
  QString OutputFolder() const { return Path(QStringLiteral("out")); }

  // Adds a CUPS-PDF queue with `paper` ("A4", "Letter", or another PageSize of CUPS-PDF's PPD)
  // as its default paper, enabled and accepting jobs.
  bool AddQueue(const QString& name, const QString& paper) {
    QFile source(QString::fromLatin1(kPpd));
    if (!source.open(QIODevice::ReadOnly)) return false;
    QByteArray ppd;
    const QByteArray size = paper.toLatin1();
    for (QByteArray line : source.readAll().split('\n')) {
      for (const char* option : {"PageSize", "PageRegion", "ImageableArea", "PaperDimension"}) {
        if (line.startsWith(QByteArray("*Default") + option + ':')) line = QByteArray("*Default") + option + ": " + size;
      }
      // The file is named after the job's title, not a title found inside the document.
      if (line.startsWith("*DefaultTitlePref:")) line = "*DefaultTitlePref: 1";
      ppd += line + '\n';
    }
    struct Setting {
      const char* key;
      const char* folder;
    };
    for (const Setting& s : {Setting{"Out", "out"}, Setting{"AnonDirName", "out"}, Setting{"Spool", "pdf-spool"},
                             Setting{"Log", "log"}, Setting{"GSTmp", "tmp"}, Setting{"Grp", "lp"}}) {
      ppd += QByteArray("*OpenUI *") + s.key + ": PickOne\n*Default" + s.key + ": " + s.folder + "\n*" + s.key + ' ' +
             s.folder + ": \"\"\n*CloseUI: *" + s.key + '\n';
    }
    const QString file = Path(QStringLiteral("ppd-") + name + QStringLiteral(".ppd"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(ppd) != ppd.size()) return false;
    out.close();
    return Admin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                  QStringLiteral("-P"), file});
  }
  // Deletes a queue, as an administrator removing a printer would.
  bool RemoveQueue(const QString& name) { return Admin({QStringLiteral("-x"), name}); }
  // Makes `name` the scheduler's default printer.
  bool SetDefault(const QString& name) { return Admin({QStringLiteral("-d"), name}); }

  // The jobs finished so far, oldest first.
  std::vector<Job> CompletedJobs() const {
    std::vector<Job> jobs;
    const QByteArray errors = Read(QStringLiteral("log/error_log"));
    // PageLogFormat below: id|printer|page|media|orientation|copies|title, one "total" line a job.
    for (const QByteArray& line : Read(QStringLiteral("log/page_log")).split('\n')) {
      const QList<QByteArray> fields = line.split('|');
      if (fields.size() < 7 || fields[2] != "total") continue;
      const int id = fields[0].toInt();
      if (!errors.contains("[Job " + QByteArray::number(id) + "] Job completed.")) continue;
      Job job{id, QString::fromUtf8(fields[1]), QString::fromUtf8(fields.mid(6).join('|')),
              QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4]), fields[5].toInt(), {}};
      // CUPS-PDF names the file after the title it cleaned up, and ends it with the job's number.
      const QString suffix = QStringLiteral("-job_%1.pdf").arg(id);
      for (QDirIterator it(OutputFolder(), QDir::Files); it.hasNext();) {
        const QString path = it.next();
        if (path.endsWith(suffix)) job.pdf = path;
      }
      jobs.push_back(job);
    }
    return jobs;
  }

  // What the scheduler's log says of the first job it ended without output (stopped by its
  // filters, aborted, or held for an error; not one a client cancelled): the job, the line that ended it and the errors and
  // warnings it logged for it. Empty while every job has completed or is still under way.
  QString Failure() const {
    const QList<QByteArray> lines = Read(QStringLiteral("log/error_log")).split('\n');
    static const QRegularExpression ended(QStringLiteral(R"(\[Job (\d+)\] Job (stopped|aborted|canceled|held)\b)"));
    for (const QByteArray& line : lines) {
      const QRegularExpressionMatch end = ended.match(QString::fromUtf8(line));
      if (!end.hasMatch()) continue;
      const QByteArray tag = "[Job " + end.captured(1).toLatin1() + "] ";
      QStringList said;
      for (const QByteArray& other : lines) {
        // Each line begins with its level: E error, W warning, I information and so on.
        if (other.contains(tag) && (other.startsWith("E ") || other.startsWith("W ") || other == line)) {
          said << QString::fromUtf8(other.mid(other.indexOf(tag)));
        }
      }
      constexpr qsizetype kMostLines = 12;
      if (said.size() > kMostLines) said = said.mid(said.size() - kMostLines);
      return QStringLiteral("the scheduler ended job %1 without output; its log says:\n  ").arg(end.captured(1)) +
             said.join(QStringLiteral("\n  "));
    }
    return {};
  }

  // Waits for a job titled `title` to be finished, and gives it; none, at once, when the
  // scheduler ends a job without output (Failure() says why). A job that does neither is a
  // hang, which CTest's time limit tells.
  std::optional<Job> WaitForJob(const QString& title) const {
    std::optional<Job> titled;
    Wait([&] {
      for (const Job& job : CompletedJobs()) {
        if (job.title == title) titled = job;
      }
      return titled.has_value();
    });
    return titled;
  }

  // Waits for `count` jobs in all to be finished, and gives those finished; stops at once when
  // the scheduler ends a job without output (Failure() says why).
  std::vector<Job> WaitForJobs(std::size_t count) const {
    std::vector<Job> jobs;
    Wait([&] {
      jobs = CompletedJobs();
      return jobs.size() >= count;
    });
    return jobs;
  }

  // Runs a CUPS client against the scheduler itself, past any stand-in in front of it, to its
  // end, and gives its exit status (-1 when it could not run or crashed) and output.
  int Client(const QString& program, const QStringList& arguments, QString* output = nullptr) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), QFile::decodeName(socket_));
    environment.insert(QStringLiteral("CUPS_SERVERROOT"), Path(QStringLiteral("root")));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1)) {
      if (output) *output = process.errorString();
      return -1;
    }
    if (output) *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

 private:
  static constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
  static constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

  QString Path(const QString& below) const { return dir_->FilePath(below); }

  // Looks at the scheduler's logs every 50 ms, the window's events handled in between, until
  // `done` or a failed job.
  template <typename Done>
  void Wait(Done done) const {
    while (!done() && Failure().isEmpty()) {
      QCoreApplication::processEvents();
      QThread::msleep(50);
    }
  }

  // The machine's temporary folder, or /tmp where that one lies behind a folder that others may
  // not pass; empty, with the reason in why_, where neither will do.
  QString FolderOpenToFilters() {
    QStringList closed;
    for (const QString& candidate : {RunFolder::SystemTemporary(), QStringLiteral("/tmp")}) {
      const QString shut = FirstClosedFolder(candidate);
      if (shut.isEmpty()) return candidate;
      closed << candidate + QStringLiteral(" (") + shut + QStringLiteral(" lets only its owner in)");
    }
    why_ = QStringLiteral("cupsd's filters run as lp and could not reach a folder in ") +
           closed.join(QStringLiteral(" or "));
    return {};
  }

  // The first folder along `path`, from the root down, that is missing or that others may not
  // pass through; empty when there is none.
  static QString FirstClosedFolder(const QString& path) {
    QString walked;
    const QStringList parts = QDir::cleanPath(QDir(path).absolutePath()).split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i <= parts.size(); ++i) {
      walked = QStringLiteral("/") + parts.mid(0, i).join(u'/');
      struct stat about {};
      if (stat(QFile::encodeName(walked).constData(), &about) != 0 || !S_ISDIR(about.st_mode) ||
          (about.st_mode & S_IXOTH) == 0) {
        return walked;
      }
    }
    return {};
  }

  QByteArray Read(const QString& below) const {
    QFile file(Path(below));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  bool Write(const QString& below, const QByteArray& text) {
    QFile file(Path(below));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  }

  bool Configure() {
    // Filters run as lp and must reach the spool below this folder.
    QFile::setPermissions(dir_->Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* folder : {"root", "spool", "spool/tmp", "cache", "state", "log", "out", "pdf-spool", "tmp"}) {
      if (!QDir(dir_->Path()).mkpath(QString::fromLatin1(folder))) {
        why_ = QStringLiteral("cannot make the folders of cupsd in ") + dir_->Path();
        return false;
      }
    }
    const QByteArray here = QFile::encodeName(dir_->Path());
    // No network, no browsing, no web pages; every client on the socket may do anything, and
    // sees every job's title.
    const QByteArray conf = "Listen " + socket_ +
                            "\n"
                            "LogLevel info\n"
                            "PageLogFormat %j|%p|%P|%{media}|%{orientation-requested}|%{copies}|%{job-name}\n"
                            "Browsing No\n"
                            "BrowseLocalProtocols none\n"
                            "WebInterface No\n"
                            "DefaultAuthType None\n"
                            "ErrorPolicy abort-job\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n"
                            "  JobPrivateAccess all\n  JobPrivateValues none\n"
                            "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                            "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                            "</Policy>\n";
    const QByteArray files = "ServerRoot " + here + "/root\nRequestRoot " + here + "/spool\nTempDir " + here +
                             "/spool/tmp\nCacheDir " + here + "/cache\nStateDir " + here + "/state\nErrorLog " + here +
                             "/log/error_log\nAccessLog " + here + "/log/access_log\nPageLog " + here +
                             "/log/page_log\nPrintcap " + here + "/state/printcap\n";
    if (!Write(QStringLiteral("root/cupsd.conf"), conf) || !Write(QStringLiteral("root/cups-files.conf"), files)) {
      why_ = QStringLiteral("cannot write the configuration of cupsd in ") + dir_->Path();
      return false;
    }
    return true;
  }

  bool Start() {
    scheduler_.setWorkingDirectory(dir_->Path());
    // A test that crashes or is killed takes its scheduler with it, rather than leaving it to
    // run on with nobody to stop it (the signal follows the thread that started it: the
    // test's main thread).
    scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.setStandardOutputFile(Path(QStringLiteral("log/cupsd.out")));
    scheduler_.start(cupsd_, {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("root/cupsd.conf")),
                                  QStringLiteral("-s"), Path(QStringLiteral("root/cups-files.conf"))});
    if (!scheduler_.waitForStarted(-1)) {
      why_ = QStringLiteral("cupsd did not start: ") + scheduler_.errorString();
      return false;
    }
    // Until it listens or ends, however slowly a busy machine brings it up: a scheduler that
    // does neither is a hang, which CTest's time limit tells.
    for (;;) {
      if (Answers()) return true;
      if (scheduler_.waitForFinished(50)) {
        why_ = QStringLiteral("cupsd stopped at its start: ") +
               QString::fromUtf8(Read(QStringLiteral("log/cupsd.out")) + Read(QStringLiteral("log/error_log")).right(2000));
        return false;
      }
    }
  }

  bool Answers() const {
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    if (probe < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.constData(), sizeof(address.sun_path) - 1);
    const bool answered = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return answered;
  }

  bool Admin(const QStringList& arguments) {
    QString output;
    if (Client(lpadmin_, arguments, &output) == 0) return true;
    why_ = QStringLiteral("lpadmin ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") + output;
    return false;
  }

  QString cupsd_;
  QString lpadmin_;
  QString why_;
  bool running_ = false;
  std::optional<RunFolder> dir_;
  QByteArray socket_;
  QProcess scheduler_;
  std::optional<ScopedVariable> cupsServer_;
  std::optional<ScopedVariable> cupsServerRoot_;
};
