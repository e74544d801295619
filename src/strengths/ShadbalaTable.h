// SPDX-License-Identifier: GPL-3.0-or-later
// The strength table of the Shad Bala page: 31 rows by the seven planets, read from a
// strength model and derived from the rows above.
#pragma once

#include <QString>
#include <array>

#include "strengths/ShadBalaSource.h"

class clsPlanets;

namespace ShadbalaTable {

constexpr int kRows = 31;
constexpr int kPlanets = 7;

// The heads of the rows' names in the text table (category "ShadBala"), row 0 to 30.
extern const std::array<const char*, kRows> kRowHeads;

// The cells by row and by planet (column 0 the Sun .. 6 the Moon). The table is filled row
// by row, each row from the Sun to the Moon; a cell that cannot be filled stops the fill
// there, and `filled` counts the cells filled before it.
struct Grid {
  std::array<std::array<QString, kPlanets>, kRows> cells;
  int filled = 0;
  QString error;  // what stopped the fill, when it stopped
  bool Complete() const { return filled == kRows * kPlanets; }
};

// Fills the table from the model; the chart gives the Sun's and the Moon's motion for their
// Kashta phala.
Grid Fill(ShadBalaSource& model, const clsPlanets& chart);

// The derived rows, each from the numbers of rows above (throwing std::domain_error where a
// square root of a negative number would be taken):
// the total in rupas, "0.00";
QString Rupas(double total);
// a strength over its required minimum, rounded to hundredths and written plain ("1.2");
QString PartObtained(double value, double minimum);
// how many planets have a total at least the planet's own (the strongest 1; ties share the
// larger rank), for planet column 0..6;
int RelativeRank(const std::array<double, kPlanets>& totals, int column);
// the square root of chesta times uchcha, of its size for the Moon, "0.00";
QString IshtaPhala(double chesta, double uchcha, bool moon);
// the square root of (60 - uchcha) x (60 - chesta), "0.00";
QString KashtaPhala(double uchcha, double chesta);
// the chesta that Kashta phala takes for the Sun (from its tropical longitude plus 90
// degrees) and for the Moon (from its elongation), each folded to 0..180 and divided by 3.
double SunKashtaChesta(double sunSidereal, double ayanamsha);
double MoonKashtaChesta(double moon, double sun);

}  // namespace ShadbalaTable
