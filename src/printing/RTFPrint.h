// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a text topic on paper: its rich text laid out in pages of the sheet less its
// margins, each page under a header of rules, the name, the report's symbol in its circle and
// the page number.
#pragma once

#include <QRectF>
#include <QString>


class AppState;
class PaperDocument;
class QTextDocument;

namespace RTFPrint {

// Where the text stands on the sheet, in twips: 2400 in from the top, left and right edges
// and 2000 up from the bottom, below the header's circle.
QRectF TextBox();

// Prints every page of the text, each under its header and followed by a page break; a text
// with nothing in it prints nothing. `muhurthaCategory` is the category of a Muhurtha search
// when one is open (printing never opens one). Throws std::runtime_error when the printer
// refuses a page.
void PrintRichText(const QTextDocument& text, PaperDocument& printer, const QString& muhurthaCategory = QString());

// Draws the header of the current page with CurrentPageNo (1 when it is 0), then counts the
// page; the printer's font is left at the normal text font, bold.
void PrintPageHeader(PaperDocument& printer, const QString& muhurthaCategory = QString());

// The header's name: the couple's in Marriage mode, or when a Muhurtha search for a marriage
// is open; else the person's in the other report modes. A couple comes in its two names, so
// that a narrow head cuts each on its own.
QString NameLine(const AppState& state, const QString& muhurthaCategory);

}  // namespace RTFPrint
