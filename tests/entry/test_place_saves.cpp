// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's place Save: the row it writes, the country it writes under, and what it
// refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "persons/Atlas.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "state/AppState.h"
#include "support/NamesFile.h"
#include "support/SqlColumn.h"

namespace {

TEST_F(LookupTest, SaveCityKeepsThePlaceOfItsCountry) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCity, QStringLiteral("Ujjain"));
  TypeInto(w.txtLati, QStringLiteral("023:12"));
  w.cmdAdHorCity->click();
  EXPECT_EQ(Column(QStringLiteral("SELECT Lat FROM City WHERE City = 'Ujjain'")), QStringList{"02312"});

  Pick(w.cmbCountry, QStringLiteral("Pakistan"));
  TypeInto(w.txtLati, QStringLiteral("025:23"));
  w.cmdAdHorCity->click();
  EXPECT_EQ(Column(QStringLiteral("SELECT Country || ' ' || Lat FROM City WHERE City = 'Hyderabad' ORDER BY rowid")),
            (QStringList{"India 01723", "Pakistan 02523"}));
  // A new place of the country is added, and found again.
  Type(w.cmbCity, QStringLiteral("Larkana"));
  TypeInto(w.txtLati, QStringLiteral("027:33"));
  TypeInto(w.txtLongi, QStringLiteral("068:13"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.TextEW, QStringLiteral("E"));
  w.cmdAdHorCity->click();
  Type(w.cmbCity, QStringLiteral("Lark"));
  Enter(w.cmbCity);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Larkana"));
  EXPECT_EQ(w.txtLati->displayText(), QStringLiteral("027:33"));

  // A place without a name is not kept.
  Type(w.cmbCity, QString());
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")), QStringList{"4"});
}

// A name found only as another name of a listed place, or written loosely, is a new place at
// the place Save: stored under the name typed, with the values typed, and no listed row changes.
// The hint says which place the atlas lists for it.
TEST_F(LookupTest, APlaceSavedByAnotherNameIsANewPlace) {
  WriteNamesFile(NamesFilePath(program_),
                 {{"India", "Ujjain", 23.183, 75.783, 500000, {"Avanti", "Ujjayini"}}});
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  const QString rows = QStringLiteral("SELECT City || ' ' || Lat || ' ' || Longy || ' ' || Country FROM City ORDER BY rowid");
  const QStringList before = Column(rows);
  // Ujjain's values, filled by Enter, are not the user's for the name typed back over it: the
  // refusal names both and asks for what is still Ujjain's.
  Type(w.cmbCity, QStringLiteral("Ujjayini"));
  Enter(w.cmbCity);
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("Ujjain"));
  Type(w.cmbCity, QStringLiteral("Ujjayini"));
  TypeInto(w.txtLati, QStringLiteral("021:00"));
  TypeInto(w.txtLongi, QStringLiteral("079:00"));
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("Ujjayini is listed in India as Ujjain. The N/S and E/W letters shown are still those of "
                           "Ujjain in India.\nPress Enter in the Place box to fill in those of Ujjain, or type the N/S "
                           "letter and E/W letter of Ujjayini; the GMT difference shown, +05.30, goes with them."));
  EXPECT_EQ(Column(rows), before);
  Type(w.cmbCity, QString());
  for (const auto& [typed, listed] : {std::pair{"Avanti", "Ujjain"}, std::pair{"Hyder Abad", "Hyderabad"}}) {
    SCOPED_TRACE(typed);
    messages_.shown.clear();
    Type(w.cmbCity, QString::fromLatin1(typed));
    EXPECT_EQ(w.lblHints->text(), QStringLiteral("%1: listed as %2. Press 'Enter' to update automatically.")
                                      .arg(QString::fromLatin1(typed), QString::fromLatin1(listed)));
    TypeInto(w.txtLati, QStringLiteral("021:00"));
    TypeInto(w.txtLongi, QStringLiteral("079:00"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    w.cmdAdHorCity->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    const QStringList after = Column(rows);
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_EQ(after.back(), QStringLiteral("%1 02100 07900 India").arg(QString::fromLatin1(typed)));
    Type(w.cmbCity, QString());
  }
  EXPECT_EQ(Column(rows).size(), before.size() + 2);
}

// The place is kept under the listed country the box names, however its letters are cased or
// composed, and a place it updates keeps that country's own name; a box that names no listed
// country keeps nothing and says what to do.
TEST_F(LookupTest, APlaceIsSavedUnderTheListedCountryTheBoxNames) {
  const QString ivoire = QString::fromUtf8("C\u00d4TE D'IVOIRE");
  state_.MainDatabase()->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('ITALY', '+01.00'), (?, '+00.00')"),
                               {ivoire});
  Start();
  frmLogin& w = *login_;
  const QString unlisted = QStringLiteral(
      "Lemuria is not a listed country, so the place was not saved. Please choose a country from the Country list, "
      "or add this one under Options > Country first.");
  struct Case {
    const char* country;
    const char* place;
    const char* stored;  // the City row's place and country; nothing when refused
    QString told;        // what the refusal says (in part)
  };
  int typed = 0;
  for (const Case& c : {Case{"italy", "Roma", "Roma|ITALY", {}}, Case{"  Italy ", " Milano", "Milano|ITALY", {}},
                        Case{"c\u00f4te d'ivoire", "Abidjan", "Abidjan|C\u00d4TE D'IVOIRE", {}},
                        Case{"Co\u0302te d'Ivoire", "Bouake\u0301", "Bouak\u00e9|C\u00d4TE D'IVOIRE", {}},
                        Case{"INDIA", "Ujjain", "Ujjain|India", {}},
                        Case{"Lemuria", "Kumari", nullptr, unlisted},
                        Case{"", "Nowhere", nullptr, QStringLiteral("No country is chosen")},
                        Case{" ", "Nowhere", nullptr, QStringLiteral("No country is chosen")},
                        Case{"India", "Del\u200bhi", nullptr, QStringLiteral("U+200B")}}) {
    SCOPED_TRACE(c.country);
    messages_.shown.clear();
    const QString place = NameRule::Stored(QString::fromUtf8(c.place));
    w.cmbCountry->setEditText(QString::fromUtf8(c.country));
    w.cmbCity->setEditText(QString::fromUtf8(c.place));
    // The user's own coordinates and zone for the place: each differs from the ones the Save
    // before left, which typed again would not be the user's own.
    const QString latitude = QStringLiteral("0415%1").arg(++typed);
    TypeInto(w.txtLati, latitude.left(3) + u':' + latitude.mid(3));
    TypeInto(w.txtLongi, QStringLiteral("012:%1").arg(typed, 2, 10, QLatin1Char('0')));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    TypeInto(w.txtGMT, QStringLiteral("+01.%1").arg(typed, 2, 10, QLatin1Char('0')));
    w.cmdAdHorCity->click();
    const QStringList stored = ::Column(
        *state_.MainDatabase(), QStringLiteral("SELECT City || '|' || Country || '|' || Lat FROM City WHERE City = ?"),
        {place});
    if (c.stored) {
      EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
      EXPECT_EQ(stored, QStringList{QString::fromUtf8(c.stored) + u'|' + latitude});
    } else {
      EXPECT_EQ(stored, QStringList()) << "a place kept under a country not listed";
      ASSERT_EQ(messages_.shown.size(), 1);
      EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
      EXPECT_TRUE(messages_.shown[0].text.contains(c.told)) << messages_.shown[0].text.toStdString();
    }
  }
  // No zone is taken from an empty box: the first country's is not the place's.
  Type(w.cmbCountry, QStringLiteral("x"));
  w.txtGMT->setText(QStringLiteral("+05.30"));
  QTest::keyClick(w.cmbCountry, Qt::Key_Backspace);
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
  Enter(w.cmbCountry);
  EXPECT_EQ(w.cmbCountry->currentText(), QString());
  EXPECT_EQ(w.txtGMT->displayText(), QStringLiteral("+05.30"));
  EXPECT_FALSE(state_.MainAtlas()->CountryBeginningWith(QString()));
  EXPECT_FALSE(state_.MainAtlas()->CountryBeginningWith(QStringLiteral("  ")));
}

// Two rows of one name in one country, as an older atlas may hold them: the row picked, or
// typed in its own spelling, is the row shown and the row saved. A place typed in any
// spelling of a listed name is saved over that row, under its stored spelling: only Options'
// Modify respells a place.
TEST_F(AtlasEntryTest, APlaceIsSavedOverTheRowPickedOrFoundUnderItsStoredSpelling) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  const QString rows = QStringLiteral(
      "SELECT City || ' ' || Lat || ' ' || Longy FROM City WHERE Country = 'India' AND lower(City) = 'pune' "
      "ORDER BY rowid");
  const QString cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0);
  for (const QString& typed : {QStringLiteral("pune"), QStringLiteral("PUNE"), QStringLiteral("\uFF30\uFF55\uFF4E\uFF45"),
                               QStringLiteral(" Pune ")}) {
    SCOPED_TRACE(typed.toStdString());
    messages_.shown.clear();
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(typed);
    TypeInto(w.txtLati, QStringLiteral("018:32"));
    TypeInto(w.txtLongi, QStringLiteral("073:51"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    w.cmdAdHorCity->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(Column(rows), QStringList{"Pune 01832 07351"});
  }
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0), cities);

  state_.MainDatabase()->Execute(QStringLiteral(
      "INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES ('PUNE', '01900', '07400', 'N', 'E', "
      "'India', '+05.30')"));
  Pick(w.cmbCountry, QStringLiteral("India"));
  // Typed and entered: the row spelled as typed, else the row the box stands for.
  const struct {
    const char* typed;
    const char* shown;
    const char* place;
  } entered[] = {{"PUNE", "PUNE", "019:00 N, 074:00 E, +05.30"},
                 {"Pune", "Pune", "018:32 N, 073:51 E, +05.30"},
                 {"pune", "Pune", "018:32 N, 073:51 E, +05.30"},
                 {"PUNE", "PUNE", "019:00 N, 074:00 E, +05.30"}};
  for (const auto& c : entered) {
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(QString::fromLatin1(c.typed));
    Enter(w.cmbCity);
    EXPECT_EQ(w.cmbCity->currentText(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(Place(), QString::fromLatin1(c.place)) << c.typed;
  }
  for (const auto& [picked, place] : {std::pair{"PUNE", "019:00 N, 074:00 E, +05.30"},
                                      std::pair{"Pune", "018:32 N, 073:51 E, +05.30"},
                                      std::pair{"PUNE", "019:00 N, 074:00 E, +05.30"}}) {
    Pick(w.cmbCity, QString::fromLatin1(picked));
    EXPECT_EQ(Place(), QString::fromLatin1(place)) << picked;
  }
  TypeInto(w.txtLongi, QStringLiteral("074:01"));
  w.cmdAdHorCity->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Column(rows), (QStringList{"Pune 01832 07351", "PUNE 01900 07401"}));
}

// What the place Save refuses, it names with what to do, stores nothing and leaves the typed
// text in its box: a name too long in characters (never cut by the box), an empty name, a
// character that shows as nothing, a zone out of the one range.
TEST_F(AtlasEntryTest, APlaceSaveRefusesWithWhatToDo) {
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  const qint64 cities = Column(QStringLiteral("SELECT count(*) FROM City")).value(0).toLongLong();
  struct Case {
    QString place;
    const char* gmt;
    const char* told;
  } cases[] = {
      {QString(101, u'a'), "+05.30", "at most 100 characters; this one has 101"},
      {QString(99, u'a') + QString::fromUcs4(U"\U0001F600") + u'b', "+05.30", "this one has 101"},
      {QString(), "+05.30", "The place has no name. Please type its name"},
      {QStringLiteral("Ujjain\uFE0F"), "+05.30", "U+FE0F"},
      {QStringLiteral("Vantrelpur"), "-13.00", "-13.00"},
  };
  for (const Case& c : cases) {
    messages_.shown.clear();
    w.cmbCity->setEditText(QString());
    w.cmbCity->lineEdit()->insert(c.place);
    // The new place's coordinates, given: only what is wrong with the rest is refused.
    TypeInto(w.txtLati, QStringLiteral("024:10"));
    TypeInto(w.txtLongi, QStringLiteral("081:05"));
    TypeInto(w.TextNS, QStringLiteral("N"));
    TypeInto(w.TextEW, QStringLiteral("E"));
    w.txtGMT->setText(QString::fromLatin1(c.gmt));
    w.cmdAdHorCity->click();
    ASSERT_EQ(messages_.shown.size(), 1) << c.told;
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Place Not Saved"));
    EXPECT_TRUE(messages_.shown[0].text.contains(QString::fromUtf8(c.told))) << messages_.shown[0].text.toStdString();
    EXPECT_EQ(w.cmbCity->currentText(), c.place);
  }
  EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM City")).value(0).toLongLong(), cities);
}

// An atlas that can only be read: the place Save says so in plain words, naming the file.
TEST_F(AtlasEntryTest, APlaceSaveOnAReadOnlyAtlasSaysSoInPlainWords) {
  const QString path = state_.MainDatabase()->Path();
  state_.SetMainDatabase(std::make_unique<Database>(Database::OpenReadOnly(path)));
  Start();
  frmLogin& w = *login_;
  Pick(w.cmbCountry, QStringLiteral("India"));
  Type(w.cmbCity, QStringLiteral("Vantrelpur"));
  // The new place's coordinates, given.
  TypeInto(w.txtLati, QStringLiteral("024:10"));
  TypeInto(w.txtLongi, QStringLiteral("081:05"));
  TypeInto(w.TextNS, QStringLiteral("N"));
  TypeInto(w.TextEW, QStringLiteral("E"));
  w.cmdAdHorCity->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  const QString told = messages_.shown[0].text;
  EXPECT_TRUE(told.contains(QStringLiteral("can only be read"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
  for (const char* engine : {"readonly", "UPDATE", "INSERT", "City SET"}) {
    EXPECT_FALSE(told.contains(QLatin1String(engine))) << told.toStdString();
  }
}

}  // namespace
