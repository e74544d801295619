// SPDX-License-Identifier: GPL-3.0-or-later
// A place the atlas does not list, typed on the entry screen: the commands that store or cast
// a place take no latitude, longitude or GMT difference the user did not give for it. Driven
// by keys, over the shipped atlas.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/SideLetter.h"
#include "engine/config/StringTable.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "entry/SideBox.h"
#include "entry/frmLogin.h"
#include "persons/Atlas.h"
#include "persons/EntryRules.h"
#include "platform/MessageSink.h"
#include "settings/frmEditLongLat.h"
#include "shell/WindowTestSupport.h"
#include "support/HeldFile.h"
#include "support/ProgramWindow.h"

namespace {

// Clicks into the box and types the text over all it holds, key by key.
void TypeOver(QWidget* box, const QString& text) {
  auto* list = qobject_cast<QComboBox*>(box);
  QLineEdit* line = list ? list->lineEdit() : qobject_cast<QLineEdit*>(box);
  ASSERT_NE(line, nullptr);
  box->setFocus(Qt::TabFocusReason);
  line->selectAll();
  QTest::keyClicks(box, text);
}

// Types the text over the box and presses Return there, as a user completes a list's entry.
void TypeAndEnter(QWidget* box, const QString& text) {
  TypeOver(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// Return on a button the keyboard has reached.
void Press(QWidget* button) {
  ASSERT_NE(button, nullptr);
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Return);
}

// Picks the entry of the list by the mouse, from its drop-down.
void PickWithMouse(QComboBox* list, const QString& text) {
  const int row = list->findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  list->showPopup();
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex index = view->model()->index(row, list->modelColumn());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list->currentText(), text);
}

// One person's place boxes.
struct Boxes {
  QComboBox* place;
  QLineEdit* latitude;
  QLineEdit* ns;
  QLineEdit* longitude;
  QLineEdit* ew;
  QLineEdit* zone;
};

// Where the boxes put the place: latitude, longitude and GMT difference.
QString Shown(const Boxes& b) {
  return QStringList{b.latitude->displayText() + u' ' + b.ns->text().toUpper(),
                     b.longitude->displayText() + u' ' + b.ew->text().toUpper(), b.zone->displayText()}
      .join(QStringLiteral(", "));
}

// The coordinates a user looked up for the unlisted place, typed into the boxes.
const QString kTyped = QStringLiteral("012:34 S, 056:07 W, -04.00");
void TypeCoordinates(const Boxes& b) {
  TypeOver(b.latitude, QStringLiteral("01234"));
  TypeOver(b.ns, QStringLiteral("S"));
  TypeOver(b.longitude, QStringLiteral("05607"));
  TypeOver(b.ew, QStringLiteral("W"));
  TypeOver(b.zone, QStringLiteral("-0400"));
}

// The place of a birth record as its chart was cast for it.
QString CastAt(const clsPerson& p) {
  return QStringLiteral("%1: %2 %3, %4 %5, %6")
      .arg(p.PLOB())
      .arg(p.Latitude(), 0, 'f', 2)
      .arg(p.TextNS())
      .arg(p.Longitude(), 0, 'f', 2)
      .arg(p.TextEW())
      .arg(p.GMTDIFF().toDouble());
}

// The program at its start, in front, with a fresh copy of the shipped data (no person stored),
// and the user's hands on its entry screen.
class Entry {
 public:
  Entry() : w(*program.login) {
    program.main->activateWindow();
    active = QTest::qWaitForWindowActive(program.main.get());
  }

  Boxes Single() const { return {w.cmbCity, w.txtLati, w.TextNS, w.txtLongi, w.TextEW, w.txtGMT}; }
  Boxes Boy() const { return {w.cmbBoyPlace, w.txtBoyLatti, w.txtBoyNS, w.txtBoyLongi, w.txtBoyEW, w.txtBoyGMT}; }
  Boxes Gal() const { return {w.cmbGalPlace, w.txtGalLatti, w.txtGalNS, w.txtGalLongi, w.txtGalEW, w.txtGalGMT}; }
  QWidget* SavePersonButton() const { return ToolButton("Save"); }
  QWidget* ToolButton(const char* key) const {
    for (QAction* action : w.tbTools->actions()) {
      if (action->objectName() == QLatin1String(key)) return w.tbTools->widgetForAction(action);
    }
    return nullptr;
  }
  QString Value(const QString& sql, const QVariantList& values = {}) const {
    return program.state.MainDatabase()->FirstValue(sql, values).value_or(QVariant()).toString();
  }
  // Nothing stored or cast: no person, no City row of the place, and NoChartCast.
  void NothingKept(const QString& place) const {
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Person")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM City WHERE City = ?"), {place}), QStringLiteral("0"));
    NoChartCast();
  }
  // No chart holds a birth moment, and the entry screen is still up.
  void NoChartCast() const {
    const AppState& s = program.state;
    for (const auto* chart : {&s.CurrentChart, &s.BoyChart, &s.GirlChart}) {
      EXPECT_FALSE(*chart && (*chart)->ZoneTime()) << "a chart was cast";
    }
    EXPECT_TRUE(w.isVisible());
  }
  QString Titles() const { return program.messages.Titled().join(u'\n'); }
  // Save person, the place Save and Generate, pressed in turn: each refused with `asked`
  // alone, under its own title; `after` checks what the command left.
  void EachCommandRefuses(const QString& asked,
                          const std::function<void(const MessageSink::Message&, QWidget* button)>& after) {
    const std::pair<const char*, QWidget*> commands[] = {
        {"Person Not Saved", SavePersonButton()}, {"Place Not Saved", w.cmdAdHorCity}, {"Chart Not Cast", w.cmdGenerate}};
    for (const auto& [title, button] : commands) {
      SCOPED_TRACE(title);
      program.messages.shown.clear();
      Press(button);
      ASSERT_EQ(program.messages.shown.size(), 1) << Titles().toStdString();
      const MessageSink::Message told = program.messages.shown[0];
      EXPECT_EQ(told.title, QString::fromLatin1(title));
      EXPECT_EQ(told.text, asked);
      EXPECT_EQ(told.icon, MessageSink::Icon::Exclamation);
      after(told, button);
    }
  }
  // The atlas's rows of a place, in every country: country, latitude, longitude and zone.
  QString CityRows(const QString& place) const {
    return Value(QStringLiteral("SELECT group_concat(Country || ' ' || Lat || NOSO || Longy || EaWe || GMTDIFF, '; ') "
                                "FROM (SELECT * FROM City WHERE City = ? ORDER BY rowid)"),
                 {place});
  }
  QString CityRow(const QString& place, const QString& country) const {
    return Value(QStringLiteral("SELECT Lat || NOSO || Longy || EaWe || GMTDIFF FROM City WHERE City = ? AND "
                                "Country = ?"),
                 {place, country});
  }
  // A City row's side letter ("NOSO" or "EaWe") as another program writes it.
  void StoreSide(const QString& place, const QString& column, const QString& letter) const {
    program.state.MainDatabase()->Execute(QStringLiteral("UPDATE City SET %1 = ? WHERE City = ?").arg(column),
                                          {letter, place});
  }
  // A person stored as the person Save stores one (sex 1 a man, 2 a woman).
  void StorePerson(const QString& name, const QString& place, const QString& country, int sex = 2) const {
    program.state.MainDatabase()->Execute(
        QStringLiteral("INSERT INTO Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, City, Country, "
                       "LatDeg, LatMT, TextNS, LongDeg, LongMT, TextEW, GMTDIFF, TCorrVal, Tcorrinde) SELECT ?, ?, "
                       "15, 8, 1987, 10, 0, 0, 1, City, Country, substr(Lat, 1, 3), substr(Lat, 4), NOSO, "
                       "substr(Longy, 1, 3), substr(Longy, 4), EaWe, GMTDIFF, '-00.00', 0 FROM City WHERE City = ? "
                       "AND Country = ?"),
        {name, sex, place, country});
  }
  // The screen as a start shows it over the persons stored: the first person, the first man
  // and the first woman.
  void Reopen() const {
    w.FillPersonLists();
    w.ShowFirstPerson();
    if (w.cmbPerson->count() > 0) w.SelectListEntry(w.cmbPerson, 0);
    if (w.cmbBoyName->count() > 0) w.SelectListEntry(w.cmbBoyName, 0);
    if (w.cmbGalName->count() > 0) w.SelectListEntry(w.cmbGalName, 0);
  }
  // The name, date and time of a birth, typed.
  void TypeBirth(const QString& name) const {
    TypeOver(w.cmbPerson, name);
    TypeOver(w.txtBDate, QStringLiteral("15081987"));
    TypeOver(w.txtBTime, QStringLiteral("1000"));
  }

  ProgramWindow program;
  frmLogin& w;
  bool active = false;
};

// A fresh start, or a listed place completed first: the place typed after it is no place of
// the atlas, and the boxes still hold what the start or that place put there. The person Save,
// the place Save and Generate each refuse, naming the place and asking for its coordinates,
// keep the typed text, give the keyboard to the latitude and store or cast nothing; once the
// user has typed the coordinates, each stores or casts them as typed.
TEST(UnlistedPlace, StoredAndCastOnlyWithTheCoordinatesTyped) {
  struct Start {
    const char* name;
    std::function<void(frmLogin&)> before;
    const char* from;       // the place whose coordinates the boxes hold
    const char* fromShown;  // those coordinates
    const char* country;    // the country shown, under which the place is kept
    const char* zone;       // its GMT difference, which goes with them
  };
  const Start starts[] = {
      {"fresh start", [](frmLogin&) {}, "Mumbai", "019:04 N, 072:53 E, +05.30", "India", "+05.30"},
      {"after Buenos Aires",
       [](frmLogin& w) {
         TypeAndEnter(w.cmbCountry, QStringLiteral("Argentina"));
         TypeAndEnter(w.cmbCity, QStringLiteral("Buenos Aires"));
       },
       "Buenos Aires", "034:37 S, 058:23 W, -03.00", "Argentina", "-03.00"},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    Entry e;
    ASSERT_TRUE(e.active);
    frmLogin& w = e.w;
    const Boxes single = e.Single();
    start.before(w);
    ASSERT_EQ(w.cmbCity->currentText(), QString::fromLatin1(start.from));
    ASSERT_EQ(Shown(single), QString::fromLatin1(start.fromShown));
    ASSERT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();

    TypeOver(w.cmbPerson, QStringLiteral("Lena Vantrel"));
    TypeOver(w.txtBDate, QStringLiteral("15081987"));
    TypeOver(w.txtBTime, QStringLiteral("1000"));
    TypeOver(w.cmbCity, QStringLiteral("Vantrelpur"));
    // Typing changes nothing but the hint.
    EXPECT_EQ(w.lblHints->text(),
              QStringLiteral("Vantrelpur is not in database, you'll have to provide Longitude & Latitude manually."));
    EXPECT_EQ(Shown(single), QString::fromLatin1(start.fromShown));

    const QString country = QString::fromLatin1(start.country);
    const QString zone = QString::fromLatin1(start.zone);
    const QString asked = QStringLiteral(
                              "Vantrelpur is not in the list of places of %1. The latitude and longitude shown, and "
                              "their N/S and E/W letters, are still those of %2 in %1.\nPlease type the latitude, "
                              "longitude, N/S letter and E/W letter of Vantrelpur; the GMT difference shown, %3, goes "
                              "with them.")
                              .arg(country, QString::fromLatin1(start.from), zone);
    e.EachCommandRefuses(asked, [&](const MessageSink::Message& told, QWidget* button) {
      EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Vantrelpur"));
      EXPECT_EQ(QApplication::focusWidget(), w.txtLati);
      EXPECT_EQ(Shown(single), QString::fromLatin1(start.fromShown));
      e.NothingKept(QStringLiteral("Vantrelpur"));
      if (button == w.cmdGenerate && &start == &starts[0]) {
        SavePicture(&w, QStringLiteral("entry-unlisted-place-refused"));
        QMessageBox box(QMessageBox::Warning, told.title, told.text, QMessageBox::Ok, e.program.main.get());
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        SavePicture(&box, QStringLiteral("entry-unlisted-place-message"));
        box.close();
        e.program.main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(e.program.main.get()));
      }
    });

    // A latitude alone leaves the longitude and sides of the place before: still refused, and
    // only they are asked for, the keyboard in the first of them.
    e.program.messages.shown.clear();
    TypeOver(w.txtLati, QStringLiteral("01234"));
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
    EXPECT_EQ(e.program.messages.shown[0].text,
              QStringLiteral("Vantrelpur is not in the list of places of %1. The latitude shown was typed for "
                             "Vantrelpur, but the longitude is still that of %2 in %1. The N/S and E/W letters shown "
                             "are still those of %2 in %1.\nPlease type the longitude, N/S letter and E/W letter of "
                             "Vantrelpur; the GMT difference shown, %3, goes with them.")
                  .arg(country, QString::fromLatin1(start.from), zone));
    EXPECT_EQ(QApplication::focusWidget(), w.TextNS);
    e.NothingKept(QStringLiteral("Vantrelpur"));

    // The coordinates typed: each command takes them as typed.
    e.program.messages.shown.clear();
    TypeCoordinates(single);
    Press(e.SavePersonButton());
    Press(w.cmdAdHorCity);
    EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    EXPECT_EQ(e.Value(QStringLiteral("SELECT City || '|' || Country || '|' || printf('%03d:%02d', LatDeg, LatMT) || ' ' "
                                     "|| TextNS || ', ' || printf('%03d:%02d', LongDeg, LongMT) || ' ' || TextEW || "
                                     "', ' || GMTDIFF FROM Person WHERE Name = 'Lena Vantrel'")),
              QStringLiteral("Vantrelpur|%1|%2").arg(QString::fromLatin1(start.country), kTyped));
    EXPECT_EQ(e.Value(QStringLiteral("SELECT Country || '|' || Lat || NOSO || Longy || EaWe || GMTDIFF FROM City "
                                     "WHERE City = 'Vantrelpur'")),
              QStringLiteral("%1|01234S05607W-04.00").arg(QString::fromLatin1(start.country)));
    Press(w.cmdGenerate);
    EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(e.program.state.CurrentChart && e.program.state.CurrentChart->ZoneTime());
    EXPECT_EQ(CastAt(e.program.state.CurrentChart->Person()), QStringLiteral("Vantrelpur: 12.34 S, 56.07 W, -4"));
  }
}

// Marriage: the man's or the woman's place typed unlisted stops Generate with the place and
// whose it is named, the keyboard in that person's latitude; typed coordinates are cast.
TEST(UnlistedPlace, EachPartnersPlaceIsCastOnlyWithTheCoordinatesTyped) {
  struct Partner {
    const char* whose;
    Boxes (Entry::*boxes)() const;
    std::shared_ptr<clsPlanets> AppState::*chart;
    std::shared_ptr<clsPlanets> AppState::*other;
  };
  for (const Partner& partner : {Partner{"man", &Entry::Boy, &AppState::BoyChart, &AppState::GirlChart},
                                 Partner{"woman", &Entry::Gal, &AppState::GirlChart, &AppState::BoyChart}}) {
    SCOPED_TRACE(partner.whose);
    Entry e;
    ASSERT_TRUE(e.active);
    frmLogin& w = e.w;
    w.cmdMatch->click();
    e.program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
    const Boxes boxes = (e.*partner.boxes)();
    ASSERT_EQ(boxes.place->currentText(), QStringLiteral("Mumbai"));
    const QString before = Shown(boxes);
    TypeOver(boxes.place, QStringLiteral("Vantrelpur"));
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    const MessageSink::Message told = e.program.messages.shown[0];
    EXPECT_EQ(told.title, QStringLiteral("Chart Not Cast"));
    EXPECT_EQ(told.text, QStringLiteral("Vantrelpur, the %1's place of birth, is not in the list of places of India. "
                                        "The latitude and longitude shown, and their N/S and E/W letters, are still "
                                        "those of Mumbai in India.\nPlease type the latitude, longitude, N/S "
                                        "letter and E/W letter of Vantrelpur; the GMT difference shown, +05.30, goes "
                                        "with them.")
                             .arg(QLatin1String(partner.whose)));
    EXPECT_EQ(QApplication::focusWidget(), boxes.latitude);
    EXPECT_EQ(boxes.place->currentText(), QStringLiteral("Vantrelpur"));
    EXPECT_EQ(Shown(boxes), before);
    e.NothingKept(QStringLiteral("Vantrelpur"));

    e.program.messages.shown.clear();
    TypeCoordinates(boxes);
    Press(w.cmdGenerate);
    EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    const std::shared_ptr<clsPlanets>& chart = e.program.state.*partner.chart;
    const std::shared_ptr<clsPlanets>& other = e.program.state.*partner.other;
    ASSERT_TRUE(chart && chart->ZoneTime() && other && other->ZoneTime());
    EXPECT_EQ(CastAt(chart->Person()), QStringLiteral("Vantrelpur: 12.34 S, 56.07 W, -4"));
    EXPECT_EQ(CastAt(other->Person()), QStringLiteral("Mumbai: 28.38 N, 77.12 E, 5.5"));
  }
}

// What still fills the coordinates: a stored person, whose place the atlas need not list,
// brings its own, in both frames; a listed place typed in full is filled by Enter, and until
// then the command says so and gives the keyboard to the place.
TEST(UnlistedPlace, AStoredPersonBringsItsCoordinatesAndEnterFillsAListedPlace) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  TypeOver(w.cmbPerson, QStringLiteral("Arun Vantrel"));
  TypeOver(w.txtBDate, QStringLiteral("03021995"));
  TypeOver(w.txtBTime, QStringLiteral("1410"));
  TypeOver(w.cmbCity, QStringLiteral("Vantrelpur"));
  TypeCoordinates(e.Single());
  Press(e.SavePersonButton());
  ASSERT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Vantrelpur'")), QStringLiteral("0"));

  // Another place, completed; then the stored person, loaded by name.
  TypeAndEnter(w.cmbCity, QStringLiteral("Ujj"));
  ASSERT_EQ(Shown(e.Single()), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  TypeAndEnter(w.cmbPerson, QStringLiteral("Arun"));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Vantrelpur"));
  EXPECT_EQ(Shown(e.Single()), kTyped);

  // A listed place typed in full, without Enter.
  TypeOver(w.cmbCity, QStringLiteral("ujjain"));
  Press(w.cmdGenerate);
  ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
  EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
  EXPECT_EQ(e.program.messages.shown[0].text,
            QStringLiteral("Ujjain is listed in India. The latitude and longitude shown, and their N/S and E/W "
                           "letters, are still those of Vantrelpur in India.\nPress Enter in the Place box to fill in "
                           "those of Ujjain, or type its latitude, longitude, N/S letter, E/W letter and GMT "
                           "difference; the GMT difference shown, -04.00, is still that of Vantrelpur in India."));
  EXPECT_TRUE(QApplication::focusWidget() == w.cmbCity || QApplication::focusWidget() == w.cmbCity->lineEdit());
  e.NoChartCast();
  // Typed back to the stored place, the coordinates are its own again.
  e.program.messages.shown.clear();
  TypeOver(w.cmbCity, QStringLiteral("Vantrelpur"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.CurrentChart && e.program.state.CurrentChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.CurrentChart->Person()), QStringLiteral("Vantrelpur: 12.34 S, 56.07 W, -4"));

  e.program.main->mnuEntry_Click();
  ASSERT_TRUE(w.isVisible());
  TypeAndEnter(w.cmbCity, QStringLiteral("ujjain"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(CastAt(e.program.state.CurrentChart->Person()), QStringLiteral("Ujjain: 23.11 N, 75.47 E, 5.5"));

  // The man's frame loads the stored man with his own coordinates.
  e.program.main->mnuEntry_Click();
  w.cmdMatch->click();
  ASSERT_EQ(w.cmbBoyName->currentText(), QStringLiteral("Arun Vantrel"));
  EXPECT_EQ(w.cmbBoyPlace->currentText(), QStringLiteral("Vantrelpur"));
  EXPECT_EQ(Shown(e.Boy()), kTyped);
  TypeOver(w.cmbGalName, QStringLiteral("Mira Vantrel"));
  TypeOver(w.txtGalDate, QStringLiteral("22111996"));
  TypeOver(w.txtGalTime, QStringLiteral("0840"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.BoyChart && e.program.state.BoyChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.BoyChart->Person()), QStringLiteral("Vantrelpur: 12.34 S, 56.07 W, -4"));
}

// The program's own fill of a place's coordinates (a place picked, a place completed by Enter,
// a stored person loaded) is given for that place in its country only. Another country typed
// by hand after it leaves the place shown without coordinates: the person Save, the place Save
// and Generate each refuse, naming the place, the country the coordinates are of and the way
// out, and no row of the atlas changes (the place's row of the other country least of all).
// Once the user has typed the coordinates, each stores or casts them as typed.
TEST(CountryTypedAfterAFill, TheCoordinatesOfAPlaceStayWithItsCountry) {
  struct Case {
    const char* how;
    std::function<void(Entry&)> fill;
    const char* place;
    const char* from;   // the country it was filled in
    const char* typed;  // the country typed after
    const char* zone;   // the GMT difference typing it sets
  };
  const QString listed = QStringLiteral(
      "%1 is listed in %2. The latitude and longitude shown, and their N/S and E/W letters, are still those of %1 in "
      "%3.\nPress Enter in the Place box to fill in those of %1, or type its latitude, longitude, N/S letter and E/W "
      "letter; the GMT difference shown, %4, goes with them.");
  const QString unlisted = QStringLiteral(
      "%1 is not in the list of places of %2. The latitude and longitude shown, and their N/S and E/W letters, are "
      "still those of %1 in %3.\nPlease type the latitude, longitude, N/S letter and E/W letter of %1; the GMT "
      "difference shown, %4, goes with them.");
  const Case cases[] = {
      {"picked",
       [](Entry& e) {
         e.TypeBirth(QStringLiteral("Lena Vantrel"));
         TypeAndEnter(e.w.cmbCountry, QStringLiteral("Argentina"));
         PickWithMouse(e.w.cmbCity, QStringLiteral("Buenos Aires"));
       },
       "Buenos Aires", "Argentina", "Brazil", "-03.00"},
      {"completed by Enter",
       [](Entry& e) {
         e.TypeBirth(QStringLiteral("Lena Vantrel"));
         TypeAndEnter(e.w.cmbCountry, QStringLiteral("Argentina"));
         TypeAndEnter(e.w.cmbCity, QStringLiteral("Tilc"));
       },
       "Tilcara", "Argentina", "Bolivia", "-04.00"},
      {"a stored person loaded",
       [](Entry& e) {
         e.StorePerson(QStringLiteral("Lena Vantrel"), QStringLiteral("Ujjain"), QStringLiteral("India"));
         TypeAndEnter(e.w.cmbPerson, QStringLiteral("Lena"));
       },
       "Ujjain", "India", "Nepal", "+05.45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Entry e;
    ASSERT_TRUE(e.active);
    frmLogin& w = e.w;
    const QString place = QString::fromLatin1(c.place);
    const QString from = QString::fromLatin1(c.from);
    const QString typed = QString::fromLatin1(c.typed);
    const QString zone = QString::fromLatin1(c.zone);
    c.fill(e);
    ASSERT_EQ(w.cmbCity->currentText(), place);
    ASSERT_EQ(w.cmbCountry->currentText(), from);
    ASSERT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    const QString rows = e.CityRows(place);
    const QString fromRow = e.CityRow(place, from);
    const QString persons = e.Value(QStringLiteral("SELECT group_concat(Name || City || Country) FROM Person"));
    const bool isListed = !e.CityRow(place, typed).isEmpty();

    TypeOver(w.cmbCountry, typed);
    ASSERT_EQ(w.txtGMT->displayText(), zone);
    const QString asked = (isListed ? listed : unlisted).arg(place, typed, from, zone);
    e.EachCommandRefuses(asked, [&](const MessageSink::Message&, QWidget*) {
      QWidget* focus = QApplication::focusWidget();
      if (isListed) {
        EXPECT_TRUE(focus == w.cmbCity || focus == w.cmbCity->lineEdit());
      } else {
        EXPECT_EQ(focus, w.txtLati);
      }
      EXPECT_EQ(w.cmbCountry->currentText(), typed);
      EXPECT_EQ(e.CityRows(place), rows);
      EXPECT_EQ(e.Value(QStringLiteral("SELECT group_concat(Name || City || Country) FROM Person")), persons);
      e.NoChartCast();
    });

    // The user's own coordinates for the place: stored and cast as typed, in the country typed;
    // the place's row in its first country is as it was.
    e.program.messages.shown.clear();
    e.program.messages.answers = {MessageSink::Choice::Yes};  // the stored person replaced
    TypeCoordinates(e.Single());
    Press(e.SavePersonButton());
    Press(w.cmdAdHorCity);
    for (const MessageSink::Message& m : e.program.messages.shown) {
      EXPECT_EQ(m.title, QStringLiteral("Replace Person")) << m.text.toStdString();
    }
    EXPECT_EQ(e.Value(QStringLiteral("SELECT City || '|' || Country || '|' || printf('%03d:%02d', LatDeg, LatMT) || ' ' "
                                     "|| TextNS || ', ' || printf('%03d:%02d', LongDeg, LongMT) || ' ' || TextEW || "
                                     "', ' || GMTDIFF FROM Person")),
              QStringLiteral("%1|%2|%3").arg(place, typed, kTyped));
    EXPECT_EQ(e.CityRow(place, typed), QStringLiteral("01234S05607W-04.00"));
    EXPECT_EQ(e.CityRow(place, from), fromRow);
    QStringList before = rows.split(QStringLiteral("; "));
    before.removeIf([&typed](const QString& row) { return row.startsWith(typed + u' '); });
    QStringList after = e.CityRows(place).split(QStringLiteral("; "));
    after.removeIf([&typed](const QString& row) { return row.startsWith(typed + u' '); });
    EXPECT_EQ(after, before);
    Press(w.cmdGenerate);
    ASSERT_TRUE(e.program.state.CurrentChart && e.program.state.CurrentChart->ZoneTime());
    EXPECT_EQ(CastAt(e.program.state.CurrentChart->Person()), place + QStringLiteral(": 12.34 S, 56.07 W, -4"));
  }
}

// Marriage: Enter that completes a partner's place fills the place's own zone, as a pick does,
// and a partner's country typed after it leaves the place without coordinates or zone (the
// refusal names both at once) until Enter fills those of the place in that country.
TEST(PartnerPlace, EnterFillsThePlacesZoneAndACountryTypedAfterItLeavesNoCoordinates) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  w.cmdMatch->click();
  e.program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
  // The woman's country typed looks nothing up; her place completed by Enter.
  TypeOver(w.cmbGalCountry, QStringLiteral("Argentina"));
  TypeAndEnter(w.cmbGalPlace, QStringLiteral("Tilcara"));
  EXPECT_EQ(Shown(e.Gal()), QStringLiteral("023:35 S, 065:24 W, -03.00"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.GirlChart && e.program.state.GirlChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.GirlChart->Person()), QStringLiteral("Tilcara: 23.35 S, 65.24 W, -3"));
  // Local mean time 4 minutes a degree west of the zone's meridian, 45 degrees W: 81.6 minutes.
  EXPECT_NEAR(e.program.state.GirlChart->LTCorrection(), 81.6, 1e-6);

  e.program.main->mnuEntry_Click();
  ASSERT_TRUE(w.isVisible());
  TypeOver(w.cmbBoyCountry, QStringLiteral("Argentina"));
  TypeAndEnter(w.cmbBoyPlace, QStringLiteral("Buenos"));
  ASSERT_EQ(Shown(e.Boy()), QStringLiteral("034:37 S, 058:23 W, -03.00"));
  TypeOver(w.cmbBoyCountry, QStringLiteral("Brazil"));
  Press(w.cmdGenerate);
  ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
  EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
  EXPECT_EQ(e.program.messages.shown[0].text,
            QStringLiteral("Buenos Aires, the man's place of birth, is listed in Brazil. The latitude and longitude "
                           "shown, and their N/S and E/W letters, are still those of Buenos Aires in Argentina.\nPress "
                           "Enter in the Place box to fill in those of Buenos Aires, or type its latitude, longitude, "
                           "N/S letter, E/W letter and GMT difference; the GMT difference shown, -03.00, is still "
                           "that of Buenos Aires in Argentina."));
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == w.cmbBoyPlace || focus == w.cmbBoyPlace->lineEdit());
  e.NoChartCast();
  e.program.messages.shown.clear();
  QTest::keyClick(w.cmbBoyPlace, Qt::Key_Return);
  EXPECT_EQ(Shown(e.Boy()), QStringLiteral("007:43 S, 035:20 W, -03.00"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.BoyChart && e.program.state.BoyChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.BoyChart->Person()), QStringLiteral("Buenos Aires: 7.43 S, 35.20 W, -3"));
}

// The refusal says what the boxes hold, and asks only for what the check still needs: only the
// user's own edits count (typed or pasted, never a text the program sets, nor one undone all the
// way back to it), and what was typed before the place's name is told as such. Once both are typed for it, the place is stored
// trimmed, in the person as in the atlas.
TEST(UnlistedPlace, TheRefusalSaysWhatTheBoxesHold) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  e.TypeBirth(QStringLiteral("Lena Vantrel"));
  const auto latitude = [&w] { TypeOver(w.txtLati, QStringLiteral("01234")); };
  const auto longitude = [&w] { TypeOver(w.txtLongi, QStringLiteral("05607")); };
  // The sides typed with the name: the coordinates alone are told here.
  const auto place = [&w] {
    TypeOver(w.cmbCity, QStringLiteral("Vantrelpur"));
    TypeOver(w.TextNS, QStringLiteral("N"));
    TypeOver(w.TextEW, QStringLiteral("E"));
  };
  const QString head = QStringLiteral("Vantrelpur is not in the list of places of India. ");
  const QString both = QStringLiteral("\nPlease type the latitude and longitude of Vantrelpur; the GMT difference "
                                      "shown, +05.30, goes with them.");
  const QString onlyLatitude =
      QStringLiteral("\nPlease type the latitude of Vantrelpur; the GMT difference shown, +05.30, goes with it.");
  const QString onlyLongitude =
      QStringLiteral("\nPlease type the longitude of Vantrelpur; the GMT difference shown, +05.30, goes with it.");
  // The longitude typed, then taken back to Ujjain's by the undo key.
  const auto undone = [&w] {
    w.txtLongi->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && w.txtLongi->displayText() != QStringLiteral("075:47"); ++i) {
      QTest::keySequence(w.txtLongi, QKeySequence::Undo);
    }
    ASSERT_EQ(w.txtLongi->displayText(), QStringLiteral("075:47"));
  };
  struct Case {
    const char* name;
    std::vector<std::function<void()>> steps;
    QString boxes;
    QString asked;
    QLineEdit* focus;
  };
  const Case cases[] = {
      {"both typed before the place", {latitude, longitude, place},
       QStringLiteral("The latitude and longitude shown were typed before the place's name."), both, w.txtLati},
      {"the latitude typed before the place", {latitude, place},
       QStringLiteral("The latitude shown was typed before the place's name, and the longitude is still that of Ujjain "
                      "in India."),
       both, w.txtLati},
      {"the latitude before, the longitude after", {latitude, place, longitude},
       QStringLiteral("The latitude shown was typed before the place's name, but the longitude was typed for "
                      "Vantrelpur."),
       onlyLatitude, w.txtLati},
      {"the longitude alone after", {place, longitude},
       QStringLiteral("The latitude shown is still that of Ujjain in India, but the longitude was typed for "
                      "Vantrelpur."),
       onlyLatitude, w.txtLati},
      {"the longitude undone", {place, latitude, longitude, undone},
       QStringLiteral("The latitude shown was typed for Vantrelpur, but the longitude is still that of Ujjain in "
                      "India."),
       onlyLongitude, w.txtLongi},
      {"the longitude undone before the place", {longitude, undone, place},
       QStringLiteral("The latitude and longitude shown are still those of Ujjain in India."), both, w.txtLati},
      {"set by the program, not typed",
       {place,
        [&w] {
          w.txtLati->setText(QStringLiteral("012:34"));
          w.txtLongi->setText(QStringLiteral("056:07"));
        }},
       QStringLiteral("The latitude and longitude shown are still those of Ujjain in India."), both, w.txtLati},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypeAndEnter(w.cmbCity, QStringLiteral("Ujj"));
    ASSERT_EQ(Shown(e.Single()), QStringLiteral("023:11 N, 075:47 E, +05.30"));
    for (const auto& step : c.steps) step();
    e.program.messages.shown.clear();
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    EXPECT_EQ(e.program.messages.shown[0].text, head + c.boxes + c.asked);
    EXPECT_EQ(QApplication::focusWidget(), c.focus);
    e.NothingKept(QStringLiteral("Vantrelpur"));
  }

  // Typed and pasted after the place (with a blank after its name): given.
  e.program.messages.shown.clear();
  TypeOver(w.cmbCity, QStringLiteral("Vantrelpur "));
  TypeOver(w.TextNS, QStringLiteral("N"));
  TypeOver(w.TextEW, QStringLiteral("E"));
  latitude();
  QGuiApplication::clipboard()->setText(QStringLiteral("056:07"));
  w.txtLongi->setFocus(Qt::TabFocusReason);
  w.txtLongi->selectAll();
  QTest::keySequence(w.txtLongi, QKeySequence::Paste);
  ASSERT_EQ(w.txtLongi->displayText(), QStringLiteral("056:07"));
  Press(e.SavePersonButton());
  Press(w.cmdAdHorCity);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(e.Value(QStringLiteral("SELECT '[' || City || ']' || LatDeg || LatMT || LongDeg || LongMT FROM Person")),
            QStringLiteral("[Vantrelpur]1234567"));
  EXPECT_EQ(e.Value(QStringLiteral("SELECT '[' || City || ']' || Lat || Longy FROM City WHERE Country = 'India' AND "
                                   "City LIKE 'Vantrelpur%'")),
            QStringLiteral("[Vantrelpur]0123405607"));
}

// Where a birth record was cast, and where a stored person or City row puts a place: latitude
// and longitude as DDDMM with their sides, and the GMT difference in hours.
QString CastPlace(const clsPerson& p) {
  const auto dddmm = [](double v) {
    const int degrees = static_cast<int>(v);
    return QStringLiteral("%1%2").arg(degrees, 3, 10, QLatin1Char('0')).arg(qRound((v - degrees) * 100), 2, 10, QLatin1Char('0'));
  };
  return QStringLiteral("%1%2%3%4 %5").arg(dddmm(p.Latitude()), p.TextNS(), dddmm(p.Longitude()), p.TextEW()).arg(p.GMTDIFF().toDouble());
}
QString Hours(const QString& zone) {
  const double hours = zone.mid(1, 2).toInt() + zone.mid(4, 2).toInt() / 60.0;
  return QString::number(zone.startsWith(u'-') ? -hours : hours);
}

// Delhi shown; then a place picked from the list by mouse or by the keys, a country picked, or
// a country typed after the user's own coordinates for a new place: with the file free, held,
// or held and then let go. Generate, Save person and the place Save never cast or store a place
// at another place's coordinates or zone, and no row of the atlas changes: with the file free
// they take the listed row of the place and country shown, or the user's coordinates with the
// zone of the country shown; while the file is held they refuse, as the boxes still hold Delhi's
// values, or India's zone for a place typed in Nepal. Once it is let go, the first command makes
// the look-up kept for it before it reads the boxes, and goes as with the file free.
TEST(HeldFileAtAPick, NeverCastsOrStoresAnotherPlacesCoordinatesOrZone) {
  struct Route {
    const char* name;
    std::function<void(Entry&)> before;  // with the file free
    std::function<void(Entry&)> act;     // free, or while another program holds the file
  };
  const auto typedPlace = [](Entry& e) {
    TypeOver(e.w.cmbCity, QStringLiteral("Smalltown"));
    TypeOver(e.w.txtLati, QStringLiteral("02750"));
    TypeOver(e.w.TextNS, QStringLiteral("N"));
    TypeOver(e.w.txtLongi, QStringLiteral("08500"));
    TypeOver(e.w.TextEW, QStringLiteral("E"));
  };
  const Route routes[] = {
      {"a place picked by mouse", nullptr, [](Entry& e) { PickWithMouse(e.w.cmbCity, QStringLiteral("Abu Road")); }},
      {"a place picked by the keys", nullptr,
       [](Entry& e) {
         QComboBox* list = e.w.cmbCity;
         const int row = list->findText(QStringLiteral("Abu Road"));
         ASSERT_GT(row, 0);
         list->setFocus(Qt::TabFocusReason);
         {
           const QSignalBlocker quiet(list);
           list->setCurrentIndex(row - 1);
         }
         QTest::keyClick(list, Qt::Key_Down);
         EXPECT_EQ(list->currentText(), QStringLiteral("Abu Road"));
       }},
      {"a country picked", nullptr, [](Entry& e) { PickWithMouse(e.w.cmbCountry, QStringLiteral("Nepal")); }},
      {"a country typed", typedPlace, [](Entry& e) { TypeOver(e.w.cmbCountry, QStringLiteral("Nepal")); }},
  };
  enum class Hold { Free, Held, Released };
  for (const Route& route : routes) {
    for (const Hold hold : {Hold::Free, Hold::Held, Hold::Released}) {
      SCOPED_TRACE(std::string(route.name) + (hold == Hold::Free ? ", file free" : hold == Hold::Held ? ", file held" : ", held then let go"));
      Entry e;
      ASSERT_TRUE(e.active);
      frmLogin& w = e.w;
      e.TypeBirth(QStringLiteral("Lena Vantrel"));
      TypeAndEnter(w.cmbCity, QStringLiteral("Delhi"));
      ASSERT_EQ(Shown(e.Single()), QStringLiteral("028:39 N, 077:14 E, +05.30"));
      if (route.before) route.before(e);
      const QString rows = e.Value(QStringLiteral("SELECT count(*) FROM City"));
      const QStringList watched = {e.CityRow(QStringLiteral("Abu Road"), QStringLiteral("India")),
                                   e.CityRow(QStringLiteral("Delhi"), QStringLiteral("India")),
                                   e.CityRow(QStringLiteral("Delhi"), QStringLiteral("Nepal"))};
      const QString file = e.program.state.MainDatabase()->Path();
      {
        std::optional<HeldFile> held;
        if (hold != Hold::Free) held.emplace(file);
        route.act(e);
      }
      QString place;
      QString country;
      QString expected;
      QString castExpected;
      // What the place and country shown stand at: their listed row, else the user's values with
      // the country's zone; nothing while the file is held. Read as a command found the boxes.
      const auto stand = [&] {
        place = w.cmbCity->currentText();
        country = w.cmbCountry->currentText();
        expected = e.CityRow(place, country);
        if (expected.isEmpty()) {
          expected = QStringLiteral("02750N08500E") +
                     e.Value(QStringLiteral("SELECT GMTDIF FROM Country WHERE Name = ?"), {country});
        }
        castExpected = expected.left(12) + u' ' + Hours(expected.mid(12));
      };
      const std::pair<const char*, QWidget*> commands[] = {
          {"Chart Not Cast", w.cmdGenerate}, {"Person Not Saved", e.SavePersonButton()}, {"Place Not Saved", w.cmdAdHorCity}};
      for (const auto& [title, button] : commands) {
        SCOPED_TRACE(title);
        e.program.messages.shown.clear();
        {
          std::optional<HeldFile> held;
          std::optional<WaitCounter> waits;
          if (hold == Hold::Held) {
            held.emplace(file);
            waits.emplace(*e.program.state.MainDatabase());
          }
          Press(button);
          // The place Save, a write, waits its bounded time once at most.
          if (waits) {
            EXPECT_LE(waits->Waits(), button == w.cmdAdHorCity ? 1 : 0);
          }
        }
        stand();
        if (hold == Hold::Held) {
          ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
          EXPECT_EQ(e.program.messages.shown[0].title, QString::fromLatin1(title));
          EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM Person")), QStringLiteral("0"));
          e.NoChartCast();
        } else {
          EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
          if (button == w.cmdGenerate) {
            ASSERT_TRUE(e.program.state.CurrentChart && e.program.state.CurrentChart->ZoneTime());
            EXPECT_EQ(e.program.state.CurrentChart->Person().PLOB(), place);
            EXPECT_EQ(CastPlace(e.program.state.CurrentChart->Person()), castExpected);
            e.program.main->mnuEntry_Click();
            ASSERT_TRUE(w.isVisible());
          } else if (button == w.cmdAdHorCity) {
            EXPECT_EQ(e.CityRow(place, country), expected);
          } else {
            EXPECT_EQ(e.Value(QStringLiteral("SELECT City || '|' || Country || '|' || printf('%03d%02d', LatDeg, LatMT) "
                                             "|| TextNS || printf('%03d%02d', LongDeg, LongMT) || TextEW || GMTDIFF "
                                             "FROM Person")),
                      place + u'|' + country + u'|' + expected);
          }
        }
        // No listed row moved; only the place Save of the user's own place adds its row.
        EXPECT_EQ((QStringList{e.CityRow(QStringLiteral("Abu Road"), QStringLiteral("India")),
                               e.CityRow(QStringLiteral("Delhi"), QStringLiteral("India")),
                               e.CityRow(QStringLiteral("Delhi"), QStringLiteral("Nepal"))}),
                  watched);
        const bool added = hold != Hold::Held && route.before && button == w.cmdAdHorCity;
        if (!added) {
          EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")), rows);
        }
      }
    }
  }
}

// A start on a stored person of Argentina: the place list offers Argentina's places, and an
// entry picked from it is that row, in the single frame and in both partners' columns. A place
// two countries list is taken from the list of the country shown.
TEST(PlaceList, OffersThePlacesOfTheCountryShownAndAnEntryPickedIsThatRow) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  e.StorePerson(QStringLiteral("Ana Vantrel"), QStringLiteral("Buenos Aires"), QStringLiteral("Argentina"), 2);
  e.StorePerson(QStringLiteral("Bruno Vantrel"), QStringLiteral("Buenos Aires"), QStringLiteral("Argentina"), 1);
  e.Reopen();
  ASSERT_EQ(w.cmbPerson->currentText(), QStringLiteral("Ana Vantrel"));
  ASSERT_EQ(w.cmbCountry->currentText(), QStringLiteral("Argentina"));
  EXPECT_EQ(w.cmbCity->findText(QStringLiteral("Abohar")), -1);
  PickWithMouse(w.cmbCity, QStringLiteral("Tilcara"));
  EXPECT_EQ(Shown(e.Single()), QStringLiteral("023:35 S, 065:24 W, -03.00"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Argentina"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.CurrentChart && e.program.state.CurrentChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.CurrentChart->Person()), QStringLiteral("Tilcara: 23.35 S, 65.24 W, -3"));

  // Buenos Aires of Brazil, from Brazil's list.
  e.program.main->mnuEntry_Click();
  PickWithMouse(w.cmbCountry, QStringLiteral("Brazil"));
  PickWithMouse(w.cmbCity, QStringLiteral("Buenos Aires"));
  EXPECT_EQ(Shown(e.Single()), QStringLiteral("007:43 S, 035:20 W, -03.00"));
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("Brazil"));

  // Both partners: the stored man and woman shown, each column's list Argentina's. A man's
  // place listed in his country is found.
  w.cmdMatch->click();
  ASSERT_EQ(w.cmbBoyName->currentText(), QStringLiteral("Bruno Vantrel"));
  ASSERT_EQ(w.cmbGalName->currentText(), QStringLiteral("Ana Vantrel"));
  e.program.messages.shown.clear();
  w.SelectListEntry(w.cmbBoyName, w.cmbBoyName->findText(QStringLiteral("Bruno Vantrel")));
  EXPECT_EQ(w.lblHints->text(), QStringLiteral("If the City is Buenos Aires, Press 'Enter' to update automatically."));
  PickWithMouse(w.cmbBoyPlace, QStringLiteral("Tilcara"));
  PickWithMouse(w.cmbGalPlace, QStringLiteral("Ushuaia"));
  EXPECT_EQ(Shown(e.Boy()), QStringLiteral("023:35 S, 065:24 W, -03.00"));
  Press(w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  ASSERT_TRUE(e.program.state.BoyChart && e.program.state.BoyChart->ZoneTime());
  EXPECT_EQ(CastAt(e.program.state.BoyChart->Person()), QStringLiteral("Tilcara: 23.35 S, 65.24 W, -3"));
  ASSERT_TRUE(e.program.state.GirlChart && e.program.state.GirlChart->ZoneTime());
  EXPECT_EQ(e.program.state.GirlChart->Person().PLOB() + u' ' + CastPlace(e.program.state.GirlChart->Person()),
            QStringLiteral("Ushuaia ") + e.CityRow(QStringLiteral("Ushuaia"), QStringLiteral("Argentina")).left(12) +
                QStringLiteral(" -3"));
}

// The country box: a person is stored with a country (an emptied box is refused in words), a
// country typed in other letters is shown, stored and cast as the atlas spells it, and Down
// steps from the entry the box shows.
TEST(CountryBox, APersonIsStoredWithItsCountryAsListedAndTheArrowsStepFromTheEntryShown) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  e.TypeBirth(QStringLiteral("Lena Vantrel"));
  TypeAndEnter(w.cmbCity, QStringLiteral("Ujj"));
  TypeOver(w.cmbCountry, QString());
  w.cmbCountry->lineEdit()->clear();
  // Save person and Save to File refuse it in the same words (no file is asked for).
  for (const auto& [key, title] : {std::pair{"Save", "Person Not Saved"}, std::pair{"SaveFile", "Person Not Saved To File"}}) {
    SCOPED_TRACE(key);
    e.program.messages.shown.clear();
    Press(e.ToolButton(key));
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    EXPECT_EQ(e.program.messages.shown[0].title, QString::fromLatin1(title));
    EXPECT_EQ(e.program.messages.shown[0].text,
              QStringLiteral("No country is given, so the person was not saved. Please choose the country of birth "
                             "from the Country list first."));
    EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM Person")), QStringLiteral("0"));
    EXPECT_EQ(e.program.files.asked, QStringList());
  }

  e.program.messages.shown.clear();
  TypeOver(w.cmbCountry, QStringLiteral("india"));
  Press(e.SavePersonButton());
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(w.cmbCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(e.Value(QStringLiteral("SELECT Country FROM Person")), QStringLiteral("India"));

  // Argentina picked, Brazil typed over it: Down gives the entry after Brazil.
  PickWithMouse(w.cmbCountry, QStringLiteral("Argentina"));
  TypeOver(w.cmbCountry, QStringLiteral("Brazil"));
  QStringList countries;
  for (int i = 0; i < w.cmbCountry->count(); ++i) countries << w.cmbCountry->itemText(i);
  QTest::keyClick(w.cmbCountry, Qt::Key_Down);
  EXPECT_EQ(w.cmbCountry->currentText(), countries.value(countries.indexOf(QStringLiteral("Brazil")) + 1));

  // The country renamed in Options, and back: the box and the hint name it as it is called now.
  TypeOver(w.cmbCountry, QStringLiteral("Nepal"));
  Atlas& atlas = *e.program.state.MainAtlas();
  const std::optional<Atlas::Country> nepal = atlas.CountryNamed(QStringLiteral("Nepal"));
  ASSERT_TRUE(nepal);
  for (const auto& [from, to] : {std::pair{"Nepal", "Nepal Kingdom"}, std::pair{"Nepal Kingdom", "Nepal"}}) {
    SCOPED_TRACE(to);
    ASSERT_TRUE(atlas.ChangeCountry({nepal->key, QString::fromLatin1(from), {}}, QString::fromLatin1(to), nepal->zone));
    EXPECT_EQ(w.cmbCountry->currentText(), QString::fromLatin1(to));
    EXPECT_EQ(w.lblHints->text(),
              QStringLiteral("If the country is %1, Press 'Enter' to update automatically.").arg(QLatin1String(to)));
  }
}


// A frame of the entry screen whose place is cast: its mode, its boxes, its country box, the
// chart Generate casts for it, and how a refusal names whose place it is.
struct Frame {
  const char* name;
  QRadioButton* frmLogin::*mode;
  Boxes (Entry::*boxes)() const;
  QComboBox* frmLogin::*country;
  std::shared_ptr<clsPlanets> AppState::*chart;
  const char* of;
};
const Frame kFrames[] = {
    {"Horoscope", &frmLogin::cmdHoroscope, &Entry::Single, &frmLogin::cmbCountry, &AppState::CurrentChart, ""},
    {"Varshaphala", &frmLogin::cmdVarshaphala, &Entry::Single, &frmLogin::cmbCountry, &AppState::CurrentChart, ""},
    {"the man", &frmLogin::cmdMatch, &Entry::Boy, &frmLogin::cmbBoyCountry, &AppState::BoyChart,
     ", the man's place of birth,"},
    {"the woman", &frmLogin::cmdMatch, &Entry::Gal, &frmLogin::cmbGalCountry, &AppState::GirlChart,
     ", the woman's place of birth,"},
};
// The frame's mode chosen, with a birth's name, date and time typed (both partners' for a couple).
void OpenFrame(Entry& e, const Frame& frame) {
  (e.w.*frame.mode)->click();
  if (frame.mode == &frmLogin::cmdMatch) {
    e.program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
  } else {
    e.TypeBirth(QStringLiteral("Lena Vantrel"));
  }
}

// Runs `step` in each frame, on a fresh start with the frame's birth typed.
void InEachFrame(const std::function<void(Entry& e, const Frame& frame, const Boxes& boxes, bool single)>& step) {
  for (const Frame& frame : kFrames) {
    SCOPED_TRACE(frame.name);
    Entry e;
    ASSERT_TRUE(e.active);
    OpenFrame(e, frame);
    const Boxes boxes = (e.*frame.boxes)();
    step(e, frame, boxes, boxes.place == e.w.cmbCity);
  }
}

// Generate pressed: no word, and the chart cast at the place as `at` says (CastAt).
void GeneratesAt(Entry& e, std::shared_ptr<clsPlanets> AppState::*chart, const QString& at) {
  e.program.messages.shown.clear();
  Press(e.w.cmdGenerate);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  const std::shared_ptr<clsPlanets>& cast = e.program.state.*chart;
  ASSERT_TRUE(cast && cast->ZoneTime());
  EXPECT_EQ(CastAt(cast->Person()), at);
}

// A listed place brings its own GMT difference, the one its row lists, however it is shown:
// completed by Enter, picked from the list, or its country typed again after the pick; in the
// Horoscope and Varshaphala frame and in each partner's column. Places of a country of several
// zones whose row lists another zone than the country's, and an Indian place beside them.
// Generate casts the chart at it, and the place Save beside the single frame's place leaves the
// row as it was.
TEST(ListedPlace, BringsItsOwnZoneOnEveryRoadAndThePlaceSaveLeavesItsRow) {
  struct Place {
    const char* name;
    const char* country;
    const char* zone;         // the row's own
    const char* countryZone;  // the country's, which the place must not take
  };
  const Place places[] = {
      {"Seattle", "United States", "-08.00", "-05.00"},
      {"Vancouver", "Canada", "-08.00", "-05.00"},
      {"Novosibirsk", "Russian Federation", "+07.00", "+03.00"},
      {"Manaus", "Brazil", "-04.00", "-03.00"},
      {"Ujjain", "India", "+05.30", "+05.30"},
  };
  enum class Road { Enter, Pick, CountryAgain };
  const std::pair<Road, const char*> roads[] = {
      {Road::Enter, "completed by Enter"}, {Road::Pick, "picked"}, {Road::CountryAgain, "its country typed again"}};
  InEachFrame([&](Entry& e, const Frame& frame, const Boxes& boxes, bool single) {
    frmLogin& w = e.w;
    QComboBox* country = w.*frame.country;
    for (const auto& [road, how] : roads) {
      for (const Place& place : places) {
        SCOPED_TRACE(std::string(place.name) + ", " + how);
        const QString name = QString::fromLatin1(place.name);
        const QString countryName = QString::fromLatin1(place.country);
        const QString row = e.CityRow(name, countryName);
        ASSERT_EQ(row.mid(12), QString::fromLatin1(place.zone));
        ASSERT_EQ(e.Value(QStringLiteral("SELECT GMTDIF FROM Country WHERE Name = ?"), {countryName}),
                  QString::fromLatin1(place.countryZone));
        const QString cities = e.Value(QStringLiteral("SELECT count(*) FROM City"));
        // The country as the user gives it: completed by Enter in the single frame, typed in a
        // partner's (whose country box looks nothing up).
        if (single) {
          TypeAndEnter(country, countryName);
        } else {
          TypeOver(country, countryName);
        }
        if (road == Road::Enter) {
          TypeAndEnter(boxes.place, name);
        } else {
          PickWithMouse(boxes.place, name);
        }
        if (road == Road::CountryAgain) TypeOver(country, countryName);
        ASSERT_EQ(boxes.place->currentText(), name);
        EXPECT_EQ(Shown(boxes), EntryRules::CoordinateText(row.left(5)) + u' ' + row.mid(5, 1) + QStringLiteral(", ") +
                                    EntryRules::CoordinateText(row.mid(6, 5)) + u' ' + row.mid(11, 1) +
                                    QStringLiteral(", ") + QString::fromLatin1(place.zone));

        e.program.messages.shown.clear();
        Press(w.cmdGenerate);
        EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
        const std::shared_ptr<clsPlanets>& chart = e.program.state.*frame.chart;
        ASSERT_TRUE(chart && chart->ZoneTime());
        EXPECT_EQ(chart->Person().PLOB() + u' ' + CastPlace(chart->Person()),
                  name + u' ' + row.left(12) + u' ' + Hours(QString::fromLatin1(place.zone)));
        e.program.main->mnuEntry_Click();
        ASSERT_TRUE(w.isVisible());

        if (single) {
          Press(w.cmdAdHorCity);
          EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
          EXPECT_EQ(e.CityRow(name, countryName), row);
          EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")), cities);
        }
      }
    }
  });
}

// The place Save writes a listed row only with what the user typed for it: a stored person's
// own values (here a Seattle birth kept at its country's zone, south of the equator) never
// overwrite the row, and a latitude or an E/W letter the user types corrects that alone.
TEST(ListedPlace, ThePlaceSaveWritesOnlyWhatTheUserTyped) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  const QString row = e.CityRow(QStringLiteral("Seattle"), QStringLiteral("United States"));
  ASSERT_EQ(row, QStringLiteral("04736N12220W-08.00"));
  e.StorePerson(QStringLiteral("Lena Vantrel"), QStringLiteral("Seattle"), QStringLiteral("United States"));
  e.program.state.MainDatabase()->Execute(
      QStringLiteral("UPDATE Person SET GMTDIFF = '-05.00', LatMT = 30, TextNS = 'S'"));
  TypeAndEnter(w.cmbPerson, QStringLiteral("Lena"));
  ASSERT_EQ(Shown(e.Single()), QStringLiteral("047:30 S, 122:20 W, -05.00"));
  Press(w.cmdAdHorCity);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(e.CityRow(QStringLiteral("Seattle"), QStringLiteral("United States")), row);

  TypeOver(w.txtLati, QStringLiteral("04737"));
  Press(w.cmdAdHorCity);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(e.CityRow(QStringLiteral("Seattle"), QStringLiteral("United States")), QStringLiteral("04737N12220W-08.00"));

  TypeOver(w.TextEW, QStringLiteral("e"));
  Press(w.cmdAdHorCity);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(e.CityRow(QStringLiteral("Seattle"), QStringLiteral("United States")), QStringLiteral("04737N12220E-08.00"));
}

// What the user's keys put in a box is the user's value, whatever it equals: a zone or a
// coordinate the program wrote for another place or country, typed for the place and country
// shown, is taken. Each refusal before names every box still holding another place's or
// country's value; once the user has typed them, the chart is cast at them.
TEST(TypedValue, EqualToAnotherPlacesOrCountrysIsTakenOnceTyped) {
  struct Case {
    const char* name;
    bool couple;
    std::function<void(Entry&)> before;
    QString refused;
    std::function<void(Entry&)> typed;
    std::shared_ptr<clsPlanets> AppState::*chart;
    const char* cast;
  };
  const auto typeAt = [](QLineEdit* latitude, QLineEdit* longitude, const char* lat, const char* lon) {
    TypeOver(latitude, QString::fromLatin1(lat));
    TypeOver(longitude, QString::fromLatin1(lon));
  };
  // The side letters, typed: equal to those of the place before, and taken once typed.
  const auto typeSides = [](QLineEdit* ns, QLineEdit* ew, const char* northSouth, const char* eastWest) {
    TypeOver(ns, QString::fromLatin1(northSouth));
    TypeOver(ew, QString::fromLatin1(eastWest));
  };
  const Case cases[] = {
      {"the woman's place in Sri Lanka after India", true,
       [](Entry& e) {
         TypeOver(e.w.cmbGalCountry, QStringLiteral("Sri Lanka"));
         TypeOver(e.w.cmbGalPlace, QStringLiteral("Vantrelpur"));
       },
       QStringLiteral("Vantrelpur, the woman's place of birth, is not in the list of places of Sri Lanka. The latitude "
                      "and longitude shown, and their N/S and E/W letters, are still those of Mumbai in India."
                      "\nPlease type the latitude, longitude, N/S letter, E/W letter and GMT difference of "
                      "Vantrelpur; the GMT difference shown, +05.30, is still that of Mumbai in India."),
       [typeAt, typeSides](Entry& e) {
         typeAt(e.w.txtGalLatti, e.w.txtGalLongi, "00656", "07951");
         typeSides(e.w.txtGalNS, e.w.txtGalEW, "N", "E");
         TypeOver(e.w.txtGalGMT, QStringLiteral("+0530"));
       },
       &AppState::GirlChart, "Vantrelpur: 6.56 N, 79.51 E, 5.5"},
      {"the man's place in Brazil after Argentina", true,
       [typeAt](Entry& e) {
         TypeOver(e.w.cmbBoyCountry, QStringLiteral("Argentina"));
         TypeAndEnter(e.w.cmbBoyPlace, QStringLiteral("Buenos Aires"));
         TypeOver(e.w.cmbBoyCountry, QStringLiteral("Brazil"));
         TypeOver(e.w.cmbBoyPlace, QStringLiteral("Vantrelville"));
         typeAt(e.w.txtBoyLatti, e.w.txtBoyLongi, "01234", "05607");
         TypeOver(e.w.txtBoyNS, QStringLiteral("S"));
         TypeOver(e.w.txtBoyEW, QStringLiteral("W"));
       },
       QStringLiteral("Vantrelville, the man's place of birth, is given in Brazil, but the GMT difference shown, "
                      "-03.00, is still that of Buenos Aires in Argentina.\nPlease type the GMT difference of "
                      "Vantrelville in Brazil."),
       [](Entry& e) { TypeOver(e.w.txtBoyGMT, QStringLiteral("-0300")); }, &AppState::BoyChart,
       "Vantrelville: 12.34 S, 56.07 W, -3"},
      {"a second unlisted place at the coordinates typed for the one before", false,
       [](Entry& e) {
         TypeOver(e.w.cmbCity, QStringLiteral("Testville Aq"));
         TypeCoordinates(e.Single());
         Press(e.w.cmdAdHorCity);
         TypeOver(e.w.cmbCity, QStringLiteral("Testville Bq"));
       },
       QStringLiteral("Testville Bq is not in the list of places of India. The latitude and longitude shown, and their "
                      "N/S and E/W letters, are still those of Testville Aq in India.\nPlease type the latitude, "
                      "longitude, N/S letter, E/W letter and GMT difference of Testville Bq; the GMT difference shown, "
                      "-04.00, is still that of Testville Aq in India."),
       [typeAt, typeSides](Entry& e) {
         typeAt(e.w.txtLati, e.w.txtLongi, "01234", "05607");
         typeSides(e.w.TextNS, e.w.TextEW, "S", "W");
         TypeOver(e.w.txtGMT, QStringLiteral("-0400"));
       },
       &AppState::CurrentChart,
       "Testville Bq: 12.34 S, 56.07 W, -4"},
      {"a birth at Ujjain's longitude", false,
       [](Entry& e) {
         TypeAndEnter(e.w.cmbCity, QStringLiteral("Ujj"));
         TypeOver(e.w.cmbCity, QStringLiteral("Vantrelpur"));
       },
       QStringLiteral("Vantrelpur is not in the list of places of India. The latitude and longitude shown, and their "
                      "N/S and E/W letters, are still those of Ujjain in India.\nPlease type the latitude, longitude, "
                      "N/S letter and E/W letter of Vantrelpur; the GMT difference shown, +05.30, goes with them."),
       [typeAt, typeSides](Entry& e) {
         typeAt(e.w.txtLati, e.w.txtLongi, "02300", "07547");
         typeSides(e.w.TextNS, e.w.TextEW, "N", "E");
       },
       &AppState::CurrentChart,
       "Vantrelpur: 23.00 N, 75.47 E, 5.5"},
      // Let go before Generate, which makes the look-up kept for it first: the refusal is of the
      // zone that look-up writes, never of India's, shown before.
      {"a country begun while another program holds the file", false,
       [typeAt, typeSides](Entry& e) {
         TypeOver(e.w.cmbCity, QStringLiteral("Smalltown"));
         typeAt(e.w.txtLati, e.w.txtLongi, "02742", "08520");
         typeSides(e.w.TextNS, e.w.TextEW, "N", "E");
         const HeldFile held(e.program.state.MainDatabase()->Path());
         TypeOver(e.w.cmbCountry, QStringLiteral("Nep"));
       },
       QStringLiteral("Smalltown is given in Nep, but the GMT difference shown, +05.45, is that of Nepal, whose name "
                      "Nep only begins.\nPlease type Nepal in full in the Country box, or type the GMT difference of "
                      "Smalltown in Nep."),
       [](Entry& e) { TypeOver(e.w.cmbCountry, QStringLiteral("Nepal")); }, &AppState::CurrentChart,
       "Smalltown: 27.42 N, 85.20 E, 5.75"},
      {"a country's name only begun", false,
       [typeAt, typeSides](Entry& e) {
         TypeOver(e.w.cmbCity, QStringLiteral("Smalltown"));
         typeAt(e.w.txtLati, e.w.txtLongi, "02742", "08520");
         typeSides(e.w.TextNS, e.w.TextEW, "N", "E");
         TypeOver(e.w.cmbCountry, QStringLiteral("Nep"));
       },
       QStringLiteral("Smalltown is given in Nep, but the GMT difference shown, +05.45, is that of Nepal, whose name "
                      "Nep only begins.\nPlease type Nepal in full in the Country box, or type the GMT difference of "
                      "Smalltown in Nep."),
       [](Entry& e) { TypeOver(e.w.cmbCountry, QStringLiteral("Nepal")); }, &AppState::CurrentChart,
       "Smalltown: 27.42 N, 85.20 E, 5.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entry e;
    ASSERT_TRUE(e.active);
    frmLogin& w = e.w;
    if (c.couple) {
      w.cmdMatch->click();
      e.program.EnterCouple(QDateTime(QDate(1985, 4, 10), QTime(6, 15)), QDateTime(QDate(1988, 11, 22), QTime(8, 40)));
    } else {
      e.TypeBirth(QStringLiteral("Lena Vantrel"));
    }
    c.before(e);
    // Refused the same however often it is tried, until the user types the values asked for.
    for (int attempt = 0; attempt < 2; ++attempt) {
      e.program.messages.shown.clear();
      Press(w.cmdGenerate);
      ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
      EXPECT_EQ(e.program.messages.shown[0].text, c.refused);
      e.NoChartCast();
    }
    e.program.messages.shown.clear();
    c.typed(e);
    if (!c.couple) {
      Press(e.SavePersonButton());
      EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    }
    Press(w.cmdGenerate);
    EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    const std::shared_ptr<clsPlanets>& chart = e.program.state.*c.chart;
    ASSERT_TRUE(chart && chart->ZoneTime());
    EXPECT_EQ(CastAt(chart->Person()), QString::fromLatin1(c.cast));
    if (!c.couple) {
      EXPECT_EQ(e.Value(QStringLiteral("SELECT City || ' ' || Country || ' ' || GMTDIFF FROM Person")),
                chart->Person().PLOB() + u' ' + w.cmbCountry->currentText() + u' ' + w.txtGMT->displayText());
    }
  }
}

// A place shown, then another country typed (or the country box emptied) and a place of it
// with its latitude and longitude typed; the letters and the zone the boxes then hold.
struct Move {
  const char* name;
  const char* fromCountry;
  const char* fromPlace;
  const char* toCountry;  // empty: the country box emptied
  const char* place;
  bool listed;  // in the country typed
  const char* latitude;
  const char* ns;  // in either case
  const char* longitude;
  const char* ew;
  const char* zone;
  // How the single frame's zone is told (its country typed writes one): nothing while it is the
  // one zone of the country typed, given for the place.
  const char* singleZone;
  const char* cast;  // CastAt, after the name
  const char* row;   // the place Save's row
};
const Move kMoves[] = {
    {"Seattle, then an unlisted place of Sri Lanka", "United States", "Seattle", "Sri Lanka", "Wattala Town", false,
     "00655", "n", "07951", "e", "+0530", nullptr, "6.55 N, 79.51 E, 5.5", "00655N07951E+05.30"},
    {"Tokyo, then an unlisted place of Chile", "Japan", "Tokyo", "Chile", "Vantrel Alto", false, "03327", "S", "07040",
     "W", "-0400",
     "the GMT difference shown, -04.00, is the one listed for Chile as a whole, whose places lie in several zones",
     "33.27 S, 70.40 W, -4", "03327S07040W-04.00"},
    {"Perth, then an unlisted place of Brazil", "Australia", "Perth", "Brazil", "Vantrel Verde", false, "02333", "S",
     "04637", "W", "-0300",
     "the GMT difference shown, -03.00, is the one listed for Brazil as a whole, whose places lie in several zones",
     "23.33 S, 46.37 W, -3", "02333S04637W-03.00"},
    {"Sao Paulo, then Istanbul", "Brazil", "Sao Paulo", "Turkiye", "Istanbul", true, "04101", "N", "02857", "E",
     "+0300", nullptr, "41.01 N, 28.57 E, 3", "04101N02857E+03.00"},
    {"Delhi, then the country emptied and Kathmandu", "India", "Delhi", "", "Kathmandu", false, "02743", "N", "08519",
     "E", "+0545", "the GMT difference shown, +05.30, is still that of Delhi in India", "27.43 N, 85.19 E, 5.75",
     nullptr},
};

// Each of the latitude, longitude, N/S, E/W and GMT difference boxes counts for the place shown
// only when the program wrote it for that place, or the user typed it since the place's name was
// last set; in a country of several zones a listed place's zone counts for that place alone, and
// a country's one zone only while the Country box names it. A listed place shown, then another
// listed place typed without Enter, a place not listed, or the name typed back after another;
// the coordinates typed before or after the name, the zone typed or not; a place of another
// hemisphere or of no country named with the letters left (kMoves); in every frame. Generate
// casts at the values typed only when all are given for the place shown; else it is refused,
// naming the GMT difference and the letters with every other box still to type and never saying
// that another place's zone goes with them. The place Save beside the single frame writes the
// rows so, and no other row.
TEST(PlaceSources, CastOrRefusedAsEachBoxsSourceSays) {
  struct Listed {
    const char* place;
    const char* country;
    const char* other;  // another listed place of the country, in another zone
  };
  const Listed shownPlaces[] = {{"Seattle", "United States", "Chicago"}, {"Ciudad Juarez", "Mexico", "Tijuana"}};
  enum class Named { OtherListed, Unlisted, Back };
  int unlisted = 0;
  InEachFrame([&](Entry& e, const Frame& frame, const Boxes& b, bool single) {
    frmLogin& w = e.w;
    QComboBox* countryBox = w.*frame.country;
    for (const Listed& listed : shownPlaces) {
      for (const Named named : {Named::OtherListed, Named::Unlisted, Named::Back}) {
        for (const bool coordinatesFirst : {false, true}) {
          for (const bool zoneTyped : {false, true}) {
            const QString place = QString::fromLatin1(listed.place);
            const QString country = QString::fromLatin1(listed.country);
            const QString name = named == Named::OtherListed ? QString::fromLatin1(listed.other)
                                 : named == Named::Back      ? place
                                                             : QStringLiteral("Vantrelton %1%2")
                                                                   .arg(QChar(u'A' + unlisted / 26))
                                                                   .arg(QChar(u'A' + unlisted % 26));
            if (named == Named::Unlisted) ++unlisted;
            SCOPED_TRACE(QStringLiteral("%1 shown, %2 typed; coordinates %3 the name, zone %4")
                             .arg(place, name, coordinatesFirst ? QStringLiteral("before") : QStringLiteral("after"),
                                  zoneTyped ? QStringLiteral("typed") : QStringLiteral("not typed"))
                             .toStdString());
            // The listed place, as a user shows it.
            if (single) {
              TypeAndEnter(countryBox, country);
            } else {
              TypeOver(countryBox, country);
            }
            TypeAndEnter(b.place, place);
            const QString placeRow = e.CityRow(place, country);
            const QString zone = placeRow.mid(12);
            ASSERT_EQ(b.zone->displayText(), zone);
            const QString nameRow = e.CityRow(name, country);
            const QString cities = e.Value(QStringLiteral("SELECT count(*) FROM City"));

            const auto typeValues = [&] {
              TypeOver(b.latitude, QStringLiteral("03100"));
              TypeOver(b.ns, QStringLiteral("N"));
              TypeOver(b.longitude, QStringLiteral("09700"));
              TypeOver(b.ew, QStringLiteral("W"));
              if (zoneTyped) TypeOver(b.zone, QStringLiteral("-0600"));
            };
            if (named == Named::Back) TypeOver(b.place, QStringLiteral("Vantrelville"));
            if (coordinatesFirst) typeValues();
            TypeOver(b.place, named == Named::Back ? QStringLiteral("Vantrelville") : name);
            if (!coordinatesFirst) typeValues();
            if (named == Named::Back) TypeOver(b.place, place);

            // What the rule asks for.
            const bool coordinatesGiven = named != Named::Back && !coordinatesFirst;
            const bool zoneGiven = zoneTyped ? coordinatesGiven : named == Named::Back;
            const QString of = QString::fromLatin1(frame.of);
            QString asked;
            if (coordinatesGiven && !zoneGiven) {
              asked = QStringLiteral("%1%2 is given in %3, but the GMT difference shown, %4, is still that of %5 in "
                                     "%3.\nPlease type the GMT difference of %1 in %3.")
                          .arg(name, of, country, zone, place);
            } else if (!coordinatesGiven) {
              const QString zoneWords =
                  zoneGiven   ? QStringLiteral("the GMT difference shown, %1, goes with them").arg(zone)
                  : zoneTyped ? QStringLiteral("the GMT difference shown, -06.00, was typed before the place's name")
                              : QStringLiteral("the GMT difference shown, %1, is still that of %2 in %3").arg(zone, place, country);
              const QString needed = zoneGiven
                                         ? QStringLiteral("latitude, longitude, N/S letter and E/W letter")
                                         : QStringLiteral("latitude, longitude, N/S letter, E/W letter and GMT difference");
              const QString boxes = QStringLiteral(
                  "The latitude and longitude shown, and their N/S and E/W letters, were typed before the place's name.");
              asked = named == Named::Unlisted
                          ? QStringLiteral("%1%2 is not in the list of places of %3. %4\nPlease type the %5 of %1; %6.")
                                .arg(name, of, country, boxes, needed, zoneWords)
                          : QStringLiteral("%1%2 is listed in %3. %4\nPress Enter in the Place box to fill in those of "
                                           "%1, or type its %5; %6.")
                                .arg(name, of, country, boxes, needed, zoneWords);
            }

            if (asked.isEmpty()) {
              GeneratesAt(e, frame.chart, name + QStringLiteral(": 31.00 N, 97.00 W, -6"));
              e.program.main->mnuEntry_Click();
              ASSERT_TRUE(w.isVisible());
            } else {
              e.program.messages.shown.clear();
              Press(w.cmdGenerate);
              ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
              EXPECT_EQ(e.program.messages.shown[0].text, asked);
              EXPECT_FALSE(e.program.messages.shown[0].text.contains(QStringLiteral("goes with")) && !zoneGiven);
              e.NoChartCast();
            }

            if (!single) continue;
            // The place Save: the values typed for the place shown, or nothing.
            e.program.messages.shown.clear();
            Press(w.cmdAdHorCity);
            EXPECT_EQ(e.program.messages.shown.size(), asked.isEmpty() ? 0 : 1) << e.Titles().toStdString();
            if (asked.isEmpty()) {
              EXPECT_EQ(e.CityRow(name, country), QStringLiteral("03100N09700W-06.00"));
              EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")),
                        named == Named::Unlisted ? QString::number(cities.toInt() + 1) : cities);
            } else {
              EXPECT_EQ(e.CityRow(name, country), nameRow);
              EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")), cities);
            }
            EXPECT_EQ(e.CityRow(place, country), placeRow);
          }
        }
      }
    }

    // A place of another hemisphere, or of no country named, after a listed place: its
    // coordinates typed and the letters left, which are still the place before's. Refused
    // naming the letters (and the zone, where it is not the place's), then refused for the zone
    // alone where it is still not given, then cast once each is typed.
    for (const Move& move : kMoves) {
      SCOPED_TRACE(move.name);
      const QString name = QString::fromUtf8(move.place);
      const QString from = QString::fromLatin1(move.fromPlace);
      const QString fromCountry = QString::fromLatin1(move.fromCountry);
      const QString country = QString::fromLatin1(move.toCountry);
      if (single) {
        TypeAndEnter(countryBox, fromCountry);
      } else {
        TypeOver(countryBox, fromCountry);
      }
      TypeAndEnter(b.place, from);
      const QString fromZone = b.zone->displayText();
      if (country.isEmpty()) {
        TypeOver(countryBox, QString());
        QTest::keyClick(countryBox, Qt::Key_Delete);
        ASSERT_EQ(countryBox->currentText(), QString());
      } else {
        TypeOver(countryBox, country);
      }
      TypeOver(b.place, name);
      TypeOver(b.latitude, QString::fromLatin1(move.latitude));
      TypeOver(b.longitude, QString::fromLatin1(move.longitude));
      const QString cities = e.Value(QStringLiteral("SELECT count(*) FROM City"));
      const QString nameRow = e.CityRow(name, country);
      const QString shownZone = b.zone->displayText();

      const QString of = QString::fromLatin1(frame.of);
      // The zone shown: the country's one zone (given), the country's as a whole, or the place
      // before's own, which a partner's country typed never replaces.
      const QString zoneWords = single && move.singleZone ? QString::fromLatin1(move.singleZone)
                                : QStringLiteral("the GMT difference shown, %1, is still that of %2 in %3")
                                      .arg(fromZone, from, fromCountry);
      const bool zoneGiven = single && !move.singleZone;
      const QString letters = QStringLiteral("The N/S and E/W letters shown are still those of %1 in %2.")
                                  .arg(from, fromCountry);
      const QString needed = zoneGiven ? QStringLiteral("N/S letter and E/W letter")
                                       : QStringLiteral("N/S letter, E/W letter and GMT difference");
      const QString zoneClause =
          zoneGiven ? QStringLiteral("the GMT difference shown, %1, goes with them").arg(shownZone) : zoneWords;
      // With no country named, the place was sought in no list the user chose: the words say so,
      // name none, and offer a country or the boxes.
      const QString lettersAsked =
          move.listed ? QStringLiteral("%1%2 is listed in %3. %4\nPress Enter in the Place box to fill in those of %1, "
                                       "or type its %5; %6.")
                            .arg(name, of, country, letters, needed, zoneClause)
          : country.isEmpty()
              ? QStringLiteral("No country is named for %1%2, so it could not be looked up in a list of places. %3\n"
                               "Please choose the country of %1 in the Country box, or type its %4; %5.")
                    .arg(name, of, letters, needed, zoneClause)
              : QStringLiteral("%1%2 is not in the list of places of %3. %4\nPlease type the %5 of %1; %6.")
                    .arg(name, of, country, letters, needed, zoneClause);
      const QString zoneAsked =
          country.isEmpty()
              ? QStringLiteral("%1%2 is given with no country, but %3.\nPlease type the GMT difference of %1, or its "
                               "country in the Country box.")
                    .arg(name, of, zoneWords)
              : QStringLiteral("%1%2 is given in %3, but %4.\nPlease type the GMT difference of %1 in %3.")
                    .arg(name, of, country, zoneWords);
      const auto refused = [&](const QString& asked, QLineEdit* focus) {
        e.program.messages.shown.clear();
        Press(w.cmdGenerate);
        ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
        EXPECT_EQ(e.program.messages.shown[0].text, asked);
        if (country.isEmpty()) {
          EXPECT_FALSE(e.program.messages.shown[0].text.contains(QStringLiteral("list of places of")));
        }
        if (!move.listed) {
          EXPECT_EQ(QApplication::focusWidget(), focus);
        }
        e.NoChartCast();
        if (!single) return;
        e.program.messages.shown.clear();
        Press(w.cmdAdHorCity);
        EXPECT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
        EXPECT_EQ(e.CityRow(name, country), nameRow);
        EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")), cities);
      };
      refused(lettersAsked, b.ns);
      TypeOver(b.ns, QString::fromLatin1(move.ns));
      TypeOver(b.ew, QString::fromLatin1(move.ew));
      if (!zoneGiven) {
        refused(zoneAsked, b.zone);
        TypeOver(b.zone, QString::fromLatin1(move.zone));
      }
      GeneratesAt(e, frame.chart, name + QStringLiteral(": ") + QString::fromLatin1(move.cast));
      e.program.main->mnuEntry_Click();
      ASSERT_TRUE(w.isVisible());
      // The place Save writes the letters typed, with the rest, or nothing without a country.
      if (!single) continue;
      e.program.messages.shown.clear();
      Press(w.cmdAdHorCity);
      if (country.isEmpty()) {
        EXPECT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
        EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM City")), cities);
      } else {
        EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
        EXPECT_EQ(e.CityRow(name, country), QString::fromLatin1(move.row));
      }
    }

    // A letter typed for another name counts not for the place typed back: Seattle's own W is
    // asked for, and Enter brings it back.
    if (single) {
      TypeAndEnter(countryBox, QStringLiteral("United States"));
    } else {
      TypeOver(countryBox, QStringLiteral("United States"));
    }
    TypeAndEnter(b.place, QStringLiteral("Seattle"));
    TypeOver(b.place, QStringLiteral("Vantrelville"));
    TypeOver(b.ew, QStringLiteral("E"));
    TypeOver(b.place, QStringLiteral("Seattle"));
    e.program.messages.shown.clear();
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    EXPECT_EQ(e.program.messages.shown[0].text,
              QStringLiteral("Seattle%1 is listed in United States. The N/S letter shown is that of Seattle, but the "
                             "E/W letter was typed before the place's name.\nPress Enter in the Place box to fill in "
                             "those of Seattle, or type its E/W letter; the GMT difference shown, -08.00, goes with it.")
                  .arg(QString::fromLatin1(frame.of)));
    e.NoChartCast();
    QTest::keyClick(b.place, Qt::Key_Return);
    GeneratesAt(e, frame.chart, QStringLiteral("Seattle: 47.36 N, 122.20 W, -8"));
  });
}

// A side is N or S, E or W, in either case, on every frame: any other letter, or none, is
// refused by each command, naming the box and whose place it is, with the keyboard in it, and
// nothing is stored or cast; a small letter typed is cast as its capital.
TEST(SideLetter, AnyOtherIsRefusedNamingTheBox) {
  struct Case {
    const char* name;
    bool northSouth;
    const char* typed;
    const char* told;  // after "The N/S box" or "The E/W box" and whose place it is; %1: the letter
  };
  const Case cases[] = {
      {"an x for east or west", false, "x", " holds \"%1\", which is no side.\nPlease type E for a place east of "
                                            "Greenwich, or W for one west of it."},
      {"an x for north or south", true, "x", " holds \"%1\", which is no side.\nPlease type N for a place north "
                                            "of the equator, or S for one south of it."},
      {"no letter", false, "", " is empty.\nPlease type E for a place east of Greenwich, or W for one west of it."},
  };
  InEachFrame([&](Entry& e, const Frame& frame, const Boxes& b, bool single) {
    frmLogin& w = e.w;
    QComboBox* countryBox = w.*frame.country;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // No key or paste gives a box another letter: it comes with a place whose row another
      // program wrote so.
      const QString typed = QString::fromLatin1(c.typed);
      const QString column = c.northSouth ? QStringLiteral("NOSO") : QStringLiteral("EaWe");
      e.StoreSide(QStringLiteral("Manaus"), column, typed);
      if (single) {
        TypeAndEnter(countryBox, QStringLiteral("Brazil"));
      } else {
        TypeOver(countryBox, QStringLiteral("Brazil"));
      }
      TypeAndEnter(b.place, QStringLiteral("Manaus"));
      QLineEdit* side = c.northSouth ? b.ns : b.ew;
      ASSERT_EQ(side->text(), typed);
      const QString row = e.CityRow(QStringLiteral("Manaus"), QStringLiteral("Brazil"));
      const QString of = single ? QString()
                         : b.place == w.cmbBoyPlace ? QStringLiteral(" of the man's place of birth")
                                                    : QStringLiteral(" of the woman's place of birth");
      const QString told = (c.northSouth ? QStringLiteral("The N/S box") : QStringLiteral("The E/W box")) + of +
                           QString::fromLatin1(c.told).replace(QStringLiteral("%1"), typed);
      if (single) {
        e.EachCommandRefuses(told, [&](const MessageSink::Message&, QWidget*) {
          EXPECT_EQ(QApplication::focusWidget(), side);
          EXPECT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM Person")), QStringLiteral("0"));
          e.NoChartCast();
          EXPECT_EQ(e.CityRow(QStringLiteral("Manaus"), QStringLiteral("Brazil")), row);
        });
      } else {
        e.program.messages.shown.clear();
        Press(w.cmdGenerate);
        ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
        EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
        EXPECT_EQ(e.program.messages.shown[0].text, told);
        EXPECT_EQ(QApplication::focusWidget(), side);
        e.NoChartCast();
      }
      TypeOver(side, c.northSouth ? QStringLiteral("s") : QStringLiteral("w"));
      GeneratesAt(e, frame.chart, QStringLiteral("Manaus: 3.06 S, 60.02 W, -4"));
      e.program.main->mnuEntry_Click();
      ASSERT_TRUE(w.isVisible());
      e.StoreSide(QStringLiteral("Manaus"), column, c.northSouth ? QStringLiteral("S") : QStringLiteral("W"));
    }
  });
}

// ---- One rule for the side letters ----

// How a side letter reaches a window: keys typed with the cursor after the letter shown, Ctrl+V
// there or over the letter selected, or a City row another program wrote (the entry screen fills
// it in by Enter in the place box, Options shows it as the city chosen).
// Also the box's context menu's Paste, and a text dropped on it.
enum class Given { Typed, PastedAtCursor, PastedOverSelection, PastedByMenu, Dropped, Stored };

// The box's context menu, opened as a right click opens it, and the action of its words in it;
// none when it has no such action.
QAction* MenuActionOf(QLineEdit* box, const QString& words) {
  const QPoint at = box->rect().center();
  QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &menuAsked);
  const QMenu* menu = box->findChild<QMenu*>();
  if (!menu) return nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith(words)) return action;
  }
  return nullptr;
}

// Closes the menu MenuActionOf opened.
void CloseMenu(QLineEdit* box) {
  if (auto* menu = box->findChild<QMenu*>()) menu->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the box the text as `given` says.
void GiveSide(QLineEdit* box, Given given, const QString& text) {
  box->setFocus(Qt::TabFocusReason);
  if (given == Given::PastedOverSelection) {
    box->selectAll();
  } else {
    box->deselect();
    box->end(false);
  }
  switch (given) {
    case Given::Typed:
      QTest::keyClicks(box, text);
      return;
    case Given::PastedAtCursor:
    case Given::PastedOverSelection:
      QGuiApplication::clipboard()->setText(text);
      QTest::keySequence(box, QKeySequence::Paste);
      return;
    case Given::PastedByMenu: {
      QGuiApplication::clipboard()->setText(text);
      QAction* paste = MenuActionOf(box, QLineEdit::tr("&Paste"));
      ASSERT_NE(paste, nullptr);
      paste->trigger();
      CloseMenu(box);
      return;
    }
    case Given::Dropped: {
      QMimeData data;
      data.setText(text);
      QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      // Straight to the box, as the window system's drag ends there: the application sends a drop
      // only to the target of a drag it runs.
      box->event(&drop);
      return;
    }
    case Given::Stored:
      return;
  }
}

// The side letters by window and by what the user gives: the single frame's, the man's and the
// woman's boxes, Options' North/South and East/West buttons and the place Save (Atlas::SavePlace)
// each take the same letters. A box shows the side a text names by its first character as a
// capital, a typed or pasted text that names none leaves its letter, and a stored letter that
// names none stands as stored for the commands' refusal to quote; Options ticks no button for
// it, and its Save and the place Save refuse it, naming the side, where they once wrote N or E.
TEST(SideLetter, OneRuleInEveryWindow) {
  using SideLetter::Axis;
  constexpr const char* kRefused = nullptr;
  struct Row {
    const char* name;
    Axis axis;
    Given given;
    const char* text;
    const char* before;   // the letter a box shows before
    const char* box;      // the letter each entry frame's box shows after
    const char* options;  // Stored: the side Options ticks and its Save writes; "" none ticked, Save refused
    const char* saved;    // what the place Save writes for the text; kRefused: refused, naming the side
  } const rows[] = {
      {"typed capital", Axis::NorthSouth, Given::Typed, "S", "N", "S", nullptr, "S"},
      {"typed small", Axis::EastWest, Given::Typed, "w", "E", "W", nullptr, "W"},
      {"pasted at the cursor", Axis::NorthSouth, Given::PastedAtCursor, "S", "N", "S", nullptr, "S"},
      {"pasted small at the cursor", Axis::EastWest, Given::PastedAtCursor, "w", "E", "W", nullptr, "W"},
      {"pasted over the selection", Axis::NorthSouth, Given::PastedOverSelection, "s", "N", "S", nullptr, "S"},
      {"pasted by the context menu", Axis::EastWest, Given::PastedByMenu, "W", "E", "W", nullptr, "W"},
      {"dropped", Axis::NorthSouth, Given::Dropped, "s", "N", "S", nullptr, "S"},
      {"a word typed", Axis::NorthSouth, Given::Typed, "North", "S", "N", nullptr, kRefused},
      // Keys typed in a row are one text: the "e" of "West" spells the word on, as it would
      // pasted; a capital typed after a side is a letter of its own and corrects it.
      {"a word typed with a later side letter", Axis::EastWest, Given::Typed, "West", "E", "W", nullptr, kRefused},
      {"a word typed small", Axis::EastWest, Given::Typed, "west", "E", "W", nullptr, kRefused},
      {"a side typed, then another as a capital", Axis::EastWest, Given::Typed, "WE", "W", "E", nullptr, kRefused},
      {"a word pasted", Axis::EastWest, Given::PastedAtCursor, "West", "E", "W", nullptr, kRefused},
      {"a word pasted over the selection", Axis::NorthSouth, Given::PastedOverSelection, " south\n", "N", "S",
       nullptr, kRefused},
      {"no side typed", Axis::NorthSouth, Given::Typed, "X", "N", "N", nullptr, kRefused},
      {"the other pair's letter typed", Axis::EastWest, Given::Typed, "n", "W", "W", nullptr, kRefused},
      {"no side pasted over the selection", Axis::EastWest, Given::PastedOverSelection, "x", "W", "W", nullptr,
       kRefused},
      {"a word of no side pasted", Axis::NorthSouth, Given::PastedAtCursor, "Xenia", "S", "S", nullptr, kRefused},
      {"no side pasted by the context menu", Axis::NorthSouth, Given::PastedByMenu, "Quito", "S", "S", nullptr,
       kRefused},
      {"blanks pasted", Axis::NorthSouth, Given::PastedAtCursor, "  ", "S", "S", nullptr, kRefused},
      {"stored small", Axis::NorthSouth, Given::Stored, "s", nullptr, "S", "S", "S"},
      {"stored small for the other pair", Axis::EastWest, Given::Stored, "w", nullptr, "W", "W", "W"},
      {"stored no side", Axis::EastWest, Given::Stored, "X", nullptr, "X", "", kRefused},
      {"stored none", Axis::NorthSouth, Given::Stored, "", nullptr, "", "", kRefused},
  };
  const auto column = [](Axis axis) {
    return axis == Axis::NorthSouth ? QStringLiteral("NOSO") : QStringLiteral("EaWe");
  };
  const auto store = [&](Entry& e, const Row& r) {
    e.StoreSide(QStringLiteral("Manaus"), column(r.axis), QString::fromLatin1(r.text));
  };
  // Manaus's row as shipped.
  const auto restore = [](Entry& e) {
    e.StoreSide(QStringLiteral("Manaus"), QStringLiteral("NOSO"), QStringLiteral("S"));
    e.StoreSide(QStringLiteral("Manaus"), QStringLiteral("EaWe"), QStringLiteral("W"));
  };
  const QString manaus = QStringLiteral("00306S06002W-04.00");

  // The entry screen's boxes, in each frame.
  InEachFrame([&](Entry& e, const Frame& frame, const Boxes& b, bool single) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.name);
      QLineEdit* box = r.axis == Axis::NorthSouth ? b.ns : b.ew;
      if (r.given == Given::Stored) {
        store(e, r);
        if (single) {
          TypeAndEnter(e.w.*frame.country, QStringLiteral("Brazil"));
        } else {
          TypeOver(e.w.*frame.country, QStringLiteral("Brazil"));
        }
        TypeAndEnter(b.place, QStringLiteral("Manaus"));
        restore(e);
      } else {
        box->setText(QString::fromLatin1(r.before));
        box->setModified(false);
        GiveSide(box, r.given, QString::fromLatin1(r.text));
      }
      EXPECT_EQ(box->text(), QString::fromLatin1(r.box));
      // A letter taken is the user's edit, as every typed value is; one refused leaves the box
      // as the program set it.
      if (r.given != Given::Stored) {
        EXPECT_EQ(box->isModified(), std::string_view(r.before) != r.box);
      }
      // Leaving the box changes nothing.
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(box->text(), QString::fromLatin1(r.box));
      EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
    }
  });

  Entry e;
  ASSERT_TRUE(e.active);
  Atlas& atlas = *e.program.state.MainAtlas();

  // Options, over a City row another program wrote: the side ticked, and what Modify and Save
  // write.
  {
    frmEditLongLat form(e.program.settings, atlas, e.program.messages);
    form.EditTab->setCurrentIndex(0);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const Row& r : rows) {
      if (!r.options) continue;
      SCOPED_TRACE(r.name);
      store(e, r);
      // A name other countries' places bear too is listed with its country.
      int manausEntry = form.cmbCityList->findText(QStringLiteral("Manaus \u2014 Brazil"));
      if (manausEntry < 0) manausEntry = form.cmbCityList->findText(QStringLiteral("Manaus"));
      ASSERT_GE(manausEntry, 0);
      form.cmbCityList->setCurrentIndex(manausEntry);
      emit form.cmbCityList->activated(manausEntry);
      const bool northSouth = r.axis == Axis::NorthSouth;
      QRadioButton* first = northSouth ? form.optNorth : form.optEast;
      QRadioButton* second = northSouth ? form.optSouth : form.optWest;
      const QString ticked = first->isChecked() ? first->text().remove(u'&').left(1)
                             : second->isChecked() ? second->text().remove(u'&').left(1)
                                                   : QString();
      EXPECT_EQ(ticked, QString::fromLatin1(r.options));
      const QString row = e.CityRow(QStringLiteral("Manaus"), QStringLiteral("Brazil"));
      e.program.messages.shown.clear();
      form.cmdChange->click();
      form.cmdSave->click();
      if (ticked.isEmpty()) {
        ASSERT_EQ(e.program.messages.shown.size(), 1);
        EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("No Side Chosen"));
        EXPECT_TRUE(e.program.messages.shown[0].text.startsWith(
            QStringLiteral("No %1 side is given, so the place was not saved.").arg(SideLetter::BoxName(r.axis))))
            << e.program.messages.shown[0].text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(e.CityRow(QStringLiteral("Manaus"), QStringLiteral("Brazil")), row);
        // A side chosen, the Save goes through.
        e.program.messages.shown.clear();
        first->click();
        form.cmdSave->click();
        EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
      } else {
        EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
        QString written = manaus;
        written[northSouth ? 5 : 11] = QChar::fromLatin1(*r.options);
        EXPECT_EQ(e.CityRow(QStringLiteral("Manaus"), QStringLiteral("Brazil")), written);
      }
      restore(e);
    }
  }

  // The place Save, given the text for its side (the other side a letter it takes).
  char suffix = 'a';
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QString name = QStringLiteral("Sidepur") + QChar::fromLatin1(suffix++);
    const bool northSouth = r.axis == Axis::NorthSouth;
    const QString text = QString::fromLatin1(r.text);
    const Atlas::PlaceFields fields{name, QStringLiteral("012:34"), QStringLiteral("056:07"),
                                    northSouth ? text : QStringLiteral("S"), northSouth ? QStringLiteral("W") : text,
                                    QStringLiteral("-04.00"), 0, QStringLiteral("Brazil")};
    const Atlas::Written written = atlas.SavePlace(fields, Atlas::PlaceWrite::Add);
    if (!r.saved) {
      ASSERT_TRUE(written.refusal);
      EXPECT_EQ(written.refusal->field,
                northSouth ? Atlas::Refused::Field::NorthSouth : Atlas::Refused::Field::EastWest);
      const QString box = SideLetter::BoxName(r.axis);
      const QString held = text.trimmed().isEmpty() ? QStringLiteral("No %1 side is given").arg(box)
                                                    : QStringLiteral("The %1 letter \"%2\" is no side").arg(box, text);
      EXPECT_EQ(written.refusal->text, held + QStringLiteral(", so the place was not saved.\nPlease give %1.")
                                                  .arg(SideLetter::Choices(r.axis)));
      EXPECT_EQ(e.CityRow(name, QStringLiteral("Brazil")), QString());
      continue;
    }
    ASSERT_FALSE(written.refusal) << written.refusal->text.toStdString();
    EXPECT_EQ(e.CityRow(name, QStringLiteral("Brazil")),
              QStringLiteral("01234%1").arg(northSouth ? QString::fromLatin1(r.saved) : QStringLiteral("S")) +
                  QStringLiteral("05607%1-04.00").arg(northSouth ? QStringLiteral("W") : QString::fromLatin1(r.saved)));
  }
}

// Nothing the user does empties a side box: Backspace, Delete and every key the platform binds
// to a removal leave its letter, wherever the cursor stands and whatever is selected, and are
// no edit of the user's; Cut, by its keys or the menu, copies the letter and leaves it; the menu
// offers no Delete.
TEST(SideBox, NothingTheUserDoesEmptiesIt) {
  SideBox box(SideLetter::Axis::EastWest);
  box.setText(QStringLiteral("W"));
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.setFocus(Qt::OtherFocusReason);
  int edits = 0;
  QObject::connect(&box, &QLineEdit::textEdited, [&edits] { ++edits; });
  QClipboard* clipboard = QGuiApplication::clipboard();

  struct Removal {
    QKeySequence keys;
    bool cut;
  };
  std::vector<Removal> removals = {{QKeySequence(Qt::Key_Backspace), false},
                                   {QKeySequence(Qt::Key_Delete), false},
                                   {QKeySequence(Qt::SHIFT | Qt::Key_Backspace), false},
                                   {QKeySequence(Qt::CTRL | Qt::Key_Backspace), false},
                                   {QKeySequence(Qt::CTRL | Qt::Key_Delete), false}};
  for (const QKeySequence::StandardKey removal :
       {QKeySequence::Backspace, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::Cut}) {
    for (const QKeySequence& keys : QKeySequence::keyBindings(removal)) {
      removals.push_back({keys, removal == QKeySequence::Cut});
    }
  }
  const std::function<void()> cursors[] = {[&box] { box.home(false); }, [&box] { box.end(false); },
                                           [&box] { box.selectAll(); }};
  for (const Removal& r : removals) {
    SCOPED_TRACE(r.keys.toString().toStdString());
    for (const auto& place : cursors) {
      clipboard->setText(QStringLiteral("Quito"));
      place();
      QTest::keySequence(&box, r.keys);
      EXPECT_EQ(box.text(), QStringLiteral("W"));
      // Cut copies what is selected, as anywhere; nothing else touches the clipboard.
      const bool copied = r.cut && box.hasSelectedText();
      EXPECT_EQ(clipboard->text(), copied ? QStringLiteral("W") : QStringLiteral("Quito"));
    }
  }
  EXPECT_EQ(edits, 0);
  EXPECT_FALSE(box.isModified());

  box.selectAll();
  clipboard->setText(QStringLiteral("Quito"));
  QAction* remove = MenuActionOf(&box, QLineEdit::tr("Delete"));
  ASSERT_NE(remove, nullptr);
  EXPECT_FALSE(remove->isEnabled());
  CloseMenu(&box);
  box.selectAll();
  QAction* cut = MenuActionOf(&box, QLineEdit::tr("Cu&t"));
  ASSERT_NE(cut, nullptr);
  cut->trigger();
  CloseMenu(&box);
  EXPECT_EQ(box.text(), QStringLiteral("W"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("W"));
  EXPECT_EQ(edits, 0);
}

// A place not listed takes its country's zone only in a country of one zone: after a listed
// place of Sri Lanka, a new place there with its coordinates typed is cast at the country's
// zone; after the place the United States opens with, New York City at -05.00, a new place of
// the Central zone is refused, naming the GMT difference, until its zone is typed, and then
// cast at it; the place Save never writes -05.00 for it.
TEST(PlaceSources, AnUnlistedPlaceTakesItsCountrysZoneOnlyInACountryOfOneZone) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  e.TypeBirth(QStringLiteral("Lena Vantrel"));
  TypeAndEnter(w.cmbCountry, QStringLiteral("Sri Lanka"));
  TypeAndEnter(w.cmbCity, QStringLiteral("Colombo"));
  TypeOver(w.cmbCity, QStringLiteral("Vantrelgama"));
  TypeOver(w.txtLati, QStringLiteral("00700"));
  TypeOver(w.TextNS, QStringLiteral("N"));
  TypeOver(w.txtLongi, QStringLiteral("08000"));
  TypeOver(w.TextEW, QStringLiteral("E"));
  GeneratesAt(e, &AppState::CurrentChart, QStringLiteral("Vantrelgama: 7.00 N, 80.00 E, 5.5"));
  e.program.main->mnuEntry_Click();
  ASSERT_TRUE(w.isVisible());

  TypeAndEnter(w.cmbCountry, QStringLiteral("United States"));
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("New York City"));
  ASSERT_EQ(w.txtGMT->displayText(), QStringLiteral("-05.00"));
  TypeOver(w.cmbCity, QStringLiteral("Smalltown"));
  TypeOver(w.txtLati, QStringLiteral("04153"));
  TypeOver(w.TextNS, QStringLiteral("N"));
  TypeOver(w.txtLongi, QStringLiteral("08738"));
  TypeOver(w.TextEW, QStringLiteral("W"));
  e.EachCommandRefuses(QStringLiteral("Smalltown is given in United States, but the GMT difference shown, -05.00, is "
                                      "still that of New York City in United States.\nPlease type the GMT "
                                      "difference of Smalltown in United States."),
                       [&](const MessageSink::Message&, QWidget*) {
                         EXPECT_EQ(QApplication::focusWidget(), w.txtGMT);
                         e.NothingKept(QStringLiteral("Smalltown"));
                       });
  TypeOver(w.txtGMT, QStringLiteral("-0600"));
  e.program.messages.shown.clear();
  Press(w.cmdAdHorCity);
  EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  EXPECT_EQ(e.CityRow(QStringLiteral("Smalltown"), QStringLiteral("United States")),
            QStringLiteral("04153N08738W-06.00"));
  GeneratesAt(e, &AppState::CurrentChart, QStringLiteral("Smalltown: 41.53 N, 87.38 W, -6"));
}

// The Place list opened by its arrow shows the first of its entries that begins with the text
// typed, highlighted, and leaves the text as typed until an entry is picked.
TEST(PlaceList, OpensAtTheFirstEntryThatBeginsWithTheTextTyped) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  TypeAndEnter(w.cmbCountry, QStringLiteral("United States"));
  ASSERT_EQ(w.cmbCity->currentText(), QStringLiteral("New York City"));
  TypeOver(w.cmbCity, QStringLiteral("seatt"));
  w.cmbCity->showPopup();
  QAbstractItemView* view = w.cmbCity->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("Seattle"));
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("seatt"));
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Seattle"));
  EXPECT_EQ(Shown(e.Single()), QStringLiteral("047:36 N, 122:20 W, -08.00"));
}

// A country chosen, by Return or from its list, in each frame, shows the place the atlas stores
// first for it, its most populous, with that place's coordinates and zone; the Place list
// still reads in name order, the first name in the alphabet at its head.
TEST(PlaceList, ACountryChosenShowsItsMostPopulousPlace) {
  struct Case {
    const char* name;
    QRadioButton* frmLogin::*mode;
    Boxes (Entry::*boxes)() const;
    QComboBox* frmLogin::*country;
    bool picked;  // from the Country list by mouse, else typed and Return
    const char* typed;
    const char* place;
    const char* shown;
    const char* head;  // the Place list's first entry
  };
  const Case cases[] = {
      {"India and Return", &frmLogin::cmdHoroscope, &Entry::Single, &frmLogin::cmbCountry, false, "India", "Mumbai",
       "019:04 N, 072:53 E, +05.30", "4 Arm (Kharwali)"},
      {"United States and Return", &frmLogin::cmdHoroscope, &Entry::Single, &frmLogin::cmbCountry, false,
       "United States", "New York City", "040:43 N, 074:00 W, -05.00", "'Ahuimanu"},
      {"the man's Sri Lanka picked", &frmLogin::cmdMatch, &Entry::Boy, &frmLogin::cmbBoyCountry, true, "Sri Lanka",
       "Colombo", "006:56 N, 079:51 E, +05.30", "Ambalangoda"},
      {"the woman's Chile picked", &frmLogin::cmdMatch, &Entry::Gal, &frmLogin::cmbGalCountry, true, "Chile",
       "Santiago", "033:27 S, 070:39 W, -04.00", "Algarrobo"},
      {"Varshaphala's United States picked", &frmLogin::cmdVarshaphala, &Entry::Single, &frmLogin::cmbCountry, true,
       "United States", "New York City", "040:43 N, 074:00 W, -05.00", "'Ahuimanu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entry e;
    ASSERT_TRUE(e.active);
    frmLogin& w = e.w;
    (w.*c.mode)->click();
    QComboBox* country = w.*c.country;
    if (c.picked) {
      PickWithMouse(country, QString::fromLatin1(c.typed));
    } else {
      TypeAndEnter(country, QString::fromLatin1(c.typed));
    }
    const Boxes boxes = (e.*c.boxes)();
    EXPECT_EQ(boxes.place->currentText(), QString::fromLatin1(c.place));
    EXPECT_EQ(Shown(boxes), QString::fromLatin1(c.shown));
    EXPECT_EQ(boxes.place->itemText(0), QString::fromLatin1(c.head));
    EXPECT_EQ(boxes.place->itemText(boxes.place->currentIndex()), QString::fromLatin1(c.place));
    EXPECT_TRUE(e.program.messages.shown.isEmpty()) << e.Titles().toStdString();
  }
}

// A command's word on the hint line stays there while the command moves the focus, until the
// user's next key; then the field's hint follows the focus again.
TEST(HintLine, ACommandsWordStaysUntilTheNextKey) {
  Entry e;
  ASSERT_TRUE(e.active);
  frmLogin& w = e.w;
  e.StorePerson(QStringLiteral("Lena Vantrel"), QStringLiteral("Seattle"), QStringLiteral("United States"));
  e.Reopen();
  TypeAndEnter(w.cmbPerson, QStringLiteral("Lena"));
  e.program.messages.answers = {MessageSink::Choice::Yes};
  Press(e.ToolButton("Delete"));
  ASSERT_EQ(e.Value(QStringLiteral("SELECT count(*) FROM Person")), QStringLiteral("0"));
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  w.cmbPerson->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(w.cmbPerson->hasFocus());
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(118));
  QTest::keyClick(w.cmbPerson, Qt::Key_Shift);
  w.txtBDate->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(w.lblHints->text(), StringTable::Text(104));
}

}  // namespace
