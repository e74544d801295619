// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Database;
class DatabaseError;
class FontRegistry;
class QLabel;
class QPushButton;
class QTimer;

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// The start-up window, the program's first. It refuses a C library that writes decimals
// without ".", shows the version, sends a first-time user through the setup wizard, and then
// (DoLoad) checks the installation's data files, opens the user's copy of the main database
// (made from the shipped one at the first start), warns about a small screen, registers the
// chart fonts, marks the installed languages and opens the application. A missing or
// unreadable file of the installation, or a user's data folder that cannot be written, ends
// the program through the exit hook; every other finding is reported and the start goes on.
//
// The user's main database holds the user's persons, so the start never sends the user to
// re-install over it: a file another program holds is waited for, with a line that says so
// and a Quit button, without holding the window's thread; a damaged one is named as damaged
// and kept whole, and, where the shipped copy is sound, set aside under a new name at the
// user's word so the start goes on with the shipped one.
class frmSplash : public QWidget {
  Q_OBJECT

 public:
  // What the start-up does not do itself; main() gives the real ones, tests fakes.
  struct Hooks {
    // Ends the program with the status; the start-up stops at once after calling it.
    std::function<void(int status)> exit;
    // Loads and shows the main window and the entry screen.
    std::function<void()> openApplication;
    // Shows the setup wizard without waiting; `closed` runs at its Finish or Cancel.
    std::function<void(QWidget* owner, std::function<void()> closed)> runWizard;
    // The text of a number as the program writes it; the regional check reads it. The
    // program's writer puts "." whatever the user's region, so only a test's comma fails.
    std::function<QString(double)> regionalNumber;
    // Whether a file can be made in the folder; a real try when not given.
    std::function<bool(const QString& folder)> folderWritable;
    // The bytes free for the user on the disk that holds the folder; the file system's answer
    // when not given. Asked only after a copy into the user's folder failed.
    std::function<qint64(const QString& folder)> bytesFree;
    // The font system; Qt's when null.
    FontRegistry* fonts = nullptr;
    QStringList fontFaces;
  };

  explicit frmSplash(Hooks hooks, QWidget* parent = nullptr);
  ~frmSplash() override;

  // The start-up: the window's load.
  void Load();
  // The checks and the opening of the application. Also run by the wizard's Finish or
  // Cancel while the main window is not loaded. While another program holds the main
  // database it returns with the start waiting (Waiting()); the start goes on by itself from
  // the event loop once the hold ends, or ends at Quit.
  void DoLoad();
  // Whether the start waits for another program to let go of the main database.
  bool Waiting() const;
  // Every how many milliseconds a held main database is tried again.
  static constexpr int kHoldRetryMs = 200;

  bool CheckRegional();
  // Tests one data file: an absolute path as it is, any other under EPHE/ of the program
  // folder, letter case ignored. Missing: the "File Not Found" box and the exit.
  bool CheckDataFile(const QString& path);
  // The data files after RECOS.Dat, in order.
  bool CheckDataFiles();
  void CheckDisplay();
  void RunFontCheck();
  // What is wrong with an opened main database, in words for the user: it lacks a table or
  // query the program reads, or its pages fail SQLite's quick check. Nothing when it is whole.
  // Throws DatabaseError when it cannot be read (held by another program, or damaged).
  static std::optional<QString> MainDatabaseDamage(const Database& db);
  // Opens the atlas of the main database (Atlas::Open mends an older file and makes the
  // indexes it lacks when it can, without waiting for another program); an atlas that can only
  // be read is told to the user once, in plain words, and the start goes on.
  void OpenAtlas();
  // Makes the user's data folder and copies into it the shipped files the user has no copy
  // of yet (the main database, the INI files). A folder that cannot be written or a full
  // disk: the box naming it and the exit.
  bool PrepareUserData();
  // Tells, once for this start-up window, of each of the user's INI files too large to be a
  // settings file: it is left as it is and unread, the shipped file standing in for it.
  void ReportOversizedSettings();
  // Rewrites LANGUAGE.Include in the user's copy of LANGS.Dat, made afresh from the
  // shipped one: whether each language's text database exists. Where the copy cannot be
  // written (a folder that can only be read, a full disk) the one of the last run serves,
  // told only when its marks are out of date.
  bool MarkLanguages();
  // The English text database is there, and it and every other language marked as
  // installed open as text databases. Otherwise the box naming the file and the exit.
  bool CheckTextDatabases();
  // Whether a file exists under EPHE/ of the program folder, letter case ignored.
  bool DataFileExists(const QString& path) const;
  void RunWizard();

  // The paths under EPHE/ tested after the main database has opened.
  static QStringList DataFiles();
  // The tables and saved queries of the main database the program reads.
  static QStringList MainDatabaseTables();
  // "Release " and the version, minor and revision run together: 5.0.3 reads Release 5.03.
  static QString VersionLabel(int major, int minor, int revision);
  // Whether start-up ended the program.
  bool Failed() const { return failed_; }

  QLabel* Image1;
  QLabel* lblStatus;
  QLabel* lblVerno;
  // Shown while the start waits for another program: ends the program (Esc does too).
  QPushButton* cmdQuit;

 signals:
  // Each status text as it is shown.
  void StatusShown(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetStatus(const QString& text);
  void Fail(const QString& text, const QString& title);
  // Opens the main database and goes on with the start; waits when it is held.
  void OpenMainDatabase();
  // The start after the main database opened.
  void GoOn();
  void WaitForHold(const QString& path);
  // The wait, if any, is over: the Quit button goes, the status says the files are checked.
  void EndWait();
  void Quit();
  // A damaged main database: named, kept whole, set aside when the user says so.
  void MainDatabaseDamaged(const QString& path, const QString& what);
  // Why a failed open or read of the main database failed, as the box that ends the start.
  void FailOnMainDatabase(const QString& path, const DatabaseError& error);
  // A folder of the user's that cannot be written: the box naming it and the exit.
  void FailOnFolder(const QString& folder);
  // A copy of `bytes` into the user's folder at `target` failed: the box that says why.
  void FailOnCopy(const QString& target, qint64 bytes);
  // Why nothing can be written in the folder, in words for the user; nothing when it can.
  std::optional<QString> WhyNotWritable(const QString& folder, qint64 bytes) const;
  static QString FullDataPath(const QString& path);

  Hooks hooks_;
  bool failed_ = false;
  bool settingsChecked_ = false;
  // The user's copy of the language list could not be brought up to date in this run.
  bool languagesStale_ = false;
  // Waiting for another program to let go of the main database, tried again by the timer.
  bool waiting_ = false;
  QTimer* holdTimer_;
  // LANGS.Dat, held while the window lives.
  std::unique_ptr<Database> languages_;
};
