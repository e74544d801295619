// SPDX-License-Identifier: GPL-3.0-or-later
// The look of report pages and their charts: the chosen language's fonts, the user's page
// and chart colours and the chart style. Plain values; the window side applies them
// (pages/common/PageStyleSetters.h).
#pragma once

#include <QString>
#include <QtGlobal>

class SettingsStore;

// Fonts of the chosen language, set each time a language row is applied; until then those
// of the shipped English row. Sizes in points.
struct PageFonts {
  QString HeadFontName = QStringLiteral("Arial");
  qint16 HeaderSize = 14;
  bool HeadBold = true;
  QString SubHeadFontName = QStringLiteral("Arial");
  qint16 SubHeadSize = 11;
  bool SubHeadBold = true;
  QString NormalFontName = QStringLiteral("Arial");
  qint16 NormalSize = 10;
  QString EngFontName = QStringLiteral("Arial");
  qint16 EngSize = 9;
  QString SmallFontName = QStringLiteral("Arial");
  qint16 SmallSize = 8;
  QString KundliFontName = QStringLiteral("Arial");
  qint16 KundliSize = 9;
  qint16 TextSize = 10;      // body of rich-text pages
  qint16 TextHeadSize = 12;  // headings of rich-text pages
};

// Colours are the program's colour numbers: 0x00BBGGRR, or 0x80000000 plus the index of a
// system colour. Each field is named after its key in section PAGECOLORS of GENDAT.INI.
struct PageColors {
  quint32 PerNameCol = 0;
  quint32 TopLogoCol = 0;
  quint32 TopLineCol = 0;
  quint32 FrontLogoCol = 0;
  quint32 SubHeadCol = 0;
  quint32 HeadingCol = 0;
  quint32 TableBackCol = 0xFFFFFF;
  quint32 TableHeadCol = 0xFFFFFF;
  quint32 CompanyNameCol = 0;
  quint32 CompanyAddressCol = 0;
  quint32 TopLogoBackCol = 0xFFFFFF;
  quint32 FrontLogoBackCol = 0xFFFFFF;
  quint32 CircleBorderCol = 0;
  quint32 NormTextCol = 0;
  quint32 TableHeadText = 0;

  friend bool operator==(const PageColors&, const PageColors&) = default;
};

// How the report's charts look. Colours and widths are kept in section KUNCOLOR of
// GENDAT.INI, the style in the per-user setting Init/KundStyle (0 North, 1 East, 2 South).
struct KundaliColors {
  quint32 BackColor = 0xFFFFFF;
  quint32 LineColor = 0;
  quint32 BorderColor = 0;
  quint32 TextColor = 0;
  quint32 NumberColor = 0;
  qint32 LineWidth = 1;
  qint32 BorderWidth = 1;
  qint32 ChartStyle = 2;

  friend bool operator==(const KundaliColors&, const KundaliColors&) = default;
};

// Everything a page needs to style itself; the program keeps one for the whole run.
struct PageStyle {
  PageFonts Fonts;
  PageColors Colors;
  KundaliColors Kundali;
};

namespace Functions2 {

// The family of the program's own symbol font, shipped in EPHE/FONTI; its glyph at U+00B2
// is the emblem that report pages show in lblSymbol and printed text pages in their head.
inline QString SymbolFontName() { return QStringLiteral("Zoded Odizi"); }

// The saved chart style, Init/KundStyle, 2 (South Indian) when absent or not a number.
qint32 GetKundStyle(SettingsStore& settings);
// Saves the chart style and makes it the one in force. Pages place their bodies and draw
// their charts by the style in force alone: a style another copy of the program saves
// meanwhile takes effect at the next start, never under a report already loaded.
void SetKundStyle(SettingsStore& settings, KundaliColors& inForce, qint32 style);

// The chart colours and widths from section KUNCOLOR and the saved chart style. A missing
// file, section or key, or a value that is not a whole number, gives the key's default; a
// width must also fit the chart's 16-bit property.
KundaliColors LoadKundaliColors(SettingsStore& settings);

// The fifteen page colours from section PAGECOLORS, each with its default as above.
PageColors LoadPageColorsOnly();

// Loads both records into the style: the chart's first, then the page's. The entry screen
// calls it once per run.
void LoadPageColors(PageStyle& style, SettingsStore& settings);

// A colour number as stored in the INI files: signed decimal, so system colours are negative.
QString ColorText(quint32 color);

// Section PAGECOLORS: the fifteen colour keys.
void SavePageColors(const PageColors& colors);
// Section KUNCOLOR: the five colours and two widths (the style is a per-user setting).
void SaveKundaliColors(const KundaliColors& colors);

// Colour themes are INI files of their own ("THEME" n ".ini") with one section THEME that
// holds the fifteen page colours and the chart's colours and widths. A missing file or key
// gives the defaults of the page colours, and a white chart with black lines, border and
// texts, both widths 2.
inline QString ThemeSection() { return QStringLiteral("THEME"); }
PageColors LoadThemePageColors(const QString& fileName);
// Sets the chart's colours and widths from the theme; the style stays as it is.
void LoadThemeChartColors(KundaliColors& colors, const QString& fileName);
// Writes the theme file afresh: the page colours in the order of PAGECOLORS, then
// KunLineWidth, KunBorderWidth, KunBackColor, KunLineColor, KunBorderColor, KunTxtColor and
// KunNumColor.
void WriteThemeColors(const QString& fileName, const PageColors& page, const KundaliColors& chart);

}  // namespace Functions2
