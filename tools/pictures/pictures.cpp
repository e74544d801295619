// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's windows into PNG files, off screen, for a person to look at. For each
// birth of a table: the entry screen and every topic of the Horoscope and Varshaphala
// reports, and the transit view; the Marriage report of the first two births; then every
// settings window. The whole Horoscope report of each birth is also exported, as the user
// exports it, to Horoscope-A4.pdf and Horoscope-Letter.pdf, its Varshaphala report to
// Varshaphala-A4.pdf, and the Marriage report to Marriage-A4.pdf, so that the paper output
// can be looked at too. messages.tsv beside the
// pictures lists each message box that came up and each step of a page that failed, against
// the picture being made. First of all, the entry screen is walked by the keyboard alone from
// its empty form to a person saved and cast, a picture at each step (Keyboard/); with
// --keyboard only that walk is drawn. --style draws every chart in that style (North, South
// or East) in place of the one the settings hold at first.
//   vantrel_pictures [--style north|south|east] OUTDIR [BIRTHS.tsv | --keyboard]
// The program folder is copied first, so nothing the windows store reaches the build's own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QWizard>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "BirthTable.h"
#include "texts/PageStyle.h"
#include "entry/frmLogin.h"
#include "pages/common/ReportPage.h"
#include "pages/general/frmVisualTransits.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "platform/RecordingMessageSink.h"
#include "settings/frmCalcOptions.h"
#include "settings/frmColorEnv.h"
#include "settings/frmEditLongLat.h"
#include "settings/frmKunEdit.h"
#include "settings/frmWizard.h"
#include "printing/ProgramPrintServices.h"
#include "printing/SystemPrinters.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/VantrelApplication.h"
#include "shell/frmAbout.h"
#include "shell/frmPrinterSetup.h"
#include "shell/frmSplash.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/MainWindow.h"
#include "support/ReportExport.h"

namespace {

// A file name made of a window's or topic's caption.
QString FileSafe(QString text) {
  for (QChar& c : text) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
        c == u'|') {
      c = u'-';
    }
  }
  return text.simplified();
}

// A caption without the mark of its keyboard shortcut.
QString Caption(QString text) {
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// One line of messages.tsv: tabs and line breaks inside a text would break its columns.
QString Cell(QString text) {
  return text.replace(u'\t', u' ').replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
}

// The pictures' folder, and what came up while each picture was made. Message boxes are
// answered as the tests answer them (with the box's default button) and noted.
class Album : public RecordingMessageSink {
 public:
  explicit Album(const QString& folder) : root_(folder), log_(root_.filePath(QStringLiteral("messages.tsv"))) {
    root_.mkpath(QStringLiteral("."));
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      throw std::runtime_error("messages.tsv cannot be written in " + folder.toStdString());
    }
    QTextStream(&log_) << "file\ttitle\ttext\n";
  }

  // The picture made from now on, relative to the folder; what comes up is noted against it.
  void Begin(const QString& file) { current_ = file; }
  void Note(const QString& title, const QString& text) { Write(current_, title, text); }

  // Draws the window into the picture begun last.
  void Save(QWidget* window) {
    const QString path = root_.filePath(current_);
    QDir().mkpath(QFileInfo(path).path());
    if (!window) {
      Note(QStringLiteral("no window"), QStringLiteral("nothing was shown to draw"));
      return;
    }
    if (window->grab().save(path)) {
      ++saved_;
    } else {
      Note(QStringLiteral("not saved"), QStringLiteral("the picture could not be written"));
    }
  }
  // Where a file of the album goes; its folder is made.
  QString Path(const QString& file) {
    const QString path = root_.filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    return path;
  }
  void CountFile() { ++files_; }
  int Saved() const { return saved_; }
  int Files() const { return files_; }
  int Noted() const { return noted_; }

  Choice Show(const Message& message) override {
    Note(message.title.isEmpty() ? ApplicationTitle() : message.title, message.text);
    return RecordingMessageSink::Show(message);
  }

 private:
  void Write(const QString& file, const QString& title, const QString& text) {
    QTextStream(&log_) << Cell(file) << u'\t' << Cell(title) << u'\t' << Cell(text) << u'\n';
    log_.flush();
    ++noted_;
  }

  QDir root_;
  QFile log_;
  QString current_;
  int saved_ = 0;
  int files_ = 0;
  int noted_ = 0;
};

Album* album = nullptr;
QtMessageHandler qtHandler = nullptr;

// The program's own warnings (a page step that stopped, a topic not shown) are noted too.
void NoteWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (album && type != QtDebugMsg && type != QtInfoMsg && context.category &&
      QByteArray(context.category).startsWith("vantrel.")) {
    album->Note(QStringLiteral("failed step (%1)").arg(QString::fromLatin1(context.category)), text);
  }
  // The off-screen platform says so at every window shown; it tells nothing of the program.
  if (text.contains(QStringLiteral("propagateSizeHints"))) return;
  if (qtHandler) qtHandler(type, context, text);
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Copies the built program folder's data, with the settings file as shipped.
void CopyProgramFolder(const QString& to) {
  const QString from = QStringLiteral(VANTREL_PROGRAM_DIR);
  QDirIterator files(from + QStringLiteral("/EPHE"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    const QString target = to + source.mid(from.size());
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  const QString ini = to + QStringLiteral("/EPHE/INIFILES/GENDAT.INI");
  QFile::remove(ini);
  QFile::copy(QStringLiteral(VANTREL_DATA_DIR "/inifiles/GENDAT.INI"), ini);
  QFile(ini).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  QDirIterator fonts(to + QStringLiteral("/EPHE/FONTI"), QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
}

// The program as main() puts it together, on a copy of its folder, with the entry screen up.
class Program {
 public:
  explicit Program(Album& messages) : state_(settings_, messages) {
    if (!folder_.isValid()) throw std::runtime_error("no scratch folder");
    CopyProgramFolder(folder_.path());
    // The copy is the user's data folder too: the pictures show the files as shipped.
    ProgramFolder::Set(folder_.path());
    UserDataFolder::Set(folder_.path());
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(folder_.filePath(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
    login_ = new frmLogin(frmLogin::Neighbours{&settingsWindows_, &print_});
    navigation_ = std::make_unique<TopicNavigation>(*login_);
    main_ = OpenMainWindow(login_, *navigation_, print_, settingsWindows_);
    ConnectPrinting(print_, *main_);
    // The save dialog answers with the file being exported.
    main_->SetFileChooser([this](QWidget*, const QString&, const QString&, const QString&) -> std::optional<QString> {
      return pdfFile_;
    });
    login_->Form()->show();
    Settle();
  }
  ~Program() {
    main_.reset();
    navigation_.reset();
    ProgramFolder::Set(QString());
    UserDataFolder::Set(QString());
  }

  // The whole report on screen exported to the file on that paper; true when it was written.
  bool Export(const QString& file, const QPageSize& paper) {
    pdfFile_ = file;
    const bool written = ExportWholeReport(*main_, print_, paper);
    pdfFile_.reset();
    return written;
  }

  frmLogin& Login() { return *login_; }
  mdiMother& Main() { return *main_; }
  TopicNavigation& Navigation() { return *navigation_; }
  AppState& State() { return state_; }
  SettingsStore& Settings() { return settings_; }

  // The window of the topic or view on screen.
  QWidget* Shown() {
    if (QWidget* page = navigation_->Forms().Shown()) return page;
    QMdiSubWindow* active = main_->mdiArea->activeSubWindow();
    return active ? active->widget() : nullptr;
  }

 private:
  QTemporaryDir folder_;
  MemorySettingsStore settings_;
  AppState state_;
  ProgramPrintServices print_;
  std::optional<QString> pdfFile_;
  InactiveSettingsWindows settingsWindows_;
  frmLogin* login_ = nullptr;
  std::unique_ptr<TopicNavigation> navigation_;
  std::unique_ptr<mdiMother> main_;
};

// The fields of one person on the entry screen: the single frame's, the boy's or the girl's.
struct PersonFields {
  QComboBox *name, *country, *place;
  QLineEdit *date, *time, *latitude, *ns, *longitude, *ew, *gmt;
  void (frmLogin::*selectAMPM)(int);
};

// The coordinates and zone replace the boxes' text as the user's own edits do: values the
// program set count only for the place they were filled for, and the table's place may be
// another.
void Type(frmLogin& w, const PersonFields& f, const BirthRow& b) {
  const auto edit = [](QLineEdit* box, const QString& text) {
    box->selectAll();
    box->insert(text);
  };
  f.name->setEditText(b.name);
  f.country->setEditText(b.country);
  f.place->setEditText(b.city);
  f.date->setText(b.date);
  f.time->setText(b.TimeText());
  (w.*f.selectAMPM)(b.hour >= 12 ? 1 : 0);
  edit(f.latitude, b.latitude);
  edit(f.ns, b.ns);
  edit(f.longitude, b.longitude);
  edit(f.ew, b.ew);
  edit(f.gmt, b.gmt);
}

void TypeBirth(frmLogin& w, const BirthRow& b) {
  w.optMF[b.female ? 1 : 0]->setChecked(true);
  Type(w, {w.cmbPerson, w.cmbCountry, w.cmbCity, w.txtBDate, w.txtBTime, w.txtLati, w.TextNS, w.txtLongi, w.TextEW, w.txtGMT,
           &frmLogin::SelectAMPM}, b);
}

void TypeCouple(frmLogin& w, const BirthRow& boy, const BirthRow& girl) {
  Type(w, {w.cmbBoyName, w.cmbBoyCountry, w.cmbBoyPlace, w.txtBoyDate, w.txtBoyTime, w.txtBoyLatti, w.txtBoyNS,
           w.txtBoyLongi, w.txtBoyEW, w.txtBoyGMT, &frmLogin::SelectBoyAMPM}, boy);
  Type(w, {w.cmbGalName, w.cmbGalCountry, w.cmbGalPlace, w.txtGalDate, w.txtGalTime, w.txtGalLatti, w.txtGalNS,
           w.txtGalLongi, w.txtGalEW, w.txtGalGMT, &frmLogin::SelectGalAMPM}, girl);
}

struct Mode {
  int code;  // as the entry screen counts: 1 Horoscope, 2 Marriage, 4 Varshaphala
  const char* name;
};

// A PDF file of the whole report, named in the report's folder, on its paper.
struct PaperCopy {
  const char* file;
  QPageSize::PageSizeId paper;
};

// The entry screen filled, then Generate and every topic of the report in turn; then the
// whole report exported to each of the paper copies.
void DrawReport(Program& program, Album& pictures, const QString& folder, const Mode& mode, const BirthRow& birth,
                const QList<PaperCopy>& copies = {}) {
  frmLogin& login = program.Login();
  const QString prefix = folder + u'/' + QString::fromLatin1(mode.name);
  pictures.Begin(prefix + QStringLiteral("-entry.png"));
  pictures.Save(login.Form());
  login.cmdGenerate_Click();
  Settle();
  QComboBox* topics = program.Main().cmbTopic;
  if (login.Form()->isVisible() || topics->count() == 0) {
    pictures.Note(QStringLiteral("no report"), QStringLiteral("Generate did not open the report"));
    return;
  }
  for (int topic = 0; topic < topics->count(); ++topic) {
    pictures.Begin(QStringLiteral("%1-%2-%3.png").arg(prefix).arg(topic, 2, 10, QLatin1Char('0')).arg(FileSafe(topics->itemText(topic))));
    if (topics->currentIndex() != topic) topics->setCurrentIndex(topic);
    Settle();
    pictures.Save(program.Shown());
  }
  if (mode.code == 1) {
    // The transit view five months after the birth, stepped a month at a time, so that the
    // picture does not change with the day it is made.
    pictures.Begin(prefix + QStringLiteral("-transits.png"));
    program.Navigation().ShowTransits();
    Settle();
    if (auto* view = qobject_cast<frmVisualTransits*>(program.Shown())) {
      view->txtDate->setText(birth.date);
      view->txtTime->setText(birth.TimeText());
      view->txtTime_LostFocus();
      view->cmdGenerate->click();
      view->optMonths->click();
      view->cmdStart->click();
      for (int step = 0; step < 5; ++step) view->Trigger_Timer();
      view->cmdStop->click();
      Settle();
      pictures.Save(view);
    } else {
      pictures.Note(QStringLiteral("no window"), QStringLiteral("the transit view did not come up"));
    }
  }
  for (const PaperCopy& copy : copies) {
    const QString file = folder + u'/' + QString::fromLatin1(copy.file);
    pictures.Begin(file);
    if (!program.Export(pictures.Path(file), QPageSize(copy.paper))) {
      pictures.Note(QStringLiteral("not exported"), QStringLiteral("the export did not finish"));
    } else {
      pictures.CountFile();
    }
  }
  program.Main().mnuEntry_Click();
  Settle();
}

// A top-level window, shown and laid out, into the picture begun last.
void SaveWindow(Album& pictures, QWidget& window) {
  window.show();
  Settle();
  pictures.Save(&window);
}

void DrawSettingsWindows(Program& program, Album& pictures) {
  AppState& state = program.State();
  SettingsStore& settings = program.Settings();
  int n = 0;
  auto begin = [&](const QString& caption) {
    pictures.Begin(QStringLiteral("Settings/Settings-%1-%2.png").arg(++n, 2, 10, QLatin1Char('0')).arg(FileSafe(caption)));
  };
  {
    frmSplash::Hooks hooks;
    hooks.openApplication = [] {};
    frmSplash splash(hooks);
    splash.lblVerno->setText(frmSplash::VersionLabel(0, 1, 0));
    splash.lblStatus->setText(QStringLiteral("Checking Fonts..."));
    begin(QStringLiteral("Start-up"));
    SaveWindow(pictures, splash);
  }
  {
    frmEditLongLat options(settings, *state.MainAtlas(), state.Messages());
    for (int tab = 0; tab < options.EditTab->count(); ++tab) {
      options.EditTab->setCurrentIndex(tab);
      begin(options.windowTitle() + QStringLiteral(", ") + Caption(options.EditTab->tabText(tab)).remove(QStringLiteral("...")));
      SaveWindow(pictures, options);
    }
  }
  {
    frmCalcOptions regional(settings);
    begin(regional.windowTitle());
    SaveWindow(pictures, regional);
  }
  {
    frmColorEnv designer(settings, *state.MainDatabase(), state.Style(), state.Messages());
    begin(designer.windowTitle());
    SaveWindow(pictures, designer);
  }
  {
    KundaliColors colours = state.Style().Kundali;
    frmKunEdit designer(settings, colours);
    for (QRadioButton* style : {designer.optNorthKun, designer.optSouthKun, designer.optEastKun}) {
      style->click();
      begin(designer.windowTitle() + QStringLiteral(", ") + Caption(style->text()));
      SaveWindow(pictures, designer);
    }
  }
  {
    frmWizard wizard(settings, state.Messages());
    wizard.show();
    for (;;) {
      Settle();
      begin(QStringLiteral("Setup wizard, page %1").arg(wizard.CurrentPage()));
      pictures.Save(&wizard);
      if (!wizard.button(QWizard::NextButton)->isEnabled() || wizard.nextId() < 0) break;
      wizard.next();
    }
    wizard.hide();
  }
  {
    frmAbout about;
    begin(about.windowTitle());
    SaveWindow(pictures, about);
  }
  {
    // The printers the machine's print service offers as the picture is made, asked as the
    // program asks: a service that does not answer is drawn as the program then shows it.
    frmPrinterSetup setup(SystemPrinters::Shared().AskAndWait(nullptr), settings);
    begin(setup.windowTitle());
    SaveWindow(pictures, setup);
  }
}

// The entry screen from its empty form to a person saved and the report cast, by the keys
// alone; a picture of the screen after each step, the report at the end.
void WalkByKeyboard(Program& program, Album& pictures) {
  frmLogin& w = program.Login();
  mdiMother& main = program.Main();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) pictures.Note(QStringLiteral("not active"), QStringLiteral("keys go nowhere"));
  int n = 0;
  auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focused = QApplication::focusWidget()) QTest::keyClick(focused, k, modifiers);
    Settle();
  };
  auto type = [](const QString& text) {
    if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, text);
    Settle();
  };
  auto picture = [&](const QString& step, QWidget* window) {
    // The control with the keyboard: a list for its line, a toolbar button by its command.
    QWidget* focused = QApplication::focusWidget();
    QString name = focused ? focused->objectName() : QStringLiteral("nothing");
    if (focused && focused->parentWidget() && focused->parentWidget()->inherits("QComboBox")) {
      name = focused->parentWidget()->objectName();
    } else if (auto* button = qobject_cast<QToolButton*>(focused); button && button->defaultAction()) {
      name = button->defaultAction()->objectName();
    }
    pictures.Begin(QStringLiteral("Keyboard/%1-%2.png").arg(++n, 2, 10, QLatin1Char('0')).arg(FileSafe(step)));
    pictures.Note(QStringLiteral("keyboard"), QStringLiteral("%1; the keys go to %2").arg(step, name));
    pictures.Save(window);
  };
  Settle();
  picture(QStringLiteral("empty form"), &w);
  // The screen opens with the keys in the name.
  if (!w.cmbPerson->hasFocus() && !w.cmbPerson->lineEdit()->hasFocus()) {
    pictures.Note(QStringLiteral("keyboard"), QStringLiteral("the screen did not open in the name"));
  }
  type(QStringLiteral("Asha Verma"));
  picture(QStringLiteral("name typed"), &w);
  key(Qt::Key_Tab);
  key(Qt::Key_Right);
  picture(QStringLiteral("female chosen by arrow"), &w);
  key(Qt::Key_Tab);
  type(QStringLiteral("14021990"));
  key(Qt::Key_Tab);
  type(QStringLiteral("1845"));
  picture(QStringLiteral("date and time typed"), &w);
  key(Qt::Key_Tab);
  picture(QStringLiteral("the half of the day follows the hour"), &w);
  // On past Cast for Now to the place.
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  type(QStringLiteral("Ujj"));
  picture(QStringLiteral("place typed"), &w);
  key(Qt::Key_Return);
  picture(QStringLiteral("Enter completes the place"), &w);
  for (int k = 0; k < 7; ++k) key(Qt::Key_Tab);
  picture(QStringLiteral("Tab through Save City, country and coordinates to GMT"), &w);
  // On round the screen's foot and top to the person store's buttons above the name.
  QWidget* save = nullptr;
  for (QAction* action : w.tbTools->actions()) {
    if (action->objectName() == QLatin1String("Save")) save = w.tbTools->widgetForAction(action);
  }
  for (int k = 0; k < 20 && save && !save->hasFocus(); ++k) key(Qt::Key_Tab);
  picture(QStringLiteral("Tab round to Save Person"), &w);
  key(Qt::Key_Return);
  picture(QStringLiteral("Enter saves the person"), &w);
  for (int k = 0; k < 30 && !w.cmdGenerate->hasFocus(); ++k) key(Qt::Key_Tab);
  picture(QStringLiteral("Tab on to Generate"), &w);
  key(Qt::Key_Return);
  picture(QStringLiteral("Enter casts the chart"), &main);
  main.mnuEntry_Click();
  Settle();
}

// The chart styles by name, as the settings number them.
std::optional<int> StyleNamed(const QString& name) {
  if (name == QLatin1String("north")) return 0;
  if (name == QLatin1String("east")) return 1;
  if (name == QLatin1String("south")) return 2;
  return std::nullopt;
}

int Run(const QString& out, const QString& birthsFile, std::optional<int> chartStyle) {
  const bool keyboardOnly = birthsFile == QLatin1String("--keyboard");
  const QList<BirthRow> births = keyboardOnly ? QList<BirthRow>{} : BirthTable::Read(birthsFile);
  Album pictures(out);
  album = &pictures;
  qtHandler = qInstallMessageHandler(NoteWarnings);
  {
    Program program(pictures);
    // As the chart designer saves it: every chart drawn from now on takes it.
    if (chartStyle) Functions2::SetKundStyle(program.Settings(), program.State().Style().Kundali, *chartStyle);
    WalkByKeyboard(program, pictures);
    for (int i = 0; i < births.size(); ++i) {
      const QString folder = QStringLiteral("%1 %2").arg(i + 1).arg(FileSafe(births[i].name));
      for (const Mode& mode : {Mode{1, "Horoscope"}, Mode{4, "Varshaphala"}}) {
        program.Login().SelectMode(mode.code);
        TypeBirth(program.Login(), births[i]);
        const QList<PaperCopy> copies = mode.code == 1 ? QList<PaperCopy>{{"Horoscope-A4.pdf", QPageSize::A4},
                                                                          {"Horoscope-Letter.pdf", QPageSize::Letter}}
                                                       : QList<PaperCopy>{{"Varshaphala-A4.pdf", QPageSize::A4}};
        DrawReport(program, pictures, folder, mode, births[i], copies);
      }
    }
    if (births.size() >= 2) {
      // The boy's fields take the man of the two, when one is.
      const bool swap = births[0].female && !births[1].female;
      const BirthRow& boy = births[swap ? 1 : 0];
      const BirthRow& girl = births[swap ? 0 : 1];
      program.Login().SelectMode(2);
      TypeCouple(program.Login(), boy, girl);
      DrawReport(program, pictures, FileSafe(boy.name + QStringLiteral(" and ") + girl.name), Mode{2, "Marriage"}, boy,
                 {{"Marriage-A4.pdf", QPageSize::A4}});
    }
    if (!keyboardOnly) DrawSettingsWindows(program, pictures);
  }
  qInstallMessageHandler(qtHandler);
  album = nullptr;
  QTextStream(stdout) << pictures.Saved() << " pictures and " << pictures.Files() << " PDF files in "
                      << QDir(out).absolutePath() << ", " << pictures.Noted() << " lines in messages.tsv\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The chart style is taken off the command line before the application object sees it,
  // which would read --style as the style of its widgets.
  std::vector<char*> kept(argv, argv + argc);
  std::optional<int> chartStyle;
  bool styleUnknown = false;
  if (argc > 1 && std::strcmp(argv[1], "--style") == 0) {
    chartStyle = argc > 2 ? StyleNamed(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    styleUnknown = !chartStyle;
    kept.erase(kept.begin() + 1, kept.begin() + std::min(argc, 3));
  }
  int keptCount = static_cast<int>(kept.size());
  kept.push_back(nullptr);
  // The program's own application object, so the windows are drawn in the face the program
  // shows them in (a proportional one on a machine whose only fonts are the Liberation family).
  VantrelApplication app(keptCount, kept.data());
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  const QStringList args = QCoreApplication::arguments();
  if (styleUnknown || args.size() < 2 || args.size() > 3) {
    std::fputs("usage: vantrel_pictures [--style north|south|east] OUTDIR [BIRTHS.tsv | --keyboard]\n", stderr);
    return 2;
  }
  try {
    return Run(args[1], args.size() == 3 ? args[2] : QStringLiteral(VANTREL_SAMPLE_BIRTHS), chartStyle);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vantrel_pictures: %s\n", error.what());
    return 1;
  }
}
