// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PagedNameModel.h"

#include <QSqlQuery>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

PagedNameModel::PagedNameModel(const Database& db, QString table, QString column, QString beside, QObject* parent)
    : PagedListModel(parent), db_(db), table_(std::move(table)), column_(std::move(column)), beside_(std::move(beside)) {}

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
  const QString columns = beside_.isEmpty() ? column_ : column_ + QStringLiteral(", ") + beside_;
  // Read on from the page before when it is at hand (a walk down the list), else skip to the
  // page's first row.
  QSqlQuery rows = before ? db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT %3")
                                            .arg(columns, table_)
                                            .arg(kPage),
                                        {before->keys.last()})
                          : db_.Execute(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid LIMIT %3 OFFSET %4")
                                            .arg(columns, table_)
                                            .arg(kPage)
                                            .arg(qint64{number} * kPage));
  Page page;
  while (rows.next()) {
    page.keys << rows.value(0).toLongLong();
    page.names << rows.value(1).toString();
    if (!beside_.isEmpty()) page.beside << rows.value(2).toString();
  }
  return page;
}

std::optional<qint64> PagedNameModel::FirstKeyOf(const QString& name, const std::optional<QString>& beside,
                                                 bool caseSensitive) const {
  // The columns compare without regard to case; BINARY asks for the letters as typed.
  const QString equal = caseSensitive ? QStringLiteral(" = ? COLLATE BINARY") : QStringLiteral(" = ?");
  QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(table_, column_ + equal);
  QVariantList values{name};
  if (beside) {
    sql += QStringLiteral(" AND ") + beside_ + equal;
    values << *beside;
  }
  const std::optional<QVariant> key = db_.FirstValue(sql + QStringLiteral(" ORDER BY rowid LIMIT 1"), values);
  if (!key) return std::nullopt;
  return key->toLongLong();
}

QModelIndexList PagedNameModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const {
  const Qt::MatchFlags how = flags & Qt::MatchTypeMask;
  const bool exact = how == Qt::MatchExactly || how == Qt::MatchFixedString;
  if (hits != 1 || !exact || start.parent().isValid()) return QAbstractListModel::match(start, role, value, hits, flags);
  int row = -1;
  if (role == Qt::UserRole) {
    bool ok = false;
    const qint64 key = value.toLongLong(&ok);
    row = ok ? IndexOfKey(key) : -1;
  } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const QString text = value.toString();
    const bool caseSensitive = how == Qt::MatchExactly || flags.testFlag(Qt::MatchCaseSensitive);
    std::optional<qint64> key;
    try {
      if (role == Qt::EditRole || beside_.isEmpty()) {
        key = FirstKeyOf(text, std::nullopt, caseSensitive);
      } else if (const auto shown = SplitShownName(text)) {
        key = FirstKeyOf(shown->first, shown->second, caseSensitive);
      }
    } catch (const DatabaseError&) {
      key.reset();
    }
    row = key ? IndexOfKey(*key) : -1;
  } else {
    return QAbstractListModel::match(start, role, value, hits, flags);
  }
  if (row < start.row() && !(flags & Qt::MatchWrap)) return {};
  return row < 0 ? QModelIndexList() : QModelIndexList{index(row, 0)};
}
