// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "platform/Recordset.h"

class Database;

// A cursor over the atlas table City. Getters read the current row each time.
class clsCity {
 public:
  explicit clsCity(const Database& mainDatabase);

  QString Name() const { return cursor_.Text(QStringLiteral("City")); }
  QString CityCount() const { return QString::number(cursor_.RecordCount()); }
  QString Lat() const { return cursor_.Text(QStringLiteral("Lat")); }
  QString NS() const { return cursor_.Text(QStringLiteral("NOSO")); }
  QString EW() const { return cursor_.Text(QStringLiteral("EaWe")); }
  QString Country() const { return cursor_.Text(QStringLiteral("Country")); }
  QString Longi() const { return cursor_.Text(QStringLiteral("Longy")); }
  // Set a column of the row the caller put under edit (Edit, then Update).
  void setLat(const QString& v) { cursor_.SetField(QStringLiteral("Lat"), v); }
  void setLongi(const QString& v) { cursor_.SetField(QStringLiteral("Longy"), v); }
  void Edit() { cursor_.Edit(); }
  void Update() { cursor_.Update(); }

  // Replaces the list with every city name in table order; leaves the cursor past the end.
  void FillInCombo(QStringList& list);
  void MoveTo(int n);
  void MoveFirst() { cursor_.MoveFirst(); }
  void MoveLast() { cursor_.MoveLast(); }
  void MoveNext() { cursor_.MoveNext(); }

 private:
  Recordset cursor_;
};
