// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups: the person, place and country lists of both frames, what
// typing, picking and Enter in them fill in, and the hints they leave.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/person.h"
#include "entry/PersonNameModel.h"
#include "entry/PlaceColumn.h"
#include "entry/WriteWhenFree.h"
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

// The stored degrees in the three digits the coordinate fields expect.
QString Degrees(const QString& stored) { return stored.rightJustified(3, QLatin1Char('0')); }

// A stored correction entry as an entry of the list: 0 to 4, else none chosen.
int CorrectionEntry(int stored) { return stored >= 0 && stored <= 4 ? stored : -1; }

void Empty(QComboBox* list) {
  list->clear();
  list->clearEditText();
}

using Entry = PlaceColumn::ListEntry;

// The entries of the country lists, in the atlas's order.
QList<Entry> CountryEntries(Atlas& atlas) {
  QList<Entry> entries;
  for (const Atlas::Country& country : atlas.Countries()) entries.append({country.name, country.key});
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

// A pick or Enter that met the held file, dropped because the user changed its frame since.
QString PickDroppedHint(const QString& file, const QString& picked) {
  return QStringLiteral("Another program was using %1 when '%2' was chosen, so it was not filled in. You have changed "
                        "the entry since, so it is left as you made it: please pick '%2' again if you want it.")
      .arg(file, picked);
}

// What was typed into a box while the file was held, left unlooked-up because the user changed
// the entry since or typed into another box of the same part of it.
QString TypedDroppedHint(const QString& file, const QString& typed, const QString& box) {
  return QStringLiteral("Another program was using %1 when '%2' was typed into the %3 box, so it was not looked up. "
                        "You have changed the entry since, so it is left as you made it: press Enter in the %3 box "
                        "to look up '%2'.")
      .arg(file, typed, box);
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
  // The place lists' drop-downs, as they open.
  for (QComboBox* list : {cmbCity, cmbBoyPlace, cmbGalPlace}) list->view()->parentWidget()->installEventFilter(this);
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

bool frmLogin::ColumnLookUp(QComboBox* list, int handler, const std::function<void(Atlas&)>& step) {
  static constexpr Handler ListHandlers::*kWhich[] = {&ListHandlers::change, &ListHandlers::click, &ListHandlers::enter};
  return LookedUp(list, handler >= 0 && handler < 3 ? kWhich[handler] : nullptr, [&] {
    if (Atlas* atlas = OpenAtlas()) step(*atlas);
  });
}

PlaceColumn* frmLogin::ColumnOf(const PersonControls& p) const {
  return p.place == cmbBoyPlace ? columns_[1] : p.place == cmbGalPlace ? columns_[2] : columns_[0];
}

frmLogin::PersonControls frmLogin::FrameOf(const QComboBox* list) {
  for (const PersonControls& p : {Boy(), Gal()}) {
    if (list == p.name || list == p.place || list == p.country) return p;
  }
  return Single();
}

QStringList frmLogin::ShownOf(const PersonControls& p) {
  QStringList shown = {p.name->currentText(), p.date->text(), p.time->text(), p.timeCorr->text(),
                       QString::number(p.timeCorrList->currentIndex()), QString::number((*p.ampm)[0]->isChecked())};
  if (p.sex) shown << QString::number((*p.sex)[0]->isChecked());
  return shown + ColumnOf(p)->Shown();
}

bool frmLogin::Guarded(const QString& title, const QString& lead, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    // A write waiting for the file tries again later; the words are for when it gives up.
    if (HoldMet(error)) throw WriteWhenFree::Held{title, lead + u'\n' + DatabaseErrorText(error)};
    // The command's words tell what the file met: the look-ups' need no box of their own.
    lookUpFailure_.ToldByCommand();
    ShowFailure(title, lead + u'\n' + DatabaseErrorText(error));
  }
  return false;
}

bool frmLogin::HoldMet(const std::runtime_error& error) const {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  return heldWrite_->Trying() && database && !database->FileMoved() &&
         (database->Kind() == DatabaseError::Cause::Busy || database->Kind() == DatabaseError::Cause::Locked);
}

void frmLogin::LookUpsFollow() { heldLookups_->RunKeptNow(); }

bool frmLogin::LookUpGuarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::runtime_error& error) {
    // A box here would open under the user's fingers and take the keys typed after the first.
    const QString words = DatabaseErrorText(error);
    lookUpFailure_.Met(words);
    lblHints->setText(kReadLead + u' ' + words);
    return false;
  }
  return true;
}

void frmLogin::TellLookUpFailure(const QString& words) { ShowFailure(kReadFailure, kReadLead + u'\n' + words); }

bool frmLogin::LookedUp(QComboBox* list, Handler ListHandlers::*which, const std::function<void()>& step) {
  const Database* db = Store();
  if (!db) return false;
  // Tried again for the list's handler, after the next look-up that goes through or as the
  // window comes back, but only over the frame as it was: once the user typed or picked there,
  // it would go over that, and a pick or Enter is left to be made again.
  HeldFileLookup::Kept kept;
  kept.origin = list->objectName() + (which == &ListHandlers::change  ? QStringLiteral(".change")
                                      : which == &ListHandlers::click ? QStringLiteral(".click")
                                      : which == &ListHandlers::enter ? QStringLiteral(".enter")
                                                                      : QStringLiteral(".read"));
  if (which) {
    kept.retry = [this, list = QPointer<QComboBox>(list), which] {
      if (!list) return;
      const Handler handler = lookups_.value(list).*which;
      if (!handler) return;
      // Made once the user has gone to another mode, the look-up fills its own frame, but its
      // words are not written over the frame shown, where they would speak of boxes not there.
      if (fraPersons->currentWidget()->isAncestorOf(list)) {
        (this->*handler)();
        return;
      }
      const QString shown = lblHints->text();
      (this->*handler)();
      const Database* db = Store();
      const bool held = db && lblHints->text() == HeldFileHint(QFileInfo(db->Path()).fileName());
      // The hint of the hold goes once the file is free, as a look-up in the frame shown takes it.
      if (!held) lblHints->setText(db && shown == HeldFileHint(QFileInfo(db->Path()).fileName()) ? QString() : shown);
    };
  }
  const PersonControls frame = FrameOf(list);
  kept.state = [this, frame] { return ShownOf(frame); };
  if (which && which != &ListHandlers::change) {
    kept.dropped = [this, picked = list->currentText()] {
      if (const Database* db = Store()) {
        lblHints->setText(PickDroppedHint(QFileInfo(db->Path()).fileName(), picked));
        WordStays();
      }
    };
  } else if (which) {
    const QString box = list == frame.name ? QStringLiteral("Name") : list == frame.place ? QStringLiteral("Place")
                                                                                          : QStringLiteral("Country");
    kept.dropped = [this, list = QPointer<QComboBox>(list), box, typed = list->currentText(), slot = LookUpSlot(list)] {
      // A pick or Enter in the same box took its place: that one looks up what the box shows.
      if (!list || heldLookups_->OriginOf(slot).startsWith(list->objectName() + u'.')) return;
      if (const Database* db = Store()) {
        lblHints->setText(TypedDroppedHint(QFileInfo(db->Path()).fileName(), typed, box));
        WordStays();
      }
    };
  }
  bool done = false;
  LookUpGuarded([&] { done = heldLookups_->Run(*db, LookUpSlot(list), std::move(kept), step); });
  if (done) lookUpFailure_.Passed();
  return done;
}

int frmLogin::LookUpSlot(const QComboBox* list) {
  const PersonControls p = FrameOf(list);
  const int frame = p.name == cmbBoyName ? 1 : p.name == cmbGalName ? 2 : 0;
  return 2 * frame + (list == p.name ? 0 : 1);
}

bool frmLogin::Filled(HeldFill fill, std::function<void()> again, const std::function<void()>& step) {
  const Database* db = Store();
  if (!db) return false;
  bool done = false;
  // Each fill keeps what was typed meanwhile by itself, so it always runs again.
  HeldFileLookup::Kept kept{[this, again = std::move(again)] {
                              again();
                              FillsDone();
                            },
                            nullptr, nullptr, QString()};
  if (!LookUpGuarded([&] { done = heldLookups_->Run(*db, SlotOf(fill), std::move(kept), step); })) return false;
  if (done) {
    heldLookups_->Forget(SlotOf(fill));
    lookUpFailure_.Passed();
  }
  return done;
}

bool frmLogin::FillHeld(HeldFill fill) const { return heldLookups_->Holds(SlotOf(fill)); }

void frmLogin::FillsDone() {
  // The hint of the hold goes with the last fill that met it; any other hint is the user's.
  for (int slot = SlotOf(HeldFill::Persons); slot <= SlotOf(HeldFill::FirstPersons); ++slot) {
    if (heldLookups_->Holds(slot)) return;
  }
  const Database* db = Store();
  if (db && lblHints->text() == HeldFileHint(QFileInfo(db->Path()).fileName())) lblHints->clear();
}

void frmLogin::PickNotMade(QComboBox* list, const QString& picked) {
  const QString shown = nameShown_.value(list);
  // Back to no entry: the list's entry would otherwise name the person not loaded.
  list->setCurrentIndex(-1);
  list->setEditText(shown);
  if (!heldLookups_->Holds(LookUpSlot(list))) return;
  // Repeated unasked at the next key or activation, the pick would load a person the user may
  // no longer want by then; the screen's own fills that met the hold still follow.
  heldLookups_->Forget(LookUpSlot(list));
  lblHints->setText(PickHeldHint(QFileInfo(Store()->Path()).fileName(), picked, shown));
  WordStays();
}

void frmLogin::ShowFailure(const QString& title, const QString& text) {
  if (!AppState::Exists()) return;
  const QString untold = lookUpFailure_.TakeUntold();
  const QString said = untold.isEmpty() ? text : text + QStringLiteral("\n\n") + kReadLead + u' ' + untold;
  AppState::Current().Messages().Show({title, said, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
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
      ColumnOf(FrameOf(list))->ListEmptied();
    }
    return;
  }
  for (QComboBox* list : lists) {
    if (!untouched) {
      FillCityList(home, list);
      continue;
    }
    // A country chosen while the file was held has filled its own places since.
    PlaceColumn* column = ColumnOf(FrameOf(list));
    if (column->ListCountry()) continue;
    column->ListFilled(home);
    FillCityList(home, list, fields.value(list));
  }
}

QStringList frmLogin::PlaceFields(QComboBox* list) { return ColumnOf(FrameOf(list))->Shown(); }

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
    for (PlaceColumn* column : columns_) column->BelongToShown();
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
    if (read) PlaceColumn::FillEntries(list, entries);
    if (again) list->setEditText(typed);
  }
}

void frmLogin::FillCityList(qint64 country, QComboBox* list, const std::optional<QStringList>& untouched) {
  PlaceColumn* column = ColumnOf(FrameOf(list));
  if (untouched) {
    // A country chosen since has filled the list with its own places.
    if (column->ListCountry() != country) return;
  } else {
    // The coordinates stay those of the place the list showed, which its box no longer names,
    // until its first place fills them.
    Empty(list);
    column->ListFilled(country);
  }
  // The place's fields as they were when the file was first found held: once it is free, the
  // first place is picked only if the user typed none of them meanwhile.
  const QStringList fields = untouched ? *untouched : PlaceFields(list);
  const HeldFill fill = list == cmbBoyPlace ? HeldFill::BoyPlace : list == cmbGalPlace ? HeldFill::GalPlace : HeldFill::City;
  QList<Entry> entries;
  std::optional<qint64> first;
  if (!Filled(fill, [this, country, list, fields] { FillCityList(country, list, fields); }, [&] {
        Atlas* atlas = OpenAtlas();
        if (!atlas) return;
        entries = PlaceColumn::PlaceEntries(*atlas, country);
        first = atlas->FirstPlaceOf(country);
      })) {
    return;
  }
  const QString typed = list->currentText();
  const bool typedSince = untouched && PlaceFields(list) != fields;
  if (untouched) Empty(list);
  if (!entries.isEmpty()) PlaceColumn::FillEntries(list, entries);
  if (typedSince) {
    list->setEditText(typed);
    return;
  }
  // The list reads by name, but the country stands for the place the atlas puts first, its
  // most populous: India is Mumbai, not the first name in the alphabet.
  if (first) {
    const auto at =
        std::find_if(entries.cbegin(), entries.cend(), [&first](const Entry& e) { return e.key == *first; });
    if (at != entries.cend()) SelectListEntry(list, static_cast<int>(at - entries.cbegin()));
  }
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
        for (QComboBox* list : places) {
          cities << PlaceColumn::PlaceEntries(*atlas, ColumnOf(FrameOf(list))->ListCountry().value_or(0));
        }
      }) ||
      cities.size() != places.size()) {
    return;
  }
  // Filled anew without running a handler: the fields beside keep what they show, and each box
  // the row it stands for.
  for (QComboBox* list : {cmbCountry, cmbBoyCountry, cmbGalCountry}) PlaceColumn::Refill(list, countries);
  for (qsizetype i = 0; i < places.size(); ++i) PlaceColumn::Refill(places[i], cities[i]);
}

void frmLogin::CountryRenamed(const QString& from, const QString& to) {
  const QString folded = NameRule::PlaceFolded(from);
  const auto renamed = [&folded](const QString& name) { return NameRule::PlaceFolded(name) == folded; };
  for (PlaceColumn* column : columns_) {
    // The box still stands for the row it was given, now under its new name.
    column->CountryRenamed(from, to, lblHints->text());
    if (renamed(column->Box().country->currentText())) column->Box().country->setEditText(to);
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
    if (!FillHeld(HeldFill::FirstPersons) && cmbPerson->count() > 0) SelectListEntry(cmbPerson, 0);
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
    // The rows found before belong to another text: Enter may not load them.
    personCursor_.reset();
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
  // The rows are those found for the text shown: a name that no longer begins with it was
  // found for another text, and is not loaded over the fields. It begins with it as the
  // look-up found it, folded: "Hans Gros" typed is the start of "Hans Groß" whose "ß" folds to
  // two letters, though no start of the name as written is "Hans Gros".
  personCursor_->MoveFirst();
  if (personCursor_->Eof() || !NameRule::Folded(personCursor_->Text(QStringLiteral("Name")))
                                   .startsWith(NameRule::Folded(cmbPerson->currentText()))) {
    return;
  }
  // The name completed in full, and its person loaded whatever the fields hold.
  cmbPerson->setEditText(personCursor_->Text(QStringLiteral("Name")));
  PersonLookup(false);
}

void frmLogin::ShowPersonRow() {
  if (!personCursor_) return;
  Recordset& row = *personCursor_;
  row.MoveFirst();
  if (row.Eof()) return;
  // Run at a key as often as at a pick: a failure is a look-up's.
  LookUpGuarded([&] {
    auto text = [&row](const char* column) { return row.Text(QString::fromLatin1(column)); };
    auto two = [&text](const char* column) { return Functions::PadTwoDigits(text(column)); };
    txtBDate->setText(two("Day") + u'/' + two("Month") + u'/' + two("Year"));
    txtBTime->setText(two("Hour") + u'.' + two("Minutes"));
    columns_[0]->ShowStored({text("City"), text("Country"), Degrees(text("LatDeg")) + u':' + two("LatMT"),
                             text("TextNS"), Degrees(text("LongDeg")) + u':' + two("LongMT"), text("TextEW"),
                             text("GMTDIFF")});
    optMF[row.Field(QStringLiteral("Sex")).toInt() == 1 ? 0 : 1]->setChecked(true);
    SelectStoredHalf(txtBTime, row.Field(QStringLiteral("AMPM")).toInt(), &frmLogin::SelectAMPM);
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

// ---- Places and countries ----

void frmLogin::cmbCity_Change() { columns_[0]->PlaceTyped(); }
void frmLogin::cmbCity_Click() { columns_[0]->PlacePicked(); }
void frmLogin::cmbCity_Enter() { columns_[0]->PlaceEnter(); }
void frmLogin::cmbCountry_Change() { columns_[0]->CountryTyped(); }
void frmLogin::cmbCountry_Click() { columns_[0]->CountryPicked(); }
void frmLogin::cmbCountry_Enter() { columns_[0]->CountryEnter(); }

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
  ColumnOf(p)->ShowStored({person.PLOB(), person.Country(),
                           EntryRules::CoordinateText(person.LatDegValue(), person.LatMTValue()), person.TextNS(),
                           EntryRules::CoordinateText(person.LongDegValue(), person.LongMTValue()), person.TextEW(),
                           person.GMTDIFF()});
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

void frmLogin::cmbBoyPlace_Change() { columns_[1]->PlaceTyped(); }
void frmLogin::cmbBoyPlace_Click() { columns_[1]->PlacePicked(); }
void frmLogin::cmbBoyPlace_Enter() { columns_[1]->PlaceEnter(); }
void frmLogin::cmbGalPlace_Change() { columns_[2]->PlaceTyped(); }
void frmLogin::cmbGalPlace_Click() { columns_[2]->PlacePicked(); }
void frmLogin::cmbGalPlace_Enter() { columns_[2]->PlaceEnter(); }
void frmLogin::cmbBoyCountry_Click() { columns_[1]->CountryPicked(); }
void frmLogin::cmbGalCountry_Click() { columns_[2]->CountryPicked(); }
