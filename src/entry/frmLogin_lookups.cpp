// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups: the person, place and country lists of both frames, what
// typing, picking and Enter in them fill in, and the hints they leave.
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <functional>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/person.h"
#include "entry/PersonNameModel.h"
#include "entry/PlaceCoordinates.h"
#include "entry/frmLogin.h"
#include "persons/EntryLookups.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "shell/HeldFileLookup.h"
#include "state/AppState.h"

namespace {

// The places every place list starts with.
const QString kHomeCountry = QStringLiteral("India");

QString NoPersonHint(const QString& name) {
  return name + QStringLiteral(" is not in database, please don't forget to fill in Date, Time & Place of birth.");
}
QString PersonHint(const QString& name) {
  return QStringLiteral("If the Person is '") + name + QStringLiteral("', Press 'Enter' to update automatically.");
}
QString KeptFieldsHint(const QString& name) {
  return QStringLiteral("The fields keep your changes. Press 'Enter' to load the stored details of '") + name +
         QStringLiteral("' in their place.");
}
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

// The stored degrees in the three digits the coordinate fields expect.
QString Degrees(const QString& stored) { return stored.rightJustified(3, QLatin1Char('0')); }

// A stored correction entry as an entry of the list: 0 to 4, else none chosen.
int CorrectionEntry(int stored) { return stored >= 0 && stored <= 4 ? stored : -1; }

void Empty(QComboBox* list) {
  list->clear();
  list->clearEditText();
}

// An entry of a country or place list: the row's name, and its key as the entry's data.
struct Entry {
  QString name;
  qint64 key = 0;
};

// Fills an emptied list in one pass. Adding to an empty list would choose its first entry;
// the text stays as the filling found it.
void Fill(QComboBox* list, const QList<Entry>& entries) {
  QList<QStandardItem*> items;
  items.reserve(entries.size());
  for (const Entry& entry : entries) {
    auto* item = new QStandardItem(entry.name);
    item->setData(entry.key, Qt::UserRole);
    items << item;
  }
  if (auto* model = qobject_cast<QStandardItemModel*>(list->model())) model->invisibleRootItem()->appendRows(items);
  list->setCurrentIndex(-1);
  list->clearEditText();
}

// The entries of the country lists and of one country's place list (0: none), in the atlas's
// order.
QList<Entry> CountryEntries(Atlas& atlas) {
  QList<Entry> entries;
  for (const Atlas::Country& country : atlas.Countries()) entries.append({country.name, country.key});
  return entries;
}
QList<Entry> PlaceEntries(Atlas& atlas, qint64 country) {
  QList<Entry> entries;
  for (const Atlas::PlaceName& place : atlas.PlacesOf(country)) entries.append({place.name, place.key});
  return entries;
}

// A pick that the file another program holds kept from being read.
QString PickHeldHint(const QString& file, const QString& picked, const QString& shown) {
  const QString still = shown.trimmed().isEmpty()
                            ? QStringLiteral("the entry is left as it was")
                            : QStringLiteral("the entry still shows '%1' as before").arg(shown);
  return QStringLiteral("Another program is using %1 just now, so the details of '%2' could not be read: %3. "
                        "Please pick the name again once the file is free.")
      .arg(file, picked, still);
}

const QString kReadFailure = QStringLiteral("Database Error");
const QString kReadLead = QStringLiteral("The stored persons, places and countries could not be read.");

}  // namespace

// ---- Plumbing ----

void frmLogin::WireLookups() {
  lookups_ = {
      {cmbPerson, {&frmLogin::cmbPerson_Change, &frmLogin::cmbPerson_Click, &frmLogin::cmbPerson_Enter}},
      {cmbCity, {&frmLogin::cmbCity_Change, &frmLogin::cmbCity_Click, &frmLogin::cmbCity_Enter}},
      {cmbCountry, {&frmLogin::cmbCountry_Change, &frmLogin::cmbCountry_Click, &frmLogin::cmbCountry_Enter}},
      {cmbBoyName, {&frmLogin::cmbBoyName_Change, &frmLogin::cmbBoyName_Click, &frmLogin::cmbBoyName_Enter}},
      {cmbGalName, {&frmLogin::cmbGalName_Change, &frmLogin::cmbGalName_Click, &frmLogin::cmbGalName_Enter}},
      {cmbBoyPlace, {&frmLogin::cmbBoyPlace_Change, &frmLogin::cmbBoyPlace_Click, &frmLogin::cmbBoyPlace_Enter}},
      {cmbGalPlace, {&frmLogin::cmbGalPlace_Change, &frmLogin::cmbGalPlace_Click, &frmLogin::cmbGalPlace_Enter}},
      // The couple's country lists look nothing up as they are typed into.
      {cmbBoyCountry, {nullptr, &frmLogin::cmbBoyCountry_Click, nullptr}},
      {cmbGalCountry, {nullptr, &frmLogin::cmbGalCountry_Click, nullptr}},
  };
  for (auto it = lookups_.cbegin(); it != lookups_.cend(); ++it) {
    QComboBox* list = it.key();
    const ListHandlers handlers = it.value();
    // textEdited and activated come from the user alone; the program's own changes run the
    // handlers through SetListText and SelectListEntry.
    if (handlers.change) {
      connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, handlers] { (this->*handlers.change)(); });
    }
    connect(list, &QComboBox::activated, this, [this, handlers] { (this->*handlers.click)(); });
    // The list takes the focus and the keyboard's keys.
    list->lineEdit()->installEventFilter(this);
    list->installEventFilter(this);
  }
  connect(cmdAdHorCity, &QPushButton::clicked, this, [this] {
    if (!refusal_) cmdAdHorCity_Click();
  });
}

const frmLogin::ListHandlers* frmLogin::HandlersOf(QObject* listOrLine) const {
  // The keyboard's keys come to the list, which hands them to its line without showing them
  // to the line's filters; keys sent to the line itself come to it.
  auto* list = qobject_cast<QComboBox*>(listOrLine);
  if (!list && qobject_cast<QLineEdit*>(listOrLine)) list = qobject_cast<QComboBox*>(listOrLine->parent());
  if (!list) return nullptr;
  const auto found = lookups_.constFind(list);
  return found == lookups_.cend() ? nullptr : &found.value();
}

void frmLogin::SetListText(QComboBox* list, const QString& text) {
  list->setEditText(text);
  if (const auto found = lookups_.constFind(list); found != lookups_.cend() && found->change) {
    (this->*found->change)();
  }
}

void frmLogin::SelectListEntry(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  if (const auto found = lookups_.constFind(list); found != lookups_.cend() && found->click) {
    (this->*found->click)();
  }
}

void frmLogin::PressEnter(QComboBox* list) {
  if (const auto found = lookups_.constFind(list); found != lookups_.cend() && found->enter) {
    (this->*found->enter)();
  }
}

const Database* frmLogin::Store() const {
  if (!AppState::Exists()) return nullptr;
  return AppState::Current().MainDatabase();
}

Atlas* frmLogin::Places() {
  Atlas* atlas = nullptr;
  if (!Guarded(kReadFailure, kReadLead, [&] { atlas = OpenAtlas(); })) return nullptr;
  return atlas;
}

Atlas* frmLogin::OpenAtlas() {
  if (!AppState::Exists()) return nullptr;
  Atlas* atlas = AppState::Current().MainAtlas();
  if (atlas && watched_ != atlas) {
    // Every write is followed, wherever it was made: the Options window, this screen's own
    // Save, another program.
    watched_ = atlas;
    connect(atlas, &Atlas::Changed, this, [this] { AtlasChanged(); });
    connect(atlas, &Atlas::CountryRenamed, this, [this](const QString& from, const QString& to) { CountryRenamed(from, to); });
  }
  return atlas;
}

void frmLogin::Keep(QComboBox* box, qint64 key) { kept_[box] = {key, box->currentText()}; }

qint64 frmLogin::EntryShown(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0 || list->itemText(index) != list->currentText()) return 0;
  return list->itemData(index).toLongLong();
}

namespace {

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

std::optional<Atlas::Country> frmLogin::CountryShown(Atlas& atlas, QComboBox* box) {
  const QString text = box->currentText();
  const Kept kept = kept_.value(box);
  const std::optional<Atlas::Country> row = kept.key != 0 ? atlas.CountryAt(kept.key) : std::nullopt;
  return KeptOrTwin<Atlas::Country>(row, kept.text, text, [&] { return atlas.CountryNamed(text); });
}

qint64 frmLogin::CountryOfPlace(Atlas& atlas, const PersonControls& p) {
  if (p.country->currentText().trimmed().isEmpty()) return placeCountry_.value(p.place);
  const std::optional<Atlas::Country> shown = CountryShown(atlas, p.country);
  return shown ? shown->key : 0;
}

std::optional<Atlas::Place> frmLogin::PlaceShown(Atlas& atlas, const PersonControls& p, qint64 country) {
  const QString text = p.place->currentText();
  const Kept kept = kept_.value(p.place);
  std::optional<Atlas::Place> row = kept.key != 0 ? atlas.PlaceAt(kept.key) : std::nullopt;
  if (row && row->country != country) row.reset();
  return KeptOrTwin<Atlas::Place>(row, kept.text, text, [&] { return atlas.PlaceNamed(text, country); });
}

bool frmLogin::Guarded(const QString& title, const QString& lead, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    ShowFailure(title, lead + u'\n' + DatabaseErrorText(error));
  }
  return false;
}

bool frmLogin::LookedUp(QComboBox* list, Handler ListHandlers::*which, const std::function<void()>& step) {
  const Database* db = Store();
  if (!db) return false;
  // Tried again for the list's handler, at the next key or as the window comes back.
  const auto retry = [this, list = QPointer<QComboBox>(list), which] {
    if (!list) return;
    if (const Handler handler = lookups_.value(list).*which) (this->*handler)();
  };
  bool done = false;
  Guarded(kReadFailure, kReadLead, [&] { done = heldLookups_->Run(*db, retry, step); });
  return done;
}

bool frmLogin::Filled(HeldFill fill, std::function<void()> again, const std::function<void()>& step) {
  const Database* db = Store();
  if (!db) return false;
  bool done = false;
  // Every fill kept runs again, in order: the window's activation keeps only one retry.
  if (!Guarded(kReadFailure, kReadLead, [&] { done = heldLookups_->Run(*db, [this] { FillHeld(); }, step); })) {
    return false;
  }
  if (done) {
    heldFills_.erase(fill);
  } else {
    heldFills_[fill] = std::move(again);
  }
  return done;
}

void frmLogin::FillHeld() {
  std::map<HeldFill, std::function<void()>> fills;
  fills.swap(heldFills_);
  for (const auto& [fill, again] : fills) again();
  // The hint of the hold goes with the last fill that met it; any other hint is the user's.
  const Database* db = Store();
  if (heldFills_.empty() && db && lblHints->text() == HeldFileHint(QFileInfo(db->Path()).fileName())) lblHints->clear();
}

void frmLogin::PickNotMade(QComboBox* list, const QString& picked) {
  const QString shown = nameShown_.value(list);
  // Back to no entry: the list's entry would otherwise name the person not loaded.
  list->setCurrentIndex(-1);
  list->setEditText(shown);
  if (!heldLookups_->Holding()) return;
  // Repeated unasked at the next key or activation, the pick would load a person the user may
  // no longer want by then; the screen's own fills that met the hold still follow.
  heldLookups_->Forget(heldFills_.empty() ? std::function<void()>() : [this] { FillHeld(); });
  lblHints->setText(PickHeldHint(QFileInfo(Store()->Path()).fileName(), picked, shown));
}

void frmLogin::ShowFailure(const QString& title, const QString& text) {
  if (!AppState::Exists()) return;
  AppState::Current().Messages().Show({title, text, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
}

// ---- Filling the lists ----

void frmLogin::FillLookupLists() {
  FillPersonLists();
  FillCountryLists();
  FillHomePlaces();
}

void frmLogin::FillHomePlaces(const std::optional<QHash<QComboBox*, QStringList>>& untouched) {
  const QList<QComboBox*> lists = {cmbCity, cmbBoyPlace, cmbGalPlace};
  QHash<QComboBox*, QStringList> fields;
  for (QComboBox* list : lists) fields[list] = untouched ? untouched->value(list) : PlaceFields(list);
  qint64 home = 0;
  if (!Filled(HeldFill::HomePlaces, [this, fields] { FillHomePlaces(fields); }, [&] {
        Atlas* atlas = OpenAtlas();
        const std::optional<Atlas::Country> country = atlas ? atlas->CountryNamed(kHomeCountry) : std::nullopt;
        home = country ? country->key : 0;
      })) {
    // The lists wait for their country's places, as a country chosen empties them.
    if (untouched) return;
    for (QComboBox* list : lists) {
      Empty(list);
      coordinates_->PlaceLeft(list);
      placeCountry_.remove(list);
    }
    return;
  }
  for (QComboBox* list : lists) {
    if (!untouched) {
      FillCityList(home, list);
      continue;
    }
    // A country chosen while the file was held has filled its own places since.
    if (placeCountry_.contains(list)) continue;
    placeCountry_[list] = home;
    FillCityList(home, list, fields.value(list));
  }
}

QStringList frmLogin::PlaceFields(QComboBox* list) {
  PersonControls p = Single();
  for (const PersonControls& frame : {Boy(), Gal()}) {
    if (frame.place == list) p = frame;
  }
  return {p.place->currentText(), p.country->currentText(), p.latitude->text(), p.longitude->text()};
}

void frmLogin::FillPersonLists(bool again) {
  // The lists count their names now and read each page as it comes into view.
  const Database* db = Store();
  QHash<QComboBox*, QString> typed;
  for (QComboBox* list : {cmbPerson, cmbGalName, cmbBoyName}) typed[list] = list->currentText();
  const bool read = Filled(HeldFill::Persons, [this] { FillPersonLists(true); }, [&] {
    for (PersonNameModel* names : {personNames_, galNames_, boyNames_}) names->Reset(db);
  });
  for (QComboBox* list : {cmbPerson, cmbGalName, cmbBoyName}) {
    // A list that gains rows from empty chooses its first entry; the text stays as the
    // filling found it. Filled again once the file is free, a name typed meanwhile stays,
    // and so does the name that goes with the fields.
    list->setCurrentIndex(-1);
    if (again) {
      list->setEditText(typed.value(list));
      continue;
    }
    list->clearEditText();
    nameShown_.remove(list);
  }
  // Fields the user typed into while the file was held are the user's.
  if (read && personNames_->rowCount() == 0 && !(again && fieldsEdited_)) {
    ResetEntryFields();
    // The place goes with its coordinates: a place name left over them would head a chart
    // cast at 0 N 0 E. The lists keep their places to pick from.
    for (QComboBox* list : {cmbCity, cmbCountry, cmbBoyPlace, cmbBoyCountry, cmbGalPlace, cmbGalCountry}) {
      list->setCurrentIndex(-1);
      list->clearEditText();
    }
    for (QComboBox* place : {cmbCity, cmbBoyPlace, cmbGalPlace}) coordinates_->Given(place);
  }
}

void frmLogin::FillCountryLists(bool again) {
  QList<Entry> entries;
  const bool read = Filled(HeldFill::Countries, [this] { FillCountryLists(true); }, [&] {
    if (Atlas* atlas = OpenAtlas()) entries = CountryEntries(*atlas);
  });
  // Run again, the lists stay as they are until the file is free.
  if (again && !read) return;
  for (QComboBox* list : {cmbCountry, cmbBoyCountry, cmbGalCountry}) {
    // A country typed while the file was held stays.
    const QString typed = list->currentText();
    Empty(list);
    if (read) Fill(list, entries);
    if (again) list->setEditText(typed);
  }
}

void frmLogin::FillCityList(qint64 country, QComboBox* list, const std::optional<QStringList>& untouched) {
  if (untouched) {
    // A country chosen since has filled the list with its own places.
    if (placeCountry_.value(list) != country) return;
  } else {
    Empty(list);
    // The coordinates stay those of the place the list showed, until its first place fills them.
    coordinates_->PlaceLeft(list);
    placeCountry_[list] = country;
  }
  // The place's fields as they were when the file was first found held: once it is free, the
  // first place is picked only if the user typed none of them meanwhile.
  const QStringList fields = untouched ? *untouched : PlaceFields(list);
  const HeldFill fill = list == cmbBoyPlace ? HeldFill::BoyPlace : list == cmbGalPlace ? HeldFill::GalPlace : HeldFill::City;
  QList<Entry> entries;
  if (!Filled(fill, [this, country, list, fields] { FillCityList(country, list, fields); }, [&] {
        if (Atlas* atlas = OpenAtlas()) entries = PlaceEntries(*atlas, country);
      })) {
    return;
  }
  const QString typed = list->currentText();
  const bool typedSince = untouched && PlaceFields(list) != fields;
  if (untouched) Empty(list);
  if (!entries.isEmpty()) Fill(list, entries);
  if (typedSince) {
    list->setEditText(typed);
    return;
  }
  if (!entries.isEmpty()) SelectListEntry(list, 0);
}

void frmLogin::AtlasChanged() {
  if (!loaded_) return;
  const QList<QComboBox*> places = {cmbCity, cmbBoyPlace, cmbGalPlace};
  QList<Entry> countries;
  QList<QList<Entry>> cities;
  // Read without waiting, as the lists are filled: a held file leaves them as they are until
  // it is free.
  if (!Filled(HeldFill::Atlas, [this] { AtlasChanged(); }, [&] {
        Atlas* atlas = OpenAtlas();
        if (!atlas) return;
        countries = CountryEntries(*atlas);
        for (QComboBox* list : places) cities << PlaceEntries(*atlas, placeCountry_.value(list));
      }) ||
      cities.size() != places.size()) {
    return;
  }
  // Filled anew without running a handler: the fields beside keep what they show, and each box
  // the row it stands for.
  const auto refill = [](QComboBox* list, const QList<Entry>& entries) {
    const QString shown = list->currentText();
    Empty(list);
    Fill(list, entries);
    list->setEditText(shown);
  };
  for (QComboBox* list : {cmbCountry, cmbBoyCountry, cmbGalCountry}) refill(list, countries);
  for (qsizetype i = 0; i < places.size(); ++i) refill(places[i], cities[i]);
}

void frmLogin::CountryRenamed(const QString& from, const QString& to) {
  const QString folded = NameRule::Folded(from);
  const auto renamed = [&folded](const QString& name) { return NameRule::Folded(name) == folded; };
  coordinates_->CountryRenamed(from, to);
  for (QComboBox* list : {cmbCountry, cmbBoyCountry, cmbGalCountry}) {
    if (!renamed(list->currentText())) continue;
    list->setEditText(to);
    // The box still stands for the row it was given, now under its new name.
    if (const auto kept = kept_.find(list); kept != kept_.end() && renamed(kept->text)) kept->text = to;
  }
}

void frmLogin::ShowFirstPerson() {
  const Database* db = Store();
  if (!db) return;
  std::optional<QString> first;
  if (!Filled(HeldFill::FirstPersons, [this] { ShowOpeningPersons(); },
              [&] { first = EntryLookups::FirstPersonName(*db); })) {
    return;
  }
  if (first) SetListText(cmbPerson, *first);
}

void frmLogin::ShowOpeningPersons() {
  // A name or a birth field typed while the file was held is the user's.
  if (cmbPerson->currentText().isEmpty() && cmbCity->currentText().isEmpty() && cmbCountry->currentText().isEmpty() &&
      !fieldsEdited_) {
    ShowFirstPerson();
    if (!heldFills_.contains(HeldFill::FirstPersons) && cmbPerson->count() > 0) SelectListEntry(cmbPerson, 0);
  }
  for (QComboBox* list : {cmbBoyName, cmbGalName}) {
    if (list->currentText().isEmpty() && list->count() > 0) SelectListEntry(list, 0);
  }
}

// ---- The single person ----

void frmLogin::PersonLookup(bool typed) {
  const Database* db = Store();
  if (!db) return;
  const QString text = cmbPerson->currentText();
  // A name typed goes with the fields as they stand, whether a person is loaded or not.
  if (typed) nameShown_[cmbPerson] = text;
  std::optional<Recordset> found;
  if (!LookedUp(cmbPerson, typed ? &ListHandlers::change : &ListHandlers::click,
                [&] { found = EntryLookups::PersonsBeginningWith(*db, text); })) {
    if (!typed) PickNotMade(cmbPerson, text);
    return;
  }
  personCursor_ = std::move(found);
  if (personCursor_->Eof()) {
    lblHints->setText(NoPersonHint(text));
    return;
  }
  const QString stored = personCursor_->Text(QStringLiteral("Name"));
  if (typed) {
    // Typing fills the fields only for a whole stored name (the look-up puts it first), and
    // never over what the user changed: the first letters of a name may be a new person's,
    // and an edit is kept until Enter or a pick asks for the stored one.
    const bool whole = personCursor_->Field(QStringLiteral("LookupPart")).toInt() == 0;
    if (!whole) {
      lblHints->setText(PersonHint(stored));
      return;
    }
    if (fieldsEdited_) {
      lblHints->setText(KeptFieldsHint(stored));
      return;
    }
  }
  lblHints->setText(PersonHint(stored));
  ShowPersonRow();
  nameShown_[cmbPerson] = text;
}

void frmLogin::cmbPerson_Change() { PersonLookup(true); }
void frmLogin::cmbPerson_Click() { PersonLookup(false); }

void frmLogin::cmbPerson_Enter() {
  if (!personCursor_ || personCursor_->Eof()) return;
  // The name completed in full, and its person loaded whatever the fields hold.
  cmbPerson->setEditText(personCursor_->Text(QStringLiteral("Name")));
  PersonLookup(false);
}

void frmLogin::ShowPersonRow() {
  if (!personCursor_) return;
  Recordset& row = *personCursor_;
  row.MoveFirst();
  if (row.Eof()) return;
  Guarded(kReadFailure, kReadLead, [&] {
    auto text = [&row](const char* column) { return row.Text(QString::fromLatin1(column)); };
    auto two = [&text](const char* column) { return Functions::PadTwoDigits(text(column)); };
    txtBDate->setText(two("Day") + u'/' + two("Month") + u'/' + two("Year"));
    txtBTime->setText(two("Hour") + u'.' + two("Minutes"));
    SetListText(cmbCity, text("City"));
    SetListText(cmbCountry, text("Country"));
    coordinates_->Write(txtLati, Degrees(text("LatDeg")) + u':' + two("LatMT"));
    coordinates_->Write(txtLongi, Degrees(text("LongDeg")) + u':' + two("LongMT"));
    TextNS->setText(text("TextNS"));
    TextEW->setText(text("TextEW"));
    optMF[row.Field(QStringLiteral("Sex")).toInt() == 1 ? 0 : 1]->setChecked(true);
    SelectStoredHalf(txtBTime, row.Field(QStringLiteral("AMPM")).toInt(), &frmLogin::SelectAMPM);
    coordinates_->Write(txtGMT, text("GMTDIFF"));
    // The stored person's own, whether the atlas lists the place or not.
    coordinates_->Given(cmbCity);
    if (row.IsNull(QStringLiteral("TCorrVal"))) {
      txtTimeCorr->setText(QStringLiteral("-00.00"));
      SelectTimeCorrection(cmbTimeCorr, 0);
      return;
    }
    const int entry =
        row.IsNull(QStringLiteral("Tcorrinde")) ? 0 : CorrectionEntry(row.Field(QStringLiteral("Tcorrinde")).toInt());
    SelectTimeCorrection(cmbTimeCorr, entry);
    txtTimeCorr->setText(text("TCorrVal"));
  });
  // What the fields show is the stored person's again.
  fieldsEdited_ = false;
}

void frmLogin::SelectStoredHalf(QLineEdit* time, int stored, void (frmLogin::*select)(int)) {
  // A row brought in from elsewhere may hold neither 1 (AM) nor 2 (PM): its hour decides.
  const int half = stored == 1 ? 0 : stored == 2 ? 1 : (EntryRules::IsPM(time->displayText()) ? 1 : 0);
  (this->*select)(half);
}

// ---- Places ----

void frmLogin::WritePlace(const PersonControls& p, const Atlas::Place& place) {
  coordinates_->Write(p.latitude, EntryRules::CoordinateText(place.latitude));
  coordinates_->Write(p.longitude, EntryRules::CoordinateText(place.longitude));
  p.ns->setText(place.ns);
  p.ew->setText(place.ew);
}

bool frmLogin::LookUpPlace(const PersonControls& p, Handler ListHandlers::*which, std::optional<Atlas::Place>& found) {
  return LookedUp(p.place, which, [&] {
    Atlas* atlas = OpenAtlas();
    if (!atlas) return;
    // The entry picked is its own row, of two of one name too, when it is a place of the
    // country shown; else the row the box stands for, else the first place of the country
    // shown that begins with the text.
    const qint64 country = CountryOfPlace(*atlas, p);
    if (const qint64 entry = EntryShown(p.place); entry != 0) {
      found = atlas->PlaceAt(entry);
      if (found && found->country != country) found.reset();
    }
    if (!found) found = PlaceShown(*atlas, p, country);
    if (!found) found = atlas->PlaceBeginningWith(p.place->currentText(), country);
  });
}

void frmLogin::ShowPlaceCountry(const PersonControls& p, const Atlas::Place& place, bool single) {
  if (single) {
    // The country's look-up writes the country's difference.
    SetListText(p.country, place.countryName);
  } else {
    p.country->setEditText(place.countryName);
  }
  Keep(p.place, place.key);
  Keep(p.country, place.country);
}

void frmLogin::PlaceTyped(const PersonControls& p) {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(p, &ListHandlers::change, found)) return;
  lblHints->setText(found ? CityHint(found->name) : NoCityHint(p.place->currentText()));
}

void frmLogin::PlacePicked(const PersonControls& p, bool single) {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(p, &ListHandlers::click, found)) return;
  if (!found) {
    lblHints->setText(NoCityHint(p.place->currentText()));
    coordinates_->Write(p.latitude, QStringLiteral("000:00"));
    coordinates_->Write(p.longitude, QStringLiteral("000:00"));
    p.ns->setText(QStringLiteral("N"));
    p.ew->setText(QStringLiteral("E"));
    coordinates_->Emptied(p.place);
    return;
  }
  lblHints->setText(CityHint(found->name));
  WritePlace(p, *found);
  ShowPlaceCountry(p, *found, single);
  // The place's own difference: a country may span several zones.
  coordinates_->Write(p.gmt, found->zone);
  coordinates_->Given(p.place);
}

void frmLogin::PlaceEnter(const PersonControls& p, bool single) {
  std::optional<Atlas::Place> found;
  if (!LookUpPlace(p, &ListHandlers::enter, found) || !found) return;
  SetListText(p.place, found->name);
  WritePlace(p, *found);
  ShowPlaceCountry(p, *found, single);
  // A partner's country box looks nothing up: the place's own difference, as a pick writes it,
  // rather than the one a place before left there. The single frame's country look-up wrote
  // the country's.
  if (!single) coordinates_->Write(p.gmt, found->zone);
  coordinates_->Given(p.place);
}

void frmLogin::cmbCity_Change() { PlaceTyped(Single()); }
void frmLogin::cmbCity_Click() { PlacePicked(Single(), true); }
void frmLogin::cmbCity_Enter() { PlaceEnter(Single(), true); }

// ---- Countries ----

void frmLogin::cmbCountry_Change() {
  const QString text = cmbCountry->currentText();
  // A box emptied to type another name names no country: the zone shown stays.
  if (text.contains(u'[') || text.trimmed().isEmpty()) return;
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(cmbCountry, &ListHandlers::change, found)) return;
  if (!found) {
    lblHints->setText(NoCountryHint(text));
    coordinates_->Write(txtGMT, QStringLiteral("+00.00"));
    return;
  }
  lblHints->setText(CountryHint(found->name));
  coordinates_->Write(txtGMT, GmtOr(found->zone, QStringLiteral("+00.00")));
}

bool frmLogin::LookUpCountry(QComboBox* box, Handler ListHandlers::*which, std::optional<Atlas::Country>& found) {
  return LookedUp(box, which, [&] {
    Atlas* atlas = OpenAtlas();
    if (!atlas) return;
    if (const qint64 entry = EntryShown(box); entry != 0) {
      found = atlas->CountryAt(entry);
    } else {
      found = CountryShown(*atlas, box);
    }
    if (!found) found = atlas->CountryBeginningWith(box->currentText());
  });
}

void frmLogin::cmbCountry_Click() {
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(cmbCountry, &ListHandlers::click, found)) return;
  if (found) coordinates_->Write(txtGMT, GmtOr(found->zone, QStringLiteral("-00.00")));
  Keep(cmbCountry, found ? found->key : 0);
  FillCityList(found ? found->key : 0, cmbCity);
}

void frmLogin::cmbCountry_Enter() {
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(cmbCountry, &ListHandlers::enter, found)) return;
  if (found) {
    SetListText(cmbCountry, found->name);
    coordinates_->Write(txtGMT, GmtOr(found->zone, QStringLiteral("+00.00")));
  }
  Keep(cmbCountry, found ? found->key : 0);
  FillCityList(found ? found->key : 0, cmbCity);
}

// ---- The couple ----

void frmLogin::PartnerNameTyped(QComboBox* list) {
  const Database* db = Store();
  if (!db) return;
  const QString text = list->currentText();
  nameShown_[list] = text;
  std::optional<Recordset> found;
  if (!LookedUp(list, &ListHandlers::change, [&] { found = EntryLookups::PersonsBeginningWith(*db, text); })) return;
  lblHints->setText(found->Eof() ? NoPersonHint(text) : PersonHint(found->Text(QStringLiteral("Name"))));
}

void frmLogin::PartnerNameEnter(QComboBox* list, void (frmLogin::*show)()) {
  const Database* db = Store();
  if (!db) return;
  std::optional<Recordset> found;
  if (!LookedUp(list, &ListHandlers::enter,
                [&] { found = EntryLookups::PersonsBeginningWith(*db, list->currentText()); })) {
    return;
  }
  if (found->Eof()) return;
  // The name completed is not yet the person shown: a load that fails leaves what was typed.
  const QString typed = nameShown_.value(list);
  SetListText(list, found->Text(QStringLiteral("Name")));
  nameShown_[list] = typed;
  (this->*show)();
}

void frmLogin::ShowPartner(const PersonControls& p) {
  const Database* db = Store();
  if (!db) return;
  // A record of its own: the couple's charts are made afresh by Generate and may not exist.
  clsPerson person;
  int found = 0;
  const QString picked = p.name->currentText();
  if (!LookedUp(p.name, &ListHandlers::click, [&] { found = person.FindPerson(picked, *db); })) {
    PickNotMade(p.name, picked);
    return;
  }
  if (!found) return;
  nameShown_[p.name] = picked;
  const bool boy = p.name == cmbBoyName;
  p.date->setText(person.Day() + u'/' + person.Month() + u'/' +
                  QStringLiteral("%1").arg(person.YearValue(), 4, 10, QLatin1Char('0')));
  p.time->setText(person.GetBirthTime());
  SelectStoredHalf(p.time, person.AMPMValue(), boy ? &frmLogin::SelectBoyAMPM : &frmLogin::SelectGalAMPM);
  SetListText(p.place, person.PLOB());
  coordinates_->Write(p.latitude, EntryRules::CoordinateText(person.LatDegValue(), person.LatMTValue()));
  p.ns->setText(person.TextNS());
  coordinates_->Write(p.longitude, EntryRules::CoordinateText(person.LongDegValue(), person.LongMTValue()));
  p.ew->setText(person.TextEW());
  p.country->setEditText(person.Country());
  coordinates_->Write(p.gmt, person.GMTDIFF());
  coordinates_->Given(p.place);
  if (person.TimeCorrInde() != 0) {
    SelectTimeCorrection(p.timeCorrList, CorrectionEntry(person.TimeCorrInde()));
    p.timeCorr->setText(person.TimeCorr());
  } else {
    p.timeCorr->setText(QStringLiteral("-00.00"));
    SelectTimeCorrection(p.timeCorrList, 0);
  }
}

void frmLogin::ShowBoyPerson() { ShowPartner(Boy()); }
void frmLogin::ShowGirlPerson() { ShowPartner(Gal()); }

void frmLogin::cmbBoyName_Change() { PartnerNameTyped(cmbBoyName); }
void frmLogin::cmbBoyName_Click() { ShowBoyPerson(); }
void frmLogin::cmbBoyName_Enter() { PartnerNameEnter(cmbBoyName, &frmLogin::ShowBoyPerson); }
void frmLogin::cmbGalName_Change() { PartnerNameTyped(cmbGalName); }
void frmLogin::cmbGalName_Click() { ShowGirlPerson(); }
void frmLogin::cmbGalName_Enter() { PartnerNameEnter(cmbGalName, &frmLogin::ShowGirlPerson); }

void frmLogin::cmbBoyPlace_Change() { PlaceTyped(Boy()); }
void frmLogin::cmbBoyPlace_Click() { PlacePicked(Boy(), false); }
void frmLogin::cmbBoyPlace_Enter() { PlaceEnter(Boy(), false); }
void frmLogin::cmbGalPlace_Change() { PlaceTyped(Gal()); }
void frmLogin::cmbGalPlace_Click() { PlacePicked(Gal(), false); }
void frmLogin::cmbGalPlace_Enter() { PlaceEnter(Gal(), false); }

void frmLogin::PartnerCountryPicked(const PersonControls& p) {
  const QString text = p.country->currentText();
  std::optional<Atlas::Country> found;
  if (!LookUpCountry(p.country, &ListHandlers::click, found)) return;
  if (!found) {
    lblHints->setText(NoCountryHint(text));
    coordinates_->Write(p.gmt, QStringLiteral("+00.00"));
  } else {
    lblHints->setText(CountryHint(found->name));
    coordinates_->Write(p.gmt, GmtOr(found->zone, QStringLiteral("+00.00")));
  }
  Keep(p.country, found ? found->key : 0);
  FillCityList(found ? found->key : 0, p.place);
}

void frmLogin::cmbBoyCountry_Click() { PartnerCountryPicked(Boy()); }
void frmLogin::cmbGalCountry_Click() { PartnerCountryPicked(Gal()); }
