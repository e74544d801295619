// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PagedNameModel.h"

#include <QSqlQuery>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

PagedNameModel::PagedNameModel(const Database& db, QString table, QString column, QObject* parent)
    : PagedListModel(parent), db_(db), table_(std::move(table)), column_(std::move(column)) {}

void PagedNameModel::Reset() {
  Recount([this] {
    const std::optional<QVariant> rows = db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table_));
    return rows ? rows->toLongLong() : 0;
  });
}

int PagedNameModel::IndexOfKey(qint64 key) const {
  try {
    if (!db_.FirstValue(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(table_), {key})) return -1;
    const std::optional<QVariant> before =
        db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE rowid < ?").arg(table_), {key});
    const int index = before ? before->toInt() : -1;
    return index < Count() ? index : -1;
  } catch (const DatabaseError&) {
    return -1;
  }
}

PagedListModel::Page PagedNameModel::ReadPage(int number, const Page* before, const Page*) const {
  // Read on from the page before when it is at hand (a walk down the list), else skip to the
  // page's first row.
  QSqlQuery rows = before ? db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT %3")
                                            .arg(column_, table_)
                                            .arg(kPage),
                                        {before->keys.last()})
                          : db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid LIMIT %3 OFFSET %4")
                                            .arg(column_, table_)
                                            .arg(kPage)
                                            .arg(qint64{number} * kPage));
  Page page;
  while (rows.next()) {
    page.keys << rows.value(0).toLongLong();
    page.names << rows.value(1).toString();
  }
  return page;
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
