// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window's City and Country pages driven as a user drives them, by keys, clicks and
// pastes: names as typed, names that are one name, names that cannot be stored, and the atlas
// of an older file.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "settings/OptionsFixture.h"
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

// However the edit ends, the box keeps the letters typed: the city goes in as "Newtown", not as
// the Australian "Newtown (New South Wales)" the box's list begins with those letters, and a
// country as "Papua", not as "Papua New Guinea".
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
    {"CityAddNewtown", kCity, true, "Newtown", "Newtown (New South Wales)"},
    {"CityModifyNewtown", kCity, false, "Newtown", "Newtown (New South Wales)"},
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

}  // namespace
