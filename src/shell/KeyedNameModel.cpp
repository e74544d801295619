// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyedNameModel.h"

void KeyedNameModel::Reset(QStringList names, QList<qint64> keys) {
  beginResetModel();
  names_ = std::move(names);
  keys_ = std::move(keys);
  keys_.resize(names_.size());
  endResetModel();
}

int KeyedNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant KeyedNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= names_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return names_[index.row()];
  if (role == Qt::UserRole) return keys_[index.row()];
  return {};
}

bool KeyedNameModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= names_.size()) return false;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    names_[index.row()] = value.toString();
  } else if (role == Qt::UserRole) {
    keys_[index.row()] = value.toLongLong();
  } else {
    return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

bool KeyedNameModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > names_.size() || count <= 0) return false;
  beginInsertRows(parent, row, row + count - 1);
  for (int i = 0; i < count; ++i) {
    names_.insert(row, QString());
    keys_.insert(row, 0);
  }
  endInsertRows();
  return true;
}

bool KeyedNameModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > names_.size()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  names_.remove(row, count);
  keys_.remove(row, count);
  endRemoveRows();
  return true;
}
