// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PersonNameModel.h"

#include <limits>

#include "platform/DatabaseError.h"

PersonNameModel::PersonNameModel(EntryLookups::SexFilter sex, QObject* parent) : QAbstractListModel(parent), sex_(sex) {}

void PersonNameModel::Reset(const Database* db) {
  beginResetModel();
  db_ = db;
  pages_.clear();
  count_ = 0;
  try {
    // A list box counts its rows in an int.
    if (db) count_ = static_cast<int>(std::min<qint64>(EntryLookups::CountPersonNames(*db, sex_),
                                                        std::numeric_limits<int>::max()));
  } catch (const DatabaseError&) {
    endResetModel();
    throw;
  }
  endResetModel();
}

int PersonNameModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

const EntryLookups::NamePage& PersonNameModel::PageOf(int row) const {
  const int number = row / kPage;
  if (auto found = pages_.constFind(number); found != pages_.constEnd()) return *found;
  EntryLookups::NamePage page;
  try {
    // A walk down or up the list reads on from the page beside, by name; a jump (End, a drag
    // of the scroll bar) counts its way from the nearer end.
    const auto before = pages_.constFind(number - 1);
    const auto after = pages_.constFind(number + 1);
    if (before != pages_.constEnd() && !before->keys.isEmpty()) {
      page = EntryLookups::PersonNamesAfter(*db_, sex_, before->names.last(), before->keys.last(), kPage);
    } else if (after != pages_.constEnd() && !after->keys.isEmpty()) {
      page = EntryLookups::PersonNamesBefore(*db_, sex_, after->names.first(), after->keys.first(), kPage);
    } else {
      page = EntryLookups::PersonNamesAt(*db_, sex_, qint64{number} * kPage, kPage, count_);
    }
  } catch (const DatabaseError& error) {
    // The view asks as it scrolls, where no one could take the error: the entries stay empty
    // and the next look tries again.
    qWarning("stored names could not be read: %s", error.what());
    static const EntryLookups::NamePage kEmpty;
    return kEmpty;
  }
  return *pages_.insert(number, std::move(page));
}

QVariant PersonNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_ || !db_) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole) return {};
  const EntryLookups::NamePage& page = PageOf(index.row());
  const int at = index.row() % kPage;
  if (at >= page.keys.size()) return {};
  if (role == Qt::UserRole) return page.keys.at(at);
  return page.names.at(at);
}
