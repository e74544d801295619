// SPDX-License-Identifier: GPL-3.0-or-later
// What the two aspect pages of a chart compute: the separation and aspect code of every pair
// in the aspect grid, the grahas that aspect each graha's sign by whole-sign (Parashari)
// aspect, and the pairs whose aspect has a result text, with the text's key.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class clsPlanets;

namespace ConjunctionAspects {

// A grid cell: the separation rounded to whole degrees (halves to even) and the aspect code
// of the unrounded separation, empty when no aspect is within the orb. The separation is not
// folded to the shorter arc, so it runs from 0 up to 360.
struct GridCell {
  int degrees = 0;
  QString code;
};
GridCell Cell(std::optional<double> rowLongitude, std::optional<double> columnLongitude);
// The cell's two lines: the degrees, a carriage return and line feed, the code.
QString CellText(const GridCell& cell);
// The cell of row body r (0 Lagna .. 11 Neptune) and column body c (r + 1 .. 12).
GridCell Cell(const clsPlanets& chart, int r, int c);

// Whether the graha p (1 Sun .. 9 Ketu, body numbers) standing in sign aspectorSign casts a
// whole-sign aspect on targetSign: every graha the seventh sign from it, Mars also the fourth
// and eighth, Jupiter the fifth and ninth, Saturn the third and tenth.
bool AspectsSign(int p, int aspectorSign, int targetSign);
// The grahas (1 .. 9, in body order) that aspect the sign of target (0 Lagna .. 9 Ketu).
std::vector<int> AspectedBy(const clsPlanets& chart, int target);

// The seven aspects that have result texts.
inline constexpr std::array<const char*, 7> kResultCodes = {"CNJ", "OPP", "SQU", "TRN", "SXT", "SSX", "SSQ"};
bool HasResult(const QString& code);

// The 55 pairs (i, j), i < j among bodies 1 to 12, whose aspect is read: Rahu only after the
// bodies 1 to 7 and Ketu only before Uranus, Neptune and Pluto, in the order they are written.
struct Pair {
  int first = 0;
  int second = 0;
};
const std::vector<Pair>& ResultPairs();

// The result text's key of a pair in an aspect: the English abbreviations of the two bodies
// joined by "-", then ":" and the code ("Mar-Moon:OPP"), the same in every language.
QString ResultKey(const clsPlanets& chart, const Pair& pair, const QString& code);
// Every key the results page can ask for: each pair in each of the seven aspects.
QStringList AllResultKeys(const clsPlanets& chart);

// A pair of the chart in one of the seven aspects.
struct ResultAspect {
  Pair pair;
  QString code;
};
// The aspect of one pair of the chart, when it is one of the seven.
std::optional<ResultAspect> ResultAspectOf(const clsPlanets& chart, const Pair& pair);

}  // namespace ConjunctionAspects
