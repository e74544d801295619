// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/PagedListModel.h"

class Database;

// The names of one column of a table, in rowid order, so that a list of the whole atlas opens
// without reading every place.
class PagedNameModel : public PagedListModel {
  Q_OBJECT

 public:
  // `table` and `column` are names of the program's own schema, never typed text.
  PagedNameModel(const Database& db, QString table, QString column, QObject* parent = nullptr);

  // Counts the rows afresh and forgets every page read; the list stands empty when the count
  // fails, and DatabaseError is thrown.
  void Reset();
  // The entry of a row, reading no page: -1 when no row has that rowid.
  int IndexOfKey(qint64 key) const;

  // A search for one key (Qt::UserRole, exact) asks the table; any other searches the pages.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 protected:
  Page ReadPage(int number, const Page* before, const Page* after) const override;

 private:
  const Database& db_;
  QString table_;
  QString column_;
};
