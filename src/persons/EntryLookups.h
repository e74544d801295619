// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups in the main database: the names its lists hold, the persons a
// typed name begins, and the city or country a typed or picked name stands for. Everything
// typed reaches SQL as a bound parameter, and the LIKE patterns escape their wildcards, so
// "O'Brien" or a pasted "50% [x]_y" matches only what it says.
//
// A prefix look-up prefers the name typed in full: the row of that exact name comes first,
// then the rows that begin with it, by name. Names compare without regard to letter case;
// country names by FoldedName, for every letter.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>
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
  qint64 Key = 0;  // its rowid
};

// The rows of City that lie in a country: a condition for a WHERE clause and what it binds.
struct CityCondition {
  QString sql;
  QVariantList values;
};

// ---- Country names ----
// The one rule by which two country names are the same name: composed alike (Unicode NFC, so
// an "ô" typed as one letter and as "o" with its accent are one letter) and then case folded,
// for every letter, so "ÉSTALAND", "Éstaland" and "éstaland" are one name, as "CHILE" and
// "Chile" are. The columns' NOCASE folds A to Z alone: no comparison of country names is left
// to it.
QString FoldedName(const QString& name);

// ---- Names to store ----
// A country or place name as it is stored: without blanks around it, its letters composed
// (NFC), so that one name is one string whichever way the keyboard or a paste spelled it.
QString StoredName(const QString& typed);
// Why a country or place name cannot be stored, in words for the user, or nothing when it can:
// a character that cannot be seen or typed as part of a name (a control character such as a
// tab or a line break, a zero-width or direction mark), or more characters than the entry
// screen and the exchange files take. `kind` is the word for the name ("country", "place").
std::optional<QString> NameRefusal(const QString& stored, const QString& kind);
// The countries of that name, in the order stored. More than one only in a file written
// before names compared this way.
QList<CountryRow> CountriesNamed(const Database& db, const QString& name);
// The cities of the country of that name: those whose Country is that name. Where another
// country bears the name too (see CountriesNamed), only those spelled exactly so, since the
// name cannot tell whose the others are.
CityCondition CitiesIn(const Database& db, const QString& country);

// ---- Lists ----
// One page of the stored names in name order (the order stored among rows of one name), for
// a list that fills as it is scrolled: the names after the one at (name, key) (from the
// first when key is 0), at most `limit` of them, each with its row's key; all persons, the
// boys' (Sex 1) or the girls'. Only those rows are read.
enum class SexFilter { All, Boys, Girls };
struct NamePage {
  QStringList names;
  QList<qint64> keys;
  // What a list shows beside each name (a place's country), or nothing.
  QStringList beside;
};
NamePage PersonNamesAfter(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit);
// The page that ends just before the name at (name, key), in name order: for a list scrolled
// upwards from a page it has.
NamePage PersonNamesBefore(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit);
// How many names the list of persons, boys or girls holds.
qint64 CountPersonNames(const Database& db, SexFilter sex);
// The names from position `first` (0: the first by name) of a list of `count` names, at most
// `limit` of them. A page near the end is counted from the end, so End in a long list reads
// as few rows as Home does.
NamePage PersonNamesAt(const Database& db, SexFilter sex, qint64 first, int limit, qint64 count);
QStringList CountryNames(const Database& db);
// The places of one country (CitiesIn), by name.
QStringList CityNames(const Database& db, const QString& country);
// The name of the first stored person by name, or nothing when none is stored.
std::optional<QString> FirstPersonName(const Database& db);

// ---- Look-ups ----
// The first `limit` Person rows whose name begins with the text (blanks around it ignored),
// the exact name first, then by name (and the order stored among rows of one name); the
// first rows by name for an empty text. However many persons are stored, only those rows are
// read.
Recordset PersonsBeginningWith(const Database& db, const QString& text, int limit = 1);
// The place of that country (CitiesIn) named by the text, or else the first by name that
// begins with it.
std::optional<CityRow> FindCity(const Database& db, const QString& text, const QString& country);
// The country named by the text, or else the first, by name, that begins with it, the
// two compared by FoldedName; nothing for a blank text.
std::optional<CountryRow> FindCountry(const Database& db, const QString& text);
// The first country stored of that name (CountriesNamed).
std::optional<CountryRow> CountryNamed(const Database& db, const QString& name);

// ---- Texts of the fields ----
// A stored DDDMM latitude or longitude as the fields show it, "028:37" (a stored 945 is
// "009:45"); "000:00" for a value that holds no number.
QString CoordinateText(const QString& stored);
// Degrees and minutes as the fields show them: three and two digits.
QString CoordinateText(int degrees, int minutes);

}  // namespace EntryLookups
