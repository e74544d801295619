// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SudarshanChakra.h"

#include <QStringList>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace SudarshanChakra {

int CellOf(int sign, int reference) { return Functions::WrapSign(sign - reference) % 12; }

QString AppendBody(const QString& cell, const QString& name) {
  return cell.trimmed() + u' ' + name + QStringLiteral("  ");
}

std::array<Ring, 3> Rings(const clsPlanets& chart, const std::function<QString(int)>& name) {
  // The Lagna, the Moon and the Sun.
  const int references[3] = {chart.PlanetSign(0), chart.PlanetSign(7), chart.PlanetSign(1)};
  std::array<Ring, 3> rings;
  for (size_t r = 0; r < 3; ++r) {
    rings[r].reference = references[r];
    for (int k = 0; k < 12; ++k) rings[r].signs[static_cast<size_t>(k)] = Functions::WrapSign(k + references[r]);
  }
  for (int body = 0; body <= 12; ++body) {
    const int sign = chart.PlanetSign(body);
    const QString bodyName = name(body);
    for (Ring& ring : rings) {
      QString& cell = ring.texts[static_cast<size_t>(CellOf(sign, ring.reference))];
      cell = AppendBody(cell, bodyName);
    }
  }
  return rings;
}

QString Ages(int house, int count) {
  QStringList ages;
  for (int i = 0; i < count; ++i) ages << QStringLiteral("%1").arg(house + 12 * i, 2, 10, QLatin1Char('0'));
  return ages.join(u'/');
}

}  // namespace SudarshanChakra
