// SPDX-License-Identifier: GPL-3.0-or-later
// The print services the printing tests stand up for themselves, proved with the CUPS clients
// alone: a cupsd of the test's own with CUPS-PDF queues on A4 and Letter, and the stand-in in
// front of it that passes or stalls after the printer list.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "support/PdfSheets.h"
#include "support/PrintServiceStandIn.h"
#include "support/PrivateCups.h"
#include "support/WaitUntil.h"

namespace {

struct ClientRun {
  int status = -1;
  QString output;
};

// Runs a CUPS client against whatever CUPS_SERVER names now, to its end.
ClientRun Client(const QString& program, const QStringList& arguments) {
  ClientRun run;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(-1)) {
    run.output = program + QStringLiteral(" could not be run: ") + process.errorString();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = QString::fromUtf8(process.readAll());
  return run;
}

// A one-page PDF on A5, so that either queue has to fit it to its own paper.
QString SmallPdf(const QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("page.pdf"));
  QPdfWriter writer(file);
  writer.setPageSize(QPageSize(QPageSize::A5));
  QPainter painter(&writer);
  painter.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
  painter.drawText(QRect(0, 0, writer.width(), writer.height() / 2), Qt::AlignCenter, QStringLiteral("Rasi chart"));
  return file;
}

TEST(PrivateCups, PrintsOnEachQueuesPaperWithTheJobsTitle) {
  PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why().toStdString();
  const PrintServiceStandIn proxy(PrintServiceStandIn::Pass(cups.Socket()));
  ASSERT_TRUE(proxy.Listening());

  const ClientRun list = Client(QStringLiteral("lpstat"), {QStringLiteral("-e")});
  EXPECT_EQ(list.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), (QStringList{PrivateCups::kA4, PrivateCups::kLetter}));
  EXPECT_TRUE(Client(QStringLiteral("lpstat"), {QStringLiteral("-d")}).output.contains(PrivateCups::kA4));

  QTemporaryDir dir;
  const QString pdf = SmallPdf(dir);
  struct Case {
    QString queue;
    QString title;
    QSizeF sheet;  // mm
  };
  const Case cases[] = {{PrivateCups::kA4, QStringLiteral("Horoscope of Asha Rao"), QSizeF(210, 297)},
                        {PrivateCups::kLetter, QStringLiteral("Horoscope of John Smith"), QSizeF(215.9, 279.4)}};
  for (const Case& c : cases) {
    const ClientRun sent = Client(QStringLiteral("lp"), {QStringLiteral("-d"), c.queue, QStringLiteral("-t"), c.title, pdf});
    ASSERT_EQ(sent.status, 0) << sent.output.toStdString();
  }
  for (const Case& c : cases) {
    const std::optional<PrivateCups::Job> job = cups.WaitForJob(c.title);
    ASSERT_TRUE(job) << c.title.toStdString() << ' ' << cups.Failure().toStdString();
    EXPECT_EQ(job->printer, c.queue);
    EXPECT_EQ(job->media, QStringLiteral("-")) << "no paper was asked for";
    ASSERT_FALSE(job->pdf.isEmpty()) << c.title.toStdString();
    const QList<SheetInk> sheets = InkOfSheets(job->pdf, 30);
    ASSERT_EQ(sheets.size(), 1) << job->pdf.toStdString();
    EXPECT_NEAR(sheets[0].sheet.width(), c.sheet.width(), 1.5) << c.queue.toStdString();
    EXPECT_NEAR(sheets[0].sheet.height(), c.sheet.height(), 1.5) << c.queue.toStdString();
    EXPECT_FALSE(sheets[0].ink.isEmpty()) << "the page came out blank";
  }
  // Everything went through the stand-in, one connection a command.
  EXPECT_EQ(proxy.Connections(), 4);

  // A job's paper and orientation are what it asked for; a removed queue takes no more jobs.
  const QString landscape = QStringLiteral("Landscape");
  ASSERT_EQ(Client(QStringLiteral("lp"), {QStringLiteral("-d"), PrivateCups::kA4, QStringLiteral("-t"), landscape,
                                          QStringLiteral("-o"), QStringLiteral("media=Letter"), QStringLiteral("-o"),
                                          QStringLiteral("orientation-requested=4"), pdf})
                .status,
            0);
  const std::optional<PrivateCups::Job> turned = cups.WaitForJob(landscape);
  ASSERT_TRUE(turned) << cups.Failure().toStdString();
  EXPECT_EQ(turned->media, QStringLiteral("Letter"));
  EXPECT_EQ(turned->orientation, QStringLiteral("4"));
  ASSERT_TRUE(cups.RemoveQueue(PrivateCups::kLetter));
  EXPECT_EQ(Client(QStringLiteral("lpstat"), {QStringLiteral("-e")}).output.trimmed(), PrivateCups::kA4);
  EXPECT_NE(Client(QStringLiteral("lp"), {QStringLiteral("-d"), PrivateCups::kLetter, pdf}).status, 0);
}

// A document its filters cannot read (a PDF's first line over noise): the scheduler stops the
// job, and a wait for it ends then rather than at its limit, quoting the scheduler's reason.
TEST(PrivateCups, AJobItsFiltersFailEndsTheWaitWithTheSchedulersReason) {
  PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why().toStdString();
  QTemporaryDir dir;
  QFile broken(dir.filePath(QStringLiteral("broken.pdf")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("%PDF-1.4\n" + QByteArray(4096, '\x9c') + "\n%%EOF\n");
  broken.close();
  EXPECT_TRUE(cups.Failure().isEmpty()) << cups.Failure().toStdString();

  const QString title = QStringLiteral("Unreadable");
  const ClientRun sent =
      Client(QStringLiteral("lp"), {QStringLiteral("-d"), PrivateCups::kA4, QStringLiteral("-t"), title, broken.fileName()});
  ASSERT_EQ(sent.status, 0) << sent.output.toStdString();
  // The wait ends on the failed job; its bound only tells a hang from an end.
  EXPECT_FALSE(cups.WaitForJob(title).has_value());
  const QString failure = cups.Failure();
  EXPECT_TRUE(failure.contains(QStringLiteral("[Job 1] Job stopped")) || failure.contains(QStringLiteral("[Job 1] Job aborted")))
      << failure.toStdString();
  // The filters' own errors come with the line that ended the job.
  EXPECT_GE(failure.count(QStringLiteral("[Job 1] ")), 2) << failure.toStdString();
  EXPECT_TRUE(cups.WaitForJobs(1).empty());
}

TEST(PrivateCups, AStandInThatAnswersTheListThenStallsHoldsTheJob) {
  PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why().toStdString();
  const PrintServiceStandIn proxy(PrintServiceStandIn::AnswerThenHold(cups.Socket(), 2));
  QTemporaryDir dir;
  const QString pdf = SmallPdf(dir);

  EXPECT_TRUE(Client(QStringLiteral("lpstat"), {QStringLiteral("-e")}).output.contains(PrivateCups::kLetter));
  EXPECT_TRUE(Client(QStringLiteral("lpstat"), {QStringLiteral("-d")}).output.contains(PrivateCups::kA4));
  // lp waits on the held connection, however long it took to come there.
  QProcess lp;
  lp.setProcessChannelMode(QProcess::MergedChannels);
  lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), PrivateCups::kA4, pdf});
  // QProcess tells the start through its event loop, which a busy machine may turn only after
  // lp has reached the stand-in: the state is read once the start is known.
  ASSERT_TRUE(lp.waitForStarted(-1)) << lp.errorString().toStdString();
  WaitUntil([&proxy, &lp] { return proxy.Held() == 1 || lp.state() == QProcess::NotRunning; });
  EXPECT_EQ(proxy.Held(), 1);
  EXPECT_EQ(lp.state(), QProcess::Running) << lp.readAll().toStdString();
  lp.kill();
  lp.waitForFinished(-1);
  QString jobs;
  EXPECT_EQ(cups.Client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &jobs), 0);
  EXPECT_TRUE(jobs.isEmpty()) << "a held job reached the scheduler: " << jobs.toStdString();
}

}  // namespace
