// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's names as the program holds them in memory: the countries, and every place's
// name and the country row that owns it, kept in the orders the look-ups answer in. Shared by
// the atlas's own units (look-ups and writes, mending at open); no other code sees it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "persons/Atlas.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"

struct Atlas::Names {
  struct PlaceEntry {
    qint64 key = 0;
    QString name;
    QString folded;
    QString spelled;  // its Country as stored, shared by the rows of one spelling
    qint64 owner = 0;
    QString zone;  // its GMTDIFF as stored, shared by the rows of one zone
  };
  std::vector<Country> countries;  // in the order stored
  std::vector<QString> countryFolded;
  std::vector<int> order;  // indexes into countries, in list order
  QHash<qint64, int> countryIndex;
  QHash<QString, std::vector<int>> countriesByFold;  // in the order stored
  QHash<QString, std::vector<int>> countriesByKey;   // by NameMatch::CountryKey, in the order stored
  std::vector<PlaceEntry> places;                    // in the order stored
  QHash<qint64, std::vector<int>> placesOf;          // by owner, in PlacesOf order
  // ZonesOf of each owner asked since memory last changed (every change clears it).
  mutable QHash<qint64, QStringList> zones;

  // The country row a City row's Country names: of twins, the one spelled so, else the first.
  qint64 OwnerOf(const QString& spelled, const QString& folded) const {
    const auto found = countriesByFold.constFind(folded);
    if (found == countriesByFold.cend()) return 0;
    for (int i : *found) {
      if (countries[i].name == spelled) return countries[i].key;
    }
    return countries[found->front()].key;
  }
  void SetCountries(std::vector<Country> rows) {
    zones.clear();
    countries = std::move(rows);
    countryFolded.clear();
    order.clear();
    countryIndex.clear();
    countriesByFold.clear();
    countriesByKey.clear();
    for (const Country& country : countries) {
      const int index = static_cast<int>(countryFolded.size());
      countryFolded.push_back(NameRule::PlaceFolded(country.name));
      countryIndex.insert(country.key, index);
      countriesByFold[countryFolded.back()].push_back(index);
      countriesByKey[NameMatch::CountryKey(country.name)].push_back(index);
      order.push_back(index);
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return countryFolded[a] < countryFolded[b]; });
  }
  // Every place's owner found again. `listed`: the lists hold every place under its owner so
  // far, so only the places whose owner changed move (a country renamed keeps its places);
  // else, or when many move, the lists are made and sorted anew.
  void ResolveOwners(bool listed) {
    zones.clear();
    QHash<QString, qint64> owners;
    std::vector<std::pair<int, qint64>> moved;  // index, owner before
    for (size_t i = 0; i < places.size(); ++i) {
      PlaceEntry& place = places[i];
      auto owner = owners.constFind(place.spelled);
      if (owner == owners.cend()) owner = owners.insert(place.spelled, OwnerOf(place.spelled, NameRule::PlaceFolded(place.spelled)));
      if (listed && place.owner != *owner) moved.emplace_back(static_cast<int>(i), place.owner);
      place.owner = *owner;
    }
    constexpr size_t kMovedApart = 64;
    if (listed && moved.size() <= kMovedApart) {
      for (const auto& [index, before] : moved) {
        std::vector<int>& list = placesOf[before];
        list.erase(std::remove(list.begin(), list.end(), index), list.end());
        Insert(index);
      }
      return;
    }
    placesOf.clear();
    for (size_t i = 0; i < places.size(); ++i) placesOf[places[i].owner].push_back(static_cast<int>(i));
    for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
      std::stable_sort(it->begin(), it->end(), [this](int a, int b) { return places[a].folded < places[b].folded; });
    }
  }
  // The place at `index` listed under its owner, in list order.
  void Insert(int index) {
    zones.clear();
    const PlaceEntry& entry = places[static_cast<size_t>(index)];
    std::vector<int>& list = placesOf[entry.owner];
    const auto at = std::upper_bound(list.begin(), list.end(), index, [this](int a, int b) {
      return places[a].folded < places[b].folded || (places[a].folded == places[b].folded && places[a].key < places[b].key);
    });
    list.insert(at, index);
  }
  int IndexOf(qint64 key) const {
    const auto found = std::lower_bound(places.begin(), places.end(), key,
                                        [](const PlaceEntry& p, qint64 k) { return p.key < k; });
    return found == places.end() || found->key != key ? -1 : static_cast<int>(found - places.begin());
  }
  PlaceEntry* Entry(qint64 key) {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &places[static_cast<size_t>(index)];
  }
  const PlaceEntry* Entry(qint64 key) const {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &places[static_cast<size_t>(index)];
  }
  void Unlist(int index) {
    zones.clear();
    std::vector<int>& list = placesOf[places[static_cast<size_t>(index)].owner];
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
  }
  // The rows of those keys removed, in one pass however many they are: each list keeps its order.
  template <typename Keys>
  void RemoveAll(const Keys& keys) {
    zones.clear();
    std::vector<int> moved(places.size(), -1);
    size_t kept = 0;
    for (size_t i = 0; i < places.size(); ++i) {
      if (keys.contains(places[i].key)) continue;
      moved[i] = static_cast<int>(kept);
      if (kept != i) places[kept] = std::move(places[i]);
      ++kept;
    }
    if (kept == places.size()) return;
    places.resize(kept);
    for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
      size_t out = 0;
      for (int i : *it) {
        if (moved[static_cast<size_t>(i)] >= 0) (*it)[out++] = moved[static_cast<size_t>(i)];
      }
      it->resize(out);
    }
  }
  // A row written: its entry changed in place, or added (a new rowid is the largest).
  void Put(PlaceEntry place) {
    zones.clear();
    place.owner = OwnerOf(place.spelled, NameRule::PlaceFolded(place.spelled));
    int index = IndexOf(place.key);
    if (index >= 0) {
      Unlist(index);
      places[static_cast<size_t>(index)] = std::move(place);
    } else if (places.empty() || places.back().key < place.key) {
      index = static_cast<int>(places.size());
      places.push_back(std::move(place));
    } else {
      // A rowid below the largest: the positions after it move on by one.
      index = static_cast<int>(std::lower_bound(places.begin(), places.end(), place.key,
                                                [](const PlaceEntry& p, qint64 k) { return p.key < k; }) -
                               places.begin());
      for (auto it = placesOf.begin(); it != placesOf.end(); ++it) {
        for (int& i : *it) {
          if (i >= index) ++i;
        }
      }
      places.insert(places.begin() + index, std::move(place));
    }
    Insert(index);
  }
  const Country* CountryOf(qint64 key) const {
    const auto found = countryIndex.constFind(key);
    return found == countryIndex.cend() ? nullptr : &countries[*found];
  }
  // The places of the owner whose folded name is `folded`, or begins with it.
  std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> Range(qint64 owner,
                                                                                       const QString& folded) const {
    static const std::vector<int> none;
    const auto found = placesOf.constFind(owner);
    const std::vector<int>& list = found == placesOf.cend() ? none : *found;
    const auto first = std::lower_bound(list.begin(), list.end(), folded,
                                        [this](int i, const QString& f) { return places[i].folded < f; });
    return {first, list.end()};
  }
  // The country the text names (Named), else the one a name people write for it names, where
  // it names one; else the same by NameMatch::CountryKey (AtlasLookups.cpp).
  const Country* Meant(const QString& typed) const;
  // The zones of the owner's places, each once, in the order first stored.
  const QStringList& ZonesOf(qint64 owner) const {
    if (const auto known = zones.constFind(owner); known != zones.cend()) return *known;
    std::vector<std::pair<int, QString>> first;  // the first index of each zone
    for (int i : placesOf.value(owner)) {
      const QString& zone = places[static_cast<size_t>(i)].zone;
      const auto met = std::find_if(first.begin(), first.end(), [&zone](const auto& f) { return f.second == zone; });
      if (met == first.end()) {
        first.emplace_back(i, zone);
      } else if (i < met->first) {
        met->first = i;
      }
    }
    std::sort(first.begin(), first.end());
    QStringList list;
    for (const auto& [index, zone] : first) list << zone;
    return *zones.insert(owner, list);
  }
  const Country* Named(const QString& typed) const {
    const QString folded = NameRule::PlaceFolded(typed);
    if (folded.isEmpty()) return nullptr;
    const auto found = countriesByFold.constFind(folded);
    if (found == countriesByFold.cend()) return nullptr;
    const QString spelled = NameRule::Stored(typed);
    for (int i : *found) {
      if (countries[i].name == spelled) return &countries[i];
    }
    return &countries[found->front()];
  }
};
