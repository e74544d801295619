// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's writes to the main database: a person saved or deleted by name (places
// are the atlas's, persons/Atlas.h). The values are read from the fields' texts by position,
// as the look-ups show them again; a piece that is no number is refused before anything is
// written.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <stdexcept>

#include "persons/EntryLookups.h"

class Database;
namespace EntryRules {
struct BirthEntry;
}

namespace PersonStore {

// The columns of a Person row in the order the values below follow: the 18 an exchange file
// has always carried, then the time correction.
const QStringList& PersonColumns();
inline constexpr int kCorrectionColumns = 2;

// One person's fields as a Person row: the name without blanks around it, sex and AM/PM as
// chosen; day, month, year,
// hour and minutes, degrees and minutes of latitude and longitude taken by position from
// the fields' texts as numbers; seconds 0 (the entry has none); place, country, sides, GMT
// difference and correction text as they stand; the correction entry's index (-1 for none).
// Throws ConversionError, naming the field, when a piece holds no number.
QVariantList PersonRow(const EntryRules::BirthEntry& entry);

// The first stored row (in the order stored) of that name by NameRule::Folded ("ŞÜKRÜ ÖZTÜRK"
// is Şükrü Öztürk; "Jorg" is not Jörg), in the order of PersonColumns; nothing when the name is
// not stored.
std::optional<QVariantList> StoredPerson(const Database& db, const QString& name);
// Whether two Person rows hold the same birth: date, time, time correction and place
// (place and country names by the atlas's NameRule::PlaceFolded, coordinates, hemispheres by
// SideLetter::Same, GMT difference). Name, sex and the half of the day shown are no part of it.
bool SameBirth(const QVariantList& a, const QVariantList& b);
// What differs between the two births, in words for the user, in the order the entry shows
// them: "birth date", "birth time", "time correction", "place of birth", "latitude or
// longitude", "GMT difference". Empty when SameBirth.
QStringList BirthDifferences(const QVariantList& a, const QVariantList& b);

// Why a person cannot be stored, nor written to an exchange file, in words for the user; nothing
// when it can. The name (without blanks around it), the place and the country are each held to
// the one length of every name the program keeps (NameRule::TooLong), so that every person
// stored is read back whole from the exchange file it is written to.
std::optional<QString> Refusal(const QString& name, const QString& place, const QString& country);
// The same for a row in the order of PersonColumns.
std::optional<QString> Refusal(const QVariantList& row);
// A person Refusal refuses; its text is Refusal's words.
class Refused : public std::runtime_error {
 public:
  explicit Refused(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// Writes the row over the first stored row of its name by NameRule::Folded (the order stored),
// under the name as the row spells it, or adds it when the name is not stored; names are
// trimmed first. The row is found and written in one
// transaction. Throws Refused, before anything is written, for a row Refusal refuses, and
// DatabaseError; a refused row leaves the table as it was.
void SavePerson(const Database& db, const QVariantList& row);
// Deletes the first stored row of that name by NameRule::Folded, found and deleted in one
// transaction: false when there is none.
bool DeletePerson(const Database& db, const QString& name);

}  // namespace PersonStore
