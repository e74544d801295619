// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PagedNameModel.h"

#include <algorithm>

#include "persons/Atlas.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

// Serves the atlas's places as a paged list. Reset counts the rows, ReadPage fetches one page of
// keys, names and countries, and match answers a single whole-value search by asking the atlas
// rather than walking the pages: a name goes through FirstKeyOf to a key, and the key through
// IndexOfKey to a row. Each of these checks the QPointer before using the atlas.
PagedNameModel::PagedNameModel(Atlas& atlas, QObject* parent) : PagedListModel(parent), atlas_(&atlas) {}

void PagedNameModel::Reset() {
  Recount([this] { return atlas_ ? atlas_->PlaceTotal() : 0; });
}

int PagedNameModel::IndexOfKey(qint64 key) const {
  if (!atlas_) return -1;
  try {
    const std::optional<qint64> position = atlas_->PositionOf(key);
    // The position comes from the atlas now, the count from the last Reset: with 100 rows counted,
    // position 100 has no row here and gives -1.
    return position && *position < Count() ? static_cast<int>(*position) : -1;
  } catch (const DatabaseError&) {
    return -1;
  }
}

PagedListModel::Page PagedNameModel::ReadPage(int number, const Page*, const Page*) const {
  Page page;
  if (!atlas_) return page;
  // A list being scrolled or completed as a name is typed never waits for another program's
  // hold on the file: the page is read again at the next look.
  const NoWaitForFile noWait(atlas_->File());
  // The page number is widened before it is multiplied, so the offset is worked out in 64 bits.
  for (const Atlas::PlaceName& place : atlas_->PlacesFrom(qint64{number} * kPage, kPage)) {
    page.keys << place.key;
    page.names << place.name;
    page.beside << place.country;
  }
  return page;
}

std::optional<qint64> PagedNameModel::FirstKeyOf(const QString& name, const std::optional<QString>& country,
                                                 bool exact) const {
  std::optional<qint64> first;
  if (!atlas_) return first;
  for (const Atlas::PlaceName& place : atlas_->PlacesNamed(name)) {
    if (exact && place.name != name) continue;
    if (country && (exact ? place.country != *country : NameRule::PlaceFolded(place.country) != NameRule::PlaceFolded(*country))) continue;
    // The lowest key wins, so the result does not depend on the order the atlas lists the matches
    // in.
    if (!first || place.key < *first) first = place.key;
  }
  return first;
}

QModelIndexList PagedNameModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const {
  const Qt::MatchFlags how = flags & Qt::MatchTypeMask;
  const bool whole = how == Qt::MatchExactly || how == Qt::MatchFixedString;
  // The atlas can stand in only for a search of top-level rows that wants one hit on a whole
  // value; several hits, prefixes and the like go to the base search.
  if (hits != 1 || !whole || start.parent().isValid()) return QAbstractListModel::match(start, role, value, hits, flags);
  int row = -1;
  if (role == Qt::UserRole) {
    bool ok = false;
    const qint64 key = value.toLongLong(&ok);
    row = ok ? IndexOfKey(key) : -1;
  } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const QString text = value.toString();
    const bool exact = how == Qt::MatchExactly || flags.testFlag(Qt::MatchCaseSensitive);
    std::optional<qint64> key;
    try {
      if (role == Qt::EditRole) {
        key = FirstKeyOf(text, std::nullopt, exact);
      } else if (const auto shown = SplitShownName(text)) {
        key = FirstKeyOf(shown->first, shown->second, exact);
      }
    } catch (const DatabaseError&) {
      key.reset();
    }
    row = key ? IndexOfKey(*key) : -1;
  } else {
    return QAbstractListModel::match(start, role, value, hits, flags);
  }
  // A hit above the start counts only when the search may wrap: from row 10, a place at row 5 is
  // returned with Qt::MatchWrap and dropped without it.
  if (row < start.row() && !(flags & Qt::MatchWrap)) return {};
  return row < 0 ? QModelIndexList() : QModelIndexList{index(row, 0)};
}
