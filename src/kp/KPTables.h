// SPDX-License-Identifier: GPL-3.0-or-later
// What the KP pages lay out, worked out from the KP calculator: the significators graded by
// strength, the houses of the test table, the ruling planets, the two KP charts and the two
// value formats of their own.
#pragma once

#include <QString>
#include <array>
#include <vector>

class clsKPSystem;
class clsPlanets;

namespace KPTables {

// The four strength bands of a significator, weakest first.
enum Band { Weak = 0, Moderate = 1, Strong = 2, VeryStrong = 3 };
// Scores up to 7 are weak, 8..14 moderate, 15..21 strong, 22 and more very strong.
Band BandOfScore(int score);

// One list per band (or per test A..D), indexed as Band.
using Lists = std::array<std::vector<int>, 4>;

// The significators 1..9 of a house, in body order, each in the band of its score.
Lists SignificatorsOfHouse(clsKPSystem& kp, int house);
// The houses 1..12 a planet signifies, ascending, each in the band of its score; nothing
// for a number that is no planet 1..9 (a cusp without a sub lord).
Lists HousesOfPlanet(clsKPSystem& kp, int planet);
// The planets 1..9 that pass tests A, B, C and D for a house, in body order.
Lists TestsOfHouse(clsKPSystem& kp, int house);

// Degrees of the whole circle, minutes and seconds ("123:30:00", "5:15:00"): the seconds are
// rounded to a whole number first and carried, so no part reads 60; a full circle is 0.
QString FullLongitude(double longitude);

// A balance of years as whole years, months of a twelfth of a year and days of a thirtieth
// of a month, each cut, never rounded: 12.5 gives 12, 6, 0; 1.0625 gives 1, 0, 22.
struct YearsMonthsDays {
  int years;
  int months;
  int days;
  bool operator==(const YearsMonthsDays&) const = default;
};
YearsMonthsDays SplitYears(double years);

// The ruling planets of the birth, each found on its own, as body numbers; the Lagna's star
// is given as its nakshatra, which the page names through the nakshatra lords' texts.
struct RulingPlanets {
  int dayLord;  // of the day from sunrise to sunrise, as the Shadbala counts it
  int lagnaSignLord;
  int lagnaNakshatra;
  int lagnaSubLord;
  int moonSignLord;
  int moonStarLord;
  int moonSubLord;
};
RulingPlanets RulingPlanetsOf(const clsPlanets& chart, clsKPSystem& kp);

// A body (0 the Lagna .. 12 Pluto) written into the chart cell of a sign 1..12.
struct Placement {
  int sign;
  int body;
  bool operator==(const Placement&) const = default;
};
// The KP Lagna chart: the Lagna, then bodies 1..12, each in its KP sign.
std::vector<Placement> LagnaChart(clsKPSystem& kp);
// The KP bhava chalit: the Lagna in its KP sign, then each body 1..12 once in every KP bhava
// that holds it (twice when it stands on a cusp), in the sign of that house counted from the
// Lagna's.
std::vector<Placement> ChalitChart(clsKPSystem& kp);

}  // namespace KPTables
