// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "persons/Atlas.h"
#include "settings/OptionsControls.h"

class CountryListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmEditLongLat;

// Options' "Co&untry..." page: the table Country. "&Add" or "&Modify" begins an edit, which
// unlocks the difference from GMT and enables Save; Save refuses a name another country bears
// (names are one name when NameRule::PlaceFolded makes them one) and ends the edit. Under Add or
// Modify the page keeps the row it began with however the edit ends: a name typed or picked is
// only Save's to judge, and the box completes nothing. A country's cities name it: a rename
// carries to all of them at once, after a question that counts them, and a country any city
// lies in is not deleted.
//
// While the page only shows, a name typed is looked up when the box takes Return or loses the
// focus (frmEditLongLat::ChooseTypedCountry): a country's name, or a name people write for
// one, chooses its entry; a name that chooses none (a former country now several, or none)
// shows no zone and chooses no row, so Modify and Delete act on none, and the line beside
// Close says so.
class CountryOptionsPage : public QWidget {
  Q_OBJECT

 public:
  using EditMode = OptionsEditMode;

  CountryOptionsPage(frmEditLongLat& window, Atlas& atlas, CountryListModel* countries);

  EditMode Mode() const { return countryMode_; }

  QLabel* lblCNTRY;
  QComboBox* cboCNTRY;
  QLabel* lblGMTDiff;
  QLineEdit* txtGMTDiff;
  QPushButton* cmdCAdd;
  QPushButton* cmdCModify;
  QPushButton* cmdCSave;
  QPushButton* cmdCDel;
  QLabel* picCountry;

  void cboCNTRY_Click();
  void cmdCAdd_Click();
  void cmdCModify_Click();
  void cmdCSave_Click();
  void cmdCDel_Click();

  // ---- For the window ----
  void SetCountryMode(EditMode mode);
  void SelectCountry(int index);
  // After the lists were read anew: the entry of the row chosen is chosen again, or none when
  // it is gone, and the box holds `typed`.
  void KeepChosen(const QString& typed);
  // A name typed that chooses no country: no row is chosen, and no zone stands beside it.
  void ChooseNoCountry();
  // What the line beside Close says of a country name that chooses none.
  static QString UnlistedCountryWords(const QString& typed);
  void CountryRenamed(const QString& from, const QString& to);
  void AtlasGone();
  // What the page shows, for a look-up kept for a held file.
  QStringList PageShown() const;

 private:
  // Shows the entry chosen in cboCNTRY and makes its row the one Modify changes.
  void ShowCountry();
  // The row chosen, as shown when chosen: a write acts on it only while it holds that.
  Atlas::Chosen ChosenCountry() const;
  // Asks before a country is renamed, naming both names and how many cities follow; true
  // only for Yes.
  bool ConfirmRename(const Atlas::Country& old, const Atlas::CountryChange& change);
  // "1 city lies", "6,939 cities lie": a count and the words that go with it.
  static QString CityCount(qint64 count, const QString& one, const QString& many);

  frmEditLongLat& window_;
  QPointer<Atlas> atlas_;
  EditMode countryMode_ = EditMode::None;
  std::optional<qint64> chosenCountry_;
  Atlas::Chosen shownCountry_;
};
