// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QCompleter>
#include <QList>
#include <optional>

#include "persons/Atlas.h"

class QComboBox;

// Completes a country name typed into a list box, inline, by the rule country names compare
// by (NameRule::PlaceFolded): each entry holds its name folded in FoldedRole, what is
// typed is folded the same way, and the completion is the entry's name as stored.
class CountryNameCompleter : public QCompleter {
  Q_OBJECT

 public:
  static constexpr int FoldedRole = Qt::UserRole + 1;

  // Replaces the box's own completer, over the box's model; the box owns it.
  explicit CountryNameCompleter(QComboBox* box);

  QStringList splitPath(const QString& path) const override;
  QString pathFromIndex(const QModelIndex& index) const override;
};

// The entries of the country boxes, one list that any number of boxes show: each country's
// name as stored (Qt::DisplayRole, Qt::EditRole), its row's key (Qt::UserRole) and its name
// folded (CountryNameCompleter::FoldedRole). The list is taken whole at once, so that a box
// over it hears one reset rather than an insertion for each of some 250 countries, and a name
// is folded only when a completion or a look-up first asks for it, once for all the boxes.
class CountryListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CountryListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // The countries listed from now on, in the order given; none empties the list.
  void SetCountries(const QList<Atlas::Country>& countries);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  struct Entry {
    QString name;
    qint64 key = 0;
    mutable std::optional<QString> folded;
  };
  QList<Entry> entries_;
};
