// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/PagedListModel.h"

class Database;

// The names of one column of a table, in rowid order, so that a list of the whole atlas opens
// without reading every place. A second column, when given, is shown beside each name, so
// that places of one name in several countries are told apart ("Delhi — Canada").
class PagedNameModel : public PagedListModel {
  Q_OBJECT

 public:
  // `table`, `column` and `beside` are names of the program's own schema, never typed text;
  // an empty `beside` shows the names alone.
  PagedNameModel(const Database& db, QString table, QString column, QString beside = QString(),
                 QObject* parent = nullptr);

  // Counts the rows afresh and forgets every page read; the list stands empty when the count
  // fails, and DatabaseError is thrown.
  void Reset();
  // The entry of a row, reading no page: -1 when no row has that rowid.
  int IndexOfKey(qint64 key) const;

  // A search for one key (Qt::UserRole, exact), and one for the first entry of a name, ask
  // the table; any other searches the pages. A name is sought as an entry shows it
  // (Qt::DisplayRole: "Delhi — India" where a column is shown beside it) or edits it
  // (Qt::EditRole: "Delhi").
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 protected:
  Page ReadPage(int number, const Page* before, const Page* after) const override;

 private:
  // The first row, by rowid, whose name (and text beside it, when given) is the one sought.
  std::optional<qint64> FirstKeyOf(const QString& name, const std::optional<QString>& beside, bool caseSensitive) const;

  const Database& db_;
  QString table_;
  QString column_;
  QString beside_;
};
