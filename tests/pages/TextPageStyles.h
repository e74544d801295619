// SPDX-License-Identifier: GPL-3.0-or-later
// A page style whose title, headings and body text each have a face, size and colour of
// their own, so a text page test can tell from a piece of text which style it took. The
// bold flags are left for each test to set.
#pragma once

#include "texts/PageStyle.h"

inline void GiveTextStylesTheirOwnLooks(PageStyle& style) {
  style.Fonts.HeadFontName = QStringLiteral("Title Face");
  style.Fonts.HeaderSize = 17;
  style.Fonts.SubHeadFontName = QStringLiteral("Heading Face");
  style.Fonts.TextHeadSize = 13;
  style.Fonts.NormalFontName = QStringLiteral("Body Face");
  style.Fonts.TextSize = 9;
  style.Colors.HeadingCol = 0x0000FF;
  style.Colors.SubHeadCol = 0x00FF00;
  style.Colors.NormTextCol = 0xFF0000;
}
