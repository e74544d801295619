// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's look-ups by name: the countries a text names or begins, and the place a text
// names in a country, in the order Atlas.h states.
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "persons/Atlas.h"
#include "persons/AtlasNames.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "engine/SideLetter.h"

namespace {

// Of the places from `first` on whose folded name is `folded` (twins of an older file), the
// one spelled as typed, else the first stored: as a typed country finds its twin.
template <typename Entries, typename Iterator>
Iterator TwinSpelledAsTyped(const Entries& places, Iterator first, Iterator end, const QString& folded,
                            const QString& typed) {
  const QString spelled = NameRule::Stored(typed);
  for (auto it = first; it != end && places[*it].folded == folded; ++it) {
    if (places[*it].name == spelled) return it;
  }
  return first;
}

// A stored DDDMM angle and its side as signed degrees; nothing for a value that holds none.
std::optional<double> Degrees(const QString& stored, const QString& side, SideLetter::Axis axis) {
  bool ok = false;
  const int value = stored.trimmed().toInt(&ok);
  const std::optional<QString> letter = SideLetter::Read(side, axis);
  if (!ok || value < 0 || !letter) return std::nullopt;
  const double degrees = value / 100 + (value % 100) / 60.0;
  return *letter == QStringLiteral("S") || *letter == QStringLiteral("W") ? -degrees : degrees;
}

// The distance of two points on the globe in km (a sphere of the earth's mean radius).
double Kilometres(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = qDegreesToRadians(lat1);
  const double p2 = qDegreesToRadians(lat2);
  const double dp = p2 - p1;
  const double dl = qDegreesToRadians(lon2 - lon1);
  const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

// How far a row of the user's atlas may lie from the point the names file gives its place: a
// town's centre as two sources give it, never the next town of the name.
constexpr double kSamePlaceKm = 10.0;

// How many times the people of a place another must have to be the one meant by a text: of
// the place whose name it is, in the country chosen (St. Louis, Missouri, over the village
// Saint Louis), or of the place it begins there, for a place abroad. The country chosen says
// where the user looks, and short names abroad abound ("Ben" is one of Bern's names, "Sam" of
// Damascus's): only a place that dwarfs the one begun there (Lviv, typed "Lwow" in Poland,
// beside Lwowek Slaski) is told.
constexpr qint64 kOutweighs = 10;

}  // namespace

// ---- Countries ----

const Atlas::Country* Atlas::Names::Meant(const QString& typed) const {
  if (const Country* listed = Named(typed)) return listed;
  const QStringList written = NameMatch::CountriesWrittenAs(typed);
  if (written.size() == 1) {
    if (const Country* country = Named(written.front())) return country;
  }
  // Written another way ("The Gambia", "South Korea" for "Korea, South"): a listed name first.
  if (!written.isEmpty() || NameRule::PlaceFolded(typed).isEmpty()) return nullptr;
  const auto keyed = countriesByKey.constFind(NameMatch::CountryKey(typed));
  if (keyed != countriesByKey.cend()) return &countries[keyed->front()];
  return nullptr;
}

std::optional<QString> Atlas::CountryWrittenAs(const QString& typed) {
  const QStringList written = NameMatch::CountriesWrittenAs(typed);
  if (written.size() != 1) return std::nullopt;
  return written.front();
}

std::optional<Atlas::Country> Atlas::CountryNamed(const QString& typed) {
  const Country* country = Current().Meant(typed);
  if (!country) return std::nullopt;
  return *country;
}

QList<Atlas::Country> Atlas::CountriesNamed(const QString& typed) {
  const Names& names = Current();
  QList<Country> list;
  const QString folded = NameRule::PlaceFolded(typed);
  if (folded.isEmpty()) return list;
  // Where no country bears the name, the twins of the country the text means.
  std::vector<int> indexes = names.countriesByFold.value(folded);
  if (indexes.empty()) {
    const Country* meant = names.Meant(typed);
    if (!meant) return list;
    indexes = names.countriesByFold.value(NameRule::PlaceFolded(meant->name));
  }
  // Twins of one folded name stand in the list in the order stored.
  for (int i : indexes) list.append(names.countries[i]);
  return list;
}

std::optional<Atlas::Country> Atlas::CountryBeginningWith(const QString& typed) {
  const Names& names = Current();
  // A name people write, typed in full, is their country before a listed name it begins: "UK"
  // is the United Kingdom, not Ukraine.
  if (const Country* country = names.Meant(typed)) return *country;
  // A former country now several is none of them, though it begins one's name: "British
  // India" is not the British Indian Ocean Territory.
  if (!NameMatch::Successors(typed).isEmpty()) return std::nullopt;
  QString folded = NameRule::PlaceFolded(typed);
  // "The" before a name is no part of it: "The Gam" begins the Gambia.
  const QString the = QStringLiteral("the ");
  for (int pass = 0; pass < 2 && !folded.isEmpty(); ++pass) {
    for (int i : names.order) {
      if (names.countryFolded[i].startsWith(folded)) return names.countries[i];
    }
    const std::vector<QString>& begun = NameMatch::WrittenCountryNames().begun;
    for (auto it = std::lower_bound(begun.begin(), begun.end(), folded); it != begun.end() && it->startsWith(folded);
         ++it) {
      const QStringList countries = NameMatch::WrittenCountryNames().countries.value(*it);
      if (const Country* country = countries.size() == 1 ? names.Named(countries.front()) : nullptr) return *country;
    }
    if (!folded.startsWith(the)) break;
    folded = folded.mid(the.size());
  }
  return std::nullopt;
}

// ---- Places ----

std::optional<qint64> Atlas::RowNear(qint64 owner, const QString& city, double latitude, double longitude) const {
  const Names& names = *names_;
  std::optional<qint64> nearest;
  double best = kSamePlaceKm;
  const auto [first, end] = names.Range(owner, city);
  for (auto it = first; it != end && names.places[*it].folded == city; ++it) {
    const std::optional<Place> row = ReadPlace(names.places[*it].key);
    if (!row) continue;
    const std::optional<double> lat = Degrees(row->latitude, row->ns, SideLetter::Axis::NorthSouth);
    const std::optional<double> lon = Degrees(row->longitude, row->ew, SideLetter::Axis::EastWest);
    if (!lat || !lon) continue;
    const double km = Kilometres(*lat, *lon, latitude, longitude);
    if (km <= best) {
      best = km;
      nearest = row->key;
    }
  }
  return nearest;
}

Atlas::PlaceAnswer Atlas::LookUpPlace(const QString& typed, qint64 country, bool beginning) {
  const Names& names = Current();
  const QString folded = NameRule::PlaceFolded(typed);
  PlaceAnswer answer;
  if (folded.isEmpty() || country == 0) return answer;
  const auto found = [&](qint64 key, const QString& otherName, const QString& namesake) {
    answer.place = ReadPlace(key);
    if (answer.place) {
      answer.place->otherName = otherName;
      answer.place->namesake = namesake;
    }
    return answer;
  };
  const Country* chosen = names.CountryOf(country);
  const QString chosenFolded = chosen ? NameRule::PlaceFolded(chosen->name) : QString();
  // The people of a place of the country chosen, where the names file knows them (0 there is
  // not known either).
  const auto peopleOf = [&](const QString& name) -> std::optional<qint64> {
    const qint64 people = chosen ? NameMatch::PeopleOf(chosen->name, name).value_or(0) : 0;
    return people > 0 ? std::optional<qint64>(people) : std::nullopt;
  };

  // The place whose name the text is.
  const auto [first, end] = names.Range(country, folded);
  std::optional<qint64> own;
  if (first != end && names.places[*first].folded == folded) {
    own = names.places[*TwinSpelledAsTyped(names.places, first, end, folded, typed)].key;
  }
  // The other places that bear the text whole.
  enum class Way { Bracketed, Loose, OtherName };
  struct Bearer {
    qint64 key = 0;
    Way way = Way::Loose;
    std::optional<qint64> people;  // for an other name, the names file's
  };
  std::vector<Bearer> bearers;
  const QString bracketed = folded + QStringLiteral(" (");
  const auto [from, to] = names.Range(country, bracketed);
  for (auto it = from; it != to && names.places[*it].folded.startsWith(bracketed); ++it) {
    if (names.places[*it].folded.endsWith(u')')) bearers.push_back({names.places[*it].key, Way::Bracketed, {}});
  }
  // Loose names and short words whole, and beginnings, in one pass: the loose key and the text
  // without its punctuation keep the name's first letter, so only the places of that first
  // letter (and the few whose name begins with an apostrophe) can bear them.
  std::optional<qint64> begun;
  const QString key = NameMatch::Loose(typed);
  const QString unpunctuated = NameMatch::Unpunctuated(folded);
  const std::vector<NameMatch::TypedWord> cut = NameMatch::CutWords(typed);
  for (const QString& letter : {key.left(1), QStringLiteral("'")}) {
    if (key.isEmpty()) break;
    const auto [scan, stop] = names.Range(country, letter);
    for (auto it = scan; it != stop && names.places[*it].folded.startsWith(letter); ++it) {
      const Names::PlaceEntry& place = names.places[*it];
      if (beginning && (!begun || place.key < *begun) && NameMatch::UnpunctuatedBegins(place.folded, unpunctuated)) {
        begun = place.key;
      }
      if (place.folded != folded && (NameMatch::LooseOfFoldedIs(place.folded, key) ||
                                     (!cut.empty() && NameMatch::CutWordsAre(place.folded, cut)))) {
        bearers.push_back({place.key, Way::Loose, {}});
      }
    }
  }
  // Other names: a place of the country chosen, or of one the user renamed (the names file
  // knows it by its shipped name, which no country of the atlas bears now), at its point.
  const std::optional<QList<NameMatch::OtherPlace>> others = NameMatch::OtherPlaces(typed);
  // The places abroad point into `others`, which outlives them; a list made for the loop alone
  // would not.
  const QList<NameMatch::OtherPlace> noOthers;
  std::vector<const NameMatch::OtherPlace*> abroad;
  for (const NameMatch::OtherPlace& other : others ? *others : noOthers) {
    const QString otherCountry = NameRule::PlaceFolded(other.country);
    const bool home = otherCountry == chosenFolded;
    if (home || !names.countriesByFold.contains(otherCountry)) {
      const std::optional<qint64> row =
          RowNear(country, NameRule::PlaceFolded(other.city), other.latitude, other.longitude);
      if (row && row != own) {
        bearers.push_back({*row, Way::OtherName, other.people > 0 ? std::optional<qint64>(other.people) : std::nullopt});
      }
      if (row || home) continue;
    }
    abroad.push_back(&other);
  }
  const QString stored = NameRule::Stored(typed);
  const auto nameOf = [&names](qint64 place) {
    const Names::PlaceEntry* entry = names.Entry(place);
    return entry ? entry->name : QString();
  };

  // 1. The place whose name the text is, unless another that bears it has ten times its people.
  if (own) {
    const QString ownName = nameOf(*own);
    const std::optional<qint64> ownPeople = bearers.empty() ? std::nullopt : peopleOf(ownName);
    if (ownPeople) {
      std::optional<std::pair<qint64, qint64>> most;  // people, key
      for (const Bearer& bearer : bearers) {
        const std::optional<qint64> people = bearer.way == Way::OtherName ? bearer.people : peopleOf(nameOf(bearer.key));
        if (people && (!most || *people > most->first)) most = std::pair(*people, bearer.key);
      }
      if (most && most->first >= kOutweighs * *ownPeople) return found(most->second, stored, ownName);
    }
    return found(*own, QString(), QString());
  }
  // Else the first stored bearer found otherwise than by its name in brackets; a short other
  // name goes before no beginning.
  const bool shortText = NameMatch::LetterCount(typed) < NameMatch::kFewestOtherNameLetters;
  std::optional<qint64> whole;
  for (const Bearer& bearer : bearers) {
    if (bearer.way == Way::Bracketed || (bearer.way == Way::OtherName && shortText && begun)) continue;
    whole = std::min(whole.value_or(bearer.key), bearer.key);
  }
  if (whole && (!begun || *whole <= *begun)) {
    std::optional<qint64> namesake;
    for (const Bearer& bearer : bearers) {
      if (bearer.key != *whole) namesake = std::min(namesake.value_or(bearer.key), bearer.key);
    }
    return found(*whole, stored, namesake ? nameOf(*namesake) : QString());
  }
  if (!beginning) return answer;
  // 3. Where the country holds no place of the name, a place of another country named so
  // whole, with many times the people of the place begun, is the one meant: told, never
  // taken. Without the names file whole, no people are known to weigh by, and the beginning
  // stands; so does a beginning whose people are not known.
  if (bearers.empty() && others) {
    std::optional<PlaceElsewhere> elsewhere;
    qint64 most = -1;
    for (const NameMatch::OtherPlace* other : abroad) {
      if (shortText || other->people <= most) continue;
      most = other->people;
      elsewhere = PlaceElsewhere{other->city, other->country};
    }
    for (int i : names.order) {
      const Country& c = names.countries[i];
      if (c.key == country) continue;
      const auto [at, after] = names.Range(c.key, folded);
      if (at == after || names.places[*at].folded != folded) continue;
      const QString name = names.places[*at].name;
      const qint64 theirs = NameMatch::PeopleOf(c.name, name).value_or(0);
      if (theirs <= most) continue;
      most = theirs;
      elsewhere = PlaceElsewhere{name, c.name};
    }
    if (elsewhere && !begun) {
      answer.elsewhere = elsewhere;
      return answer;
    }
    if (elsewhere) {
      const std::optional<qint64> peopleBegun = peopleOf(nameOf(*begun));
      if (peopleBegun && most > kOutweighs * *peopleBegun) {
        answer.elsewhere = elsewhere;
        return answer;
      }
    }
  }
  if (begun) return found(*begun, QString(), QString());
  return answer;
}

std::optional<Atlas::Place> Atlas::PlaceNamed(const QString& typed, qint64 country) {
  return LookUpPlace(typed, country, false).place;
}

Atlas::PlaceAnswer Atlas::PlaceMeant(const QString& typed, qint64 country) { return LookUpPlace(typed, country, true); }

QList<Atlas::PlaceName> Atlas::PlacesNamed(const QString& typed) {
  const Names& names = Current();
  const QString folded = NameRule::PlaceFolded(typed);
  QList<PlaceName> list;
  if (folded.isEmpty()) return list;
  for (int i : names.order) {
    const Country& country = names.countries[i];
    const auto [first, end] = names.Range(country.key, folded);
    for (auto it = first; it != end && names.places[*it].folded == folded; ++it) {
      list.append({names.places[*it].key, names.places[*it].name, country.name});
    }
  }
  // Places whose country is listed nowhere (a file that could not be mended) come last.
  const auto [first, end] = names.Range(0, folded);
  for (auto it = first; it != end && names.places[*it].folded == folded; ++it) {
    list.append({names.places[*it].key, names.places[*it].name, QString()});
  }
  return list;
}
