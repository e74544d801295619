// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include "persons/Atlas.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "settings/frmCalcOptions.h"
#include "settings/frmColorEnv.h"
#include "settings/frmEditLongLat.h"
#include "settings/frmKunEdit.h"
#include "settings/frmWizard.h"
#include "shell/TopicNavigation.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"

namespace {

void BringForward(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

frmEditLongLat* ProgramSettingsWindows::Options() const { return options_; }
frmColorEnv* ProgramSettingsWindows::PageDesigner() const { return pageDesigner_; }
frmWizard* ProgramSettingsWindows::Wizard() const { return wizard_; }

void ProgramSettingsWindows::ShowOptions(QWidget* owner, int tab) {
  AppState& state = AppState::Current();
  // The city and country pages need the main database, open from the start-up on.
  if (!state.MainDatabase()) return;
  // A window left open over the atlas of a database since closed gives way to one over this.
  if (options_ && !options_->HasAtlas()) {
    options_->close();
    options_->deleteLater();
    options_ = nullptr;
  }
  if (!options_) {
    // The city and country pages read and write the atlas through its one owner.
    Atlas* atlas = nullptr;
    try {
      atlas = state.MainAtlas();
    } catch (const DatabaseError& error) {
      state.Messages().Show({QStringLiteral("Options"),
                             QStringLiteral("The places and countries could not be read.\n") + DatabaseErrorText(error),
                             MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
      return;
    }
    if (!atlas) return;
    options_ = new frmEditLongLat(state.Settings(), *atlas, state.Messages(), owner);
    options_->setAttribute(Qt::WA_DeleteOnClose);
    // The return to the entry screen closes it with the report's windows.
    if (state.Navigation) state.Navigation->Forms().AddWindow(QStringLiteral("frmEditLongLat"), options_);
    // The window stays open beside the entry screen: both follow every write to the atlas
    // through the atlas's own signals (Atlas::Changed), so nothing is wired between them here.
  }
  if (tab >= 0 && tab < options_->EditTab->count()) options_->EditTab->setCurrentIndex(tab);
  BringForward(options_);
}

void ProgramSettingsWindows::ShowCalcOptions(QWidget* owner) {
  frmCalcOptions dialog(AppState::Current().Settings(), owner);
  dialog.exec();
}

void ProgramSettingsWindows::ShowPageDesigner(QWidget* owner) {
  if (pageDesigner_) {
    auto* frame = qobject_cast<QMdiSubWindow*>(pageDesigner_->parentWidget());
    BringForward(frame ? static_cast<QWidget*>(frame) : pageDesigner_.data());
    if (frame) frame->mdiArea()->setActiveSubWindow(frame);
    return;
  }
  AppState& state = AppState::Current();
  if (!state.MainDatabase()) return;
  pageDesigner_ = new frmColorEnv(state.Settings(), *state.MainDatabase(), state.Style(), state.Messages());
  if (auto* main = qobject_cast<mdiMother*>(owner)) {
    QMdiSubWindow* frame = main->mdiArea->addSubWindow(pageDesigner_);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame->move(24, 24);
    BringForward(frame);
    main->mdiArea->setActiveSubWindow(frame);
  } else {
    pageDesigner_->setParent(owner, Qt::Window);
    pageDesigner_->setAttribute(Qt::WA_DeleteOnClose);
    BringForward(pageDesigner_);
  }
}

void ProgramSettingsWindows::ShowChartDesigner(QWidget*) {
  AppState& state = AppState::Current();
  frmKunEdit::OpenFromMenu(state.Settings(), state.Style().Kundali);
}

void ProgramSettingsWindows::ShowWizard(QWidget* owner, std::function<void()> closed) {
  if (wizard_) {
    BringForward(wizard_);
    return;
  }
  AppState& state = AppState::Current();
  wizard_ = new frmWizard(state.Settings(), state.Messages(), owner, std::move(closed), &state.Style().Kundali);
  wizard_->setAttribute(Qt::WA_DeleteOnClose);
  BringForward(wizard_);
}
