// SPDX-License-Identifier: GPL-3.0-or-later
// The classical points of the three kootas whose values the marriage match reads from the
// point tables (SCYONI.DAT, SCGRAHA.DAT, SCRASI.DAT): what the tables are written from.
#pragma once

#include <QString>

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

}  // namespace KootaGrades
