// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CountryNameCompleter.h"

#include <QAbstractItemModel>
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
  box->setItemData(box->count() - 1, NameRule::PlaceFolded(name), FoldedRole);
}

QStringList CountryNameCompleter::splitPath(const QString& path) const {
  const QString folded = NameRule::PlaceFolded(path);
  // A name people write for a listed country, typed in full, stands for it rather than begin
  // another ("UK" is no beginning of Ukraine): the typed text stays as it is (pathFromIndex),
  // and the look-ups find the country by it. A listed name comes first.
  const QAbstractItemModel* entries = model();
  const auto listed = [entries, this](const QString& name) {
    return !entries->match(entries->index(0, completionColumn()), FoldedRole, name, 1, Qt::MatchExactly).isEmpty();
  };
  if (!entries || folded.isEmpty() || listed(folded)) return {folded};
  const std::optional<QString> country = Atlas::CountryWrittenAs(path);
  if (country && listed(NameRule::PlaceFolded(*country))) return {NameRule::PlaceFolded(*country)};
  return {folded};
}

// The line edit keeps what was typed and adds what the completion holds past its length. A
// typed text and the start of the name it stands for may differ in length ("\uFB01" for
// "Fi", a blank before the name), so the completion is the typed text itself followed by the
// rest of the name past the part it covers; the typed text alone when it covers no start of
// the name cut between characters.
QString CountryNameCompleter::pathFromIndex(const QModelIndex& index) const {
  const QString listed = index.data(Qt::EditRole).toString();
  const QString typed = completionPrefix();
  if (typed.isEmpty()) return listed;
  const std::optional<qsizetype> covered = NameRule::PlaceCovered(listed, typed);
  return covered ? typed + listed.mid(*covered) : typed;
}
