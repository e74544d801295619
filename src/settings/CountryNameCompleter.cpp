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

void CountryListModel::SetCountries(const QList<Atlas::Country>& countries) {
  beginResetModel();
  entries_.clear();
  entries_.reserve(countries.size());
  for (const Atlas::Country& country : countries) entries_.append({country.name, country.key, std::nullopt});
  endResetModel();
}

int CountryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0 || index.row() >= entries_.size()) return {};
  const Entry& entry = entries_.at(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return entry.name;
    case Qt::UserRole: return entry.key;
    case CountryNameCompleter::FoldedRole:
      if (!entry.folded) entry.folded = NameRule::PlaceFolded(entry.name);
      return *entry.folded;
    default: return {};
  }
}
