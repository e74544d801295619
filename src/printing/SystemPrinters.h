// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

class QProcess;
class QWidget;

// One printer the machine offers: its name, whether it is the default, its own paper and the
// papers it takes.
struct PrinterOffer {
  QString name;
  bool isDefault = false;
  QPageSize paper;
  QList<QPageSize> papers;
};

// The print service of the machine (CUPS), asked through its own command-line clients (lpstat,
// lpoptions, lp) run as child processes, so that no call of the program itself can hang on it.
// Each request waits with the window's event loop turning, quietly for a moment and then under
// a small window with Cancel, and ends at its limit with the child killed. One child runs at a
// time: while one that was given up has not yet ended, nothing more is asked and the user is
// told that the service still does not answer. The printers are asked afresh at every request,
// so a printer added, or a default changed, while the program runs is offered at the next one.
class SystemPrinters : public QObject {
  Q_OBJECT

 public:
  using Source = std::function<QList<PrinterOffer>()>;
  // The printers, or nothing when the print service did not answer.
  using Answer = std::optional<QList<PrinterOffer>>;

  // How long a window waits for the printer list before it says that the service does not answer.
  static constexpr std::chrono::milliseconds kPatience{5000};
  // How long a job may take to reach the print service before it is given up.
  static constexpr std::chrono::milliseconds kSendingPatience{30000};
  // How long a wait goes unannounced: a print service that answers at all mostly does so by then.
  static constexpr std::chrono::milliseconds kQuietWait{500};
  // The most a client may write: a real machine's printers or papers take a few kilobytes, so a
  // client past this speaks for a broken service and is stopped.
  static constexpr qint64 kMostOutput = 1 << 20;

  // What the user is told when the service does not answer, and when an earlier request it did
  // not answer has not yet ended.
  static QString NoAnswerText();
  static QString StillAskingText();
  // What the user is told when no print service runs or can be reached; when it answered
  // something that is no list of printers; and when its clients are not installed.
  static QString NotRunningText();
  static QString UnreadableText();
  static QString MissingClientsText();

  // The service of this run of the program, owned by the application object.
  static SystemPrinters& Shared();

  // The printers now, the default marked, and the papers of each; with `papersOf` set, only
  // of the printer Choose picks for that kept name (the one a print goes to). An empty list only
  // when a running service answered that it has no printer. Nothing when the service is not
  // there, did not answer in time or soundly, its clients are missing or failed, it was still
  // busy or the user cancelled; `why` then says which (empty after a cancel).
  Answer AskAndWait(QWidget* owner, const std::optional<QString>& papersOf = std::nullopt, QString* why = nullptr);

  // A print job: a PDF file of the pages, laid out on the paper and in the orientation given.
  struct Job {
    QString printer;
    QString title;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    QString file;
  };
  // The arguments of lp for the job.
  static QStringList LpArguments(const Job& job);
  // Hands the job to the print service; empty when it took it, else what is known of the job, in
  // words for the user: refused, never handed over, or handed over as far as the service may
  // have taken it without confirming it. Nothing is sent again after a failure.
  QString Send(QWidget* owner, const Job& job);

  // True while a request waits, or a child given up has not ended yet.
  bool Busy() const;
  // The children of the service still running: at most one.
  int Running() const;

  // Other limits (tests); zero gives back the program's own.
  static void SetPatience(std::chrono::milliseconds list, std::chrono::milliseconds sending = {});
  // Stands another list in for the print service's (tests); an empty source gives it back.
  static void SetSource(Source source);
  // Decides when a request's limit has passed, in place of the clock (tests, so that a limit
  // passes at a known point of the exchange however busy the machine); an empty function gives
  // back the clock. The limit's length still names it in what the user is told.
  static void SetLimitPassed(std::function<bool()> passed);

  // What lpstat -d -e writes: the default's name (empty for none) and the printers' names.
  static QStringList ParseDestinations(const QString& lpstat, QString* defaultName);
  // What lpoptions -l writes: the papers of the printer (each sheet once, under the name every
  // printer knows) and its own paper (invalid when it names none).
  static QList<QPageSize> ParsePapers(const QString& lpoptions, QPageSize* own);

  // The printer of the user's prints among `printers`: the one kept, while the machine still
  // has it; otherwise the default; otherwise the first; none when there is none.
  static std::optional<PrinterOffer> Choose(const QString& kept, const QList<PrinterOffer>& printers);
  // Where a print goes: the printer (see Choose), the paper it prints on, and what the user is
  // to hear about it: empty when the print goes as chosen.
  struct Target {
    PrinterOffer printer;
    QPageSize paper;
    QString notice;
  };
  // The target of a print among `printers`: the `kept` printer, else the default; on the
  // `wanted` paper where that printer has it (an invalid one: none chosen), else on its own.
  // Nothing when there is no printer.
  static std::optional<Target> Aim(const QString& kept, const QPageSize& wanted, const QList<PrinterOffer>& printers);
  // The paper of `printer` that is `wanted`, as the printer names it; nothing when it has no
  // such paper. A printer that names no papers is taken to have every one.
  static std::optional<QPageSize> PaperOf(const PrinterOffer& printer, const QPageSize& wanted);

  ~SystemPrinters() override;

 private:
  class Wait;
  // How a client ended, and what it wrote (at most kMostOutput of it).
  struct Output {
    enum class End { Exited, Crashed, Missing, TooMuch };
    End end = End::Exited;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
  };
  // A client that ended otherwise than by exiting with what it had to say, in words for the user
  // (`what` names what was asked); empty when it exited.
  static QString Failure(const QString& program, const Output& output, const QString& what);
  // What is wrong with the print service, in words for the user: it is not there, or it answers
  // unsoundly; empty when it answers soundly. Nothing when the wait ended first (`why` says so).
  std::optional<QString> Checkup(Wait& wait, QString* why);
  explicit SystemPrinters(QObject* parent);
  // Runs one client to its end within the wait, in a process group of its own; nothing when it
  // did not end in time, was cancelled, or another child still runs (`why` says which).
  // `started` tells whether the client was running, so may have reached the service.
  std::optional<Output> Run(Wait& wait, const QString& program, const QStringList& arguments, QString* why,
                            bool* started = nullptr);
  // Kills the child given up with all it started; it is let go once it has ended.
  void GiveUp();

  QPointer<QProcess> child_;
  // The process group of the child, which outlives a client that leaves children behind.
  qint64 group_ = 0;
  bool waiting_ = false;
};
