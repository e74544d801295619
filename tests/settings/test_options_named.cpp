// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window's City and Country pages act only on the row the user named: a name they
// find nowhere shows no other row's values and leaves nothing for Modify, Save or Delete to
// act on, and Add asks before it doubles a listed place under another of its names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <string_view>

#include "settings/OptionsFixture.h"
#include "settings/frmEditLongLat.h"
#include "shell/WindowTestSupport.h"
#include "support/NamesFile.h"

namespace {

// Beside the four places of OptionsTest: Koln in Germany, which the names file also calls
// Koeln.
class NamedOptionsTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Germany', '+01.00')"));
    AddCity({QStringLiteral("Koln"), QStringLiteral("05056"), QStringLiteral("00657"), QStringLiteral("N"),
             QStringLiteral("E"), QStringLiteral("Germany"), QStringLiteral("+01.00")});
    WriteNamesFile(NamesFilePath(program_), {{"Germany", "Koln", 50.9333, 6.95, 1000000, {"Koeln", "Cologne"}}});
  }
  // Every control's place in the window, and the window's size.
  static QList<QRect> Layout(const frmEditLongLat& form) {
    QList<QRect> places{form.rect()};
    for (const QWidget* w : form.findChildren<QWidget*>()) {
      if (w->isVisible()) places << QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    }
    return places;
  }
  // Types the name over what the box holds, as a user does.
  static void TypeName(QComboBox* box, const QString& name) {
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, name);
  }
};

// A name the page finds nowhere, given by Return or by leaving the box for a command: the
// values shown go, the line beside Close says why (where the name is another place's, under
// which name it is listed), no control moves, and Modify, Save and Delete write nothing; Add
// keeps the name.
TEST_F(NamedOptionsTest, AfterANameFoundNowhereNoCommandWritesARow) {
  const struct {
    int tab;
    const char* typed;
    bool byReturn;  // else the mouse takes the focus to Modify
    const char* says;
  } cases[] = {
      {0, "Koeln", true, "Koeln: listed as Koln (Germany)."},
      {0, "Cologne", false, "Cologne: listed as Koln (Germany)."},
      {0, "Xyzzy", true, "No city is listed as 'Xyzzy', so none is shown"},
      {0, "Xyzzy", false, "No city is listed as 'Xyzzy', so none is shown"},
      {1, "Xyzzy", true, "No country is listed as 'Xyzzy', so none is chosen"},
      {1, "Yugoslavia", false, "Yugoslavia is now several countries: "},
  };
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.byReturn ? " Return" : " click"));
    const bool cityPage = c.tab == 0;
    // Each case starts as the page opens, no edit begun.
    form->EditTab->setCurrentIndex(2);
    form->EditTab->setCurrentIndex(c.tab);
    // Delhi, or Côte d'Ivoire: a row with values of its own is shown first.
    QComboBox* name = cityPage ? form->cmbCityList : form->cboCNTRY;
    Choose(name, 1);
    ASSERT_FALSE((cityPage ? form->txtLat->displayText() : form->txtGMTDiff->displayText()).contains(u'_'));
    const QList<QRect> before = Layout(*form);
    messages_.shown.clear();
    TypeName(name, QString::fromLatin1(c.typed));
    if (c.byReturn) QTest::keyClick(name, Qt::Key_Return);
    QTest::mouseClick(cityPage ? form->cmdChange : form->cmdCModify, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList{cityPage ? QStringLiteral("No City Chosen") : QStringLiteral("No Country Chosen")});
    EXPECT_EQ(cityPage ? form->CityMode() : form->CountryMode(), frmEditLongLat::EditMode::None);
    EXPECT_TRUE(form->lblHeld->text().startsWith(QString::fromLatin1(c.says))) << form->lblHeld->text().toStdString();
    EXPECT_EQ(Layout(*form), before);
    EXPECT_EQ(name->currentText(), QString::fromLatin1(c.typed));
    if (cityPage) {
      EXPECT_EQ(CityRow({name->currentText(), form->txtLat->displayText(), form->txtLong->displayText(),
                         QString::number(form->optNorth->isChecked() || form->optSouth->isChecked()),
                         QString::number(form->optEast->isChecked() || form->optWest->isChecked()),
                         form->cbocCountry->currentText(), form->txtCitGMT->displayText()}),
                CityRow({name->currentText(), QStringLiteral("___:__"), QStringLiteral("___:__"), QStringLiteral("0"),
                         QStringLiteral("0"), QString(), QStringLiteral("___.__")}));
    } else {
      EXPECT_EQ(form->txtGMTDiff->displayText(), QStringLiteral("___.__"));
    }
    if (std::string_view(c.typed) == "Koeln") SavePicture(form.get(), QStringLiteral("options-city-listed-as"));
    if (std::string_view(c.typed) == "Yugoslavia") SavePicture(form.get(), QStringLiteral("options-country-several"));
    // Save has no edit to end; Delete finds no row of the name, even when asked to go on.
    (cityPage ? form->cmdSave : form->cmdCSave)->click();
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    QTest::mouseClick(cityPage ? form->cmdDelete : form->cmdCDel, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList{cityPage ? QStringLiteral("City Not Found") : QStringLiteral("Country Not Found")});
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(Countries(), countries);
    // Add keeps the name typed, for the new row.
    QTest::mouseClick(cityPage ? form->cmdAdd : form->cmdCAdd, Qt::LeftButton);
    EXPECT_EQ(cityPage ? form->CityMode() : form->CountryMode(), frmEditLongLat::EditMode::Add);
    EXPECT_EQ(name->currentText(), QString::fromLatin1(c.typed));
    // The next key takes the words away.
    TypeName(name, QStringLiteral("D"));
    EXPECT_EQ(form->lblHeld->text(), QString());
  }
}

// Add keeps the name typed; Save of a place within a few km of a listed one that the name
// calls otherwise asks first: No stores nothing and keeps what was typed, Yes stores the one
// row. A place far from any of the name is stored unasked.
TEST_F(NamedOptionsTest, AddOfAnotherNameOfAListedPlaceAsksBeforeItStoresASecondOne) {
  const struct {
    const char* typed;
    const char* latitude;
    MessageSink::Choice answer;
    bool asked;
    bool stored;
  } cases[] = {
      {"Koeln", "050:57", MessageSink::Choice::No, true, false},
      {"Cologne", "050:56", MessageSink::Choice::Yes, true, true},
      // The same name written loosely.
      {"K-oln", "050:55", MessageSink::Choice::No, true, false},
      {"Koeln", "052:31", MessageSink::Choice::Yes, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + ' ' + c.latitude);
    Restore();
    auto form = Open(0);
    form->show();
    const QList<CityRow> before = Cities();
    TypeName(form->cmbCityList, QString::fromLatin1(c.typed));
    QTest::keyClick(form->cmbCityList, Qt::Key_Return);
    QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
    ASSERT_EQ(form->cmbCityList->currentText(), QString::fromLatin1(c.typed));
    form->cbocCountry->setEditText(QStringLiteral("Germany"));
    form->txtLat->setText(QString::fromLatin1(c.latitude));
    form->txtLong->setText(QStringLiteral("006:58"));
    messages_.shown.clear();
    messages_.answers = {c.answer};
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    if (c.asked) {
      ASSERT_EQ(Titles(), QStringList{QStringLiteral("Place Already Listed?")});
      EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::YesNo);
      EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Koln, Germany is listed within a few km")))
          << messages_.shown[0].text.toStdString();
    } else {
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
    }
    const QList<CityRow> after = Cities();
    if (!c.stored) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
      EXPECT_EQ(form->cmbCityList->currentText(), QString::fromLatin1(c.typed));
      EXPECT_EQ(form->txtLat->displayText(), QString::fromLatin1(c.latitude));
      continue;
    }
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_EQ(after.back().City, QString::fromLatin1(c.typed));
    EXPECT_EQ(after.back().Country, QStringLiteral("Germany"));
  }
}

}  // namespace
