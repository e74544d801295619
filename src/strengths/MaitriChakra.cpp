// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/MaitriChakra.h"

#include "engine/Functions.h"
#include "engine/planets.h"

namespace MaitriChakra {

// Supplies the natural, temporal and five-fold relation tables and the words for their cells. The
// natural table is fixed, built once on the first call and shared by reference, while
// TemporalFriendship derives its table from a chart's signs. FiveFold adds the two, so a caller
// needs both first, and each table has its own head function because the same number means
// different things in them.
const Table& NaturalFriendshipTable() {
  // Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
  static const Table natural = {{
      {0, 0, -1, 1, 1, -1, 1, -1, -1},
      {1, 0, 1, 0, 0, 0, -1, 0, 0},
      {-1, 1, 0, 0, 0, 1, -1, 1, 1},
      {1, -1, 0, 0, 1, 0, 1, -1, 1},
      {1, -1, -1, 1, 0, 0, 1, 1, 0},
      {-1, 1, 1, -1, 0, 0, -1, 1, -1},
      {1, 1, 0, 0, 0, 0, 0, -1, -1},
      {-1, 0, 1, -1, 1, 1, -1, 0, -1},
      {-1, 0, 1, 1, 0, -1, -1, -1, 0},
  }};
  return natural;
}

Table TemporalFriendship(const clsPlanets& chart) {
  Table temporal{};
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      // The diagonal keeps the 0 it was initialised with.
      if (r == c) continue;
      // Signs counted from r's: 1 is the 2nd sign, 11 the 12th.
      const int d = Functions::WrapSign(chart.PlanetRashiNum(c) - chart.PlanetRashiNum(r));
      // The distances pair up as d and 12 - d, so temporal relations are mutual: signs 11 and 1
      // are 2 apart one way and 10 the other, friendly both ways.
      const bool friendly = d == 1 || d == 2 || d == 3 || d == 9 || d == 10 || d == 11;
      temporal[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = friendly ? 1 : -1;
    }
  }
  return temporal;
}

Table FiveFold(const Table& natural, const Table& temporal) {
  Table sum{};
  for (size_t r = 0; r < 9; ++r) {
    for (size_t c = 0; c < 9; ++c) sum[r][c] = natural[r][c] + temporal[r][c];
  }
  return sum;
}

QString PermanentHead(int value) {
  if (value > 0) return QStringLiteral("Friend");
  return value == 0 ? QStringLiteral("Neutral") : QStringLiteral("Enemy");
}

QString TemporalHead(int value) { return value == 1 ? QStringLiteral("Friend") : QStringLiteral("Enemy"); }

QString FiveFoldHead(int value) {
  switch (value) {
    case -2:
      return QStringLiteral("Atishatru");
    case -1:
      return QStringLiteral("Enemy");
    case 0:
      return QStringLiteral("Neutral");
    case 1:
      return QStringLiteral("Friend");
    case 2:
      return QStringLiteral("Atimitra");
    default:
      return QString();
  }
}

}  // namespace MaitriChakra
