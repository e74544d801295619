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
#include "shell/HintLine.h"
#include "shell/LookUpFailure.h"

class CountryListModel;
class HeldFileLookup;
class PagedNameModel;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SettingsStore;

// "Options": four pages on one tab control. "C&ity..." and "Co&untry..." edit the tables City
// and Country of the main database that the entry screen looks places up in; "Ayanamsh &&
// &Rahu's Motion" stores Init/AyanType, Init/CustAyan and Init/RahuKetuMode for the charts
// cast from then on; "&Your Details" stores the name and address the report prints, and says
// so when GENDAT.INI could not take them. Each command stores at once; "&Close" and Esc undo
// nothing.
//
// The City and Country pages each keep their own edit mode: "&Add" or "&Modify" starts it,
// unlocks what Save stores besides the name (a city's coordinates, hemispheres, country and
// zone, a country's difference from GMT) and enables that page's "Sa&ve", which checks the page's
// fields, refuses a name its table already holds, writes and ends the mode. Every refusal
// names the field in a message and leaves what was typed in place; so does a Delete of a name
// the table does not hold. Changing tabs ends both modes unsaved and takes both lists back to
// their first entries. Modify starts from the place as stored, so nothing typed while a page
// only showed it is saved unseen. A city's zone is its own (a country may span zones): the page
// shows it and Modify starts from it. Under Add or Modify a zone the user typed stands, whatever
// country is named after it; until one is typed the zone box holds the city's own while its
// country is named (Modify), else the zone of the country named where all its places lie in one
// zone (Atlas::ZonesOf), else nothing, and Save asks for one, naming the box.
// A country's cities name it: a rename carries to all of them at once, after a question that
// counts them, and a country any city lies in is not deleted.
// Country names are one name when NameRule::PlaceFolded makes them one; no two countries
// bear one name. The Country page under Add or Modify keeps the row it began with however
// the edit ends: a name typed or picked is only Save's to judge. A country box that shows a
// list entry's name stands for that entry's row, so Delete and the City page's Save act on
// the row chosen, whatever its stored spelling; a name typed is looked up. Under Add or Modify
// a name box completes nothing: what is saved is what was typed.
//
// The atlas (Atlas) owns the two tables: the window reads and writes them only through it, by
// the key of the row chosen, and shows what the atlas refuses, titled by its reason and the
// field it names, in its words, with the focus on that field and the text typed left in place.
// Every message of the window, question or refusal, opens over it and gives the keyboard back
// to it, whichever window had the keyboard before. The window keeps the atlas by QPointer: when
// the program drops it with its database, the City and Country pages close and do nothing. The lists follow the atlas's Changed,
// so a place or country saved anywhere (the entry screen, another copy of the program) is
// listed here at once.
class frmEditLongLat : public QDialog {
  Q_OBJECT

 public:
  enum class EditMode { None, Modify, Add };

  // The store and sink must outlive the window; the atlas need not. It opens on tab 2; the city and
  // country lists fill when tab 0 or 1 is first chosen.
  frmEditLongLat(SettingsStore& settings, Atlas& atlas, MessageSink& messages, QWidget* parent = nullptr);
  ~frmEditLongLat() override;

  EditMode CityMode() const { return cityMode_; }
  EditMode CountryMode() const { return countryMode_; }
  bool ListsLoaded() const { return listsLoaded_; }
  // False once the atlas went with its database: the City and Country pages are shut.
  bool HasAtlas() const { return !atlas_.isNull(); }

  QTabWidget* EditTab;

  // Tab 0: cities.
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

  // Tab 1: countries.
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
  // once the file was free (until the user's next key); empty otherwise.
  // The lines of room it has.
  static constexpr int kHeldLines = 5;
  HintLine* lblHeld;

  // What lblHeld says while another program holds the atlas file and nothing else is to tell.
  static QString HeldWords(const QString& fileName);

  // ---- Handlers, public for the tests ----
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

 private:
  void BuildCityTab(QWidget* page);
  void BuildCountryTab(QWidget* page);
  void BuildCalculationTab(QWidget* page);
  void BuildDetailsTab(QWidget* page);
  void LoadSettings();
  // Read both lists anew (LookUp's step: they throw DatabaseError); a failed read leaves the
  // country lists as they were.
  void FillCountryLists();
  void FillCityList();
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
  void SelectCity(int index);
  void SelectCountry(int index);
  // Shows the entry chosen in cboCNTRY and makes its row the one Modify changes.
  void ShowCountry();
  // The rows chosen, as shown when chosen: a write acts on them only while they hold that.
  Atlas::Chosen ChosenCity() const;
  Atlas::Chosen ChosenCountry() const;
  // A name typed in a country box, when the box loses the focus or takes Return: the entry of
  // that name (Atlas::CountryNamed) is chosen, as if picked from the list. Not on the
  // Country page under Add or Modify, where the box holds the name to save. A look-up `kept`
  // for a held file that finds no country says so.
  void ChooseTypedCountry(QComboBox* box, bool kept);
  void SetCityMode(EditMode mode);
  void SetCountryMode(EditMode mode);
  // Says in lblHeld that the file is held (in these words, or after what became of a kept
  // look-up, if it tells that, in one line).
  void ShowHeld(const QString& words);
  // Says in lblHeld what became of a look-up kept for a held file; the word stays until the
  // user's next key on the City or Country page, or the next word.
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
  // Asks before a country is renamed, naming both names and how many cities follow; true
  // only for Yes.
  bool ConfirmRename(const Atlas::Country& old, const Atlas::CountryChange& change);
  // The row of the entry whose name the country box shows letter for letter: the current
  // entry, else the first of that spelling; nothing for a name typed otherwise.
  std::optional<qint64> CountryShown(const QComboBox* box) const;
  // The row a country box stands for: the entry shown, else the country of the typed name
  // (Atlas::CountryNamed).
  std::optional<qint64> CountryMeant(const QComboBox* box) const;
  // "1 city lies", "6,939 cities lie": a count and the words that go with it.
  static QString CityCount(qint64 count, const QString& one, const QString& many);
  // Shows what the atlas refused, in its words, with the focus on the field it names on that
  // page, titled by the refusal's reason and field ("Invalid Latitude", "Country Already
  // Listed", "Atlas Is Read-Only"), or by the command for any other failure ("Place Not Saved").
  void Refuse(const Atlas::Refused& refusal, bool cityPage);
  // Shows the chosen city as stored, its name in the box too.
  void ShowChosenCity();
  // Ticks the button of the side (`second` for `secondLetter`, else `first`), or neither for none.
  void TickSide(QRadioButton* first, QRadioButton* second, const std::optional<QString>& side,
                const QString& secondLetter);
  // Shows no city's values: the coordinate, side, country and zone boxes stand empty.
  void ShowNoCity();
  // A name typed that the page finds nowhere: no row is chosen, so Modify and Delete act on
  // none, and no other row's values stand beside the name. The name typed stays.
  void ChooseNoCity();
  void ChooseNoCountry();
  // What lblHeld says of a city name found nowhere (listed loosely or by another name as
  // `listedAs`), and of a country name.
  static QString UnlistedCityWords(const QString& typed, const QList<Atlas::PlaceName>& listedAs);
  static QString UnlistedCountryWords(const QString& typed);
  // Asks before Add stores a place beside a listed one it may be (Atlas::PlaceNearByName);
  // true only for Yes.
  bool ConfirmSecondPlace(const Atlas::PlaceFields& fields, const Atlas::Place& near);
  // A name typed on the City page while it only shows: a name one city bears shows that city;
  // one that several bear is offered, with their countries, to choose from (offerChoice, on
  // Return), and none is taken unasked. A look-up `kept` for a held file that finds no city
  // says so.
  void ChooseTypedCity(bool offerChoice, bool kept);
  // A read that a command needed before its write failed: titled by the command ("Country Not
  // Saved"), saying what could not be read and that nothing was changed.
  void ReportWriteFailure(const QString& title, const QString& what, const std::exception& error);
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
  // What the City page (else the Country page) shows: a look-up kept for the file is made for
  // its page as it showed.
  QStringList PageShown(bool cityPage) const;
  // A name typed into the city box: the list completes it from pages it reads as needed, and
  // whether the atlas can be read now is told in lblHeld.
  void CityTyped();
  std::optional<qint64> KeyOf(const QComboBox* list, int index) const;

  SettingsStore& settings_;
  QPointer<Atlas> atlas_;
  WindowMessageSink messages_;
  QButtonGroup* ayanamsha_;
  QButtonGroup* nodes_;
  bool listsLoaded_ = false;
  EditMode cityMode_ = EditMode::None;
  EditMode countryMode_ = EditMode::None;
  // The rows of the entries chosen last in the two lists; Modify changes these rows.
  std::optional<qint64> chosenCity_;
  // The entries of cmbCityList.
  PagedNameModel* cityNames_ = nullptr;
  // The entries of cbocCountry and cboCNTRY, which both list every country.
  CountryListModel* countries_ = nullptr;
  std::optional<qint64> chosenCountry_;
  // The look-ups, none of which waits for the atlas file while another program holds it.
  HeldFileLookup* lookups_ = nullptr;
  // A list page was shown, so the lists are to be filled, even if the file is held.
  bool listsWanted_ = false;
  // The chosen rows as the page showed them when chosen: a write acts on them only while the
  // atlas still holds them so.
  Atlas::Chosen shownCity_;
  Atlas::Chosen shownCountry_;
  // The zone of the city shown, as stored, and the country row it lies in: Modify keeps it
  // while that country is named.
  struct ShownZone {
    qint64 country = 0;
    QString zone;
  };
  ShownZone shownZone_;
  // The user typed into the City page's zone box since Add or Modify began: no country named
  // after changes it.
  bool zoneTyped_ = false;
  // The country named under Add or Modify whose places lie in several zones (Atlas::ZonesOf),
  // and those zones: the zone box stands empty for it, and Save asks for the place's.
  struct SeveralZones {
    QString country;
    QStringList zones;
    bool isEmpty() const { return country.isEmpty(); }
    void clear() { *this = {}; }
  };
  SeveralZones severalZones_;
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
