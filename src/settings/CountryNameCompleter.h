// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCompleter>

class QComboBox;

// Completes a country name typed into a list box, inline, by the rule country names compare
// by (NameRule::PlaceFolded): each entry holds its name folded in FoldedRole, what is
// typed is folded the same way, and the completion is the entry's name as stored.
class CountryNameCompleter : public QCompleter {
  Q_OBJECT

 public:
  static constexpr int FoldedRole = Qt::UserRole + 1;

  // Replaces the box's own completer; the box owns it.
  explicit CountryNameCompleter(QComboBox* box);

  // Adds an entry for the country of that name and row.
  static void AddCountry(QComboBox* box, const QString& name, const QVariant& key);

  QStringList splitPath(const QString& path) const override;
  QString pathFromIndex(const QModelIndex& index) const override;
};
