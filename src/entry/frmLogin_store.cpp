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
#include <memory>
#include <optional>
#include <stdexcept>

#include "entry/FileDialogs.h"
#include "entry/frmLogin.h"
#include "persons/PersonExchange.h"
#include "persons/PersonStore.h"
#include "platform/MessageSink.h"
#include "shell/ToolbarIcons.h"
#include "state/AppState.h"

namespace {

const QString kPersonFilter = QStringLiteral("Person Details (*.ZVP *.zvp)");
const QString kListFilter = QStringLiteral("ZVQ Database (*.ZVQ *.zvq)");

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
  const Database* db = Store();
  if (!db) return;
  // A birth Generate would refuse is never stored: a stored person can always be cast.
  if (!EntryPasses({Single()})) return;
  const QString name = cmbPerson->currentText();
  const QString title = QStringLiteral("Person Not Saved");
  const QString lead = QStringLiteral("The person could not be saved.");
  QVariantList row;
  std::optional<QVariantList> stored;
  if (!Guarded(title, lead, [&] {
        row = PersonStore::PersonRow(EntryOf(Single(), true));
        stored = PersonStore::StoredPerson(*db, name);
      })) {
    return;
  }
  // The same name with another birth is most often Cast for Now over a loaded person, or
  // a namesake: the stored birth is replaced only when the user says so.
  if (stored && !PersonStore::SameBirth(*stored, row) &&
      !Confirm(QStringLiteral("Replace Person"),
               QStringLiteral("%1 is stored with another birth date, time or place. Replace it?").arg(name.trimmed()))) {
    return;
  }
  if (!Guarded(title, lead, [&] { PersonStore::SavePerson(*db, row); })) return;
  fieldsEdited_ = false;
  FillPersonLists();
  SetListText(cmbPerson, name);
  PostHint(117);
}

void frmLogin::DeletePerson() {
  const Database* db = Store();
  if (!db) return;
  const QString name = cmbPerson->currentText().trimmed();
  const QString title = QStringLiteral("Person Not Deleted");
  const QString lead = QStringLiteral("The person could not be deleted.");
  std::optional<QVariantList> stored;
  if (!Guarded(title, lead, [&] { stored = PersonStore::StoredPerson(*db, name); })) return;
  // A name that is not stored: nothing to ask and nothing to do.
  if (!stored) return;
  if (!Confirm(QStringLiteral("Delete Person"), QStringLiteral("Delete %1 from the database?").arg(name))) return;
  bool deleted = false;
  if (!Guarded(title, lead, [&] { deleted = PersonStore::DeletePerson(*db, name); })) return;
  if (!deleted) return;
  FillPersonLists();
  PostHint(118);
}

bool frmLogin::Confirm(const QString& title, const QString& question) {
  return AppState::Current().Messages().Show({title, question, MessageSink::Icon::Question,
                                              MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
}

void frmLogin::cmdAdHorCity_Click() {
  const Database* db = Store();
  if (!db) return;
  Guarded(QStringLiteral("Place Not Saved"), QStringLiteral("The place could not be saved."), [&] {
    PersonStore::SaveCity(*db, PersonStore::CityRow(cmbCity->currentText(), txtLati->displayText(),
                                                    txtLongi->displayText(), TextNS->text(), TextEW->text(),
                                                    cmbCountry->currentText(), txtGMT->displayText()));
  });
}

// ---- Exchange files ----

void frmLogin::ExportPerson() {
  const QString target = Files().SaveFileName(
      window(), {QStringLiteral("Save Person Details To File"), kPersonFilter,
                 cmbPerson->currentText() + QStringLiteral(".ZVP"), QStringLiteral("ZVP")});
  if (target.isEmpty()) return;
  Guarded(QStringLiteral("Export Failed"),
          QStringLiteral("The person could not be written to %1; a file already there is unchanged.").arg(target), [&] {
            const QList<QVariantList> rows = {PersonStore::PersonRow(EntryOf(Single(), true))};
            PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, rows);
          });
}

void frmLogin::ExportPersonTable() {
  const Database* db = Store();
  if (!db) return;
  const QString target = Files().SaveFileName(
      window(), {QStringLiteral("Save Database To File"), kListFilter, QStringLiteral("Untitled.ZVQ"), QStringLiteral("ZVQ")});
  if (target.isEmpty()) return;
  Guarded(QStringLiteral("Export Failed"),
          QStringLiteral("The persons could not be written to %1; a file already there is unchanged.").arg(target),
          [&] { PersonExchange::WriteFile(PersonExchange::TemplatePath(), target, PersonExchange::AllPersons(*db)); });
}

void frmLogin::MergeDB(bool wholeDatabase) {
  const Database* db = Store();
  if (!db) return;
  const QString file = Files().OpenFileName(
      window(), wholeDatabase ? FileDialogs::Request{QStringLiteral("Merge Database"), kListFilter, {}, {}}
                              : FileDialogs::Request{QStringLiteral("Import Person Details"), kPersonFilter, {}, {}});
  if (file.isEmpty()) return;
  PersonExchange::MergeResult result;
  QString failure;
  {
    BusyPointer busy;
    // A long import shows how far it has come and may be stopped; a short one only the busy
    // pointer. The window is made when the import has counted the file's rows.
    std::unique_ptr<QProgressDialog> dialog;
    const auto progress = [&](qint64 read, qint64 total) {
      if (total <= PersonExchange::kProgressFromRows) return true;
      if (!dialog) {
        dialog = std::make_unique<QProgressDialog>(
            QStringLiteral("Importing %1 persons from %2...").arg(total).arg(QFileInfo(file).fileName()),
            QStringLiteral("Cancel"), 0, static_cast<int>(total), window());
        dialog->setObjectName(QStringLiteral("dlgImportProgress"));
        dialog->setWindowTitle(wholeDatabase ? QStringLiteral("Merge Database") : QStringLiteral("Import Person Details"));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        busy.Release();
      }
      dialog->setValue(static_cast<int>(read));
      // The window is drawn and a click on Cancel reaches it between two pages; being modal,
      // it keeps every other click away from the windows the import works for.
      QCoreApplication::processEvents();
      return !dialog->wasCanceled();
    };
    try {
      result = PersonExchange::Merge(*db, file, progress);
    } catch (const std::runtime_error& error) {
      failure = QString::fromUtf8(error.what());
    }
  }
  if (!failure.isEmpty()) {
    ShowFailure(QStringLiteral("Error Occurred!"), failure + QStringLiteral(" \nError! Could Not Import Database."));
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
  if (result.added > 0) FillPersonLists();
  if (result.refusedCount > 0) {
    QStringList lines = result.refused;
    if (result.refusedCount > lines.size()) {
      lines << QStringLiteral("... and %1 more.").arg(result.refusedCount - lines.size());
    }
    ShowFailure(QStringLiteral("Persons Not Imported"),
                QStringLiteral("%1 persons were imported from %2; %3 rows were refused:\n%4")
                    .arg(QString::number(result.added), QDir::toNativeSeparators(file),
                         QString::number(result.refusedCount), lines.join(u'\n')));
  }
}
