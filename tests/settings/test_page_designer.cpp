// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "engine/config/clsIni.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/Recordset.h"
#include "shell/WindowTestSupport.h"
#include "settings/frmColorEnv.h"
#include "settings/frmKunEdit.h"
#include "support/ProgramFixture.h"
#include "texts/ColorThemes.h"

namespace {

// Drives the page designer window, frmColorEnv, through its widgets and checks what it shows, what
// it stores and which colours stay in force. The fixture builds the form over a theme database, a
// settings store and the page style in force; a test then acts on the form and compares the
// swatches, that style, the INI keys and the theme rows. A swatch or a chosen theme changes the
// form's working colours, and a save carries them into the style and the INI file. The list here
// is the key order expected in a theme file.
const QStringList kThemeKeys = {
    QStringLiteral("TopLineCol"),     QStringLiteral("TopLogoBackCol"), QStringLiteral("TopLogoCol"),
    QStringLiteral("PerNameCol"),     QStringLiteral("FrontLogoCol"),   QStringLiteral("FrontLogoBackCol"),
    QStringLiteral("HeadingCol"),     QStringLiteral("SubHeadCol"),     QStringLiteral("NormTextCol"),
    QStringLiteral("TableBackCol"),   QStringLiteral("TableHeadCol"),   QStringLiteral("CompanyNameCol"),
    QStringLiteral("CompanyAddressCol"), QStringLiteral("CircleBorderCol"), QStringLiteral("TableHeadText"),
    QStringLiteral("KunLineWidth"),   QStringLiteral("KunBorderWidth"), QStringLiteral("KunBackColor"),
    QStringLiteral("KunLineColor"),   QStringLiteral("KunBorderColor"), QStringLiteral("KunTxtColor"),
    QStringLiteral("KunNumColor")};

// gtest builds a new fixture for each test, so the queue of colour answers and the recorded
// messages start empty, and a style changed by one test does not reach the next.
class PageDesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
    // The database has to be open before Open() or ThemeRows() runs, since both dereference db_.
    db_ = std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
    // Colours in force that differ from every default.
    style_.Colors.HeadingCol = 0x000080;
    style_.Colors.TableBackCol = 0xE0F0FF;
    style_.Colors.CircleBorderCol = 0x00A000;
    style_.Colors.TopLineCol = 0x800000;
    // The first value is the back colour, the fourth the text colour and the fifth the number
    // colour; then come line width 3, border width 4 and chart style 1. The five colours differ
    // from each other, so a swapped field shows up in a comparison.
    style_.Kundali = KundaliColors{0xF0F0F0, 0x202020, 0x303030, 0x404040, 0x505050, 3, 4, 1};
  }
  // The colour chooser handed to the form takes the next entry of answers_ and returns nothing
  // when the queue is empty, which counts as a cancelled dialog. Queue an answer before each
  // Swatch_Click that should change a colour. The lambda holds a pointer to the fixture, so the
  // form must not outlive it.
  std::unique_ptr<frmColorEnv> Open() {
    return std::make_unique<frmColorEnv>(settings_, *db_, style_, messages_, nullptr,
                                         [this](const QColor&, QWidget*) -> std::optional<QColor> {
                                           if (answers_.isEmpty()) return std::nullopt;
                                           return answers_.takeFirst();
                                         });
  }
  // Takes the section before the key, the reverse of GetIniString. A missing key comes back as
  // "absent", which sets it apart from a stored zero.
  static QString Ini(const char* section, const char* key, const QString& file = QString()) {
    return AppIni().GetIniString(QString::fromLatin1(key), QStringLiteral("absent"), QString::fromLatin1(section), file);
  }
  // Builds a new ColorThemes at each call, so the result comes from the table and not from what
  // the form remembers. A row becomes name and section joined by a bar, such as Dawn|THEME1, in
  // the order List() gives.
  QStringList ThemeRows() const {
    QStringList rows;
    for (const auto& t : ColorThemes(*db_).List()) rows << t.ThemeName + u'|' + t.Themesection;
    return rows;
  }
  QString ThemePath(int n) const { return program_.Path(QStringLiteral("EPHE/INIFILES/THEME%1.ini").arg(n)); }
  // The keys of a theme file in the order they stand.
  QStringList KeysOf(int n) const {
    QFile file(ThemePath(n));
    // An unreadable file gives an empty list, which cannot equal kThemeKeys, so a missing theme
    // file fails the comparison.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
      // Lines without an equals sign, such as a section header, give -1 and are passed over.
      // Repeated keys are kept, so a file that was appended to instead of rewritten would show up
      // as a longer list.
      const int eq = line.indexOf('=');
      if (eq > 0) keys << QString::fromUtf8(line.left(eq)).trimmed();
    }
    return keys;
  }
  // Saves the swatches as a theme whose heading colour tells it apart.
  void SaveTheme(frmColorEnv& form, const QString& name, quint32 heading) {
    // The swatch is set directly, without the colour chooser, and before the click, because the
    // save takes its colours from the swatches.
    frmKunEdit::SetSwatch(form.picHeadingCol, heading);
    form.cmbTheme->setEditText(name);
    form.cmdSaveTheme->click();
  }
  void Choose(frmColorEnv& form, const QString& name) {
    const int index = form.cmbTheme->findText(name);
    // A missing name leaves this helper only; the calling test runs on with the failure recorded.
    ASSERT_GE(index, 0) << name.toStdString();
    form.cmbTheme->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    emit form.cmbTheme->activated(index);
  }
  static QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

  // Declared first and so destroyed last, after the database that was opened on the path it
  // supplied.
  ProgramFixture program_;
  std::unique_ptr<Database> db_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  PageStyle style_;
  QList<QColor> answers_;
};

TEST_F(PageDesignerTest, OpensWithTheColoursInForceTheSavedNameAndPlInEveryCell) {
  AppIni().WriteIniString(QStringLiteral("ThemeName"), QStringLiteral("Evening"), QStringLiteral("PAGECOLORS"));
  // Style 0 is stored while the record in force holds 1, so the demo chart's style tells which of
  // the two was used.
  settings_.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QStringLiteral("0"));
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Page Designer"));
  EXPECT_EQ(form->SwatchColors(), style_.Colors);
  // Colours are stored with red in the lowest byte: 0x000080 is red 128, hence QColor(0x80, 0, 0).
  EXPECT_EQ(form->picHeadingCol->palette().color(QPalette::Window), QColor(0x80, 0, 0));
  EXPECT_EQ(TextColour(form->lblHeading), QColor(0x80, 0, 0));
  EXPECT_EQ(form->shpTableBack->FillColor(), 0xE0F0FFu);
  // Both logo shapes take their border from CircleBorderCol, and both top lines share TopLineCol.
  EXPECT_EQ(form->shpTopLogoBack->BorderColor(), 0x00A000u);
  EXPECT_EQ(form->shpFrontLogoBack->BorderColor(), 0x00A000u);
  EXPECT_EQ(form->lineTop[0]->Color(), 0x800000u);
  EXPECT_EQ(form->lineTop[1]->Color(), 0x800000u);
  EXPECT_EQ(form->cmbTheme->currentText(), QStringLiteral("Evening"));
  // The saved name is just text in the edit field; the list stays empty because the table holds no
  // themes yet.
  EXPECT_EQ(form->cmbTheme->count(), 0);
  for (int cell = 1; cell <= 12; ++cell) EXPECT_EQ(form->kunDemo->HouseText(cell).trimmed(), QStringLiteral("Pl")) << cell;
  EXPECT_EQ(form->kunDemo->ChartStyle(), 0);  // the saved style, not the record's
  EXPECT_EQ(form->kunDemo->BackColor(), 0xF0F0F0u);
  EXPECT_EQ(form->kunDemo->LineWidth(), 3);
  // The working and saved colours still carry chart style 1 from the record, although the demo is
  // drawn with style 0.
  EXPECT_EQ(form->WorkingChartColors(), style_.Kundali);
  EXPECT_EQ(form->SavedChartColors(), style_.Kundali);
}

TEST_F(PageDesignerTest, SaveStoresTheSwatchesTheThemeNameAndTheDemoChart) {
  auto form = Open();
  answers_ << QColor(255, 0, 0);
  form->Swatch_Click(form->picSubheadCol);
  EXPECT_EQ(TextColour(form->lblSubhead[0]), QColor(255, 0, 0));
  form->cmbTheme->setEditText(QStringLiteral("Mine"));
  form->cmdSaveAyanKundStyle->click();

  PageColors expected = style_.Colors;
  // The answer QColor(255, 0, 0) becomes 0x0000FF in this byte order, and the INI file holds it in
  // decimal, as 255.
  expected.SubHeadCol = 0x0000FF;
  EXPECT_EQ(style_.Colors, expected);
  EXPECT_EQ(Ini("PAGECOLORS", "SubHeadCol"), QStringLiteral("255"));
  // SetUp leaves TableHeadCol alone, so this is its default, white: 0xFFFFFF is 16777215.
  EXPECT_EQ(Ini("PAGECOLORS", "TableHeadCol"), QStringLiteral("16777215"));
  EXPECT_EQ(Ini("PAGECOLORS", "TableBackCol"), QString::number(0xE0F0FF));
  // Entries 0 to 14 of the key list are the page colours; the seven after them belong to the chart
  // and are stored under KUNCOLOR.
  for (int i = 0; i < 15; ++i) EXPECT_NE(Ini("PAGECOLORS", kThemeKeys[i].toLatin1().constData()), "absent") << i;
  EXPECT_EQ(Ini("PAGECOLORS", "ThemeName"), QStringLiteral("Mine"));
  EXPECT_EQ(Ini("KUNCOLOR", "KunBackColor"), QString::number(0xF0F0F0));
  EXPECT_EQ(Ini("KUNCOLOR", "KunNumColor"), QString::number(0x505050));
  EXPECT_EQ(Ini("KUNCOLOR", "KunLineWidth"), QStringLiteral("3"));
  EXPECT_EQ(Ini("KUNCOLOR", "KunBorderWidth"), QStringLiteral("4"));
}

TEST_F(PageDesignerTest, ASwatchChangedThenCloseStoresNothing) {
  // A copy taken before the form exists, because the form is handed style_ itself and could change
  // it.
  const PageStyle before = style_;
  auto form = Open();
  form->Swatch_Click(form->picHeadingCol);  // cancelled: nothing changes
  EXPECT_EQ(form->SwatchColors(), style_.Colors);
  answers_ << QColor(0, 255, 0);
  form->Swatch_Click(form->picHeadingCol);
  EXPECT_EQ(frmKunEdit::SwatchColor(form->picHeadingCol), 0x00FF00u);
  form->show();
  form->cmdClose->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(style_.Colors, before.Colors);
  EXPECT_EQ(style_.Kundali, before.Kundali);
  // The INI keys are checked as well as style_, since a save would reach both.
  EXPECT_EQ(Ini("PAGECOLORS", "HeadingCol"), QStringLiteral("absent"));
  EXPECT_EQ(Ini("KUNCOLOR", "KunBackColor"), QStringLiteral("absent"));
}

TEST_F(PageDesignerTest, SavingSchemesNumbersThemFromTheTableAndWritesTheKeysInOrder) {
  auto form = Open();
  // Each heading colour equals the theme's expected number, so reading HeadingCol from THEME4.ini
  // as 4 proves that the right swatches went into the right file.
  SaveTheme(*form, QStringLiteral("Dawn"), 1);
  SaveTheme(*form, QStringLiteral("Rock'n'Roll"), 2);
  SaveTheme(*form, QStringLiteral("Dusk"), 3);
  SaveTheme(*form, QStringLiteral("Night"), 4);
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(ThemeRows(), QStringList({QStringLiteral("Dawn|THEME1"), QStringLiteral("Rock'n'Roll|THEME2"),
                                      QStringLiteral("Dusk|THEME3"), QStringLiteral("Night|THEME4")}));
  EXPECT_EQ(form->cmbTheme->count(), 4);
  EXPECT_EQ(form->cmbTheme->itemText(3), QStringLiteral("Night"));
  EXPECT_EQ(KeysOf(4), kThemeKeys);
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME4.ini")), QStringLiteral("4"));
  // The chart part is the chart in force.
  EXPECT_EQ(Ini("THEME", "KunLineWidth", QStringLiteral("THEME4.ini")), QStringLiteral("3"));
  EXPECT_EQ(Ini("THEME", "KunTxtColor", QStringLiteral("THEME4.ini")), QString::number(0x404040));

  // The same name again, in other letters: the file is written afresh, nothing is added.
  SaveTheme(*form, QStringLiteral("dusk"), 33);
  EXPECT_EQ(ThemeRows().size(), 4);
  EXPECT_EQ(form->cmbTheme->count(), 4);
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME3.ini")), QStringLiteral("33"));
  EXPECT_EQ(KeysOf(3), kThemeKeys);

  // A theme shows what its file holds, and only shows it.
  const PageStyle before = style_;
  Choose(*form, QStringLiteral("Rock'n'Roll"));
  EXPECT_EQ(form->ThemeFile(), QStringLiteral("THEME2"));
  // The second theme was saved with heading 2, so the swatch and the working colours must both
  // read 2 while style_ keeps its own heading.
  EXPECT_EQ(frmKunEdit::SwatchColor(form->picHeadingCol), 2u);
  EXPECT_EQ(form->WorkingPageColors().HeadingCol, 2u);
  EXPECT_EQ(style_.Colors, before.Colors);
  EXPECT_EQ(style_.Kundali, before.Kundali);

  // No name, no theme.
  form->cmbTheme->setEditText(QStringLiteral("   "));
  form->cmdSaveTheme->click();
  // This stops the test when no message was recorded, because the next check reads the first
  // entry.
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Theme Name"));
  EXPECT_EQ(ThemeRows().size(), 4);
}

TEST_F(PageDesignerTest, DeletingAThemeMovesTheLaterOnesDownANumber) {
  auto form = Open();
  for (int n = 1; n <= 4; ++n) SaveTheme(*form, QStringLiteral("Theme %1").arg(n), n);
  // The name is typed in lower case and still finds "Theme 2". Theme 3 then moves from THEME3 to
  // THEME2 and Theme 4 from THEME4 to THEME3, each with its file, which leaves no THEME4.ini.
  form->cmbTheme->setEditText(QStringLiteral("theme 2"));
  form->cmdDelTheme->click();
  EXPECT_EQ(ThemeRows(), QStringList({QStringLiteral("Theme 1|THEME1"), QStringLiteral("Theme 3|THEME2"),
                                      QStringLiteral("Theme 4|THEME3")}));
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME1.ini")), QStringLiteral("1"));
  // The heading shows which file moved: THEME2.ini now holds 3, the colour saved with Theme 3.
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME2.ini")), QStringLiteral("3"));
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME3.ini")), QStringLiteral("4"));
  EXPECT_FALSE(QFile::exists(ThemePath(4)));
  EXPECT_EQ(form->cmbTheme->count(), 3);
  EXPECT_EQ(form->cmbTheme->itemText(1), QStringLiteral("Theme 3"));

  // The last theme goes without renaming anything; an unknown name does nothing.
  form->cmbTheme->setEditText(QStringLiteral("Theme 4"));
  form->cmdDelTheme->click();
  EXPECT_EQ(ThemeRows(), QStringList({QStringLiteral("Theme 1|THEME1"), QStringLiteral("Theme 3|THEME2")}));
  EXPECT_FALSE(QFile::exists(ThemePath(3)));
  EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME2.ini")), QStringLiteral("3"));
  // Pasted into SQL text, this name would make the condition true for each row. Two rows remaining
  // shows that it is compared as an ordinary name.
  form->cmbTheme->setEditText(QStringLiteral("x' OR '1'='1"));
  form->cmdDelTheme->click();
  EXPECT_EQ(ThemeRows().size(), 2);

  // A name with apostrophes is deleted like any other.
  SaveTheme(*form, QStringLiteral("Rock'n'Roll"), 9);
  form->cmbTheme->setEditText(QStringLiteral("Rock'n'Roll"));
  form->cmdDelTheme->click();
  EXPECT_EQ(ThemeRows().size(), 2);
  EXPECT_FALSE(QFile::exists(ThemePath(3)));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(PageDesignerTest, ThemeRowsLeftOutOfOrderLoseNoFile) {
  // Hand-edited rows: the file of each theme goes with it whatever the numbers were.
  ColorThemes themes(*db_);
  // The numbers form a ring: A must move from 3 to 1, B from 1 to 2 and C from 2 to 3. Each target
  // name is already taken by another theme's file, so renaming them one at a time straight to
  // their targets would overwrite a file still needed.
  for (const auto& [name, section] : {std::pair{"A", "THEME3"}, std::pair{"B", "THEME1"}, std::pair{"C", "THEME2"}}) {
    db_->Execute(QStringLiteral("INSERT INTO DisplayThemes (ThemeName, Themesection) VALUES (?, ?)"),
                 {QString::fromLatin1(name), QString::fromLatin1(section)});
    // HeadingCol holds the theme's name here instead of a colour, as a mark that shows where each
    // file ended up.
    AppIni().WriteIniString(QStringLiteral("HeadingCol"), QString::fromLatin1(name), QStringLiteral("THEME"),
                            QString::fromLatin1(section) + QStringLiteral(".ini"));
  }
  themes.Renumber();
  EXPECT_EQ(ThemeRows(), QStringList({QStringLiteral("A|THEME1"), QStringLiteral("B|THEME2"), QStringLiteral("C|THEME3")}));
  for (int n = 1; n <= 3; ++n) {
    // The expected letter follows the number: 1 gives A, 2 gives B and 3 gives C.
    EXPECT_EQ(Ini("THEME", "HeadingCol", QStringLiteral("THEME%1.ini").arg(n)), QString(QChar(u'A' + n - 1)));
  }
}

TEST_F(PageDesignerTest, AThemeWithoutItsFileShowsTheDefaultsAndCloseKeepsWhatWasInForce) {
  const PageStyle before = style_;
  auto form = Open();
  SaveTheme(*form, QStringLiteral("Lost"), 5);
  // The row stays in the table, so the theme can still be chosen although its file is gone.
  ASSERT_TRUE(QFile::remove(ThemePath(1)));
  Choose(*form, QStringLiteral("Lost"));
  const PageColors c = form->SwatchColors();
  // Lines, borders and texts fall back to black, and the four backgrounds in the next loop to
  // white; together the loops cover the 15 page colours.
  for (quint32 colour : {c.PerNameCol, c.TopLogoCol, c.TopLineCol, c.FrontLogoCol, c.SubHeadCol, c.HeadingCol,
                         c.CompanyNameCol, c.CompanyAddressCol, c.CircleBorderCol, c.NormTextCol, c.TableHeadText}) {
    EXPECT_EQ(colour, 0u);
  }
  for (quint32 colour : {c.TopLogoBackCol, c.FrontLogoBackCol, c.TableBackCol, c.TableHeadCol}) EXPECT_EQ(colour, 0xFFFFFFu);
  EXPECT_EQ(form->kunDemo->BackColor(), 0xFFFFFFu);
  EXPECT_EQ(form->kunDemo->LineColor(), 0u);
  EXPECT_EQ(form->kunDemo->TextColor(), 0u);
  EXPECT_EQ(form->kunDemo->LineWidth(), 2);
  EXPECT_EQ(form->kunDemo->BorderWidth(), 2);
  // A theme file has no key for the chart style, so choosing a theme leaves the style as it was.
  EXPECT_EQ(form->WorkingChartColors().ChartStyle, before.Kundali.ChartStyle);

  form->show();
  QApplication::setActiveWindow(form.get());
  // Keyboard focus needs an active window, so the test waits for that before it gives the combo
  // box the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->cmbTheme->setFocus();
  // Escape goes to the combo box, not to the form, and must still close the window.
  QTest::keyClick(form->cmbTheme, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(style_.Colors, before.Colors);
  EXPECT_EQ(style_.Kundali, before.Kundali);
}

TEST_F(PageDesignerTest, AfterEitherDesignerSavesTheColoursInForceAreTheStoredOnes) {
  // The chart designer, opened from the demo chart, saves; "&Close" keeps what it stored.
  {
    // The three blocks share the database, the settings and style_: the theme "Bright" saved here
    // is chosen again in the later blocks, so their order matters.
    auto form = Open();
    SaveTheme(*form, QStringLiteral("Bright"), 7);
    // Saving the theme copied the chart in force, with back colour 0xF0F0F0. Changing the file to
    // 255 makes the theme's chart differ from it, so the preview can be recognised.
    AppIni().WriteIniString(QStringLiteral("KunBackColor"), QStringLiteral("255"), QStringLiteral("THEME"),
                            QStringLiteral("THEME1.ini"));
    Choose(*form, QStringLiteral("Bright"));
    form->show();
    bool seen = false;
    // The handler is set before the click, because the modal window holds the test inside the
    // click until it is closed. The flag "seen" catches the case where no window opened.
    WhenModal([&](QWidget* modal) {
      auto* designer = qobject_cast<frmKunEdit*>(modal);
      ASSERT_NE(designer, nullptr);
      seen = true;
      EXPECT_EQ(designer->windowTitle(), QStringLiteral("Kundli Designer"));
      // While it is open the theme's chart colours are in force.
      EXPECT_EQ(style_.Kundali.BackColor, 255u);
      designer->optSouthKun->setChecked(true);
      designer->cmdSaveAyanKundStyle->click();
      designer->Command1->click();
    });
    QTest::mouseClick(form->kunDemo, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(form->kunDemo->ChartStyle(), 2);
    form->cmdClose->click();
    // The stored values are loaded afresh and compared with the record, so a close that put back
    // the older colours would fail here.
    EXPECT_EQ(style_.Kundali, Functions2::LoadKundaliColors(settings_));
    EXPECT_EQ(style_.Kundali.ChartStyle, 2);
  }
  // The designer opened but not saved: the colours before the preview come back.
  {
    const KundaliColors before = style_.Kundali;
    auto form = Open();
    form->show();
    Choose(*form, QStringLiteral("Bright"));
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    form->kunDemo_Click();
    // Rejecting the chart designer leaves the theme's preview in the demo; it is Unload() that
    // puts the earlier colours back into style_.
    EXPECT_EQ(form->kunDemo->BackColor(), 255u);
    form->Unload();
    EXPECT_EQ(style_.Kundali, before);
  }
  // The page designer saves, then the chart designer is only looked at: what "&Save"
  // stored stays in force.
  {
    auto form = Open();
    form->show();
    Choose(*form, QStringLiteral("Bright"));
    form->cmdSaveAyanKundStyle->click();
    EXPECT_EQ(Ini("KUNCOLOR", "KunBackColor"), QStringLiteral("255"));
    // The line width 3 comes from "Bright", which took it from the chart in force when the theme
    // was saved.
    EXPECT_EQ(Ini("KUNCOLOR", "KunLineWidth"), QStringLiteral("3"));
    EXPECT_EQ(style_.Kundali, Functions2::LoadKundaliColors(settings_));
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    form->kunDemo_Click();
    form->Unload();
    // Unload() must now put back what the save stored, not the colours from before the theme was
    // chosen.
    EXPECT_EQ(style_.Kundali, Functions2::LoadKundaliColors(settings_));
    EXPECT_EQ(style_.Kundali.BackColor, 255u);
  }
}

}  // namespace
