// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PagedNameModel.h"

#include <QSqlQuery>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

PagedNameModel::PagedNameModel(const Database& db, QString table, QString column, QObject* parent)
    : QAbstractListModel(parent), db_(db), table_(std::move(table)), column_(std::move(column)) {}

void PagedNameModel::Reset() {
  beginResetModel();
  pages_.clear();
  count_ = 0;
  try {
    const std::optional<QVariant> rows = db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table_));
    count_ = rows ? rows->toInt() : 0;
  } catch (const DatabaseError&) {
    endResetModel();
    throw;
  }
  endResetModel();
}

int PagedNameModel::IndexOfKey(qint64 key) const {
  try {
    if (!db_.FirstValue(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(table_), {key})) return -1;
    const std::optional<QVariant> before =
        db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE rowid < ?").arg(table_), {key});
    const int index = before ? before->toInt() : -1;
    return index < count_ ? index : -1;
  } catch (const DatabaseError&) {
    return -1;
  }
}

int PagedNameModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

const PagedNameModel::Page& PagedNameModel::PageOf(int row) const {
  const int number = row / kPageSize;
  auto found = pages_.find(number);
  if (found != pages_.end()) return *found;
  Page page;
  try {
    // Read on from the page before when it is at hand (a walk down the list), else skip to
    // the page's first row.
    const auto before = pages_.constFind(number - 1);
    QSqlQuery rows =
        before != pages_.constEnd() && !before->keys.isEmpty()
            ? db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT %3")
                              .arg(column_, table_)
                              .arg(kPageSize),
                          {before->keys.last()})
            : db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid LIMIT %3 OFFSET %4")
                              .arg(column_, table_)
                              .arg(kPageSize)
                              .arg(number * kPageSize));
    while (rows.next()) {
      page.keys << rows.value(0).toLongLong();
      page.names << rows.value(1).toString();
    }
  } catch (const DatabaseError&) {
    // A page that cannot be read shows empty entries; the next look tries again.
    static const Page kEmpty;
    return kEmpty;
  }
  return *pages_.insert(number, std::move(page));
}

QVariant PagedNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole) return {};
  const Page& page = PageOf(index.row());
  const int at = index.row() % kPageSize;
  if (at >= page.keys.size()) return {};
  if (role == Qt::UserRole) return page.keys[at];
  return page.names[at];
}

QModelIndexList PagedNameModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const {
  const Qt::MatchFlags how = flags & Qt::MatchTypeMask;
  if (role == Qt::UserRole && hits == 1 && how == Qt::MatchExactly && !start.parent().isValid()) {
    bool ok = false;
    const qint64 key = value.toLongLong(&ok);
    const int row = ok ? IndexOfKey(key) : -1;
    if (row < start.row() && !(flags & Qt::MatchWrap)) return {};
    return row < 0 ? QModelIndexList() : QModelIndexList{index(row, 0)};
  }
  return QAbstractListModel::match(start, role, value, hits, flags);
}
