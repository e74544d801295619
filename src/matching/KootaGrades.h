// SPDX-License-Identifier: GPL-3.0-or-later
// The classical points of the three kootas whose values the marriage match reads from the
// point tables (SCYONI.DAT, SCGRAHA.DAT, SCRASI.DAT): what the tables are written from.
#pragma once

#include <QString>
#include <optional>

namespace KootaGrades {

// Yoni: the points 0..4 of the boy's yoni against the girl's, both numbered as the
// chart's yoni number: 1 Horse, 2 Elephant, 3 Sheep, 4 Serpent, 5 Dog, 6 Cat, 7 Rat, 8 Cow,
// 9 Buffalo, 10 Tiger, 11 Deer, 12 Monkey, 13 Mongoose, 14 Lion. Throws std::out_of_range
// outside 1..14.
inline constexpr int kYoniCount = 14;
int YoniPoints(int boyYoni, int girlYoni);
QString YoniAnimal(int yoni);

// Graha Maitri: the points 0..5 of the lords of the two Moon signs, as body numbers 1 Sun,
// 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon, graded by how each counts the
// other in the natural friendship. Throws std::out_of_range outside 1..7.
inline constexpr int kLordCount = 7;
double GrahaMaitriPoints(int boyLord, int girlLord);

// Rasi (Bhakoot): 7 or 0 points for the two Moon signs 1..12 by their places from each
// other. Throws std::out_of_range outside 1..12.
inline constexpr int kSignCount = 12;
double RasiPoints(int boySign, int girlSign);

// The kootas the match computes from rules rather than from point tables.

// Varna: 1 point when the boy's varna rank (1..4, 4 the highest) is not below the girl's.
double VarnaPoints(int boyRank, int girlRank);

// Vashya: 0..2 points for the groups of the two Moon signs, numbered as the chart numbers
// them: 1 human, 2 quadruped, 3 water, 4 wild (Leo), 5 insect (Scorpio). The grades are
// not symmetric (a human boy with a quadruped girl 1, the reverse 0.5). Empty outside 1..5.
inline constexpr int kVashyaGroupCount = 5;
std::optional<double> VashyaPoints(int boyGroup, int girlGroup);

// Tara: the tara number 1..9 of one person, counted from the other's nakshatra to the
// person's own after both are reduced to 1..9 (the reduced nakshatras equal give 1).
// Throws std::out_of_range for a nakshatra outside 1..27.
int TaraNumber(int ownNakshatra, int otherNakshatra);
// 1.5 points when either tara number is 3, 5 or 7 (the inauspicious ones), 3 otherwise.
double TaraPoints(int boyTara, int girlTara);

// Gana: 0..6 points for the ganas 3 Deva, 2 Manushya, 1 Rakshasa. Empty outside 1..3.
std::optional<double> GanaPoints(int boyGana, int girlGana);

// Nadi: 8 points for different nadis, none for the same.
double NadiPoints(int boyNadi, int girlNadi);

}  // namespace KootaGrades
