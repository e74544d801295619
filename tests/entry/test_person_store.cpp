// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's person Save and Delete: what they write, what they ask first, and how a
// write the file refuses is told.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "engine/config/StringTable.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "pages/general/frmPage1.h"
#include "persons/Atlas.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ReadOnlyFolder.h"

namespace {

TEST_F(LookupTest, SaveAddsOrOverwritesAndDeleteTakesOneRow) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Gita"));
  w.txtBDate->setText(QStringLiteral("09/10/1991"));
  w.txtBTime->setText(QStringLiteral("21.47"));
  w.optMF[1]->click();
  Click("Save");
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Gita"));
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Gita", "Sita", "Sita"}));
  EXPECT_EQ(w.cmbPerson->count(), 6);
  EXPECT_EQ(Column(QStringLiteral("SELECT Day || '/' || Hour || '.' || Minutes || ' ' || seconds FROM Person "
                                  "WHERE Name = 'Gita'")),
            QStringList{"9/21.47 0"});

  // A stored name: its first row is overwritten, none is added (the user said Yes).
  Type(w.cmbPerson, QStringLiteral("Sita"));
  w.txtBTime->setText(QStringLiteral("18.45"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(Column(QStringLiteral("SELECT Minutes FROM Person WHERE Name = 'Sita' ORDER BY rowid")),
            (QStringList{"45", "15"}));
  EXPECT_EQ(w.cmbPerson->count(), 6);

  // Delete: one Sita goes, the other stays listed (the user said Yes).
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  EXPECT_EQ(w.cmbPerson->currentText(), QString());
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM Person WHERE Name = 'Sita'")), QStringList{"Pakistan"});
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Gita", "Sita"}));
  // An unknown name: nothing at all.
  w.lblHints->setText(QStringLiteral("as it was"));
  Type(w.cmbPerson, QStringLiteral("Zed"));
  w.lblHints->setText(QStringLiteral("as it was"));
  Click("Delete");
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("as it was"));
  EXPECT_EQ(w.cmbPerson->count(), 5);

  // The last person: the lists empty and the fields take their empty values.
  state_.MainDatabase()->Execute(QStringLiteral("DELETE FROM Person WHERE Name <> 'Ram'"));
  Type(w.cmbPerson, QStringLiteral("Ram"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  messages_.shown.clear();
  EXPECT_EQ(w.cmbPerson->count() + w.cmbBoyName->count() + w.cmbGalName->count(), 0);
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("00.00"));
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("000:00"));
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+00.00"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// A name typed in other letters than stored, any letter, finds the person in the single frame
// and in a partner's column, and Save person over it keeps one person; a mark left out is
// another name.
TEST_F(LookupTest, ANameTypedInAnyCaseFindsThePersonAndSaveKeepsOne) {
  const QString sukru = QStringLiteral("\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk");
  const QString elodie = QStringLiteral("\u00C9lodie Lef\u00E8vre");
  const QString insert = QStringLiteral(
      "INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, Month, Name, City, "
      "seconds, Sex, TextEW, TextNS, Year, GMTDIFF) VALUES (?, 'India', ?, ?, 23, 11, 75, 47, 5, 7, ?, 'Ujjain', 0, ?, "
      "'E', 'N', ?, '+05.30')");
  state_.MainDatabase()->Execute(insert, {1, 14, 9, sukru, 1, 1972});
  state_.MainDatabase()->Execute(insert, {2, 3, 4, elodie, 2, 1990});
  state_.MainDatabase()->Execute(insert, {1, 21, 11, QStringLiteral("Hans Gro\u00DF"), 1, 1961});
  // Typed a letter at a time as a keyboard of the language sends them, whatever key it is.
  const auto Type = [](QComboBox* list, const QString& text) {
    list->setEditText(QString());
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QString(c), Qt::NoModifier);
  };
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("14/07/1972"));
  EXPECT_EQ(w.txtBTime->displayText(), QStringLiteral("09.05"));
  Click("Save");
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));
  EXPECT_EQ(Column(QStringLiteral("SELECT Name || ' ' || Year FROM Person WHERE rowid > 5 ORDER BY rowid")),
            (QStringList{QStringLiteral("\u015E\u00DCKR\u00DC \u00D6ZT\u00DCRK 1972"), elodie + QStringLiteral(" 1990"),
                         QStringLiteral("Hans Gro\u00DF 1961")}));

  // The first letters in other case name the person, and Enter loads her.
  Type(w.cmbPerson, QStringLiteral("\u00E9lodie"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the Person is '%1', Press 'Enter' to update automatically.").arg(elodie));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), elodie);
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("03/07/1990"));
  // Enter completes a whole name typed in other letters, "SS" for "ß" too.
  Type(w.cmbPerson, QStringLiteral("HANS GROSS"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("21/07/1961"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Hans Gro\u00DF"));
  Type(w.cmbPerson, QStringLiteral("Elodie"));
  EXPECT_TRUE(w.lblHints->text().startsWith(QStringLiteral("Elodie is not in database"))) << w.lblHints->text().toStdString();
  // Typed part-way, the name the hint offers is the one Enter loads, though its "ß" folds to two
  // letters and the text typed ends between them.
  Type(w.cmbPerson, QStringLiteral("\u00C9lodie Lef\u00E8vre"));
  Type(w.cmbPerson, QStringLiteral("Hans Gros"));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the Person is 'Hans Gro\u00DF', Press 'Enter' to update automatically."));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("03/07/1990"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Hans Gro\u00DF"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("21/07/1961"));

  // Turkish capitals, typed as a Turkish keyboard sends them, find the name stored in small
  // letters whichever i it holds, and Save over it keeps one person.
  const QString ayse = QStringLiteral("Ay\u015Fe I\u015F\u0131k");
  state_.MainDatabase()->Execute(insert, {1, 3, 4, ayse, 2, 1985});
  Type(w.cmbPerson, QStringLiteral("AY\u015EE I\u015EIK"));
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("03/07/1985"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.cmbPerson->currentText(), ayse);
  Type(w.cmbPerson, QStringLiteral("AY\u015EE I\u015EIK"));
  Click("Save");
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));
  EXPECT_EQ(Column(QStringLiteral("SELECT Name || ' ' || Year FROM Person WHERE Year = 1985")),
            QStringList{QStringLiteral("AY\u015EE I\u015EIK 1985")});

  // A partner's name likewise: Enter completes it and fills her column.
  w.SelectMode(2);
  Type(w.cmbGalName, QStringLiteral("\u00C9LODIE LEF"));
  Enter(w.cmbGalName);
  EXPECT_EQ(w.cmbGalName->currentText(), elodie);
  EXPECT_EQ(w.txtGalDate->displayText(), QStringLiteral("03/07/1990"));
  // A dotted capital İ is the i typed.
  state_.MainDatabase()->Execute(insert, {1, 8, 10, QStringLiteral("\u0130lker"), 1, 1979});
  Type(w.cmbBoyName, QStringLiteral("ilker"));
  Enter(w.cmbBoyName);
  EXPECT_EQ(w.cmbBoyName->currentText(), QStringLiteral("\u0130lker"));
  EXPECT_EQ(w.txtBoyDate->displayText(), QStringLiteral("08/07/1979"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, SavingOverAnotherBirthAndDeletingAskFirst) {
  Start();
  frmLogin& w = *login_;
  login_->SetClock([] { return QDateTime(QDate(2024, 3, 10), QTime(13, 5)); });
  const QString ramsBirth = QStringLiteral("SELECT Day || '/' || Month || '/' || Year || ' ' || Hour || '.' || Minutes "
                                           "FROM Person WHERE Name = 'Ram'");
  auto question = [this](int k) {
    const MessageSink::Message& m = messages_.shown.at(k);
    return QStringList{m.title, m.text, m.icon == MessageSink::Icon::Question ? "?" : "no question",
                       m.buttons == MessageSink::Buttons::YesNo ? "Yes/No" : "other buttons"};
  };

  // Saved again with the same birth (the sex may change): nothing to ask.
  Type(w.cmbPerson, QStringLiteral("Ram"));
  w.optMF[1]->click();
  Click("Save");
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Sex FROM Person WHERE Name = 'Ram'")), QStringList{"2"});

  // Cast for Now over the loaded person, back to the entry screen, Save: asked, and No
  // keeps the stored birth.
  w.cmdNowCast_Click();
  ASSERT_FALSE(w.IsShown()) << "the report opened";
  main_->mnuEntry_Click();
  ASSERT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ram"));
  ASSERT_EQ(w.txtBDate->displayText(), QStringLiteral("10/03/2024"));
  messages_.answers = {MessageSink::Choice::No};
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(question(0), (QStringList{"Replace Person", "Ram is stored with another birth date and birth time. Replace it?",
                                      "?", "Yes/No"}));
  EXPECT_EQ(Column(ramsBirth), QStringList{"5/3/1980 7.5"});
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"5"});
  // Yes replaces it.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Column(ramsBirth), QStringList{"10/3/2024 13.5"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(117));

  // Another place alone is another birth too.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::No};
  w.txtLati->setText(QStringLiteral("019:04"));
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Ram is stored with another latitude or longitude. Replace it?"));
  EXPECT_EQ(Column(QStringLiteral("SELECT LatDeg FROM Person WHERE Name = 'Ram'")), QStringList{"28"});

  // Delete asks first: No keeps the person, Yes deletes it.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::No};
  w.lblHints->setText(QStringLiteral("as it was"));
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(question(0), (QStringList{"Delete Person", "Delete Ram from the database?", "?", "Yes/No"}));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ram'")), QStringList{"1"});
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("as it was"));
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Ram'")), QStringList{"0"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  // A name that is not stored: no question.
  messages_.shown.clear();
  Type(w.cmbPerson, QStringLiteral("Zed"));
  Click("Delete");
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LookupTest, ApostrophesAreTypedSavedAndFoundAgain) {
  // A place is kept in a listed country only.
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Cote d''Ivoire', '+00.00')"));
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Siobhan O'Connor"));
  EXPECT_EQ(w.cmbPerson->currentText(), QStringLiteral("Siobhan O'Connor"));
  w.txtBDate->setText(QStringLiteral("02/09/1990"));
  w.txtBTime->setText(QStringLiteral("16.20"));
  Type(w.cmbCountry, QStringLiteral("Cote d'Ivoire"));
  Type(w.cmbCity, QStringLiteral("Coeur d'Alene"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Coeur d'Alene"));
  TypeInto(w.txtLati, QStringLiteral("047:41"));
  TypeInto(w.txtLongi, QStringLiteral("116:47"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.TextEW, QStringLiteral("W"));
  w.txtGMT->setText(QStringLiteral("-08.00"));
  w.optMF[1]->click();
  Click("Save");
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Column(QStringLiteral("SELECT Name || '|' || City || '|' || Country FROM Person WHERE Name LIKE '%''%'")),
            (QStringList{"O'Brien|Ujjain|India", "Siobhan O'Connor|Coeur d'Alene|Cote d'Ivoire"}));
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Coeur d''Alene'")), QStringList{"Cote d'Ivoire"});

  // Found again by typing the name, apostrophe and all.
  Type(w.cmbPerson, QStringLiteral("Ram"));
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("New Delhi"));
  Type(w.cmbPerson, QStringLiteral("Siobhan O'C"));
  Enter(w.cmbPerson);
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("02/09/1990"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Coeur d'Alene"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Cote d'Ivoire"));
  EXPECT_EQ(Items(w.cmbGalName), (QStringList{"Siobhan O'Connor", "Sita", "Sita"}));
}

TEST_F(LookupTest, AFieldThatCannotBeStoredIsToldAndNothingIsWritten) {
  Start();
  frmLogin& w = *login_;
  Type(w.cmbPerson, QStringLiteral("Ram"));
  w.txtBDate->setText(QString());
  Click("Save");
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Date"));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Exclamation);
  EXPECT_EQ(Column(QStringLiteral("SELECT Year FROM Person WHERE Name = 'Ram'")), QStringList{"1980"});
  // The screen goes on: a good date saves (over Ram's other date, the user said Yes).
  w.txtBDate->setText(QStringLiteral("05/03/1981"));
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Save");
  EXPECT_EQ(Column(QStringLiteral("SELECT Year FROM Person WHERE Name = 'Ram'")), QStringList{"1981"});
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Replace Person"));
}

// One length, counted in characters as a user sees them: the boxes cut nothing, a place of
// forty characters in 1,240 UTF-16 units (each letter with the thirty marks a character may
// carry) that Options stored is picked and saved whole, and the person's Save refuses a
// name, place or country over the length with a word.
TEST_F(AtlasEntryTest, TheBoxesCutNothingAndThePersonSaveCountsCharacters) {
  QString forty;
  // A mark below that composes with no letter, so the name is stored as typed.
  for (int k = 0; k < 40; ++k) forty += u'b' + QString(NameRule::kMaxMarks, QChar(0x0353));
  ASSERT_EQ(forty.size(), 1240);
  ASSERT_EQ(NameRule::Length(forty), 40);
  Start();
  frmLogin& w = *login_;
  const Atlas::Written stored = state_.MainAtlas()->SavePlace(
      {forty, QStringLiteral("012:34"), QStringLiteral("056:07"), QStringLiteral("N"), QStringLiteral("E"),
       QStringLiteral("+05.30"), 0, QStringLiteral("India")},
      Atlas::PlaceWrite::Add);
  ASSERT_TRUE(stored) << stored.refusal->text.toStdString();
  Pick(w.cmbCountry, QStringLiteral("India"));
  Pick(w.cmbCity, forty);
  EXPECT_EQ(w.cmbCity->currentText(), forty);
  EXPECT_EQ(Place(), QStringLiteral("012:34 N, 056:07 E, +05.30"));
  const QString cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0);
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0), cities);
  EXPECT_EQ(state_.MainDatabase()->FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = ?"), {forty}),
            QVariant(1));

  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  const QString over = QString(100, u'a') + QStringLiteral("e\u0301");
  for (const auto& [box, word] : {std::pair{w.cmbPerson, "A person's name has at most 100 characters; this one has 101"},
                                  std::pair{w.cmbCity, "A place name has at most 100 characters; this one has 101"},
                                  std::pair{w.cmbCountry, "A country name has at most 100 characters; this one has 101"}}) {
    SCOPED_TRACE(word);
    w.cmbPerson->setEditText(QStringLiteral("Ravi Kumar"));
    w.txtBDate->setText(QStringLiteral("17/05/1990"));
    w.txtBTime->setText(QStringLiteral("06.30"));
    w.cmbCity->setEditText(QStringLiteral("Delhi"));
    w.cmbCountry->setEditText(QStringLiteral("India"));
    box->setEditText(QString());
    box->lineEdit()->insert(over);
    EXPECT_EQ(box->currentText(), over);
    messages_.shown.clear();
    Click("Save");
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].text.contains(QString::fromLatin1(word))) << messages_.shown[0].text.toStdString();
    EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
  }
}

// Another copy of the program writing to the file: each write of the screen says so in plain
// words, without the engine's text, and stores nothing; once it is done, the same step goes
// through.
TEST_F(AtlasEntryTest, AWriteFindingTheFileHeldByAnotherProgramIsToldInPlainWords) {
  Start();
  frmLogin& w = *login_;
  // The test need not sit out the engine's patience.
  state_.MainDatabase()->Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  EnterBirthAtNewPlace(w, QStringLiteral("Zora Held"), QStringLiteral("Stalepur"));
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  Database other = Database::Open(state_.MainDatabase()->Path());
  other.BeginTransaction();
  // The atlas and the person store name the same file.
  const QString held = QStringLiteral("Another program is ");
  const QString file = QDir::toNativeSeparators(QFileInfo(state_.MainDatabase()->Path()).absoluteFilePath());
  EachSaveTells([&](const QString& told) {
    EXPECT_TRUE(told.contains(held)) << told.toStdString();
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    for (const char* sql : {"BEGIN", "INSERT", "locked"}) {
      EXPECT_FALSE(told.contains(QLatin1String(sql))) << told.toStdString();
    }
  });
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Stalepur'")), QStringList{"0"});
  other.Rollback();
  messages_.shown.clear();
  Click("Save");
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Zora Held'")), QStringList{"1"});
  EXPECT_EQ(Column(QStringLiteral("SELECT Country FROM City WHERE City = 'Stalepur'")), QStringList{"India"});
  // And a delete, held as well.
  other.BeginTransaction();
  messages_.answers = {MessageSink::Choice::Yes};
  Type(w.cmbPerson, QStringLiteral("Zora Held"));
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Person Not Deleted"));
  EXPECT_TRUE(messages_.shown[1].text.contains(held)) << messages_.shown[1].text.toStdString();
  other.Rollback();
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person WHERE Name = 'Zora Held'")), QStringList{"1"});
}

// A new user saves a first person at the place the screen opens with, and deletes it: the
// place and country go with the coordinates, in every frame, so the next birth typed is cast
// under no place rather than under that one at 0 N 0 E.
TEST_F(AtlasEntryTest, TheLastDeleteTakesThePlaceAndCountryWithTheCoordinates) {
  Start();
  frmLogin& w = *login_;
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("Mumbai"));
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  ASSERT_EQ(Place(), QStringLiteral("019:04 N, 072:53 E, +05.30"));
  Type(w.cmbPerson, QStringLiteral("Asha"));
  w.txtBDate->setText(QStringLiteral("12/06/1990"));
  w.txtBTime->setText(QStringLiteral("08.20"));
  Click("Save");
  ASSERT_EQ(Column(QStringLiteral("SELECT City || ', ' || Country FROM Person")), QStringList{"Mumbai, India"});
  messages_.answers = {MessageSink::Choice::Yes};
  Click("Delete");
  ASSERT_EQ(messages_.shown.size(), 1) << "the question";
  messages_.shown.clear();
  ASSERT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")), QStringList{"0"});
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));

  const struct {
    QComboBox* place;
    QComboBox* country;
    QLineEdit* latitude;
    QLineEdit* longitude;
    QLineEdit* gmt;
  } frames[] = {{w.cmbCity, w.cmbCountry, w.txtLati, w.txtLongi, w.txtGMT},
                {w.cmbBoyPlace, w.cmbBoyCountry, w.txtBoyLatti, w.txtBoyLongi, w.txtBoyGMT},
                {w.cmbGalPlace, w.cmbGalCountry, w.txtGalLatti, w.txtGalLongi, w.txtGalGMT}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.place->objectName().toStdString());
    EXPECT_EQ(f.place->currentText(), QString());
    EXPECT_EQ(f.country->currentText(), QString());
    EXPECT_EQ(f.latitude->displayText() + u' ' + f.longitude->displayText() + u' ' + f.gmt->displayText(),
              QStringLiteral("000:00 000:00 +00.00"));
    EXPECT_GT(f.place->count(), 6000) << "India's places stay to be picked";
  }
  EXPECT_EQ(w.txtBDate->displayText(), QStringLiteral("00/00/0000"));
  main_->show();
  SavePicture(login_, QStringLiteral("entry-after-last-delete"));

  // The next birth, typed without a place, is cast under none.
  Type(w.cmbPerson, QStringLiteral("Ravi"));
  w.txtBDate->setText(QStringLiteral("03/02/1995"));
  w.txtBTime->setText(QStringLiteral("14.10"));
  ASSERT_TRUE(w.cmdGenerate_Click());
  EXPECT_TRUE(messages_.shown.isEmpty());
  const clsPerson& p = state_.CurrentChart->Person();
  EXPECT_EQ(p.PLOB() + u'|' + p.Country(), QStringLiteral("|"));
  EXPECT_EQ(p.Latitude(), 0.0);
  EXPECT_EQ(p.Longitude(), 0.0);
  main_->cmbTopic->setCurrentIndex(1);
  auto* details = dynamic_cast<frmPage1*>(navigation_->Forms().Shown());
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->lblPlace->text(), QString());
  SavePicture(details, QStringLiteral("frmPage1-no-place"));

  // Back on the entry screen, a place picked fills the place fields again.
  main_->mnuEntry_Click();
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(Place(), QStringLiteral("023:11 N, 075:47 E, +05.30"));
}

// The folder of the main database can only be read: the person Save and the place Save, which
// write the same file, both name the folder and say what to do, with none of the engine's words.
TEST_F(AtlasEntryTest, SavesInAFolderThatCanOnlyBeReadNameTheFolder) {
  const QString folder = QFileInfo(state_.MainDatabase()->Path()).absolutePath();
  ReadOnlyFolder readOnly(folder);
  if (!readOnly.Held()) GTEST_SKIP() << "no folder can be made read-only here";
  Start();
  frmLogin& w = *login_;
  EnterBirthAtNewPlace(w, QStringLiteral("Zora Kept"), QStringLiteral("Keptpur"));
  const QString persons = Column(QStringLiteral("SELECT count(*) FROM Person")).value(0);
  EachSaveTells([&](const QString& told) {
    EXPECT_TRUE(told.contains(QStringLiteral("The folder %1, which holds the ").arg(QDir::toNativeSeparators(folder))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("can only be read"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("make the folder writable"))) << told.toStdString();
    for (const char* engine : {"readonly", "Unable to", "unable to open", "INSERT", "BEGIN"}) {
      EXPECT_FALSE(told.contains(QLatin1String(engine))) << told.toStdString();
    }
  });
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Person")).value(0), persons);
}

}  // namespace
