// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window's City and Country pages driven as a user drives them, by keys, clicks and
// pastes: names as typed, names that are one name, names that cannot be stored, and the atlas
// of an older file.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string_view>

#include "settings/OptionsFixture.h"
#include "shell/QtMessageSink.h"
#include "shell/SettingsWindows.h"
#include "shell/WindowTestSupport.h"
#include "support/PlaceNames.h"
#include "support/ProgramWindow.h"
#include "shell/VantrelApplication.h"

namespace {

enum Page { kCity = 0, kCountry = 1 };

// The user's hands on the window. Each waits for nothing but what it does.
class Hands {
 public:
  explicit Hands(frmEditLongLat& form) : form_(form) {}

  // A click on the page's tab.
  void ShowPage(int page) {
    QTabBar* tabs = form_.EditTab->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }
  // Clicks into the box and puts the text over all it holds: typed key by key, or, where it
  // holds what no key types (a tab, a format character, half of a character beyond U+FFFF),
  // pasted.
  static void Enter(QComboBox* box, const QString& text) {
    QLineEdit* edit = box->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool typable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() && !c.isSurrogate(); });
    if (typable) {
      // A key of the keyboard's layout for each letter.
      for (QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }
  // A name typed into the list box of a page that only shows, and Return: the entry of that
  // name is shown.
  static void Find(QComboBox* box, const QString& name) {
    Enter(box, name);
    // What the box completed after the letters typed goes.
    if (box->lineEdit()->hasSelectedText()) QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  }
  // The entry picked from the list's drop-down with the mouse.
  static void Pick(QComboBox* box, int index) {
    ASSERT_GE(index, 0);
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    const QModelIndex item = view->model()->index(index, box->modelColumn());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
  }
  // Alt and the button's letter, with the focus where it stands; the button, shown pressed for
  // a moment, has done its work once the page asks, refuses or ends its mode.
  void Press(QPushButton* button, const RecordingMessageSink& messages) {
    const qsizetype told = messages.shown.size();
    const QString letter = button->text().section(u'&', 1).left(1);
    QTest::keyClick(QApplication::focusWidget(), letter.at(0).toLatin1(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return messages.shown.size() > told ||
             (form_.CityMode() == frmEditLongLat::EditMode::None && form_.CountryMode() == frmEditLongLat::EditMode::None);
    }));
  }

 private:
  frmEditLongLat& form_;
};

// ---- Under Add or Modify the name saved is the name typed ----

struct TypedOver {
  const char* kind;
  Page page;
  bool adding;
  const char* typed;
  const char* listed;  // the listed name it begins, which the box must not put in its place
};

enum class Ending { AltV, TabThenAltV, ReturnThenAltV };

struct TypedEdit {
  TypedOver name;
  Ending end;
  friend void PrintTo(const TypedEdit& edit, std::ostream* out) { *out << edit.name.kind; }
};

class TypedOverTest : public AtlasOptionsTest, public ::testing::WithParamInterface<TypedEdit> {
 protected:
  void SetUp() override {
    AtlasOptionsTest::SetUp();
    qApp->installEventFilter(&guard_);
  }
  void TearDown() override { qApp->removeEventFilter(&guard_); }
  AltKeyGuard guard_;  // as the program runs
};

// However the edit ends, the box keeps the letters typed: the city goes in as "Holyrood", not as
// the Canadian "Holyrood (Alberta)" the box's list begins with those letters, and a country as
// "Papua", not as "Papua New Guinea".
TEST_P(TypedOverTest, TheNameSavedIsTheNameTyped) {
  const TypedOver& c = GetParam().name;
  const QString typed = QString::fromUtf8(c.typed);
  const QString listed = QString::fromUtf8(c.listed);
  auto form = Open(c.page);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Hands hands(*form);
  const bool city = c.page == kCity;
  QComboBox* box = city ? form->cmbCityList : form->cboCNTRY;
  const QString table = city ? QStringLiteral("City") : QStringLiteral("Country");
  const QString column = city ? QStringLiteral("City") : QStringLiteral("Name");
  const auto named = [&](const QString& name) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE BINARY").arg(table, column), {name});
  };
  const qint64 listedBefore = named(listed);
  const qint64 typedBefore = named(typed);
  const qint64 rows = Count(QStringLiteral("SELECT COUNT(*) FROM ") + table);
  // Modify changes the entry shown first: Nauru, or its capital Yaren.
  if (!c.adding) Hands::Find(box, city ? QStringLiteral("Yaren") : QStringLiteral("Nauru"));
  const QString country = form->cbocCountry->currentText();
  QPushButton* begin = city ? (c.adding ? form->cmdAdd : form->cmdChange) : (c.adding ? form->cmdCAdd : form->cmdCModify);
  QPushButton* save = city ? form->cmdSave : form->cmdCSave;
  QTest::mouseClick(begin, Qt::LeftButton);

  Hands::Enter(box, typed);
  EXPECT_EQ(box->currentText(), typed);
  switch (GetParam().end) {
    case Ending::AltV:
      break;
    case Ending::TabThenAltV:
      QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
      EXPECT_EQ(box->currentText(), typed);
      break;
    case Ending::ReturnThenAltV:
      QTest::keyClick(box->lineEdit(), Qt::Key_Return);
      EXPECT_EQ(box->currentText(), typed);
      break;
  }
  // A rename asks first; Yes.
  messages_.answers = {MessageSink::Choice::Yes};
  hands.Press(save, messages_);

  EXPECT_EQ(Titles(), c.adding || city ? QStringList() : QStringList{QStringLiteral("Rename Country")})
      << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(named(typed), typedBefore + 1);
  EXPECT_EQ(named(listed), listedBefore);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + table), rows + (c.adding ? 1 : 0));
  EXPECT_EQ(box->currentText(), typed);
  if (city) {
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = ? COLLATE BINARY AND Country = ?"),
                    {typed, country}),
              1);
  }
}

const TypedOver kTypedOver[] = {
    {"CityAddHolyrood", kCity, true, "Holyrood", "Holyrood (Alberta)"},
    {"CityModifyHolyrood", kCity, false, "Holyrood", "Holyrood (Alberta)"},
    {"CityAddDelh", kCity, true, "Delh", "Delhi"},
    {"CountryAddPapua", kCountry, true, "Papua", "Papua New Guinea"},
    {"CountryModifyPapua", kCountry, false, "Papua", "Papua New Guinea"},
    {"CountryAddInd", kCountry, true, "Ind", "India"},
    {"CountryModifyInd", kCountry, false, "Ind", "India"},
};

std::vector<TypedEdit> EveryTypedEdit() {
  std::vector<TypedEdit> edits;
  for (Ending end : {Ending::AltV, Ending::TabThenAltV, Ending::ReturnThenAltV}) {
    for (const TypedOver& name : kTypedOver) edits.push_back({name, end});
  }
  return edits;
}

std::string TypedEditName(const ::testing::TestParamInfo<TypedEdit>& info) {
  static const char* const ends[] = {"AltV", "TabThenAltV", "ReturnThenAltV"};
  return std::string(info.param.name.kind) + '_' + ends[static_cast<int>(info.param.end)];
}

INSTANTIATE_TEST_SUITE_P(EachPageModeAndEnd, TypedOverTest, ::testing::ValuesIn(EveryTypedEdit()), TypedEditName);

// ---- One rule for names, on both pages, under Add and Modify ----

// San Marino, Großland and Ελλας are listed as countries, and each as a place of San Marino,
// beside Serravalle, the place Modify renames; Italy is the country Modify renames.
class NameRuleTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    qApp->installEventFilter(&guard_);
    for (const char* name : {"San Marino", "Gro\u00dfland", "\u0395\u03bb\u03bb\u03b1\u03c2"}) {
      db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '+01.00')"), {QString::fromUtf8(name)});
    }
    for (const char* name : {"Serravalle", "San Marino", "Gro\u00dfland", "\u0395\u03bb\u03bb\u03b1\u03c2"}) {
      AddCity({QString::fromUtf8(name), QStringLiteral("04356"), QStringLiteral("01227"), QStringLiteral("N"),
               QStringLiteral("E"), QStringLiteral("San Marino"), QStringLiteral("+01.00")});
    }
  }
  void TearDown() override { qApp->removeEventFilter(&guard_); }
  AltKeyGuard guard_;  // as the program runs
};

enum class Outcome { Stored, Listed, Refused };

struct NameCase {
  const char* kind;
  QString typed;
  Outcome outcome;
  QString told;    // Refused: what the message names
  QString stored;  // Stored: the name as stored
};

// Every name is tried on both pages, as a new place or country and as a rename: one that
// another bears, by the rule names compare by, is refused as listed; one that cannot be stored
// is refused naming what is wrong; either way nothing is stored, the text stays in its box as
// typed, with the focus. The rest are stored whole, composed.
TEST_F(NameRuleTest, EachNameIsJudgedAlikeOnBothPagesUnderAddAndModify) {
  const QString latin99 = QString(98, u'a').prepend(u'N');
  const QString grinning = QString::fromUtf8("\U0001F600");
  const QString gothic51 = QString::fromUtf8("\U00010330").repeated(51);
  const QString qa100 = QString::fromUtf8("\u0958").repeated(100);
  const QString latin101 = QString(100, u'b').prepend(u'M');
  const NameCase cases[] = {
      {"FullWidth", QString::fromUtf8("\uff33\uff41\uff4e \uff2d\uff41\uff52\uff49\uff4e\uff4f"), Outcome::Listed, {}, {}},
      {"NoBreakSpace", QString::fromUtf8("San\u00a0Marino"), Outcome::Listed, {}, {}},
      {"IdeographicSpace", QString::fromUtf8("San\u3000Marino"), Outcome::Listed, {}, {}},
      {"BlanksAround", QStringLiteral("  san marino "), Outcome::Listed, {}, {}},
      {"CapitalSharpS", QString::fromUtf8("GRO\u1e9eLAND"), Outcome::Listed, {}, {}},
      {"GreekCapitals", QString::fromUtf8("\u0395\u039b\u039b\u0391\u03a3"), Outcome::Listed, {}, {}},
      {"VariationSelector", QString::fromUtf8("San Marino\ufe0f"), Outcome::Refused, QStringLiteral("U+FE0F"), {}},
      {"GraphemeJoiner", QString::fromUtf8("San\u034f Marino"), Outcome::Refused, QStringLiteral("U+034F"), {}},
      {"HangulFiller", QString::fromUtf8("San Marino\u3164"), Outcome::Refused, QStringLiteral("U+3164"), {}},
      {"ZeroWidthSpace", QString::fromUtf8("San\u200bMarino"), Outcome::Refused, QStringLiteral("U+200B"), {}},
      {"DirectionMark", QString::fromUtf8("San Marino\u200f"), Outcome::Refused, QStringLiteral("U+200F"), {}},
      {"SoftHyphen", QString::fromUtf8("San Ma\u00adrino"), Outcome::Refused, QStringLiteral("U+00AD"), {}},
      {"Tab", QStringLiteral("San\tMarino"), Outcome::Refused, QStringLiteral("U+0009"), {}},
      {"OnlyVariationSelectors", QString::fromUtf8("\ufe0f\ufe0f"), Outcome::Refused, QStringLiteral("U+FE0F"), {}},
      {"CombiningMarkFirst", QString::fromUtf8("\u0301Marino"), Outcome::Refused, QStringLiteral("U+0301"), {}},
      {"Empty", QString(), Outcome::Refused, QStringLiteral("name"), {}},
      {"Blanks", QStringLiteral("   "), Outcome::Refused, QStringLiteral("name"), {}},
      {"HundredAndOneLetters", latin101, Outcome::Refused, QStringLiteral("101"), {}},
      {"NinetyNineLettersAndAnEmoji", latin99 + grinning, Outcome::Stored, {}, latin99 + grinning},
      {"FiftyOneLettersBeyondFFFF", gothic51, Outcome::Stored, {}, gothic51},
      {"HundredNuktaLetters", qa100, Outcome::Stored, {}, qa100.normalized(QString::NormalizationForm_C)},
      {"Decomposed", QString::fromUtf8("Mo\u0301rida"), Outcome::Stored, {}, QString::fromUtf8("M\u00f3rida")},
  };
  for (Page page : {kCity, kCountry}) {
    for (bool adding : {true, false}) {
      for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (page == kCity ? " city " : " country ") + (adding ? "Add" : "Modify"));
        Restore();
        auto form = Open(page);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Hands hands(*form);
        const bool city = page == kCity;
        QComboBox* box = city ? form->cmbCityList : form->cboCNTRY;
        Hands::Find(box, city ? QStringLiteral("Serravalle") : QStringLiteral("Italy"));
        ASSERT_EQ(box->currentText(), city ? QStringLiteral("Serravalle") : QStringLiteral("Italy"));
        const QList<CityRow> cities = Cities();
        const QStringList countries = Countries();
        QTest::mouseClick(city ? (adding ? form->cmdAdd : form->cmdChange) : (adding ? form->cmdCAdd : form->cmdCModify),
                          Qt::LeftButton);
        const frmEditLongLat::EditMode mode = city ? form->CityMode() : form->CountryMode();
        Hands::Enter(box, c.typed);
        ASSERT_EQ(box->currentText(), c.typed);
        messages_.shown.clear();
        messages_.answers = {MessageSink::Choice::Yes};
        hands.Press(city ? form->cmdSave : form->cmdCSave, messages_);
        const QString kind = city ? QStringLiteral("City") : QStringLiteral("Country");
        if (c.outcome != Outcome::Stored) {
          EXPECT_EQ(Titles(), QStringList{(c.outcome == Outcome::Listed ? QStringLiteral("%1 Already Listed")
                                                                         : QStringLiteral("Invalid %1"))
                                              .arg(kind)})
              << messages_.Titled().join(u'\n').toStdString();
          EXPECT_TRUE(messages_.shown.value(0).text.contains(c.told)) << messages_.Titled().join(u'\n').toStdString();
          EXPECT_EQ(Cities(), cities);
          EXPECT_EQ(Countries(), countries);
          EXPECT_EQ(box->currentText(), c.typed);
          EXPECT_TRUE(box->hasFocus());
          EXPECT_EQ(city ? form->CityMode() : form->CountryMode(), mode);
          continue;
        }
        // A country renamed asks first.
        EXPECT_EQ(Titles(), adding || city ? QStringList() : QStringList{QStringLiteral("Rename Country")})
            << messages_.Titled().join(u'\n').toStdString();
        if (city) {
          const QList<CityRow> now = Cities();
          ASSERT_EQ(now.size(), cities.size() + (adding ? 1 : 0));
          EXPECT_EQ(adding ? now.last().City : now[4].City, c.stored);
          EXPECT_EQ(adding ? now.last().Country : now[4].Country, QStringLiteral("San Marino"));
        } else {
          const QStringList now = Countries();
          ASSERT_EQ(now.size(), countries.size() + (adding ? 1 : 0));
          EXPECT_EQ(adding ? now.last() : now[1], c.stored + (adding ? QStringLiteral("|+00.00") : QStringLiteral("|+01.00")));
        }
      }
    }
  }
}

// ---- The atlas of an older file ----

// The shipped atlas as an older version, or a hand, left it: "Tuvalu " with a blank after it,
// its cities spelled so too; "Nauru  " listed with blanks while its cities name "Nauru", and a
// second "Yaren  " there; a second "CHILE" (+05.00) beside "Chile" (-04.00), with two
// "Arica Norte"; a stray second "Malta" with no city of its own.
class OlderShippedAtlasTest : public AtlasOptionsTest {
 protected:
  void SetUp() override {
    AtlasOptionsTest::SetUp();
    const QStringList older = {
        QStringLiteral("UPDATE Country SET Name = 'Tuvalu ' WHERE Name = 'Tuvalu'"),
        QStringLiteral("UPDATE City SET Country = 'Tuvalu ' WHERE Country = 'Tuvalu'"),
        QStringLiteral("UPDATE Country SET Name = 'Nauru  ' WHERE Name = 'Nauru'"),
        QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) "
                       "VALUES ('Yaren  ', '00032', 'S', 'E', 'Nauru', '16655', '+12.00')"),
        QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('CHILE', '+05.00'), ('Malta', '+01.00')"),
        QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy, GMTDIFF) "
                       "VALUES ('Arica Norte', '01828', 'S', 'W', 'CHILE', '07019', '+05.00'), "
                       "('Arica Norte', '01827', 'S', 'W', 'CHILE', '07020', '+05.00')"),
    };
    for (const QString& sql : older) db_->Execute(sql);
    cities_ = Count(QStringLiteral("SELECT COUNT(*) FROM City"));
    countries_ = Count(QStringLiteral("SELECT COUNT(*) FROM Country"));
    qApp->installEventFilter(&guard_);
  }
  void TearDown() override { qApp->removeEventFilter(&guard_); }

  // The window open on a page, shown and active.
  std::unique_ptr<frmEditLongLat> Shown(int page) {
    auto form = Open(page);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  // The place of that name the user picks from the choice a typed name and Return offer: the
  // n-th (from 0).
  static void ChooseNamesake(frmEditLongLat& form, const QString& name, int n) {
    Hands::Find(form.cmbCityList, name);
    // The choice this Return offers: the last one made.
    const QList<QMenu*> choices = form.findChildren<QMenu*>(QStringLiteral("cityChoices"));
    ASSERT_FALSE(choices.isEmpty()) << name.toStdString();
    QMenu* menu = choices.last();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The n-th place offered, picked.
    QAction* place = menu->actions().value(n);
    ASSERT_NE(place, nullptr);
    place->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The entries of a list that show that name, in list order.
  static QList<int> Entries(const QComboBox* box, const QString& name) {
    QList<int> found;
    for (int i = 0; i < box->count(); ++i) {
      if (box->itemText(i) == name) found << i;
    }
    return found;
  }

  qint64 cities_ = 0;
  qint64 countries_ = 0;
  AltKeyGuard guard_;  // as the program runs
};

// The window opens such a file with nothing lost, and every row of it can be chosen and
// deleted on its own: the Yaren chosen, and not its twin (the padded one keeps its blanks
// beside it, so the two never become one spelling); the Arica Norte chosen; a city of
// "Tuvalu ".
TEST_F(OlderShippedAtlasTest, CityDeleteTakesTheRowChosen) {
  auto form = Shown(kCity);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City")), cities_);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country")), countries_);
  const struct {
    const char* name;
    int namesake;  // -1: the name stands once
    const char* shown;  // as stored
    const char* latitude;
    const char* country;
  } cases[] = {
      {"Yaren", 1, "Yaren  ", "000:32", "Nauru"},
      {"Arica Norte", 1, "Arica Norte", "018:27", "CHILE"},
      {"Funafuti", -1, "Funafuti", "008:31", "Tuvalu"},
  };
  qint64 left = cities_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    const qint64 named = Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE trim(City) = ?"), {name});
    if (c.namesake < 0) {
      Hands::Find(form->cmbCityList, name);
    } else {
      ChooseNamesake(*form, name, c.namesake);
    }
    ASSERT_EQ(form->cmbCityList->currentText(), QString::fromUtf8(c.shown));
    ASSERT_EQ(form->txtLat->displayText(), QString::fromLatin1(c.latitude));
    EXPECT_EQ(form->cbocCountry->currentText(), QString::fromUtf8(c.country));
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Delete City")}) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City")), --left);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE trim(City) = ?"), {name}), named - 1);
    const QString stored = QString::fromLatin1(c.latitude).remove(u':');
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE trim(City) = ? AND Lat = ?"), {name, stored}), 0);
  }
}

// Either of the two Arica Norte rows, chosen and modified under its own name, is written
// alone: the twin was there before, so no Save makes a new one, and the other keeps its row.
TEST_F(OlderShippedAtlasTest, CityModifyOfATwinWritesTheRowChosen) {
  auto form = Shown(kCity);
  for (const auto& [n, latitude] : {std::pair{0, "018:30"}, std::pair{1, "018:25"}}) {
    SCOPED_TRACE(n);
    ChooseNamesake(*form, QStringLiteral("Arica Norte"), n);
    const QString before = QString(form->txtLat->displayText()).remove(u':');
    QTest::mouseClick(form->cmdChange, Qt::LeftButton);
    form->txtLat->setText(QString::fromLatin1(latitude));
    messages_.shown.clear();
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    const QString after = QString::fromLatin1(latitude).remove(u':');
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Arica Norte'")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Arica Norte' AND Lat = ?"), {after}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Arica Norte' AND Lat = ?"), {before}), 0);
  }
}

// A stray second Malta, with no city of its own, listed after the first: it is renamed alone,
// and deleted alone, and the first keeps its name and its cities.
TEST_F(OlderShippedAtlasTest, AStrayTwinCountryIsRenamedAndDeletedAlone) {
  auto form = Shown(kCountry);
  const qint64 maltese = CitiesIn(QStringLiteral("Malta"));
  ASSERT_GT(maltese, 0);
  for (bool renaming : {true, false}) {
    SCOPED_TRACE(renaming ? "Modify" : "Delete");
    const QList<int> twins = Entries(form->cboCNTRY, QStringLiteral("Malta"));
    ASSERT_EQ(twins.size(), 2);
    Hands::Pick(form->cboCNTRY, twins[1]);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    if (renaming) {
      QTest::mouseClick(form->cmdCModify, Qt::LeftButton);
      Hands::Enter(form->cboCNTRY, QStringLiteral("Melita"));
      QTest::mouseClick(form->cmdCSave, Qt::LeftButton);
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")}) << messages_.Titled().join(u'\n').toStdString();
      EXPECT_TRUE(messages_.shown.value(0).text.contains(QStringLiteral("No city lies in Malta.")));
      EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = 'Melita'")), 1);
      // The stray comes back for the Delete, in a window opened anew.
      db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Malta', '+01.00')"));
      form = Shown(kCountry);
    } else {
      QTest::mouseClick(form->cmdCDel, Qt::LeftButton);
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Delete Country")}) << messages_.Titled().join(u'\n').toStdString();
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = 'Malta'")), renaming ? 2 : 1);
    EXPECT_EQ(CitiesIn(QStringLiteral("Malta")), maltese);
  }
}

// Where two rows share a country's name, the one chosen gives the zone: its own on the
// Country page, and on the City page for its cities; a city added under it is saved under the
// row chosen, with the zone typed for it.
TEST_F(OlderShippedAtlasTest, TwinCountriesGiveTheZoneOfTheRowChosen) {
  auto form = Shown(kCountry);
  // The upper-case twin owns Arica Norte alone, so its places keep one zone; Chile's lie in
  // several.
  const struct {
    const char* name;
    const char* zone;
    bool severalZones;
  } twins[] = {{"CHILE", "+05.00", false}, {"Chile", "-04.00", true}};
  for (const auto& twin : twins) {
    SCOPED_TRACE(twin.name);
    const QString name = QString::fromLatin1(twin.name);
    const QList<int> entries = Entries(form->cboCNTRY, name);
    ASSERT_EQ(entries.size(), 1);
    Hands::Pick(form->cboCNTRY, entries[0]);
    EXPECT_EQ(form->txtGMTDiff->displayText(), QString::fromLatin1(twin.zone));
  }
  Hands(*form).ShowPage(kCity);
  for (const auto& [city, zone] : {std::pair{"Antofagasta", "-04.00"}, std::pair{"Iquique", "-04.00"}}) {
    SCOPED_TRACE(city);
    Hands::Find(form->cmbCityList, QString::fromLatin1(city));
    EXPECT_EQ(form->txtCitGMT->displayText(), QString::fromLatin1(zone)) << CityShown(*form).join(u'|').toStdString();
  }
  ChooseNamesake(*form, QStringLiteral("Arica Norte"), 0);
  EXPECT_EQ(form->cbocCountry->currentText(), QStringLiteral("CHILE"));
  EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("+05.00"));
  for (const auto& twin : twins) {
    SCOPED_TRACE(twin.name);
    const QString name = QString::fromLatin1(twin.name);
    QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    Hands::Enter(form->cmbCityList, QStringLiteral("Nueva ") + name);
    const QList<int> entries = Entries(form->cbocCountry, name);
    ASSERT_EQ(entries.size(), 1);
    Hands::Pick(form->cbocCountry, entries[0]);
    // A twin whose places lie in several zones lends none to a new place, and Save asks for it,
    // naming the twin chosen; one of one zone gives it.
    if (twin.severalZones) {
      EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("___.__"));
      messages_.shown.clear();
      QTest::mouseClick(form->cmdSave, Qt::LeftButton);
      ASSERT_EQ(messages_.shown.size(), 1);
      EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("The places of %1 lie in several zones").arg(name)))
          << messages_.shown[0].text.toStdString();
      QTest::keyClick(form->txtCitGMT, Qt::Key_Home);
      QTest::keyClicks(form->txtCitGMT, QString::fromLatin1(twin.zone).remove(u'.'));
    }
    EXPECT_EQ(form->txtCitGMT->displayText(), QString::fromLatin1(twin.zone));
    messages_.shown.clear();
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = ? AND Country = ? COLLATE BINARY AND GMTDIFF = ?"),
                    {QStringLiteral("Nueva ") + name, name, QString::fromLatin1(twin.zone)}),
              1);
  }
}

// ---- A city's own zone ----

class CityZoneTest : public AtlasOptionsTest {
 protected:
  void SetUp() override {
    AtlasOptionsTest::SetUp();
    qApp->installEventFilter(&guard_);
  }
  void TearDown() override { qApp->removeEventFilter(&guard_); }
  std::unique_ptr<frmEditLongLat> Shown() {
    auto form = Open(kCity);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  QString Text(const QString& sql, const QVariantList& values) const {
    return db_->FirstValue(sql, values).value_or(QVariant()).toString();
  }
  // Clicks into the masked box, empties it and types the keys.
  static void TypeOver(QLineEdit* box, const QString& keys) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, keys);
  }
  // The refusal of the zone box: its title, its words, the focus in the box, what was typed
  // kept, the mode unended.
  void ExpectZoneRefused(const frmEditLongLat& form, const QString& words, const QString& shown,
                         frmEditLongLat::EditMode mode) {
    ASSERT_EQ(messages_.shown.size(), 1) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid GMT"));
    const QString text = messages_.shown[0].text;
    EXPECT_TRUE(text.contains(words)) << text.toStdString();
    // The user's characters, never the mask's places not typed.
    EXPECT_FALSE(text.contains(u'_')) << text.toStdString();
    EXPECT_EQ(form.txtCitGMT->displayText(), shown);
    EXPECT_TRUE(form.txtCitGMT->hasFocus());
    EXPECT_EQ(form.CityMode(), mode);
  }
  AltKeyGuard guard_;  // as the program runs
};

// A country may span zones, and each place of the atlas carries its own: the City page shows
// it, and Modify's Save keeps it while the place's own country is named, named again too. A zone
// typed stands, whatever country is named before or after it; another country named takes its
// zone where all its places lie in one, and otherwise leaves the box empty for Save to ask for
// the place's. A zone that is no zone is refused in words quoting what was typed, with it left
// in the box. While the choice among namesakes is open, the page shows no place's values.
TEST_F(CityZoneTest, ModifyKeepsTheCitysOwnZoneUnlessAnotherIsTypedOrAnotherCountryNamed) {
  struct Case {
    const char* city;
    const char* in;       // the place's own country: the name stands in several
    const char* own;      // the zone the shipped atlas gives the place
    const char* country;  // named instead of the place's own, or the own again, or none
    const char* typed;    // keys typed into the zone box, or none
    bool typedFirst;      // the zone typed before the country is named
    const char* saved;    // the zone stored; none: refused
    const char* told;     // the refusal's words
    const char* left;     // the zone box after the refusal
  };
  const Case cases[] = {
      {"Tacoma", "United States", "-08.00", nullptr, nullptr, false, "-08.00", nullptr, nullptr},
      {"Perth", "Australia", "+08.00", nullptr, nullptr, false, "+08.00", nullptr, nullptr},
      {"Novosibirsk", "Russian Federation", "+07.00", nullptr, nullptr, false, "+07.00", nullptr, nullptr},
      {"Tacoma", "United States", "-08.00", nullptr, "-0700", false, "-07.00", nullptr, nullptr},
      {"Perth", "Australia", "+08.00", "India", nullptr, false, "+05.30", nullptr, nullptr},
      {"Novosibirsk", "Russian Federation", "+07.00", "India", "+0600", false, "+06.00", nullptr, nullptr},
      // The own country named again keeps the place's zone, not the country's.
      {"Perth", "Australia", "+08.00", "Australia", nullptr, false, "+08.00", nullptr, nullptr},
      {"Tacoma", "United States", "-08.00", "United States", nullptr, false, "-08.00", nullptr, nullptr},
      // A zone typed, then a country of one zone named: the zone typed stands.
      {"Tacoma", "United States", "-08.00", "India", "-0700", true, "-07.00", nullptr, nullptr},
      // Another country of several zones: none of them is taken unasked.
      {"Perth", "Australia", "+08.00", "United States", nullptr, false, nullptr,
       "The places of United States lie in several zones (-10.00, -09.00, -08.00, -07.00, -06.00, -05.00)",
       "___.__"},
      {"Tacoma", "United States", "-08.00", nullptr, "+1500", false, nullptr,
       "The GMT difference +15.00 cannot be used.", "+15.00"},
      {"Tacoma", "United States", "-08.00", nullptr, "5", false, nullptr, "The GMT difference 5 cannot be used.",
       "5__.__"},
  };
  for (const Case& c : cases) {
    const QString city = QString::fromUtf8(c.city);
    SCOPED_TRACE(city.toStdString() + " " + (c.country ? c.country : "") + " " + (c.typed ? c.typed : ""));
    Restore();
    const QString key =
        Text(QStringLiteral("SELECT rowid FROM City WHERE City = ? AND Country = ?"), {city, QString::fromUtf8(c.in)});
    ASSERT_FALSE(key.isEmpty());
    const auto zone = [this, &key] { return Text(QStringLiteral("SELECT GMTDIFF FROM City WHERE rowid = ?"), {key}); };
    // The place's zone is not its country's: a Save that wrote the country's would change it.
    ASSERT_EQ(zone(), QString::fromLatin1(c.own));
    ASSERT_NE(Text(QStringLiteral("SELECT GMTDIF FROM Country WHERE Name = ?"), {QString::fromUtf8(c.in)}), zone());
    messages_.shown.clear();
    auto form = Shown();
    Hands::Find(form->cmbCityList, city);
    // A name that stands in several countries is offered with each: the place's own is picked.
    if (auto* menu = form->findChild<QMenu*>(QStringLiteral("cityChoices"))) {
      // Until then, no place's values stand beside the name typed.
      EXPECT_EQ(CityShown(*form), QStringList({city, QStringLiteral("___:__"), QStringLiteral("___:__"), QString(),
                                               QStringLiteral("___.__")}));
      for (const QRadioButton* side : {form->optNorth, form->optSouth, form->optEast, form->optWest}) {
        EXPECT_FALSE(side->isChecked()) << side->text().toStdString();
      }
      const QList<QAction*> offered = menu->actions();
      const auto own = std::find_if(offered.begin(), offered.end(),
                                    [&c](const QAction* a) { return a->text().contains(QString::fromUtf8(c.in)); });
      ASSERT_NE(own, offered.end());
      (*own)->trigger();
      menu->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_EQ(form->cmbCityList->currentText(), city);
    EXPECT_EQ(form->txtCitGMT->displayText(), QString::fromLatin1(c.own));
    EXPECT_FALSE(form->txtCitGMT->isEnabled());

    QTest::mouseClick(form->cmdChange, Qt::LeftButton);
    ASSERT_EQ(form->CityMode(), frmEditLongLat::EditMode::Modify);
    EXPECT_TRUE(form->txtCitGMT->isEnabled());
    EXPECT_EQ(form->txtCitGMT->displayText(), QString::fromLatin1(c.own));
    // The latitude corrected by one minute.
    const QString latitude = form->txtLat->displayText();
    const int minutes = latitude.right(2).toInt();
    const QString corrected = latitude.left(4) + QStringLiteral("%1").arg(minutes == 59 ? 58 : minutes + 1, 2, 10, QLatin1Char('0'));
    TypeOver(form->txtLat, QString(corrected).remove(u':'));
    ASSERT_EQ(form->txtLat->displayText(), corrected);
    if (c.typed && c.typedFirst) TypeOver(form->txtCitGMT, QString::fromLatin1(c.typed));
    if (c.country) {
      Hands::Enter(form->cbocCountry, QString::fromUtf8(c.country));
      QTest::mouseClick(form->txtLat, Qt::LeftButton);
      ASSERT_EQ(form->cbocCountry->currentText(), QString::fromUtf8(c.country));
    }
    if (c.typed && !c.typedFirst) TypeOver(form->txtCitGMT, QString::fromLatin1(c.typed));
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);

    const QString row = QStringLiteral("SELECT Lat || ':' || GMTDIFF FROM City WHERE rowid = ?");
    if (!c.saved) {
      ASSERT_NO_FATAL_FAILURE(
          ExpectZoneRefused(*form, QString::fromUtf8(c.told), QString::fromLatin1(c.left), frmEditLongLat::EditMode::Modify));
      EXPECT_EQ(zone(), QString::fromLatin1(c.own));
      continue;
    }
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(Text(row, {key}), QString(corrected).remove(u':') + u':' + QString::fromLatin1(c.saved));
    EXPECT_EQ(form->txtCitGMT->displayText(), QString::fromLatin1(c.saved));
  }
}

// Add in a country whose places lie in one zone starts from its zone; in a country of several
// it starts with the zone box empty, and Save asks for the place's zone, naming the box, with
// all that was typed kept, until one is typed.
TEST_F(CityZoneTest, AddAsksForTheZoneWhereTheCountryHasSeveral) {
  struct Case {
    const char* country;  // named after Add, Tacoma's United States shown before
    const char* filled;   // the zone box after Add and the country; none: empty
    const char* typed;    // the zone typed after the refusal
    const char* saved;
  };
  const Case cases[] = {
      {"United States", nullptr, "-0800", "-08.00"},
      {"Australia", nullptr, "+0930", "+09.30"},
      {"India", "+05.30", nullptr, "+05.30"},
  };
  const QString name = QStringLiteral("Walkerton Test");
  for (const Case& c : cases) {
    const QString country = QString::fromUtf8(c.country);
    SCOPED_TRACE(c.country);
    Restore();
    messages_.shown.clear();
    auto form = Shown();
    Hands::Find(form->cmbCityList, QStringLiteral("Tacoma"));
    ASSERT_EQ(form->txtCitGMT->displayText(), QStringLiteral("-08.00"));
    if (c.country == std::string_view("United States")) SavePicture(form.get(), QStringLiteral("options-city-own-zone"));
    QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(form->cbocCountry->currentText(), QStringLiteral("United States"));
    EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("___.__"));
    if (country != form->cbocCountry->currentText()) {
      Hands::Enter(form->cbocCountry, country);
      QTest::mouseClick(form->txtLat, Qt::LeftButton);
      ASSERT_EQ(form->cbocCountry->currentText(), country);
    }
    EXPECT_EQ(form->txtCitGMT->displayText(), c.filled ? QString::fromLatin1(c.filled) : QStringLiteral("___.__"));
    Hands::Enter(form->cmbCityList, name);
    TypeOver(form->txtLat, QStringLiteral("04700"));
    TypeOver(form->txtLong, QStringLiteral("12000"));
    QTest::mouseClick(form->optWest, Qt::LeftButton);
    const auto stored = [&] {
      return Text(QStringLiteral("SELECT Lat || Longy || NOSO || EaWe || ':' || GMTDIFF FROM City WHERE City = ? AND "
                                 "Country = ?"),
                  {name, country});
    };
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    if (!c.filled) {
      SavePicture(form.get(), QStringLiteral("options-city-add-zone"));
      ASSERT_NO_FATAL_FAILURE(ExpectZoneRefused(
          *form,
          QStringLiteral("No time zone is typed, so the place was not saved. The places of %1 lie in several zones (")
              .arg(country),
          QStringLiteral("___.__"), frmEditLongLat::EditMode::Add));
      EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("Time Zone box")));
      EXPECT_EQ(stored(), QString());
      EXPECT_EQ(CityShown(*form), QStringList({name, QStringLiteral("047:00"), QStringLiteral("120:00"), country,
                                               QStringLiteral("___.__")}));
      messages_.shown.clear();
      TypeOver(form->txtCitGMT, QString::fromLatin1(c.typed));
      QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    }
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("0470012000NW:") + QString::fromLatin1(c.saved));
  }
}

// ---- Options open beside the entry screen ----

// A place the entry screen saves while Options is open is one the City page finds, typed and
// Return, and a place the City page adds is in the entry screen's place list at once: each
// window's lists follow the other's writes.
TEST(OptionsBesideTheEntryScreen, EachWindowListsThePlacesTheOtherSaves) {
  ProgramWindow program;
  AltKeyGuard guard;  // as the program runs
  qApp->installEventFilter(&guard);
  ProgramSettingsWindows windows;
  windows.ShowOptions(program.main.get(), kCity);
  QPointer<frmEditLongLat> options = windows.Options();
  ASSERT_TRUE(options);
  ASSERT_TRUE(QTest::qWaitForWindowActive(options.data()));
  frmLogin& entry = *program.login;
  const qint64 listed = options->cmbCityList->count();

  // The entry screen: a new place of India, its coordinates and sides, and the place's Save.
  program.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
  Hands::Find(entry.cmbCountry, QStringLiteral("India"));
  Hands::Enter(entry.cmbCity, QStringLiteral("Stalepur"));
  for (const auto& [box, digits] : {std::pair{entry.txtLati, "02345"}, std::pair{entry.TextNS, "N"},
                                    std::pair{entry.txtLongi, "07712"}, std::pair{entry.TextEW, "E"}}) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QString::fromLatin1(digits));
  }
  QTest::mouseClick(entry.cmdAdHorCity, Qt::LeftButton);
  EXPECT_TRUE(program.messages.shown.isEmpty()) << program.messages.Titled().join(u'\n').toStdString();

  // Options finds it.
  options->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(options.data()));
  EXPECT_EQ(options->cmbCityList->count(), listed + 1);
  Hands::Find(options->cmbCityList, QStringLiteral("Stalepur"));
  EXPECT_EQ(options->cmbCityList->currentText(), QStringLiteral("Stalepur"));
  EXPECT_EQ(options->txtLat->displayText(), QStringLiteral("023:45"));
  EXPECT_EQ(options->txtLong->displayText(), QStringLiteral("077:12"));
  EXPECT_EQ(options->cbocCountry->currentText(), QStringLiteral("India"));
  EXPECT_EQ(options->txtCitGMT->displayText(), QStringLiteral("+05.30"));

  // A place Options adds in India is in the entry screen's list of India's places.
  QTest::mouseClick(options->cmdAdd, Qt::LeftButton);
  Hands::Enter(options->cmbCityList, QStringLiteral("Stalepur East"));
  QTest::mouseClick(options->cmdSave, Qt::LeftButton);
  EXPECT_TRUE(program.messages.shown.isEmpty()) << program.messages.Titled().join(u'\n').toStdString();
  EXPECT_GE(entry.cmbCity->findText(QStringLiteral("Stalepur East"), Qt::MatchExactly), 0);
  options->close();
  qApp->removeEventFilter(&guard);
}

// ---- Renames and lifetimes ----

// Another program renames the country both pages show: once the atlas has seen it, every
// country box shows the new name, and a Save acts on the renamed row, never refused as
// unlisted.
TEST_F(OptionsTest, ACountryAnotherProgramRenamedReachesEveryBoxAndSaveActsOnIt) {
  auto form = Open(kCity);
  Choose(form->cmbCityList, form->cmbCityList->findText(QStringLiteral("Delhi"), Qt::MatchStartsWith));
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("India")));
  ASSERT_EQ(form->cbocCountry->currentText(), QStringLiteral("India"));
  RenameCountryElsewhere(db_->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  // A look-up reads the rename in; the atlas tells it once the event loop runs.
  ASSERT_EQ(TheAtlas().Countries().size(), 4);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Bharat"));
  EXPECT_EQ(form->cbocCountry->currentText(), QStringLiteral("Bharat"));

  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Stalepur"));
  form->cmdSave->click();
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("+05.45"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Cities().last(), (CityRow{"Stalepur", "00000", "00000", "N", "E", "Bharat", "+05.30"}));
  EXPECT_TRUE(Countries().contains(QStringLiteral("Bharat|+05.45"))) << Countries().join(u',').toStdString();

  // The names the boxes complete by were folded afresh with the lists: the first letters of the
  // new name complete to it, those of the old one to nothing.
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->EditTab->setCurrentIndex(kCountry);
  for (const auto& [typed, completed] : {std::pair{"bha", "bharat"}, std::pair{"Indi", "Indi"}}) {
    form->cboCNTRY->setFocus();
    form->cboCNTRY->lineEdit()->selectAll();
    QTest::keyClicks(form->cboCNTRY, QString::fromLatin1(typed));
    EXPECT_EQ(form->cboCNTRY->currentText(), QString::fromLatin1(completed));
  }
}

// Another program renames the place the City page shows while the user modifies it: Save is
// refused in words that give the new name, and the rename stays.
TEST_F(OptionsTest, ASaveOverAPlaceRenamedElsewhereIsRefusedAndTheRenameStays) {
  auto form = Open(kCity);
  Choose(form->cmbCityList, form->cmbCityList->findText(QStringLiteral("Delhi"), Qt::MatchStartsWith));
  form->cmdChange->click();
  form->txtLat->setText(QStringLiteral("028:40"));
  Database::Open(db_->Path()).Execute(QStringLiteral("UPDATE City SET City = 'Dilli' WHERE City = 'Delhi'"));
  form->cmdSave->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("City No Longer Listed"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("now listed as 'Dilli' in India")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Dilli'"))->toInt(), 1);
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Delhi'"))->toInt(), 0);
}

// Another program renames the place the City page shows before the user presses Modify:
// Modify starts from the row as stored, so the box shows the new name and Save keeps it with
// the latitude typed; no Save writes the old name back over the rename.
TEST_F(OptionsTest, ModifyAfterARenameElsewhereShowsAndKeepsTheNewName) {
  auto form = Open(kCity);
  Choose(form->cmbCityList, form->cmbCityList->findText(QStringLiteral("Delhi"), Qt::MatchStartsWith));
  Database::Open(db_->Path()).Execute(QStringLiteral("UPDATE City SET City = 'Dilli' WHERE City = 'Delhi'"));
  form->cmdChange->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Dilli"));
  form->txtLat->setText(QStringLiteral("028:40"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT City || ' ' || Lat FROM City WHERE City IN ('Delhi', 'Dilli')"))
                ->toString(),
            QStringLiteral("Dilli 02840"));
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT count(*) FROM City WHERE City = 'Delhi'"))->toInt(), 0);
}

// Another program renames the country the Country page shows before the user deletes it, and
// before the window has heard of it: Delete acts on the country as shown, so it is refused in
// words that give the new name, and the renamed row stays.
TEST_F(OptionsTest, ADeleteOfACountryRenamedElsewhereIsRefusedAndTheRenameStays) {
  auto form = Open(kCountry);
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("India")));
  RenameCountryElsewhere(db_->Path(), QStringLiteral("India"), QStringLiteral("Bharat"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCDel->click();
  ASSERT_EQ(messages_.shown.size(), 1) << messages_.Titled().join(u'\n').toStdString();
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Country No Longer Listed"));
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("now listed as 'Bharat'"))) << messages_.shown[0].text.toStdString();
  EXPECT_TRUE(Countries().join(u',').contains(QStringLiteral("Bharat|"))) << Countries().join(u',').toStdString();
}

// The program drops the atlas with its database while Options is open (the main window
// unloads, or another file is opened): the City and Country pages shut, and nothing the user
// does there afterwards reads what is gone. The entry screen looks places up in the new atlas.
TEST(OptionsBesideTheEntryScreen, TheDatabaseReplacedUnderAnOpenOptionsLeavesItSafe) {
  ProgramWindow program;
  ProgramSettingsWindows windows;
  windows.ShowOptions(program.main.get(), kCity);
  QPointer<frmEditLongLat> options = windows.Options();
  ASSERT_TRUE(options);
  options->cmdChange->click();
  const QString path = program.state.MainDatabase()->Path();
  for (bool reopened : {true, false}) {
    SCOPED_TRACE(reopened ? "another file" : "closed");
    if (reopened) {
      program.state.SetMainDatabase(std::make_unique<Database>(Database::Open(path)));
    } else {
      program.state.CloseMainDatabase();
    }
    EXPECT_FALSE(options->EditTab->isTabEnabled(kCity));
    EXPECT_FALSE(options->EditTab->isTabEnabled(kCountry));
    EXPECT_EQ(options->cmbCityList->count(), 0);
    for (const auto& step : std::initializer_list<void (frmEditLongLat::*)()>{
             &frmEditLongLat::EditTab_Click, &frmEditLongLat::cmbCityList_Click, &frmEditLongLat::cbocCountry_Change,
             &frmEditLongLat::cboCNTRY_Click, &frmEditLongLat::cmdAdd_Click, &frmEditLongLat::cmdSave_Click,
             &frmEditLongLat::cmdChange_Click, &frmEditLongLat::cmdSave_Click, &frmEditLongLat::cmdDelete_Click,
             &frmEditLongLat::cmdCAdd_Click, &frmEditLongLat::cmdCSave_Click, &frmEditLongLat::cmdCModify_Click,
             &frmEditLongLat::cmdCDel_Click}) {
      (options->*step)();
    }
    Hands::Enter(options->cmbCityList, QStringLiteral("Delhi"));
    QTest::keyClick(options->cmbCityList->lineEdit(), Qt::Key_Return);
    Hands::Enter(options->cboCNTRY, QStringLiteral("India"));
    QTest::keyClick(options->cboCNTRY->lineEdit(), Qt::Key_Tab);
  }
  program.state.SetMainDatabase(std::make_unique<Database>(Database::Open(path)));
  // Options asked for again opens over the new atlas.
  windows.ShowOptions(program.main.get(), kCity);
  ASSERT_TRUE(windows.Options());
  EXPECT_NE(windows.Options(), options.data());
  EXPECT_TRUE(windows.Options()->EditTab->isTabEnabled(kCity));
  EXPECT_GT(windows.Options()->cmbCityList->count(), 1000);
  windows.Options()->close();
  frmLogin& entry = *program.login;
  entry.cmbCity->setEditText(QString());
  QTest::keyClicks(entry.cmbCity, QStringLiteral("Ujj"));
  EXPECT_EQ(entry.lblHints->text(), QStringLiteral("If the City is Ujjain, Press 'Enter' to update automatically."));
}

// ---- Every message of Options opens over it ----

// A question of Options, Yes, then a refusal: the atlas can only be read, another program
// holds it, or the row went while the question was open. As the question closes, the desktop
// may make the entry screen beside the active window; the refusal still opens over Options
// and gives the keyboard back to Options, to the field it names, so the next keys never reach
// the entry screen's Birth Time.
TEST(OptionsBesideTheEntryScreen, EveryMessageOpensOverOptionsAndGivesTheKeyboardBack) {
  enum class Fault { ReadOnly, Held, Gone };
  const struct Case {
    const char* name;
    Page page;
    Fault fault;
    const char* title;
    bool named;  // the refusal names the page's name box
    bool asks = true;  // a question comes first
  } cases[] = {
      {"DeleteCityReadOnly", kCity, Fault::ReadOnly, "Atlas Is Read-Only", false},
      {"DeleteCityHeld", kCity, Fault::Held, "Atlas In Use", false},
      {"DeleteCityGone", kCity, Fault::Gone, "City No Longer Listed", true},
      {"RenameCountryHeld", kCountry, Fault::Held, "Atlas In Use", false},
      // No question is asked of a rename that cannot be written.
      {"RenameCountryReadOnly", kCountry, Fault::ReadOnly, "Atlas Is Read-Only", false, false},
      {"RenameCountryGone", kCountry, Fault::Gone, "Country No Longer Listed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramWindow program;
    AltKeyGuard guard;  // as the program runs
    qApp->installEventFilter(&guard);
    const QString path = program.state.MainDatabase()->Path();
    if (c.fault == Fault::ReadOnly) program.state.SetMainDatabase(std::make_unique<Database>(Database::OpenReadOnly(path)));
    std::optional<Database> other;
    if (c.fault == Fault::Held) {
      program.state.MainDatabase()->Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
      other.emplace(Database::Open(path));
      other->BeginTransaction();
      other->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Held', '+00.00')"));
    }
    QtMessageSink shown(program.main.get());
    frmEditLongLat options(program.settings, *program.state.MainAtlas(), shown);
    options.show();
    options.EditTab->setCurrentIndex(c.page);
    options.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
    Atlas& atlas = *program.state.MainAtlas();
    const qint64 row = c.page == kCity ? atlas.PlacesFrom(0, 1).value(0).key : atlas.Countries().value(0).key;
    const QString birthTime = program.login->txtBTime->text();

    // The boxes as they come: the title, and the window each opens over.
    struct Seen {
      QString title;
      QWidget* over;
    };
    QList<Seen> seen;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      seen.append({box->windowTitle(), box->parentWidget() ? box->parentWidget()->window() : nullptr});
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        if (c.fault == Fault::Gone) {
          Database elsewhere = Database::Open(path);
          elsewhere.Execute(c.page == kCity ? QStringLiteral("DELETE FROM City WHERE rowid = ?")
                                            : QStringLiteral("DELETE FROM Country WHERE rowid = ?"),
                            {row});
        }
        yes->click();
        // The desktop hands the keyboard to the window beside.
        program.main->activateWindow();
        return;
      }
      box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    if (c.page == kCity) {
      QTest::mouseClick(options.cmdDelete, Qt::LeftButton);
    } else {
      QTest::mouseClick(options.cmdCModify, Qt::LeftButton);
      Hands::Enter(options.cboCNTRY, QStringLiteral("Renamed Land"));
      QTest::mouseClick(options.cmdCSave, Qt::LeftButton);
    }
    answer.stop();
    ASSERT_EQ(seen.size(), c.asks ? 2 : 1);
    if (c.asks) {
      EXPECT_EQ(seen[0].title, c.page == kCity ? QStringLiteral("Delete City") : QStringLiteral("Rename Country"));
    }
    EXPECT_EQ(seen.last().title, QString::fromLatin1(c.title));
    for (const Seen& box : seen) EXPECT_EQ(box.over, &options) << box.title.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &options; }));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &options);
    if (c.named) {
      QWidget* field = c.page == kCity ? static_cast<QWidget*>(options.cmbCityList) : options.cboCNTRY;
      EXPECT_TRUE(QApplication::focusWidget() == field || QApplication::focusWidget()->parentWidget() == field)
          << QApplication::focusWidget()->objectName().toStdString();
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
    EXPECT_EQ(program.login->txtBTime->text(), birthTime);
    if (other) other->Rollback();
    options.close();
    qApp->removeEventFilter(&guard);
  }
}

}  // namespace
