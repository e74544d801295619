// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "persons/Atlas.h"
#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "shell/EntryScreen.h"
#include "shell/HintLine.h"
#include "shell/LookUpFailure.h"
#include "shell/clsHints.h"

class FileDialogs;
class HeldFileLookup;
class PersonNameModel;
class PlaceColumn;
class PrintServices;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolBar;
class SettingsWindows;
class WriteWhenFree;
class mdiMother;

// The entry screen: the report mode and the language, the birth data of one person
// (Horoscope and Varshaphala) or of a couple (Marriage), the checks of those fields, the
// look-ups of stored persons, places and countries, the person store and its exchange files,
// and Generate, which casts the charts of the mode and opens the report at its first topic.
//
// Handlers run for the user's actions and, where the program selects an entry or a button
// itself, the selecting code calls the same handler (Select... below); Qt's own signals for
// changes made by code are not relied on. The same holds for the look-up lists: text set by
// the program runs the list's Change handler as typing does (SetListText), an entry selected
// by the program its Click handler as picking does (SelectListEntry).
class frmLogin : public QWidget, public EntryScreen {
  Q_OBJECT

 public:
  // Windows the screen opens: the Options dialog and the print dialog. Both must outlive it.
  struct Neighbours {
    SettingsWindows* settings = nullptr;
    PrintServices* print = nullptr;
    // The exchange files' dialogs; none: the desktop's own.
    FileDialogs* files = nullptr;
  };
  // The present moment, for Cast for Now and the Varshaphala year; tests set their own.
  using Clock = std::function<QDateTime()>;

  explicit frmLogin(Neighbours neighbours, QWidget* parent = nullptr);
  ~frmLogin() override;

  // ---- EntryScreen ----
  // The window, loaded (Form_Load) on the first call.
  QWidget* Form() override;
  bool IsShown() const override { return isVisible(); }
  // Generate and, when it went through, the print dialog over the main window.
  void PrintHoro() override;

  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // ---- Lifecycle ----
  // Page colours, the language list, the saved language and mode. Once per run.
  void Form_Load();
  // Each time the screen comes into view: fresh charts of the mode, a fresh hints object and
  // the main window's caption.
  void Form_Activate();

  // ---- Report modes ----
  // Selects the mode's button and runs its handler, as the user's click does. 1 Horoscope,
  // 2 Marriage, 4 Varshaphala; any other number selects nothing.
  void SelectMode(int mode);
  void cmdHoroscope_Click();
  void cmdMatch_Click();
  void cmdVarshaphala_Click();
  void cmdOptions_Click();

  // ---- AM/PM (index 0 AM, 1 PM) ----
  // Selects the button and runs its handler.
  void SelectAMPM(int index);
  void SelectBoyAMPM(int index);
  void SelectGalAMPM(int index);
  void optAMPM_Click(int index);
  void optBoyAMPM_Click(int index);
  void optGalAMPM_Click(int index);

  // ---- Language ----
  void FillLanguageList();
  // Selects the entry and applies the language, as picking it does.
  void SelectLanguage(int index);
  void cmbLangu_Click();

  // ---- Fields ----
  // The empty values of the date, time, coordinate and GMT fields of both frames.
  void ResetEntryFields();
  // Selects a time-correction entry and runs its handler.
  void SelectTimeCorrection(QComboBox* list, int index);
  void cmbTimeCorr_Click();
  void cmbBoyTCorr_Click();
  void cmbGalTCorr_Click();
  // The checks run as the focus leaves a field of the single frame that the user changed
  // (a field the program filled, or one tabbed through untouched, is left alone until
  // Generate). On a refusal the field
  // keeps the focus with its text selected, and the warning follows as soon as the focus
  // change is over. True when the value passes.
  bool txtBDate_Validate();
  bool txtBTime_Validate();
  bool txtGMT_Validate();
  bool txtLati_Validate();
  bool txtLongi_Validate();
  // The AM/PM button that fits the time, selected as the user would.
  void txtBTime_LostFocus();
  void txtBoyTime_LostFocus();
  void txtGalTime_LostFocus();

  // ---- Generate ----
  // The whole-entry check: one warning per failing group, date, time, latitude, longitude.
  bool ValidateEntry();
  // Generate; true when the report was opened.
  bool cmdGenerate_Click();
  void cmdNowCast_Click();
  // Releases the four charts and makes those of the mode, each given the databases.
  void CreateEngines();

  // ---- Look-ups of persons, places and countries ----
  // Every person, country and place list; the place lists start with the places of India.
  void FillLookupLists();
  // The three person lists from table Person; with no person stored, the fields' empty values
  // and no place or country in any frame.
  // None of the fills waits for a file another program holds (see Filled): each fill that met
  // the hold runs again once the file is free, keeping what was typed meanwhile. `again` marks
  // that run.
  void FillPersonLists(bool again = false);
  void FillCountryLists(bool again = false);
  // The list holds the places of the country row (0: none) by name, and the one the atlas
  // stores first (Atlas::FirstPlaceOf) is picked as the user would; run again, what the user
  // typed meanwhile stays instead.
  // `untouched`: the place's fields when the file was found held (PlaceFields), for the run
  // once it is free.
  void FillCityList(qint64 country, QComboBox* list, const std::optional<QStringList>& untouched = std::nullopt);
  // The first stored person by name into the name list, looked up as typing it does.
  void ShowFirstPerson();
  // The single frame's fields from the first row the latest person look-up found.
  void ShowPersonRow();
  // Handler chaining: the text set runs the list's Change handler; the entry selected its
  // Click handler; PressEnter runs what the Enter key does in the list.
  void SetListText(QComboBox* list, const QString& text);
  void SelectListEntry(QComboBox* list, int index);
  void PressEnter(QComboBox* list);
  void cmbPerson_Change();
  void cmbPerson_Click();
  void cmbPerson_Enter();
  void cmbCity_Change();
  void cmbCity_Click();
  void cmbCity_Enter();
  void cmbCountry_Change();
  void cmbCountry_Click();
  void cmbCountry_Enter();
  // The couple's lists.
  void cmbBoyName_Change();
  void cmbBoyName_Click();
  void cmbBoyName_Enter();
  void cmbGalName_Change();
  void cmbGalName_Click();
  void cmbGalName_Enter();
  void cmbBoyPlace_Change();
  void cmbBoyPlace_Click();
  void cmbBoyPlace_Enter();
  void cmbGalPlace_Change();
  void cmbGalPlace_Click();
  void cmbGalPlace_Enter();
  void cmbBoyCountry_Click();
  void cmbGalCountry_Click();
  // The boy's or the girl's column from the stored person of the name shown.
  void ShowBoyPerson();
  void ShowGirlPerson();

  // ---- Person store and exchange files ----
  // The toolbar's command by key: "Save", "Delete", "SaveFile", "GetFile", "SaveDB", "GetDB".
  void tbTools_ButtonClick(const QString& key);
  void SavePerson();
  void DeletePerson();
  // "Save" beside the place: the place as a city of the country shown.
  void cmdAdHorCity_Click();
  void ExportPerson();
  void ExportPersonTable();
  void MergeDB(bool wholeDatabase);

  // ---- Controls ----
  QGroupBox* fraMode;
  QRadioButton* cmdHoroscope;
  QRadioButton* cmdMatch;
  QRadioButton* cmdVarshaphala;
  QLabel* lblLangu;
  QComboBox* cmbLangu;

  QStackedWidget* fraPersons;
  QGroupBox* frmSingleGuy;
  QToolBar* tbTools;
  QComboBox* cmbPerson;
  std::array<QRadioButton*, 2> optMF;
  QLineEdit* txtBDate;
  QLineEdit* txtBTime;
  std::array<QRadioButton*, 2> optAMPM;
  QPushButton* cmdNowCast;
  QComboBox* cmbCountry;
  QLineEdit* txtGMT;
  QComboBox* cmbCity;
  QLineEdit* txtLati;
  QLineEdit* TextNS;
  QLineEdit* txtLongi;
  QLineEdit* TextEW;
  QPushButton* cmdAdHorCity;
  QComboBox* cmbTimeCorr;
  QLineEdit* txtTimeCorr;

  QGroupBox* frmMatch;
  QComboBox* cmbBoyName;
  QLineEdit* txtBoyDate;
  QLineEdit* txtBoyTime;
  std::array<QRadioButton*, 2> optBoyAMPM;
  QComboBox* cmbBoyPlace;
  QComboBox* cmbBoyCountry;
  QLineEdit* txtBoyLatti;
  QLineEdit* txtBoyNS;
  QLineEdit* txtBoyLongi;
  QLineEdit* txtBoyEW;
  QLineEdit* txtBoyGMT;
  QComboBox* cmbBoyTCorr;
  QLineEdit* txtBoyTCorr;
  QComboBox* cmbGalName;
  QLineEdit* txtGalDate;
  QLineEdit* txtGalTime;
  std::array<QRadioButton*, 2> optGalAMPM;
  QComboBox* cmbGalPlace;
  QComboBox* cmbGalCountry;
  QLineEdit* txtGalLatti;
  QLineEdit* txtGalNS;
  QLineEdit* txtGalLongi;
  QLineEdit* txtGalEW;
  QLineEdit* txtGalGMT;
  QComboBox* cmbGalTCorr;
  QLineEdit* txtGalTCorr;

  QPushButton* cmdOptions;
  QPushButton* cmdGenerate;
  // The lines of room the hint line has.
  static constexpr int kHintLines = 3;
  HintLine* lblHints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One person's controls, so the single person, the boy and the girl share their code.
  struct PersonControls {
    QComboBox* name;
    std::array<QRadioButton*, 2>* sex;  // null for the couple: the boy is male, the girl not
    QLineEdit* date;
    QLineEdit* time;
    std::array<QRadioButton*, 2>* ampm;
    QComboBox* place;
    QComboBox* country;
    QLineEdit* gmt;
    QLineEdit* latitude;
    QLineEdit* ns;
    QLineEdit* longitude;
    QLineEdit* ew;
    QComboBox* timeCorrList;
    QLineEdit* timeCorr;
  };
  PersonControls Single();
  PersonControls Boy();
  PersonControls Gal();
  QList<PersonControls> PersonsOfMode();
  EntryRules::BirthEntry EntryOf(const PersonControls& person, bool male) const;

  void BuildModeFrame();
  void BuildSingleFrame();
  void BuildCoupleFrame();
  // The boy's or the girl's fields, one cell per row of the couple frame.
  QList<QWidget*> BuildPartner(bool boy);
  void WireFields();
  void SetTabOrder();

  void ShowFrames(int mode);
  void WriteStartMode(const QString& mode);
  void ApplyTimeHalf(std::array<QRadioButton*, 2>& pair, QLineEdit* time, int index);
  void SelectHalf(std::array<QRadioButton*, 2>& pair, int index, void (frmLogin::*handler)(int));
  void WriteTimeCorrection(QComboBox* list, QLineEdit* field);
  void PostHint(int hint);
  // What a command of the person toolbar did, in the hint line and the main window's status
  // bar: the user sees that it happened.
  void TellDone(const QString& text);
  void Warn(const EntryRules::Warning& warning);
  // A field that refused its value takes the focus back; its warning is shown next.
  bool CheckField(QLineEdit* field, bool passes, const EntryRules::Warning& warning);
  void ShowFieldRefusal();
  void FieldEntered(QWidget* field, bool hint = true);
  // The hint of the control in the hint line, unless a word stays there.
  void PostHintOf(QWidget* control);
  // The word just written on the hint line (a command's, a look-up's dropped) stays there until
  // the user's next key or click: a focus the command moved gives no field's hint over it.
  void WordStays();
  // A place list's drop-down opens at the first entry that begins with the text typed.
  void OpenAtTyped(QComboBox* list);
  // The focus in the name of the mode's first person, its text selected, so typing replaces it.
  void FocusName();
  void FieldLeft(QWidget* field);
  // Tab (`forward`) or Shift+Tab from a button of a group of option buttons: the keyboard goes
  // to the stop after (or before) the whole group in the screen's order. False when there is none.
  bool LeaveOptionGroup(QRadioButton* option, bool forward);
  // Before Down or Up in a country box: the box's current entry is the one it shows.
  void StepFromShown(QObject* listOrLine);
  // The checks Generate runs, on the given persons' fields: ValidateEntry's groups, then the
  // GMT differences (within -12.00 to +14.00) and the time corrections. Each failure is told;
  // true when all pass.
  bool EntryPasses(const QList<PersonControls>& persons);
  // Whether the person's latitude, longitude and GMT difference were given for the place and
  // country shown (PlaceColumn); otherwise the command titled `title` is refused in a message that
  // names the place, says what the boxes hold and asks only for what is missing, and the
  // keyboard goes where the way out begins: to the first box to type, or to the place box when
  // Enter there fills them in (or may, once another program frees the file) or no place is
  // given. The atlas is asked without waiting for another program.
  bool CoordinatesGiven(const PersonControls& person, const QString& title);
  // Before a command reads the entry: the look-ups kept for a held file are made now, the file
  // being free, so that the command takes the boxes as they then stand.
  void LookUpsFollow();
  // The one check of every command that casts or keeps births: the persons' fields pass
  // (EntryPasses), then each place has its coordinates and zone (CoordinatesGiven, refused under
  // `title`). Generate casts, Save person stores and Save to File writes only what passes it.
  bool BirthsPass(const QList<PersonControls>& persons, const QString& title);
  // Whether the single frame's person can be kept, in the store or in a file: a name, place and
  // country of lengths every path keeps, and a country; else the command titled `title` is
  // refused in the one wording both use. Then the birth must pass as Generate's (BirthsPass): a
  // person kept can always be cast.
  bool PersonKeepable(const QString& title);
  bool ValidatePersons(const QList<PersonControls>& persons);
  bool OffsetsPass(const QList<PersonControls>& persons);

  bool GenerateHoroscope();
  bool GenerateMatch();
  bool GenerateVarshaphala();
  void PlaceNameBar();
  // The years from the birth date's year, the one running today chosen.
  void FillYearList(QDate birth);
  void SetYearSelectorShown(bool shown);
  void HideEntry();
  void SetToolbarStates();

  mdiMother* Main() const;

  // ---- Look-ups ----
  // What each look-up list runs; a null member: the list has no such handler.
  struct ListHandlers {
    void (frmLogin::*change)() = nullptr;
    void (frmLogin::*click)() = nullptr;
    void (frmLogin::*enter)() = nullptr;
  };
  using Handler = void (frmLogin::*)();
  void WireLookups();
  void BuildPersonToolbar();
  const ListHandlers* HandlersOf(QObject* listOrLine) const;
  // The main database, or null when the program has none open.
  const Database* Store() const;
  // The atlas of the main database (AppState::MainAtlas), or null when none is open; the
  // screen follows its Changed and CountryRenamed from the first call on. Run inside a step
  // (Guarded, a look-up's), which tells what the opening meets in the words of its command.
  Atlas* OpenAtlas();
  // Runs a step that reads or writes the main database; a failure is told in a message box
  // (the title, the lead sentence and the engine's words) and leaves the screen usable.
  // False when it failed.
  bool Guarded(const QString& title, const QString& lead, const std::function<void()>& step);
  // Within a try of a write waiting for the file (WriteWhenFileFree), the step failed only
  // because another program holds the main database: the write is tried again.
  bool HoldMet(const std::runtime_error& error) const;
  // Guarded for a look-up or fill, which the user's keys run one after another: a failure (a
  // file damaged or replaced under the program) is said on the hint line, never in a box that
  // would take the keys typed after it, and the next command tells it in a box (lookUpFailure_).
  bool LookUpGuarded(const std::function<void()>& step);
  // The failure the look-ups met, in a box titled as their read failures are.
  void TellLookUpFailure(const QString& words);
  // A look-up of what a list shows, run for the list's handler `which` (&ListHandlers::change,
  // click or enter) without waiting for another program that holds the file, so that no key
  // waits: a held file leaves a hint that says so, and the look-up is tried again at the next
  // key, or when the window comes back to the front (the last look-up of its part of the screen
  // that met the hold: a pick or Enter it replaced is told, in the hint). Any other failure is
  // told as Guarded tells it. False when the step failed.
  bool LookedUp(QComboBox* list, Handler ListHandlers::*which, const std::function<void()>& step);
  // Where a look-up of the list is kept while the file is held: each name list and each place
  // column (its place and country lists) of the three frames has a slot of its own, so that a
  // look-up made in one part of the screen never takes the place of another's. They come
  // before the fills' slots: what the user asked for runs first.
  int LookUpSlot(const QComboBox* list);
  static constexpr int kLookUpSlots = 6;
  // The screen's own fills of its lists, which come with no key of the user's (the opening,
  // another program's change to the atlas).
  enum class HeldFill { Persons, Countries, HomePlaces, City, BoyPlace, GalPlace, Atlas, FirstPersons };
  // A fill's read, run without waiting as a look-up is: a held file leaves the hint, and
  // `again` is kept in the fill's slot of the look-ups (one of each) until the file is free,
  // then run after the next key that goes through or when the window comes back. Any other
  // failure is told as Guarded tells it. False when the step failed.
  bool Filled(HeldFill fill, std::function<void()> again, const std::function<void()>& step);
  static int SlotOf(HeldFill fill) { return kLookUpSlots + static_cast<int>(fill); }
  bool FillHeld(HeldFill fill) const;
  // The hint of the hold goes once no fill waits for the file any more.
  void FillsDone();
  // What a person's frame shows: a look-up kept for a held file is made for it.
  QStringList ShownOf(const PersonControls& p);
  // The person's frame of a list of it.
  PersonControls FrameOf(const QComboBox* list);
  PlaceColumn* ColumnOf(const PersonControls& p) const;
  // The places of India in the place lists, as at the opening.
  void FillHomePlaces(const std::optional<QHash<QComboBox*, QStringList>>& untouched = std::nullopt);
  // What the user may type into a place's frame: its place, country and coordinates.
  QStringList PlaceFields(QComboBox* place);
  // What a fresh opening shows of the persons, for the lists the user has not typed into,
  // once a file held at the opening is free.
  void ShowOpeningPersons();
  // A name picked (or completed by Enter) whose person could not be read: the name box goes
  // back to the name that goes with the fields, which stay as they are, so that no chart or
  // stored row joins the name picked to another person's birth. A held file is said in the
  // hint, and the pick is left for the user to make again.
  void PickNotMade(QComboBox* list, const QString& picked);
  // A refusal or warning in a box. Within a command, a failure of the file the look-ups met and
  // no box has told yet is said in the same box: one command, one box.
  void ShowFailure(const QString& title, const QString& text);
  // Runs a write of the main database that never waits on the window's thread for another
  // program's hold (WriteWhenFree): while it waits, the hint says that `saved` happens as soon
  // as the file is free, and the buttons that would start another write are disabled. A step
  // the write runs under Guarded that meets the hold tries the write again.
  void WriteWhenFileFree(const QString& saved, std::function<void()> write);
  void WriteWaits(bool waiting);
  // Save Database To File and the imports once their file is chosen: one try of each, run
  // by WriteWhenFileFree.
  void ExportPersonsTo(const QString& target);
  void ImportPersonsFrom(const QString& file, bool wholeDatabase);
  // The place Save's work on the single frame's place as it stands.
  void SaveShownPlace();
  // A question with Yes and No; true for Yes.
  bool Confirm(const QString& title, const QString& question);
  // The person look-up of the name list. Typed: fills the fields only from a whole stored
  // name and only when the user has not changed them; otherwise (Enter, a pick) loads the
  // first person found.
  void PersonLookup(bool typed);
  // Marks the single frame's birth fields as changed by the user.
  void FieldsEdited() { fieldsEdited_ = true; }
  void PartnerNameTyped(QComboBox* list);
  void PartnerNameEnter(QComboBox* list, void (frmLogin::*show)());
  void ShowPartner(const PersonControls& p);
  // Every country list of the three frames, and each place list, read again: a text shown stays
  // as it is, and so does the row it stands for. Comes with every write to the atlas
  // (Atlas::Changed), wherever it was made.
  void AtlasChanged();
  // The country boxes showing the old name (NameRule::PlaceFolded) show the new one, still standing
  // for their row (Atlas::CountryRenamed); the lists are read again at the Changed that follows.
  void CountryRenamed(const QString& from, const QString& to);
  // The atlas's read for a column's look-up (PlaceColumn::Host), for the list's handler
  // numbered as PlaceColumn numbers them.
  bool ColumnLookUp(QComboBox* list, int handler, const std::function<void(Atlas&)>& step);
  // Selects AM or PM by a stored AMPM value, as the user would.
  void SelectStoredHalf(QLineEdit* time, int stored, void (frmLogin::*select)(int));
  FileDialogs& Files();

  Neighbours n_;
  Clock clock_;
  bool loaded_ = false;
  std::optional<clsHints> hints_;
  // Watches the application for the user's next key or click while a word stays on the hint
  // line; none while no word stays.
  QPointer<QObject> nextInput_;
  // The language list, open from the filling of the list to the end of the run.
  std::optional<Database> langs_;
  QButtonGroup* modeGroup_;
  // A field check that failed, waiting for its warning.
  struct Refusal {
    QLineEdit* field;
    EntryRules::Warning warning;
  };
  std::optional<Refusal> refusal_;
  // Set while a refused field takes the focus back, so the field that lost it is not checked.
  bool refocusing_ = false;
  QWidget* focused_ = nullptr;
  // The field that had the focus when the window lost it.
  QPointer<QWidget> leftWithWindow_;
  QHash<QComboBox*, ListHandlers> lookups_;
  // Every control Tab stops at, in the screen's order (SetTabOrder).
  QList<QWidget*> tabChain_;
  // A failure of the file the look-ups met and said on the hint line alone, for the next
  // command to tell in a box. Every command of the screen runs under its CommandRun.
  LookUpFailure lookUpFailure_{[this](const QString& words) { TellLookUpFailure(words); }};
  // The look-ups and fills of the lists, none of which waits for a file another program
  // holds; every one kept for the file is kept there.
  HeldFileLookup* heldLookups_ = nullptr;
  // What each name list showed when its person's fields were last filled, or what was typed
  // into it since: the name a pick that could not be made leaves in place.
  QHash<QComboBox*, QString> nameShown_;
  // The user changed a birth field of the single frame since it was last filled from a
  // stored person or saved.
  bool fieldsEdited_ = false;
  // Each frame's place, country and coordinates: the single frame's, the man's, the woman's.
  std::array<PlaceColumn*, 3> columns_{};
  // The rows of the latest person look-up of the single frame (PersonCursor).
  std::optional<Recordset> personCursor_;
  // The stored names of the person lists, read as the lists are scrolled.
  PersonNameModel* personNames_ = nullptr;
  PersonNameModel* boyNames_ = nullptr;
  PersonNameModel* galNames_ = nullptr;
  // The atlas whose signals the screen follows.
  QPointer<Atlas> watched_;
  std::unique_ptr<FileDialogs> ownFiles_;
  // The write waiting for a file another program holds, and what its hint says meanwhile.
  WriteWhenFree* heldWrite_ = nullptr;
  QString waitHint_;
  // The control that had the keyboard when the write's buttons were disabled, and the one the
  // keyboard then went to: given back once the wait is over, unless the user moved it since.
  QPointer<QWidget> focusBeforeWait_;
  QPointer<QWidget> focusDuringWait_;
};
