// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "engine/config/clsIni.h"
#include "platform/MemorySettingsStore.h"
#include "settings/frmCalcOptions.h"
#include "settings/frmKunEdit.h"
#include "support/ProgramFixture.h"

namespace {

// Checks two settings dialogs: the chart designer frmKunEdit, with its swatches, widths and style
// options, and the regional options in frmCalcOptions. Chart values are written to the KUNCOLOR
// section before a form is built, the form loads them into its controls and demo chart, and its
// save button writes them back to the INI file, the settings store and the caller's record. This
// helper reads that section and gives "absent" for a missing key, so a test can tell nothing
// stored from a stored zero. The dialogs close without storing anything unless the save or OK
// button was clicked.
QString Stored(const char* key) {
  return AppIni().GetIniString(QString::fromLatin1(key), QStringLiteral("absent"), QStringLiteral("KUNCOLOR"));
}

// Hands the forms a settings store, a chart record and a colour chooser that it owns, so a form
// must be gone before the fixture is.
class KunEditTest : public ::testing::Test {
 protected:
  // Makes the folder and no INI file, which lets a test check that closing a form did not create
  // one.
  void SetUp() override { QDir().mkpath(program_.Path(QStringLiteral("EPHE/INIFILES"))); }
  // Call this before building the form whose opening state it should affect.
  static void Write(const char* key, const char* value) {
    AppIni().WriteIniString(QString::fromLatin1(key), QString::fromLatin1(value), QStringLiteral("KUNCOLOR"));
  }
  // A chooser that answers from a queue (nothing: cancelled) and notes what it was shown.
  frmKunEdit::ColorChooser Chooser() {
    return [this](const QColor& current, QWidget*) -> std::optional<QColor> {
      // The colour shown is noted before the answer is looked up, so a cancelled choice is
      // recorded too.
      offered_ << current;
      if (answers_.isEmpty()) return std::nullopt;
      return answers_.takeFirst();
    };
  }
  QString Style() const { return settings_.Get(QStringLiteral("Init"), QStringLiteral("KundStyle"), QStringLiteral("absent")); }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  // These values differ from the designer's defaults, so a test can see that the form ignores the
  // record on opening and overwrites it on saving.
  KundaliColors record_{0x123456, 1, 2, 3, 4, 5, 6, 1};
  QList<QColor> offered_;
  // An empty queue and an empty entry both mean cancelled.
  QList<std::optional<QColor>> answers_;
};

TEST_F(KunEditTest, OpensOnTheDesignersDefaultsAndSavesThem) {
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Kundli Designer"));
  EXPECT_EQ(form.txtBorderWidth->text(), QStringLiteral("1"));
  EXPECT_EQ(form.txtLineWidth->text(), QStringLiteral("1"));
  for (QLabel* swatch : {form.picLineColor, form.picBorderColor, form.picTxtColor, form.picNumberColor}) {
    EXPECT_EQ(frmKunEdit::SwatchColor(swatch), 0u);
    EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(Qt::black));
  }
  // The default background is a system colour, not a fixed RGB value: the swatch keeps the number
  // 0x80000005 and is painted with the palette's Base colour.
  EXPECT_EQ(frmKunEdit::SwatchColor(form.picBackColor), OleColor::kWindowBackground);
  EXPECT_EQ(form.picBackColor->palette().color(QPalette::Window), form.palette().color(QPalette::Base));
  EXPECT_EQ(form.kunDemo->BackColor(), OleColor::kWindowBackground);
  EXPECT_TRUE(form.optSouthKun->isChecked());  // no saved style reads as South
  EXPECT_EQ(form.kunDemo->ChartStyle(), 2);

  form.show();
  form.cmdSaveAyanKundStyle->click();
  // Saving leaves the window open; closing it is a separate step.
  EXPECT_TRUE(form.isVisible());
  // 0x80000005 is 2147483653 unsigned; written as a signed 32-bit number it is that minus
  // 4294967296, which gives -2147483643.
  EXPECT_EQ(Stored("KunBackColor"), QStringLiteral("-2147483643"));
  for (const char* key : {"KunLineColor", "KunBorderColor", "KunTxtColor", "KunNumColor"}) EXPECT_EQ(Stored(key), "0") << key;
  EXPECT_EQ(Stored("KunLineWidth"), QStringLiteral("1"));
  EXPECT_EQ(Stored("KunBorderWidth"), QStringLiteral("1"));
  EXPECT_EQ(Style(), QStringLiteral("2"));
  // The record now holds the defaults: both widths are 1, and the chart style has gone from 1 to
  // 2.
  EXPECT_EQ(record_, (KundaliColors{0x80000005, 0, 0, 0, 0, 1, 1, 2}));
}

TEST_F(KunEditTest, SavedStyleChoosesTheOption) {
  const struct {
    const char* stored;
    // A pointer to member names the button in the table, before any form exists; each pass applies
    // it to its own form.
    QRadioButton* frmKunEdit::*option;
    int demo;
    const char* saved;
  } cases[] = {{"0", &frmKunEdit::optNorthKun, 0, "0"},
               {"1", &frmKunEdit::optEastKun, 1, "1"},
               {"2", &frmKunEdit::optSouthKun, 2, "2"},
               {"7", &frmKunEdit::optNorthKun, 0, "0"},
               {"South", &frmKunEdit::optSouthKun, 2, "2"}};
  for (const auto& c : cases) {
    settings_.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QString::fromLatin1(c.stored));
    frmKunEdit form(settings_, record_, nullptr, Chooser());
    EXPECT_TRUE((form.*c.option)->isChecked()) << c.stored;
    EXPECT_EQ(form.kunDemo->ChartStyle(), c.demo) << c.stored;
    form.cmdSaveAyanKundStyle->click();
    EXPECT_EQ(Style(), QString::fromLatin1(c.saved)) << c.stored;
    EXPECT_EQ(record_.ChartStyle, c.demo) << c.stored;
  }
  // Choosing another option restyles the demo at once.
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  // The last pass left style 2 stored, so this form opens on South and the click is a real change.
  form.optEastKun->click();
  EXPECT_EQ(form.kunDemo->ChartStyle(), 1);
}

TEST_F(KunEditTest, WidthsMoveOnlyByTheArrowsWithinOneToTen) {
  const struct {
    const char* stored;
    bool up;
    const char* shown;
    // The limits stop a step outward but do not correct a stored value: 12 is shown as 12, stays
    // there on up and goes to 11 on down. Text that is not a whole number, such as "wide" or
    // "1.5", opens as 1.
    const char* after;
  } cases[] = {{"10", true, "10", "10"}, {"1", false, "1", "1"}, {"12", true, "12", "12"},
               {"12", false, "12", "11"}, {"4", true, "4", "5"},  {"4", false, "4", "3"},
               {"wide", true, "1", "2"},   {"1.5", false, "1", "1"}};
  for (const auto& c : cases) {
    Write("KunLineWidth", c.stored);
    Write("KunBorderWidth", c.stored);
    frmKunEdit form(settings_, record_, nullptr, Chooser());
    EXPECT_EQ(form.txtLineWidth->text(), QString::fromLatin1(c.shown)) << c.stored;
    (c.up ? form.UpDown2->Up : form.UpDown2->Down)->click();
    (c.up ? form.UpDown1->Up : form.UpDown1->Down)->click();
    EXPECT_EQ(form.txtLineWidth->text(), QString::fromLatin1(c.after)) << c.stored << (c.up ? " up" : " down");
    EXPECT_EQ(form.txtBorderWidth->text(), QString::fromLatin1(c.after)) << c.stored;
    // The demo chart must follow the text field after each step, and also when the step was
    // refused.
    EXPECT_EQ(form.kunDemo->LineWidth(), QString::fromLatin1(c.after).toInt()) << c.stored;
    EXPECT_EQ(form.kunDemo->BorderWidth(), QString::fromLatin1(c.after).toInt()) << c.stored;
  }

  Write("KunLineWidth", "3");
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  form.show();
  form.txtLineWidth->setFocus();
  // Typed digits, Backspace and the Up key must leave the 3 untouched, which leaves the arrow
  // buttons as the way to change a width.
  QTest::keyClicks(form.txtLineWidth, QStringLiteral("79"));
  QTest::keyClick(form.txtLineWidth, Qt::Key_Backspace);
  QTest::keyClick(form.txtLineWidth, Qt::Key_Up);
  EXPECT_EQ(form.txtLineWidth->text(), QStringLiteral("3"));
  EXPECT_EQ(form.kunDemo->LineWidth(), 3);
}

TEST_F(KunEditTest, SwatchesAskTheColourDialog) {
  // With red in the lowest byte, 255 is pure red, the colour the chooser should be offered first.
  Write("KunLineColor", "255");
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  answers_ << QColor(0, 128, 0);
  QTest::mouseClick(form.picLineColor, Qt::LeftButton);
  // This stops the test if the click never reached the chooser, since the next line reads the
  // first entry.
  ASSERT_EQ(offered_.size(), 1);
  EXPECT_EQ(offered_[0], QColor(255, 0, 0));  // it opens on the chart's colour
  EXPECT_EQ(form.kunDemo->LineColor(), 0x008000u);
  EXPECT_EQ(frmKunEdit::SwatchColor(form.picLineColor), 0x008000u);

  // Cancelled: the swatch keeps its colour.
  QTest::mouseClick(form.picTxtColor, Qt::LeftButton);
  EXPECT_EQ(frmKunEdit::SwatchColor(form.picTxtColor), 0u);
  EXPECT_EQ(form.kunDemo->TextColor(), 0u);

  const struct {
    QLabel* swatch;
    // Each swatch is paired with the getter of the chart colour it should set, so a swatch wired
    // to another colour fails.
    quint32 (Kundali::*colour)() const;
  } kinds[] = {{form.picBackColor, &Kundali::BackColor},
               {form.picBorderColor, &Kundali::BorderColor},
               {form.picNumberColor, &Kundali::NumberColor}};
  for (const auto& k : kinds) {
    answers_ << QColor(0, 0, 200);
    QTest::mouseClick(k.swatch, Qt::LeftButton);
    // Blue sits in the third byte: 200 is 0xC8, which gives 0xC80000, stored below in decimal as
    // 13107200.
    EXPECT_EQ((form.kunDemo->*k.colour)(), 0xC80000u);
    EXPECT_EQ(frmKunEdit::SwatchColor(k.swatch), 0xC80000u);
  }
  // Nothing is stored before Save.
  EXPECT_EQ(Stored("KunNumColor"), QStringLiteral("absent"));
  form.cmdSaveAyanKundStyle->click();
  EXPECT_EQ(Stored("KunLineColor"), QStringLiteral("32768"));
  EXPECT_EQ(Stored("KunNumColor"), QStringLiteral("13107200"));
  EXPECT_EQ(record_.LineColor, 0x008000u);
  EXPECT_EQ(record_.BackColor, 0xC80000u);
}

TEST_F(KunEditTest, CloseAndEscapeStoreNothing) {
  const KundaliColors before = record_;
  // Both ways out are tried after the same changes to style, width and colour, so there is
  // something to lose each time.
  for (bool escape : {false, true}) {
    frmKunEdit form(settings_, record_, nullptr, Chooser());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.optEastKun->click();
    form.UpDown2->Up->click();
    answers_ << QColor(Qt::red);
    QTest::mouseClick(form.picBackColor, Qt::LeftButton);
    if (escape) QTest::keyClick(&form, Qt::Key_Escape);
    else form.Command1->click();
    EXPECT_FALSE(form.isVisible());
  }
  // Nothing in this test calls Write(), so an INI file here could come only from the form.
  EXPECT_FALSE(QFile::exists(clsIni::FilePath(QString())));
  EXPECT_EQ(Style(), QStringLiteral("absent"));
  EXPECT_EQ(record_, before);
}

TEST_F(KunEditTest, DemoChartShowsPlanetInElevenHouses) {
  settings_.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QStringLiteral("0"));
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  EXPECT_EQ(form.kunDemo->HouseNumber(), 1);
  EXPECT_EQ(form.kunDemo->LagnaNo(), 1);
  // The text is compared with its trailing space, while house 12 must stay empty.
  for (int house = 1; house <= 11; ++house) EXPECT_EQ(form.kunDemo->HouseText(house), QStringLiteral("Planet ")) << house;
  EXPECT_EQ(form.kunDemo->HouseText(12), QString());
}

TEST_F(KunEditTest, TheMenuOpensOneWindowWithoutBlocking) {
  // QPointer turns null when the window is deleted, which lets the test see the deletion without
  // touching freed memory.
  QPointer<frmKunEdit> first = frmKunEdit::OpenFromMenu(settings_, record_, Chooser());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->parentWidget(), nullptr);
  // A second call while the window is open returns the same one instead of opening another.
  EXPECT_EQ(frmKunEdit::OpenFromMenu(settings_, record_, Chooser()), first.data());
  first->Command1->click();
  // No event loop is running here, so the deletion posted by closing has to be carried out by
  // hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  // After the first window is gone, the menu must open a new one and not return the old pointer.
  QPointer<frmKunEdit> second = frmKunEdit::OpenFromMenu(settings_, record_, Chooser());
  EXPECT_TRUE(second);
  second->close();
  // Deletes the second window while the settings and record it was given still exist.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KunEditTest, StoredColoursAndWidthsShowInTheSwatchesAndTheDemo) {
  // 8388608 is 0x800000, which is blue 128 with no red or green.
  Write("KunLineColor", "8388608");  // navy
  Write("KunNumColor", "255");       // red
  Write("KunBorderWidth", "3");
  frmKunEdit form(settings_, record_, nullptr, Chooser());
  EXPECT_EQ(frmKunEdit::SwatchColor(form.picLineColor), 8388608u);
  EXPECT_EQ(form.picLineColor->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(frmKunEdit::SwatchColor(form.picNumberColor), 255u);
  EXPECT_EQ(form.picNumberColor->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(form.txtBorderWidth->text(), QStringLiteral("3"));
  EXPECT_EQ(form.kunDemo->BorderWidth(), 3);
  EXPECT_EQ(form.kunDemo->LineColor(), 8388608u);
  EXPECT_EQ(form.kunDemo->NumberColor(), 255u);
  // No text colour was written, so this one stays at its default, black, beside the loaded ones.
  EXPECT_EQ(form.kunDemo->TextColor(), 0u);
}

class CalcOptionsTest : public ::testing::Test {
 protected:
  // Hides the function of the same name above: it reads the Settings section of the settings
  // store, not the INI file.
  QString Stored(const char* key) const {
    return settings_.Get(QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("absent"));
  }
  MemorySettingsStore settings_;
};

TEST_F(CalcOptionsTest, NothingStoredOpensOnNorthAndOkStoresIt) {
  frmCalcOptions form(settings_);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Regional Settings"));
  EXPECT_TRUE(form.isModal());
  EXPECT_TRUE(form.optNorthMar->isChecked());
  EXPECT_TRUE(form.optNorthMang->isChecked());
  EXPECT_FALSE(form.optSouthMar->isChecked());
  EXPECT_FALSE(form.optSouthMang->isChecked());
  // Opening shows North as the default but writes nothing; the value 1 appears only after OK.
  EXPECT_EQ(Stored("CalcVarMod"), QStringLiteral("absent"));
  form.cmdOK->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Stored("CalcVarMod"), QStringLiteral("1"));
  EXPECT_EQ(Stored("CalcMangMod"), QStringLiteral("1"));
}

TEST_F(CalcOptionsTest, OkStoresTheChoicesAndCloseNothing) {
  // Close has to come first: it must find nothing stored, and the OK pass then leaves 2 in both
  // keys for the form opened after the loop.
  for (bool ok : {false, true}) {
    frmCalcOptions form(settings_);
    form.optSouthMar->click();
    form.optSouthMang->click();
    EXPECT_FALSE(form.optNorthMar->isChecked());  // each pair excludes only its own
    EXPECT_TRUE(form.optSouthMang->isChecked());
    (ok ? form.cmdOK : form.cmdClose)->click();
    EXPECT_EQ(Stored("CalcVarMod"), ok ? QStringLiteral("2") : QStringLiteral("absent"));
    EXPECT_EQ(Stored("CalcMangMod"), ok ? QStringLiteral("2") : QStringLiteral("absent"));
  }
  frmCalcOptions again(settings_);
  EXPECT_TRUE(again.optSouthMar->isChecked());
  EXPECT_TRUE(again.optSouthMang->isChecked());
}

TEST_F(CalcOptionsTest, AnUnknownMethodOpensClearAndStaysAsItIs) {
  // 3 matches neither button, so its pair opens with none chosen, while the other pair still shows
  // its stored 2.
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QStringLiteral("3"));
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcMangMod"), QStringLiteral("2"));
  frmCalcOptions form(settings_);
  EXPECT_FALSE(form.optNorthMar->isChecked());
  EXPECT_FALSE(form.optSouthMar->isChecked());
  EXPECT_TRUE(form.optSouthMang->isChecked());
  form.cmdOK->click();
  // OK with no button chosen must leave the 3 in place, not replace it with the North value 1.
  EXPECT_EQ(Stored("CalcVarMod"), QStringLiteral("3"));
  EXPECT_EQ(Stored("CalcMangMod"), QStringLiteral("2"));
}

}  // namespace
