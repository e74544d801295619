// SPDX-License-Identifier: GPL-3.0-or-later
// Saturn's passages over the natal Moon: the three phases of Sade Sati (Saturn in the 12th,
// 1st and 2nd sign from the Moon), Kantak (the 4th) and Ashtam (the 8th), listed from the
// Saturn entry file SADESAT.Dat with the Paya of each entry.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/OleDate.h"

class Database;
class clsPlanets;

namespace SadeSati {

// Where the listing writes what it passes over and what the engine said of a file it could not
// read.
Q_DECLARE_LOGGING_CATEGORY(lcSadeSati)

// The entry file opens but its table holds nothing a listing can use; the text says so in a
// reader's words, to follow "The file is damaged:".
class EntryFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Passage { Phase1, Phase2, Phase3, Kantak, Ashtam };
inline constexpr Passage kPassages[] = {Passage::Phase1, Passage::Phase2, Passage::Phase3, Passage::Kantak,
                                        Passage::Ashtam};

// The text head of a passage (category "SHANISADESATI"): "Phase1" .. "Ashtam".
QString PassageHead(Passage passage);
// The sign 1..12 a passage concerns, counted from the natal Moon's sign.
int PassageSign(Passage passage, int moonSign);

// The passage of a sign counted from the natal Moon's sign; nothing for the signs no passage
// concerns (the 3rd, 5th to 7th and 9th to 11th).
std::optional<Passage> PassageOfSign(int sign, int moonSign);

// The file's dates are Indian Standard Time, minutes ahead of UT.
constexpr int kFileZoneMinutes = 5 * 60 + 30;

// The table of SADESAT.Dat that holds the entries for an ayanamsha type: LEPH for Lahiri
// (1) and Vakya (15), BEPH for Raman (2), KEPH for Krishnamurti (3), SEPH for none (12);
// nothing for the other types.
std::optional<QString> TableOf(int ayanType);

// One entry of Saturn into a sign, as the file stores it: the date entered, the longitude
// then, and the date it leaves the sign again.
struct Entry {
  int sign = 0;
  OleDate entered;
  double longitude = 0;
  OleDate left;
};
// The entries of a sign in date order, and how many of its rows are damaged: a row whose
// dates are not yyyymmdd, whose longitude lies outside [0, 360) or that leaves before it
// enters is passed over; a row stored after a later entry of its sign, or entering before
// the one before it has left, is out of order (it is listed in its date's place). Throws
// DatabaseError when the table cannot be read.
struct SignEntries {
  std::vector<Entry> entries;
  int damaged = 0;
};
SignEntries ReadEntries(const Database& file, const QString& table, int sign);
// The year of the last entry in a table; nothing for an empty table. Throws DatabaseError
// when the table cannot be read.
std::optional<int> LastEntryYear(const Database& file, const QString& table);

// The Paya head 1..4 (category "PAYA") of the transit Moon's sign counted from the natal
// Moon's: houses 1, 6, 11 give 1; 2, 5, 9 give 2; 3, 7, 10 give 3; 4, 8, 12 give 4.
std::optional<int> PayaHead(int transitMoonSign, int natalMoonSign);

// A row of the listing.
struct Row {
  Passage passage;
  Entry entry;
  std::optional<int> paya;
};
constexpr int kMaxRows = 30;

// The passages of a listing out of the entries of the five signs: every entry not ended
// before the birth, in date order (so the one running at birth, if any, comes first), at
// most kMaxRows. Dates are the file's; `birthDay` is the birth's date in the file's zone. An
// entry that ends on that very day ended before the birth unless natal Saturn still stands
// in its sign. The Paya is left for the caller.
std::vector<Row> Passages(const std::vector<Entry>& entries, int moonSign, OleDate birthDay, int natalSaturnSign);

// A listing and what it found short in the file.
struct Listing {
  std::vector<Row> rows;
  // Damaged rows met in the chosen table (see ReadEntries).
  int damagedRows = 0;
  // The year of the table's last entry, when the table ends before the 30 rows are full.
  std::optional<int> tableEndsIn;
};

// Lists the passages of a chart into `listing` (see Passages), reading the table of the
// chart's ayanamsha type from the open entry file. The Moon of each entry date is taken from
// one work chart cast for the birth's clock time and time correction on that date (so a
// correction may move it to the day before), which the analytic ephemeris serves past the
// data files' years; the chart itself is only read. A table that holds no entry for one of
// the five signs is damaged (EntryFileError); a failure throws and leaves what was listed so
// far.
void ListPassages(const clsPlanets& chart, const Database& file, Listing& listing);

}  // namespace SadeSati
