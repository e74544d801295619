// SPDX-License-Identifier: GPL-3.0-or-later
// The Varshaphala year selector of the whole program: only the years whose return the
// ephemeris files cover, and a year that cannot be cast sends the selector and the pages
// back to the year shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "pages/varshaphala/frmVarFront.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "support/ProgramWindow.h"

namespace {

class YearSelector : public ::testing::Test {
 protected:
  void Generate(const QDateTime& birth) {
    program_.EnterBirth(birth);
    program_.login->SelectMode(4);
    program_.login->cmdGenerate->click();
    QCoreApplication::processEvents();
  }
  void Choose(const QString& year) {
    QComboBox* years = program_.main->cmbYear;
    if (years->findText(year) < 0) years->addItem(year);
    years->setCurrentIndex(years->findText(year));
    QCoreApplication::processEvents();
  }
  frmVarFront* Front() {
    return dynamic_cast<frmVarFront*>(program_.navigation->Forms().Find(QStringLiteral("frmVarFront")));
  }
  // What the charts page shows of its year.
  QStringList Shown() {
    frmVarFront* page = Front();
    if (!page) return {};
    return {page->lblNowYear->text(), page->lblReturnMoment->text(), page->lblMunSignVal->text(),
            page->lblMunHouseVal->text(), page->lblVarsheshWar->text(), page->lblPRashi[0]->text(),
            page->lblDegrees[0]->text()};
  }

  ProgramWindow program_;
};

TEST_F(YearSelector, ABirthOf2350EndsTheListAt2399AndRefusesALaterYear) {
  Generate(QDateTime(QDate(2350, 6, 15), QTime(10, 0)));
  ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
  QComboBox* years = program_.main->cmbYear;
  ASSERT_EQ(years->count(), 50);
  EXPECT_EQ(years->itemText(0), QStringLiteral("2350"));
  EXPECT_EQ(years->itemText(49), QStringLiteral("2399"));

  Choose(QStringLiteral("2399"));
  ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
  const QStringList shown = Shown();
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown[0], QStringLiteral("2399"));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("/06/2399 "))) << shown[1].toStdString();
  const std::weak_ptr<clsPlanets> annual = program_.state.VarshaChart;

  // 2401 put into the list all the same: told why, and everything stays on 2399.
  Choose(QStringLiteral("2401"));
  ASSERT_EQ(program_.messages.shown.size(), 1);
  const QString told = program_.messages.shown.front().text;
  EXPECT_TRUE(told.contains(QStringLiteral("2401")) && told.contains(QStringLiteral("1800 to 2399")))
      << told.toStdString();
  EXPECT_EQ(years->currentText(), QStringLiteral("2399"));
  EXPECT_EQ(program_.state.VarshaYearOffset, 49);
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(program_.state.VarshaChart, annual.lock());
}

TEST_F(YearSelector, DelhiIn1990IsCastAtTheSunsReturn) {
  // 27/07/1965 13:20, GMT +05:30, 28N38 77E12: the 1990 return at 22:39:50 zone time.
  Generate(QDateTime(QDate(1965, 7, 27), QTime(13, 20)));
  Choose(QStringLiteral("1990"));
  ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
  frmVarFront* page = Front();
  ASSERT_NE(page, nullptr);
  SavePicture(page, QStringLiteral("frmVarFront-Delhi1990"));
  EXPECT_EQ(page->lblNowYear->text(), QStringLiteral("1990"));
  EXPECT_TRUE(page->lblReturnMoment->text().startsWith(QStringLiteral("27/07/1990 22:39:")))
      << page->lblReturnMoment->text().toStdString();
  EXPECT_EQ(page->lblPRashi[0]->text(), QStringLiteral("Pisces"));
  EXPECT_EQ(page->lblMunHouseVal->text(), QStringLiteral("9"));
  EXPECT_TRUE(page->lblVarsheshWar->text().endsWith(QStringLiteral("Jupiter"))) << page->lblVarsheshWar->text().toStdString();
}

TEST_F(YearSelector, AYearThatFailsToCastGoesBackToTheYearShown) {
  Generate(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  Choose(QStringLiteral("2020"));
  ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
  const QStringList shown = Shown();
  ASSERT_EQ(shown.value(0), QStringLiteral("2020"));
  const std::weak_ptr<clsPlanets> annual = program_.state.VarshaChart;

  // The year table damaged after the start: the record of 41 years reads 1e300 days.
  QFile table(program_.folder.Path(QStringLiteral("EPHE/COMMON/CONYEAR.DAT")));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
  table.write("[YEAR]41,1e300,0,0,0[/YEAR]\r\n");
  table.close();
  Choose(QStringLiteral("2021"));
  ASSERT_EQ(program_.messages.shown.size(), 1);
  EXPECT_TRUE(program_.messages.shown.front().text.contains(QStringLiteral("CONYEAR.DAT")));
  EXPECT_EQ(program_.main->cmbYear->currentText(), QStringLiteral("2020"));
  EXPECT_EQ(program_.state.VarshaYearOffset, 40);
  EXPECT_EQ(program_.state.VarshaChart, annual.lock());
  EXPECT_EQ(Shown(), shown);
}

// The year's arrows clicked with the mouse, up and down: the keyboard stays where it was, so
// the window's own keys still reach it, Ctrl+E (Entry Screen) among them.
TEST_F(YearSelector, CtrlEStillOpensTheEntryScreenAfterTheYearArrowsWereClicked) {
  Generate(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  mdiMother& main = *program_.main;
  // Wide enough for the whole toolbar, the year selector not in its overflow.
  main.resize(1800, 900);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QComboBox* years = main.cmbYear;
  Choose(QStringLiteral("2020"));
  ASSERT_TRUE(program_.messages.shown.isEmpty()) << program_.messages.shown.first().text.toStdString();
  const int chosen = years->currentIndex();
  years->setFocus();
  QSpinBox* ud = main.udYear;
  ASSERT_TRUE(ud->isVisible());
  QStyleOptionSpinBox arrows;
  arrows.initFrom(ud);
  arrows.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  arrows.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  arrows.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  for (const auto& [arrow, index] : {std::pair{QStyle::SC_SpinBoxUp, chosen + 1}, std::pair{QStyle::SC_SpinBoxDown, chosen}}) {
    const QRect rect = ud->style()->subControlRect(QStyle::CC_SpinBox, &arrows, arrow, ud);
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(ud, Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(years->currentIndex(), index);
  }
  EXPECT_FALSE(ud->hasFocus());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_FALSE(ud->isAncestorOf(QApplication::focusWidget()));

  QSignalSpy entry(main.mnuEntry, &QAction::triggered);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(entry.count(), 1);
  EXPECT_TRUE(program_.login->isVisible());
}

}  // namespace
