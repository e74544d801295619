// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "platform/Recordset.h"

class Database;

// A cursor over the table Country. Getters read the current row each time.
class clsCountry {
 public:
  explicit clsCountry(const Database& mainDatabase);

  QString Name() const { return cursor_.Text(QStringLiteral("Name")); }
  QString GMT() const { return cursor_.Text(QStringLiteral("GMTDIF")); }
  int Count() const { return cursor_.RecordCount(); }

  void FillInCombo(QStringList& list);
  void MoveTo(int n);
  void MoveFirst() { cursor_.MoveFirst(); }
  void MoveLast() { cursor_.MoveLast(); }
  void MoveNext() { cursor_.MoveNext(); }

 private:
  Recordset cursor_;
};
