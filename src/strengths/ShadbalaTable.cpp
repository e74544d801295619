// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/ShadbalaTable.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <exception>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"

namespace ShadbalaTable {

// Fills a 31 by 7 grid of texts from top to bottom: rows 0 to 20 come from the strength model, and
// rows 21 to 30 are worked out by reading cells already written back as numbers. The row number is
// the only link between these heads, the function list in Fill, the parts table and the literal
// row numbers passed to T. Inserting or moving a row therefore means changing all of them
// together.
const std::array<const char*, kRows> kRowHeads = {
    "UcchaBala",   "SaptBala",     "DinaBala",     "KendradiBala", "DrekkanaBala", "SthanaBala",  "DigBala",
    "NatonnatBala", "PakshaBala",  "TribhagBala",  "VarshaBala",   "MaasaBala",    "VaaraBala",   "HoraBala",
    "AyanBala",    "YuddhBala",    "KaalaBala",    "ChestaBala",   "NaisargikBala", "DrikBala",   "TotShadbala",
    "ShadBalaRupa", "MinPart",     "SthanaPart",   "DigPart",      "KalaPart",     "ChestaPart",  "AyanPart",
    "RelRank",     "IshtaPhala",   "KashtaPhala"};

namespace {

double Number(const QString& text) { return Numeric::NumberFromText(text); }

// Takes an angle in 0..360 to the shorter way round: 214 gives 146, while 146 stays.
double Folded(double x) { return x > 180 ? 360 - x : x; }

// Throws instead of letting a NaN become cell text; Fill catches the exception and stops there.
double RootOf(double product) {
  if (product < 0) throw std::domain_error("square root of a negative number");
  return std::sqrt(product);
}

// The minimums the parts-obtained rows divide by: row, the row divided, the minimum.
struct PartRow {
  int row;
  // Must be a smaller number than row, because the divided cell has to be written first.
  int of;
  // Takes the chart number 1 to 7, not the column 0 to 6.
  QString (*minimum)(int);
};
// The rows listed here must be exactly those left empty in Fill's function list.
const PartRow kPartRows[] = {
    {22, 20, &clsShadBala::DesireMinShadBala},  {23, 5, &clsShadBala::DesireMinSthanaBala},
    {24, 6, &clsShadBala::DesireMinDikBala},    {25, 16, &clsShadBala::DesireMinKalaBala},
    {26, 17, &clsShadBala::DesireMinChestaBala}, {27, 14, &clsShadBala::DesireMinAyanBala}};

}  // namespace

QString Rupas(double total) { return Numeric::NumberToFixed2(total / 60); }

// Going through the two-decimal text and back drops trailing zeros: 468 over 390 gives "1.20",
// then "1.2". The minimum must not be zero.
QString PartObtained(double value, double minimum) {
  return Numeric::NumberToPlainText(Number(Numeric::NumberToFixed2(value / minimum)));
}

// The planet's own total is counted too, so the best rank is 1. Totals 400, 380 and 380 rank 1, 3
// and 3.
int RelativeRank(const std::array<double, kPlanets>& totals, int column) {
  int rank = 0;
  for (double total : totals) rank += total >= totals.at(static_cast<size_t>(column)) ? 1 : 0;
  return rank;
}

// Chesta comes first here but second in KashtaPhala, and the compiler cannot catch a swap.
QString IshtaPhala(double chesta, double uchcha, bool moon) {
  const double product = chesta * uchcha;
  return Numeric::NumberToFixed2(RootOf(moon ? std::fabs(product) : product));
}

// With uchcha 44 and chesta 35 the root of 16 x 25 gives "20.00". If just one strength exceeds 60,
// the product is negative and this throws, unless the other is exactly 60.
QString KashtaPhala(double uchcha, double chesta) {
  return Numeric::NumberToFixed2(RootOf((60 - uchcha) * (60 - chesta)));
}

// Sun 100 and ayanamsha 24 make 214, folded to 146, so about 48.67; the result stays within 0..60.
double SunKashtaChesta(double sunSidereal, double ayanamsha) {
  return Folded(Functions::WrapDegrees(sunSidereal + 90 + ayanamsha)) / 3;
}

double MoonKashtaChesta(double moon, double sun) { return Folded(Functions::WrapDegrees(moon - sun)) / 3; }

Grid Fill(ShadBalaSource& model, const clsPlanets& chart) {
  Grid grid;
  auto& cells = grid.cells;
  // Works on the rounded cell text, so derived rows agree with the figures shown.
  const auto T = [&cells](int row, int column) { return Number(cells[row][column]); };
  // One cell: the text a row gives for planet column c.
  const std::function<QString(int, int)> rows[kRows] = {
      [&](int, int p) { return model.GetSubSthanaBala(1, p); },
      [&](int, int p) { return model.GetSubSthanaBala(2, p); },
      [&](int, int p) { return model.DinaRatriBala(p); },
      [&](int, int p) { return model.GetSubSthanaBala(5, p); },
      [&](int, int p) { return model.GetSubSthanaBala(6, p); },
      [&](int, int p) { return Numeric::NumberToPlainText(model.SBSthanaBala(p)); },
      [&](int, int p) { return model.SBDikBala(p); },
      [&](int, int p) { return model.SBNataUnnataBala(p); },
      [&](int, int p) { return model.SBPakshaBala(p); },
      [&](int, int p) { return model.SBTriBhagaBala(p); },
      [&](int, int p) { return model.VarshaBala(p); },
      [&](int, int p) { return model.MaasBala(p); },
      [&](int, int p) { return model.SBVaraBala(p); },
      [&](int, int p) { return model.SBHoraBala(p); },
      [&](int, int p) { return model.SBAyanaBala(p); },
      [&](int, int p) { return model.SBYuddhaBala(2, p); },
      [&](int, int p) { return model.SBKaalaBala(p); },
      [&](int, int p) { return Numeric::NumberToPlainText(model.SBChestaBala(p)); },
      [&](int, int p) { return Numeric::NumberToPlainText(model.SBNaisargikaBala(p)); },
      [&](int, int p) { return model.SBDrigBala(p); },
      [&](int, int p) { return model.TotalShadBala(p); },
      [&](int c, int) { return Rupas(T(20, c)); },
      {}, {}, {}, {}, {}, {},  // the parts obtained, below
      [&](int c, int) {
        std::array<double, kPlanets> totals{};
        // Row 20 is already complete for all seven planets, which ranking needs.
        for (int k = 0; k < kPlanets; ++k) totals[static_cast<size_t>(k)] = T(20, k);
        return QString::number(RelativeRank(totals, c));
      },
      [&](int c, int p) { return IshtaPhala(T(17, c), T(0, c), p == 7); },
      [&](int c, int p) {
        double chesta = T(17, c);
        // The Sun and the Moon replace the row 17 value here only; Ishta phala still uses it
        // unchanged.
        if (p == 1) chesta = SunKashtaChesta(chart.LysPlnt(1), chart.LysPlnt(13));
        if (p == 7) chesta = MoonKashtaChesta(chart.LysPlnt(7), chart.LysPlnt(1));
        return KashtaPhala(T(0, c), chesta);
      },
  };
  // A failing cell ends the fill; the cells before it keep their texts.
  try {
    // Rows must stay the outer loop: going planet by planet would rank against totals not yet
    // written.
    for (int row = 0; row < kRows; ++row) {
      for (int c = 0; c < kPlanets; ++c) {
        const int planet = c + 1;
        QString text;
        // An empty function marks a parts row; calling it would throw.
        if (rows[row]) {
          text = rows[row](c, planet);
        } else {
          for (const PartRow& part : kPartRows) {
            if (part.row == row) text = PartObtained(T(part.of, c), Number(part.minimum(planet)));
          }
        }
        // Stored and counted only once the text is ready, so a failure at row 2, column 3 leaves
        // filled at 17 and that cell empty.
        cells[row][c] = text;
        ++grid.filled;
      }
    }
  } catch (const std::exception& error) {
    grid.error = QString::fromUtf8(error.what());
  }
  return grid;
}

}  // namespace ShadbalaTable
