// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the Lagna & Planet Positions page: one row of eight texts per body.
#pragma once

#include <QString>

class clsPlanets;

namespace PlanetPositions {

struct Row {
  QString name;       // full localized name
  QString sign;       // the sign's name
  QString degrees;    // within the sign, "dd:mm:ss"
  QString nakshatra;
  QString nakLord;    // the nakshatra's Vimshottari lord
  QString pada;       // 1..4
  QString direction;  // direct or retrograde; none for the Lagna
  QString state;      // the dignity class, "-" for none
};

// The row of body 0 (the Lagna) .. 12, its texts read in the order of the columns.
Row RowOf(clsPlanets& chart, int body);

}  // namespace PlanetPositions
