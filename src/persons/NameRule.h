// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for names people type: countries, places and persons. Two names of persons are
// one name when their Folded forms are equal, two names of the atlas (countries and places)
// when their PlaceFolded forms are; a name is kept as Stored gives it; its length is counted
// by Length, in characters as a user sees them, the same for every box and every file.
#pragma once

#include <QString>
#include <optional>

namespace NameRule {

// The longest name, in characters as a user sees them (grapheme clusters).
inline constexpr int kMaxLength = 100;
// The most marks one character may carry (Unicode's stream-safe limit).
inline constexpr int kMaxMarks = 30;
// The most code points a name TooLong passes can hold: kMaxLength characters of a letter and
// kMaxMarks marks each. A reader of a file may cut a text one past it: what it cut is too long.
inline constexpr int kMaxCodePoints = kMaxLength * (kMaxMarks + 1);

// The form in which two names are the same name, in every look-up, hint, zone, list and save:
// Unicode's NFKC_Casefold (compatibility forms folded: full-width letters, ligatures, no-break
// and ideographic spaces; default-ignorable code points removed: variation selectors,
// joiners, fillers, soft hyphens, direction marks; full case folding: "Großland" and
// "GROSSLAND", "Ελλας" and "ΕΛΛΑΣ" are one name), the Braille blank and the tatweel removed,
// blanks around ignored and inner runs of blanks as one ("New  Delhi" is "New Delhi"), and the
// dotted and dotless i of Turkish as the one i ("IŞIK", "Işık" and "ışık" are one name, "İlker"
// and "ilker" too).
QString Folded(const QString& name);
// A name in plain letters, as the atlas's builder writes the names of places and countries:
// compatibility decomposition (NFKD), the marks that sit on letters of any script dropped
// ("Querétaro" is "Queretaro"), the letters that do not come apart written plain (ß ss, æ ae,
// ø o, ł l, đ d, þ th, dotless ı i...), apostrophes and dashes of every kind as ' and -, and
// blanks as one, none around. The marks that belong to one script (Devanagari's vowel signs
// and virama, Hebrew's points) are letters of its names and stay.
QString PlainLetters(const QString& name);
// The form in which two names of the atlas are the same name, in every look-up, hint, zone,
// list and save of a country or a place: Folded of PlainLetters, so that a name typed as its
// people write it ("São Paulo", "İstanbul", "MÜNCHEN") is the atlas's ("Sao Paulo", "Istanbul",
// "Munchen"). A person's name keeps its marks (Folded).
QString PlaceFolded(const QString& name);
// A name as it is stored: without blanks around it, an inner run of blanks as one blank,
// composed (NFC).
QString Stored(const QString& typed);
// Whether two names look the same to a reader: equal once composed (NFC), rid of what shows as
// nothing ("Đà Nẵng" composed and decomposed), and each run of blanks of any kind one blank,
// none around ("Sri Lanka" with a no-break space); a refusal then names one of them.
bool LookAlike(const QString& a, const QString& b);
// How much of the listed name the typed text stands for by the rule: the UTF-16 length of the
// longest start of `listed`, cut between characters, whose Folded form is the typed text's;
// nothing when no start of it is ("s" typed covers no start of "ß..."). A completion shows
// the typed text followed by the rest of the listed name from there.
std::optional<qsizetype> Covered(const QString& listed, const QString& typed);
// Covered by PlaceFolded, for a country's or a place's name: "São" covers "Sao" of "Sao Paulo".
std::optional<qsizetype> PlaceCovered(const QString& listed, const QString& typed);
// How many characters a user sees in the name (grapheme clusters): "e" with a combining
// accent is one, a letter beyond U+FFFF is one.
int Length(const QString& name);
// Why a name (as Stored gives it) cannot be stored, in words for the user, or nothing when it
// can: empty; a control, format or default-ignorable character, or a blank that shows as
// nothing (named by U+XXXX and its position in characters), except a zero-width joiner or
// non-joiner where its script needs it (after a virama; a non-joiner after a letter that joins
// the next one and before a letter that joins the one before, marks transparent to joining
// such as kasra on either side, as UAX #31 allows it); a combining mark first; what TooLong
// refuses. `kind` is the word for the name ("country", "place").
std::optional<QString> Refusal(const QString& stored, const QString& kind);
// The one length check of every name the program stores or writes to a file (countries,
// places, persons, exchange files): more than kMaxLength characters, or a character with
// more than kMaxMarks marks (code points of general category M in one character as Unicode's
// grapheme rules find it: vowel signs and anusvaras too), or more than kMaxMarks code points
// after a character's first, in words for the user; nothing when the name's length passes. A
// name it passes holds at most kMaxCodePoints code points.
std::optional<QString> TooLong(const QString& name, const QString& kind);

}  // namespace NameRule
