// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's place and country look-ups: hints, Enter and picks, and the country boxes
// following what the atlas holds, driven as the user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "persons/Atlas.h"
#include "platform/Database.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/NamesFile.h"
#include "support/PlaceNames.h"

namespace {

TEST_F(LookupTest, PlacesAreLookedUpInTheCountryShown) {
  Start();
  frmLogin& w = *login_;
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Items(w.cmbCountry), (QStringList{"Atlantis", "India", "Pakistan"}));
  EXPECT_EQ(Items(w.cmbCity), (QStringList{"Hyderabad", "Ujjain"}));
  const QString before = Place();

  // Typing only hints.
  Type(w.cmbCity, QStringLiteral("Hyd"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Hyderabad, Press 'Enter' to update automatically."));
  EXPECT_EQ(Place(), before);
  Type(w.cmbCity, QStringLiteral("Kochi"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Kochi is not in database, you'll have to provide Longitude & "
                                               "Latitude manually."));
  EXPECT_EQ(Place(), before);

  Pick(w.cmbCity, QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("017:23 N, 078:27 E, +05.30"));
  Type(w.cmbCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.00"));
  Pick(w.cmbCity, QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("025:24 N, 068:23 E, +05.00"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Pakistan"));

  // Enter completes a place of the country shown and takes the place's own GMT difference, as
  // a pick does, never the country's.
  Pick(w.cmbCountry, QStringLiteral("India"));
  state_.MainDatabase()->Execute(QStringLiteral("UPDATE Country SET GMTDIF = '+05.31' WHERE Name = 'India'"));
  Type(w.cmbCity, QStringLiteral("Ujj"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  // A place of another country is not completed.
  Type(w.cmbCity, QStringLiteral("Lahore"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Lahore"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  // A country typed in full: the place list offers its places only, and an entry picked is
  // the row the list showed, never a place of that name looked up in another country.
  Type(w.cmbCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(Items(w.cmbCity), QStringList{QStringLiteral("Hyderabad")});
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Lahore"));
  Pick(w.cmbCity, QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("025:24 N, 068:23 E, +05.00"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Pakistan"));
  // The list of another country, as shown before the country was typed, still gives its rows
  // as offered: the row picked brings its own country.
  Pick(w.cmbCountry, QStringLiteral("India"));
  Type(w.cmbCountry, QStringLiteral("Pak"));
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
}

// A names file cut short, before the start or while the program runs, costs only the other
// names: places are found by their own names and beginnings, and the hints of one look-up, to
// its Enter, say which of the program's files is wanting.
TEST_F(LookupTest, ADamagedNamesFileIsToldOnceOnTheHintLine) {
  const QString names = NamesFilePath(program_);
  const QString hyderabad = QStringLiteral("If the City is Hyderabad, Press 'Enter' to update automatically.");
  const QString told = QStringLiteral(" Other names of places (such as Danzig for Gdansk) cannot be looked up: the program's "
                                      "file %1 is missing or damaged. Places are found by their own names.")
                           .arg(QDir::toNativeSeparators(names));
  CutToHalf(names);
  Start();
  frmLogin& w = *login_;
  for (const char* when : {"at the start", "while running"}) {
    SCOPED_TRACE(when);
    // Pasted: one look-up.
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(QStringLiteral("Hyd"));
    EXPECT_EQ(w.lblHints->text(), hyderabad + told);
    Type(w.cmbCity, QStringLiteral("Hyde"));
    EXPECT_EQ(w.lblHints->text(), hyderabad + told);
    Enter(w.cmbCity);
    EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Hyderabad"));
    EXPECT_TRUE(w.lblHints->text().endsWith(told)) << w.lblHints->text().toStdString();
    Type(w.cmbCity, QStringLiteral("Hyd"));
    EXPECT_EQ(w.lblHints->text(), hyderabad) << "told again after the look-up's end";
    // Mended, then cut again while the program runs.
    WriteNamesFile(names, {{"India", "Ujjain", 23.183, 75.783, 500000, {"Avanti"}}});
    Type(w.cmbCity, QStringLiteral("Avanti"));
    EXPECT_EQ(w.lblHints->text(), QStringLiteral("Avanti: listed as Ujjain. Press 'Enter' to update automatically."));
    CutToHalf(names);
  }
}

TEST_F(LookupTest, CountriesSetTheDifferenceAndRefillThePlaces) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbCountry, QStringLiteral("Atl"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is Atlantis, Press 'Enter' to update automatically."));
  const QString place = w.txtLati->displayText() + w.txtLongi->displayText();
  Pick(w.cmbCountry, QStringLiteral("Atlantis"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("-00.00"));
  EXPECT_EQ(w.cmbCity->count(), 0);
  EXPECT_EQ(w.cmbCity->currentText(), QString());
  EXPECT_EQ(w.txtLati->displayText() + w.txtLongi->displayText(), place);

  Pick(w.cmbCountry, QStringLiteral("Pakistan"));
  EXPECT_EQ(Items(w.cmbCity), QStringList{"Hyderabad"});
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Hyderabad"));
  EXPECT_EQ(Place(), QStringLiteral("025:24 N, 068:23 E, +05.00"));

  // A "[" looks nothing up: not even the hint changes.
  const QString hint = w.lblHints->text();
  QTest::keyClicks(w.cmbCountry, QStringLiteral("["));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Pakistan["));
  EXPECT_EQ(w.lblHints->text(), hint);
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.00"));

  Type(w.cmbCountry, QStringLiteral("Narnia"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Narnia is not in database, you'll have to provide GMT Difference "
                                               "manually."));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  // Enter completes a country and lists its places.
  Type(w.cmbCountry, QStringLiteral("ind"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Items(w.cmbCity), (QStringList{"Hyderabad", "Ujjain"}));
  EXPECT_EQ(Place(), QStringLiteral("017:23 N, 078:27 E, +05.30"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// A country typed with other letters than stored, any letter, is that country: its
// difference, its name on Enter and its places, those stored under other letters too.
TEST_F(LookupTest, ACountryIsFoundWhateverTheCaseOfItsLetters) {
  const QString upper = QString::fromUtf8("\u00c9STALAND");
  const QString lower = QString::fromUtf8("\u00e9staland");
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+02.00')"), {lower});
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) VALUES "
                                              "('Tartu', '05823', 'N', 'E', ?, '02643', '+02.00')"),
                               {upper});
  Start();
  frmLogin& w = *login_;
  Type(w.cmbCountry, upper.left(3));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+02.00"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is %1, Press 'Enter' to update automatically.").arg(lower));
  Enter(w.cmbCountry);
  EXPECT_EQ(Items(w.cmbCity), QStringList{"Tartu"});
  // Its first place is picked, and writes the country as the list spells it.
  EXPECT_EQ(w.cmbCountry->currentText(), lower);
  EXPECT_EQ(Place(), QStringLiteral("058:23 N, 026:43 E, +02.00"));
  Type(w.cmbCity, QStringLiteral("tar"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Tartu, Press 'Enter' to update automatically."));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// The Options window stays open beside the entry screen: a country renamed or deleted there,
// or anywhere else, through the atlas both windows call, shows in the country boxes of every
// frame at once, a box that showed the old name (in any letters) shows the new one with its
// places, and a place saved then goes under it.
TEST_F(LookupTest, TheCountryBoxesFollowEveryWriteToTheAtlas) {
  Start();
  frmLogin& w = *login_;
  w.cmbCountry->setEditText(QStringLiteral("india"));
  w.cmbBoyCountry->setEditText(QStringLiteral("India"));
  w.cmbGalCountry->setEditText(QStringLiteral("Atlantis"));
  Atlas& atlas = *state_.MainAtlas();
  ASSERT_FALSE(atlas.ChangeCountry({atlas.CountryNamed(QStringLiteral("India"))->key, QStringLiteral("India"), QString()},
                                   QStringLiteral("Bharat"),
                                   QStringLiteral("+05.30"))
                   .refusal);
  ASSERT_FALSE(atlas.DeleteCountry({atlas.CountryNamed(QStringLiteral("Atlantis"))->key, QStringLiteral("Atlantis"), QString()})
                   .refusal);

  for (QComboBox* list : {w.cmbCountry, w.cmbBoyCountry, w.cmbGalCountry}) {
    EXPECT_EQ(Items(list), (QStringList{"Bharat", "Pakistan"})) << list->objectName().toStdString();
  }
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Bharat"));
  EXPECT_EQ(w.cmbBoyCountry->currentText(), QStringLiteral("Bharat"));
  // A deleted country's name stays as the user sees it.
  EXPECT_EQ(w.cmbGalCountry->currentText(), QStringLiteral("Atlantis"));
  for (QComboBox* list : {w.cmbCity, w.cmbBoyPlace, w.cmbGalPlace}) {
    EXPECT_EQ(Items(list), (QStringList{"Hyderabad", "Ujjain"})) << list->objectName().toStdString();
  }
  Type(w.cmbCity, QStringLiteral("ujj"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Ujjain, Press 'Enter' to update automatically."));

  Type(w.cmbCity, QStringLiteral("Stalepur"));
  // The new place's coordinates, given.
  TypeInto(w.txtLati, QStringLiteral("024:10"));
  TypeInto(w.txtLongi, QStringLiteral("081:05"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.TextEW, QStringLiteral("E"));
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"Bharat"});
  w.cmbCountry->setEditText(QStringLiteral("Atlantis"));
  Type(w.cmbCity, QStringLiteral("Poseidonis"));
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Atlantis is not a listed country")));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Poseidonis'")), QStringList{"0"});
}

// Another program renames the country after the screen showed it: the place's Save stores
// under the row the box stands for, renamed, never under the old name nor refused as unlisted,
// and every box that showed the old name shows the new one once the atlas has seen the rename.
TEST_F(AtlasEntryTest, ACountryAnotherProgramRenamedReachesTheBoxesAndSaveActsOnIt) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbBoyCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Stalepur"));
  // The new place's coordinates, given.
  TypeInto(w.txtLati, QStringLiteral("024:10"));
  TypeInto(w.txtLongi, QStringLiteral("081:05"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.TextEW, QStringLiteral("E"));
  RenameCountryElsewhere(state_.MainDatabase()->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"Bharat"});
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Country WHERE Name = 'India'")), QStringList{"0"});
  // The save read the rename in; the atlas tells it once the event loop runs.
  QCoreApplication::processEvents();
  for (QComboBox* box : {w.cmbCountry, w.cmbBoyCountry}) {
    EXPECT_EQ(box->currentText(), QStringLiteral("Bharat")) << box->objectName().toStdString();
  }
  Type(w.cmbCity, QStringLiteral("Ujj"));
  Enter(w.cmbCity);
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
}

// The program comes back to the front after another one renamed the country its boxes show:
// they show the new name at once, before any key is pressed in them.
TEST_F(AtlasEntryTest, ARenameByAnotherProgramIsShownWhenTheProgramComesToTheFront) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbBoyCountry, QStringLiteral("India"));
  RenameCountryElsewhere(state_.MainDatabase()->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  QCoreApplication::processEvents();
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  QCoreApplication::processEvents();
  for (QComboBox* box : {w.cmbCountry, w.cmbBoyCountry}) {
    EXPECT_EQ(box->currentText(), QStringLiteral("Bharat")) << box->objectName().toStdString();
    EXPECT_GE(box->findText(QStringLiteral("Bharat")), 0) << box->objectName().toStdString();
    EXPECT_EQ(box->findText(QStringLiteral("India")), -1) << box->objectName().toStdString();
  }
}

TEST_F(AtlasEntryTest, EnterOnTheFirstLettersOfAPlaceFillsItsCoordinates) {
  Start();
  frmLogin& w = *login_;
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  EXPECT_GT(w.cmbCity->count(), 6000) << "India's places";
  EXPECT_GT(w.cmbCountry->count(), 240);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  w.cmbCity->setFocus(Qt::TabFocusReason);
  QWidget* keyboard = QApplication::focusWidget();
  ASSERT_TRUE(keyboard == w.cmbCity || keyboard == w.cmbCity->lineEdit());
  w.cmbCity->lineEdit()->selectAll();
  QTest::keyClicks(keyboard, QStringLiteral("Ujj"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Ujjain, Press 'Enter' to update automatically."));
  QTest::keyClick(keyboard, Qt::Key_Return);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Ujjain"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  EXPECT_TRUE(w.cmbCity->hasFocus()) << "Enter moves no focus";
  SavePicture(login_, QStringLiteral("entry-atlas-ujjain"));

  Type(w.cmbCountry, QStringLiteral("Nep"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Nepal"));
  Type(w.cmbCity, QStringLiteral("Kathm"));
  Enter(w.cmbCity);
  EXPECT_EQ(Place(), QStringLiteral("027:42 N, 085:19 E, +05.45"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// The Country box with blanks around the name, in any letters, answers as the name does: the
// hint, the zone, the place list and the place Save all find the same country.
TEST_F(AtlasEntryTest, BlanksAroundACountryNameChangeNoAnswer) {
  Start();
  frmLogin& w = *login_;
  Atlas& atlas = *state_.MainAtlas();
  ASSERT_FALSE(atlas.ChangeCountry({atlas.CountryNamed(QStringLiteral("India"))->key, QStringLiteral("India"), QString()},
                                   QStringLiteral("Bharat"),
                                   QStringLiteral("+05.30"))
                   .refusal);
  const QString nagda = QStringLiteral("Vantrelpur");
  for (const QString& typed : {QStringLiteral("Bharat "), QStringLiteral(" BHARAT ")}) {
    SCOPED_TRACE(typed.toStdString());
    messages_.shown.clear();
    w.txtGMT->setText(QStringLiteral("+00.00"));
    Type(w.cmbCountry, typed);
    EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the country is Bharat, Press 'Enter' to update automatically."));
    EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
    Enter(w.cmbCountry);
    EXPECT_GT(w.cmbCity->count(), 6000);
    w.cmbCountry->setEditText(typed);
    Type(w.cmbCity, nagda);
    // The new place's coordinates, given.
    TypeInto(w.txtLati, QStringLiteral("024:10"));
    TypeInto(w.txtLongi, QStringLiteral("081:05"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    w.txtGMT->setText(QStringLiteral("+05.30"));
    w.cmdAdHorCity->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
  }
  // Saved once, under the listed name, and found again in the place list.
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Vantrelpur'")), QStringList{"Bharat"});
  EXPECT_TRUE(w.cmbCity->findText(nagda) >= 0);
}

}  // namespace

// A name written on an older record finds its place: the box shows the atlas's name and the
// hint says which name was typed; a name of another country is told, and Enter leaves the
// boxes as typed. A country's name people write, left in its box without Enter, is that
// country at Generate; a former country now several is none of them: Generate asks for the one
// of today where the place must be looked up, and casts a birth typed in full as typed.
TEST_F(AtlasEntryTest, NamesPeopleWriteFindTheirPlaceAndCountry) {
  WriteNamesFile(NamesFilePath(program_),
                 {{"Poland", "Gdansk", 54.352, 18.646, 460000, {"Danzig"}},
                  {"Ukraine", "Lviv", 49.842, 24.032, 720000, {"Lwow"}},
                  {"Poland", "Lwowek Slaski", 51.110, 15.589, 9000, {}},
                  {"United States", "St. Louis", 38.627, -90.198, 315685, {}},
                  {"United States", "Saint Louis", 43.407, -84.607, 7482, {}}});
  Start();
  frmLogin& w = *login_;
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  Type(w.cmbCountry, QStringLiteral("Polska"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Poland"));
  Type(w.cmbCity, QStringLiteral("Danzig"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Danzig: listed as Gdansk. Press 'Enter' to update automatically."));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Gdansk"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Danzig: listed as Gdansk."));
  EXPECT_EQ(Place(), QStringLiteral("054:21 N, 018:39 E, +01.00"));
  SavePicture(login_, QStringLiteral("entry-atlas-danzig"));
  Type(w.cmbCity, QStringLiteral("Lwow"));
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("Lwow: Lviv, Ukraine. It is not listed in Poland")))
      << w.lblHints->text().toStdString();
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Lwow"));
  EXPECT_EQ(Place(), QStringLiteral("054:21 N, 018:39 E, +01.00"));
  SavePicture(login_, QStringLiteral("entry-atlas-lwow"));
  // A village's name that a city of ten times its people bears too is the city's; the hint
  // names the village, which the list still holds.
  Type(w.cmbCountry, QStringLiteral("United States"));
  Enter(w.cmbCountry);
  Type(w.cmbCity, QStringLiteral("Saint Louis"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("Saint Louis: listed as St. Louis, which has the most people of the places so "
                                               "named. The smaller Saint Louis (Michigan) is in the list too. Press "
                                               "'Enter' to update automatically."));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("St. Louis"));
  EXPECT_TRUE(Place().endsWith(QStringLiteral("W, -06.00"))) << Place().toStdString();
  EXPECT_GE(w.cmbCity->findText(QStringLiteral("Saint Louis (Michigan)")), 0);

  // "UK", never Entered, and London's coordinates typed in full.
  Type(w.cmbPerson, QStringLiteral("Ann Elmore"));
  w.txtBDate->setText(QStringLiteral("12/01/1975"));
  w.txtBTime->setText(QStringLiteral("06.30"));
  Type(w.cmbCountry, QStringLiteral("UK"));
  Type(w.cmbCity, QStringLiteral("London"));
  TypeInto(w.txtLati, QStringLiteral("051:31"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.txtLongi, QStringLiteral("000:08"));
  TypeInto(w.TextEW, QStringLiteral("W"));
  messages_.shown.clear();
  ASSERT_TRUE(w.cmdGenerate_Click()) << messages_.Titled().join(u'\n').toStdString();
  main_->mnuEntry_Click();
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("United Kingdom"));

  Type(w.cmbCountry, QStringLiteral("Yugoslavia"));
  EXPECT_TRUE(w.lblHints->text().contains(QStringLiteral("Serbia"))) << w.lblHints->text().toStdString();
  Type(w.cmbCity, QStringLiteral("Beograd"));
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("Yugoslavia is now several countries"))) << w.lblHints->text().toStdString();
  messages_.shown.clear();
  EXPECT_FALSE(w.cmdGenerate_Click());
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Croatia"))) << messages_.shown[0].text.toStdString();
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == w.cmbCountry || focus == w.cmbCountry->lineEdit());
  TypeInto(w.txtLati, QStringLiteral("044:49"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.txtLongi, QStringLiteral("020:28"));
  TypeInto(w.TextEW, QStringLiteral("E"));
  // The place given, the zone still wanting: a former country has none of its own, and the
  // refusal names the countries of today whose zones it may be.
  messages_.shown.clear();
  EXPECT_FALSE(w.cmdGenerate_Click());
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Yugoslavia is now several countries")))
      << messages_.shown[0].text.toStdString();
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Serbia"))) << messages_.shown[0].text.toStdString();
  TypeInto(w.txtGMT, QStringLiteral("+01.00"));
  messages_.shown.clear();
  EXPECT_TRUE(w.cmdGenerate_Click()) << messages_.Titled().join(u'\n').toStdString();
  main_->mnuEntry_Click();
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Yugoslavia"));

  // A former country now several is none of them, though its name begins another's.
  Type(w.cmbCountry, QStringLiteral("British India"));
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("British India is now several countries: Bangladesh, India, "
                                                           "Myanmar, Pakistan.")))
      << w.lblHints->text().toStdString();

  // A partner's place completed by Enter: the hint says what was filled in, and by which name.
  w.SelectMode(2);
  Pick(w.cmbBoyCountry, QStringLiteral("Poland"));
  Type(w.cmbBoyPlace, QStringLiteral("Danzig"));
  Enter(w.cmbBoyPlace);
  EXPECT_EQ(w.cmbBoyPlace->currentText(), QStringLiteral("Gdansk"));
  EXPECT_EQ(QStringList({w.txtBoyLatti->displayText(), w.txtBoyLongi->displayText(), w.txtBoyGMT->displayText()}),
            QStringList({"054:21", "018:39", "+01.00"}));
  EXPECT_EQ(w.lblHints->text(),
            QStringLiteral("Danzig is listed as Gdansk, Poland: its latitude, longitude and GMT difference are filled in."));
  w.SelectMode(1);

  // A country not found is the Country box's fault, not the place's.
  Type(w.cmbCountry, QStringLiteral("Lemuria"));
  Type(w.cmbCity, QStringLiteral("Danzig"));
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("The country Lemuria is not in database")))
      << w.lblHints->text().toStdString();
}
