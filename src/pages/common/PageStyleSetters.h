// SPDX-License-Identifier: GPL-3.0-or-later
// The setters through which report pages take their fonts and colours from the page style:
// labels, rich-text controls and charts. Pages call them while they fill themselves, so a
// page keeps the look it was built with.
#pragma once

#include <QString>

#include "texts/PageStyle.h"

class Kundali;
class QLabel;
class QTextEdit;

namespace Functions2 {

// Label setters: font family, size, bold (where named) and fore colour, in that order. A
// null label is passed over.
void SetHeadingFont(QLabel* label, const PageStyle& style);     // bold as the language says
void SetSubHeadingFont(QLabel* label, const PageStyle& style);  // bold as the language says
void SetNormalFont(QLabel* label, const PageStyle& style);      // keeps the label's bold
void SetEnglishFont(QLabel* label, const PageStyle& style);     // keeps the label's bold
void SetSmallEnglishFont(QLabel* label, const PageStyle& style);  // two points below EngSize
void SetSmallFont(QLabel* label, const PageStyle& style);       // keeps the label's bold
void SetSmallBoldFont(QLabel* label, const PageStyle& style);   // always bold
// Only the fore colour: column heads are styled as sub-headings first, then take this.
void SetTableHeadTextColor(QLabel* label, const PageStyle& style);
// Only the fore colour, one of the program's colour numbers.
void SetForeColor(QLabel* label, quint32 color);
// Only the family: the symbol font.
void SetSymbolFont(QLabel* label);

// Rich-text setters: the font and colour of the text inserted next at the caret.
void SetTextTitleFont(QTextEdit* edit, const PageStyle& style);    // always bold
void SetTextTitleFont(QTextEdit* edit, const PageStyle& style, bool bold);
void SetTextHeadingFont(QTextEdit* edit, const PageStyle& style);  // bold as the language says
void SetTextBodyFont(QTextEdit* edit, const PageStyle& style);     // never bold

// The chart's body-name font from the language, then its colours.
void SetKundaliFont(Kundali& chart, const PageStyle& style);
// Writes BorderColor, BackColor, LineColor, NumberColor, TextColor, LineWidth, BorderWidth
// and ChartStyle, in that order. The style is always written: a host that wants another
// style sets it afterwards.
void ApplyKundaliColors(Kundali& chart, const KundaliColors& colors);

}  // namespace Functions2
