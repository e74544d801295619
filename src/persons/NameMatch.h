// SPDX-License-Identifier: GPL-3.0-or-later
// The keys by which a typed name is one with a listed one, the names people write for
// countries, and the other names of places read from the program folder (NAMES.Dat). The
// atlas's look-ups by name, and the order they keep, are stated in Atlas.h.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace NameMatch {

// The key in which two whole names of places are one name, looser than NameRule::PlaceFolded:
// a hyphen, a blank, an apostrophe and a full stop part words and are then dropped
// ("Port au Prince", "Xian", "Nukualofa"); the words of each group are one word: Saint,
// Sainte, St, Ste, Sankt and Sint; Mount and Mt; Fort and Ft; Ciudad and Cd; Santa and Sta;
// Santo and Sto; Puerto and Pto; General and Gral. Letters are never folded into others: a
// letter with marks written as two ("Koeln") is one of the place's other names, from the
// data, so that "Haan" and "Caen" stay themselves. Empty for a blank text. For whole names
// only: a beginning leaves out the punctuation alone (Unpunctuated), so that "Sain" still
// begins "Saint Louis".
QString Loose(const QString& name);
// Loose of a name already folded by NameRule::PlaceFolded.
QString LooseOfFolded(const QString& folded);
// Whether LooseOfFolded(folded) is `key`, told without making the key: a look-up asks it of
// every place of a country that shares the key's first letter.
bool LooseOfFoldedIs(const QString& folded, QStringView key);
// The key in which two names of a country are one: the loose key's words, a comma parting
// words too, without "the", in any order ("The Gambia", "Korea, South" and "South Korea"); the
// short words of records read as the words they stand for: "Rep." Republic, "Dem."
// Democratic, "N." North, "S." South, "&" and ("Czech Rep.", "S. Korea", "Trinidad & Tobago").
QString CountryKey(const QString& name);

// A name folded (NameRule::PlaceFolded) without its blanks, hyphens, apostrophes and full
// stops: the terms in which a beginning is compared, so that "St Peter" begins "St.
// Petersburg" as "St. Peter" does, and "Al K" begins "Al-Kut".
QString Unpunctuated(const QString& folded);
// Whether Unpunctuated(folded) begins with `begun` (itself unpunctuated), told without making
// the key: asked of every place of a first letter at a look-up.
bool UnpunctuatedBegins(const QString& folded, QStringView begun);

// A word of a typed name; `cut`: written short, a full stop after it ("S." for Sao, "Wlkp."
// for Wielkopolski, "D." and "G." of "D.G. Khan"), other than a word of the loose key's groups
// (St., Mt. ...), which the loose key reads.
struct TypedWord {
  QString word;
  bool cut = false;
};
// The words of a typed name where at least one is written short; empty where none is.
std::vector<TypedWord> CutWords(const QString& typed);
// Whether a place's name (folded) is the typed name written with short words: as many words,
// each a short word's letters in order from its first ("Wlkp." in "Wielkopolski"), the others
// one by the loose key.
bool CutWordsAre(const QString& folded, const std::vector<TypedWord>& words);

// How many letters the loose key of a text holds: an other name shorter than
// kFewestOtherNameLetters neither goes before a beginning nor names a place abroad ("Sol" is
// one of Seoul's names, "Rim" of Rome's, "Pa" of Chongqing's).
qsizetype LetterCount(const QString& typed);
inline constexpr qsizetype kFewestOtherNameLetters = 4;

// Whether a name of a place's may stand among its other names: not a code (no digit, not in
// capitals alone) and in Latin letters. A typed text is looked up whatever its letter case.
bool MayBeOtherName(const QString& name);

// A place of the shipped atlas as the names file holds it: its country and City as shipped,
// its point (degrees, north and east positive) and its people (0: not known).
struct OtherPlace {
  QString country;
  QString city;
  double latitude = 0;
  double longitude = 0;
  qint64 people = 0;
};
// The places that bear the typed text (by Loose) as an other name, the most populous of each
// country first; nothing for a text of digits or of another script. A names file missing,
// unreadable or damaged (its tables or columns lacking, cut short, a read that fails) is as
// none: nothing is thrown, the log tells it once, and OtherNamesNotice has words for the user.
// Nothing at all (no list) where the file was not read whole: a look-up then knows no other
// names and no people of places, and weighs no place against another by them.
std::optional<QList<OtherPlace>> OtherPlaces(const QString& typed);
// The people of the shipped atlas's place of that country and City, where the names file
// knows them; nothing where it is not there or holds no such place.
std::optional<qint64> PeopleOf(const QString& country, const QString& city);
// Words for the user, once, after the names file was found missing or damaged: nothing when
// it can be read, or once they were taken, until it fails anew.
std::optional<QString> OtherNamesNotice();
// The file it reads, below the program folder.
QString OtherNamesPath();

// The names people write for countries (data/country-names.tsv).
struct CountryNames {
  // By the name folded (NameRule::PlaceFolded): the countries it stands for, as listed, in
  // the file's order; several only for a former country now several.
  QHash<QString, QStringList> countries;
  // The folded names in the file's order.
  std::vector<QString> order;
  // The names of kind Name folded, sorted: these alone are found by a beginning.
  std::vector<QString> begun;
};
const CountryNames& WrittenCountryNames();
// The same names by CountryKey, for a name written another way; a key that names of two
// different countries share is left out.
const QHash<QString, QStringList>& WrittenCountryKeys();
// The countries a name people write stands for, typed whole (folded, else by CountryKey);
// empty for another text.
QStringList CountriesWrittenAs(const QString& typed);
// The countries a former country is now, where it is several; empty otherwise.
QStringList Successors(const QString& typed);

}  // namespace NameMatch
