// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QObject;
class QPrinter;
class QWidget;

// One printer the machine offers: its name, whether it is the default, its own paper and the
// papers it takes.
struct PrinterOffer {
  QString name;
  bool isDefault = false;
  QPageSize paper;
  QList<QPageSize> papers;
};

// The printers of the machine, asked of the print service afresh at every call and never kept,
// so that a printer added, or a default changed, while the program runs is offered at the
// next printer setup or print. The windows ask off their own thread (Ask, AskAndWait): a print
// service that takes the connection and never answers holds a worker, never a window.
class SystemPrinters {
 public:
  using Source = std::function<QList<PrinterOffer>()>;
  // The printers, or nothing when the print service did not answer in time.
  using Answer = std::optional<QList<PrinterOffer>>;

  // How long a window waits for the print service before it says that it does not answer.
  static constexpr std::chrono::milliseconds kPatience{5000};
  // What the user is told then.
  static QString NoAnswerText();

  // The printers now, the default among them marked. Asks on the calling thread and waits as
  // long as the print service takes: for workers and tools, never for a window.
  static QList<PrinterOffer> List();
  // Asks for the printers on a thread of its own and calls `answered` on the window's thread
  // with them, or with nothing once `patience` has passed without an answer; never when
  // `context` has gone first. A late answer is dropped.
  static void Ask(QObject* context, std::function<void(const Answer&)> answered);
  // Ask, the windows kept painted meanwhile; past a moment a small window over `owner` says
  // that the print service is being asked.
  static Answer AskAndWait(QWidget* owner);
  // Another patience (tests); zero gives back kPatience.
  static void SetPatience(std::chrono::milliseconds patience);
  // The workers still waiting for the print service, answered in time or not.
  static int StillAsking();
  // Stands another list in for the print service's (tests); an empty source gives it back.
  static void SetSource(Source source);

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
};
