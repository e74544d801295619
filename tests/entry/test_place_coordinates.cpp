// SPDX-License-Identifier: GPL-3.0-or-later
// A place the atlas does not list, typed on the entry screen: the commands that store or cast
// a place take no latitude, longitude or GMT difference the user did not give for it. Driven
// by keys, over the shipped atlas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <utility>

#include "engine/person.h"
#include "engine/planets.h"
#include "entry/frmLogin.h"
#include "platform/MessageSink.h"
#include "shell/WindowTestSupport.h"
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

// Return on a button the keyboard has reached.
void Press(QWidget* button) {
  ASSERT_NE(button, nullptr);
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Return);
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
  QWidget* SavePersonButton() const {
    for (QAction* action : w.tbTools->actions()) {
      if (action->objectName() == QLatin1String("Save")) return w.tbTools->widgetForAction(action);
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
  };
  const Start starts[] = {
      {"fresh start", [](frmLogin&) {}, "4 Arm (Kharwali)", "028:45 N, 073:04 E, +05.30", "India"},
      {"after Buenos Aires",
       [](frmLogin& w) {
         TypeOver(w.cmbCountry, QStringLiteral("Argentina"));
         QTest::keyClick(w.cmbCountry, Qt::Key_Return);
         TypeOver(w.cmbCity, QStringLiteral("Buenos Aires"));
         QTest::keyClick(w.cmbCity, Qt::Key_Return);
       },
       "Buenos Aires", "034:37 S, 058:23 W, -03.00", "Argentina"},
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

    const QString asked = QStringLiteral(
                              "Vantrelpur is not in the list of places, and the latitude, longitude and GMT difference "
                              "shown are still those of %1.\nPlease type the latitude, longitude and GMT difference of "
                              "Vantrelpur.")
                              .arg(QString::fromLatin1(start.from));
    const std::pair<const char*, QWidget*> commands[] = {{"Person Not Saved", e.SavePersonButton()},
                                                         {"Place Not Saved", w.cmdAdHorCity},
                                                         {"Chart Not Cast", w.cmdGenerate}};
    for (const auto& [title, button] : commands) {
      SCOPED_TRACE(title);
      e.program.messages.shown.clear();
      Press(button);
      ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
      const MessageSink::Message told = e.program.messages.shown[0];
      EXPECT_EQ(told.title, QString::fromLatin1(title));
      EXPECT_EQ(told.text, asked);
      EXPECT_EQ(told.icon, MessageSink::Icon::Exclamation);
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
      }
    }

    // A latitude alone leaves the longitude of the place before: still refused.
    e.program.messages.shown.clear();
    TypeOver(w.txtLati, QStringLiteral("01234"));
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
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
    ASSERT_EQ(boxes.place->currentText(), QStringLiteral("4 Arm (Kharwali)"));
    const QString before = Shown(boxes);
    TypeOver(boxes.place, QStringLiteral("Vantrelpur"));
    Press(w.cmdGenerate);
    ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
    const MessageSink::Message told = e.program.messages.shown[0];
    EXPECT_EQ(told.title, QStringLiteral("Chart Not Cast"));
    EXPECT_EQ(told.text, QStringLiteral("Vantrelpur, the %1's place of birth, is not in the list of places, and the "
                                        "latitude, longitude and GMT difference shown are still those of 4 Arm "
                                        "(Kharwali).\nPlease type the latitude, longitude and GMT difference of "
                                        "Vantrelpur.")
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
    EXPECT_EQ(CastAt(other->Person()), QStringLiteral("4 Arm (Kharwali): 28.38 N, 77.12 E, 5.5"));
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
  TypeOver(w.cmbCity, QStringLiteral("Ujj"));
  QTest::keyClick(w.cmbCity, Qt::Key_Return);
  ASSERT_EQ(Shown(e.Single()), QStringLiteral("023:11 N, 075:47 E, +05.30"));
  TypeOver(w.cmbPerson, QStringLiteral("Arun"));
  QTest::keyClick(w.cmbPerson, Qt::Key_Return);
  EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Vantrelpur"));
  EXPECT_EQ(Shown(e.Single()), kTyped);

  // A listed place typed in full, without Enter.
  TypeOver(w.cmbCity, QStringLiteral("ujjain"));
  Press(w.cmdGenerate);
  ASSERT_EQ(e.program.messages.shown.size(), 1) << e.Titles().toStdString();
  EXPECT_EQ(e.program.messages.shown[0].title, QStringLiteral("Chart Not Cast"));
  EXPECT_EQ(e.program.messages.shown[0].text,
            QStringLiteral("The latitude, longitude and GMT difference shown are those of Vantrelpur, not of ujjain.\n"
                           "Press Enter in the Place box to fill in those of Ujjain, or type them."));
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
  TypeOver(w.cmbCity, QStringLiteral("ujjain"));
  QTest::keyClick(w.cmbCity, Qt::Key_Return);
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

}  // namespace
