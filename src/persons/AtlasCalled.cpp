// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's answers for Options' City page: what a name typed there is listed as, and the
// place a new one would double.
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/SideLetter.h"
#include "persons/Atlas.h"
#include "persons/AtlasNames.h"
#include "persons/EntryRules.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"

namespace {

// A box's "ddd:mm" and its side as signed degrees; nothing for a text that holds none.
std::optional<double> BoxDegrees(const std::optional<QString>& stored, const QString& side, SideLetter::Axis axis) {
  const std::optional<QString> letter = SideLetter::Read(side, axis);
  bool ok = false;
  const int value = stored ? stored->toInt(&ok) : -1;
  if (!ok || value < 0 || !letter) return std::nullopt;
  const double degrees = value / 100 + (value % 100) / 60.0;
  return *letter == QStringLiteral("S") || *letter == QStringLiteral("W") ? -degrees : degrees;
}

}  // namespace

Atlas::PlacesCalled Atlas::PlacesCalledBy(const QString& typed) {
  PlacesCalled found;
  found.own = PlacesNamed(typed);
  const QString key = NameMatch::Loose(typed);
  if (!found.own.isEmpty() || key.isEmpty()) return found;
  const Names& names = *names_;
  // Country's place in the list, the row, and the country's listed name.
  std::vector<std::tuple<int, qint64, QString>> rows;
  const auto add = [&](int order, qint64 row, const QString& country) {
    if (std::none_of(rows.cbegin(), rows.cend(), [row](const auto& r) { return std::get<1>(r) == row; })) {
      rows.emplace_back(order, row, country);
    }
  };
  for (size_t at = 0; at < names.order.size(); ++at) {
    const Country& country = names.countries[static_cast<size_t>(names.order[at])];
    // The loose key keeps a name's first letter (and a name may begin with an apostrophe).
    for (const QString& letter : {key.left(1), QStringLiteral("'")}) {
      const auto [from, to] = names.Range(country.key, letter);
      for (auto it = from; it != to && names.places[*it].folded.startsWith(letter); ++it) {
        if (NameMatch::LooseOfFoldedIs(names.places[*it].folded, key))
          add(static_cast<int>(at), names.places[*it].key, country.name);
      }
    }
  }
  for (const NameMatch::OtherPlace& other : NameMatch::OtherPlaces(typed).value_or(QList<NameMatch::OtherPlace>{})) {
    const Country* country = names.Named(other.country);
    if (!country) continue;
    const std::optional<qint64> row =
        RowNear(country->key, NameRule::PlaceFolded(other.city), other.latitude, other.longitude);
    const auto at = std::find(names.order.cbegin(), names.order.cend(), names.countryIndex.value(country->key));
    if (row) add(static_cast<int>(at - names.order.cbegin()), *row, country->name);
  }
  std::sort(rows.begin(), rows.end());
  for (const auto& [order, row, country] : rows) {
    if (const Names::PlaceEntry* entry = names.Entry(row)) found.listedAs.append({row, entry->name, country});
  }
  return found;
}

std::optional<Atlas::Place> Atlas::PlaceNearByName(const PlaceFields& fields) {
  const std::optional<double> latitude =
      BoxDegrees(EntryRules::StoredLatitude(fields.latitude), fields.ns, SideLetter::Axis::NorthSouth);
  const std::optional<double> longitude =
      BoxDegrees(EntryRules::StoredLongitude(fields.longitude), fields.ew, SideLetter::Axis::EastWest);
  const QString folded = NameRule::PlaceFolded(fields.name);
  const QString key = NameMatch::Loose(fields.name);
  if (!latitude || !longitude || folded.isEmpty() || key.isEmpty()) return std::nullopt;
  const Names& names = Current();
  const Country* own =
      fields.country != 0 ? names.CountryOf(fields.country) : names.Meant(NameRule::Stored(fields.countryTyped));
  // The place of the name in the country (or its twin of an older file) is Add's to refuse.
  const QString ownFolded = own ? NameRule::PlaceFolded(own->name) : QString();
  // The owner and the folded name of each set of rows that may be the place.
  std::vector<std::pair<qint64, QString>> named;
  const auto add = [&](qint64 owner, const QString& name) {
    const Country* country = names.CountryOf(owner);
    if (own && name == folded && country && NameRule::PlaceFolded(country->name) == ownFolded) return;
    const std::pair<qint64, QString> entry{owner, name};
    if (std::find(named.cbegin(), named.cend(), entry) == named.cend()) named.push_back(entry);
  };
  for (int i : names.order) {
    const qint64 owner = names.countries[static_cast<size_t>(i)].key;
    for (const QString& letter : {key.left(1), QStringLiteral("'")}) {
      const auto [from, to] = names.Range(owner, letter);
      for (auto it = from; it != to && names.places[*it].folded.startsWith(letter); ++it) {
        if (NameMatch::LooseOfFoldedIs(names.places[*it].folded, key)) add(owner, names.places[*it].folded);
      }
    }
  }
  for (const NameMatch::OtherPlace& other :
       NameMatch::OtherPlaces(fields.name).value_or(QList<NameMatch::OtherPlace>{})) {
    if (const Country* country = names.Named(other.country)) add(country->key, NameRule::PlaceFolded(other.city));
  }
  for (const auto& [owner, name] : named) {
    const std::optional<qint64> row = RowNear(owner, name, *latitude, *longitude);
    std::optional<Place> place = row ? ReadPlace(*row) : std::nullopt;
    if (!place) continue;
    place->otherName = NameRule::Stored(fields.name);
    return place;
  }
  return std::nullopt;
}
