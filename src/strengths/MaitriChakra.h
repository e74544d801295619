// SPDX-License-Identifier: GPL-3.0-or-later
// The three friendship tables of the Maitri chakra: the permanent (natural) relations, the
// temporal ones that follow from the signs the grahas hold in a chart, and the five-fold
// sum of the two. Rows and columns are the chart numbers 1..9 (Sun, Mercury, Venus, Mars,
// Jupiter, Saturn, Moon, Rahu, Ketu); cell [r - 1][c - 1] is r's view of c.
//
// The natural table is the chakra's own, with its own rows for the nodes; the Shadbala and
// the chart's dignity queries keep theirs apart.
#pragma once

#include <QString>
#include <array>

class clsPlanets;

namespace MaitriChakra {

using Table = std::array<std::array<int, 9>, 9>;

// +1 friend, 0 neutral, -1 enemy; not symmetric (Mercury counts the Moon an enemy, the
// Moon counts Mercury a friend).
const Table& NaturalFriendshipTable();
// +1 when c stands in the 2nd, 3rd, 4th, 10th, 11th or 12th sign from r, -1 otherwise (the
// same sign included); 0 on the diagonal.
Table TemporalFriendship(const clsPlanets& chart);
// The sum cell by cell, -2 to +2.
Table FiveFold(const Table& natural, const Table& temporal);

// The heads of the relation words (category "Maitri") for a cell of each table; empty
// where the value has no word.
QString PermanentHead(int value);
QString TemporalHead(int value);
QString FiveFoldHead(int value);

}  // namespace MaitriChakra
