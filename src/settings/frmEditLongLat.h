// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "persons/Atlas.h"
#include "platform/MessageSink.h"
#include "settings/OptionsControls.h"
#include "shell/HintLine.h"
#include "shell/LookUpFailure.h"

class CityOptionsPage;
class CountryListModel;
class CountryOptionsPage;
class HeldFileLookup;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SettingsStore;

// "Options": four pages on one tab control. "C&ity..." (CityOptionsPage) and "Co&untry..."
// (CountryOptionsPage) edit the tables City and Country of the main database that the entry
// screen looks places up in; "Ayanamsh && &Rahu's Motion" stores Init/AyanType, Init/CustAyan
// and Init/RahuKetuMode for the charts cast from then on; "&Your Details" stores the name and
// address the report prints, and says so when GENDAT.INI could not take them. Each command
// stores at once; "&Close" and Esc undo nothing.
//
// The City and Country pages each keep their own edit mode and the row chosen on them; the
// window holds what they share: the one list of countries both country boxes show, the
// atlas's look-ups that never wait for a file another program holds, and the line beside
// Close that says what a look-up found or could not. Every refusal names the field in a
// message and leaves what was typed in place. Changing tabs ends both edits unsaved and takes
// both lists back to their first entries. Country names are one name when
// NameRule::PlaceFolded makes them one; a country box that shows a list entry's name stands for
// that entry's row, so Delete and the City page's Save act on the row chosen, whatever its
// stored spelling; a name typed is looked up.
//
// The atlas (Atlas) owns the two tables: the pages read and write them only through it, by
// the key of the row chosen, and show what the atlas refuses, titled by its reason and the
// field it names, in its words, with the focus on that field and the text typed left in place.
// Every message of the window, question or refusal, opens over it and gives the keyboard back
// to it, whichever window had the keyboard before. The window keeps the atlas by QPointer: when
// the program drops it with its database, the City and Country pages close and do nothing. The
// lists follow the atlas's Changed, so a place or country saved anywhere (the entry screen,
// another copy of the program) is listed here at once.
class frmEditLongLat : public QDialog {
  Q_OBJECT

 public:
  using EditMode = OptionsEditMode;

  // The store and sink must outlive the window; the atlas need not. It opens on tab 2; the city and
  // country lists fill when tab 0 or 1 is first chosen.
  frmEditLongLat(SettingsStore& settings, Atlas& atlas, MessageSink& messages, QWidget* parent = nullptr);
  ~frmEditLongLat() override;

  EditMode CityMode() const;
  EditMode CountryMode() const;
  bool ListsLoaded() const { return listsLoaded_; }
  // False once the atlas went with its database: the City and Country pages are shut.
  bool HasAtlas() const { return !atlas_.isNull(); }

  QTabWidget* EditTab;

  // Tab 0: cities, the controls of CityOptionsPage.
  QLabel* lblCity;
  QComboBox* cmbCityList;
  QLabel* lblLat;
  QLineEdit* txtLat;
  QLabel* lblLong;
  QLineEdit* txtLong;
  QRadioButton* optNorth;
  QRadioButton* optSouth;
  QRadioButton* optEast;
  QRadioButton* optWest;
  QLabel* lblCountry;
  QComboBox* cbocCountry;
  QLabel* lblCitGMT;
  QLineEdit* txtCitGMT;
  QPushButton* cmdAdd;
  QPushButton* cmdChange;
  QPushButton* cmdSave;
  QPushButton* cmdDelete;

  // Tab 1: countries, the controls of CountryOptionsPage.
  QLabel* lblCNTRY;
  QComboBox* cboCNTRY;
  QLabel* lblGMTDiff;
  QLineEdit* txtGMTDiff;
  QPushButton* cmdCAdd;
  QPushButton* cmdCModify;
  QPushButton* cmdCSave;
  QPushButton* cmdCDel;
  QLabel* picCountry;

  // Tab 2: ayanamsha and the nodes.
  QGroupBox* fraAyanamsh;
  QRadioButton* optLahiri;
  QRadioButton* optRaman;
  QRadioButton* optKP;
  QRadioButton* optSayan;
  QRadioButton* optCustom;
  QRadioButton* optVakya;
  QLineEdit* txtCustAyan;
  QGroupBox* fraRahu;
  QRadioButton* optRahuMean;
  QRadioButton* optRahuTrue;
  // Kept hidden: nothing reads or writes it.
  QGroupBox* frmOptCalcMethod;
  QPushButton* cmdSaveAyanKundStyle;

  // Tab 3: your details.
  QLabel* lblDetailsHead;
  QLabel* lblName;
  QLineEdit* txtName;
  QLabel* lblAddress;
  QLineEdit* txtAddress;
  QLabel* picDetails;
  QPushButton* cmdSaveYourDet;

  QPushButton* cmdClose;
  // Beside "&Close": why a look-up of the City or Country page found nothing, while another
  // program holds the atlas file or the file cannot be read, or what became of such a look-up
  // once the file was free; that a name typed there chooses no row, and under which name it is
  // listed (until the user's next key); empty otherwise. Its room is fixed, so no control moves
  // when its words change.
  // The lines of room it has.
  static constexpr int kHeldLines = 5;
  HintLine* lblHeld;

  // What lblHeld says while another program holds the atlas file and nothing else is to tell.
  static QString HeldWords(const QString& fileName);

  // ---- Handlers, public for the tests (the pages' own, for the page controls) ----
  void EditTab_Click();
  void cmbCityList_Click();
  void cbocCountry_Change();
  void cboCNTRY_Click();
  void cmdAdd_Click();
  void cmdChange_Click();
  void cmdSave_Click();
  void cmdDelete_Click();
  void cmdCAdd_Click();
  void cmdCModify_Click();
  void cmdCSave_Click();
  void cmdCDel_Click();
  void cmdSaveAyanKundStyle_Click();
  void cmdSaveYourDet_Click();

  // The window's look-ups of the atlas. While another program holds the file each is kept in
  // the slot of its page or command (the City page, the Country page, Modify) or of its fill,
  // so that a look-up made on one page never takes the place of another page's.
  enum class LookUpOf {
    City,              // a city chosen from the City list
    CityTyped,         // a name typed into the City box, which the list completes
    CityNamed,         // the city a name typed there stands for (Return, or leaving the box)
    CityCountry,       // the zone of a country typed for the city, at each key
    CityCountryNamed,  // the country a name typed for the city stands for, and its zone
    Country,           // a country chosen from the Country list
    CountryNamed,      // the country a name typed on the Country page stands for
    Modify,            // the city Modify starts from
    Lists,             // the lists, as a page first opens
    ListsAgain,        // the lists read again after a write to the atlas
  };

 private:
  friend class CityOptionsPage;
  friend class CountryOptionsPage;

  void BuildCalculationTab(QWidget* page);
  void BuildDetailsTab(QWidget* page);
  // The window's names for the controls its City and Country pages hold.
  void ShowPageControls();
  void LoadSettings();
  // Read the country list anew (LookUp's step: it throws DatabaseError); a failed read leaves
  // the country boxes as they were.
  void FillCountryLists();
  // Both lists filled, once, when the City or Country page is first shown: without waiting for
  // a file another program holds. Until it is free the hint says so, and the lists fill at the
  // next key, the next look-up that goes through, or when the window comes back to the front
  // (ListsFollow). True once they are filled.
  bool LoadLists();
  // The lists filled late: what the user typed meanwhile stays, and a page whose name box is
  // still empty shows its first entry, as it would have on opening.
  void ListsFollow();
  // The atlas changed, here or elsewhere: both lists are read anew, each page keeping the
  // place or country it shows and what is typed in its boxes.
  void AtlasChanged();
  // A country box showing the old name shows the new one (Atlas::CountryRenamed, a rename made
  // anywhere); the row it stands for is the same.
  void CountryRenamed(const QString& from, const QString& to);
  // The atlas went with its database: the City and Country pages are shut.
  void AtlasGone();
  // A name typed in a country box, when the box loses the focus or takes Return: the entry of
  // that name (Atlas::CountryNamed) is chosen, as if picked from the list. Not on the
  // Country page under Add or Modify, where the box holds the name to save. A name that
  // chooses no country on the Country page chooses no row there, and says so. A look-up
  // `kept` for a held file that finds no country says so.
  void ChooseTypedCountry(QComboBox* box, bool kept);
  // Says in lblHeld that the file is held (in these words, or after what became of a kept
  // look-up, if it tells that, in one line).
  void ShowHeld(const QString& words);
  // Says in lblHeld what became of a look-up, or what a name typed was found as; the word
  // stays until the user's next key on the City or Country page, or the next word.
  void Tell(const QString& word);
  // A look-up kept for a held file found no place or country ("city", "country") of the name.
  void TellUnlisted(const QString& kind, const QString& name);
  // Shows the refusal and puts the focus on the field.
  void Refuse(QWidget* field, const QString& title, const QString& text);
  // A Delete whose name ("City" or "Country" is its kind) the table does not hold, told with
  // the name typed and where it was looked for (" in India"), or a choice asked for.
  void RefuseUnlisted(QComboBox* list, const QString& kind, const QString& name, const QString& where);
  // Asks before a place goes; true only for Yes.
  bool ConfirmDelete(const QString& title, const QString& question);
  // The row of the entry whose name the country box shows letter for letter: the current
  // entry, else the first of that spelling; nothing for a name typed otherwise.
  std::optional<qint64> CountryShown(const QComboBox* box) const;
  // The row a country box stands for: the entry shown, else the country of the typed name
  // (Atlas::CountryNamed).
  std::optional<qint64> CountryMeant(const QComboBox* box) const;
  // Shows what the atlas refused, in its words, with the focus on the field it names on that
  // page, titled by the refusal's reason and field ("Invalid Latitude", "Country Already
  // Listed", "Atlas Is Read-Only"), or by the command for any other failure ("Place Not Saved").
  void Refuse(const Atlas::Refused& refusal, bool cityPage);
  // A read that a command needed before its write failed: titled by the command ("Country Not
  // Saved"), saying what could not be read and that nothing was changed.
  void ReportWriteFailure(const QString& title, const QString& what, const std::exception& error);
  // A look-up of what a box shows or was given, or of the lists, run without waiting for
  // another program that holds the atlas file (HeldFileLookup), so that no key, click or page
  // waits: a held file is told in lblHeld, and the look-up's `retry` runs when the window comes
  // back to the front or the next look-up goes through, but only while nothing of its page
  // changed since: a pick or key of the user's there since drops it, and for a choice of the
  // user's (a pick, Return) lblHeld asks to choose again, as it does when a later look-up of
  // the page takes its slot. A look-up of typing acts on the page as it then stands, and the
  // lists' own fills keep what was typed by themselves: both always follow. Any other failure
  // (a file damaged or replaced) is said in lblHeld, as `failed` says what could not be read,
  // never in a box that would take the keys typed after it; the next command tells it in a box
  // (lookUpFailure_). Modify's read alone, a command's, tells it in a box at once. True when the
  // step ran through.
  bool LookUp(LookUpOf what, const QString& failed, std::function<void()> retry, const std::function<void()>& step);
  // The slot a look-up is kept in.
  static int SlotOf(LookUpOf what);

  SettingsStore& settings_;
  QPointer<Atlas> atlas_;
  WindowMessageSink messages_;
  QButtonGroup* ayanamsha_;
  QButtonGroup* nodes_;
  bool listsLoaded_ = false;
  // The pages that edit the tables.
  CityOptionsPage* city_ = nullptr;
  CountryOptionsPage* country_ = nullptr;
  // The entries of cbocCountry and cboCNTRY, which both list every country.
  CountryListModel* countries_ = nullptr;
  // The look-ups, none of which waits for the atlas file while another program holds it.
  HeldFileLookup* lookups_ = nullptr;
  // A list page was shown, so the lists are to be filled, even if the file is held.
  bool listsWanted_ = false;
  // lblHeld tells what became of a kept look-up (Tell): toldWord_, with the word of the hold
  // after it while the file is held.
  bool told_ = false;
  QString toldWord_;
  // A look-up is being run (LookUp): a look-up dropped meanwhile gave way to one that met the
  // hold.
  bool running_ = false;
  // A failure of the file the look-ups met and said in lblHeld alone, for the next command to
  // tell in a box. Every command of the City and Country pages runs under its CommandRun.
  LookUpFailure lookUpFailure_{[this](const QString& words) {
    messages_.Show({QStringLiteral("Database Error"), words, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  }};
};
