// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmSplash.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QHBoxLayout>
#include <QLabel>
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

bool TryFolderWrite(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vantrel-probe-XXXXXX")));
  return probe.open();
}

}  // namespace

frmSplash::frmSplash(Hooks hooks, QWidget* parent) : QWidget(parent, Qt::SplashScreen), hooks_(std::move(hooks)) {
  if (!hooks_.regionalNumber) hooks_.regionalNumber = Numeric::NumberToText;
  if (!hooks_.folderWritable) hooks_.folderWritable = TryFolderWrite;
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

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band, 1);
  layout->addWidget(lblStatus);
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
  AppState& state = AppState::Current();
  SetStatus(QStringLiteral("Checking Files..."));
  // The shipped database must be there, as every data file of the install; the program
  // then reads and writes the user's own copy of it.
  if (!CheckDataFile(ProgramFolder::PathOf(UserDataFolder::MainDatabaseParts()))) return;
  if (!PrepareUserData()) return;
  const QString recos = ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::MainDatabaseParts()));
  try {
    auto main = std::make_unique<Database>(Database::Open(recos));
    if (!CheckMainDatabase(*main, recos)) return;
    state.SetMainDatabase(std::move(main));
    OpenAtlas();
  } catch (const DatabaseError&) {
    state.CloseMainDatabase();
    Fail(QStringLiteral("File '") + recos + QStringLiteral("' Could Not Be Read.\n") + kReInstall,
         QStringLiteral("Data File Error"));
    return;
  }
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

bool frmSplash::CheckMainDatabase(const Database& db, const QString& path) {
  // A copy of another data file, or an empty file, opens as a database too; what the
  // program reads must be there, or every later read fails on its own.
  for (const QString& table : MainDatabaseTables()) {
    if (db.HasTable(table)) continue;
    qCWarning(lcStartup) << path << "lacks" << table;
    Fail(QStringLiteral("File '") + path + QStringLiteral("' Could Not Be Read.\n") + kReInstall,
         QStringLiteral("Data File Error"));
    return false;
  }
  // Damage inside the file would otherwise surface at some later read.
  const std::optional<QVariant> check = db.FirstValue(QStringLiteral("PRAGMA quick_check(1)"));
  if (check && check->toString() == QLatin1String("ok")) return true;
  qCWarning(lcStartup) << path << "fails the quick check:" << (check ? check->toString() : QString());
  Fail(QStringLiteral("File '") + path + QStringLiteral("' Is Damaged and Could Not Be Read.\n") + kReInstall,
       QStringLiteral("Data File Error"));
  return false;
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
  if (const std::optional<QString> notice = atlas->ReadOnlyNotice()) {
    state.Messages().Show({QStringLiteral("Atlas Can Only Be Read"), *notice, MessageSink::Icon::Information,
                           MessageSink::Buttons::Ok});
  }
}

bool frmSplash::PrepareUserData() {
  // The program folder is only read: the persons, the settings files and the language list
  // the start-up rewrites are the user's own copies.
  const QString folder = UserDataFolder::Get();
  const bool ready = QDir().mkpath(UserDataFolder::PathOf(UserDataFolder::IniFolderParts())) &&
                     hooks_.folderWritable(folder) &&
                     UserDataFolder::CopyWhenMissing(UserDataFolder::MainDatabaseParts()) &&
                     UserDataFolder::CopyMissingIniFiles();
  if (!ready) {
    FailOnUserFolder();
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
             .arg(static_cast<double>(file.size()) / (1024.0 * 1024.0), 0, 'f', 1)
             .arg(MessageSink::ApplicationTitle())
             .arg(IniFile::kMaxFileBytes / (1024 * 1024)),
         MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  }
}

void frmSplash::FailOnUserFolder() {
  Fail(QStringLiteral("Folder '") + QDir::toNativeSeparators(UserDataFolder::Get()) +
           QStringLiteral("' Cannot Be Written.\n") +
           QStringLiteral("Your persons and settings are kept there. Please make it a folder you may write to."),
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
    AppState::Current().MessageWindow().ShowMessage(13, 14, this, true);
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
  if (!UserDataFolder::Replace(UserDataFolder::LanguageListParts())) {
    FailOnUserFolder();
    return false;
  }
  const QString path = ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::LanguageListParts()));
  try {
    languages_ = std::make_unique<Database>(Database::Open(path));
    Recordset rows = languages_->OpenTable(QStringLiteral("LANGUAGE"));
    if (rows.RecordCount() == 0) {
      Fail(QStringLiteral("File '") + path + QStringLiteral("' Lists No Language.\n") + kReInstall,
           QStringLiteral("Data File Error"));
      return false;
    }
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
      const QString folder = rows.Text(QStringLiteral("Directory")).trimmed();
      const bool installed = !folder.isEmpty() && DataFileExists(folder + u'/' + folder + QStringLiteral(".Dat"));
      rows.Edit();
      rows.SetField(QStringLiteral("Include"), installed ? 1 : 0);
      rows.Update();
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
