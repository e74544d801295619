// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PlaceColumn.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <stdexcept>
#include <utility>

#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

Q_LOGGING_CATEGORY(lcPlace, "vantrel.entry.place")

namespace {

bool SameName(const QString& a, const QString& b) { return NameRule::Folded(a) == NameRule::Folded(b); }

QString NoCityHint(const QString& place) {
  return place + QStringLiteral(" is not in database, you'll have to provide Longitude & Latitude manually.");
}
QString CityHint(const QString& place) {
  return QStringLiteral("If the City is ") + place + QStringLiteral(", Press 'Enter' to update automatically.");
}
QString NoCountryHint(const QString& country) {
  return country + QStringLiteral(" is not in database, you'll have to provide GMT Difference manually.");
}
QString CountryHint(const QString& country) {
  return QStringLiteral("If the country is ") + country + QStringLiteral(", Press 'Enter' to update automatically.");
}

// A stored GMT difference, or the text that stands for none.
QString GmtOr(const QString& stored, const QString& none) { return stored.isEmpty() ? none : stored; }

// The row a box was given, or, for a text that spells the row's name otherwise, a twin spelled
// as typed when one is listed: the atlas's own choice for a typed name (`named`).
template <typename Row>
std::optional<Row> KeptOrTwin(const std::optional<Row>& row, const QString& keptText, const QString& text,
                              const std::function<std::optional<Row>()>& named) {
  if (!row) return named();
  if (text == keptText || row->name == NameRule::Stored(text)) return row;
  if (NameRule::Folded(row->name) != NameRule::Folded(text)) return named();
  const std::optional<Row> twin = named();
  return twin && twin->name == NameRule::Stored(text) ? twin : row;
}

}  // namespace

void PlaceColumn::FillEntries(QComboBox* list, const QList<ListEntry>& entries) {
  QList<QStandardItem*> items;
  items.reserve(entries.size());
  for (const ListEntry& entry : entries) {
    auto* item = new QStandardItem(entry.name);
    item->setData(entry.key, Qt::UserRole);
    items << item;
  }
  // Adding to an empty list would choose its first entry; the text stays as the caller left it.
  if (auto* model = qobject_cast<QStandardItemModel*>(list->model())) model->invisibleRootItem()->appendRows(items);
  list->setCurrentIndex(-1);
  list->clearEditText();
}

void PlaceColumn::Refill(QComboBox* list, const QList<ListEntry>& entries) {
  const QString shown = list->currentText();
  list->clear();
  FillEntries(list, entries);
  list->setEditText(shown);
}

QList<PlaceColumn::ListEntry> PlaceColumn::PlaceEntries(Atlas& atlas, qint64 country) {
  QList<ListEntry> entries;
  for (const Atlas::PlaceName& place : atlas.PlacesOf(country)) entries.append({place.name, place.key});
  return entries;
}

PlaceColumn::PlaceColumn(const Boxes& boxes, bool single, Host host, QObject* parent)
    : QObject(parent), b_(boxes), single_(single), host_(std::move(host)) {
  // textEdited comes from the user alone (a key, a paste, an undo): a text the program sets is
  // never the user's value.
  const auto typed = [this](Typed& box) {
    box.typed = true;
    box.forPlace = b_.place->currentText();
  };
  connect(b_.latitude, &QLineEdit::textEdited, this, [this, typed] { typed(latitudeTyped_); });
  connect(b_.longitude, &QLineEdit::textEdited, this, [this, typed] { typed(longitudeTyped_); });
  connect(b_.ns, &QLineEdit::textEdited, this, [this, typed] { typed(nsTyped_); });
  connect(b_.ew, &QLineEdit::textEdited, this, [this, typed] { typed(ewTyped_); });
  connect(b_.zone, &QLineEdit::textEdited, this, [this] { zoneTyped_ = true; });
}

// ---- What the boxes hold ----

void PlaceColumn::Write(QLineEdit* box, const QString& text) {
  box->setText(text);
  if (box == b_.latitude) {
    latitudeWritten_ = box->text();
    latitudeTyped_ = {};
  } else if (box == b_.longitude) {
    longitudeWritten_ = box->text();
    longitudeTyped_ = {};
  }
}

void PlaceColumn::WriteZone(const QString& text, const QString& country) {
  b_.zone->setText(text);
  zoneWritten_ = b_.zone->text();
  zoneCountry_ = country;
  zoneTyped_ = false;
}

void PlaceColumn::Filled() {
  fill_ = {true, b_.place->currentText(), b_.country->currentText()};
  latitudeWritten_ = b_.latitude->text();
  longitudeWritten_ = b_.longitude->text();
  latitudeTyped_ = longitudeTyped_ = nsTyped_ = ewTyped_ = {};
  zoneWritten_ = b_.zone->text();
  zoneCountry_ = b_.country->currentText();
  zoneTyped_ = false;
}

void PlaceColumn::Emptied() {
  fill_ = {};
  latitudeTyped_ = longitudeTyped_ = nsTyped_ = ewTyped_ = {};
}

void PlaceColumn::CountryRenamed(const QString& from, const QString& to, const QString& hint) {
  if (SameName(fill_.country, from)) fill_.country = to;
  if (SameName(zoneCountry_, from)) zoneCountry_ = to;
  if (SameName(keptCountry_.text, from)) keptCountry_.text = to;
  // The hint the country's look-up left names the row, which now bears the new name.
  if (hint == CountryHint(from)) host_.hint(CountryHint(to));
}

PlaceColumn::Held PlaceColumn::HeldOf(const Typed& typed, const QLineEdit* box, const QString& written) const {
  // The program's write empties the box's undo history: undone all the way, the box holds the
  // program's value again. Typed, it is the user's, whatever it equals.
  if (!typed.typed || (!box->isUndoAvailable() && box->text() == written)) return Held::Filled;
  if (!SameName(typed.forPlace, b_.place->currentText())) return Held::TypedBefore;
  return Held::TypedSince;
}

bool PlaceColumn::ZoneTyped() const {
  return zoneTyped_ && (b_.zone->isUndoAvailable() || b_.zone->text() != zoneWritten_);
}

std::optional<PlaceColumn::NotGiven> PlaceColumn::Missing() const {
  const QString shown = b_.place->currentText();
  const QString country = b_.country->currentText();
  // A country box emptied to type another name names no country yet.
  const bool noCountry = country.trimmed().isEmpty();
  const Held latitude = HeldOf(latitudeTyped_, b_.latitude, latitudeWritten_);
  const Held longitude = HeldOf(longitudeTyped_, b_.longitude, longitudeWritten_);
  const bool byUser = latitude == Held::TypedSince && longitude == Held::TypedSince;
  const bool ofRow = fill_.any && SameName(shown, fill_.place) && (noCountry || SameName(country, fill_.country));
  const bool zoneGiven = ZoneTyped() || noCountry || SameName(country, zoneCountry_);
  if ((ofRow || byUser) && zoneGiven) return std::nullopt;
  // Every box that still holds another place's or country's value is told at once.
  NotGiven missing{shown, {}, {}, Held::TypedSince, Held::TypedSince, {}};
  if (!zoneGiven) {
    missing.zoneOf = zoneCountry_.trimmed();
    if (missing.zoneOf.isEmpty()) missing.zoneOf = QStringLiteral("no country");
  }
  if (!ofRow && !byUser) {
    // A fill of no place (the start with nobody stored) is no place's coordinates.
    const bool programs = fill_.any && !fill_.place.trimmed().isEmpty();
    const auto held = [programs](Held box) { return box == Held::Filled && !programs ? Held::Nothing : box; };
    missing.latitude = held(latitude);
    missing.longitude = held(longitude);
    if (programs) {
      missing.filledFor = fill_.place.trimmed();
      missing.filledIn = fill_.country.trimmed();
    }
  }
  return missing;
}

Atlas::PlaceFields PlaceColumn::ToSave(const std::optional<Atlas::Place>& listed, qint64 country) const {
  Atlas::PlaceFields fields{b_.place->currentText(), b_.latitude->displayText(), b_.longitude->displayText(),
                            b_.ns->text(), b_.ew->text(), b_.zone->displayText(), country, b_.country->currentText()};
  if (!listed) return fields;
  // What the program wrote (a stored person's values, another place's, a country's zone) is no
  // correction of the listed row: only the user's own keys are.
  if (!TypedForPlace(latitudeTyped_, b_.latitude, latitudeWritten_)) {
    fields.latitude = EntryRules::CoordinateText(listed->latitude);
  }
  if (!TypedForPlace(longitudeTyped_, b_.longitude, longitudeWritten_)) {
    fields.longitude = EntryRules::CoordinateText(listed->longitude);
  }
  const auto sideTyped = [this](const Typed& typed) { return typed.typed && SameName(typed.forPlace, b_.place->currentText()); };
  if (!sideTyped(nsTyped_)) fields.ns = listed->ns;
  if (!sideTyped(ewTyped_)) fields.ew = listed->ew;
  if (!ZoneTyped()) fields.zone = listed->zone;
  return fields;
}

QStringList PlaceColumn::Shown() const {
  return {b_.place->currentText(), b_.country->currentText(), b_.latitude->text(), b_.ns->text(),
          b_.longitude->text(),   b_.ew->text(),               b_.zone->text()};
}

// ---- The atlas rows ----

void PlaceColumn::Keep(QComboBox* box, qint64 key) {
  (box == b_.place ? keptPlace_ : keptCountry_) = {key, box->currentText()};
}

qint64 PlaceColumn::EntryShown(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0 || list->itemText(index) != list->currentText()) return 0;
  return list->itemData(index).toLongLong();
}

std::optional<Atlas::Country> PlaceColumn::CountryShown(Atlas& atlas) {
  const QString text = b_.country->currentText();
  const std::optional<Atlas::Country> row = keptCountry_.key != 0 ? atlas.CountryAt(keptCountry_.key) : std::nullopt;
  return KeptOrTwin<Atlas::Country>(row, keptCountry_.text, text, [&] { return atlas.CountryNamed(text); });
}

qint64 PlaceColumn::CountryOfPlace(Atlas& atlas) {
  if (b_.country->currentText().trimmed().isEmpty()) return listCountry_.value_or(0);
  const std::optional<Atlas::Country> shown = CountryShown(atlas);
  return shown ? shown->key : 0;
}

std::optional<Atlas::Place> PlaceColumn::PlaceShown(Atlas& atlas, qint64 country) {
  const QString text = b_.place->currentText();
  std::optional<Atlas::Place> row = keptPlace_.key != 0 ? atlas.PlaceAt(keptPlace_.key) : std::nullopt;
  if (row && row->country != country) row.reset();
  return KeptOrTwin<Atlas::Place>(row, keptPlace_.text, text, [&] { return atlas.PlaceNamed(text, country); });
}

std::optional<Atlas::Place> PlaceColumn::PlaceMeant(Atlas& atlas) {
  // An entry picked is the row the list showed, in whatever country: it carries its country
  // into the column. Else the row the box stands for in the country shown, else the first
  // place of that country that begins with the text.
  if (const qint64 entry = EntryShown(b_.place); entry != 0) {
    if (std::optional<Atlas::Place> row = atlas.PlaceAt(entry)) return row;
  }
  const qint64 country = CountryOfPlace(atlas);
  if (std::optional<Atlas::Place> row = PlaceShown(atlas, country)) return row;
  return atlas.PlaceBeginningWith(b_.place->currentText(), country);
}

std::optional<Atlas::Country> PlaceColumn::CountryMeant(Atlas& atlas) {
  std::optional<Atlas::Country> found;
  if (const qint64 entry = EntryShown(b_.country); entry != 0) {
    found = atlas.CountryAt(entry);
  } else {
    found = CountryShown(atlas);
  }
  if (!found) found = atlas.CountryBeginningWith(b_.country->currentText());
  return found;
}

bool PlaceColumn::LookUpPlace(int handler, std::optional<Atlas::Place>& found) {
  return host_.lookUp(b_.place, handler, [&](Atlas& atlas) { found = PlaceMeant(atlas); });
}

bool PlaceColumn::LookUpCountry(int handler, std::optional<Atlas::Country>& found) {
  return host_.lookUp(b_.country, handler, [&](Atlas& atlas) { found = CountryMeant(atlas); });
}

void PlaceColumn::ListFollows(qint64 country) {
  if (listCountry_ == country) return;
  QList<ListEntry> entries;
  // No handler runs again for it: the next country change or person shown refills the list.
  if (!host_.lookUp(b_.place, -1, [&](Atlas& atlas) { entries = PlaceEntries(atlas, country); })) return;
  Refill(b_.place, entries);
  listCountry_ = country;
}

void PlaceColumn::CountryAsListed() {
  const QString text = b_.country->currentText();
  if (text.trimmed().isEmpty()) return;
  // The list holds every listed country: a name spelled as listed stays, another spelling of
  // one takes the list's.
  int found = -1;
  for (int i = 0; i < b_.country->count(); ++i) {
    const QString listed = b_.country->itemText(i);
    if (listed == text) return;
    if (found < 0 && SameName(listed, text)) found = i;
  }
  if (found < 0) return;
  const QString listed = b_.country->itemText(found);
  if (SameName(fill_.country, text)) fill_.country = listed;
  if (SameName(zoneCountry_, text)) zoneCountry_ = listed;
  b_.country->setEditText(listed);
  Keep(b_.country, b_.country->itemData(found).toLongLong());
}

// ---- The look-ups ----

void PlaceColumn::ShowPlace(const Atlas::Place& place) {
  Write(b_.latitude, EntryRules::CoordinateText(place.latitude));
  Write(b_.longitude, EntryRules::CoordinateText(place.longitude));
  b_.ns->setText(place.ns);
  b_.ew->setText(place.ew);
  nsTyped_ = ewTyped_ = {};
  fill_ = {true, place.name, place.countryName};
  Keep(b_.place, place.key);
  b_.country->setEditText(place.countryName);
  Keep(b_.country, place.country);
  // The single frame's country look-up writes the country's hint.
  if (single_) CountryTyped();
  // The place's own difference, whatever the look-up could read: a country may span several
  // zones.
  WriteZone(place.zone, place.countryName);
  ListFollows(place.country);
}

void PlaceColumn::WriteZoneOf(const Atlas::Country& country, const std::optional<Atlas::Place>& place,
                              const QString& none) {
  if (place) {
    WriteZone(place->zone, country.name);
  } else {
    WriteZone(GmtOr(country.zone, none), country.name);
  }
}

bool PlaceColumn::LookUpCountryAndPlace(int handler, std::optional<Atlas::Country>& found,
                                        std::optional<Atlas::Place>& place) {
  return host_.lookUp(b_.country, handler, [&](Atlas& atlas) {
    found = CountryMeant(atlas);
    place.reset();
    if (found && !b_.place->currentText().trimmed().isEmpty()) place = PlaceShown(atlas, found->key);
  });
}

void PlaceColumn::PlaceTyped() {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(kChange, found)) return;
  host_.hint(found ? CityHint(found->name) : NoCityHint(b_.place->currentText()));
}

void PlaceColumn::PlacePicked() {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(kClick, found)) return;
  if (!found) {
    host_.hint(NoCityHint(b_.place->currentText()));
    Write(b_.latitude, QStringLiteral("000:00"));
    Write(b_.longitude, QStringLiteral("000:00"));
    b_.ns->setText(QStringLiteral("N"));
    b_.ew->setText(QStringLiteral("E"));
    Emptied();
    return;
  }
  host_.hint(CityHint(found->name));
  ShowPlace(*found);
}

void PlaceColumn::PlaceEnter() {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(kEnter, found) || !found) return;
  b_.place->setEditText(found->name);
  PlaceTyped();
  // The place's own difference, as a pick writes it, in every frame.
  ShowPlace(*found);
}

void PlaceColumn::CountryTyped() {
  const QString text = b_.country->currentText();
  // A box emptied to type another name names no country: the zone shown stays.
  if (text.contains(u'[') || text.trimmed().isEmpty()) return;
  std::optional<Atlas::Country> found;
  std::optional<Atlas::Place> place;
  if (!LookUpCountryAndPlace(kChange, found, place)) return;
  // The difference is that of the country as typed: a name that names no row has none.
  if (!found) {
    host_.hint(NoCountryHint(text));
    WriteZone(QStringLiteral("+00.00"), text);
    return;
  }
  host_.hint(CountryHint(found->name));
  // Written for the country the hint names: a name only begun is not yet that country, and
  // the commands say so until it is typed in full or the difference is typed for it.
  WriteZoneOf(*found, place, QStringLiteral("+00.00"));
  if (SameName(found->name, text)) ListFollows(found->key);
}

void PlaceColumn::PartnerCountryTyped() {
  const QString text = b_.country->currentText();
  if (text.trimmed().isEmpty()) return;
  std::optional<Atlas::Country> found;
  if (!host_.lookUp(b_.country, -1, [&](Atlas& atlas) { found = atlas.CountryNamed(text); })) return;
  if (found) ListFollows(found->key);
}

void PlaceColumn::CountryPicked() {
  const QString text = b_.country->currentText();
  std::optional<Atlas::Country> found;
  std::optional<Atlas::Place> place;
  if (!LookUpCountryAndPlace(kClick, found, place)) return;
  if (single_) {
    if (found) WriteZoneOf(*found, place, QStringLiteral("-00.00"));
  } else if (!found) {
    host_.hint(NoCountryHint(text));
    WriteZone(QStringLiteral("+00.00"), text);
  } else {
    host_.hint(CountryHint(found->name));
    WriteZoneOf(*found, place, QStringLiteral("+00.00"));
  }
  Keep(b_.country, found ? found->key : 0);
  host_.fillPlaces(found ? found->key : 0);
}

void PlaceColumn::CountryEnter() {
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(kEnter, found)) return;
  Keep(b_.country, found ? found->key : 0);
  if (found) {
    // Completed, the name runs the typing look-up: its hint and the difference of the country,
    // or of its listed place shown.
    b_.country->setEditText(found->name);
    Keep(b_.country, found->key);
    CountryTyped();
  }
  host_.fillPlaces(found ? found->key : 0);
}

void PlaceColumn::ShowStored(const QString& place, const QString& country) {
  if (single_) {
    // The hint left is the country's.
    b_.place->setEditText(place);
    PlaceTyped();
    b_.country->setEditText(country);
    CountryTyped();
  } else {
    // The place's hint is looked up in the person's country.
    b_.country->setEditText(country);
    b_.place->setEditText(place);
    PlaceTyped();
  }
  // The place list offers the places of the person's country.
  std::optional<Atlas::Country> row;
  if (!host_.lookUp(b_.country, -1, [&](Atlas& atlas) { row = CountryShown(atlas); })) return;
  if (row) ListFollows(row->key);
}

// ---- The commands' check ----

std::optional<PlaceColumn::Refused> PlaceColumn::Refusal(const QString& title, EntryRules::Whose whose,
                                                         const Database* db, Atlas* atlas) {
  // A country the atlas lists is shown, and so stored and cast, in the atlas's spelling.
  CountryAsListed();
  const std::optional<NotGiven> missing = Missing();
  if (!missing) return std::nullopt;
  const QString country = b_.country->currentText().trimmed();
  // A country name only begun: the difference shown is that of the country it begins.
  const bool begun = !missing->zoneOf.isEmpty() && !SameName(missing->zoneOf, country) &&
                     NameRule::Folded(missing->zoneOf).startsWith(NameRule::Folded(country));
  if (missing->ZoneOnly()) {
    return Refused{EntryRules::ZoneWarning(title, {missing->shown, b_.zone->displayText(), missing->zoneOf, country, begun},
                                           whose),
                   b_.zone};
  }
  using Listing = EntryRules::PlaceBoxes::Listing;
  EntryRules::PlaceBoxes boxes;
  boxes.shown = missing->shown;
  boxes.filledFor = missing->filledFor;
  boxes.filledIn = missing->filledIn;
  boxes.latitude = missing->latitude;
  boxes.longitude = missing->longitude;
  boxes.zone = b_.zone->displayText();
  boxes.zoneOf = missing->zoneOf;
  boxes.zoneBegun = begun;
  boxes.country = country;
  // Whether the place is listed in the country shown decides the way out (Enter in the place
  // box, or typing). The command is refused whatever the atlas answers, and a file another
  // program holds is told as held, never as a place not listed.
  if (db && !boxes.shown.trimmed().isEmpty()) {
    boxes.listing = Listing::Unread;
    try {
      const NoWaitForFile noWait(*db);
      if (atlas) {
        const qint64 key = CountryOfPlace(*atlas);
        if (const std::optional<Atlas::Country> row = key != 0 ? atlas->CountryAt(key) : std::nullopt) {
          boxes.country = row->name;
        }
        const std::optional<Atlas::Place> place = atlas->PlaceNamed(boxes.shown, key);
        boxes.listing = place ? Listing::Listed : Listing::NotListed;
        if (place) boxes.listed = place->name;
      }
    } catch (const std::runtime_error& error) {
      boxes.listing = Listing::Unread;
      const auto* failure = dynamic_cast<const DatabaseError*>(&error);
      if (failure && failure->Busy()) boxes.heldBy = QFileInfo(db->Path()).fileName();
      qCWarning(lcPlace, "the place %s could not be looked up: %s", qPrintable(missing->shown), error.what());
    }
  }
  QWidget* focus = b_.place;
  if (boxes.listing != Listing::Listed && !(boxes.listing == Listing::Unread && !boxes.heldBy.isEmpty()) &&
      !boxes.shown.trimmed().isEmpty()) {
    focus = missing->latitude != Held::TypedSince ? b_.latitude : b_.longitude;
  }
  return Refused{EntryRules::PlaceCoordinatesWarning(title, boxes, whose), focus};
}
