// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The entries of a list box: names, each with the key of the row it stands for (the item
// data, Qt::UserRole). It takes the many thousand places of the atlas in one step, where a
// list box's own items would be made one by one.
class KeyedNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Replaces every entry; the two lists run in parallel.
  void Reset(QStringList names, QList<qint64> keys);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

 private:
  QStringList names_;
  QList<qint64> keys_;
};
