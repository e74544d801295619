// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CountryOptionsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "platform/DatabaseError.h"
#include "settings/CityOptionsPage.h"
#include "settings/frmEditLongLat.h"

using LookUpOf = frmEditLongLat::LookUpOf;

CountryOptionsPage::CountryOptionsPage(frmEditLongLat& window, Atlas& atlas, CountryListModel* countries)
    : window_(window), atlas_(&atlas) {
  using namespace OptionsControls;
  lblCNTRY = new QLabel(QStringLiteral("C&ountry"));
  cboCNTRY = CountryBox(countries);
  lblGMTDiff = new QLabel(QStringLiteral("&Time Zone (Difference From GMT)"));
  txtGMTDiff = MaskedBox(QStringLiteral("X99.99;_"), 70);
  cmdCAdd = Button(QStringLiteral("&Add"));
  cmdCModify = Button(QStringLiteral("&Modify"));
  cmdCSave = Button(QStringLiteral("Sa&ve"));
  cmdCDel = Button(QStringLiteral("&Delete"));
  picCountry = new QLabel;
  picCountry->setPixmap(Picture(true, devicePixelRatioF()));
  lblCNTRY->setBuddy(cboCNTRY);
  lblGMTDiff->setBuddy(txtGMTDiff);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  grid->addWidget(lblCNTRY, 0, 0);
  grid->addWidget(cboCNTRY, 0, 1, 1, 2);
  grid->addWidget(lblGMTDiff, 1, 0);
  grid->addWidget(txtGMTDiff, 1, 1);
  grid->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdCAdd, cmdCModify, cmdCSave, cmdCDel}) buttons->addWidget(b, 0, Qt::AlignBottom);
  buttons->addStretch();
  buttons->addWidget(picCountry, 0, Qt::AlignBottom);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(grid);
  column->addStretch();
  column->addLayout(buttons);

  SetCountryMode(EditMode::None);
  connect(cmdCAdd, &QPushButton::clicked, this, &CountryOptionsPage::cmdCAdd_Click);
  connect(cmdCModify, &QPushButton::clicked, this, &CountryOptionsPage::cmdCModify_Click);
  connect(cmdCSave, &QPushButton::clicked, this, &CountryOptionsPage::cmdCSave_Click);
  connect(cmdCDel, &QPushButton::clicked, this, &CountryOptionsPage::cmdCDel_Click);
}

void CountryOptionsPage::SelectCountry(int index) {
  {
    const QSignalBlocker block(cboCNTRY);
    cboCNTRY->setCurrentIndex(index < cboCNTRY->count() ? index : cboCNTRY->count() - 1);
  }
  ShowCountry();
}

void CountryOptionsPage::cboCNTRY_Click() {
  // Under Add or Modify the page keeps the row it began with: an entry picked from the list
  // only puts its name in the box, for Save to judge like a name typed.
  if (countryMode_ != EditMode::None) return;
  ShowCountry();
}

void CountryOptionsPage::ShowCountry() {
  const std::optional<qint64> key = OptionsControls::KeyOf(cboCNTRY, cboCNTRY->currentIndex());
  if (!key || !atlas_) {
    chosenCountry_ = key;
    shownCountry_ = {};
    txtGMTDiff->clear();
    return;
  }
  // A country that could not be read is not the one chosen, as for a city.
  std::optional<Atlas::Country> country;
  if (!window_.LookUp(
          LookUpOf::Country, QStringLiteral("The country could not be read."), [this] { ShowCountry(); },
          [&] { country = atlas_->CountryAt(*key); })) {
    return;
  }
  chosenCountry_ = key;
  shownCountry_ = country ? Atlas::Chosen{country->key, country->name, QString()} : Atlas::Chosen{};
  txtGMTDiff->setText(country ? country->zone : QString());
}

void CountryOptionsPage::ChooseNoCountry() {
  {
    const QString typed = cboCNTRY->currentText();
    const QSignalBlocker block(cboCNTRY);
    cboCNTRY->setCurrentIndex(-1);
    cboCNTRY->setEditText(typed);
  }
  chosenCountry_.reset();
  shownCountry_ = {};
  txtGMTDiff->clear();
}

QString CountryOptionsPage::UnlistedCountryWords(const QString& typed) {
  const QString name = typed.trimmed();
  const QStringList now = NameMatch::Successors(name);
  if (!now.isEmpty()) {
    return QStringLiteral(
               "%1 is now several countries: %2. No country is chosen, so Modify or Delete acts on none: "
               "please choose the one you mean from the list.")
        .arg(name, now.join(QStringLiteral(", ")));
  }
  return QStringLiteral(
             "No country is listed as '%1', so none is chosen and Modify or Delete acts on none. Please "
             "choose a country from the list, or press Add to add this one.")
      .arg(name);
}

Atlas::Chosen CountryOptionsPage::ChosenCountry() const {
  if (!chosenCountry_ || shownCountry_.key != *chosenCountry_)
    return {chosenCountry_.value_or(0), QString(), QString()};
  return shownCountry_;
}

void CountryOptionsPage::SetCountryMode(EditMode mode) {
  countryMode_ = mode;
  const bool editing = mode != EditMode::None;
  OptionsControls::Completing(cboCNTRY, !editing);
  txtGMTDiff->setEnabled(editing);
  cmdCSave->setEnabled(editing);
}

void CountryOptionsPage::cmdCAdd_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  // A name typed is the new country's and stays; the name of the country shown is another's.
  const QString typed = cboCNTRY->currentText();
  const bool shown = window_.CountryShown(cboCNTRY).has_value();
  SetCountryMode(EditMode::Add);
  cboCNTRY->setEditText(shown ? QString() : typed);
  txtGMTDiff->setText(QStringLiteral("+00.00"));
  cboCNTRY->setFocus();
}

void CountryOptionsPage::cmdCModify_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (!chosenCountry_) {
    window_.Refuse(cboCNTRY, QStringLiteral("No Country Chosen"),
                   QStringLiteral("Please choose the country to modify from the Country list."));
    return;
  }
  // Modify starts from the country as stored: keys typed while the page only showed it (the
  // digits of a difference meant for the locked box land in the name) are let go.
  const int index = cboCNTRY->findData(*chosenCountry_);
  SelectCountry(index);
  cboCNTRY->setEditText(index < 0 ? QString() : cboCNTRY->itemText(index));
  SetCountryMode(EditMode::Modify);
  cboCNTRY->setFocus();
}

void CountryOptionsPage::cmdCSave_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (countryMode_ == EditMode::None || !atlas_) return;
  const QString typed = cboCNTRY->currentText();
  const QString zone = txtGMTDiff->displayText();
  const bool adding = countryMode_ == EditMode::Add;
  const Atlas::Chosen self = adding ? Atlas::Chosen() : ChosenCountry();
  std::optional<Atlas::Written> saved;
  try {
    if (!adding) {
      // A rename asks first, counting the places that follow, when the atlas would take it:
      // what it would refuse is told without a question.
      const std::optional<Atlas::Country> old = atlas_->CountryAt(self.key);
      const Atlas::CountryChange change = atlas_->JudgeCountryChange(self, typed, zone);
      if (change.refusal) {
        window_.Refuse(*change.refusal, false);
        return;
      }
      if (old && change.name != old->name && !ConfirmRename(*old, change)) {
        // The name is still being edited.
        cboCNTRY->setFocus();
        return;
      }
      // The question may have taken a while: the atlas judges the write again.
      if (!atlas_) return;
    }
    OptionsControls::BusyPointer busy;
    saved = adding ? atlas_->AddCountry(typed, zone) : atlas_->ChangeCountry(self, typed, zone);
  } catch (const DatabaseError& error) {
    window_.ReportWriteFailure(QStringLiteral("Country Not Saved"), QStringLiteral("The country could not be saved."),
                               error);
    return;
  }
  const Atlas::Written& written = *saved;
  if (!written) {
    window_.Refuse(*written.refusal, false);
    return;
  }
  SetCountryMode(EditMode::None);
  // The lists were read anew as the atlas told its change; the city shown keeps its place.
  SelectCountry(cboCNTRY->findData(*written.key));
  window_.city_->KeepCityShown();
}

void CountryOptionsPage::cmdCDel_Click() {
  const LookUpFailure::CommandRun command(window_.lookUpFailure_);
  if (!atlas_) return;
  const QString country = cboCNTRY->currentText().trimmed();
  // The entry chosen is the row Delete acts on, however it is spelled; a name typed is the
  // row it names, when only one bears it.
  std::optional<qint64> key = window_.CountryShown(cboCNTRY);
  // The row as the list showed it: one another program renamed since is refused as gone.
  QString shown = key ? cboCNTRY->currentText() : QString();
  std::optional<Atlas::Country> row;
  try {
    if (!key && !country.isEmpty()) {
      OptionsControls::BusyPointer busy;
      const QList<Atlas::Country> named = atlas_->CountriesNamed(country);
      if (named.size() > 1) {
        window_.Refuse(
            cboCNTRY, QStringLiteral("Choose the Country"),
            QStringLiteral("%1 countries are listed as '%2', so nothing was deleted. Please choose the one to "
                           "delete from the Country list.")
                .arg(named.size())
                .arg(country));
        return;
      }
      if (!named.isEmpty()) {
        key = named.first().key;
        shown = named.first().name;
      }
    }
    if (key) row = atlas_->CountryAt(*key);
  } catch (const DatabaseError& error) {
    window_.ReportWriteFailure(QStringLiteral("Country Not Deleted"),
                               QStringLiteral("The countries could not be read."), error);
    return;
  }
  if (!row) {
    window_.RefuseUnlisted(cboCNTRY, QStringLiteral("Country"), country, QString());
    return;
  }
  // A country any place lies in stays: the atlas says so, and nothing is asked.
  bool empty = false;
  try {
    empty = atlas_->PlaceCount(row->key) == 0;
  } catch (const DatabaseError&) {
    empty = false;
  }
  if (empty &&
      !window_.ConfirmDelete(QStringLiteral("Delete Country"),
                             QStringLiteral("Delete %1 from the list of countries?\nNo city lies in it.").arg(shown))) {
    return;
  }
  const int index = std::max(cboCNTRY->currentIndex(), 0);
  const Atlas::Written written = [&] {
    OptionsControls::BusyPointer busy;
    return atlas_->DeleteCountry({row->key, shown, QString()});
  }();
  if (!written) {
    window_.Refuse(*written.refusal, false);
    return;
  }
  SetCountryMode(EditMode::None);
  SelectCountry(index);
}

QString CountryOptionsPage::CityCount(qint64 count, const QString& one, const QString& many) {
  // Written the same whatever the machine's language, as the rest of the window is.
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + u' ' + (count == 1 ? one : many);
}

bool CountryOptionsPage::ConfirmRename(const Atlas::Country& old, const Atlas::CountryChange& change) {
  const QString follow =
      change.places == 0
          ? QStringLiteral("No city lies in %1.").arg(old.name)
          : QStringLiteral("Its %1 with it and will be listed under %2.")
                .arg(CityCount(change.places, QStringLiteral("city goes"), QStringLiteral("cities go")), change.name);
  return window_.messages_.Show({QStringLiteral("Rename Country"),
                                 QStringLiteral("Rename the country %1 to %2?\n").arg(old.name, change.name) + follow +
                                     QStringLiteral("\nPersons already saved keep the country they were saved with."),
                                 MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
}

void CountryOptionsPage::KeepChosen(const QString& typed) {
  const QSignalBlocker block(cboCNTRY);
  const int index = chosenCountry_ ? cboCNTRY->findData(*chosenCountry_) : -1;
  cboCNTRY->setCurrentIndex(index);
  if (index < 0) chosenCountry_.reset();
  cboCNTRY->setEditText(typed);
}

void CountryOptionsPage::CountryRenamed(const QString& from, const QString& to) {
  if (NameRule::PlaceFolded(cboCNTRY->currentText()) != NameRule::PlaceFolded(from)) return;
  const QSignalBlocker block(cboCNTRY);
  cboCNTRY->setEditText(to);
  if (shownCountry_.name == from) shownCountry_.name = to;
}

void CountryOptionsPage::AtlasGone() {
  chosenCountry_.reset();
  SetCountryMode(EditMode::None);
}

QStringList CountryOptionsPage::PageShown() const {
  return {cboCNTRY->currentText(), txtGMTDiff->text(), QString::number(static_cast<int>(countryMode_))};
}
