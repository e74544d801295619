// SPDX-License-Identifier: GPL-3.0-or-later
// Every country and every place as an atlas lists them, with their keys: two atlases whose
// listings are equal answer every look-up alike.
#pragma once

#include <QString>
#include <QStringList>
#include <limits>

#include "persons/Atlas.h"

inline QStringList AtlasListing(Atlas& atlas) {
  QStringList rows;
  for (const Atlas::Country& c : atlas.Countries()) {
    rows << QStringLiteral("%1 %2 %3 %4").arg(c.key).arg(c.name, c.zone).arg(atlas.PlaceCount(c.key));
  }
  for (const Atlas::PlaceName& p : atlas.PlacesFrom(0, std::numeric_limits<int>::max())) {
    rows << QStringLiteral("%1 %2 / %3").arg(p.key).arg(p.name, p.country);
  }
  return rows;
}
