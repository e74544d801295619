// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemPrinters.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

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

QList<PrinterOffer> FromPrintService() {
  QList<PrinterOffer> printers;
  // Both calls go to the print service; nothing of an earlier answer is kept.
  const QString fallback = QPrinterInfo::defaultPrinterName();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    PrinterOffer printer{info.printerName(), info.isDefault() || info.printerName() == fallback,
                         info.defaultPageSize(), Distinct(info.supportedPageSizes())};
    printer.paper = SystemPrinters::PaperOf(printer, printer.paper).value_or(printer.paper);
    printers.append(printer);
  }
  return printers;
}

SystemPrinters::Source& Installed() {
  static SystemPrinters::Source source;
  return source;
}

std::chrono::milliseconds& Patience() {
  static std::chrono::milliseconds patience = SystemPrinters::kPatience;
  return patience;
}

std::atomic<int> asking{0};

// What a worker hands over: written once by the worker, read by the window's thread.
struct Pending {
  std::mutex lock;
  bool done = false;
  QList<PrinterOffer> printers;
};

// How long the wait goes unannounced: a print service that answers at all mostly does so by then.
constexpr int kQuietWaitMs = 400;

}  // namespace

QString SystemPrinters::NoAnswerText() {
  return QStringLiteral(
      "The print service does not answer, so the printers cannot be listed or used now. Please check that it is "
      "running (on Linux, CUPS) and that a network print server is reachable, then try again.");
}

QList<PrinterOffer> SystemPrinters::List() { return Installed() ? Installed()() : FromPrintService(); }

void SystemPrinters::SetSource(Source source) { Installed() = std::move(source); }

void SystemPrinters::SetPatience(std::chrono::milliseconds patience) {
  Patience() = patience.count() > 0 ? patience : kPatience;
}

void SystemPrinters::Ask(QObject* context, std::function<void(const Answer&)> answered) {
  auto pending = std::make_shared<Pending>();
  const Source source = Installed() ? Installed() : Source(FromPrintService);
  // A worker held by a silent print service is left to it: it owns nothing but its share of
  // `pending`, and the process may end while it waits.
  ++asking;
  std::thread([pending, source] {
    QList<PrinterOffer> printers = source();
    {
      const std::lock_guard<std::mutex> hold(pending->lock);
      pending->printers = std::move(printers);
      pending->done = true;
    }
    --asking;
  }).detach();
  auto* poll = new QTimer(context);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  const qint64 patience = Patience().count();
  QObject::connect(poll, &QTimer::timeout, context, [poll, pending, clock, patience, answered = std::move(answered)] {
    Answer answer;
    {
      const std::lock_guard<std::mutex> hold(pending->lock);
      if (pending->done) {
        answer = pending->printers;
      } else if (clock->elapsed() < patience) {
        return;
      }
    }
    poll->stop();
    poll->deleteLater();
    answered(answer);
  });
  poll->start(10);
}

SystemPrinters::Answer SystemPrinters::AskAndWait(QWidget* owner) {
  QEventLoop loop;
  Answer answer;
  bool over = false;
  QObject context;
  Ask(&context, [&](const Answer& given) {
    answer = given;
    over = true;
    loop.quit();
  });
  // The window holds the keys and clicks while the service is asked, so no second command
  // starts meanwhile; it shows only when the answer is slow.
  QProgressDialog waiting(QStringLiteral("Asking the print service for its printers..."), QString(), 0, 0, owner);
  waiting.setWindowTitle(QStringLiteral("Printers"));
  waiting.setCancelButton(nullptr);
  waiting.setWindowModality(Qt::ApplicationModal);
  waiting.setMinimumDuration(kQuietWaitMs);
  waiting.setValue(0);
  if (!over) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return answer;
}

int SystemPrinters::StillAsking() { return asking.load(); }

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
