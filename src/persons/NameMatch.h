// SPDX-License-Identifier: GPL-3.0-or-later
// How a typed name finds its place and its country: the order of the atlas's look-ups by name
// (Atlas::PlaceNamed, PlaceBeginningWith, CountryNamed, CountryBeginningWith, and the place Save
// that corrects a listed place), the looser key of whole names, the names people write for
// countries, and the other names of places read from the program folder.
//
// A place, in the country chosen, for Enter, a pick, the place Save and every command:
//  1. a place whose name is the text (NameRule::PlaceFolded): of twins, the one spelled as typed;
//  2. else a place whose name is the text by the loose key (Loose: "Port au Prince", "Koeln",
//     "St Petersburg"), the first stored (the most populous);
//  3. else a place that has the text, by the loose key, among the other names known for it
//     (EPHE/COMMON/NAMES.Dat: "Danzig" for Gdansk), the most populous first; matched whole only;
//  4. else, where a beginning is enough (the place box's Enter and hint), the first stored place
//     whose name the text begins, by the strict folding: "Bue" stays a beginning.
// A country: its listed name (NameRule::PlaceFolded); else a name people write for it
// (data/country-names.tsv), whole: a name of kind `name` also by its beginning, after every
// listed name. A former country now several (Yugoslavia) names none of them: Successors names
// them for the user.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace NameMatch {

// The key in which two whole names of places are one name, looser than NameRule::PlaceFolded:
// a hyphen, a blank, an apostrophe and a full stop part words and are then dropped
// ("Port au Prince", "Xian", "Nukualofa"); "St", "Ste", "Saint", "Sainte" and "Sankt" are one
// word, as are "Mt" and "Mount", "Ft" and "Fort"; a German or Nordic letter written as two
// ("oe", "ue", "ae", "aa") is one with the plain letter ("Koeln", "Zuerich", "Aarhus"), except
// at the very end of the name, where it is more likely a word only begun ("Bue"). Empty for a
// blank text. A key for whole names only: a beginning keeps the strict folding.
QString Loose(const QString& name);

// Whether a name of a place's may stand among its other names: not a code (no digit, not in
// capitals alone) and in Latin letters. A typed text is looked up whatever its letter case.
bool MayBeOtherName(const QString& name);

// A place that bears a name as one of its other names: its country and its City as the
// shipped atlas lists them.
struct OtherPlace {
  QString country;
  QString city;
};
// The places that bear the typed text (by Loose) as an other name, the most populous of each
// country first; nothing for a text of digits or of another script, or where the program folder holds no
// NAMES.Dat or one that cannot be opened as such (told once in the log). Read by key from the
// file, never all at once. A read of the file that fails partway throws DatabaseError.
QList<OtherPlace> OtherPlaces(const QString& typed);
// The file it reads, below the program folder.
QString OtherNamesPath();

// The names people write for countries (data/country-names.tsv).
enum class Kind { Name, Abbreviation, Language, Former };
struct CountryNames {
  // By the name folded (NameRule::PlaceFolded): the countries it stands for, as listed, in
  // the file's order; several only for a former country now several.
  QHash<QString, QStringList> countries;
  // The names of kind Name folded, sorted: these alone are found by a beginning.
  std::vector<QString> begun;
};
const CountryNames& WrittenCountryNames();
// The countries a name people write stands for, typed whole; empty for another text.
QStringList CountriesWrittenAs(const QString& typed);
// The countries a former country is now, where it is several; empty otherwise.
QStringList Successors(const QString& typed);

}  // namespace NameMatch
