// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <functional>
#include <future>

#include "engine/config/clsIni.h"
#include "persons/EntryRules.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/Recordset.h"
#include "settings/PagedNameModel.h"
#include "settings/frmEditLongLat.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/VantrelApplication.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"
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
  EXPECT_EQ(Titles(), QStringList({QStringLiteral("Rename Country"), QStringLiteral("Database Error")}));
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
    ASSERT_TRUE(QTest::qWaitFor(
        [&form] {
          const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
          return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
        },
        30000));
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
  EXPECT_TRUE(QTest::qWaitFor([&hemispheres] { return hemispheres() == QStringLiteral("S W"); }));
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
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !messages_.shown.isEmpty() || form.CountryMode() == frmEditLongLat::EditMode::None; }));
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
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Database Error"));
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

// The list of every place counts them at once and reads only the pages shown, in the order
// stored, with the gaps deletions leave in the keys.
TEST_F(OptionsTest, ThePlaceListCountsAtOnceAndReadsOnlyThePagesShown) {
  db_->Execute(QStringLiteral("DELETE FROM City"));
  db_->BeginTransaction();
  for (int i = 0; i < 1000; ++i) {
    AddCity({QStringLiteral("P%1").arg(i), QStringLiteral("01000"), QStringLiteral("02000"), QStringLiteral("N"),
             QStringLiteral("E"), QStringLiteral("India"), QStringLiteral("+05.30")});
  }
  db_->Commit();
  const qint64 base = db_->FirstValue(QStringLiteral("SELECT MIN(rowid) FROM City"))->toLongLong() - 1;
  for (qint64 gone : {2, 300, 301, 999}) db_->Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {base + gone});
  PagedNameModel model(TheAtlas());
  model.Reset();
  EXPECT_EQ(model.rowCount(), 996);
  EXPECT_EQ(model.PagesRead(), 0);
  struct Case {
    int row;
    const char* name;
    qint64 key;
  };
  // Out of order, then on down the list.
  for (const Case& c : {Case{700, "P703", 704}, Case{0, "P0", 1}, Case{1, "P2", 3}, Case{298, "P301", 302},
                        Case{995, "P999", 1000}}) {
    EXPECT_EQ(model.data(model.index(c.row), Qt::EditRole).toString(), QString::fromLatin1(c.name)) << c.row;
    EXPECT_EQ(model.data(model.index(c.row)).toString(), QString::fromLatin1(c.name) + QStringLiteral(" \u2014 India"));
    EXPECT_EQ(model.data(model.index(c.row), Qt::UserRole).toLongLong(), base + c.key) << c.row;
  }
  EXPECT_EQ(model.PagesRead(), 4);
  EXPECT_EQ(model.data(model.index(996)), QVariant());
  // A key is found by asking the atlas; a deleted or unknown one is not.
  EXPECT_EQ(model.IndexOfKey(base + 302), 298);
  EXPECT_EQ(model.IndexOfKey(base + 300), -1);
  EXPECT_EQ(model.IndexOfKey(base + 5000), -1);
  QComboBox box;
  box.setModel(&model);
  EXPECT_EQ(box.findData(base + 704), 700);
}

// Each entry shows its place's country and edits the name alone; a name is found as shown or
// as edited, by the atlas, without reading the pages.
TEST_F(OptionsTest, ThePlaceListShowsTheCountryAndFindsANameAsShownOrAsEdited) {
  db_->Execute(QStringLiteral("DELETE FROM City"));
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Scotland', '+00.00'), ('Canada', '-05.00'), "
                              "('Australia', '+08.00')"));
  for (const auto& [city, country] : {std::pair{"Perth", "Scotland"}, std::pair{"Delhi", "Canada"},
                                      std::pair{"Perth", "Australia"}, std::pair{"Delhi", "India"}}) {
    AddCity({QString::fromLatin1(city), QStringLiteral("01000"), QStringLiteral("02000"), QStringLiteral("N"),
             QStringLiteral("E"), QString::fromLatin1(country), QString()});
  }
  PagedNameModel model(TheAtlas());
  model.Reset();
  EXPECT_EQ(model.data(model.index(2), Qt::DisplayRole).toString(), QStringLiteral("Perth \u2014 Australia"));
  EXPECT_EQ(model.data(model.index(2), Qt::EditRole).toString(), QStringLiteral("Perth"));
  const struct {
    int role;
    const char* text;
    Qt::MatchFlags flags;
    int row;  // -1: none
  } cases[] = {
      {Qt::DisplayRole, "Delhi \u2014 India", Qt::MatchExactly, 3},
      {Qt::DisplayRole, "delhi \u2014 india", Qt::MatchFixedString, 3},
      {Qt::DisplayRole, "delhi \u2014 india", Qt::MatchExactly, -1},
      // A bare name is no entry as shown: it does not stand for the first of its places.
      {Qt::DisplayRole, "Delhi", Qt::MatchFixedString, -1},
      {Qt::DisplayRole, "Delhi \u2014 Chile", Qt::MatchFixedString, -1},
      {Qt::EditRole, "perth", Qt::MatchFixedString, 0},
      {Qt::EditRole, "Delhi", Qt::MatchExactly, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QModelIndexList found = model.match(model.index(0), c.role, QString::fromUtf8(c.text), 1, c.flags);
    EXPECT_EQ(found.isEmpty() ? -1 : found.first().row(), c.row);
  }
  EXPECT_EQ(model.PagesRead(), 1);
}

TEST_F(OptionsTest, TheCityPageOpensWithoutReadingEveryPlace) {
  db_->BeginTransaction();
  for (int i = 0; i < 3000; ++i) AddCity({QStringLiteral("Place %1").arg(i), QStringLiteral("01000"), QStringLiteral("02000"),
                                           QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("India"), QStringLiteral("+05.30")});
  db_->Commit();
  auto form = Open(0);
  form->show();
  QCoreApplication::processEvents();
  auto* model = qobject_cast<PagedNameModel*>(form->cmbCityList->model());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(form->cmbCityList->count(), 3004);
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Delhi"));
  EXPECT_LE(model->PagesRead(), 2);
}

// A rename asks, naming both names and how many cities follow; Yes carries it to every city
// of the country at once, and each of them saves afterwards under the new name.
TEST_F(AtlasOptionsTest, ARenamedCountryTakesEveryCityWithIt) {
  const struct {
    const char* old;
    const char* renamed;
    const char* city;  // one of its cities, saved again afterwards
  } cases[] = {{"India", "Bharat", "Delhi"},
               {"Cote d'Ivoire", "C\u00f4te d'Ivoire", "Abidjan"},
               {"Chile", "CHILE", "Santiago"}};
  auto form = Open(1);
  const qint64 orphans = Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country NOT IN (SELECT Name FROM Country)"));
  for (const auto& c : cases) {
    const QString old = QString::fromUtf8(c.old);
    const QString renamed = QString::fromUtf8(c.renamed);
    SCOPED_TRACE(c.renamed);
    const qint64 cities = CitiesIn(old);
    ASSERT_GT(cities, 1);
    const qint64 countries = Count(QStringLiteral("SELECT COUNT(*) FROM Country"));
    form->EditTab->setCurrentIndex(1);
    Choose(form->cboCNTRY, form->cboCNTRY->findText(old));
    form->cmdCModify->click();
    form->cboCNTRY->setEditText(renamed);

    // No, the default, changes nothing and leaves the rename to be saved or dropped.
    messages_.shown.clear();
    form->cmdCSave->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    const MessageSink::Message question = messages_.shown[0];
    EXPECT_EQ(question.title, QStringLiteral("Rename Country"));
    EXPECT_EQ(question.text, QStringLiteral("Rename the country %1 to %2?\nIts %3 cities go with it and will be listed "
                                            "under %2.\nPersons already saved keep the country they were saved with.")
                                 .arg(old, renamed, QLocale(QLocale::English).toString(cities)));
    EXPECT_EQ(question.icon, MessageSink::Icon::Question);
    EXPECT_EQ(MessageSink::DefaultChoice(question.buttons), MessageSink::Choice::No);
    EXPECT_EQ(CitiesIn(old), cities);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = ? COLLATE BINARY"), {old}), 1);
    EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);

    messages_.answers = {MessageSink::Choice::Yes};
    form->cmdCSave->click();
    EXPECT_EQ(messages_.shown.size(), 2);
    EXPECT_EQ(CitiesIn(renamed), cities);
    EXPECT_EQ(CitiesIn(old), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = ? COLLATE BINARY"), {renamed}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country")), countries);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country NOT IN (SELECT Name FROM Country)")), orphans);
    EXPECT_EQ(form->cboCNTRY->currentText(), renamed);

    // One of its cities, Modify and Save: stored under the new name, with no refusal.
    form->EditTab->setCurrentIndex(0);
    Choose(form->cmbCityList,
           form->cmbCityList->findText(PagedListModel::ShownName(QString::fromUtf8(c.city), renamed)));
    EXPECT_EQ(form->cbocCountry->currentText(), renamed);
    messages_.shown.clear();
    form->cmdChange->click();
    form->txtLat->setText(QStringLiteral("011:11"));
    form->cmdSave->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = ? AND Country = ? COLLATE BINARY AND "
                                   "Lat = '01111'"),
                    {QString::fromUtf8(c.city), renamed}),
              1);
  }
}

TEST_F(AtlasOptionsTest, ACountryCitiesLieInSaysHowManyAndStays) {
  auto form = Open(1);
  const qint64 cities = CitiesIn(QStringLiteral("India"));
  form->cboCNTRY->setEditText(QStringLiteral("India"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCDel->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Country In Use"));
  EXPECT_TRUE(messages_.shown[0].text.startsWith(
      QStringLiteral("India cannot be deleted: %1 places lie in it.").arg(QLocale(QLocale::English).toString(cities))))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = 'India'")), 1);
  EXPECT_EQ(CitiesIn(QStringLiteral("India")), cities);
}

// Same-named cities of two countries: each entry shows its country, and the one chosen, from
// the list or from the choice a typed name offers, is the one shown and modified.
TEST_F(AtlasOptionsTest, TheCityListTellsSameNamedCitiesApartAndShowsTheOneChosen) {
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const int canada = form->cmbCityList->findText(QStringLiteral("Delhi \u2014 Canada"));
  const int india = form->cmbCityList->findText(QStringLiteral("delhi \u2014 india"), Qt::MatchFixedString);
  ASSERT_GE(canada, 0);
  ASSERT_GT(india, canada);
  EXPECT_EQ(form->cmbCityList->itemData(india, Qt::DisplayRole).toString(), QStringLiteral("Delhi \u2014 India"));
  EXPECT_EQ(form->cmbCityList->itemText(india), QStringLiteral("Delhi"));
  EXPECT_EQ(form->cmbCityList->itemData(0, Qt::DisplayRole).toString(),
            QStringLiteral("'Alaqahdari Atghar \u2014 Afghanistan"));
  const QStringList delhiIndia = {QStringLiteral("Delhi"), QStringLiteral("028:39"), QStringLiteral("077:14"),
                                  QStringLiteral("India"), QStringLiteral("+05.30")};

  // Chosen from the list.
  Choose(form->cmbCityList, india);
  EXPECT_EQ(CityShown(*form), delhiIndia);

  // Typed: a name one city bears shows it; Delhi offers both, takes neither unasked, and the
  // one picked is shown.
  const QStringList both = {QStringLiteral("Delhi \u2014 Canada"), QStringLiteral("Delhi \u2014 India")};
  const struct {
    const char* typed;
    int from;  // the entry shown before
    QStringList choices;
  } cases[] = {{"Abidjan", 0, {}}, {"Delhi", 0, both}, {"delhi", 0, both}, {"Delhi", canada, both}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(form->cmbCityList, c.from);
    const QStringList before = CityShown(*form);
    form->cmbCityList->setFocus();
    form->cmbCityList->lineEdit()->selectAll();
    QTest::keyClicks(form->cmbCityList, QString::fromLatin1(c.typed));
    QTest::keyClick(form->cmbCityList, Qt::Key_Return);
    auto* menu = form->findChild<QMenu*>(QStringLiteral("cityChoices"));
    if (c.choices.isEmpty()) {
      EXPECT_EQ(menu, nullptr);
      EXPECT_EQ(CityShown(*form)[0], QStringLiteral("Abidjan"));
      EXPECT_EQ(CityShown(*form)[3], QStringLiteral("Cote d'Ivoire"));
      continue;
    }
    ASSERT_NE(menu, nullptr);
    QStringList offered;
    for (QAction* a : menu->actions()) offered << a->text();
    EXPECT_EQ(offered, c.choices);
    EXPECT_EQ(CityShown(*form).mid(1), before.mid(1));
    if (std::string_view(c.typed) == "Delhi") SavePicture(menu, QStringLiteral("options-city-same-names"));
    menu->actions().at(1)->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CityShown(*form), delhiIndia);
  }

  // Modify and Save change the Delhi shown, and not the other.
  form->cmdChange->click();
  form->txtLat->setText(QStringLiteral("028:40"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Delhi' AND Country = 'India' AND Lat = '02840'")), 1);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Delhi' AND Country = 'Canada' AND Lat = '04251'")), 1);
  SavePicture(form.get(), QStringLiteral("options-city-delhi-india"));
}

// ---- The atlas of an older file, names, and another program on the same file ----

// A file written before names compared as they do now: two countries of one name, each
// spelled its own way ("Éstaland" first, as the older program stored it, and "ÉSTALAND" with a
// city), a second "CHILE" with cities of its own, and "Nauru  " stored with blanks after it.
class OlderAtlasTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '-04.00'), (?, '+02.00'), "
                                "('CHILE', '-05.00'), ('Nauru  ', '+12.00')"),
                 {lower_, upper_});
    AddCity({QStringLiteral("Narva"), QStringLiteral("05923"), QStringLiteral("02812"), QStringLiteral("N"),
             QStringLiteral("E"), upper_, QStringLiteral("+02.00")});
    for (const char* city : {"Arica", "Iquique"}) {
      AddCity({QString::fromLatin1(city), QStringLiteral("01829"), QStringLiteral("07019"), QStringLiteral("S"),
               QStringLiteral("W"), QStringLiteral("CHILE"), QStringLiteral("-05.00")});
    }
  }
  static void ChooseNamed(QComboBox* box, const QString& name) {
    Choose(box, box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }

  const QString lower_ = QString::fromUtf8("\u00c9staland");
  const QString upper_ = QString::fromUtf8("\u00c9STALAND");
};

// Delete acts on the country chosen, whatever its spelling, and counts that row's own cities.
TEST_F(OlderAtlasTest, DeleteActsOnTheCountryChosen) {
  const struct {
    const char* chosen;
    const char* refusal;  // nothing: asked, and deleted
  } cases[] = {
      {"\u00c9STALAND", "\u00c9STALAND cannot be deleted: 1 place lies in it."},
      {"CHILE", "CHILE cannot be deleted: 2 places lie in it."},
      {"Chile", "Chile cannot be deleted: 1 place lies in it."},
      {"\u00c9staland", nullptr},
      // Stored with blanks after it, trimmed as the atlas opened the file.
      {"Nauru", nullptr},
  };
  auto form = Open(1);
  QStringList countries = Countries();
  const QList<CityRow> cities = Cities();
  for (const auto& c : cases) {
    const QString chosen = QString::fromUtf8(c.chosen);
    SCOPED_TRACE(c.chosen);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    ChooseNamed(form->cboCNTRY, chosen);
    form->cmdCDel->click();
    if (c.refusal) {
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country In Use")});
      EXPECT_TRUE(messages_.shown.value(0).text.startsWith(QString::fromUtf8(c.refusal))) << Titles().join(u',').toStdString();
    } else {
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Delete Country")});
      EXPECT_EQ(messages_.shown.value(0).text,
                QStringLiteral("Delete %1 from the list of countries?\nNo city lies in it.").arg(chosen.trimmed()));
      countries.removeIf([&](const QString& row) { return row.startsWith(chosen + u'|'); });
    }
    EXPECT_EQ(Countries(), countries);
    EXPECT_EQ(Cities(), cities);
  }
  // A name typed that two countries bear names neither.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  form->cboCNTRY->setEditText(QStringLiteral("chile"));
  form->cmdCDel->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Choose the Country")});
  EXPECT_EQ(Countries(), countries);
}

// The City page's Save stores the city under the country row chosen, as that row spells it.
TEST_F(OlderAtlasTest, ACitySavesUnderTheCountryChosenAsItIsStored) {
  auto form = Open(0);
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Yaren"));
  form->txtLat->setText(QStringLiteral("000:32"));
  // Stored with blanks after it, trimmed as the atlas opened the file.
  ChooseNamed(form->cbocCountry, QStringLiteral("Nauru"));
  EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("+12.00"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  ASSERT_EQ(Cities().size(), 8);
  EXPECT_EQ(Cities()[7].Country + u'|' + Cities()[7].GMTDIFF, QStringLiteral("Nauru|+12.00"));

  // Narva, under the second of the twins, modified: it stays there.
  form->cmbCityList->setCurrentIndex(4);
  emit form->cmbCityList->activated(4);
  form->cmdChange->click();
  ASSERT_EQ(form->cbocCountry->currentText(), upper_);
  form->txtLat->setText(QStringLiteral("059:24"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Cities()[4].Lat + u'|' + Cities()[4].Country + u'|' + Cities()[4].GMTDIFF,
            QStringLiteral("05924|") + upper_ + QStringLiteral("|+02.00"));

  // A country deleted by another program after it was chosen takes no city.
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Anibare"));
  ChooseNamed(form->cbocCountry, QStringLiteral("Nauru"));
  db_->Execute(QStringLiteral("DELETE FROM Country WHERE Name = 'Nauru'"));
  form->cmdSave->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country Not Found")});
  EXPECT_EQ(Cities().size(), 8);
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
}

// New and changed names are stored composed (NFC); one that holds a character that cannot be
// seen or typed is refused, the name box given the focus back and nothing written; so is one
// longer than the entry screen's 100 characters, which the box holds whole.
TEST_F(OptionsTest, NamesAreStoredComposedAndInvisibleCharactersAreRefused) {
  const QString hundred = QString(99, u'a').prepend(u'N');
  const QString another = QString(99, u'b').prepend(u'M');
  const struct {
    const char* kind;
    QString typed;
    const char* countryRefusal;  // the title of the refusal on each page, or nothing when stored
    const char* cityRefusal;
    QString stored;
  } cases[] = {
      {"NfdOfAListedName", QString::fromUtf8("Co\u0302te d'Ivoire"), "Country Already Listed", nullptr,
       QString::fromUtf8("C\u00f4te d'Ivoire")},
      {"ZeroWidthSpace", QString::fromUtf8("India\u200b"), "Invalid Country", "Invalid City", {}},
      {"RightToLeftMark", QString::fromUtf8("India\u200f"), "Invalid Country", "Invalid City", {}},
      {"Tab", QStringLiteral("Ta\tland"), "Invalid Country", "Invalid City", {}},
      {"LineBreak", QStringLiteral("Ta\nland"), "Invalid Country", "Invalid City", {}},
      {"Nul", QStringLiteral("Ta") + QChar(u'\0') + QStringLiteral("land"), "Invalid Country", "Invalid City", {}},
      {"Decomposed", QString::fromUtf8("Mo\u0301rida"), nullptr, nullptr, QString::fromUtf8("M\u00f3rida")},
      {"Longest", hundred, nullptr, nullptr, hundred},
      {"TooLong", another + u'x', "Invalid Country", "Invalid City", {}},
  };
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (int page : {1, 0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + (page == 0 ? " city" : " country"));
      messages_.shown.clear();
      const QList<CityRow> cities = Cities();
      const QStringList countries = Countries();
      form->EditTab->setCurrentIndex(page);
      QComboBox* box = page == 0 ? form->cmbCityList : form->cboCNTRY;
      (page == 0 ? form->cmdAdd : form->cmdCAdd)->click();
      box->setEditText(c.typed);
      EXPECT_EQ(box->currentText(), c.typed);
      (page == 0 ? form->txtLat : form->txtGMTDiff)->setFocus();
      (page == 0 ? form->cmdSave : form->cmdCSave)->click();
      if (const char* refusal = page == 0 ? c.cityRefusal : c.countryRefusal) {
        EXPECT_EQ(Titles(), QStringList{QString::fromLatin1(refusal)});
        if (QString::fromLatin1(refusal).startsWith(QStringLiteral("Invalid")) && c.typed != another + u'x') {
          EXPECT_TRUE(messages_.shown.value(0).text.contains(QStringLiteral("cannot be seen or typed")));
        }
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(Cities(), cities);
        EXPECT_EQ(Countries(), countries);
        EXPECT_EQ(page == 0 ? form->CityMode() : form->CountryMode(), frmEditLongLat::EditMode::Add);
        continue;
      }
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
      if (page == 0) {
        ASSERT_EQ(Cities().size(), cities.size() + 1);
        EXPECT_EQ(Cities().last().City, c.stored);
      } else {
        ASSERT_EQ(Countries().size(), countries.size() + 1);
        EXPECT_EQ(Countries().last(), c.stored + QStringLiteral("|+00.00"));
      }
    }
  }
  // A name stored before, with blanks after it, is kept as it stands by a Modify of its
  // difference from GMT: no rename is asked.
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Tuvalu  ', '+12.00')"));
  form = Open(1);
  messages_.shown.clear();
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Tuvalu  ")));
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("+11.00"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Countries().last(), QStringLiteral("Tuvalu  |+11.00"));
}

// No to the rename's question leaves the name being edited, with the focus in its box.
TEST_F(OptionsTest, NoToTheRenameLeavesTheNameInEdit) {
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Italia"));
  messages_.answers = {MessageSink::Choice::No};
  QTest::mouseClick(form->cmdCSave, Qt::LeftButton);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")});
  EXPECT_TRUE(form->cboCNTRY->hasFocus());
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Italia"));
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);
  EXPECT_EQ(Countries()[1], QStringLiteral("Italy|+01.00"));
}

// Every write of the atlas is announced, a rename first by its two names.
TEST_F(OptionsTest, EveryWriteOfTheAtlasIsAnnounced) {
  auto form = Open(1);
  QSignalSpy changed(&TheAtlas(), &Atlas::Changed);
  QSignalSpy renamed(&TheAtlas(), &Atlas::CountryRenamed);
  messages_.answers = {MessageSink::Choice::Yes, MessageSink::Choice::Yes, MessageSink::Choice::Yes};
  // Each write, and the box it changes with the text given (nothing for none).
  const struct {
    QPushButton* first;
    QWidget* box;
    const char* text;
    QPushButton* command;
  } writes[] = {
      {form->cmdCAdd, form->cboCNTRY, "Oman", form->cmdCSave},
      {form->cmdCModify, form->cboCNTRY, "OMAN", form->cmdCSave},
      {form->cmdCModify, form->txtGMTDiff, "+04.00", form->cmdCSave},
      {nullptr, nullptr, nullptr, form->cmdCDel},
      {form->cmdAdd, form->cmbCityList, "Pune", form->cmdSave},
      {form->cmdChange, form->txtLat, "018:31", form->cmdSave},
      {nullptr, nullptr, nullptr, form->cmdDelete},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.text ? write.text : "Delete");
    if (write.first == form->cmdAdd) form->EditTab->setCurrentIndex(0);
    const qsizetype before = changed.count();
    if (write.first) write.first->click();
    if (auto* box = qobject_cast<QComboBox*>(write.box)) box->setEditText(QString::fromLatin1(write.text));
    if (auto* box = qobject_cast<QLineEdit*>(write.box)) box->setText(QString::fromLatin1(write.text));
    write.command->click();
    EXPECT_EQ(changed.count(), before + 1);
  }
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed[0], QVariantList({QStringLiteral("Oman"), QStringLiteral("OMAN")}));
  EXPECT_EQ(Titles().size(), 3) << Titles().join(u',').toStdString();
}

// Another copy of the program writing to the atlas: every write is told so in plain words,
// without the engine's SQL, and nothing is half-written.
TEST_F(OptionsTest, AWriteFindingTheAtlasHeldElsewhereSaysSo) {
  db_->Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  Database other = Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Tuvalu', '+12.00')"));
  auto form = Open(1);
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  other.BeginTransaction();
  const std::function<void()> writes[] = {
      [&] {
        form->EditTab->setCurrentIndex(0);
        form->cmdAdd->click();
        form->cmbCityList->setEditText(QStringLiteral("Pune"));
        form->cbocCountry->setEditText(QStringLiteral("India"));
        form->cmdSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
        form->cmdCModify->click();
        form->cboCNTRY->setEditText(QStringLiteral("Italia"));
        form->cmdCSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        form->cmdCAdd->click();
        form->cboCNTRY->setEditText(QStringLiteral("Oman"));
        form->cmdCSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Tuvalu")));
        form->cmdCDel->click();
      },
  };
  for (const auto& write : writes) {
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    write();
    ASSERT_FALSE(messages_.shown.isEmpty());
    const QString told = messages_.shown.last().text;
    EXPECT_EQ(messages_.shown.last().title, QStringLiteral("Atlas In Use"));
    EXPECT_TRUE(told.contains(QStringLiteral("Another program is writing"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("INSERT")) || told.contains(QStringLiteral("UPDATE")) ||
                 told.contains(QStringLiteral("BEGIN")))
        << told.toStdString();
  }
  other.Rollback();
  EXPECT_EQ(Cities(), cities);
  EXPECT_EQ(Countries(), countries);
  // Once the other lets go, the rename goes through, and its cities with it.
  messages_.answers = {MessageSink::Choice::Yes};
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Italia"));
  form->cmdCSave->click();
  EXPECT_EQ(Countries()[1], QStringLiteral("Italia|+01.00"));
  EXPECT_EQ(Cities()[1].Country, QStringLiteral("Italia"));
}

// A rename carries every spelling of its country that the cities bear when it is written: one
// another program saves while the rename waits for the file is carried too.
TEST_F(OptionsTest, ARenameCarriesASpellingSavedWhileItWaitedForTheFile) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  auto form = Open(1);
  std::promise<void> holding;
  std::future<void> held = holding.get_future();
  std::unique_ptr<QThread> other;
  // Whether the window's thread sleeps between the database's tries for the write lock, as
  // /proc tells it to another thread: blocked in a sleep is the busy wait, for nothing else
  // this thread does after the answer sleeps.
  const long windowThread = syscall(SYS_gettid);
  const auto waitsForTheFile = [windowThread] {
    QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(windowThread));
    if (!call.open(QIODevice::ReadOnly)) return false;
    const long number = call.readAll().split(' ').value(0).toLong();
    return number == SYS_clock_nanosleep || number == SYS_nanosleep;
  };
  bool committedWhileItWaited = false;
  // The other program takes the file and saves a city under "CÔTE D'IVOIRE", a spelling the
  // column's own comparison does not take for the country's, while the question is open, and
  // lets go once the rename waits for the file after the answer.
  struct AnsweringSink : RecordingMessageSink {
    std::function<void()> onQuestion;
    Choice Show(const Message& message) override {
      if (onQuestion) onQuestion();
      return RecordingMessageSink::Show(message);
    }
  } sink;
  sink.onQuestion = [&] {
    other.reset(QThread::create([&] {
      Database db = Database::Open(path);
      db.BeginTransaction();
      db.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                "VALUES ('Bouak\u00e9', '00741', '00501', 'N', 'W', ?, '+00.00')"),
                 {QString::fromUtf8("C\u00d4TE D'IVOIRE")});
      holding.set_value();
      // A rename that read the spellings before it waited misses this one. The bound only
      // tells a rename that never waits from one that does.
      const QDeadlineTimer hang(std::chrono::minutes(2));
      while (!waitsForTheFile() && !hang.hasExpired()) QThread::yieldCurrentThread();
      committedWhileItWaited = !hang.hasExpired();
      db.Commit();
    }));
    other->start();
    held.wait();
  };
  sink.answers = {MessageSink::Choice::Yes};
  auto window = std::make_unique<frmEditLongLat>(settings_, TheAtlas(), sink);
  window->EditTab->setCurrentIndex(1);
  Choose(window->cboCNTRY, window->cboCNTRY->findText(QString::fromUtf8("C\u00f4te d'Ivoire")));
  window->cmdCModify->click();
  window->cboCNTRY->setEditText(QStringLiteral("Ivory Coast"));
  window->cmdCSave->click();
  ASSERT_TRUE(other);
  other->wait();
  EXPECT_TRUE(committedWhileItWaited) << "the rename never waited for the file";
  EXPECT_EQ(sink.Titled().size(), 1) << sink.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Countries()[2], QStringLiteral("Ivory Coast|+00.00"));
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country = 'Ivory Coast'")), QVariant(2));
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


TEST_F(OptionsTest, StoredCoordinatesReadAsDegreesAndMinutes) {
  EXPECT_EQ(EntryRules::CoordinateText(QStringLiteral("945")), QStringLiteral("009:45"));
  EXPECT_EQ(EntryRules::CoordinateText(QStringLiteral("18000")), QStringLiteral("180:00"));
  EXPECT_EQ(EntryRules::CoordinateText(QString()), QStringLiteral("000:00"));
  EXPECT_EQ(EntryRules::StoredCoordinate(QStringLiteral("090:00")), QStringLiteral("09000"));
  EXPECT_EQ(EntryRules::StoredCoordinate(QStringLiteral("0_0:00")), std::nullopt);
}

}  // namespace
