// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QStringList>

class Database;

// The names of one column of a table, in rowid order, each entry keyed by its row's rowid
// (the item data, Qt::UserRole). The rows are counted at once but read a page at a time, as
// a list box shows them, so that a list of the whole atlas opens without reading every place.
class PagedNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // `table` and `column` are names of the program's own schema, never typed text.
  PagedNameModel(const Database& db, QString table, QString column, QObject* parent = nullptr);

  // Counts the rows afresh and forgets every page read; the list stands empty when the count
  // fails, and DatabaseError is thrown.
  void Reset();
  // The entry of a row, reading no page: -1 when no row has that rowid.
  int IndexOfKey(qint64 key) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // A search for one key (Qt::UserRole, exact) asks the table; any other searches the pages.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

  static constexpr int kPageSize = 256;
  // How many pages have been read since the last Reset.
  int PagesRead() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    QStringList names;
    QList<qint64> keys;
  };
  const Page& PageOf(int row) const;

  const Database& db_;
  QString table_;
  QString column_;
  int count_ = 0;
  mutable QHash<int, Page> pages_;
};
