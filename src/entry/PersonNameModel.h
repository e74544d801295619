// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>

#include "persons/EntryLookups.h"

class Database;

// The stored names of a person list. The names are counted at once and read a page at a
// time as the list shows them, so a list of a hundred thousand persons opens at once and End
// reaches the last name as quickly as Home the first. A name list of the entry screen.
class PersonNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kPage = 256;

  explicit PersonNameModel(EntryLookups::SexFilter sex, QObject* parent = nullptr);

  // Counts the names afresh and forgets every page read; none without a database. Throws
  // DatabaseError, leaving the list empty.
  void Reset(const Database* db);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // How many pages have been read since the last Reset.
  int PagesRead() const { return static_cast<int>(pages_.size()); }

 private:
  const EntryLookups::NamePage& PageOf(int row) const;

  EntryLookups::SexFilter sex_;
  const Database* db_ = nullptr;
  int count_ = 0;
  mutable QHash<int, EntryLookups::NamePage> pages_;
};
