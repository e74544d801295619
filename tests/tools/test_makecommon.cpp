// SPDX-License-Identifier: GPL-3.0-or-later
// The generator of the computed data files, run as the build runs it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kTool = QStringLiteral(VANTREL_PROGRAM_DIR "/../tools/vantrel_makecommon");

struct ToolRun {
  int exitCode;
  QString errors;
};

ToolRun RunTool(const QStringList& args, const QString& ephemerisPath = QString()) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!ephemerisPath.isNull()) env.insert(QStringLiteral("SE_EPHE_PATH"), ephemerisPath);
  p.setProcessEnvironment(env);
  p.start(kTool, args);
  // Waited for to its end: CTest's time limit, not the test's, tells a hang.
  if (!p.waitForStarted(-1)) return {-2, QStringLiteral("%1 could not be run: %2").arg(kTool, p.errorString())};
  p.waitForFinished(-1);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(MakeCommon, WithoutTheEphemerisFilesFailsAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString output = dir.filePath(QStringLiteral("SADESAT.Dat"));
  {
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier, complete file");
  }
  const ToolRun run = RunTool({QStringLiteral("sadesat"), output}, dir.filePath(QStringLiteral("no-ephemeris")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.indexOf(QStringLiteral("Swiss Ephemeris data files")), -1) << run.errors.toStdString();
  QFile old(output);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("an earlier, complete file"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SADESAT.Dat")});
}

// What the tables hold is checked where they are read: the koota files by the matching
// tests, the year table against true solar returns.
TEST(MakeCommon, RefusesAnUnknownTableAndAMissingOutput) {
  QTemporaryDir dir;
  EXPECT_EQ(RunTool({QStringLiteral("nonsense"), dir.filePath(QStringLiteral("X"))}).exitCode, 2);
  EXPECT_EQ(RunTool({QStringLiteral("conyear")}).exitCode, 2);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
