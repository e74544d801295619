// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TopicNavigation.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "controls/BottomBar.h"
#include "engine/planets.h"
#include "pages/common/AnnualChartPage.h"
#include "pages/common/ReportPage.h"
#include "platform/MessageSink.h"
#include "shell/Common.h"
#include "shell/ReturnToEntry.h"
#include "shell/mdiMother.h"
#include "shell/modNavigate.h"
#include "platform/MessageSink.h"
#include "state/AppState.h"
#include "varshaphala/AnnualChart.h"

namespace {

// The Varshaphala pages a new year discards; the charts page is refreshed instead.
const char* const kVarshaPages[] = {"frmVarChart2", "frmVarBalas", "frmVarPlHText", "frmVarSaham",
                                    "frmVarshaDasha", "frmVarshaText", "frmVarTripat", "frmVarChartTxt"};

// Keys that would change the year of a closed year combo: typing searches its entries, the
// arrows and page keys step through them.
bool ChangesTheYear(const QKeyEvent& key) {
  if (!key.text().isEmpty() && key.text().at(0).isPrint()) return true;
  if (key.modifiers() & Qt::AltModifier) return false;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

TopicNavigation::TopicNavigation(EntryScreen& entry, Services services)
    : entry_(entry), services_(std::move(services)) {}

TopicNavigation::~TopicNavigation() {
  if (!AppState::Exists()) return;
  AppState& state = AppState::Current();
  if (state.Navigation == this) state.Navigation = nullptr;
  if (state.Shell == this) state.Shell = nullptr;
}

void TopicNavigation::Attach(mdiMother& main) {
  main_ = &main;
  AppState::Current().Navigation = this;
  AppState::Current().Shell = this;
  forms_.SetHost([&main](QWidget* page) -> QWidget* { return main.AddChildForm(page); });
  connect(main.cmbTopic, &QComboBox::currentIndexChanged, this, &TopicNavigation::TopicChosen);
  connect(main.tvMap, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    if (node && main_) NodeChosen(main_->tvMap->indexOfTopLevelItem(node));
  });
  connect(main.tvMap, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    if (node && main_) NodeChosen(main_->tvMap->indexOfTopLevelItem(node));
  });
  connect(main.cmbYear, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) YearChosen();
  });
  connect(main.udYear, &QSpinBox::valueChanged, this, [this](int value) {
    if (value == 0 || !main_) return;
    const QSignalBlocker back(main_->udYear);
    main_->udYear->setValue(0);
    YearStep(value > 0);
  });
  connect(main.mnuView, &QMenu::aboutToShow, this, &TopicNavigation::ViewMenuOpened);
  main.cmbYear->installEventFilter(this);
  main.Picture1->installEventFilter(this);
  connect(&main, &mdiMother::Closing, this, &TopicNavigation::Detach);
}

void TopicNavigation::Detach() {
  if (!main_) return;
  mdiMother& main = *main_;
  main_ = nullptr;
  for (QObject* watched : std::initializer_list<QObject*>{main.cmbYear, main.Picture1}) watched->removeEventFilter(this);
  for (QObject* sender : std::initializer_list<QObject*>{main.cmbTopic, main.tvMap, main.cmbYear, main.udYear,
                                                         main.mnuView, &main}) {
    sender->disconnect(this);
  }
  forms_.UnloadAll();
  forms_.SetHost({});
}

bool TopicNavigation::ReportView() const { return main_ && !main_->mnuSettings->menuAction()->isVisible(); }

void TopicNavigation::UnloadReportForms() { Functions2::UnloadReportForms(); }

void TopicNavigation::BackToEntry() { Functions2::BackToEntry(); }

void TopicNavigation::PreviousTopic() {
  if (!main_) return;
  const int current = main_->cmbTopic->currentIndex();
  const int index = current >= 0 ? current : lastTopic_;
  if (index > 0) main_->cmbTopic->setCurrentIndex(index - 1);
}

void TopicNavigation::NextTopic() {
  if (!main_) return;
  const int current = main_->cmbTopic->currentIndex();
  const int index = current >= 0 ? current : lastTopic_;
  if (index >= 0 && index + 1 < main_->cmbTopic->count()) main_->cmbTopic->setCurrentIndex(index + 1);
}

void TopicNavigation::TopicChosen(int index) {
  if (!main_ || index < 0) return;
  mdiMother& main = *main_;
  lastTopic_ = index;
  const int last = main.cmbTopic->count() - 1;
  main.ToolbarButton(QStringLiteral("Next"))->setEnabled(index != last);
  mdiMother::SetItemEnabled(main.mnuNavNext, index != last);
  main.ToolbarButton(QStringLiteral("Previous"))->setEnabled(index != 0);
  mdiMother::SetItemEnabled(main.mnuNavPrevious, index != 0);
  modNavigate::ShowTopic(index);
  main.ShowPageName(main.cmbTopic->itemText(index));
  main.bBar->SetSelectedItem(index);
  if (QTreeWidgetItem* node = main.tvMap->topLevelItem(index)) main.tvMap->setCurrentItem(node);
  main.tvMap->setFocus();
  // On screen a page shows its topic's number; the first topic keeps its own label.
  if (index != 0) {
    if (ReportPage* page = forms_.ShownPage()) page->lblPageNo->setText(QString::number(index));
  }
}

void TopicNavigation::NodeChosen(int node) {
  if (!main_ || node < 0 || node >= main_->cmbTopic->count()) return;
  if (node != main_->cmbTopic->currentIndex()) main_->cmbTopic->setCurrentIndex(node);
}

void TopicNavigation::UnloadVarshaForms() {
  for (const char* form : kVarshaPages) forms_.Unload(QString::fromLatin1(form));
}

int TopicNavigation::BirthYear() const {
  // The list counts from the year of the date the birth chart was cast for.
  const AppState& state = AppState::Current();
  if (!state.CurrentChart) return 0;
  const std::optional<ChartMoment>& zone = state.CurrentChart->ZoneTime();
  return zone ? zone->year : state.CurrentChart->Person().YearValue();
}

bool TopicNavigation::BackToShownYear() {
  AppState& state = AppState::Current();
  if (!shownYear_ || !state.CurrentChart || shownYear_->natal.lock() != state.CurrentChart) return false;
  const int index = main_->cmbYear->findText(QString::number(shownYear_->year));
  if (index < 0) return false;
  {
    const QSignalBlocker quiet(main_->cmbYear);
    main_->cmbYear->setCurrentIndex(index);
  }
  state.VarshaYearOffset = static_cast<qint16>(shownYear_->year - BirthYear());
  return true;
}

void TopicNavigation::YearChosen() {
  if (!main_) return;
  AppState& state = AppState::Current();
  const int year = main_->cmbYear->currentText().toInt();
  // A year past the ephemeris files is refused before anything of the year shown goes.
  if (state.CurrentChart && state.CurrentChart->ZoneTime()) {
    const OleDate natal = state.CurrentChart->ZoneTime()->DateTime();
    const int years = year - BirthYear();
    if (years >= 0 && !AnnualChart::ReturnCovered(natal, years) && BackToShownYear()) {
      state.Messages().Notify(AnnualChart::NotCoveredText(year), MessageSink::Icon::Exclamation);
      return;
    }
  }
  // What the year shown leaves, to go back to should the new year fail.
  const std::shared_ptr<clsPlanets> shownChart = state.VarshaChart;
  const std::shared_ptr<clsVarsha> shownVarsha = state.CurrentVarsha;
  const auto shownLongi = state.VarshaLongi;
  const std::optional<double> shownLagna = state.VarshaLagnaLongi;
  const auto shownHouse = state.VarshaHouse;
  UnloadVarshaForms();
  state.VarshaChart.reset();
  state.CurrentVarsha.reset();
  state.CurrentVarsha = services_.newVarsha ? services_.newVarsha() : nullptr;
  state.VarshaChart = std::make_shared<clsPlanets>(state.Settings(), state.Messages());
  state.VarshaChart->setTextDB(state.TextDatabase.get(), state.MainDatabase());
  state.VarshaYearOffset = static_cast<qint16>(year - BirthYear());

  QWidget* front = forms_.Find(QStringLiteral("frmVarFront"));
  const bool frontShown = forms_.IsShown(front);
  auto* charts = dynamic_cast<AnnualChartPage*>(front);
  bool cast = false;
  try {
    front = forms_.Load(QStringLiteral("frmVarFront"));
    charts = dynamic_cast<AnnualChartPage*>(front);
    if (charts) cast = charts->MakeVarsha();
  } catch (const std::exception& error) {
    qCWarning(lcNavigate, "the annual chart of %s was not cast: %s", qPrintable(main_->cmbYear->currentText()),
              error.what());
    state.Messages().Notify(QStringLiteral("The annual chart of %1 cannot be cast: %2")
                                .arg(year)
                                .arg(QString::fromUtf8(error.what())),
                            MessageSink::Icon::Exclamation);
  }
  if (cast) {
    shownYear_ = ShownYear{state.CurrentChart, year};
  } else if (charts && BackToShownYear()) {
    // The cast has said why; the pages go back to the year shown before, as it was cast.
    state.VarshaChart = shownChart;
    state.CurrentVarsha = shownVarsha;
    state.VarshaLongi = shownLongi;
    state.VarshaLagnaLongi = shownLagna;
    state.VarshaHouse = shownHouse;
    charts->ShowVarsha();
  }
  if (!frontShown) SelectFirstTopic();
}

void TopicNavigation::SelectFirstTopic() {
  QComboBox* topics = main_->cmbTopic;
  if (topics->count() == 0) return;
  if (topics->currentIndex() == 0) {
    TopicChosen(0);
  } else {
    topics->setCurrentIndex(0);
  }
}

void TopicNavigation::YearStep(bool up) {
  if (!main_) return;
  QComboBox* years = main_->cmbYear;
  // The list runs from the birth year forward.
  const int index = years->currentIndex();
  if (up && index + 1 < years->count()) years->setCurrentIndex(index + 1);
  if (!up && index > 0) years->setCurrentIndex(index - 1);
}

void TopicNavigation::Apply(const TopicPane::Effects& effects) {
  if (effects.storeVisible) AppState::Current().User().SetTopicListVis(*effects.storeVisible);
  if (effects.topicMapPressed) main_->ToolbarButton(QStringLiteral("TopicMap"))->setChecked(*effects.topicMapPressed);
}

void TopicNavigation::ToggleSideList() {
  if (!main_) return;
  pane_.SetWidth(main_->PaneWidth());
  const TopicPane::Effects effects = pane_.Toggle();
  if (pane_.IsOpen()) pane_.SetWidth(std::max(pane_.Width(), PaneWidthForTopics()));
  main_->SetPaneWidth(pane_.Width());
  main_->mnuViewTopicList->setChecked(pane_.IsOpen());
  Apply(effects);
}

int TopicNavigation::PaneWidthForTopics() const {
  if (!main_) return 0;
  const QTreeWidget* tree = main_->tvMap;
  const QStyle* style = tree->style();
  const QFontMetrics metrics(tree->font());
  int widest = 0;
  for (int k = 0; k < tree->topLevelItemCount(); ++k) {
    widest = std::max(widest, metrics.horizontalAdvance(tree->topLevelItem(k)->text(0)));
  }
  const int icon = tree->iconSize().isValid() ? tree->iconSize().width()
                                              : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  // The widest name with its icon, their margins and the indentation, the tree's frame, and
  // room for the scroll bar a long list shows.
  const int pixels = (tree->rootIsDecorated() ? tree->indentation() : 0) + icon + widest + 4 * margin +
                     2 * tree->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree) + 4;
  return static_cast<int>(std::ceil(pixels * 1440.0 / Common::PrimaryScreen().logicalDpiX));
}

void TopicNavigation::FitPaneToTopics() {
  if (!main_ || main_->PaneWidth() <= TopicPane::kClosedWidth) return;
  const int wanted = PaneWidthForTopics();
  if (main_->PaneWidth() < wanted) main_->SetPaneWidth(wanted);
}

void TopicNavigation::SplitterDown() { pane_.MouseDown(); }

void TopicNavigation::SplitterMove(int x) {
  if (!main_) return;
  pane_.SetWidth(main_->PaneWidth());
  const TopicPane::Effects effects = pane_.MouseMove(x, ReportView());
  main_->SetPaneWidth(pane_.Width());
  Apply(effects);
}

void TopicNavigation::SplitterUp() {
  if (!main_) return;
  pane_.SetWidth(main_->PaneWidth());
  Apply(pane_.MouseUp());
}

void TopicNavigation::ToggleNavigationBar() {
  if (!main_) return;
  const bool show = main_->bBar->isHidden();
  main_->bBar->setVisible(show);
  AppState::Current().User().SetBotBar(show);
}

void TopicNavigation::ToggleToolbar() {
  if (!main_) return;
  const bool show = main_->tbMain->isHidden();
  main_->tbMain->setVisible(show);
  AppState::Current().User().WriteBool(UserSettings::SettingsSection(), QStringLiteral("Toolbar"), show);
}

void TopicNavigation::ToggleStatusBar() {
  if (!main_) return;
  const bool show = main_->sbMain->isHidden();
  main_->sbMain->setVisible(show);
  AppState::Current().User().SetStatusBar(show);
}

void TopicNavigation::ViewMenuOpened() {
  if (!main_) return;
  mdiMother& main = *main_;
  main.mnuViewNavBar->setChecked(!main.bBar->isHidden());
  main.mnuViewToolbar->setChecked(!main.tbMain->isHidden());
  main.mnuViewStatusBar->setChecked(!main.sbMain->isHidden());
  main.mnuViewTopicList->setChecked(main.PaneWidth() > TopicPane::kClosedWidth);
  const bool report = ReportView();
  main.mnuViewNavBar->setEnabled(report);
  main.mnuViewToolbar->setEnabled(report);
  main.mnuViewTopicList->setEnabled(report);
  main.mnuViewStatusBar->setEnabled(true);
}

void TopicNavigation::ShowTransits() {
  try {
    QWidget* view = forms_.Load(QStringLiteral("frmVisualTransits"));
    forms_.Show(view);
  } catch (const std::exception& error) {
    qCWarning(lcNavigate, "the transit view was not shown: %s", error.what());
    return;
  }
  if (!main_) return;
  // The transits are no topic: the title names the view, and no topic stands chosen, so
  // choosing the one shown before brings it back.
  mdiMother& main = *main_;
  main.setWindowTitle(MessageSink::ApplicationTitle() + QStringLiteral("-Visual Transits"));
  main.ShowPageName(QStringLiteral("Visual Transits"));
  {
    const QSignalBlocker quiet(main.cmbTopic);
    main.cmbTopic->setCurrentIndex(-1);
  }
  main.bBar->SetSelectedItem(-1);
  const QSignalBlocker quiet(main.tvMap);
  main.tvMap->setCurrentItem(nullptr);
  main.tvMap->clearSelection();
}

void TopicNavigation::GoToTopic(int index) {
  if (main_ && index >= 0 && index < main_->cmbTopic->count()) main_->cmbTopic->setCurrentIndex(index);
}

QString TopicNavigation::NameBar() const { return main_ ? main_->lblNameBar->text() : QString(); }

std::optional<int> TopicNavigation::SelectedYear() const {
  if (!main_ || main_->cmbYear->currentIndex() < 0) return std::nullopt;
  bool ok = false;
  const int year = main_->cmbYear->currentText().toInt(&ok);
  return ok ? std::optional<int>(year) : std::nullopt;
}

QMenu* TopicNavigation::ChartMenu() { return main_ ? main_->mnuPopup : nullptr; }

void TopicNavigation::OnChartMenu(QObject* receiver, ChartMenuChoice chosen) {
  if (main_ && receiver) connect(main_.data(), &mdiMother::PopupChosen, receiver, std::move(chosen));
}

bool TopicNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (main_ && watched == main_->cmbYear) {
    // The year is chosen from the list or stepped with the up-down control, never typed.
    if (event->type() == QEvent::KeyPress && ChangesTheYear(*static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::Wheel) return true;
  }
  if (main_ && watched == main_->Picture1) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        SplitterDown();
        return true;
      case QEvent::MouseMove: {
        // Measured from where the splitter stands by the pane's width, which the layout may
        // not have caught up with yet.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const double cursor = main_->Picture1->mapToParent(mouse->position()).x() - main_->picBack->x();
        const double twips = cursor * 1440.0 / Common::PrimaryScreen().logicalDpiX;
        SplitterMove(static_cast<int>(std::lround(twips)) - main_->PaneWidth());
        return true;
      }
      case QEvent::MouseButtonRelease:
        SplitterUp();
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}
