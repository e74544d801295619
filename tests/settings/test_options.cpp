// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window: its City and Country pages' adds, changes and deletes, the Ayanamsha page,
// your details, and how the window opens and goes. The atlas's places seen through it are in
// test_options_places.cpp; the pages driven by keys, clicks and pastes in test_options_atlas.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "engine/config/YourDetails.h"
#include "engine/config/clsIni.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/Recordset.h"
#include "settings/frmEditLongLat.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/VantrelApplication.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/WaitUntil.h"
#include "settings/OptionsFixture.h"

namespace {

TEST_F(OptionsTest, TheCityAndCountryPagesFillWhenChosenAndStartFromTheirFirstEntries) {
  frmEditLongLat form(settings_, TheAtlas(), messages_);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(form.EditTab->currentIndex(), 2);
  EXPECT_EQ(form.cmbCityList->count(), 0);
  EXPECT_FALSE(form.ListsLoaded());

  form.EditTab->setCurrentIndex(0);
  EXPECT_TRUE(form.ListsLoaded());
  EXPECT_EQ(Items(form.cmbCityList), QStringList({QStringLiteral("Delhi"), QStringLiteral("L'Aquila"),
                                                  QStringLiteral("Santiago"), QStringLiteral("Abidjan")}));
  // Countries in the atlas's one order, by name.
  const QStringList countries = {QStringLiteral("Chile"), QString::fromUtf8("Côte d'Ivoire"), QStringLiteral("India"),
                                 QStringLiteral("Italy")};
  EXPECT_EQ(Items(form.cboCNTRY), countries);
  EXPECT_EQ(Items(form.cbocCountry), countries);
  EXPECT_EQ(form.cmbCityList->currentText(), QStringLiteral("Delhi"));
  EXPECT_EQ(form.txtLat->displayText(), QStringLiteral("028:38"));
  EXPECT_EQ(form.txtLong->displayText(), QStringLiteral("077:12"));
  EXPECT_TRUE(form.optNorth->isChecked());
  EXPECT_TRUE(form.optEast->isChecked());
  EXPECT_EQ(form.cbocCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(form.txtCitGMT->displayText(), QStringLiteral("+05.30"));
  EXPECT_EQ(form.cboCNTRY->currentText(), QStringLiteral("Chile"));
  EXPECT_EQ(form.txtGMTDiff->displayText(), QStringLiteral("-04.00"));
  EXPECT_FALSE(form.txtLat->isEnabled());
  EXPECT_FALSE(form.txtCitGMT->isEnabled());
  EXPECT_FALSE(form.cmdSave->isEnabled());
  EXPECT_FALSE(form.cmdCSave->isEnabled());

  // A city of the southern and western hemispheres; its country's time zone follows it.
  form.cmbCityList->setCurrentIndex(2);
  emit form.cmbCityList->activated(2);
  EXPECT_EQ(form.txtLat->displayText(), QStringLiteral("033:26"));
  EXPECT_TRUE(form.optSouth->isChecked());
  EXPECT_TRUE(form.optWest->isChecked());
  EXPECT_EQ(form.txtCitGMT->displayText(), QStringLiteral("-04.00"));
  form.cboCNTRY->setCurrentIndex(form.cboCNTRY->findText(QStringLiteral("Italy")));
  emit form.cboCNTRY->activated(form.cboCNTRY->currentIndex());
  EXPECT_EQ(form.txtGMTDiff->displayText(), QStringLiteral("+01.00"));

  // Moving between the two pages starts both lists over.
  form.EditTab->setCurrentIndex(1);
  EXPECT_EQ(form.cmbCityList->currentIndex(), 0);
  EXPECT_EQ(form.cboCNTRY->currentIndex(), 0);
  EXPECT_TRUE(form.optNorth->isChecked());
  EXPECT_EQ(form.txtGMTDiff->displayText(), QStringLiteral("-04.00"));
}

// A City page that shows no city (none is listed, or the file cannot be read) ticks no side:
// North and East are a place's hemispheres, and no place is shown.
TEST_F(OptionsTest, AnEmptyCityPageTicksNoSide) {
  struct Case {
    const char* name;
    std::function<void()> befall;
  };
  const Case cases[] = {
      {"no city listed", [this] { db_->Execute(QStringLiteral("DELETE FROM City")); }},
      {"a damaged file", [this] { ASSERT_TRUE(WriteOver(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore();
    TheAtlas();
    c.befall();
    auto form = Open(0);
    EXPECT_EQ(form->cmbCityList->currentText(), QString());
    for (const QRadioButton* side : {form->optNorth, form->optSouth, form->optEast, form->optWest}) {
      EXPECT_FALSE(side->isChecked()) << side->text().toStdString();
    }
  }
}

TEST_F(OptionsTest, AddingACityStoresItsSevenColumnsAndListsIt) {
  auto form = Open(0);
  EXPECT_FALSE(form->cmdSave->isEnabled());
  form->cmdAdd->click();
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
  EXPECT_TRUE(form->cmdSave->isEnabled());
  EXPECT_TRUE(form->txtLat->isEnabled());
  EXPECT_EQ(form->cmbCityList->currentText(), QString());
  EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("000:00"));
  form->cmbCityList->setEditText(QStringLiteral("Testpur"));
  form->show();
  form->txtLat->setFocus();
  form->txtLat->selectAll();
  QTest::keyClicks(form->txtLat, QStringLiteral("02345"));
  form->txtLong->setText(QStringLiteral("077:12"));
  form->cbocCountry->setEditText(QStringLiteral("india"));
  form->cmdSave->click();

  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  ASSERT_EQ(Cities().size(), 5);
  EXPECT_EQ(Cities().last(), (CityRow{QStringLiteral("Testpur"), QStringLiteral("02345"), QStringLiteral("07712"),
                                      QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("India"),
                                      QStringLiteral("+05.30")}));
  EXPECT_EQ(Items(form->cmbCityList).last(), QStringLiteral("Testpur"));
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Testpur"));
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::None);
  EXPECT_FALSE(form->cmdSave->isEnabled());
  EXPECT_FALSE(form->txtLat->isEnabled());

  // South and West, and the same name in another country.
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Testpur"));
  form->txtLat->setText(QStringLiteral("090:00"));
  form->txtLong->setText(QStringLiteral("179:59"));
  form->optSouth->setChecked(true);
  form->optWest->setChecked(true);
  form->cbocCountry->setEditText(QString::fromUtf8("Côte d'Ivoire"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Cities().last(), (CityRow{QStringLiteral("Testpur"), QStringLiteral("09000"), QStringLiteral("17959"),
                                      QStringLiteral("S"), QStringLiteral("W"), QString::fromUtf8("Côte d'Ivoire"),
                                      QStringLiteral("+00.00")}));
}

TEST_F(OptionsTest, ASaveThatFailsAFieldIsRefusedAndKeepsWhatWasTyped) {
  const struct {
    const char* name;
    const char* lat;
    const char* longitude;
    const char* country;
    const char* title;
  } cases[] = {
      {"Testpur", "091:00", "077:12", "India", "Invalid Latitude"},
      {"Testpur", "090:01", "077:12", "India", "Invalid Latitude"},
      {"Testpur", "045:60", "077:12", "India", "Invalid Latitude"},
      {"Testpur", "02", "077:12", "India", "Invalid Latitude"},
      // The entry screen's range: 180:00 is refused there, so it is here.
      {"Testpur", "023:45", "180:00", "India", "Invalid Longitude"},
      {"Testpur", "023:45", "190:00", "India", "Invalid Longitude"},
      {"Testpur", "023:45", "077:12", "Atlantis", "Country Not Found"},
      {"Testpur", "023:45", "077:12", "", "Country Not Found"},
      {"  ", "023:45", "077:12", "India", "Invalid City"},
      {"DELHI", "023:45", "077:12", "India", "City Already Listed"},
      {"l'aquila", "023:45", "077:12", "ITALY", "City Already Listed"},
  };
  auto form = Open(0);
  const QList<CityRow> before = Cities();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    messages_.shown.clear();
    form->cmdAdd->click();
    form->cmbCityList->setEditText(QString::fromUtf8(c.name));
    form->txtLat->setText(QString::fromLatin1(c.lat));
    form->txtLong->setText(QString::fromLatin1(c.longitude));
    form->cbocCountry->setEditText(QString::fromUtf8(c.country));
    // A zone that passes, whatever the country named left in the box.
    form->txtCitGMT->setText(QStringLiteral("+05.30"));
    const QString lat = form->txtLat->displayText();
    form->cmdSave->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QString::fromLatin1(c.title));
    EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
    EXPECT_EQ(Cities(), before);
    EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
    EXPECT_TRUE(form->cmdSave->isEnabled());
    EXPECT_EQ(form->cmbCityList->currentText(), QString::fromUtf8(c.name));
    EXPECT_EQ(form->txtLat->displayText(), lat);
    EXPECT_EQ(form->cbocCountry->currentText(), QString::fromUtf8(c.country));
  }
}

TEST_F(OptionsTest, TheCountryRefusalNamesTheList) {
  auto form = Open(0);
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Testpur"));
  form->cbocCountry->setEditText(QStringLiteral("Atlantis"));
  form->cmdSave->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Atlantis is not a listed country, so the place was not saved. Please "
                                                    "choose a country from the Country list, or add this one under "
                                                    "Options > Country first."));
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Country Not Found"));
}

TEST_F(OptionsTest, ModifyChangesTheChosenCityAndDeleteTheNamedOneOfTheChosenCountry) {
  AddCity({QStringLiteral("Delhi"), QStringLiteral("04000"), QStringLiteral("01000"), QStringLiteral("N"),
           QStringLiteral("E"), QStringLiteral("Italy"), QStringLiteral("+01.00")});
  auto form = Open(0);
  form->cmbCityList->setCurrentIndex(1);
  emit form->cmbCityList->activated(1);
  form->cmdChange->click();
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Modify);
  EXPECT_TRUE(form->txtLat->isEnabled());
  form->txtLat->setText(QStringLiteral("042:22"));
  form->optWest->setChecked(true);
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  QList<CityRow> rows = Cities();
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[1], (CityRow{QStringLiteral("L'Aquila"), QStringLiteral("04222"), QStringLiteral("01323"),
                              QStringLiteral("N"), QStringLiteral("W"), QStringLiteral("Italy"), QStringLiteral("+01.00")}));
  EXPECT_EQ(rows[0].Lat, QStringLiteral("02838"));
  EXPECT_FALSE(form->cmdSave->isEnabled());

  // Renaming onto another city of the same country is refused; the row keeps its name.
  form->cmdChange->click();
  form->cmbCityList->setEditText(QStringLiteral("Delhi"));
  form->cmdSave->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("City Already Listed"));
  EXPECT_EQ(Cities()[1].City, QStringLiteral("L'Aquila"));

  // Delete asks first, naming the place; No, the default, keeps it. The Delhi of Italy is
  // chosen from the list, which shows its country.
  form->cmbCityList->setCurrentIndex(4);
  emit form->cmbCityList->activated(4);
  ASSERT_EQ(form->cbocCountry->currentText(), QStringLiteral("Italy"));
  messages_.shown.clear();
  form->cmdDelete->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Delete City"));
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Delete Delhi, Italy from the list of cities?")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::YesNo);
  EXPECT_EQ(MessageSink::DefaultChoice(messages_.shown[0].buttons), MessageSink::Choice::No);
  EXPECT_EQ(Cities().size(), 5);
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Delhi"));
  form->show();
  SavePicture(form.get(), QStringLiteral("options-city-after-no"));
  form->hide();

  // Yes takes the Delhi of the country shown, and no other.
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdDelete->click();
  rows = Cities();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].Country, QStringLiteral("India"));
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const CityRow& r) { return r.City == QStringLiteral("Delhi"); }), 1);
  EXPECT_EQ(form->cmbCityList->count(), 4);

  // Names with apostrophes are plain values.
  form->cmbCityList->setCurrentIndex(1);
  emit form->cmbCityList->activated(1);
  ASSERT_EQ(form->cmbCityList->currentText(), QStringLiteral("L'Aquila"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdDelete->click();
  EXPECT_EQ(Cities().size(), 3);
  ASSERT_EQ(messages_.shown.size(), 3);
}

// A Delete whose name the table does not hold asks nothing, deletes nothing and says so,
// naming what was typed; an empty box asks for a choice.
TEST_F(OptionsTest, DeletingANameThatIsNotListedSaysSo) {
  auto form = Open(0);
  form->show();
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  const struct {
    int tab;
    const char* typed;
    const char* title;
    const char* text;
  } cases[] = {
      {0, "Pune", "City Not Found",
       "The city 'Pune' is not listed in India, so nothing was deleted. Please choose the city to delete from the City "
       "list."},
      // Santiago is listed, but in Chile.
      {0, "  Santiago ", "City Not Found",
       "The city 'Santiago' is not listed in India, so nothing was deleted. Please choose the city to delete from the "
       "City list."},
      {0, "x' OR '1'='1", "City Not Found",
       "The city 'x' OR '1'='1' is not listed in India, so nothing was deleted. Please choose the city to delete from "
       "the City list."},
      {0, " ", "No City Chosen", "Please choose the city to delete from the City list."},
      {1, "Atlantis", "Country Not Found",
       "The country 'Atlantis' is not listed, so nothing was deleted. Please choose the country to delete from the "
       "Country list."},
      {1, "", "No Country Chosen", "Please choose the country to delete from the Country list."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    form->EditTab->setCurrentIndex(c.tab);
    QComboBox* name = c.tab == 0 ? form->cmbCityList : form->cboCNTRY;
    name->setFocus();
    name->setEditText(QString());
    QTest::keyClicks(name, QString::fromLatin1(c.typed));
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    (c.tab == 0 ? form->cmdDelete : form->cmdCDel)->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QString::fromLatin1(c.title));
    EXPECT_EQ(messages_.shown[0].text, QString::fromLatin1(c.text));
    EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
    EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::Ok);
    EXPECT_EQ(name->currentText(), QString::fromLatin1(c.typed));
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(Countries(), countries);
  }
  SavePicture(form.get(), QStringLiteral("options-country-delete-not-listed"));
}

TEST_F(OptionsTest, CountriesAreAddedAndChanged) {
  auto form = Open(1);
  form->cmdCAdd->click();
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Add);
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("+00.00"));
  EXPECT_EQ(form->cboCNTRY->currentText(), QString());
  EXPECT_TRUE(form->txtGMTDiff->isEnabled());
  EXPECT_TRUE(form->cmdCSave->isEnabled());
  form->cboCNTRY->setEditText(QStringLiteral("Oman's Land"));
  form->txtGMTDiff->setText(QStringLiteral("+03.00"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Countries().last(), QStringLiteral("Oman's Land|+03.00"));
  EXPECT_EQ(Items(form->cboCNTRY).last(), QStringLiteral("Oman's Land"));
  EXPECT_EQ(Items(form->cbocCountry).last(), QStringLiteral("Oman's Land"));
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Oman's Land"));
  EXPECT_FALSE(form->cmdCSave->isEnabled());
  EXPECT_FALSE(form->txtGMTDiff->isEnabled());
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::None);

  // Modify changes the row chosen, even when its name is typed over; its city goes with it.
  form->cboCNTRY->setCurrentIndex(form->cboCNTRY->findText(QString::fromUtf8("C\u00f4te d'Ivoire")));
  emit form->cboCNTRY->activated(form->cboCNTRY->currentIndex());
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Ivory Coast"));
  form->txtGMTDiff->setText(QStringLiteral("-00.30"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCSave->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")});
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QString::fromUtf8(
      "Rename the country Côte d'Ivoire to Ivory Coast?\nIts 1 city goes with it and will be listed under Ivory Coast.")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Countries()[2], QStringLiteral("Ivory Coast|-00.30"));
  EXPECT_EQ(Countries().size(), 5);
  EXPECT_EQ(Cities()[3].Country, QStringLiteral("Ivory Coast"));

  // The difference alone changes without a question.
  messages_.shown.clear();
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("+00.00"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Countries()[2], QStringLiteral("Ivory Coast|+00.00"));

  // Refusals: the fields are named and nothing is written.
  const QStringList before = Countries();
  const struct {
    const char* name;
    const char* gmt;
    const char* title;
  } refused[] = {{"india", "+05.30", "Country Already Listed"}, {"", "+05.30", "Invalid Country"},
                 {"Atlantis", "A05.30", "Invalid GMT"},        {"Atlantis", "+05.60", "Invalid GMT"},
                 {"Atlantis", "+14.30", "Invalid GMT"},        {"Atlantis", "+05", "Invalid GMT"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.title);
    messages_.shown.clear();
    form->cmdCAdd->click();
    form->cboCNTRY->setEditText(QString::fromLatin1(c.name));
    form->txtGMTDiff->setText(QString::fromLatin1(c.gmt));
    form->cmdCSave->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QString::fromLatin1(c.title));
    EXPECT_EQ(Countries(), before);
    EXPECT_TRUE(form->cmdCSave->isEnabled());
    EXPECT_EQ(form->cboCNTRY->currentText(), QString::fromLatin1(c.name));
  }

}

// A city names its country: a country any city lies in stays, and says how many; once its
// cities are gone, Delete asks and takes it.
TEST_F(OptionsTest, ACountryCitiesLieInIsNotDeleted) {
  AddCity({QStringLiteral("Roma"), QStringLiteral("04154"), QStringLiteral("01230"), QStringLiteral("N"),
           QStringLiteral("E"), QStringLiteral("Italy"), QStringLiteral("+01.00")});
  auto form = Open(1);
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  const struct {
    const char* typed;
    const char* text;
  } refused[] = {
      {"Italy",
       "Italy cannot be deleted: 2 places lie in it. Nothing was changed.\nDelete those places first, or rename the "
       "country with Modify."},
      {"chile",
       "Chile cannot be deleted: 1 place lies in it. Nothing was changed.\nDelete those places first, or rename the "
       "country with Modify."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    form->cboCNTRY->setEditText(QString::fromLatin1(c.typed));
    form->cmdCDel->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Country In Use"));
    EXPECT_EQ(messages_.shown[0].text, QString::fromLatin1(c.text));
    EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::Ok);
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(Countries(), countries);
  }

  // Its cities deleted on the City page, Italy may go: Delete asks, No keeps it, Yes takes it.
  form->EditTab->setCurrentIndex(0);
  for (const QString& city : {QStringLiteral("Roma"), QStringLiteral("L'Aquila")}) {
    const int index = form->cmbCityList->findText(city + QStringLiteral(" \u2014 Italy"));
    ASSERT_GE(index, 0) << city.toStdString();
    form->cmbCityList->setCurrentIndex(index);
    emit form->cmbCityList->activated(index);
    messages_.answers = {MessageSink::Choice::Yes};
    form->cmdDelete->click();
  }
  form->EditTab->setCurrentIndex(1);
  form->cboCNTRY->setEditText(QStringLiteral("Italy"));
  messages_.shown.clear();
  form->cmdCDel->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Delete Country"));
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Delete Italy from the list of countries?\nNo city lies in it."));
  EXPECT_EQ(MessageSink::DefaultChoice(messages_.shown[0].buttons), MessageSink::Choice::No);
  EXPECT_EQ(Countries(), countries);
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCDel->click();
  EXPECT_FALSE(Countries().join(u',').contains(QStringLiteral("Italy|")));
  EXPECT_EQ(form->cboCNTRY->count(), 3);
  EXPECT_EQ(form->cbocCountry->count(), 3);
}

// The country and its cities change together or not at all.
TEST_F(OptionsTest, ARenameTheDatabaseRefusesChangesNeitherTheCountryNorItsCities) {
  db_->Execute(QStringLiteral("CREATE TRIGGER CitiesLocked BEFORE UPDATE ON City BEGIN SELECT RAISE(ABORT, 'locked'); END"));
  auto form = Open(1);
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Italia"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCSave->click();
  // Titled by the command, the text saying the file was not changed.
  EXPECT_EQ(Titles(), QStringList({QStringLiteral("Rename Country"), QStringLiteral("Country Not Saved")}));
  EXPECT_TRUE(messages_.shown.last().text.contains(QStringLiteral("saying 'locked', so nothing was saved")))
      << messages_.shown.last().text.toStdString();
  EXPECT_EQ(Countries(), countries);
  EXPECT_EQ(Cities(), cities);
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Italia"));
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);
  // The transaction is over: the next write goes through.
  db_->Execute(QStringLiteral("DROP TRIGGER CitiesLocked"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCSave->click();
  EXPECT_EQ(Cities()[1].Country, QStringLiteral("Italia"));
}

// A rename onto a name the list holds, or onto none, is refused before any question, and
// nothing changes.
TEST_F(OptionsTest, ARenameOntoAListedOrEmptyNameIsRefused) {
  auto form = Open(1);
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  const struct {
    const char* name;
    const char* title;
  } cases[] = {{"Italy", "Country Already Listed"}, {"CHILE", "Country Already Listed"},
               {"", "Invalid Country"},              {"   ", "Invalid Country"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    form->cboCNTRY->setCurrentIndex(form->cboCNTRY->findText(QStringLiteral("India")));
    emit form->cboCNTRY->activated(form->cboCNTRY->currentIndex());
    form->cmdCModify->click();
    form->cboCNTRY->setEditText(QString::fromLatin1(c.name));
    form->cmdCSave->click();
    EXPECT_EQ(Titles(), QStringList{QString::fromLatin1(c.title)});
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(Countries(), countries);
    EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);
  }
}

// Keys typed while a page only shows a place land in its name box (the locked boxes take no
// focus); Modify starts from the place as stored, so Save then stores nothing unseen.
TEST_F(OptionsTest, TypingWhileAPageOnlyShowsChangesNothingStored) {
  // Santiago's latitude in the five digits the window writes.
  db_->Execute(QStringLiteral("UPDATE City SET Lat = '03326' WHERE City = 'Santiago'"));
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();

  // The digits of a difference, typed after a click on the locked box.
  form->cboCNTRY->setFocus();
  QTest::mouseClick(form->txtGMTDiff, Qt::LeftButton);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0900"));
  ASSERT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Chile0900"));
  form->cmdCModify->click();
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Chile"));
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("-04.00"));
  form->cmdCSave->click();

  // A city's name typed over, then Modify and Save.
  form->EditTab->setCurrentIndex(0);
  form->cmbCityList->setCurrentIndex(2);
  emit form->cmbCityList->activated(2);
  form->cmbCityList->setFocus();
  QTest::keyClicks(form->cmbCityList, QStringLiteral(" de Chile"));
  ASSERT_EQ(form->cmbCityList->currentText(), QStringLiteral("Santiago de Chile"));
  form->cmdChange->click();
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Santiago"));
  EXPECT_EQ(form->cbocCountry->currentText(), QStringLiteral("Chile"));
  form->cmdSave->click();

  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Countries(), countries);
  EXPECT_EQ(Cities(), cities);
}

// A page that only shows a city or a country takes no key or click on what Save stores: the
// coordinates, the hemispheres, the city's country and the country's difference. Modify then
// Save stores what was shown.
TEST_F(OptionsTest, AShownCityOrCountryTakesNoKeyOrClickAndModifySaveStoresWhatWasShown) {
  AltKeyGuard guard;  // as the program runs
  qApp->installEventFilter(&guard);
  // Santiago's latitude in the five digits the window writes.
  db_->Execute(QStringLiteral("UPDATE City SET Lat = '03326' WHERE City = 'Santiago'"));
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto hemispheres = [&form] {
    return QString::fromLatin1(form->optNorth->isChecked() ? "N" : "S") + u' ' +
           QString::fromLatin1(form->optEast->isChecked() ? "E" : "W");
  };
  const auto cityShown = [&form, &hemispheres] {
    return QStringList{form->cmbCityList->currentText(), form->txtLat->displayText(), form->txtLong->displayText(),
                       hemispheres(), form->cbocCountry->currentText(), form->txtCitGMT->displayText()};
  };
  const QList<CityRow> cities = Cities();
  // Delhi north and east, Santiago south and west: each is offered the other hemispheres.
  const struct {
    int city;
    Qt::Key across, along;
  } cases[] = {{0, Qt::Key_S, Qt::Key_W}, {2, Qt::Key_N, Qt::Key_E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    form->cmbCityList->setCurrentIndex(c.city);
    emit form->cmbCityList->activated(c.city);
    form->cmbCityList->setFocus();
    const QStringList shown = cityShown();
    // The letters of the hemispheres and of the labels of the locked boxes. A button's letter
    // clicks it a moment later, as a click shown pressed.
    for (Qt::Key letter : {c.across, c.along, Qt::Key_L, Qt::Key_G, Qt::Key_O}) {
      QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    }
    // Each click shown pressed ends a moment later; only then has it done all it does.
    WaitUntil([&form] {
      const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
      return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
    });
    EXPECT_EQ(cityShown(), shown);
    for (QRadioButton* box : {form->optNorth, form->optSouth, form->optEast, form->optWest}) {
      SCOPED_TRACE(box->text().toStdString());
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Space);
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_FALSE(box->hasFocus());
      EXPECT_EQ(cityShown(), shown);
    }
    for (QWidget* box : std::initializer_list<QWidget*>{form->txtLat, form->txtLong, form->cbocCountry}) {
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClicks(box, QStringLiteral("01111Chile"));
      EXPECT_EQ(cityShown(), shown);
    }
    EXPECT_TRUE(messages_.shown.isEmpty());
    form->cmdChange->click();
    form->cmdSave->click();
    EXPECT_TRUE(messages_.shown.isEmpty());
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(cityShown(), shown);
  }

  // Under Modify the same clicks and keys reach the boxes, and Save stores them.
  form->cmbCityList->setCurrentIndex(0);
  emit form->cmbCityList->activated(0);
  form->cmdChange->click();
  QTest::mouseClick(form->optSouth, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
  WaitUntil([&hemispheres] { return hemispheres() == QStringLiteral("S W"); });
  form->cmdSave->click();
  EXPECT_EQ(Cities()[0].NOSO + Cities()[0].EaWe, QStringLiteral("SW"));
  // Saved, the page shows again: the boxes lock.
  QTest::mouseClick(form->optNorth, Qt::LeftButton);
  EXPECT_EQ(hemispheres(), QStringLiteral("S W"));
  SavePicture(form.get(), QStringLiteral("options-city-shown"));

  // The Country page: its difference from GMT is locked until Modify.
  form->EditTab->setCurrentIndex(1);
  form->cboCNTRY->setCurrentIndex(form->cboCNTRY->findText(QStringLiteral("Chile")));
  emit form->cboCNTRY->activated(form->cboCNTRY->currentIndex());
  const QStringList countries = Countries();
  const QString gmt = form->txtGMTDiff->displayText();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
  EXPECT_FALSE(form->txtGMTDiff->hasFocus());
  QTest::mouseClick(form->txtGMTDiff, Qt::LeftButton);
  QTest::keyClicks(form->txtGMTDiff, QStringLiteral("+09.00"));
  EXPECT_EQ(form->txtGMTDiff->displayText(), gmt);
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Chile"));
  form->cmdCModify->click();
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Countries(), countries);
  SavePicture(form.get(), QStringLiteral("options-country-shown"));
  qApp->removeEventFilter(&guard);
}

// ---- The Country page keeps the row it edits ----

// The ways a user ends the name before the Save: Alt+V with the focus still in the box, a
// mouse click on Save, Return in the box and then Alt+V, a click into the Time Zone box and a
// new difference typed there, then a click on Save.
enum class EditEnd { AltV, SaveClicked, Return, TimeZoneFirst };

// What is typed over the name: Italy under Modify, or a new country under Add.
struct TypedName {
  const char* kind;
  bool adding;
  const char* typed;
  const char* stored;  // the row's name after the Save; nothing when refused
};

const TypedName kTypedNames[] = {
    {"OtherCountryInOtherCase", false, "india", nullptr},
    {"OtherCountryCapitalBeyondAtoZ", true, "C\u00d4TE D'IVOIRE", nullptr},
    {"OwnNameCaseOnly", false, "ITALY", "ITALY"},
    {"Rename", false, "Italia", "Italia"},
    {"NewUniqueName", true, "Oman", "Oman"},
};

struct CountryEdit {
  EditEnd end;
  TypedName name;
  friend void PrintTo(const CountryEdit& edit, std::ostream* out) {
    *out << static_cast<int>(edit.end) << ' ' << edit.name.kind;
  }
};

class CountryEditTest : public OptionsTest, public ::testing::WithParamInterface<CountryEdit> {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    qApp->installEventFilter(&guard_);
  }
  void TearDown() override { qApp->removeEventFilter(&guard_); }
  void AltV(frmEditLongLat& form) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // The button's letter clicks it a moment later, as a click shown pressed.
    WaitUntil([&] { return !messages_.shown.isEmpty() || form.CountryMode() == frmEditLongLat::EditMode::None; });
  }

  AltKeyGuard guard_;  // as the program runs
};

// Under Add or Modify the page keeps the row it began with, however the edit ends: a name
// another country bears, in any letter case, is refused; the row's own name in other letters,
// or another name, is a rename, asked and stored as typed; nothing picks another country.
TEST_P(CountryEditTest, TheRowBegunWithIsTheOneSavedHoweverTheEditEnds) {
  const EditEnd end = GetParam().end;
  const TypedName& name = GetParam().name;
  const QString typed = QString::fromUtf8(name.typed);
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QStringList countries = Countries();
  const QList<CityRow> cities = Cities();
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  (name.adding ? form->cmdCAdd : form->cmdCModify)->click();
  const frmEditLongLat::EditMode mode = form->CountryMode();
  QString gmt = form->txtGMTDiff->displayText();

  // The name typed key by key over the whole box.
  form->cboCNTRY->setFocus();
  form->cboCNTRY->lineEdit()->selectAll();
  QTest::keyClicks(form->cboCNTRY, typed);
  ASSERT_EQ(form->cboCNTRY->currentText(), typed);
  messages_.answers = {MessageSink::Choice::Yes};
  switch (end) {
    case EditEnd::AltV:
      AltV(*form);
      break;
    case EditEnd::SaveClicked:
      QTest::mouseClick(form->cmdCSave, Qt::LeftButton);
      break;
    case EditEnd::Return:
    case EditEnd::TimeZoneFirst:
      if (end == EditEnd::Return) {
        QTest::keyClick(form->cboCNTRY, Qt::Key_Return);
      } else {
        QTest::mouseClick(form->txtGMTDiff, Qt::LeftButton);
        ASSERT_TRUE(form->txtGMTDiff->hasFocus());
        form->txtGMTDiff->selectAll();
        QTest::keyClicks(form->txtGMTDiff, QStringLiteral("+02.00"));
        gmt = QStringLiteral("+02.00");
      }
      // The name is left as typed, the page as it was.
      EXPECT_EQ(form->cboCNTRY->currentText(), typed);
      EXPECT_EQ(form->txtGMTDiff->displayText(), gmt);
      EXPECT_EQ(form->CountryMode(), mode);
      EXPECT_TRUE(messages_.shown.isEmpty());
      if (end == EditEnd::Return) {
        AltV(*form);
      } else {
        QTest::mouseClick(form->cmdCSave, Qt::LeftButton);
      }
      break;
  }

  if (!name.stored) {
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country Already Listed")});
    EXPECT_TRUE(messages_.shown.value(0).text.startsWith(QStringLiteral("The country '%1' is already listed as ").arg(typed)))
        << messages_.shown.value(0).text.toStdString();
    EXPECT_EQ(Countries(), countries);
    EXPECT_EQ(form->CountryMode(), mode);
    EXPECT_EQ(form->cboCNTRY->currentText(), typed);
    EXPECT_EQ(form->txtGMTDiff->displayText(), gmt);
    if (end == EditEnd::SaveClicked && !name.adding) SavePicture(form.get(), QStringLiteral("options-country-refused"));
    // Still the row begun with: another name saves there.
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    form->cboCNTRY->setEditText(QStringLiteral("Utopia"));
    form->cmdCSave->click();
    QStringList saved = countries;
    if (name.adding) {
      saved << QStringLiteral("Utopia|") + gmt;
    } else {
      saved[1] = QStringLiteral("Utopia|") + gmt;
    }
    EXPECT_EQ(Countries(), saved);
    return;
  }
  const QString stored = QString::fromUtf8(name.stored);
  QStringList saved = countries;
  QList<CityRow> moved = cities;
  if (name.adding) {
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
    saved << stored + u'|' + gmt;
  } else {
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")});
    EXPECT_EQ(messages_.shown.value(0).text,
              QStringLiteral("Rename the country Italy to %1?\nIts 1 city goes with it and will be listed under %1.\n"
                             "Persons already saved keep the country they were saved with.")
                  .arg(stored));
    saved[1] = stored + u'|' + gmt;
    moved[1].Country = stored;
  }
  EXPECT_EQ(Countries(), saved);
  EXPECT_EQ(Cities(), moved);
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::None);
  EXPECT_EQ(form->cboCNTRY->currentText(), stored);
  EXPECT_EQ(form->txtGMTDiff->displayText(), gmt);
  if (end == EditEnd::SaveClicked && std::string_view(name.kind) == "OwnNameCaseOnly") {
    SavePicture(form.get(), QStringLiteral("options-country-case-renamed"));
  }
}

std::vector<CountryEdit> EveryCountryEdit() {
  std::vector<CountryEdit> edits;
  for (EditEnd end : {EditEnd::AltV, EditEnd::SaveClicked, EditEnd::Return, EditEnd::TimeZoneFirst}) {
    for (const TypedName& name : kTypedNames) edits.push_back({end, name});
  }
  return edits;
}

std::string CountryEditName(const ::testing::TestParamInfo<CountryEdit>& info) {
  static const char* const ends[] = {"AltV", "SaveClicked", "Return", "TimeZoneFirst"};
  return std::string(ends[static_cast<int>(info.param.end)]) + '_' + info.param.name.kind;
}

INSTANTIATE_TEST_SUITE_P(EachWayAndName, CountryEditTest, ::testing::ValuesIn(EveryCountryEdit()), CountryEditName);

// Under Modify an entry picked from the list, here by the arrow keys, is a name put in the box:
// the page stays on its row, and Save judges the name.
TEST_F(OptionsTest, AnEntryPickedUnderModifyIsANameToSave) {
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QStringList countries = Countries();
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("+02.00"));
  form->cboCNTRY->setFocus();
  QTest::keyClick(form->cboCNTRY, Qt::Key_Up);
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("India"));
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("+02.00"));
  form->cmdCSave->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country Already Listed")});
  EXPECT_EQ(Countries(), countries);
  QTest::keyClick(form->cboCNTRY, Qt::Key_Down);
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Italy"));
  form->cmdCSave->click();
  EXPECT_EQ(Titles().size(), 1);
  EXPECT_EQ(Countries()[1], QStringLiteral("Italy|+02.00"));
}

// Country names are one name when they differ in letter case alone, for every letter: the
// Save refuses the second, the boxes complete and find by that rule, and so do the look-ups
// behind the City page and Delete.
TEST_F(OptionsTest, CountryNamesDifferingInTheCaseOfAnyLetterAreOneName) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString lower = QString::fromUtf8("\u00e9staland");
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->cmdCAdd->click();
  form->cboCNTRY->setEditText(lower);
  form->txtGMTDiff->setText(QStringLiteral("+02.00"));
  form->cmdCSave->click();
  ASSERT_TRUE(messages_.shown.isEmpty());
  const QStringList countries = Countries();
  ASSERT_EQ(countries.last(), lower + QStringLiteral("|+02.00"));

  // The second spelling is refused, added or as a rename of another country.
  for (QPushButton* command : {form->cmdCAdd, form->cmdCModify}) {
    SCOPED_TRACE(command->text().toStdString());
    messages_.shown.clear();
    Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Chile")));
    command->click();
    form->cboCNTRY->setEditText(upper);
    form->txtGMTDiff->setText(QStringLiteral("-04.00"));
    form->cmdCSave->click();
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country Already Listed")});
    EXPECT_EQ(Countries(), countries);
  }

  // Shown only: the name in other letters, and Return, shows that country; the first
  // letters complete to it as stored.
  form->EditTab->setCurrentIndex(0);
  form->EditTab->setCurrentIndex(1);
  ASSERT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Chile"));
  form->cboCNTRY->setFocus();
  form->cboCNTRY->lineEdit()->selectAll();
  QTest::keyClicks(form->cboCNTRY, upper.left(3));
  EXPECT_EQ(form->cboCNTRY->currentText(), upper.left(3) + lower.mid(3));
  form->cboCNTRY->lineEdit()->selectAll();
  QTest::keyClicks(form->cboCNTRY, upper);
  QTest::keyClick(form->cboCNTRY, Qt::Key_Return);
  EXPECT_EQ(form->cboCNTRY->currentText(), lower);
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("+02.00"));

  // The City page: Delhi moved there by the name in other letters, typed, the box left.
  form->EditTab->setCurrentIndex(0);
  messages_.shown.clear();
  form->cmdChange->click();
  QTest::mouseClick(form->cbocCountry->lineEdit(), Qt::LeftButton);
  form->cbocCountry->lineEdit()->selectAll();
  QTest::keyClicks(form->cbocCountry, upper);
  EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("+02.00"));
  QTest::mouseClick(form->txtLat, Qt::LeftButton);
  EXPECT_EQ(form->cbocCountry->currentText(), lower);
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Cities()[0].Country + u'|' + Cities()[0].GMTDIFF, lower + QStringLiteral("|+02.00"));

  // Its city keeps it, whatever the letters Delete is given.
  form->EditTab->setCurrentIndex(1);
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  form->cboCNTRY->setEditText(upper);
  form->cmdCDel->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country In Use")});
  EXPECT_TRUE(messages_.shown.value(0).text.contains(QStringLiteral(" cannot be deleted: 1 place lies in it.")));
  EXPECT_EQ(Countries(), countries);
}

// A country typed as its people write it, or by a name people write for it, is the listed one:
// "Cote d" completes to Côte d'Ivoire as stored, and "UK" stands for the United Kingdom rather
// than begin Ukraine; the City page takes that country and its zone.
TEST_F(OptionsTest, ACountryIsTypedAsPeopleWriteIt) {
  for (const auto& [name, gmt] : {std::pair{"Ukraine", "+02.00"}, std::pair{"United Kingdom", "+00.00"}}) {
    db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"),
                 {QString::fromLatin1(name), QString::fromLatin1(gmt)});
  }
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->cmdChange->click();
  QTest::mouseClick(form->cbocCountry->lineEdit(), Qt::LeftButton);
  form->cbocCountry->lineEdit()->selectAll();
  QTest::keyClicks(form->cbocCountry, QStringLiteral("UK"));
  EXPECT_EQ(form->cbocCountry->currentText(), QStringLiteral("UK"));
  EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("+00.00"));
  QTest::mouseClick(form->txtLat, Qt::LeftButton);
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Cities()[0].Country + u'|' + Cities()[0].GMTDIFF, QStringLiteral("United Kingdom|+00.00"));

  form->EditTab->setCurrentIndex(1);
  form->cboCNTRY->setFocus();
  form->cboCNTRY->lineEdit()->selectAll();
  QTest::keyClicks(form->cboCNTRY, QStringLiteral("Cote d"));
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Cote d'Ivoire"));
  QTest::keyClick(form->cboCNTRY, Qt::Key_Return);
  EXPECT_EQ(form->cboCNTRY->currentText(), QString::fromUtf8("Côte d'Ivoire"));
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("+00.00"));
}

// A file written before names compared letter for letter may hold two countries of one name.
// Each is modified as it stands, and a rename takes the cities spelled as that one.
TEST_F(OptionsTest, TwoCountriesOfOneNameFromAnOlderFileStayApart) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString lower = QString::fromUtf8("\u00e9staland");
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+02.00'), (?, '-04.00')"), {upper, lower});
  for (const auto& [city, country] : {std::pair{"Narva", upper}, std::pair{"Tartu", lower}}) {
    AddCity({QString::fromLatin1(city), QStringLiteral("05900"), QStringLiteral("02700"), QStringLiteral("N"),
             QStringLiteral("E"), country, QString()});
  }
  auto form = Open(1);
  Choose(form->cboCNTRY, form->cboCNTRY->findText(lower, Qt::MatchExactly | Qt::MatchCaseSensitive));
  ASSERT_EQ(form->cboCNTRY->currentText(), lower);
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("-03.00"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Countries()[5], lower + QStringLiteral("|-03.00"));

  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Westaland"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCSave->click();
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")});
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Its 1 city goes with it")));
  EXPECT_EQ(Cities()[4].Country, upper);
  EXPECT_EQ(Cities()[5].Country, QStringLiteral("Westaland"));
}

TEST_F(OptionsTest, ChangingTabsEndsAPendingEditAndTakesBothListsBackToTheirFirstEntries) {
  auto form = Open(0);
  // Santiago under Modify, then the Country tab.
  form->cmbCityList->setCurrentIndex(2);
  emit form->cmbCityList->activated(2);
  form->cmdChange->click();
  form->txtLat->setText(QStringLiteral("011:11"));
  form->EditTab->setCurrentIndex(1);
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::None);
  EXPECT_FALSE(form->cmdSave->isEnabled());
  EXPECT_EQ(form->cboCNTRY->currentIndex(), 0);
  EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("-04.00"));
  // A country under Add, then back to the City tab.
  form->cmdCAdd->click();
  form->cboCNTRY->setEditText(QStringLiteral("Oman"));
  form->EditTab->setCurrentIndex(0);
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::None);
  EXPECT_FALSE(form->cmdCSave->isEnabled());
  EXPECT_EQ(form->cmbCityList->currentIndex(), 0);
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Delhi"));
  EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("028:38"));
  // Nothing of the two edits was written.
  form->cmdSave->click();
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Cities()[2].Lat, QStringLiteral("3326"));
  EXPECT_EQ(Countries().size(), 4);
}

TEST_F(OptionsTest, AWriteTheDatabaseRefusesIsReportedAndTheListShowsTheTable) {
  db_->Execute(QStringLiteral("CREATE TRIGGER NoNewCity BEFORE INSERT ON City BEGIN SELECT RAISE(ABORT, 'locked'); END"));
  auto form = Open(0);
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Testpur"));
  form->txtLat->setText(QStringLiteral("023:45"));
  form->cmdSave->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("(the trigger NoNewCity) refused it, saying 'locked', so "
                                                              "nothing was saved")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(form->cmbCityList->count(), 4);
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Testpur"));
  EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("023:45"));
  EXPECT_EQ(Cities().size(), 4);
}

TEST_F(OptionsTest, AnEmptyCityTableShowsEmptyBoxes) {
  db_->Execute(QStringLiteral("DELETE FROM City"));
  auto form = Open(0);
  EXPECT_EQ(form->cmbCityList->count(), 0);
  EXPECT_EQ(form->cmbCityList->currentText(), QString());
  EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("___:__"));
  EXPECT_EQ(form->cbocCountry->currentText(), QString());
  EXPECT_EQ(form->cboCNTRY->count(), 4);
  form->EditTab->setCurrentIndex(1);
  form->EditTab->setCurrentIndex(0);
  EXPECT_EQ(form->cmbCityList->count(), 0);
  // Modify has nothing to change.
  form->cmdChange->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("No City Chosen"));
  EXPECT_FALSE(form->cmdSave->isEnabled());
}

TEST_F(OptionsTest, TheAyanamshaPageShowsAndStoresTheOffersItHas) {
  const struct {
    const char* stored;
    QRadioButton* frmEditLongLat::*shown;  // null: none ticked
  } opening[] = {{nullptr, &frmEditLongLat::optLahiri}, {"1", &frmEditLongLat::optLahiri},
                 {"2", &frmEditLongLat::optRaman},      {"3", &frmEditLongLat::optKP},
                 {"12", &frmEditLongLat::optSayan},     {"13", &frmEditLongLat::optCustom},
                 {"15", &frmEditLongLat::optVakya},     {"7", nullptr}};
  for (const auto& c : opening) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    MemorySettingsStore settings;
    if (c.stored) settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::fromLatin1(c.stored));
    frmEditLongLat form(settings, TheAtlas(), messages_);
    for (QRadioButton* o : {form.optLahiri, form.optRaman, form.optKP, form.optSayan, form.optCustom, form.optVakya}) {
      EXPECT_EQ(o->isChecked(), c.shown && o == form.*c.shown) << o->text().toStdString();
    }
    EXPECT_TRUE(form.optVakya->isVisibleTo(&form));
    EXPECT_FALSE(form.frmOptCalcMethod->isVisibleTo(&form));
    // OK keeps a choice the page does not offer.
    form.cmdSaveAyanKundStyle->click();
    EXPECT_EQ(settings.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("absent")),
              c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("1"));
  }

  const struct {
    QRadioButton* frmEditLongLat::*option;
    const char* stored;
  } choices[] = {{&frmEditLongLat::optLahiri, "1"}, {&frmEditLongLat::optRaman, "2"},  {&frmEditLongLat::optKP, "3"},
                 {&frmEditLongLat::optSayan, "12"}, {&frmEditLongLat::optCustom, "13"}, {&frmEditLongLat::optVakya, "15"}};
  frmEditLongLat form(settings_, TheAtlas(), messages_);
  form.txtCustAyan->setText(QStringLiteral("23.50"));
  for (const auto& c : choices) {
    (form.*c.option)->setChecked(true);
    form.cmdSaveAyanKundStyle->click();
    EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QString()), QString::fromLatin1(c.stored));
  }
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("CustAyan"), QString()), QStringLiteral("23.50"));

  // The nodes.
  EXPECT_TRUE(form.optRahuMean->isChecked());
  form.optRahuTrue->setChecked(true);
  form.cmdSaveAyanKundStyle->click();
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString()), QStringLiteral("2"));
  form.optRahuMean->setChecked(true);
  form.cmdSaveAyanKundStyle->click();
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString()), QStringLiteral("1"));
  settings_.Save(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QStringLiteral("2"));
  EXPECT_TRUE(frmEditLongLat(settings_, TheAtlas(), messages_).optRahuTrue->isChecked());

  // A custom value with a gap is refused, and nothing of the page is stored.
  form.optCustom->setChecked(true);
  form.optRahuTrue->setChecked(true);
  form.txtCustAyan->setText(QStringLiteral("2"));
  form.cmdSaveAyanKundStyle->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Ayanamsh"));
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QString()), QStringLiteral("15"));
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString()), QStringLiteral("2"));
  EXPECT_EQ(settings_.Get(QStringLiteral("Init"), QStringLiteral("CustAyan"), QString()), QStringLiteral("23.50"));
  EXPECT_EQ(frmEditLongLat(settings_, TheAtlas(), messages_).txtCustAyan->displayText(), QStringLiteral("23.50"));
}

TEST_F(OptionsTest, YourDetailsAreStoredInGendatAndLimitedTo254Characters) {
  {
    frmEditLongLat form(settings_, TheAtlas(), messages_);
    // Nothing given yet: both boxes empty, no stranger's details.
    EXPECT_EQ(form.txtName->text(), QString());
    EXPECT_EQ(form.txtAddress->text(), QString());
    form.show();
    for (QLineEdit* box : {form.txtName, form.txtAddress}) {
      box->clear();
      box->setFocus();
      QTest::keyClicks(box, QString(300, u'a'));
      EXPECT_EQ(box->text().size(), 254);
    }
    form.txtName->setText(QStringLiteral("Jyotish Kendra"));
    form.txtAddress->setText(QStringLiteral("3 Station Road, Ujjain"));
    form.cmdSaveYourDet->click();
  }
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispName"), QString(), QStringLiteral("Vantrel")),
            QStringLiteral("Jyotish Kendra"));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispAdd"), QString(), QStringLiteral("Vantrel")),
            QStringLiteral("3 Station Road, Ujjain"));
  frmEditLongLat again(settings_, TheAtlas(), messages_);
  EXPECT_EQ(again.txtName->text(), QStringLiteral("Jyotish Kendra"));
}

// A save of the details that GENDAT.INI cannot take is told, naming the file, and what was
// typed stays; the details stored before stay too.
TEST_F(OptionsTest, YourDetailsThatCannotBeWrittenAreToldAndKeptInTheBoxes) {
  ASSERT_TRUE(YourDetails::Save(QStringLiteral("Old Name"), QStringLiteral("Old Road")));
  const QFileInfo gendat(clsIni::FilePath(QString()));
  frmEditLongLat form(settings_, TheAtlas(), messages_);
  form.txtName->setText(QStringLiteral("Jyotish Kendra"));
  form.txtAddress->setText(QStringLiteral("3 Station Road, Ujjain"));
  {
    ReadOnlyFolder readOnly(gendat.absolutePath());
    if (!readOnly.Held()) GTEST_SKIP() << "no folder can be made read-only here";
    form.cmdSaveYourDet->click();
  }
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Details Not Saved"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QDir::toNativeSeparators(gendat.absoluteFilePath())))
      << messages_.shown[0].text.toStdString();
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("press Save Details again")));
  EXPECT_EQ(form.txtName->text(), QStringLiteral("Jyotish Kendra"));
  EXPECT_EQ(form.txtAddress->text(), QStringLiteral("3 Station Road, Ujjain"));
  EXPECT_EQ(YourDetails::Name(), QStringLiteral("Old Name"));
  EXPECT_EQ(YourDetails::Address(), QStringLiteral("Old Road"));
  // Once the folder takes it again, the same press saves without a word.
  form.cmdSaveYourDet->click();
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(YourDetails::Name(), QStringLiteral("Jyotish Kendra"));
}

TEST_F(OptionsTest, TheMenuOpensOneWindowOnTheTabAskedForAndEscapeClosesIt) {
  AppState state(settings_, messages_);
  state.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  ProgramSettingsWindows windows;
  windows.ShowOptions(nullptr, 0);
  QPointer<frmEditLongLat> form = windows.Options();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->EditTab->currentIndex(), 0);
  EXPECT_EQ(form->cmbCityList->count(), 4);
  windows.ShowOptions(nullptr, 3);
  EXPECT_EQ(windows.Options(), form.data());
  EXPECT_EQ(form->EditTab->currentIndex(), 3);

  form->activateWindow();
  QTest::keyClick(form->txtName, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form);
  windows.ShowOptions(nullptr, 0);
  ASSERT_TRUE(windows.Options());
  EXPECT_EQ(windows.Options()->cmbCityList->count(), 4);
  EXPECT_EQ(windows.Options()->txtLat->displayText(), QStringLiteral("028:38"));
  windows.Options()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(OptionsTest, TheReturnToTheEntryScreenClosesTheWindow) {
  AppState state(settings_, messages_);
  state.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  ProgramSettingsWindows windows;
  PlaceholderEntryScreen entry;
  InactivePrintServices print;
  TopicNavigation navigation(entry);
  mdiMother main(mdiMother::Neighbours{&entry, &print, &windows, &navigation});
  navigation.Attach(main);
  windows.ShowOptions(&main, 1);
  QPointer<frmEditLongLat> form = windows.Options();
  ASSERT_TRUE(form);
  navigation.UnloadReportForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form);
  EXPECT_EQ(windows.Options(), nullptr);
}

// The window goes, deleted or closed as the program closes it, with the focus in any box it
// has under any mode: no handler runs on it once it is being destroyed.
TEST_F(OptionsTest, TheWindowGoesCleanlyWithTheFocusInAnyBox) {
  using Mode = frmEditLongLat::EditMode;
  const struct {
    const char* box;
    int tab;
    Mode mode;
    std::function<QWidget*(frmEditLongLat&)> field;
  } cases[] = {
      {"City", 0, Mode::None, [](frmEditLongLat& f) { return f.cmbCityList; }},
      {"City", 0, Mode::Add, [](frmEditLongLat& f) { return f.cmbCityList; }},
      {"City", 0, Mode::Modify, [](frmEditLongLat& f) { return f.cmbCityList; }},
      {"Latitude", 0, Mode::Add, [](frmEditLongLat& f) { return f.txtLat; }},
      {"Latitude", 0, Mode::Modify, [](frmEditLongLat& f) { return f.txtLat; }},
      {"Longitude", 0, Mode::Modify, [](frmEditLongLat& f) { return f.txtLong; }},
      {"CityCountry", 0, Mode::Add, [](frmEditLongLat& f) { return f.cbocCountry; }},
      {"CityCountry", 0, Mode::Modify, [](frmEditLongLat& f) { return f.cbocCountry; }},
      {"Country", 1, Mode::None, [](frmEditLongLat& f) { return f.cboCNTRY; }},
      {"Country", 1, Mode::Add, [](frmEditLongLat& f) { return f.cboCNTRY; }},
      {"Country", 1, Mode::Modify, [](frmEditLongLat& f) { return f.cboCNTRY; }},
      {"Gmt", 1, Mode::Add, [](frmEditLongLat& f) { return f.txtGMTDiff; }},
      {"Gmt", 1, Mode::Modify, [](frmEditLongLat& f) { return f.txtGMTDiff; }},
      {"CustomAyanamsha", 2, Mode::None, [](frmEditLongLat& f) { return f.txtCustAyan; }},
      {"Name", 3, Mode::None, [](frmEditLongLat& f) { return f.txtName; }},
      {"Address", 3, Mode::None, [](frmEditLongLat& f) { return f.txtAddress; }},
  };
  for (bool closed : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.box) + (c.mode == Mode::Add ? " Add" : c.mode == Mode::Modify ? " Modify" : "") +
                   (closed ? " closed" : " deleted"));
      messages_.shown.clear();
      QPointer<frmEditLongLat> form = new frmEditLongLat(settings_, TheAtlas(), messages_);
      form->setAttribute(Qt::WA_DeleteOnClose);
      form->EditTab->setCurrentIndex(c.tab);
      form->show();
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
      if (c.mode != Mode::None) {
        if (c.tab == 0) (c.mode == Mode::Add ? form->cmdAdd : form->cmdChange)->click();
        if (c.tab == 1) (c.mode == Mode::Add ? form->cmdCAdd : form->cmdCModify)->click();
      }
      QWidget* field = c.field(*form);
      field->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
      // A name no list holds, so that a look-up would run.
      QTest::keyClicks(field, qobject_cast<QComboBox*>(field) ? QStringLiteral("Nowhere") : QStringLiteral("1"));
      if (closed) {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form);
        EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
        continue;
      }
      // Any look-up a handler made now would fail and be told.
      db_->Execute(QStringLiteral("ALTER TABLE Country RENAME TO CountryAway"));
      db_->Execute(QStringLiteral("ALTER TABLE City RENAME TO CityAway"));
      delete form.data();
      db_->Execute(QStringLiteral("ALTER TABLE CountryAway RENAME TO Country"));
      db_->Execute(QStringLiteral("ALTER TABLE CityAway RENAME TO City"));
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
    }
  }
}

}  // namespace
