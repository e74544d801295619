// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a country's places, in the atlas's order.
#pragma once

#include <QStringList>

#include "persons/Atlas.h"

inline QStringList PlaceNames(const Atlas& atlas, qint64 country) {
  QStringList names;
  for (const Atlas::PlaceName& place : atlas.PlacesOf(country)) names << place.name;
  return names;
}
