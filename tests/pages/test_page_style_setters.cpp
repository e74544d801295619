// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "pages/SymbolFont.h"
#include "pages/common/PageStyleSetters.h"

namespace {

// Every value told apart, so a setter that takes a neighbour's value is caught.
PageStyle DistinctStyle() {
  PageStyle s;
  // Filled by position: face, size and bold flag for heading and sub-heading, then face and size
  // for normal, English, small and chart text, and last the sizes of rich body text (15) and rich
  // headings (13). A field moved in Fonts shifts what follows.
  s.Fonts = {QStringLiteral("Head Face"), 16, false, QStringLiteral("Sub Face"), 12, true,
             QStringLiteral("Normal Face"), 10, QStringLiteral("English Face"), 9,
             QStringLiteral("Small Face"), 7, QStringLiteral("Chart Face"), 11, 15, 13};
  // The lowest byte is red: 0x0000C0 is a red of 192, 0xC00000 a blue of 192.
  s.Colors.HeadingCol = 0x0000C0;
  s.Colors.SubHeadCol = 0x00C000;
  s.Colors.NormTextCol = 0xC00000;
  s.Colors.TableHeadText = 0x00C0C0;
  return s;
}

using LabelSetter = void (*)(QLabel*, const PageStyle&);

// Compares each setter's family, size, weight and colour with its row. Some rows mix fields:
// SetSmallEnglishFont joins the English face to the small size 7, and SetSmallBoldFont takes the
// sub-heading colour.
TEST(PageStyleSetters, LabelSettersTakeTheirOwnValues) {
  const PageStyle style = DistinctStyle();
  const struct {
    const char* name;
    LabelSetter setter;
    const char* family;
    int points;
    std::optional<bool> bold;  // nothing: the label keeps its own
    quint32 colour;
  } cases[] = {
      {"SetHeadingFont", Functions2::SetHeadingFont, "Head Face", 16, false, 0x0000C0},
      {"SetSubHeadingFont", Functions2::SetSubHeadingFont, "Sub Face", 12, true, 0x00C000},
      {"SetNormalFont", Functions2::SetNormalFont, "Normal Face", 10, std::nullopt, 0xC00000},
      {"SetEnglishFont", Functions2::SetEnglishFont, "English Face", 9, std::nullopt, 0xC00000},
      {"SetSmallEnglishFont", Functions2::SetSmallEnglishFont, "English Face", 7, std::nullopt, 0xC00000},
      {"SetSmallFont", Functions2::SetSmallFont, "Small Face", 7, std::nullopt, 0xC00000},
      {"SetSmallBoldFont", Functions2::SetSmallBoldFont, "Small Face", 7, true, 0x00C000},
  };
  for (const auto& c : cases) {
    // Both weights are tried because one alone could hide a setter that forces it: a row without a
    // bold value must give false for false and true for true, while SetSmallBoldFont must give
    // true for both.
    for (bool designedBold : {false, true}) {
      QLabel label(QStringLiteral("Text"));
      QFont designed = label.font();
      designed.setBold(designedBold);
      designed.setItalic(true);  // what no setter names stays as designed
      label.setFont(designed);
      c.setter(&label, style);
      EXPECT_EQ(label.font().family(), QString::fromLatin1(c.family)) << c.name;
      EXPECT_EQ(label.font().pointSize(), c.points) << c.name;
      EXPECT_EQ(label.font().bold(), c.bold.value_or(designedBold)) << c.name << " designed bold " << designedBold;
      EXPECT_TRUE(label.font().italic()) << c.name;
      EXPECT_EQ(label.palette().color(QPalette::WindowText), OleColor::ToQColor(c.colour)) << c.name;
    }
  }
  // A language's own bold flags reach the headings.
  PageStyle bold = style;
  // The reverse of DistinctStyle's flags, false and true. Passing with both pairs rules out a
  // weight fixed in the setter.
  bold.Fonts.HeadBold = true;
  bold.Fonts.SubHeadBold = false;
  QLabel heading, subHeading;
  Functions2::SetHeadingFont(&heading, bold);
  Functions2::SetSubHeadingFont(&subHeading, bold);
  EXPECT_TRUE(heading.font().bold());
  EXPECT_FALSE(subHeading.font().bold());
  Functions2::SetHeadingFont(nullptr, style);  // a page whose label is missing goes on
}

TEST(PageStyleSetters, TableHeadsAndSymbolsChangeOneThing) {
  const PageStyle style = DistinctStyle();
  QLabel head(QStringLiteral("Planet"));
  Functions2::SetSubHeadingFont(&head, style);
  // Taken after the sub-heading setter, so the comparison shows that the table head colour leaves
  // the font alone. Its 0x00C0C0 differs from the sub-heading's 0x00C000, so the new colour can be
  // told apart.
  const QFont styled = head.font();
  Functions2::SetTableHeadTextColor(&head, style);
  EXPECT_EQ(head.font(), styled);
  EXPECT_EQ(head.palette().color(QPalette::WindowText), OleColor::ToQColor(0x00C0C0));

  QLabel symbol(QStringLiteral("\u00B2"));
  Functions2::SetEnglishFont(&symbol, style);
  const QColor colour = symbol.palette().color(QPalette::WindowText);
  Functions2::SetSymbolFont(&symbol);
  EXPECT_EQ(symbol.font().family(), QStringLiteral("Zoded Odizi"));
  EXPECT_EQ(symbol.font().pointSize(), 9);
  EXPECT_EQ(symbol.palette().color(QPalette::WindowText), colour);
}

TEST(PageStyleSetters, SystemColourPaintsInThePalettesColour) {
  PageStyle style;
  style.Colors.NormTextCol = 0x80000005;  // as "-2147483643" loads
  QLabel label(QStringLiteral("Text"));
  QPalette palette = label.palette();
  // An unlikely Base colour, so the match can't come from a default palette. It has to be in place
  // before SetNormalFont, which resolves the system colour against the label's own palette.
  palette.setColor(QPalette::Base, QColor(12, 34, 56));
  label.setPalette(palette);
  Functions2::SetNormalFont(&label, style);
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(12, 34, 56));
}

TEST(PageStyleSetters, RichTextSettersStyleTheNextInsertedText) {
  const PageStyle style = DistinctStyle();
  const struct {
    const char* name;
    void (*setter)(QTextEdit*, const PageStyle&);
    const char* family;
    int points;
    bool bold;
    quint32 colour;
  } cases[] = {
      {"SetTextTitleFont", Functions2::SetTextTitleFont, "Head Face", 16, true, 0x0000C0},  // bold though HeadBold is not
      {"SetTextHeadingFont", Functions2::SetTextHeadingFont, "Sub Face", 13, true, 0x00C000},
      {"SetTextBodyFont", Functions2::SetTextBodyFont, "Normal Face", 15, false, 0xC00000},
  };
  // One editor serves all rows, so each setter must override the format the one before left: the
  // body row has to take the heading row's bold away.
  QTextEdit edit;
  for (const auto& c : cases) {
    c.setter(&edit, style);
    const int start = edit.textCursor().position();
    edit.insertPlainText(QString::fromLatin1(c.name));
    QTextCursor cursor(edit.document());
    // charFormat() describes the character before the cursor, so start + 1 reads the first letter
    // just inserted. The second row starts at 16, after the 16 letters of SetTextTitleFont; a
    // cursor at 16 would still read the title's format.
    cursor.setPosition(start + 1);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), QString::fromLatin1(c.family)) << c.name;
    EXPECT_EQ(format.fontPointSize(), c.points) << c.name;
    EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold) << c.name;
    EXPECT_EQ(format.foreground().color(), OleColor::ToQColor(c.colour)) << c.name;
  }
  // The body is never bold, whatever came before.
  PageStyle boldHeads = style;
  // The heading follows SubHeadBold, unlike the title, which is bold in the table with HeadBold
  // false. The current format is read directly, so nothing needs inserting.
  boldHeads.Fonts.SubHeadBold = false;
  Functions2::SetTextHeadingFont(&edit, boldHeads);
  EXPECT_LT(edit.currentCharFormat().fontWeight(), static_cast<int>(QFont::Bold));
}

TEST(PageStyleSetters, ChartsTakeTheRecordInOrderAndAlwaysTheStyle) {
  PageStyle style = DistinctStyle();
  // By position: back, line, border, text and number colours, line width, border width, chart
  // style. The setter writes them in another order, listed below.
  style.Kundali = {0x80000005, 0x000080, 0x008000, 0x800000, 0x808080, 3, 4, 1};
  Kundali chart;
  QStringList written;
  QObject::connect(&chart, &Kundali::propertyChanged, &chart, [&written](const QString& n) { written << n; });
  chart.setChartStyle(0);
  written.clear();

  Functions2::SetKundaliFont(chart, style);
  const QStringList order = {QStringLiteral("BorderColor"), QStringLiteral("BackColor"), QStringLiteral("LineColor"),
                             QStringLiteral("NumberColor"), QStringLiteral("TextColor"), QStringLiteral("LineWidth"),
                             QStringLiteral("BorderWidth"), QStringLiteral("ChartStyle")};
  EXPECT_EQ(written, QStringList{QStringLiteral("PlanetFont")} + order);
  EXPECT_EQ(chart.PlanetFont().family(), QStringLiteral("Chart Face"));
  EXPECT_EQ(chart.PlanetFont().pointSize(), 11);
  // The chart keeps the system colour as the raw number, where a label gets a resolved QColor.
  EXPECT_EQ(chart.BackColor(), 0x80000005u);
  EXPECT_EQ(chart.LineColor(), 0x000080u);
  EXPECT_EQ(chart.BorderColor(), 0x008000u);
  EXPECT_EQ(chart.TextColor(), 0x800000u);
  EXPECT_EQ(chart.NumberColor(), 0x808080u);
  EXPECT_EQ(chart.LineWidth(), 3);
  EXPECT_EQ(chart.BorderWidth(), 4);
  EXPECT_EQ(chart.ChartStyle(), 1);

  // The same style again is still written.
  written.clear();
  // Every value is already set, yet all eight writes must be reported again. PlanetFont is absent
  // because ApplyKundaliColors leaves the font alone.
  Functions2::ApplyKundaliColors(chart, style.Kundali);
  EXPECT_EQ(written, order);
}

TEST(PageStyleSetters, ArialAndTheSymbolFontDrawWithTheShippedFaces) {
  ASSERT_TRUE(RegisterSymbolFont());
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Zoded Odizi")));

  PageStyle style;  // the English row's sizes, all faces "Arial"
  QLabel text(QStringLiteral("Arial"));
  Functions2::SetNormalFont(&text, style);
  // QFontInfo names the face really used; font().family() would only repeat the requested Arial.
  EXPECT_EQ(QFontInfo(text.font()).family(), QStringLiteral("Liberation Sans"));

  // The emblem comes out in the label's colour.
  style.Colors.TopLogoCol = 0x0000FF;
  QLabel symbol(QStringLiteral("\u00B2"));
  QFont big = symbol.font();
  big.setPointSize(36);
  symbol.setFont(big);
  Functions2::SetSymbolFont(&symbol);
  QPalette palette = symbol.palette();
  palette.setColor(QPalette::WindowText, OleColor::ToQColor(style.Colors.TopLogoCol));
  // White behind the glyph, painted because of setAutoFillBackground, leaves the glyph as the only
  // source of red.
  palette.setColor(QPalette::Window, Qt::white);
  symbol.setPalette(palette);
  symbol.setAutoFillBackground(true);
  symbol.adjustSize();
  EXPECT_EQ(QFontInfo(symbol.font()).family(), QStringLiteral("Zoded Odizi"));
  const QImage image = symbol.grab().toImage();
  int red = 0;
  // Only exact red counts. Smoothed edge pixels blend with white and are left out, so the sum
  // covers solid areas alone.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  // At 36 points (48 pixels an em) ring and star fill some five hundred pixels solid.
  EXPECT_GT(red, 300);
}

}  // namespace
