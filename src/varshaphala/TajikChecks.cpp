// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/TajikChecks.h"

#include "engine/planets.h"
#include "varshaphala/Saham.h"
#include "varshaphala/Varsha.h"

namespace TajikChecks {

// Builds two text tables by looping over planet or saham numbers and asking the caller's objects
// for each figure, keeping no state of its own.
QString DwaDashBalaText(const clsVarsha& varsha, clsPlanets& annual) {
  const QString lineBreak = QStringLiteral("\r\n");
  QString text;
  for (int planet = 1; planet <= 8; ++planet) {
    const QString name = annual.PlanetNameFull(planet);
    text += name;
    for (int bala = 1; bala <= 12; ++bala) text += u':' + QString::number(varsha.DwaDashaBala(bala, planet));
    const int positives = varsha.SumPosiDwaDashBala(planet);
    const int negatives = varsha.SumNegiDwaDashBala(planet);
    // The last figure is added up here from the two sums, not asked of varsha.
    text += QStringLiteral("=%1*%2|%3").arg(positives).arg(negatives).arg(positives + negatives) + lineBreak;
    text += name + u'-' + QString::number(varsha.DwaDashBalaClass(planet)) + lineBreak;
  }
  return text;
}

// The reference is not const because scoring a saham can fill the object's cache of longitudes.
QString SahamResultsText(clsSaham& sahams) {
  QString text;
  for (int saham = 1; saham <= clsSaham::kCount; ++saham) {
    text += QStringLiteral("%1-- %2\r\n").arg(saham).arg(sahams.IsSahamResultFructifies(saham));
  }
  return text;
}

}  // namespace TajikChecks
