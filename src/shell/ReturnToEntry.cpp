// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReturnToEntry.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

#include "engine/planets.h"
#include "shell/EntryScreen.h"
#include "shell/TopicNavigation.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"

namespace {

mdiMother* Main() {
  if (!AppState::Exists() || !AppState::Current().Navigation) return nullptr;
  return AppState::Current().Navigation->Main();
}

// Every item of the group of the shown mode is shown and usable; every item of the other
// groups is hidden and disabled too, since a hidden item could still be reached by its key.
void ShowGroup(const QList<QAction*>& shown) {
  mdiMother* main = Main();
  if (!main) return;
  for (const QList<QAction*>* group : {&main->mnuHorNav, &main->mnuVarNav, &main->mnuMarNav}) {
    const bool visible = group == &shown;
    for (QAction* item : *group) {
      item->setVisible(visible);
      mdiMother::SetItemEnabled(item, visible);
    }
  }
}

}  // namespace

namespace Functions2 {

void UnloadReportForms() {
  if (!AppState::Exists() || !AppState::Current().Navigation) return;
  AppState::Current().Navigation->Forms().UnloadAll();
}

void BackToEntry() {
  TopicNavigation* navigation = AppState::Exists() ? AppState::Current().Navigation : nullptr;
  mdiMother* main = Main();
  if (!main) return;
  AppState& state = AppState::Current();
  state.CurrentMuhurtha.reset();
  state.CurrentGochara.reset();
  state.CurrentJaimini.reset();
  state.PDFExporter.reset();
  state.ReleaseCharts();
  state.VarshaChart.reset();
  state.CurrentVarsha.reset();
  state.CurrentMarr.reset();
  state.CurrentKP.reset();

  QWidget* entry = navigation->Entry().Form();
  main->mdiArea->setBackground(entry->palette().color(QPalette::Window));
  ToggleReportMenus();
  state.Symbols.Clear();
  state.RajaYogaMarker.clear();
  main->tbMain->hide();
  main->cmbTopic->clear();
  main->ShowPageName(entry->windowTitle());

  // The entry screen's own activation makes the charts of the next report.
  entry->show();
  if (auto* holder = qobject_cast<QMdiSubWindow*>(entry->parentWidget())) {
    holder->show();
    holder->raise();
    main->mdiArea->setActiveSubWindow(holder);
  }
}

void ToggleReportMenus() {
  mdiMother* main = Main();
  if (!main) return;
  if (main->mnuNavigate->menuAction()->isVisible()) {
    main->SetReportMenus(false);
    return;
  }
  main->SetReportMenus(true);
  switch (AppState::Current().ReportMode) {
    case 1: ShowHoroscopeMenu(); break;
    case 2: ShowMarriageMenu(); break;
    case 4: ShowVarshaphalaMenu(); break;
    default: break;
  }
}

void ShowHoroscopeMenu() {
  if (mdiMother* main = Main()) ShowGroup(main->mnuHorNav);
}

void ShowVarshaphalaMenu() {
  if (mdiMother* main = Main()) ShowGroup(main->mnuVarNav);
}

void ShowMarriageMenu() {
  if (mdiMother* main = Main()) ShowGroup(main->mnuMarNav);
}

}  // namespace Functions2
