// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CityOptionsPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/SideLetter.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "settings/PagedNameModel.h"
#include "settings/frmEditLongLat.h"
#include "shell/HeldFileLookup.h"

using LookUpOf = frmEditLongLat::LookUpOf;

CityOptionsPage::CityOptionsPage(frmEditLongLat& window, Atlas& atlas, CountryListModel* countries)
    : window_(window), atlas_(&atlas) {
  using namespace OptionsControls;
  lblCity = new QLabel(QStringLiteral("Ci&ty"));
  // Some 3,900 names stand in more than one country: each entry shows its country.
  cityNames_ = new PagedNameModel(*atlas_);
  cmbCityList = LookupBox(cityNames_);
  cityNames_->setParent(cmbCityList);
  lblLat = new QLabel(QStringLiteral("&Latitude"));
  txtLat = MaskedBox(QStringLiteral("999:99;_"), 70);
  lblLong = new QLabel(QStringLiteral("Lon&gitude"));
  txtLong = MaskedBox(QStringLiteral("999:99;_"), 70);
  optNorth = new QRadioButton(QStringLiteral("&North"));
  optSouth = new QRadioButton(QStringLiteral("&South"));
  optEast = new QRadioButton(QStringLiteral("&East"));
  optWest = new QRadioButton(QStringLiteral("&West"));
  lblCountry = new QLabel(QStringLiteral("C&ountry"));
  cbocCountry = CountryBox(countries);
  lblCitGMT = new QLabel(QStringLiteral("Time Zone"));
  txtCitGMT = MaskedBox(QStringLiteral("X99.99;_"), 70);
  cmdAdd = Button(QStringLiteral("&Add"));
  cmdChange = Button(QStringLiteral("&Modify"));
  cmdSave = Button(QStringLiteral("Sa&ve"));
  cmdDelete = Button(QStringLiteral("&Delete"));
  lblCity->setBuddy(cmbCityList);
  lblLat->setBuddy(txtLat);
  lblLong->setBuddy(txtLong);
  lblCountry->setBuddy(cbocCountry);

  // Each pair is a group of its own, so the two pairs never untick each other. Neither ticks a
  // side until a city shows its own: a page left empty (no city listed, a file that could not
  // be read) shows no place, so no hemisphere of one either.
  auto* northSouth = new QButtonGroup(this);
  northSouth->addButton(optNorth);
  northSouth->addButton(optSouth);
  auto* eastWest = new QButtonGroup(this);
  eastWest->addButton(optEast);
  eastWest->addButton(optWest);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  grid->addWidget(lblCity, 0, 0);
  grid->addWidget(cmbCityList, 0, 1, 1, 4);
  grid->addWidget(lblLat, 1, 0);
  grid->addWidget(txtLat, 1, 1);
  grid->addWidget(optNorth, 1, 2);
  grid->addWidget(optSouth, 1, 3);
  grid->addWidget(lblLong, 2, 0);
  grid->addWidget(txtLong, 2, 1);
  grid->addWidget(optEast, 2, 2);
  grid->addWidget(optWest, 2, 3);
  grid->addWidget(lblCountry, 3, 0);
  grid->addWidget(cbocCountry, 3, 1, 1, 4);
  grid->addWidget(lblCitGMT, 4, 0);
  grid->addWidget(txtCitGMT, 4, 1);
  grid->setColumnStretch(4, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdAdd, cmdChange, cmdSave, cmdDelete}) buttons->addWidget(b);
  buttons->addStretch();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(grid);
  column->addStretch();
  column->addLayout(buttons);

  SetCityMode(EditMode::None);
  connect(cmdAdd, &QPushButton::clicked, this, &CityOptionsPage::cmdAdd_Click);
  connect(cmdChange, &QPushButton::clicked, this, &CityOptionsPage::cmdChange_Click);
  connect(cmdSave, &QPushButton::clicked, this, &CityOptionsPage::cmdSave_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &CityOptionsPage::cmdDelete_Click);
}

void CityOptionsPage::FillCityList() {
  const QSignalBlocker block(cmbCityList);
  // The atlas lists well over a hundred thousand places: the list counts them and reads
  // their names a page at a time, as they are shown.
  cityNames_->Reset();
  cmbCityList->setCurrentIndex(-1);
}

void CityOptionsPage::SelectCity(int index) {
  {
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(index < cmbCityList->count() ? index : cmbCityList->count() - 1);
  }
  cmbCityList_Click();
}

void CityOptionsPage::cmbCityList_Click() {
  if (!atlas_) return;
  const std::optional<qint64> key = OptionsControls::KeyOf(cmbCityList, cmbCityList->currentIndex());
  std::optional<Atlas::Place> place;
  // A city that could not be read is not the one chosen: Modify would store the boxes, which
  // still show the city before it.
  if (!window_.LookUp(
          LookUpOf::City, QStringLiteral("The city could not be read."), [this] { cmbCityList_Click(); },
          [&] {
            if (key) place = atlas_->PlaceAt(*key);
          })) {
    return;
  }
  chosenCity_ = key;
  shownCity_ = {};
  shownZone_ = {};
  if (!place) {
    // No city to show (an empty table): the boxes stand empty.
    ShowNoCity();
    return;
  }
  shownCity_ = {place->key, place->name, place->countryName};
  txtLat->setText(EntryRules::CoordinateText(place->latitude));
  txtLong->setText(EntryRules::CoordinateText(place->longitude));
  // A letter another program stored in either case is its side; one that names no side ticks
  // neither button, so that a Save asks for it rather than writing North or East unseen.
  TickSide(optNorth, optSouth, SideLetter::Read(place->ns, SideLetter::Axis::NorthSouth), QStringLiteral("S"));
  TickSide(optEast, optWest, SideLetter::Read(place->ew, SideLetter::Axis::EastWest), QStringLiteral("W"));
  // The country row that owns the place, chosen in the box, without its zone: a country may
  // span zones, and the place's own stands in the box.
  {
    const QSignalBlocker block(cbocCountry);
    const int country = place->country ? cbocCountry->findData(place->country) : -1;
    if (country >= 0) cbocCountry->setCurrentIndex(country);
    cbocCountry->setEditText(place->countryName);
  }
  txtCitGMT->setText(place->zone);
  shownZone_ = {place->country, place->zone};
}

void CityOptionsPage::TickSide(QRadioButton* first, QRadioButton* second, const std::optional<QString>& side,
                               const QString& secondLetter) {
  if (side) {
    (*side == secondLetter ? second : first)->setChecked(true);
    return;
  }
  // No side is ticked: a button group that takes one tick leaves none only while it takes any.
  QButtonGroup* group = first->group();
  group->setExclusive(false);
  first->setChecked(false);
  second->setChecked(false);
  group->setExclusive(true);
}

void CityOptionsPage::ShowNoCity() {
  txtLat->clear();
  txtLong->clear();
  TickSide(optNorth, optSouth, std::nullopt, QString());
  TickSide(optEast, optWest, std::nullopt, QString());
  {
    const QSignalBlocker block(cbocCountry);
    cbocCountry->setCurrentIndex(-1);
    cbocCountry->setEditText(QString());
  }
  txtCitGMT->clear();
}

void CityOptionsPage::ChooseNoCity() {
  {
    const QString typed = cmbCityList->currentText();
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(-1);
    cmbCityList->setEditText(typed);
  }
  chosenCity_.reset();
  shownCity_ = {};
  shownZone_ = {};
  ShowNoCity();
}

QString CityOptionsPage::UnlistedCityWords(const QString& typed, const QList<Atlas::PlaceName>& listedAs) {
  const QString name = typed.trimmed();
  if (listedAs.isEmpty()) {
    return QStringLiteral(
               "No city is listed as '%1', so none is shown and Modify or Delete acts on none. Please "
               "choose a city from the list, or press Add to add this one.")
        .arg(name);
  }
  // A few of them are enough to show where the name is listed.
  constexpr qsizetype kNamed = 3;
  QStringList places;
  for (const Atlas::PlaceName& place : listedAs.mid(0, kNamed)) {
    places << (place.country.isEmpty() ? place.name : QStringLiteral("%1 (%2)").arg(place.name, place.country));
  }
  QString listed = places.join(QStringLiteral(", "));
  if (listedAs.size() > kNamed) listed += QStringLiteral(" and %1 more").arg(listedAs.size() - kNamed);
  return QStringLiteral(
             "%1: listed as %2. No city is shown, so Modify or Delete acts on none: please choose the "
             "city from the list by its listed name.")
      .arg(name, listed);
}

bool CityOptionsPage::ConfirmSecondPlace(const Atlas::PlaceFields& fields, const Atlas::Place& near) {
  const QString typed = NameRule::Stored(fields.name);
  const QString where =
      near.countryName.isEmpty() ? near.name : QStringLiteral("%1, %2").arg(near.name, near.countryName);
  return window_.messages_.Show(
             {QStringLiteral("Place Already Listed?"),
              QStringLiteral("%1 is listed within a few km of these coordinates, and '%2' may be another "
                             "name or spelling of it.\nAdd %2 as a second place all the same?")
                  .arg(where, typed),
              MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
}

void CityOptionsPage::cbocCountry_Change() {
  // While the page only shows a city, the zone box holds the city's own; under Add or Modify
  // a zone the user typed stands, whatever country is named.
  if (!atlas_ || cityMode_ == EditMode::None || zoneTyped_) return;
  severalZones_.clear();
  // A look-up runs at every keystroke: a failure other than a held file is left to the Save,
  // which reports what is wrong.
  std::optional<Atlas::Country> country;
  QStringList zones;
  const bool read = window_.LookUp(
      LookUpOf::CityCountry, QString(), [this] { cbocCountry_Change(); },
      [&] {
        const std::optional<qint64> key = window_.CountryMeant(cbocCountry);
        country = key ? atlas_->CountryAt(*key) : std::nullopt;
        if (country) zones = atlas_->ZonesOf(country->key);
      });
  std::sort(zones.begin(), zones.end(), [](const QString& a, const QString& b) {
    return EntryRules::GmtHours(a).value_or(0) < EntryRules::GmtHours(b).value_or(0);
  });
  // Modify keeps the city's own zone while its country is named, read or not: as the page
  // showed it, letter for letter.
  const bool own =
      cityMode_ == EditMode::Modify && shownZone_.country != 0 &&
      (read ? country && country->key == shownZone_.country : cbocCountry->currentText() == shownCity_.country);
  if (own) {
    txtCitGMT->setText(shownZone_.zone);
    return;
  }
  // The country could not be read: the zone shown, written for another, is no zone of this one.
  if (!read) {
    txtCitGMT->clear();
    return;
  }
  // A name no country bears (one being typed) changes nothing: Save refuses it whatever the zone.
  if (!country) return;
  // A country whose places lie in several zones has none that is sure to be the place's: the
  // box stands empty until one is typed.
  if (zones.size() > 1) {
    txtCitGMT->clear();
    severalZones_ = {country->name, zones};
    return;
  }
  txtCitGMT->setText(country->zone);
}

void CityOptionsPage::CityTyped() {
  if (!atlas_ || cityMode_ != EditMode::None) return;
  window_.LookUp(
      LookUpOf::CityTyped, QString(), [this] { CityTyped(); }, [this] { atlas_->Refresh(); });
}

void CityOptionsPage::SetCityMode(EditMode mode) {
  cityMode_ = mode;
  // Everything Save stores of a city but its name is locked while the page only shows it: a
  // hemisphere or country changed by a stray key or click would be stored by the next Modify
  // and Save with the rest. The name box stays open, for choosing a city and naming the one
  // to delete.
  const bool editing = mode != EditMode::None;
  zoneTyped_ = false;
  severalZones_.clear();
  OptionsControls::Completing(cmbCityList, !editing);
  for (QWidget* field : std::initializer_list<QWidget*>{txtLat, txtLong, optNorth, optSouth, optEast, optWest,
                                                        cbocCountry, txtCitGMT, cmdSave}) {
    field->setEnabled(editing);
  }
}

void CityOptionsPage::cmdAdd_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  // A name typed is the new place's and stays; the name of the city shown is another place's.
  const int current = cmbCityList->currentIndex();
  const QString typed = cmbCityList->currentText();
  const bool shown = current >= 0 && cmbCityList->itemText(current) == typed;
  SetCityMode(EditMode::Add);
  cmbCityList->setEditText(shown ? QString() : typed);
  txtLat->setText(QStringLiteral("000:00"));
  txtLong->setText(QStringLiteral("000:00"));
  optNorth->setChecked(true);
  optEast->setChecked(true);
  // A new place starts from the zone of the country named where it has one; the zone of the
  // city shown before is not its.
  txtCitGMT->clear();
  cbocCountry_Change();
  cmbCityList->setFocus();
}

void CityOptionsPage::cmdChange_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (!chosenCity_) {
    window_.Refuse(cmbCityList, QStringLiteral("No City Chosen"),
                   QStringLiteral("Please choose the city to modify from the City list."));
    return;
  }
  // Modify starts from the city as stored: a name typed while the page only showed it would
  // otherwise be saved as a rename the user never saw begin. Its place in the list is read
  // without waiting; while another program holds the file the page stays as it is, and
  // Modify is pressed again once it is free.
  std::optional<qint64> position;
  if (!window_.LookUp(LookUpOf::Modify, QStringLiteral("The city could not be read."), nullptr,
                      [&] { position = atlas_ ? atlas_->PositionOf(*chosenCity_) : std::nullopt; })) {
    if (window_.lookups_->Holds(frmEditLongLat::SlotOf(LookUpOf::Modify))) {
      // A command is never made unasked.
      window_.lookups_->Forget(frmEditLongLat::SlotOf(LookUpOf::Modify));
      window_.told_ = false;
      window_.lblHeld->setText(
          QStringLiteral("Another program is using %1 just now, so the city could not be read for "
                         "Modify: the page is left as it was. Please press Modify again once the file "
                         "is free.")
              .arg(QFileInfo(atlas_->File().Path()).fileName()));
    }
    return;
  }
  ShowChosenCity();
  SetCityMode(EditMode::Modify);
  txtLat->setFocus();
}

void CityOptionsPage::ShowChosenCity() {
  const int index = chosenCity_ ? cityNames_->IndexOfKey(*chosenCity_) : -1;
  SelectCity(index);
  // The row as read just now: the list may not yet have heard of a rename another program
  // made, and a Save would write its old name back over it.
  const bool read = chosenCity_ && shownCity_.key == *chosenCity_;
  cmbCityList->setEditText(index < 0 ? QString() : read ? shownCity_.name : cmbCityList->itemText(index));
}

void CityOptionsPage::ChooseTypedCity(bool offerChoice, bool kept) {
  // Under Add or Modify the box holds the name to save.
  if (cityMode_ != EditMode::None || !atlas_) return;
  const QString typed = cmbCityList->currentText().trimmed();
  const int current = cmbCityList->currentIndex();
  const bool shown = current >= 0 && cmbCityList->itemText(current).compare(typed, Qt::CaseInsensitive) == 0;
  // Return on the name of the city shown still offers its namesakes elsewhere.
  if (typed.isEmpty() || (shown && !offerChoice)) return;
  struct Place {
    qint64 key;
    QString shown;
  };
  QList<Place> places;
  Atlas::PlacesCalled called;
  if (!window_.LookUp(
          LookUpOf::CityNamed, QStringLiteral("The cities could not be read."),
          [this, offerChoice] { ChooseTypedCity(offerChoice, true); },
          [&] { called = atlas_->PlacesCalledBy(typed); })) {
    return;
  }
  for (const Atlas::PlaceName& place : called.own) {
    places.append({place.key, PagedListModel::ShownName(place.name, place.country)});
  }
  window_.ListsFollow();
  if (places.isEmpty()) {
    // The values of the city shown before are not the name's: a Modify, Save or Delete would
    // act on that row under a name the user never gave it.
    ChooseNoCity();
    if (kept) {
      window_.TellUnlisted(QStringLiteral("city"), typed);
    } else {
      window_.Tell(UnlistedCityWords(typed, called.listedAs));
    }
    return;
  }
  if (places.size() == 1) {
    if (!shown) SelectCity(cityNames_->IndexOfKey(places[0].key));
    return;
  }
  // A name that stands in several countries is not taken for any one of them: the user
  // picks the country from a list under the box.
  if (places.size() < 2 || !offerChoice) return;
  // Until the user picks, the page shows no place's values beside the name typed: those of the
  // city shown before are not the name's, and a choice left unmade leaves them empty.
  if (!shown) ChooseNoCity();
  auto* choices = new QMenu(this);
  choices->setObjectName(QStringLiteral("cityChoices"));
  choices->setAttribute(Qt::WA_DeleteOnClose);
  for (const Place& place : places) {
    QString caption = place.shown;
    choices->addAction(caption.replace(u'&', QStringLiteral("&&")), this,
                       [this, key = place.key] { SelectCity(cityNames_->IndexOfKey(key)); });
  }
  choices->popup(cmbCityList->mapToGlobal(QPoint(0, cmbCityList->height())));
}

void CityOptionsPage::cmdSave_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (cityMode_ == EditMode::None || !atlas_) return;
  const QString typed = cmbCityList->currentText();
  // A place's zone is its own: where no zone of its country is sure to be it, it is asked for.
  if (EntryRules::Typed(txtCitGMT->displayText()).isEmpty()) {
    QString why;
    if (!severalZones_.country.isEmpty()) {
      why = QStringLiteral(
                " The places of %1 lie in several zones (%2), so the country's own is not taken for "
                "a place of it.")
                .arg(severalZones_.country, severalZones_.zones.join(QStringLiteral(", ")));
    }
    window_.Refuse(
        txtCitGMT, QStringLiteral("Invalid GMT"),
        QStringLiteral("No time zone is typed, so the place was not saved.") + why +
            QStringLiteral("\nPlease type the place's difference from GMT in the Time Zone box: a sign, the hours "
                           "and the minutes (00 to 59), from -12.00 to +14.00, such as +05.30 or -08.00."));
    return;
  }
  Atlas::PlaceFields fields;
  fields.name = typed;
  fields.latitude = txtLat->displayText();
  fields.longitude = txtLong->displayText();
  // No button ticked gives no letter: the atlas refuses it, naming the side to choose.
  fields.ns = optNorth->isChecked() ? QStringLiteral("N") : optSouth->isChecked() ? QStringLiteral("S") : QString();
  fields.ew = optEast->isChecked() ? QStringLiteral("E") : optWest->isChecked() ? QStringLiteral("W") : QString();
  // The zone as the box shows it: the city's own, unless the user typed another or named
  // another country (cbocCountry_Change).
  fields.zone = txtCitGMT->displayText();
  // A country entry shown stands for its row, whatever its spelling; a name typed is looked up
  // by the atlas with the write.
  fields.country = window_.CountryShown(cbocCountry).value_or(0);
  fields.countryTyped = cbocCountry->currentText();
  const bool adding = cityMode_ == EditMode::Add;
  if (adding) {
    std::optional<Atlas::Place> near;
    try {
      OptionsControls::BusyPointer busy;
      near = atlas_->PlaceNearByName(fields);
    } catch (const DatabaseError& error) {
      window_.ReportWriteFailure(QStringLiteral("Place Not Saved"), QStringLiteral("The cities could not be read."),
                                 error);
      return;
    }
    if (near && !ConfirmSecondPlace(fields, *near)) {
      cmbCityList->setFocus();
      return;
    }
    // The question may have taken a while.
    if (!atlas_ || cityMode_ != EditMode::Add) return;
  }
  const Atlas::Written written = [&] {
    OptionsControls::BusyPointer busy;
    if (adding) return atlas_->SavePlace(fields, Atlas::PlaceWrite::Add);
    return atlas_->SavePlace(fields, Atlas::PlaceWrite::Modify, ChosenCity());
  }();
  if (!written) {
    window_.Refuse(*written.refusal, true);
    return;
  }
  SetCityMode(EditMode::None);
  // The lists were read anew as the atlas told its change.
  SelectCity(cityNames_->IndexOfKey(*written.key));
}

Atlas::Chosen CityOptionsPage::ChosenCity() const {
  if (!chosenCity_ || shownCity_.key != *chosenCity_) return {chosenCity_.value_or(0), QString(), QString()};
  return shownCity_;
}

void CityOptionsPage::cmdDelete_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (!atlas_) return;
  const QString city = cmbCityList->currentText().trimmed();
  const QString country = cbocCountry->currentText().trimmed();
  // The entry chosen is the row Delete acts on, of two of one name too; a name typed over it
  // is the place of that name in the country shown.
  std::optional<Atlas::Chosen> key;
  const int current = cmbCityList->currentIndex();
  if (chosenCity_ && current >= 0 && cmbCityList->itemText(current) == cmbCityList->currentText()) key = ChosenCity();
  try {
    if (!key && !city.isEmpty()) {
      OptionsControls::BusyPointer busy;
      if (!country.isEmpty()) {
        // The place of the name in the country shown, by its own name or another of its.
        const std::optional<qint64> in = window_.CountryMeant(cbocCountry);
        const std::optional<Atlas::Place> place = in ? atlas_->PlaceNamed(city, *in) : std::nullopt;
        if (place) key = Atlas::Chosen{place->key, place->name, place->countryName};
      } else {
        // No country named (a name found nowhere, a choice among namesakes left unmade): only a
        // name one place bears as its own is that place.
        const QList<Atlas::PlaceName> named = atlas_->PlacesNamed(city);
        if (named.size() > 1) {
          window_.Refuse(
              cmbCityList, QStringLiteral("Choose the City"),
              QStringLiteral("%1 cities are listed as '%2', so nothing was deleted. Please choose the one to "
                             "delete: press Enter in the City box to see them with their countries.")
                  .arg(named.size())
                  .arg(city));
          return;
        }
        if (named.size() == 1) key = Atlas::Chosen{named[0].key, named[0].name, named[0].country};
      }
    }
  } catch (const DatabaseError& error) {
    window_.ReportWriteFailure(QStringLiteral("Place Not Deleted"), QStringLiteral("The cities could not be read."),
                               error);
    return;
  }
  if (!key) {
    window_.RefuseUnlisted(cmbCityList, QStringLiteral("City"), city,
                           country.isEmpty() ? QString() : QStringLiteral(" in ") + country);
    return;
  }
  // The question names the row that goes, as listed: a name typed may have found it by
  // another of its names ("Danzig" deletes Gdansk).
  if (!window_.ConfirmDelete(
          QStringLiteral("Delete City"),
          QStringLiteral("Delete %1, %2 from the list of cities?\nPersons already saved keep their "
                         "coordinates.")
              .arg(key->name.isEmpty() ? city : key->name, key->country.isEmpty() ? country : key->country))) {
    return;
  }
  const int index = std::max(cmbCityList->currentIndex(), 0);
  const Atlas::Written written = [&] {
    OptionsControls::BusyPointer busy;
    return atlas_->DeletePlace(*key);
  }();
  if (!written) {
    window_.Refuse(*written.refusal, true);
    return;
  }
  SetCityMode(EditMode::None);
  SelectCity(index);
}

void CityOptionsPage::KeepChosen(const QString& typed) {
  const QSignalBlocker block(cmbCityList);
  const int index = chosenCity_ ? cityNames_->IndexOfKey(*chosenCity_) : -1;
  cmbCityList->setCurrentIndex(index);
  // The place chosen is gone: nothing is chosen until the user chooses again.
  if (index < 0) chosenCity_.reset();
  cmbCityList->setEditText(typed);
}

void CityOptionsPage::KeepCityShown() {
  if (chosenCity_) {
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(cityNames_->IndexOfKey(*chosenCity_));
  }
  cbocCountry_Change();
}

void CityOptionsPage::CountryRenamed(const QString& from, const QString& to) {
  if (NameRule::PlaceFolded(cbocCountry->currentText()) != NameRule::PlaceFolded(from)) return;
  const QSignalBlocker block(cbocCountry);
  cbocCountry->setEditText(to);
  // The row chosen is shown by its new name now.
  if (shownCity_.country == from) shownCity_.country = to;
}

void CityOptionsPage::AtlasGone() {
  chosenCity_.reset();
  SetCityMode(EditMode::None);
  const QSignalBlocker block(cmbCityList);
  cityNames_->Reset();
}

QStringList CityOptionsPage::PageShown() const {
  const auto on = [](const QAbstractButton* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
  return {cmbCityList->currentText(),
          txtLat->text(),
          txtLong->text(),
          on(optNorth),
          on(optEast),
          cbocCountry->currentText(),
          txtCitGMT->text(),
          QString::number(static_cast<int>(cityMode_))};
}
