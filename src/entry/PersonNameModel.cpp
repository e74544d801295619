// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PersonNameModel.h"

#include "platform/DatabaseError.h"

PersonNameModel::PersonNameModel(EntryLookups::SexFilter sex, QObject* parent) : QAbstractListModel(parent), sex_(sex) {}

void PersonNameModel::Reset(const Database* db) {
  beginResetModel();
  db_ = db;
  names_.clear();
  keys_.clear();
  atEnd_ = db == nullptr;
  endResetModel();
  if (db) ReadPage();
}

int PersonNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant PersonNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= names_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return names_.at(index.row());
  if (role == Qt::UserRole) return keys_.at(index.row());
  return {};
}

bool PersonNameModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !atEnd_; }

void PersonNameModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || atEnd_) return;
  try {
    ReadPage();
  } catch (const DatabaseError& error) {
    // The view asks as it scrolls, where no one could take the error: the list ends here.
    qWarning("the next stored names could not be read: %s", error.what());
    atEnd_ = true;
  }
}

void PersonNameModel::ReadPage() {
  const EntryLookups::NamePage page = EntryLookups::PersonNamesAfter(
      *db_, sex_, names_.isEmpty() ? QString() : names_.last(), keys_.isEmpty() ? 0 : keys_.last(), kPage);
  atEnd_ = page.names.size() < kPage;
  if (page.names.isEmpty()) return;
  const int first = static_cast<int>(names_.size());
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(page.names.size()) - 1);
  names_ += page.names;
  keys_ += page.keys;
  endInsertRows();
}
