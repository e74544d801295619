// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/ConjunctionAspects.h"

#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace ConjunctionAspects {

namespace {

// Relates bodies in two ways: by the difference of their longitudes, which gives the grid cells
// and the codes of the result texts, and by whole signs, which gives the aspects a body receives.
// The result functions share one list of pairs, so the keys and the lookups agree on which body
// comes first.
constexpr int kMars = 4, kJupiter = 5, kSaturn = 6, kRahu = 8, kKetu = 9;

}  // namespace

// The difference is not folded to a half circle: 350 and 10 give 340. A missing longitude counts
// as 0.
GridCell Cell(std::optional<double> rowLongitude, std::optional<double> columnLongitude) {
  const double separation = rowLongitude.value_or(0.0) - columnLongitude.value_or(0.0);
  // The default rounding mode rounds halves to the even neighbour, as the grid asks.
  return GridCell{static_cast<int>(std::nearbyint(std::fabs(separation))), clsPlanets::FindRelation(separation)};
}

QString CellText(const GridCell& cell) { return QString::number(cell.degrees) + QStringLiteral("\r\n") + cell.code; }

GridCell Cell(const clsPlanets& chart, int r, int c) { return Cell(chart.PlanetLongi(r), chart.PlanetLongi(c)); }

// An offset of k after the target means the target is sign 13 - k from the aspector. For target
// sign 1, Mars in sign 10 (offset 9) sees it as its 4th and in sign 6 (offset 5) as its 8th.
bool AspectsSign(int p, int aspectorSign, int targetSign) {
  // The sign that stands n - 1 signs before the target sees it as its n-th sign.
  auto from = [targetSign](int offset) { return Functions::WrapSign(targetSign + offset); };
  if (aspectorSign == from(6)) return true;
  switch (p) {
    case kMars:
      return aspectorSign == from(9) || aspectorSign == from(5);
    case kJupiter:
      return aspectorSign == from(8) || aspectorSign == from(4);
    case kSaturn:
      return aspectorSign == from(10) || aspectorSign == from(3);
    default:
      return false;
  }
}

// The target needs no exclusion, since no body aspects its own sign.
std::vector<int> AspectedBy(const clsPlanets& chart, int target) {
  std::vector<int> grahas;
  const int targetSign = chart.PlanetRashiNum(target);
  for (int p = 1; p <= kKetu; ++p) {
    if (AspectsSign(p, chart.PlanetRashiNum(p), targetSign)) grahas.push_back(p);
  }
  return grahas;
}

bool HasResult(const QString& code) {
  for (const char* c : kResultCodes) {
    if (code == QLatin1String(c)) return true;
  }
  return false;
}

// Built once, on the first call. Of the 66 pairs 55 remain: Rahu comes only second, after bodies 1
// to 7, and Ketu only first, before 10 to 12.
const std::vector<Pair>& ResultPairs() {
  static const std::vector<Pair> pairs = [] {
    std::vector<Pair> list;
    for (int i = 1; i <= 12; ++i) {
      for (int j = i + 1; j <= 12; ++j) {
        // Rahu and Ketu stand opposite each other, so each is read with one set of bodies only.
        if (j == kKetu || i == kRahu) continue;
        list.push_back(Pair{i, j});
      }
    }
    return list;
  }();
  return pairs;
}

QString ResultKey(const clsPlanets& chart, const Pair& pair, const QString& code) {
  return chart.PlanetNameEng(pair.first) + u'-' + chart.PlanetNameEng(pair.second) + u':' + code;
}

QStringList AllResultKeys(const clsPlanets& chart) {
  QStringList keys;
  for (const Pair& pair : ResultPairs()) {
    for (const char* code : kResultCodes) keys << ResultKey(chart, pair, QLatin1String(code));
  }
  return keys;
}

// Subtracts in pair order, first minus second.
std::optional<ResultAspect> ResultAspectOf(const clsPlanets& chart, const Pair& pair) {
  const QString code = clsPlanets::FindRelation(chart.PlanetLongi(pair.first).value_or(0.0) -
                                                chart.PlanetLongi(pair.second).value_or(0.0));
  if (!HasResult(code)) return std::nullopt;
  return ResultAspect{pair, code};
}

}  // namespace ConjunctionAspects
