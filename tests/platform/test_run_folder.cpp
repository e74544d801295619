// SPDX-License-Identifier: GPL-3.0-or-later
// The folders a run of a test program keeps in the build tree and the temporary folder: a
// later run removes those whose run has ended without removing them, and nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>

#include "support/RunFolder.h"

namespace {

// Makes `path` look a minute old, as a folder left by an earlier run does.
void Age(const QString& path) {
  const std::time_t then = std::time(nullptr) - 60;
  const utimbuf times{then, then};
  ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0) << path.toStdString();
}

TEST(RunFolder, ALaterRunRemovesOnlyTheFoldersNoLivingRunHolds) {
  QTemporaryDir parent;
  ASSERT_TRUE(parent.isValid());
  const RunFolder living(parent.path(), QStringLiteral("run-"));
  ASSERT_TRUE(living.IsValid());
  ASSERT_TRUE(QFile(living.FilePath(QStringLiteral("settings.ini"))).open(QIODevice::WriteOnly));
  Age(living.Path());
  const struct Case {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {{"run-Ab12Cd", true, true},        // left by a run that was killed
               {"run-Ef34Gh", false, false},      // just made, its maker about to hold it
               {"other-Ij56Kl", true, false},     // another prefix
               {"run-Mn78OpQr", true, false}};    // not a name the pattern makes
  for (const Case& c : cases) {
    const QString path = parent.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/spool")));
    ASSERT_TRUE(QFile(path + QStringLiteral("/spool/job.pdf")).open(QIODevice::WriteOnly));
    if (c.old) Age(path);
  }

  RunFolder::RemoveOwnerless(parent.path(), QStringLiteral("run-"));
  EXPECT_TRUE(QFile::exists(living.FilePath(QStringLiteral("settings.ini")))) << "a living run's folder went";
  for (const Case& c : cases) {
    EXPECT_EQ(QFileInfo::exists(parent.filePath(QString::fromLatin1(c.name))), !c.removed) << c.name;
  }
}

TEST(RunFolder, ARunsFolderGoesWithItAndIsItsOwnersAlone) {
  QTemporaryDir parent;
  QString path;
  {
    const RunFolder run(parent.path(), QStringLiteral("vantrel-tests-"));
    ASSERT_TRUE(run.IsValid());
    path = run.Path();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("vantrel-tests-")));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup), 0);
    ASSERT_TRUE(QDir().mkpath(run.FilePath(QStringLiteral("deep/below"))));
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
