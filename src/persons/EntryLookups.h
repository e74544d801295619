// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups in the main database: the names its lists hold, the persons a
// typed name begins, and the city or country a typed or picked name stands for. Everything
// typed reaches SQL as a bound parameter, and the LIKE patterns escape their wildcards, so
// "O'Brien" or a pasted "50% [x]_y" matches only what it says.
//
// A prefix look-up prefers the name typed in full: the row of that exact name comes first,
// then the rows that begin with it, by name. Names compare without regard to letter case.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Recordset.h"

class Database;

namespace EntryLookups {

// The LIKE pattern of the rows that begin with the text, for "LIKE ? ESCAPE '\'".
QString BeginsWith(const QString& text);

// One row of table City.
struct CityRow {
  QString City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF;
  friend bool operator==(const CityRow&, const CityRow&) = default;
};
// One row of table Country.
struct CountryRow {
  QString Name, GMTDIF;
};

// ---- Lists ----
// The stored names, in name order, with the boys' and the girls' apart (Sex 1 is a boy).
struct PersonNames {
  QStringList all, boys, girls;
};
PersonNames PersonLists(const Database& db);
QStringList CountryNames(const Database& db);
// The places of one country, by name.
QStringList CityNames(const Database& db, const QString& country);
// The name of the first stored person by name, or nothing when none is stored.
std::optional<QString> FirstPersonName(const Database& db);

// ---- Look-ups ----
// Every Person row whose name begins with the text, the exact name first, then by name (and
// the order stored among rows of one name); every row for an empty text.
Recordset PersonsBeginningWith(const Database& db, const QString& text);
// The place of that country named by the text, or else the first by name that begins with it.
std::optional<CityRow> FindCity(const Database& db, const QString& text, const QString& country);
// The country named by the text, or else the first by name that begins with it.
std::optional<CountryRow> FindCountry(const Database& db, const QString& text);
// The country of exactly that name.
std::optional<CountryRow> CountryNamed(const Database& db, const QString& name);

// ---- Texts of the fields ----
// A stored DDDMM latitude or longitude as the fields show it, "028:37" (a stored 945 is
// "009:45"); "000:00" for a value that holds no number.
QString CoordinateText(const QString& stored);
// Degrees and minutes as the fields show them: three and two digits.
QString CoordinateText(int degrees, int minutes);

}  // namespace EntryLookups
