// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CountryNameCompleter.h"

#include <QComboBox>

#include "persons/Atlas.h"
#include "persons/NameRule.h"

CountryNameCompleter::CountryNameCompleter(QComboBox* box) : QCompleter(box->model(), box) {
  setCompletionMode(QCompleter::InlineCompletion);
  setCompletionColumn(box->modelColumn());
  setCompletionRole(FoldedRole);
  // Both sides are folded already: the letters must agree as they stand.
  setCaseSensitivity(Qt::CaseSensitive);
  // The line edit deletes the completer the box made.
  box->setCompleter(this);
}

void CountryNameCompleter::AddCountry(QComboBox* box, const QString& name, const QVariant& key) {
  box->addItem(name, key);
  box->setItemData(box->count() - 1, NameRule::Folded(name), FoldedRole);
}

// Folding keeps each letter's place (Qt folds letter for letter), so the rest of the entry's
// name that the box adds lines up with what was typed.
QStringList CountryNameCompleter::splitPath(const QString& path) const { return {NameRule::Folded(path)}; }

QString CountryNameCompleter::pathFromIndex(const QModelIndex& index) const {
  return index.data(Qt::EditRole).toString();
}
