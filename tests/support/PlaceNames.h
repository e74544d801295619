// SPDX-License-Identifier: GPL-3.0-or-later
// What the atlas's tests ask of it, and do to its file, in more than one folder.
#pragma once

#include <QStringList>

#include "persons/Atlas.h"
#include "platform/Database.h"

// The names of a country's places, in the atlas's order.
inline QStringList PlaceNames(Atlas& atlas, qint64 country) {
  QStringList names;
  for (const Atlas::PlaceName& place : atlas.PlacesOf(country)) names << place.name;
  return names;
}

// The country `from` and its places renamed `to` by another program: a connection of its own
// to the file at `path`, one transaction.
inline void RenameCountryElsewhere(const QString& path, const QString& from, const QString& to) {
  Database other = Database::Open(path);
  other.BeginTransaction();
  other.Execute(QStringLiteral("UPDATE Country SET Name = ? WHERE Name = ?"), {to, from});
  other.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE Country = ?"), {to, from});
  other.Commit();
}
