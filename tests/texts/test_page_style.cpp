// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>

#include "engine/config/clsIni.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "texts/PageStyle.h"
#include "texts/PageTexts.h"
#include "texts/SymbolCache.h"

namespace {

class ColourLoading : public ::testing::Test {
 protected:
  void SetUp() override { QDir().mkpath(program_.Path(QStringLiteral("EPHE/INIFILES"))); }
  static void Write(const char* section, const char* key, const char* value) {
    AppIni().WriteIniString(QString::fromLatin1(key), QString::fromLatin1(value), QString::fromLatin1(section));
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
};

TEST_F(ColourLoading, WithoutTheIniFileEveryValueIsItsDefault) {
  PageStyle style;
  style.Colors.HeadingCol = 123;  // whatever was there is replaced
  style.Kundali.LineWidth = 7;
  Functions2::LoadPageColors(style, settings_);

  const PageColors& c = style.Colors;
  const quint32 black[] = {c.PerNameCol,     c.TopLogoCol,     c.TopLineCol,        c.FrontLogoCol,
                           c.SubHeadCol,     c.HeadingCol,     c.CompanyNameCol,    c.CompanyAddressCol,
                           c.CircleBorderCol, c.NormTextCol,   c.TableHeadText};
  for (quint32 colour : black) EXPECT_EQ(colour, 0u);
  const quint32 white[] = {c.TopLogoBackCol, c.FrontLogoBackCol, c.TableBackCol, c.TableHeadCol};
  for (quint32 colour : white) EXPECT_EQ(colour, 0xFFFFFFu);

  const KundaliColors chart{0xFFFFFF, 0, 0, 0, 0, 1, 1, 2};
  EXPECT_EQ(style.Kundali, chart);
}

TEST_F(ColourLoading, StoredValuesAndHandEditedOnes) {
  Write("PAGECOLORS", "HeadingCol", "-2147483643");
  Write("PAGECOLORS", "tableheadtext", "255");      // keys ignore case
  Write("PAGECOLORS", "TopLineCol", "12px");        // not a number: default black
  Write("PAGECOLORS", "TableBackCol", "1.5");       // not a whole number: default white
  Write("PAGECOLORS", "TopLogoBackCol", "99999999999");  // beyond 32 bits: default white
  Write("PAGECOLORS", "NormTextCol", " 65280 ");
  Write("KUNCOLOR", "KunBackColor", "-2147483643");
  Write("KUNCOLOR", "KunTxtColor", "blue");
  Write("KUNCOLOR", "KunNumColor", "16711680");
  Write("KUNCOLOR", "KunLineWidth", "3");
  Write("KUNCOLOR", "KunBorderWidth", "40000");     // more than the chart's 16 bits take
  settings_.Save(QStringLiteral("Init"), QStringLiteral("Kundstyle"), QStringLiteral("0"));

  PageStyle style;
  Functions2::LoadPageColors(style, settings_);
  EXPECT_EQ(style.Colors.HeadingCol, 0x80000005u);
  EXPECT_EQ(style.Colors.TableHeadText, 255u);
  EXPECT_EQ(style.Colors.TopLineCol, 0u);
  EXPECT_EQ(style.Colors.TableBackCol, 0xFFFFFFu);
  EXPECT_EQ(style.Colors.TopLogoBackCol, 0xFFFFFFu);
  EXPECT_EQ(style.Colors.NormTextCol, 0x00FF00u);
  const KundaliColors chart{0x80000005, 0, 0, 0, 0xFF0000, 3, 1, 0};
  EXPECT_EQ(style.Kundali, chart);
}

TEST_F(ColourLoading, ChartStyleFromTheUserSettings) {
  const struct {
    const char* stored;  // nullptr: absent
    int style;
  } cases[] = {{nullptr, 2}, {"0", 0}, {"1", 1}, {"7", 7}, {"South", 2}};
  for (const auto& c : cases) {
    MemorySettingsStore settings;
    if (c.stored) settings.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QString::fromLatin1(c.stored));
    EXPECT_EQ(Functions2::GetKundStyle(settings), c.style) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(Functions2::LoadKundaliColors(settings).ChartStyle, c.style);
  }
}

TEST(ColourText, SystemColoursAreNegative) {
  EXPECT_EQ(Functions2::ColorText(0x80000005), QStringLiteral("-2147483643"));
  EXPECT_EQ(Functions2::ColorText(0xFFFFFF), QStringLiteral("16777215"));
  EXPECT_EQ(Functions2::ColorText(0), QStringLiteral("0"));
}

class LanguageSymbols : public ::testing::Test {
 protected:
  LanguageSymbols() : db_(Database::InMemory()), chart_(settings_, messages_) {
    db_.Execute(QStringLiteral("CREATE TABLE CNVT (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
    db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES (':', 'Symbols', 'colon'), ('/', 'Symbols', 'slash'), "
                               "('.', 'Symbols', ','), ('-', 'Symbols', 'dash'), ('+', 'Symbols', 'plus'), "
                               "('DirN', 'Gen', 'Nord'), ('N', 'Gen', 'wrong row')"));
    chart_.setTextDB(&db_);
  }
  void SetSymbol(const char* head, const char* value) {
    db_.Execute(QStringLiteral("UPDATE CNVT SET Val = ? WHERE Head = ? AND Category = 'Symbols'"),
                {QString::fromUtf8(value), QString::fromUtf8(head)});
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
  SymbolCache symbols_;
};

TEST_F(LanguageSymbols, NumbersChooseTheSeparator) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{1, "colon"}, {2, "colon"}, {3, "slash"}, {4, "dash"}, {5, "plus"}, {0, ""}, {6, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(Functions2::GetSymbol(c.n, chart_, symbols_), QString::fromUtf8(c.text)) << c.n;
  EXPECT_TRUE(messages_.shown.isEmpty());

  // Numbers without a symbol never reach the database: this chart has none to reach.
  clsPlanets bare(settings_, messages_);
  EXPECT_EQ(Functions2::GetSymbol(0, bare, symbols_), QString());
  EXPECT_EQ(Functions2::GetSymbol(6, bare, symbols_), QString());
  SymbolCache fresh;
  EXPECT_THROW(Functions2::GetSymbol(1, bare, fresh), DatabaseError);
}

TEST_F(LanguageSymbols, EachSymbolIsReadOnceUntilCleared) {
  EXPECT_EQ(Functions2::GetSymbol(1, chart_, symbols_), QStringLiteral("colon"));
  EXPECT_EQ(Functions2::LocalizeDecimal(1.5, chart_, symbols_), QStringLiteral("1,5"));
  SetSymbol(":", "changed colon");
  SetSymbol(".", "'");
  EXPECT_EQ(Functions2::GetSymbol(2, chart_, symbols_), QStringLiteral("colon"));
  EXPECT_EQ(Functions2::LocalizeDecimal(1.5, chart_, symbols_), QStringLiteral("1,5"));
  symbols_.Clear();
  EXPECT_EQ(Functions2::GetSymbol(2, chart_, symbols_), QStringLiteral("changed colon"));
  EXPECT_EQ(Functions2::LocalizeDecimal(1.5, chart_, symbols_), QStringLiteral("1'5"));
}

TEST_F(LanguageSymbols, DecimalsTakeTheLanguagesPoint) {
  EXPECT_EQ(Functions2::LocalizeDecimal(12.5, chart_, symbols_), QStringLiteral("12,5"));
  EXPECT_EQ(Functions2::LocalizeDecimal(12, chart_, symbols_), QStringLiteral("12"));
  EXPECT_EQ(Functions2::LocalizeDecimal(-0.25, chart_, symbols_), QStringLiteral("-0,25"));
  EXPECT_TRUE(messages_.shown.isEmpty());

  // Without the row the points go, and every call asks again and says so again.
  db_.Execute(QStringLiteral("DELETE FROM CNVT WHERE Head = '.'"));
  symbols_.Clear();
  EXPECT_EQ(Functions2::LocalizeDecimal(12.5, chart_, symbols_), QStringLiteral("125"));
  EXPECT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(Functions2::LocalizeDecimal(12.5, chart_, symbols_), QStringLiteral("125"));
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_TRUE(messages_.shown[1].text.startsWith(QStringLiteral("Item Not Found '.'")));
}

TEST_F(LanguageSymbols, GeneralTextsAndDirections) {
  EXPECT_EQ(Functions2::DirText(QStringLiteral("N"), chart_), QStringLiteral("Nord"));
  EXPECT_EQ(Functions2::GenText(QStringLiteral("dirn"), chart_), QStringLiteral("Nord"));
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Functions2::DirText(QStringLiteral("W"), chart_), QString());
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Item Not Found 'DirW'")));
}

}  // namespace
