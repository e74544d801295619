// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "persons/Atlas.h"
#include "settings/OptionsControls.h"

class CountryListModel;
class PagedNameModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmEditLongLat;

// Options' "C&ity..." page: the table City, a place at a time. The page only shows the place
// chosen until "&Add" or "&Modify" begins an edit, which unlocks what Save stores besides the
// name (coordinates, hemispheres, country and zone); Save checks the fields, refuses a name
// the country already holds, writes and ends the edit.
//
// A name typed while the page only shows is looked up once, when the box takes Return or
// loses the focus: a name one place bears shows that place; one several bear is offered with
// their countries to choose from; a name found nowhere (another of a place's names, a loose
// spelling, or none) shows no place's values and chooses no row, so Modify and Delete act on
// none, and the line beside Close says under which name it is listed. Add keeps a name typed,
// and asks before it stores a place a few km from a listed one that the name may stand for.
//
// A city's zone is its own (a country may span zones): the page shows it and Modify starts
// from it. Under Add or Modify a zone the user typed stands, whatever country is named after
// it; until one is typed the zone box holds the city's own while its country is named
// (Modify), else the zone of the country named where all its places lie in one zone
// (Atlas::ZonesOf), else nothing, and Save asks for one, naming the box.
//
// The page reads and writes the atlas through the window that holds it (frmEditLongLat),
// whose look-ups never wait for a file another program holds.
class CityOptionsPage : public QWidget {
  Q_OBJECT

 public:
  using EditMode = OptionsEditMode;

  CityOptionsPage(frmEditLongLat& window, Atlas& atlas, CountryListModel* countries);

  EditMode Mode() const { return cityMode_; }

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

  void cmbCityList_Click();
  void cbocCountry_Change();
  void cmdAdd_Click();
  void cmdChange_Click();
  void cmdSave_Click();
  void cmdDelete_Click();

  // ---- For the window ----
  void SetCityMode(EditMode mode);
  // The list read anew (LookUp's step: it throws DatabaseError); no entry is chosen.
  void FillCityList();
  void SelectCity(int index);
  // After the lists were read anew: the entry of the row chosen is chosen again, or none when
  // it is gone, and the box holds `typed`.
  void KeepChosen(const QString& typed);
  // After a country was saved: the entry of the city chosen stands again, and the zone follows.
  void KeepCityShown();
  // A box showing the country `from` shows `to`; the row chosen is shown by its new name.
  void CountryRenamed(const QString& from, const QString& to);
  // The atlas went with its database: nothing is chosen or listed.
  void AtlasGone();
  // Shows no city's values: the coordinate, side, country and zone boxes stand empty.
  void ShowNoCity();
  // What the page shows, for a look-up kept for a held file.
  QStringList PageShown() const;
  // A name typed on the page while it only shows: a name one city bears shows that city;
  // one that several bear is offered, with their countries, to choose from (offerChoice, on
  // Return), and none is taken unasked; a name found nowhere chooses no row. A look-up `kept`
  // for a held file that finds no city says so.
  void ChooseTypedCity(bool offerChoice, bool kept);
  // A name typed into the city box: the list completes it from pages it reads as needed, and
  // whether the atlas can be read now is told beside Close.
  void CityTyped();
  // The user typed a zone: under Add or Modify no country named after changes it.
  void ZoneTyped() { zoneTyped_ = true; }

 private:
  // The row chosen, as shown when chosen: a write acts on it only while it holds that.
  Atlas::Chosen ChosenCity() const;
  // Shows the chosen city as stored, its name in the box too.
  void ShowChosenCity();
  // Ticks the button of the side (`second` for `secondLetter`, else `first`), or neither for none.
  void TickSide(QRadioButton* first, QRadioButton* second, const std::optional<QString>& side,
                const QString& secondLetter);
  // A name typed that the page finds nowhere: no row is chosen, so Modify and Delete act on
  // none, and no other row's values stand beside the name. The name typed stays.
  void ChooseNoCity();
  // What the line beside Close says of a name found nowhere (listed loosely or by another
  // name as `listedAs`).
  static QString UnlistedCityWords(const QString& typed, const QList<Atlas::PlaceName>& listedAs);
  // Asks before Add stores a place beside a listed one it may be (Atlas::PlaceNearByName);
  // true only for Yes.
  bool ConfirmSecondPlace(const Atlas::PlaceFields& fields, const Atlas::Place& near);
  frmEditLongLat& window_;
  QPointer<Atlas> atlas_;
  EditMode cityMode_ = EditMode::None;
  // The row of the entry chosen last; Modify changes this row.
  std::optional<qint64> chosenCity_;
  // The entries of cmbCityList.
  PagedNameModel* cityNames_ = nullptr;
  // The row chosen as the page showed it when chosen.
  Atlas::Chosen shownCity_;
  // The zone of the city shown, as stored, and the country row it lies in: Modify keeps it
  // while that country is named.
  struct ShownZone {
    qint64 country = 0;
    QString zone;
  };
  ShownZone shownZone_;
  // The user typed into the zone box since Add or Modify began: no country named after
  // changes it.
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
};
