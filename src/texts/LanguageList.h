// SPDX-License-Identifier: GPL-3.0-or-later
// The language list LANGS.Dat: which languages the reports can be read in, and the font
// sizes and flags of each.
#pragma once

#include <QString>
#include <QStringList>

#include "texts/PageStyle.h"

class Database;
class Recordset;

namespace LanguageList {

// The names of the rows whose Include is set, sorted by name. A row whose Include is unset,
// empty or not a number is left out.
QStringList IncludedNames(const Database& langs);

// A cursor on the rows of that name (bound, so any text is safe).
Recordset RowsNamed(const Database& langs, const QString& name);

// What a chosen language sets for the pages that follow.
struct Choice {
  PageFonts* fonts = nullptr;
  QString* folder = nullptr;  // names the folder and the file of the text database
  bool* extended = nullptr;   // the language has the three extra Horoscope topics
};

// Copies the first row of the cursor: every font name becomes "Arial", then the sizes, the
// folder, the bold flags and Extended, in the list's own column order. A column that cannot
// be read (null, not a number, too large for a size) keeps the value it had; so does every
// column when the cursor has no row.
void ApplyLanguageRow(Recordset& rows, const Choice& choice);

}  // namespace LanguageList
