// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/city.h"
#include "engine/country.h"
#include "platform/Database.h"

namespace {
void FillNames(Recordset& cursor, const QString& column, QStringList& list) {
  list.clear();
  cursor.MoveFirst();
  while (!cursor.Eof()) {
    list << cursor.Text(column);
    cursor.MoveNext();
  }
}

void MoveFromFirst(Recordset& cursor, int n) {
  cursor.MoveFirst();
  cursor.Move(n);
}
}  // namespace

clsCity::clsCity(const Database& mainDatabase) : cursor_(mainDatabase.OpenTable(QStringLiteral("City"))) {
  cursor_.MoveFirst();
}
void clsCity::FillInCombo(QStringList& list) { FillNames(cursor_, QStringLiteral("City"), list); }
void clsCity::MoveTo(int n) { MoveFromFirst(cursor_, n); }

clsCountry::clsCountry(const Database& mainDatabase)
    : cursor_(mainDatabase.OpenTable(QStringLiteral("Country"))) {
  cursor_.MoveFirst();
}
void clsCountry::FillInCombo(QStringList& list) { FillNames(cursor_, QStringLiteral("Name"), list); }
void clsCountry::MoveTo(int n) { MoveFromFirst(cursor_, n); }
