// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as main() runs it, installed in a folder nobody may write to, started by
// users with fresh homes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "entry/frmLogin.h"
#include "platform/ProgramFolder.h"
#include "platform/QtSettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/UserDataFolder.h"
#include "printing/PageSets.h"
#include "state/AppState.h"
#include "settings/frmWizard.h"
#include "shell/ProgramRun.h"
#include "shell/mdiMother.h"
#include "support/ProgramWindow.h"
#include "support/ScopedVariable.h"

namespace {

// Each file below a folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    files[path.mid(folder.size())] = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "folder";
  }
  return files;
}

void SetTreeWritable(const QString& folder, bool writable) {
  const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList paths{folder};
  while (it.hasNext()) paths << it.next();
  for (const QString& path : paths) {
    const bool isFolder = QFileInfo(path).isDir();
    QFile::Permissions rights = read | (isFolder ? enter : QFile::Permissions());
    if (writable) rights |= QFile::WriteOwner;
    QFile::setPermissions(path, rights);
  }
}

class ReadOnlyInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString built = QStringLiteral(VANTREL_PROGRAM_DIR);
    QDirIterator files(built + QStringLiteral("/EPHE"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString source = files.next();
      const QString target = Install() + source.mid(built.size());
      QDir().mkpath(QFileInfo(target).path());
      ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
    SetTreeWritable(Install(), false);
    shipped_ = Snapshot(Install());
    ProgramFolder::Set(Install());
    UserDataFolder::Set(QString());
    oldName_ = QCoreApplication::applicationName();
    // As main() names it; the platform's data folder is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(oldName_);
    ProgramFolder::Set(QString());
    SetTreeWritable(Install(), true);
  }
  QString Install() const { return install_.filePath(QStringLiteral("vantrel")); }

  // One run of the program for the user whose home is `home`: a new user goes through the
  // wizard with its defaults; `act` does what the user does on the entry screen, then the
  // main window is closed. The exit status.
  int Run(const QString& home, const std::function<void(frmLogin&)>& act) {
    const ScopedVariable homeVariable("HOME", home.toLocal8Bit());
    const ScopedVariable data("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    const ScopedVariable config("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    // Where the per-user settings of the program lie under that home.
    QtSettingsStore settings(home + QStringLiteral("/.config/Vantrel/Vantrel.ini"));
    messages_.shown.clear();
    ProgramRun::Options options;
    options.opened = [&act](frmLogin& entry, mdiMother& main) {
      QTimer::singleShot(0, &main, [&act, &entry, &main] {
        act(entry);
        main.close();
      });
    };
    // The wizard of a first start comes up on its own; Finish keeps its choices.
    QTimer wizard;
    QObject::connect(&wizard, &QTimer::timeout, [] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* shown = qobject_cast<frmWizard*>(window);
        if (!shown || !shown->isVisible()) continue;
        while (shown->CurrentPage() < frmWizard::StepFinal) shown->cmdNext()->click();
        shown->cmdFinish()->click();
      }
    });
    wizard.start(50);
    // A run that never reaches the entry screen must not hold the test for ever.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stop.start(120000);
    return ProgramRun::Run(settings, messages_, std::move(options));
  }

  static void SaveAPerson(frmLogin& entry) {
    EnterDelhiBirth(entry, QDateTime(QDate(1990, 8, 14), QTime(10, 30)));
    for (QAction* action : entry.tbTools->actions()) {
      if (action->objectName() == QLatin1String("Save")) action->trigger();
    }
  }

  // The stored ticks of the user's Horoscope page set of that name, as the print dialog reads
  // them, by key.
  static QStringList SetTicks(const QString& name) {
    QStringList ticked;
    const PageSets sets(*AppState::Current().MainDatabase());
    for (const auto& [key, on] : sets.Load(1, name, {QStringLiteral("FrontPage"), QStringLiteral("Janma"), QStringLiteral("Gen")})) {
      if (on) ticked << key;
    }
    return ticked;
  }
  static PageSets::Saved SaveSet(const QString& name, bool front, bool janma, bool gen) {
    return PageSets(*AppState::Current().MainDatabase())
        .Save(1, name, {{QStringLiteral("FrontPage"), front}, {QStringLiteral("Janma"), janma}, {QStringLiteral("Gen"), gen}});
  }

  QTemporaryDir install_;
  QMap<QString, QByteArray> shipped_;
  QString oldName_;
  RecordingMessageSink messages_;
};

TEST_F(ReadOnlyInstall, EachUserKeepsTheirOwnPersonsAndNothingIsWrittenInTheProgramFolder) {
  QTemporaryDir first;
  QTemporaryDir second;
  bool found = false;

  // The user also keeps a page set of the print dialog, saved, loaded, saved again and loaded
  // again in one run.
  QStringList setTicks;
  QString focused;
  EXPECT_EQ(Run(first.path(),
                [&setTicks, &focused](frmLogin& entry) {
                  // After the wizard the screen waits in the name for the keys.
                  if (QWidget* in = entry.window()->focusWidget()) {
                    focused = qobject_cast<QComboBox*>(in->parentWidget()) ? in->parentWidget()->objectName()
                                                                            : in->objectName();
                  }
                  SaveAPerson(entry);
                  EXPECT_EQ(SaveSet(QStringLiteral("Mine"), true, false, false), PageSets::Saved::Yes);
                  setTicks << SetTicks(QStringLiteral("Mine"));
                  EXPECT_EQ(SaveSet(QStringLiteral("Mine"), false, true, true), PageSets::Saved::Yes);
                  setTicks << QStringLiteral("|") << SetTicks(QStringLiteral("Mine"));
                }),
            0);
  EXPECT_EQ(setTicks, QStringList({"FrontPage", "|", "Janma", "Gen"}));
  EXPECT_EQ(focused, QStringLiteral("cmbPerson"));
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
  const QString setFile = first.filePath(QStringLiteral(".local/share/Vantrel/EPHE/INIFILES/1Mine.ini"));
  EXPECT_TRUE(QFileInfo(setFile).isFile());
  EXPECT_TRUE(QFileInfo(first.filePath(QStringLiteral(".local/share/Vantrel/EPHE/COMMON/RECOS.Dat"))).isFile());
  EXPECT_TRUE(QFileInfo(first.filePath(QStringLiteral(".local/share/Vantrel/EPHE/INIFILES/GENDAT.INI"))).isFile());

  // The same user starts again and finds the person.
  EXPECT_EQ(Run(first.path(), [&found](frmLogin& entry) { found = entry.cmbPerson->findText(QStringLiteral("Ravi Kumar")) >= 0; }), 0);
  EXPECT_TRUE(found);
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();

  // Another user of the machine does not, nor the page set.
  found = true;
  QStringList otherSets{QStringLiteral("not read")};
  EXPECT_EQ(Run(second.path(),
                [&found, &otherSets](frmLogin& entry) {
                  found = entry.cmbPerson->findText(QStringLiteral("Ravi Kumar")) >= 0;
                  otherSets = PageSets(*AppState::Current().MainDatabase()).Names(1);
                }),
            0);
  EXPECT_FALSE(found);
  EXPECT_TRUE(otherSets.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(second.filePath(QStringLiteral(".local/share/Vantrel/EPHE/INIFILES/1Mine.ini"))));
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();

  // The first user, started again, finds the set as last saved and deletes it.
  setTicks.clear();
  EXPECT_EQ(Run(first.path(),
                [&setTicks](frmLogin&) {
                  setTicks = SetTicks(QStringLiteral("Mine"));
                  EXPECT_TRUE(PageSets(*AppState::Current().MainDatabase()).Delete(1, QStringLiteral("Mine")));
                }),
            0);
  EXPECT_EQ(setTicks, QStringList({"Janma", "Gen"}));
  EXPECT_FALSE(QFileInfo::exists(setFile));

  EXPECT_EQ(Snapshot(Install()), shipped_);
}

}  // namespace
