// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/frmPrint.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QShowEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "printing/PrintTrees.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "shell/frmMessage.h"
#include "state/AppState.h"

namespace {

// A node's key and the name of its picture sit in two data slots of the same column. The roles
// must stay different, or writing the picture would wipe the key.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1;
// The length limit of the combo box's line edit, which cuts longer text whether it is typed or set
// by code.
constexpr int kSetNameLength = 100;

// The small pictures of the tree: a group open or closed, and a page.
QIcon Picture(const QString& name) {
  // The coordinates below run from 0 to 12. An outline is drawn one pixel beyond the width and
  // height given, so drawRect(0, 3, 12, 9) reaches column 12 and row 12, the last ones.
  QPixmap pixmap(13, 13);
  // A new pixmap holds undefined pixels, so it has to be filled before painting or the parts left
  // bare would show them.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(90, 90, 90));
  if (name == QLatin1String("Page")) {
    painter.setBrush(Qt::white);
    painter.drawRect(2, 0, 9, 12);
    // Draws three lines of text, at y = 3, 6 and 9.
    for (int y = 3; y <= 9; y += 3) painter.drawLine(4, y, 9, y);
  } else {
    // Any name but "Page" gets the closed folder, and "Open" adds the front flap over it.
    painter.setBrush(QColor(240, 200, 90));
    painter.drawRect(0, 3, 12, 9);
    painter.drawRect(0, 1, 5, 2);
    if (name == QLatin1String("Open")) {
      painter.setBrush(QColor(250, 225, 140));
      painter.drawPolygon(QPolygon({QPoint(2, 6), QPoint(12, 6), QPoint(10, 12), QPoint(0, 12)}));
    }
  }
  return QIcon(pixmap);
}

}  // namespace

// Builds and wires the widgets but leaves the tree and the list of sets empty; Load fills them for
// the current report mode.
frmPrint::frmPrint(Hooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmPrint"));
  setWindowTitle(QStringLiteral("Print Horoscope Details"));

  tvwPrint = new QTreeWidget(this);
  tvwPrint->setObjectName(QStringLiteral("tvwPrint"));
  tvwPrint->setHeaderHidden(true);
  tvwPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvwPrint->setMinimumSize(580, 360);

  frmSelPages = new QGroupBox(this);
  cmbPageSel = new QComboBox(frmSelPages);
  cmbPageSel->setEditable(true);
  // Keeps Enter from adding the typed name to the list, where it would look like a saved set.
  cmbPageSel->setInsertPolicy(QComboBox::NoInsert);
  cmbPageSel->lineEdit()->setMaxLength(kSetNameLength);
  cmbPageSel->setMinimumWidth(200);
  cmdSelSave = new QPushButton(QStringLiteral("&Save Set"), frmSelPages);
  cmdSelDel = new QPushButton(QStringLiteral("&Delete Set"), frmSelPages);
  Label1 = new QLabel(QStringLiteral("To make a new set, write its name and press 'Save Set'"), frmSelPages);
  imgPage = new QLabel(frmSelPages);
  imgPage->setPixmap(Picture(QStringLiteral("Page")).pixmap(13, 13).scaled(26, 26));
  auto* setRow = new QHBoxLayout;
  setRow->addWidget(imgPage);
  setRow->addWidget(cmbPageSel, 1);
  setRow->addWidget(cmdSelSave);
  setRow->addWidget(cmdSelDel);
  auto* setBox = new QVBoxLayout(frmSelPages);
  setBox->addLayout(setRow);
  setBox->addWidget(Label1);

  cmdPrint = new QPushButton(this);
  cmdPrint->setDefault(true);
  cmdPrintSet = new QPushButton(QStringLiteral("Print Se&tup"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdPrintSet);
  buttons->addWidget(cmdCancel);

  // The Varshaphala run's years, never shown.
  txtStartYear = new QLineEdit(this);
  txtYearCount = new QLineEdit(this);
  txtStartYear->hide();
  txtYearCount->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tvwPrint, 1);
  layout->addWidget(frmSelPages);
  layout->addLayout(buttons);

  // This signal comes for any change of a node's data, a new icon as well as a tick, so code that
  // touches the nodes has to block it.
  connect(tvwPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) { NodeChecked(node); });
  connect(tvwPrint, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* node) { SetPicture(node, QStringLiteral("Open")); });
  connect(tvwPrint, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* node) { SetPicture(node, QStringLiteral("Close")); });
  // `activated` comes only from a choice by the user, not from setCurrentIndex; SelectFirstSet
  // therefore calls the handler itself.
  connect(cmbPageSel, &QComboBox::activated, this, [this] { cmbPageSel_Click(); });
  connect(cmdSelSave, &QPushButton::clicked, this, [this] { cmdSelSave_Click(); });
  connect(cmdSelDel, &QPushButton::clicked, this, [this] { cmdSelDel_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  // Hooks may be left empty, and calling an empty std::function throws, so each one is tested
  // before use.
  connect(cmdPrintSet, &QPushButton::clicked, this, [this] {
    if (hooks_.printerSetup) hooks_.printerSetup();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  setMode(mode_);
}

// Only 3 means PDF; any other value gets the printing captions and shows the printer setup button.
// The tree and its ticks are not touched.
void frmPrint::setMode(int mode) {
  mode_ = mode;
  const bool pdf = mode == 3;
  setWindowTitle(pdf ? QStringLiteral("Select Topics To Export PDF") : QStringLiteral("Select Topics To Print"));
  frmSelPages->setTitle(pdf ? QStringLiteral("Select Page Set To Export PDF")
                            : QStringLiteral("Select Page Set To Print"));
  cmdPrint->setText(pdf ? QStringLiteral("&Export") : QStringLiteral("&Print"));
  cmdPrintSet->setVisible(!pdf);
}

void frmPrint::Load() {
  printSuccess_ = false;
  // Copied once per load: the tree, the page sets and the run all go by this copy, so it must be
  // set before BuildTree and FillPageSetList.
  treeMode_ = AppState::Current().ReportMode;
  if (treeMode_ == 4) InitVarshaphalaYears();
  BuildTree(treeMode_);
  FillPageSetList();
}

void frmPrint::InitVarshaphalaYears() {
  const AppState& state = AppState::Current();
  // Without a chart the birth year counts as 0. With a birth year of 1980 and an offset of 25 the
  // start year becomes 2005.
  const int birthYear = state.CurrentChart ? state.CurrentChart->Person().Year().toInt() : 0;
  txtStartYear->setText(QString::number(birthYear + state.VarshaYearOffset));
  txtYearCount->setText(QStringLiteral("1"));
}

void frmPrint::BuildTree(int reportMode) {
  const QSignalBlocker quiet(tvwPrint);
  tvwPrint->clear();
  // The map holds plain pointers to items that clear() has just deleted, so the two must be
  // emptied together.
  nodes_.clear();
  for (const PrintNode& node : PrintTrees::Nodes(reportMode, AppState::Current().Extended)) {
    // A parent has to be listed before its children: a key not yet in the map gives null, and the
    // node would land at the top level.
    QTreeWidgetItem* parent = nodes_.value(node.parent);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvwPrint);
    item->setText(0, node.caption);
    item->setData(0, kKeyRole, node.key);
    // Without Qt's auto-tristate flag a tick does not spread by itself; NodeChecked decides which
    // nodes follow.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    // Groups get no picture here. Outside the Horoscope tree they have none until they are first
    // opened or closed.
    if (node.leaf) SetPicture(item, QStringLiteral("Page"));
    nodes_.insert(node.key, item);
  }
  // The Horoscope tree opens whole; the shorter ones show their root only.
  if (reportMode == 1) {
    for (QTreeWidgetItemIterator it(tvwPrint); *it; ++it) {
      if ((*it)->childCount() == 0) continue;
      (*it)->setExpanded(true);
      // The tree's signals are blocked, so the handler that swaps the picture on expanding does
      // not run and the picture is set by hand.
      SetPicture(*it, QStringLiteral("Open"));
    }
    if (tvwPrint->topLevelItemCount() > 0) tvwPrint->scrollToItem(tvwPrint->topLevelItem(0));
  }
}

void frmPrint::SetPicture(QTreeWidgetItem* node, const QString& picture) {
  // Both calls below would otherwise reach NodeChecked, which copies a group's tick to its
  // children: merely opening an unticked group would clear the pages ticked inside it.
  const QSignalBlocker quiet(tvwPrint);
  // The name is kept beside the icon because an icon cannot be asked which picture it shows;
  // PictureOf reads it back.
  node->setData(0, kPictureRole, picture);
  node->setIcon(0, Picture(picture));
}

QString frmPrint::PictureOf(const QTreeWidgetItem* node) { return node->data(0, kPictureRole).toString(); }

// The pointer is good only until the next BuildTree, which deletes all the nodes.
QTreeWidgetItem* frmPrint::Node(const QString& key) const { return nodes_.value(key); }

// A key that has no node in this tree counts as not ticked.
bool frmPrint::Ticked(const QString& key) const {
  const QTreeWidgetItem* node = Node(key);
  return node && node->checkState(0) == Qt::Checked;
}

// Only the user's ticks come here: every change made by code is made with the tree's
// signals blocked.
void frmPrint::NodeChecked(QTreeWidgetItem* node) {
  const Qt::CheckState state = node->checkState(0);
  // Without the block each child changed here would call this method again, and the tick would run
  // on down through all levels.
  const QSignalBlocker quiet(tvwPrint);
  // A tick on a top-level node goes to the whole tree, at every depth.
  if (!node->parent()) {
    for (QTreeWidgetItemIterator it(tvwPrint); *it; ++it) (*it)->setCheckState(0, state);
    return;
  }
  // A group passes its tick to its own nodes, no further and never upward.
  for (int i = 0; i < node->childCount(); ++i) node->child(i)->setCheckState(0, state);
}

QStringList frmPrint::SetKeys() const { return PrintTrees::SetKeys(treeMode_, AppState::Current().Extended); }

PageSets::Ticks frmPrint::CurrentTicks() const {
  PageSets::Ticks ticks;
  // Unticked keys are recorded too, so loading the set later can clear boxes as well as tick them.
  for (const QString& key : SetKeys()) ticks.append({key, Ticked(key)});
  return ticks;
}

void frmPrint::FillPageSetList() {
  // Clearing the list also empties the edit line, so the text is taken first and put back at the
  // end.
  const QString typed = cmbPageSel->currentText();
  cmbPageSel->clear();
  AppState& state = AppState::Current();
  if (state.MainDatabase()) {
    try {
      cmbPageSel->addItems(PageSets(*state.MainDatabase()).Names(treeMode_));
    } catch (const DatabaseError& error) {
      // The list stays empty: the names read before a failure would pass for all the sets.
      Tell(QStringLiteral("Page Sets"),
           QStringLiteral("The page sets could not be read.\n") + DatabaseErrorText(error));
    }
  }
  // Adding names to an empty combo box makes the first one current. That choice is undone before
  // the typed text returns, because resetting the index empties the edit line again.
  cmbPageSel->setCurrentIndex(-1);
  cmbPageSel->setEditText(typed);
}

void frmPrint::cmbPageSel_Click() {
  const QString name = cmbPageSel->currentText();
  AppState& state = AppState::Current();
  if (!state.MainDatabase() || name.isEmpty()) return;
  // Each node takes its own stored state. With signals on, a group's tick would pass to its
  // children and could overwrite states already loaded.
  const QSignalBlocker quiet(tvwPrint);
  for (const auto& [key, ticked] : PageSets(*state.MainDatabase()).Load(treeMode_, name, SetKeys())) {
    // Stored keys without a node are skipped, and nodes the set does not mention keep their tick.
    if (QTreeWidgetItem* node = Node(key)) node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void frmPrint::SelectFirstSet() {
  // With no sets listed the ticks on screen stay as they are.
  if (cmbPageSel->count() == 0) return;
  // This also puts the name into the edit line, where cmbPageSel_Click reads it.
  cmbPageSel->setCurrentIndex(0);
  try {
    cmbPageSel_Click();
  } catch (const std::exception&) {
    // A set that cannot be read leaves the ticks as they are.
  }
}

void frmPrint::cmdSelSave_Click() {
  AppState& state = AppState::Current();
  if (!state.MainDatabase()) return;
  const QString name = cmbPageSel->currentText();
  const QString refused = QStringLiteral("Page Set Not Saved");
  PageSets::Saved saved = PageSets::Saved::Yes;
  try {
    saved = PageSets(*state.MainDatabase()).Save(treeMode_, name, CurrentTicks());
  } catch (const DatabaseError& error) {
    Tell(refused, QStringLiteral("The page set '%1' could not be saved.\n").arg(name) + DatabaseErrorText(error));
    return;
  }
  // Every result but Yes leaves the method, so the list is refilled only after a real save.
  switch (saved) {
    case PageSets::Saved::BlankName:
      Tell(refused, QStringLiteral("Please write a name for the page set before saving it."));
      return;
    case PageSets::Saved::NameNotKept:
      Tell(refused,
           QStringLiteral("The name '%1' holds a character that a page set's name cannot keep (a control character, "
                          "']' or a code that stands for no character). Please choose another name.")
               .arg(name));
      return;
    case PageSets::Saved::FileNotWritten:
      // Both values go into one arg call, so a name that itself contains "%2" is not taken for a
      // place to fill in.
      Tell(refused, QStringLiteral("The page set '%1' could not be written to its file '%2', so nothing was changed.")
                        .arg(name, PageSets::FileName(treeMode_, name)));
      return;
    case PageSets::Saved::Yes:
      break;
  }
  FillPageSetList();
  cmbPageSel->setEditText(name);
}

void frmPrint::cmdSelDel_Click() {
  AppState& state = AppState::Current();
  if (!state.MainDatabase()) return;
  // Copied now, because the edit line is changed before the closing message names the set.
  const QString name = cmbPageSel->currentText();
  bool deleted = false;
  try {
    deleted = PageSets(*state.MainDatabase()).Delete(treeMode_, name);
  } catch (const DatabaseError& error) {
    // The set is kept whole, and so are the list and the ticks on screen.
    Tell(QStringLiteral("Page Set Not Deleted"),
         QStringLiteral("The page set '%1' could not be deleted: it is kept as it was, with its ticks.\n").arg(name) +
             DatabaseErrorText(error));
    return;
  }
  if (deleted) {
    // Nothing of the set stays on screen to look as if it were still kept.
    cmbPageSel->setEditText(QString());
    const QSignalBlocker quiet(tvwPrint);
    for (QTreeWidgetItemIterator it(tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Unchecked);
  }
  // The refill puts back whatever the edit line holds, which is why it was emptied above. The
  // first remaining set is then loaded; if none is left, the boxes stay clear.
  FillPageSetList();
  SelectFirstSet();
  if (deleted) {
    Tell(QStringLiteral("Delete Set"), QStringLiteral("The page set '%1' was deleted.").arg(name),
         MessageSink::Icon::Information);
  } else if (!name.trimmed().isEmpty()) {
    // A name that is empty or only blanks gets no message.
    Tell(QStringLiteral("Page Set Not Deleted"),
         QStringLiteral("There is no page set named '%1' to delete.").arg(name));
  }
}

bool frmPrint::AnyTopicTicked() const {
  for (QTreeWidgetItemIterator it(tvwPrint); *it; ++it) {
    // Only a ticked node with a parent and no children counts. A ticked group whose pages are all
    // clear gives nothing to output.
    if ((*it)->parent() && (*it)->childCount() == 0 && (*it)->checkState(0) == Qt::Checked) return true;
  }
  return false;
}

bool frmPrint::ReadyToRun() {
  const bool pdf = mode_ == 3;
  if (!AnyTopicTicked()) {
    Tell(pdf ? QStringLiteral("Export PDF") : QStringLiteral("Print"),
         pdf ? QStringLiteral("No topic is ticked: tick at least one topic to export.")
             : QStringLiteral("No topic is ticked: tick at least one topic to print."));
    return false;
  }
  // Asked last: it may wait a few seconds on a slow print service.
  if (const QString trouble = !pdf && hooks_.printerTrouble ? hooks_.printerTrouble() : QString(); !trouble.isEmpty()) {
    Tell(QStringLiteral("Print"), trouble);
    return false;
  }
  return true;
}

void frmPrint::cmdPrint_Click() {
  if (!ReadyToRun()) return;
  AppState& state = AppState::Current();
  // While this is set, event() ignores activations, so a window closing during the run cannot load
  // the first set over the ticks being used.
  running_ = true;
  // Each return from here on must come after this call, or the toolbar stays off and the dialog
  // goes on ignoring activations.
  const auto runEnds = [this] {
    if (hooks_.toolbarEnabled) hooks_.toolbarEnabled(true);
    running_ = false;
    KeepTicksAtNextActivation();
  };
  const auto notWritten = [](const clsPDFExporter& pdf) {
    QString reason = pdf.ErrorString();
    // Ends the reason with a full stop when it lacks one, since another sentence may follow: "Disk
    // full" becomes "Disk full."
    if (!reason.endsWith(u'.')) reason += u'.';
    return QStringLiteral("The PDF file '%1' could not be written: %2")
        .arg(QDir::toNativeSeparators(pdf.filename()), reason);
  };
  if (hooks_.toolbarEnabled) hooks_.toolbarEnabled(false);
  // These live in the application state and would otherwise carry over from the previous run.
  state.PrintAborted = 0;
  state.CurrentPageNo = 1;
  // Stays null for a run to the printer; the later steps use that to tell the two kinds of run
  // apart.
  clsPDFExporter* exporter = nullptr;
  if (mode_ == 3) {
    // Without a file there is nothing to run.
    if (!hooks_.getPdfFile || !hooks_.getPdfFile(this)) {
      printSuccess_ = false;
      runEnds();
      // The user is back in this dialog, ticks kept: the keyboard comes back to it too, so that
      // Esc closes it.
      if (isVisible() && !isActiveWindow()) activateWindow();
      return;
    }
    exporter = &ReportWriters::Exporter();
    if (!exporter->StartExport()) {
      printSuccess_ = false;
      runEnds();
      Tell(QStringLiteral("Export PDF"), notWritten(*exporter));
      return;
    }
  }
  // The runners report their own failures; anything else that fails ends the run here.
  std::optional<bool> ran;
  // Starts as true so that a printer run, which has no file to finish, passes the check below.
  bool finished = true;
  bool thrown = false;
  try {
    // treeMode_ is the report mode, not the output: its 3 is unrelated to the 3 in mode_ that
    // means PDF. If no runner is called, `ran` stays empty.
    if (hooks_.runner && treeMode_ != 3) ran = hooks_.runner(treeMode_, *this);
    // An exception from the runner skips this step, and the export is abandoned below instead.
    if (exporter) finished = exporter->FinishFile();
  } catch (const std::exception&) {
    thrown = true;
  }
  runEnds();
  if (thrown) {
    if (exporter) exporter->Abandon();
    printSuccess_ = false;
    quietActivation_ = true;
    frmMessage::OfRun().ShowMessage(12, 126, parentWidget(), false);
    KeepTicksAtNextActivation();
    return;
  }
  if (!finished) {
    printSuccess_ = false;
    Tell(QStringLiteral("Export PDF"), notWritten(*exporter) + QStringLiteral(" Nothing was written under that name."));
    return;
  }
  // An empty answer leaves the flag as it was; only a runner that answered true or false changes
  // it.
  if (ran) printSuccess_ = *ran;
  // Said before the dialog closes: its closing may open the mail window.
  if (exporter) TellExported(*exporter);
  if (!exporter && printSuccess_) TellPrinted();
  // Without success the dialog stays open, and the user can change the ticks or try again.
  if (printSuccess_) accept();
}

void frmPrint::TellExported(const clsPDFExporter& exporter) {
  const int pages = exporter.PageCount();
  Tell(QStringLiteral("Export PDF"),
       QStringLiteral("The report was written to '%1': %2.")
           .arg(QDir::toNativeSeparators(exporter.filename()),
                pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages)),
       MessageSink::Icon::Information);
}

void frmPrint::TellPrinted() {
  if (!hooks_.printed) return;
  const Printed printed = hooks_.printed();
  const QString pages = printed.pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(printed.pages);
  QString text;
  // Tested first because in this case `printer` holds a file path and not a printer's name.
  if (printed.file) {
    text = QStringLiteral("The printer wrote the report into the file '%1': %2.")
               .arg(QDir::toNativeSeparators(printed.printer), pages);
  } else if (printed.printer.isEmpty()) {
    text = QStringLiteral("The report went to the default printer: %1.").arg(pages);
  } else {
    text = QStringLiteral("The report went to the printer '%1': %2.").arg(printed.printer, pages);
  }
  Tell(QStringLiteral("Print"), text, MessageSink::Icon::Information);
}

void frmPrint::Tell(const QString& title, const QString& text, MessageSink::Icon icon) {
  // Raised before the box and again after it: a timer left from an earlier call may run out while
  // the box is open and clear the flag.
  quietActivation_ = true;
  AppState::Current().Messages().Show({title, text, icon, MessageSink::Buttons::Ok});
  KeepTicksAtNextActivation();
}

void frmPrint::KeepTicksAtNextActivation() {
  // The dialog becomes active again as its own message box or the run's busy window goes; the
  // flag holds for that moment only, so a later return by the user loads the first set.
  quietActivation_ = true;
  // If the activation comes within 300 ms, event() uses up the flag and keeps the ticks; a return
  // two seconds later finds it cleared and loads the first set. With `this` as context the timer
  // cannot fire on a deleted dialog.
  QTimer::singleShot(300, this, [this] { quietActivation_ = false; });
}

void frmPrint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimised window,
  // and does not count as opening the dialog.
  if (!event->spontaneous()) SelectFirstSet();
}

bool frmPrint::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !running_) {
    if (quietActivation_) {
      // The flag covers one activation only; the next one loads the first set again.
      quietActivation_ = false;
    } else {
      SelectFirstSet();
    }
  }
  // The event is only watched here, so it goes on to the base class in every case.
  return QDialog::event(event);
}
