// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Keys of table Nakshatra: the readings of a birth nakshatra and of each graha in each quarter.
// The results page numbers the nakshatras 1 to 28 with Abhijit 22nd; that numbering is its own,
// and the text rows carry its keys as Category. The page and the data test both read the keys
// from here, so no key is spelled twice.
namespace NakshatraResultKeys {

inline constexpr int kNakshatras = 28;
inline constexpr int kAbhijit = 22;
inline constexpr int kGrahas = 9;
inline constexpr int kQuarters = 4;

// The Category of nakshatra `number` (1 to 28), or an empty text for any other number.
QString Category(int number);

// The word that starts a birth reading's Head: "MALE" for sex 1, "FEM" for every other value.
QString SexWord(int sex);

// The five sections of a birth reading, in the page's order: "GEN", "PHYS", "EDU", "FAMI", "HEALTH".
const QStringList& Sections();

// The Head of a birth reading, e.g. BirthHead(1, "EDU") is "MALEEDU".
QString BirthHead(int sex, const QString& section);

// The graha abbreviations of bodies 1 to 9 (Sun to Ketu); an empty text for any other body.
QString GrahaAbbreviation(int body);

// The Head of a graha reading, the abbreviation followed by the quarter: GrahaHead(1, 3) is "Sun3".
// A quarter of 0 still gives a head ("Sun0"), which no row carries.
QString GrahaHead(int body, int quarter);

// The 46 Heads every Category carries, in the order the checks list them: the woman's five
// birth heads, the man's five, then Sun1 to Ket4.
QStringList AllHeads();

}  // namespace NakshatraResultKeys
