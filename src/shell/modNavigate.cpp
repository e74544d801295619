// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/modNavigate.h"

#include <QComboBox>
#include <QTreeWidget>
#include <exception>

#include "controls/BottomBar.h"
#include "pages/common/ReportPage.h"
#include "pages/common/SharedTopicPage.h"
#include "platform/MessageSink.h"
#include "shell/ReturnToEntry.h"
#include "shell/ToolbarIcons.h"
#include "shell/TopicNavigation.h"
#include "shell/TopicTable.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"

Q_LOGGING_CATEGORY(lcNavigate, "vantrel.navigate")

namespace {

TopicNavigation* Navigation() {
  if (!AppState::Exists()) return nullptr;
  TopicNavigation* navigation = AppState::Current().Navigation;
  return navigation && navigation->Main() ? navigation : nullptr;
}

void AddTopics(int mode) {
  for (const Topic& topic : TopicTable::Listed(mode, AppState::Current().Extended)) {
    modNavigate::AddTopic(topic.caption, topic.key);
  }
  // The pane may have been opened before the names were there.
  if (TopicNavigation* navigation = Navigation()) navigation->FitPaneToTopics();
}

// Shows the row's window; a window that serves several topics is rebuilt for the row's page.
void ShowRow(int mode, int index) {
  TopicNavigation* navigation = Navigation();
  if (!navigation) return;
  mdiMother& main = *navigation->Main();
  const QList<Topic>& rows = TopicTable::Rows(mode);
  if (index >= 0 && index < rows.size()) {
    // A run that puts a page back on its own (a print or export run ends on the first topic)
    // may find another topic chosen, or none after the transit view: the topic becomes the
    // one chosen, which shows its page, so the combo, strip, tree and title name the page on
    // screen.
    if (index < main.cmbTopic->count() && main.cmbTopic->currentIndex() != index) {
      main.cmbTopic->setCurrentIndex(index);
      return;
    }
    const Topic& topic = rows[index];
    ReportForms& forms = navigation->Forms();
    QWidget* page = forms.Load(topic.form);
    if (topic.page > 0) {
      if (auto* shared = dynamic_cast<SharedTopicPage*>(page)) shared->MakePage(topic.page);
    }
    forms.Show(page);
  }
  main.setWindowTitle(MessageSink::ApplicationTitle() + u'-' + main.cmbTopic->currentText());
}

}  // namespace

namespace modNavigate {

void StartNavigation() {
  if (!Navigation()) return;
  Functions2::ToggleReportMenus();
  switch (AppState::Current().ReportMode) {
    case 1: AddHoroscopeTopics(); break;
    case 2: AddMarriageTopics(); break;
    case 4: AddVarshaphalaTopics(); break;
    default: break;
  }
  SelectTopic(0);
}

void AddHoroscopeTopics() { AddTopics(1); }
void AddMarriageTopics() { AddTopics(2); }
void AddVarshaphalaTopics() { AddTopics(4); }

void AddTopic(const QString& caption, const QString& key) {
  TopicNavigation* navigation = Navigation();
  if (!navigation) return;
  mdiMother& main = *navigation->Main();
  {
    // A combo given its first item selects it by itself; the list only grows here, and the
    // topic is chosen afterwards, through SelectTopic.
    const QSignalBlocker quiet(main.cmbTopic);
    const int before = main.cmbTopic->currentIndex();
    main.cmbTopic->addItem(caption);
    main.cmbTopic->setCurrentIndex(before);
  }
  BottomBar* strip = main.bBar;
  strip->SetItemCount(strip->ItemCount() + 1);
  strip->SetSelectedItem(strip->ItemCount() - 1);
  strip->SetItemCaption(key);
  auto* node = new QTreeWidgetItem(QStringList{caption});
  node->setData(0, Qt::UserRole, key);
  node->setIcon(0, ToolbarIcon(QStringLiteral("Page")));
  main.tvMap->addTopLevelItem(node);
}

void SelectTopic(int index) {
  if (TopicNavigation* navigation = Navigation()) navigation->Main()->cmbTopic->setCurrentIndex(index);
}

void ShowTopic(int index) {
  TopicNavigation* navigation = Navigation();
  if (!navigation) return;
  mdiMother& main = *navigation->Main();
  const int mode = AppState::Current().ReportMode;
  main.setCursor(Qt::WaitCursor);
  try {
    navigation->Forms().HideShown();
    switch (mode) {
      case 1: ShowHoroscopeTopic(index); break;
      case 2: ShowMarriageTopic(index); break;
      case 4: ShowVarshaphalaTopic(index); break;
      default: break;
    }
  } catch (const std::exception& error) {
    qCWarning(lcNavigate, "topic %d of report mode %d was not shown: %s", index, mode, error.what());
  } catch (...) {
    qCWarning(lcNavigate, "topic %d of report mode %d was not shown: unknown failure", index, mode);
  }
  main.unsetCursor();
}

void ShowHoroscopeTopic(int index) { ShowRow(1, index); }
void ShowMarriageTopic(int index) { ShowRow(2, index); }
void ShowVarshaphalaTopic(int index) { ShowRow(4, index); }

}  // namespace modNavigate
