// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "engine/config/clsIni.h"
#include "persons/Atlas.h"
#include "platform/Database.h"
#include "platform/SqlRunner.h"
#include "platform/DatabaseError.h"
#include "platform/IniFile.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmWizard.h"
#include "shell/FontRegistry.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsWindows.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmFontsError.h"
#include "shell/frmMessage.h"
#include "shell/frmSplash.h"
#include "state/AppState.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/SettledFile.h"

namespace {

// Registers nothing for real: a file adds the faces listed for its name.
class FakeFonts : public FontRegistry {
 public:
  // Returns true just when facesOf lists faces for the file name; those faces then appear in
  // Families(), as after a real registration. A file without an entry is still noted in
  // registered, so a test can see that it was tried, and in what order.
  bool AddApplicationFont(const QString& file) override {
    const QString name = QFileInfo(file).fileName();
    registered << name;
    const QStringList faces = facesOf.value(name);
    families << faces;
    return !faces.isEmpty();
  }
  QStringList Families() const override { return families; }

  QMap<QString, QStringList> facesOf;
  QStringList registered;
  // Stands for a font the system has from the start, so the list of families is not empty before
  // registration.
  QStringList families = {QStringLiteral("Liberation Sans")};
};

// Collects the start-up's warnings to the log while it lives.
class StartupLog {
 public:
  // Qt takes a plain function pointer as handler, so the lambda can capture nothing and the lines
  // have to be static; they are emptied here so that an earlier log does not leak in. Messages of
  // other kinds are dropped while the object lives, because the handler does not pass them on.
  StartupLog() {
    lines_.clear();
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (type == QtWarningMsg && QString::fromUtf8(context.category) == QStringLiteral("vantrel.startup")) {
        lines_ << text;
      }
    });
  }
  ~StartupLog() { qInstallMessageHandler(previous_); }
  StartupLog(const StartupLog&) = delete;
  StartupLog& operator=(const StartupLog&) = delete;
  const QStringList& Warnings() const { return lines_; }

 private:
  // Shared by all objects of the class, so two logs must not live at the same time: the second
  // would empty the lines of the first.
  static inline QStringList lines_;
  QtMessageHandler previous_;
};

// Fixture with a small but complete installation in a folder of its own and hooks in place of the
// effects of a start. Ending the program, opening the application and running the wizard are
// counted or kept instead of done, so a test can run several starts in one process and then look
// at what each one asked for.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Real copies, since the start opens the database files among these and reads their tables;
    // made-up content would be refused.
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/COMMON/WAIT.GIF",
                             "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    // The five tables of another part of the program: any content satisfies the check.
    for (const char* file : {"CONYEAR.DAT", "SADESAT.Dat", "SCGRAHA.DAT", "SCRASI.DAT", "SCYONI.DAT"}) {
      Touch(QStringLiteral("EPHE/COMMON/") + QString::fromLatin1(file));
    }
    QDir().mkpath(program_.Path(QStringLiteral("EPHE/FONTI")));
    Touch(QStringLiteral("EPHE/FONTI/ZODED.TTF"));
    // The single face the start looks for. Tests that change this entry make the font check fail.
    fonts_.facesOf[QStringLiteral("ZODED.TTF")] = {QStringLiteral("Zoded Odizi")};
    // Marks the set-up as done, so Load() goes straight through; the wizard tests take this mark
    // away or use settings without it.
    settings_.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QStringLiteral("True"));

    // Returns to the caller, unlike a real exit, so the start-up window itself has to stop after
    // asking to end. Whether the database was open is noted at that moment, as it tells how far
    // the start had come.
    hooks_.exit = [this](int status) {
      exits_ << status;
      databaseOpenAtExit_ = state_.MainDatabase() != nullptr;
    };
    hooks_.openApplication = [this] { ++opened_; };
    // Keeps the callback instead of showing a window: the start stands still until a test calls
    // wizardClosed_, which plays the part of the user closing the wizard.
    hooks_.runWizard = [this](QWidget*, std::function<void()> closed) {
      ++wizards_;
      wizardClosed_ = std::move(closed);
    };
    hooks_.fonts = &fonts_;
  }

  // Makes the folders on the way and replaces the whole content of an existing file, so an empty
  // content leaves a file of zero bytes.
  void Touch(const QString& relative, const QByteArray& content = "data") {
    QFile file(program_.Path(relative));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Loads a start-up window that shows the program's own wizard, as main() has it; the
  // wizard shown.
  frmWizard* LoadWithTheRealWizard(ProgramSettingsWindows& windows, std::unique_ptr<frmSplash>& splash) {
    // The hook holds a reference to windows, so the caller's object has to outlive each start made
    // with these hooks.
    hooks_.runWizard = [&windows](QWidget* owner, std::function<void()> closed) {
      windows.ShowWizard(owner, std::move(closed));
    };
    // The caller owns the window, because the wizard's callback goes on using it after this
    // function has returned with the wizard still open.
    splash = std::make_unique<frmSplash>(hooks_);
    splash->Load();
    return windows.Wizard();
  }
  QString Ephe(const QString& rest) const { return ProgramFolder::Get() + QStringLiteral("/EPHE/") + rest; }
  // Empty when nothing was shown, so it can be used in failure texts without a check of its own.
  QString LastText() const { return messages_.shown.isEmpty() ? QString() : messages_.shown.last().text; }

  // The order of the members matters: they are destroyed from the last to the first, so state_ and
  // the database it may hold open go before the folder in which that file lies, and before the
  // settings and the message sink it was given.
  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
  // Wide enough that the display check, which begins to warn below 800x600, stays quiet in tests
  // about other things.
  ScreenOverride screen_{1280, 1024};
  FakeFonts fonts_;
  frmSplash::Hooks hooks_;
  QList<int> exits_;
  bool databaseOpenAtExit_ = false;
  int opened_ = 0;
  int wizards_ = 0;
  std::function<void()> wizardClosed_;
};

// The spy records each status text as it is shown, so the test fixes both the steps and their
// order. A full start leaves the database open, StartupDone set and the window hidden.
TEST_F(StartupTest, GoesThroughItsStepsAndOpensTheApplication) {
  frmSplash splash(hooks_);
  QSignalSpy statuses(&splash, &frmSplash::StatusShown);
  splash.Load();
  QStringList shown;
  for (const auto& signal : statuses) shown << signal.at(0).toString();
  EXPECT_EQ(shown, QStringList({QStringLiteral("Checking Files..."), QStringLiteral("Checking Display..."),
                                QStringLiteral("Checking Fonts..."), QStringLiteral("Checking Languages..."),
                                QStringLiteral("Loading Application...")}));
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(exits_.isEmpty());
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_NE(state_.MainDatabase(), nullptr);
  EXPECT_TRUE(state_.StartupDone);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(fonts_.registered, QStringList({QStringLiteral("ZODED.TTF")}));
  EXPECT_EQ(splash.lblVerno->text(),
            frmSplash::VersionLabel(ProgramVersion::Major(), ProgramVersion::Minor(), ProgramVersion::Revision()));
  // Minor and revision are written side by side without a second dot: 5, 0 and 3 give "5.03".
  EXPECT_EQ(frmSplash::VersionLabel(5, 0, 3), QStringLiteral("Release 5.03"));

  // A second load of the start-up window opens nothing again.
  splash.Load();
  EXPECT_EQ(opened_, 1);
  // Still the five texts of the first load: StartupDone stops the second one before its first
  // step.
  EXPECT_EQ(statuses.count(), 5);
}

// The main database is looked for first, so the start gets no further than one status text and
// asks to end with status 1 while no database is open.
TEST_F(StartupTest, MissingMainDatabaseEndsBeforeItOpens) {
  QFile::remove(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  frmSplash splash(hooks_);
  QSignalSpy statuses(&splash, &frmSplash::StatusShown);
  splash.DoLoad();
  ASSERT_EQ(messages_.shown.size(), 1);
  const auto& box = messages_.shown[0];
  EXPECT_EQ(box.title, QStringLiteral("File Not Found"));
  EXPECT_EQ(box.text, QStringLiteral("File '") + ProgramFolder::Get() +
                          QStringLiteral("/EPHE/COMMON/RECOS.Dat' Was Not Found.\nPlease Re-Install."));
  EXPECT_EQ(box.icon, MessageSink::Icon::Exclamation);
  EXPECT_EQ(exits_, QList<int>({1}));
  // Together with the next test this fixes the order: the main database is checked, then opened,
  // and just then are the other tables looked for.
  EXPECT_FALSE(databaseOpenAtExit_);
  EXPECT_EQ(statuses.count(), 1);
  EXPECT_EQ(opened_, 0);
  EXPECT_TRUE(splash.Failed());
}

TEST_F(StartupTest, MissingTableEndsAfterTheDatabaseOpened) {
  QFile::remove(program_.Path(QStringLiteral("EPHE/COMMON/SCRASI.DAT")));
  frmSplash splash(hooks_);
  splash.DoLoad();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(LastText(), QStringLiteral("File '") + Ephe(QStringLiteral("COMMON/SCRASI.DAT")) +
                            QStringLiteral("' Was Not Found.\nPlease Re-Install."));
  EXPECT_EQ(exits_, QList<int>({1}));
  // The missing table is found after the main database was opened, the opposite of the case above.
  EXPECT_TRUE(databaseOpenAtExit_);
  EXPECT_EQ(opened_, 0);
}

// All seven files are removed at once, and each round must complain about the first one still
// missing. Putting that file back in small letters moves the complaint on to the next, which
// proves both the order and that letter case does not matter.
TEST_F(StartupTest, ChecksTheFilesInOrderWithoutRegardToCase) {
  const QStringList order = {QStringLiteral("CONYEAR.DAT"), QStringLiteral("SADESAT.Dat"), QStringLiteral("SCGRAHA.DAT"),
                             QStringLiteral("SCRASI.DAT"),  QStringLiteral("SCYONI.DAT"),  QStringLiteral("LANGS.Dat"),
                             QStringLiteral("WAIT.GIF")};
  // The language list is kept aside whole, because the last start opens it as a database; the
  // other files only have to exist, so any content will do.
  const QString langs = program_.Path(QStringLiteral("LANGS.keep"));
  QFile::rename(program_.Path(QStringLiteral("EPHE/COMMON/LANGS.Dat")), langs);
  for (const QString& file : order) QFile::remove(program_.Path(QStringLiteral("EPHE/COMMON/") + file));
  for (const QString& file : order) {
    frmSplash splash(hooks_);
    splash.DoLoad();
    EXPECT_EQ(LastText(), QStringLiteral("File '") + Ephe(QStringLiteral("COMMON/") + file) +
                              QStringLiteral("' Was Not Found.\nPlease Re-Install."));
    // Put it back under another spelling of its name.
    const QString lower = program_.Path(QStringLiteral("EPHE/COMMON/") + file.toLower());
    if (file == QLatin1String("LANGS.Dat")) {
      QFile::copy(langs, lower);
    } else {
      Touch(QStringLiteral("EPHE/COMMON/") + file.toLower());
    }
    ASSERT_TRUE(QFileInfo::exists(lower));
  }
  EXPECT_EQ(exits_.size(), order.size());
  frmSplash splash(hooks_);
  splash.DoLoad();
  EXPECT_EQ(opened_, 1);
  // Seven failed starts gave seven exits; the last start, with every file back in small letters,
  // adds none.
  EXPECT_EQ(exits_.size(), order.size());
}

// A relative name is looked up below EPHE, an absolute one where it points; in both cases a
// different spelling of the letters still finds the file.
TEST_F(StartupTest, AnAbsolutePathIsTestedAsItIs) {
  QTemporaryDir elsewhere;
  QFile outside(elsewhere.filePath(QStringLiteral("Outside.dat")));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  frmSplash splash(hooks_);
  EXPECT_TRUE(splash.CheckDataFile(outside.fileName()));
  EXPECT_TRUE(splash.CheckDataFile(elsewhere.filePath(QStringLiteral("OUTSIDE.DAT"))));
  EXPECT_TRUE(splash.CheckDataFile(QStringLiteral("common/recos.dat")));
  EXPECT_TRUE(messages_.shown.isEmpty());
  const QString missing = elsewhere.filePath(QStringLiteral("Gone.dat"));
  EXPECT_FALSE(splash.CheckDataFile(missing));
  EXPECT_EQ(LastText(), QStringLiteral("File '") + missing + QStringLiteral("' Was Not Found.\nPlease Re-Install."));
  // A folder of the name is no file.
  QDir().mkpath(program_.Path(QStringLiteral("EPHE/COMMON/Folder.dat")));
  EXPECT_FALSE(splash.CheckDataFile(QStringLiteral("COMMON/Folder.dat")));
  // One for the missing file and one for the folder; the three files found before asked for no
  // exit.
  EXPECT_EQ(exits_.size(), 2);
}

// Each case spoils one file of an otherwise sound installation and names the file and the ending
// of the message it must lead to. The advice to install again fits here because these files hold
// nothing of the user's.
TEST_F(StartupTest, UnreadableOrEmptyDataEndsWithAMessageNamingTheFile) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* file;
    const char* ending;
  };
  const QString langs = QStringLiteral("EPHE/COMMON/LANGS.Dat");
  const QString english = QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat");
  const char* unreadable = "' Could Not Be Read.\nPlease Re-Install.";
  // Files of the installation, which a new install gives back whole.
  const Case cases[] = {
      {"language list not a database", [&] { Touch(langs, "this is no database"); }, "COMMON/LANGS.Dat", unreadable},
      {"no LANGUAGE table",
       [&] {
         // Removed first, so that the new database starts without the shipped tables and truly
         // lacks LANGUAGE.
         QFile::remove(program_.Path(langs));
         Database::Create(program_.Path(langs)).Execute(QStringLiteral("CREATE TABLE Other (x)"));
       },
       "COMMON/LANGS.Dat", unreadable},
      {"empty LANGUAGE table",
       [&] { Database::Open(program_.Path(langs)).Execute(QStringLiteral("DELETE FROM LANGUAGE")); }, "COMMON/LANGS.Dat",
       "' Lists No Language.\nPlease Re-Install."},
      {"texts empty", [&] { Touch(english, QByteArray()); }, "ENGLISH/ENGLISH.Dat", unreadable},
      {"texts not a database", [&] { Touch(english, "this is no database"); }, "ENGLISH/ENGLISH.Dat", unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are fetched anew in each round, which undoes what the case before it spoiled.
    program_.Copy(langs);
    program_.Copy(english);
    messages_.shown.clear();
    exits_.clear();
    c.spoil();
    frmSplash splash(hooks_);
    splash.DoLoad();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Data File Error"));
    EXPECT_EQ(LastText(), QStringLiteral("File '") + Ephe(QString::fromLatin1(c.file)) + QString::fromLatin1(c.ending));
    EXPECT_EQ(exits_, QList<int>({1}));
    EXPECT_EQ(opened_, 0);
  }
}

// The main database holds the user's persons: one that is damaged in any way is named as
// damaged, with what to do, and left byte for byte as it was; a new install would give back
// none of it. Here no shipped copy stands apart from it to start afresh with.
TEST_F(StartupTest, ADamagedMainDatabaseIsNamedAsDamagedAndLeftAsItIs) {
  const QString recos = QStringLiteral("EPHE/COMMON/RECOS.Dat");
  // Shortens the file to its first keep bytes, as an interrupted copy would leave it. The header
  // may then be sound while pages it refers to are gone.
  const auto cut = [this, recos](qint64 keep) {
    QFile file(program_.Path(recos));
    ASSERT_TRUE(file.resize(keep));
  };
  // The field what holds the beginning of the reason, placed right after "is damaged: "; the rest
  // of the message is checked separately.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* what;
  };
  const Case cases[] = {
      {"empty", [&] { Touch(recos, QByteArray()); }, "it holds no tables at all"},
      {"no database", [&] { Touch(recos, "this is no database"); }, "it is no database file."},
      {"cut to its first page", [&] { cut(4096); }, "parts of it cannot be read"},
      {"cut in half", [&] { cut(QFileInfo(program_.Path(recos)).size() / 2); }, "parts of it cannot be read"},
      {"a copy of the language list",
       [&] {
         // A sound database with the wrong tables: opening it succeeds, so the check has to look
         // for the tables the program needs.
         QFile::remove(program_.Path(recos));
         QFile::copy(program_.Path(QStringLiteral("EPHE/COMMON/LANGS.Dat")), program_.Path(recos));
       },
       "it lacks Person"},
      {"without the persons in name order",
       [&] { Database::Open(program_.Path(recos)).Execute(QStringLiteral("DROP VIEW qryPersonName")); },
       "it lacks qryPersonName"},
      {"a place table rebuilt without its latitudes",
       [&] { Database::Open(program_.Path(recos)).Execute(QStringLiteral("ALTER TABLE City DROP COLUMN Lat")); },
       "its table City lacks the column Lat, which the program reads."},
      {"damaged inside",
       [&] {
         // Overwrites 64 KB in the middle and leaves the header alone, so the file still opens and
         // the damage shows up only when its pages are checked.
         QFile file(program_.Path(recos));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.seek(file.size() / 2);
         file.write(QByteArray(65536, '\xde'));
       },
       "parts of it cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program_.Copy(recos);
    messages_.shown.clear();
    exits_.clear();
    c.spoil();
    QFile file(program_.Path(recos));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Taken after the spoiling and before the start, so that the comparison at the end covers
    // whatever the start itself might write.
    const QByteArray before = file.readAll();
    file.close();
    frmSplash splash(hooks_);
    splash.DoLoad();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Data File Damaged"));
    EXPECT_TRUE(LastText().startsWith(QStringLiteral("The file '") +
                                      QDir::toNativeSeparators(Ephe(QStringLiteral("COMMON/RECOS.Dat"))) +
                                      QStringLiteral("' is damaged: ") + QString::fromLatin1(c.what)))
        << LastText().toStdString();
    EXPECT_TRUE(LastText().contains(QStringLiteral("put back a copy of it from a backup"))) << LastText().toStdString();
    // The missing first letter lets one search catch "Install" as well as "install" and
    // "Re-Install".
    EXPECT_FALSE(LastText().contains(QStringLiteral("nstall"))) << LastText().toStdString();
    EXPECT_EQ(exits_, QList<int>({1}));
    EXPECT_EQ(opened_, 0);
    EXPECT_EQ(state_.MainDatabase(), nullptr);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before) << "the damaged file was changed";
    // The pattern would also match a journal left next to the database or a copy set aside; the
    // start may leave neither.
    EXPECT_EQ(QDir(program_.Path(QStringLiteral("EPHE/COMMON"))).entryList({QStringLiteral("RECOS.Dat*")}, QDir::Files),
              QStringList{QStringLiteral("RECOS.Dat")});
  }
}

// Another program (here another connection) holds the main database with an exclusive lock
// as the start opens it: the start-up window says so, naming the file, and waits with a Quit
// button while the window's thread goes on answering; once the hold ends the start goes on.
TEST_F(StartupTest, AMainDatabaseHeldByAnotherProgramIsWaitedForThenOpened) {
  const QString recos = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  Database other = Database::Open(recos);
  // An exclusive transaction keeps other connections from reading as well as writing, so even
  // opening and checking the file fails as busy.
  other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
  frmSplash splash(hooks_);
  splash.show();
  // The timer is found by its object name, since the test has to watch the retries without a way
  // to trigger them.
  auto* retries = splash.findChild<QTimer*>(QStringLiteral("holdTimer"));
  ASSERT_NE(retries, nullptr);
  QSignalSpy tries(retries, &QTimer::timeout);
  {
    // Lives just for the first attempt, so the count of one warning is not mixed with what later
    // retries might log.
    const StartupLog log;
    splash.DoLoad();
    // The log tells a held file as held, once; a file that is no data file is another matter.
    ASSERT_EQ(log.Warnings().size(), 1) << log.Warnings().join(u'\n').toStdString();
    EXPECT_TRUE(log.Warnings()[0].contains(QStringLiteral("is held by another program")))
        << log.Warnings()[0].toStdString();
    EXPECT_FALSE(log.Warnings()[0].contains(QStringLiteral("not a data file"))) << log.Warnings()[0].toStdString();
  }
  ASSERT_TRUE(splash.Waiting());
  EXPECT_TRUE(splash.cmdQuit->isVisible());
  EXPECT_EQ(splash.lblStatus->text(),
            QStringLiteral("Waiting for another program to finish with %1 (it may be another copy of Vantrel). The "
                           "start goes on as soon as the file is free.")
                .arg(QDir::toNativeSeparators(recos)));
  // Nothing half opened may be left in the state while the start waits, as other code takes a
  // non-null database for one that is ready.
  EXPECT_EQ(state_.MainDatabase(), nullptr);
  SavePicture(&splash, QStringLiteral("frmSplash-waiting"));
  // Tried again and again between events, and still waiting while the hold lasts.
  while (tries.count() < 3) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_TRUE(splash.Waiting());
  EXPECT_EQ(opened_, 0);

  // Ends the exclusive hold. From here the next tick of the timer should open the file, so the
  // loop below runs events until the application opens or the start gives up.
  other.Rollback();
  while (opened_ == 0 && exits_.isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(exits_.isEmpty());
  EXPECT_FALSE(splash.Waiting());
  // Asks about the button alone. isVisible() would also be false just because the window around it
  // is hidden, and would not show that the button was put away.
  EXPECT_FALSE(splash.cmdQuit->isVisibleTo(&splash));
  EXPECT_TRUE(messages_.shown.isEmpty()) << LastText().toStdString();
  ASSERT_NE(state_.MainDatabase(), nullptr);
  // The file is first opened without waiting, so that the window keeps answering; once it is open,
  // the usual wait of 5000 milliseconds for other programs has to be in force again.
  EXPECT_EQ(state_.MainDatabase()->FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(5000));
}

// The checks of the main database run on the window's thread before any wait can show: a
// hold another program takes after the open fails them at once, as held, with no wait.
TEST_F(StartupTest, TheChecksOfTheMainDatabaseDoNotWaitForAHold) {
  const QString recos = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  // Opened before the other connection takes its lock, so the hold meets the checks and not the
  // opening.
  const Database main = Database::OpenWithoutWaiting(recos);
  Database other = Database::Open(recos);
  other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
  try {
    frmSplash::MainDatabaseDamage(main);
    ADD_FAILURE() << "the checks read a held file";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.Busy()) << error.what();
  }
  // Still zero: the checks must not switch on a wait of their own, which would freeze the window
  // for its length.
  EXPECT_EQ(main.FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(0));
}

// Both ways out must act alike: one exit with status 1, no more waiting, no database in the state,
// and a file whose time of change is the same as before.
TEST_F(StartupTest, QuitOrEscapeWhileTheMainDatabaseIsHeldEndsTheStartAndLeavesTheFile) {
  const QString recos = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc" : "Quit");
    exits_.clear();
    const QDateTime written = QFileInfo(recos).lastModified();
    {
      Database other = Database::Open(recos);
      other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
      frmSplash splash(hooks_);
      splash.show();
      // A desktop gives a start-up window no keyboard: another window has it as the wait begins.
      QWidget elsewhere;
      elsewhere.show();
      elsewhere.activateWindow();
      // The other window must truly be active first; otherwise the start-up window might have the
      // keyboard already and the Esc case would not show that it takes it.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
      splash.DoLoad();
      ASSERT_TRUE(splash.Waiting());
      if (escape) {
        // The waiting window takes the keyboard, so Esc reaches it unclicked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
        EXPECT_EQ(QApplication::focusWidget(), splash.cmdQuit);
        QTest::keyClick(&splash, Qt::Key_Escape);
      } else {
        splash.cmdQuit->click();
      }
      EXPECT_EQ(exits_, QList<int>({1}));
      EXPECT_FALSE(splash.Waiting());
      EXPECT_TRUE(splash.Failed());
      // The file is free before events run again, so a retry that was still pending would now
      // succeed and be seen in opened_.
      other.Rollback();
      // Nothing is tried again once the user quit.
      QCoreApplication::processEvents();
      EXPECT_EQ(opened_, 0);
      EXPECT_EQ(state_.MainDatabase(), nullptr);
    }
    EXPECT_EQ(QFileInfo(recos).lastModified(), written);
  }
  EXPECT_TRUE(messages_.shown.isEmpty()) << LastText().toStdString();
}

// An atlas that lacks an index of the shipped schema (an older or hand-edited file) has it
// again, as shipped, once the program opened it; a file another program is writing to opens
// as it is and gets its indexes at the first write after the hold ends.
TEST_F(StartupTest, TheMainDatabaseGetsBackTheIndexesItLacks) {
  const QString recos = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  // Collects the SQL text of each index in name order, so comparing two lists shows that the
  // indexes have the same columns and not just the same names.
  const auto indexes = [](const Database& db) {
    QSqlQuery rows = db.Execute(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' ORDER BY name"));
    QStringList found;
    while (SqlRunner::NextRow(rows)) found << rows.value(0).toString();
    return found;
  };
  // The list to compare with comes from the shipped database itself, opened read-only so that the
  // test cannot change the source folder.
  const QStringList shipped =
      indexes(Database::OpenReadOnly(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/RECOS.Dat")));
  ASSERT_EQ(shipped.size(), 3);
  {
    Database db = Database::Open(recos);
    // Two of the three shipped indexes are dropped, so a count of 1 further down means that
    // nothing has been rebuilt yet.
    db.Execute(QStringLiteral("DROP INDEX CityCountry"));
    db.Execute(QStringLiteral("DROP INDEX PersonName"));
  }
  {
    Database other = Database::Open(recos);
    // A writer holds the file during the start. Adding the indexes has to give way to it, while
    // the start itself goes on, because reading is still possible.
    other.BeginTransaction();
    frmSplash splash(hooks_);
    splash.DoLoad();
    other.Rollback();
    EXPECT_EQ(opened_, 1);
    EXPECT_TRUE(messages_.shown.isEmpty()) << LastText().toStdString();
    ASSERT_NE(state_.MainDatabase(), nullptr);
    EXPECT_EQ(indexes(*state_.MainDatabase()).size(), 1);
    // The engine waits for other programs again, as for every other write.
    EXPECT_EQ(state_.MainDatabase()->FirstValue(QStringLiteral("PRAGMA busy_timeout")), QVariant(5000));
    // Once the hold has ended, the first write through the atlas makes them, in this run.
    ASSERT_FALSE(state_.MainAtlas()->AddCountry(QStringLiteral("Lemuria"), QStringLiteral("+05.30")).refusal);
    EXPECT_EQ(indexes(*state_.MainDatabase()), shipped);
  }
  // The first start's connection is closed so that the second start opens the file anew, as a
  // later run would.
  state_.CloseMainDatabase();
  frmSplash splash(hooks_);
  splash.DoLoad();
  EXPECT_EQ(opened_, 2);
  ASSERT_NE(state_.MainDatabase(), nullptr);
  EXPECT_EQ(indexes(*state_.MainDatabase()), shipped);
  // Read through a separate connection, which shows that the indexes are in the file and not just
  // seen by the program's own connection.
  EXPECT_EQ(indexes(Database::Open(recos)), shipped);
}

TEST_F(StartupTest, MissingTextsOrAFolderThatCannotBeWrittenEndWithAMessageNamingIt) {
  QFile::remove(program_.Path(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")));
  {
    frmSplash splash(hooks_);
    splash.DoLoad();
  }
  EXPECT_EQ(LastText(), QStringLiteral("File '") + Ephe(QStringLiteral("ENGLISH/ENGLISH.Dat")) +
                            QStringLiteral("' Was Not Found.\nPlease Re-Install."));
  // The texts are whole again, so the failures that follow can come from the folder alone.
  program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat"));

  // A user's data folder that cannot be written: one message naming it, before any file
  // is copied there or read from it.
  state_.CloseMainDatabase();
  QTemporaryDir home;
  UserDataFolder::Set(home.filePath(QStringLiteral("data")));
  QStringList asked;
  // Stands in for the real test of the folder and notes each question, so the result does not
  // depend on the rights of the account that runs the tests.
  hooks_.folderWritable = [&asked](const QString& folder) {
    asked << folder;
    return false;
  };
  // Load() and DoLoad() are both ways into the start, and each has to ask about the folder on its
  // own.
  for (const bool firstStep : {true, false}) {
    SCOPED_TRACE(firstStep ? "Load" : "DoLoad");
    messages_.shown.clear();
    frmSplash splash(hooks_);
    if (firstStep) {
      splash.Load();
    } else {
      splash.DoLoad();
    }
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Data File Error"));
    EXPECT_EQ(LastText(), QStringLiteral("The folder '") + home.filePath(QStringLiteral("data")) +
                              QStringLiteral("' cannot be written.\nYour persons and settings are kept there. "
                                             "Please make it a folder you may write to."));
  }
  // Asked exactly once in each of the two starts, and for the data folder itself.
  EXPECT_EQ(asked, QStringList({home.filePath(QStringLiteral("data")), home.filePath(QStringLiteral("data"))}));
  // One exit for the missing texts and one for each of the two starts with the folder that cannot
  // be written.
  EXPECT_EQ(exits_, QList<int>({1, 1, 1}));
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(wizards_, 0);
  EXPECT_EQ(state_.MainDatabase(), nullptr);
  // The refusal comes before the first copy, so no database may have appeared in the user's
  // folder.
  EXPECT_FALSE(QFileInfo::exists(UserDataFolder::PathOf(UserDataFolder::MainDatabaseParts())));
}

// The program folder apart from the user's data folder, as a real install has them.
class UserDataTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    UserDataFolder::Set(user_.filePath(QStringLiteral("Vantrel")));
    shipped_ = Snapshot(ProgramFolder::Get());
  }
  // A test that changes the program folder on purpose has to renew shipped_ afterwards, or this
  // comparison fails.
  void TearDown() override {
    // Whatever a test did, the program folder is as shipped.
    EXPECT_EQ(Snapshot(ProgramFolder::Get()), shipped_);
  }
  // Each file below a folder with its bytes.
  static QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      // The key is the path without the folder in front of it, so two pictures can be compared
      // file by file. A file that cannot be opened is left out of the map.
      QFile file(it.next());
      if (file.open(QIODevice::ReadOnly)) files[file.fileName().mid(folder.size())] = file.readAll();
    }
    return files;
  }
  static QString Own(const QString& relative) { return UserDataFolder::Get() + u'/' + relative; }
  static qint64 Persons(const Database& db) {
    return db.FirstValue(QStringLiteral("SELECT COUNT(*) FROM Person")).value_or(0).toLongLong();
  }

  QTemporaryDir user_;
  QMap<QString, QByteArray> shipped_;
};

TEST_F(UserDataTest, TheFirstStartCopiesTheShippedFilesAndEveryReaderUsesTheCopies) {
  frmSplash splash(hooks_);
  splash.Load();
  ASSERT_EQ(opened_, 1) << LastText().toStdString();
  EXPECT_TRUE(messages_.shown.isEmpty());
  for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/COMMON/LANGS.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
    SCOPED_TRACE(file);
    const QFileInfo copy(Own(QString::fromLatin1(file)));
    EXPECT_TRUE(copy.isFile());
    // The user's own, whatever rights the shipped file had.
    EXPECT_TRUE(copy.permissions().testFlag(QFile::WriteOwner));
  }
  ASSERT_NE(state_.MainDatabase(), nullptr);
  // The start must open the copy it made; opening the shipped file would lead the user's later
  // changes into the program folder.
  EXPECT_EQ(state_.MainDatabase()->Path(), Own(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  EXPECT_EQ(clsIni::FilePath(QString()), Own(QStringLiteral("EPHE/INIFILES/GENDAT.INI")));
  // The language marks went into the user's copy.
  EXPECT_EQ(Database::Open(Own(QStringLiteral("EPHE/COMMON/LANGS.Dat")))
                .FirstValue(QStringLiteral("SELECT Include FROM LANGUAGE WHERE Directory = 'ENGLISH'"))
                .value_or(0)
                .toInt(),
            1);

  // What the user saved stays: the next start copies nothing over it.
  state_.MainDatabase()->Execute(QStringLiteral(
      "INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, Month, Name, City, "
      "seconds, Sex, TextEW, TextNS, Year, GMTDIFF) "
      "VALUES (0, 'India', 1, 10, 28, 38, 77, 12, 30, 1, 'Ravi Kumar', 'Delhi', 0, 1, 'E', 'N', 1990, '+05.30')"));
  AppIni().WriteIniString(QStringLiteral("DispName"), QStringLiteral("Jyotish Kendra"));
  const qint64 persons = Persons(*state_.MainDatabase());
  state_.CloseMainDatabase();
  // Without this reset the second Load() would return at once and the test would compare nothing.
  state_.StartupDone = false;
  frmSplash again(hooks_);
  again.Load();
  ASSERT_EQ(opened_, 2);
  EXPECT_EQ(Persons(*state_.MainDatabase()), persons);
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispName"), QString()), QStringLiteral("Jyotish Kendra"));
  // The shipped database has one person fewer than the user's: the insert above reached the copy
  // alone.
  EXPECT_EQ(Persons(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))), persons - 1);
}

TEST_F(UserDataTest, APageSetLeftInTheProgramFolderIsHandedToNoUser) {
  // An older install kept one user's page sets among the shipped INI files.
  Touch(QStringLiteral("EPHE/INIFILES/1Full.ini"), "[Full]\nMain=True\n");
  // The added page set is part of the shipped state for this test, so the picture is renewed and
  // TearDown() checks that it was left alone.
  shipped_ = Snapshot(ProgramFolder::Get());
  frmSplash splash(hooks_);
  splash.Load();
  ASSERT_EQ(opened_, 1) << LastText().toStdString();
  EXPECT_TRUE(QFileInfo(Own(QStringLiteral("EPHE/INIFILES/GENDAT.INI"))).isFile());
  // The settings file is copied by name; other INI files lying beside it must not follow, or one
  // user's page set would reach every user.
  EXPECT_FALSE(QFileInfo::exists(Own(QStringLiteral("EPHE/INIFILES/1Full.ini"))));
}

TEST_F(UserDataTest, TheWizardOfTheFirstStartWritesIntoTheUsersCopies) {
  MemorySettingsStore fresh;
  // Made over empty settings, this state is the one the start uses while it lives, so the missing
  // set-up mark brings up the wizard despite the mark in settings_.
  AppState state(fresh, messages_);
  ProgramSettingsWindows windows;
  std::unique_ptr<frmSplash> splash;
  frmWizard* wizard = LoadWithTheRealWizard(windows, splash);
  ASSERT_NE(wizard, nullptr);
  wizard->txtName->setText(QStringLiteral("Jyotish Kendra"));
  while (wizard->CurrentPage() < frmWizard::StepFinal) wizard->cmdNext()->click();
  wizard->cmdFinish()->click();
  EXPECT_EQ(opened_, 1);
  // The shipped settings and the name typed stand side by side in the user's file.
  const QString ini = Own(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispName"), QString()), QStringLiteral("Jyotish Kendra"));
  // A shipped key the wizard was not asked to change. Finding it beside the new name shows that
  // the file was copied before the wizard wrote; a file made by the wizard alone would lack it.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("StartMode"), QString()), QStringLiteral("Horo"));
  EXPECT_EQ(clsIni::FilePath(QString()), ini);
  // Lets the closed wizard be deleted now, while the local objects it was made with still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The user's copy damaged, the shipped one sound: the user is asked. No ends the start and
// leaves the file as it was; Yes sets it aside whole under a new name beside it, says where,
// and the start goes on with a fresh copy of the shipped one. Each file set aside keeps a name
// of its own. With the shipped copy damaged too there is nothing to start afresh with.
TEST_F(UserDataTest, ADamagedUserCopyIsSetAsideWholeOnlyAtTheUsersWord) {
  {
    frmSplash first(hooks_);
    first.Load();
  }
  ASSERT_EQ(opened_, 1);
  const QString own = Own(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  const QDir common(QFileInfo(own).path());
  const auto bytes = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Returns the bytes as they stand after the damage, the reference for each later check that the
  // file was kept whole.
  const auto damage = [&bytes](const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    file.write(QByteArray(65536, '\xde'));
    file.close();
    return bytes(path);
  };
  // Plays a new run of the program: database closed, StartupDone cleared, messages and exits
  // forgotten, a new start-up window. opened_ is not cleared, so the test counts it upwards.
  const auto start = [this] {
    state_.CloseMainDatabase();
    state_.StartupDone = false;
    messages_.shown.clear();
    exits_.clear();
    frmSplash splash(hooks_);
    splash.Load();
  };
  const qint64 shippedPersons =
      Persons(Database::OpenReadOnly(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
  const QString named = QStringLiteral("The file '") + QDir::toNativeSeparators(own) +
                        QStringLiteral("' is damaged: parts of it cannot be read");

  // No answer is prepared for this start, and the reply the message sink then gives counts as No:
  // the start ends and the file stays.
  QByteArray damaged = damage(own);
  start();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Data File Damaged"));
  EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::YesNo);
  EXPECT_TRUE(LastText().startsWith(named)) << LastText().toStdString();
  EXPECT_TRUE(LastText().contains(QStringLiteral("Set the damaged file aside and start with the shipped atlas?")));
  EXPECT_FALSE(LastText().contains(QStringLiteral("nstall"))) << LastText().toStdString();
  EXPECT_EQ(exits_, QList<int>({1}));
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(bytes(own) == damaged) << "the damaged file was changed";
  EXPECT_EQ(common.entryList({QStringLiteral("RECOS.Dat*")}, QDir::Files), QStringList{QStringLiteral("RECOS.Dat")});

  QStringList kept;
  // Two rounds, each with a freshly damaged copy, so the second has to find a new name while the
  // first file set aside is still there. The damage of round one is the one already made above.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 2) damaged = damage(own);
    messages_.answers = {MessageSink::Choice::Yes};
    start();
    ASSERT_EQ(opened_, 1 + round) << LastText().toStdString();
    EXPECT_TRUE(exits_.isEmpty());
    // The question and then the notice of where the file went; a silent rename would leave the
    // user searching.
    ASSERT_EQ(messages_.shown.size(), 2);
    EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Damaged File Set Aside"));
    const QStringList aside = common.entryList({QStringLiteral("RECOS.Dat.damaged-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), round) << aside.join(u' ').toStdString();
    QString added;
    // The name not seen in an earlier round is this round's file. Picking the last of the sorted
    // list could go wrong when two names differ by their counter alone.
    for (const QString& name : aside) {
      if (!kept.contains(name)) added = name;
    }
    kept << added;
    // The name carries eight digits and six digits, then a number where one is needed: two files
    // set aside within the same second would otherwise want the same name.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^RECOS\\.Dat\\.damaged-\\d{8}-\\d{6}(-\\d+)?$")).match(added).hasMatch())
        << added.toStdString();
    EXPECT_EQ(messages_.shown[1].text,
              QStringLiteral("The damaged file was kept whole as '%1'. The program starts with the atlas shipped with it.")
                  .arg(QDir::toNativeSeparators(common.filePath(added))));
    EXPECT_TRUE(bytes(common.filePath(added)) == damaged) << "the file set aside is not the damaged file whole";
    ASSERT_NE(state_.MainDatabase(), nullptr);
    EXPECT_EQ(state_.MainDatabase()->Path(), own);
    // As many persons as shipped shows that the running program has the fresh copy and took
    // nothing over from the damaged file.
    EXPECT_EQ(Persons(*state_.MainDatabase()), shippedPersons);
  }

  // The shipped copy damaged as well: nothing sound to start afresh with, nothing is renamed.
  state_.CloseMainDatabase();
  damaged = damage(own);
  damage(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  // The test has just damaged the shipped database itself, so the picture for TearDown() is taken
  // again.
  shipped_ = Snapshot(ProgramFolder::Get());
  messages_.answers = {MessageSink::Choice::Yes};
  start();
  // A Yes is waiting in the sink, but a single message means that the offer was not made: with no
  // sound copy to go on with, moving the user's file away would gain nothing.
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Data File Damaged"));
  EXPECT_TRUE(LastText().startsWith(named)) << LastText().toStdString();
  EXPECT_TRUE(LastText().contains(QStringLiteral("The copy shipped with the program, '") +
                                  QDir::toNativeSeparators(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"))) +
                                  QStringLiteral("', from which it could start afresh, is damaged too")))
      << LastText().toStdString();
  EXPECT_EQ(exits_, QList<int>({1}));
  EXPECT_TRUE(bytes(own) == damaged) << "the damaged file was changed";
  // The two from the rounds above and no third.
  EXPECT_EQ(common.entryList({QStringLiteral("RECOS.Dat.damaged-*")}, QDir::Files).size(), 2);
}

// A user's data folder whose EPHE/COMMON can only be read: the program runs, looks places
// up, and names that folder (not the data folder above it); the language list of the last
// run serves, told only when its marks are out of date.
TEST_F(UserDataTest, AFolderOfTheUsersThatCanOnlyBeReadLetsTheProgramRun) {
  {
    frmSplash first(hooks_);
    first.Load();
  }
  ASSERT_EQ(opened_, 1);
  const QString common = Own(QStringLiteral("EPHE/COMMON"));
  const QString langs = Own(QStringLiteral("EPHE/COMMON/LANGS.Dat"));
  for (const bool outOfDate : {false, true}) {
    SCOPED_TRACE(outOfDate ? "marks out of date" : "marks up to date");
    // Clears the marks while the folder can still be written. The next start then has something to
    // correct in the list and cannot, which is what makes the second message due.
    if (outOfDate) Database::Open(langs).Execute(QStringLiteral("UPDATE LANGUAGE SET Include = 0"));
    state_.CloseMainDatabase();
    state_.StartupDone = false;
    messages_.shown.clear();
    const int before = opened_;
    {
      // Holds the folder read-only for the length of this block, so that the start runs under it
      // and the folder can be written again for the next round.
      ReadOnlyFolder readOnly(common);
      if (!readOnly.Held()) GTEST_SKIP() << "no folder can be made read-only here (the right to mark one immutable?)";
      frmSplash splash(hooks_);
      splash.Load();
      // A check of the test's own ground: if a file could be made here, the folder was not
      // read-only and the result would mean nothing.
      EXPECT_TRUE(QTemporaryFile(common + QStringLiteral("/probe-XXXXXX")).open() == false);
    }
    ASSERT_EQ(opened_, before + 1) << LastText().toStdString();
    EXPECT_TRUE(exits_.isEmpty());
    QStringList titles;
    for (const auto& message : messages_.shown) {
      titles << message.title;
      // That text belongs to the refusal that ends the start when the data folder as a whole
      // cannot be written; here the program runs on.
      EXPECT_FALSE(message.text.contains(QStringLiteral("cannot be written"))) << message.text.toStdString();
    }
    const QString readOnly = QStringLiteral("Persons, Places and Countries Cannot Be Saved");
    // The notice about saving comes in both rounds, and the one about the languages just when the
    // marks are wrong. Their order is fixed too, since the checks below read them by position.
    EXPECT_EQ(titles, outOfDate ? QStringList({readOnly, QStringLiteral("Language List Not Brought Up To Date")})
                                : QStringList({readOnly}));
    ASSERT_FALSE(messages_.shown.isEmpty());
    // The notice names the folder and all that the data file in it keeps, and asks for no
    // new start: a folder made writable serves at the next save.
    const QString notice = messages_.shown[0].text;
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The folder ") + QDir::toNativeSeparators(common) +
                                  QStringLiteral(", which holds the data file RECOS.Dat, can only be read")))
        << notice.toStdString();
    for (const char* kept : {"persons", "places", "page sets"}) {
      EXPECT_TRUE(notice.contains(QString::fromLatin1(kept))) << kept;
    }
    EXPECT_FALSE(notice.contains(QStringLiteral("start the program again"))) << notice.toStdString();
    if (outOfDate) {
      EXPECT_EQ(messages_.shown[1].text,
                QStringLiteral("The list of installed languages, '%1', could not be brought up to date: the folder "
                               "'%2' can only be read. Until it can be written, the entry screen offers the "
                               "languages of an earlier run; a language installed or removed since is not yet shown "
                               "as such.")
                    .arg(QDir::toNativeSeparators(langs), QDir::toNativeSeparators(common)));
    }
    ASSERT_NE(state_.MainDatabase(), nullptr);
    // Reading still works: the atlas answers although its folder takes no writes.
    EXPECT_FALSE(state_.MainAtlas()->Countries().isEmpty());
  }
}

// A disk too full for the first copy of the main database: told as full, naming the folder.
TEST_F(UserDataTest, AFullDiskAtTheFirstStartIsToldAsFull) {
  // 10 KB out of a megabyte is about 0.01, which the message writes as "0.0 MB".
  hooks_.bytesFree = [](const QString&) -> qint64 { return 10 * 1024; };
  {
    // Makes writes beyond 64 KB into a file fail, so the copy of the larger database breaks off
    // part way as on a full disk.
    const FileSizeLimit full(64 * 1024);
    frmSplash splash(hooks_);
    splash.Load();
  }
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Disk Full"));
  EXPECT_TRUE(LastText().startsWith(QStringLiteral("The copy of the shipped 'RECOS.Dat' could not be made: the disk that "
                                                   "holds the folder '") +
                                    QDir::toNativeSeparators(Own(QStringLiteral("EPHE/COMMON"))) +
                                    QStringLiteral("' is full: ")))
      << LastText().toStdString();
  EXPECT_TRUE(LastText().contains(QStringLiteral("MB are needed there, and 0.0 MB are free"))) << LastText().toStdString();
  EXPECT_EQ(exits_, QList<int>({1}));
  EXPECT_EQ(opened_, 0);
  // The part already written must be gone, or the next start would take a shortened database for
  // the user's own.
  EXPECT_FALSE(QFileInfo::exists(Own(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
}

// The language list is copied afresh at each start. A disk with no room for the whole copy
// leaves the user's copy as it was: a copy cut short is never put in its place.
TEST_F(UserDataTest, ACopyTheDiskHasNoRoomForLeavesTheUsersFileWhole) {
  const QString own = Own(QStringLiteral("EPHE/COMMON/LANGS.Dat"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(own).absolutePath()));
  // 3000 bytes lie under the limit of 4096 set below, so the limit touches the new copy alone and
  // not the file already there.
  const QByteArray before(3000, 'u');
  {
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(before), before.size());
  }
  // The shipped list has to be larger than the limit, otherwise the copy would succeed and the
  // test would not reach the case it is about.
  ASSERT_GT(QFileInfo(ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::LanguageListParts()))).size(), 4096);
  bool copied = true;
  {
    const FileSizeLimit full(4096);
    // Must report the failure and also leave the old file: the caller learns from false that the
    // user's copy is the earlier one.
    copied = UserDataFolder::Replace(UserDataFolder::LanguageListParts());
  }
  EXPECT_FALSE(copied);
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// Above one megabyte the user's settings are not read at all and the shipped ones serve, so
// StartMode is "Horo"; below it the user's "Match" counts.
TEST_F(UserDataTest, ASettingsFileOverOneMegabyteIsNamedLeftAsItIsAndTheShippedOneServes) {
  const QString own = Own(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
  // One size on each side of the limit. The 20 MB file must cost no read and bring a message; the
  // 900 KB file is read once and in silence.
  const struct {
    qint64 size;
    const char* startMode;  // as the start and the windows after it read it
    qint64 reads;           // of the user's file
    bool told;
  } cases[] = {{20 * 1024 * 1024, "Horo", 0, true}, {900 * 1024, "Match", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // The user's own settings, padded out with keys of a section no one reads, and dated an
    // hour back as a file of an earlier run.
    QByteArray text = "[Vantrel]\r\nSelLang=0\r\nStartMode=Match\r\nSHOWERROR=False\r\n[Padding]\r\n";
    // Whole lines are added until the size is reached, so the file ends at most one line above it,
    // too little to change the "20.0 MB" of the message.
    for (int i = 0; text.size() < c.size; ++i) text += "Key" + QByteArray::number(i) + '=' + QByteArray(80, 'x') + "\r\n";
    {
      QDir().mkpath(QFileInfo(own).path());
      QFile file(own);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(file.write(text), text.size());
      ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // What is read once stays read.
    ASSERT_TRUE(WaitTillIniCopiesStand(own));
    // The count is kept per file and not per IniFile object, so a new object can ask for it, and
    // the difference from here on belongs to this start.
    const qint64 readsBefore = IniFile(own).Reads();
    messages_.shown.clear();
    state_.CloseMainDatabase();
    state_.StartupDone = false;
    const int openedBefore = opened_;
    {
      frmSplash splash(hooks_);
      splash.Load();
    }
    ASSERT_EQ(opened_, openedBefore + 1) << LastText().toStdString();
    // Twenty further reads of a setting must not add to the count of file reads checked after the
    // loop.
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(AppIni().GetIniString(QStringLiteral("StartMode"), QString()), QString::fromLatin1(c.startMode));
    }
    EXPECT_EQ(IniFile(own).Reads() - readsBefore, c.reads);
    if (!c.told) {
      EXPECT_TRUE(messages_.shown.isEmpty()) << LastText().toStdString();
      continue;
    }
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Settings File Not Read"));
    EXPECT_TRUE(LastText().contains(QStringLiteral("'") + QDir::toNativeSeparators(own) + QStringLiteral("' is 20.0 MB")))
        << LastText().toStdString();
    // A setting changed in this run is not kept, and the user's file stays as it was.
    AppIni().WriteIniString(QStringLiteral("StartMode"), QStringLiteral("Varsh"));
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == text) << "the user's file was changed";
  }
}

TEST_F(StartupTest, DecimalCommaEndsTheProgramBeforeAnyWindow) {
  // Writes each number with a comma, as a system set to such a region would, without touching the
  // locale of the process.
  hooks_.regionalNumber = [](double value) { return QString::number(value).replace(u'.', u','); };
  frmSplash splash(hooks_);
  QSignalSpy statuses(&splash, &frmSplash::StatusShown);
  splash.Load();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Error in Regional Settings."));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("Vantrel Supports only '.' for decimal numbers:\n\nPlease change the Control Panel ---> "
                           "Regional Settings to English as this software \nsupports only the '.' symbol for "
                           "calculating decimal numbers."));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Critical);
  EXPECT_EQ(exits_, QList<int>({1}));
  EXPECT_FALSE(splash.isVisible());
  // No status text at all: the check of the decimal sign comes before the first step and before
  // the window is shown.
  EXPECT_EQ(statuses.count(), 0);
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(wizards_, 0);
}

TEST_F(StartupTest, RegionalCheckPassesUnderACommaLocale) {
  // A German locale of our own making, from the sources of the locales package: the system
  // need not have the locale itself installed.
  QTemporaryDir locales;
  QProcess localedef;
  localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("de_DE.UTF-8"))});
  // The wait has no time limit, since building a locale may take a while; the folder is checked as
  // well because the command can finish without having made one.
  ASSERT_TRUE(localedef.waitForFinished(-1) && QFileInfo(locales.filePath(QStringLiteral("de_DE.UTF-8"))).isDir())
      << "localedef could not build a German locale (is the locales package installed?)";
  const QByteArray oldPath = qgetenv("LOCPATH");
  // Copied into a string, because the text that setlocale() points to may be overwritten by the
  // next call.
  const std::string oldLocale = std::setlocale(LC_NUMERIC, nullptr);
  // The C library looks for locales in this folder, so the variable has to be set before
  // setlocale() asks for the new one.
  qputenv("LOCPATH", locales.path().toLocal8Bit());
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the German locale did not load";
  char cLibrary[16];
  std::snprintf(cLibrary, sizeof cLibrary, "%g", 5.3);
  // Proves that the comma is really in force; without this the checks after it would pass under
  // any locale.
  EXPECT_STREQ(cLibrary, "5,3") << "the C library does not write a decimal comma here";
  // The program writes and reads its numbers itself, so the C library's comma reaches none:
  // not the start-up's check, not a number written or read.
  frmSplash splash(hooks_);
  EXPECT_TRUE(splash.CheckRegional());
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(exits_, QList<int>());
  EXPECT_EQ(Numeric::NumberToText(5.3), QStringLiteral("5.3"));
  // 46.875 is exact in binary and lies half-way between 46.87 and 46.88, so this also fixes the
  // rounding: to the value further from zero, and with a point.
  EXPECT_EQ(Numeric::NumberToFixed2(-46.875), QStringLiteral("-46.88"));
  EXPECT_EQ(Numeric::NumberFromText(QStringLiteral("5.3")), 5.3);
  // A comma is refused rather than read as 5, so a wrongly written number cannot slip in as a
  // different value.
  EXPECT_THROW(Numeric::NumberFromText(QStringLiteral("5,3")), ConversionError);
  std::setlocale(LC_NUMERIC, oldLocale.c_str());
  // A null value means that the variable did not exist, which is different from an empty one, so
  // it is removed and not set to nothing.
  if (oldPath.isNull()) {
    qunsetenv("LOCPATH");
  } else {
    qputenv("LOCPATH", oldPath);
  }
}

TEST_F(StartupTest, FirstRunGoesThroughTheWizardFirst) {
  // A mark that is empty and one that says "False" must both count as a set-up not done.
  for (const char* stored : {"", "False"}) {
    SCOPED_TRACE(stored);
    if (*stored) settings_.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QString::fromLatin1(stored));
    else settings_.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QString());
    opened_ = 0;
    wizards_ = 0;
    // Both flags are cleared in each round, as a finished start or a loaded main window would keep
    // the application from being opened again.
    state_.StartupDone = false;
    state_.MainWindowLoaded = false;
    frmSplash splash(hooks_);
    splash.Load();
    EXPECT_EQ(wizards_, 1);
    EXPECT_EQ(opened_, 0);
    EXPECT_FALSE(splash.isVisible());
    // The start handed over its continuation and returned; calling it is what leads on to the
    // application.
    ASSERT_TRUE(wizardClosed_);
    wizardClosed_();
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(state_.StartupDone);
  }
  // The wizard opened later from the Settings menu finds the main window loaded.
  state_.MainWindowLoaded = true;
  wizardClosed_();
  EXPECT_EQ(opened_, 1);
}

// Closing the wizard either way must let the start go on and mark the set-up as done, so the user
// is not asked at every start. The difference is in the choices: Finish stores them, Cancel stores
// none.
TEST_F(StartupTest, TheRealWizardRunsFirstAndTheStartGoesOnAfterFinishOrCancel) {
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "Finish" : "Cancel");
    MemorySettingsStore fresh;
    AppState state(fresh, messages_);
    messages_.shown.clear();
    opened_ = 0;
    ProgramSettingsWindows windows;
    std::unique_ptr<frmSplash> splash;
    frmWizard* wizard = LoadWithTheRealWizard(windows, splash);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(opened_, 0);
    // The start has not touched the database while the wizard is open; it is opened after the
    // wizard has closed.
    EXPECT_EQ(state.MainDatabase(), nullptr);
    if (finish) {
      while (wizard->CurrentPage() < frmWizard::StepFinal) wizard->cmdNext()->click();
      wizard->cmdFinish()->click();
    } else {
      wizard->cmdCancel()->click();
    }
    EXPECT_EQ(opened_, 1);
    EXPECT_NE(state.MainDatabase(), nullptr);
    EXPECT_TRUE(UserSettings(fresh).DoneSetup());
    // AyanType is one of the values Finish stores. After Cancel the fallback "absent" comes back,
    // which shows that the key was not written.
    EXPECT_EQ(fresh.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("absent")),
              finish ? QStringLiteral("1") : QStringLiteral("absent"));
    // The closed wizard is deleted through the event queue, so the queue is run here before the
    // check that the window holder no longer points to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.Wizard(), nullptr);
    // The next start goes straight on.
    frmSplash next(hooks_);
    next.Load();
    EXPECT_EQ(opened_, 2);
  }
}

TEST_F(StartupTest, StartupDoneStopsASecondStart) {
  // Set by hand, so the test covers the flag alone and not what an earlier start may have left
  // behind.
  state_.StartupDone = true;
  frmSplash splash(hooks_);
  QSignalSpy statuses(&splash, &frmSplash::StatusShown);
  splash.Load();
  EXPECT_EQ(statuses.count(), 0);
  EXPECT_EQ(opened_, 0);
}

TEST_F(StartupTest, SmallScreenWarnsUnlessTheUserSaidNo) {
  // Reads key 13 of the section SHOWERROR, where the choice not to see this message again is kept;
  // "none" means that nothing was stored.
  auto showError = [] { return AppIni().GetIniString(QStringLiteral("13"), QStringLiteral("none"), QStringLiteral("SHOWERROR")); };
  {
    // Exactly 800x600 is still enough, and 799 in the next block is one pixel too few, so the two
    // blocks fix the limit from both sides.
    ScreenOverride screen(800, 600);
    ModalGuard guard;
    frmSplash(hooks_).CheckDisplay();
    EXPECT_TRUE(guard.titles.isEmpty());
    EXPECT_EQ(showError(), QStringLiteral("none"));
  }
  {
    ScreenOverride screen(799, 600);
    frmSplash splash(hooks_);
    // Arranged before CheckDisplay() is called, because that call does not return until the
    // message has been closed.
    WhenModal([&](QWidget* modal) {
      EXPECT_EQ(modal, &frmMessage::OfRun());
      EXPECT_EQ(modal->windowTitle(), QStringLiteral("Low Resolution"));
      EXPECT_EQ(frmMessage::OfRun().text(),
                QStringLiteral("Your Screen resolution is low. For best display select a resolution of 800x600 pixels "
                               "or higher."));
      EXPECT_TRUE(frmMessage::OfRun().chkDontShow->isVisible());
      frmMessage::OfRun().chkDontShow->setChecked(true);
      frmMessage::OfRun().cmdOK->click();
    });
    splash.CheckDisplay();
    EXPECT_EQ(showError(), QStringLiteral("False"));
    // The same small screen again, but with the stored "False": this time no message may come up.
    ModalGuard guard;
    splash.CheckDisplay();
    EXPECT_TRUE(guard.titles.isEmpty());
  }
}

// Covers the two sides of the font check: every file in the folder is tried, and what counts in
// the end is whether the needed face is among the families under its exact name.
TEST_F(StartupTest, RegistersEveryShippedFontAndReportsAMissingFace) {
  Touch(QStringLiteral("EPHE/FONTI/Extra.otf"));
  {
    frmFontsError form(nullptr, &fonts_, {QStringLiteral("Zoded Odizi")});
    ModalGuard guard;
    EXPECT_TRUE(form.CheckFonts(nullptr));
    EXPECT_TRUE(guard.titles.isEmpty());
    // The added font file is tried like the shipped one, though no needed face depends on it, and
    // the files come in name order without regard to case.
    EXPECT_EQ(fonts_.registered, QStringList({QStringLiteral("Extra.otf"), QStringLiteral("ZODED.TTF")}));
  }
  // Letter case counts: a face known only as "zoded odizi" is not the one we need.
  fonts_.facesOf[QStringLiteral("ZODED.TTF")] = {QStringLiteral("zoded odizi")};
  // Set back to the system font alone, since the successful check above had already added the
  // right face to the list.
  fonts_.families = {QStringLiteral("Liberation Sans")};
  frmSplash splash(hooks_);
  WhenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmFontsError*>(modal);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fonts Not Installed"));
    EXPECT_EQ(form->Label1->text(),
              QStringLiteral("Some Fonts are not installed.\n\nVantrel May not be able to display some regional "
                             "languages correctly. The software tried to install these fonts automatically, but "
                             "failed. You will have to install these fonts manually.\n\nThere may be too many fonts "
                             "installed, please delete about 10 fonts, reboot your PC and try again. Or use the "
                             "'Control Panel' to install the fontsl.\n\nTo continue running the software, click "
                             "'Proceed.'"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("&Proceed"));
    EXPECT_EQ(form->parentWidget(), &splash);
    SavePicture(form, QStringLiteral("frmFontsError"));
    form->Command1->click();
  });
  splash.DoLoad();
  // A missing font is a warning and no reason to end: after Proceed the application opens and no
  // exit is asked for.
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(exits_.isEmpty());
}

TEST(QtFontRegistry, RegistersAFontFileForThisRunOnly) {
  QString liberation;
  QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("LiberationSans-Regular.ttf")}, QDir::Files,
                  QDirIterator::Subdirectories);
  if (it.hasNext()) liberation = it.next();
  ASSERT_FALSE(liberation.isEmpty()) << "no Liberation Sans file (is fonts-liberation2 installed?)";
  // The face registered stays registered for the rest of the process, where later tests draw
  // Liberation Sans: its file has to outlive this test, or they draw with whatever stands in.
  static QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("COPY.TTF"));
  // QFile::copy() does not overwrite, and the folder lives as long as the process, so a repeated
  // run of the test finds the copy in place and uses it.
  ASSERT_TRUE(QFile::exists(copy) || QFile::copy(liberation, copy));
  const QString text = dir.filePath(QStringLiteral("README.TXT"));
  QFile(text).open(QIODevice::WriteOnly);
  QtFontRegistry registry;
  EXPECT_TRUE(registry.AddApplicationFont(copy));
  // An empty text file holds no face, so the real registry has to answer false, the same meaning
  // that FakeFonts gives to the result.
  EXPECT_FALSE(registry.AddApplicationFont(text));
  EXPECT_TRUE(registry.Families().contains(QStringLiteral("Liberation Sans")));
}

// The mark in the database follows what is on disk at each start, in both directions: a language
// whose text file appears is included, and one whose file is gone is taken out.
TEST_F(StartupTest, MarksEachLanguageByWhetherItsTextFileExists) {
  {
    Database langs = Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/LANGS.Dat")));
    // Both marks start out wrong, English at 0 although its file is there and Hindi at 1 without
    // one, so leaving them as they are cannot pass.
    langs.Execute(QStringLiteral("UPDATE LANGUAGE SET Include = 0"));
    langs.Execute(QStringLiteral(
        "INSERT INTO LANGUAGE (Name, Directory, Include, HeaderSize, HeadBold, SubHeadSize, SubHeadBold, NormalSize, "
        "EngSize, SmallSize, KundliSize, TextSize, TextHeadSize, Extended) "
        "VALUES ('Hindi', 'HINDI', 1, 14, 1, 11, 1, 10, 9, 8, 9, 10, 12, 0)"));
  }
  frmSplash splash(hooks_);
  ASSERT_TRUE(splash.MarkLanguages());
  splash.close();
  auto included = [&] {
    // Opens the file anew for each reading and lists the rows as "Directory=Include" in the order
    // they were added.
    QStringList rows;
    Database langs = Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/LANGS.Dat")));
    for (Recordset rs = langs.OpenQuery(QStringLiteral("SELECT Directory, Include FROM LANGUAGE ORDER BY rowid"));
         !rs.Eof(); rs.MoveNext()) {
      rows << rs.Text(QStringLiteral("Directory")) + u'=' + rs.Text(QStringLiteral("Include"));
    }
    return rows;
  };
  // "ENGLISH.Dat" stands for ENGLISH/ENGLISH.DAT; Hindi has no text file.
  EXPECT_EQ(included(), QStringList({QStringLiteral("ENGLISH=1"), QStringLiteral("HINDI=0")}));

  QFile::remove(program_.Path(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")));
  // Folder and file in small letters must still match the directory HINDI, and the content does
  // not matter here: the mark depends on the file's existence alone.
  Touch(QStringLiteral("EPHE/hindi/hindi.dat"));
  frmSplash again(hooks_);
  ASSERT_TRUE(again.MarkLanguages());
  again.close();
  EXPECT_EQ(included(), QStringList({QStringLiteral("ENGLISH=0"), QStringLiteral("HINDI=1")}));
}

}  // namespace
