// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PlaceColumn.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <stdexcept>
#include <utility>

#include "engine/SideLetter.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

Q_LOGGING_CATEGORY(lcPlace, "vantrel.entry.place")

namespace {

bool SameName(const QString& a, const QString& b) { return NameRule::PlaceFolded(a) == NameRule::PlaceFolded(b); }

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

// A place found by one of its other names: the name typed, and the atlas's; and a smaller
// place that bears the name too, passed over for it.
QString OtherNameHint(const Atlas::Place& place) {
  if (place.namesake.isEmpty()) return QStringLiteral("%1: listed as %2.").arg(place.otherName, place.name);
  return QStringLiteral("%1: listed as %2, which has the most people of the places so named. The smaller %3 is in the "
                        "list too.")
      .arg(place.otherName, place.name, place.namesake);
}
// A place Enter filled in, and the text it was found by where that is not its name.
QString FilledHint(const Atlas::Place& place) {
  const QString where = QStringLiteral("%1, %2").arg(place.name, place.countryName);
  return (place.otherName.isEmpty() ? where : QStringLiteral("%1 is listed as %2").arg(place.otherName, where)) +
         QStringLiteral(": its latitude, longitude and GMT difference are filled in.");
}
// A place of another country that the text names whole: its name there, and its country.
QString ElsewhereHint(const QString& typed, const Atlas::PlaceElsewhere& place, const QString& country) {
  const QString where = SameName(place.name, typed) ? place.country : QStringLiteral("%1, %2").arg(place.name, place.country);
  return QStringLiteral("%1: %2. It is not listed in %3: please choose %4 in the Country box, or type its Longitude & "
                        "Latitude.")
      .arg(typed.trimmed(), where, country.trimmed().isEmpty() ? QStringLiteral("the country chosen") : country.trimmed(),
           place.country);
}
// A country box whose text names no country: the place typed is not to blame.
QString CountryFaultHint(const QString& country) {
  const QStringList now = NameMatch::Successors(country);
  if (!now.isEmpty()) {
    return QStringLiteral("%1 is now several countries: %2. Please type the one the place lies in today.")
        .arg(country.trimmed(), now.join(QStringLiteral(", ")));
  }
  return QStringLiteral("The country %1 is not in database, so no place of it can be looked up. Please choose the "
                        "country from the list first.")
      .arg(country.trimmed());
}

// A stored GMT difference, or the text that stands for none.
QString GmtOr(const QString& stored, const QString& none) { return stored.isEmpty() ? none : stored; }

// The row a box was given, or, for a text that spells the row's name otherwise, a twin spelled
// as typed when one is listed: the atlas's own choice for a typed name (`named`).
template <typename Row>
std::optional<Row> RowOrTwin(const std::optional<Row>& row, const QString& rowText, const QString& text,
                              const std::function<std::optional<Row>()>& named) {
  if (!row) return named();
  if (text == rowText || row->name == NameRule::Stored(text)) return row;
  if (NameRule::PlaceFolded(row->name) != NameRule::PlaceFolded(text)) return named();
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
  for (QLineEdit* box : {b_.latitude, b_.longitude, b_.ns, b_.ew, b_.zone}) {
    connect(box, &QLineEdit::textEdited, this, [this, box] {
      Source& source = SourceOf(box);
      source.typed = true;
      source.typedFor = b_.place->currentText();
    });
  }
}

// ---- What the boxes hold ----

PlaceColumn::Source& PlaceColumn::SourceOf(const QLineEdit* box) {
  if (box == b_.latitude) return latitude_;
  if (box == b_.longitude) return longitude_;
  if (box == b_.ns) return ns_;
  if (box == b_.ew) return ew_;
  return zone_;
}

void PlaceColumn::SetBox(QLineEdit* box, const QString& text) {
  // A side the atlas or a stored person gives in a small letter is shown as a capital, as a
  // typed one is; one that names no side stays as given, for the commands' refusal to quote.
  if (box == b_.ns) {
    box->setText(SideLetter::Shown(text, SideLetter::Axis::NorthSouth));
  } else if (box == b_.ew) {
    box->setText(SideLetter::Shown(text, SideLetter::Axis::EastWest));
  } else {
    box->setText(text);
  }
}

void PlaceColumn::WriteFor(QLineEdit* box, const QString& text, const QString& place, const QString& country) {
  SetBox(box, text);
  SourceOf(box) = {box->text(), place, country, false, false, false, {}};
}

void PlaceColumn::Empty() {
  const QString place = b_.place->currentText();
  const QString country = b_.country->currentText();
  WriteFor(b_.latitude, EntryRules::EmptyCoordinate(), place, country);
  WriteFor(b_.ns, QStringLiteral("N"), place, country);
  WriteFor(b_.longitude, EntryRules::EmptyCoordinate(), place, country);
  WriteFor(b_.ew, QStringLiteral("E"), place, country);
  WriteZone(EntryRules::EmptyGmt(), place, country, false);
}

void PlaceColumn::WriteZone(const QString& text, const QString& place, const QString& country, bool everyPlace,
                            bool noZone) {
  b_.zone->setText(text);
  zone_ = {b_.zone->text(), place, country, everyPlace, noZone, false, {}};
}

void PlaceColumn::BelongToShown() {
  const QString place = b_.place->currentText();
  const QString country = b_.country->currentText();
  // The one zone of a country of one zone stays every place's there: a stored person or a
  // place saved at it.
  const bool everyPlace = zone_.everyPlace && !UserSet(zone_, b_.zone) && b_.zone->text() == zone_.written &&
                          SameName(zone_.country, country);
  for (QLineEdit* box : {b_.latitude, b_.longitude, b_.ns, b_.ew, b_.zone}) {
    SourceOf(box) = {box->text(), place, country, false, false, false, {}};
  }
  zone_.everyPlace = everyPlace;
}

void PlaceColumn::CountryRenamed(const QString& from, const QString& to, const QString& hint) {
  for (Source* source : {&latitude_, &longitude_, &zone_, &ns_, &ew_}) {
    if (SameName(source->country, from)) source->country = to;
  }
  if (SameName(countryRow_.text, from)) countryRow_.text = to;
  // The hint the country's look-up left names the row, which now bears the new name.
  if (hint == CountryHint(from)) Hint(CountryHint(to));
}

bool PlaceColumn::UserSet(const Source& source, const QLineEdit* box) {
  // The program's write empties the box's undo history: undone all the way, the box holds the
  // program's value again. Typed, it is the user's, whatever it equals.
  return source.typed && (box->isUndoAvailable() || box->text() != source.written);
}

bool PlaceColumn::TypedSince(const Source& source, const QLineEdit* box) const {
  return UserSet(source, box) && SameName(source.typedFor, b_.place->currentText());
}

EntryRules::BoxHeld PlaceColumn::FromOf(const Source& source, const QLineEdit* box) const {
  using From = EntryRules::BoxFrom;
  const QString shown = b_.place->currentText();
  if (TypedSince(source, box)) return {From::TypedSince, {}, {}};
  if (UserSet(source, box)) return {From::TypedBefore, {}, {}};
  // A value of no place (the start with nobody stored, a place not found) is no place's: given
  // only while no place is.
  if (source.place.trimmed().isEmpty()) return {shown.trimmed().isEmpty() ? From::ForPlace : From::Nobody, {}, {}};
  const QString country = b_.country->currentText();
  const bool ofCountry = country.trimmed().isEmpty() || SameName(source.country, country);
  if (SameName(source.place, shown) && ofCountry) return {From::ForPlace, {}, {}};
  return {From::OtherPlace, source.place.trimmed(), source.country.trimmed()};
}

EntryRules::ZoneFrom PlaceColumn::ZoneFrom() const {
  using Source = EntryRules::ZoneFrom::Source;
  EntryRules::ZoneFrom z;
  z.text = b_.zone->displayText();
  const QString shown = b_.place->currentText();
  const QString country = b_.country->currentText();
  if (UserSet(zone_, b_.zone)) {
    z.source = TypedSince(zone_, b_.zone) ? Source::Given : Source::TypedBefore;
    return z;
  }
  const bool ofPlace = !zone_.place.trimmed().isEmpty();
  const bool countryShown = !country.trimmed().isEmpty();
  if (countryShown && !SameName(zone_.country, country)) {
    z.country = zone_.country.trimmed();
    if (z.country.isEmpty()) z.country = QStringLiteral("no country");
    // A listed place's own difference is told as that place's; a country name only begun: the
    // difference shown is that of the country it begins (or of its place shown).
    z.begun = NameRule::PlaceFolded(zone_.country).startsWith(NameRule::PlaceFolded(country));
    z.source = ofPlace && !z.begun ? Source::Place : Source::Country;
    if (ofPlace) z.place = zone_.place.trimmed();
    return z;
  }
  // A country's one zone is every place's there only while the country box names it.
  if ((zone_.everyPlace && countryShown) || SameName(zone_.place, shown)) {
    z.source = Source::Given;
  } else if (ofPlace) {
    z.source = Source::Place;
    z.place = zone_.place.trimmed();
    z.country = zone_.country.trimmed();
  } else if (zone_.noZone || zone_.country.trimmed().isEmpty()) {
    z.source = Source::Nobody;
  } else if (!countryShown) {
    z.source = Source::Country;
    z.country = zone_.country.trimmed();
  } else {
    z.source = Source::SeveralZones;
    z.country = zone_.country.trimmed();
  }
  return z;
}

std::optional<PlaceColumn::NotGiven> PlaceColumn::Missing() const {
  NotGiven missing;
  missing.shown = b_.place->currentText();
  missing.latitude = FromOf(latitude_, b_.latitude);
  missing.ns = FromOf(ns_, b_.ns);
  missing.longitude = FromOf(longitude_, b_.longitude);
  missing.ew = FromOf(ew_, b_.ew);
  missing.zone = ZoneFrom();
  // Every box that does not count for the place shown is told at once.
  if (missing.BoxesGiven() && missing.zone.Given()) return std::nullopt;
  return missing;
}

Atlas::PlaceFields PlaceColumn::ToSave(const std::optional<Atlas::Place>& listed, qint64 country) const {
  Atlas::PlaceFields fields{b_.place->currentText(), b_.latitude->displayText(), b_.longitude->displayText(),
                            b_.ns->text(), b_.ew->text(), b_.zone->displayText(), country, b_.country->currentText()};
  if (!listed) return fields;
  // What the program wrote (a stored person's values, another place's, a country's zone) and
  // what the user typed for another name are no correction of the listed row: only the user's
  // own keys since its name was set are.
  if (!TypedSince(latitude_, b_.latitude)) fields.latitude = EntryRules::CoordinateText(listed->latitude);
  if (!TypedSince(longitude_, b_.longitude)) fields.longitude = EntryRules::CoordinateText(listed->longitude);
  if (!TypedSince(ns_, b_.ns)) fields.ns = listed->ns;
  if (!TypedSince(ew_, b_.ew)) fields.ew = listed->ew;
  if (!TypedSince(zone_, b_.zone)) fields.zone = listed->zone;
  return fields;
}

QStringList PlaceColumn::Shown() const {
  return {b_.place->currentText(), b_.country->currentText(), b_.latitude->text(), b_.ns->text(),
          b_.longitude->text(),   b_.ew->text(),               b_.zone->text()};
}

// ---- The atlas rows ----

void PlaceColumn::StandFor(QComboBox* box, qint64 key) {
  (box == b_.place ? placeRow_ : countryRow_) = {key, box->currentText()};
}

bool PlaceColumn::EveryPlacesZone(Atlas& atlas, qint64 country, const QString& zone) {
  const QStringList zones = atlas.ZonesOf(country);
  const std::optional<QString> stored = EntryRules::StoredZone(zone);
  if (!stored) return false;
  return zones.isEmpty() || (zones.size() == 1 && EntryRules::StoredZone(zones.front()) == stored);
}

qint64 PlaceColumn::EntryShown(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0 || list->itemText(index) != list->currentText()) return 0;
  return list->itemData(index).toLongLong();
}

std::optional<Atlas::Country> PlaceColumn::CountryShown(Atlas& atlas) {
  const QString text = b_.country->currentText();
  const std::optional<Atlas::Country> row = countryRow_.key != 0 ? atlas.CountryAt(countryRow_.key) : std::nullopt;
  return RowOrTwin<Atlas::Country>(row, countryRow_.text, text, [&] { return atlas.CountryNamed(text); });
}

qint64 PlaceColumn::CountryOfPlace(Atlas& atlas) {
  if (b_.country->currentText().trimmed().isEmpty()) return listCountry_.value_or(0);
  const std::optional<Atlas::Country> shown = CountryShown(atlas);
  return shown ? shown->key : 0;
}

std::optional<Atlas::Place> PlaceColumn::PlaceShown(Atlas& atlas, qint64 country) {
  const QString text = b_.place->currentText();
  std::optional<Atlas::Place> row = placeRow_.key != 0 ? atlas.PlaceAt(placeRow_.key) : std::nullopt;
  if (row && row->country != country) row.reset();
  return RowOrTwin<Atlas::Place>(row, placeRow_.text, text, [&] { return atlas.PlaceNamed(text, country); });
}

Atlas::PlaceAnswer PlaceColumn::PlaceMeant(Atlas& atlas) {
  // An entry picked is the row the list showed, in whatever country: it carries its country
  // into the column. Else the row the box stands for in the country shown (as PlaceShown
  // keeps it), else what the atlas takes the text for there, looked up once.
  if (const qint64 entry = EntryShown(b_.place); entry != 0) {
    if (std::optional<Atlas::Place> row = atlas.PlaceAt(entry)) return {row, std::nullopt};
  }
  const qint64 country = CountryOfPlace(atlas);
  const QString text = b_.place->currentText();
  std::optional<Atlas::Place> row = placeRow_.key != 0 ? atlas.PlaceAt(placeRow_.key) : std::nullopt;
  if (row && row->country != country) row.reset();
  if (row && (text == placeRow_.text || row->name == NameRule::Stored(text))) return {row, std::nullopt};
  Atlas::PlaceAnswer answer = atlas.PlaceMeant(text, country);
  if (row && SameName(row->name, text) && !(answer.place && answer.place->name == NameRule::Stored(text))) {
    return {row, std::nullopt};
  }
  return answer;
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

bool PlaceColumn::LookUpPlace(int handler, Found& found) {
  return host_.lookUp(b_.place, handler, [&](Atlas& atlas) {
    const Atlas::PlaceAnswer answer = PlaceMeant(atlas);
    found.place = answer.place;
    found.elsewhere = answer.elsewhere;
    found.countryFault = !found.place && !b_.country->currentText().trimmed().isEmpty() && CountryOfPlace(atlas) == 0;
    found.everyPlace = found.place && EveryPlacesZone(atlas, found.place->country, found.place->zone);
  });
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
  // A name people write for a listed country ("UK") is that country, as Enter would make it.
  const std::optional<QString> written = found < 0 ? Atlas::CountryWrittenAs(text) : std::nullopt;
  for (int i = 0; written && found < 0 && i < b_.country->count(); ++i) {
    if (SameName(b_.country->itemText(i), *written)) found = i;
  }
  if (found < 0) return;
  const QString listed = b_.country->itemText(found);
  for (Source* source : {&latitude_, &longitude_, &zone_, &ns_, &ew_}) {
    if (SameName(source->country, text)) source->country = listed;
  }
  b_.country->setEditText(listed);
  StandFor(b_.country, b_.country->itemData(found).toLongLong());
}

// ---- The look-ups ----

void PlaceColumn::ShowPlace(const Found& found) {
  const Atlas::Place& place = *found.place;
  WriteFor(b_.latitude, EntryRules::CoordinateText(place.latitude), place.name, place.countryName);
  WriteFor(b_.longitude, EntryRules::CoordinateText(place.longitude), place.name, place.countryName);
  WriteFor(b_.ns, place.ns, place.name, place.countryName);
  WriteFor(b_.ew, place.ew, place.name, place.countryName);
  StandFor(b_.place, place.key);
  b_.country->setEditText(place.countryName);
  StandFor(b_.country, place.country);
  // The single frame's country look-up writes the country's hint.
  if (single_) CountryTyped();
  // The place's own difference, whatever the look-up could read: a country may span several
  // zones.
  WriteZone(place.zone, place.name, place.countryName, found.everyPlace);
  ListFollows(place.country);
}

void PlaceColumn::WriteZoneOf(const CountryFound& found, const QString& none) {
  const Atlas::Country& country = *found.country;
  if (found.place.place) {
    WriteZone(found.place.place->zone, found.place.place->name, country.name, found.place.everyPlace);
  } else {
    WriteZone(GmtOr(country.zone, none), QString(), country.name, found.everyPlace, country.zone.isEmpty());
  }
}

bool PlaceColumn::LookUpCountryAndPlace(int handler, CountryFound& found) {
  return host_.lookUp(b_.country, handler, [&](Atlas& atlas) {
    found = {};
    found.country = CountryMeant(atlas);
    if (!found.country) return;
    found.everyPlace = EveryPlacesZone(atlas, found.country->key, found.country->zone);
    if (b_.place->currentText().trimmed().isEmpty()) return;
    found.place.place = PlaceShown(atlas, found.country->key);
    found.place.everyPlace =
        found.place.place && EveryPlacesZone(atlas, found.country->key, found.place.place->zone);
  });
}

void PlaceColumn::PlaceTyped() {
  Found found;
  if (!LookUpPlace(kChange, found)) return;
  QString hint;
  if (found.place && !found.place->otherName.isEmpty()) {
    hint = OtherNameHint(*found.place) + QStringLiteral(" Press 'Enter' to update automatically.");
  } else if (found.place) {
    hint = CityHint(found.place->name);
  } else if (found.countryFault) {
    hint = CountryFaultHint(b_.country->currentText());
  } else if (found.elsewhere) {
    hint = ElsewhereHint(b_.place->currentText(), *found.elsewhere, b_.country->currentText());
  } else {
    hint = NoCityHint(b_.place->currentText());
  }
  Hint(hint);
}

void PlaceColumn::Hint(const QString& text) {
  // The names file found missing or damaged is told beside the answers of the one look-up it
  // could not help, and not again while the file stays as it is.
  if (!namesNotice_) namesNotice_ = NameMatch::OtherNamesNotice();
  host_.hint(namesNotice_ ? text + u' ' + *namesNotice_ : text);
}

void PlaceColumn::PlacePicked() {
  const ToldNotice told(*this);
  Found found;
  if (!LookUpPlace(kClick, found)) return;
  if (!found.place) {
    Hint(found.countryFault ? CountryFaultHint(b_.country->currentText()) : NoCityHint(b_.place->currentText()));
    // Emptied for a place the atlas does not list: the values are nobody's.
    WriteFor(b_.latitude, QStringLiteral("000:00"), QString(), QString());
    WriteFor(b_.longitude, QStringLiteral("000:00"), QString(), QString());
    WriteFor(b_.ns, QStringLiteral("N"), QString(), QString());
    WriteFor(b_.ew, QStringLiteral("E"), QString(), QString());
    return;
  }
  Hint(CityHint(found.place->name));
  ShowPlace(found);
}

void PlaceColumn::PlaceEnter() {
  const ToldNotice told(*this);
  Found found;
  if (!LookUpPlace(kEnter, found) || !found.place) return;
  b_.place->setEditText(found.place->name);
  PlaceTyped();
  // The place's own difference, as a pick writes it, in every frame.
  ShowPlace(found);
  // The single frame's hint is its country's, which ShowPlace looked up; a partner's says what
  // was filled in, and by which name the place was found, since the box shows the atlas's.
  if (!single_) {
    Hint(FilledHint(*found.place));
  } else if (!found.place->otherName.isEmpty()) {
    Hint(OtherNameHint(*found.place));
  }
}

void PlaceColumn::CountryTyped() {
  const QString text = b_.country->currentText();
  // A box emptied to type another name names no country: the zone shown stays.
  if (text.contains(u'[') || text.trimmed().isEmpty()) return;
  CountryFound found;
  if (!LookUpCountryAndPlace(kChange, found)) return;
  // The difference is that of the country as typed: a name that names no row has none.
  if (!found.country) {
    Hint(NameMatch::Successors(text).isEmpty() ? NoCountryHint(text) : CountryFaultHint(text));
    WriteZone(QStringLiteral("+00.00"), QString(), text, false, true);
    return;
  }
  Hint(CountryHint(found.country->name));
  // Written for the country the hint names: a name only begun is not yet that country, and
  // the commands say so until it is typed in full or the difference is typed for it.
  WriteZoneOf(found, QStringLiteral("+00.00"));
  if (SameName(found.country->name, text)) ListFollows(found.country->key);
}

void PlaceColumn::PartnerCountryTyped() {
  const QString text = b_.country->currentText();
  if (text.trimmed().isEmpty()) return;
  std::optional<Atlas::Country> found;
  if (!host_.lookUp(b_.country, -1, [&](Atlas& atlas) { found = atlas.CountryNamed(text); })) return;
  if (found) ListFollows(found->key);
}

void PlaceColumn::CountryPicked() {
  const ToldNotice told(*this);
  const QString text = b_.country->currentText();
  CountryFound found;
  if (!LookUpCountryAndPlace(kClick, found)) return;
  if (single_) {
    if (found.country) WriteZoneOf(found, QStringLiteral("-00.00"));
  } else if (!found.country) {
    Hint(NoCountryHint(text));
    WriteZone(QStringLiteral("+00.00"), QString(), text, false, true);
  } else {
    Hint(CountryHint(found.country->name));
    WriteZoneOf(found, QStringLiteral("+00.00"));
  }
  const qint64 key = found.country ? found.country->key : 0;
  StandFor(b_.country, key);
  host_.fillPlaces(key);
}

void PlaceColumn::CountryEnter() {
  const ToldNotice told(*this);
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(kEnter, found)) return;
  StandFor(b_.country, found ? found->key : 0);
  if (found) {
    // Completed, the name runs the typing look-up: its hint and the difference of the country,
    // or of its listed place shown.
    b_.country->setEditText(found->name);
    StandFor(b_.country, found->key);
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

void PlaceColumn::ShowStored(const Stored& stored) {
  ShowStored(stored.place, stored.country);
  b_.latitude->setText(stored.latitude);
  SetBox(b_.ns, stored.ns);
  b_.longitude->setText(stored.longitude);
  SetBox(b_.ew, stored.ew);
  b_.zone->setText(stored.zone);
  // The stored person's own, whether the atlas lists the place or not.
  BelongToShown();
}

// ---- The commands' check ----

std::optional<PlaceColumn::Refused> PlaceColumn::Refusal(const QString& title, EntryRules::Whose whose,
                                                         const Database* db, Atlas* atlas) {
  // A side is N or S, E or W, whoever gave it: anything else is no place on the globe.
  for (QLineEdit* side : {b_.ns, b_.ew}) {
    const SideLetter::Axis axis = side == b_.ns ? SideLetter::Axis::NorthSouth : SideLetter::Axis::EastWest;
    if (!SideLetter::Read(side->text(), axis)) {
      return Refused{EntryRules::SideWarning(title, side->text(), axis, whose), side};
    }
  }
  // A country the atlas lists is shown, and so stored and cast, in the atlas's spelling.
  CountryAsListed();
  const QString country = b_.country->currentText().trimmed();
  // A birth typed in full is cast as typed, whatever its country is called ("USSR").
  const std::optional<NotGiven> missing = Missing();
  if (!missing) return std::nullopt;
  if (missing->ZoneOnly()) {
    EntryRules::Warning warning = EntryRules::ZoneWarning(title, {missing->shown, country, missing->zone}, whose);
    // A former country now several has no zone of its own: those of today are named.
    if (!NameMatch::Successors(country).isEmpty() && b_.country->findText(country, Qt::MatchFixedString) < 0) {
      warning.text += u'\n' + CountryFaultHint(country);
    }
    return Refused{warning, b_.zone};
  }
  using Listing = EntryRules::PlaceBoxes::Listing;
  EntryRules::PlaceBoxes boxes;
  boxes.shown = missing->shown;
  boxes.latitude = missing->latitude;
  boxes.ns = missing->ns;
  boxes.longitude = missing->longitude;
  boxes.ew = missing->ew;
  boxes.zone = missing->zone;
  boxes.country = country;
  boxes.noCountryNamed = country.isEmpty();
  // Whether the place is listed in the country shown decides the way out (Enter in the place
  // box, or typing). The command is refused whatever the atlas answers, and a file another
  // program holds is told as held, never as a place not listed.
  if (db && !boxes.shown.trimmed().isEmpty()) {
    boxes.listing = Listing::Unread;
    try {
      const NoWaitForFile noWait(*db);
      if (atlas) {
        const qint64 key = CountryOfPlace(*atlas);
        // The place could not be looked up in a country that is not listed: that box is to blame.
        if (key == 0 && !country.isEmpty()) {
          return Refused{{title, CountryFaultHint(country) +
                                     QStringLiteral("\nOr type the latitude, longitude and GMT difference of %1 yourself.")
                                         .arg(boxes.shown.trimmed())},
                         b_.country};
        }
        if (const std::optional<Atlas::Country> row = key != 0 ? atlas->CountryAt(key) : std::nullopt) {
          boxes.country = row->name;
        }
        const std::optional<Atlas::Place> place = atlas->PlaceNamed(boxes.shown, key);
        boxes.listing = place ? Listing::Listed : Listing::NotListed;
        if (place) {
          boxes.listed = place->name;
          boxes.byAnotherName = !place->otherName.isEmpty();
        }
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
    // The first box to type, in the order the keyboard goes through them.
    const std::pair<const EntryRules::BoxHeld*, QLineEdit*> order[] = {
        {&missing->latitude, b_.latitude}, {&missing->ns, b_.ns}, {&missing->longitude, b_.longitude}, {&missing->ew, b_.ew}};
    for (const auto& [held, box] : order) {
      if (held->Given()) continue;
      focus = box;
      break;
    }
  }
  return Refused{EntryRules::PlaceCoordinatesWarning(title, boxes, whose), focus};
}
