// SPDX-License-Identifier: GPL-3.0-or-later
// The test programs' listener for fatal failures (support/TestMain.cpp), tried in a run of this
// program of its own: the failure is planted there, and the run's output and end are read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

const char* const kPlant = "VANTREL_PLANT_FATAL_FAILURE";

// A helper's ASSERT, which by GoogleTest's own rule returns from the helper only.
void FailFatally() {
  ASSERT_TRUE(false) << "planted fatal failure";
}

void Say(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

// A helper that checks at its end: its ASSERT throws out of a destructor, which ends the program.
struct ChecksAtItsEnd {
  ~ChecksAtItsEnd() { FailFatally(); }
};

// The planted runs. Each says "past" where the test stands after the failure.
void Plant(const QByteArray& where) {
  if (where == "helper") {
    FailFatally();
    Say("past the helper");
  } else if (where == "qwait") {
    bool fired = false;
    QTimer::singleShot(0, [&fired] {
      fired = true;
      FailFatally();
    });
    // qWaitFor gives up after its own time; a busy machine only makes it try again.
    while (!QTest::qWaitFor([&fired] { return fired; })) {
    }
    Say("past qWait");
  } else if (where == "destructor") {
    { const ChecksAtItsEnd check; }
    Say("past the destructor");
  } else if (where == "process-events") {
    bool fired = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&fired] {
          fired = true;
          FailFatally();
        },
        Qt::QueuedConnection);
    while (!fired) QCoreApplication::processEvents();
    Say("past processEvents");
  }
  Say("at the end of the test");
}

}  // namespace

// A fatal failure where no exception may pass (a destructor) ends the program at once, with the
// closing lines GoogleTest would have printed: what ran, and why it stopped.
TEST(FatalFailureListener, AProgramStoppedByAFailureEndsWithASummary) {
  if (!qgetenv(kPlant).isEmpty()) return;
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kPlant), QStringLiteral("destructor"));
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=FatalFailureListener.*")});
  ASSERT_TRUE(run.waitForStarted(-1));
  run.waitForFinished(-1);
  const QString output = QString::fromLocal8Bit(run.readAll());
  SCOPED_TRACE(output.toStdString());
  EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(output.count(QStringLiteral("planted fatal failure")), 1);
  EXPECT_FALSE(output.contains(QStringLiteral("past the destructor")));
  EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] FatalFailureListener.EndsTheTestOnlyWhereNoQtDeliveryIsUnderway "
                                             "stopped the test program: a fatal failure")));
  // This test, planted, passes first.
  EXPECT_TRUE(output.trimmed().endsWith(QStringLiteral("1 passed, 1 failed, 0 skipped, 0 not run: the test program stopped")));
}

// A fatal failure at the test's own level ends the whole test at once; one inside an event Qt
// delivers returns from the event's code only (nothing is thrown through Qt), and the test goes
// on to its end. Either way the failure is reported and the program ends by itself, failed.
TEST(FatalFailureListener, EndsTheTestOnlyWhereNoQtDeliveryIsUnderway) {
  const QByteArray planted = qgetenv(kPlant);
  if (!planted.isEmpty()) {
    Plant(planted);
    return;
  }
  struct Case {
    const char* where;
    const char* past;  // printed after the failure, or nullptr where the test ends there
  };
  const Case cases[] = {{"helper", nullptr}, {"qwait", "past qWait"}, {"process-events", "past processEvents"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlant), QString::fromLatin1(c.where));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=FatalFailureListener.EndsTheTestOnlyWhereNoQtDeliveryIsUnderway")});
    ASSERT_TRUE(run.waitForStarted(-1));
    run.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(run.readAll());
    SCOPED_TRACE(output.toStdString());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(output.count(QStringLiteral("planted fatal failure")), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] FatalFailureListener.")));
    EXPECT_FALSE(output.contains(QStringLiteral("exception"), Qt::CaseInsensitive));
    EXPECT_FALSE(output.contains(QStringLiteral("past the helper")));
    if (c.past) {
      EXPECT_TRUE(output.contains(QString::fromLatin1(c.past)));
      EXPECT_TRUE(output.contains(QStringLiteral("at the end of the test")));
    } else {
      EXPECT_FALSE(output.contains(QStringLiteral("at the end of the test")));
    }
  }
}
