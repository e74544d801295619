// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include "persons/EntryLookups.h"

class Database;

// The stored names of a person list, read a page at a time as the list is scrolled, so a
// list of a hundred thousand persons shows at once. A name list of the entry screen.
class PersonNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kPage = 256;

  explicit PersonNameModel(EntryLookups::SexFilter sex, QObject* parent = nullptr);

  // Starts again from the first name of the database; none without one. Throws
  // DatabaseError, leaving the list empty.
  void Reset(const Database* db);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  // Reads the page after the last name read. Throws DatabaseError, the list unchanged.
  void ReadPage();

  EntryLookups::SexFilter sex_;
  const Database* db_ = nullptr;
  QStringList names_;
  QList<qint64> keys_;
  bool atEnd_ = true;
};
