// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmSplash.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/config/clsIni.h"
#include "persons/Atlas.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/IniFile.h"
#include "platform/MessageSink.h"
#include "platform/Numeric.h"
#include "platform/ProgramFolder.h"
#include "platform/Recordset.h"
#include "platform/UserDataFolder.h"
#include "shell/Common.h"
#include "shell/Emblem.h"
#include "shell/ProgramVersion.h"
#include "shell/frmFontsError.h"
#include "shell/frmMessage.h"
#include "state/AppState.h"

Q_LOGGING_CATEGORY(lcStartup, "vantrel.startup", QtWarningMsg)

namespace {

const QString kReInstall = QStringLiteral("Please Re-Install.");
const QString kUnreadableParts = QStringLiteral("parts of it cannot be read, as when it was cut short or written over");

bool TryFolderWrite(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vantrel-probe-XXXXXX")));
  return probe.open();
}

qint64 FreeBytes(const QString& folder) { return QStorageInfo(folder).bytesAvailable(); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// What the start tells when the main data file, or its folder, can only be read: the file
// keeps the persons, the atlas and the lists of colour themes and page sets, so none of them
// can be kept in this run; a theme's colours and a set's ticks live in files of their own, and
// still are. Nothing when both can be written.
std::optional<QString> ReadOnlyDataNotice(const Database& db) {
  return ReadOnlyFileText(
      db.Path(), db.ReadOnly(),
      QStringLiteral("in this run persons, places and countries can be looked up and used, but none can be saved, "
                     "changed or deleted, and no colour themes or page sets can be added, renamed or deleted (the "
                     "colours of a listed theme and the ticks of a listed page set are still saved)"));
}

QString Megabytes(qint64 bytes) { return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1); }

// The bytes of a file, or of every file below a folder.
qint64 BytesOf(const QString& path) {
  if (QFileInfo(path).isFile()) return QFileInfo(path).size();
  qint64 bytes = 0;
  QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) bytes += it.nextFileInfo().size();
  return bytes;
}

// Renames a damaged file aside, with the logs SQLite keeps beside it (a journal left beside
// the name would otherwise be rolled into the fresh copy made under that name), under a name
// no file has: "RECOS.Dat.damaged-20261214-094512", "-2" added when taken. The new name, or
// nothing when it could not be renamed.
std::optional<QString> SetAside(const QString& path) {
  const QString stem = path + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QStringList logs = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
  QString aside = stem;
  const auto taken = [&logs](const QString& name) {
    if (QFileInfo::exists(name)) return true;
    for (const QString& log : logs) {
      if (QFileInfo::exists(name + log)) return true;
    }
    return false;
  };
  for (int n = 2; taken(aside); ++n) aside = stem + u'-' + QString::number(n);
  // QFile::rename never replaces a file already there.
  if (!QFile::rename(path, aside)) return std::nullopt;
  for (const QString& log : logs) {
    if (QFileInfo::exists(path + log)) QFile::rename(path + log, aside + log);
  }
  return aside;
}

}  // namespace

frmSplash::frmSplash(Hooks hooks, QWidget* parent) : QWidget(parent, Qt::SplashScreen), hooks_(std::move(hooks)) {
  if (!hooks_.regionalNumber) hooks_.regionalNumber = Numeric::NumberToText;
  if (!hooks_.folderWritable) hooks_.folderWritable = TryFolderWrite;
  if (!hooks_.bytesFree) hooks_.bytesFree = FreeBytes;
  setWindowTitle(MessageSink::ApplicationTitle());

  auto* band = new QWidget(this);
  band->setAutoFillBackground(true);
  QPalette bandPalette = band->palette();
  bandPalette.setColor(QPalette::Window, EmblemBand());
  bandPalette.setColor(QPalette::WindowText, Qt::white);
  band->setPalette(bandPalette);

  Image1 = new QLabel(band);
  Image1->setPixmap(Emblem(96, devicePixelRatioF()));
  Image1->setFixedSize(96, 96);
  auto* title = new QLabel(MessageSink::ApplicationTitle(), band);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.6);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* subtitle = new QLabel(QStringLiteral("Vedic horoscopes"), band);
  QPalette soft = bandPalette;
  soft.setColor(QPalette::WindowText, QColor(214, 224, 242));
  subtitle->setPalette(soft);
  lblVerno = new QLabel(band);
  lblVerno->setPalette(soft);

  auto* words = new QVBoxLayout;
  words->setSpacing(2);
  words->addStretch();
  words->addWidget(title);
  words->addWidget(subtitle);
  words->addSpacing(8);
  words->addWidget(lblVerno);
  words->addStretch();
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(28, 24, 28, 24);
  bandLayout->setSpacing(22);
  bandLayout->addWidget(Image1, 0, Qt::AlignVCenter);
  bandLayout->addLayout(words, 1);

  lblStatus = new QLabel(QStringLiteral("Starting Up.... Please Wait."), this);
  lblStatus->setContentsMargins(16, 8, 16, 10);
  // A wait for another program names the file, whose path may be long.
  lblStatus->setWordWrap(true);
  cmdQuit = new QPushButton(QStringLiteral("&Quit"), this);
  cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
  cmdQuit->hide();
  connect(cmdQuit, &QPushButton::clicked, this, &frmSplash::Quit);
  holdTimer_ = new QTimer(this);
  holdTimer_->setObjectName(QStringLiteral("holdTimer"));
  holdTimer_->setSingleShot(true);
  holdTimer_->setInterval(kHoldRetryMs);
  connect(holdTimer_, &QTimer::timeout, this, &frmSplash::OpenMainDatabase);

  auto* statusRow = new QHBoxLayout;
  statusRow->setContentsMargins(0, 0, 12, 0);
  statusRow->addWidget(lblStatus, 1);
  statusRow->addWidget(cmdQuit, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band, 1);
  layout->addLayout(statusRow);
  setFixedSize(460, 230);

  const QRect screen = Common::PrimaryScreen().geometry;
  move(screen.center() - rect().center());
}

frmSplash::~frmSplash() = default;

QString frmSplash::VersionLabel(int major, int minor, int revision) {
  return QStringLiteral("Release ") + ProgramVersion::Text(major, minor, revision);
}

QStringList frmSplash::DataFiles() {
  return {QStringLiteral("COMMON/CONYEAR.DAT"), QStringLiteral("COMMON/SADESAT.Dat"),
          QStringLiteral("COMMON/SCGRAHA.DAT"), QStringLiteral("COMMON/SCRASI.DAT"),
          QStringLiteral("COMMON/SCYONI.DAT"),  QStringLiteral("COMMON/LANGS.Dat"),
          // The busy window's animation, under the name the busy window opens.
          QStringLiteral("COMMON/WAIT.GIF")};
}

QStringList frmSplash::MainDatabaseTables() {
  return {QStringLiteral("Person"),        QStringLiteral("qryPersonName"), QStringLiteral("City"),
          QStringLiteral("Country"),       QStringLiteral("DisplayThemes"), QStringLiteral("PrintMods")};
}

void frmSplash::Load() {
  if (!CheckRegional()) return;
  show();
  lblVerno->setText(VersionLabel(ProgramVersion::Major(), ProgramVersion::Minor(), ProgramVersion::Revision()));
  QCoreApplication::processEvents();
  // The wizard already writes the user's details, so the user's folder is made first.
  if (!PrepareUserData()) return;
  AppState& state = AppState::Current();
  if (!state.User().DoneSetup()) {
    RunWizard();
    return;
  }
  if (state.StartupDone) return;
  DoLoad();
  state.StartupDone = true;
}

void frmSplash::RunWizard() {
  hide();
  hooks_.runWizard(this, [this] {
    if (AppState::Current().MainWindowLoaded) return;
    show();
    DoLoad();
  });
}

void frmSplash::DoLoad() {
  SetStatus(QStringLiteral("Checking Files..."));
  // The shipped database must be there, as every data file of the install; the program
  // then reads and writes the user's own copy of it.
  if (!CheckDataFile(ProgramFolder::PathOf(UserDataFolder::MainDatabaseParts()))) return;
  if (!PrepareUserData()) return;
  OpenMainDatabase();
}

bool frmSplash::Waiting() const { return waiting_; }

void frmSplash::OpenMainDatabase() {
  AppState& state = AppState::Current();
  const QString recos = ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::MainDatabaseParts()));
  std::optional<QString> damage;
  try {
    // Not waited for here: a file held by another program is told at once, and waited for
    // between events. Another program may take the file at any moment until the atlas is
    // open, so every check and read until then is told as held at once too, rather than
    // waited on by the window's thread before the waiting line shows; the connection waits as
    // every other does from then on.
    auto main = std::make_unique<Database>(Database::OpenWithoutWaiting(recos));
    damage = MainDatabaseDamage(*main);
    if (!damage) {
      state.SetMainDatabase(std::move(main));
      OpenAtlas();
      state.MainDatabase()->WaitForFile();
    }
  } catch (const DatabaseError& error) {
    state.CloseMainDatabase();
    const DatabaseError::Cause kind = error.Kind();
    const bool held = kind == DatabaseError::Cause::Busy || kind == DatabaseError::Cause::Locked;
    // A hold is told once, not at every try of the wait.
    if (!held) {
      qCWarning(lcStartup) << recos << "could not be opened:" << error.what();
    } else if (!waiting_) {
      qCWarning(lcStartup) << recos << "is held by another program; the start waits for it";
    }
    if (held) {
      WaitForHold(recos);
      return;
    }
    EndWait();
    if (kind != DatabaseError::Cause::Damaged) {
      FailOnMainDatabase(recos, error);
      return;
    }
    // A database file begins with the engine's mark; one that does is damaged inside.
    QFile file(recos);
    const bool marked = file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
    damage = marked ? kUnreadableParts : QStringLiteral("it is no database file");
  }
  EndWait();
  if (damage) {
    qCWarning(lcStartup) << recos << "is damaged:" << *damage;
    MainDatabaseDamaged(recos, *damage);
    return;
  }
  GoOn();
}

void frmSplash::EndWait() {
  if (!waiting_) return;
  waiting_ = false;
  cmdQuit->hide();
  qCInfo(lcStartup) << "the main database is free again";
  SetStatus(QStringLiteral("Checking Files..."));
}

void frmSplash::WaitForHold(const QString& path) {
  if (!waiting_) {
    waiting_ = true;
    SetStatus(QStringLiteral("Waiting for another program to finish with %1 (it may be another copy of %2). The "
                             "start goes on as soon as the file is free.")
                  .arg(Native(path), MessageSink::ApplicationTitle()));
    cmdQuit->show();
    // Most desktops give a start-up window no keyboard when it shows: it takes the keyboard
    // now, so that Esc ends the wait as Quit does without the window being clicked first.
    raise();
    activateWindow();
    cmdQuit->setFocus();
  }
  holdTimer_->start();
}

void frmSplash::Quit() {
  holdTimer_->stop();
  waiting_ = false;
  cmdQuit->hide();
  failed_ = true;
  qCInfo(lcStartup) << "the start was quit while it waited for the main database";
  if (hooks_.exit) hooks_.exit(1);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && waiting_) {
    Quit();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmSplash::GoOn() {
  if (!CheckDataFiles()) return;
  SetStatus(QStringLiteral("Checking Display..."));
  CheckDisplay();
  SetStatus(QStringLiteral("Checking Fonts..."));
  RunFontCheck();
  SetStatus(QStringLiteral("Checking Languages..."));
  if (!MarkLanguages() || !CheckTextDatabases()) return;
  SetStatus(QStringLiteral("Loading Application..."));
  if (hooks_.openApplication) hooks_.openApplication();
  close();
}

void frmSplash::MainDatabaseDamaged(const QString& path, const QString& what) {
  const QString title = QStringLiteral("Data File Damaged");
  const QString named = QStringLiteral("The file '%1' is damaged: %2.\n\n").arg(Native(path), what);
  const QString holds = QStringLiteral("It holds your persons, your own places and your settings");
  const QString shipped = ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::MainDatabaseParts()));
  // Without a shipped copy apart from it there is nothing sound to start with.
  if (UserDataFolder::SameFile(shipped, path)) {
    Fail(named + holds + QStringLiteral(", so it was left as it is. Please put back a copy of it from a backup, then "
                                        "start the program again."),
         title);
    return;
  }
  std::optional<QString> shippedDamage;
  try {
    shippedDamage = MainDatabaseDamage(Database::OpenReadOnly(shipped));
  } catch (const DatabaseError&) {
    shippedDamage = QStringLiteral("it cannot be read");
  }
  if (shippedDamage) {
    qCWarning(lcStartup) << shipped << "is damaged too:" << *shippedDamage;
    Fail(named + holds + QStringLiteral(", so it was left as it is. The copy shipped with the program, '%1', from "
                                        "which it could start afresh, is damaged too: %2. Please put back a copy of "
                                        "your file from a backup, or install the program again to start afresh.")
                             .arg(Native(shipped), *shippedDamage),
         title);
    return;
  }
  const MessageSink::Choice choice = AppState::Current().Messages().Show(
      {title,
       named + holds +
           QStringLiteral(". The program can set it aside, kept whole under a new name beside it, and start with the "
                          "atlas shipped with the program, without your persons; a repaired copy can be put back "
                          "later.\n\nSet the damaged file aside and start with the shipped atlas? No ends the program "
                          "and leaves the file as it is."),
       MessageSink::Icon::Exclamation, MessageSink::Buttons::YesNo});
  if (choice != MessageSink::Choice::Yes) {
    failed_ = true;
    if (hooks_.exit) hooks_.exit(1);
    return;
  }
  const std::optional<QString> aside = SetAside(path);
  if (!aside) {
    const QString folder = QFileInfo(path).absolutePath();
    Fail(QStringLiteral("The damaged file '%1' could not be set aside: %2. It was left as it is.")
             .arg(Native(path), WhyNotWritable(folder, 0).value_or(QStringLiteral("it could not be renamed"))),
         title);
    return;
  }
  qCWarning(lcStartup) << path << "was set aside as" << *aside;
  AppState::Current().Messages().Show(
      {QStringLiteral("Damaged File Set Aside"),
       QStringLiteral("The damaged file was kept whole as '%1'. The program starts with the atlas shipped with it.")
           .arg(Native(*aside)),
       MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  if (!UserDataFolder::CopyWhenMissing(UserDataFolder::MainDatabaseParts())) {
    FailOnCopy(path, BytesOf(shipped));
    return;
  }
  OpenMainDatabase();
}

void frmSplash::FailOnMainDatabase(const QString& path, const DatabaseError& error) {
  const QString where = Native(path);
  switch (error.Kind()) {
    case DatabaseError::Cause::ReadOnly:
    case DatabaseError::Cause::CannotOpen:
      Fail(QStringLiteral("The file '%1' could not be opened: this program may not read it or its folder. It holds "
                          "your persons, so it was left as it is. Please make the file and its folder yours to read "
                          "and write, then start the program again.")
               .arg(where),
           QStringLiteral("Data File Error"));
      return;
    case DatabaseError::Cause::DiskFull:
      Fail(QStringLiteral("The disk that holds '%1' is full, and the file needs room on it to open. Please make room "
                          "on that disk, then start the program again.")
               .arg(where),
           QStringLiteral("Disk Full"));
      return;
    case DatabaseError::Cause::Busy:
    case DatabaseError::Cause::Locked:
    case DatabaseError::Cause::Damaged:
    case DatabaseError::Cause::Stopped:
    case DatabaseError::Cause::Refused:
    case DatabaseError::Cause::Other:
      break;
  }
  Fail(QStringLiteral("The file '%1' could not be read: the disk or the system refused it. It holds your persons, so "
                      "it was left as it is. Please check the disk, then start the program again.")
           .arg(where),
       QStringLiteral("Data File Error"));
}

bool frmSplash::CheckRegional() {
  const double read = Numeric::LeadingNumber(hooks_.regionalNumber(5.3));
  if (hooks_.regionalNumber(read).contains(u'.')) return true;
  const QString text = MessageSink::ApplicationTitle() + QStringLiteral(" Supports only '.' for decimal numbers:") +
                       QStringLiteral("\n\n") +
                       QStringLiteral("Please change the Control Panel ---> Regional Settings to English as this software ") +
                       QStringLiteral("\n") +
                       QStringLiteral("supports only the '.' symbol for calculating decimal numbers.");
  failed_ = true;
  AppState::Current().Messages().Show(
      {QStringLiteral("Error in Regional Settings."), text, MessageSink::Icon::Critical, MessageSink::Buttons::Ok});
  if (hooks_.exit) hooks_.exit(1);
  return false;
}

QString frmSplash::FullDataPath(const QString& path) {
  if (QFileInfo(path).isAbsolute()) return path;
  return ProgramFolder::PathOf({QStringLiteral("EPHE")}) + u'/' + path;
}

bool frmSplash::CheckDataFile(const QString& path) {
  const QString full = FullDataPath(path);
  if (QFileInfo(ProgramFolder::FindFile(full)).isFile()) return true;
  Fail(QStringLiteral("File '") + full + QStringLiteral("' Was Not Found.\n") + kReInstall,
       QStringLiteral("File Not Found"));
  return false;
}

bool frmSplash::CheckDataFiles() {
  for (const QString& file : DataFiles()) {
    if (!CheckDataFile(file)) return false;
  }
  return true;
}

std::optional<QString> frmSplash::MainDatabaseDamage(const Database& db) {
  try {
    // An empty file opens as a database too, and so does a copy of another data file; what
    // the program reads must be there, or every later read fails on its own.
    if (db.FirstValue(QStringLiteral("SELECT count(*) FROM sqlite_master")).value_or(0).toInt() == 0) {
      return QStringLiteral("it holds no tables at all: it is empty, or was cut short");
    }
    for (const QString& table : MainDatabaseTables()) {
      if (!db.HasTable(table)) return QStringLiteral("it lacks %1, which the program reads").arg(table);
    }
    // A table of the atlas rebuilt without a column: said as such, not as a refusal of the disk.
    if (std::optional<QString> fault = Atlas::ShapeFault(db)) return fault;
    // Damage inside the file would otherwise surface at some later read.
    const std::optional<QVariant> check = db.FirstValue(QStringLiteral("PRAGMA quick_check(1)"));
    if (check && check->toString() == QLatin1String("ok")) return std::nullopt;
    qCWarning(lcStartup) << db.Path() << "fails the quick check:" << (check ? check->toString() : QString());
  } catch (const DatabaseError& error) {
    if (error.Kind() != DatabaseError::Cause::Damaged) throw;
    qCWarning(lcStartup) << db.Path() << "cannot be read:" << error.what();
  }
  return kUnreadableParts;
}

void frmSplash::OpenAtlas() {
  AppState& state = AppState::Current();
  const Atlas* atlas = state.MainAtlas();
  if (!atlas) return;
  // Without its indexes the atlas is whole: its look-ups need none.
  if (const QStringList missing = atlas->MissingIndexes(); !missing.isEmpty()) {
    qCWarning(lcStartup) << state.MainDatabase()->Path() << "lacks the indexes" << missing
                         << "for now; they are made at the first save that can";
  }
  if (const std::optional<QString> notice = ReadOnlyDataNotice(*state.MainDatabase())) {
    state.Messages().Show({QStringLiteral("Persons, Places and Countries Cannot Be Saved"), *notice,
                           MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  }
}

bool frmSplash::PrepareUserData() {
  // The program folder is only read: the persons, the settings files and the language list
  // the start-up rewrites are the user's own copies.
  const QString folder = UserDataFolder::Get();
  if (!QDir().mkpath(UserDataFolder::PathOf(UserDataFolder::IniFolderParts())) || !hooks_.folderWritable(folder)) {
    FailOnFolder(folder);
    return false;
  }
  if (!UserDataFolder::CopyWhenMissing(UserDataFolder::MainDatabaseParts())) {
    FailOnCopy(UserDataFolder::PathOf(UserDataFolder::MainDatabaseParts()),
               BytesOf(ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::MainDatabaseParts()))));
    return false;
  }
  if (!UserDataFolder::CopyMissingIniFiles()) {
    FailOnCopy(UserDataFolder::PathOf(UserDataFolder::IniFolderParts()),
               BytesOf(ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::IniFolderParts()))));
    return false;
  }
  ReportOversizedSettings();
  return true;
}

void frmSplash::ReportOversizedSettings() {
  if (settingsChecked_) return;
  settingsChecked_ = true;
  const QDir folder(UserDataFolder::PathOf(UserDataFolder::IniFolderParts()));
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
    if (!IniFile(file.filePath()).TooLarge()) continue;
    qCWarning(lcStartup) << file.filePath() << "is" << file.size() << "bytes: not read";
    AppState::Current().Messages().Show(
        {QStringLiteral("Settings File Not Read"),
         QStringLiteral("The settings file '%1' is %2 MB, larger than any settings file of %3 ever grows (%4 MB "
                        "at most), so it is most likely damaged. It was left as it is and not read: this run uses the "
                        "shipped settings, and settings changed now are not kept. Remove or replace the file to "
                        "keep settings again.")
             .arg(QDir::toNativeSeparators(file.filePath()))
             .arg(Megabytes(file.size()))
             .arg(MessageSink::ApplicationTitle())
             .arg(IniFile::kMaxFileBytes / (1024 * 1024)),
         MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  }
}

void frmSplash::FailOnFolder(const QString& folder) {
  Fail(QStringLiteral("The folder '") + Native(folder) + QStringLiteral("' cannot be written.\n") +
           QStringLiteral("Your persons and settings are kept there. Please make it a folder you may write to."),
       QStringLiteral("Data File Error"));
}

std::optional<QString> frmSplash::WhyNotWritable(const QString& folder, qint64 bytes) const {
  if (!hooks_.folderWritable(folder)) return QStringLiteral("the folder '%1' can only be read").arg(Native(folder));
  const qint64 free = hooks_.bytesFree(folder);
  if (free >= 0 && free <= bytes) {
    return QStringLiteral("the disk that holds the folder '%1' is full: %2 MB are needed there, and %3 MB are free")
        .arg(Native(folder), Megabytes(bytes), Megabytes(free));
  }
  return std::nullopt;
}

void frmSplash::FailOnCopy(const QString& target, qint64 bytes) {
  const QString folder = QFileInfo(target).isDir() ? target : QFileInfo(target).absolutePath();
  if (!hooks_.folderWritable(folder)) {
    FailOnFolder(folder);
    return;
  }
  if (const std::optional<QString> why = WhyNotWritable(folder, bytes)) {
    Fail(QStringLiteral("The copy of the shipped '%1' could not be made: %2.\nPlease make room on that disk, then "
                        "start the program again.")
             .arg(QFileInfo(target).fileName(), *why),
         QStringLiteral("Disk Full"));
    return;
  }
  Fail(QStringLiteral("The copy of the shipped '%1' could not be written in the folder '%2'.\nPlease check that "
                      "disk, then start the program again.")
           .arg(QFileInfo(target).fileName(), Native(folder)),
       QStringLiteral("Data File Error"));
}

bool frmSplash::CheckTextDatabases() {
  if (!CheckDataFile(QStringLiteral("ENGLISH/ENGLISH.Dat"))) return false;
  QStringList folders = {QStringLiteral("ENGLISH")};
  try {
    for (Recordset rows = languages_->OpenTable(QStringLiteral("LANGUAGE")); !rows.Eof(); rows.MoveNext()) {
      const QString folder = rows.Text(QStringLiteral("Directory")).trimmed();
      if (rows.Field(QStringLiteral("Include")).toInt() == 1 && !folders.contains(folder, Qt::CaseInsensitive)) {
        folders << folder;
      }
    }
  } catch (const DatabaseError&) {
    // MarkLanguages has just read the same rows.
  }
  for (const QString& folder : folders) {
    const QString path = FullDataPath(folder + u'/' + folder + QStringLiteral(".Dat"));
    // A list of an earlier run may still mark a language removed since; the user was told.
    if (languagesStale_ && !QFileInfo(ProgramFolder::FindFile(path)).isFile()) continue;
    bool readable = false;
    try {
      readable = Database::Open(ProgramFolder::FindFile(path)).HasTable(QStringLiteral("CNVT"));
    } catch (const DatabaseError&) {
    }
    if (readable) continue;
    Fail(QStringLiteral("File '") + path + QStringLiteral("' Could Not Be Read.\n") + kReInstall,
         QStringLiteral("Data File Error"));
    return false;
  }
  return true;
}

bool frmSplash::DataFileExists(const QString& path) const {
  return QFileInfo(ProgramFolder::FindFile(FullDataPath(path))).isFile();
}

void frmSplash::CheckDisplay() {
  const QString setting =
      AppIni().GetIniString(QStringLiteral("13"), QStringLiteral("True"), QStringLiteral("SHOWERROR")).trimmed();
  const bool warn = setting.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0 && setting != u'0';
  if (Common::GetScreenSize(1) < 800 && warn) {
    frmMessage::OfRun().ShowMessage(13, 14, this, true);
  }
}

void frmSplash::RunFontCheck() {
  frmFontsError form(this, hooks_.fonts,
                     hooks_.fontFaces.isEmpty() ? frmFontsError::ShippedFaces() : hooks_.fontFaces);
  form.CheckFonts(this);
}

bool frmSplash::MarkLanguages() {
  // The marks are written into the user's copy, made afresh from the shipped list at each
  // start: it holds nothing of the user's, and a new release may list more languages.
  const bool fresh = UserDataFolder::Replace(UserDataFolder::LanguageListParts());
  const QString path = ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::LanguageListParts()));
  const QString shipped = ProgramFolder::FindFile(ProgramFolder::PathOf(UserDataFolder::LanguageListParts()));
  if (!fresh && !QFileInfo(path).isFile()) {
    FailOnCopy(path, BytesOf(shipped));
    return false;
  }
  try {
    languages_ = std::make_unique<Database>(Database::Open(path));
    Recordset rows = languages_->OpenTable(QStringLiteral("LANGUAGE"));
    if (rows.RecordCount() == 0) {
      Fail(QStringLiteral("File '") + path + QStringLiteral("' Lists No Language.\n") + kReInstall,
           QStringLiteral("Data File Error"));
      return false;
    }
    QList<int> marks;
    bool outOfDate = false;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
      const QString folder = rows.Text(QStringLiteral("Directory")).trimmed();
      const bool installed = !folder.isEmpty() && DataFileExists(folder + u'/' + folder + QStringLiteral(".Dat"));
      marks << (installed ? 1 : 0);
      outOfDate = outOfDate || rows.Field(QStringLiteral("Include")).toInt() != marks.last();
    }
    // The last run's copy, where no fresh one could be made, is written only when its marks
    // are out of date: in a folder that can only be read it is still read.
    if (!fresh && !outOfDate) {
      qCWarning(lcStartup) << path << "could not be made afresh; its marks are up to date";
      return true;
    }
    try {
      int row = 0;
      for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        rows.Edit();
        rows.SetField(QStringLiteral("Include"), marks[row++]);
        rows.Update();
      }
    } catch (const DatabaseError& error) {
      if (fresh) throw;
      qCWarning(lcStartup) << path << "could not be brought up to date:" << error.what();
      const QString folder = QFileInfo(path).absolutePath();
      QString why = WhyNotWritable(folder, BytesOf(shipped)).value_or(QString());
      if (why.isEmpty()) {
        why = error.Kind() == DatabaseError::Cause::DiskFull
                  ? QStringLiteral("the disk that holds it is full")
                  : QStringLiteral("it could not be written");
      }
      languagesStale_ = true;
      AppState::Current().Messages().Show(
          {QStringLiteral("Language List Not Brought Up To Date"),
           QStringLiteral("The list of installed languages, '%1', could not be brought up to date: %2. Until it can "
                          "be written, the entry screen offers the languages of an earlier run; a language installed "
                          "or removed since is not yet shown as such.")
               .arg(Native(path), why),
           MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    }
  } catch (const DatabaseError&) {
    Fail(QStringLiteral("File '") + path + QStringLiteral("' Could Not Be Read.\n") + kReInstall,
         QStringLiteral("Data File Error"));
    return false;
  }
  return true;
}

void frmSplash::SetStatus(const QString& text) {
  lblStatus->setText(text);
  qCInfo(lcStartup) << text;
  emit StatusShown(text);
  QCoreApplication::processEvents();
}

void frmSplash::Fail(const QString& text, const QString& title) {
  failed_ = true;
  AppState::Current().Messages().Show({title, text, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  if (hooks_.exit) hooks_.exit(1);
}

void frmSplash::closeEvent(QCloseEvent* event) {
  languages_.reset();
  QWidget::closeEvent(event);
}
