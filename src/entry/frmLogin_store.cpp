// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's person toolbar: saving and deleting persons, saving a place as a city,
// and the exchange files.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/SideLetter.h"
#include "entry/FileDialogs.h"
#include "entry/PlaceColumn.h"
#include "entry/WriteWhenFree.h"
#include "entry/frmLogin.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "persons/PersonExchange.h"
#include "persons/PersonStore.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "shell/ToolbarIcons.h"
#include "state/AppState.h"

namespace {

const QString kPersonFilter = QStringLiteral("Person Details (*.ZVP *.zvp)");
const QString kListFilter = QStringLiteral("ZVQ Database (*.ZVQ *.zvq)");

// "Ann is stored with another birth time and time correction. Replace it?"
QString ReplaceQuestion(const QString& name, QStringList differ) {
  const QString last = differ.takeLast();
  const QString what = differ.isEmpty() ? last : differ.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  return QStringLiteral("%1 is stored with another %2. Replace it?").arg(name, what);
}

// The busy pointer while it lives, or until a window the user may click takes over.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { Release(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  void Release() {
    if (busy_) QApplication::restoreOverrideCursor();
    busy_ = false;
  }

 private:
  bool busy_ = true;
};

// The progress window of a long exchange with a file, made when the persons are counted and
// there are enough of them to take seconds; a short one shows only the busy pointer. Called
// as the exchange's progress callback: the window is drawn, and a click on Cancel reaches it,
// between two pages of persons; being window-modal, it keeps every other click away from the
// windows the exchange works for.
class ExchangeProgress {
 public:
  ExchangeProgress(QWidget* parent, QString title, QString objectName, std::function<QString(qint64)> label,
                   BusyPointer& busy)
      : parent_(parent),
        title_(std::move(title)),
        objectName_(std::move(objectName)),
        label_(std::move(label)),
        busy_(busy) {}

  bool operator()(qint64 done, qint64 total) {
    if (total <= PersonExchange::kProgressFromRows) return true;
    if (!dialog_) {
      dialog_ = std::make_unique<QProgressDialog>(label_(total), QStringLiteral("Cancel"), 0, static_cast<int>(total),
                                                  parent_);
      dialog_->setObjectName(objectName_);
      dialog_->setWindowTitle(title_);
      dialog_->setWindowModality(Qt::WindowModal);
      dialog_->setMinimumDuration(0);
      dialog_->setAutoClose(false);
      dialog_->setAutoReset(false);
      busy_.Release();
    }
    dialog_->setValue(static_cast<int>(std::min(done, total)));
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
  }

 private:
  QWidget* parent_;
  QString title_;
  QString objectName_;
  std::function<QString(qint64)> label_;
  BusyPointer& busy_;
  std::unique_ptr<QProgressDialog> dialog_;
};

// "1 person", "303 persons".
QString PersonCount(qint64 count) {
  return count == 1 ? QStringLiteral("1 person") : QStringLiteral("%1 persons").arg(count);
}

}  // namespace

void frmLogin::BuildPersonToolbar() {
  tbTools = new QToolBar;
  tbTools->setObjectName(QStringLiteral("tbTools"));
  tbTools->setIconSize(QSize(22, 22));
  tbTools->setToolButtonStyle(Qt::ToolButtonIconOnly);
  tbTools->setFloatable(false);
  tbTools->setMovable(false);
  struct Button {
    const char* key;
    const char* icon;
    const char* tip;
  };
  // Two separators make three groups: the database, one person's file, a list's file.
  const Button buttons[] = {{"Save", "PersonSave", "Save Person To Database"},
                            {"Delete", "PersonDelete", "Delete Person From Database"},
                            {nullptr, nullptr, nullptr},
                            {"SaveFile", "PersonToFile", "Save Person To File"},
                            {"GetFile", "PersonFromFile", "Get Person From File"},
                            {nullptr, nullptr, nullptr},
                            {"SaveDB", "PersonsToFile", "Save Database To File"},
                            {"GetDB", "PersonsFromFile", "Merge Database From File"}};
  for (const Button& b : buttons) {
    if (!b.key) {
      tbTools->addSeparator();
      continue;
    }
    QAction* action = tbTools->addAction(ToolbarIcon(QString::fromLatin1(b.icon)), QString::fromLatin1(b.tip));
    action->setObjectName(QString::fromLatin1(b.key));
    action->setData(QString::fromLatin1(b.key));
    action->setToolTip(QString::fromLatin1(b.tip));
  }
  connect(tbTools, &QToolBar::actionTriggered, this, [this](QAction* action) {
    // A click moves the focus on before it presses: a field that refused its value as it was
    // left stops the command, which would otherwise warn of the same value again.
    if (!refusal_) tbTools_ButtonClick(action->data().toString());
  });
}

FileDialogs& frmLogin::Files() {
  if (n_.files) return *n_.files;
  if (!ownFiles_) ownFiles_ = std::make_unique<QtFileDialogs>();
  return *ownFiles_;
}

void frmLogin::tbTools_ButtonClick(const QString& key) {
  if (key == QLatin1String("Save")) {
    SavePerson();
  } else if (key == QLatin1String("Delete")) {
    DeletePerson();
  } else if (key == QLatin1String("SaveFile")) {
    ExportPerson();
  } else if (key == QLatin1String("GetFile")) {
    MergeDB(false);
  } else if (key == QLatin1String("SaveDB")) {
    ExportPersonTable();
  } else if (key == QLatin1String("GetDB")) {
    MergeDB(true);
  }
}

// ---- The person store ----

void frmLogin::SavePerson() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!Store()) return;
  LookUpsFollow();
  const QString name = cmbPerson->currentText();
  const QString title = QStringLiteral("Person Not Saved");
  if (!PersonKeepable(title)) return;
  const QString lead = QStringLiteral("The person could not be saved.");
  // The person as the fields show it at the click is the one stored: what is typed while the
  // write waits for the file is the user's next entry.
  QVariantList row;
  if (!Guarded(title, lead, [&] { row = PersonStore::PersonRow(EntryOf(Single(), true)); })) return;
  // The stored row the user agreed to replace: asked once, unless another program changes it.
  auto agreed = std::make_shared<std::optional<QVariantList>>();
  WriteWhenFileFree(QStringLiteral("the person is saved"), [this, name, title, lead, row, agreed] {
    const Database* db = Store();
    if (!db) return;
    std::optional<QVariantList> stored;
    if (!Guarded(title, lead, [&] { stored = PersonStore::StoredPerson(*db, name); })) return;
    // The same name with another birth is most often Cast for Now over a loaded person, or
    // a namesake: the stored birth is replaced only when the user says so.
    // The question names what differs: a time correction alone is no other birth date or place.
    const QStringList differ = stored ? PersonStore::BirthDifferences(*stored, row) : QStringList();
    if (!differ.isEmpty() && *agreed != stored) {
      if (!Confirm(QStringLiteral("Replace Person"), ReplaceQuestion(name.trimmed(), differ))) return;
      *agreed = stored;
    }
    if (!Guarded(title, lead, [&] { PersonStore::SavePerson(*db, row); })) return;
    // After a wait the name boxes keep what was typed meanwhile.
    const bool waited = heldWrite_->Waited();
    FillPersonLists(waited);
    // The name shown again and looked up as typed, over the fields as they stand: they are the
    // person just stored, and what the user typed in them stays the user's (a place Save after
    // it keeps the values typed for a listed place).
    if (!waited || cmbPerson->currentText() == name) {
      fieldsEdited_ = true;
      SetListText(cmbPerson, name);
      fieldsEdited_ = false;
    }
    PostHint(117);
    WordStays();
  });
}

void frmLogin::WriteWhenFileFree(const QString& saved, std::function<void()> write) {
  const Database* db = Store();
  if (!db) return;
  waitHint_ = QStringLiteral(
                  "Another program is using %1 just now: %2 as soon as the file is free. The program waits up to "
                  "%3 seconds and tells you if the file stays held. You can go on typing meanwhile.")
                  .arg(QFileInfo(db->Path()).fileName(), saved)
                  .arg(Database::kWaitMs / 1000);
  heldWrite_->Run(std::move(write));
}

void frmLogin::WriteWaits(bool waiting) {
  QList<QAction*> writes;
  for (QAction* action : tbTools->actions()) {
    const QString key = action->data().toString();
    // Save Database To File only reads, but waits for the file as the writes do.
    if (key == QLatin1String("Save") || key == QLatin1String("Delete") || key == QLatin1String("GetFile") ||
        key == QLatin1String("SaveDB") || key == QLatin1String("GetDB")) {
      writes << action;
    }
  }
  if (waiting) {
    // The command's answer comes with the write's end: its run tells nothing of its own.
    lookUpFailure_.ToldByCommand();
    // A key queued for a button of a write (Space on the place Save just clicked) presses
    // nothing while the write waits, nor lands in the box the keyboard would move on to as the
    // button is disabled: the screen itself holds the keyboard until the wait is over.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == cmdAdHorCity || focus->parentWidget() == tbTools)) {
      focusBeforeWait_ = focus;
      setFocus(Qt::OtherFocusReason);
      focusDuringWait_ = QApplication::focusWidget();
    }
    for (QAction* action : writes) action->setEnabled(false);
    cmdAdHorCity->setEnabled(false);
    lblHints->setText(waitHint_);
    WordStays();
    return;
  }
  for (QAction* action : writes) action->setEnabled(true);
  cmdAdHorCity->setEnabled(true);
  if (focusBeforeWait_ && focusDuringWait_ && QApplication::focusWidget() == focusDuringWait_) {
    focusBeforeWait_->setFocus(Qt::OtherFocusReason);
  }
  focusBeforeWait_ = nullptr;
  focusDuringWait_ = nullptr;
  if (lblHints->text() == waitHint_) lblHints->clear();
}

bool frmLogin::PersonKeepable(const QString& title) {
  // The boxes take a longer paste whole, so that nothing is cut unseen; the store refuses it
  // here, by the length every path that stores or writes a person holds it to.
  if (const std::optional<QString> why =
          PersonStore::Refusal(cmbPerson->currentText(), Single().place->currentText(), Single().country->currentText())) {
    ShowFailure(title, *why);
    return false;
  }
  // A person is kept with the country of the birth, as a place is.
  if (cmbCountry->currentText().trimmed().isEmpty()) {
    ShowFailure(title, QStringLiteral("No country is given, so the person was not saved. Please choose the country of "
                                      "birth from the Country list first."));
    cmbCountry->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // A birth Generate would refuse is never stored nor written to a file: a person kept can
  // always be cast.
  return BirthsPass({Single()}, title);
}

void frmLogin::DeletePerson() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!Store()) return;
  const QString name = cmbPerson->currentText().trimmed();
  const QString title = QStringLiteral("Person Not Deleted");
  const QString lead = QStringLiteral("The person could not be deleted.");
  // Asked once, however long the file is held.
  auto agreed = std::make_shared<bool>(false);
  WriteWhenFileFree(QStringLiteral("the person is deleted"), [this, name, title, lead, agreed] {
    const Database* db = Store();
    if (!db) return;
    std::optional<QVariantList> stored;
    if (!Guarded(title, lead, [&] { stored = PersonStore::StoredPerson(*db, name); })) return;
    // A name that is not stored: nothing to ask and nothing to do.
    if (!stored) return;
    if (!*agreed) {
      if (!Confirm(QStringLiteral("Delete Person"), QStringLiteral("Delete %1 from the database?").arg(name))) return;
      *agreed = true;
    }
    bool deleted = false;
    if (!Guarded(title, lead, [&] { deleted = PersonStore::DeletePerson(*db, name); })) return;
    if (!deleted) return;
    // After a wait the name boxes keep what was typed meanwhile.
    FillPersonLists(heldWrite_->Waited());
    PostHint(118);
    WordStays();
  });
}

bool frmLogin::Confirm(const QString& title, const QString& question) {
  bool yes = false;
  heldWrite_->Aside([&] {
    yes = AppState::Current().Messages().Show({title, question, MessageSink::Icon::Question,
                                               MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
  });
  return yes;
}

void frmLogin::cmdAdHorCity_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  LookUpsFollow();
  // The place as the boxes show it at the click is the one saved: changed while the write
  // waits for the file, it is left for the user to save again.
  const QStringList clicked = columns_[0]->Shown();
  WriteWhenFileFree(QStringLiteral("the place is saved"), [this, clicked] {
    if (columns_[0]->Shown() != clicked) {
      lblHints->setText(QStringLiteral("The place was not saved: its boxes were changed while the program waited for "
                                       "another program to finish with the data file. Press Save beside the place "
                                       "to save it as it now stands."));
      WordStays();
      return;
    }
    SaveShownPlace();
  });
}

void frmLogin::SaveShownPlace() {
  const QString title = QStringLiteral("Place Not Saved");
  const QString lead = QStringLiteral("The place could not be saved.");
  // Refused under the Save's own title, as its other refusals are: the place was not saved.
  Atlas* atlas = nullptr;
  if (!Guarded(title, lead, [&] { atlas = OpenAtlas(); }) || !atlas) return;
  // The rows the boxes stand for: the place picked or found is the row written, under its
  // stored spelling, and the country picked is that row whatever another program renamed it
  // to since. A name that is no listed place is added; the atlas judges the name, the
  // coordinates, the zone and the country by the rules every window uses.
  qint64 country = 0;
  QString countryName;
  Atlas::Chosen place;
  std::optional<Atlas::Place> listed;
  if (!Guarded(title, lead, [&] {
        PlaceColumn& column = *columns_[0];
        const std::optional<Atlas::Country> shown = column.CountryShown(*atlas);
        country = shown ? shown->key : 0;
        if (shown) countryName = shown->name;
        if (country == 0) return;
        listed = column.PlaceShown(*atlas, column.CountryOfPlace(*atlas));
        // A row found by another of its names, or its name written loosely, is not the place
        // typed: "Gonzales" saved in Mexico is a new place, and San Felipe stays as listed.
        if (listed && !listed->otherName.isEmpty()) listed.reset();
        if (listed) place = {listed->key, listed->name, listed->countryName};
      })) {
    return;
  }
  // Which place, in which country, is told first (the atlas refuses a name or a country it
  // cannot keep); then its coordinates, which must be the ones given for it.
  if (country != 0 && !NameRule::Refusal(NameRule::Stored(cmbCity->currentText()), QStringLiteral("place")) &&
      !CoordinatesGiven(Single(), title)) {
    return;
  }
  // A listed row takes only what the user typed for it: the program's fill (a stored person's
  // values, a country's zone) never overwrites the atlas, and the row's own values written back
  // change nothing, so nothing is written.
  const Atlas::PlaceFields fields = columns_[0]->ToSave(listed, country);
  if (listed && listed->name == NameRule::Stored(fields.name) &&
      EntryRules::StoredLatitude(fields.latitude) == listed->latitude &&
      EntryRules::StoredLongitude(fields.longitude) == listed->longitude &&
      SideLetter::Same(fields.ns, listed->ns, SideLetter::Axis::NorthSouth) &&
      SideLetter::Same(fields.ew, listed->ew, SideLetter::Axis::EastWest) &&
      EntryRules::StoredZone(fields.zone) == listed->zone) {
    columns_[0]->StandFor(cmbCity, listed->key);
    columns_[0]->StandFor(cmbCountry, country);
    TellDone(QStringLiteral("%1 is listed in %2 as shown, so there was nothing to save.").arg(listed->name, countryName));
    return;
  }
  const Atlas::Written written = atlas->SavePlace(fields, Atlas::PlaceWrite::Replace, place);
  if (written.refusal) {
    using Reason = Atlas::Refused::Reason;
    const Reason reason = written.refusal->reason;
    const bool file = reason == Reason::ReadOnly || reason == Reason::Busy || reason == Reason::DiskFull ||
                      reason == Reason::Failed;
    // A write waiting for the file tries again later.
    if (reason == Reason::Busy && heldWrite_->Trying()) {
      throw WriteWhenFree::Held{written.refusal->title, lead + u'\n' + written.refusal->text};
    }
    // A failure of the file is told once, as the Save's: what the look-ups met is in these words.
    if (file) lookUpFailure_.ToldByCommand();
    ShowFailure(written.refusal->title, file ? lead + u'\n' + written.refusal->text : written.refusal->text);
    return;
  }
  columns_[0]->StandFor(cmbCity, *written.key);
  columns_[0]->StandFor(cmbCountry, country);
  // The boxes now hold the listed place's own coordinates.
  columns_[0]->BelongToShown();
  TellDone(QStringLiteral("%1 saved to the places of %2.").arg(NameRule::Stored(fields.name), countryName));
}

// ---- Exchange files ----

void frmLogin::ExportPerson() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  LookUpsFollow();
  const QString title = QStringLiteral("Person Not Saved To File");
  if (!PersonKeepable(title)) return;
  const QString target = Files().SaveFileName(
      window(), {QStringLiteral("Save Person Details To File"), kPersonFilter,
                 cmbPerson->currentText() + QStringLiteral(".ZVP"), QStringLiteral("ZVP")});
  if (target.isEmpty()) return;
  if (Guarded(QStringLiteral("Export Failed"),
              QStringLiteral("The person could not be written to %1; a file already there is unchanged.").arg(target),
              [&] {
                const QList<QVariantList> rows = {PersonStore::PersonRow(EntryOf(Single(), true))};
                PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, rows);
              })) {
    TellDone(QStringLiteral("%1 saved to %2.").arg(cmbPerson->currentText().trimmed(), QDir::toNativeSeparators(target)));
  }
}

void frmLogin::ExportPersonTable() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  const Database* db = Store();
  if (!db) return;
  const QString target = Files().SaveFileName(
      window(), {QStringLiteral("Save Database To File"), kListFilter, QStringLiteral("Untitled.ZVQ"), QStringLiteral("ZVQ")});
  if (target.isEmpty()) return;
  // The file is asked for once: the wait, if any, comes after the dialog.
  WriteWhenFileFree(QStringLiteral("the persons are saved to %1").arg(QFileInfo(target).fileName()),
                    [this, target] { ExportPersonsTo(target); });
}

void frmLogin::ExportPersonsTo(const QString& target) {
  const Database* db = Store();
  if (!db) return;
  bool written = false;
  bool held = false;
  qint64 saved = 0;
  QString failure;
  {
    BusyPointer busy;
    ExchangeProgress progress(
        window(), QStringLiteral("Save Database To File"), QStringLiteral("dlgExportProgress"),
        [&target](qint64 total) {
          return QStringLiteral("Saving %1 to %2...").arg(PersonCount(total), QFileInfo(target).fileName());
        },
        busy);
    try {
      written = PersonExchange::WritePersons(*db, PersonExchange::TemplatePath(), target,
                                             [&progress, &saved](qint64 done, qint64 total) {
                                               saved = done;
                                               return progress(done, total);
                                             });
    } catch (const std::runtime_error& error) {
      failure = DatabaseErrorText(error);
      held = HoldMet(error);
    }
  }
  const QString shown = QDir::toNativeSeparators(target);
  if (!failure.isEmpty()) {
    const QString title = QStringLiteral("Export Failed");
    const QString text =
        QStringLiteral("The persons could not be written to %1; a file already there is unchanged.\n%2").arg(shown, failure);
    // Tried again later; the words are for when the wait gives up.
    if (held) throw WriteWhenFree::Held{title, text};
    lookUpFailure_.ToldByCommand();
    ShowFailure(title, text);
  } else if (!written) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Save Stopped"),
         QStringLiteral("The save to %1 was stopped. No file was written; a file already there is unchanged.").arg(shown),
         MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  } else {
    TellDone(QStringLiteral("%1 saved to %2.").arg(PersonCount(saved), shown));
  }
}

void frmLogin::MergeDB(bool wholeDatabase) {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  const Database* db = Store();
  if (!db) return;
  const QString file = Files().OpenFileName(
      window(), wholeDatabase ? FileDialogs::Request{QStringLiteral("Merge Database"), kListFilter, {}, {}}
                              : FileDialogs::Request{QStringLiteral("Import Person Details"), kPersonFilter, {}, {}});
  if (file.isEmpty()) return;
  // The file is asked for once: the wait, if any, comes after the dialog.
  WriteWhenFileFree(
      QStringLiteral("%1 from %2")
          .arg(wholeDatabase ? QStringLiteral("the persons are imported") : QStringLiteral("the person is imported"),
               QFileInfo(file).fileName()),
      [this, wholeDatabase, file] { ImportPersonsFrom(file, wholeDatabase); });
}

void frmLogin::ImportPersonsFrom(const QString& file, bool wholeDatabase) {
  const Database* db = Store();
  if (!db) return;
  PersonExchange::MergeResult result;
  bool held = false;
  QString failure;
  {
    BusyPointer busy;
    ExchangeProgress progress(
        window(), wholeDatabase ? QStringLiteral("Merge Database") : QStringLiteral("Import Person Details"),
        QStringLiteral("dlgImportProgress"),
        [&file](qint64 total) {
          return QStringLiteral("Importing %1 from %2...").arg(PersonCount(total), QFileInfo(file).fileName());
        },
        busy);
    try {
      result = PersonExchange::Merge(*db, file, std::ref(progress));
    } catch (const std::runtime_error& error) {
      failure = DatabaseErrorText(error);
      held = HoldMet(error);
    }
  }
  if (!failure.isEmpty()) {
    const QString title = QStringLiteral("Error Occurred!");
    const QString text = failure + QStringLiteral(" \nError! Could Not Import Database.");
    // Tried again later; the words are for when the wait gives up.
    if (held) throw WriteWhenFree::Held{title, text};
    lookUpFailure_.ToldByCommand();
    ShowFailure(title, text);
    return;
  }
  if (result.cancelled) {
    AppState::Current().Messages().Show(
        {QStringLiteral("Import Stopped"),
         QStringLiteral("The import from %1 was stopped. No person was added; the stored persons are as they were.")
             .arg(QDir::toNativeSeparators(file)),
         MessageSink::Icon::Information, MessageSink::Buttons::Ok});
    return;
  }
  // After a wait the name boxes keep what was typed meanwhile.
  if (result.added > 0) FillPersonLists(heldWrite_->Waited());
  TellDone(QStringLiteral("%1 added from %2.").arg(PersonCount(result.added), QDir::toNativeSeparators(file)));
  if (result.refusedCount > 0) {
    QStringList lines = result.refused;
    if (result.refusedCount > lines.size()) {
      lines << QStringLiteral("... and %1 more.").arg(result.refusedCount - lines.size());
    }
    // The title tells what happened: the rows taken are in the person list already.
    const QString imported = result.added == 0 ? QStringLiteral("No person was imported")
                             : result.added == 1 ? QStringLiteral("1 person was imported")
                                                 : QStringLiteral("%1 persons were imported").arg(result.added);
    const QString refused = result.refusedCount == 1
                                ? QStringLiteral("1 row was refused")
                                : QStringLiteral("%1 rows were refused").arg(result.refusedCount);
    ShowFailure(result.added == 0 ? QStringLiteral("Persons Not Imported") : QStringLiteral("Some Persons Not Imported"),
                QStringLiteral("%1 from %2; %3:\n%4")
                    .arg(imported, QDir::toNativeSeparators(file), refused, lines.join(u'\n')));
  }
}
